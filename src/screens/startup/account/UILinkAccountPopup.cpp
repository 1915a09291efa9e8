/*
 * Builds the account-conflict popup and its rows, fills them from the two accounts and carries out
 * the player's choice. InitUI with the world lists opens the popup and passes them to Initialize,
 * which stores them before it refills the scroll views; the row callbacks then read the stored
 * lists by index. Either choice asks a yes/no question first. Keeping the current data ends in
 * TitleLogin::SwapLogin with the two ids taken in Initialize. Loading the other account starts a
 * logout, and AfterLogOut is the login that has to follow it.
 */
#include "screens/startup/account/UILinkAccountPopup.h"

#include <string>
#include <utility>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/CFunc_LoginState.h"
#include "screens/startup/account/AccountScreens.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "screens/startup/title/TitleLogin.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "state/LoginRecords.h"
#include "data/StateServices.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UIScrollView3.h"

using engine::GameObject;
using engine::Ref;
using engine::ui::Build;
using engine::ui::UIButton;

namespace {

// Both lists get a panel of this depth plus one, 46, to stand over the popup's own panel at 45.
constexpr int32_t kLinkPopupDepth = 45;
constexpr int32_t kLinkBackDepth = 6;
// The row's sprites, the grid cell and ItemSize all use this one size, so a row fits the slot it
// is laid in.
constexpr float kLinkRowWidth = 420.0f;
constexpr float kLinkRowHeight = 120.0f;

// Makes one row with empty widgets and stores them in the component's fields. The contents come
// later, when a list binds the row and UIListItem_AccountList::Init runs.
void BuildAccountRow(GameObject& root) {
    root.set_layer(Build::kUILayer);
    root.AddComponent<UIScrollView3Item>();
    auto* row = root.AddComponent<UIListItem_AccountList>();
    Build::Sprite(root, "BG", "list_bg", static_cast<int32_t>(kLinkRowWidth),
                  static_cast<int32_t>(kLinkRowHeight), 1);
    row->tex = Build::Texture(root, "tex", 100, 100, 2);
    row->tex->transform()->set_localPosition(engine::Vector3(-150.0f, 0.0f, 0.0f));
    // The texts stand over the row's background.
    row->userName = Build::Label(root, "userName", "", 24);
    row->userName->set_depth(3);
    row->userName->transform()->set_localPosition(engine::Vector3(0.0f, 30.0f, 0.0f));
    row->level = Build::Label(root, "level", "", 20);
    row->level->set_depth(3);
    row->serverName = Build::Label(root, "serverName", "", 20);
    row->serverName->set_depth(3);
    row->serverName->transform()->set_localPosition(engine::Vector3(0.0f, -30.0f, 0.0f));
    // Kept as a GameObject, not as a sprite, because Init switches the whole mark on and off.
    row->select = Build::Sprite(root, "select", "frame_select", static_cast<int32_t>(kLinkRowWidth),
                                static_cast<int32_t>(kLinkRowHeight), 3)
                      ->gameObject();
}

// Makes one vertical list, moved sideways by x. The popup places its two lists at -240 and 240,
// which is 480 apart, so with a width of 440 each they leave a gap of 40.
UIScrollView3* AccountList(GameObject& root, const char* name, float x) {
    engine::ui::UIScrollView* scroll = Build::ScrollView(
        root, name, 440, 420, engine::ui::UIScrollView::Movement::Vertical, kLinkPopupDepth + 1);
    scroll->transform()->set_localPosition(engine::Vector3(x, 0.0f, 0.0f));
    auto* grid = Build::Grid(scroll, "Grid", kLinkRowWidth, kLinkRowHeight);
    auto* list = scroll->gameObject()->AddComponent<UIScrollView3>();
    list->grid = grid;
    list->ItemSize = engine::Vector2(kLinkRowWidth, kLinkRowHeight);
    return list;
}

void BuildLinkAccountPopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kLinkPopupDepth);
    // Added before the widgets: the fields that receive them belong to it, and the buttons below
    // need it as the target of their handlers.
    auto* popup = root.AddComponent<UILinkAccountPopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = kLinkBackDepth;
    Build::Collider(Build::Sprite(root, "BG", "popup_window", 1000, 700, 0));
    popup->beforeScrollView = AccountList(root, "beforeScrollView", -240.0f);
    popup->afterScrollView = AccountList(root, "afterScrollView", 240.0f);

    // The summary widgets hang from an object of their own. Only the InitUI that takes UserCompare
    // fills them; Initialize leaves them alone.
    GameObject* summary = Build::Child(root, "summary");
    popup->tex_Current = Build::Texture(summary, "tex_Current", 100, 100, 2);
    popup->label_Current = Build::Label(summary, "label_Current", "", 22);
    popup->tex_Last = Build::Texture(summary, "tex_Last", 100, 100, 2);
    popup->label_Last = Build::Label(summary, "label_Last", "", 22);
    popup->label_LastLoginDate = Build::Label(summary, "label_LastLoginDate", "", 20);

    Build::At(
        Build::Button(root, "btn_Current", "Keep", popup, &UILinkAccountPopup::OnClick_Current, 220, 70, 3),
        {-240.0f, -280.0f, 0.0f});
    Build::At(Build::Button(root, "btn_Load", "Load", popup, &UILinkAccountPopup::OnClick_Load, 220, 70, 3),
              {240.0f, -280.0f, 0.0f});
    Build::At(Build::Button(root, "btn_Exit", "X", popup, &UILinkAccountPopup::OnClick_Exit, 220, 70, 3),
              {460.0f, 310.0f, 0.0f});
}

