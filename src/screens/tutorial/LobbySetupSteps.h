// The tutorial steps that prepare the lobby for the next instruction: clear it, reload it from
// the server, ask for the idle rewards, set the tutorial's lobby values, re-queue the deferred
// lobby steps, close the summon presentation, go to the lobby, replace the slot list and keep
// the spells a later step hands out. Each kind is one entry of the kind table. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "tutorial/TutorialGroup.h"

namespace Tutorial {

class LobbyClearSequence : public TutorialSequence {
public:
    bool activeUIDownButton = true;
    std::string_view Kind() const override { return "LobbyClearSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

class LobbyResetSequence : public TutorialSequence {
public:
    std::string_view Kind() const override { return "LobbyResetSequence"; }
    void RunSequence() override;
};

class LobbyTreasureSequence : public TutorialSequence {
public:
    std::string_view Kind() const override { return "LobbyTreasureSequence"; }
    void RunSequence() override;
};

class SetLobbyInfoSequence : public TutorialSequence {
public:
    int32_t aiId = 0;
    bool bTimeOut = false, BoxMark = false;
    std::string_view Kind() const override { return "SetLobbyInfoSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

class SetNextLobbyEventSequence : public TutorialSequence {
public:
    std::string_view Kind() const override { return "SetNextLobbyEventSequence"; }
    void RunSequence() override;
};

class SetUIPopupOffSequence : public TutorialSequence {
public:
    static constexpr int32_t kUIGacha = 100;
    int32_t PopupType = 0;
    std::string_view Kind() const override { return "SetUIPopupOffSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

class GoToLobbySequence : public TutorialSequence {
public:
    bool IsLobbyStart = false;
    std::string_view Kind() const override { return "GoToLobbySequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

class SlotChangeSequence : public TutorialSequence {
public:
    struct UserSlotInfo {
        int32_t deckIndex = 0, pos = 0, itemId = 0;
    };
    std::vector<UserSlotInfo> slotInfo;
    std::string_view Kind() const override { return "SlotChangeSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

class GetSkillSequence : public TutorialSequence {
public:
    std::vector<int32_t> skillIds;
    std::string_view Kind() const override { return "GetSkillSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

// The lobby HUD's lock overlay of one content, open or locked.
class SetUILockSequence : public TutorialSequence {
public:
    int32_t Content = 0;
    bool isLock = false;
    std::string_view Kind() const override { return "SetUILockSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

// The idle reward as if TotalSeconds had passed since it was last taken.
class SetLobbyAutoRewardTimeSequence : public TutorialSequence {
public:
    int32_t TotalSeconds = 0;
    std::string_view Kind() const override { return "SetLobbyAutoRewardTimeSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

// The lobby's guide pointer on the adventure button.
class SetGuideSequence : public TutorialSequence {
public:
    std::string_view Kind() const override { return "SetGuideSequence"; }
    void RunSequence() override;
};

// The main story's formation for a stage.
class GoToFormationSequence : public TutorialSequence {
public:
    int32_t StageID = 0;
    std::string_view Kind() const override { return "GoToFormationSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

// After a tutorial battle's result: the lobby steps of the next stage are queued (its formation
// when it stands in the same kingdom as the stage it follows, then the stage itself), with one
// return to the lobby, and the end-battle queue starts.
class GameResultGoToNextStageSequence : public TutorialSequence {
public:
    std::string_view Kind() const override { return "GameResultGoToNextStageSequence"; }
    void RunSequence() override;
};

// Fixes the unit altar's units for its tutorial: the synthesis main unit and materials, or the
// alchemy materials. Without the altar open it does nothing and ends.
class AltarUnitSetSeqeunce : public TutorialSequence {
public:
    enum class AltarType : int32_t { Disassemble = 0, Synthetic = 1, Extraction = 2, Alchemy = 3 };
    AltarType altarType = AltarType::Synthetic;
    int32_t mainUnitId = 0;
    std::vector<int32_t> materialId;
    std::string_view Kind() const override { return "AltarUnitSetSeqeunce"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

// A unit list scrolled to a unit: the waiting room's (0) or the formation's (1).
class LobbyUIComponentMoveSequence : public TutorialSequence {
public:
    enum class MoveComponent : int32_t { UIWaitiingRoomUnit = 0, UIFormationUnit = 1 };
    int32_t value = 0;
    MoveComponent com = MoveComponent::UIWaitiingRoomUnit;
    std::string_view Kind() const override { return "LobbyUIComponentMoveSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

// The spell engraving screen's currencies drawn again.
class SpellLvupRefreshSequnece : public TutorialSequence {
public:
    std::string_view Kind() const override { return "SpellLvupRefreshSequnece"; }
    void RunSequence() override;
};

// The lobby set-up kinds of the kind table, or nullptr.
TutorialSequence* AddLobbySetupStepOfKind(engine::GameObject& go, std::string_view kind);

}  // namespace Tutorial
