/*
 * Runs the premium arena's main screen: the player's tier panel on the left, and on the right the
 * top players with the own rank card, or a list of battle records. Replies arrive as JSON through
 * the registered "UIArena_High." calls, which parse them and pass the results to InitUI,
 * ReInitialize or SetReplay. The tab buttons for records just send a request; the view changes
 * when such a call comes back. The arena data in _data is shared by the tier panel, the season
 * countdown, the reward popup and the battle start, so it is stored before anything is drawn from
 * it.
 */
#include "screens/arena/UIArena_High.h"

#include <algorithm>
#include <string>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIGrid.h"
#include "ui/framework/UIScrollView3.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequestContext.h"
#include "net/ContentRequests.h"
#include "net/SocketManager.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/adventure/UIOutside.h"
#include "screens/arena/ArenaRecordRow.h"
#include "screens/arena/UIArenaRewardPopup.h"
#include "screens/arena/UIFairArenaPopup.h"
#include "screens/formation/FormationEntry.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/UIChangeCharPopup.h"
#include "screens/pve/UIDailyDungeonReward.h"
#include "state/ArenaOpponents.h"
#include "state/ArenaRecords.h"
#include "state/BattleStartRecords.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/widgets/GuildMarkWidgets.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "ui/framework/UILayout.h"
#include "tutorial/TutorialController.h"

using AdventureUi::SetText;
using AdventureUi::Show;
using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using JsonPtr = SocketJSONObject::Ptr;

// InvokeRepeating and CancelInvoke below name this method by string, so the registration, those
// strings and the method have to be renamed together.
TOV_REGISTER_CALL(UIArena_High, SeasonTimer);

