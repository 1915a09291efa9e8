#include "ui/framework/UINotice_Popup.h"

#include <algorithm>
#include <string>

#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UITools.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UILoadingPopup.h"

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::ui::Build;
using engine::ui::TweenAlpha;
using engine::ui::TweenScale;
using engine::ui::UITweener;

namespace {

std::string OrComingSoon(std::string_view desc) {
    return desc.empty() ? qoLocalization::Get("Txt_Common_Coming_Soon") : std::string(desc);
}

// Restarts a tween of the toast: a tween of a group other than 0 starts addDelay later.
void Restart(UITweener* tween, float addDelay) {
    if (!tween) return;
    if (tween->tweenGroup != 0) tween->delay += addDelay;
    tween->ResetToBeginning();
    tween->PlayForward();
}

template <class T>
T* AddTween(GameObject* go, int32_t group, float delay, float duration) {
    T* t = go->AddComponent<T>();
    t->tweenGroup = group;
    t->delay = delay;
    t->duration = duration;
    t->set_enabled(false);
    return t;
}

// The bar opens from a quarter of its width, so even its first frame is a window under the text
// and not a sliver lying over the screen below.
constexpr float kBarOpening = 0.25f;

void BuildNoticePopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 1000);
    auto* toast = root.AddComponent<UINotice_Popup>();
    engine::ui::UISprite* bar = Build::Sprite(root, "tObjSprite", "toast_bar", 1280, 80, 0);
    TweenScale* grow = AddTween<TweenScale>(bar->gameObject(), 0, 0.0f, 0.2f);
    grow->from = engine::Vector3(kBarOpening, 1.0f, 1.0f);
    grow->to = engine::Vector3::one();
    TweenAlpha* barFade = AddTween<TweenAlpha>(bar->gameObject(), 1, 1.2f, 0.3f);
    barFade->from = 1.0f;
    barFade->to = 0.0f;
    engine::ui::UILabel* label = Build::Label(root, "tObjLabel", "", 26, 1200);
    label->set_depth(1);
    // The text fades out with its bar, so it never stands over the screen without it (this one
    // first: the fade-in after it sets the start).
    TweenAlpha* textOut = AddTween<TweenAlpha>(label->gameObject(), 1, 1.2f, 0.3f);
    textOut->from = 1.0f;
    textOut->to = 0.0f;
    // Quick, so the text reads almost as soon as its bar is there.
    TweenAlpha* textIn = AddTween<TweenAlpha>(label->gameObject(), 0, 0.0f, 0.08f);
    textIn->from = 0.0f;
    textIn->to = 1.0f;
    toast->tObjSprite = bar->gameObject();
    toast->tObjLabel = label->gameObject();
}

class UICommonMassageBuilder {
public:
    static void Build(GameObject& root) {
        root.set_layer(engine::ui::Build::kUILayer);
        engine::ui::Build::Panel(root, 1000);
        auto* toast = root.AddComponent<UICommonMassagePopup>();
        toast->tObjSprite =
            engine::ui::Build::Sprite(root, "tObjSprite", "toast_bar", 1280, 80, 0)->gameObject();
        toast->tObjLabel = engine::ui::Build::Label(root, "tObjLabel", "", 26, 1200)->gameObject();
    }
};

void BuildGlobalNotice(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 1100);
    auto* notice = root.AddComponent<UIGlobalNoticePopup>();
    notice->AddBase = true;
    engine::ui::UILabel* label = Build::Label(root, "tObjLabel", "", 28, 1200);
    TweenScale* pop = AddTween<TweenScale>(label->gameObject(), 0, 0.0f, 0.2f);
    pop->from = engine::Vector3(0.8f, 0.8f, 1.0f);
    pop->to = engine::Vector3::one();
    TweenAlpha* in = AddTween<TweenAlpha>(label->gameObject(), 0, 0.0f, 0.2f);
    in->from = 0.0f;
    in->to = 1.0f;
    notice->tObjLabel = label->gameObject();
}

