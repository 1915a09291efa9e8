#include "screens/spells/UISpellImprintingPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/CFunc.h"
#include "core/enums/ItemEnums.h"
#include "core/enums/UiEnums.h"
#include "data/SkillCommonData.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "net/SocketRequests.h"
#include "screens/lobby/ContentLocks.h"
#include "screens/lobby/LobbyNavigation.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/spells/UIListItem_Skill.h"
#include "screens/spells/UISpellInfoShowPopup.h"
#include "screens/units/UIUnitList.h"
#include "screens/spells/UIListItem_SkillCard_L.h"
#include "screens/spells/UICommonCharacterPopup.h"
#include "screens/spells/UIListItem_SpellList.h"
#include "state/ItemInfo.h"
#include "state/NotifyManager.h"
#include "state/SkillDescText.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/StateLinks.h"
#include "state/UnitFormulas.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UIButtonMessage4.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "base/EnumNames.h"
#include "engine/ui/UIWidget.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;

namespace {

// Over the unit hub (600) it opens from.
constexpr int32_t kSpellCollectionDepth = 620;
constexpr int32_t kSpellMaterialItem = 7100002;
constexpr int32_t kFirstSymbol = 1000001;
constexpr EUtil::UserContents kSymbolLocks[5] = {EUtil::UserContents::NoContents, EUtil::UserContents::Spell_Holy,
                                                 EUtil::UserContents::Spell_Dark, EUtil::UserContents::Spell_Protect,
                                                 EUtil::UserContents::Spell_Wild};

void SpellToast(const char* key) {
    SocketRequestsDetail::Toast(qoLocalization::Get(key));
}
int64_t SpellGold() {
    const qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold) : 0;
}
int64_t SpellMaterial() {
    const qoTables* t = RPro::LT();
    return t ? t->GetItemCount(EUtil::ItemType::UpgradeItem, kSpellMaterialItem) : 0;
}
// The locked looks of the four lockable symbols, in tab order.
constexpr const char* kSymbolLockLooks[5] = {nullptr, "gHoly_Dis", "gDark_Dis", "gProtect_Dis", "gWlid_Dis"};
constexpr const char* kSymbolLooks[5] = {"gDestory", "gHoly", "gDark", "gProtect", "gWlid"};
constexpr EUtil::Rarity kRarities[] = {EUtil::Rarity::Normal, EUtil::Rarity::Rare,    EUtil::Rarity::Hero,
                                       EUtil::Rarity::Legend, EUtil::Rarity::Monster, EUtil::Rarity::Event};
constexpr int32_t kAcquirablePieces = 20;

std::shared_ptr<qoDB::Skill> SpellRecord(int32_t id) {
    const qoTables* t = RPro::LT();
    auto record = t ? t->GetMySkill(id) : nullptr;
    return record ? record : std::make_shared<qoDB::Skill>(id, 0, 0, 0);
}

