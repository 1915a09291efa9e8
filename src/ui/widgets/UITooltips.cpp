/*
 * Builds tooltips from registered templates and fills them with a row per keyword. Toggle calls
 * UITooltips::Make, which instantiates the frame, sets up its table and hands over to Initialize;
 * that makes the rows through UIListItem_Tooltip::Make. Both Make methods go through
 * MakeAssetObject, which needs the asset name to resolve to a registered template. The caller of
 * Toggle owns the reference that tells open from closed.
 */
#include "ui/widgets/UITooltips.h"

#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIFrameworkHooks.h"

namespace {

// An asset of a category made under parent, named, at local zero with scale one.
engine::GameObject* MakeAssetObject(std::string_view category, std::string_view name,
                                    engine::Transform* parent) {
    const std::string resolved = UIFrameworkHooks::ResolveTemplate(category, name);
    // An empty resolved name and a name without a template end the same way: one logged error and
    // null, which both Make methods pass on to their callers.
    if (resolved.empty() || !engine::Templates::Has(resolved)) {
        Debug::LogError("[MakeAssetObject] asset not found : " + std::string(category) + "/" +
                        std::string(name));
        return nullptr;
    }
    engine::GameObject* go = engine::Object::Instantiate(resolved, parent);
    if (!go) return nullptr;
    go->set_name(std::string(name));
    go->transform()->set_localPosition(engine::Vector3::zero());
    go->transform()->set_localScale(engine::Vector3::one());
    return go;
}

// The built-in content of the two templates: a tooltip is a framed table, a row two labels
// beside an icon.
void BuildTooltip(engine::GameObject& root) {
    using engine::ui::Build;
    root.set_layer(Build::kUILayer);
    auto* tooltip = root.AddComponent<UITooltips>();
    Build::Sprite(root, "Frame", "tooltip_bg", 420, 200);
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->size = {420, 200, 0};
    tooltip->col_Tooltip = box;
    tooltip->table_Tooltip = Build::Table(root, "Table", 1);
}

void BuildTooltipRow(engine::GameObject& root) {
    using engine::ui::Build;
    root.set_layer(Build::kUILayer);
    auto* row = root.AddComponent<UIListItem_Tooltip>();
    row->spr_Frame = Build::Sprite(root, "Frame", "tooltip_row", 400, 80);
    row->tex_Icon = Build::Texture(root, "Icon", 48, 48);
    row->label_Name = Build::Label(root, "Name", "", 22, 320);
    row->label_Desc = Build::Label(root, "Desc", "", 18, 320);
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->size = {400, 80, 0};
    row->col = box;
}

// Runs during static initialisation: the lambda registers both builders as a side effect, and the
// constant exists just to trigger it.
[[maybe_unused]] const bool kTemplates = [] {
    engine::Templates::Register("ui/UITooltips", BuildTooltip);
    engine::Templates::Register("listitem/ListItem_Tooltip", BuildTooltipRow);
    return true;
}();

}  // namespace

UIListItem_Tooltip* UIListItem_Tooltip::Make(engine::Transform* parent, const SkillToolTipData& data,
                                             int32_t index) {
    engine::GameObject* go = MakeAssetObject("listitem", "ListItem_Tooltip", parent);
    auto* row = go ? go->GetComponent<UIListItem_Tooltip>() : nullptr;
    if (row) row->Initialize(data, index);
    return row;
}

void UIListItem_Tooltip::Initialize(const SkillToolTipData& data, int32_t index) {
    (void)index;
    if (label_Name) label_Name->set_text(qoLocalization::Get(data.Name));
    if (label_Desc) label_Desc->set_text(qoLocalization::Get(data.Desc));
    // An empty icon name is normal and leaves the texture as built. A name that fails to load is
    // logged, and the row keeps its texts.
    if (!data.Icon.empty() && tex_Icon) {
        engine::TexturePtr tex = UI::LoadTexture("icon", data.Icon);
        if (tex)
            tex_Icon->mainTexture = std::move(tex);
        else
            Debug::LogError("[UIListItem_Tooltip] icon not found : " + data.Icon);
    }
}

UITooltips* UITooltips::Make(engine::Transform* parent, const std::vector<SkillToolTipData>& list,
                             engine::ui::Pivot pivot, engine::ui::Pivot cellAlignment,
                             engine::ui::UITable::Direction direction, bool colliderEnable) {
    engine::GameObject* go = MakeAssetObject("ui", "UITooltips", parent);
    auto* tooltip = go ? go->GetComponent<UITooltips>() : nullptr;
    if (!tooltip) return nullptr;
    go->set_name("UITooltips");
    // The layout settings go in before Initialize, which adds the rows and then requests the
    // repositioning.
    if (engine::ui::UITable* table = tooltip->table_Tooltip.get()) {
        table->pivot = pivot;
        table->cellAlignment = cellAlignment;
        table->direction = direction;
    }
    if (tooltip->col_Tooltip) tooltip->col_Tooltip->set_enabled(colliderEnable);
    tooltip->Initialize(list, colliderEnable);
    return tooltip;
}

void UITooltips::Toggle(engine::Ref<UITooltips>& open, engine::Transform* parent,
                        const std::vector<SkillToolTipData>& rows) {
    // A tooltip closed by a tap was destroyed in OnClick, which does not touch the caller's
    // reference. get() then gives null, so the next press opens a new tooltip instead of closing
    // nothing.
    if (UITooltips* shown = open.get()) {
        engine::Object::DestroyImmediate(shown->gameObject());
        open = nullptr;
        return;
    }
    open = nullptr;
    if (rows.empty() || !parent) return;
    open = Make(parent, rows, engine::ui::Pivot::BottomRight, engine::ui::Pivot::TopLeft,
                engine::ui::UITable::Direction::Down, true);
}

// Adds rows and removes none, so a second call on the same tooltip extends the rows already there.
// Without a table the rows hang directly under the tooltip's own object.
void UITooltips::Initialize(const std::vector<SkillToolTipData>& list, bool colEnable) {
    engine::ui::UITable* table = table_Tooltip.get();
    engine::Transform* parent = table ? table->transform() : transform();
    std::vector<UIListItem_Tooltip*> rows;
    for (size_t i = 0; i < list.size(); ++i) {
        // A row that could not be made is left out, while i still counts the position in list.
        if (auto* row = UIListItem_Tooltip::Make(parent, list[i], static_cast<int32_t>(i)))
            rows.push_back(row);
    }
    // Set after the loop, so that the layout request covers all the new rows at once.
    if (table) table->repositionNow = true;
    // The rows have colliders of their own, so switching off col_Tooltip alone would leave them
    // catching taps.
    if (!colEnable) {
        for (UIListItem_Tooltip* row : rows)
            if (row->col) row->col->set_enabled(false);
    }
}

void UITooltips::OnClick() {
    Destroy(gameObject());
}
