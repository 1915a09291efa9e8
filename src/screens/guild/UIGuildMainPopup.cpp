/*
 * Runs the guild's main screen: a header with level and experience, buttons to the other guild
 * screens, and a body that is either the chat or the member list. InitSetting takes the guild and
 * the player's own member record from the shared tables, and the attendance marks and the body are
 * drawn after it because they read what it stored. Net replies come in through the registered
 * content calls, which add chat lines, refresh the header or reopen the screen. Pending guild war
 * results are taken over on opening. The music from before the guild is put back on closing,
 * unless the war lobby is open.
 */
#include "screens/guild/UIGuildMainPopup.h"

#include <algorithm>
#include <cctype>
#include <random>
#include <utility>

#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "data/CData.h"
#include "net/SocketRequests.h"
#include "core/CFunc.h"
#include "flow/Managers.h"
#include "data/ShopDataBase.h"
#include "data/UserDataBase.h"
#include "state/StateLinks.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "net/ChatRequests.h"
#include "net/ContentRequests.h"
#include "net/FriendRequests.h"
#include "net/GuildRaidRequests.h"
#include "net/GuildRequests.h"
#include "net/GuildWarRequests.h"
#include "net/SocketManager.h"
#include "screens/guild/GuildChatLines.h"
#include "screens/guild/GuildUi.h"
#include "screens/guild/UIGuildAttendance.h"
#include "ui/framework/UIScrollView3.h"
#include "screens/guild/UIGuildDonation.h"
#include "screens/guild/UIGuildSettings.h"
#include "screens/guildwar/GuildWarOpeners.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UIChatRows.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "state/GuildRecords.h"
#include "state/GuildWarRecords.h"
#include "state/NotifyManager.h"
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
using GMT = EUtil::GuildMemberType;
using MT = EUtil::ChatMessageType;
using UC = EUtil::UserContents;

