/*
 * Builds the template for a deck row of the unit popup and fills in what is particular to it. The
 * builder adds the banner and name to the parts each place-info row shares; ShowLabels then fills
 * them, and RememberRemoval hands the chosen removal to the popup.
 */
#include "screens/formation/UIListItem_PlaceInfoChar.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UI.h"

using engine::ui::Build;

namespace {

void BuildPlaceInfoCharRow(engine::GameObject& root) {
    auto* row = root.AddComponent<UIListItem_PlaceInfoChar>();
    BuildPlaceInfoRowParts(root, *row);
    row->tex_Content = Build::At(Build::Texture(root, "tex_Content", 200, 90), {-240, 0, 0});
    row->label_ContentName = Build::At(Build::Label(root, "label_ContentName", "", 22), {-240, 0, 0});
}

// The constant exists for its initializer, which registers the builder during static
// initialization; nothing reads the value itself.
[[maybe_unused]] const bool kPlaceInfoCharRowTemplate = [] {
    engine::Templates::Register(std::string(UIListItem_PlaceInfoChar::kTemplate), BuildPlaceInfoCharRow);
    return true;
}();

}  // namespace

void UIListItem_PlaceInfoChar::ShowLabels(const std::string& name, const DeckContentInfo& shown) {
    // Only this popup's rows load the content's banner; a content without one shows none.
    engine::TexturePtr banner = shown.banner.empty() ? nullptr : UI::LoadTexture("image", shown.banner);
    if (engine::ui::UITexture* tex = tex_Content.get()) {
        // An empty banner name or a failed load both end as null and hide the picture, leaving
        // just the name.
        tex->gameObject()->SetActive(banner != nullptr);
        if (banner) tex->mainTexture = banner;
    }
    if (engine::ui::UILabel* l = label_ContentName.get()) l->set_text(name);
}

void UIListItem_PlaceInfoChar::RememberRemoval(const PlaceInfoRemoval& removal) {
    // With the popup inactive the removal is dropped, not kept for later.
    if (UIPlaceInfoCharPopup::GetActive())
        if (UIPlaceInfoCharPopup* p = UIPlaceInfoCharPopup::GetInst()) p->RemoveSlot = removal;
}
