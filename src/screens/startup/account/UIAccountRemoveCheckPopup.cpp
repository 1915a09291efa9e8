/*
 * Lists the worlds on which the player has a user and keeps account removal behind a tick. Init
 * clears the tick, copies the matching entries of CFunc::Login.WorldInfoUsers into hasUserList and
 * refills the list, whose rows come back to OnUpdateItem with an index into that copy.
 * CheckCompare runs from Init and from the toggle and swaps the working OK button with a gray one.
 * OnClickRemove tests the tick once more before it calls TitleLogin::MemberOut.
 */
#include "screens/startup/account/UIAccountRemoveCheckPopup.h"

#include "core/CFunc_LoginState.h"
#include "screens/startup/account/AccountScreens.h"
#include "screens/startup/account/UILinkAccountPopup.h"
#include "screens/startup/title/TitleLogin.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIBuild.h"
#include "state/LoginRecords.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UIScrollView3.h"

using engine::GameObject;
using engine::Ref;
using engine::ui::Build;
using engine::ui::UIButton;

namespace {

// At 46 the panel lies above the account popup's 40, and the scroll view inside it takes 47.
constexpr int32_t kRemoveCheckPopupDepth = 46;
constexpr int32_t kRemoveCheckBackDepth = 7;

void BuildAccountRemoveCheckPopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kRemoveCheckPopupDepth);
    auto* popup = root.AddComponent<UIAccountRemoveCheckPopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = kRemoveCheckBackDepth;
    Build::Collider(Build::Sprite(root, "BG", "popup_window", 900, 640, 0));

    engine::ui::UIScrollView* scroll =
        Build::ScrollView(root, "scrollView", 460, 360, engine::ui::UIScrollView::Movement::Vertical,
                          kRemoveCheckPopupDepth + 1);
    scroll->transform()->set_localPosition(engine::Vector3(0.0f, 60.0f, 0.0f));
    auto* grid = Build::Grid(scroll, "Grid", 420.0f, 120.0f);
    auto* list = scroll->gameObject()->AddComponent<UIScrollView3>();
    list->grid = grid;
    // The item size repeats the grid's cell of 420 by 120, and the two must change together. The
    // view is 360 high, so three rows fit at once.
    list->ItemSize = engine::Vector2(420.0f, 120.0f);
    popup->scrollView = list;

    engine::ui::UIToggle* check = Build::Toggle(root, "toggleRemove", 0, false, 50, 50, 2);
    check->transform()->set_localPosition(engine::Vector3(-260.0f, -170.0f, 0.0f));
    // The box and its mark drawn, with the warning the tick acknowledges beside it.
    if (auto* box = check->gameObject()->GetComponent<engine::ui::UISprite>()) box->set_spriteName("popup_window");
    // The active sprite may be missing or another kind of widget; the cast then gives null and the
    // mark keeps its look.
    if (auto* mark = dynamic_cast<engine::ui::UISprite*>(check->activeSprite.get())) mark->set_spriteName("Frame_Select");
    Build::At(Build::Label(root, "label_Check", qoLocalization::Get("Txt_Account_Delete_Message3"), 24, 460),
              {30.0f, -170.0f, 0.0f})
        ->set_depth(2);
    check->onChange.push_back({popup, &UIAccountRemoveCheckPopup::CheckCompare});
    popup->toggleRemove = check;

    UIButton* ok = Build::Button(root, "buttonOK", "OK", 220, 70, 3);
    ok->transform()->set_localPosition(engine::Vector3(0.0f, -250.0f, 0.0f));
    ok->onClick.push_back({popup, &UIAccountRemoveCheckPopup::OnClickRemove});
    popup->buttonOK = ok->gameObject();
    // The gray button is a plain sprite without a click handler, with the same size and place as
    // OK, so that the swap looks like one button changing state.
    GameObject* dis = Build::Sprite(root, "buttonOKDis", "btn_gray", 220, 70, 3)->gameObject();
    dis->transform()->set_localPosition(engine::Vector3(0.0f, -250.0f, 0.0f));
    Build::Label(dis, "Label", "OK", 24)->set_depth(4);
    popup->buttonOKDis = dis;

    UIButton* close = Build::Button(root, "btn_Close", "X", 70, 70, 3);
    close->transform()->set_localPosition(engine::Vector3(410.0f, 280.0f, 0.0f));
    close->onClick.push_back({popup, &UIAccountRemoveCheckPopup::OnClickClose});
}

}  // namespace

