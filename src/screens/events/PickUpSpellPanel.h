// The pick-up spell panel (51): the spells of a summon display group as face-up cards laid out by
// their number, each card's information on press, and a jump to the spell group summon.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/events/UIEvent.h"

class SkillInfoPressCom;

class UIListItem_EventPackage_Type51 : public UIListItem_EventPackage {
public:
    // One spell card of the template: hidden until a layout uses it.
    struct SpellCard {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::ui::UITexture> tex_SkillIcon;
        engine::Ref<engine::ui::UILabel> label_Name;
        int32_t skillId = 0;  // 0: no spell set on the card
    };
    // One layout per number of cards: the card slots used, in row order, their places and turns.
    struct UIOpenCardInfo {
        int32_t cardCount = 0;
        std::vector<int32_t> openIndex;
        std::vector<engine::Vector3> positions, rotations;
    };
    std::vector<UIOpenCardInfo> UIOpenCardInfos;
    std::vector<SpellCard> SpellCardCom;
    engine::Ref<SkillInfoPressCom> skillInfoCom;

    void Initialize(const std::shared_ptr<qoDB::EventInfo>& info) override;
    using UIListItem_EventPackage::Initialize;
    void OnClick_MoveGacha();
    // The spell's information panel (a level-1 spell of that id).
    void SkillInfo_Open(int32_t skillId);
    bool SkillInfoShown() const;
    // The back key while the information shows: it closes and the events screen stays.
    bool CloseSkillInfo();

private:
    void InitSkillCard();
    bool initSkillCard = false;
};
