/*
 * Builds the caption popup's objects and runs its short life: the template puts an alpha tween on
 * the label, starting the popup rewinds the clock and the tween, and OnFUpdate adds up the time
 * until the popup closes itself.
 */
#include "screens/adventure/UIRaidStoryPopup.h"

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"

using engine::ui::Build;

namespace {

void BuildRaidStory(engine::GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 70);
    auto* p = root.AddComponent<UIRaidStoryPopup>();
    p->tObjSprite = engine::Ref<engine::GameObject>(Build::Sprite(root, "tObjSprite", {}, 900, 120, 1)->gameObject());
    engine::GameObject* label = Build::Label(root, "tObjLabel", "", 26)->gameObject();
    auto* fade = label->AddComponent<engine::ui::TweenAlpha>();
    fade->from = 0.0f;
    fade->to = 1.0f;
    fade->duration = 0.3f;
    p->tObjLabel = engine::Ref<engine::GameObject>(label);
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIRaidStoryPopup, BuildRaidStory);

void UIRaidStoryPopup::OnStartAfter() {
    UIPopupBase<UIRaidStoryPopup>::OnStartAfter();
    IsFullScreenPopup = true;
    Init();
}

void UIRaidStoryPopup::Init() {
    m_fTime_cur = 0.0f;
    engine::GameObject* label = tObjLabel.get();
    if (!label) return;
    // Alpha 0 hides the caption until the tween takes over, so the full text does not flash first.
    if (auto* l = label->GetComponent<engine::ui::UILabel>()) l->set_color(engine::Color::FromBytes(219, 219, 219, 0));
    for (auto* tween : label->GetComponentsInChildren<engine::ui::TweenAlpha>(true)) {
        // Rewound before playing, so that a second Init fades in from 0 again.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void UIRaidStoryPopup::OnFUpdate(float deltaTime) {
    UIPopupBase<UIRaidStoryPopup>::OnFUpdate(deltaTime);
    m_fTime_cur += deltaTime;
    // With the default 1.5 seconds and the 0.3 second fade, the caption stands fully opaque for
    // about 1.2 seconds.
    if (m_fTime_cur >= m_fLifeTime) Close();
}
