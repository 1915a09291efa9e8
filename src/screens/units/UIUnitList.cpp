#include "screens/units/UIUnitList.h"

#include <algorithm>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "net/SocketRequests.h"
#include "screens/lobby/ContentLocks.h"
#include "screens/lobby/LobbyNavigation.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/units/UnitPresentations.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/StateLinks.h"
#include "state/UnitFormulas.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/widgets/UIButtonMessage4.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::SetText;
using LobbyUi::Show;

namespace {

void BuildHub(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIUnitList>(root, 600);
    p->btn_Units = Build::Button(root, "btn_Units", "Units", p, &UIUnitList::OnClick_Units, 200, 120)->gameObject();
    p->reddot_Units = LobbyUi::Hidden(Build::Child(p->btn_Units.get(), "reddot"));
    auto* spellsTile = Build::At(Build::Button(root, "btn_Spells", "Spells", 200, 120), {250, 0, 0});
    // The spell collection, behind the spell count content's lock.
    spellsTile->onClick.push_back({p, [] {
        if (!ContentLocks::IsContentOpen(EUtil::UserContents::SpellCount))
            return ContentLocks::ShowContentsLock(EUtil::UserContents::SpellCount);
        LobbyNavigation::GoContents(EUtil::UserContents::SpellCount);
    }});
    GameObject* spells = spellsTile->gameObject();
    p->reddot_Spells = LobbyUi::Hidden(Build::Child(spells, "reddot"));
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIUnitList::OnClick_Exit, 50, 50), {400, 250, 0});
}

void BuildList(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIUnitListPopup>(root, 610);
    p->label_Gold = Build::At(Build::Label(root, "label_Gold"), {-300, 300, 0});
    p->label_UnitReinforce = Build::At(Build::Label(root, "label_UnitReinforce"), {-150, 300, 0});
    p->grid_Units = Build::Grid(root, "grid_Units", 120, 60)->gameObject();
    p->grid_Units->transform()->set_localPosition({-300, 200, 0});
    p->label_Name = Build::At(Build::Label(root, "label_Name"), {250, 200, 0});
    p->label_Level = Build::At(Build::Label(root, "label_Level"), {250, 160, 0});
    p->label_Piece = Build::At(Build::Label(root, "label_Piece"), {250, 120, 0});
    p->btn_LvUp = Build::At(Build::Button(root, "btn_LvUp", "Level up", p, &UIUnitListPopup::OnClick_LvUp), {250, 40, 0})
                      ->gameObject();
    // Held: after 1 s one more level every 0.05 s; the release sends what was previewed.
    auto* repeat = p->btn_LvUp->AddComponent<UIButtonMessage4>();
    repeat->target1 = &root;
    repeat->functionName1 = "PressCheck";
    repeat->trigger = engine::ui::UIButtonMessage::Trigger::OnPress;
    repeat->_Starttime = 1.0f;
    repeat->_Updatatime = 0.05f;
    auto* release = p->btn_LvUp->AddComponent<engine::ui::UIButtonMessage>();
    release->target = &root;
    release->functionName = "ReleaseCheck";
    release->trigger = engine::ui::UIButtonMessage::Trigger::OnRelease;
    p->btn_Elevate =
        Build::At(Build::Button(root, "btn_Elevate", "Elevate", p, &UIUnitListPopup::OnClick_Elevate), {250, -30, 0})
            ->gameObject();
    p->btn_Get = Build::At(Build::Button(root, "btn_Get", "Obtain", p, &UIUnitListPopup::OnClick_Get), {250, -100, 0})
                     ->gameObject();
    static constexpr const char* kSlotNames[4] = {"EquipAttack", "EquipDefense", "EquipAcce1", "EquipAcce2"};
    for (int32_t i = 0; i < 4; ++i) {
        auto* slot = Build::At(Build::Button(root, std::string("btn_") + kSlotNames[i], kSlotNames[i], 110, 50),
                               {100.0f + 115.0f * static_cast<float>(i), -180, 0});
        slot->onClick.push_back(engine::ui::EventDelegate(p, [i] {
            if (UIUnitListPopup* s = UIUnitListPopup::GetInst()) s->OnClick_EquipSlot(i);
        }));
        p->equipSlot[i] = slot->gameObject();
        p->equipNotice[i] = LobbyUi::Hidden(Build::Child(slot->gameObject(), std::string("Notice_") + kSlotNames[i]));
    }
    p->obj_AutoEquip = Build::At(Build::Button(root, "btn_AutoEquip", "Auto equip", p, &UIUnitListPopup::OnClick_AutoEquip),
                                 {150, -250, 0})->gameObject();
    p->obj_AutoUnEquip =
        Build::At(Build::Button(root, "btn_AutoUnEquip", "Take off all", p, &UIUnitListPopup::OnClick_AutoUnEquip),
                  {350, -250, 0})->gameObject();
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIUnitListPopup::OnClick_Exit, 50, 50), {450, 300, 0});
}

