#include "screens/inventory/UIInventory.h"

#include <algorithm>

#include "base/CsFormat.h"
#include "data/EquipmentDataBase.h"
#include "data/UserDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "screens/lobby/LobbyUi.h"
#include "state/EquipmentItem.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UICommonPopup.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::SetText;
using LobbyUi::Show;

namespace {

using LegacyEquip = UIInventory::EquipPtr;

std::optional<EquipmentData> LegacyRow(const LegacyEquip& e) {
    return e ? EquipmentDataBase::I().GetEquipmentData(e->EquipmentID) : std::nullopt;
}

// Compares by keys in order (each +1 ascending, -1 descending); a missing row compares equal.
template <class... Keys>
bool LegacyLess(const LegacyEquip& a, const LegacyEquip& b, Keys... keys) {
    const auto ra = LegacyRow(a), rb = LegacyRow(b);
    if (!ra || !rb) return false;
    bool decided = false, less = false;
    auto step = [&](auto key) {
        if (decided) return;
        const auto [va, vb, dir] = key(*ra, *rb);
        if (va == vb) return;
        decided = true;
        less = dir > 0 ? va < vb : va > vb;
    };
    (step(keys), ...);
    return less;
}

auto LegacySortKey(int32_t (*get)(const EquipmentData&), int dir) {
    return [get, dir](const EquipmentData& a, const EquipmentData& b) { return std::tuple{get(a), get(b), dir}; };
}
int32_t LegacyCondition(const EquipmentData& r) { return r.UnitCondition; }
int32_t LegacyRarity(const EquipmentData& r) { return static_cast<int32_t>(r.Rarity); }
int32_t LegacyLevel(const EquipmentData& r) { return r.Level; }
int32_t LegacyJob(const EquipmentData& r) { return static_cast<int32_t>(r.JobType); }
int32_t LegacyType(const EquipmentData& r) { return static_cast<int32_t>(r.Type); }
int32_t LegacyAP(const EquipmentData& r) { return r.AP; }
int32_t LegacyHP(const EquipmentData& r) { return r.HP; }

void LegacyBuild(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIInventory>(root, 580);
    const char* tabs[] = {"Toggle_All", "Toggle_Attack", "Toggle_Defense", "Toggle_Etc"};
    for (int32_t i = 0; i < 4; ++i)
        Build::At(Build::Button(root, tabs[i], tabs[i] + 7, p, &UIInventory::EquipType_OnClick, 120, 50), {-500.0f + 130.0f * i, 300, 0});
    p->label_itemCount = Build::At(Build::Label(root, "label_itemCount"), {300, 300, 0});
    p->mode_Default = Build::At(Build::Child(&root, "mode_Default"), {0, -300, 0});
    Build::Button(p->mode_Default.get(), "mode_Sell_Btn", "Sell", p, &UIInventory::SellMode_OnClick);
    p->mode_Sell = LobbyUi::Hidden(Build::At(Build::Child(&root, "mode_Sell"), {0, -300, 0}));
    p->label_SellTotalPrice = Build::At(Build::Label(p->mode_Sell.get(), "label_SellTotalPrice", "0"), {-300, 0, 0});
    Build::At(Build::Button(p->mode_Sell.get(), "btn_AllSell", "All", p, &UIInventory::AllSell_OnClick), {-120, 0, 0});
    Build::At(Build::Button(p->mode_Sell.get(), "btn_SellNo", "Cancel", p, &UIInventory::SellNo_OnClick), {60, 0, 0});
    p->mode_Full = LobbyUi::Hidden(Build::At(Build::Child(&root, "mode_Full"), {300, 260, 0}));
    p->mode_None = LobbyUi::Hidden(Build::Child(&root, "mode_None"));
    p->buySlot = Build::At(Build::Button(root, "buySlot", "+", p, &UIInventory::BuySlot_OnClick, 50, 50), {420, 300, 0})->gameObject();
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIInventory::OnClick_Exit, 50, 50), {580, 320, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIInventory, LegacyBuild);


bool UIInventory::BaseComparer(const EquipPtr& a, const EquipPtr& b) {
    return LegacyLess(a, b, LegacySortKey(LegacyCondition, -1), LegacySortKey(LegacyRarity, 1), LegacySortKey(LegacyLevel, 1),
                      LegacySortKey(LegacyJob, 1), LegacySortKey(LegacyType, 1));
}
bool UIInventory::ItemGradeComparer(const EquipPtr& a, const EquipPtr& b) {
    return LegacyLess(a, b, LegacySortKey(LegacyLevel, 1), LegacySortKey(LegacyRarity, 1));
}
bool UIInventory::ItemRarityComparer(const EquipPtr& a, const EquipPtr& b) {
    return LegacyLess(a, b, LegacySortKey(LegacyRarity, 1), LegacySortKey(LegacyLevel, 1));
}
bool UIInventory::ItemAPComparer(const EquipPtr& a, const EquipPtr& b) {
    return LegacyLess(a, b, LegacySortKey(LegacyAP, 1), LegacySortKey(LegacyLevel, -1));
}
bool UIInventory::ItemHPComparer(const EquipPtr& a, const EquipPtr& b) {
    return LegacyLess(a, b, LegacySortKey(LegacyHP, 1), LegacySortKey(LegacyLevel, -1));
}

void UIInventory::Initialize() {
    InitToggle();
    Show(buySlot.get(), true);
    SetSortList();
    SetSellPrice();
}

void UIInventory::InitToggle() {
    for (auto& s : InvenSorts) {
        s = InvenSort{};
        s.sortToggles_01[0] = s.sortToggles_02[0] = s.sortToggles_03[0] = true;
    }
}

void UIInventory::SetSortList() {
    InvenSort& s = InvenSorts[static_cast<size_t>(equipType)];
    sortType_01.clear();
    for (size_t i = 0; i < s.sortToggles_01.size(); ++i)
        if (s.sortToggles_01[i]) sortType_01.push_back(static_cast<int32_t>(i));
    auto last = [](const std::vector<bool>& g) {
        int32_t at = 0;
        for (size_t i = 0; i < g.size(); ++i)
            if (g[i]) at = static_cast<int32_t>(i);
        return at;
    };
    sortType_02 = last(s.sortToggles_02);
    sortType_03 = last(s.sortToggles_03);
    if (equipType == EUtil::EquipmentType::Etc) return;
    Sorts.clear();
    inventoryCount = 0;
    const qoTables* t = RPro::LT();
    auto on = [this](int32_t pos) { return std::find(sortType_01.begin(), sortType_01.end(), pos) != sortType_01.end(); };
    if (t && t->InventoryItems)
        for (const auto& i : *t->InventoryItems) {
            if (!i || i->GetUnitID() != 0) continue;
            const auto row = LegacyRow(i);
            if (!row) {
                Debug::Log("SetInventoryItem Defense EquipData null : " + std::to_string(i->EquipmentID), DLogType::Log);
                continue;
            }
            if (equipType != EUtil::EquipmentType::None && row->Type != equipType) continue;
            ++inventoryCount;
            const int32_t job = static_cast<int32_t>(row->JobType);
            const bool listed = on(0) || (on(1) && row->JobType == EUtil::UnitJobType::Leader) || on(job + 1);
            if (listed) Sorts.push_back(i);
        }
    switch (sortType_02) {
        case 0: std::stable_sort(Sorts.begin(), Sorts.end(), &UIInventory::BaseComparer); break;
        case 1: std::stable_sort(Sorts.begin(), Sorts.end(), &UIInventory::ItemGradeComparer); break;
        case 2: std::stable_sort(Sorts.begin(), Sorts.end(), &UIInventory::ItemRarityComparer); break;
        case 3:
            // Only the two turn-battle kinds have a stat to sort by.
            if (equipType == EUtil::EquipmentType::Attack) std::stable_sort(Sorts.begin(), Sorts.end(), &UIInventory::ItemAPComparer);
            if (equipType == EUtil::EquipmentType::Defense) std::stable_sort(Sorts.begin(), Sorts.end(), &UIInventory::ItemHPComparer);
            break;
        default: break;
    }
    if (sortType_03 == 1) std::reverse(Sorts.begin(), Sorts.end());
    sellMarks.assign(Sorts.size(), false);
    const int32_t owned = t && t->Userinfo ? t->Userinfo->InventoryCount : 0;
    if (t && t->TempInventorytItems && !t->TempInventorytItems->empty())
        inventoryCount = std::min(inventoryCount + static_cast<int32_t>(t->TempInventorytItems->size()), owned + 2);
    SetText(label_itemCount.get(), base::CsFormat::Format("{0}/{1}", inventoryCount, owned));
    Show(mode_Full.get(), static_cast<int32_t>(Sorts.size()) >= owned);
    Show(mode_Sell.get(), isSellMode);
    Show(mode_Default.get(), !isSellMode);
}

void UIInventory::SetSellPrice() {
    totalPrice = 0;
    for (size_t i = 0; i < Sorts.size() && i < sellMarks.size(); ++i)
        if (sellMarks[i])
            if (const auto row = LegacyRow(Sorts[i])) totalPrice += row->SellPrice;
    SetText(label_SellTotalPrice.get(), base::CsFormat::Format("{0:#,##0}", totalPrice));
}

void UIInventory::EquipType_OnClick(GameObject* btn) {
    const std::string name = btn ? btn->name() : std::string();
    EUtil::EquipmentType next = EUtil::EquipmentType::None;
    if (name == "Toggle_Attack") next = EUtil::EquipmentType::Attack;
    if (name == "Toggle_Defense") next = EUtil::EquipmentType::Defense;
    if (name == "Toggle_Etc") next = EUtil::EquipmentType::Etc;
    equipType = next;
    isSellMode = false;
    if (next == EUtil::EquipmentType::Etc) {
        for (auto* g : {mode_Default.get(), buySlot.get(), mode_Full.get(), mode_Sell.get()}) Show(g, false);
        Show(mode_None.get(), true);
        return;
    }
    Show(mode_None.get(), false);
    Show(buySlot.get(), next == EUtil::EquipmentType::None);
    SetSortList();
    SetSellPrice();
}

void UIInventory::Sort01_OnClick(int32_t position) {
    auto& g = InvenSorts[static_cast<size_t>(equipType)].sortToggles_01;
    if (position < 0 || position >= static_cast<int32_t>(g.size())) return;
    g[position] = !g[position];
    if (position == 0 && g[0])
        std::fill(g.begin() + 1, g.end(), false);
    else if (position != 0 && g[position])
        g[0] = false;
    if (std::none_of(g.begin(), g.end(), [](bool b) { return b; })) g[0] = true;
    SetSortList();
}

void UIInventory::Sort_OnClick(int32_t group, int32_t position) {
    auto& s = InvenSorts[static_cast<size_t>(equipType)];
    auto& g = group == 2 ? s.sortToggles_02 : s.sortToggles_03;
    if (position < 0 || position >= static_cast<int32_t>(g.size())) return;
    std::fill(g.begin(), g.end(), false);
    g[position] = true;
    SetSortList();
    SetSellPrice();
}

void UIInventory::SellMode_OnClick() {
    isSellMode = !isSellMode;
    SetSortList();
    SetSellPrice();
}

void UIInventory::ToggleSell(size_t index) {
    if (!isSellMode || index >= sellMarks.size()) return;
    sellMarks[index] = !sellMarks[index];
    SetSellPrice();
}

void UIInventory::AllSell_OnClick() {
    for (size_t i = 0; i < Sorts.size() && i < sellMarks.size(); ++i) {
        const auto row = LegacyRow(Sorts[i]);
        if (row && row->Rarity == EUtil::Rarity::Normal && row->Level == 1) sellMarks[i] = true;
    }
    SetSellPrice();
}

void UIInventory::Sell_OnClick() {
    const auto n = std::count(sellMarks.begin(), sellMarks.end(), true);
    if (n > 0) lastText = base::CsFormat::Format(qoLocalization::Get("Pop_Confirm_Item_Break"), n);
}

void UIInventory::SellOk_OnClick() {
    sellItems.clear();
    for (size_t i = 0; i < Sorts.size() && i < sellMarks.size(); ++i)
        if (sellMarks[i]) sellItems.push_back({6, Sorts[i]->ID, 1});
}

void UIInventory::BuySlot_OnClick() {
    const qoTables* t = RPro::LT();
    const int32_t owned = t && t->Userinfo ? t->Userinfo->InventoryCount : 0;
    const auto product = UserDataBase::GetNextEquipSlotData(owned);
    if (!product) {
        UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE,
                                 qoLocalization::Get("Pop_Confirm_Inven_Slot_Full"), EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        return;
    }
    lastText = base::CsFormat::Format(qoLocalization::Get("Pop_Confirm_Inven_Add_Slot_Buy"), product->ActionValue - owned);
}

void UIInventory::OnClick_Exit() {
    SetActive(false);
}
