/*
 * Carries a finished synthesis through the lobby's event queue: Queue adds the step and starts its
 * group, and Show hands the rewards to the unit or spell summon screen together with a weak
 * reference to the step. When End comes, from the presentation or from a failed start of it, the
 * altar's callback runs once.
 */
#include "screens/altar/AltarSyntheticEvent.h"

#include <utility>

#include "enums/ItemEnums.h"
#include "screens/shop/summon/UIGacha.h"
#include "screens/shop/summon/UIGacha_Spell.h"
#include "state/StateLinks.h"
#include "state/SummonRecords.h"

AltarSyntheticEvent::AltarSyntheticEvent(int32_t product, std::vector<std::shared_ptr<qoDB::GachaItemInfo>> entries,
                                         std::function<void()> callback, GachaEventType kind, bool ok)
    : productID(product), rewards(std::move(entries)), Callback(std::move(callback)), eventType(kind), success(ok) {
    Type = CustomEventType::GachaPlay;
    ActiveSceneType = CustomEventActiveSceneType::Custom;
}

void AltarSyntheticEvent::Show() {
    CustomEvent::Show();
    const EUtil::GachaPlayType play = success ? EUtil::GachaPlayType::GetEffectAndResult : EUtil::GachaPlayType::OnlyResult;
    if (eventType == GachaEventType::Spell) {
        UIGacha_Spell::Play(rewards, play, weak_from_this());
        if (!UIGacha_Spell::IsInst()) End();  // no presentation could be made: the altar must not wait
        return;
    }
    UIGacha::SetLobbyBack(true);
    UIGacha::Play(rewards, play, false, productID, weak_from_this());
    if (!UIGacha::IsInst()) End();
}

void AltarSyntheticEvent::End() {
    if (IsEnded()) return;
    CustomEvent::End();
    // The base class closes the step first and the callback runs from a local after that, so an
    // End reached from inside it returns at the check above.
    if (auto cb = std::move(Callback)) cb();
}

void AltarSyntheticEvent::Queue(std::shared_ptr<AltarSyntheticEvent> step) {
    if (EventManager* events = qoDB::StateLinks::Events()) {
        events->AddEvent(std::move(step));
        events->StartEvent(false, CustomEventActiveSceneType::Custom);
    } else if (step) {
        step->End();  // no lobby queue (a test without one): the altar goes on
    }
}