namespace {

// Four more than the row's 56-high background. The recycling list takes it as the row height.
constexpr float kHubMemberRowHeight = 60.0f;
// The height is used in three places: the scroll view's size, the place of the first chat line and
// the scroll to the newest line. Keeping it in one constant keeps them in agreement.
constexpr int32_t kChatViewWidth = 880, kChatViewHeight = 460;

void BuildMemberRow(GameObject& root) {
    auto* r = LobbyUi::RowRoot<UIListItem_GuildmemberMain>(root);
    // Has to run first: it fills UserBtn, and the background below is built as that button's
    // child.
    GuildUi::BuildMemberHead(root, {820, 56, 46, -370, -300, -190}, r->UserBtn, r->tex, r->Level, r->userName);
    Build::Sprite(r->UserBtn.get(), "BG", "listitem_bg", 820, 56, 0);  // under the row's own texts
    r->guildName = Build::At(Build::Label(root, "guildName", "", 16), {-50, 0, 0});
    r->guildPoint = Build::At(Build::Label(root, "guildPoint", "", 16), {70, 0, 0});
    r->Status = Build::At(Build::Label(root, "Status", "", 14), {200, 0, 0});
    r->Attendance = Build::At(Build::Label(root, "Attendance", "", 14), {340, 0, 0});
    // Its red (not yet attended) is too faint on the row's dark ground alone: a dark edge holds it.
    r->Attendance->effectStyle = engine::ui::UILabel::Effect::Outline;
    r->Attendance->effectColor = engine::Color::black();
}

void BuildMain(GameObject& root) {
    // Lays out the whole screen once, including the panels that start hidden. The texts are mostly
    // filled later by InitSetting, SetGuildPoint and SetType.
    auto* p = LobbyUi::PopupRoot<UIGuildMainPopup>(root, 20);
    Build::Sprite(root, "BG", "popup_bg", 1240, 700, 0);
    Build::At(Build::Button(root, "Btn_Exit", "X", p, &UIGuildMainPopup::OnClick_Exit, 50, 50, 3), {590, 320, 0});
    p->uLabelGold = Build::At(Build::Label(root, "uLabelGold", "", 16), {330, 320, 0});
    p->uLabelGem = Build::At(Build::Label(root, "uLabelGem", "", 16), {480, 320, 0});
    LobbyUi::CurrencyIcons(root, {330, 320, 0}, {480, 320, 0});
    Build::At(Build::Button(root, "Btn_StoreGold", "+", p, &UIGuildMainPopup::OnClick_StoreGold, 30, 30, 3), {390, 320, 0});
    Build::At(Build::Button(root, "Btn_StoreGem", "+", p, &UIGuildMainPopup::OnClick_StoreGem, 30, 30, 3), {540, 320, 0});

    // The header at the left.
    p->uMarkBg = Build::At(Build::Texture(root, "uMarkBg", 110, 110, 2), {-500, 220, 0});
    p->uMark = Build::At(Build::Texture(root, "uMark", 100, 100, 3), {-500, 220, 0});
    p->uLevel = Build::At(Build::Label(root, "uLevel", "", 18), {-500, 140, 0});
    p->uGuildName = Build::At(Build::Label(root, "uGuildName", "", 20), {-500, 110, 0});
    // The member count's figures are dark: they sit on a light plate.
    Build::At(Build::Sprite(root, "uGuildNumPlate", "goods_bar", 90, 24, 1), {-500, 80, 0});
    p->uGuildNum = Build::At(Build::Label(root, "uGuildNum", "", 16), {-500, 80, 0});
    p->uGuildNum->set_depth(2);
    // The count's brown (red over the maximum) is faint on the grey plate: a light edge holds it.
    p->uGuildNum->effectStyle = engine::ui::UILabel::Effect::Outline;
    p->uGuildNum->effectColor = engine::Color(1.0f, 0.96f, 0.88f, 1.0f);
    p->uPoint = Build::At(Build::Label(root, "uPoint", "", 16), {-500, 50, 0});
    p->uPointBar = Build::At(Build::ProgressBar(root, "uPointBar", 180, 16, 2), {-500, 25, 0});
    p->uDonationPoint = Build::At(Build::Label(root, "uDonationPoint", "", 16), {-500, 0, 0});
    // The experience and the donations read after their captions.
    for (const auto& [value, key] : {std::pair{p->uPoint.get(), "Txt_Guild_Caption_Exp"},
                                     std::pair{p->uDonationPoint.get(), "Txt_Guild_Caption_Donation"}}) {
        // The height is read from the value label already placed, so the caption follows it when
        // the header moves. The value starts 5 to the right of x -500 and the caption ends 5 to
        // its left, whatever their lengths.
        const float y = value->transform()->localPosition().y;
        UILayout::Anchor(value, engine::ui::Pivot::Left, {-495, y}, {}, {0, 0});
        auto* c = Build::Label(root, std::string("Caption_") + key, qoLocalization::Get(key), 14);
        c->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
        UILayout::Anchor(c, engine::ui::Pivot::Right, {-505, y}, {}, {0, 0});
    }
    // The left column's buttons share size and x and differ in height, from -50 down to -300 in
    // steps of 50.
    auto side = [&](const char* name, const char* key, void (UIGuildMainPopup::*click)(), float y) {
        return Build::At(Build::Button(root, name, qoLocalization::Get(key), p, click, 180, 46, 3), {-500, y, 0});
    };
    auto* setting = side("Btn_Setting", "Txt_Guild_managerButton_normal", &UIGuildMainPopup::OnClick_GuildSetting, -50);
    // The caption's label is kept because InitSetting rewrites it by the player's rank. The lookup
    // depends on the button's child being called "Label".
    p->uGuildIInfo = setting->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<engine::ui::UILabel>();
    auto* attendance = side("Btn_Attendance", "Txt_Guild_Attendance", &UIGuildMainPopup::OnClick_GuildAttendance, -100);
    // The check mark and the red dot are opposites: UpdateAttendance shows one and hides the
    // other. Until it first runs, the dot is visible and the check is not.
    p->gGuildAttandCheck = Hidden(Build::At(Build::Sprite(attendance->gameObject(), "gGuildAttandCheck", "Icon_Check", 24, 24, 5), {80, 0, 0})->gameObject());
    p->gGuildAttandEffect = Build::At(Build::Sprite(attendance->gameObject(), "gGuildAttandEffect", "Icon_Reddot", 16, 16, 5), {80, 16, 0})->gameObject();
    // The attendance's reward table, beside its button.
    Build::At(Build::Button(root, "Btn_Reward", "?", p, &UIGuildMainPopup::OnClick_Reward, 36, 36, 3), {-387, -100, 0});
    side("Btn_Donation", "Txt_Guild_Donation", &UIGuildMainPopup::OnClick_GuildDonation, -150);
    auto* raid = side("Btn_Raid", "Txt_Guild_Raid", &UIGuildMainPopup::OnClick_GuildRaid, -200);
    // The loop goes over pointers to the popup's fields, so each new mark is stored straight into
    // its field. One string serves as both object name and sprite name. All three lie on the same
    // spot and start hidden.
    for (auto [mark, name] : {std::pair{&p->gGuildRaidState_Rest, "gGuildRaidState_Rest"}, std::pair{&p->gGuildRaidState_Fin, "gGuildRaidState_Fin"},
                              std::pair{&p->gGuildRaidState_Playing, "gGuildRaidState_Playing"}})
        *mark = Hidden(Build::At(Build::Sprite(raid->gameObject(), name, name, 40, 20, 5), {70, 14, 0})->gameObject());
    side("Btn_Battle", "Txt_GuildWar", &UIGuildMainPopup::OnClick_GuildBattle, -250);
    side("Btn_Shop", "Txt_Guild_Shop", &UIGuildMainPopup::OnClick_GuildShop, -300);

    // The tabs and the notice line above the body.
    Build::At(Build::Button(root, "Btn_Chat", qoLocalization::Get("Txt_Chat"), p, &UIGuildMainPopup::OnClick_Toogle, 160, 46, 3), {-250, 260, 0});
    Build::At(Build::Button(root, "Btn_Member", qoLocalization::Get("Txt_Guild_Member"), p, &UIGuildMainPopup::OnClick_Toogle, 160, 46, 3),
              {-80, 260, 0});
    // The notice reads on its bar: a tap opens it whole.
    Build::At(Build::Sprite(root, "NoticeBar", "listitem_bg", 560, 40, 2), {230, 260, 0});
    // The bar is a sprite of its own at depth 2, the tap area is a button without a caption at 3,
    // and the notice text is raised to 4 to stay readable on both.
    auto* notice = Build::At(Build::Button(root, "Btn_Notice", "", p, &UIGuildMainPopup::OnClick_Notice, 560, 40, 3), {230, 260, 0});
    p->uGuildNotice = Build::Label(notice->gameObject(), "uGuildNotice", "", 16);
    p->uGuildNotice->set_depth(4);

    GameObject* chat = Build::Child(root, "gChat");
    p->gChat = chat;
    // The lines scroll in their own clipped view between the tabs and the input; the newest
    // line shows at its bottom once the lines outgrow it.
    p->uScrollView = Build::At(Build::ScrollView(chat, "uScrollView", kChatViewWidth, kChatViewHeight,
                                                 engine::ui::UIScrollView::Movement::Vertical, 21),
                               {100, -20, 0});
    // The first line's centre lies half a row below the view's top edge. The height of 460 puts
    // that edge at 230, so a row height of 40, for example, would give 210.
    p->uTable = Build::At(Build::Child(p->uScrollView.get(), "uTable")->transform(),
                          {0, kChatViewHeight / 2.0f - GuildChatLines::kRowHeight / 2.0f, 0})
                    ->gameObject();
    p->uMessage = Build::At(Build::Input(chat, "uMessage", 700, 50, 3), {50, -300, 0});
    // Submitting from the input field and pressing the Send button go through the same handler.
    p->uMessage->onSubmit.push_back({p, &UIGuildMainPopup::OnSubmit});
    Build::At(Build::Button(chat, "Btn_Send", qoLocalization::Get("Txt_Send"), p, &UIGuildMainPopup::OnSubmit, 130, 50, 3), {490, -300, 0});
    p->gWarning_Chat = Hidden(Build::At(Build::Child(chat, "gWarning_Chat")->transform(), {50, -250, 0})->gameObject());
    p->uWarning_ChatLabel = Build::Label(p->gWarning_Chat.get(), "uWarning_ChatLabel", "", 16);

    // Hidden at first because the chat is the other body in the same area; SetType switches
    // between the two.
    GameObject* members = Hidden(Build::Child(root, "gMember"));
    p->gMember = members;
    p->uUserName = Build::At(Build::Input(members, "uUserName", 360, 46, 3), {-50, 200, 0});
    Build::At(Build::Button(members, "Btn_Search", qoLocalization::Get("Txt_Search"), p, &UIGuildMainPopup::OnClick_Search, 130, 46, 3),
              {210, 200, 0});
    // The member list recycles its rows: a guild can hold more members than the panel shows.
    p->guildMemeberList = GuildUi::RecyclingList(members, "guildMemeberList", "uGrid", {130, -40, 0}, 840, 380, kHubMemberRowHeight, 21, &p->uGrid);
    // Over the rows' bare figure, what it counts (the list's x 130 plus the row's point column at 70).
    auto* pointsCaption = Build::At(Build::Label(members, "Caption_Points", qoLocalization::Get("Txt_Guild_Caption_Points"), 14),
                                    {200, 163, 0});
    pointsCaption->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));

    // The notice and the profile panels stand above the chat's and the member list's views.
    GameObject* panel = Hidden(Build::At(Build::Panel(root, "gNotice", 23)->transform(), {130, 0, 0})->gameObject());
    p->gNotice = panel;
    Build::Sprite(panel, "BG", "popup_bg", 600, 300, 30);
    p->gNoticeMsgDetail = Build::Label(panel, "gNoticeMsgDetail", "", 18, 540);
    p->gNoticeMsgDetail->set_depth(31);  // over the panel's backdrop
    Build::At(Build::Button(panel, "Btn_NoticeExit", "X", p, &UIGuildMainPopup::OnClick_NoticeExit, 44, 44, 32), {270, 120, 0});

    GameObject* profile = Hidden(Build::At(Build::Panel(root, "gProfile", 23)->transform(), {130, 0, 0})->gameObject());
    p->gProfile = profile;
    Build::Sprite(profile, "BG", "popup_bg", 400, 200, 30);
    p->profileNickName = Build::At(Build::Label(profile, "profileNickName", "", 18), {0, 60, 0});
    Build::At(Build::Button(profile, "Btn_Profile", qoLocalization::Get("Txt_Profile"), p, &UIGuildMainPopup::OnClick_Profile, 150, 46, 32),
              {-90, -20, 0});
    Build::At(Build::Button(profile, "Btn_FriendInvite", qoLocalization::Get("Txt_Friend_Add"), p, &UIGuildMainPopup::OnClick_FriendInvite,
                            150, 46, 32),
              {90, -20, 0});
    Build::At(Build::Button(profile, "Btn_ProfileExit", "X", p, &UIGuildMainPopup::OnClick_ProfileExit, 44, 44, 32), {180, 80, 0});
}

