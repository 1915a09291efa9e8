/*
 * Builds the world raid's battle HUD as one object tree and keeps it in step with the battle.
 * BuildInto creates the hidden tree with empty fields, Initialize fills it from the battle's
 * setup, and InitWolrdRaid, TitleAction and StartWorldRaid lead from the intro to the fighting
 * blocks. Afterwards state flows in through the setters for HP, groggy gauge, passive, states,
 * relics and gimmicks, while presses on the slots flow out to the battle's managers. The panel and
 * its shared info window each sit in a static slot, so code without a pointer can find them. A
 * battle bound to the panel or a slot takes precedence over the running scene's.
 */
#include "battle/realtime/hud/UIWorldRaid_RT.h"

#include <algorithm>
#include <string>

#include "base/CsFormat.h"
#include "battle/realtime/frame/FreeBattleScene.h"
#include "battle/realtime/frame/CFunc_FreeBattle.h"
#include "battle/realtime/hud/RtHudWidgets.h"
#include "battle/realtime/hud/UI_FreeBattle.h"
#include "core/CFunc.h"
#include "data/CData.h"
#include "data/SkillDataBase.h"
#include "engine/LegacyAnimation.h"
#include "engine/Time.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITweener.h"
#include "sound/qoPlaySound.h"
#include "engine/ui/UICamera.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/ui/UIBuild.h"
#include "net/ContentRequests.h"
#include "battle/hud/HudSkillFace.h"
#include "data/SkillCommonData.h"
#include "state/SkillDescText.h"
#include "state/UnitFormulas.h"
#include "ui/widgets/CoolTimeComponent.h"
#include "ui/widgets/RollingComponent.h"

using engine::GameObject;
using engine::ui::Build;

