/*
 * Builds and fills a popup listing the chances stored under one ratio id. Open shows the popup and
 * hands the id and mode to Initialize, which loads the entries, empties the grid and lets
 * SetDefault or SetEquipOption add fresh rows. A title row carries a heading and a total; a list
 * row has two halves, and the right one is hidden when an odd entry is left over. The setters read
 * the ratioInfo and RatioInfoDatas that Initialize stored, so those must be set before either
 * runs.
 */
#include "screens/shop/summon/UIProbabilityInfoPopup.h"
#include "screens/shop/ShopOpeners.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "data/EquipmentDataBase.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIBuild.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/rows/StoreRows.h"
#include "state/EquipmentTexts.h"
#include "state/UnitFormulas.h"
#include "state/UnitStat.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UI.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using R = EUtil::Rarity;
using IT = EUtil::ItemType;

namespace {

constexpr int32_t kWholeUnit = 20;  // 20 pieces are the whole unit or spell

// Builds the popup's node tree once as a template. Only the grid is kept on the component, because
// the rows are made later for each id.
void BuildProbability(GameObject& root) {
    root.set_layer(Build::kUILayer);
    // Above every screen that opens it (the workshop stands at 500, the inventory's popups up to
    // 880), under the common box (950).
    Build::Panel(root, 910);
    auto* p = root.AddComponent<UIProbabilityInfoPopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = 10;
    // The 4000 by 4000 collider spreads well past the 900 by 620 window, so taps beside the window
    // land on it.
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
    Build::Collider(Build::Sprite(root, "Window", "popup_window", 900, 620, 0));  // under the popup's texts
    // One column of cells 860 wide and 70 high, so title and list rows take the same height and
    // stack in the order they are added.
    p->table = Build::At(Build::Grid(root, "table", 860, 70, 1), {0, 240, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIProbabilityInfoPopup::OnClick_Exit, 60, 60, 3), {420, 280, 0});
}

// Makes one half of a list row, with side ("Left" or "Right") worked into the node names. The
// portrait and the item icon are built on the same spot, so whoever fills the half must show one
// and hide the other.
UIListItem_Probability::Half MakeHalf(GameObject* row, const std::string& side, float x) {
    UIListItem_Probability::Half h;
    h.obj = Build::At(Build::Child(row, "obj_" + side), {x, 0, 0});
    GameObject* half = h.obj.get();
    h.name = Build::At(Build::Label(half, "label_" + side + "Name", "", 18, 210), {-25, 0, 0});
    h.rate = Build::At(Build::Label(half, "label_" + side + "Rate", "", 18, 100), {150, 0, 0});
    // The picture: a unit's portrait, or an item's icon in its rarity's frame.
    const Vector3 icon{-170, 0, 0};
    h.objChar = Build::At(Build::Child(half, "obj_" + side + "Char"), icon);
    h.texChar = Build::Texture(h.objChar.get(), "tex_" + side + "Char", 60, 60, 3);
    h.objCharPiece = Build::At(Build::Sprite(h.objChar.get(), "obj_" + side + "CharPiece", "Icon_Piece_Mark", 24, 24, 6),
                               {-22, 22, 0})->gameObject();
    h.objItem = Build::At(Build::Child(half, "obj_" + side + "Item"), icon);
    h.texItemIcon = Build::Texture(h.objItem.get(), "tex_" + side + "ItemIcon", 56, 56, 3);
    h.rarity = Build::Child(h.objItem.get(), "rarity_" + side);
    // One frame per rarity is built and left hidden; SetRarity in SetDefaultListInfo picks among
    // them. R::None has no frame here.
    for (R r : {R::Normal, R::Rare, R::Hero, R::Legend})
        Build::Sprite(h.rarity.get(), "Rarity_" + base::EnumToString(r), "Frame_Item_" + base::EnumToString(r), 64, 64, 4)
            ->gameObject()
            ->SetActive(false);
    h.objItemPiece = Build::At(Build::Sprite(h.objItem.get(), "obj_" + side + "ItemPiece", "Icon_Piece_Mark", 24, 24, 6),
                               {-22, 22, 0})->gameObject();
    h.objSymbol = Build::At(Build::Child(h.objItem.get(), "obj_" + side + "Symbol"), {22, 22, 0});
    h.texSymbol = Build::Texture(h.objSymbol.get(), "tex_" + side + "Symbol", 24, 24, 6);
    // The amount under the picture, over its frame.
    h.num = Build::At(Build::Label(half, "label_" + side + "Num", "", 14, 60), {-170, -22, 0});
    // Depth 7 puts the amount over the frame (4), the picture (3) and the piece and symbol marks
    // (6).
    h.num->set_depth(7);
    h.num->effectStyle = engine::ui::UILabel::Effect::Outline;  // readable on the frame's colours
    return h;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIProbabilityInfoPopup, BuildProbability);

// Creates a row under parent and binds only the fields its type uses. A Title row leaves left and
// right empty and a List row leaves the two title labels empty, so call the setter that matches
// the type.
UIListItem_Probability* UIListItem_Probability::Make(GameObject* parent, UIType type) {
    GameObject* root = Build::Child(parent, type == UIType::Title ? "ListItem_Probability_Title" : "ListItem_Probability_List");
    root->set_layer(Build::kUILayer);
    auto* row = root->AddComponent<UIListItem_Probability>();
    row->type = type;
    if (type == UIType::Title) {
        row->label_Grade = Build::At(Build::Label(root, "label_Grade", "", 22, 300), {-200, 0, 0});
        row->label_Rate = Build::At(Build::Label(root, "label_Rate", "", 22, 200), {200, 0, 0});
    } else {
        row->left = MakeHalf(root, "Left", -215);
        row->right = MakeHalf(root, "Right", 215);
    }
    return row;
}

// The rate comes as bare number text and gets its brackets and sign here: "12.5" is shown as
// "(12.5%)".
void UIListItem_Probability::SetTitleInfo(const std::string& title, const std::string& rate) {
    ShopUi::SetLabel(label_Grade, title);
    ShopUi::SetLabel(label_Rate, "(" + rate + "%)");
}

// Builds the name in two steps: look up the plain name, then wrap it if the amount is not a whole
// unit or spell. A unit piece with value 20 shows the unit's name alone, while one with value 5
// gets the piece text around it.
std::string UIListItem_Probability::ResultName(const RatioInfoData& r) {
    std::string name;
    bool piece = false;
    if (r.entryType == static_cast<int32_t>(IT::UnitPiece)) {
        const auto unit = UnitDataBase::GetUnitMetaData(r.entryID);
        // A unit without a data row is shown by its id number, so the line is not left blank.
        name = unit ? qoLocalization::Get(unit->NameID) : std::to_string(r.entryID);
        piece = static_cast<int32_t>(r.entryValue) != kWholeUnit;
    } else {
        name = qoLocalization::GetItemName(static_cast<IT>(r.entryType), r.entryID);
        // Of the other types only SkillPiece can count as pieces. Equipment or any other item
        // keeps its plain name whatever its amount.
        piece = r.entryType == static_cast<int32_t>(IT::SkillPiece) && static_cast<int32_t>(r.entryValue) != kWholeUnit;
    }
    return piece ? qoLocalization::FormatOrText(qoLocalization::Get("Txt_Probability_Piece"), name) : name;
}

// Fills a List row from one or two results. A null b hides the right half and leaves its contents
// untouched.
void UIListItem_Probability::SetDefaultListInfo(const RatioInfoData& a, const RatioInfoData* b) {
    engine::Show(right.obj, b != nullptr);
    auto fill = [](Half& h, const RatioInfoData& r) {
        const auto kind = static_cast<IT>(r.entryType);
        const bool unit = kind == IT::UnitPiece;
        // This is the same test as in ResultName, so the piece mark and the piece wording appear
        // together. Change both or they will disagree.
        const bool piece = static_cast<int32_t>(r.entryValue) != kWholeUnit && (unit || kind == IT::SkillPiece);
        engine::Show(h.objChar, unit);
        engine::Show(h.objItem, !unit);
        if (unit) {
            if (auto* t = h.texChar.get())
                t->mainTexture = UI::LoadTexture(
                    "icon", UnitFormulas::GetUnitIconString(r.entryID, EUtil::CostumeCheck::NotCheck, 0, false, "_S"));
            engine::Show(h.objCharPiece, piece);
        } else {
            const UnitFormulas::ItemRef ref = UnitFormulas::GetItemRef(kind, r.entryID);
            // rootstr is a format pattern that takes the icon name. An empty icon name skips the
            // load and clears the texture.
            const std::string picture = ref.icon.empty() ? std::string() : base::CsFormat::Format(ref.rootstr, ref.icon);
            if (auto* t = h.texItemIcon.get()) t->mainTexture = picture.empty() ? nullptr : UI::LoadTexture("icon", picture);
            engine::Show(h.objItemPiece, piece);
            // Stays null unless the result is a spell piece with a row in the skill table; a null
            // symbol hides its node below.
            engine::TexturePtr symbol;
            if (kind == IT::SkillPiece && SkillDataBase::HasInstance())
                if (const auto row = SkillDataBase::I().GetSkillData(r.entryID))
                    symbol = SkillPanelWidgets::GetSymbolIconTexture(row->UseUnitID, false);
            engine::Show(h.objSymbol, symbol != nullptr);
            if (auto* t = h.texSymbol.get()) t->mainTexture = symbol;
            UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(h.rarity.get()), ref.rarity);
        }
        ShopUi::SetLabel(h.name, ResultName(r));
        ShopUi::SetLabel(h.rate, "(" + r.ratio + "%)");
        // The amount's node is switched as a whole, and its text is written only when the entry
        // asks for a count.
        engine::Show(h.num.get() ? h.num->gameObject() : nullptr, r.showCount);
        if (r.showCount) ShopUi::SetLabel(h.num, CFunc::T(static_cast<int64_t>(r.entryValue), true));
    };
    fill(left, a);
    if (b) fill(right, *b);
}

