// EventManager: the lobby's event queue (one screen at a time per scene kind), a component of
// the Managers object. Only what the scene flow and the player state call is here (queueing,
// lookups, the add-resource merge, starting a group); the lobby work completes it (the
// CustomEvent family, deferring and dropping steps, ending a step and playing the next).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/enums/ItemEnums.h"
#include "core/enums/SystemEnums.h"
#include "core/enums/UiEnums.h"
#include "engine/Component.h"

class AddResourceEvent;

// The kinds of lobby steps; a kind's value is also the base of its step's sort value. A negative
// kind is a go-to step (a jump to a content).
enum class CustomEventType : int32_t {
    GoToSymbolDungeon = -24,
    GoToWorldRaid = -23,
    CheckGetUnitAndSkill = -22,
    GoToReplay = -21,
    StoreResult = -20,
    GoToRelationArena = -19,
    GoToNoSpellArena = -18,
    GoToMayhemArena = -17,
    GoToHighArena = -16,
    GoToGuild = -15,
    GoToColosseum = -14,
    InifinityTower = -13,
    GoToFairArena = -12,
    TowerArena = -11,
    TowerDungeon = -10,
    CollectionStory = -9,
    GoToEquip = -8,
    GoToUnit = -7,
    GoToSpell = -6,
    Lose = -5,
    GotoFormation = -4,
    DailyDungeon = -3,
    WeeklyDungeon = -2,
    CharacterStory = -1,
    None = 0,
    GoToStoryPve = 1,
    GachaPlay = 5,
    LevelUp = 10,
    GetUnit = 20,
    LevelUpUnit = 25,
    UpgradeUnit = 26,
    GetSkill = 30,
    LevelUpSkill = 35,
    UpgradeSkill = 36,
    GetCostume = 40,
    LevelUpEquipment = 45,
    UpgradeEquipment = 46,
    LobbyTutorial_First = 49,
    LobbyTutorial = 50,
    AddResource = 60,
    Attendance = 70,
    ContractAttendance = 80,
    FirstPayment = 98,
    ConditionCompletePopup = 99,
    IAPRestore = 100,
    Notice = 110,
    GuideQuest = 120,
    GoToLobbyVBattle = 150,
    Custom = 1000,
};

// The group (scene kind) in which a step plays.
enum class CustomEventActiveSceneType : int32_t { None = 0, Lobby = 1, EndBattle = 2, Custom = 3 };

// Member names of the two step enumerations, for the queue's log lines.
template <>
struct base::EnumTraits<CustomEventType> {
    using E = CustomEventType;
    static constexpr std::string_view typeName = "CustomEventType";
    static constexpr EnumMember<E> members[] = {
        {E::GoToSymbolDungeon, "GoToSymbolDungeon"},
        {E::GoToWorldRaid, "GoToWorldRaid"},
        {E::CheckGetUnitAndSkill, "CheckGetUnitAndSkill"},
        {E::GoToReplay, "GoToReplay"},
        {E::StoreResult, "StoreResult"},
        {E::GoToRelationArena, "GoToRelationArena"},
        {E::GoToNoSpellArena, "GoToNoSpellArena"},
        {E::GoToMayhemArena, "GoToMayhemArena"},
        {E::GoToHighArena, "GoToHighArena"},
        {E::GoToGuild, "GoToGuild"},
        {E::GoToColosseum, "GoToColosseum"},
        {E::InifinityTower, "InifinityTower"},
        {E::GoToFairArena, "GoToFairArena"},
        {E::TowerArena, "TowerArena"},
        {E::TowerDungeon, "TowerDungeon"},
        {E::CollectionStory, "CollectionStory"},
        {E::GoToEquip, "GoToEquip"},
        {E::GoToUnit, "GoToUnit"},
        {E::GoToSpell, "GoToSpell"},
        {E::Lose, "Lose"},
        {E::GotoFormation, "GotoFormation"},
        {E::DailyDungeon, "DailyDungeon"},
        {E::WeeklyDungeon, "WeeklyDungeon"},
        {E::CharacterStory, "CharacterStory"},
        {E::None, "None"},
        {E::GoToStoryPve, "GoToStoryPve"},
        {E::GachaPlay, "GachaPlay"},
        {E::LevelUp, "LevelUp"},
        {E::GetUnit, "GetUnit"},
        {E::LevelUpUnit, "LevelUpUnit"},
        {E::UpgradeUnit, "UpgradeUnit"},
        {E::GetSkill, "GetSkill"},
        {E::LevelUpSkill, "LevelUpSkill"},
        {E::UpgradeSkill, "UpgradeSkill"},
        {E::GetCostume, "GetCostume"},
        {E::LevelUpEquipment, "LevelUpEquipment"},
        {E::UpgradeEquipment, "UpgradeEquipment"},
        {E::LobbyTutorial_First, "LobbyTutorial_First"},
        {E::LobbyTutorial, "LobbyTutorial"},
        {E::AddResource, "AddResource"},
        {E::Attendance, "Attendance"},
        {E::ContractAttendance, "ContractAttendance"},
        {E::FirstPayment, "FirstPayment"},
        {E::ConditionCompletePopup, "ConditionCompletePopup"},
        {E::IAPRestore, "IAPRestore"},
        {E::Notice, "Notice"},
        {E::GuideQuest, "GuideQuest"},
        {E::GoToLobbyVBattle, "GoToLobbyVBattle"},
        {E::Custom, "Custom"},
    };
};
template <>
struct base::EnumTraits<CustomEventActiveSceneType> {
    using E = CustomEventActiveSceneType;
    static constexpr std::string_view typeName = "CustomEventActiveSceneType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"}, {E::Lobby, "Lobby"}, {E::EndBattle, "EndBattle"}, {E::Custom, "Custom"}};
};

