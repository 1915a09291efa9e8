/*
 * Builds four network popups in code and runs them. Each builder makes its window through Frame
 * and is registered as a template; Create picks the template, and the static SetActive opens the
 * popup and hands it its texts, limits or callbacks. From there the message box waits for a button
 * or its own short timer, the connecting notice runs on two routines, the alarm just stands, and
 * the enter popup's button calls out through UIFrameworkHooks.
 */
#include "ui/framework/UINetworkPopup.h"

#include <string>
#include <utility>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "data/qoLocalization.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UITools.h"
#include "ui/framework/ConfirmRows.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UILoadingPopup.h"

using engine::GameObject;
using engine::Ref;
using engine::SystemLanguage;
using engine::ui::Build;
using engine::ui::UIButton;

namespace {

// Layers given to a popup's children: the early one in the start-loading and title scenes, the
// late one in the other scenes, the tutorial one for UIEnterPopup in a battle-zone tutorial.
constexpr int32_t kEarlyLayer = 5;
constexpr int32_t kLateLayer = UI::kLatePopupLayer;
constexpr int32_t kTutorialLayer = 11;

bool EarlyScene() {
    const EUtil::SceneType t = UIFrameworkHooks::CurrentSceneType();
    return t == EUtil::SceneType::StartLoading || t == EUtil::SceneType::Title;
}

// Every object below obj (not obj itself) to layer.
void ChildrenToLayer(GameObject* obj, int32_t layer) {
    // Create passes its new object straight in, so a template that could not be made ends here as
    // null.
    if (!obj) return;
    engine::Transform* t = obj->transform();
    for (int32_t i = 0; i < t->childCount(); ++i)
        engine::ui::UITools::SetLayer(t->GetChild(i)->gameObject(), layer);
}


// The built-in text of the user's language (English when there is none).
std::string BuiltInText(std::initializer_list<std::pair<SystemLanguage, std::string_view>> texts) {
    // An exact match returns at once, while English is only remembered, so its place in the list
    // does not matter. A French user given Korean, English and Japanese runs through the whole
    // list and gets the English text; a list with neither a match nor English gives an empty
    // string.
    const SystemLanguage language = CFunc::GetSystemLanguage();
    std::string_view english;
    for (const auto& [lang, text] : texts) {
        if (lang == language) return std::string(text);
        if (lang == SystemLanguage::English) english = text;
    }
    return std::string(english);
}

// The shared base of the four popups. BG covers the screen and Window lies over it at depth 1,
// both with colliders so that touches stop here; builders therefore put their own labels and
// buttons at depth 2. A backDepth of 0 leaves the EscapeReceiver out.
template <class T>
T* Frame(GameObject& root, int32_t depth, int32_t backDepth) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, depth);
    T* popup = root.AddComponent<T>();
    if (backDepth > 0) root.AddComponent<EscapeReceiver>()->nDepth = backDepth;
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
    Build::Collider(Build::Sprite(root, "Window", "popup_window", 800, 420, 1));
    return popup;
}

// The panel depths rank the templates: the enter popup (960) stands over this box (950), which
// stands over the connecting notice and the alarm (940) and over the spinner's template (900).
void BuildNetworkPopup(GameObject& root) {
    auto* box = Frame<UINetworkPopup>(root, 950, 0);
    box->desc = Build::Label(root, "desc",
                             BuiltInText({{SystemLanguage::Korean, "네트워크 연결이 원활하지 않습니다."},
                                          {SystemLanguage::English, "The network connection is unstable."},
                                          {SystemLanguage::Japanese, "ネットワーク接続が不安定です。"}}),
                             26, 700);
    box->desc->set_depth(2);
    BuildConfirmRows(root, box, -130.0f);
}

// The label starts empty because its text is read only in OnStartAfter; Off or ShowWaitTime writes
// it.
void BuildConnecting(GameObject& root) {
    auto* box = Frame<UINetworkConnectingAlramPopup>(root, 940, 0);
    box->label_WaitTime = Build::Label(root, "label_WaitTime", "", 26, 700);
    box->label_WaitTime->set_depth(2);
}

// The text never changes after this, so the popup keeps no reference to its label.
void BuildAlarm(GameObject& root) {
    Frame<UINetworkAlramPopup>(root, 940, 0);
    Build::Label(root, "desc",
                 BuiltInText({{SystemLanguage::Korean, "네트워크를 확인해 주세요."},
                              {SystemLanguage::English, "Please check your network."},
                              {SystemLanguage::Japanese, "ネットワークを確認してください。"}}),
                 26, 700)
        ->set_depth(2);
}

void BuildEnter(GameObject& root) {
    auto* box = Frame<UIEnterPopup>(root, 960, 0);
    box->desc = Build::Label(root, "desc", "", 26, 700);
    box->desc->set_depth(2);
    UIButton* btn = Build::Button(root, "btn_Ok", "OK", 200, 70, 2);
    btn->transform()->set_localPosition(engine::Vector3(0.0f, -130.0f, 0.0f));
    btn->onClick.push_back({box, &UIEnterPopup::OnBtnClick});
}