std::shared_ptr<qoDB::Unitinfo> RecordOf(int32_t unitId) {
    return UnitStat::GetUnitInfo_(unitId);
}

void Toast(const std::string& text) {
    SocketRequestsDetail::Toast(text);
}

}  // namespace

TOV_REGISTER_CALL(UIUnitListPopup, PressCheck);
TOV_REGISTER_CALL(UIUnitListPopup, ReleaseCheck);
TOV_UI_POPUP_TEMPLATE(UIUnitList, BuildHub);
TOV_UI_POPUP_TEMPLATE(UIUnitListPopup, BuildList);
TOV_CONTENT_SCREEN("UIUnitListPopup", [] { return UIUnitListPopup::GetActive(); });
TOV_CONTENT_CALL("UIUnitListPopup.ReInitialize", [](const SocketJSONObject::Ptr& arg) {
    if (UIUnitListPopup* p = UIUnitListPopup::GetInst()) p->ReInitialize();
    if (UIUnitListPopup* p = UIUnitListPopup::GetInst()) UICharUpgradeDirCom::ShowForReply(arg, p->selectUnitID);
});
TOV_CONTENT_CALL("UIUnitListPopup.OnClick_Jump", [](const SocketJSONObject::Ptr&) {
    if (UIUnitListPopup* p = UIUnitListPopup::GetInst()) p->OnClick_Jump();
});

// ---- the hub -----------------------------------------------------------------------------------------------

void UIUnitList::OnStartAfter() {
    Initialize();
}

void UIUnitList::Initialize() {
    NotiSet();
}

void UIUnitList::ReInitialize() {
    NotiSet();
}

void UIUnitList::NotiSet() {
    qoTables* t = RPro::LT();
    if (!t) return;
    bool units = reddot_Units && reddot_Units->activeSelf();
    for (const auto& u : t->Units) units = units || (u && u->GetEnableGet());
    bool spells = reddot_Spells && reddot_Spells->activeSelf();
    for (const auto& s : t->HeroSkills) spells = spells || (s && s->Level == 0 && s->Piece > 19);
    Show(reddot_Units.get(), units);
    Show(reddot_Spells.get(), spells);
}

void UIUnitList::OnClick_Units() {
    UIUnitListPopup::SetActive(true);
}

void UIUnitList::OnClick_Exit() {
    SetActive(false);
}

void UIUnitList::OnDisableAfter() {
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->SetManagerReddot();
}

// ---- the order ---------------------------------------------------------------------------------------------

