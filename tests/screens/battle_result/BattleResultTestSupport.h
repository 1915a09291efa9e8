// A fixture for the result screen: the connection fixture with the UI root, the popup manager,
// the managers singleton carrying the stage manager and the lobby step queue, a player, and a
// battle descriptor of the mode under test. End replies reach the stage manager's completion the
// way the battle client hands them on.
#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "data/UserDataBase.h"
#include "battle/rules/GameStartInfo.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "flow/BattleCompletion.h"
#include "flow/StageManager_BattleEnd.h"
#include "battle/client/BattlePresenter.h"
#include "engine/SceneManager.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIDriver.h"
#include "net/ContentRequests.h"
#include "net/NetTestSupport.h"
#include "net/SocketRequests.h"
#include "screens/battle_result/UIBattleResult.h"
#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"
#include "state/EventManager.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/StageClearRecords.h"
#include "state/StateLinks.h"
#include "data/StateServices.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIFrameworkHooks.h"

// Brings up the end of a battle without playing one: an empty battle scene, the managers the
// result screen works with, and a player whose BattleBeginInfo names the mode. BattleOf places the
// battle; then a test either hands a Record to the stage manager, as Open does, or delivers an end
// reply, which reaches CompleteBattleFromClient through the afterGameEnd hook. The outcome is read
// from the screen, from the steps waiting in the event manager and from the saved emits. TearDown
// closes the screen while the managers still stand, then resets the shared state.
class BattleResultTest : public NetTest {
protected:
    static constexpr int64_t kUser = 700002;

    void SetUp() override {
        NetTest::SetUp();
        ASSERT_TRUE(engine::PlayerPrefs::Open(dataFolder() / "prefs.db"));
        // The managers object has to outlive the scene load below, since the components added
        // after it hang on this object.
        engine::Object::DontDestroyOnLoad(managers);
        engine::SceneManager::RegisterScene("Battle_Amode", [] {});
        auto& ui = UIFrameworkHooks::Get();
        ui.managersExists = [] { return true; };
        ui.stageManagerExists = [] { return true; };
        engine::SceneManager::LoadScene("Battle_Amode");
        Frame();
        engine::Object::Instantiate(UI::kTemplatePath);
        managers->AddComponent<PopupManager>()->Initialize();
        stage = managers->AddComponent<StageManager>();
        events = managers->AddComponent<EventManager>();
        managers->AddComponent<Managers>();
        ASSERT_TRUE(Managers::I());
        stage->CurrentSceneType(EUtil::SceneType::BattleZone);
        qoDB::StateLinks::hooks().eventManager = [this] { return events; };
        // A flat hundred experience per level: 250 gives 250 / 100 + 1 = 3, which agrees with the
        // defaults of BattleOf.
        qoDB::StateServices::hooks().userLevel = [](int32_t exp) { return std::optional<int32_t>(exp / 100 + 1); };

        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        t = RPro::LT();
        userId = kUser;
        t->Userinfo->ObjectID = kUser;
        // The battle client plays its end and hands its outcome on with the kept record.
        BattleContentHooks::Get().afterGameEnd = [this](const std::shared_ptr<qoDB::StageCompleteInfo>&) {
            BattleClient::StageCompleteView view;
            // Read when the hook runs, so a test can change battleOutcome up to the moment it
            // delivers the reply.
            view.Result = battleOutcome;
            view.BeforeGameMode = t->BattleBeginInfo ? t->BattleBeginInfo->GameMode : ::GameMode::None;
            CompleteBattleFromClient(view);
        };
        SocketRequestHooks::Get().toast = [this](const std::string& text) { toasts.push_back(text); };
        Frame();
    }

    void TearDown() override {
        if (HasFailure())
            for (const auto& m : logs()) std::cerr << "  log: " << m.condition << "\n";
        UIBattleResult::SetActive(false);
        Frame();
        // Comes after the screen has closed, so steps queued during the closing are dropped as
        // well.
        events->GoTitleRemoveEventAll();
        // The hook holds a pointer to this fixture and must not outlive it.
        qoDB::StateLinks::hooks().eventManager = nullptr;
        qoDB::mgr::ResetForTests();
        engine::PlayerPrefs::Close();
        UserDataBase::ResetInstanceForTests();
        NetTest::TearDown();
    }

