// The tutorial's own popups: the skip notice before a skip, the page book (pages of a title, a
// text and a picture or a short video), the info popup (pages of a picture and title-and-text
// rows) and the simple info popup (one of three fixed explanations); and the steps that open the
// last three. Closing them moves the tutorial on. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "tutorial/TutorialGroup.h"
#include "ui/framework/UIPopupBase.h"

namespace engine::ui {
class UIButton;
class UILabel;
}

namespace Tutorial {

class UISkipNoticePopup : public UIPopupBase<UISkipNoticePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UISkipNoticePopup"};
    static constexpr std::size_t kTextLabels = 3;

    engine::Ref<engine::ui::UILabel> label_Tip, label_SkipText;
    std::vector<engine::Ref<engine::ui::UILabel>> label_TypeText;
    engine::Ref<engine::GameObject> tex_Image;
    std::function<void()> okCallBack;

    using UIPopupBase<UISkipNoticePopup>::SetActive;
    static void SetActive(bool bActive, std::function<void()> ok, const TutorialSkipPopupInfo& info);
    void Initialize(std::function<void()> ok, const TutorialSkipPopupInfo& info);
    void OnClick_Confirm();
    void OnClick_Cancel();
};

struct TutorialBasePopupInfo {
    std::string TitleKey;
    bool IsImage = true;
    std::string Resource;
    std::string ContentsKey;
    int32_t Width = 600;
    int32_t Height = 340;
};

class UITutorial_Base : public UIPopupBase<UITutorial_Base> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UITutorial_Base"};
    static constexpr int32_t kMaxDots = 8;
    static constexpr float kDotSpacing = 28.0f;

    engine::Ref<engine::GameObject> tex_Main, video_Main, btn_Left, btn_Right, btn_Exit, btn_Exit2;
    engine::Ref<engine::ui::UILabel> label_Title, label_Contents;
    std::vector<engine::Ref<engine::GameObject>> Dots, OnDots, OffDots;
    std::vector<TutorialBasePopupInfo> _info;
    int32_t _currentIndex = -1;
    // The step that opened the book: only that step moves on when it closes.
    engine::Ref<TutorialSequence> openedBy;

    static UITutorial_Base* Init(const std::vector<TutorialBasePopupInfo>& pages);
    void Initialize(const std::vector<TutorialBasePopupInfo>& pages);
    void SetIndexInfo(int32_t index);
    void OnClick_Left() { SetIndexInfo(_currentIndex - 1); }
    void OnClick_Right() { SetIndexInfo(_currentIndex + 1); }
    void OnClick_Exit() { SetActive(false); }
    bool ExitShown() const;
    void OnDestroyAfter() override;
};

struct TutorialPopupInfo {
    std::vector<std::string> title;
    std::vector<std::string> detail;
    std::string textureName;
};

// One title-and-text row of the info popup (template "ui/ListItem_Tutorial_Info").
class UIListItemTutorialInfo : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kTemplate = "ListItem_Tutorial_Info";
    engine::Ref<engine::ui::UILabel> lbl_Title, lbl_Detail;
    // Finished texts, not keys; the row's height (the title and the detail below it).
    float Set(const std::string& title, const std::string& detail);
};

class UITutorialPopup : public UIPopupBase<UITutorialPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"ui", "UITutorialInfo_PopUp"};

    engine::Ref<engine::ui::UILabel> lbl_Title;
    engine::Ref<engine::GameObject> table_TutorialInfo, texture_Tuto, obj_L, obj_R, obj_BtnConfirm;
    std::vector<engine::Ref<engine::GameObject>> obj_EventNumType;
    // The lit page marks: of a one-page popup, and of the two- and three-page mark rows.
    engine::Ref<engine::GameObject> obj_Active1;
    std::vector<engine::Ref<engine::GameObject>> obj_Active2, obj_Active3;
    std::vector<engine::Ref<UIListItemTutorialInfo>> currentInfos;
    std::vector<TutorialPopupInfo> infos;
    int32_t currentIndex = 0;

    void OnTutorialPopup(const std::vector<TutorialPopupInfo>& pages, const std::string& titleKey);
    void SetInfo(int32_t index);
    // Lights the mark of the page shown and unlights the others.
    void ActiveNumberObj();
    void OnClickR() { SetInfo(currentIndex + 1); }
    void OnClickL() { SetInfo(currentIndex - 1); }
    void OnClickExit();
};

