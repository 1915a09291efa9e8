/*
 * Builds and runs three stacked popups: a hub with the top entry of ten rankings, a paged list of
 * one ranking, and a list of achievement rewards to claim. Control goes round through the socket:
 * a click sends a request through Ranking::RequestPage or BattleContent, and the registered
 * content calls take arriving JSON to a popup's static Open, or to ReInitData or RewardAfter on a
 * popup that exists. Open stores the data in the instance before it fills the widgets, because the
 * fill methods read those fields. The ranking kind chosen at Open decides which JSON keys, row
 * layout and reward request apply.
 */
#include "screens/ranking/UIRanking.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "flow/Managers.h"
#include "enums/UiEnums.h"
#include "data/ConfigDataBase.h"
#include "data/CostumeDataBase.h"
#include "data/StoryDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "net/GuildRequests.h"
#include "net/SocketManager.h"
#include "screens/adventure/AdventureUi.h"
#include "state/StoryProgress.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/inventory/InventoryChecks.h"
#include "screens/pve/UIDispatch.h"
#include "screens/ranking/RankingKit.h"
#include "screens/ranking/UIFameHallPopup.h"
#include "state/GuildRecords.h"
#include "state/GuildWarRecords.h"
#include "state/LoginRecords.h"
#include "state/RPro.h"
#include "state/RaidRankingRecords.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/InitSetting.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/widgets/GuildMarkWidgets.h"
#include "ui/widgets/UIFigureView.h"
#include "ui/widgets/UnitModels.h"
#include "ui/widgets/UnitIconWidgets.h"

using AdventureUi::SetText;
using AdventureUi::Show;
using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using JsonPtr = SocketJSONObject::Ptr;
using RK = Ranking::Kind;
using UC = EUtil::UserContents;

namespace {

// Fixes the second argument of CFunc::T in one place, so the hub's scores and the player's own
// line share one number form. Player rows and the own guild war total call CFunc::T without that
// argument, so the two are not interchangeable.
std::string ShortT(int64_t n) {
    return CFunc::T(n, true);
}

// The portrait of the player, "INITIAL_PORTRAIT" when none is chosen.
int32_t MyPortrait() {
    const qoTables* t = RPro::LT();
    int32_t portrait = t && t->Userinfo ? t->Userinfo->Portrait : 0;
    // A stored portrait below 1 means none was chosen, and so does missing user data, which gives
    // 0 above. If the config table does not exist yet either, that value below 1 is what the
    // caller receives.
    if (portrait < 1 && ConfigDataBase::HasInstance())
        portrait = static_cast<int32_t>(ConfigDataBase::I().GetConfigData("INITIAL_PORTRAIT"));
    return portrait;
}

// The own line's large portrait: "Icon_{0}_L" of the portrait unit's model name without "Sp_"
// (the worn costume's look for a unit, that costume's for a costume); a portrait that names
// neither counts as the initial one.
std::string MyPortraitIconName() {
    // Turns a portrait id into a model name. Unit ids are tried before costume ids, so an id found
    // in both tables counts as a unit. An id in neither gives nullopt, which the caller tells
    // apart from a name and uses to fall back.
    auto mesh = [](int32_t portrait) -> std::optional<std::string> {
        if (UnitDataBase::GetUnitMetaData(portrait)) return UnitModels::GetCostumeUnitMeshPath(portrait);
        if (auto costume = CostumeDataBase::I().GetCostumeData(portrait))
            return UnitModels::GetCostumeUnitMeshPath(costume->UnitID, false, false, false, true, portrait);
        return std::nullopt;
    };
    std::optional<std::string> name = mesh(MyPortrait());
    // The initial portrait is looked up only when the first lookup found neither a unit nor a
    // costume. MyPortrait has already replaced ids below 1, so this covers ids that are set but
    // unknown to both tables.
    if (!name && ConfigDataBase::HasInstance())
        name = mesh(static_cast<int32_t>(ConfigDataBase::I().GetConfigData("INITIAL_PORTRAIT")));
    std::string plain = name.value_or(std::string());
    // Searching resumes at the place of the erased text, not after it, so markers that follow
    // directly are removed too: "Sp_Sp_Knight" becomes "Sp_Knight", then "Knight", and the result
    // is "Icon_Knight_L".
    for (size_t at = plain.find("Sp_"); at != std::string::npos; at = plain.find("Sp_", at)) plain.erase(at, 3);
    return base::CsFormat::Format("Icon_{0}_L", plain);
}

// ---- templates ----

UIRankingSection* MakeSection(GameObject* root, const char* name, Vector3 at, UC content, int32_t lockParam,
                              bool lockable, bool guild) {
    // The section's component sits on its own child object, so the portrait, marks, labels and
    // lock are placed relative to the section's centre. BuildRankingHub later hangs the ranking
    // button under the same object.
    GameObject* go = Build::At(Build::Child(root, name), at);
    auto* s = go->AddComponent<UIRankingSection>();
    s->content = content;
    s->lockParam = lockParam;
    // Made for guild sections as well, although they show a guild mark in the same spot. A section
    // having a portrait therefore says nothing about its type; EmptySection tests the mark
    // textures instead.
    s->tex_Portrait = RankTexture(Build::At(Build::Texture(go, "tex_Portrait", 60, 60, 2), {-80, 0, 0}));
    if (guild) {
        s->tex_MarkBg = RankTexture(Build::At(Build::Texture(go, "tex_MarkBg", 50, 50, 2), {-80, 0, 0}));
        s->tex_Mark = RankTexture(Build::At(Build::Texture(go, "tex_Mark", 50, 50, 3), {-80, 0, 0}));
    }
    s->label_Name = RankingKit::Text(go, "label_Name", {20, 15, 0});
    s->label_Value = RankingKit::Text(go, "label_Value", {20, -15, 0});
    if (lockable) {
        // Above the ranking button, which BuildRankingHub creates at depth 3, so that a closed
        // section's lock takes the click before the button does. The two top labels then go to 6,
        // one above the lock.
        constexpr int32_t kLockDepth = 5;
        auto* lock = Build::Button(go, "obj_Lock", "", s, &UIRankingSection::OnClick_Lock, 220, 90, kLockDepth);
        s->obj_Lock = RankGo(lock->gameObject());
        // Under the top player's name and score, over the section's button.
        s->label_Lock = RankingKit::Text(lock->gameObject(), "label_Lock", {0, -40, 0});
        // Sections start out unlocked; SetLocks shows the overlay once it has asked whether the
        // content is open.
        s->obj_Lock->SetActive(false);
        // The name and score stay readable on the lock's face.
        for (engine::ui::UILabel* l : {s->label_Name.get(), s->label_Value.get()})
            if (l) l->set_depth(kLockDepth + 1);
    }
    return s;
}

// Creates the hub's widgets and stores them in the UIRanking component. The panel depths order the
// popups: 60 here, 70 and 71 for the list and its scroll view, 72 and 73 for the reward screen. A
// new panel among them has to fit into that order or it is drawn behind its neighbour.
void BuildRankingHub(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 60);
    auto* w = root.AddComponent<UIRanking>();
    // One table row describes a whole section: the UIRanking field that receives it, how it can be
    // locked, and the button that asks for its full list. Pointers to members let a single loop
    // fill different fields and connect different handlers.
    struct Sec {
        engine::Ref<UIRankingSection> UIRanking::*slot;
        const char* name;
        UC content;
        int32_t lockParam;
        bool lockable;
        bool guild;
        const char* button;
        const char* caption;  // the ranking's title, a text key
        void (UIRanking::*fn)();
    };
    // The order of these rows is the order on screen. A lockParam of -2 marks a lock that does not
    // react to clicks, and a value of 0 or more is handed on to the lock message by OnClick_Lock.
    // Rows marked lockable must also be in the list that SetLocks walks, otherwise their overlay
    // stays hidden.
    const Sec secs[] = {
        {&UIRanking::sec_Guild, "Sec_Guild", UC::Guild, -1, true, true, "btn_Guild", "Txt_Guild", &UIRanking::OnClick_Guild},
        {&UIRanking::sec_GuildBattle, "Sec_GuildBattle", UC::GuildBattle, -2, true, true, "btn_GuildBattle", "Txt_GuildWar",
         &UIRanking::OnClick_GuildBattle},
        {&UIRanking::sec_Arena, "Sec_Arena", UC::AdvancedArena, -1, true, false, "btn_Arena", "Txt_Premium_Arena", &UIRanking::OnClick_Arena},
        {&UIRanking::sec_Colosseum, "Sec_Colosseum", UC::Colloseum, -1, true, false, "btn_Colosseum", "Txt_Colosseum",
         &UIRanking::OnClick_Colosseum},
        {&UIRanking::sec_Tower, "Sec_Tower", UC::Tower, -1, true, false, "btn_Tower", "Txt_Trial_Tower", &UIRanking::OnClick_Tower},
        {&UIRanking::sec_Symbol, "Sec_Symbol", UC::SymbolTower, 0, false, false, "btn_Symbol", "Txt_Symbol_Dungeon", &UIRanking::OnClick_Symbol},
        {&UIRanking::sec_Normal, "Sec_Normal", UC::NoContents, -1, false, false, "btn_MainStage", "Txt_Story",
         &UIRanking::OnClick_MainStage},
        {&UIRanking::sec_Mayhem, "Sec_Mayhem", UC::MayhemArena, -1, true, false, "btn_Mayhem", "Txt_Mayhem_Arena", &UIRanking::OnClick_Mayhem},
        {&UIRanking::sec_WorldRaidDay, "Sec_WorldRaidDay", UC::WorldRaid, -1, true, false, "btn_WorldRaidDay", "Txt_Title_World_Raid_Morning",
         &UIRanking::OnClick_WorldRaidDay},
        {&UIRanking::sec_WorldRaidNight, "Sec_WorldRaidNight", UC::WorldRaid, -1, true, false, "btn_WorldRaidNight", "Txt_Title_World_Raid_Afternoon",
         &UIRanking::OnClick_WorldRaidNight},
    };
    int32_t i = 0;
    for (const Sec& s : secs) {
        // Five sections to a line, 240 apart, in two lines. The first (i = 0) lands at (-480,
        // 150); the eighth (i = 7) has column 7 % 5 = 2, so x is -480 + 480 = 0 and y is -50. An
        // eleventh row would fall on the sixth, since i % 5 starts over while y stays at -50.
        const Vector3 at{static_cast<float>(-480 + 240 * (i % 5)), static_cast<float>(i < 5 ? 150 : -50), 0};
        UIRankingSection* sec = MakeSection(&root, s.name, at, s.content, s.lockParam, s.lockable, s.guild);
        // Writes the new section into the UIRanking field named by the table. SetLocks and
        // SetSections reach the sections through these fields only, so a section without its slot
        // would never be filled.
        w->*(s.slot) = engine::Ref<UIRankingSection>(sec);
        Build::At(Build::Button(sec->gameObject(), s.button, qoLocalization::Get(s.caption), w, s.fn, 220, 40, 3), {0, -70, 0});
        ++i;
    }
    // Wide enough for their captions ("Real-time Power Ranking"), which else ran into each other.
    Build::At(Build::Button(root, "btn_TurnBattle", qoLocalization::Get("Txt_TurnCombatPower_Rank"), w, &UIRanking::OnClick_TurnBattle, 270,
                            44, 3),
              {-400, -250, 0});
    Build::At(Build::Button(root, "btn_RealBattle", qoLocalization::Get("Txt_CombatPower_Rank"), w, &UIRanking::OnClick_RealBattle, 270, 44,
                            3),
              {-110, -250, 0});
    auto* reward = Build::Button(root, "btn_Reward", qoLocalization::Get("Txt_Honor"), w, &UIRanking::OnClick_Reward, 200, 44, 3);
    Build::At(reward, {300, -250, 0});
    // Hidden until SetNotice finds an alert with a positive value.
    w->obj_RewardReddot = RankingKit::Obj(reward->gameObject(), "obj_Reddot", false);
    Build::At(Build::Button(root, "btn_Exit", "X", w, &UIRanking::OnClick_Exit, 50, 50, 3), {610, 325, 0});
}

