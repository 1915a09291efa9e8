/*
 * Builds a small portrait card with level, rarity frame and remove buttons, and fills it from a
 * unit record or from a bare unit id. Make returns an empty card, and one of the two Init
 * overloads must follow. Both store the costume id first, because DrawIcon reads it from the card
 * when it builds the icon name. The record form also shows the level and picks the remove button;
 * the id form hides the level.
 */
#include "screens/units/UIListItem_Ch_S_Simple.h"

#include <utility>

#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "net/SocketRequests.h"
#include "screens/lobby/LobbyUi.h"
#include "state/UnitFormulas.h"
#include "state/Unitinfo.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// The portrait is 6 smaller, 64, and lies beneath the frame of 70. The level and button offsets
// are fixed numbers and do not follow this size.
constexpr int32_t kSimpleCardSize = 70;

void BuildSimpleCard(GameObject& root) {
    auto* card = LobbyUi::RowRoot<UIListItem_Ch_S_Simple>(root);
    // No panel of its own (uC stays unset): the card draws in the list's panel, at the list's depth.
    card->uTex = Build::Texture(root, "uTex", kSimpleCardSize - 6, kSimpleCardSize - 6, 2);
    card->rarity = Build::Child(root, "rarity");
    // r + 7 drops "Rarity_", so "Rarity_Rare" uses "Frame_Ch_S_Rare". The frames stay hidden until
    // SetRarityOf finds a unit row.
    for (const char* r :
         {"Rarity_Normal", "Rarity_Rare", "Rarity_Hero", "Rarity_Legend", "Rarity_Monster", "Rarity_Event"})
        LobbyUi::Hidden(Build::Sprite(card->rarity.get(), r, std::string("Frame_Ch_S_") + (r + 7), kSimpleCardSize,
                                      kSimpleCardSize, 3)
                            ->gameObject());
    card->uLevel = Build::At(Build::OverPicture(Build::Label(root, "uLevel", "", 12)), {16, -26, 0});
    card->uLevel->set_depth(4);  // read over the portrait and its frame
    // The owner binds the remove button; the disabled one answers with the refusal itself.
    card->gRemove =
        LobbyUi::Hidden(Build::At(Build::Button(root, "gRemove", "-", 26, 26, 5), {28, 28, 0})->gameObject());
    // Sits on the same spot as gRemove, so the two must not be shown together; each remove type
    // handled in Init shows one at most.
    card->gRemove_Dis = LobbyUi::Hidden(Build::At(Build::Button(root, "gRemove_Dis", "-", card,
                                                                &UIListItem_Ch_S_Simple::OnClick_Remove_Dis, 26, 26, 5),
                                                  {28, 28, 0})
                                            ->gameObject());
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_Ch_S_Simple, UIListItem_Ch_S_Simple::kTemplate, BuildSimpleCard);

// The returned card has no unit yet. It is null, after a log, when the template or its component
// is not available.
UIListItem_Ch_S_Simple* UIListItem_Ch_S_Simple::Make(GameObject* parent) {
    GameObject* go = engine::Templates::Instantiate(kTemplate, parent ? parent->transform() : nullptr);
    auto* card = go ? go->GetComponent<UIListItem_Ch_S_Simple>() : nullptr;
    if (!card) {
        Debug::LogError(std::string("UIListItem_Ch_S_Simple: no card template ") + kTemplate);
        return nullptr;
    }
    go->transform()->set_localPosition(engine::Vector3(0, 0, 0));
    go->transform()->set_localScale(engine::Vector3(1, 1, 1));
    return card;
}

// A null unit is accepted: the level text becomes empty, unitID becomes 0 and no icon is drawn.
// The level is white unless the unit is synced, so a reused card loses the green.
void UIListItem_Ch_S_Simple::Init(std::shared_ptr<qoDB::Unitinfo> uInfo, bool isMy, int32_t costumeId,
                                  int32_t isRemove) {
    (void)isMy;
    chInfo = std::move(uInfo);
    _costumeId = costumeId;
    nRemoveType = isRemove;
    unitID = chInfo ? chInfo->UnitID : 0;
    if (engine::ui::UILabel* l = uLevel.get()) {
        engine::Show(l->gameObject(), true);
        l->set_text(chInfo ? std::to_string(chInfo->SyncLevel()) : std::string());
        l->set_color(chInfo && chInfo->IsSync ? engine::Color(0.0f, 1.0f, 0.0f, 1.0f) : engine::Color::white());
    }
    SetRarityOf(unitID);
    // The bool argument selects the overload that draws from chInfo and so passes on IsMonster. A
    // plain 0 would select the id overload, which sets unitID to 0.
    SetChIcon(false);
    // Both buttons are set in every handled case, so a reused card drops its earlier button. Any
    // other value leaves them as they were.
    switch (isRemove) {
        case kNoRemove:
            engine::Show(gRemove, false);
            engine::Show(gRemove_Dis, false);
            break;
        case kRemove:
            engine::Show(gRemove, true);
            engine::Show(gRemove_Dis, false);
            break;
        case kRemoveDisabled:
            engine::Show(gRemove, false);
            engine::Show(gRemove_Dis, true);
            break;
        default: break;
    }
}

// Works without a unit record, so there is no level to show and the icon is drawn as a
// non-monster. chInfo and the remove buttons are left alone. SetChIcon stores the unit id.
void UIListItem_Ch_S_Simple::Init(int32_t unitId, int32_t costumeId) {
    _costumeId = costumeId;
    if (engine::ui::UILabel* l = uLevel.get()) engine::Show(l->gameObject(), false);
    SetRarityOf(unitId);
    SetChIcon(unitId);
}

void UIListItem_Ch_S_Simple::SetChIcon(bool isLock) {
    (void)isLock;  // a locked unit keeps the plain icon
    if (chInfo) DrawIcon(chInfo->UnitID, chInfo->IsMonster);
}

void UIListItem_Ch_S_Simple::SetChIcon(int32_t unitId) {
    unitID = unitId;
    DrawIcon(unitId, false);
}

// The name is kept in iconName_ even when there is no texture widget. A texture that fails to load
// is only logged, with the name that was tried.
void UIListItem_Ch_S_Simple::DrawIcon(int32_t unitId, bool isMonster) {
    iconName_ = UnitFormulas::GetUnitIconString(unitId, EUtil::CostumeCheck::IdCheck, _costumeId, isMonster, "") + "_S";
    engine::ui::UITexture* tex = uTex.get();
    if (!tex) return;
    tex->mainTexture = UI::LoadTexture("icon", iconName_);
    if (!tex->mainTexture) Debug::Log("<color=red>textureName = > " + iconName_ + "</color>", DLogType::Log);
}

// Without a table row the frames stay as they were, which on a fresh card means all hidden.
void UIListItem_Ch_S_Simple::SetRarityOf(int32_t unitId) {
    if (!rarity.get()) return;
    const auto row = UnitDataBase::GetUnitMetaData(unitId);
    if (!row) return;
    UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(rarity.get()), row->Rarity);
}

// Has no effect while uC is unset, which is how the builder leaves it.
void UIListItem_Ch_S_Simple::SetDepthOrder(int32_t orNum) {
    if (engine::ui::UIPanel* p = uC.get()) p->sortingOrder = orNum;
}

// Only shows the localized refusal; the card and its unit do not change.
void UIListItem_Ch_S_Simple::OnClick_Remove_Dis() {
    SocketRequestsDetail::Toast(qoLocalization::Get("Err_Popup_Cha_1Under"));
}
