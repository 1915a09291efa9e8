// The headless battle: a client stand-in that sends the AI's requests as JSON to a local rules
// server and keeps its immediate copy of the state from the replies alone.
#include "support/HeadlessBattle.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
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
#include "battle/rules/ChangeGameData.h"
#include "battle/rules/GameData.h"
#include "battle/rules/GameLogic_Server.h"

namespace BattleCommon {

namespace {

// Walks one reply's actions depth first and applies each change to data in list order, since a
// later delta builds on the state the earlier ones left. An absent list and null entries are
// passed over. The ended flag is only ever set here, so the caller can hand in the same flag for
// reply after reply.
void ApplyActions(const std::optional<ActionList>& actions, GameData& data, BattleDataBase& db, bool& ended) {
    if (!actions) return;
    for (const auto& action : *actions) {
        if (!action) continue;
        if (action->GameEnd || action->ActionType == ActionType::GameEnd) ended = true;
        // A turn carries the state at its start, then its steps, then the change after them.
        if (const auto* turn = dynamic_cast<const Action_Turn*>(action.get())) {
            // The nested lists recurse through this same function, so an end found inside a turn
            // reaches the caller's flag too. The turn's own FinalGameData is applied last, by the
            // common call at the bottom of the loop.
            data.SetChangeBattleInfo(turn->FirstChange.get(), db);
            ApplyActions(turn->TurnGroupAction, data, db, ended);
            ApplyActions(turn->AdditionalAction, data, db, ended);
        }
        // Each effect's change goes in first, in the group's own order, and the group's
        // FinalGameData after them all.
        if (const auto* group = dynamic_cast<const Action_SkillGroup*>(action.get()))
            for (const auto& [seq, effects] : group->SkillGroupEffects)
                for (const auto& effect : effects) data.SetChangeBattleInfo(effect->FinalGameData.get(), db);
        data.SetChangeBattleInfo(action->FinalGameData.get(), db);
    }
}

// The full state without deleted records, as a complete delta. It is read from the records in
// place (a copy of the whole state twice a message was most of the check's cost) and touches no
// change flag: a record's change state is left out (the server's flags are consumed by its
// deltas, a copy's never are), and every value a delta carries is kept, the blocks' occupants,
// the units' action and move counts and the users' unit ab-states included.
template <class States>
std::optional<ChangeAbStateList> AbStateRecords(const States& states) {
    // The list is created at the first live record, so a holder with none, or with deleted ones
    // only, gives an absent list and not an empty one. StateKey writes the two differently, so
    // both sides of a comparison have to follow this rule.
    std::optional<ChangeAbStateList> records;
    for (const auto& ab : states) {
        if (!ab || ab->IsDelete()) continue;
        auto record = std::make_shared<ChangeNewAbStateInfo>();
        record->Init(*ab);
        // Set after Init, so that nothing Init may have put there reaches the key, which prints
        // this field.
        record->ChangeState = ChangeState::None;
        if (!records) records.emplace();
        records->push_back(std::move(record));
    }
    return records;
}

// Units, users and blocks are listed in their container's own order and only the cards are sorted,
// so two states agree only if those containers iterate alike. A value is compared only if it is
// both copied here and added in StateKey; a new field needs both.
ChangeGameData Snapshot(const GameData& data) {
    ChangeGameData state;
    state.CurrentTeamIndex = data.CurrentTeamIndex;
    state.CurrentActionPoint = data.CurrentActionPoint;
    state.CurrentTurn = data.CurrentTurn;
    state.ChangeAll = true;
    auto& units = state.Units.emplace();
    units.reserve(static_cast<size_t>(data.Units.Count()));
    for (const auto& [id, unit] : data.Units) {
        // Leaving deleted units out lets a side that still holds the record agree with one that
        // has already dropped it.
        if (!unit || !unit->CurrentInfo || unit->CurrentInfo->IsDelete()) continue;
        const UnitCommonInfo& info = *unit->CurrentInfo;
        ChangeUnitCommonInfo& record = units.emplace_back();
        record.OriginID = info.OriginID;
        record.Pos = info.Pos();
        record.ActionCount = info.ActionCount();
        record.MoveCount = info.MoveCount();
        record.HP = info.Stat().HP();
        record.AP = info.Stat().AP();
        record.TakenDams = info.Stat().takenDams;
        record.TakenDamResults = info.Stat().takenDamResults;
        record.TakenHeals = info.Stat().takenHeals;
        record.TakenHealResults = info.Stat().takenHealResults;
        record.AbStates = AbStateRecords(info.AbStates);
        record.SkillActive = info.UnitSkillReady();
        // A unit without a skill counts as 0, the same as a skill whose count is 0.
        record.SkillCount = info.UnitSkill ? info.UnitSkill->CurrentCount : 0;
        record.IsMonster = info.IsMonster;
    }
    // A client removes a deleted card at once and a later card may take its slot, where the
    // server keeps it until its sweep: the cards go in id order.
    std::vector<const CardSkillInfo*> cards;
    // The pointers borrow the cards from data, which stays unchanged while the snapshot is built.
    for (const auto& [id, card] : data.CardSkills)
        if (card && !card->IsDelete()) cards.push_back(card.get());
    std::sort(cards.begin(), cards.end(), [](const auto* a, const auto* b) { return a->OriginID < b->OriginID; });
    auto& cardRecords = state.CardSkills.emplace();
    cardRecords.reserve(cards.size());
    for (const CardSkillInfo* card : cards) {
        ChangeCardSkillInfo& record = cardRecords.emplace_back();
        record.OriginID = card->OriginID;
        // A card without a skill is still listed, with the record's default skill id, level and
        // grade.
        if (card->Skill) {
            record.SkillID = card->Skill->skillID;
            record.Level = card->Skill->level;
            record.Grade = card->Skill->grade;
        }
        record.TeamIndex = card->TeamIndex;
        record.HandPos = card->HandPos;
        record.UserOriginIndex = card->UserOriginIndex;
    }
    auto& users = state.Users.emplace();
    for (const auto& [id, user] : data.Users) {
        if (!user || !user->CurrentUser) continue;
        const UserCommonInfo& info = *user->CurrentUser;
        ChangeUserInfo& record = users.emplace_back();
        record.UserID = info.UserID;
        record.TeamIndex = info.TeamIndex;
        record.TurnActionPoint = info.TurnActionPoint;
        record.UnitAbStates = AbStateRecords(info.UnitAbStates);
        // For users an absent list is turned into an empty one, so a user with no unit ab-states
        // is written as "[]" and not "-".
        if (!record.UnitAbStates) record.UnitAbStates.emplace();
    }
    auto& blocks = state.Blocks.emplace();
    blocks.reserve(static_cast<size_t>(data.Blocks.Count()));
    for (const auto& [id, block] : data.Blocks) {
        if (!block) continue;
        ChangeBattleBlockInfo& record = blocks.emplace_back();
        record.ID = block->ID;
        // 0 stands for a block nobody is on.
        record.OnUnit = block->OnUnit() ? block->OnUnit()->OriginID : 0;
        record.AbStates = AbStateRecords(block->AbStates);
    }
    return state;
}

// Every value of a snapshot in a fixed order, for comparing two of them: the same values as its
// JSON text, without building and printing a tree for each message.
class StateKey {
public:
    // The whole text is built here, and the order of the calls is the format. Numbers end in a
    // comma and lists are bracketed, so neighbouring values cannot run together: a single block
    // with ID 3, unit 7 on it and no ab-state list becomes "[3,7,-]".
    StateKey(const ChangeGameData& state, const BattleMessageParser& codec) : codec_(codec) {
        Add(state.CurrentActionPoint, state.CurrentTurn, static_cast<int32_t>(state.CurrentTeamIndex),
            state.ChangeAll);
        List(state.Blocks, [&](const ChangeBattleBlockInfo& b) {
            Add(b.ID, b.OnUnit);
            AbStates(b.AbStates);
        });
        List(state.CardSkills, [&](const ChangeCardSkillInfo& c) {
            Add(c.OriginID, c.SkillID, c.Grade, c.Level, static_cast<int32_t>(c.TeamIndex), c.UserOriginIndex,
                c.HandPos, static_cast<int32_t>(c.ChangeState));
        });
        List(state.Units, [&](const ChangeUnitCommonInfo& u) {
            Add(u.OriginID, u.Pos, u.ActionCount, u.MoveCount, u.HP, u.AP, u.SkillCount, u.SkillActive,
                u.IsMonster);
            Ints(u.TakenDams);
            Ints(u.TakenDamResults);
            Ints(u.TakenHeals);
            Ints(u.TakenHealResults);
            AbStates(u.AbStates);
        });
        List(state.Users, [&](const ChangeUserInfo& u) {
            Add(u.UserID, static_cast<int32_t>(u.TeamIndex));
            Ints(u.TurnActionPoint);
            AbStates(u.AbStates);
            AbStates(u.UnitAbStates);
        });
    }
    const std::string& Text() const { return text_; }

private:
    // The comma fold writes the values from left to right. Each goes through int64_t, so a bool
    // becomes 1 or 0 and a fraction would be cut off.
    template <class... Values>
    void Add(Values... values) {
        (Number(static_cast<int64_t>(values)), ...);
    }
    void Number(int64_t v) {
        // The longest int64_t text is 20 characters, the minus sign included, so the conversion
        // always fits and its error code needs no check.
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
        text_.append(digits, end);
        text_ += ',';
    }
    // An absent list and an empty one differ, as in the JSON text.
    template <class T, class Each>
    void List(const std::optional<std::vector<T>>& list, Each each) {
        if (!list) {
            text_ += '-';
            return;
        }
        text_ += '[';
        for (const T& e : *list) each(e);
        text_ += ']';
    }
    void Ints(const std::optional<std::vector<int32_t>>& list) {
        List(list, [&](int32_t v) { Number(v); });
    }
    void AbStates(const std::optional<ChangeAbStateList>& list) {
        List(list, [&](const std::shared_ptr<ChangeAbStateInfo>& r) {
            // A null record adds nothing to the text.
            if (!r) return;
            Add(r->OriginID, r->NowStartTurn, r->ShieldCount, r->NowDurationCycle, r->Value, r->Duration,
                r->ChangeAbStateInfo::StartTurn, static_cast<int32_t>(r->ChangeState), r->ActiveBuffBlock,
                r->AlreadyStart);
            // The closing mark tells the two forms apart: '/' ends a record that has only the
            // common values, ';' one that goes on with the new-form values. The cast below relies
            // on IsNewForm() being true only for a ChangeNewAbStateInfo.
            if (!r->IsNewForm()) {
                text_ += '/';
                return;
            }
            const auto& n = static_cast<const ChangeNewAbStateInfo&>(*r);
            Add(n.StartTurn, static_cast<int32_t>(n.UseSkillTeamIndex), n.AbstateID, n.Grade, n.ActiveTurn,
                n.Level, n.IsBuffBlock);
            // The upgrade options are the one part still written through the codec's JSON, which
            // is why the key needs a codec at all.
            text_ += codec_.ChangeSkillUpgradeOptionSetToJson(n.UpgradeData)->ToString();
            text_ += ';';
        });
    }

