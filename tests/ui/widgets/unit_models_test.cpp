// The model loader's asset groups and failures, and the drop slot's report.
#include <gtest/gtest.h>

#include <cctype>

#include "base/SocketJSONObject.h"
#include "data/CostumeDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/ResourceDataBase.h"
#include "data/UnitDataBase.h"
#include "data/ResourceLoader.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Templates.h"
#include "ui/widgets/UiDropItemSlot.h"
#include "ui/widgets/UnitModels.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace unit_models_test {
namespace {

// Gives the model loader an in-memory store holding a few named models, so a test can tell from a
// result which group and name were asked for. SetUp needs the catalogue, which maps a prefab name
// to its path, and the store, which holds the asset under the matching bundle; a model is found
// only if the two agree.
class UnitModelsTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // Catalogue and loader are shared, so both are emptied before they are filled, in case an
        // earlier test left something in them.
        ResourceDataBase::ResetInstanceForTests();
        ResourceLoader::ResetForTests();
        // The catalogue lists each model in one group only: a load from the other group fails.
        ResourceDataBase::I().ResourcesDataTable(SocketJSONObject::Create(
            R"({"Ch_1001.prefab": "character\\Ch_1001.prefab", "Mob_7.prefab": "mob\\Mob_7.prefab",)"
            R"("Ch_7_WorldBoss.prefab": "mob\\Ch_7_WorldBoss.prefab", "Ch_Text.prefab": "character\\Ch_Text.prefab",)"
            R"("Ch_2001.prefab": "charsp\\Ch_2001.prefab", "Ch_2001_C1.prefab": "charsp\\Ch_2001_C1.prefab"})"));
        // The first element is written as std::pair because it gives the list its type; the braced
        // ones after it convert to that.
        for (auto [group, name] : {std::pair{"character", "Ch_1001"}, {"mob", "Mob_7"}, {"mob", "Ch_7_WorldBoss"},
                                   {"charsp", "Ch_2001"}, {"charsp", "Ch_2001_C1"}}) {
            GameAsset a;
            a.kind = GameAsset::Kind::Template;
            a.name = name;
            a.templateName = std::string("test_model/") + name;
            store_.AddBundleAsset(BundleOf(group, name), std::string(name) + ".prefab", a);
            // An empty builder is enough here: these models only need to exist and carry their
            // name.
            engine::Templates::Register(a.templateName, [](engine::GameObject&) {});
        }
        // A skeleton model: its figure on a child that also draws it.
        GameAsset skeleton;
        skeleton.kind = GameAsset::Kind::Template;
        skeleton.name = "Ch_2001";
        // Registered under the same bundle and asset name as the loop's Ch_2001 but with a
        // template of its own. It has to come after the loop to take the place of the empty one;
        // the costume model Ch_2001_C1 stays empty.
        skeleton.templateName = "test_model/Ch_2001_sp";
        store_.AddBundleAsset(BundleOf("charsp", "Ch_2001"), "Ch_2001.prefab", skeleton);
        // The skeleton and its renderer share a child instead of the root, so code that looks only
        // at the root would not find them.
        engine::Templates::Register(skeleton.templateName, [](engine::GameObject& root) {
            engine::GameObject* figure = engine::GameObject::Create("figure");
            figure->transform()->SetParent(root.transform(), false);
            figure->AddComponent<engine::SkeletonAnimation>();
            figure->AddComponent<engine::Renderer>();
        });
        // An asset that can be found and loaded but is not a model, for the failure that comes
        // after a successful lookup.
        GameAsset text;
        text.kind = GameAsset::Kind::Text;
        text.name = "Ch_Text";
        store_.AddBundleAsset(BundleOf("character", "Ch_Text"), "Ch_Text.prefab", text);
        // Done once the assets are in, so the loader meets the complete store.
        store_.Install();
    }
    void TearDown() override {
        ResourceLoader::ResetForTests();
        ResourceDataBase::ResetInstanceForTests();
        WidgetTest::TearDown();
    }
    // The catalogue's bundle of a model: its group and its lower-case name.
    static std::string BundleOf(const std::string& group, std::string name) {
        // Lowers the case as the catalogue does: "character" and "Ch_1001" give
        // "character_ch_1001". The cast to unsigned char is needed because tolower is undefined
        // for negative char values.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return group + "_" + name;
    }
    // Searches everything logged since the test began. A check that a message is absent therefore
    // has to stand before the step that logs it.
    bool Logged(const std::string& part) const {
        for (const auto& m : logs())
            if (m.condition.find(part) != std::string::npos) return true;
        return false;
    }
    MemoryAssetStore store_;
};

