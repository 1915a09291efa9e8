/*
 * Builds and drives three world raid popups: the paged ranking, the reward table and the result of
 * a finished raid. Anonymous-namespace builders create the child objects and store references to
 * them in the popup components; the methods below then only show, hide and fill those objects.
 * Registered calls bring in server data as JSON: the ranking popup keeps it in sData and redraws
 * from it, and its buttons send a request whose reply comes back through ResetData. The result
 * popup receives parsed items and rank records, and shows the ranks on the first press of its exit
 * button.
 */
#include "screens/pve/UIWorldRaidPopups.h"

#include <algorithm>
#include <string>

#include "core/CFunc.h"
#include "flow/Managers.h"
#include "data/ItemTables.h"
#include "data/WorldRaidDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "net/SocketManager.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/guild/UIGuildSeasonRewardPopup.h"
#include "screens/pve/PveUi.h"
#include "screens/pve/UIWorldRaid.h"
#include "screens/units/UIListItem_Ch_S_Simple.h"
#include "state/BattleStartRecords.h"
#include "state/ItemInfo.h"
#include "state/LoginRecords.h"
#include "state/RaidRankingRecords.h"
#include "state/Unitinfo.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/GuildMarkWidgets.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "state/UnitFormulas.h"
#include "ui/widgets/UIListItem_Item.h"

using AdventureUi::SetText;
using AdventureUi::Show;
using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;

