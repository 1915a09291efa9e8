/*
 * Runs the sponsor screen: a list of influencers at the left, the chosen one's details at the
 * right, and a small popup for entering a code. Server replies arrive through the named calls, are
 * turned into records, stored in the popup and drawn from there. Clicks on the register, cancel,
 * search and refresh controls send requests, and the data on screen changes when the reply comes.
 * Two coroutines count the waiting times between requests. Each row fetches its own picture, which
 * must pass the address rule and then decode.
 */
#include "screens/events/UIORUPopup.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "core/CFunc.h"
#include "data/ConfigDataBase.h"
#include "data/UserDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "core/TovGameOption.h"
#include "engine/DataPaths.h"
#include "engine/GameObject.h"
#include "engine/StorageWrite.h"
#include "engine/Templates.h"
#include "engine/render/ImageFiles.h"
#include "engine/ui/UIBuild.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequestContext.h"
#include "net/ContentRequests.h"
#include "core/NetUtil.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "state/LoginRecords.h"
#include "state/SocialRecords.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/widgets/GuildMarkWidgets.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;
using SponsorCodes::Oru;

// ---- the rules -----------------------------------------------------------------------------------------

namespace SponsorCodes {

// The address must be longer than the prefix, so a bare scheme is refused. The comparison is
// case-sensitive: a scheme in capitals is refused too.
bool PictureAddressAllowed(std::string_view url, bool developmentServer) {
    auto starts = [&](std::string_view prefix) { return url.size() > prefix.size() && url.substr(0, prefix.size()) == prefix; };
    return starts("https://") || (developmentServer && starts("http://"));
}

// Gives the bare host for showing to the player, or an empty string when there is no "://". After
// the scheme, "user@host:80/x" becomes "user@host:80", then "host:80", then "host".
std::string HostOf(std::string_view url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    std::string_view rest = url.substr(scheme + 3);
    // When none of the three marks occurs, find_first_of gives npos and substr keeps the whole
    // text.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // What stands before the last '@' is user information and not the host; left in, it could make
    // the player believe in another destination.
    if (const size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    return std::string(rest.substr(0, rest.find(':')));
}

// Returns only the picture's width and height, or nothing with the reason in why, which may be
// null.
std::optional<Picture> DecodePicture(const std::string& bytes, std::string* why) {
    // The decoder reads files: the bytes go through a throw-away file of the cache folder.
    static int32_t serial = 0;
    // The growing number gives each call its own file name, so one decode doesn't overwrite the
    // file of another in the same run.
    const std::filesystem::path file = engine::DataPaths::temporaryCachePath() / ("oru_picture_" + std::to_string(++serial));
    const engine::StorageWriteResult written = engine::WriteFileReplacing(file, bytes);
    if (!written.ok()) {
        if (why) *why = written.message;
        return std::nullopt;
    }
    auto image = engine::render::DecodeImageFile(file, why);
    // The error-code form of remove doesn't throw, so a file that can't be deleted doesn't spoil a
    // good decode. Removal comes before the image check so that the file goes after a failed
    // decode as well.
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (!image) return std::nullopt;
    return Picture{image->width, image->height};
}

}  // namespace SponsorCodes

namespace {

// The row size is shared by the row template, the scroll view, the grid cells and the spacing in
// SetScrollView, so a change here moves them together.
constexpr int32_t kOruRowHeight = 90, kOruRowWidth = 560;

// May be null; each caller checks before it sends.
SocketManager* OruSocket() {
    return LobbyNavigation::Socket();
}

// Every server type that is not a production one counts as development. Without game options the
// type is taken as gDevelop.
bool OruDevelopmentServer() {
    const TovGameOption* opt = TovGameOption::Inst();
    const auto type = opt ? opt->sType : EUtil::ServerType::gDevelop;
    return !NetUtil::IsProductionServerType(static_cast<int32_t>(type));
}

// Names and comments come from other users; escaping shows their symbols as plain text, where the
// label would otherwise read them as formatting codes.
std::string OruEscaped(const std::string& text) {
    return engine::ui::UILabel::EscapeSymbols(text);
}

// A null or non-array value gives an empty list, and null entries are dropped, so the records in
// the result are never null.
std::vector<Oru> OruList(const SocketJSONObject::Ptr& list) {
    std::vector<Oru> out;
    if (!list || !list->IsArray()) return out;
    for (const auto& e : list->list())
        if (e) out.push_back(std::make_shared<qoDB::WithOruUserData>(*e));
    return out;
}

void BuildOruRow(GameObject& root) {
    root.set_layer(engine::ui::Build::kUILayer);
    auto* row = LobbyUi::RowRoot<UIListItem_InfluencerComment>(root);
    // Six units lower than the row's pitch, which leaves a gap between neighbouring rows.
    Build::Button(root, "btn_Select", "", row, &UIListItem_InfluencerComment::OnClick_ListItem, kOruRowWidth, kOruRowHeight - 6, 1);
    // The left edge is at -280, so the icon's centre comes to -230.
    row->tex_InfluencerIcon = Build::At(Build::Texture(root, "tex_InfluencerIcon", 70, 70, 2), {-kOruRowWidth / 2.0f + 50, 0, 0});
    row->label_InfluencerName = UILayout::FitLabel(Build::At(Build::Label(root, "label_InfluencerName", "", 18), {20, 18, 0}), 420, 24);
    row->label_Comment = UILayout::FitLabel(Build::At(Build::Label(root, "label_Comment", "", 14), {20, -16, 0}), 420, 36);
}

void BuildOruPopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIORUPopup>(root, 660);
    UILayout::Dim(root);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 1200, 660, 0);
    UILayout::Place(Build::Label(root, "label_Header", qoLocalization::Get("Txt_WithOru"), 28), frame.title);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIORUPopup::OnClick_Exit, 50, 50, 3), {frame.title.x + 560, frame.title.y, 0});
    p->input_SearchText = Build::At(Build::Input(&root, "input_SearchText", 360, 50), {-400, frame.bodyTop.y - 30, 0});
    p->input_SearchText->onChange.push_back({p, &UIORUPopup::OnChange_SearchText});
    Build::At(Build::Button(root, "btn_Search", qoLocalization::Get("Txt_Search"), p, &UIORUPopup::OnClick_Search, 100, 50, 3),
              {-160, frame.bodyTop.y - 30, 0});
    Build::At(Build::Button(root, "btn_Refresh", qoLocalization::Get("Txt_Refresh"), p, &UIORUPopup::OnClick_Refresh, 100, 50, 3),
              {-50, frame.bodyTop.y - 30, 0});
    // Depth 661 puts the list just above the popup's own 660.
    auto* sv = Build::ScrollView(root, "svView_InfluencerList", kOruRowWidth, 470, engine::ui::UIScrollView::Movement::Vertical, 661);
    Build::At(sv, {-290, frame.bodyTop.y - 300, 0});
    // The view is 470 high, so its top is at 235. Half a row less gives 190, which sets the first
    // row's upper edge flush with the top of the view.
    p->grid_List = Build::At(Build::Grid(sv->gameObject(), "grid_List", kOruRowWidth, kOruRowHeight, 1),
                             {0, 235 - kOruRowHeight / 2.0f, 0})->gameObject();
    p->obj_EmptyListMessage = Hidden(Build::At(Build::Label(root, "obj_EmptyListMessage", qoLocalization::Get("Txt_WithOru_Empty"), 18),
                                               {-290, frame.bodyTop.y - 300, 0})->gameObject());
    p->obj_UnRegister = Build::At(Build::Label(root, "obj_UnRegister", qoLocalization::Get("Txt_WithOru_UnRegister"), 18),
                                  {300, frame.bodyTop.y - 200, 0})->gameObject();
    // Starts hidden with obj_UnRegister shown; InitRightInfo and SetRightInfo swap the two. The
    // detail widgets are its children, so their positions are relative to it and they show and
    // hide together.
    p->obj_Register = Hidden(Build::At(Build::Child(root, "obj_Register")->transform(), {300, frame.bodyTop.y - 60, 0})->gameObject());
    GameObject* info = p->obj_Register.get();
    p->label_InfluencerName = UILayout::FitLabel(Build::Label(info, "label_InfluencerName", "", 24), 460, 30);
    p->label_InfluencerDesc = UILayout::FitLabel(Build::At(Build::Label(info, "label_InfluencerDesc", "", 16), {0, -50, 0}), 460, 60);
    p->tex_InfluencerCharIcon = Build::At(Build::Texture(info, "tex_InfluencerCharIcon", 80, 80, 2), {-180, -140, 0});
    p->label_InfluencerGameNickName = Build::At(Build::Label(info, "label_InfluencerGameNickName", "", 18), {0, -120, 0});
    p->label_InfluencerGameLevel = Build::At(Build::Label(info, "label_InfluencerGameLevel", "", 16), {0, -150, 0});
    p->tex_InfluencerGuildBG = Build::At(Build::Texture(info, "tex_InfluencerGuildBG", 50, 50, 2), {-180, -230, 0});
    p->tex_InfluencerGuildIcon = Build::At(Build::Texture(info, "tex_InfluencerGuildIcon", 50, 50, 3), {-180, -230, 0});
    p->label_InfluencerGuildName = Build::At(Build::Label(info, "label_InfluencerGuildName", "", 16), {0, -230, 0});
    Build::At(Build::Button(info, "btn_BroadChannel", qoLocalization::Get("Txt_WithOru_Broadcast"), p, &UIORUPopup::OnClick_BroadChannel,
                            200, 50, 3),
              {0, -300, 0});
    p->btn_ORU = Build::At(Build::Button(root, "btn_ORU", "ORU", p, &UIORUPopup::OnClick_ORU, 80, 50, 3), {60, frame.buttons.y, 0})->gameObject();
    // Shares its place with the cancel button below. SetSponsorCodeBtn shows exactly one of the
    // two.
    p->btn_SponsorCodeRegister = Build::At(Build::Button(root, "btn_SponsorCodeRegister", qoLocalization::Get("Txt_WithOru_Register"), p,
                                                         &UIORUPopup::OnClick_CodeRegister, 220, 56, 3),
                                           {300, frame.buttons.y, 0})->gameObject();
    p->btn_SponsorCodeRegisterCancel = Hidden(Build::At(Build::Button(root, "btn_SponsorCodeRegisterCancel",
                                                                      qoLocalization::Get("Txt_WithOru_Register_Cancel"), p,
                                                                      &UIORUPopup::OnClick_CodeRegisterCancel, 220, 56, 3),
                                                        {300, frame.buttons.y, 0})->gameObject());
}