namespace {

ArenaLabel HighText(GameObject* parent, const char* name, Vector3 at, int32_t size = 18) {
    return ArenaLabel(Build::At(Build::Label(parent, name, "", size), at));
}
// A figure after the icon that says what it counts: the figure grows right from beside it.
ArenaLabel IconText(GameObject* parent, const char* name, const char* icon, Vector3 at, int32_t size = 16) {
    ArenaLabel l = HighText(parent, name, at, size);
    // For at.x = 0 the icon is placed at -24 and the text is anchored by its left edge at -10, so
    // a longer number does not run over the icon.
    UILayout::Anchor(l.get(), engine::ui::Pivot::Left, {at.x - 10, at.y}, {}, {0, 0});
    // name + 6 skips the "label_" prefix: "label_Point" gives "spr_PointIcon". Every name passed
    // here must start with a prefix of that length.
    Build::At(Build::Sprite(parent, std::string("spr_") + (name + 6) + "Icon", icon, 22, 22, 3), {at.x - 24, at.y, 0});
    return l;
}

// Parts that wait for data, such as the hot time mark and the record list, are created with on =
// false and shown later by the fill methods.
ArenaGo HighObj(GameObject* parent, const char* name, Vector3 at = {}, bool on = true) {
    GameObject* g = Build::At(Build::Child(parent, name), at);
    g->SetActive(on);
    return ArenaGo(g);
}
std::string HighKey(const std::string& key) {
    return qoLocalization::Get(key);
}

// Creates the screen's objects and wires them to the component's fields. The texts stay empty
// here; Initialize and the methods it calls fill them.
void BuildArenaHigh(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 62);
    auto* w = root.AddComponent<UIArena_High>();
    // A screen of its own over the lobby: its window covers the whole screen.
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", static_cast<int32_t>(UILayout::kWidth),
                                  static_cast<int32_t>(UILayout::kHeight), -1));
    // The player's panel on the left.
    GameObject* my = Build::At(Build::Child(root, "obj_MyInfo"), {-420, 0, 0});
    w->tex_Tier = engine::Ref<engine::ui::UISprite>(Build::At(Build::Sprite(my, "tex_Tier", "", 120, 120, 2), {0, 220, 0}));
    w->label_Tier = HighText(my, "label_Tier", {0, 220, 0}, 24);
    w->label_TierTitle = HighText(my, "label_TierTitle", {0, 150, 0});
    w->label_TotalRanking = HighText(my, "label_TotalRanking", {0, 120, 0}, 16);
    w->label_Point = IconText(my, "label_Point", "Icon_ArenaPoint", {0, 90, 0}, 18);
    w->label_Win = HighText(my, "label_Win", {-70, 60, 0}, 16);
    w->label_Lose = HighText(my, "label_Lose", {70, 60, 0}, 16);
    w->spr_GaugeBG = engine::Ref<engine::ui::UISprite>(Build::At(Build::Sprite(my, "spr_GaugeBG", "Gage11", 300, 24, 2), {0, 25, 0}));
    w->progress_Point = engine::Ref<engine::ui::UIProgressBar>(Build::At(Build::ProgressBar(my, "progress_Point", 300), {0, 25, 0}));
    w->label_Gauge = HighText(my, "label_Gauge", {0, 25, 0}, 16);
    // The tier's numbers and the gauge's text read over their pictures.
    for (const auto* l : {&w->label_Tier, &w->label_Gauge})
        if (l->get()) Build::OverPicture(l->get())->set_depth(4);
    // The dungeon screens' progress component serves as the daily reward display here; SetMyInfo
    // feeds it the daily score and the claimed state.
    w->com_DailyReward = engine::Ref<DungeonProgressComponent>(DungeonProgressComponent::Make(my, {0, -60, 0}));
    w->tex_NextTier = engine::Ref<engine::ui::UISprite>(Build::At(Build::Sprite(my, "tex_NextTier", "", 60, 60, 2), {100, -150, 0}));
    w->label_NextTier = HighText(my, "label_NextTier", {100, -150, 0});
    if (w->label_NextTier) Build::OverPicture(w->label_NextTier.get())->set_depth(4);
    w->label_Coin = HighText(my, "label_Coin", {-100, -150, 0}, 16);
    Build::At(Build::Label(my, "Caption_Coin", HighKey("Txt_Arena_High_Caption_Coins"), 14), {-160, -150, 0});
    w->label_SeasonLeft = HighText(my, "label_SeasonLeft", {0, -200, 0}, 16);
    w->slider_Season = engine::Ref<engine::ui::UIProgressBar>(Build::At(Build::ProgressBar(my, "slider_Season", 260), {0, -225, 0}));
    w->obj_HotTime = HighObj(my, "obj_HotTime", {120, 250, 0}, false);
    // The tabs and their parts on the right.
    Build::At(Build::Button(root, "Tab_Ranking", qoLocalization::Get("Txt_Ranking"), w, &UIArena_High::OnClick_TabRanking, 150, 50, 3), {-120, 300, 0});
    Build::At(Build::Button(root, "Tab_Best", qoLocalization::Get("Txt_Best_Record"), w, &UIArena_High::OnClick_TabBest, 150, 50, 3), {40, 300, 0});
    Build::At(Build::Button(root, "Tab_Mine", qoLocalization::Get("Txt_Battle_Record"), w, &UIArena_High::OnClick_TabMine, 150, 50, 3), {200, 300, 0});
    // The ranking and the records occupy the same place, so one of them has to be off at a time.
    // The screen starts on the ranking; SetRanking and SetReplay swap the two.
    w->obj_Ranking = HighObj(&root, "obj_Ranking", {150, 0, 0});
    // Panel i stands at -250 + 250 * i: the first at -250, the second at 0. Panels are stored in
    // this order, and SetRanking pairs them with the ranking entries by index, so the order here
    // decides who stands where.
    for (int32_t i = 0; i < UIArena_High::kTopPanels; ++i) {
        GameObject* go = Build::At(Build::Child(w->obj_Ranking.get(), "BestRank_" + std::to_string(i + 1)),
                                   {static_cast<float>(-250 + 250 * i), 150, 0});
        auto* panel = go->AddComponent<BestRankUserUIComponent>();
        // The portrait is the panel's button: a tap asks for the player's profile.
        engine::ui::UIButton* portrait = Build::At(Build::Button(go, "btn_UserProfile", "", panel,
                                                                 &BestRankUserUIComponent::OnClick_UserProfile, 84, 84, 1),
                                                   {0, 40, 0});
        panel->tex_Portrait = engine::Ref<engine::ui::UITexture>(Build::Texture(portrait->gameObject(), "tex_Portrait", 80, 80, 2));
        panel->spr_RankBG = engine::Ref<engine::ui::UISprite>(Build::At(Build::Sprite(go, "spr_RankBG", "", 56, 56, 2), {0, 100, 0}));
        panel->label_Rank = HighText(go, "label_Rank", {0, 100, 0}, 20);
        if (panel->label_Rank) Build::OverPicture(panel->label_Rank.get())->set_depth(4);
        panel->label_Name = HighText(go, "label_Name", {0, -20, 0});
        // The battle power and the points, each by its icon.
        panel->label_BattlePower = IconText(go, "label_BattlePower", "Icon_Power", {0, -45, 0});
        panel->label_Point = IconText(go, "label_Point", "Icon_ArenaPoint", {0, -70, 0});
        w->Com_BeskRankUserUI.emplace_back(panel);
    }
    GameObject* mine = Build::At(Build::Child(w->obj_Ranking.get(), "obj_MyRank"), {0, -60, 0});
    auto& r = w->myRankingInfo;
    // The own card is a portrait row: a tap asks for the player's own profile.
    engine::ui::UIButton* cardButton = Build::At(Build::Button(mine, "listItem_ChInfo_Frame", "", 64, 64, 2), {-220, 0, 0});
    GameObject* card = cardButton->gameObject();
    if (auto* frame = card->GetComponent<engine::ui::UISprite>()) frame->set_spriteName("Frame_Portrait");
    auto* cardRow = card->AddComponent<UIListItem_Ch_Info>();
    r.listItem_ChInfo = engine::Ref<engine::ui::UITexture>(Build::Texture(card, "listItem_ChInfo", 56, 56, 3));
    // The card's row component and myRankingInfo refer to the same texture, so the portrait set by
    // SetRanking is the one the row holds.
    cardRow->tex_Portrait = r.listItem_ChInfo;
    cardButton->onClick.push_back({cardRow, &UIListItem_Ch_Info::OnClick_UserProfile});
    r.tex_RankBG = engine::Ref<engine::ui::UISprite>(Build::At(Build::Sprite(mine, "tex_RankBG", "Icon_NoRank", 60, 60, 2), {-300, 0, 0}));
    r.label_RankNum = HighText(mine, "label_RankNum", {-300, 0, 0});
    if (r.label_RankNum) Build::OverPicture(r.label_RankNum.get())->set_depth(4);
    r.label_Name = HighText(mine, "label_Name", {-90, 12, 0});
    r.label_GuildName = HighText(mine, "label_GuildName", {-90, -14, 0}, 14);
    r.label_BattlePower = IconText(mine, "label_BattlePower", "Icon_Power", {50, 0, 0});
    r.label_Point = IconText(mine, "label_Point", "Icon_ArenaPoint", {180, 0, 0});
    r.tex_Symbol = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(mine, "tex_Symbol", 40, 40, 2), {300, 0, 0}));
    r.tex_GuildBG = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(mine, "tex_GuildBG", 36, 36, 2), {-165, -14, 0}));
    r.tex_GuildIcon = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(mine, "tex_GuildIcon", 30, 30, 3), {-165, -14, 0}));
    Build::At(Build::Button(w->obj_Ranking.get(), "btn_ShowMoreRanking", qoLocalization::Get("Txt_More"), w,
                            &UIArena_High::OnClick_ShowMoreRanking, 160, 44, 3),
              {250, -140, 0});
    w->obj_Record = HighObj(&root, "obj_Record", {150, 0, 0}, false);
    engine::ui::UIScrollView* scroll = Build::ScrollView(*w->obj_Record, "list_Records", 800, 420,
                                                         engine::ui::UIScrollView::Movement::Vertical, 64);
    auto* grid = Build::Grid(scroll, "Grid", 800, 110);
    auto* list = scroll->gameObject()->AddComponent<UIScrollView3>();
    list->grid = grid;
    // Has to equal the cell size given to the grid above, 800 by 110, so that the list and the
    // grid agree on where a row lies.
    list->ItemSize = engine::Vector2(800, 110);
    list->Springer = scroll->gameObject()->AddComponent<engine::ui::SpringPanel>();
    w->list_Records = engine::Ref<UIScrollView3>(list);
    // This note hangs on the root and not under obj_Record, so hiding the records does not hide
    // it; SetRanking switches it off itself.
    w->obj_NoRecord = HighObj(&root, "obj_NoRecord", {150, 0, 0}, false);
    Build::Label(w->obj_NoRecord.get(), "label_NoRecord", qoLocalization::Get("Txt_No_Record"), 20);
    // The buttons along the bottom.
    Build::At(Build::Button(root, "btn_RewardInfo", qoLocalization::Get("Txt_Tier_Reward"), w, &UIArena_High::OnClick_RewardInfo, 160, 50, 3), {-100, -300, 0});
    Build::At(Build::Button(root, "btn_ArenaShop", qoLocalization::Get("Txt_Shop"), w, &UIArena_High::OnClick_ArenaShop, 160, 50, 3), {80, -300, 0});
    Build::At(Build::Button(root, "btn_BattleReady", qoLocalization::Get("Txt_Battle_Start"), w, &UIArena_High::OnClick_BattleReady, 200, 60, 3), {400, -300, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", w, &UIArena_High::OnClick_Exit, 50, 50, 3), {610, 325, 0});
}

// A missing or non-object entry gives null. For the own entry this means a player without a rank,
// which SetRanking draws as rank 0.
std::shared_ptr<qoDB::FairArenaUserChacheData> HighEntry(const JsonPtr& json) {
    return json && json->IsObject() ? qoDB::FairArenaUserChacheData::GetFairArenaUserChacheData(json) : nullptr;
}

// The premium arena data the info reply handed to the ranking request.
std::shared_ptr<qoDB::MyPremiumArenaData> HeldPremiumData() {
    // A ranking reply carries no arena data of its own, so the data is taken from the socket's
    // request context. Null without a socket.
    SocketManager* m = LobbyNavigation::Socket();
    return m ? ContentRequests::Context(*m).SendPremiumArenaRanking_MyPremiumArenaData : nullptr;
}

// The ranking reply's argument {"myRanking", "ranking"}: the screen opened, or filled again.
void HighRankingArgument(const JsonPtr& arg, bool reopen) {
    // Both parts of the reply are parsed before the screen is touched, so an entry that throws is
    // logged and leaves the screen as it was. List entries that parse to null are dropped, and top
    // holds real entries alone.
    try {
        auto mine = HighEntry(ContentRequests::Opt(arg, "myRanking"));
        std::vector<std::shared_ptr<qoDB::FairArenaUserChacheData>> top;
        if (JsonPtr list = ContentRequests::Opt(arg, "ranking"); list && list->IsArray())
            for (const auto& e : list->list())
                if (auto entry = HighEntry(e)) top.push_back(std::move(entry));
        auto data = HeldPremiumData();
        UIArena_High* w = UIArena_High::GetActive() ? UIArena_High::GetInst() : nullptr;
        // An open screen without newly held data is refilled with the data it already shows. If
        // the screen is not active, a refill turns into a normal opening, and InitUI then insists
        // on having data.
        if (reopen && w) {
            w->ReInitialize(data ? data : w->_data, std::move(mine), std::move(top));
        } else {
            UIArena_High::InitUI(std::move(data), std::move(mine), std::move(top));
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("UIArena_High: ") + e.what());
    }
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIArena_High, BuildArenaHigh);

TOV_CONTENT_SCREEN("UIArena_High", [] { return UIArena_High::GetActive(); });
TOV_CONTENT_CALL("UIArena_High.InitUI", [](const JsonPtr& arg) { HighRankingArgument(arg, false); });
// Two forms: the ranking reply's pair, or a claim's new arena data.
TOV_CONTENT_CALL("UIArena_High.ReInitialize", [](const JsonPtr& arg) {
    // The "myRanking" key tells the two forms apart; with it, the argument goes the way of a
    // ranking reply and may also open the screen.
    if (ContentRequests::Opt(arg, "myRanking")) return HighRankingArgument(arg, true);
    // A claim's data updates an open screen and does not open a closed one.
    UIArena_High* w = UIArena_High::GetActive() ? UIArena_High::GetInst() : nullptr;
    if (!w) return;
    try {
        // The overload with one argument redraws the tier panel and leaves the tab, the ranking
        // and the records alone.
        if (auto data = qoDB::MyPremiumArenaData::GetMyPremiumArenaData(arg)) w->ReInitialize(std::move(data));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("UIArena_High.ReInitialize: ") + e.what());
    }
});
TOV_CONTENT_CALL("UIArena_High.SetReplay", [](const JsonPtr& arg) {
    UIArena_High* w = UIArena_High::GetActive() ? UIArena_High::GetInst() : nullptr;
    if (!w) return;
    // {records, my, custom}: whose records they are decides where their replays are fetched from.
    const JsonPtr records = arg && arg->IsObject() ? arg->GetField("records") : arg;
    // Both flags count as false unless the field is present and a real boolean. A bare array of
    // records is accepted too, and then both are false.
    const bool my = arg && arg->IsObject() && arg->GetField("my") && arg->GetField("my")->IsBool() && arg->GetField("my")->b();
    const bool custom = arg && arg->IsObject() && arg->GetField("custom") && arg->GetField("custom")->IsBool() &&
                        arg->GetField("custom")->b();
    std::vector<std::shared_ptr<qoDB::UserArenaRecordData>> rows;
    // The rows are collected first and handed over together: one that throws discards the whole
    // batch, and the screen keeps the records it had.
    try {
        if (records && records->IsArray())
            for (const auto& r : records->list())
                if (auto rec = qoDB::UserArenaRecordData::GetUserArenaRecordData(r, my)) {
                    rec->Custom = custom;
                    rows.push_back(rec);
                }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("UIArena_High.SetReplay: ") + e.what());
        return;
    }
    w->SetReplay(std::move(rows));
});
TOV_CONTENT_CALL("UIArena_High.MainOnToggle", [](const JsonPtr& tab) {
    if (UIArena_High* w = UIArena_High::GetActive() ? UIArena_High::GetInst() : nullptr)
        if (tab && tab->IsNumber()) w->MainOnToggle(static_cast<int32_t>(tab->n()));
});
TOV_CONTENT_CALL("UIArena_High.OnMoveReplayItem", [](const JsonPtr& id) {
    if (UIArena_High* w = UIArena_High::GetActive() ? UIArena_High::GetInst() : nullptr)
        if (id && id->IsNumber()) w->OnMoveReplayItem(static_cast<int64_t>(id->n()));
});