namespace {


// Passing false for on builds the object hidden, as the notices and result panels are until data
// decides which of them shows.
PopGo PopupObj(GameObject* parent, const std::string& name, bool on = true) {
    GameObject* g = Build::Child(parent, name);
    g->SetActive(on);
    return PopGo(g);
}
PopLabel PopupText(GameObject* parent, const char* name, Vector3 at, int32_t size = 18) {
    return PopLabel(Build::At(Build::Label(parent, name, "", size), at));
}

// Shared by the OnStartAfter of all three popups, after the base class has run its own. It takes
// the common base, so one helper serves the unrelated popup types.
void FullScreenStart(UIPopupBase_& p) {
    p.IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

// An entry that does not read is left out (logged) rather than failing the whole page.
std::shared_ptr<qoDB::WorldRaidRankingInfo> Entry(const SocketJSONObject::Ptr& o) {
    if (!o) return nullptr;
    try {
        // The constructor may throw on a field it cannot read. Callers get null both for that and
        // for a null object, so one null check covers the two cases.
        return std::make_shared<qoDB::WorldRaidRankingInfo>(*o);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("a world raid ranking entry does not read: ") + e.what());
        return nullptr;
    }
}

// A row has this many unit places; SetUnits takes the real number from the row's units vector, so
// a longer deck is cut off there.
constexpr int32_t kUnitSlots = 8;
constexpr int32_t kRowWidth = 1040;
// Used for the grid cell, for the offset of each list row and for placing the player's own row, so
// the three stay in step when it changes.
constexpr int32_t kRowHeight = 60;

PopTex RaidTex(GameObject* parent, const char* name, Vector3 at, int32_t size, int32_t depth) {
    return PopTex(Build::At(Build::Texture(parent, name, size, size, depth), at));
}
// A caption set before its figure, in the figure's row.
void RaidCaption(GameObject* parent, const char* name, const char* key, Vector3 at) {
    auto* c = Build::Label(parent, name, qoLocalization::Get(key), 14);
    c->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
    c->set_depth(2);
    // The right pivot makes at.x the caption's right end, so a longer translation grows to the
    // left, away from the figure. The rank caption ends at -20 and its figure starts at -14,
    // leaving a gap of 6.
    UILayout::Anchor(c, engine::ui::Pivot::Right, {at.x, at.y}, {}, {0, 0});
}
// Other players' names are shown as typed, never as mark-up.
std::string RaidEscaped(const std::string& s) {
    return engine::ui::UILabel::EscapeSymbols(s);
}

// Lays out one ranking row on an existing object. Both the list rows from
// UIListItem_WorldRaidRanking::Make and the fixed myRanking row come from here, so a change of
// layout reaches both.
void BuildRankingRow(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* r = root.AddComponent<UIListItem_WorldRaidRanking>();
    GameObject* g = &root;
    Build::Sprite(g, "BG", "listitem_bg", kRowWidth, kRowHeight - 4, 1);
    // The rank is read on its medal.
    r->tex_Rank = RaidTex(g, "tex_Rank", {-480, 0, 0}, 44, 2);
    r->label_Rank = PopupText(g, "label_Rank", {-480, 0, 0});
    r->label_Rank->set_depth(3);
    Build::OverPicture(r->label_Rank.get());
    r->label_UserName = UILayout::FitLabel(PopupText(g, "label_UserName", {-370, 0, 0}).get(), 150, 24);
    r->label_UserName->set_depth(2);
    r->tex_GuildBG = RaidTex(g, "tex_GuildBG", {-265, 0, 0}, 34, 2);
    r->tex_GuildIcon = RaidTex(g, "tex_GuildIcon", {-265, 0, 0}, 28, 3);
    r->label_GuildName = UILayout::FitLabel(Build::At(Build::Label(g, "label_GuildName", "", 16), {-175, 0, 0}), 130, 22);
    r->label_GuildName->set_depth(2);
    r->tex_Symbol = RaidTex(g, "tex_Symbol", {-85, 0, 0}, 36, 2);
    RaidCaption(g, "Caption_Score", "Txt_UserInfo_Caption_Rank", {-20, 0, 0});
    // The zero position is only provisional: the Anchor call below sets the real one with a left
    // pivot, so the number grows to the right from its caption. label_hpStep is placed in the same
    // way.
    r->label_Score = PopupText(g, "label_Score", {0, 0, 0});
    r->label_Score->set_depth(2);
    UILayout::Anchor(r->label_Score.get(), engine::ui::Pivot::Left, {-14, 0}, {}, {0, 0});
    RaidCaption(g, "Caption_hpStep", "Txt_WorldRaid_Caption_Bars", {100, 0, 0});
    r->label_hpStep = PopupText(g, "label_hpStep", {0, 0, 0});
    r->label_hpStep->set_depth(2);
    UILayout::Anchor(r->label_hpStep.get(), engine::ui::Pivot::Left, {106, 0}, {}, {0, 0});
    for (int i = 0; i < kUnitSlots; ++i) {
        GameObject* slot = Build::Child(g, "unit_" + std::to_string(i + 1));
        // The centres run from 190 for the first slot to 190 + 46 * 7 = 512 for the eighth, just
        // inside the row's half width of 520. More slots or a wider step would leave the row.
        slot->transform()->set_localPosition(Vector3(static_cast<float>(190 + 46 * i), 0, 0));
        slot->transform()->set_localScale(Vector3(0.6f, 0.6f, 1));
        // SetUnits finds the card again by the name "card", so the two strings must match; a slot
        // without that child is shown but never filled.
        if (UIListItem_Ch_S_Simple* card = UIListItem_Ch_S_Simple::Make(slot)) card->gameObject()->set_name("card");
        // Slots start hidden and SetUnits shows those that have a unit.
        slot->SetActive(false);
        r->units.emplace_back(slot);
    }
}

// Builds the ranking window from top to bottom: toggles, scrolling list, own row, then the arrows
// with the page number between them. Vertical places are derived from the frame, so resizing the
// window moves the parts together.
void BuildRankingPopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 320);
    auto* p = root.AddComponent<UIWorldRaidRankingPopup>();
    GameObject* r = &root;
    const UILayout::Frame frame = UILayout::DimmedWindow(root, 1160, 690);
    UILayout::Place(Build::Label(r, "label_Title", qoLocalization::Get("Txt_Ranking"), 28), frame.title);
    Build::At(Build::Button(r, "btn_Exit", "X", p, &UIWorldRaidRankingPopup::OnClick_Exit, 50, 50, 3),
              {frame.title.x + 540, frame.title.y, 0});
    // The sides: the toggles only show the side; a press asks for it.
    GameObject* toggles = Build::Child(r, "gToogles");
    // The object names of the two buttons are what OnToogle_Click compares to tell the sides
    // apart, as both share one handler. Renaming a button here means renaming it there and in the
    // loop below.
    Build::At(Build::Button(toggles, "Toggle_World_Raid_Morning", qoLocalization::Get("Txt_Title_World_Raid_Morning"), p,
                            &UIWorldRaidRankingPopup::OnToogle_Click, 240, 44, 3),
              {-130, frame.bodyTop.y - 30, 0});
    Build::At(Build::Button(toggles, "Toggle_World_Raid_Afternoon", qoLocalization::Get("Txt_Title_World_Raid_Afternoon"), p,
                            &UIWorldRaidRankingPopup::OnToogle_Click, 240, 44, 3),
              {130, frame.bodyTop.y - 30, 0});
    // The order matters: SetToogle treats index 0 as the day side and the other as the night side.
    // Each checkmark is a child of its button, so hiding it leaves the button in place to be
    // pressed.
    for (const char* name : {"Toggle_World_Raid_Morning", "Toggle_World_Raid_Afternoon"}) {
        GameObject* t = Build::Sprite(toggles->transform()->Find(name)->gameObject(), "Checkmark", "select_frame", 244, 48, 5)
                            ->gameObject();
        t->SetActive(false);
        p->gToogles.emplace_back(t);
    }
    // The page's rows scroll inside the window, the player's own row below them.
    constexpr int32_t kListHeight = 300;
    // The list's top lies 70 below the body's top, clear of the toggles, whose lower edge is at 30
    // + 22 = 52. With bodyTop.y at 250, for example, the centre is 250 - 70 - 150 = 30.
    const float listCentre = frame.bodyTop.y - 70 - kListHeight / 2.0f;
    auto* sv = Build::ScrollView(r, "uView", kRowWidth, kListHeight, engine::ui::UIScrollView::Movement::Vertical, 321);
    Build::At(sv, {0, listCentre, 0});
    // The first row's centre sits half a row under the view's top edge: 150 - 30 = 120. Without
    // this shift the list would begin in the middle of the view.
    p->uGrid = PopGo(Build::At(Build::Grid(sv->gameObject(), "uGrid", kRowWidth, kRowHeight, 1),
                               {0, kListHeight / 2.0f - kRowHeight / 2.0f, 0})
                         ->gameObject());
    p->gNullNotice = PopupObj(r, "gNullNotice", false);
    Build::At(Build::Label(p->gNullNotice.get(), "label", qoLocalization::Get("Txt_NoRank_Info"), 20), {0, listCentre, 0});
    // Puts the own row's top edge 10 below the list. With listCentre at 30 this gives 30 - 150 -
    // 10 - 30 = -160. gMyRankingNone uses the same height because it stands in for the row.
    const float mineY = listCentre - kListHeight / 2.0f - 10 - kRowHeight / 2.0f;
    GameObject* mine = Build::Child(r, "myRanking");
    mine->transform()->set_localPosition(Vector3(0, mineY, 0));
    BuildRankingRow(*mine);
    p->myRanking = engine::Ref<UIListItem_WorldRaidRanking>(mine->GetComponent<UIListItem_WorldRaidRanking>());
    p->gMyRankingNone = PopupObj(r, "gMyRankingNone", false);
    Build::At(Build::Label(p->gMyRankingNone.get(), "label", qoLocalization::Get("Txt_No_Record"), 18), {0, mineY, 0});
    p->gLeftArrow = PopGo(
        Build::At(Build::Button(r, "gLeftArrow", "<", p, &UIWorldRaidRankingPopup::OnClick_Left, 50, 50, 3), {-100, frame.buttons.y, 0})
            ->gameObject());
    p->gRightArrow = PopGo(
        Build::At(Build::Button(r, "gRightArrow", ">", p, &UIWorldRaidRankingPopup::OnClick_Right, 50, 50, 3), {100, frame.buttons.y, 0})
            ->gameObject());
    p->uPageLabel = PopupText(r, "uPageLabel", {0, frame.buttons.y, 0});
}

