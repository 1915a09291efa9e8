/*
 * Runs a once-a-second countdown through a repeating call by name: Init starts it at once, each
 * tick rewrites the time left, and it stops itself at the end or when the object is disabled.
 */
#include "screens/lobby/UIListItem_Event_LimitShop.h"

#include "core/CFunc.h"
#include "engine/NamedCalls.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "data/StateServices.h"

TOV_REGISTER_CALL(UIListItem_Event_LimitShop, OnLimitShopRemain);

void UIListItem_Event_LimitShop::Init(base::DateTime end) {
    endTime = end;
    if (engine::GameObject* fx = fx_RemainTime.get()) fx->SetActive(false);
    CancelInvoke("OnLimitShopRemain");
    InvokeRepeating("OnLimitShopRemain", 0.0f, 1.0f);
}

void UIListItem_Event_LimitShop::OnLimitShopRemain() {
    if (engine::ui::UILabel* l = label_RemainTime.get()) l->set_text(CFunc::TimeString_RemainTime(endTime));
    const auto left = static_cast<int64_t>((endTime - qoDB::StateServices::LocalNow()).TotalSeconds());
    // The cast drops the fraction, so 3600.9 s left already shows the effect and 0.9 s left
    // already counts as ended.
    if (left > kLastHour) return;
    if (engine::GameObject* fx = fx_RemainTime.get()) fx->SetActive(true);
    if (left > 0) return;
    CancelInvoke("OnLimitShopRemain");
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->SetLimitShopIcon(false, endTime);
}

void UIListItem_Event_LimitShop::OnDisable() {
    CancelInvoke("OnLimitShopRemain");
}