qoTables* HubTables() {
    return GuildUi::Tables();
}

// Folds single bytes for the member search. The unsigned char parameter matters: std::tolower is
// undefined for negative values, which a plain char can hold for bytes outside ASCII.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// An experience value without a level row gives 0, so the profile panel still gets a title.
int32_t HubLevel(int32_t exp) {
    const auto row = UserDataBase::GetInitUserLevelData(exp);
    return row ? row->Level : 0;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIGuildMainPopup, BuildMain);
// The member list asks for its rows by the name ListItem_GuildmemberMain, so that string in
// InitMemeberSetting has to change along with this one.
TOV_UI_BUILTIN_TEMPLATE(ListItem_GuildmemberMain, UIListItem_GuildmemberMain::kTemplate, BuildMemberRow);

TOV_CONTENT_SCREEN("UIGuildMainPopup", [] { return UIGuildMainPopup::GetActive(); });
// A call without an argument and one without the field end in the same default of 1000.
TOV_CONTENT_CALL("UIGuildMainPopup.Open", [](const SocketJSONObject::Ptr& arg) {
    UIGuildMainPopup::Open(static_cast<UC>(arg ? arg->GetFieldInt("beforeContents", 1000) : 1000));
});
// Ignored while the screen is not active. A later opening refreshes the data anyway, through
// OnStartAfter or through reInit.
TOV_CONTENT_CALL("UIGuildMainPopup.reInit", [](const SocketJSONObject::Ptr&) {
    if (UIGuildMainPopup::GetActive()) UIGuildMainPopup::GetInst()->reInit();
});
TOV_CONTENT_CALL("UIGuildMainPopup.MarkChange", [](const SocketJSONObject::Ptr&) {
    if (UIGuildMainPopup::GetActive()) UIGuildMainPopup::GetInst()->MarkChange();
});
TOV_CONTENT_CALL("UIGuildMainPopup.SetGuildRaidState", [](const SocketJSONObject::Ptr&) {
    if (UIGuildMainPopup::GetActive())
        if (UIGuildMainPopup* p = UIGuildMainPopup::GetInst()) p->SetGuildRaidState();
});
TOV_CONTENT_CALL("UIGuildMainPopup.Close", [](const SocketJSONObject::Ptr&) { UIGuildMainPopup::SetActive(false); });
// A message is parsed and shown just while the screen is active, and one that cannot be parsed
// adds no line. InitData does not depend on these calls, as it reads the stored lines.
TOV_CONTENT_CALL("UIGuildMainPopup.AddMessage", [](const SocketJSONObject::Ptr& arg) {
    if (!UIGuildMainPopup::GetActive()) return;
    std::string error;
    if (auto message = ChatManager::SetMessage(arg, false, &error)) UIGuildMainPopup::GetInst()->AddMessage(*message);
});

