/*
 * Builds the tutorial popups' widget trees in code, registers them as templates, and runs their
 * paging, closing and step logic. A step's Read fills its pages from JSON, then RunSequence opens
 * the popup and hands it those pages, or ends the step when no popup can be had. Button handlers
 * change the page or close the popup, and closing reports back to the running tutorial group.
 * Handlers reach widgets through references stored while building, so the build functions and the
 * handlers must agree on list order and length. The timed notice keeps its single instance in a
 * slot that its enable and disable hooks maintain.
 */
#include "tutorial/TutorialPopups.h"

#include <algorithm>

#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/DataPaths.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "engine/Video.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "story/StreamVideo.h"
#include "tutorial/TutorialController.h"
#include "tutorial/UITutorial.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"

namespace Tutorial {

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using engine::ui::UILabel;

// Common base for the panel depths here. The in-game panel sits 50 below it (8050) and the timed
// notice 50 above it (8150), so the notice lies over an open popup.
constexpr int32_t kPopupDepth = 8100;

// Takes a localization key, not finished text. A reference that is unset or whose label is gone is
// skipped, so callers need no check of their own.
void TutoText(const engine::Ref<UILabel>& label, const std::string& key) {
    if (UILabel* l = label.get()) l->set_text(qoLocalization::Get(key));
}

void TutoShow(const engine::Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}

// ---- templates ---------------------------------------------------------------------------------

void BuildSkipNotice(GameObject& root) {
    root.set_layer(Build::kUILayer);
    // Over the overlay's skip button that opens it.
    Build::Panel(root, 9100);
    // The component has to exist before the buttons are built, because each button is bound to a
    // method on this pointer.
    auto* p = root.AddComponent<UISkipNoticePopup>();
    Build::Collider(Build::Widget(root, "Blocker", 1280, 720, 0));
    Build::Sprite(root, "BG", "tutorial_skip_notice_bg", 760, 480, 1);
    p->label_Tip = engine::Ref<UILabel>(Build::At(Build::Label(root, "label_Tip", "", 30, 700), {0, 190, 0}));
    p->tex_Image = engine::Ref<GameObject>(Build::At(Build::Texture(root, "tex_Image", 420, 200, 2), {0, 50, 0})->gameObject());
    // The lines start at y -70, -96 and -122. Initialize moves each line it has a text for to the
    // position that comes with that text.
    for (std::size_t i = 0; i < UISkipNoticePopup::kTextLabels; ++i)
        p->label_TypeText.emplace_back(Build::At(Build::Label(root, "label_TypeText" + std::to_string(i), "", 20, 400),
                                                 {0.0f, -70.0f - 26.0f * static_cast<float>(i), 0.0f}));
    p->label_SkipText = engine::Ref<UILabel>(Build::At(Build::Label(root, "label_SkipText", "", 24, 700), {0, -150, 0}));
    auto* ok = Build::Button(root, "Btn_Confirm", "OK", p, &UISkipNoticePopup::OnClick_Confirm, 180, 56, 5);
    auto* no = Build::Button(root, "Btn_Cancel", "Cancel", p, &UISkipNoticePopup::OnClick_Cancel, 180, 56, 5);
    UILayout::Row({ok, no}, {0, -205, 0}, 220);
    // Depth 3 puts the texts over the background (1) and the picture (2) but under the buttons
    // (5).
    for (auto& l : p->label_TypeText) l->set_depth(3);
    p->label_Tip->set_depth(3);
    p->label_SkipText->set_depth(3);
}

void BuildPageBook(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kPopupDepth);
    auto* p = root.AddComponent<UITutorial_Base>();
    Build::Collider(Build::Widget(root, "Blocker", 1280, 720, 0));
    Build::Sprite(root, "BG", "tutorial_book_bg", 900, 600, 1);
    p->label_Title = engine::Ref<UILabel>(Build::At(Build::Label(root, "label_Title", "", 30, 800), {0, 250, 0}));
    // Picture and video take the same place, size and depth. SetIndexInfo must therefore hide one
    // whenever it shows the other.
    p->tex_Main = engine::Ref<GameObject>(Build::At(Build::Texture(root, "tex_Main", 600, 340, 2), {0, 50, 0})->gameObject());
    p->video_Main = engine::Ref<GameObject>(Build::At(Build::Texture(root, "video_Main", 600, 340, 2), {0, 50, 0})->gameObject());
    // The player has no address until SetIndexInfo reaches a video page, so it must not start by
    // itself.
    p->video_Main->AddComponent<engine::VideoPlayer>()->playOnAwake = false;
    p->video_Main->AddComponent<StreamVideoBox>();
    p->label_Contents = engine::Ref<UILabel>(Build::At(Build::Label(root, "label_Contents", "", 22, 800), {0, -170, 0}));
    p->label_Title->set_depth(3);
    p->label_Contents->set_depth(3);
    p->btn_Left = engine::Ref<GameObject>(
        Build::At(Build::Button(root, "btn_Left", "<", p, &UITutorial_Base::OnClick_Left, 60, 60, 4), {-400, 50, 0})->gameObject());
    p->btn_Right = engine::Ref<GameObject>(
        Build::At(Build::Button(root, "btn_Right", ">", p, &UITutorial_Base::OnClick_Right, 60, 60, 4), {400, 50, 0})->gameObject());
    // Both exit buttons share one handler and are shown and hidden together, on the last page
    // only.
    p->btn_Exit = engine::Ref<GameObject>(
        Build::At(Build::Button(root, "btn_Exit", "X", p, &UITutorial_Base::OnClick_Exit, 50, 50, 4), {420, 270, 0})->gameObject());
    p->btn_Exit2 = engine::Ref<GameObject>(
        Build::At(Build::Button(root, "btn_Exit2", "OK", p, &UITutorial_Base::OnClick_Exit, 180, 56, 4), {0, -250, 0})->gameObject());
    GameObject* grid = Build::Child(root, "grid_Dot");
    UILayout::Place(grid, {0, -210, 0});
    // Dots, OffDots and OnDots are filled in step, since SetIndexInfo uses one index for both
    // faces of a dot. The eight dots are first centred for a full row, from x -98 to 98;
    // Initialize places them again for the number really shown.
    for (int32_t i = 0; i < UITutorial_Base::kMaxDots; ++i) {
        GameObject* dot = Build::Child(grid, "Dot_" + std::to_string(i));
        UILayout::Place(dot, {(static_cast<float>(i) - (UITutorial_Base::kMaxDots - 1) / 2.0f) * UITutorial_Base::kDotSpacing, 0, 0});
        p->Dots.emplace_back(dot);
        p->OffDots.emplace_back(Build::Sprite(dot, "Off", "tutorial_dot_off", 16, 16, 3)->gameObject());
        p->OnDots.emplace_back(Build::Sprite(dot, "On", "tutorial_dot_on", 16, 16, 4)->gameObject());
    }
}

void BuildInfoPopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kPopupDepth);
    auto* p = root.AddComponent<UITutorialPopup>();
    Build::Collider(Build::Widget(root, "Blocker", 1280, 720, 0));
    Build::Sprite(root, "BG", "tutorial_info_bg", 900, 600, 1);
    p->lbl_Title = engine::Ref<UILabel>(Build::At(Build::Label(root, "lbl_Title", "", 30, 800), {0, 250, 0}));
    p->lbl_Title->set_depth(3);
    p->texture_Tuto = engine::Ref<GameObject>(Build::At(Build::Texture(root, "texture_Tuto", 360, 300, 2), {-220, 20, 0})->gameObject());
    GameObject* table = Build::Child(root, "table_TutorialInfo");
    UILayout::Place(table, {200, 150, 0});
    p->table_TutorialInfo = engine::Ref<GameObject>(table);
    // Builds one row of marks for each page count: row 1 has one mark, row 2 two, row 3 three.
    // They are stored in that order, so a popup of n pages uses entry n - 1.
    for (int i = 1; i <= 3; ++i) {
        GameObject* marks = Build::Child(root, "obj_EventNumType" + std::to_string(i));
        UILayout::Place(marks, {0, -220, 0});
        // Each mark is an unlit dot with its lit face over it.
        for (int k = 0; k < i; ++k) {
            // Centres the row on its parent: two marks stand at x -14 and 14, three at -28, 0 and
            // 28.
            GameObject* mark = Build::At(Build::Sprite(marks, "Mark_" + std::to_string(k), "tutorial_dot_off", 16, 16, 3),
                                         {(static_cast<float>(k) - (i - 1) / 2.0f) * 28.0f, 0, 0})
                                   ->gameObject();
            // The lit face is a child one depth above the unlit dot, so switching it alone changes
            // the mark without touching the dot below.
            GameObject* lit = Build::Sprite(mark, "Active", "tutorial_dot_on", 16, 16, 4)->gameObject();
            lit->SetActive(false);
            if (i == 1) p->obj_Active1 = engine::Ref<GameObject>(lit);
            if (i == 2) p->obj_Active2.emplace_back(lit);
            if (i == 3) p->obj_Active3.emplace_back(lit);
        }
        marks->SetActive(false);
        p->obj_EventNumType.emplace_back(marks);
    }
    p->obj_L = engine::Ref<GameObject>(
        Build::At(Build::Button(root, "obj_L", "<", p, &UITutorialPopup::OnClickL, 60, 60, 4), {-400, 20, 0})->gameObject());
    p->obj_R = engine::Ref<GameObject>(
        Build::At(Build::Button(root, "obj_R", ">", p, &UITutorialPopup::OnClickR, 60, 60, 4), {400, 20, 0})->gameObject());
    p->obj_BtnConfirm = engine::Ref<GameObject>(
        Build::At(Build::Button(root, "obj_BtnConfirm", "OK", p, &UITutorialPopup::OnClickExit, 180, 56, 4), {0, -260, 0})->gameObject());
    // Hidden until SetInfo first reaches the last page. The X button below is not stored in a
    // field and stays visible on each page, so the popup can be left early.
    p->obj_BtnConfirm->SetActive(false);
    Build::At(Build::Button(root, "obj_BtnExit", "X", p, &UITutorialPopup::OnClickExit, 50, 50, 4), {420, 270, 0});
}

