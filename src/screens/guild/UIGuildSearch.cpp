/*
 * Builds the guild search screen, the join card, another guild's information card and the list of
 * pending applications, and registers the named calls through which guild replies reach them.
 * Clicks send requests through GuildRequests or the socket, and the screens change when an answer
 * arrives as one of those calls. The search and pending lists are taken from
 * GuildRequests::State(), so a reply must be stored there before its call runs. Opening a popup
 * stores its data first and draws at once only if started_ is set; otherwise OnStartAfter does the
 * first draw. Rows hold shared GuildBase records, so a join status written through one holder is
 * seen by the others.
 */
#include "screens/guild/UIGuildSearch.h"

#include <algorithm>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "net/ContentRequests.h"
#include "net/GuildRequests.h"
#include "net/SocketManager.h"
#include "screens/guild/GuildUi.h"
#include "screens/guild/UIGuildCreation.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/missions/UIMailBox_Popup.h"
#include "state/GuildFriendConversions.h"
#include "state/GuildRecords.h"
#include "state/MailNoticeRecords.h"
#include "state/NotifyManager.h"
#include "state/StateLinks.h"
#include "data/RecordFields.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"
#include "ui/widgets/GuildMarkWidgets.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "ui/framework/UILayout.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;
using JT = EUtil::GuildJoinType;
using UC = EUtil::UserContents;