namespace FreeBattle {

namespace {

// The slot is a function-local static, so it is constructed on first use, and it is returned by
// reference because OnEnable, Initialize and OnDestroy write to it. Live reads it.
engine::Ref<UIWorldRaid_RT>& WorldRaidHudSlot() {
    static engine::Ref<UIWorldRaid_RT> slot;
    return slot;
}

// A bound battle wins and the scene's manager is the fallback. The callers test the result for
// null, and a new caller should do the same.
FreeBattleManager* RunningBattle(FreeBattleManager* bound) {
    if (bound) return bound;
    return CFunc::GetFMgr();
}

// Shared by the HP bar and the groggy gauge, so a change here moves both. The label hangs 22 below
// the slider's centre and stays empty until a value is set.
RollingComponent* MakeBar(GameObject* parent, const char* name, int32_t width) {
    GameObject* bar = Build::Child(parent, name);
    auto* roll = bar->AddComponent<RollingComponent>();
    roll->Slider = Build::ProgressBar(bar, "bar", width, 20);
    roll->Label = Build::At(Build::Label(bar, "label", "", 16), {0, -22, 0});
    return roll;
}

}  // namespace

// ---- the info panel ------------------------------------------------------------------------------

namespace {
// One info window serves both the gimmick and the relic slots, so opening it for one slot replaces
// what another had put there.
engine::Ref<UIGimmickRelic_Info>& InfoSlot() {
    static engine::Ref<UIGimmickRelic_Info> slot;
    return slot;
}
}  // namespace

// Returns the registered window whatever parent is passed; the parent matters just for the first
// build. With neither a window nor a parent the result is null, which both SkillDisPlay methods
// check.
UIGimmickRelic_Info* UIGimmickRelic_Info::Inst(GameObject* parent) {
    if (UIGimmickRelic_Info* p = InfoSlot().get()) return p;
    if (!parent) return nullptr;
    GameObject* go = Build::Child(parent, "UIGimmickRelic_Info");
    go->transform()->set_localPosition({0, 0, 0});
    auto* p = go->AddComponent<UIGimmickRelic_Info>();
    // The visible part is a child of the component's object. Hiding the body therefore leaves the
    // component active, and its Update can go on counting the opening delay.
    p->body = Build::Child(go, "body");
    GameObject* body = p->body.get();
    p->go_Relic = Build::Child(body, "go_Relic");
    p->go_Gimmick = Build::Child(body, "go_Gimmick");
    // The panel's window, its icon at the left of the name and the description.
    Build::Sprite(body, "bg", "Tooltip_Bg", 440, 110, 0);
    // The two icons share one position because SetActive shows either go_Relic or go_Gimmick, not
    // both.
    p->tex_RIcon = Build::At(Build::Texture(p->go_Relic.get(), "tex_RIcon", 56, 56, 2), {-180, 10, 0});
    p->tex_GIcon = Build::At(Build::Texture(p->go_Gimmick.get(), "tex_GIcon", 56, 56, 2), {-180, 10, 0});
    p->label_Name = Build::At(Build::Label(body, "label_Name", "", 22), {30, 30, 0});
    p->label_Desc = Build::At(Build::Label(body, "label_Desc", "", 18, 340), {30, -10, 0});
    p->label_Name->set_depth(3);
    p->label_Desc->set_depth(3);
    body->SetActive(false);
    InfoSlot() = p;
    return p;
}

// Asks the slot directly and so never creates the window. During the opening delay the answer is
// still false, since the body is not shown yet, and a hidden ancestor makes it false as well.
bool UIGimmickRelic_Info::GetActive() {
    UIGimmickRelic_Info* p = InfoSlot().get();
    return p && p->body && p->body->activeInHierarchy();
}

// Opening has two stages: the content is filled at once, but the body appears when Update has run
// the delay down. Closing takes effect immediately. If the body is already visible, a second
// opening swaps its content in place without hiding it first.
void UIGimmickRelic_Info::SetActive(bool bActive, bool isRelic, const std::string& textureName,
                                    const std::string& name, const std::string& desc) {
    _active = bActive;
    // A negative value means that nothing is waiting to open. Clearing it before the close branch
    // cancels a pending opening, so a press released before the delay ends never brings the window
    // up.
    openIn_ = -1;
    if (!bActive) {
        RtHudShow(body, false);
        return;
    }
    RtHudShow(go_Relic, isRelic);
    RtHudShow(go_Gimmick, !isRelic);
    texture = textureName;
    // Both icons get the same picture; the group switched on above decides which one is seen.
    battle_hud::ShowPicture(tex_RIcon.get(), "icon", textureName);
    battle_hud::ShowPicture(tex_GIcon.get(), "icon", textureName);
    RtHudText(label_Name, name);
    RtHudText(label_Desc, desc);
    openIn_ = CData::UnitBattleInfoWaitTime;
}

// Counts down in unscaled time, so a slowed or paused game does not stretch the delay. With a wait
// of 0.25 and frames of 0.1, the value goes 0.15, 0.05, -0.05 and the body opens on the third
// frame. A wait of 0 opens on the next Update.
void UIGimmickRelic_Info::Update() {
    if (openIn_ < 0) return;
    openIn_ -= engine::Time::unscaledDeltaTime();
    if (openIn_ > 0) return;
    // Back to the idle value, so the opening happens once and the following frames return at the
    // first test.
    openIn_ = -1;
    if (_active) RtHudShow(body, true);
}

void UIGimmickRelic_Info::OnDestroy() {
    // The slot is cleared just when it still points here, so destroying an older window cannot
    // unregister a newer one.
    if (InfoSlot().get() == this) InfoSlot().reset();
}

// ---- a gimmick slot -----------------------------------------------------------------------------

void UIListItem_EnvGimmick::Initialize(const RtEnvGimmick& row) {
    // Starts a slot afresh: no uses spent and not pressable until CheckActive finds its id among
    // the active ones. The icon is set to white because Spend may have greyed it in an earlier
    // battle.
    envGimmick = row;
    nameKey = row.nameKey;
    descKey = row.descKey;
    textureName = row.textureName;
    useCount = 0;
    isActive = false;
    SetActive(false);
    battle_hud::ShowPicture(tex_Icon.get(), "icon", textureName);
    if (auto* t = tex_Icon.get()) t->set_color(engine::Color::white());
}

// Called with the button's pressed state, so the description shows while the button is held and
// closes on release. The name and description are looked up by key at that moment, not at
// Initialize.
void UIListItem_EnvGimmick::SkillDisPlay(bool on) {
    UIGimmickRelic_Info* info = UIGimmickRelic_Info::Inst(infoParent.get());
    if (!info) return;
    if (on)
        info->SetActive(true, true, textureName, qoLocalization::Get(nameKey), qoLocalization::Get(descKey));
    else
        info->SetActive(false, true, "", "", "");
}

// Recomputes the state from scratch on each call. The gimmick needs uses left and its id in the
// list: with a limit of 2 and two uses spent it stays off even if the id is listed. A null list
// turns it off.
void UIListItem_EnvGimmick::CheckActive(const std::vector<int32_t>* actives) {
    isActive = actives && useCount < envGimmick.useCount &&
               std::find(actives->begin(), actives->end(), envGimmick.id) != actives->end();
    SetActive(isActive);
}

// Switches just the two looks, which are opposites of each other. The click handlers read
// isActive, so callers have to set that flag themselves.
void UIListItem_EnvGimmick::SetActive(bool on) {
    RtHudShow(active, on);
    RtHudShow(deActive, !on);
}

// The use is spent after the stage is found and the wall raised, so a click while the slot is
// inactive or without a stage costs nothing.
void UIListItem_EnvGimmick::OnClick_Wall() {
    if (!isActive) return;
    FreeBattleWorldRaidManager* stage = battle ? &battle->FWorldMgr : CFunc::GetFwMgr();
    if (!stage) return;
    stage->BigWallOn();
    ++UIWorldRaid_RT::WallsRaised();
    Spend();
}

void UIListItem_EnvGimmick::OnClick_Cannon() {
    if (!isActive) return;
    FreeBattleWorldRaidManager* stage = battle ? &battle->FWorldMgr : CFunc::GetFwMgr();
    if (!stage) return;
    // The group id comes from this slot's own setup row, so the cannon's effect follows the row
    // that InitGimmck put here.
    stage->CannonOn(envGimmick.abStateGroupId);
    Spend();
}

// One use spent: the slot greys once its uses are gone.
void UIListItem_EnvGimmick::Spend() {
    // The limit comes from the setup row. With a limit of 1 the first use makes the count 1, turns
    // isActive off and greys the icon; with a limit of 2 the slot stays active after the first
    // use, until CheckActive next decides.
    ++useCount;
    isActive = useCount < envGimmick.useCount;
    if (auto* t = tex_Icon.get(); t && !isActive) t->set_color(engine::Color::gray());
    SetActive(isActive);
}

// ---- a relic slot --------------------------------------------------------------------------------

void UIListItem_Relic::Initialize(const std::shared_ptr<RTSkill>& skill) {
    // A null skill leaves the slot without a relic. The click, the description and UpdateRelic
    // each test relicSkill, so such a slot does nothing.
    relicSkill = skill;
    disabled = false;
    RtHudShow(go_Fx, false);
    if (!skill) return;
    const SkillData& row = skill->Data().Data();
    if (auto* frame = spr_Rarity.get())
        frame->set_spriteName("Grade_Frame_" + base::EnumToString(row.Rarity));
    battle_hud::ShowPicture(tex_Icon.get(), "icon", row.IconName);
    if (auto* t = tex_Icon.get()) t->set_color(engine::Color::white());
}

// Shown while the button is held. A release or an empty slot closes the window. The description
// text depends on the game mode, which comes from the battle, or is taken as the world raid when
// there is no battle.
void UIListItem_Relic::SkillDisPlay(bool on) {
    UIGimmickRelic_Info* info = UIGimmickRelic_Info::Inst(infoParent.get());
    if (!info) return;
    if (!on || !relicSkill) {
        info->SetActive(false, true, "", "", "");
        return;
    }
    const FreeBattleManager* b = RunningBattle(battle);
    const SkillData& row = relicSkill->Data().Data();
    info->SetActive(true, true, row.IconName, qoLocalization::Get(row.NameID),
                    SkillDescText::GetSkillDesc(relicSkill->Data(), true, false, 0, {},
                                                b ? b->descriptor.mode : ::GameMode::WorldRaid));
}

// Lasts until Initialize runs on the slot again, which clears the flag and turns the icon white.
void UIListItem_Relic::SetDisable() {
    disabled = true;
    RtHudShow(go_Fx, true);
    if (auto* c = coolTime.get()) {
        c->Reverse = true;
        c->SetDisable();
    }
    // The used-up relic greys.
    if (auto* t = tex_Icon.get()) t->set_color(engine::Color::gray());
}

// The slot does not test its cooldown or its disabled flag here: UseRelicSkill decides, and the
// counter rises just when it returns true. The cooldown display is not started here either; that
// goes through ResetCoolTime.
void UIListItem_Relic::OnClick_UseRelic() {
    if (!relicSkill) return;
    if (FreeBattleManager* b = RunningBattle(battle); b && b->FSkillMgr.UseRelicSkill(relicSkill->SkillID()))
        ++UIWorldRaid_RT::RelicsFired();
}

// ---- a boss skill icon ---------------------------------------------------------------------------

UIListItem_BossSkillIcon* UIListItem_BossSkillIcon::Make(int32_t skillID, GameObject* parent, int32_t index) {
    // Icons run to the right in steps of 70, so index 2 sits at x 140. The step has to agree with
    // kBossSkillCell, which Initialize uses to size the background and centre the row.
    GameObject* go = Build::Child(parent, "ListItem_BossSkillIcon_" + std::to_string(index));
    go->transform()->set_localPosition({70.0f * static_cast<float>(index), 0, 0});
    auto* icon = go->AddComponent<UIListItem_BossSkillIcon>();
    icon->btn = Build::Button(go, "btn", "", 60, 60)->gameObject();
    icon->tex_Skill = Build::Texture(go, "tex_Skill", 56, 56, 2);
    icon->obj_Select = Build::Child(go, "obj_Select");
    icon->Initialize(skillID);
    return icon;
}

// SkillID is assigned last, once the table has a row for the skill. OnSelect_BossSkill treats an
// icon with a SkillID of 0 as having nothing to describe.
void UIListItem_BossSkillIcon::Initialize(int32_t skillID) {
    const auto row = SkillDataBase::HasInstance() ? SkillDataBase::I().GetSkillData(skillID) : std::nullopt;
    if (!row) return;  // a blank icon
    icon = row->IconName;
    battle_hud::ShowPicture(tex_Skill.get(), "icon", icon);
    RtHudShow(obj_Select, false);
    SkillID = skillID;
}

// ---- the panel ----------------------------------------------------------------------------------

UIWorldRaid_RT* UIWorldRaid_RT::BuildInto(GameObject* parent) {
    // Runs once per panel and sets fixed positions and empty texts; nothing here depends on a
    // battle. Members must be assigned before the lines below that use them as parents, and the
    // final hiding loop dereferences several of them without a null check.
    GameObject* go = Build::Child(parent, "UIWorldRaid_RT");
    auto* p = go->AddComponent<UIWorldRaid_RT>();
    // The intro.
    p->obj_WorldRaidStart = Build::Child(go, "obj_WorldRaidStart");
    GameObject* intro = p->obj_WorldRaidStart.get();
    p->obj_Narration = Build::Child(intro, "obj_Narration");
    // The narration lies above the player's name and cards along the bottom.
    p->label_Narration1 = Build::At(Build::Label(p->obj_Narration.get(), "label_Narration1", "", 22), {0, -110, 0});
    p->label_Narration2 = Build::At(Build::Label(p->obj_Narration.get(), "label_Narration2", "", 22), {0, -140, 0});
    // The raid's name plate behind its title.
    p->tex_TitleBoss = Build::At(Build::Texture(intro, "tex_TitleBoss", 640, 110, 0), {0, 45, 0});
    p->label_TitleName = Build::At(Build::Label(intro, "label_TitleName", "", 30), {0, 60, 0});
    p->label_TitleName->set_depth(2);
    p->label_TitleName2 = Build::At(Build::Label(intro, "label_TitleName2", "", 20), {0, 20, 0});
    p->label_TitleName2->set_depth(2);
    // The title grows in when the cut scene's last shot starts; its sound with it.
    auto* grow = p->tex_TitleBoss->gameObject()->AddComponent<engine::ui::TweenScale>();
    grow->from = {0.6f, 0.6f, 1.0f};
    grow->to = {1.0f, 1.0f, 1.0f};
    grow->duration = 0.4f;
    // Disabled so that the title does not grow while the tree is being built; TitleAction rewinds
    // it and starts it.
    grow->set_enabled(false);
    p->play_Start = grow;
    p->qoPlaySound_Start = intro->AddComponent<qoPlaySound>();
    // With this trigger the sound waits for the explicit OnCustom call in TitleAction, which keeps
    // it together with the title's growth.
    p->qoPlaySound_Start->trigger = qoPlaySound::Trigger::OnCustom;
    p->btn_Skip = Build::At(Build::Button(intro, "btn_Skip", "Skip", p, &UIWorldRaid_RT::OnClick_StartSkip), {560, 320, 0})
                      ->gameObject();
    // The boss blocks.
    p->anchor_ModeName = Build::Child(go, "anchor_ModeName");
    p->anchor_BossInfo = Build::Child(go, "anchor_BossInfo");
    p->anchor_BossInfo->transform()->set_localPosition({0, 320, 0});
    p->label_BossName = Build::At(Build::Label(p->anchor_BossInfo.get(), "label_BossName", "", 22), {-200, 0, 0});
    p->label_Time = Build::At(Build::Label(p->anchor_BossInfo.get(), "label_Time", "", 26), {250, 0, 0});
    p->label_Passive = Build::At(Build::Label(p->anchor_BossInfo.get(), "label_Passive", "", 18), {-200, -30, 0});
    p->anchor_BossGauge = Build::Child(go, "anchor_BossGauge");
    p->anchor_BossGauge->transform()->set_localPosition({0, 280, 0});
    p->com_BossHp = MakeBar(p->anchor_BossGauge.get(), "com_BossHp", 480);
    // Keeps the slider's two sprites so that ApplyBarColours can tint them. If a widget is of
    // another kind the cast gives null, and the tinting skips it.
    if (engine::ui::UIProgressBar* hpBar = p->com_BossHp->Slider.get()) {
        p->sp_BossHp = dynamic_cast<engine::ui::UISprite*>(hpBar->foregroundWidget.get());
        p->sp_BossHpBg = dynamic_cast<engine::ui::UISprite*>(hpBar->backgroundWidget.get());
    }
    p->label_Heart = Build::At(Build::Label(p->anchor_BossGauge.get(), "label_Heart", "", 20), {270, 0, 0});
    Build::At(Build::Label(p->anchor_BossGauge.get(), "Caption_Heart", qoLocalization::Get("Txt_WorldRaid_Caption_Bars"), 14),
              {318, 0, 0});
    p->obj_HeartFx = Build::Child(p->anchor_BossGauge.get(), "obj_HeartFx");
    // The count of bars beats once when a bar breaks.
    p->ani_Heart = p->label_Heart->gameObject()->AddComponent<engine::Animation>();
    auto beat = std::make_shared<engine::AnimationClip>();
    // SetHp plays the clip by this name, so the two uses of kHeartClip have to stay the same.
    beat->name = kHeartClip;
    beat->length = 0.4f;
    beat->wrapMode = engine::WrapMode::Once;
    p->ani_Heart->AddClip(beat);
    p->com_BossGroggy = MakeBar(p->anchor_BossGauge.get(), "com_BossGroggy", 300);
    p->com_BossGroggy->transform()->set_localPosition({0, -50, 0});
    p->label_groggyValue = Build::At(Build::Label(p->anchor_BossGauge.get(), "label_groggyValue", "", 18), {180, -50, 0});
    p->obj_groggyFx = Build::Child(p->anchor_BossGauge.get(), "obj_groggyFx");
    p->obj_groggyValueFx = Build::Child(p->anchor_BossGauge.get(), "obj_groggyValueFx");
    // The boss skill list under its toggle, closed until pressed.
    p->toggle_BossSkills = Build::Toggle(p->anchor_BossGauge.get(), "toggle_BossSkills", p,
                                         &UIWorldRaid_RT::OnToggle_BossSkills, 0, false, 140, 36);
    p->toggle_BossSkills->transform()->set_localPosition({-330, -100, 0});
    Build::Label(p->toggle_BossSkills.get(), "Label", qoLocalization::Get("Txt_WorldRaid_BossSkill"), 16);
    // The background is the parent of the icon grid and the close button, so hiding it hides the
    // whole list. Its width of 70 is provisional: Initialize resizes it to the number of skills.
    p->widget_BossSkills = Build::Sprite(p->anchor_BossGauge.get(), "widget_BossSkills", "BossSkill_Bg", 70, 76, 0);
    p->widget_BossSkills->transform()->set_localPosition({-240, -100, 0});
    p->grid_BossSkills = Build::Child(p->widget_BossSkills.get(), "grid_BossSkills");
    Build::At(Build::Button(p->widget_BossSkills.get(), "btn_CloseBossSkill", "X", p, &UIWorldRaid_RT::OnClose_BossSkill,
                            30, 30, 3),
              {0, 44, 0});
    // The groggy gauge's explanation, opened by its info button.
    Build::At(Build::Button(p->anchor_BossGauge.get(), "btn_GroggyInfo", "?", p, &UIWorldRaid_RT::OnClick_GroggyInfo,
                            32, 32, 2),
              {-180, -50, 0});
    p->obj_groggyTooltip = Build::Child(p->anchor_BossGauge.get(), "obj_groggyTooltip");
    p->obj_groggyTooltip->transform()->set_localPosition({0, -110, 0});
    Build::Collider(Build::Sprite(p->obj_groggyTooltip.get(), "bg", "Tooltip_Bg", 420, 70, 4));
    Build::Label(p->obj_groggyTooltip.get(), "label_groggyTooltip", qoLocalization::Get("Txt_WorldRaid_Groggy_Info"),
                 16, 400)
        ->set_depth(5);
    Build::At(Build::Button(p->obj_groggyTooltip.get(), "btn_CloseGroggyInfo", "X", p, &UIWorldRaid_RT::OnClose_GroggyInfo,
                            30, 30, 6),
              {195, 20, 0});
    p->obj_SkillDesc = Build::Child(p->anchor_BossGauge.get(), "obj_SkillDesc");
    p->obj_SkillDesc->transform()->set_localPosition({0, -160, 0});
    p->tex_BossSkill = Build::At(Build::Texture(p->obj_SkillDesc.get(), "tex_BossSkill", 48, 48, 2), {-200, -12, 0});
    p->label_SkillName = Build::Label(p->obj_SkillDesc.get(), "label_SkillName", "", 18);
    p->label_SkillDesc = Build::At(Build::Label(p->obj_SkillDesc.get(), "label_SkillDesc", "", 16), {0, -30, 0});
    p->anchor_Notice = Build::Child(go, "anchor_Notice");
    p->obj_Notice = Build::Child(p->anchor_Notice.get(), "obj_Notice");
    p->label_Notice = Build::At(Build::Label(p->obj_Notice.get(), "label_Notice", "", 22), {0, 150, 0});
    p->anchor_UseBtns = Build::Child(go, "anchor_UseBtns");
    p->anchor_UseBtns->transform()->set_localPosition({520, -120, 0});
    // Slot 0 gets the wall's handler and later slots the cannon's. InitGimmck fills the slots by
    // index, so the order of the setup's gimmick rows decides which button a row lands on.
    for (int32_t i = 0; i < kGimmickSlots; ++i) {
        GameObject* slot = Build::Child(p->anchor_UseBtns.get(), "item_Gimmick_" + std::to_string(i));
        slot->transform()->set_localPosition({0, -90.0f * static_cast<float>(i), 0});
        auto* item = slot->AddComponent<UIListItem_EnvGimmick>();
        auto* use = Build::Button(slot, "btn_Use", i == 0 ? "Wall" : "Cannon", item,
                                  i == 0 ? &UIListItem_EnvGimmick::OnClick_Wall : &UIListItem_EnvGimmick::OnClick_Cannon, 120, 70);
        // The listener keeps a Ref instead of the raw pointer and tests it on each press, so a
        // press that arrives after the item is gone does nothing.
        engine::Ref<UIListItem_EnvGimmick> held(item);
        engine::ui::UIEventListener::Get(use->gameObject())->onPress = [held](GameObject*, bool pressed) {
            if (UIListItem_EnvGimmick* g = held.get()) g->SkillDisPlay(pressed);
        };
        // The picture at the button's left, beside its caption.
        item->tex_Icon = Build::At(Build::Texture(slot, "tex_Icon", 36, 36, 3), {-42, 0, 0});
        // The info window is built on first use under this parent, the panel's root, so it hides
        // together with the panel.
        item->infoParent = go;
        item->active = Build::Child(slot, "active");
        item->deActive = Build::Child(slot, "deActive");
        p->item_Gimmicks.push_back(item);
    }
    // The relics, down the left of the gimmicks.
    for (int32_t i = 0; i < kRelicSlots; ++i) {
        GameObject* slot = Build::Child(p->anchor_UseBtns.get(), "item_Relic_" + std::to_string(i));
        slot->transform()->set_localPosition({-140, -90.0f * static_cast<float>(i), 0});
        auto* item = slot->AddComponent<UIListItem_Relic>();
        auto* use = Build::Button(slot, "btn_Relic", "", item, &UIListItem_Relic::OnClick_UseRelic, 80, 80);
        engine::Ref<UIListItem_Relic> held(item);
        engine::ui::UIEventListener::Get(use->gameObject())->onPress = [held](GameObject*, bool pressed) {
            if (UIListItem_Relic* r = held.get()) r->SkillDisPlay(pressed);
        };
        item->spr_Rarity = Build::Sprite(slot, "spr_Rarity", "", 80, 80, 1);
        item->tex_Icon = Build::Texture(slot, "tex_Icon", 64, 64, 2);
        GameObject* cool = Build::Child(slot, "coolTime");
        auto* c = cool->AddComponent<CoolTimeComponent>();
        c->progressBar = Build::ProgressBar(cool, "bar", 80, 8);
        c->label_Time = Build::Label(cool, "label_Time", "", 16);
        Build::OverPicture(c->label_Time.get())->set_depth(4);  // the seconds over the relic's frame and icon
        c->Reverse = true;
        item->coolTime = c;
        item->go_Fx = Build::Child(slot, "go_Fx");
        item->infoParent = go;
        p->item_Relics.push_back(item);
    }
    // The boss's portrait and its state strip.
    p->tex_Boss = Build::At(Build::Texture(p->anchor_BossInfo.get(), "tex_Boss", 64, 64, 2), {-400, 0, 0});
    p->grid_BossAbStates = Build::Child(p->anchor_BossGauge.get(), "grid_BossAbStates");
    p->grid_BossAbStates->transform()->set_localPosition({-240, 30, 0});
    // Icons are 22 wide in steps of 26, which leaves a gap of 4; slot 3 sits at x 78. The count
    // label is a child of its icon, so hiding the icon hides the count too.
    for (int32_t i = 0; i < kBossStateSlots; ++i) {
        auto* tex = Build::At(Build::Texture(p->grid_BossAbStates.get(), "tex_BuffIcon" + std::to_string(i), 22, 22, 2),
                              {26.0f * static_cast<float>(i), 0, 0});
        p->tex_BuffIcons.push_back(tex);
        p->label_BuffIcons.push_back(Build::Label(tex->gameObject(), "label_Count", "", 12));
        tex->gameObject()->SetActive(false);
    }
    // These parts appear on an event or a press, so they start hidden. A new effect or popup
    // belongs in this list, or it will be visible as soon as the panel is shown.
    for (auto* g : {p->obj_groggyFx.get(), p->obj_groggyValueFx.get(), p->obj_HeartFx.get(), p->obj_Notice.get(),
                    p->obj_SkillDesc.get(), p->obj_groggyTooltip.get(), p->widget_BossSkills->gameObject()})
        g->SetActive(false);
    go->SetActive(false);
    return p;
}

// A registered panel that is hidden, itself or through an ancestor, counts as not live and gives
// null. Callers therefore need a null check.
UIWorldRaid_RT* UIWorldRaid_RT::Live() {
    UIWorldRaid_RT* p = WorldRaidHudSlot().get();
    return p && p->gameObject()->activeInHierarchy() ? p : nullptr;
}

// One count for the whole process, not per panel or battle. It is returned by reference so that
// the gimmick slot can raise it.
int32_t& UIWorldRaid_RT::WallsRaised() {
    static int32_t n = 0;
    return n;
}

int32_t& UIWorldRaid_RT::RelicsFired() {
    static int32_t n = 0;
    return n;
}

void UIWorldRaid_RT::OnEnable() {
    WorldRaidHudSlot() = this;
}

void UIWorldRaid_RT::OnDestroy() {
    // If another panel has registered since, its entry is kept.
    if (WorldRaidHudSlot().get() == this) WorldRaidHudSlot().reset();
}

void UIWorldRaid_RT::Initialize(const FreeBattleManager& battle, float limitTime) {
    // Registers here as well as in OnEnable, so the slot is right even if the panel is filled
    // before it is first enabled.
    WorldRaidHudSlot() = this;
    UpdateTime(limitTime);
    // Takes the first character of the other team marked as the world boss. Without one, the
    // method ends after the clock, the gimmicks and the removal of old skill icons, and the
    // remaining fields keep their previous content.
    const CBody* boss = nullptr;
    for (const auto& b : battle.FCharMgr.OtherTeamCharacterList)
        if (b->info->IsWorldBoss) {
            boss = b;
            break;
        }
    InitGimmck(battle.descriptor.worldRaid.gimmicks);
    // The vector holds references, so clearing it alone would leave the old icons standing in the
    // grid. Destroying their objects first lets Initialize run again on the same panel.
    for (auto& icon : listitems_BossSkills)
        if (UIListItem_BossSkillIcon* i = icon.get()) engine::Object::Destroy(i->gameObject());
    listitems_BossSkills.clear();
    if (!boss) return;
    const RtWorldRaidSetup& w = battle.descriptor.worldRaid;
    int32_t index = 0;
    for (int32_t id : w.bossSkills) {
        UIListItem_BossSkillIcon* icon = UIListItem_BossSkillIcon::Make(id, grid_BossSkills.get(), index++);
        // The listener outlives this call, so it captures Refs and looks both objects up again on
        // each press. A vanished icon arrives in OnSelect_BossSkill as null, which hides the
        // description.
        engine::Ref<UIWorldRaid_RT> self(this);
        engine::Ref<UIListItem_BossSkillIcon> held(icon);
        engine::ui::UIEventListener::Get(icon->btn.get())->onPress =
            [self, held](GameObject*, bool pressed) {
                if (UIWorldRaid_RT* p = self.get()) p->OnSelect_BossSkill(held.get(), pressed);
            };
        listitems_BossSkills.push_back(icon);
    }
    // At least one cell, so the background keeps a width when the boss has no skills. Icons start
    // at the grid's origin and run right, so the grid moves left by half the distance from first
    // to last: half a cell for two skills, one cell for three.
    const int32_t cells = std::max<int32_t>(1, static_cast<int32_t>(w.bossSkills.size()));
    if (auto* bg = widget_BossSkills.get()) bg->set_width(cells * kBossSkillCell);
    if (GameObject* g = grid_BossSkills.get())
        g->transform()->set_localPosition({-0.5f * static_cast<float>((cells - 1) * kBossSkillCell), 0, 0});
    if (auto* t = toggle_BossSkills.get()) t->Set(false);
    heartIndex = w.barsLeft;
    isSwitchSlider = true;
    barColours = {kRedTop, kRedBottom};
    barBgColours = {kOrangeTop, kOrangeBottom};
    ApplyBarColours();
    // The boss's record carries its unit row (the AI stat row's), whose name is localized.
    RtHudText(label_BossName, base::CsFormat::Format(qoLocalization::Get("Txt_Lv."), w.bossLevel) + " " +
                                  qoLocalization::Get(boss->info->MetaData.NameID));
    battle_hud::ShowPicture(tex_Boss.get(), "icon",
                            UnitFormulas::GetUnitIconString(boss->info->UnitID, EUtil::CostumeCheck::IdCheck, -1, true, "_S"));
    // An empty list clears icons left in the strip by an earlier battle.
    SetAbState({});
    // Without a groggy gauge this is skipped, so the bar is never given a maximum of 0 here.
    // Otherwise it starts at 0 of the full gauge.
    if (auto* g = com_BossGroggy.get(); g && w.groggyGauge > 0) {
        g->SetLabel(0, w.groggyGauge, true);
        g->SetValue(0, w.groggyGauge);
    }
    RtHudText(label_Heart, CFunc::T(heartIndex));
    // Slider and label measure different things: the slider stands for the current one of several
    // bars and starts full at 1 of 1, while the label takes the boss's own HP and maximum. SetHp
    // keeps the two apart in the same way.
    if (auto* hp = com_BossHp.get()) {
        hp->SetValue(1, 1);
        hp->SetLabel(boss->stat.HP(), boss->stat.MaxHP(), true);
    }
    RtTellAlwaysAction(battle, boss->OriginID(), false);
    // Stage 1 is the day version and every other id is treated as the night one. The flag picks
    // the narration, the title and the name plate together, so they cannot disagree.
    const bool day = w.stageId == 1;
    RtHudText(label_Narration1, qoLocalization::Get(day ? "Txt_WorldRaid_Dovodi_Intro_001" : "Txt_WorldRaid_Dovodi_Intro_001_Night"));
    RtHudText(label_Narration2, qoLocalization::Get(day ? "Txt_WorldRaid_Dovodi_Intro_002" : "Txt_WorldRaid_Dovodi_Intro_002_Night"));
    RtHudText(label_TitleName, qoLocalization::Get(day ? "Txt_WorldRaid_Dovodi_Desc" : "Txt_WorldRaid_Dovodi_Night_Desc"));
    RtHudText(label_TitleName2, qoLocalization::Get("Txt_WorldRaid_Dovodi_Only"));
    titleTexture = day ? "Bg_WorldRaid_Name" : "Bg_WorldRaid_Name_Night";
    battle_hud::ShowPicture(tex_TitleBoss.get(), "icon", titleTexture);
}

void UIWorldRaid_RT::InitWolrdRaid() {
    RtHudShow(obj_WorldRaidStart, true);
    // Shown again explicitly because TitleAction hides the narration and the skip button while
    // their parent stays on.
    RtHudShow(obj_Narration, true);
    RtHudShow(btn_Skip, true);
    for (const auto* a : {&anchor_ModeName, &anchor_BossGauge, &anchor_BossInfo, &anchor_UseBtns, &anchor_Notice})
        RtHudShow(*a, false);
}

// The reverse of InitWolrdRaid, over the same five blocks. A new battle block has to be added to
// both lists, or it will show during the intro or stay hidden after it.
void UIWorldRaid_RT::StartWorldRaid() {
    RtHudShow(obj_WorldRaidStart, false);
    for (const auto* a : {&anchor_ModeName, &anchor_BossGauge, &anchor_BossInfo, &anchor_UseBtns, &anchor_Notice})
        RtHudShow(*a, true);
}

// From here the intro can no longer be skipped by its button. The tween is rewound before it
// plays, so a second call starts again from scale 0.6 instead of staying at its end.
void UIWorldRaid_RT::TitleAction() {
    RtHudShow(obj_Narration, false);
    RtHudShow(btn_Skip, false);
    if (engine::ui::UITweener* t = play_Start.get()) {
        t->ResetToBeginning();
        t->PlayForward();
    }
    if (qoPlaySound* s = qoPlaySound_Start.get()) s->OnCustom(kTitleSound);
    ++titlePlays;
}

// The panel changes nothing itself; the battle handles the skip. Without a battle the click is
// ignored.
void UIWorldRaid_RT::OnClick_StartSkip() {
    if (FreeBattleManager* b = RunningBattle(battle)) b->SkipWorldRaidStart();
}

// Closes just the skill description; the gauges and slots stay as they are.
void UIWorldRaid_RT::EndWorldRaid() {
    RtHudShow(obj_SkillDesc, false);
}

void UIWorldRaid_RT::UpdateTime(float secondsLeft) {
    RtHudText(label_Time, RtClockText(secondsLeft));
}

void UIWorldRaid_RT::InitRelic(const std::vector<std::shared_ptr<RTSkill>>& relics, float waitTime) {
    // One slot per relic; slots beyond the relics are hidden (the list may be shorter).
    for (size_t i = 0; i < item_Relics.size(); ++i) {
        UIListItem_Relic* slot = item_Relics[i].get();
        if (!slot) continue;
        const bool used = i < relics.size();
        // The slot is shown or hidden on every call, so a slot hidden for a shorter relic list
        // comes back with a longer one.
        slot->gameObject()->SetActive(used);
        if (!used) continue;
        slot->battle = battle;
        slot->Initialize(relics[i]);
        if (auto* c = slot->coolTime.get()) c->PlayStart(waitTime, 0);
        // Initialize has just hidden the ready effect. With no wait it is shown at once; otherwise
        // UpdateRelic brings it up when the cooldown bar reaches 0.
        RtHudShow(slot->go_Fx, waitTime <= 0);
    }
}

// Moves each visible relic's cooldown on by the caller's dt, so it runs on the time the caller
// chooses. Hidden slots and slots without a relic are skipped.
void UIWorldRaid_RT::UpdateRelic(float dt) {
    for (const auto& r : item_Relics) {
        UIListItem_Relic* slot = r.get();
        if (!slot || !slot->gameObject()->activeSelf() || !slot->relicSkill) continue;
        CoolTimeComponent* c = slot->coolTime.get();
        if (!c) continue;
        c->UpdateState(dt);
        // The ready effect follows the bar, read after the update so that it appears in the same
        // frame as the bar empties. A cooldown without a bar counts as 0 and so as ready.
        const float bar = c->progressBar ? c->progressBar->value() : 0.0f;
        RtHudShow(slot->go_Fx, bar <= 0);
    }
}

// The index is the relic's place in the list given to InitRelic; one outside the slots is ignored.
// A time of 0 or less shows the relic as ready straight away, and a positive one hides the effect
// until UpdateRelic finds the bar empty.
void UIWorldRaid_RT::ResetCoolTime(float time, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(item_Relics.size())) return;
    UIListItem_Relic* slot = item_Relics[static_cast<size_t>(index)].get();
    if (!slot) return;
    RtHudShow(slot->go_Fx, time <= 0);
    if (auto* c = slot->coolTime.get()) c->PlayStart(time, 0);
}

