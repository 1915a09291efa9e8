/*
 * Builds three tutorial popups in code and runs them, together with the steps that open or close
 * them. Each builder makes the object tree and stores the objects and labels the popup later
 * switches, and the popup's own methods then only show, hide and retext them. A guide step opens
 * its popup and stays current until the exit button closes it and calls the step's OnClick_Next,
 * which ends the step. The lobby popup is driven by UiInit, which sets the start and goal of the
 * bar and hands the movement to the UiProcess coroutine.
 */
#include "tutorial/GuidePopups.h"

#include <algorithm>

#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "tutorial/TutorialController.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UILayout.h"

namespace Tutorial {

namespace {

using engine::GameObject;
using engine::ui::Build;
using engine::ui::UILabel;

// The two guides use this depth and the lobby progress popup sits 100 lower, so a guide opened
// over the lobby popup is drawn above it.
constexpr int32_t kGuidePopupDepth = 8100;

// Does nothing when the reference holds no label, so the popups can set texts without checking
// each label first.
void GuideText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (UILabel* l = label.get()) l->set_text(text);
}

// Places the button and returns its whole object, because the popups hide an arrow by switching
// the object and never need the button component again.
engine::Ref<GameObject> GuideButtonObject(engine::ui::UIButton* b, engine::Vector3 at) {
    return engine::Ref<GameObject>(Build::At(b, at)->gameObject());
}

// Indexed by nPage - 1, since this guide counts its pages from 1. The array takes its size from
// kPages, so raising kPages without adding a key leaves a null entry at the end.
constexpr const char* kBmodePageKeys[UIBmodeGuidePopup::kPages] = {
    "Tutorial_TowerGuide_Pop_01", "Tutorial_TowerGuide_Pop_02", "Tutorial_TowerGuide_Pop_03"};
// Indexed by nPage itself, since this guide counts from 0: page 0 reads the first key and page 5,
// kLastPage, the sixth.
constexpr const char* kSpellGuidePageKeys[UICutSceneGuidePopup::kLastPage + 1] = {
    "Txt_SpellTip_Desc",     "Dat_Loading_Text_29", "Dat_Loading_Text_30",
    "Dat_Loading_Text_31",   "Dat_Loading_Text_32", "Dat_Loading_Text_33"};

// The page number reads after its caption at the window's top.
void CaptionPage(GameObject& root, UILabel* page) {
    // The number is held by its left edge at x 4 and the caption by its right edge at x -4. Both
    // grow outward from the middle, so the gap of 8 stays whatever the length of the translated
    // caption.
    UILayout::Anchor(page, engine::ui::Pivot::Left, {4, 270}, {}, {0, 0});
    auto* c = Build::Label(root, "Caption_" + page->gameObject()->name(), qoLocalization::Get("Txt_Guide_Caption_Page"), 22);
    c->set_depth(3);
    UILayout::Anchor(c, engine::ui::Pivot::Right, {-4, 270}, {}, {0, 0});
}

// The popup component is added before the buttons because they bind their clicks to it. Everything
// SetData and the arrow handlers touch must be stored in the component here; the exit button is
// not kept, as it is never hidden.
void BuildBmodeGuidePopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kGuidePopupDepth);
    auto* p = root.AddComponent<UIBmodeGuidePopup>();
    // The collider spans the 1280 by 720 area at depth 0, behind the background at 1, the pictures
    // at 2, the texts at 3 and the buttons at 4.
    Build::Collider(Build::Widget(root, "Blocker", 1280, 720, 0));
    Build::Sprite(root, "BG", "tutorial_bmode_guide_bg", 1000, 620, 1);
    for (int32_t i = 0; i < UIBmodeGuidePopup::kPages; ++i) {
        // Object names and picture names count from 1: i = 0 gives gPage1 with the picture ending
        // in 01. The fixed "0" before the number fits one-digit pages only.
        GameObject* page = Build::Child(root, "gPage" + std::to_string(i + 1));
        // Each page's picture of what it explains, made with the popup.
        Build::At(Build::Sprite(page, "Picture", "tutorial_bmode_guide_0" + std::to_string(i + 1), 800, 380, 2), {0, 60, 0});
        // Must be filled in page order, because SetData shows the entry whose index is nPage - 1.
        p->gPages.emplace_back(page);
    }
    p->uPage = engine::Ref<UILabel>(Build::At(Build::Label(root, "uPage", "", 22, 100), {0, 270, 0}));
    p->uDesc = engine::Ref<UILabel>(Build::At(Build::Label(root, "uDesc", "", 22, 860), {0, -190, 0}));
    p->uPage->set_depth(3);
    p->uDesc->set_depth(3);
    CaptionPage(root, p->uPage.get());
    p->gLeftBtn = GuideButtonObject(Build::Button(root, "gLeftBtn", "<", p, &UIBmodeGuidePopup::OnClick_Left, 60, 60, 4),
                                    {-460, 60, 0});
    p->gRightBtn = GuideButtonObject(Build::Button(root, "gRightBtn", ">", p, &UIBmodeGuidePopup::OnClick_Right, 60, 60, 4),
                                     {460, 60, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIBmodeGuidePopup::OnClick_Exit, 50, 50, 4), {470, 290, 0});
}

