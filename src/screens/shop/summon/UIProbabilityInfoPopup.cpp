#include "screens/shop/summon/UIProbabilityInfoPopup.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "core/CFunc.h"
#include "core/enums/ItemEnums.h"
#include "data/EquipmentDataBase.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIBuild.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/rows/StoreRows.h"
#include "ui/framework/EscapeSender.h"

using engine::GameObject;
using engine::ui::Build;
using R = EUtil::Rarity;
using IT = EUtil::ItemType;

namespace {

constexpr int32_t kWholeUnit = 20;  // 20 pieces are the whole unit or spell

void BuildProbability(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 115);
    auto* p = root.AddComponent<UIProbabilityInfoPopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = 10;
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
    Build::Collider(Build::Sprite(root, "Window", "popup_window", 900, 620, 0));  // under the popup's texts
    p->table = Build::At(Build::Grid(root, "table", 860, 70, 1), {0, 240, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIProbabilityInfoPopup::OnClick_Exit, 60, 60, 3), {420, 280, 0});
}

UIListItem_Probability::Half MakeHalf(GameObject* row, const std::string& side, float x) {
    UIListItem_Probability::Half h;
    h.obj = Build::At(Build::Child(row, "obj_" + side), {x, 0, 0});
    h.name = Build::At(Build::Label(h.obj.get(), "label_" + side + "Name", "", 18, 220), {-80, 0, 0});
    h.rate = Build::At(Build::Label(h.obj.get(), "label_" + side + "Rate", "", 18, 120), {110, 0, 0});
    h.num = Build::At(Build::Label(h.obj.get(), "label_" + side + "Num", "", 16, 80), {-180, -20, 0});
    h.objPiece = Build::At(Build::Sprite(h.obj.get(), "obj_" + side + "ItemPiece", "icon_piece", 24, 24, 4), {-200, 20, 0})
                     ->gameObject();
    return h;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIProbabilityInfoPopup, BuildProbability);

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

void UIListItem_Probability::SetTitleInfo(const std::string& title, const std::string& rate) {
    ShopUi::SetLabel(label_Grade, title);
    ShopUi::SetLabel(label_Rate, "(" + rate + "%)");
}

std::string UIListItem_Probability::ResultName(const RatioInfoData& r) {
    std::string name;
    bool piece = false;
    if (r.entryType == static_cast<int32_t>(IT::UnitPiece)) {
        const auto unit = UnitDataBase::GetUnitMetaData(r.entryID);
        name = unit ? qoLocalization::Get(unit->NameID) : std::to_string(r.entryID);
        piece = static_cast<int32_t>(r.entryValue) != kWholeUnit;
    } else {
        name = qoLocalization::GetItemName(static_cast<IT>(r.entryType), r.entryID);
        piece = r.entryType == static_cast<int32_t>(IT::SkillPiece) && static_cast<int32_t>(r.entryValue) != kWholeUnit;
    }
    return piece ? qoLocalization::FormatOrText(qoLocalization::Get("Txt_Probability_Piece"), name) : name;
}

void UIListItem_Probability::SetDefaultListInfo(const RatioInfoData& a, const RatioInfoData* b) {
    engine::Show(right.obj, b != nullptr);
    auto fill = [](Half& h, const RatioInfoData& r) {
        const bool unit = r.entryType == static_cast<int32_t>(IT::UnitPiece);
        const bool piece = static_cast<int32_t>(r.entryValue) != kWholeUnit &&
                           (unit || r.entryType == static_cast<int32_t>(IT::SkillPiece));
        engine::Show(h.objPiece, piece);
        ShopUi::SetLabel(h.name, ResultName(r));
        ShopUi::SetLabel(h.rate, "(" + r.ratio + "%)");
        engine::Show(h.num.get() ? h.num->gameObject() : nullptr, r.showCount);
        if (r.showCount) ShopUi::SetLabel(h.num, CFunc::T(static_cast<int64_t>(r.entryValue), true));
    };
    fill(left, a);
    if (b) fill(right, *b);
}

bool UIListItem_Probability::IsEquipOptionPercent(int32_t statType) {
    switch (statType) {
        case 100: case 200: case 300: case 400: case 500: case 600: case 700: case 800:
        case 900: case 1100: case 1200: case 1300: case 1400: case 1500: case 1600:
            return true;
        default:
            return false;
    }
}

void UIListItem_Probability::SetEquipOptionListInfo(const RatioInfoData& a, const RatioInfoData* b) {
    engine::Show(right.obj, b != nullptr);
    auto fill = [](Half& h, const RatioInfoData& r) {
        engine::Show(h.objPiece, false);
        engine::Show(h.num.get() ? h.num->gameObject() : nullptr, false);
        std::string value;
        if (IsEquipOptionPercent(r.entryID)) {
            char text[32];
            std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(r.entryValue) * 100.0);
            value = text;
        } else {
            value = CFunc::T(static_cast<int64_t>(r.entryValue));
        }
        ShopUi::SetLabel(h.name, qoLocalization::Get("Dat_Equip_Option_" + std::to_string(r.entryID)) + " " + value);
        ShopUi::SetLabel(h.rate, "(" + r.ratio + "%)");
    };
    fill(left, a);
    if (b) fill(right, *b);
}

// ---- the popup ----

void UIProbabilityInfoPopup::Open(int32_t id, ProbabilityInfoType type) {
    SetActive(true);
    if (UIProbabilityInfoPopup* p = GetInst()) p->Initialize(id, type);
}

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
        case IT::SkillPiece: {
            const auto row = SkillDataBase::HasInstance() ? SkillDataBase::I().GetSkillData(r.entryID) : std::nullopt;
            return row ? row->Rarity : R::None;
        }
        default:
            return R::None;
    }
}

void UIProbabilityInfoPopup::Initialize(int32_t id, ProbabilityInfoType type) {
    ratioInfo = id;
    pInfoType = type;
    RatioInfoDatas = InfoDataBase::HasInstance() ? InfoDataBase::I().GetRatioInfoDatas(id) : std::vector<RatioInfoData>{};
    StoreLayout::ClearGrid(table);
    rows.clear();
    type == ProbabilityInfoType::EquipOption ? SetEquipOption() : SetDefault();
    if (engine::ui::UIGrid* g = table.get()) g->Reposition();
}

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
        if (group.empty()) continue;
        auto* title = UIListItem_Probability::Make(table->gameObject(), UIListItem_Probability::UIType::Title);
        title->SetTitleInfo(qoLocalization::Get(key), InfoDataBase::I().GetTotalRatioStr(ratioInfo, rarity));
        rows.emplace_back(title);
        std::stable_sort(group.begin(), group.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
        for (size_t i = 0; i < group.size(); i += 2) {
            auto* row = UIListItem_Probability::Make(table->gameObject(), UIListItem_Probability::UIType::List);
            row->SetDefaultListInfo(group[i], i + 1 < group.size() ? &group[i + 1] : nullptr);
            rows.emplace_back(row);
        }
    }
}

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
