/*
 * Opens, times and closes the waiting spinner. SetActive(true) stores the limits and the opening
 * time on the instance; OnStartAfter then starts Off, which waits out the limit, runs ShowWaitTime
 * beside it if a countdown is wanted, and closes the popup. SetActive(false) stops those routines
 * first, then closes at once or starts Off again with a short wait.
 */
#include "ui/framework/UILoadingPopup.h"

#include <string>

#include "base/CSharpMath.h"
#include "base/CsFormat.h"
#include "enums/SystemEnums.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIPanel.h"
#include "ui/framework/UIFrameworkHooks.h"

namespace {

// The spinner's template: a panel above the screens, a blocker over the whole screen, the
// spinning picture and the countdown label.
void BuildLoadingPopup(engine::GameObject& root) {
    using engine::ui::Build;
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 900);
    engine::ui::UISprite* blocker = Build::Sprite(root, "Blocker", "blank", 4000, 4000, 0);
    blocker->set_color(engine::Color{0.0f, 0.0f, 0.0f, 0.4f});
    // The collider makes the dark sheet take the touches that would otherwise reach the screens
    // below.
    Build::Collider(blocker);
    Build::Sprite(root, "Spinner", "loading_circle", 96, 96, 1);
    engine::ui::UILabel* label = Build::Label(root, "label_WaitTime", "", 28);
    label->transform()->set_localPosition(engine::Vector3(0.0f, -90.0f, 0.0f));
    root.AddComponent<UILoadingPopup>()->label_WaitTime = label;
}

// Both registrations use one builder, so either branch of Create finds a template.
TOV_UI_BUILTIN_TEMPLATE(LoadingPopupBuiltIn, std::string(UILoadingPopup::kBuiltInPath), BuildLoadingPopup);
TOV_UI_POPUP_TEMPLATE(UILoadingPopup, BuildLoadingPopup);

double Now() {
    return engine::Time::realtimeSinceStartupAsDouble();
}

}  // namespace

void UILoadingPopup::Create() {
    if (UIFrameworkHooks::CurrentSceneType() == EUtil::SceneType::StartLoading)
        CreateFromBuiltIn(kBuiltInPath, "UILoadingPopup");
    else
        CreateFromTemplate(Attribute.bundleType, Attribute.templateName, "UILoadingPopup");
}

void UILoadingPopup::SetActive(bool bActive, float waitTime, bool bDirectOff, int32_t showWaitTime) {
    if (bActive) {
        UILoadingPopup* spinner = Inst();
        if (!spinner) return;
        spinner->WaitTime = waitTime;
        spinner->ShowTime = static_cast<float>(showWaitTime);
        spinner->activeTime = Now();
        return;
    }
    UILoadingPopup* spinner = GetInst();
    // A close with no spinner open, or with one already closing, does nothing.
    if (!spinner || spinner->IsClosing()) return;
    spinner->StopAllCoroutines();
    // Half-even rounding sets the limit of the hold: 0.5 s rounds to 0 and is held, 0.6 s rounds
    // to 1 and closes at once.
    const double elapsed = base::RoundHalfEven(Now() - spinner->activeTime);
    if (elapsed > 0.0 || bDirectOff) {
        spinner->Close();
        return;
    }
    if (spinner->gameObject()->activeInHierarchy()) spinner->StartCoroutine(spinner->Off(0.5f));
}

void UILoadingPopup::OnStartAfter() {
    UIPopupBase<UILoadingPopup>::OnStartAfter();
    if (engine::ui::UILabel* label = label_WaitTime.get()) label->gameObject()->SetActive(false);
    StartCoroutine(Off(WaitTime));
}

engine::Routine UILoadingPopup::Off(float waitTime) {
    if (engine::ui::UILabel* label = label_WaitTime.get()) label->gameObject()->SetActive(false);
    if (ShowTime != 0.0f) StartCoroutine(ShowWaitTime());
    co_await engine::WaitForSecondsRealtime{waitTime};
    Close();
}

engine::Routine UILoadingPopup::ShowWaitTime() {
    // Once a second until the popup stops its routines.
    for (;;) {
        // count is the number of rounds so far. With WaitTime 30 and ShowTime 10 the label stays
        // blank for counts 0 to 19 and shows 10 at count 20; below 0 it is hidden.
        const float remaining = WaitTime - static_cast<float>(count);
        if (engine::ui::UILabel* label = label_WaitTime.get()) {
            if (remaining > ShowTime) {
                label->set_text("");
            } else if (remaining >= 0.0f) {
                label->set_text(base::CsFormat::ToString(remaining));
                label->gameObject()->SetActive(true);
            } else {
                label->gameObject()->SetActive(false);
            }
        }
        co_await engine::WaitForSecondsRealtime{1.0};
        ++count;
    }
}

void UILoadingPopup::DepthUp() {
    auto* panel = gameObject()->GetComponentInChildren<engine::ui::UIPanel>(true);
    if (!panel) return;
    // Far above the 900 that BuildLoadingPopup gives the panel.
    panel->set_depth(9001);
    panel->sortingOrder = 5;
    panel->sortingLayerName = "UIPopupUpUP";
}
