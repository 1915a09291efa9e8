/*
 * Builds the guild raid screen, fills it from the shared GuildRaidData record and turns taps into
 * server requests. Content calls enter near the top: Initialize opens the screen and fills it,
 * ReInitialize re-reads the records, and the Recv methods store replies before redrawing. Each
 * boss row derives its own lock state from the clock and its remaining attacks, and calls back to
 * the screen when a donation raid opens or closes. The selection is held as a record and matched
 * to a row by stage ID, because a refresh replaces the records. OnFUpdate drives the strip's
 * movement, the refresh button's wait and the countdowns.
 */
#include "screens/guild/UIGuildRaidPopup.h"

#include "screens/guild/UIGuildSeasonRewardPopup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "data/GuildDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/ui/UIBuild.h"
#include "net/ContentRequests.h"
#include "net/GuildRaidRequests.h"
#include "net/SocketHooks.h"
#include "screens/inventory/InventoryChecks.h"
#include "screens/formation/FormationEntry.h"
#include "screens/guild/GuildUi.h"
#include "screens/guild/UIGuildMainPopup.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/pve/UIDispatch.h"
#include "screens/shop/UISliderBuyPopup.h"
#include "state/BattleStartRecords.h"
#include "state/GuildRecords.h"
#include "state/NotifyManager.h"
#include "state/RaidRankingRecords.h"
#include "data/StateServices.h"
#include "state/UnitFormulas.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UIScrollView3.h"
#include "ui/widgets/GuildMarkWidgets.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;
using Lock = UIGuildRaidPopup::LockType;
using BossKind = UIGuildRaidPopup::RaidBossType;
using Tab = UIGuildRaidPopup::RankingToggle;