int32_t UIUnitListPopup::Compare2(const qoDB::Unitinfo* left, const qoDB::Unitinfo* right, const UnitMetaData& l,
                                  const UnitMetaData& r, SortType sort) {
    struct Keys {
        int32_t level = 0, grade = 0, power = 0;
        bool bonded = false;
    };
    auto keys = [sort](const qoDB::Unitinfo* u) {
        Keys k;
        if (!u) return k;
        k.level = u->SyncLevel();
        k.grade = u->Grade;
        k.bonded = u->IsSync;
        // Battle power (cached on the record) only where it orders.
        if (sort == SortType::BattlePower) k.power = const_cast<qoDB::Unitinfo*>(u)->PowerPoint(false, true, 0, nullptr);
        return k;
    };
    const Keys a = keys(left), b = keys(right);
    auto higher = [](auto x, auto y, int32_t weight) { return x > y ? -weight : x < y ? weight : 0; };
    auto unbondedFirst = [](bool x, bool y, int32_t weight) { return x == y ? 0 : (!x ? -weight : weight); };
    const int32_t ra = static_cast<int32_t>(l.Rarity), rb = static_cast<int32_t>(r.Rarity);
    int32_t c = 0;
    switch (sort) {
        case SortType::Level:
            if (!(c = higher(a.level, b.level, 11)) && !(c = unbondedFirst(a.bonded, b.bonded, 10)))
                c = higher(ra, rb, 9);
            break;
        case SortType::BattlePower:
            if (!(c = higher(a.power, b.power, 11)) && !(c = higher(ra, rb, 10)))
                c = unbondedFirst(a.bonded, b.bonded, 9);
            break;
        case SortType::Rare:
            if (!(c = higher(ra, rb, 11)) && !(c = higher(a.level, b.level, 10)))
                c = unbondedFirst(a.bonded, b.bonded, 9);
            break;
        default: return 0;
    }
    if (c) return c;
    if ((c = higher(a.grade, b.grade, 8))) return c;
    return higher(l.ID, r.ID, 7);
}

std::vector<UnitMetaData> UIUnitListPopup::OrderUnits(const std::vector<UnitMetaData>& rows, SortType sort) {
    std::vector<UnitMetaData> obtainable, owned, rest;
    std::vector<int32_t> seen;
    for (const UnitMetaData& row : rows) {
        if (std::find(seen.begin(), seen.end(), row.ID) != seen.end()) {
            Debug::LogError("UnitWrong, ID" + std::to_string(row.ID));
            continue;
        }
        seen.push_back(row.ID);
        const auto record = RecordOf(row.ID);
        if (record && record->Level == 0 && record->GetEnableGet())
            obtainable.push_back(row);
        else if (record && record->Level >= 1)
            owned.push_back(row);
        else
            rest.push_back(row);
    }
    // Stable sorts with strict comparators: equal units keep table order.
    auto byRarity = [](const UnitMetaData& a, const UnitMetaData& b) { return a.Rarity > b.Rarity; };
    std::stable_sort(obtainable.begin(), obtainable.end(), byRarity);
    std::stable_sort(rest.begin(), rest.end(), byRarity);
    std::stable_sort(owned.begin(), owned.end(), [sort](const UnitMetaData& a, const UnitMetaData& b) {
        return Compare2(RecordOf(a.ID).get(), RecordOf(b.ID).get(), a, b, sort) < 0;
    });
    std::vector<UnitMetaData> out = std::move(obtainable);
    out.insert(out.end(), owned.begin(), owned.end());
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

// ---- the collection screen ---------------------------------------------------------------------------------

void UIUnitListPopup::OnStartAfter() {
    Initialize();
}

void UIUnitListPopup::OnDisableAfter() {
    units.clear();
    if (UIUnitList::GetActive())
        if (UIUnitList* hub = UIUnitList::GetInst()) hub->ReInitialize();
}

void UIUnitListPopup::Initialize() {
    SetCurrency();
    SetupScrollView();
}

void UIUnitListPopup::SetCurrency() {
    qoTables* t = RPro::LT();
    const int64_t gold = t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold) : 0;
    SetText(label_Gold.get(), CFunc::T(gold, true));
    SetText(label_UnitReinforce.get(), CFunc::T(UnitFormulas::GetUpgradeItemCount(7100001), true));
}

void UIUnitListPopup::SetupScrollView() {
    std::vector<UnitMetaData> rows;
    if (UnitDataBase::HasInstance())
        if (const auto list = UnitDataBase::I().UnitMetaDatabase()) rows.assign(list->begin(), list->end());
    units = OrderUnits(rows, currentSubToggleType);
    DrawCells();
    SetSelectUnit(units.empty() ? -1 : units.front().ID);
}