// Builds both layouts of a row, one for a player and one for a guild; the Init methods of
// UIListItem_Ranking then show one and hide the other. What both need, such as the rank, the medal
// and the guild mark, hangs on the root so that switching the layouts does not hide it.
void BuildRankRow(GameObject& root, UIListItem_Ranking* row) {
    // The row's own backing, under its texts.
    auto* btn = Build::Button(&root, "btn_Row", "", row, &UIListItem_Ranking::OnClick_Row, 900, 70, 0);
    // The sprite is fetched from the button's own object and used without a test, so Build::Button
    // has to go on placing its UISprite there.
    btn->GetComponent<engine::ui::UISprite>()->set_spriteName("listitem_bg");
    (void)btn;
    row->label_Rank = RankingKit::Text(&root, "label_Rank", {-400, 0, 0});
    row->label_Rank->set_depth(3);  // read on its medal
    row->spr_Rank = RankSprite(Build::At(Build::Sprite(&root, "spr_Rank", "", 50, 50, 2), {-400, 0, 0}));
    // The player's layout. Portrait, name and guild name are its children, so hiding obj_User for
    // a guild ranking hides label_Name too, and the guild's name has to appear through
    // label_Master.
    row->obj_User = RankingKit::Obj(&root, "obj_User");
    row->tex_Portrait = RankTexture(Build::At(Build::Texture(row->obj_User.get(), "tex_Portrait", 60, 60, 2), {-320, 0, 0}));
    row->label_Name = RankingKit::Text(row->obj_User.get(), "label_Name", {-200, 10, 0});
    row->label_GuildName = RankingKit::Text(row->obj_User.get(), "label_GuildName", {-200, -15, 0}, 16);
    row->obj_Guild = RankingKit::Obj(&root, "obj_Guild", false);
    row->label_Master = RankingKit::Text(row->obj_Guild.get(), "label_Master", {0, 0, 0}, 16);
    Build::At(Build::Button(row->obj_Guild.get(), "btn_Guild", "", row, &UIListItem_Ranking::OnClick_Guild, 200, 60, 3),
              {-200, 0, 0});
    row->tex_Mark = RankTexture(Build::At(Build::Texture(&root, "tex_Mark", 40, 40, 3), {-80, 0, 0}));
    row->tex_MarkBg = RankTexture(Build::At(Build::Texture(&root, "tex_MarkBg", 40, 40, 2), {-80, 0, 0}));
    // Points and stage are alternatives at the same place: the value labels of both blocks sit at
    // x = 330, so showing both at once would print one text over the other.
    row->obj_Point = RankingKit::Obj(&root, "obj_Point");
    row->spr_Point = RankSprite(Build::At(Build::Sprite(row->obj_Point.get(), "spr_Point", "", 30, 30, 2), {250, 0, 0}));
    row->label_Point = RankingKit::Text(row->obj_Point.get(), "label_Point", {330, 0, 0});
    row->obj_Stage = RankingKit::Obj(&root, "obj_Stage", false);
    row->label_Stage = RankingKit::Text(row->obj_Stage.get(), "label_Stage", {330, 0, 0});
}

void BuildRankingList(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 70);
    auto* w = root.AddComponent<UIRankingListPopup>();
    // Over the hub it opens from.
    auto* dim = Build::Sprite(root, "BG", "blank", 4000, 4000, 0);
    dim->set_color(engine::Color(0, 0, 0, 0.85f));
    // The collider lets the dark backdrop catch clicks that miss the list's own buttons; without
    // it they would go through to the hub behind.
    Build::Collider(dim);
    w->label_Title = RankingKit::Text(&root, "label_Title", {0, 320, 0}, 26);
    w->obj_Char = RankingKit::Obj(&root, "obj_Char");
    w->obj_Guild = RankingKit::Obj(&root, "obj_Guild", false);
    w->label_Column1 = RankingKit::Text(&root, "label_Column1", {-200, 270, 0});
    w->label_Column2 = RankingKit::Text(&root, "label_Column2", {300, 270, 0});
    w->label_Desc = RankingKit::Text(&root, "label_Desc", {0, -300, 0}, 16);
    // The player's own line uses the same horizontal places as BuildRankRow: rank at -400,
    // portrait at -320, name at -200, mark at -80, points at 250 and 330. Move a column in both
    // functions, or the own line no longer stands over the rows.
    GameObject* my = Build::At(Build::Child(root, "obj_My"), {0, 220, 0});
    w->label_MyRank = RankingKit::Text(my, "label_MyRank", {-400, 0, 0});
    w->label_MyRank->set_depth(3);  // read on its medal
    w->spr_MyRank = RankSprite(Build::At(Build::Sprite(my, "spr_MyRank", "", 50, 50, 2), {-400, 0, 0}));
    w->tex_MyPortrait = RankTexture(Build::At(Build::Texture(my, "tex_MyPortrait", 60, 60, 2), {-320, 0, 0}));
    w->label_MyName = RankingKit::Text(my, "label_MyName", {-200, 10, 0});
    w->label_MyGuild = RankingKit::Text(my, "label_MyGuild", {-200, -15, 0}, 16);
    w->tex_MyMark = RankTexture(Build::At(Build::Texture(my, "tex_MyMark", 40, 40, 3), {-80, 0, 0}));
    w->tex_MyMarkBg = RankTexture(Build::At(Build::Texture(my, "tex_MyMarkBg", 40, 40, 2), {-80, 0, 0}));
    w->obj_MyPoint = RankingKit::Obj(my, "obj_MyPoint");
    w->spr_MyPoint = RankSprite(Build::At(Build::Sprite(w->obj_MyPoint.get(), "spr_MyPoint", "", 30, 30, 2), {250, 0, 0}));
    w->label_MyPoint = RankingKit::Text(w->obj_MyPoint.get(), "label_MyPoint", {330, 0, 0});
    w->obj_MyStage = RankingKit::Obj(my, "obj_MyStage", false);
    w->label_MyStage = RankingKit::Text(w->obj_MyStage.get(), "label_MyStage", {330, 0, 0});
    // A page's rows scroll between the player's own line and the page buttons.
    auto* view = Build::At(Build::ScrollView(root, "sv_Ranking", 920, 400, engine::ui::UIScrollView::Movement::Vertical, 71),
                           {0, -25, 0});
    // The grid starts at the centre of its first row: half the view's 400 less half a row's 72 is
    // 200 - 36 = 164, which puts the top of row one on the view's upper edge. Changing either
    // height means working this number out again.
    w->grid = RankGo(Build::At(Build::Grid(view->gameObject(), "grid", 900, 72, 1), {0, 164, 0})->gameObject());
    w->label_NoList = RankingKit::Text(&root, "label_NoList", {0, 0, 0});
    SetText(w->label_NoList.get(), RankingKit::Key("Txt_NoRank_Info"));
    w->btn_Left = RankGo(Build::At(Build::Button(root, "btn_Left", "<", w, &UIRankingListPopup::OnClick_Left, 60, 50, 3),
                                   {-120, -260, 0})
                             ->gameObject());
    w->label_PageNum = RankingKit::Text(&root, "label_PageNum", {0, -260, 0});
    w->btn_Right = RankGo(Build::At(Build::Button(root, "btn_Right", ">", w, &UIRankingListPopup::OnClick_Right, 60, 50, 3),
                                    {120, -260, 0})
                              ->gameObject());
    w->btn_Reward = RankGo(Build::At(Build::Button(root, "btn_Reward", qoLocalization::Get("Txt_Honor"), w, &UIRankingListPopup::OnClick_Reward,
                                                   160, 44, 3),
                                     {450, -260, 0})
                               ->gameObject());
    Build::At(Build::Button(root, "btn_Exit", "X", w, &UIRankingListPopup::OnClick_Exit, 50, 50, 3), {610, 325, 0});
}

