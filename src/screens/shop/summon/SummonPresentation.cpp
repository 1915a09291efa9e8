/*
 * Hides the summon popup while a presentation plays and brings it back afterwards; both calls do
 * nothing when no popup instance exists.
 */
#include "screens/shop/summon/SummonPresentation.h"

#include "screens/shop/summon/UISummonPopup.h"

namespace SummonPresentation {

void CoverSummonScreen() {
    if (UISummonPopup* screen = UISummonPopup::GetInst()) screen->gameObject()->SetActive(false);
}

void UncoverSummonScreen(bool ended) {
    UISummonPopup* screen = UISummonPopup::GetInst();
    if (!screen) return;
    screen->gameObject()->SetActive(true);
    screen->SetSummonCurrency();
    if (ended) screen->SetPremiumComPlay();
}

}  // namespace SummonPresentation
