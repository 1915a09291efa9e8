/*
 * Builds and drives two guild war popups: a paged ranking with one tab for the running season and
 * one for the one before, and a list of rewards by rank band. The builder functions create the
 * widget trees and store the references that the Initialize methods fill in later. In the ranking
 * popup a tab or arrow click only sends a request; tab, page and rows change together when
 * Initialize is given a list, as the registered content call does. The list then asks for its rows
 * one at a time through OnUpdateItem. The reward popup takes its rows from the game's data tables
 * and builds them all at once.
 */
#include "screens/guildwar/UIGuildWarRankingPopup.h"

#include <cstdlib>
#include <string>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "data/ItemTables.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Time.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "net/ContentRequests.h"
#include "net/GuildWarRequests.h"
#include "net/SocketManager.h"
#include "screens/adventure/UIOutside.h"
#include "screens/guild/GuildUi.h"
#include "screens/guildwar/UIGuildWarLobbyPopup.h"
#include "screens/lobby/LobbyUi.h"
#include "state/GuildRecords.h"
#include "state/UnitFormulas.h"
#include "state/qoTables.h"
#include "ui/widgets/GuildMarkWidgets.h"
#include "ui/framework/UIScrollView3.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;
using RankState = qoDB::GuildBattleInfo::GuildBattleState;