void BuildRankingReward(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 72);
    auto* w = root.AddComponent<UIRankingRewardPopup>();
    w->tr_Model = RankGo(Build::At(Build::Child(root, "tr_Model"), {-420, -125, 0}));
    w->label_Title = RankingKit::Text(&root, "label_Title", {0, 320, 0}, 26);
    w->label_Name = RankingKit::Text(&root, "label_Name", {-420, -150, 0});
    w->label_GuildName = RankingKit::Text(&root, "label_GuildName", {-420, -180, 0}, 16);
    w->label_Rank = RankingKit::Text(&root, "label_Rank", {-420, 150, 0});
    w->spr_Rank = RankSprite(Build::At(Build::Sprite(&root, "spr_Rank", "", 50, 50, 2), {-480, 150, 0}));
    w->label_Stage = RankingKit::Text(&root, "label_Stage", {-420, 120, 0});
    // The entries scroll as in the hall of fame's story view, whose rows they are: a claim centres
    // the list on the next entry to claim.
    engine::ui::UIScrollView* view = Build::At(
        Build::ScrollView(root, "scroll_Reward", 720, UIFameHallPopup::kPveViewHeight, engine::ui::UIScrollView::Movement::Vertical, 73),
        {150, UIFameHallPopup::kPveViewY, 0});
    w->scroll_Reward = engine::Ref<engine::ui::UIScrollView>(view);
    // The same rule as in the ranking list, taken from the shared constants: half the view's
    // height less half a row's height puts the first entry at the upper edge. The hall of fame's
    // constants are used because RewardAfter takes its scroll target from
    // UIFameHallPopup::PveFocusY, which has to match this geometry.
    w->grid = RankGo(Build::At(Build::Grid(view->gameObject(), "grid", 700, UIFameHallPopup::kPveRowHeight, 1),
                               {0, UIFameHallPopup::kPveViewHeight / 2.0f - UIFameHallPopup::kPveRowHeight / 2.0f, 0})
                         ->gameObject());
    w->label_NoList = RankingKit::Text(&root, "label_NoList", {150, 0, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", w, &UIRankingRewardPopup::OnClick_Exit, 50, 50, 3), {610, 325, 0});
}

// A player record that cannot be read costs only that player, not the whole list: the exception is
// logged and null returned. Entries with a null user still go into the lists, so code that uses a
// user has to test it first.
std::shared_ptr<qoDB::UserSimpleData> RankUser(const JsonPtr& entry) {
    try {
        return qoDB::UserSimpleData::GetUserSimpleData(RankingKit::Field(entry, "user"));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("ranking entry: ") + e.what());
        return nullptr;
    }
}

// Maps a missing guild id to 0, so callers can test for "no guild" with a plain comparison against
// 1 or 0.
int64_t GuildOf(const qoDB::UserSimpleData& u) {
    return u.guildId.value_or(0);
}

}  // namespace

// Each template pairs a popup class with the function that builds its objects. The builder is what
// fills the popup's widget references, so a new widget field needs a line there before a method
// can use it.
TOV_UI_POPUP_TEMPLATE(UIRanking, BuildRankingHub);
TOV_UI_POPUP_TEMPLATE(UIRankingListPopup, BuildRankingList);
TOV_UI_POPUP_TEMPLATE(UIRankingRewardPopup, BuildRankingReward);

TOV_CONTENT_SCREEN("UIRanking", [] { return UIRanking::GetActive(); });
TOV_CONTENT_SCREEN("UIRankingListPopup", [] { return UIRankingListPopup::GetActive(); });
TOV_CONTENT_SCREEN("UIRankingRewardPopup", [] { return UIRankingRewardPopup::GetActive(); });
TOV_CONTENT_CALL("UIRanking.SetActive", [](const JsonPtr& data) { UIRanking::Open(data); });
// The argument carries the ranking kind as a number in "listType" and the page itself in "data".
// The number is cast straight to Kind, so sender and enum must agree on the values.
TOV_CONTENT_CALL("UIRankingListPopup.SetActive", [](const JsonPtr& arg) {
    UIRankingListPopup::Open(static_cast<RK>(RankingKit::Int(arg, "listType")), RankingKit::Field(arg, "data"));
});
// Refills a list that already exists and does nothing otherwise. It takes no kind, because the
// list keeps the one it was opened with; the data must therefore belong to that same ranking.
TOV_CONTENT_CALL("UIRankingListPopup.ReInitData", [](const JsonPtr& arg) {
    if (UIRankingListPopup* w = UIRankingListPopup::GetInst()) w->ReInitData(RankingKit::Field(arg, "data"));
});
TOV_CONTENT_CALL("UIRankingRewardPopup.SetActive", [](const JsonPtr& arg) {
    UIRankingRewardPopup::Open(RankingKit::Int(arg, "rank"), static_cast<RK>(RankingKit::Int(arg, "listType")), RankingKit::Int(arg, "stageId"),
                               RankingKit::Field(arg, "data"));
});
// The argument is a bare JSON number, not an object. Null or anything that is not an exact integer
// becomes 0, and the popup is told even then.
TOV_CONTENT_CALL("UIRankingRewardPopup.RewardAfter", [](const JsonPtr& stage) {
    if (UIRankingRewardPopup* w = UIRankingRewardPopup::GetInst())
        w->RewardAfter(stage && stage->ExactInteger() ? static_cast<int32_t>(*stage->ExactInteger()) : 0);
});

// ---- shared ----------------------------------------------------------------------------------------

namespace Ranking {

// Sends the request and returns without waiting; nothing on screen changes here. Both world raid
// lists share one request and differ by the number 1 for day and 2 for night. There is no default
// case, so a value outside the listed kinds falls through the switch and sends nothing.
void RequestPage(Kind kind, int32_t page) {
    SocketManager* m = RankingKit::Socket();
    if (!m) return;
    switch (kind) {
        case Kind::Guild: return BattleContent::SendGuildRanking(*m, page);
        case Kind::TurnBattle: return BattleContent::SendNormalBattlePower(*m, page);
        case Kind::RealBattle: return BattleContent::SendTowerBattlePower(*m, page);
        case Kind::Tower: return BattleContent::SendTowerStage(*m, page);
        case Kind::MainStage: return BattleContent::SendNormalStage(*m, page);
        case Kind::Colosseum: return BattleContent::SendColosseumRankList(*m, page);
        case Kind::Arena: return BattleContent::SendPremiumArenaRankList(*m, page, 0);
        case Kind::MayhemArena: return BattleContent::SendMayhemArenaRankList(*m, page);
        case Kind::WorldRaidDay: return BattleContent::SendWorldRaidRankList(*m, 1, page);
        case Kind::WorldRaidNight: return BattleContent::SendWorldRaidRankList(*m, 2, page);
        case Kind::SymbolDungeon: return BattleContent::SendSymbolDungeonRanking(*m, page);
        case Kind::GuildBattle: return BattleContent::SendGuildBattleWorldRanking(*m, page);
    }
}

// Ranks 1 to 3 have their own medal, for example 2 gives "Icon_Rank_02". Everything else shares
// "Icon_Rank_04", including 0, which the popups use for a player or guild without a rank.
std::string MedalName(int32_t rank) {
    if (rank >= 1 && rank <= 3) return "Icon_Rank_0" + std::to_string(rank);
    return "Icon_Rank_04";
}

// The label needs the kingdom as well as the stage, and ranking data carries just the stage id, so
// the kingdom is looked up from it first.
std::string StoryStageLabel(int32_t stageId) {
    return StoryProgress::StageLabel(StoryDataBase::GetNormalStoryPvEtoKingdom(stageId), stageId);
}

// Gives an empty string for a null value, for something that is not an object and for a missing
// key, so callers can put the result on a label without testing it.
std::string Text(const JsonPtr& o, std::string_view key) {
    if (!o || !o->IsObject()) return {};
    return qoDB::JsonText(*o, key).value_or(std::string());
}

// Labels read bracketed codes in their text as formatting. Names chosen by players and guilds go
// through here so that a name such as "[ff0000]X" is shown as typed and does not recolour the
// label.
std::string Plain(const std::string& s) {
    return engine::ui::UILabel::EscapeSymbols(s);
}

void ShowProfile(int64_t userId, int32_t slotMode) {
    if (SocketManager* m = RankingKit::Socket())
        m->SendGetProfile(userId, SocketManager::SendUserType::UserInfoShow, slotMode, false);
}

// Copies the entries in the order received and adds one element for each, even when its user
// cannot be read. Row i of the reward screen thus belongs to element i, which the index from
// FirstUnclaimed relies on.
std::vector<std::shared_ptr<qoDB::RankAchieveInfo>> AchieveEntries(const JsonPtr& data, std::string_view key) {
    std::vector<std::shared_ptr<qoDB::RankAchieveInfo>> out;
    for (const auto& e : RankingKit::List(data, key)) {
        auto r = std::make_shared<qoDB::RankAchieveInfo>();
        r->id = RankingKit::Int(e, "id");
        r->stageId = RankingKit::Int(e, "stageId");
        r->reward = RankingKit::Int(e, "reward");
        r->rewardGroupId = RankingKit::Int(e, "rewardGroupId");
        r->achieveId = RankingKit::Int(e, "achieveId");
        r->ranking = RankingKit::Int(e, "ranking");
        r->like = RankingKit::Int(e, "like");
        r->user = RankUser(e);
        out.push_back(std::move(r));
    }
    return out;
}

// Gives the index of the first entry whose reward is 0, or -1 when there is none. With rewards 1,
// 1, 0, 0 the result is 2. The index counts from 0, while the scroll code in RewardAfter counts
// from 1.
int32_t FirstUnclaimed(const std::vector<std::shared_ptr<qoDB::RankAchieveInfo>>& list) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->reward == 0) return static_cast<int32_t>(i);
    return -1;
}

