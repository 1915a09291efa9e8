/*
 * Builds the Mayhem arena screen in code and keeps it filled from server replies. Replies arrive
 * as named content calls, which turn the JSON into data objects and hand them to the open screen;
 * closed, it ignores them, except for InitUI, which opens it. Initialize stores the arena data
 * first, because the player panel, the season tab and the one-second timer read it from there. The
 * ranking and record lists are asked for page by page: a tab tap or the drawing of the last row
 * sends a request, and the reply appends its rows. Disabling the screen drops those lists, so the
 * next opening loads them afresh.
 */
#include "screens/arena/UIArena_Mayhem.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "base/CsFormat.h"
#include "battle/realtime/hud/UIFreeBattleMayhem.h"
#include "core/CFunc.h"
#include "data/SkillCommonData.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/Templates.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "net/SocketManager.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/adventure/UIGoodsComponent.h"
#include "screens/arena/ArenaRecordRow.h"
#include "screens/arena/UIArenaMayhemRewardPopup.h"
#include "screens/arena/UIArena_High.h"
#include "screens/formation/UIFormationMayhem.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/UIUserInfoPopup.h"
#include "screens/units/UIListItem_Ch_S_Simple.h"
#include "state/ArenaOpponents.h"
#include "state/ArenaRecords.h"
#include "state/BattleStartRecords.h"
#include "state/OtherUsers.h"
#include "state/RPro.h"
#include "state/SkillDescText.h"
#include "state/UnitAndSkillDeckData.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/UserDeckSlot.h"
#include "state/qoTables.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIScrollView3.h"
#include "state/UnitFormulas.h"
#include "tutorial/TutorialController.h"

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using MayhemJson = SocketJSONObject::Ptr;

// InvokeRepeating and CancelInvoke name the timer by string, so the method is registered here
// under that name; renaming it means changing those strings too.
TOV_REGISTER_CALL(UIArena_Mayhem, SeasonTimer);

