/*
 * Steers a unit along the stage's authored waypoints. InitWayPoint must succeed first, since
 * starting, stopping and updating do nothing without paths; StartWayPoint then picks a first
 * waypoint, and Update turns and moves the unit. CheckDistance decides when to go on to the next
 * waypoint and closes checkDist until a scheduled callback opens it again; Update does nothing
 * while it is closed. The callback compares checkSerial_, which StartWayPoint and StopWayPoint
 * raise, so a callback from an earlier walk has no effect.
 */
#include "battle/realtime/unit/RtWaypointFollower.h"

#include <algorithm>
#include <cmath>

#include "battle/realtime/frame/RtBattle.h"

namespace FreeBattle {

// One counter shared by all followers, so it adds up arrivals across units.
int32_t& RtWaypointFollower::Arrivals() {
    static int32_t n = 0;
    return n;
}

bool RtWaypointFollower::InitWayPoint(const RtWaypointPaths& paths, float speedFactor) {
    const bool any = !paths.empty() && std::all_of(paths.begin(), paths.end(), [](const auto& p) { return !p.empty(); });
    if (!any) return false;
    // Only the address is kept, so the paths must outlive the follower.
    paths_ = &paths;
    configSpeed = speedFactor > 0 ? speedFactor : 1.0f;
    pathIndex = 0;
    // wpCount is the last index, not the number: 5 waypoints give 4. The test above rules out an
    // empty path, which would give -1.
    wpCount = static_cast<int32_t>(paths.front().size()) - 1;
    return true;
}

void RtWaypointFollower::ChooseStart(CBody& body) {
    if (!paths_) return;
    switch (pathType) {
        case PT::SINGLEPATH: {
            // The nearest waypoint behind the unit (a smaller x), else the very last one.
            int32_t bestPath = static_cast<int32_t>(paths_->size()) - 1;
            int32_t bestIndex = static_cast<int32_t>(paths_->back().size()) - 1;
            // The last path's last waypoint sets the distance to beat, so a waypoint behind the
            // unit is taken only when it is also nearer than that one.
            float best = Length(paths_->back().back() - body.pos);
            for (size_t p = 0; p < paths_->size(); ++p)
                for (size_t i = 0; i < (*paths_)[p].size(); ++i) {
                    const Vec3& w = (*paths_)[p][i];
                    const float d = Length(w - body.pos);
                    if (w.x < body.pos.x && d < best) {
                        best = d;
                        bestPath = static_cast<int32_t>(p);
                        bestIndex = static_cast<int32_t>(i);
                    }
                }
            pathIndex = bestPath;
            wpCurrnet = bestIndex;
            wpCount = static_cast<int32_t>(CurrentPath().size()) - 1;
            break;
        }
        case PT::LOOP:
            wpCurrnet = StartingWayPoint;
            break;
        case PT::RANDOM:
            wpCurrnet = body.mgr.rng.Range(0, wpCount + 1);
            break;
    }
    WP = CurrentPath()[static_cast<size_t>(std::clamp(wpCurrnet, 0, wpCount))];
}

void RtWaypointFollower::StartWayPoint(CBody& body) {
    if (!paths_) return;
    ++checkSerial_;  // a check still waiting belongs to the walk before
    checkDist = true;
    wapPointStop = false;
    ChooseStart(body);
}

void RtWaypointFollower::StopWayPoint(CBody& body) {
    if (!paths_) return;
    ++checkSerial_;
    checkDist = false;
    // ChooseStart reads wpCount for its draw and its clamp, so it is set first.
    wpCount = static_cast<int32_t>(CurrentPath().size()) - 1;
    ChooseStart(body);
    wapPointStop = true;
}

void RtWaypointFollower::CheckDistance(CBody& body) {
    checkDist = false;
    WP = CurrentPath()[static_cast<size_t>(std::clamp(wpCurrnet, 0, wpCount))];
    const float d = Length(WP - body.pos);
    switch (pathType) {
        case PT::SINGLEPATH:
            // The index moves on here but WP was read before, so this frame still steers at the
            // waypoint just reached.
            if (d < kReachDistance && ++wpCurrnet > wpCount) {
                // The path's end: the unit reports its arrival and the follower rests.
                wpCurrnet = 0;
                wapPointStop = true;
                ++Arrivals();
                body.ForceMoveArrivalOrder();
                return;
            }
            break;
        case PT::LOOP:
            if (d < kReachDistance) {
                wpCurrnet += bincrease ? 1 : -1;
                if (wpCurrnet >= wpCount) bincrease = false;
                if (wpCurrnet <= 0) bincrease = true;
            }
            break;
        case PT::RANDOM:
            // A path with one waypoint is left out, as the redraw below could never find another
            // index.
            if (d < kRandomReachDistance && wpCount > 0) {
                const int32_t old = wpCurrnet;
                while (wpCurrnet == old) wpCurrnet = body.mgr.rng.Range(0, wpCount + 1);
            }
            break;
    }
    const uint64_t serial = checkSerial_;
    body.mgr.scheduler.Schedule("WaypointCheckDistance", DistanceCheckTime, [this, serial] {
        if (serial == checkSerial_) checkDist = true;
    }, this);
}

void RtWaypointFollower::Update(CBody& body, float dt) {
    if (!paths_ || wapPointStop || body.state != CharState::Move || !checkDist) return;
    CheckDistance(body);
    if (wapPointStop) return;
    // Turn towards the waypoint by at most turnSpeed, then walk along the facing.
    const Vec3 to{WP.x - body.pos.x, body.look.y, WP.z - body.pos.z};
    const float lookLen = Length(body.look), toLen = Length(to);
    if (lookLen > 0 && toLen > 0) {
        const float cosA = std::clamp((body.look.x * to.x + body.look.y * to.y + body.look.z * to.z) / (lookLen * toLen),
                                      -1.0f, 1.0f);
        // With the unit facing level along +z and the waypoint towards +x, angle is 90 and crossY
        // is positive; at turnSpeed 25 the facing swings 25 degrees towards +x.
        const float angle = std::acos(cosA) * 180.0f / 3.14159265f;
        const float crossY = body.look.z * to.x - body.look.x * to.z;
        // A positive cross product's vertical part turns the unit clockwise seen from above.
        const float turn = std::min(angle, turnSpeed) * (crossY >= 0 ? 1.0f : -1.0f) * 3.14159265f / 180.0f;
        const float c = std::cos(turn), s = std::sin(turn);
        body.look = Vec3{body.look.x * c + body.look.z * s, body.look.y, -body.look.x * s + body.look.z * c};
    }
    const float l = Length(body.look);
    if (l <= 0) return;
    // Dividing by the facing's length keeps that length out of the step: dt 0.1 at MoveSpeed 4 and
    // factor 1 moves 0.4.
    body.pos = body.pos + body.look * (dt * body.stat.MoveSpeed() * configSpeed / l);
}

}  // namespace FreeBattle
