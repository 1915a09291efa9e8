/*
 * Sends the HTTP form posts of start-up, login and account linking, and turns their replies into
 * state in NetUtil and CFunc::Login and into hook calls to the screens. A request goes from its
 * builder through SendPost and WaitForRequest to Recevier, which picks the reply handler by packet
 * type; failures meet in FailRequest. The server information has to be accepted first, because it
 * supplies the addresses that the login and account requests use. Compare, SwapMember and
 * LeaveMember leave their arguments in members for their reply handlers, so a second call before
 * the reply replaces them. One set of wait counters serves all requests.
 */
#include "net/WebApiManager.h"

#include <algorithm>
#include <charconv>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/CFunc_LoginState.h"
#include "core/HookRegistry.h"
#include "core/LocalSettingKeys.h"
#include "state/StageFlow.h"
#include "core/Prompts.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "data/BundleDownload.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "core/TovGameOption.h"
#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/device/Http.h"
#include "engine/host/JsonText.h"
#include "core/NetUtil.h"
#include "platform/VXPlugController.h"
#include "state/LoginRecords.h"

using PacketType = EUtil::PacketType;
using Json = SocketJSONObject;

namespace {

constexpr EUtil::COMMONPOPUP_TYPE kNotice = EUtil::COMMONPOPUP_TYPE::NOTICE;

std::string Upper(std::string s) {
    // std::toupper is undefined for negative values, so the lambda takes unsigned char; a plain
    // char with the high bit set could arrive negative.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// A result code: the member's printed text read as a 32-bit integer; none when it does not read.
std::optional<int32_t> ResultCode(const Json::Ptr& member) {
    if (!member) return std::nullopt;
    std::string text = member->Print();
    int32_t code = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
    // The whole text has to be consumed, so 12 reads but 1.5 and 12x do not, and neither does a
    // value beyond 32 bits. A quoted number fails too, since strings print with their quotes.
    if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return code;
}

// Answers null both for text that does not parse and for valid JSON of another kind, such as an
// array, so callers need one null test before they read members.
Json::Ptr ParseObject(const std::string& text) {
    auto o = Json::Create(std::string_view(text));
    return o && o->IsObject() ? o : nullptr;
}

// A missing or non-string value becomes an empty string, so callers that must tell absent from
// empty check the type first. When the escapes cannot be decoded, the raw text is kept.
std::string TextOf(const Json::Ptr& v) {
    if (!v || !v->IsString()) return {};
    return engine::JsonText::Unescape(v->str()).value_or(std::string(v->str()));
}

std::string Compact(const Json& payload) {
    return payload.Print();
}

}  // namespace

// The static is built on first use, so hooks can be set during static initialisation in any order.
// It is one set for all instances, not one per manager.
WebApiManager::Hooks& WebApiManager::hooks() {
    static Hooks h;
    return h;
}

void WebApiManager::ResetHooksForTests() {
    hooks() = Hooks{};
}

std::string WebApiManager::Localize(const std::string& key) const {
    if (hooks().localize) return hooks().localize(key);
    return qoLocalization::Get(key);
}

void WebApiManager::HideSpinner() {
    Prompts::LoadingPopup(false, 0.0f, true, 0);
}

// Decides whether IsAcceptedAddress lets unencrypted schemes through. Without an options object
// the type counts as gDevelop.
bool WebApiManager::DevelopmentServer() {
    const TovGameOption* opt = TovGameOption::Inst();
    const auto type = opt ? opt->sType : EUtil::ServerType::gDevelop;
    return !NetUtil::IsProductionServerType(static_cast<int32_t>(type));
}

bool WebApiManager::IsAcceptedAddress(std::string_view url, bool socket, bool developmentServer) {
    auto starts = [&](std::string_view prefix) {
        return url.size() > prefix.size() && url.substr(0, prefix.size()) == prefix;
    };
    if (starts(socket ? "wss://" : "https://")) return true;
    return developmentServer && starts(socket ? "ws://" : "http://");
}

void WebApiManager::Initialize() {
    pHeader.clear();
}

void WebApiManager::OnDestroy() {
    // Every request carries this object's life_ token, so cancelling it here ties the pending
    // requests to the life of the manager.
    life_.Cancel();
}

// =====================================================================================
// Requests
// =====================================================================================

std::vector<std::pair<std::string, std::string>> WebApiManager::FormFields(const Json& payload) {
    std::vector<std::pair<std::string, std::string>> fields;
    auto keys = payload.keys();
    auto values = payload.list();
    // Keys and values are parallel lists matched by index. Text is sent unescaped, booleans as
    // True or False and numbers as printed; null, array and object members are left out. For
    // example, {"os":"aos","s":1} becomes os=aos and s=1.
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        const auto& v = values[i];
        std::string key = engine::JsonText::Unescape(keys[i]).value_or(std::string(keys[i]));
        if (!v) continue;
        if (v->IsString())
            fields.emplace_back(key, TextOf(v));
        else if (v->IsBool())
            fields.emplace_back(key, v->b() ? "True" : "False");
        else if (v->IsNumber())
            fields.emplace_back(key, v->Print());
    }
    return fields;
}

void WebApiManager::InitInfoPost() {
    if (hooks().setVideoObjEnable) hooks().setVideoObjEnable();
    auto payload = Json::obj();
    payload->AddField("version", std::string_view(NetUtil::ServerVersion));
    payload->AddField("os", "aos");
    Debug::Log("InitInfoPost  : " + Compact(*payload), DLogType::NETWORK);
    SendPost(PacketType::InitInfo, NetUtil::GetSzInitInfoUrl(), payload);
}

