// Texture-coordinate animation of a texture widget or a material: Anim_UV applies a rectangle
// that an animation clip keys and restores the start value when disabled; UVAnim scrolls at a
// constant rate; UiTextureUvAnimation notices changes made from outside and marks the widget
// changed. Billboard turns its object to face a camera; AnimationUtil picks and plays the
// emotion poses of skeletal 2D characters. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "enums/BattleClientEnums.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/UIWidget.h"

class Anim_UV : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<Anim_UV>(*this);
    }

    engine::MaterialPtr mat;
    engine::Ref<engine::ui::UITexture> mTexture;
    engine::Rect UvRect;
    engine::Rect m_SaveUvRect;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Apply();
};

class UVAnim : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UVAnim>(*this);
    }

    engine::Vector2 animRate{1.0f, 0.0f};  // per second
    float fTime = 1.0f;
    engine::Ref<engine::ui::UITexture> tex;

    void OnEnable() override;
    void LateUpdate() override;
};

class UiTextureUvAnimation : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UiTextureUvAnimation>(*this);
    }

    engine::Rect OldUvRect{0.0f, 0.0f, 1.0f, 1.0f};
    engine::Ref<engine::ui::UITexture> mTexture;
    // How often the widget was marked changed (its geometry rebuilt).
    int32_t changeCount = 0;

    void Awake() override;
    void Update() override;
};

class Billboard : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<Billboard>(*this);
    }

    engine::Ref<engine::Camera> m_MainCamera;

    void SetCamera(engine::Camera* camera) { m_MainCamera = camera; }

    void Start() override;
    void Update() override;
};

class AnimationUtil {
public:
    // The special name when given; else "Pose_idle" for idle and "Pose_idle_" + the emotion's name.
    static std::string GetChEmotion(EUtil::CharEmotion emotion, std::string_view special = {});
    // Plays the pose on track 0 of every skeletal animation under ch (once for "Pose_Touch",
    // looping otherwise), stopping at the first skeleton without it; the handler joins the
    // completion notification of the first skeleton's state. mixPose and loop are not used.
    static void ChangeChEmotion(engine::GameObject* ch, std::string_view pose, std::string_view mixPose,
                                engine::TrackEntry::Handler handler, bool loop);
    // The pose, then "Pose_idle" again whenever a pose other than idle ends.
    static void PlayPoseThenIdle(engine::GameObject* ch, std::string_view pose);
};
