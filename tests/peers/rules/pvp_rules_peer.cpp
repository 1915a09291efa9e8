// The game server's rules for a relayed PvP battle, as a program the local servers start: it
// reads the battle tables the local servers serve, then takes one JSON request a line on its
// standard input and answers each with one JSON line on its standard output.
//   {"start":{"players":[...]},"sequence":[first user id, second],"mode":80,"seed":7,"ai":2}
//       the battle of the match's players (their "userDeck"s); the user "ai" plays on the
//       server's side (the rules' AI, with the AI set of an arena opponent of arena grade
//       "aiGrade", default 1);
//   {"message":{...}}  a client's battle request ("battleData" of "dual:battlemessage");
//   {"timeover":user id}  the user's turn time has run out: the server ends that turn.
// Each answer is {"messages":[the to-client messages in order], "end":{...}|null}: the reply to
// the request first, then the server side's own moves while it is its turn; "end" carries the
// winner's user id (0 for none) and the result once the rules have ended the battle; "turn" is
// the user id of the side to move (0 once ended). A request
// that does not read is answered {"error":"..."}; the program goes on.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/BaseLog.h"
#include "base/SocketJSONObject.h"
#include "battle/rules/BattleAIController.h"
#include "battle/rules/BattleAIMessageClient.h"
#include "battle/rules/BattleContext.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUserInfo.h"
#include "battle/rules/GameLogic_Server.h"
#include "battle/scene/ClientBattleTables.h"
#include "data/ConfigDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "data/UserDataBase.h"

namespace {

using namespace BattleCommon;

SocketJSONObject::Ptr Table(const std::filesystem::path& dir, const char* name) {
    std::ifstream in(dir / (std::string(name) + ".json"), std::ios::binary);
    if (!in) throw std::runtime_error(std::string("no table file ") + name);
    std::stringstream text;
    text << in.rdbuf();
    auto json = SocketJSONObject::Create(text.str());
    if (!json || !json->IsObject()) throw std::runtime_error(std::string("table file ") + name + " does not read");
    return json;
}

// The AI set of the server's side, as for an arena opponent: drawn from the PvP AI range row of
// the arena grade (below 2 counts as 1). Without a row there is no AI (0): the side only ends
// its turns.
int32_t RivalAiSet(int32_t rank, int32_t seed) {
    if (rank < 2) rank = 1;
    const auto range = MonsterDataBase::I().GetAiPVPRangeData(rank);
    if (!range) {
        std::cerr << "pvp rules: no PvP AI range for arena grade " << rank << "; the rival ends its turns\n";
        return 0;
    }
    std::mt19937 draw(static_cast<uint32_t>(seed));
    return std::uniform_int_distribution<int32_t>(std::min(range->MinAiID, range->MaxAiID),
                                                  std::max(range->MinAiID, range->MaxAiID))(draw);
}

// One battle: the rules, and the AI of the server's side reading the rules' own state.
class Relay : public BattleAIMessageClient {
public:
    Relay(std::shared_ptr<const IBattleTables> tables, int32_t seed)
        : tables_(std::move(tables)),
          server_(std::make_shared<BattleContext>(tables_, seed)),
          ai_(*this, seed),
          seed_(seed) {}

    SocketJSONObject::Ptr Start(const SocketJSONObject& start, const std::vector<int64_t>& sequence, int32_t mode,
                                int64_t aiUser, int32_t aiGrade) {
        auto out = SocketJSONObject::arr();
        auto reply = server_.GameStart(start, sequence, mode);
        out->Add(reply);
        if (!server_.HasBattle() || !server_.IsGameStart()) return out;
        for (TeamIndex team : {TeamIndex::First, TeamIndex::Second})
            if (BattleUserInfo* u = server_.BattleData().GetUserInfo(team); u && u->UserID == aiUser) aiTeam_ = team;
        ai_.battleInfo = &server_.BattleData();
        try {
            const int32_t aiSet = RivalAiSet(aiGrade, seed_);
            if (aiSet > 0) {
                ai_.SetEnemyAiData(*tables_, aiSet);
                ai_.SetMyAiData(*tables_, aiSet);
            } else {
                aiBroken_ = true;
            }
        } catch (const std::exception& e) {
            std::cerr << "pvp rules: the AI has no data (" << e.what() << "); its side ends its turns\n";
            aiBroken_ = true;
        }
        PlayServerSide(*out);
        return out;
    }