void UIWorldRaid_RT::SetDisable(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(item_Relics.size())) return;
    if (UIListItem_Relic* slot = item_Relics[static_cast<size_t>(index)].get()) slot->SetDisable();
}

void UIWorldRaid_RT::SetAbState(const std::vector<RtStateIcon>& states) {
    // The boss shows its counts as they are (no cap at 9).
    RtStateStripShow(abstateIcons, tex_BuffIcons, label_BuffIcons, states, false);
}

// Rows go to slots by position, and rows beyond the last slot are ignored. A filled slot starts
// inactive, so nothing can be pressed before UpdateGimmick passes a list with its id.
void UIWorldRaid_RT::InitGimmck(const std::vector<RtEnvGimmick>& rows) {
    for (size_t i = 0; i < item_Gimmicks.size(); ++i) {
        UIListItem_EnvGimmick* slot = item_Gimmicks[i].get();
        if (!slot) continue;
        if (i < rows.size()) {
            slot->gameObject()->SetActive(true);
            slot->Initialize(rows[i]);
            slot->battle = battle;
        } else {
            // A stage with fewer gimmicks than slots hides the rest.
            slot->gameObject()->SetActive(false);
        }
    }
}

// The whole list of active ids is passed each time, not a change to it: a gimmick missing from it
// goes inactive, and null turns them all off.
void UIWorldRaid_RT::UpdateGimmick(const std::vector<int32_t>* actives) {
    for (auto& s : item_Gimmicks)
        if (UIListItem_EnvGimmick* slot = s.get()) slot->CheckActive(actives);
}

