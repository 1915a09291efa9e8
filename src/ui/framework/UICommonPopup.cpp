/*
 * Builds the message boxes in code and carries each from opening to answer. Builder functions,
 * registered as templates, assemble the widgets and connect the buttons; a static SetActive or
 * InitUI call then fetches the one box of its kind and fills in its texts and, where it has them,
 * its callbacks. The OnBtnClick handlers tell the answers apart by the button's object name, so
 * builder and handler must use the same names. Callbacks are copied out of the box before they
 * run, because they may refill or close it. Where a box has an answered_ flag, handlers set it so
 * that the disable and destroy hooks do not run the cancel callback again.
 */
#include "ui/framework/UICommonPopup.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "core/CFunc.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/ConfirmRows.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UINotice_Popup.h"

using engine::GameObject;
using engine::Ref;
using engine::ui::Build;
using engine::ui::EventDelegate;
using engine::ui::UIButton;
using engine::ui::UILabel;

namespace {

// Above every lobby screen and popup (their panels sit at 100-800), below the toasts.
constexpr int32_t kBoxDepth = 950;
constexpr int32_t kBoxBackDepth = 10;

// Calling an empty std::function throws, so an absent callback is skipped here and the handlers
// need no test of their own.
void RunCallback(const PopupCallback& cb) {
    if (cb) cb();
}



// Rounds to the nearest step instead of cutting off: 0.5 gives 127.5 and so 128, 1.0 gives 255.
// Nothing is clamped, so the channel has to lie within 0 to 1 to fit two hexadecimal digits.
int32_t Byte(float channel) {
    return static_cast<int32_t>(std::lround(channel * 255.0f));
}

// ---- Templates -------------------------------------------------------------------------------------

// The box's frame: a panel above the screens, the back-key receiver, a full-screen background
// whose tap is the "tap outside", and the window that keeps taps on it from reaching the background.
// A box whose text is coloured dark (the shared box text colour) stands on the light sheet, so the
// text reads; the others keep the slate window under their light text.
constexpr const char* kDarkWindow = "popup_window";
constexpr const char* kLightWindow = "popup_paper";

// Adds T to the root and returns it, so that a builder can hang its own widgets on the same root
// and store them in the box's fields. The background takes depth 0 and the window depth 1, which
// is why the builders put their contents at depth 2.
template <class T>
T* BuildBoxFrame(GameObject& root, int32_t width, int32_t height, const char* window_ = kDarkWindow) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kBoxDepth);
    T* box = root.AddComponent<T>();
    root.AddComponent<EscapeReceiver>()->nDepth = kBoxBackDepth;
    UIButton* bg = Build::Button(root, "BG", "", 4000, 4000, 0);
    // Decided at compile time: a class without OnClickOut still gets the background, but a tap on
    // it has no handler. Of the boxes built here, the ones derived from UICommonPopupBase have it.
    if constexpr (requires(T & t) { t.OnClickOut(); }) {
        bg->onClick.push_back({box, &T::OnClickOut});
    }
    engine::ui::UISprite* window = Build::Sprite(root, "Window", window_, width, height, 1);
    Build::Collider(window);
    return box;
}

// The close button: a small square "X" inside the window's top-right corner.
template <class T, class C>
void CloseButton(GameObject& root, T* box, void (C::*handler)(), int32_t width, int32_t height) {
    constexpr int32_t kSide = 56;
    // Distance from the window's edges to the button's centre: a margin of 12 plus half the side,
    // 28, makes 40. In an 800 by 460 window the centre lands at (360, 190), measured from the
    // middle of the window.
    constexpr float kInset = 12.0f + kSide / 2.0f;
    // The handler's class C is deduced apart from T, because a handler inherited from
    // UICommonPopupBase has the base as its class and would not match T.
    Build::At(Build::Button(&root, "btn_Close", "X", box, handler, kSide, kSide, 2),
              {static_cast<float>(width) / 2.0f - kInset, static_cast<float>(height) / 2.0f - kInset, 0.0f});
}

