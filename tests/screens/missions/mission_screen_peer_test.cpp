// The mission screen against the local game server (tests/peers/game/mission.js): a refused claim
// shows the server's message and leaves the screen as it was, a ready daily mission is collected
// and the tab redraws from the reply, then receive-all and a reward box of the points gauge.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "MailBoxTestSupport.h"
#include "data/MissionDataBase.h"
#include "engine/ui/UIDriver.h"
#include "net/SocketHooks.h"
#include "screens/missions/UIAllmissionPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "state/PassAttendanceRecords.h"

namespace mission_screen_peer_test {

namespace {

using MP = EUtil::MissionProcessType;
using engine::ui::UIDriver;

std::shared_ptr<qoDB::MissionData> Record(int32_t group, int32_t count, MP state) {
    auto m = std::make_shared<qoDB::MissionData>();
    m->groupId = group;
    m->missionCount = count;
    m->receiveReward = state;
    return m;
}

class MissionScreenPeerTest : public MailBoxPeerTest {
protected:
    void SetUp() override {
        MailBoxPeerTest::SetUp();
        std::ifstream in(std::string(TOV_PEERS_DIR) + "/fixtures/tables/mission.json");
        std::stringstream text;
        text << in.rdbuf();
        MissionDataBase::ResetInstanceForTests();
        MissionDataBase::I().InitDataTable(SocketJSONObject::Create(text.str()));
        SocketHooks::Get().commonPopup = [this](bool show, auto, auto, EUtil::COMMONPOPUP_TYPE, const std::string& desc,
                                                EUtil::COMMONPOPUP_NOTI_TYPE) {
            if (show) messages.push_back(desc);
        };
    }
    void TearDown() override {
        if (UIAllmissionPopup* p = UIAllmissionPopup::GetInst()) engine::Object::DestroyImmediate(p->gameObject());
        SocketHooks::Get().commonPopup = nullptr;
        MissionDataBase::ResetInstanceForTests();
        MailBoxPeerTest::TearDown();
    }
    static constexpr const char* kClaim = "uScrollView/uGrid/ListItem_Mission_0/gMain/uCompletedBtn";
    std::vector<std::string> messages;
};

TEST_F(MissionScreenPeerTest, ACollectedMissionRedrawsTheTabAndARefusedClaimLeavesTheScreenUsable) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    // 108 is already received: it stays the second row, after the one claimed here.
    t->DailyMission = {Record(100, 0, MP::process), Record(106, 3, MP::complete), Record(108, 3, MP::received)};
    UIAllmissionPopup::Open();
    UIAllmissionPopup* p = UIAllmissionPopup::GetInst();
    ASSERT_TRUE(p);
    Frame();
    ASSERT_EQ(p->Rows().size(), 2u);
    ASSERT_EQ(p->Rows()[0]->ShownButton(), "claim");
    int32_t builds = p->Builds();
    const int64_t gems = t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem);

    ASSERT_TRUE(UIDriver::Click(p->gameObject(), kClaim));
    ASSERT_TRUE(PumpUntil([&] { return p->Builds() > builds; })) << "the tab was not redrawn";
    EXPECT_EQ(t->FindMission(EUtil::MissionType::Daily, 106)->receiveReward, MP::received);
    EXPECT_EQ(t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem), gems + 10);
    ASSERT_EQ(p->Rows().size(), 2u);
    EXPECT_EQ(p->Rows()[0]->ShownButton(), "disabled");
    EXPECT_TRUE(p->Rows()[0]->gComplete->activeSelf());
    EXPECT_TRUE(p->Btn_DisAllReward->activeSelf());

    // The reward shows over the mission screen; the player closes it.
    ASSERT_TRUE(PumpUntil([] { return UIStoreResultPopup::GetActive(); })) << "no reward popup";
    ASSERT_TRUE(UIDriver::Click(UIStoreResultPopup::GetInst()->gameObject(), "btn_Close"));
    Frame();
    EXPECT_FALSE(UIStoreResultPopup::GetActive());

    // A stale record (another device took it): the server refuses, its message shows and the
    // screen keeps its rows and buttons.
    t->FindMission(EUtil::MissionType::Daily, 106)->receiveReward = MP::complete;
    p->SetData(p->SelectMission);
    Frame();
    builds = p->Builds();
    ASSERT_TRUE(UIDriver::Click(p->gameObject(), kClaim));
    ASSERT_TRUE(PumpUntil([&] { return !messages.empty(); })) << "no message for the refusal";
    EXPECT_EQ(p->Builds(), builds);
    ASSERT_EQ(p->Rows().size(), 2u);
    EXPECT_EQ(p->Rows()[0]->ShownButton(), "claim");
    EXPECT_TRUE(UIAllmissionPopup::GetActive());
}

}  // namespace

}  // namespace mission_screen_peer_test
