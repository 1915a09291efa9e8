/*
 * Looks up objects in the loaded scenes by path or name, and turns clicks, drags and typing into
 * calls on UICamera and UIInput. A click or drag on a target maps it to a screen point, hit-tests
 * there, and then sends the press, any moves and the release under one touch id. Handlers may run
 * inside those calls and destroy objects, so the hit test comes first and Refs are held where an
 * object is needed afterwards. The searches for active names keep earlier answers in function
 * statics, which hold as long as detail::treeGeneration and the world's address stay the same.
 */
#include "engine/ui/UIDriver.h"

#include <algorithm>
#include <map>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/RuntimeInternal.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

namespace {

// The root objects of the loaded scenes (the kept scene included), in the order a search of
// every object meets them; objects being destroyed are left out. Read from the scenes' root
// lists: the headless player looks up its targets through here every frame.
std::vector<GameObject*> SceneRoots() {
    std::vector<GameObject*> roots;
    for (detail::SceneRecord* scene : detail::LoadedScenes(true)) {
        for (const auto& root : scene->roots) {
            if (root && !detail::Lifecycle::Destroying(root.get())) roots.push_back(root.get());
        }
    }
    return roots;
}

// A hit on a descendant counts as well: a button whose label takes the touch has still been
// reached.
bool Reached(const GameObject* hit, const GameObject* target) {
    return hit && target && hit->transform()->IsChildOf(target->transform());
}

void Dump(const GameObject* go, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += go->name();
    if (!go->activeSelf()) out += " (inactive)";
    if (const auto* label = go->GetComponent<UILabel>()) {
        out += " \"";
        for (char c : label->text()) {
            // Escaped so that a label of several lines does not break the dump's one line per
            // object.
            if (c == '\n') {
                out += "\\n";
            } else {
                out += c;
            }
        }
        out += '"';
    }
    if (const auto* button = go->GetComponent<UIButton>(); button && !button->isEnabled())
        out += " [disabled]";
    if (const auto* toggle = go->GetComponent<UIToggle>()) out += toggle->value() ? " [on]" : " [off]";
    if (const auto* input = go->GetComponent<UIInput>()) out += " <" + input->value() + ">";
    out += '\n';
    for (const auto& child : go->children()) Dump(child.get(), depth + 1, out);
}

}  // namespace

GameObject* UIDriver::Find(GameObject* root, std::string_view path) {
    if (root) {
        if (path.empty()) return root;
        Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // With "UI/Menu/Play", first is "UI" and rest is "Menu/Play"; with "UI" alone, rest is empty
    // and the call below answers the root object itself.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (GameObject* r : SceneRoots()) {
        if (r->name() != first) continue;
        // Roots may share a name, so a path that fails below one is tried below the next.
        if (GameObject* found = Find(r, rest)) return found;
    }
    return nullptr;
}

std::vector<GameObject*> UIDriver::Roots() {
    return SceneRoots();
}

GameObject* UIDriver::Find(std::string_view path) {
    return Find(nullptr, path);
}

namespace {

GameObject* FindActiveNamed(GameObject* go, std::string_view name) {
    // Nothing below an inactive object is active in the hierarchy, so the whole subtree can be
    // skipped.
    if (!go->activeInHierarchy()) return nullptr;
    if (go->name() == name) return go;
    for (const auto& child : go->children())
        if (GameObject* found = FindActiveNamed(child.get(), name)) return found;
    return nullptr;
}

// Past this many objects of one name, the walk finds the name's first active one.
constexpr size_t kNamedLooked = 16;

// Fills the first active object of each name still missing; answers the count still missing.
// lengths: a bit for each name's length (modulo 64): most objects' names are of no such length
// and are not compared at all.
// walk: the names looked for (the others are answered already).
size_t FindActiveEachBelow(GameObject* go, std::span<const std::string_view> names, uint64_t lengths,
                           const std::vector<bool>& walk, std::vector<GameObject*>& out, size_t missing) {
    if (!go->activeInHierarchy()) return missing;
    const std::string& name = go->name();
    // A cheap filter that never rejects a wanted name: lengths 5 and 69 share bit 5, and the full
    // comparison below settles such cases.
    if ((lengths >> (name.size() % 64)) & 1) {
        for (size_t i = 0; i < names.size(); ++i) {
            // The first object met keeps the slot. The loop runs on after a match because the same
            // name may be listed twice, and each slot counts towards missing.
            if (walk[i] && !out[i] && names[i] == name) {
                out[i] = go;
                if (--missing == 0) return 0;
            }
        }
    }
    for (const auto& child : go->children()) {
        missing = FindActiveEachBelow(child.get(), names, lengths, walk, out, missing);
        if (missing == 0) return 0;
    }
    return missing;
}

}  // namespace

std::vector<GameObject*> UIDriver::FindActiveEach(std::span<const std::string_view> names) {
    std::vector<GameObject*> out;
    FindActiveEach(names, out);
    return out;
}

