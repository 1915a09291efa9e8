// CFunc's rendering helpers: the interface shaders by name, shader and tint changes on the
// renderers of a model, and particle scale, speed and size changes on an effect. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Animation;
class GameObject;
class Renderer;
class Transform;
}  // namespace engine

namespace CFunc {

enum class MeshRendererColor : int32_t { Black = 0 };

// "Unlit/Transparent Gray 1" when gray, else "Unlit/Transparent Colored".
std::string GetSpriteColorShader(bool isGray);
std::string GetColorShader(bool isGray);
// "Unlit/Transparent Colored (Gray)" when gray, else "Unlit/Transparent Colored".
std::string GetColorShaderNoScroll(bool isGray);

// The renderers of the object and its active descendants take the shader on their own material.
void ChildMeshRendererChangeShader(engine::GameObject* gameObject, std::string_view strName);
// The model's renderers (active ones) take the tint palette: Origin when not a target, My for a
// target of the player's team, Enemy for another target.
void MeshRendererColorChange(engine::GameObject* obj, bool isMyTeam, bool isTarget);
// Black: the Black palette, no textured outline and an outline width of 0.2.
void MeshRendererColorChange(engine::Renderer* sRen, MeshRendererColor color);
// Changes nothing (kept for its callers).
void MeshRendererColorChange(engine::GameObject* obj, MeshRendererColor color);

// Particle systems below the object (inactive ones too) whose object's name holds "resize_02"
// take the scale vResizeTwo, other names holding "resize" vResizeOne.
void ParticleScaleChange(engine::GameObject* obj);
// Every particle system below the object (inactive ones too) simulates at ScreenState.ParticleSpeed.
void ParticleSpeedModeChange(engine::GameObject* obj, float speed);
// The particle systems of the node and its active descendants: start size and speed × fScale × 0.1.
void SetParticleSize(engine::Transform* t, float fScale);
// Every state of the animation at its end.
void GoToLastAnimation(engine::Animation* animation);
// The lobby's character camera object (found by its name, which stands for its tag), or null.
engine::GameObject* CharCameraLobby();
// A development mesh the game never draws: nothing.
inline void CreateTestMesh(engine::Transform* node, int32_t layerIndex, float size) {
    (void)node, (void)layerIndex, (void)size;
}

}  // namespace CFunc