namespace {

// One row size serves the grid cell, the recycling list's ItemSize and the own-rank grid, so these
// stay in step. The row builders place their parts by hand inside it: x runs from -450 to 450 and
// y from -35 to 35 around the row's centre.
constexpr float kMayhemRowWidth = 900.0f;
constexpr float kMayhemRowHeight = 70.0f;

// Texts read over the screen's pictures (a tier's number on its badge, the gauge's count on its bar).
ArenaLabel MayhemText(GameObject* parent, const char* name, Vector3 at, int32_t size = 18) {
    engine::ui::UILabel* label = Build::At(Build::Label(parent, name, "", size), at);
    label->set_depth(5);
    return ArenaLabel(label);
}
// An object with no picture of its own, wrapped for a screen field. Passing false for the last
// argument builds it hidden, for parts that later code switches on.
ArenaGo MayhemObj(GameObject* parent, const char* name, Vector3 at = {}, bool on = true) {
    GameObject* g = Build::At(Build::Child(parent, name), at);
    g->SetActive(on);
    return ArenaGo(g);
}
std::string MayhemKey(const std::string& key) {
    return qoLocalization::Get(key);
}
void MayhemSet(engine::ui::UILabel* label, const std::string& text) {
    AdventureUi::SetText(label, text);
}
void MayhemShow(GameObject* go, bool on) {
    AdventureUi::Show(go, on);
}
// Other players' names are shown as typed, never as mark-up.
std::string MayhemEscaped(const std::string& s) {
    return engine::ui::UILabel::EscapeSymbols(s);
}
SocketManager* MayhemSocket() {
    return LobbyNavigation::Socket();
}
// Lays the cells out again after a grid was cleared and refilled. A null object, or one without a
// grid, is left alone.
void MayhemReposition(GameObject* go) {
    if (go)
        if (auto* grid = go->GetComponent<engine::ui::UIGrid>()) grid->Reposition();
}
// Null when the screen is not open. Replies can come in after the player has left, so the content
// calls and the buff icons go through here and do nothing on null.
UIArena_Mayhem* OpenMayhem() {
    return UIArena_Mayhem::GetActive() ? UIArena_Mayhem::GetInst() : nullptr;
}
// Makes a vertical scroll view with its grid and recycling list, and hands the list back through
// out. The list gets no row template here; that happens when the first page of data arrives. Grid
// cell and ItemSize must be equal, or rows would be placed at one pitch and counted at another.
engine::ui::UIScrollView* MayhemList(GameObject* parent, const char* name, engine::Ref<UIScrollView3>& out) {
    engine::ui::UIScrollView* scroll = Build::ScrollView(*parent, name, kMayhemRowWidth, 420,
                                                         engine::ui::UIScrollView::Movement::Vertical, 66);
    scroll->transform()->set_localPosition(Vector3(0, 20, 0));
    auto* grid = Build::Grid(scroll, "Grid", kMayhemRowWidth, kMayhemRowHeight);
    auto* list = scroll->gameObject()->AddComponent<UIScrollView3>();
    list->grid = grid;
    list->ItemSize = engine::Vector2(kMayhemRowWidth, kMayhemRowHeight);
    list->Springer = scroll->gameObject()->AddComponent<engine::ui::SpringPanel>();
    out = engine::Ref<UIScrollView3>(list);
    return scroll;
}

// The template of a ranking row, used both by the scrolling list and for the player's own row
// under it. The list item and the row component sit on the same object, because the list's
// callback receives the item and finds the row with GetComponent.
void BuildMayhemRankRow(GameObject& root) {
    root.set_layer(Build::kUILayer);
    root.AddComponent<UIScrollView3Item>();
    auto* row = root.AddComponent<UIListItem_Mayhem_Ranking>();
    row->spr_RankBadge = engine::Ref<engine::ui::UISprite>(Build::At(Build::Sprite(&root, "spr_RankBadge", "", 50, 50, 2), {-400, 0, 0}));
    // The rank lies on its badge: edged dark, it reads there.
    row->label_Rank = MayhemText(&root, "label_Rank", {-400, 0, 0});
    Build::OverPicture(row->label_Rank.get());
    row->label_Name = MayhemText(&root, "label_Name", {-280, 12, 0});
    row->label_GuildName = MayhemText(&root, "label_GuildName", {-280, -14, 0}, 14);
    // The deck's units as small cards between the names and the power, in one line.
    constexpr float kCard = 70.0f, kCell = 34.0f;
    // The cards are made once, at 70 units, and scaled by 34/70 to fit their cells; slot 3, for
    // example, lies at -150 + 34 * 3 = -48. They start hidden, and the row's Initialize shows as
    // many as the deck fills.
    for (int32_t i = 0; i < UIListItem_Mayhem_Ranking::kUnitSlots; ++i) {
        GameObject* slot = Build::At(Build::Child(&root, "unit_" + std::to_string(i)),
                                     {-150.0f + kCell * static_cast<float>(i), 0, 0});
        slot->transform()->set_localScale(Vector3(kCell / kCard, kCell / kCard, 1.0f));
        UIListItem_Ch_S_Simple::Make(slot);
        slot->SetActive(false);
        row->units.emplace_back(slot);
    }
    // The power and the points, each after its icon.
    row->label_BattlePower = MayhemText(&root, "label_BattlePower", {250, 0, 0}, 16);
    // Anchored by its left edge, so a longer number grows away from the icon instead of over it.
    UILayout::Anchor(row->label_BattlePower.get(), engine::ui::Pivot::Left, {230, 0}, {}, {0, 0});
    Build::At(Build::Sprite(&root, "spr_BattlePowerIcon", "Icon_Power", 22, 22, 3), {216, 0, 0});
    row->label_Point = MayhemText(&root, "label_Point", {380, 0, 0}, 16);
    UILayout::Anchor(row->label_Point.get(), engine::ui::Pivot::Left, {360, 0}, {}, {0, 0});
    Build::At(Build::Sprite(&root, "spr_PointIcon", "Icon_ArenaPoint", 22, 22, 3), {346, 0, 0});
    row->obj_My = MayhemObj(&root, "obj_My", {}, false);
}

// Builds one player's half of a record row. Both halves have the same inner layout and differ only
// in the x they are placed at.
MayhemRecordUserInfoComponent* MayhemSide(GameObject* parent, const char* name, float x) {
    GameObject* go = Build::At(Build::Child(parent, name), {x, 0, 0});
    auto* side = go->AddComponent<MayhemRecordUserInfoComponent>();
    side->label_Name = MayhemText(go, "label_Name", {-90, 20, 0});
    side->label_GuildName = MayhemText(go, "label_GuildName", {-90, 0, 0}, 14);
    side->label_Point = MayhemText(go, "label_Point", {-140, -20, 0}, 14);
    side->label_BattlePower = MayhemText(go, "label_BattlePower", {-40, -20, 0}, 14);
    // Two lines of five small icons beside the texts, inside the row's height.
    // The unit cards are laid at their own size and the grid shrunk to 30-pixel cells, so the
    // cards shrink with their cells instead of lying over each other.
    constexpr float kCard = 70.0f, kCell = 30.0f;
    // Five cards a line at 70 units, shrunk by 30/70. Two lines then take 60 of the row's 70 units
    // of height.
    side->grid_Chs = engine::Ref<engine::ui::UIGrid>(Build::At(Build::Grid(go, "grid_Chs", kCard, kCard, 5), {40, 15, 0}));
    side->grid_Chs->transform()->set_localScale(engine::Vector3(kCell / kCard, kCell / kCard, 1.0f));
    // The player's name is the profile's touch area.
    Build::At(Build::Button(*go, "btn_Profile", "", side, &MayhemRecordUserInfoComponent::OnClick_Profile, 200, 60, 0), {-90, 20, 0});
    return side;
}

// The template of a battle record row. The win and lose marks share one place and both start
// hidden; Initialize shows the one that matches the result.
void BuildMayhemRecordRow(GameObject& root) {
    root.set_layer(Build::kUILayer);
    root.AddComponent<UIScrollView3Item>();
    auto* row = root.AddComponent<UIListItem_Mayhem_Record>();
    row->obj_Win = MayhemObj(&root, "obj_Win", {-420, 0, 0}, false);
    Build::Label(row->obj_Win.get(), "label_Win", MayhemKey("Txt_Win"), 18);
    row->obj_Lose = MayhemObj(&root, "obj_Lose", {-420, 0, 0}, false);
    Build::Label(row->obj_Lose.get(), "label_Lose", MayhemKey("Txt_Lose"), 18);
    row->label_Time = MayhemText(&root, "label_Time", {-420, -25, 0}, 14);
    row->label_Point = MayhemText(&root, "label_Point", {0, 0, 0});
    row->left = engine::Ref<MayhemRecordUserInfoComponent>(MayhemSide(&root, "Left", -220));
    row->right = engine::Ref<MayhemRecordUserInfoComponent>(MayhemSide(&root, "Right", 220));
}

// Builds the whole screen under root. The screen component is added before the children because
// the buttons take it as the target of their handlers, and the parts are stored in its fields as
// they are made. The season tab starts visible; the ranking, the records and the empty-list note
// start hidden, which agrees with a tab index of 0.
void BuildArenaMayhem(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 62);
    auto* w = root.AddComponent<UIArena_Mayhem>();
    // The player's panel on the left.
    GameObject* my = Build::At(Build::Child(root, "obj_MyInfo"), {-440, 0, 0});
    w->tex_Tier = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(my, "tex_Tier", 110, 110, 2), {0, 240, 0}));
    // The tier's number is centred on the tier picture, so the two share one position. The next
    // tier's picture and number are paired the same way below.
    w->label_Tier = MayhemText(my, "label_Tier", {0, 240, 0}, 24);
    w->label_TierTitle = MayhemText(my, "label_TierTitle", {0, 175, 0});
    w->label_Point = MayhemText(my, "label_Point", {0, 150, 0});
    w->label_TotalRanking = MayhemText(my, "label_TotalRanking", {0, 125, 0}, 16);
    w->label_Win = MayhemText(my, "label_Win", {-70, 100, 0}, 16);
    w->label_Lose = MayhemText(my, "label_Lose", {70, 100, 0}, 16);
    w->spr_GaugeBG = engine::Ref<engine::ui::UISprite>(Build::At(Build::Sprite(my, "spr_GaugeBG", "Gage11", 300, 24, 2), {0, 70, 0}));
    w->progress_Point = engine::Ref<engine::ui::UIProgressBar>(Build::At(Build::ProgressBar(my, "progress_Point", 300), {0, 70, 0}));
    w->label_Gauge = MayhemText(my, "label_Gauge", {0, 70, 0}, 16);
    w->tex_NextTier = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(my, "tex_NextTier", 50, 50, 2), {120, 20, 0}));
    w->label_NextTier = MayhemText(my, "label_NextTier", {120, 20, 0});
    // The tier numbers and the gauge's figure lie on light pictures: edged dark, they read there.
    for (const auto* l : {&w->label_Tier, &w->label_Gauge, &w->label_NextTier})
        if (l->get()) Build::OverPicture(l->get())->set_depth(4);
    Build::At(Build::Button(my, "btn_RewardInfo", qoLocalization::Get("Txt_Tier_Reward"), w, &UIArena_Mayhem::OnClick_RewardInfo, 150, 40, 3), {-70, 20, 0});
    // The time reward: its box, its claim and its information panel.
    GameObject* reward = Build::At(Build::Child(my, "obj_TimeReward"), {0, -60, 0});
    // The box and its off state lie in the same place, as do the claim button and its off state.
    // SetTimeReward shows one of each pair, depending on whether there is anything to claim.
    w->obj_Box = MayhemObj(reward, "obj_Box", {-110, 0, 0});
    w->obj_BoxOff = MayhemObj(reward, "obj_BoxOff", {-110, 0, 0}, false);
    w->label_TimeRewardHour = MayhemText(reward, "label_TimeRewardHour", {0, 15, 0}, 16);
    w->label_TimeRewardTotal = MayhemText(reward, "label_TimeRewardTotal", {0, -15, 0}, 16);
    w->btn_Reward = ArenaGo(Build::At(Build::Button(reward, "btn_Reward", qoLocalization::Get("Txt_Receive"), w, &UIArena_Mayhem::OnClick_Reward, 110, 40, 3),
                                      {110, 0, 0})->gameObject());
    // A plain object and not a button: with nothing to claim, a tap here sends no request.
    w->btn_RewardOff = MayhemObj(reward, "btn_RewardOff", {110, 0, 0}, false);
    Build::At(Build::Button(reward, "btn_TimeRewardInfo", "?", w, &UIArena_Mayhem::OnClick_TimeRewardInfo, 30, 30, 3), {170, 20, 0});
    // Opened by the question mark button and closed by its own small button; no server request is
    // involved.
    w->obj_TimeRewardInfo = MayhemObj(reward, "obj_TimeRewardInfo", {0, -60, 0}, false);
    Build::Label(w->obj_TimeRewardInfo.get(), "label_Desc", MayhemKey("Txt_Mayhem_TimeReward_Info"), 14, 300);
    Build::At(Build::Button(w->obj_TimeRewardInfo.get(), "btn_Close", "x", w, &UIArena_Mayhem::OnClose_TimeRewardInfo, 30, 30, 3),
              {160, 20, 0});
    w->label_SeasonLeft = MayhemText(my, "label_SeasonLeft", {0, -170, 0}, 16);
    w->slider_Season = engine::Ref<engine::ui::UIProgressBar>(Build::At(Build::ProgressBar(my, "slider_Season", 260), {0, -195, 0}));
    w->obj_HotTime = MayhemObj(my, "obj_HotTime", {120, 270, 0}, false);
    // The tickets along the top.
    GameObject* goods = Build::At(Build::Child(root, "obj_Goods"), {300, 340, 0});
    // The gems left of the ticket counter, by their picture.
    w->label_Gem = MayhemText(goods, "label_Gem", {-240, 0, 0}, 16);
    Build::At(Build::Sprite(goods, "icon_Gem",
                            UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, static_cast<int32_t>(EUtil::CurrencyType::Gem)),
                            26, 26, 3),
              {-285, 0, 0});
    w->com_Goods = engine::Ref<UIGoodsComponent>(UIGoodsComponent::Make(goods));
    // The goods counter is given the gem label made above, so SetGoods can refresh gems and
    // tickets through one component. The label must therefore exist before this line.
    w->com_Goods->label_Gem = w->label_Gem;
    Build::At(Build::Button(goods, "btn_Ticket", "+", w, &UIArena_Mayhem::OnClick_Ticket, 30, 30, 3), {160, 0, 0});
    // The tabs and their parts on the right.
    Build::At(Build::Button(root, "Tab_Info", qoLocalization::Get("Txt_Season_Info"), w, &UIArena_Mayhem::OnClick_TabInfo, 150, 50, 3), {-120, 290, 0});
    Build::At(Build::Button(root, "Tab_Ranking", qoLocalization::Get("Txt_Ranking"), w, &UIArena_Mayhem::OnClick_TabRanking, 150, 50, 3), {40, 290, 0});
    Build::At(Build::Button(root, "Tab_Record", qoLocalization::Get("Txt_Battle_Record"), w, &UIArena_Mayhem::OnClick_TabRecord, 150, 50, 3), {200, 290, 0});
    w->obj_Info = MayhemObj(&root, "obj_Info", {150, 0, 0});
    using Week = void (UIArena_Mayhem::*)();
    // A button handler takes no argument, so each week has a method of its own, listed here in
    // week order. Entry k belongs to week k + 1.
    const Week weeks[UIArena_Mayhem::kWeeks] = {&UIArena_Mayhem::OnClick_Week1, &UIArena_Mayhem::OnClick_Week2,
                                               &UIArena_Mayhem::OnClick_Week3, &UIArena_Mayhem::OnClick_Week4};
    for (int32_t k = 0; k < UIArena_Mayhem::kWeeks; ++k) {
        auto* b = Build::Button(w->obj_Info.get(), "btn_Week_" + std::to_string(k + 1), "Week " + std::to_string(k + 1), w,
                                weeks[k], 110, 40, 3);
        // The buttons stand 120 apart: week 1 at x = -250, week 2 at -130, week 4 at 110.
        Build::At(b, {static_cast<float>(-250 + 120 * k), 220, 0});
        // The mark of the chosen week. OnClick_WeekToggle looks it up by the name "On", and a
        // button without such a child simply gets no highlight, so the name must stay the same in
        // both places.
        MayhemObj(b->gameObject(), "On", {}, false);
        // Kept in week order, since OnClick_WeekToggle works out the week from the position in
        // this vector.
        w->button_weeks.emplace_back(b->gameObject());
    }
    // The upper grid takes the season's buffs and the lower one those of the week picked with the
    // buttons. Both are filled by code when the tab is shown.
    w->grid_SeasonBuff = ArenaGo(Build::At(Build::Grid(w->obj_Info.get(), "grid_SeasonBuff", 70, 70, 0), {-300, 150, 0})->gameObject());
    w->grid_WeeklyBuff = ArenaGo(Build::At(Build::Grid(w->obj_Info.get(), "grid_WeeklyBuff", 70, 70, 0), {-300, 70, 0})->gameObject());
    // One shared panel for the name and description of a tapped buff, hidden until
    // OnClick_BuffInfo fills it.
    w->obj_BuffInfo = MayhemObj(w->obj_Info.get(), "obj_BuffInfo", {150, 110, 0}, false);
    w->label_BuffName = MayhemText(w->obj_BuffInfo.get(), "label_BuffName", {0, 20, 0});
    w->label_BuffDesc = ArenaLabel(Build::At(Build::Label(w->obj_BuffInfo.get(), "label_BuffDesc", "", 14, 320), {0, -15, 0}));
    Build::At(Build::Button(w->obj_BuffInfo.get(), "btn_Close", "x", w, &UIArena_Mayhem::OnClose_CloseBuffInfo, 30, 30, 3),
              {170, 30, 0});
    // The deck's power after the power icon, growing right from beside it.
    w->label_DeckPower = MayhemText(w->obj_Info.get(), "label_DeckPower", {-300, -20, 0});
    UILayout::Anchor(w->label_DeckPower.get(), engine::ui::Pivot::Left, {-310, -20}, {}, {0, 0});
    Build::At(Build::Sprite(w->obj_Info.get(), "spr_DeckPowerIcon", "Icon_Power", 22, 22, 3), {-324, -20, 0});
    w->grid_Units = ArenaGo(Build::At(Build::Grid(w->obj_Info.get(), "grid_Units", 90, 90, 5), {-250, -90, 0})->gameObject());
    w->obj_Ranking = MayhemObj(&root, "obj_Ranking", {150, 0, 0}, false);
    MayhemList(w->obj_Ranking.get(), "list_Ranking", w->list_Ranking);
    // A one-column grid below the list, holding only the player's own row, so that it stays in
    // view while the list scrolls.
    w->grid_MyRank = ArenaGo(Build::At(Build::Grid(w->obj_Ranking.get(), "grid_MyRank", kMayhemRowWidth, kMayhemRowHeight, 1),
                                       {0, -240, 0})->gameObject());
    w->obj_Record = MayhemObj(&root, "obj_Record", {150, 0, 0}, false);
    MayhemList(w->obj_Record.get(), "list_Record", w->list_Record);
    // Shared by the ranking and record tabs; ShowPart decides when it is seen.
    w->obj_NoList = MayhemObj(&root, "obj_NoList", {150, 0, 0}, false);
    Build::Label(w->obj_NoList.get(), "label_NoList", MayhemKey("Txt_No_Record"), 20);
    Build::At(Build::Button(root, "btn_BattleStart", qoLocalization::Get("Txt_Battle_Start"), w, &UIArena_Mayhem::OnClick_BattleStart, 200, 60, 3),
              {400, -300, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", w, &UIArena_Mayhem::OnClick_Exit, 50, 50, 3), {610, 325, 0});
}

// Runs fn and logs any std::exception with the name of the call, so a malformed reply costs one
// update and does not unwind into the caller. Work done before the throw is not rolled back, which
// is why the calls below parse everything before they touch the screen.
template <class Fn>
void MayhemGuarded(const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogError(std::string(what) + ": " + e.what());
    }
}

