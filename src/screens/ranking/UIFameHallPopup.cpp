/*
 * Drives the hall of fame popup, from the content menu to the claim buttons. A menu press reaches
 * Select, which records the chosen view in battleSlotMode and nDay and sends that view's request.
 * The SetActive content call then hands data and a season to Open, which only stores them;
 * UpdateData_Pve or UpdateData_Pvp must follow to turn the stored data into rows. Claims send a
 * reward request and change nothing on screen until RewardAfter marks the local copy as claimed
 * and refreshes the buttons and red dots. Since battleSlotMode decides how stored data is read, it
 * has to be right before either update runs.
 */
#include "screens/ranking/UIFameHallPopup.h"

#include <algorithm>
#include <string>

#include "base/EnumNames.h"
#include "core/CFunc.h"
#include "flow/Managers.h"
#include "enums/BattleClientEnums.h"
#include "enums/UiEnums.h"
#include "data/ConfigDataBase.h"
#include "data/CostumeDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/SpringPanel.h"
#include "screens/ranking/RankingKit.h"
#include "screens/ranking/UIRanking.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "net/GuildRequests.h"
#include "net/SocketManager.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "state/GuildRecords.h"
#include "state/GuildWarRecords.h"
#include "state/LoginRecords.h"
#include "state/RPro.h"
#include "state/RaidRankingRecords.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/widgets/GuildMarkWidgets.h"
#include "ui/widgets/UnitIconWidgets.h"

using AdventureUi::SetText;
using AdventureUi::Show;
using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using JsonPtr = SocketJSONObject::Ptr;
using BSM = EUtil::BattleSlotMode;

