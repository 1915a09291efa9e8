// The portrait filler: the configured portrait for 0, costumes, and a missing icon that keeps
// what the texture showed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "base/SocketJSONObject.h"
#include "data/ConfigDataBase.h"
#include "data/CostumeDataBase.h"
#include "data/UnitDataBase.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Texture.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UI.h"
#include "data/SkillDataBase.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UIImageNumberFont.h"
#include "ui/widgets/UnitIconComponent.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "ui/widgets/WidgetTestSupport.h"
#include "support/SourcePath.h"

namespace unit_icon_widgets_test {
namespace {

// Reads a data table shared with the state tests. The path starts at this source file's folder,
// tests/ui/widgets, and goes up two levels to reach tests/state/fixtures.
SocketJSONObject::Ptr StateTable(const char* name) {
    std::ifstream in(SourcePath(__FILE__).parent_path() / "../../state/fixtures" / name);
    std::stringstream text;
    text << in.rdbuf();
    return SocketJSONObject::Create(text.str());
}

// Fills the unit, costume, skill and config tables and replaces the texture loader with one that
// knows only the names in icons. A test makes an icon present or missing by what it puts in that
// set.
class UnitIconWidgetsTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        UnitDataBase::I().InitDataTable(StateTable("unit.json"));
        CostumeDataBase::I().InitDataTable(StateTable("costume.json"));
        SkillDataBase::I().InitDataTable(StateTable("skill.json"));
        ConfigDataBase::I().InitDataTable(
            SocketJSONObject::Create(R"({"configClient": [{"config": "INITIAL_PORTRAIT", "value": "1001"}]})"));
        // Only the category "icon" is answered, and the set is read at each call, so names a test
        // adds after SetUp count too. The texture carries the name it was asked for, which lets
        // the tests check the name a widget built without any image file.
        UI::neighbours().loadTexture = [this](std::string_view category, std::string_view name) -> engine::TexturePtr {
            if (category != "icon" || !icons.count(std::string(name))) return nullptr;
            auto t = std::make_shared<engine::Texture>();
            t->name = std::string(name);
            return t;
        };
    }
    void TearDown() override {
        // The loader captures this fixture, so it must not outlive it.
        UI::neighbours().loadTexture = nullptr;
        // The tables are shared instances; without the resets their rows would carry over into the
        // next test.
        UnitDataBase::ResetInstanceForTests();
        CostumeDataBase::ResetInstanceForTests();
        SkillDataBase::ResetInstanceForTests();
        ConfigDataBase::ResetInstanceForTests();
        WidgetTest::TearDown();
    }
    // The plain small icon of costume 5001 is left out on purpose; only its "_Dis" form exists.
    // The portrait test relies on that gap.
    std::set<std::string> icons{"Icon_1001_S", "Icon_C5001_S_Dis", "Icon_Turnattack"};
};

TEST_F(UnitIconWidgetsTest, PortraitOfAUnitACostumeAndTheConfiguredOne) {
    // One texture serves the whole run of cases, so their order matters: the last two expect the
    // picture that the second one set.
    auto* tex = engine::GameObject::Create("tex")->AddComponent<engine::ui::UITexture>();
    struct Case {
        int32_t portrait;
        bool dis, set;
        // The picture expected after the call, whether or not the call set one.
        std::string shown;
    } cases[] = {{0, false, true, "Icon_1001_S"},
                 {5001, true, true, "Icon_C5001_S_Dis"},
                 {5001, false, false, "Icon_C5001_S_Dis"},  // its icon is missing: the texture keeps its picture
                 {4242, false, false, "Icon_C5001_S_Dis"}};
    for (const auto& c : cases) {
        // Portrait 0 is looked up in the config, which gives 1001 and so Icon_1001_S. 5001 is a
        // costume and takes a C before its number; the dis flag adds "_Dis". 4242 is neither a
        // known unit nor a costume, so the call returns false.
        EXPECT_EQ(UnitIconWidgets::SetPortraitIcon(tex, c.portrait, c.dis), c.set) << c.portrait;
        ASSERT_TRUE(tex->mainTexture);
        EXPECT_EQ(tex->mainTexture->name, c.shown) << c.portrait;
    }
    bool logged = false;
    for (const auto& m : logs())
        if (m.condition.find("SetPortraitIcon Costume Icon textureName =>Icon_C5001_S") != std::string::npos) logged = true;
    // The message names the texture that was looked for, which is the third case: Icon_C5001_S
    // without "_Dis".
    EXPECT_TRUE(logged);
}