// Unlike the battle guide, this one has two pictures for six pages: sym0 for the first page and
// sym1 for the other five. Only the text and the dots tell those five apart.
void BuildSpellGuidePopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kGuidePopupDepth);
    auto* p = root.AddComponent<UICutSceneGuidePopup>();
    Build::Collider(Build::Widget(root, "Blocker", 1280, 720, 0));
    Build::Sprite(root, "BG", "tutorial_spell_guide_bg", 1000, 620, 1);
    // The first page's picture and the one the other pages share, made with the popup.
    p->sym0 = engine::Ref<GameObject>(
        Build::At(Build::Sprite(root, "sym0", "tutorial_spell_guide_01", 700, 360, 2), {0, 60, 0})->gameObject());
    p->sym1 = engine::Ref<GameObject>(
        Build::At(Build::Sprite(root, "sym1", "tutorial_spell_guide_02", 700, 360, 2), {0, 60, 0})->gameObject());
    GameObject* dots = Build::Child(root, "uList");
    UILayout::Place(dots, {0, -140, 0});
    // One dot for each page after the first, so five dots for six pages.
    for (int32_t i = 0; i < UICutSceneGuidePopup::kLastPage; ++i) {
        GameObject* dot = Build::Child(dots, "Dot_" + std::to_string(i));
        // Spaces the dots 28 apart around the middle: i = 0 to 4 gives x = -56, -28, 0, 28, 56.
        // The 2.0 is the middle index of five dots and has to change along with kLastPage.
        UILayout::Place(dot, {(static_cast<float>(i) - 2.0f) * 28.0f, 0, 0});
        Build::Sprite(dot, "On", "tutorial_dot_on", 16, 16, 3);
        p->uList.emplace_back(dot);
    }
    p->uDesc = engine::Ref<UILabel>(Build::At(Build::Label(root, "uDesc", "", 22, 860), {0, -200, 0}));
    p->uPageNum = engine::Ref<UILabel>(Build::At(Build::Label(root, "uPageNum", "", 22, 100), {0, 270, 0}));
    p->uDesc->set_depth(3);
    p->uPageNum->set_depth(3);
    CaptionPage(root, p->uPageNum.get());
    p->gLeft = GuideButtonObject(Build::Button(root, "gLeft", "<", p, &UICutSceneGuidePopup::OnClick_Left, 60, 60, 4),
                                 {-460, 60, 0});
    p->gRight = GuideButtonObject(Build::Button(root, "gRight", ">", p, &UICutSceneGuidePopup::OnClick_Right, 60, 60, 4),
                                  {460, 60, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UICutSceneGuidePopup::OnClick_Exit, 50, 50, 4), {470, 290, 0});
}