// The message box and the enter popup are created from the built-in path alone, so they need one
// registration. The other two go through CreateByScene, which may ask for either kind, and are
// registered twice.
TOV_UI_BUILTIN_TEMPLATE(UINetworkPopup, std::string(UINetworkPopup::kBuiltInPath), BuildNetworkPopup);
TOV_UI_BUILTIN_TEMPLATE(UINetworkConnectingBuiltIn, std::string(UINetworkConnectingAlramPopup::kBuiltInPath),
                        BuildConnecting);
TOV_UI_POPUP_TEMPLATE(UINetworkConnectingAlramPopup, BuildConnecting);
TOV_UI_BUILTIN_TEMPLATE(UINetworkAlramBuiltIn, std::string(UINetworkAlramPopup::kBuiltInPath), BuildAlarm);
TOV_UI_POPUP_TEMPLATE(UINetworkAlramPopup, BuildAlarm);
TOV_UI_BUILTIN_TEMPLATE(UIEnterPopup, std::string(UIEnterPopup::kBuiltInPath), BuildEnter);

// In the start-loading scene the built-in template, elsewhere the bundle's.
GameObject* CreateByScene(std::string_view builtIn, const UIPopupAttribute& attribute) {
    if (UIFrameworkHooks::CurrentSceneType() == EUtil::SceneType::StartLoading)
        return UIPopupBase_::CreateFromBuiltIn(builtIn, attribute.templateName);
    return UIPopupBase_::CreateFromTemplate(attribute.bundleType, attribute.templateName,
                                            attribute.templateName);
}

}  // namespace

// ---- UINetworkPopup ------------------------------------------------------------------------------------

void UINetworkPopup::Create() {
    GameObject* obj = CreateFromBuiltIn(kBuiltInPath, "UINetworkPopup");
    // The layer follows the scene at the moment of creation.
    ChildrenToLayer(obj, EarlyScene() ? kEarlyLayer : kLateLayer);
}

void UINetworkPopup::SetActive(bool bActive, PopupCallback callback_Ok, PopupCallback callback_No,
                               EUtil::COMMONPOPUP_TYPE popupType, std::string_view desc) {
    UINetworkPopup* box = OpenBoxForSetActive<UINetworkPopup>(bActive);
    if (!box) return;
    // The box holds one pair of callbacks: filling the same box again drops the earlier pair
    // without running it.
    box->callback_Yes = std::move(callback_Ok);
    box->callback_No = std::move(callback_No);
    box->popupType = popupType;
    box->popupDesc = std::string(desc);
    // Comes last because it reads popupType and popupDesc.
    box->SetCommonPopup();
}

void UINetworkPopup::SetStorageFault(bool full, PopupCallback retry) {
    const std::string_view key = full ? kStorageFullKey : kStorageNotWritableKey;
    // Without a localize hook the key itself is shown, so the box is not left with the unrelated
    // network text.
    std::string text(key);
    if (const auto& hook = UIFrameworkHooks::Get().firstDirectLocalize) text = hook(key);
    SetActive(
        true, std::move(retry), [] { engine::Application::Quit(); }, EUtil::COMMONPOPUP_TYPE::YESNO, text);
    UINetworkPopup* box = GetInst();
    if (!box) return;
    // btn_Ok reads "Retry" because OnBtnClick maps that name to callback_Yes, which holds retry;
    // btn_No maps to callback_No, which quits. The paths must match the object names in the
    // confirm row; one that is not found is skipped and keeps its caption.
    for (auto [path, caption] :
         {std::pair{"twoConfirm/btn_Ok/Label", "Retry"}, {"twoConfirm/btn_No/Label", "Quit"}})
        if (engine::Transform* t = box->transform()->Find(path))
            if (auto* label = t->GetComponent<engine::ui::UILabel>()) label->set_text(caption);
}

void UINetworkPopup::SetCommonPopup() {
    // A true result marks a type that closes without a press, so ClosePopup is started for it.
    if (ShowConfirmRow(oneConfirm, twoConfirm, popupType)) StartCoroutine(ClosePopup());
    if (!popupDesc.empty()) {
        if (engine::ui::UILabel* label = desc.get()) label->set_text(popupDesc);
    }
}

void UINetworkPopup::OnBtnClick(GameObject* button) {
    const std::string name = button ? button->name() : std::string();
    // The callback is copied out before Close so that it no longer depends on the box, and it runs
    // after Close so that a callback which opens this popup again does not have its new box closed
    // behind it. A null button or another name still closes the box but calls nothing.
    PopupCallback chosen = name == "btn_Ok" ? callback_Yes : name == "btn_No" ? callback_No : PopupCallback();
    Close();
    if (chosen) chosen();
}