namespace {

// Serves as both the grid's cell height and the list's ItemSize, so the two stay in step. The row
// background is 70 tall, which leaves 6 units between neighbours.
constexpr float kWarRankingRowHeight = 76.0f;

// The row carries a UIScrollView3Item because the list hands that component to OnUpdateItem, which
// finds the row widget through its game object.
void BuildWarRankingRow(GameObject& root) {
    auto* r = LobbyUi::RowRoot<UIListItem_GuildWarRanking>(root);
    root.AddComponent<UIScrollView3Item>();
    Build::Sprite(root, "BG", "list_bg", 800, 70, 0);  // under the row's own texts
    r->spr_Rank = Build::At(Build::Sprite(root, "spr_Rank", "", 40, 40, 2), {-360, 0, 0});
    r->label_Rank = Build::At(Build::Label(root, "label_Rank", "", 18), {-360, 0, 0});
    r->label_Rank->set_depth(4);  // read on its medal
    r->tex_MarkBg = Build::At(Build::Texture(root, "tex_MarkBg", 50, 50, 2), {-290, 0, 0});
    r->tex_Mark = Build::At(Build::Texture(root, "tex_Mark", 50, 50, 3), {-290, 0, 0});
    r->label_Name = Build::At(Build::Label(root, "label_Name", "", 18), {-160, 12, 0});
    r->label_League = Build::At(Build::Label(root, "label_League", "", 14), {-160, -16, 0});
    r->go_NowPoint = Build::At(Build::Child(root, "go_NowPoint")->transform(), {120, 0, 0})->gameObject();
    r->label_Accrue = Build::At(Build::Label(r->go_NowPoint.get(), "label_Accrue", "", 14), {0, 12, 0});
    r->label_Today = Build::At(Build::Label(r->go_NowPoint.get(), "label_Today", "", 14), {0, -12, 0});
    // Sits at the same spot as go_NowPoint, so only one of the two may be visible. It starts
    // hidden, and the row's Initialize picks the one for the tab.
    r->go_PastPoint = Hidden(Build::At(Build::Child(root, "go_PastPoint")->transform(), {120, 0, 0})->gameObject());
    r->label_PastPoint = Build::Label(r->go_PastPoint.get(), "label_PastPoint", "", 14);
    r->label_WinPoint = Build::At(Build::Label(root, "label_WinPoint", "", 16), {320, 0, 0});
}

// Has no UIScrollView3Item, unlike the ranking row: one such row is made for each band and is not
// recycled.
void BuildWarRewardRow(GameObject& root) {
    auto* r = LobbyUi::RowRoot<UIListItem_GuildWarReward>(root);
    Build::Sprite(root, "BG", "list_bg", 700, 80, 0);  // under the row's own texts
    r->spr_Rank = Build::At(Build::Sprite(root, "spr_Rank", "", 40, 40, 2), {-310, 0, 0});
    r->label_Rank = Build::At(Build::Label(root, "label_Rank", "", 16), {-200, 0, 0});
    // A bare child without a layout component; RankRewardItems sets the position of each item in
    // it.
    r->grid_Reward = Build::At(Build::Child(root, "grid_Reward")->transform(), {0, 0, 0})->gameObject();
}

void BuildWarRewardItem(GameObject& root) {
    auto* r = LobbyUi::RowRoot<UIListItem_GuildWarRewardItem>(root);
    r->spr_Icon = Build::Sprite(root, "spr_Icon", "", 56, 56, 3);
    r->label_Amount = Build::At(Build::Label(root, "label_Amount", "", 14), {0, -34, 0});
}

// Widgets whose visibility depends on the data (the empty note, the not-joined note and both
// arrows) start hidden, so none of them shows before Initialize has decided.
void BuildWarRanking(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildWarRankingPopup>(root, 40);
    Build::Sprite(root, "BG", "popup_bg", 960, 680, 0);
    Build::At(Build::Button(root, "btn_Close", "X", p, &UIGuildWarRankingPopup::OnClick_Close, 50, 50, 3), {420, 290, 0});
    Build::At(Build::Button(root, "btn_Info", "?", p, &UIGuildWarRankingPopup::OnClick_Info, 50, 50, 3), {360, 290, 0});
    Build::At(Build::Button(root, "toggle_Now", qoLocalization::Get("Txt_Guildwar_League_Now"), p, &UIGuildWarRankingPopup::OnClick_TabNow,
                            160, 46, 3),
              {-340, 240, 0});
    Build::At(Build::Button(root, "toggle_Before", qoLocalization::Get("Txt_Guildwar_League_Before"), p,
                            &UIGuildWarRankingPopup::OnClick_TabBefore, 160, 46, 3),
              {-170, 240, 0});
    p->label_RemainSeasonTime = Build::At(Build::Label(root, "label_RemainSeasonTime", "", 16), {200, 250, 0});
    p->slider_SeasonTime = Build::At(Build::ProgressBar(root, "slider_SeasonTime", 240, 12, 2), {200, 225, 0});
    auto* sv = Build::At(Build::ScrollView(root, "scroll_Ranking", 820, 400, engine::ui::UIScrollView::Movement::Vertical, 41),
                         {0, -20, 0});
    auto* grid = Build::At(Build::Grid(sv, "grid_Ranking", 820, static_cast<int32_t>(kWarRankingRowHeight)), {0, 170, 0});
    p->grid_Ranking = grid->gameObject();
    // The recycling list shares the scroll view's game object. Its grid and item size are set here
    // because the popup's Initialize supplies only the prefab, the row count and the callback.
    auto* list = sv->gameObject()->AddComponent<UIScrollView3>();
    list->grid = grid;
    list->ItemSize = engine::Vector2(820, kWarRankingRowHeight);
    p->scroll_Ranking = list;
    p->go_NoRanking = Hidden(Build::Label(root, "go_NoRanking", qoLocalization::Get("Txt_Ranking_None"), 20)->gameObject());
    p->go_NotJoin = Hidden(Build::At(Build::Label(root, "go_NotJoin", qoLocalization::Get("Txt_GuildWar_NotJoin"), 16),
                                     {0, -240, 0})->gameObject());
    p->btn_LeftArrow = Hidden(Build::At(Build::Button(root, "btn_LeftArrow", "<", p, &UIGuildWarRankingPopup::OnClick_Left, 50, 50, 3),
                                        {-120, -290, 0})->gameObject());
    p->label_Page = Build::At(Build::Label(root, "label_Page", "", 18), {0, -290, 0});
    p->btn_RightArrow = Hidden(Build::At(Build::Button(root, "btn_RightArrow", ">", p, &UIGuildWarRankingPopup::OnClick_Right, 50, 50, 3),
                                         {120, -290, 0})->gameObject());
}

void BuildWarRankingReward(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildWarRankingRewardPopup>(root, 40);
    Build::Sprite(root, "BG", "popup_bg", 860, 620, 0);
    Build::At(Build::Button(root, "btn_Close", "X", p, &UIGuildWarRankingRewardPopup::OnClick_Close, 50, 50, 3), {400, 280, 0});
    Build::At(Build::Label(root, "label_WinTitle", qoLocalization::Get("Txt_Guildwar_Win_Reward"), 18), {-300, 240, 0});
    p->grid_WinReward = Build::At(Build::Child(root, "grid_WinReward")->transform(), {-100, 240, 0})->gameObject();
    // The rank bands scroll inside the window below the win reward, the first band at the top.
    auto* sv = Build::At(Build::ScrollView(root, "scroll_Reward", 820, 480, engine::ui::UIScrollView::Movement::Vertical, 41),
                         {0, -45, 0});
    p->scroll_Reward = sv;
    // The window is 480 tall, so its upper edge lies 240 above its centre. A row background 80
    // tall centred on this origin reaches 237, just inside that edge.
    p->grid_RankingReward = Build::At(Build::Child(sv->gameObject(), "grid_RankingReward")->transform(), {0, 197, 0})->gameObject();
}

// The short number form: above six digits in thousands with "K".
std::string RankShort(int64_t v) {
    return CFunc::T(v, true);
}

// Refills a reward strip from an item group. Old items are cleared first, so a repeated call
// replaces the strip and does not add to it.
void RankRewardItems(GameObject* grid, int32_t groupId) {
    GuildUi::Clear(grid);
    if (!grid) return;
    int32_t n = 0;
    for (const ItemData& item : ItemDataBase::I().GetItemData(groupId)) {
        GameObject* go = engine::Templates::Instantiate(UIListItem_GuildWarRewardItem::kTemplate, grid->transform());
        if (!go) continue;
        go->set_name("Item_" + std::to_string(n));
        // The counter moves on only for an item that was really created, so a failed template
        // leaves no gap. Items land at x = 0, 70, 140; with icons 56 wide that leaves 14 units
        // between them. The name above must be set before this increment.
        go->transform()->set_localPosition({70.0f * static_cast<float>(n++), 0, 0});
        go->GetComponent<UIListItem_GuildWarRewardItem>()->Initialize(item);
    }
}

// A missing field or one that is not an array gives an empty list, which Initialize shows as a
// league without ranking. Elements that are not objects are dropped, so a row index counts the
// kept entries and not the positions in the array.
std::vector<std::shared_ptr<qoDB::GuildBattleRanking>> RankingListOf(const SocketJSONObject::Ptr& arr) {
    std::vector<std::shared_ptr<qoDB::GuildBattleRanking>> out;
    if (!arr || !arr->IsArray()) return out;
    for (const SocketJSONObject::Ptr& el : arr->list())
        if (el && el->IsObject()) out.push_back(std::make_shared<qoDB::GuildBattleRanking>(*el));
    return out;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIGuildWarRankingPopup, BuildWarRanking);
TOV_UI_POPUP_TEMPLATE(UIGuildWarRankingRewardPopup, BuildWarRankingReward);
TOV_UI_BUILTIN_TEMPLATE(ListItem_GuildWarRanking, UIListItem_GuildWarRanking::kTemplate, BuildWarRankingRow);
TOV_UI_BUILTIN_TEMPLATE(ListItem_GuildWarReward, UIListItem_GuildWarReward::kTemplate, BuildWarRewardRow);
TOV_UI_BUILTIN_TEMPLATE(ListItem_GuildWarRewardItem, UIListItem_GuildWarRewardItem::kTemplate, BuildWarRewardItem);

TOV_CONTENT_SCREEN("UIGuildWarRankingPopup", [] { return UIGuildWarRankingPopup::GetActive(); });
TOV_CONTENT_CALL("UIGuildWarRankingPopup.Open", [](const SocketJSONObject::Ptr&) { UIGuildWarRankingPopup::SetActive(true); });
// The popup has to be open already; otherwise the call does nothing. Only tab 1 selects the
// earlier season, and any other or absent value means the current one. An exception from reading
// the entries or filling the popup is logged here and goes no further.
TOV_CONTENT_CALL("UIGuildWarRankingPopup.Initialize", [](const SocketJSONObject::Ptr& arg) {
    UIGuildWarRankingPopup* p = UIGuildWarRankingPopup::GetActive() ? UIGuildWarRankingPopup::GetInst() : nullptr;
    if (!p || !arg) return;
    try {
        p->Initialize(RankingListOf(arg->GetField("ranking")), arg->GetFieldInt("maxGroup", 0),
                      arg->GetFieldInt("tab", 0) == 1 ? UIGuildWarRankingPopup::RankingTab::Before : UIGuildWarRankingPopup::RankingTab::Now);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("UIGuildWarRankingPopup.Initialize: ") + e.what());
    }
});