namespace {

constexpr float kRaidRankRowHeight = 70.0f;
constexpr int32_t kRaidBossRows = 3;
constexpr float kRaidBossRowStep = 200.0f;

// Locks, countdowns and the season check all read the time here, so they compare against one
// clock.
base::DateTime RaidNow() {
    return qoDB::StateServices::LocalNow();
}

// Reads as 0 when the player has no guild or the guild's base record is absent, so callers can
// show or compare it without a check.
int64_t RaidDonationBalance() {
    const qoDB::Guild* g = GuildUi::MyGuild();
    return g && g->gBase ? g->gBase->donation : 0;
}

// Serves two uses: the template of the scrolling list and the player's own row under it. Both are
// filled by InitInfo, so a widget added here appears in both.
void BuildRankRow(GameObject& root) {
    auto* r = LobbyUi::RowRoot<UIListItem_GuildRankingInfo>(root);
    root.AddComponent<UIScrollView3Item>();
    r->obj_MyBG = Hidden(Build::Sprite(root, "obj_MyBG", "popup_bg", 560, 64, 1)->gameObject());
    r->spr_RankBG = Build::At(Build::Sprite(root, "spr_RankBG", "", 40, 40, 2), {-250, 0, 0});
    r->label_Rank = Build::At(Build::Label(root, "label_Rank", "", 16), {-250, 0, 0});
    r->label_Rank->set_depth(4);  // read on its medal
    // Each figure under its own small caption, so a row reads by itself wherever it scrolls.
    const auto captioned = [](GameObject* parent, const char* name, const char* key, float x, int32_t size) {
        // name + 6 steps the pointer past the prefix "label_", so "label_totalDamage" gives
        // "Caption_totalDamage". A name passed in must have at least those six characters.
        auto* caption = Build::At(Build::Label(parent, std::string("Caption_") + (name + 6), qoLocalization::Get(key), 11), {x, 14, 0});
        caption->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
        return Build::At(Build::Label(parent, name, "", size), {x, -8, 0});
    };
    r->label_totalDamage = captioned(&root, "label_totalDamage", "Txt_GuildRaid_Caption_TotalDamage", 130, 16);
    r->label_todayDamage = captioned(&root, "label_todayDamage", "Txt_GuildRaid_Caption_TodayDamage", 230, 16);
    // The guild group and the member group below overlap in the same row; InitInfo shows one and
    // hides the other by tab.
    GameObject* all = Build::Child(root, "obj_AllGuildRank");
    r->obj_AllGuildRank = all;
    r->tex_GuildIconBG = Build::At(Build::Texture(all, "tex_GuildIconBG", 44, 44, 2), {-180, 0, 0});
    r->tex_GuildIcon = Build::At(Build::Texture(all, "tex_GuildIcon", 40, 40, 3), {-180, 0, 0});
    r->label_GuildName = Build::At(Build::Label(all, "label_GuildName", "", 16), {-80, 0, 0});
    r->label_GuildUserCount = Build::At(Build::Label(all, "label_GuildUserCount", "", 14), {30, 0, 0});
    GameObject* mine = Build::Child(root, "obj_MyGuildRank");
    r->obj_MyGuildRank = mine;
    r->tex_leaderIcon = Hidden(Build::At(Build::Sprite(mine, "tex_leaderIcon", "Icon_Leader", 24, 24, 3), {-190, 0, 0})->gameObject());
    r->label_MyName = Build::At(Build::Label(mine, "label_MyName", "", 16), {-90, 0, 0});
    r->label_BattleCount = captioned(mine, "label_BattleCount", "Txt_GuildRaid_Caption_Battles", 30, 14);
}

void BuildBossRow(GameObject& root) {
    auto* r = LobbyUi::RowRoot<UIListItem_GuildRaidBoss>(root);
    auto* button = Build::Button(root, "Btn_Boss", "", r, &UIListItem_GuildRaidBoss::OnClick_Row, 180, 180, 2);
    // A drag that starts on a boss moves the strip.
    button->gameObject()->AddComponent<engine::ui::UIDragScrollView>();
    r->tex_BossIcon = Build::Texture(root, "tex_BossIcon", 150, 150, 3);
    // The selection frame stands out around the boss's picture, under it.
    r->obj_Select = Hidden(Build::Sprite(root, "obj_Select", "Icon_Select", 186, 186, 2)->gameObject());
    r->obj_Notice = Hidden(Build::At(Build::Sprite(root, "obj_Notice", "Icon_Reddot", 20, 20, 5), {70, 70, 0})->gameObject());
    // The lock is a button of its own over the boss picture. SetGuildRaidOpen shows it while the
    // row is not playable, and its tap explains the lock or offers the opening instead of
    // selecting the boss.
    r->obj_Lock = Hidden(Build::Button(root, "obj_Lock", "", r, &UIListItem_GuildRaidBoss::OnClick_Lock, 60, 60, 6)->gameObject());
    // The lock takes its own presses, so it needs its own drag component; without it a drag begun
    // on a locked boss would not move the strip.
    r->obj_Lock->AddComponent<engine::ui::UIDragScrollView>();
    r->obj_DonationCoin = Hidden(Build::At(Build::Sprite(root, "obj_DonationCoin", "Icon_DonationCoin", 30, 30, 5), {-70, 70, 0})->gameObject());
    r->obj_Complete = Hidden(Build::Sprite(root, "obj_Complete", "Icon_Complete", 120, 40, 5)->gameObject());
    r->label_RemainTime = Build::At(Build::Label(root, "label_RemainTime", "", 14), {0, -80, 0});
    r->label_RemainTime->gameObject()->SetActive(false);
    r->obj_WaitingLock = Hidden(Build::At(Build::Child(root, "obj_WaitingLock")->transform(), {0, -80, 0})->gameObject());
    r->label_WaitingText = Build::Label(r->obj_WaitingLock.get(), "label_WaitingText", "", 14);
}

// A coin balance read from its coin's icon: the sprite left of the figure, which grows rightwards.
engine::ui::UILabel* CoinText(GameObject& root, const std::string& name, const char* icon, engine::Vector3 at) {
    engine::ui::UILabel* l = Build::At(Build::Label(root, name, "", 16), at);
    // Pinned by its left edge, so a longer figure grows away from the icon. For x = 330 the text
    // starts at 320 and the icon sits at 306.
    UILayout::Anchor(l, engine::ui::Pivot::Left, {at.x - 10, at.y}, {}, {0, 0});
    // substr(6) drops "label_", so "label_GuildCoin" gives "spr_GuildCoinIcon". A name shorter
    // than six characters would throw here.
    Build::At(Build::Sprite(root, "spr_" + name.substr(6) + "Icon", icon, 22, 22, 3), {at.x - 24, at.y, 0});
    return l;
}

void BuildRaid(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildRaidPopup>(root, 24);
    Build::Sprite(root, "BG", "popup_bg", 1240, 700, 0);
    Build::At(Build::Label(root, "Title", qoLocalization::Get("Txt_Guild_Raid"), 22), {0, 320, 0});
    Build::At(Build::Button(root, "Btn_Exit", "X", p, &UIGuildRaidPopup::OnClick_Exit, 50, 50, 3), {590, 320, 0});
    p->label_GuildCoin = CoinText(root, "label_GuildCoin", "Icon_GuildCoin", {330, 320, 0});
    p->label_DonationCoin = CoinText(root, "label_DonationCoin", "Icon_DonationCoin", {460, 320, 0});
    p->label_SeasonTime = Build::At(Build::Label(root, "label_SeasonTime", "", 16), {-400, 280, 0});
    p->pb_Season = Build::At(Build::ProgressBar(root, "pb_Season", 300, 16, 2), {-400, 255, 0});
    p->obj_guildRaid_Fin = Hidden(Build::At(Build::Sprite(root, "obj_guildRaid_Fin", "Icon_Fin", 120, 40, 4), {-200, 270, 0})->gameObject());

    // The boss strip: its rows side by side in a scroll view two rows wide, dragged or moved by the
    // arrows, so a row moved aside leaves the screen's frame and the arrows clear. The view's own
    // local x runs from 0 (the first rows) to rightMaxPos (the last), its clip offset against it.
    engine::ui::UIPanel* view = Build::Panel(root, "obj_BossView", 25);
    view->clipping = engine::ui::UIPanel::Clipping::SoftClip;
    // Centre x -300 and width 400 cover -500 to -100. The rows stand at -400, -200 and 0, so the
    // first two are inside and the third comes in once the strip has moved 200 to the left.
    view->baseClipRegion = {-300.0f, 100.0f, 2.0f * kRaidBossRowStep, 200.0f};
    auto* bossView = view->gameObject()->AddComponent<engine::ui::UIScrollView>();
    bossView->movement = engine::ui::UIScrollView::Movement::Horizontal;
    bossView->momentumAmount = 0.0f;  // the strip stays where it is let go
    p->sv_Boss = bossView;
    GameObject* strip = Build::At(Build::Child(view->gameObject(), "obj_BossStrip")->transform(), {-400, 100, 0})->gameObject();
    p->obj_BossStrip = strip;
    for (int32_t k = 0; k < kRaidBossRows; ++k) {
        GameObject* row = Build::At(Build::Child(strip, "Boss_" + std::to_string(k))->transform(),
                                    {kRaidBossRowStep * static_cast<float>(k), 0, 0})
                              ->gameObject();
        BuildBossRow(*row);
        auto* r = row->GetComponent<UIListItem_GuildRaidBoss>();
        // The strip's local x and clip offset that bring this row to the first place; they are
        // opposite numbers. Row 1 gets -200 here and 200 below, and SetSelectItem hands the pair
        // to SetStrip.
        r->scrollViewPosX = -static_cast<int32_t>(kRaidBossRowStep) * k;
        r->scrollViewOffsetX = static_cast<int32_t>(kRaidBossRowStep) * k;
        // The later bosses wait for their contents.
        if (k == 1) r->contentsType = EUtil::UserContents::GuildRaidBoss_2;
        if (k == 2) r->contentsType = EUtil::UserContents::GuildRaidBoss_3;
        // The order matters: SetAllBoss gives the boss stored under index k to the k-th row of
        // this list.
        p->raidBossItem.emplace_back(r);
    }
    p->leftMaxPos = 0.0f;
    // The strip's travel is the number of rows that do not fit in view. Three rows with two in
    // view give -200 * (3 - 2) = -200. The 2 must agree with the width of the clip region above.
    p->rightMaxPos = -kRaidBossRowStep * (kRaidBossRows - 2);
    p->btn_Left = Build::At(Build::Button(root, "Btn_Left", "<", p, &UIGuildRaidPopup::OnClick_BossSvViewLeft, 40, 80, 3), {-580, 100, 0})->gameObject();
    p->btn_Right = Build::At(Build::Button(root, "Btn_Right", ">", p, &UIGuildRaidPopup::OnClick_BossSvViewRight, 40, 80, 3), {-50, 100, 0})->gameObject();
    p->obj_Empty = Hidden(Build::At(Build::Label(root, "obj_Empty", qoLocalization::Get("Txt_Guild_Raid_Empty"), 18), {-250, 100, 0})->gameObject());

    // The chosen boss and the start.
    p->tex_SelectBoss = Build::At(Build::Texture(root, "tex_SelectBoss", 120, 120, 2), {-450, -150, 0});
    p->label_BossName = Build::At(Build::Label(root, "label_BossName", "", 18), {-300, -110, 0});
    p->label_BossDesc = Build::At(Build::Label(root, "label_BossDesc", "", 14, 300), {-300, -150, 0});
    // The boss's remaining attacks: a figure, named by its caption before it.
    Build::At(Build::Label(root, "Caption_LeftAttack", qoLocalization::Get("Txt_GuildRaid_Caption_LeftAttack"), 14), {-330, -190, 0})
        ->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
    p->label_LeftAttack = Build::At(Build::Label(root, "label_LeftAttack", "", 16), {-255, -190, 0});
    // This button and the disabled one below share one place. SetStartBtnState shows one and hides
    // the other, so both need the same position and size.
    p->btn_BattleReady = Build::At(Build::Button(root, "Btn_BattleReady", qoLocalization::Get("Txt_Battle_Ready"), p,
                                                 &UIGuildRaidPopup::OnClick_BattleReady, 180, 56, 3),
                                   {-100, -280, 0})
                             ->gameObject();
    p->btn_BattleReady_Dis = Hidden(Build::At(Build::Button(root, "Btn_BattleReady_Dis", qoLocalization::Get("Txt_Battle_Ready"), p,
                                                            &UIGuildRaidPopup::OnClick_BattleReady_Dis, 180, 56, 3),
                                              {-100, -280, 0})
                                        ->gameObject());
    p->obj_DonationRaid = Hidden(Build::At(Build::Button(root, "obj_DonationRaid", "", p, &UIGuildRaidPopup::OnClick_DonationRaid, 90, 90, 3),
                                           {-560, -280, 0})
                                     ->gameObject());
    // Built after obj_DonationRaid is stored, since that object is the parent. The depths stack
    // the picture at 4, the dimming at 5 and the lock at 6.
    p->tex_DonationBoss = Build::Texture(p->obj_DonationRaid.get(), "tex_DonationBoss", 80, 80, 4);
    p->obj_DonationLock = Hidden(Build::Sprite(p->obj_DonationRaid.get(), "obj_DonationLock", "Icon_Lock", 40, 40, 6)->gameObject());
    p->obj_DonationActive = Hidden(Build::Sprite(p->obj_DonationRaid.get(), "obj_DonationActive", "Icon_Dim", 80, 80, 5)->gameObject());
    // Kept as a field because OnClick_Refresh disables it and OnFUpdate enables it again.
    p->btn_Refresh = Build::At(Build::Button(root, "Btn_Refresh", qoLocalization::Get("Txt_Refresh"), p, &UIGuildRaidPopup::OnClick_Refresh,
                                             120, 46, 3),
                               {130, -280, 0})
                         ->gameObject();
    Build::At(Build::Button(root, "Btn_SeasonReward", qoLocalization::Get("Txt_Guild_Raid_Season_Reward"), p,
                            &UIGuildRaidPopup::OnClick_SeasonReward, 160, 46, 3),
              {300, -280, 0});
    Build::At(Build::Button(root, "Btn_GuildShop", qoLocalization::Get("Txt_Guild_Shop"), p, &UIGuildRaidPopup::OnClick_GuildShop, 160, 46, 3),
              {480, -280, 0});

    // The rankings at the right: two tabs, the list and the player's own row below it.
    Build::At(Build::Button(root, "Toggle_MyGuild", qoLocalization::Get("Txt_Guild_Raid_MyGuild"), p, &UIGuildRaidPopup::OnClick_Toggle, 160,
                            46, 3),
              {230, 250, 0});
    // The object's name is part of the logic: OnClick_Toggle compares it with "Toggle_AllGuild",
    // and any other name selects the player's own guild. Renaming the button breaks the tab.
    Build::At(Build::Button(root, "Toggle_AllGuild", qoLocalization::Get("Txt_Guild_Raid_AllGuild"), p, &UIGuildRaidPopup::OnClick_Toggle,
                            160, 46, 3),
              {400, 250, 0});
    auto* sv = Build::At(Build::ScrollView(root, "sv_Rank", 580, 350, engine::ui::UIScrollView::Movement::Vertical, 26), {320, 40, 0});
    auto* grid = Build::Grid(sv, "obj_RankGrid", 580, static_cast<int32_t>(kRaidRankRowHeight));
    Build::At(grid, {0, 140, 0});
    p->obj_RankGrid = grid->gameObject();
    auto* list = sv->gameObject()->AddComponent<UIScrollView3>();
    list->grid = grid;
    // Must match the grid's cell size above, 580 by kRaidRankRowHeight, so that the recycled rows
    // line up with the grid.
    list->ItemSize = engine::Vector2(580, kRaidRankRowHeight);
    p->rankList = list;
    GameObject* mine = Hidden(Build::At(Build::Child(root, "obj_MyRank")->transform(), {320, -190, 0})->gameObject());
    // The own row comes from the same builder as the list rows but stands outside the scroll view.
    // It stays hidden until ShowList has a record for it.
    BuildRankRow(*mine);
    p->myRank = mine->GetComponent<UIListItem_GuildRankingInfo>();
}

void BuildDonationInfo(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildDonationInfoPopup>(root, 60);
    Build::Sprite(root, "BG", "popup_bg", 500, 300, 0);
    Build::At(Build::Label(root, "Title", qoLocalization::Get("Txt_Guild_Raid_Coin_Info"), 20), {0, 110, 0});
    // The balance beside its coin's icon, as the raid screen shows it.
    p->label_Coin = CoinText(root, "label_Coin", "Icon_DonationCoin", {0, 0, 0});
    Build::At(Build::Button(root, "Btn_Exit", "X", p, &UIGuildDonationInfoPopup::OnClick_Exit, 44, 44, 3), {220, 120, 0});
}

// A ranking reply's rows, each read as the record reads it; the screen gets only whole rows.
std::vector<std::shared_ptr<qoDB::UserGuildRankingData>> RaidRankRows(const SocketJSONObject::Ptr& arg) {
    std::vector<std::shared_ptr<qoDB::UserGuildRankingData>> rows;
    const auto list = arg ? arg->GetField("ranking") : nullptr;
    if (!list || list->Count() < 0) return rows;
    for (const auto& e : list->list()) {
        // An entry that is null or not an object is left out, so the result can be shorter than
        // the list in the reply.
        if (!e || !e->IsObject()) continue;
        auto row = std::make_shared<qoDB::UserGuildRankingData>();
        row->SetUserRankingInfo(*e);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Shared by both reward replies; guild picks the receiver. A reply that arrives while the screen
// is closed is dropped here, and a missing percentage or ranking counts as 0.
void RaidReward(const SocketJSONObject::Ptr& arg, bool guild) {
    UIGuildRaidPopup* p = UIGuildRaidPopup::GetActive() ? UIGuildRaidPopup::GetInst() : nullptr;
    if (!p || !arg) return;
    const auto pct = arg->GetField("percentage");
    const float percent = pct && pct->IsNumber() ? static_cast<float>(pct->n()) : 0.0f;
    auto items = qoDB::ItemInfo::GetItemInfos(arg->GetField("reward"), false);
    if (guild) p->RecvGetTotalReward(arg->GetFieldInt("ranking", 0), percent, std::move(items));
    else p->RecvGetMemberReward(arg->GetFieldInt("ranking", 0), percent, std::move(items));
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIGuildRaidPopup, BuildRaid);
TOV_UI_POPUP_TEMPLATE(UIGuildDonationInfoPopup, BuildDonationInfo);
TOV_UI_BUILTIN_TEMPLATE(ListItem_GuildRank, UIListItem_GuildRankingInfo::kTemplate, BuildRankRow);
TOV_UI_BUILTIN_TEMPLATE(ListItem_GuildRaidBoss, UIListItem_GuildRaidBoss::kTemplate, BuildBossRow);

TOV_CONTENT_SCREEN("UIGuildRaidPopup", [] { return UIGuildRaidPopup::GetActive(); });
// The popup is activated first, because GetInst is asked for the instance right after and
// Initialize fills its widgets.
TOV_CONTENT_CALL("UIGuildRaidPopup.Initialize", [](const SocketJSONObject::Ptr&) {
    UIGuildRaidPopup::SetActive(true);
    if (UIGuildRaidPopup* p = UIGuildRaidPopup::GetInst()) p->Initialize();
});
TOV_CONTENT_CALL("UIGuildRaidPopup.ReInitialize", [](const SocketJSONObject::Ptr& arg) {
    // Unlike Initialize, this call does not open the screen: with the popup closed the records are
    // left for the next opening to read.
    if (!UIGuildRaidPopup::GetActive()) return;
    if (UIGuildRaidPopup* p = UIGuildRaidPopup::GetInst()) p->ReInitialize(arg && arg->GetField("refresh") && arg->GetField("refresh")->b());
});
// The final false marks the rows as a further page, so RecvTotalRanking appends them to those
// already held.
TOV_CONTENT_CALL("UIGuildRaidPopup.RecvTotalRanking", [](const SocketJSONObject::Ptr& arg) {
    UIGuildRaidPopup* p = UIGuildRaidPopup::GetActive() ? UIGuildRaidPopup::GetInst() : nullptr;
    if (!p || !arg) return;
    std::shared_ptr<qoDB::UserGuildRankingData> ours;
    if (const auto mine = arg->GetField("myGuild")) {
        ours = std::make_shared<qoDB::UserGuildRankingData>();
        // An own-guild record that cannot be read costs only the own row: ours goes back to null
        // and the ranking rows of the same reply are still delivered.
        try {
            ours->SetUserRankingMyInfo(mine);
        } catch (const std::exception&) {
            ours.reset();
        }
    }
    p->RecvTotalRanking(arg->GetFieldInt("season", 0), RaidRankRows(arg), ours, false);
});
TOV_CONTENT_CALL("UIGuildRaidPopup.RecvMemberRanking", [](const SocketJSONObject::Ptr& arg) {
    UIGuildRaidPopup* p = UIGuildRaidPopup::GetActive() ? UIGuildRaidPopup::GetInst() : nullptr;
    if (p && arg) p->RecvMemberRanking(arg->GetFieldInt("season", 0), RaidRankRows(arg));
});
TOV_CONTENT_CALL("UIGuildRaidPopup.RecvGetTotalReward", [](const SocketJSONObject::Ptr& arg) { RaidReward(arg, true); });
TOV_CONTENT_CALL("UIGuildRaidPopup.RecvGetMemberReward", [](const SocketJSONObject::Ptr& arg) { RaidReward(arg, false); });

// ---- the ranking row ----

void UIListItem_GuildRankingInfo::InitInfo(int32_t tab, const qoDB::UserGuildRankingData& entry) {
    // tab is the RankingToggle value as a number: 1 shows the guild columns, 0 the member columns.
    // Rows are recycled, so both groups are set on each call to undo what the previous entry left.
    Show(obj_AllGuildRank.get(), tab == 1);
    Show(obj_MyGuildRank.get(), tab == 0);
    SetText(label_Rank, std::to_string(entry.ranking));
    SetText(label_totalDamage, CFunc::T(entry.totalPoint, true));
    SetText(label_todayDamage, CFunc::T(entry.todayPoint, true));
    CFunc::SetRankingIcon(spr_RankBG.get(), entry.ranking, true);
    if (tab == 0) {
        SetText(label_MyName, GuildUi::Escaped(entry.name));
        SetText(label_BattleCount, std::to_string(entry.attackCount));
        Show(tex_leaderIcon.get(), false);
    } else if (tab == 1) {
        SetText(label_GuildName, GuildUi::Escaped(entry.name));
        SetText(label_GuildUserCount, base::CsFormat::Format("{0}/{1}", entry.memberNum, entry.memberMax));
        CFunc::SetGuildMark(entry.guildId, tex_GuildIcon.get(), entry.markIcon, tex_GuildIconBG.get(), entry.markBackground);
    }
}

// ---- the boss row ----

engine::TexturePtr UIListItem_GuildRaidBoss::BossIcon() const {
    return tex_BossIcon.get() ? tex_BossIcon->mainTexture : nullptr;
}

// The boss's unit is the first slot of its AI monster. The result is 0 when there is no record, no
// slot list or an empty first slot, and InitInfo then leaves the picture alone.
int32_t UIListItem_GuildRaidBoss::BossUnitId() const {
    if (!bossData) return 0;
    const auto slots = MonsterDataBase::I().GetAiMonsterUnitSlotInfos(bossData->monsterId);
    return slots && !slots->empty() && slots->front() ? slots->front()->ID : 0;
}

// Can be called again on the same row after a refresh. The index, record and type are set before
// SetGuildRaidOpen, which branches on the type and reads the record.
void UIListItem_GuildRaidBoss::InitInfo(const std::shared_ptr<qoDB::UserGuildRaidBossData>& boss, int32_t rowIndex) {
    index = rowIndex;
    bossData = boss;
    const auto stage = boss ? GuildDataBase::I().GetGuildRaidStageData(boss->stageID) : std::nullopt;
    // The opening cost tells the kinds apart: above 0 makes a donation raid, while a cost of 0 or
    // a missing stage row makes a normal boss locked by contents.
    bossType = stage && stage->openCost > 0 ? BossKind::DonationRaid : BossKind::Normal;
    if (const int32_t unit = BossUnitId(); unit > 0 && tex_BossIcon.get()) {
        const std::string name = UnitFormulas::GetUnitIconString(unit, EUtil::CostumeCheck::IdCheck, -1, true, "") + "_S";
        // If the texture does not load, the row keeps the one it had.
        if (engine::TexturePtr icon = UI::LoadTexture("icon", name)) tex_BossIcon->mainTexture = icon;
    }
    SetGuildRaidOpen();
}

// Derives the lock from the record and the clock, then sets the badges from it. A donation raid
// waits before its start, is open between start and close, and is locked otherwise; a normal boss
// depends on its contents. Run it again after changing leftAttack or the times, since nothing else
// recomputes the lock in full.
void UIListItem_GuildRaidBoss::SetGuildRaidOpen() {
    if (!bossData) return;
    const base::DateTime now = RaidNow();
    if (bossType == BossKind::DonationRaid) {
        if (bossData->startTime > now) {
            lockType = Lock::DonationLock_StartWait;
            Show(obj_WaitingLock.get(), true);
        } else if (bossData->startTime < now && bossData->closeTime > now) {
            lockType = Lock::None;
            if (label_RemainTime.get()) label_RemainTime->gameObject()->SetActive(true);
            Show(obj_WaitingLock.get(), false);
        } else {
            lockType = Lock::DonationLock;
            Show(obj_WaitingLock.get(), false);
            if (label_RemainTime.get()) label_RemainTime->gameObject()->SetActive(false);
        }
        Show(obj_DonationCoin.get(), lockType != Lock::DonationLock_StartWait);
        // This can come back into SetGuildRaidOpen when the clock passes the start or the close
        // between the two readings, so lockType may differ after it. That is why playable is
        // worked out below and not above.
        SetDonationRemainTimeText();
        playable = lockType == Lock::None || lockType == Lock::LeftAttack;
        // Used-up attacks become the lock state after playable is set: such a raid cannot be
        // started, yet it shows the completed badge and not the lock button.
        if (lockType == Lock::None && bossData->leftAttack < 1) lockType = Lock::LeftAttack;
    } else {
        playable = contentsType == EUtil::UserContents::NoContents || ContentLocks::IsContentOpen(contentsType);
        // The contents lock wins over used-up attacks. A closed boss with 0 attacks left is
        // ContentsLock, an open one is LeftAttack, and an open one with 1 left is None.
        lockType = !playable ? Lock::ContentsLock : bossData->leftAttack < 1 ? Lock::LeftAttack : Lock::None;
    }
    Show(obj_Lock.get(), !playable);
    // The red dot and the completed badge exclude each other: a playable boss with 2 attacks left
    // has the dot, with 0 the badge, and a locked boss has neither.
    Show(obj_Notice.get(), playable && bossData->leftAttack > 0);
    Show(obj_Complete.get(), playable && bossData->leftAttack < 1);
}

// Called by the screen about once a second. Normal bosses have no timer, so their lock stays as
// InitInfo left it.
void UIListItem_GuildRaidBoss::UpdateRemainTime() {
    if (bossType == BossKind::DonationRaid) SetDonationRemainTimeText();
}

// Writes the countdown and also notices when the raid opens or closes. On such a change it
// recomputes the lock through SetGuildRaidOpen, which calls this method again, so each branch must
// settle the state before the two call each other a second time.
void UIListItem_GuildRaidBoss::SetDonationRemainTimeText() {
    if (!bossData) return;
    const base::DateTime now = RaidNow();
    // The text is compared first because this runs every second, while the waiting text changes
    // only by the minute.
    auto setOnce = [](const engine::Ref<engine::ui::UILabel>& l, const std::string& text) {
        if (l.get() && l->text() != text) l->set_text(text);
    };
    // The screen keeps its own copies of the state, in the donation button and the start button,
    // and both must follow a lock that changes by time. Without a screen reference nothing is
    // refreshed.
    auto refreshScreen = [this] {
        if (UIGuildRaidPopup* p = screen.get()) {
            p->SetDonationRaidOpenButton();
            p->SetCurrentBtnState();
        }
    };
    if (bossData->startTime > now) {
        const auto left = bossData->startTime - now;
        const int64_t secs = static_cast<int64_t>(left.TotalSeconds());
        // The two figures are hours and minutes: 5400 seconds left give 1 and 30.
        setOnce(label_WaitingText, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Guild_Raid_Waiting_Open"), (secs / 3600) % 24,
                                                                (secs / 60) % 60));
        return;
    }
    // Open for as long as any part of a second is left: judged by whole seconds, the last second
    // would count as closed here and as open by the lock, each handing over to the other forever.
    const double toClose = (bossData->closeTime - now).TotalSeconds();
    if (bossData->closeTime > now && toClose > 0.0) {
        if (lockType == Lock::DonationLock_StartWait) {
            // The start has just passed: the bought period grants its attack without a request.
            bossData->leftAttack += 1;
            // The attack is added before the lock is recomputed, so 0 becomes 1 and the state
            // comes out as None rather than LeftAttack. The recomputed state is no longer
            // DonationLock_StartWait, which keeps the attack from being granted again on the next
            // tick. The record is shared with the screen, so the selection sees the new figure
            // too.
            SetGuildRaidOpen();
            refreshScreen();
        }
        setOnce(label_RemainTime, CFunc::TimeString_TotalSecond_DHMS(static_cast<int64_t>(toClose)));
        return;
    }
    // SetGuildRaidOpen sets this lock and then calls back here; returning at once ends that
    // exchange and keeps a closed raid from refreshing the screen every second.
    if (lockType == Lock::DonationLock) return;
    lockType = Lock::DonationLock;
    SetGuildRaidOpen();
    refreshScreen();
}

void UIListItem_GuildRaidBoss::OnClick_Row() {
    if (UIGuildRaidPopup* p = screen.get()) p->OnClick_BossRaidToggle(this);
}

// Explains the lock or offers to lift it: contents locks show their condition, a raid waiting to
// start shows a toast, and a closed donation raid goes on to the purchase. The screen's start
// buttons also end up here for locked bosses.
void UIListItem_GuildRaidBoss::OnClick_Lock() {
    if (bossType == BossKind::Normal) return ContentLocks::ShowContentsLock(contentsType);
    if (lockType == Lock::DonationLock_StartWait) return GuildUi::Toast("Txt_Donation_Raid_Noty_Message");
    if (lockType != Lock::DonationLock || !bossData) return;
    const qoDB::Guild* g = GuildUi::MyGuild();
    if (!g) return;
    const int64_t me = GuildUi::PlayerId();
    const auto mine = std::find_if(g->guildmemlist.begin(), g->guildmemlist.end(),
                                   [me](const auto& m) { return m && m->userId == me; });
    if (mine == g->guildmemlist.end()) return;
    // Ranks are compared by number: a value above VICE_LEADER may not buy and gets the balance
    // popup instead of the slider.
    if (static_cast<int32_t>((*mine)->type) > static_cast<int32_t>(EUtil::GuildMemberType::VICE_LEADER))
        return UIGuildDonationInfoPopup::InitUI(RaidDonationBalance());
    const auto stage = GuildDataBase::I().GetGuildRaidStageData(bossData->stageID);
    if (!stage) return;
    // The slider answers later, when this row may be gone, so the callback holds a Ref and checks
    // it instead of capturing this.
    engine::Ref<UIListItem_GuildRaidBoss> self(this);
    UISliderBuyPopup::InitUI(
        [self](int32_t days) {
            if (UIListItem_GuildRaidBoss* r = self.get()) r->BuyDonation(days);
        },
        qoLocalization::Get("Txt_Guild_Raid_Coin_Pop_Title"), qoLocalization::Get("Txt_Guild_Raid_Coin_Pop_Dec"),
        EUtil::CurrencyType::GuildDonationCoin, stage->openDays, 1, SliderBuyType::GuildDonationCoin, {stage->openCost, stage->openDays});
}

// The slider's answer. The stage is looked up again and the balance is read at this moment, not
// when the slider opened. Nothing is deducted here; the request only names the stage and the days.
void UIListItem_GuildRaidBoss::BuyDonation(int32_t days) {
    if (days < 1 || !bossData) return;
    const auto stage = GuildDataBase::I().GetGuildRaidStageData(bossData->stageID);
    if (!stage) return;
    // The days are widened to 64 bits before the multiplication, so a large product cannot
    // overflow. With a cost of 500, 3 days need 1500: a balance of 1499 gets the toast, 1500 goes
    // through.
    if (RaidDonationBalance() < static_cast<int64_t>(days) * stage->openCost) return GuildUi::Toast("Err_Popup_Lack_Currency");
    if (SocketManager* m = GuildUi::Socket()) GuildRaidRequests::SendGuildRaidDonationOpen(*m, bossData->stageID, days);
}

// ---- the donation coin information ----

void UIGuildDonationInfoPopup::InitUI(int64_t coin) {
    // The popup must be active before its instance is fetched and its label filled.
    UIGuildDonationInfoPopup::SetActive(true);
    if (UIGuildDonationInfoPopup* p = UIGuildDonationInfoPopup::GetInst()) SetText(p->label_Coin, CFunc::T(coin, true));
}

void UIGuildDonationInfoPopup::OnClick_Exit() {
    Close();
}

// ---- the raid screen ----

void UIGuildRaidPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    // A drag of the strip ends where the player lets go, or where the view springs it back to.
    if (engine::ui::UIScrollView* sv = sv_Boss.get()) {
        engine::ui::EventDelegate::Add(sv->onDragFinished, engine::ui::EventDelegate(this, &UIGuildRaidPopup::UpdateArrows));
        engine::ui::EventDelegate::Add(sv->onStoppedMoving, engine::ui::EventDelegate(this, &UIGuildRaidPopup::UpdateArrows));
    }
    for (auto& r : raidBossItem)
        if (UIListItem_GuildRaidBoss* row = r.get()) row->screen = engine::Ref<UIGuildRaidPopup>(this);
}

// The order matters: records first, then the rows that read them, then the timers and the ranking.
// The season reward is asked for last, when the screen is already complete.
void UIGuildRaidPopup::Initialize() {
    qoTables* t = GuildUi::Tables();
    GuildRaidData = t ? t->GuildRaidData : nullptr;
    // Set here as well as in OnStartAfter, because SetAllBoss below can already make a row report
    // a lock change to its screen.
    for (auto& r : raidBossItem)
        if (UIListItem_GuildRaidBoss* row = r.get()) row->screen = engine::Ref<UIGuildRaidPopup>(this);
    UpdateCurrency();
    SetAllBoss();
    UpdateArrows();
    timersOn_ = true;
    SetSeasonRemainTime();
    UpdateRemainTime();
    // The labels have just been written, so both counters start a full interval from here.
    seasonElapsed_ = bossElapsed_ = 0.0f;
    SetList(currentToggleType);
    SendGetReward();
}

// Re-reads the records on an open screen. With isRefreshBtn the rankings are dropped and asked for
// again; otherwise they stay, and only the currencies, bosses, times and start button are brought
// up to date.
void UIGuildRaidPopup::ReInitialize(bool isRefreshBtn) {
    qoTables* t = GuildUi::Tables();
    if (t && t->GuildRaidData) GuildRaidData = t->GuildRaidData;
    if (isRefreshBtn && GuildRaidData) {
        // Both lists go, not just the visible one, so the hidden tab also asks the server when it
        // is next chosen.
        GuildRaidData->myGuildRankingList.clear();
        GuildRaidData->totalGuildRankingList.clear();
        currentPage = 0;
        // Without this SetList would take the emptied member list for an answer already received
        // and show it empty instead of sending the request.
        isMemberRankingInit = false;
        SetList(currentToggleType);
    }
    UpdateCurrency();
    SetAllBoss();
    timersOn_ = true;
    SetSeasonRemainTime();
    UpdateRemainTime();
    seasonElapsed_ = bossElapsed_ = 0.0f;
    // The refresh replaced the records: the selection follows the stage it named.
    if (selectBossData && GuildRaidData)
        if (auto fresh = GuildRaidData->GetStageData(selectBossData->stageID)) selectBossData = fresh;
    // Runs after the selection has been renewed, so the start button follows the lock of the row
    // that shows the chosen stage now.
    SetCurrentBtnState();
}

void UIGuildRaidPopup::SetCurrentBtnState() {
    SetStartBtnState(SelectedRow());
}

// Also false when there is no raid record, which lets the Recv methods use GuildRaidData without a
// check of their own once this has passed.
bool UIGuildRaidPopup::SeasonCheck(int32_t season) const {
    return GuildRaidData && season == GuildRaidData->season;
}

void UIGuildRaidPopup::UpdateCurrency() {
    qoTables* t = GuildUi::Tables();
    const int64_t coins = t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::GuildCoin) : 0;
    SetText(label_GuildCoin, CFunc::T(coins, true));
    SetText(label_DonationCoin, CFunc::T(RaidDonationBalance(), true));
}