// Counts as a yes: after the wait callback_Yes runs, in the same copy, close, call order as in
// OnBtnClick.
engine::Routine UINetworkPopup::ClosePopup() {
    co_await engine::WaitForSeconds{1.5};
    PopupCallback yes = callback_Yes;
    Close();
    if (yes) yes();
}

// ---- UINetworkConnectingAlramPopup ------------------------------------------------------------------------

void UINetworkConnectingAlramPopup::Create() {
    CreateByScene(kBuiltInPath, Attribute);
}

void UINetworkConnectingAlramPopup::SetActive(bool bActive, float waitTime, int32_t showWaitTime) {
    if (!bActive) {
        if (UINetworkConnectingAlramPopup* box = GetInst()) {
            // Ends the limit timer and the countdown before the box closes.
            box->StopAllCoroutines();
            box->Close();
        }
        return;
    }
    UINetworkConnectingAlramPopup* box = Inst();
    if (!box) return;
    box->WaitTime = waitTime;
    box->ShowTime = static_cast<float>(showWaitTime);
    CloseSpinnerForPopup();
}

void UINetworkConnectingAlramPopup::OnStartAfter() {
    UIPopupBase<UINetworkConnectingAlramPopup>::OnStartAfter();
    // Must be set before Off starts, since both routines put this string on the label.
    ConnectionString = qoLocalization::Get("Txt_Connection_Issue");
    StartCoroutine(Off(WaitTime));
}

engine::Routine UINetworkConnectingAlramPopup::Off(float waitTime) {
    // With a countdown ShowWaitTime rewrites the label every second; without one nothing else
    // would fill it, so the text is written here once.
    if (ShowTime != 0.0f) {
        StartCoroutine(ShowWaitTime());
    } else if (engine::ui::UILabel* label = label_WaitTime.get()) {
        label->set_text(ConnectionString);
    }
    co_await engine::WaitForSecondsRealtime{waitTime};
    // ShowWaitTime has no end of its own and is stopped here.
    StopAllCoroutines();
    Close();
}

engine::Routine UINetworkConnectingAlramPopup::ShowWaitTime() {
    // Once a second until the popup stops its routines.
    for (;;) {
        // count is the number of rounds, not a clock reading; the closing itself depends on Off.
        // With WaitTime 30 and ShowTime 5, counts 0 to 24 show the text alone and count 25 adds a
        // second line with 5. Outside that range the text stays, unlike the spinner's label, which
        // is hidden.
        const float remaining = WaitTime - static_cast<float>(count);
        if (engine::ui::UILabel* label = label_WaitTime.get()) {
            if (remaining >= 0.0f && remaining <= ShowTime)
                label->set_text(base::CsFormat::Format("{0}\n{1}", ConnectionString, remaining));
            else
                label->set_text(ConnectionString);
        }
        co_await engine::WaitForSecondsRealtime{1.0};
        ++count;
    }
}

// ---- UINetworkAlramPopup
// -------------------------------------------------------------------------------------

void UINetworkAlramPopup::Create() {
    CreateByScene(kBuiltInPath, Attribute);
}

// There is nothing to fill in, so the returned box is dropped. The class adds no button and no
// timer of its own.
void UINetworkAlramPopup::SetActive(bool bActive) {
    (void)OpenBoxForSetActive<UINetworkAlramPopup>(bActive);
}

// ---- UIEnterPopup
// ---------------------------------------------------------------------------------------------

void UIEnterPopup::Create() {
    GameObject* obj = CreateFromBuiltIn(kBuiltInPath, "UIEnterPopup");
    ChildrenToLayer(obj, EarlyScene() ? kEarlyLayer : kLateLayer);
}

void UIEnterPopup::SetActive(bool bActive, std::string_view text) {
    if (!bActive) {
        if (UIEnterPopup* box = GetInst()) box->Close();
        return;
    }
    UIEnterPopup* box = Inst();
    if (!box) return;
    // Written on each call, so a further call on an open popup replaces its text.
    if (engine::ui::UILabel* label = box->desc.get()) label->set_text(std::string(text));
}

void UIEnterPopup::OnBtnClick() {
    const UIFrameworkHooks& hooks = UIFrameworkHooks::Get();
    // The connection is dropped before the scene change is asked for. Either hook may be unset and
    // is then skipped.
    if (hooks.socketIODestroy) hooks.socketIODestroy();
    if (hooks.gotoTitle) hooks.gotoTitle();
}

void UIEnterPopup::OnStartAfter() {
    UIPopupBase<UIEnterPopup>::OnStartAfter();
    // Replaces the layer that Create chose; in other scenes, or outside the tutorial, that one
    // stays.
    if (UIFrameworkHooks::CurrentSceneType() == EUtil::SceneType::BattleZone &&
        UIFrameworkHooks::IsTutorial())
        ChildrenToLayer(gameObject(), kTutorialLayer);
}