// A refused address leaves the game server as it was and also skips the version request. An
// accepted one is stored before InitDataPost runs.
void WebApiManager::GetCDNInitData(const std::string& cdn) {
    Debug::Log("GetCDNInitData~!!!", DLogType::Log);
    if (!IsAcceptedAddress(cdn, true, DevelopmentServer())) {
        Debug::LogError("GetCDNInitData: the address is not wss, the game server stays " + NetUtil::mpUrl);
        return;
    }
    NetUtil::mpUrl = cdn;
    InitDataPost();
}

void WebApiManager::InitDataPost() {
    auto payload = Json::obj();
    payload->AddField("version", std::string_view(NetUtil::ServerVersion));
    Debug::Log("version  : " + Compact(*payload), DLogType::NETWORK);
    SendPost(PacketType::InitData, NetUtil::GetMetaServerUrl() + "v1/version", payload);
}

void WebApiManager::WorldList() {
    const TovGameOption* opt = TovGameOption::Inst();
    auto payload = Json::obj();
    payload->AddField("version", std::string_view(NetUtil::ServerVersion));
    payload->AddField("os", "aos");
    // Without a login record the uuid goes out as an empty string, so the world list can be asked
    // for before any login.
    payload->AddField("uuid",
                      std::string_view(CFunc::Login.AccessLoginInfo ? CFunc::Login.AccessLoginInfo->MemberID : ""));
    payload->AddField("ma", "0");
    payload->AddField("s", (opt && opt->IsWebOpen) ? 1 : 0);
    payload->AddField("ud", std::string_view(Upper(engine::Device::deviceUniqueIdentifier())));
    payload->AddField("ds", std::string_view(BuildIdentifier));
    SendPost(PacketType::WorldList, NetUtil::GetMetaServerUrl() + NetUtil::szWorldListUrl, payload);
}

// Does nothing unless the debug option is set. It needs szBuildSaveUrl, which RecvInitInfos fills
// in just before calling it, and a failure is only logged, so it cannot interrupt start-up.
void WebApiManager::SendBuildSave() {
    const TovGameOption* opt = TovGameOption::Inst();
    if (!opt || !opt->isDebug) return;
    auto payload = Json::obj();
    payload->AddField("version", std::string_view(NetUtil::ServerVersion));
    payload->AddField("os", "aos");
    payload->AddField("ud", std::string_view(Upper(engine::Device::deviceUniqueIdentifier())));
    payload->AddField("ds", std::string_view(BuildIdentifier));
    SendPost(PacketType::BuildSave, NetUtil::GetMetaServerUrl() + NetUtil::szBuildSaveUrl, payload);
}

void WebApiManager::Maintenance() {
    // The cookie text of an earlier login is dropped before the request is built, so it does not
    // outlive a new maintenance check.
    CFunc::Login.CookieString.clear();
    const TovGameOption* opt = TovGameOption::Inst();
    auto payload = Json::obj();
    payload->AddField("version", std::string_view(NetUtil::ServerVersion));
    payload->AddField("osType", "aos");
    payload->AddField("s", (opt && opt->IsWebOpen) ? 1 : 0);
    SendPost(PacketType::Maintenance, NetUtil::GetMetaServerUrl() + NetUtil::szMaintenance, payload);
}

void WebApiManager::Auth(const std::shared_ptr<qoDB::KivaAccessLoginInfo>& loginInfo) {
    // The spinner goes up before the address check, and FailRequest takes it down when that check
    // fails. On success RecvAuth leaves it up, so the step behind afterAuth starts with it still
    // showing.
    Prompts::LoadingPopup(true, 30.0f, false, 0);
    Debug::Log("Auth", DLogType::NETWORK);
    // The access token goes only to the login server an accepted information reply named.
    if (checkedAuthUrl_.empty() || NetUtil::szAuthUrl != checkedAuthUrl_) {
        FailRequest(PacketType::Auth, "the login address was not confirmed by the server information");
        return;
    }
    auto payload = Json::obj();
    payload->AddField("token", std::string_view(loginInfo ? loginInfo->AccessToken : ""));
    payload->AddField("os", "aos");
    SendPost(PacketType::Auth, NetUtil::szAuthUrl, payload);
}

// The IDs are kept because the reply is judged against them: the entry whose UUID equals
// Compare_memberId is the current account, and SwapOntoGuest passes both on.
void WebApiManager::Compare(const std::string& memberId, const std::string& confilctMemberId) {
    Compare_memberId = memberId;
    Compare_confilctMemberId = confilctMemberId;
    auto payload = Json::obj();
    payload->AddField("before", std::string_view(memberId));
    payload->AddField("after", std::string_view(confilctMemberId));
    Debug::Log("Compare  : " + Compact(*payload), DLogType::NETWORK);
    SendPost(PacketType::Compare, NetUtil::szCompareUrl, payload);
}

// The arguments are kept for RecvSwap, which picks from them the member ID that stays in the login
// record. A direct call and SwapOntoGuest both come through here, so all three are set each time.
void WebApiManager::SwapMember(const std::string& deleteMember, const std::string& targetMember,
                               bool deleteNextLogin) {
    SwapMember_deleteMember = deleteMember;
    SwapMember_targetMember = targetMember;
    SwapMember_deleteNextLogin = deleteNextLogin;
    auto payload = Json::obj();
    payload->AddField("source", std::string_view(deleteMember));
    payload->AddField("target", std::string_view(targetMember));
    payload->AddField("os", "aos");
    Debug::Log("SwapMember  : " + Compact(*payload), DLogType::NETWORK);
    SendPost(PacketType::SwapMember, NetUtil::szSwapMemberUrl, payload);
}

void WebApiManager::LeaveMember(const std::string& memberId, bool isApple) {
    LeaveMember_Apple = isApple;
    auto payload = Json::obj();
    payload->AddField("target", std::string_view(memberId));
    Debug::Log("LeaveMember  : " + Compact(*payload), DLogType::NETWORK);
    SendPost(PacketType::DeleteMember, NetUtil::szDeleteMemberUrl, payload);
}