// ---- a member row ------------------------------------------------------------------------------------

void UIListItem_GuildmemberMain::Init(const qoDB::GuildMember& member) {
    // The shared helper fills the columns common to member rows; the points and the attendance are
    // this row's own. Rows are recycled, so text and colour are set on each call, for both
    // attendance states.
    GuildUi::ShowMember(member, userName.get(), Level.get(), guildName.get(), Status.get(), tex.get());
    UserId = member.userId;
    SetText(guildPoint, CFunc::T(member.point));
    const bool attended = member.todayAttendance == 1;
    SetText(Attendance, qoLocalization::Get(attended ? "Txt_Guild_Completed" : "Txt_Guild_Incompleted"));
    if (auto* l = Attendance.get())
        l->set_color(attended ? engine::Color(0.41f, 1.0f, 0.4f, 1.0f) : engine::Color(1.0f, 0.4f, 0.4f, 1.0f));
}

// ---- the hub -------------------------------------------------------------------------------------------

void UIGuildMainPopup::Open(UC before) {
    // Serves the first opening and later ones. A popup that has started is refreshed here, while a
    // new one is left to OnStartAfter, which does the same work and the one-time setup.
    UIGuildMainPopup* p = Inst();
    if (!p) return;
    p->SetBeforeContents(before);
    if (p->started_) p->reInit();
    // The reply's results go to the hub, which shows them one after another.
    auto& c = GuildRequests::State();
    // The exchange empties the shared state while handing the results over, so a second opening
    // does not show the same ones again.
    p->SetResults(std::exchange(c.preResults, {}), std::exchange(c.curResults, {}), std::exchange(c.seasonResults, {}));
    p->ShowResult();
}

