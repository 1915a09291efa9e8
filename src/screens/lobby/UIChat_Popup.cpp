/*
 * Builds the chat window in code and runs it: world or guild lines, the whisper list, one whisper
 * conversation and the block list, with overlays for channel choice, filters, notices, search and
 * a writer's profile. channelType decides which view stands; Rebuild clears every list and refills
 * the shown one from ChatManager, while AddMessage appends a single pushed line. User actions go
 * out through the socket, and replies come back through the named content calls. privateTargetId
 * names the open conversation and selectUserId the player in the profile panel, so both must be
 * set before their buttons act.
 */
#include "screens/lobby/UIChat_Popup.h"

#include <algorithm>

#include "base/CsFormat.h"
#include "base/Utf16.h"
#include "core/CFunc.h"
#include "core/CFunc_SettingMirrors.h"
#include "flow/Managers.h"
#include "data/UserDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "net/ChatRequests.h"
#include "net/ContentRequests.h"
#include "net/FriendRequests.h"
#include "net/GuildInviteRequests.h"
#include "net/SocketManager.h"
#include "screens/lobby/CommunityRows.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/ChatDetailPanels.h"
#include "screens/lobby/UIChatRows.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/shop/normal/UIStoreResetPopup.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UINotice_Popup.h"

using engine::GameObject;
using engine::ui::Build;
using CT = EUtil::ChatChannelType;
using MT = EUtil::ChatMessageType;