// Throws when the reply holds no object, so it has to be called inside MayhemGuarded.
std::shared_ptr<qoDB::MayhemArenaData> MayhemDataOf(const MayhemJson& json) {
    if (!json || !json->IsObject()) throw std::runtime_error("no mayhem arena object");
    return std::make_shared<qoDB::MayhemArenaData>(*json);
}

}  // namespace

// Ties the screen and its two row types to their builders. The rows need templates of their own
// because the lists ask for them by the bundle and template name in their Attribute.
TOV_UI_POPUP_TEMPLATE(UIArena_Mayhem, BuildArenaMayhem);
TOV_UI_POPUP_TEMPLATE(UIListItem_Mayhem_Ranking, BuildMayhemRankRow);
TOV_UI_POPUP_TEMPLATE(UIListItem_Mayhem_Record, BuildMayhemRecordRow);

TOV_CONTENT_SCREEN("UIArena_Mayhem", [] { return UIArena_Mayhem::GetActive(); });
// The one call here that may open the screen; the others below need it open already. The data is
// parsed before InitUI runs, so a bad reply leaves the screen unopened.
TOV_CONTENT_CALL("UIArena_Mayhem.InitUI", [](const MayhemJson& arg) {
    MayhemGuarded("UIArena_Mayhem.InitUI", [&] { UIArena_Mayhem::InitUI(MayhemDataOf(arg)); });
});
// New arena data for a screen that is already open. It goes back to the season tab, and pages of
// ranking or records loaded so far are kept.
TOV_CONTENT_CALL("UIArena_Mayhem.ReInitialize", [](const MayhemJson& arg) {
    UIArena_Mayhem* w = OpenMayhem();
    if (!w) return;
    MayhemGuarded("UIArena_Mayhem.ReInitialize", [&] { w->ReInitialize(MayhemDataOf(arg)); });
});
// Opened from the info reply: closing it goes back to the PvP hub, which it replaces.
TOV_CONTENT_CALL("UIArena_Mayhem.SetBeforeContents.OutDoor_PVP", [](const MayhemJson&) {
    if (UIArena_Mayhem* w = OpenMayhem()) w->SetBeforeContents(EUtil::UserContents::OutDoor_PVP);
    if (UIOutDoor_PVP::GetActive()) UIOutDoor_PVP::SetActive(false);
});
TOV_CONTENT_CALL("UIArena_Mayhem.SetArenaRanks", [](const MayhemJson& arg) {
    UIArena_Mayhem* w = OpenMayhem();
    if (!w) return;
    MayhemGuarded("UIArena_Mayhem.SetArenaRanks", [&] {
        // Null entries are left out here, so the page's size, which SetArenaRanks adds to the
        // list's total, counts real rows only.
        std::vector<std::shared_ptr<qoDB::FairArenaUserChacheData>> page;
        for (const auto& e : ContentRequests::List(arg, "ranking"))
            if (auto entry = qoDB::FairArenaUserChacheData::GetFairArenaUserChacheData(e)) page.push_back(entry);
        // The reply may come without a row for the player; SetArenaRanks then leaves the place for
        // it empty.
        w->SetArenaRanks(qoDB::FairArenaUserChacheData::GetFairArenaUserChacheData(ContentRequests::Opt(arg, "myRanking")),
                         std::move(page), ContentRequests::Int(arg, "page"));
    });
});
TOV_CONTENT_CALL("UIArena_Mayhem.SetArenaRecord", [](const MayhemJson& arg) {
    UIArena_Mayhem* w = OpenMayhem();
    if (!w) return;
    MayhemGuarded("UIArena_Mayhem.SetArenaRecord", [&] {
        // Entries that are not objects are dropped before the page is counted. A page with none
        // left counts as empty and ends the paging of the records.
        std::vector<std::shared_ptr<qoDB::MayhemRecordData>> rows;
        for (const auto& e : ContentRequests::List(arg, "records"))
            if (e && e->IsObject()) rows.push_back(std::make_shared<qoDB::MayhemRecordData>(*e));
        w->SetArenaRecord(std::move(rows), ContentRequests::Int(arg, "page"));
    });
});
TOV_CONTENT_CALL("UIArena_Mayhem.SetTimeReward", [](const MayhemJson& arg) {
    UIArena_Mayhem* w = OpenMayhem();
    if (!w || !arg || !arg->IsObject()) return;
    MayhemGuarded("UIArena_Mayhem.SetTimeReward",
                  [&] { w->SetTimeReward(std::make_shared<qoDB::MayhemArenaTimeRewardData>(*arg)); });
});
TOV_CONTENT_CALL("UIArena_Mayhem.SetGoods", [](const MayhemJson&) {
    if (UIArena_Mayhem* w = OpenMayhem()) w->SetGoods();
});

