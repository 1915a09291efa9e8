/*
 * Builds the terms popup and turns its four boxes into stored push choices. The toggle callbacks
 * copy each box into a flag, RefreshOk swaps the live and the greyed OK button from the two
 * required flags, and the night box is usable only while the day box is ticked. Both OK and "Agree
 * to all" go through Confirm, which saves the choices, shows the toast, opens the language popup
 * and closes this one. OnStartAfter brings boxes, flags, buttons and the night lock back to the
 * same unticked state.
 */
#include "screens/startup/startload/UIClausePopup.h"

#include <exception>
#include <string>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "diagnostics/Debug.h"
#include "core/TovGameOption.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UIToggle.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/framework/UIPopupBase.h"

using engine::GameObject;
using engine::ui::Build;
using engine::ui::UIToggle;

// The box and its tick drawn, so the player sees what is agreed to.
UIToggle* ClauseCheckBox(UIToggle* toggle) {
    // Both parts are optional: a toggle without a sprite of its own keeps its look, and the cast
    // gives null when the active mark is empty or is not a UISprite.
    if (auto* box = toggle->GetComponent<engine::ui::UISprite>()) box->set_spriteName("check_bg");
    if (auto* mark = dynamic_cast<engine::ui::UISprite*>(toggle->activeSprite.get())) {
        mark->set_spriteName("check");
        mark->SetDimensions(44, 44);
    }
    // Handed back unchanged so that the call can sit between Build::Toggle and Build::At.
    return toggle;
}

namespace {

void BuildClausePopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 900);
    auto* popup = root.AddComponent<UIClausePopup>();
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 1000, 620, 0);
    UILayout::Place(Build::Label(root, "Title", "Terms of service", 30), frame.title);
    // One row a consent: its box at the left, its sentence beside it, its "View" at the right.
    constexpr float kRowSpacing = 90.0f;
    // The columns are measured from the body's edges, so they follow the frame's width. A body 900
    // wide, for example, gives boxX -410, textX -360 and viewX 360.
    const float boxX = -frame.bodySize.x / 2.0f + 40.0f;
    const float textX = boxX + 50.0f;
    const float viewX = frame.bodySize.x / 2.0f - 90.0f;
    const float firstRow = frame.bodyTop.y - 60.0f;
    // Places the sentence of one row and returns the row's height, which the box and the "View"
    // button must share. The index counts from 0, so the four rows lie 0, 90, 180 and 270 below
    // firstRow.
    auto row = [&](int32_t index, const char* name, const char* text) {
        const float y = firstRow - kRowSpacing * static_cast<float>(index);
        auto* label = Build::Label(root, std::string(name) + "Label", text, 22);
        UILayout::Anchor(label, engine::ui::Pivot::Left, {textX, y}, {}, {0.0f, 0.0f});
        return y;
    };
    const float y1 = row(0, "Clause1", "I agree to the terms of service. (required)");
    popup->Clause1 = Build::At(ClauseCheckBox(Build::Toggle(root, "Clause1", popup, &UIClausePopup::OnClick_Clause1)), {boxX, y1, 0.0f});
    Build::At(Build::Button(root, "btn_Clause1", "View", popup, &UIClausePopup::OnClick_Clause1Btn, 120, 50),
              {viewX, y1, 0.0f});
    const float y2 = row(1, "Clause2", "I agree to the privacy policy. (required)");
    popup->Clause2 = Build::At(ClauseCheckBox(Build::Toggle(root, "Clause2", popup, &UIClausePopup::OnClick_Clause2)), {boxX, y2, 0.0f});
    Build::At(Build::Button(root, "btn_Clause2", "View", popup, &UIClausePopup::OnClick_Clause2Btn, 120, 50),
              {viewX, y2, 0.0f});
    const float y3 = row(2, "DayPush", "Receive game notifications. (optional)");
    popup->DayPush = Build::At(ClauseCheckBox(Build::Toggle(root, "DayPush", popup, &UIClausePopup::OnClick_DayPush)), {boxX, y3, 0.0f});
    const float y4 = row(3, "NightPush", "Receive notifications at night (21:00-08:00). (optional)");
    popup->NightPush =
        Build::At(ClauseCheckBox(Build::Toggle(root, "NightPush", popup, &UIClausePopup::OnClick_NightPush)), {boxX, y4, 0.0f});
    // "OK" waits, greyed, until both required terms are agreed to.
    auto* ok = Build::Button(root, "gOk_Btn", "OK", popup, &UIClausePopup::OnClick_Ok, 240, 70);
    popup->gOk_Btn = ok->gameObject();
    engine::ui::UIButton* disabled = Build::Button(root, "gOkDis_Btn", "OK", 240, 70);
    disabled->set_isEnabled(false);
    popup->gOkDis_Btn = disabled->gameObject();
    // Hidden at first to match the flags, which start false; from then on RefreshOk decides which
    // of the two OK buttons shows.
    ok->gameObject()->SetActive(false);
    auto* all = Build::Button(root, "btn_AllOk", "Agree to all", popup, &UIClausePopup::OnClick_ALL_Ok, 240, 70);
    UILayout::Row({all, ok}, frame.buttons, 320.0f);
    // Must follow Row, which settles where OK stands. The greyed button takes that same place, so
    // swapping them looks like one button changing state.
    UILayout::Place(disabled, ok->transform()->localPosition());
    // The texts are given in the order Korean, Japanese, English, Traditional Chinese. A
    // translation may move {0}, {1} and {2} about, but ConfirmText always fills them as date, day
    // word and night word.
    popup->u1 = BuiltInText::Of("{0} 푸시 알림 수신 동의 결과\n주간: {1} / 야간: {2}",
                                "{0} プッシュ通知の受信設定\n昼間: {1} / 夜間: {2}",
                                "{0} Push notification consent\nDaytime: {1} / Night-time: {2}",
                                "{0} 推播通知接收設定\n日間: {1} / 夜間: {2}");
    popup->u2 = BuiltInText::Of("동의", "同意", "Agreed", "同意");
    popup->u3 = BuiltInText::Of("거부", "拒否", "Declined", "拒絕");
}

