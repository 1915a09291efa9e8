/*
 * Shows the arena ranking one page at a time from data the server sends. Two registered content
 * calls bring that data in: Initialize opens the popup with it, ReInitData hands it to a popup
 * that is already open. SetRankingList turns it into the sorted RankingList, from which
 * OnItemUpdate fills the rows the scroll view asks for. The arrow buttons only move nPage and send
 * a request; the rows stay as they are until RankingList is replaced.
 */
#include "screens/arena/UIArenaRankingListPopup.h"

#include <algorithm>
#include <string>

#include "base/CsFormat.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIScrollView.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "net/SocketManager.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/arena/UIArena_Tower.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "state/ArenaOpponents.h"
#include "ui/framework/UIScrollView3.h"

using AdventureUi::SetText;
using AdventureUi::Show;
using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;

namespace {

// Used for both the grid cells and the list's ItemSize, which have to agree. At 60 high, the 420
// high view holds exactly seven rows.
constexpr float kRankListRowWidth = 900.0f;
constexpr float kRankListRowHeight = 60.0f;

void BuildArenaRankingList(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 80);
    auto* p = root.AddComponent<UIArenaRankingListPopup>();
    // The colliders on this oversized backdrop and on the window catch clicks that miss a button,
    // so they do not reach the screen underneath.
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
    Build::Collider(Build::Sprite(root, "Window", "popup_window", 1000, 620, 1));
    engine::ui::UIScrollView* scroll = Build::ScrollView(root, "svRanking", kRankListRowWidth, 420,
                                                         engine::ui::UIScrollView::Movement::Vertical, 82);
    scroll->transform()->set_localPosition(Vector3(0, 20, 0));
    auto* grid = Build::Grid(scroll, "Grid", kRankListRowWidth, kRankListRowHeight);
    auto* list = scroll->gameObject()->AddComponent<UIScrollView3>();
    list->grid = grid;
    list->ItemSize = engine::Vector2(kRankListRowWidth, kRankListRowHeight);
    list->Springer = scroll->gameObject()->AddComponent<engine::ui::SpringPanel>();
    p->svRanking = engine::Ref<UIScrollView3>(list);
    p->label_PageNum = ArenaLabel(Build::At(Build::Label(&root, "label_PageNum", "", 20), {0, -250, 0}));
    p->label_PageNum->set_depth(2);  // over its window
    p->obj_LeftBtn = ArenaGo(Build::At(Build::Button(root, "btn_Left", "<", p, &UIArenaRankingListPopup::OnClick_Left, 60, 50, 3),
                                       {-120, -250, 0})->gameObject());
    p->obj_RigthBtn = ArenaGo(Build::At(Build::Button(root, "btn_Right", ">", p, &UIArenaRankingListPopup::OnClick_Right, 60, 50, 3),
                                        {120, -250, 0})->gameObject());
    p->obj_EmptyRankMessage = ArenaGo(Build::At(Build::Label(&root, "obj_EmptyRankMessage", "Txt_NoRank_Info", 20), {0, 20, 0})->gameObject());
    // Hidden until SetRankingList has seen the data and knows whether the list is empty.
    p->obj_EmptyRankMessage->SetActive(false);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIArenaRankingListPopup::OnClick_Exit, 60, 60, 3), {470, 280, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIArenaRankingListPopup, BuildArenaRankingList);

TOV_CONTENT_SCREEN("UIArenaRankingListPopup", [] { return UIArenaRankingListPopup::GetActive(); });
TOV_CONTENT_CALL("UIArenaRankingListPopup.Initialize", [](const SocketJSONObject::Ptr& data) {
    UIArenaRankingListPopup::SetActive(true);
    if (UIArenaRankingListPopup* p = UIArenaRankingListPopup::GetInst()) p->Initialize(data);
});
// Unlike the call above, this one never opens the popup: data that arrives after the player has
// closed it is dropped.
TOV_CONTENT_CALL("UIArenaRankingListPopup.ReInitData", [](const SocketJSONObject::Ptr& data) {
    if (UIArenaRankingListPopup* p = UIArenaRankingListPopup::GetActive() ? UIArenaRankingListPopup::GetInst() : nullptr)
        p->ReInitData(data);
});

