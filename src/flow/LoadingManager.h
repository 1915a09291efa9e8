#pragma once
// LoadingManager: the loading scene's short wait before the destination loads (0.1 s before the
// title, 3 s before every other scene). The scene's count-down (NextSceneLoad) asks too; the
// first call wins, since the stage manager ignores a call while a load runs.
#include "engine/Component.h"
#include "engine/Routine.h"

class LoadingManager : public engine::MonoBehaviour {
public:
    float fTime = 0.0f;

    void Start() override { LoadScene(); }
    void LoadScene();

private:
    engine::Routine WaitAndLoad();
};
