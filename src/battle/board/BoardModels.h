// The scene models of one turn battle's board: a block model per board block, a unit model
// per battle unit, the ab-state display of each side, and the registry that finds them. The
// models keep no battle numbers of their own: they read the two state copies of the client
// and show what the commands tell them (clips, walks, highlights, colours, death).
#pragma once

#include "enums/BattleClientEnums.h"
#include "enums/UiEnums.h"
#include "data/UnitDataBase.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rules/BattleEnums.h"
#include "battle/rules/GameLogic_Common.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class UnitHeadIcon;
class UIBattleUnitArrow;

namespace Figure {
class UnitFigure;
}

namespace engine {
class Animation;
class BoxCollider;
class GameObject;
class Material;
class Renderer;
struct Texture;
class Transform;
}  // namespace engine

namespace BattleCommon {
class UnitAbStateInfo;
class BlockAbStateInfo;
class BattleBlockInfo;
class BattleInfo;
class BattleUnitInfo;
class BattleUserInfo;
}  // namespace BattleCommon

namespace BattleClient {
class GameLogic_Client;
}

namespace BattleClient::Board {

class BattleUIController;

// The highlight slots of a block.
enum class UNIT_ACTION : int32_t {
    MOVE = 0,
    ATTACK = 1,
    ATTACK_COMPLETE = 2,
    SUMMON = 3,
    TARGET_MINE = 4,
    MOVE_EXPECT = 5,
    MOVE_SELECT = 6,
    ENEMY_MOVE = 7,
    SKILL_TARGET_ON = 8,
    ENEMY_TURN_MOVE = 9,
    SELECT = 10,
    REATTACK = 11,
    TARGET_UNITSKILL = 12,
    TARGET_UNITSKILL_RANDOM = 13,
    NONE = 14,
};
constexpr int32_t kSlotCount = 15;

// Whether the client is the running battle's (models keep a plain pointer to it).
bool IsLiveClient(const GameLogic_Client* client);

// Board geometry: block ids 1..25 row by row, one world unit per block, the board's blocks at
// x = column, z = row on the ground plane.
engine::Vector3 BlockWorldPoint(int32_t blockID);

class Model_Unit;
class BattleUIComponentController;

class Model_Block : public engine::Behaviour {
public:
    int32_t id = 0;
    GameLogic_Client* client = nullptr;
    BattleUIComponentController* registry = nullptr;
    // The highlight slots that are on.
    std::array<bool, kSlotCount> TargeEffects{};
    bool hasBlockSkill = false;
    bool blockSkillEffectOn = false;
    int32_t shakeCount = 0;
    engine::BoxCollider* touchCollider = nullptr;

    int32_t ID() const { return id; }
    BattleCommon::BattleBlockInfo* BlockInfo() const;
    BattleCommon::BattleBlockInfo* BlockInfoC() const;
    // The unit model on the block in the immediate (animated) state; null when none.
    Model_Unit* UnitOnBlock() const;
    Model_Unit* UnitOnBlockC() const;

