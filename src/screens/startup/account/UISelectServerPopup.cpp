/*
 * Shows the list of worlds and makes one of them the chosen world. Open gets the popup and Init
 * refills the list from CFunc::Login.WorldInfoUsers, with OnUpdateItem binding each row to the
 * entry at its index. A confirmed click on a row and a call of SelectWorld both end in
 * ChooseWorld, which changes CFunc::Login.SelectServer, tells an active title and closes the
 * popup. The chosen world is recognised by pointer, so a row is marked only if SelectServer is the
 * same object as its entry.
 */
#include "screens/startup/account/UISelectServerPopup.h"

#include <string>
#include <utility>

#include "core/CFunc_LoginState.h"
#include "screens/startup/account/AccountScreens.h"
#include "enums/UiEnums.h"
#include "screens/startup/title/UITitle.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIBuild.h"
#include "state/LoginRecords.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UIScrollView3.h"

using engine::GameObject;
using engine::Ref;
using engine::ui::Build;
using engine::ui::UIButton;

namespace {

// The list's panel takes this plus one, 41, to stand over the popup's panel.
constexpr int32_t kServerPopupDepth = 40;
constexpr int32_t kServerBackDepth = 5;
// The scroll view is 940 by 560, so a row leaves 40 of its width free and four rows of 140 fill
// its height exactly.
constexpr float kServerRowWidth = 900.0f;
constexpr float kServerRowHeight = 140.0f;

void BuildServerRow(GameObject& root) {
    root.set_layer(Build::kUILayer);
    root.AddComponent<UIScrollView3Item>();
    auto* row = root.AddComponent<UIListItem_ServerList>();
    // The button has the full size of the row, so a click anywhere on the row counts. Its caption
    // is empty because the labels below carry the text.
    UIButton* btn = Build::Button(root, "btn_Server", "", static_cast<int32_t>(kServerRowWidth),
                                  static_cast<int32_t>(kServerRowHeight), 1);
    btn->onClick.push_back({row, &UIListItem_ServerList::OnClickServer});

    // A row has two faces, this one for a world with a character and serverInfo for a world
    // without. Portrait and labels are children of the face, so Init hides them all by hiding one
    // object.
    GameObject* user = Build::Child(root, "userInfo");
    row->userInfo = user;
    row->tex = Build::Texture(user, "tex", 110, 110, 2);
    row->tex->transform()->set_localPosition(engine::Vector3(-370.0f, 0.0f, 0.0f));
    row->userName = Build::Label(user, "userName", "", 26);
    row->userName->transform()->set_localPosition(engine::Vector3(-200.0f, 25.0f, 0.0f));
    row->level = Build::Label(user, "level", "", 22);
    row->level->transform()->set_localPosition(engine::Vector3(-200.0f, -25.0f, 0.0f));
    row->serverName = Build::Label(user, "serverName", "", 26);
    row->serverName->transform()->set_localPosition(engine::Vector3(200.0f, 0.0f, 0.0f));

    GameObject* info = Build::Child(root, "serverInfo");
    row->serverInfo = info;
    row->serverInfoName = Build::Label(info, "serverInfoName", "", 28);

    // This label and the select mark hang from the row itself, not from a face, so they can show
    // with either one.
    row->newLabel = Build::Sprite(root, "newLabel", "icon_new", 60, 30, 3)->gameObject();
    row->newLabel->transform()->set_localPosition(engine::Vector3(-420.0f, 50.0f, 0.0f));
    row->select = Build::Sprite(root, "select", "frame_select", static_cast<int32_t>(kServerRowWidth),
                                static_cast<int32_t>(kServerRowHeight), 2)
                      ->gameObject();
}

void BuildSelectServerPopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kServerPopupDepth);
    // Created ahead of the list and the close button, which are stored in it or call it.
    auto* popup = root.AddComponent<UISelectServerPopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = kServerBackDepth;
    Build::Collider(Build::Sprite(root, "BG", "popup_window", 1000, 700, 0));
    Build::Label(root, "label_Title", "", 30)
        ->transform()
        ->set_localPosition(engine::Vector3(0.0f, 300.0f, 0.0f));

    engine::ui::UIScrollView* scroll = Build::ScrollView(
        root, "scrollView", 940, 560, engine::ui::UIScrollView::Movement::Vertical, kServerPopupDepth + 1);
    scroll->transform()->set_localPosition(engine::Vector3(0.0f, -20.0f, 0.0f));
    auto* grid = Build::Grid(scroll, "Grid", kServerRowWidth, kServerRowHeight);
    auto* list = scroll->gameObject()->AddComponent<UIScrollView3>();
    list->grid = grid;
    list->ItemSize = engine::Vector2(kServerRowWidth, kServerRowHeight);
    list->Springer = scroll->gameObject()->AddComponent<engine::ui::SpringPanel>();
    // Init depends on this field: without it the popup logs an error and stays empty.
    popup->scrollView = list;

    UIButton* close = Build::Button(root, "btn_Close", "X", 70, 70, 3);
    close->transform()->set_localPosition(engine::Vector3(460.0f, 310.0f, 0.0f));
    close->onClick.push_back({popup, &UISelectServerPopup::OnClickClose});
}

// Makes entry the chosen world, as a row's SelectServer does.
void ChooseWorld(const std::shared_ptr<qoDB::WorldInfoUserData>& entry) {
    // Stored first, so that the new choice is in place when the title's AfterServerList runs.
    CFunc::Login.SelectServer = entry;
    // A choice made while the title is not active is only stored; nobody is told.
    if (UITitle::GetActive()) {
        if (UITitle* title = UITitle::GetInst()) title->AfterServerList();
    }
    // SelectWorld can arrive here with no popup open, hence the test. Closing comes last because
    // it destroys the row a click came from.
    if (UISelectServerPopup::GetActive()) UISelectServerPopup::SetActive(false);
}

}  // namespace

