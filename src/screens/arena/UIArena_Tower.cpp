/*
 * Builds and runs the colosseum screen with its opponent list, paged ranking and defence records.
 * Server replies enter through the named content calls, are parsed into data objects and passed to
 * the open popup, while button presses go out as socket requests or open another popup. InitUI has
 * to come first: it checks the reply and activates the popup, and Initialize stores the reply in
 * _data, the state that the tabs, timers and battle start read from. The server's remaining times
 * are kept as received, and one-second timers count elapsed seconds against them. The row classes
 * fill their own widgets, and a challenge or a revenge both end in the formation screen with the
 * attack deck.
 */
#include "screens/arena/UIArena_Tower.h"

#include <cmath>

#include "screens/adventure/UIGoodsComponent.h"
#include "state/UnitFormulas.h"
#include "ui/framework/UILayout.h"
#include "screens/arena/UIArenaRankingListPopup.h"
#include "screens/arena/UIArenaRewardPopup.h"

#include <algorithm>
#include <string>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "flow/Managers.h"
#include "data/ArenaDataBase.h"
#include "data/ItemTables.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/Physics.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIGrid.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "net/SocketManager.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/adventure/UIOutside.h"
#include "screens/formation/FormationEntry.h"
#include "screens/formation/UIFormation.h"
#include "screens/shop/UISliderBuyPopup.h"
#include "screens/units/ListItem_Ch_S_SS_Nopanel.h"
#include "screens/units/UIListItem_Ch_S_Simple.h"
#include "state/ArenaOpponents.h"
#include "state/ArenaRecords.h"
#include "state/BattleStartRecords.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/MailNoticeRecords.h"
#include "state/User.h"
#include "state/UserDeckSlot.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UIScrollView3.h"
#include "ui/widgets/GuildMarkWidgets.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "tutorial/TutorialController.h"

using AdventureUi::SetText;
using AdventureUi::Show;
using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using BSM = EUtil::BattleSlotMode;
using EnemyPtr = std::shared_ptr<qoDB::AsyncEnemyUserSimpleData>;

// These methods are started by name, so a rename has to reach the registration here and the
// strings given to Invoke, InvokeRepeating and CancelInvoke together.
TOV_REGISTER_CALL(UIArena_Tower, OnTimer);
TOV_REGISTER_CALL(UIArena_Tower, SeasonStep);
TOV_REGISTER_CALL(UIArena_Tower, SetChargeTimeClose);

namespace {

constexpr float kTowerRowWidth = 900.0f;
constexpr float kChargeTimeShown = 10.0f;  // seconds the recharge time stays up
constexpr float kTowerRowHeight = 60.0f;

ArenaGo TowerObj(GameObject* parent, const char* name, bool on = true) {
    GameObject* g = Build::Child(parent, name);
    g->SetActive(on);
    return ArenaGo(g);
}
ArenaLabel TowerText(GameObject* parent, const char* name, Vector3 at, int32_t size = 18) {
    return ArenaLabel(Build::At(Build::Label(parent, name, "", size), at));
}
std::string Loc(std::string_view key) {
    return qoLocalization::Get(key);
}
// The localized text for the key serves as the format pattern, so the number and order of the
// arguments must suit that text.
template <class... A>
std::string LocF(std::string_view key, const A&... args) {
    return AdventureUi::Format(qoLocalization::Get(key), args...);
}
// Other players' names are shown as typed, never as mark-up.
std::string Escaped(const std::string& s) {
    return engine::ui::UILabel::EscapeSymbols(s);
}
// Null while the managers do not exist. The senders below test the result, so a press made then
// sends nothing.
SocketManager* TowerSocket() {
    return Managers::IsInstance() ? Managers::I()->SocketMgr() : nullptr;
}
// Gives 0 when the user tables are not there, which the callers cannot tell from having no ticket
// left.
int32_t Tickets(int32_t id) {
    const qoTables* t = RPro::LT();
    return t ? t->GetUserTicketAmount(id) : 0;
}
// Gives 0 for an unknown ticket or an unloaded item table. Every count then passes as full:
// OnTimer hides the recharge time and OnClick_ChargeTime does nothing.
int32_t TicketLimit(int32_t id) {
    if (!ItemListDatabase::HasInstance()) return 0;
    const auto row = ItemListDatabase::I().GetTicketData(id);
    return row ? row->limitAmount : 0;
}
// Another player's deck on a colosseum row: one panel-less small card per unit, drawn from the unit
// slot alone (the player's own records are never read or touched), for the defence mode's stats.
void TowerUnitCards(GameObject* grid, const qoDB::BattleUnitList& units,
                    std::vector<engine::Ref<ListItem_Ch_S_SS_Nopanel>>* made = nullptr) {
    // The caller's list is emptied before the grid is checked, so it never keeps references to
    // cards of an earlier deck, even when there is no grid to fill.
    if (made) made->clear();
    if (!grid) return;
    AdventureUi::ClearChildren(grid);
    for (const auto& u : units) {
        if (!u) continue;
        ListItem_Ch_S_SS_Nopanel* card = ListItem_Ch_S_SS_Nopanel::Make(grid);
        if (!card) break;
        if (made) made->emplace_back(card);
        card->InitInfo(u->CardUnitInfo(), false, false, false, false, EUtil::CostumeCheck::IdCheck, u->Costume, false, 0);
        card->SetInfoVisible(true, true);
        // With its collider off the card takes no taps of its own; it is there to be looked at.
        if (auto* collider = card->gameObject()->GetComponent<engine::BoxCollider>()) collider->set_enabled(false);
        if (card->stat && card->stat->transform()->parent())
            card->stat->transform()->parent()->gameObject()->SetActive(false);
        card->SetStat(GameMode::AsyncPvpDefence);
    }
    if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
}
void TowerSymbol(engine::ui::UITexture* tex, int32_t symbolId) {
    if (tex) tex->mainTexture = SkillPanelWidgets::GetSymbolIconTexture(symbolId, false);
}
// A tier's icon from the "icon" assets; left as it was when there is none.
void TowerTierIcon(engine::ui::UITexture* tex, const std::string& icon) {
    if (!tex) return;
    if (auto t = UI::LoadTexture("icon", icon)) tex->mainTexture = t;
}
// An empty result is an ordinary answer: SetMyInfo asks for the row after the player's tier, and
// finding none there means there is no higher tier to show.
std::optional<ColosseumTierData> TierRow(int32_t id) {
    if (!ArenaDataBase::HasInstance()) return std::nullopt;
    return ArenaDataBase::I().GetColosseumTierData(id);
}

// Builds one row that can serve two rankings. Both layouts are created hidden, and SetColosseum or
// SetPremium switches on the one it needs. The button spans the whole 900 by 60 row at the lowest
// depth, so a tap anywhere on the row counts as a tap on that player.
void BuildRankRow(GameObject& root) {
    root.set_layer(Build::kUILayer);
    root.AddComponent<UIScrollView3Item>();
    auto* row = root.AddComponent<UIListItem_ArenaRanking>();
    Build::Button(root, "btn_User", "", row, &UIListItem_ArenaRanking::OnClick_User, 900, 60, 0);
    row->obj_My = TowerObj(&root, "obj_My", false);
    row->tex_Rank = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(&root, "tex_Rank", 44, 44, 2), {-420, 0, 0}));
    row->label_Rank = TowerText(&root, "label_Rank", {-420, 0, 0});
    // The number is read on its medal.
    row->label_Rank->set_depth(3);
    Build::OverPicture(row->label_Rank.get());
    row->label_UserName = TowerText(&root, "label_UserName", {-300, 12, 0});
    row->tex_Symbol = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(&root, "tex_Symbol", 36, 36, 2), {-360, 0, 0}));
    // The colosseum's layout shows its points by the name; the premium one adds the guild.
    row->obj_Colosseum = TowerObj(&root, "obj_Colosseum", false);
    row->label_ColArenaPoint = TowerText(row->obj_Colosseum.get(), "label_ColArenaPoint", {-300, -14, 0}, 14);
    row->obj_HighGrade = TowerObj(&root, "obj_HighGrade", false);
    row->label_ArenaPoint = TowerText(row->obj_HighGrade.get(), "label_ArenaPoint", {350, 0, 0});
    TowerText(row->obj_HighGrade.get(), "Caption_ArenaPoint", {285, 0, 0}, 14)->set_text(qoLocalization::Get("Txt_Arena_Caption_Points"));
    row->tex_GuildBG = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(row->obj_HighGrade.get(), "tex_GuildBG", 30, 30, 2), {-200, -14, 0}));
    row->tex_GuildIcon = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(row->obj_HighGrade.get(), "tex_GuildIcon", 26, 26, 3), {-200, -14, 0}));
    row->label_GuildName = TowerText(row->obj_HighGrade.get(), "label_GuildName", {-120, -14, 0}, 14);
    // Slots stand 50 apart starting at -20, so the first three are at -20, 30 and 80. They start
    // hidden, and SetUnitDeck shows as many as the deck fills.
    for (int32_t i = 0; i < UIListItem_ArenaRanking::kUnitSlots; ++i) {
        GameObject* slot = Build::At(Build::Child(&root, "unit_" + std::to_string(i)), {-20.0f + 50.0f * static_cast<float>(i), 0, 0});
        UIListItem_Ch_S_Simple::Make(slot);
        slot->SetActive(false);
        row->units.push_back(ArenaGo(slot));
    }
}

