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
#include "ui/framework/UICommonPopup.h"
#include "engine/Input.h"
#include "screens/shop/UISliderBuyPopup.h"
#include "ui/framework/UILoadingPopup.h"

namespace RoadKit {

namespace {

// The road's stations, in turn.
enum Station : int32_t {
    kOpen, kGuide, kGuideClose, kReceiveAll, kReceiveAllRead, kRowBody, kTicketBuy, kTicketLeave, kReadyRow, kCardOn,
    kCardOff, kStartGreyed, kStartGreyedRead, kCardOnAgain, kSlotOff, kAuto, kStart, kProgressBack, kProgressRow, kFinishPay,
    kFinishPayLeft, kRecall, kRecallAnswered, kRefresh, kRefreshAsked, kRefreshRead, kExit, kDone
};

struct DispatchRoadState {
    int32_t station = kOpen;
    int32_t tried = 0;  // the ready rows opened and found short of free units
    int32_t dispatchId = 0;
    bool received = false;  // receive all has taken the finished dispatches' rewards
    int32_t refreshes = 0;  // the list's refreshes the account had made before the road's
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

// The list's dispatches by name, as its rows show them.
std::string ListedNames() {
    std::string names;
    if (UIDispatch* p = Screen())
        for (const auto& row : p->dispatchListItems)
            if (row) names += " \"" + LabelText(row->label_DispatchName.get()) + "\"";
    return names.empty() ? std::string(" none") : names;
}

int32_t Refreshes() {
    UIDispatch* p = Screen();
    return p && p->userDispatchInfo ? p->userDispatchInfo->refreshCount : 0;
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

// The slot the panel stands a chosen unit on.
UIListItem_DispatchChar* FilledSlot(const UIDispatchDetail& d) {
    for (const auto& slot : d.charListItems)
        if (slot && slot->unitId != 0) return slot.get();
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
    // The list's receive-all: greyed while no dispatch has come home (its toast read), else
    // every finished dispatch's rewards taken (the shared rules close their popup) and the
    // button, greyed now, touched again.
    // Once taken the road waits for the reply, which greys the button.
    s.rules.push_back(StepWhen("dispatch: receive all", [&w] {
        return At(kReceiveAll) && !(w.received && Shown(Screen()->btn_AllRecieve));
    }, [&w] {
        UIDispatch* p = Screen();
        const bool any = Shown(p->btn_AllRecieve);
        Say(std::string("dispatch-road: receive all ") + (any ? "open, every finished dispatch's rewards taken" : "greyed, touched"));
        if (!engine::ui::UIDriver::Click(any ? p->btn_AllRecieve.get() : p->btn_AllRecieve_Dis.get()))
            Say("dispatch-road: the touch reached something else");
        w.received = w.received || any;
        if (!any) w.station = kReceiveAllRead;
    }, 2));
    s.rules.push_back(TouchWhen("dispatch: the rewards received", [&w] {
        return w.station == kReceiveAll && Screen() && RewardsShown() && !MessageOpen();
    }, "UIStoreResultPopup/btn_Close"));
    BeforeTouch(s, "dispatch: the rewards received", [] { Say("dispatch-road: receive all brought " + ResultRows()); });
    s.rules.push_back(StepWhen("dispatch: receive all's toast", [] { return At(kReceiveAllRead) && !ShownToastText().empty(); }, [] {
        Say("dispatch-road: the greyed receive all says \"" + ShownToastText() + "\"");
        Next();
    }));
    // A row's own face (not its button): the guide beside the map tells of that dispatch.
    s.rules.push_back(StepWhen("dispatch: a row's face", [] { return At(kRowBody) && !Detail(); }, [] {
        UIDispatch* p = Screen();
        UIListItem_DispatchList* row = p->dispatchListItems.empty() ? nullptr : p->dispatchListItems.front().get();
        if (row && !engine::ui::UIDriver::Click(row->gameObject())) Say("dispatch-road: the touch reached something else");
        if (row)
            Say("dispatch-road: the first row touched, its guide " + LabelText(p->label_DispathCharName.get()) +
                (LabelText(p->label_DispathDesc.get()).empty() ? std::string(" with no line")
                                                                : " says \"" + LabelText(p->label_DispathDesc.get()) + "\""));
        else
            Say("dispatch-road: the list shows no row to touch");
        Next();
    }));
    // The tickets' "+": the purchase slider read and left by its X, nothing bought.
    s.rules.push_back(TouchWhen("dispatch: buy tickets", [] { return At(kTicketBuy) && !UISliderBuyPopup::GetActive(); },
                                "UIDispatch/btn_TicketBuy"));
    BeforeTouch(s, "dispatch: buy tickets", Next);
    s.rules.insert(s.rules.begin(), TouchWhen("dispatch: no tickets bought", [&w] {
        return w.station == kTicketLeave && UISliderBuyPopup::GetActive() && !MessageOpen();
    }, "UISliderBuyPopup/btn_Exit"));
    BeforeTouch(s, "dispatch: no tickets bought", [] {
        Say("dispatch-road: the tickets' purchase reads " + ScreenTexts("UISliderBuyPopup") + ", left");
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
    // With none chosen the greyed start is touched and its toast read; a card chosen again is
    // taken back off its slot in the panel.
    s.rules.push_back(StepWhen("dispatch: the greyed start", [] { return At(kStartGreyed) && Detail(); }, [] {
        UIDispatchDetail* d = Detail();
        if (!Shown(d->btn_Start_Dis)) {
            Walk().station = kCardOnAgain;
            return;
        }
        if (!engine::ui::UIDriver::Click(d->btn_Start_Dis.get())) Say("dispatch-road: the touch reached something else");
        Next();
    }, 3));
    s.rules.push_back(StepWhen("dispatch: the greyed start's toast", [] {
        return At(kStartGreyedRead) && !ShownToastText().empty();
    }, [] {
        Say("dispatch-road: the greyed start says \"" + ShownToastText() + "\"");
        Next();
    }, 3));
    s.rules.push_back(Touch("dispatch: a card once more", kCardOnAgain, [] {
        UIDispatchDetail* d = Detail();
        UIListItem_Ch_S_Middle* c = d ? FreeCard(*d) : nullptr;
        return c ? c->btn_Card.get() : nullptr;
    }, Next));
    s.rules.push_back(Touch("dispatch: the unit off its slot", kSlotOff, [] {
        UIDispatchDetail* d = Detail();
        UIListItem_DispatchChar* slot = d ? FilledSlot(*d) : nullptr;
        return slot ? slot->gameObject() : nullptr;
    }, [] {
        Say("dispatch-road: the slot's unit touched off: " + Chosen(*Detail()));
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
    // The panel stays open on the started dispatch, now running: the back key closes it, and the
    // row's running button opens it again.
    s.rules.push_back(StepWhen("dispatch: the panel closed by the back key", [] {
        return At(kProgressBack) && Detail() && Shown(Detail()->obj_Progress);
    }, [] {
        engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        Next();
    }));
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
    s.rules.push_back(StepWhen("dispatch: called back", [] { return At(kRecallAnswered) && !Detail() && Row(false); }, [&w] {
        Say("dispatch-road: dispatch " + std::to_string(w.dispatchId) + " called back, ready again");
        Next();
    }));
    // The list's refresh: its first of the day is paid in gold and taken; a refresh priced in gems is
    // read and left; a list with no ready dispatch refuses it by a toast.
    s.rules.push_back(TouchWhen("dispatch: refresh", [] { return At(kRefresh) && !Detail(); }, [] {
        UIDispatch* p = Screen();
        return std::string(p && Shown(p->btn_Reset) ? "UIDispatch/btn_Reset" : "UIDispatch/btn_Reset_Dis");
    }));
    BeforeTouch(s, "dispatch: refresh", [&w] {
        w.refreshes = Refreshes();
        Say("dispatch-road: the list before its refresh:" + ListedNames());
        Next();
    });
    auto goldPriced = [] { return Refreshes() == 0; };
    s.rules.insert(s.rules.begin(), TouchWhen("dispatch: refresh paid in gold", [&w, goldPriced] {
        return w.station == kRefreshAsked && UICommon2Popup::GetActive() && goldPriced();
    }, "UICommon2Popup/btn_OK_Paid"));  // a priced question's own confirm
    BeforeTouch(s, "dispatch: refresh paid in gold", [] {
        Say("dispatch-road: the refresh asks " + ScreenTexts("UICommon2Popup") + ", paid");
        Next();
    });
    s.rules.insert(s.rules.begin(), TouchWhen("dispatch: refresh priced in gems, left", [&w, goldPriced] {
        return w.station == kRefreshAsked && UICommon2Popup::GetActive() && !goldPriced();
    }, "UICommon2Popup/btn_Cancel"));
    BeforeTouch(s, "dispatch: refresh priced in gems, left", [&w] {
        Say("dispatch-road: the refresh asks " + ScreenTexts("UICommon2Popup") + ", left: no gems spent");
        w.station = kExit;
    });
    // Too few gems for it: the question of the gem shop is declined.
    s.rules.insert(s.rules.begin(), TouchWhen("dispatch: refresh, no gem shop", [&w] {
        return w.station == kRefreshAsked && UICommonPopup::GetActive();
    }, "UICommonPopup/twoConfirm/btn_No"));
    BeforeTouch(s, "dispatch: refresh, no gem shop", [&w] {
        Say("dispatch-road: the refresh asks " + ScreenTexts("UICommonPopup") + ", declined");
        w.station = kExit;
    });
    s.rules.push_back(StepWhen("dispatch: refresh refused", [] {
        return At(kRefreshAsked) && !UICommon2Popup::GetActive() && !ShownToastText().empty();
    }, [&w] {
        Say("dispatch-road: the refresh is not offered: \"" + ShownToastText() + "\"");
        w.station = kExit;
    }));
    s.rules.push_back(StepWhen("dispatch: the refreshed list", [&w] {
        return At(kRefreshRead) && Refreshes() > w.refreshes;
    }, [] {
        Say("dispatch-road: the refreshed list:" + ListedNames());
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
