#include "flow/LoadingManager.h"

#include "core/Managers.h"
#include "core/StageManager.h"

namespace {
StageManager* Stage() {
    return Managers::IsInstance() ? Managers::I()->StageMgr() : nullptr;
}
}  // namespace

void LoadingManager::LoadScene() {
    StageManager* stage = Stage();
    fTime = stage && stage->DestinationSceneType() == EUtil::SceneType::Title ? 0.1f : 3.0f;
    StartCoroutine(WaitAndLoad());
}

engine::Routine LoadingManager::WaitAndLoad() {
    co_await engine::WaitForSeconds{fTime};
    if (StageManager* stage = Stage()) stage->BeforeLoadSceneNext();
}