void BuildTower(GameObject& root) {
    root.set_layer(Build::kUILayer);
    // Above the PvP hub it is opened from, which stays open under it.
    Build::Panel(root, 65);
    auto* w = root.AddComponent<UIArena_Tower>();
    GameObject* r = &root;
    // Everything placed under this object is positioned relative to its centre at x -460, so the
    // whole player's panel moves with this one offset.
    GameObject* my = Build::Child(root, "obj_MyInfo");
    my->transform()->set_localPosition(Vector3(-460, 0, 0));
    w->tex_Tier = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(my, "tex_Tier", 40, 40, 1), {0, 280, 0}));
    w->label_Tier = TowerText(my, "label_Tier", {0, 280, 0}, 24);
    w->label_Tier->set_depth(3);  // over its icon
    w->label_Tier->effectStyle = engine::ui::UILabel::Effect::Outline;  // readable on the icon's colours
    w->label_Tier->effectColor = engine::Color::black();
    w->label_TierTitle = TowerText(my, "label_TierTitle", {0, 250, 0});
    w->label_ArenaPoint = TowerText(my, "label_ArenaPoint", {0, 220, 0});
    w->com_ArenaPoint = engine::Ref<engine::ui::UIProgressBar>(Build::At(Build::ProgressBar(my, "com_ArenaPoint", 280), {0, 190, 0}));
    // The gauge's own background sprite turns to "Gage12" when it is full.
    w->spr_ArenaPointSliderBG = engine::Ref<engine::ui::UISprite>(w->com_ArenaPoint->gameObject()->GetComponent<engine::ui::UISprite>());
    if (w->spr_ArenaPointSliderBG) w->spr_ArenaPointSliderBG->set_spriteName("Gage11");
    w->label_Gauge = TowerText(my, "label_Gauge", {0, 165, 0}, 16);
    w->tex_NextTier = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(my, "tex_NextTier", 28, 28, 1), {0, 140, 0}));
    w->label_NextTier = TowerText(my, "label_NextTier", {0, 140, 0}, 16);
    w->label_NextTier->set_depth(3);  // over its icon
    w->label_NextTier->effectStyle = engine::ui::UILabel::Effect::Outline;  // readable on the icon's colours
    w->label_NextTier->effectColor = engine::Color::black();
    w->label_TotalRanking = TowerText(my, "label_TotalRanking", {0, 110, 0});
    w->label_TotalRankingWinCount = TowerText(my, "label_TotalRankingWinCount", {-70, 80, 0}, 16);
    w->label_TotalRankingLoseCount = TowerText(my, "label_TotalRankingLoseCount", {70, 80, 0}, 16);
    w->label_AttackWinRate = TowerText(my, "label_AttackWinRate", {-70, 50, 0}, 16);
    w->label_DfsWinRate = TowerText(my, "label_DfsWinRate", {70, 50, 0}, 16);
    w->label_PowerPoint = TowerText(my, "label_PowerPoint", {0, 20, 0});
    w->label_AttackDeck = TowerText(my, "label_AttackDeck", {-70, -10, 0}, 16);
    w->label_DefenceDeck = TowerText(my, "label_DefenceDeck", {70, -10, 0}, 16);
    w->tr_defenseDeckBtn = ArenaGo(Build::At(Build::Button(my, "btn_DefenceFormation", qoLocalization::Get("Txt_Defence_Deck"), w,
                                                           &UIArena_Tower::OnClick_DefenceFormation, 160, 40, 3),
                                             {0, -50, 0})
                                       ->gameObject());
    Build::At(Build::Button(my, "btn_TierReward", qoLocalization::Get("Txt_Tier_Reward"), w, &UIArena_Tower::OnClick_TierReward, 160, 40, 3),
              {0, -100, 0});
    w->label_SeasonLeft = TowerText(my, "label_SeasonLeft", {0, -150, 0}, 16);
    w->slider_SeasonLeft = engine::Ref<engine::ui::UIProgressBar>(Build::At(Build::ProgressBar(my, "slider_SeasonLeft", 280), {0, -175, 0}));
    w->label_Ticket = TowerText(my, "label_Ticket", {-90, -220, 0}, 16);
    w->label_ChargeTicket = TowerText(my, "label_ChargeTicket", {0, -220, 0}, 16);
    w->label_Coin = TowerText(my, "label_Coin", {90, -220, 0}, 16);
    w->obj_ChargeTime = TowerObj(my, "obj_ChargeTime", false);
    w->label_TicketChargeTime = TowerText(w->obj_ChargeTime.get(), "label_TicketChargeTime", {0, -250, 0}, 16);
    // The time to the next entry ticket, read by the ticket's picture beside it.
    Build::At(Build::Sprite(w->obj_ChargeTime.get(), "icon_TicketChargeTime",
                            UnitFormulas::GetItemSprite(EUtil::ItemType::Ticket, static_cast<int32_t>(TicketItem::AsyncPvp)), 20, 20, 3),
              {-56, -250, 0});
    w->obj_HotTime = TowerObj(my, "obj_HotTime", false);
    // A tap on the ticket count shows the recharge time; on either ticket's picture, what it is.
    Build::At(Build::Button(my, "btn_ChargeTime", "", w, &UIArena_Tower::OnClick_ChargeTime, 56, 30, 2), {-76, -220, 0});
    Build::At(Build::Button(my, "btn_TicketInfo", "", w, &UIArena_Tower::OnClick_TicketInfo, 28, 28, 2), {-118, -220, 0});
    Build::At(Build::Button(my, "btn_TicketChargeInfo", "", w, &UIArena_Tower::OnClick_TicketChargeInfo, 28, 28, 2), {-28, -220, 0});
    Build::At(Build::Button(my, "btn_Ticket", "+", w, &UIArena_Tower::OnClick_Ticket, 44, 40, 3), {-110, -290, 0});
    Build::At(Build::Button(my, "btn_ArenaShop", Loc("Txt_Shop"), w, &UIArena_Tower::OnClick_ArenaShop, 150, 40, 3), {40, -290, 0});
    // Makes one hidden help panel and hands its two labels back through the reference parameters.
    // The labels are raised to depth 21 to lie between the background at 20 and the close button
    // at 22; left at a lower depth they would be covered by the background.
    const auto helpPanel = [my, w](const char* name, ArenaLabel& title, ArenaLabel& desc, void (UIArena_Tower::*close)()) {
        ArenaGo panel = TowerObj(my, name, false);
        panel->transform()->set_localPosition({330, -250, 0});
        Build::Sprite(panel.get(), "BG", "popup_bg", 360, 110, 20);
        title = TowerText(panel.get(), "label_Title", {-10, 25, 0}, 18);
        desc = ArenaLabel(Build::At(Build::Label(panel.get(), "label_Desc", "", 14, 320), {0, -15, 0}));
        for (engine::ui::UILabel* l : {title.get(), desc.get()}) l->set_depth(21);
        Build::At(Build::Button(panel.get(), "btn_Close", "x", w, close, 30, 30, 22), {160, 35, 0});
        return panel;
    };
    w->obj_TicketInfo = helpPanel("obj_TicketInfo", w->label_TicketInfoTitle, w->label_TicketInfoDesc, &UIArena_Tower::OnClose_TicketInfo);
    w->obj_TicketChargeInfo = helpPanel("obj_TicketChargeInfo", w->label_TicketChargeInfoTitle, w->label_TicketChargeInfoDesc,
                                        &UIArena_Tower::OnClose_TicketChargeInfo);
    // The figures read after their captions; the tickets and coins by their pictures.
    const std::pair<ArenaLabel*, const char*> captioned[] = {
        {&w->label_ArenaPoint, "Txt_Colosseum_Point"},      {&w->label_AttackWinRate, "Txt_Arena_Caption_Attack"},
        {&w->label_DfsWinRate, "Txt_Arena_Caption_Defence"}, {&w->label_PowerPoint, "Txt_BattlePower"},
        {&w->label_AttackDeck, "Txt_Arena_Caption_Attack"},  {&w->label_DefenceDeck, "Txt_Arena_Caption_Defence"}};
    for (const auto& [value, key] : captioned) {
        engine::ui::UILabel* l = value->get();
        // The position is copied before anchoring because Anchor moves the label. Value and
        // caption then meet around the old centre: for a label at x -70 the value starts at -66
        // and its caption ends at -74, so longer numbers grow to the right without running into
        // the caption.
        const Vector3 at = l->transform()->localPosition();
        UILayout::Anchor(l, engine::ui::Pivot::Left, {at.x + 4, at.y}, {}, {0, 0});
        auto* c = Build::Label(my, std::string("Caption_") + l->gameObject()->name(), Loc(key), 13);
        c->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
        UILayout::Anchor(c, engine::ui::Pivot::Right, {at.x - 4, at.y}, {}, {0, 0});
    }
    const std::pair<ArenaLabel*, std::string> pictured[] = {
        {&w->label_Ticket, UnitFormulas::GetItemSprite(EUtil::ItemType::Ticket, static_cast<int32_t>(TicketItem::AsyncPvp))},
        {&w->label_ChargeTicket, UnitFormulas::GetItemSprite(EUtil::ItemType::ChargeTicket, UIArena_Tower::kChargeTicket)},
        {&w->label_Coin, UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, static_cast<int32_t>(EUtil::CurrencyType::AsyncArenaCoin))}};
    for (const auto& [value, sprite] : pictured) {
        engine::ui::UILabel* l = value->get();
        // The picture is centred 28 left of the old position and is 24 wide, so it ends 4 short of
        // the text, which starts 12 left of it. For the entry ticket at x -90 this puts the
        // picture at -118, and for the recharge ticket at 0 it gives -28. Those are the spots of
        // btn_TicketInfo and btn_TicketChargeInfo above, so moving either label means moving its
        // button too.
        const Vector3 at = l->transform()->localPosition();
        UILayout::Anchor(l, engine::ui::Pivot::Left, {at.x - 12, at.y}, {}, {0, 0});
        Build::At(Build::Sprite(my, std::string("icon_") + l->gameObject()->name(), sprite, 24, 24, 3), {at.x - 28, at.y, 0});
    }

    struct Tab {
        const char* name;
        const char* caption;
        void (UIArena_Tower::*fn)();
        float x;
    };
    const Tab tabs[] = {{"Tab_Opponents", "Txt_Arena_Opponents", &UIArena_Tower::OnClick_TabOpponents, -200},
                        {"Tab_Ranking", "Txt_Ranking", &UIArena_Tower::OnClick_TabRanking, 0},
                        {"Tab_Records", "Txt_Arena_Records", &UIArena_Tower::OnClick_TabRecords, 200}};
    // The table's x values are relative to the content column, whose centre is at 100, so the tabs
    // land at -100, 100 and 300 above the lists.
    for (const Tab& t : tabs)
        Build::At(Build::Button(r, t.name, qoLocalization::Get(t.caption), w, t.fn, 180, 44, 3), {t.x + 100, 300, 0});

    w->obj_Opponents = TowerObj(r, "obj_Opponents");
    w->grid_Opponents = ArenaGo(Build::At(Build::Grid(w->obj_Opponents.get(), "grid_Opponents", kTowerRowWidth, 90, 1), {100, 220, 0})->gameObject());
    w->tr_DeckList = w->grid_Opponents;
    // The free and the paid refresh button occupy the same place. UpdateRefreshButton shows
    // exactly one of them, and both must not be active together.
    w->btn_Refresh = ArenaGo(Build::At(Build::Button(w->obj_Opponents.get(), "btn_Refresh", qoLocalization::Get("Txt_List_Update"), w, &UIArena_Tower::OnClick_Refresh, 180, 44, 3),
                                       {400, -300, 0})->gameObject());
    w->btn_RefreshCash = ArenaGo(Build::At(Build::Button(w->obj_Opponents.get(), "btn_RefreshCash", "", w, &UIArena_Tower::OnClick_RefreshCash, 180, 44, 3),
                                           {400, -300, 0})->gameObject());
    w->label_RefreshCash = TowerText(w->btn_RefreshCash.get(), "label_RefreshCash", {0, 0, 0}, 16);

    w->obj_Ranking = TowerObj(r, "obj_Ranking", false);
    // The list gets 66, one more than the 65 of the screen's own panel, so that its rows are drawn
    // over the screen. If the screen's number is raised, this one has to follow.
    engine::ui::UIScrollView* scroll = Build::ScrollView(*w->obj_Ranking, "list_Ranking", kTowerRowWidth, 440,
                                                         engine::ui::UIScrollView::Movement::Vertical, 66);
    scroll->transform()->set_localPosition(Vector3(100, 20, 0));
    auto* grid = Build::Grid(scroll, "Grid", kTowerRowWidth, kTowerRowHeight);
    auto* list = scroll->gameObject()->AddComponent<UIScrollView3>();
    list->grid = grid;
    // The recycling list and its grid are given the same cell size. They have to stay equal, since
    // the one places the rows and the other works out which rows are in view.
    list->ItemSize = engine::Vector2(kTowerRowWidth, kTowerRowHeight);
    list->Springer = scroll->gameObject()->AddComponent<engine::ui::SpringPanel>();
    w->list_Ranking = engine::Ref<UIScrollView3>(list);
    // The player's own row sits in a separate grid under the scroll view, so it stays in sight
    // however far the ranking is scrolled.
    w->grid_MyRank = ArenaGo(Build::At(Build::Grid(w->obj_Ranking.get(), "grid_MyRank", kTowerRowWidth, kTowerRowHeight, 1), {100, -270, 0})->gameObject());

    w->obj_Records = TowerObj(r, "obj_Records", false);
    w->grid_Records = ArenaGo(Build::At(Build::Grid(w->obj_Records.get(), "grid_Records", kTowerRowWidth, 90, 1), {100, 220, 0})->gameObject());

    // This note hangs on the root and not on a tab, because the opponents, the ranking and the
    // records share it. The method that fills a list sets it from whether that list is empty.
    w->obj_NotRecordText = TowerObj(r, "obj_NotRecordText", false);
    Build::At(Build::Label(w->obj_NotRecordText.get(), "label_NotRecord", Loc("Txt_No_Record"), 20), {100, 0, 0});
    Build::At(Build::Button(r, "btn_Exit", "X", w, &UIArena_Tower::OnClick_Exit, 50, 50, 3), {610, 325, 0});
}