// The root holds two separate branches, the progress bar under Popup and the explanations under
// TutorialSimplePopup, so that UiInit can switch them independently of the popup's own object.
void BuildTutoLobbyPopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kGuidePopupDepth - 100);
    auto* p = root.AddComponent<UITutoLobby_Popup>();
    GameObject* progress = Build::Child(root, "Popup");
    UILayout::Place(progress, {0, 250, 0});
    p->Popup = engine::Ref<GameObject>(progress);
    Build::Sprite(progress, "BG", "tutorial_lobby_progress_bg", 760, 120, 1);
    p->Slider_TutorialProcess = engine::Ref<engine::ui::UIProgressBar>(
        Build::At(Build::ProgressBar(progress, "Slider_TutorialProcess", 600, 20, 2), {0, 10, 0}));
    p->Slider_TutorialProcess->SetValueSilently(0.0f);
    for (int32_t i = 0; i < UITutoLobby_Popup::kStages; ++i) {
        // Spreads the five marks over the 600 wide bar: x runs -300, -150, 0, 150, 300, so the
        // first and last marks sit on the bar's ends.
        const float x = -300.0f + 150.0f * static_cast<float>(i);
        GameObject* passed = Build::At(Build::Sprite(progress, "TutoProcessOn_" + std::to_string(i), "tutorial_stage_on", 30, 30, 4),
                                       {x, 10, 0})->gameObject();
        // Same place as the passed mark but larger and one depth higher, so it covers that mark
        // when both are shown.
        GameObject* now = Build::At(Build::Sprite(progress, "TutoProcessNowOn_" + std::to_string(i), "tutorial_stage_now", 36, 36, 5),
                                    {x, 10, 0})->gameObject();
        // Both marks start hidden. UiInit lights the passed ones and UiProcess lights the goal's
        // once the bar has arrived.
        passed->SetActive(false);
        now->SetActive(false);
        p->TutoProcessOn.emplace_back(passed);
        p->TutoProcessNowOn.emplace_back(now);
    }
    p->Lbl_ProcessDetail = engine::Ref<UILabel>(Build::At(Build::Label(progress, "Lbl_ProcessDetail", "", 22, 700), {0, -30, 0}));
    p->Lbl_ProcessDetail->set_depth(4);
    GameObject* simple = Build::Child(root, "TutorialSimplePopup");
    p->TutorialSimplePopup = engine::Ref<GameObject>(simple);
    // The order must follow SimplePopupType, because UiInit compares an entry's index with the
    // type's number: 0 is UnitAttackInfo, 1 UnitSkillInfo, 2 SkillInfo. None is 3 and so has no
    // entry.
    const char* keys[] = {"Tutorial_Simple_UnitAttack", "Tutorial_Simple_UnitSkill", "Tutorial_Simple_Skill"};
    for (int i = 0; i < 3; ++i) {
        GameObject* info = Build::Child(simple, "PopupInfo_" + std::to_string(i));
        Build::Sprite(info, "BG", "tutorial_simple_bg", 700, 300, 1);
        Build::Label(info, "Label", qoLocalization::Get(keys[i]), 24, 640)->set_depth(2);
        info->SetActive(false);
        p->SimplePopupInfo.emplace_back(info);
    }
    simple->SetActive(false);
}

}  // namespace

// Ties each popup class to the builder that makes its object tree. A builder must add the
// component of the class it is paired with here.
TOV_UI_POPUP_TEMPLATE(UIBmodeGuidePopup, BuildBmodeGuidePopup);
TOV_UI_POPUP_TEMPLATE(UICutSceneGuidePopup, BuildSpellGuidePopup);
TOV_UI_POPUP_TEMPLATE(UITutoLobby_Popup, BuildTutoLobbyPopup);