void BuildSpellCollection(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UISpellImprintingPopup>(root, kSpellCollectionDepth);
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", 1280, 720, 0));
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UISpellImprintingPopup::OnClick_Exit, 50, 50, 3), {600, 320, 0});
    for (int i = 0; i < 5; ++i) {
        const engine::Vector3 at{-500.0f + 140.0f * static_cast<float>(i), 300, 0};
        auto* b = Build::At(Build::Button(root, kSymbolLooks[i], "", 130, 50, 3), at);
        b->onClick.push_back({p, [p, i] { p->OnClick_Toggle(i); }});
        p->symbolTabs[i] = b->gameObject();
        p->symbolTabLabels[i] = Build::Label(b->gameObject(), "label_Symbol", "", 18);
        p->symbolTabReddots[i] =
            Hidden(Build::At(Build::Sprite(b->gameObject(), "reddot", "Icon_Reddot", 20, 20, 5)->transform(), {55, 20, 0})
                       ->gameObject());
        if (!kSymbolLockLooks[i]) continue;
        // The locked look stands over the tab; its press shows the symbol's content lock.
        auto* lock = Build::At(Build::Button(root, kSymbolLockLooks[i], "", 130, 50, 4), at);
        const EUtil::UserContents content = kSymbolLocks[i];
        lock->onClick.push_back({p, [content] { ContentLocks::ShowContentsLock(content); }});
        p->symbolTabLockLabels[i] = Build::Label(lock->gameObject(), "label_Symbol", "", 18);
        p->symbolTabLocks[i] = Hidden(lock->gameObject());
    }
    p->label_SkillCount = Build::At(Build::Label(root, "label_SkillCount", "", 18), {-300, 250, 0});
    p->grid_SpellLeft = Build::At(Build::Child(root, "grid_SpellLeft")->transform(), {-350, 0, 0})->gameObject();
    p->label_CurrentGold = Build::At(Build::Label(root, "label_CurrentGold", "", 18), {300, 330, 0});
    p->label_CurrentSkillReinforce = Build::At(Build::Label(root, "label_CurrentSkillReinforce", "", 18), {450, 330, 0});

    GameObject* info = Build::At(Build::Child(root, "obj_SpellInfo")->transform(), {300, 0, 0})->gameObject();
    p->obj_SpellInfo = info;
    p->label_SpellName = Build::At(Build::Label(info, "label_SpellName", "", 20), {0, 200, 0});
    p->tr_SpellCard = Build::At(Build::Child(info, "tr_SpellCard")->transform(), {-200, 0, 0})->gameObject();
    p->spellTooltips.Build(*info, {200, 150, 0});
    p->label_SpellCurrentLevel = Build::At(Build::Label(info, "label_SpellCurrentLevel", "", 18), {0, 160, 0});
    p->label_SpellPiece = Build::At(Build::Label(info, "label_SpellPiece", "", 18), {0, 120, 0});
    p->label_SpellCurrentLevelLimit = Build::At(Build::Label(info, "label_SpellCurrentLevelLimit", "", 18), {60, 160, 0});
    p->label_SpellCurrentLevelMax =
        Hidden(Build::At(Build::Label(info, "label_SpellCurrentLevelMax", "MAX", 18), {60, 160, 0})->gameObject());
    p->tex_SpellType = Build::At(Build::Texture(info, "tex_SpellType", 40, 40), {-80, 90, 0});
    p->label_SpellType = Build::At(Build::Label(info, "label_SpellType", "", 16), {-20, 90, 0});
    p->tex_SpellSymbol = Build::At(Build::Texture(info, "tex_SpellSymbol", 40, 40), {80, 90, 0});
    p->label_SpellSymbol = Build::At(Build::Label(info, "label_SpellSymbol", "", 16), {140, 90, 0});
    p->label_TurnSkillDesc = Build::At(Build::Label(info, "label_TurnSkillDesc", "", 14), {60, 40, 0});
    p->label_RealSkillDesc = Build::At(Build::Label(info, "label_RealSkillDesc", "", 14), {60, -20, 0});
    for (EUtil::Rarity r : kRarities)
        p->spr_Rarity.emplace_back(Hidden(
            Build::At(Build::Sprite(info, "Rarity_" + base::EnumToString(r), "Frame_Rarity_" + base::EnumToString(r), 60, 20, 2)
                          ->transform(),
                      {-200, 150, 0})
                ->gameObject()));
    p->spr_SpellPieceIcons.emplace_back(
        Build::At(Build::Sprite(info, "spr_SpellPieceIcon", "Icon_Card_Normal", 24, 24, 2), {-40, 120, 0}));
    p->obj_spellImprintings = Build::At(Build::Child(info, "obj_spellImprintings")->transform(), {0, -40, 0})->gameObject();
    for (int j = 0; j < UISpellImprintingPopup::kImprintingBadges; ++j) {
        GameObject* badge = Build::At(Build::Child(p->obj_spellImprintings.get(), "obj_Imprinting_" + std::to_string(j + 1))
                                          ->transform(),
                                      {-100.0f + 50.0f * static_cast<float>(j), 0, 0})
                                ->gameObject();
        p->spellImprintingObjects[j] = badge;
        p->spellImprintingTextures[j] = Build::Texture(badge, "tex_Imprinting", 40, 40);
    }
    p->obj_spellNotEngrave = Hidden(Build::At(Build::Child(info, "obj_spellNotEngrave")->transform(), {0, -40, 0})->gameObject());
    p->obj_spellNotEngraveMessage = Hidden(
        Build::At(Build::Label(info, "obj_spellNotEngraveMessage", "", 16), {0, -200, 0})->gameObject());
    p->btn_Get = Hidden(Build::At(Build::Button(info, "btn_Get", "Get", p, &UISpellImprintingPopup::OnClick_Get), {0, -100, 0})
                            ->gameObject());
    p->btn_Get_Dis = Hidden(Build::At(Build::Button(info, "btn_Get_Dis", "Get", 160, 60), {0, -100, 0})->gameObject());
    p->btn_PieceChange = Hidden(Build::At(Build::Button(info, "btn_PieceChange", "Change", p,
                                                        &UISpellImprintingPopup::OnClick_PieceChange, 120, 50),
                                          {200, -100, 0})
                                    ->gameObject());
    p->btn_SpellLevelUp = Hidden(Build::At(Build::Button(info, "btn_SpellLevelUp", "Level up", p,
                                                         &UISpellImprintingPopup::OnClick_SpellLevelUp),
                                           {-100, -200, 0})
                                     ->gameObject());
    p->btn_Imprinting = Hidden(Build::At(Build::Button(info, "btn_Imprinting", "Engrave", p,
                                                       &UISpellImprintingPopup::OnClick_Imprinting),
                                         {100, -200, 0})
                                   ->gameObject());

    // The level-up pane, in place of the info pane while open.
    GameObject* pane = Hidden(Build::At(Build::Child(root, "Com_SpellSkillInfoLevelupCom")->transform(), {300, 0, 0})
                                  ->gameObject());
    p->Com_SpellSkillInfoLevelupCom = SkillInfoSkillLevelupCom::BuildPane(*pane);

    // The engrave view.
    GameObject* engrave = Hidden(Build::At(Build::Child(root, "obj_Imprinting")->transform(), {300, 0, 0})->gameObject());
    p->obj_Imprinting = engrave;
    p->label_Engrave = Build::At(Build::Label(engrave, "label_Engrave", "", 18), {0, 150, 0});
    p->btn_Engrave = Build::At(Build::Button(engrave, "btn_Engrave", "Engrave", p, &UISpellImprintingPopup::OnClick_Engrave),
                               {0, -200, 0})
                         ->gameObject();
    p->btn_Engrave_Dis = Build::At(Build::Button(engrave, "btn_Engrave_Dis", "Engrave", 160, 60), {0, -200, 0})->gameObject();
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UISpellImprintingPopup, BuildSpellCollection);
TOV_REGISTER_CALL(SkillInfoSkillLevelupCom, PressCheck);
TOV_REGISTER_CALL(SkillInfoSkillLevelupCom, ReleaseCheck);