namespace GuildWarRanking {

// The bounds are stored as text and mean two things. With isRanking off they are fractions shown
// as percentages, so "0.1" and "0.25" become 10 and 25. With it on they are ranks, written as one
// number or as a range.
std::string RankBandText(const GuildWarRankData& row) {
    const double lo = std::strtod(row.minRank.c_str(), nullptr);
    const double hi = std::strtod(row.maxRank.c_str(), nullptr);
    if (!row.isRanking)
        return qoLocalization::FormatOrText(qoLocalization::Get("Txt_Guild_Raid_Ranking_Percentage"), GuildUi::Single(lo * 100),
                                            GuildUi::Single(hi * 100));
    // Compares the stored text, not the parsed numbers: "1" and "1" give a single rank, while "1"
    // and "1.0" would be written as a range.
    if (row.minRank == row.maxRank) return GuildUi::Single(lo);
    return qoLocalization::FormatOrText(qoLocalization::Get("Txt_Guild_Raid_Ranking_ValueRange"), GuildUi::Single(lo), GuildUi::Single(hi));
}

// Works only from its arguments and touches no widget. A state without a case keeps the "{0}" key,
// which stands for the bare time with no sentence around it.
Remain RemainOf(RankState state, int64_t secondsLeft) {
    const char* key = "{0}";
    switch (state) {
        case RankState::StandBy: key = "Txt_GuildWar_Maintenance_Time"; break;
        case RankState::Operation: key = "Txt_GuildWar_Spying_Time"; break;
        case RankState::Battle: key = "Txt_GuildWar_Warend_Time"; break;
        case RankState::Rest:
        case RankState::Ready:
        case RankState::Join: key = "Txt_GuildWar_Attend_Time"; break;
        default: break;
    }
    // The placeholder is itself the format and not a localization key, so it must skip the lookup.
    const std::string format = std::string(key) == "{0}" ? std::string("{0}") : qoLocalization::Get(key);
    Remain r;
    // A moment already past counts as zero, so the text never shows a negative time between the
    // end of a phase and the next state.
    const int64_t left = secondsLeft > 0 ? secondsLeft : 0;
    r.text = qoLocalization::FormatOrText(format, CFunc::TimeString_TotalSecond_DHMS(left));
    // The bar shows the time left as a share of DaySeconds: half of it left gives 0.5, and nothing
    // left gives 0.
    r.slider = left > 0 ? static_cast<float>(static_cast<double>(left) / static_cast<double>(UIGuildWarRankingPopup::DaySeconds)) : 0.0f;
    return r;
}

}  // namespace GuildWarRanking