TEST_F(UnitIconWidgetsTest, GradeObjectsShowOnlyTheGradeNamed) {
    engine::GameObject* holder = engine::GameObject::Create("rarity");
    for (const char* name : {"Rarity_Normal", "Rarity_Rare", "Rarity_Legend", "Frame"})
        engine::GameObject::Create(name)->transform()->SetParent(holder->transform(), false);
    // The result keeps the order of the children, so places 0, 1 and 2 are Normal, Rare and Legend
    // in the checks below.
    const auto objs = UnitIconWidgets::RarityObjsOf(holder);
    ASSERT_EQ(objs.size(), 3u) << "only the Rarity_ children";
    UnitIconWidgets::SetRarity(objs, EUtil::Rarity::Rare);
    EXPECT_FALSE(objs[0]->activeSelf());
    EXPECT_TRUE(objs[1]->activeSelf());
    EXPECT_FALSE(objs[2]->activeSelf());
    UnitIconWidgets::SetRarity({}, EUtil::Rarity::Rare);  // no objects: nothing to do
}

TEST_F(UnitIconWidgetsTest, SkillTriggerShowsIconSentenceAndCountUnlessPassive) {
    engine::GameObject* parent = engine::GameObject::Create("panel");
    UISkillIcon* icon = UISkillIcon::Make(*parent);
    // A copy of the table row, so the changes made further down do not reach the shared skill
    // table.
    auto row = *SkillDataBase::I().GetSkillData(304);  // triggered by attacking, 1 turn
    icon->Set(row, qoDB::BattleMode::Turn);
    ASSERT_TRUE(icon->tex_actionType->mainTexture);
    EXPECT_EQ(icon->tex_actionType->mainTexture->name, "Icon_Turnattack");
    EXPECT_TRUE(icon->tex_actionType->gameObject()->activeSelf());
    EXPECT_TRUE(icon->uiNumber->gameObject()->activeSelf());
    EXPECT_EQ(icon->uiNumber->value, 1);
    EXPECT_FALSE(icon->label_actionDesc->text().empty());

    row.ActionType = 100;  // passive: no count, and its icon is missing here
    // The same icon object is filled again, so this also shows that the count and the picture of
    // the earlier skill are hidden, not left standing.
    icon->Set(row, qoDB::BattleMode::Turn);
    EXPECT_FALSE(icon->uiNumber->gameObject()->activeSelf());
    EXPECT_FALSE(icon->tex_actionType->gameObject()->activeSelf());

    row.TypeIconName = "Icon_Attack_Type";
    // The second argument chooses between the lit and the dimmed icon: for the dimmed one the
    // ending "_Type" gives way to "_Dis", while true returns the name as it is in the row.
    EXPECT_EQ(SkillPanelWidgets::GetSkillTypeIconName(row, false), "Icon_Attack_Dis");
    EXPECT_EQ(SkillPanelWidgets::GetSkillTypeIconName(row, true), "Icon_Attack_Type");
    row.SelectType = 5;
    // A select type without a frame gives an empty name rather than some default frame.
    EXPECT_EQ(SkillPanelWidgets::GetSkillFrameName(row), "");
    row.SelectType = 2;
    EXPECT_EQ(SkillPanelWidgets::GetSkillFrameName(row), "Frame_Card_Blue");
}