namespace {

// The longest chat line, in UTF-16 code units as the servers count it.
constexpr int32_t kChatLineUnits = 100;

// These paths serve twice: the template registrations below publish the rows under them and Make
// instantiates by them, so both must use the same constant.
constexpr const char* kRowNormal = "listitem/ListItem_Chat_Normal";
constexpr const char* kRowMy = "listitem/ListItem_Chat_My";
constexpr const char* kRowOther = "listitem/ListItem_Chat_Other";
constexpr const char* kRowClick = "listitem/ListItem_Chat_Click";
constexpr const char* kRowBan = "listitem/ListItem_Chat_Ban";
constexpr const char* kRowPrivate = UIListItem_Chat_Private::kTemplate;
// The colour of a typed channel number (the current channel's name shows grey).
const engine::Color kTypedChannelColor(1.0f, 0.96f, 0.72f, 1.0f);
// Index i belongs to uOption0, uOption1 and uOption2 in that order: acquisitions and shares,
// players' lines, channel notes. A stored 0 means off; a key never saved reads as 1, so every
// filter starts switched on.
constexpr const char* kFilterKeys[3] = {"m_charoption0", "m_charoption1", "m_charoption2"};

// Touches the object only when its state really changes, so repeated calls cause no needless
// activation.
void ShowLabel(const engine::Ref<engine::ui::UILabel>& l, bool on) {
    if (auto* label = l.get(); label && label->gameObject()->activeSelf() != on) label->gameObject()->SetActive(on);
}
void SetToggle(const engine::Ref<engine::ui::UIToggle>& t, bool on) {
    if (auto* toggle = t.get()) toggle->Set(on, false);
}
// A missing toggle reads as off, which for the filters means that its kind of line is held back.
bool ToggleOn(const engine::Ref<engine::ui::UIToggle>& t) {
    return t.get() && t->value();
}
void Toast(const char* key) {
    UINotice_Popup::SetActive(true, qoLocalization::Get(key));
}
// The managers' ChatManager comes first and a scene search second. The result can be null, so
// callers test it before use.
ChatManager* PopupChat() {
    if (Managers::IsInstance())
        if (ChatManager* chat = Managers::I()->ChatMgr()) return chat;
    return engine::Object::FindObjectOfType<ChatManager>();
}
SocketManager* ChatSocket() { return LobbyNavigation::Socket(); }
// Gives 0 until the user data is loaded; a line from a writer with a real id then counts as
// another player's.
int64_t PlayerId() {
    qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo->ObjectID : 0;
}
// Works on the numeric values of the enum, 30 to 34 inclusive. A guild kind added outside that
// range would be treated as a world line by AddMessage.
bool IsGuildKind(const ChatMessage& m) {
    const int32_t k = static_cast<int32_t>(m.type);
    return k >= 30 && k <= 34;
}
// Runs from the last child down because each removal shifts the indices behind it. The removal has
// to be immediate: Make places rows by childCount, and leftovers waiting for the end of the frame
// would push the new rows down.
void Clear(const engine::Ref<GameObject>& parent) {
    if (GameObject* g = parent.get())
        for (int32_t i = g->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(g->transform()->GetChild(i)->gameObject());
}
// A row under its list, below the rows already there.
GameObject* Make(const char* path, const engine::Ref<GameObject>& parent) {
    // Null means that the list or the template is missing; callers give up on the row in that
    // case.
    if (!parent.get()) return nullptr;
    GameObject* go = engine::Templates::Instantiate(path, parent->transform());
    if (!go) {
        Debug::LogError(std::string("UIChat_Popup: no row template ") + path);
        return nullptr;
    }
    // The new row is already counted as a child, hence the minus one: the first row stands at 0,
    // the third at -50 * (3 - 1) = -100.
    go->transform()->set_localPosition({0, -50.0f * static_cast<float>(parent->transform()->childCount() - 1), 0});
    return go;
}
// The lists' view: from under the notice bar down to the warning line over the input bar.
constexpr int32_t kListHeight = 430;
// With a height of 430 the view reaches from -5 + 215 = 210 down to -5 - 215 = -220. The notice
// bar, 40 high at 240, ends at 220 just above it, and the warning line stands at -255 below it.
// Height and centre must change together to keep those gaps.
constexpr float kListCentre = -5.0f;

// The one click callback of a row's button.
void Bind(const engine::Ref<GameObject>& go, std::function<void()> fn) {
    // A row without the object or without a button simply stays untappable. Set leaves fn as the
    // sole callback, where Add would stack a further one.
    if (GameObject* g = go.get())
        if (auto* b = g->GetComponent<engine::ui::UIButton>()) {
            engine::ui::EventDelegate::Set(b->onClick, engine::ui::EventDelegate(engine::ui::EventDelegate::Callback(std::move(fn))));
        }
}

// The layer is set on the root before the builders add labels and buttons under it.
template <class Row>
Row* RowComponent(GameObject& root) {
    root.set_layer(Build::kUILayer);
    return root.AddComponent<Row>();
}

void BuildNormal(GameObject& root) {
    auto* r = RowComponent<UIListItem_Chat_Normal>(root);
    r->uMessage = Build::Label(root, "uMessage");
}
// A line of chat (rows 50 apart): the writer and the time in smaller letters on top (left and
// right), the message under them.
constexpr float kChatRowHalf = 300.0f;
// Name and time share the upper line at +12 and the message takes the lower one at -12, all
// between -300 and 300. A null label is skipped, which BuildOther uses for its name.
void ChatRowLayout(engine::ui::UILabel* nick, engine::ui::UILabel* message, engine::ui::UILabel* time) {
    using engine::ui::Pivot;
    for (engine::ui::UILabel* small : {nick, time})
        if (small) small->set_fontSize(16);
    if (nick) UILayout::Anchor(UILayout::FitLabel(nick, 300, 22), Pivot::Left, {-kChatRowHalf, 12}, {}, {});
    if (message) UILayout::Anchor(UILayout::FitLabel(message, 600, 26), Pivot::Left, {-kChatRowHalf, -12}, {}, {});
    if (time) UILayout::Anchor(UILayout::FitLabel(time, 160, 22), Pivot::Right, {kChatRowHalf, 12}, {}, {});
}
// The writer's portrait left of the line, the guild mark between the name and the time.
engine::Ref<engine::ui::UITexture> ChatPortrait(GameObject& root) {
    // The portrait's centre lies at -300 - 40 = -340; being 44 wide it ends at -318, which leaves
    // 18 units before the text.
    return Build::At(Build::Texture(root, "Portrait", 44, 44, 2), {-kChatRowHalf - 40, 0, 0});
}
engine::Ref<GameObject> ChatGuildMark(GameObject& root) {
    return Build::At(Build::Child(root, "gGuild")->transform(), {120, 12, 0})->gameObject();
}
// The background is given depth 3 and the mark depth 4, so the mark is drawn on top of it. Both
// hang under gGuild, and one switch hides the pair.
void BuildMy(GameObject& root) {
    auto* r = RowComponent<UIListItem_Chat_My>(root);
    r->uNickName = Build::Label(root, "uNickName");
    r->uMessage = Build::Label(root, "uMessage");
    r->uTime = Build::Label(root, "uTime");
    ChatRowLayout(r->uNickName.get(), r->uMessage.get(), r->uTime.get());
    r->Portrait = ChatPortrait(root);
    r->gGuild = ChatGuildMark(root);
    r->uGuildMarkBg = Build::Texture(r->gGuild.get(), "uGuildMarkBg", 30, 30, 3);
    r->uGuildMark = Build::Texture(r->gGuild.get(), "uGuildMark", 26, 26, 4);
}
void BuildOther(GameObject& root) {
    auto* r = RowComponent<UIListItem_Chat_Other>(root);
    // A tap on the writer's name opens the writer: the tap area lies over the name and holds it.
    constexpr float kNickHalf = 150.0f;
    // The area is 300 wide around -300 + 150 = -150, so it covers -300 to 0, the same stretch the
    // name label takes in the other rows.
    r->gCollider = Build::At(Build::Button(root, "gCollider", {}, static_cast<int32_t>(2 * kNickHalf), 24),
                             {-kChatRowHalf + kNickHalf, 12, 0})
                       ->gameObject();
    r->uNickName = Build::Label(r->gCollider.get(), "uNickName");
    r->message = Build::Label(root, "message");
    r->uTime = Build::Label(root, "uTime");
    // The name is passed as null because it is a child of the tap area: the shared layout would
    // apply row coordinates to it and shift it left by 150.
    ChatRowLayout(nullptr, r->message.get(), r->uTime.get());
    r->uNickName->set_fontSize(16);
    r->uNickName->set_depth(2);  // over the tap area's own face
    // Local -150 inside an area centred on -150 puts the name's left edge at -300 in the row, in
    // line with the message below it.
    UILayout::Anchor(UILayout::FitLabel(r->uNickName.get(), 300, 22), engine::ui::Pivot::Left, {-kNickHalf, 0}, {}, {});
    r->Portrait = ChatPortrait(root);
    r->gGuild = ChatGuildMark(root);
    r->uGuildMarkBg = Build::Texture(r->gGuild.get(), "uGuildMarkBg", 30, 30, 3);
    r->uGuildMark = Build::Texture(r->gGuild.get(), "uGuildMark", 26, 26, 4);
    r->gBen = Build::Child(root, "gBen");
}
// The whole line is the tap target here, and AddUIMessage binds the click once it knows the
// message.
void BuildClick(GameObject& root) {
    auto* r = RowComponent<UIListItem_Chat_Click>(root);
    r->uMessage = Build::Label(root, "uMessage");
    r->gCollider = Build::Button(root, "gCollider")->gameObject();
}
// The button carries no callback yet; AddUIMessage binds it to the id of the blocked player.
void BuildBan(GameObject& root) {
    auto* r = RowComponent<UIListItem_Chat_Ban>(root);
    r->Portrait = ChatPortrait(root);
    r->uNickName = Build::Label(root, "uNickName");
    UILayout::Anchor(UILayout::FitLabel(r->uNickName.get(), 300, 24), engine::ui::Pivot::Left, {-kChatRowHalf, 0}, {}, {});
    r->btn = Build::At(Build::Button(root, "btn", "Unblock"), {kChatRowHalf - 80, 0, 0})->gameObject();
}
// Creates every part once and stores it in the popup's fields; which parts are visible is decided
// later by Rebuild and the click handlers. The object names are not mere labels: OnClick_Toogle
// and OnClick_NumChangeChannel read them to learn what was pressed.
void BuildChat(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 650);
    auto* p = root.AddComponent<UIChat_Popup>();
    using P = UIChat_Popup;
    // Tabs along the top, the list in the middle, the input bars at the bottom; the sub-panels
    // are overlays on panels of their own above the list.
    // The chat's window over the lobby: everything below stands on it.
    UILayout::DimmedWindow(&root, 960, 700);
    // Captured by reference and advanced by 200 for each tab, so the three tabs stand at -300,
    // -100 and 100 in the order of the calls.
    float tabX = -300;
    auto toggle = [&](const char* name, const char* caption) {
        auto* t = Build::At(Build::Toggle(root, name, 0, false, 170, 50), {tabX, 300, 0});
        tabX += 200;
        GameObject* go = t->gameObject();
        // The chosen tab wears the selection frame.
        if (auto* mark = dynamic_cast<engine::ui::UISprite*>(t->activeSprite.get())) mark->set_spriteName("select_frame");
        Build::Label(go, "Label", caption, 20)->set_depth(3);
        if (auto* b = go->GetComponent<engine::ui::UIButton>())
            engine::ui::EventDelegate::Add(b->onClick, engine::ui::EventDelegate::Callback([p, go] { p->OnClick_Toogle(go); }));
        return engine::Ref<engine::ui::UIToggle>(t);
    };
    // OnClick_Toogle compares these three names literally. Renaming one here alone would leave its
    // tab without effect; the captions can change freely.
    p->toggleTotal = toggle("Toggle_Total", "All");
    p->togglePrivate = toggle("Toggle_Whispering", "Whisper");
    p->toggleBan = toggle("Toggle_ChattingBan", "Blocked");
    auto at = [](GameObject* go, float x, float y) {
        go->transform()->set_localPosition({x, y, 0});
        return go;
    };
    // Each overlay is a window of its own over the rows.
    auto overlay = [&](const char* name, int32_t width, int32_t height) {
        // Depth 700 keeps an overlay above the window's panel at 650 and the scroll views at 651.
        GameObject* go = Build::Panel(root, name, 700)->gameObject();
        UILayout::PopupFrame(go, "BG", "popup_bg", width, height, 0);
        return go;
    };
    // Each list stands in a clipped view between the notice bar and the input bar; its rows
    // run down from the view's top.
    auto list = [&](const char* area, const char* viewName, const char* listName,
                    engine::Ref<engine::ui::UIScrollView>& view, engine::Ref<GameObject>& rows, int32_t height,
                    float centre) {
        // The area object is returned for Rebuild to show or hide as a whole, while view and rows
        // are handed back through the reference parameters for scrolling and for filling.
        GameObject* go = Build::Child(root, area);
        view = Build::At(Build::ScrollView(go, viewName, 880, height, engine::ui::UIScrollView::Movement::Vertical, 651),
                         {0, centre, 0});
        // A list that fits its view stays put instead of being dragged about.
        view->disableDragIfFits = true;
        // The first row's centre goes half a row spacing under the view's top: 430 / 2 - 25 = 190.
        // Make then counts down from there in steps of 50.
        rows = at(Build::Child(view->gameObject(), listName), 0, static_cast<float>(height) / 2.0f - 25.0f);
        return go;
    };
    // World and guild chat share this one list, so there is no separate guild area.
    p->goTotal = list("goTotal", "uScrollView", "uTable", p->uScrollView, p->uTable, kListHeight, kListCentre);
    p->goBan = list("goBan", "uScrollView2", "uTable2", p->uScrollView2, p->uTable2, kListHeight, kListCentre);
    p->goPrivateList = list("goPrivateList", "uScrollViewPrivateList", "uGridPrivate", p->uScrollViewPrivateList,
                            p->uGridPrivate, kListHeight, kListCentre);
    // Under the conversation's header.
    p->goPrivateChat = list("goPrivateChat", "uScrollViewPrivateChat", "uTablePrivate", p->uScrollViewPrivateChat,
                            p->uTablePrivate, kListHeight - 50, kListCentre - 25.0f);
    // The four bottom bars all stand at y -300 and would cover each other; Rebuild shows the one
    // that belongs to the current view.
    p->gBottomAll = at(Build::Child(root, "gBottomAll"), 0, -300);
    p->uMessage = Build::At(Build::Input(p->gBottomAll.get(), "uMessage"), {-100, 0, 0});
    Build::At(Build::Button(p->gBottomAll.get(), "btn_Send", "Send", p, &P::OnSubmit, 120, 50), {150, 0, 0});
    p->gBottomPrivateList = at(Build::Child(root, "gBottomPrivateList"), 0, -300);
    Build::At(Build::Button(p->gBottomPrivateList.get(), "btn_Search", "Search", p, &P::OnClick_UserSearch, 120, 50),
              {150, 0, 0});
    p->gBottomPrivateChat = at(Build::Child(root, "gBottomPrivateChat"), 0, -300);
    p->uPrivateMessage = Build::At(Build::Input(p->gBottomPrivateChat.get(), "uPrivateMessage"), {-100, 0, 0});
    Build::At(Build::Button(p->gBottomPrivateChat.get(), "btn_Send", "Send", p, &P::OnPrivateSubmit, 120, 50),
              {150, 0, 0});
    p->gBottomBan = at(Build::Child(root, "gBottomBan"), 0, -300);
    // The count of blocked players beside its caption.
    Build::At(Build::Label(p->gBottomBan.get(), "label_BanCount", "Blocked players", 20), {-60, 0, 0});
    p->uBottom1Label = Build::At(Build::Label(p->gBottomBan.get(), "uBottom1Label"), {70, 0, 0});
    p->gChannelBtn =
        Build::At(Build::Button(root, "gChannelBtn", "Ch", p, &P::OnClick_Ch_Change, 80, 50), {-400, 240, 0})->gameObject();
    p->gNotice = Build::At(Build::Button(root, "gNotice", "", p, &P::OnClick_Notice, 600, 40), {0, 240, 0})->gameObject();
    p->uNoticeMsg = Build::Label(p->gNotice.get(), "uNoticeMsg");
    p->uNotNotice = Build::Label(root, "uNotNotice");
    // The header stands at 200, inside the space of the normal list. That is why the
    // conversation's view is 50 shorter and its centre 25 lower: it spans 160 to -220, giving up
    // room at the top only and keeping its bottom edge.
    p->uPrivateInfo = at(Build::Child(root, "uPrivateInfo"), 0, 200);
    p->uPrivateUserName = Build::Label(p->uPrivateInfo.get(), "uPrivateUserName");
    Build::At(Build::Button(p->uPrivateInfo.get(), "btn_Back", "<", p, &P::OnClose_PrivateChat, 50, 40), {-400, 0, 0});
    p->gRedDotTotal = Build::Child(root, "gRedDotTotal");
    p->gRedDotPrivate = Build::Child(root, "gRedDotPrivate");
    p->gRedDotGuild = Build::Child(root, "gRedDotGuild");
    // The chat block's warning, over the message box; shown only while a block runs.
    p->gWarning_Chat = at(Build::Child(root, "gWarning_Chat"), 0, -255);
    p->uWarning_ChatLabel = Build::Label(p->gWarning_Chat.get(), "uWarning_ChatLabel");
    p->gWarning_Chat->SetActive(false);
    p->gChannel = overlay("gChannel", 500, 300);
    p->uChannelNum = Build::At(Build::Label(p->gChannel.get(), "uChannelNum"), {0, 120, 0});
    // Two rows of five keys: 7 lands in column 7 % 5 = 2 and row 7 / 5 = 1, at x = -150 + 150 = 0
    // and y = 50 - 60 = -10. The key's object name is the digit that OnClick_NumChangeChannel
    // appends.
    for (int d = 0; d <= 9; ++d) {
        auto* b = Build::At(Build::Button(p->gChannel.get(), std::to_string(d), std::to_string(d), 70, 50),
                            {-150.0f + 75.0f * static_cast<float>(d % 5), 50.0f - 60.0f * static_cast<float>(d / 5), 0});
        GameObject* go = b->gameObject();
        engine::ui::EventDelegate::Add(b->onClick, engine::ui::EventDelegate::Callback([p, go] { p->OnClick_NumChangeChannel(go); }));
    }
    const float row4[] = {-150, -50, 50, 150};
    Build::At(Build::Button(p->gChannel.get(), "btn_Back", "<", p, &P::OnClick_BackChangeChannel, 90, 50), {row4[0], -80, 0});
    Build::At(Build::Button(p->gChannel.get(), "btn_Clear", "C", p, &P::OnClick_ClearChangeChannel, 90, 50), {row4[1], -80, 0});
    Build::At(Build::Button(p->gChannel.get(), "btn_OK", "OK", p, &P::OnClick_OKChangeChannel, 90, 50), {row4[2], -80, 0});
    Build::At(Build::Button(p->gChannel.get(), "btn_Exit", "X", p, &P::OnClick_ExitChangeChannel, 90, 50), {row4[3], -80, 0});
    p->gFilter = overlay("gFilter", 500, 280);
    // Each filter: its box (framed while on) and what it lets through.
    auto option = [&](const char* name, const char* caption, float y) {
        auto* t = Build::At(Build::Toggle(p->gFilter.get(), name, 0, false, 40, 40), {-140, y, 0});
        if (auto* mark = dynamic_cast<engine::ui::UISprite*>(t->activeSprite.get())) mark->set_spriteName("select_frame");
        // Its box stays in sight, dimmed, while it is off.
        if (auto* box = t->gameObject()->GetComponent<engine::ui::UISprite>()) {
            // This sprite is the toggle's own box, separate from the bright frame of activeSprite,
            // so an unticked filter can still be found and tapped.
            box->set_spriteName("select_frame");
            box->set_color(engine::Color(0.45f, 0.45f, 0.45f, 1.0f));
        }
        UILayout::Anchor(UILayout::FitLabel(Build::Label(p->gFilter.get(), std::string(name) + "_Label", caption, 20), 300, 26),
                         engine::ui::Pivot::Left, {-110, y}, {}, {});
        return engine::Ref<engine::ui::UIToggle>(t);
    };
    // These toggles only hold a choice on screen. Nothing is stored until the save button runs
    // OnClick_OptionSave, although CheckTotalMessageOption reads their present state at once.
    p->uOption0 = option("uOption0", "Acquisitions and shares", 100);
    p->uOption1 = option("uOption1", "Players' lines", 40);
    p->uOption2 = option("uOption2", "Channel notes", -20);
    Build::At(Build::Button(p->gFilter.get(), "btn_Save", "Save", p, &P::OnClick_OptionSave, 120, 50), {-80, -90, 0});
    Build::At(Build::Button(p->gFilter.get(), "btn_Exit", "X", p, &P::OnClick_FilterExit, 120, 50), {80, -90, 0});
    Build::At(Build::Button(root, "btn_Option", "Filter", p, &P::OnClick_Option, 100, 50), {300, 300, 0});
    // One overlay serves both notices; OnClick_Notice picks title and text by the current view.
    p->gGuildNotice = overlay("gGuildNotice", 640, 280);
    p->uNoticeTitle = Build::At(Build::Label(p->gGuildNotice.get(), "uNoticeTitle"), {0, 100, 0});
    p->uNotice = Build::Label(p->gGuildNotice.get(), "uNotice");
    Build::At(Build::Button(p->gGuildNotice.get(), "btn_Exit", "X", p, &P::OnClick_GuildNoticeExit, 50, 50), {250, 100, 0});
    p->gPrivateSearch = overlay("gPrivateSearch", 620, 140);
    p->uSearchNickName = Build::At(Build::Input(p->gPrivateSearch.get(), "uSearchNickName"), {-80, 0, 0});
    Build::At(Build::Button(p->gPrivateSearch.get(), "btn_Search", "Search", p, &P::OnClick_UserPrivate, 120, 50),
              {150, 0, 0});
    Build::At(Build::Button(p->gPrivateSearch.get(), "btn_Exit", "X", p, &P::OnClose_UserSearch, 50, 50), {250, 0, 0});
    p->gProfile = overlay("gProfile", 460, 300);
    GameObject* prof = p->gProfile.get();
    p->profileNickName = Build::At(Build::Label(prof, "profileNickName"), {0, 120, 0});
    // The caption, handler and place vary while size and parent stay the same. The object is
    // returned for the buttons that are later shown or hidden by state.
    auto profileButton = [&](const char* name, const char* caption, void (P::*fn)(), float x, float y) {
        return Build::At(Build::Button(prof, name, caption, p, fn, 120, 50), {x, y, 0})->gameObject();
    };
    profileButton("btn_Profile", "Profile", &P::OnClick_Profile, -130, 60);
    profileButton("btn_FriendInvite", "Friend", &P::OnClick_FriendInvite, 0, 60);
    p->btn_GuildInvite = profileButton("btn_GuildInvite", "Guild", &P::OnClick_GuildInvite, 130, 60);
    // Block and Unblock occupy the same spot, as do the two Whisper buttons below, so just one of
    // each pair should be visible at a time.
    p->btn_AddBen = profileButton("btn_AddBen", "Block", &P::OnClick_BlockUserAdd, -130, 0);
    p->btn_DeleteBen = profileButton("btn_DeleteBen", "Unblock", &P::OnClick_BenDelete, -130, 0);
    p->gProfileChatBtn = profileButton("gProfileChatBtn", "Whisper", &P::OnClick_PrivateChat, 0, 0);
    p->gProfileChatBtnDis = profileButton("gProfileChatBtnDis", "Whisper", &P::OnClick_PrivateChatDis, 0, 0);
    profileButton("btn_Exit", "X", &P::OnClick_ProfileExit, 130, 0);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &P::OnClick_Exit, 50, 50), {420, 300, 0});
    // Overlays start hidden, and they are switched off only after their children have been built
    // and stored.
    for (GameObject* go : {p->gChannel.get(), p->gFilter.get(), p->gGuildNotice.get(), p->gPrivateSearch.get(),
                           p->gProfile.get()})
        go->SetActive(false);
    // The typing fields show their box.
    for (engine::ui::UIInput* field : {p->uMessage.get(), p->uPrivateMessage.get(), p->uSearchNickName.get()})
        if (auto* box = field->gameObject()->GetComponent<engine::ui::UISprite>()) box->set_spriteName("popup_bg");
    // Built last, into the same root. The popup keeps the result in details, which ResetPopup and
    // OnClick_Link test for null.
    p->details = ChatDetailPanels::Build(root);
}