// Binds a row to the entry at its Index and ignores an index outside the list. With three entries,
// 0 to 2 fill the row, while -1 and 3 leave it unchanged.
void FillRow(UIScrollView3Item* item, const UILinkAccountPopup::WorldList& list) {
    if (!item || item->Index < 0 || static_cast<size_t>(item->Index) >= list.size()) return;
    if (UIListItem_AccountList* row = item->GetComponent<UIListItem_AccountList>())
        row->Init(list[static_cast<size_t>(item->Index)]);
}

}  // namespace

// Registers both builders by key. The row's Attribute is the one Initialize hands to RefillList,
// so the key and the lists have to go on using the same constant.
void AccountTemplates::LinkAccountPopup() {
    engine::Templates::Register(AccountTemplates::Key(UILinkAccountPopup::Attribute), BuildLinkAccountPopup);
    engine::Templates::Register(AccountTemplates::Key(UIListItem_AccountList::Attribute), BuildAccountRow);
}

// ---- UIListItem_AccountList ------------------------------------------------------------------------

void UIListItem_AccountList::Init(const std::shared_ptr<qoDB::WorldInfoUserData>& entry) {
    if (!entry) return;
    // The lists are meant to hold worlds with a character. For an entry without one, only the
    // world name and the mark are set.
    if (entry->User) {
        SetText(userName, entry->User->name);
        SetText(level, AccountRows::LevelText(entry->User->exp));
        AccountRows::SetPortrait(tex.get(), entry->User->portrait);
    }
    SetText(serverName, AccountRows::WorldName(entry));
    // Compares pointers, not world ids: the mark shows only when this very object is the one held
    // in SelectServer.
    if (GameObject* mark = select.get()) mark->SetActive(entry == CFunc::Login.SelectServer);
}

// ---- UILinkAccountPopup -----------------------------------------------------------------------------

void UILinkAccountPopup::InitUI(const WorldList& load, const WorldList& current) {
    UILinkAccountPopup* popup = Inst();
    if (popup)
        popup->Initialize(load, current);
    else
        Debug::LogError("UILinkAccountPopup: the popup could not be made");
    // Runs on the failure path too; otherwise a popup that could not be made would leave the
    // spinner on the screen.
    UILoadingPopup::SetActive(false, 30.0f, false, 0);
}

void UILinkAccountPopup::InitUI(const std::shared_ptr<qoDB::UserCompare>& load,
                                const std::shared_ptr<qoDB::UserCompare>& current) {
    UILinkAccountPopup* popup = Inst();
    if (!popup) {
        Debug::LogError("UILinkAccountPopup: the popup could not be made");
        return;
    }
    // Level 12 and the name Rook give "Lv.12  Rook"; a null account gives an empty text.
    auto line = [](const std::shared_ptr<qoDB::UserCompare>& u) {
        return u ? base::CsFormat::Format("Lv.{0}  {1}", u->Level, u->Name) : std::string();
    };
    if (current) AccountRows::SetPortrait(popup->tex_Current.get(), current->Portrait);
    if (load) AccountRows::SetPortrait(popup->tex_Last.get(), load->Portrait);
    SetText(popup->label_Current, line(current));
    SetText(popup->label_Last, line(load));
    if (load)
        SetText(popup->label_LastLoginDate,
                AccountRows::FormatText("Txt_Lastest_Login", CFunc::GetTimeTotalDateString(load->LoginTime)));
}

