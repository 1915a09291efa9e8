// The headless battle: a client stand-in that sends the AI's requests as JSON to a local rules
// server and keeps its immediate copy of the state from the replies alone.
#include "battle/rules/HeadlessBattle.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "battle/rules/BattleAIController.h"
#include "battle/rules/BattleAIMessageClient.h"
#include "battle/rules/BattleContext.h"
#include "battle/rules/BattleDataBase.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/BattleUserInfo.h"
#include "battle/rules/GameLogic_Server.h"

namespace BattleCommon {

namespace {

// Brings a list of actions into the client's copy, going down into turns. The flag ended is only
// ever set here, never cleared, and the walk goes on after it so that the changes behind the end
// still reach the copy.
void ApplyActions(const std::optional<ActionList>& actions, GameData& data, BattleDataBase& db, bool& ended) {
    if (!actions) return;
    for (const auto& action : *actions) {
        if (!action) continue;
        if (action->GameEnd || action->ActionType == ActionType::GameEnd) ended = true;
        // A turn carries the state at its start, then its steps, then the change after them.
        if (const auto* turn = dynamic_cast<const Action_Turn*>(action.get())) {
            data.SetChangeBattleInfo(turn->FirstChange.get(), db);
            ApplyActions(turn->TurnGroupAction, data, db, ended);
            ApplyActions(turn->AdditionalAction, data, db, ended);
        }
        // The changes of the single effects go in before the change of the whole group, which is
        // applied last like that of any other action.
        if (const auto* group = dynamic_cast<const Action_SkillGroup*>(action.get()))
            for (const auto& [seq, effects] : group->SkillGroupEffects)
                for (const auto& effect : effects) data.SetChangeBattleInfo(effect->FinalGameData.get(), db);
        data.SetChangeBattleInfo(action->FinalGameData.get(), db);
    }
}

// The full state without deleted records, as JSON text; taken from a copy so that no change
// flag of the original is consumed.
std::string StateText(GameData& data, const BattleMessageParser& codec) {
    // A copy does not keep the deleted marks: drop what the original marks deleted.
    auto copy = data.Clone();
    // Marks are matched by index, so the two lists must have the same length; otherwise the copy
    // is left as it is. Going from the back keeps the remaining indexes valid: with entries 1 and
    // 3 deleted, erasing 3 first leaves 1 in its place.
    auto sweep = [](auto& copyList, const auto& originalList) {
        if (copyList.size() != originalList.size()) return;
        for (std::size_t i = originalList.size(); i-- > 0;)
            if (originalList[i] && originalList[i]->IsDelete())
                copyList.erase(copyList.begin() + static_cast<std::ptrdiff_t>(i));
    };
    for (const auto& [id, block] : data.Blocks)
        if (auto* other = copy->Blocks.Find(id); other && *other && block)
            sweep((*other)->AbStates, block->AbStates);
    for (const auto& [id, unit] : data.Units) {
        if (!unit || !unit->CurrentInfo) continue;
        // A deleted unit goes as a whole, so its states need no sweep. The removal is made in the
        // copy while the loop walks the original.
        if (unit->CurrentInfo->IsDelete()) {
            copy->Units.Remove(id);
            continue;
        }
        if (auto* other = copy->Units.Find(id); other && *other && (*other)->CurrentInfo)
            sweep((*other)->CurrentInfo->AbStates, unit->CurrentInfo->AbStates);
    }
    for (const auto& [id, user] : data.Users)
        if (auto* other = copy->Users.Find(id); other && *other && user && user->CurrentUser)
            sweep((*other)->CurrentUser->UnitAbStates, user->CurrentUser->UnitAbStates);
    for (const auto& [id, card] : data.CardSkills)
        if (card && card->IsDelete()) copy->CardSkills.Remove(id);
    // A client removes a deleted card at once and a later card may take its slot, where the
    // server keeps it until its sweep: compare the cards in id order.
    std::vector<std::pair<int32_t, std::shared_ptr<CardSkillInfo>>> cards;
    for (const auto& [id, card] : copy->CardSkills) cards.emplace_back(id, card);
    std::sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    copy->CardSkills.Clear();
    for (auto& [id, card] : cards) copy->CardSkills.Set(id, card);
    return codec.ChangeGameDataToJson(*ChangeGameData::GetAllChangeGameData(*copy))->ToString();
}

// A decoded show-target action always has its two move/attack maps, where the server leaves them
// out when it computed none; an empty pair of them is the only difference a round trip may make.
std::string WithoutEmptyShowMaps(std::string text) {
    // After an erase the search resumes at the same position, because the text behind the pair has
    // moved up to it.
    for (std::string_view pair :
         {std::string_view(R"(,"mtakey":[],"mtaVal":[])"), std::string_view(R"(,"atmkey":[],"atmVals":[])")})
        for (std::size_t at = text.find(pair); at != std::string::npos; at = text.find(pair, at))
            text.erase(at, pair.size());
    return text;
}

// Ends a battle from any depth of the AI's calls. Run turns it into a Failure text; one thrown
// while the client is being built is caught in RunHeadlessBattle. Other exceptions pass through
// both.
struct Stop : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Plays both ends in one process. Server and client get separate contexts made from the same
// tables and seed, so the copy can follow the server only through the replies that Apply brings
// in.
class HeadlessClient : public BattleAIMessageClient {
public:
    HeadlessClient(std::shared_ptr<const IBattleTables> tables, const GameStartInfo& start, int32_t seed,
                   const HeadlessBattleOptions& options)
        : options_(options),
          serverContext_(std::make_shared<BattleContext>(tables, seed)),
          server_(serverContext_),
          clientDb_(std::make_shared<BattleDataBase>(std::make_shared<BattleContext>(tables, seed))),
          clientCodec_(clientDb_),
          ai_(*this, seed) {
        auto descriptor = GameLogic_Common::CopyStartInfo(start);
        // The start reply goes through text like any later one, so it is hashed and checked too,
        // with an empty request.
        const std::string reply = server_.Parser.EncodeToClient(*server_.AIGameStart(descriptor));
        auto decoded = Receive("", reply);
        auto* started = dynamic_cast<TC_GameStart*>(decoded.get());
        if (!started || !started->Units || started->ErrorType != ErrorType::NoError)
            throw Stop("start refused");
        auto clientStart = GameLogic_Common::CopyStartInfo(start);
        copy_ = GameLogic_Common::InitBattleInfo(*clientStart, *clientDb_);
        GameLogic_Common::InitUnitInfo(*started->Units, *copy_, *clientDb_, clientStart->AiID,
                                       clientStart->GameMode);
        // Must follow InitUnitInfo, so that the changes in the start reply meet a copy that
        // already has its units.
        Apply(*decoded);
        // The AI reads the server's state directly, while the flag methods below answer from the
        // client's copy.
        ai_.battleInfo = &server_.BattleData();
        ai_.SetEnemyAiData(*tables, start.AiID);
        ai_.SetMyAiData(*tables, start.AiID);
    }

