/*
 * Builds the terms popup in code and turns its three check boxes into saved answers. BuildClause
 * assembles the template that Create instantiates by path, and wires each box and button to a
 * UIClause method. A box change copies its state into a Clause flag, which OnOKClick later reads.
 * OK and Skip both finish through AgreeToTerms, which stores the answer and releases the waiting
 * stage, and then close the popup.
 */
#include "core/startload/UIClause.h"

#include <functional>
#include <string>

#include "core/CFunc.h"
#include "core/LocalSettingKeys.h"
#include "core/StageManager.h"
#include "diagnostics/TovGameOption.h"
#include "engine/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/framework/UIPopupBase.h"

using engine::GameObject;
using engine::ui::Build;
using engine::ui::UIToggle;

namespace {

engine::ui::UILabel* AddLabel(GameObject& root, const char* name, const char* text, float y) {
    engine::ui::UILabel* label = Build::Label(root, name, text, 22, 900);
    label->transform()->set_localPosition({0.0f, y, 0.0f});
    return label;
}

// Taking the handler as a member pointer lets one helper wire the three boxes, each to its own
// OnToggle method.
UIToggle* AddToggle(GameObject& root, UIClause* screen, const char* name, float y,
                    void (UIClause::*handler)()) {
    UIToggle* toggle = Build::Toggle(root, name);
    toggle->transform()->set_localPosition({-420.0f, y, 0.0f});
    engine::Ref<UIClause> self(screen);
    // The callback resolves the Ref when it fires and does nothing if the screen is gone by then,
    // so it must not use the raw screen pointer instead.
    toggle->onChange.emplace_back(screen, [self, handler] {
        if (UIClause* s = self.get()) (s->*handler)();
    });
    return toggle;
}

void AddButton(GameObject& root, UIClause* screen, const char* name, const char* caption, engine::Vector3 at,
               std::function<void(UIClause&)> action) {
    engine::ui::UIButton* button = Build::Button(root, name, caption);
    button->transform()->set_localPosition(at);
    engine::Ref<UIClause> self(screen);
    button->onClick.emplace_back(screen, [self, action] {
        if (UIClause* s = self.get()) action(*s);
    });
}

// The component is added before the widgets because the handlers and the label and toggle fields
// below need the screen pointer.
void BuildClause(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 900);
    auto* screen = root.AddComponent<UIClause>();
    Build::Sprite(root, "BG", "popup_bg", 1100, 680, 0);
    screen->uTitle = AddLabel(root, "uTitle", "Terms of service", 260.0f);
    screen->uDesc1 = AddLabel(root, "uDesc1", "Terms of service", 190.0f);
    screen->toggle1 = AddToggle(root, screen, "toggle1", 140.0f, &UIClause::OnToggle1);
    screen->uCheckLabel1 = AddLabel(root, "uCheckLabel1", "I agree. (required)", 140.0f);
    // The text given to Confirm_OnClick picks the article, so it must match the names compared
    // there. The object's own name is not consulted.
    AddButton(root, screen, "btn_Confirm1", "View", {380.0f, 140.0f, 0.0f},
              [](UIClause& s) { s.Confirm_OnClick("btn_Confirm1"); });
    screen->uDesc2 = AddLabel(root, "uDesc2", "Privacy policy", 70.0f);
    screen->toggle2 = AddToggle(root, screen, "toggle2", 20.0f, &UIClause::OnToggle2);
    screen->uCheckLabel2 = AddLabel(root, "uCheckLabel2", "I agree. (required)", 20.0f);
    AddButton(root, screen, "btn_Confirm2", "View", {380.0f, 20.0f, 0.0f},
              [](UIClause& s) { s.Confirm_OnClick("btn_Confirm2"); });
    screen->uPushDesc = AddLabel(root, "uPushDesc", "Night-time notifications (21:00-08:00)", -50.0f);
    screen->toggle3 = AddToggle(root, screen, "toggle3", -100.0f, &UIClause::OnToggle3);
    screen->uCheckLabel3 = AddLabel(root, "uCheckLabel3", "I agree to receive them. (optional)", -100.0f);
    AddButton(root, screen, "btn_Ok", "OK", {160.0f, -260.0f, 0.0f}, [](UIClause& s) { s.OnOKClick(); });
    AddButton(root, screen, "btn_Skip", "Skip", {-160.0f, -260.0f, 0.0f}, [](UIClause& s) { s.OnSkip(); });
    // OnOKClick shows this message in the language that OnEnable reads.
    screen->uOkMsg.Korean = "필수 약관에 모두 동의해 주세요.";
    screen->uOkMsg.Japanese = "必須の規約にすべて同意してください。";
    screen->uOkMsg.English = "Please agree to both required terms.";
    screen->uOkMsg.ChineseTraditional = "請同意所有必要條款。";
}

// Ties BuildClause to kBuiltInPath, the same path Create asks for. Change one without the other
// and Create no longer reaches this layout.
TOV_UI_BUILTIN_TEMPLATE(UIClause, std::string(UIClause::kBuiltInPath), BuildClause);

// A toggle that resolves to null leaves the flag as it was: with current true and no toggle, the
// result is true.
bool ValueOf(const engine::Ref<UIToggle>& toggle, bool current) {
    UIToggle* t = toggle.get();
    return t ? t->value() : current;
}

// Agreeing here lets the start-loading screen's terms step follow.
void AgreeToTerms() {
    // The setting is written first and does not depend on a stage: with Stage() null the answer is
    // still stored, and just the step flag is skipped.
    engine::PlayerPrefs::SetString(LocalSettingKeys::Clause, "true");
    if (StageManager* stage = StartLoading::Stage()) stage->bClauseStep = true;
}

}  // namespace

void UIClause::Create() {
    GameObject* obj = UIPopupBase_::InstantiateNamed(kBuiltInPath, "UIClause");
    UIPopupBase_::AttachUnderUIChild(obj);
}

void UIClause::OnToggle1() {
    Clause01 = ValueOf(toggle1, Clause01);
}

void UIClause::OnToggle2() {
    Clause02 = ValueOf(toggle2, Clause02);
}

void UIClause::OnToggle3() {
    Clause03 = ValueOf(toggle3, Clause03);
}

void UIClause::Confirm_OnClick(std::string_view buttonName) {
    const auto& open = StartLoadingHooks::Get().openCommunityArticle;
    // Without a hook the View buttons do nothing. A name that matches neither button is ignored as
    // well.
    if (!open) return;
    if (buttonName == "btn_Confirm1")
        open(TermsArticleId);
    else if (buttonName == "btn_Confirm2")
        open(PrivacyArticleId);
}

void UIClause::OnOKClick() {
    // Both required flags must be true. With Clause01 true and Clause02 false the notice appears,
    // nothing is saved and the popup stays open for another try. Clause03 is optional and never
    // blocks.
    if (!Clause01 || !Clause02) {
        UINotice_Popup::SetActive(true, uOkMsg.Get(language));
        return;
    }
    AgreeToTerms();
    // The third box asks for consent to night-time pushes: ticked means yes.
    TovGameOption::SetNightPush(Clause03);
    SetActive(false);
}

// Does not touch the night push option, which keeps the value it had.
void UIClause::OnSkip() {
    AgreeToTerms();
    SetActive(false);
}

// Pairs with OnDisable: the slot is filled while the popup is enabled and cleared when it is
// disabled. The language is read again on each enable.
void UIClause::OnEnable() {
    FillSlot();
    language = StartLoading::UserLanguage();
}

void UIClause::OnDisable() {
    ClearSlot();
}
