// Toasts and notices: short messages over the screen that need no answer and go away by
// themselves, counting their life in scaled game time (a paused game keeps them up).
//
// UINotice_Popup: the toast the whole game uses (1.5 s; a new text refills the one on screen). It
// belongs to the screen that raised it: it goes with that screen, and when another screen opens
// over it, so it never stands over a screen it says nothing about.
// UICommonMassagePopup: a toast from built-in resources, for the start-loading scene.
// UIGlobalNoticePopup: a server-wide announcement over whatever is on screen.
// UINoti_Popup: a coloured one-line notice that fades out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

class UINotice_Popup : public UIPopupBase<UINotice_Popup> {
public:
    static constexpr std::string_view kBuiltInPath = "Resource/UI/UINoticePopup";

    engine::Ref<engine::GameObject> tObjSprite;  // the bar: a sprite, a scale tween and an alpha tween
    engine::Ref<engine::GameObject> tObjLabel;   // the text, with alpha tweens on it or its children
    float m_fLifeTime = 1.5f;                    // callers may lengthen the life of the toast just shown
    float m_fTime_cur = 0.0f;

    using UIPopupBase<UINotice_Popup>::SetActive;
    // An empty text shows the text of "Txt_Common_Coming_Soon". addDelay delays the tweens of a
    // group other than 0.
    static void SetActive(bool bActive, std::string_view desc, float addDelay = 0.0f);
    static void Create();

    // A screen has just joined the interface's screen node or shown itself again: the toast on
    // screen, if it stands over other screens than it was raised over, closes now, before that
    // screen is drawn under it (its own check runs only at the end of a frame). In the toast's
    // first step only a screen opened by another press than the one that raised it does so.
    static void ScreenOpened(const engine::GameObject* opened);

    void Init(std::string_view desc, float addDelay);
    void OnFUpdate(float deltaTime) override;
    void LateUpdate() override;

private:
    // The open screens when the toast was last filled, the top one of them its raiser.
    std::vector<engine::Ref<UIPopupBase_>> screensAtShow_;
    engine::Ref<UIPopupBase_> raiser_;
    bool raised_ = false;    // by a screen (not by the scene itself)
    bool watching_ = false;  // the screens under it are taken
    // The button whose press raised it (none when a reply or the scene did).
    engine::Ref<engine::ui::UIButton> raisedByPress_;
    // True when the raiser has closed or a screen opened after the toast.
    bool ItsScreenIsGone() const;
};

class UICommonMassagePopup : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kBuiltInPath = "Resource/UI/UICommonMassagePopup";

    engine::Ref<engine::GameObject> tObjSprite;
    engine::Ref<engine::GameObject> tObjLabel;
    float m_fTime_cur = 0.0f;
    float m_fLifeTime = 1.5f;

    // The enabled instance, or null.
    static UICommonMassagePopup* S_inst();
    static UICommonMassagePopup* Inst();
    static void SetActive(bool bActive, std::string_view desc = {});
    static bool GetActive();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
};

class UIGlobalNoticePopup : public UIPopupBase<UIGlobalNoticePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGlobalNoticePopup"};

    engine::Ref<engine::GameObject> tObjLabel;  // a label, a scale tween and alpha tweens
    float m_fTime_cur = 0.0f;
    float m_fLifeTime = 1.5f;

    void Initialize(std::string_view desc);
    void Update() override;
};

class UINoti_Popup : public UIPopupBase<UINoti_Popup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UINoti_Popup"};

    engine::Ref<engine::ui::TweenAlpha> tAlpha;
    engine::Ref<engine::ui::UILabel> label_Noti;
    engine::Ref<engine::ui::UISprite> BackSprite;
    float DeleteTime = 1.0f;
    float waitTime = 0.0f;

    using UIPopupBase<UINoti_Popup>::SetActive;
    static void SetActive(bool bActive, std::string_view tex, engine::Color clr);

    void InitData();
    // The end of the fade (bound in the template).
    void OnFinishAni();
    void OnClickOut();
    void Update() override;
};
