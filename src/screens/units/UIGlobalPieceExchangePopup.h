// The almighty piece exchange: turns almighty pieces (one item kind per piece type and rarity)
// into pieces of the unit being elevated or the spell being engraved. A count slider picks how
// many, up to what the player holds and what the next step still lacks; the exchange reply
// shows what was traded and refills the popup from the player state. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "enums/ItemEnums.h"
#include "engine/Ref.h"
#include "ui/framework/UIPopupBase.h"

namespace engine::ui {
class UILabel;
class UITexture;
}  // namespace engine::ui
namespace qoDB {
class Skill;
class Unitinfo;
}  // namespace qoDB
class RollingComponent;
class SliderBtnComponent;
class UIListItem_Ch_S;
class UIListItem_Piece;

class UIGlobalPieceExchangePopup : public UIPopupBase<UIGlobalPieceExchangePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGlobalPieceExchangePopup"};

    engine::Ref<engine::GameObject> upgradeChar, upgradeSpell, targetChar, targetSepll, changeButton,
        changeButtonDis, fxGetChar, fxGetSpell, needCharHolder, targetCharPieceHolder, getCharPieceHolder;
    engine::Ref<UIListItem_Ch_S> needChar;
    engine::Ref<engine::ui::UITexture> needSpell, globalPiece, targetSepllPiece, beforeCharGlobalPiece,
        beforeSpellGlobalPiece, getSepllPiece;
    engine::Ref<RollingComponent> needRolling;
    engine::Ref<engine::ui::UILabel> needCount, globalPieceName, globalPieceAmount, targetName, targetAmount,
        pieceLabel, beforeCharPieceAmount, getCharPieceAmount, beforeSpellPieceAmount, getSepllPieceAmount;
    engine::Ref<SliderBtnComponent> pieceSlider;

    using UIPopupBase<UIGlobalPieceExchangePopup>::SetActive;
    // Opens the popup for the unit (its pieces) or the spell (its pieces).
    static void SetActive(bool bActive, std::shared_ptr<qoDB::Unitinfo> unit);
    static void SetActive(bool bActive, std::shared_ptr<qoDB::Skill> spell);

    void Init();
    void ChangeSlider();
    void OnClick_Exchange();
    void ExchangeAfter();
    void OnClick_Exit();

    int32_t GPieceAmount() const { return gPieceAmount; }
    int32_t MaterialID() const { return materialID; }
    EUtil::GlobalPieceType PieceType() const { return pieceType; }

protected:
    void OnStartAfter() override;

private:
    int32_t Held() const;
    int32_t gPieceAmount = 0;
    int32_t materialID = 0;
    int32_t lastExchanged = 0;
    std::shared_ptr<qoDB::Unitinfo> selectUnitInfo;
    std::shared_ptr<qoDB::Skill> selectSkillInfo;
    EUtil::GlobalPieceType pieceType = EUtil::GlobalPieceType::GlobalPieceKnight;
    engine::Ref<UIListItem_Piece> targetCharPiece_, getCharPiece_;
};
