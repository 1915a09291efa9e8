// A fresh engine world with one interface root built the toolkit's way: 1280 x 720 screen,
// a Flexible root (so one virtual pixel is one screen pixel) whose origin is the screen's
// centre, and its camera with the event system.
#pragma once

#include "engine/Camera.h"
#include "engine/ui/UI.h"
#include "support/EngineTest.h"

class ToolkitTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ui::UITools::ResetToolkitForTests();
        root_ = engine::ui::Build::Root("UI Root");
        rootObject_ = root_->gameObject();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::ui::UITools::ResetToolkitForTests();
    }

    // The screen point of a point in the root's space.
    static engine::Vector2 ScreenAt(float x, float y) { return {640.0f + x, 360.0f + y}; }

    engine::ui::UIRoot* root_ = nullptr;
    engine::GameObject* rootObject_ = nullptr;
};
