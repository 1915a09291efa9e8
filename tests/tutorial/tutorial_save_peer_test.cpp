// A tutorial's save step against the local game server (tests/peers/game/tutorial.js): the save
// goes out with the player and the tutorial's id, the server records it, its reply marks the
// tutorial done and moves the group on; a refused save shows its message and the tutorial goes
// on without it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "flow/Managers.h"
#include "data/DataTestSupport.h"
#include "data/UserDataBase.h"
#include "engine/device/PlayerPrefs.h"
#include "net/NetTestSupport.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "support/LocalServersFixture.h"
#include "tutorial/TutorialController.h"

namespace tutorial_save_peer_test {

namespace {

// SetUp gives this one id to both the connection's userId and the game state's Userinfo, so the
// two name the same player.
constexpr int64_t kUser = 700101;

// Sets an environment variable for as long as the object lives. The destructor unsets it rather
// than putting back an earlier value, and only the name's pointer is kept, so the name must
// outlive the object, as a string literal does.
class SaveSwitch {
public:
    SaveSwitch(const char* name, const char* value) : name_(name) { setenv(name, value, 1); }
    ~SaveSwitch() { unsetenv(name_); }

private:
    const char* name_;
};

class TutorialSavePeerTest : public WithLocalServers<NetTest> {
protected:
    void SetUp() override {
        WithLocalServers<NetTest>::SetUp();
        ASSERT_TRUE(engine::PlayerPrefs::Open(dataFolder() / "prefs.db"));
        managers->AddComponent<Managers>();
        ASSERT_TRUE(Managers::I() && Managers::CurrentSocket());
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        t = RPro::LT();
        userId = kUser;
        t->Userinfo->ObjectID = kUser;
        // Tutorial 1 is already done and 15 is not, so Done(15) can turn true only through the
        // save under test.
        t->CompleteTutorials = std::vector<int32_t>{1};
        Tutorial::WireHooks();
        UserDataBase::ResetInstanceForTests();
        // The fixture's user table keeps its other fields; only tutorialSequence is replaced, by
        // the single row 15 that RunSaveTutorial looks up. This comes after the reset so that the
        // new instance reads it.
        auto doc = ReadTableFixture("user");
        doc->SetField("tutorialSequence", SocketJSONObject::Create(
            R"([{"id": 15, "startOption": 0, "param": 14, "startCondition": 0, "prefab": "Tuto_Save", "rewardGroupId": 0}])"));
        UserDataBase::I().InitDataTable(doc);
    }
    void TearDown() override {
        if (HasFailure())
            for (const auto& m : logs()) std::cerr << "  log: " << m.condition << "\n";
        // The controller holds row 15 from UserDataBase, so it goes before that instance is reset.
        if (auto* c = Tutorial::TutorialController::Existing()) engine::Object::DestroyImmediate(c->gameObject());
        UserDataBase::ResetInstanceForTests();
        WithLocalServers<NetTest>::TearDown();
        qoDB::mgr::ResetForTests();
        engine::PlayerPrefs::Close();
    }
    // Runs the tutorial of row 15 (a save step, then a wait) from a template built here.
    void RunSaveTutorial() {
        Tutorial::TutorialController* c = Tutorial::TutorialController::Inst();
        // The group is built and started by hand instead of through TutorialStart, so the row has
        // to be set here, before Init starts the save step that needs the tutorial's id.
        c->CurrentTutorialData = UserDataBase::GetTutorialSequenceData(15);
        Tutorial::TutorialGroup* g = Tutorial::Templates::Build(R"({"steps": [
            {"kind": "SaveTutorialSequence", "name": "Save"},
            {"kind": "ActionWaitSequence", "name": "After", "Wait": true}]})", "Tuto_Save", c->transform());
        ASSERT_TRUE(g);
        c->CurrentTutorialGroup = engine::Ref<Tutorial::TutorialGroup>(g);
        // With -1 the group begins at its first step: the first test reads "Save" right after this
        // call.
        g->Init(-1);
    }
    // Gives an empty string when there is no controller, group or step, so a comparison fails or
    // PumpUntil keeps waiting instead of reading through null.
    std::string CurrentStep() const {
        auto* c = Tutorial::TutorialController::Existing();
        auto* s = c && c->CurrentTutorialGroup ? c->CurrentTutorialGroup->CurrentSequence() : nullptr;
        return s ? s->gameObject()->name() : std::string();
    }
    // A player without a list of completed tutorials counts as not done.
    bool Done(int32_t id) const {
        return t->CompleteTutorials && std::find(t->CompleteTutorials->begin(), t->CompleteTutorials->end(), id) !=
                                           t->CompleteTutorials->end();
    }
    // Counts what the server recorded, not what the client sent: a refused save leaves this at 0.
    int Saves() const {
        int n = 0;
        for (const auto& e : servers->Events())
            if (e.ev == "tutorialSave") ++n;
        return n;
    }

    qoTables* t = nullptr;
};

TEST_F(TutorialSavePeerTest, TheSaveStepWaitsForTheServerAndMarksTheTutorialDone) {
    Connect();
    RunSaveTutorial();
    EXPECT_EQ(CurrentStep(), "Save") << "the step waits for the reply";
    ASSERT_TRUE(PumpUntil([&] { return CurrentStep() == "After"; }));
    EXPECT_EQ(Saves(), 1);
    EXPECT_TRUE(Done(15));
    EXPECT_EQ(t->LastClearTutorialID, 15);
}

TEST_F(TutorialSavePeerTest, ARefusedSaveShowsItsMessageAndTheTutorialGoesOn) {
    // Set before Connect and kept until the test ends, so the switch is in place for the whole
    // exchange.
    SaveSwitch refuse("TOV_TUTORIAL_SAVE_REFUSE", "7");
    Connect();
    RunSaveTutorial();
    ASSERT_TRUE(PumpUntil([&] { return CurrentStep() == "After"; }));
    EXPECT_EQ(Saves(), 0);
    EXPECT_TRUE(Done(15)) << "done on this device: the lobby does not play it again";
    EXPECT_FALSE(popups.empty()) << "the refusal's message (closing it sends the save again)";
}

}  // namespace

}  // namespace tutorial_save_peer_test
