// The simple unit card: a unit's small icon, rarity frame and level, with an optional remove
// button (shown, shown disabled or hidden). Deck lists, rankings and the formation's side views
// (saved teams, the decks a unit is placed in) list these. The card reads the unit table each
// time it draws and never writes the record it shows. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class UILabel;
class UIPanel;
class UITexture;
}  // namespace engine::ui
namespace qoDB {
class Unitinfo;
}

class UIListItem_Ch_S_Simple : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_Ch_S_Simple";
    // The remove button's kinds.
    static constexpr int32_t kNoRemove = 0, kRemove = 1, kRemoveDisabled = 2;

    engine::Ref<engine::ui::UILabel> uLevel;
    engine::Ref<engine::ui::UITexture> uTex;
    engine::Ref<engine::ui::UIPanel> uC;
    engine::Ref<engine::GameObject> rarity, gRemove, gRemove_Dis;

    // A card of the template under parent at position zero and scale one (nullptr, logged, when the
    // template is missing).
    static UIListItem_Ch_S_Simple* Make(engine::GameObject* parent);

    // From a record: its level (green for a linked unit), rarity and icon; isRemove picks the
    // remove button (kNoRemove, kRemove, kRemoveDisabled; any other value leaves them as they are).
    // isMy does not change the look.
    void Init(std::shared_ptr<qoDB::Unitinfo> uInfo, bool isMy, int32_t costumeId, int32_t isRemove);
    // From a unit id alone: no level.
    void Init(int32_t unitId, int32_t costumeId);
    void SetChIcon(bool isLock);
    void SetChIcon(int32_t unitId);
    // The sorting order of the card's panel, when its template gives it one.
    void SetDepthOrder(int32_t orNum);
    // The disabled remove button: a deck cannot lose its last unit.
    void OnClick_Remove_Dis();

    int32_t nUnitID() const { return unitID; }
    const std::shared_ptr<qoDB::Unitinfo>& ChInfo() const { return chInfo; }
    int32_t CostumeId() const { return _costumeId; }
    int32_t RemoveType() const { return nRemoveType; }
    // The icon name the card drew last ("" before the first draw).
    const std::string& IconName() const { return iconName_; }

private:
    void DrawIcon(int32_t unitId, bool isMonster);
    void SetRarityOf(int32_t unitId);

    std::shared_ptr<qoDB::Unitinfo> chInfo;
    int32_t _costumeId = 0;
    int32_t nRemoveType = 0;
    int32_t unitID = 0;
    std::string iconName_;
};
