// SplashLogo: the first scene's logo, hidden when created and shown delayTime seconds after
// the scene starts. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIWidget.h"

class SplashLogo : public engine::MonoBehaviour {
public:
    float delayTime = 0.5f;
    engine::Ref<engine::ui::UITexture> MorvidLogo;

    void Awake() override;
    void Start() override;

private:
    engine::Routine ShowLogo();
};
