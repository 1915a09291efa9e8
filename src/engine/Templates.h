// Named templates: builder functions that make a GameObject tree, the stand-in for
// the original engine's saved objects ("Mgr/Managers", a screen's bundle template).
// The engine makes the root (named after the last part of the template name, active)
// and the builder fills it; Object::Instantiate then names it "<name>(Clone)".
//
//   engine::Templates::Register("Mgr/Managers", [](engine::GameObject& root) {
//       root.AddComponent<Managers>()->someField = 3;  // set before Awake
//       engine::GameObject::Create("Child", root.transform());
//   });
//
// The builder runs with waking held back: every component it adds wakes (Awake,
// OnEnable) after it returns, in the order they were added, on objects then active.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

class Templates {
public:
    using Builder = std::function<void(GameObject& root)>;

    // Templates are code: registrations outlive Runtime::ResetForTests. Registering a
    // name again replaces its builder.
    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);

    // As Object::Instantiate(name, parent).
    static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
};

}  // namespace engine