void BuildOruInput(GameObject& root) {
    // Depth 680 lies above the sponsor screen's 660, from which this popup is opened.
    auto* p = LobbyUi::PopupRoot<UIOruInputCodePopup>(root, 680);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 600, 320, 0);
    UILayout::Place(Build::Label(root, "label_Header", qoLocalization::Get("Txt_WithOru_Input_Code"), 24), frame.title);
    p->input_Code = Build::At(Build::Input(&root, "input_Code", 400, 56), {0, 10, 0});
    p->input_Code->onChange.push_back({p, &UIOruInputCodePopup::OnChange_InputText});
    GameObject* ok = Build::Button(root, "btn_Confirm", qoLocalization::Get("Txt_Button_Ok"), p, &UIOruInputCodePopup::OnClick_Confirm, 170, 56, 3)
                         ->gameObject();
    GameObject* no = Build::Button(root, "btn_Cancel", qoLocalization::Get("Txt_Button_Cancel"), p, &UIOruInputCodePopup::OnClick_Cancel,
                                   170, 56, 3)->gameObject();
    UILayout::Row({no, ok}, {0, frame.buttons.y, 0}, 200);
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIORUPopup, BuildOruPopup);
TOV_UI_POPUP_TEMPLATE(UIOruInputCodePopup, BuildOruInput);
TOV_UI_BUILTIN_TEMPLATE(ListItem_InfluencerComment, UIListItem_InfluencerComment::kTemplate, BuildOruRow);

