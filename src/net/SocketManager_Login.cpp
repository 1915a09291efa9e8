// Login on the game server: the request "account:loginRe" and the login snapshot reply, which
// fills the player state and hands over to the title screen.
//
// The reply is read whole before anything is written (see LoginSnapshot), so an unreadable reply
// leaves the previous player state as it was. It holds the session id and the account code: it is
// never logged whole, only its event name and result code.
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/CFunc.h"
#include "core/CFunc_LoginState.h"
#include "core/HookRegistry.h"
#include "core/LocalSettingKeys.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "data/ReadDataManager.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "data/MissionDataBase.h"
#include "net/SocketManager.h"
#include "state/RelationArenaStateChecker.h"
#include "platform/VXPlugController.h"
#include "platform/VarroplexSettings.h"
#include "state/ItemInfo.h"
#include "state/LoginRecords.h"
#include "state/LoginSnapshot.h"
#include "state/NotifyManager.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "state/StageClearRecords.h"
#include "state/StateLinks.h"
#include "state/User.h"
#include "state/qoTables.h"

TOV_SOCKET_EVENTS_FILE(Login);

namespace {

using qoDB::JsonPtr;
using qoDB::RecordParseError;

// The notice of a login that cannot go on: its only button tears the socket down and returns to
// the title screen, where the login can start again.
constexpr std::string_view kLoginTitleNoticeKey = "Err_Popup_Auto_TitleMove_Notice";

// What the reply carries beyond the snapshot record, read before anything is applied.
struct LoginExtras {
    qoTables::List<qoDB::LevelPass> levelPasses;
    std::shared_ptr<qoDB::UserQuestMission> quest;
    std::vector<std::shared_ptr<qoDB::AlbumHistoryInfo>> albums;
    std::shared_ptr<qoDB::UserLastStageInfo> lastStage;
};

JsonPtr MemberOf(const JsonPtr& o, std::string_view key) {
    return o ? o->GetField(key) : nullptr;
}

// The mission lists merge into the lists already held, and a merge may stop part way; so they are
// first merged into a scratch state, which fails before the real state is touched.
void MergeMissions(qoTables& t, const JsonPtr& data) {
    if (JsonPtr v = data->GetField("dailyMission")) t.SetDailyMission(v, false);
    if (JsonPtr v = data->GetField("weeklyMission")) t.SetWeeklyMission(v, false);
    if (JsonPtr v = data->GetField("achievementMission")) t.SetAchievementMission(v, false);
    if (data->HasField("guideMissionDays")) t.GuideMissionDays = data->GetFieldInt("guideMissionDays", 0);
    if (data->HasField("guideMissionCategory"))
        t.GuideMissionCategory = data->GetFieldInt("guideMissionCategory", 0);
    t.IsAllGuideMissionComplete = false;
    if (JsonPtr v = data->GetField("guideMission")) {
        t.GuideMission.clear();
        t.SetGuideMission(v, false);
        if (!t.GuideMission.empty()) {
            std::optional<int32_t> finGroup;
            if (auto& hook = SocketManager::loginHooks().guideMissionFinGroupId) {
                finGroup = hook();
            } else if (MissionDataBase::HasInstance()) {
                if (const auto fin = MissionDataBase::I().GetGuideMissionFinData()) finGroup = fin->missionGroupid;
            }
            if (finGroup) {
                auto m = t.FindMission(EUtil::MissionType::GuideQuestDayComplete, *finGroup);
                if (m && m->receiveReward == EUtil::MissionProcessType::received)
                    t.IsAllGuideMissionComplete = true;
            }
        }
    }
    if (JsonPtr v = data->GetField("gemMission")) t.SetGemMission(v, false);
}

// While the scratch merge runs, its badges go to a scratch red-dot model and the HUD is left
// alone, so a reply that fails shows nothing.
class ScratchBadges {
public:
    ScratchBadges()
        : notify_(std::exchange(qoDB::StateLinks::hooks().notifyManager, [this] { return &scratch_; })),
          reddot_(std::exchange(qoDB::StateLinks::hooks().setMissionReddot, nullptr)) {}
    ~ScratchBadges() {
        qoDB::StateLinks::hooks().notifyManager = std::move(notify_);
        qoDB::StateLinks::hooks().setMissionReddot = std::move(reddot_);
    }
    ScratchBadges(const ScratchBadges&) = delete;
    ScratchBadges& operator=(const ScratchBadges&) = delete;

private:
    NotifyManager scratch_;
    std::function<NotifyManager*()> notify_;
    std::function<void(bool)> reddot_;
};

LoginExtras ReadExtras(const JsonPtr& data) {
    LoginExtras x;
    {
        ScratchBadges badges;
        qoTables scratch;
        MergeMissions(scratch, data);
    }
    JsonPtr passes = data->GetField("levelPasses");
    if (passes && passes->IsArray()) {
        for (const auto& e : passes->list()) {
            if (qoDB::IsAbsent(e)) continue;
            auto pass = std::make_shared<qoDB::LevelPass>();
            pass->DataAddSeasonPass(e);
            x.levelPasses.push_back(std::move(pass));
        }
    }
    if (JsonPtr quest = data->GetField("quest"); !qoDB::IsAbsent(quest))
        x.quest = std::make_shared<qoDB::UserQuestMission>(*quest);
    JsonPtr user = data->GetField("user");
    if (JsonPtr albums = MemberOf(user, "userAlbums")) {
        for (const auto& e : albums->list())
            if (!qoDB::IsAbsent(e)) x.albums.push_back(std::make_shared<qoDB::AlbumHistoryInfo>(e));
    }
    if (JsonPtr kingdom = MemberOf(user, "userKingdomRewards")) {
        qoTables scratch;
        scratch.SetKingdomRewards(kingdom);
    }
    if (JsonPtr last = MemberOf(user, "userLastStage"); !qoDB::IsAbsent(last))
        x.lastStage = qoDB::UserLastStageInfo::Read(*last);
    return x;
}

void ApplyExtras(qoTables& t, const JsonPtr& data, const LoginExtras& x) {
    MergeMissions(t, data);
    if (!t.levelPass) t.levelPass.emplace();
    for (const auto& pass : x.levelPasses) t.levelPass->push_back(pass);
    if (x.quest) t.UserMissionOfGodData = x.quest;
    t.ClearAlbumHistory();
    for (const auto& album : x.albums) t.AddAlbumHistoryData(album, false);
    JsonPtr user = data->GetField("user");
    if (JsonPtr kingdom = MemberOf(user, "userKingdomRewards")) t.SetKingdomRewards(kingdom);
    if (x.lastStage && t.Userinfo) t.Userinfo->LastStageInfo = x.lastStage;
}

void ApplyLoginTableDeltas(const qoDB::LoginSnapshot::ActiveTargets& targets) {
    ReadDataManager* data = ReadDataManager::Current();
    if (!data) return;
    for (std::string_view file : {"unitUpdate", "skillUpdate", "costumeUpdate"})
        data->IniserInitDataTable(file, targets);
}

// The "lang" of both login requests: the stored language as the game speaks it.
int32_t LoginLanguage() {
    return static_cast<int32_t>(CFunc::CheckUserLanguage(static_cast<engine::SystemLanguage>(CFunc::GetLocalMemoryInt(
        LocalSettingKeys::UserLanguage, static_cast<int32_t>(engine::SystemLanguage::Unknown)))));
}

}  // namespace