void BuildInfoRow(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* row = root.AddComponent<UIListItemTutorialInfo>();
    // The title stands on the row's line and the detail hangs below it, however many lines
    // either wraps to.
    row->lbl_Title = engine::Ref<UILabel>(Build::Label(root, "lbl_Title", "", 24, 380));
    row->lbl_Title->set_pivot(engine::ui::Pivot::Bottom);
    row->lbl_Detail = engine::Ref<UILabel>(Build::At(Build::Label(root, "lbl_Detail", "", 20, 380), {0, -6, 0}));
    row->lbl_Detail->set_pivot(engine::ui::Pivot::Top);
    row->lbl_Title->set_depth(3);
    row->lbl_Detail->set_depth(3);
}

void BuildInGameInfo(GameObject& root) {
    root.set_layer(Build::kUILayer);
    // Stays under the popups, which use kPopupDepth itself.
    Build::Panel(root, kPopupDepth - 50);
    auto* p = root.AddComponent<UITutorialInfo>();
    Build::Sprite(root, "BG", "tutorial_info_bg", 760, 260, 1);
    p->CharPosition = engine::Ref<GameObject>(Build::At(Build::Child(root, "CharPosition")->transform(), {-300, 0, 0})->gameObject());
    p->lbl_Title = engine::Ref<UILabel>(Build::At(Build::Label(root, "lbl_Title", "", 28, 520), {60, 100, 0}));
    p->lbl_Page = engine::Ref<UILabel>(Build::At(Build::Label(root, "lbl_Page", "", 20, 120), {320, 100, 0}));
    GameObject* scroll = Build::At(Build::Child(root, "scrollView_TutorialInfo")->transform(), {60, 0, 0})->gameObject();
    p->lbl_InfoDetail = engine::Ref<UILabel>(Build::Label(scroll, "lbl_InfoDetail", "", 22, 520));
    p->scrollView_TutorialInfo = engine::Ref<GameObject>(scroll);
    p->progressBar_TutorialInfo =
        engine::Ref<GameObject>(Build::At(Build::Sprite(root, "progressBar_TutorialInfo", "tutorial_progress", 520, 8, 2), {60, -90, 0})->gameObject());
    for (UILabel* l : {p->lbl_Title.get(), p->lbl_Page.get(), p->lbl_InfoDetail.get()}) l->set_depth(3);
    p->btn_Next = engine::Ref<engine::ui::UIButton>(
        Build::At(Build::Button(root, "btn_Next", ">", p, &UITutorialInfo::OnClickNextPage, 60, 60, 4), {330, -100, 0}));
}

// An instance of a "ui" template under parent at its origin, named name; null (logged) when the
// template is missing.
GameObject* MakeTutoUI(std::string_view templateName, std::string_view name, engine::Transform* parent) {
    // An empty result means that no template of this name was found. The log names the full "ui/"
    // path that was looked for.
    const std::string resolved = UIFrameworkHooks::ResolveTemplate("ui", templateName);
    if (resolved.empty()) {
        Debug::LogError("[Tutorial] template not found: ui/" + std::string(templateName));
        return nullptr;
    }
    GameObject* go = UIPopupBase_::InstantiateNamed(resolved, name);
    if (!go) return nullptr;
    // The second argument keeps the local transform instead of the world one. Position and scale
    // are then reset, so the instance sits at the parent's origin whatever the template held. With
    // no parent it is left where it was instantiated.
    if (parent) go->transform()->SetParent(parent, false);
    go->transform()->set_localPosition(Vector3::zero());
    go->transform()->set_localScale(Vector3::one());
    return go;
}

void BuildSimplePopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kPopupDepth);
    auto* p = root.AddComponent<UITutoSimple_Popup>();
    Build::Collider(Build::Widget(root, "Blocker", 1280, 720, 0));
    // The order must follow the values of SimplePopupType (0, 1, 2), because UiInit compares the
    // type with the index of the entry.
    const char* keys[] = {"Tutorial_Simple_UnitAttack", "Tutorial_Simple_UnitSkill", "Tutorial_Simple_Skill"};
    for (int i = 0; i < 3; ++i) {
        GameObject* info = Build::Child(root, "PopupInfo_" + std::to_string(i));
        Build::Sprite(info, "BG", "tutorial_simple_bg", 700, 300, 1);
        // The text is looked up while the template is built; UiInit only switches the entries on
        // and off.
        Build::Label(info, "Label", qoLocalization::Get(keys[i]), 24, 640)->set_depth(2);
        info->SetActive(false);
        p->PopupInfo.emplace_back(info);
    }
    Build::At(Build::Button(root, "Btn_Exit", "OK", p, &UITutoSimple_Popup::OnClickExit, 180, 56, 3), {0, -190, 0});
}