// Replaces everything the popup shows. The tab and the entries are stored before the list is set
// up because OnUpdateItem reads both, and page and group count are settled before the label and
// arrows use them.
void UIGuildWarRankingPopup::Initialize(std::vector<std::shared_ptr<qoDB::GuildBattleRanking>> list, int32_t groups, RankingTab tab) {
    guildBattleRanking = std::move(list);
    currentTab = tab;
    maxGroup = groups;
    // An empty league always reads "1 / 1" whatever group count came in, which also keeps both
    // arrows hidden.
    if (guildBattleRanking.empty()) {
        currentPage = 1;
        maxGroup = 1;
    } else if (guildBattleRanking.front()->ranking) {
        // The page is taken from the first entry's match group, not from the group last requested.
        // Entries of group 3 with 5 groups give "3 / 5" and both arrows.
        currentPage = guildBattleRanking.front()->ranking->matchGroup;
    }
    Show(go_NoRanking, guildBattleRanking.empty());
    if (UIScrollView3* list = scroll_Ranking.get()) {
        // The list's own item records are dropped together with the grid's children, so it holds
        // no records of rows from the previous page.
        list->items.clear();
        GuildUi::Clear(grid_Ranking.get());
        if (!guildBattleRanking.empty()) {
            // The callback is kept by the list and runs after this method returns. It looks the
            // popup up through the Ref each time and does nothing once that is empty.
            engine::Ref<UIGuildWarRankingPopup> self(this);
            list->SetPrefab("listitem", "ListItem_GuildWarRanking");
            list->Initialize(static_cast<int32_t>(guildBattleRanking.size()), [self](UIScrollView3Item* item) {
                if (UIGuildWarRankingPopup* p = self.get()) p->OnUpdateItem(item);
            });
            list->ResetPosition();
        } else {
            list->SetTotalSize(0);  // an empty league keeps none of the last one's rows
        }
    }
    SetText(label_Page, base::CsFormat::Format("{0} / {1}", currentPage, maxGroup));
    Show(btn_LeftArrow, currentPage > 1);
    Show(btn_RightArrow, currentPage < maxGroup);
    // Depends on whether the lobby popup is open, not on anything in the received ranking.
    Show(go_NotJoin, !UIGuildWarLobbyPopup::GetActive());
    // Fills the time at once; otherwise it would wait for Update's next tick, up to a second
    // later.
    SetRemainTime();
}