    static UNIT_ACTION GetUNIT_ACTION(BattleCommon::ShowBlockType type);
    void SetBlinking(BattleCommon::ShowBlockType type, bool on) { SetBlinking(GetUNIT_ACTION(type), on); }
    void SetBlinking(UNIT_ACTION slot, bool on);
    bool IsBlinking(UNIT_ACTION slot) const;
    void SetBlinkingOffAll();
    // The block's attach points: "Ani_Root" and under it "Char_Position" (where a unit stands),
    // "Fx_Point" (block effects) and "Collider_Position" (the touch collider).
    void SetBlockObject();
    engine::Ref<engine::GameObject> AniRoot;
    engine::Transform* CharPoint() const;
    // The unit model on the block as the commands have played it so far. A unit arriving on an
    // empty block, or on one held by the other side, shows its formation block; with update it
    // becomes the block's unit (none empties the block).
    engine::Ref<Model_Unit> unitOnBlockC;
    void SetMoveC(Model_Unit* unit, bool update);
    void SetMoveC_Fin(Model_Unit* unit);
    // An object placed on the block; ResetBlockObject destroys it and forgets the buff area.
    engine::Ref<engine::GameObject> BlockObject;
    void ResetBlockObject();
    void SetBlockSkill() { hasBlockSkill = true; }
    void BlockSkillEffectOn() { blockSkillEffectOn = true; }
    void BlockSkillEffectOff() { blockSkillEffectOn = false; }
    // Plays the shake clip chosen last (Shake with a strength); a count of the shakes played.
    void Shake();
    // Stops a playing shake and plays the clip of the strength ("Block_Move", "_2", "_3") after
    // delay seconds; nothing for None.
    void Shake(float delay, EUtil::BlockShakeStrong strength);
    // The shake of a hit's kind: cross targets shake mid (soft) or hard, wide targets hard, a
    // single target soft.
    void SetShake(EUtil::BlockShakeType kind);
    std::string curShakeName;
    // The block's drawn lift for its shake clip now (0 when still).
    float ShakeOffset() const;
    // Raises or lowers the block ("Block_Up" / "Block_Down"); a lowered block shows its hole
    // 1.5 s later, a raised one hides it at once.
    void BlockUpDown(bool up);
    std::string upDownClip;
    bool holeShown = false;
    // Shows (after 1.5 s) or hides the block's hole.
    engine::Routine SetBlockHole(bool active);
    // The drawn swell (raised) or sink (lowered) of the block while its up/down clip plays.
    float UpDownOffset() const;
    // The block's tooltip while nothing is selected: the last shown state with a tooltip row
    // names and describes the block; a block without states warns when the magnetic field is
    // about to close over it (row 5401). The tooltip row shown last (0: none).
    void OnClick_Block();
    int32_t tooltipCount = 0;
    int32_t lastTooltip = 0;
    // A block of the magnetic field that closes at the next half-turn (never in the tutorial,
    // early story stages or the scuffle test).
    bool IsCautionBlock() const;
    // The block's shown states by origin id, with their effect (null when the row names none).
    std::map<int32_t, engine::Ref<engine::GameObject>> abstates;
    // Reconciles the shown states with the info's: gone or deleted ones leave, new ones come (the
    // other side's traps stay hidden); no list removes all. A live buff block lights.
    void SetBlockChange(const BattleCommon::BattleBlockInfo& info);
    void AddAbState(const BattleCommon::BlockAbStateInfo& state);
    void RemoveAbState(int32_t originID);
    void RemoveAbStateAll();
    // The battle has ended: every state leaves and the buff block goes dark.
    void GameEnd_RemoveAbStateAll();
    // Where block effects attach ("Fx_Point").
    engine::Transform* FxPoint();
    // Where the block's skill effects stand ("offSkillObject" under Ani_Root; the block itself
    // when built without it).
    engine::Transform* OffSkillObject();
    void Update() override;

private:
    float shakeDelay_ = -1.0f;
    float shakeTime_ = -1.0f;
    float shakeStrength_ = 0.0f;
    engine::Coroutine holeRoutine_;
    float upDownTime_ = -1.0f;
    // The states that raise or lower the block, as last seen.
    bool tileUp_ = false;
    bool fieldDown_ = false;
    // A raised tile lifts the block; the closing magnetic field lowers it into its hole, and
    // lifts it again should the field leave.
    void FollowUpDownStates(const BattleCommon::BattleBlockInfo& info);
    engine::Transform* AniRootChild(std::string_view name) const;
};

class Model_Unit : public engine::Behaviour {
public:
    // The time a bubble stays without a voice.
    static constexpr float UnitSayTime = 1.5f;
    // The job icon and rest mark flags the units' icons show: the stored ones, or a tutorial's.
    struct ChInfoFlags {
        bool job = false;
        bool condition = true;
    };
    static ChInfoFlags ShownChInfoFlags();
    int32_t originID = 0;
    GameLogic_Client* client = nullptr;
    BattleUIComponentController* registry = nullptr;
    bool IsDestroy = false;
    bool isTouchMoved = false;
    // What the model shows.
    std::string currentClip = "idle";
    std::vector<std::string> clipHistory;
    bool backLight = false;
    bool colorTarget = false;
    bool skillTarget = false;
    engine::Color blockColor = engine::Color::white();
    bool iconShown = true;
    bool jobIconActive = true;
    bool restMarkActive = true;
    bool balloonShown = false;
    std::string balloonText;
    int32_t lastDialogue = -1;
    bool skillReadyShown = false;
    // The name of the unit's floating icon: "my_" or "enemy_" and the origin id.
    std::string UnitCanvasPath;
    engine::BoxCollider* touchCollider = nullptr;
    // The floating icon (made under the UI root's unit tag node); null without a UI root or
    // once the icon is gone.
    UnitHeadIcon* headIcon() const;
    engine::Ref<engine::GameObject> iconObject;
    // The icon's figures: the start stats (init) or the animated state's current ones.
    void UpdateStateLabel();
    void UpdateStateLabelCurrent();
    // HP 0 with deathCheck starts the death presentation (once, while the unit stands).
    void UpdateHP(int64_t hp, bool deathCheck, bool init);
    // A rise to at least twice the start AP in the unit's own turn speaks the skill line, once
    // a turn.
    void UpdateAP(int32_t ap, bool init);
    int32_t apSpeakTurn = -1;
    // The unit skill's rest count on the icon's mark.
    void UpdateUnitSkillRestNumber(int32_t rest);
    // The unit skill's ready look on the icon (a change to ready speaks the skill line).
    void SetUnitSkillActive(bool active);
    void SetUnitSkillMarkActive(bool active);
    bool uiUnitSkillActive = false;
    void SetActiveBattleChInfoComponent();