// Creates the row's widgets only. The caller still has to call Initialize with an entry and set
// onReceive; until then the receive button does nothing. A null grid gives a null row.
UIListItem_RankingReward* MakeRewardRow(GameObject* grid, int32_t index) {
    if (!grid) return nullptr;
    GameObject* go = Build::Child(grid, "ListItem_RankingReward_" + std::to_string(index));
    auto* row = go->AddComponent<UIListItem_RankingReward>();
    // The row's own backing, under its texts.
    Build::Button(go, "btn_Row", "", row, &UIListItem_RankingReward::OnClick_Row, 680, 84, 0)
        ->GetComponent<engine::ui::UISprite>()
        ->set_spriteName("listitem_bg");
    row->tex_Portrait = RankTexture(Build::At(Build::Texture(go, "tex_Portrait", 60, 60, 2), {-300, 0, 0}));
    row->label_Title = RankingKit::Text(go, "label_Title", {-150, 20, 0});
    row->label_Name = RankingKit::Text(go, "label_Name", {-150, -5, 0});
    row->label_GuildName = RankingKit::Text(go, "label_GuildName", {-150, -28, 0}, 16);
    row->label_Reward = RankingKit::Text(go, "label_Reward", {100, 0, 0}, 16);
    row->btn_Receive = RankGo(Build::At(Build::Button(go, "btn_Receive", qoLocalization::Get("Txt_Receive"), row,
                                                      &UIListItem_RankingReward::OnClick_Receive, 120, 44, 3),
                                        {270, 0, 0})
                                  ->gameObject());
    row->obj_Done = RankingKit::Obj(go, "obj_Done", false);
    return row;
}

}  // namespace Ranking

// ---- hub -------------------------------------------------------------------------------------------

void UIRankingSection::OnClick_Lock() {
    if (lockParam == -2) return;  // the guild war's overlay only shows its stage
    // With a parameter of 0 or more the message is asked for with that value; with -1 it is asked
    // for by content alone. The parameter comes from the section table in BuildRankingHub.
    if (lockParam >= 0)
        ContentLocks::ShowContentsLock(content, lockParam);
    else
        ContentLocks::ShowContentsLock(content);
}

void UIRanking::Open(JsonPtr d) {
    SetActive(true);
    // The instance is fetched after SetActive and may be missing, in which case the data is
    // dropped. The data is stored before Initialize because SetSections reads it from the field.
    if (UIRanking* w = GetInst()) {
        w->data = std::move(d);
        w->Initialize();
    }
}

void UIRanking::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

void UIRanking::OnDestroyAfter() {
    data.reset();
    CFunc::UnLoadBundle("lobby_uiranking");
}

void UIRanking::Initialize() {
    // The locks and the red dot do not depend on the ranking data, so they are still right when
    // SetSections finds no data and leaves early.
    SetLocks();
    SetSections();
    SetNotice();
}

void UIRanking::SetLocks() {
    // Names exactly the sections the table marks lockable. Symbol and Normal have no overlay and
    // are left out; the test on obj_Lock also skips a section that was not built.
    for (UIRankingSection* s : {sec_Guild.get(), sec_GuildBattle.get(), sec_Tower.get(), sec_Colosseum.get(),
                                sec_Arena.get(), sec_Mayhem.get(), sec_WorldRaidDay.get(), sec_WorldRaidNight.get()}) {
        if (!s || !s->obj_Lock) continue;
        const bool closed = !ContentLocks::IsContentOpen(s->content);
        Show(s->obj_Lock.get(), closed);
        // The label is written only while the content is closed, with the stage that opens it put
        // into the text. On an open section it is hidden together with its parent, so its old text
        // does not matter.
        if (closed)
            SetText(s->label_Lock.get(), AdventureUi::Format(RankingKit::Key("Txt_Edit_Spell_NotEnough"),
                                                             ContentLocks::GetContentsLockStage(s->content)));
    }
}

namespace {

// Resets a section that has no top entry. The mark textures are tested before the portrait because
// guild sections own a portrait as well and would otherwise be taken for a player's.
void EmptySection(UIRankingSection* s, const std::string& value) {
    if (!s) return;
    SetText(s->label_Name.get(), "-");
    SetText(s->label_Value.get(), value);
    // The empty face: a guild section hides its mark, a player's section shows the empty picture.
    if (s->tex_Mark || s->tex_MarkBg) {
        if (s->tex_Mark) Show(s->tex_Mark->gameObject(), false);
        if (s->tex_MarkBg) Show(s->tex_MarkBg->gameObject(), false);
    } else if (s->tex_Portrait) {
        s->tex_Portrait->mainTexture = UI::LoadTexture("icon", "Icon_Empty");
    }
}

// An entry counts when it exists and its content is open to this player; NoContents stands for a
// ranking without such a condition. The symbol section has no lock overlay, so while its content
// is closed the empty face is the only sign of it.
bool Counts(const JsonPtr& entry, UC content) {
    return entry && (content == UC::NoContents || ContentLocks::IsContentOpen(content));
}

// A section of a ranked player: shown when its user id passes the section's test.
void UserSection(UIRankingSection* s, const JsonPtr& entry, bool allowZero, const std::function<std::string(int32_t)>& value,
                 const std::string& emptyValue) {
    if (!s) return;
    auto user = entry ? RankUser(entry) : nullptr;
    // The entry, the content and the user all have to pass. The arena is called with allowZero, so
    // user id 0 is shown there, while the other sections treat 0 as nobody and show the empty
    // face. A negative id is refused in both cases.
    const bool shown = Counts(entry, s->content) && user && (allowZero ? user->userId >= 0 : user->userId > 0);
    if (!shown) return EmptySection(s, emptyValue);
    SetText(s->label_Name.get(), Ranking::Plain(user->name));
    // The caller supplies the wording, so one function serves plain scores, tower floors and story
    // stages. The number under "value" is a score in one ranking and a stage id in another.
    SetText(s->label_Value.get(), value(RankingKit::Int(entry, "value")));
    UnitIconWidgets::SetPortraitIcon(s->tex_Portrait.get(), user->portrait, false);
}

// The points come in as a parameter because the two guild rankings keep them in different places:
// the guild ranking has "point" in the entry, the guild war has "totalPoint" inside a nested
// "ranking" object. Name, id and mark are read from the entry in both cases.
void GuildSection(UIRankingSection* s, const JsonPtr& entry, int32_t point) {
    if (!s) return;
    if (!Counts(entry, s->content)) {
        EmptySection(s, "0");
        return;
    }
    SetText(s->label_Name.get(), Ranking::Plain(Ranking::Text(entry, "name")));
    SetText(s->label_Value.get(), ShortT(point));
    // EmptySection hides the background, and the same section can be filled again by a later Open,
    // so it has to be switched on here.
    if (s->tex_MarkBg) Show(s->tex_MarkBg->gameObject(), true);
    CFunc::SetGuildMark(RankingKit::Int(entry, "id"), s->tex_Mark.get(), RankingKit::Int(entry, "markIcon"), s->tex_MarkBg.get(),
                        RankingKit::Int(entry, "markBackground"));
}

}  // namespace