// Builds two fixed lines of reward slots above a scrolling list of reward rows. The slots are made
// once here and refilled by FillSlots, while the list's rows are created anew by
// SettingScrollView.
void BuildRewardInfoPopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 320);
    auto* p = root.AddComponent<UIWorldRaidRewardInfoPopup>();
    const UILayout::Frame frame = UILayout::DimmedWindow(root, 1000, 660);
    UILayout::Place(Build::Label(root, "label_Title", qoLocalization::Get("Txt_Bingo_Reward_List"), 28), frame.title);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIWorldRaidRewardInfoPopup::OnClick_Exit, 50, 50, 3),
              {frame.title.x + 460, frame.title.y, 0});
    // The level's rewards: for taking part, and for the boss's defeat; each slot an icon over its amount.
    auto slots = [&](const char* group, const char* key, float y, std::vector<UIWorldRaidRewardInfoPopup::Slot>& out) {
        Build::At(Build::Label(&root, std::string("label_") + group, qoLocalization::Get(key), 20), {-330, y, 0});
        GameObject* g = Build::Child(&root, group);
        g->transform()->set_localPosition(Vector3(-120, y, 0));
        for (int i = 0; i < 4; ++i) {
            GameObject* s = Build::Child(g, "slot_" + std::to_string(i + 1));
            s->transform()->set_localPosition(Vector3(static_cast<float>(110 * i), 0, 0));
            UIWorldRaidRewardInfoPopup::Slot slot;
            slot.go = PopGo(s);
            slot.icon = engine::Ref<engine::ui::UISprite>(Build::Sprite(s, "Icon", "", 56, 56, 2));
            slot.label = PopupText(s, "label", {0, -38, 0}, 16);
            out.push_back(slot);
        }
    };
    slots("tBaseReward", "Txt_WorldRaid_Caption_BaseReward", frame.bodyTop.y - 50, p->tBaseReward);
    slots("tBattleReward", "Txt_WorldRaid_Caption_KillReward", frame.bodyTop.y - 150, p->tBattleReward);
    constexpr int32_t kListHeight = 260;
    auto* sv = Build::ScrollView(&root, "uView", 780, kListHeight, engine::ui::UIScrollView::Movement::Vertical, 321);
    Build::At(sv, {0, frame.bodyTop.y - 230 - kListHeight / 2.0f, 0});
    // Half of the row height of 90 is taken off so that the first row starts at the view's top
    // edge: 130 - 45 = 85. SettingScrollView steps its rows by the same 90.
    p->uGrid = PopGo(Build::At(Build::Grid(sv->gameObject(), "uGrid", 760, 90, 1), {0, kListHeight / 2.0f - 45, 0})->gameObject());
}

