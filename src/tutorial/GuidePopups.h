// The tutorial's guide popups and the steps that open them: the real-time battle guide (three
// fixed pages), the spell guide (six fixed pages) and the lobby progress popup (a bar toward the
// next tutorial stage). The guides' exits end the step that opened them. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "tutorial/TutorialGroup.h"
#include "ui/framework/UIPopupBase.h"

namespace engine::ui {
class UILabel;
class UIProgressBar;
}  // namespace engine::ui

namespace Tutorial {

class UIBmodeGuidePopup : public UIPopupBase<UIBmodeGuidePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"ui", "UIBmodeGuidePopup"};
    static constexpr int32_t kPages = 3;

    std::vector<engine::Ref<engine::GameObject>> gPages;
    engine::Ref<engine::GameObject> gLeftBtn, gRightBtn;
    engine::Ref<engine::ui::UILabel> uPage, uDesc;
    int32_t nPage = 1;

    void OnStartAfter() override;
    void InitData();
    void SetData();
    void OnClick_Left();
    void OnClick_Right();
    void OnClick_Exit();
};

class UICutSceneGuidePopup : public UIPopupBase<UICutSceneGuidePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"ui", "UICutSceneGuidePopup"};
    static constexpr int32_t kLastPage = 5;

    engine::Ref<engine::GameObject> sym0, sym1, gLeft, gRight;
    std::vector<engine::Ref<engine::GameObject>> uList;
    engine::Ref<engine::ui::UILabel> uDesc, uPageNum;
    int32_t nPage = 0;

    void OnStartAfter() override { InitData(); }
    void InitData();
    void SetData();
    void OnClick_Left();
    void OnClick_Right();
    void OnClick_Exit();
};

// The lobby progress popup: the stages passed are lit and the bar runs from the stage reached to
// the goal in the given time, then the goal's mark lights and the next stage's text shows.
class UITutoLobby_Popup : public UIPopupBase<UITutoLobby_Popup> {
public:
    static constexpr UIPopupAttribute Attribute{"tutorial", "UITutoLobby_Popup"};
    static constexpr int32_t kStages = 5;
    enum class SimplePopupType : int32_t { UnitAttackInfo = 0, UnitSkillInfo = 1, SkillInfo = 2, None = 3 };

    // The explanation inside it, one object per explanation.
    engine::Ref<engine::GameObject> TutorialSimplePopup, Popup;
    std::vector<engine::Ref<engine::GameObject>> SimplePopupInfo;
    std::vector<engine::Ref<engine::GameObject>> TutoProcessNowOn, TutoProcessOn;
    engine::Ref<engine::ui::UIProgressBar> Slider_TutorialProcess;
    engine::Ref<engine::ui::UILabel> Lbl_ProcessDetail;
    float goalValue = -1.0f, goalSeconds = -1.0f, totalSeconds = 0.0f, curValue = 0.0f;
    std::string nextProcessDetail;

    void UiInit(SimplePopupType type, int32_t currentProcessLevel, int32_t goalProcessLevel, float processSeconds,
                const std::string& currentProcessKey, const std::string& nextProcessKey);

private:
    engine::Routine UiProcess(int32_t goalProcessLevel);
};

class BmodeGuidePopupSequence : public TutorialSequence {
public:
    std::string_view Kind() const override { return "BmodeGuidePopupSequence"; }
    void RunSequence() override;
    void OnClick_Next();
};

class SpellGuidePopupSequence : public TutorialSequence {
public:
    std::string_view Kind() const override { return "SpellGuidePopupSequence"; }
    void RunSequence() override;
    void OnClick_Next();
};

// Opens or closes the lobby progress popup and moves the tutorial on (no common start).
class LobbyClearOnOffSequence : public TutorialSequence {
public:
    bool Active = false;
    std::string_view Kind() const override { return "LobbyClearOnOffSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

TutorialSequence* AddGuidePopupStepOfKind(engine::GameObject& go, std::string_view kind);

}  // namespace Tutorial