// Null when the button has no "Label" child, so callers test the result before they ask for the
// label component.
GameObject* Caption(UIButton* btn) {
    engine::Transform* t = btn->transform()->Find("Label");
    return t ? t->gameObject() : nullptr;
}

// Shared by the general box and its copies; T decides which component is added and whose handlers
// the buttons call.
template <class T>
void BuildCommonBox(GameObject& root) {
    T* box = BuildBoxFrame<T>(root, 800, 460, kLightWindow);
    box->desc = Build::Label(root, "desc", "", 26, 700);
    box->desc->transform()->set_localPosition(engine::Vector3(0.0f, 40.0f, 0.0f));
    box->desc->set_depth(2);

    // The confirm rows come from the shared builder; the button it returns supplies the caption
    // kept in label_Ok.
    UIButton* ok = BuildConfirmRows(root, box, -150.0f);
    if (GameObject* cap = Caption(ok)) box->label_Ok = cap->GetComponent<UILabel>();

    CloseButton(root, box, &T::OnClick_Exit, 800, 460);
}

void BuildCommon5(GameObject& root) {
    UICommon5Popup* box = BuildBoxFrame<UICommon5Popup>(root, 800, 500);
    box->label_Title = Build::Label(root, "label_Title", "", 30, 700);
    box->label_Title->transform()->set_localPosition(engine::Vector3(0.0f, 180.0f, 0.0f));
    box->label_Title->set_depth(2);
    box->label_Desc = Build::Label(root, "label_Desc", "", 26, 700);
    box->label_Desc->set_depth(2);
    // The name is "btn_OK" with a capital K, unlike the "btn_Ok" of the general box. OnBtnClick
    // compares it exactly, so changing either spelling alone would make this button close the box
    // without an answer.
    UIButton* yes =
        Build::At(Build::Button(&root, "btn_OK", "", box, &UICommon5Popup::OnBtnClick, 200, 70, 2),
                  {-130.0f, -170.0f, 0.0f});
    UIButton* no = Build::At(Build::Button(&root, "btn_No", "", box, &UICommon5Popup::OnBtnClick, 200, 70, 2),
                             {130.0f, -170.0f, 0.0f});
    box->btn_Yes = yes->gameObject();
    box->btn_No = no->gameObject();
    // The buttons are created without a caption and get their labels here, so that SetActive can
    // write both captions on each opening.
    box->label_Yes = Build::Label(yes, "Label", "", 22);
    box->label_No = Build::Label(no, "Label", "", 22);
    CloseButton(root, box, &UICommon5Popup::OnClick_Exit, 800, 500);
}

// Has no answer buttons and no callbacks; the close button is the one control connected here.
void BuildTitleDesc(GameObject& root) {
    UICommon_TitleDescPopup* box = BuildBoxFrame<UICommon_TitleDescPopup>(root, 900, 600);
    box->label_Title = Build::Label(root, "label_Title", "", 30, 800);
    box->label_Title->transform()->set_localPosition(engine::Vector3(0.0f, 240.0f, 0.0f));
    box->label_Title->set_depth(2);
    box->label_Desc = Build::Label(root, "label_Desc", "", 24, 800);
    box->label_Desc->set_depth(2);
    CloseButton(root, box, &UICommon_TitleDescPopup::OnClick_Exit, 900, 600);
}