namespace {

// The modes are kept as plain integers because battleSlotMode is one, so they can serve both in
// comparisons and as case labels.
constexpr int32_t kStory = static_cast<int32_t>(BSM::MainStory);
constexpr int32_t kTower = static_cast<int32_t>(BSM::InfinityTower);
constexpr int32_t kSymbol = static_cast<int32_t>(BSM::SymbolDungeon);
constexpr int32_t kColosseum = static_cast<int32_t>(BSM::Colloseum);
constexpr int32_t kFair = static_cast<int32_t>(BSM::FairArena);
constexpr int32_t kPremium = static_cast<int32_t>(BSM::AdvanceArena);
constexpr int32_t kMayhem = static_cast<int32_t>(BSM::MayhemArena);
constexpr int32_t kGuildWar = static_cast<int32_t>(BSM::GuildBattle);
constexpr int32_t kWorldRaid = static_cast<int32_t>(BSM::WorldRaid);
constexpr int32_t kNoView = static_cast<int32_t>(BSM::None);

// Outlives the popup on purpose: PendingView may set it while no instance exists. Open uses it
// once, on a fresh opening, and puts it back to kNoView so that a later opening does not inherit
// it.
int32_t g_pendingView = kNoView;

// One line of the content menu. The mode alone does not identify an entry, since the world raid
// has two, so isDay completes the key; it is 0 for the other contents. The alert is the number of
// the red-dot alert that SetNotice looks up.
struct MenuEntry {
    const char* name;
    int32_t mode;
    int32_t isDay;
    int32_t alert;
    const char* caption;  // text key
};
// The order here is the order on screen and also the order of the popup's menu vector. SetNotice
// pairs the two by index, so entries must not be added to one without the other.
const MenuEntry kFameMenu[] = {
    {"Menu_Story", kStory, 0, 10352, "Txt_Story"},
    {"Menu_Tower", kTower, 0, 10351, "Txt_Trial_Tower"},
    {"Menu_Symbol", kSymbol, 0, 10359, "Txt_Symbol_Dungeon"},
    {"Menu_Colosseum", kColosseum, 0, 10353, "Txt_Colosseum"},
    {"Menu_Fair", kFair, 0, 10354, "Txt_Fairarena"},
    {"Menu_Premium", kPremium, 0, 10355, "Txt_Premium_Arena"},
    {"Menu_Mayhem", kMayhem, 0, 10356, "Txt_Mayhem_Arena"},
    {"Menu_GuildWar", kGuildWar, 0, 10360, "Txt_GuildWar"},
    {"Menu_WorldRaidDay", kWorldRaid, 1, 10357, "Txt_Title_World_Raid_Morning"},
    {"Menu_WorldRaidNight", kWorldRaid, 2, 10358, "Txt_Title_World_Raid_Afternoon"},
};

// Creates the whole widget tree in code and stores in the popup the widgets that later methods
// fill or toggle. Both views are built once and stay; the update methods switch between obj_Pve
// and obj_Pvp and replace only the grid rows.
void BuildFameHall(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 74);
    auto* w = root.AddComponent<UIFameHallPopup>();
    GameObject* menu = Build::At(Build::Child(root, "Menu"), {-540, 260, 0});
    int32_t i = 0;
    for (const MenuEntry& m : kFameMenu) {
        // Entries are stacked 56 units apart downwards: the first sits at 0 and the tenth, with i
        // = 9, at -504 below the menu's origin.
        GameObject* go = Build::At(Build::Child(menu, m.name), {0, static_cast<float>(-56 * i), 0});
        auto* e = go->AddComponent<UIListItem_CharRankList>();
        e->battleSlotMode = m.mode;
        e->isDay = m.isDay;
        Build::Button(go, "btn", qoLocalization::Get(m.caption), e, &UIListItem_CharRankList::OnClick, 180, 50, 3);
        e->obj_Reddot = RankingKit::Obj(go, "obj_Reddot", false);
        // Pushed in table order, which keeps menu[i] and kFameMenu[i] the same entry.
        w->menu.push_back(engine::Ref<UIListItem_CharRankList>(e));
        ++i;
    }
    w->label_Gem = RankingKit::Text(&root, "label_Gem", {450, 320, 0});
    Build::At(Build::Sprite(root, "Icon_Gem", "Icon_Gem", 26, 26, 3), {410, 320, 0});
    w->obj_Pve = RankingKit::Obj(&root, "obj_Pve");
    // The entries scroll: a claim centres the list on the next entry to claim.
    engine::ui::UIScrollView* pveView = Build::At(
        Build::ScrollView(w->obj_Pve.get(), "scroll_Pve", 720, UIFameHallPopup::kPveViewHeight,
                          engine::ui::UIScrollView::Movement::Vertical, 75),
        {100, UIFameHallPopup::kPveViewY, 0});
    w->scroll_Pve = pveView;
    // The grid starts half a row below the top edge of the view: 580 / 2 - 90 / 2 = 245, so the
    // first row's upper edge meets the view's. PveFocusY relies on this layout.
    w->grid_Pve = RankGo(Build::At(Build::Grid(pveView->gameObject(), "grid_Pve", 700, UIFameHallPopup::kPveRowHeight, 1),
                                   {0, UIFameHallPopup::kPveViewHeight / 2.0f - UIFameHallPopup::kPveRowHeight / 2.0f, 0})
                             ->gameObject());
    w->label_NoList = RankingKit::Obj(w->obj_Pve.get(), "label_NoList", false);
    Build::Label(w->label_NoList.get(), "Label", RankingKit::Key("Txt_NoRank_Info"), 20);
    w->obj_Pvp = RankingKit::Obj(&root, "obj_Pvp", false);
    GameObject* pvp = w->obj_Pvp.get();
    w->label_Season = RankingKit::Text(pvp, "label_Season", {100, 320, 0});
    w->obj_Common = RankingKit::Obj(pvp, "obj_Common");
    w->obj_Top = RankingKit::Obj(pvp, "obj_Top");
    w->obj_Stage = RankingKit::Obj(pvp, "obj_Stage");
    w->obj_Portrait = RankingKit::Obj(w->obj_Top.get(), "obj_Portrait");
    w->tex_TopPortrait = RankTexture(Build::At(Build::Texture(w->obj_Portrait.get(), "tex_Portrait", 120, 120, 2), {-200, 180, 0}));
    w->obj_GuildBlock = RankingKit::Obj(w->obj_Top.get(), "obj_Guild", false);
    w->label_TopRank = RankingKit::Text(w->obj_Top.get(), "label_TopRank", {-60, 220, 0});
    RankingKit::Text(w->obj_Top.get(), "Caption_TopRank", {-105, 220, 0}, 16)->set_text(RankingKit::Key("Txt_UserInfo_Rank"));
    w->label_TopName = RankingKit::Text(w->obj_Top.get(), "label_TopName", {-60, 190, 0});
    w->label_TopGuild = RankingKit::Text(w->obj_Top.get(), "label_TopGuild", {-60, 160, 0}, 16);
    w->label_TopGuildWar = RankingKit::Text(w->obj_GuildBlock.get(), "label_TopGuildWar", {-60, 190, 0});
    w->label_Like = RankingKit::Text(w->obj_Common.get(), "label_Like", {150, 220, 0});
    RankingKit::Text(w->obj_Common.get(), "Caption_Like", {105, 220, 0}, 16)->set_text(RankingKit::Key("Txt_FameHall_Caption_Like"));
    // This button and btn_ClaimDis share one position. SetInfo shows exactly one of them, so the
    // pair looks like a single button with two states.
    w->btn_Claim = RankGo(Build::At(Build::Button(pvp, "btn_Claim", qoLocalization::Get("Txt_Receive"), w, &UIFameHallPopup::OnClick_Claim, 160, 50, 3),
                                    {350, 180, 0})
                              ->gameObject());
    w->label_Reward = RankingKit::Text(w->btn_Claim.get(), "label_Reward", {0, -40, 0}, 16);
    w->btn_ClaimDis = RankGo(Build::At(Build::Button(pvp, "btn_ClaimDis", qoLocalization::Get("Txt_Receive"), w,
                                                     &UIFameHallPopup::OnClick_ClaimDis, 160, 50, 3),
                                       {350, 180, 0})
                                 ->gameObject());
    w->label_RewardDis = RankingKit::Text(w->btn_ClaimDis.get(), "label_RewardDis", {0, -40, 0}, 16);
    w->obj_NoUser = RankingKit::Obj(pvp, "obj_NoUser", false);
    w->label_NoUser = RankingKit::Text(w->obj_NoUser.get(), "label_NoUser", {100, 0, 0});
    w->grid_Pvp = RankGo(Build::At(Build::Grid(pvp, "grid_Pvp", 700, 72, 1), {100, 60, 0})->gameObject());
    Build::At(Build::Button(root, "btn_Left", "<", w, &UIFameHallPopup::OnClick_Left, 50, 50, 3), {-100, 320, 0});
    Build::At(Build::Button(root, "btn_Right", ">", w, &UIFameHallPopup::OnClick_Right, 50, 50, 3), {300, 320, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", w, &UIFameHallPopup::OnClick_Exit, 50, 50, 3), {610, 325, 0});
}

// Reads the player out of an entry's "user" field. A parse error is logged and gives null instead
// of spreading, so one bad entry does not stop the rest of the list; callers must accept a null
// user.
std::shared_ptr<qoDB::UserSimpleData> FameUser(const JsonPtr& o) {
    try {
        return qoDB::UserSimpleData::GetUserSimpleData(RankingKit::Field(o, "user"));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("hall of fame entry: ") + e.what());
        return nullptr;
    }
}

// The top entry's large portrait: the icon of the unit with that id, else of the costume; an id
// that is neither sets no picture.
void SetTopPortrait(engine::ui::UITexture* tex, int32_t portrait) {
    std::string name;
    const char* failure = nullptr;
    if (auto unit = UnitDataBase::GetUnitMetaData(portrait)) {
        name = unit->Icon + "_L";
        failure = "SetInfo :: Error Texture Load Error = ";
    } else if (auto costume = CostumeDataBase::I().GetCostumeData(portrait)) {
        name = costume->Icon + "_L";
        failure = "SetInfo :: Error Costume Texture Load Error = ";
    } else {
        return;
    }
    // Both icon kinds use the large variant, named by the icon plus "_L". If it does not load, the
    // failure is logged and the texture already shown is left in place.
    engine::TexturePtr texture = UI::LoadTexture("icon", name);
    if (!texture) return Debug::Log(failure + name, DLogType::UI);
    if (tex) tex->mainTexture = texture;
}

// Only the first line of the reward group is shown, as its formatted amount with a leading plus
// sign. A group without lines gives an empty string, which SetInfo takes as the sign to leave the
// reward labels alone.
std::string FirstRewardAmount(int32_t group) {
    const auto lines = AdventureUi::GroupLines(group);
    return lines.empty() ? std::string() : "+" + CFunc::T(lines[0].amount, true);
}

// A row of the PvP view: a ranked player, or a guild of the guild war.
class UIListItem_FameHall : public engine::MonoBehaviour {
public:
    int64_t UserID = 0;
    int32_t GuildID = 0;
    void OnClick_Row() {
        // The profile is requested with the story mode whichever view the row belongs to.
        if (UserID > 0) Ranking::ShowProfile(UserID, kStory);
    }
    // The guild war row's guild button: that guild's information, from no content.
    void OnClick_Info_Guild() {
        if (GuildID < 1) return;
        if (SocketManager* m = RankingKit::Socket()) GuildRequests::SendGuildInfoView(*m, GuildID);
    }
};

// A row of the view; a player's row (portrait 0 or more) shows the player's portrait, a guild's
// (portrait -1) none.
UIListItem_FameHall* FameRow(GameObject* grid, int32_t index, int32_t rank, const std::string& name,
                             const std::string& guild, int32_t portrait = -1) {
    GameObject* go = Build::Child(grid, "ListItem_FameHall_" + std::to_string(index));
    auto* row = go->AddComponent<UIListItem_FameHall>();
    // The row's own backing, under its texts.
    Build::Button(go, "btn_Row", "", row, &UIListItem_FameHall::OnClick_Row, 680, 66, 0)
        ->GetComponent<engine::ui::UISprite>()
        ->set_spriteName("listitem_bg");
    auto* medal = Build::At(Build::Sprite(go, "spr_Rank", "", 40, 40, 2), {-300, 0, 0});
    CFunc::SetRankingIcon(medal, rank, true);
    // The rank number shares the medal's position, so it needs depth 3 to lie over the medal at
    // depth 2.
    Build::At(Build::Label(go, "label_Rank", std::to_string(rank), 18), {-300, 0, 0})->set_depth(3);
    Build::At(Build::Label(go, "label_Name", name, 18), {-100, 8, 0});
    Build::At(Build::Label(go, "label_GuildName", guild, 16), {-100, -16, 0});
    // Zero passes this test, so a player without a portrait of their own still gets a portrait
    // widget; only the default of -1 leaves it out.
    if (portrait >= 0)
        UnitIconWidgets::SetPortraitIcon(Build::At(Build::Texture(go, "tex_Portrait", 56, 56, 3), {-220, 0, 0}), portrait,
                                         false);
    return row;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIFameHallPopup, BuildFameHall);

TOV_CONTENT_SCREEN("UIFameHallPopup", [] { return UIFameHallPopup::GetActive(); });
// Stores the data and season without drawing anything. The rows appear with the UpdateData_Pve or
// UpdateData_Pvp call, which has to come after this one.
TOV_CONTENT_CALL("UIFameHallPopup.SetActive", [](const JsonPtr& arg) {
    UIFameHallPopup::Open(RankingKit::Field(arg, "data"), RankingKit::Int(arg, "season"));
});
// The update and reward calls look the instance up each time and do nothing if the popup no longer
// exists, since an answer can arrive after it was closed.
TOV_CONTENT_CALL("UIFameHallPopup.UpdateData_Pve", [](const JsonPtr&) {
    if (UIFameHallPopup* w = UIFameHallPopup::GetInst()) w->UpdateData_Pve();
});
TOV_CONTENT_CALL("UIFameHallPopup.UpdateData_Pvp", [](const JsonPtr&) {
    if (UIFameHallPopup* w = UIFameHallPopup::GetInst()) w->UpdateData_Pvp();
});
TOV_CONTENT_CALL("UIFameHallPopup.RewardAfter", [](const JsonPtr&) {
    if (UIFameHallPopup* w = UIFameHallPopup::GetInst()) w->RewardAfter();
});

// Goes through the current instance instead of a stored owner, and passes isDay along because both
// world raid entries carry the same mode.
void UIListItem_CharRankList::OnClick() {
    if (UIFameHallPopup* w = UIFameHallPopup::GetInst()) w->Select(battleSlotMode, isDay);
}

void UIFameHallPopup::PendingView(int32_t slotMode) {
    g_pendingView = slotMode;
}

void UIFameHallPopup::Open(JsonPtr data, int32_t season) {
    // Has to be read before SetActive(true), after which the popup would count as open and the
    // pending view would never be applied.
    const bool fresh = !GetActive();
    SetActive(true);
    UIFameHallPopup* w = GetInst();
    if (!w) return;
    // Only a new opening takes the pending view. When the popup is already open, the mode set by
    // Select stands, because the incoming data answers that selection.
    if (fresh) {
        w->battleSlotMode = g_pendingView;
        g_pendingView = kNoView;
    }
    w->rewardListData = std::move(data);
    // Comes after the mode is settled, as SeasonOfView picks the field by battleSlotMode. PvE
    // views have no season field, and the value is dropped for them.
    if (int32_t* s = w->SeasonOfView()) *s = season;
}

void UIFameHallPopup::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    SetNotice();
}

