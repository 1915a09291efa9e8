// The kinds of lobby steps that replies, battle results and the tutorial queue: entry popups,
// presentations, the lobby tutorial and the go-to jumps to a content. Each fixes its type,
// group and drop/defer lists here; what it opens is the lobby's (src/screens/lobby/
// LobbyEventKinds.cpp defines every Show). Every kind ends: at once when it has nothing to open,
// else when the screen it opened closes.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/SocketJSONObject.h"
#include "state/EventManager.h"

struct TowerDungeonData;

namespace qoDB {
class Attendance;
class EventInfo;
class Notice;
class UserContractAttendanceInfo;
}  // namespace qoDB

// ---- lobby popup kinds ------------------------------------------------------------------------------

// The account level reached (type 10): the level-up popup; during a tutorial it shows nothing
// and ends at once.
class LevelUpEvent : public CustomEvent {
public:
    explicit LevelUpEvent(int32_t l) : level(l) { Type = CustomEventType::LevelUp; }
    void Show() override;
    int32_t level = 0;
};

class AttendanceEvent : public LobbyPopupEvent {
public:
    explicit AttendanceEvent(std::shared_ptr<qoDB::Attendance> a) : attendance(std::move(a)) {
        Type = CustomEventType::Attendance;
    }
    void Show() override;
    std::shared_ptr<qoDB::Attendance> attendance;
};

class ContractAttendanceEvent : public LobbyPopupEvent {
public:
    explicit ContractAttendanceEvent(std::shared_ptr<qoDB::UserContractAttendanceInfo> c)
        : attendance(std::move(c)) {
        Type = CustomEventType::ContractAttendance;
    }
    void Show() override;
    std::shared_ptr<qoDB::UserContractAttendanceInfo> attendance;
};

class GuideQuestEvent : public LobbyPopupEvent {
public:
    GuideQuestEvent() { Type = CustomEventType::GuideQuest; }
    void Show() override;
};

// The step a guide reward's result popup ends when it closes (type None): it lights the final
// reward's new pieces, with their effects, in the open guide popup. It is never queued, so its
// end advances the lobby queue only when the queue is playing it: a guide popup opened by its
// own step keeps the next step waiting behind it.
class UI7DayFinalEvent : public CustomEvent {
public:
    UI7DayFinalEvent() { Type = CustomEventType::None; }
    void End() override;
};

// Building one writes today's date under "FirstPayment": at most one first-payment popup a day.
class FirstPaymentEvent : public LobbyPopupEvent {
public:
    explicit FirstPaymentEvent(std::shared_ptr<qoDB::EventInfo> e);
    void Show() override;
    std::shared_ptr<qoDB::EventInfo> eventInfo;
};

// The notices of the lobby reply.
class NoticeEvent : public LobbyPopupEvent {
public:
    explicit NoticeEvent(std::vector<std::shared_ptr<qoDB::Notice>> n) : notices(std::move(n)) {
        Type = CustomEventType::Notice;
    }
    void Show() override;
    std::vector<std::shared_ptr<qoDB::Notice>> notices;
};

// The gold a collect event converted at its end ("collectEventEndExchangeGold").
class CollectExchangeCompletePopupEvent : public LobbyPopupEvent {
public:
    explicit CollectExchangeCompletePopupEvent(SocketJSONObject::Ptr data)
        : CollectExchangeData(std::move(data)) {
        Type = CustomEventType::Custom;
    }
    void Show() override;
    SocketJSONObject::Ptr CollectExchangeData;
};

// ---- the lobby tutorial ----------------------------------------------------------------------------

// Starts a lobby tutorial; the tutorial's end continues the lobby group with the lobby popups
// deferred once more.
class LobbyTutorialEvent : public CustomEvent {
public:
    explicit LobbyTutorialEvent(int32_t tutorialId) : ID(tutorialId) {
        Type = CustomEventType::LobbyTutorial;
    }
    void Show() override;
    int32_t ID = 0;
};

// ---- go-to kinds: a jump to a content on arrival in the lobby ---------------------------------------

// Dropped while a lobby tutorial or an entry popup is queued; ends at the end of its Show.
class GoToEvent : public CustomEvent {
public:
    explicit GoToEvent(CustomEventType type) {
        Type = type;
        ContainExceptType = CustomEventEnum::GoToEventContainExceptType;
    }
    void Show() override;

protected:
    // What the jump does (the HUD's button of the content, as a rule).
    virtual void Go() = 0;
};

#define TOV_GOTO_KIND(Name, TypeName)                    \
    class Name : public GoToEvent {                      \
    public:                                              \
        Name() : GoToEvent(CustomEventType::TypeName) {} \
                                                         \
    protected:                                           \
        void Go() override;                              \
    }

