#include "screens/lobby/UILevelUp_PopUp.h"

#include <string>

#include "base/CsFormat.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/Templates.h"
#include "data/ItemTables.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "data/UserDataBase.h"
#include "screens/lobby/LobbyUi.h"
#include "state/UnitStat.h"

using engine::GameObject;
using engine::ui::Build;

TOV_REGISTER_CALL(UILevelUp_PopUp, EffectOn);

namespace {


using LobbyUi::Hidden;

void BuildLevelUp(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 850);
    auto* p = root.AddComponent<UILevelUp_PopUp>();
    p->Level = Build::At(Build::Label(root, "Level", "", 60), {0, 120, 0});
    p->label_Level = Build::At(Build::Label(root, "label_Level", "", 24), {0, 60, 0});
    p->label_CurrentLevel = Build::At(Build::Label(root, "label_CurrentLevel", "", 22), {0, 20, 0});
    p->reward = Hidden(Build::Child(root, "reward"));
    p->grid_AddRewad = Build::At(Build::Grid(p->reward.get(), "grid_AddRewad", 120, 120), {0, -40, 0});
    p->rewardBtn = Hidden(
        Build::At(Build::Button(root, "rewardBtn", "OK", p, &UILevelUp_PopUp::RewardOk_OnClick), {0, -150, 0})
            ->gameObject());
    p->fx_Upgrade = Hidden(Build::Child(root, "fx_Upgrade"));
    p->fx_LevelUp = Hidden(Build::Child(root, "fx_LevelUp"));
}

void BuildRewardRow(GameObject& root) {
    auto* row = root.AddComponent<UIListItem_Level_RewardGoods>();
    row->reward = Hidden(Build::Child(root, "reward"));
    row->label_Desc = Build::At(Build::Label(row->reward.get(), "label_Desc", "", 16), {0, -50, 0});
    row->newMark = Hidden(Build::Child(row->reward.get(), "newMark"));
    row->addMark = Hidden(Build::Child(row->reward.get(), "addMark"));
    row->obj_SkillSymbol = Hidden(Build::Child(row->reward.get(), "obj_SkillSymbol"));
    row->obj_Count = Hidden(Build::Child(row->reward.get(), "obj_Count"));
    row->label_Count = Build::Label(row->obj_Count.get(), "label_Count", "", 16);
    row->spr_Count = Build::Sprite(row->obj_Count.get(), "spr_Count", "", 24, 24);
    row->spr_Count->gameObject()->SetActive(false);
}

[[maybe_unused]] const bool kRewardRow = [] {
    engine::Templates::Register("listitem/ListItem_Level_Reward", BuildRewardRow);
    return true;
}();

const char* RarityName(EUtil::Rarity r) {
    switch (r) {
        case EUtil::Rarity::Normal: return "Normal";
        case EUtil::Rarity::Rare: return "Rare";
        case EUtil::Rarity::Hero: return "Hero";
        case EUtil::Rarity::Legend: return "Legend";
        case EUtil::Rarity::Monster: return "Monster";
        case EUtil::Rarity::Event: return "Event";
        default: return "None";
    }
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UILevelUp_PopUp, BuildLevelUp);

void UIListItem_Level_RewardGoods::Initialize(const ItemData& item) {
    Show(newMark, false);
    Show(addMark, false);
    // The name and rarity of the kinds with a table row here: unit and spell pieces.
    EUtil::Rarity rarity = EUtil::Rarity::None;
    std::string nameKey;
    if (item.ItemType == EUtil::ItemType::UnitPiece) {
        if (const auto row = UnitDataBase::GetUnitMetaData(item.ItemID)) {
            rarity = row->Rarity;
            nameKey = row->NameID;
        }
    } else if (item.ItemType == EUtil::ItemType::SkillPiece) {
        if (const auto row = SkillDataBase::I().GetSkillData(item.ItemID)) {
            rarity = UnitStat::GetSkillRarity(item.ItemID);
            nameKey = row->NameID;
        }
        Show(obj_SkillSymbol, true);
    }
    if (auto* l = label_Desc.get()) l->set_text(nameKey.empty() ? std::string() : qoLocalization::Get(nameKey));
    if (item.Amount < 1) return;
    Show(obj_Count, true);
    if (auto* l = label_Count.get()) l->set_text(std::to_string(item.Amount));
    const bool piece = item.ItemType == EUtil::ItemType::UnitPiece || item.ItemType == EUtil::ItemType::SkillPiece;
    if (auto* sprite = spr_Count.get()) {
        sprite->gameObject()->SetActive(piece);
        if (piece) sprite->set_spriteName(std::string("Icon_Piece_") + RarityName(rarity));
    }
}

void UILevelUp_PopUp::Initialize(int32_t level) {
    Show(reward, false);
    Show(rewardBtn, false);
    const std::string text = std::to_string(level);
    if (auto* l = Level.get()) l->set_text(text);
    if (auto* l = label_Level.get()) l->set_text(text);
    if (auto* l = label_CurrentLevel.get()) {
        const std::string format = qoLocalization::Get("Txt_LevelUp_Reward_Title");
        try {
            l->set_text(base::CsFormat::Format(format, level));
        } catch (const std::exception& e) {
            Debug::LogError("The text of Txt_LevelUp_Reward_Title is no format: " + std::string(e.what()));
            l->set_text(format);
        }
    }
    StartCoroutine(SetLevelRward(level));
    Invoke("EffectOn", 1.0f);
}

engine::Routine UILevelUp_PopUp::SetLevelRward(int32_t level) {
    const auto row = UserDataBase::GetUserLevelData(level);
    const std::vector<ItemData> items = row ? ItemDataBase::I().GetItemData(row->rewardGroupId) : std::vector<ItemData>{};
    std::vector<engine::Ref<GameObject>> shown;
    if (auto* grid = grid_AddRewad.get()) {
        for (const ItemData& item : items) {
            GameObject* go = engine::Object::Instantiate("listitem/ListItem_Level_Reward", grid->transform());
            auto* goods = go ? go->GetComponent<UIListItem_Level_RewardGoods>() : nullptr;
            if (!goods) continue;
            goods->Initialize(item);
            shown.push_back(goods->reward);
        }
        grid->Reposition();
    }
    Show(reward, true);
    for (const auto& r : shown) {
        Show(r, true);
        co_await engine::WaitForSeconds{0.4};
    }
    Show(rewardBtn, true);
}

void UILevelUp_PopUp::EffectOn() {
    Show(fx_Upgrade, true);
    Show(fx_LevelUp, true);
}

void UILevelUp_PopUp::RewardOk_OnClick() {
    SetActive(false);
}