// Drops the entries, the remembered row and the claim in progress, so that a late RewardAfter
// finds nothing of the closed view to update.
void UIFameHallPopup::OnDisableAfter() {
    UIPopupBase_::OnDisableAfter();
    RankingRewardList.clear();
    uCurrentRewardBtn = {};
    CurrentReward.reset();
    CurrentWorldRaid.reset();
    CurrentGuildBattleInfo.reset();
}

// Returns a pointer so that Open can write the season and the request and claim code can read it
// through the same mapping. It is null for the PvE views and for no view; callers that dereference
// it without a test have first made sure of an arena or world raid mode.
int32_t* UIFameHallPopup::SeasonOfView() {
    switch (battleSlotMode) {
        case kColosseum: return &nColloseumSeason;
        case kFair: return &nFairSeason;
        case kPremium: return &nAvSeason;
        case kMayhem: return &nMayhemSeason;
        case kGuildWar: return &nGuildBattleSeason;
        // The world raid keeps a season per time slot: nDay 1 selects the day field, and any other
        // value selects the night field. Set nDay before calling.
        case kWorldRaid: return nDay == 1 ? &nWorldRaidDay : &nWorldRaidNight;
        default: return nullptr;
    }
}

// These four modes share one data shape: their entries are in RankingRewardList and the reward
// state sits on the entry ranked 1. The guild war and the world raid keep theirs in separate info
// objects.
bool UIFameHallPopup::IsArenaView() const {
    return battleSlotMode == kColosseum || battleSlotMode == kFair || battleSlotMode == kPremium ||
           battleSlotMode == kMayhem;
}