void UIGuildMainPopup::OnStartAfter() {
    // From now on Open refreshes this popup itself. The flag separates a living screen from one
    // that has yet to run its setup.
    started_ = true;
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    // The returned track is kept so that OnDisableAfter can play it again when the guild screens
    // are left.
    cmSOUND = GuildUi::StartGuildMusic();
    UpdateCurrency();
    // Must precede UpdateAttendance, which returns without gMem, and SetType, whose member list
    // and notice line read tG.
    InitSetting();
    if (SocketManager* m = GuildUi::Socket()) GuildRaidRequests::SendGuildRaidSeasonInfo(*m);
    NotifyManager& notify = qoDB::StateLinks::Notify();
    notify.OnDeleteNotiEvent(Notify::NotiDeleteCondition::Guild_EnterMenu, 0);
    notify.Show(Notify::ShowPosition::UIGuildMain);
    UpdateAttendance();
    SetType();
}

// Repeats the data part of the start and leaves out the music, the currency labels and the
// notifications, which belong to an opening. The order is the same as there, for the same reason.
void UIGuildMainPopup::reInit() {
    InitSetting();
    UpdateAttendance();
    SetType();
}

void UIGuildMainPopup::InitSetting() {
    qoTables* t = HubTables();
    // With no guild data the header keeps its earlier texts, and tG and gMem stay as they were.
    if (!t || !t->MyGuild || !t->MyGuild->gBase) return;
    Debug::Log("UIGuildMainPopup GuildMemberType : " + base::EnumToString(t->MyGuildMemberType), DLogType::Log);
    tG = t->MyGuild;
    const qoDB::GuildBase& b = *tG->gBase;
    CFunc::SetGuildMark(b.id, uMark.get(), b.markIcon, uMarkBg.get(), b.markBackground);
    // An unknown level leaves the level and member texts unchanged. The count turns red only above
    // the maximum: 31/30 is red, 30/30 is still brown.
    if (const auto level = GuildUi::Level(b.point)) {
        SetText(uLevel, base::CsFormat::Format("LV.{0}", level->level));
        SetText(uGuildNum, base::CsFormat::Format(b.memberNum > level->memberMax ? "[D73400]{0}[-][7B4F30]/{1}[-]" : "[7B4F30]{0}/{1}[-]",
                                                  b.memberNum, level->memberMax));
    }
    SetText(uGuildName, GuildUi::Escaped(b.name));
    SetText(uDonationPoint, CFunc::T(b.donation, true));
    // The player's own record is searched for while none is held. Once found it is kept through
    // later refreshes until OnDestroyAfter lets it go.
    if (!gMem) {
        for (const auto& m : tG->guildmemlist)
            if (m && m->userId == t->Userinfo->ObjectID) {
                gMem = m;
                break;
            }
    }
    if (!gMem) {
        Debug::LogError("Guild MyData == null");
    } else {
        // The leader and the vice leader get the manager's caption on the settings button. The
        // button itself works the same for all members.
        const bool officer = gMem->type == GMT::LEADER || gMem->type == GMT::VICE_LEADER;
        SetText(uGuildIInfo, qoLocalization::Get(officer ? "Txt_Guild_managerButton_Master" : "Txt_Guild_managerButton_normal"));
    }
    SetGuildPoint();
}

// Fetches the guild again by itself, so it does not need InitSetting to have run before it.
void UIGuildMainPopup::SetGuildPoint() {
    qoTables* t = HubTables();
    if (!t || !t->MyGuild || !t->MyGuild->gBase) return;
    tG = t->MyGuild;
    const auto level = GuildUi::Level(tG->gBase->point);
    if (!level) return;
    SetText(uPoint, base::CsFormat::Format("{0}/{1}", CFunc::T(tG->gBase->point), CFunc::T(level->maxExp, true)));
    if (auto* bar = uPointBar.get())
        bar->set_value(level->maxExp > 0 ? static_cast<float>(tG->gBase->point) / static_cast<float>(level->maxExp) : 0.0f);
}

