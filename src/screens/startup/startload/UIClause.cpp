/*
 * Builds the older terms screen and keeps its three boxes as plain flags. Each toggle callback
 * copies its box into Clause01, Clause02 or Clause03, and OK works from those flags alone. OK and
 * Skip both end in AgreeToTerms, which stores the agreement and raises the stage's bClauseStep;
 * UILoad::LateUpdate picks that flag up and goes on to the download. The "View" buttons open
 * community articles through a hook and leave the flags alone.
 */
#include "screens/startup/startload/UIClause.h"
#include "screens/startup/startload/UIClausePopup.h"

#include <functional>
#include <string>

#include "core/LocalSettingKeys.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "core/TovGameOption.h"
#include "engine/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UIToggle.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/framework/UIPopupBase.h"

using engine::GameObject;
using engine::ui::Build;
using engine::ui::UIToggle;

namespace {

// The labels are centred on x = 0 and differ only in height, so the boxes at -420 and the "View"
// buttons at 380 must be given the same y as the sentence they belong to.
engine::ui::UILabel* AddLabel(GameObject& root, const char* name, const char* text, float y) {
    engine::ui::UILabel* label = Build::Label(root, name, text, 22, 900);
    label->transform()->set_localPosition({0.0f, y, 0.0f});
    return label;
}

void BuildClause(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 900);
    auto* screen = root.AddComponent<UIClause>();
    Build::Sprite(root, "BG", "popup_bg", 1100, 680, 0);
    screen->uTitle = AddLabel(root, "uTitle", "Terms of service", 260.0f);
    screen->uDesc1 = AddLabel(root, "uDesc1", "Terms of service", 190.0f);
    screen->toggle1 =
        Build::At(ClauseCheckBox(Build::Toggle(root, "toggle1", screen, &UIClause::OnToggle1)), {-420.0f, 140.0f, 0.0f});
    screen->uCheckLabel1 = AddLabel(root, "uCheckLabel1", "I agree. (required)", 140.0f);
    engine::ui::UIButton* view1 =
        Build::At(Build::Button(root, "btn_Confirm1", "View"), {380.0f, 140.0f, 0.0f});
    // Confirm_OnClick chooses the article by this string, so it must stay equal to the name tested
    // there; a mismatch opens nothing.
    view1->onClick.push_back({screen, [screen] { screen->Confirm_OnClick("btn_Confirm1"); }});
    screen->uBtnLabel1 = view1->GetComponentInChildren<engine::ui::UILabel>();
    screen->uDesc2 = AddLabel(root, "uDesc2", "Privacy policy", 70.0f);
    screen->toggle2 =
        Build::At(ClauseCheckBox(Build::Toggle(root, "toggle2", screen, &UIClause::OnToggle2)), {-420.0f, 20.0f, 0.0f});
    screen->uCheckLabel2 = AddLabel(root, "uCheckLabel2", "I agree. (required)", 20.0f);
    engine::ui::UIButton* view2 =
        Build::At(Build::Button(root, "btn_Confirm2", "View"), {380.0f, 20.0f, 0.0f});
    view2->onClick.push_back({screen, [screen] { screen->Confirm_OnClick("btn_Confirm2"); }});
    screen->uBtnLabel2 = view2->GetComponentInChildren<engine::ui::UILabel>();
    screen->uPushDesc = AddLabel(root, "uPushDesc", "Night-time notifications (21:00-08:00)", -50.0f);
    screen->toggle3 =
        Build::At(ClauseCheckBox(Build::Toggle(root, "toggle3", screen, &UIClause::OnToggle3)), {-420.0f, -100.0f, 0.0f});
    // A ticked third box declines them.
    screen->uCheckLabel3 = AddLabel(root, "uCheckLabel3", "Do not send them to me. (optional)", -100.0f);
    screen->uOkBtnLabel =
        Build::At(Build::Button(root, "btn_Ok", "OK", screen, &UIClause::OnOKClick), {160.0f, -260.0f, 0.0f})
            ->GetComponentInChildren<engine::ui::UILabel>();
    Build::At(Build::Button(root, "btn_Skip", "Skip", screen, &UIClause::OnSkip), {-160.0f, -260.0f, 0.0f});
    screen->uOkMsg.Korean = "필수 약관에 모두 동의해 주세요.";
    screen->uOkMsg.Japanese = "必須の規約にすべて同意してください。";
    screen->uOkMsg.English = "Please agree to both required terms.";
    screen->uOkMsg.ChineseTraditional = "請同意所有必要條款。";
}

TOV_UI_BUILTIN_TEMPLATE(UIClause, std::string(UIClause::kBuiltInPath), BuildClause);

// Keeps the flag's present value when the toggle is gone, so a lost reference does not turn an
// agreement off.
bool ValueOf(const engine::Ref<UIToggle>& toggle, bool current) {
    UIToggle* t = toggle.get();
    return t ? t->value() : current;
}

// Agreeing here lets the start-loading screen's terms step follow.
void AgreeToTerms() {
    // UILoad::InitClause compares the stored text with exactly "true"; another spelling would
    // bring the terms popup up again. It is stored before the flag is raised, because the step
    // that follows the flag reads it.
    engine::PlayerPrefs::SetString(LocalSettingKeys::Clause, "true");
    if (StageManager* stage = Managers::CurrentStage()) stage->bClauseStep = true;
}

}  // namespace

void UIClause::Create() {
    GameObject* obj = UIPopupBase_::InstantiateNamed(kBuiltInPath, "UIClause");
    UIPopupBase_::AttachUnderUIChild(obj);
}

void UIClause::OnToggle1() {
    // Copies the toggle's value rather than flipping the flag, so a repeated callback cannot put
    // the two out of step.
    Clause01 = ValueOf(toggle1, Clause01);
}

void UIClause::OnToggle2() {
    Clause02 = ValueOf(toggle2, Clause02);
}

void UIClause::OnToggle3() {
    Clause03 = ValueOf(toggle3, Clause03);
}

void UIClause::Confirm_OnClick(std::string_view buttonName) {
    // Without the hook the buttons do nothing. The article ids are read at each press, so a
    // changed setting applies from the next one.
    const auto& open = StartLoadingHooks::Get().openCommunityArticle;
    if (!open) return;
    if (buttonName == "btn_Confirm1")
        open(TermsArticleId);
    else if (buttonName == "btn_Confirm2")
        open(PrivacyArticleId);
}

void UIClause::OnOKClick() {
    // Both required boxes must be ticked. Otherwise the notice appears, nothing is stored and the
    // screen stays open for another try.
    if (!Clause01 || !Clause02) {
        UINotice_Popup::SetActive(true, uOkMsg.Get(language));
        return;
    }
    AgreeToTerms();
    // The third box declines night-time pushes: ticked means no.
    TovGameOption::SetNightPush(!Clause03);
    SetActive(false);
}

void UIClause::OnSkip() {
    // Unlike OK, this leaves the stored night-push setting as it was.
    AgreeToTerms();
    SetActive(false);
}

void UIClause::OnEnbleAfter() {
    // Read here rather than when the screen is built, so the notice in OnOKClick follows the
    // user's current language.
    language = StartLoading::UserLanguage();
}

void UIClause::OnDisableAfter() {}