// Refreshes what a claim can change outside the lists: the menu's red dots, the lobby's red dots
// and the gem total. It runs at the start and after each reward.
void UIFameHallPopup::SetNotice() {
    // The loop stops at the shorter of the two lists, so a menu that is not filled yet is
    // harmless. A dot needs an existing alert with a value above 0.
    for (size_t i = 0; i < menu.size() && i < std::size(kFameMenu); ++i) {
        qoDB::AlertInfo* a = UIHud_Lobby::GetReddotAlert(kFameMenu[i].alert);
        if (UIListItem_CharRankList* e = menu[i].get()) Show(e->obj_Reddot.get(), a && a->Value > 0);
    }
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) {
        hud->SetRankReddot();
        hud->SetHambugerReddot();
    }
    const qoTables* t = RPro::LT();
    // Without loaded tables or user information the total is shown as 0.
    const int64_t gems = t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(static_cast<EUtil::CurrencyType>(2)) : 0;
    SetText(label_Gem.get(), CFunc::T(gems, true));
}

// The view is switched here, at the press, and not when the answer arrives: Open and the update
// methods interpret the incoming data by the mode and time slot set here.
void UIFameHallPopup::Select(int32_t slotMode, int32_t isDay) {
    SocketManager* m = RankingKit::Socket();
    if (slotMode == kWorldRaid) {
        // The world raid is compared by mode and slot together. Going from day (1) to night (2)
        // keeps the mode but needs a new list, while pressing the same slot again sends nothing.
        if (battleSlotMode == kWorldRaid && nDay == isDay) return;
        nDay = isDay;
        battleSlotMode = kWorldRaid;
        // The mode and nDay are assigned first because SeasonOfView reads both; with kWorldRaid
        // set, its result cannot be null.
        if (m) BattleContent::SendWorldRaidList(*m, *SeasonOfView(), nDay);
        return;
    }
    if (slotMode == battleSlotMode) return;
    battleSlotMode = slotMode;
    nDay = isDay;
    if (!m) return;
    switch (slotMode) {
        case kStory:
        case kTower: BattleContent::SendAchieveList(*m, slotMode); break;
        case kSymbol: BattleContent::SendSymbolDungeonAchieve(*m); break;
        case kColosseum:
        case kFair:
        case kPremium:
        // The dereference holds because battleSlotMode already equals one of the four arena modes,
        // each of which has a season field.
        case kMayhem: BattleContent::SendArenaList(*m, slotMode, *SeasonOfView(), nDay); break;
        case kGuildWar: BattleContent::SendGuildBattleList(*m, nGuildBattleSeason); break;
        default: break;
    }
}