TEST_F(UnitModelsTest, CharacterPathsLoadFromTheCharacterGroupOthersFromTheMonsterGroup) {
    EXPECT_TRUE(UnitModels::LoadMyCostumeUnit(1001, "Ch_1001"));
    EXPECT_TRUE(UnitModels::LoadMyCostumeUnit(0, "Mob_7"));
    // Starts with "Ch_" like a character but is catalogued under "mob", so the prefix alone does
    // not decide the group.
    EXPECT_TRUE(UnitModels::LoadMyCostumeUnit(0, "Ch_7_WorldBoss"));

    // Two different failures: Ch_9999 is in no catalogue, so nothing is loaded, while Ch_Text
    // loads and is then refused because it is not a model. Each has its own message.
    EXPECT_FALSE(UnitModels::LoadMyCostumeUnit(0, "Ch_9999"));
    EXPECT_TRUE(Logged("LoadMyCostumeUnit _unit == null :Ch_9999"));
    EXPECT_FALSE(UnitModels::LoadMyCostumeUnit(0, "Ch_Text"));
    EXPECT_TRUE(Logged("Not Find Mesh => Ch_Text"));
}

TEST_F(UnitModelsTest, ASkeletalModelJoinsItsParentByTheUnitsPathOrTheCostumeAskedFor) {
    UnitDataBase::I().InitDataTable(SocketJSONObject::Create(R"({
        "unit": [{"id": 2001, "nameId": "", "type": 1, "statId": 1, "statRTId": 5, "jobType": 1,
                  "movePattern": "m", "movePatternP2": "", "moveJump": true, "attackJump": 1, "normalSkill": 501,
                  "skill": 502, "allAttack": 0, "upgradeId": 100, "meshName": "Ch_2001", "icon": "Icon_2001",
                  "storyId": 0, "userTalkLink": "", "mainContents": "", "desc": "", "rarity": 3, "elevateId": 10,
                  "combineOn": 1, "obtainBg": "", "maxUpgrade": 60}]})"));
    // Costume 7001 belongs to unit 2001 but has a mesh name of its own, so the name of the
    // resulting model tells which of the two rows was used.
    CostumeDataBase::I().InitDataTable(SocketJSONObject::Create(R"({
        "costume": [{"id": 7001, "unitId": 2001, "nameId": "", "desc": "", "meshName": "Ch_2001_C1", "icon": "",
                     "storyId": 0}]})"));
    engine::GameObject* holder = engine::GameObject::Create("holder");
    engine::GameObject::Create("kept", holder->transform());
    struct Case {
        int32_t unit;
        bool idCheck;
        int32_t costume;
        const char* name;  // none: no model
    };
    // The costume counts only when the id check is on and a costume is given; with −1 the unit's
    // own mesh is used. Unit 2999 has no row, so there is no path and no model.
    for (const Case c : {Case{2001, false, -1, "Ch_2001"}, Case{2001, true, 7001, "Ch_2001_C1"},
                         Case{2001, true, -1, "Ch_2001"}, Case{2999, false, -1, nullptr}}) {
        engine::GameObject* model =
            UnitModels::GetSkeletonMesh_(c.unit, holder, true, false, false, false, false, c.idCheck, c.costume);
        if (!c.name) {
            EXPECT_FALSE(model) << c.unit;
            continue;
        }
        ASSERT_TRUE(model) << c.name;
        EXPECT_EQ(model->name(), c.name);
        // Each model joins the same holder, and nothing is removed between the cases.
        EXPECT_EQ(model->transform()->parent(), holder->transform());
    }
    EXPECT_TRUE(holder->transform()->Find("kept")) << "the parent's other children stay";

    // A summoned unit shows its own model whatever costume is asked for; a monster without a
    // model row of its own falls back to the unit row and says so.
    EXPECT_EQ(UnitModels::GetCostumeUnitMeshPath(2001, false, true, true, true, 7001), "Ch_2001");
    EXPECT_EQ(UnitModels::GetCostumeUnitMeshPath(2001, false, false, false, true, 7001), "Ch_2001_C1");
    // Placed before the monster call to show that the two calls above found their mesh directly;
    // after it the message would be in the log.
    EXPECT_FALSE(Logged("[GetCostumeUnitMeshPath] Mesh null"));
    EXPECT_EQ(UnitModels::GetCostumeUnitMeshPath(2001, true, false, false, false, 0), "Ch_2001");
    EXPECT_TRUE(Logged("[GetCostumeUnitMeshPath] Mesh null"));
    // TearDown resets only the resource table, so the tables used by this test are emptied here.
    MonsterDataBase::ResetInstanceForTests();
    CostumeDataBase::ResetInstanceForTests();
    UnitDataBase::ResetInstanceForTests();
}

