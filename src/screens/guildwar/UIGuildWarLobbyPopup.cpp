/*
 * Builds the guild war lobby in code, registers it and its member row as templates, and runs it
 * from one shared record, guildBattleInfo. Initialize stores that record, picks the tab that suits
 * the season's state and then asks for a pending result. The management tab is drawn straight from
 * the record, while the situation tab sends a request and waits for SetBattleSituation to fill it.
 * The content calls let other code push fresh data into the open screen, and the click handlers
 * mostly check the state and send a request, leaving the screen as it is until new data comes in.
 * Handlers that read the record return early while there is none.
 */
#include "screens/guildwar/UIGuildWarLobbyPopup.h"
#include "screens/guildwar/GuildWarOpeners.h"

#include "screens/guildwar/UIGuildWarBuffPopup.h"
#include "screens/guildwar/UIGuildWarChatPopup.h"
#include "screens/guildwar/UIGuildWarHistoryPopup.h"
#include "screens/guildwar/UIGuildWarRankingPopup.h"

#include <algorithm>
#include <string>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "flow/Managers.h"
#include "data/ConfigDataBase.h"
#include "data/GuildDataBase.h"
#include "data/UserDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "net/ContentRequests.h"
#include "net/GuildRequests.h"
#include "net/GuildWarRequests.h"
#include "net/SocketManager.h"
#include "screens/adventure/UIOutside.h"
#include "screens/formation/FormationEntry.h"
#include "screens/guild/GuildUi.h"
#include "screens/guild/UIGuildMainPopup.h"
#include "screens/guildwar/UIListItem_GuildBuff.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "state/GuildWarRecords.h"
#include "data/StateServices.h"
#include "state/User.h"
#include "state/UserDeckSlot.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/GuildMarkWidgets.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "tutorial/TutorialController.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;
using S = qoDB::GuildBattleInfo::GuildBattleState;
using JS = qoDB::GuildBattleMemberData::GuildBattleMemberState;
using GMT = EUtil::GuildMemberType;
using FI = qoDB::GuildBattleFieldInfos;
using JsonPtr = SocketJSONObject::Ptr;

