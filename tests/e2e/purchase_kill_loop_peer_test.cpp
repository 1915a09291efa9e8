// The shop road's money purchase with the client killed at each of its steps: the payload asked
// for, the store's charge, the receipt sent, its answer in, the store's finish, the goods shown.
// After each kill the client is started again on the same data folder and servers (the device's
// store keeps what it charged there), and the next run is killed at the next step; then whole
// runs follow until the store holds nothing unfinished. Every receipt the server saw is granted
// exactly once, nothing the store charged is left behind, and the lobby shows what the account
// holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/SocketJSONObject.h"
#include "support/RoadRun.h"

namespace purchase_kill_loop_peer_test {

namespace {

constexpr int kRunSeconds = 120;
// The purchase that goes through: the store refuses the road's first one.
constexpr const char* kCharged = "Purchase Success answer arrived";

// A line with `then` after the first line with `first` (the whole output when first is empty).
std::function<bool(const ClientProcess&)> After(std::string first, std::string then, int times = 1) {
    return [first = std::move(first), then = std::move(then), times](const ClientProcess& c) {
        const auto lines = c.Lines();
        bool started = first.empty();
        int seen = 0;
        for (const auto& l : lines) {
            if (!started) {
                started = l.find(first) != std::string::npos;
                continue;
            }
            if (l.find(then) != std::string::npos && ++seen >= times) return true;
        }
        return false;
    };
}

// The purchases the device's store still holds unfinished.
std::vector<std::string> KeptPurchases(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / "store_purchases.json");
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> ids;
    auto list = SocketJSONObject::Create(std::string_view(text.str()));
    if (!list || !list->IsArray()) return {"<unreadable>"};
    for (const auto& p : list->list()) {
        auto id = p ? p->GetField("transaction_id") : nullptr;
        ids.push_back(id ? std::string(id->str()) : "<no id>");
    }
    return ids;
}

// "gems N, gold M" of the road's goal line.
std::string ShownWallet(const std::string& out) {
    const std::string goal = "script shop-road: lobby HUD:";
    const size_t at = out.rfind(goal);
    if (at == std::string::npos) return "<no goal line>";
    const size_t end = out.find('\n', at);
    const std::string line = out.substr(at, end == std::string::npos ? std::string::npos : end - at);
    const size_t gems = line.rfind("; gems ");
    return gems == std::string::npos ? line : line.substr(gems + 2);
}

TEST(PurchaseKillLoopTest, EveryPurchaseIsAppliedOnceWhereverTheClientIsKilled) {
    // The gold row's limit would end the road after five runs: the servers list no limits.
    RoadServers servers = RoadServers::Env("TOV_SHOP_NO_LIMITS", "1");
    servers.seconds = 840;
    RoadRun run("shop-road", kRunSeconds, {}, servers);
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // The purchases the store charged, run by run (a kill may land before the line is written).
    size_t charged = run.Count(kCharged);

    struct Step {
        const char* name;
        std::function<bool(const ClientProcess&)> when;
    };
    const std::vector<Step> steps = {
        {"payload asked for", After("", "SendPayload !!!!!", 2)},
        {"store charged", After("", kCharged)},
        {"receipt sent", After(kCharged, "SendEffectuate !!!!!")},
        {"receipt answered", After(kCharged, "RecvInappEffectuate")},
        {"store finished", After(kCharged, "VX::FinishPurchase - purchaseId:GPA.")},
        {"goods shown", After("", "reward result \"Gems x100\"")},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(run.KilledWhen("shop-road", kRunSeconds, s.when)) << "not killed: the step never came\n" << run.out
                                                                        << "\nservers: " << run.servers->failure();
        charged += run.Count(kCharged);
    }
    // Whole runs until the store has nothing unfinished: each lobby entry's check finishes what
    // it can (an answer "granted before" ends a check until the next entry).
    for (int i = 0; i < 4 && !KeptPurchases(run.DataDir()).empty(); ++i) {
        run.Again("shop-road", kRunSeconds);
        ASSERT_EQ(run.exitCode, 0) << run.out;
        charged += run.Count(kCharged);
    }
    if (run.exitCode != 0 || !run.Has("script shop-road: lobby HUD:")) {
        run.Again("shop-road", kRunSeconds);
        charged += run.Count(kCharged);
    }
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(KeptPurchases(run.DataDir()), std::vector<std::string>{}) << "purchases the store charged were left";

    // Every receipt the server saw was granted once (the earlier run's "GPA.GRANTED" was granted
    // before the road began), and the last grant's wallet is what the lobby shows.
    std::map<std::string, int> granted;
    std::map<std::string, int> seen;
    std::string wallet;
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "shop:effectuate") ++seen[e.Text("transaction")];
        if (e.ev == "granted") ++granted[e.Text("transaction")];
        if ((e.ev == "granted" || e.ev == "bought") && e.json)
            wallet = "gems " + e.json->GetField("gems")->Print() + ", gold " + e.json->GetField("gold")->Print();
    }
    ASSERT_FALSE(seen.empty());
    for (const auto& [transaction, n] : seen) {
        SCOPED_TRACE(transaction);
        EXPECT_EQ(granted.count(transaction) ? granted[transaction] : (transaction == "GPA.GRANTED" ? 1 : 0), 1);
    }
    // Every purchase the store charged reached the server and was granted under its own id: none
    // lost, none taken for another.
    size_t fresh = 0;
    for (const auto& [transaction, n] : granted) fresh += transaction != "GPA.EARLIER";
    EXPECT_GE(fresh, charged);
    EXPECT_GE(charged, 6u);
    EXPECT_EQ(ShownWallet(run.out), wallet) << run.out;
}

}  // namespace

}  // namespace purchase_kill_loop_peer_test
