/*
 * Shows granted rewards as a grid of icons, then continues whatever was waiting for the popup to
 * close. WireHooks lets the socket, sign-in, dispatch and quest code open it; the two SetActive
 * overloads raise the popup above the other open ones and store a list, from which OnStartAfter
 * has BuildRows fill the grid. Rows made by AddRow send their taps to ClickEnterItem_ListItem.
 * OnDisableAfter reports to the tutorial hook, ends or starts an event, clears the lists and runs
 * onClose, in that order.
 */
#include "screens/shop/normal/UIStoreResultPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "flow/Managers.h"
#include "enums/ItemEnums.h"
#include "data/qoLocalization.h"
#include "engine/Physics.h"
#include "engine/ui/UIBuild.h"
#include "net/ContentRequests.h"
#include "net/DispatchRequests.h"
#include "net/QuestRequests.h"
#include "net/SocketRequests.h"
#include "platform/AuthManager.h"
#include "screens/shop/ShopUi.h"
#include "state/EventManager.h"
#include "state/ItemInfo.h"
#include "screens/equipment/UIItemPopups.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "ui/widgets/UIListItem_Item.h"
#include "engine/ui/UIPanel.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/PopupManager.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildStoreResult(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, UIStoreResultPopup::kBaseDepth);
    auto* p = root.AddComponent<UIStoreResultPopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = 10;
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
    Build::Collider(Build::Sprite(root, "Window", "popup_window", 900, 600, 0));  // under the popup's texts
    Build::At(Build::Label(root, "label_Title", "", 32, 700), {0, 250, 0})->set_text(qoLocalization::Get("Txt_Reward"));
    p->tPoint = Build::Child(root, "tPoint");
    // All three lines start hidden; Layout shows the one LineIndex picks.
    for (int32_t i = 0; i < 3; ++i) {
        GameObject* line = Build::Child(p->tPoint.get(), "gLine" + std::to_string(i));
        Build::Sprite(line, "Line", "result_line", 800, 4, 2);
        line->SetActive(false);
        p->gLines[static_cast<size_t>(i)] = line;
    }
    // The first row at the top of the window while the anchor stands at zero; the anchor's drop
    // for a row or two brings them to the middle, clear of the title and the button.
    auto* grid = Build::At(Build::Grid(p->tPoint.get(), "gridItem", 160.0f, UIStoreResultPopup::kCellHeight, 5),
                           {0, 180, 0});
    // A short row stands in the middle of the window, not from its middle rightwards.
    grid->pivot = engine::ui::Pivot::Top;
    // Off until Layout knows the reward count and GridColliderOn asks for it.
    grid->gameObject()->AddComponent<engine::BoxCollider>()->set_enabled(false);
    p->gridItem = grid;
    Build::At(Build::Button(root, "btn_Close", "OK", p, &UIStoreResultPopup::OnCloseClick, 220, 70, 3), {0, -250, 0});
}

// The popup shows over whatever screen is open when a reply opens it (the spell collection, the
// mail box, ...): its panel sits above every other open screen's, and never below its own 120
// over the lobby. The player must see it and reach its button.
void StoreResultAboveOpenScreens(UIStoreResultPopup& p) {
    auto* panel = p.GetComponent<engine::ui::UIPanel>();
    if (!panel) return;
    // Starts from the base rather than the current depth, so repeated openings do not raise the
    // panel step by step. With other panels at 110 and 135 the result is 136; with none above 119
    // it stays 120.
    int32_t top = UIStoreResultPopup::kBaseDepth;
    if (PopupManager* manager = PopupManager::Live()) {
        for (const auto& entry : manager->activePopupList) {
            UIPopupBase_* other = entry.get();
            // Skipping itself matters: counting its own panel would raise the depth by one at each
            // call. Popups hidden in the hierarchy cannot cover it and are left out.
            if (!other || other == &p || !other->gameObject()->activeInHierarchy()) continue;
            // Its inner panels (scroll views) count too.
            for (auto* op : other->GetComponentsInChildren<engine::ui::UIPanel>()) top = std::max(top, op->depth() + 1);
        }
    }
    panel->set_depth(top);
}

// Both ends count: 100 and 140 are in, 99 and 141 are out.
bool IsEventCurrency(int32_t itemId) {
    return itemId >= 100 && itemId <= 140;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIStoreResultPopup, BuildStoreResult);

void UIStoreResultPopup::SetActive(bool bActive, const Items& reList, std::shared_ptr<CustomEvent> ev) {
    if (!bActive) return SetActive(false);
    UIStoreResultPopup* p = Inst();
    if (!p) return;
    StoreResultAboveOpenScreens(*p);
    // Tells BuildRows which of the two lists to read. Only data is stored here; the rows are made
    // in OnStartAfter.
    p->rewardType = UIRewardType::ItemInfo;
    p->GoosRewards = reList;  // a copy: the caller's list stays as it was
    // Kept until OnDisableAfter, which ends this event; with null it asks the event manager for a
    // lobby event instead.
    p->Ev = std::move(ev);
}