TOV_UI_BUILTIN_TEMPLATE(UIClausePopup, std::string(UIClausePopup::kBuiltInPath), BuildClausePopup);

// Turning the collider off makes the toggle deaf to touches while it stays visible. Null is
// accepted because callers pass whatever the reference holds.
void SetCollider(UIToggle* toggle, bool enabled) {
    if (!toggle) return;
    if (auto* collider = toggle->GetComponent<engine::BoxCollider>()) collider->set_enabled(enabled);
}

}  // namespace

void UIClausePopup::Create() {
    GameObject* obj = UIPopupBase_::InstantiateNamed(kBuiltInPath, "UIClausePopup");
    if (!obj) return;
    SceneUI::UIChildAttach(obj);
    // Set after attaching, since local values count from the new parent.
    obj->transform()->set_localPosition({0.0f, 0.0f, -10.0f});
    obj->transform()->set_localScale(engine::Vector3::one());
}

// ---- toggles ------------------------------------------------------------------------------------------

void UIClausePopup::RefreshOk() {
    // Exactly one of the two buttons is shown. With only the first term ticked, both is false and
    // the greyed OK stays. It has to be called after every change to bClause1 or bClause2, because
    // nothing polls them.
    const bool both = bClause1 && bClause2;
    if (GameObject* ok = gOk_Btn.get()) ok->SetActive(both);
    if (GameObject* dis = gOkDis_Btn.get()) dis->SetActive(!both);
}

void UIClausePopup::OnClick_Clause1() {
    if (UIToggle* t = Clause1.get()) bClause1 = t->value();
    RefreshOk();
}

void UIClausePopup::OnClick_Clause2() {
    if (UIToggle* t = Clause2.get()) bClause2 = t->value();
    RefreshOk();
}

void UIClausePopup::OnClick_DayPush() {
    UIToggle* day = DayPush.get();
    if (!day) return;
    bDayPush = day->value();
    UIToggle* night = NightPush.get();
    if (!bDayPush) {
        // Night pushes go only with day pushes: unticking day unticks and locks night.
        if (night) night->Set(false);
        // Cleared directly as well, so the flag is right even when the toggle is missing or Set
        // does not call back.
        bNightPush = false;
        SetCollider(night, false);
    } else {
        // Ticking day again only unlocks night. Its tick was cleared, so the player has to choose
        // it anew.
        SetCollider(night, true);
    }
}

