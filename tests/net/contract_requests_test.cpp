// The contract attendance requests: the payloads name the player, the event and the step; each
// reply replaces the matching contract record (keeping its contract id and end), a start leaves
// no other contract in progress, a restore sets the gems to the server's amounts, and the
// popups are reached by name. A refusal changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "net/ContentRequests.h"
#include "net/ContractRequests.h"
#include "net/PlayerNetTest.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/UserContractAttendanceInfo.h"
#include "state/qoTables.h"

namespace contract_requests_test {

namespace {

using State = EUtil::ProcessState;

class ContractRequestsTest : public PlayerNetTest {
protected:
    void SetUp() override {
        PlayerNetTest::SetUp();
        t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, 500, 40);
        qoTables::List<qoDB::UserContractAttendanceInfo> list;
        for (auto [seq, state] : {std::pair{1, State::Stop}, std::pair{2, State::None}, std::pair{3, State::Complete}}) {
            auto c = std::make_shared<qoDB::UserContractAttendanceInfo>();
            c->EventID = 3001;
            c->ContractID = 10;
            c->Seq = seq;
            c->ProcessState = state;
            c->EndDateTime = base::DateTime(2030, 1, 1, 0, 0, 0);
            list.push_back(c);
        }
        t->userContractAttendanceInfos = list;
        RecordScreens();
    }
    void Recv(const std::string& event, const std::string& json) { manager->Deliver(Reply(event, json)); }
    static std::string Contract(int seq, int state) {
        return R"("contract":{"eventId":3001,"seq":)" + std::to_string(seq) +
               R"(,"contractsReward":0,"rewardDay":2,"state":)" + std::to_string(state) +
               R"(,"startDatetime":"2026-05-01 00:00:00","updateDatetime":"2026-05-02 00:00:00"})";
    }
    std::vector<State> States() const {
        std::vector<State> out;
        for (const auto& c : *t->userContractAttendanceInfos) out.push_back(c->ProcessState);
        return out;
    }
    int32_t Gems(bool paid) const { return t->Userinfo->GetCurrencyCount(EUtil::CurrencyType::Gem, paid); }
};

TEST_F(ContractRequestsTest, StartRestoreAndCancelKeepOneContractRunningAndSetTheServersGems) {
    ContractRequests::SendContractAttendanceStart(*manager, 3001, 2);
    ContractRequests::SendContractAttendanceRestore(*manager, 3001, 1);
    ContractRequests::SendContractAttendanceCancel(*manager, 3001, 2);
    std::vector<std::string> sent;
    for (const auto& e : manager->savedEmits) sent.push_back(e.ev + " " + (e.data ? e.data->Print() : ""));
    EXPECT_EQ(sent, (std::vector<std::string>{R"(contractAttendance:start {"userId":700001,"eventId":3001,"seq":2})",
                                              R"(contractAttendance:restore {"userId":700001,"eventId":3001,"seq":1})",
                                              R"(contractAttendance:cancel {"userId":700001,"eventId":3001,"seq":2})"}));

    // A start: the step runs, the stopped one goes back to none, the finished one stays.
    open = {"UIChattendanc1_Popup"};
    Recv("contractAttendance:start", R"({"res":0,"data":{)" + Contract(2, 0) + "}}");
    EXPECT_EQ(States(), (std::vector<State>{State::None, State::Processing, State::Complete}));
    const auto& started = (*t->userContractAttendanceInfos)[1];
    EXPECT_EQ(started->ContractID, 10);
    EXPECT_EQ(started->EndDateTime, base::DateTime(2030, 1, 1, 0, 0, 0));
    EXPECT_EQ(started->RewardDay, 2);
    EXPECT_EQ(screens, (std::vector<std::string>{"UIHud_Lobby.SetContract",
                                                 R"(UIChattendanc1_Popup.CompleteContract {"eventId":3001,"seq":2})"}));

    // A restore: the gems are the reply's amounts, not added to; the progress popup takes over.
    screens.clear();
    Recv("contractAttendance:restore", R"({"res":0,"data":{"gemFree":420,"gemPaid":30,)" + Contract(1, 0) + "}}");
    EXPECT_EQ(Gems(false), 420);
    EXPECT_EQ(Gems(true), 30);
    EXPECT_EQ(States(), (std::vector<State>{State::Processing, State::None, State::Complete}));
    EXPECT_EQ(screens, (std::vector<std::string>{R"(UIChattendanc3_Popup.OpenAfterRestore {"eventId":3001,"seq":1})",
                                                 "UIHud_Lobby.SetContract"}));

    // A refusal: nothing changes.
    screens.clear();
    Recv("contractAttendance:cancel", R"({"res":2,"data":{}})");
    Recv("contractAttendance:restore", R"({"res":2,"data":{}})");
    EXPECT_EQ(States(), (std::vector<State>{State::Processing, State::None, State::Complete}));
    EXPECT_EQ(Gems(false), 420);

    // A cancel with the progress popup open lets it finish; without it the HUD is refreshed.
    screens.clear();
    open = {"UIChattendanc3_Popup"};
    Recv("contractAttendance:cancel", R"({"res":0,"data":{)" + Contract(1, -1) + "}}");
    open.clear();
    Recv("contractAttendance:cancel", R"({"res":0,"data":{)" + Contract(1, -1) + "}}");
    EXPECT_EQ(States(), (std::vector<State>{State::None, State::None, State::Complete}));
    EXPECT_EQ(screens, (std::vector<std::string>{R"(UIChattendanc3_Popup.RecvContractAttendanceCancel {"eventId":3001,"seq":1})",
                                                 "UIHud_Lobby.SetContract"}));
}

}  // namespace

}  // namespace contract_requests_test
