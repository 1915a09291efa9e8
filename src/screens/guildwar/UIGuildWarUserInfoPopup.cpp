/*
 * Builds the camp popup's objects in code and fills them from one camp entry of the battle field
 * model. Content calls open the popup, hand it an entry and later refresh parts of it; the
 * refreshing calls are dropped while the popup is closed. Initialize stores the entry and runs the
 * Set methods, which read that shared entry again and write their own widgets. SetOpSign and
 * SetTowerState both end in SetAttackButtonState, so the attack buttons follow the phase, the
 * camp's state and the tickets. Taps repeat the checks before they open the formation or send the
 * focus request.
 */
#include "screens/guildwar/UIGuildWarUserInfoPopup.h"

#include <string>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "net/ContentRequests.h"
#include "net/GuildWarRequests.h"
#include "net/SocketManager.h"
#include "screens/formation/FormationEntry.h"
#include "screens/guild/GuildUi.h"
#include "screens/guildwar/GuildWarUi.h"
#include "screens/guildwar/UIGuildWarBattleFieldPopup.h"
#include "screens/guildwar/UIListItem_GuildBuff.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/formation/UIListItem_Ch_S.h"
#include "state/BattleStartRecords.h"
#include "state/GuildRecords.h"
#include "state/LoginRecords.h"
#include "data/StateServices.h"
#include "state/UnitAndSkillDeckData.h"
#include "state/UnitFormulas.h"
#include "ui/framework/UI.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;
using FI = qoDB::GuildBattleFieldInfos;
using CS = EUtil::GUILD_BATTLE_CAMP_STATE;
using GMT = EUtil::GuildMemberType;

