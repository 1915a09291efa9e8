// The global state of CFunc: the area groups, and the group resets. Each group's initial
// values are its struct's member initialisers, so a reset can never drift from them.
#include <utility>

#include "core/CFunc.h"
#include "core/CFunc_HandOver.h"
#include "core/CFunc_HelperState.h"
#include "core/CFunc_LinkFlags.h"
#include "core/CFunc_LoginState.h"
#include "core/CFunc_SceneAnchors.h"
#include "core/CFunc_ScreenFlags.h"
#include "core/CFunc_SettingMirrors.h"

namespace CFunc {
SceneAnchors Scene;
LinkFlags Link;
LoginState Login;
SettingMirrors Mirror;
ScreenFlags ScreenState;
HandOverFlags HandOver;
HelperState Work;
}  // namespace CFunc

void CFunc::ResetDataFields() {
    HandOver.SubStoryGameCostumeID = 0;
    HandOver.SubStoryGameUnitID = 0;
    HandOver.IsStoryMain = false;
    HandOver.IsGoToTraining = false;
    HandOver.UnitNewIds.clear();
    HandOver.SkillNewIds.clear();
    Link.isPermissionCheck = false;
}

void CFunc::ClearGameModeFields() {
    HandOver.IsStoryMain = false;
    HandOver.IsGoToTraining = false;
}

void CFunc::ResetAllForTests() {
    Scene = {};
    Link = {};
    Login = {};
    Mirror = {};
    ScreenState = {};
    HandOver = {};
    Work = {};
    PlayerObjectIDSource = nullptr;
    PlayerMemberIDSource = nullptr;
}