    // The unit's shown ab-states by origin id, with their add option.
    std::map<int32_t, int32_t> abStates;
    // The objects each shown state brought: its icon on the floating icon, then its effect under
    // char_buffNode (either may be missing). They go with the state.
    std::map<int32_t, std::vector<engine::Ref<engine::GameObject>>> abStateObjects;
    // The objects of a new state from its client row's names: the icon (iconName) and the effect
    // (actionName), the effect fired on the unit and left under char_buffNode; empty for neither.
    std::vector<engine::Ref<engine::GameObject>> AttachAbStateObject(const BattleCommon::UnitAbStateInfo& state,
                                                                     const std::string& iconName,
                                                                     std::string_view actionName);
    // Shows a new state (nothing when shown or the unit is gone); a freeze, stun or sleep
    // changes the clips.
    void AddAbState(const BattleCommon::UnitAbStateInfo& state);
    // What a new state records (its add option), none for a state without objects unless it is a
    // freeze; animation is raised for a freeze, stun or sleep, recorded or not.
    std::optional<int32_t> GetAttachAbState(const BattleCommon::UnitAbStateInfo& state,
                                            const std::vector<engine::Ref<engine::GameObject>>& objects,
                                            bool& animation) const;
    // A shield or defence-count state's number on the floating icon.
    void UpdateBattleChInfoIcon(const BattleCommon::UnitAbStateInfo& state);
    // Drops one shown state: its objects are destroyed and its icon leaves the floating icon.
    void RemoveAbState(int32_t originID);
    bool frozen = false;
    bool groggy = false;

    BattleCommon::BattleUnitInfo* CurrentInfo() const;
    BattleCommon::BattleUnitInfo* CurrentInfoC() const;
    // Whether the unit is on the player's side (immediate / animated state).
    bool MyTeam() const;
    bool MyTeamC() const;

