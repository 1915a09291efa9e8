/*
 * Shows an ad offer's remaining views, its gem reward and a countdown. UiInit stores the record,
 * Init works out the next view time once, and CheckInvoke then redraws everything each second
 * against the local clock.
 */
#include "screens/shop/UITapJoyAdvertising.h"

#include <string>
#include <utility>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/ui/UILabel.h"
#include "state/ShopRecords.h"
#include "data/StateServices.h"
#include "ui/framework/UILoadingPopup.h"

// Makes the method callable by name, which InvokeRepeating and CancelInvoke below rely on.
TOV_REGISTER_CALL(UITapJoyAdvertising, CheckInvoke);

namespace {
void TapJoyShow(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}
void TapJoyText(const engine::Ref<engine::ui::UILabel>& label, const std::string& text) {
    if (engine::ui::UILabel* l = label.get()) l->set_text(text);
}
}  // namespace

void UITapJoyAdvertising::UiInit(std::shared_ptr<qoDB::TapJoyAdInfo> adInfo) {
    if (!adInfo) return;
    info = std::move(adInfo);
    Init();
}

void UITapJoyAdvertising::Init() {
    CalNextViewTime();
    // Drops an earlier repeat, so a second UiInit does not leave two running.
    CancelInvoke("CheckInvoke");
    CheckInvoke();
    InvokeRepeating("CheckInvoke", 1.0f, 1.0f);
}

void UITapJoyAdvertising::CalNextViewTime() {
    if (!info) return;
    // With views left, an update at 10:00 and 30 cool-down minutes give 10:30; otherwise it is the
    // next local midnight.
    if (info->EnableTodayShowAd())
        nextViewTime = info->UpdateDtm.AddMinutes(info->TapjoyAdCoolMinute);
    else
        nextViewTime = qoDB::StateServices::LocalNow().Date().AddDays(1);
}

void UITapJoyAdvertising::CheckInvoke() {
    // The three steps below use info unchecked and depend on this test.
    if (!info) return;
    SetAdCount();
    SetLeftTime();
    SetEnable();
}

void UITapJoyAdvertising::SetAdCount() {
    const int32_t left = info->TapjoyAdMaxViewCount - info->TapjoyTodayShowCount();
    TapJoyText(Lbl_Count, base::CsFormat::Format("({0}/{1})", left, info->TapjoyAdMaxViewCount));
    TapJoyText(Lbl_Amount, base::CsFormat::Format("{0:N0}", info->TapjoyAdGem));
}

void UITapJoyAdvertising::SetLeftTime() {
    const base::TimeSpan left = nextViewTime - qoDB::StateServices::LocalNow();
    // TotalHours keeps waits beyond a day whole: 25 hours show as 25, not 1.
    if (left.Ticks() > 0)
        TapJoyText(Lbl_Notice, CFunc::TimeString_GemFree(static_cast<int32_t>(left.TotalHours()), left.Minutes(),
                                                   left.Seconds()));
    else
        TapJoyText(Lbl_Notice, qoLocalization::Get("Txt_Shop_Gem_Free"));
}

void UITapJoyAdvertising::SetEnable() {
    // Exactly one of Btn_Play, Btn_PlayDis and Btn_Lock ends up visible.
    const bool viewsLeft = info->EnableTodayShowAd();
    const bool ready = viewsLeft && nextViewTime <= qoDB::StateServices::LocalNow();
    TapJoyShow(Btn_Play, ready);
    TapJoyShow(Notice, ready);
    TapJoyShow(Btn_PlayDis, viewsLeft && !ready);
    TapJoyShow(Btn_Lock, !viewsLeft);
}

void UITapJoyAdvertising::OnClickViewAdvertising() {
    UILoadingPopup::SetActive(true, 30.0f, false, 0);
}