// ---- panels --------------------------------------------------------------------------------------------

void BestRankUserUIComponent::SetEntry(const qoDB::FairArenaUserChacheData* entry, int32_t position) {
    // Fills one of the top places. A null entry is an empty place: its UserID becomes 0, which
    // turns off the profile tap, and its rank is taken from the position, so position 2 shows rank
    // 3. Both cases write the same parts, since a panel may go from a player to empty on a refill.
    UserID = entry ? entry->UserID : 0;
    if (entry) {
        SetRankInfo(entry->Rank);
        UnitIconWidgets::SetPortraitIcon(tex_Portrait.get(), entry->Portrait, false);
        // The name is chosen by a player; escaping makes symbol codes inside it show as text
        // instead of styling the label.
        SetText(label_Name.get(), engine::ui::UILabel::EscapeSymbols(entry->Name));
        SetBattleInfo(entry->DeckAttackCount, entry->Point, false);
        return;
    }
    SetRankInfo(position + 1);
    if (tex_Portrait) tex_Portrait->mainTexture = UI::LoadTexture("icon", "Icon_Empty");
    SetText(label_Name.get(), "-");
    SetBattleInfo(0, 0, true);
}

// An empty place shows "-", to keep it apart from a player whose power or points are really 0.
void BestRankUserUIComponent::SetBattleInfo(int64_t battlePower, int64_t point, bool isDefault) {
    SetText(label_BattlePower.get(), isDefault ? std::string("-") : CFunc::T(battlePower, true));
    SetText(label_Point.get(), isDefault ? std::string("-") : CFunc::T(point, true));
}