// Builds three panels that share one area of the window, all hidden at first. SetData shows the
// success or the failure panel, and SetRanking later swaps it for the ranking panel.
void BuildResultPopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 330);
    auto* p = root.AddComponent<UISubjugateResultPopup>();
    GameObject* r = &root;
    const UILayout::Frame frame = UILayout::DimmedWindow(root, 900, 560);
    UILayout::Place(Build::Label(r, "label_Title", qoLocalization::Get("Txt_Acquire_Reward"), 28), frame.title);
    auto panel = [&](const char* name, const char* key) {
        PopGo g = PopupObj(r, name, false);
        Build::At(Build::Label(g.get(), "label_Title", qoLocalization::Get(key), 22), {0, frame.bodyTop.y - 40, 0});
        return g;
    };
    p->gSuccess = panel("gSuccess", "Txt_WorldRaid_Result_Success");
    p->uSuccessGrid = PopGo(Build::At(Build::Grid(p->gSuccess.get(), "uSuccessGrid", 100, 100, 6), {-250, 0, 0})->gameObject());
    p->gFailed = panel("gFailed", "Txt_WorldRaid_Result_Failed");
    p->uFailedGrid = PopGo(Build::At(Build::Grid(p->gFailed.get(), "uFailedGrid", 100, 100, 6), {-250, 0, 0})->gameObject());
    p->gRanking = PopupObj(r, "gRanking", false);
    Build::At(Build::Label(p->gRanking.get(), "label_DayTitle", qoLocalization::Get("Txt_Title_World_Raid_Morning"), 20),
              {-180, frame.bodyTop.y - 40, 0});
    Build::At(Build::Label(p->gRanking.get(), "label_NightTitle", qoLocalization::Get("Txt_Title_World_Raid_Afternoon"), 20),
              {180, frame.bodyTop.y - 40, 0});
    p->uLabelDayRank = PopupText(p->gRanking.get(), "uLabelDayRank", {-180, frame.bodyTop.y - 75, 0});
    p->uLabelNightRank = PopupText(p->gRanking.get(), "uLabelNightRank", {180, frame.bodyTop.y - 75, 0});
    p->uRankingGrid = PopGo(Build::At(Build::Grid(p->gRanking.get(), "uRankingGrid", 100, 100, 6), {-250, -20, 0})->gameObject());
    Build::At(Build::Button(r, "btn_Exit", qoLocalization::Get("Txt_Confirm"), p, &UISubjugateResultPopup::OnClick_Exit, 160, 50, 3),
              {0, frame.buttons.y, 0});
}

}  // namespace

// Ties each popup class to the builder that adds its component and fills its references.
TOV_UI_POPUP_TEMPLATE(UIWorldRaidRankingPopup, BuildRankingPopup);
TOV_UI_POPUP_TEMPLATE(UIWorldRaidRewardInfoPopup, BuildRewardInfoPopup);
TOV_UI_POPUP_TEMPLATE(UISubjugateResultPopup, BuildResultPopup);

