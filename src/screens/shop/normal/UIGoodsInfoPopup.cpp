/*
 * Shows what one item is, without any action but closing. Open refuses a null item, then fills the
 * popup through Initialize, which looks up picture, texts and rarity by the item's type and id;
 * the other Initialize takes a picture name and text keys directly. Both go through SetIcon and
 * both hide the count label and the box mark. The comment line is separate and is driven by
 * SetItemComment alone.
 */
#include "screens/shop/normal/UIGoodsInfoPopup.h"

#include "base/CsFormat.h"
#include "enums/ItemEnums.h"
#include "data/BoxDispatchTables.h"
#include "data/ItemTables.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIBuild.h"
#include "state/ItemInfo.h"
#include "state/UnitFormulas.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UI.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildGoodsInfo(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 120);
    auto* p = root.AddComponent<UIGoodsInfoPopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = 10;
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
    Build::Collider(Build::Sprite(root, "Window", "popup_window", 620, 380, 0));  // under the popup's texts
    p->spr_Frame = Build::At(Build::Sprite(root, "spr_Frame", "", 120, 120, 2), {-200, 60, 0});
    p->tex_Icon = Build::At(Build::Texture(root, "tex_Icon", 100, 100, 3), {-200, 60, 0});
    p->spr_BoxIcon = Build::At(Build::Sprite(root, "spr_BoxIcon", "", 40, 40, 4), {-160, 20, 0});
    p->spr_BoxIcon->gameObject()->SetActive(false);
    p->label_ItemName = Build::At(Build::Label(root, "label_ItemName", "", 24, 360), {60, 100, 0});
    p->label_ItemCount = Build::At(Build::Label(root, "label_ItemCount", "", 18), {-200, -10, 0});
    p->label_ItemContent = Build::At(Build::Label(root, "label_ItemContent", "", 18, 360), {60, 30, 0});
    // The comment label hangs under obj_Special, so switching that one object shows or hides the
    // whole line. It starts hidden.
    GameObject* special = Build::At(Build::Child(&root, "obj_Special")->transform(), {0, -80, 0})->gameObject();
    p->obj_Special = special;
    p->label_Special = Build::Label(special, "label_Special", "", 18, 540);
    special->SetActive(false);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIGoodsInfoPopup::OnClick_Exit, 50, 50, 3), {280, 160, 0});
    Build::At(Build::Button(root, "btn_Ok", qoLocalization::Get("Txt_Ok"), p, &UIGoodsInfoPopup::OnClick_Exit, 200, 60, 3),
              {0, -150, 0});
}

void Show(engine::ui::UISprite* s, bool on) {
    if (s) s->gameObject()->SetActive(on);
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIGoodsInfoPopup, BuildGoodsInfo);

// Hands back the popup so that the caller can go on to SetItemComment; null when there is no item
// or no instance.
UIGoodsInfoPopup* UIGoodsInfoPopup::Open(const std::shared_ptr<qoDB::ItemInfo>& item) {
    if (!item) return nullptr;
    UIGoodsInfoPopup* p = Inst();
    if (p) p->Initialize(item);
    return p;
}

// An empty name clears the texture instead of asking the loader for a picture without a name.
void UIGoodsInfoPopup::SetIcon(const std::string& name) {
    iconName = name;
    if (tex_Icon) tex_Icon->mainTexture = name.empty() ? nullptr : UI::LoadTexture("icon", name);
}

void UIGoodsInfoPopup::Initialize(const std::shared_ptr<qoDB::ItemInfo>& item) {
    if (!item) return;
    using EUtil::ItemType;
    const UnitFormulas::ItemRef ref = UnitFormulas::GetItemRef(item->ItemType, item->ItemID);
    // rootstr is a format string that takes the icon name. Without an icon the name stays empty,
    // so SetIcon blanks the picture rather than loading a bare root.
    SetIcon(ref.icon.empty() ? std::string() : base::CsFormat::Format(ref.rootstr, ref.icon));
    if (label_ItemName) label_ItemName->set_text(qoLocalization::GetItemName(item->ItemType, item->ItemID));
    if (label_ItemContent) label_ItemContent->set_text(qoLocalization::GetItemDesc(item->ItemType, item->ItemID));
    if (spr_Frame) spr_Frame->set_spriteName(UnitFormulas::GetRaritySpriteName(ref.rarity));
    if (label_ItemCount) label_ItemCount->gameObject()->SetActive(false);
    // Hidden before the lookups below, because several paths return early and would otherwise
    // leave the mark of the item shown before.
    Show(spr_BoxIcon.get(), false);
    std::string info;
    if (item->ItemType == ItemType::PreviewItem) {
        // The preview row of the record's own id, not of its item id.
        const auto row = ItemDataBase::I().GetPreviewItemData(static_cast<int32_t>(item->ID));
        if (!row) return;
        info = row->IconInfo;
    } else if (item->ItemType == ItemType::Box) {
        // A box is looked up by its item id, unlike the preview row above. A missing row ends here
        // with the mark still hidden.
        const auto row = BoxDataBase::I().GetBoxData(item->ItemID);
        if (!row) return;
        info = row->iconInfo;
    } else {
        return;
    }
    // Reached by preview items and boxes whose row was found; an empty sprite name leaves the mark
    // off.
    if (spr_BoxIcon && !info.empty()) {
        spr_BoxIcon->set_spriteName(info);
        Show(spr_BoxIcon.get(), true);
    }
}

void UIGoodsInfoPopup::Initialize(const std::string& tex, const std::string& nameKey, const std::string& textKey) {
    SetIcon(tex);
    if (label_ItemName) label_ItemName->set_text(qoLocalization::Get(nameKey));
    if (label_ItemContent) label_ItemContent->set_text(qoLocalization::Get(textKey));
    // No item record is given in this form, so there is no rarity to read and the frame is the
    // Normal one.
    if (spr_Frame) spr_Frame->set_spriteName(UnitFormulas::GetRaritySpriteName(EUtil::Rarity::Normal));
    if (label_ItemCount) label_ItemCount->gameObject()->SetActive(false);
    Show(spr_BoxIcon.get(), false);
}

// The text is written even when the line is being hidden. Initialize does not touch either, so the
// state set here lasts until the next call.
void UIGoodsInfoPopup::SetItemComment(bool isActive, const std::string& text) {
    if (obj_Special) obj_Special->SetActive(isActive);
    if (label_Special) label_Special->set_text(text);
}

void UIGoodsInfoPopup::OnClick_Exit() {
    Close();
}