TEST_F(UnitIconWidgetsTest, IconTexturesByTheirNames) {
    // Adds every name the calls below should arrive at, so that "(none)" can only come from a name
    // that was not built or does not belong to a unit.
    icons.insert({"Icon_1001_L", "Icon_C5001_S", "Cash3", "Gem_Pack", "Coin7", "Box_Gold", "Xp2", "Icon_Level04"});
    auto name = [](const engine::TexturePtr& t) { return t ? t->name : std::string("(none)"); };
    using CC = EUtil::CostumeCheck;
    // The suffix is appended to the icon name as given. With NotCheck the costume number is
    // ignored; with IdCheck the same unit takes the icon of costume 5001.
    EXPECT_EQ(name(UnitIconWidgets::GetUnitIcon(1001, CC::NotCheck, 5001, false, "_L")), "Icon_1001_L");
    EXPECT_EQ(name(UnitIconWidgets::GetUnitIcon(1001, CC::IdCheck, 5001, false, "_S")), "Icon_C5001_S");
    EXPECT_EQ(name(UnitIconWidgets::GetUnitIcon(4242, CC::NotCheck, 0, false, "")), "(none)");
    EXPECT_EQ(name(UnitIconWidgets::GetTextureCash("3", "Gem_Pack")), "Cash3") << "a number wins over the name";
    EXPECT_EQ(name(UnitIconWidgets::GetTextureCash("", "Gem_Pack")), "Gem_Pack");
    // With neither a number nor a name there is nothing to load, and the result is null.
    EXPECT_EQ(name(UnitIconWidgets::GetTextureCash("", "")), "(none)");
    EXPECT_EQ(name(UnitIconWidgets::GetTextureCoin("7")), "Coin7");
    EXPECT_EQ(name(UnitIconWidgets::GetTextureBox("Box_Gold")), "Box_Gold");
    EXPECT_EQ(name(UnitIconWidgets::GetTextureExp("2")), "Xp2");
    // The grade is padded to two digits: 4 becomes "04".
    EXPECT_EQ(name(UnitIconWidgets::GetTextureEmblemGrade(4)), "Icon_Level04");
}

// The icon component ignores the costume the player put on and frames the unit by its rarity.
TEST_F(UnitIconWidgetsTest, UnitIconComponentShowsTheUnitsOwnIconInItsRarityFrame) {
    engine::GameObject* go = engine::GameObject::Create("UnitIcon");
    auto* icon = go->AddComponent<UnitIconComponent>();
    icon->texture = engine::GameObject::Create("Tex", go->transform())->AddComponent<engine::ui::UITexture>();
    icon->frame = engine::GameObject::Create("Frame", go->transform())->AddComponent<engine::ui::UISprite>();
    icon->Initialize(1001);  // a hero
    ASSERT_TRUE(icon->texture->mainTexture);
    EXPECT_EQ(icon->texture->mainTexture->name, "Icon_1001_S");
    EXPECT_EQ(icon->frame->spriteName(), "Icon_ItemGrade_Gold");
    // The same component is used again. Unlike the portrait filler above, it clears the old
    // picture when the unit is unknown, and the frame drops to Bronze.
    icon->Initialize(4242);  // no such unit
    EXPECT_FALSE(icon->texture->mainTexture);
    EXPECT_EQ(icon->frame->spriteName(), "Icon_ItemGrade_Bronze");
}

TEST_F(UnitIconWidgetsTest, ParticlePlayTimeIsTheLongestAmongActiveSystems) {
    EXPECT_EQ(UnitIconWidgets::GetMaxParticlePlayTime(nullptr), 0.0f);
    engine::GameObject* fx = engine::GameObject::Create("fx");
    EXPECT_EQ(UnitIconWidgets::GetMaxParticlePlayTime(fx), 0.0f) << "no particle systems";
    auto system = [&](const char* childName, float played, bool active) {
        engine::GameObject* go = engine::GameObject::Create(childName);
        go->transform()->SetParent(fx->transform(), false);
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        // The duration is the same for all three and longer than any time played, so the expected
        // 2.5 can only be the time played and not the length of the effect.
        ps->duration = 10.0f;
        ps->Play();
        // Simulate moves the system on by the given seconds at once, so no frames need to run.
        ps->Simulate(played);
        // Switched off only after it has played, so the hidden system does hold 4 seconds, the
        // longest of the three, and is left out purely because it is inactive.
        go->SetActive(active);
    };
    system("short", 1.0f, true);
    system("long", 2.5f, true);
    system("hidden", 4.0f, false);  // an inactive child does not count
    EXPECT_FLOAT_EQ(UnitIconWidgets::GetMaxParticlePlayTime(fx), 2.5f);
}

}  // namespace
}  // namespace unit_icon_widgets_test