// Needs the slot to be visible as well as active, so it is false during the intro, when
// anchor_UseBtns is hidden. An index outside the slots gives false.
bool UIWorldRaid_RT::GimmickUsable(int32_t slot) const {
    if (slot < 0 || slot >= static_cast<int32_t>(item_Gimmicks.size())) return false;
    const UIListItem_EnvGimmick* s = item_Gimmicks[static_cast<size_t>(slot)].get();
    return s && s->isActive && s->gameObject()->activeInHierarchy();
}

// Here hp and maxHp belong to the current bar, and the two label values are passed on separately.
// Without a switch, 800 to 600 of 1000 is one roll. With a switch, beforeHp is not used: at 900 of
// 1000 in the next bar, the bar first gets a move to 0 with time 0, then rolls from 1000 to 900
// over 0.5.
void UIWorldRaid_RT::SetHp(int64_t beforeHp, int64_t hp, int64_t maxHp, int64_t finalLabel, int64_t maxLabel,
                           bool isSwitch) {
    RollingComponent* bar = com_BossHp.get();
    if (!isSwitch) {
        if (bar) bar->PlayWorldBoss(beforeHp, hp, maxHp, finalLabel, maxLabel, 0.5f);
        return;
    }
    // A broken bar: the heart effect replays, the count drops, the colours swap and the bar
    // rolls down from full.
    RtHudShow(obj_HeartFx, false);
    // The effect was switched off just before, so this is a real change from off to on and it
    // starts over even if the last one was still showing.
    RtHudShow(obj_HeartFx, true);
    ++heartFxPlays;
    // Each call takes one bar off, whatever the damage, and the count stops at 0: 2 becomes 1, and
    // 0 stays 0.
    heartIndex = std::max(0, heartIndex - 1);
    if (engine::Animation* a = ani_Heart.get()) a->Play(kHeartClip);
    RtHudText(label_Heart, CFunc::T(heartIndex));
    if (bar) bar->PlayWorldBoss(hp, 0, maxHp, finalLabel, maxLabel, 0.0f);
    const RtBarColours red{kRedTop, kRedBottom}, orange{kOrangeTop, kOrangeBottom};
    barColours = isSwitchSlider ? red : orange;
    barBgColours = isSwitchSlider ? orange : red;
    isSwitchSlider = !isSwitchSlider;
    ApplyBarColours();
    if (bar) bar->PlayWorldBoss(maxHp, hp, maxHp, finalLabel, maxLabel, 0.5f);
}

