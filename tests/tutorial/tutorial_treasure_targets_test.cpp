// The lobby treasure box's tutorial targets on its open popups: the reward popup's confirm,
// upgrade and rewards, then the upgrade popup it opens, with its missions, rewards, close and
// upgrade; the presses act as the player's.
#include <gtest/gtest.h>

#include <utility>

#include "TargetChecks.h"
#include "TutorialTestSupport.h"
#include "data/AutoBattleDataBase.h"
#include "engine/ui/UIGrid.h"
#include "net/SocketManager.h"
#include "screens/lobby/UIChestUpgradePopup.h"
#include "screens/lobby/UIMessagePopup.h"
#include "state/ItemInfo.h"

namespace tutorial_treasure_targets_test {

namespace {

using P = Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

// Two box levels: gold by the minute; the second asks for tower floor 10 passed.
constexpr const char* kBoxLevels = R"({
  "autoBattle": [],
  "autoBattleReward": [
    {"groupId": 1, "itemType": 1, "itemId": 1, "freeAmount": 10, "maxCount": 100},
    {"groupId": 2, "itemType": 1, "itemId": 1, "freeAmount": 20, "maxCount": 100}
  ],
  "autoBattleLv": [{"groupId": 2, "seq": 1, "condition": 2, "value": 10, "count": 0}]
})";

// Starts with a level 1 box and a tower floor too low for level 2, and adds a socket whose
// savedEmits list shows what each press sent. Tests move between the box's two states by changing
// LastTowerFloor.
class TreasureTargetsTest : public TutorialTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the lines after it use managers and the user info.
        TutorialTest::SetUp();
        socket = managers->AddComponent<SocketManager>();
        AutoBattleDataBase::I().InitDataTable(SocketJSONObject::Create(kBoxLevels));
        t->Userinfo->AutoBattleLevel = 1;
        t->Userinfo->LastTowerFloor = 1;
        t->Userinfo->InventoryCount = 100;  // room for the goods the box collects
    }
    void TearDown() override {
        // Both popups are closed and given a frame while the base fixture is still up, and the
        // shared reward table is reset only after that.
        UIChestUpgradePopup::SetActive(false);
        UIMessagePopup::SetActive(false);
        Frame();
        AutoBattleDataBase::ResetInstanceForTests();
        TutorialTest::TearDown();
    }
    // Opens the reward popup with a single item and runs four frames before handing it back, so
    // that callers check a popup that has had time to open.
    UIMessagePopup* OpenBox() {
        UIMessagePopup::Rewards rewards;
        auto item = std::make_shared<qoDB::ItemInfo>();
        item->ItemID = 1;
        item->FreeAmount = 1;
        rewards.push_back(item);
        UIMessagePopup::SetActive(true, 3600, std::move(rewards));
        RunFrames(4);
        return UIMessagePopup::GetInst();
    }
    // Counts exact matches of the event name over everything sent since set-up. Nothing clears the
    // list between steps, so an expected 1 means one send in the whole test so far.
    size_t Sent(std::string_view ev) const {
        size_t n = 0;
        for (const auto& e : socket->savedEmits) n += e.ev == ev;
        return n;
    }
    SocketManager* socket = nullptr;
};

TEST_F(TreasureTargetsTest, BothPopupsTargetsResolveAndTheirPressesAct) {
    // Below the next level's floor the box offers its receive; past it, its upgrade instead.
    UIMessagePopup* box = OpenBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(ExpectShownTarget(P::UILobby_Treasure_Receive), box->btnConfirm.get());
    EXPECT_EQ(ExpectShownTarget(P::UILobby_Treasure_Rewards), box->sGrid->gameObject());
    // With floor 1 against the required 10, the upgrade target must resolve to nothing, not to a
    // hidden button.
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UILobby_Treasure_UpgradeBtn, 0), nullptr);
    TutorialFunc::AlarmClickNext(P::UILobby_Treasure_Receive, 0);
    EXPECT_EQ(Sent("autoReward:get"), 1u);
    UIMessagePopup::SetActive(false);
    Frame();

    // The floor changes while the box is closed, and the box is then opened again to show its
    // other state. Floor 11 is clearly past the required 10; the exact boundary is not tested
    // here.
    t->Userinfo->LastTowerFloor = 11;
    box = OpenBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(ExpectShownTarget(P::UILobby_Treasure_UpgradeBtn), box->btnUpgrade.get());
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UILobby_Treasure_UpgradePopupUpgrade, 0), nullptr) << "not open yet";
    // This press is what opens the upgrade popup, so the targets in the table below can resolve
    // only after it and the frames that follow.
    TutorialFunc::AlarmClickNext(P::UILobby_Treasure_UpgradeBtn, 0);
    RunFrames(2);
    UIChestUpgradePopup* chest = UIChestUpgradePopup::GetInst();
    ASSERT_TRUE(chest && UIChestUpgradePopup::GetActive());
    // A null control means the target is only checked for being shown, with no particular object
    // to compare; the close target is the one such entry.
    const std::pair<P, engine::GameObject*> chestTargets[] = {
        {P::UILobby_Treasure_UpgradePopupMissions, chest->table_Condition->gameObject()},
        {P::UILobby_Treasure_UpgradePopupRewards, chest->autoRewardItem[0].labelCurrent->gameObject()},
        {P::UILobby_Treasure_UpgradePopupClose, nullptr},
        {P::UILobby_Treasure_UpgradePopupUpgrade, chest->btnUpgrade.get()},
    };
    for (const auto& [pos, control] : chestTargets) {
        engine::GameObject* go = ExpectShownTarget(pos);
        if (control) {
            EXPECT_EQ(go, control) << static_cast<int32_t>(pos);
        }
    }
    // Upgrade is pressed before close because a closed popup no longer resolves its targets, as
    // the last check confirms for the close target itself.
    TutorialFunc::AlarmClickNext(P::UILobby_Treasure_UpgradePopupUpgrade, 0);
    EXPECT_EQ(Sent("autoReward:levelUp"), 1u);
    TutorialFunc::AlarmClickNext(P::UILobby_Treasure_UpgradePopupClose, 0);
    RunFrames(2);
    EXPECT_FALSE(UIChestUpgradePopup::GetActive());
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UILobby_Treasure_UpgradePopupClose, 0), nullptr);
}

}  // namespace

}  // namespace tutorial_treasure_targets_test