void UIUnitListPopup::DrawCells() {
    GameObject* grid = grid_Units.get();
    if (!grid) return;
    for (int32_t i = grid->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(grid->transform()->GetChild(i)->gameObject());
    for (const UnitMetaData& row : units) {
        const auto record = RecordOf(row.ID);
        const std::string caption =
            qoLocalization::Get(row.NameID) + " Lv" + std::to_string(record ? record->SyncLevel() : 0);
        auto* button = Build::Button(grid, "Unit_" + std::to_string(row.ID), caption, 120, 50);
        const int32_t id = row.ID;
        button->onClick.push_back(engine::ui::EventDelegate(this, [id] {
            if (UIUnitListPopup* p = UIUnitListPopup::GetInst()) p->OnClick_Unit(id);
        }));
    }
    if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
}

void UIUnitListPopup::SetSelectUnit(int32_t unitId) {
    selectUnitID = unitId;
    const auto row = UnitDataBase::GetUnitMetaData(unitId);
    const auto record = RecordOf(unitId);
    const bool owned = record && record->Level >= 1;
    SetText(label_Name.get(), row ? qoLocalization::Get(row->NameID) : std::string());
    // An unowned unit shows level 0; its record is never written by the screen.
    SetText(label_Level.get(), "Lv " + std::to_string(owned ? record->SyncLevel() : 0));
    EUtil::UpGradeSimpleType type = EUtil::UpGradeSimpleType::None;
    int32_t need = 0;
    const int32_t pieces = record ? record->Piece() : 0;
    if (owned)
        UnitFormulas::GetUnitElevateDataSimple(unitId, record->Grade, pieces, type, need);
    else
        UnitFormulas::GetUnitUpgradeDataSimple(unitId, 0, pieces, type, need);
    SetText(label_Piece.get(), base::CsFormat::Format("{0}/{1}", pieces, need));
    Show(btn_LvUp.get(), owned);
    if (owned) InitLevelUpPane();
    Show(btn_Elevate.get(), owned);
    Show(btn_Get.get(), record && record->GetEnableGet());
    SetEquip();
}

void UIUnitListPopup::OnClick_Unit(int32_t unitId) {
    Debug::Log("OnClick_Unit : " + std::to_string(unitId), DLogType::UI);
    SetSelectUnit(unitId);
}

void UIUnitListPopup::OnClick_LvUp() {
    // A hold that ran during this press has sent (or refused) its batch at the release.
    if (isPress || holdRanThisPress_) {
        holdRanThisPress_ = false;
        return;
    }
    const auto record = RecordOf(selectUnitID);
    if (!record || record->Level < 1) return;
    Debug::Log("OnClick_LevelUp", DLogType::Log);
    const int32_t level = record->SyncLevel();
    const auto row = UnitDataBase::GetUnitMetaData(selectUnitID);
    if (level >= limitLv || !row || level >= row->MaxUpgrade) {
        Toast(qoLocalization::Get("Txt_Max_Level_Message"));
        return;
    }
    const qoDB::LevelupCheckForm form = UnitFormulas::GetUnitLevelUpData(selectUnitID, level, true);
    const EUtil::UpgradeImpossibleType refusal = UnitFormulas::TotalUpgradeCheck(form);
    if (refusal != EUtil::UpgradeImpossibleType::None) {
        Toast(UnitFormulas::UpgradeImpossibleStr(EUtil::UpgradeType::Unit, refusal));
        return;
    }
    if (SocketManager* socket = LobbyNavigation::Socket()) EconomyRequests::SendUnitReinforce(*socket, selectUnitID, 1, 1);
    accGold = accMaterial1 = accMaterial2 = 0;
}

// ---- press and hold ----------------------------------------------------------------------------------------

void UIUnitListPopup::InitLevelUpPane() {
    const auto record = RecordOf(selectUnitID);
    const auto row = UnitDataBase::GetUnitMetaData(selectUnitID);
    if (!record || !row) return;
    limitLv = UnitDataBase::I().GetUnitLimitLevelFromElevateIdAndGrade(row->ElevateId, record->Grade);
    currentLv = record->SyncLevel();
    accGold = accMaterial1 = accMaterial2 = 0;
    finalNextLv = 0;
    // At the top level or the grade's cap there is no next level to cost.
    if (currentLv >= row->MaxUpgrade || currentLv >= limitLv) {
        lvUpEnabled = false;
        return;
    }
    SetUpgrade(currentLv, false);
}

void UIUnitListPopup::SetFakeCurrency(int64_t minusGold, int64_t minusReinforce) {
    qoTables* t = RPro::LT();
    const int64_t gold = t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold) : 0;
    SetText(label_Gold.get(), CFunc::T(gold - minusGold, true));
    SetText(label_UnitReinforce.get(), CFunc::T(UnitFormulas::GetUpgradeItemCount(7100001) - minusReinforce, true));
}