// ---- the real-time battle guide ----------------------------------------------------------------

void UIBmodeGuidePopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    InitData();
}

// Puts the guide back on page 1 whatever page it was on. The arrows are set by hand here because
// SetData changes only the page, its number and its text.
void UIBmodeGuidePopup::InitData() {
    engine::Show(gLeftBtn, false);
    engine::Show(gRightBtn, true);
    nPage = 1;
    SetData();
}

// Redraws from nPage alone, so callers must bring nPage into 1 to kPages first. With nPage = 2 the
// number reads 2, only gPages[1] is shown and the second key gives the text.
void UIBmodeGuidePopup::SetData() {
    GuideText(uPage, std::to_string(nPage));
    for (int32_t i = 0; i < static_cast<int32_t>(gPages.size()); ++i) engine::Show(gPages[static_cast<size_t>(i)], i == nPage - 1);
    if (nPage >= 1 && nPage <= kPages) GuideText(uDesc, qoLocalization::Get(kBmodePageKeys[nPage - 1]));
}

// From page 3 this goes to 2 and keeps both arrows; from page 2 it reaches 1 and hides the left
// one. A click on page 1 would give 0 and is put back to 1, so SetData never sees a page below the
// first.
void UIBmodeGuidePopup::OnClick_Left() {
    --nPage;
    if (nPage > 1) {
        engine::Show(gLeftBtn, true);
    } else {
        nPage = 1;
        engine::Show(gLeftBtn, false);
    }
    engine::Show(gRightBtn, true);
    SetData();
}

// Mirror of the left arrow: page 2 still has both arrows, while page 3 hides the right one. A step
// past the end is set back to kPages before SetData uses it as an index.
void UIBmodeGuidePopup::OnClick_Right() {
    ++nPage;
    if (nPage < kPages) {
        engine::Show(gLeftBtn, true);
        engine::Show(gRightBtn, true);
    } else {
        nPage = kPages;
        engine::Show(gLeftBtn, true);
        engine::Show(gRightBtn, false);
    }
    SetData();
}

// Closes first, then tells the running step, and reads no member of the popup after the close. The
// cast lets only this guide's own step move on; with no running group or another kind of step
// current, the click just closes the window.
void UIBmodeGuidePopup::OnClick_Exit() {
    SetActive(false);
    if (TutorialGroup* g = TutorialController::RunningGroup())
        if (auto* step = dynamic_cast<BmodeGuidePopupSequence*>(g->CurrentSequence())) step->OnClick_Next();
}

// ---- the spell guide ---------------------------------------------------------------------------

void UICutSceneGuidePopup::InitData() {
    engine::Show(gLeft, false);
    engine::Show(gRight, true);
    SetData();
}

// The clamp keeps nPage a valid index into the six keys. The page is zero-based inside and shown
// one higher, so nPage 3 reads as 4.
void UICutSceneGuidePopup::SetData() {
    nPage = std::clamp(nPage, 0, kLastPage);
    engine::Show(sym0, nPage == 0);
    engine::Show(sym1, nPage != 0);
    // Dot i stands for page i + 1: nPage 3 shows dot 2 alone. The first page has no dot of its
    // own.
    if (nPage > 0)
        for (int32_t i = 0; i < static_cast<int32_t>(uList.size()); ++i) engine::Show(uList[static_cast<size_t>(i)], i == nPage - 1);
    GuideText(uDesc, qoLocalization::Get(kSpellGuidePageKeys[nPage]));
    GuideText(uPageNum, std::to_string(nPage + 1));
}

// The left arrow stays while there is an earlier page: from page 2 to 1 it is kept, from 1 to 0 it
// goes.
void UICutSceneGuidePopup::OnClick_Left() {
    nPage = std::max(0, nPage - 1);
    engine::Show(gLeft, nPage >= 1);
    engine::Show(gRight, true);
    SetData();
}