// Gives each row its boss and hides the rows left over: with two bosses, rows 0 and 1 are filled
// and row 2 is switched off. An existing selection is kept, so a refresh does not jump back to the
// first boss.
void UIGuildRaidPopup::SetAllBoss() {
    const int32_t count = GuildRaidData ? static_cast<int32_t>(GuildRaidData->guildRaidBossDataList.Count()) : 0;
    for (int32_t k = 0; k < static_cast<int32_t>(raidBossItem.size()); ++k) {
        UIListItem_GuildRaidBoss* row = raidBossItem[static_cast<size_t>(k)].get();
        if (!row) continue;
        const auto* boss = k < count ? GuildRaidData->guildRaidBossDataList.Find(k) : nullptr;
        if (boss && *boss) row->InitInfo(*boss, k);
        row->gameObject()->SetActive(boss && *boss);
    }
    // No boss from the server: an empty strip and no start.
    Show(obj_Empty.get(), count == 0);
    // Comes after the loop because it looks at active rows only, and the loop decides which are
    // active.
    SetDonationRaidOpenButton();
    if (!selectBossData && count > 0 && !raidBossItem.empty() && raidBossItem.front().get())
        SetCurrentBoss(raidBossItem.front().get());
    // With no boss SetCurrentBoss has nothing to select and so does not set the start buttons;
    // they are set directly here.
    if (count == 0) {
        Show(btn_BattleReady.get(), false);
        Show(btn_BattleReady_Dis.get(), true);
    }
}