    void InitModel(const BattleCommon::BattleUnitInfo& unit);
    // Stands the unit on its block (0: none): idle clip, first facing, place; a unit dead
    // before the battle is shown is destroyed, any other gets its floating icon.
    void InitUnitBlock(int32_t blockID, bool isDie);
    // Loads the unit's model by its mesh path ("Sp_" removed) under the attach node; the last
    // "/" segment is the model's name, the prefix of its clips. Without a model it logs
    // "[InitModelCanvas] meshobj is null, szPath : " and the unit keeps its stand-in.
    void InitModelCanvas(const std::string& path);
    // The other loader: the model of the path (none: the old one goes, nothing comes) under the
    // link node as a scene prop: its parts on the portrait layer, the battle's shadows, its
    // renderers listed, its box colliders off.
    void InitModel(const std::string& path);
    // Plays the model's clip "<MeshName>_<key>" at speed 1.3 ("victory" loops); with queueIdle
    // the idle follows. The clip's length at speed 1; 0 (logged "Ani is null, anim : ") when the
    // model has no such clip.
    float Animate(std::string_view key, bool queueIdle = false);
    void SetCharAnimation(bool stop, std::string_view name);
    // Turns the rotation node to face the world point, plays the clip with the idle queued, and
    // turns back to the side's facing after 1.2 s; the clip's length.
    float AniAndRotProc(engine::Vector3 target, std::string_view clip);
    // The side's facing: yaw 60 for the player's side, -90 for the other; slerp turns there
    // over frames (RotProc), otherwise at once. The unit stands at 1.2 when its model's name
    // holds "_Boss".
    void SetTeamRotation();
    void SetTeamRotation(bool slerp);
    void SetTeamRotation(bool isMyTeam, bool slerp);
    // A glide to a world point: every frame the unit moves t = 1 - left / total of the distance
    // that remains, so it eases in and arrives when the time is up.
    struct UnitLerpInfo {
        engine::Vector3 Position;
        float TotalTime = 1.0f;
        float LeftTime = 1.0f;
        bool ChangeOn = false;
    };
    void TranslateLerp(const UnitLerpInfo& info);
    bool Gliding() const { return lerpOn_; }
    // The hit colours: the option set's five colours, one every step time.
    void PlayHitColorRepeat();
    void StateColor(float dt);
    bool PlayingHitColor() const { return playHitColorRepeat_; }
    void SetHarfAlpha(bool enable);
    bool harfAlpha = false;
    static constexpr int32_t MaxHitColorRepeat = 5;
    // The model: the attach node, its first child the rotation node, which holds the figure.
    // Beside it hang the node of state effects (char_buffNode) and of effects placed on the
    // unit (noneNode); the unit's EffectComNode names all three, so the effects of an action
    // follow the unit rather than stay on its block.
    engine::Ref<engine::GameObject> LinkModel;
    engine::Ref<engine::GameObject> BuffNode;
    engine::Ref<engine::GameObject> NoneNode;
    engine::Transform* TeamRotationNode() const;
    // The objects a unit carries on its block: the action marker, the attack-direction arrows on
    // the ground around it ("Obj_Arrow" under noneNode, told the unit's attack skill) and, once,
    // the formation block.
    void SetBlockAddObjcet(const BattleCommon::BattleUnitInfo& unit);
    UIBattleUnitArrow* uiBattleUnitArrow() const;
    engine::Ref<engine::GameObject> arrowObject;
    engine::Ref<engine::GameObject> ModelMeshObject;
    std::string MeshName;
    std::string SkeletonPath;
    // The drawn figure of the model; null when the model has none.
    Figure::UnitFigure* figure() const;
    // The model shows (false: the death presentation's last step has run).
    bool modelAlive = true;
    // Places the model at a board point (x column, z row) while it walks.
    void UpdatePos(float x, float z);
    // Stands the unit on the block at the state's position (see MoveC).
    void UpdatePos(int32_t position, BattleCommon::ChangeReason reason);
    // Moves the unit onto the block: nothing for poison, a gone unit or its own block; it leaves
    // the block it marked, then either glides there over 1 s (a group skill's displacement,
    // GroupActive) or stands there at once and marks the block.
    void MoveC(Model_Block* block, bool updatePos, BattleCommon::ChangeReason reason);
    // Stands the unit on the block's character point (nothing without a block).
    void SetUnitBlock(Model_Block* block, bool isDie);
    // The battle state changed the unit (HP, position, death).
    void SetUnitChange(const BattleCommon::BattleUnitInfo& info,
                       BattleCommon::ChangeReason reason = BattleCommon::ChangeReason::None);
    void DestroyUnit();
    // The board root the unit walks over (its block points are in its frame).
    engine::Ref<engine::Transform> boardRoot;
    // The death presentation when hp has reached 0 (at most once): the unit stops taking
    // touches at once, then after the delay speaks its death line and plays "dead"; its death
    // effect ("fx_Leader_Die" for a side's last unit, else "fx_Char_Die") shows for 3.7 s or
    // 2.8 s; its parts go and the model is destroyed about 0.95 s after the delay.
    void DeathCheck(int64_t hp, float delay);
    void Update() override;
    bool isLastUnitCheckNext = false;
    // The death effect shown now: its name (empty: none) and its instance under the unit's block
    // (none when the effect asset did not load).
    std::string dieEffectName;
    engine::Ref<engine::GameObject> dieObject;
    // Removes the death effect now.
    void DestroyDieObject();
    // The seconds the death effect has left (0: none pending).
    float DieEffectLeft() const { return dieObjectLeft_; }
    // The battle has completed: the pending removal of the death effect is dropped and the
    // unit's ab-states leave.
    void GameEndClearObject();
    bool partsShown = true;
    // The speech bubble: a "voice|text" or "x|voice|text" line shows its text; seconds it stays.
    void Dialogue(std::string_view line, float seconds);
    // The unit's own line of a dialogue type from its story row, on the player's side only: the
    // attack and damage lines are voices alone (none for a counter-attack); the others show
    // their text, with the voice when time is above 0.
    void Speak(EUtil::DialogueType type, float time, bool isReAttack);
    std::string lastVoice;
    // Plays a scripted line's voice; its length (UnitSayTime without a voice).
    float SetEventVoiceDirect(std::string_view voice);
    float balloonTime = 0.0f;
    uint32_t speakCount_ = 0;
    // Shows the info's ab-states: states gone from the list (or marked deleted) leave, new ones
    // come; a full change without a list removes all.
    void SetUnitAbStates(const BattleCommon::BattleUnitInfo& info, bool allChange);
    void RemoveAbStateAll();
    // Frozen: every clip stops; stunned or asleep: "groggy"; else "idle".
    void SetAniStateCheck();
    // Lights the unit when it may act (own units in the player's turn, the other side's by the
    // animated state) while action points are left and the game goes on; the lights stay as they
    // are while the player picks or orders a unit.
    void SetEnableBackLight();
    // The unit may act (on) or not: its formation block shows the side's plain or used frame,
    // and its action marker shows or hides.
    void SetEnableBackLight(bool on);
    void SetColor(bool target) { colorTarget = target; }
    // Marks the unit as a target of the shown unit skill: its outline turns the marked colour,
    // and back to the plain one when the mark goes.
    void SetSkillTarget(bool on);
    engine::Color outlineColor{BattleCommon::GameLogic_Common::SkilltargetOffOutLineColor.r,
                               BattleCommon::GameLogic_Common::SkilltargetOffOutLineColor.g,
                               BattleCommon::GameLogic_Common::SkilltargetOffOutLineColor.b,
                               BattleCommon::GameLogic_Common::SkilltargetOffOutLineColor.a};
    // The formation block's colour (black reads as dark grey).
    void SetBlockColor(engine::Color c);
    // The formation block under the unit ("Block_Formation", its frame "Block_Frame") with the
    // unit's own copies of the four frame materials.
    engine::Ref<engine::GameObject> BlockFormation;
    engine::Ref<engine::Animation> FormationAnimation;
    engine::Ref<engine::Renderer> FormationRenderer;
    std::shared_ptr<engine::Material> matMy, matMyUsed, matEnemy, matEnemyUsed;
    // The first renderer of the formation block.
    engine::Renderer* BlockMesh_() const;
    // Shows the formation block with the frame of the side, used or not; with play its
    // "Block_Appear" (show) or "Block_Disappear" clip plays.
    void SetFormation(bool isMyTeam, bool show, bool used, bool play);
    bool formationShown = false;
    // The formation block's main texture.
    void SetBlockMat(std::shared_ptr<engine::Texture> texture);
    // The marker that the unit may act ("Fx_Ingame_Ch" / "Fx_Ingame_Ch_Enemy"), and the one that
    // replaces it while the unit skill is ready (none unless supplied).
    engine::Ref<engine::GameObject> enableAction;
    engine::Ref<engine::GameObject> skillReadyAction;
    engine::GameObject* EnableAction() const;
    // The marker, the skill-ready marker and the arrows go (the unit is dying).
    void DeleteBlockAddObject();
    // The floating icon goes (death, removal).
    void DestroyUnitTag();
    // The battle scene is torn down: the icon's object and the model go.
    void DeleteModel();
    // The model's renderers (shadows aside) for hit colours and light-probe switching.
    std::vector<engine::Ref<engine::GameObject>> MeshList;
    void SettingPlayShaderMeshList();
    // The renderers of MeshList read blended light probes (on) or none.
    void SetttingBattleActionLightMapOnOff(bool on);
    // Materials the side colour was laid on; back to white.
    std::vector<std::shared_ptr<engine::Material>> Materials;
    void ClearIFFColor();
    // Moves the model and everything under it to a layer.
    void ChangeUnitLayer(int32_t layer);
    // An object shown in place of the model (none unless supplied): active shows it and hides
    // the model, inactive the reverse; nothing unless both exist.
    engine::Ref<engine::GameObject> CharInfo;
    void ShowModel(bool active);
    void SetActiveBattleChInfoComponent(bool job, bool rest);
    void UnitSayDisable();
    // The unit's centre for the camera: its position raised by 1.
    engine::Vector3 GetCenterPosition() const;

private:
    void AddUITag();
    void EnsureAttachNodes();
    // The shown states leave at once with their objects (the unit is gone).
    void ClearAbStateObjects();
    void RotStep(float dt);
    void LerpStep(float dt);
    engine::Ref<engine::GameObject> rotationNode_;
    bool rotOn_ = false;
    engine::Quaternion rotTarget_;
    float teamRotationAfter_ = 0.0f;
    bool lerpOn_ = false;
    UnitLerpInfo lerp_;
    bool playHitColorRepeat_ = false;
    int32_t hitColorRepeat_ = 0;
    float hitColorDeltaTime_ = 0.0f;
    engine::Transform* DieEffectParent() const;
    // The death routine's step (0: not running) and the time before the next one.
    int32_t deathStep_ = 0;
    float deathWait_ = 0.0f;
    float dieObjectLeft_ = 0.0f;
};

// The ab-state display shared by every unit of one side.
class Model_UserAbStates {
public:
    explicit Model_UserAbStates(BattleCommon::TeamIndex team) : teamIndex(team) {}
    BattleCommon::TeamIndex teamIndex;
    // Ab-state ids shown per unit origin id.
    std::map<int32_t, std::vector<int32_t>> abstates;
    // The side's user changed: every unit of the side shows the user's team ab-states, and a
    // leader state that takes action points away locks them on the side's gauge (client given).
    void SetUserUnitChangeAbState(const BattleCommon::BattleUserInfo& user, GameLogic_Client* client = nullptr);
    void RemoveAbState(int32_t originID) { abstates.erase(originID); }
    void RemoveAbStateAll() { abstates.clear(); }
    std::vector<int32_t> shownTeamAbStates;
    // The leader states recorded, by origin id, with their value (negative: points locked).
    std::map<int32_t, int32_t> leaderStates;

private:
    void AddLeaderState(const BattleCommon::UnitAbStateInfo& state, GameLogic_Client* client);
    void RemoveLeaderState(int32_t originID, GameLogic_Client* client);
};

// A state's effect: the template its row names (its AbActionName) from the "action" assets, made
// under parent; null when the row names none or the content has no such template.
engine::GameObject* GetAbStateEffect(engine::Transform* parent, std::string_view abActionName);
// An instance of the action template at the world origin under parent, at scale one, its direct
// children at 0.6; null without the template (said once a name).
engine::GameObject* EffectOn(std::string_view name, engine::Transform* parent);
// Ends a state's effect: its player's instances first, then the object; nothing for none.
void DestroyAbEffect(engine::GameObject* object);

// The registry of the board's models (blocks by id, units by origin id).
class BattleUIComponentController {
public:
    explicit BattleUIComponentController(GameLogic_Client& client) : client_(client) {}