void BestRankUserUIComponent::SetRankInfo(int32_t rank) {
    SetText(label_Rank.get(), base::CsFormat::Format("{0}", rank));
    CFunc::SetRankingIcon(spr_RankBG.get(), rank, true);
}

void BestRankUserUIComponent::OnClick_UserProfile() {
    // An empty place names no player: there is no profile to ask for.
    if (UserID < 1) return;
    SocketManager* m = LobbyNavigation::Socket();
    if (!m) return;
    const qoTables* t = RPro::LT();
    // Decides which kind of profile is asked for, the player's own or that of somebody else. While
    // the user table is not loaded, a tap on the own place is sent as one on another player.
    const bool mine = t && t->Userinfo && t->Userinfo->ObjectID == UserID;
    m->SendGetProfile(UserID, mine ? SocketManager::SendUserType::UserInfo : SocketManager::SendUserType::UserInfoShow,
                      static_cast<int32_t>(EUtil::BattleSlotMode::AdvanceArena), false);
}

// Rank 0, which stands for no own entry, takes the default badge together with ranks from 4 up.
std::string UIArena_High::RankBadge(int32_t rank) {
    switch (rank) {
        case 1:
            return "Icon_GoldRank";
        case 2:
            return "Icon_SilverRank";
        case 3:
            return "Icon_BronzeRank";
        default:
            return "Icon_NoRank";
    }
}