// ---- the hold --------------------------------------------------------------------------------------

void SpellLevelHold::Start(int32_t currentLv, int32_t stepMax) {
    currentLv_ = currentLv;
    stepMax_ = stepMax;
    finalNextLv_ = 0;
    isPress_ = false;
}

std::optional<int32_t> SpellLevelHold::Repeat(const Affordable& affordable) {
    isPress_ = true;
    ++finalNextLv_;
    const int32_t uiLv = currentLv_ + finalNextLv_;
    if (uiLv > stepMax_) {
        finalNextLv_ = stepMax_ - currentLv_;
        return End();
    }
    if (uiLv == stepMax_) return End();
    // The button turns off as soon as the level after the shown one cannot be paid for, so the
    // hold ends on the last level the player can pay for rather than one repeat later.
    if (affordable && !affordable(finalNextLv_ + 1)) return End();
    return std::nullopt;
}

std::optional<int32_t> SpellLevelHold::Release() {
    if (!isPress_) return std::nullopt;
    return End();
}

std::optional<int32_t> SpellLevelHold::End() {
    isPress_ = false;
    const int32_t n = finalNextLv_;
    finalNextLv_ = 0;
    if (n < 1) return std::nullopt;
    return n;
}

// ---- the level-up pane -------------------------------------------------------------------------------

SkillInfoSkillLevelupCom* SkillInfoSkillLevelupCom::BuildPane(GameObject& pane) {
    auto* com = pane.AddComponent<SkillInfoSkillLevelupCom>();
    com->label_CurTurnLevel = Build::At(Build::Label(pane, "label_CurTurnLevel", "", 18), {-100, 150, 0});
    com->label_NextTurnLevel = Build::At(Build::Label(pane, "label_NextTurnLevel", "", 18), {100, 150, 0});
    com->obj_RequireMent = Build::Child(pane, "obj_RequireMent");
    com->label_NeedGold = Build::At(Build::Label(com->obj_RequireMent.get(), "label_NeedGold", "", 18), {-80, -120, 0});
    com->label_NeedMaterial1 =
        Build::At(Build::Label(com->obj_RequireMent.get(), "label_NeedMaterial1", "", 18), {80, -120, 0});
    com->btn_Levelup = Build::At(Build::Button(pane, "btn_Levelup", "Level up", com, &SkillInfoSkillLevelupCom::OnClick_LevelUp),
                                 {0, -200, 0})
                           ->gameObject();
    // Held: after 1 s one more level every 0.05 s; the release sends what was previewed.
    auto* repeat = com->btn_Levelup->AddComponent<UIButtonMessage4>();
    repeat->target1 = &pane;
    repeat->functionName1 = "PressCheck";
    repeat->trigger = engine::ui::UIButtonMessage::Trigger::OnPress;
    auto* release = com->btn_Levelup->AddComponent<engine::ui::UIButtonMessage>();
    release->target = &pane;
    release->functionName = "ReleaseCheck";
    release->trigger = engine::ui::UIButtonMessage::Trigger::OnRelease;
    com->btn_Levelup_Dis = Build::At(Build::Button(pane, "btn_Levelup_Dis", "Level up", 160, 60), {0, -200, 0})->gameObject();
    Build::At(Build::Button(pane, "btn_Close", "X", com, &SkillInfoSkillLevelupCom::OnClick_Exit, 50, 50, 3), {250, 250, 0});
    return com;
}


void SkillInfoSkillLevelupCom::SetInfo(const std::shared_ptr<qoDB::Skill>& skill) {
    skillInfo = skill;
    if (!skillInfo) return;
    currentLv = skillInfo->Level;
    const SkillData* row = SkillDataBase::I().FindSkillData(skillInfo->SkillID);
    const auto engrave = row ? SkillDataBase::I().GetSkillEngraveData(skillInfo->Engrave, row->Rarity) : std::nullopt;
    skillMaxLevel = engrave ? engrave->maxLv : -1;
    hold.Start(currentLv, skillMaxLevel);
    SetSkillUI(currentLv, false);
}

bool SkillInfoSkillLevelupCom::CanPay(int32_t levels) const {
    if (!skillInfo) return false;
    qoDB::SpellImprintingCheckForm sum;
    sum.CurMaterial1 = static_cast<int32_t>(SpellMaterial());
    for (int32_t l = skillInfo->Level; l < skillInfo->Level + levels; ++l) {
        const auto form = UnitFormulas::GetSkillUpgradeData(skillInfo->SkillID, l);
        sum.NeedGold += form.NeedGold;
        sum.NeedMaterial1 += form.NeedMaterial1;
    }
    return sum.ImpossiblePopupType() == EUtil::UpgradeImpossibleType::None;
}