namespace {

// Passed to the recycling list as its row height. The row's own frame is 56 high, so it fits with
// 4 to spare; keep the two in step when resizing either.
constexpr float kWarMemberRowHeight = 60.0f;

// One template serves both the recycled rows of the list and the single row pinned above it. The
// pieces that depend on the member start hidden, and the row's Initialize turns them on.
void BuildWarLobbyRow(GameObject& root) {
    auto* r = LobbyUi::RowRoot<UIListItem_GuildWarLobby>(root);
    // OnUpdateItem receives this component and looks for the UIListItem_GuildWarLobby on the same
    // object, so both have to sit on the row's root.
    root.AddComponent<UIScrollView3Item>();
    r->obj_My = Hidden(Build::Sprite(root, "obj_My", "Select_Frame", 820, 56, 1)->gameObject());
    r->spr_Rank = Build::At(Build::Sprite(root, "spr_Rank", "", 40, 40, 3), {-380, 0, 0});
    r->label_Rank = Build::At(Build::Label(root, "label_Rank", "", 16), {-380, 0, 0});
    r->label_Rank->set_depth(4);  // read on its medal
    r->tex_Portrait = Build::At(Build::Texture(root, "tex_Portrait", 46, 46, 3), {-310, 0, 0});
    r->label_Lv = Build::At(Build::Label(root, "label_Lv", "", 14), {-240, 0, 0});
    r->label_UserName = Build::At(Build::Label(root, "label_UserName", "", 18), {-140, 0, 0});
    r->label_Type = Build::At(Build::Label(root, "label_Type", "", 14), {-20, 0, 0});
    r->label_PowerPoint = Build::At(Build::Label(root, "label_PowerPoint", "", 16), {90, 0, 0});
    r->go_Join = Hidden(Build::At(Build::Sprite(root, "go_Join", "Icon_Join", 30, 30, 3), {190, 0, 0})->gameObject());
    r->go_Attack = Hidden(Build::At(Build::Sprite(root, "go_Attack", "Icon_Attack", 30, 30, 3), {240, 0, 0})->gameObject());
    r->go_Defence = Hidden(Build::At(Build::Sprite(root, "go_Defence", "Icon_Defence", 30, 30, 3), {290, 0, 0})->gameObject());
    // The member's defence deck, by its shield.
    auto* deck = Build::At(Build::Button(root, "Btn_DefenceDeck", "", r, &UIListItem_GuildWarLobby::OnClick_DefenceDeck, 60, 40, 4),
                           {360, 0, 0});
    // The button has an empty caption, so this icon is its whole face; depth 5 puts it over the
    // button's 4.
    Build::Sprite(deck->gameObject(), "Icon", "Icon_Defence", 30, 30, 5);
}

// Returns the GameObject instead of the button, so that the result can go straight through Hidden
// and into the popup's fields, which are switched on and off as whole objects.
GameObject* WarButton(GameObject* parent, const char* name, const std::string& caption, UIGuildWarLobbyPopup* p,
                      void (UIGuildWarLobbyPopup::*click)(), float x, float y, float w = 170) {
    return Build::At(Build::Button(parent, name, caption, p, click, static_cast<int32_t>(w), 46, 3), {x, y, 0})->gameObject();
}

engine::ui::UILabel* WarLabel(GameObject* parent, const char* name, float x, float y, int32_t size = 16) {
    return Build::At(Build::Label(parent, name, "", size), {x, y, 0});
}

// A figure read after its caption: the value starts right of its place, the caption ends left of it.
engine::ui::UILabel* CaptionedWarLabel(GameObject* parent, const char* name, const char* captionKey, float x, float y) {
    // Both labels are placed from the same x and grow away from each other. With x = 110 the value
    // starts at 114 and the caption ends at 106, so a long number never runs into its caption.
    engine::ui::UILabel* value = WarLabel(parent, name, x, y);
    UILayout::Anchor(value, engine::ui::Pivot::Left, {x + 4, y}, {}, {0, 0});
    auto* caption = Build::Label(parent, std::string("Caption_") + name, qoLocalization::Get(captionKey), 13);
    caption->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
    UILayout::Anchor(caption, engine::ui::Pivot::Right, {x - 4, y}, {}, {0, 0});
    return value;
}

// Lays out both tabs once; nothing is built again when the state changes. Buttons that can be
// unavailable are made as twins at one spot, a live one and a "Dis" one, and the code that fills
// the screen shows the right one of the two.
void BuildWarLobby(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildWarLobbyPopup>(root, 24);
    p->IsFullScreenPopup = true;
    Build::Sprite(root, "BG", "popup_bg", 1240, 700, 0);
    WarButton(&root, "btn_Close", "X", p, &UIGuildWarLobbyPopup::OnClick_Close, 590, 320, 50);
    WarButton(&root, "btn_Info", "?", p, &UIGuildWarLobbyPopup::OnClick_Info, 530, 320, 50);

    // The head.
    p->label_RemainSeasonTime = WarLabel(&root, "label_RemainSeasonTime", -380, 310);
    p->slider_SeasonTime = Build::At(Build::ProgressBar(&root, "slider_SeasonTime", 300, 14, 2), {-380, 285, 0});
    p->labe_BattleEnterTime = WarLabel(&root, "labe_BattleEnterTime", -380, 262, 14);
    p->label_Score = CaptionedWarLabel(&root, "label_Score", "Txt_Guildwar_Caption_Score", -80, 310);
    p->label_DefencePower = CaptionedWarLabel(&root, "label_DefencePower", "Txt_Guildwar_Caption_Defence", 110, 310);
    p->label_MatchGroupNum = WarLabel(&root, "label_MatchGroupNum", 240, 310);
    WarButton(&root, "btn_MatchInfo", qoLocalization::Get("Txt_Guildwar_Match_Info"), p, &UIGuildWarLobbyPopup::OnClick_MatchInfo, 400, 310, 140);

    // The sign-up area at the left.
    p->go_Character = Hidden(Build::At(Build::Child(&root, "go_Character")->transform(), {-500, 150, 0})->gameObject());
    Build::Sprite(p->go_Character.get(), "Character", "Guildwar_Character", 160, 200, 2);
    p->go_EnterMaster = Hidden(Build::At(Build::Child(&root, "go_EnterMaster")->transform(), {-500, 20, 0})->gameObject());
    // The two master buttons share one place in go_EnterMaster. Initialize shows this one while
    // the guild has not signed up and the other once SeasonJoin is set.
    p->btn_EnterMaster = WarButton(p->go_EnterMaster.get(), "btn_EnterMaster", qoLocalization::Get("Txt_Guildwar_Attend"), p,
                                   &UIGuildWarLobbyPopup::OnClick_BattleJoin, 0, 0);
    p->btn_EnterMasterDis = Hidden(WarButton(p->go_EnterMaster.get(), "btn_EnterMasterDis", qoLocalization::Get("Txt_Guildwar_Attend_Complete"),
                                             p, &UIGuildWarLobbyPopup::OnClick_MatchInfo, 0, 0));
    p->go_EnterMemeber = Hidden(Build::At(Build::Child(&root, "go_EnterMemeber")->transform(), {-500, 20, 0})->gameObject());
    // The two member texts lie on top of each other as well, so no more than one may be visible;
    // Initialize picks by SeasonJoin.
    p->go_EnterMemberFin = Hidden(Build::Label(p->go_EnterMemeber.get(), "go_EnterMemberFin", qoLocalization::Get("Txt_Guildwar_Attend_Complete"), 16)->gameObject());
    p->go_EnterMemberFinDis = Hidden(Build::Label(p->go_EnterMemeber.get(), "go_EnterMemberFinDis", qoLocalization::Get("Txt_Guildwar_Attend_Not"), 16)->gameObject());
    p->btn_Formation = WarButton(&root, "btn_Formation", qoLocalization::Get("Txt_GuildBattle_Guard_Registration"), p,
                                 &UIGuildWarLobbyPopup::OnClick_DefenceFormation, -500, -60);
    // The twin of btn_Formation, at the same position. Its click goes to OnClick_MatchInfo, so it
    // never opens the formation screen.
    p->btn_FormationDis = Hidden(WarButton(&root, "btn_FormationDis", qoLocalization::Get("Txt_GuildBattle_Guard_Registration"), p,
                                           &UIGuildWarLobbyPopup::OnClick_MatchInfo, -500, -60));
    WarButton(&root, "btn_BuffShop", qoLocalization::Get("Txt_Guildwar_Buff"), p, &UIGuildWarLobbyPopup::OnClick_BuffShop, -500, -110);
    WarButton(&root, "btn_GuildShop", qoLocalization::Get("Txt_Guild_Shop"), p, &UIGuildWarLobbyPopup::OnClick_GuildShop, -500, -160);
    WarButton(&root, "btn_Ranking", qoLocalization::Get("Txt_Ranking"), p, &UIGuildWarLobbyPopup::OnClick_Ranking, -500, -210);
    WarButton(&root, "btn_Reward", qoLocalization::Get("Txt_Reward"), p, &UIGuildWarLobbyPopup::OnClick_Reward, -500, -260);
    WarButton(&root, "btn_Chat", qoLocalization::Get("Txt_Chat"), p, &UIGuildWarLobbyPopup::OnClick_Chat, -500, -310);

    // The two tabs.
    p->toggle_Manage = Build::At(Build::Button(&root, "toggle_Manage", qoLocalization::Get("Txt_Guildwar_Manage"), p,
                                               &UIGuildWarLobbyPopup::OnClick_Toggle, 160, 46, 3),
                                 {-250, 240, 0})->gameObject();
    // OnClick_Toggle tells the two tabs apart by object name. Renaming "toggle_Situation" here
    // alone would make both buttons lead to the management tab.
    p->toggle_Situation = Build::At(Build::Button(&root, "toggle_Situation", qoLocalization::Get("Txt_Guildwar_Situation"), p,
                                                  &UIGuildWarLobbyPopup::OnClick_Toggle, 160, 46, 3),
                                    {-80, 240, 0})->gameObject();

    // The management tab.
    GameObject* manage = Build::Child(&root, "go_Manage");
    p->go_Manage = manage;
    p->grid_Buff = Build::At(Build::Child(manage, "grid_Buff")->transform(), {-250, 185, 0})->gameObject();
    // Hidden works on the GameObject, hence the detour from the label to its object and back
    // through GetComponent.
    p->label_Status = Hidden(WarLabel(manage, "label_Status", 250, 190)->gameObject())->GetComponent<engine::ui::UILabel>();
    p->label_Day = Hidden(WarLabel(manage, "label_Day", 420, 190)->gameObject())->GetComponent<engine::ui::UILabel>();
    p->label_PersonCount = WarLabel(manage, "label_PersonCount", -250, 140);
    p->label_AttackCount = WarLabel(manage, "label_AttackCount", -100, 140);
    p->label_DeploymentCount = WarLabel(manage, "label_DeploymentCount", 50, 140);
    p->label_TotalPower = WarLabel(manage, "label_TotalPower", 200, 140);
    // The player's own row is pinned here, outside the scrolling list, so it stays in view
    // wherever the list is scrolled to.
    p->tr_ManageMy = Build::At(Build::Child(manage, "tr_ManageMy")->transform(), {100, 95, 0})->gameObject();
    // The member list recycles its rows: a guild can field more members than the tab shows. Its
    // panel draws just above the popup's own (24), on its window.
    p->scroll_Manage = GuildUi::RecyclingList(manage, "scroll_Manage", "grid_Manage", {100, -110, 0}, 840, 300, kWarMemberRowHeight, 25,
                                              &p->grid_Manage);
    p->go_ManageButtons = Build::At(Build::Child(manage, "go_ManageButtons")->transform(), {0, -300, 0})->gameObject();
    // The live button and its twin both start hidden. SetMemebers shows one of them to leaders and
    // neither to ordinary members.
    p->btn_DefenceDeckEdit = Hidden(WarButton(p->go_ManageButtons.get(), "btn_DefenceDeckEdit", qoLocalization::Get("Txt_Guildwar_Depender_Set"), p,
                                              &UIGuildWarLobbyPopup::OnClick_EditDeck, 0, 0));
    p->btn_DefenceDeckEditDis = Hidden(WarButton(p->go_ManageButtons.get(), "btn_DefenceDeckEditDis", qoLocalization::Get("Txt_Guildwar_Depender_Set"), p,
                                                 &UIGuildWarLobbyPopup::OnClick_MatchInfo, 0, 0));
    p->btn_Application = Hidden(WarButton(p->go_ManageButtons.get(), "btn_Application", qoLocalization::Get("Txt_Guildwar_Application"), p,
                                          &UIGuildWarLobbyPopup::OnClick_Application, 200, 0));
    p->btn_ApplicationDis = Hidden(WarButton(p->go_ManageButtons.get(), "btn_ApplicationDis", qoLocalization::Get("Txt_Guildwar_Application_Complete"), p,
                                             &UIGuildWarLobbyPopup::OnClick_MatchInfo, 200, 0));
    // A child of go_Manage, so it disappears together with the management tab. OnClick_BuffInfo
    // fills and opens it.
    GameObject* info = Hidden(Build::At(Build::Child(manage, "go_BuffInfoPopup")->transform(), {100, 0, 0})->gameObject());
    p->go_BuffInfoPopup = info;
    Build::Sprite(info, "BG", "popup_bg", 420, 180, 30);
    p->tex_BuffInfoIcon = Build::At(Build::Texture(info, "tex_BuffInfoIcon", 60, 60, 32), {-160, 40, 0});
    p->label_BuffInfoTitle = WarLabel(info, "label_BuffInfoTitle", 0, 50, 18);
    p->label_BuffInfoDesc = WarLabel(info, "label_BuffInfoDesc", 0, 0, 14);
    WarButton(info, "btn_BuffInfoClose", "X", p, &UIGuildWarLobbyPopup::OnClose_BuffInfo, 190, 70, 40);

    // The situation tab: the own guild at the left, the enemy at the right.
    GameObject* situation = Hidden(Build::Child(&root, "go_Situation"));
    p->go_Situation = situation;
    // Builds one guild's column around x and writes the new widgets into the popup fields passed
    // by reference, so both sides share one layout. Several neighbouring parameters have the same
    // type: swapping two of them still compiles but sends the figures to the wrong labels.
    auto sideOf = [&](const std::string& suffix, float x, engine::Ref<engine::ui::UILabel>& name, engine::Ref<engine::ui::UITexture>& icon,
                      engine::Ref<engine::ui::UITexture>& iconBg, engine::Ref<engine::ui::UILabel>& rate,
                      engine::Ref<engine::ui::UILabel>& power, engine::Ref<engine::ui::UILabel>& score,
                      engine::Ref<GameObject>& grid, engine::Ref<GameObject>& unearned, engine::Ref<GameObject>& win,
                      engine::Ref<GameObject>& lose, GameObject* parent) {
        // The background is 110 wide at depth 2 and the mark 100 at depth 3, which leaves a rim of
        // 5 on each side.
        iconBg = Build::At(Build::Texture(parent, "tex_GuildIconBG" + suffix, 110, 110, 2), {x, 130, 0});
        icon = Build::At(Build::Texture(parent, "tex_GuildIcon" + suffix, 100, 100, 3), {x, 130, 0});
        name = WarLabel(parent, ("label_GuildName" + suffix).c_str(), x, 60, 20);
        rate = WarLabel(parent, ("label_GuildRate" + suffix).c_str(), x, 30);
        power = CaptionedWarLabel(parent, ("label_GuildBattlePower" + suffix).c_str(), "Txt_BattlePower", x, 0);
        score = CaptionedWarLabel(parent, ("label_GuildScore" + suffix).c_str(), "Txt_Guildwar_Caption_Score", x, -30);
        grid = Build::At(Build::Child(parent, "grid_GuildBuff" + suffix)->transform(), {x - 100, -80, 0})->gameObject();
        // Holds the notice of a match decided by default. The win and lose texts share one spot,
        // and SetBattleSituation turns on the one that applies.
        unearned = Hidden(Build::At(Build::Child(parent, "go_GuildUnearned" + suffix)->transform(), {x, 180, 0})->gameObject());
        win = Hidden(Build::Label(unearned.get(), "go_GuildUnearnedWin" + suffix, qoLocalization::Get("Txt_Guildwar_Default_Win"), 16)->gameObject());
        lose = Hidden(Build::Label(unearned.get(), "go_GuildUnearnedLose" + suffix, qoLocalization::Get("Txt_Guildwar_Default_Lose"), 16)->gameObject());
    };
    sideOf("My", -150, p->label_GuildNameMy, p->tex_GuildIconMy, p->tex_GuildIconBGMy, p->label_GuildRateMy, p->label_GuildBattlePowerMy,
           p->label_GuildScoreMy, p->grid_GuildBuffMy, p->go_GuildUnearnedMy, p->go_GuildUnearnedWinMy, p->go_GuildUnearnedLoseMy, situation);
    // The enemy's column gets a parent of its own, unlike the own side, so that the whole of it
    // can be hidden when there is no opponent. It has to exist before the second sideOf call,
    // which builds into it.
    p->go_GuildNormalEnemy = Build::Child(situation, "go_GuildNormalEnemy");
    // Takes the place of the enemy's column when SetBattleSituation is called without an enemy.
    p->go_GuildEmptyEnemy = Hidden(Build::At(Build::Label(situation, "go_GuildEmptyEnemy", qoLocalization::Get("Txt_Guildwar_No_Matching"), 18),
                                             {350, 60, 0})->gameObject());
    sideOf("Enemy", 350, p->label_GuildNameEnemy, p->tex_GuildIconEnemy, p->tex_GuildIconBGEnemy, p->label_GuildRateEnemy,
           p->label_GuildBattlePowerEnemy, p->label_GuildScoreEnemy, p->grid_GuildBuffEnemy, p->go_GuildUnearnedEnemy,
           p->go_GuildUnearnedWinEnemy, p->go_GuildUnearnedLoseEnemy, p->go_GuildNormalEnemy.get());
    WarButton(situation, "btn_BattleRecord", qoLocalization::Get("Txt_Guildwar_Record"), p, &UIGuildWarLobbyPopup::OnClick_BattleRecord, -150, -250);
    p->btn_BattleEnter = WarButton(situation, "btn_BattleEnter", qoLocalization::Get("Txt_Guildwar_Enter"), p,
                                   &UIGuildWarLobbyPopup::OnClick_EnterField, 350, -250, 200);
}

// May give null when there is no connection, so callers test the result and send nothing in that
// case.
SocketManager* WarSocket() {
    return GuildUi::Socket();
}

void WarToast(std::string_view key) {
    GuildUi::Toast(key);
}

// The three states that come before stand-by. Finish is not among them, so a handler that must
// also refuse after the season has to test for it separately.
bool BeforeStandBy(S s) {
    return s == S::Rest || s == S::Ready || s == S::Join;
}

// Leader and vice leader are treated alike throughout this screen.
bool IsLeader(GMT type) {
    return type == GMT::LEADER || type == GMT::VICE_LEADER;
}

// Without the tables the player counts as an ordinary member, which keeps the leaders' buttons
// hidden.
GMT MyMemberType() {
    const qoTables* t = GuildUi::Tables();
    return t ? t->MyGuildMemberType : GMT::MEMBER;
}

// The power of deck slot 0 for guild battles, the same slot that OnClick_DefenceFormation opens.
// It is rated for BattleMode::Turn and is 0 when the tables or the deck are absent.
int32_t DefencePower() {
    const qoTables* t = GuildUi::Tables();
    auto deck = t ? t->GetDeckSlot(EUtil::BattleSlotMode::GuildBattle, 0) : nullptr;
    return deck ? deck->GetPowerPoint(qoDB::BattleMode::Turn) : 0;
}

int32_t ConfigInt(const char* key) {
    return static_cast<int32_t>(ConfigDataBase::I().GetConfigData(key));
}

// A missing argument, or a "members" field that is absent or not an array, gives an empty list,
// which SetMemebers then shows as a war without members. Elements that are not objects are
// skipped, so the result can be shorter than the array.
GuildWarUi::MemberList MembersOf(const SocketJSONObject::Ptr& arg) {
    GuildWarUi::MemberList out;
    if (!arg) return out;
    JsonPtr list = arg->GetField("members");
    if (!list || !list->IsArray()) return out;
    for (const JsonPtr& el : list->list())
        if (el && el->IsObject()) out.push_back(std::make_shared<qoDB::GuildBattleMemberData>(*el));
    return out;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIGuildWarLobbyPopup, BuildWarLobby);
// Registered under kTemplate, the name that UIListItem_GuildWarLobby::Make instantiates.
TOV_UI_BUILTIN_TEMPLATE(ListItem_GuildWarLobby, UIListItem_GuildWarLobby::kTemplate, BuildWarLobbyRow);

// The named calls through which other code drives this screen. Each call that uses the instance
// asks GetActive first, so data that arrives after the player has left is dropped.
TOV_CONTENT_SCREEN("UIGuildWarLobbyPopup", [] { return UIGuildWarLobbyPopup::GetActive(); });
TOV_CONTENT_CALL("UIGuildWarLobbyPopup.Open", [](const SocketJSONObject::Ptr&) { UIGuildWarLobbyPopup::SetActive(true); });
TOV_CONTENT_CALL("UIGuildWarLobbyPopup.Close", [](const SocketJSONObject::Ptr&) { UIGuildWarLobbyPopup::SetActive(false); });
TOV_CONTENT_CALL("UIGuildWarLobbyPopup.SetBGM", [](const SocketJSONObject::Ptr&) {
    if (UIGuildWarLobbyPopup::GetActive()) UIGuildWarLobbyPopup::GetInst()->SetBGM();
});
TOV_CONTENT_CALL("UIGuildWarLobbyPopup.Initialize", [](const SocketJSONObject::Ptr& data) {
    if (!UIGuildWarLobbyPopup::GetActive() || !data || !data->IsObject()) return;
    // The record is parsed while the argument is being made, before Initialize is entered. Data
    // that fails to parse is therefore only logged, and the screen keeps the record and the
    // contents it had.
    try {
        UIGuildWarLobbyPopup::GetInst()->Initialize(std::make_shared<qoDB::GuildBattleInfo>(*data));
    } catch (const qoDB::RecordParseError& e) {
        Debug::LogError(std::string("UIGuildWarLobbyPopup.Initialize: ") + e.what());
    }
});
TOV_CONTENT_CALL("UIGuildWarLobbyPopup.SetMemebers", [](const SocketJSONObject::Ptr& arg) {
    if (UIGuildWarLobbyPopup::GetActive()) UIGuildWarLobbyPopup::GetInst()->SetMemebers(MembersOf(arg));
});
// Either guild may be missing from the data. A null enemy is meaningful and brings up the "no
// matching" text, while a null own guild leaves the left column as it was.
TOV_CONTENT_CALL("UIGuildWarLobbyPopup.SetBattleSituation", [](const SocketJSONObject::Ptr& arg) {
    if (!UIGuildWarLobbyPopup::GetActive() || !arg) return;
    std::shared_ptr<qoDB::GuildBattlematchWinLoseData> own;
    std::shared_ptr<qoDB::GuildBattlematchWinLoseData> enemy;
    if (JsonPtr v = arg->GetField("myGuild"); v && v->IsObject()) own = std::make_shared<qoDB::GuildBattlematchWinLoseData>(*v);
    if (JsonPtr v = arg->GetField("enemyGuild"); v && v->IsObject()) enemy = std::make_shared<qoDB::GuildBattlematchWinLoseData>(*v);
    UIGuildWarLobbyPopup::GetInst()->SetBattleSituation(own, enemy);
});
TOV_CONTENT_CALL("UIGuildWarLobbyPopup.RefreshDeck", [](const SocketJSONObject::Ptr&) {
    if (UIGuildWarLobbyPopup::GetActive()) UIGuildWarLobbyPopup::GetInst()->RefreshDeck();
});
// "buffs" is read as the complete set of ids, since AfterBuyBuff replaces the stored list with it.
// Entries that are not numbers are skipped, and without the array the grid ends up empty.
TOV_CONTENT_CALL("UIGuildWarLobbyPopup.AfterBuyBuff", [](const SocketJSONObject::Ptr& arg) {
    if (!UIGuildWarLobbyPopup::GetActive() || !arg) return;
    std::vector<int32_t> ids;
    if (JsonPtr list = arg->GetField("buffs"); list && list->IsArray())
        for (const JsonPtr& el : list->list())
            if (el && el->IsNumber()) ids.push_back(static_cast<int32_t>(el->n()));
    UIGuildWarLobbyPopup::GetInst()->AfterBuyBuff(std::move(ids));
});

// ---- a member row ----

UIListItem_GuildWarLobby* UIListItem_GuildWarLobby::Make(GameObject* parent, const qoDB::GuildBattleMemberData& member, int32_t rank,
                                                          const std::string& name, float y) {
    // Makes a row outside the recycling list; here that is the player's pinned one. A null parent
    // or a template that cannot be instantiated gives nullptr.
    if (!parent) return nullptr;
    GameObject* go = engine::Templates::Instantiate(kTemplate, parent->transform());
    if (!go) return nullptr;
    go->set_name(name);
    go->transform()->set_localPosition({0, y, 0});
    auto* row = go->GetComponent<UIListItem_GuildWarLobby>();
    if (row) row->Initialize(member, rank);
    return row;
}

void UIListItem_GuildWarLobby::Initialize(const qoDB::GuildBattleMemberData& member, int32_t rank) {
    // Kept because the shield button's click carries no argument: OnClick_DefenceDeck reads the id
    // from here to say whose deck is wanted.
    userID = member.UserID;
    CFunc::SetRankingIcon(spr_Rank.get(), rank, true);
    SetText(label_Rank, CFunc::T(rank));
    if (member.Portrait > 0) UnitIconWidgets::SetPortraitIcon(tex_Portrait.get(), member.Portrait, false);
    SetText(label_UserName, GuildUi::Escaped(member.Name));
    // The level is looked up from the experience; when no level row is found the label reads
    // "Lv.0".
    const auto level = UserDataBase::GetInitUserLevelData(member.Exp);
    SetText(label_Lv, base::CsFormat::Format("Lv.{0}", level ? level->Level : 0));
    SetText(label_PowerPoint, CFunc::T(member.BattlePower));
    // The position in the guild comes from the guild's own member list, matched by user id.
    // Someone listed for the war who is not in that list, or a player without a guild, leads to
    // "-".
    const qoDB::Guild* mine = GuildUi::MyGuild();
    const qoDB::GuildMember* inGuild = nullptr;
    if (mine)
        for (const auto& m : mine->guildmemlist)
            if (m && m->userId == member.UserID) {
                inGuild = m.get();
                break;
            }
    if (!inGuild) {
        SetText(label_Type, "-");
    } else if (inGuild->type == GMT::LEADER || inGuild->type == GMT::VICE_LEADER || inGuild->type == GMT::MEMBER) {
        SetText(label_Type, GuildUi::RankText(inGuild->type));
    }
    // Each icon is set both ways, because a recycled row still carries what its last member
    // switched on. A member in Join_Combat with a CampID of 3 gets all three icons, one with
    // JoinState None and a CampID of 0 gets none.
    Show(go_Join, member.JoinState != JS::None);
    Show(go_Attack, member.JoinState == JS::Join_Combat);
    Show(go_Defence, member.CampID > 0);
    Show(obj_My, member.UserID == GuildUi::PlayerId());
}

void UIListItem_GuildWarLobby::OnClick_DefenceDeck() {
    // The row only reports whose shield was pressed; the lobby checks the season's state and sends
    // the request.
    if (UIGuildWarLobbyPopup::GetActive()) UIGuildWarLobbyPopup::GetInst()->OnClick_EditDeckDeatil(userID);
}

// ---- the lobby ----

void UIGuildWarLobbyPopup::Initialize(std::shared_ptr<qoDB::GuildBattleInfo> info) {
    // Null leaves the screen untouched. The record is stored before anything else, since
    // SetRemainTime, the two tab starters and ShowResult all read it from the field and not from
    // the parameter.
    if (!info) return;
    guildBattleInfo = std::move(info);
    const auto& g = *guildBattleInfo;
    SetRemainTime();
    const bool leader = IsLeader(MyMemberType());
    Show(go_Character, leader || g.SeasonJoin);
    // These six lines choose between leader and member, signed up or not, as if sign-up were open.
    // The switch below then hides both areas again in its other states, so of the listed cases
    // only Join leaves them visible.
    Show(go_EnterMaster, leader);
    Show(go_EnterMemeber, !leader);
    Show(btn_EnterMaster, leader && !g.SeasonJoin);
    Show(btn_EnterMasterDis, leader && g.SeasonJoin);
    Show(go_EnterMemberFin, !leader && g.SeasonJoin);
    Show(go_EnterMemberFinDis, !leader && !g.SeasonJoin);
    SetText(label_MatchGroupNum, GuildWarUi::MatchGroupText(g.MatchGroup));
    SetText(label_Score, CFunc::T(g.MyScore, true));
    SetText(label_DefencePower, CFunc::T(DefencePower(), true));
    // Only the tab buttons are shown or hidden here; which contents are visible is up to ShowTab.
    auto tabs = [this](bool first, bool second) {
        Show(toggle_Manage, first);
        Show(toggle_Situation, second);
    };
    // Each case settles the tab the screen opens on, whether the sign-up areas remain, whether the
    // defence deck can still be edited and which tab buttons are offered.
    switch (g.SeasonState) {
        case S::Rest:
        case S::Ready:
        case S::Finish:
            battleTab = BattleTab::Manage;
            Show(go_EnterMaster, false);
            Show(go_EnterMemeber, false);
            Show(btn_Formation, true);
            Show(btn_FormationDis, false);
            tabs(true, true);
            break;
        // With StandBy, one of the two phases that offer the management tab alone.
        case S::Join:
            battleTab = BattleTab::Manage;
            Show(btn_Formation, true);
            Show(btn_FormationDis, false);
            tabs(true, false);
            break;
        case S::StandBy:
            battleTab = BattleTab::Manage;
            Show(go_EnterMaster, false);
            Show(go_EnterMemeber, false);
            Show(btn_Formation, true);
            Show(btn_FormationDis, false);
            tabs(true, false);
            break;
        // From here on the defence deck is closed: the "Dis" twin replaces the formation button,
        // and the screen opens on the situation tab.
        case S::Operation:
        case S::Battle:
            battleTab = BattleTab::Situation;
            Show(go_EnterMaster, false);
            Show(go_EnterMemeber, false);
            Show(btn_Formation, false);
            Show(btn_FormationDis, true);
            tabs(true, true);
            break;
    }
    // battleTab is the tab the state asks for, curBattleTab the one the player is looking at. They
    // start out equal here and part when OnClick_Toggle changes the second.
    curBattleTab = battleTab;
    if (curBattleTab == BattleTab::Situation) {
        InitBattleSituation();
    } else {
        InitBattleManager();
    }
    // Comes last, so that a result is opened when the lobby behind it is already filled.
    ShowResult();
}

void UIGuildWarLobbyPopup::SetRemainTime() {
    // Update calls this every second, also before the first Initialize has brought a record.
    if (!guildBattleInfo) return;
    const S state = guildBattleInfo->SeasonState;
    // The bare time is the fallback for a state with no caption of its own, such as Finish. At
    // most one of the four tests below matches.
    std::string format = "{0}";
    if (BeforeStandBy(state)) format = qoLocalization::Get("Txt_GuildWar_Attend_Time");
    if (state == S::StandBy) format = qoLocalization::Get("Txt_GuildWar_Maintenance_Time");
    if (state == S::Operation) format = qoLocalization::Get("Txt_GuildWar_Spying_Time");
    if (state == S::Battle) format = qoLocalization::Get("Txt_GuildWar_Warend_Time");
    // RemainTime is a point in time, not a length, so the remainder is worked out afresh from the
    // clock on each call. Late or skipped ticks therefore add no error.
    const double left = (guildBattleInfo->RemainTime - qoDB::StateServices::LocalNow()).TotalSeconds();
    // Cut to whole seconds and held at 0 once the time has passed: 59.9 seconds left shows as 59,
    // and -3 as 0.
    const int64_t whole = left > 0 ? static_cast<int64_t>(left) : 0;
    SetText(label_RemainSeasonTime, qoLocalization::FormatOrText(format, CFunc::TimeString_TotalSecond_DHMS(whole)));
    // The bar shows the remaining time as a share of DaySeconds, so half of DaySeconds left gives
    // 0.5. It uses the uncut remainder, unlike the texts.
    if (auto* bar = slider_SeasonTime.get()) bar->set_value(left > 0 ? static_cast<float>(left) / DaySeconds : 0.0f);
    SetText(labe_BattleEnterTime, GuildWarUi::EnterTimeText(whole));
}

// Switches the contents only. curBattleTab is left alone, so callers that change tabs have to set
// it themselves.
void UIGuildWarLobbyPopup::ShowTab(BattleTab tab) {
    Show(go_Manage, tab == BattleTab::Manage);
    Show(go_Situation, tab == BattleTab::Situation);
}

void UIGuildWarLobbyPopup::FillBuffGrid(GameObject* grid, const std::vector<int32_t>& ids) {
    // Emptied first, because the grid is filled again on each tab start and after a purchase;
    // otherwise the new icons would join the old ones. The index passed along gives each icon its
    // position.
    GuildUi::Clear(grid);
    for (size_t i = 0; i < ids.size(); ++i) UIListItem_GuildBuff::Make(grid, ids[i], static_cast<int32_t>(i));
}

// Needs no request: everything on this tab comes from the stored record, so coming back to it
// redraws at once.
void UIGuildWarLobbyPopup::InitBattleManager() {
    curBattleTab = BattleTab::Manage;
    ShowTab(BattleTab::Manage);
    if (!guildBattleInfo) return;
    const auto& g = *guildBattleInfo;
    FillBuffGrid(grid_Buff.get(), g.BuffIDs);
    // The status line appears in Join and StandBy, and the day in StandBy alone. Operation and
    // Battle take the management buttons away altogether.
    switch (g.SeasonState) {
        case S::Rest:
        case S::Ready:
            Show(go_ManageButtons, true);
            if (label_Status.get()) Show(label_Status->gameObject(), false);
            if (label_Day.get()) Show(label_Day->gameObject(), false);
            break;
        case S::Join:
            Show(go_ManageButtons, true);
            if (label_Status.get()) Show(label_Status->gameObject(), true);
            SetText(label_Status, qoLocalization::Get("Txt_Guildwar_Attrack_Attend"));
            if (label_Day.get()) Show(label_Day->gameObject(), false);
            break;
        case S::StandBy:
            Show(go_ManageButtons, true);
            if (label_Status.get()) Show(label_Status->gameObject(), true);
            SetText(label_Status, qoLocalization::Get("Txt_Guildwar_Maintenance"));
            if (label_Day.get()) Show(label_Day->gameObject(), true);
            break;
        case S::Operation:
        case S::Battle:
            Show(go_ManageButtons, false);
            if (label_Status.get()) Show(label_Status->gameObject(), false);
            if (label_Day.get()) Show(label_Day->gameObject(), false);
            break;
        default:
            break;
    }
    // The match number is written whatever the state is; the switch above decides whether the
    // label can be seen.
    SetText(label_Day, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Guildwar_Maintenance_Number"), g.MatchNo));
    // The list is passed by value. That matters here, because SetMemebers sorts its copy and then
    // writes it back over this same field.
    SetMemebers(g.Members);
}

void UIGuildWarLobbyPopup::InitBattleSituation() {
    curBattleTab = BattleTab::Situation;
    ShowTab(BattleTab::Situation);
    // The stored record has no figures for the two columns. They keep their old contents until
    // SetBattleSituation is called with new ones.
    if (SocketManager* m = WarSocket()) GuildWarRequests::SendGuildBattleCombatStatus(*m);
}

void UIGuildWarLobbyPopup::SetMemebers(GuildWarUi::MemberList members) {
    if (!guildBattleInfo) return;
    // The sorted order is the ranking. It has to be stored in the record before the list is filled
    // below, because OnUpdateItem looks members up in the record by index and takes the rank from
    // that index.
    GuildWarUi::SortBattlePower(members);
    guildBattleInfo->Members = members;
    const int64_t me = GuildUi::PlayerId();
    // Removes the pinned row of the previous call. If the player is not among the members the
    // place stays empty, and further down the application button is offered.
    GuildUi::Clear(tr_ManageMy.get());
    const qoDB::GuildBattleMemberData* mine = nullptr;
    for (size_t i = 0; i < members.size(); ++i)
        if (members[i] && members[i]->UserID == me) {
            mine = members[i].get();
            // Uses the rank the player has in the full list, not 1: found at index 4, the pinned
            // row shows rank 5, like the same member's row in the list.
            UIListItem_GuildWarLobby::Make(tr_ManageMy.get(), *mine, static_cast<int32_t>(i) + 1, "My", 0);
            break;
        }
    // The list calls back later, whenever a row is given a new index, so the callback holds a Ref
    // and tests it instead of relying on a plain pointer to the popup.
    engine::Ref<UIGuildWarLobbyPopup> self(this);
    GuildUi::FillRecycling(scroll_Manage.get(), "ListItem_GuildWarLobby", static_cast<int32_t>(members.size()), [self](UIScrollView3Item* item) {
        if (UIGuildWarLobbyPopup* p = self.get()) p->OnUpdateItem(item);
    });
    const auto c = GuildWarUi::Count(members);
    // Those who joined out of all listed members: 12 of 20 reads "12/20". The next two labels
    // count against limits from the config instead of the list's size.
    SetText(label_PersonCount, base::CsFormat::Format("{0}/{1}", c.joined, static_cast<int32_t>(members.size())));
    SetText(label_AttackCount, base::CsFormat::Format("{0}/{1}", c.attackers, ConfigInt("GUILD_ATTACKER_MEMBER")));
    SetText(label_DeploymentCount, base::CsFormat::Format("{0}/{1}", c.deployed, ConfigInt("GUILD_DEFENDER_MEMBER")));
    SetText(label_TotalPower, CFunc::T(c.deployedPower));
    // No entry for the player counts as not joined. Exactly one of the two application buttons is
    // visible afterwards.
    const bool joined = mine && mine->JoinState != JS::None;
    Show(btn_Application, !joined);
    Show(btn_ApplicationDis, joined);
    const bool leader = IsLeader(MyMemberType());
    const bool standBy = guildBattleInfo->SeasonState == S::StandBy;
    // Leaders see the live button during StandBy and its twin in any other state. Ordinary members
    // see neither.
    Show(btn_DefenceDeckEdit, leader && standBy);
    Show(btn_DefenceDeckEditDis, leader && !standBy);
}

// A recycled member row: the member at its index with its rank.
void UIGuildWarLobbyPopup::OnUpdateItem(UIScrollView3Item* item) {
    // The index is checked against the record's present list, as that list can be replaced between
    // two callbacks. The negative test comes before the cast, since -1 would turn into a huge
    // unsigned number.
    if (!item || !guildBattleInfo || item->Index < 0 || static_cast<size_t>(item->Index) >= guildBattleInfo->Members.size()) return;
    const auto& m = guildBattleInfo->Members[static_cast<size_t>(item->Index)];
    auto* row = item->gameObject()->GetComponent<UIListItem_GuildWarLobby>();
    if (!m || !row) return;
    item->gameObject()->set_name("Member_" + std::to_string(item->Index));
    // Index 0 is rank 1. This holds only while the record's members stay in the order SetMemebers
    // gave them.
    row->Initialize(*m, item->Index + 1);
}

std::vector<UIListItem_GuildWarLobby*> UIGuildWarLobbyPopup::Rows() const {
    // Gives the row objects that are under the grid now, which can be fewer than the members,
    // because the list reuses its rows.
    return GuildUi::ShownRows<UIListItem_GuildWarLobby>(grid_Manage.get());
}

void UIGuildWarLobbyPopup::SetBattleSituation(const std::shared_ptr<qoDB::GuildBattlematchWinLoseData>& own,
                                              const std::shared_ptr<qoDB::GuildBattlematchWinLoseData>& enemy) {
    // The data may come in after the player has gone back to the management tab. Showing the
    // current tab keeps them there, and the columns are filled unseen.
    ShowTab(curBattleTab);
    // Remembered for OnClick_BattleRecord, which sends it to ask for this match's history.
    if (own && own->match) matchId = own->match->matchId;
    // Fills one column and is used for both guilds. The guild's base data, its tally and its match
    // may each be missing, and the widgets for a missing part keep what they showed before.
    auto fill = [this](const qoDB::GuildBattlematchWinLoseData& side, GameObject* unearned, GameObject* win, GameObject* lose,
                       engine::ui::UILabel* name, engine::ui::UITexture* icon, engine::ui::UITexture* iconBg, engine::ui::UILabel* rate,
                       engine::ui::UILabel* power, engine::ui::UILabel* score, GameObject* grid) {
        using WT = EUtil::GUILD_BATTLE_WIN_TYPE;
        // Without a match the type counts as NONE, which hides the notice of a default result.
        const WT wt = side.match ? side.match->winType : WT::NONE;
        const bool byDefault = wt == WT::DEFAULT_WIN || wt == WT::DEFAULT_LOSE;
        if (unearned) unearned->SetActive(byDefault);
        // The two texts need no update otherwise, as their parent has just been hidden.
        if (byDefault) {
            if (win) win->SetActive(wt == WT::DEFAULT_WIN);
            if (lose) lose->SetActive(wt == WT::DEFAULT_LOSE);
        }
        if (side.gBase) {
            CFunc::SetGuildMark(side.gBase->id, icon, side.gBase->markIcon, iconBg, side.gBase->markBackground);
            if (name) name->set_text(GuildUi::Escaped(side.gBase->name));
        }
        // Default results are counted in with the played ones. With 5 wins, 1 default win, 2
        // draws, 3 losses and 1 default loss the text gets 6, 2 and 4.
        if (side.winLose && rate)
            rate->set_text(qoLocalization::FormatOrText(qoLocalization::Get("Txt_Guildwar_My_Record"),
                                                        side.winLose->win + side.winLose->defaultWin, side.winLose->draw,
                                                        side.winLose->defaultLose + side.winLose->lose));
        if (side.match) {
            if (power) power->set_text(CFunc::T(side.match->totalPower, true));
            if (score) score->set_text(CFunc::T(side.match->totalScore, true));
        }
        FillBuffGrid(grid, side.buffs);
    };
    if (own)
        fill(*own, go_GuildUnearnedMy.get(), go_GuildUnearnedWinMy.get(), go_GuildUnearnedLoseMy.get(), label_GuildNameMy.get(),
             tex_GuildIconMy.get(), tex_GuildIconBGMy.get(), label_GuildRateMy.get(), label_GuildBattlePowerMy.get(),
             label_GuildScoreMy.get(), grid_GuildBuffMy.get());
    // No opponent: the whole column gives way to the "no matching" text, and the early return
    // keeps fill from reading a null side.
    if (!enemy) {
        Show(go_GuildNormalEnemy, false);
        Show(go_GuildEmptyEnemy, true);
        Show(go_GuildUnearnedEnemy, false);
        return;
    }
    // Undoes the branch above, for an opponent that turns up after an earlier call without one.
    Show(go_GuildNormalEnemy, true);
    Show(go_GuildEmptyEnemy, false);
    fill(*enemy, go_GuildUnearnedEnemy.get(), go_GuildUnearnedWinEnemy.get(), go_GuildUnearnedLoseEnemy.get(), label_GuildNameEnemy.get(),
         tex_GuildIconEnemy.get(), tex_GuildIconBGEnemy.get(), label_GuildRateEnemy.get(), label_GuildBattlePowerEnemy.get(),
         label_GuildScoreEnemy.get(), grid_GuildBuffEnemy.get());
}

void UIGuildWarLobbyPopup::AfterBuyBuff(std::vector<int32_t> buffs) {
    if (!guildBattleInfo) return;
    // The record is updated as well as the grid, because the buff shop and the next start of the
    // management tab read the ids from there.
    guildBattleInfo->BuffIDs = std::move(buffs);
    FillBuffGrid(grid_Buff.get(), guildBattleInfo->BuffIDs);
}

void UIGuildWarLobbyPopup::RefreshDeck() {
    // The head's figure is refreshed even when there is no record yet; only the member list needs
    // one.
    const int32_t power = DefencePower();
    SetText(label_DefencePower, CFunc::T(power, true));
    if (!guildBattleInfo) return;
    const int64_t me = GuildUi::PlayerId();
    for (const auto& m : guildBattleInfo->Members)
        if (m && m->UserID == me) {
            // The members are held by shared pointers, so this changes the record itself.
            // UpdateItems then has the visible rows read the new value.
            m->BattlePower = power;
            break;
        }
    if (UIScrollView3* list = scroll_Manage.get()) list->UpdateItems();
}

// One pending result a call; closing it asks for the next.
bool UIGuildWarLobbyPopup::ShowResult() {
    if (!guildBattleInfo) return false;
    // Taken by non-const reference, because ShowNext removes the result it shows from its list.
    // Repeated calls thus work through the pending results and end with false.
    auto& g = *guildBattleInfo;
    return GuildWarHistory::ShowNext(g.PreResults, g.SeasonResults, g.CurResults);
}

void UIGuildWarLobbyPopup::SetBGM() {
    SoundManager* sound = Managers::IsInstance() ? Managers::I()->Sound() : nullptr;
    if (!sound) return;
    // When the guild's main screen is open, the track it has stored is handed to the sound manager
    // before this screen changes the music.
    if (UIGuildMainPopup::GetActive()) sound->SavePlaySounCustom(UIGuildMainPopup::GetInst()->cmSOUND);
    // A second call while the war track is playing must do nothing. Otherwise cmSOUND would hold
    // the war track itself, and OnDestroyAfter would have no earlier music to go back to.
    if (sound->CurrentPlaySound() != CM_SOUND::Bgm_VFXR_GuildWar_Ingame) {
        cmSOUND = sound->CurrentPlaySound();
        sound->Play_Music(CM_SOUND::Bgm_VFXR_GuildWar_Ingame, true);
    }
}

bool UIGuildWarLobbyPopup::FieldEnterCheck() const {
    if (!guildBattleInfo) return false;
    // Compares the enum's numeric value, so the result depends on the order in which
    // GuildBattleState lists its states. Adding or moving one there changes who may enter. The
    // field's own check has to agree as well.
    return static_cast<int32_t>(guildBattleInfo->SeasonState) > 2 && FI::IsFieldEnterSubPossible();
}

void UIGuildWarLobbyPopup::OnClick_Toggle(GameObject* tab) {
    // Every name other than "toggle_Situation", and a null tab too, means the management tab.
    const BattleTab want = tab && tab->name() == "toggle_Situation" ? BattleTab::Situation : BattleTab::Manage;
    // Pressing the tab already shown does nothing, which also saves another status request.
    if (want == curBattleTab) return;
    if (want == BattleTab::Situation) return InitBattleSituation();
    InitBattleManager();
}

void UIGuildWarLobbyPopup::OnClick_BuffInfo(int32_t buffId) {
    const GuildWarSkillGroupData row = GuildDataBase::I().GetGuildWarRankDatas(buffId);
    // The lookup returns a row by value, so an unknown id is recognised by the row's id not
    // matching. 0 is refused on its own, since a row with id 0 would pass that comparison.
    if (buffId == 0 || row.id != buffId) return;
    if (auto* tex = tex_BuffInfoIcon.get()) tex->mainTexture = UI::LoadTexture("icon", row.icon);
    SetText(label_BuffInfoTitle, qoLocalization::Get(row.title));
    // The description is a format text, and the buff's value goes into its placeholder.
    SetText(label_BuffInfoDesc, qoLocalization::FormatOrText(qoLocalization::Get(row.desc), row.value));
    Show(go_BuffInfoPopup, true);
}

void UIGuildWarLobbyPopup::OnClose_BuffInfo() {
    Show(go_BuffInfoPopup, false);
}

void UIGuildWarLobbyPopup::OnClick_Info() {
    UIOutsideInfoPopup::Open(EUtil::UserContents::GuildBattle);
}

void UIGuildWarLobbyPopup::OnClick_MatchInfo() {
    // Shared by the match info button and the "Dis" twins. It explains the wait before stand-by
    // and stays silent in later states.
    if (guildBattleInfo && BeforeStandBy(guildBattleInfo->SeasonState)) WarToast("Txt_GuildWar_Noty_Ready");
}

void UIGuildWarLobbyPopup::OnClick_BattleJoin() {
    // Only sends. The sign-up buttons change when Initialize next gets a record with SeasonJoin
    // set.
    if (SocketManager* m = WarSocket()) GuildWarRequests::SendGuildBattleJoin(*m);
}

void UIGuildWarLobbyPopup::OnClick_Application() {
    // The player's own application, as opposed to the guild's sign-up above. The button gives way
    // to its twin once SetMemebers gets a list in which the player's JoinState is no longer None.
    if (SocketManager* m = WarSocket()) GuildWarRequests::SendGuildBattleMemberJoin(*m);
}

void UIGuildWarLobbyPopup::OnClick_DefenceFormation() {
    FormationEntry::OnFormation(EUtil::BattleSlotMode::GuildBattle, 0, std::make_shared<qoDB::ExtraBattleInfo>(), 0);
}

void UIGuildWarLobbyPopup::OnClick_BuffShop() {
    if (!guildBattleInfo) return;
    if (UIGuildWarBuffPopup* p = UIGuildWarBuffPopup::Inst()) p->Initialize(guildBattleInfo->BuffIDs, guildBattleInfo->SeasonState);
}

void UIGuildWarLobbyPopup::OnClick_Reward() {
    if (UIGuildWarRankingRewardPopup* p = UIGuildWarRankingRewardPopup::Inst()) p->Initialize();
}

void UIGuildWarLobbyPopup::OnClick_GuildShop() {
    GuildUi::GoShop(2, 13, EUtil::UserContents::GuildBattle);
}

void UIGuildWarLobbyPopup::OnClick_Ranking() {
    if (SocketManager* m = WarSocket()) GuildWarRequests::SendGuildBattleRanking(*m, 0);
}

void UIGuildWarLobbyPopup::OnClick_Chat() {
    UIGuildWarChatPopup::SetActive(true);
}

void UIGuildWarLobbyPopup::OnClick_BattleRecord() {
    if (!guildBattleInfo) return;
    const S s = guildBattleInfo->SeasonState;
    // Three outcomes: before stand-by a toast, after the season nothing, and otherwise a request
    // for the match that SetBattleSituation last stored.
    if (BeforeStandBy(s)) return WarToast("Txt_GuildWar_Noty_Ready");
    if (s == S::Finish) return;
    if (SocketManager* m = WarSocket()) GuildWarRequests::SendGuildBattleCombatStatusHistory(*m, matchId);
}

void UIGuildWarLobbyPopup::OnClick_EnterField() {
    // Also covers a missing record, so the lines below can use guildBattleInfo without another
    // test.
    if (!FieldEnterCheck()) return;
    // State and end time are copied into the field's shared values before the request goes out, so
    // they are in place by the time any reply can arrive.
    FI::guildBattleState() = guildBattleInfo->SeasonState;
    FI::guildBattleStateRemainTime() = guildBattleInfo->RemainTime;
    if (SocketManager* m = WarSocket()) GuildWarRequests::SendGuildBattleCombatEnter(*m, false);
}

void UIGuildWarLobbyPopup::OnClick_EditDeck() {
    if (!guildBattleInfo) return;
    // Passes 0 where OnClick_EditDeckDeatil passes a member's id. The state is not tested here, as
    // SetMemebers shows this button to leaders during StandBy only.
    if (SocketManager* m = WarSocket()) GuildWarRequests::SendGuildBattleCampList(*m, guildBattleInfo->SeasonState, 0);
}

void UIGuildWarLobbyPopup::OnClick_EditDeckDeatil(int64_t userId) {
    if (!guildBattleInfo) return;
    const S s = guildBattleInfo->SeasonState;
    // The shield buttons are on the rows in every state, so the state has to be tested here: a
    // toast before stand-by and silence after the season.
    if (BeforeStandBy(s)) return WarToast("Txt_GuildWar_Noty_Ready");
    if (s == S::Finish) return;
    if (SocketManager* m = WarSocket()) GuildWarRequests::SendGuildBattleCampList(*m, s, userId);
}

// Leaving goes to the guild hub, or to the guild search for a player who has no guild any more;
// the reply closes this screen.
bool UIGuildWarLobbyPopup::Leave() {
    // Returns whether a request was sent. Without a connection it is false and the screen stays as
    // it is.
    SocketManager* m = WarSocket();
    if (!m) return false;
    const qoTables* t = GuildUi::Tables();
    // Missing tables or user data count as having no guild and lead to the guild search.
    const int32_t guildId = t && t->Userinfo ? t->Userinfo->guildId : 0;
    if (guildId < 1) {
        GuildRequests::SendGuildRecommend(*m, EUtil::UserContents::NoContents);
        return true;
    }
    Tutorial::TutorialController::GuildEntered();
    GuildRequests::SendGuildInfo(*m, guildId, true, false, EUtil::UserContents::NoContents);
    return true;
}

void UIGuildWarLobbyPopup::OnClick_Close() {
    Leave();
}

bool UIGuildWarLobbyPopup::EscapeCloseEvent() {
    // The inverse of Leave: false once a request is on its way, because the reply does the
    // closing, and true when nothing could be sent.
    return !Leave();
}

// The countdown's first tick comes a whole second after the screen shows again.
void UIGuildWarLobbyPopup::OnEnbleAfter() {
    tick_ = 0;
}

void UIGuildWarLobbyPopup::Update() {
    tick_ += engine::Time::deltaTime();
    if (tick_ < 1.0f) return;
    // Subtracting one second instead of resetting to 0 keeps the remainder. With frames of 0.4 the
    // sum reaches 1.2, one tick is made and 0.2 carries over, so the ticks do not fall behind.
    tick_ -= 1.0f;
    SetRemainTime();
}

void UIGuildWarLobbyPopup::OnDestroyAfter() {
    // Brings back the track that SetBGM stored before it started the war music. IsInstance is
    // asked first, so that I() is not called when there are no managers.
    if (Managers::IsInstance() && Managers::I()->Sound()) GuildUi::PlayMusic(cmSOUND);
}

bool IsGuildWarLobbyOpen() { return UIGuildWarLobbyPopup::GetActive(); }
