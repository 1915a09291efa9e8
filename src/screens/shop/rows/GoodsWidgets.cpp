/*
 * Builds three small widgets from code and registers each builder as a template under the name its
 * Make function later instantiates. They show an item with its name and amount, a mileage count
 * beside its icon, and a short-lived mileage figure over a glow. Make returns null when the
 * template or its component is missing. The two mileage widgets are filled inside Make, while the
 * goods cell waits for a separate InitInfo call.
 */
#include "screens/shop/rows/GoodsWidgets.h"

#include <string>

#include "base/CsFormat.h"
#include "data/CData.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "screens/shop/ShopUi.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// Takes the icon name from the shop's currency lookup, so the widget shows the same mileage icon
// as other places that use that lookup.
std::string MileageSprite() {
    return ShopUi::CurrencySprite(static_cast<int32_t>(EUtil::CurrencyType::Mileage));
}

void BuildGoods(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* c = root.AddComponent<UIListItem_Goods>();
    c->tex_Frame = Build::Texture(root, "tex_Frame", 96, 96, 2);
    c->tex_Frame->mainTexture = UI::LoadTexture("icon", "Frame_Item_Normal");
    c->tex_Item = Build::Texture(root, "tex_Item", 84, 84, 3);
    c->label_Name = Build::At(Build::Label(root, "label_Name", "", 18, 200), {0, -66, 0});
    c->label_Amount = Build::At(Build::Label(root, "label_Amount", "", 18, 90), {22, -34, 0});
    // Raises the amount above the item picture at depth 3, which it overlaps in the lower right.
    c->label_Amount->set_depth(5);
    // The button has no caption, covers the same 96 by 96 area as the frame and lies at depth 1,
    // behind the frame and the picture.
    c->collider_GotoGacha =
        Build::Button(root, "collider_GotoGacha", "", c, &UIListItem_Goods::OnClickGotoGacha, 96, 96, 1)->gameObject();
}

void BuildMileage(GameObject& root) {
    root.set_layer(Build::kUILayer);
    // The template's place: below its parent's centre.
    root.transform()->set_localPosition({0, -24, 0});
    auto* c = root.AddComponent<UIListItem_Mileage>();
    Build::At(Build::Sprite(root, "spr_Mileage", MileageSprite(), 28, 28, 6), {-34, 0, 0});
    c->label_Mileage = Build::At(Build::Label(root, "label_Mileage", "", 18, 80), {18, 0, 0});
    c->label_Mileage->set_depth(6);
}

void BuildMileageChange(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* c = root.AddComponent<MileageChangeEffect>();
    Build::At(Build::Sprite(root, "fx_Glow", "fx_Glow", 120, 44, 6), {0, -34, 0});
    c->label_Mileage = Build::At(Build::Label(root, "label_Mileage", "", 20, 110), {0, -34, 0});
    // One step above the glow at depth 6, because both stand at the same place.
    c->label_Mileage->set_depth(7);
    c->label_Mileage->set_color(engine::Color(1.0f, 0.85f, 0.3f, 1.0f));
    // The gold figure over its glow, outlined dark so it reads over the glow and the screen behind.
    c->label_Mileage->effectStyle = engine::ui::UILabel::Effect::Outline;
    c->label_Mileage->effectColor = engine::Color::black();
}

// A null parent is allowed and makes an object without one. A failed instantiation is logged here,
// so callers only need to test the result for null.
GameObject* FromTemplate(const char* name, GameObject* parent) {
    GameObject* go = engine::Templates::Instantiate(name, parent ? parent->transform() : nullptr);
    if (!go) Debug::LogError(std::string("no template ") + name);
    return go;
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_Goods, UIListItem_Goods::kTemplate, BuildGoods);
TOV_UI_BUILTIN_TEMPLATE(ListItem_Mileage, UIListItem_Mileage::kTemplate, BuildMileage);
TOV_UI_BUILTIN_TEMPLATE(VFX_MileageChange, MileageChangeEffect::kTemplate, BuildMileageChange);

// The returned cell is still blank; the caller fills it with InitInfo after testing for null.
UIListItem_Goods* UIListItem_Goods::Make(GameObject* parent) {
    GameObject* go = FromTemplate(kTemplate, parent);
    return go ? go->GetComponent<UIListItem_Goods>() : nullptr;
}

// Replaces the kept item values and rewrites the picture, name and amount, so one cell can be
// filled again for another item.
void UIListItem_Goods::InitInfo(EUtil::ItemType type, int32_t itemId, int64_t amount) {
    _goodsType = type;
    _itemID = itemId;
    _amount = amount;
    if (engine::ui::UITexture* t = tex_Item.get()) t->mainTexture = UnitIconWidgets::GetTextureItem(type, itemId, {});
    ShopUi::SetLabel(label_Name, qoLocalization::GetItemName(type, itemId));
    ShopUi::SetLabel(label_Amount, CData::AmountString(static_cast<int32_t>(amount)));
}

UIListItem_Mileage* UIListItem_Mileage::Make(GameObject* parent, int32_t mileageCount) {
    GameObject* go = FromTemplate(kTemplate, parent);
    auto* c = go ? go->GetComponent<UIListItem_Mileage>() : nullptr;
    if (!c) return nullptr;
    // Only the scale is reset after parenting. The position is left alone, because the template's
    // own offset of -24 puts the widget below its parent's centre.
    go->transform()->set_localScale({1, 1, 1});
    c->InitInfo(mileageCount);
    return c;
}

void UIListItem_Mileage::InitInfo(int32_t mileageCount) {
    ShopUi::SetLabel(label_Mileage, base::CsFormat::Format("x {0}", mileageCount));
}

MileageChangeEffect* MileageChangeEffect::Make(GameObject* parent, int32_t mileage) {
    GameObject* go = FromTemplate(kTemplate, parent);
    auto* c = go ? go->GetComponent<MileageChangeEffect>() : nullptr;
    if (!c) return nullptr;
    // Unlike the mileage list item, this one is moved to its parent's origin; the drop of 34
    // belongs to its children, the glow and the figure.
    go->transform()->set_localPosition({0, 0, 0});
    go->transform()->set_localScale({1, 1, 1});
    c->SetMileage(mileage);
    return c;
}

void MileageChangeEffect::SetMileage(int32_t mileage) {
    ShopUi::SetLabel(label_Mileage, base::CsFormat::Format("x{0}", mileage));
}

// Starts the countdown to the widget's removal, so whoever made it does not have to destroy it.
void MileageChangeEffect::Start() {
    StartCoroutine(Fade());
}

// Does not change transparency: it waits kShownSeconds and then destroys the whole game object. A
// pointer returned by Make must not be used after that time.
engine::Routine MileageChangeEffect::Fade() {
    co_await engine::WaitForSeconds{kShownSeconds};
    engine::Object::Destroy(gameObject());
}
