/*
 * Builds two popups and a list row in code, then fills them from a count or from a row of the
 * achieve table. The builders are registered as templates and store the widgets whose content
 * changes in the component's fields; the fill methods write through those fields and test each for
 * null first. CFunc::OnAchievePopup finds the table row, opens the item popup and hands the row to
 * Initialize, which adds an entry for each icon.
 */
#include "screens/missions/UIMissionRewardPopup.h"

#include <memory>
#include <string>

#include "core/CFunc.h"
#include "data/ItemTables.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "screens/lobby/LobbyUi.h"
#include "state/ItemInfo.h"
#include "state/UnitFormulas.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/UIListItem_Item.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// Height of a grid cell: the 56-high icon of an entry leaves 14 for the gap between rows.
constexpr int32_t kAchieveRowHeight = 70;

void BuildMissionRewardPopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIMissionRewardPopup>(root, 730);
    Build::Sprite(root, "BG", "popup_bg", 1280, 720, 0);  // full screen
    Build::At(Build::Label(root, "label_Title", qoLocalization::Get("Txt_Reward"), 28), {0, 120, 0});
    p->cnt = Build::At(Build::Label(root, "cnt", "", 48), {0, 20, 0});
    Build::At(Build::Button(root, "btn_Exit", qoLocalization::Get("Txt_Button_Ok"), p, &UIMissionRewardPopup::OnClick_Exit, 200, 60, 3),
              {0, -140, 0});
}

void BuildAchieveInfoRow(GameObject& root) {
    auto* r = LobbyUi::RowRoot<UIListitem_AchieveInfo>(root);
    r->tex_Icon = Build::At(Build::Texture(root, "tex_Icon", 56, 56, 2), {-200, 0, 0});
    r->label_Name = UILayout::FitLabel(Build::At(Build::Label(root, "label_Name", "", 16), {40, 0, 0}), 380, 24);
}

void BuildAchieveInfoPopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIAchieveInfoPopup>(root, 740);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 600, 560, 0);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIAchieveInfoPopup::OnClick_Exit, 50, 50, 3),
              {frame.title.x + 270, frame.title.y, 0});
    // This and the widgets below are placed from the frame's body top, so the block moves as one
    // when the frame size changes.
    p->tr_Item = Build::At(Build::Child(root, "tr_Item")->transform(), {-200, frame.bodyTop.y - 70, 0});
    p->label_ItemName = UILayout::FitLabel(Build::At(Build::Label(root, "label_ItemName", "", 22), {60, frame.bodyTop.y - 40, 0}), 340, 30);
    p->label_ItemDesc = UILayout::FitLabel(Build::At(Build::Label(root, "label_ItemDesc", "", 16), {60, frame.bodyTop.y - 100, 0}), 340, 60);
    p->grid_ListItem = Build::At(Build::Grid(root, "grid_ListItem", 520, kAchieveRowHeight, 1), {0, frame.bodyTop.y - 190, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIMissionRewardPopup, BuildMissionRewardPopup);
TOV_UI_POPUP_TEMPLATE(UIAchieveInfoPopup, BuildAchieveInfoPopup);
// Registered under the same constant that Initialize instantiates, so the list finds its row
// builder.
TOV_UI_BUILTIN_TEMPLATE(Listitem_AchieveInfo, UIListitem_AchieveInfo::kTemplate, BuildAchieveInfoRow);

void UIMissionRewardPopup::SetActive(bool active, int64_t count) {
    if (!active) {
        // Resolves to the one-argument overload, visible here through the using declaration in the
        // class.
        SetActive(false);
        return;
    }
    // An open popup is reused and just gets the new count; otherwise Inst opens one.
    UIMissionRewardPopup* p = GetActive() ? GetInst() : Inst();
    if (p && p->cnt.get()) p->cnt->set_text(CFunc::T(count, true));
}

void UIMissionRewardPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

void UIMissionRewardPopup::OnClick_Exit() {
    SetActive(false);
}

void UIAchieveInfoPopup::Initialize(const AchieveData& row) {
    const UnitFormulas::ItemRef ref = UnitFormulas::GetItemRef(row.type, row.itemId);
    if (tr_Item.get()) {
        // Initialize can run again on an open popup, so the previous item goes first; without this
        // the new icon would be added beside it.
        Util::UI::DestoryChildren(tr_Item.get());
        auto item = std::make_shared<qoDB::ItemInfo>();
        item->ItemID = row.itemId;
        item->ItemType = row.type;
        UIListItem_Item::Make(tr_Item.get(), std::move(item), false);
    }
    if (label_ItemName.get()) label_ItemName->set_text(qoLocalization::Get(ref.name));
    if (label_ItemDesc.get()) label_ItemDesc->set_text(qoLocalization::GetItemDesc(row.type, row.itemId));
    if (!grid_ListItem.get()) return;
    Util::UI::DestoryChildren(grid_ListItem->transform());
    // A row without icons or texts counts as having empty lists, which leaves the grid empty.
    const std::vector<std::string> icons = row.achieveIcon.value_or(std::vector<std::string>{});
    const std::vector<std::string> texts = row.achieveItemText.value_or(std::vector<std::string>{});
    // Icons decide the number of entries and texts are matched by index: three icons and two texts
    // give three entries, the last with a blank label, while surplus texts are dropped. An empty
    // icon name still gets its entry, with the text alone.
    for (size_t i = 0; i < icons.size(); ++i) {
        GameObject* obj = engine::Templates::Instantiate(UIListitem_AchieveInfo::kTemplate, grid_ListItem->transform());
        auto* entry = obj ? obj->GetComponent<UIListitem_AchieveInfo>() : nullptr;
        if (!entry) continue;
        if (!icons[i].empty() && entry->IconTexture())
            if (engine::TexturePtr tex = UI::LoadTexture("image", icons[i])) entry->IconTexture()->mainTexture = tex;
        if (entry->LabelName()) entry->LabelName()->set_text(i < texts.size() ? qoLocalization::Get(texts[i]) : std::string());
    }
    // Laid out once, after the entries are in place.
    grid_ListItem->Reposition();
}

void UIAchieveInfoPopup::OnClick_Exit() {
    SetActive(false);
}

void CFunc::OnAchievePopup(EUtil::ItemType type, int32_t itemId) {
    if (!AchieveDatabase::HasInstance()) return;
    const std::optional<AchieveData> row = AchieveDatabase::I().GetAchieveData(type, itemId);
    // Checked before Inst, so an item without a row does not open an empty popup.
    if (!row) return;
    if (UIAchieveInfoPopup* p = UIAchieveInfoPopup::Inst()) p->Initialize(*row);
}
