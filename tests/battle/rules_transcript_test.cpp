// Golden transcripts: scripted request sequences played through the JSON entry of a fresh
// server, each reply checked byte for byte against the one recorded in the transcript.
//
// A transcript holds "start <story|special|pvp> <ai id> <start turn>", optionally
// "deck <first|second> <skill id>,<skill id>,..." (that side's card deck), then request lines
// ("> json") each followed by its reply ("< json"); "= json" is the start reply. Run with
// TOV_REGENERATE_TRANSCRIPTS=1 to record the replies anew (only on purpose, after a change of
// the rules that is meant to change them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "RulesFixture.h"
#include "support/SourcePath.h"

namespace rules_test {
namespace {

namespace fs = std::filesystem;

fs::path TranscriptDir() {
    return SourcePath(__FILE__).parent_path() / "transcripts";
}

struct Transcript {
    std::vector<std::string> comments;
    std::string startLine;
    std::vector<std::string> deckLines;
    std::string startReply;
    std::vector<std::string> requests;
    std::vector<std::string> replies;
};

Transcript Read(const fs::path& path) {
    Transcript t;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("#", 0) == 0)
            t.comments.push_back(line);
        else if (line.rfind("start ", 0) == 0)
            t.startLine = line;
        else if (line.rfind("deck ", 0) == 0)
            t.deckLines.push_back(line);
        else if (line.rfind("= ", 0) == 0)
            t.startReply = line.substr(2);
        else if (line.rfind("> ", 0) == 0)
            t.requests.push_back(line.substr(2));
        else if (line.rfind("< ", 0) == 0)
            t.replies.push_back(line.substr(2));
    }
    return t;
}

// Plays a transcript's requests; the start reply first, then one reply per request.
std::vector<std::string> Play(const Transcript& t) {
    std::istringstream words(t.startLine);
    std::string start, kind;
    int32_t aiId = 0, startTurn = 1;
    words >> start >> kind >> aiId >> startTurn;
    const GameMode mode = kind == "pvp" ? GameMode::RealTimePvP : GameMode::StoryPvE;
    auto info = StandardStart(mode, aiId);
    info->StartInfo->StartTurn = startTurn;
    for (const std::string& deckLine : t.deckLines) {
        std::istringstream deckWords(deckLine);
        std::string deck, side, ids;
        deckWords >> deck >> side >> ids;
        std::vector<std::shared_ptr<BattleSkillCardStartInfo>> cards;
        std::istringstream idList(ids);
        for (std::string id; std::getline(idList, id, ',');) cards.push_back(Deck({std::stoi(id)}).front());
        for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->Index = static_cast<int32_t>(i);
        info->UserInfo[side == "first" ? 0 : 1]->SkillDeck = cards;
    }
    RulesBattle b;
    std::vector<std::string> out;
    out.push_back(b.server->Parser.EncodeToClient(*b.Start(info)));
    for (const std::string& request : t.requests) out.push_back(b.server->OnMessageText(request));
    return out;
}

void Write(const fs::path& path, const Transcript& t, const std::vector<std::string>& replies) {
    std::ofstream out(path, std::ios::trunc);
    for (const std::string& comment : t.comments) out << comment << '\n';
    out << t.startLine << '\n';
    for (const std::string& deckLine : t.deckLines) out << deckLine << '\n';
    out << "= " << replies[0] << '\n';
    for (std::size_t i = 0; i < t.requests.size(); ++i)
        out << "> " << t.requests[i] << '\n' << "< " << replies[i + 1] << '\n';
}

TEST(RulesTranscript, EveryTranscriptReplaysByteForByte) {
    const bool regenerate = std::getenv("TOV_REGENERATE_TRANSCRIPTS") != nullptr;
    int32_t played = 0;
    for (const auto& entry : fs::directory_iterator(TranscriptDir())) {
        if (entry.path().extension() != ".txt") continue;
        const Transcript t = Read(entry.path());
        const auto replies = Play(t);
        ++played;
        if (regenerate) {
            Write(entry.path(), t, replies);
            continue;
        }
        const std::string name = entry.path().filename().string();
        ASSERT_EQ(t.replies.size(), t.requests.size()) << name << ": replies not recorded";
        EXPECT_EQ(t.startReply, replies[0]) << name << ": start";
        for (std::size_t i = 0; i < t.requests.size(); ++i)
            EXPECT_EQ(t.replies[i], replies[i + 1]) << name << ": request " << i + 1 << " " << t.requests[i];
    }
    EXPECT_GE(played, 4);
}

}  // namespace
}  // namespace rules_test
