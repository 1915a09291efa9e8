/*
 * Turns the calls a battle makes on its presenter into lines of text, appended to Calls in the
 * order they arrive, which tests then read or count by prefix. The answers the battle gets back,
 * such as whether a model or effect exists and how long an effect lasts, come from public fields
 * that a test sets beforehand. Switching Record off drops only the text: answers, group hits and
 * the stored result stay the same. Nothing here locks or waits, so calls are expected from one
 * thread at a time.
 */
#include "support/RecordingPresenter.h"

#include <algorithm>

#include "battle/rules/BattleMessage.h"

namespace BattleClient {

namespace {
std::string N(int64_t v) {
    return std::to_string(v);
}
}  // namespace

void RecordingPresenter::Add(std::string line) {
    if (Record) Calls.push_back(std::move(line));
}

bool RecordingPresenter::HasEffect(std::string_view name) const {
    // Unset and empty differ: with no list every non-empty name exists, while a list with no
    // entries means that no effect does.
    if (!Effects) return !name.empty();
    return std::find(Effects->begin(), Effects->end(), name) != Effects->end();
}

bool RecordingPresenter::HasUnitModel(int32_t originID) const {
    return std::find(MissingUnits.begin(), MissingUnits.end(), originID) == MissingUnits.end();
}
bool RecordingPresenter::HasBlockModel(int32_t blockID) const {
    // Ids below 1, such as 0, have no model even when MissingBlocks doesn't name them.
    if (blockID < 1) return false;
    return std::find(MissingBlocks.begin(), MissingBlocks.end(), blockID) == MissingBlocks.end();
}
void RecordingPresenter::UnitChanged(int32_t originID, const BattleCommon::BattleUnitInfo&,
                                     BattleCommon::ChangeReason reason) {
    Add("unit " + N(originID) + " reason " + N(static_cast<int32_t>(reason)));
}
void RecordingPresenter::BlockChanged(int32_t blockID, const BattleCommon::BattleBlockInfo&) {
    Add("block " + N(blockID));
}
void RecordingPresenter::TeamAbStatesChanged(BattleCommon::TeamIndex team,
                                             const BattleCommon::BattleUserInfo&) {
    Add("team ab " + N(static_cast<int32_t>(team)));
}
void RecordingPresenter::Animate(int32_t originID, std::string_view clip) {
    Add("animate " + N(originID) + " " + std::string(clip));
}
// Leaves no line, so a unit's position can't be checked through Calls.
void RecordingPresenter::PlaceUnit(int32_t, float, float) {}
void RecordingPresenter::BlockShake(int32_t blockID) {
    Add("shake " + N(blockID));
}
void RecordingPresenter::Dialogue(int32_t originID, int32_t dialogueType) {
    Add("dialogue " + N(originID) + " " + N(dialogueType));
}
double RecordingPresenter::Balloon(int32_t originID, const BattleCommon::UnitConversation& line) {
    Add("balloon " + N(originID) + " " + line.UnitSayKey);
    return line.WaitTime;
}
// The hit callback is ignored, whether or not the effect exists. A missing effect still leaves a
// line, such as "attack effect slash 3>7 none".
bool RecordingPresenter::AttackEffect(std::string_view name, int32_t attackerID, int32_t targetID,
                                      std::function<void()>) {
    const bool has = HasEffect(name);
    Add("attack effect " + std::string(name) + " " + N(attackerID) + ">" + N(targetID) +
        (has ? "" : " none"));
    return has;
}
std::optional<double> RecordingPresenter::GroupEffect(std::string_view name, int32_t selectBlockID,
                                                      const GroupEffectLists& lists, GroupHit hit) {
    const bool has = HasEffect(name);
    Add("group effect " + std::string(name) + " " + N(selectBlockID) + (has ? "" : " none"));
    // Without the effect no hit lands here, and the caller gets no life time.
    if (!has) return std::nullopt;
    // The recorded action lands every hit as it starts.
    if (hit)
        for (const auto& [number, list] : lists)
            for (const auto& effect : *list)
                if (effect) hit(effect, true);
    return EffectLifeTime;
}
void RecordingPresenter::ShowDamage(int32_t targetID, std::string_view text, std::string_view kind) {
    Add("damage " + N(targetID) + " " + std::string(text) + " " + std::string(kind));
}
std::string RecordingPresenter::ActionNameOf(int32_t groupID, int32_t) const {
    // The first pair with the id wins, and the second argument plays no part.
    for (const auto& [id, name] : ActionNames)
        if (id == groupID) return name;
    return {};
}
void RecordingPresenter::Toast(std::string_view text) {
    Add("toast " + std::string(text));
}
void RecordingPresenter::ContentAfter(std::string_view text) {
    Add("content after " + std::string(text));
}
void RecordingPresenter::ShowSelectTargets(const BattleCommon::Action_UIShowTarget& targets) {
    // A null Blocks is written as "select 0", the same as an empty one.
    Add("select " + N(targets.Blocks ? static_cast<int64_t>(targets.Blocks->Count()) : 0));
}
void RecordingPresenter::CardsChanged(const std::vector<BattleCommon::CardSkillInfo*>& mine,
                                      const std::vector<BattleCommon::CardSkillInfo*>& enemy) {
    Add("cards " + N(static_cast<int64_t>(mine.size())) + " " + N(static_cast<int64_t>(enemy.size())));
}
void RecordingPresenter::ActionPoints(int32_t points, BattleCommon::TeamIndex team, int32_t turn, bool fly,
                                      int32_t) {
    // Gives, for example, "ap 3 team 1 turn 2 fly"; the last argument is not written.
    Add("ap " + N(points) + " team " + N(static_cast<int32_t>(team)) + " turn " + N(turn) +
        (fly ? " fly" : ""));
}
void RecordingPresenter::Hud(std::string_view step, std::string_view detail) {
    Add("hud " + std::string(step) + (detail.empty() ? "" : " " + std::string(detail)));
}
void RecordingPresenter::StartTutorial(int32_t tutorialID) {
    Add("tutorial " + N(tutorialID));
}
void RecordingPresenter::BattleComplete(const StageCompleteView& result) {
    // Stored whatever Record says; a later result replaces it.
    Completed = result;
    Add("complete " + N(static_cast<int32_t>(result.Result)));
}

// The match is on plain text, so "unit 1" also counts "unit 10 reason 0"; end the prefix with a
// space, "unit 1 ", to count one id. An empty prefix counts every line.
int32_t RecordingPresenter::Count(std::string_view prefix) const {
    return static_cast<int32_t>(std::count_if(Calls.begin(), Calls.end(), [&](const std::string& c) {
        return std::string_view(c).substr(0, prefix.size()) == prefix;
    }));
}

}  // namespace BattleClient
