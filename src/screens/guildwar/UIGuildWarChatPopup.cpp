/*
 * Builds the chat popup's widgets in code and keeps its rows in step with the stored guild lines.
 * On opening, OnStartAfter takes the guild record first and then rebuilds the rows, because the
 * notice line needs the guild's name. Later lines come in through the registered AddMessage call
 * and use the same row builder as the stored ones. Both paths reset the scroll view and end in
 * SetPos, which brings the newest line into view. Typed text goes to chatInput, which is stepped
 * from Update and owns the warning shown to the user.
 */
#include "screens/guildwar/UIGuildWarChatPopup.h"

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "data/UserDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "net/ChatRequests.h"
#include "net/ContentRequests.h"
#include "net/FriendRequests.h"
#include "net/SocketManager.h"
#include "screens/guild/GuildChatLines.h"
#include "screens/guild/GuildUi.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UIChatRows.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "state/GuildRecords.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;

namespace {

// The height serves twice, for the view built below and for the scroll in SetPos, so both must go
// on using this one constant.
constexpr int32_t kChatViewWidth = 860, kChatViewHeight = 440;

void BuildWarChat(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildWarChatPopup>(root, 40);
    Build::Sprite(root, "BG", "popup_bg", 900, 640, 0);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIGuildWarChatPopup::OnClick_Exit, 50, 50, 3), {420, 290, 0});
    auto* notice = Build::At(Build::Button(root, "Btn_Notice", "", p, &UIGuildWarChatPopup::OnClick_Notice, 700, 40, 3), {-50, 260, 0});
    p->uGuildNotice = Build::Label(notice->gameObject(), "uGuildNotice", "", 16);
    // The lines scroll in their own clipped view under the notice line; the newest shows at its
    // bottom once the lines outgrow it.
    p->uScrollView = Build::At(Build::ScrollView(root, "uScrollView", kChatViewWidth, kChatViewHeight,
                                                 engine::ui::UIScrollView::Movement::Vertical, 41),
                               {0, 15, 0});
    // The view's top edge lies at 440 / 2 = 220 above its centre. Taking off half a row height
    // puts the centre of a first row at the table's origin with its upper edge on the view's edge.
    p->uTable = Build::At(Build::Child(p->uScrollView.get(), "uTable")->transform(),
                          {0, kChatViewHeight / 2.0f - GuildChatLines::kRowHeight / 2.0f, 0})
                    ->gameObject();
    p->uMessage = Build::At(Build::Input(root, "uMessage", 640, 50, 3), {-80, -280, 0});
    // The field's own submit and the Send button lead to the same OnSubmit, so the repeat guard in
    // chatInput covers both ways of sending.
    p->uMessage->onSubmit.push_back({p, &UIGuildWarChatPopup::OnSubmit});
    Build::At(Build::Button(root, "Btn_Send", qoLocalization::Get("Txt_Send"), p, &UIGuildWarChatPopup::OnSubmit, 130, 50, 3), {340, -280, 0});
    p->gWarning_Chat = Hidden(Build::At(Build::Child(root, "gWarning_Chat")->transform(), {0, -230, 0})->gameObject());
    p->uWarning_ChatLabel = Build::Label(p->gWarning_Chat.get(), "uWarning_ChatLabel", "", 16);

    // The two overlay panels use depths 30 to 32 and the plain widgets built above pass 0 to 3, so
    // an open panel covers those. Within a panel the box is 30, the raised label 31 and the
    // buttons 32.
    GameObject* panel = Hidden(Build::Child(root, "gNotice"));
    p->gNotice = panel;
    Build::Sprite(panel, "BG", "popup_bg", 600, 300, 30);
    p->gNoticeMsgDetail = Build::Label(panel, "gNoticeMsgDetail", "", 18, 540);
    p->gNoticeMsgDetail->set_depth(31);  // over the panel's own box
    Build::At(Build::Button(panel, "Btn_NoticeExit", "X", p, &UIGuildWarChatPopup::OnClick_NoticeExit, 44, 44, 32), {270, 120, 0});

    GameObject* profile = Hidden(Build::Child(root, "gProfile"));
    p->gProfile = profile;
    Build::Sprite(profile, "BG", "popup_bg", 400, 200, 30);
    p->profileNickName = Build::At(Build::Label(profile, "profileNickName", "", 18), {0, 60, 0});
    p->profileNickName->set_depth(31);
    Build::At(Build::Button(profile, "Btn_Profile", qoLocalization::Get("Txt_Profile"), p, &UIGuildWarChatPopup::OnClick_Profile, 150, 46, 32),
              {-90, -20, 0});
    Build::At(Build::Button(profile, "Btn_FriendInvite", qoLocalization::Get("Txt_Friend_Add"), p, &UIGuildWarChatPopup::OnClick_FriendInvite,
                            150, 46, 32),
              {90, -20, 0});
    Build::At(Build::Button(profile, "Btn_ProfileExit", "X", p, &UIGuildWarChatPopup::OnClick_ProfileExit, 44, 44, 32), {180, 80, 0});
}