namespace {
// Red sits in the highest byte and alpha in the lowest, each scaled from 0..255 to 0..1. For
// example 0xFF8000FF gives red 1, green about 0.502, blue 0 and alpha 1.
engine::Color RgbaColour(uint32_t rgba) {
    const auto c = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f; };
    return {c(24), c(16), c(8), c(0)};
}
}  // namespace

void UIWorldRaid_RT::ApplyBarColours() {
    // The stand-in draws a sprite in one colour: the gradient's top stands for the pair.
    if (auto* s = sp_BossHp.get()) s->set_color(RgbaColour(barColours.top));
    if (auto* s = sp_BossHpBg.get()) s->set_color(RgbaColour(barBgColours.top));
}

void UIWorldRaid_RT::SetGroggyGauge(int32_t before, int32_t now, int32_t max, float time) {
    if (auto* g = com_BossGroggy.get()) g->Play(before, now, max, time);
}

void UIWorldRaid_RT::SetGroggyActive(bool on) {
    RtHudShow(obj_groggyFx, on);
    RtHudShow(obj_groggyValueFx, on);
}

void UIWorldRaid_RT::SetPassive(int32_t seq) {
    RtHudText(label_Passive, CFunc::T(seq));
}

// The percentage beside the gauge and the notice switch together. Both texts are written even when
// switching off, so the value has to be valid in either case; 25 gives "25%". The notice sits
// under anchor_Notice and so stays unseen during the intro.
void UIWorldRaid_RT::SetGroggyValue(bool on, int32_t value) {
    if (auto* l = label_groggyValue.get()) {
        l->gameObject()->SetActive(on);
        l->set_text(base::CsFormat::Format("{0}%", value));
    }
    RtHudShow(obj_Notice, on);
    RtHudText(label_Notice, base::CsFormat::Format(qoLocalization::Get("Txt_WorldRaid_Groggy_Toast"), value));
}