TOV_CONTENT_SCREEN("UIWorldRaidRankingPopup", [] { return UIWorldRaidRankingPopup::GetActive(); });
// SetActive takes the day before the page, while ResetData takes the page before the day. All of
// these are int32_t, so a swapped pair would compile without complaint.
TOV_CONTENT_CALL("UIWorldRaidRankingPopup.SetActive", [](const SocketJSONObject::Ptr& arg) {
    UIWorldRaidRankingPopup::SetActive(true, ContentRequests::Int(arg, "day"), ContentRequests::Int(arg, "page"),
                                       ContentRequests::Opt(arg, "data"));
});
// Acts only on an existing popup: a reply that arrives after the popup is gone is dropped rather
// than opening it again.
TOV_CONTENT_CALL("UIWorldRaidRankingPopup.ResetData", [](const SocketJSONObject::Ptr& arg) {
    if (UIWorldRaidRankingPopup* p = UIWorldRaidRankingPopup::GetInst())
        p->ResetData(ContentRequests::Int(arg, "page"), ContentRequests::Int(arg, "day"),
                     ContentRequests::Opt(arg, "data"));
});
// The popup is activated before SetData, which needs the instance and its panels. An empty ranking
// list is passed as null, and the exit button then closes the popup at once.
TOV_CONTENT_CALL("UISubjugateResultPopup.SetData", [](const SocketJSONObject::Ptr& arg) {
    auto ranks = std::make_shared<std::vector<qoDB::WorldRaidWeekUserReward>>();
    for (const auto& r : ContentRequests::List(arg, "rankings"))
        if (r) ranks->emplace_back(*r);
    const auto items = ContentRequests::RewardItems(arg, "rewards");
    UISubjugateResultPopup::SetActive(true);
    if (UISubjugateResultPopup* p = UISubjugateResultPopup::GetInst())
        p->SetData(ranks->empty() ? nullptr : ranks, ContentRequests::Int(arg, "participated"),
                   ContentRequests::Int(arg, "kill"), items);
});

// ---- ranking row -------------------------------------------------------------------------------------

UIListItem_WorldRaidRanking* UIListItem_WorldRaidRanking::Make(GameObject* parent) {
    GameObject* go = Build::Child(parent, "ListItem_WorldRaidRanking");
    BuildRankingRow(*go);
    return go->GetComponent<UIListItem_WorldRaidRanking>();
}

// Writes every part on each call, with empty or zero values where the user or the deck is missing,
// because the player's own row is reused and would otherwise keep the previous side's data.
void UIListItem_WorldRaidRanking::Init(bool isMy, const qoDB::WorldRaidRankingInfo& wInfo) {
    SetText(label_UserName.get(), wInfo.user ? RaidEscaped(wInfo.user->name) : std::string());
    SetText(label_Rank.get(), std::to_string(wInfo.ranking));
    // Rankings 1 to 3 have medals of their own; any other value, 0 included, gets the plain
    // picture.
    const char* medal = wInfo.ranking == 1   ? "Icon_GoldRank"
                        : wInfo.ranking == 2 ? "Icon_SilverRank"
                        : wInfo.ranking == 3 ? "Icon_BronzeRank"
                                             : "Icon_NoRank";
    // A medal that cannot be loaded leaves the one shown.
    if (tex_Rank)
        if (engine::TexturePtr t = UI::LoadTexture("icon", medal)) tex_Rank->mainTexture = t;
    // label_Score shows the ranking, in keeping with the rank caption placed before it by
    // BuildRankingRow.
    SetText(label_Score.get(), std::to_string(wInfo.ranking));
    SetText(label_hpStep.get(), std::to_string(wInfo.hpStep));
    if (tex_Symbol) tex_Symbol->mainTexture = SkillPanelWidgets::GetSymbolIconTexture(wInfo.deck ? wInfo.deck->SkillSymbolID : 0, false);
    // A user without a guild is passed on as id 0, which SetGuild turns into the "no guild" text.
    if (wInfo.user)
        SetGuild(wInfo.user->guildId.value_or(0), wInfo.user->guildmarkIcon, wInfo.user->guildmarkBackground,
                 wInfo.user->guildName);
    else
        SetGuild(0, 0, 0, {});
    SetUnits(isMy, wInfo.deck ? wInfo.deck->Units : qoDB::BattleUnitList{});
}

void UIListItem_WorldRaidRanking::SetGuild(int64_t guildId, int32_t guildIcon, int32_t guildBG,
                                           const std::string& guildName) {
    CFunc::SetGuildMark(guildId, tex_GuildIcon.get(), guildIcon, tex_GuildBG.get(), guildBG);
    SetText(label_GuildName.get(), guildId < 1 ? qoLocalization::Get("Txt_UserInfo_Guild_None") : RaidEscaped(guildName));
}

void UIListItem_WorldRaidRanking::SetUnits(bool isMy, const qoDB::BattleUnitList& battleUserUnits) {
    // All slots are hidden first, so a reused row that goes from eight units to five does not keep
    // the last three.
    for (auto& slot : units) Show(slot.get(), false);
    for (size_t k = 0; k < battleUserUnits.size() && k < units.size(); ++k) {
        const auto& u = battleUserUnits[k];
        // A missing unit leaves its place empty instead of moving the later ones up: unit k always
        // belongs to slot k.
        if (!u || !units[k]) continue;
        Show(units[k].get(), true);
        const auto& s = u->unitSlots;
        engine::Transform* at = units[k]->transform()->Find("card");
        auto* card = at ? at->gameObject()->GetComponent<UIListItem_Ch_S_Simple>() : nullptr;
        if (!card) continue;
        // The card takes a Unitinfo, so one is assembled for display from the battle record. It is
        // a new object for each card and is not the player's stored unit, even in the own row.
        auto shown = std::make_shared<qoDB::Unitinfo>();
        shown->UnitID = s.ID;
        shown->Level = s.Level;
        shown->Grade = s.Grade;
        shown->Pos = s.Pos;
        shown->IsSync = s.IsSync;
        shown->SyncLevel(s.syncLevel);
        shown->costumeID = u->Costume;
        card->Init(shown, isMy, u->Costume, UIListItem_Ch_S_Simple::kNoRemove);
    }
}