TOV_GOTO_KIND(GoToFormationEvent, GotoFormation);
TOV_GOTO_KIND(TowerDungeonEvent, TowerDungeon);
TOV_GOTO_KIND(TowerArenaEvent, TowerArena);
TOV_GOTO_KIND(GoToFairArenaEvent, GoToFairArena);
TOV_GOTO_KIND(GoToColosseumEvent, GoToColosseum);
TOV_GOTO_KIND(GoToGuildEvent, GoToGuild);
TOV_GOTO_KIND(GoToGuildRaidEvent, GoToGuild);
TOV_GOTO_KIND(GoToHighArenaEvent, GoToHighArena);
TOV_GOTO_KIND(GoToMayhemArenaEvent, GoToMayhemArena);
TOV_GOTO_KIND(GoToNoSpellArenaEvent, GoToNoSpellArena);
TOV_GOTO_KIND(GoToRelationArena, GoToRelationArena);
TOV_GOTO_KIND(GoToWorldRaid, GoToWorldRaid);
TOV_GOTO_KIND(GoToSpellEvent, GoToSpell);
TOV_GOTO_KIND(GoToUnitEvent, GoToUnit);
TOV_GOTO_KIND(GoToAltarEquipEvent, GoToEquip);
#undef TOV_GOTO_KIND

// After a collection battle: reopens the collections on the fought entry's collection.
class CollectionStoryBattleEvent : public GoToEvent {
public:
    CollectionStoryBattleEvent(int32_t group, int32_t entrySeq)
        : GoToEvent(CustomEventType::CollectionStory), groupId(group), seq(entrySeq) {}
    int32_t groupId = 0, seq = 0;  // the entry fought (0: none, the first collection shows)

protected:
    void Go() override;
};

class DailyBattleEvent : public GoToEvent {
public:
    explicit DailyBattleEvent(bool win) : GoToEvent(CustomEventType::DailyDungeon), isWin(win) {}
    bool isWin = false;

protected:
    void Go() override;
};

class GoToSymbolDungeon : public GoToEvent {
public:
    explicit GoToSymbolDungeon(int32_t type)
        : GoToEvent(CustomEventType::GoToSymbolDungeon), towerType(type) {}
    int32_t towerType = 0;

protected:
    void Go() override;
};

// LosePopupType: Unit 1, Equipment 2, others open nothing.
class LoseEvent : public GoToEvent {
public:
    explicit LoseEvent(int32_t loseType) : GoToEvent(CustomEventType::Lose), type(loseType) {}
    int32_t type = 0;

protected:
    void Go() override;
};

// Opens the inventory on its inventory tab (type None, no drop list).
class GotoInvenEvent : public CustomEvent {
public:
    GotoInvenEvent() { Type = CustomEventType::None; }
    void Show() override;
};

// After a battle: asks for the lobby snapshot; the lobby reply changes to the lobby scene, where
// the lobby group takes over (the step is not ended).
class GoToLobbyBattleEvent : public CustomEvent {
public:
    GoToLobbyBattleEvent() {
        Type = CustomEventType::GoToLobbyVBattle;
        ActiveSceneType = CustomEventActiveSceneType::EndBattle;
    }
    void Show() override;
};

// ---- growth, summon and purchase kinds -------------------------------------------------------------

// The obtained-spell presentation (type 30).
class GetSkillEvent : public CustomEvent {
public:
    explicit GetSkillEvent(int32_t id) : skillId(id) { Type = CustomEventType::GetSkill; }
    void Show() override;
    int32_t skillId = 0;
};

// The summon presentation of drawn cards (type 5): kind Unit 0 or Spell 1; a confirmed draw
// can be drawn again (resettable) and carries the product's comment lines.
class GachaPlayEvent : public CustomEvent {
public:
    GachaPlayEvent(int32_t product, bool reset, int32_t eventKind, SocketJSONObject::Ptr drawn,
                   SocketJSONObject::Ptr commentLines)
        : productId(product), isReset(reset), kind(eventKind), cards(std::move(drawn)), comments(std::move(commentLines)) {
        Type = CustomEventType::GachaPlay;
    }
    void Show() override;
    int32_t productId = 0;
    bool isReset = false;
    int32_t kind = 0;
    SocketJSONObject::Ptr cards;
    SocketJSONObject::Ptr comments;
};

// Runs its action when it plays (a screen that closes calls it through its step), then ends.
class CallBackEvent : public CustomEvent {
public:
    explicit CallBackEvent(std::function<void()> a) : action(std::move(a)) { Type = CustomEventType::Custom; }
    void Show() override;
    std::function<void()> action;
};

// A restored purchase's information; the restore itself is the store's, so the step ends at once.
class IAPRestoreEvent : public CustomEvent {
public:
    explicit IAPRestoreEvent(std::string info) : iapInfo(std::move(info)) { Type = CustomEventType::IAPRestore; }
    void Show() override;
    std::string iapInfo;
};

// Back in the lobby after a tower floor: asks for the tower with the battle flag, then ends.
class InfinityTowerBattleEvent : public CustomEvent {
public:
    explicit InfinityTowerBattleEvent(std::shared_ptr<const TowerDungeonData> floor) : Data(std::move(floor)) {
        Type = CustomEventType::InifinityTower;
        ContainExceptType = CustomEventEnum::GoToEventContainExceptType;
    }
    void Show() override;
    std::shared_ptr<const TowerDungeonData> Data;  // a copy of the floor's row
    int32_t nFloor = 0;
};

// A growth milestone (a spell's or an item's level or grade) handed to the condition offer; it
// is not queued, and played it has nothing to open.
class UnitSkillLevelUpEvent : public CustomEvent {
public:
    UnitSkillLevelUpEvent(CustomEventType type, int32_t targetId, int32_t newValue) : id(targetId), value(newValue) {
        Type = type;
    }
    void Show() override;
    int32_t id = 0;
    int32_t value = 0;
};