// The type is passed through to the parser: the opponent list uses 1, the ranking page and the
// player's own ranking entry use 0.
EnemyPtr EnemyOf(const SocketJSONObject::Ptr& j, int32_t type) {
    return qoDB::AsyncEnemyUserSimpleData::GetAsyncEnemyUserSimpleData(j, type);
}

// Keeps a malformed reply from throwing into the code that delivers it: a standard exception is
// logged with the call's name and goes no further. Nothing is rolled back, so whatever fn changed
// before it threw stays changed. An exception not derived from std::exception still passes
// through.
template <class Fn>
void Guarded(const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogError(std::string(what) + ": " + e.what());
    }
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIArena_Tower, BuildTower);
TOV_UI_POPUP_TEMPLATE(UIListItem_ArenaRanking, BuildRankRow);

TOV_CONTENT_SCREEN("UIArena_Tower", [] { return UIArena_Tower::GetActive(); });
// Of these calls only this one opens the screen. The others look up the existing popup and drop
// their reply when there is none, so an answer that arrives after the screen is gone cannot bring
// it back.
TOV_CONTENT_CALL("UIArena_Tower.InitUI", [](const SocketJSONObject::Ptr& arg) {
    Guarded("UIArena_Tower.InitUI", [&] { UIArena_Tower::InitUI(qoDB::AsyncBattleData::GetAsyncBattleData(arg)); });
});
TOV_CONTENT_CALL("UIArena_Tower.ReInitialize", [](const SocketJSONObject::Ptr& arg) {
    UIArena_Tower* w = UIArena_Tower::GetInst();
    if (!w) return;
    Guarded("UIArena_Tower.ReInitialize", [&] { w->ReInitialize(qoDB::AsyncBattleData::GetAsyncBattleData(arg)); });
});
TOV_CONTENT_CALL("UIArena_Tower.SetArenaBattle", [](const SocketJSONObject::Ptr& arg) {
    UIArena_Tower* w = UIArena_Tower::GetInst();
    if (!w || !arg) return;
    Guarded("UIArena_Tower.SetArenaBattle", [&] {
        std::vector<EnemyPtr> enemies;
        // Entries that parse to null are left out here, so the list handed on holds only opponents
        // that can be shown and its indices run without gaps.
        for (const auto& e : arg->list())
            if (auto en = EnemyOf(e, 1)) enemies.push_back(en);
        w->SetArenaBattle(std::move(enemies));
    });
});
TOV_CONTENT_CALL("UIArena_Tower.SetRefreshInfo", [](const SocketJSONObject::Ptr& arg) {
    UIArena_Tower* w = UIArena_Tower::GetInst();
    if (!w) return;
    Guarded("UIArena_Tower.SetRefreshInfo", [&] {
        w->SetRefreshInfo(ContentRequests::Int(arg, "cost"), ContentRequests::Int(arg, "coolTime"));
    });
});
TOV_CONTENT_CALL("UIArena_Tower.SetArenaRanks", [](const SocketJSONObject::Ptr& arg) {
    UIArena_Tower* w = UIArena_Tower::GetInst();
    if (!w) return;
    Guarded("UIArena_Tower.SetArenaRanks", [&] {
        std::vector<EnemyPtr> page;
        for (const auto& e : ContentRequests::List(arg, "rank"))
            if (auto en = EnemyOf(e, 0)) page.push_back(en);
        w->SetArenaRanks(EnemyOf(ContentRequests::Opt(arg, "my"), 0), std::move(page), ContentRequests::Int(arg, "page"));
    });
});
TOV_CONTENT_CALL("UIArena_Tower.SetRecord", [](const SocketJSONObject::Ptr& arg) {
    UIArena_Tower* w = UIArena_Tower::GetInst();
    if (!w || !arg) return;
    Guarded("UIArena_Tower.SetRecord", [&] {
        std::vector<std::shared_ptr<qoDB::ColosseumRecorData>> rows;
        for (const auto& e : arg->list())
            if (auto rec = qoDB::ColosseumRecorData::GetColosseumRecordData(e)) rows.push_back(rec);
        w->SetRecord(std::move(rows));
    });
});
TOV_CONTENT_CALL("UIArena_Tower.UpdateCharge", [](const SocketJSONObject::Ptr&) {
    if (UIArena_Tower* w = UIArena_Tower::GetInst()) w->UpdateCharge(false);
});
TOV_CONTENT_CALL("UIArena_Tower.SetMyDeckInfo", [](const SocketJSONObject::Ptr&) {
    if (UIArena_Tower* w = UIArena_Tower::GetInst()) w->SetMyDeckInfo();
});