void UIStoreResultPopup::SetActive(bool bActive, const Rewards& reList, std::shared_ptr<CustomEvent> ev) {
    if (!bActive) return SetActive(false);
    UIStoreResultPopup* p = Inst();
    if (!p) return;
    StoreResultAboveOpenScreens(*p);
    p->rewardType = UIRewardType::IngameReward;
    p->IngameRewards = reList;
    p->Ev = std::move(ev);
}

// Fills the callback slots of the network and sign-in code, so those layers can open this popup
// without calling it directly.
void UIStoreResultPopup::WireHooks() {
    SocketRequestHooks& sr = SocketRequestHooks::Get();
    sr.openStoreResultItems = [](const Items& items, std::shared_ptr<CustomEvent> step) {
        SetActive(true, items, std::move(step));
    };
    sr.openStoreResultRewards = [](const Rewards& rewards) { SetActive(true, rewards, nullptr); };
    AuthManager::hooks().showStoreResult = [](const Items& items, std::function<void()> close) {
        SetActive(true, items, nullptr);
        // Set after SetActive, since GetInst has to find the popup which that call opened.
        if (UIStoreResultPopup* p = GetInst()) p->onClose = std::move(close);
    };
    auto rewardsThenClose = [](const Rewards& rewards, std::function<void()> close) {
        SetActive(true, rewards, nullptr);
        if (UIStoreResultPopup* p = GetInst()) p->onClose = std::move(close);
    };
    DispatchRequests::hooks().showRewards = rewardsThenClose;
    QuestRequests::hooks().showRewards = rewardsThenClose;
}

// Event currencies come first, then special rewards, then ascending item type. An ordinary reward,
// a special one and id 120 end up as id 120, the special one, the ordinary one. The stable sort
// keeps equals in the order received.
void UIStoreResultPopup::SortRewards(Items& items) {
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        // Null entries go to the end. Two nulls give false both ways and so count as equal, which
        // std::stable_sort needs for a valid ordering.
        if (!a || !b) return static_cast<bool>(a) && !b;
        const bool ea = IsEventCurrency(a->ItemID), eb = IsEventCurrency(b->ItemID);
        if (ea != eb) return ea;
        if (a->IsSpecial != b->IsSpecial) return a->IsSpecial;
        return static_cast<int32_t>(a->ItemType) < static_cast<int32_t>(b->ItemType);
    });
}

// 1 to 5 rewards give 0, 6 to 10 give 1, and everything else, 0 included, gives 2, so the result
// is a valid index into the three lines.
int32_t UIStoreResultPopup::LineIndex(int32_t count) {
    if (count >= 1 && count <= 5) return 0;
    if (count >= 6 && count <= 10) return 1;
    return 2;
}

// True from 11 rewards on when the last row of five is not full: 12 gives true, 15 false.
bool UIStoreResultPopup::GridColliderOn(int32_t count) {
    return count >= 11 && count % 5 != 0;
}

void UIStoreResultPopup::Layout(int32_t count) {
    const int32_t line = LineIndex(count);
    if (GameObject* anchor = tPoint.get())
        anchor->transform()->set_localPosition(count < 1 || count > 10 ? engine::Vector3{0, 0, 0}
                                               : line == 0           ? vFiveDown
                                                                     : vFiveUp);
    if (GameObject* go = gLines[static_cast<size_t>(line)].get()) go->SetActive(true);
    if (engine::ui::UIGrid* grid = gridItem.get()) {
        if (auto* box = grid->gameObject()->GetComponent<engine::BoxCollider>()) {
            box->set_enabled(GridColliderOn(count));
            // count / 5 is whole division and gives the index of the part-filled last row. For 12
            // rewards it is 2, so the box is centred two cell heights below the grid's origin, on
            // the third row.
            if (GridColliderOn(count)) box->center = {0.0f, -static_cast<float>(count / 5) * grid->cellHeight, 0.0f};
        }
    }
}

UIListItem_Item* UIStoreResultPopup::AddRow() {
    engine::ui::UIGrid* grid = gridItem.get();
    if (!grid) return nullptr;
    UIListItem_Item* icon = UIListItem_Item::Build(grid->gameObject()->transform(),
                                                   "ListItem_Reward_" + std::to_string(rows.size()));
    if (!icon) return nullptr;
    // The tap handler holds Refs, not raw pointers, and checks the popup for null when the tap
    // comes.
    engine::Ref<UIStoreResultPopup> self(this);
    engine::Ref<UIListItem_Item> tapped(icon);
    // Either look's button: a unit piece or a spell shows the unit-and-spell look.
    const auto onTap = [self, tapped] {
        if (UIStoreResultPopup* p = self.get()) p->ClickEnterItem_ListItem(tapped.get());
    };
    icon->SetEnterBtnEvent(onTap);
    icon->SetSkillChEnterBtnEvent(onTap);
    rows.emplace_back(icon->gameObject());
    return icon;
}