    // Steps the AI until the game ends or a Stop is thrown. The counters and the hash are filled
    // in either way, so a failed run still shows how far it came.
    HeadlessBattleResult Run() {
        HeadlessBattleResult result;
        try {
            bool first = true;
            while (!ended_) {
                const int32_t before = messages_;
                if (options_.OnAiStep) options_.OnAiStep(true);
                if (first)
                    ai_.AiStart();
                else
                    ai_.AiNextAction();
                if (options_.OnAiStep) options_.OnAiStep(false);
                first = false;
                ++result.AiSteps;
                // A step without a message would leave the battle unchanged and the loop could go
                // on for ever. Endless play that does send messages is bounded by MessageCap in
                // Send.
                if (messages_ == before && !ended_) throw Stop("the AI sent nothing");
            }
        } catch (const Stop& stop) {
            result.Failure = stop.what();
        }
        // An end alone is not enough: the last request can finish the game and still fail the copy
        // check that follows it, and that run counts as a failure.
        result.Ended = ended_ && result.Failure.empty();
        result.Messages = messages_;
        result.TranscriptHash = hash_;
        result.Turns = server_.HasBattle() ? server_.BattleData().Data->CurrentTurn : 0;
        if (const auto& end = server_.GameEnd()) {
            result.Winner = end->WinTeam;
            result.Result = end->GameResult;
        }
        return result;
    }