void BuildCommon3(GameObject& root) {
    UICommon3Popup* box = BuildBoxFrame<UICommon3Popup>(root, 900, 460);
    box->desc = Build::Label(root, "desc", "", 26, 800);
    box->desc->transform()->set_localPosition(engine::Vector3(0.0f, 40.0f, 0.0f));
    box->desc->set_depth(2);  // over its window
    // The yes button of this box is named "btn_Confirm", not "btn_Yes", and OnBtnClick looks for
    // that name. The captions given here stay in place when SetActive receives empty ones.
    UIButton* yes =
        Build::At(Build::Button(&root, "btn_Confirm", "Yes", box, &UICommon3Popup::OnBtnClick, 200, 70, 2),
                  {-250.0f, -150.0f, 0.0f});
    UIButton* no =
        Build::At(Build::Button(&root, "btn_No", "No", box, &UICommon3Popup::OnBtnClick, 200, 70, 2),
                  {0.0f, -150.0f, 0.0f});
    UIButton* ok =
        Build::At(Build::Button(&root, "btn_Ok", "OK", box, &UICommon3Popup::OnBtnClick, 200, 70, 2),
                  {250.0f, -150.0f, 0.0f});
    box->btn_Yes = yes->gameObject();
    box->btn_No = no->gameObject();
    box->btn_Ok = ok->gameObject();
    if (GameObject* c = Caption(yes)) box->label_Yes = c->GetComponent<UILabel>();
    if (GameObject* c = Caption(no)) box->label_No = c->GetComponent<UILabel>();
    if (GameObject* c = Caption(ok)) box->label_Ok = c->GetComponent<UILabel>();
    CloseButton(root, box, &UICommon3Popup::OnClick_Exit, 900, 460);
}

// Unlike the other builders, this one adds no close button: its two buttons lead to OnClick_Yes
// and OnClick_No.
void BuildCommon4(GameObject& root) {
    UICommon4Popup* box = BuildBoxFrame<UICommon4Popup>(root, 800, 460, kLightWindow);
    box->label_Desc = Build::Label(root, "label_Desc", "", 26, 700);
    box->label_Desc->transform()->set_localPosition(engine::Vector3(0.0f, 60.0f, 0.0f));
    box->label_Desc->set_depth(2);  // over its window
    engine::ui::UIToggle* check = Build::Toggle(root, "toggleCheck", 0, false, 50, 50, 2);
    check->transform()->set_localPosition(engine::Vector3(-200.0f, -60.0f, 0.0f));
    box->toggleCheck = check;
    Build::At(Build::Button(&root, "btn_Yes", "OK", box, &UICommon4Popup::OnClick_Yes, 200, 70, 2),
              {-130.0f, -160.0f, 0.0f});
    Build::At(Build::Button(&root, "btn_No", "Cancel", box, &UICommon4Popup::OnClick_No, 200, 70, 2),
              {130.0f, -160.0f, 0.0f});
}

TOV_UI_POPUP_TEMPLATE(UICommonPopup, BuildCommonBox<UICommonPopup>);
// A second template name for the same class: the builder adds a UICommonPopup component, so the
// battle version shares its fields, handlers and static operations.
TOV_UI_BUILTIN_TEMPLATE(UIBattleCommonPopup, "popup/UIBattleCommonPopup", BuildCommonBox<UICommonPopup>);
TOV_UI_POPUP_TEMPLATE(UICommonEscapePopup, BuildCommonBox<UICommonEscapePopup>);
TOV_UI_POPUP_TEMPLATE(UICommonPopup_Low, BuildCommonBox<UICommonPopup_Low>);
TOV_UI_POPUP_TEMPLATE(UICommon5Popup, BuildCommon5);
TOV_UI_POPUP_TEMPLATE(UICommon_TitleDescPopup, BuildTitleDesc);
TOV_UI_POPUP_TEMPLATE(UICommon3Popup, BuildCommon3);
TOV_UI_POPUP_TEMPLATE(UICommon4Popup, BuildCommon4);

}  // namespace

// ---- Shared helpers ----------------------------------------------------------------------------------