SocketManager::LoginHooks& SocketManager::loginHooks() {
    static LoginHooks hooks;
    return hooks;
}

int32_t SocketManager::PublishMarketPid() {
    using Market = Constants::Android::Market;
    switch (VarroplexSettings::AndroidMarket()) {
        case Market::GOOGLEPLAY:
            return static_cast<int32_t>(EUtil::PUBLISH_MARKET_TYPE::GOOLE_PLAY);
        case Market::ONESTORE:
            return static_cast<int32_t>(EUtil::PUBLISH_MARKET_TYPE::ONE_STORE);
        default:
            return static_cast<int32_t>(EUtil::PUBLISH_MARKET_TYPE::NONE);
    }
}

void SocketManager::SendGameLoginRe(const std::string& userId, const std::string& name) {
    if (isLogin) return;
    const auto& server = CFunc::Login.SelectServer;
    if (!server || !server->World) {
        // Without a chosen world there is nothing to log in to; the title screen may try again.
        Debug::LogError("SendGameLoginRe: no world is selected, the login is not sent");
        return;
    }
    auto obj = SocketJSONObject::obj();
    obj->AddField("sessionId", userId);
    obj->AddField("lang", LoginLanguage());
    obj->AddField("name", name);
    obj->AddField("wid", server->World->WID);
    obj->AddField("pid", PublishMarketPid());
    // The payload holds the session id: the line names the request only.
    Debug::Log("SendGameLoginRe !! ", DLogType::NETWORK);
    isLogin = true;
    Emit("account:loginRe", obj, nullptr, true);
}

void SocketManager::SendGameLogin_Pax(const std::string& name, bool /*isTest*/) {
    if (isLogin) return;
    // The publisher's guest login runs beside the request; its answer is only logged.
    if (VXPlugController* vx = VXPlugController::Instance())
        vx->LoginByGamePlayIdGuest(MakeVXHandler(&SocketManager::LoginSuccess, &SocketManager::LoginFail));
    isLogin = true;
    auto obj = SocketJSONObject::obj();
    obj->AddField("name", name);
    obj->AddField("lang", LoginLanguage());
    Emit("account:login", obj, nullptr, true);
}

