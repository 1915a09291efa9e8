/*
 * Moves texture coordinates, turns objects towards a camera and plays character poses. The texture
 * components work on a widget's uvRect or a material's offset: one writes a keyed rectangle each
 * frame and puts the saved one back on disable, one adds a step per frame, one counts changes. The
 * pose helpers chain through a completion handler, which starts the idle pose when another pose
 * ends.
 */
#include "ui/widgets/Anim_UV.h"

#include <vector>

#include "base/EnumNames.h"
#include "enums/BattleClientEnums.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UITools.h"

// ---- Anim_UV -------------------------------------------------------------------------------------------

void Anim_UV::OnEnable() {
    // A material takes precedence: the texture widget is looked up only when neither the field nor
    // a renderer supplies one.
    if (!mat) {
        if (auto* renderer = GetComponent<engine::Renderer>()) mat = renderer->sharedMaterial;
    }
    if (!mat && !mTexture) mTexture = GetComponent<engine::ui::UITexture>();
    if (mat) {
        const engine::Vector2 offset = mat->mainTextureOffset();
        // Width and height stay 0 because Apply writes just x and y back to a material.
        m_SaveUvRect = {offset.x, offset.y, 0.0f, 0.0f};
    } else if (mTexture) {
        m_SaveUvRect = mTexture->uvRect;
    } else {
        UvRect = m_SaveUvRect;
        return;
    }
    UvRect = m_SaveUvRect;
}

void Anim_UV::Apply() {
    if (mat)
        mat->set_mainTextureOffset({UvRect.x, UvRect.y});
    else if (mTexture)
        mTexture->uvRect = UvRect;
}

void Anim_UV::Update() {
    Apply();
}

void Anim_UV::OnDisable() {
    if (!mat && !mTexture) return;
    UvRect = m_SaveUvRect;
    Apply();
}

// ---- UVAnim / UiTextureUvAnimation ---------------------------------------------------------------------

void UVAnim::OnEnable() {
    tex = GetComponent<engine::ui::UITexture>();
}

void UVAnim::LateUpdate() {
    engine::ui::UITexture* t = tex.get();
    if (!t) return;
    // With fTime 2, a frame of 0.02 s gives a step of 0.04, so an animRate.x of 0.5 moves x by
    // 0.02.
    const float step = engine::Time::deltaTime() * fTime;
    t->uvRect.x += animRate.x * step;
    t->uvRect.y += animRate.y * step;
}

void UiTextureUvAnimation::Awake() {
    mTexture = GetComponent<engine::ui::UITexture>();
    if (mTexture) OldUvRect = mTexture->uvRect;
}

void UiTextureUvAnimation::Update() {
    engine::ui::UITexture* t = mTexture.get();
    if (!t || t->uvRect == OldUvRect) return;
    OldUvRect = t->uvRect;
    ++changeCount;
}

// ---- Billboard ------------------------------------------------------------------------------------------

void Billboard::Start() {
    if (!m_MainCamera) m_MainCamera = engine::ui::UITools::FindCameraForLayer(0);
}

void Billboard::Update() {
    engine::Camera* cam = m_MainCamera.get();
    if (!cam) return;
    const engine::Vector3 e = cam->transform()->eulerAngles();
    // Pitch and yaw follow the camera, while roll is held at 0 so the object stays upright when
    // the camera tilts sideways.
    transform()->set_rotation(engine::Quaternion::Euler(e.x, e.y, 0.0f));
}

// ---- AnimationUtil --------------------------------------------------------------------------------------

std::string AnimationUtil::GetChEmotion(EUtil::CharEmotion emotion, std::string_view special) {
    if (!special.empty()) return std::string(special);
    // Idle has no suffix; without this case it would become "Pose_idle_idle".
    if (emotion == EUtil::CharEmotion::idle) return "Pose_idle";
    return "Pose_idle_" + base::EnumToString(emotion);
}

void AnimationUtil::PlayPoseThenIdle(engine::GameObject* ch, std::string_view pose) {
    if (!ch) return;
    engine::Ref<engine::GameObject> figure(ch);
    ChangeChEmotion(
        ch, pose, "Pose_idle",
        [figure](engine::TrackEntry* entry) {
            engine::GameObject* m = figure.get();
            // Looping idle completes again and again, so the name check keeps it from being
            // restarted on each pass.
            if (!m || !entry || entry->animationName == "Pose_idle") return;
            ChangeChEmotion(m, "Pose_idle", "", {}, true);
        },
        true);
}

void AnimationUtil::ChangeChEmotion(engine::GameObject* ch, std::string_view pose, std::string_view mixPose,
                                    engine::TrackEntry::Handler handler, bool loop) {
    (void)mixPose;
    (void)loop;
    if (!ch) {
        Debug::LogError("[ChangeChEmotion] CH is null, string : ");
        return;
    }
    const std::vector<engine::SkeletonAnimation*> skeletons =
        ch->GetComponentsInChildren<engine::SkeletonAnimation>();
    for (engine::SkeletonAnimation* s : skeletons) {
        const engine::SkeletonDataPtr& data = s->skeletonData();
        // Returning here also skips the handler below, while skeletons handled earlier keep the
        // new pose.
        if (!data || !data->FindAnimation(pose)) return;
        if (engine::SkeletonAnimationState* state = s->state()) state->SetAnimation(0, pose, pose != "Pose_Touch");
    }
    // One skeleton carries the handler, so a figure made of several does not report the same pose
    // several times.
    if (handler && !skeletons.empty()) {
        if (engine::SkeletonAnimationState* state = skeletons.front()->state())
            state->Complete.push_back(std::move(handler));
    }
}