// ---- ranking popup -----------------------------------------------------------------------------------

void UIWorldRaidRankingPopup::SetActive(bool bActive, int32_t day, int32_t nPage, const SocketJSONObject::Ptr& data) {
    if (!bActive) return SetActive(false);
    if (UIWorldRaidRankingPopup* p = GetInst(); p && !p->IsClosing()) return p->ResetData(nPage, day, data);
    UIWorldRaidRankingPopup* p = Inst();
    if (!p) return;
    p->sData = data;
    p->nCurPage = nPage;
    p->nDay = day;
    // OnStartAfter calls SetData, which does not touch the toggles, so the marks have to be set
    // here.
    p->SetToogle();
}

void UIWorldRaidRankingPopup::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    FullScreenStart(*this);
    SetData();
}

void UIWorldRaidRankingPopup::OnDestroyAfter() {
    UIPopupBase_::OnDestroyAfter();
    // MyDataSetting keeps the own entries for as long as the popup lives; they are dropped here so
    // that they do not outlast it.
    MyRank_Day.reset();
    MyRank_Night.reset();
    rankList.clear();
}

// Takes the page and side from the reply, replacing whatever the buttons had set in advance, and
// redraws everything. The fields must be set before SetToogle and SetData, which read them.
void UIWorldRaidRankingPopup::ResetData(int32_t nPage, int32_t day, const SocketJSONObject::Ptr& data) {
    nCurPage = nPage;
    nDay = day;
    sData = data;
    SetToogle();
    SetData();
}

void UIWorldRaidRankingPopup::SetData() {
    // MyDataSetting must run before SettingScrollView, since it fills the rankList that the rows
    // are made from.
    OnRankPageSet();
    MyDataSetting();
    SettingScrollView();
}

void UIWorldRaidRankingPopup::OnRankPageSet() {
    const bool left = nCurPage > 1;
    // Page 1 shows the right arrow whatever nMaxPage is. With nMaxPage at 5, page 1 shows only the
    // right arrow, page 3 both and page 5 only the left.
    const bool right = nCurPage < nMaxPage || nCurPage <= 1;
    Show(gLeftArrow.get(), left);
    Show(gRightArrow.get(), right);
    SetText(uPageLabel.get(), std::to_string(nCurPage) + "/" + std::to_string(nMaxPage));
}

void UIWorldRaidRankingPopup::MyDataSetting() {
    // Without data the former list and own row stay as they are.
    if (!sData) return;
    rankList.clear();
    auto& mine = nDay == 1 ? MyRank_Day : MyRank_Night;
    // The own entry is read once for each side and then kept, so turning pages does not replace
    // it. An entry that was absent or unreadable leaves null, and the next reply is tried again.
    if (!mine)
        if (auto my = ContentRequests::Opt(sData, "myRanking")) mine = Entry(my);
    if (auto rankers = ContentRequests::Opt(sData, "rankers"))
        for (const auto& e : rankers->list()) {
            // A ranker with no ranking, or with 0, is not listed; neither is one that Entry could
            // not read.
            if (!e || ContentRequests::Int(e, "ranking", 0) == 0) continue;
            if (auto entry = Entry(e)) rankList.push_back(entry);
        }
    // Without an entry of this side the own row's place says there is no record.
    if (myRanking) {
        Show(myRanking->gameObject(), mine != nullptr);
        if (mine) myRanking->Init(true, *mine);
    }
    Show(gMyRankingNone.get(), mine == nullptr);
}

void UIWorldRaidRankingPopup::SettingScrollView() {
    // Rows are rebuilt for every page, so the old ones have to go first or the new rows would be
    // drawn over them.
    if (uGrid) AdventureUi::ClearChildren(uGrid.get());
    Show(gNullNotice.get(), rankList.empty());
    for (size_t k = 0; k < rankList.size(); ++k) {
        UIListItem_WorldRaidRanking* row = UIListItem_WorldRaidRanking::Make(uGrid.get());
        row->gameObject()->set_name("ListItem_WorldRaidRanking_" + std::to_string(k));
        // Each row hangs one row height below the one before: the third, k = 2, is at -120.
        row->transform()->set_localPosition(Vector3(0, -static_cast<float>(kRowHeight) * static_cast<float>(k), 0));
        row->Init(false, *rankList[k]);
    }
}

