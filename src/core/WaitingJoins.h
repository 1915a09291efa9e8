// The joins of the client that no receiver takes: a name called by string with no receiver (a
// content call, a screen asked whether it is open, a HUD step, a call by name, a lobby step's
// stand-in) or a hook nothing sets, most of them test seams whose direct default runs. Every one is listed in one table
// (core/WaitingJoins.cpp), each with what it waits for; the name check (tests/core/
// name_check_test.cpp) fails on any other. An entry leaves the table when its receiver is built
// and registered: the check then fails until the line is removed.
#pragma once

#include <span>
#include <string>
#include <string_view>

struct WaitingJoin {
    std::string_view name;      // as the check names it: "UIWorldMap.Open", "SocketHooks.enterPopup"
    std::string_view waitsFor;  // the screen or feature it waits for
};

std::span<const WaitingJoin> WaitingJoins();

// One line for a debug run's start: how many of the joins are test seams whose direct default
// runs (nothing is missing there), and the others by name with what they wait for.
std::string WaitingJoinsSummary();