// The sponsor replies reach the screen by name.
TOV_CONTENT_SCREEN("UIORUPopup", [] { return UIORUPopup::GetActive(); });
// The reply that fills the whole screen. It asks Inst without a GetActive check, whereas the three
// replies below are dropped when the screen is not active.
TOV_CONTENT_CALL("UIORUPopup.Initialize", [](const SocketJSONObject::Ptr& arg) {
    Oru mine;
    bool registered = false;
    if (arg) arg->GetField(registered, "registered");
    // The player's own record is taken from the request context, and only when the reply says
    // "registered". Without that field the flag stays false and the screen shows the unregistered
    // side.
    if (SocketManager* socket = OruSocket(); socket && registered) mine = ContentRequests::Context(*socket).SendOruInfo_MyOru;
    if (UIORUPopup* p = UIORUPopup::Inst()) p->Initialize(mine, OruList(arg ? arg->GetField("oruUsers") : nullptr));
});
TOV_CONTENT_CALL("UIORUPopup.RecvRefesh", [](const SocketJSONObject::Ptr& list) {
    if (UIORUPopup::GetActive())
        if (UIORUPopup* p = UIORUPopup::GetInst()) p->RecvRefesh(OruList(list));
});
TOV_CONTENT_CALL("UIORUPopup.RecvOruCreate", [](const SocketJSONObject::Ptr& record) {
    // A reply without a record is dropped: there would be nothing to show as the player's sponsor.
    if (!record || !UIORUPopup::GetActive()) return;
    if (UIORUPopup* p = UIORUPopup::GetInst()) p->RecvOruCreate(std::make_shared<qoDB::WithOruUserData>(*record));
});
TOV_CONTENT_CALL("UIORUPopup.RecvOruCancel", [](const SocketJSONObject::Ptr&) {
    if (UIORUPopup::GetActive())
        if (UIORUPopup* p = UIORUPopup::GetInst()) p->RecvOruCancel();
});