void UIDriver::FindActiveEach(std::span<const std::string_view> names, std::vector<GameObject*>& out,
                              uint64_t namesKey) {
    // The last answer holds while nothing the walk looks at has changed (a headless player asks
    // the same names every frame, and most frames change no object's name, place or activeness).
    struct Last {
        uint64_t generation = 0;
        const void* world = nullptr;
        uint64_t namesKey = 0;
        std::vector<std::string> names;
        std::vector<GameObject*> found;
    };
    static Last last;
    const void* world = &detail::world();
    // A non-zero key equal to the last one settles it without looking at the names; otherwise they
    // are compared one by one.
    const bool sameNames = (namesKey != 0 && namesKey == last.namesKey) ||
                           (last.names.size() == names.size() && std::equal(names.begin(), names.end(), last.names.begin()));
    // Stored even when the old answer is reused, so names that matched by comparison can match by
    // key next time.
    last.namesKey = namesKey;
    if (sameNames && last.generation == detail::treeGeneration && last.world == world) {
        out.assign(last.found.begin(), last.found.end());
        return;
    }
    out.assign(names.size(), nullptr);
    const std::vector<GameObject*> roots = SceneRoots();
    // Most names are borne by no object or by one active one: those are answered from the
    // objects of that name, and only a name several active objects bear is left to the walk,
    // which meets them in the order it answers for. A screen that is not open costs nothing.
    size_t missing = 0;
    uint64_t lengths = 0;
    std::vector<bool> walk(names.size(), false);
    for (size_t i = 0; i < names.size(); ++i) {
        GameObject* only = nullptr;
        size_t active = 0;
        const std::span<GameObject* const> named = GameObject::Named(names[i]);
        // No active object leaves the slot null, exactly one among at most 16 namesakes is the
        // answer, and anything else goes to the walk. With 20 namesakes the loop stops at the
        // first active one, because the walk is needed whether or not others follow; if all 20 are
        // inactive it looks at each and the slot stays null.
        for (GameObject* go : named) {
            if (!go->activeInHierarchy()) continue;
            if (++active > 1 || named.size() > kNamedLooked) break;
            only = go;
        }
        if (active == 0) continue;
        if (active == 1 && named.size() <= kNamedLooked) {
            GameObject* root = only->transform()->root()->gameObject();
            // The walk starts from SceneRoots, so an object under any other root must not be an
            // answer here either.
            if (std::find(roots.begin(), roots.end(), root) != roots.end()) out[i] = only;
            continue;
        }
        walk[i] = true;
        ++missing;
        lengths |= uint64_t{1} << (names[i].size() % 64);
    }
    for (GameObject* r : roots) {
        if (missing == 0) break;
        missing = FindActiveEachBelow(r, names, lengths, walk, out, missing);
    }
    last.generation = detail::treeGeneration;
    last.world = world;
    if (!sameNames) last.names.assign(names.begin(), names.end());
    last.found.assign(out.begin(), out.end());
}

GameObject* UIDriver::FindShowing(std::string_view target) {
    // Answers hold while nothing a search looks at has changed (see FindActiveEach).
    struct Known {
        uint64_t generation = 0;
        const void* world = nullptr;
        // Null answers are kept too, so asking again for a closed screen is cheap. The transparent
        // std::less<> lets a string_view be looked up without building a string.
        std::map<std::string, GameObject*, std::less<>> found;
    };
    static Known known;
    const void* world = &detail::world();
    if (known.generation != detail::treeGeneration || known.world != world) {
        known.found.clear();
        known.generation = detail::treeGeneration;
        known.world = world;
    }
    if (const auto it = known.found.find(target); it != known.found.end()) return it->second;
    GameObject* found = FindShowingNow(target);
    // A search changes nothing, but be sure: only an answer of the tree it was found in is kept.
    if (known.generation == detail::treeGeneration && known.found.size() < 256)
        known.found.emplace(std::string(target), found);
    return found;
}

GameObject* UIDriver::FindShowingNow(std::string_view target) {
    const size_t slash = target.find('/');
    const std::string_view first = target.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : target.substr(slash + 1);
    // A name no object bears ends the search without walking the scenes.
    if (GameObject::Named(first).empty()) return nullptr;
    for (GameObject* r : SceneRoots()) {
        GameObject* named = FindActiveNamed(r, first);
        if (!named) continue;
        GameObject* found = Find(named, rest);
        // The first active namesake decides: if the path fails below it, later ones are not tried,
        // unlike in Find. Find also passes through inactive objects, hence the test of the result.
        return found && found->activeInHierarchy() ? found : nullptr;
    }
    return nullptr;
}