    std::map<int32_t, Model_Block*> Blocks;
    // In the order the units were made.
    std::vector<std::pair<int32_t, Model_Unit*>> Units;
    std::map<BattleCommon::TeamIndex, std::unique_ptr<Model_UserAbStates>> ModelUserUnitAbstates;
    // The input controller the touch components report to.
    BattleUIController* input = nullptr;

    Model_Block* Getblock(int32_t blockID) const;
    Model_Unit* GetUnit(int32_t originID) const;
    Model_Unit* GetUnitByUnitID(int32_t unitID) const;
    // The block model under the unit in the immediate state, or null.
    Model_Block* GetBlockOnUnit(int32_t originID) const;
    Model_UserAbStates* GetUserUnitAb(BattleCommon::TeamIndex team) const;
    Model_Unit* GetFirstUnit() const;
    Model_Unit* GetFirstAliveUnit() const;

    // Builds the 25 block models under the board root (each with its touch collider child
    // "Collider_Position"); the buff block's model gets its block skill.
    void InitMap(engine::Transform* boardRoot, int32_t buffBlockID);
    // One model per unit of the state, in the state's order.
    void InitUnit(const BattleCommon::BattleInfo& state, engine::Transform* boardRoot);
    Model_Unit* MakeUnit(const BattleCommon::BattleUnitInfo& unit, engine::Transform* boardRoot);