// Compares stage IDs and not record pointers, because a refresh puts new records in the rows. The
// result is null when nothing is selected or when no active row shows the stage; callers must
// allow for that.
UIListItem_GuildRaidBoss* UIGuildRaidPopup::SelectedRow() const {
    if (!selectBossData) return nullptr;
    for (const auto& r : raidBossItem)
        if (UIListItem_GuildRaidBoss* row = r.get(); row && row->gameObject()->activeSelf() && row->BossData() &&
                                                     row->BossData()->stageID == selectBossData->stageID)
            return row;
    return nullptr;
}

void UIGuildRaidPopup::SetDonationRaidOpenButton() {
    // Cleared before the search, so a raid that has left the list cannot still be opened through
    // the shortcut button.
    showDonationRaidBossItem = engine::Ref<UIListItem_GuildRaidBoss>();
    for (const auto& r : raidBossItem)
        if (UIListItem_GuildRaidBoss* row = r.get(); row && row->gameObject()->activeSelf() && row->BossType() == RaidBossType::DonationRaid) {
            showDonationRaidBossItem = r;
            break;
        }
    UIListItem_GuildRaidBoss* d = showDonationRaidBossItem.get();
    Show(obj_DonationRaid.get(), d != nullptr);
    if (!d) return;
    if (tex_DonationBoss.get()) tex_DonationBoss->mainTexture = d->BossIcon();
    Show(obj_DonationLock.get(), d->LockType() == LockType::DonationLock || d->LockType() == LockType::DonationLock_StartWait);
    // The dimming covers each state but None, the lock icon only the two donation locks: a raid
    // with its attacks used up is dimmed without a lock.
    Show(obj_DonationActive.get(), d->LockType() != LockType::None);
}