// ---- the screen ----------------------------------------------------------------------------------------

std::string UIORUPopup::SelectOruUserInfluencerName() const {
    return selectOruUserInfluencerData && selectOruUserInfluencerData->oru ? selectOruUserInfluencerData->oru->channelName : std::string();
}

// The wait between two registrations comes from the configuration. A negative value is ignored and
// the preset one stays; zero means no wait.
void UIORUPopup::OnStartAfter() {
    if (ConfigDataBase::HasInstance()) {
        const int32_t cool = static_cast<int32_t>(ConfigDataBase::I().GetConfigData("WITHORU_DONATION_CONFIRM_COOLTIME"));
        if (cool >= 0) withOruRegisterTimer = cool;
    }
    if (input_SearchText) input_SearchText->set_defaultText(qoLocalization::Get("Txt_WithOru_Search_Influencer"));
}

// Both timers write to members of this popup, so they are stopped when it goes.
void UIORUPopup::OnDestroyAfter() {
    myOru.reset();
    oruUserList.clear();
    _rows.clear();
    if (refreshTimer_) StopCoroutine(*refreshTimer_);
    if (registerTimer_) StopCoroutine(*registerTimer_);
}

void UIORUPopup::Initialize(Oru mine, std::vector<Oru> list) {
    myOru = std::move(mine);
    oruUserList = std::move(list);
    InitRightInfo();
    SetScrollView();
}

// A registered player's own sponsor becomes the selection, so the channel button works before any
// row is clicked. Without one the selection is left alone.
void UIORUPopup::InitRightInfo() {
    Show(obj_Register.get(), myOru != nullptr);
    Show(obj_UnRegister.get(), myOru == nullptr);
    if (myOru) {
        selectOruUserInfluencerData = myOru;
        SetRightInfo(myOru);
    }
}

// Rebuilds the list from oruUserList. The rows are placed by hand, so no grid layout call is
// needed.
void UIORUPopup::SetScrollView() {
    for (const auto& row : _rows)
        if (row) {
            row->gameObject()->SetActive(false);
            // Hidden and renamed before destruction, so a row that lingers is not seen and doesn't
            // share a name with a new row.
            row->gameObject()->set_name("ListItem_InfluencerComment_gone");
            engine::Object::Destroy(row->gameObject());
        }
    _rows.clear();
    for (size_t i = 0; i < oruUserList.size(); ++i) {
        GameObject* go = engine::Templates::Instantiate(UIListItem_InfluencerComment::kTemplate, grid_List->transform());
        if (!go) break;
        go->set_name("ListItem_InfluencerComment_" + std::to_string(i));
        // Row 0 is at 0, row 1 at -90, row 2 at -180.
        go->transform()->set_localPosition({0, -static_cast<float>(kOruRowHeight) * static_cast<float>(i), 0});
        auto* row = go->GetComponent<UIListItem_InfluencerComment>();
        row->SetInfo(oruUserList[i]);
        _rows.emplace_back(row);
    }
    Show(obj_EmptyListMessage.get(), oruUserList.empty());
}