void UIStoreResultPopup::ClickEnterItem_ListItem(UIListItem_Item* row) {
    const std::shared_ptr<qoDB::ItemInfo> item = row ? row->Data() : nullptr;
    if (!item) return;
    // The equipment popup needs the item's own equipment record. Without it the item falls through
    // to the description test like any other, and one with no description opens nothing.
    if (item->ItemType == EUtil::ItemType::EquipItem && item->EquipmentItem) {
        UIItemInfoPopup_Simple::Open(item->EquipmentItem, false);
        return;
    }
    if (!qoLocalization::GetItemDesc(item->ItemType, item->ItemID).empty()) UIGoodsInfoPopup::Open(item);
}

void UIStoreResultPopup::BuildRows() {
    if (rewardType == UIRewardType::ItemInfo) {
        Layout(static_cast<int32_t>(GoosRewards.size()));
        // Sorts the popup's own copy. IngameRewards in the other branch keep the order they came
        // in.
        SortRewards(GoosRewards);
        // The rewards' own records: an equipment reward shows (and opens) its grade and options.
        for (const auto& r : GoosRewards) {
            if (!r) continue;
            if (UIListItem_Item* icon = AddRow()) {
                icon->InitInfo(r, true);
                icon->SetSpecialReward2(r->IsSpecial);
            }
        }
    } else {
        Layout(static_cast<int32_t>(IngameRewards.size()));
        for (const auto& r : IngameRewards) {
            if (!r) continue;
            UIListItem_Item* icon = AddRow();
            if (!icon) continue;
            if (r->Info) {
                icon->InitInfo_IngameReward(*r, true);
            } else {
                // A reward built without its item record: one of its type, id and amount.
                auto info = std::make_shared<qoDB::ItemInfo>();
                info->ItemType = r->ItemType;
                info->ItemID = r->ItemId;
                info->FreeAmount = r->FreeAmount;
                info->PaidAmount = r->PaidAmount;
                icon->InitInfo(std::move(info), true);
            }
            // The ItemInfo branch marks special rewards through SetSpecialReward2; here each row
            // gets a child object that is switched on only for a special one.
            GameObject* mark = Build::Child(icon->gameObject(), "obj_Special");
            mark->SetActive(r->IsSpecial);
        }
    }
    // Called once, after the rows are added, so the grid places them in one pass.
    if (engine::ui::UIGrid* grid = gridItem.get()) grid->Reposition();
}

void UIStoreResultPopup::OnStartAfter() {
    // AddRow appends, so a second run would show the rewards twice.
    if (built) return;
    built = true;
    BuildRows();
}

void UIStoreResultPopup::OnCloseClick() {
    Close();
}

void UIStoreResultPopup::OnDisableAfter() {
    if (const auto& report = SocketRequestHooks::Get().tutorialWaitAction)
        report(SocketRequestHooks::kWaitTutorialSaveReward);
    // The two are alternatives: an event that came with the popup is ended, otherwise the event
    // manager is asked to start a lobby event. Without a Managers instance neither happens.
    if (Managers::IsInstance()) {
        if (Ev)
            Ev->End();
        else if (EventManager* events = Managers::I()->EventMgr())
            events->StartEvent(false, CustomEventActiveSceneType::Lobby);
    }
    // Emptied before the callback below, which may open this popup again with new data.
    GoosRewards.clear();
    IngameRewards.clear();
    Ev.reset();
    // Moved out and cleared before the call, so the callback runs once and a new onClose set by it
    // is not wiped. The explicit nullptr is needed because a moved-from std::function may still
    // hold a target.
    if (auto close = std::move(onClose)) {
        onClose = nullptr;
        close();
    }
}

// The socket layer's call by name, when its result hook is not set: the reply's "items", if any.
TOV_CONTENT_CALL("UIStoreResultPopup.SetActive", [](const SocketJSONObject::Ptr& a) {
    // A null argument, a non-object, a missing field or a field that is not an array all lead to
    // an empty list; the popup is still opened, with no rows.
    auto list = a && a->IsObject() && a->HasField("items") ? a->GetField("items") : nullptr;
    UIStoreResultPopup::SetActive(true, list && list->IsArray() ? qoDB::ItemInfo::GetItemInfos(list, false)
                                                               : UIStoreResultPopup::Items{},
                                  nullptr);
});