// ---- units, rows and components ------------------------------------------------------------------------

std::vector<std::shared_ptr<qoDB::BattleUserUnit>> MayhemUnits::Ordered(
    std::vector<std::shared_ptr<qoDB::BattleUserUnit>> units) {
    // A strict weak order: "equal when either position is 0" is not transitive.
    const auto key = [](const std::shared_ptr<qoDB::BattleUserUnit>& u) {
        // A null unit, or one at position 0, gets the largest key and so sorts behind the placed
        // ones. Positions 3, 0, 1 come out as 1, 3, 0.
        const int32_t pos = u ? u->unitSlots.Pos : 0;
        return pos == 0 ? std::numeric_limits<int32_t>::max() : pos;
    };
    // A stable sort, so units with equal keys, such as several at position 0, stay in the order
    // they came in. The vector was taken by value; the caller's deck is not reordered.
    std::stable_sort(units.begin(), units.end(), [&key](const auto& a, const auto& b) { return key(a) < key(b); });
    return units;
}

// Adds one buff icon under parent, or returns null without a parent. The index goes only into the
// object's name; the place in the grid comes from the Reposition the caller makes after the last
// icon.
UIListItem_WeeklyBuff* UIListItem_WeeklyBuff::Make(GameObject* parent, int32_t index) {
    if (!parent) return nullptr;
    GameObject* go = Build::Child(parent, "ListItem_WeeklyBuff_" + std::to_string(index));
    auto* row = go->AddComponent<UIListItem_WeeklyBuff>();
    row->tex_Icon = engine::Ref<engine::ui::UITexture>(Build::Texture(go, "tex_Icon", 60, 60, 2));
    row->obj_Dim = MayhemObj(go, "obj_Dim", {}, false);
    row->obj_Effect = MayhemObj(go, "obj_Effect", {}, false);
    Build::Button(*go, "btn_Info", "", row, &UIListItem_WeeklyBuff::OnClick_Info, 60, 60, 3);
    return row;
}

void UIListItem_WeeklyBuff::Initialize(const SkillBuffData& data, bool dimmed) {
    // A copy is kept because the tap comes long after the caller's list of buffs is gone.
    buff = data;
    if (tex_Icon) tex_Icon->mainTexture = UI::LoadTexture("icon", data.buffIconName);
    // Exactly one of the two is on: the dim cover for a week that is not running, the glow for a
    // buff in force.
    MayhemShow(obj_Dim.get(), dimmed);
    MayhemShow(obj_Effect.get(), !dimmed);
}

void UIListItem_WeeklyBuff::OnClick_Info() {
    // The same icon is used on this screen and on the battle's display, so the tap is offered to
    // whichever of them is present.
    if (UIArena_Mayhem* w = OpenMayhem()) w->OnClick_BuffInfo(buff);
    if (FreeBattle::UIMayhemSides_RT* sides = FreeBattle::UIMayhemSides_RT::Live()) sides->OnClick_BuffInfo(buff);
}

