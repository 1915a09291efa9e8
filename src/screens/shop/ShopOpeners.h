// What other screens open of the shop screens, declared without the screens' own headers: the lobby
// and the screens below it call these without including the shop screens (whose sources include the
// screens they open), so no circle of includes runs through the folders. Each is defined in the
// opened screen's own source.
#pragma once

#include <cstdint>
#include <memory>

namespace qoDB {
class EventInfo;
class StoreItem;
}  // namespace qoDB

// The purchases' lobby entry (InappPurchase::LobbyEntry).
void InappPurchaseLobbyEntry();
// The first payment offer of an event, tied to no lobby step (UIFirstPaid_Popup::Open).
void OpenFirstPaid(std::shared_ptr<qoDB::EventInfo> ev);
// A box's odds (UIProbabilityInfoPopup::Open, the default kind).
void OpenProbabilityInfo(int32_t ratioInfo);
// The summon screens shown again under a closing detail popup, when they exist (UIGacha_Spell,
// UIGacha, UIUSuggestionPopup); the unit summon says whether there was one.
void ShowSpellGacha();
bool ShowUnitGacha();
void ShowUnitSuggestion();
// A costume bought with money (UIStoreBuyPopup on the costume cash target).
void OpenStoreBuyCostume(const std::shared_ptr<qoDB::StoreItem>& item);
