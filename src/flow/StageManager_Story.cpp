// The stage manager's story scenes by key: the world map's story replay, the story rewards and the
// development commands play a scene with the next one queued after it.
#include "flow/StageManager.h"
#include "diagnostics/Debug.h"
#include "story/UICutScene.h"

bool StageManager::PlayBattleCutScene(const std::string& cutScene, const std::string& titleKey,
                                      const std::string& epKey, int32_t endAction, const std::string& nextCutScene) {
    Debug::Log("Shell 2" + cutScene, DLogType::Log);
    const bool played = Story::PlayConversation(cutScene, titleKey, epKey, endAction, nextCutScene);
    if (UICutScene* screen = UICutScene::GetInst()) screen->SetResetBundle(false);
    return played;
}