UIArena_High::Gauge UIArena_High::GaugeOf(const qoDB::MyPremiumArenaData& my, const ArenaData& tier,
                                          const ArenaData* next) {
    // The gauge rule itself is in ArenaRows; this passes the tier's columns and a formatter that
    // looks the text key up first. On the last tier next is null, and its points and rank are
    // passed as 0.
    return ArenaRows::TierGaugeOf(
        ArenaRows::TierGaugeInput<decltype(my.rate)>{my.Point, my.rate, tier.IsTop, tier.MaxPoint, tier.TopRank, next ? next->MinPoint : 0, next ? next->TopRank : 0},
        [](const char* key, auto n) { return base::CsFormat::Format(HighKey(key), n); });
}

// ---- opening -------------------------------------------------------------------------------------------

void UIArena_High::InitUI(std::shared_ptr<qoDB::MyPremiumArenaData> data,
                          std::shared_ptr<qoDB::FairArenaUserChacheData> mine,
                          std::vector<std::shared_ptr<qoDB::FairArenaUserChacheData>> top) {
    // Checked before SetActive, so a call without data leaves the screen closed instead of opening
    // it empty.
    if (!data) {
        Debug::LogError("UIArena_High.InitUI: no premium arena data");
        return;
    }
    SetActive(true);
    if (UIArena_High* w = GetInst()) w->Initialize(std::move(data), std::move(mine), std::move(top));
}

void UIArena_High::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    IsFullScreenPopup = true;
}

void UIArena_High::OnDisableAfter() {
    UIPopupBase_::OnDisableAfter();
    // The flag and the scheduled call are both cleared, so a hidden screen does not go on
    // counting. Initialize sets them again at the next opening.
    seasonRunning = false;
    CancelInvoke("SeasonTimer");
    RegisterBeforeUIContentsGo();
}