// ---- opening ------------------------------------------------------------------------------------------

void UIArena_Tower::InitUI(std::shared_ptr<qoDB::AsyncBattleData> data) {
    if (!data || !data->MyColosseumData) {
        Debug::LogError("UIArena_Tower.InitUI: no colosseum state");
        return;
    }
    SetActive(true);
    if (UIArena_Tower* w = GetInst()) w->Initialize(std::move(data));
}

// Refreshes the open screen and returns it to the opponents tab. The ranking pages already loaded
// are kept, because Initialize touches neither _rankDatas nor rankLoaded.
void UIArena_Tower::ReInitialize(std::shared_ptr<qoDB::AsyncBattleData> data) {
    _curTabIndex = 0;
    Initialize(std::move(data));
}

void UIArena_Tower::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

void UIArena_Tower::OnDisableAfter() {
    UIPopupBase_::OnDisableAfter();
    // Without a name this cancels every pending call, including the delayed close of the recharge
    // time that Initialize deliberately leaves alone. The timers run again only after the next
    // Initialize.
    CancelInvoke();
    seasonRunning = false;
    CFunc::UnLoadBundle("lobby_uiarena_tower");
    RegisterBeforeUIContentsGo();
}

// Takes over a fresh reply. _data has to be stored first, because UpdateCharge, SetArenaBattle and
// UpdateRefreshButton, all reached from here, read it. The elapsed counters go back to 0 as the
// reply brings new remaining times; keeping the old counts would subtract seconds that passed
// before the reply.
void UIArena_Tower::Initialize(std::shared_ptr<qoDB::AsyncBattleData> data) {
    if (!data || !data->MyColosseumData) return;
    _data = std::move(data);
    SetMyInfo(*_data->MyColosseumData);
    // SetArenaBattle takes its list by value. It assigns that list back to this same EnemyDatas,
    // so it must work on its own copy.
    SetArenaBattle(_data->EnemyDatas);
    refreshRemainTime = 0;
    UpdateRefreshButton();
    // The help panels name each ticket and its use from the item display table.
    const auto help = [](EUtil::ItemType type, int32_t id, ArenaLabel& title, ArenaLabel& desc) {
        if (!ExtraItemDataBase::HasInstance()) return;
        if (const auto d = ExtraItemDataBase::I().GetData(type, id)) {
            SetText(title.get(), d->nameKey.empty() ? std::string() : Loc(d->nameKey));
            SetText(desc.get(), d->descKey.empty() ? std::string() : Loc(d->descKey));
        }
    };
    help(EUtil::ItemType::Ticket, static_cast<int32_t>(TicketItem::AsyncPvp), label_TicketInfoTitle, label_TicketInfoDesc);
    help(EUtil::ItemType::ChargeTicket, kChargeTicket, label_TicketChargeInfoTitle, label_TicketChargeInfoDesc);
    // Only the two timers start over: the recharge time's pending close, set above, stays.
    CancelInvoke("OnTimer");
    CancelInvoke("SeasonStep");
    // A first delay of 0 fills the countdowns straight away, so they do not stand empty for the
    // first second.
    InvokeRepeating("OnTimer", 0.0f, 1.0f);
    seasonRemainTime = 0;
    // Has to be true before the timer starts, since SeasonStep returns at once while it is false.
    seasonRunning = true;
    InvokeRepeating("SeasonStep", 0.0f, 1.0f);
    const qoTables* t = RPro::LT();
    Show(obj_HotTime.get(), t && t->IsHotTimeActive(EUtil::EventDropBattleType::Collosseum));
    Tutorial::TutorialController::ContentEntered(EUtil::UserContents::Colloseum);
}

// ---- the player's panel -------------------------------------------------------------------------------

UIArena_Tower::Gauge UIArena_Tower::GaugeOf(const qoDB::ColosseumDataRe& my, const ColosseumTierData* tier,
                                            const ColosseumTierData* next) {
    return ArenaRows::TierGaugeOf(ArenaRows::TierGaugeInput<decltype(my.rate)>{my.point, my.rate, tier ? tier->IsTop : 0, tier ? tier->MaxPoint : 0,
                                   tier ? tier->TopRank : 0, next ? next->MinPoint : 0, next ? next->TopRank : 0},
                                  [](const char* key, auto n) { return LocF(key, n); });
}

// Fills the player's panel from one state. When the tier has no row, the icon and the names keep
// what they showed before, while points, rank and rates are still written. A ranking of 0 stands
// for unranked and gets a text of its own. The order matters little, except that UpdateCharge
// reads _data, which Initialize has set by then.
void UIArena_Tower::SetMyInfo(const qoDB::ColosseumDataRe& my) {
    _curTabIndex = 0;
    const auto tier = TierRow(my.tier);
    const auto next = TierRow(my.tier + 1);
    if (tier) {
        TowerTierIcon(tex_Tier.get(), tier->TierIcon);
        SetText(label_Tier.get(), tier->NumberIcon);
        SetText(label_TierTitle.get(), Loc(tier->TierTitle));
    }
    SetText(label_ArenaPoint.get(), CFunc::T(my.point));
    SetText(label_TotalRanking.get(), my.ranking == 0 ? Loc("Txt_Rank_None") : LocF("Txt_Rank_Reward_Rank", my.ranking));
    SetText(label_TotalRankingWinCount.get(), LocF("Txt_Rank_Total_Win", my.totalWin));
    SetText(label_TotalRankingLoseCount.get(), LocF("Txt_Rank_Total_Lose", my.totalLose));
    SetText(label_AttackWinRate.get(), base::CsFormat::Format("{0}%", my.attackWinRate));
    SetText(label_DfsWinRate.get(), base::CsFormat::Format("{0}%", my.defenceWinRate));
    const Gauge g = GaugeOf(my, tier ? &*tier : nullptr, next ? &*next : nullptr);
    if (com_ArenaPoint) com_ArenaPoint->set_value(g.value);
    SetText(label_Gauge.get(), g.label);
    if (spr_ArenaPointSliderBG) spr_ArenaPointSliderBG->set_spriteName(g.background);
    UpdateCharge(true);
    // On the highest tier there is no next row, so the player's own tier is shown in the next
    // tier's place. Without either row the text is cleared.
    const auto& shown = next ? next : tier;
    if (shown) TowerTierIcon(tex_NextTier.get(), shown->TierIcon);
    SetText(label_NextTier.get(), shown ? shown->NumberIcon : std::string());
    SetMyDeckInfo();
}

// Slot 1 is the attack deck and slot 0 the defence deck, the same numbers that the formation calls
// below pass. The large power figure is the attack deck's. A deck that does not exist counts as 0.
void UIArena_Tower::SetMyDeckInfo() {
    const qoTables* t = RPro::LT();
    auto attack = t ? t->GetDeckSlot(BSM::Colloseum, 1) : nullptr;
    auto defence = t ? t->GetDeckSlot(BSM::Colloseum, 0) : nullptr;
    const int32_t attackPower = attack ? attack->GetPowerPoint(qoDB::BattleMode::Real) : 0;
    SetText(label_PowerPoint.get(), CFunc::T(attackPower));
    SetText(label_AttackDeck.get(), CFunc::T(attackPower, true));
    SetText(label_DefenceDeck.get(), CFunc::T(defence ? defence->GetPowerPoint(qoDB::BattleMode::Real) : 0, true));
}

// init is true when the player's panel is filled and false for later updates. With a limit of 5,
// having 0 tickets shows the recharge time either way, having 3 shows it for ten seconds with init
// and leaves it as it is without, and having 5 never shows it. Hiding is not done here but in
// OnTimer and SetChargeTimeClose.
void UIArena_Tower::UpdateCharge(bool init) {
    const int32_t have = Tickets(kEnterTicket);
    const int32_t limit = TicketLimit(kEnterTicket);
    SetText(label_Ticket.get(), base::CsFormat::Format("{0}/{1}", have, limit));
    // Without a ticket the recharge time stays up; below the limit it shows for a while on entry.
    if (have < 1) Show(obj_ChargeTime.get(), true);
    else if (init && have < limit) ShowChargeTimeFor10s();
    SetText(label_ChargeTicket.get(), CFunc::T(Tickets(kChargeTicket), true));
    const qoTables* t = RPro::LT();
    const int64_t coins = t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::AsyncArenaCoin) : 0;
    SetText(label_Coin.get(), CFunc::T(coins, true));
    // UIOutside gets the same tier, season and ticket count whenever it exists, so its figures
    // follow a ticket that is spent, bought or recharged here.
    if (UIOutside* o = UIOutside::GetInst(); o && _data && _data->MyColosseumData)
        o->ResetData(EUtil::UserContents::Colloseum, _data->MyColosseumData->tier, _data->MyColosseumData->season, have);
}