    const BattleMessageParser& codec_;
    std::string text_;
};

// A decoded show-target action always has its two move/attack maps, where the server leaves them
// out when it computed none; an empty pair of them is the only difference a round trip may make.
std::string WithoutEmptyShowMaps(std::string text) {
    // After an erase the search resumes at the same position, because the text behind has moved up
    // to it. The leading comma belongs to the pattern, so {"a":1,"mtakey":[],"mtaVal":[]} becomes
    // {"a":1} and stays well formed. A pair with any entries does not match and is kept.
    for (std::string_view pair :
         {std::string_view(R"(,"mtakey":[],"mtaVal":[])"), std::string_view(R"(,"atmkey":[],"atmVals":[])")})
        for (std::size_t at = text.find(pair); at != std::string::npos; at = text.find(pair, at))
            text.erase(at, pair.size());
    return text;
}

// Ends a battle from any depth of the AI's calls. Thrown during play it is caught in Run, which
// keeps the counts so far; thrown while the client is being built it is caught in
// RunHeadlessBattle.
struct Stop : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Holds both ends of one battle. The AI calls Send, the request goes to server_ as text, and the
// reply's text is decoded and applied to copy_. The AI's battleInfo points at the server's state,
// while the flag methods it asks answer from copy_. An object plays one battle, since ended_ is
// never cleared.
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
        // The server and the client copy each start from their own CopyStartInfo result, not from
        // a shared descriptor.
        auto descriptor = GameLogic_Common::CopyStartInfo(start);
        const std::string reply = server_.Parser.EncodeToClient(*server_.AIGameStart(descriptor));
        auto decoded = Receive("", reply);
        auto* started = dynamic_cast<TC_GameStart*>(decoded.get());
        if (!started || !started->Units || started->ErrorType != ErrorType::NoError)
            throw Stop("start refused");
        auto clientStart = GameLogic_Common::CopyStartInfo(start);
        copy_ = GameLogic_Common::InitBattleInfo(*clientStart, *clientDb_);
        // The units come from the decoded reply, so the copy starts with what the server sent.
        GameLogic_Common::InitUnitInfo(*started->Units, *copy_, *clientDb_, clientStart->AiID,
                                       clientStart->GameMode);
        // Has to follow InitBattleInfo and InitUnitInfo: Apply does nothing while copy_ is null,
        // and the reply's deltas need the units in place.
        Apply(*decoded);
        ai_.battleInfo = &server_.BattleData();
        // Both sides get the AI data of the same AiID.
        ai_.SetEnemyAiData(*tables, start.AiID);
        ai_.SetMyAiData(*tables, start.AiID);
    }