std::string CommonPopupColorText(std::string_view text) {
    // Without this an empty text would come back as bare colour tags and no longer test as empty.
    if (text.empty()) return {};
    const ColorRGBA c = CFunc::CommonPopupLabelDefault;
    // The tag needs 9 bytes: two brackets, six digits and the terminating zero. A colour of (1,
    // 0.5, 0) would turn "Hi" into "[ff8000]Hi[-]".
    char code[16];
    std::snprintf(code, sizeof code, "[%02x%02x%02x]", Byte(c.r), Byte(c.g), Byte(c.b));
    std::string out(code);
    out.append(text).append("[-]");
    return out;
}

void CloseSpinnerForPopup() {
    if (UILoadingPopup::GetActive()) UILoadingPopup::SetActive(false, 30.0f, false, 0);
}

// The order of the tests matters: the scene type is asked for only once the stage manager is known
// to exist.
bool TitleSceneRuleApplies() {
    return UIFrameworkHooks::StageManagerExists() &&
           UIFrameworkHooks::CurrentSceneType() == EUtil::SceneType::Title;
}

// ---- The general box -----------------------------------------------------------------------------------

void UICommonPopup::Create() {
    // The scene name is looked at only when the managers exist; without them the box takes the
    // ordinary path.
    const bool battle = UIFrameworkHooks::ManagersExists() &&
                        engine::SceneManager::GetActiveScene().name() == kBattleSceneName;
    if (!battle) {
        CreateFromTemplate(Attribute.bundleType, Attribute.templateName, Attribute.templateName);
        return;
    }
    const std::string resolved =
        UIFrameworkHooks::ResolveTemplate(BattleAttribute.bundleType, BattleAttribute.templateName);
    GameObject* obj = InstantiateNamed(resolved, BattleAttribute.templateName);
    if (!obj) return;
    SceneUI::UIBattleAttach(obj);
    // Local position and scale are relative to the parent, so they are reset after the box has
    // been attached to its battle parent, not before.
    obj->transform()->set_localPosition(engine::Vector3::zero());
    obj->transform()->set_localScale(engine::Vector3::one());
}

template <class T>
void UICommonPopupBase<T>::SetActive(bool bActive, PopupCallback callback_Ok, PopupCallback callback_No,
                                     EUtil::COMMONPOPUP_TYPE popupType, std::string_view desc,
                                     EUtil::COMMONPOPUP_NOTI_TYPE notiType) {
    // Closing ignores the remaining arguments and uses GetInst instead of Inst, so that a close
    // request does not create a box just to close it.
    if (!bActive) {
        if (T* box = UIPopupBase<T>::GetInst()) box->Close();
        return;
    }
    CloseSpinnerForPopup();
    // One message at a time: a self-closing note still up gives way to the box.
    UINotice_Popup::SetActive(false, {});
    // The coloured text is a separate string, made before Fill replaces popupDesc, so a desc that
    // views the open box's own popupDesc still arrives whole.
    std::string text = CommonPopupColorText(desc);
    T* box = UIPopupBase<T>::Inst();
    if (!box) return;
    box->Fill(std::move(callback_Ok), std::move(callback_No), popupType, std::move(text), notiType);
}

template <class T>
void UICommonPopupBase<T>::Fill(PopupCallback ok, PopupCallback no, EUtil::COMMONPOPUP_TYPE type,
                                std::string text, EUtil::COMMONPOPUP_NOTI_TYPE noti) {
    using CT = EUtil::COMMONPOPUP_TYPE;
    notiType = noti;
    popupType = type;
    callback_Yes = std::move(ok);
    callback_No = std::move(no);
    popupDesc = std::move(text);
    // A refilled box is a new question: clearing the flag lets the title-scene rule act again, now
    // with the new cancel callback.
    answered_ = false;

    // The notice that Back does not close answers with the notice's row.
    if (ShowConfirmRow(oneConfirm, twoConfirm, type == CT::NOTICE_NOBACK ? CT::NOTICE : type))
        this->StartCoroutine(ClosePopup());
    SetText(desc, popupDesc);
}