// ---- opponents ----------------------------------------------------------------------------------------

void UIArena_Tower::ShowPanel(int32_t tab) {
    Show(obj_Opponents.get(), tab == 0);
    Show(obj_Ranking.get(), tab == 1);
    Show(obj_Records.get(), tab == 2);
}

// Also the entry for a server reply, so it brings the opponents tab to the front whatever tab was
// open. The list is kept in _data, which lets OnClick_Toggle rebuild this tab without another
// request.
void UIArena_Tower::SetArenaBattle(std::vector<EnemyPtr> enemies) {
    _curTabIndex = 0;
    if (_data) _data->EnemyDatas = enemies;
    ShowPanel(0);
    AdventureUi::ClearChildren(grid_Opponents.get());
    Show(obj_NotRecordText.get(), enemies.empty());
    for (size_t i = 0; i < enemies.size(); ++i)
        UIListItem_ArenaBattle::Make(enemies[i], grid_Opponents.get(), static_cast<int32_t>(i));
    // The grid places its children when told to, so this comes after the last row has been added.
    if (grid_Opponents)
        if (auto* grid = grid_Opponents->GetComponent<engine::ui::UIGrid>()) grid->Reposition();
}

void UIArena_Tower::SetRefreshInfo(int32_t cost, int32_t coolTime) {
    if (_data) {
        _data->refreshCost = cost;
        _data->refreshCoolTime = coolTime;
    }
    // The elapsed count belongs to the old cool time and would shorten the new one if it were
    // kept.
    refreshRemainTime = 0;
    UpdateRefreshButton();
}

void UIArena_Tower::UpdateRefreshButton() {
    if (!_data) return;
    // A refresh is free when it costs nothing or when the cool time has run below zero. With a
    // cool time of 60 it is still paid for at 60 elapsed seconds, where 0 is left, and free from
    // 61 on.
    const bool free = _data->refreshCost < 1 || _data->refreshCoolTime - refreshRemainTime < 0;
    Show(btn_Refresh.get(), free);
    Show(btn_RefreshCash.get(), !free);
}

void UIArena_Tower::OnClick_Refresh() {
    if (SocketManager* m = TowerSocket()) BattleContent::SendRefreshBattleUserRe(*m);
}

void UIArena_Tower::OnClick_RefreshCash() {
    if (!_data) return;
    // Confirming sends the same request as the free button, and that request carries no price. The
    // cost from the last reply is only handed to the popup.
    UICommon2Popup::InitUI(
        [] {
            if (SocketManager* m = TowerSocket()) BattleContent::SendRefreshBattleUserRe(*m);
        },
        Loc("Txt_List_Update"), Loc("Txt_ListUpdate_Now"), EUtil::CurrencyType::Gem, _data->refreshCost, nullptr);
}

// ---- timers -------------------------------------------------------------------------------------------

void UIArena_Tower::SetRefreshTime() {
    // Only the gem button counts down; the free one waits for a press.
    if (!_data || !btn_RefreshCash || !btn_RefreshCash->activeSelf()) return;
    // The value is taken before the counter moves on. A cool time of 3 gives 3, 2, 1, 0 and then
    // -1 on successive calls; the text is held at 0 for the last one, and that call swaps in the
    // free button. Being inactive from then on, the paid button stops the count through the check
    // above.
    const int32_t left = _data->refreshCoolTime - refreshRemainTime;
    ++refreshRemainTime;
    const std::string text = CFunc::TimeString_TotalSecond_DHMS(std::max(0, left));
    // The label is rewritten only when its text changes, which spares rebuilding it for nothing.
    if (text != prevRefreshStr) {
        prevRefreshStr = text;
        SetText(label_RefreshCash.get(), text);
    }
    if (left < 0) UpdateRefreshButton();
}

// Counts down to the next free entry ticket on the client. ticket.resetTime is the moment the
// running count began and row->resetTime its length in seconds, so 12:00:00 with 1800 seconds
// leaves 1200 at 12:10:00. It stops at the ticket limit, because a full stock does not recharge.
void UIArena_Tower::SetTicketChargeTime() {
    qoTables* t = RPro::LT();
    if (!t || !t->TicketInfo || !ItemListDatabase::HasInstance()) return;
    auto* found = t->TicketInfo->Find(kEnterTicket);
    const auto row = ItemListDatabase::I().GetTicketData(kEnterTicket);
    if (!found || !*found || !row || (*found)->amount >= row->limitAmount) return;
    // A reference into the user's ticket table, not a copy, so the changes below outlast this
    // screen.
    qoDB::UserTicketInfo& ticket = **found;
    const base::DateTime now = qoDB::StateServices::LocalNow();
    // Rounding down makes the first fraction of a second past the end count as -1. Cutting the
    // fraction off would give 0 there and hold the ticket back for another second.
    const auto left = static_cast<int64_t>(std::floor((ticket.resetTime.AddSeconds(row->resetTime) - now).TotalSeconds()));
    if (left < 0) {
        // The recharge moment passed: one ticket comes back here, the next count starts now.
        ++ticket.amount;
        ticket.resetTime = now;
        UpdateCharge(false);
        return;
    }
    SetText(label_TicketChargeTime.get(), CFunc::TimeString_TotalSecond_ColonForm(left, false, false));
}

// The one-second beat for the refresh price, the recharge time and the record rows. The recharge
// time is hidden as soon as the stock is full, even if its ten seconds are not over.
void UIArena_Tower::OnTimer() {
    SetRefreshTime();
    SetTicketChargeTime();
    if (qoTables* t = RPro::LT()) {
        const int32_t have = t->GetUserTicketAmount(kEnterTicket);
        const int32_t limit = TicketLimit(kEnterTicket);
        if (have >= limit) Show(obj_ChargeTime.get(), false);
    }
    // The rows get the seconds since the records arrived. The count stands still while the tab is
    // hidden, which does no harm to the times shown, since opening the tab asks for new records
    // and SetRecord starts the count again at 0.
    if (obj_Records && obj_Records->activeSelf() && grid_Records) {
        for (int32_t i = 0; i < grid_Records->transform()->childCount(); ++i)
            if (auto* row = grid_Records->transform()->GetChild(i)->gameObject()->GetComponent<UIListItem_ArenaTowerRecord>())
                row->Timer(recordCorutineAddTime);
        ++recordCorutineAddTime;
    }
}

void UIArena_Tower::SeasonStep() {
    if (!seasonRunning || !_data || !_data->MyColosseumData) return;
    const auto& my = *_data->MyColosseumData;
    const int32_t left = my.remainTime - seasonRemainTime;
    SetText(label_SeasonLeft.get(), CFunc::TimeString_TotalSecond_DHMS(std::max(0, left)));
    // The bar shows how much of the season is over: with 100 seconds in total and 25 left it
    // stands at 0.75. A total of 0 is skipped because it would be a division by zero, and the
    // clamp covers a remaining time that is negative or longer than the total.
    if (slider_SeasonLeft && my.totalSeasonTime > 0)
        slider_SeasonLeft->set_value(std::clamp(static_cast<float>(my.totalSeasonTime - left) / my.totalSeasonTime, 0.0f, 1.0f));
    ++seasonRemainTime;
    // The step after 0 ends the timer, so the text stays at zero until Initialize starts a new
    // count.
    if (left < 0) {
        seasonRunning = false;
        CancelInvoke("SeasonStep");
    }
}

// ---- tabs ---------------------------------------------------------------------------------------------

void UIArena_Tower::OnClick_Toggle(int32_t index) {
    if (index == _curTabIndex) return;
    if (index == 1) {
        _curTabIndex = 1;
        if (rankLoaded) return ShowPanel(1);
        if (SocketManager* m = TowerSocket()) BattleContent::SendAsyncPvPRankSlotInfo(*m, currentPage);
        return;
    }
    if (index == 0) return SetArenaBattle(_data ? _data->EnemyDatas : std::vector<EnemyPtr>{});
    _curTabIndex = 2;
    if (SocketManager* m = TowerSocket()) BattleContent::SendColloseumRecord(*m);
}