namespace {

// One row's height and also the step between rows: the search grid, GuildUi::Row and the closing
// up of rows in AfterSettting use it, so they must keep sharing this value.
constexpr float kGuildRowHeight = 70.0f;
constexpr int32_t kGuildListHeight = 400;

// One template serves two screens. The search list hooks Btn_Ok and the pending list hooks
// Btn_Cancel after creating the row, which is why both buttons are built without a handler. They
// sit at the same spot, and SetBtn must leave just one of them visible.
void BuildGuildRow(GameObject& root) {
    auto* r = LobbyUi::RowRoot<UIListItem_GuildList>(root);
    r->uIconBg = Build::At(Build::Texture(root, "uIconBg", 56, 56, 2), {-380, 0, 0});
    r->uIcon = Build::At(Build::Texture(root, "uIcon", 48, 48, 3), {-380, 0, 0});
    r->uLabelLevel = Build::At(Build::Label(root, "uLabelLevel", "", 16), {-320, 12, 0});
    r->uLabelGuildName = UILayout::FitLabel(Build::At(Build::Label(root, "uLabelGuildName", "", 18), {-220, 12, 0}), 160, 26);
    r->uLabelMasterName = UILayout::FitLabel(Build::At(Build::Label(root, "uLabelMasterName", "", 14), {-220, -14, 0}), 160, 22);
    r->uLabelNum = Build::At(Build::Label(root, "uLabelNum", "", 16), {-100, 0, 0});
    // How to join over what it takes, in one column before the button.
    r->uLabelJoinType = UILayout::FitLabel(Build::At(Build::Label(root, "uLabelJoinType", "", 16), {70, 12, 0}), 230, 24);
    r->uLabelCondition = UILayout::FitLabel(Build::At(Build::Label(root, "uLabelCondition", "", 16), {70, -14, 0}), 230, 24);
    auto* ok = Build::At(Build::Button(root, "Btn_Ok", "", 130, 50, 3), {320, 0, 0});
    r->Btn_Ok = ok->gameObject();
    // The caption label is kept apart from its button because SetBtn swaps the text between
    // applying and already applied.
    r->uLabelOk = Build::Label(ok->gameObject(), "Txt_", qoLocalization::Get("Txt_Guild_Join_Apply"), 16);
    r->Btn_Cancel = Hidden(
        Build::At(Build::Button(root, "Btn_Cancel", qoLocalization::Get("Txt_Cancel"), 130, 50, 3), {320, 0, 0})->gameObject());
}

void BuildSearch(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildsearchMainPopup>(root, 20);
    UILayout::Dim(root);
    Build::Sprite(root, "BG", "popup_bg", 1180, 680, 0);
    Build::At(Build::Label(root, "label_Title", qoLocalization::Get("Txt_Guild"), 28), {0, 300, 0});
    Build::At(Build::Button(root, "Btn_Exit", "X", p, &UIGuildsearchMainPopup::OnClick_Exit, 50, 50, 3), {550, 300, 0});
    // Each currency: its icon, its amount, then its "+"; the gold's "+" stands clear of the gem's icon.
    p->uLabelGold = Build::At(Build::Label(root, "uLabelGold", "", 16), {280, 300, 0});
    p->uLabelGem = Build::At(Build::Label(root, "uLabelGem", "", 16), {435, 300, 0});
    LobbyUi::CurrencyIcons(root, {280, 300, 0}, {435, 300, 0});
    Build::At(Build::Button(root, "Btn_StoreGold", "+", p, &UIGuildsearchMainPopup::OnClick_StoreGold, 30, 30, 3), {335, 300, 0});
    Build::At(Build::Button(root, "Btn_StoreGem", "+", p, &UIGuildsearchMainPopup::OnClick_StoreGem, 30, 30, 3), {480, 300, 0});

    // The search line: kind, word, search; the kind list opens below its button.
    auto* kind = Build::At(Build::Button(root, "Btn_FindOption", "", p, &UIGuildsearchMainPopup::OnClick_FindOption, 180, 50, 3),
                           {-420, 230, 0});
    p->uSLabel = Build::Label(kind->gameObject(), "uSLabel", "", 16);
    p->uGuildName = Build::At(Build::Input(root, "uGuildName", 420, 50, 3), {-90, 230, 0});
    // The search button does not read the input box. This handler copies the text into szGuildFind
    // on each change, and the searches send that copy.
    p->uGuildName->onChange.push_back({p, &UIGuildsearchMainPopup::Onchange_FindGuild});
    p->uLabelN = p->uGuildName->label;
    Build::At(Build::Button(root, "Btn_Search", qoLocalization::Get("Txt_Search"), p,
                            &UIGuildsearchMainPopup::OnClick_SearchGuild, 130, 50, 3),
              {200, 230, 0});
    Build::At(Build::Button(root, "Btn_Change", qoLocalization::Get("Txt_Refresh"), p,
                            &UIGuildsearchMainPopup::OnClick_ChangeSearchGuild, 130, 50, 3),
              {350, 230, 0});
    GameObject* list = Hidden(Build::At(Build::Child(root, "popupList")->transform(), {-420, 150, 0})->gameObject());
    p->popupList = list;
    // The kind list opens over the guild rows' own panel.
    Build::Panel(list, 22);
    Build::Sprite(list, "BG", "popup_bg", 200, 130, 10);
    // OnClick_Toggle tells the two choices apart by the object names Toggle01_00 and Toggle01_01.
    // A rename here without one there would leave the tap without effect.
    Build::At(Build::Button(list, "Toggle01_00", qoLocalization::Get("Text_Guild_Name"), p,
                            &UIGuildsearchMainPopup::OnClick_Toggle, 180, 50, 11),
              {0, 30, 0});
    Build::At(Build::Button(list, "Toggle01_01", qoLocalization::Get("Txt_Guild_Master_Name_002"), p,
                            &UIGuildsearchMainPopup::OnClick_Toggle, 180, 50, 11),
              {0, -30, 0});

    // The guilds scroll between the search line and the page arrows.
    p->SearchList = Build::At(Build::ScrollView(root, "SearchList", 1100, kGuildListHeight, engine::ui::UIScrollView::Movement::Vertical, 21),
                              {0, -10, 0});
    // The offset puts the first row against the top edge of the view: (400 - 70) / 2 = 165, and a
    // 70 high row centred there reaches up to 200, half the view's height. It follows both
    // constants if either changes.
    p->SearchListGrid = Build::At(Build::Grid(p->SearchList->gameObject(), "SearchListGrid", 1100, kGuildRowHeight, 1),
                                  {0, (kGuildListHeight - kGuildRowHeight) / 2, 0})
                            ->gameObject();
    p->gEmptyTxt = Hidden(Build::At(Build::Label(root, "gEmptyTxt", qoLocalization::Get("Text_Guild_Notfind"), 20), {0, 0, 0})
                              ->gameObject());

    // Both arrows start hidden, as the first list shown is not the result of a search. SetArrow
    // turns them on when a search's page arrives.
    p->leftBtn = Hidden(Build::At(Build::Button(root, "leftBtn", "<", p, &UIGuildsearchMainPopup::OnClick_LeftSearchGuild, 60, 50, 3),
                                  {-100, -260, 0})
                            ->gameObject());
    // The page number shows with the arrows, only while a search's pages are shown.
    p->uLabelpageNum = Build::At(Build::Label(root, "uLabelpageNum", "1", 18), {10, -260, 0});
    // Its caption goes with it.
    Build::At(Build::Label(p->uLabelpageNum->gameObject(), "label_Page", qoLocalization::Get("Txt_Guide_Caption_Page"), 18),
              {-40, 0, 0});
    Hidden(p->uLabelpageNum->gameObject());
    p->rightBtn = Hidden(Build::At(Build::Button(root, "rightBtn", ">", p, &UIGuildsearchMainPopup::OnClick_RightSearchGuild, 60, 50, 3),
                                   {100, -260, 0})
                             ->gameObject());
    Build::At(Build::Button(root, "Btn_CurrentJoin", qoLocalization::Get("Txt_Guild_Join_Waiting"), p,
                            &UIGuildsearchMainPopup::OnClick_CurrentJoin, 180, 54, 3),
              {-420, -300, 0});
    Build::At(Build::Button(root, "Btn_CreateGuild", qoLocalization::Get("Txt_Guild_Make"), p,
                            &UIGuildsearchMainPopup::OnClick_CreateGuild, 180, 54, 3),
              {420, -300, 0});
}

// Holds three button sets in one place. gJoin and gInvite share a position, and inside gJoin the
// join and cancel buttons overlap too, so InitSetting has to pick what is visible before the card
// makes sense.
void BuildJoin(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildJoinPopup>(root, 40);
    Build::Sprite(root, "BG", "popup_bg", 640, 520, 0);
    Build::At(Build::Button(root, "Btn_Exit", "X", p, &UIGuildJoinPopup::OnClick_Exit, 50, 50, 3), {290, 230, 0});
    p->uMarkBg = Build::At(Build::Texture(root, "uMarkBg", 90, 90, 2), {-220, 150, 0});
    p->uMark = Build::At(Build::Texture(root, "uMark", 80, 80, 3), {-220, 150, 0});
    p->uLevel = Build::At(Build::Label(root, "uLevel", "", 18), {-100, 190, 0});
    p->uGuildName = Build::At(Build::Label(root, "uGuildName", "", 22), {40, 190, 0});
    p->uGuildMasterName = Build::At(Build::Label(root, "uGuildMasterName", "", 16), {40, 150, 0});
    p->uGuildNum = Build::At(Build::Label(root, "uGuildNum", "", 16), {40, 110, 0});
    p->uGuildJoinType = Build::At(Build::Label(root, "uGuildJoinType", "", 16), {180, 110, 0});
    p->uGuildIntro = Build::At(Build::Label(root, "uGuildIntro", "", 16, 560), {0, 0, 0});
    GameObject* join = Build::At(Build::Child(root, "gJoin")->transform(), {0, -190, 0})->gameObject();
    p->gJoin = join;
    auto* yes = Build::Button(join, "bJoin", "", p, &UIGuildJoinPopup::OnClick_Join, 200, 56, 3);
    p->bJoin = yes->gameObject();
    p->uGuildYes = Build::Label(yes->gameObject(), "uGuildYes", "", 18);
    auto* no = Build::Button(join, "bJoinCancel", "", p, &UIGuildJoinPopup::OnClick_JoinCancel, 200, 56, 3);
    p->bJoinCancel = no->gameObject();
    p->uGuildNo = Build::Label(no->gameObject(), "uGuildNo", "", 18);
    GameObject* invite = Hidden(Build::At(Build::Child(root, "gInvite")->transform(), {0, -190, 0})->gameObject());
    p->gInvite = invite;
    Build::At(Build::Button(invite, "Btn_MailAccept", qoLocalization::Get("Txt_Accept"), p,
                            &UIGuildJoinPopup::OnClick_MailAccept, 200, 56, 3),
              {-120, 0, 0});
    Build::At(Build::Button(invite, "Btn_MailReject", qoLocalization::Get("Txt_Reject"), p,
                            &UIGuildJoinPopup::OnClick_MailReject, 200, 56, 3),
              {120, 0, 0});
}

void BuildInfoRow(GameObject& root) {
    auto* r = LobbyUi::RowRoot<UIListItem_GuildInfo>(root);
    // The recycling list passes this component to the fill callback, which reads its Index to know
    // which member the row stands for.
    root.AddComponent<UIScrollView3Item>();
    Build::Button(root, "Btn_User", "", r, &UIListItem_GuildInfo::OnClick_User, 440, 56, 2);
    r->uPortraitTex = Build::At(Build::Texture(root, "uPortraitTex", 48, 48, 3), {-180, 0, 0});
    r->uName = Build::At(Build::Label(root, "uName", "", 18), {-40, 0, 0});
    r->uGuildType = Build::At(Build::Label(root, "uGuildType", "", 16), {140, 0, 0});
}

void BuildInfo(GameObject& root) {
    // Above the screens it opens from: the guild search, the ranking list and the hall of fame.
    auto* p = LobbyUi::PopupRoot<UIGuildInfoPopup>(root, 76);
    Build::Sprite(root, "BG", "popup_bg", 560, 620, 0);
    Build::At(Build::Button(root, "Btn_Exit", "X", p, &UIGuildInfoPopup::OnCloseClick, 50, 50, 3), {250, 280, 0});
    p->uBg = Build::At(Build::Texture(root, "uBg", 80, 80, 2), {-180, 220, 0});
    p->uIcon = Build::At(Build::Texture(root, "uIcon", 70, 70, 3), {-180, 220, 0});
    p->uGuildName = Build::At(Build::Label(root, "uGuildName", "", 22), {20, 240, 0});
    p->uGuildPoint = Build::At(Build::Label(root, "uGuildPoint", "", 16), {20, 200, 0});
    // The members recycle their rows.
    p->uView = GuildUi::RecyclingList(&root, "uView", "uGrid", {0, -60, 0}, 460, 400, 60, 77, &p->uGrid);
}

void BuildMembership(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildMembershipPopup>(root, 40);
    Build::Sprite(root, "BG", "popup_bg", 1000, 560, 0);
    Build::At(Build::Label(root, "label_Title", qoLocalization::Get("Txt_Guild_Join_Waiting"), 24), {0, 240, 0});
    Build::At(Build::Button(root, "Btn_Exit", "X", p, &UIGuildMembershipPopup::OnClick_Exit, 50, 50, 3), {470, 240, 0});
    // A bare object without a UIGrid, unlike the search list. Nothing lays its rows out again by
    // itself, so AfterSettting has to move them after a removal.
    p->SearchListGrid = Build::At(Build::Child(root, "SearchListGrid")->transform(), {0, 170, 0})->gameObject();
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIGuildsearchMainPopup, BuildSearch);
TOV_UI_POPUP_TEMPLATE(UIGuildJoinPopup, BuildJoin);
TOV_UI_POPUP_TEMPLATE(UIGuildInfoPopup, BuildInfo);
TOV_UI_POPUP_TEMPLATE(UIGuildMembershipPopup, BuildMembership);
TOV_UI_BUILTIN_TEMPLATE(ListItem_GuildList, UIListItem_GuildList::kTemplate, BuildGuildRow);
TOV_UI_BUILTIN_TEMPLATE(ListItem_GuildInfo, UIListItem_GuildInfo::kTemplate, BuildInfoRow);

// ---- the calls of the guild replies ------------------------------------------------------------------

TOV_CONTENT_SCREEN("UIGuildsearchMainPopup", [] { return UIGuildsearchMainPopup::GetActive(); });
// The argument carries just the contents to return to, with 1000 passed when the argument or its
// field is absent. The guilds come from the request state and may hold no value, which the screen
// shows as an empty list.
TOV_CONTENT_CALL("UIGuildsearchMainPopup.Open", [](const SocketJSONObject::Ptr& arg) {
    const int32_t before = arg ? arg->GetFieldInt("beforeContents", 1000) : 1000;
    UIGuildsearchMainPopup::Open(GuildRequests::State().guilds, static_cast<UC>(before));
});
TOV_CONTENT_CALL("UIGuildsearchMainPopup.ReFreshDate", [](const SocketJSONObject::Ptr& arg) {
    // A reply that comes after the screen was closed is dropped and does not open it again.
    if (!UIGuildsearchMainPopup::GetActive()) return;
    UIGuildsearchMainPopup* p = UIGuildsearchMainPopup::GetInst();
    // This must come before ReFreshDate, which reads isFind twice: InitSetting empties the search
    // box when it is false, and SetArrow hides the arrows and page number. The presence of the
    // field is what counts; its value is not read.
    if (arg && arg->GetField("recommended")) p->isFind = false;
    p->ReFreshDate(arg ? arg->GetFieldInt("page", 0) : 0, GuildRequests::State().guilds);
});
TOV_CONTENT_CALL("UIGuildsearchMainPopup.SetJoined", [](const SocketJSONObject::Ptr& arg) {
    if (!UIGuildsearchMainPopup::GetActive() || !arg) return;
    const auto joined = arg->GetField("joined");
    // The two ReFreshDate overloads differ in their second argument. With a bool it updates the
    // button of one guild's rows and leaves the list alone. A reply without the joined field
    // counts as not joined.
    UIGuildsearchMainPopup::GetInst()->ReFreshDate(arg->GetFieldInt("guildId", 0), joined && joined->b());
});
TOV_CONTENT_CALL("UIGuildsearchMainPopup.Close", [](const SocketJSONObject::Ptr&) { UIGuildsearchMainPopup::SetActive(false); });
TOV_CONTENT_CALL("UIGuildJoinPopup.OpenInvitation", [](const SocketJSONObject::Ptr&) {
    // The invitation card opens over the mail box it came from, for the mail chosen there.
    if (!UIMailBox_Popup::GetActive()) return;
    // TempGuild has to hold the inviting guild by now, and a mail must still be selected; if
    // either is missing no card opens. The mail's ID is passed as a number, so the card does not
    // depend on the selection afterwards. An ID of 1 or more is what makes the card show accept
    // and reject.
    qoTables* t = GuildUi::Tables();
    const auto& mail = UIMailBox_Popup::GetInst()->SelectData();
    if (!t || !t->TempGuild || !t->TempGuild->gBase || !mail) return;
    UIGuildJoinPopup::SetActive(true, false, t->TempGuild->gBase, mail->ID);
});
TOV_CONTENT_CALL("UIGuildInfoPopup.Open", [](const SocketJSONObject::Ptr& arg) { UIGuildInfoPopup::Open(arg); });
TOV_CONTENT_SCREEN("UIGuildMembershipPopup", [] { return UIGuildMembershipPopup::GetActive(); });
TOV_CONTENT_CALL("UIGuildMembershipPopup.Open", [](const SocketJSONObject::Ptr&) {
    // With no stored list the popup still opens, on an empty one. The vector is copied but its
    // guild records are shared with the request state.
    UIGuildMembershipPopup::Open(GuildRequests::State().guilds.value_or(GuildRequests::Guilds{}));
});
TOV_CONTENT_CALL("UIGuildMembershipPopup.AfterSettting", [](const SocketJSONObject::Ptr& arg) {
    if (UIGuildMembershipPopup::GetActive() && arg)
        UIGuildMembershipPopup::GetInst()->AfterSettting(arg->GetFieldInt("guildId", 0));
});

// ---- a guild row ---------------------------------------------------------------------------------

void UIListItem_GuildList::InitData(std::shared_ptr<qoDB::GuildBase> guild, bool cancelMode) {
    // A null guild leaves the row as the template built it. The record is kept because the click
    // handlers and SetBtn read its id and status later.
    gBase = std::move(guild);
    if (!gBase) return;
    freeColor = engine::Color(0.54f, 1.0f, 0.4f, 1.0f);
    joinColor = engine::Color(1.0f, 0.49f, 0.4f, 1.0f);
    CFunc::SetGuildMark(gBase->id, uIcon.get(), gBase->markIcon, uIconBg.get(), gBase->markBackground);
    // Level and member limit are both derived from the guild's points. When no level is found for
    // them, the two labels are left untouched.
    if (const auto level = GuildUi::Level(gBase->point)) {
        SetText(uLabelLevel, base::CsFormat::Format("LV.{0}", level->level));
        SetText(uLabelNum, base::CsFormat::Format("{0}/{1}", gBase->memberNum, level->memberMax));
    }
    SetText(uLabelGuildName, GuildUi::Escaped(gBase->name));
    SetText(uLabelMasterName, GuildUi::Escaped(gBase->masterName));
    SetText(uLabelJoinType, GuildUi::JoinMethodText(gBase->joinMethod));
    // Two join methods get a colour of their own; with any other method the label keeps the colour
    // it had.
    if (auto* l = uLabelJoinType.get()) {
        if (gBase->joinMethod == JT::GUILD_LEADER_AGREEMENT) l->set_color(joinColor);
        if (gBase->joinMethod == JT::FREE) l->set_color(freeColor);
    }
    SetText(uLabelCondition, GuildUi::ConditionText(gBase->joinRestriction, gBase->joinRestrictionValue));
    SetBtn(cancelMode);
}

// Chooses the button from the record's gType, so the status must be written before this runs.
// Joined in cancel mode shows Cancel, and Joined otherwise shows the OK button with the already
// applied caption. Any other status shows the apply button, even in cancel mode. The already
// applied button can still be tapped; OnClick_GuildJoin answers that with a toast.
void UIListItem_GuildList::SetBtn(bool cancelMode) {
    if (!gBase) return;
    if (gBase->gType == EUtil::GuildJoinRequestStatusType::Joined) {
        if (cancelMode) {
            Show(Btn_Ok, false);
            Show(Btn_Cancel, true);
        } else {
            Show(Btn_Ok, true);
            SetText(uLabelOk, qoLocalization::Get("Txt_Guild_Join_Apply_Already"));
            Show(Btn_Cancel, false);
        }
    } else {
        Show(Btn_Ok, true);
        SetText(uLabelOk, qoLocalization::Get("Txt_Guild_Join_Apply"));
        Show(Btn_Cancel, false);
    }
}

// ---- the search screen -----------------------------------------------------------------------------

void UIGuildsearchMainPopup::Open(std::optional<Guilds> guilds, EUtil::UserContents before) {
    // The list is stored before started_ is tested. On a new popup OnStartAfter picks it up later;
    // on one already started nothing else would redraw it, so InitSetting is called here.
    UIGuildsearchMainPopup* p = Inst();
    if (!p) return;
    p->guild_list = std::move(guilds);
    p->SetBeforeContents(before);
    if (p->started_) p->InitSetting();
}

void UIGuildsearchMainPopup::OnStartAfter() {
    started_ = true;
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    // The value returned here is kept for OnDisableAfter, which plays it again when the screen
    // goes away.
    cmSOUND = GuildUi::StartGuildMusic();
    // Cleared ahead of InitSetting, which then also resets the search box for a first look at the
    // list.
    isFind = false;
    FindType(FindOption::GuildName);
    GuildUi::SetGemGold(uLabelGold.get(), uLabelGem.get());
    InitSetting();
    // Seeing the guilds answers the lobby guild button's mark, as the guild hub does for a member.
    qoDB::StateLinks::Notify().OnDeleteNotiEvent(Notify::NotiDeleteCondition::Guild_EnterMenu, 0);
}

void UIGuildsearchMainPopup::OnDisableAfter() {
    GuildUi::PlayMusic(cmSOUND);
    RegisterBeforeUIContentsGo();
}

// Sets the kind for the next press of Search and its caption. Pages already on show are not
// affected: after a search by guild name, choosing the master's name here leaves the arrows on
// guild names, since they use pageOpt, until Search is pressed.
void UIGuildsearchMainPopup::FindType(FindOption kind) {
    findOpt = kind;
    SetText(uSLabel, qoLocalization::Get(kind == FindOption::MasterName ? "Txt_Guild_Master_Name_002" : "Text_Guild_Name"));
}

// Rebuilds the whole list from guild_list. The grid's objects and rows_ are emptied together so
// that rows_ refers just to rows of the current list. Null guilds and rows that could not be
// created are skipped.
void UIGuildsearchMainPopup::InitSetting() {
    GuildUi::Clear(SearchListGrid.get());
    rows_.clear();
    if (guild_list)
        for (const auto& g : *guild_list) {
            if (!g) continue;
            GameObject* go = GuildUi::Row(UIListItem_GuildList::kTemplate, SearchListGrid.get(),
                                          "Guild_" + std::to_string(g->id), kGuildRowHeight);
            if (!go) continue;
            auto* row = go->GetComponent<UIListItem_GuildList>();
            row->InitData(g, false);
            // The click handler keeps an engine::Ref and tests it when tapped, because a later
            // rebuild can remove the row the handler was made for.
            engine::Ref<UIListItem_GuildList> held(row);
            GuildUi::OnClick(row->Btn_Ok.get(), [this, held] {
                if (UIListItem_GuildList* r = held.get()) OnClick_GuildJoin(r);
            });
            rows_.push_back(held);
        }
    // A list that was never set and one with no entries both show the empty text.
    Show(gEmptyTxt, !guild_list || guild_list->empty());
    // The grid places the new rows first, then the view goes back to its start; the other way
    // round the view would be reset against rows not yet in place.
    if (GameObject* grid = SearchListGrid.get())
        if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
    if (auto* view = SearchList.get()) view->ResetPosition();
    // Pages are counted from 0 in the code and in the requests but shown from 1, so nPage 0 reads
    // as 1.
    SetText(uLabelpageNum, std::to_string(nPage + 1));
    // While a search's pages are on show the typed word stays in the box. A list that is not a
    // search result clears it.
    if (!isFind) FindTextReset();
}

void UIGuildsearchMainPopup::FindTextReset() {
    if (auto* input = uGuildName.get()) {
        input->set_defaultText(qoLocalization::Get("Txt_Guild_Master_Name_Enter"));
        input->set_value("");
    }
}

void UIGuildsearchMainPopup::ReFreshDate(int32_t page, std::optional<Guilds> guilds) {
    // The reply's page replaces the value the arrows had set in advance, so nPage follows what the
    // server answered.
    nPage = page;
    guild_list.reset();
    // An empty answer returns before InitSetting and SetArrow, so the page number and arrows on
    // screen also remain as they were.
    if (!guilds || guilds->empty()) {
        // The rows already shown stay.
        GuildUi::Toast("Text_Guild_Notfind");
        return;
    }
    guild_list = std::move(guilds);
    InitSetting();
    // Comes after InitSetting, which writes the page number; this step decides whether that number
    // and the arrows are visible.
    SetArrow(isFind);
}

void UIGuildsearchMainPopup::ReFreshDate(int32_t guildId, bool joined) {
    // Updates the rows that show this guild without rebuilding the list, so the scroll position is
    // kept. The loop does not stop at the first match. Writing gType into the record matters
    // beyond the button: OnClick_GuildJoin reads it to refuse a second application.
    for (const auto& r : rows_) {
        UIListItem_GuildList* row = r.get();
        if (!row || !row->gBase || row->gBase->id != guildId) continue;
        row->gBase->gType = joined ? EUtil::GuildJoinRequestStatusType::Joined : EUtil::GuildJoinRequestStatusType::NotJoin;
        row->SetBtn(false);
    }
}

// The left arrow disappears on page 0. The right one stays on for any search page because no page
// count is known here; the end shows itself when a page comes back empty and ReFreshDate raises
// its toast.
void UIGuildsearchMainPopup::SetArrow(bool find) {
    Show(leftBtn, find && nPage != 0);
    Show(rightBtn, find);
    if (auto* l = uLabelpageNum.get()) l->gameObject()->SetActive(find);
}

void UIGuildsearchMainPopup::OnClick_Exit() {
    SetActive(false);
}
// Opens or closes the kind list depending on whether it is active now, so a second tap on the same
// button closes it.
void UIGuildsearchMainPopup::OnClick_FindOption() {
    Show(popupList, !(popupList.get() && popupList->activeSelf()));
}
// Matches the tapped button by name. An unknown name returns early and leaves the kind list open.
void UIGuildsearchMainPopup::OnClick_Toggle(GameObject* chosen) {
    if (!chosen) return;
    if (chosen->name() == "Toggle01_00") FindType(FindOption::GuildName);
    else if (chosen->name() == "Toggle01_01") FindType(FindOption::MasterName);
    else return;
    Show(popupList, false);
}
void UIGuildsearchMainPopup::OnClick_FindOptionClose() {
    Show(popupList, false);
}
void UIGuildsearchMainPopup::Onchange_FindGuild() {
    if (auto* input = uGuildName.get()) szGuildFind = input->value();
}

// The one place where searches are sent, by the search button and both arrows alike. It records
// the kind in pageOpt so later paging repeats it, but only once a socket is there; without one
// nothing is sent or recorded. The answer comes back through the ReFreshDate call.
void UIGuildsearchMainPopup::SearchPage(FindOption kind) {
    SocketManager* m = GuildUi::Socket();
    if (!m) return;
    pageOpt = kind;
    if (kind == FindOption::MasterName)
        GuildRequests::SendGuildSearchByMasterName(*m, szGuildFind, nPage);
    else
        GuildRequests::SendGuildSearchByName(*m, szGuildFind, nPage);
}

void UIGuildsearchMainPopup::OnClick_SearchGuild() {
    // An empty word is turned away here with a toast, so no request is made and isFind keeps its
    // value.
    if (szGuildFind.empty()) return GuildUi::Toast("Text_Guild_Input_SerchWord");
    isFind = true;
    SearchPage(findOpt);
}
// The arrows page through the kind of search that made the page shown.
void UIGuildsearchMainPopup::OnClick_LeftSearchGuild() {
    // Held at 0, so a tap on the first page asks for page 0 again and not for -1.
    nPage = std::max(nPage - 1, 0);
    SearchPage(pageOpt);
}
void UIGuildsearchMainPopup::OnClick_RightSearchGuild() {
    // There is no upper limit to check against. Two quick taps on page 0 ask for pages 1 and 2,
    // and each reply then sets nPage to its own page.
    ++nPage;
    SearchPage(pageOpt);
}
void UIGuildsearchMainPopup::OnClick_ChangeSearchGuild() {
    // From here the list counts as a recommendation. The refresh call clears isFind again if the
    // reply carries the recommended field, which covers a search started in between.
    isFind = false;
    if (SocketManager* m = GuildUi::Socket()) GuildRequests::SendGuildRecommend(*m, UC::NoContents);
}
void UIGuildsearchMainPopup::OnClick_CreateGuild() {
    UIGuildcreationPopup::SetActive(true);
}
void UIGuildsearchMainPopup::OnClick_CurrentJoin() {
    if (SocketManager* m = GuildUi::Socket()) GuildRequests::SendMyGuildJoinWaiting(*m);
}
void UIGuildsearchMainPopup::OnClick_GuildJoin(UIListItem_GuildList* row) {
    if (!row || !row->gBase) return;
    Debug::Log("OnClick_GuildJoin : " + std::to_string(row->gBase->id), DLogType::Log);
    // The status must be NotJoin for the card to open, so a guild already applied to gets a toast
    // instead.
    if (row->gBase->gType != EUtil::GuildJoinRequestStatusType::NotJoin) return GuildUi::Toast("Txt_Already_Guild_Application");
    // A mail ID of 0 keeps the card in its application form, and the second true selects the join
    // button over the cancel button.
    UIGuildJoinPopup::SetActive(true, true, row->gBase, 0);
}
void UIGuildsearchMainPopup::OnClick_StoreGold() {
    GuildUi::GoShop(2, 7, UC::NoContents);
    SetActive(false);
}
void UIGuildsearchMainPopup::OnClick_StoreGem() {
    GuildUi::GoShop(1, 6, UC::NoContents);
    SetActive(false);
}

// ---- the join card -----------------------------------------------------------------------------------

void UIGuildJoinPopup::SetActive(bool active, bool isJoin, std::shared_ptr<qoDB::GuildBase> guild, int32_t mailId) {
    // Closing ignores the other arguments. The base is named in full because this function hides
    // the one it inherits.
    if (!active) return UIPopupBase<UIGuildJoinPopup>::SetActive(false);
    UIGuildJoinPopup* p = Inst();
    if (!p) return;
    // These fields choose the card's form. A mailId of 1 or more shows accept and reject whatever
    // isJoin says; with 0, isJoin picks between sending an application and cancelling one. They
    // are stored before the redraw, and a popup not yet started reads them in OnStartAfter.
    p->IsJoin = isJoin;
    p->gBase = std::move(guild);
    p->MailID = mailId;
    if (p->started_) p->InitSetting();
}

void UIGuildJoinPopup::OnStartAfter() {
    started_ = true;
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    InitSetting();
}

void UIGuildJoinPopup::InitSetting() {
    // The buttons are set before the guild is checked, so they match the card's mode even when
    // gBase is null and the texts are left alone.
    const bool mail = MailID >= 1;
    Show(gJoin, !mail);
    Show(gInvite, mail);
    Show(bJoin, IsJoin);
    Show(bJoinCancel, !IsJoin);
    if (!gBase) return;
    CFunc::SetGuildMark(gBase->id, uMark.get(), gBase->markIcon, uMarkBg.get(), gBase->markBackground);
    if (const auto level = GuildUi::Level(gBase->point)) {
        SetText(uLevel, base::CsFormat::Format("LV.{0}", level->level));
        SetText(uGuildNum, base::CsFormat::Format("{0}/{1}", gBase->memberNum, level->memberMax));
    }
    SetText(uGuildName, GuildUi::Escaped(gBase->name));
    SetText(uGuildMasterName, GuildUi::Escaped(gBase->masterName));
    SetText(uGuildJoinType, GuildUi::JoinMethodText(gBase->joinMethod));
    SetText(uGuildIntro, GuildUi::Escaped(gBase->introduce));
    // This asks whether the mail box is open, which is a different test from the MailID above. It
    // affects the captions of the gJoin buttons alone; the invitation's own buttons got fixed
    // captions when they were built.
    const bool fromMail = UIMailBox_Popup::GetActive();
    SetText(uGuildYes, qoLocalization::Get(fromMail ? "Txt_Accept" : "Txt_Guild_Join_Request"));
    SetText(uGuildNo, qoLocalization::Get(fromMail ? "Txt_Reject" : "Txt_Guild_Join_Request_Cancel"));
}

void UIGuildJoinPopup::OnClick_Join() {
    // The card closes whether or not a request could be sent. It does not touch the guild's
    // status: the row in the search list changes when the SetJoined call arrives.
    if (SocketManager* m = GuildUi::Socket(); m && gBase) GuildRequests::SendGuideJoin(*m, gBase->id);
    SetActive(false);
}
void UIGuildJoinPopup::OnClick_JoinCancel() {
    if (SocketManager* m = GuildUi::Socket(); m && gBase) GuildRequests::SendGuildJoinCancel(*m, gBase->id);
    SetActive(false);
}
void UIGuildJoinPopup::OnClick_MailAccept() {
    qoTables* t = GuildUi::Tables();
    if (!t || !gBase) return;
    // A player who already has a guild is stopped before anything is sent, and the return leaves
    // the card open so the invitation can still be rejected. The message depends on which guild it
    // is: for an invitation from guild 12, a member of 12 gets the first text and a member of 30
    // the second.
    if (GuildRequests::HasGuild(*t))
        return GuildUi::Toast(t->Userinfo->guildId == gBase->id ? "Txt_Join_Guild_Error_001"
                                                                : "Txt_Guild_Invite_Already_OtherGuild_Messase");
    if (SocketManager* m = GuildUi::Socket()) GuildRequests::SendGuildInviteMailAccept(*m, MailID, gBase->id);
    SetActive(false);
}
void UIGuildJoinPopup::OnClick_MailReject() {
    // Unlike accepting, rejecting makes no check for a guild the player already has.
    if (SocketManager* m = GuildUi::Socket(); m && gBase) GuildRequests::SendGuildInviteMailReject(*m, MailID, gBase->id);
    SetActive(false);
}
void UIGuildJoinPopup::OnClick_Exit() {
    SetActive(false);
}

// ---- another guild's information ---------------------------------------------------------------------

void UIListItem_GuildInfo::Init(std::shared_ptr<qoDB::GuildMember> member) {
    // The member is kept so that a tap asks for the profile of whoever the row was last filled
    // with.
    gM = std::move(member);
    if (!gM) return;
    UnitIconWidgets::SetPortraitIcon(uPortraitTex.get(), gM->portrait, false);
    SetText(uName, GuildUi::Escaped(gM->name));
    const std::string rank = GuildUi::RankText(gM->type);
    if (!rank.empty()) SetText(uGuildType, rank);
}

void UIListItem_GuildInfo::OnClick_User() {
    if (SocketManager* m = GuildUi::Socket(); m && gM)
        m->SendGetProfile(gM->userId, SocketManager::SendUserType::UserInfoShow, 10, false);
}

void UIGuildInfoPopup::Open(const SocketJSONObject::Ptr& guild) {
    UIGuildInfoPopup* p = Inst();
    if (!p) return;
    // The guild is kept as the JSON it came in and is read into records by InitData, on every
    // draw.
    p->gData = guild;
    if (p->started_) p->InitData();
}

void UIGuildInfoPopup::OnStartAfter() {
    started_ = true;
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    InitData();
}

void UIGuildInfoPopup::InitData() {
    std::shared_ptr<qoDB::GuildBase> base;
    std::vector<std::shared_ptr<qoDB::GuildMember>> members;
    // Base and members are read in one try, in this order. If the base fails, the members are not
    // read and the card shows dashes and an empty list. If only the members fail, the guild's name
    // and mark still show above an empty list. Either way the error is logged and the popup stays
    // usable.
    try {
        if (auto b = ContentRequests::Opt(gData, "base")) base = qoDB::ConversionGuildBase(*b);
        if (auto m = ContentRequests::Opt(gData, "members")) members = qoDB::ConversionGuildMemberList(*m);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("UIGuildInfoPopup: the guild does not read: ") + e.what());
    }
    if (base) {
        Show(uIcon.get() ? uIcon->gameObject() : nullptr, true);
        Show(uBg.get() ? uBg->gameObject() : nullptr, true);
        SetText(uGuildName, GuildUi::Escaped(base->name));
        SetText(uGuildPoint, CFunc::T(base->point, true));
        CFunc::SetGuildMark(base->id, uIcon.get(), base->markIcon, uBg.get(), base->markBackground);
    } else {
        Show(uIcon.get() ? uIcon->gameObject() : nullptr, false);
        Show(uBg.get() ? uBg->gameObject() : nullptr, false);
        SetText(uGuildName, "-");
        SetText(uGuildPoint, "-");
    }
    // Must be replaced before FillRecycling, since the callback looks members up in guildmemlist
    // by index and the row count is taken from it.
    guildmemlist = std::move(members);
    // The callback stays with the list and can run again as rows are reused, so it holds an
    // engine::Ref to the popup and tests it on each run.
    engine::Ref<UIGuildInfoPopup> self(this);
    GuildUi::FillRecycling(uView.get(), "ListItem_GuildInfo", static_cast<int32_t>(guildmemlist.size()), [self](UIScrollView3Item* item) {
        UIGuildInfoPopup* p = self.get();
        // The index is checked against the list as it is now. If a row still carried index 25
        // after the list had shrunk to 20 members, it would be left alone and not read past the
        // end.
        if (!p || !item || item->Index < 0 || static_cast<size_t>(item->Index) >= p->guildmemlist.size()) return;
        item->gameObject()->set_name("Member_" + std::to_string(item->Index));
        if (auto* row = item->gameObject()->GetComponent<UIListItem_GuildInfo>()) row->Init(p->guildmemlist[static_cast<size_t>(item->Index)]);
    });
}