// Going from page 4 to 5 reaches kLastPage and hides the right arrow; a further step is held at 5.
void UICutSceneGuidePopup::OnClick_Right() {
    ++nPage;
    if (nPage < kLastPage) {
        engine::Show(gLeft, true);
        engine::Show(gRight, true);
    } else {
        nPage = kLastPage;
        engine::Show(gLeft, true);
        engine::Show(gRight, false);
    }
    SetData();
}

// Works as the battle guide's exit does, but answers only to SpellGuidePopupSequence.
void UICutSceneGuidePopup::OnClick_Exit() {
    SetActive(false);
    if (TutorialGroup* g = TutorialController::RunningGroup())
        if (auto* step = dynamic_cast<SpellGuidePopupSequence*>(g->CurrentSequence())) step->OnClick_Next();
}

// ---- the lobby progress popup ------------------------------------------------------------------

void UITutoLobby_Popup::UiInit(SimplePopupType type, int32_t currentProcessLevel, int32_t goalProcessLevel,
                               float processSeconds, const std::string& currentProcessKey,
                               const std::string& nextProcessKey) {
    // Levels are checked against the number of marks, and a call out of range returns before
    // anything has changed. With five marks the current level may be 0 to 5 and the goal 1 to 6;
    // goal 6 means all stages are done and has no mark to light.
    const int32_t marks = static_cast<int32_t>(TutoProcessOn.size());
    if (currentProcessLevel < 0 || goalProcessLevel < 1 || currentProcessLevel > marks || goalProcessLevel - 1 > marks) return;
    // None hides both branches, but the texts, values and coroutine below are still set up.
    if (type == SimplePopupType::None) {
        engine::Show(Popup, false);
        engine::Show(TutorialSimplePopup, false);
    } else {
        engine::Show(TutorialSimplePopup, true);
        for (std::size_t i = 0; i < SimplePopupInfo.size(); ++i)
            engine::Show(SimplePopupInfo[i], static_cast<int32_t>(i) == static_cast<int32_t>(type));
        engine::Show(Popup, true);
    }
    // A level counts passed stages, so level 2 lights marks 0 and 1.
    for (int32_t i = 0; i < currentProcessLevel && i < marks; ++i) engine::Show(TutoProcessOn[static_cast<size_t>(i)], true);
    // Looked up now but kept back: the label shows the current stage's text until UiProcess ends
    // and puts this one in its place.
    nextProcessDetail = qoLocalization::Get(nextProcessKey);
    GuideText(Lbl_ProcessDetail, qoLocalization::Get(currentProcessKey));
    goalSeconds = processSeconds;
    totalSeconds = 0.0f;
    // Levels become fractions of the bar: with five marks, level 1 to goal 2 runs from 0.2 to 0.4.
    // The check on marks avoids a division by zero.
    curValue = marks > 0 ? static_cast<float>(currentProcessLevel) / static_cast<float>(marks) : 0.0f;
    goalValue = marks > 0 ? static_cast<float>(goalProcessLevel) / static_cast<float>(marks) : 0.0f;
    // Must come before the coroutine starts, since its loop compares the bar's value with the goal
    // and would end at once on a bar left full.
    if (engine::ui::UIProgressBar* bar = Slider_TutorialProcess.get()) bar->set_value(curValue);
    // Ends a run still going from an earlier call. Two runs would both add to totalSeconds and the
    // bar would move too fast.
    StopAllCoroutines();
    StartCoroutine(UiProcess(goalProcessLevel));
}

