#include "roads/QuestRoad.h"

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/UIDriver.h"
#include "roads/kit/RoadKit.h"
#include "enums/UiEnums.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/pve/UIMissionOfGodPopup.h"
#include "ui/widgets/ContentLocks.h"
#include "ui/framework/UILoadingPopup.h"

namespace RoadKit {

namespace {

constexpr const char* kScreen = "UIMissionOfGodPopup";
constexpr const char* kLobbyButton = "Btn_MissionOfGod/UnLock";
// A chapter holds a few missions; a road that claimed this many has met a screen that does not move on.
constexpr int32_t kMostClaims = 6;

struct QuestRoadState {
    bool opened = false, dragged = false, looked = false, reset = false, closed = false;
    int32_t claims = 0, shownChapter = 0, lookedChapter = 0;
    // The strip's slot places (first, second, third of a row) touched so far, and the looks left.
    bool placeTouched[3] = {false, false, false};
    int32_t moreLooks = 2;
    bool lookRead = false;  // the chapter touched last has been read
    std::string claimed, unavailable, pending;
};
QuestRoadState& Quest() {
    static QuestRoadState s;
    return s;
}

UIMissionOfGodPopup* Screen() {
    return UIMissionOfGodPopup::GetActive() ? UIMissionOfGodPopup::GetInst() : nullptr;
}

bool Shown(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeInHierarchy();
}

// The lobby shows the mission of god's button (it drops it past the quest's last chapter).
bool LobbyButtonShown() {
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    LockComponent* lock = hud ? hud->Locks.GetLockComponent(EUtil::UserContents::MissionOfGod) : nullptr;
    return lock && lock->gameObject()->activeInHierarchy() && Shown(lock->UnLock);
}

// The screen is up with nothing over it and no reply awaited.
UIMissionOfGodPopup* ScreenIdle() {
    UIMissionOfGodPopup* p = Screen();
    if (!p || MessageOpen() || RewardsShown() || UILoadingPopup::GetActive()) return nullptr;
    return p;
}

const char* RowState(const UIListItem_MissionOfGodReward& r) {
    if (Shown(r.btn_Receive)) return "receive";
    if (Shown(r.btn_Complete)) return "completed";
    if (Shown(r.obj_Lock)) return "locked";
    if (Shown(r.btn_Move)) return "go";
    return "-";
}

const char* FinalState(const UIMissionOfGodPopup& p) {
    if (Shown(p.btn_Receive)) return "receive";
    if (Shown(p.btn_Complete)) return "completed";
    if (Shown(p.obj_FinRewardLock)) return "locked";
    if (Shown(p.btn_Receive_Dis)) return "not yet";
    return "-";
}

// The shown chapter as the screen reads it: the selected slot's caption, its missions (name,
// count, reward, state) and the chapter's final reward.
std::string ScreenRead(const UIMissionOfGodPopup& p) {
    std::string chapter = "-";
    for (const auto& row : p.topRows)
        if (row)
            for (const auto& slot : row->ChapterMissions)
                if (Shown(slot.obj_Select) && Shown(slot.obj_Chapter)) chapter = LabelText(slot.label_ChapterName.get());
    std::string out = "\"" + chapter + "\":";
    for (const auto& r : p.subRows) {
        if (!r || !r->gameObject()->activeInHierarchy()) continue;
        out += " \"" + LabelText(r->label_MissionName.get()) + "\" " + LabelText(r->label_MissionCount.get()) + " (" +
               r->rewardText + ", " + RowState(*r) + ");";
    }
    if (Shown(p.obj_NoMission)) out += " \"" + LabelText(p.obj_NoMission->GetComponent<engine::ui::UILabel>()) + "\";";
    if (p.mainRewardText.empty())
        out += " no final reward (" + std::string(FinalState(p)) + ")";
    else
        out += " final \"" + LabelText(p.label_MainRewardText.get()) + "\" (" + p.mainRewardText + ", " + FinalState(p) + ")";
    return out;
}

// The first claimable reward on screen: a mission row's receive button, else the final one.
std::string ClaimTarget(const UIMissionOfGodPopup& p, std::string* what) {
    const std::string base = std::string(kScreen) + "/";
    for (size_t i = 0; i < p.subRows.size(); ++i) {
        const auto& r = p.subRows[i];
        if (!r || !r->gameObject()->activeInHierarchy() || !Shown(r->btn_Receive)) continue;
        *what = "\"" + LabelText(r->label_MissionName.get()) + "\" (" + r->rewardText + ")";
        return base + "tr_svSubMissionListPos/sv_SubMissionList/" + r->gameObject()->name() + "/btn_Receive";
    }
    if (Shown(p.btn_Receive)) {
        *what = "the chapter's final \"" + LabelText(p.label_MainRewardText.get()) + "\" (" + p.mainRewardText + ")";
        return base + "ani_FinReward/btn_Receive";
    }
    return "-";
}

// The strip's slot of a chapter, none when the chapter has no slot shown.
engine::GameObject* ChapterSlot(const UIMissionOfGodPopup& p, int32_t chapter) {
    for (size_t j = 0; j < p.topRows.size(); ++j)
        if (const auto& row = p.topRows[j]; row && chapter >= 3 * static_cast<int32_t>(j) && chapter < 3 * static_cast<int32_t>(j) + 3) {
            const auto& slot = row->ChapterMissions[chapter - 3 * static_cast<int32_t>(j)].obj_Chapter;
            return Shown(slot) ? slot.get() : nullptr;
        }
    return nullptr;
}

// A chapter slot of the strip other than the one shown: once the strip was dragged a chapter on,
// the chapter after the next (beyond the window before the drag); else the next chapter when it
// shows, else the one before.
std::string OtherChapterTarget(const UIMissionOfGodPopup& p, int32_t* chapter, bool dragged) {
    std::string before = "-";
    int32_t beforeChapter = 0;
    for (size_t j = 0; j < p.topRows.size(); ++j) {
        const auto& row = p.topRows[j];
        if (!row) continue;
        for (int32_t i = 0; i < 3; ++i) {
            const auto& slot = row->ChapterMissions[i];
            const int32_t n = 3 * static_cast<int32_t>(j) + i;
            if (!Shown(slot.obj_Chapter) || n == p.selectChapter) continue;
            const std::string path = std::string(kScreen) + "/obj_ChapterStrip/obj_StripOrigin/sv_MainMissionList/" +
                                     row->gameObject()->name() + "/" + slot.obj_Chapter->name();
            if (n == p.selectChapter + (dragged ? 2 : 1)) {
                *chapter = n;
                return path;
            }
            if (n == p.selectChapter - 1) {
                before = path;
                beforeChapter = n;
            }
        }
    }
    *chapter = beforeChapter;
    return before;
}

// A shown chapter slot beside the selected one at a place of its row no touch has reached yet
// (each place has its own button); "-" when every place is touched or none shows.
std::string UntouchedPlaceTarget(const UIMissionOfGodPopup& p, const bool (&touched)[3], int32_t* chapter) {
    // The nearest first: the window shows the chapters beside the selected one.
    for (const int32_t d : {1, -1}) {
        const int32_t n = p.selectChapter + d;
        const size_t j = n >= 0 ? static_cast<size_t>(n / 3) : p.topRows.size();
        if (j >= p.topRows.size() || !p.topRows[j] || touched[n % 3]) continue;
        const auto& row = p.topRows[j];
        const auto& slot = row->ChapterMissions[n % 3];
        if (!Shown(slot.obj_Chapter)) continue;
        *chapter = n;
        return std::string(kScreen) + "/obj_ChapterStrip/obj_StripOrigin/sv_MainMissionList/" + row->gameObject()->name() + "/" +
               slot.obj_Chapter->name();
    }
    return "-";
}

}  // namespace

// From the lobby's mission of god button: the player's chapter read, each reward it offers
// claimed (a mission's, then the chapter's final one, which moves the player on) with the reward
// popup read and closed, the strip dragged a chapter on where chapters lie beyond its window, a
// chapter's slot touched and read (the one after the next once dragged, else the next) and the one
// beside it at another place of its row, the strip
// put back by its reset button and the screen closed, back in the lobby.
HeadlessScript::Script QuestRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "quest-road";
    RetryFromState(s, Quest);
    Quest() = {};
    auto& w = Quest();
    auto lobbyIdle = [&w] { return InLobbyWithoutBattle() && !Screen() && !w.opened; };
    // The lobby drops the button once the player stands past the quest's last chapter.
    auto noButton = StepWhen("lobby: no mission of god", [lobbyIdle] { return lobbyIdle() && !LobbyButtonShown(); },
                             [&w] { w.unavailable = "the lobby shows no mission of god"; });
    HeadlessScript::Rule open{"lobby: mission of god", {kLobbyButton}, 1};
    open.gate = [lobbyIdle](std::string_view) { return lobbyIdle(); };
    auto read = StepWhen("mission of god: read the chapter", [&w] { return w.opened && !w.looked && w.claims == 0 && ScreenIdle() && w.shownChapter == 0; },
                         [&w] {
                             UIMissionOfGodPopup* p = Screen();
                             w.shownChapter = p->selectChapter;
                             Say("quest-road: the screen opens on " + ScreenRead(*p));
                         });
    HeadlessScript::Rule claim{"mission of god: receive", {}, kMostClaims};
    claim.target = [&w] {
        UIMissionOfGodPopup* p = ScreenIdle();
        if (!p || w.shownChapter == 0 || w.looked || !w.pending.empty()) return std::string("-");
        std::string what;
        return ClaimTarget(*p, &what);
    };
    auto rewards = StepWhen("mission of god: the rewards", [&w] { return !w.pending.empty() && RewardsShown(); }, [&w] {
        Say("quest-road: claimed " + w.pending + ", rewards " + ResultRows());
        w.claimed += (w.claimed.empty() ? "" : "; ") + w.pending;
        w.pending.clear();
    }, kMostClaims);
    HeadlessScript::Rule rewardsClose{"rewards: close", {}, kMostClaims};
    rewardsClose.target = [&w] { return w.pending.empty() && RewardsShown() && Screen() ? std::string("UIStoreResultPopup/btn_Close") : std::string("-"); };
    // With chapters beyond the strip's window, the strip is dragged a chapter on first.
    auto drag = StepWhen("mission of god: drag the strip", [&w] {
        UIMissionOfGodPopup* p = ScreenIdle();
        std::string what;
        return p && w.shownChapter != 0 && !w.looked && !w.dragged && w.pending.empty() && ClaimTarget(*p, &what) == "-" &&
               ChapterSlot(*p, p->selectChapter) && ChapterSlot(*p, p->selectChapter + 2);
    }, [&w] {
        UIMissionOfGodPopup* p = Screen();
        const float before = p->stripDrag ? p->stripDrag->transform()->localPosition().x : 0.0f;
        const bool reached = engine::ui::UIDriver::Drag(ChapterSlot(*p, p->selectChapter), engine::Vector2(-p->posX, 0.0f));
        const float after = p->stripDrag ? p->stripDrag->transform()->localPosition().x : 0.0f;
        Say("quest-road: the strip dragged " + std::to_string(static_cast<int32_t>(before - after)) + " on" +
            (reached ? "" : " (the finger missed it)"));
        w.dragged = true;
    });
    HeadlessScript::Rule other{"mission of god: another chapter", {}, 1};
    other.target = [&w] {
        UIMissionOfGodPopup* p = ScreenIdle();
        if (!p || w.shownChapter == 0 || w.looked || !w.pending.empty() || p->isScrollViewMove) return std::string("-");
        std::string what;
        if (ClaimTarget(*p, &what) != "-") return std::string("-");
        if (!w.dragged && ChapterSlot(*p, p->selectChapter) && ChapterSlot(*p, p->selectChapter + 2)) return std::string("-");
        return OtherChapterTarget(*p, &w.lookedChapter, w.dragged);
    };
    auto lookedRead = StepWhen("mission of god: read the other chapter", [&w] {
        UIMissionOfGodPopup* p = ScreenIdle();
        return w.looked && !w.reset && !w.lookRead && p && p->selectChapter == w.lookedChapter;
    }, [&w] {
        Say("quest-road: chapter " + std::to_string(w.lookedChapter) + " shows " + ScreenRead(*Screen()));
        w.lookRead = true;
    }, 3);
    // Then the slots at the row's other places, each read in turn.
    HeadlessScript::Rule place{"mission of god: a chapter at another place", {}, 2};
    place.target = [&w] {
        UIMissionOfGodPopup* p = ScreenIdle();
        if (!p || !w.looked || !w.lookRead || w.reset || w.moreLooks < 1 || p->isScrollViewMove ||
            p->selectChapter != w.lookedChapter)
            return std::string("-");
        int32_t chapter = 0;
        const std::string target = UntouchedPlaceTarget(*p, w.placeTouched, &chapter);
        if (target == "-") w.moreLooks = 0;
        return target;
    };
    HeadlessScript::Rule reset{"mission of god: reset", {std::string(kScreen) + "/btn_ResetPosition"}, 1};
    reset.gate = [&w](std::string_view) {
        UIMissionOfGodPopup* p = ScreenIdle();
        int32_t chapter = 0;
        return w.looked && !w.reset && p && p->selectChapter == w.lookedChapter && w.lookRead &&
               (w.moreLooks < 1 || UntouchedPlaceTarget(*p, w.placeTouched, &chapter) == "-");
    };
    HeadlessScript::Rule exit{"mission of god: close", {std::string(kScreen) + "/btn_Exit"}, 1};
    exit.gate = [&w](std::string_view) {
        UIMissionOfGodPopup* p = ScreenIdle();
        if (!p || !w.opened || w.shownChapter == 0) return false;
        if (w.reset) return p->selectChapter == p->currentChapter;
        // No other chapter to look at: straight out once nothing is left to claim.
        std::string what;
        int32_t chapter = 0;
        return !w.looked && ClaimTarget(*p, &what) == "-" && OtherChapterTarget(*p, &chapter, w.dragged) == "-";
    };
    s.beforeClick = [&w](const std::string& rule) {
        UIMissionOfGodPopup* p = Screen();
        if (rule == "lobby: mission of god") {
            w.opened = true;
        } else if (rule == "mission of god: receive" && p) {
            ClaimTarget(*p, &w.pending);
            ++w.claims;
        } else if (rule == "mission of god: another chapter") {
            w.looked = true;
            w.placeTouched[w.lookedChapter % 3] = true;
        } else if (rule == "mission of god: a chapter at another place" && p) {
            int32_t chapter = 0;
            UntouchedPlaceTarget(*p, w.placeTouched, &chapter);
            w.placeTouched[chapter % 3] = true;
            w.lookedChapter = chapter;
            w.lookRead = false;
            --w.moreLooks;
        } else if (rule == "mission of god: reset") {
            w.reset = true;
        } else if (rule == "mission of god: close") {
            if (p) Say("quest-road: closing on " + ScreenRead(*p));
            w.closed = true;
        }
    };
    s.rules.insert(s.rules.end(), {noButton, open, read, claim, rewards, rewardsClose, drag, other, lookedRead, place, reset, exit});
    s.unavailable = [&w] { return w.unavailable; };
    s.goal = [&w] { return w.closed && InLobbyWithoutBattle() && !Screen(); };
    s.goalText = "back in the lobby after the mission of god";
    s.outcome = [&w] {
        return "chapter " + std::to_string(w.shownChapter) + (w.claimed.empty() ? std::string(", nothing to claim") : ", claimed " + w.claimed);
    };
    return s;
}

}  // namespace RoadKit