void UIGuildInfoPopup::OnCloseClick() {
    SetActive(false);
}
void UIGuildInfoPopup::OnDestroyAfter() {
    // Lets go of the member records. A fill callback that still ran afterwards would find size 0
    // and return at its range check.
    guildmemlist.clear();
}

// ---- pending applications ----------------------------------------------------------------------------

void UIGuildMembershipPopup::Open(std::vector<std::shared_ptr<qoDB::GuildBase>> guilds) {
    UIGuildMembershipPopup* p = Inst();
    if (!p) return;
    // Stored first, as in the other popups: a popup that has not started yet draws this list from
    // OnStartAfter.
    p->guild_list = std::move(guilds);
    if (p->started_) p->InitSetting();
}

void UIGuildMembershipPopup::OnStartAfter() {
    started_ = true;
    IsFullScreenPopup = true;
    InitSetting();
}

void UIGuildMembershipPopup::InitSetting() {
    GuildUi::Clear(SearchListGrid.get());
    for (const auto& g : guild_list) {
        if (!g) continue;
        // The row's name is the bare guild id, because AfterSettting finds the row to remove by
        // that name. The search list uses a Guild_ prefix, so the two forms are not
        // interchangeable.
        GameObject* go = GuildUi::Row(UIListItem_GuildList::kTemplate, SearchListGrid.get(), std::to_string(g->id),
                                      kGuildRowHeight);
        if (!go) continue;
        auto* row = go->GetComponent<UIListItem_GuildList>();
        // Every pending guild is one the player applied to: only its cancel button shows.
        g->gType = EUtil::GuildJoinRequestStatusType::Joined;
        // The status has to be Joined before this call: SetBtn shows the cancel button only for
        // Joined together with cancel mode. The write above goes to the shared record, not to a
        // copy.
        row->InitData(g, true);
        engine::Ref<UIListItem_GuildList> held(row);
        GuildUi::OnClick(row->Btn_Cancel.get(), [this, held] {
            if (UIListItem_GuildList* r = held.get()) OnClick_GuildJoinCancel(r);
        });
    }
}