// Moves the bar evenly from curValue to goalValue over goalSeconds, one step a frame, using the
// values UiInit has stored. Without a bar it goes straight to the goal mark and the text.
engine::Routine UITutoLobby_Popup::UiProcess(int32_t goalProcessLevel) {
    engine::ui::UIProgressBar* bar = Slider_TutorialProcess.get();
    // A bar already at its goal (or no time to run) reaches it at once.
    while (bar && bar->value() < goalValue && goalSeconds > 0.0f) {
        // Capped at goalSeconds so that a long frame cannot carry the bar past the goal. Running
        // from 0.2 to 0.4 in 2 seconds, the bar stands at 0.3 after 1 second.
        totalSeconds = std::min(totalSeconds + engine::Time::deltaTime(), goalSeconds);
        bar->set_value(curValue + (totalSeconds / goalSeconds) * (goalValue - curValue));
        // Leaves on time rather than on the bar's value, which rounding could keep just short of
        // the goal.
        if (totalSeconds >= goalSeconds) break;
        co_await engine::NextFrame{};
    }
    // Sets the exact goal after the loop, and leaves a bar that is already further along where it
    // is.
    if (bar) bar->set_value(std::max(bar->value(), goalValue));
    // Goals count from 1 and marks from 0, so goal 2 lights mark 1. The bounds check skips a goal
    // beyond the last mark.
    const int32_t at = goalProcessLevel - 1;
    if (at >= 0 && at < static_cast<int32_t>(TutoProcessNowOn.size())) engine::Show(TutoProcessNowOn[static_cast<size_t>(at)], true);
    GuideText(Lbl_ProcessDetail, nextProcessDetail);
}

// ---- the steps ---------------------------------------------------------------------------------

void BmodeGuidePopupSequence::RunSequence() {
    TutorialSequence::RunSequence();
    UIBmodeGuidePopup::SetActive(true);
    // Only the popup's exit ends this step, so if the popup did not open the step has to end
    // itself or the tutorial would stop here.
    if (!UIBmodeGuidePopup::GetActive()) {
        Debug::LogError("[BmodeGuidePopupSequence] the real-time battle guide could not open; the step ends");
        EndSequence();
    }
}

// Reached from the popup's exit, which has already closed it; the check lets a direct call close
// the popup as well.
void BmodeGuidePopupSequence::OnClick_Next() {
    if (UIBmodeGuidePopup::GetActive()) UIBmodeGuidePopup::SetActive(false);
    EndSequence();
}

// Same course as the battle guide's step: common start, open, and end at once if the popup is not
// there.
void SpellGuidePopupSequence::RunSequence() {
    TutorialSequence::RunSequence();
    UICutSceneGuidePopup::SetActive(true);
    if (!UICutSceneGuidePopup::GetActive()) {
        Debug::LogError("[SpellGuidePopupSequence] the spell guide could not open; the step ends");
        EndSequence();
    }
}

void SpellGuidePopupSequence::OnClick_Next() {
    if (UICutSceneGuidePopup::GetActive()) UICutSceneGuidePopup::SetActive(false);
    EndSequence();
}

void LobbyClearOnOffSequence::Read(const SocketJSONObject& f) {
    Active = Fields::Bool(f, "Active", false);
}

// Skips the base class's RunSequence and asks the group for the next step itself, so the popup
// stays as set while later steps run.
void LobbyClearOnOffSequence::RunSequence() {
    UITutoLobby_Popup::SetActive(Active);
    Debug::Log(std::string("[LobbyClearOnOffSequence] the lobby progress popup ") + (Active ? "open" : "closed"), DLogType::CONTENT);
    if (TutorialGroup* g = Group()) g->NextSequence();
}

// The names must match what each class returns from Kind(). An unknown kind adds nothing to the
// object and gives nullptr.
TutorialSequence* AddGuidePopupStepOfKind(engine::GameObject& go, std::string_view kind) {
    if (kind == "BmodeGuidePopupSequence") return go.AddComponent<BmodeGuidePopupSequence>();
    if (kind == "SpellGuidePopupSequence") return go.AddComponent<SpellGuidePopupSequence>();
    if (kind == "LobbyClearOnOffSequence") return go.AddComponent<LobbyClearOnOffSequence>();
    return nullptr;
}

}  // namespace Tutorial
