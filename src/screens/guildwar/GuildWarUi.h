// The guild war screens' shared rules: number texts, the lobby's member order and counts, the
// camp table, tower pictures by camp number, the attack refusals and the attack deck chosen by
// the tickets, and the battlefield map's pinch-and-pan arithmetic. Pure rules, no widgets, so
// the screens and their tests read the same ones.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "enums/SocialEnums.h"
#include "data/GuildDataBase.h"
#include "engine/Math.h"
#include "engine/Texture.h"
#include "state/GuildRecords.h"

namespace GuildWarUi {

constexpr int32_t kTicketId = 8000111;
constexpr int32_t kWarLobbyMusic = 49;
constexpr int32_t kWarFieldMusic = 50;
constexpr int32_t kFieldLayer = 21;
constexpr int32_t kOverFieldLayer = 22;
constexpr int32_t kHiddenFieldLayer = 5;

using State = qoDB::GuildBattleInfo::GuildBattleState;
using Member = qoDB::GuildBattleMemberData;
using MemberList = std::vector<std::shared_ptr<Member>>;

// The player's held war tickets.
int32_t Tickets();

// Higher sign-up state first, then camp holders, then higher power, then lower user id.
void SortBattlePower(MemberList& members);

struct MemberCounts {
    int32_t joined = 0, attackers = 0, deployed = 0;
    int64_t deployedPower = 0;
};
MemberCounts Count(const MemberList& members);

// "Txt_Guildwar_MatchGroup" with the group, "-" below 1.
std::string MatchGroupText(int32_t group);
// Whole hours (days included), minutes and seconds of a remaining time, as "(hh:mm:ss)" in the
// "Lab_StaminaTime_HM" text; a time that has passed shows plain zeros.
std::string EnterTimeText(int64_t secondsLeft);

// The picture kind of a camp number: 1-5 0, 6-10 1, 11-15 2, 16-20 3, any other 0.
int32_t GetCastleNum(int32_t campNumber);
// The picture of a camp: "Guildwar_Tower" with its kind + 1, "_My" or "_Enemy", and "_Destroy"
// when destroyed; none when the image is missing.
engine::TexturePtr GetTowerTexture(bool my, bool destroyed, int32_t campNumber);

// The camp table row of a camp number; none without one.
std::optional<GuildWarCampData> GetGuildWarCampDataFromIdx(int32_t campNumber);
// "{0}/{1}" of a camp's life, plain decimals (no single-precision noise).
std::string LifeText(float life, float lifePoint);

// Why a camp cannot be attacked now, as a text key; empty when it can.
std::string AttackErrorKey(State warState, EUtil::GUILD_BATTLE_CAMP_STATE campState, int32_t tickets);
// The attack deck: slot 1 with exactly two tickets, else slot 2.
int32_t AttackSlot(int32_t tickets);

// The battlefield map's zoom: the camera size and the touches of the last frame. The template
// values are the screen's; the rules are the map's pan and pinch steps.
class FieldZoom {
public:
    enum class ZoomState : int32_t { In = 0, Normal = 1, Out = 2 };
    struct Config {
        float MaxOrthoSize = 1.2f, MinOrthoSize = 0.8f;
        float startZoomSize = 1.0f, minZoomSize = 0.5f, maxZoomSize = 2.0f;
        float zoomInMaxValue = 0.7f, zoomOutMinValue = 1.5f;
        float minX = -1.0f, maxX = 1.0f, minY = -1.0f, maxY = 1.0f;  // marker bounds in world units
        float zoomAmount = 0.8f, maxZoomAmount = 1.25f, zoomTime = 0.25f;  // the animated zoom's factors and seconds
    };
    explicit FieldZoom(Config c) : cfg(c), size(c.startZoomSize) {}

    Config cfg;
    float size;                       // the camera's orthographic size
    engine::Vector3 position{};       // the map transform's position
    std::optional<engine::Vector2> first, second;
    float oldTouchDistance = 0;
    ZoomState prevZoomState = ZoomState::Normal;

    ZoomState CurZoomState() const;
    // One frame with no, one or two touches (screen pixels); w, h the camera's pixel size.
    void NoTouch();
    void OneTouchMoved(engine::Vector2 touch, float h);
    void TwoTouches(engine::Vector2 a, engine::Vector2 b, float w, float h);
    // Keeps the view inside the marker bounds; a view wider than them is centred.
    void ChangePos(float w, float h);
    // The new zoom state when it changed since the last call.
    std::optional<ZoomState> ZoomStateChange();

    // The animated zoom: a start, then one step a frame while isZoomed. Zooming in blends the
    // size towards initial x zoomAmount, no lower than zoomInMaxValue (startZoomSize when
    // zoomed out); zooming out towards initial x maxZoomAmount, no higher than maxZoomSize
    // (startZoomSize when zoomed in).
    bool isZoomed = false;
    void ZoomIn();
    void ZoomOut();
    void ZoomStep(float dt);

private:
    void Move(engine::Vector2 v);
    void StartZoom(bool in);
    bool zoomingIn_ = false;
    float zoomT_ = 0, zoomFrom_ = 0, zoomBound_ = 0;
};

}  // namespace GuildWarUi

class SocketJSONObject;
namespace GuildWarUi {
// A boolean field of a small call argument; false when absent or not a boolean.
bool FlagOf(const SocketJSONObject& arg, const char* name);
}  // namespace GuildWarUi