void SkillInfoSkillLevelupCom::SetSkillUI(int32_t uiLv, bool isFake) {
    engine::ui::SetText(label_CurTurnLevel, "Lv." + std::to_string(uiLv));
    if (uiLv < skillMaxLevel) {
        engine::Show(obj_RequireMent, true);
        engine::ui::SetText(label_NextTurnLevel, "Lv." + std::to_string(uiLv + 1));
        const auto form = UnitFormulas::GetSkillUpgradeData(skillInfo ? skillInfo->SkillID : 0, uiLv);
        engine::ui::SetText(label_NeedGold, CFunc::T(form.NeedGold, true));
        engine::ui::SetText(label_NeedMaterial1, CFunc::T(form.NeedMaterial1, true));
        // While held the button tells whether the shown levels and the next one can be paid.
        const bool ok = isFake ? CanPay(uiLv - currentLv + 1) : form.ImpossiblePopupType() == EUtil::UpgradeImpossibleType::None;
        engine::Show(btn_Levelup, ok);
        engine::Show(btn_Levelup_Dis, !ok);
        return;
    }
    engine::Show(obj_RequireMent, false);
    engine::ui::SetText(label_NextTurnLevel, qoLocalization::Get("Lab_MaxLv"));
    engine::Show(btn_Levelup, false);
    engine::Show(btn_Levelup_Dis, true);
}

void SkillInfoSkillLevelupCom::OnClick_LevelUp() {
    if (hold.IsPress() || !skillInfo) return;
    const SkillData* row = SkillDataBase::I().FindSkillData(skillInfo->SkillID);
    const auto engrave = row ? SkillDataBase::I().GetSkillEngraveData(skillInfo->Engrave, row->Rarity) : std::nullopt;
    const int32_t maxLv = engrave ? engrave->maxLv : -1;
    if (SkillDataBase::IsEngravePossible(engrave) && skillInfo->Level >= maxLv) return SpellToast("Text_Max_Level");
    if (skillInfo->Level >= maxLv) return SpellToast("Err_Popup_NotEnough_Stamp");
    const auto form = UnitFormulas::GetSkillUpgradeData(skillInfo->SkillID, skillInfo->Level);
    switch (form.ImpossiblePopupType()) {
        case EUtil::UpgradeImpossibleType::None:
            if (SocketManager* socket = LobbyNavigation::Socket())
                EconomyRequests::SendSkillReinforce(*socket, skillInfo->SkillID, 1, 1);
            return;
        case EUtil::UpgradeImpossibleType::Gold: return SpellToast("Err_Popup_NotEnough_Gold");
        case EUtil::UpgradeImpossibleType::Material: return SpellToast("Txt_Error_Lack_Manument");
        // Two shortfalls at once have their own text rather than an empty toast.
        default: return SpellToast("Txt_Alarm_Spell_Unable_UpgradeMulti");
    }
}

void SkillInfoSkillLevelupCom::PressCheck() {
    if (!skillInfo) return;
    if (!hold.IsPress()) hold.Start(currentLv, skillMaxLevel);
    const auto send = hold.Repeat([this](int32_t levels) { return CanPay(levels); });
    // The repeat that ends the hold is drawn too: its level and the button turned off.
    const int32_t shown = currentLv + (send ? *send : hold.Levels());
    SetSkillUI(shown, true);
    if (UISpellImprintingPopup* host = UISpellImprintingPopup::GetActive() ? UISpellImprintingPopup::GetInst() : nullptr) {
        int32_t gold = 0, material = 0;
        for (int32_t l = currentLv; l < shown; ++l) {
            const auto form = UnitFormulas::GetSkillUpgradeData(skillInfo->SkillID, l);
            gold += form.NeedGold;
            material += form.NeedMaterial1;
        }
        host->SetFakeCurrency(gold, material);
    }
    if (hold.IsPress()) return;
    if (btn_Levelup)
        if (auto* repeat = btn_Levelup->GetComponent<UIButtonMessage4>()) repeat->isPress = false;
    Send(send);
}

void SkillInfoSkillLevelupCom::ReleaseCheck() {
    Send(hold.Release());
}

void SkillInfoSkillLevelupCom::Send(std::optional<int32_t> levels) {
    if (!levels || !skillInfo) return;
    if (!CanPay(*levels)) {
        Debug::Log("Send LvUp fail", DLogType::Log);
        return;
    }
    if (SocketManager* socket = LobbyNavigation::Socket())
        EconomyRequests::SendSkillReinforce(*socket, skillInfo->SkillID, 1, *levels);
}

void SkillInfoSkillLevelupCom::OnClick_Exit() {
    hold.Start(currentLv, skillMaxLevel);
    gameObject()->SetActive(false);
    // The collection first, else the detail popup.
    if (UISpellImprintingPopup::GetActive()) return UISpellImprintingPopup::GetInst()->SkillInfoLevelUpCom_Close();
    if (UISpellInfoShowPopup::GetActive()) UISpellInfoShowPopup::GetInst()->SkillInfoLevelUpCom_Close();
}

// ---- the collection ----------------------------------------------------------------------------------

void UISpellImprintingPopup::Open() {
    SetActive(true);
    if (UISpellImprintingPopup* p = GetInst()) p->Initialize_Spell();
}

void UISpellImprintingPopup::OpenEngrave(int32_t skillId) {
    SetActive(true);
    UISpellImprintingPopup* p = GetInst();
    const SkillData* row = SkillDataBase::I().FindSkillData(skillId);
    if (!p || !row) return;
    p->skillData = *row;
    p->_data = SpellRecord(skillId);
    p->selectSkillID = skillId;
    p->curSkillDeckType = static_cast<EUtil::SkillDeckType>(row->UseUnitID);
    p->isDirectImprinting = true;
    p->Initialize_Imprinting();
}

void UISpellImprintingPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    // Both looks of each tab carry the symbol's name.
    for (int i = 0; i < 5; ++i) {
        const std::string name = UnitFormulas::GetSymbolText(kFirstSymbol + i);
        engine::ui::SetText(symbolTabLabels[i], name);
        engine::ui::SetText(symbolTabLockLabels[i], name);
    }
}

void UISpellImprintingPopup::SetSymbolReddot(EUtil::SkillDeckType symbol) {
    if (symbol == EUtil::SkillDeckType::None) {
        for (int i = 0; i < 5; ++i) SetSymbolReddot(static_cast<EUtil::SkillDeckType>(kFirstSymbol + i));
        return;
    }
    const int32_t index = static_cast<int32_t>(symbol) - kFirstSymbol;
    if (index < 0 || index >= 5) return;
    const qoTables* t = RPro::LT();
    const NotifyManager* notify = NotifyManager::Existing();
    bool dot = false;
    for (const SkillData& r : SkillDataBase::I().GetSkillDatas(symbol)) {
        const auto record = t ? t->GetMySkill(r.ID) : nullptr;
        if ((notify && notify->IsDeleteConditionNoti(Notify::NotiDeleteCondition::Manage_TouchNewSkill, r.ID)) ||
            (record && record->Level == 0 && record->Piece >= kAcquirablePieces)) {
            dot = true;
            break;
        }
    }
    engine::Show(symbolTabReddots[index], dot);
}

std::vector<SkillData> UISpellImprintingPopup::SpellSort(const std::vector<SkillData>& rows) {
    const qoTables* t = RPro::LT();
    std::vector<SkillData> acquirable, owned, others;
    for (const auto& r : rows) {
        const auto record = t ? t->GetMySkill(r.ID) : nullptr;
        if (record && record->Level == 0 && record->Piece >= 20) acquirable.push_back(r);
        else if (record && record->Level >= 1) owned.push_back(r);
        else others.push_back(r);
    }
    auto byRarity = [](const SkillData& a, const SkillData& b) {
        return static_cast<int32_t>(a.Rarity) > static_cast<int32_t>(b.Rarity);
    };
    std::stable_sort(acquirable.begin(), acquirable.end(), byRarity);
    std::stable_sort(others.begin(), others.end(), byRarity);
    std::stable_sort(owned.begin(), owned.end(), [t](const SkillData& a, const SkillData& b) {
        if (a.Rarity != b.Rarity) return static_cast<int32_t>(a.Rarity) > static_cast<int32_t>(b.Rarity);
        const int32_t la = t ? t->GetMySkill(a.ID)->Level : 0;
        const int32_t lb = t ? t->GetMySkill(b.ID)->Level : 0;
        if (la != lb) return la > lb;
        return a.ID > b.ID;
    });
    std::vector<SkillData> out = std::move(acquirable);
    out.insert(out.end(), owned.begin(), owned.end());
    out.insert(out.end(), others.begin(), others.end());
    return out;
}

void UISpellImprintingPopup::Initialize_Spell() {
    uitype = SpellUIType::Spell;
    isDirectImprinting = false;
    engine::Show(obj_Imprinting, false);
    engine::Show(obj_SpellInfo, true);
    if (Com_SpellSkillInfoLevelupCom) Com_SpellSkillInfoLevelupCom->gameObject()->SetActive(false);
    // The symbols open in order: the last open one opens all before it.
    int32_t lastOpen = 0;
    for (int i = 4; i >= 1; --i)
        if (ContentLocks::IsContentOpen(kSymbolLocks[i])) {
            lastOpen = i;
            break;
        }
    // Holy alone follows its own lock when none after it is open.
    if (lastOpen == 0 && ContentLocks::IsContentOpen(kSymbolLocks[1])) lastOpen = 1;
    for (int i = 1; i < 5; ++i) engine::Show(symbolTabLocks[i], i > lastOpen);
    SetSymbolReddot(EUtil::SkillDeckType::None);
    SetSpellUI();
    SetCurrency();
}

void UISpellImprintingPopup::SetSpellUI() {
    const SkillDataBase& db = SkillDataBase::I();
    leftSkillList = SpellSort(db.GetSkillDatas(curSkillDeckType));
    const qoTables* t = RPro::LT();
    int32_t held = 0;
    for (const auto& r : leftSkillList)
        if (t && t->GetMySkill(r.ID)) ++held;
    engine::ui::SetText(label_SkillCount, UnitFormulas::GetSymbolText(static_cast<int32_t>(curSkillDeckType)) + " (" +
                                              std::to_string(held) + "/" + std::to_string(leftSkillList.size()) + ")");
    if (GameObject* grid = grid_SpellLeft.get()) {
        engine::Transform* tr = grid->transform();
        for (int32_t i = tr->childCount() - 1; i >= 0; --i) engine::Object::Destroy(tr->GetChild(i)->gameObject());
    }
    int32_t i = 0;
    for (const auto& r : leftSkillList) {
        UIListItem_SpellList* row = UIListItem_SpellList::Make(grid_SpellLeft.get(), r, i);
        if (!row) continue;
        row->gameObject()->set_name("Spell_" + std::to_string(r.ID));
        row->transform()->set_localPosition(engine::Vector3(0, static_cast<float>(230 - 115 * i), 0));
        ++i;
    }
    const bool keep = std::any_of(leftSkillList.begin(), leftSkillList.end(), [&](const SkillData& r) { return r.ID == selectSkillID; });
    if (keep) SelectedSkill(selectSkillID);
    else if (!leftSkillList.empty()) SelectedSkill(leftSkillList.front().ID);
}