// An experience value without a row in the level table gives level 0 instead of failing.
int32_t WarChatLevel(int32_t exp) {
    const auto row = UserDataBase::GetInitUserLevelData(exp);
    return row ? row->Level : 0;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIGuildWarChatPopup, BuildWarChat);

TOV_CONTENT_SCREEN("UIGuildWarChatPopup", [] { return UIGuildWarChatPopup::GetActive(); });
// A line that arrives while the popup is closed is dropped here; the next opening reads the store
// again in InitData. A payload that SetMessage turns down adds no row.
TOV_CONTENT_CALL("UIGuildWarChatPopup.AddMessage", [](const SocketJSONObject::Ptr& arg) {
    if (!UIGuildWarChatPopup::GetActive()) return;
    std::string error;
    if (auto message = ChatManager::SetMessage(arg, false, &error)) UIGuildWarChatPopup::GetInst()->AddMessage(*message);
});

// cmSOUND must be noted here, as the guild music starts, because OnDisableAfter decides from it
// what to play on closing. InitSetting has to run before SetGuildChat, which reads tG for the
// notice line.
void UIGuildWarChatPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    cmSOUND = GuildUi::StartGuildMusic();
    InitSetting();
    SetGuildChat();
}

// Without tables tG keeps its former value; it may be null, and SetNoticeLine allows for that.
void UIGuildWarChatPopup::InitSetting() {
    qoTables* t = GuildUi::Tables();
    if (!t) return;
    Debug::Log("UIGuildWarChatPopup GuildMemberType : " + std::to_string(static_cast<int32_t>(t->MyGuildMemberType)), DLogType::Log);
    tG = t->MyGuild;
}

void UIGuildWarChatPopup::SetGuildChat() {
    InitData();
}

// Repeats the data half of the opening and leaves the music alone, so cmSOUND still names the
// track noted when the popup opened.
void UIGuildWarChatPopup::ReInit() {
    InitSetting();
    SetGuildChat();
}

// The old rows go first, or the stored lines would be added below them. The notice line is drawn
// after Stored has been handed GuildNoticeMsg, and a notice met while the rows are added can still
// replace it through onNotice.
void UIGuildWarChatPopup::InitData() {
    GuildUi::Clear(uTable.get());
    re_chatList = GuildChatLines::Stored(GuildNoticeMsg);
    SetNoticeLine();
    for (const ChatMessage& m : re_chatList) AddUIMessage(m);
    if (auto* sv = uScrollView.get()) sv->ResetPosition();
    SetPos();
}

// vPos changes only when ScrollToNewest reports success; otherwise it keeps the last position.
void UIGuildWarChatPopup::SetPos() {
    if (GuildChatLines::ScrollToNewest(uScrollView.get(), static_cast<float>(kChatViewHeight)))
        vPos = uScrollView->transform()->localPosition();
}