void UIArena_High::OnDestroyAfter() {
    UIPopupBase_::OnDestroyAfter();
    // Done on destruction and not on disabling, so a screen that is just hidden keeps its bundle
    // for the next opening.
    CFunc::UnLoadBundle("lobby_uiarena_high");
}

void UIArena_High::Initialize(std::shared_ptr<qoDB::MyPremiumArenaData> data,
                              std::shared_ptr<qoDB::FairArenaUserChacheData> mine,
                              std::vector<std::shared_ptr<qoDB::FairArenaUserChacheData>> top) {
    // SetMyInfo reads _data, so it has to be stored first.
    _data = std::move(data);
    SetMyInfo();
    SetRanking(std::move(mine), std::move(top), 1);
    const qoTables* t = RPro::LT();
    Show(obj_HotTime.get(), t && t->IsHotTimeActive(EUtil::EventDropBattleType::AdvanceArena));
    // Refilling an open screen comes through here while its timer runs. Without the cancel a
    // second timer would be added, and the countdown would drop two seconds per second.
    CancelInvoke("SeasonTimer");
    // Counts the seconds since this data arrived, so it starts from zero together with a new
    // remainTime.
    seasonRemainTime = 0;
    seasonRunning = true;
    InvokeRepeating("SeasonTimer", 0.0f, 1.0f);
    // Reported last, when the panels are filled and shown, so a tutorial step meets a finished
    // screen.
    Tutorial::TutorialController::ContentEntered(EUtil::UserContents::AdvancedArena);
}

void UIArena_High::ReInitialize(std::shared_ptr<qoDB::MyPremiumArenaData> data) {
    _data = std::move(data);
    SetMyInfo();
}

void UIArena_High::ReInitialize(std::shared_ptr<qoDB::MyPremiumArenaData> data,
                                std::shared_ptr<qoDB::FairArenaUserChacheData> mine,
                                std::vector<std::shared_ptr<qoDB::FairArenaUserChacheData>> top) {
    _curTabIndex = 0;
    Initialize(std::move(data), std::move(mine), std::move(top));
    // The caller may have found no data at all, so _data is tested here. The outer menu, if it is
    // open, is given the new tier and season for its premium arena entry.
    if (!_data || !UIOutside::GetActive()) return;
    if (UIOutside* o = UIOutside::GetInst()) o->ResetData(EUtil::UserContents::AdvancedArena, _data->Tier, _data->Season, 0);
}

void UIArena_High::SetMyInfo() {
    const qoTables* t = RPro::LT();
    // The coins come from the user's currencies and not from the arena data, so they are refreshed
    // even when the checks below end the method.
    const int64_t coins = t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::AdvanceArenaCoin) : 0;
    SetText(label_Coin.get(), CFunc::T(coins, true));
    if (!_data || _data->Tier <= 0 || !ArenaDataBase::HasInstance()) return;
    const auto tier = ArenaDataBase::I().GetArena(_data->Tier);
    if (!tier) {
        Debug::LogError("UIArena_High: no tier row " + std::to_string(_data->Tier));
        return;
    }
    // Tier ids are taken as consecutive: for tier 7 this asks for row 8. On the highest tier there
    // is no such row and next stays empty.
    const auto next = ArenaDataBase::I().GetArena(_data->Tier + 1);
    if (tex_Tier) tex_Tier->set_spriteName(tier->TierIcon);
    SetText(label_Tier.get(), tier->NumberIcon);
    SetText(label_TierTitle.get(), HighKey(tier->TierTitle));
    SetText(label_TotalRanking.get(), base::CsFormat::Format(HighKey("Txt_Rank_Total_Win"), _data->WinStack));
    SetText(label_Point.get(), CFunc::T(_data->Point, false));
    SetText(label_Win.get(), base::CsFormat::Format(HighKey("Txt_Rank_Total_Win"), CFunc::T(_data->TotalWin, false)));
    SetText(label_Lose.get(), base::CsFormat::Format(HighKey("Txt_Rank_Total_Lose"), CFunc::T(_data->TotalLose, false)));
    const Gauge g = GaugeOf(*_data, *tier, next ? &*next : nullptr);
    SetText(label_Gauge.get(), g.label);
    if (progress_Point) progress_Point->set_value(g.value);
    if (spr_GaugeBG) spr_GaugeBG->set_spriteName(g.background);
    // The daily reward belongs to the tier: its row is looked up by the id in the tier's own row,
    // and without a match the display is left untouched.
    if (com_DailyReward)
        if (auto daily = ArenaDataBase::I().GetArenaDailyReward(tier->ArenaDailyRewardId))
            com_DailyReward->DailyDestroyInfo(*daily, _data->DailyScore, _data->DailyReward);
    // On the highest tier the place of the next tier repeats the current one, so it is not left
    // blank.
    const ArenaData& shown = next ? *next : *tier;
    SetText(label_NextTier.get(), shown.NumberIcon);
    if (tex_NextTier) tex_NextTier->set_spriteName(shown.TierIcon);
}