// Works the time out from the stored end moment on each call and does not count down, so late or
// skipped ticks add no error. Without tables or war data it falls back to the Rest state with zero
// seconds.
void UIGuildWarRankingPopup::SetRemainTime() {
    qoTables* t = GuildUi::Tables();
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the method.
    const auto& war = t ? t->GuildBattle : nullptr;
    const RankState state = war ? war->state : RankState::Rest;
    const int64_t left = war ? static_cast<int64_t>((war->remainTime - CFunc::Now()).TotalSeconds()) : 0;
    const GuildWarRanking::Remain r = GuildWarRanking::RemainOf(state, left);
    SetText(label_RemainSeasonTime, r.text);
    if (auto* s = slider_SeasonTime.get()) s->set_value(r.slider);
}

// A recycled ranking row: the entry at its index, with this season's points on the current tab.
void UIGuildWarRankingPopup::OnUpdateItem(UIScrollView3Item* item) {
    // The index is checked for both signs before the cast to size_t, since a negative one would
    // turn into a huge number.
    if (!item || item->Index < 0 || static_cast<size_t>(item->Index) >= guildBattleRanking.size()) return;
    const auto& entry = guildBattleRanking[static_cast<size_t>(item->Index)];
    item->gameObject()->set_name("Ranking_" + std::to_string(item->Index));
    if (auto* row = item->gameObject()->GetComponent<UIListItem_GuildWarRanking>(); row && entry)
        row->Initialize(*entry, currentTab == RankingTab::Now);
}

// Gives the rows that currently exist in the grid, which can be fewer than the entries. They come
// in child order; the list index is in the object name set by OnUpdateItem.
std::vector<UIListItem_GuildWarRanking*> UIGuildWarRankingPopup::Rows() const {
    std::vector<UIListItem_GuildWarRanking*> out;
    if (GameObject* g = grid_Ranking.get())
        for (int32_t i = 0; i < g->transform()->childCount(); ++i) {
            GameObject* row = g->transform()->GetChild(i)->gameObject();
            if (!row->activeSelf()) continue;  // a spare row of the pool
            if (auto* r = row->GetComponent<UIListItem_GuildWarRanking>()) out.push_back(r);
        }
    return out;
}

void UIGuildWarRankingPopup::Update() {
    tick_ += engine::Time::deltaTime();
    if (tick_ < 1.0f) return;
    // The fraction beyond one second is dropped. That only shifts the next refresh slightly,
    // because SetRemainTime reads the clock afresh.
    tick_ = 0;
    SetRemainTime();
}

// Uses the request that belongs to the displayed tab and leaves currentPage alone until new data
// arrives. The group is not checked here: Initialize hides the left arrow on the first page and
// the right one on the last.
void UIGuildWarRankingPopup::SendPage(int32_t group) {
    SocketManager* m = GuildUi::Socket();
    if (!m) return;
    if (currentTab == RankingTab::Now) GuildWarRequests::SendGuildBattleRanking(*m, group);
    else GuildWarRequests::SendGuildBattlePreRanking(*m, group);
}

// Does not set currentTab itself, so the old tab and its rows stay consistent until Initialize
// delivers the other season. The page is not carried over: both requests send group 0, and the
// page shown comes from the entries received.
void UIGuildWarRankingPopup::OnClick_Toggle(int32_t index) {
    const RankingTab want = index == 1 ? RankingTab::Before : RankingTab::Now;
    // A click on the tab already shown sends nothing and so keeps the current page.
    if (want == currentTab) return;
    SocketManager* m = GuildUi::Socket();
    if (!m) return;
    if (want == RankingTab::Before) GuildWarRequests::SendGuildBattlePreRanking(*m, 0);
    else GuildWarRequests::SendGuildBattleRanking(*m, 0);
}

void UIGuildWarRankingPopup::OnClick_Left() {
    SendPage(currentPage - 1);
}
void UIGuildWarRankingPopup::OnClick_Right() {
    SendPage(currentPage + 1);
}
void UIGuildWarRankingPopup::OnClick_Info() {
    UIOutsideInfoPopup::Open(EUtil::UserContents::GuildBattle);
}
void UIGuildWarRankingPopup::OnClick_Close() {
    SetActive(false);
}

