// UIGacha_Spell: the spell summon presentation. Its driver plays an intro, opens a book in the
// rarity of the first spell above Rare (not the highest of the draw), lays the draw face down on a
// one-card or ten-card table, and turns the cards one by one (a tap) or all at once; a whole spell
// of Hero or above turns with a close-up. Skip or the back key goes to the result, whose buttons
// all end the presentation.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "enums/ItemEnums.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "screens/lobby/UILobbyEventPopupBase.h"
#include "screens/shop/summon/GachaPlayComponent.h"
#include "screens/shop/summon/UIGacha.h"
#include "screens/spells/UIListItem_SkillCard_L.h"
#include "ui/widgets/UIListItem_Item.h"

class GachaPlayComponent_SpellOpen;
namespace engine {
class Animation;
}

// A face-down spell card of the table.
class UIListItem_SpellGachaComponent : public engine::MonoBehaviour {
public:
    GachaEntry entry;
    engine::Ref<GachaPlayComponent_SpellOpen> table;
    engine::Ref<engine::GameObject> obj_Back, obj_Front;
    engine::Ref<engine::ui::UILabel> label_Name;
    // The face: the spell's large card, or for pieces their item icon; neither takes taps.
    engine::Ref<UIListItem_SkillCard_L> SkillCard;
    engine::Ref<UIListItem_Item> Item;
    // The anchors of the opening flash and of the rarity's loop effect, and the loop made there.
    engine::Ref<engine::GameObject> tr_FxPiece, tr_RareEffect, rareFx;
    bool IsOpen = false;
    // The loop a face-down card of this rarity plays: one for normal and rare, one from hero up.
    static const char* RareLoopEffect(EUtil::Rarity r);
    void Initialize(const GachaEntry& e, GachaPlayComponent_SpellOpen* owner);
    void Open();
    void OnClick();
};

class GachaPlayComponent_SpellBook : public GachaPlayComponent {
public:
    engine::Ref<engine::GameObject> obj_Book;
    EUtil::Rarity targetRarity = EUtil::Rarity::Normal;
    void Play(EUtil::Rarity r);
    void Next();
    void OnEnd() override;
    void OnNext() override;
    // The book's own button: the presentation moves on by its timing, not by this press.
    void OnClick_EnterBook() {}
};

// The close-up of one card: runs until a tap or six seconds.
class UIDirection_CardOpen : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> label_SkillDesc;
    engine::Ref<engine::GameObject> obj_FxGold, tr_SkillCard;
    engine::Ref<UIListItem_SkillCard_L> card;  // the spell's large card under tr_SkillCard
    // The card's turning over, played as the close-up starts.
    static constexpr const char* kOpenClip = "Open";
    engine::Ref<engine::Animation> anim_Open;
    bool IsPlay = false, IsOpen = false;
    static UIDirection_CardOpen* Make(engine::GameObject& parent, const qoDB::GachaItemInfo& entry);
    void Play(const qoDB::GachaItemInfo& entry);
    void Open() { IsOpen = true; }
    void End() { IsPlay = false; }
    void OnClick_Next() { IsPlay = false; }
};

class GachaPlayComponent_SpellSpecialOpen : public GachaPlayComponent {
public:
    engine::Ref<UIDirection_CardOpen> closeUp;
    void Play(const qoDB::GachaItemInfo& entry);
    void OnEnd() override;

private:
    engine::Routine Wait();
};

class GachaPlayComponent_SpellOpen : public GachaPlayComponent {
public:
    engine::Ref<engine::GameObject> obj_CardOne, obj_CardTen;
    engine::Ref<UIListItem_SpellGachaComponent> One;
    std::vector<engine::Ref<UIListItem_SpellGachaComponent>> Ten;
    engine::Ref<GachaPlayComponent_SpellSpecialOpen> com;
    std::vector<GachaEntry> rewards;
    bool allOpenStarted = false;

    void Play(std::vector<GachaEntry> draw);
    void Open(UIListItem_SpellGachaComponent* card);
    void OnClick_AllOpen();
    void CheckEnd();
    bool IsAllOpenProc() const { return allOpenStarted; }

private:
    // Takes a plain pointer: it is awaited, and a temporary with a destructor must not sit in a
    // co_await expression.
    engine::Routine OpenProc(UIListItem_SpellGachaComponent* target);
    engine::Routine AllOpenProc();
};

class UIGachaResult_Spell : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UIGrid> grid_Item;
    engine::Ref<engine::GameObject> type_Reset, type_Complete, type_Receive;
    std::vector<engine::Ref<engine::GameObject>> obj_Items;
    engine::Ref<qoPlaySound> resultSound;  // played when the rows are built
    engine::Ref<engine::GameObject> tr_Mileage, obj_Mileage;  // as the unit result's
    void Initialize(const std::vector<GachaEntry>& draw);
    void OnClick_Complete();
    void OnClick_Reset() { OnClick_Complete(); }
    void OnClick_Receive() { OnClick_Complete(); }
    // A row's tap: the spell's detail over the summon (nothing for a spell the tables lack).
    void OnClick_ListItem(const GachaEntry& entry);
};

class UIGachaPlay_Spell : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<GachaPlayComponent>> Com;
    engine::Ref<engine::GameObject> obj_Skip;
    engine::Ref<GachaPlayComponent_SpellBook> com_SpellBook;
    engine::Ref<GachaPlayComponent_SpellOpen> com_SpellOpen;
    engine::Ref<UIGachaResult_Spell> UIResult;
    engine::Ref<qoPlaySound> Sound1;  // the intro sound
    SummonSounds::Music music;
    std::vector<GachaEntry> GachaRewards;
    std::shared_ptr<CustomEvent> ev;
    engine::Ref<GachaPlayComponent> CurrentComponent;
    EUtil::GachaPlayType gachaPlayType = EUtil::GachaPlayType::Normal;
    bool ended = false;

    // The book's rarity: the first spell above Rare in draw order, else Normal.
    static EUtil::Rarity BookRarity(const std::vector<GachaEntry>& draw);

    void PlayStart(std::vector<GachaEntry> rewards, std::shared_ptr<CustomEvent> event, EUtil::GachaPlayType playType);
    void NextGacha();
    void NextGacha_2();
    void Result();
    void End();
    void EndEvent();
    void OnClick_Skip() { Result(); }
    void OnClick_Next();
    bool ResultShown() const;
    // Shown again over its result (a spell's detail hid it): the summon music comes back.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override {
        GachaRewards.clear();
        ev.reset();
    }

private:
    engine::Routine GachaPlayRoutine();
    engine::Routine NextGacha2Proc();
    // Ends on the first frame on which the step is gone or has ended.
    engine::Routine WaitGacha(GachaPlayComponent* step);
    engine::Coroutine currentProc;
};

class UIGacha_Spell : public UILobbyEventPopupBase<UIGacha_Spell> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGacha_Spell"};
    engine::Ref<UIGachaPlay_Spell> play;

    static void Play(std::vector<GachaEntry> entries, EUtil::GachaPlayType type, std::weak_ptr<CustomEvent> step);
    bool EscapeCloseEvent() override;
    void OnDestroyAfter() override;
};
