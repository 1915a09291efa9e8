#include "roads/ArenaRoad.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/CsFormat.h"
#include "battle/realtime/frame/FreeBattleCameras.h"
#include "battle/realtime/frame/FreeBattleScene.h"
#include "battle/realtime/hud/UIBmodeGuide.h"
#include "battle/realtime/hud/UIFreeBattleUnitMarks.h"
#include "battle/hud/UIBattleOption.h"
#include "battle/hud/UIEmoticonSelectPopup.h"
#include "engine/render/Screenshots.h"
#include "battle/scene/BattleScene.h"
#include "core/CFunc.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "enums/SystemEnums.h"
#include "engine/GameObject.h"
#include "engine/host/SdkStandIn.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "screens/adventure/UIMode.h"
#include "screens/adventure/UIOutside.h"
#include "screens/lobby/UIUserInfoPopup.h"
#include "screens/arena/ArenaHub.h"
#include "screens/arena/ArenaRecordRow.h"
#include "screens/arena/UIArenaRewardPopup.h"
#include "screens/arena/UIArena_Tower.h"
#include "screens/arena/UIFairArenaPopup.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/battle_result/UIPVPMathing.h"
#include "sound/qoPlaySound.h"
#include "screens/formation/UIFormation.h"
#include "screens/lobby/CommunityRows.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/UIZoomPopup.h"
#include "screens/shop/UISliderBuyPopup.h"
#include "screens/shop/normal/UIStore.h"
#include "state/ShopRecords.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "screens/units/UnitPresentations.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialPopups.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UIScrollView3.h"
#include "roads/kit/RoadKit.h"