// Mind the order of the parameters: load comes first, yet it feeds the "after" list, while current
// feeds the "before" list.
void UILinkAccountPopup::Initialize(const WorldList& load, const WorldList& current) {
    beforeUserList = current;
    afterUserList = load;
    // The first entry speaks for its whole account. An empty list or a null first entry gives an
    // empty id, and OnCurrent then refuses to swap.
    currentUUID = !current.empty() && current.front() ? current.front()->UUID : std::string();
    loadUUID = !load.empty() && load.front() ? load.front()->UUID : std::string();
    // The row callbacks are kept beyond this call, so they hold a Ref and test it at each use; a
    // popup that is gone by then is skipped.
    Ref<UILinkAccountPopup> self(this);
    AccountRows::RefillList(beforeScrollView.get(), UIListItem_AccountList::Attribute,
                            static_cast<int32_t>(beforeUserList.size()), [self](UIScrollView3Item* item) {
                                if (UILinkAccountPopup* p = self.get()) p->OnUpdateItemBefore(item);
                            });
    AccountRows::RefillList(afterScrollView.get(), UIListItem_AccountList::Attribute,
                            static_cast<int32_t>(afterUserList.size()), [self](UIScrollView3Item* item) {
                                if (UILinkAccountPopup* p = self.get()) p->OnUpdateItemAfter(item);
                            });
}

void UILinkAccountPopup::OnUpdateItemBefore(UIScrollView3Item* item) {
    FillRow(item, beforeUserList);
}

void UILinkAccountPopup::OnUpdateItemAfter(UIScrollView3Item* item) {
    FillRow(item, afterUserList);
}

// Only a yes reaches OnCurrent. The Ref covers a popup that closes while the question is still
// open.
void UILinkAccountPopup::OnClick_Current() {
    Ref<UILinkAccountPopup> self(this);
    UICommonPopup::SetActive(
        true,
        [self] {
            if (UILinkAccountPopup* p = self.get()) p->OnCurrent();
        },
        nullptr, EUtil::COMMONPOPUP_TYPE::YESNO, qoLocalization::Get("Txt_Account_Data_Keep"),
        EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void UILinkAccountPopup::OnCurrent() {
    if (currentUUID.empty() || loadUUID.empty()) {
        // Without both member ids the swap would delete an unnamed account.
        Debug::LogError("UILinkAccountPopup: a member id is missing; nothing is swapped");
        return;
    }
    // Shown only after the id check, so the early return cannot leave the spinner up.
    UILoadingPopup::SetActive(true, 30.0f, false, 0);
    // Clears the follow-up step of the remembered login request before the swap starts. The
    // pointer is null when no request is remembered.
    if (CFunc::Login.BeforeLoginInfo_) CFunc::Login.BeforeLoginInfo_->AfterLoginSuccess = EUtil::AfterLoginSuccess::None;
    TitleLogin::SwapLogin(currentUUID, loadUUID, false);
}

void UILinkAccountPopup::OnClick_Load() {
    Ref<UILinkAccountPopup> self(this);
    UICommonPopup::SetActive(
        true,
        [self] {
            if (UILinkAccountPopup* p = self.get()) p->OnLoad();
        },
        nullptr, EUtil::COMMONPOPUP_TYPE::YESNO, qoLocalization::Get("Txt_Account_Data_Load"),
        EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// Starts the logout and no more. TargetLoginType must keep the chosen provider until AfterLogOut
// reads it.
void UILinkAccountPopup::OnLoad() {
    TitleLogin::OnLogoutProc();
}

// Closes without a choice: nothing is swapped and no logout starts.
void UILinkAccountPopup::OnClick_Exit() {
    SetActive(false);
}

// Logs in with the provider chosen before the logout, using a new request. The player has already
// answered the conflict by now, and ConfictCheck is false.
void UILinkAccountPopup::AfterLogOut() {
    auto info = std::make_shared<qoDB::BeforeLoginInfo>();
    info->AfterLoginSuccess = EUtil::AfterLoginSuccess::AuthAndGoToTitle;
    info->LoginLocation = EUtil::LoginLocation::TitleAccountPopup;
    info->ConfictCheck = false;
    TitleLogin::VXLoginTypeProc(CFunc::Login.TargetLoginType, info);
}