// A null button or an unknown name picks no callback and leaves answered_ unset, so the box closes
// as unanswered and the title-scene rule may still run the cancel callback.
template <class T>
void UICommonPopupBase<T>::OnBtnClick(GameObject* button) {
    const std::string name = button ? button->name() : std::string();
    const bool ok = name == "btn_Ok";
    const bool no = name == "btn_No";
    if (ok || no) Answered();
    // Copied before Close and run after it. The callback may open a box of the same kind, which
    // overwrites callback_Yes and callback_No; and if it ran first, the Close after it would shut
    // the box it had just refilled.
    PopupCallback chosen = ok ? callback_Yes : no ? callback_No : PopupCallback();
    this->Close();
    RunCallback(chosen);
}

// Marks the answer before closing; otherwise the title-scene rule could run callback_No during the
// close and this method would run it once more.
template <class T>
void UICommonPopupBase<T>::OnBtnNo() {
    Answered();
    PopupCallback no = callback_No;
    this->Close();
    RunCallback(no);
}

// Here the cancel callback runs while the box is still open, the reverse of the other handlers.
// Since Answered comes first, a box whose ExitRunsNo is false closes without its cancel callback
// even in the title scene.
template <class T>
void UICommonPopupBase<T>::OnClick_Exit() {
    Answered();
    // The callback may destroy this box, so it is reached through the Ref afterwards and not
    // through the this pointer.
    Ref<T> self(static_cast<T*>(this));
    if (ExitRunsNo()) {
        PopupCallback no = callback_No;
        RunCallback(no);
    }
    if (T* box = self.get()) box->Close();
}

template <class T>
void UICommonPopupBase<T>::OnClickOut() {
    if (popupType != EUtil::COMMONPOPUP_TYPE::NOTI || waitTime < DeleteTimeWhenNotice) return;
    // Stops the pending ClosePopup, which would otherwise be a second way to run callback_Yes for
    // the same note.
    this->StopAllCoroutines();
    waitTime = 0.0f;
    Answered();
    PopupCallback yes = callback_Yes;
    this->Close();
    RunCallback(yes);
}

template <class T>
engine::Routine UICommonPopupBase<T>::ClosePopup() {
    co_await engine::WaitForSeconds{1.5};
    // The type is tested after the wait, because the box may have been refilled with a question in
    // the meantime, and that must not be confirmed by a timer.
    if (popupType != EUtil::COMMONPOPUP_TYPE::NOTI) co_return;
    Answered();
    PopupCallback yes = callback_Yes;
    this->Close();
    RunCallback(yes);
}

template <class T>
void UICommonPopupBase<T>::TitleSceneRule() {
    if (answered_) return;
    // Set before the scene test and before the callback, so the first call settles the matter: the
    // destroy hook that follows a disable, or a callback that closes the box again, finds the flag
    // set and returns.
    answered_ = true;
    if (!TitleSceneRuleApplies() || notiType == EUtil::COMMONPOPUP_NOTI_TYPE::RECONNECT_PVP) return;
    PopupCallback no = callback_No;
    RunCallback(no);
}

template <class T>
void UICommonPopupBase<T>::OnDisableAfter() {
    UIPopupBase<T>::OnDisableAfter();
    // A box can also be disabled without being closed; that is not an ending, so the rule waits
    // for IsClosing.
    if (this->IsClosing()) TitleSceneRule();
}

template <class T>
void UICommonPopupBase<T>::OnDestroyAfter() {
    UIPopupBase<T>::OnDestroyAfter();
    // Covers a box destroyed without having passed through the closing branch of OnDisableAfter.
    // After a normal close the flag is already set and this does nothing.
    TitleSceneRule();
    // Runs however the box was answered, and only if the volumeReset hook has been set.
    if (notiType == EUtil::COMMONPOPUP_NOTI_TYPE::ABORT) {
        if (const auto& reset = UIFrameworkHooks::Get().volumeReset) reset();
    }
}