// Fills a row that may have shown another player before, so texts, card slots and the own-row mark
// are all set again on each call.
void UIListItem_Mayhem_Ranking::Initialize(const qoDB::FairArenaUserChacheData& entry, bool own) {
    if (spr_RankBadge) spr_RankBadge->set_spriteName(UIArena_High::RankBadge(entry.Rank));
    MayhemSet(label_Rank.get(), base::CsFormat::Format("{0}", entry.Rank));
    // Every slot hidden, then one shown and filled per unit while slots last.
    for (const ArenaGo& slot : units) MayhemShow(slot.get(), false);
    // Counts the slots used, not the units seen. A null unit is skipped without taking a slot, so
    // the cards close up: a deck of A, null, B fills slots 0 and 1. Units beyond the last slot are
    // not shown.
    size_t i = 0;
    // The temporary vector lives until the loop ends. An entry without a deck yields an empty one,
    // and the slots stay hidden.
    for (const auto& u : entry.Deck ? MayhemUnits::Ordered(entry.Deck->Units) : std::vector<std::shared_ptr<qoDB::BattleUserUnit>>{}) {
        if (i >= units.size()) break;
        if (!u) continue;
        // The counter moves on even when the slot's object is gone, so one lost slot cannot stop
        // the rest from being filled.
        GameObject* slot = units[i++].get();
        if (!slot) continue;
        MayhemShow(slot, true);
        if (auto* card = slot->GetComponentInChildren<UIListItem_Ch_S_Simple>(true))
            card->Init(u->CardUnitInfo(), own, u->Costume, UIListItem_Ch_S_Simple::kNoRemove);
    }
    MayhemShow(obj_My.get(), own);
    MayhemSet(label_Name.get(), MayhemEscaped(entry.Name));
    MayhemSet(label_GuildName.get(), MayhemEscaped(entry.GuildName));
    MayhemSet(label_Point.get(), CFunc::T(entry.Point, true));
    // Mayhem battles are real-time: the deck counts by that rule.
    const int32_t power = entry.Deck ? qoDB::ArenaDeckPower::Of(entry.Deck->Units, entry.Deck->Skills, true) : 0;
    MayhemSet(label_BattlePower.get(), CFunc::T(power, true));
}

void MayhemRecordUserInfoComponent::Initialize(const std::shared_ptr<qoDB::MayhemBattleUser>& battleUser,
                                               const std::shared_ptr<qoDB::TotalUserProfile>& userProfile) {
    // Both are kept for the profile tap; the profile itself is not read until then.
    user = battleUser;
    profile = userProfile;
    if (!user) return;
    MayhemSet(label_Name.get(), MayhemEscaped(user->Name));
    MayhemSet(label_GuildName.get(), MayhemEscaped(user->GuildName));
    // Written as the player's own points are on this screen: one figure, one form.
    MayhemSet(label_Point.get(), CFunc::T(user->Point, true));
    // A player without a deck counts as power 0 and passes an empty unit list to the grid below.
    const int32_t power = user->Deck ? qoDB::ArenaDeckPower::Of(user->Deck->Units, user->Deck->Skills, true) : 0;
    MayhemSet(label_BattlePower.get(), CFunc::T(power, true));
    CFunc::SetGridChSimple(grid_Chs.get(), user->Deck ? MayhemUnits::Ordered(user->Deck->Units)
                                                      : std::vector<std::shared_ptr<qoDB::BattleUserUnit>>{});
}

void MayhemRecordUserInfoComponent::OnClick_Profile() {
    if (!user) return;
    const qoTables* t = RPro::LT();
    // Without the tables or the player's own record nobody can be recognised as the player, and
    // the popup for other users opens.
    const bool mine = t && t->Userinfo && t->Userinfo->ObjectID == user->UserID;
    if (mine) {
        // The player's own profile opens in a different popup from other people's. In both
        // branches the popup is activated before its instance is asked for, and it receives the
        // profile that came with the record.
        UIUserInfoPopup::SetActive(true);
        if (UIUserInfoPopup* p = UIUserInfoPopup::GetInst()) p->Initialize(profile, EUtil::BattleSlotMode::MainStory, false);
        return;
    }
    UIUserInfoShowPopup::SetActive(true);
    if (UIUserInfoShowPopup* p = UIUserInfoShowPopup::GetInst()) p->Initialize(profile, EUtil::BattleSlotMode::MainStory);
}

void UIListItem_Mayhem_Record::Initialize(const qoDB::MayhemRecordData& record) {
    // Two separate tests, not an either-or: a WinType other than 0 or 1 shows neither mark.
    MayhemShow(obj_Win.get(), record.WinType == 1);
    MayhemShow(obj_Lose.get(), record.WinType == 0);
    MayhemSet(label_Time.get(), CFunc::TimeString_BeforeTime(record.UpdateDateTime));
    MayhemSet(label_Point.get(), CFunc::T(record.Point, true));
    // The player list is optional. Taking its address once lets the lambda below treat a missing
    // list and a list that is too short alike, returning null for both.
    const auto* players = record.Players ? &*record.Players : nullptr;
    auto side = [players](size_t i) -> std::shared_ptr<qoDB::MayhemBattleUserData> {
        return players && i < players->size() ? (*players)[i] : nullptr;
    };
    // The first player goes to the left half and the second to the right, in the order of the
    // record.
    if (auto p = side(0); p && left) left->Initialize(p->User, p->UserProfile);
    if (auto p = side(1); p && right) right->Initialize(p->User, p->UserProfile);
}

// ---- the screen's texts --------------------------------------------------------------------------------

UIArena_Mayhem::Gauge UIArena_Mayhem::GaugeOf(const qoDB::MayhemArenaData& my, const MayhemTierData& tier,
                                              const MayhemTierData* next) {
    // The calculation is shared with the other arena's gauge; this method only gathers its input.
    // Without a next tier, that tier's minimum points and top rank go in as 0. The lambda supplies
    // the localised texts, so the shared code needs no knowledge of this screen.
    return ArenaRows::TierGaugeOf(
        ArenaRows::TierGaugeInput<decltype(my.rate)>{my.point, my.rate, tier.IsTop, tier.MaxPoint, tier.TopRank, next ? next->MinPoint : 0, next ? next->TopRank : 0},
        [](const char* key, auto n) { return AdventureUi::Format(MayhemKey(key), n); });
}

std::string UIArena_Mayhem::HourlyText(const MayhemTimeRewardData& row) {
    // The rate of the tier's reward row, written for example as "40/h".
    return CFunc::T(row.freeAmount, false) + "/h";
}

std::string UIArena_Mayhem::TotalText(const qoDB::MayhemArenaTimeRewardData& reward) {
    // What has gathered so far over the most that can gather: an amount of 40 with a limit of 100
    // reads "40/100".
    return CFunc::T(reward.amount, false) + "/" + CFunc::T(reward.limit, false);
}

// ---- opening -------------------------------------------------------------------------------------------

void UIArena_Mayhem::InitUI(std::shared_ptr<qoDB::MayhemArenaData> data) {
    if (!data) {
        Debug::LogError("UIArena_Mayhem.InitUI: no mayhem arena data");
        return;
    }
    // Activated first, as the instance is asked for right after. If none comes back, nothing is
    // filled.
    SetActive(true);
    if (UIArena_Mayhem* w = GetInst()) {
        // OnClick_BattleStart leaves this flag set. Were it still true on a new showing of the
        // same instance, closing the screen would not register the way back.
        w->IsOpenFormation = false;
        w->Initialize(std::move(data));
    }
}

void UIArena_Mayhem::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    IsFullScreenPopup = true;
    // The lobby's battle is paused when this screen starts.
    SceneUI::SetLobbyBattlePause(true);
}