// Makes the row the selection and fills the panel under the strip from it. A null row or one
// without a record changes nothing. The strip is not moved; SetSelectItem does that as well.
void UIGuildRaidPopup::SetCurrentBoss(UIListItem_GuildRaidBoss* row) {
    if (!row || !row->BossData()) return;
    selectBossData = row->BossData();
    selectIndex = row->Index();
    // Goes through all the rows, so the previous row's frame is switched off in the same pass and
    // one frame at most remains.
    for (const auto& r : raidBossItem)
        if (UIListItem_GuildRaidBoss* other = r.get()) Show(other->obj_Select.get(), other == row);
    if (tex_SelectBoss.get()) tex_SelectBoss->mainTexture = row->BossIcon();
    // The boss is a monster: its name is its AI stat row's unit part.
    const auto model = MonsterDataBase::I().GetAIUnitStatData(row->BossUnitId());
    // Without a stat row the name is cleared, so the previous boss's name does not stay beside the
    // new picture.
    SetText(label_BossName, model ? qoLocalization::Get(model->UnitData.NameID) : std::string());
    SetText(label_BossDesc, qoLocalization::Get("Txt_Guild_Raid_Nature_1"));
    SetText(label_LeftAttack, base::CsFormat::Format("{0}", selectBossData->leftAttack));
    SetStartBtnState(row);
}

