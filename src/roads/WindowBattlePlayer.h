// A player of the battle board by the mouse of the desktop window, for scripted window runs:
// every step is a press, drag or release handed to the window (as a person's mouse makes them)
// at the pixels where the board is drawn, never a call into the board. On the player's turn it
// taps one of its units and reads the blocks the board lights up: an enemy in reach is tapped
// (the attack); otherwise the unit is let go and dragged onto the lit block nearest an enemy (the
// move), and after the move it attacks by a tap when an enemy is in reach or taps itself to stay.
// A card of the hand the action points pay for is tapped (its targets light up), let go by a
// second tap and dragged from the hand onto a lit target. When no unit is left to act
// the turn's button is clicked. Headless (no window open) the same gestures are touches at the
// same screen points. Main thread only.
#pragma once

#include <cstdint>
#include <string>

class WindowBattlePlayer {
public:
    // True when the battle waits for the player and the window has no mouse step still queued.
    static bool MayAct();
    // Takes the next step (one gesture or one reading of the board); what it did, for the log.
    static std::string Act();

    // Gestures handed over since the start, by kind (the road's report).
    struct Counts {
        int32_t selects = 0, moves = 0, attacks = 0, cards = 0, stays = 0, turnEnds = 0;
    };
    static const Counts& counts();
    static std::string Report();
    static void Reset();
};