void UIGuildMainPopup::UpdateAttendance() {
    if (!gMem) return;
    // Only the value 1 counts as attended; any other shows the red dot.
    const bool attended = gMem->todayAttendance == 1;
    Show(gGuildAttandCheck, attended);
    Show(gGuildAttandEffect, !attended);
}

void UIGuildMainPopup::SetType() {
    // Exactly one body is visible, and it is filled again on each switch, so the chat or the
    // member list is current when its tab is opened.
    Show(gChat, uiType == GuildMainUIType::Chat);
    Show(gMember, uiType == GuildMainUIType::MemList);
    if (uiType == GuildMainUIType::MemList) InitMemeberSetting();
    else InitData();
}

void UIGuildMainPopup::InitMemeberSetting() {
    // Builds the member list from the search field: an empty field takes all members, and "dra"
    // finds "SeaDragon" because both sides are lowered and a match may start anywhere. The copied
    // list is sorted, which leaves the guild's own order alone.
    tempMemberList.clear();
    if (tG) {
        const std::string filter = uUserName.get() ? Lower(uUserName->value()) : std::string();
        for (const auto& m : tG->guildmemlist)
            if (m && (filter.empty() || Lower(m->name).find(filter) != std::string::npos)) tempMemberList.push_back(m);
        GuildUi::SortMembers(tempMemberList);
    }
    // The row callback outlives this call, so it holds a checked reference instead of a bare this.
    // tempMemberList must be complete before the fill, since the rows look up their member in it
    // by index.
    engine::Ref<UIGuildMainPopup> self(this);
    GuildUi::FillRecycling(guildMemeberList.get(), "ListItem_GuildmemberMain", static_cast<int32_t>(tempMemberList.size()),
                           [self](UIScrollView3Item* item) {
                               if (UIGuildMainPopup* p = self.get()) p->OnItemUpdate(item);
                           });
    // A search without a match is answered with a toast over the empty list. With no guild at all
    // there is no toast.
    if (tG && tempMemberList.empty()) GuildUi::Toast("Txt_Nothing_User_SearchWord");
}

// A recycled member row: the member at its index, its button opening that member's profile.
void UIGuildMainPopup::OnItemUpdate(UIScrollView3Item* item) {
    // An index outside the filtered list is ignored, as a search can make that list shorter than
    // it was before.
    if (!item || item->Index < 0 || static_cast<size_t>(item->Index) >= tempMemberList.size()) return;
    const auto& m = tempMemberList[static_cast<size_t>(item->Index)];
    auto* row = item->gameObject()->GetComponent<UIListItem_GuildmemberMain>();
    if (!m || !row) return;
    item->gameObject()->set_name("Member_" + std::to_string(m->userId));
    row->Init(*m);
    // The button remembers the id by value. A recycled row later stands for another member, and
    // the list it was filled from may have changed by the time of the tap.
    const int64_t id = m->userId;
    GuildUi::OnClick(row->UserBtn.get(), [id] { GuildUi::OpenProfile(id); });
}

void UIGuildMainPopup::SetNoticeLine() {
    // Called after each change of GuildNoticeMsg. Without guild data the line is made with an
    // empty guild name.
    SetText(uGuildNotice, GuildChatLines::NoticeLine(GuildNoticeMsg, tG && tG->gBase ? tG->gBase->name : std::string()));
}

void UIGuildMainPopup::InitData() {
    // Reloads the chat: old rows go first, or the stored lines would appear twice. Stored also
    // gets GuildNoticeMsg, so the notice line is drawn after it.
    GuildUi::Clear(uTable.get());
    re_chatList = GuildChatLines::Stored(GuildNoticeMsg);
    SetNoticeLine();
    for (const ChatMessage& m : re_chatList) AddUIMessage(m);
    // The view goes back to its start before SetPos, so the scroll to the newest line begins from
    // a known position and not from wherever the player had scrolled.
    if (auto* sv = uScrollView.get()) sv->ResetPosition();
    SetPos();
}

void UIGuildMainPopup::AddMessage(const ChatMessage& message) {
    // Adds one line without rebuilding the others. re_chatList is not extended; the next InitData
    // reads the stored lines again. The view then jumps to the newest line even if the player had
    // scrolled up.
    AddUIMessage(message);
    if (auto* sv = uScrollView.get()) sv->ResetPosition();
    SetPos();
}