// The channel part and the player part of a record are checked and filled separately, as either
// can be absent. With no record at all only the buttons are set.
void UIORUPopup::SetRightInfo(const Oru& user) {
    Show(obj_Register.get(), true);
    Show(obj_UnRegister.get(), false);
    if (!user) return SetSponsorCodeBtn(user);
    if (user->oru) {
        SetText(label_InfluencerName.get(), OruEscaped(user->oru->channelName));
        SetText(label_InfluencerDesc.get(), OruEscaped(user->oru->fanComment));
    }
    if (user->user) {
        const qoDB::UserSimpleData& u = *user->user;
        SetText(label_InfluencerGameNickName.get(), OruEscaped(u.name));
        // The record carries experience, not a level, so the level is looked up; 0 is shown when
        // the lookup finds none.
        const auto level = UserDataBase::GetInitUserLevelData(u.exp);
        SetText(label_InfluencerGameLevel.get(), std::to_string(level ? level->Level : 0));
        SetText(label_InfluencerGuildName.get(), OruEscaped(u.guildName));
        // A player without a guild is passed on as guild id 0.
        CFunc::SetGuildMark(u.guildId.value_or(0), tex_InfluencerGuildIcon.get(), u.guildmarkIcon, tex_InfluencerGuildBG.get(),
                            u.guildmarkBackground);
        UnitIconWidgets::SetPortraitIcon(tex_InfluencerCharIcon.get(), u.portrait, false);
    }
    SetSponsorCodeBtn(user);
}

// Cancel is offered only for the player's own sponsor. With sponsor 5 registered, viewing 5 shows
// cancel and viewing 8 shows register; if either record is missing, register is shown.
void UIORUPopup::SetSponsorCodeBtn(const Oru& user) {
    if (user && user->oru && myOru && myOru->oru) {
        // Compared by user id, because a refreshed list holds new record objects for the same
        // people.
        const bool same = user->oru->userId == myOru->oru->userId;
        Show(btn_SponsorCodeRegister.get(), !same);
        Show(btn_SponsorCodeRegisterCancel.get(), same);
        return;
    }
    Show(btn_SponsorCodeRegister.get(), true);
    Show(btn_SponsorCodeRegisterCancel.get(), false);
}

void UIORUPopup::SelectInfluencer(Oru user) {
    selectOruUserInfluencerData = user;
    // Redraws each row from the record it already has. SetInfo takes its argument by value, so
    // handing a row its own record moves from a copy.
    for (const auto& row : _rows)
        if (row) row->SetInfo(row->oruUser);
    SetRightInfo(user);
}

// Replaces the list and leaves the right side and the selection as they are. The search text is
// emptied with the box, so pressing Search without typing asks for the ranking again.
void UIORUPopup::RecvRefesh(std::vector<Oru> list) {
    if (input_SearchText) input_SearchText->set_value("");
    searchText.clear();
    oruUserList = std::move(list);
    SetScrollView();
}

void UIORUPopup::RecvOruCreate(Oru record) {
    UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_WithOru_Message_Code_Confirm"));
    // Must be set before SetRightInfo, whose button choice compares the shown record with myOru;
    // this order brings up the cancel button.
    myOru = record;
    SetRightInfo(record);
}

// The details at the right stay visible; only the button goes back from cancel to register.
void UIORUPopup::RecvOruCancel() {
    UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_WithOru_Message_Code_Reset"));
    myOru.reset();
    SetSponsorCodeBtn(nullptr);
}

void UIORUPopup::OnClick_Exit() {
    SetActive(false);
    engine::Object::Destroy(gameObject());
}

void UIORUPopup::OnClick_Refresh() {
    // Refresh and Search share this counter, so using one also blocks the other for a moment.
    if (refreshTime >= 1)
        return UINotice_Popup::SetActive(true, qoLocalization::FormatOrText(qoLocalization::Get("Txt_WithOru_Message_CoolTime"), refreshTime));
    // A press is accepted again once the counter reaches 0, while the old routine still has a
    // little to run. Left alive, it would lower the same counter along with the new one.
    if (refreshTimer_) StopCoroutine(*refreshTimer_);
    refreshTimer_ = StartCoroutine(RefreshTimer());
    if (SocketManager* socket = OruSocket()) BattleContent::SendOruRanking(*socket, 1);
}

