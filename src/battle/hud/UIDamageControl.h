// The older floating-figure layer and its moving figure, kept for scenes that carry them; the
// turn battle uses UIBattleDamage.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
}

class UIDamageControl : public engine::MonoBehaviour {
public:
    // A figure template by its code ("Damage", "Heal", ...).
    struct Link {
        std::string CodeID;
        std::string templateName;
    };

    engine::Ref<engine::Camera> WorldCamera;
    engine::Ref<engine::Camera> GUICamera;
    float destroyTime = 2.0f;
    std::vector<Link> links;

    static UIDamageControl* Instance();
    static engine::Camera* GetWorld3DCamera();
    static engine::Camera* GetGUICamera();
    // The figure made, or null.
    engine::GameObject* ShowDamage(engine::GameObject* target, std::string_view damage, std::string_view codeID);

private:
    static inline engine::Ref<UIDamageControl> instance;
};

class UIDamage : public engine::MonoBehaviour {
public:
    bool IsPlayable = false;
    float Duration = 1.0f;
    engine::Vector3 Velocity;
    float ElapsedTime = 0;
    engine::Vector3 _accel{0, -1.2f, 0};

    void Play(engine::Vector3 velocity, float duration);
    void Update() override;
};
