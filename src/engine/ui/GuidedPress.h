// A guided press: runs a button's click list as that button's own, even inside another button's
// click (the tutorial overlay's window presses the control it points at). UIButton::current()
// names the pressed button meanwhile, then the outer one again. Main thread only.
#pragma once

#include "engine/ui/UIButton.h"

namespace engine::ui {

void PressWithin(UIButton& button);

}  // namespace engine::ui
