// A whole battle played AI against AI against a local rules server, with no screen and no
// waits: every request and reply travels as JSON, and a client copy of the state is kept from
// the replies' change data exactly as the battle client keeps its immediate copy.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rules/BattleEnums.h"
#include "battle/rules/GameStartInfo.h"

namespace BattleCommon {

class BattleMessageParser;
class GameData;
class IBattleTables;

struct HeadlessBattleOptions {
    // More requests than this end the battle as a failure.
    int32_t MessageCap = 3000;
    // After every reply, compare the client copy with the server state.
    bool CheckClientCopy = false;
    // Every message must encode back to the text it was decoded from.
    bool CheckCodec = false;
    // Each request and its reply as JSON text (the start reply with an empty request).
    std::function<void(std::string_view request, std::string_view reply)> OnMessage;
    // Called around each AI step (for timing).
    std::function<void(bool begin)> OnAiStep;
};

struct HeadlessBattleResult {
    bool Ended = false;
    TeamIndex Winner = TeamIndex::NoUse;
    GameResult Result = GameResult::None;
    // Half-turns played (the battle's CurrentTurn at the end).
    int32_t Turns = 0;
    int32_t Messages = 0;
    int32_t AiSteps = 0;
    // FNV-1a over every request and reply text, in order.
    uint64_t TranscriptHash = 0;
    // Empty on success: the cap, a stall, a copy or codec mismatch.
    std::string Failure;
};

HeadlessBattleResult RunHeadlessBattle(std::shared_ptr<const IBattleTables> tables,
                                       const GameStartInfo& start, int32_t seed,
                                       const HeadlessBattleOptions& options = {});

// The battles of seeds firstSeed .. firstSeed + count - 1, played on `jobs` threads at once
// (1 or less: one after another on the calling thread); the result of each seed at its place.
// A battle is the same whichever thread plays it: each has its own server, copy and AI, and
// shares only the tables, read alone. The options' callbacks are called on the playing threads.
std::vector<HeadlessBattleResult> RunHeadlessBattles(std::shared_ptr<const IBattleTables> tables,
                                                     const GameStartInfo& start, int32_t firstSeed, int32_t count,
                                                     int32_t jobs, const HeadlessBattleOptions& options = {});

// The values of a whole battle state that a client copy must agree on with the server's: every
// value a complete delta carries, deleted records left out, the cards in id order, as a flat text
// in a fixed order. It reads no change flag, so the server's consumed flags make no difference.
std::string BattleStateKey(const GameData& data, const BattleMessageParser& codec);

}  // namespace BattleCommon