// Takes one cancelled application out of the popup: its row, then its place in the layout, then
// its entry in guild_list.
void UIGuildMembershipPopup::AfterSettting(int32_t guildId) {
    GameObject* grid = SearchListGrid.get();
    if (!grid) return;
    const std::string name = std::to_string(guildId);
    for (int32_t i = 0; i < grid->transform()->childCount(); ++i) {
        GameObject* row = grid->transform()->GetChild(i)->gameObject();
        if (row->name() != name) continue;
        // The row has to be gone at once. With a destroy deferred to later, the loop below would
        // still count it as a child and leave a gap. The break is needed too, because the removal
        // shifts the children the loop is walking through.
        engine::Object::DestroyImmediate(row);
        break;
    }
    // The rows below the removed one move up, in their order.
    for (int32_t i = 0; i < grid->transform()->childCount(); ++i)
        grid->transform()->GetChild(i)->set_localPosition({0, -kGuildRowHeight * static_cast<float>(i), 0});
    // Keeps the data in step with the rows; otherwise the next InitSetting would bring the
    // cancelled guild back. Null entries are dropped along the way.
    std::erase_if(guild_list, [&](const auto& g) { return !g || g->id == guildId; });
}

void UIGuildMembershipPopup::OnClick_GuildJoinCancel(UIListItem_GuildList* row) {
    // Only sends the request. The row stays until the AfterSettting call confirms the guild id,
    // and the popup stays open so that further applications can be cancelled.
    if (SocketManager* m = GuildUi::Socket(); m && row && row->gBase) GuildRequests::SendGuildJoinCancel(*m, row->gBase->id);
}
void UIGuildMembershipPopup::OnClick_Exit() {
    SetActive(false);
}