// Adds one page to the ranking; pages pile up in _rankDatas and are never replaced here. The first
// page sets up the recycling list with its row template and callback. Later ones only extend the
// total, which leaves the player at the same scroll position.
void UIArena_Tower::SetArenaRanks(const EnemyPtr& my, std::vector<EnemyPtr> page, int32_t pageNo) {
    _curTabIndex = 1;
    const bool first = !rankLoaded;
    rankLoaded = true;
    const auto added = static_cast<int32_t>(page.size());
    _rankDatas.insert(_rankDatas.end(), page.begin(), page.end());
    currentPage = pageNo;
    _myRankData = my;
    ShowPanel(1);
    Show(obj_NotRecordText.get(), _rankDatas.empty());
    if (UIScrollView3* list = list_Ranking.get()) {
        if (first) {
            list->SetPrefab(UIListItem_ArenaRanking::Attribute.bundleType, UIListItem_ArenaRanking::Attribute.templateName);
            // The list keeps this callback, so it holds a reference that is checked on each call
            // instead of a bare this.
            engine::Ref<UIArena_Tower> self(this);
            list->Initialize(static_cast<int32_t>(_rankDatas.size()), [self](UIScrollView3Item* item) {
                if (UIArena_Tower* w = self.get()) w->FillRankRow(item);
            });
            list->ResetPosition();
        } else {
            list->AddTotalSize(added);
            list->UpdateItems();
        }
    }
    // The own entry comes with each page, so the old row is removed before the new one is added;
    // otherwise they would collect under the list.
    AdventureUi::ClearChildren(grid_MyRank.get());
    if (my && grid_MyRank) {
        // The path is written out here, while the list takes its template from Attribute, so a
        // renamed template has to be changed in both places.
        GameObject* row = engine::Templates::Instantiate("listitem/ListItem_ArenaRanking", grid_MyRank->transform());
        if (row)
            if (auto* r = row->GetComponent<UIListItem_ArenaRanking>()) r->SetColosseum(*my, true);
    }
}

void UIArena_Tower::FillRankRow(UIScrollView3Item* item) {
    if (!item) return;
    // Rows are recycled, so the index names the entry this row is to show now, not the order in
    // which the row was made. Indices outside the loaded entries and empty entries leave the row
    // untouched.
    const int32_t i = item->Index;
    if (i < 0 || i >= static_cast<int32_t>(_rankDatas.size()) || !_rankDatas[static_cast<size_t>(i)]) return;
    if (auto* row = item->GetComponent<UIListItem_ArenaRanking>()) row->SetColosseum(*_rankDatas[static_cast<size_t>(i)], false);
    // The last loaded row of a whole number of pages asks for the next page.
    const auto loaded = static_cast<int32_t>(_rankDatas.size());
    // With pages of 10, having loaded page 2 means 20 entries, and filling the row at index 19
    // asks for page 3. With 17 entries the last page was not full, 17 differs from 20, and nothing
    // more is asked for.
    if (i == loaded - 1 && loaded == currentPage * kRankPage)
        if (SocketManager* m = TowerSocket()) BattleContent::SendAsyncPvPRankSlotInfo(*m, currentPage + 1);
}

// Any rank outside 1 to 3 gets the plain icon, including 0. The number itself is written over the
// icon by SetDataForm.
const char* UIListItem_ArenaRanking::MedalIcon(int32_t rank) {
    switch (rank) {
        case 1: return "Icon_GoldRank";
        case 2: return "Icon_SilverRank";
        case 3: return "Icon_BronzeRank";
        default: return "Icon_NoRank";
    }
}

// A recycled row may have shown another player before, so both layouts, the mode flag and the id
// are set anew. premium and userId decide later what a tap on the row does.
void UIListItem_ArenaRanking::SetColosseum(const qoDB::AsyncEnemyUserSimpleData& entry, bool own) {
    premium = false;
    _my = own;
    userId = entry.UserId;
    Show(obj_Colosseum.get(), true);
    Show(obj_HighGrade.get(), false);
    SetDataForm(own, entry.Name, CFunc::T(entry.PvpPoint, true), entry.skillSymbolId, MedalIcon(entry.Async_Rank),
                std::to_string(entry.Async_Rank));
    SetUnitDeck(entry.userUnits, own);
}

void UIListItem_ArenaRanking::SetDataForm(bool my, const std::string& name, const std::string& point, int32_t symbolId,
                                          const std::string& rankIcon, const std::string& rankStr) {
    Show(obj_My.get(), my);
    SetText(label_UserName.get(), Escaped(name));
    SetText(label_ArenaPoint.get(), point);
    // Both layouts have a point label and both are written; the caller has already made sure that
    // only one layout is visible.
    SetText(label_ColArenaPoint.get(), point);
    TowerSymbol(tex_Symbol.get(), symbolId);
    // Assigned even when no texture was found, so a reused row does not keep the previous player's
    // medal.
    if (tex_Rank) tex_Rank->mainTexture = UI::LoadTexture("icon", rankIcon);
    SetText(label_Rank.get(), rankStr);
}

// Unlike SetColosseum, which is told whether the row is the player's own, this works it out by
// comparing ids. An entry without a deck gets symbol 0 and no units, and a guild id below 1 shows
// the text for having no guild.
void UIListItem_ArenaRanking::SetPremium(const qoDB::FairArenaUserChacheData& entry) {
    premium = true;
    userId = entry.UserID;
    const qoTables* t = RPro::LT();
    _my = t && t->Userinfo && t->Userinfo->ObjectID == entry.UserID;
    Show(obj_Colosseum.get(), false);
    Show(obj_HighGrade.get(), true);
    SetDataForm(_my, entry.Name, CFunc::T(entry.Point, true), entry.Deck ? entry.Deck->SkillSymbolID : 0,
                MedalIcon(entry.Rank), std::to_string(entry.Rank));
    const bool guild = entry.GuildID >= 1;
    CFunc::SetGuildMark(entry.GuildID, tex_GuildIcon.get(), entry.GuildMarkIcon, tex_GuildBG.get(), entry.GuildMarkBackground);
    SetText(label_GuildName.get(), guild ? Escaped(entry.GuildName) : Loc("Txt_UserInfo_Guild_None"));
    SetUnitDeck(entry.Deck ? entry.Deck->Units : std::vector<std::shared_ptr<qoDB::BattleUserUnit>>{}, _my);
}

void UIListItem_ArenaRanking::SetUnitDeck(const std::vector<std::shared_ptr<qoDB::BattleUserUnit>>& deck, bool my) {
    // All slots are hidden first, since a shorter deck would otherwise leave units of the row's
    // previous player standing.
    for (const ArenaGo& slot : units) Show(slot.get(), false);
    size_t i = 0;
    for (const auto& u : deck) {
        if (i >= units.size()) break;
        if (!u) continue;
        // The slot index moves on only for units that exist, so a deck of A, nothing, B fills
        // slots 0 and 1 without a gap. Units beyond the last slot are not shown.
        GameObject* slot = units[i++].get();
        if (!slot) continue;
        Show(slot, true);
        auto* card = slot->GetComponentInChildren<UIListItem_Ch_S_Simple>(true);
        if (!card) continue;
        card->Init(u->CardUnitInfo(), my, u->Costume, UIListItem_Ch_S_Simple::kNoRemove);
    }
}

// A premium row passes the tap on to the ranking list popup if that is open. A colosseum row asks
// the server for the profile itself, and the own row takes the id from the user data where it can,
// so it works even when the entry carries no id.
void UIListItem_ArenaRanking::OnClick_User() {
    if (premium) {
        if (userId > 0 && UIArenaRankingListPopup::GetActive())
            if (UIArenaRankingListPopup* p = UIArenaRankingListPopup::GetInst()) p->OnClick_User(userId);
        return;
    }
    SocketManager* m = TowerSocket();
    if (!m || (!_my && userId <= 0)) return;
    const qoTables* t = RPro::LT();
    const int64_t id = _my && t && t->Userinfo ? t->Userinfo->ObjectID : userId;
    m->SendGetProfile(id, _my ? SocketManager::SendUserType::UserInfo : SocketManager::SendUserType::UserInfoShow,
                      static_cast<int32_t>(BSM::Colloseum), false);
}