// A null object, or a layer without a camera, gives (0, 0).
Vector2 UIDriver::ScreenPointOf(const GameObject* go) {
    if (!go) return {};
    Vector3 world = go->transform()->position();
    if (const auto* box = go->GetComponent<BoxCollider>()) {
        // The box's center is in the object's local space and has to be transformed; a widget
        // gives its centre in world space already.
        world = go->transform()->TransformPoint(box->center);
    } else if (const auto* w = go->GetComponent<UIWidget>()) {
        world = w->worldCenter();
    }
    Camera* cam = UITools::FindCameraForLayer(go->layer());
    if (!cam) return {};
    Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

bool UIDriver::Click(GameObject* target) {
    if (!target) {
        EngineLog::Write(LogType::Error, "UIDriver.Click: no target");
        return false;
    }
    Vector2 pos = ScreenPointOf(target);
    Ref<GameObject> t(target);
    // Tested before the press, as handlers may move or destroy things. The touch is sent even if
    // something covers the target, and the answer is also false when the target is gone
    // afterwards.
    bool reached = Reached(UICamera::HitTest(pos), target);
    UICamera::ProcessPress(kTouchId, pos);
    UICamera::ProcessRelease(kTouchId, pos);
    return reached && static_cast<bool>(t);
}

bool UIDriver::Click(GameObject* root, std::string_view path) {
    GameObject* target = Find(root, path);
    if (!target) {
        EngineLog::Write(LogType::Error, "UIDriver.Click: nothing at '" + std::string(path) + "'");
        return false;
    }
    return Click(target);
}

GameObject* UIDriver::ClickAt(Vector2 screenPos) {
    GameObject* hit = UICamera::HitTest(screenPos);
    Ref<GameObject> ref(hit);
    UICamera::ProcessPress(kTouchId, screenPos);
    UICamera::ProcessRelease(kTouchId, screenPos);
    return ref.get();
}

GameObject* UIDriver::DragAt(Vector2 from, Vector2 delta, int32_t steps) {
    if (steps < 1) steps = 1;
    Ref<GameObject> hit(UICamera::HitTest(from));
    UICamera::ProcessPress(kTouchId, from);
    for (int32_t i = 1; i <= steps; ++i) {
        // Positions are measured from the start, so rounding does not build up and the last move
        // lands where the release happens: a delta of (80, 0) in 4 steps gives 20, 40, 60, 80.
        float f = static_cast<float>(i) / static_cast<float>(steps);
        UICamera::ProcessMove(kTouchId, from + delta * f);
    }
    UICamera::ProcessRelease(kTouchId, from + delta);
    return hit.get();
}

bool UIDriver::Drag(GameObject* target, Vector2 delta, int32_t steps) {
    if (!target) {
        EngineLog::Write(LogType::Error, "UIDriver.Drag: no target");
        return false;
    }
    Vector2 from = ScreenPointOf(target);
    bool reached = Reached(UICamera::HitTest(from), target);
    DragAt(from, delta, steps);
    return reached;
}

bool UIDriver::Type(UIInput* input, std::string_view text, bool submit) {
    if (!input) {
        EngineLog::Write(LogType::Error, "UIDriver.Type: no text input");
        return false;
    }
    Ref<UIInput> ref(input);
    if (!input->isSelected()) {
        GameObject* go = input->gameObject();
        // Clicked only when the touch would reach the input, since otherwise it would press
        // whatever covers it; focus is then set directly. The click may run handlers, so ref is
        // tested before input is used again.
        if (Reached(UICamera::HitTest(ScreenPointOf(go)), go)) Click(go);
        if (!ref) return false;
        if (!input->isSelected()) input->set_isSelected(true);
    }
    if (!ref) return false;
    input->Insert(text);
    // Insert may run handlers that destroy the input, hence the second look at ref.
    if (submit && ref) input->Submit();
    return static_cast<bool>(ref);
}

bool UIDriver::Type(GameObject* go, std::string_view text, bool submit) {
    UIInput* input = go ? go->GetComponent<UIInput>() : nullptr;
    if (!input) {
        EngineLog::Write(LogType::Error, "UIDriver.Type: no text input on the object");
        return false;
    }
    return Type(input, text, submit);
}

std::string UIDriver::LabelText(GameObject* root, std::string_view path) {
    GameObject* go = Find(root, path);
    const UILabel* label = go ? go->GetComponent<UILabel>() : nullptr;
    if (!label) {
        EngineLog::Write(LogType::Error, "UIDriver.LabelText: no label at '" + std::string(path) + "'");
        return {};
    }
    return label->text();
}

std::string UIDriver::DumpTree(const GameObject* root) {
    std::string out;
    if (root) Dump(root, 0, out);
    return out;
}

std::string UIDriver::DumpScene() {
    std::string out;
    for (GameObject* r : SceneRoots()) Dump(r, 0, out);
    return out;
}

void UIDriver::PressBack() {
    // The back key is represented by Escape and goes through Input, so no touch or hit test is
    // involved.
    Input::InjectKeyPress(KeyCode::Escape);
}

}  // namespace engine::ui