void UIRanking::SetSections() {
    // Without an object to read, the sections keep the faces they had, and only a log line tells
    // of it.
    if (!data || !data->IsObject()) {
        Debug::Log("UIRanking Data NULL", DLogType::UI);
        return;
    }
    const auto plain = [](int32_t v) { return ShortT(v); };
    const JsonPtr guild = RankingKit::Field(data, "guild");
    GuildSection(sec_Guild.get(), guild, RankingKit::Int(guild, "point"));
    const JsonPtr guildWar = RankingKit::Field(data, "guildBatle");
    GuildSection(sec_GuildBattle.get(), guildWar, RankingKit::Int(RankingKit::Field(guildWar, "ranking"), "totalPoint"));
    UserSection(sec_Arena.get(), RankingKit::Field(data, "arena"), true, plain, "-");
    UserSection(sec_Colosseum.get(), RankingKit::Field(data, "colosseum"), false, plain, "-");
    UserSection(
        sec_Tower.get(), RankingKit::Field(data, "tower"), false,
        [](int32_t v) { return AdventureUi::Format(RankingKit::Key("Txt_Floor"), ShortT(v)); },
        AdventureUi::Format(RankingKit::Key("Txt_Floor"), "0"));
    UserSection(
        sec_Symbol.get(), RankingKit::Field(data, "symbolDungeon"), false,
        [](int32_t v) { return AdventureUi::Format(RankingKit::Key("Txt_symbol_Symbol_Rank_Score"), ShortT(v)); },
        AdventureUi::Format(RankingKit::Key("Txt_symbol_Symbol_Rank_Score"), "0"));
    UserSection(sec_Normal.get(), RankingKit::Field(data, "normal"), false, [](int32_t v) { return Ranking::StoryStageLabel(v); },
                "-");
    UserSection(sec_Mayhem.get(), RankingKit::Field(data, "mayhem"), false, plain, "-");
    UserSection(sec_WorldRaidDay.get(), RankingKit::Field(data, "worldRaid1"), false, plain, "-");
    UserSection(sec_WorldRaidNight.get(), RankingKit::Field(data, "worldRaid2"), false, plain, "-");
}

void UIRanking::SetNotice() {
    bool on = false;
    // Covers the ten alert ids from 10351 to 10360, both ends included. One of them with a
    // positive value is enough for the dot; a missing alert counts as off.
    for (int32_t id = 10351; id <= 10360; ++id)
        if (qoDB::AlertInfo* a = UIHud_Lobby::GetReddotAlert(id); a && a->Value > 0) on = true;
    Show(obj_RewardReddot.get(), on);
}

// The hub's ranking buttons ask for page 1, which matches the page number UIRankingListPopup::Open
// starts with. The click itself does not open the list; that happens when the data reaches the
// content call.
void UIRanking::OnClick_Guild() { Ranking::RequestPage(RK::Guild, 1); }
void UIRanking::OnClick_TurnBattle() { Ranking::RequestPage(RK::TurnBattle, 1); }
void UIRanking::OnClick_RealBattle() { Ranking::RequestPage(RK::RealBattle, 1); }
void UIRanking::OnClick_Tower() { Ranking::RequestPage(RK::Tower, 1); }
void UIRanking::OnClick_MainStage() { Ranking::RequestPage(RK::MainStage, 1); }
void UIRanking::OnClick_Colosseum() { Ranking::RequestPage(RK::Colosseum, 1); }
void UIRanking::OnClick_Arena() { Ranking::RequestPage(RK::Arena, 1); }
void UIRanking::OnClick_Mayhem() { Ranking::RequestPage(RK::MayhemArena, 1); }
void UIRanking::OnClick_WorldRaidDay() { Ranking::RequestPage(RK::WorldRaidDay, 1); }
void UIRanking::OnClick_WorldRaidNight() { Ranking::RequestPage(RK::WorldRaidNight, 1); }
void UIRanking::OnClick_Symbol() { Ranking::RequestPage(RK::SymbolDungeon, 1); }
void UIRanking::OnClick_GuildBattle() { Ranking::RequestPage(RK::GuildBattle, 1); }

void UIRanking::OnClick_Reward() {
    // The hall of fame is told which view to show before the request goes out, so the choice is in
    // place by the time an answer can arrive.
    UIFameHallPopup::PendingView(static_cast<int32_t>(EUtil::BattleSlotMode::MainStory));
    if (SocketManager* m = RankingKit::Socket()) BattleContent::SendAchieveList(*m, static_cast<int32_t>(EUtil::BattleSlotMode::MainStory));
}

void UIRanking::OnClick_Exit() {
    Close();
}

// ---- list ------------------------------------------------------------------------------------------

void UIRankingListPopup::Open(RK kind, JsonPtr data) {
    SetActive(true);
    UIRankingListPopup* w = GetInst();
    if (!w) return;
    // Kind, page and data have to be in place before Refresh, which picks the fill method by kind.
    // The page is set back to 1 here, while ReInitData leaves it alone so that paging goes on from
    // where it was.
    w->rankType = kind;
    w->nPage = 1;
    w->rankListData = std::move(data);
    w->Refresh();
}

void UIRankingListPopup::ReInitData(JsonPtr data) {
    rankListData = std::move(data);
    Refresh();
}

void UIRankingListPopup::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

void UIRankingListPopup::OnDisableAfter() {
    // Frees the parsed entries when the popup is hidden. The JSON stays in rankListData, from
    // which Refresh can build the lists again.
    UIPopupBase_::OnDisableAfter();
    RankingList.clear();
    GuildRankingList.clear();
    GuildWorldRankers.clear();
}

// Rebuilds the whole list from rankListData. The order matters: the fill step may change nPage and
// nMaxPage, which SetPage prints, and it sets nTotalCnt, which BuildRows and the "no list" label
// depend on. All three entry lists are cleared, since just one of them is refilled for the current
// kind.
void UIRankingListPopup::Refresh() {
    AdventureUi::ClearChildren(grid.get());
    RankingList.clear();
    GuildRankingList.clear();
    GuildWorldRankers.clear();
    // The page limit for the rankings whose data brings none. FillGuildBattle replaces it with its
    // own number, and the reset here keeps that number from lasting into another ranking.
    nMaxPage = 5;
    if (rankType == RK::Guild)
        FillGuild();
    else if (rankType == RK::GuildBattle)
        FillGuildBattle();
    else
        FillCharacter();
    // Only these three kinds have an achievement request in OnClick_Reward, so the button is
    // hidden for the others. Add a kind in both places.
    Show(btn_Reward.get(), rankType == RK::Tower || rankType == RK::MainStage || rankType == RK::SymbolDungeon);
    SetPage();
    BuildRows();
    Show(label_NoList ? label_NoList->gameObject() : nullptr, nTotalCnt < 1);
}

void UIRankingListPopup::SetMyRank(int32_t rank) {
    SetText(label_MyRank.get(), rank < 1 ? RankingKit::Key("Txt_UserInfo_Rank_None") : ShortT(rank));
    if (spr_MyRank) spr_MyRank->set_spriteName(Ranking::MedalName(rank));
}

// The sprite argument also picks the block: with an icon name the point block is shown, without
// one the stage block. Hiding the other is needed because both draw at the same place and the
// popup is reused between rankings.
void UIRankingListPopup::SetMyValue(const std::string& value, const std::string& sprite) {
    const bool point = !sprite.empty();
    Show(obj_MyPoint.get(), point);
    Show(obj_MyStage.get(), !point);
    if (point) {
        SetText(label_MyPoint.get(), value);
        if (spr_MyPoint) spr_MyPoint->set_spriteName(sprite);
    } else {
        SetText(label_MyStage.get(), value);
    }
}