// The underscore forms keep what the holder carries (a screen's effects); the plain form clears it.
// Only the skeleton's renderer takes the drawing order.
TEST_F(UnitModelsTest, ModelsSitOnTheirHolderAndTheSkeletonTakesTheDrawingOrder) {
    engine::GameObject* holder = engine::GameObject::Create("holder");
    engine::GameObject::Create("fx")->transform()->SetParent(holder->transform(), false);

    engine::GameObject* model = UnitModels::GetSkeletonMesh_("Ch_2001", holder);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->name(), "Ch_2001");
    EXPECT_EQ(model->transform()->parent(), holder->transform());
    // The effect object and the new model: the underscore form added a child and removed none.
    EXPECT_EQ(holder->transform()->childCount(), 2);
    UnitModels::SetSkeletonOrderlayer(model, 9, "UIUp");
    // The argument true includes inactive children in the search.
    auto* skeleton = model->GetComponentInChildren<engine::SkeletonAnimation>(true);
    ASSERT_TRUE(skeleton);
    const engine::Renderer* drawn = skeleton->GetComponent<engine::Renderer>();
    ASSERT_TRUE(drawn);
    // The order and layer land on the renderer that sits beside the skeleton, one level below the
    // object passed in.
    EXPECT_EQ(drawn->sortingOrder, 9);
    EXPECT_EQ(drawn->sortingLayerName, "UIUp");

    engine::GameObject* unit3d = UnitModels::GetUnitMesh_("Ch_1001", holder);
    ASSERT_TRUE(unit3d);
    EXPECT_EQ(holder->transform()->childCount(), 3);
    UnitModels::SetSkeletonOrderlayer(unit3d, 5, "UIBase");  // no skeleton: nothing to order

    ASSERT_TRUE(UnitModels::GetSkeletonMesh("Ch_2001", holder));
    // The plain form has taken away the effect and both earlier models by the time it returns,
    // without waiting for a frame. The pointers model, skeleton, drawn and unit3d must not be used
    // from here on.
    EXPECT_EQ(holder->transform()->childCount(), 1);
    EXPECT_FALSE(UnitModels::GetSkeletonMesh_("Ch_9999", holder));
    EXPECT_TRUE(Logged("Not Find AseetBundle Object => Ch_9999"));
    // An empty path gives null, just like an unknown one.
    EXPECT_FALSE(UnitModels::GetSkeletonMesh_("", holder));
}

// A shown model is drawn outlined in the tint shader, in the default colour; a material-less
// renderer is passed over and no model at all is an error.
TEST_F(UnitModelsTest, TheOwnedColouringGivesEveryMaterialTheTintShaderAndTheDefaultColour) {
    engine::GameObject* model = UnitModels::GetSkeletonMesh("Ch_2001", engine::GameObject::Create("holder"));
    ASSERT_TRUE(model);
    auto* drawn = model->GetComponentInChildren<engine::Renderer>(true);
    ASSERT_TRUE(drawn);
    // The template's renderer has no material, so the test gives it one. Its colour starts as
    // black so that the white expected later is a real change.
    drawn->sharedMaterial = engine::MakeMaterial("body");
    drawn->sharedMaterial->SetVector("_Color", {0, 0, 0, 1});
    engine::GameObject* bare = engine::GameObject::Create("bare");
    bare->transform()->SetParent(model->transform(), false);
    // This renderer keeps a null material; the colouring has to step over it and go on.
    bare->AddComponent<engine::Renderer>();

    UnitModels::SetCharHaveColor(model);
    EXPECT_EQ(drawn->sharedMaterial->shader, UnitModels::kSkeletonTintShader);
    const engine::Vector4 colour = drawn->sharedMaterial->GetVector("_Color");
    EXPECT_EQ(colour.x, 1.0f);
    EXPECT_EQ(colour.y, 1.0f);
    EXPECT_EQ(colour.z, 1.0f);
    EXPECT_EQ(colour.w, 1.0f);

    // Only logs an error; a caller may pass the null result of a failed load.
    UnitModels::SetCharHaveColor(nullptr);
    EXPECT_TRUE(Logged("[SetCharHaveColor] MR is null"));
}

