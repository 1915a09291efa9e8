/*
 * Drives and builds a unit's level-up pane and elevate pane, with the popup that confirms a
 * level-up costing powder. Initialize stores the unit and the battle mode, then draws figures,
 * costs and buttons from what the player holds; ChangeBattleMode redraws the same unit. On the
 * level-up pane a tap asks for one level, while a hold previews level after level, adds up the
 * costs and sends a single request with the count when it ends. The builders at the end create the
 * widgets and wire them to the handlers, so a pane has to be built before it is initialized.
 */
#include "screens/units/UnitInfoPanes.h"

#include <utility>

#include "base/CSharpMath.h"
#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "battle/rules/BattleEnums.h"
#include "core/CFunc.h"
#include "data/ItemTables.h"
#include "data/SkillCommonData.h"
#include "data/SkillDataBase.h"
#include "data/qoLocalization.h"
#include "ui/widgets/UITweenRefresh.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "net/EconomyRequests.h"
#include "net/SocketRequests.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UIGetPlaceInfoPopup.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/units/UnitOpeners.h"
#include "screens/units/UIUnitList.h"
#include "screens/units/UnitInfoPanels.h"
#include "state/RPro.h"
#include "state/RealTimeBattleRecords.h"
#include "state/SkillDescText.h"
#include "state/UnitFormulas.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UIButtonMessage4.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// The two materials of a level-up: NeedMaterial1 of a cost form is counted in the first item,
// NeedMaterial2 in the second. The same ids give the held counts in SendFakeLevelUp and the icons
// and captions in LevelUpPane.
constexpr int32_t kPaneReinforceItem = 7100001;
constexpr int32_t kPanePowderItem = 7100003;
// OnClick_Elevate tests against this plus one, so a grade of 5 still passes that test and 6 does
// not. The end of a unit's own grades is told by a nextGrade of -1 in its elevate row.
constexpr int32_t kPaneMaxGrade = 5;

const engine::Color kPaneRed(1.0f, 0.0f, 0.0f, 1.0f);

// An empty text shows no toast, so callers can hand on a message without testing it.
void PaneToast(const std::string& text) {
    if (!text.empty()) SocketRequestsDetail::Toast(text);
}

// Only the need is written; the held amount decides the colour. A need of 500 with 499 held is
// red, with 500 held it is white. White is set explicitly because the label is reused between
// draws and would otherwise stay red.
void PaneCost(const engine::Ref<engine::ui::UILabel>& label, int64_t need, int64_t held) {
    if (engine::ui::UILabel* l = label.get()) {
        l->set_text(CFunc::T(need, true));
        l->set_color(held < need ? kPaneRed : engine::Color::white());
    }
}

// Reads as 0 while the tables or the user's data are absent, so a gold cost then counts as not
// affordable.
int64_t PaneGold() {
    const qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold) : 0;
}

// Attack and health of the unit at a level and grade in the battle mode's stat set.
void PaneStats(int32_t unitId, int32_t jobType, int32_t level, int32_t grade, qoDB::BattleMode mode, int32_t& ap,
               int32_t& hp) {
    // Cleared first, so a unit with no stat record in the chosen set shows 0 for both.
    ap = hp = 0;
    if (mode == qoDB::BattleMode::Real) {
        const auto rt = UnitStat::GetStatValueRT(unitId, false, level, grade, 0);
        if (!rt) return;
        // The revision call adjusts h and a in place, so the stats are copied into integers of its
        // types first and the outputs are written only after it has run.
        int64_t h = static_cast<int64_t>(rt->hp);
        int32_t a = static_cast<int32_t>(rt->ap);
        qoDB::EquipStatRT::SetRTStatRevision(GameMode::InfinityTower, true, static_cast<EUtil::UnitJobType>(jobType),
                                             false, h, a);
        ap = a;
        hp = static_cast<int32_t>(h);
        return;
    }
    if (const auto s = UnitStat::GetStatValue(unitId, false, level, grade, 0, 1.0f, 1.0f)) {
        ap = static_cast<int32_t>(s->ap);
        hp = static_cast<int32_t>(s->hp);
    }
}

// Works on a temporary Unitinfo, so the power can be asked for a level or grade the player has not
// reached, and the held record stays untouched.
int32_t PanePower(int32_t unitId, int32_t level, int32_t grade, bool isMonster, bool bMode) {
    qoDB::Unitinfo u;
    u.UnitID = unitId;
    u.Level = level;
    u.Grade = grade;
    u.IsMonster = isMonster;
    return u.PowerPoint(bMode, false, 0, nullptr);
}

// Grade 3 gives "Icon_GradeGage_03". The zero is a fixed part of the name and not padding, so the
// scheme suits one-digit grades only.
std::string PaneGradeGauge(int32_t grade) {
    return "Icon_GradeGage_0" + std::to_string(grade);
}

// The host screen (the unit detail popup or the unit collection) that shows the previewed
// currencies and level.
void PanePreviewOnHost(const GameObject* pane, int64_t gold, int64_t reinforce, int64_t powder, int32_t level) {
    // A pane that sits under the detail popup is finished here, so the collection is not changed
    // as well. The popup gets its amounts through ClampToInt32, the collection gets the 64-bit
    // values.
    if (UIChInfoShowPopup* detail = pane->GetComponentInParent<UIChInfoShowPopup>()) {
        detail->SetFakeCurrency(base::ClampToInt32(gold), base::ClampToInt32(reinforce), base::ClampToInt32(powder));
        detail->FakeUnitUpEffect(level);
        return;
    }
    // Asked before the instance is taken, so a closed collection gets no preview.
    if (!UIUnitListPopup::GetActive()) return;
    if (UIUnitListPopup* host = UIUnitListPopup::GetInst()) {
        host->SetFakeCurrency(gold, reinforce, powder);
        host->FakeUnitUpEffect(level);
    }
}

// The host's currencies drawn again from what the player holds.
void PaneHostRedraw(const GameObject* pane) {
    if (UIChInfoShowPopup* detail = pane->GetComponentInParent<UIChInfoShowPopup>()) {
        detail->ReInitialize(false, 1);
        return;
    }
    if (UIUnitListPopup::GetActive())
        if (UIUnitListPopup* host = UIUnitListPopup::GetInst()) host->ReInitialize();
}

}  // namespace

// The hold reaches these two methods by name: LevelUpPane writes "PressCheck" and "ReleaseCheck"
// into the button's message components. Renaming a method means changing the registration and the
// string together.
TOV_REGISTER_CALL(UnitInfoLevelUpComponent, PressCheck);
TOV_REGISTER_CALL(UnitInfoLevelUpComponent, ReleaseCheck);

// ---- the level-up pane -------------------------------------------------------------------------------------

int32_t UnitInfoLevelUpComponent::PowerAt(int32_t unitId, int32_t level, int32_t grade, bool isMonster) {
    return PanePower(unitId, level, grade, isMonster, false);
}