    // Each pass lets the AI take one step, AiStart first and AiNextAction from then on, until a
    // reply or the server reports the end. A step cut short by Stop is not counted in AiSteps.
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
                // A step without a request changes nothing on the server, so going on could loop
                // forever; it is reported as a stall.
                if (messages_ == before && !ended_) throw Stop("the AI sent nothing");
            }
        } catch (const Stop& stop) {
            result.Failure = stop.what();
        }
        // ended_ alone is not enough: the last reply may set it and then fail the copy check, and
        // such a battle counts as failed.
        result.Ended = ended_ && result.Failure.empty();
        result.Messages = messages_;
        result.TranscriptHash = hash_;
        result.Turns = server_.HasBattle() ? server_.BattleData().Data->CurrentTurn : 0;
        // Without a game end, as after a stall or the cap, Winner and Result keep their defaults.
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
    TeamIndex AnimatedTeamIndex() const override { return copy_->Data->CurrentTeamIndex; }
    bool IsGameEnd() const override { return ended_; }
    bool IsEndReportSent() const override { return false; }
    // The turn is over when no action points are left, or when nothing is left to use them on.
    // includeSkills covers the unit skills only; the hand is checked either way. With 2 points, no
    // active unit or skill and one card costing 3 the answer is true; a card costing exactly 2
    // makes it false.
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
    // The round trip is synchronous: when Send returns, copy_ already holds the reply's changes,
    // so the AI's next question sees the new state. Requests made after the end are dropped
    // without being counted.
    void Send(const std::shared_ptr<ToServerBattleMessage>& message) override {
        if (ended_) return;
        // With a cap of 3000 the 3000th request still goes out; the 3001st throws before it is
        // encoded, though Messages then reads 3001.
        if (++messages_ > options_.MessageCap) throw Stop("message cap reached");
        // One AI plays both teams, so the sender is whichever user's team has the turn in the
        // copy. This must be read before the reply is applied, as that may pass the turn on.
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
        // A second way to learn of the end, besides an action in the reply that carries it.
        if (server_.IsGameEnd()) ended_ = true;
        // Runs after Apply, for the last reply too. The flat keys are compared each time; the JSON
        // of both states is built only for the message of a mismatch.
        if (options_.CheckClientCopy) {
            const GameData& serverData = *server_.BattleData().Data;
            const GameData& clientData = *copy_->Data;
            if (BattleStateKey(serverData, server_.Parser) != BattleStateKey(clientData, clientCodec_))
                throw Stop("client copy differs after " + request + "\nserver " +
                           server_.Parser.ChangeGameDataToJson(Snapshot(serverData))->ToString() + "\nclient " +
                           clientCodec_.ChangeGameDataToJson(Snapshot(clientData))->ToString());
        }
    }

    // The texts are hashed and handed to OnMessage before decoding, so a reply that fails to
    // decode is still in the transcript. The caller applies the result; nothing here touches
    // copy_.
    std::shared_ptr<ToClientBattleMessage> Receive(std::string_view request, const std::string& reply) {
        Hash(request);
        Hash(reply);
        if (options_.OnMessage) options_.OnMessage(request, reply);
        auto decoded = clientCodec_.DecodeToClient(reply);
        if (!decoded.Ok() || !decoded.Message) throw Stop("reply does not decode: " + decoded.Error);
        if (options_.CheckCodec) {
            const std::string again = clientCodec_.EncodeToClient(*decoded.Message);
            if (WithoutEmptyShowMaps(again) != WithoutEmptyShowMaps(reply))
                throw Stop("reply does not encode back: " + reply + "\nagain: " + again);
            // The first re-encoding may have gained empty show maps, so it is compared without
            // them. From then on the text must be stable: decoding and encoding it once more has
            // to give exactly the same text.
            auto twice = clientCodec_.DecodeToClient(again);
            if (!twice.Ok() || clientCodec_.EncodeToClient(*twice.Message) != again)
                throw Stop("reply does not encode back twice: " + again);
        }
        return decoded.Message;
    }

    void Apply(const ToClientBattleMessage& reply) {
        if (copy_) ApplyActions(reply.Actions, *copy_->Data, *clientDb_, ended_);
    }

    // Reading the bytes as unsigned char keeps those above 127 from being sign-extended, and the
    // product wraps modulo 2^64. The closing 0xFF marks the end of each text, so "ab" then "c"
    // hashes differently from "a" then "bc", and an empty request still leaves its trace.
    void Hash(std::string_view text) {
        for (unsigned char c : text) hash_ = (hash_ ^ c) * 1099511628211ULL;
        hash_ = (hash_ ^ 0xFFu) * 1099511628211ULL;
    }

    // Only a reference is kept, so the caller's options must outlive the client.
    const HeadlessBattleOptions& options_;
    // Members are built in this order, whatever the initializer list says: server_ needs
    // serverContext_, and clientCodec_ needs clientDb_.
    std::shared_ptr<BattleContext> serverContext_;
    GameLogic_Server server_;
    std::shared_ptr<BattleDataBase> clientDb_;
    BattleMessageParser clientCodec_;
    std::unique_ptr<BattleInfo> copy_;
    BattleAIController ai_;
    bool ended_ = false;
    int32_t messages_ = 0;
    uint64_t hash_ = 1469598103934665603ULL;
};

}  // namespace