void UIRankingListPopup::FillCharacter() {
    struct Head {
        const char* title;
        const char* column;
        bool inMy;           // own rank and value under "my"
        const char* value;   // the own value's key
        const char* sprite;  // empty: the stage block
        const char* rowKey;  // the rows' value key
    };
    // The position in this table is the numeric value of the Kind, and slot 0 is a filler so that
    // the real rows begin at 1. Reordering the enum without reordering the rows would give a
    // ranking another one's title and keys.
    static const Head heads[] = {
        {},
        {"Txt_TurnCombatPower_Rank", "Txt_BattlePower", false, "myBattlePower", "Icon_AP", "battlePower"},
        {"Txt_CombatPower_Rank", "Txt_BattlePower", false, "myBattlePower", "Icon_AP", "battlePower"},
        {"Txt_UserInfo_Tower_Rank", "Txt_Achieve_Level", false, "myStageId", "", "stageId"},
        {"Txt_UserInfo_Story_Rank", "Txt_Achieve_Level", false, "myStageId", "", "stageId"},
        {"Txt_UserInfo_Colosseum_Rank", "Dat_Colosseum_Point", true, "value", "Icon_Trophy", "value"},
        {"Txt_UserInfo_Arena_Rank", "Dat_Arena_Point", true, "value", "Icon_HighTrophy", "value"},
        {"Txt_Super_Mayhem_Ranking", "Dat_Super_Mayhem_Point", true, "value", "Icon_FairTrophy", "value"},
        {"Txt_Title_World_Raid_Ranking_Day", "Txt_Ui_Hp_Step_Decrease_2", true, "hpStep", "Icon_WorldRaid_MonHeart",
         "hpStep"},
        {"Txt_Title_World_Raid_Ranking_Night", "Txt_Ui_Hp_Step_Decrease_2", true, "hpStep", "Icon_WorldRaid_MonHeart",
         "hpStep"},
        {"Txt_Rank_SymbolDungeon", "Txt_Achieve_Level", false, "myPoint", "", "stageId"},
    };
    const int32_t k = static_cast<int32_t>(rankType);
    // Keeps the index inside the table's rows 1 to 10. The two guild rankings do not come through
    // here; Refresh sends them to their own fill methods.
    if (k < 1 || k > 10) return;
    const Head& h = heads[k];
    Show(obj_Char.get(), true);
    Show(obj_Guild.get(), false);
    SetText(label_Title.get(), RankingKit::Key(h.title));
    SetText(label_Column1.get(), RankingKit::Key("Txt_UserInfo_Rank"));
    SetText(label_Column2.get(), RankingKit::Key(h.column));

    const qoTables* t = RPro::LT();
    const qoDB::User* me = t && t->Userinfo ? t->Userinfo.get() : nullptr;
    const std::string portrait = MyPortraitIconName();
    // The portrait is replaced only when its texture loads. On failure the name that was looked
    // for goes to the log and the rest of the own line is still filled.
    if (engine::TexturePtr texture = UI::LoadTexture("icon", portrait)) {
        if (tex_MyPortrait) tex_MyPortrait->mainTexture = texture;
    } else {
        Debug::Log("MyInitData :: Error Texture Load Error = " + portrait, DLogType::UI);
    }
    SetText(label_MyName.get(), me ? me->NickName : std::string());
    SetText(label_MyGuild.get(), me && me->guildId > 0 ? Ranking::Plain(me->guildName) : RankingKit::Key("Txt_UserInfo_Guild_None"));
    CFunc::SetGuildMark(me ? me->guildId : 0, tex_MyMark.get(), me ? me->guildMark : 0, tex_MyMarkBg.get(),
                        me ? me->guildBg : 0);

    // The player's own numbers come in two shapes. For the arena they are "ranking" and "value"
    // inside "my"; for the tower they are "myRanking" and "myStageId" beside the list. From here
    // on both are read through the same variable.
    const JsonPtr mine = h.inMy ? RankingKit::Field(rankListData, "my") : rankListData;
    myRanking = RankingKit::Int(mine, h.inMy ? "ranking" : "myRanking");
    const int32_t ownValue = RankingKit::Int(mine, h.value);
    SetMyRank(myRanking);
    if (rankType == RK::Tower) {
        // Kept in a field, like myRanking, because OnClick_Reward sends both with the tower and
        // story requests long after this method has returned.
        myStageId = ownValue;
        SetMyValue(AdventureUi::Format(RankingKit::Key("Txt_Floor"), ShortT(ownValue)), "");
    } else if (rankType == RK::MainStage) {
        myStageId = ownValue;
        SetMyValue(Ranking::StoryStageLabel(ownValue), "");
    } else if (rankType == RK::SymbolDungeon) {
        myStageId = ownValue;
        SetMyValue(AdventureUi::Format(RankingKit::Key("Txt_symbol_Tower_Rank_Score"), ShortT(ownValue)), "");
    } else {
        SetMyValue(ShortT(ownValue), h.sprite);
    }
    Show(label_Desc ? label_Desc->gameObject() : nullptr, rankType == RK::SymbolDungeon);
    if (rankType == RK::SymbolDungeon) SetText(label_Desc.get(), RankingKit::Key("Txt_Symbol_Tower_Rank_Desc"));
    // The page named in the data wins over the one counted locally; without it the local number
    // stays. The guild fill methods do not read a page, so there the number set by the arrow
    // buttons stands.
    nPage = RankingKit::Int(rankListData, "page", nPage);

    const bool hasRankers = rankListData && rankListData->IsObject() && rankListData->HasField("rankers");
    for (const auto& e : RankingKit::List(rankListData, "rankers")) {
        auto r = std::make_shared<qoDB::RankInfo>();
        r->ranking = RankingKit::Int(e, "ranking");
        const int32_t v = RankingKit::Int(e, h.rowKey);
        // The comparison goes through string_view so that the text is compared and not the
        // pointers. RankInfo has two places for the value: stage ids go to stageId, and everything
        // else, trophies and raid steps included, goes to battlePower.
        // UIListItem_Ranking::InitUser reads them back by the same split.
        if (std::string_view(h.rowKey) == "stageId")
            r->stageId = v;
        else
            r->battlePower = v;
        r->user = RankUser(e);
        RankingList.push_back(std::move(r));
    }
    // Rows are shown by rank, whatever order they came in. The sort is stable, so players who
    // share a rank keep the order in which they were received.
    std::stable_sort(RankingList.begin(), RankingList.end(),
                     [](const auto& a, const auto& b) { return a->ranking < b->ranking; });
    nTotalCnt = static_cast<int32_t>(RankingList.size());
    // The message appears only when the data holds a "rankers" field that gave no rows. When the
    // field is missing there is no message, though Refresh still shows the "no list" label.
    if (hasRankers && RankingList.empty()) AdventureUi::Toast("Txt_NoRank_Info");
}

void UIRankingListPopup::FillGuild() {
    Show(obj_Char.get(), false);
    Show(obj_Guild.get(), true);
    SetText(label_Title.get(), RankingKit::Key("Txt_Guild_Ranking"));
    SetText(label_Column1.get(), RankingKit::Key("Txt_Guild_Info_Title"));
    SetText(label_Column2.get(), RankingKit::Key("Txt_Honor"));
    Show(label_Desc ? label_Desc->gameObject() : nullptr, false);
    const JsonPtr my = RankingKit::Field(rankListData, "myGuild");
    // An id below 1 means the player has no guild. The own line is then filled with placeholders
    // and not skipped, since it may still show what an earlier ranking wrote into it.
    if (RankingKit::Int(my, "id") < 1) {
        CFunc::SetGuildMark(0, tex_MyMark.get(), 0, tex_MyMarkBg.get(), 0);
        SetText(label_MyName.get(), "-");
        SetMyValue("0", "Icon_Guild_Contribution");
        SetMyRank(0);
    } else {
        CFunc::SetGuildMark(RankingKit::Int(my, "id"), tex_MyMark.get(), RankingKit::Int(my, "markIcon"), tex_MyMarkBg.get(),
                            RankingKit::Int(my, "markBackground"));
        SetText(label_MyName.get(), Ranking::Plain(Ranking::Text(my, "name")));
        SetMyValue(ShortT(RankingKit::Int(my, "point")), "Icon_Guild_Contribution");
        SetMyRank(RankingKit::Int(my, "rank"));
    }
    for (const auto& e : RankingKit::List(rankListData, "ranking")) {
        auto g = std::make_shared<qoDB::GRankInfo>();
        g->ranking = RankingKit::Int(e, "rank");
        g->id = RankingKit::Int(e, "id");
        g->name = Ranking::Text(e, "name");
        g->masterUserId = ContentRequests::Long(e, "masterUserId", 0);
        g->masterName = Ranking::Text(e, "masterName");
        g->point = RankingKit::Int(e, "point");
        g->markIcon = RankingKit::Int(e, "markIcon");
        g->markBackground = RankingKit::Int(e, "markBackground");
        GuildRankingList.push_back(std::move(g));
    }
    std::stable_sort(GuildRankingList.begin(), GuildRankingList.end(),
                     [](const auto& a, const auto& b) { return a->ranking < b->ranking; });
    nTotalCnt = static_cast<int32_t>(GuildRankingList.size());
    if (nTotalCnt == 0) AdventureUi::Toast("Txt_NoRank_Info");
}

void UIRankingListPopup::FillGuildBattle() {
    Show(obj_Char.get(), false);
    Show(obj_Guild.get(), true);
    SetText(label_Title.get(), RankingKit::Key("Txt_Story_Guild"));
    SetText(label_Column1.get(), RankingKit::Key("Txt_MyGuildwar_Info"));
    SetText(label_Column2.get(), RankingKit::Key("Txt_Guildwar_Preview_League"));
    // The guild war data is parsed by a constructor that can throw. On a failure info stays null,
    // and the rest of the method treats that as no own guild, no rows and a single page.
    std::unique_ptr<qoDB::GuildWorldRankInfo> info;
    try {
        if (rankListData && rankListData->IsObject()) info = std::make_unique<qoDB::GuildWorldRankInfo>(*rankListData);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("UIRankingListPopup: guild war ranking: ") + e.what());
    }
    const auto* my = info && info->my ? info->my.get() : nullptr;
    if (!my || !my->guildBase || my->guildBase->id < 1) {
        CFunc::SetGuildMark(0, tex_MyMark.get(), 0, tex_MyMarkBg.get(), 0);
        SetText(label_MyName.get(), "-");
        SetMyValue("0", "Icon_GuildWar_Medal");
        SetMyRank(0);
    } else {
        CFunc::SetGuildMark(my->guildBase->id, tex_MyMark.get(), my->guildBase->markIcon, tex_MyMarkBg.get(),
                            my->guildBase->markBackground);
        SetText(label_MyName.get(), Ranking::Plain(my->guildBase->name));
        SetMyValue(CFunc::T(my->ranking ? my->ranking->totalPoint : 0), "Icon_GuildWar_Medal");
        SetMyRank(my->ranking ? my->ranking->rank : 0);
    }
    if (info) GuildWorldRankers = info->rankers;
    // A missing entry or ranking is sorted as rank 0, ahead of rank 1, and the comparator tests
    // for null because it runs over the raw list. Treating both sides alike keeps the ordering
    // consistent, which the sort requires.
    std::stable_sort(GuildWorldRankers.begin(), GuildWorldRankers.end(), [](const auto& a, const auto& b) {
        return (a && a->ranking ? a->ranking->rank : 0) < (b && b->ranking ? b->ranking->rank : 0);
    });
    // The number of pages follows the number of groups, and is at least 1 so that the page label
    // never reads "1/0" and the right arrow stays hidden.
    nMaxPage = info ? std::max(1, info->maxGroup) : 1;
    nTotalCnt = static_cast<int32_t>(GuildWorldRankers.size());
    if (nTotalCnt == 0) AdventureUi::Toast("Txt_NoRank_Info");
    Show(label_Desc ? label_Desc->gameObject() : nullptr, true);
    SetText(label_Desc.get(), RankingKit::Key("Txt_No_Guildwar_Rank_Info"));
}

