// The player's hand of skill cards in the turn battle: at most three cards in a fan at the bottom
// of the battle HUD. It deals cards in (one at a time, each flying to its place while the others
// swing aside), takes played cards out and closes the fan, keeps the drawing depths, locks the
// cards the player cannot pay for and lights the aimed card. It lives in the battle HUD template
// (BuildInto makes it there) and is never created on its own.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/board/BoardTouch.h"
#include "battle/hud/BattlePanel.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace BattleCommon {
class CardSkillInfo;
}

class UIBattleCardSkill;
class UIBattleCardSlot;
class qoPlaySound;
namespace BattleClient {
class UIListItem_SkillCard_InBattle;
}
namespace FreeBattle {
class RTSkill;
}

namespace engine::ui {
class UILabel;
class UITexture;
}  // namespace engine::ui

// The drag item of a hand slot: the board's card drag (a card dropped on a valid target is
// played, dropped elsewhere it goes back), with the hand's fan kept in order around it. Presses
// and taps are the slot's own (its trigger reports them to the input controller), so the item
// adds none of its own.
class UIHandCardDrag : public BattleClient::Board::UnitDragDropSkill {
public:
    UIBattleCardSlot* slot = nullptr;
    void OnPress(bool isPressed) override;
    void OnClick() override {}
    void OnDragStart() override;
    void OnDragEnd() override;
};

// One slot of the hand: the card it holds and its place in the fan.
class UIBattleCardSlot : public engine::MonoBehaviour {
public:
    enum class PosType : int32_t { None = 0, Left = 1, LeftHalf = 2, Center = 3, Right = 4, RightHalf = 5 };
    enum class Direction : int32_t { Reverse = -1, Toggle = 0, Forward = 1 };
    enum class CardAniType : int32_t {
        None = 0,
        FlyCardLeft = 1,
        FlyCardCenter = 2,
        FlyCardRight = 3,
        CardCenterToLeft = 4,
        CardCenterToLeftHalf = 5,
        CardLeftHalfToLeft = 6,
        CardCenterToRight = 7,
        CardCenterToRightHalf = 8,
        CardRightHalfToRight = 9
    };
    static const char* ClipName(CardAniType type);

    // 1 on a slot never filled, 0 once its card is gone; a card's origin id (10 and up) otherwise.
    int32_t SkilllOrigin = 1;
    std::shared_ptr<BattleCommon::CardSkillInfo> skill;
    // The real-time skill an opponent's card shows, when it came as one.
    std::shared_ptr<FreeBattle::RTSkill> equipSkillRT;
    bool isDraggingEnd = true;
    PosType pType = PosType::None;
    CardAniType eAnimNum = CardAniType::None;
    // The clip playing and its direction, none when stopped.
    std::string clip;
    Direction clipDirection = Direction::Forward;
    int32_t clipValue = 0;
    int32_t depth = 0;
    bool touchable = false;
    bool cardEffect = false;
    bool front = false;
    engine::Ref<engine::GameObject> Lock;
    // The card's face: its frame, icon, type icon, cost, name, level and deck symbol; the
    // pictures' names stand beside them.
    engine::Ref<engine::ui::UITexture> Frame;
    engine::Ref<engine::ui::UITexture> Skill_Icon;
    engine::Ref<engine::ui::UITexture> TypeIcon;
    engine::Ref<engine::ui::UILabel> LabelAPPoint;
    engine::Ref<engine::ui::UILabel> SkillName;
    engine::Ref<engine::ui::UILabel> label_Level;
    engine::Ref<engine::ui::UITexture> SymbolIcon;
    std::string iconName, frameName, typeIconName;
    engine::Ref<UIHandCardDrag> drag;
    // The card row the slot carries: its face, lock look, drawing layers and clips.
    engine::Ref<BattleClient::UIListItem_SkillCard_InBattle> card;

    bool Holds() const { return SkilllOrigin > 1; }
    bool Locked() const { return Lock && Lock->activeSelf(); }
    void SetLock(bool on);
    void SetupPlay(CardAniType type, int32_t value, Direction direction);
    // The face of the card in the slot (cleared without one).
    void SetFace(const BattleCommon::CardSkillInfo* card);
    void StopClip();
    // The slot's drawing order among the hand's cards, given to its card's layers.
    void SetDepth(int32_t d);
};

// The copies a hand's dealing routine works on: the routine outlives the battle state's records.
std::vector<std::shared_ptr<BattleCommon::CardSkillInfo>> CopyHandCards(
    const std::vector<BattleCommon::CardSkillInfo*>& cards);
// The origin ids of the dealt cards (by origin id) that are no longer among `cards`.
template <class Dealt, class Cards>
std::vector<int32_t> GoneHandCards(const Dealt& dealt, const Cards& cards) {
    std::vector<int32_t> gone;
    for (const auto& [origin, slot] : dealt) {
        bool kept = false;
        for (const auto& card : cards) kept = kept || card->OriginID == origin;
        if (!kept) gone.push_back(origin);
    }
    return gone;
}

class UIBattleCardSkill : public BattlePanel<UIBattleCardSkill> {
public:
    using PosType = UIBattleCardSlot::PosType;
    using Direction = UIBattleCardSlot::Direction;
    using CardAniType = UIBattleCardSlot::CardAniType;