void BuildNoti(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 1000);
    auto* noti = root.AddComponent<UINoti_Popup>();
    engine::ui::UIButton* bg = Build::Button(root, "BG", "", 4000, 4000, 0);
    bg->onClick.push_back({noti, &UINoti_Popup::OnClickOut});
    noti->BackSprite = Build::Sprite(root, "BackSprite", "noti_bar", 900, 60, 1);
    noti->label_Noti = Build::Label(root, "label_Noti", "", 24, 860);
    noti->label_Noti->set_depth(2);
    noti->label_Noti->set_overflowMethod(engine::ui::UILabel::Overflow::ResizeHeight);
    TweenAlpha* fade = AddTween<TweenAlpha>(&root, 0, 1.5f, 0.5f);
    fade->from = 1.0f;
    fade->to = 0.0f;
    fade->onFinished.push_back({noti, &UINoti_Popup::OnFinishAni});
    noti->tAlpha = fade;
}

TOV_UI_BUILTIN_TEMPLATE(UINoticePopup, std::string(UINotice_Popup::kBuiltInPath), BuildNoticePopup);
TOV_UI_BUILTIN_TEMPLATE(UICommonMassagePopup, std::string(UICommonMassagePopup::kBuiltInPath),
                        UICommonMassageBuilder::Build);
TOV_UI_POPUP_TEMPLATE(UIGlobalNoticePopup, BuildGlobalNotice);
TOV_UI_POPUP_TEMPLATE(UINoti_Popup, BuildNoti);

engine::Ref<UICommonMassagePopup> g_massage;

}  // namespace

// ---- UINotice_Popup ------------------------------------------------------------------------------------

void UINotice_Popup::Create() {
    CreateFromBuiltIn(kBuiltInPath, "UINotice_Popup");
}

void UINotice_Popup::SetActive(bool bActive, std::string_view desc, float addDelay) {
    if (!bActive) {
        if (UINotice_Popup* toast = GetInst()) toast->Close();
        return;
    }
    UINotice_Popup* toast = Inst();
    if (!toast) return;
    toast->Init(desc, addDelay);
}

namespace {

// The screens a toast can stand over: the open screens beside it under the interface's screen
// node (start-up screens too, which the popup manager does not list), not closing, not the toast
// nor the request spinner (which comes and goes with every request).
std::vector<UIPopupBase_*> ScreensUnder(const UIPopupBase_* toast) {
    std::vector<UIPopupBase_*> out;
    engine::Transform* node = toast->transform()->parent();
    if (!node) return out;
    for (int32_t i = 0; i < node->childCount(); ++i) {
        GameObject* go = node->GetChild(i)->gameObject();
        if (!go->activeInHierarchy()) continue;
        for (UIPopupBase_* p : go->GetComponents<UIPopupBase_>()) {
            if (p == toast || p->IsClosing() || dynamic_cast<UILoadingPopup*>(p)) continue;
            out.push_back(p);
        }
    }
    return out;
}

}  // namespace

bool UINotice_Popup::ItsScreenIsGone() const {
    if (raised_) {
        UIPopupBase_* raiser = raiser_.get();
        if (!raiser || raiser->IsClosing() || !raiser->gameObject()->activeInHierarchy()) return true;
    }
    for (UIPopupBase_* p : ScreensUnder(this)) {
        bool known = false;
        for (const auto& r : screensAtShow_) known = known || r.get() == p;
        if (!known) return true;
    }
    return false;
}

void UINotice_Popup::ScreenOpened(const engine::GameObject* opened) {
    UINotice_Popup* toast = GetInst();
    if (!toast || opened == toast->gameObject() || !toast->gameObject()->activeInHierarchy()) return;
    if (!toast->watching_) {
        // Before its first look at the screens under it, a screen opening in the same step is one of
        // them, but not one the player opens by another press in that step (a reply's toast and the
        // next button pressed at once): that screen is newer than the toast.
        engine::ui::UIButton* press = engine::ui::UIButton::current();
        if (press && press != toast->raisedByPress_.get()) toast->Close();
        return;
    }
    if (toast->ItsScreenIsGone()) toast->Close();
}