// A named colour reaches every material of the model (and of a kept renderer list) and leaves
// the other colour property and the shader as they were; a renderer destroyed since is passed over.
TEST_F(UnitModelsTest, TheNamedColourReachesEveryMaterialAndOnlyThatProperty) {
    engine::GameObject* model = engine::GameObject::Create("model");
    std::vector<engine::Ref<engine::Renderer>> kept;
    for (const char* part : {"body", "cape"}) {
        engine::GameObject* o = engine::GameObject::Create(part);
        o->transform()->SetParent(model->transform(), false);
        auto* r = o->AddComponent<engine::Renderer>();
        r->sharedMaterial = engine::MakeMaterial(part);
        r->sharedMaterial->shader = "Unlit";
        r->sharedMaterial->SetVector("_Color", {1, 1, 1, 1});
        // Kept as Refs, the form in which the second overload takes its renderers, so the list can
        // notice when one of them is gone.
        kept.emplace_back(r);
    }
    engine::GameObject* bare = engine::GameObject::Create("bare");
    bare->transform()->SetParent(model->transform(), false);
    bare->AddComponent<engine::Renderer>();

    // Three different channel values, so a swapped or repeated channel would show up in the
    // checks.
    UnitModels::SetCharColor(model, "_Black", {0.25f, 0.5f, 0.75f, 1});
    for (const auto& r : kept) {
        const engine::Vector4 dark = r->sharedMaterial->GetVector("_Black");
        EXPECT_EQ(dark.x, 0.25f);
        EXPECT_EQ(dark.y, 0.5f);
        EXPECT_EQ(dark.z, 0.75f);
        EXPECT_EQ(r->sharedMaterial->GetVector("_Color").x, 1.0f);
        EXPECT_EQ(r->sharedMaterial->shader, "Unlit");
    }
    // Leaves a dead Ref as the second entry. DestroyImmediate does it at once, so no frame is
    // needed before the next call.
    engine::Object::DestroyImmediate(kept[1]->gameObject());
    UnitModels::SetCharColor(kept, "_Color", engine::Color::black());
    // "_Color" was 1 until here, so 0 shows that the live renderer was still reached with a dead
    // one in the same list.
    EXPECT_EQ(kept[0]->sharedMaterial->GetVector("_Color").x, 0.0f);

    UnitModels::SetCharColor(static_cast<engine::GameObject*>(nullptr), "_Color", engine::Color::black());
    // The message carries the name SetCharHaveColor although SetCharColor was called; both use the
    // same text, so the log alone does not tell which one ran.
    EXPECT_TRUE(Logged("[SetCharHaveColor] MR is null"));
}

TEST_F(UnitModelsTest, ADropSlotReportsOnlyARealUnit) {
    auto* slot = engine::GameObject::Create("slot")->AddComponent<UiDropItemSlot>();
    std::vector<std::pair<int32_t, int32_t>> got;
    // The slot remembers its index, here 2, and passes it on with each unit, so one callback can
    // serve several slots.
    slot->InitData(2, [&](int32_t index, int32_t unit) { got.emplace_back(index, unit); });
    // Unit 0 means that nothing was dropped, and the callback is not run.
    slot->OnCallBackEventRecv(0);
    EXPECT_TRUE(got.empty());
    slot->OnCallBackEventRecv(1001);
    EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{{2, 1001}}));
    // The return value tells the caller that there was no button to attach the delegate to.
    EXPECT_FALSE(slot->SetButtonClickDelegate([] {})) << "no button on the slot";
}

}  // namespace
}  // namespace unit_models_test
