/*
 * Shows a level-up popup that reveals the level's rewards one after another and then offers a
 * button to close it. Two template builders create the window and the reward row, with the parts
 * to be revealed hidden at first. Initialize writes the level into the labels, then starts a
 * coroutine for the rewards and a delayed call for the effects, which run side by side. The
 * coroutine fills the grid with rows while it is still hidden, and the button comes last.
 */
#include "screens/lobby/UILevelUp_PopUp.h"

#include <string>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/Templates.h"
#include "data/ItemTables.h"
#include "data/SkillDataBase.h"
#include "data/UserDataBase.h"
#include "screens/lobby/LobbyUi.h"
#include "state/UnitFormulas.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/SkillPanelWidgets.h"

using engine::GameObject;
using engine::ui::Build;

// Initialize schedules EffectOn by its name as a string, so the method is registered here under
// that name. Renaming it means changing the string too.
TOV_REGISTER_CALL(UILevelUp_PopUp, EffectOn);

namespace {


using LobbyUi::Hidden;

void BuildLevelUp(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 850);
    // The component is added before the children because the button below takes it as the target
    // of its click.
    auto* p = root.AddComponent<UILevelUp_PopUp>();
    // It opens over the lobby: its window and a dim under everything it shows.
    UILayout::DimmedWindow(&root, 720, 440);
    p->Level = Build::At(Build::Label(root, "Level", "", 60), {0, 120, 0});
    p->label_Level = Build::At(Build::Label(root, "label_Level", "", 24), {0, 60, 0});
    p->label_CurrentLevel = Build::At(Build::Label(root, "label_CurrentLevel", "", 22), {0, 20, 0});
    p->reward = Hidden(Build::Child(root, "reward"));
    p->grid_AddRewad = Build::At(Build::Grid(p->reward.get(), "grid_AddRewad", 130, 120), {0, -40, 0});
    // However many rewards the level has, their row is centred on the window.
    p->grid_AddRewad->pivot = engine::ui::Pivot::Center;
    p->rewardBtn = Hidden(
        Build::At(Build::Button(root, "rewardBtn", "OK", p, &UILevelUp_PopUp::RewardOk_OnClick), {0, -150, 0})
            ->gameObject());
    p->fx_Upgrade = Hidden(Build::Child(root, "fx_Upgrade"));
    p->fx_LevelUp = Hidden(Build::Child(root, "fx_LevelUp"));
}

void BuildRewardRow(GameObject& root) {
    auto* row = root.AddComponent<UIListItem_Level_RewardGoods>();
    // All the row's visible parts hang under this inner object, so one switch reveals them
    // together while the row's root keeps its place in the grid.
    row->reward = Hidden(Build::Child(root, "reward"));
    row->texture_Reward = Build::Texture(row->reward.get(), "texture_Reward", 90, 90, 2);
    row->label_Desc = Build::At(Build::Label(row->reward.get(), "label_Desc", "", 16, 116), {0, -56, 0});
    row->newMark = Hidden(Build::Child(row->reward.get(), "newMark"));
    row->addMark = Hidden(Build::Child(row->reward.get(), "addMark"));
    row->obj_SkillSymbol = Hidden(Build::At(Build::Child(row->reward.get(), "obj_SkillSymbol"), {-32, 32, 0}));
    row->tex_SkillSymbol = Build::Texture(row->obj_SkillSymbol.get(), "tex_SkillSymbol", 30, 30, 4);
    // The count in the icon's lower corner, the piece mark before it.
    row->obj_Count = Hidden(Build::At(Build::Child(row->reward.get(), "obj_Count"), {22, -34, 0}));
    // The count lies on the reward's picture: edged dark, it reads on any of them.
    row->label_Count = Build::OverPicture(Build::Label(row->obj_Count.get(), "label_Count", "", 16));
    row->label_Count->set_depth(5);
    row->spr_Count = Build::At(Build::Sprite(row->obj_Count.get(), "spr_Count", "", 24, 24, 4), {-30, 0, 0});
    row->spr_Count->gameObject()->SetActive(false);
}

// The registration runs during static initialization; the bool exists only to trigger it. The path
// must stay the same as the one SetLevelRward instantiates.
[[maybe_unused]] const bool kRewardRow = [] {
    engine::Templates::Register("listitem/ListItem_Level_Reward", BuildRewardRow);
    return true;
}();

// The returned text becomes the end of a sprite name, so its spelling must match the sprites; a
// rarity not listed gives "None".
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

