/*
 * Turns the tutorial's two enums into text and tells which game events are reported at all. The
 * names go into log lines and watchdog messages, while HasReporter decides in
 * ActionWaitSequence::RunSequence whether a wait without its own limit needs a fallback timer. The
 * three functions are plain switches without state, so a new WaitAction has to be considered in
 * both WaitActionName and HasReporter.
 */
#include "tutorial/TutorialTypes.h"

namespace Tutorial {

// The strings repeat the enumerators letter for letter, so a name found in a log can be searched
// for in the code. The switch has no default, which lets a compiler that warns about unhandled
// enumerators point out a missing case.
std::string ActionName(TutorialAction action) {
    switch (action) {
        case TutorialAction::AlarmActive: return "AlarmActive";
        case TutorialAction::AI: return "AI";
        case TutorialAction::AIStopSet: return "AIStopSet";
        case TutorialAction::BattleStart: return "BattleStart";
        case TutorialAction::ClickAnywhere: return "ClickAnywhere";
        case TutorialAction::ClickBlock: return "ClickBlock";
        case TutorialAction::ClickUnit: return "ClickUnit";
        // Set by CFuncTutorialSetSequence while it writes the battle presets.
        case TutorialAction::TutoSet: return "TutoSet";
        case TutorialAction::Dialogue: return "Dialogue";
        case TutorialAction::DisableDialogue: return "DisableDialogue";
        case TutorialAction::GetSkill: return "GetSkill";
        case TutorialAction::LobbyButtonClick: return "LobbyButtonClick";
        case TutorialAction::StoryButton: return "StoryButton";
        case TutorialAction::Wait: return "Wait";
        case TutorialAction::WaitProcedure: return "WaitProcedure";
        case TutorialAction::ChangeLayer: return "ChangeLayer";
        case TutorialAction::GachaSetBox: return "GachaSetBox";
        case TutorialAction::ResetBattleUI: return "ResetBattleUI";
        case TutorialAction::UnitSkillActive: return "UnitSkillActive";
        case TutorialAction::SkillCardClick: return "SkillCardClick";
        case TutorialAction::SlotChange: return "SlotChange";
        case TutorialAction::TurnEndClick: return "TurnEndClick";
        case TutorialAction::UnitSay: return "UnitSay";
        case TutorialAction::BattleSceneStart: return "BattleSceneStart";
        case TutorialAction::UICutSceneActive: return "UICutSceneActive";
        case TutorialAction::UICameraActive: return "UICameraActive";
        // Set by TutorialBattleStartSequence, which then stays open until the battle reports its
        // start.
        case TutorialAction::BattleController_SetStart: return "BattleController_SetStart";
        case TutorialAction::GameEnd: return "GameEnd";
        case TutorialAction::StartConverSation: return "StartConverSation";
        case TutorialAction::NextSequence: return "NextSequence";
        case TutorialAction::GoToLobby: return "GoToLobby";
        case TutorialAction::GoToFormation: return "GoToFormation";
        // Here WaitAction is an enumerator of TutorialAction, not the enum of the same name.
        // ActionWaitSequence sets it only when it waits for an event; its one-frame and timed
        // modes return before that.
        case TutorialAction::WaitAction: return "WaitAction";
        case TutorialAction::InfoSet: return "InfoSet";
        // Three step kinds share this action: SaveTutorialSequence, FirstTutorialSaveSequence and
        // SaveProfileSequence. The name alone does not tell which of them is running.
        case TutorialAction::SaveTutorial: return "SaveTutorial";
        case TutorialAction::SetNickname: return "SetNickname";
        case TutorialAction::SceneWait: return "SceneWait";
        case TutorialAction::InfoPopup: return "InfoPopup";
        // Set by BranchWaitSequence, again each time it goes back to waiting outside the tutorial
        // battle.
        case TutorialAction::Branch: return "Branch";
        case TutorialAction::LobbyClear: return "LobbyClear";
        case TutorialAction::BuffBlockActive: return "BuffBlockActive";
        case TutorialAction::Unlock: return "Unlock";
        case TutorialAction::LobbyAlarmActive: return "LobbyAlarmActive";
        case TutorialAction::RoomUIUp: return "RoomUIUp";
        case TutorialAction::BattleClear: return "BattleClear";
        case TutorialAction::UITutorialStart: return "UITutorialStart";
    }
    // A value without a case comes out as its number, so a value of 9999 with no enumerator would
    // read "9999" and the result is never empty.
    return std::to_string(static_cast<int32_t>(action));
}

// Used for the log lines of TutorialWaitActions and for the watchdog messages of
// ActionWaitSequence. The strings follow the enumerators exactly, unusual spellings included, so
// both have to change together.
std::string WaitActionName(WaitAction action) {
    switch (action) {
        case WaitAction::Set_BattleStart: return "Set_BattleStart";
        case WaitAction::BoxOpen: return "BoxOpen";
        case WaitAction::BattleEnd: return "BattleEnd";
        case WaitAction::Win: return "Win";
        case WaitAction::Lose: return "Lose";
        case WaitAction::UIGacha: return "UIGacha";
        case WaitAction::StoryStart: return "StoryStart";
        case WaitAction::LobbyMode: return "LobbyMode";
        case WaitAction::BattleSceneStart: return "BattleSceneStart";
        case WaitAction::RunBox: return "RunBox";
        case WaitAction::UIFormationInit: return "UIFormationInit";
        case WaitAction::GetBoxNewContent: return "GetBoxNewContent";
        case WaitAction::UITutorialStart: return "UITutorialStart";
        case WaitAction::RequestReceive: return "RequestReceive";
        case WaitAction::RequestSelecct: return "RequestSelecct";
        case WaitAction::RoomEntrancePopup: return "RoomEntrancePopup";
        case WaitAction::RoomShopPopup: return "RoomShopPopup";
        case WaitAction::RoomStoragePopup: return "RoomStoragePopup";
        case WaitAction::RoomComfortPopup: return "RoomComfortPopup";
        case WaitAction::Equip: return "Equip";
        case WaitAction::ChLevelUp: return "ChLevelUp";
        case WaitAction::UserInfo: return "UserInfo";
        case WaitAction::ProfileDice: return "ProfileDice";
        case WaitAction::DailyDungeon: return "DailyDungeon";
        case WaitAction::WeeklyDungeon: return "WeeklyDungeon";
        case WaitAction::ChStory: return "ChStory";
        case WaitAction::Collection: return "Collection";
        case WaitAction::CollectionCheck: return "CollectionCheck";
        case WaitAction::ManufactureCheck: return "ManufactureCheck";
        case WaitAction::ChangeNickName: return "ChangeNickName";
        case WaitAction::ExitNickNamePopup: return "ExitNickNamePopup";
        case WaitAction::ConfirmedGachaGet: return "ConfirmedGachaGet";
        case WaitAction::CloseReveiw: return "CloseReveiw";
        case WaitAction::UISummon: return "UISummon";
        case WaitAction::GuildEnter: return "GuildEnter";
        case WaitAction::OutDoorEnter: return "OutDoorEnter";
        case WaitAction::OutDoor_PVPEnter: return "OutDoor_PVPEnter";
        case WaitAction::InventoryEnter: return "InventoryEnter";
        case WaitAction::EquipElevate: return "EquipElevate";
        case WaitAction::EquipMaking: return "EquipMaking";
        case WaitAction::FairArenaInfo: return "FairArenaInfo";
        case WaitAction::HighArenaInfo: return "HighArenaInfo";
        case WaitAction::TeamSave: return "TeamSave";
        case WaitAction::EquipReinforce: return "EquipReinforce";
        case WaitAction::TutorialSaveReward: return "TutorialSaveReward";
        case WaitAction::ChLevelupShow: return "ChLevelupShow";
        case WaitAction::EquipReinforceShow: return "EquipReinforceShow";
        case WaitAction::AutoBattleRewardList: return "AutoBattleRewardList";
        case WaitAction::AutoBattleRewardUpgrade: return "AutoBattleRewardUpgrade";
        case WaitAction::CollectionRewardGet: return "CollectionRewardGet";
        case WaitAction::ColosseumEnter: return "ColosseumEnter";
        case WaitAction::AltarEnter: return "AltarEnter";
        case WaitAction::AltarUnitSet: return "AltarUnitSet";
        case WaitAction::AltarUnitSynthetic: return "AltarUnitSynthetic";
        case WaitAction::DispatchEnter: return "DispatchEnter";
        case WaitAction::UseSkillCard: return "UseSkillCard";
        case WaitAction::SpellLevelup: return "SpellLevelup";
        case WaitAction::ChapterOpenWait: return "ChapterOpenWait";
        case WaitAction::ViedeoEnd: return "ViedeoEnd";
        case WaitAction::AltarEquipEnter: return "AltarEquipEnter";
        case WaitAction::WorldMapEnter: return "WorldMapEnter";
        case WaitAction::MayhemArenaEnter: return "MayhemArenaEnter";
        case WaitAction::MayhemArenaFormationEnter: return "MayhemArenaFormationEnter";
        case WaitAction::EventInfoEnter: return "EventInfoEnter";
        case WaitAction::SpecialTimeMissionRecieve: return "SpecialTimeMissionRecieve";
        // None is an ordinary value here: it marks a wait without an event, and
        // ActionWaitSequence::EndSequence also writes it over conditions that have been met.
        case WaitAction::None: return "None";
        case WaitAction::Battle_A_LastUnit_Destroy: return "Battle_A_LastUnit_Destroy";
    }
    // This line is reached in practice when step data holds a number without an enumerator,
    // because ActionWaitSequence::Read and ReadWaitList cast integers unchecked. The log then
    // shows the raw number to look up in the data.
    return std::to_string(static_cast<int32_t>(action));
}

// The list is kept by hand. When an event gains its first reporter it has to be added here, or
// waits for it without their own limit are still cut off after
// ActionWaitSequence::kUnreportedLimit. When the last reporter goes, its case must go too, or such
// a wait has no timer to end it.
bool HasReporter(WaitAction action) {
    switch (action) {
        case WaitAction::Set_BattleStart:
        case WaitAction::BattleEnd:
        // ActionWaitSequence can also end a wait for this event without a report, when the current
        // scene is already the lobby.
        case WaitAction::LobbyMode:
        case WaitAction::BattleSceneStart:
        case WaitAction::UIFormationInit:
        // A wait for this event may end without a report as well: IsAlreadyEnd accepts it at once
        // when neither a new unit nor a new skill is flagged.
        case WaitAction::GetBoxNewContent:
        case WaitAction::UITutorialStart:
        case WaitAction::Equip:
        case WaitAction::ChLevelUp:
        case WaitAction::UserInfo:
        case WaitAction::ProfileDice:
        case WaitAction::DailyDungeon:
        case WaitAction::WeeklyDungeon:
        case WaitAction::ChStory:
        case WaitAction::ManufactureCheck:
        case WaitAction::ChangeNickName:
        case WaitAction::ExitNickNamePopup:
        case WaitAction::ConfirmedGachaGet:
        case WaitAction::CloseReveiw:
        case WaitAction::UISummon:
        case WaitAction::GuildEnter:
        case WaitAction::OutDoorEnter:
        case WaitAction::OutDoor_PVPEnter:
        case WaitAction::InventoryEnter:
        case WaitAction::EquipElevate:
        case WaitAction::EquipMaking:
        case WaitAction::HighArenaInfo:
        case WaitAction::TeamSave:
        case WaitAction::EquipReinforce:
        // One report comes from FirstTutorialSaveSequence, which sends this event itself after
        // saving on the device.
        case WaitAction::TutorialSaveReward:
        case WaitAction::ChLevelupShow:
        case WaitAction::EquipReinforceShow:
        case WaitAction::AutoBattleRewardList:
        case WaitAction::AutoBattleRewardUpgrade:
        case WaitAction::CollectionRewardGet:
        case WaitAction::ColosseumEnter:
        case WaitAction::AltarEnter:
        case WaitAction::AltarUnitSet:
        case WaitAction::AltarUnitSynthetic:
        case WaitAction::DispatchEnter:
        case WaitAction::SpellLevelup:
        case WaitAction::ChapterOpenWait:
        case WaitAction::ViedeoEnd:
        case WaitAction::AltarEquipEnter:
        case WaitAction::WorldMapEnter:
        case WaitAction::MayhemArenaFormationEnter:
        case WaitAction::EventInfoEnter:
        case WaitAction::SpecialTimeMissionRecieve:
        // Listed so that a wait without an event does not count as unreported. ActionWaitSequence
        // tests for None before it asks, so this case matters to other callers.
        case WaitAction::None:
        case WaitAction::Battle_A_LastUnit_Destroy:
            return true;
        // Events left out, such as BoxOpen or RunBox, and numbers without an enumerator end up
        // here. Because of the default, a compiler's usual check for unhandled enumerators stays
        // silent, so a newly added event counts as unreported until someone lists it. A wait for
        // it then ends after 10 seconds unless the step sets AfterWarningWatiTime.
        default:
            return false;
    }
}

}  // namespace Tutorial