void BuildDialogueNotice(GameObject& root) {
    root.set_layer(Build::kUILayer);
    // Unlike the popups, the notice gets no blocker and no button. It goes away by its timer or
    // through SetActive(false).
    Build::Panel(root, kPopupDepth + 50);
    auto* p = root.AddComponent<UIDialoguePopup>();
    Build::Sprite(root, "BG", "tutorial_notice_bg", 700, 90, 1);
    p->label_Desc = engine::Ref<UILabel>(Build::Label(root, "label_Desc", "", 24, 660));
    p->label_Desc->set_depth(2);
}

// The slot is a local static, created on first use, so it does not depend on the order in which
// global objects are set up.
engine::Ref<UIDialoguePopup>& DialogueNoticeSlot() {
    static engine::Ref<UIDialoguePopup> slot;
    return slot;
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(UIDialoguePopup, std::string(UIDialoguePopup::kTemplatePath), BuildDialogueNotice);
TOV_UI_POPUP_TEMPLATE(UISkipNoticePopup, BuildSkipNotice);
TOV_UI_POPUP_TEMPLATE(UITutorial_Base, BuildPageBook);
TOV_UI_POPUP_TEMPLATE(UITutorialPopup, BuildInfoPopup);
TOV_UI_POPUP_TEMPLATE(UITutoSimple_Popup, BuildSimplePopup);
// Rows and the in-game panel are not popups with an Attribute, so their path is spelled out. It
// must stay "ui/" plus kTemplate, the type and name that MakeTutoUI asks for.
TOV_UI_BUILTIN_TEMPLATE(UIListItemTutorialInfo, "ui/" + std::string(UIListItemTutorialInfo::kTemplate), BuildInfoRow);
TOV_UI_BUILTIN_TEMPLATE(UITutorialInfo, "ui/" + std::string(UITutorialInfo::kTemplate), BuildInGameInfo);

// ---- the skip notice ---------------------------------------------------------------------------

void UISkipNoticePopup::SetActive(bool bActive, std::function<void()> ok, const TutorialSkipPopupInfo& info) {
    // A request to close goes to the one-argument form, and the callback and texts are ignored.
    if (!bActive) return SetActive(false);
    if (UISkipNoticePopup* p = Inst()) p->Initialize(std::move(ok), info);
}

void UISkipNoticePopup::Initialize(std::function<void()> ok, const TutorialSkipPopupInfo& info) {
    okCallBack = std::move(ok);
    TutoText(label_Tip, info.titleTip);
    TutoText(label_SkipText, info.skipText);
    // Stops at the shorter of the two lists: with two texts the third label keeps its content, and
    // a fourth text would have no label to go to.
    for (std::size_t i = 0; i < info.textInfos.size() && i < label_TypeText.size(); ++i)
        if (UILabel* l = label_TypeText[i].get()) {
            l->set_text(qoLocalization::Get(info.textInfos[i].text));
            l->transform()->set_localPosition(info.textInfos[i].labelPosition);
        }
    // With an empty path, or when loading fails, the texture already set stays in place.
    if (GameObject* image = tex_Image.get(); image && !info.imagePath.empty())
        if (auto texture = UI::LoadTexture("image", info.imagePath))
            if (auto* t = image->GetComponent<engine::ui::UITexture>()) t->mainTexture = texture;
}

void UISkipNoticePopup::OnClick_Confirm() {
    // The callback is moved into a local first, because closing may destroy this popup and its
    // members with it. After that only the local is touched, and the callback runs with the notice
    // already closed.
    auto ok = std::move(okCallBack);
    SetActive(false);
    if (ok) ok();
}

void UISkipNoticePopup::OnClick_Cancel() {
    // The callback is simply not called, so the caller hears nothing of a cancel.
    SetActive(false);
}

bool UITutorial::OpenSkipNotice(const TutorialSkipPopupInfo& info, std::function<void()> ok) {
    UISkipNoticePopup::SetActive(true, std::move(ok), info);
    // The opening call reports nothing when no instance can be had, so the result is read from the
    // popup's state.
    return UISkipNoticePopup::GetActive();
}

// ---- the animated notice ----------------------------------------------------------------------

UIDialoguePopup* UIDialoguePopup::GetInst() {
    // Looks only and never creates, which makes it the right call for closing or testing. Inst is
    // the one that builds a notice when none is up.
    return DialogueNoticeSlot().get();
}

UIDialoguePopup* UIDialoguePopup::Inst() {
    // An existing notice is handed back as it is, and its running timer is not restarted.
    if (UIDialoguePopup* p = GetInst()) return p;
    GameObject* obj = engine::Templates::Instantiate(kTemplatePath);
    if (!obj) return nullptr;
    obj->set_name("UIDialoguePopup");
    SceneUI::UIChildAttach(obj);
    obj->transform()->set_localPosition({0, 0, -10});
    obj->transform()->set_localScale(Vector3::one());
    // The slot is not filled here but in OnEnable, when the new notice becomes active.
    return obj->GetComponent<UIDialoguePopup>();
}

void UIDialoguePopup::SetActive(bool bActive) {
    if (bActive) {
        (void)Inst();
        return;
    }
    if (UIDialoguePopup* p = GetInst()) {
        // Deactivating first lets OnDisable empty the slot at once, whenever the destruction
        // itself takes effect.
        p->gameObject()->SetActive(false);
        engine::Object::Destroy(p->gameObject());
    }
}

void UIDialoguePopup::OnEnable() {
    DialogueNoticeSlot() = engine::Ref<UIDialoguePopup>(this);
    // The time runs from enabling, not from SetInfo, so the text and the step have to be set soon
    // after Inst.
    StartCoroutine(Play());
}

void UIDialoguePopup::OnDisable() {
    // Clears the slot only while it still names this notice. If a newer one has taken it, the
    // older one's disable must not drop that entry.
    if (DialogueNoticeSlot().get() == this) DialogueNoticeSlot().reset();
}

void UIDialoguePopup::SetInfo(const std::string& desc, TutorialSequence* step, std::function<void()> animationEnd) {
    seq = engine::Ref<TutorialSequence>(step);
    // Without a step the callback is dropped too, so an answer is only ever kept together with the
    // step it belongs to.
    popupAnimationEnd = step ? std::move(animationEnd) : nullptr;
    if (UILabel* l = label_Desc.get()) l->set_text(desc);
}

engine::Routine UIDialoguePopup::Play() {
    co_await engine::WaitForSeconds{kAnimationSeconds};
    AnimationEnd();
}

void UIDialoguePopup::AnimationEnd() {
    // Step and answer are copied out before SetActive(false) destroys the notice that holds them.
    // The member is set to null explicitly because a moved-from std::function has no guaranteed
    // state.
    engine::Ref<TutorialSequence> step = seq;
    std::function<void()> answer = std::move(popupAnimationEnd);
    popupAnimationEnd = nullptr;
    SetActive(false);
    // The step is checked after closing, so one that has been destroyed by then gets no answer. As
    // the slot is already empty, the answer can open a new notice.
    if (step && answer) answer();
}

// ---- the page book -----------------------------------------------------------------------------

UITutorial_Base* UITutorial_Base::Init(const std::vector<TutorialBasePopupInfo>& pages) {
    UITutorial_Base* p = Inst();
    // The null result is passed on: the step that opens the book uses it to end itself.
    if (p) p->Initialize(pages);
    return p;
}

void UITutorial_Base::Initialize(const std::vector<TutorialBasePopupInfo>& pages) {
    // The pages must be stored before SetIndexInfo runs, because it checks the index against them.
    _info = pages;
    // One page shows no dots.
    const std::size_t from = pages.size() == 1 ? 0 : pages.size();
    // With three pages dots 0 to 2 are shown and the other five hidden. With more than eight pages
    // all eight are shown.
    for (std::size_t i = 0; i < Dots.size(); ++i)
        if (GameObject* d = Dots[i].get()) d->SetActive(i < from);
    // The grid lays out the dots shown, centred under the page.
    const std::size_t shown = std::min(from, Dots.size());
    // Three dots land at x -28, 0 and 28. When none is shown the loop does not run, so the
    // unsigned shown - 1 is never worked out from zero.
    for (std::size_t i = 0; i < shown; ++i)
        if (GameObject* d = Dots[i].get())
            UILayout::Place(d, {(static_cast<float>(i) - static_cast<float>(shown - 1) / 2.0f) * kDotSpacing, 0, 0});
    SetIndexInfo(0);
}

void UITutorial_Base::SetIndexInfo(int32_t index) {
    // The arrow handlers pass the current index plus or minus one unchecked, so this test is what
    // stops paging at either end.
    if (index < 0 || index >= static_cast<int32_t>(_info.size())) return;
    _currentIndex = index;
    const bool paged = _info.size() > 1;
    for (std::size_t i = 0; i < OnDots.size() && paged; ++i) {
        TutoShow(OnDots[i], static_cast<int32_t>(i) == index);
        TutoShow(OffDots[i], static_cast<int32_t>(i) != index);
    }
    // On the middle page of three both arrows show and no exit does. A one-page book shows the
    // exits at once and no arrows.
    const bool last = index == static_cast<int32_t>(_info.size()) - 1;
    TutoShow(btn_Left, index > 0);
    TutoShow(btn_Right, !last);
    TutoShow(btn_Exit, last);
    TutoShow(btn_Exit2, last);
    const TutorialBasePopupInfo& page = _info[static_cast<size_t>(index)];
    TutoText(label_Contents, page.ContentsKey);
    TutoText(label_Title, page.TitleKey);
    GameObject* picture = tex_Main.get();
    GameObject* video = video_Main.get();
    if (page.IsImage) {
        if (video) {
            // The player is stopped while its object is still active, so the film does not run on
            // behind the picture.
            if (auto* player = video->GetComponent<engine::VideoPlayer>(); player && player->isPlaying()) player->Stop();
            video->SetActive(false);
        }
        if (picture) {
            picture->SetActive(true);
            if (auto* t = picture->GetComponent<engine::ui::UITexture>()) t->mainTexture = UI::LoadTexture("image", page.Resource);
        }
    } else if (video) {
        if (picture) picture->SetActive(false);
        video->SetActive(true);
        auto* player = video->GetComponent<engine::VideoPlayer>();
        // A film left from another page is stopped before the player gets a new address.
        if (player && player->isPlaying()) player->Stop();
        if (player) {
            // Resource is a bare name: "intro" becomes Movie/intro.mp4 under the streaming assets
            // folder.
            player->source = engine::VideoSource::Url;
            player->set_url((engine::DataPaths::streamingAssetsPath() / ("Movie/" + page.Resource + ".mp4")).string());
        }
        // Comes after source and address are set, since the box is handed the player to start.
        // StartFrame goes back to 0 so that no earlier value carries over.
        if (auto* box = video->GetComponent<StreamVideoBox>()) {
            box->StartFrame = 0;
            box->SetStart(player ? player->clip() : nullptr, player);
        }
    }
    // Both widgets take the page's size, the hidden one too. Either may be null and is then
    // skipped.
    for (GameObject* g : {picture, video})
        if (auto* w = g ? g->GetComponent<engine::ui::UIWidget>() : nullptr) {
            w->set_width(page.Width);
            w->set_height(page.Height);
        }
}

bool UITutorial_Base::ExitShown() const {
    // Reading one exit button is enough, as SetIndexInfo switches both alike. activeSelf is the
    // button's own flag and does not tell whether its parents are active.
    return btn_Exit && btn_Exit->activeSelf();
}

void UITutorial_Base::OnDestroyAfter() {
    // The tutorial is moved on here and not in OnClick_Exit, so closing the book by other means
    // counts as well. It takes a running group, an opener that still exists and is the current
    // step, and a step that has not ended already.
    UIPopupBase_::OnDestroyAfter();
    // Only the step that opened the book moves on: a later step is not skipped by a late close.
    TutorialGroup* g = TutorialController::RunningGroup();
    if (g && openedBy && g->CurrentSequence() == openedBy.get() && !openedBy->isEndSequence) g->NextSequence();
}

// ---- the info popup ----------------------------------------------------------------------------

void UITutorialPopup::OnTutorialPopup(const std::vector<TutorialPopupInfo>& pages, const std::string& titleKey) {
    gameObject()->SetActive(true);
    infos = pages;
    currentIndex = 0;
    TutoText(lbl_Title, titleKey);
    // Mark rows exist for one to three pages only. For another count the work stops here, with the
    // title set and no page filled.
    if (pages.empty() || pages.size() > 3) return;
    // Two pages light up entry 1, the row with two marks, and hide the other rows.
    for (std::size_t i = 0; i < obj_EventNumType.size(); ++i) TutoShow(obj_EventNumType[i], i == pages.size() - 1);
    SetInfo(0);
}

void UITutorialPopup::SetInfo(int32_t index) {
    // Takes the unchecked index from the arrow handlers, so a press beyond either end changes
    // nothing.
    if (index < 0 || index >= static_cast<int32_t>(infos.size())) return;
    currentIndex = index;
    const bool last = index == static_cast<int32_t>(infos.size()) - 1;
    TutoShow(obj_R, !last);
    TutoShow(obj_L, index > 0);
    // Switched on but not off again: once the last page has been seen, the button stays while the
    // player pages back.
    if (last) TutoShow(obj_BtnConfirm, true);
    const TutorialPopupInfo& page = infos[static_cast<size_t>(index)];
    if (GameObject* tex = texture_Tuto.get())
        if (auto* t = tex->GetComponent<engine::ui::UITexture>()) t->mainTexture = UI::LoadTexture("image", page.textureName);
    // Title i is shown with detail i below, so the lists must be equally long. On a mismatch the
    // rows already shown are left alone.
    if (page.title.size() != page.detail.size()) {
        Debug::LogError("[SetInfo] title.Length != detail.Length");
        return;
    }
    // The rows belong to the page before. A row that is already gone is skipped, and the list is
    // emptied so that it holds the new page's rows only.
    for (auto& row : currentInfos)
        if (UIListItemTutorialInfo* r = row.get()) engine::Object::Destroy(r->gameObject());
    currentInfos.clear();
    engine::Transform* table = table_TutorialInfo ? table_TutorialInfo->transform() : nullptr;
    // Each row below the one before, by its height: a detail may wrap to several lines.
    float y = 0.0f;
    for (std::size_t i = 0; i < page.title.size(); ++i) {
        GameObject* go = MakeTutoUI(UIListItemTutorialInfo::kTemplate, UIListItemTutorialInfo::kTemplate, table);
        auto* row = go ? go->GetComponent<UIListItemTutorialInfo>() : nullptr;
        if (!row) break;
        UILayout::Place(go, {0.0f, y, 0.0f});
        // Set wants finished texts, so the keys are looked up here. A one-line title of 24 and a
        // one-line detail of 20 return 50; with the gap of 12 the rows start at y 0, -62 and -124.
        y -= row->Set(qoLocalization::Get(page.title[i]), qoLocalization::Get(page.detail[i])) + 12.0f;
        currentInfos.emplace_back(row);
    }
    ActiveNumberObj();
}

void UITutorialPopup::ActiveNumberObj() {
    // The single mark of a one-page popup has its own field, and there is no other mark to put
    // out.
    if (infos.size() == 1) {
        TutoShow(obj_Active1, true);
        return;
    }
    const auto& marks = infos.size() == 2 ? obj_Active2 : obj_Active3;
    // The choice above falls back to the three-mark list for any count but two, so this test must
    // come before the list is used.
    if (infos.size() != 2 && infos.size() != 3) return;
    for (std::size_t i = 0; i < marks.size(); ++i) TutoShow(marks[i], static_cast<int32_t>(i) == currentIndex);
}

float UIListItemTutorialInfo::Set(const std::string& title, const std::string& detail) {
    float height = 0.0f;
    if (UILabel* l = lbl_Title.get()) {
        l->set_text(title);
        // An empty text may print with no height, so at least one line of the label's font size is
        // counted.
        height += std::max(l->printedSize().y, static_cast<float>(l->fontSize()));
    }
    if (UILabel* l = lbl_Detail.get()) {
        l->set_text(detail);
        height += std::max(l->printedSize().y, static_cast<float>(l->fontSize()));
    }
    // The 6 is the gap that BuildInfoRow leaves between the title and the detail.
    return height + 6.0f;
}

// ---- the in-game info panel --------------------------------------------------------------------

UITutorialInfo* UITutorialInfo::Make(engine::Transform* parent, engine::MonoBehaviour* receiver) {
    // Gives null when the template is missing or does not carry the component; the receiver is
    // only bound to a panel that was really made.
    GameObject* go = MakeTutoUI(kTemplate, "UITutorialInfo", parent);
    auto* info = go ? go->GetComponent<UITutorialInfo>() : nullptr;
    if (info) info->EventReceiver = engine::Ref<engine::MonoBehaviour>(receiver);
    return info;
}

void UITutorialInfo::OnClickNextPage() {
    // The receiver is stored as a plain component, so the cast finds out whether it also
    // implements EventDelegate. If it is gone or does not, the press does nothing.
    if (auto* r = dynamic_cast<EventDelegate*>(EventReceiver.get())) r->OnClickNext();
}

void UITutorialPopup::OnClickExit() {
    // Closes before moving on, so the next step does not start with this popup still open. The tag
    // is the same value that TutorialPopupSequence::RunSequence puts in Action.
    SetActive(false);
    if (TutorialGroup* g = TutorialController::RunningGroup()) g->NextSequence(TutorialAction::InfoPopup);
}

// ---- the simple info popup ---------------------------------------------------------------------

void UITutoSimple_Popup::UiInit(SimplePopupType type) {
    // Reset at each opening: both ways of closing leave the flag set, and a popup that was used
    // before would otherwise ignore its exit button.
    isExit = false;
    // Type 1 shows entry 1 alone. None has the value 3, beyond the three entries, and is ruled out
    // by name as well, so it hides them all.
    for (std::size_t i = 0; i < PopupInfo.size(); ++i)
        TutoShow(PopupInfo[i], type != SimplePopupType::None && static_cast<int32_t>(i) == static_cast<int32_t>(type));
}

void UITutoSimple_Popup::OnClickExit() {
    if (isExit) return;
    // Set before anything else happens, because SetActive(false) below leads to OnDisableAfter,
    // which calls this method when the flag is clear. Without it one press could move the tutorial
    // on twice.
    isExit = true;
    if (TutorialGroup* g = TutorialController::RunningGroup()) {
        const TutorialSequence* s = g->CurrentSequence();
        // A current step that waits for BattleClear is answered with that tag; otherwise, or with
        // no current step, InfoPopup is sent.
        g->NextSequence(s && s->Action == TutorialAction::BattleClear ? TutorialAction::BattleClear
                                                                       : TutorialAction::InfoPopup);
    }
    SetActive(false);
}

void UITutoSimple_Popup::OnDisableAfter() {
    UIPopupBase_::OnDisableAfter();
    // Being disabled without a press on the button counts as an exit, so the tutorial does not
    // stay on a popup that is no longer there.
    if (!isExit) OnClickExit();
}

// ---- the steps ---------------------------------------------------------------------------------

void TutorialBasePopupSequence::Read(const SocketJSONObject& f) {
    // A second Read replaces the pages instead of adding to them. A missing or non-array field
    // leaves the list empty, and entries that are not objects are skipped. The defaults (picture,
    // 600 by 340) repeat those of TutorialBasePopupInfo.
    Infos.clear();
    if (auto list = f.GetField("Infos"); list && list->IsArray())
        for (const auto& e : list->list())
            if (e && e->IsObject())
                Infos.push_back({Fields::Text(*e, "TitleKey"), Fields::Bool(*e, "IsImage", true), Fields::Text(*e, "Resource"),
                                 Fields::Text(*e, "ContentsKey"), Fields::Int(*e, "Width", 600), Fields::Int(*e, "Height", 340)});
}

void TutorialBasePopupSequence::RunSequence() {
    TutorialSequence::RunSequence();
    // The opener is recorded after Init, and OnDestroyAfter needs it to move on. If there is no
    // book, nothing would ever close, so the step ends itself.
    if (UITutorial_Base* book = UITutorial_Base::Init(Infos))
        book->openedBy = engine::Ref<TutorialSequence>(this);
    else
        EndSequence();
}

void TutorialPopupSequence::Read(const SocketJSONObject& f) {
    TitleKey = Fields::Text(f, "TitleKey");
    TutorialPopupInfos.clear();
    // Entries that are not strings are left out and the rest close up: a title list of "a", 5, "b"
    // gives two titles, which SetInfo then rejects against three details.
    auto texts = [](const SocketJSONObject& e, std::string_view name) {
        std::vector<std::string> out;
        if (auto v = e.GetField(name); v && v->IsArray())
            for (const auto& s : v->list())
                if (s && s->IsString()) out.emplace_back(s->str());
        return out;
    };
    if (auto list = f.GetField("TutorialPopupInfo"); list && list->IsArray())
        for (const auto& e : list->list())
            if (e && e->IsObject()) TutorialPopupInfos.push_back({texts(*e, "title"), texts(*e, "detail"), Fields::Text(*e, "textureName")});
}

void TutorialPopupSequence::RunSequence() {
    // Set before the base class runs, so the step already carries its tag when it starts.
    Action = TutorialAction::InfoPopup;
    TutorialSequence::RunSequence();
    // The step shows its own pages; its exit moves the tutorial on.
    if (UITutorialPopup* p = UITutorialPopup::Inst())
        p->OnTutorialPopup(TutorialPopupInfos, TitleKey);
    else
        EndSequence();
}

void TutorialSimplePopupSequence::Read(const SocketJSONObject& f) {
    // A missing field gives 0, the unit attack explanation. The number is not checked, and one
    // outside 0 to 2 shows no entry in UiInit.
    SimplePopupType = static_cast<UITutoSimple_Popup::SimplePopupType>(Fields::Int(f, "SimplePopupType", 0));
}

void TutorialSimplePopupSequence::RunSequence() {
    Action = TutorialAction::InfoPopup;
    TutorialSequence::RunSequence();
    if (UITutoSimple_Popup* p = UITutoSimple_Popup::Inst())
        p->UiInit(SimplePopupType);
    else
        EndSequence();
}

void TutorialSimplePopupSequence::OnStopSequence() {
    if (UITutoSimple_Popup* p = UITutoSimple_Popup::GetInst()) {
        // The step is being stopped, not finished. With the flag set first, the disable that
        // follows does not count as an exit and does not move the tutorial on. GetInst is used so
        // that stopping never creates a popup.
        p->isExit = true;
        UITutoSimple_Popup::SetActive(false);
    }
    TutorialSequence::OnStopSequence();
}

TutorialSequence* AddPopupStepOfKind(engine::GameObject& go, std::string_view kind) {
    // These names must equal what each class returns from Kind(). An unknown kind adds nothing and
    // gives null, which the caller has to handle.
    if (kind == "TutorialBasePopupSequence") return go.AddComponent<TutorialBasePopupSequence>();
    if (kind == "TutorialPopupSequence") return go.AddComponent<TutorialPopupSequence>();
    if (kind == "TutorialSimplePopupSequence") return go.AddComponent<TutorialSimplePopupSequence>();
    return nullptr;
}

}  // namespace Tutorial
