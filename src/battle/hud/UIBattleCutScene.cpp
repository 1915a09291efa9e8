/*
 * Registers the cut-in panel and its two card templates at load, then fills one copy for each card
 * shown. UserSkill_Start chooses the side, the template and the rarity, raises
 * CFunc::ScreenState.isCutSceneActive and hands the skill to the copy. From there the copy runs by
 * itself: its tween ends, a coroutine holds the description for a while, then hides it and clears
 * the flag. The copy's OnDestroy clears the same flag, and DestroyChild takes down the copy
 * remembered in cutScene.
 */
#include "battle/hud/UIBattleCutScene.h"

#include "battle/hud/UISkill_Info.h"

#include <optional>

#include "base/EnumNames.h"
#include "battle/hud/HudSkillFace.h"
#include "data/SkillDataBase.h"
#include "engine/ui/UIWidget.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UnitIconWidgets.h"

#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/GameStartInfo.h"
#include "battle/rules/SkillModels.h"
#include "core/CFunc_ScreenFlags.h"
#include "data/MonsterDataBase.h"
#include "data/qoLocalization.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"
#include "state/UnitStat.h"

using engine::GameObject;
using engine::ui::Build;
using engine::ui::UITools;

namespace {

void BuildPanel(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 700);
    auto* panel = root.AddComponent<UIBattleCutScene>();
    // The two sides are empty groups; UserSkill_Start parents a copy to one of them.
    panel->L = UITools::AddChild(&root, "L");
    panel->R = UITools::AddChild(&root, "R");
}

// One builder serves both the player's and the enemy's template, so a widget added here appears in
// both. The labels start empty, and SetUserSkill_CutScene fills them.
void BuildCutIn(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* item = root.AddComponent<Item_CutScene>();
    item->label_Name = Build::Label(root, "label_Name", "", 30, 400);
    GameObject* desc = Build::Child(root, "Desc");
    item->Desc = desc;
    item->label_Desc = Build::Label(*desc, "label_Desc", "", 22, 500);
    item->Label_Skill_ActingPoint = Build::Label(root, "Label_Skill_ActingPoint", "", 26);
    item->obj_Imprinting = Build::Child(root, "obj_Imprinting");
    item->tex_Imprinting = Build::Texture(*item->obj_Imprinting, "tex_Imprinting", 40, 40, 3);
    item->Img_CutScene = Build::Texture(root, "Img_CutScene", 400, 160, 0);
    item->Skill_Frame = Build::Texture(root, "Skill_Frame", 120, 170, 1);
    item->Icon_Skill = Build::Texture(root, "Icon_Skill", 100, 100, 2);
    item->Img_TypeIcon = Build::Texture(root, "Img_TypeIcon", 36, 36, 3);
    item->Img_SymbolIcon = Build::Texture(root, "Img_SymbolIcon", 36, 36, 3);
    item->r = Build::Child(root, "r");
    // One child for each grade from Normal to Legend. Rarity::None has no child of its own.
    for (EUtil::Rarity grade : {EUtil::Rarity::Normal, EUtil::Rarity::Rare, EUtil::Rarity::Hero, EUtil::Rarity::Legend})
        Build::Child(item->r, "Rarity_" + base::EnumToString(grade));
}

TOV_BATTLE_PANEL_TEMPLATE(UIBattleCutScene, BuildPanel);
// The lambda runs during static initialisation, so both names are registered before any battle
// asks for them. The bool exists only to make that happen.
[[maybe_unused]] const bool kCutIns = [] {
    engine::Templates::Register(std::string(UIBattleCutScene::kMyTemplate), BuildCutIn);
    engine::Templates::Register(std::string(UIBattleCutScene::kEnemyTemplate), BuildCutIn);
    return true;
}();

}  // namespace

// Works for a skill without data too: the ID becomes 0, the table lookup is skipped and the labels
// are set to empty text.
void Item_CutScene::SetUserSkill_CutScene(const BattleCommon::SkillCommonData& skill, bool descOn) {
    skillID = skill.skillData ? skill.skillData->ID : 0;
    // The pictures by the client's skill table; a skill without its row leaves the widgets empty.
    const std::optional<SkillData> row = skillID ? SkillDataBase::I().GetSkillData(skillID) : std::nullopt;
    if (Img_SymbolIcon) Img_SymbolIcon->mainTexture = row ? SkillPanelWidgets::GetSymbolIconTexture(row->UseUnitID, false) : nullptr;
    battle_hud::ShowSkillPictures(battle_hud::SkillPicturesOf(skillID), Icon_Skill, Skill_Frame, Img_TypeIcon);
    if (label_Name) label_Name->set_text(skill.skillData ? qoLocalization::Get(skill.skillData->NameID) : std::string());
    if (Label_Skill_ActingPoint)
        Label_Skill_ActingPoint->set_text(skill.skillData ? std::to_string(skill.skillData->SkillAP) : std::string());
    if (label_Desc && Desc) {
        Desc->SetActive(true);
        // The full in-battle description, its values worked out with no using unit.
        label_Desc->set_text(battle_hud::SkillDescOf(skill, nullptr));
    }
    // The text is filled in either way; descOn decides only whether the group stays visible.
    if (Desc && !descOn) Desc->SetActive(false);
    // Reads the rarity field, so the caller must set it before calling this method.
    UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(r), rarity);
    if (obj_Imprinting) obj_Imprinting->SetActive(false);
}