// ---- PvE view --------------------------------------------------------------------------------------

void UIFameHallPopup::UpdateData_Pve() {
    // A popup opened without a pending view has no mode yet and becomes the story view. This must
    // precede the rows, which are initialized with the mode.
    if (battleSlotMode == kNoView) battleSlotMode = kStory;
    RankingRewardList = Ranking::AchieveEntries(rewardListData, "achieveUsers");
    TotalCnt = static_cast<int32_t>(RankingRewardList.size());
    Show(obj_Pve.get(), true);
    Show(obj_Pvp.get(), false);
    AdventureUi::ClearChildren(grid_Pve.get());
    Show(label_NoList.get(), TotalCnt < 1);
    for (int32_t i = 0; i < TotalCnt; ++i) {
        UIListItem_RankingReward* row = Ranking::MakeRewardRow(grid_Pve.get(), i);
        if (!row) continue;
        row->Initialize(battleSlotMode, RankingRewardList[static_cast<size_t>(i)]);
        // The callback captures nothing and looks up the popup when it fires, so a row never holds
        // a pointer to a popup that has gone.
        row->onReceive = [](UIListItem_RankingReward* r) {
            if (UIFameHallPopup* w = UIFameHallPopup::GetInst()) w->ClaimPve(r);
        };
    }
    if (grid_Pve)
        if (auto* g = grid_Pve->GetComponent<engine::ui::UIGrid>()) g->Reposition();
    // A new list starts at its first entry.
    if (engine::ui::UIScrollView* view = scroll_Pve.get()) {
        // A spring left over from an earlier FocusPve would go on pulling the new list towards the
        // old target, so it is stopped before the view is moved.
        engine::ui::SpringPanel::Stop(view->gameObject());
        const engine::Vector3 at = view->transform()->localPosition();
        // Moving the view also moves its clip window, so the offset takes up the difference. With
        // the view at y 250, the offset grows by 250 - (-20) = 270 while the view drops by 270 to
        // -20, and the visible window stays where it was.
        if (engine::ui::UIPanel* panel = view->panel()) panel->clipOffset = panel->clipOffset + engine::Vector2{0, at.y - kPveViewY};
        view->transform()->set_localPosition({at.x, kPveViewY, at.z});
        // The rows have been replaced, so bounds measured from the former content no longer apply.
        view->InvalidateBounds();
    }
}

float UIFameHallPopup::PveFocusY(int32_t index, int32_t count) {
    // How far the content moves up: the row's middle at the view's middle, the list kept within
    // its ends.
    const float most = std::max(0.0f, static_cast<float>(count) * kPveRowHeight - kPveViewHeight);
    const float up = (static_cast<float>(index) + 0.5f) * kPveRowHeight - kPveViewHeight / 2.0f;
    // With 10 rows, index 4 gives 4.5 * 90 - 290 = 115 and a y of 95. Index 0 gives -245, raised
    // to 0, so y is -20; index 9 gives 565, cut to 320, so y is 300.
    return kPveViewY + std::clamp(up, 0.0f, most);
}

// Slides the list with a spring instead of jumping. TotalCnt must already belong to the list on
// display, because it sets the limit of the movement; only y changes.
void UIFameHallPopup::FocusPve(int32_t index) {
    focusedIndex = index;
    if (engine::ui::UIScrollView* view = scroll_Pve.get()) {
        const engine::Vector3 at = view->transform()->localPosition();
        engine::ui::SpringPanel::Begin(view->gameObject(), {at.x, PveFocusY(index, TotalCnt), at.z}, 8.0f);
    }
}