// =====================================================================================
// Transport
// =====================================================================================

void WebApiManager::SendPost(PacketType type, const std::string& address, const Json::Ptr& payload) {
    // A null payload is allowed and sends a post without fields.
    SendPost(type, address, payload ? FormFields(*payload) : std::vector<std::pair<std::string, std::string>>{});
}

void WebApiManager::SendPost(PacketType type, const std::string& address,
                             const std::vector<std::pair<std::string, std::string>>& fields) {
    // Each send restarts the count that OnTimer advances, except LobbyNew, which carries on from
    // the count it finds.
    if (type != PacketType::LobbyNew) nWaitTime = 1;
    IsDone = false;
    CurrentSendType = type;
    // curApiUrl goes in front of every address, including the login server's, which already begin
    // with their scheme. Those work only while curApiUrl is empty.
    const std::string url = NetUtil::curApiUrl + address;
    Debug::Log("SendPost : " + url, DLogType::NETWORK);
    WaitForRequest(type, url, fields);
}

// The parameter is appended to the address as it stands, without escaping or a separator, so the
// caller supplies both. The request still goes out as a form post, with no fields.
void WebApiManager::SendGet(PacketType type, const std::string& address, const std::string& parameter) {
    SendPost(type, address + parameter, std::vector<std::pair<std::string, std::string>>{});
}

void WebApiManager::WaitForRequest(PacketType type, const std::string& url,
                                   const std::vector<std::pair<std::string, std::string>>& fields) {
    engine::HttpRequest request = engine::HttpRequest::PostForm(url, fields);
    request.connectTimeout = connectTimeout;
    request.timeout = requestTimeout;
    WaitForRequest(type, std::move(request));
}

void WebApiManager::WaitForRequest(PacketType type, engine::HttpRequest request) {
    // The address is copied first because the request is moved into Send, while the failure
    // message still needs it when the reply comes.
    const std::string url = request.url;
    engine::Ref<WebApiManager> self(this);
    engine::Http::Send(
        std::move(request),
        [self, type, url](const engine::HttpResponse& r) {
            // The reply can arrive after the manager is gone; the null test then drops it before
            // any member is touched.
            WebApiManager* m = self.get();
            if (!m) return;
            // The counters are cleared before the handler runs, because a handler may send the
            // next request itself, as RecvInitInfos does through SendBuildSave. Clearing them
            // afterwards would wipe the state of that new request.
            m->ResetPacketObserver();
            // This covers the transfer only. Result codes inside the body are checked by the
            // handlers that Recevier calls.
            if (r.ok()) {
                m->Recevier(type, r.body, std::string());
                return;
            }
            m->FailRequest(type, "SendPost " + url + " failed: " + r.error);
        },
        life_.token());
}

// The common end of a request that cannot go on: it logs, hides the spinner and opens a network
// box. BuildSave stops after the log line, so the player never sees it fail.
void WebApiManager::FailRequest(PacketType type, const std::string& why) {
    Debug::LogError(why);
    if (type == PacketType::BuildSave) return;
    HideSpinner();
    std::string desc = hooks().directLocalize ? hooks().directLocalize() : std::string();
    // The hook is looked up when a button is pressed, not when the box opens, so a
    // gotoStartLoading set in between still takes effect. Both buttons get the same way back to
    // the start of loading.
    auto back = [] {
        if (hooks().gotoStartLoading) hooks().gotoStartLoading();
    };
    Prompts::NetworkPopup(true, back, back, kNotice, desc);
}

void WebApiManager::Recevier(PacketType type, const std::string& text, const std::string&) {
    switch (type) {
        case PacketType::InitInfo:
            RecvInitInfos(text);
            break;
        case PacketType::Maintenance:
            RecvMaintenance(text);
            break;
        case PacketType::WorldList:
            RecvWorldList(text);
            break;
        case PacketType::Auth:
            RecvAuth(text);
            break;
        case PacketType::Compare:
            RecvCompareV3(text);
            break;
        case PacketType::SwapMember:
            RecvSwap(text);
            break;
        case PacketType::DeleteMember:
            RecvDeleteMember(text);
            break;
        // Types without a case, such as InitData and BuildSave, expect nothing from the reply, so
        // their body is ignored.
        default:
            break;
    }
}

void WebApiManager::ResetPacketObserver() {
    IsDone = true;
    nWaitTime = 1;
    CurrentSendType = PacketType::None;
}

void WebApiManager::OnTimer() {
    // Counts only while a request is open. A send sets the count to 1, so with a limit of 10 the
    // ninth tick would reach it.
    if (IsDone || CurrentSendType == PacketType::None) return;
    ++nWaitTime;
    if (nWaitTime < MAX_WAITTIME) return;
    Debug::Log("The connection with the server is unreliable.", DLogType::NETWORK);
    if (engine::Device::internetReachability() == engine::NetworkReachability::NotReachable)
        Debug::Log("The device reports no network.", DLogType::NETWORK);
    // Reaching the limit ends the counting but does not cancel the request; a reply that comes
    // later is still handed to Recevier.
    ResetPacketObserver();
    nWaitTime = 2;
}

// =====================================================================================
// Server information
// =====================================================================================

