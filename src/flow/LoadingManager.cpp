/*
 * Chooses a wait by destination scene, then a coroutine sits it out and starts the load.
 */
#include "flow/LoadingManager.h"

#include "flow/Managers.h"
#include "flow/StageManager.h"


void LoadingManager::LoadScene() {
    StageManager* stage = Managers::CurrentStage();
    fTime = stage && stage->DestinationSceneType() == EUtil::SceneType::Title ? 0.1f : 3.0f;
    StartCoroutine(WaitAndLoad());
}

engine::Routine LoadingManager::WaitAndLoad() {
    co_await engine::WaitForSeconds{fTime};
    // Looked up again, since the managers may be gone after the wait.
    if (StageManager* stage = Managers::CurrentStage()) stage->BeforeLoadSceneNext();
}