    // ---- flags ----
    bool IsMyTurn() const override { return copy_->Data->CurrentTeamIndex == PlayerTeamIndex(); }
    bool IsAiPlayingC() const override { return !ended_; }
    bool IsAiPlaying() const override { return !ended_; }
    // Nothing is animated here, so the team shown is simply the one whose turn the copy holds.
    TeamIndex AnimatedTeamIndex() const override { return copy_->Data->CurrentTeamIndex; }
    bool IsGameEnd() const override { return ended_; }
    bool IsEndReportSent() const override { return false; }
    // The turn is over without action points, or when no unit can act and no card is affordable.
    // With 2 points left, a card costing 2 keeps the turn open and one costing 3 does not. Cards
    // count even when includeSkills is false, which leaves out only the units' skills.
    bool IsTurnEndState(bool includeSkills) const override {
        GameData& data = *copy_->Data;
        if (data.CurrentActionPoint <= 0) return true;
        if (copy_->GetExistActiveUnitCount() > 0) return false;
        if (includeSkills && copy_->GetExistSkillActiveUnitCount() > 0) return false;
        for (CardSkillInfo* card : data.GetCardSkillInfos(data.CurrentTeamIndex))
            if (card->Skill && card->Skill->SkillAP() <= data.CurrentActionPoint) return false;
        return true;
    }
    int32_t CurrentActionPoint() const override { return copy_->Data->CurrentActionPoint; }
    bool DebuffSkillCheck() const override { return clientDb_->GetConfigData("AI_DEBUFF_SKILL") == 1.0f; }
    TeamIndex PlayerTeamIndex() const override { return TeamIndex::First; }


private:
    // Makes one full exchange: encode, let the server answer, apply the reply, compare. It returns
    // only when the copy is up to date, so the AI can send again at once. Messages after the end
    // are dropped, which lets a running step finish quietly.
    void Send(const std::shared_ptr<ToServerBattleMessage>& message) override {
        if (ended_) return;
        // Counted before the comparison, so with a cap of 100 the 101st message stops the run
        // without reaching the server.
        if (++messages_ > options_.MessageCap) throw Stop("message cap reached");
        // The sender is the user of the team now on turn in the copy, so requests for either side
        // carry the right ID.
        if (BattleUserInfo* user = copy_->GetUserInfo(copy_->Data->CurrentTeamIndex))
            message->UserID = user->UserID;
        const std::string request = clientCodec_.EncodeToServer(*message);
        if (options_.CheckCodec) {
            auto back = clientCodec_.DecodeToServer(request);
            if (!back.Ok() || clientCodec_.EncodeToServer(*back.Message) != request)
                throw Stop("request does not encode back: " + request);
        }
        const std::string reply = server_.OnMessageText(request);
        // An undone request rebuilds the server's state: the AI reads the current one.
        if (server_.HasBattle()) ai_.battleInfo = &server_.BattleData();
        auto decoded = Receive(request, reply);
        Apply(*decoded);
        // The end may be known from the reply's actions or from the server itself; either one
        // stops Run.
        if (server_.IsGameEnd()) ended_ = true;
        // Both sides are written out with their deleted records dropped, so a record the server
        // has only marked does not count as a difference.
        if (options_.CheckClientCopy) {
            const std::string serverState = StateText(*server_.BattleData().Data, server_.Parser);
            const std::string clientState = StateText(*copy_->Data, clientCodec_);
            if (serverState != clientState)
                throw Stop("client copy differs after " + request + "\nserver " + serverState + "\nclient " +
                           clientState);
        }
    }

