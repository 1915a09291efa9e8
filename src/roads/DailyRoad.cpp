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
    HeadlessScript::Rule start{"daily dungeon: start", {"UIDailyDungeon/btn_BattleStart"}, 2};
    HeadlessScript::Rule formation{"formation: start", {"UIFormation/Btn_Start"}, 4};
    auto [autoButton, autoOn] = AutoBattleRules();
    autoButton.maxTimes *= 2;  // a second battle where the next stage holds a box
    HeadlessScript::Rule exit{"result: exit", {"UIBattleResult/obj_GoLobby_Screen", "UIBattleResult/obj_GoLobby_LeftTopBtn"}, 2};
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
    autoOnUnpaused.maxTimes = 2;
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
    // Back from the first battle the player looks at the stage now current: where its marker holds
    // a closed box it is fought too; once won its box's cards show by themselves. The cards are
    // read, a bonus card's units opened and closed, the box closed and opened again by the stage's
    // marker, a card chosen and taken. Where the stage holds no box, or the battle leaves none
    // to open, the road says so and ends.
    struct Box {
        bool decided = false, second = false, cardsRead = false, unitsAsked = false, closed = false;
        bool reopened = false, chosen = false, taken = false, done = false;
        int32_t stage = -1;  // the box stage's index on the chain
        int32_t card = 0;    // the card chosen, 1-based
        int32_t starts = 0, exits = 0;  // the dungeon's start and the result's exit, touched
        std::weak_ptr<qoDB::DailyDungeonInfo> before;  // the run the dungeon showed before the second battle
    };
    auto box = std::make_shared<Box>();
    auto dungeon = [] { return UIDailyDungeon::GetActive() ? UIDailyDungeon::GetInst() : nullptr; };
    auto boxPopup = [] { return UIDailyDungeonRewardPopup::GetActive() ? UIDailyDungeonRewardPopup::GetInst() : nullptr; };
    auto settled = [dungeon, boxPopup] {
        UIDailyDungeon* d = dungeon();
        return d && !d->isAnimation && !boxPopup() && !UIDailyDungeonRewardUnitPopup::GetActive() && BackAfterBattle(true);
    };
    auto shown = [](const PveGo& g) { return g.get() && g->activeInHierarchy(); };
    HeadlessScript::Rule nextBox = StepWhen("daily dungeon: the next stage's box", [box, settled] {
        return !box->decided && BattleScene::BattleSceneRoot::FinishedBattles() == 1 && settled();
    }, [box, dungeon, shown] {
        box->decided = true;
        UIDailyDungeon* d = dungeon();
        const int32_t i = d->currentIndex;
        DungeonProgressRewardComponent* m =
            i >= 0 && i < static_cast<int32_t>(d->com_DungeonReward.size()) ? d->com_DungeonReward[static_cast<size_t>(i)].get() : nullptr;
        const bool closedBox = m && m->gameObject()->activeInHierarchy() && shown(m->obj_Close);
        if (!closedBox || !shown(d->btn_BattleStart)) {
            box->done = true;
            Say(std::string("daily dungeon: ") +
                (closedBox ? "the box's stage cannot be started now" : "the stage now current holds no box") +
                ": the box is not available on this world");
            return;
        }
        box->second = true;
        box->stage = i;
        box->before = d->dailyDungeonInfo;
        Say("daily dungeon: stage " + std::to_string(i + 1) + " holds a closed box: it is fought too");
    });
    // The dungeon stays open under the formation: its start is touched once a battle.
    start.gate = [gaugeRead, box](std::string_view) {
        return *gaugeRead && (box->starts == 0 || (box->second && box->starts == 1 && !box->cardsRead));
    };
    exit.gate = [box](std::string_view) { return box->exits < BattleScene::BattleSceneRoot::FinishedBattles(); };
    // The second battle won, the box's cards show over the dungeon; without them the road says why.
    HeadlessScript::Rule noCards = StepWhen("daily dungeon: no box after the battle", [box, settled, dungeon] {
        if (!box->second || box->cardsRead || box->done || BattleScene::BattleSceneRoot::FinishedBattles() < 2 || !settled())
            return false;
        // Only once the run after the battle shows, not the one before it.
        const auto before = box->before.lock();
        return !before || before.get() != dungeon()->dailyDungeonInfo.get();
    }, [box] {
        box->done = true;
        Say("daily dungeon: the box's stage left no box to open (the battle lost, or it opens elsewhere)");
    });
    // Each card: its name and description, an item's or a bonus's, and whether its units can be looked at.
    auto readCards = [boxPopup] {
        UIDailyDungeonRewardPopup* p = boxPopup();
        std::string cards;
        for (size_t i = 0; i < p->dailyDungeonRewards.size(); ++i) {
            UIListItem_DailyDungeonReward* c = p->dailyDungeonRewards[i].get();
            if (!c || !c->gameObject()->activeSelf()) continue;
            const bool item = c->goItem.get() && c->goItem->activeSelf();
            cards += " [" + std::to_string(i + 1) + "] \"" + LabelText(c->uName.get()) + "\" (" + (item ? "item" : "bonus") +
                     "): \"" + LabelText(c->uDesc.get()) + "\"" +
                     (c->uInfoButton.get() && c->uInfoButton->activeSelf() ? ", its units" : "");
        }
        return cards.empty() ? std::string(" none") : cards;
    };
    HeadlessScript::Rule cards = StepWhen("box: the cards", [box, boxPopup] {
        return !box->cardsRead && boxPopup() && !MessageOpen();
    }, [box, readCards] {
        box->cardsRead = true;
        Say("daily dungeon: the box shows" + readCards());
    });
    // The first card that lists its units.
    auto unitsCard = [boxPopup]() -> int32_t {
        UIDailyDungeonRewardPopup* p = boxPopup();
        for (size_t i = 0; p && i < p->dailyDungeonRewards.size(); ++i) {
            UIListItem_DailyDungeonReward* c = p->dailyDungeonRewards[i].get();
            if (c && c->gameObject()->activeSelf() && c->uInfoButton.get() && c->uInfoButton->activeSelf())
                return static_cast<int32_t>(i) + 1;
        }
        return 0;
    };
    HeadlessScript::Rule units = TouchWhen("box: a card's units", [box, boxPopup] {
        return box->cardsRead && !box->unitsAsked && boxPopup() && !UIDailyDungeonRewardUnitPopup::GetActive() && !MessageOpen();
    }, [box, unitsCard]() -> std::string {
        const int32_t c = unitsCard();
        if (c == 0) {
            box->unitsAsked = true;
            Say("daily dungeon: no card of the box lists units");
            return "-";
        }
        return "UIDailyDungeonRewardPopup/Reward_" + std::to_string(c) + "/uInfoButton";
    });
    HeadlessScript::Rule unitsClose = TouchWhen("box: the units' close", [] {
        return UIDailyDungeonRewardUnitPopup::GetActive() && !MessageOpen();
    }, "UIDailyDungeonRewardUnitPopup/btn_Exit");
    HeadlessScript::Rule boxClose = TouchWhen("box: close", [box, boxPopup] {
        return box->unitsAsked && !box->closed && boxPopup() && !UIDailyDungeonRewardUnitPopup::GetActive() && !MessageOpen();
    }, "UIDailyDungeonRewardPopup/btn_Close");
    // Closed, the box waits on its stage's marker, whose button opens it again.
    HeadlessScript::Rule reopen = TouchWhen("daily dungeon: the box's marker", [box, settled] {
        return box->closed && !box->reopened && settled();
    }, [box]() -> std::string {
        return "UIDailyDungeon/Chain/Stage_" + std::to_string(box->stage + 1) + "/com_DungeonReward/btn_Receive";
    });
    // A card that gives a bonus (its units listed) is chosen, else the last card shown.
    HeadlessScript::Rule choose = TouchWhen("box: choose a card", [box, boxPopup] {
        return box->reopened && !box->chosen && boxPopup() && !MessageOpen();
    }, [box, boxPopup, unitsCard]() -> std::string {
        box->card = unitsCard();
        if (box->card == 0)
            if (UIDailyDungeonRewardPopup* p = boxPopup()) box->card = static_cast<int32_t>(p->rows.size());
        if (box->card == 0) {
            box->chosen = box->taken = box->done = true;
            Say("daily dungeon: the box holds no card to take");
            return "-";
        }
        return "UIDailyDungeonRewardPopup/Reward_" + std::to_string(box->card) + "/button";
    });
    HeadlessScript::Rule take = TouchWhen("box: take the card", [box, boxPopup] {
        return box->chosen && !box->taken && boxPopup() && !MessageOpen();
    }, "UIDailyDungeonRewardPopup/btn_GetReward");
    // The reply closes the box: the dungeon shows the bonus taken and the marker opened.
    HeadlessScript::Rule taken = StepWhen("daily dungeon: the box taken", [box, settled] {
        return box->taken && !box->done && settled();
    }, [box, dungeon, shown] {
        box->done = true;
        UIDailyDungeon* d = dungeon();
        std::string bonus;
        for (size_t i = 0; i < d->obj_BuffTypes.size(); ++i)
            if (shown(d->obj_BuffTypes[i]) && i < d->label_BuffTypes.size())
                bonus += " \"" + LabelText(d->label_BuffTypes[i].get()) + "\"";
        DungeonProgressRewardComponent* m = box->stage >= 0 && box->stage < static_cast<int32_t>(d->com_DungeonReward.size())
                                                ? d->com_DungeonReward[static_cast<size_t>(box->stage)].get()
                                                : nullptr;
        Say("daily dungeon: the box's card " + std::to_string(box->card) + " taken; the dungeon shows" +
            (bonus.empty() ? std::string(" no bonus line") : bonus) + ", its marker " +
            (m && shown(m->obj_Open) ? "opened" : "not opened"));
    });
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
    s.rules.insert(s.rules.end(), {outdoor, enter, gauge, nextBox, start, board, revive, confirm, noShop, unrevived, formation,
                                   autoButton, autoOnUnpaused, away, resume, exit, cards, units, unitsClose, boxClose, reopen,
                                   choose, take, taken, noCards});
    s.beforeClick = [box, before = s.beforeClick](const std::string& rule) {
        if (before) before(rule);
        if (rule == "daily dungeon: start") ++box->starts;
        if (rule == "result: exit") ++box->exits;
        if (rule == "box: close") box->closed = true;
        if (rule == "daily dungeon: the box's marker") box->reopened = true;
        if (rule == "box: choose a card") box->chosen = true;
        if (rule == "box: take the card") box->taken = true;
        if (rule == "box: a card's units") box->unitsAsked = true;
        if (rule == "box: the units' close")
            if (UIDailyDungeonRewardUnitPopup* p = UIDailyDungeonRewardUnitPopup::GetInst())
                Say("daily dungeon: the card's units: \"" + LabelText(p->label_Title.get()) + "\", " +
                    LabelText(p->label_UnitCount.get()) + " of the units, " +
                    std::to_string(p->grid_Units.get() ? p->grid_Units->transform()->childCount() : 0) + " card(s) shown");
    };
    s.goal = [box, settled] {
        return box->done && BattleScene::BattleSceneRoot::FinishedBattles() >= 1 && settled();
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
