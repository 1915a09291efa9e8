// Arbitrary requests to the rules server: one request per line of the input, played on a fresh
// battle of the rules test tables. Every request must get a reply with an error code, and a
// refused request must leave the battle state exactly as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "RulesFixture.h"
#include "base/BaseLog.h"

namespace {

using namespace rules_test;

std::string State(RulesBattle& b) {
    return b.server->HasBattle() ? b.StateJson() : std::string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto tables = [] {
        base::SetLogSink([](int, std::string_view) {});
        return MakeRulesTables();
    }();
    RulesBattle b(tables, 1);
    b.Start();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    // The state after one request is the state before the next.
    std::string state = State(b);
    for (int lines = 0; !input.empty() && lines < 48; ++lines) {
        const std::size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        if (line.rfind("> ", 0) == 0) line.remove_prefix(2);
        SocketJSONObject reply(b.server->OnMessageText(line));
        const int32_t error = reply.GetFieldInt("errorType", -1);
        if (error < 0 || !reply.HasField("msgID")) std::abort();
        std::string after = State(b);
        if (error != 0 && after != state) std::abort();
        state = std::move(after);
    }
    return 0;
}
