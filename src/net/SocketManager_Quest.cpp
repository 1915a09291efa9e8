// The quest missions' reward request and reply.
#include <string>

#include "core/HookRegistry.h"
#include "enums/UiEnums.h"
#include "diagnostics/Debug.h"
#include "net/ContentRequests.h"
#include "net/QuestRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "state/ItemInfo.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "data/RecordFields.h"
#include "state/qoTables.h"

// Claims quest mission rewards and keeps the player's quest progress in step with two server
// pushes. Handlers read the reply fields first and then change UserMissionOfGodData in the shared
// tables, so a read that throws leaves the progress alone. A claim clears the mission, grants the
// rewards, refreshes the HUD and then shows them, while the pushes only update progress. Without
// the tables, a handler stops before changing anything.
TOV_SOCKET_EVENTS_FILE(Quest);

using namespace ContentRequests;

namespace {

const Request kReward{"quest:reward", "SendQuestMissionReward !! missionGroupId : ", {{"id", Kind::Int}}};

void RecvQuestMissionReward(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kReward, [&](const JsonPtr& data) {
        const int32_t id = Int(data, "id");
        const int32_t chapter = Int(data, "chapter");
        auto rewards = qoDB::InGameReward::GetInGameRewards(Opt(data, "reward"));
        qoTables* t = RPro::LT();
        if (!t) return;
        // A claim has nothing to clear when no progress record exists, so none is created here,
        // unlike in the pushes below.
        if (t->UserMissionOfGodData) t->UserMissionOfGodData->ClearUserQuestMissionData(id, chapter);
        const auto items = qoDB::InGameReward::GetItemInfos(rewards);
        // The rewards are granted before the popup is shown, so the grant does not depend on the
        // player closing it.
        t->LocalGetRewardsDirect(0, 0, items, EUtil::UIRewardStartType::None);
        t->CheckGetUnitsAndSkillsDirectShow(items, 0, true);
        HudCurrency();
        if (const auto& banner = QuestRequests::hooks().hudQuestBanner) banner();
        // Handed to the reward popup hook as its follow-up, or called directly when no hook is
        // set. It captures nothing, so it stays valid after this handler has returned.
        auto after = [] {
            if (BattleContentHooks::IsOpen("UIMissionOfGodPopup")) BattleContentHooks::Screen("UIMissionOfGodPopup.RecvReward");
        };
        if (const auto& show = QuestRequests::hooks().showRewards) {
            // The parsed rewards are optional; an absent list becomes an empty one, and the hook
            // is still called.
            show(rewards.value_or(std::vector<std::shared_ptr<qoDB::InGameReward>>{}), after);
            return;
        }
        Debug::LogWarning("RecvQuestMissionReward: no reward popup to show the rewards");
        after();
    });
}

// No spinner: the pushes leave it alone.
const Request kQuestPush{"", "", {}, false};

// One quest mission's progress: a listed mission takes the count and the collected mark in its
// place, a new one is appended.
void NotifyQuestUpdate(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kQuestPush, [&](const JsonPtr& data) {
        if (!data) throw qoDB::RecordParseError("no \"data\"");
        // Parsed before the tables are touched, so a bad push does not leave a newly created,
        // empty progress record behind.
        auto entry = std::make_shared<qoDB::UserQuestMissionData>(*data);
        qoTables* t = RPro::LT();
        if (!t) return;
        if (!t->UserMissionOfGodData) t->UserMissionOfGodData = std::make_shared<qoDB::UserQuestMission>();
        t->UserMissionOfGodData->UpdateUserQuestMissionData(std::move(entry));
        if (const auto& banner = QuestRequests::hooks().hudQuestBanner) banner();
    });
}

void NotifyQuestChapterUpdate(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kQuestPush, [&](const JsonPtr& data) {
        const int32_t chapter = Int(data, "chapter");
        qoTables* t = RPro::LT();
        if (!t) return;
        // This push can arrive before any progress is held, so the record is created on demand.
        if (!t->UserMissionOfGodData) t->UserMissionOfGodData = std::make_shared<qoDB::UserQuestMission>();
        t->UserMissionOfGodData->UpdateChapter(chapter);
    });
}

}  // namespace

TOV_SOCKET_EVENT_FN("quest:reward", RecvQuestMissionReward);
TOV_SOCKET_EVENT_FN("quest:updateNfy", NotifyQuestUpdate);
TOV_SOCKET_EVENT_FN("quest:chapterNfy", NotifyQuestChapterUpdate);

TOV_HOOK_STRUCT("QuestRequests::Hooks", QuestRequests::hooks(), showRewards, hudQuestBanner, hudGuideBanner);

namespace QuestRequests {

Hooks& hooks() {
    // A function-local static is built on the first call, so code that sets hooks during static
    // initialization in another source file already finds a constructed object.
    static Hooks h;
    return h;
}

void SendQuestMissionReward(SocketManager& m, int32_t id) {
    Send(m, kReward, {int64_t{id}});
}

}  // namespace QuestRequests