template <class T>
void UICommonPopupBase<T>::Update() {
    waitTime += engine::Time::deltaTime();
}

// The member functions are defined in this source file and not in the header, so each class that
// derives from UICommonPopupBase needs its own line here or its users fail to link.
template class UICommonPopupBase<UICommonPopup>;
template class UICommonPopupBase<UICommonEscapePopup>;
template class UICommonPopupBase<UICommonPopup_Low>;

// ---- UICommon5Popup ------------------------------------------------------------------------------------

void UICommon5Popup::SetActive(bool bActive, std::string_view title, std::string_view desc,
                               PopupCallback callback_Yes, PopupCallback callback_No,
                               std::string_view yesbtnName, std::string_view nobtnName) {
    // Null both when the call was a close request and when the box could not be made; in either
    // case there is nothing to fill.
    UICommon5Popup* box = OpenBoxForSetActive<UICommon5Popup>(bActive);
    if (!box) return;
    box->callback_Yes = std::move(callback_Yes);
    box->callback_No = std::move(callback_No);
    // The open box may be a reused one whose flag is still set from an earlier answer, which would
    // silence the title-scene rule for this question.
    box->answered_ = false;
    SetText(box->label_Title, std::string(title));
    SetText(box->label_Desc, std::string(desc));
    SetText(box->label_Yes, yesbtnName.empty() ? qoLocalization::Get("Txt_Ok") : std::string(yesbtnName));
    SetText(box->label_No, nobtnName.empty() ? qoLocalization::Get("Txt_Cancel") : std::string(nobtnName));
}

// Same order as in the general box: mark the answer, copy the callback, close, then run it. An
// unknown button closes without an answer.
void UICommon5Popup::OnBtnClick(GameObject* button) {
    const std::string name = button ? button->name() : std::string();
    const bool yes = name == "btn_OK";
    const bool no = name == "btn_No";
    if (yes || no) answered_ = true;
    PopupCallback chosen = yes ? callback_Yes : no ? callback_No : PopupCallback();
    Close();
    RunCallback(chosen);
}

// Does not set answered_, unlike the general box's OnBtnNo. Outside the title scene neither
// callback runs; in it the close leads to TitleSceneRule, which runs callback_No.
void UICommon5Popup::OnBtnNo() {
    Close();
}

// The close button counts as no answer, so callback_No is left to the title-scene rule.
void UICommon5Popup::OnClick_Exit() {
    Close();
}

// Works as in the general box but has no notice type to look at, so there is no reconnect
// exception. The flag is set first so that disable and destroy together run the cancel callback at
// most once.
void UICommon5Popup::TitleSceneRule() {
    if (answered_) return;
    answered_ = true;
    if (!TitleSceneRuleApplies()) return;
    PopupCallback no = callback_No;
    RunCallback(no);
}

void UICommon5Popup::OnDisableAfter() {
    UIPopupBase<UICommon5Popup>::OnDisableAfter();
    if (IsClosing()) TitleSceneRule();
}

void UICommon5Popup::OnDestroyAfter() {
    UIPopupBase<UICommon5Popup>::OnDestroyAfter();
    // Needed for a box that is destroyed without closing first; otherwise answered_ is already set
    // by now.
    TitleSceneRule();
}

// ---- UICommon_TitleDescPopup -----------------------------------------------------------------------------

void UICommon_TitleDescPopup::InitUI(std::string_view title, std::string_view desc) {
    UICommon_TitleDescPopup* box = Inst();
    if (!box) return;
    SetText(box->label_Title, std::string(title));
    SetText(box->label_Desc, std::string(desc));
}

void UICommon_TitleDescPopup::OnClick_Exit() {
    Close();
}

// ---- UICommon3Popup
// ----------------------------------------------------------------------------------------