void UIWorldRaidRankingPopup::SetToogle() {
    // With nDay 1 only index 0 gives equal sides. With nDay 2 the first comparison is false, so
    // index 1 is the one that matches.
    for (size_t i = 0; i < gToogles.size(); ++i) Show(gToogles[i].get(), (nDay == 1) == (i == 0));
}

// Asks for the first page of the pressed side; pressing the current side does nothing. The
// checkmarks and rows are left alone here and change when ResetData handles the reply.
void UIWorldRaidRankingPopup::OnToogle_Click(GameObject* g) {
    const std::string name = g ? g->name() : std::string();
    if (name == "Toggle_World_Raid_Morning") {
        if (nDay == 1) return;
        nDay = 1;
    } else if (name == "Toggle_World_Raid_Afternoon") {
        if (nDay == 2) return;
        nDay = 2;
    }
    Debug::Log("WorldRaid Rank Toogle : " + std::to_string(nDay), DLogType::Log);
    Request(1);
}

void UIWorldRaidRankingPopup::OnClick_Left() {
    // The page number moves at once, before the reply, and the clamp keeps it from going below 1.
    // ResetData later sets it to the page the reply names.
    nCurPage = std::max(nCurPage - 1, 1);
    OnRankPageSet();
    Request(nCurPage);
}

void UIWorldRaidRankingPopup::OnClick_Right() {
    nCurPage = std::min(nCurPage + 1, nMaxPage);
    OnRankPageSet();
    Request(nCurPage);
}

void UIWorldRaidRankingPopup::Request(int32_t page) {
    // Sends the current nDay, so callers must set the side before calling. Without a current
    // socket nothing is sent and the rows stay as they were.
    if (SocketManager* s = Managers::CurrentSocket()) BattleContent::SendWorldRaidRanking(*s, nDay, page);
}

void UIWorldRaidRankingPopup::OnClick_Exit() {
    Close();
}

// ---- reward table ------------------------------------------------------------------------------------

namespace {
// Fills the fixed slots from a reward group. Spare slots are hidden, and items beyond the last
// slot are not shown: three items in four slots hide the fourth.
void FillSlots(std::vector<UIWorldRaidRewardInfoPopup::Slot>& slots, int32_t group) {
    const auto items = ItemDataBase::I().GetItemData(group);
    for (size_t k = 0; k < slots.size(); ++k) {
        Show(slots[k].go.get(), k < items.size());
        if (k >= items.size()) continue;
        // Free and paid parts of one item are shown as a single amount, so 30 free and 20 paid
        // read as 50.
        const int32_t amount = items[k].freeAmount + items[k].paidAmount;
        SetText(slots[k].label.get(), CFunc::T(amount, true));
        if (auto* icon = slots[k].icon.get()) icon->set_spriteName(UnitFormulas::GetItemSprite(items[k].ItemType, items[k].ItemID));
    }
}
}  // namespace

void UIWorldRaidRewardInfoPopup::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    FullScreenStart(*this);
}

// Fills both halves of the window; only the fixed slots depend on the boss level, while the list
// is the same for every level.
void UIWorldRaidRewardInfoPopup::Initialize(int32_t bossLevel) {
    DefaultReward(bossLevel);
    SettingScrollView();
}

void UIWorldRaidRewardInfoPopup::DefaultReward(int32_t bossLevel) {
    const auto row = WorldRaidDataBase::I().GetWorldRaidBaseInfoData(bossLevel);
    // A level without a table row leaves the slots untouched.
    if (!row) return;
    FillSlots(tBaseReward, row->baseReward);
    FillSlots(tBattleReward, row->killReward);
}

void UIWorldRaidRewardInfoPopup::SettingScrollView() {
    if (!uGrid) return;
    AdventureUi::ClearChildren(uGrid.get());
    const auto rows = WorldRaidDataBase::I().WorldRaidRewardDataBase();
    if (!rows) return;
    size_t k = 0;
    for (const auto& r : *rows) {
        // The guild season reward row, as the guild raid's reward table shows its bands.
        GameObject* row = engine::Templates::Instantiate(UIListItem_GuildSeasonReward::kTemplateEntire, uGrid->transform());
        // k grows only when a row is placed, so a failed instantiation leaves no gap in the list.
        if (!row) continue;
        row->set_name("ListItem_GuildSeasonReward1_" + std::to_string(k));
        // k is raised inside this expression, so the name above must be set first. The third row
        // is named with 2 and placed at -180.
        row->transform()->set_localPosition(Vector3(0, -90.0f * static_cast<float>(k++), 0));
        if (auto* item = row->GetComponent<UIListItem_GuildSeasonReward>()) item->InitInfo(r);
    }
}