// LockType::None alone allows the start. A null row counts as closed, so the disabled button is
// shown when the selection has no row.
void UIGuildRaidPopup::SetStartBtnState(const UIListItem_GuildRaidBoss* row) {
    const bool open = row && row->LockType() == LockType::None;
    Show(btn_BattleReady.get(), open);
    Show(btn_BattleReady_Dis.get(), !open);
}

// Used when the choice comes from outside the strip and the row may be out of view. SetStrip does
// not touch the arrows, so they are updated after it.
void UIGuildRaidPopup::SetSelectItem(UIListItem_GuildRaidBoss* row) {
    if (!row) return;
    SetCurrentBoss(row);
    SetStrip(static_cast<float>(row->GetScrollViewOffSetX()), static_cast<float>(row->GetScrollViewPosX()));
    UpdateArrows();
}

float UIGuildRaidPopup::StripX() const {
    return sv_Boss.get() ? sv_Boss->transform()->localPosition().x : 0.0f;
}

// Moves the contents while the window stays in place, which needs both values changed by opposite
// amounts. With local x -200 and clip offset 200 the window's centre is -300 + 200 - 200 = -300,
// where it began. Changing one alone would shift the visible frame across the screen.
void UIGuildRaidPopup::SetStrip(float clipX, float localX) {
    engine::ui::UIScrollView* sv = sv_Boss.get();
    if (!sv) return;
    // A spring still running from a drag would pull the strip away from the position set here.
    sv->DisableSpring();
    auto pos = sv->transform()->localPosition();
    pos.x = localX;
    sv->transform()->set_localPosition(pos);
    if (engine::ui::UIPanel* panel = sv->panel()) panel->clipOffset = {clipX, panel->clipOffset.y};
}

// The margin of 10 absorbs small offsets near the ends. At 0 only the right arrow shows, at -200
// only the left, and at -5 the strip still counts as being at its start.
void UIGuildRaidPopup::UpdateArrows() {
    const float x = StripX();
    Show(btn_Left.get(), x < leftMaxPos - 10.0f);
    Show(btn_Right.get(), x > rightMaxPos + 10.0f);
}

// Only records the request; StepMove carries it out from OnFUpdate. A press during a move starts
// the count again from where the strip is, in the new direction.
void UIGuildRaidPopup::NextMove(bool isRight) {
    moving_ = true;
    moveFrameWait_ = true;  // the move starts after the current frame
    moveRight_ = isRight;
}

// One frame of an arrow's move. It ends after scrollCount steps or as soon as the strip is found
// beyond its end, and the arrows are updated at either ending.
void UIGuildRaidPopup::StepMove() {
    if (moveFrameWait_) {
        moveFrameWait_ = false;
        // Moving right raises the clip offset and lowers the strip's x, so the step is positive
        // for right. A step of 20 takes the offset from 40 to 60 and x from -40 to -60.
        moveStep_ = moveRight_ ? scrollSpeed : -scrollSpeed;
        moveEdge_ = moveRight_ ? rightMaxPos : leftMaxPos;
        moveCount_ = 0;
    }
    engine::ui::UIScrollView* sv = sv_Boss.get();
    if (!sv || static_cast<float>(moveCount_) >= scrollCount) {
        moving_ = false;
        UpdateArrows();
        return;
    }
    const float x = StripX();
    if (moveRight_ ? x < moveEdge_ : x > moveEdge_) {
        // Past the end: the strip snaps onto it and the move ends.
        SetStrip(moveRight_ ? leftMaxPos - rightMaxPos : 0.0f, moveEdge_);
        moving_ = false;
        UpdateArrows();
        return;
    }
    const engine::ui::UIPanel* panel = sv->panel();
    SetStrip((panel ? panel->clipOffset.x : 0.0f) + moveStep_, x - moveStep_);
    ++moveCount_;
}

// The strip and the refresh wait run before the timersOn_ check, so they do not depend on the
// countdowns being switched on.
void UIGuildRaidPopup::OnFUpdate(float deltaTime) {
    if (moving_) StepMove();
    // A negative refreshWait_ means that no wait is running. OnClick_Refresh sets it to 0, and
    // after 5 seconds the button is enabled and the value goes back to -1, whether or not a reply
    // has come.
    if (refreshWait_ >= 0.0f) {
        refreshWait_ += deltaTime;
        if (refreshWait_ >= 5.0f) {
            refreshWait_ = -1.0f;
            if (auto* b = btn_Refresh.get() ? btn_Refresh->GetComponent<engine::ui::UIButton>() : nullptr) b->set_isEnabled(true);
        }
    }
    if (!timersOn_) return;
    seasonElapsed_ += deltaTime;
    bossElapsed_ += deltaTime;
    if (seasonElapsed_ >= 60.0f) {
        // The interval is subtracted and not reset to 0, so the excess counts towards the next
        // one: 60.02 leaves 0.02 and the clock does not drift.
        seasonElapsed_ -= 60.0f;
        SetSeasonRemainTime();
    }
    if (bossElapsed_ >= 1.0f) {
        bossElapsed_ -= 1.0f;
        UpdateRemainTime();
    }
}

