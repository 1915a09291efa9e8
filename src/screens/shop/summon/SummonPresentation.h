// What the unit and spell summon presentations do alike around the summon screen they cover and
// the lobby step that plays them. Main thread only.
#pragma once

#include <memory>
#include <utility>

#include "state/EventManager.h"

namespace SummonPresentation {

// The summon screen waits hidden while a presentation plays.
void CoverSummonScreen();
// The summon screen back after a presentation, its currencies redrawn; at the presentation's own
// end (ended) its premium offer plays too.
void UncoverSummonScreen(bool ended);

// A presentation closed from outside (a close call, a new summon's reply) ends its step, but not
// when the whole scene is torn down (not closing): the queue that held the step is gone by then.
template <class Driver>
void EndStepOnClose(Driver* play, bool closing) {
    if (!play || play->ended) return;
    play->ended = true;
    std::shared_ptr<CustomEvent> step = std::move(play->ev);
    if (step && closing) step->End();
}

}  // namespace SummonPresentation