namespace RoadKit {
namespace {
// the arena road

struct ArenaRoadState {
    int32_t phase = 0;  // 0 the colosseum, 1 the fair arena, 2 its matching
    bool defenceRowSeen = false;
    bool historySeen = false;
    bool reopenedByHand = false;  // the road opened the hub again itself after the battle
    bool guideTouched = false, guideRead = false;  // the hub's guide touched, her new line read
    int32_t rankRowsScrolled = -1;  // the ranking's rows when it was scrolled to its last (-1: not yet)
    // The opponents' list refreshed by its free button before the challenge (or said why not).
    bool refreshAsked = false, refreshCashAsked = false, refreshDone = false, refreshRefused = false;
    const void* offeredBefore = nullptr;  // the first opponent listed before the refresh
    // The fair battle's emoticon: 0 not sent, 1 the picker open, 2 a word chosen, 3 done.
    int32_t emoticonStep = 0;
    int32_t emoticonLooks = 0;
    // Back in the colosseum after its battle: 0 the ranking tab, 1 the own row's profile, 2 its
    // close, 3 the records tab, 4 a record's attacker's profile, 5 its close, 6 the defence deck's
    // formation, 7 its close, then the ticket counter: 8 the
    // count tapped for the recharge time, 9 the entry ticket's help, 10 its close, 11 the charge
    // ticket's help, 12 its close, 13 the "+" (the slider or the limit's message), 14 its close, 15 the
    // shop button, 16 the shop's close (back in the colosseum), 17 done.
    int32_t after = 0;
    // In the fair arena after its battle: 0 the history's opponent's profile, 1 its close, 2 the
    // history closed, 3 the arena's info, 4 its close, 5 done.
    int32_t fairLook = 0;
    // First of all the mode panel's arena button: its hub of arenas read and closed (0 not yet,
    // 1 open, 2 done).
    int32_t modeHub = 0;
};
ArenaRoadState& ArenaRoad() {
    static ArenaRoadState a;
    return a;
}

int32_t ArenaBattlesDone() {
    return BattleScene::BattleSceneRoot::FinishedBattles() + FreeBattle::FreeBattleSceneRoot::SentBattles();
}

// "name: N units" of the first defence record row that shows its attacker's units; empty while none does.
std::string DefenceRowText() {
    UIArena_Tower* w = UIArena_Tower::GetActive() ? UIArena_Tower::GetInst() : nullptr;
    if (!w || !w->grid_Records) return {};
    for (UIListItem_ArenaTowerRecord* row : w->grid_Records->GetComponentsInChildren<UIListItem_ArenaTowerRecord>())
        if (row->grid_Char && row->grid_Char->transform()->childCount() > 0 && row->label_UserName)
            return row->label_UserName->text() + ": " + std::to_string(row->grid_Char->transform()->childCount()) + " units";
    return {};
}

// The path the player's touch takes to a shown object: its names from its screen's root down.
std::string ArenaPathTo(const engine::GameObject* go) {
    std::string path;
    for (const engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        path = t->gameObject()->name() + (path.empty() ? "" : "/") + path;
    return path;
}

// The profile shown (the player's own, or another player's): its screen and the name it reads.
std::pair<std::string, std::string> ArenaProfile() {
    if (UIUserInfoPopup::GetActive() && UIUserInfoPopup::GetInst())
        return {"UIUserInfoPopup", LabelText(UIUserInfoPopup::GetInst()->label_NickName.get())};
    if (UIUserInfoShowPopup::GetActive() && UIUserInfoShowPopup::GetInst())
        return {"UIUserInfoShowPopup", LabelText(UIUserInfoShowPopup::GetInst()->label_NickName.get())};
    return {};
}

// The button of the colosseum's own ranking row, or of its first record, when shown.
std::string ArenaOwnRankButton() {
    UIArena_Tower* w = UIArena_Tower::GetActive() ? UIArena_Tower::GetInst() : nullptr;
    if (!w || !w->grid_MyRank || !w->grid_MyRank->activeInHierarchy() || w->grid_MyRank->transform()->childCount() == 0) return {};
    engine::GameObject* row = w->grid_MyRank->transform()->GetChild(0)->gameObject();
    engine::GameObject* button = row ? engine::ui::UIDriver::Find(row, "btn_User") : nullptr;
    return button && button->activeInHierarchy() ? ArenaPathTo(button) : std::string();
}
std::string ArenaRecordProfileButton() {
    UIArena_Tower* w = UIArena_Tower::GetActive() ? UIArena_Tower::GetInst() : nullptr;
    if (!w || !w->grid_Records || !w->grid_Records->activeInHierarchy()) return {};
    for (UIListItem_ArenaTowerRecord* row : w->grid_Records->GetComponentsInChildren<UIListItem_ArenaTowerRecord>())
        if (engine::GameObject* button = engine::ui::UIDriver::Find(row->gameObject(), "btn_UserProfile"))
            if (button->activeInHierarchy()) return ArenaPathTo(button);
    return {};
}

// The opponent's name button of the fair history's first row, when shown.
std::string HistoryOpponentButton() {
    UIFairArenaHistoryPopup* h = UIFairArenaHistoryPopup::GetActive() ? UIFairArenaHistoryPopup::GetInst() : nullptr;
    if (!h || !h->svView) return {};
    for (UIListItem_ArenaRecord* row : h->svView->gameObject()->GetComponentsInChildren<UIListItem_ArenaRecord>())
        if (engine::GameObject* b = engine::ui::UIDriver::Find(row->gameObject(), "comRight/btn_User"); b && b->activeInHierarchy())
            return ArenaPathTo(b);
    return {};
}

// "left against right" of the first fair history row whose two panels show their players.
std::string HistoryRowText() {
    UIFairArenaHistoryPopup* h = UIFairArenaHistoryPopup::GetActive() ? UIFairArenaHistoryPopup::GetInst() : nullptr;
    if (!h || !h->svView) return {};
    for (UIListItem_ArenaRecord* row : h->svView->gameObject()->GetComponentsInChildren<UIListItem_ArenaRecord>()) {
        auto side = [](const ReplayUserInfoComponent* p) {
            if (!p || !p->_data || !p->label_NickName || p->label_NickName->text().empty()) return std::string();
            return p->label_NickName->text() + " (" + std::to_string(p->grid_Chs ? p->grid_Chs->transform()->childCount() : 0) +
                   " units)";
        };
        const std::string left = side(row->comLeft.get()), right = side(row->comRight.get());
        if (!left.empty() && !right.empty()) return left + " against " + right;
    }
    return {};
}

// The fair arena's battle: the server's relayed battle scene, entered after the match.
bool InFairArenaBattle() {
    StageManager* stage = Managers::I() ? Managers::I()->StageMgr() : nullptr;
    return stage && stage->CurrentSceneType() == EUtil::SceneType::BattleZone &&
           UIFairArenaPopup::RunningEvent() != nullptr;
}

}  // namespace

// From the lobby's PvP button into the hub and the colosseum: its tier rewards, its ranking (paged
// to the second page) and records tabs, an opponent's challenge through the formation into the
// colosseum's battle, played to its result and back in the lobby; then from the
// hub into the fair arena, its formation and start, the matching and the server's relayed battle,
// where the option bar's emoticon button sends the picker's first word.
HeadlessScript::Script ArenaRoadScript(bool fairArena) {
    HeadlessScript::Script s = GuestLogin();
    s.name = fairArena ? "arena-road" : "colosseum-road";
    RetryFromState(s, ArenaRoad);
    ArenaRoad() = {};
    auto at = [](int32_t phase, std::function<bool()> when, std::string path) {
        return [phase, when = std::move(when), path = std::move(path)] {
            return ArenaRoad().phase == phase && when() ? path : std::string();
        };
    };
    auto rule = [](std::string name, std::function<std::string()> target, int32_t times = 1) {
        HeadlessScript::Rule r{std::move(name), {}, times};
        r.target = std::move(target);
        return r;
    };
    // The colosseum's shop button closes the screens and then opens the shop on its answer: the lobby
    // is not free between the two (look-around step 16 waits for the shop).
    const auto lobbyFree = [] {
        return InLobby() && !UIOutDoor_PVP::GetActive() && !UIFairArenaPopup::GetActive() &&
               !UIArena_Tower::GetActive() && !UIFormation::GetActive() && !UIStore::GetActive() && !MessageOpen() &&
               ArenaRoad().after != 16;
    };
    const auto notice = [] {
        if (UITierChangePopup::GetActive()) return std::string("UITierChangePopup/btn_Exit");
        if (UISeasonEndPopup::GetActive()) return std::string("UISeasonEndPopup/btn_Exit");
        if (UISeasonStartPopup::GetActive()) return std::string("UISeasonStartPopup/btn_Exit");
        // A notice's granted rewards, listed once more after it.
        if (UIArena_Tower::GetActive() && RewardsShown()) return std::string("UIStoreResultPopup/btn_Close");
        return std::string();
    };
    const auto towerIdle = [notice] {
        return UIArena_Tower::GetActive() && notice().empty() && !UIFormation::GetActive() &&
               !UIArenaRewardPopup::GetActive() && !MessageOpen();
    };
    const auto tower = [] { return UIArena_Tower::GetActive() ? UIArena_Tower::GetInst() : nullptr; };
    // The mode panel's arena button opens the hub of arenas: its panels read, the hub closed.
    // A locked button (before its gate) is said and left.
    s.rules.push_back(rule("lobby: the mode panel's arena", [lobbyFree]() -> std::string {
        ArenaRoadState& a = ArenaRoad();
        UIMode* mode = UIMode::GetInst();
        if (a.phase != 0 || a.modeHub != 0 || !lobbyFree() || UIArena::GetActive() || !mode || !mode->arenaButton ||
            !mode->arenaButton->activeInHierarchy())
            return "";
        if (mode->arenaButton->name() == "Btn_ArenaGrade_Lock") {
            a.modeHub = 2;
            Say("arena-road: the mode panel's arena button is locked");
            return "";
        }
        return ArenaPathTo(mode->arenaButton.get());
    }));
    BeforeTouch(s, "lobby: the mode panel's arena", [] { ArenaRoad().modeHub = 1; });
    s.rules.push_back(rule("arenas: close", [] {
        UIArena* hub = UIArena::GetActive() ? UIArena::GetInst() : nullptr;
        return ArenaRoad().modeHub == 1 && hub && !MessageOpen() ? std::string("UIArena/btn_Exit") : std::string();
    }));
    BeforeTouch(s, "arenas: close", [] {
        UIArena* hub = UIArena::GetInst();
        const auto title = [](const engine::Ref<ArenaDungeonComponent>& c) {
            return c && c->label_Title ? "\"" + LabelText(c->label_Title.get()) + "\"" + (c->isLock ? " (locked)" : "") : std::string("none");
        };
        Say("arena-road: the hub of arenas shows " + title(hub->com_RealTime) + ", " + title(hub->com_Async) + ", " + title(hub->com_Hard));
        ArenaRoad().modeHub = 2;
    });
    s.rules.push_back(rule("lobby: PvP hub", at(0, [lobbyFree] { return ArenaRoad().modeHub == 2 && lobbyFree() && !UIArena::GetActive(); },
                                                "Btn_OutDoorPVP/UnLock")));
    // The hub's guide, touched once: she says a new line.
    const auto hubIdle = [] { return UIOutDoor_PVP::GetActive() && !UIArena_Tower::GetActive() && ArenaBattlesDone() == 0; };
    s.rules.push_back(TouchWhen("PvP hub: its guide", [hubIdle] {
        return ArenaRoad().phase == 0 && !ArenaRoad().guideTouched && hubIdle() && !MessageOpen();
    }, "UIOutDoor_PVP/obj_Char/btn_Char"));
    BeforeTouch(s, "PvP hub: its guide", [] { ArenaRoad().guideTouched = true; });
    s.rules.push_back(StepWhen("PvP hub: the guide's line", [hubIdle] {
        return ArenaRoad().guideTouched && !ArenaRoad().guideRead && hubIdle();
    }, [] {
        ArenaRoad().guideRead = true;
        UIOutDoor_PVP* hub = UIOutDoor_PVP::GetInst();
        Say("arena-road: the hub's guide says \"" + LabelText(hub ? hub->label_balloonMessage.get() : nullptr) + "\"");
    }));
    s.rules.push_back(rule("PvP hub: colosseum", at(0, [hubIdle] { return ArenaRoad().guideRead && hubIdle(); },
                                                   "UIOutDoor_PVP/sv/Row_Colloseum/btn_Enter")));
    s.rules.push_back(rule("colosseum: season notice", notice, 6));
    s.rules.push_back(rule("colosseum: tier rewards", at(0, [towerIdle] { return towerIdle() && ArenaBattlesDone() == 0; },
                                                        "UIArena_Tower/obj_MyInfo/btn_TierReward")));
    s.rules.push_back(rule("tier rewards: close", [] {
        return UIArenaRewardPopup::GetActive() ? std::string("UIArenaRewardPopup/btn_Exit") : std::string();
    }));
    s.rules.push_back(rule("colosseum: ranking", at(0, [towerIdle] { return towerIdle() && ArenaBattlesDone() == 0; }, "UIArena_Tower/Tab_Ranking")));
    // The list is scrolled, not touched: no button brings its last row into view. Whatever
    // the world's ranking holds (a full page asks for the next one, a shorter one is all).
    s.rules.push_back(StepWhen("colosseum: ranking to its last row",
                           [towerIdle, tower] {
                               UIArena_Tower* w = tower();
                               return towerIdle() && w && w->_curTabIndex == 1 && w->rankLoaded && ArenaRoad().rankRowsScrolled < 0;
                           },
                           [tower] {
                               UIArena_Tower* w = tower();
                               if (!w) return;
                               const auto rows = static_cast<int32_t>(w->_rankDatas.size());
                               ArenaRoad().rankRowsScrolled = rows;
                               Say("arena-road: the ranking shows " + std::to_string(rows) + " row(s)");
                               if (rows > 0 && w->list_Ranking) w->list_Ranking->FirstOnChild(rows - 1);
                           }));
    // The ranking is seen once its last page is in: the next page came, or there was none to ask.
    const auto rankingSeen = [tower] {
        UIArena_Tower* w = tower();
        const int32_t scrolled = ArenaRoad().rankRowsScrolled;
        if (!w || scrolled < 0) return false;
        const auto rows = static_cast<int32_t>(w->_rankDatas.size());
        return rows > scrolled || rows < w->currentPage * UIArena_Tower::kRankPage;
    };
    s.rules.push_back(rule("colosseum: records", at(0, [towerIdle, tower, rankingSeen] {
        UIArena_Tower* w = tower();
        return towerIdle() && w && rankingSeen() && w->_curTabIndex == 1;
    }, "UIArena_Tower/Tab_Records")));
    s.rules.push_back(StepWhen("colosseum: a defence record shows its attacker's units", [towerIdle] {
        return ArenaRoad().phase == 0 && !ArenaRoad().defenceRowSeen && towerIdle() && !DefenceRowText().empty();
    }, [] {
        ArenaRoad().defenceRowSeen = true;
        Say("arena-road: a defence record shows its attacker " + DefenceRowText());
    }));
    s.rules.push_back(rule("colosseum: opponents", at(0, [towerIdle, tower] {
        UIArena_Tower* w = tower();
        return towerIdle() && w && w->_curTabIndex == 2 && w->obj_Records && w->obj_Records->activeSelf();
    }, "UIArena_Tower/Tab_Opponents")));
    // Before the challenge the opponents are asked for again by the free refresh; while it cools
    // down (its gem twin shown) the road says so and challenges the ones listed.
    const auto opponentsShown = [towerIdle, tower, rankingSeen] {
        UIArena_Tower* w = tower();
        return towerIdle() && w && rankingSeen() && !w->_recordDatas.empty() && w->_curTabIndex == 0 && ArenaBattlesDone() == 0;
    };
    s.rules.push_back(rule("colosseum: refresh the opponents", at(0, [opponentsShown, tower] {
        UIArena_Tower* w = tower();
        return opponentsShown() && !ArenaRoad().refreshAsked && !ArenaRoad().refreshDone && w->btn_Refresh &&
               w->btn_Refresh->activeSelf();
    }, "UIArena_Tower/obj_Opponents/btn_Refresh")));
    // While it cools down its gem twin asks for the price, which the road declines.
    s.rules.push_back(rule("colosseum: refresh for gems", at(0, [opponentsShown, tower] {
        UIArena_Tower* w = tower();
        return opponentsShown() && !ArenaRoad().refreshAsked && !ArenaRoad().refreshDone && w->btn_RefreshCash &&
               w->btn_RefreshCash->activeSelf();
    }, "UIArena_Tower/obj_Opponents/btn_RefreshCash")));
    BeforeTouch(s, "colosseum: refresh for gems", [tower] {
        ArenaRoad().refreshCashAsked = true;
        Say("arena-road: the opponents' refresh is cooling down: \"" + LabelText(tower()->label_RefreshCash.get()) + "\"");
    });
    s.rules.push_back(rule("colosseum: the refresh's price: cancel", [] {
        return ArenaRoad().refreshCashAsked && !ArenaRoad().refreshDone && UICommon2Popup::GetActive() ? std::string("UICommon2Popup/btn_Cancel")
                                                                                                   : std::string();
    }));
    BeforeTouch(s, "colosseum: the refresh's price: cancel", [] {
        ArenaRoad().refreshDone = true;
        UICommon2Popup* q = UICommon2Popup::GetInst();
        Say("arena-road: the refresh for gems asks \"" + LabelText(q->label_Title.get()) + "\" \"" + LabelText(q->label_Desc.get()) +
            "\": declined");
    });
    // The price's question is the road's own to answer, before the shared rules.
    if (auto q = std::find_if(s.rules.begin(), s.rules.end(),
                              [](const HeadlessScript::Rule& r) { return r.name == "colosseum: the refresh's price: cancel"; });
        q != s.rules.end())
        std::rotate(s.rules.begin(), q, q + 1);
    BeforeTouch(s, "colosseum: refresh the opponents", [tower] {
        ArenaRoad().refreshAsked = true;
        UIArena_Tower* w = tower();
        ArenaRoad().offeredBefore = w && !w->_recordDatas.empty() ? w->_recordDatas.front().get() : nullptr;
    });
    // The reply lists the opponents anew; a refusal (its message answered) leaves the old ones.
    s.rules.push_back(StepWhen("colosseum: the refreshed opponents", [opponentsShown, tower] {
        ArenaRoadState& a = ArenaRoad();
        if (!a.refreshAsked || a.refreshDone) return false;
        if (MessageOpen()) a.refreshRefused = true;
        return opponentsShown() && (a.refreshRefused || tower()->_recordDatas.front().get() != a.offeredBefore);
    }, [tower] {
        ArenaRoad().refreshDone = true;
        UIArena_Tower* w = tower();
        Say(std::string("arena-road: ") + (ArenaRoad().refreshRefused ? "after the refused refresh the list keeps " : "the refresh lists ") +
            std::to_string(w->_recordDatas.size()) + " opponent(s), its button " +
            (w->btn_Refresh && w->btn_Refresh->activeSelf() ? "free again" : "cooling down"));
    }));
    s.rules.push_back(rule("colosseum: challenge", at(0, [opponentsShown] { return opponentsShown() && ArenaRoad().refreshDone; },
                           "UIArena_Tower/obj_Opponents/grid_Opponents/ListItem_ArenaBattle_0/btn_Challenge")));
    HeadlessScript::Rule formation{"formation: start", {"UIFormation/Btn_Start"}, 2};
    // The defence deck's formation is looked at, not started.
    formation.gate = [](std::string_view) { return ArenaRoad().after != 7; };
    auto [autoButton, autoOn] = AutoBattleRules();
    HeadlessScript::Rule exit{"result: exit", {"UIBattleResult/obj_GoLobby_Screen", "UIBattleResult/obj_GoLobby_LeftTopBtn"}, 1};
    s.rules.insert(s.rules.end(), {formation, autoButton, autoOn, exit});
    if (!fairArena) s.rules.push_back(RtFightSpeedTouch());
    // Leaving the result reopens the hub and the colosseum once the lobby is loaded (a note of
    // the road's phase, no touch).
    s.rules.push_back(StepWhen("colosseum: reopened after its battle",
                           [towerIdle] { return ArenaRoad().phase == 0 && ArenaBattlesDone() >= 1 && InLobby() && towerIdle(); },
                           [] {
                               ArenaRoad().phase = 1;
                               Say("arena-road: the colosseum reopened after its battle");
                           }));
    // A popup the lobby queues ahead of the return (a new player's first attendance, held back
    // through its tutorial) drops the step that reopens the colosseum: the road opens it again
    // from the lobby, as a player does.
    s.rules.push_back(rule("lobby: PvP hub after the battle", at(0, [lobbyFree] {
        if (ArenaBattlesDone() < 1 || !lobbyFree()) return false;
        ArenaRoad().reopenedByHand = true;
        return true;
    }, "Btn_OutDoorPVP/UnLock")));
    s.rules.push_back(rule("PvP hub: colosseum after the battle", at(0, [] {
        return ArenaRoad().reopenedByHand && UIOutDoor_PVP::GetActive() && !UIArena_Tower::GetActive() && !MessageOpen();
    }, "UIOutDoor_PVP/sv/Row_Colloseum/btn_Enter")));
    // Back after its battle the player looks around the colosseum before leaving: the own row of
    // the ranking and a defence record's attacker (each profile read and closed), then the
    // defence deck's formation, closed unchanged. What a world does not show is said in a line.
    const auto afterIdle = [towerIdle] { return ArenaRoad().phase == 1 && towerIdle() && ArenaProfile().first.empty(); };
    s.rules.push_back(rule("colosseum after its battle: look around", [afterIdle, tower]() -> std::string {
        ArenaRoadState& a = ArenaRoad();
        UIArena_Tower* w = tower();
        const auto [profile, nick] = ArenaProfile();
        switch (a.after) {
            case 0: return afterIdle() && w->_curTabIndex != 1 ? "UIArena_Tower/Tab_Ranking" : "";
            case 1: return afterIdle() && w->_curTabIndex == 1 && w->rankLoaded ? ArenaOwnRankButton() : "";
            case 2:
            case 5:
                return !profile.empty() && !nick.empty() && !MessageOpen() ? profile + "/btn_Exit" : "";
            case 3: return afterIdle() && w->_curTabIndex == 1 ? "UIArena_Tower/Tab_Records" : "";
            case 4: return afterIdle() && w->_curTabIndex == 2 ? ArenaRecordProfileButton() : "";
            case 6: return afterIdle() ? "UIArena_Tower/obj_MyInfo/btn_DefenceFormation" : "";
            case 7: return UIFormation::GetActive() && !MessageOpen() ? "UIFormation/btn_Close" : "";
            case 8: return afterIdle() ? "UIArena_Tower/obj_MyInfo/btn_ChargeTime" : "";
            case 9: return afterIdle() ? "UIArena_Tower/obj_MyInfo/btn_TicketInfo" : "";
            case 10: return afterIdle() ? "UIArena_Tower/obj_MyInfo/obj_TicketInfo/btn_Close" : "";
            case 11: return afterIdle() ? "UIArena_Tower/obj_MyInfo/btn_TicketChargeInfo" : "";
            case 12: return afterIdle() ? "UIArena_Tower/obj_MyInfo/obj_TicketChargeInfo/btn_Close" : "";
            case 13: return afterIdle() ? "UIArena_Tower/obj_MyInfo/btn_Ticket" : "";
            case 14: return UISliderBuyPopup::GetActive() && !MessageOpen() ? "UISliderBuyPopup/btn_Exit" : "";
            case 15: return afterIdle() ? "UIArena_Tower/obj_MyInfo/btn_ArenaShop" : "";
            case 16: return UIStore::GetActive() && !MessageOpen() ? "UIStore/gTop/btn_Close" : "";
            default: return "";
        }
    }, 17));
    BeforeTouch(s, "colosseum after its battle: look around", [] {
        ArenaRoadState& a = ArenaRoad();
        if (a.after == 2 || a.after == 5)
            Say(std::string("arena-road: ") + (a.after == 2 ? "the own ranking row" : "the record's attacker") + " opens the profile of " +
                ArenaProfile().second);
        if (a.after == 7) {
            // The defence deck's formation opens on its team editing, which its close leaves unsaved.
            const UIFormation* f = UIFormation::GetActive() ? UIFormation::GetInst() : nullptr;
            Say(std::string("arena-road: the defence deck's formation opened") + (f && f->isMakeTeamClick ? " on its team editing" : "") +
                ", closed unchanged");
        }
        UIArena_Tower* w = UIArena_Tower::GetActive() ? UIArena_Tower::GetInst() : nullptr;
        const auto shown = [](const auto& go) { return go && go->activeSelf(); };
        if (w && a.after == 10)
            Say("arena-road: the entry ticket's help reads " + LabelText(w->label_TicketInfoTitle.get()) + " / " +
                LabelText(w->label_TicketInfoDesc.get()));
        if (w && a.after == 12)
            Say("arena-road: the charge ticket's help reads " + LabelText(w->label_TicketChargeInfoTitle.get()) + " / " +
                LabelText(w->label_TicketChargeInfoDesc.get()));
        if (a.after == 14) Say("arena-road: the ticket purchase offers " + ScreenTexts("UISliderBuyPopup") + ", left unbought");
        if (a.after == 16) {
            const UIStore* store = UIStore::GetInst();
            const auto shown = store && store->selectInfo ? store->selectInfo->targetValue : EUtil::ItemAcquisitionTargetValue{};
            Say(std::string("arena-road: the colosseum's shop button opens the shop on ") +
                (shown == EUtil::ItemAcquisitionTargetValue::ArenaCoin
                     ? std::string("its arena coin tab")
                     : "its first tab (target " + std::to_string(static_cast<int32_t>(shown)) + "): the servers list no arena coin tab") +
                ", closed, the colosseum back");
        }
        // The count was tapped one touch before: the recharge time shows below the limit.
        if (w && a.after == 9)
            Say(std::string("arena-road: the ticket count ") + LabelText(w->label_Ticket.get()) +
                (shown(w->obj_ChargeTime) ? ", the next ticket in " + LabelText(w->label_TicketChargeTime.get())
                                          : ", at its limit: no recharge time"));
        ++a.after;
    });
    // The look-around's own messages are answered here, whatever the shared notice rule has left: the
    // ticket "+" at its limit, and a refused shop list (the shop then never opens: the road goes on
    // from the lobby).
    s.rules.insert(s.rules.begin(), TouchWhen("colosseum: the look-around's message", [] {
        const int32_t after = ArenaRoad().after;
        return (after == 14 || after == 16) && UICommonPopup::GetActive() && !UIStore::GetActive();
    }, "UICommonPopup/oneConfirm/btn_Ok", 2));
    BeforeTouch(s, "colosseum: the look-around's message", [] {
        ArenaRoadState& a = ArenaRoad();
        if (a.after != 16) return;
        Say("arena-road: the colosseum's shop is refused: " + ScreenTexts("UICommonPopup") + ", answered");
        a.after = 17;
    });
    // At the purchase limit the "+" answers with the limit's message.
    s.rules.push_back(StepWhen("colosseum: the ticket purchase refused", [afterIdle] {
        return ArenaRoad().after == 14 && !UISliderBuyPopup::GetActive() && afterIdle();
    }, [] {
        ArenaRoad().after = 15;
        Say("arena-road: the ticket purchase is refused at its purchase limit, its message answered");
    }));
    // A ranking without the own row, or records without an attacker: said, and the road goes on.
    s.rules.push_back(StepWhen("colosseum after its battle: nothing to open", [afterIdle, tower] {
        ArenaRoadState& a = ArenaRoad();
        UIArena_Tower* w = tower();
        if (!afterIdle()) return false;
        if (a.after == 1) return w->_curTabIndex == 1 && w->rankLoaded && ArenaOwnRankButton().empty();
        if (a.after == 4) return w->_curTabIndex == 2 && w->obj_Records && w->obj_Records->activeSelf() && ArenaRecordProfileButton().empty();
        return false;
    }, [] {
        ArenaRoadState& a = ArenaRoad();
        Say(std::string("arena-road: the colosseum shows ") + (a.after == 1 ? "no own ranking row" : "no record with an attacker"));
        a.after += 2;
    }, 2));
    s.rules.push_back(rule("colosseum: back to the hub", at(1, [towerIdle] { return ArenaRoad().after >= 17 && towerIdle(); },
                                                           "UIArena_Tower/btn_Exit")));
    auto report = [] {
        UIArena_Tower* w = UIArena_Tower::GetInst();
        return std::string("colosseum battles ") + std::to_string(FreeBattle::FreeBattleSceneRoot::SentBattles()) +
               ", colosseum screen " + (w ? "kept" : "closed");
    };
    if (!fairArena) {
        // The colosseum alone: from the hub back to the lobby.
        s.rules.push_back(rule("PvP hub: back to the lobby", at(1, [] {
            return UIOutDoor_PVP::GetActive() && !UIArena_Tower::GetActive() && !MessageOpen();
        }, "UIOutDoor_PVP/btn_Exit")));
        s.goal = [lobbyFree] { return ArenaRoad().phase == 1 && lobbyFree(); };
        s.goalText = "back in the lobby after the colosseum's battle";
        s.goalReport = report;
        return s;
    }
    s.rules.push_back(rule("lobby: PvP hub again", at(1, lobbyFree, "Btn_OutDoorPVP/UnLock")));
    s.rules.push_back(rule("PvP hub: fair arena", at(1, [] { return UIOutDoor_PVP::GetActive() && !UIArena_Tower::GetActive() && !UIFairArenaPopup::GetActive(); },
                                                    "UIOutDoor_PVP/sv/Row_FairArena/btn_Enter")));
    s.rules.push_back(rule("fair arena: start", at(1, [] { return UIFairArenaPopup::GetActive() && !UIFormation::GetActive(); },
                                                  "UIFairArenaPopup/btn_BattleReady")));
    // The matching screen has nothing to touch: the road notes it and waits for the battle.
    // The matching wait covers the lobby: its HUD is off under it.
    s.rules.push_back(StepWhen("fair arena: matched", [] { return ArenaRoad().phase == 1 && UIPVPMathing::GetActive(); },
                           [] {
                               ArenaRoad().phase = 2;
                               const UIHud_Lobby* hud = UIHud_Lobby::Get();
                               const UIPVPMathing* matching = UIPVPMathing::GetInst();
                               Say(std::string("arena-road: matching; the lobby HUD is ") +
                                   (hud && hud->gameObject()->activeInHierarchy() ? "shown" : "off") +
                                   ", the tier's wait limit " +
                                   std::to_string(matching ? matching->defaultMaxTime : 0) + " s, its waiting sound " +
                                   (matching && matching->sound_efxTargetSound && matching->sound_efxTargetSound->enabled()
                                        ? "on"
                                        : "off"));
                           }));
    // The server ends the relayed battle (on auto, or at once after the ready report): its result
    // is shown, and leaving it reopens the fair arena once the lobby is loaded.
    s.rules.push_back(StepWhen("fair arena: in its relayed battle", [] { return ArenaRoad().phase == 2 && InFairArenaBattle(); },
                           [] { ArenaRoad().phase = 3; }));
    // In the battle, the option bar's emoticon button: the picker's first word is sent, and it
    // comes back from the server over the player's side of the bar.
    s.rules.push_back(TouchWhen("fair battle: emoticon button", [] {
        const BattleClient::UIBattleOption* bar = BattleClient::UIBattleOption::GetInst();
        return ArenaRoad().phase == 3 && ArenaRoad().emoticonStep == 0 && InFairArenaBattle() && bar &&
               bar->btn_Emoticon && bar->btn_Emoticon->activeInHierarchy() && !UIEmoticonSelectPopup::GetActive() &&
               !MessageOpen();
    }, "Buttons/btn_Emoticon"));
    const auto firstWord = []() -> const UIListItem_Emoticon_Word* {
        const UIEmoticonSelectPopup* picker = UIEmoticonSelectPopup::GetActive() ? UIEmoticonSelectPopup::GetInst() : nullptr;
        if (!picker || !picker->grid_Text || picker->grid_Text->transform()->childCount() == 0) return nullptr;
        return picker->grid_Text->transform()->GetChild(0)->gameObject()->GetComponent<UIListItem_Emoticon_Word>();
    };
    s.rules.push_back(StepWhen("fair battle: the emoticon picker shows", [] {
        return ArenaRoad().emoticonStep == 0 && UIEmoticonSelectPopup::GetActive();
    }, [firstWord] {
        ArenaRoad().emoticonStep = 1;
        engine::render::Screenshots::CaptureNow("fair battle: emoticon picker");
        const UIEmoticonSelectPopup* picker = UIEmoticonSelectPopup::GetInst();
        const UIListItem_Emoticon_Word* word = firstWord();
        Say("arena-road: the emoticon picker shows " + std::to_string(picker->grid_Text->transform()->childCount()) +
            " word(s) and " + std::to_string(picker->grid_Emoticon ? picker->grid_Emoticon->transform()->childCount() : 0) +
            " picture(s)" + (word && word->label_Word ? ", the first \"" + word->label_Word->text() + "\"" : std::string()));
        // An empty table leaves nothing to send: the picker is closed by its own button.
        if (!word) ArenaRoad().emoticonStep = 4;
    }));
    s.rules.push_back(TouchWhen("fair battle: emoticon picker closed empty", [] {
        return ArenaRoad().emoticonStep == 4 && UIEmoticonSelectPopup::GetActive();
    }, "UIEmoticonSelectPopup/btn_Exit"));
    s.rules.push_back(TouchWhen("fair battle: an emoticon word", [firstWord] {
        return ArenaRoad().emoticonStep == 1 && firstWord() != nullptr;
    }, [firstWord] {
        const UIListItem_Emoticon_Word* word = firstWord();
        return word ? "UIEmoticonSelectPopup/grid_Text/" + word->gameObject()->name() + "/btn_Word" : std::string();
    }));
    s.beforeClick = [before = s.beforeClick](const std::string& name) {
        if (before) before(name);
        if (name != "fair battle: an emoticon word") return;
        ArenaRoad().emoticonStep = 2;
        ArenaRoad().emoticonLooks = 0;
    };
    s.rules.push_back(StepWhen("fair battle: the own emoticon shows", [] {
        if (ArenaRoad().emoticonStep != 2) return false;
        const BattleClient::UIBattleOption* bar = BattleClient::UIBattleOption::GetInst();
        if (bar && bar->obj_EmoticonText && bar->obj_EmoticonText->activeInHierarchy()) return true;
        if (++ArenaRoad().emoticonLooks > 900 || !InFairArenaBattle()) {
            ArenaRoad().emoticonStep = 3;
            Say("arena-road: the sent emoticon did not come back over the bar");
        }
        return false;
    }, [] {
        ArenaRoad().emoticonStep = 3;
        engine::render::Screenshots::CaptureNow("fair battle: own emoticon");
        const BattleClient::UIBattleOption* bar = BattleClient::UIBattleOption::GetInst();
        Say("arena-road: the own emoticon \"" + (bar->label_EmoticonText ? bar->label_EmoticonText->text() : std::string()) +
            "\" shows over the bar");
    }));
    s.rules.push_back(rule("fair arena result: exit", at(3, [] { return true; }, "UIBattleResult/obj_GoLobby_Screen")));
    // Back in the fair arena: its history lists the battle with both players.
    const auto fairIdle = [] {
        return ArenaRoad().phase == 3 && InLobby() && UIFairArenaPopup::GetActive() && !UIFormation::GetActive() &&
               !MessageOpen();
    };
    s.rules.push_back(rule("fair arena: history", [fairIdle] {
        return fairIdle() && !ArenaRoad().historySeen && !UIFairArenaHistoryPopup::GetActive()
                   ? std::string("UIFairArenaPopup/btn_History")
                   : std::string();
    }));
    s.rules.push_back(StepWhen("fair arena history: a row shows both players", [] {
        return !ArenaRoad().historySeen && !HistoryRowText().empty();
    }, [] {
        ArenaRoad().historySeen = true;
        Say("arena-road: the fair arena's history shows " + HistoryRowText());
    }));
    // The history row's opponent opens that player's profile (read, closed); then, the history
    // closed, the fair arena's own info is read and closed.
    s.rules.push_back(rule("fair arena: look around", []() -> std::string {
        ArenaRoadState& a = ArenaRoad();
        if (!a.historySeen || MessageOpen()) return "";
        const auto [profile, nick] = ArenaProfile();
        const bool history = UIFairArenaHistoryPopup::GetActive() && profile.empty();
        switch (a.fairLook) {
            case 0: return history ? HistoryOpponentButton() : "";
            case 1: return !profile.empty() && !nick.empty() ? profile + "/btn_Exit" : "";
            case 2: return history ? "UIFairArenaHistoryPopup/btn_Exit" : "";
            case 3: return UIFairArenaPopup::GetActive() && !UIFairArenaHistoryPopup::GetActive() && !UIOutsideInfoPopup::GetActive()
                               ? "UIFairArenaPopup/btn_DetailInfo"
                               : "";
            case 4: return UIOutsideInfoPopup::GetActive() ? "UIOutsideInfoPopup/btn_Exit" : "";
            default: return "";
        }
    }, 5));
    BeforeTouch(s, "fair arena: look around", [] {
        ArenaRoadState& a = ArenaRoad();
        if (a.fairLook == 1) Say("arena-road: the history's opponent opens the profile of " + ArenaProfile().second);
        if (a.fairLook == 4) Say("arena-road: the fair arena's info read and closed");
        ++a.fairLook;
    });
    // A history whose row names no opponent, or an arena without its info: said, and on.
    s.rules.push_back(StepWhen("fair arena: nothing to look at", [] {
        ArenaRoadState& a = ArenaRoad();
        if (!a.historySeen || MessageOpen()) return false;
        if (a.fairLook == 0) return UIFairArenaHistoryPopup::GetActive() && ArenaProfile().first.empty() && HistoryOpponentButton().empty();
        return false;
    }, [] {
        Say("arena-road: the fair history's row names no opponent to open");
        ArenaRoad().fairLook = 2;
    }));
    s.goal = [fairIdle] {
        return fairIdle() && ArenaRoad().historySeen && ArenaRoad().fairLook >= 5 && !UIFairArenaHistoryPopup::GetActive() &&
               !UIOutsideInfoPopup::GetActive();
    };
    s.goalText = "back in the fair arena after its relayed battle's result";
    s.goalReport = report;
    return s;
}

}  // namespace RoadKit