    SocketJSONObject::Ptr Message(const SocketJSONObject& message) {
        auto out = SocketJSONObject::arr();
        out->Add(server_.OnMessage(message));
        PlayServerSide(*out);
        return out;
    }

    SocketJSONObject::Ptr TimeOver(int64_t user) {
        auto out = SocketJSONObject::arr();
        out->Add(server_.TurnTimeOver(user));
        PlayServerSide(*out);
        return out;
    }

    int64_t Turn() const {
        if (Ended()) return 0;
        BattleUserInfo* u = server_.BattleData().GetUserInfo(server_.BattleData().Data->CurrentTeamIndex);
        return u ? u->UserID : 0;
    }

    SocketJSONObject::Ptr End() {
        const auto& end = server_.GameEnd();
        if (!end) return SocketJSONObject::nullJO();
        auto e = SocketJSONObject::obj();
        int64_t winner = 0;
        if (end->WinTeam == TeamIndex::First || end->WinTeam == TeamIndex::Second)
            if (BattleUserInfo* u = server_.BattleData().GetUserInfo(end->WinTeam)) winner = u->UserID;
        e->AddField("winner", winner);
        e->AddField("result", static_cast<int32_t>(end->GameResult));
        return e;
    }

    // ---- the AI's view: the rules' state ----
    bool IsMyTurn() const override { return !Ended() && server_.BattleData().Data->CurrentTeamIndex == aiTeam_; }
    bool IsAiPlayingC() const override { return !Ended(); }
    bool IsAiPlaying() const override { return !Ended(); }
    TeamIndex AnimatedTeamIndex() const override { return server_.BattleData().Data->CurrentTeamIndex; }
    bool IsGameEnd() const override { return Ended(); }
    bool IsEndReportSent() const override { return false; }
    bool IsTurnEndState(bool includeSkills) const override {
        BattleInfo& info = server_.BattleData();
        GameData& data = *info.Data;
        if (data.CurrentActionPoint <= 0) return true;
        if (info.GetExistActiveUnitCount() > 0) return false;
        if (includeSkills && info.GetExistSkillActiveUnitCount() > 0) return false;
        for (CardSkillInfo* card : data.GetCardSkillInfos(data.CurrentTeamIndex))
            if (card->Skill && card->Skill->SkillAP() <= data.CurrentActionPoint) return false;
        return true;
    }
    int32_t CurrentActionPoint() const override { return server_.BattleData().Data->CurrentActionPoint; }
    bool DebuffSkillCheck() const override { return tables_->GetConfigData("AI_DEBUFF_SKILL") == 1.0f; }
    TeamIndex PlayerTeamIndex() const override { return aiTeam_; }


private:
    bool Ended() const { return !server_.HasBattle() || server_.IsGameEnd(); }

    void Send(const std::shared_ptr<ToServerBattleMessage>& message) override {
        if (Ended() || !pending_) return;
        if (BattleUserInfo* user = server_.BattleData().GetUserInfo(aiTeam_)) message->UserID = user->UserID;
        auto reply = server_.OnMessage(message);
        ++sent_;
        if (server_.HasBattle()) ai_.battleInfo = &server_.BattleData();
        if (reply) pending_->Add(server_.Parser.GetToClientBattleMessage(*reply));
    }