void UIWorldRaidRewardInfoPopup::OnClick_Exit() {
    Close();
}

// ---- result ------------------------------------------------------------------------------------------

UIListItem_SubjugateReward* UIListItem_SubjugateReward::Make(GameObject* parent, const qoDB::ItemInfo& info) {
    GameObject* go = Build::Child(parent, "ListItem_SubjugateReward");
    go->transform()->set_localPosition(Vector3(0, 0, 0));
    go->transform()->set_localScale(Vector3(1, 1, 1));
    auto* r = go->AddComponent<UIListItem_SubjugateReward>();
    // The item widget must exist before InitInfo, which does nothing while eCom is null.
    r->eCom = UIListItem_Item::Build(go->transform(), "eCom");
    r->InitInfo(info);
    return r;
}

void UIListItem_SubjugateReward::InitInfo(const qoDB::ItemInfo& info) {
    // The widget gets its own copy, so it does not depend on how long the caller's info lives.
    if (eCom) eCom->InitInfo(std::make_shared<qoDB::ItemInfo>(info), false);
}

namespace {
// Replaces the grid's content: old entries are cleared before new ones are made, and null items
// are skipped. An empty list therefore leaves an empty grid.
void FillGrid(GameObject* grid, const std::vector<std::shared_ptr<qoDB::ItemInfo>>& items) {
    if (!grid) return;
    AdventureUi::ClearChildren(grid);
    for (const auto& i : items)
        if (i) UIListItem_SubjugateReward::Make(grid, *i);
}
}  // namespace

void UISubjugateResultPopup::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    FullScreenStart(*this);
}

void UISubjugateResultPopup::OnDisableAfter() {
    UIPopupBase_::OnDisableAfter();
    // The lobby announces the new boss level once the result has been seen.
    if (UIWorldRaid* w = UIWorldRaid::GetInst(); w && !w->IsClosing()) w->SettingNextLevel();
}

// Shows the outcome and the items won, and keeps the rank records for the exit button. The ranking
// panel is hidden explicitly, in case an earlier result left it showing.
void UISubjugateResultPopup::SetData(std::shared_ptr<std::vector<qoDB::WorldRaidWeekUserReward>> ranks,
                                     int32_t nParticipated, int32_t nKill,
                                     const std::vector<std::shared_ptr<qoDB::ItemInfo>>& itemList) {
    (void)nParticipated;
    nRanks = std::move(ranks);
    Show(gRanking.get(), false);
    // Only the value 1 counts as a kill; anything else shows the failure panel. The items go to
    // the grid of the panel that is shown.
    const bool kill = nKill == 1;
    Show(gSuccess.get(), kill);
    Show(gFailed.get(), !kill);
    FillGrid(kill ? uSuccessGrid.get() : uFailedGrid.get(), itemList);
}

// With rank records, the first press shows them and the second closes the popup. SetRanking has to
// run before the reset, because it reads nRanks; the reset is what lets the next press close.
void UISubjugateResultPopup::OnClick_Exit() {
    if (!nRanks || nRanks->empty()) return Close();
    SetRanking();
    nRanks.reset();
}

void UISubjugateResultPopup::SetRanking() {
    Show(gRanking.get(), true);
    Show(gSuccess.get(), false);
    Show(gFailed.get(), false);
    const std::string& key = qoLocalization::Get("Txt_Rank_Reward_Rank");
    // Both sides start as a dash, so a side with no record still shows one when only the other was
    // ranked.
    SetText(uLabelDayRank.get(), AdventureUi::Format(key, std::string("-")));
    SetText(uLabelNightRank.get(), AdventureUi::Format(key, std::string("-")));
    std::vector<std::shared_ptr<qoDB::ItemInfo>> all;
    if (nRanks)
        for (const auto& r : *nRanks) {
            // A ranking below 1 means no place and is also shown as a dash, though the record's
            // rewards are still added.
            const std::string text = r.ranking < 1 ? AdventureUi::Format(key, std::string("-"))
                                                   : AdventureUi::Format(key, r.ranking);
            // Stage 1 is the day side; any other stage goes to the night label.
            SetText(r.stageId == 1 ? uLabelDayRank.get() : uLabelNightRank.get(), text);
            all.insert(all.end(), r.rewards.begin(), r.rewards.end());
        }
    // The rewards of all records share one grid, in record order; the same item won on both sides
    // appears twice rather than being summed.
    FillGrid(uRankingGrid.get(), all);
}