void UIArenaRankingListPopup::Initialize(const SocketJSONObject::Ptr& data) {
    // Comes first because the list below is given the size of RankingList as its row count.
    SetRankingList(data);
    if (UIScrollView3* list = svRanking.get()) {
        list->SetPrefab(UIListItem_ArenaRanking::Attribute.bundleType, UIListItem_ArenaRanking::Attribute.templateName);
        engine::Ref<UIArenaRankingListPopup> self(this);
        list->Initialize(static_cast<int32_t>(RankingList.size()), [self](UIScrollView3Item* item) {
            if (UIArenaRankingListPopup* p = self.get()) p->OnItemUpdate(item);
        });
        list->ResetPosition();
    }
    SetPage();
}

// Replaces the whole list. A missing or non-array "ranking" counts as an empty one, and entries
// that give no object are left out, which the sort relies on when it reads Rank without a null
// test.
void UIArenaRankingListPopup::SetRankingList(const SocketJSONObject::Ptr& data) {
    RankingList.clear();
    try {
        if (SocketJSONObject::Ptr ranking = ContentRequests::Opt(data, "ranking"); ranking && ranking->IsArray())
            for (const auto& e : ranking->list())
                if (auto entry = qoDB::FairArenaUserChacheData::GetFairArenaUserChacheData(e)) RankingList.push_back(entry);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("UIArenaRankingListPopup: ") + e.what());
        // An error partway through drops the entries already read, so the player sees the empty
        // message and not a partial ranking.
        RankingList.clear();
    }
    // The sort is stable, so players with equal ranks keep the order in which they were sent:
    // ranks 3, 1, 3 become 1, 3, 3 with the two thirds in their received order.
    std::stable_sort(RankingList.begin(), RankingList.end(), [](const auto& a, const auto& b) { return a->Rank < b->Rank; });
    if (RankingList.empty()) AdventureUi::Toast("Txt_NoRank_Info");
    Show(obj_EmptyRankMessage.get(), RankingList.empty());
}

// Page 1 reads "1/5" and hides the left arrow. The 5 in the text is written out while kPages
// decides when the right arrow goes, so change the two together.
void UIArenaRankingListPopup::SetPage() {
    SetText(label_PageNum.get(), base::CsFormat::Format("{0}/5", nPage));
    Show(obj_LeftBtn.get(), nPage > 1);
    Show(obj_RigthBtn.get(), nPage < kPages);
}

void UIArenaRankingListPopup::OnItemUpdate(UIScrollView3Item* item) {
    if (!item) return;
    const int32_t i = item->Index;
    // Checked on each call because OnDisableAfter empties RankingList while the scroll view may
    // still hold items with their old indexes.
    if (i < 0 || i >= static_cast<int32_t>(RankingList.size()) || !RankingList[static_cast<size_t>(i)]) return;
    if (auto* row = item->GetComponent<UIListItem_ArenaRanking>()) row->SetPremium(*RankingList[static_cast<size_t>(i)]);
}

void UIArenaRankingListPopup::OnClick_Left() {
    // Clamped so that a click on page 1 stays on page 1. The number and arrows change at once,
    // before the requested page has arrived.
    nPage = std::max(nPage - 1, 1);
    SetPage();
    if (SocketManager* m = LobbyNavigation::Socket()) BattleContent::SendPremiumArenaRanking(*m, nPage, nullptr, true);
}

void UIArenaRankingListPopup::OnClick_Right() {
    nPage = std::min(nPage + 1, kPages);
    SetPage();
    if (SocketManager* m = LobbyNavigation::Socket()) BattleContent::SendPremiumArenaRanking(*m, nPage, nullptr, true);
}

void UIArenaRankingListPopup::OnClick_User(int64_t userId) {
    if (SocketManager* m = LobbyNavigation::Socket())
        m->SendGetProfile(userId, SocketManager::SendUserType::UserInfoShow,
                          static_cast<int32_t>(EUtil::BattleSlotMode::AdvanceArena), false);
}

void UIArenaRankingListPopup::OnClick_Exit() {
    Close();
}

void UIArenaRankingListPopup::OnDisableAfter() {
    UIPopupBase_::OnDisableAfter();
    // Frees the entries on closing; Initialize reads a new list at the next opening.
    RankingList.clear();
}