// Puts the screen back to its unloaded state: the timer is stopped, the bundle released and the
// paging begun again at page 1. The two lists are reset to no value, not merely emptied, because
// SetArenaRanks and SetArenaRecord take "no value" as the sign of a first page and set the list
// widget up then.
void UIArena_Mayhem::OnDisableAfter() {
    UIPopupBase_::OnDisableAfter();
    seasonRunning = false;
    CancelInvoke("SeasonTimer");
    CFunc::UnLoadBundle("lobby_uiarena_mayhem");
    // The lists live as long as the screen is shown.
    _rankDatas.reset();
    _recordDatas.reset();
    _myRank.reset();
    // The page numbers must go back together with the lists. Otherwise the next first request
    // would ask for a later page and the top rows would be absent.
    currentRankPage = 1;
    currentRecordPage = 1;
    IsAddRecordItem = false;
    // Leaving for the formation is a step forward, so the return to the previous content is
    // registered only on a real exit.
    if (!IsOpenFormation) RegisterBeforeUIContentsGo();
}

// Used for the first showing and for a refresh. The data must be stored before the three Set
// calls, which all read it or depend on it having been refreshed.
void UIArena_Mayhem::Initialize(std::shared_ptr<qoDB::MayhemArenaData> data) {
    arenaData = std::move(data);
    SetMyInfo();
    SetSeasonInfo();
    SetGoods();
    // A refresh may find the timer still running. Without this cancel, a second one would be added
    // and the count-down would run at double speed.
    CancelInvoke("SeasonTimer");
    // Despite its name this counts the seconds passed since the data arrived; new data brings a
    // new remaining time, so it starts again from 0.
    seasonRemainTime = 0;
    seasonRunning = true;
    // The first tick comes at once, so the season text need not wait a second to appear.
    InvokeRepeating("SeasonTimer", 0.0f, 1.0f);
    const qoTables* t = RPro::LT();
    MayhemShow(obj_HotTime.get(), t && t->IsHotTimeActive(EUtil::EventDropBattleType::MayhemArena));
    Tutorial::TutorialController::ContentEntered(EUtil::UserContents::MayhemArena);
}

void UIArena_Mayhem::ReInitialize(std::shared_ptr<qoDB::MayhemArenaData> data) {
    _curTabIndex = 0;
    Initialize(std::move(data));
}

// Fills the left panel from arenaData and the tier tables. It stops early when the data, the
// tables or the row of the current tier are absent, and the panel then keeps what it showed.
void UIArena_Mayhem::SetMyInfo() {
    _curTabIndex = 0;
    if (!arenaData || !ArenaDataBase::HasInstance()) return;
    const auto tier = ArenaDataBase::I().GetMayhemTierData(arenaData->tier);
    if (!tier) {
        Debug::LogError("UIArena_Mayhem: no tier row " + std::to_string(arenaData->tier));
        return;
    }
    // Tier rows are numbered one by one, so the next tier is the current number plus 1. Past the
    // top tier there is no such row, and next is empty.
    const auto next = ArenaDataBase::I().GetMayhemTierData(arenaData->tier + 1);
    if (tex_Tier) tex_Tier->mainTexture = UI::LoadTexture("icon", tier->TierIcon);
    MayhemSet(label_Tier.get(), tier->NumberIcon);
    MayhemSet(label_TierTitle.get(), MayhemKey(tier->TierTitle));
    MayhemSet(label_Point.get(), CFunc::T(arenaData->point, false));
    MayhemSet(label_TotalRanking.get(), AdventureUi::Format(MayhemKey("Txt_Rank_Total_Win"), arenaData->winStack));
    MayhemSet(label_Win.get(), AdventureUi::Format(MayhemKey("Txt_Rank_Total_Win"), arenaData->totalWin));
    MayhemSet(label_Lose.get(), AdventureUi::Format(MayhemKey("Txt_Rank_Total_Lose"), arenaData->totalLose));
    // The pointer leads into the local optional, which outlives the call; null stands for the top
    // tier.
    const Gauge g = GaugeOf(*arenaData, *tier, next ? &*next : nullptr);
    MayhemSet(label_Gauge.get(), g.label);
    if (progress_Point) progress_Point->set_value(g.value);
    if (spr_GaugeBG) spr_GaugeBG->set_spriteName(g.background);
    // At the top tier the "next" badge repeats the current one: at tier 5 with no row for tier 6,
    // tier 5's picture and number are shown.
    const MayhemTierData& shown = next ? *next : *tier;
    if (tex_NextTier) tex_NextTier->mainTexture = UI::LoadTexture("icon", shown.TierIcon);
    MayhemSet(label_NextTier.get(), shown.NumberIcon);
    SetTimeReward(arenaData->timeReward);
}

// Called by SetMyInfo with the data's own reward and by the server's reply with a new one. The
// pointer is taken by value, so storing back the object that is already there does no harm.
void UIArena_Mayhem::SetTimeReward(std::shared_ptr<qoDB::MayhemArenaTimeRewardData> reward) {
    if (!arenaData || !reward) return;
    arenaData->timeReward = std::move(reward);
    const auto& r = *arenaData->timeReward;
    // The hourly rate depends on the player's tier, not on the reward object. Without a row for
    // the tier the text is blank, while the total and the buttons are still set.
    const auto row = ArenaDataBase::HasInstance() ? ArenaDataBase::I().GetMayhemRewardData(arenaData->tier) : std::nullopt;
    MayhemSet(label_TimeRewardHour.get(), row ? HourlyText(*row) : std::string());
    MayhemSet(label_TimeRewardTotal.get(), TotalText(r));
    // The two tests complement each other on whole numbers: an amount of 1 shows the box and the
    // claim button, and 0 shows their off states.
    MayhemShow(obj_Box.get(), r.amount > 0);
    MayhemShow(btn_Reward.get(), r.amount > 0);
    MayhemShow(obj_BoxOff.get(), r.amount < 1);
    MayhemShow(btn_RewardOff.get(), r.amount < 1);
}

// Looks up the buffs of one week of the current season. The callers pass kind 1 for the season's
// buffs and 2 for the week's. Absent data, tables or season row give an empty list, which leaves
// the grid empty.
std::vector<SkillBuffData> UIArena_Mayhem::BuffsOf(int32_t week, int32_t kind) const {
    if (!arenaData || !ArenaDataBase::HasInstance() || !SkillDataBase::HasInstance()) return {};
    const auto row = ArenaDataBase::I().GetMayhemSeasonData(arenaData->season, week);
    if (!row) return {};
    return SkillDataBase::I().GetSkillBuffData(row->myahamArenaBuffGroupId, kind);
}