void UIUnitListPopup::SetUpgrade(int32_t uiLv, bool isFake) {
    const qoDB::LevelupCheckForm form = UnitFormulas::GetUnitLevelUpData(selectUnitID, uiLv, true);
    if (isFake) {
        previewLevels.push_back(uiLv);
        SetText(label_Level.get(), "Lv " + std::to_string(uiLv));
        SetFakeCurrency(accGold, accMaterial1);
    }
    accGold += form.NeedGold;
    accMaterial1 += form.NeedMaterial1;
    accMaterial2 += form.NeedMaterial2;
    const auto record = RecordOf(selectUnitID);
    const bool bound = record && record->IsSync;
    const bool before = lvUpEnabled;
    if (!isFake) {
        lvUpEnabled = uiLv < limitLv && form.ImpossiblePopupType() == EUtil::UpgradeImpossibleType::None && !bound;
        return;
    }
    const bool affordable = form.CurGold() >= accGold && form.CurMaterial1 >= accMaterial1 &&
                            form.CurMaterial2 >= accMaterial2;
    lvUpEnabled = uiLv < limitLv && affordable && !bound;
    if (form.NeedMaterial2 > 0 || (before && !lvUpEnabled)) {
        EndHold();
        SendFakeLevelUp();
    }
}

void UIUnitListPopup::PressCheck() {
    if (!isPress) {
        const auto record = RecordOf(selectUnitID);
        if (!record || record->Level < 1) return;
        isPress = true;
        holdRanThisPress_ = true;
        previewLevels.clear();
    }
    Debug::Log("LevelUp", DLogType::Log);
    if (accMaterial2 < 1) {
        ++finalNextLv;
        FakeLevelUp();
    } else {
        // The level shown already needs powder: that level goes through the tap.
        EndHold();
        holdRanThisPress_ = false;
        OnClick_LvUp();
    }
}

void UIUnitListPopup::FakeLevelUp() {
    const int32_t uiLv = currentLv + finalNextLv;
    if (uiLv > limitLv) {
        Debug::Log("Fake Lv End2", DLogType::Log);
        finalNextLv = limitLv - currentLv;
        EndHold();
        SendFakeLevelUp();
        return;
    }
    SetUpgrade(uiLv, true);
    if (isPress && uiLv == limitLv) {
        Debug::Log("Fake Lv End", DLogType::Log);
        EndHold();
        SendFakeLevelUp();
    }
}

void UIUnitListPopup::ReleaseCheck() {
    if (!isPress) return;
    Debug::Log("Release", DLogType::Log);
    EndHold();
    SendFakeLevelUp();
}

void UIUnitListPopup::EndHold() {
    isPress = false;
    if (btn_LvUp)
        if (auto* repeat = btn_LvUp->GetComponent<UIButtonMessage4>()) repeat->isPress = false;
}