namespace {

GameObject* CampButton(GameObject* parent, const char* name, const std::string& caption, UIGuildWarUserInfoPopup* p,
                       void (UIGuildWarUserInfoPopup::*click)(), float x, float y, int32_t w = 170) {
    return Build::At(Build::Button(parent, name, caption, p, click, w, 46, 3), {x, y, 0})->gameObject();
}

// The state marks start hidden, so a popup that is open but not yet initialized shows no destroyed
// tower, combat, fire, rebuild time or focus button.
void BuildWarCamp(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildWarUserInfoPopup>(root, 30);
    Build::Sprite(root, "BG", "popup_bg", 900, 560, 0);
    CampButton(&root, "btn_Exit", "X", p, &UIGuildWarUserInfoPopup::OnClick_Exit, 420, 250, 50);
    p->tex_Tower = Build::At(Build::Texture(root, "tex_Tower", 160, 160, 2), {-300, 120, 0});
    p->obj_Destory = Hidden(Build::At(Build::Sprite(root, "obj_Destory", "Tower_Destroyed", 160, 160, 3), {-300, 120, 0})->gameObject());
    p->obj_Combat = Hidden(Build::At(Build::Sprite(root, "obj_Combat", "Icon_Combat", 40, 40, 4), {-230, 190, 0})->gameObject());
    p->obj_Burning = Hidden(Build::At(Build::Sprite(root, "obj_Burning", "Fx_Burning", 140, 140, 4), {-300, 120, 0})->gameObject());
    p->obj_RebuildingTime = Hidden(Build::At(Build::Child(root, "obj_RebuildingTime")->transform(), {-300, 120, 0})->gameObject());
    p->label_RebuildingTime = Build::Label(p->obj_RebuildingTime.get(), "label_RebuildingTime", "", 18);
    p->label_UserName = Build::At(Build::Label(root, "label_UserName", "", 20), {-300, 20, 0});
    p->slider_Progress = Build::At(Build::ProgressBar(root, "slider_Progress", 200, 14, 2), {-300, -10, 0});
    p->label_Progress = Build::At(Build::Label(root, "label_Progress", "", 14), {-300, -10, 0});
    p->tex_Symbol = Build::At(Build::Texture(root, "tex_Symbol", 50, 50, 2), {0, 200, 0});
    p->label_SymbolName = Build::At(Build::Label(root, "label_SymbolName", "", 16), {120, 200, 0});
    p->label_BattlePower = Build::At(Build::Label(root, "label_BattlePower", "", 18), {300, 200, 0});
    p->grid_Buffs = Build::At(Build::Child(root, "grid_Buffs")->transform(), {0, 120, 0})->gameObject();
    p->grid_Units = Build::At(Build::Child(root, "grid_Units")->transform(), {0, 20, 0})->gameObject();
    p->obj_AttackRequest = Hidden(Build::At(Build::Child(root, "obj_AttackRequest")->transform(), {-300, -200, 0})->gameObject());
    CampButton(p->obj_AttackRequest.get(), "btn_Focus", qoLocalization::Get("Txt_Guildwar_Attack_Request"), p,
               &UIGuildWarUserInfoPopup::OnClick_Focus, 0, 0);
    // A child of obj_AttackRequest, so hiding that group hides the check too, whatever its own
    // active flag says.
    p->obj_RequestCheck = Hidden(Build::At(Build::Sprite(p->obj_AttackRequest.get(), "obj_RequestCheck", "Icon_Check", 30, 30, 5),
                                           {100, 0, 0})->gameObject());
    // Both attack buttons sit on the same spot and SetAttackButtonState shows exactly one of them.
    // Until it first runs, the disabled one is shown.
    p->btn_Attack = Hidden(CampButton(&root, "btn_Attack", qoLocalization::Get("Txt_Guildwar_Attack"), p, &UIGuildWarUserInfoPopup::OnClick_Attack,
                                      250, -200, 200));
    p->btn_AttackDis = CampButton(&root, "btn_AttackDis", qoLocalization::Get("Txt_Guildwar_Attack"), p,
                                  &UIGuildWarUserInfoPopup::OnClick_AttackDis, 250, -200, 200);
}

// A refusal above the field.
void FieldToast(const std::string& text) {
    // The notice has to be opened first, because the layer change works on its live instance and
    // covers the children it has by then.
    UINotice_Popup::SetActive(true, text);
    if (UINotice_Popup::GetActive())
        CFunc::ChangeLayerAllChild(UINotice_Popup::GetInst()->gameObject(), GuildWarUi::kOverFieldLayer, true, false);
}

// Looks the player up in the guild's member list. Without a guild, or when the list does not hold
// the player, the result is NONE, which Leader treats as no rights.
GMT MyTypeInGuild() {
    const qoDB::Guild* g = GuildUi::MyGuild();
    const int64_t me = GuildUi::PlayerId();
    if (g)
        for (const auto& m : g->guildmemlist)
            if (m && m->userId == me) return m->type;
    return GMT::NONE;
}

bool Leader() {
    const GMT t = MyTypeInGuild();
    return t == GMT::LEADER || t == GMT::VICE_LEADER;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIGuildWarUserInfoPopup, BuildWarCamp);

TOV_CONTENT_SCREEN("UIGuildWarUserInfoPopup", [] { return UIGuildWarUserInfoPopup::GetActive(); });
TOV_CONTENT_CALL("UIGuildWarUserInfoPopup.Open", [](const SocketJSONObject::Ptr&) { UIGuildWarUserInfoPopup::SetActive(true); });
TOV_CONTENT_CALL("UIGuildWarUserInfoPopup.Initialize", [](const SocketJSONObject::Ptr& arg) {
    if (!UIGuildWarUserInfoPopup::GetActive() || !arg) return;
    const bool my = GuildWarUi::FlagOf(*arg, "isMy");
    auto entry = FI::GetTCGuildBattleCampBaseData(my, arg->GetFieldInt("campId", 0));
    // An unknown camp leaves the popup with whatever it showed before.
    if (!entry || !entry->camp) return;
    UIGuildWarUserInfoPopup::GetInst()->Initialize(my, std::move(entry));
    // Runs after Initialize so that the rows created there are moved to the layer as well.
    CFunc::ChangeLayerAllChild(UIGuildWarUserInfoPopup::GetInst()->gameObject(), GuildWarUi::kOverFieldLayer, true, true);
});
TOV_CONTENT_CALL("UIGuildWarUserInfoPopup.SetOpSign", [](const SocketJSONObject::Ptr&) {
    if (UIGuildWarUserInfoPopup::GetActive()) UIGuildWarUserInfoPopup::GetInst()->SetOpSign();
});
TOV_CONTENT_CALL("UIGuildWarUserInfoPopup.SetTowerState", [](const SocketJSONObject::Ptr&) {
    if (UIGuildWarUserInfoPopup::GetActive()) UIGuildWarUserInfoPopup::GetInst()->SetTowerState();
});

// isMy, userCampData and index must be set before the first Set call, since the tower texture, the
// name and the life row are all looked up through them. An entry without a camp is refused before
// anything is changed.
void UIGuildWarUserInfoPopup::Initialize(bool my, std::shared_ptr<qoDB::TC_GuildBattleCampBase> entry) {
    if (!entry || !entry->camp) return;
    isMy = my;
    userCampData = std::move(entry);
    index = userCampData->camp->campId;
    SetTowerInfo();
    SetUserInfo();
    SetOpSign();
    SetUserDeckInfo();
    SetCampHP();
    SetTowerState();
    SetCampRebuildingState();
    SetAttackButtonState();
}

// The argument is a copy of the pointer, so Initialize can move it back into userCampData without
// losing the entry. Before a first entry has been set this does nothing.
void UIGuildWarUserInfoPopup::ReInitialize() {
    Initialize(isMy, userCampData);
}

// False while there is no entry or camp. RebuildingTimer relies on this: a true result means
// userCampData->camp can be read.
bool UIGuildWarUserInfoPopup::Destroyed() const {
    return userCampData && userCampData->camp && userCampData->camp->state == CS::DESTORY;
}

void UIGuildWarUserInfoPopup::SetTowerInfo() {
    // When no texture is found the former one stays.
    if (auto tex = GuildWarUi::GetTowerTexture(isMy, Destroyed(), index); tex && tex_Tower.get()) tex_Tower->mainTexture = tex;
    Show(obj_Destory, Destroyed());
}

void UIGuildWarUserInfoPopup::SetUserInfo() {
    const std::string name = userCampData && userCampData->user ? GuildUi::Escaped(userCampData->user->name) : std::string();
    // Camp 7 defended by Ann reads "7.Ann"; an entry without a user leaves "7.".
    SetText(label_UserName, base::CsFormat::Format("{0}.{1}", index, name));
}

// The focus button needs the battle phase, an enemy camp and a leader or vice leader. The check is
// updated for leaders only; for others its parent group is hidden anyway.
void UIGuildWarUserInfoPopup::SetOpSign() {
    const bool leader = Leader();
    Show(obj_AttackRequest, FI::guildBattleState() == GuildWarUi::State::Battle && !isMy && leader);
    if (leader && userCampData && userCampData->camp)
        Show(obj_RequestCheck, userCampData->camp->opSign == EUtil::GUILD_BATTLE_CAMP_OP_SIGN::FOCUS);
    SetAttackButtonState();
}

// Without a deck the symbol, its name and the power keep their former values, while the unit cards
// are cleared.
void UIGuildWarUserInfoPopup::SetUserDeckInfo() {
    if (!userCampData || !userCampData->camp) return;
    const auto& camp = *userCampData->camp;
    const auto deck = camp.campDeck ? camp.campDeck->deck : nullptr;
    if (deck) {
        if (auto tex = SkillPanelWidgets::GetSymbolIconTexture(deck->SkillSymbolID, false); tex && tex_Symbol.get()) tex_Symbol->mainTexture = tex;
        SetText(label_SymbolName, UnitFormulas::GetSymbolText(deck->SkillSymbolID));
        const auto* hp = camp.unitInfo ? &*camp.unitInfo : nullptr;
        SetText(label_BattlePower, CFunc::T(UnitFormulas::GetSlotPowerPointOther(deck->Units, deck->Skills, false, nullptr, hp), true));
    }
    if (!userCampData->buffs.empty() || camp.unitInfo) {
        GuildUi::Clear(grid_Buffs.get());
        // Shows the first kBuffRows buffs: of seven, those at 0 to 4 get a row and the last two
        // are left out.
        for (size_t i = 0; i < userCampData->buffs.size() && i < kBuffRows; ++i)
            UIListItem_GuildBuff::Make(grid_Buffs.get(), userCampData->buffs[i], static_cast<int32_t>(i));
    }
    // Cleared before the deck check, so that a camp without a deck does not keep the cards of the
    // camp shown before.
    GuildUi::Clear(grid_Units.get());
    if (!deck) return;
    int32_t n = 0;
    for (const auto& unit : deck->Units) {
        if (!unit) continue;
        const int32_t id = unit->unitSlots.ID;
        // A unit with no record in unitInfo keeps 1; otherwise the first record with its id
        // decides.
        double hp = 1;
        if (camp.unitInfo)
            for (const auto& u : *camp.unitInfo)
                if (u && u->unitId == id) {
                    hp = u->hp;
                    break;
                }
        // Another player's unit card at the camp's remaining health; it does not react to touches.
        UIListItem_Ch_S* card = UIListItem_Ch_S::MakeDeckUnit(grid_Units.get(), *unit, ::GameMode::GuildBattle);
        if (!card) continue;
        card->SetStat_GuildBattle(hp);
        GameObject* go = card->gameObject();
        go->set_name("Unit_" + std::to_string(n));
        // n counts the cards made, not the deck's slots, so an empty slot leaves no gap: with
        // units A, none, B the cards are Unit_0 at x -300 and Unit_1 at x -200.
        go->transform()->set_localPosition({-300.0f + 100.0f * static_cast<float>(n), 0, 0});
        if (auto* box = go->GetComponent<engine::BoxCollider>()) box->set_enabled(false);
        // Set for each card here because ReInitialize rebuilds the cards without the layer pass of
        // the Initialize content call.
        CFunc::ChangeLayerAllChild(go, GuildWarUi::kOverFieldLayer, true, true);
        ++n;
    }
}

int32_t UIGuildWarUserInfoPopup::UnitCount() const {
    return grid_Units.get() ? grid_Units->transform()->childCount() : 0;
}

// The full life comes from the camp table by index, the current life from the entry. Without a
// table row the bar, the text and the fire stay as they were.
void UIGuildWarUserInfoPopup::SetCampHP() {
    if (!userCampData || !userCampData->camp) return;
    const auto row = GuildWarUi::GetGuildWarCampDataFromIdx(index);
    if (!row) return;
    const float life = row->lifePoint, campLife = userCampData->camp->campLife;
    // With 30 of 40 life the bar stands at 0.75. A full life of zero gives an empty bar instead of
    // a division by zero.
    if (auto* bar = slider_Progress.get()) bar->set_value(life > 0 ? campLife / life : 0.0f);
    SetText(label_Progress, GuildWarUi::LifeText(campLife, life));
    // Burning means damaged but still standing: 30 of 40 burns, 40 of 40 does not, and a destroyed
    // camp shows its ruin instead.
    Show(obj_Burning, life > campLife && !Destroyed());
}

// Refreshes the combat mark, the rebuild time and the attack buttons. The tower picture and the
// life bar are renewed only through Initialize.
void UIGuildWarUserInfoPopup::SetTowerState() {
    if (userCampData && userCampData->camp) Show(obj_Combat, userCampData->camp->state == CS::FIGHT);
    SetCampRebuildingState();
}

void UIGuildWarUserInfoPopup::SetCampRebuildingState() {
    Show(obj_RebuildingTime, Destroyed());
    RebuildingTimer();
    SetAttackButtonState();
}

// Takes one reading of the clock and schedules nothing, so the countdown moves only as often as
// this is called.
void UIGuildWarUserInfoPopup::RebuildingTimer() {
    if (!Destroyed()) return;
    // regenLeftTime is a point in time, not a duration: the remaining time is its distance from
    // the local now. A passed end shows zero, and fractions are dropped, so 59.9 seconds read as
    // 59.
    const double left = (userCampData->camp->regenLeftTime - qoDB::StateServices::LocalNow()).TotalSeconds();
    const std::string text = CFunc::TimeString_TotalSecond_ColonForm(left > 0 ? static_cast<int64_t>(left) : 0, false, false);
    // Written only when the text differs, so repeated calls within one second leave the label
    // alone.
    if (label_RebuildingTime.get() && label_RebuildingTime->text() != text) label_RebuildingTime->set_text(text);
}

// Phase, camp state and tickets are read afresh on each call; a missing camp counts as state NONE.
// The player's own side is not considered here, so callers test isMy themselves.
std::string UIGuildWarUserInfoPopup::AttackErrorStr() const {
    const CS state = userCampData && userCampData->camp ? userCampData->camp->state : CS::NONE;
    const std::string key = GuildWarUi::AttackErrorKey(FI::guildBattleState(), state, GuildWarUi::Tickets());
    return key.empty() ? std::string() : qoLocalization::Get(key);
}

void UIGuildWarUserInfoPopup::SetAttackButtonState() {
    const bool allowed = !isMy && AttackErrorStr().empty();
    Show(btn_Attack, allowed);
    Show(btn_AttackDis, !allowed);
}

// Checks again at the tap, since the phase, the camp or the tickets may have changed after the
// buttons were last set. The ticket count then picks the deck slot, and the camp entry travels to
// the formation in the extra battle info.
void UIGuildWarUserInfoPopup::OnClick_Attack() {
    if (isMy) return;
    if (const std::string error = AttackErrorStr(); !error.empty()) return FieldToast(error);
    const int32_t tickets = GuildWarUi::Tickets();
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    extra->GuildBattleEnemyCampData = userCampData;
    FormationEntry::OnFormation(EUtil::BattleSlotMode::GuildBattle, GuildWarUi::AttackSlot(tickets), extra, 0);
}

// Also the button shown on the player's own camps, where a tap does nothing. If the obstacle has
// gone since the button was set, no text appears.
void UIGuildWarUserInfoPopup::OnClick_AttackDis() {
    if (isMy) return;
    if (const std::string error = AttackErrorStr(); !error.empty()) FieldToast(error);
}

// An already marked camp is skipped silently. The tap only sends the request; the check appears
// once SetOpSign finds FOCUS in the camp entry.
void UIGuildWarUserInfoPopup::OnClick_Focus() {
    if (isMy || (obj_RequestCheck.get() && obj_RequestCheck->activeSelf())) return;
    if (!FI::IsSetFocusPossible()) return FieldToast(qoLocalization::Get("6816"));
    if (!Leader()) return;
    if (SocketManager* m = GuildUi::Socket()) GuildWarRequests::SendGuildBattleCombatSetFocus(*m, index);
}

void UIGuildWarUserInfoPopup::OnClick_Exit() {
    SetActive(false);
}

void UIGuildWarUserInfoPopup::OnDestroyAfter() {
    // Turns the map's touches back on, provided the battle field is still open when this popup
    // goes away.
    if (UIGuildWarBattleFieldPopup::GetActive()) UIGuildWarBattleFieldPopup::GetInst()->SetMapTouchEnable(true);
}
