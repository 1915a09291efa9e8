// The chat screen's detail panels: a link line of a shared or acquired unit, equipment item or
// spell opens its panel with the content's name, picture and main values; the panel's detail
// button leads to the content's full detail popup.
//
// Main thread only.
#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "net/ChatManager.h"

struct SkillData;
class UIListItem_Item;

class ChatDetailPanels : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> gChInfo, gItemInfo, gSpellInfo;
    // Unit panel. The rarity frames hold one child per grade ("Rarity_<grade>").
    engine::Ref<engine::ui::UITexture> tex_ChIcon;
    engine::Ref<engine::ui::UILabel> label_ChName, label_ChDesc, label_ChAtk, label_ChHp, label_ChMission;
    engine::Ref<engine::GameObject> obj_ChOutlineRarity, obj_ChIconRarity;
    engine::Ref<engine::ui::UISprite> spr_ChJob;
    // Equipment panel.
    engine::Ref<engine::ui::UILabel> label_ItemName, label_ItemAtk, label_ItemHp;
    engine::Ref<engine::GameObject> obj_ItemNameRarity;
    engine::Ref<UIListItem_Item> item_Icon;
    // Spell panel.
    engine::Ref<engine::ui::UILabel> label_SpellName, label_SpellSymbol, label_SpellType, label_SpellDesc;
    engine::Ref<engine::GameObject> obj_SpellRarity, obj_SpellCard;  // the card is made afresh for each spell
    engine::Ref<engine::ui::UITexture> tex_SpellSymbol, tex_SpellType;

    std::optional<GET_UNIT> selectUnit;
    std::optional<GET_ITEM> selectItem;
    std::optional<GET_SKILL> selectSpell;

    // The three panels under the chat screen's root, hidden.
    static ChatDetailPanels* Build(engine::GameObject& root);

    void HideAll();
    void OnClick_ChannelUnit(const GET_UNIT& unit);
    void SetChStat(const GET_UNIT& unit);
    void OnClick_DetailChInfo();
    void OnClick_ChExit();
    void OnClick_ItemInfo(const GET_ITEM& item);
    void SetItemInfo(const GET_ITEM& item);
    void OnClick_ItemInfoDetail();
    void OnClick_ItemExit();
    void OnClick_SpellInfo(const GET_SKILL& spell);
    void SetSpellInfo(const GET_SKILL& spell);
    void SetSkillSymbol(int32_t symbolId);
    // The spell's type: its type icon's name made a text key ("Icon_" becomes "Dat_Spell_").
    void SetSkillType(const SkillData& row);
    void OnClick_SpellInfoDetail();
    void OnClick_SpellExit();
};
