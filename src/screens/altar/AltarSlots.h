// The magic-circle slots of the two altars and their cards: a unit slot holds a middle unit card
// (or an empty synthesis placeholder), a spell slot a middle spell card; a tap on a slot's card or
// its remove button gives the unit or spell back to the altar. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "enums/UnitEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui {
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine::ui
namespace qoDB {
class Skill;
class Unitinfo;
}  // namespace qoDB
class UIListItem_Ch_S_Middle;
class UIListItem_Piece;
struct UnitMetaData;

class AltarCircleUnitComponent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> obj_Change, tr_ListItem, vfx_Change;
    engine::Ref<UIListItem_Ch_S_Middle> listItem_Middle;
    bool isMainSyntheticUnit = false;
    bool isSyntheticDefault = false;

    // A slot under parent: its body, card anchor and effect, all hidden.
    static AltarCircleUnitComponent* Build(engine::GameObject& parent, const std::string& name);

    std::shared_ptr<qoDB::Unitinfo> ListItemUnit() const;
    UIListItem_Ch_S_Middle* ListItemMiddle() const;
    // The unit in the slot: its card with the piece text (20/20, or customStr) and the remove button.
    void SetListItem(std::shared_ptr<qoDB::Unitinfo> unit, bool mainSyntheticUnit, bool customPiece,
                     const std::string& customStr);
    void SetListItemSyncDefault(EUtil::Rarity rarity, bool isLock, EUtil::UnitJobType jobType, bool isJob);
    void Clear();
    void SetObjActive(bool on);
    void SetVfxActive(bool on);
    bool GetObjActive() const;
    void OnClick_ListItem();
    void OnClick_Remove();
    // With true, holding the card shows the unit altar's unit info; with false it shows nothing.
    void SetPressReleaseCallback(bool enable);

private:
    void BindCard();
    bool bound_ = false;
};

// The spell altar's middle card: icon, rarity frame, symbol, level, engrave badge, piece count,
// remove button, lock and in-deck mark.
class UIListItem_Item_Middle : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_Item_Middle";

    engine::Ref<engine::ui::UITexture> tex_Icon, tex_Symbol;
    engine::Ref<engine::GameObject> btn_ListItem, rarityObj, obj_Engrave, btn_Remove, obj_Check, obj_Lock, obj_Piece,
        obj_Equip;
    engine::Ref<engine::ui::UISprite> spr_Piece;
    engine::Ref<engine::ui::UILabel> label_Level, label_PiceNum;
    std::shared_ptr<qoDB::Skill> skillInfo;

    static UIListItem_Item_Middle* Make(engine::GameObject* parent, std::shared_ptr<qoDB::Skill> skill);
    static UIListItem_Item_Middle* MakeAltarSynctheticDefault(engine::GameObject* parent, EUtil::Rarity rarity,
                                                              bool isLock, int32_t symbolIndex, bool isSymbol);
    void InitInfo(std::shared_ptr<qoDB::Skill> skill);
    void SetAltarSyntheticDefault(EUtil::Rarity rarity, bool isLock, int32_t symbolIndex, bool isSymbol);
    void Clear();
    void SetItemInfo();
    void SetMainPiece(bool enable);
    void SetListPiece(bool enable, bool isSelect, int32_t pieceCount);
    void SetListLevel(bool enable, int32_t level);
    void SetEquip(bool on);
    void SetListGrade(bool enable, int32_t grade);
    // The held press: the first signal arms it, each later one opens the spell altar's spell info;
    // the release closes it.
    void PressCheck();
    void ReleaseCheck();
    bool isPress = false;

    std::string PieceIcon() const;
    bool Shows(const engine::Ref<engine::GameObject>& go) const;
};

class AltarCircleSpellComponent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> obj_Change, tr_ListItem, vfx_Change;
    engine::Ref<UIListItem_Item_Middle> listItem_Middle;
    bool isMainSynthetic = false;
    bool isSyntheticDefault = false;

    static AltarCircleSpellComponent* Build(engine::GameObject& parent, const std::string& name);

    UIListItem_Item_Middle* ListItemMiddle() const { return listItem_Middle.get(); }
    void SetListItem(std::shared_ptr<qoDB::Skill> skill, bool mainSynthetic);
    void SetListItemSyncDefault(EUtil::Rarity rarity, bool isLock, int32_t symbolIndex, bool isSymbol);
    void Clear();
    void SetObjActive(bool on);
    void SetVfxActive(bool on);
    bool GetObjActive() const;
    void OnClick_ListItem();
    void OnClick_Remove();

private:
    void BindCard();
    bool bound_ = false;
};

// One row of an altar's result preview: a piece of the unit or spell that goes in, or an item
// with its amount ("X 1,234K" above six digits).
class UIListItem_AltarReward : public engine::MonoBehaviour {
public:
    static constexpr const char* kUnitTemplate = "listitem/ListItem_AltarReward";
    static constexpr const char* kSpellTemplate = "listitem/ListItem_SpellAltarReward";

    engine::Ref<engine::GameObject> obj_Reward1, obj_Reward2;
    UIListItem_Piece* listItem_Piece = nullptr;
    engine::Ref<engine::ui::UISprite> spr_Peice, spr_Reward2_Icon;
    engine::Ref<engine::ui::UILabel> label_Piece, label_Amount;

    static UIListItem_AltarReward* Make(engine::GameObject* parent, bool isPiece, const std::string& spriteName,
                                        int32_t count);
    static UIListItem_AltarReward* Make_Spell(engine::GameObject* parent, bool isPiece, EUtil::Rarity rarity,
                                              const std::string& spriteName, int32_t count);
    void InitInfo(bool isPiece, const std::string& spriteName, int32_t count);
    void InitInfo_Spell(bool isPiece, EUtil::Rarity rarity, const std::string& spriteName, int32_t count);
    void SetPiece(const UnitMetaData& metaData);
};
