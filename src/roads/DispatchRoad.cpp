#include "roads/DispatchRoad.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "roads/kit/RoadKit.h"
#include "screens/adventure/UIOutside.h"
#include "screens/pve/UIDispatch.h"
#include "screens/pve/UIDispatchDetail.h"
#include "screens/units/UIListItem_Ch_S_Middle.h"
#include "state/DispatchRecords.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/framework/UILoadingPopup.h"

namespace RoadKit {

namespace {

// The road's stations, in turn.
enum Station : int32_t {
    kOpen, kGuide, kGuideClose, kReadyRow, kCardOn, kCardOff, kAuto, kStart, kProgressRow, kFinishPay, kFinishPayLeft,
    kRecall, kRecallAnswered, kExit, kDone
};

struct DispatchRoadState {
    int32_t station = kOpen;
    int32_t tried = 0;  // the ready rows opened and found short of free units
    int32_t dispatchId = 0;
    std::string unavailable;
};
DispatchRoadState& Walk() {
    static DispatchRoadState s;
    return s;
}

UIDispatch* Screen() {
    return UIDispatch::GetActive() ? UIDispatch::GetInst() : nullptr;
}

UIDispatchDetail* Detail() {
    UIDispatch* p = Screen();
    UIDispatchDetail* d = p ? p->DispatchDetailPopup() : nullptr;
    return d && d->IsActive() ? d : nullptr;
}

bool Shown(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeInHierarchy();
}

// The screen up with nothing over it and no reply awaited.
bool Idle() {
    return Screen() && !MessageOpen() && !UIOutsideInfoPopup::GetActive() && !UILoadingPopup::GetActive() && !RewardsShown();
}

bool At(int32_t station) {
    return Walk().station == station && Idle();
}

void Next() {
    ++Walk().station;
}

// The first row whose button of that kind shows (ready: btn_Ready, running: btn_Progress), past
// the ready rows already found short.
UIListItem_DispatchList* Row(bool running, int32_t skip = 0) {
    UIDispatch* p = Screen();
    if (!p) return nullptr;
    for (const auto& row : p->dispatchListItems)
        if (row && Shown(running ? row->btn_Progress : row->btn_Ready) && skip-- <= 0) return row.get();
    return nullptr;
}

// The list's first unit card a dispatch may take.
UIListItem_Ch_S_Middle* FreeCard(const UIDispatchDetail& d) {
    for (const auto& c : d.unitCards)
        if (c && !c->IsDispatchUnit() && !c->IsLackLevelUnit()) return c.get();
    return nullptr;
}

std::string Chosen(const UIDispatchDetail& d) {
    return std::to_string(d.sendUnitList.size()) + " of " + std::to_string(d.Required()) + " units chosen, start " +
           (Shown(d.btn_Start) ? "open" : "greyed");
}

std::string DetailName(const UIDispatchDetail& d) {
    return "\"" + LabelText(d.label_DispatchName.get()) + "\"";
}

// A touch where the player's finger lands on a button of its own: rows share one name, so the
// station touches the row's button itself.
HeadlessScript::Rule Touch(std::string name, int32_t station, std::function<engine::GameObject*()> button,
                           std::function<void()> after) {
    // A ready dispatch found short is left for the next: its stations come round again.
    constexpr int32_t kMostDispatches = 3;
    return StepWhen(std::move(name), [station, button] { return At(station) && button() && button()->activeInHierarchy(); },
                    [button, after] {
                        const bool reached = engine::ui::UIDriver::Click(button());
                        if (!reached) Say("dispatch-road: the touch reached something else");
                        after();
                    },
                    kMostDispatches);
}

}  // namespace

HeadlessScript::Script DispatchRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "dispatch-road";
    Walk() = {};
    auto& w = Walk();
    s.rules.push_back(TouchWhen("lobby: dispatch", [&w] { return w.station == kOpen && InLobbyWithoutBattle() && !Screen(); },
                                "Btn_Dispatch/UnLock"));
    BeforeTouch(s, "lobby: dispatch", Next);
    s.rules.push_back(TouchWhen("dispatch: guide", [] { return At(kGuide) && !Detail(); }, "UIDispatch/btn_Info"));
    BeforeTouch(s, "dispatch: guide", Next);
    s.rules.push_back(TouchWhen("dispatch: close the guide", [&w] {
        return w.station == kGuideClose && UIOutsideInfoPopup::GetActive() && !MessageOpen();
    }, "UIOutsideInfoPopup/btn_Exit"));
    BeforeTouch(s, "dispatch: close the guide", [] {
        UIOutsideInfoPopup* p = UIOutsideInfoPopup::GetInst();
        Say("dispatch-road: the guide reads \"" + LabelText(p->uTitle.get()) + "\"");
        Next();
    });
    // A ready dispatch's Go; a list with none ready (all out or finished) has nothing to play.
    s.rules.push_back(Touch("dispatch: a ready dispatch", kReadyRow, [] {
        UIListItem_DispatchList* r = Row(false, Walk().tried);
        return r ? r->btn_Ready.get() : nullptr;
    }, Next));
    s.rules.push_back(StepWhen("dispatch: none ready", [&w] {
        return At(kReadyRow) && !Detail() && !Row(false, w.tried) && w.unavailable.empty();
    }, [&w] { w.unavailable = "the dispatch lists none ready that the player's free units fill"; }));
    // In its panel: a free unit's card touched on and off, then the automatic choice.
    s.rules.push_back(Touch("dispatch: a unit's card", kCardOn, [] {
        UIDispatchDetail* d = Detail();
        UIListItem_Ch_S_Middle* c = d ? FreeCard(*d) : nullptr;
        return c ? c->btn_Card.get() : nullptr;
    }, [] {
        UIDispatchDetail* d = Detail();
        Say("dispatch-road: dispatch " + DetailName(*d) + " opened, a card touched: " + Chosen(*d));
        Next();
    }));
    s.rules.push_back(Touch("dispatch: the card again", kCardOff, [] {
        UIDispatchDetail* d = Detail();
        UIListItem_Ch_S_Middle* c = d ? FreeCard(*d) : nullptr;
        return c ? c->btn_Card.get() : nullptr;
    }, [] {
        Say("dispatch-road: the card touched again: " + Chosen(*Detail()));
        Next();
    }));
    s.rules.push_back(TouchWhen("dispatch: auto", [] { return At(kAuto) && Detail(); }, "UIDispatch/UIDispatchDetail/obj_Buttons/btn_Auto", 3));
    BeforeTouch(s, "dispatch: auto", Next);
    s.rules.push_back(TouchWhen("dispatch: start", [] { return At(kStart) && Detail() && Shown(Detail()->btn_Start); },
                                "UIDispatch/UIDispatchDetail/obj_Buttons/btn_Start"));
    BeforeTouch(s, "dispatch: start", [&w] {
        UIDispatchDetail* d = Detail();
        Say("dispatch-road: the automatic choice: " + Chosen(*d));
        w.dispatchId = d->userDispatchData ? d->userDispatchData->dispatchId : 0;
        Next();
    });
    // Too few free units for the automatic choice: its panel is closed and the next ready dispatch tried.
    s.rules.push_back(TouchWhen("dispatch: too few units", [] { return At(kStart) && Detail() && !Shown(Detail()->btn_Start); },
                                "UIDispatch/btn_Exit", 3));
    BeforeTouch(s, "dispatch: too few units", [&w] {
        Say("dispatch-road: dispatch " + DetailName(*Detail()) + " left, the automatic choice leaves it short: " + Chosen(*Detail()));
        ++w.tried;
        w.station = kReadyRow;
    });
    // Started, the dispatch runs: its row's button opens the running panel.
    s.rules.push_back(Touch("dispatch: the running dispatch", kProgressRow, [] {
        if (Detail()) return static_cast<engine::GameObject*>(nullptr);
        UIListItem_DispatchList* r = Row(true);
        return r ? r->btn_Progress.get() : nullptr;
    }, Next));
    // The panel stays open on the started dispatch, now running: the station has nothing to open.
    s.rules.push_back(StepWhen("dispatch: the panel runs on", [] {
        return At(kProgressRow) && Detail() && Shown(Detail()->obj_Progress);
    }, Next));
    s.rules.push_back(TouchWhen("dispatch: finish now", [] { return At(kFinishPay) && Detail() && Shown(Detail()->btn_FinishPay); },
                                "UIDispatch/UIDispatchDetail/obj_Progress/btn_FinishPay"));
    BeforeTouch(s, "dispatch: finish now", [] {
        Say("dispatch-road: dispatch " + DetailName(*Detail()) + " runs, " + LabelText(Detail()->label_Progress.get()) + " left");
        Next();
    });
    // The instant finish's price is read and the question left: the road spends no gems.
    // Ahead of the shared rule, which would take the price.
    s.rules.insert(s.rules.begin(), TouchWhen("dispatch: leave the finish", [&w] {
        return w.station == kFinishPayLeft && UICommon2Popup::GetActive();
    }, "UICommon2Popup/btn_Cancel"));
    BeforeTouch(s, "dispatch: leave the finish", [] {
        Say("dispatch-road: finishing now asks " + ScreenTexts("UICommon2Popup") + ", left");
        Next();
    });
    s.rules.push_back(TouchWhen("dispatch: call back", [] { return At(kRecall) && Detail() && Shown(Detail()->btn_Cancel); },
                                "UIDispatch/UIDispatchDetail/obj_Progress/btn_Cancel"));
    BeforeTouch(s, "dispatch: call back", Next);
    // The call-back's question is answered yes by the shared rule; the row is ready again.
    s.rules.push_back(StepWhen("dispatch: called back", [&w] { return At(kRecallAnswered) && !Detail() && Row(false); }, [&w] {
        Say("dispatch-road: dispatch " + std::to_string(w.dispatchId) + " called back, ready again");
        Next();
    }));
    s.rules.push_back(TouchWhen("dispatch: exit", [] { return At(kExit) && !Detail(); }, "UIDispatch/btn_Exit"));
    BeforeTouch(s, "dispatch: exit", Next);
    s.unavailable = [&w] { return w.unavailable; };
    s.goal = [&w] { return w.station == kDone && InLobbyWithoutBattle() && !Screen(); };
    s.goalText = "back in the lobby after the dispatch";
    return s;
}

}  // namespace RoadKit
