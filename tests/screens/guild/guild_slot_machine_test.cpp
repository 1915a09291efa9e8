// The attendance slot machine's reel on the engine's clock: where it comes to rest after its
// phases (the server's symbol when the counts before the last add up to 4, 9, 14...), a skip that
// puts the server's symbol in the window and keeps the status Skip, and the order in which the
// listeners hear a skip.
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "screens/guild/UISlotMPopup.h"
#include "support/EngineTest.h"

namespace guild_slot_machine_test {

namespace {

class GuildSlotMachineTest : public EngineTest {
protected:
    SlotMachine* Reel(std::vector<SlotMachine::SlotMachineTime> phases) {
        engine::GameObject* go = engine::GameObject::Create("Reel");
        auto* reel = go->AddComponent<SlotMachine>();
        reel->smTimes = std::move(phases);
        reel->itemHeightUnit = 100.0f;
        reel->skipEffect = engine::GameObject::Create("skipEffect");
        reel->skipEffect->SetActive(false);
        return reel;
    }
    static void Spin(SlotMachine& reel) {
        for (int i = 0; i < 2000 && !reel.IsStopped(); ++i) reel.Step(0.02f);
    }
    const std::vector<int32_t> strip{11, 12, 13, 14, 15};
};

TEST_F(GuildSlotMachineTest, TheReelRestsByTheCountsOfItsPhasesBeforeTheLast) {
    struct Case {
        std::vector<SlotMachine::SlotMachineTime> phases;
        int32_t rest;
    };
    const std::vector<Case> cases{
        {{{3, 0.4f}, {6, 0.8f}, {2, 0.5f}}, 11},  // 9 swaps, then one more item: the server's
        {{{3, 0.4f}, {5, 0.8f}, {2, 0.5f}}, 15},  // 8 swaps: the last of the five
        {{{4, 0.4f}, {1, 0.5f}}, 11},
        {{{14, 2.0f}, {1, 0.5f}}, 11},
    };
    for (const auto& c : cases) {
        SlotMachine* reel = Reel(c.phases);
        reel->StartSlotMachine(strip);
        EXPECT_TRUE(reel->IsRunning());
        Spin(*reel);
        EXPECT_TRUE(reel->IsFinish());
        EXPECT_EQ(reel->ShownItemId(), c.rest) << c.phases.size() << " phases";
        EXPECT_TRUE(reel->skipEffect->activeSelf());
    }
}

TEST_F(GuildSlotMachineTest, ASkipShowsTheServersSymbolAndTheStatusStaysSkip) {
    SlotMachine* reel = Reel({{3, 0.4f}, {5, 0.8f}, {2, 0.5f}});
    std::vector<SlotMachine::Status> heard;
    reel->onStatusChange.push_back([&heard](SlotMachine::Status s) { heard.push_back(s); });
    reel->StartSlotMachine(strip);
    for (int i = 0; i < 10; ++i) reel->Step(0.02f);
    // A second start of a turning reel skips it.
    reel->StartSlotMachine(strip);
    EXPECT_EQ(reel->SlotStatus(), SlotMachine::Status::Skip);
    EXPECT_TRUE(reel->isSkipped);
    EXPECT_EQ(reel->ShownItemId(), 11);
    EXPECT_TRUE(reel->skipEffect->activeSelf());
    // The skip handler's Finish is heard inside the Skip notification, before the later listener
    // hears Skip itself.
    EXPECT_EQ(heard, (std::vector<SlotMachine::Status>{SlotMachine::Status::Running, SlotMachine::Status::Finish,
                                                       SlotMachine::Status::Skip}));
    // Nothing moves any more.
    for (int i = 0; i < 50; ++i) reel->Step(0.02f);
    EXPECT_EQ(reel->SlotStatus(), SlotMachine::Status::Skip);
    EXPECT_EQ(reel->ShownItemId(), 11);
}

}  // namespace

}  // namespace guild_slot_machine_test