    // The server side's moves while it is to move: the AI's steps, and a turn end when the AI
    // sends nothing or runs too long, so that the battle always goes on.
    void PlayServerSide(SocketJSONObject& out) {
        pending_ = &out;
        bool first = true;
        for (int32_t steps = 0; IsMyTurn() && steps < 200; ++steps) {
            const int32_t before = sent_;
            if (!aiBroken_) {
                try {
                    if (first)
                        ai_.AiStart();
                    else
                        ai_.AiNextAction();
                } catch (const std::exception& e) {
                    std::cerr << "pvp rules: the AI failed (" << e.what() << "); its turn ends\n";
                }
            }
            first = false;
            if (sent_ == before && IsMyTurn()) SetTurnEnd();
        }
        if (IsMyTurn()) SetTurnEnd();
        pending_ = nullptr;
    }

    std::shared_ptr<const IBattleTables> tables_;
    GameLogic_Server server_;
    BattleAIController ai_;
    int32_t seed_;
    TeamIndex aiTeam_ = TeamIndex::Second;
    bool aiBroken_ = false;
    SocketJSONObject* pending_ = nullptr;
    int32_t sent_ = 0;
};

std::vector<int64_t> Sequence(const SocketJSONObject::Ptr& list) {
    std::vector<int64_t> ids;
    if (list && list->IsArray())
        for (const auto& e : list->list())
            if (e && e->IsNumber()) ids.push_back(static_cast<int64_t>(e->n()));
    return ids;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: pvp_rules_peer TABLES_DIR\n";
        return 2;
    }
    // The rules' log goes to standard error, which the local servers do not read.
    base::SetLogSink([](int, std::string_view line) { std::cerr << line << '\n'; });
    try {
        const std::filesystem::path dir(argv[1]);
        ConfigDataBase::I().InitDataTable(Table(dir, "configClient"));
        UnitDataBase::I().InitDataTable(Table(dir, "unit"));
        SkillDataBase::I().InitDataTable(Table(dir, "skill"));
        MonsterDataBase::I().InitDataTable(Table(dir, "monster"));
        UserDataBase::I().InitDataTable(Table(dir, "user"));
    } catch (const std::exception& e) {
        std::cerr << "pvp rules: " << e.what() << '\n';
        return 1;
    }
    auto tables = std::make_shared<BattleScene::ClientBattleTables>();
    std::unique_ptr<Relay> relay;
    std::string line;
    while (std::getline(std::cin, line)) {
        auto answer = SocketJSONObject::obj();
        try {
            auto request = SocketJSONObject::Create(line);
            if (!request || !request->IsObject()) throw std::runtime_error("not a JSON object");
            if (auto start = request->GetField("start"); start && start->IsObject()) {
                relay = std::make_unique<Relay>(tables, request->GetFieldInt("seed", 1));
                auto ai = request->GetField("ai");
                answer->AddField("messages",
                                 relay->Start(*start, Sequence(request->GetField("sequence")),
                                              request->GetFieldInt("mode", 0),
                                              ai && ai->IsNumber() ? static_cast<int64_t>(ai->n()) : 0,
                                              request->GetFieldInt("aiGrade", 0)));
            } else if (auto message = request->GetField("message"); message && message->IsObject()) {
                if (!relay) throw std::runtime_error("no battle started");
                answer->AddField("messages", relay->Message(*message));
            } else if (auto user = request->GetField("timeover"); user && user->IsNumber()) {
                if (!relay) throw std::runtime_error("no battle started");
                answer->AddField("messages", relay->TimeOver(static_cast<int64_t>(user->n())));
            } else {
                throw std::runtime_error("none of \"start\", \"message\", \"timeover\"");
            }
            answer->AddField("end", relay->End());
            answer->AddField("turn", relay->Turn());
        } catch (const std::exception& e) {
            answer = SocketJSONObject::obj();
            answer->AddField("error", std::string(e.what()));
        }
        std::cout << answer->ToString() << std::endl;
    }
    return 0;
}