// Bound to the icon's press, so the description stays open while the icon is held and the release
// closes it.
void UIWorldRaid_RT::OnSelect_BossSkill(UIListItem_BossSkillIcon* icon, bool isShow) {
    if (!isShow || !icon || icon->SkillID == 0) {
        RtHudShow(obj_SkillDesc, false);
        return;
    }
    const auto row = SkillDataBase::HasInstance() ? SkillDataBase::I().GetSkillData(icon->SkillID) : std::nullopt;
    // Closing here matters: without a table row, a description left open for another skill would
    // otherwise stay up under the wrong icon.
    if (!row) {
        RtHudShow(obj_SkillDesc, false);
        return;
    }
    battle_hud::ShowPicture(tex_BossSkill.get(), "icon", row->IconName);
    RtHudText(label_SkillName, qoLocalization::Get(row->NameID));
    // The boss's skill as the battle plays it (level 1); the table text without a battle.
    FreeBattleManager* b = RunningBattle(battle);
    // The name and picture come from the table, but the text comes from the battle's own skill
    // when there is one. The fallback prefers the row's DescIDRT and uses DescID when that is
    // empty.
    const std::shared_ptr<RTSkill> skill = b ? b->FSkillMgr.GetBossSkillInfo(icon->SkillID, 1, 0, 0) : nullptr;
    std::string desc = skill ? SkillDescText::GetSkillDescSimple(skill->Data(), false, ::GameMode::None)
                             : qoLocalization::Get(row->DescIDRT.empty() ? row->DescID : row->DescIDRT);
    // The description's closing line break would push a second, empty line up into the name.
    while (!desc.empty() && (desc.back() == '\n' || desc.back() == ' ')) desc.pop_back();
    RtHudText(label_SkillDesc, desc);
    // Shown last, once picture, name and text all belong to the new skill.
    RtHudShow(obj_SkillDesc, true);
}

