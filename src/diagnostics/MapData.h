// The records and components of the map-authoring scenes: what the map editor fills in, the
// block marker every battle-map block carries (the battle client reads its block id), and the
// per-use object lists of a map that the scene flow hides.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Texture.h"

struct BlockData {
    bool IsMovable = false;
    engine::Vector3 Position{};
    engine::Quaternion Rotation{};
    std::string TextureName;
    std::string UnitFileName;
    std::string UnitName;
    int32_t Lv = 0;
    bool IsFriendTeam = true;
    std::string JobFileName;
};

struct ObjectData {
    std::string TemplateName;  // the template to place
    engine::Vector3 Position{};
    engine::Quaternion Rotation{};
    engine::Vector3 Scale{};
};

enum class LightKind : int32_t { Spot = 0, Directional = 1, Point = 2, Area = 3 };

struct LightData {
    LightKind type = LightKind::Directional;
    engine::Vector3 Position{};
    engine::Quaternion Rotation{};
    engine::Vector3 Scale{};
    engine::Color LightColor{};
    float Range = 0.0f;
    float Intensity = 0.0f;
};

struct MapData {
    std::string Title;
    engine::Vector3 MinXYZ{};
    engine::Vector3 MaxXYZ{};
    engine::Color AmbientLightColor{};
    engine::Vector3 XYZ{};
    std::vector<BlockData> BlockList;
    std::vector<ObjectData> ObjectList;
    std::vector<LightData> LightList;
};

struct UnitData {
    uint32_t ID = 0;
    std::string mesh;
    engine::TexturePtr thumbnail;
    std::string name;
    engine::Ref<engine::GameObject> UnitObject;
    std::string fileName;
};

struct CJob {
    static constexpr int32_t MAX_SKILL_COUNT = 8;
    float fHP = 1.0f;
    float fMP = 1.0f;
    float fSpeed = 1.0f;
    int32_t MovableDistance = 0;
    std::string Skills[MAX_SKILL_COUNT];
};

struct InitDataCheck {
    bool bWebUpdate = false;
};

struct HierarchyIcon {
    HierarchyIcon(int32_t id, float r, float g, float b, float a, engine::TexturePtr iconTexture,
                  bool box = false)
        : objectId(id), color{r, g, b, a}, icon(std::move(iconTexture)), addBox(box) {}
    int32_t objectId;
    engine::Color color;
    engine::TexturePtr icon;
    bool addBox;
};

class MapInfo : public engine::MonoBehaviour {
public:
    MapData md;
    engine::Vector3 MinXYZ{};
    engine::Vector3 MaxXYZ{};
    bool MustCheck = false;
};

// On each block object of a battle map: the block's id on the board.
class EditorBlock : public engine::MonoBehaviour {
public:
    int32_t Heghit = 0;
    int32_t BlockID = 0;
    engine::Vector3 SortedPosition{};
};

// On a map's root object: the objects each use of the map hides (the scene flow deactivates
// ABattleObjList for the scene "a", BBattleObjList for "b", RaidBattleObjList for "raid" and
// "c", LobbyObjList in the lobby).
class MapSetting : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> ABattleObjList;
    std::vector<engine::Ref<engine::GameObject>> BBattleObjList;
    std::vector<engine::Ref<engine::GameObject>> RaidBattleObjList;
    std::vector<engine::Ref<engine::GameObject>> LobbyObjList;
};

class IconData : public engine::MonoBehaviour {
public:
    int32_t id = 0;
};

// Markers of authoring scenes, with no behaviour.
class TriggerContainer : public engine::MonoBehaviour {};
class Sp_point : public engine::MonoBehaviour {};
class UGUIResize : public engine::MonoBehaviour {};
class UserSkillController : public engine::MonoBehaviour {};
