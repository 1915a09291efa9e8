/*
 * Shows the banner by resetting its clock, layer, colours and tweens in Init, then lets
 * FixedUpdate count up and switch the object off at the end of its life.
 */
#include "ui/widgets/GlobalNotice.h"

#include "core/CFunc.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIFrameworkHooks.h"

namespace {
constexpr int32_t kNoticeUILayer = 5;
constexpr int32_t kStoryLayer = 11;

// Rewinding before playing makes a repeated notice animate from the start; a missing tween is
// skipped.
void Replay(engine::ui::UITweener* tween) {
    if (!tween) return;
    tween->ResetToBeginning();
    tween->PlayForward();
}
}  // namespace

void GlobalNotice::Init(std::string_view desc) {
    const auto& storyOpen = UIFrameworkHooks::Get().cutSceneOpen;
    // An open cutscene moves the whole banner to the story layer; with no hook set, the notice
    // layer is used.
    CFunc::ChangeLayerAllChild(gameObject(), storyOpen && storyOpen() ? kStoryLayer : kNoticeUILayer, false, true);
    m_fTime_cur = 0.0f;
    gameObject()->SetActive(true);
    if (engine::GameObject* sprite = tObjSprite.get()) {
        sprite->transform()->set_localScale({0.0f, 1.0f, 1.0f});
        Replay(sprite->GetComponent<engine::ui::TweenScale>());
        Replay(sprite->GetComponent<engine::ui::TweenAlpha>());
        if (auto* widget = sprite->GetComponent<engine::ui::UISprite>())
            widget->set_color({0.0f, 0.02745098f, 0.101960786f, 1.0f});
    }
    if (engine::GameObject* labelObj = tObjLabel.get()) {
        if (auto* label = labelObj->GetComponent<engine::ui::UILabel>()) {
            // The text starts fully transparent, so it stays unseen until an alpha tween raises
            // it.
            label->set_color({0.85882354f, 0.85882354f, 0.85882354f, 0.0f});
            label->set_text(std::string(desc));
        }
        for (auto* tween : labelObj->GetComponentsInChildren<engine::ui::TweenAlpha>(true)) Replay(tween);
    }
}

void GlobalNotice::FixedUpdate() {
    m_fTime_cur += engine::Time::deltaTime();
    if (m_fTime_cur >= m_fLifeTime) gameObject()->SetActive(false);
}