void UIGuildMainPopup::SetPos() {
    // The position is remembered only when the helper reports a scroll. While it reports none,
    // vPos keeps its last value.
    if (GuildChatLines::ScrollToNewest(uScrollView.get(), static_cast<float>(kChatViewHeight)))
        vPos = uScrollView->transform()->localPosition();
}

int32_t UIGuildMainPopup::ChatRowCount() const {
    // Counts the chat lines really built, as the chat does not recycle its rows.
    return uTable.get() ? uTable->transform()->childCount() : 0;
}
int32_t UIGuildMainPopup::MemberRowCount() const {
    // Counts the members that pass the search, not the row objects, which are fewer when the list
    // recycles them.
    return static_cast<int32_t>(tempMemberList.size());
}

void UIGuildMainPopup::AddUIMessage(const ChatMessage& cm) {
    // The line's callbacks can run long after this call, on a tap for instance, so both check
    // through the reference that the screen still exists.
    engine::Ref<UIGuildMainPopup> self(this);
    GuildChatLines::Options o;
    o.onUser = [self](const GUILD_USER& sender) {
        if (UIGuildMainPopup* p = self.get()) p->OnClick_GuildUser(sender.userId, sender.nickName, sender.exp);
    };
    // A line that carries a notice replaces the current text and redraws the bar at once, so the
    // latest notice added is the one shown.
    o.onNotice = [self](const std::string& notice) {
        if (UIGuildMainPopup* p = self.get()) {
            p->GuildNoticeMsg = notice;
            p->SetNoticeLine();
        }
    };
    GuildChatLines::Add(uTable.get(), cm, o);
}

void UIGuildMainPopup::MarkChange() {
    // Redraws the header's mark from the guild record, so the new mark must already be stored
    // there when this is called.
    if (tG && tG->gBase) CFunc::SetGuildMark(tG->gBase->id, uMark.get(), tG->gBase->markIcon, uMarkBg.get(), tG->gBase->markBackground);
}

void UIGuildMainPopup::UpdateCurrency() {
    GuildUi::SetGemGold(uLabelGold.get(), uLabelGem.get());
}

void UIGuildMainPopup::SetResults(std::vector<std::shared_ptr<qoDB::GuildBattleMatchFinishResultData>> pre,
                                  std::vector<std::shared_ptr<qoDB::GuildBattleMatchFinishResultData>> cur,
                                  std::vector<std::shared_ptr<qoDB::GuildBattleMatchFinishSeasonData>> season) {
    // Takes over the three lists whole, replacing any results not shown yet.
    preResults = std::move(pre);
    curResults = std::move(cur);
    seasonResults = std::move(season);
}

// One pending guild war result a call; closing it asks for the next.
bool UIGuildMainPopup::ShowResult() {
    // The season list goes second here but third in SetResults. The other two lists have the same
    // type, so swapping those would still compile and show results in the wrong order.
    return ShowNextGuildWarResult(preResults, seasonResults, curResults);
}

void UIGuildMainPopup::OnClick_Exit() {
    SetActive(false);
}

void UIGuildMainPopup::OnClick_Toogle(GameObject* tab) {
    // Both tabs share this handler and are told apart by object name. Anything but "Btn_Member", a
    // null tab included, opens the chat, so renaming that button would break the switch.
    uiType = tab && tab->name() == "Btn_Member" ? GuildMainUIType::MemList : GuildMainUIType::Chat;
    SetType();
}

void UIGuildMainPopup::OnClick_Search() {
    InitMemeberSetting();
}

void UIGuildMainPopup::OnClick_GuildSetting() {
    UIGuildSettingPopup::SetActive(true);
}
void UIGuildMainPopup::SetGuildRaidState() {
    // Despite its general name it sets a single state: the playing mark on, the other two off, as
    // all three share one place on the raid button.
    Show(gGuildRaidState_Playing, true);
    Show(gGuildRaidState_Fin, false);
    Show(gGuildRaidState_Rest, false);
}

void UIGuildMainPopup::OnClick_GuildAttendance() {
    // The reply opens the attendance screen with the day's histories and yesterday's claim status.
    if (SocketManager* m = GuildUi::Socket()) GuildRequests::SendAttendanceExtraInfo(*m);
}
void UIGuildMainPopup::OnClick_Reward() {
    UIGuildAttendanceRewardPopup::SetActive(true);
}
void UIGuildMainPopup::OnClick_GuildDonation() {
    UIGuildDonationPopup::SetActive(true);
}
void UIGuildMainPopup::OnClick_GuildRaid() {
    // The reply opens the raid screen.
    if (SocketManager* m = GuildUi::Socket()) GuildRaidRequests::SendGuildRaidInfo(*m);
}

