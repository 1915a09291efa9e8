// The tutorial's vocabulary: the action tags of its steps and the game events that steps wait
// for, with their names (logged, and some read as data).
#pragma once

#include <cstdint>
#include <string>

namespace Tutorial {

enum class TutorialAction : int32_t {
    AlarmActive = 0, AI = 1, AIStopSet = 2, BattleStart = 3, ClickAnywhere = 4, ClickBlock = 5, ClickUnit = 6,
    TutoSet = 7, Dialogue = 8, DisableDialogue = 9, GetSkill = 10, LobbyButtonClick = 11, StoryButton = 12,
    Wait = 13, WaitProcedure = 14, ChangeLayer = 15, GachaSetBox = 16, ResetBattleUI = 17, UnitSkillActive = 18,
    SkillCardClick = 19, SlotChange = 20, TurnEndClick = 21, UnitSay = 22, BattleSceneStart = 23,
    UICutSceneActive = 24, UICameraActive = 25, BattleController_SetStart = 26, GameEnd = 27,
    StartConverSation = 28, NextSequence = 29, GoToLobby = 30, GoToFormation = 31, WaitAction = 32, InfoSet = 33,
    SaveTutorial = 34, SetNickname = 35, SceneWait = 36, InfoPopup = 37, Branch = 38, LobbyClear = 39,
    BuffBlockActive = 40, Unlock = 41, LobbyAlarmActive = 42, RoomUIUp = 43, BattleClear = 44, UITutorialStart = 45,
};

// TutorialWaitAction.WaitAction: what the game reports to a waiting step.
enum class WaitAction : int32_t {
    Set_BattleStart = 0, BoxOpen = 1, BattleEnd = 2, Win = 3, Lose = 4, UIGacha = 5, StoryStart = 6, LobbyMode = 7,
    BattleSceneStart = 8, RunBox = 9, UIFormationInit = 10, GetBoxNewContent = 11, UITutorialStart = 90,
    RequestReceive = 100, RequestSelecct = 110, RoomEntrancePopup = 120, RoomShopPopup = 130,
    RoomStoragePopup = 140, RoomComfortPopup = 150, Equip = 200, ChLevelUp = 210, UserInfo = 220,
    ProfileDice = 221, DailyDungeon = 230, WeeklyDungeon = 240, ChStory = 250, Collection = 260,
    CollectionCheck = 270, ManufactureCheck = 280, ChangeNickName = 290, ExitNickNamePopup = 300,
    ConfirmedGachaGet = 310, CloseReveiw = 315, UISummon = 320, GuildEnter = 330, OutDoorEnter = 400,
    OutDoor_PVPEnter = 405, InventoryEnter = 410, EquipElevate = 420, EquipMaking = 430, FairArenaInfo = 440,
    HighArenaInfo = 450, TeamSave = 460, EquipReinforce = 470, TutorialSaveReward = 480, ChLevelupShow = 490,
    EquipReinforceShow = 500, AutoBattleRewardList = 510, AutoBattleRewardUpgrade = 511,
    CollectionRewardGet = 520, ColosseumEnter = 530, AltarEnter = 540, AltarUnitSet = 541,
    AltarUnitSynthetic = 542, DispatchEnter = 550, UseSkillCard = 560, SpellLevelup = 570,
    ChapterOpenWait = 580, ViedeoEnd = 590, AltarEquipEnter = 600, WorldMapEnter = 610, MayhemArenaEnter = 620,
    MayhemArenaFormationEnter = 621, EventInfoEnter = 630, SpecialTimeMissionRecieve = 631, None = 990,
    Battle_A_LastUnit_Destroy = 1010,
};

std::string ActionName(TutorialAction action);
std::string WaitActionName(WaitAction action);
// Whether anything in the game reports the event (a step waiting for another needs a timer).
bool HasReporter(WaitAction action);

}  // namespace Tutorial
