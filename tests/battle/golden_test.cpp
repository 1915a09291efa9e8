// Every fixture under golden/ decodes and encodes back to the same bytes. Files named ts_*
// hold to-server messages, tc_* to-client messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "base/BaseLog.h"
#include "base/SocketJSONObject.h"
#include "battle/rules/BattleMessageParser.h"
#include "battle_test_tables.h"
#include "support/SourcePath.h"

namespace golden_test {

namespace {

using namespace BattleCommon;
using namespace battle_test;
namespace fs = std::filesystem;

// Two tests run the message codec over the JSON fixtures. The first decodes each fixture by the
// direction its name prefix gives, encodes the result again and compares the bytes, while sets
// gather the message and action kinds met, so that a kind without a fixture shows up at the end.
// The second derives damaged variants from the same texts and sends whatever still decodes through
// the encoder, and to-client messages on into a battle. That one battle is shared by all variants,
// so its state builds up from one to the next.
fs::path GoldenDir() {
    return SourcePath(__FILE__).parent_path() / "golden";
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    // Line ends at the end of the file are dropped, since the encoder's output is compared without
    // one and an editor may add one on saving.
    std::string text = buffer.str();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// Walks the whole JSON tree depth first, so actions nested inside other actions are counted too.
void CollectActionTypes(const SocketJSONObject& json, std::set<int32_t>& types) {
    if (json.IsObject()) {
        const auto type = json.GetField("type");
        // A "type" number alone is not enough: an object counts as an action only if it also has a
        // "timing" field.
        if (type && json.HasField("timing") && type->IsNumber())
            types.insert(static_cast<int32_t>(type->n()));
    }
    for (const auto& child : json.list())
        if (child) CollectActionTypes(*child, types);
}

TEST(GoldenTest, EveryFixtureRoundTripsByteForByte) {
    BattleMessageParser codec(std::make_shared<BattleDataBase>(StandardTables()));
    std::set<int32_t> toServer, toClient, actions;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(GoldenDir())) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        const std::string name = entry.path().filename().string();
        const std::string text = ReadText(entry.path());
        SCOPED_TRACE(name);
        std::string encoded;
        // An ASSERT below ends the whole test at the first fixture that fails to decode, while the
        // byte comparison at the end of the loop lets the remaining fixtures run.
        if (name.starts_with("ts_")) {
            const auto decoded = codec.DecodeToServer(text);
            ASSERT_TRUE(decoded.Ok()) << decoded.Error;
            ASSERT_TRUE(decoded.Message);
            toServer.insert(static_cast<int32_t>(decoded.Message->MessageType));
            encoded = codec.EncodeToServer(*decoded.Message);
        } else {
            ASSERT_TRUE(name.starts_with("tc_"));
            const auto decoded = codec.DecodeToClient(text);
            ASSERT_TRUE(decoded.Ok()) << decoded.Error;
            ASSERT_TRUE(decoded.Message);
            toClient.insert(static_cast<int32_t>(decoded.Message->MessageType));
            encoded = codec.EncodeToClient(*decoded.Message);
            CollectActionTypes(*SocketJSONObject::Create(text), actions);
        }
        EXPECT_EQ(encoded, text);
    }
    // Without this check an empty directory would show up only as three mismatched sets.
    EXPECT_GT(files, 0);
    // The fixtures cover every message kind and every action kind that has a JSON form.
    EXPECT_EQ(toServer, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(toClient, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(actions, (std::set<int32_t>{0, 1, 2, 3, 5, 6, 7, 8, 9, 12, 13, 14}));
}

}  // namespace

namespace {

// Applies an action's own change first, then those nested in it. A turn adds its first change and
// recurses into its two action lists; a skill group adds the change of each effect. An absent list
// or a null action is skipped.
void ApplyAll(const std::optional<ActionList>& actions, GameData& data, BattleDataBase& db) {
    if (!actions) return;
    for (const auto& action : *actions) {
        if (!action) continue;
        data.SetChangeBattleInfo(action->FinalGameData.get(), db);
        if (const auto* turn = dynamic_cast<const Action_Turn*>(action.get())) {
            data.SetChangeBattleInfo(turn->FirstChange.get(), db);
            ApplyAll(turn->TurnGroupAction, data, db);
            ApplyAll(turn->AdditionalAction, data, db);
        }
        if (const auto* group = dynamic_cast<const Action_SkillGroup*>(action.get()))
            for (const auto& [seq, effects] : group->SkillGroupEffects)
                for (const auto& effect : effects) data.SetChangeBattleInfo(effect->FinalGameData.get(), db);
    }
}

// Damaged fixtures (cut short, bytes replaced) decode to an error or to a message that encodes
// and applies to a battle state without harm.
TEST(GoldenTest, DamagedFixturesNeverCrash) {
    // Thousands of rejected variants: keep their error lines out of the test output.
    base::SetLogSink([](int, std::string_view) {});
    // The destructor replaces the silent sink however the scope is left, so it does not outlive
    // this test.
    struct RestoreSink {
        ~RestoreSink() { base::SetLogSink({}); }
    } restore;
    TestBattle battle = MakeBattle({1, 2}, {1, 2});
    BattleMessageParser codec(battle.database);
    const char replacements[] = {'"', '9', '-', '}', ']', ',', 'x', '0'};
    int decodedOk = 0;
    for (const auto& entry : fs::directory_iterator(GoldenDir())) {
        if (entry.path().extension() != ".json") continue;
        const std::string text = ReadText(entry.path());
        const bool toServer = entry.path().filename().string().starts_with("ts_");
        std::vector<std::string> variants;
        // Every fifth position gives two variants: the text cut off before it, and the text with
        // that one byte replaced. At 0 the cut variant is the empty string.
        for (std::size_t i = 0; i < text.size(); i += 5) {
            variants.push_back(text.substr(0, i));
            std::string changed = text;
            // Steps of 5 over 8 characters reach all of them in turn: positions 0, 5, 10 and 15
            // pick entries 0, 5, 2 and 7. Where the byte already equals its replacement, the
            // variant is the intact text.
            changed[i] = replacements[i % std::size(replacements)];
            variants.push_back(std::move(changed));
        }
        for (const std::string& variant : variants) {
            if (toServer) {
                const auto decoded = codec.DecodeToServer(variant);
                if (decoded.Message) codec.EncodeToServer(*decoded.Message);
                continue;
            }
            const auto decoded = codec.DecodeToClient(variant);
            if (!decoded.Message) continue;
            ++decodedOk;
            codec.EncodeToClient(*decoded.Message);
            ApplyAll(decoded.Message->Actions, battle.Data(), *battle.database);
        }
    }
    // At least one variant must get past the decoder, or the encode and apply steps would never
    // have run.
    EXPECT_GT(decodedOk, 0);
}

}  // namespace

}  // namespace golden_test
