// The check every open-screen target test makes: the target resolves to a control that is shown,
// and its position is found.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/GameObject.h"
#include "tutorial/TutorialFunc.h"

inline engine::GameObject* ExpectShownTarget(Tutorial::AlarmPosition pos, int32_t value = 0) {
    engine::GameObject* go = Tutorial::TutorialFunc::GetAlarmTransform(pos, value);
    Tutorial::TutorialFunc::GetAlarmPosition(pos, value);
    EXPECT_TRUE(Tutorial::TutorialFunc::posCheck) << static_cast<int32_t>(pos) << " value " << value;
    EXPECT_TRUE(go && go->activeInHierarchy()) << static_cast<int32_t>(pos) << " value " << value;
    return go;
}