// Registers the popup and its row together; Init names the row's Attribute when it refills the
// list.
void AccountTemplates::SelectServerPopup() {
    engine::Templates::Register(AccountTemplates::Key(UISelectServerPopup::Attribute),
                                BuildSelectServerPopup);
    engine::Templates::Register(AccountTemplates::Key(UIListItem_ServerList::Attribute), BuildServerRow);
}

// ---- UIListItem_ServerList -----------------------------------------------------------------------

void UIListItem_ServerList::Init(std::shared_ptr<qoDB::WorldInfoUserData> entry) {
    // Kept for the click handlers. The parameter is empty after the move, so everything below
    // reads the member.
    selectServer = std::move(entry);
    const qoDB::WorldInfoUserData* e = selectServer.get();
    // A null entry and a world without a character are treated alike: both show the serverInfo
    // face.
    const bool hasUser = e && e->User;
    Show(userInfo, hasUser);
    Show(serverInfo, !hasUser);
    // When this is skipped, texts from an earlier binding may remain, but they sit under userInfo,
    // which is then hidden.
    if (hasUser) {
        SetText(userName, e->User->name);
        SetText(level, AccountRows::LevelText(e->User->exp));
        AccountRows::SetPortrait(tex.get(), e->User->portrait);
    }
    // Written to both faces, since either may be the one on show.
    const std::string name = AccountRows::WorldName(selectServer);
    SetText(serverName, name);
    SetText(serverInfoName, name);
    Show(newLabel, e && e->World && e->World->Banner == EUtil::WorldInfoBanner::NEW);
    // The test of e matters: with no world chosen yet, a null entry would equal the null
    // SelectServer and be marked.
    Show(select, e && selectServer == CFunc::Login.SelectServer);
}

void UIListItem_ServerList::OnClickServer() {
    // A click on the world already chosen asks nothing and changes nothing.
    if (!selectServer || selectServer == CFunc::Login.SelectServer) return;
    const std::string text =
        AccountRows::FormatText("Txt_server_guide_maintext", AccountRows::WorldName(selectServer));
    // The row may be gone by the time the player answers, so the callback holds a Ref and then
    // does nothing.
    Ref<UIListItem_ServerList> self(this);
    UICommonPopup::SetActive(
        true,
        [self] {
            if (UIListItem_ServerList* row = self.get()) row->SelectServer();
        },
        nullptr, EUtil::COMMONPOPUP_TYPE::YESNO, text, EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void UIListItem_ServerList::SelectServer() {
    // The entry is copied: closing the popup destroys this row.
    std::shared_ptr<qoDB::WorldInfoUserData> entry = selectServer;
    ChooseWorld(entry);
}

// ---- UISelectServerPopup ---------------------------------------------------------------------------

UISelectServerPopup* UISelectServerPopup::Open() {
    UISelectServerPopup* popup = Inst();
    if (!popup) {
        Debug::LogError("UISelectServerPopup: the popup could not be made");
        return nullptr;
    }
    // Runs on each call, so the rows are filled anew from the present world list.
    popup->Init();
    return popup;
}

// Chooses a world by id without a question and without needing the popup. Entries that are null or
// have no World are passed over, and the first match wins if an id occurs twice.
bool UISelectServerPopup::SelectWorld(std::string_view wid) {
    for (const auto& entry : CFunc::Login.WorldInfoUsers) {
        if (entry && entry->World && entry->World->WID == wid) {
            ChooseWorld(entry);
            return true;
        }
    }
    Debug::LogError("UISelectServerPopup: no world with the id \"" + std::string(wid) +
                    "\" in the world list; the chosen world stays as it was");
    return false;
}

void UISelectServerPopup::Init() {
    UIScrollView3* list = scrollView.get();
    if (!list) {
        Debug::LogError("UISelectServerPopup: the template has no scroll list");
        return;
    }
    Ref<UISelectServerPopup> self(this);
    AccountRows::RefillList(list, UIListItem_ServerList::Attribute,
                            static_cast<int32_t>(CFunc::Login.WorldInfoUsers.size()),
                            [self](UIScrollView3Item* item) {
                                if (UISelectServerPopup* p = self.get()) p->OnUpdateItem(item);
                            });
    // Follows the refill because the index refers to the refilled rows. It is the position
    // OnUpdateItem last recorded for the chosen world.
    list->FocusOnChild(focusIndex);
}

void UISelectServerPopup::OnUpdateItem(UIScrollView3Item* item) {
    if (!item) return;
    const int32_t index = item->Index;
    // The world list is shared login state and is read at each binding, so the index is tested
    // against its present size and not the count Init passed on.
    if (index < 0 || static_cast<size_t>(index) >= CFunc::Login.WorldInfoUsers.size()) return;
    UIListItem_ServerList* row = item->GetComponent<UIListItem_ServerList>();
    if (!row) return;
    const auto& entry = CFunc::Login.WorldInfoUsers[static_cast<size_t>(index)];
    row->Init(entry);
    // Names the object after the world it shows, not after its position, so the name changes with
    // each binding to another world.
    if (entry && entry->World)
        item->gameObject()->set_name(std::string(UIListItem_ServerList::kRowPrefix) + entry->World->WID);
    // If the chosen world is the sixth entry, binding its row stores 5 for the next Init to focus
    // on. The null test keeps an empty entry from matching when no world is chosen.
    if (entry && entry == CFunc::Login.SelectServer) focusIndex = index;
}

// Closes the popup and leaves SelectServer as it was.
void UISelectServerPopup::OnClickClose() {
    SetActive(false);
}
