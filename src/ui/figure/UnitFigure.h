// The drawn figure of a battle unit or monster, shared by the turn battle's board and the
// real-time battle's bodies.
//
// A figure model is a small data description shipped as a text asset of the sample bundles
// ("<mesh name>_Figure" in the unit's model category, made by tools/art/figures.js): its body
// kind, height, colours, weapon and its named clips, each a list of timed poses. The figure
// component plays one clip at a time, faces along its transform's forward direction, takes a
// tint (hits) and an outline (selection), and appends its parts as board shapes seen through a
// camera: it stands up the camera's screen-up direction, whatever way the camera looks.
//
// Use:
//   auto model = Figure::LoadFigureModel("Char_1002");            // cached; null when absent
//   auto* fig = object->AddComponent<Figure::UnitFigure>();
//   fig->SetModel(model);
//   float seconds = fig->Play("Char_1002_attack", /*queueIdle=*/true);   // 0: no such clip
//   fig->AppendShapes(shapes, camera);                             // in a BoardSource
//
// Clip names are full names (the model's name, "_" and the key: "idle", "move", "attack",
// "attack3", "skill", "hit", "damage", "dead", "victory", "groggy"; "go" and "move" both walk).
// Main thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Camera;
namespace render {
struct BoardShape;
}
}  // namespace engine

namespace Figure {

// One pose: angles in degrees, offsets in figure heights.
struct Pose {
    float bob = 0.0f;       // the whole figure up
    float lunge = 0.0f;     // the whole figure forward
    float lean = 0.0f;      // the body tipped forward
    float fall = 0.0f;      // the whole figure tipped backwards about its feet
    float armFront = 0.0f;  // 0 hangs down, 90 points forward
    float armBack = 0.0f;
    float legFront = 0.0f;  // 0 straight down, positive forward
    float legBack = 0.0f;
    float weapon = 0.0f;    // the weapon's turn from the front arm's line
    float squash = 1.0f;    // height factor (width grows to match)
    float alpha = 1.0f;
};

struct PoseKey {
    float time = 0.0f;
    Pose pose;
};

struct Clip {
    std::string name;
    float length = 1.0f;  // seconds at speed 1
    bool loop = false;
    std::vector<PoseKey> keys;  // by time; at least one
    // The pose at a time (clamped to the clip), interpolated between keys.
    Pose At(float time) const;
};

enum class BodyKind { Humanoid, Slime, Golem };

struct FigureModel {
    std::string name;
    BodyKind body = BodyKind::Humanoid;
    float height = 0.8f;  // world units
    float width = 1.0f;   // body width factor
    std::string weapon;   // "sword", "bow", "staff", "shield" or "" (none)
    // Part colours by name: "skin", "body", "legs", "hair", "weapon", "accent", "eye".
    std::map<std::string, engine::Color> colors;
    std::map<std::string, Clip, std::less<>> clips;

    const Clip* FindClip(std::string_view name) const;
    engine::Color ColorOf(std::string_view part) const;
};

// "#rrggbb" → the colour; none for anything else.
std::optional<engine::Color> ParseColor(std::string_view text);
// Reads a model description; nothing (with the reason in error) when it is not one.
std::optional<FigureModel> ParseFigureModel(std::string_view json, std::string* error = nullptr);
// The model of a mesh name from the bundles (character or mob category by the name, the asset
// "<meshName>_Figure"), kept once read; null when there is none or it does not read (logged).
std::shared_ptr<const FigureModel> LoadFigureModel(std::string_view meshName);
// Forgets the kept models (tests, and a bundle reload).
void ClearFigureModels();

class UnitFigure : public engine::Behaviour {
public:
    void SetModel(std::shared_ptr<const FigureModel> model);
    const FigureModel* model() const { return model_.get(); }

    // Plays a clip from its start at the given speed; with queueIdle the model's "<name>_idle"
    // follows a clip that does not loop. With loop the clip repeats whatever its own setting.
    // Answers the clip's length at speed 1; 0 and nothing changes when there is no such clip.
    float Play(std::string_view clipName, bool queueIdle = false, float speed = 1.0f, bool loop = false);
    bool HasClip(std::string_view clipName) const;
    // Every clip stops: the pose shown now stays.
    void Stop() { playing_ = false; }
    const std::string& currentClip() const { return clip_; }
    float clipTime() const { return time_; }
    bool playing() const { return playing_; }
    // The pose shown now.
    Pose CurrentPose() const;

    // A colour laid over every part (alpha: how much of it shows); clear for none.
    void SetTint(engine::Color tint) { tint_ = tint; }
    engine::Color tint() const { return tint_; }
    // An outline around the whole figure (selection, skill target).
    void SetOutline(bool on, engine::Color color = engine::Color::FromBytes(255, 230, 80), float widthPx = 3.0f);
    bool outlined() const { return outline_; }
    engine::Color outlineColor() const { return outlineColor_; }
    // The figure's opacity (half for see-through).
    void SetAlpha(float alpha) { alpha_ = alpha; }
    // Turns the figure's transform on the ground plane to face a world point.
    void FaceTowards(engine::Vector3 target);
    // +1 the figure faces screen-right, -1 screen-left, seen through the camera.
    float FacingOnScreen(const engine::Camera& camera) const;

    // The parts as board shapes, back to front, feet at the transform's position (plus
    // footOffset, in world units), sized by the transform's world scale.
    void AppendShapes(std::vector<engine::render::BoardShape>& out, const engine::Camera& camera) const;
    engine::Vector3 footOffset{};
    // Multiplies the transform's scale for drawing only (a screen's model view sizes the figure
    // in its own units without touching the model's transform).
    float drawScale = 1.0f;

    // Advances the clip by the frame time.
    void Update() override;
    void Advance(float seconds);

private:
    std::shared_ptr<const FigureModel> model_;
    std::string clip_;
    const Clip* clipPtr_ = nullptr;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    bool playing_ = false;
    bool queueIdle_ = false;
    bool loop_ = false;
    engine::Color tint_ = engine::Color::clear();
    bool outline_ = false;
    engine::Color outlineColor_;
    float outlineWidth_ = 3.0f;
    float alpha_ = 1.0f;
};

}  // namespace Figure