void UISpellImprintingPopup::SelectedSkill(int32_t skillId) {
    const auto it = std::find_if(leftSkillList.begin(), leftSkillList.end(), [&](const SkillData& r) { return r.ID == skillId; });
    if (it == leftSkillList.end()) return;
    selectSkillID = skillId;
    const size_t at = static_cast<size_t>(it - leftSkillList.begin());
    nearID[0] = at > 0 ? leftSkillList[at - 1].ID : 0;
    nearID[1] = at + 1 < leftSkillList.size() ? leftSkillList[at + 1].ID : 0;
    SetSkillInfo(*it);
    // The rows redraw their selected and neighbour looks.
    if (GameObject* grid = grid_SpellLeft.get())
        for (int32_t c = 0; c < grid->transform()->childCount(); ++c)
            if (auto* row = grid->transform()->GetChild(c)->gameObject()->GetComponent<UIListItem_SpellList>();
                row && row->skillData)
                row->InitInfo(*row->skillData, c);
}

void UISpellImprintingPopup::SetSkillInfo(const SkillData& row) {
    skillData = row;
    _data = SpellRecord(row.ID);
    const int32_t level = _data->Level;
    SkillInfoSkillLevelupCom* pane = Com_SpellSkillInfoLevelupCom.get();
    if (NotifyManager* notify = NotifyManager::Existing())
        notify->OnDeleteNotiEvent(Notify::NotiDeleteCondition::Manage_TouchNewSkill, row.ID);
    SetSymbolReddot(static_cast<EUtil::SkillDeckType>(row.UseUnitID));
    if (level < 1 && pane && pane->gameObject()->activeSelf()) pane->OnClick_Exit();
    // Type, symbol, name.
    if (engine::ui::UITexture* tex = tex_SpellType.get()) tex->mainTexture = SkillPanelWidgets::GetTextureSkillType(row, true);
    std::string typeKey = row.TypeIconName;
    if (const size_t at = typeKey.find("Icon_"); at != std::string::npos) typeKey.replace(at, 5, "Dat_Spell_");
    engine::ui::SetText(label_SpellType, qoLocalization::Get(typeKey));
    if (engine::ui::UITexture* tex = tex_SpellSymbol.get())
        tex->mainTexture = SkillPanelWidgets::GetSymbolIconTexture(row.UseUnitID, false);
    engine::ui::SetText(label_SpellSymbol, UnitFormulas::GetSymbolText(row.UseUnitID));
    engine::ui::SetText(label_SpellName, qoLocalization::Get(row.NameID));
    Debug::Log("Spell " + std::to_string(row.ID) + " " + qoLocalization::Get(row.NameID), DLogType::Log);
    // Both descriptions at the record's level.
    std::string turn, real;
    if (auto d = CommonModel::SkillCommonData::Create(row.ID, level, _data->Grade, _data->Engrave, qoDB::BattleMode::Turn))
        turn = SkillDescText::GetSkillDesc(*d);
    if (auto d = CommonModel::SkillCommonData::Create(row.ID, level, _data->Grade, _data->Engrave, qoDB::BattleMode::Real))
        real = SkillDescText::GetSkillDesc(*d);
    engine::ui::SetText(label_TurnSkillDesc, turn);
    engine::ui::SetText(label_RealSkillDesc, real);
    // Rarity frame and piece icons.
    std::vector<GameObject*> frames;
    for (const auto& f : spr_Rarity) frames.push_back(f.get());
    UnitIconWidgets::SetRarity(frames, row.Rarity);
    for (const auto& icon : spr_SpellPieceIcons)
        if (engine::ui::UISprite* sprite = icon.get()) sprite->set_spriteName("Icon_Card_" + base::EnumToString(row.Rarity));
    SetPeiceCount(row);
    // The level against the current engrave step's limit, and the engrave badges.
    const SkillDataBase& db = SkillDataBase::I();
    const auto step = db.GetSkillEngraveData(_data->Engrave, row.Rarity);
    const int32_t stepMax = step ? step->maxLv : -1;
    engine::ui::SetText(label_SpellCurrentLevel, "Lv." + std::to_string(level));
    engine::ui::SetText(label_SpellCurrentLevelLimit, "/" + std::to_string(stepMax));
    if (engine::ui::UILabel* limit = label_SpellCurrentLevelLimit.get()) limit->gameObject()->SetActive(level < stepMax);
    engine::Show(label_SpellCurrentLevelMax, level >= stepMax);
    engine::Show(obj_spellImprintings, row.engraveOn);
    engine::Show(obj_spellNotEngrave, !row.engraveOn);
    engine::Show(obj_spellNotEngraveMessage, !row.engraveOn);
    // A reached step shows its badge art; a step not reached is its slot dimmed, without loading
    // art the client may not ship.
    for (int j = 0; j < kImprintingBadges; ++j) {
        engine::ui::UITexture* tex = spellImprintingTextures[j].get();
        const bool reached = j < _data->Engrave;
        if (reached) {
            UnitIconWidgets::SetSkillImprinting(spellImprintingObjects[j].get(), tex, j + 1, false);
        } else {
            engine::Show(spellImprintingObjects[j], true);
            if (tex) tex->mainTexture = nullptr;
        }
        if (tex) tex->set_color(reached ? engine::Color::white() : engine::Color::gray());
    }
    engine::Show(btn_SpellLevelUp, row.engraveOn && level >= 1);
    engine::Show(btn_Imprinting, row.engraveOn && level >= 1);
    // The piece change is offered for an owned spell; its press checks the pieces.
    engine::Show(btn_PieceChange, level >= 1);
    if (level < 1) {
        const auto form = UnitFormulas::GetSkillUpgradeData(row.ID, 0);
        engine::Show(btn_Get, _data->Piece >= form.NeedPiece);
        engine::Show(btn_Get_Dis, _data->Piece < form.NeedPiece);
    } else {
        engine::Show(btn_Get, false);
        engine::Show(btn_Get_Dis, false);
    }
    if (pane) pane->SetInfo(_data);
    // The large card: made once, refilled for each spell.
    if (UIListItem_SkillCard_L* card = spellSkillCard.get()) {
        card->InitInfo(row, true, false, level, 0, 0, qoDB::BattleMode::Turn);
    } else if (GameObject* anchor = tr_SpellCard.get()) {
        for (int32_t i = anchor->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(anchor->transform()->GetChild(i)->gameObject());
        spellSkillCard = UIListItem_SkillCard_L::Make(anchor, row, true, false, level, 0, 0, qoDB::BattleMode::Turn);
    }
    if (UIListItem_SkillCard_L* card = spellSkillCard.get())
        card->SetUpgradeArrow(UIListItem_Skill::EngravePossible(*_data, row), UIListItem_Skill::LevelUpPossible(*_data, row));
    spellTooltips.Fill(row.ID, std::max(level, 1), _data->Grade, _data->Engrave);
    if (uitype == SpellUIType::Imprinting) Initialize_Imprinting();
}

void UISpellImprintingPopup::SetPeiceCount(const SkillData& row) {
    const int32_t held = _data ? _data->Piece : 0;
    std::string text = std::to_string(held);
    const SkillDataBase& db = SkillDataBase::I();
    const auto step = _data ? db.GetSkillEngraveData(_data->Engrave, row.Rarity) : std::nullopt;
    // Below the final level an engravable spell shows what the next step asks, red while short.
    if (row.engraveOn && _data && _data->Level < db.FinalMaxLevelFromEngraveData(row.Rarity) &&
        SkillDataBase::IsEngravePossible(step))
        text = (held < step->pieceNum ? "[ff0000]" : "[ffffff]") + text + "[-]/" + std::to_string(step->pieceNum);
    engine::ui::SetText(label_SpellPiece, text);
}

void UISpellImprintingPopup::OnClick_Toggle(int32_t index) {
    if (index >= 1 && index <= 4 && !ContentLocks::IsContentOpen(kSymbolLocks[index]))
        return ContentLocks::ShowContentsLock(kSymbolLocks[index]);
    const auto symbol = static_cast<EUtil::SkillDeckType>(kFirstSymbol + (index >= 1 && index <= 4 ? index : 0));
    if (symbol == curSkillDeckType) return;
    curSkillDeckType = symbol;
    SetSpellUI();
}

void UISpellImprintingPopup::OnClick_PieceChange() {
    if (!_data || !skillData) return;
    const int32_t need = skillData->Rarity == EUtil::Rarity::Normal ? NormalPieceCount : RarePieceCount;
    if (_data->Piece < need) return SocketRequestsDetail::Toast(qoLocalization::Get("1215"));
    const int32_t skillId = skillData->ID;
    UICommonCharacterPopup::SetActive(
        true,
        [skillId] {
            SocketManager* socket = LobbyNavigation::Socket();
            if (!socket) return;
            EconomyRequests::SendSkillReinforce(*socket, skillId, 3, 1);
        },
        nullptr, qoLocalization::Get("Txt_Title_Spellchange"), qoLocalization::Get("Txt_Notice_Spellchange"));
}

void UISpellImprintingPopup::OnClick_Get() {
    if (!_data || !skillData) return;
    const auto form = UnitFormulas::GetSkillUpgradeData(skillData->ID, 0);
    if (_data->Piece < form.NeedPiece) {
        SocketRequestsDetail::Toast(qoLocalization::Get("1215"));
        return;
    }
    auto info = std::make_shared<qoDB::SendSkillInfo>();
    info->SkillID = skillData->ID;
    info->Level = _data->Level;
    info->UsePiece = form.NeedPiece;
    info->UseMaterialID = form.NeedMaterial1_ID;
    info->UseMaterialCount = form.NeedMaterial1;
    info->UseGold = form.NeedGold;
    info->DirectShowEvent = true;
    if (SocketManager* socket = LobbyNavigation::Socket()) EconomyRequests::SendSkillUpGrade(*socket, {info}, nullptr);
}

void UISpellImprintingPopup::OnClick_SpellLevelUp() {
    engine::Show(obj_SpellInfo, false);
    if (SkillInfoSkillLevelupCom* pane = Com_SpellSkillInfoLevelupCom.get()) {
        pane->gameObject()->SetActive(true);
        pane->SetInfo(_data);
    }
}

void UISpellImprintingPopup::SkillInfoLevelUpCom_Close() {
    engine::Show(obj_SpellInfo, true);
}

void UISpellImprintingPopup::OnClick_Imprinting() {
    if (!skillData || !skillData->engraveOn) return SpellToast("Txt_Carve_Impossible_Spell");
    Debug::Log("Spell Engrave", DLogType::Log);
    Initialize_Imprinting();
}

void UISpellImprintingPopup::Initialize_Imprinting() {
    uitype = SpellUIType::Imprinting;
    engine::Show(obj_SpellInfo, false);
    engine::Show(obj_Imprinting, true);
    if (!_data || !skillData) return;
    const auto row = SkillDataBase::I().GetSkillEngraveData(_data->Engrave, skillData->Rarity);
    const bool engravable = SkillDataBase::IsEngravePossible(row);
    engine::ui::SetText(label_Engrave, std::to_string(_data->Engrave) + " Lv." + std::to_string(_data->Level) + "/" +
                                           std::to_string(row ? row->maxLv : 0));
    const bool affordable = engravable && _data->Piece >= row->pieceNum && SpellGold() >= row->gold;
    engine::Show(btn_Engrave, affordable);
    engine::Show(btn_Engrave_Dis, !affordable);
    SetCurrency();
}

void UISpellImprintingPopup::OnClick_Engrave() {
    if (!_data || !skillData) return;
    const auto row = SkillDataBase::I().GetSkillEngraveData(_data->Engrave, skillData->Rarity);
    if (!SkillDataBase::IsEngravePossible(row)) return SpellToast("Txt_Carve_Impossible_Spell");
    if (_data->Piece < row->pieceNum) return SpellToast("Txt_skill_Engrave_Impossible");
    if (SpellGold() < row->gold) return SpellToast("Err_Popup_NotEnough_Gold");
    if (SocketManager* socket = LobbyNavigation::Socket()) EconomyRequests::SendSkillReinforce(*socket, _data->SkillID, 2, 1);
}

void UISpellImprintingPopup::SetCurrency() {
    engine::ui::SetText(label_CurrentGold, CFunc::T(SpellGold(), true));
    engine::ui::SetText(label_CurrentSkillReinforce, CFunc::T(SpellMaterial(), true));
}

void UISpellImprintingPopup::SetFakeCurrency(int32_t minusGold, int32_t minusReinforce) {
    engine::ui::SetText(label_CurrentGold, CFunc::T(SpellGold() - minusGold, true));
    engine::ui::SetText(label_CurrentSkillReinforce, CFunc::T(SpellMaterial() - minusReinforce, true));
}

void UISpellImprintingPopup::ReInitialize(int32_t skillId) {
    SetCurrency();
    if (uitype == SpellUIType::Imprinting) {
        _data = SpellRecord(skillId);
        return Initialize_Imprinting();
    }
    ReInitialize_Spell(skillId);
}

void UISpellImprintingPopup::ReInitialize_Spell(int32_t skillId) {
    uitype = SpellUIType::Spell;
    engine::Show(obj_Imprinting, false);
    const bool paneOpen = Com_SpellSkillInfoLevelupCom && Com_SpellSkillInfoLevelupCom->gameObject()->activeSelf();
    engine::Show(obj_SpellInfo, !paneOpen);
    selectSkillID = skillId;
    SetSpellUI();
    SetCurrency();
}

void UISpellImprintingPopup::OnClick_Exit() {
    if (uitype == SpellUIType::Imprinting && !isDirectImprinting) return ReInitialize_Spell(selectSkillID);
    Close();
    if (UIUnitList::GetActive()) UIUnitList::GetInst()->ReInitialize();
}

namespace {
int32_t SpellIdOf(const SocketJSONObject::Ptr& arg) {
    return arg ? arg->GetFieldInt("skillId", 0) : 0;
}
}  // namespace

TOV_CONTENT_SCREEN("UISpellImprintingPopup", [] { return UISpellImprintingPopup::GetActive(); });
TOV_CONTENT_CALL("UISpellImprintingPopup.ReInitialize", [](const SocketJSONObject::Ptr& arg) {
    if (UISpellImprintingPopup::GetActive()) UISpellImprintingPopup::GetInst()->ReInitialize(SpellIdOf(arg));
});
// The piece exchange's reply: the engrave view of the selection, with the new piece counts.
TOV_CONTENT_CALL("UISpellImprintingPopup.Initialize_Imprinting", [](const SocketJSONObject::Ptr&) {
    UISpellImprintingPopup* p = UISpellImprintingPopup::GetActive() ? UISpellImprintingPopup::GetInst() : nullptr;
    if (!p || !p->skillData) return;
    p->_data = SpellRecord(p->skillData->ID);
    p->Initialize_Imprinting();
});
TOV_CONTENT_CALL("UISpellImprintingPopup.ReInitialize_Spell", [](const SocketJSONObject::Ptr& arg) {
    if (UISpellImprintingPopup::GetActive()) UISpellImprintingPopup::GetInst()->ReInitialize_Spell(SpellIdOf(arg));
});
