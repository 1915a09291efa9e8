// The lobby scene's fixture: the HUD, the unit and monster tables, models as built-in templates.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>

#include "LobbyTestSupport.h"
#include "base/SocketJSONObject.h"
#include "core/CFunc.h"
#include "core/CFunc_SceneAnchors.h"
#include "flow/Managers.h"
#include "sound/SoundManager.h"
#include "data/MonsterDataBase.h"
#include "data/UnitDataBase.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/Material.h"
#include "engine/Templates.h"
#include "screens/lobby/LobbyScene.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "state/UserDeckSlot.h"
#include "state/Unitinfo.h"
#include "ui/widgets/UIRandom.h"
#include "support/SourcePath.h"

namespace lobby_scene_test {

// The path starts from this header's own folder, not the working directory, so "unit.json" in
// tests/screens/lobby resolves to tests/state/fixtures/unit.json.
inline SocketJSONObject::Ptr Fixture(const std::string& name) {
    const auto path = SourcePath(__FILE__).parent_path() / ".." / ".." / "state" / "fixtures" / name;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return SocketJSONObject::Create(text.str());
}

// Models of the fixture's units and monsters, as built-in templates (no bundles here).
[[maybe_unused]] inline const bool kModels = [] {
    for (const char* name : {"character/Ch_1001", "character/Ch_1002", "mob/Goblin", "mob/Orc_Archer"})
        engine::Templates::Register(name, [](engine::GameObject& root) {
            root.AddComponent<engine::Animation>();
            // The renderer sits on a child object rather than on the root, which carries the
            // animation.
            engine::GameObject* mesh = engine::GameObject::Create("mesh", root.transform());
            mesh->AddComponent<engine::Renderer>()->sharedMaterial = engine::MakeMaterial("toon");
        });
    // The value itself carries nothing; initializing the variable is what registers the templates.
    // Being inline, it does so once per program, however many sources include this header.
    return true;
}();

class LobbySceneTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        managers->AddComponent<SoundManager>();  // the lobby character's voice lines
        managers->AddComponent<Managers>();
        ASSERT_TRUE(Managers::I());
        UnitDataBase::I().InitDataTable(Fixture("unit.json"));
        MonsterDataBase::I().InitDataTable(Fixture("pve/monster.json"));
        t->Userinfo->nextNormalStoryPvEId = 1;  // the auto-battle row of monsters 9001 and 9002
        // A fixed seed, set before the HUD and scene are built, keeps UIRandom's draws repeatable
        // from test to test.
        UIRandom::Seed(7);
        UIHud_Lobby::SetUpLobbyScene();  // a beaten monster counts only under the HUD
    }
    void TearDown() override {
        LobbyManager::DeleteLobbyScene();
        // This frame runs after the scene is deleted but before the tables are reset, so anything
        // it still updates finds the unit and monster data loaded.
        Frame();
        UnitDataBase::ResetInstanceForTests();
        MonsterDataBase::ResetInstanceForTests();
        LobbyTest::TearDown();
    }
    // Adds an entry without looking for an existing one, so two calls with the same id give the
    // user two units.
    void Own(int32_t unitId, int32_t costume = 0) {
        auto u = std::make_shared<qoDB::Unitinfo>();
        u->UnitID = unitId;
        u->costumeID = costume;
        t->Units.push_back(u);
    }
    // List order decides position, counted from 1: {1002, 1001} puts 1002 at Pos 1 and 1001 at Pos
    // 2. An empty list still adds a deck, with no units.
    void StoryDeck(std::vector<int32_t> units) {
        auto d = std::make_shared<qoDB::UserDeckSlot>();
        d->Mode = EUtil::BattleSlotMode::MainStory;
        d->Slot = 0;
        int32_t pos = 1;
        for (int32_t id : units) {
            auto u = std::make_shared<qoDB::UnitPosSlot>();
            u->Pos = pos++;
            u->UnitID = id;
            d->Units.push_back(u);
        }
        t->AddSlot(d);
    }
    LobbyManager* SetUpScene() {
        LobbyManager::SetUpLobbyScene();
        Frame();
        // The pointer is borrowed: CFunc::Scene keeps ownership, so don't delete it or use it
        // after TearDown.
        return CFunc::Scene.LobbyMgr.get();
    }
};

}  // namespace lobby_scene_test