// Fills one freshly built row. The count and the spell symbol are only switched on here, so their
// hidden start comes from BuildRewardRow.
void UIListItem_Level_RewardGoods::Initialize(const ItemData& item) {
    Show(newMark, false);
    Show(addMark, false);
    // Every kind names its icon, rarity and name the same way: gold and gems as much as pieces.
    const UnitFormulas::ItemRef ref = UnitFormulas::GetItemRef(item.ItemType, item.ItemID);
    const EUtil::Rarity rarity = ref.rarity;
    if (auto* tex = texture_Reward.get()) {
        // rootstr is the format and the icon its argument. Without an icon name the picture is
        // cleared silently; a name that fails to load also clears it, but is logged.
        const std::string picture = ref.icon.empty() ? std::string() : base::CsFormat::Format(ref.rootstr, ref.icon);
        tex->mainTexture = picture.empty() ? nullptr : UI::LoadTexture("icon", picture);
        if (!picture.empty() && !tex->mainTexture) Debug::Log("UIListItem_Level_RewardGoods: no icon " + picture, DLogType::Log);
    }
    if (auto* l = label_Desc.get()) l->set_text(ref.name.empty() ? std::string() : qoLocalization::Get(ref.name));
    if (item.ItemType == EUtil::ItemType::SkillPiece) {
        Show(obj_SkillSymbol, true);
        const auto spell = SkillDataBase::I().GetSkillData(item.ItemID);
        if (auto symbol = spell ? SkillPanelWidgets::GetSymbolIconTexture(spell->UseUnitID, false) : nullptr)
            if (auto* tex = tex_SkillSymbol.get()) tex->mainTexture = symbol;
    }
    // An amount of 0 or less leaves the count hidden, while an amount of 1 is still written out.
    if (item.Amount < 1) return;
    Show(obj_Count, true);
    if (auto* l = label_Count.get()) l->set_text(std::to_string(item.Amount));
    const bool piece = item.ItemType == EUtil::ItemType::UnitPiece || item.ItemType == EUtil::ItemType::SkillPiece;
    if (auto* sprite = spr_Count.get()) {
        // Only unit and spell pieces carry the mark, coloured by rarity through its sprite: a Hero
        // piece uses "Icon_Piece_Hero".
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
        // A localized text that is not a valid format must not stop the popup: it is logged and
        // shown unformatted, and the rewards still start.
        try {
            l->set_text(base::CsFormat::Format(format, level));
        } catch (const std::exception& e) {
            Debug::LogError("The text of Txt_LevelUp_Reward_Title is no format: " + std::string(e.what()));
            l->set_text(format);
        }
    }
    StartCoroutine(SetLevelRward(level));
    // With three rewards, counted from the first at 0 s, the others follow at 0.4 s and 0.8 s, the
    // effects at about 1 s and the button at 1.2 s.
    Invoke("EffectOn", 1.0f);
}

engine::Routine UILevelUp_PopUp::SetLevelRward(int32_t level) {
    const auto row = UserDataBase::GetUserLevelData(level);
    // A level without a row in the table yields an empty list, so the popup goes straight to its
    // button.
    const std::vector<ItemData> items = row ? ItemDataBase::I().GetItemData(row->rewardGroupId) : std::vector<ItemData>{};
    std::vector<engine::Ref<GameObject>> shown;
    if (auto* grid = grid_AddRewad.get()) {
        for (const ItemData& item : items) {
            GameObject* go = engine::Object::Instantiate("listitem/ListItem_Level_Reward", grid->transform());
            auto* goods = go ? go->GetComponent<UIListItem_Level_RewardGoods>() : nullptr;
            // A row that cannot be created, or lacks its component, is skipped and the remaining
            // rewards still appear.
            if (!goods) continue;
            goods->Initialize(item);
            shown.push_back(goods->reward);
        }
        // The grid is laid out once, with every row in it and before any is revealed, so rewards
        // do not shift as later ones appear.
        grid->Reposition();
    }
    Show(reward, true);
    for (const auto& r : shown) {
        Show(r, true);
        co_await engine::WaitForSeconds{0.4};
    }
    // Reached with no rewards as well, since this button's click is what closes the popup.
    Show(rewardBtn, true);
}

void UILevelUp_PopUp::EffectOn() {
    Show(fx_Upgrade, true);
    Show(fx_LevelUp, true);
}

void UILevelUp_PopUp::RewardOk_OnClick() {
    SetActive(false);
}

void UILevelUp_PopUp::OnDisableAfter() {
    CFunc::SetLobbyUIBackground(false);
}