void UIListItem_GuildWarRanking::Initialize(const qoDB::GuildBattleRanking& entry, bool isNow) {
    // Both parts of an entry may be absent. The raw pointers are borrowed from the entry and used
    // only during this call.
    const qoDB::GuildBattleRankingData* r = entry.ranking.get();
    const qoDB::GuildBase* g = entry.guildBase.get();
    const int32_t rank = r ? r->rank : 0;
    CFunc::SetRankingIcon(spr_Rank.get(), rank, true);
    SetText(label_Rank, std::to_string(rank));
    if (g) CFunc::SetGuildMark(g->id, tex_Mark.get(), g->markIcon, tex_MarkBg.get(), g->markBackground);
    SetText(label_Name, g ? GuildUi::Escaped(g->name) : std::string());
    if (!r) return;
    SetText(label_League, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Guildwar_League_Tier"), RankShort(r->matchGroup)));
    // Both groups are set on each fill, because a recycled row may last have been shown for the
    // other tab.
    Show(go_NowPoint, isNow);
    Show(go_PastPoint, !isNow);
    // One total feeds two labels: the accrued score in the current season's group and the only
    // score in the past season's group.
    const int64_t total = static_cast<int64_t>(r->totalScore);
    SetText(label_Accrue, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Guildwar_League_Accrue"), total));
    SetText(label_Today, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Guildwar_League_Today"), static_cast<int64_t>(r->todayScore)));
    SetText(label_PastPoint, std::to_string(total));
    SetText(label_WinPoint, std::to_string(r->totalPoint));
}

// Clears the old rows before adding new ones, so it can be called again on the same popup.
void UIGuildWarRankingRewardPopup::Initialize() {
    rewardList = GuildDataBase::I().GetGuildWarRankDatas();
    GuildUi::Clear(grid_RankingReward.get());
    int32_t n = 0;
    for (const GuildWarRankData& row : rewardList) {
        // The number advances even when no row could be made, so the name always matches the
        // band's index in rewardList.
        GameObject* go = GuildUi::Row(UIListItem_GuildWarReward::kTemplate, grid_RankingReward.get(), "Reward_" + std::to_string(n++), 86);
        if (go) go->GetComponent<UIListItem_GuildWarReward>()->Initialize(row);
    }
    // Comes after the rows are added, so the view is reset with the new content in place.
    if (auto* sv = scroll_Reward.get()) sv->ResetPosition();
    const auto results = GuildDataBase::I().GetDataList<GuildWarResultData>();
    // Only the first result record supplies the win reward. A missing or empty table falls back to
    // group 0.
    RankRewardItems(grid_WinReward.get(), results && !results->empty() ? results->front().battleWinRewardGroupId : 0);
}

// Needs no check for inactive rows, unlike the ranking list, because there is no pool of spares
// here.
std::vector<UIListItem_GuildWarReward*> UIGuildWarRankingRewardPopup::Rows() const {
    std::vector<UIListItem_GuildWarReward*> out;
    if (GameObject* g = grid_RankingReward.get())
        for (int32_t i = 0; i < g->transform()->childCount(); ++i)
            if (auto* r = g->transform()->GetChild(i)->gameObject()->GetComponent<UIListItem_GuildWarReward>()) out.push_back(r);
    return out;
}

int32_t UIGuildWarRankingRewardPopup::WinRewardCount() const {
    return grid_WinReward.get() ? grid_WinReward->transform()->childCount() : 0;
}

void UIGuildWarRankingRewardPopup::OnClick_Close() {
    SetActive(false);
}

// Drops only the copied band data. The row objects stay in the grid until the next Initialize
// clears them.
void UIGuildWarRankingRewardPopup::OnDisableAfter() {
    rewardList.clear();
}

void UIListItem_GuildWarReward::Initialize(const GuildWarRankData& row) {
    // The medal follows the lower bound of the band, so ranks 4 to 10 use 4. The value is passed
    // as a float, so a percentage band's 0.1 is not cut to 0 here.
    CFunc::SetRankingIcon(spr_Rank.get(), static_cast<float>(std::strtod(row.minRank.c_str(), nullptr)), true);
    SetText(label_Rank, GuildWarRanking::RankBandText(row));
    RankRewardItems(grid_Reward.get(), row.guildWarRewardGroupId);
}

void UIListItem_GuildWarRewardItem::Initialize(const ItemData& item) {
    if (auto* s = spr_Icon.get()) s->set_spriteName(UnitFormulas::GetItemSprite(item.ItemType, item.ItemID));
    SetText(label_Amount, RankShort(item.Amount));
}