void UIFameHallPopup::ClaimPve(UIListItem_RankingReward* row) {
    if (!row || !row->entry) return;
    // Remembered because the answer does not name a row: RewardAfter uses this reference to mark
    // the claimed one.
    uCurrentRewardBtn = engine::Ref<UIListItem_RankingReward>(row);
    Debug::Log("OnClick_Reward PvE : " + (row->entry->user ? row->entry->user->name : std::string()), DLogType::UI);
    // For PvE contents the reward is identified by the entry's stage id, where the seasonal views
    // send a season number through SendClaim.
    if (SocketManager* m = RankingKit::Socket()) BattleContent::SendRankReward(*m, battleSlotMode, row->entry->stageId);
}

// ---- PvP view --------------------------------------------------------------------------------------

void UIFameHallPopup::UpdateData_Pvp() {
    // Each kind of view has its own container. All are emptied first, so that SetInfo and the
    // claim code cannot meet data of the view shown before.
    RankingRewardList.clear();
    TotalCnt = 0;
    CurrentWorldRaid.reset();
    CurrentGuildBattleInfo.reset();
    const int32_t* season = SeasonOfView();
    if (battleSlotMode == kGuildWar) {
        auto g = std::make_shared<qoDB::RankGuildBattleInfo>();
        g->season = season ? *season : 0;
        g->like = RankingKit::Int(rewardListData, "like");
        JsonPtr reward = RankingKit::Field(rewardListData, "reward");
        // The field is accepted as a boolean or as a number. For the guild war, true means the
        // reward can still be claimed, the reverse of the other views, where reward 0 means
        // unclaimed.
        g->reward = reward && reward->IsBool() ? reward->b() : RankingKit::Int(rewardListData, "reward") != 0;
        g->rewardGroupId = RankingKit::Int(rewardListData, "rewardGroupId");
        if (JsonPtr list = RankingKit::Field(rewardListData, "ranking"); list && list->IsArray())
            for (const auto& e : list->list()) {
                try {
                    if (e && e->IsObject()) g->guildBattleRanking.push_back(std::make_shared<qoDB::GuildBattleRanking>(*e));
                } catch (const std::exception& ex) {
                    Debug::LogError(std::string("hall of fame guild war entry: ") + ex.what());
                }
            }
        TotalCnt = static_cast<int32_t>(g->guildBattleRanking.size());
        CurrentGuildBattleInfo = std::move(g);
    } else if (battleSlotMode == kWorldRaid) {
        const int32_t s = RankingKit::Int(rewardListData, "season");
        // A season below 1 means there is no result to show: CurrentWorldRaid stays null, TotalCnt
        // stays 0 and the view ends in the no-user message.
        if (s >= 1) {
            auto r = std::make_shared<qoDB::RankWorldRaidAchieveInfo>();
            r->season = s;
            r->like = RankingKit::Int(rewardListData, "like");
            r->reward = RankingKit::Int(rewardListData, "reward");
            r->rewardGroupId = RankingKit::Int(rewardListData, "rewardGroupId");
            if (JsonPtr list = RankingKit::Field(rewardListData, "achieveUsers"); list && list->IsArray())
                for (const auto& e : list->list()) {
                    auto u = std::make_shared<qoDB::RankWorldRaidUser>();
                    // The user may be null after a parse error. The entry is still added, so its
                    // rank keeps a row, with an empty name.
                    u->user = FameUser(e);
                    u->hpstep = RankingKit::Int(e, "hpStep");
                    u->ranking = RankingKit::Int(e, "ranking");
                    r->users.push_back(std::move(u));
                }
            TotalCnt = static_cast<int32_t>(r->users.size());
            CurrentWorldRaid = std::move(r);
        }
    } else {
        RankingRewardList = Ranking::AchieveEntries(rewardListData, "achieveRankers");
        TotalCnt = static_cast<int32_t>(RankingRewardList.size());
    }
    Show(obj_Pve.get(), false);
    Show(obj_Pvp.get(), true);
    AdventureUi::ClearChildren(grid_Pvp.get());
    SetText(label_Season.get(), RankingKit::Key("Lab_Rank_Last_Season"));
    const bool any = TotalCnt > 0;
    Show(obj_Common.get(), any);
    Show(obj_Top.get(), any);
    Show(obj_Stage.get(), any);
    Show(obj_NoUser.get(), !any);
    // The return here also protects the code below: a count above 0 guarantees that the info
    // object of the current mode exists, which is why the row loops dereference it without a test.
    if (!any) {
        Show(obj_Portrait.get(), false);
        Show(obj_GuildBlock.get(), false);
        Show(btn_Claim.get(), false);
        Show(btn_ClaimDis.get(), false);
        SetText(label_NoUser.get(), RankingKit::Key(battleSlotMode == kGuildWar ? "Txt_Guildwar_World_Rank"
                                                                         : "Txt_Fame_Hall_PVP_Season_Count_Error03"));
        for (RankLabel* l : {&label_TopRank, &label_TopName, &label_TopGuild, &label_TopGuildWar}) SetText(l->get(), "");
        return;
    }
    Show(obj_GuildBlock.get(), battleSlotMode == kGuildWar);
    Show(obj_Portrait.get(), battleSlotMode != kGuildWar);
    // Runs before the rows are built. In the arena views it writes the initial portrait into a
    // first-ranked player who has none, and the row made from that same entry then shows it too.
    SetInfo();
    if (battleSlotMode == kGuildWar) {
        int32_t i = 0;
        for (const auto& g : CurrentGuildBattleInfo->guildBattleRanking) {
            const int32_t rank = g && g->ranking ? g->ranking->rank : 0;
            const std::string name = g && g->guildBase ? Ranking::Plain(g->guildBase->name) : std::string();
            UIListItem_FameHall* row = FameRow(grid_Pvp.get(), i++, rank, name, "");
            // UserID stays 0 on a guild's row, so pressing the backing does nothing and only the
            // guild button reacts.
            row->GuildID = g && g->guildBase ? g->guildBase->id : 0;
            // The guild button is the guild's mark.
            auto* button = Build::At(Build::Button(row->gameObject(), "btn_Guild", "", row,
                                                   &UIListItem_FameHall::OnClick_Info_Guild, 56, 56, 3),
                                     {-220, 0, 0});
            // Background and mark are separate textures at depths 4 and 5, above the button at
            // depth 3, so the mark lies over its background.
            auto* markBg = Build::Texture(button->gameObject(), "tex_MarkBg", 48, 48, 4);
            auto* mark = Build::Texture(button->gameObject(), "tex_Mark", 48, 48, 5);
            if (g && g->guildBase)
                CFunc::SetGuildMark(g->guildBase->id, mark, g->guildBase->markIcon, markBg, g->guildBase->markBackground);
        }
    } else if (battleSlotMode == kWorldRaid) {
        int32_t i = 0;
        for (const auto& u : CurrentWorldRaid->users) {
            const auto* su = u ? u->user.get() : nullptr;
            UIListItem_FameHall* row =
                FameRow(grid_Pvp.get(), i++, u ? u->ranking : 0, su ? Ranking::Plain(su->name) : std::string(),
                        su && su->guildId.value_or(0) > 0 ? Ranking::Plain(su->guildName) : std::string(),
                        su ? su->portrait : 0);
            row->UserID = su ? su->userId : 0;
        }
    } else {
        int32_t i = 0;
        for (const auto& e : RankingRewardList) {
            const auto* su = e ? e->user.get() : nullptr;
            UIListItem_FameHall* row =
                FameRow(grid_Pvp.get(), i++, e ? e->ranking : 0, su ? Ranking::Plain(su->name) : std::string(),
                        su && su->guildId.value_or(0) > 0 ? Ranking::Plain(su->guildName) : std::string(),
                        su ? su->portrait : 0);
            row->UserID = su ? su->userId : 0;
        }
    }
    if (grid_Pvp)
        if (auto* g = grid_Pvp->GetComponent<engine::ui::UIGrid>()) g->Reposition();
}

