/*
 * Builds the prefabs of the player's leader panel and the two turn banners, and feeds them text
 * and state. The builders at the top create the child objects and store them in the panel's
 * pointers. The update methods later check those pointers, so a call on a panel without that part
 * does nothing. Animation is only a name kept here: setting one records it, and the end of any
 * other than "idle" returns to "idle".
 */
#include "battle/hud/UIBattleLeader.h"

#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"

using engine::GameObject;
using engine::ui::Build;
using engine::ui::UITools;

namespace {


// Drops the sign, so -35 and 35 both show as "35".
std::string Unsigned(int64_t value) {
    return std::to_string(value < 0 ? -value : value);
}

void BuildLeader(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 200);
    auto* p = root.AddComponent<UIBattleLeader>();
    p->My_EmoticonList = UITools::AddChild(&root, "My_EmoticonList");
    p->My_EmoticonList->SetActive(false);
    p->Label_EnemyAP = Build::Label(root, "Label_EnemyAP", "", 20, 80);
    p->Label_EnemyRP = Build::Label(root, "Label_EnemyRP", "", 20, 80);
    p->Label_EnemyHP = Build::Label(root, "Label_EnemyHP", "", 20, 120);
    p->Obj_FirstAttackMark = Build::Sprite(root, "Obj_FirstAttackMark", "first_attack", 60, 60, 1)->gameObject();
    p->Obj_FirstAttackMark->SetActive(false);
    Build::Button(root, "btn_Emoticon", "", p, &UIBattleLeader::Emoticon_OnClick, 60, 60, 2);
}

// Works for any T with the three label fields, which both banners inherit from
// SingleLineTurnBanner.
template <class T>
void BuildLineBanner(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 300);
    auto* p = root.AddComponent<T>();
    p->label_MyTurn = Build::Label(root, "label_MyTurn", "", 30, 400);
    p->label_MaxTurn = Build::Label(root, "label_MaxTurn", "", 30, 200);
    p->label_Phase = Build::Label(root, "label_Phase", "", 26, 400);
}

TOV_BATTLE_PANEL_TEMPLATE(UIBattleLeader, BuildLeader);
TOV_BATTLE_PANEL_TEMPLATE(UIBattleMyTurn, BuildLineBanner<UIBattleMyTurn>);
TOV_BATTLE_PANEL_TEMPLATE(UIBattleEnemyturn, BuildLineBanner<UIBattleEnemyturn>);

}  // namespace

void UIBattleLeader::UpdateAP(int32_t value) {
    if (Label_EnemyAP) Label_EnemyAP->set_text(Unsigned(value));
}
void UIBattleLeader::UpdateHP(int64_t value) {
    if (Label_EnemyHP) Label_EnemyHP->set_text(Unsigned(value));
}
void UIBattleLeader::UpdateRP(int32_t value) {
    if (Label_EnemyRP) Label_EnemyRP->set_text(Unsigned(value));
}

void UIBattleLeader::SetChSpineAni(const std::string& animation, bool) {
    // The second argument is not used; the return to "idle" comes from OnAnimationEnd.
    _aniName = animation;
    playing = animation;
}

void UIBattleLeader::OnAnimationEnd(const std::string& finished) {
    if (finished != "idle") playing = "idle";
}

void UIBattleLeader::Emoticon_OnClick() {
    if (My_EmoticonList) Show(My_EmoticonList, !My_EmoticonList->activeSelf());
}

void UIBattleLeader::SetFirstAttack(bool on) {
    Show(Obj_FirstAttackMark, on);
}

bool UIBattleLeader::EmoticonListOpen() const {
    return My_EmoticonList && My_EmoticonList->activeSelf();
}

template <class T>
void SingleLineTurnBanner<T>::SetMyTurn(const std::string& text, const std::string& phaseText) {
    // The banner is switched on before its texts are set, and one already active is not activated
    // again. label_MaxTurn is left alone.
    if (GameObject* go = this->gameObject(); go && !go->activeSelf()) go->SetActive(true);
    if (label_MyTurn) label_MyTurn->set_text(text);
    if (label_Phase) label_Phase->set_text(phaseText);
}

// SetMyTurn is defined in this source file, so other sources can link to it only for the types
// instantiated here. A further banner type needs its own line.
template class SingleLineTurnBanner<UIBattleMyTurn>;
template class SingleLineTurnBanner<UIBattleEnemyturn>;
