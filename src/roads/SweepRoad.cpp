/*
 * Builds a script that walks from the lobby to the world map, sweeps a cleared stage, reads the
 * rewards, tries the map's and sweep popup's other buttons and returns to the lobby. SweepRoad
 * adds rules to the GuestLogin script; a rule's target gives the path to touch, or "-" while its
 * moment has not come. The rules share one static SweepRoadState, whose flags carry the walk to
 * the confirmed sweep and its rewards. From there the counter `after` leads through the stations
 * of AfterSweepRules, and its last value opens the way out.
 */
#include "roads/SweepRoad.h"

#include <cstdint>
#include <functional>
#include <string>

#include "data/StoryDataBase.h"
#include "engine/GameObject.h"
#include "roads/kit/RoadKit.h"
#include "screens/adventure/UISweepPopup.h"
#include "screens/adventure/UIWorldMap.h"
#include "screens/adventure/WorldMapWidgets.h"
#include "ui/framework/UILoadingPopup.h"

namespace RoadKit {

namespace {

// The walk's progress. The flags go from false to true in step with the screens, and rules test
// them so that a step already taken does not match again when the same screen comes back. `raised`
// means the count is settled, whether by one touch of minus or because one is the least; `lowered`
// becomes 1 once the greyed confirm's toast has been read.
struct SweepRoadState {
    int32_t stage = 0;
    std::string stageLabel, count, rewards, unavailable;
    bool stageOpened = false, sweepOpened = false, raised = false, confirmed = false, rewardsRead = false, mapClosed = false;
    int64_t goldBefore = 0;
    int32_t after = 0;  // the station after the sweep (AfterStation)
    int32_t lowered = 0;
};
// The single state object. It is static, so the references to it captured by the rules stay valid
// after SweepRoad has returned.
SweepRoadState& Sweep() {
    static SweepRoadState s;
    return s;
}

// Gives null while the popup is not active, so callers use it both as the test and as the pointer.
UISweepPopup* SweepOpen() {
    return UISweepPopup::GetActive() ? UISweepPopup::GetInst() : nullptr;
}

// The map is up and neither the sweep popup, a message nor the loading popup is active. The
// rewards popup is not among these, so rules that must wait for it to go test RewardsShown
// themselves.
bool MapIdle() {
    return UIWorldMap::GetActive() && !SweepOpen() && !MessageOpen() && !UILoadingPopup::GetActive();
}

// The last cleared stage row of the chapter shown: its path, id and number.
std::string ClearedStageRow(int32_t* id, std::string* label) {
    if (!MapStagesShown()) return "-";
    UIWorldMap* m = UIWorldMap::GetInst();
    std::string path = "-";
    // There is no early exit, so the last cleared row in the grid's order wins: with rows 1 and 2
    // cleared and 3 not, id, label and path are those of row 2. When no row is cleared, both
    // outputs keep what the caller had in them and "-" is returned.
    for (UIListItem_WorldMapStage* row : m->grid_ChapterGrid->GetComponentsInChildren<UIListItem_WorldMapStage>()) {
        const auto& d = row->StoryPveData();
        if (!d || !row->isClear) continue;
        *id = d->id;
        engine::GameObject* l = row->label_StageNum.get();
        *label = LabelText(l ? l->GetComponent<engine::ui::UILabel>() : nullptr);
        // The row's own object name goes into the path, so the touch lands on the very row whose
        // id and label were stored.
        path = "UIWorldMap/chapterList/scrollView_Chapter/grid_ChapterGrid/" + row->gameObject()->name() + "/btn_Stage";
    }
    return path;
}

// The chapter whose stages the map shows, else 0.
int32_t ShownChapter() {
    if (!MapStagesShown()) return 0;
    // The first row that has stage data decides for the whole list; rows without data are passed
    // over.
    for (UIListItem_WorldMapStage* row : UIWorldMap::GetInst()->grid_ChapterGrid->GetComponentsInChildren<UIListItem_WorldMapStage>())
        if (const auto& d = row->StoryPveData()) return d->kingdom;
    return 0;
}

// The map shows stages, none of them cleared (a player past the first chapter finds the next one).
bool NoClearedStageShown() {
    int32_t id = 0;
    std::string label;
    // ClearedStageRow also answers "-" when no stages are shown, hence the separate test of
    // MapStagesShown. The id and label are thrown away here, so the shared state is not touched.
    return MapStagesShown() && ClearedStageRow(&id, &label) == "-";
}

bool SweepButtonShown() {
    UIWorldMap* m = UIWorldMap::GetActive() ? UIWorldMap::GetInst() : nullptr;
    return m && m->btn_Sweep.get() && m->btn_Sweep->activeInHierarchy();
}

bool StagePopupShown() {
    UIWorldMap* m = UIWorldMap::GetActive() ? UIWorldMap::GetInst() : nullptr;
    return m && m->obj_StagePopup.get() && m->obj_StagePopup->activeInHierarchy();
}

// After the sweep, back on the map: the map's and the chapter list's arrows where they show, the
// sweep opened again (its charge box ticked and unticked, its ticket box touched, the count taken
// down to none, the greyed confirm pressed and its toast read, the popup closed by its X) and the
// stage popup closed.
enum AfterStation : int32_t {
    // The order is the route: a station is left by adding one to `after`, so a new one belongs at
    // the place where it is to be played. kMapRight is 0, the value `after` starts with.
    kMapRight, kMapLeft, kChapterRight, kChapterLeft, kSweepAgain, kChargeBox, kChargeBoxBack, kTicketBox, kToNone,
    kGreyConfirm, kSweepExit, kStageClose, kAfterDone
};

bool Showing(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeInHierarchy();
}

std::string SweepMarks(const UISweepPopup& p) {
    return std::string("tickets ") + (Showing(p.ticketUI.checkMark) ? "ticked" : "unticked") + ", charge tickets " +
           (Showing(p.chargeTicketUI.checkMark) ? "ticked" : "unticked") + ", count " + LabelText(p.label_SliderCount.get());
}

void AfterSweepRules(HeadlessScript::Script& s) {
    auto& w = Sweep();
    // Since `after` is 0 from the start, kMapRight would match before the sweep without the test
    // of rewardsRead. sweepAt needs no such test, as its stations lie beyond 0 and are reached
    // only through the map's.
    auto mapAt = [&w](int32_t k) { return w.rewardsRead && w.after == k && MapIdle() && !RewardsShown(); };
    auto sweepAt = [&w](int32_t k) { return w.after == k && SweepOpen() && !MessageOpen(); };
    auto next = [&w] { ++w.after; };
    // A map button touched where it shows, passed over in one line where it does not.
    auto mapButton = [&](int32_t k, const std::string& name, std::function<engine::GameObject*()> button, const std::string& path) {
        // This rule and the "no" rule below have opposite conditions at the same station, so one
        // of them can match and the walk moves on whether or not the button shows. A null button
        // counts as not shown. The lambdas copy mapAt, button and k because these locals are gone
        // when the rules run.
        s.rules.push_back(TouchWhen("world map: " + name, [mapAt, k, button] {
            if (!mapAt(k)) return false;
            engine::GameObject* b = button();
            return b && b->activeInHierarchy();
        }, path));
        BeforeTouch(s, "world map: " + name, next);
        s.rules.push_back(StepWhen("world map: no " + name, [mapAt, k, button] {
            if (!mapAt(k)) return false;
            engine::GameObject* b = button();
            return !(b && b->activeInHierarchy());
        }, [name, k, &w] {
            Say("sweep-road: the map shows no " + name);
            // Without the sweep its popup's stations go too.
            w.after = k == kSweepAgain ? kStageClose : k + 1;
        }));
    };
    auto map = [] { return UIWorldMap::GetInst(); };
    mapButton(kMapRight, "map's right arrow", [map] { return map()->btn_MapRight.get(); }, "UIWorldMap/obj_MapArrows/btn_MapRight");
    mapButton(kMapLeft, "map's left arrow", [map] { return map()->btn_MapLeft.get(); }, "UIWorldMap/obj_MapArrows/btn_MapLeft");
    mapButton(kChapterRight, "chapter list's right arrow", [map] { return map()->btn_ChapterRight.get(); },
              "UIWorldMap/chapterList/btn_ChapterRight");
    mapButton(kChapterLeft, "chapter list's left arrow", [map] { return map()->btn_ChapterLeft.get(); },
              "UIWorldMap/chapterList/btn_ChapterLeft");
    mapButton(kSweepAgain, "stage's sweep", [map] { return map()->btn_Sweep.get(); }, "UIWorldMap/obj_StagePopup/btn_Sweep");
    // The popup's boxes have no counterpart for a missing box: the station is left only by the
    // touch.
    auto box = [&](int32_t k, const std::string& name, const std::string& path) {
        s.rules.push_back(TouchWhen("sweep: " + name, [sweepAt, k] { return sweepAt(k); }, path));
        BeforeTouch(s, "sweep: " + name, next);
    };
    box(kChargeBox, "the charge box", "UISweepPopup/chargeTicketUI/toggleCheckBox");
    box(kChargeBoxBack, "the charge box again", "UISweepPopup/chargeTicketUI/toggleCheckBox");
    box(kTicketBox, "the ticket box", "UISweepPopup/ticketUI/toggleCheckBox");
    // These lines are said before the touch they are tied to, so each reports the marks left by
    // the step before: the first shows the popup as it opened, the second the result of the first
    // touch, the third that of the second. The ticket box's own result is told at "sweep: none
    // chosen".
    BeforeTouch(s, "sweep: the charge box", [] { Say("sweep-road: the sweep opens again with " + SweepMarks(*SweepOpen())); });
    BeforeTouch(s, "sweep: the charge box again", [] { Say("sweep-road: the charge box touched: " + SweepMarks(*SweepOpen())); });
    BeforeTouch(s, "sweep: the ticket box", [] { Say("sweep-road: the charge box touched again: " + SweepMarks(*SweepOpen())); });
    // Down to none, a touch of its minus a look.
    constexpr int32_t kMostSweeps = 50;
    // The station stays the same across the touches, so no step to the next one is tied to this
    // rule. From a count of 3 it matches at 3, 2 and 1, and the rule below takes over at 0.
    s.rules.push_back(TouchWhen("sweep: one less again", [sweepAt] {
        return sweepAt(kToNone) && SweepOpen()->SelectCount() > 0;
    }, "UISweepPopup/sliderBtnCom/btn_Minus", kMostSweeps));
    s.rules.push_back(StepWhen("sweep: none chosen", [sweepAt] { return sweepAt(kToNone) && SweepOpen()->SelectCount() == 0; }, [next] {
        Say("sweep-road: the ticket box touched, then taken down to none: " + SweepMarks(*SweepOpen()) + ", the confirm " +
            (Showing(SweepOpen()->btn_OK_Dis) ? "greyed" : "still shown"));
        next();
    }));
    s.rules.push_back(TouchWhen("sweep: the greyed confirm", [sweepAt] { return sweepAt(kGreyConfirm) && Showing(SweepOpen()->btn_OK_Dis); },
                                "UISweepPopup/btn_OK_Dis"));
    // The station moves on before the touch, so by the time the toast shows it is already
    // kSweepExit, which is what the toast rule tests.
    BeforeTouch(s, "sweep: the greyed confirm", next);
    s.rules.push_back(StepWhen("sweep: the greyed confirm's toast", [sweepAt] {
        return sweepAt(kSweepExit) && !ShownToastText().empty();
    }, [&w] {
        Say("sweep-road: the greyed confirm says \"" + ShownToastText() + "\"");
        w.lowered = 1;
    }));
    // Waits for `lowered`, so the popup is not closed before the toast has been read.
    s.rules.push_back(TouchWhen("sweep: close", [sweepAt, &w] { return sweepAt(kSweepExit) && w.lowered == 1; }, "UISweepPopup/btn_Exit"));
    BeforeTouch(s, "sweep: close", next);
    s.rules.push_back(TouchWhen("world map: close the stage", [mapAt] { return mapAt(kStageClose) && StagePopupShown(); },
                                "UIWorldMap/obj_StagePopup/btn_CloseStagePopup"));
    BeforeTouch(s, "world map: close the stage", next);
}

}  // namespace

// From the lobby's adventure button onto the world map's first chapter, its last cleared stage,
// the sweep: one less than the most the tickets pay for, confirmed, the rewards read, back to the lobby.
HeadlessScript::Script SweepRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "sweep-road";
    RetryFromState(s, Sweep);
    // Clears what an earlier call left in the static state. With `confirmed` still true, for
    // instance, the lobby's adventure button would not be touched again.
    Sweep() = {};
    auto& w = Sweep();
    HeadlessScript::Rule mapOpen{"lobby: adventure", {}, 1};
    // Once the sweep is confirmed the map is not opened again from the lobby, so the walk can end
    // there.
    mapOpen.target = [&w] { return InLobby() && !UIWorldMap::GetActive() && !w.confirmed ? std::string("UILobby/Btn_MapOpen") : std::string("-"); };
    // The first chapter's stages, also where the map opens on a later chapter with none cleared.
    HeadlessScript::Rule chapter{"world map: chapter", {}, 2};
    chapter.target = [&w] {
        // Handles a map that opens on, say, chapter 3 with nothing cleared: the touch goes to
        // chapter 1. If chapter 1 itself has no cleared stage, this stays false and the rule
        // "world map: no cleared stage" ends the matter.
        const bool elsewhere = !w.stageOpened && ShownChapter() > 1 && NoClearedStageShown();
        return MapIdle() && (!MapStagesShown() || elsewhere)
                   ? std::string("UIWorldMap/sv_Map/grid_Map/WorldMapSeason_1/Chapter_01/btn_StageInfo")
                   : std::string("-");
    };
    auto noCleared = StepWhen("world map: no cleared stage", [&w] {
        return MapIdle() && !w.stageOpened && ShownChapter() == 1 && NoClearedStageShown() && w.unavailable.empty();
    }, [&w] { w.unavailable = "the map's first chapter shows no cleared stage"; });
    HeadlessScript::Rule stage{"world map: the cleared stage", {}, 1};
    stage.target = [&w] {
        if (!MapIdle() || w.stageOpened) return std::string("-");
        // Asking for the target also writes the stage's id and label into the state. The
        // stageOpened test above stops this after the touch, so later map views cannot change
        // which stage is reported.
        return ClearedStageRow(&w.stage, &w.stageLabel);
    };
    // Looks for the stage popup as well as the missing button, so the moment before the popup
    // appears is not taken for a stage without a sweep.
    auto noSweep = StepWhen("stage: no sweep offered", [&w] {
        return w.stageOpened && !w.sweepOpened && MapIdle() && StagePopupShown() && !SweepButtonShown() && w.unavailable.empty();
    }, [&w] { w.unavailable = "stage " + w.stageLabel + " offers no sweep"; });
    HeadlessScript::Rule sweep{"stage: sweep", {}, 1};
    sweep.target = [&w] {
        return w.stageOpened && !w.sweepOpened && MapIdle() && SweepButtonShown() ? std::string("UIWorldMap/obj_StagePopup/btn_Sweep")
                                                                                 : std::string("-");
    };
    // The count starts at the most the tickets pay for: one less is chosen.
    HeadlessScript::Rule plus{"sweep: one less", {}, 1};
    plus.target = [&w] {
        UISweepPopup* p = SweepOpen();
        // MaxCount splits the opening into three cases: 2 or more is lowered here by one touch (5
        // becomes 4), exactly 1 is left to onlyOne, and less than 1 to noTicket.
        if (!p || w.raised || MessageOpen() || p->MaxCount() < 2) return std::string("-");
        return std::string("UISweepPopup/sliderBtnCom/btn_Minus");
    };
    // Tickets for one sweep only (an account that swept before): one less would be none, so the
    // one is swept as it stands.
    auto onlyOne = StepWhen("sweep: one is the least", [&w] {
        UISweepPopup* p = SweepOpen();
        return p && !w.raised && !MessageOpen() && p->MaxCount() == 1 && p->SelectCount() == 1;
    }, [&w] {
        w.raised = true;
        Say("sweep-road: the sweep opens at " + LabelText(SweepOpen()->label_SliderCount.get()) +
            ": one less would be none, the one is swept");
    });
    // No ticket left to pay a sweep: nothing to play.
    auto noTicket = StepWhen("sweep: no ticket left", [&w] {
        UISweepPopup* p = SweepOpen();
        // Waits for a count label with text, so a popup that has not yet written its count is not
        // read as having no tickets.
        return p && !w.raised && !MessageOpen() && p->MaxCount() < 1 && !LabelText(p->label_SliderCount.get()).empty() &&
               w.unavailable.empty();
    }, [&w] {
        w.unavailable = "the sweep of stage " + w.stageLabel + " opens at " + LabelText(SweepOpen()->label_SliderCount.get()) +
                        ": no ticket left to pay one";
    });
    HeadlessScript::Rule ok{"sweep: confirm", {}, 1};
    ok.target = [&w] {
        UISweepPopup* p = SweepOpen();
        // Confirm waits for `raised`, so the count is settled before it is pressed, and
        // `confirmed` keeps it from being pressed again when the popup is reopened later.
        if (!p || !w.raised || w.confirmed || MessageOpen()) return std::string("-");
        return p->btn_OK.get() && p->btn_OK->activeInHierarchy() ? std::string("UISweepPopup/btn_OK") : std::string("-");
    };
    // The steps are found by the rules' exact names, so renaming a rule means changing its string
    // here too. Otherwise its flag would stay false and the rules that wait for it would not
    // match.
    s.beforeClick = [&w](const std::string& rule) {
        if (rule == "world map: the cleared stage") {
            w.stageOpened = true;
            Say("sweep-road: the map's cleared stage " + w.stageLabel + " (" + std::to_string(w.stage) + ")");
        } else if (rule == "stage: sweep") {
            w.sweepOpened = true;
        } else if (rule == "sweep: one less") {
            w.raised = true;
            if (UISweepPopup* p = SweepOpen()) Say("sweep-road: the sweep opens at " + LabelText(p->label_SliderCount.get()));
        } else if (rule == "sweep: confirm") {
            w.confirmed = true;
            UISweepPopup* p = SweepOpen();
            // Count and gold are taken before the touch, so goldBefore is the amount held before
            // the sweep is confirmed and can be set against the amount at the rewards.
            w.count = p ? LabelText(p->label_SliderCount.get()) : std::string();
            w.goldBefore = PlayerCurrency(EUtil::CurrencyType::Gold);
            Say("sweep-road: sweeping " + w.count + " with " + (p ? LabelText(p->label_UseTicketCount.get()) : std::string()) + " ticket(s)");
        }
    };
    // Reads the rows while the popup is still up; the close rule waits for rewardsRead, so the
    // rewards cannot be closed unread.
    auto rewards = StepWhen("sweep: the rewards", [&w] { return w.confirmed && !w.rewardsRead && RewardsShown(); }, [&w] {
        w.rewardsRead = true;
        w.rewards = ResultRows();
        Say("sweep-road: rewards " + w.rewards + "; gold " + std::to_string(w.goldBefore) + " -> " +
            std::to_string(PlayerCurrency(EUtil::CurrencyType::Gold)));
    });
    HeadlessScript::Rule close{"rewards: close", {}, 1};
    close.target = [&w] { return w.rewardsRead && RewardsShown() ? std::string("UIStoreResultPopup/btn_Close") : std::string("-"); };
    HeadlessScript::Rule mapExit{"world map: exit", {}, 1};
    mapExit.target = [&w] {
        // kAfterDone holds the exit back until the last station, closing the stage popup, is done.
        return w.rewardsRead && w.after == kAfterDone && MapIdle() && !RewardsShown() ? std::string("UIWorldMap/btn_Exit") : std::string("-");
    };
    // Added at the end, so the rules that came with GuestLogin keep their place in front.
    s.rules.insert(s.rules.end(), {mapOpen, chapter, stage, noCleared, noSweep, sweep, plus, onlyOne, noTicket, ok, rewards, close});
    AfterSweepRules(s);
    s.rules.push_back(mapExit);
    s.unavailable = [&w] { return w.unavailable; };
    // The lobby alone is not enough, as the walk also passes through it before the map opens;
    // rewardsRead tells the return from the start.
    s.goal = [&w] { return w.rewardsRead && InLobbyWithoutBattle() && !UIWorldMap::GetActive(); };
    s.goalText = "back in the lobby after the sweep";
    // An empty count means confirm was not reached: stage 7 gives "stage 7 not swept", or "stage 7
    // swept 4" when the label read 4 at the confirm.
    s.outcome = [&w] { return "stage " + std::to_string(w.stage) + (w.count.empty() ? " not swept" : " swept " + w.count); };
    return s;
}

}  // namespace RoadKit