void UIRankingListPopup::BuildRows() {
    // nTotalCnt must be the size of the list that belongs to rankType, since it is the only bound
    // for the index below. Each fill method sets it from the list it has just filled.
    for (int32_t i = 0; i < nTotalCnt; ++i) {
        GameObject* go = Build::Child(grid.get(), "ListItem_Ranking_" + std::to_string(i));
        auto* row = go->AddComponent<UIListItem_Ranking>();
        BuildRankRow(*go, row);
        if (rankType == RK::Guild)
            row->InitGuild(*GuildRankingList[static_cast<size_t>(i)]);
        else if (rankType == RK::GuildBattle)
            row->InitGuildBattle(*GuildWorldRankers[static_cast<size_t>(i)]);
        else
            row->InitUser(rankType, *RankingList[static_cast<size_t>(i)]);
    }
    // The rows get their places before the scroll view is reset, because the view measures its
    // content by where the rows stand.
    if (grid)
        if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
    // Each page starts at its first row, not where the last one was scrolled to.
    if (GameObject* g = grid.get())
        if (engine::Transform* at = g->transform()->parent())
            if (auto* sv = at->GetComponent<engine::ui::UIScrollView>()) {
                // Drops the bounds measured for the previous rows, so that ResetPosition works
                // with the new ones. The scroll view is found as the grid's parent, which is how
                // BuildRankingList nests them.
                sv->InvalidateBounds();
                sv->ResetPosition();
            }
}

void UIRankingListPopup::SetPage() {
    // On page 1 of 5 this reads "1/5" with only the right arrow shown; on page 5 only the left one
    // is left. With a single page both are hidden.
    SetText(label_PageNum.get(), base::CsFormat::Format("{0}/{1}", nPage, nMaxPage));
    Show(btn_Left.get(), nPage > 1);
    Show(btn_Right.get(), nPage < nMaxPage);
}

void UIRankingListPopup::OnClick_Left() {
    // The number is kept at 1 or more and shown at once, while the old rows stay until new data
    // reaches Refresh. The right arrow works the same way against nMaxPage: on page 5 of 5, min(6,
    // 5) gives 5.
    nPage = std::max(nPage - 1, 1);
    SetPage();
    Ranking::RequestPage(rankType, nPage);
}

void UIRankingListPopup::OnClick_Right() {
    nPage = std::min(nPage + 1, nMaxPage);
    SetPage();
    Ranking::RequestPage(rankType, nPage);
}

void UIRankingListPopup::OnClick_Reward() {
    SocketManager* m = RankingKit::Socket();
    // Nothing is sent or noted without a socket. Tower and story send the rank and stage that
    // FillCharacter stored; the symbol dungeon sends neither and names the hall of fame's view
    // first instead.
    if (!m) return;
    if (rankType == RK::Tower)
        BattleContent::SendTowerStageAchieve(*m, myRanking, static_cast<int32_t>(rankType), myStageId);
    else if (rankType == RK::MainStage)
        BattleContent::SendNormalStageAchieve(*m, myRanking, static_cast<int32_t>(rankType), myStageId);
    else if (rankType == RK::SymbolDungeon) {
        UIFameHallPopup::PendingView(static_cast<int32_t>(EUtil::BattleSlotMode::SymbolDungeon));
        BattleContent::SendSymbolDungeonAchieve(*m);
    }
}

void UIRankingListPopup::OnClick_Exit() {
    Close();
}

// ---- rows ------------------------------------------------------------------------------------------

void UIListItem_Ranking::InitUser(RK kind, const qoDB::RankInfo& info) {
    Show(obj_User.get(), true);
    Show(obj_Guild.get(), false);
    // 0 stands for an unreadable user, and OnClick_Row opens no profile for it. Such a row still
    // shows its rank and value, because those come from the entry and not from the user.
    UserID = info.user ? info.user->userId : 0;
    SetText(label_Rank.get(), std::to_string(info.ranking));
    if (spr_Rank) spr_Rank->set_spriteName(Ranking::MedalName(info.ranking));
    const qoDB::UserSimpleData* u = info.user.get();
    if (u) {
        UnitIconWidgets::SetPortraitIcon(tex_Portrait.get(), u->portrait, false);
        SetText(label_Name.get(), Ranking::Plain(u->name));
        SetText(label_GuildName.get(), GuildOf(*u) < 1 ? RankingKit::Key("Txt_UserInfo_Guild_None") : Ranking::Plain(u->guildName));
        CFunc::SetGuildMark(GuildOf(*u), tex_Mark.get(), u->guildmarkIcon, tex_MarkBg.get(), u->guildmarkBackground);
    }
    // The same three kinds for which FillCharacter stores a stage id. For the others the number is
    // in battlePower, so a new kind has to be put on the same side in both places.
    const bool stage = kind == RK::Tower || kind == RK::MainStage || kind == RK::SymbolDungeon;
    Show(obj_Stage.get(), stage);
    Show(obj_Point.get(), !stage);
    if (kind == RK::Tower)
        SetText(label_Stage.get(), AdventureUi::Format(RankingKit::Key("Txt_Floor"), CFunc::T(info.stageId)));
    else if (kind == RK::SymbolDungeon)
        SetText(label_Stage.get(), AdventureUi::Format(RankingKit::Key("Txt_symbol_Tower_Rank_Score"), CFunc::T(info.stageId)));
    else if (kind == RK::MainStage)
        SetText(label_Stage.get(), Ranking::StoryStageLabel(info.stageId));
    else {
        SetText(label_Point.get(), CFunc::T(info.battlePower));
        const char* sprite = kind == RK::Colosseum     ? "Icon_Trophy"
                             : kind == RK::Arena       ? "Icon_HighTrophy"
                             : kind == RK::MayhemArena ? "Icon_FairTrophy"
                             : (kind == RK::WorldRaidDay || kind == RK::WorldRaidNight) ? "Icon_WorldRaid_MonHeart"
                                                                                         : "Icon_Force";
        if (spr_Point) spr_Point->set_spriteName(sprite);
    }
}

void UIListItem_Ranking::InitGuild(const qoDB::GRankInfo& info) {
    Show(obj_User.get(), false);
    Show(obj_Guild.get(), true);
    Show(obj_Point.get(), true);
    Show(obj_Stage.get(), false);
    GuildID = info.id;
    SetText(label_Rank.get(), std::to_string(info.ranking));
    if (spr_Rank) spr_Rank->set_spriteName(Ranking::MedalName(info.ranking));
    SetText(label_Name.get(), Ranking::Plain(info.name));
    // The guild layout shows this label in place of label_Name, which is hidden with the player's
    // block. Both names are escaped before they are joined, so the separator itself stays plain.
    SetText(label_Master.get(), Ranking::Plain(info.name) + " / " + Ranking::Plain(info.masterName));
    SetText(label_Point.get(), ShortT(info.point));
    if (spr_Point) spr_Point->set_spriteName("Icon_Guild_Contribution");
    CFunc::SetGuildMark(info.id, tex_Mark.get(), info.markIcon, tex_MarkBg.get(), info.markBackground);
}

void UIListItem_Ranking::InitGuildBattle(const qoDB::GuildBattleRanking& info) {
    Show(obj_User.get(), false);
    Show(obj_Guild.get(), true);
    Show(obj_Point.get(), true);
    Show(obj_Stage.get(), false);
    // Base data and ranking are optional parts of an entry. Without a ranking the rank is 0 and
    // takes the shared medal; without base data the guild id is 0, which makes the guild button do
    // nothing.
    const int32_t rank = info.ranking ? info.ranking->rank : 0;
    GuildID = info.guildBase ? info.guildBase->id : 0;
    SetText(label_Rank.get(), std::to_string(rank));
    if (spr_Rank) spr_Rank->set_spriteName(Ranking::MedalName(rank));
    const std::string name = info.guildBase ? Ranking::Plain(info.guildBase->name) : std::string();
    SetText(label_Name.get(), name);
    SetText(label_Master.get(), name);
    // The value in this list is the league group, not a score, so the point icon is hidden while
    // its block stays on for the text.
    Show(spr_Point ? spr_Point->gameObject() : nullptr, false);
    SetText(label_Point.get(), AdventureUi::Format(RankingKit::Key("Txt_Guildwar_League_Tier"),
                                                   info.ranking ? info.ranking->matchGroup : 0));
    if (info.guildBase)
        CFunc::SetGuildMark(info.guildBase->id, tex_Mark.get(), info.guildBase->markIcon, tex_MarkBg.get(),
                            info.guildBase->markBackground);
}

void UIListItem_Ranking::OnClick_Row() {
    if (UserID > 0) Ranking::ShowProfile(UserID, static_cast<int32_t>(EUtil::BattleSlotMode::MainStory));
}

void UIListItem_Ranking::OnClick_Guild() {
    if (GuildID < 1) return;
    if (SocketManager* m = RankingKit::Socket()) GuildRequests::SendGuildInfoView(*m, GuildID);
}

// ---- rank achievement rows -------------------------------------------------------------------------