void UIClausePopup::OnClick_NightPush() {
    if (UIToggle* t = NightPush.get()) bNightPush = t->value();
}

void UIClausePopup::OnClick_Clause1Btn() {
    const StartLoadingHooks& hooks = StartLoadingHooks::Get();
    if (hooks.openTermsAndPolicy)
        hooks.openTermsAndPolicy(language == engine::SystemLanguage::Korean ? "KR" : "US");
}

void UIClausePopup::OnClick_Clause2Btn() {
    const StartLoadingHooks& hooks = StartLoadingHooks::Get();
    // Korean has its own hook without a language argument, and the other languages share the "EN"
    // page. When the Korean hook is unset nothing opens; the other one is not used in its place.
    if (language == engine::SystemLanguage::Korean) {
        if (hooks.openPersonalPolicy) hooks.openPersonalPolicy();
    } else if (hooks.openPrivacyPolicy) {
        hooks.openPrivacyPolicy("EN");
    }
}

// ---- confirming -------------------------------------------------------------------------------------------

std::string UIClausePopup::ConfirmText(bool dayPush, bool nightPush) const {
    // UTC may differ from the player's own date: at 08:00 in Seoul, nine hours ahead, it is still
    // the previous day.
    const std::string date = CFunc::UtcNow().ToString("yyyy-MM-dd");
    const std::string& yes = u2.Get(language);
    const std::string& no = u3.Get(language);
    try {
        return base::CsFormat::Format(u1.Get(language), date, dayPush ? yes : no, nightPush ? yes : no);
    } catch (const std::exception& e) {
        // A format that cannot be read costs only the wording. The date alone is returned, so
        // Confirm still shows a toast and carries on to the language popup.
        Debug::LogError(std::string("UIClausePopup : the notice format does not read : ") + e.what());
        return date;
    }
}

// The choices are stored before anything is shown, and the popup closes last, after ConfirmText
// has used its texts and language.
void UIClausePopup::Confirm(bool dayPush, bool nightPush) {
    TovGameOption::SetDayPush(dayPush);
    TovGameOption::SetNightPush(nightPush);
    UINotice_Popup::SetActive(true, ConfirmText(dayPush, nightPush));
    if (const auto& hook = StartLoadingHooks::Get().openLanguagePopup) hook();
    SetActive(false);
}

void UIClausePopup::OnClick_Ok() {
    // Without both toggles the flags could not have come from the player, so nothing is confirmed.
    if (!Clause1 || !Clause2) return;
    // The two agreements are required whichever way OK is reached.
    if (!bClause1 || !bClause2) return;
    // Night pushes are only chosen together with day pushes.
    Confirm(bDayPush, bDayPush && bNightPush);
}

void UIClausePopup::OnClick_ALL_Ok() {
    // Passes the choices straight on without touching the boxes or flags; the popup closes at
    // once, so they need no redraw.
    Confirm(true, true);
}

// ---- life -------------------------------------------------------------------------------------------------

void UIClausePopup::OnDisableAfter() {
    // Undoes the switch-off in OnStartAfter. The two belong together: without this the title's
    // effects would stay off after the popup has gone.
    CFunc::TitleVfxEnable(true);
}

void UIClausePopup::OnStartAfter() {
    CFunc::TitleVfxEnable(false);
    for (UIToggle* t : {Clause1.get(), Clause2.get(), DayPush.get(), NightPush.get()})
        if (t) t->Set(false);
    // Cleared after the toggles, so a callback raised by Set cannot leave a flag behind. RefreshOk
    // comes next because it reads these flags.
    bClause1 = bClause2 = bDayPush = bNightPush = false;
    RefreshOk();
    // Day starts unticked, so night starts locked, the same rule OnClick_DayPush keeps.
    SetCollider(NightPush.get(), false);
    language = StartLoading::UserLanguage();
}