// The server's and the client's keys can be compared although each is made with its own codec, as
// long as both write upgrade options alike.
std::string BattleStateKey(const GameData& data, const BattleMessageParser& codec) {
    return StateKey(Snapshot(data), codec).Text();
}

// Only a Stop from building the client is caught here, and its result carries the reason with all
// counts at zero. Other exceptions go on to the caller.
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

// The threads draw indexes from one shared counter, so a long battle does not hold up the others.
// For firstSeed 100, count 3 and jobs 8, three threads play seeds 100, 101 and 102 into places 0,
// 1 and 2.
std::vector<HeadlessBattleResult> RunHeadlessBattles(std::shared_ptr<const IBattleTables> tables,
                                                     const GameStartInfo& start, int32_t firstSeed, int32_t count,
                                                     int32_t jobs, const HeadlessBattleOptions& options) {
    // Sized up front and never grown, so each thread can write its own place without a lock. A
    // negative count gives an empty result.
    std::vector<HeadlessBattleResult> results(static_cast<size_t>(std::max(0, count)));
    std::atomic<int32_t> next{0};
    auto play = [&] {
        for (int32_t i = next++; i < count; i = next++) {
            // An exception leaving a thread's function would end the whole process, so it becomes
            // that seed's Failure and the thread goes on with the next one.
            try {
                results[static_cast<size_t>(i)] = RunHeadlessBattle(tables, start, firstSeed + i, options);
            } catch (const std::exception& e) {
                results[static_cast<size_t>(i)].Failure = e.what();
            }
        }
    };
    // The inner max keeps the upper bound at 1 or more, as std::clamp requires, when count is zero
    // or negative.
    const int32_t threads = std::clamp(jobs, 1, std::max(1, count));
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread plays as well; with one thread no worker is created.
    for (int32_t t = 1; t < threads; ++t) workers.emplace_back(play);
    play();
    // The workers use results, next and the parameters by reference, so all must have finished
    // before the function returns.
    for (auto& w : workers) w.join();
    return results;
}

}  // namespace BattleCommon
