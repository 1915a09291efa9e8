// The global state of CFunc: every changeable field with its initial value, and the group
// resets. The one table below both defines the fields and restores them, so a reset can
// never drift from the initial values.
#include <utility>

#include "core/CFunc.h"
#include "core/enums/BattleClientEnums.h"
#include "core/enums/ContentEnums.h"
#include "core/enums/SystemEnums.h"

// Field, initial value. Handles and records start as null, lists empty.
#define CFUNC_STATE_FIELDS(X)                            \
    /* 1. Scene anchors */                               \
    X(tUI, {})                                           \
    X(UIChild, {})                                       \
    X(UIHUD, {})                                         \
    X(UIHUDLobby, {})                                    \
    X(UIHUDBattle, {})                                   \
    X(UIHUDBattleTextList, {})                           \
    X(UIHUDBattleFirstLabel, {})                         \
    X(tUIBattle, {})                                     \
    X(LobbyMain, {})                                     \
    X(LobbyMainCh, {})                                   \
    X(BattleBG, {})                                      \
    X(BGAttachPoint, {})                                 \
    X(UIBoxDirection, {})                                \
    X(UITutorialTR, {})                                  \
    X(LobbyChar, {})                                     \
    X(LobbyPVP, {})                                      \
    X(LobbyMgr, {})                                      \
    X(LobbyPVPMathing, {})                               \
    X(CameraNode, {})                                    \
    X(LeaderSkillPoint_Mine, {})                         \
    X(LeaderSkillPoint_Enermy, {})                       \
    X(FxPoint_Center, {})                                \
    X(CamMain, {})                                       \
    X(CamChar, {})                                       \
    X(CamUI, {})                                         \
    X(CamMainShake, {})                                  \
    X(cCan, {})                                          \
    X(g3DMap, {})                                        \
    X(Bg_Effect, {})                                     \
    X(objEffect, {})                                     \
    X(BgmObj, {})                                        \
    X(LoggerServer, {})                                  \
    X(fOpt, {})                                          \
    X(fMgr, {})                                          \
    X(uFreeBattle, {})                                   \
    X(Click, {})                                         \
    X(matCh_S, {})                                       \
    X(matCh_S_Gray, {})                                  \
    X(tweenAlpha, {})                                    \
    /* 2. Connection and scene-change flags */           \
    X(isConnecting, false)                               \
    X(isReConnecting, false)                             \
    X(IsReconnectLogin, false)                           \
    X(isStartLoadingReset, false)                        \
    X(IsFadeInFinished, false)                           \
    X(IsUINotTouch, false)                               \
    X(IsLobbyBattlePause, false)                         \
    /* 3. Login and world selection */                   \
    X(AccessLoginInfo, {})                               \
    X(BeforeLoginInfo_, {})                              \
    X(BeforeLoginInfo__, {})                             \
    X(TargetLoginType, EUtil::LoginType::Guest)          \
    X(Msg, {})                                           \
    X(WorldInfoUsers, {})                                \
    X(SelectServer, {})                                  \
    X(Maintenance_Status, 0)                             \
    X(CookieString, {})                                  \
    X(szEventTime, {})                                   \
    X(ArenaSeasonPopupList, {})                          \
    X(ArenaSeasonUIType, EUtil::ArenaSesaonUIType::None) \
    /* 4. Mirrors of local settings */                   \
    X(SelectVoice, "none")                               \
    X(Selectlanguage, engine::SystemLanguage::Unknown)   \
    X(IsCutSceneAuto, false)                             \
    X(IsBModeTuto, false)                                \
    /* 5. Hand-over and screen-state flags */            \
    X(IsSlotPlay, false)                                 \
    X(IsFormationChange, false)                          \
    X(IsLobbyCharOpen, true)                             \
    X(IsCameraAni, false)                                \
    X(SkillAnimation, false)                             \
    X(IsBattleVideoPlay, false)                          \
    X(checkAddskill, {})                                 \
    X(ParticleSpeed, 1.0f)                               \
    X(VibrateTime, 10)                                   \
    /* 6. Flags only the resets write */                 \
    X(IsBoxOpenEnable, false)                            \
    X(GotoCurrecyType, 0)                                \
    X(isArenaReJoin, false)                              \
    X(skillMode, false)                                  \
    X(IsGetUnitNew, false)                               \
    X(IsGetSkillNew, false)                              \
    X(UnitNewIds, {})                                    \
    X(SkillNewIds, {})                                   \
    X(SubStoryGameUnitID, 0)                             \
    X(SubStoryGameCostumeID, 0)                          \
    X(SubStoryNewGame, false)                            \
    X(SubStoryLobbyAlarm, false)                         \
    X(IsStoryMain, false)                                \
    X(BeforeGameMode, static_cast<GameMode>(0))          \
    X(IsGoToTraining, false)                             \
    X(LosePopupType, EUtil::LosePopupType::None)         \
    X(IsSweepAfter, false)                               \
    X(IsCostumeChange, false)                            \
    X(IsSlotChange, false)                               \
    X(DirectionBoxId, 0)                                 \
    /* 8. Working state of helpers */                    \
    X(n, {})                                             \
    X(szDeviceModel, {})                                 \
    X(OriginVolumeBGM, 0.0f)                             \
    X(IsVolumeSet, false)

#define CFUNC_DEFINE_FIELD(name, ...) decltype(CFunc::name) CFunc::name = __VA_ARGS__;
CFUNC_STATE_FIELDS(CFUNC_DEFINE_FIELD)
#undef CFUNC_DEFINE_FIELD

void CFunc::ResetDataFields() {
    SubStoryGameCostumeID = 0;
    SubStoryGameUnitID = 0;
    IsStoryMain = false;
    IsGoToTraining = false;
    UnitNewIds.clear();
    SkillNewIds.clear();
}

void CFunc::ClearGameModeFields() {
    IsStoryMain = false;
    IsGoToTraining = false;
}

void CFunc::ResetAllForTests() {
#define CFUNC_RESET_FIELD(name, ...)                 \
    {                                                \
        decltype(CFunc::name) initial = __VA_ARGS__; \
        CFunc::name = std::move(initial);            \
    }
    CFUNC_STATE_FIELDS(CFUNC_RESET_FIELD)
#undef CFUNC_RESET_FIELD
    PlayerObjectIDSource = nullptr;
    PlayerMemberIDSource = nullptr;
}