void UIORUPopup::OnChange_SearchText() {
    if (input_SearchText) searchText = input_SearchText->value();
}

// Sends a search for the typed text, or the same ranking request as Refresh when the box is empty.
// The waiting time starts even when there is no socket.
void UIORUPopup::OnClick_Search() {
    if (refreshTime >= 1)
        return UINotice_Popup::SetActive(true, qoLocalization::FormatOrText(qoLocalization::Get("Txt_WithOru_Message_CoolTime"), refreshTime));
    if (refreshTimer_) StopCoroutine(*refreshTimer_);
    refreshTimer_ = StartCoroutine(RefreshTimer());
    SocketManager* socket = OruSocket();
    if (!socket) return;
    if (!searchText.empty())
        BattleContent::SendOruSearch(*socket, searchText);
    else
        BattleContent::SendOruRanking(*socket, 1);
}

// The counter drops before each wait: it stands at 2, then 1, then 0, each for a second, so
// presses are refused for about two seconds. The loop ends after -1.
engine::Routine UIORUPopup::RefreshTimer() {
    refreshTime = 3;
    while (refreshTime >= 0) {
        --refreshTime;
        co_await engine::WaitForSeconds{1.0};
    }
}

void UIORUPopup::OnClick_BroadChannel() {
    if (!selectOruUserInfluencerData || !selectOruUserInfluencerData->oru) return;
    const std::string address = selectOruUserInfluencerData->oru->cannelAddress;
    const auto secure = LobbyNavigation::SecureLink(address);
    if (!secure) return;  // not a web address: logged, nothing to visit
    // The question names where the player is sent.
    const std::string text = qoLocalization::Get("Txt_WithOru_Message_Broadcast_Visit") + "\n" + SponsorCodes::HostOf(*secure);
    // The answer comes later, when the selection may have changed or the popup may be gone, so the
    // lambda keeps its own copy of the link and doesn't touch this object.
    const std::string link = *secure;
    UICommonPopup::SetActive(
        true, [link] { LobbyNavigation::OpenLink(link); }, nullptr, EUtil::COMMONPOPUP_TYPE::YESNO, text,
        EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// Opens the code input, or tells how long to wait: with a wait of 30 and 12 seconds counted, the
// message says 18.
void UIORUPopup::OnClick_CodeRegister() {
    if (isOruRegister) {
        UIOruInputCodePopup::SetActive(true);
        return;
    }
    UINotice_Popup::SetActive(true, qoLocalization::FormatOrText(qoLocalization::Get("Txt_WithOru_Message_CoolTime"),
                                                                 withOruRegisterTimer - registerRemainTime));
}

void UIORUPopup::OnClick_CodeRegisterCancel() {
    // With no registered sponsor there is nothing to cancel. The screen itself changes only in
    // RecvOruCancel.
    if (!myOru) return;
    if (SocketManager* socket = OruSocket()) BattleContent::SendOruCancel(*socket);
}

// Called by the code input just before it sends a code. The flag is cleared here, so registration
// is closed at once, and a timer still running is replaced.
void UIORUPopup::SetOruRegisterTimer() {
    isOruRegister = false;
    if (registerTimer_) StopCoroutine(*registerTimer_);
    registerTimer_ = StartCoroutine(RegisterTimer());
}

// Counts up one per second and opens registration again at the limit: for 3 it passes 1, 2 and 3
// and opens after three seconds. With a limit of 0 the loop is skipped and registration opens
// straight away.
engine::Routine UIORUPopup::RegisterTimer() {
    registerRemainTime = 0;
    while (registerRemainTime < withOruRegisterTimer) {
        ++registerRemainTime;
        co_await engine::WaitForSeconds{1.0};
    }
    isOruRegister = true;
}

// ---- the input ---------------------------------------------------------------------------------------

void UIOruInputCodePopup::OnChange_InputText() {
    if (input_Code) codeText = input_Code->value();
}

void UIOruInputCodePopup::OnClick_Confirm() {
    // An empty code sends nothing and starts no wait; the popup closes either way.
    if (!codeText.empty()) {
        // The wait starts with the request and not with its reply, so a refused code also costs
        // the full wait.
        if (UIORUPopup::GetActive())
            if (UIORUPopup* p = UIORUPopup::GetInst()) p->SetOruRegisterTimer();
        if (SocketManager* socket = OruSocket()) BattleContent::SendOruCreate(*socket, codeText);
    }
    OnClick_Cancel();
}

void UIOruInputCodePopup::OnClick_Cancel() {
    SetActive(false);
    engine::Object::Destroy(gameObject());
}

// ---- a row ---------------------------------------------------------------------------------------------

void UIListItem_InfluencerComment::SetInfo(Oru user) {
    // Stored even when its channel part is missing; the labels and picture then stay as they were.
    oruUser = std::move(user);
    if (!oruUser || !oruUser->oru) return;
    SetText(label_InfluencerName.get(), OruEscaped(oruUser->oru->channelName));
    SetText(label_Comment.get(), OruEscaped(oruUser->oru->fanComment));
    // The placeholder replaces the former picture before the download starts, and remains if the
    // download is refused or fails.
    if (tex_InfluencerIcon) {
        auto empty = std::make_shared<engine::Texture>();
        empty->name = "Icon_Empty";
        tex_InfluencerIcon->mainTexture = empty;
    }
    DownLoadProfile(oruUser->oru->imageUrl, oruUser->oru->userId);
}

// The choice is kept by the popup and not by the row; the popup then redraws the rows and the
// right side.
void UIListItem_InfluencerComment::OnClick_ListItem() {
    if (UIORUPopup::GetActive())
        if (UIORUPopup* p = UIORUPopup::GetInst()) p->SelectInfluencer(oruUser);
}

// Plain http passes only on a development server. An empty address is no error: the row keeps its
// placeholder.
void UIListItem_InfluencerComment::DownLoadProfile(const std::string& path, int64_t channelUserId) {
    if (path.empty()) return;
    if (!SponsorCodes::PictureAddressAllowed(path, OruDevelopmentServer())) {
        Debug::Log("Image Down Error-> " + path + "..the address is not https", DLogType::Log);
        return;
    }
    // The picture is named by the address's last piece.
    StartCoroutine(DownloadImg(path, path.substr(path.rfind('/') + 1), channelUserId));
}

// The strings are taken by value because the coroutine goes on after its caller has returned, when
// references to the caller's strings would dangle.
engine::Routine UIListItem_InfluencerComment::DownloadImg(std::string path, std::string name, int64_t channelUserId) {
    engine::HttpRequest request = engine::HttpRequest::Get(path);
    // The address comes from a user's record, so both the size of the answer and the waiting time
    // are limited.
    request.maxBodyBytes = SponsorCodes::kPictureMaxBytes;
    request.timeout = std::chrono::milliseconds(20000);
    auto op = engine::Http::Send(std::move(request));
    while (!op->isDone()) co_await engine::NextFrame{};
    const engine::HttpResponse& r = op->response();
    if (!r.ok()) {
        Debug::Log("Image Down Error-> " + path + ".." + r.error, DLogType::Log);
        co_await engine::NextFrame{};
        co_return;
    }
    if (r.body.empty()) {
        Debug::LogWarning("Image Down : the picture of " + path + " is empty");
        co_await engine::NextFrame{};
        co_return;
    }
    // The icon is checked after the wait, not before it, since it may have gone while the download
    // ran. A body of a single byte is passed over without a log line.
    if (r.body.size() > 1 && tex_InfluencerIcon) {
        std::string why;
        const auto picture = SponsorCodes::DecodePicture(r.body, &why);
        if (!picture) {
            Debug::Log("Image Down Error-> " + path + "..the picture does not decode: " + why, DLogType::Log);
            co_return;
        }
        // The decoder hands back sizes only, so the new texture carries a name, a width and a
        // height.
        auto texture = std::make_shared<engine::Texture>();
        // An address ending in '/' leaves no last piece; the user's id then makes the name, such
        // as "oru_42".
        texture->name = name.empty() ? "oru_" + std::to_string(channelUserId) : name;
        texture->width = picture->width;
        texture->height = picture->height;
        tex_InfluencerIcon->mainTexture = texture;
    }
}