// Tells whether an option's value is written as a percentage. Codes missing from the list, 1000
// among them, fall to the default and return false, so a new percentage option must be added here.
bool UIListItem_Probability::IsEquipOptionPercent(int32_t statType) {
    switch (statType) {
        case 100: case 200: case 300: case 400: case 500: case 600: case 700: case 800:
        case 900: case 1100: case 1200: case 1300: case 1400: case 1500: case 1600:
            return true;
        default:
            return false;
    }
}

// Fills a List row with equipment options. Here entryID is the stat type and entryValue the rolled
// value, not an item and its amount, so both pictures and the count are hidden.
void UIListItem_Probability::SetEquipOptionListInfo(const RatioInfoData& a, const RatioInfoData* b) {
    engine::Show(right.obj, b != nullptr);
    auto fill = [](Half& h, const RatioInfoData& r) {
        engine::Show(h.objChar, false);
        engine::Show(h.objItem, false);
        engine::Show(h.num.get() ? h.num->gameObject() : nullptr, false);
        // The option's name, a blank and its value, as the equipment screens write it.
        std::string desc, value;
        EquipmentTexts::GetEquipmentOptionText(static_cast<EUtil::EquipAddStatType>(r.entryID), r.entryValue,
                                               IsEquipOptionPercent(r.entryID), true, desc, value);
        ShopUi::SetLabel(h.name, desc);
        ShopUi::SetLabel(h.rate, "(" + r.ratio + "%)");
    };
    fill(left, a);
    if (b) fill(right, *b);
}