void UIGuildWarChatPopup::SetNoticeLine() {
    SetText(uGuildNotice, GuildChatLines::NoticeLine(GuildNoticeMsg, tG && tG->gBase ? tG->gBase->name : std::string()));
}

std::string UIGuildWarChatPopup::NoticeText() const {
    return uGuildNotice.get() ? uGuildNotice->text() : std::string();
}

void UIGuildWarChatPopup::AddMessage(const ChatMessage& message) {
    AddUIMessage(message);
    if (auto* sv = uScrollView.get()) sv->ResetPosition();
    SetPos();
}

// The callbacks hold a Ref instead of a bare pointer and test it when they run, so a row's event
// does nothing once the popup can no longer be reached.
void UIGuildWarChatPopup::AddUIMessage(const ChatMessage& cm) {
    engine::Ref<UIGuildWarChatPopup> self(this);
    GuildChatLines::Options o;
    o.warLines = false;
    o.onUser = [self](const GUILD_USER& sender) {
        if (UIGuildWarChatPopup* p = self.get()) p->OnClick_GuildUser(sender);
    };
    // Storing the text as well as redrawing the line matters: OnClick_Notice takes the detail from
    // GuildNoticeMsg, not from the label.
    o.onNotice = [self](const std::string& notice) {
        if (UIGuildWarChatPopup* p = self.get()) {
            p->GuildNoticeMsg = notice;
            p->SetNoticeLine();
        }
    };
    GuildChatLines::Add(uTable.get(), cm, o);
}

int32_t UIGuildWarChatPopup::RowCount() const {
    return uTable.get() ? uTable->transform()->childCount() : 0;
}

void UIGuildWarChatPopup::OnSubmit() {
    chatInput.Submit(uMessage.get());
}

void UIGuildWarChatPopup::Update() {
    chatInput.Step(uWarning_ChatLabel.get(), gWarning_Chat.get());
}

void UIGuildWarChatPopup::OnClick_Notice() {
    SetText(gNoticeMsgDetail, GuildNoticeMsg.empty() ? qoLocalization::Get("Txt_Notice_Guild") : GuildUi::Escaped(GuildNoticeMsg));
    Show(gNotice, true);
}
void UIGuildWarChatPopup::OnClick_NoticeExit() {
    Show(gNotice, false);
}

// selectUserId is set before the panel shows because both of its buttons act on that id. Hiding
// the panel first makes it activate afresh when it was already open for another member.
void UIGuildWarChatPopup::OnClick_GuildUser(const GUILD_USER& sender) {
    SetText(profileNickName, base::CsFormat::Format("LV.{0} {1}", WarChatLevel(sender.exp), ChatRows::Nick(sender.nickName)));
    selectUserId = sender.userId;
    Show(gProfile, false);
    Show(gProfile, true);
}

// The id starts at -1, so until a member has been tapped no request goes out.
void UIGuildWarChatPopup::OnClick_Profile() {
    if (selectUserId <= 0) return;
    if (SocketManager* m = GuildUi::Socket()) m->SendGetProfile(selectUserId, SocketManager::SendUserType::UserInfoShow, 10, false);
}
void UIGuildWarChatPopup::OnClick_FriendInvite() {
    if (selectUserId <= 0) return;
    if (SocketManager* m = GuildUi::Socket()) FriendRequests::SendFriendRequest(*m, selectUserId);
}
void UIGuildWarChatPopup::OnClick_ProfileExit() {
    Show(gProfile, false);
}
void UIGuildWarChatPopup::OnClick_Exit() {
    SetActive(false);
}

// cmSOUND also starts as Bgm_Guild, so a close before any opening has noted a track changes no
// music.
void UIGuildWarChatPopup::OnDisableAfter() {
    // The music that played before, unless that was the guild music already.
    if (cmSOUND != CM_SOUND::Bgm_Guild) GuildUi::PlayMusic(cmSOUND);
    re_chatList.clear();
    GuildUi::Clear(uTable.get());
    RegisterBeforeUIContentsGo();
}
