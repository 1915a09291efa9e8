// The world raid's waypoint paths: a unit pushed back by the wall walks one of the stage's
// authored paths instead of a straight line, steering towards its current waypoint a bounded turn
// per frame and advancing on a distance check, and reports its arrival at the path's end.
// Plain object owned by the unit; the distance check's wait runs on the battle's scheduler.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/realtime/frame/RtCommon.h"

namespace FreeBattle {

class CBody;

// The stage's paths, each its waypoints in walking order.
using RtWaypointPaths = std::vector<std::vector<Vec3>>;

class RtWaypointFollower {
public:
    enum class PT : int32_t { SINGLEPATH = 0, LOOP = 1, RANDOM = 2 };
    static constexpr float kReachDistance = 0.5f;
    static constexpr float kRandomReachDistance = 1.5f;

    PT pathType = PT::SINGLEPATH;
    int32_t wpCount = 0;
    int32_t StartingWayPoint = 0;
    float DistanceCheckTime = 0.001f;
    float turnSpeed = 25;  // degrees a moving frame
    int32_t pathIndex = 0;
    int32_t wpCurrnet = 0;
    bool checkDist = true;
    bool bincrease = true;
    bool wapPointStop = true;
    float configSpeed = 1;
    Vec3 WP;

    // False (nothing to follow) without a path with a waypoint. A speed factor that is missing
    // (the table's −1) or not positive reads 1: units would otherwise walk backwards.
    bool InitWayPoint(const RtWaypointPaths& paths, float speedFactor);
    bool Ready() const { return paths_ != nullptr; }
    void StartWayPoint(CBody& body);
    void StopWayPoint(CBody& body);
    // One frame of the walk (the unit's state must be Move).
    void Update(CBody& body, float dt);
    const std::vector<Vec3>& CurrentPath() const { return (*paths_)[static_cast<size_t>(pathIndex)]; }
    // Walks that reached their path's end in this run of the client (the road's report).
    static int32_t& Arrivals();

private:
    void ChooseStart(CBody& body);
    void CheckDistance(CBody& body);
    const RtWaypointPaths* paths_ = nullptr;
    uint64_t checkSerial_ = 0;
};

}  // namespace FreeBattle
