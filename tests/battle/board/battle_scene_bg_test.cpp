// The battle map's helpers: scene names, light states, the magnetic-field warning blocks.
#include <gtest/gtest.h>

#include "battle/board/BattleSceneBg.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/rules/GameStartInfo.h"
#include "battle/scene/BattleScene.h"
#include "core/CFunc.h"
#include "core/CFunc_SceneAnchors.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "presentation/EffectCom.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"
#include "support/SourcePath.h"

#include <filesystem>
#include <set>
#include <fstream>
#include <sstream>

namespace board_test {
namespace {

using namespace BattleClient::Board;

// Checks the battle map's helpers, from plain name lookups up to a set of backgrounds loaded out
// of an in-memory bundle store. Tests that create scene objects or read the engine log run on
// EngineTest fixtures; the rest are plain TESTs. BattleSceneBg is driven through its public
// fields: a test fills its lists, calls one method and reads back which objects are active. The
// scene's BattleBG slot and the resource singletons outlive a test, so they are cleared at the end
// of the test or in TearDown. The sample-bundle tests read JSON fixtures found relative to this
// source file.
TEST(BattleMapNames, SceneNamesAndLightStates) {
    EXPECT_EQ(GetBattleMap("a"), "Battle_Amode");
    EXPECT_EQ(GetBattleMap("raid"), "Raid");
    // The lookup is case-sensitive, and a name it does not know gives nullopt rather than an empty
    // string.
    EXPECT_EQ(GetBattleMap("A"), std::nullopt);
    EXPECT_EQ(GetMapLightIndex(nullptr), 0);
    // Matching is exact here too: "forest" gives 5 while "Forest" falls to 0, the value that a
    // null pointer and an empty name also give.
    const std::pair<const char*, int32_t> lights[] = {
        {"castle", 1}, {"raid_lava", 2}, {"b_mayhemarena", 3}, {"forest", 5}, {"Forest", 0},
        {"bigtree", 13}, {"pvp", 0},     {"", 0},
    };
    for (const auto& [name, index] : lights) {
        // The function takes a pointer to a std::string, so the literal needs a named copy whose
        // address can be passed.
        const std::string n = name;
        EXPECT_EQ(GetMapLightIndex(&n), index) << name;
    }
}

class BattleSceneBgTest : public EngineTest {};

TEST_F(BattleSceneBgTest, MagneticFieldWarningFollowsThePhaseWhereItApplies) {
    engine::GameObject* root = engine::GameObject::Create("Map");
    auto* bg = root->AddComponent<BattleSceneBg>();
    engine::GameObject* warn = engine::GameObject::Create("warn", root->transform());
    engine::GameObject* plain = engine::GameObject::Create("plain", root->transform());
    // Starts hidden, so the refused call must leave it hidden and the accepted one must switch it
    // on.
    warn->SetActive(false);
    bg->Phase2_EffectBlock = {warn};
    bg->Phase2_NoneEffectBlock = {plain};
    BattleCommon::GameStartInfo story;
    story.GameMode = GameMode::StoryPvE;
    story.AiID = 10;
    // An early story stage never shows the warning.
    bg->SetPhaseEffect(true, &story, 20.0f);
    EXPECT_FALSE(warn->activeSelf());
    // The other arguments stay the same, so the stage number alone turns the refusal into a
    // warning. The test pins 10 and 30, not the exact border between them.
    story.AiID = 30;
    bg->SetPhaseEffect(true, &story, 20.0f);
    EXPECT_TRUE(warn->activeSelf());
    EXPECT_FALSE(plain->activeSelf());
    EXPECT_TRUE(bg->PhaseWarningShown());
    // Switching off reverses both lists: the warning blocks hide and the plain ones come back.
    bg->SetPhaseEffect(false, &story, 20.0f);
    EXPECT_FALSE(warn->activeSelf());
    EXPECT_TRUE(plain->activeSelf());
    EXPECT_FALSE(bg->PhaseWarningShown());
    // The turn change calls it on in phase 1's last half-turn and off in phase 2's first.
    const struct {
        // The first three are PhaseEffectAt's arguments in order; call is its answer: 1 switches
        // the warning on, 0 switches it off, -1 leaves it alone. Phases {1, 1, 2} give 1 and {1,
        // 2, 2} give 0, while {2, 2, 3} gives -1, so a later phase change does not count.
        int32_t before, now, next, call;
    } turns[] = {{1, 1, 1, -1}, {1, 1, 2, 1}, {1, 2, 2, 0}, {2, 2, 2, -1}, {0, 0, 0, -1}, {2, 2, 3, -1}, {0, 1, 2, 1}};
    for (const auto& t : turns)
        EXPECT_EQ(BattleClient::GameLogic_Client::PhaseEffectAt(t.before, t.now, t.next), t.call) << t.before << t.now << t.next;
    // Symbol images: only in the symbol tower, only the tower's own.
    engine::GameObject* holy = engine::GameObject::Create("holy", root->transform());
    engine::GameObject* dark = engine::GameObject::Create("dark", root->transform());
    bg->symbolTowerImage = {{1000002, holy}, {1000003, dark}};
    // In another mode the call touches nothing: dark stays visible although the id passed belongs
    // to holy.
    bg->SetSymbolTowerImage(GameMode::StoryPvE, 1000002);
    EXPECT_TRUE(dark->activeSelf());
    bg->SetSymbolTowerImage(GameMode::SymbolDungeon, 1000002);
    EXPECT_TRUE(holy->activeSelf());
    EXPECT_FALSE(dark->activeSelf());
}

TEST_F(BattleSceneBgTest, AttachChildAndTheCameraShakeObject) {
    engine::GameObject* child = engine::GameObject::Create("child");
    child->transform()->set_localPosition({1, 2, 3});
    EXPECT_EQ(Tran::AttachChild(nullptr, child), child);
    EXPECT_EQ(child->transform()->localPosition(), (engine::Vector3{1, 2, 3}));
    engine::GameObject* parent = engine::GameObject::Create("parent");
    // The parent stands off the origin, so a child that kept its world position {1, 2, 3} would
    // show a local position of {-4, 2, 3} instead of zero.
    parent->transform()->set_position({5, 0, 0});
    Tran::AttachChild(parent, child);
    EXPECT_EQ(child->transform()->parent(), parent->transform());
    EXPECT_EQ(child->transform()->localPosition(), engine::Vector3::zero());
    // The lookup finds nothing at first and finds the object once it exists, so an early miss must
    // not be remembered.
    EXPECT_EQ(MainCameraShake(), nullptr);
    engine::GameObject* shake = engine::GameObject::Create("Main CameraShake");
    EXPECT_EQ(MainCameraShake(), shake);
}

// The result screen's exits hide the battle background; a battle zone torn down mid-play leaves
// no effect behind, and only effects go.
TEST_F(BattleSceneBgTest, TheBackgroundHidesAndTheSceneEffectsGo) {
    ShowBattleBackground(false);  // no background: nothing happens
    engine::GameObject* lobbyBg = engine::GameObject::Create("ArenaBg");
    CFunc::Scene.BattleBG = lobbyBg;
    ShowBattleBackground(false);
    EXPECT_TRUE(lobbyBg->activeSelf()) << "a node without the background component is not the battle's";
    BattleScene::BuildBattleMap("Battle_Amode", EUtil::SceneType::BattleZone);
    engine::GameObject* map = CFunc::Scene.BattleBG.get();
    ASSERT_NE(map, nullptr);
    // Proves that building the map replaced the object in the shared slot; otherwise the checks
    // below could be run on the lobby's node.
    ASSERT_NE(map, lobbyBg);
    ShowBattleBackground(false);
    EXPECT_FALSE(map->activeSelf());
    ShowBattleBackground(true);
    EXPECT_TRUE(map->activeSelf());

    engine::GameObject* effect = engine::GameObject::Create("Fx_Hit");
    effect->AddComponent<EffectCom>();
    // The holder is a root without an effect player, and the nested effect has a player but is no
    // root, so each fails one half of the condition for removal.
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    engine::GameObject* nested = engine::GameObject::Create("Fx_Kept", holder->transform());
    nested->AddComponent<EffectCom>();
    // The references are taken before the removal and turn false once their object is gone, so the
    // outcome is read without using a raw pointer to a destroyed object.
    engine::Ref<engine::GameObject> effectRef(effect), holderRef(holder), nestedRef(nested);
    BattleScene::DestroySceneEffects();
    Frame();
    EXPECT_FALSE(effectRef);
    EXPECT_TRUE(holderRef);
    EXPECT_TRUE(nestedRef) << "only root objects that carry an effect player go";
    EXPECT_TRUE(CFunc::Scene.BattleBG);
    // Empties the shared slot so that the map built here does not stay registered after the test.
    CFunc::Scene.BattleBG = {};
}

// A background description that does not read says why.
TEST(BattleBgLook, ADescriptionThatIsNoBackgroundSaysWhy) {
    // The quad with two numbers fails on its place because a quad needs four, while the disc with
    // two passes that check and fails on its missing size. Layers are counted from 0 in the
    // message.
    const std::pair<const char*, const char*> cases[] = {
        {"[1]", "not a JSON object"},
        {R"({"layers":[]})", "no layers"},
        {R"({"layers":[{"shape":"star","color":"#ffffff","at":[0,0]}]})", "layer 0: unknown shape \"star\""},
        {R"({"layers":[{"shape":"quad","color":"white","at":[0,0,1,1]}]})", "layer 0: no colour"},
        {R"({"layers":[{"shape":"quad","color":"#ffffff","at":[0,0]}]})", "layer 0: a bad place"},
        {R"({"layers":[{"shape":"disc","color":"#ffffff","at":[0,0]}]})", "layer 0: a bad size"},
        {R"({"layers":[{"shape":"disc","color":"#ffffff","at":[0,"a"],"size":1}]})", "layer 0: a bad place"},
    };
    for (const auto& [text, reason] : cases) {
        std::string why;
        EXPECT_FALSE(ParseBattleBgLook(text, &why)) << text;
        EXPECT_EQ(why, reason) << text;
    }
    // A quad's four numbers end in x1 and z1, so [-1,-2,3,4] gives 3 and 4; a disc's second number
    // is z0, here 6. The colour is read as hex pairs: 10, 20, 30 become 16, 32, 48.
    auto layers = ParseBattleBgLook(
        R"({"layers":[{"shape":"quad","color":"#102030","at":[-1,-2,3,4]},{"shape":"disc","color":"#ff0000","at":[5,6],"size":0.5}]})");
    ASSERT_TRUE(layers);
    ASSERT_EQ(layers->size(), 2u);
    EXPECT_EQ((*layers)[0].shape, BgLayer::Shape::Quad);
    EXPECT_EQ((*layers)[0].color, engine::Color::FromBytes(16, 32, 48));
    EXPECT_FLOAT_EQ((*layers)[0].x1, 3.0f);
    EXPECT_FLOAT_EQ((*layers)[0].z1, 4.0f);
    EXPECT_EQ((*layers)[1].shape, BgLayer::Shape::Disc);
    EXPECT_FLOAT_EQ((*layers)[1].z0, 6.0f);
    EXPECT_FLOAT_EQ((*layers)[1].size, 0.5f);
}

TEST(BattleBgLook, MapIdsAndNightMaps) {
    // For the names that the light table above also lists, the id is the light index plus one:
    // "castle" 1 gives 2, "bigtree" 13 gives 14. A bare "_night" does not count as a night map.
    const std::tuple<const char*, int32_t, bool> maps[] = {
        {"pvp", 1, false}, {"castle", 2, false}, {"forest", 6, false}, {"forest_night", 7, true},
        {"worldboss_night", 2, true}, {"bigtree", 14, false}, {"_night", 1, false}, {"", 1, false},
    };
    for (const auto& [name, id, night] : maps) {
        EXPECT_EQ(MapIdOf(name), id) << name;
        EXPECT_EQ(IsNightMap(name), night) << name;
    }
}

class BattleBackgroundsTest : public EngineTest {
protected:
    // Both singletons keep their content between tests, so the catalogue and the store set up here
    // are dropped before the base fixture is taken down.
    void TearDown() override {
        ResourceLoader::ResetForTests();
        ResourceDataBase::ResetInstanceForTests();
        EngineTest::TearDown();
    }
};

// The shipped backgrounds load in order up to the first missing one (one that does not read is
// left out with an error); the map id picks the one shown, an id outside them shows the first.
TEST_F(BattleBackgroundsTest, TheMapIdShowsItsBackgroundAndNightChangesTheLights) {
    const char* look = R"({"layers":[{"shape":"quad","color":"#204020","at":[-7,-4,7,4]}]})";
    auto catalogue = SocketJSONObject::obj();
    MemoryAssetStore store;
    // Number 002 is made unreadable and 004 is left out. Loading therefore keeps 001, reports 002,
    // keeps 003 and stops at 004 without reaching 005, which makes two.
    for (const char* name : {"ArenaBg_001", "ArenaBg_002", "ArenaBg_003", "ArenaBg_005"}) {
        const std::string asset = std::string(name) + ".prefab";
        // The catalogue names the path with backslashes, "bgstage\ArenaBg_001\ArenaBg_001.prefab",
        // while the store holds the same asset in the bundle "bgstage_ArenaBg_001".
        catalogue->AddField(asset, SocketJSONObject::CreateStringObject("bgstage\\" + std::string(name) + "\\" + asset));
        const bool broken = std::string_view(name) == "ArenaBg_002";
        store.AddBundleAsset("bgstage_" + std::string(name), asset,
                             GameAsset{GameAsset::Kind::Text, asset, "", broken ? "{}" : look});
    }
    ResourceDataBase::I().ResourcesDataTable(catalogue);
    store.Install();
    engine::GameObject* root = engine::GameObject::Create("Map");
    auto* bg = root->AddComponent<BattleSceneBg>();
    EXPECT_EQ(bg->ShownLook(), nullptr);
    ASSERT_EQ(bg->LoadBackgrounds(), 2);
    EXPECT_TRUE(Logged(engine::LogType::Error, "ArenaBg_002 does not read"));
    // The unreadable background leaves no gap, so positions follow what was loaded and map id 2
    // shows ArenaBg_003.
    EXPECT_EQ(bg->BattleBg[1]->name(), "ArenaBg_003");
    // Ids count from 1 and positions from 0: id 2 shows position 1. With two loaded, 0, 3 and -4
    // are outside the range, so they show position 0 and log an error.
    const std::tuple<int32_t, int32_t, bool> picks[] = {{1, 0, false}, {2, 1, false}, {0, 0, true}, {3, 0, true}, {-4, 0, true}};
    for (const auto& [mapId, shown, error] : picks) {
        // Without this, the error of one pick would still be found when the next is checked.
        ClearLogs();
        EXPECT_EQ(bg->SetBG(false, mapId), shown) << mapId;
        EXPECT_EQ(Logged(engine::LogType::Error, "MapID ERror"), error) << mapId;
        for (size_t i = 0; i < bg->BattleBg.size(); ++i)
            EXPECT_EQ(bg->BattleBg[i]->activeSelf(), static_cast<int32_t>(i) == shown) << mapId;
        EXPECT_EQ(bg->ShownLook(), bg->BattleBg[shown]->GetComponent<BattleBgLook>());
    }
    EXPECT_FALSE(bg->night);
    bg->SetNight();
    EXPECT_TRUE(bg->night);
    EXPECT_EQ(bg->ambientEquator, engine::Color::FromBytes(93, 143, 176));
    EXPECT_EQ(bg->blockLight, engine::Color::FromBytes(0, 23, 46));
}

// The sample bundles ship one background per map light index, each readable, in the bundle
// its catalogue entry names.
TEST(BattleBgLook, TheSampleBundlesShipABackgroundForEveryMap) {
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream text;
        text << in.rdbuf();
        return std::make_shared<SocketJSONObject>(text.str());
    };
    // The parsed fixture keeps its strings escaped.
    auto unescaped = [](const std::string& text) {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            // Drops the backslash and keeps the character after it, so an escaped quote or
            // backslash comes out bare. A lone backslash at the end of the text stays.
            if (text[i] == '\\' && i + 1 < text.size()) ++i;
            out += text[i];
        }
        return out;
    };
    const auto fixtures = SourcePath(__FILE__).parent_path() / "../../peers/fixtures";
    auto bundles = read(fixtures / "bundles.json")->GetField("bundles");
    auto catalogue = read(fixtures / "ResourceFile.json");
    ASSERT_TRUE(bundles && catalogue && catalogue->IsObject());
    std::set<std::string> shipped;
    for (int i = 0; i < bundles->Count(); ++i) {
        std::string bundle;
        (*bundles)[i]->GetField(bundle, "name");
        if (!bundle.starts_with("bgstage_")) continue;
        auto asset = (*(*bundles)[i]->GetField("assets"))[0];
        std::string name, text, path;
        asset->GetField(name, "name");
        asset->GetField(text, "text");
        std::string why;
        EXPECT_TRUE(ParseBattleBgLook(unescaped(text), &why)) << name << ": " << why;
        catalogue->GetField(path, name);
        // substr(8) cuts the prefix "bgstage_", so "bgstage_ArenaBg_001" leaves "ArenaBg_001" as
        // the folder in the path.
        EXPECT_EQ(unescaped(path), "bgstage\\" + bundle.substr(8) + "\\" + name);
        shipped.insert(name);
    }
    // A set is counted, so two bundles shipping the same asset name would fall short of 14.
    ASSERT_EQ(shipped.size(), 14u) << "light indices 0 to 13";
    EXPECT_TRUE(shipped.count("ArenaBg_001.prefab"));
    EXPECT_TRUE(shipped.count("ArenaBg_014.prefab"));
}

// Every state effect the sample skill table names ships in the action bundle, and one does.
TEST(BattleBgLook, TheSampleStateEffectsShipInTheActionBundle) {
    const auto fixtures = SourcePath(__FILE__).parent_path() / "../../peers/fixtures";
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream text;
        text << in.rdbuf();
        return std::make_shared<SocketJSONObject>(text.str());
    };
    auto states = read(fixtures / "tables/skill.json")->GetField("skillAbState");
    auto catalogue = read(fixtures / "ResourceFile.json");
    ASSERT_TRUE(states && catalogue);
    int32_t named = 0;
    for (int i = 0; i < states->Count(); ++i) {
        std::string effect, path;
        (*states)[i]->GetField(effect, "abActionName");
        if (effect.empty()) continue;
        ++named;
        // path is declared anew for each row, so a value found for an earlier effect cannot
        // satisfy the check for this one.
        catalogue->GetField(path, effect + ".prefab");
        EXPECT_TRUE(path.starts_with("action")) << effect;
    }
    // Without a single named effect the loop would pass having checked nothing.
    EXPECT_GE(named, 1);
}

}  // namespace
}  // namespace board_test