void UIArena_High::SetRanking(std::shared_ptr<qoDB::FairArenaUserChacheData> mine,
                              std::vector<std::shared_ptr<qoDB::FairArenaUserChacheData>> top, int32_t page) {
    // The empty note is hidden here too, because it may still be up from a record list without
    // rows.
    Show(obj_NoRecord.get(), false);
    Show(obj_Ranking.get(), true);
    Show(obj_Record.get(), false);
    _curTabIndex = 0;
    _curRankingPage = page;
    // The arguments came in by value, so these moves are sound even when OnClick_Toggle passes in
    // the members themselves.
    _myRank = std::move(mine);
    _rankings = std::move(top);
    // The loop runs over the panels, not the entries. With two entries the third panel gets null
    // and is drawn as an empty place; entries beyond the last panel are stored but not shown.
    for (size_t r = 0; r < Com_BeskRankUserUI.size(); ++r)
        if (BestRankUserUIComponent* panel = Com_BeskRankUserUI[r].get())
            panel->SetEntry(r < _rankings.size() ? _rankings[r].get() : nullptr, static_cast<int32_t>(r));
    const qoTables* t = RPro::LT();
    const qoDB::User* user = t ? t->Userinfo.get() : nullptr;
    auto& info = myRankingInfo;
    // The name is read from the user table and the figures from the ranking entry, so a player
    // without an entry still sees the own name, with zeros beside it.
    SetText(info.label_Name.get(), user ? engine::ui::UILabel::EscapeSymbols(user->NickName) : std::string());
    const int32_t rank = _myRank ? _myRank->Rank : 0;
    SetText(info.label_BattlePower.get(), CFunc::T(_myRank ? _myRank->DeckAttackCount : 0, true));
    SetText(info.label_Point.get(), CFunc::T(_myRank ? _myRank->Point : 0, true));
    // A guild id of 0 means no guild. The mark is then set with zeros instead of being skipped, as
    // the card may still show an earlier guild.
    const bool guild = _myRank && _myRank->GuildID > 0;
    SetText(info.label_GuildName.get(), guild ? engine::ui::UILabel::EscapeSymbols(_myRank->GuildName)
                                              : HighKey("Txt_UserInfo_Guild_None"));
    CFunc::SetGuildMark(guild ? _myRank->GuildID : 0, info.tex_GuildIcon.get(), guild ? _myRank->GuildMarkIcon : 0,
                        info.tex_GuildBG.get(), guild ? _myRank->GuildMarkBackground : 0);
    if (info.tex_Symbol && _myRank && _myRank->Deck)
        info.tex_Symbol->mainTexture = SkillPanelWidgets::GetSymbolIconTexture(_myRank->Deck->SkillSymbolID, false);
    // The user table's portrait goes first, the ranking entry's is the fallback, and 0 is passed
    // when neither is there.
    if (info.listItem_ChInfo)
        UnitIconWidgets::SetPortraitIcon(info.listItem_ChInfo.get(), user ? user->Portrait : (_myRank ? _myRank->Portrait : 0), false);
    if (info.tex_RankBG) info.tex_RankBG->set_spriteName(RankBadge(rank));
    SetText(info.label_RankNum.get(), base::CsFormat::Format("{0}", rank));
}

void UIArena_High::SetReplay(std::vector<std::shared_ptr<qoDB::UserArenaRecordData>> records) {
    // Stored before the list is started, because the row callback below reads _replayDatas and the
    // list gets its size as the row count. The tab index is not changed here; MainOnToggle does
    // that.
    _replayDatas = std::move(records);
    Show(obj_Ranking.get(), false);
    Show(obj_Record.get(), true);
    engine::Ref<UIArena_High> self(this);
    CFunc::SetScrollview3Item(
        list_Records.get(), ArenaRows::kRecordRowTemplate, static_cast<int32_t>(_replayDatas.size()),
        [self](UIScrollView3Item* item) {
            if (UIArena_High* w = self.get()) w->FillRecord(item);
        },
        "listitem");
    Show(obj_NoRecord.get(), _replayDatas.empty());
    // A new list makes the old focus meaningless; -1 stands for no record in focus.
    focusedRecordIndex = -1;
}