// ---- the popup ----

void UIProbabilityInfoPopup::Open(int32_t id, ProbabilityInfoType type) {
    // The popup is activated before GetInst is asked for it; if there is still no instance,
    // nothing is filled.
    SetActive(true);
    if (UIProbabilityInfoPopup* p = GetInst()) p->Initialize(id, type);
}

// Looks the rarity up in the table that belongs to the entry's type. A missing table, a missing
// row or any other item type gives R::None, which SetDefault lists under its last title.
EUtil::Rarity UIProbabilityInfoPopup::RarityOf(const RatioInfoData& r) {
    switch (static_cast<IT>(r.entryType)) {
        case IT::EquipItem: {
            const auto row = EquipmentDataBase::HasInstance() ? EquipmentDataBase::I().GetEquipmentData(r.entryID) : std::nullopt;
            return row ? row->Rarity : R::None;
        }
        case IT::UnitPiece: {
            const auto row = UnitDataBase::GetUnitMetaData(r.entryID);
            return row ? row->Rarity : R::None;
        }
        case IT::SkillPiece:
            return SkillDataBase::HasInstance() ? UnitStat::GetSkillRarity(r.entryID) : R::None;
        default:
            return R::None;
    }
}

// Can run again on a popup already filled: it replaces the stored id, mode and entries and
// rebuilds the rows from nothing.
void UIProbabilityInfoPopup::Initialize(int32_t id, ProbabilityInfoType type) {
    ratioInfo = id;
    pInfoType = type;
    // Without the info table the list is empty, so SetDefault finds no group and adds no rows.
    RatioInfoDatas = InfoDataBase::HasInstance() ? InfoDataBase::I().GetRatioInfoDatas(id) : std::vector<RatioInfoData>{};
    // The old row objects leave the grid before the references to them are dropped. Without this a
    // second id would be listed below the first.
    StoreLayout::ClearGrid(table);
    rows.clear();
    type == ProbabilityInfoType::EquipOption ? SetEquipOption() : SetDefault();
    // Rows are placed only after the last one has been added, since each is created at the grid's
    // origin.
    if (engine::ui::UIGrid* g = table.get()) g->Reposition();
}