void Item_CutScene::Start() {
    // The slide in from the card's side.
    engine::Ref<Item_CutScene> self(this);
    // The end callback goes through a Ref, which yields null once the item is destroyed, so a
    // banner removed during the tween starts no coroutine.
    engine::Tween::Value(gameObject(), 0.0f, 1.0f, kSlideSeconds, engine::EaseType::easeOutQuad, [](float) {},
                         [self] {
                             if (Item_CutScene* item = self.get()) item->OnTweenFinished();
                         });
}

void Item_CutScene::OnTweenFinished() { StartCoroutine(TweenFinished()); }

// With a 0.3 s tween and a 1.5 s hold, the description hides about 1.8 s after Start. Only Desc is
// hidden; the banner object itself stays until something destroys it, such as DestroyChild.
engine::Routine Item_CutScene::TweenFinished() {
    co_await engine::WaitForSeconds{kDescHoldSeconds};
    if (Desc) Desc->SetActive(false);
    CFunc::ScreenState.isCutSceneActive = false;
}

void Item_CutScene::OnDestroy() {
    // A card taken down before its hold ends must not leave the cut-in flag standing.
    CFunc::ScreenState.isCutSceneActive = false;
    for (engine::ui::UITexture* tex : {Icon_Skill, Img_TypeIcon, Img_SymbolIcon, tex_Imprinting, Img_CutScene, Skill_Frame})
        if (tex) tex->mainTexture = nullptr;
}

void UIBattleCutScene::SetActive(bool bActive) {
    if (bActive) {
        if (UIBattleCutScene* panel = Inst()) panel->Init();
        return;
    }
    // This static hides the base class's method of the same name, so the base must be named in
    // full; a plain call would recurse.
    BattlePanel<UIBattleCutScene>::SetActive(false);
}

bool UIBattleCutScene::OpponentIsPlayer(GameMode mode) {
    return BattleCommon::GameLogic_Common::IsRealTimePvp(mode) || mode == GameMode::RealTimeAsyncPvP ||
           mode == GameMode::Replay || mode == GameMode::AsyncPvpAttack;
}

void UIBattleCutScene::UserSkill_Start(const BattleCommon::SkillCommonData& skill, BattleCommon::TeamIndex team,
                                       bool descOn) {
    // Without the description there is no cut-in at all: no copy is made and the flag is not
    // touched. That is why the fill below can pass a fixed true.
    if (!descOn) return;
    const int32_t id = skill.skillData ? skill.skillData->ID : 0;
    Debug::Log("UserSkill_Start : " + std::to_string(id), DLogType::Log);
    BattleClient::GameLogic_Total* total = BattleClient::GameLogic_Total::Current();
    // With no running battle client, the First team counts as the player's, so its cards appear on
    // the left.
    const BattleCommon::TeamIndex mine =
        total && total->Client() ? total->Client()->MyTeamIndex() : BattleCommon::TeamIndex::First;
    GameObject* parent = nullptr;
    EUtil::Rarity rarity = EUtil::Rarity::None;
    std::string_view templ;
    if (team == mine) {
        myTeamRarity = UnitStat::GetSkillRarity(id);
        rarity = myTeamRarity;
        parent = L;
        templ = kMyTemplate;
    } else {
        parent = R;
        templ = kEnemyTemplate;
        const GameMode mode = total ? total->Mode() : GameMode::None;
        if (OpponentIsPlayer(mode)) {
            enemyRarity = UnitStat::GetSkillRarity(id);
        } else if (total && total->StartInfo()) {
            // The AI's card: the rarity its skill set gives it; without a monster row the frame stays.
            if (const auto ai = MonsterDataBase::I().GetAIUnitData(total->StartInfo()->AiID))
                enemyRarity = MonsterDataBase::I().GetAISkillRarity(ai->SkillSetId, id);
        }
        // When neither branch above wrote enemyRarity, it still holds the value of an earlier
        // enemy card, or None if there was none.
        rarity = enemyRarity;
    }
    GameObject* copy = engine::Templates::Instantiate(templ, parent ? parent->transform() : nullptr);
    if (!copy) return;
    Item_CutScene* item = copy->GetComponent<Item_CutScene>();
    cutScene = item;
    // Raised only once a copy exists. The copy is what clears the flag, so raising it before the
    // null check could leave it standing with nothing to lower it.
    CFunc::ScreenState.isCutSceneActive = true;
    if (item) {
        // Must come before the fill, which picks the rarity frame from this field.
        item->rarity = rarity;
        item->SetUserSkill_CutScene(skill, true);
    }
}

void UIBattleCutScene::DestroyChild() {
    // The Ref is null if the banner is already gone, so a repeated call does nothing. Destroying
    // the item also clears the cut-in flag through its OnDestroy.
    if (Item_CutScene* item = cutScene.get()) engine::Object::Destroy(item->gameObject());
    cutScene.reset();
}