    void SetActiveBattleChInfoComponent(bool jobIcon, bool restMark);
    void AllUnitSayDisable();
    void AllUnitBoxAble(bool enable);
    void SetUnitBackLight();
    void SetUnitBackLight(int32_t originID, bool on);
    bool IsLastUnit(BattleCommon::TeamIndex team, int32_t originID) const;
    // A new turn: every living unit's balloon closes and its icon's attack arrows move exactly
    // when its side (animated state) is the one whose turn it is.
    void SetUnitAttackArrowMove(BattleCommon::TeamIndex currentTeam);
    // Every living unit's icon finds its cameras again (after a camera switch).
    void SetUnitCamera(bool isZDefault);
    // Every living unit faces its side's way at once (after a camera switch).
    void TurnUnitsToTeams();

    GameLogic_Client& Client() const { return client_; }

private:
    GameLogic_Client& client_;
};

// The story row of a unit: a monster's through its own unit row, a unit in costume (id > 0) the
// costume's, else the unit's; none without the row.
std::optional<::UnitStoryMetaData> UnitStoryOf(int32_t unitId, bool isMonster, int32_t costumeId = 0);
// The line key of a dialogue type in a story row; pick chooses among the waiting lines.
std::string DialogueKey(EUtil::DialogueType type, const ::UnitStoryMetaData& story, uint32_t pick);

}  // namespace BattleClient::Board
