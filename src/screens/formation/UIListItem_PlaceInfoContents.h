// A row of the contents popup's deck list: the content's name (a saved team's own), the deck's
// battle power, its unit cards and the move button. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "screens/formation/UIPlaceInfo.h"

namespace engine::ui {
class UILabel;
}  // namespace engine::ui

class UIListItem_PlaceInfoContents : public PlaceInfoRow {
public:
    static constexpr std::string_view kTemplate = "listitem/ListItem_PlaceInfoContents";

    engine::Ref<engine::ui::UILabel> label_ModeName, label_Power;

protected:
    void ShowLabels(const std::string& name, const DeckContentInfo& shown) override;
    void RememberRemoval(const PlaceInfoRemoval& removal) override;
    EUtil::SaveDeckAfterAction SaveAction() const override {
        return EUtil::SaveDeckAfterAction::UIPlaceInfoContents;
    }
};
