/*
 * Builds and fills the relation arena's result, with one column per player and the score between
 * them. UIBattleResult_RelationArenaCom::Build has to come first, as it creates the two user
 * components that SetInfo fills. SetInfo takes the outcome and the scores from the completed
 * stage, but the names, symbols and decks from the start info still held in the RPro tables.
 */
#include "screens/battle_result/RelationArenaResult.h"

#include "battle/rules/GameStartInfo.h"
#include "state/BattleBeginInfo.h"
#include "state/RPro.h"
#include "state/StageClearRecords.h"
#include "state/qoTables.h"
#include "data/CostumeDataBase.h"
#include "data/UnitDataBase.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UI.h"
#include "ui/widgets/SkillPanelWidgets.h"

using engine::GameObject;
using engine::ui::Build;

UIBattleResult_RelationArenaUserCom* UIBattleResult_RelationArenaUserCom::Build(GameObject* panel,
                                                                               const std::string& side, float x) {
    GameObject* root = Build::Child(panel, side);
    auto* c = root->AddComponent<UIBattleResult_RelationArenaUserCom>();
    // The win mark and the name hang on the panel rather than on this side's root, so hiding the
    // root would not hide them.
    GameObject* win = Build::Child(panel, side + "_Win");
    Build::At(Build::Label(win, "label", "WIN", 22), {x, 60, 0});
    win->SetActive(false);
    c->obj_Win = win;
    c->label_UserName = Build::At(Build::Label(panel, side + "_Name", "", 20), {x, 0, 0});
    c->tex_Symbol = Build::At(Build::Texture(root, "tex_Symbol", 56, 56, 2), {x - 150, 0, 0});
    for (int i = 0; i < kCharSlots; ++i) {
        GameObject* slot = Build::Child(root, "obj_CharIcon" + std::to_string(i));
        // Slots run to the right in steps of 60: for x = -260 the first is at -380 and the second
        // at -320.
        slot->transform()->set_localPosition({x - 120 + 60.0f * static_cast<float>(i), -70, 0});
        c->obj_CharIcon.push_back(slot);
        c->tex_CharIcon.push_back(Build::Texture(slot, "tex_CharIcon", 52, 52, 2));
    }
    // Sized to the slots up front because SetData writes the names by index.
    c->charIconNames.resize(kCharSlots);
    return c;
}

std::string UIBattleResult_RelationArenaUserCom::CharIconName(int32_t unitId, int32_t costumeId) {
    std::string name;
    // A costume id of 1 or more decides alone: if its data is not found the name stays empty,
    // without falling back to the unit's icon.
    if (costumeId >= 1) {
        if (const auto costume = CostumeDataBase::I().GetCostumeData(costumeId)) name = costume->Icon;
    } else if (const auto meta = UnitDataBase::GetUnitMetaData(unitId)) {
        name = meta->Icon;
    }
    // The suffix is added only to a real name, so that an empty result still means no picture.
    return name.empty() ? name : name + "_L";
}

void UIBattleResult_RelationArenaUserCom::SetData(const BattleCommon::BattleUserStartInfo& startInfo) {
    if (label_UserName) label_UserName->set_text(startInfo.CommonInfo.NickName);
    if (tex_Symbol) tex_Symbol->mainTexture = SkillPanelWidgets::GetSymbolIconTexture(startInfo.SkillSymbolID, false);
    for (size_t i = 0; i < obj_CharIcon.size(); ++i) {
        const bool shown = i < startInfo.UnitDeck.size();
        // A deck of three shows slots 0 to 2 and hides the rest.
        if (GameObject* slot = obj_CharIcon[i].get()) slot->SetActive(shown);
        if (!shown || !startInfo.UnitDeck[i]) continue;
        const std::string name = CharIconName(startInfo.UnitDeck[i]->UnitID, startInfo.UnitDeck[i]->CostumeID);
        if (name.empty()) continue;
        // A missing picture leaves the slot's own.
        engine::ui::UITexture* icon = i < tex_CharIcon.size() ? tex_CharIcon[i].get() : nullptr;
        if (engine::TexturePtr tex = icon ? UI::LoadTexture("icon", name) : nullptr) {
            icon->mainTexture = tex;
            // Recorded only after the picture has loaded, so the name matches what the slot shows.
            charIconNames[i] = name;
        }
    }
}

UIBattleResult_RelationArenaCom* UIBattleResult_RelationArenaCom::Build(GameObject* panel) {
    auto* c = panel->AddComponent<UIBattleResult_RelationArenaCom>();
    GameObject* draw = Build::Child(panel, "obj_Draw");
    draw->SetActive(false);
    c->obj_Draw = draw;
    c->myData = UIBattleResult_RelationArenaUserCom::Build(panel, "myData", -260);
    c->label_Score = Build::Label(panel, "label_Score", "", 20);
    c->enemyData = UIBattleResult_RelationArenaUserCom::Build(panel, "enemyData", 260);
    return c;
}

void UIBattleResult_RelationArenaCom::SetInfo(const qoDB::StageCompleteInfo& info) {
    qoTables* tables = RPro::LT();
    const qoDB::BattleBeginInfo* d = tables ? tables->BattleBeginInfo.get() : nullptr;
    // Leaves before any widget is touched, so without start info even the score stays blank.
    if (!d || !d->GameStartInfo) return;
    using Result = EUtil::GameResult;
    const Result r = info.GameDecisionType;
    if (myData && myData->obj_Win) myData->obj_Win->SetActive(r == Result::Win);
    // The outcome is told from the player's side, so a loss puts the win mark on the enemy.
    if (enemyData && enemyData->obj_Win) enemyData->obj_Win->SetActive(r == Result::Lose);
    // Any result other than a win or a loss counts as a draw.
    if (obj_Draw) obj_Draw->SetActive(r != Result::Win && r != Result::Lose);
    if (label_Score) label_Score->set_text(std::to_string(info.MyBattleScore) + ":" + std::to_string(info.EnemyBattleScore));
    // Each side is filled independently, so a missing start entry on one leaves the other intact.
    if (myData && d->GameStartInfo->My()) myData->SetData(*d->GameStartInfo->My());
    if (enemyData && d->GameStartInfo->Enemy()) enemyData->SetData(*d->GameStartInfo->Enemy());
}
