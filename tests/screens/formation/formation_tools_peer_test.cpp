// Saved teams against the local game server (tests/peers/game/deck.js): a common team renamed
// from the list of teams, and the story deck exported into an empty common slot and imported back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FormationTestSupport.h"
#include "engine/ui/UIInput.h"
#include "screens/formation/FormationTeams.h"
#include "support/NodePeer.h"
#include "core/CFunc_LinkFlags.h"
#include "support/LocalServersFixture.h"

namespace formation_tools_peer_test {

namespace {

using EUtil::BattleSlotMode;

// Drives the saved-team popups and the formation screen against a game server running locally, so
// that the name, units and toasts checked here come out of real replies. Connect has to succeed
// first, and later steps wait with PumpUntil because a reply arrives while frames run.
class FormationTeamsPeerTest : public WithLocalServers<FormationTest> {
protected:
    // A failed ASSERT leaves the test body at once and skips its own closing calls, so the three
    // popups are closed here, before the base fixture is taken down.
    void TearDown() override {
        UISelectDeckPopup::SetActive(false);
        UISelectTeamPopup::SetActive(false);
        UITeamnameChangePopup::SetActive(false);
        FormationTest::TearDown();
    }

};

TEST_F(FormationTeamsPeerTest, RenameExportAndImportGoThroughTheServer) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    manager->SendDeckList(BattleSlotMode::Common, EUtil::LoadDeckAfterAction::None, {1});
    ASSERT_TRUE(PumpUntil([&] { return t->GetDeckSlot(BattleSlotMode::Common, 1) != nullptr; }));

    UISelectTeamPopup::InitUI();
    ASSERT_EQ(UISelectTeamPopup::GetInst()->Row(1)->TeamName(), "Alpha");
    UITeamnameChangePopup::InitUI(t->GetDeckSlot(BattleSlotMode::Common, 1));
    UITeamnameChangePopup::GetInst()->input_Teamname->GetComponent<engine::ui::UIInput>()->set_value("Mine");
    UITeamnameChangePopup::GetInst()->OnClick_Change();
    // The slot is looked up afresh at each poll, so the wait holds whether the reply edits the
    // record or puts another in its place.
    ASSERT_TRUE(PumpUntil([&] { return t->GetDeckSlot(BattleSlotMode::Common, 1)->Name == "Mine"; }));
    EXPECT_EQ(UISelectTeamPopup::GetInst()->Row(1)->TeamName(), "Mine");
    UISelectTeamPopup::SetActive(false);

    // The story deck (unit 1001) into the empty slot 4, then team "Mine" back into the story deck.
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    extra->StroyPvEId = 10101;
    FormationEntry::OnFormation(BattleSlotMode::MainStory, 0, extra, 0);
    ASSERT_TRUE(PumpUntil([&] { return UIFormation::GetActive(); }));
    // The screen's own spell save goes first.
    ASSERT_TRUE(PumpUntil([&] { return LogContains("RecvDeckSave  : [SocketIOEvent: name=deck:save, data={\"res\":0,\"data\":{\"deck\":{\"id\":101"); }));
    RunFrames(10);
    UIFormation* f = Screen();
    f->OnClick_MakeTeam();
    f->OnClick_ExportTeam();
    // Rows count from zero: row 4 is the fifth, which is why the exported team is named "Team 5"
    // below.
    UISelectDeckPopup::GetInst()->Row(4)->OnClick_Select();
    UISelectDeckPopup::GetInst()->OnClick_Confirm();
    ASSERT_TRUE(PumpUntil([&] { return !toasts.empty() && toasts.back() == "Txt_Msg_Export_Complete"; }));
    auto exported = t->GetDeckSlot(BattleSlotMode::Common, 4);
    ASSERT_TRUE(exported);
    EXPECT_EQ(exported->Name, "Team 5");
    EXPECT_EQ(UnitsOf(*exported), "1:1001 ");

    f->OnClick_MakeTeam();
    f->OnClick_LoadTeam();
    UISelectDeckPopup::GetInst()->Row(1)->OnClick_Select();
    UISelectDeckPopup::GetInst()->OnClick_Confirm();
    // The import has its own toast text, so the export toast already in the list cannot end this
    // wait early.
    ASSERT_TRUE(PumpUntil([&] { return !toasts.empty() && toasts.back() == "Txt_Msg_Import_Complete"; }));
    auto story = t->GetDeckSlot(BattleSlotMode::MainStory, 0);
    EXPECT_EQ(UnitsOf(*story), "2:1002 7:1003 ");
    EXPECT_EQ(story->Name, "Story") << "an import keeps the deck's own name";
    // The stored deck and the screen's working copy are separate records, so both are checked
    // after the import.
    EXPECT_EQ(UnitsOf(*f->currentSlot), "2:1002 7:1003 ");
}

}  // namespace

}  // namespace formation_tools_peer_test