TOV_SOCKET_EVENT("account:loginRe", RecvLoginRe);
void SocketManager::RecvLoginRe(const SocketIOEvent& e) {
    RecvLoginCommon(e, false);
}

TOV_SOCKET_EVENT("account:login", RecvLogin);
void SocketManager::RecvLogin(const SocketIOEvent& e) {
    RecvLoginCommon(e, false);
}

void SocketManager::ReLogin_Tutorial(const SocketIOEvent& e) {
    RecvLoginCommon(e, true);
}

void SocketManager::LoginSuccess(const std::string& message) {
    Debug::Log("LoginSuccess : " + message, DLogType::NETWORK);
}

void SocketManager::LoginFail(const std::string& message) {
    Debug::Log("LoginFail : " + message, DLogType::NETWORK);
}

void SocketManager::UpdateEquipList(const SocketJSONObject::Ptr& items) {
    if (!items) return;
    qoTables* t = RPro::LT();
    if (!t) {
        Debug::LogError("UpdateEquipList: there is no player state");
        return;
    }
    try {
        t->UpdateEquipList(items);
    } catch (const RecordParseError& ex) {
        Debug::LogError(std::string("UpdateEquipList: the item list is unreadable, nothing changed: ") +
                        ex.what());
    }
}

void SocketManager::RecvLoginCommon(const SocketIOEvent& e, bool relogin) {
    const auto res = ResultCode(e);
    Debug::Log("RecvLoginCommon  : [SocketIOEvent: name=" + e.name +
                   ", res=" + (res ? std::to_string(*res) : std::string("none")) + "]",
               DLogType::NETWORK);

    // Every way out clears isLogin, so the title screen can always send the login again.
    auto fail = [this](const std::string& reason) {
        Debug::LogError("RecvLoginCommon: the login reply is unreadable (" + reason + "); back to the title");
        SocketHooks::LoadingPopup(false);
        isLogin = false;
        SocketHooks::EnterPopup(true, qoLocalization::Get(kLoginTitleNoticeKey));
    };
    if (!res) {
        fail("no result code");
        return;
    }
    if (*res != 0) {
        ReConnectErrorCheck(e.data);
        SocketHooks::LoadingPopup(false);
        isLogin = false;
        return;
    }

    const JsonPtr data = e.data->GetField("data");
    std::optional<qoDB::LoginSnapshot> snapshot;
    std::optional<LoginExtras> extras;
    try {
        if (qoDB::IsAbsent(data) || !data->IsObject()) throw RecordParseError("no data object");
        // Deltas first: the records read below look up the updated table rows.
        if (auto targets = qoDB::LoginSnapshot::ReadActiveTargets(data)) ApplyLoginTableDeltas(*targets);
        snapshot = qoDB::LoginSnapshot::Read(data, relogin);
        extras = ReadExtras(data);
    } catch (const std::exception& ex) {
        fail(ex.what());
        return;
    }
    Debug::Log("RecvLoginCommon name : " + snapshot->name, DLogType::NETWORK);

    try {
        qoDB::mgr& owner = qoDB::mgr::ins();
        if (!owner.m_MyData) owner.InitMyData();
        if (!owner.m_MyData) throw RecordParseError("the player state cannot be made");
        snapshot->Apply(*owner.m_MyData);
        qoTables* t = RPro::LT();
        if (!t) throw RecordParseError("the player state is missing after the login");
        CFunc::SetLocalMemoryString(LocalSettingKeys::memKey, snapshot->name);
        NotifyManager::RenewAtLogin();
        ApplyExtras(*t, data, *extras);
    } catch (const std::exception& ex) {
        fail(ex.what());
        return;
    }

    // A new session holds no season notice and no friendly-room role of the one before.
    CFunc::Login.ArenaSeasonPopupList.clear();
    CFunc::Login.ArenaSeasonUIType = EUtil::ArenaSesaonUIType::None;
    RelationArenaStateChecker::ClearRelationInfo();
    SocketHooks::LoadingPopup(false);
    isLogin = false;
    if (auto& hook = loginHooks().backupUserData) hook(e);
    if (SocketHooks::TitleActive()) {
        if (auto& hook = loginHooks().afterLogin) hook(e, relogin);
    }
    SendSaveOptionPush();
}

TOV_HOOK_STRUCT("SocketManager::LoginHooks", SocketManager::loginHooks(),
                afterLogin, backupUserData, guideMissionFinGroupId);