// Three states: a running season counts to its end, the pause counts to the next season's start,
// and with no next season the text is empty and the bar full. In the first two the bar shows the
// part already passed.
void UIGuildRaidPopup::SetSeasonRemainTime() {
    if (!GuildRaidData) return;
    const auto& d = *GuildRaidData;
    const base::DateTime now = RaidNow();
    // Limits the share to 0 through 1 and gives a full bar for a period of no length, which avoids
    // a division by zero. A season of 10 days with 4 left gives (10 - 4) / 10 = 0.6.
    auto share = [](double part, double whole) { return whole > 0.0 ? static_cast<float>(std::clamp(part / whole, 0.0, 1.0)) : 1.0f; };
    if (d.seasonEnd > now) {
        SetText(label_SeasonTime, CFunc::TimeString_RemainTime(d.seasonEnd));
        const double length = (d.seasonEnd - d.seasonStart).TotalMilliseconds();
        if (pb_Season.get()) pb_Season->set_value(share(length - (d.seasonEnd - now).TotalMilliseconds(), length));
    } else if (d.nextSeason != -1) {
        // Reached once the season is over and nextSeason is not -1, the value that stands for no
        // further season.
        SetText(label_SeasonTime, qoLocalization::Get("Txt_GuildRaid_NextSeason") + " " + CFunc::TimeString_RemainTime(d.nextSeasonStart));
        const double pause = (d.nextSeasonStart - d.seasonEnd).TotalMilliseconds();
        if (pb_Season.get()) pb_Season->set_value(share(pause - (d.nextSeasonStart - now).TotalMilliseconds(), pause));
    } else {
        SetText(label_SeasonTime, "");
        if (pb_Season.get()) pb_Season->set_value(1.0f);
    }
    Show(obj_guildRaid_Fin.get(), d.seasonEnd < now);
}

// A row may call SetDonationRaidOpenButton and SetCurrentBtnState during this loop. Neither
// changes raidBossItem, and they must stay that way for the loop to remain valid.
void UIGuildRaidPopup::UpdateRemainTime() {
    for (const auto& r : raidBossItem)
        if (UIListItem_GuildRaidBoss* row = r.get(); row && row->gameObject()->activeSelf()) row->UpdateRemainTime();
}

// Points into GuildRaidData and is not a copy, so it follows the current tab and must not be kept
// across a change of the record. Null when there is no record.
const std::vector<std::shared_ptr<qoDB::UserGuildRankingData>>* UIGuildRaidPopup::CurrentRows() const {
    if (!GuildRaidData) return nullptr;
    return currentToggleType == RankingToggle::TotalGuildRanking ? &GuildRaidData->totalGuildRankingList
                                                                 : &GuildRaidData->myGuildRankingList;
}

int32_t UIGuildRaidPopup::RankRowCount() const {
    const auto* rows = CurrentRows();
    return rows ? static_cast<int32_t>(rows->size()) : 0;
}

// Switches the tab and empties the view at once, so rows of the other ranking do not linger during
// a request. Rows already held are shown directly; otherwise a request goes out and the reply
// calls ShowList.
void UIGuildRaidPopup::SetList(RankingToggle tab) {
    currentToggleType = tab;
    if (UIScrollView3* list = rankList.get()) {
        list->items.clear();
        GuildUi::Clear(obj_RankGrid.get());
    }
    if (!GuildRaidData) return;
    SocketManager* m = GuildUi::Socket();
    if (tab == RankingToggle::TotalGuildRanking) {
        if (!GuildRaidData->totalGuildRankingList.empty()) return ShowList();
        // currentPage counts the pages received, which makes it the zero-based number of the next
        // one: 0 asks for the first page.
        if (m) GuildRaidRequests::SendGuildRaidRanking(*m, GuildRaidData->season, currentPage);
        return;
    }
    if (!GuildRaidData->myGuildRankingList.empty() || isMemberRankingInit) return ShowList();
    // Marks the request as sent. A guild whose list comes back empty would otherwise be asked
    // about again on each change to this tab.
    isMemberRankingInit = true;
    if (m) GuildRaidRequests::SendGuildRaidMemberRanking(*m, GuildRaidData->season);
}

// Rebuilds the view from the stored rows and places the player's own record under it. The view
// starts from the top, so further pages go through AddTotalSize instead.
void UIGuildRaidPopup::ShowList() {
    const auto* rows = CurrentRows();
    if (!rows) return;
    if (UIScrollView3* list = rankList.get()) {
        list->items.clear();
        GuildUi::Clear(obj_RankGrid.get());
        if (!rows->empty()) {
            list->SetPrefab("listitem", "ListItem_GuildRank");
            list->Initialize(static_cast<int32_t>(rows->size()), [this](UIScrollView3Item* item) { OnRankRow(item); });
            list->ResetPosition();
        }
    }
    const bool members = currentToggleType == RankingToggle::MyGuildRanking;
    const auto& own = members ? GuildRaidData->insideMyRanking : GuildRaidData->ourGuildRanking;
    if (UIListItem_GuildRankingInfo* mine = myRank.get()) {
        // Switched off without a record, which happens when the reply carried no own guild or the
        // player is not among the members.
        mine->gameObject()->SetActive(own != nullptr);
        if (own) mine->InitInfo(static_cast<int32_t>(currentToggleType), *own);
    }
}

// Called by the scroll view whenever a recycled row takes a new index, so the row is filled from
// scratch.
void UIGuildRaidPopup::OnRankRow(UIScrollView3Item* item) {
    const auto* rows = CurrentRows();
    // The lists can be cleared or replaced while the view still holds row items, so the index is
    // checked against the list as it is now.
    if (!item || !rows || item->Index < 0 || static_cast<size_t>(item->Index) >= rows->size()) return;
    const auto& entry = (*rows)[static_cast<size_t>(item->Index)];
    if (auto* row = item->gameObject()->GetComponent<UIListItem_GuildRankingInfo>(); row && entry)
        row->InitInfo(static_cast<int32_t>(currentToggleType), *entry);
    // The last row of a whole number of pages asks for the next page.
    const int32_t count = static_cast<int32_t>(rows->size());
    // After two full pages the count is 2 * RANKING_PAGE and page 2, the third, is requested. A
    // short last page breaks the equality, so the requests stop there. The member list comes in
    // one reply and has no pages.
    if (currentToggleType == RankingToggle::TotalGuildRanking && item->Index == count - 1 && currentPage > 0 &&
        count == currentPage * RANKING_PAGE)
        if (SocketManager* m = GuildUi::Socket()) GuildRaidRequests::SendGuildRaidRanking(*m, GuildRaidData->season, currentPage);
}

