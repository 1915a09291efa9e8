// The tutorial steps of the scripted battles: the click steps that let the player touch one unit,
// block or card of the board (the touch is handed on to the battle's input as a press and a
// release), the turn-end click, and the set-up steps that give the tutorial roster, start the
// tutorial battle with its turn script, steer the AI and auto play, and end the battle into its
// result. Each kind is one entry of the kind table (BattleStepKinds). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "enums/BattleClientEnums.h"
#include "enums/UiEnums.h"
#include "tutorial/TutorialSteps.h"

namespace qoDB {
class Skill;
class Unitinfo;
class UserDeckSlot;
}  // namespace qoDB

namespace BattleCommon {
class CardSkillInfo;
}

namespace BattleClient::Board {
class Model_Block;
class Model_Unit;
}  // namespace BattleClient::Board

enum class GameMode : int32_t;
struct TutorialIngameInfoData;

namespace qoDB {
class ExtraBattleInfo;
}

namespace Tutorial {

// A battle click step whose unit, block or card is not on the board ends after this long.
inline constexpr float kBattleClickLimit = 10.0f;

// The roster a tutorial battle plays with. It is kept apart from the player state, which keeps
// the login's units, spells, deck, nickname and currencies: later requests never carry the
// tutorial's ids. The battle entry and the battle's panels read this copy while it is set.
struct TutorialRoster {
    std::shared_ptr<qoDB::UserDeckSlot> deck;
    std::vector<std::shared_ptr<qoDB::Unitinfo>> units;
    std::vector<std::shared_ptr<qoDB::Skill>> spells;
    std::string nickName;
    int32_t symbolDeckIndex = 0;
    int32_t gold = 0;
    int32_t gem = 0;

    static std::optional<TutorialRoster>& Current();
};

// The roster of an in-game set: the deck of the main story (rows at position 99 or beyond stay
// out of it; spells enter it only with a symbol deck index), the owned units and spells.
TutorialRoster BuildTutorialRoster(const std::vector<TutorialIngameInfoData>& rows, int32_t symbolDeckIndex,
                                   int64_t objectId);

// Starts a battle of the tutorial with the roster's deck when one is set, else the player's deck
// of the main story; false (logged) when the battle is not entered.
bool StartTutorialBattle(GameMode mode, int32_t aiId, int32_t teamIndex,
                         const std::shared_ptr<qoDB::ExtraBattleInfo>& extra);

// ---- click steps ---------------------------------------------------------------------------------

class UnitClickSequence : public ClickSequence {
public:
    int32_t unitId = 0;
    bool myteam = true;
    bool isBlockId = false;
    int32_t blockId = 0;
    BattleClient::Board::Model_Unit* targetUnit = nullptr;
    bool beforePress = false;

    std::string_view Kind() const override { return "UnitClickSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
    void PressNext(bool pressed) override;
    void ClickNext() override {}
    void SetUnitClickInfo();
};

class BlockClickSequence : public ClickSequence {
public:
    int32_t blockID = 0;
    BattleClient::Board::Model_Block* targetBlcok = nullptr;
    bool beforePress = false;

    std::string_view Kind() const override { return "BlockClickSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
    void PressNext(bool pressed) override;
    void ClickNext() override {}
};

class SkillCardClickSequence : public ClickSequence {
public:
    int32_t skillIndex = 0;
    int32_t skillId = 0;
    BattleCommon::CardSkillInfo* skill = nullptr;

    std::string_view Kind() const override { return "SkillCardClickSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
    void PressNext(bool pressed) override;
    void ClickNext() override {}
};

class SkillClickSequence : public ClickSequence {
public:
    int32_t skillIndex = 0;
    int32_t skillId = 0;
    bool onlyPress = false;
    BattleCommon::CardSkillInfo* skill = nullptr;
    bool beforePress = false;

    std::string_view Kind() const override { return "SkillClickSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
    void PressNext(bool pressed) override;
    void ClickNext() override {}
};

// The information steps open a battle panel for the dialogue that follows (IsOn) and a later step
// of the same kind closes it (IsOn clear, ending at once). While open, the panel is lifted by
// addPosY and drawn above the tutorial's overlay.
class SkillIngameInfoSequence : public ClickSequence {
public:
    bool IsOn = true;
    float addPosY = 0;
    int32_t skillIndex = 0;
    int32_t skillId = 0;
    bool beforePress = false;
    BattleCommon::CardSkillInfo* skill = nullptr;

    std::string_view Kind() const override { return "SkillIngameInfoSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
    void PressNext(bool pressed) override;
    void ClickNext() override {}
};

class UnitIngameInfoSequence : public ClickSequence {
public:
    int32_t blockId = 0;
    bool IsOn = true;
    float addPosY = 0;
    BattleClient::Board::Model_Unit* targetUnit = nullptr;
    bool beforePress = false;

    std::string_view Kind() const override { return "UnitIngameInfoSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
    void PressNext(bool pressed) override;
    void ClickNext() override {}
};

class UnitIngameClassSequence : public UnitIngameInfoSequence {
public:
    std::string_view Kind() const override { return "UnitIngameClassSequence"; }
    void RunSequence() override;
    void PressNext(bool pressed) override;
};

class UnitIngameSkillSequence : public ClickSequence {
public:
    bool IsOn = true;
    float addPosY = 0;
    bool beforePress = false;