    std::vector<UIBattleCardSlot*> CardSlots;
    engine::Transform* tCardAttachPoint = nullptr;
    engine::Vector3 vOriginCardAttachPoint;
    engine::Vector3 vEventCardAttachPoint{-534.43f, 159.0f, 0.0f};
    engine::Vector3 vCenter{285, 0, 0}, vLeftHalf{226, -6, 0}, vRightHalf{350, -6, 0}, vLeft{157, -4, 0},
        vRight{409, -5, 0};
    engine::Vector3 vInitPos{10000, 0, 0};
    int32_t SelectIndex = -1;
    int64_t lastpresstime = 0;
    // The dealt cards by origin id.
    std::map<int32_t, UIBattleCardSlot*> Cards;
    // The waits after a card is dealt and after one is taken out (seconds of game time).

    // The battle input controller's card operations (the board's input, a layer below the HUD).
    struct InputLinks {
        std::function<void(BattleCommon::CardSkillInfo* card, bool locked, bool mine)> onDownSkillCard;
        std::function<void(BattleCommon::CardSkillInfo* card, bool locked)> onUpSkillCard;
        // skillActiveUnitCheckDisable: false while a unit-skill choice cannot be left (unset: true).
        std::function<bool()> inputMayGoOn;
        // Clears the controller's active card (activeCardSkill).
        std::function<void()> clearActiveCard;
        // IsActiveUI: the controller takes input now.
        std::function<bool()> isActiveUI;
        // ResetBattleUI with every reset on.
        std::function<void()> resetBattleUI;
    };
    static InputLinks& links();
    // The clock of the quick-tap rule (milliseconds); steady time unless a test sets it.
    static std::function<int64_t()>& nowMs();

    // Builds the hand with its three slots under parent (the battle HUD's builder calls it).
    static UIBattleCardSkill* BuildInto(engine::GameObject& parent);

    void Start() override { Initialize(); }
    void Initialize();
    void ResetSkillCard(int32_t slot, bool all);
    void SkillEffectOnOff(int32_t originId, bool active, bool all);
    void SkillLockOnOff(int32_t skillIndex, bool isActive, bool isAll);
    void SetSkillLocks(int32_t actionPoints);
    engine::GameObject* GetSkillCardObject(int32_t index) const;
    int32_t TotalCardCount() const;
    std::vector<UIBattleCardSlot*> GetTotalCards() const;
    UIBattleCardSlot* GetPosTypeSkillCard(PosType place) const;

    // The player's cards of the animated battle state (the battle client's card changes).
    void SetSkill(const std::vector<BattleCommon::CardSkillInfo*>& cards);
    engine::Routine SetSkillProc(std::vector<std::shared_ptr<BattleCommon::CardSkillInfo>> cards);
    // The hand routine SetSkill started last is still running.
    bool Dealing() const { return !dealing_.done(); }
    engine::Routine AddSkill(std::shared_ptr<BattleCommon::CardSkillInfo> card);
    engine::Routine RemoveSkillCard(int32_t originId);
    int32_t GetEmptySlot() const;
    engine::GameObject* FlyCard(int32_t slot, int32_t originId);
    void AniCard(UIBattleCardSlot& row, int32_t countBefore);
    void SetAnimEndEvet();
    void FireSkillCardPos(int32_t originId, PosType place);
    void SetFireCardDetail(PosType place, int32_t countBefore);
    void OriginPosActive(int32_t originId);
    // The dragged card stands straight.
    void OriginRotateActive(int32_t originId);
    // Every held card at its place in the fan (where its last clip leaves it).
    void PlaceAtFan();
    void OriginPosActiveAll();
    void SetClickDepth(int32_t originId);
    void SetDefaultTotalDepth();
    // A press or release on a slot (its touch trigger).
    void SkillDisPlay(bool pressed, int32_t slot);
    void OnClickCardTestOn();
    void OnClickCardTestOff();
    void ResetCardPosition();
    // The slots holding the card go to the parking point (world position vInitPos).
    void SkillCardFireAfterVisibleFalse(int32_t originId);
    // A quick tap (at most 400 ms after the press) runs the slot's card: it cancels a drag in
    // progress, or makes the card the one being placed.
    void OnSkillRun(int32_t slot);
    // The no-spell arena's lock banner: "Enter" once, then "Loop" after 1.5 s.
    void SetNoSpellArenaEnable(bool enable);
    engine::Routine NoSpellCardLockStateChange();
    // The banner's animation and whether it loops (empty without the banner).
    std::string NoSpellAnimation() const;
    bool NoSpellAnimationLoops() const;

    // The banner's object carries its skeletal animation (spine_NoSepllLock).
    engine::Ref<engine::GameObject> obj_NoSpellArena;

    // The hand's sounds: a card picked up by a drag, a card chosen by a tap.
    engine::Ref<qoPlaySound> DragSound;
    engine::Ref<qoPlaySound> ActiveSound;
    // "DragSound" or "ActiveSound"; any other name plays nothing.
    void PlaySound(std::string_view which);

protected:
    void OnPanelDisable() override;

private:
    static void SetDepth(UIBattleCardSlot* row, int32_t depth) {
        if (row) row->SetDepth(depth);
    }
    engine::Coroutine noSpellLoop;
    engine::Coroutine dealing_;
    static bool MyTurnBoth();
    static int32_t ActionPointNow();
};