// Stores one page of the guild ranking and shows it if its tab is open. A reply for another season
// is not stored; the player is told and the screen closes on the answer.
void UIGuildRaidPopup::RecvTotalRanking(int32_t season, const std::vector<std::shared_ptr<qoDB::UserGuildRankingData>>& rows,
                                        const std::shared_ptr<qoDB::UserGuildRankingData>& ourGuild, bool isRefresh) {
    if (!SeasonCheck(season)) {
        // The answer can come after the screen is gone, so the callback holds a Ref and checks it.
        engine::Ref<UIGuildRaidPopup> self(this);
        SocketHooks::CommonPopup(true, [self] { if (UIGuildRaidPopup* p = self.get()) p->Close(); }, nullptr,
                                 EUtil::COMMONPOPUP_TYPE::YES, qoLocalization::Get("Txt_Guild_Raid_ReEntrance_DifferentSeason"),
                                 EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        return;
    }
    // Raised before the rows are shown, because filling the last row compares the count with
    // currentPage and may ask for the next page straight away.
    ++currentPage;
    auto& list = GuildRaidData->totalGuildRankingList;
    if (isRefresh) list.clear();
    GuildRaidData->ourGuildRanking = ourGuild;
    // Read before the insertion: it tells a first page, which needs the view built, from a later
    // one, which only extends it and keeps the scroll position.
    const bool had = !list.empty();
    list.insert(list.end(), rows.begin(), rows.end());
    // The rows are stored in either case; on the other tab they wait there until SetList finds
    // them.
    if (currentToggleType != RankingToggle::TotalGuildRanking) return;
    if (had && rankList.get()) {
        rankList->AddTotalSize(static_cast<int32_t>(rows.size()));
    } else {
        ShowList();
    }
}

void UIGuildRaidPopup::RecvMemberRanking(int32_t season, const std::vector<std::shared_ptr<qoDB::UserGuildRankingData>>& rows) {
    if (!SeasonCheck(season)) {
        engine::Ref<UIGuildRaidPopup> self(this);
        SocketHooks::CommonPopup(true, [self] { if (UIGuildRaidPopup* p = self.get()) p->Close(); }, nullptr,
                                 EUtil::COMMONPOPUP_TYPE::YES, qoLocalization::Get("Txt_Guild_Raid_ReEntrance_DifferentSeason"),
                                 EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        return;
    }
    // Replaces the whole list, since this reply is complete and not one of several pages.
    GuildRaidData->myGuildRankingList = rows;
    // The member reply has no separate own record, so the player's row is picked out of the list
    // by ID for the place under it.
    const int64_t me = GuildUi::PlayerId();
    for (const auto& r : rows)
        if (r && r->userId == me) GuildRaidData->insideMyRanking = r;
    if (currentToggleType == RankingToggle::MyGuildRanking) ShowList();
}

// Collects last season's rewards, one request at a time: the guild's first, the member's from its
// reply. Nothing is sent when GoTo_InventoryCheck returns true or seasonRewardId is 0. Where the
// guild's share is already taken the member's is asked for directly, and where both are taken only
// the notification is removed.
void UIGuildRaidPopup::SendGetReward() {
    if (!GuildRaidData) return;
    if (CFunc::GoTo_InventoryCheck()) return;
    if (GuildRaidData->seasonRewardId == 0) return;
    SocketManager* m = GuildUi::Socket();
    if (!GuildRaidData->guildReward) {
        if (m) GuildRaidRequests::SendGuildRaidTotalReward(*m);
    } else if (GuildRaidData->memberReward) {
        NotifyManager::Current().OnDeleteNotiEvent(Notify::NotiDeleteCondition::GuildRaid_RewardGet, -1);
    } else if (m) {
        GuildRaidRequests::SendGuildRaidMemberReward(*m);
    }
}

void UIGuildRaidPopup::RecvGetTotalReward(int32_t ranking, float percent, std::vector<std::shared_ptr<qoDB::ItemInfo>> items) {
    UpdateCurrency();
    if (CFunc::GoTo_InventoryCheck()) return;
    // Slot 0 holds the guild's reward and slot 1 the member's; ShowSeasonRewards passes both on
    // together.
    rankingRewards[0] = {ranking, percent, std::move(items)};
    // With the member's share already taken no second reply will follow, so the popup opens now.
    // Otherwise it waits for RecvGetMemberReward, and the two rewards appear together.
    if (GuildRaidData && GuildRaidData->memberReward) {
        ShowSeasonRewards();
    } else if (SocketManager* m = GuildUi::Socket()) {
        GuildRaidRequests::SendGuildRaidMemberReward(*m);
    }
}

// The last step of the collection: it shows whatever the slots hold, which is the member's reward
// alone if the guild's was taken earlier, and then removes the notification.
void UIGuildRaidPopup::RecvGetMemberReward(int32_t ranking, float percent, std::vector<std::shared_ptr<qoDB::ItemInfo>> items) {
    UpdateCurrency();
    rankingRewards[1] = {ranking, percent, std::move(items)};
    ShowSeasonRewards();
    NotifyManager::Current().OnDeleteNotiEvent(Notify::NotiDeleteCondition::GuildRaid_RewardGet, -1);
}

// The tapped row is already in view, so it is selected without moving the strip.
void UIGuildRaidPopup::OnClick_BossRaidToggle(UIListItem_GuildRaidBoss* row) {
    SetCurrentBoss(row);
    UpdateArrows();
}

void UIGuildRaidPopup::OnClick_Toggle(GameObject* tab) {
    const Tab want = tab && tab->name() == "Toggle_AllGuild" ? Tab::TotalGuildRanking : Tab::MyGuildRanking;
    // Choosing the open tab again does nothing, which spares a rebuild and a possible repeated
    // request.
    if (want == currentToggleType) return;
    SetList(want);
}

void UIGuildRaidPopup::OnClick_BossSvViewLeft() {
    NextMove(false);
}
void UIGuildRaidPopup::OnClick_BossSvViewRight() {
    NextMove(true);
}

// The shortcut's row may be null when no donation raid is shown; SetSelectItem ignores that.
void UIGuildRaidPopup::OnClick_DonationRaid() {
    SetSelectItem(showDonationRaidBossItem.get());
}

// Checks in a fixed order: locks first, which are passed to the row's own handler, then the
// season's end, then used-up attacks. Only after these is the formation screen opened with the
// stage and the boss record.
void UIGuildRaidPopup::OnClick_BattleReady() {
    UIListItem_GuildRaidBoss* row = SelectedRow();
    if (!selectBossData || !row || !GuildRaidData) return;
    const LockType lock = row->LockType();
    if (lock == LockType::ContentsLock || lock == LockType::DonationLock || lock == LockType::DonationLock_StartWait)
        return row->OnClick_Lock();
    if (GuildRaidData->seasonEnd < RaidNow()) return GuildUi::Toast("Txt_Guild_Raid_Cannot_Entrance_Time");
    if (lock == LockType::LeftAttack) return GuildUi::Toast("Txt_Guild_Raid_Announce_Rule_1_Notice");
    const auto stage = GuildDataBase::I().GetGuildRaidStageData(selectBossData->stageID);
    if (!stage) {
        Debug::LogError("UIGuildRaidPopup: no raid stage row " + std::to_string(selectBossData->stageID));
        return;
    }
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    extra->GuildRaidStageData = *stage;
    extra->GuildRaidBoss = selectBossData;
    // The boss is handed over as the single enemy of the battle, under the same unit ID that gave
    // the row its picture and name.
    qoDB::BattleUnitStartInfo boss;
    boss.IsEnemy = true;
    boss.UnitID = row->BossUnitId();
    boss.HpRatio = 1.0;
    boss.SkillCountRatio = 0.0;
    extra->UnitStartInfos = std::vector<qoDB::BattleUnitStartInfo>{boss};
    FormationEntry::OnFormation(EUtil::BattleSlotMode::GuildRaid, selectBossData->stageID, extra, stage->aiMonsterId);
}

// The disabled button still answers a tap. The locks that can be explained or lifted go to the
// row; used-up attacks and a missing selection get the toast.
void UIGuildRaidPopup::OnClick_BattleReady_Dis() {
    UIListItem_GuildRaidBoss* row = SelectedRow();
    const LockType lock = row ? row->LockType() : LockType::None;
    if (row && (lock == LockType::ContentsLock || lock == LockType::DonationLock || lock == LockType::DonationLock_StartWait))
        return row->OnClick_Lock();
    GuildUi::Toast("Txt_Guild_Raid_Announce_Rule_1_Notice");
}

void UIGuildRaidPopup::OnClick_Refresh() {
    if (auto* b = btn_Refresh.get() ? btn_Refresh->GetComponent<engine::ui::UIButton>() : nullptr) b->set_isEnabled(false);
    // Starts the five-second wait that OnFUpdate counts. The rankings are not cleared here but in
    // ReInitialize when it is called with refresh set, so the old rows stay visible until then.
    refreshWait_ = 0.0f;
    if (SocketManager* m = GuildUi::Socket()) GuildRaidRequests::SendGuildRaidInfo(*m);
}

void UIGuildRaidPopup::ShowSeasonRewards() {
    if (UIGuildRaidSeasonRewardPopup* p = UIGuildRaidSeasonRewardPopup::Inst()) p->Initialize(rankingRewards);
}

void UIGuildRaidPopup::OnClick_SeasonReward() {
    if (UIGuildSeasonRewardPopup* p = UIGuildSeasonRewardPopup::Inst()) p->Initialize();
}

void UIGuildRaidPopup::OnClick_StoreGuild() {
    OnClick_GuildShop();
}

void UIGuildRaidPopup::OnClick_GuildShop() {
    // The guild's main screen is closed along with this one before the shop opens.
    if (UIGuildMainPopup::GetActive()) UIGuildMainPopup::SetActive(false);
    Close();
    GuildUi::GoShop(2, 13, EUtil::UserContents::Guild);
}

void UIGuildRaidPopup::OnClick_Exit() {
    Close();
}

// Ends what belongs to one visit: the rewards are emptied so that the next opening does not show
// them again, and a move or countdown stops. Initialize and ReInitialize switch the countdowns on
// again.
void UIGuildRaidPopup::OnDisableAfter() {
    rankingRewards.clear();
    moving_ = false;
    timersOn_ = false;
}