// Walks the rarities in the order they appear on screen and picks out each one's entries. A rarity
// missing from this array would have its entries left out of the popup.
void UIProbabilityInfoPopup::SetDefault() {
    const std::pair<R, const char*> titles[] = {{R::Legend, "Txt_Probability_Legend"},
                                                {R::Hero, "Txt_Probability_Hero"},
                                                {R::Rare, "Txt_Probability_Lab_Rare"},
                                                {R::Normal, "Txt_Probability_Lab_Normal"},
                                                {R::None, "Txt_Probability_Null"}};
    for (const auto& [rarity, key] : titles) {
        std::vector<RatioInfoData> group;
        for (const auto& r : RatioInfoDatas)
            if (RarityOf(r) == rarity) group.push_back(r);
        // A rarity with no entries gets no title either.
        if (group.empty()) continue;
        auto* title = UIListItem_Probability::Make(table->gameObject(), UIListItem_Probability::UIType::Title);
        // The info table is used without a check because a group that is not empty can only have
        // come from it.
        title->SetTitleInfo(qoLocalization::Get(key), InfoDataBase::I().GetTotalRatioStr(ratioInfo, rarity));
        rows.emplace_back(title);
        // Sorts by the entry's order field; the stable sort keeps entries with equal order as the
        // table gave them.
        std::stable_sort(group.begin(), group.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
        // Takes the group two at a time: five results make the rows 0 and 1, 2 and 3, then 4 alone
        // with a null partner.
        for (size_t i = 0; i < group.size(); i += 2) {
            auto* row = UIListItem_Probability::Make(table->gameObject(), UIListItem_Probability::UIType::List);
            row->SetDefaultListInfo(group[i], i + 1 < group.size() ? &group[i + 1] : nullptr);
            rows.emplace_back(row);
        }
    }
}

// Options form one group under one title, with the total asked for under R::None. They keep the
// table's order, and the title is added even when there are no options.
void UIProbabilityInfoPopup::SetEquipOption() {
    auto* title = UIListItem_Probability::Make(table->gameObject(), UIListItem_Probability::UIType::Title);
    title->SetTitleInfo(qoLocalization::Get("Txt_Probability_Option"),
                        InfoDataBase::HasInstance() ? InfoDataBase::I().GetTotalRatioStr(ratioInfo, R::None) : std::string());
    rows.emplace_back(title);
    for (size_t i = 0; i < RatioInfoDatas.size(); i += 2) {
        auto* row = UIListItem_Probability::Make(table->gameObject(), UIListItem_Probability::UIType::List);
        row->SetEquipOptionListInfo(RatioInfoDatas[i], i + 1 < RatioInfoDatas.size() ? &RatioInfoDatas[i + 1] : nullptr);
        rows.emplace_back(row);
    }
}

void UIProbabilityInfoPopup::OnClick_Exit() {
    Close();
}

// Entry point for a draw's or box's chances, so callers need not name the popup's mode.
void OpenProbabilityInfo(int32_t ratioInfo) {
    UIProbabilityInfoPopup::Open(ratioInfo, UIProbabilityInfoPopup::ProbabilityInfoType::Default);
}
