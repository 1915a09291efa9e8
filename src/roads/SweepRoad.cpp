#include "roads/SweepRoad.h"

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "roads/kit/RoadKit.h"
#include "screens/adventure/UISweepPopup.h"
#include "screens/adventure/UIWorldMap.h"
#include "screens/adventure/WorldMapWidgets.h"
#include "ui/framework/UILoadingPopup.h"

namespace RoadKit {

namespace {

struct SweepRoadState {
    int32_t stage = 0;
    std::string stageLabel, count, rewards, unavailable;
    bool stageOpened = false, sweepOpened = false, raised = false, confirmed = false, rewardsRead = false, mapClosed = false;
    int64_t goldBefore = 0;
};
SweepRoadState& Sweep() {
    static SweepRoadState s;
    return s;
}

UISweepPopup* SweepOpen() {
    return UISweepPopup::GetActive() ? UISweepPopup::GetInst() : nullptr;
}

bool MapIdle() {
    return UIWorldMap::GetActive() && !SweepOpen() && !MessageOpen() && !UILoadingPopup::GetActive();
}

// The last cleared stage row of the chapter shown: its path, id and number.
std::string ClearedStageRow(int32_t* id, std::string* label) {
    if (!MapStagesShown()) return "-";
    UIWorldMap* m = UIWorldMap::GetInst();
    std::string path = "-";
    for (UIListItem_WorldMapStage* row : m->grid_ChapterGrid->GetComponentsInChildren<UIListItem_WorldMapStage>()) {
        const auto& d = row->StoryPveData();
        if (!d || !row->isClear) continue;
        *id = d->id;
        engine::GameObject* l = row->label_StageNum.get();
        *label = LabelText(l ? l->GetComponent<engine::ui::UILabel>() : nullptr);
        path = "UIWorldMap/chapterList/scrollView_Chapter/grid_ChapterGrid/" + row->gameObject()->name() + "/btn_Stage";
    }
    return path;
}

// The chapter whose stages the map shows, else 0.
int32_t ShownChapter() {
    if (!MapStagesShown()) return 0;
    for (UIListItem_WorldMapStage* row : UIWorldMap::GetInst()->grid_ChapterGrid->GetComponentsInChildren<UIListItem_WorldMapStage>())
        if (const auto& d = row->StoryPveData()) return d->kingdom;
    return 0;
}

// The map shows stages, none of them cleared (a player past the first chapter finds the next one).
bool NoClearedStageShown() {
    int32_t id = 0;
    std::string label;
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

}  // namespace

// From the lobby's adventure button onto the world map's first chapter, its last cleared stage,
// the sweep: one less than the most the tickets pay for, confirmed, the rewards read, back to the lobby.
HeadlessScript::Script SweepRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "sweep-road";
    RetryFromState(s, Sweep);
    Sweep() = {};
    auto& w = Sweep();
    HeadlessScript::Rule mapOpen{"lobby: adventure", {}, 1};
    mapOpen.target = [&w] { return InLobby() && !UIWorldMap::GetActive() && !w.confirmed ? std::string("UILobby/Btn_MapOpen") : std::string("-"); };
    // The first chapter's stages, also where the map opens on a later chapter with none cleared.
    HeadlessScript::Rule chapter{"world map: chapter", {}, 2};
    chapter.target = [&w] {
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
        return ClearedStageRow(&w.stage, &w.stageLabel);
    };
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
        return p && !w.raised && !MessageOpen() && p->MaxCount() < 1 && !LabelText(p->label_SliderCount.get()).empty() &&
               w.unavailable.empty();
    }, [&w] {
        w.unavailable = "the sweep of stage " + w.stageLabel + " opens at " + LabelText(SweepOpen()->label_SliderCount.get()) +
                        ": no ticket left to pay one";
    });
    HeadlessScript::Rule ok{"sweep: confirm", {}, 1};
    ok.target = [&w] {
        UISweepPopup* p = SweepOpen();
        if (!p || !w.raised || w.confirmed || MessageOpen()) return std::string("-");
        return p->btn_OK.get() && p->btn_OK->activeInHierarchy() ? std::string("UISweepPopup/btn_OK") : std::string("-");
    };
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
            w.count = p ? LabelText(p->label_SliderCount.get()) : std::string();
            w.goldBefore = PlayerCurrency(EUtil::CurrencyType::Gold);
            Say("sweep-road: sweeping " + w.count + " with " + (p ? LabelText(p->label_UseTicketCount.get()) : std::string()) + " ticket(s)");
        }
    };
    auto rewards = StepWhen("sweep: the rewards", [&w] { return w.confirmed && !w.rewardsRead && RewardsShown(); }, [&w] {
        w.rewardsRead = true;
        w.rewards = ResultRows();
        Say("sweep-road: rewards " + w.rewards + "; gold " + std::to_string(w.goldBefore) + " -> " +
            std::to_string(PlayerCurrency(EUtil::CurrencyType::Gold)));
    });
    HeadlessScript::Rule close{"rewards: close", {}, 1};
    close.target = [&w] { return w.rewardsRead && RewardsShown() ? std::string("UIStoreResultPopup/btn_Close") : std::string("-"); };
    HeadlessScript::Rule mapExit{"world map: exit", {}, 1};
    mapExit.target = [&w] { return w.rewardsRead && MapIdle() && !RewardsShown() ? std::string("UIWorldMap/btn_Exit") : std::string("-"); };
    s.rules.insert(s.rules.end(), {mapOpen, chapter, stage, noCleared, noSweep, sweep, plus, onlyOne, noTicket, ok, rewards, close, mapExit});
    s.unavailable = [&w] { return w.unavailable; };
    s.goal = [&w] { return w.rewardsRead && InLobbyWithoutBattle() && !UIWorldMap::GetActive(); };
    s.goalText = "back in the lobby after the sweep";
    s.outcome = [&w] { return "stage " + std::to_string(w.stage) + (w.count.empty() ? " not swept" : " swept " + w.count); };
    return s;
}

}  // namespace RoadKit