// Starts the pane over for a unit, dropping any hold and preview. It also serves as the redraw
// after a refused batch, so it has to reset the whole preview state and not just the figures.
void UnitInfoLevelUpComponent::Initialize(const UnitMetaData& data, int32_t level, qoDB::BattleMode mode) {
    unitMetaData = data;
    unitInfo = UnitStat::GetUnitInfo_(data.ID);
    // The cap comes from the unit's grade, not from its top level; a unit without a record is
    // treated as grade 0.
    limitLv = UnitDataBase::I().GetUnitLimitLevelFromElevateIdAndGrade(data.ElevateId, unitInfo ? unitInfo->Grade : 0);
    currentLv = level;
    battleMode = mode;
    isPress = false;
    finalNextLv = 0;
    // Must be zero before SetStat, because SetUpgrade adds the cost of the next level to these
    // totals. After this draw they hold exactly one step.
    finalNeedGold = finalNeedUnitReinforce = finalNeedMysteryPowder = 0;
    SetStat(level, false);
}

void UnitInfoLevelUpComponent::ChangeBattleMode(qoDB::BattleMode mode) {
    battleMode = mode;
    // The redraw adds the next level's cost again; without the reset that step would be counted
    // twice and the button would go off too early in a hold.
    finalNeedGold = finalNeedUnitReinforce = finalNeedMysteryPowder = 0;
    SetStat(currentLv, false);
}

void UnitInfoLevelUpComponent::OnClick_Exit() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

// A bound unit cannot be levelled here: SetUpgrade keeps the live button off and
// OnClick_LevelUp_Dis tells the reason. A missing record counts as not bound.
bool UnitInfoLevelUpComponent::IsBound() const {
    return unitInfo && unitInfo->IsSync;
}

// The button's own active flag serves as the memory of the last draw. SetUpgrade reads it before
// changing it, to notice the moment the button goes off.
bool UnitInfoLevelUpComponent::LevelUpShown() const {
    return btn_LevelUp.get() && btn_LevelUp->activeSelf();
}

void UnitInfoLevelUpComponent::FillColumn(const LvComStat& column, int32_t level) {
    if (!unitMetaData) return;
    int32_t ap = 0, hp = 0;
    PaneStats(unitMetaData->ID, unitMetaData->JobType, level, 0, battleMode, ap, hp);
    const int32_t power = PowerAt(unitMetaData->ID, level, unitInfo ? unitInfo->Grade : 0, unitInfo && unitInfo->IsMonster);
    engine::ui::SetText(column.label_BattlePower, CFunc::T(power, true));
    engine::ui::SetText(column.label_Level, base::CsFormat::Format("Lv.{0}", level));
    engine::ui::SetText(column.label_AP, std::to_string(ap));
    engine::ui::SetText(column.label_HP, std::to_string(hp));
}