void WebApiManager::RecvInitInfos(const std::string& text) {
    // All checks come before the first write, so a refused reply leaves the earlier addresses,
    // checkedAuthUrl_ and the bundle list untouched.
    auto reply = ParseObject(text);
    Debug::Log("Step | RecvInitInfos  : " + (reply ? reply->Print() : text), DLogType::NETWORK);
    auto fail = [&](const std::string& why) { FailRequest(PacketType::InitInfo, "RecvInitInfos: " + why); };
    if (!reply) return fail("the reply is not a JSON object");

    auto url = reply->GetField("url");
    if (!url || !url->IsObject()) return fail("the reply has no \"url\" object");
    std::map<std::string, std::string> addresses;
    // All five addresses have to be present as text; one missing refuses the whole reply, so the
    // addresses never mix two replies.
    for (const char* key : {"cdn", "data", "game", "login", "bundle"}) {
        auto v = url->GetField(key);
        if (!v || !v->IsString()) return fail(std::string("\"url\" has no text \"") + key + "\"");
        addresses[key] = TextOf(v);
    }
    const bool development = DevelopmentServer();
    for (const char* key : {"cdn", "data", "login", "bundle"})
        if (!IsAcceptedAddress(addresses[key], false, development))
            return fail(std::string("the address \"") + key + "\" is not https");
    // The game address is tested apart from the other four because it is a socket address and
    // needs a socket scheme.
    if (!IsAcceptedAddress(addresses["game"], true, development))
        return fail("the address \"game\" is not wss");
    auto bundles = reply->GetField("bundles");
    auto files = reply->GetField("files");
    if (!files || !files->IsArray()) return fail("the reply has no \"files\" list");
    if (!bundles || !bundles->IsArray()) return fail("the reply has no \"bundles\" list");
    // Used for the log only, so a reply without a version is still accepted.
    const std::string version = TextOf(reply->GetField("version"));

    InvariantNumberFormat = ReadsInvariantCulture(reply.get());
    Debug::Log(std::string("Number format : ") + (InvariantNumberFormat ? "invariant" : "device"),
               DLogType::Log);

    NetUtil::szCDNUrl = addresses["cdn"] + "/";
    NetUtil::szCDNDataUrl = addresses["data"];
    NetUtil::szCDNBundleUrl = addresses["bundle"];
    const std::string& login = addresses["login"];
    NetUtil::szCompareUrl = login + "v3/compare";
    NetUtil::szSwapMemberUrl = login + "v3/swap";
    NetUtil::szDeleteMemberUrl = login + "v1/leave";
    NetUtil::szAuthUrl = login + "v1/auth";
    // This is the copy that Auth compares with szAuthUrl, so it has to be taken here, after the
    // login address has passed its check.
    checkedAuthUrl_ = NetUtil::szAuthUrl;
    // These three are paths, not full addresses; their senders put the meta server address in
    // front.
    NetUtil::szMaintenance = "v1/maintenance";
    NetUtil::szWorldListUrl = "v2/worldList";
    NetUtil::szBuildSaveUrl = "v1/buildSave";

    const TovGameOption* opt = TovGameOption::Inst();
    // With a custom server the address comes from the option's server type and the reply's game
    // address is not used, though it still had to pass the check above.
    if (opt && opt->isCustomServerConnect)
        SetMpUrl(opt->sType);
    else
        NetUtil::mpUrl = addresses["game"];

    Debug::Log("ServerVersion : " + version, DLogType::Log);
    Debug::Log("Connect Server : " + NetUtil::mpUrl, DLogType::Log);
    Debug::Log("CDN Version : " + NetUtil::ServerVersion + " | CDN Server : " + NetUtil::szCDNUrl,
               DLogType::Log);
    Debug::Log("LoginServer : " + login, DLogType::Log);

    // RecvBundle reads this list later, so it is stored before recvInit hands control to the next
    // step.
    bundleSocketJSon = bundles;
    if (hooks().setVideoReady) hooks().setVideoReady("Title.mp4");
    SendBuildSave();
    if (hooks().recvInit) hooks().recvInit(files);
}

bool WebApiManager::ReadsInvariantCulture(const Json* reply) {
    auto culture = reply ? reply->GetField("culture") : nullptr;
    // A reply that says nothing about culture means the invariant format. A member that is present
    // must print exactly as true or True; a number such as 1 selects the device format.
    if (!culture) return true;
    // The printed text read as a boolean: a quoted "true" prints with its quotes.
    const std::string text = culture->Print();
    return text == "true" || text == "True";
}

// Each pair of backslashes becomes one and an odd one left over stays: four in a row give two, and
// three also give two. All other characters are copied as they are.
std::string WebApiManager::CollapseDoubledBackslashes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        out.push_back(text[i]);
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\') ++i;
    }
    return out;
}

// Maps a server type to its fixed address. A type without a case leaves mpUrl at its present
// value.
void WebApiManager::SetMpUrl(EUtil::ServerType type) {
    using T = EUtil::ServerType;
    switch (type) {
        case T::gDevelop:
            NetUtil::mpUrl = NetUtil::mpDevUrl;
            break;
        case T::gAlpha:
            NetUtil::mpUrl = NetUtil::mpAlphaUrl;
            break;
        case T::gDq:
            NetUtil::mpUrl = NetUtil::mpDQUrl;
            break;
        case T::gReview:
            NetUtil::mpUrl = NetUtil::mpReviewUrl;
            break;
        case T::gLive:
            NetUtil::mpUrl = NetUtil::mpLiveUrl;
            break;
        case T::gLocal:
            NetUtil::mpUrl = NetUtil::mpLocalUrl;
            break;
        case T::gLocal_QAV:
            NetUtil::mpUrl = NetUtil::mpLocalQAVUrl;
            break;
        case T::gLocal_ULM:
            NetUtil::mpUrl = NetUtil::mpLocalULMUrl;
            break;
        case T::gLocal_RUB:
            NetUtil::mpUrl = NetUtil::mpLocalRUBUrl;
            break;
        case T::gLocal_SEW:
            NetUtil::mpUrl = NetUtil::mpLocalSEWUrl;
            break;
        case T::gLocal_TIX:
            NetUtil::mpUrl = NetUtil::mpLocalTIXUrl;
            break;
    }
}

// =====================================================================================
// World list and maintenance
// =====================================================================================