// Experience is looked up in the level table; without a matching row the panel shows level 0.
int32_t LevelOf(int32_t exp) {
    const auto row = UserDataBase::GetInitUserLevelData(exp);
    return row ? row->Level : 0;
}

// A missing or unreadable id becomes 0, which the popup treats as no partner: StoreLastOpen writes
// nothing for it and OnPrivateSubmit refuses to send.
int64_t IdOf(const SocketJSONObject::Ptr& arg) {
    try {
        return arg ? ContentRequests::Long(arg, "id", 0) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

// Each registration ties a path or popup class to its builder. The builder has to add the
// component that AddUIMessage later fetches with GetComponent, since the result is used there
// without a null test.
TOV_UI_POPUP_TEMPLATE(UIChat_Popup, BuildChat);
TOV_UI_BUILTIN_TEMPLATE(ListItem_Chat_Normal, kRowNormal, BuildNormal);
TOV_UI_BUILTIN_TEMPLATE(ListItem_Chat_My, kRowMy, BuildMy);
TOV_UI_BUILTIN_TEMPLATE(ListItem_Chat_Other, kRowOther, BuildOther);
TOV_UI_BUILTIN_TEMPLATE(ListItem_Chat_Click, kRowClick, BuildClick);
TOV_UI_BUILTIN_TEMPLATE(ListItem_Chat_Ban, kRowBan, BuildBan);

// The chat replies reach the screen by these names.
TOV_CONTENT_SCREEN("UIChat_Popup", [] { return UIChat_Popup::GetActive(); });
// The strings are the contract with the code that handles replies, so a handler can be renamed
// freely while its string must stay.
TOV_CONTENT_CALL("UIChat_Popup.Open", [](const SocketJSONObject::Ptr&) { UIChat_Popup::Open(); });
// Refreshes only an open chat; a reply that comes in after the player closed the window must not
// bring it back.
TOV_CONTENT_CALL("UIChat_Popup.InitData", [](const SocketJSONObject::Ptr&) {
    if (UIChat_Popup::GetActive()) UIChat_Popup::GetInst()->InitData();
});
TOV_CONTENT_CALL("UIChat_Popup.OnClose_UserSearch", [](const SocketJSONObject::Ptr&) {
    if (UIChat_Popup::GetActive()) UIChat_Popup::GetInst()->OnClose_UserSearch();
});
// Unlike the refresh above, this call brings the popup up when it is closed, because the reply
// carries a conversation to show.
TOV_CONTENT_CALL("UIChat_Popup.OpenPrivate", [](const SocketJSONObject::Ptr& arg) {
    UIChat_Popup* p = UIChat_Popup::GetActive() ? UIChat_Popup::GetInst() : UIChat_Popup::Inst();
    if (p) p->OnAfter_PrivateChatInfo(IdOf(arg));
});
// A pushed message (the push's data), already filed in ChatManager.
TOV_CONTENT_CALL("UIChat_Popup.Message", [](const SocketJSONObject::Ptr& arg) {
    // Without a usable message there is neither a row nor a badge to update.
    const auto message = ChatManager::SetMessage(arg, false);
    if (!message) return;
    const MT kind = message->type;
    // Points into the local result, which lives to the end of this callback; rows that need the
    // message later copy it.
    const ChatMessage* last = &*message;
    if (UIChat_Popup::GetActive()) {
        UIChat_Popup* p = UIChat_Popup::GetInst();
        // Channel notes arriving as a push add no row to the open window.
        if (kind != MT::CHANNEL_ALERT) {
            // The total tab's badge is for world lines; a whisper badges the private tab itself.
            if (kind != MT::PRIVATE_USER && p->channelType != CT::CHANNEL)
                Show(p->gRedDotTotal, p->CheckTotalMessageOption(*last));
            p->AddMessage(*last);
        }
    } else if (UIHud_Lobby* hud = UIHud_Lobby::Get()) {
        // With the chat closed, the badge goes to the HUD. A whisper lights it regardless of the
        // filters; other kinds have to pass them first.
        bool on = kind == MT::PRIVATE_USER;
        if (!on) {
            const int32_t k = static_cast<int32_t>(kind);
            // The same six values as in CheckTotalMessageOption, tested against the saved settings
            // because no open popup offers its toggles. Change both lists together, or the HUD
            // badge and the visible lines will disagree.
            const bool shareKind = k == 20 || k == 21 || k == 22 || k == 40 || k == 41 || k == 42;
            on = !(shareKind && CFunc::GetLocalMemoryInt(kFilterKeys[0], 1) == 0) &&
                 !(kind == MT::CHANNEL_USER && CFunc::GetLocalMemoryInt(kFilterKeys[1], 1) == 0) &&
                 !(kind == MT::CHANNEL_ALERT && CFunc::GetLocalMemoryInt(kFilterKeys[2], 1) == 0);
        }
        // The badge is only ever lit here, so a filtered message leaves an earlier badge alone.
        if (on) hud->ChatReddot(true);
    }
});

// An open popup is refreshed in place and keeps its current tab; otherwise the instance is fetched
// and then filled.
void UIChat_Popup::Open() {
    if (UIChat_Popup::GetActive()) return GetInst()->InitData();
    if (UIChat_Popup* p = Inst()) p->InitData();
}

// Uses the same key as the whisper row, so the time written by the popup is the one stored for
// that row's conversation.
std::string UIChat_Popup::PrivateChatKey(int64_t partnerId) {
    return UIListItem_Chat_Private::LastOpenKey(partnerId);
}

void UIChat_Popup::StoreLastOpen(int64_t partnerId) const {
    // Stored as the time's ticks: read back exactly, whatever the culture.
    if (partnerId > 0) CFunc::SetLocalMemoryString(PrivateChatKey(partnerId), std::to_string(CFunc::Now().Ticks()));
}

// A fresh opening starts on the world channel. Reloading the toggles from storage also drops
// filter changes that were ticked but never saved.
void UIChat_Popup::OnEnbleAfter() {
    channelType = CT::CHANNEL;
    if (ChatManager* chat = PopupChat()) DefaultChannelNum = chat->szChannel;
    SetToggle(uOption0, CFunc::GetLocalMemoryInt(kFilterKeys[0], 1) != 0);
    SetToggle(uOption1, CFunc::GetLocalMemoryInt(kFilterKeys[1], 1) != 0);
    SetToggle(uOption2, CFunc::GetLocalMemoryInt(kFilterKeys[2], 1) != 0);
    Show(gRedDotPrivate, CheckPrivateRedDot());
}

// Closing the window with a conversation open counts as having read it up to now, so the time is
// stored just as in LeavePrivateChat.
void UIChat_Popup::OnDisableAfter() {
    ChatManager* chat = PopupChat();
    if (chat) chat->CheckPrevateChatEmpty();
    if (channelType == CT::PRIVATECHAT && privateTargetId > 0) {
        StoreLastOpen(privateTargetId);
        privateTargetId = 0;
    }
    // Runs after StoreLastOpen, so the unread check already sees the new time. A total badge still
    // lit in the window is carried over to the HUD.
    if (UIHud_Lobby* hud = UIHud_Lobby::Get())
        hud->ChatReddot(CheckPrivateRedDot() || (gRedDotTotal.get() && gRedDotTotal->activeSelf()));
    re_chatList.clear();
}

// Each filter holds back one group, and kinds outside the three groups pass regardless. With only
// uOption1 off, a CHANNEL_USER line is dropped while a public notice or a shared unit still
// appears.
bool UIChat_Popup::CheckTotalMessageOption(const ChatMessage& c) const {
    const int32_t k = static_cast<int32_t>(c.type);
    const bool shareKind = k == 20 || k == 21 || k == 22 || k == 40 || k == 41 || k == 42;
    if (!ToggleOn(uOption0) && shareKind) return false;
    if (!ToggleOn(uOption1) && c.type == MT::CHANNEL_USER) return false;
    if (!ToggleOn(uOption2) && c.type == MT::CHANNEL_ALERT) return false;
    return true;
}

// One unread conversation is enough. Entries whose ctype is not PRIVATELIST are ignored.
bool UIChat_Popup::CheckPrivateRedDot() const {
    ChatManager* chat = PopupChat();
    if (!chat) return false;
    for (const ChatChannelInfo& c : chat->Private_Chat())
        if (c.ctype == CT::PRIVATELIST && UIListItem_Chat_Private::IsUnread(c)) return true;
    return false;
}

void UIChat_Popup::InitData() {
    Rebuild(true);
}

// Sets the view before rebuilding, since Rebuild takes every decision from channelType. The
// overload without arguments redraws the current view and resets its scroll.
void UIChat_Popup::InitData(ChannelType type, bool scrollReset) {
    channelType = type;
    Rebuild(scrollReset);
}

// The collected messages and the rows of all four lists go together, so changing tabs leaves no
// rows of the former view behind.
void UIChat_Popup::ClearLists() {
    re_chatList.clear();
    for (auto* list : {&uTable, &uTable2, &uGridPrivate, &uTablePrivate}) Clear(*list);
}

// Starts the view at its top. The move to the newest line waits for the next Update, because rows
// created in this frame do not have their final sizes yet and the list's height would be measured
// wrongly.
void UIChat_Popup::ResetScroll(const engine::Ref<engine::ui::UIScrollView>& view, bool toNewest) {
    engine::ui::UIScrollView* v = view.get();
    if (!v) return;
    v->InvalidateBounds();
    v->ResetPosition();
    if (toNewest) pendingNewest_ = view;
}

void UIChat_Popup::SetPos(engine::ui::UIScrollView& view) {
    // Only a list longer than its view moves: its last row then stands at the view's bottom.
    engine::ui::UIPanel* panel = view.panel();
    if (!panel || !view.gameObject()->activeInHierarchy()) return;
    // The cached bounds may predate the new rows, so they are dropped before the height is
    // compared.
    view.InvalidateBounds();
    const auto b = view.bounds();
    if (b.size().y <= panel->height()) return;
    // The vertical amount runs from 0 at the top to 1 at the bottom, so 1 brings the last row into
    // view.
    view.SetDragAmount(0.0f, 1.0f, true);
}

// Order matters: lists are emptied first, then the parts of the view are switched, the messages
// collected, the notice and empty texts set, and the rows made from the sorted messages. It can
// run at any time for the current channelType and copes with a missing ChatManager by showing an
// empty view.
void UIChat_Popup::Rebuild(bool scrollReset) {
    // A jump still waiting from the previous view must not scroll the one being built.
    pendingNewest_ = nullptr;
    ClearLists();
    ChatManager* chat = PopupChat();
    const CT view = channelType;
    const bool total = view == CT::CHANNEL || view == CT::GUILD;
    const bool priv = view == CT::PRIVATELIST || view == CT::PRIVATECHAT;
    // The block list is the fallback: a channelType that is neither a total nor a private view
    // ends up here.
    const bool ban = !total && !priv;
    SetToggle(toggleTotal, total);
    SetToggle(togglePrivate, priv);
    SetToggle(toggleBan, ban);
    Show(goTotal, total);
    Show(gBottomAll, total);
    Show(goPrivateList, view == CT::PRIVATELIST);
    Show(gBottomPrivateList, view == CT::PRIVATELIST);
    Show(goPrivateChat, view == CT::PRIVATECHAT);
    Show(gBottomPrivateChat, view == CT::PRIVATECHAT);
    Show(goBan, ban);
    Show(gBottomBan, ban);
    Show(gChannelBtn, view == CT::CHANNEL || priv);
    Show(gNotice, !ban);
    ShowLabel(uNotNotice, false);
    Show(uPrivateInfo, view == CT::PRIVATECHAT);
    // Opening a view counts as seeing it, so its badge goes out.
    if (view == CT::CHANNEL) Show(gRedDotTotal, false);
    if (view == CT::GUILD) Show(gRedDotGuild, false);
    // Unsent text is dropped on each rebuild of a conversation, so a line begun for one partner
    // cannot be sent to the next.
    if (view == CT::PRIVATECHAT && uPrivateMessage.get()) uPrivateMessage->set_value("");
    const size_t blocked = chat && chat->ChatBlockUserList() ? chat->ChatBlockUserList()->size() : 0;
    // With three blocked players the label reads (3/50). The 50 is literal text, apart from
    // kBlockLimit, which OnClick_BlockUserAdd tests.
    if (ban) SetText(uBottom1Label, base::CsFormat::Format("({0}/50)", blocked));

    // Points into ChatManager's own list instead of copying, so that list must stay unchanged
    // until header and lines have been taken.
    const ChatChannelInfo* conversation = nullptr;
    if (chat) {
        if (view == CT::CHANNEL && chat->NormalChannel()) {
            for (const auto& m : *chat->NormalChannel())
                if (CheckTotalMessageOption(m)) re_chatList.push_back(m);
        } else if (view == CT::GUILD && chat->Guild_Chat().chatList) {
            for (const auto& m : *chat->Guild_Chat().chatList)
                if (CheckTotalMessageOption(m)) re_chatList.push_back(m);
        } else if (view == CT::PRIVATECHAT) {
            for (const auto& c : chat->Private_Chat())
                if (c.userData && c.userData->userId == privateTargetId) conversation = &c;
            if (conversation) {
                if (conversation->chatList) re_chatList.assign(conversation->chatList->begin(), conversation->chatList->end());
                std::string header = qoLocalization::Get("Txt_Whispering_With_User");
                // A translation that is no valid format leaves the header as the plain text; the
                // conversation still opens.
                try {
                    header = base::CsFormat::Format(header, engine::ui::UILabel::EscapeSymbols(conversation->userData->name));
                } catch (const std::exception&) {
                }
                SetText(uPrivateUserName, header);
            }
        } else if (ban && chat->ChatBlockUserList()) {
            for (const auto& b : *chat->ChatBlockUserList()) {
                // Each blocked player is wrapped as a USER_BEN message, so the block list takes
                // the same path through sorting and AddUIMessage as the chat lines.
                ChatMessage m;
                m.type = MT::USER_BEN;
                m.info.pBlockUser = b;
                re_chatList.push_back(m);
            }
        }
    }

    // The notice bar.
    if (view == CT::GUILD) {
        // The last guild notice in the collected list wins. The member keeps the full text for
        // OnClick_Notice while the bar shows a shortened one.
        GuildNoticeMsg.clear();
        for (const auto& m : re_chatList)
            if (m.type == MT::GUILD_NOTICE) GuildNoticeMsg = m.info.pGuild_Notice.message;
        SetText(uNoticeMsg, CFunc::TextLengthOverCut(engine::ui::UILabel::EscapeSymbols(GuildNoticeMsg), CFunc::nChatLimit, ".."));
    } else if (!ban) {
        NormalNoticeMsg = chat ? chat->szNotice : std::string();
        // Read from the whole world channel and not from re_chatList, since the bar also stands
        // over the private views, where re_chatList holds whispers or nothing. A notice found
        // there replaces szNotice, and the last one wins.
        if (chat && chat->NormalChannel())
            for (const auto& m : *chat->NormalChannel())
                if (m.type == MT::PUBLIC_NOTICE) NormalNoticeMsg = m.info.pNotice.GetMessageFromLanguage(CFunc::Mirror.Selectlanguage);
        SetText(uNoticeMsg, CFunc::TextLengthOverCut(NormalNoticeMsg, CFunc::nChatLimit, ".."));
    }
    auto empty = [&](const char* key) {
        ShowLabel(uNotNotice, true);
        SetText(uNotNotice, qoLocalization::Get(key));
    };
    // A wholly empty conversation list gets a text of its own, so that the player does not face a
    // blank panel.
    if (view == CT::PRIVATELIST && (!chat || chat->Private_Chat().empty())) empty("Txt_Nothing_In_The_Conversation");
    if (view == CT::PRIVATECHAT && re_chatList.empty()) empty("Txt_Nothing_In_The_Conversation");
    if (ban && blocked == 0) empty("Txt_Chatting_No_BanUser");
    if (view == CT::PRIVATECHAT) Show(gRedDotPrivate, CheckPrivateRedDot());

    // Oldest first, which puts the newest line at the bottom where ResetScroll jumps. The stable
    // sort keeps lines with equal times in their stored order.
    std::stable_sort(re_chatList.begin(), re_chatList.end(),
                     [](const ChatMessage& a, const ChatMessage& b) { return a.dt < b.dt; });
    // The whisper list draws conversations and not messages, so it bypasses AddUIMessage. Entries
    // without a partner or without any line get no row.
    if (view == CT::PRIVATELIST) {
        if (!chat) return;
        for (const auto& c : chat->Private_Chat()) {
            if (c.ctype != CT::PRIVATELIST || !c.chatList || c.chatList->empty() || !c.userData) continue;
            GameObject* row = Make(kRowPrivate, uGridPrivate);
            if (!row) return;
            row->set_name("Private_" + std::to_string(c.userData->userId));
            row->GetComponent<UIListItem_Chat_Private>()->Init(c);
        }
        Show(gRedDotPrivate, CheckPrivateRedDot());
        if (scrollReset) ResetScroll(uScrollViewPrivateList, false);
        return;
    }
    for (const auto& m : re_chatList) AddUIMessage(m);
    // Chat views end at the newest line, while the block list starts at its top.
    if (total) ResetScroll(uScrollView, true);
    if (view == CT::PRIVATECHAT) ResetScroll(uScrollViewPrivateChat, true);
    if (ban) ResetScroll(uScrollView2, false);
}

// The list is chosen by the message and not by the open tab, so callers decide beforehand whether
// the line belongs in the current view. The age label is computed once and stays as it is until
// the next rebuild.
void UIChat_Popup::AddUIMessage(const ChatMessage& cm) {
    const ChatRows::Row kind = ChatRows::RowOf(cm, PlayerId());
    if (kind == ChatRows::Row::None) return;
    const ChatRows::List list = ChatRows::ListOf(cm);
    const engine::Ref<GameObject>& parent = list == ChatRows::List::Private ? uTablePrivate
                                            : list == ChatRows::List::Block  ? uTable2
                                                                             : uTable;
    const std::string time = ChatRows::GetTimeLabel(cm.dt, CFunc::Now());
    switch (kind) {
        case ChatRows::Row::System: {
            GameObject* go = Make(kRowNormal, parent);
            if (!go) return;
            // A channel note also updates the number that the channel dialog offers the next time
            // it opens.
            if (cm.type == MT::CHANNEL_ALERT && uChannelNum.get()) DefaultChannelNum = cm.info.pAlert.channel;
            if (cm.type == MT::PUBLIC_NOTICE) {
                NormalNoticeMsg = cm.info.pNotice.GetMessageFromLanguage(CFunc::Mirror.Selectlanguage);
                // The new text is remembered in every view, but the bar changes only while the
                // world channel shows.
                if (channelType == CT::CHANNEL)
                    SetText(uNoticeMsg, CFunc::TextLengthOverCut(NormalNoticeMsg, CFunc::nChatLimit, ".."));
            }
            go->GetComponent<UIListItem_Chat_Normal>()->Init(ChatRows::LineText(cm));
            return;
        }
        case ChatRows::Row::Own: {
            GameObject* go = Make(kRowMy, parent);
            if (!go) return;
            // The guild flag selects the payload that holds the message and also tells the row to
            // leave out its guild mark.
            const bool guild = cm.type == MT::GUILD_USER;
            go->GetComponent<UIListItem_Chat_My>()->Init(
                PlayerId(), guild ? cm.info.pGuild_User.message : cm.info.pUser.message, time, guild);
            return;
        }
        case ChatRows::Row::Other: {
            GameObject* go = Make(kRowOther, parent);
            if (!go) return;
            auto* row = go->GetComponent<UIListItem_Chat_Other>();
            // Each payload goes with its own handler: OnClick_User needs pUser and
            // OnClick_GuildUser needs gUser, so swapping them would make the tap do nothing. The
            // captured row owns the tap area and thus lives as long as the button.
            if (cm.type == MT::GUILD_USER) {
                row->Init(cm.info.pGuild_User.userId, cm.info.pGuild_User, time);
                Bind(row->gCollider, [this, row] { OnClick_GuildUser(row); });
            } else {
                row->Init(cm.info.pUser.userId, cm.info.pUser, time);
                Bind(row->gCollider, [this, row] { OnClick_User(row); });
            }
            return;
        }
        case ChatRows::Row::Link: {
            GameObject* go = Make(kRowClick, parent);
            if (!go) return;
            auto* row = go->GetComponent<UIListItem_Chat_Click>();
            row->Init(cm.info, ChatRows::LineText(cm));
            // The message is captured by value: the caller's object may be an entry of
            // re_chatList, which is emptied by the next rebuild, or a pushed message that is gone
            // after the callback.
            Bind(row->gCollider, [this, cm] { OnClick_Link(cm); });
            return;
        }
        case ChatRows::Row::Block: {
            GameObject* go = Make(kRowBan, parent);
            if (!go) return;
            auto* row = go->GetComponent<UIListItem_Chat_Ban>();
            const ChatBlockUser& b = cm.info.pBlockUser;
            row->Init(b.userId, b.nickName, b.portrait);
            // Only the id is captured, as the unblock request needs nothing else from the row.
            const int64_t id = b.userId;
            Bind(row->btn, [this, id] { OnClick_BlockUserDelete(id); });
            return;
        }
        case ChatRows::Row::None:
            return;
    }
}

// Adds one pushed line to whatever view is open. Guild kinds bypass the filters; the view then
// takes what belongs to it, and a whisper for another place lights the private badge. Only a row
// is added: re_chatList remains as the last rebuild left it.
void UIChat_Popup::AddMessage(const ChatMessage& cm) {
    if (!IsGuildKind(cm) && !CheckTotalMessageOption(cm)) return;
    const bool whisper = cm.type == MT::PRIVATE_USER;
    switch (channelType) {
        case CT::PRIVATELIST:
            // A new message can concern any conversation or create one, so the list is built anew
            // instead of being patched.
            Rebuild(true);
            return;
        case CT::GUILD:
            if (IsGuildKind(cm)) AddUIMessage(cm);
            if (whisper) Show(gRedDotPrivate, true);
            return ResetScroll(uScrollView, true);
        case CT::CHANNEL:
            if (!IsGuildKind(cm) && !whisper) AddUIMessage(cm);
            if (whisper) Show(gRedDotPrivate, true);
            return ResetScroll(uScrollView, true);
        case CT::PRIVATECHAT:
            // The whisper belongs here when its targetId is the open partner. A whisper for
            // someone else lights the badge and adds no row.
            if (whisper && cm.info.pUser.targetId == privateTargetId) {
                AddUIMessage(cm);
                // The first line of a conversation has to remove the text for an empty one.
                ShowLabel(uNotNotice, false);
            } else if (whisper) {
                Show(gRedDotPrivate, true);
            }
            return ResetScroll(uScrollViewPrivateChat, true);
        default:
            // On the block list a world line goes under uTable, which is hidden while this tab
            // shows; the next rebuild clears and refills it.
            if (!IsGuildKind(cm) && !whisper) AddUIMessage(cm);
            if (whisper) Show(gRedDotPrivate, true);
            return ResetScroll(uScrollView2, false);
    }
}

// World and whisper input remember their last lines separately, but both feed the same guard.
void UIChat_Popup::CountRepeat(const std::string& text, const std::string& lastText) {
    repeatGuard.Count(text == lastText);
}

void UIChat_Popup::OnSubmit() {
    auto* input = uMessage.get();
    if (!input || input->value().empty()) return;
    const std::string text = input->value();
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    // While the HUD blocks chatting, the typed line is discarded and nothing is sent or counted.
    if (hud && hud->IsChatNotInput) return input->set_value("");
    // Kept in the input, so the player can shorten it.
    if (base::Utf16Length(text) > kChatLineUnits) return Toast("Txt_Chat_Line_Length");
    // Comes after the length check, so a refused line does not count as a repeat. Exactly 100
    // units still pass and 101 do not; a character outside the basic plane takes two units, so 50
    // of them fill a line.
    CountRepeat(text, hsMessage);
    if (SocketManager* socket = ChatSocket()) ChatRequests::SendChatSend(*socket, channelType, text);
    // Must follow CountRepeat, which compares with the line before; stored earlier, every line
    // would match itself.
    hsMessage = text;
    input->set_value("");
}

void UIChat_Popup::OnPrivateSubmit() {
    auto* input = uPrivateMessage.get();
    if (!input || input->value().empty()) return;
    const std::string text = input->value();
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    if (hud && hud->IsChatNotInput) return input->set_value("");
    // Without an open conversation there is no addressee; the text then stays in the input.
    if (privateTargetId <= 0) return;
    if (base::Utf16Length(text) > kChatLineUnits) return Toast("Txt_Chat_Line_Length");
    // Whispers to oneself and to a blocked player are refused locally with a message, and neither
    // refusal counts towards the repeat guard.
    if (privateTargetId == PlayerId()) return Toast("Txt_Notice_Whisper_Is_Impossible_Yourself");
    if (ChatManager* chat = PopupChat(); chat && chat->IsCheckUser(privateTargetId))
        return Toast("Txt_Notice_Whisper_Is_Impossible");
    CountRepeat(text, hsPrivateMessage);
    if (SocketManager* socket = ChatSocket()) ChatRequests::SendPrivateChatSend(*socket, privateTargetId, text);
    hsPrivateMessage = text;
    input->set_value("");
}

// Does two separate jobs each frame: it completes the delayed jump to the newest line, then
// advances the repeat guard by the frame time.
void UIChat_Popup::Update() {
    // The rows made last frame have their sizes now.
    if (engine::ui::UIScrollView* view = pendingNewest_.get()) {
        // Cleared before the jump so that it happens once; left set, it would pull the list back
        // down in every frame while the player scrolls.
        pendingNewest_ = nullptr;
        SetPos(*view);
    }
    if (!repeatGuard.Step(engine::Time::deltaTime())) return;
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) {
        // This starts the block on the HUD, whose IsChatNotInput flag both submit methods test.
        hud->ChatNotInput();
        Show(gWarning_Chat, true);
    }
}

// Shows the uncut text that Rebuild or a newer notice left in the two members, since the bar
// itself may hold a shortened one. An empty notice gets a standard text.
void UIChat_Popup::OnClick_Notice() {
    const bool guild = channelType == CT::GUILD;
    SetText(uNoticeTitle, qoLocalization::Get(guild ? "Txt_Notice_Guild" : "Txt_Notice_General"));
    const std::string& body = guild ? GuildNoticeMsg : NormalNoticeMsg;
    SetText(uNotice, body.empty() ? qoLocalization::Get("Txt_Notice_None")
                                  : (guild ? engine::ui::UILabel::EscapeSymbols(body) : body));
    Show(gGuildNotice, true);
}
void UIChat_Popup::OnClick_GuildNoticeExit() { Show(gGuildNotice, false); }

void UIChat_Popup::OnClick_Ch_Change() {
    // The button works as a switch: a second tap closes the dialog.
    if (gChannel.get() && gChannel->activeSelf()) return Show(gChannel, false);
    SetText(uChannelNum, DefaultChannelNum);
    // The channel the player is in, greyed until a digit is typed (light enough to read on the panel).
    if (auto* l = uChannelNum.get()) l->set_color(engine::Color(0.7f, 0.7f, 0.7f, 1.0f));
    Show(gChannel, true);
}

void UIChat_Popup::OnClick_NumChangeChannel(GameObject* key) {
    if (!key) return;
    const std::string digit = key->name();
    // Refuses leading zeros: the keys 0, 7, 0 give 70, because the first zero meets an empty
    // number and the second does not.
    if (digit == "0" && szChannelNum.empty()) return;
    szChannelNum += digit;
    SetText(uChannelNum, szChannelNum);
    if (auto* l = uChannelNum.get()) l->set_color(kTypedChannelColor);
}
void UIChat_Popup::OnClick_BackChangeChannel() {
    // Nothing typed means nothing to remove, and the greyed current channel stays on display.
    if (szChannelNum.empty()) return;
    szChannelNum.pop_back();
    SetText(uChannelNum, szChannelNum);
    if (auto* l = uChannelNum.get()) l->set_color(kTypedChannelColor);
}
void UIChat_Popup::OnClick_ClearChangeChannel() {
    szChannelNum.clear();
    SetText(uChannelNum, "");
}
void UIChat_Popup::OnClick_ExitChangeChannel() { Show(gChannel, false); }
void UIChat_Popup::OnClick_OKChangeChannel() {
    // The dialog stays open when no digit was typed, so the player can still enter one.
    if (szChannelNum.empty()) return Toast("Txt_Channel_Input");
    // The number is sent as the typed string. Clearing it afterwards lets the next entry start
    // from nothing.
    if (SocketManager* socket = ChatSocket()) ChatRequests::SendChatMove(*socket, szChannelNum);
    szChannelNum.clear();
    SetText(uChannelNum, "");
    if (auto* l = uChannelNum.get()) l->set_color(kTypedChannelColor);
    Show(gChannel, false);
}

void UIChat_Popup::OnClick_Option() { Show(gFilter, true); }
void UIChat_Popup::OnClick_OptionSave() {
    // The order must match kFilterKeys, because both are read with the same index. The rebuild
    // afterwards applies the saved choice to the lines already on screen.
    const engine::Ref<engine::ui::UIToggle>* toggles[3] = {&uOption0, &uOption1, &uOption2};
    for (int i = 0; i < 3; ++i) CFunc::SetLocalMemoryInt(kFilterKeys[i], ToggleOn(*toggles[i]) ? 1 : 0);
    InitData();
}
void UIChat_Popup::OnClick_FilterExit() { Show(gFilter, false); }

void UIChat_Popup::OnClick_UserSearch() {
    if (auto* in = uSearchNickName.get()) in->set_value("");
    Show(gPrivateSearch, true);
}
// Also reached by name through the content call of the same name, so a reply can close the search
// as the button does.
void UIChat_Popup::OnClose_UserSearch() {
    if (auto* in = uSearchNickName.get()) in->set_value("");
    Show(gPrivateSearch, false);
}
void UIChat_Popup::OnClick_UserPrivate() {
    const std::string name = uSearchNickName.get() ? uSearchNickName->value() : std::string();
    if (name.empty()) return Toast("Txt_Notice_Nothing_User_SearchWord");
    qoTables* t = RPro::LT();
    // The player's own name and blocked names are caught before anything is sent, by exact
    // comparison including upper and lower case. The search panel stays open here.
    if (t && t->Userinfo && name == t->Userinfo->NickName) return Toast("Txt_Notice_Whisper_Is_Impossible_Yourself");
    if (ChatManager* chat = PopupChat(); chat && chat->ChatBlockUserList())
        for (const auto& b : *chat->ChatBlockUserList())
            if (b.nickName == name) return Toast("Txt_Notice_Whisper_Is_Impossible");
    if (SocketManager* socket = ChatSocket()) ChatRequests::SendPrivateChatSearch(*socket, name);
}

// The time is stored while the partner's id is still known; resetting the id first would make
// StoreLastOpen skip the write.
void UIChat_Popup::LeavePrivateChat() {
    StoreLastOpen(privateTargetId);
    privateTargetId = 0;
    if (ChatManager* chat = PopupChat()) chat->CheckPrevateChatEmpty();
}

void UIChat_Popup::OnClick_Toogle(GameObject* toggle) {
    const std::string name = toggle ? toggle->name() : std::string();
    // An unknown or missing name keeps the current view, which is then merely rebuilt.
    CT next = channelType;
    if (name == "Toggle_Total") next = CT::CHANNEL;
    else if (name == "Toggle_Whispering") next = CT::PRIVATELIST;
    else if (name == "Toggle_ChattingBan") next = CT::BAN;
    // Tapping the whisper tab inside a conversation leads back to the list, so this counts as
    // leaving too.
    if (channelType == CT::PRIVATECHAT && next != CT::PRIVATECHAT) LeavePrivateChat();
    channelType = next;
    InitData();
}

// The partner is set first because Rebuild finds the conversation by it, and the open time is
// stored before Rebuild checks for unread lines.
void UIChat_Popup::OnAfter_PrivateChatInfo(int64_t targetId) {
    privateTargetId = targetId;
    StoreLastOpen(targetId);
    InitData(CT::PRIVATECHAT, true);
}

void UIChat_Popup::OnClose_PrivateChat() {
    LeavePrivateChat();
    // False leaves the list's scroll position alone on the way back.
    InitData(CT::PRIVATELIST, false);
}

// Clears the profile and detail panels away so that the next tap shows one panel at a time.
// Callers must run it before showing their own.
void UIChat_Popup::ResetPopup() {
    Show(gProfile, false);
    if (ChatDetailPanels* d = details.get()) d->HideAll();
}

void UIChat_Popup::OnClick_Link(const ChatMessage& cm) {
    ChatDetailPanels* d = details.get();
    if (!d) return;
    ResetPopup();
    // Dispatches by message type, as each group fills a different payload in info; the detail
    // panel gets exactly the one that belongs to its type.
    switch (cm.type) {
        case MT::GET_UNIT: case MT::SHARE_UNIT_CHANNEL: case MT::SHARE_UNIT_GUILD:
            return d->OnClick_ChannelUnit(cm.info.pUnit);
        case MT::GET_SKILL: case MT::SHARE_SKILL_CHANNEL: case MT::SHARE_SKILL_GUILD:
            return d->OnClick_SpellInfo(cm.info.pSkill);
        case MT::GET_ITEM: case MT::SHARE_ITEM_CHANNEL: case MT::SHARE_ITEM_GUILD:
            return d->OnClick_ItemInfo(cm.info.pItem);
        default:
            return;
    }
}

// Level 12 and the name Ann give "LV.12 Ann". The stored id is what the profile buttons act on, so
// it has to be set before the panel opens.
void UIChat_Popup::SetupProfilePanel(const std::string& nickName, int32_t exp, int64_t userId) {
    SetText(profileNickName, base::CsFormat::Format("LV.{0} {1}", LevelOf(exp), ChatRows::Nick(nickName)));
    selectUserId = userId;
}

void UIChat_Popup::OnClick_User(UIListItem_Chat_Other* row) {
    if (!row || !row->pUser) return;
    SetupProfilePanel(row->pUser->nickName, row->pUser->exp, row->userId);
    qoTables* t = RPro::LT();
    const bool playerInGuild = t && t->Userinfo && t->Userinfo->guildId >= 1;
    const bool officer = t && (t->MyGuildMemberType == EUtil::GuildMemberType::LEADER ||
                               t->MyGuildMemberType == EUtil::GuildMemberType::VICE_LEADER);
    Show(btn_GuildInvite, playerInGuild ? officer : row->pUser->guildId < 1);
    // Has to stand before the Show of gProfile below, since it hides that same panel.
    ResetPopup();
    Show(btn_AddBen, !row->IsBen);
    Show(btn_DeleteBen, row->IsBen);
    Show(gProfile, true);
    // Asked afresh from ChatManager with the id just stored. The two whisper buttons share one
    // place: the active one opens the conversation, the other only explains why it is impossible.
    const bool blocked = PopupChat() && PopupChat()->IsCheckUser(selectUserId);
    Show(gProfileChatBtn, !blocked);
    Show(gProfileChatBtnDis, blocked);
}

void UIChat_Popup::OnClick_GuildUser(UIListItem_Chat_Other* row) {
    if (!row || !row->gUser) return;
    SetupProfilePanel(row->gUser->nickName, row->gUser->exp, row->userId);
    // Writers in guild chat are not offered an invitation.
    Show(btn_GuildInvite, false);
    ResetPopup();
    Show(gProfile, true);
    const bool blocked = PopupChat() && PopupChat()->IsCheckUser(selectUserId);
    Show(gProfileChatBtn, !blocked);
    Show(gProfileChatBtnDis, blocked);
}

void UIChat_Popup::OnClick_Profile() {
    // Ids of 0 or less mean that no player is selected; the other profile actions keep the same
    // guard.
    if (selectUserId <= 0) return;
    if (SocketManager* socket = ChatSocket())
        socket->SendGetProfile(selectUserId, SocketManager::SendUserType::UserInfoShow,
                               static_cast<int32_t>(EUtil::BattleSlotMode::MainStory), false);
}
void UIChat_Popup::OnClick_FriendInvite() {
    if (selectUserId <= 0) return;
    if (SocketManager* socket = ChatSocket()) FriendRequests::SendFriendRequest(*socket, selectUserId);
}
void UIChat_Popup::OnClick_GuildInvite() {
    if (selectUserId <= 0) return;
    if (SocketManager* socket = ChatSocket()) GuildInviteRequests::SendGuildInvite(*socket, selectUserId);
}
void UIChat_Popup::OnClick_PrivateChat() {
    if (selectUserId <= 0) return;
    // Only asks for the conversation. It opens when OnAfter_PrivateChatInfo runs with the
    // partner's id.
    if (SocketManager* socket = ChatSocket()) ChatRequests::SendPrivateChatInfo(*socket, selectUserId);
    Show(gProfile, false);
}
void UIChat_Popup::OnClick_PrivateChatDis() { Toast("Txt_Notice_Whisper_Is_Impossible"); }
void UIChat_Popup::OnClick_BlockUserAdd() {
    ChatManager* chat = PopupChat();
    // The limit is tested before the request, and a list already at kBlockLimit gets the notice
    // instead. The cast avoids comparing signed with unsigned values.
    if (chat && chat->ChatBlockUserList() && chat->ChatBlockUserList()->size() >= static_cast<size_t>(kBlockLimit)) {
        // The block-limit notice: its title, text and the full count; its OK only closes it.
        UIStoreResetPopup::SetActive(true, false);
        return;
    }
    if (selectUserId <= 0) return;
    if (SocketManager* socket = ChatSocket()) ChatRequests::SendChatBlockUserAdd(*socket, selectUserId);
    Show(gProfile, false);
}
void UIChat_Popup::OnClick_BenDelete() {
    if (selectUserId <= 0) return;
    if (SocketManager* socket = ChatSocket()) ChatRequests::SendChatBlockUserDelete(*socket, selectUserId);
    Show(gProfile, false);
}
void UIChat_Popup::OnClick_ProfileExit() { Show(gProfile, false); }
// Called from the block list's rows with the row's own id, so it does not depend on selectUserId
// or the profile panel.
void UIChat_Popup::OnClick_BlockUserDelete(int64_t userId) {
    if (SocketManager* socket = ChatSocket()) ChatRequests::SendChatBlockUserDelete(*socket, userId);
}

// Nothing is stored here; the last open time and the HUD badge are handled in OnDisableAfter.
void UIChat_Popup::OnClick_Exit() {
    SetActive(false);
}