void UIGuildMainPopup::OnClick_GuildBattle() {
    // The war switched off: the coming-soon toast, whatever the war's state.
    if (!CData::G_GuildBattleOpen) return SocketRequestsDetail::Toast("");
    qoTables* t = HubTables();
    const auto& war = t ? t->GuildBattle : nullptr;
    using S = qoDB::GuildBattleInfo::GuildBattleState;
    if (war && war->state == S::Rest) return GuildUi::Toast("Txt_GuildWar_Check");
    if (war && war->state == S::Ready) return GuildUi::Toast("Txt_Guildwar_No_Season");
    SocketManager* m = GuildUi::Socket();
    if (!m) return;
    // A guild outside the running season sees the rankings instead of the lobby.
    const bool inSeason = war && war->seasonId >= 1 && (war->state == S::Join || war->engage >= 1);
    if (inSeason) return GuildWarRequests::SendGuildBattleInfo(*m);
    GuildWarRequests::SendGuildBattleRanking(*m, 0);
}

void UIGuildMainPopup::OnClick_GuildShop() {
    // The guild shop passes UC::Guild along, while the two currency buttons pass NoContents.
    GuildUi::GoShop(2, 13, UC::Guild);
    SetActive(false);
}
void UIGuildMainPopup::OnClick_StoreGold() {
    GuildUi::GoShop(2, 7, UC::NoContents);
    SetActive(false);
}
void UIGuildMainPopup::OnClick_StoreGem() {
    GuildUi::GoShop(1, 6, UC::NoContents);
    SetActive(false);
}

void UIGuildMainPopup::OnClick_Notice() {
    // GuildNoticeMsg holds the text as it was received, so it is escaped here to keep typed markup
    // from acting on the label. An empty notice shows the default text.
    SetText(gNoticeMsgDetail, GuildNoticeMsg.empty() ? qoLocalization::Get("Txt_Notice_Guild") : GuildUi::Escaped(GuildNoticeMsg));
    Show(gNotice, true);
}
void UIGuildMainPopup::OnClick_NoticeExit() {
    Show(gNotice, false);
}

void UIGuildMainPopup::OnSubmit() {
    chatInput.Submit(uMessage.get());
}

void UIGuildMainPopup::Update() {
    // The chat input's warning is driven from here each frame, on the same object that OnSubmit
    // hands the message to.
    chatInput.Step(uWarning_ChatLabel.get(), gWarning_Chat.get());
}

void UIGuildMainPopup::OnClick_GuildUser(int64_t userId, const std::string& nickName, int32_t exp) {
    SetText(profileNickName, base::CsFormat::Format("LV.{0} {1}", HubLevel(exp), ChatRows::Nick(nickName)));
    // Profile and friend buttons act on this id, so it is set before the panel appears.
    selectUserId = userId;
    // A panel still open for another user is switched off first, so that showing it is a fresh
    // activation for the new one.
    Show(gProfile, false);
    Show(gProfile, true);
}

void UIGuildMainPopup::OnClick_Profile() {
    // No user was chosen from the chat yet, or the sender had no valid id, so there is nobody to
    // ask about.
    if (selectUserId <= 0) return;
    if (SocketManager* m = GuildUi::Socket()) m->SendGetProfile(selectUserId, SocketManager::SendUserType::UserInfoShow, 10, false);
}
void UIGuildMainPopup::OnClick_FriendInvite() {
    if (selectUserId <= 0) return;
    if (SocketManager* m = GuildUi::Socket()) FriendRequests::SendFriendRequest(*m, selectUserId);
}
void UIGuildMainPopup::OnClick_ProfileExit() {
    Show(gProfile, false);
}

void UIGuildMainPopup::OnDisableAfter() {
    // Closed for the war lobby: its music plays on, and the music from before the guild stays
    // handed to it (the lobby saved it) until the guild screens close.
    SoundManager* sound = Managers::IsInstance() ? Managers::I()->Sound() : nullptr;
    if (sound && !IsGuildWarLobbyOpen()) {
        // SOUND_MAX stands for no saved track. A saved one replaces the track this screen
        // remembered and must be read before the slot is cleared; clearing keeps a later closing
        // from using it again.
        if (sound->SavePlaySounCustom() != CM_SOUND::SOUND_MAX) {
            cmSOUND = sound->SavePlaySounCustom();
            sound->SavePlaySounCustom(CM_SOUND::SOUND_MAX);
        }
        GuildUi::PlayMusic(cmSOUND);
    }
    // Runs on each closing, also when the war lobby keeps its music, because it stands outside the
    // sound branch.
    RegisterBeforeUIContentsGo();
}

void UIGuildMainPopup::OnDestroyAfter() {
    // The chat lines, the filtered members and the player's record are let go here and not on
    // disable, so a screen that is merely closed keeps them.
    re_chatList.clear();
    tempMemberList.clear();
    gMem.reset();
}
