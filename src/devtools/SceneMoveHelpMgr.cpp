#include "devtools/SceneMoveHelpMgr.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"

SceneMoveHelpMgr* SceneMoveHelpMgr::Ins() {
    if (engine::GameObject* go = engine::GameObject::Find("SceneMoveHelpMgr")) {
        if (auto* found = go->GetComponent<SceneMoveHelpMgr>()) return found;
        return go->AddComponent<SceneMoveHelpMgr>();
    }
    // Kept out of the scenes it switches between: deactivating the previous scene's roots would
    // otherwise stop its own change half-way.
    engine::GameObject* go = engine::GameObject::Create("SceneMoveHelpMgr");
    engine::Object::DontDestroyOnLoad(go);
    return go->AddComponent<SceneMoveHelpMgr>();
}

void SceneMoveHelpMgr::OnAddActiveScene(std::string_view sceneName) {
    if (NowLoadingNextScene) return;
    NowLoadingNextScene = true;
    StartCoroutine(AddActiveScene(std::string(sceneName)));
}

engine::Routine SceneMoveHelpMgr::AddActiveScene(std::string sceneName) {
    const engine::Scene previous = engine::SceneManager::GetActiveScene();
    std::shared_ptr<engine::AsyncOperation> load =
        engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    if (!load) {
        NowLoadingNextScene = false;
        co_return;
    }
    co_await engine::WaitUntil{[load] { return load->isDone(); }};
    for (engine::GameObject* root : previous.GetRootGameObjects()) root->SetActive(false);
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(sceneName));
    co_await engine::WaitForEndOfFrame{};
    NowLoadingNextScene = false;
}

void SceneMoveHelpMgr::OnGotoLobby() {
    StartCoroutine(GotoLobby());
}

engine::Routine SceneMoveHelpMgr::GotoLobby() {
    co_return;
}
