#include "screens/shop/summon/SummonResultRows.h"

#include <string>

#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "core/enums/UnitEnums.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "state/ItemInfo.h"
#include "state/SummonRecords.h"
#include "state/UnitFormulas.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;

engine::Component* UIListItem_Ch_Summon::CloneTo(GameObject& target) const {
    return target.AddComponent<UIListItem_Ch_Summon>(*this);
}

void UIListItem_Ch_Summon::BuildParts(GameObject& root) {
    texture_BG = Build::Texture(root, "texture_BG", 140, 160, 1);
    texture_Ch_Icon = Build::Texture(root, "texture_Ch_Icon", 130, 150, 2);
    rarity = Build::At(Build::Child(root, "rarity"), {0, 60, 0});
    for (EUtil::Rarity r : {EUtil::Rarity::Normal, EUtil::Rarity::Rare, EUtil::Rarity::Hero, EUtil::Rarity::Legend,
                            EUtil::Rarity::Event}) {
        GameObject* mark = Build::Child(rarity, "Rarity_" + base::EnumToString(r));
        mark->SetActive(false);
    }
    label_chName = Build::At(Build::Label(root, "label_chName", "", 18, 140), {0, -70, 0});
    obj_New = Build::At(Build::Sprite(root, "obj_New", "new_mark", 40, 24, 4), {-50, 60, 0})->gameObject();
    obj_New->SetActive(false);
    tr_MileagePos = Build::At(Build::Child(root, "tr_MileagePos"), {0, -100, 0});
}

UIListItem_Ch_Summon* UIListItem_Ch_Summon::Make(const qoDB::GachaItemInfo& entry, int32_t, bool, GameObject& parent) {
    GameObject* root = Build::Child(parent, "ListItem_Ch_Summon");
    auto* row = root->AddComponent<UIListItem_Ch_Summon>();
    row->BuildParts(*root);
    row->Initialize(entry);
    return row;
}

void UIListItem_Ch_Summon::Initialize(const qoDB::GachaItemInfo& entry) {
    if (texture_BG) texture_BG->mainTexture = UI::LoadTexture("image", "bg_story_castle");
    const int32_t unitId = entry.Item ? entry.Item->ItemID : 0;
    const auto row = UnitDataBase::GetUnitMetaData(unitId);
    if (!row) return;
    UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(rarity), row->Rarity);
    if (label_chName) label_chName->set_text(qoLocalization::Get(row->NameID));
    if (texture_Ch_Icon)
        texture_Ch_Icon->mainTexture =
            UI::LoadTexture("icon", UnitFormulas::GetUnitIconString(unitId, EUtil::CostumeCheck::NotCheck, 0, false, "_L"));
}

void UIListItem_Ch_Summon::OnDestroy() {
    if (texture_BG) texture_BG->mainTexture = nullptr;
    if (texture_Ch_Icon) texture_Ch_Icon->mainTexture = nullptr;
    texture_BG = nullptr;
    texture_Ch_Icon = nullptr;
}

engine::Component* UIListItem_Ch_Summon_Piece::CloneTo(GameObject& target) const {
    return target.AddComponent<UIListItem_Ch_Summon_Piece>(*this);
}

UIListItem_Ch_Summon_Piece* UIListItem_Ch_Summon_Piece::Make(const qoDB::GachaItemInfo& entry, int32_t, bool,
                                                             GameObject& parent) {
    GameObject* root = Build::Child(parent, "ListItem_Ch_Summon_Piece");
    auto* row = root->AddComponent<UIListItem_Ch_Summon_Piece>();
    row->BuildParts(*root);
    row->label_Count = Build::At(Build::Label(*root, "label_Count", "", 18, 100), {40, -40, 0});
    row->obj_Upgrade = Build::Child(*root, "obj_Upgrade");
    row->obj_Upgrade->SetActive(false);
    row->Initialize(entry);
    return row;
}

void UIListItem_Ch_Summon_Piece::Initialize(const qoDB::GachaItemInfo& entry) {
    UIListItem_Ch_Summon::Initialize(entry);
    if (label_Count) label_Count->set_text(base::CsFormat::Format("x{0}", entry.ShowAmount));
}