void UIUnitListPopup::SendFakeLevelUp() {
    const auto record = RecordOf(selectUnitID);
    const int32_t count = finalNextLv;
    finalNextLv = 0;
    if (!record || count <= 0) return;
    // The sum of the previewed levels against what the player holds, the held pieces included
    // (without them a level that needs pieces would always fail after its preview).
    qoDB::LevelupCheckForm sum;
    sum.CurMaterial1 = UnitFormulas::GetUpgradeItemCount(7100001);
    sum.CurMaterial2 = UnitFormulas::GetUpgradeItemCount(7100003);
    sum.CurPiece = record->Piece();
    const int32_t from = record->SyncLevel();
    for (int32_t level = from; level < from + count; ++level) {
        const qoDB::LevelupCheckForm step = UnitFormulas::GetUnitLevelUpData(selectUnitID, level, false);
        sum.NeedPiece += step.NeedPiece;
        sum.NeedGold += step.NeedGold;
        sum.NeedMaterial1 += step.NeedMaterial1;
        sum.NeedMaterial2 += step.NeedMaterial2;
    }
    const EUtil::UpgradeImpossibleType refusal = sum.ImpossiblePopupType();
    if (refusal != EUtil::UpgradeImpossibleType::None) {
        Debug::Log("Send LvUp fail", DLogType::Log);
        // The refusal is shown and the pane drawn again from what the player holds.
        Toast(UnitFormulas::UpgradeImpossibleStr(EUtil::UpgradeType::Unit, refusal));
        SetCurrency();
        SetSelectUnit(selectUnitID);
        return;
    }
    Debug::Log("Send LvUp : " + std::to_string(count), DLogType::Log);
    if (SocketManager* socket = LobbyNavigation::Socket())
        EconomyRequests::SendUnitReinforce(*socket, selectUnitID, 1, count);
    accGold = accMaterial1 = accMaterial2 = 0;
}

void UIUnitListPopup::OnClick_Elevate() {
    const auto record = RecordOf(selectUnitID);
    if (!record || record->Level < 1) return;
    EUtil::UpGradeSimpleType type = EUtil::UpGradeSimpleType::None;
    int32_t need = 0;
    UnitFormulas::GetUnitElevateDataSimple(selectUnitID, record->Grade, record->Piece(), type, need);
    if (type == EUtil::UpGradeSimpleType::Level_Max || type == EUtil::UpGradeSimpleType::None) return;
    if (type == EUtil::UpGradeSimpleType::Piece_Lack) {
        Toast(UnitFormulas::UpgradeImpossibleStr(EUtil::UpgradeType::Unit, EUtil::UpgradeImpossibleType::Piece));
        return;
    }
    if (SocketManager* socket = LobbyNavigation::Socket()) EconomyRequests::SendUnitReinforce(*socket, selectUnitID, 2, 1);
}

void UIUnitListPopup::OnClick_Get() {
    const auto record = RecordOf(selectUnitID);
    if (!record || !record->GetEnableGet()) return;
    const qoDB::LevelupCheckForm form = UnitFormulas::GetUnitLevelUpData(selectUnitID, 0, true);
    const EUtil::UpgradeImpossibleType refusal = UnitFormulas::TotalUpgradeCheck(form);
    if (refusal != EUtil::UpgradeImpossibleType::None) {
        Toast(UnitFormulas::UpgradeImpossibleStr(EUtil::UpgradeType::Unit, refusal));
        return;
    }
    qoDB::SendUnitInfos infos{std::make_shared<qoDB::SendUnitInfo>(
        selectUnitID, 0, form.NeedGold, form.NeedMaterial1, form.NeedPiece, form.NeedMaterial1_ID)};
    if (SocketManager* socket = LobbyNavigation::Socket()) EconomyRequests::SendUnitUpgrade(*socket, infos, nullptr);
}

void UIUnitListPopup::OnClick_Exit() {
    SetActive(false);
}

void UIUnitListPopup::ReInitialize() {
    SetCurrency();
    DrawCells();  // the order stays: an obtained unit keeps its place until the list is rebuilt
    SetSelectUnit(selectUnitID);
}

void UIUnitListPopup::OnClick_Jump() {
    ReInitialize();
}