void UINotice_Popup::Init(std::string_view desc, float addDelay) {
    const std::string text = OrComingSoon(desc);
    m_fTime_cur = 0.0f;
    // The screens it stands over are taken at the end of this frame: a screen that opens in the
    // same step as the toast (the next one of a flow, raising it on its way) is one of them.
    screensAtShow_.clear();
    raiser_.reset();
    raised_ = false;
    watching_ = false;
    raisedByPress_ = engine::Ref<engine::ui::UIButton>(engine::ui::UIButton::current());
    if (GameObject* bar = tObjSprite.get()) {
        // The bar opens at least as wide as the text, so no letter stands beside it on the screen.
        float opening = kBarOpening;
        auto* sprite = bar->GetComponent<engine::ui::UISprite>();
        auto* label = tObjLabel ? tObjLabel->GetComponent<engine::ui::UILabel>() : nullptr;
        if (sprite && label && sprite->width() > 0) {
            label->set_text(text);
            // Real glyphs run up to a third wider than the label's measure.
            const float needed = (label->printedSize().x * 1.35f + 60.0f) / static_cast<float>(sprite->width());
            opening = std::clamp(needed, kBarOpening, 1.0f);
        }
        bar->transform()->set_localScale(engine::Vector3(opening, 1.0f, 1.0f));
        if (auto* grow = bar->GetComponent<TweenScale>()) grow->from = engine::Vector3(opening, 1.0f, 1.0f);
        if (auto* sprite = bar->GetComponent<engine::ui::UISprite>())
            sprite->set_color(Color::FromBytes(0, 7, 26));
        Restart(bar->GetComponent<TweenScale>(), addDelay);
        Restart(bar->GetComponent<TweenAlpha>(), addDelay);
    }
    if (GameObject* textObj = tObjLabel.get()) {
        if (auto* label = textObj->GetComponent<engine::ui::UILabel>()) {
            label->set_color(Color::FromBytes(219, 219, 219, 0));
            label->set_text(text);
        }
        for (TweenAlpha* tween : textObj->GetComponentsInChildren<TweenAlpha>(true)) Restart(tween, addDelay);
    }
}

void UINotice_Popup::OnFUpdate(float deltaTime) {
    UIPopupBase<UINotice_Popup>::OnFUpdate(deltaTime);
    m_fTime_cur += deltaTime;
    if (m_fTime_cur >= m_fLifeTime) Close();
}

void UINotice_Popup::LateUpdate() {
    if (IsClosing()) return;
    if (!watching_) {
        for (UIPopupBase_* p : ScreensUnder(this)) screensAtShow_.emplace_back(p);
        raised_ = !screensAtShow_.empty();
        if (raised_) raiser_ = screensAtShow_.back();
        watching_ = true;
        return;
    }
    // Checked every frame, so a paused game (no fixed steps) still loses the toast with its screen.
    if (ItsScreenIsGone()) Close();
}

// ---- UICommonMassagePopup --------------------------------------------------------------------------------

UICommonMassagePopup* UICommonMassagePopup::S_inst() {
    return g_massage.get();
}

UICommonMassagePopup* UICommonMassagePopup::Inst() {
    if (UICommonMassagePopup* cur = g_massage.get()) return cur;
    GameObject* obj = UIPopupBase_::InstantiateNamed(kBuiltInPath, "UICommonMassagePopup");
    if (!obj) return nullptr;
    SceneUI::UIChildAttach(obj);
    obj->transform()->set_localPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
    obj->transform()->set_localScale(engine::Vector3::one());
    return g_massage.get();
}