void UIListItem_RankingReward::Initialize(int32_t slotMode, const std::shared_ptr<qoDB::RankAchieveInfo>& e) {
    // The mode and entry are stored before the null test, so a row given no entry holds null and a
    // click on it does nothing. The mode then selects the title: story stages get a full stage
    // label, while the symbol dungeon and the tower print the stage number itself.
    battleSlotMode = slotMode;
    entry = e;
    if (!e) return;
    if (const qoDB::UserSimpleData* u = e->user.get()) {
        UnitIconWidgets::SetPortraitIcon(tex_Portrait.get(), u->portrait, false);
        SetText(label_Name.get(), Ranking::Plain(u->name));
        SetText(label_GuildName.get(), GuildOf(*u) > 0 ? Ranking::Plain(u->guildName) : std::string());
    }
    using M = EUtil::BattleSlotMode;
    if (slotMode == static_cast<int32_t>(M::MainStory))
        SetText(label_Title.get(), AdventureUi::Format(RankingKit::Key("Txt_Chapter_First"), Ranking::StoryStageLabel(e->stageId)));
    else if (slotMode == static_cast<int32_t>(M::SymbolDungeon))
        SetText(label_Title.get(), AdventureUi::Format(RankingKit::Key("Txt_SymbolTower_First"), e->stageId));
    else if (slotMode == static_cast<int32_t>(M::InfinityTower))
        SetText(label_Title.get(), AdventureUi::Format(RankingKit::Key("Txt_Floor_First"), e->stageId));
    // A reward of 1 means claimed and hides the receive button. RewardAfter writes the same 1 into
    // the entry, so that data and widgets agree after a claim.
    SetClaimed(e->reward == 1);
    // Every item of the group is drawn in turn; the last one stays on show.
    for (const auto& line : AdventureUi::GroupLines(e->rewardGroupId))
        SetText(label_Reward.get(), AdventureUi::ItemText(line.type, line.id, line.amount));
}

void UIListItem_RankingReward::SetClaimed(bool claimed) {
    Show(obj_Done.get(), claimed);
    Show(btn_Receive.get(), !claimed);
}

void UIListItem_RankingReward::OnClick_Receive() {
    // The row does not know which screen owns it; the owner sets the callback and decides what a
    // claim sends. Without a callback the click is ignored.
    if (onReceive) onReceive(this);
}

void UIListItem_RankingReward::OnClick_Row() {
    if (entry && entry->user) Ranking::ShowProfile(entry->user->userId, static_cast<int32_t>(EUtil::BattleSlotMode::MainStory));
}

// ---- rank achievement screen -----------------------------------------------------------------------

void UIRankingRewardPopup::Open(int32_t rank, RK kind, int32_t stageId, JsonPtr data) {
    SetActive(true);
    UIRankingRewardPopup* w = GetInst();
    if (!w) return;
    // Rank, kind, stage and data are all read by Initialize, so they are set first. Opening again
    // with other data goes through the same path and rebuilds the screen.
    w->MyRank = rank;
    w->rankType = kind;
    w->StageId = stageId;
    w->rewardListData = std::move(data);
    w->Initialize();
}

void UIRankingRewardPopup::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

void UIRankingRewardPopup::SetModel() {
    GameObject* anchor = tr_Model.get();
    if (!anchor) return;
    // Clears the anchor first, so that opening the screen again does not put a second figure on
    // top of the first. The reference is reset before the new model is requested, and so does not
    // point at the old one if none is returned.
    Util::UI::DestoryChildren(anchor->transform());
    obj_Model.reset();
    GameObject* model = UnitModels::GetSkeletonMesh_(MyPortrait(), anchor, true, false, false, false, false, false, -1);
    if (!model) return;
    obj_Model = model;
    CFunc::ChangeLayerAllChild(model, CFunc::PortraitLayer, true, true);
    if (InitSetting* setting = model->GetComponentInChildren<InitSetting>(true)) setting->SetUI(EUtil::RTexturePosType::UIBase);
    UIFigureView::Show(model, 210.0f);
}

void UIRankingRewardPopup::Initialize() {
    SetModel();
    const qoTables* t = RPro::LT();
    const qoDB::User* me = t && t->Userinfo ? t->Userinfo.get() : nullptr;
    SetText(label_Name.get(), me ? me->NickName : std::string());
    SetText(label_GuildName.get(), me && me->guildId > 0 ? Ranking::Plain(me->guildName) : RankingKit::Key("Txt_UserInfo_Guild_None"));
    SetText(label_Rank.get(), MyRank < 1 ? RankingKit::Key("Txt_UserInfo_Rank_None") : ShortT(MyRank));
    if (spr_Rank) spr_Rank->set_spriteName(Ranking::MedalName(MyRank));
    // The screen knows two forms: the tower's, and the story's for any other kind. The same flag
    // picks the title, the stage text and the mode given to the rows.
    const bool tower = rankType == RK::Tower;
    SetText(label_Title.get(), RankingKit::Key(tower ? "Txt_UserInfo_Tower_Rank_Reward" : "Txt_UserInfo_Story_Rank_Reward"));
    SetText(label_Stage.get(),
            tower ? AdventureUi::Format(RankingKit::Key("Txt_Floor"), StageId) : Ranking::StoryStageLabel(StageId));

    RankingRewardList = Ranking::AchieveEntries(rewardListData, "achieveUsers");
    TotalCnt = static_cast<int32_t>(RankingRewardList.size());
    AdventureUi::ClearChildren(grid.get());
    const int32_t mode = static_cast<int32_t>(tower ? EUtil::BattleSlotMode::InfinityTower : EUtil::BattleSlotMode::MainStory);
    for (int32_t i = 0; i < TotalCnt; ++i) {
        UIListItem_RankingReward* row = Ranking::MakeRewardRow(grid.get(), i);
        if (!row) continue;
        row->Initialize(mode, RankingRewardList[static_cast<size_t>(i)]);
        // The callback looks the popup up again when it is clicked instead of holding a pointer to
        // it, so it finds null and does nothing once the popup is gone.
        row->onReceive = [](UIListItem_RankingReward* r) {
            if (UIRankingRewardPopup* w = UIRankingRewardPopup::GetInst()) w->Claim(r);
        };
    }
    if (grid)
        if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
    // A new list starts at its first entry.
    if (engine::ui::UIScrollView* view = scroll_Reward.get()) {
        // RewardAfter may have left a spring running from the previous list. It has to stop before
        // the view is moved, or it would go on pulling the new list to its old target.
        engine::ui::SpringPanel::Stop(view->gameObject());
        const Vector3 at = view->transform()->localPosition();
        // The view and its clip window move against each other, so both have to be set back by the
        // same amount. If the view had been scrolled 84 above its starting height, the clip offset
        // gains 84 and the view goes down 84, which leaves the window where it stands on screen.
        if (engine::ui::UIPanel* panel = view->panel())
            panel->clipOffset = panel->clipOffset + engine::Vector2{0, at.y - UIFameHallPopup::kPveViewY};
        view->transform()->set_localPosition({at.x, UIFameHallPopup::kPveViewY, at.z});
        view->InvalidateBounds();
    }
    Show(label_NoList ? label_NoList->gameObject() : nullptr, TotalCnt < 1);
}

void UIRankingRewardPopup::Claim(UIListItem_RankingReward* row) {
    if (!row || !row->entry) return;
    // A true result from the inventory check ends the claim before anything is remembered or sent.
    if (CFunc::GoTo_InventoryCheck()) return;
    // Remembered before the request is sent, because RewardAfter finds the claimed row through
    // this reference.
    uCurrentRewardBtn = engine::Ref<UIListItem_RankingReward>(row);
    Debug::Log("OnClick_Reward : " + (row->entry->user ? row->entry->user->name : std::string()), DLogType::UI);
    SocketManager* m = RankingKit::Socket();
    if (!m) return;
    if (rankType == RK::MainStage)
        BattleContent::SendNormalReward(*m, row->entry->stageId);
    else if (rankType == RK::Tower)
        BattleContent::SendTowerReward(*m, row->entry->stageId);
}

void UIRankingRewardPopup::RewardAfter(int32_t stageId) {
    (void)stageId;
    // The row comes from the reference that Claim stored, not from the stage id passed in. If it
    // no longer exists nothing is marked, but the list still moves to the next open entry.
    if (UIListItem_RankingReward* row = uCurrentRewardBtn.get()) {
        row->SetClaimed(true);
        // Entries are matched by id and marked in the list too, because FirstUnclaimed reads the
        // list and not the widgets. Without this the search below would stop at the entry that was
        // just claimed.
        for (auto& e : RankingRewardList)
            if (e && row->entry && e->id == row->entry->id) e->reward = 1;
    }
    const int32_t n = Ranking::FirstUnclaimed(RankingRewardList);
    if (n < 0) return;
    // PveFocusY is given a position counted from 1: if the first open entry is at index 2, the
    // focus is 3. When nothing is left to claim the method has already returned and the list stays
    // where it is.
    focusedIndex = n + 1;
    if (engine::ui::UIScrollView* view = scroll_Reward.get()) {
        const Vector3 at = view->transform()->localPosition();
        engine::ui::SpringPanel::Begin(view->gameObject(), {at.x, UIFameHallPopup::PveFocusY(focusedIndex, TotalCnt), at.z}, 8.0f);
    }
}

void UIRankingRewardPopup::OnClick_Exit() {
    Close();
}
