// The daily, weekly, gem, achievement and guide missions' requests: one collection, all ready collections and a
// point milestone. The server's progress and reset pushes are received in the same file
// (SocketManager_Mission.cpp). Each reply writes the mission lists and points of the player
// state, recomputes the badges, grants and shows the rewards, and redraws the open mission
// screen by name. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

class SocketManager;

namespace MissionRequests {

// "dailyMission:reward" {"userId", "missionGroupid"}.
void SendDailyMissionReward(SocketManager& m, int32_t groupId);
// "dailyMission:rewardAll" {"missionGroupIds": [...]}.
void SendDailyMissionAllReward(SocketManager& m, const std::vector<int32_t>& groupIds);
// "dailyMission:pointReward" {"userId", "missionGroupid"}.
void SendDailyMissionPointReward(SocketManager& m, int32_t groupId);
void SendWeeklyMissionReward(SocketManager& m, int32_t groupId);
void SendWeeklyMissionAllReward(SocketManager& m, const std::vector<int32_t>& groupIds);
void SendWeeklyMissionPointReward(SocketManager& m, int32_t groupId);
// "gemMission:reward" {"missionGroupId"} (capital I, unlike the daily and weekly keys).
void SendGemMissionReward(SocketManager& m, int32_t groupId);
// "gemMission:rewardAll" {"missionGroupIds": [...]}.
void SendGemMissionAllReward(SocketManager& m, const std::vector<int32_t>& groupIds);

// "achievementMission:reward" {"userId", "missionGroupid", "seq"}: seq is the step asked for.
void SendAchievementMissionReward(SocketManager& m, int32_t groupId, int32_t seq);
// "achievementMission:rewardAll" {"list": [{"missionGroupid", "seq"}...]}.
void SendAchievementAllReward(SocketManager& m, const std::vector<int32_t>& groupIds);
// "guideMission:reward" {"userId", "missionGroupid"}.
void SendGuideMissionReward(SocketManager& m, int32_t groupId);
// "guideMission:rewardAll" {"missionGroupids": [...]} (lower-case "ids", unlike the others).
void SendGuideMissionRewardAll(SocketManager& m, const std::vector<int32_t>& groupIds);

}  // namespace MissionRequests