void UICommon3Popup::SetActive(bool bActive, PopupCallback callback_Yes, PopupCallback callback_No,
                               PopupCallback callback_Ok, std::string_view desc, std::string_view yesbtnName,
                               std::string_view nobtnName, std::string_view okbtnName) {
    UICommon3Popup* box = OpenBoxForSetActive<UICommon3Popup>(bActive);
    if (!box) return;
    box->callback_Yes = std::move(callback_Yes);
    box->callback_No = std::move(callback_No);
    box->callback_Ok = std::move(callback_Ok);
    box->answered_ = false;
    box->popupDesc = std::string(desc);
    // An empty caption leaves the label alone, so refilling an open box keeps the caption it
    // showed before, not necessarily the template's.
    if (!yesbtnName.empty()) SetText(box->label_Yes, std::string(yesbtnName));
    if (!nobtnName.empty()) SetText(box->label_No, std::string(nobtnName));
    if (!okbtnName.empty()) SetText(box->label_Ok, std::string(okbtnName));
    SetText(box->desc, box->popupDesc);
}

void UICommon3Popup::OnBtnClick(GameObject* button) {
    const std::string name = button ? button->name() : std::string();
    // Stays empty for a null button or an unknown name; the box then closes with answered_ unset,
    // and RunCallback does nothing.
    PopupCallback chosen;
    if (name == "btn_Confirm")
        chosen = callback_Yes;
    else if (name == "btn_No")
        chosen = callback_No;
    else if (name == "btn_Ok")
        chosen = callback_Ok;
    if (name == "btn_Confirm" || name == "btn_No" || name == "btn_Ok") answered_ = true;
    Close();
    RunCallback(chosen);
}

void UICommon3Popup::OnBtnNo() {
    Close();
}

// Closes without an answer: of the three callbacks only callback_No can still run, through the
// title-scene rule.
void UICommon3Popup::OnClick_Exit() {
    Close();
}

void UICommon3Popup::TitleSceneRule() {
    if (answered_) return;
    // Set ahead of the callback, which may itself close or destroy the box and so lead back here.
    answered_ = true;
    if (!TitleSceneRuleApplies()) return;
    PopupCallback no = callback_No;
    RunCallback(no);
}

void UICommon3Popup::OnDisableAfter() {
    UIPopupBase<UICommon3Popup>::OnDisableAfter();
    // Hiding the box without closing it must not cancel the question, hence the test.
    if (IsClosing()) TitleSceneRule();
}

void UICommon3Popup::OnDestroyAfter() {
    UIPopupBase<UICommon3Popup>::OnDestroyAfter();
    TitleSceneRule();
}

// ---- UICommon4Popup
// -------------------------------------------------------------------------------------------

void UICommon4Popup::SetActive(bool bActive, PopupCallback callback_Ok, PopupCallback callback_No,
                               std::string_view desc, std::string_view localSaveKey) {
    // This box has no answered_ flag and no title-scene rule, so closing it from code runs neither
    // callback.
    UICommon4Popup* box = OpenBoxForSetActive<UICommon4Popup>(bActive);
    if (!box) return;
    std::string text = CommonPopupColorText(desc);
    box->callback_Yes = std::move(callback_Ok);
    box->callback_No = std::move(callback_No);
    box->localSaveKey = std::string(localSaveKey);
    box->popupDesc = std::move(text);
    SetText(box->label_Desc, box->popupDesc);
}

void UICommon4Popup::OnClick_Yes() {
    // The date is stored only on a yes, with a key given and the box ticked; a no stores nothing
    // even when ticked. It happens before the callback, so a callback that checks the same key
    // already finds it stored.
    if (!localSaveKey.empty() && toggleCheck && toggleCheck->value()) CFunc::TodayLocalSave(localSaveKey);
    PopupCallback yes = callback_Yes;
    Close();
    RunCallback(yes);
}

void UICommon4Popup::OnClick_No() {
    // Copied first because the callback may open this kind of box again and replace callback_No
    // while it is still running.
    PopupCallback no = callback_No;
    Close();
    RunCallback(no);
}
