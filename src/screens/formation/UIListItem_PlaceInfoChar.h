// A row of the unit popup's deck list: the content's name (a saved team's own), its banner, the
// deck's unit cards and the move button. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "screens/formation/UIPlaceInfo.h"

namespace engine::ui {
class UILabel;
class UITexture;
}  // namespace engine::ui

class UIListItem_PlaceInfoChar : public PlaceInfoRow {
public:
    static constexpr std::string_view kTemplate = "listitem/ListItem_PlaceInfoChar";

    engine::Ref<engine::ui::UILabel> label_ContentName;
    engine::Ref<engine::ui::UITexture> tex_Content;

protected:
    void ShowLabels(const std::string& name, const DeckContentInfo& shown) override;
    void RememberRemoval(const PlaceInfoRemoval& removal) override;
    EUtil::SaveDeckAfterAction SaveAction() const override { return EUtil::SaveDeckAfterAction::UIPlaceInfoChar; }
};
