// EventManager: the lobby's event queue, a component of the Managers object. Whatever must be
// shown after a reply, a battle or a tutorial step is queued as a step (a CustomEvent) and
// played one at a time per group (lobby, right after a battle, at once); a step releases its
// group by calling its own End, and the next step of the group plays. Steps drop themselves
// (ContainExceptType) or wait outside the queue (ContainPassType) while certain kinds are queued.
// The kinds live in state/LobbyEvents.h.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "enums/ItemEnums.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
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

// One lobby step. The base Show only logs; End hands the group over to its next step. Steps are
// held by shared pointers, so a screen that a step opens can keep a weak hold on it.
class CustomEvent : public std::enable_shared_from_this<CustomEvent> {
public:
    virtual ~CustomEvent() = default;

    // Plays the step; the base writes the "[Show]" log line. Kinds call it first.
    virtual void Show();
    virtual void ResetData() {}
    // Releases the step's group: the next step of the same group plays. A step ends once; a
    // second End (a screen closing twice, a timer after a close) plays nothing more.
    virtual void End();
    bool IsEnded() const { return ended_; }

    // Type + AddSortValue: queued steps of a group play in ascending sort value.
    int32_t GetSortValue() const { return static_cast<int32_t>(Type) + AddSortValue; }
    void SetSortValue(int32_t value) { AddSortValue = value - static_cast<int32_t>(Type); }

    CustomEventType Type = CustomEventType::None;
    // While a queued step has one of these types, this step is dropped when its group plays.
    std::optional<std::vector<CustomEventType>> ContainExceptType;
    // While a queued step has one of these types, this step waits outside the queue.
    std::optional<std::vector<CustomEventType>> ContainPassType;
    CustomEventActiveSceneType ActiveSceneType = CustomEventActiveSceneType::Lobby;
    int32_t AddSortValue = 0;

protected:
    // Marks the step ended; false when it had ended already.
    bool MarkEnded();

private:
    bool ended_ = false;
};

// The kinds every go-to step is dropped for: a lobby tutorial or an entry popup is queued.
struct CustomEventEnum {
    static const std::vector<CustomEventType> GoToEventContainExceptType;
};

// The base of the lobby popup kinds: they wait while a lobby tutorial step is queued and are
// dropped while a first-tutorial step is. During a running tutorial Show opens nothing
// (IsPlayTutorial is set, the kind returns without its popup).
class LobbyPopupEvent : public CustomEvent {
public:
    LobbyPopupEvent() {
        ContainPassType = std::vector<CustomEventType>{CustomEventType::LobbyTutorial};
        ContainExceptType = std::vector<CustomEventType>{CustomEventType::LobbyTutorial_First};
    }
    // The base Show, or during a running tutorial the error line "Tutorial, but Notice Event On"
    // and IsPlayTutorial set; a kind opens its popup only when this answers true.
    void Show() override;
    bool ShowAllowed();
    bool IsPlayTutorial = false;
};

class EventManager : public engine::MonoBehaviour {
public:
    // ---- queueing ----
    // Logs and appends the step to the total pool; a go-to step (negative type) first removes
    // every queued go-to step except CheckGetUnitAndSkill. An absent step logs "EventShow is null".
    void AddEvent(std::shared_ptr<CustomEvent> ev);
    // The deferred steps rejoin the total pool in their order.
    void SetTotalEventAddNext();
    // Gives the step the sort value of the step that plays next in the group being played (the
    // first candidate, else the current step) plus offset; unchanged when there is neither.
    void SetEventSortValueInsert(CustomEvent& ev, int32_t offset);
    // Removes every step of that type from the total pool (the step now playing and the
    // deferred ones stay).
    void RemoveEvent(CustomEventType type);
    // Removes every step whose type value is at most type.
    void RemoveEventAll(CustomEventType type);
    // Empties the current, deferred and total pools and forgets the current step (no End).
    void GoTitleRemoveEventAll();

    // ---- queries (the total pool; deferred steps and the current one are not searched) ----
    bool IsCurrentEvent(CustomEventType type) const;
    void EndCurrentEvent(CustomEventType type);
    bool ContainEvent(std::span<const CustomEventType> types) const;
    bool ContainEvent(std::initializer_list<CustomEventType> types) const {
        return ContainEvent(std::span<const CustomEventType>(types.begin(), types.size()));
    }
    bool ContainEvent(std::span<const CustomEventActiveSceneType> groups) const;
    // A go-to step that opens a content screen on arrival in the lobby is queued.
    bool IsContainUIEvent() const;
    std::shared_ptr<CustomEvent> GetEvent(CustomEventType type) const;
    // All steps of that type in pool order; none (not an empty list) when there is no such step.
    std::optional<std::vector<std::shared_ptr<CustomEvent>>> GetEvents(CustomEventType type) const;
    // The step now playing, or none.
    std::shared_ptr<CustomEvent> CurrentEvent_() const { return currentEvent; }
    // Pending friend coins, gems or gold of the add-resource steps among the candidates.
    int64_t GetAddResourceEventTotalCount(EUtil::CurrencyType type) const;

    // ---- playing ----
    // Starts a group: nothing while the step now playing belongs to it, nor for the lobby
    // group outside the lobby scene; otherwise (the deferred steps rejoining the pool first with
    // checkNext) the group's next step plays.
    void StartEvent(bool checkNext, CustomEventActiveSceneType sceneType);
    // Picks the group's step of the lowest sort value, takes it out of every pool and shows it;
    // none left: no current step.
    void NextEvent(CustomEventActiveSceneType sceneType, bool isLobbyTutorial);
    // NextEvent for the step's own group.
    void AfterEvent(const CustomEvent& ev, bool isLobbyTutorial);
    // Builds the group's sorted candidates, dropping and deferring steps on the way.
    void SetEvents(CustomEventActiveSceneType sceneType, bool isLobbyTutorial);
    static int Compare(const CustomEvent& left, const CustomEvent& right);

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

    // The managers object's queue (a lone one in tools and tests), or none.
    static EventManager* Current();
    // The app root's queue, set by the app root as it takes its managers; null while no app root
    // runs.
    static EventManager* Running();
    static void SetRunning(EventManager* manager);

    std::vector<std::shared_ptr<CustomEvent>> currentEventList;  // the candidates of the group played
    std::vector<std::shared_ptr<CustomEvent>> nextEventList;     // deferred steps
    std::vector<std::shared_ptr<CustomEvent>> totalEventList;    // every queued step, in queue order
    std::shared_ptr<CustomEvent> currentEvent;
};
