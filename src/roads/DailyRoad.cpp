#include "roads/DailyRoad.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "battle/board/BoardPresenter.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/hud/UIBattlePause.h"
#include "battle/scene/BattleScene.h"
#include "enums/SystemEnums.h"
#include "engine/Runtime.h"
#include "engine/host/SdkStandIn.h"
#include "engine/ui/UIWidget.h"
#include "screens/arena/UIArenaRewardPopup.h"
#include "screens/arena/UIRevivalPopup.h"
#include "screens/events/EventPanels.h"
#include "screens/formation/UIFormation.h"
#include "screens/formation/FormationCards.h"
#include "screens/formation/UIListItem_Ch_S.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/UIZoomPopup.h"
#include "screens/pve/UIDailyDungeon.h"
#include "screens/pve/UIDailyDungeonReward.h"
#include "screens/shop/normal/UIStoreGoPopup.h"
#include "screens/units/UnitPresentations.h"
#include "state/StageClearRecords.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialPopups.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/widgets/UIListItem_Item.h"
#include "state/ItemInfo.h"
#include "roads/kit/RoadKit.h"

namespace RoadKit {
// From the lobby into the daily dungeon, its current stage's battle on auto, and back through the
// result screen to the daily dungeon, which shows the run after the win.
HeadlessScript::Script DailyRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "daily-road";
    // The outdoor button's content list, then its daily dungeon row.
    HeadlessScript::Rule outdoor = TouchWhen("lobby: outdoor", [] { return InLobbyWithoutBattle() && !UIDailyDungeon::GetActive(); },
                                             "Btn_OutDoor/UnLock");
    HeadlessScript::Rule enter = TouchWhen("contents: daily dungeon", [] { return !UIDailyDungeon::GetActive() && !MessageOpen(); },
                                           "UIOutside/sv/Row_DailyDungeon/obj_Active/btn_Enter");
    HeadlessScript::Rule start{"daily dungeon: start", {"UIDailyDungeon/btn_BattleStart"}, 1};
    HeadlessScript::Rule formation{"formation: start", {"UIFormation/Btn_Start"}, 2};
    const auto [autoButton, autoOn] = AutoBattleRules();
    HeadlessScript::Rule exit{"result: exit", {"UIBattleResult/obj_GoLobby_Screen", "UIBattleResult/obj_GoLobby_LeftTopBtn"}, 1};
    // The application to the background and back once the battle plays on auto: the battle waits
    // on its pause panel for the player's continue, which puts auto back.
    HeadlessScript::Rule away{"battle: to the background and back", {}, 1};
    away.when = [] {
        const BattleClient::GameLogic_Client* client = BattleClient::GameLogic_Total::CurrentClient();
        return client && client->IsGameStart && !client->IsGameEnd() && client->IsFullAuto() &&
               !BattleClient::UIBattlePause::GetActive() && !MessageOpen();
    };
    away.act = [] {
        engine::Runtime::SetPaused(true);
        engine::Runtime::SetPaused(false);
    };
    HeadlessScript::Rule resume{"battle: continue", {"UIBattlePause/Btn_Continue"}, 1};
    // Under the pause panel the player reaches no auto switch.
    HeadlessScript::Rule autoOnUnpaused = autoOn;
    autoOnUnpaused.when = [when = autoOn.when] { return !BattleClient::UIBattlePause::GetActive() && when(); };
    // In the formation the player first touches the revival button: with a unit wounded in the
    // run its popup lists them and the gems revive them (the reply closes it); with none, a
    // toast says no unit needs it. The start waits for that.
    struct Revival {
        bool touched = false;
        bool confirmed = false;
    };
    auto revival = std::make_shared<Revival>();
    HeadlessScript::Rule revive{"formation: revival", {"UIFormation/btn_Resurrection"}, 1};
    revive.gate = [](std::string_view) { return !MessageOpen() && !UIRevivalPopup::GetActive(); };
    HeadlessScript::Rule confirm{"revival: revive", {"UIRevivalPopup/btn_Confirm"}, 1};
    confirm.gate = [](std::string_view) { return !MessageOpen(); };
    formation.gate = [revival](std::string_view) {
        return revival->touched && !UIRevivalPopup::GetActive() && !MessageOpen();
    };
    // Short of the gems the revival asks, its confirm offers the shop instead and the popup stays:
    // the player declines the shop, closes the revival and starts with the units as they are.
    HeadlessScript::Rule noShop{"revival: too few gems, no shop", {"UIStoreGoPopup/btn_No"}, 1};
    noShop.gate = [revival](std::string_view) { return revival->confirmed; };
    HeadlessScript::Rule unrevived{"revival: close", {"UIRevivalPopup/btn_Exit"}, 1};
    unrevived.gate = [revival](std::string_view) {
        return revival->confirmed && !UIStoreGoPopup::GetActive() && !MessageOpen();
    };
    s.beforeClick = [revival](const std::string& rule) {
        if (rule == "formation: revival") revival->touched = true;
        if (rule == "revival: revive" && UIRevivalPopup::GetActive())
            if (UIRevivalPopup* p = UIRevivalPopup::GetInst()) {
                revival->confirmed = true;
                Say("daily dungeon: the revival lists " + std::to_string(p->dailyUnitList.size()) + " wounded unit(s)");
                if (p->gems < p->price)
                    Say("daily dungeon: the revival asks " + std::to_string(p->price) + " gems and " +
                        std::to_string(p->gems) + " are held: the units go unrevived");
            }
    };
    // Before the start the player looks at the progress gauge: each step's count, its state and
    // the reward icons it holds.
    auto gaugeRead = std::make_shared<bool>(false);
    HeadlessScript::Rule gauge = StepWhen("daily dungeon: the progress steps", [gaugeRead] {
        UIDailyDungeon* d = UIDailyDungeon::GetActive() ? UIDailyDungeon::GetInst() : nullptr;
        return !*gaugeRead && d && d->com_DungeonProgress && !d->isAnimation && !MessageOpen();
    }, [gaugeRead] {
        *gaugeRead = true;
        DungeonProgressComponent* g = UIDailyDungeon::GetInst()->com_DungeonProgress.get();
        for (size_t j = 0; j < g->items_Point.size(); ++j) {
            std::string icons;
            if (engine::GameObject* point = g->items_Point[j].get())
                for (int32_t i = 0; i < point->transform()->childCount(); ++i) {
                    auto* icon = point->transform()->GetChild(i)->gameObject()->GetComponent<UIListItem_Item>();
                    if (!icon || !icon->Data()) continue;
                    icons += " " + std::to_string(static_cast<int32_t>(icon->Data()->ItemType)) + ":" +
                             std::to_string(icon->Data()->ItemID) + " x" + std::to_string(icon->Data()->FreeAmount);
                }
            const std::string count = j < g->labels_ProgressCount.size() && g->labels_ProgressCount[j]
                                          ? g->labels_ProgressCount[j]->text()
                                          : std::string();
            Say("daily dungeon: progress step " + std::to_string(j + 1) + " at " + count + ", state " +
                std::to_string(j < g->stepStates.size() ? g->stepStates[j] : 0) + ", icons" + (icons.empty() ? " none" : icons));
        }
    });
    start.gate = [gaugeRead](std::string_view) { return *gaugeRead; };
    // In the formation the player looks over the board: each card's unit, whether it can be
    // dragged, and whether it fell in this run (a fallen unit stays placeable).
    auto boardRead = std::make_shared<bool>(false);
    HeadlessScript::Rule board = StepWhen("formation: the board's cards", [boardRead] {
        UIFormation* f = UIFormation::GetActive() ? UIFormation::GetInst() : nullptr;
        return !*boardRead && f && !f->myFieldDeck.empty() && !MessageOpen();
    }, [boardRead] {
        *boardRead = true;
        UIFormation* f = UIFormation::GetInst();
        std::string cards;
        for (const auto& ref : f->myFieldDeck) {
            auto* card = ref.get() ? ref->GetComponent<FormationDeckCard>() : nullptr;
            auto* small = ref.get() ? ref->GetComponent<UIListItem_Ch_S>() : nullptr;
            if (!card) continue;
            cards += " " + std::to_string(card->id) + (card->DragEnabled() ? " draggable" : " fixed") +
                     (small && small->IsDeath() ? " fallen" : "");
        }
        int32_t fallen = 0;
        for (const auto& u : f->SortDeadList) fallen += u ? 1 : 0;
        Say("daily dungeon: the formation's board" + (cards.empty() ? std::string(" is empty") : cards) + "; " +
            std::to_string(fallen) + " fallen unit(s) listed");
    });
    s.rules.insert(s.rules.end(), {outdoor, enter, gauge, start, board, revive, confirm, noShop, unrevived, formation, autoButton, autoOnUnpaused, away, resume, exit});
    s.goal = [] {
        UIDailyDungeon* d = UIDailyDungeon::GetActive() ? UIDailyDungeon::GetInst() : nullptr;
        return d && !d->isAnimation && BattleScene::BattleSceneRoot::FinishedBattles() >= 1 && !MessageOpen();
    };
    s.goalText = "back in the daily dungeon after the battle";
    s.goalReport = [] {
        UIDailyDungeon* d = UIDailyDungeon::GetInst();
        if (!d || !d->dailyDungeonInfo) return std::string("daily dungeon: no run");
        std::string stages;
        for (const auto& st : d->dailyDungeonInfo->Stage)
            stages += " " + std::to_string(st.Seq) + ":" + std::to_string(static_cast<int32_t>(st.Status));
        return "daily dungeon: current stage index " + std::to_string(d->currentIndex) + ", stages" + stages;
    };
    return s;
}

}  // namespace RoadKit
