/*
 * Checks the CFunc helpers that change how models, particles and animations look, and those that
 * compare rarities or answer questions from game data. The visual tests put components on small
 * objects, call a helper and read the changed values back, often with an inactive object beside
 * them to show whether the helper reaches it. The data tests fill shared stores first, such as
 * qoDB::mgr, TextStore, StoryDataBase or GuildDataBase. Those stores outlive a test, so the tests
 * that fill them also reset them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "AppRootTestSupport.h"
#include "core/CFunc.h"
#include "state/CFunc_Items.h"
#include "core/CFunc_Render.h"
#include "core/CFunc_ScreenFlags.h"
#include "enums/SystemEnums.h"
#include "state/EquipmentItem.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"
#include "data/DataTestSupport.h"
#include "data/EquipmentDataBase.h"
#include "data/GuildDataBase.h"
#include "data/qoLocalization.h"
#include "enums/ContentEnums.h"
#include "data/StoryDataBase.h"
#include "data/UnitDataBase.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"

namespace cfunc_render_test {

namespace {

using engine::GameObject;

class CFuncRenderTest : public AppRootFixture {};

// Gives the renderer a shared material, so that a test can tell a change to the renderer's own
// material from one that leaks into the shared one.
engine::Renderer* RendererOn(GameObject* go) {
    auto* r = go->AddComponent<engine::Renderer>();
    r->sharedMaterial = engine::MakeMaterial("shared");
    return r;
}

// Materials return colours as vectors, so the CFunc colour constants are converted before they are
// compared.
engine::Vector4 Rgba(const ColorRGBA& c) {
    return {c.r, c.g, c.b, c.a};
}

TEST_F(CFuncRenderTest, ShaderNamesByGrayness) {
    EXPECT_EQ(CFunc::GetSpriteColorShader(true), "Unlit/Transparent Gray 1");
    EXPECT_EQ(CFunc::GetColorShader(false), "Unlit/Transparent Colored");
    EXPECT_EQ(CFunc::GetColorShaderNoScroll(true), "Unlit/Transparent Colored (Gray)");
    EXPECT_EQ(CFunc::GetColorShaderNoScroll(false), "Unlit/Transparent Colored");
}

// The helpers must write to a renderer's own material. A write to the shared one would recolour
// every object that uses it.
TEST_F(CFuncRenderTest, ShaderAndTintReachTheActiveRenderersOwnMaterialsOnly) {
    GameObject* root = GameObject::Create("model");
    engine::Renderer* shown = RendererOn(GameObject::Create("body", root->transform()));
    const engine::MaterialPtr shared = shown->sharedMaterial;
    GameObject* hidden = GameObject::Create("hidden", root->transform());
    engine::Renderer* off = RendererOn(hidden);
    hidden->SetActive(false);

    CFunc::ChildMeshRendererChangeShader(root, "Toon");
    EXPECT_EQ(shown->material()->shader, "Toon");
    EXPECT_TRUE(shared->shader.empty());  // the shared material stays
    // A skipped renderer must not even have been given a material of its own.
    EXPECT_FALSE(off->hasOwnMaterial());

    struct Case {
        bool myTeam, target;
        ColorRGBA base, outline;
    };
    // Without a target the original colours apply; with one, the team decides between the My and
    // Enemy colours. The cases run on the same renderer, so each one also has to overwrite what
    // the case before it wrote.
    for (const Case& c : {Case{true, false, CFunc::vBaseColorOrigin, CFunc::vOutLineColorOrigin},
                          Case{true, true, CFunc::vBaseColorMy, CFunc::vOutLineColorMy},
                          Case{false, true, CFunc::vBaseColorEnemy, CFunc::vOutLineColorEnemy}}) {
        CFunc::MeshRendererColorChange(root, c.myTeam, c.target);
        EXPECT_EQ(shown->material()->GetVector("_BaseColor"), Rgba(c.base));
        EXPECT_EQ(shown->material()->GetVector("_OutlineColor"), Rgba(c.outline));
    }

    // This overload takes one renderer and a named colour. Black also sets the outline's width and
    // texture type, which are checked besides the colour.
    CFunc::MeshRendererColorChange(shown, CFunc::MeshRendererColor::Black);
    EXPECT_EQ(shown->material()->GetVector("_OutlineColor"), Rgba(CFunc::vOutLineColorBlack));
    EXPECT_FLOAT_EQ(shown->material()->GetFloat("_OutlineWidth"), 0.2f);
    EXPECT_TRUE(shown->material()->HasBeenWritten("_OutlineTextureType"));
    // The cast gives the null pointer the renderer type of this overload. The call must simply
    // return.
    CFunc::MeshRendererColorChange(static_cast<engine::Renderer*>(nullptr), CFunc::MeshRendererColor::Black);
}

TEST_F(CFuncRenderTest, ParticleScaleSpeedAndSize) {
    GameObject* fx = GameObject::Create("fx");
    auto* one = GameObject::Create("spark_resize", fx->transform())->AddComponent<engine::ParticleSystem>();
    auto* two = GameObject::Create("smoke_resize_02", fx->transform())->AddComponent<engine::ParticleSystem>();
    GameObject* hidden = GameObject::Create("plain", fx->transform());
    auto* plain = hidden->AddComponent<engine::ParticleSystem>();
    hidden->SetActive(false);

    // The scale is chosen by the object's name: "_resize" at the end gives vResizeOne,
    // "_resize_02" gives vResizeTwo, and any other name keeps its scale.
    CFunc::ParticleScaleChange(fx);
    EXPECT_EQ(one->transform()->localScale(), CFunc::vResizeOne);
    EXPECT_EQ(two->transform()->localScale(), CFunc::vResizeTwo);
    EXPECT_EQ(plain->transform()->localScale(), engine::Vector3::one());

    // The shared speed is set to the same value as the argument, and put back to 1 below so that
    // the higher speed does not stay behind.
    CFunc::ScreenState.ParticleSpeed = 2.5f;
    CFunc::ParticleSpeedModeChange(fx, 2.5f);
    EXPECT_FLOAT_EQ(plain->simulationSpeed, 2.5f);  // inactive ones too
    CFunc::ScreenState.ParticleSpeed = 1.0f;

    one->startSize = 2.0f;
    one->startSpeed = 4.0f;
    plain->startSize = 2.0f;
    // With 5 as the size, the start size goes from 2 to 1 and the start speed from 4 to 2, so both
    // are halved together. The inactive system keeps its 2, unlike in the speed change above.
    CFunc::SetParticleSize(fx->transform(), 5.0f);
    EXPECT_FLOAT_EQ(one->startSize, 1.0f);
    EXPECT_FLOAT_EQ(one->startSpeed, 2.0f);
    EXPECT_FLOAT_EQ(plain->startSize, 2.0f);  // active ones only
}

// A normalized time of 1 is the end of a clip whatever its length. Two clips are added to show
// that every state is moved, not just one.
TEST_F(CFuncRenderTest, GoToLastAnimationPutsEveryStateAtItsEnd) {
    auto* anim = GameObject::Create("anim")->AddComponent<engine::Animation>();
    for (const char* name : {"open", "close"}) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->length = 0.75f;
        anim->AddClip(clip);
    }
    CFunc::GoToLastAnimation(anim);
    EXPECT_FLOAT_EQ((*anim)["open"]->normalizedTime(), 1.0f);
    EXPECT_FLOAT_EQ((*anim)["close"]->normalizedTime(), 1.0f);
    CFunc::GoToLastAnimation(nullptr);
}

// The names run against the usual meaning: the Ascending comparison puts Legend first and the
// Desending one puts Normal first. Anyone who picks one by its name gets the reverse order.
TEST_F(CFuncRenderTest, RaritySortsPutTheHigherOrTheLowerRarityFirst) {
    using R = EUtil::Rarity;
    std::vector<UnitMetaData> units(3);
    units[0].Rarity = R::Rare;
    units[1].Rarity = R::Legend;
    units[2].Rarity = R::Normal;
    auto rarities = [&] {
        std::vector<R> out;
        for (const auto& u : units) out.push_back(u.Rarity);
        return out;
    };
    // The comparisons return a negative, zero or positive number, while the sort wants a bool.
    // Testing for less than zero keeps equal rarities equivalent, which the sort relies on.
    std::stable_sort(units.begin(), units.end(), [](const auto& a, const auto& b) {
        return CFunc::UnitRarityCompareAscending(a, b) < 0;
    });
    EXPECT_EQ(rarities(), (std::vector<R>{R::Legend, R::Rare, R::Normal}));
    std::stable_sort(units.begin(), units.end(), [](const auto& a, const auto& b) {
        return CFunc::UnitRarityCompareDesending(a, b) < 0;
    });
    EXPECT_EQ(rarities(), (std::vector<R>{R::Normal, R::Rare, R::Legend}));

    EquipmentData hero, normal;
    hero.Rarity = R::Hero;
    normal.Rarity = R::Normal;
    EXPECT_LT(CFunc::EquipRarityCompareAscending(hero, normal), 0);
    EXPECT_GT(CFunc::EquipRarityCompareDesending(hero, normal), 0);
    EXPECT_EQ(CFunc::EquipRarityCompareAscending(hero, hero), 0);
}

TEST_F(CFuncRenderTest, CollectionItemsOfOtherKindsAreNeverHeldAndCharCameraIsFoundByName) {
    EXPECT_FALSE(CFunc::HaveCollectionItem(EUtil::ItemType::Currency, 1, 1, 1));
    // Asked once before the camera exists and once after. The first null answer must not be
    // remembered, or the camera created next would never be found.
    EXPECT_EQ(CFunc::CharCameraLobby(), nullptr);
    GameObject* cam = GameObject::Create("LobbyCharCamera");
    EXPECT_EQ(CFunc::CharCameraLobby(), cam);
}

// Fills the player's tables by hand and asks each condition with values on both sides of its
// limit. What is missing from the tables must give false, except for NotHaveEquip, where missing
// is the condition itself.
TEST_F(CFuncRenderTest, UserConditionsReadTheOwnedUnitsSpellsEquipmentAndTutorials) {
    using C = EUtil::UserCheckCondition;
    // The destructor clears the player state on every way out of the test.
    struct Reset {
        ~Reset() { qoDB::mgr::ResetForTests(); }
    } reset;
    qoDB::mgr::ResetForTests();
    // Without player state the answer is false even for NotHaveEquip, although no equipment is
    // held then either.
    EXPECT_FALSE(CFunc::CheckUserCondition(C::NotHaveEquip, 7, 0));  // no player state yet
    // Creates the tables that RPro::LT() points to, so it has to run before the pointer is
    // dereferenced.
    qoDB::mgr::ins().InitMyData();
    qoTables& lt = *RPro::LT();
    auto unit = std::make_shared<qoDB::Unitinfo>();
    unit->UnitID = 1001;
    unit->Level = 12;
    unit->Grade = 3;
    auto pieces = std::make_shared<qoDB::Unitinfo>();  // known only by its pieces
    pieces->UnitID = 1002;
    pieces->Grade = 3;
    lt.Units = {unit, pieces};
    auto spell = std::make_shared<qoDB::Skill>();
    spell->SkillID = 501;
    spell->Level = 4;
    lt.HeroSkills = {spell};
    auto item = std::make_shared<qoDB::EquipmentItem>();
    item->EquipmentID = 7;
    // The inventory is empty of any list until emplace creates one; only then can an item be
    // added.
    lt.InventoryItems.emplace();
    lt.InventoryItems->push_back(item);
    lt.CompleteTutorials = std::vector<int32_t>{101, 102};
    // UnitLevel and SkillImprinting ask for at least val2: level 12 passes for 10 and 12 but not
    // for 13. UnitGrade asks for the exact grade, so grade 3 fails for 2. Unit 1002 fails even for
    // level 0, because a unit known only by its pieces does not count as owned. A condition number
    // without a rule gives false.
    const struct {
        C con;
        int32_t val1, val2;
        bool holds;
    } cases[] = {
        {C::UnitLevel, 1001, 10, true},   {C::UnitLevel, 1001, 12, true},  {C::UnitLevel, 1001, 13, false},
        {C::UnitLevel, 1003, 1, false},   {C::UnitLevel, 1002, 0, false},  {C::UnitGrade, 1001, 3, true},
        {C::UnitGrade, 1001, 2, false},   {C::UnitGrade, 1002, 3, false},  {C::SkillImprinting, 501, 4, true},
        {C::SkillImprinting, 501, 5, false}, {C::SkillImprinting, 502, 0, false}, {C::NotHaveEquip, 7, 0, false},
        {C::NotHaveEquip, 8, 0, true},    {C::AlreadyTutorial, 102, 0, true}, {C::AlreadyTutorial, 103, 0, false},
        {static_cast<C>(9), 1001, 0, false},
    };
    // The values are added to the message because the failing line would be the same for every
    // row.
    for (const auto& c : cases)
        EXPECT_EQ(CFunc::CheckUserCondition(c.con, c.val1, c.val2), c.holds)
            << static_cast<int>(c.con) << " " << c.val1 << " " << c.val2;
}

TEST_F(CFuncRenderTest, TheMainStoryIndexIsTheNormalStagesLabel) {
    // The answer is an empty string both before the table is loaded and for an ID the table does
    // not list as a normal stage, so callers cannot tell the two apart.
    EXPECT_EQ(CFunc::GetMainStoryIndex(1010003), "");  // no story table yet
    StoryDataBase::I().InitDataTable(ReadTableFixture("storyPve"));
    EXPECT_EQ(CFunc::GetMainStoryIndex(1010003), "1-3");
    EXPECT_EQ(CFunc::GetMainStoryIndex(42), "");  // not a normal story stage
    StoryDataBase::ResetInstanceForTests();
}


// The mission's category decides which number goes into {0} and {1}, and whether it is shown as a
// number or as a stage label. The templates show the arguments' order directly, so a swap is
// visible in the result.
TEST_F(CFuncRenderTest, AMissionsDescriptionIsFilledByItsCategorysRule) {
    TextStore::ResetForTests();
    // Every language gets the same text, one entry per language, so the results do not depend on
    // which language is selected.
    TextStore::SetBuiltInLoader([] {
        const auto n = TextStore::TableLanguages().size();
        return TextStore::BuiltInTexts{TextStore::TableLanguages(),
                                       {{"M_Two", std::vector<std::string>(n, "a={0} b={1}")},
                                        {"M_One", std::vector<std::string>(n, "a={0}")},
                                        {"M_None", std::vector<std::string>(n, "plain")}}};
    });
    struct Reset {
        ~Reset() {
            TextStore::ResetForTests();
            StoryDataBase::ResetInstanceForTests();
        }
    } reset;
    // STAGE_MAIN_CLEAR looks its label up in this table. Without it, 1010003 could not become
    // "1-3".
    StoryDataBase::I().InitDataTable(ReadTableFixture("storyPve"));
    using MC = EUtil::MissionCategory;
    // Counters put the count first: param 7 and count 12000 give "a=12,000 b=7". Other categories
    // put the parameter first, so 2500 and 3 give "a=2,500 b=3", but with a parameter of 0 the
    // count moves into {0}. Numbers are grouped by thousands.
    struct Case {
        MC category;
        const char* desc;
        int32_t param, count;
        const char* text;
    } cases[] = {
        {MC::GET_FIELDREWARD, "M_Two", 7, 12000, "a=12,000 b=7"},        // a counter: the count first
        {MC::RELATION_ARENA_PLAY, "M_Two", 3, 5, "a=5 b=3"},
        {MC::STAGE_MAIN_CLEAR, "M_One", 1010003, 1, "a=1-3"},           // the stage's label
        {MC::STAGE_MAIN_CLEAR, "M_One", 42, 1, "a=42"},                 // no such stage: the parameter
        {MC::GUIDE_ALL_CLEAR, "M_None", -1, 1, "plain"},
        {MC::GUIDE_ALL_CLEAR, "M_One", 4, 1, "a=4"},
        {MC::COLOSSEUM_ACHIEVE_TIER, "M_None", 4, 1, "plain"},
        {MC::TOWER_CLEAR, "M_One", 1500, 1, "a=1,500"},
        {MC::SYMBOL_TOWER_WILD_CLEAR, "M_None", 99, 1, "plain"},        // no such dungeon: the text alone
        {MC::NONE, "M_Two", 2500, 3, "a=2,500 b=3"},                    // any other with a parameter
        {MC::NONE, "M_One", 0, 4000, "a=4,000"},                        // and without one
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFunc::GetMEnumString(c.category, c.desc, c.param, c.count), c.text)
            << static_cast<int32_t>(c.category) << " " << c.param;
}

TEST_F(CFuncRenderTest, ASlotMachineItemsTypeComesFromTheGuildTable) {
    // Cleared before loading as well as after, so that the answer comes from this fixture and not
    // from a table loaded earlier.
    GuildDataBase::ResetInstanceForTests();
    GuildDataBase::I().InitDataTable(ReadTableFixture("guild"));
    EXPECT_EQ(CFunc::GetSlotMItemType(2), 1);
    EXPECT_EQ(CFunc::GetSlotMItemType(3), 0);  // not in the table: an error, not a crash
    GuildDataBase::ResetInstanceForTests();
}

}  // namespace

}  // namespace cfunc_render_test
