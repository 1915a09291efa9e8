// The fixture of the widget suites: the toolkit's world (ToolkitTest) with the development
// option set on, so the warnings and ordinary lines the widgets write reach the captured log.
#pragma once

#include "core/TovGameOption.h"
#include "engine/GameObject.h"
#include "engine/ui/ToolkitFixture.h"

class WidgetTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        auto* option = engine::GameObject::Create("GameOption")->AddComponent<TovGameOption>();
        option->debugLog = true;
    }
};
