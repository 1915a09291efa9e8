/*
 * Plays the presentation of one newly obtained spell as a step of the lobby's event chain.
 * GetSkillEvent::Show opens the popup with a weak link to itself and calls Initialize, which
 * pauses the lobby battle and fills the description and the card. The exit button closes it, and
 * OnDisableAfter takes back the UIGacha lobby flag that Show had set. Apart from that path, a clip
 * on a child object lights the HUD effect when it ends.
 */
#include "screens/spells/UIDirection_Skillnew.h"

#include <memory>
#include <string>

#include "data/SkillCommonData.h"
#include "data/SkillDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/NamedCalls.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/shop/summon/UIGacha.h"
#include "screens/spells/UIListItem_SkillCard_L.h"
#include "state/LobbyEvents.h"
#include "state/SkillDescText.h"
#include "ui/framework/SceneUI.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

constexpr int32_t kSkillNewDepth = 900;

void BuildSkillNew(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIDirection_Skillnew>(root, kSkillNewDepth);
    Build::Collider(Build::Sprite(root, "BG", "black", 1280, 720, 0));
    Build::At(Build::Label(root, "label_Title", qoLocalization::Get("Txt_Spell_New_Title"), 30), {0, 290, 0});
    p->tr_SpellCard = Build::At(Build::Child(root, "tr_SpellCard")->transform(), {0, 60, 0})->gameObject();
    p->label_SkillDesc = Build::At(Build::Label(root, "label_SkillDesc", "", 18, 700), {0, -220, 0});
    Build::At(Build::Button(root, "btn_Exit", "OK", p, &UIDirection_Skillnew::OnClick_Exit, 160, 50, 3),
              {0, -300, 0});
    GameObject* ani = Build::Child(root, "ani_SpellNew");
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = UIDirection_SpellAniCom::kClip;
    clip->length = UIDirection_SpellAniCom::kClipLength;
    clip->wrapMode = engine::WrapMode::Once;
    // The event sits at the clip's full length, 1.0 second, and the clip runs once, so it fires at
    // the end of the play. The method is named by a string, so it must match the name registered
    // with TOV_REGISTER_CALL below.
    clip->events.push_back({clip->length, "OnAnimation_End", {}});
    auto* anim = ani->AddComponent<engine::Animation>();
    anim->AddClip(clip);
    anim->defaultClip = clip->name;
    anim->playAutomatically = true;
    ani->AddComponent<UIDirection_SpellAniCom>();
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIDirection_Skillnew, BuildSkillNew);
TOV_REGISTER_CALL(UIDirection_SpellAniCom, OnAnimation_End);

void UIDirection_SpellAniCom::OnAnimation_End() {
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->SetSpellGetEffect(true);
}

// The full-screen flag and the battle pause are set before the row lookup, so they apply even to
// an unknown id, which is logged and gets neither text nor card.
void UIDirection_Skillnew::Initialize(int32_t skillId) {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    const std::optional<SkillData> row = SkillDataBase::I().GetSkillData(skillId);
    if (!row) {
        Debug::LogError("UIDirection_Skillnew: no spell row " + std::to_string(skillId));
        return;
    }
    const auto level1 = CommonModel::SkillCommonData::Create(skillId, 1, 0, 0, qoDB::BattleMode::Turn);
    engine::ui::SetText(label_SkillDesc, level1 ? SkillDescText::GetSkillDesc(*level1) : std::string());
    if (GameObject* anchor = tr_SpellCard.get()) {
        // Counts down so that removing a child cannot shift the ones still to visit; clearing
        // first keeps a second call from stacking cards. The -1 level and grade make the card show
        // the player's own record, while the text above is that of level 1.
        for (int32_t i = anchor->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(anchor->transform()->GetChild(i)->gameObject());
        card = UIListItem_SkillCard_L::Make(anchor, *row, false, false, -1, -1, 0, qoDB::BattleMode::Turn);
    }
    if (UIListItem_SkillCard_L* c = card.get()) {
        // The card's two panels end up at 13 and 14, since SetDepth puts the upper one a step
        // higher.
        c->SetDepth(13);
        c->SetSortingLayer("UIPopupBase");
    }
}

void UIDirection_Skillnew::OnClick_Exit() {
    Close();
}

void UIDirection_Skillnew::OnDisableAfter() {
    UIGacha::SetLobbyBack(false);
}

// ---- the lobby step that plays it ----

void GetSkillEvent::Show() {
    CustomEvent::Show();
    UIGacha::SetLobbyBack(true);
    UIDirection_Skillnew::SetActive(true, weak_from_this());
    if (UIDirection_Skillnew* p = UIDirection_Skillnew::GetInst())
        p->Initialize(skillId);
    else
        End();  // no presentation could be made: the group must not wait for it
}
