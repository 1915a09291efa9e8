#include "roads/FriendlyRoomRoad.h"

#include <functional>
#include <string>
#include <utility>

#include "battle/scene/BattleScene.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "roads/kit/RoadKit.h"
#include "engine/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "screens/arena/ArenaHub.h"
#include "screens/arena/RelationArena.h"
#include "screens/formation/UIFormation.h"
#include "state/ArenaOpponents.h"
#include "state/RelationArenaStateChecker.h"
#include "ui/framework/UIScrollView3.h"

namespace RoadKit {

namespace {

struct FriendlyRoadState {
    int32_t invites = 0;
    bool inviteRefused = false;
    bool offerSeen = false;
    bool battleSeen = false;
    bool roomMade = false;  // the player's room stood (its screen showed it made)
    // 1 once a match ended before its battle began (its cancel refused): the road takes its
    // steps from the lobby once more.
    int32_t round = 0;
};
FriendlyRoadState& FriendlyRoad() {
    static FriendlyRoadState s;
    return s;
}

UIRelationArenaWaitingListPopup* FriendlyList() {
    return UIRelationArenaWaitingListPopup::GetActive() ? UIRelationArenaWaitingListPopup::GetInst() : nullptr;
}

// The invite button of the first waiting row that offers one.
engine::GameObject* FirstInviteButton() {
    UIRelationArenaWaitingListPopup* w = FriendlyList();
    UIScrollView3* list = w ? w->list_Users.get() : nullptr;
    if (!list) return nullptr;
    for (const auto& ref : list->items) {
        UIScrollView3Item* item = ref.get();
        if (!item || !item->gameObject()->activeSelf()) continue;
        auto* row = item->GetComponent<UIListItem_RelationArenaWaitingList>();
        if (row && row->btn_Invite && row->btn_Invite->activeSelf()) return row->btn_Invite.get();
    }
    return nullptr;
}

// Only what a player could touch: nothing (a spinner, a popup) over the button.
bool FriendlyTouchable(engine::GameObject* button) {
    if (!button) return false;
    engine::GameObject* hit = engine::ui::UICamera::HitTest(engine::ui::UIDriver::ScreenPointOf(button));
    for (engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == button) return true;
    return false;
}

bool InFriendlyBattle() {
    StageManager* stage = Managers::I() ? Managers::I()->StageMgr() : nullptr;
    return stage && stage->CurrentSceneType() == EUtil::SceneType::BattleZone && FriendlyRoad().offerSeen;
}

}  // namespace

HeadlessScript::Script FriendlyRoomRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "friendly-room-road";
    FriendlyRoad() = {};
    using RA = RelationArenaStateChecker;
    // Ahead of the shared message rule, which closes the box in the same look.
    s.rules.insert(s.rules.begin(), StepWhen("waiting list: the invitation refused", [] {
        return FriendlyRoad().invites == 1 && !FriendlyRoad().inviteRefused && FriendlyList() && MessageOpen();
    }, [] {
        FriendlyRoad().inviteRefused = true;
        Say("friendly-room-road: the invitation is refused with its notice, the room kept: " +
            std::string(RA::MemberType == RA::kMakeRoom ? "yes" : "no"));
    }));
    const size_t firstStep = s.rules.size();
    s.rules.push_back(TouchWhen("lobby: PvP hub", [] { return InLobbyWithoutBattle() && !UIOutDoor_PVP::GetActive() && !UIFormation::GetActive(); },
                           "Btn_OutDoorPVP/UnLock"));
    s.rules.push_back(TouchWhen("PvP hub: friendly arena", [] { return UIOutDoor_PVP::GetActive() && !UIFormation::GetActive() && !MessageOpen(); },
                           "UIOutDoor_PVP/sv/Row_RelationArena/btn_Enter"));
    // Also on the waiting list but without its screen: the list's search was refused after the
    // join, and joining again is the player's way back to it.
    s.rules.push_back(TouchWhen("formation: join the waiting list", [] {
        return UIFormation::GetActive() && !FriendlyList() && RA::MemberType != RA::kMakeRoom && !MessageOpen();
    },
                           "UIFormation/Btn_JoinRelationRoom"));
    s.rules.push_back(TouchWhen("waiting list: make a room", [] {
        return FriendlyList() && RA::MemberType == RA::kJoin && !UIRelationArenaSecretNum::GetActive() && !MessageOpen();
    }, "UIRelationArenaWaitingListPopup/btn_MakeRoom"));
    s.rules.push_back(TouchWhen("room: open", [] { return UIRelationArenaSecretNum::GetActive() && !MessageOpen(); },
                           "UIRelationArenaSecretNum/btn_Confirm"));
    s.rules.push_back(StepWhen("room: made", [] { return UIRelationArenaReady::GetActive() && RA::MemberType == RA::kMakeRoom; }, [] {
        FriendlyRoad().roomMade = true;
        Say("friendly-room-road: the room is made, " + UIRelationArenaReady::GetInst()->label_Room->text());
    }));
    s.rules.push_back(TouchWhen("room: invite", [] { return UIRelationArenaReady::GetActive() && !FriendlyList() && !MessageOpen(); },
                           "UIRelationArenaReady/btn_Invite"));
    s.rules.push_back(StepWhen("waiting list: invite the first player", [] {
        return FriendlyList() && RA::MemberType == RA::kMakeRoom && !MessageOpen() && FriendlyTouchable(FirstInviteButton()) &&
               (FriendlyRoad().invites == 0 || FriendlyRoad().inviteRefused);
    }, [] {
        ++FriendlyRoad().invites;
        auto* row = FirstInviteButton()->transform()->parent()->gameObject()->GetComponent<UIListItem_RelationArenaWaitingList>();
        Say("friendly-room-road: invites " + (row ? row->label_Name->text() : std::string("?")));
        if (!engine::ui::UIDriver::Click(FirstInviteButton())) Say("friendly-room-road: the invite button was covered");
    }, 2));
    s.rules.push_back(StepWhen("offer: waiting on the invited player", [] { return UIRelationArenaMatching_Simple::GetActive() && !FriendlyRoad().offerSeen; }, [] {
        FriendlyRoad().offerSeen = true;
        Say("friendly-room-road: the offer waits on " + UIRelationArenaMatching_Simple::GetInst()->label_EnemyName->text());
    }));
    // The server plays the relayed battle to its end: the result is shown, and leaving it goes back
    // to the lobby (a friendly battle queues no screen of its own to return to).
    s.rules.push_back(StepWhen("friendly battle: in it after the match", [] { return InFriendlyBattle() && !FriendlyRoad().battleSeen; }, [] {
        FriendlyRoad().battleSeen = true;
        Say("friendly-room-road: in the friendly battle after the match");
    }));
    // A match that never began sends the player back to the lobby with the room gone: the steps
    // from the lobby are taken once more, each rule a second time.
    const size_t lastStep = s.rules.size();
    for (size_t i = firstStep; i < lastStep; ++i) {
        HeadlessScript::Rule again = s.rules[i];
        // A touch's rule answers its target (none: not now) or its button's condition; a step's its condition.
        const auto inRound = [](HeadlessScript::Rule& r, int32_t round) {
            if (auto target = r.target)
                r.target = [target, round] { return FriendlyRoad().round == round ? target() : std::string(); };
            if (auto gate = r.gate)
                r.gate = [gate, round](std::string_view t) { return FriendlyRoad().round == round && gate(t); };
            if (auto when = r.when) r.when = [when, round] { return FriendlyRoad().round == round && when(); };
        };
        inRound(s.rules[i], 0);
        inRound(again, 1);
        again.name += " (after the cancelled match)";
        s.rules.push_back(std::move(again));
    }
    // Likewise a room the servers ended before any battle (their restart): the player is back in
    // the lobby with no room, and makes one again.
    s.rules.push_back(StepWhen("friendly battle: the match cancelled, back in the lobby", [] {
        const FriendlyRoadState& r = FriendlyRoad();
        return r.round == 0 && (r.battleSeen || (r.roomMade && RA::MemberType == RA::kNone)) &&
               BattleScene::BattleSceneRoot::FinishedBattles() == 0 && InLobby() && !MessageOpen();
    }, [] {
        FriendlyRoadState& r = FriendlyRoad();
        Say("friendly-room-road: the match ended before its battle, back in the lobby with the room cleared: " +
            std::string(RA::MemberType == RA::kNone ? "yes" : "no"));
        r.round = 1;
        r.invites = 0;
        r.inviteRefused = false;
        r.offerSeen = false;
        r.battleSeen = false;
        r.roomMade = false;
    }));
    // In the battle, the opponent's panel: its emoticons muted by the speaking button and let
    // through again by the muted one, each word read (the choice is kept as it was).
    static int32_t mutePhase = 0;  // 0, 1 muted (its word), 2, 3 let through (its word), 4 done
    static int32_t muteLooks = 0;
    static std::string muteWord;
    mutePhase = 0;
    const auto wordAfter = [](int32_t next, const char* what) {
        return [next, what] {
            if (mutePhase != next - 1) return false;
            const std::string text = ShownToastText();
            if (!text.empty() && text != muteWord) return true;
            if (++muteLooks > 600) {
                Say(std::string("friendly-room-road: the opponent's emoticons ") + what + " showed no word");
                mutePhase = next;
            }
            return false;
        };
    };
    const auto readWord = [](int32_t next, const char* what) {
        return [next, what] {
            muteWord = ShownToastText();
            mutePhase = next;
            Say(std::string("friendly-room-road: the opponent's emoticons ") + what + ": \"" + muteWord + "\"");
        };
    };
    s.rules.push_back(TouchWhen("friendly battle: the opponent's emoticons muted",
                                [] { return InFriendlyBattle() && mutePhase == 0 && !MessageOpen(); }, "btn_EmoticonSpeak"));
    s.rules.push_back(StepWhen("friendly battle: the muted word", wordAfter(2, "muted"), readWord(2, "muted")));
    s.rules.push_back(TouchWhen("friendly battle: the opponent's emoticons let through",
                                [] { return InFriendlyBattle() && mutePhase == 2; }, "btn_EmoticonBlock"));
    s.rules.push_back(StepWhen("friendly battle: the let-through word", wordAfter(4, "let through"), readWord(4, "let through")));
    s.beforeClick = [before = s.beforeClick](const std::string& rule) {
        if (before) before(rule);
        if (rule == "friendly battle: the opponent's emoticons muted" || rule == "friendly battle: the opponent's emoticons let through") {
            ++mutePhase;
            muteLooks = 0;
        }
    };
    s.rules.push_back(TouchWhen("friendly result: exit", [] { return FriendlyRoad().battleSeen; }, "UIBattleResult/obj_GoLobby_Screen"));
    s.goal = [] {
        return FriendlyRoad().battleSeen && BattleScene::BattleSceneRoot::FinishedBattles() >= 1 && InLobby() &&
               !UIOutDoor_PVP::GetActive() && !FriendlyList();
    };
    s.goalText = "back in the lobby after the friendly battle's result";
    s.goalReport = [] {
        return std::string("friendly state ") + std::to_string(RelationArenaStateChecker::State) + ", invitations sent " +
               std::to_string(FriendlyRoad().invites);
    };
    return s;
}

}  // namespace RoadKit
