/*
 * Lets code ask for popups and notices without depending on the screens that draw them. Each
 * static call looks up its hook in the one shared Prompts object and forwards its arguments. An
 * unset hook turns a show request into a silent no-op, while the yes/no queries go through
 * HookRegistry::Ask.
 */
#include "core/Prompts.h"

#include <utility>

#include "core/HookRegistry.h"

Prompts& Prompts::Get() {
    // Built on the first call, so hooks can be set even while other statics are still being
    // initialized.
    static Prompts prompts;
    return prompts;
}

void Prompts::CommonPopup(bool show, Callback ok, Callback no, EUtil::COMMONPOPUP_TYPE type,
                          const std::string& desc, EUtil::COMMONPOPUP_NOTI_TYPE notiType) {
    // The callbacks are moved into the hook, which then decides when they run. With no hook set,
    // neither ok nor no is ever called, so a caller must not count on an answer.
    if (auto& h = Get().commonPopup) h(show, std::move(ok), std::move(no), type, desc, notiType);
}
bool Prompts::CommonPopupActive() {
    return HookRegistry::Ask(Get().commonPopupActive);
}
void Prompts::PricePopup(Callback ok, const std::string& title, const std::string& desc,
                         EUtil::CurrencyType currency, int32_t count, Callback close) {
    if (auto& h = Get().pricePopup) h(std::move(ok), title, desc, currency, count, std::move(close));
}
void Prompts::ClosePopupsBeforeContents() {
    if (auto& h = Get().closePopupsBeforeContents) h();
}
void Prompts::NetworkPopup(bool show, Callback ok, Callback no, EUtil::COMMONPOPUP_TYPE type,
                           const std::string& desc) {
    if (auto& h = Get().networkPopup) h(show, std::move(ok), std::move(no), type, desc);
}
bool Prompts::NetworkPopupActive() {
    return HookRegistry::Ask(Get().networkPopupActive);
}
void Prompts::StorageFault(bool full, Callback retry) {
    // The retry is handed over, not run here; without a hook nothing retries.
    if (auto& h = Get().storageFault) h(full, std::move(retry));
}
engine::GameObject* Prompts::NetworkPopupObject() {
    auto& h = Get().networkPopupObject;
    // Null also means that no hook is set, so callers check the pointer before using it.
    return h ? h() : nullptr;
}
void Prompts::EnterPopup(bool show, const std::string& desc) {
    if (auto& h = Get().enterPopup) h(show, desc);
}
void Prompts::NetworkAlarmPopup(bool show) {
    if (auto& h = Get().networkAlarmPopup) h(show);
}
void Prompts::ConnectingPopup(bool show, float waitTime, int32_t showWaitTime) {
    if (auto& h = Get().connectingPopup) h(show, waitTime, showWaitTime);
}
void Prompts::AttachToOverlay(engine::GameObject* box) {
    if (auto& h = Get().attachToOverlay) h(box);
}
void Prompts::LoadingPopup(bool show, float waitTime, bool directOff, int32_t showWaitTime) {
    if (auto& h = Get().loadingPopup) h(show, waitTime, directOff, showWaitTime);
}
bool Prompts::LoadingPopupActive() {
    return HookRegistry::Ask(Get().loadingPopupActive);
}
void Prompts::Notice(const std::string& text) {
    if (auto& h = Get().notice) h(text);
}
void Prompts::Announcement(const std::string& text) {
    if (auto& h = Get().announcement) h(text);
}

// Lists the hook members used above; a hook added to Prompts needs its name here too.
TOV_HOOK_STRUCT("Prompts", Prompts::Get(),
                commonPopup, commonPopupActive, pricePopup, closePopupsBeforeContents, networkPopup,
                networkPopupActive, storageFault, networkPopupObject, enterPopup, networkAlarmPopup,
                connectingPopup, attachToOverlay, loadingPopup, loadingPopupActive, notice, announcement);