// The toggle's value is the single source for whether the list is open. A missing toggle counts as
// closed.
void UIWorldRaid_RT::OnToggle_BossSkills() {
    const auto* t = toggle_BossSkills.get();
    if (auto* bg = widget_BossSkills.get()) bg->gameObject()->SetActive(t && t->value());
}

// Resets the toggle first and then applies its value, so the list closes whether or not Set calls
// the handler itself. Hiding the list directly would leave the toggle on, and the next press would
// merely switch it off.
void UIWorldRaid_RT::OnClose_BossSkill() {
    if (auto* t = toggle_BossSkills.get()) t->Set(false);
    OnToggle_BossSkills();
}

// The same button opens and closes the tooltip. It flips the tooltip's own state, not its
// visibility in the tree, so a hidden ancestor does not confuse it.
void UIWorldRaid_RT::OnClick_GroggyInfo() {
    if (GameObject* tip = obj_groggyTooltip.get()) tip->SetActive(!tip->activeSelf());
}

void UIWorldRaid_RT::OnClose_GroggyInfo() {
    RtHudShow(obj_groggyTooltip, false);
}

// The world raid's end reply closes the boss skill description before the result opens.
TOV_CONTENT_CALL("UIWorldRaid_RT.EndWorldRaid", [](const SocketJSONObject::Ptr&) {
    // The handler captures nothing and ignores the reply's content; it finds the panel through
    // Live. If no world raid panel is visible when the reply comes, nothing happens.
    if (UIWorldRaid_RT* p = UIWorldRaid_RT::Live()) p->EndWorldRaid();
});

}  // namespace FreeBattle