// The in-game info panel (template "ui/UITutorialInfo_InGame"): its next button tells the
// receiver that made it. Nothing in the game opens it yet.
class UITutorialInfo : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kTemplate = "UITutorialInfo_InGame";
    class EventDelegate {
    public:
        virtual ~EventDelegate() = default;
        virtual void OnClickNext() = 0;
    };

    // The receiver is a component that implements EventDelegate; it is held weakly, so a receiver
    // destroyed before the press is not called.
    engine::Ref<engine::MonoBehaviour> EventReceiver;
    engine::Ref<engine::ui::UILabel> lbl_Title, lbl_Page, lbl_InfoDetail;
    engine::Ref<engine::ui::UIButton> btn_Next;
    engine::Ref<engine::GameObject> CharPosition, scrollView_TutorialInfo, progressBar_TutorialInfo;

    static UITutorialInfo* Make(engine::Transform* parent, engine::MonoBehaviour* receiver);
    void OnClickNextPage();
};

// A link from a tutorial layout to one of its buttons; it has no behaviour of its own.
class UITutorialLink : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UIButton> Linkbtn;
};

class UITutoSimple_Popup : public UIPopupBase<UITutoSimple_Popup> {
public:
    static constexpr UIPopupAttribute Attribute{"ui", "UITutoSimple_Popup"};
    enum class SimplePopupType : int32_t { UnitAttackInfo = 0, UnitSkillInfo = 1, SkillInfo = 2, None = 3 };

    std::vector<engine::Ref<engine::GameObject>> PopupInfo;
    bool isExit = false;

    void UiInit(SimplePopupType type);
    void OnClickExit();
    void OnDisableAfter() override;
};

// The animated notice: a line that closes itself when its animation has played, ending the step
// that opened it (if any). One at a time; the text is finished, not a key.
class UIDialoguePopup : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kTemplatePath = "Resource/UI/UIDialoguePopup";
    // How long the notice's animation plays.
    static constexpr float kAnimationSeconds = 2.0f;

    engine::Ref<engine::ui::UILabel> label_Desc;
    engine::Ref<TutorialSequence> seq;
    // The bound step's answer to the animation's end (UIDialogePopupSequence::PopupAnimationEnd).
    std::function<void()> popupAnimationEnd;

    static UIDialoguePopup* Inst();
    static UIDialoguePopup* GetInst();
    static void SetActive(bool bActive);
    // Binds the step (none: the notice ends nothing) and what its animation's end tells it.
    void SetInfo(const std::string& desc, TutorialSequence* step, std::function<void()> animationEnd = nullptr);
    void AnimationEnd();
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Play();
};

// Opens the page book; the book's close moves the tutorial on.
class TutorialBasePopupSequence : public TutorialSequence {
public:
    std::vector<TutorialBasePopupInfo> Infos;
    std::string_view Kind() const override { return "TutorialBasePopupSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

// Opens the info popup; its exit moves the tutorial on (tag InfoPopup).
class TutorialPopupSequence : public TutorialSequence {
public:
    std::vector<TutorialPopupInfo> TutorialPopupInfos;
    std::string TitleKey;
    std::string_view Kind() const override { return "TutorialPopupSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

class TutorialSimplePopupSequence : public TutorialSequence {
public:
    UITutoSimple_Popup::SimplePopupType SimplePopupType = UITutoSimple_Popup::SimplePopupType::UnitAttackInfo;
    std::string_view Kind() const override { return "TutorialSimplePopupSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
    void OnStopSequence() override;
};

}  // namespace Tutorial
