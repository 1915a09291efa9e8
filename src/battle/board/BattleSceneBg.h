// The battle map's own component and the small helpers around the map: the alternative
// backgrounds and lights of the map scene, the blocks that warn of the magnetic field before
// phase 2, the symbol tower's images, the scene name of a map letter, the light state of a map
// name, the main camera-shake object and the node utility that attaches a child at rest.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rules/BattleEnums.h"
#include "enums/BattleClientEnums.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class qoVoiceSound;
namespace engine {
class Camera;
class GameObject;
namespace render {
struct BoardShape;
}
}
namespace BattleCommon {
struct GameStartInfo;
}

namespace BattleClient::Board {

// One part of a drawn background on the ground plane, in board units around the board's
// centre: a quad from (x0, z0) to (x1, z1), or a disc of radius size at (x0, z0).
struct BgLayer {
    enum class Shape { Quad, Disc };
    Shape shape = Shape::Quad;
    engine::Color color;
    float x0 = 0.0f, z0 = 0.0f, x1 = 0.0f, z1 = 0.0f;
    float size = 0.0f;
};
// Reads a background description ({"name", "layers": [{"shape": "quad"|"disc", "color":
// "#rrggbb", "at": [x0, z0, x1, z1] | [x, z], "size"}]}); none (with the reason) when it is not one.
std::optional<std::vector<BgLayer>> ParseBattleBgLook(std::string_view text, std::string* why = nullptr);

// The layers as board shapes around centre on the ground plane, seen through cam (discs sized
// in its pixels), each colour multiplied by light.
void AppendBgShapes(const std::vector<BgLayer>& layers, engine::Vector3 centre, const engine::Camera& cam,
                    engine::Color light, std::vector<engine::render::BoardShape>& out);

// What one background object shows.
class BattleBgLook : public engine::Behaviour {
public:
    std::vector<BgLayer> layers;
};

class BattleSceneBg : public engine::Behaviour {
public:
    struct SymbolTowerImage {
        int32_t symbolType = 0;
        engine::GameObject* obj_SymbolImage = nullptr;
    };
    engine::GameObject* BattleBlocks = nullptr;
    std::vector<engine::GameObject*> BattleBg;
    std::vector<engine::GameObject*> BattleBgLight;
    std::vector<engine::GameObject*> gSounds;
    // The voice player of the battle's units.
    engine::Ref<qoVoiceSound> vSounds;
    engine::GameObject* gVideo = nullptr;
    std::vector<engine::Color> ambientLight;
    std::vector<engine::GameObject*> Phase2_EffectBlock;
    std::vector<engine::GameObject*> Phase2_NoneEffectBlock;
    std::vector<SymbolTowerImage> symbolTowerImage;

    // The ambient equator colour and the light of the blocks ("Block Light"); night changes both.
    engine::Color ambientEquator = engine::Color::white();
    engine::Color blockLight = engine::Color::white();
    bool night = false;

    // Makes one background object under this one per shipped background ("ArenaBg_001" on, in
    // order, up to the first missing) with its look; a description that does not read is
    // skipped with an error. The count made.
    int32_t LoadBackgrounds();
    // Shows only the background of the map id (1 the first); an id outside them logs
    // "MapID ERror" and shows the first. The index shown. The tutorial flag is not used.
    int32_t SetBG(bool isTutorial, int32_t mapId);
    // The night look: a blue ambient and a dark block light.
    void SetNight();
    // The background shown now; null when none.
    const BattleBgLook* ShownLook() const;

    // Shows only the image of the tower's symbol type, in a symbol-tower battle.
    void SetSymbolTowerImage(GameMode mode, int32_t symbolType);
    // The scuffle test's board: the plain phase-2 blocks hide.
    void SetScuffleBlock(bool scuffleTest);
    // The magnetic-field warning on (the last half-turn before phase 2) or off. Nothing in the
    // tutorial, in story stages below the configured AI id ("STAGE_NOT_APPLY_MAGNETIC_FIELD"),
    // in the scuffle test or without both block lists.
    // The warning's blocks show (SetPhaseEffect on): the board draws the field's blocks warned.
    bool PhaseWarningShown() const;
    void SetPhaseEffect(bool on, const BattleCommon::GameStartInfo* start, float stageNotApplyMagneticField,
                        bool scuffleTest = false);
};

// Plays a unit's voice clip on the battle background's voice player; the clip's length (0
// without a player or a clip). Every name played is kept, newest last (at most 64).
float PlayBattleVoice(std::string_view voice);
std::vector<std::string>& VoicesPlayed();

// The stage's map id of a map name: its light index + 1.
int32_t MapIdOf(const std::string& mapName);
// Whether the map is lit for the night (its name ends in "_night").
bool IsNightMap(std::string_view mapName);

// Shows or hides the battle background object (the node CFunc holds, when it carries the
// background component); nothing without one.
void ShowBattleBackground(bool on);

class BattleUIComponentController;

// The close-up action view on one block: the background, the battle HUD and the centre effect
// point hide, only that block's model shows, the "Camera_45" nodes under the main camera-shake
// object move in front of it and the action effect ("VFX_Mc_Test_01" for a unit skill, else
// "VFX_Holy_H_02_Shoot_01") plays on it. The time is not used.
void SetBattleActionOff(BattleUIComponentController* registry, EUtil::ActionMode mode, int32_t position,
                        float time);
// Back to the board view: everything shown again, the camera nodes at rest, the effect gone.
void SetBattleActionOn(BattleUIComponentController* registry);

// "a", "b", "c", "raid" → the battle scene's name; none for any other id.
std::optional<std::string> GetBattleMap(std::string_view mapID);
// The light state of a map name (exact, case-sensitive); 0 for none and unknown names.
int32_t GetMapLightIndex(const std::string* mapName);
// The scene object "Main CameraShake", found once and kept; null when there is none.
engine::GameObject* MainCameraShake();
void ResetMainCameraShake();

namespace Tran {
// Puts child under parent at rest (position zero, no rotation, scale one) when both exist;
// answers the child either way.
engine::GameObject* AttachChild(engine::GameObject* parent, engine::GameObject* child);
void DetachAllChild(engine::GameObject* object);
}  // namespace Tran

}  // namespace BattleClient::Board