// Fills the header block above the rows: top entry, likes and claim state. It reads only stored
// data, so RewardAfter can call it again after changing a reward flag, without a new request.
void UIFameHallPopup::SetInfo() {
    auto claimState = [this](bool claimable, int32_t group) {
        Show(btn_Claim.get(), claimable);
        Show(btn_ClaimDis.get(), !claimable);
        const std::string amount = FirstRewardAmount(group);
        if (!amount.empty()) {
            SetText(label_Reward.get(), amount);
            SetText(label_RewardDis.get(), amount);
        }
    };
    auto user = [this](const qoDB::UserSimpleData* u, int32_t rank) {
        SetText(label_TopRank.get(), std::to_string(rank));
        SetText(label_TopName.get(), u ? Ranking::Plain(u->name) : std::string());
        SetText(label_TopGuild.get(), u && u->guildId.value_or(0) > 0 ? Ranking::Plain(u->guildName) : std::string());
        SetText(label_TopGuildWar.get(), "");
        // A portrait below 1 is replaced by the configured initial one. Here the replacement is
        // local to the header; the entry itself is not changed.
        int32_t portrait = u ? u->portrait : 0;
        if (portrait < 1 && ConfigDataBase::HasInstance())
            portrait = static_cast<int32_t>(ConfigDataBase::I().GetConfigData("INITIAL_PORTRAIT"));
        SetTopPortrait(tex_TopPortrait.get(), portrait);
    };
    if (IsArenaView()) {
        for (const auto& e : RankingRewardList) {
            // The first place is found by its rank and not by its position. Likes and reward state
            // come from that entry, since arena data has no object for the whole season.
            if (!e || e->ranking != 1) continue;
            if (e->user && e->user->portrait < 1 && ConfigDataBase::HasInstance())
                e->user->portrait = static_cast<int32_t>(ConfigDataBase::I().GetConfigData("INITIAL_PORTRAIT"));
            user(e->user.get(), e->ranking);
            SetText(label_Like.get(), CFunc::T(e->like, true));
            claimState(e->reward == 0, e->rewardGroupId);
            return;
        }
    } else if (battleSlotMode == kWorldRaid && CurrentWorldRaid) {
        // Here the front entry counts as the top one, while likes and reward belong to the
        // season's info object. The conditional yields a temporary shared pointer, which the const
        // reference keeps alive to the end of the block.
        const auto& first = CurrentWorldRaid->users.empty() ? nullptr : CurrentWorldRaid->users.front();
        user(first ? first->user.get() : nullptr, first ? first->ranking : 0);
        SetText(label_Like.get(), CFunc::T(CurrentWorldRaid->like, true));
        claimState(CurrentWorldRaid->reward == 0, CurrentWorldRaid->rewardGroupId);
    } else if (battleSlotMode == kGuildWar && CurrentGuildBattleInfo) {
        const auto& list = CurrentGuildBattleInfo->guildBattleRanking;
        const auto& first = list.empty() ? nullptr : list.front();
        SetText(label_TopRank.get(), std::to_string(first && first->ranking ? first->ranking->rank : 0));
        // No player tops a guild war: a player's name and guild from another view would stay.
        SetText(label_TopName.get(), "");
        SetText(label_TopGuild.get(), "");
        SetText(label_TopGuildWar.get(), first && first->guildBase ? Ranking::Plain(first->guildBase->name) : std::string());
        SetText(label_Like.get(), CFunc::T(CurrentGuildBattleInfo->like, true));
        // Passed on directly, because this flag is already true while the reward is claimable; the
        // other views compare with 0.
        claimState(CurrentGuildBattleInfo->reward, CurrentGuildBattleInfo->rewardGroupId);
    }
}