void WebApiManager::RecvWorldList(const std::string& text) {
    // The reply has two shapes, an array of worlds or an object with a result code, so it is
    // parsed without ParseObject, which would turn the array into null.
    auto reply = Json::Create(std::string_view(text));
    Debug::Log("RecvWorldList  : " + text, DLogType::NETWORK);

    // Only a non-zero code is handled here. An object whose code is 0 falls through to the array
    // test and is reported there as neither shape.
    if (reply && reply->IsObject() && reply->HasField("res")) {
        auto code = ResultCode(reply->GetField("res"));
        if (!code) return FailRequest(PacketType::WorldList, "RecvWorldList: unreadable result code");
        if (*code != 0) {
            HideSpinner();
            auto data = reply->GetField("data");
            if (data && data->IsObject() && data->HasField("status")) {
                auto status = ResultCode(data->GetField("status"));
                if (!status) return FailRequest(PacketType::WorldList, "RecvWorldList: unreadable status");
                CFunc::Login.Maintenance_Status = *status;
                MaintenanceServerCheck(*status, data);
            } else {
                // The code's decimal text is the localisation key, so code 1001 shows the entry
                // stored under "1001".
                ShowCommonPopup(kNotice, Localize(std::to_string(*code)), nullptr);
            }
            return;
        }
    }
    if (!reply || !reply->IsArray())
        return FailRequest(PacketType::WorldList,
                           "RecvWorldList: the reply is neither a world list nor a status");

    // The worlds are collected locally and stored only once every entry has read, so one bad entry
    // leaves the previous list in place.
    WorldList_ worlds;
    for (const auto& e : reply->list()) {
        std::string error;
        auto w = qoDB::WorldInfoUserData::GetWorldInfoUserData(e, &error);
        if (!w) return FailRequest(PacketType::WorldList, "RecvWorldList: unreadable world entry: " + error);
        worlds.push_back(std::move(w));
    }
    HideSpinner();
    // A readable list itself proves that the servers are open: 1 is the status on which
    // RecvMaintenance goes on.
    CFunc::Login.Maintenance_Status = 1;
    CFunc::Login.WorldInfoUsers = worlds;

    // On the title a world is picked at once where possible: the only one with a user, else the
    // one last logged in to, else the first recommended one. The exception is a member with
    // several users whose first-selection flag reads true; that player chooses in a popup.
    if (hooks().titleActive && hooks().titleActive()) {
        WorldList_ withUser;
        for (const auto& w : worlds)
            if (w->User) withUser.push_back(w);
        std::shared_ptr<qoDB::WorldInfoUserData> choice;
        bool chosen = true;
        if (withUser.size() == 1) {
            choice = withUser.front();
        } else if (withUser.size() > 1) {
            const std::string member = CFunc::Login.AccessLoginInfo ? CFunc::Login.AccessLoginInfo->MemberID : "";
            if (CFunc::GetLocalMemoryBool(std::string(LocalSettingKeys::FirstServerSelect_) + member, true,
                                          false)) {
                if (hooks().openSelectServerPopup) hooks().openSelectServerPopup();
                // While the popup is open, SelectServer stays as it was and titleAfterServerList
                // is not run, so the title waits for the player's choice.
                chosen = false;
            } else {
                choice = withUser.front();
                // The comparison is strict, so among equal login times the earlier entry wins:
                // with 10:00, 12:00 and 12:00 the second is picked.
                for (const auto& w : withUser)
                    if (w->User->loginDatetime > choice->User->loginDatetime) choice = w;
            }
        } else {
            for (const auto& w : worlds)
                if (w->World && w->World->Recommand) {
                    choice = w;
                    break;
                }
        }
        if (chosen) {
            // The choice is null when no world has a user and none is recommended, and
            // titleAfterServerList still runs. Code behind that hook has to check SelectServer.
            CFunc::Login.SelectServer = choice;
            if (hooks().titleAfterServerList) hooks().titleAfterServerList();
        }
    }
    if (hooks().optionsOpen && hooks().optionsOpen() && hooks().openAccountRemoveCheckPopup)
        hooks().openAccountRemoveCheckPopup();
}

// Handles the two blocking states, 2 for a required update and -1 for a closed server; any other
// status shows nothing. RecvWorldList passes the reply's data member and RecvMaintenance the whole
// reply, so "desc" is looked up directly in whichever object is given.
void WebApiManager::MaintenanceServerCheck(int32_t status, const Json::Ptr& data) {
    std::string desc;
    std::function<void()> ok;
    if (status == 2) {
        desc = Localize("Err_Popup_Ver_Update");
        // The box may stay open longer than the manager lives, so its button holds a reference and
        // checks it before it opens the store.
        engine::Ref<WebApiManager> self(this);
        ok = [self] {
            if (WebApiManager* m = self.get()) m->GoStore();
        };
    } else if (status == -1) {
        std::vector<std::string> texts;
        if (auto list = data ? data->GetField("desc") : nullptr; list && list->IsArray())
            for (const auto& t : list->list()) texts.push_back(TextOf(t));
        const auto language =
            CFunc::CheckUserLanguage(static_cast<engine::SystemLanguage>(CFunc::GetLocalMemoryInt(
                LocalSettingKeys::UserLanguage, static_cast<int32_t>(engine::SystemLanguage::Unknown))));
        // The server sends the Korean text first and the one for all other languages second. If
        // only one text came, a player with another language gets an empty description.
        const size_t index = language == engine::SystemLanguage::Korean ? 0 : 1;
        desc = index < texts.size() ? CollapseDoubledBackslashes(texts[index]) : std::string();
    } else {
        return;
    }
    ShowCommonPopup(EUtil::COMMONPOPUP_TYPE::YES, desc, ok);
    if (hooks().titleActive && hooks().titleActive() && hooks().titleLoginProcessFail)
        hooks().titleLoginProcessFail();
}