// Draws the pane for a level that is either the real one or, with isFake, one reached only in the
// preview. Two limits matter: maxLevel is the unit's top level and switches to the single-column
// look, while limitLv is the cap of the present grade and keeps the two-column look.
void UnitInfoLevelUpComponent::SetStat(int32_t uiLv, bool isFake) {
    if (!unitMetaData) return;
    const int32_t maxLevel = unitMetaData->MaxUpgrade;
    engine::Show(obj_Stat, uiLv < maxLevel);
    engine::Show(obj_StatMax, uiLv >= maxLevel);
    const bool bound = IsBound();
    if (bound) {
        FillColumn(CurrentStat, uiLv);
        if (auto* l = CurrentStat.label_Level.get()) l->set_color(engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
        engine::Show(obj_LevelLimit, true);
        engine::Show(obj_KnightsBondLimit, true);
        engine::Show(obj_GradeLimit, false);
    } else {
        engine::Show(obj_KnightsBondLimit, false);
        if (uiLv < maxLevel) {
            FillColumn(CurrentStat, uiLv);
            if (auto* l = CurrentStat.label_Level.get()) l->set_color(engine::Color::FromBytes(255, 236, 194));
            // With a cap of 30, level 29 fills the next column with level 30. At level 30 the cap
            // marks appear instead, and a grade 2 unit is shown the gauge of grade 3, the grade it
            // needs to go on.
            if (uiLv < limitLv) {
                engine::Show(obj_LevelLimit, false);
                engine::Show(obj_GradeLimit, false);
                FillColumn(NextStat, uiLv + 1);
            } else {
                engine::Show(obj_LevelLimit, true);
                engine::Show(obj_GradeLimit, true);
                if (auto* s = spr_LimitNeedGrade.get()) s->set_spriteName(PaneGradeGauge((unitInfo ? unitInfo->Grade : 0) + 1));
            }
        } else {
            FillColumn(MaxStat, uiLv);
        }
    }
    // Comes last because in a preview it may end the hold, send the batch and even redraw the
    // whole pane.
    SetUpgrade(uiLv, isFake, bound);
}

// Shows the cost of going from uiLv to the next level and decides whether the button stays live.
// The totals are kept one step ahead of the level shown: they cover the previewed levels plus the
// one that would follow.
void UnitInfoLevelUpComponent::SetUpgrade(int32_t uiLv, bool isFake, bool isSync) {
    const int32_t unitId = unitMetaData ? unitMetaData->ID : 0;
    // At the cap or the top level there is no next level to cost.
    const bool hasNext = unitMetaData && uiLv < unitMetaData->MaxUpgrade && uiLv < limitLv;
    const qoDB::LevelupCheckForm form = hasNext ? UnitFormulas::GetUnitLevelUpData(unitId, uiLv, true) : qoDB::LevelupCheckForm();
    if (isFake) {
        previewLevels.push_back(uiLv);
        // Runs before this level's own cost is added, so the host sees what the levels up to uiLv
        // cost. With steps of 100 from level 10 and 110 from level 11, Initialize leaves 100; the
        // first tick previews level 11 at 100, and only then does the total become 210.
        PanePreviewOnHost(gameObject(), finalNeedGold, finalNeedUnitReinforce, finalNeedMysteryPowder, uiLv);
        Debug::Log("g : " + std::to_string(finalNeedGold) + ", r : " + std::to_string(finalNeedUnitReinforce) +
                       ", m : " + std::to_string(finalNeedMysteryPowder),
                   DLogType::Log);
    }
    finalNeedGold += form.NeedGold;
    finalNeedUnitReinforce += form.NeedMaterial1;
    finalNeedMysteryPowder += form.NeedMaterial2;
    const bool powder = form.NeedMaterial2 >= 1;
    // The two cost rows stand in the same place, so exactly one is shown: the row of two without
    // powder, the row of three with it.
    engine::Show(obj_Material_2, !powder);
    engine::Show(obj_Material_3, powder);
    const int64_t gold = form.CurGold();
    if (!powder) {
        PaneCost(label_NeedGold_2, form.NeedGold, gold);
        PaneCost(label_NeedUnitReinforce_2, form.NeedMaterial1, form.CurMaterial1);
    } else {
        PaneCost(label_NeedGold_3, form.NeedGold, gold);
        PaneCost(label_NeedUnitReinforce_3, form.NeedMaterial1, form.CurMaterial1);
        PaneCost(label_NeedMysteryPowder_3, form.NeedMaterial2, form.CurMaterial2);
    }
    // Has to be read before the Show calls below overwrite it.
    const bool before = LevelUpShown();
    bool enabled;
    if (!isFake) {
        // A real draw asks about this one step alone, through the form's own refusal reason.
        enabled = uiLv < limitLv && form.ImpossiblePopupType() == EUtil::UpgradeImpossibleType::None && !isSync;
    } else {
        // A preview compares the totals, next step included. With 250 gold and steps of 100, 110
        // and 120, level 12 has cost 210, but the total with the next step is 330, so the button
        // goes off there and two levels are sent.
        const bool affordable = gold >= finalNeedGold && form.CurMaterial1 >= finalNeedUnitReinforce &&
                                form.CurMaterial2 >= finalNeedMysteryPowder;
        enabled = uiLv < limitLv && affordable && !isSync;
    }
    engine::Show(btn_LevelUp, enabled);
    engine::Show(obj_LevelUpNotice, enabled);
    engine::Show(btn_LevelUp_Dis, !enabled);
    // Two things end a hold by themselves: a next level that takes powder, which needs the
    // confirmation, and the button going off because a further level is out of reach or the cap is
    // met. The levels already previewed are sent, the next one is not.
    if (isFake && (form.NeedMaterial2 > 0 || (before && !enabled))) {
        EndHold();
        SendFakeLevelUp();
    }
}

void UnitInfoLevelUpComponent::OnClick_LevelUp() {
    // A hold that ran during this press has sent (or refused) its batch at the release.
    if (isPress || holdRanThisPress_) {
        // Good for one click only; the next tap must count again.
        holdRanThisPress_ = false;
        return;
    }
    Debug::Log("OnClick_LevelUp", DLogType::Log);
    // The hint is started before the checks below, so it also appears when the tap leads to no
    // request.
    if (GameObject* b = btn_LevelUp_Balloon.get())
        if (auto* fade = b->GetComponent<UIFade>()) fade->Init("");
    if (!unitInfo || !unitMetaData) return;
    // The level and cost are taken afresh from the record instead of from the drawn labels, since
    // holdings may have changed since the last draw.
    const int32_t level = unitInfo->SyncLevel();
    if (level >= limitLv) return;
    const qoDB::LevelupCheckForm form = UnitFormulas::GetUnitLevelUpData(unitMetaData->ID, level, true);
    if (UnitFormulas::TotalUpgradeCheck(form) != EUtil::UpgradeImpossibleType::None) return;
    // A level that takes powder is not sent from here. The popup shows the cost and calls
    // SendUnitReinforceOne only when the player confirms.
    if (form.NeedMaterial2 > 0) {
        UILevelUpNoticePopup::SetActive(true);
        if (UILevelUpNoticePopup* notice = UILevelUpNoticePopup::GetInst()) {
            // The callback holds a reference to the object and looks the pane up again when it
            // runs, so confirming after the pane is gone does nothing. Capturing the pane itself
            // would leave a dangling pointer.
            engine::Ref<GameObject> self(gameObject());
            notice->Initialize(form, unitMetaData->ID, [self] {
                if (GameObject* go = self.get())
                    if (auto* pane = go->GetComponent<UnitInfoLevelUpComponent>()) pane->SendUnitReinforceOne();
            });
        }
        return;
    }
    if (SocketManager* socket = LobbyNavigation::Socket())
        EconomyRequests::SendUnitReinforce(*socket, unitMetaData->ID, 1, 1);
    finalNeedGold = finalNeedUnitReinforce = finalNeedMysteryPowder = 0;
}

// The confirmed path of a powder level. It sends without checking the cost again, which
// OnClick_LevelUp did before opening the popup.
void UnitInfoLevelUpComponent::SendUnitReinforceOne() {
    if (!unitMetaData) return;
    if (SocketManager* socket = LobbyNavigation::Socket())
        EconomyRequests::SendUnitReinforce(*socket, unitMetaData->ID, 1, 1);
}

// Explains why the button is off, in order of precedence: the bond first, then the missing cost
// while the unit is below its cap, and otherwise the maximum level message.
void UnitInfoLevelUpComponent::OnClick_LevelUp_Dis() {
    if (!unitMetaData) return;
    std::string text;
    if (IsBound()) {
        text = qoLocalization::Get("Txt_Ui_Msg_Bond_Knight_Cannot_Be_Levelup");
    } else if (unitInfo && unitInfo->Level < limitLv) {
        auto kind = UnitFormulas::GetUnitLevelUpData(unitMetaData->ID, unitInfo->Level, true).ImpossiblePopupType();
        // The form may name no reason even though the button was off, so Default stands in to have
        // a text to ask for.
        if (kind == EUtil::UpgradeImpossibleType::None) kind = EUtil::UpgradeImpossibleType::Default;
        text = UnitFormulas::UpgradeImpossibleStr(EUtil::UpgradeType::Unit, kind);
    } else {
        text = qoLocalization::Get("Txt_Max_Level_Message");
    }
    PaneToast(text);
}

void UnitInfoLevelUpComponent::OnClick_Achieve() {
    // The popup is activated before its instance is fetched, and the instance is still tested in
    // case there is none.
    UIGetPlaceInfoPopup::SetActive(true);
    if (UIGetPlaceInfoPopup* p = UIGetPlaceInfoPopup::GetInst())
        p->Initialize(static_cast<int32_t>(EUtil::ItemType::UpgradeItem), kPanePowderItem);
}

// One tick of the hold. The first tick opens the hold and later ones add a level apiece, until
// SetUpgrade, FakeLevelUp or the release ends it.
void UnitInfoLevelUpComponent::PressCheck() {
    if (!unitInfo || unitInfo->Level < 1) return;
    if (!isPress) {
        isPress = true;
        // Outlives isPress, which is already false once the batch has gone, so the click that
        // belongs to the same press can still be recognised and ignored.
        holdRanThisPress_ = true;
        previewLevels.clear();
    }
    Debug::Log("LevelUp", DLogType::Log);
    if (finalNeedMysteryPowder < 1) {
        ++finalNextLv;
        FakeLevelUp();
    } else {
        // The level shown already needs powder: it goes through the tap and its confirmation.
        EndHold();
        // Both flags must be down before the call, or OnClick_LevelUp would take this for the tail
        // of a hold and return without opening the confirmation.
        holdRanThisPress_ = false;
        OnClick_LevelUp();
    }
}

// Previews currentLv plus the ticks so far. currentLv itself stays put through the hold, so at
// level 10 the third tick draws level 13.
void UnitInfoLevelUpComponent::FakeLevelUp() {
    const int32_t uiLv = currentLv + finalNextLv;
    if (uiLv > limitLv) {
        Debug::Log("Fake Lv End2", DLogType::Log);
        // Takes back the tick that went past the cap: from level 28 with a cap of 30, a count of 3
        // becomes 2. A unit already at its cap ends with 0, and nothing is sent.
        finalNextLv = limitLv - currentLv;
        EndHold();
        SendFakeLevelUp();
        return;
    }
    SetStat(uiLv, true);
    // SetStat may have ended the hold and sent the batch already. It clears isPress when it does,
    // so this test prevents a second send for the same levels.
    if (isPress && uiLv == limitLv) {
        Debug::Log("Fake Lv End", DLogType::Log);
        EndHold();
        SendFakeLevelUp();
    }
}

// A hold that ended by itself has cleared isPress and sent its levels, so letting go afterwards
// does nothing. The same holds for a short tap that never reached PressCheck.
void UnitInfoLevelUpComponent::ReleaseCheck() {
    if (!isPress) return;
    Debug::Log("Release", DLogType::Log);
    EndHold();
    SendFakeLevelUp();
}

// Stops both sides: the pane's flag and the repeating component on the button. If only the pane's
// flag were cleared, the next tick would find it down and open a new hold.
void UnitInfoLevelUpComponent::EndHold() {
    isPress = false;
    if (btn_LevelUp)
        if (auto* repeat = btn_LevelUp->GetComponent<UIButtonMessage4>()) repeat->isPress = false;
}

// Ends a preview by turning its count into one request. The costs are worked out again from the
// record's level instead of reusing the running totals, because those already include the step
// after the last previewed level.
void UnitInfoLevelUpComponent::SendFakeLevelUp() {
    const int32_t count = finalNextLv;
    // Taken and cleared at once, so a later call for the same hold finds 0 and sends nothing.
    finalNextLv = 0;
    if (!unitInfo || !unitMetaData || count <= 0) {
        finalNeedGold = finalNeedUnitReinforce = finalNeedMysteryPowder = 0;
        return;
    }
    // The previewed levels against what the player holds, the held pieces included: without them
    // a level that needs pieces would always fail after its preview.
    qoDB::LevelupCheckForm sum;
    sum.CurMaterial1 = UnitFormulas::GetUpgradeItemCount(kPaneReinforceItem);
    sum.CurMaterial2 = UnitFormulas::GetUpgradeItemCount(kPanePowderItem);
    sum.CurPiece = unitInfo->Piece();
    const int32_t from = unitInfo->SyncLevel();
    // From level 10 with a count of 3 this adds the steps starting at 10, 11 and 12, which lead to
    // level 13. Only the Need fields of a step are used; the held amounts were put into the sum
    // once, above.
    for (int32_t level = from; level < from + count; ++level) {
        const qoDB::LevelupCheckForm step = UnitFormulas::GetUnitLevelUpData(unitMetaData->ID, level, false);
        sum.NeedPiece += step.NeedPiece;
        sum.NeedGold += step.NeedGold;
        sum.NeedMaterial1 += step.NeedMaterial1;
        sum.NeedMaterial2 += step.NeedMaterial2;
    }
    Debug::Log("Packet LvUp : " + std::to_string(count), DLogType::Log);
    const EUtil::UpgradeImpossibleType refusal = sum.ImpossiblePopupType();
    finalNeedGold = finalNeedUnitReinforce = finalNeedMysteryPowder = 0;
    if (refusal != EUtil::UpgradeImpossibleType::None) {
        Debug::Log("Send LvUp fail", DLogType::Log);
        // The refusal is told and the pane drawn again from what the player holds.
        PaneToast(UnitFormulas::UpgradeImpossibleStr(EUtil::UpgradeType::Unit, refusal));
        PaneHostRedraw(gameObject());
        // May run inside SetUpgrade, when the hold ended there. The nesting stops at this one
        // redraw, since a draw that is not a preview sends nothing.
        Initialize(*unitMetaData, unitInfo->SyncLevel(), battleMode);
        return;
    }
    Debug::Log("Send LvUp : " + std::to_string(count), DLogType::Log);
    // The count goes along as one request. The 1 before it marks a level-up, where the elevate
    // pane passes 2. The pane does not raise the level itself.
    if (SocketManager* socket = LobbyNavigation::Socket())
        EconomyRequests::SendUnitReinforce(*socket, unitMetaData->ID, 1, count);
}

// ---- the powder confirmation -------------------------------------------------------------------------------

void UILevelUpNoticePopup::Initialize(const qoDB::LevelupCheckForm& checkForm, int32_t unitID,
                                      std::function<void()> onConfirm) {
    // Replaces any callback left from an earlier opening, so confirming acts for the unit shown
    // now.
    callback = std::move(onConfirm);
    const auto record = UnitStat::GetUnitInfo_(unitID);
    const int32_t level = record ? record->Level : 0, grade = record ? record->Grade : 0;
    const int32_t before = PanePower(unitID, level, grade, false, false);
    const int32_t after = PanePower(unitID, level + 1, grade, false, false);
    // Only the gain is shown: a power of 1000 now and 1040 one level up reads as 40 after the
    // caption.
    engine::ui::SetText(label_BattlePower, qoLocalization::Get("Txt_BattlePower_Up") + CFunc::T(after - before, true));
    engine::ui::SetText(label_NeedGold, CFunc::T(checkForm.NeedGold, true));
    engine::ui::SetText(label_NeedUnitUpgrade, CFunc::T(checkForm.NeedMaterial1, true));
    engine::ui::SetText(label_NeedMysteryPowder, CFunc::T(checkForm.NeedMaterial2, true));
}

// The callback is taken out and the popup closed before it runs, so a callback that opens this
// popup again is not undone by the close. The member is set to null because a moved-from
// std::function has an unspecified content.
void UILevelUpNoticePopup::OnClick_LevelUp() {
    auto run = std::move(callback);
    callback = nullptr;
    SetActive(false);
    if (run) run();
}

void UILevelUpNoticePopup::OnClick_Exit() {
    // Cancelling drops the callback unrun, which also releases the object reference it holds.
    callback = nullptr;
    SetActive(false);
}

namespace {
void BuildLevelUpNotice(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UILevelUpNoticePopup>(root, 700);
    p->label_BattlePower = Build::At(Build::Label(root, "label_BattlePower"), {0, 80, 0});
    p->label_NeedGold = Build::At(Build::Label(root, "label_NeedGold"), {-120, 20, 0});
    p->label_NeedUnitUpgrade = Build::At(Build::Label(root, "label_NeedUnitUpgrade"), {0, 20, 0});
    p->label_NeedMysteryPowder = Build::At(Build::Label(root, "label_NeedMysteryPowder"), {120, 20, 0});
    Build::At(Build::Button(root, "btn_LevelUp", "Level up", p, &UILevelUpNoticePopup::OnClick_LevelUp), {-90, -60, 0});
    Build::At(Build::Button(root, "btn_Exit", "Cancel", p, &UILevelUpNoticePopup::OnClick_Exit), {90, -60, 0});
}
}  // namespace

TOV_UI_POPUP_TEMPLATE(UILevelUpNoticePopup, BuildLevelUpNotice);

// ---- the elevate pane --------------------------------------------------------------------------------------

void UnitInfoElevateComponent::Initialize(const UnitMetaData& data, qoDB::BattleMode mode) {
    unitMetaData = data;
    unitInfo = UnitStat::GetUnitInfo_(data.ID);
    battleMode = mode;
    // Hidden on each start, so a skill panel left open for the previous unit does not stay over
    // the new one.
    if (UnitInfoSkillComponent* s = UnitInfoSkillCom.get()) engine::Show(s->gameObject(), false);
    SetInfo();
    SetEventTrigger();
}

// The press triggers need no new binding, since they capture a direction and a grade but no battle
// mode.
void UnitInfoElevateComponent::ChangeBattleMode(qoDB::BattleMode mode) {
    battleMode = mode;
    SetInfo();
}

void UnitInfoElevateComponent::OnClick_Exit() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

// Draws one grade's column and hands attack and health back, so SetInfo can work out the gain
// between two columns. unitMetaData must be set, as it is read without a test; the level is the
// same for both columns, so the difference comes from the grade alone.
void UnitInfoElevateComponent::FillColumn(const ElevateComStat& column, int32_t grade, int32_t limitLevel, int32_t& ap,
                                          int32_t& hp) {
    const int32_t level = unitInfo ? unitInfo->SyncLevel() : 0;
    PaneStats(unitMetaData->ID, unitMetaData->JobType, level, grade, battleMode, ap, hp);
    const int32_t power = PanePower(unitMetaData->ID, level, grade, unitInfo && unitInfo->IsMonster,
                                    battleMode == qoDB::BattleMode::Real);
    engine::ui::SetText(column.label_AP, std::to_string(ap));
    engine::ui::SetText(column.label_HP, std::to_string(hp));
    engine::ui::SetText(column.label_BattlePower, CFunc::T(power, true));
    engine::ui::SetText(column.label_LimitLevel, base::CsFormat::Format(qoLocalization::Get("Txt_level_limit"), limitLevel));
    if (auto skill = CommonModel::SkillCommonData::Create(unitMetaData->nSkill, grade, 0, 0, battleMode)) {
        // This call is given the name label too, so the description has to be written after it to
        // be the text that stays.
        SkillPanelWidgets::SetSkillInfo(EUtil::SkillType::UnitSkill, *skill, column.tex_SkillIcon.get(),
                                        column.label_SkillName.get(), nullptr, nullptr, nullptr, nullptr, false);
        // The description in full (not the added-skill form, which runs its state lines on without a break).
        engine::ui::SetText(column.label_SkillName, SkillDescText::GetSkillDesc(*skill, false, false, 0, {}, GameMode::None));
    }
}

// Draws either the current and next grade side by side or, at the last grade, a single column. The
// button states at the end follow from two facts: whether this is the last grade and whether the
// cost is covered.
void UnitInfoElevateComponent::SetInfo() {
    if (!unitMetaData || !unitInfo) return;
    const int32_t grade = unitInfo->Grade;
    const auto row = UnitDataBase::GetUnitElevateData(unitMetaData->ElevateId, grade);
    // Without a row there is no cost or cap to draw, so the pane keeps what it showed before and
    // the gap is logged.
    if (!row) {
        Debug::LogError("UnitInfoElevateComponent: no elevate row " + std::to_string(unitMetaData->ElevateId) + " " +
                        std::to_string(grade));
        return;
    }
    // The table marks the last grade with -1. There is no next row to read then, so the gain and
    // cost labels are left alone.
    const bool last = row->nextGrade == -1;
    int32_t ap = 0, hp = 0;
    if (last) {
        engine::Show(obj_StatMax, true);
        engine::Show(obj_Stat, false);
        isUpgrade = false;
        FillColumn(MaxElevateStat, grade, row->limitLevel, ap, hp);
    } else {
        engine::Show(obj_Stat, true);
        engine::Show(obj_StatMax, false);
        FillColumn(CurrentElevateStat, grade, row->limitLevel, ap, hp);
        int32_t nextAp = 0, nextHp = 0;
        FillColumn(NextElevateStat, grade + 1,
                   UnitDataBase::I().GetUnitLimitLevelFromElevateIdAndGrade(unitMetaData->ElevateId, grade + 1), nextAp,
                   nextHp);
        // A gain reads as one: "(+12)".
        const auto gain = [](int64_t d) { return "(" + std::string(d >= 0 ? "+" : "") + CFunc::T(d, false) + ")"; };
        engine::ui::SetText(label_Up_Ap, gain(nextAp - ap));
        engine::ui::SetText(label_Up_Hp, gain(nextHp - hp));
        if (auto* s = CurrentElevateStat.spr_Grade.get()) s->set_spriteName(PaneGradeGauge(grade));
        if (auto* s = NextElevateStat.spr_Grade.get()) s->set_spriteName(PaneGradeGauge(grade + 1));
        // Grade 0 has no gauge to show, so its holder is hidden; the next grade is at least 1.
        engine::Show(CurrentElevateStat.gGrade, grade != 0);
        engine::Show(NextElevateStat.gGrade, true);
        const int32_t pieces = unitInfo->Piece();
        const int64_t gold = PaneGold();
        if (auto* l = label_NeedPiece.get()) {
            // Unlike the gold label this one shows both sides, held first: 30 pieces of 50 read as
            // "30/50" in red, 50 of 50 in white.
            l->set_text(base::CsFormat::Format("{0}/{1}", pieces, row->pieceNum));
            l->set_color(pieces < row->pieceNum ? kPaneRed : engine::Color::white());
        }
        PaneCost(label_NeedGold, row->gold, gold);
        // Both costs must be covered; having exactly the amount is enough.
        isUpgrade = gold >= row->gold && pieces >= row->pieceNum;
    }
    // At the last grade neither button is shown. Below it exactly one is, and the two stand in the
    // same place.
    engine::Show(btn_Elevate, !last && isUpgrade);
    engine::Show(obj_ElvateNotice, isUpgrade);
    engine::Show(btn_Elevate_Dis, !last && !isUpgrade);
    // Stays empty when the item list is not loaded or has no entry for this rarity, and the
    // exchange then counts as not possible.
    std::optional<GlobalPieceData> global;
    if (ItemListDatabase::HasInstance())
        global = ItemListDatabase::I().GetGlobalPieceData(1, static_cast<int32_t>(unitMetaData->Rarity));
    const qoTables* t = RPro::LT();
    const int64_t globalCount = global && t ? t->GetItemCount(EUtil::ItemType::GlobalPiece, global->itemId) : 0;
    // The exchange is offered only while the elevation is out of reach and at least one global
    // piece is held. Below the last grade the disabled look takes its place otherwise; at the last
    // grade both are hidden.
    const bool exchange = !last && global && globalCount >= 1 && !isUpgrade;
    engine::Show(btn_GlobalPiece, exchange);
    engine::Show(btn_GlobalPiece_Dis, !last && !exchange);
    if (auto* s = spr_Piece.get())
        s->set_spriteName("Img_Piece_" + std::string(base::EnumName(unitMetaData->Rarity)));
}

// Binds the three press areas to the grades shown: current and next in the two-column look,
// current again in the single one. The grade is captured by value, so this has to run again when
// the grade changes.
void UnitInfoElevateComponent::SetEventTrigger() {
    if (!unitInfo) return;
    const int32_t grade = unitInfo->Grade;
    const auto bind = [this](UnitInfoPressTrigger* trigger, bool isUp, int32_t g) {
        if (!trigger) return;
        // Old handlers go first. Initialize runs this again on the same triggers, and without the
        // clearing a press would also call the handlers bound to the earlier grade.
        trigger->onPress.clear();
        trigger->onRelease.clear();
        trigger->onPress.push_back({this, [this, isUp, g] { OnClick_SkillInfo(true, isUp, g); }});
        trigger->onRelease.push_back({this, [this, isUp, g] { OnClick_SkillInfo(false, isUp, g); }});
    };
    bind(trigger_CurSkillTrigger.get(), false, grade);
    bind(trigger_NextSkillTrigger.get(), true, grade + 1);
    bind(trigger_MaxSkillTrigger.get(), false, grade);
}

// One handler for both ends of a press: pressing fills the panel and then shows it, releasing only
// hides it.
void UnitInfoElevateComponent::OnClick_SkillInfo(bool pressed, bool isUp, int32_t grade) {
    UnitInfoSkillComponent* panel = UnitInfoSkillCom.get();
    if (!panel || !unitMetaData) return;
    if (pressed && SkillDataBase::HasInstance()) {
        const auto skill = CommonModel::SkillCommonData::Create(unitMetaData->nSkill, grade, 0, 0, qoDB::BattleMode::Turn);
        const auto row = SkillDataBase::I().GetSkillData(unitMetaData->nSkill);
        if (skill && row) panel->SetSkillInfo(*skill, *row, isUp);
    }
    engine::Show(panel->gameObject(), pressed);
}

void UnitInfoElevateComponent::OnClick_Elevate() {
    // No tap counts while the collection's upgrade sequence is open, so a second request cannot be
    // started during it.
    if (UIUnitListPopup::CharUpgradeDirOpen()) return;
    if (!unitMetaData || !unitInfo) return;
    const auto row = UnitDataBase::GetUnitElevateData(unitMetaData->ElevateId, unitInfo->Grade);
    if (!row || row->nextGrade == -1 || unitInfo->Grade >= kPaneMaxGrade + 1) return;
    // The disabled button calls this method too, so a short cost normally arrives here and is
    // answered with the popup. For the live button it is a second check against the present
    // holdings.
    if (unitInfo->Piece() < row->pieceNum || PaneGold() < row->gold) {
        UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES,
                                 qoLocalization::Get("Txt_Error_Unit_Upgrade_01"), EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        return;
    }
    // The 2 marks an elevation, where a level-up passes 1. One grade is asked for at a time.
    if (SocketManager* socket = LobbyNavigation::Socket())
        EconomyRequests::SendUnitReinforce(*socket, unitMetaData->ID, 2, 1);
}

void UnitInfoElevateComponent::OnClick_GlobalPieceExchange() {
    if (UIUnitListPopup::CharUpgradeDirOpen() || !unitInfo) return;
    OpenGlobalPieceExchange(unitInfo);
}

void UnitInfoElevateComponent::OnClick_Achieve() {
    if (!unitMetaData) return;
    UIGetPlaceInfoPopup::SetActive(true);
    if (UIGetPlaceInfoPopup* p = UIGetPlaceInfoPopup::GetInst())
        p->Initialize(static_cast<int32_t>(EUtil::ItemType::UnitPiece), unitMetaData->ID);
}

// ---- built panes -------------------------------------------------------------------------------------------

namespace UnitInfoPanesBuild {

namespace {
// Rows stand 20 apart, at 40, 20, 0 and -20; attack needs no placing because it sits at 0. The
// captions in LevelUpPane use the same four heights, so a moved row must be moved there too.
UnitInfoLevelUpComponent::LvComStat LvColumn(GameObject* parent, const std::string& name, float x) {
    GameObject* col = Build::At(Build::Child(parent, name)->transform(), {x, 0, 0})->gameObject();
    UnitInfoLevelUpComponent::LvComStat c;
    c.label_BattlePower = Build::At(Build::Label(col, "label_BattlePower", "", 14), {0, 40, 0});
    c.label_Level = Build::At(Build::Label(col, "label_Level", "", 14), {0, 20, 0});
    c.label_AP = Build::Label(col, "label_AP", "", 14);
    c.label_HP = Build::At(Build::Label(col, "label_HP", "", 14), {0, -20, 0});
    return c;
}

// The rows are relative to a column raised by 50, so power at 40, attack at 20 and health at 0
// stand at 90, 70 and 50 in the pane. ElevatePane places its captions and gain labels by those
// pane heights.
UnitInfoElevateComponent::ElevateComStat ElevateColumn(GameObject* parent, const std::string& name, float x) {
    // The columns stand high in the pane: their skill descriptions wrap to several lines, and the
    // materials and the button go under them.
    GameObject* col = Build::At(Build::Child(parent, name)->transform(), {x, 50, 0})->gameObject();
    UnitInfoElevateComponent::ElevateComStat c;
    c.gGrade = Build::At(Build::Child(col, "gGrade")->transform(), {0, 80, 0})->gameObject();
    c.spr_Grade = Build::Sprite(c.gGrade.get(), "spr_Grade", "", 60, 12, 6);
    c.label_LimitLevel = Build::At(Build::Label(col, "label_LimitLevel", "", 14), {0, 60, 0});
    c.label_BattlePower = Build::At(Build::Label(col, "label_BattlePower", "", 14), {0, 40, 0});
    c.label_AP = Build::At(Build::Label(col, "label_AP", "", 14), {0, 20, 0});
    c.label_HP = Build::Label(col, "label_HP", "", 14);
    c.tex_SkillIcon = Build::At(Build::Texture(col, "tex_SkillIcon", 40, 40, 5), {0, -30, 0});
    c.label_SkillName = Build::At(Build::Label(col, "label_SkillName", "", 11, 140), {0, -72, 0});
    c.label_SkillLevel = Build::At(Build::Label(col, "label_SkillLevel", "", 12), {30, -30, 0});
    return c;
}
}  // namespace

// The hint balloon of the level-up button: it tells of the hold and hides itself after its
// lifetime (its caption is its own: the fade starts it with no text of its own).
GameObject* LevelUpBalloon(GameObject* parent, engine::Vector3 at) {
    auto* b = Build::At(Build::Sprite(parent, "btn_LevelUp_Balloon", "balloon", 260, 44, 10), at);
    auto* hint = Build::Label(b->gameObject(), "label_Hint", qoLocalization::Get("Txt_LevelUp_Hold_Hint"), 14, 240);
    // One above the balloon's own 10, so the text is drawn over it.
    hint->set_depth(11);
    hint->set_color(engine::Color(0.18f, 0.16f, 0.15f, 1));  // dark on the light balloon
    b->gameObject()->AddComponent<UIFade>();
    // Starts hidden; OnClick_LevelUp is what brings the hint up, through the fade component.
    b->gameObject()->SetActive(false);
    return b->gameObject();
}

// Creates the pane hidden and fills the members the component draws into. Names, captions and
// icons are set once here, while SetStat and SetUpgrade only change figures, colours and
// visibility.
UnitInfoLevelUpComponent* LevelUpPane(GameObject* parent) {
    GameObject* go = LobbyUi::Hidden(Build::Child(parent, "UnitInfoLevelUpCom"));
    go->transform()->set_localPosition({250, -20, 0});
    auto* pane = go->AddComponent<UnitInfoLevelUpComponent>();
    // The figures stand in the pane's upper half, under their columns' headings.
    pane->obj_Stat = Build::At(Build::Child(go, "obj_Stat")->transform(), {0, 40, 0})->gameObject();
    pane->CurrentStat = LvColumn(pane->obj_Stat.get(), "CurrentStat", -80);
    pane->NextStat = LvColumn(pane->obj_Stat.get(), "NextStat", 80);
    pane->obj_StatMax = Build::At(Build::Child(go, "obj_StatMax")->transform(), {0, 40, 0})->gameObject();
    pane->MaxStat = LvColumn(pane->obj_StatMax.get(), "MaxStat", 0);
    // Each row's caption before its figures, in both looks (beside the single column of the max).
    for (auto [stat, x] : {std::pair{pane->obj_Stat.get(), -170.0f}, std::pair{pane->obj_StatMax.get(), -90.0f}})
        for (auto [name, key, y] : {std::tuple{"label_BattlePowerCaption", "Txt_BattlePower", 40.0f},
                                    std::tuple{"label_LevelCaption", "Txt_Level", 20.0f},
                                    std::tuple{"label_APCaption", "Txt_Stat_AP", 0.0f},
                                    std::tuple{"label_HPCaption", "Txt_Stat_HP", -20.0f}})
            Build::At(Build::Label(stat, name, qoLocalization::Get(key), 14), {x, y, 0});
    // The columns' headings: the unit now and at the next level, or at its highest.
    for (auto [stat, name, text, x] : {std::tuple{pane->obj_Stat.get(), "label_CurrentHeading", "Current", -80.0f},
                                       std::tuple{pane->obj_Stat.get(), "label_NextHeading", "Next level", 80.0f},
                                       std::tuple{pane->obj_StatMax.get(), "label_MaxHeading", "Highest level", 0.0f}}) {
        auto* heading = Build::At(Build::Label(stat, name, text, 14), {x, 64, 0});
        heading->set_color(engine::Color::FromBytes(255, 236, 194));
    }
    // The cap, grade and bond marks stand at the pane's right, clear of every column.
    pane->obj_LevelLimit = Build::At(Build::Label(go, "obj_LevelLimit", "Level cap", 14), {155, 60, 0})->gameObject();
    pane->obj_GradeLimit = Build::At(Build::Child(go, "obj_GradeLimit")->transform(), {155, 42, 0})->gameObject();
    pane->spr_LimitNeedGrade = Build::Sprite(pane->obj_GradeLimit.get(), "spr_LimitNeedGrade", "", 60, 12, 6);
    pane->obj_KnightsBondLimit =
        Build::At(Build::Label(go, "obj_KnightsBondLimit", "Bound", 14), {155, 78, 0})->gameObject();
    pane->obj_Material_2 = Build::At(Build::Child(go, "obj_Material_2")->transform(), {0, -20, 0})->gameObject();
    pane->label_NeedGold_2 = Build::At(Build::Label(pane->obj_Material_2.get(), "label_NeedGold_2", "", 14), {-60, 0, 0});
    pane->label_NeedUnitReinforce_2 =
        Build::At(Build::Label(pane->obj_Material_2.get(), "label_NeedUnitReinforce_2", "", 14), {60, 0, 0});
    pane->obj_Material_3 = Build::At(Build::Child(go, "obj_Material_3")->transform(), {0, -20, 0})->gameObject();
    pane->label_NeedGold_3 = Build::At(Build::Label(pane->obj_Material_3.get(), "label_NeedGold_3", "", 14), {-80, 0, 0});
    pane->label_NeedUnitReinforce_3 =
        Build::Label(pane->obj_Material_3.get(), "label_NeedUnitReinforce_3", "", 14);
    pane->label_NeedMysteryPowder_3 =
        Build::At(Build::Label(pane->obj_Material_3.get(), "label_NeedMysteryPowder_3", "", 14), {80, 0, 0});
    // Each cost after the picture of what it is paid in.
    // (A material the item table does not draw keeps its amount alone.)
    // Under each cost, the name of what it is paid in.
    const auto rowOf = [](int32_t item) {
        return ExtraItemDataBase::HasInstance() ? ExtraItemDataBase::I().GetData(EUtil::ItemType::UpgradeItem, item)
                                                : std::nullopt;
    };
    // A missing table or row yields an empty sprite name and an empty caption; the loop below
    // skips the two separately.
    const auto reinforceRow = rowOf(kPaneReinforceItem);
    const auto powderRow = rowOf(kPanePowderItem);
    const std::string reinforce = reinforceRow ? reinforceRow->spriteName : std::string();
    const std::string powder = powderRow ? powderRow->spriteName : std::string();
    const auto nameOf = [](const std::optional<ExtraItemData>& row) {
        return row && !row->nameKey.empty() ? qoLocalization::Get(row->nameKey) : std::string();
    };
    const std::string gold = qoLocalization::Get("Item_Gold");
    // A caption stands midway between its icon and its figure: the gold icon at -100 and the
    // amount at -60 put it at -80. The std::string around the icon names is needed because a
    // braced list takes only tuples of one type.
    for (auto [parent, name, sprite, caption, x, captionX] :
         {std::tuple{pane->obj_Material_2.get(), "spr_Gold_2", std::string("Icon_Gold"), gold, -100.0f, -80.0f},
          std::tuple{pane->obj_Material_2.get(), "spr_UnitReinforce_2", reinforce, nameOf(reinforceRow), 25.0f, 42.0f},
          std::tuple{pane->obj_Material_3.get(), "spr_Gold_3", std::string("Icon_Gold"), gold, -120.0f, -100.0f},
          std::tuple{pane->obj_Material_3.get(), "spr_UnitReinforce_3", reinforce, nameOf(reinforceRow), -38.0f, -19.0f},
          std::tuple{pane->obj_Material_3.get(), "spr_MysteryPowder_3", powder, nameOf(powderRow), 45.0f, 62.0f}}) {
        if (!sprite.empty()) Build::At(Build::Sprite(parent, name, sprite, 22, 22, 4), {x, 0, 0});
        if (!caption.empty()) Build::At(Build::Label(parent, name + std::string("_Caption"), caption, 11), {captionX, -20, 0});
    }
    pane->btn_LevelUp =
        Build::At(Build::Button(go, "btn_LevelUp", "Level up", pane, &UnitInfoLevelUpComponent::OnClick_LevelUp), {0, -100, 0})
            ->gameObject();
    // A child of the live button, so it vanishes along with it.
    pane->obj_LevelUpNotice = Build::At(Build::Sprite(pane->btn_LevelUp.get(), "obj_LevelUpNotice", "Icon_Reddot", 14, 14, 4),
                                        {70, 25, 0})->gameObject();
    // Held: after 1 s one more level every 0.05 s; the release sends what was previewed.
    auto* repeat = pane->btn_LevelUp->AddComponent<UIButtonMessage4>();
    // The calls go to the pane's object, where the component sits, and not to the button. At 0.05
    // s a hold runs through about 20 levels a second, while a tap shorter than the start delay
    // leaves the single level to the click handler.
    repeat->target1 = go;
    repeat->functionName1 = "PressCheck";
    repeat->trigger = engine::ui::UIButtonMessage::Trigger::OnPress;
    repeat->_Starttime = 1.0f;
    repeat->_Updatatime = 0.05f;
    auto* release = pane->btn_LevelUp->AddComponent<engine::ui::UIButtonMessage>();
    release->target = go;
    release->functionName = "ReleaseCheck";
    release->trigger = engine::ui::UIButtonMessage::Trigger::OnRelease;
    // Stands exactly where the live button does; SetUpgrade shows one of the two. It has its own
    // handler, which only explains the refusal.
    pane->btn_LevelUp_Dis = Build::At(Build::Button(go, "btn_LevelUp_Dis", "Level up", pane,
                                                    &UnitInfoLevelUpComponent::OnClick_LevelUp_Dis),
                                      {0, -100, 0})->gameObject();
    pane->btn_LevelUp_Balloon = LevelUpBalloon(go, {-20, 140, 0});  // over the headings, clear of the close
    pane->btn_PowderAchieve = Build::At(Build::Button(go, "btn_PowderAchieve", "?", pane,
                                                      &UnitInfoLevelUpComponent::OnClick_Achieve, 40, 40),
                                        {150, -20, 0})->gameObject();
    Build::At(Build::Button(go, "btn_Exit", "X", pane, &UnitInfoLevelUpComponent::OnClick_Exit, 40, 40), {150, 108, 0});
    return pane;
}

// Creates the elevate pane hidden, at the same place as the level-up pane. The two looks share one
// set of material labels and buttons, which belong to the pane itself.
UnitInfoElevateComponent* ElevatePane(GameObject* parent) {
    GameObject* go = LobbyUi::Hidden(Build::Child(parent, "UnitInfoElevateCom"));
    go->transform()->set_localPosition({250, -20, 0});
    auto* pane = go->AddComponent<UnitInfoElevateComponent>();
    pane->obj_Stat = Build::Child(go, "obj_Stat");
    pane->CurrentElevateStat = ElevateColumn(pane->obj_Stat.get(), "CurrentElevateStat", -60);
    pane->NextElevateStat = ElevateColumn(pane->obj_Stat.get(), "NextElevateStat", 90);
    pane->obj_StatMax = Build::Child(go, "obj_StatMax");
    pane->MaxElevateStat = ElevateColumn(pane->obj_StatMax.get(), "MaxElevateStat", 0);
    // Each row's caption before its figures, in both looks, as on the level-up pane.
    // (Near the current column: the unit detail's own level stands further left.)
    for (auto [stat, x] : {std::pair{pane->obj_Stat.get(), -118.0f}, std::pair{pane->obj_StatMax.get(), -90.0f}})
        for (auto [name, key, y] : {std::tuple{"label_BattlePowerCaption", "Txt_BattlePower", 90.0f},
                                    std::tuple{"label_APCaption", "Txt_Stat_AP", 70.0f},
                                    std::tuple{"label_HPCaption", "Txt_Stat_HP", 50.0f}})
            Build::At(Build::Label(stat, name, qoLocalization::Get(key), 12), {x, y, 0});
    // The materials and the button stand below the columns' skill descriptions: the unit's
    // pieces owned against the need, and the gold, each under its caption.
    pane->spr_Piece = Build::At(Build::Sprite(go, "spr_Piece", "", 20, 20, 5), {-110, -70, 0});
    pane->label_NeedPiece = Build::At(Build::Label(go, "label_NeedPiece", "", 14), {-70, -70, 0});
    // Red when short: a dark outline keeps it readable on the dark slate behind.
    pane->label_NeedPiece->effectStyle = engine::ui::UILabel::Effect::Outline;
    pane->label_NeedPiece->effectColor = engine::Color::black();
    Build::At(Build::Label(go, "label_NeedPieceCaption", "Pieces", 11), {-90, -52, 0});
    Build::At(Build::Sprite(go, "spr_Gold", "Icon_Gold", 20, 20, 5), {-20, -70, 0});
    pane->label_NeedGold = Build::At(Build::Label(go, "label_NeedGold", "", 14), {20, -70, 0});
    Build::At(Build::Label(go, "label_NeedGoldCaption", qoLocalization::Get("Item_Gold"), 11), {0, -52, 0});
    // The gains of the next grade, right of its attack and health.
    pane->label_Up_Ap = Build::At(Build::Label(go, "label_Up_Ap", "", 12), {142, 70, 0});
    pane->label_Up_Hp = Build::At(Build::Label(go, "label_Up_Hp", "", 12), {142, 50, 0});
    for (auto* gain : {pane->label_Up_Ap.get(), pane->label_Up_Hp.get()}) gain->set_color(engine::Color(0.4f, 1.0f, 0.4f, 1));
    pane->btn_PieceAchieve = Build::At(Build::Button(go, "btn_PieceAchieve", "?", pane,
                                                     &UnitInfoElevateComponent::OnClick_Achieve, 40, 40),
                                       {-155, -70, 0})->gameObject();
    pane->btn_Elevate = Build::At(Build::Button(go, "btn_Elevate", "Elevate", pane,
                                                &UnitInfoElevateComponent::OnClick_Elevate, 140, 40), {0, -112, 0})->gameObject();
    pane->obj_ElvateNotice =
        Build::At(Build::Sprite(pane->btn_Elevate.get(), "obj_ElvateNotice", "Icon_Reddot", 14, 14, 4), {70, 25, 0})
            ->gameObject();
    // Shares the handler of the live button, which checks the cost again and tells the player what
    // is wrong.
    pane->btn_Elevate_Dis = Build::At(Build::Button(go, "btn_Elevate_Dis", "Elevate", pane,
                                                    &UnitInfoElevateComponent::OnClick_Elevate, 140, 40), {0, -112, 0})->gameObject();
    // The exchange buttons stay inside the pane's edge, clear of the detail's buttons beside it.
    pane->btn_GlobalPiece = Build::At(Build::Button(go, "btn_GlobalPiece", "Exchange", pane,
                                                    &UnitInfoElevateComponent::OnClick_GlobalPieceExchange, 100, 40),
                                      {130, -70, 0})->gameObject();
    // Built without a handler, so a tap on the disabled exchange starts nothing.
    pane->btn_GlobalPiece_Dis = Build::At(Build::Button(go, "btn_GlobalPiece_Dis", "Exchange", 100, 40), {130, -70, 0})
                                    ->gameObject();
    Build::At(Build::Button(go, "btn_Exit", "X", pane, &UnitInfoElevateComponent::OnClick_Exit, 40, 40), {150, 108, 0});
    pane->UnitInfoSkillCom = UnitInfoPanelsBuild::SkillPanel(go, "UnitInfoSkillCom");
    // The press areas over the columns' skill icons; SetEventTrigger binds them.
    const auto skillArea = [](GameObject* parent, const char* name, float x) {
        // The height of 20 is the column's 50 plus the icon's -30, and the x values repeat those
        // of the columns, so an area moves only if it is changed here as well. At 44 it reaches 2
        // beyond the icon of 40 on each side.
        auto* area = Build::At(Build::Widget(parent, name, 44, 44, 6), {x, 20, 0});
        Build::Collider(area->gameObject());
        return area->gameObject()->AddComponent<UnitInfoPressTrigger>();
    };
    pane->trigger_CurSkillTrigger = skillArea(pane->obj_Stat.get(), "trigger_CurSkillTrigger", -60);
    pane->trigger_NextSkillTrigger = skillArea(pane->obj_Stat.get(), "trigger_NextSkillTrigger", 90);
    pane->trigger_MaxSkillTrigger = skillArea(pane->obj_StatMax.get(), "trigger_MaxSkillTrigger", 0);
    return pane;
}

}  // namespace UnitInfoPanesBuild