// One queued lobby step; the lobby work fills it out.
class CustomEvent {
public:
    virtual ~CustomEvent() = default;
    EUtil::SceneType sceneType = EUtil::SceneType::Lobby;

    // Plays the step; the base writes the "[Show]" log line. (The lobby work adds ResetData and
    // End with the queue's hand-over.)
    virtual void Show();
    // Type + AddSortValue: queued steps of a group play in ascending sort value.
    int32_t GetSortValue() const { return static_cast<int32_t>(Type) + AddSortValue; }
    void SetSortValue(int32_t value) { AddSortValue = value - static_cast<int32_t>(Type); }

    CustomEventType Type = CustomEventType::None;
    CustomEventActiveSceneType ActiveSceneType = CustomEventActiveSceneType::Lobby;
    int32_t AddSortValue = 0;
};

class EventManager : public engine::MonoBehaviour {
public:
    // Starts the queue for a scene kind: nothing while the current event is of that kind, or
    // for the lobby while another scene is set up; with checkNext the pending events join the
    // queue first.
    void StartEvent(bool checkNext, EUtil::SceneType sceneType);
    // Empties the current, next and total lists and forgets the current event.
    void GoTitleRemoveEventAll();

    // ---- the queue operations the player state calls (the lobby work completes the queue:
    // deferring and dropping steps, ending a step and playing the next) ----
    // Logs and appends the step to the total pool; a go-to step (negative type) first removes
    // every queued go-to step except CheckGetUnitAndSkill. An absent step logs "EventShow is null".
    void AddEvent(std::shared_ptr<CustomEvent> ev);
    // Removes every step of that type from the total pool (the step now playing and the
    // deferred ones stay).
    void RemoveEvent(CustomEventType type);
    // The first step of the total pool of that type, or none.
    std::shared_ptr<CustomEvent> GetEvent(CustomEventType type) const;
    // The step now playing, or none.
    std::shared_ptr<CustomEvent> CurrentEvent() const { return currentEvent; }
    // Starts a group: nothing while the step now playing belongs to it; otherwise (the deferred
    // steps rejoining the pool first with checkNext) the group's step of the lowest sort value
    // leaves the pool, becomes the current step and is shown.
    void StartEvent(bool checkNext, CustomEventActiveSceneType sceneType);
    // The first add-resource step of the pool in that group with that sort value, or none.
    std::shared_ptr<AddResourceEvent> GetAddResourceEvent(CustomEventActiveSceneType sceneType,
                                                          int32_t sortValue) const;
    // Gains of one reply merge into one add-resource step per group and sort value; group None
    // does nothing. The three forms: experience, arena points and a currency amount; an upgrade
    // item; new equipment ids.
    void AddProcEventData(CustomEventActiveSceneType sceneType, int32_t sortValue, int32_t exp,
                          int32_t arenaPoint, EUtil::CurrencyType currencyType, int32_t count,
                          EUtil::UIRewardStartType rewardStartType);
    void AddProcEventData(CustomEventActiveSceneType sceneType, int32_t sortValue, int32_t upgradeItemId,
                          int32_t count, EUtil::UIRewardStartType rewardStartType);
    void AddProcEventData(CustomEventActiveSceneType sceneType, int32_t sortValue,
                          const std::vector<int32_t>& equipIds, EUtil::UIRewardStartType rewardStartType);

    std::vector<std::shared_ptr<CustomEvent>> currentEventList;
    std::vector<std::shared_ptr<CustomEvent>> nextEventList;
    std::vector<std::shared_ptr<CustomEvent>> totalEventList;
    std::shared_ptr<CustomEvent> currentEvent;
    // Times StartEvent was called (the scene flow's tests read it).
    int32_t startEventCount = 0;
};