// Shows and refills the season tab. It runs on each return to the tab as well as on opening, so
// the deck and its power reflect the state at that moment.
void UIArena_Mayhem::SetSeasonInfo() {
    _curTabIndex = 0;
    MayhemShow(obj_Info.get(), true);
    MayhemShow(obj_Ranking.get(), false);
    MayhemShow(obj_Record.get(), false);
    MayhemShow(obj_NoList.get(), false);
    // The tab is switched even without data; only the filling is left out.
    if (!arenaData) return;
    // The number of the running week, counted from 1. It picks the highlighted button and the row
    // from which both kinds of buff are read.
    const int32_t seq = arenaData->seasonSeq;
    OnClick_WeekToggle(seq);
    // The old icons are removed first, or each visit to the tab would add another set.
    AdventureUi::ClearChildren(grid_SeasonBuff.get());
    int32_t index = 0;
    for (const auto& buff : BuffsOf(seq, 1))
        if (auto* row = UIListItem_WeeklyBuff::Make(grid_SeasonBuff.get(), index++)) row->Initialize(buff, false);
    MayhemReposition(grid_SeasonBuff.get());
    FillWeekly(seq);
    qoTables* t = RPro::LT();
    const auto deck = t ? t->GetDeckSlot(EUtil::BattleSlotMode::MayhemArena, 0) : nullptr;
    // A missing deck reads as power 0. The real-time mode is asked for because Mayhem battles are
    // counted that way, as in the list rows.
    MayhemSet(label_DeckPower.get(), CFunc::T(deck ? deck->GetPowerPoint(qoDB::BattleMode::Real) : 0, false));
    AdventureUi::ClearChildren(grid_Units.get());
    if (deck && t) {
        int32_t i = 0;
        for (const auto& slot : deck->Units) {
            if (!slot) continue;
            // A copy of the player's record at the deck position: the card never touches the state.
            const auto unit = t->GetUnit(slot->UnitID);
            // A unit the player's records do not hold still gets a card: a blank record takes the
            // slot's UnitID and position from the next two lines.
            auto shown = unit ? std::make_shared<qoDB::Unitinfo>(*unit) : std::make_shared<qoDB::Unitinfo>();
            shown->UnitID = slot->UnitID;
            shown->Pos = slot->Pos;
            UIListItem_Ch_S_Simple* card = UIListItem_Ch_S_Simple::Make(grid_Units.get());
            if (!card) continue;
            // The number in the name counts the cards made, so skipped empty slots leave no gap in
            // it.
            card->gameObject()->set_name("ListItem_Ch_S_Simple_" + std::to_string(i++));
            card->Init(shown, true, shown->costumeID, UIListItem_Ch_S_Simple::kNoRemove);
        }
    }
    MayhemReposition(grid_Units.get());
}

void UIArena_Mayhem::FillWeekly(int32_t week) {
    AdventureUi::ClearChildren(grid_WeeklyBuff.get());
    // Buffs are lit only for the running week. With seasonSeq at 2, weeks 1, 3 and 4 are shown
    // dimmed. Without data everything counts as dimmed.
    const bool dimmed = !arenaData || week != arenaData->seasonSeq;
    int32_t index = 0;
    for (const auto& buff : BuffsOf(week, 2))
        if (auto* row = UIListItem_WeeklyBuff::Make(grid_WeeklyBuff.get(), index++)) row->Initialize(buff, dimmed);
    MayhemReposition(grid_WeeklyBuff.get());
}

void UIArena_Mayhem::OnClick_WeekToggle(int32_t week) {
    // The week being looked at, which may differ from the running one in arenaData.
    shownWeek = week;
    // Button k stands for week k + 1, so week 3 lights button_weeks[2] and turns the others off. A
    // number outside the buttons lights none.
    for (size_t k = 0; k < button_weeks.size(); ++k)
        if (GameObject* b = button_weeks[k].get())
            if (engine::Transform* on = b->transform()->Find("On")) on->gameObject()->SetActive(static_cast<int32_t>(k) + 1 == week);
    // An open description belongs to an icon that the refill below removes, so it is closed first.
    OnClose_CloseBuffInfo();
    FillWeekly(week);
}

void UIArena_Mayhem::OnClick_BuffInfo(const SkillBuffData& buff) {
    // A second tap on the same buff closes its panel. Buffs are compared by their ability group,
    // so two icons that share a group count as the same one.
    if (currentBuffInfo && currentBuffInfo->buffSkillAbStateGroupId == buff.buffSkillAbStateGroupId) {
        OnClose_CloseBuffInfo();
        return;
    }
    // Remembered to recognise that second tap; OnClose_CloseBuffInfo clears it, so after closing
    // by the small button the next tap opens the panel again.
    currentBuffInfo = buff;
    MayhemShow(obj_BuffInfo.get(), true);
    MayhemSet(label_BuffName.get(), MayhemKey(buff.buffNameId));
    const CommonModel::AbStateGroupCommonData group(buff.buffSkillAbStateGroupId, 1, 1);
    MayhemSet(label_BuffDesc.get(),
              SkillDescText::GetSkillDescSimple(&group, MayhemKey(buff.buffDescId), true, ::GameMode::None));
}

void UIArena_Mayhem::OnClose_CloseBuffInfo() {
    currentBuffInfo.reset();
    MayhemShow(obj_BuffInfo.get(), false);
}

void UIArena_Mayhem::SetGoods() {
    if (UIGoodsComponent* g = com_Goods.get()) {
        // The gems and the ticket counter are refreshed together, on opening and whenever the
        // SetGoods call arrives.
        g->SetGem();
        g->Init(kEnterTicket, kChargeTicket, TicketItem::Mayhem, true);
    }
}

// ---- the lists -----------------------------------------------------------------------------------------

void UIArena_Mayhem::ShowPart(int32_t tab, bool empty) {
    // Shows exactly one tab's part. The empty-list note belongs to the two list tabs: tab 2 with
    // no rows shows both its part and the note, and tab 0 never shows the note.
    MayhemShow(obj_Info.get(), tab == 0);
    MayhemShow(obj_Ranking.get(), tab == 1);
    MayhemShow(obj_Record.get(), tab == 2);
    MayhemShow(obj_NoList.get(), tab != 0 && empty);
}

void UIArena_Mayhem::SetArenaRanks(std::shared_ptr<qoDB::FairArenaUserChacheData> mine,
                                   std::vector<std::shared_ptr<qoDB::FairArenaUserChacheData>> page, int32_t pageNo) {
    _curTabIndex = 1;
    // No value means no page has arrived since the screen was shown; an empty list means the
    // server answered with no rows. The difference decides whether the list widget is set up or
    // only extended.
    const bool first = !_rankDatas.has_value();
    if (first) _rankDatas.emplace();
    const auto added = static_cast<int32_t>(page.size());
    _rankDatas->insert(_rankDatas->end(), page.begin(), page.end());
    // Taken from the reply, not counted here, so the next request follows the page that really
    // arrived.
    currentRankPage = pageNo;
    ShowPart(1, _rankDatas->empty());
    if (UIScrollView3* list = list_Ranking.get()) {
        if (first) {
            list->SetPrefab(UIListItem_Mayhem_Ranking::Attribute.bundleType, UIListItem_Mayhem_Ranking::Attribute.templateName);
            // The list holds the callback for as long as it lives. Going through a Ref and testing
            // it avoids calling into a screen that has been destroyed.
            engine::Ref<UIArena_Mayhem> self(this);
            list->Initialize(static_cast<int32_t>(_rankDatas->size()), [self](UIScrollView3Item* item) {
                if (UIArena_Mayhem* w = self.get()) w->OnRankItemUpdate(item);
            });
            list->ResetPosition();
        } else {
            // Later pages only raise the count and redraw. ResetPosition is left out, or the
            // player would be thrown back to the top while scrolling.
            list->AddTotalSize(added);
            list->UpdateItems();
        }
    }
    // The own row is made once, with the first page; the copy that comes with later pages is not
    // used.
    if (first) {
        _myRank = std::move(mine);
        AdventureUi::ClearChildren(grid_MyRank.get());
        if (_myRank && grid_MyRank)
            if (GameObject* row = engine::Templates::Instantiate("listitem/ListItem_Mayhem_Ranking", grid_MyRank->transform()))
                if (auto* r = row->GetComponent<UIListItem_Mayhem_Ranking>()) r->Initialize(*_myRank, true);
    }
}

