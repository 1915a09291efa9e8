// Scenes are named builders that make a scene's objects. Loading a scene in Single
// mode destroys every root object not kept with DontDestroyOnLoad and unloads the
// loaded scenes; Additive adds the new scene beside them. LoadScene completes at the
// start of the next frame, as the original engine's does; LoadSceneAsync spreads the
// load over a few frames with progress. The objects kept across loads live in their
// own scene, "DontDestroyOnLoad", which counts as loaded for searches.
//
//   SceneManager::RegisterScene("Lobby", [] {
//       auto* hud = engine::GameObject::Create("HUD");
//       hud->AddComponent<LobbyHud>();
//   });
//
// Objects a builder creates join the scene being loaded, and wake when the builder
// returns (before the sceneLoaded callbacks).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// A handle to a scene; 0 is no scene. Stays a valid handle after the scene
// unloads, reading as not loaded.
struct Scene {
    int32_t handle = 0;

    bool IsValid() const;
    bool isLoaded() const;
    // "" for an invalid scene.
    const std::string& name() const;
    int32_t rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    friend bool operator==(Scene a, Scene b) { return a.handle == b.handle; }
};

enum class LoadSceneMode { Single, Additive };

// An asynchronous scene load (or unload). progress goes 0 .. 0.9 while loading and
// stops at 0.9 while allowSceneActivation is false; activation then takes place at
// the start of a frame, progress becomes 1 and isDone true.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void set_allowSceneActivation(bool value) { allowSceneActivation_ = value; }
    // Called once when it is done (at once if it already is).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    // For the scene manager.
    void Complete();
    void set_progress(float value) { progress_ = value; }

private:
    float progress_ = 0.0f;
    bool isDone_ = false;
    bool allowSceneActivation_ = true;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    // Scenes are code: registrations outlive Runtime::ResetForTests. Registering a
    // name again replaces its builder.
    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);

    // Completes at the start of the next frame. An unknown name logs an error and
    // changes nothing.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Answers nullptr (after an error line) for an unknown name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects at the start of the next frame. nullptr (and an
    // error line) when no loaded scene has that name or it is the only one.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    // The scene new objects join.
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    // Loaded scenes in load order, without the DontDestroyOnLoad scene.
    static int32_t sceneCount();
    static Scene GetSceneAt(int32_t index);
    static Scene GetSceneByName(std::string_view name);
    static std::vector<std::string> GetLoadedSceneNames();

    // Called after a scene is built and its objects woke. Answers a handle for removal.
    static int32_t AddSceneLoadedListener(std::function<void(Scene, LoadSceneMode)> listener);
    static void RemoveSceneLoadedListener(int32_t handle);
    static int32_t AddSceneUnloadedListener(std::function<void(Scene)> listener);
    static void RemoveSceneUnloadedListener(int32_t handle);
};

}  // namespace engine