// Sends the season as the reward's target. Season 0 means none is known, so the attempt is only
// logged.
void UIFameHallPopup::SendClaim(int32_t target) {
    if (target == 0) {
        Debug::Log("Ranking Reward Season = 0 | mode : " +
                   std::string(base::EnumName(static_cast<BSM>(battleSlotMode))),
                   DLogType::UI);
        return;
    }
    if (SocketManager* m = RankingKit::Socket()) BattleContent::SendRankReward(*m, battleSlotMode, target);
}

void UIFameHallPopup::OnClick_Claim() {
    if (battleSlotMode == kGuildWar) {
        if (nGuildBattleSeason != 0) SendClaim(nGuildBattleSeason);
        return;
    }
    if (battleSlotMode == kWorldRaid) {
        // A nonzero reward means it was already claimed, so a second press before the button
        // changes over sends no further request once RewardAfter has run.
        if (CurrentWorldRaid && CurrentWorldRaid->reward != 0) return;
        SendClaim(*SeasonOfView());
        return;
    }
    if (!IsArenaView()) return;
    CurrentReward.reset();
    for (const auto& e : RankingRewardList)
        if (e && e->ranking == 1) CurrentReward = e;
    if (!CurrentReward || CurrentReward->reward != 0) return;
    SendClaim(*SeasonOfView());
}

// The disabled-looking button still takes presses, so that the player gets a message instead of no
// reaction.
void UIFameHallPopup::OnClick_ClaimDis() {
    AdventureUi::Toast("Txt_Fame_Hall_PVP_Season_Count_Error");
}

// Applies a granted reward to the local data, so the view is right without loading the list again.
// Each branch sets the flag its own view uses for "claimed", then redraws from it.
void UIFameHallPopup::RewardAfter() {
    if (battleSlotMode == kStory || battleSlotMode == kTower || battleSlotMode == kSymbol) {
        if (UIListItem_RankingReward* row = uCurrentRewardBtn.get()) {
            row->SetClaimed(true);
            // The row's look and the stored entry are separate, so the entry with the same id is
            // marked as well; otherwise the search for the next unclaimed one would stop at it
            // again.
            for (auto& e : RankingRewardList)
                if (e && row->entry && e->id == row->entry->id) e->reward = 1;
        }
        const int32_t n = Ranking::FirstUnclaimed(RankingRewardList);
        // A negative result leaves the list where it is. An index past the last row is harmless,
        // since PveFocusY limits the movement to the end of the list.
        if (n >= 0) FocusPve(n + 1);
    } else if (battleSlotMode == kGuildWar && CurrentGuildBattleInfo) {
        // False is the claimed state for the guild war, so SetInfo now swaps btn_Claim for
        // btn_ClaimDis.
        CurrentGuildBattleInfo->reward = false;
        SetInfo();
    } else if (battleSlotMode == kWorldRaid && CurrentWorldRaid) {
        CurrentWorldRaid->reward = 1;
        SetInfo();
    } else if (IsArenaView() && CurrentReward) {
        // The entry is matched by player id, and entries without a user are passed over. SetInfo
        // then reads the changed flag from the first-ranked entry.
        const int64_t id = CurrentReward->user ? CurrentReward->user->userId : 0;
        for (auto& e : RankingRewardList)
            if (e && e->user && e->user->userId == id) e->reward = 1;
        SetInfo();
    }
    SetNotice();
    // The ranking hub shows notices of its own and may not be open, hence the test.
    if (UIRanking* hub = UIRanking::GetInst()) hub->SetNotice();
}

void UIFameHallPopup::OnClick_Exit() {
    Close();
}