void UICommonMassagePopup::SetActive(bool bActive, std::string_view desc) {
    if (!bActive) {
        if (UICommonMassagePopup* toast = g_massage.get()) {
            GameObject* go = toast->gameObject();
            go->SetActive(false);
            engine::Object::Destroy(go);
        }
        return;
    }
    UICommonMassagePopup* toast = Inst();
    if (!toast) return;
    toast->m_fTime_cur = 0.0f;
    if (GameObject* textObj = toast->tObjLabel.get()) {
        if (auto* label = textObj->GetComponent<engine::ui::UILabel>()) label->set_text(OrComingSoon(desc));
    }
}

bool UICommonMassagePopup::GetActive() {
    UICommonMassagePopup* toast = g_massage.get();
    return toast && toast->gameObject()->activeSelf();
}

void UICommonMassagePopup::OnEnable() {
    g_massage = this;
}

void UICommonMassagePopup::OnDisable() {
    if (g_massage.get() == this) g_massage.reset();
}

void UICommonMassagePopup::LateUpdate() {
    m_fTime_cur += engine::Time::deltaTime();
    if (m_fTime_cur >= m_fLifeTime) {
        gameObject()->SetActive(false);
        engine::Object::Destroy(gameObject());
    }
}

// ---- UIGlobalNoticePopup
// ------------------------------------------------------------------------------------

void UIGlobalNoticePopup::Initialize(std::string_view desc) {
    const auto& cutScene = UIFrameworkHooks::Get().cutSceneOpen;
    const int32_t layer = cutScene && cutScene() ? 11 : 5;
    engine::Transform* t = transform();
    for (int32_t i = 0; i < t->childCount(); ++i)
        engine::ui::UITools::SetLayer(t->GetChild(i)->gameObject(), layer);
    m_fTime_cur = 0.0f;
    GameObject* textObj = tObjLabel.get();
    TweenScale* scale = textObj ? textObj->GetComponent<TweenScale>() : nullptr;
    if (!scale) return;
    scale->ResetToBeginning();
    scale->PlayForward();
    if (auto* label = textObj->GetComponent<engine::ui::UILabel>()) {
        label->set_color(Color{1.0f, 1.0f, 1.0f, 0.0f});
        label->set_text(std::string(desc));
    }
    for (TweenAlpha* tween : textObj->GetComponentsInChildren<TweenAlpha>(true)) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void UIGlobalNoticePopup::Update() {
    m_fTime_cur += engine::Time::deltaTime();
    if (m_fTime_cur >= m_fLifeTime) Destroy();
}

// ---- UINoti_Popup
// -----------------------------------------------------------------------------------------------

void UINoti_Popup::SetActive(bool bActive, std::string_view tex, engine::Color clr) {
    if (!bActive) {
        if (UINoti_Popup* noti = GetInst()) noti->Close();
        return;
    }
    UINoti_Popup* noti = Inst();
    if (!noti) return;
    if (engine::ui::UILabel* label = noti->label_Noti.get()) {
        label->set_text(std::string(tex));
        label->set_color(clr);
    }
    noti->InitData();
}

void UINoti_Popup::InitData() {
    waitTime = 0.0f;
    if (TweenAlpha* fade = tAlpha.get()) fade->set_enabled(true);
    engine::ui::UILabel* label = label_Noti.get();
    if (!label) return;
    const int32_t lineHeight = label->fontSize() + label->spacingY();
    if (lineHeight <= 0) return;
    const int32_t lines = static_cast<int32_t>(label->printedSize().y / static_cast<float>(lineHeight));
    if (lines >= 2) {
        if (engine::ui::UISprite* back = BackSprite.get()) back->set_height(lines * 60);
    }
}

void UINoti_Popup::OnFinishAni() {
    Close();
}

void UINoti_Popup::OnClickOut() {
    if (waitTime >= DeleteTime) Close();
}

void UINoti_Popup::Update() {
    waitTime += engine::Time::deltaTime();
}