void UIArena_High::OnMoveReplayItem(int64_t recordId) {
    // The search stops at the first record with this id and skips null records. Found at index 5,
    // the focus goes to 4. An id that is not in the list changes nothing.
    for (size_t i = 0; i < _replayDatas.size(); ++i)
        if (_replayDatas[i] && _replayDatas[i]->ID == recordId) {
            // The record's predecessor comes to the focus; the first record leaves the list at its start.
            if (i >= 1) {
                focusedRecordIndex = static_cast<int32_t>(i) - 1;
                if (UIScrollView3* list = list_Records.get()) list->FirstOnChild(focusedRecordIndex);
            }
            return;
        }
}

void UIArena_High::FillRecord(UIScrollView3Item* item) {
    // An index outside the records now held is ignored, so the vector access below stays in range.
    if (!item || item->Index < 0 || item->Index >= static_cast<int32_t>(_replayDatas.size())) return;
    // Named by the record's place, as the fair arena's history names its rows: a recycled row
    // takes the name of the record it shows now.
    item->gameObject()->set_name("ListItem_ArenaRecord_" + std::to_string(item->Index));
    ArenaRows::FillRecordRow(item->gameObject(), _replayDatas[static_cast<size_t>(item->Index)]);
}

void UIArena_High::MainOnToggle(int32_t index) {
    // Just notes which tab is on, so that OnClick_Toggle can ignore a second tap on it. Showing
    // the tab's content is left to SetRanking and SetReplay.
    _curTabIndex = index;
}

void UIArena_High::SeasonTimer() {
    if (!seasonRunning || !_data) return;
    // With remainTime 100 the first call, made without delay, shows 100 and the next one 99. Zero
    // is still shown; at -1 the timer stops itself.
    const int32_t left = _data->remainTime - seasonRemainTime;
    if (left < 0) {
        seasonRunning = false;
        CancelInvoke("SeasonTimer");
        return;
    }
    const std::string text = CFunc::TimeString_TotalSecond_DHMS(left);
    SetText(label_SeasonLeft.get(), text);
    SetText(label_SeasonLeft2.get(), text);
    // The bar shows the elapsed share: of 1000 seconds with 250 left it stands at 0.75. The clamp
    // covers a remaining time longer than the season, and a total of 0 gives an empty bar instead
    // of a division by zero.
    const float done = _data->totalSeasonTime > 0
                           ? std::clamp(static_cast<float>(_data->totalSeasonTime - left) / _data->totalSeasonTime, 0.0f, 1.0f)
                           : 0.0f;
    if (slider_Season) slider_Season->set_value(done);
    if (slider_Season2) slider_Season2->set_value(done);
    // Raised after drawing, so the first tick shows the full remaining time.
    ++seasonRemainTime;
}

// ---- buttons -------------------------------------------------------------------------------------------

void UIArena_High::OnClick_Toggle(int32_t index) {
    if (index == _curTabIndex) return;
    // The ranking is drawn again from the stored entries, without a request.
    if (index == 0) return SetRanking(_myRank, _rankings, 1);
    SocketManager* m = LobbyNavigation::Socket();
    if (!m) return;
    // Tab 1 asks for the best records and tab 2 for the player's own. The current tab stays up
    // until the reply arrives, and without a socket nothing happens.
    if (index == 1) BattleContent::SendPremiumArenaRecordBest(*m);
    if (index == 2) BattleContent::SendPremiumArenaRecord(*m);
}

void UIArena_High::OnClick_RewardInfo() {
    if (!_data) return;
    // The tier id is what the popup uses to find the own row for this reward type; the best tier
    // sets the mark in its list.
    UIArenaRewardPopup::InitUI(EUtil::GameModeRewardType::AdvanceArena, _data->Point, _data->BestTier, _data->Tier);
}

void UIArena_High::OnClick_ArenaShop() {
    // The PVP menu and this screen are both put away before the shop is opened, so neither stays
    // up over it.
    if (UIOutDoor_PVP::GetActive()) UIOutDoor_PVP::SetActive(false);
    Close();
    LobbyNavigation::OpenShop(LobbyNavigation::ShopCall::Normal, EUtil::ItemAcquisitionTargetValue::Advance_Arena,
                              EUtil::UserContents::AdvancedArena);
}

void UIArena_High::OnClick_BattleReady() {
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    // The arena data travels with the formation request, so the battle setup can read the tier and
    // points this screen was showing.
    extra->AdvanceArenaData = _data;
    FormationEntry::OnFormation(EUtil::BattleSlotMode::AdvanceArena, 0, extra, 0);
}

void UIArena_High::OnClick_ShowMoreRanking() {
    // Asks for the ranking from page 1. The list popup is opened by the reply, not here.
    if (SocketManager* m = LobbyNavigation::Socket()) BattleContent::SendPremiumArenaRanking(*m, 1, _data, true);
}

void UIArena_High::OnClick_Exit() {
    Close();
}