// Replaces the records and rebuilds the rows from nothing, in contrast to the ranking, which
// recycles its rows. An empty record is skipped and leaves a gap only in the numbering of the
// names.
void UIArena_Tower::SetRecord(std::vector<std::shared_ptr<qoDB::ColosseumRecorData>> records) {
    _curTabIndex = 2;
    _recordDatas = std::move(records);
    ShowPanel(2);
    AdventureUi::ClearChildren(grid_Records.get());
    for (size_t i = 0; i < _recordDatas.size(); ++i) {
        if (!_recordDatas[i]) continue;
        GameObject* go = Build::Child(grid_Records.get(), "ListItem_ArenaTowerRecord_" + std::to_string(i));
        auto* row = go->AddComponent<UIListItem_ArenaTowerRecord>();
        row->label_UserName = TowerText(go, "label_UserName", {-380, 10, 0});
        row->label_BattlePower = TowerText(go, "label_BattlePower", {-380, -15, 0}, 14);
        // The attacker's points under their caption.
        row->label_ArenaPoint = TowerText(go, "label_ArenaPoint", {-200, -10, 0});
        Build::At(Build::Label(go, "Caption_label_ArenaPoint", Loc("Txt_Colosseum_Point"), 13), {-200, 14, 0})
            ->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
        row->tex_Symbol = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(go, "tex_Symbol", 40, 40, 2), {-450, 0, 0}));
        row->grid_Char = ArenaGo(Build::At(Build::Grid(go, "grid_Char", 44, 44, 5), {-100, 0, 0})->gameObject());
        // The attacker's panel (symbol and name) opens the attacker's profile.
        Build::At(Build::Button(go, "btn_UserProfile", "", row, &UIListItem_ArenaTowerRecord::OnClick_UserProfile, 200, 60, 0),
                  {-380, 5, 0});
        row->obj_Win = TowerObj(go, "obj_Win", false);
        row->label_WinResultPoint = TowerText(row->obj_Win.get(), "label_WinResultPoint", {0, 10, 0});
        row->label_WinTime = TowerText(row->obj_Win.get(), "label_WinTime", {0, -15, 0}, 14);
        row->obj_Lose = TowerObj(go, "obj_Lose", false);
        row->label_LoseResultPoint = TowerText(row->obj_Lose.get(), "label_LoseResultPoint", {0, 10, 0});
        row->label_LoseTime = TowerText(row->obj_Lose.get(), "label_LoseTime", {0, -15, 0}, 14);
        // The points the defence won or lost read after their caption.
        for (ArenaLabel* result : {&row->label_WinResultPoint, &row->label_LoseResultPoint}) {
            engine::ui::UILabel* l = result->get();
            UILayout::Anchor(l, engine::ui::Pivot::Left, {4, 10}, {}, {0, 0});
            // The caption is made a child of the result's own parent, so it appears and disappears
            // together with obj_Win or obj_Lose.
            auto* c = Build::Label(l->transform()->parent()->gameObject(), "Caption_" + l->gameObject()->name(),
                                   Loc("Txt_Arena_Caption_Points"), 13);
            c->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
            UILayout::Anchor(c, engine::ui::Pivot::Right, {-4, 10}, {}, {0, 0});
        }
        row->btn_Revenge = ArenaGo(Build::At(Build::Button(go, "btn_Revenge", qoLocalization::Get("Txt_Revenge"), row, &UIListItem_ArenaTowerRecord::OnClick_Revenge, 140, 44, 3),
                                             {330, 0, 0})->gameObject());
        // As a child of the button, the remaining time is hidden with it once a revenge is no
        // longer possible.
        row->label_RevengeTime = TowerText(row->btn_Revenge.get(), "label_RevengeTime", {0, -30, 0}, 14);
        row->obj_ImpossibleRevenge = TowerObj(go, "obj_ImpossibleRevenge", false);
        row->obj_RevengeTrophy = TowerObj(go, "obj_RevengeTrophy", false);
        // An avenged record names what its number is: the points the revenge won or lost.
        row->label_RevengeResultPoint = TowerText(row->obj_RevengeTrophy.get(), "label_RevengeResultPoint", {330, 14, 0}, 14);
        SetText(row->label_RevengeResultPoint.get(), Loc("Txt_Revenge_ResultPoint"));
        row->label_RevengePoint = TowerText(row->obj_RevengeTrophy.get(), "label_RevengePoint", {330, -10, 0});
        // Comes after all the widgets exist, because SetInfo writes into them and chooses which of
        // the hidden parts to show.
        row->SetInfo(_recordDatas[i]);
    }
    if (grid_Records)
        if (auto* grid = grid_Records->GetComponent<engine::ui::UIGrid>()) grid->Reposition();
    recordCorutineAddTime = 0;
    Show(obj_NotRecordText.get(), _recordDatas.empty());
}

// ---- other buttons ------------------------------------------------------------------------------------

void UIArena_Tower::OnClick_DefenceFormation() {
    FormationEntry::OnFormation(BSM::Colloseum, 0, std::make_shared<qoDB::ExtraBattleInfo>(), 0);
    StartCoroutine(DefenceTeamEdit());
}

// The defence deck is only ever edited here, never fought with: its formation opens on the edit.
engine::Routine UIArena_Tower::DefenceTeamEdit() {
    // The edit is pressed one frame after the formation was asked for, which gives that screen
    // time to come up. If it is not active by then, nothing more happens.
    co_await engine::NextFrame{};
    if (UIFormation::GetActive())
        if (UIFormation* f = UIFormation::GetInst()) f->OnClick_MakeTeam();
}

// Offers as many tickets as may still be bought: with a limit of 5 and 2 bought, the slider goes
// up to 3. With the limit reached, or 0 because the item table is not loaded, the buy limit
// message appears instead.
void UIArena_Tower::OnClick_Ticket() {
    const qoTables* t = RPro::LT();
    const int32_t bought = t ? t->GetUserTicketBuyCount(kEnterTicket) : 0;
    const int32_t limit = ItemListDatabase::HasInstance() ? ItemListDatabase::I().TicketBuyLimit(kEnterTicket) : 0;
    if (bought >= limit) {
        UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NONE, Loc("Lab_Buy_Limit"),
                                 EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        return;
    }
    UISliderBuyPopup::InitUI(
        [](int32_t count) {
            if (SocketManager* s = TowerSocket()) BattleContent::SendTicketCharge(*s, kEnterTicket, 2, count, false);
        },
        Loc("Txt_Ticket_Recharge"), Loc("Txt_Ticket_Recharge_Jam_Question"), EUtil::CurrencyType::Gem, limit - bought, bought,
        SliderBuyType::Ticket, {kEnterTicket});
}

void UIArena_Tower::OnClick_ArenaShop() {
    // The hub underneath is closed as well, since the shop takes the place of both. Nothing after
    // Close uses this object's members.
    if (UIOutDoor_PVP::GetActive()) UIOutDoor_PVP::SetActive(false);
    Close();
    if (SocketManager* m = TowerSocket())
        EconomyRequests::SendShopList(*m, 2, static_cast<int32_t>(EUtil::ItemAcquisitionTargetValue::ArenaCoin),
                                      static_cast<int32_t>(EUtil::UserContents::Colloseum));
}

void UIArena_Tower::ShowChargeTimeFor10s() {
    Show(obj_ChargeTime.get(), true);
    // Each showing gets its full ten seconds. If the earlier close were left pending, a tap 8
    // seconds after the first would make the time vanish 2 seconds later.
    CancelInvoke("SetChargeTimeClose");
    Invoke("SetChargeTimeClose", kChargeTimeShown);
}

void UIArena_Tower::OnClick_ChargeTime() {
    // With a full stock nothing is recharging, so there is no time to show.
    if (Tickets(kEnterTicket) < TicketLimit(kEnterTicket)) ShowChargeTimeFor10s();
}

void UIArena_Tower::SetChargeTimeClose() {
    Show(obj_ChargeTime.get(), false);
}

// The two panels share one place: one shows at a time.
void UIArena_Tower::OnClick_TicketInfo() {
    Show(obj_TicketChargeInfo.get(), false);
    Show(obj_TicketInfo.get(), true);
}
void UIArena_Tower::OnClose_TicketInfo() {
    Show(obj_TicketInfo.get(), false);
}
void UIArena_Tower::OnClick_TicketChargeInfo() {
    Show(obj_TicketInfo.get(), false);
    Show(obj_TicketChargeInfo.get(), true);
}
void UIArena_Tower::OnClose_TicketChargeInfo() {
    Show(obj_TicketChargeInfo.get(), false);
}

void UIArena_Tower::OnClick_TierReward() {
    if (!_data || !_data->MyColosseumData) return;
    const auto& my = *_data->MyColosseumData;
    UIArenaRewardPopup::InitUI(EUtil::GameModeRewardType::AsyncBattle, my.point, my.bestTier, my.tier);
}

void UIArena_Tower::OnClick_Exit() {
    Close();
}

// ---- the opponent row ---------------------------------------------------------------------------------

UIListItem_ArenaBattle* UIListItem_ArenaBattle::Make(const EnemyPtr& data, GameObject* parent, int32_t index) {
    if (!parent || !data) return nullptr;
    GameObject* go = Build::Child(parent, "ListItem_ArenaBattle_" + std::to_string(index));
    auto* row = go->AddComponent<UIListItem_ArenaBattle>();
    row->label_UserName = TowerText(go, "label_UserName", {-380, 10, 0});
    row->label_ArenaPoint = TowerText(go, "label_ArenaPoint", {-200, 10, 0});
    row->tex_Symbol = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(go, "tex_Symbol", 40, 40, 2), {-450, 0, 0}));
    row->grid_ChS = ArenaGo(Build::At(Build::Grid(go, "grid_ChS", 44, 44, 5), {-100, 0, 0})->gameObject());
    row->btn_Challenge = ArenaGo(Build::At(Build::Button(go, "btn_Challenge", qoLocalization::Get("Txt_Challenge"), row, &UIListItem_ArenaBattle::OnClick_Battle, 140, 44, 3),
                                           {330, 0, 0})->gameObject());
    row->obj_Win = TowerObj(go, "obj_Win", false);
    row->obj_Lose = TowerObj(go, "obj_Lose", false);
    row->obj_HotTime = TowerObj(go, "obj_HotTime", false);
    row->Initialize(data);
    return row;
}