    void BattleOf(::GameMode mode, int32_t level = 3, int32_t exp = 250) {
        auto b = std::make_shared<qoDB::BattleBeginInfo>();
        b->GameMode = mode;
        b->GameStartInfo = std::make_shared<BattleCommon::GameStartInfo>();
        b->GameStartInfo->GameMode = mode;
        auto my = std::make_shared<BattleCommon::BattleUserStartInfo>();
        my->UserID = kUser;
        my->CommonInfo.Level = level;
        my->CommonInfo.Exp = exp;
        b->GameStartInfo->UserInfo = {my};
        b->ExtraBattleInfo = std::make_shared<qoDB::ExtraBattleInfo>();
        t->BattleBeginInfo = b;
        // The player starts from the same experience as the battle's record, so an end reply with
        // a total of 400 against the default 250 yields a gain of 150.
        t->Userinfo->Exp(exp);
    }

    // A result record of the mode, as the end replies leave it.
    static std::shared_ptr<qoDB::StageCompleteInfo> Record(::GameMode mode, EUtil::GameResult result,
                                                           std::vector<std::pair<int32_t, int32_t>> items = {}) {
        auto r = std::make_shared<qoDB::StageCompleteInfo>();
        r->eBeforeGameMode = mode;
        r->GameDecisionType = result;
        // Pairs are type first, then id: {2, 7} becomes one piece of item 7 of type 2.
        for (auto [type, id] : items) {
            auto i = std::make_shared<qoDB::ItemInfo>();
            i->ItemType = static_cast<EUtil::ItemType>(type);
            i->ItemID = id;
            i->FreeAmount = 1;
            r->AddItemInfos.push_back(i);
        }
        return r;
    }

    // Calls BattleOf itself and so replaces BattleBeginInfo. A test that needs extra battle fields
    // has to call BattleOf, set them and complete the battle by hand.
    UIBattleResult* Open(::GameMode mode, EUtil::GameResult result, std::vector<std::pair<int32_t, int32_t>> items = {}) {
        BattleOf(mode);
        stage->BattleComplete(Record(mode, result, std::move(items)));
        Frame();
        return UIBattleResult::GetInst();
    }

    std::vector<CustomEventType> Queued() const {
        std::vector<CustomEventType> types;
        for (const auto& e : events->totalEventList) types.push_back(e->Type);
        return types;
    }
    int Steps(CustomEventType type) const {
        int n = 0;
        // The whole condition is evaluated before the ?:, so a null entry adds 0.
        for (const auto& e : events->totalEventList) n += e && e->Type == type ? 1 : 0;
        return n;
    }
    // A step of the after-battle group that plays first and never ends, so the steps queued
    // behind it stay readable.
    std::shared_ptr<CustomEvent> Hold() {
        auto hold = std::make_shared<CustomEvent>();
        // Queued lists this step too, so a test that counts the other steps has to leave this type
        // out.
        hold->Type = CustomEventType::CheckGetUnitAndSkill;
        hold->ActiveSceneType = CustomEventActiveSceneType::EndBattle;
        hold->SetSortValue(-1000);
        events->AddEvent(hold);
        return hold;
    }
    bool Click(UIBattleResult* s, const char* button) {
        // A missing screen or button gives false, so the test's assertion fails instead of the
        // click running on a null object.
        engine::GameObject* go = s ? s->Obj(button) : nullptr;
        return go && engine::ui::UIDriver::Click(go);
    }
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        // Names only, in sending order; clearing savedEmits first limits the list to what follows.
        for (const auto& s : manager->savedEmits) out.push_back(s.ev);
        return out;
    }

    qoTables* t = nullptr;
    StageManager* stage = nullptr;
    EventManager* events = nullptr;
    std::vector<std::string> toasts;
    // Used on the end reply's path alone; a Record handed to the stage manager carries its own
    // result.
    EUtil::GameResult battleOutcome = EUtil::GameResult::Win;
};