void AccountTemplates::AccountRemoveCheckPopup() {
    engine::Templates::Register(AccountTemplates::Key(UIAccountRemoveCheckPopup::Attribute),
                                BuildAccountRemoveCheckPopup);
}

// Returns null, after logging, when the popup cannot be made, so a caller that uses the result
// must test it.
UIAccountRemoveCheckPopup* UIAccountRemoveCheckPopup::Open() {
    UIAccountRemoveCheckPopup* popup = Inst();
    if (!popup) {
        Debug::LogError("UIAccountRemoveCheckPopup: the popup could not be made");
        return nullptr;
    }
    popup->Init();
    return popup;
}

void UIAccountRemoveCheckPopup::Init() {
    if (engine::ui::UIToggle* check = toggleRemove.get()) check->Set(false, false);
    // Called directly so that the buttons match the cleared tick without waiting for the toggle's
    // change event. It also comes before the early return below, so they are right even without a
    // list.
    CheckCompare();
    UIScrollView3* list = scrollView.get();
    if (!list) return;
    hasUserList.clear();
    // Rows are numbered by this filtered copy, not by the login data. If the first and third of
    // three worlds have a user, row 1 shows the third world.
    for (const auto& entry : CFunc::Login.WorldInfoUsers)
        if (entry && entry->User) hasUserList.push_back(entry);
    Ref<UIAccountRemoveCheckPopup> self(this);
    // hasUserList must be complete by now, as its size sets the row count and the callback reads
    // from it. The Ref lets a late callback find the popup gone and do nothing.
    AccountRows::RefillList(list, UIListItem_AccountList::Attribute, static_cast<int32_t>(hasUserList.size()),
                            [self](UIScrollView3Item* item) {
                                if (UIAccountRemoveCheckPopup* p = self.get()) p->OnUpdateItem(item);
                            });
}

void UIAccountRemoveCheckPopup::OnUpdateItem(UIScrollView3Item* item) {
    // The sign is tested before the cast to an unsigned type. With two entries, indexes 0 and 1
    // are filled and 2 is ignored.
    if (!item || item->Index < 0 || static_cast<size_t>(item->Index) >= hasUserList.size()) return;
    if (UIListItem_AccountList* row = item->GetComponent<UIListItem_AccountList>())
        row->Init(hasUserList[static_cast<size_t>(item->Index)]);
}

void UIAccountRemoveCheckPopup::CheckCompare() {
    const engine::ui::UIToggle* check = toggleRemove.get();
    // A missing toggle counts as not ticked, so OK stays hidden. One value drives both objects in
    // opposite ways, so the two never show together.
    const bool ticked = check && check->value();
    if (GameObject* ok = buttonOK.get()) ok->SetActive(ticked);
    if (GameObject* dis = buttonOKDis.get()) dis->SetActive(!ticked);
}

void UIAccountRemoveCheckPopup::OnClickRemove() {
    const engine::ui::UIToggle* check = toggleRemove.get();
    // The tick is read again at the click, so removal does not depend on the button having been
    // hidden in time.
    if (!check || !check->value()) return;
    TitleLogin::MemberOut();
}

void UIAccountRemoveCheckPopup::OnClickClose() {
    // The tick is not cleared here; Init does that at the next Open.
    SetActive(false);
}