void UIListItem_ArenaBattle::Initialize(const EnemyPtr& data) {
    _data = data;
    if (!data) return;
    SetText(label_UserName.get(), Escaped(data->Name));
    SetText(label_ArenaPoint.get(), CFunc::T(data->PvpPoint));
    TowerSymbol(tex_Symbol.get(), data->skillSymbolId);
    TowerUnitCards(grid_ChS.get(), data->userUnits, &chs);
    // State 0 means not fought yet and offers the challenge, 1 shows the win and 2 the loss. The
    // three exclude each other, so a fought opponent cannot be challenged from this row again.
    Show(btn_Challenge.get(), data->state == 0);
    Show(obj_Win.get(), data->state == 1);
    Show(obj_Lose.get(), data->state == 2);
    const qoTables* t = RPro::LT();
    Show(obj_HotTime.get(), t && t->IsHotTimeActive(EUtil::EventDropBattleType::Collosseum));
}

void UIListItem_ArenaBattle::OnClick_Battle() {
    if (!_data) return;
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    // The player's own state goes along only while the colosseum screen exists. The formation then
    // opens on slot 1, the attack deck.
    if (UIArena_Tower* w = UIArena_Tower::GetInst(); w && w->_data) extra->AsyncPvpMyUserData = w->_data->MyColosseumData;
    extra->AsyncEnemyUserSimpleData = _data;
    FormationEntry::OnFormation(BSM::Colloseum, 1, extra, 0);
}

// ---- the defence record row ---------------------------------------------------------------------------

void UIListItem_ArenaTowerRecord::SetInfo(const std::shared_ptr<qoDB::ColosseumRecorData>& record) {
    recordData = record;
    if (!record) return;
    const auto& r = *record;
    if (r.player) {
        SetText(label_UserName.get(), Escaped(r.player->Name));
        SetText(label_BattlePower.get(), CFunc::T(r.player->DeckAttackCount, true));
        SetText(label_ArenaPoint.get(), CFunc::T(r.player->PvpPoint, true));
        TowerSymbol(tex_Symbol.get(), r.player->skillSymbolId);
        TowerUnitCards(grid_Char.get(), r.player->userUnits);
    }
    const bool lost = r.winType == EUtil::MultiPlayWinType::Lose;
    const bool won = r.winType == EUtil::MultiPlayWinType::Win;
    // A state of None means that no revenge has been fought for this record yet.
    const bool open = r.state == EUtil::ColosseumState::None;
    if (lost) {
        Show(obj_Lose.get(), true);
        Show(obj_Win.get(), false);
        Show(obj_RevengeTrophy.get(), !open);
        Show(btn_Revenge.get(), open && r.revengeRemainTime - addRevengeTime >= 0);
        Show(obj_ImpossibleRevenge.get(), open && r.revengeRemainTime - addRevengeTime < 0);
        if (!open) {
            SetText(label_RevengePoint.get(), std::to_string(r.revengePoint));
            // Gaining nothing counts as a bad result: 0 and negative points are red, 1 and above
            // blue.
            if (label_RevengePoint)
                label_RevengePoint->set_color(r.revengePoint < 1 ? engine::Color{1, 0, 0, 1} : engine::Color{0, 0.5f, 1, 1});
        }
    } else if (won) {
        Show(obj_Win.get(), true);
        Show(obj_Lose.get(), false);
        Show(obj_RevengeTrophy.get(), false);
        Show(btn_Revenge.get(), false);
        Show(obj_ImpossibleRevenge.get(), false);
    }
    // Only gains need a sign added, since a loss brings its own: 12 becomes +12, -8 stays -8 and 0
    // stays 0.
    const std::string point = r.point > 0 ? base::CsFormat::Format("+{0}", r.point) : base::CsFormat::Format("{0}", r.point);
    SetText(won ? label_WinResultPoint.get() : label_LoseResultPoint.get(), point);
    // Writes the times at once, so a new row does not wait for the next beat of OnTimer.
    Timer(0);
}

// addTime is the number of seconds since the records were received, not a step to be added up. The
// age of the battle, by contrast, is taken from the clock on each call. The revenge part concerns
// only a lost and not yet avenged record whose button is still visible.
void UIListItem_ArenaTowerRecord::Timer(int32_t addTime) {
    if (!recordData) return;
    const auto& r = *recordData;
    const std::string ago = CFunc::TimeString_BeforeTimeFromTimeSpan(qoDB::StateServices::LocalNow() - r.updateTime);
    if (ago != prevBeforeStr) {
        prevBeforeStr = ago;
        SetText(r.winType == EUtil::MultiPlayWinType::Win ? label_WinTime.get() : label_LoseTime.get(), ago);
    }
    addRevengeTime = addTime;
    if (r.winType != EUtil::MultiPlayWinType::Lose || r.state != EUtil::ColosseumState::None) return;
    if (!btn_Revenge || !btn_Revenge->activeSelf()) return;
    const int32_t left = r.revengeRemainTime - addTime;
    // With 10 seconds to begin with, an addTime of 9 shows 1 second, 10 changes nothing and 11
    // swaps the button for the mark. After the swap the button is inactive, so the check above
    // ends the countdown for good.
    if (left > 0) {
        const std::string text = CFunc::TimeString_TotalSecond_ColonForm_HourAndMinutesAndSecond(left);
        if (text != prevRemainStr) {
            prevRemainStr = text;
            SetText(label_RevengeTime.get(), text);
        }
        Show(obj_ImpossibleRevenge.get(), false);
        Show(btn_Revenge.get(), true);
    } else if (left < 0) {
        Show(btn_Revenge.get(), false);
        Show(obj_ImpossibleRevenge.get(), true);
    }
}

void UIListItem_ArenaTowerRecord::OnClick_UserProfile() {
    if (!recordData || !recordData->player) return;
    SocketManager* m = TowerSocket();
    if (!m) return;
    const qoTables* t = RPro::LT();
    const int64_t userId = recordData->player->UserId;
    // The player's own id asks for the own profile view, any other id for the one that shows
    // another player.
    const bool mine = t && t->Userinfo && t->Userinfo->ObjectID == userId;
    m->SendGetProfile(userId, mine ? SocketManager::SendUserType::UserInfo : SocketManager::SendUserType::UserInfoShow,
                      static_cast<int32_t>(BSM::Colloseum), false);
}

// With a ticket in hand this leads straight to the formation. Without one it first offers a way to
// get one: a recharge ticket if the player has any, otherwise a purchase with gems. Confirming
// such a popup only sends the request, so the revenge has to be pressed again afterwards.
void UIListItem_ArenaTowerRecord::OnClick_Revenge() {
    if (!recordData || !recordData->player) return;
    const int32_t tickets = Tickets(UIArena_Tower::kEnterTicket);
    SocketManager* m = TowerSocket();
    if (tickets < 1) {
        const qoTables* t = RPro::LT();
        const int32_t bought = t ? t->GetUserTicketBuyCount(UIArena_Tower::kEnterTicket) : 0;
        if (Tickets(UIArena_Tower::kChargeTicket) < 1) {
            const int32_t limit = ItemListDatabase::HasInstance() ? ItemListDatabase::I().TicketBuyLimit(UIArena_Tower::kEnterTicket) : 0;
            // With the purchases used up, the popup only informs and has no action to confirm. A
            // negative limit skips this check and goes on to the price.
            if (limit >= 0 && bought >= limit) {
                UICommon2Popup::InitUI(nullptr, Loc("Txt_Colosseum_Entrance"), Loc("Txt_Colosseum_Ticket_Not_Enough"),
                                       EUtil::CurrencyType::None, 0, nullptr);
                return;
            }
            int32_t price = 0;
            if (ItemListDatabase::HasInstance())
                if (auto row = ItemListDatabase::I().GetTicketData(UIArena_Tower::kEnterTicket); row && !row->buyValue.empty())
                    price = row->buyValue[std::min<size_t>(static_cast<size_t>(std::max(0, bought)), row->buyValue.size() - 1)];
            UICommon2Popup::InitUI(
                [] {
                    if (SocketManager* s = TowerSocket()) BattleContent::SendTicketCharge(*s, UIArena_Tower::kEnterTicket, 2, 1, false);
                },
                Loc("Txt_Colosseum_Entrance"), LocF("Txt_Ticket_Purchase_Question", 1), EUtil::CurrencyType::Gem, price, nullptr);
            return;
        }
        UICommon2Popup::InitUI(
            [] {
                // The third argument is 1 where a recharge ticket pays and 2 in the gem purchases,
                // and the ticket id differs in the same way.
                if (SocketManager* s = TowerSocket()) BattleContent::SendTicketCharge(*s, UIArena_Tower::kChargeTicket, 1, 1, false);
            },
            Loc("Txt_Colosseum_Entrance"), LocF("Txt_Ticket_Recharge_Question", 1), EUtil::TicketItem::AsyncPvp, 1, nullptr);
        return;
    }
    (void)m;
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    if (UIArena_Tower* w = UIArena_Tower::GetInst(); w && w->_data) extra->AsyncPvpMyUserData = w->_data->MyColosseumData;
    // The attacker from the record takes the opponent's place, and from here on the path is the
    // same as for a challenge from the opponent list.
    extra->AsyncEnemyUserSimpleData = recordData->player;
    FormationEntry::OnFormation(BSM::Colloseum, 1, extra, 0);
}