    std::shared_ptr<ToClientBattleMessage> Receive(std::string_view request, const std::string& reply) {
        // Hashed and reported before decoding, so a reply that fails to decode still shows up in
        // the hash and in OnMessage.
        Hash(request);
        Hash(reply);
        if (options_.OnMessage) options_.OnMessage(request, reply);
        auto decoded = clientCodec_.DecodeToClient(reply);
        if (!decoded.Ok() || !decoded.Message) throw Stop("reply does not decode: " + decoded.Error);
        if (options_.CheckCodec) {
            const std::string again = clientCodec_.EncodeToClient(*decoded.Message);
            if (WithoutEmptyShowMaps(again) != WithoutEmptyShowMaps(reply))
                throw Stop("reply does not encode back: " + reply + "\nagain: " + again);
            // The first round trip may add empty maps, but the second starts from text that
            // already has them and must reproduce it exactly.
            auto twice = clientCodec_.DecodeToClient(again);
            if (!twice.Ok() || clientCodec_.EncodeToClient(*twice.Message) != again)
                throw Stop("reply does not encode back twice: " + again);
        }
        return decoded.Message;
    }

    void Apply(const ToClientBattleMessage& reply) {
        if (copy_) ApplyActions(reply.Actions, *copy_->Data, *clientDb_, ended_);
    }

    // Order matters in this hash, so two runs agree when they exchanged the same texts in the same
    // order. The closing 0xFF, a byte that valid UTF-8 never contains, marks where a text ends:
    // "ab" then "c" differs from "a" then "bc".
    void Hash(std::string_view text) {
        for (unsigned char c : text) hash_ = (hash_ ^ c) * 1099511628211ULL;
        hash_ = (hash_ ^ 0xFFu) * 1099511628211ULL;
    }

    // Held by reference, so the options must outlive the client.
    const HeadlessBattleOptions& options_;
    std::shared_ptr<BattleContext> serverContext_;
    GameLogic_Server server_;
    std::shared_ptr<BattleDataBase> clientDb_;
    BattleMessageParser clientCodec_;
    // Null until the start reply has been accepted; Apply does nothing before that.
    std::unique_ptr<BattleInfo> copy_;
    // Declared after server_, so it is destroyed first and its battleInfo pointer does not outlast
    // the state it points to.
    BattleAIController ai_;
    bool ended_ = false;
    int32_t messages_ = 0;
    uint64_t hash_ = 1469598103934665603ULL;
};

}  // namespace

HeadlessBattleResult RunHeadlessBattle(std::shared_ptr<const IBattleTables> tables,
                                       const GameStartInfo& start, int32_t seed,
                                       const HeadlessBattleOptions& options) {
    try {
        HeadlessClient client(std::move(tables), start, seed, options);
        return client.Run();
    } catch (const Stop& stop) {
        HeadlessBattleResult result;
        result.Failure = stop.what();
        return result;
    }
}

// Plays count battles on up to jobs threads. Seeds follow the index: firstSeed 10 and count 3 give
// seeds 10, 11 and 12 in slots 0, 1 and 2, whichever thread plays them. The options are shared, so
// with more than one thread their callbacks can run at the same time.
std::vector<HeadlessBattleResult> RunHeadlessBattles(std::shared_ptr<const IBattleTables> tables,
                                                     const GameStartInfo& start, int32_t firstSeed, int32_t count,
                                                     int32_t jobs, const HeadlessBattleOptions& options) {
    std::vector<HeadlessBattleResult> results(static_cast<size_t>(std::max(0, count)));
    std::atomic<int32_t> next{0};
    auto play = [&] {
        // The atomic counter gives an index to one thread only, and the result vector has its full
        // size already, so the slots are written without a lock.
        for (int32_t i = next++; i < count; i = next++) {
            try {
                results[static_cast<size_t>(i)] = RunHeadlessBattle(tables, start, firstSeed + i, options);
            } catch (const std::exception& e) {
                // Caught inside the worker, because an exception leaving a thread's function would
                // terminate the program. Only this battle is marked as failed and the thread takes
                // the next one.
                results[static_cast<size_t>(i)].Failure = e.what();
            }
        }
    };
    // No more threads than battles: 8 jobs for 3 battles give 3. The inner max keeps the upper
    // bound at 1 or more when count is 0, as std::clamp requires.
    const int32_t threads = std::clamp(jobs, 1, std::max(1, count));
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread plays too. With one thread no worker is created.
    for (int32_t t = 1; t < threads; ++t) workers.emplace_back(play);
    play();
    // The workers write to locals of this function through references, so they must finish before
    // it returns.
    for (auto& w : workers) w.join();
    return results;
}

}  // namespace BattleCommon
