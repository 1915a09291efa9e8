// A day of roads: the built-in scripts of a script's stages played one after the other in one
// run, each from where the one before left the player, with each road's result for the summary.
#include <memory>
#include <string>
#include <utility>

#include "battle/realtime/frame/FreeBattleScene.h"
#include "battle/scene/BattleScene.h"
#include "roads/player/HeadlessScript.h"
#include "enums/ItemEnums.h"
#include "roads/kit/RoadKit.h"
#include "engine/Log.h"
#include "engine/render/Screenshots.h"
#include "state/qoTables.h"

namespace {

// What the player holds, for the day's summary: the currencies a day spends and earns, and the
// units and items owned.
std::string AccountLine() {
    const qoTables* t = RoadKit::Tables();
    if (!t || !t->Userinfo) return "no account";
    std::string line = "gold " + std::to_string(RoadKit::PlayerCurrency(EUtil::CurrencyType::Gold)) + ", gems " +
                       std::to_string(RoadKit::PlayerCurrency(EUtil::CurrencyType::Gem)) + ", mileage " +
                       std::to_string(RoadKit::PlayerCurrency(EUtil::CurrencyType::Mileage)) + ", units " +
                       std::to_string(t->Units.size());
    size_t items = t->InventoryItems ? t->InventoryItems->size() : 0;
    line += ", items " + std::to_string(items);
    return line;
}

}  // namespace

namespace {

// The roads being played inside another script's stages, the day's own road outermost.
int32_t& OpenStages() {
    static int32_t open = 0;
    return open;
}

}  // namespace

HeadlessScript::~HeadlessScript() {
    UnregisterWake();
    if (errorListener_ >= 0) engine::EngineLog::RemoveListener(errorListener_);
    if (lineListener_ >= 0) engine::EngineLog::RemoveListener(lineListener_);
}

void HeadlessScript::BeginStage() {
    const std::string name = script_.stages[nextStage_++];
    auto built = BuiltIn(name);
    StageResult result;
    result.name = name;
    result.before = AccountLine();
    stageResults_.push_back(std::move(result));
    if (!built) {
        // Not a built-in name: the day cannot go on (the day's own list is fixed, so this is a
        // fault of the list, logged once).
        engine::EngineLog::Write(engine::LogType::Error, "script " + script_.name + ": no road called " + name);
        stage_.reset();
        return;
    }
    // The counts a road reads (battles finished, real-time battles sent) are the road's own.
    BattleScene::BattleSceneRoot::RestartFinishedCount();
    FreeBattle::FreeBattleSceneRoot::RestartSentCount();
    *stageErrors_ = 0;
    RoadKit::Say(script_.name + ": road " + std::to_string(nextStage_) + " of " +
                 std::to_string(script_.stages.size()) + ", " + name + ", from " + stageResults_.back().before);
    // The day's own roads each get their page of pictures; a road's parts stay on its page.
    if (OpenStages() == 0) engine::render::Screenshots::BeginRoad(name);
    ++OpenStages();
    stage_ = std::make_unique<HeadlessScript>(std::move(*built));
}

void HeadlessScript::EndStage(bool reached) {
    if (stage_ && OpenStages() > 0) --OpenStages();
    StageResult& r = stageResults_.back();
    r.reached = reached;
    r.steps = stage_ ? stage_->steps() : 0;
    r.errors = *stageErrors_;
    r.outcome = stage_ ? stage_->Outcome() : std::string();
    r.nothing = stage_ ? stage_->unavailableWhy() : std::string();
    r.after = AccountLine();
    const std::string ended = !r.nothing.empty() ? " had nothing to play (" + r.nothing + ")"
                              : reached          ? std::string(" done")
                                                 : std::string(" stopped");
    RoadKit::Say(script_.name + ": " + r.name + ended + " in " + std::to_string(r.steps) + " steps with " +
                 std::to_string(r.errors) + " errors, " + r.after);
}

bool HeadlessScript::TickStages() {
    if (!stageErrors_) {
        stageErrors_ = std::make_shared<int64_t>(0);
        errorListener_ = engine::EngineLog::AddListener([errors = stageErrors_](const engine::LogMessage& m) {
            if (m.type != engine::LogType::Log && m.type != engine::LogType::Warning) ++*errors;
        });
    }
    if (!stage_) {
        if (nextStage_ >= script_.stages.size()) {
            reached_ = true;
            RoadKit::Say(script_.name + ": all " + std::to_string(script_.stages.size()) + " roads played to their goals");
            RoadKit::Say(script_.name + ": " + PlayedSummary());
            return true;
        }
        // A road that cannot begin stops the day where it stands.
        BeginStage();
        if (!stage_) return false;
    }
    // A road that had nothing to play ends there like one at its goal, and the next one begins.
    if (!stage_->Tick()) {
        // A road that is stuck stops the day where it stands.
        if (stage_->stuck()) {
            stuck_ = true;
            EndStage(false);
        }
        return false;
    }
    EndStage(true);
    stage_.reset();
    return false;  // the next road begins at the next look
}

int32_t HeadlessScript::steps() const {
    int32_t n = 0;
    for (int32_t fired : fired_) n += fired;
    for (const StageResult& r : stageResults_) n += r.steps;
    // The road playing now has not been counted in its result yet.
    if (stage_ && !stageResults_.empty() && !stageResults_.back().reached) n += stage_->steps();
    return n;
}

std::string HeadlessScript::PlayedSummary() const {
    std::string played, nothing;
    for (const StageResult& r : stageResults_) {
        std::string& list = r.nothing.empty() ? played : nothing;
        if (!list.empty()) list += ", ";
        list += r.name;
        if (!r.nothing.empty()) list += " (" + r.nothing + ")";
    }
    return "played: " + (played.empty() ? std::string("none") : played) +
           "; nothing to play: " + (nothing.empty() ? std::string("none") : nothing);
}

std::string HeadlessScript::Outcome() const {
    if (script_.stages.empty()) return script_.outcome ? script_.outcome() : std::string();
    // A script's own rules come before its stages, and so does their outcome.
    const bool own = !script_.rules.empty();
    if (own && !rulesReached_) return script_.outcome ? script_.outcome() : std::string();
    std::string out = own ? ownOutcome_ : std::string();
    for (const StageResult& r : stageResults_) {
        const bool playing = &r == &stageResults_.back() && stage_ && !r.reached;
        if (!out.empty()) out += "; ";
        out += r.name + ": " + (!r.nothing.empty() ? "nothing to play" : r.reached ? "done" : "goal not reached") + ", " +
               std::to_string(playing ? stage_->steps() : r.steps) + " steps, " +
               std::to_string(playing ? *stageErrors_ : r.errors) + " errors";
        const std::string outcome = playing ? stage_->Outcome() : r.outcome;
        if (!outcome.empty()) out += " (" + outcome + ")";
    }
    for (size_t i = stageResults_.size(); i < script_.stages.size(); ++i) out += "; " + script_.stages[i] + ": not played";
    if (!stageResults_.empty()) {
        out += "; account before: " + stageResults_.front().before + "; after: " +
               (stage_ ? AccountLine() : stageResults_.back().after.empty() ? AccountLine() : stageResults_.back().after);
    }
    return out;
}
