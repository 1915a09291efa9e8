// The stage nodes of a conversation: camera shakes, the background camera and backing image,
// actor zooms, device vibration, the picture slots, objects switched on or off, the effects the
// story screen shows (kept by id so later nodes can recolour or remove them), particles, and the
// node that starts a battle. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "presentation/CameraShakes.h"
#include "story/engine/StoryNodes.h"

namespace Story {

class Actor;

class ShakeCameraNode : public Node {
public:
    ShakeEffect::Properties BGProperties, ChProperties;
    float WaitTime = 0.0f;
    std::string_view Kind() const override { return "ShakeCameraNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
};

class ShakeStoryCameraNode : public Node {
public:
    ShakeEffect::Properties properties;
    float WaitTime = 0.0f;
    std::string_view Kind() const override { return "ShakeStoryCameraNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
};

class CameraOnOffNode : public Node {
public:
    enum class CameraTarget : int32_t { BgCamera = 0, BgBackImage = 1 };
    bool Active = false;
    CameraTarget Target = CameraTarget::BgCamera;
    std::string_view Kind() const override { return "CameraOnOffNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
};

class ZoomNode : public Node {
public:
    bool directZoom = false;
    float zoomTime = 0.0f;
    bool zoomRetain = false;
    float zoomDuration = 0.0f;
    float zoomValue = 0.0f;
    std::string targetActor;
    engine::Vector3 originValue;
    engine::Ref<Actor> actor;
    std::string_view Kind() const override { return "ZoomNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
    void Reset_Node() override { actor.reset(); }
    void SetZoom(engine::Vector3 value);

private:
    engine::Routine Zoom();
    engine::Routine ZoomWait();
};

// The device takes milliseconds; the node's wait is the same span in seconds (PlayTime / 1000).
class VibratePlatformNode : public Node {
public:
    int64_t PlayTime = 0;
    bool IsWait = false;
    std::string_view Kind() const override { return "VibratePlatformNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
};

class ItemTextureNode : public Node {
public:
    bool Active = false;
    std::string ItemImageName;
    ActorPosition Position = ActorPosition::Left;
    bool UseCustomScale = false;
    engine::Vector3 CustomScale;
    std::string_view Kind() const override { return "ItemTextureNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
};

// Switches an object of the story screen (found by its path under the screen) on or off.
class SetActiveGameobjectNode : public Node {
public:
    std::string object_to_modify;
    bool set_active = true;
    std::string_view Kind() const override { return "SetActiveGameobjectNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
    void Finish_Node() override;
    void Reset_Node() override { object_to_modify.clear(); }
};

// An authored switch that is no node: when its entry is first live it switches the object of the
// path on (looked up as SetActiveGameobjectNode does) and removes its own entry.
class SetActiveOnAwake : public engine::MonoBehaviour {
public:
    std::string object_to_activate;
    void Start() override;
};

enum class EffectPosition : int32_t { Right = 0, Center = 1, Left = 2, Custom = 3 };
enum class EffectDepth : int32_t { BehindCharacter = 0, AboveCharacter = 1 };

class EffectNode : public Node {
public:
    std::string EffectName;
    std::string RunEffectPath;  // an existing object of the story screen, shown when no template is named
    EffectPosition EffectPos = EffectPosition::Right;
    EffectDepth Depth = EffectDepth::BehindCharacter;
    engine::Vector3 CustomEffectPosition;  // thousandths of a world unit
    engine::Vector3 EffectRotation;
    bool ScaleChange = false;
    engine::Vector3 EffectScale = engine::Vector3::one();
    float PlayTime = 0.0f;
    bool IsWaitEffect = false;
    bool DestroyEffectWhenDone = false;
    int32_t EffectID = -1;
    engine::Ref<engine::GameObject> RunEffect;

    std::string_view Kind() const override { return "EffectNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
    void Reset_Node() override { RunEffect.reset(); }

protected:
    // Steps of the run up to the wait: the instance made, placed, layered and registered.
    void ShowEffect();
    void FinishOrWait();

private:
    engine::Routine WaitEffect();
};

// An effect with a shake of the story camera some time after it shows.
class EffectCainAbelNode : public EffectNode {
public:
    ShakeEffect::Properties properties;
    float StartWaitCameraShake = 0.0f;
    std::string_view Kind() const override { return "EffectCainAbelNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;

private:
    engine::Routine WaitShakeCamera();
};

class EffectDeleteNode : public Node {
public:
    int32_t DeleteEffectID = -1;
    std::string_view Kind() const override { return "EffectDeleteNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
};

class EffectChSetColorNode : public Node {
public:
    int32_t TargetEffectID = -1;
    std::string objName;
    engine::Vector4 SetColor;
    std::string_view Kind() const override { return "EffectChSetColorNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
};

class PlayParticleNode : public Node {
public:
    engine::Vector3 particlePosition;
    std::string particle;  // the "ui" template
    engine::Ref<engine::GameObject> obj_par;
    std::string_view Kind() const override { return "PlayParticleNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
    void Reset_Node() override { obj_par.reset(); }
    void DeleteParticle();
};

// Starts a battle against the computer on the main-story deck; the scene change ends the story.
class BattleStartNode : public Node {
public:
    int32_t stageId = 0;
    std::string_view Kind() const override { return "BattleStartNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
};

// Plays the intro video over the story and finishes when it has played. Without the UI root's
// video object, or with a video that is never prepared, it finishes after kVideoLimit seconds.
class VideoPlayNode : public Node {
public:
    static constexpr float kVideoLimit = 3.0f;
    std::string_view Kind() const override { return "VideoPlayNode"; }
    void Run_Node() override;

private:
    engine::Routine WaitVideo();
};

// A marker with nothing to play: it finishes after its log line.
class VideoNode : public Node {
public:
    std::string_view Kind() const override { return "VideoNode"; }
    void Run_Node() override;
};

class SkillUpgradeNode : public Node {
public:
    std::string_view Kind() const override { return "SkillUpgradeNode"; }
    void Run_Node() override { Finish_Node(); }
};

}  // namespace Story