    std::string_view Kind() const override { return "UnitIngameSkillSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
    void PressNext(bool pressed) override;
    void ClickNext() override {}
};

class TurnEndClickSequence : public ClickSequence {
public:
    std::string_view Kind() const override { return "TurnEndClickSequence"; }
    void RunSequence() override;
    void ClickNext() override;
};

// ---- set-up steps ------------------------------------------------------------------------------

class BattleSceneStartSequece : public TutorialSequence {
public:
    int32_t PveAiId = 0;
    bool IsFirstAttack = true;
    int32_t GameTurnCount = 1, TotalTurnCount = 1, Phase = 1, PhaseTurnCount = 1, BuffBlock = 11;
    bool BattleChBase = true, BattleChSkill = true, BattleChJobMark = true, ZoomSpReduce = false;
    std::string StartCutScene;
    std::vector<int32_t> MyTurnSP, EnemyTurnSP;
    EUtil::CustomBattleWait CustomBattleWait = EUtil::CustomBattleWait::NoWait;

    // A battle that never reports its scene start (a failed entry) lets the tutorial go on.
    static constexpr float kLimit = 30.0f;

    std::string_view Kind() const override { return "BattleSceneStartSequece"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;

private:
    engine::Routine StartWhenLoaded();
};

class BattleStartSequence : public TutorialSequence {
public:
    int32_t stageId = 0;
    std::string_view Kind() const override { return "BattleStartSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

class BattleClearSequence : public TutorialSequence {
public:
    std::string_view Kind() const override { return "BattleClearSequence"; }
    void RunSequence() override;
};

class ResetBattleUISequence : public TutorialSequence {
public:
    std::string_view Kind() const override { return "ResetBattleUISequence"; }
    void RunSequence() override;
};

class AiSequence : public TutorialSequence {
public:
    enum class CommandType : int32_t { UnitAttack = 0, UnitCharmAttack = 1, UserSkill = 2, UnitMove = 3, Wait = 4, TurnEnd = 5 };
    CommandType commandType = CommandType::UnitAttack;
    int32_t attackUnitId = 0, attackedUnitId = 0, moveUnitId = 0, moveBlockId = 0;
    // How long an unsupported command waits before the tutorial goes on.
    static constexpr float kLimit = 10.0f;

    std::string_view Kind() const override { return "AiSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
    // Builds and runs the command; false (logged) when it cannot be built.
    bool MakeCommand();
};

class AiStopSequence : public TutorialSequence {
public:
    bool AiStop = true;
    std::string_view Kind() const override { return "AiStopSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

class AutoOffSequence : public TutorialSequence {
public:
    std::string_view Kind() const override { return "AutoOffSequence"; }
    void RunSequence() override;
};

class InageAutoStateSaveSequence : public TutorialSequence {
public:
    bool save = true;
    std::string_view Kind() const override { return "InageAutoStateSaveSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

class IngameSetSequence : public TutorialSequence {
public:
    std::string ID;
    int32_t SymbolDeckIndex = 0, Gold = 0, Gem = 0;
    std::string_view Kind() const override { return "IngameSetSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

// The passive-skill marks of the player's units and the selected-unit panel's tutorial look.
class IngamePassiveEffectSequence : public TutorialSequence {
public:
    bool active = false;
    bool effectActive = false;
    int32_t unitPos = 0;
    float OffTime = 0.0f;
    std::string_view Kind() const override { return "IngamePassiveEffectSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;

private:
    engine::Routine WaitOffEnd();
};

class IngameTutoPassiveOffSequence : public TutorialSequence {
public:
    std::string_view Kind() const override { return "IngameTutoPassiveOffSequence"; }
    void RunSequence() override;
};

// The local rules make a unit's skill ready, or bring its counter to count short of ready.
class SetUnitSkillActiveSequence : public TutorialSequence {
public:
    int32_t unitId = 0;
    std::string_view Kind() const override { return "SetUnitSkillActiveSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

class SetUnitSkillCountSequence : public TutorialSequence {
public:
    int32_t unitId = 0;
    int32_t count = 0;
    std::string_view Kind() const override { return "SetUnitSkillCountSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

// The local rules fire the magnetic field now.
// A battle unit speaks a line over its head (3 s), with its voice; with `wait` the step ends after
// waitSayTime, else at once. Without its unit the step waits for its watchdog.
class UnitSaySequence : public TutorialSequence {
public:
    int32_t unitId = 0;
    bool myteam = true;
    std::string sayKey;
    bool wait = false;
    std::string talkingVoiceStr;
    float waitSayTime = 1.5f;

    std::string_view Kind() const override { return "UnitSaySequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;

private:
    engine::Routine Wait();
};

class MagneticFieldOnSequence : public TutorialSequence {
public:
    std::string_view Kind() const override { return "MagneticFieldOnSequence"; }
    void RunSequence() override;
};

class StaticSetSequence : public TutorialSequence {
public:
    bool SkillAnimation = false;
    std::string_view Kind() const override { return "StaticSetSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

class SetCustomBattleWaitSequence : public TutorialSequence {
public:
    EUtil::CustomBattleWait CustomWait = EUtil::CustomBattleWait::NoWait;
    std::string_view Kind() const override { return "SetCustomBattleWaitSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

class BuffBlockActiveSequence : public TutorialSequence {
public:
    int32_t blockID = 0;
    std::string_view Kind() const override { return "BuffBlockActiveSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

// A branch on the battle's win or lose report; it behaves exactly as its base.
class WinLoseSequence : public BranchWaitSequence {
public:
    std::string_view Kind() const override { return "WinLoseSequence"; }
};

// The battle step kinds of the kind table, or nullptr.
TutorialSequence* AddBattleStepOfKind(engine::GameObject& go, std::string_view kind);

}  // namespace Tutorial
