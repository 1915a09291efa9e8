/*
 * Smooths the frame time in Update and draws it from a callback registered in Awake.
 */
#include "devtools/FPSDisplay.h"

#include "base/CsFormat.h"
#include "engine/Camera.h"
#include "engine/ImmediateGui.h"
#include "engine/Time.h"

void FPSDisplay::Awake() {
    engine::ImmediateGui::AddDrawer(this, [this] { OnGUI(); });
}

void FPSDisplay::Update() {
    // Each frame closes a tenth of the gap: from 0.020, a frame of 0.030 gives 0.021. Single
    // spikes hardly show, and the value climbs from 0 over the first frames.
    deltaTime += (engine::Time::deltaTime() - deltaTime) * 0.1f;
}

std::string FPSDisplay::Text() const {
    return base::CsFormat::Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000.0f, 1.0f / deltaTime);
}

void FPSDisplay::OnGUI() {
    const int32_t w = engine::Screen::width();
    const int32_t h = engine::Screen::height();
    engine::GuiStyle style;
    style.fontSize = h * 3 / 100;
    engine::ImmediateGui::set_color(engine::Color{0.6f, 0.6f, 0.6f, 1.0f});
    engine::ImmediateGui::Label(
        engine::Rect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h * 2 / 100)), Text(), style);
}
