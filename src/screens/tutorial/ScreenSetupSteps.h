// Steps that arrange or refresh another screen: a pending list arrangement for the screen that
// builds the list next, and the crafting screen's refresh with one more craft. Each keeps the
// action its template gives it.
#pragma once

#include <string_view>

#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialGroup.h"

namespace Tutorial {

// Publishes its arrangement for the target screen, then ends.
class SetUIItemSortSequence : public TutorialSequence {
public:
    TutorialUISetInfo info;
    std::string_view Kind() const override { return "SetUIItemSortSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

// Ends at once (the screens centre their lists themselves).
class SetUIItemMoveSequence : public TutorialSequence {
public:
    std::string_view Kind() const override { return "SetUIItemMoveSequence"; }
    void RunSequence() override;
};

// Gives the open crafting screen's recipe its tutorial craft back and redraws it, then moves the
// tutorial on.
class ManufactureUIUpdateSequence : public TutorialSequence {
public:
    std::string_view Kind() const override { return "ManufactureUIUpdateSequence"; }
    void RunSequence() override;
};

TutorialSequence* AddScreenSetupStepOfKind(engine::GameObject& go, std::string_view kind);

}  // namespace Tutorial