void WebApiManager::RecvMaintenance(const std::string& text) {
    auto reply = ParseObject(text);
    Debug::Log("RecvMaintenance  : " + text, DLogType::NETWORK);
    auto status = reply ? ResultCode(reply->GetField("status")) : std::nullopt;
    // An unreadable status keeps the previous Maintenance_Status and opens no box; only the log
    // and the hidden spinner mark the failure.
    if (!status) {
        HideSpinner();
        Debug::LogError("RecvMaintenance: the reply has no readable \"status\"");
        return;
    }
    CFunc::Login.Maintenance_Status = *status;
    Maintenance_Socket = reply;
    if (*status == 1) {
        if (hooks().titleAfterMaintenance) hooks().titleAfterMaintenance();
    } else {
        MaintenanceServerCheck(*status, reply);
    }
    HideSpinner();
}

// =====================================================================================
// Login server
// =====================================================================================

void WebApiManager::ShowCommonPopup(EUtil::COMMONPOPUP_TYPE type, const std::string& desc,
                                    std::function<void()> ok) {
    Prompts::CommonPopup(true, std::move(ok), nullptr, type, desc, EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void WebApiManager::CommonFail(int32_t code) {
    // On the title the refused login leaves nothing to touch (the touch area waits for the
    // login): the box's OK opens the title again, which runs the login anew. Elsewhere (the
    // options screen's account link) the screen stays usable and the box only informs.
    std::function<void()> ok;
    if (hooks().titleActive && hooks().titleActive()) {
        ok = [] {
            if (StageFlow* stage = StageFlow::Current())
                stage->GotoTitle();
        };
    }
    ShowCommonPopup(kNotice, Localize(std::to_string(code)), ok);
    HideSpinner();
    // The reset is part of this path, so handlers that end in CommonFail return without doing it
    // themselves.
    if (hooks().loginInfoReset) hooks().loginInfoReset();
}

// Repeats the login for the chosen login type with the conflict check turned off. It is used when
// a comparison leaves nothing to choose: neither side has a user, or neither is a guest.
void WebApiManager::LoginAgain() {
    auto info = std::make_shared<qoDB::BeforeLoginInfo>();
    info->AfterLoginSuccess = EUtil::AfterLoginSuccess::AuthAndGoToTitle;
    info->LoginLocation = EUtil::LoginLocation::TitleAccountPopup;
    info->ConfictCheck = false;
    if (hooks().vxLoginTypeProc) hooks().vxLoginTypeProc(static_cast<int32_t>(CFunc::Login.TargetLoginType), info);
}

// False means that the failure has already been shown and the login info reset, so callers just
// return. True also guarantees that reply is not null, which the callers rely on when they read
// its data.
bool WebApiManager::LoginReplyAccepted(const Json::Ptr& reply, PacketType type, std::string_view handler) {
    auto code = reply ? ResultCode(reply->GetField("res")) : std::nullopt;
    if (!code) {
        if (hooks().loginInfoReset) hooks().loginInfoReset();
        FailRequest(type, std::string(handler) + ": the reply has no readable \"res\"");
        return false;
    }
    if (*code != 0) {
        CommonFail(*code);
        return false;
    }
    return true;
}

void WebApiManager::SwapOntoGuest() {
    // The follow-up of the earlier login is cleared before the swap starts, so it cannot run on
    // top of the swap's own ending.
    if (CFunc::Login.BeforeLoginInfo_)
        CFunc::Login.BeforeLoginInfo_->AfterLoginSuccess = EUtil::AfterLoginSuccess::None;
    if (hooks().swapLogin)
        hooks().swapLogin(Compare_memberId, Compare_confilctMemberId, true);
    else
        SwapMember(Compare_confilctMemberId, Compare_memberId, true);
}

void WebApiManager::ShowDuplicateLogin(int32_t loginType) {
    // The title takes precedence over the account popup. With neither open, nothing is shown.
    if (hooks().titleActive && hooks().titleActive()) {
        if (hooks().titleAccountOnDuplicateLogin) hooks().titleAccountOnDuplicateLogin(loginType, true);
    } else if (hooks().accountPopupOpen && hooks().accountPopupOpen()) {
        if (hooks().accountPopupOnDuplicateLogin) hooks().accountPopupOnDuplicateLogin(loginType, true);
    }
}

void WebApiManager::RecvAuth(const std::string& text) {
    auto reply = ParseObject(text);
    // The body holds the session ID, so only the arrival of the reply is logged.
    Debug::Log("RecvAuth  : ", DLogType::NETWORK);
    if (!LoginReplyAccepted(reply, PacketType::Auth, "RecvAuth")) return;
    auto data = reply->GetField("data");
    auto session = data && data->IsObject() ? data->GetField("sessionId") : nullptr;
    // A result code of 0 is not enough: without a session ID the login cannot go on, so this
    // resets the login info and fails like an unreadable code.
    if (!session || !session->IsString()) {
        if (hooks().loginInfoReset) hooks().loginInfoReset();
        return FailRequest(PacketType::Auth, "RecvAuth: the reply has no \"sessionId\"");
    }
    if (hooks().afterAuth) hooks().afterAuth(TextOf(session));
}

void WebApiManager::RecvCompareV3(const std::string& text) {
    auto reply = ParseObject(text);
    Debug::Log("RecvCompare  : " + text, DLogType::NETWORK);
    if (!LoginReplyAccepted(reply, PacketType::Compare, "RecvCompare")) return;

    WorldList_ before, after;
    auto data = reply->GetField("data");
    auto compair = data && data->IsObject() ? data->GetField("compair") : nullptr;
    if (compair && compair->IsObject()) {
        // Both sides are read by the same steps. A missing or non-array side counts as empty,
        // while one unreadable entry gives up the whole comparison, since a partial list could
        // lead to the wrong choice below.
        for (auto [key, list] : {std::pair{"before", &before}, std::pair{"after", &after}}) {
            auto arr = compair->GetField(key);
            if (!arr || !arr->IsArray()) continue;
            for (const auto& e : arr->list()) {
                std::string error;
                auto w = qoDB::WorldInfoUserData::GetWorldInfoUserData(e, &error);
                if (!w) {
                    if (hooks().loginInfoReset) hooks().loginInfoReset();
                    return FailRequest(PacketType::Compare, "RecvCompare: unreadable entry: " + error);
                }
                // A world without a user says nothing about the account, so it is skipped; a side
                // is empty when the account has no user on any world.
                if (w->User) list->push_back(std::move(w));
            }
        }
    }
    const int32_t loginType = static_cast<int32_t>(CFunc::Login.TargetLoginType);
    // The tests run from no users at all to users on both sides. Each one returns, so the code
    // after them can call front() on either list.
    if (before.empty() && after.empty()) return LoginAgain();
    if (before.empty()) return ShowDuplicateLogin(loginType);
    if (after.empty()) {
        // The swap runs without asking only when the sole side with users is a guest and also the
        // account that was sent as the current one.
        if (before.front()->IsGuest && before.front()->UUID == Compare_memberId) SwapOntoGuest();
        return;
    }
    if (!before.front()->IsGuest && !after.front()->IsGuest) {
        Debug::Log("Both Not Guest", DLogType::Log);
        return LoginAgain();
    }
    // The first entry's UUID stands for its whole side. With Compare_memberId "A" and a before
    // side starting with "B", the after side is taken as the current account and before as the
    // loaded one.
    const bool beforeIsCurrent = before.front()->UUID == Compare_memberId;
    const WorldList_& current = beforeIsCurrent ? before : after;
    const WorldList_& loaded = beforeIsCurrent ? after : before;
    Debug::Log("comLoad : " + std::string(loaded.front()->IsGuest ? "True" : "False") + " " +
                   loaded.front()->UUID + "  comCUrrent : " +
                   std::string(current.front()->IsGuest ? "True" : "False") + " " + current.front()->UUID,
               DLogType::Log);
    if (hooks().openLinkAccountPopup) hooks().openLinkAccountPopup(loaded, current);
    if (hooks().accountPopupOpen && hooks().accountPopupOpen() && hooks().accountPopupClose)
        hooks().accountPopupClose();
}

void WebApiManager::RecvCompareV2(const std::string& text) {
    auto reply = ParseObject(text);
    Debug::Log("RecvCompare  : " + text, DLogType::NETWORK);
    auto code = reply ? ResultCode(reply->GetField("res")) : std::nullopt;
    if (!code) return FailRequest(PacketType::Compare, "RecvCompare: the reply has no readable \"res\"");
    if (*code != 0) return CommonFail(*code);
    std::vector<std::shared_ptr<qoDB::UserCompare>> list;
    auto data = reply->GetField("data");
    // This reply form is one flat list instead of two sides. An entry that does not read is
    // skipped here, where RecvCompareV3 would give up, so the list can come out shorter than what
    // was sent.
    if (auto arr = data && data->IsObject() ? data->GetField("compairList") : nullptr; arr && arr->IsArray())
        for (const auto& e : arr->list())
            if (auto c = qoDB::UserCompare::GetUserCompare(e)) list.push_back(std::move(c));
    const int32_t loginType = static_cast<int32_t>(CFunc::Login.TargetLoginType);
    if (list.empty()) return LoginAgain();
    if (list.size() == 1) {
        if (list.front()->IsGuest && list.front()->UUID == Compare_memberId)
            SwapOntoGuest();
        else if (!list.front()->IsGuest)
            ShowDuplicateLogin(loginType);
        return;
    }
    if (!list[0]->IsGuest && !list[1]->IsGuest) {
        Debug::Log("Both Not Guest", DLogType::Log);
        return LoginAgain();
    }
    // Only the first two entries are compared. If the first is not the current account, the second
    // is taken to be it, and the popup gets the loaded entry first and the current one second.
    const bool firstIsCurrent = list[0]->UUID == Compare_memberId;
    if (hooks().openLinkAccountPopupCompare)
        hooks().openLinkAccountPopupCompare(firstIsCurrent ? list[1] : list[0],
                                            firstIsCurrent ? list[0] : list[1]);
}

void WebApiManager::RecvSwap(const std::string& text) {
    auto reply = ParseObject(text);
    Debug::Log("RecvSwap  : ", DLogType::NETWORK);
    if (!LoginReplyAccepted(reply, PacketType::SwapMember, "RecvSwap")) return;
    // The member ID has to be settled before onLogoutProc runs. SwapMember("A", "B", false) leaves
    // B in the login record, while true leaves A.
    if (CFunc::Login.AccessLoginInfo)
        CFunc::Login.AccessLoginInfo->MemberID =
            SwapMember_deleteNextLogin ? SwapMember_deleteMember : SwapMember_targetMember;
    if (hooks().onLogoutProc) hooks().onLogoutProc();
}

void WebApiManager::RecvDeleteMember(const std::string& text) {
    auto reply = ParseObject(text);
    Debug::Log("RecvDeleteMember  : " + text, DLogType::NETWORK);
    // The code is optional in this reply, unlike in those that pass through LoginReplyAccepted;
    // when present it must be readable and 0.
    if (reply && reply->HasField("res")) {
        auto code = ResultCode(reply->GetField("res"));
        if (!code) {
            if (hooks().loginInfoReset) hooks().loginInfoReset();
            return FailRequest(PacketType::DeleteMember, "RecvDeleteMember: unreadable \"res\"");
        }
        if (*code != 0) return CommonFail(*code);
    }
    // The stored consent and the publisher policy are withdrawn before the hook, so whatever
    // follows the account's removal already finds them off.
    CFunc::SetLocalMemoryString(LocalSettingKeys::Clause, "false");
    VXPlugController::Instance()->SetPublisherPolicy(false);
    if (LeaveMember_Apple) {
        if (hooks().afterMemberOutApple) hooks().afterMemberOutApple();
    } else if (hooks().afterMemberOut) {
        hooks().afterMemberOut();
    }
}

// =====================================================================================
// Store and quit
// =====================================================================================

void WebApiManager::GoStore() {
    engine::Device::OpenURL(Localize("AOS_GOOGLE_PLAY_URL"));
}

void WebApiManager::OnDownLoad() {
    // The page is opened before quitting, since the request to open it has to be made while the
    // application still runs.
    engine::Device::OpenURL(NetUtil::szDownloadurl);
    engine::Application::Quit();
}

void WebApiManager::OnQuit() {
    engine::Application::Quit();
}
void WebApiManager::OnAppQuit() {
    engine::Application::Quit();
}

// =====================================================================================
// The asset-bundle step
// =====================================================================================

BundleDownload* WebApiManager::Bundles() {
    // A component on this object is preferred to one found elsewhere in the scene. The result can
    // be null, so callers check it.
    if (auto* b = GetComponent<BundleDownload>()) return b;
    return FindObjectOfType<BundleDownload>();
}

bool WebApiManager::ReadBundleList(const Json::Ptr& list, const std::string& base) {
    BundleDownload* bundles = Bundles();
    if (!bundles) {
        Debug::LogError("RecvBundle: no bundle component on the managers object");
        return false;
    }
    if (!list || !list->IsArray()) {
        FailRequest(PacketType::BundleData, "RecvBundle: the bundle list is not a list");
        return false;
    }
    // Everything is collected locally and handed over only after the last element has passed. One
    // bad element reports a failure and leaves the previous bundle list and szResourceFile
    // unchanged.
    std::vector<AssetDataInfo> entries;
    std::vector<std::string> names;
    std::string resourceFile;
    for (const auto& e : list->list()) {
        auto fail = [&](const std::string& why) {
            FailRequest(PacketType::BundleData, "RecvBundle: " + why);
            return false;
        };
        if (!e || !e->IsObject()) return fail("an element is not an object");
        auto name = qoDB::JsonText(*e, "name");
        auto os = qoDB::JsonText(*e, "os");
        auto version = qoDB::JsonText(*e, "version");
        auto size = qoDB::JsonInt64(*e, "filesize");
        if (!name || !os || !version || !size) return fail("an element lacks name, os, version or filesize");
        // The size is read as 64 bits and has to fit 32 before the cast below; a larger value
        // would otherwise be stored as a different number.
        if (*size < 0 || *size > INT32_MAX) return fail("bundle " + *name + " has a size out of range");
        // Name, os and version form both the cache segment and the end of the download path: "ui",
        // "aos" and "3" give "ui-aos-3", and the base must already end with a slash. An empty
        // version is tested separately because the joined text would still not be empty.
        const std::string segment = *name + "-" + *os + "-" + *version;
        if (version->empty() || !engine::AssetBundleCache::IsValidSegment(segment))
            return fail("bundle " + *name + " has an unusable name, os or version");
        AssetDataInfo info{*name, base + segment, static_cast<int32_t>(*size)};
        names.push_back(*name);
        // The search covers the whole path, base included. A match is kept out of the download
        // list but its name stays in names, and if several match, the last one is used.
        if (info.urlPath.find("ResourceFile") != std::string::npos)
            resourceFile = info.urlPath;
        else
            entries.push_back(std::move(info));
    }
    // Assigned even when no entry matched, so a path from an earlier list does not linger.
    szResourceFile = resourceFile;
    bundles->SetBundleList(std::move(entries), std::move(names));
    return true;
}

void WebApiManager::RecvBundle() {
    // Works on the list stored by RecvInitInfos; before that reply there is none and the call ends
    // in a failure box. The clause step runs only after the list has been accepted.
    if (!ReadBundleList(bundleSocketJSon, NetUtil::szCDNBundleUrl)) return;
    if (BundleDownload::hooks().setClauseStep) BundleDownload::hooks().setClauseStep();
}

void WebApiManager::AssetBundleDataDownLoad(const std::string& resourceFile) {
    BundleDownload* bundles = Bundles();
    if (!bundles) return;
    // The bundle component is initialised even when there is no resource file; only the download
    // depends on the path.
    bundles->InitBundle();
    if (resourceFile.empty()) {
        Debug::Log("ResourcesFile Load Fail  Path == null", DLogType::Log);
        return;
    }
    bundles->DownResourceData(resourceFile);
}

void WebApiManager::RecvBundles(const std::string& recvData) {
    Debug::Log("RecvBundles  : " + recvData, DLogType::NETWORK);
    auto reply = ParseObject(recvData);
    const TovGameOption* opt = TovGameOption::Inst();
    const std::string base = NetUtil::szCDNDataUrl + ((opt && opt->isDevBundle) ? "bundle_dev/" : "bundle/");
    // An unparsable reply is passed on as a null list, so ReadBundleList reports it in the same
    // way as a missing "files" member.
    if (!ReadBundleList(reply ? reply->GetField("files") : nullptr, base)) return;
    AssetBundleDataDownLoad(szResourceFile);
}

TOV_HOOK_STRUCT("WebApiManager::Hooks", WebApiManager::hooks(),
                directLocalize, localize, gotoStartLoading, setVideoObjEnable, setVideoReady,
                recvInit, afterAuth, loginInfoReset, vxLoginTypeProc, swapLogin, onLogoutProc,
                afterMemberOut, afterMemberOutApple, titleActive, titleAfterServerList,
                titleAfterMaintenance, titleLoginProcessFail, openSelectServerPopup, optionsOpen,
                openAccountRemoveCheckPopup, titleAccountOnDuplicateLogin, accountPopupOpen,
                accountPopupOnDuplicateLogin, accountPopupClose, openLinkAccountPopup,
                openLinkAccountPopupCompare);
