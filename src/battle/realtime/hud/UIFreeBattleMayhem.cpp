/*
 * Lists both sides' units of a real-time battle, with marks counting down to the next waves and
 * the buffs in force. BuildInto creates the whole tree once and leaves it hidden; Initialize fills
 * it from the battle's descriptor and can run again for another battle. After that SpwanFocus
 * moves a side to its next wave, SetMayhemSpwanProgress writes to the wave in focus, and
 * SetUnitDie and the buff calls find their icon or row by id. The panel in use is kept in one
 * shared slot, through which a buff row reaches it on a click.
 */
#include "battle/realtime/hud/UIFreeBattleMayhem.h"

#include "battle/hud/BattlePanel.h"
#include "battle/hud/HudSkillFace.h"
#include "battle/hud/UIUnit_Info.h"
#include "battle/realtime/hud/RtHudWidgets.h"
#include "battle/realtime/frame/RtBattle.h"
#include "core/CFunc.h"
#include "data/SkillCommonData.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIToggle.h"
#include "state/SkillDescText.h"
#include "data/UnitDataBase.h"
#include "state/UnitFormulas.h"
#include "ui/widgets/CoolTimeComponent.h"

using engine::GameObject;
using engine::ui::Build;

namespace FreeBattle {

namespace {

// Holds the panel that was enabled last. The static inside the function is created on first use,
// so it does not depend on the order in which other globals are set up.
engine::Ref<UIMayhemSides_RT>& MayhemSidesSlot() {
    static engine::Ref<UIMayhemSides_RT> slot;
    return slot;
}

}  // namespace

// Cuts the fraction off and does not go below 1: 4.9 gives "4", while 1.5, 0.3 and a negative rest
// all give "1". A wave that is due therefore does not show 0.
std::string RtWaveSecondsText(float secondsLeft) {
    return secondsLeft > 1 ? std::to_string(static_cast<int64_t>(secondsLeft)) : std::string("1");
}

// ---- a side's icon -----------------------------------------------------------------------------

void UIListItem_Mayhem_Simple::Init(int32_t unitId, int32_t costumeId, int32_t origin, EUtil::Rarity rowRarity) {
    originId = origin;
    isDie = false;
    // The grade handed in by the roster wins; the unit database is asked only when the roster
    // gives None. If the unit is unknown there too, the grade stays None.
    if (rowRarity != EUtil::Rarity::None) {
        unitRarity = rowRarity;
    } else {
        const auto meta = UnitDataBase::GetUnitMetaData(unitId);
        unitRarity = meta ? meta->Rarity : EUtil::Rarity::None;
    }
    iconName = UnitFormulas::GetUnitIconString(unitId, EUtil::CostumeCheck::IdCheck, costumeId, false, "") + "_S";
    battle_hud::ShowPicture(tex_icon.get(), "icon", iconName);
    if (auto* t = tex_icon.get(); t && !t->mainTexture) Debug::Log(ColorString::RedString("textureName = >" + iconName), DLogType::Log);
    // Comes last because it chooses the frame from unitRarity. It also takes away the gray and the
    // dimmed frame if the icon showed a fallen unit before.
    SetUnitShader(false);
}

// `record` is set by the panel's Initialize after Init, so a press on an icon without a unit does
// nothing. The information panel is opened first and its instance fetched afterwards to set
// OnPopup; OnReleaseIcon undoes both in the same order.
void UIListItem_Mayhem_Simple::OnPressIcon() {
    if (!record) return;
    UIUnit_Info::SetActive(true, *record, false);
    if (UIUnit_Info* panel = UIUnit_Info::GetInst()) panel->OnPopup = true;
}

void UIListItem_Mayhem_Simple::OnReleaseIcon() {
    if (!record) return;
    UIUnit_Info::SetActive(false, *record, false);
    if (UIUnit_Info* panel = UIUnit_Info::GetInst()) panel->OnPopup = false;
}

// Sets the tint and the frame together so that they cannot disagree. unitRarity is kept while the
// unit is down, which lets a later call with false bring the right frame back.
void UIListItem_Mayhem_Simple::SetUnitShader(bool die) {
    isDie = die;
    if (auto* t = tex_icon.get()) t->set_color(die ? engine::Color::gray() : engine::Color::white());
    if (die)
        RtSetRarityDis(rarity.get());
    else
        RtSetRarity(rarity.get(), unitRarity);
}

// ---- a buff row ---------------------------------------------------------------------------------

UIListItem_WeeklyBuff_Ingame* UIListItem_WeeklyBuff_Ingame::Make(GameObject* parent, int32_t index) {
    GameObject* go = Build::Child(parent, "ListItem_WeeklyBuff_Ingame");
    // Rows stand 50 units apart going down, so index 0 is at the top and index 2 at y -100.
    go->transform()->set_localPosition({0, -50.0f * static_cast<float>(index), 0});
    auto* row = go->AddComponent<UIListItem_WeeklyBuff_Ingame>();
    Build::Button(go, "btn_Info", "", row, &UIListItem_WeeklyBuff_Ingame::OnClick_Info, 44, 44);
    row->buffIcon = Build::Texture(go, "buffIcon", 40, 40, 2);
    row->fxAlways = Build::Child(go, "fxAlways");
    row->faActive = Build::Child(go, "faActive");
    GameObject* cool = Build::Child(go, "coolTime");
    auto* c = cool->AddComponent<CoolTimeComponent>();
    // The countdown reads over the buff's icon.
    c->progressBar = Build::ProgressBar(cool, "bar", 40, 6, 3);
    c->label_Time = Build::OverPicture(Build::Label(cool, "label_Time", "", 12));
    c->label_Time->set_depth(5);
    c->Reverse = true;
    row->coolTime = c;
    return row;
}

// A buff whose timing value is 0 shows the permanent effect. The countdown is shown only for the
// kTime condition, and its object is switched on before PlayStart. The copy in buffData is what
// SetBuffCoolTime and the click use later.
void UIListItem_WeeklyBuff_Ingame::Initialize(const SkillBuffData& data) {
    buffData = data;
    battle_hud::ShowPicture(buffIcon.get(), "icon", data.buffIconName);
    RtHudShow(fxAlways, data.buffTimingConValue == 0);
    RtHudShow(faActive, false);
    const bool timed = data.buffTimingCon == kTime;
    if (auto* c = coolTime.get()) {
        c->gameObject()->SetActive(timed);
        if (timed) c->PlayStart(static_cast<float>(data.buffTimingConValue), 0);
    }
}

void UIListItem_WeeklyBuff_Ingame::UpdateState(float dt) {
    if (auto* c = coolTime.get()) c->UpdateState(dt);
}

void UIListItem_WeeklyBuff_Ingame::SetBuffCoolTime(int32_t groupId, int32_t seq, float time) {
    // The call goes to all the rows, so each one checks for itself: it must be a timed buff, and
    // both the group and the sequence number must match.
    if (buffData.buffTimingCon != kTime || buffData.groupId != groupId || buffData.seq != seq) return;
    // Off and on again, because an effect object that is still active from the last trigger would
    // not start anew by being switched on.
    RtHudShow(faActive, false);
    RtHudShow(faActive, true);
    ++fxPlays;
    if (auto* c = coolTime.get()) c->PlayStart(time, 2);
}

void UIListItem_WeeklyBuff_Ingame::OnClick_Info() {
    // Live gives null while the panel is hidden, in which case the click is ignored.
    if (UIMayhemSides_RT* sides = UIMayhemSides_RT::Live()) sides->OnClick_BuffInfo(buffData);
}

// ---- the panels ---------------------------------------------------------------------------------

UIMayhemSides_RT* UIMayhemSides_RT::BuildInto(GameObject* parent) {
    // Builds both sides with one lambda, where `my` picks the member lists, names and positions,
    // so a change to the layout reaches both. It also hands the panel and the two toggles to
    // UIUnit_Info as anchors. Because the panel starts hidden, Live gives null until it is shown.
    GameObject* go = Build::Child(parent, "UIMayhemSides");
    auto* p = go->AddComponent<UIMayhemSides_RT>();
    // The unit information panel stands beside these lists.
    UIUnit_Info::mayhemSides = engine::Ref<GameObject>(go);
    // The own side's list, its wave marks and the buffs stand right of the unit rows (their
    // icons, HP bars and rest marks reach 200 across), clear of them.
    constexpr float kOwnX = 150.0f;
    const auto side = [&](bool my) {
        const float x = my ? kOwnX : 1120.0f;
        auto* toggle = my ? Build::Toggle(go, "toggle_MayhemMy", p, &UIMayhemSides_RT::OnClick_MayhemMyInfo)
                          : Build::Toggle(go, "toggle_MayhemEnemy", p, &UIMayhemSides_RT::OnClick_MayhemEnemyInfo);
        toggle->transform()->set_localPosition({x, 40, 0});
        (my ? p->toggle_MayhemMy : p->toggle_MayhemEnemy) = toggle;
        (my ? UIUnit_Info::mayhemMyAnchor : UIUnit_Info::mayhemEnemyAnchor) = engine::Ref<GameObject>(toggle->gameObject());
        // The icons are children of the toggle, not of the panel, and hang below it in steps of
        // 44: icon 0 at y -44, icon 1 at -88.
        for (int32_t i = 0; i < kIconsPerSide; ++i) {
            GameObject* icon = Build::Child(toggle->gameObject(), "UIListItem_Mayhem_Simple" + std::to_string(i));
            icon->transform()->set_localPosition({0, -44.0f * static_cast<float>(i + 1), 0});
            auto* item = icon->AddComponent<UIListItem_Mayhem_Simple>();
            // The grade's frame rims the icon.
            item->rarity = RtMakeRarityFrame(icon, 46, 46, 1);
            item->tex_icon = Build::Texture(icon, "tex_icon", 40, 40, 2);
            Build::Collider(item->tex_icon->gameObject());
            // The press trigger sits on the picture's object, the one with the collider, while its
            // callbacks go to the item on the parent object.
            auto* press = item->tex_icon->gameObject()->AddComponent<UIPressTrigger>();
            press->onPress.push_back({item, &UIListItem_Mayhem_Simple::OnPressIcon});
            press->onRelease.push_back({item, &UIListItem_Mayhem_Simple::OnReleaseIcon});
            (my ? p->mayhem_MyUnits : p->mayhem_EnemyUnits).push_back(item);
        }
        // Marker, bar and label are pushed together, so one index finds all three; SpwanFocus and
        // SetMayhemSpwanProgress rely on the lists being equally long. The marks stand on the
        // inner side of the toggles: x 210 for the own side, 1060 for the enemy.
        for (int32_t i = 0; i < kWaveMarkers; ++i) {
            GameObject* marker = Build::Child(go, std::string(my ? "obj_ProgressMy" : "obj_ProgressEnemy") + std::to_string(i));
            marker->transform()->set_localPosition({x + (my ? 60.0f : -60.0f), -60.0f * static_cast<float>(i), 0});
            (my ? p->obj_ProgressMy : p->obj_ProgressEnemy).push_back(marker);
            (my ? p->obj_ProgressBarMy : p->obj_ProgressBarEnemy).push_back(Build::ProgressBar(marker, "bar", 60, 8));
            (my ? p->obj_ProgressLabelMy : p->obj_ProgressLabelEnemy).push_back(Build::Label(marker, "label", "", 14));
            marker->SetActive(false);
        }
    };
    side(true);
    side(false);
    p->go_BuffList = Build::Child(go, "go_BuffList");
    p->go_BuffList->transform()->set_localPosition({kOwnX + 120, 40, 0});
    p->grid_Buff = Build::Child(p->go_BuffList.get(), "grid_Buff");
    p->go_BuffInfo = Build::Child(go, "go_BuffInfo");
    p->go_BuffInfo->transform()->set_localPosition({kOwnX + 260, 0, 0});
    p->label_BuffTitle = Build::Label(p->go_BuffInfo.get(), "label_BuffTitle", "", 18);
    p->label_BuffDesc = Build::At(Build::Label(p->go_BuffInfo.get(), "label_BuffDesc", "", 14, 300), {0, -30, 0});
    p->go_BuffInfo->SetActive(false);
    go->SetActive(false);
    return p;
}

// The activity test is needed because the slot is not cleared when the panel is hidden, only when
// it is destroyed.
UIMayhemSides_RT* UIMayhemSides_RT::Live() {
    UIMayhemSides_RT* p = MayhemSidesSlot().get();
    return p && p->gameObject()->activeInHierarchy() ? p : nullptr;
}

void UIMayhemSides_RT::OnEnable() {
    MayhemSidesSlot() = this;
}

// Clears the slot only if it still holds this panel; a newer one may have been enabled in the
// meantime and must stay reachable.
void UIMayhemSides_RT::OnDestroy() {
    if (MayhemSidesSlot().get() == this) MayhemSidesSlot().reset();
}

// Resets what an earlier battle left and fills the panel again: toggles, icons, buff rows, then
// the wave marks. The toggles read the same flags that the two click handlers store, so a list
// comes back as the player left it.
void UIMayhemSides_RT::Initialize(const FreeBattleManager& battle) {
    if (auto* t = toggle_MayhemMy.get()) t->Set(CFunc::GetLocalMemoryBool(kMyFlag, false, true), false);
    if (auto* t = toggle_MayhemEnemy.get()) t->Set(CFunc::GetLocalMemoryBool(kEnemyFlag, false, true), false);
    // Two counters, because the descriptor holds the units of both sides in one list. Each side
    // fills its own icons from the top in roster order.
    size_t my = 0, enemy = 0;
    for (const auto& u : battle.descriptor.units) {
        auto& list = u->MyTeam ? mayhem_MyUnits : mayhem_EnemyUnits;
        size_t& next = u->MyTeam ? my : enemy;
        if (next >= list.size()) continue;  // more units than icons: the rest are not listed
        if (UIListItem_Mayhem_Simple* icon = list[next].get()) {
            icon->gameObject()->SetActive(true);
            icon->Init(u->UnitID, u->CostumeID, u->OriginID, u->MetaData.Rarity);
            icon->record = u;
        }
        ++next;
    }
    // The counters go on from the last icon used: with 3 own units `my` is 3, so icons 0 to 2 stay
    // and those from 3 on are hidden, including any shown for a larger roster before.
    for (; my < mayhem_MyUnits.size(); ++my)
        if (auto* icon = mayhem_MyUnits[my].get()) icon->gameObject()->SetActive(false);
    for (; enemy < mayhem_EnemyUnits.size(); ++enemy)
        if (auto* icon = mayhem_EnemyUnits[enemy].get()) icon->gameObject()->SetActive(false);
    // The rows are made anew for each battle, so the old objects are destroyed before the list is
    // cleared, and `index` starts at 0 to place the new ones from the top.
    for (auto& row : mayhem_BuffList)
        if (auto* r = row.get()) engine::Object::Destroy(r->gameObject());
    mayhem_BuffList.clear();
    int32_t index = 0;
    for (const SkillBuffData& b : battle.descriptor.buffs) {
        UIListItem_WeeklyBuff_Ingame* row = UIListItem_WeeklyBuff_Ingame::Make(grid_Buff.get(), index++);
        row->Initialize(b);
        mayhem_BuffList.push_back(row);
    }
    // Both indexes must be 0 before the focus calls at the end, or SpwanFocus would go on from the
    // last battle's wave and show the wrong marker.
    pIndexMy = pIndexEnemy = 0;
    currentBuffInfo = {};
    RtHudShow(go_BuffInfo, false);
    // The roster's first focus comes before the panel is laid out: the first markers show here.
    for (auto* markers : {&obj_ProgressMy, &obj_ProgressEnemy})
        for (auto& m : *markers) RtHudShow(m, false);
    SetMayhemSpwanFocusMy();
    SetMayhemSpwanFocusEnemy();
}

// Writes to the marker at the side's index, which SpwanFocus has already moved on to the wave
// being waited for. Once the last wave is out the index equals the list size and the call is
// ignored.
void UIMayhemSides_RT::SetMayhemSpwanProgress(bool isMy, float value, float time) {
    const int32_t i = isMy ? pIndexMy : pIndexEnemy;
    auto& bars = isMy ? obj_ProgressBarMy : obj_ProgressBarEnemy;
    auto& labels = isMy ? obj_ProgressLabelMy : obj_ProgressLabelEnemy;
    if (i < 0 || i >= static_cast<int32_t>(bars.size())) return;
    if (auto* b = bars[static_cast<size_t>(i)].get()) b->set_value(value);
    if (auto* l = labels[static_cast<size_t>(i)].get()) l->set_text(RtWaveSecondsText(time));
}

// Moves a side's focus on by one wave. With 3 markers the first call shows marker 0 without its
// bar and marker 1 with it, leaving the index at 1. The second does the same for 1 and 2. The
// third only hides the bar of marker 2 and leaves the index at 3. The fourth hides the whole
// column.
void UIMayhemSides_RT::SpwanFocus(bool isMy) {
    // A reference, so the increment below changes the panel's own member and not a copy.
    int32_t& i = isMy ? pIndexMy : pIndexEnemy;
    auto& markers = isMy ? obj_ProgressMy : obj_ProgressEnemy;
    auto& bars = isMy ? obj_ProgressBarMy : obj_ProgressBarEnemy;
    const int32_t n = static_cast<int32_t>(markers.size());
    if (i >= n) {
        // Past the last wave: the side's markers go.
        for (auto& m : markers) RtHudShow(m, false);
        for (auto& b : bars)
            if (auto* bar = b.get()) bar->gameObject()->SetActive(false);
        return;
    }
    // Shown again here even though the previous call did so, because a click on the side's toggle
    // may have hidden it since.
    RtHudShow(markers[static_cast<size_t>(i)], true);
    if (auto* bar = bars[static_cast<size_t>(i)].get()) bar->gameObject()->SetActive(false);
    ++i;
    if (i < n) {
        RtHudShow(markers[static_cast<size_t>(i)], true);
        if (auto* bar = bars[static_cast<size_t>(i)].get()) bar->gameObject()->SetActive(true);
    }
}

// The break leaves only the inner loop, so one icon at most is dimmed on each side and both sides
// are searched.
void UIMayhemSides_RT::SetUnitDie(int32_t origin) {
    for (auto* list : {&mayhem_MyUnits, &mayhem_EnemyUnits})
        for (const auto& i : *list)
            if (UIListItem_Mayhem_Simple* icon = i.get(); icon && icon->OriginID() == origin) {
                icon->SetUnitShader(true);
                break;
            }
}

void UIMayhemSides_RT::UpdateBuffs(float dt) {
    for (const auto& r : mayhem_BuffList)
        if (auto* row = r.get()) row->UpdateState(dt);
}

void UIMayhemSides_RT::SetMayhemBuffs(int32_t groupId, int32_t seq, float time) {
    for (const auto& r : mayhem_BuffList)
        if (auto* row = r.get()) row->SetBuffCoolTime(groupId, seq, time);
}

// Hides the wave marks but leaves pIndexMy alone, so the next SpwanFocus shows the right ones
// again. The toggle's present value is stored for Initialize to read.
void UIMayhemSides_RT::OnClick_MayhemMyInfo() {
    for (auto& m : obj_ProgressMy) RtHudShow(m, false);
    if (auto* t = toggle_MayhemMy.get()) CFunc::SetLocalMemoryBool(kMyFlag, t->value(), true);
}

void UIMayhemSides_RT::OnClick_MayhemEnemyInfo() {
    for (auto& m : obj_ProgressEnemy) RtHudShow(m, false);
    if (auto* t = toggle_MayhemEnemy.get()) CFunc::SetLocalMemoryBool(kEnemyFlag, t->value(), true);
}

void UIMayhemSides_RT::OnClick_BuffInfo(const SkillBuffData& data) {
    // A second click on the same buff closes the box. Buffs are compared by their state group, so
    // two rows with the same group count as one. The activeSelf test is needed as well: with the
    // box closed, a matching id must open it.
    if (currentBuffInfo.buffSkillAbStateGroupId == data.buffSkillAbStateGroupId && go_BuffInfo &&
        go_BuffInfo->activeSelf()) {
        currentBuffInfo = {};
        RtHudShow(go_BuffInfo, false);
        return;
    }
    currentBuffInfo = data;
    RtHudShow(go_BuffInfo, true);
    // Title and description are stored as localization keys, looked up at each click, so the box
    // shows the language in use at that moment.
    if (auto* t = label_BuffTitle.get()) t->set_text(qoLocalization::Get(data.buffNameId));
    if (auto* d = label_BuffDesc.get()) {
        const CommonModel::AbStateGroupCommonData group(data.buffSkillAbStateGroupId, 1, 1);
        d->set_text(SkillDescText::GetSkillDescSimple(&group, qoLocalization::Get(data.buffDescId), true, ::GameMode::None));
    }
}

}  // namespace FreeBattle
