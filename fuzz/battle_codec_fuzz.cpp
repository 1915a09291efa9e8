// Battle messages from any text decode to a message or an error, never a crash; a decoded
// message encodes and decodes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "base/BaseLog.h"
#include "battle/rules/BattleContext.h"
#include "battle/rules/BattleDataBase.h"
#include "battle/rules/BattleMessageParser.h"

namespace {
// No table rows: messages that name skills fail to decode, everything else goes through.
class EmptyTables : public BattleCommon::IBattleTables {};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const BattleCommon::BattleMessageParser parser = [] {
        base::SetLogSink([](int, std::string_view) {});
        auto context = std::make_shared<BattleCommon::BattleContext>(std::make_shared<EmptyTables>(), 1);
        return BattleCommon::BattleMessageParser(std::make_shared<BattleCommon::BattleDataBase>(context));
    }();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto toServer = parser.DecodeToServer(text);
    if (toServer.Ok() && toServer.Message) {
        auto encoded = parser.EncodeToServer(*toServer.Message);
        if (!encoded.empty() && !parser.DecodeToServer(encoded).Ok()) std::abort();
    }
    auto toClient = parser.DecodeToClient(text);
    if (toClient.Ok() && toClient.Message) {
        auto encoded = parser.EncodeToClient(*toClient.Message);
        if (!encoded.empty() && !parser.DecodeToClient(encoded).Ok()) std::abort();
    }
    return 0;
}
