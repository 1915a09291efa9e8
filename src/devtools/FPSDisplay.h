// FPSDisplay: a development overlay that draws the smoothed frame time and frame rate in the
// top-left corner through the engine's immediate-mode drawing.
#pragma once

#include <string>

#include "engine/Component.h"

class FPSDisplay : public engine::MonoBehaviour {
public:
    // The smoothed frame time in seconds (scaled time).
    float deltaTime = 0.0f;

    // "{0:0.0} ms ({1:0.} fps)"
    std::string Text() const;

    void Awake() override;
    void Update() override;

private:
    void OnGUI();
};