// Called by the list when a recycled row takes a new index. It fills the row and, on the last
// loaded row, may ask for the next page.
void UIArena_Mayhem::OnRankItemUpdate(UIScrollView3Item* item) {
    if (!item || !_rankDatas) return;
    const int32_t i = item->Index;
    // The request below needs the rows to be exactly page times page size. If a page held 20 rows,
    // 40 rows at page 2 would ask for page 3, while 33 would mean that the last page was short and
    // nothing more is asked. The page number is raised by the reply, not here.
    const auto loaded = static_cast<int32_t>(_rankDatas->size());
    if (i < 0 || i >= loaded) return;
    if (const auto& entry = (*_rankDatas)[static_cast<size_t>(i)])
        if (auto* row = item->GetComponent<UIListItem_Mayhem_Ranking>()) row->Initialize(*entry, false);
    // The last row of a whole number of pages asks for the next page.
    if (i == loaded - 1 && loaded == currentRankPage * kRankPage)
        if (SocketManager* m = MayhemSocket()) BattleContent::SendMayhemRankInfo(*m, currentRankPage + 1);
}

// Appends a page of records in the way SetArenaRanks does, but decides differently about going on:
// here a flag says whether another page may be asked for.
void UIArena_Mayhem::SetArenaRecord(std::vector<std::shared_ptr<qoDB::MayhemRecordData>> records, int32_t pageNo) {
    _curTabIndex = 2;
    const bool first = !_recordDatas.has_value();
    if (first) _recordDatas.emplace();
    const auto added = static_cast<int32_t>(records.size());
    _recordDatas->insert(_recordDatas->end(), records.begin(), records.end());
    currentRecordPage = pageNo;
    // A page that adds nothing ends the paging; otherwise the last row would ask page after page.
    IsAddRecordItem = added > 0;
    ShowPart(2, _recordDatas->empty());
    if (UIScrollView3* list = list_Record.get()) {
        if (first) {
            list->SetPrefab(UIListItem_Mayhem_Record::Attribute.bundleType, UIListItem_Mayhem_Record::Attribute.templateName);
            engine::Ref<UIArena_Mayhem> self(this);
            list->Initialize(static_cast<int32_t>(_recordDatas->size()), [self](UIScrollView3Item* item) {
                if (UIArena_Mayhem* w = self.get()) w->OnRecordItemUpdate(item);
            });
            list->ResetPosition();
        } else {
            list->AddTotalSize(added);
            list->UpdateItems();
        }
    }
}

// Fills a recycled record row and asks for the next page when the last loaded one is drawn.
void UIArena_Mayhem::OnRecordItemUpdate(UIScrollView3Item* item) {
    if (!item || !_recordDatas) return;
    const int32_t i = item->Index;
    const auto loaded = static_cast<int32_t>(_recordDatas->size());
    if (i < 0 || i >= loaded) return;
    if (const auto& record = (*_recordDatas)[static_cast<size_t>(i)])
        if (auto* row = item->GetComponent<UIListItem_Mayhem_Record>()) row->Initialize(*record);
    if (i == loaded - 1 && IsAddRecordItem) {
        // One request a page: the reply decides whether paging goes on.
        IsAddRecordItem = false;
        ++currentRecordPage;
        if (SocketManager* m = MayhemSocket()) BattleContent::SendMayhemBattleRecord(*m, currentRecordPage);
    }
}

void UIArena_Mayhem::SeasonTimer() {
    if (!seasonRunning || !arenaData) return;
    // The remaining time as the server gave it, less the seconds ticked since. With remainTime at
    // 2 the ticks show 2, 1 and 0, and the fourth finds -1 and stops the timer.
    const int32_t left = arenaData->remainTime - seasonRemainTime;
    if (left < 0) {
        seasonRunning = false;
        CancelInvoke("SeasonTimer");
        return;
    }
    MayhemSet(label_SeasonLeft.get(), CFunc::TimeString_TotalSecond_DHMS(left));
    // The bar shows how much of the season has passed: 100 seconds left of 1000 give (1000 - 100)
    // / 1000 = 0.9. A total of 0 would divide by zero, so the bar stays at 0, and the clamp covers
    // a remaining time longer than the total.
    const int32_t total = arenaData->totalSeasonTime;
    if (slider_Season)
        slider_Season->set_value(total > 0 ? std::clamp(static_cast<float>(total - left) / static_cast<float>(total), 0.0f, 1.0f)
                                           : 0.0f);
    // Raised after the display, so the first tick shows the full remaining time.
    ++seasonRemainTime;
}

// ---- buttons -------------------------------------------------------------------------------------------

void UIArena_Mayhem::OnClick_Toggle(int32_t index) {
    // The tab index is set before a request is sent, so further taps on the same tab end here and
    // do not repeat it while the reply is awaited.
    if (index == _curTabIndex) return;
    if (index == 0) return SetSeasonInfo();
    if (index == 1) {
        // Rows already loaded are shown without asking again. A list that is absent or came back
        // empty is requested, so coming back to an empty tab looks for new rows.
        if (_rankDatas && !_rankDatas->empty()) {
            _curTabIndex = 1;
            return ShowPart(1, false);
        }
        _curTabIndex = 1;
        // The visible part does not change yet; SetArenaRanks switches to the ranking when the
        // reply comes. The records below work the same way.
        if (SocketManager* m = MayhemSocket()) BattleContent::SendMayhemRankInfo(*m, currentRankPage);
        return;
    }
    if (index == 2) {
        if (_recordDatas && !_recordDatas->empty()) {
            _curTabIndex = 2;
            return ShowPart(2, false);
        }
        _curTabIndex = 2;
        if (SocketManager* m = MayhemSocket()) BattleContent::SendMayhemBattleRecord(*m, currentRecordPage);
    }
}

void UIArena_Mayhem::OnClick_Ticket() {
    // The counter's own purchase: the buy limit, else the slider for gems.
    if (UIGoodsComponent* g = com_Goods.get()) g->OnClick_PlayCnt();
}

void UIArena_Mayhem::OnClick_Reward() {
    // Only the request is sent. The amount and the buttons change when SetTimeReward receives new
    // figures.
    if (SocketManager* m = MayhemSocket()) BattleContent::SendMayhemTimeReward(*m);
}

void UIArena_Mayhem::OnClick_RewardInfo() {
    if (!arenaData) return;
    // The best tier reached goes along with the current one and the points, so the popup gets all
    // three from the data shown here.
    UIArenaMayhemRewardPopup::InitUI(EUtil::GameModeRewardType::MayhemArena, arenaData->point, arenaData->bestTier,
                                     arenaData->tier);
}

void UIArena_Mayhem::OnClick_TimeRewardInfo() {
    MayhemShow(obj_TimeRewardInfo.get(), true);
}

void UIArena_Mayhem::OnClose_TimeRewardInfo() {
    MayhemShow(obj_TimeRewardInfo.get(), false);
}

// Hands the arena data to the formation screen and closes this one. The formation is told that it
// came from the Mayhem arena, so that going back leads here.
void UIArena_Mayhem::OnClick_BattleStart() {
    if (!arenaData) return;
    UIFormationMayhem::SetActive(true);
    if (UIFormationMayhem* f = UIFormationMayhem::GetInst()) {
        f->Initialize(arenaData);
        f->SetBeforeContents(EUtil::UserContents::MayhemArena);
    }
    // Must be set before Close: OnDisableAfter reads it and then leaves out the return to the
    // previous content, which would compete with the formation just opened.
    IsOpenFormation = true;
    Close();
}

void UIArena_Mayhem::OnClick_Exit() {
    // IsOpenFormation is still false on this path, so OnDisableAfter registers the return to the
    // content this screen was opened from.
    Close();
}
