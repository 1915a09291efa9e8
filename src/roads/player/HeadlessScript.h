// A scripted player for headless runs. A script is a set of rules, each naming buttons that
// may show at some point of the road (the terms popup, the language choice, the title's
// guest login, the title touch), and a goal. Every frame the runner looks at the screens and
// clicks the first rule's button that shows and that a player could touch (the UI input's hit test reaches it: a button under a popup or a spinner waits); a rule
// fires at most its count of times. Every click is logged with the rule, the button's path and
// the texts of the screen it belongs to. The run ends when the goal holds.
//
// Targets are "Name" or "Name/child/path": the first active object called Name anywhere in
// the loaded scenes, then the path below it. Main thread only.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

class HeadlessScript {
public:
    struct Rule {
        Rule(std::string n, std::vector<std::string> t, int32_t times = 1)
            : name(std::move(n)), targets(std::move(t)), maxTimes(times) {}
        std::string name;                  // for the log
        std::vector<std::string> targets;  // the first one that shows is clicked
        int32_t maxTimes = 1;
        // The target worked out when the rule is looked at (a row of the player's own data).
        std::function<std::string()> target;
        // With fixed targets: a target that shows counts only while this holds for it. It is asked
        // only once the target shows, so a condition costs nothing while its screen is closed
        // (a look a frame asks every rule; most of them wait for a screen that is not up).
        std::function<bool(std::string_view target)> gate;
        // A step a player takes without a button of its own on screen yet (no targets): act runs
        // once when holds.
        std::function<bool()> when;
        std::function<void()> act;
    };
    // What a look reads of every rule, kept side by side: a look walks all the rules each frame,
    // and the rules themselves (names, lists, callbacks) lie hundreds of bytes apart, each a cache
    // miss after the frame's other work.
    struct RuleKind {
        int32_t maxTimes = 1;
        bool act = false;
        bool when = false;
        bool target = false;
        bool gate = false;
    };
    struct Script {
        std::string name;
        std::vector<Rule> rules;
        std::function<bool()> goal;
        std::string goalText;                     // what the log says when the goal holds
        std::function<std::string()> goalReport;  // a line added once the goal holds, when set
        // What the road needs and the world does not offer (empty while the road can be played),
        // when set: once it says something, the road ends there, as done, with that one line
        // ("...: not available on this world") instead of waiting for a goal it cannot reach.
        std::function<std::string()> unavailable;
        // The road's outcome in a few words for the run's summary (the stage, the rewards), when set.
        std::function<std::string()> outcome;
        // Runs just before a rule's click, with the rule's name, when set.
        std::function<void(const std::string& rule)> beforeClick;
        // Runs before each step that is not a message box's answer (a click or an act), when set,
        // and when steps are taken again after a refusal, with how many steps back the first of
        // them is (0: the last): the road keeps and puts back what they moved on
        // (RoadKit::RetryFromState).
        std::function<void()> beforeStep;
        std::function<void(size_t back)> retried;
        // A day of roads: when set, the script plays these built-in scripts one after the other,
        // each built when its turn comes and played to its goal from where the one before left
        // the player; a script with rules plays them to its goal first. The script's goal holds
        // once the last road's does; a road that does not reach its goal ends the day there.
        std::vector<std::string> stages;
    };

    // Looks in which a target must show before it is clicked: one, as a quick player touches
    // what a frame has drawn (a button that shows is ready to be touched; the hit test must
    // reach it).
    static constexpr int32_t kSettleFrames = 1;

    // "guest-login": accepts the terms, chooses the language, logs in as a guest, touches the
    // title and ends in the lobby once its HUD is up and its event queue has played out.
    // "guest-login-lobby-tutorial": the same with a lobby tutorial step queued just before the
    // title touch (the login reply decides whether it stays).
    // "battle-road": the guest login, then the player's next story stage from the formation:
    // start, auto on, the battle to its end and its result, back in the lobby with the stage
    // cleared and its rewards applied.
    // "daily-road", "weekly-road", "symbol-road": the guest login, then the mode's screen (the
    // weekly dungeon from the lobby's outdoor button and the content list), its next stage through
    // the formation's start, the battle with the player's side on auto (played by the same AI
    // where the mode offers no auto play), the result and back on the mode's screen.
    // "battle-road-mouse": the battle road in the window (client --window), the battle played by
    // the window's mouse (taps and drags on the board where it is drawn) instead of on auto.
    // With a window open every click of a script is the window's mouse: a press and a release
    // handed to the window one a frame, the script waiting until they have landed.
    // On the battle road the stage's opening conversation is tapped through (the automatic mode
    // switched off) and its closing one played with the automatic mode switched on again.
    // "story-road": the guest login, then the world map's story replay of the player's cleared
    // stage: its start scene tapped through (its log opened and closed once), the queued end
    // scene (without a template, logged), back to the story map and to the lobby.
    static std::optional<Script> BuiltIn(std::string_view name);
    static std::vector<std::string> BuiltInNames();
    // The local servers' account preset a built-in script plays (`local_servers.js --account`);
    // the default one for a name that is no built-in script.
    static constexpr std::string_view kDefaultAccount = "road";
    static std::string_view AccountOf(std::string_view name);

    explicit HeadlessScript(Script script);
    ~HeadlessScript();
    HeadlessScript(const HeadlessScript&) = delete;
    HeadlessScript& operator=(const HeadlessScript&) = delete;

    // One look at the screens; true once the goal holds (and from then on).
    bool Tick();
    bool reached() const { return reached_; }
    // The road stood still (no step and nothing on screen changing) past kStuckSeconds: it has
    // logged what it waits for and what is on screen, and the run ends there.
    bool stuck() const { return stuck_; }
    // Why the road had nothing to play, when it ended by its "not available on this world" line
    // (empty otherwise).
    const std::string& unavailableWhy() const { return unavailableWhy_; }
    static constexpr int64_t kStuckSeconds = 60;
    const std::string& name() const { return script_.name; }
    // How often each rule has fired, in rule order.
    const std::vector<int32_t>& firedCounts() const { return fired_; }
    // The road's steps taken so far (every firing of a rule).
    int32_t steps() const;
    // The script's outcome line (empty without one); for a day, each road's result.
    std::string Outcome() const;
    // Time spent in the script's looks so far (microseconds, on the monotonic clock: a look never
    // blocks, so this is its CPU time unless the thread was preempted in it), and their count.
    int64_t lookCpuMicros() const { return lookCpuMicros_; }
    int64_t looks() const { return looks_; }

private:
    // One road of a day as it ended (or stands when the day stops).
    struct StageResult {
        std::string name;
        bool reached = false;
        int32_t steps = 0;
        int64_t errors = 0;
        std::string outcome;
        std::string nothing;  // why it had nothing to play, when it ended so
        std::string before;  // the account when the road began and when it ended
        std::string after;
    };
    Script script_;
    std::unique_ptr<HeadlessScript> stage_;  // the day's road playing now
    size_t nextStage_ = 0;
    std::vector<StageResult> stageResults_;
    std::shared_ptr<int64_t> stageErrors_;   // errors logged during the day's road playing now
    int errorListener_ = -1;
    bool rulesReached_ = false;  // the own rules' goal held (a script with rules and stages)
    std::string ownOutcome_;     // their outcome then
    bool TickStages();
    void BeginStage();
    void EndStage(bool reached);
    // The day's roads by how they ended: "played: a, b; nothing to play: c (why)".
    std::string PlayedSummary() const;
    std::vector<RuleKind> kinds_;  // per rule, from script_.rules (which never change)
    std::vector<int32_t> fired_;
    std::vector<int32_t> seenFrames_;
    bool reached_ = false;
    bool stuck_ = false;
    std::string unavailableWhy_;
    // When the road last moved (engine clock): a step taken, a screen or popup opened or closed,
    // a message in from the servers, or a line logged (a battle logs its turns). A tree that only
    // churns (effects, a balloon coming and going on one screen) is not the road moving.
    int64_t movedMicros_ = -1;
    uint64_t movedTree_ = 0;
    uint64_t movedIntake_ = 0;
    uint64_t movedLines_ = 0;
    int32_t movedSteps_ = -1;
    std::string movedScreens_;
    std::shared_ptr<std::atomic<uint64_t>> linesLogged_;  // written by any thread that logs
    int lineListener_ = -1;
    void WatchStill();
    // A touch is input: the frame that answers it is followed at once by the next look (the
    // frame wakes the main loop from its LateUpdate) instead of after the rest of the period.
    void WakeAfterAnswer();
    void RegisterWake();
    // Takes the wake check out of the loop: once the own rules hand over to the stages (whose
    // roads have their own) and when the script ends.
    void UnregisterWake();
    // Whether the next look would click (or find the goal), without clicking.
    bool TargetReady() const;
    std::shared_ptr<bool> touched_ = std::make_shared<bool>(false);  // the callback holds it weakly
    bool wakeRegistered_ = false;
    int64_t wakeCallback_ = 0;  // the loop's ids of the wake check (0: none)
    int64_t wakeDrain_ = 0;
    // What the frame's end wake check last saw when it found nothing (the scene tree, the intake).
    using WakeKey = std::pair<uint64_t, uint64_t>;
    std::optional<WakeKey> lastEmptyWake_;
    bool lastEmptyKept_ = false;  // that check's empty look was kept for the loop's look
    int32_t unchangedChecks_ = 0;
    static constexpr int32_t kWholeLookFrames = 15;
    mutable std::vector<std::string> watchedTargets_;  // per rule: its worked-out target then
    bool WatchedChanged() const;
    int64_t lookCpuMicros_ = 0;
    int64_t looks_ = 0;
    // The frame's end look (TargetReady) that found nothing to touch, kept for the loop's look
    // that follows while the engine has run nothing since: per rule, whether a target showed.
    struct EmptyLook {
        bool valid = false;
        uint64_t tree = 0;
        uint64_t work = 0;
        std::vector<uint8_t> shown;
    };
    mutable EmptyLook emptyLook_;
    // The frame's end look that found a button to touch, kept like an empty one: the loop's look
    // that follows touches that same button without testing again that nothing covers it.
    struct ReadyLook {
        bool valid = false;
        uint64_t tree = 0;
        uint64_t work = 0;
        const engine::GameObject* target = nullptr;
    };
    mutable ReadyLook readyLook_;
    // Tells players apart for what the looks keep between them (one look at a time, on the main thread).
    static uint64_t NextSerial();
    const uint64_t serial_ = NextSerial();
    bool TickLook();
    bool TickStepsOnly();
    // A step without a button (rule i, not fired out): taken once its condition has held for the
    // settle frames; true when taken (the look ends there).
    bool TakeStep(size_t i);
    // Refusals: a server's refusal shows its message; the player answers it (the road's own
    // message rule, else, after a few looks in which the road touches nothing, the script). A
    // road that goes on handled it; one that then stands still takes again the step that led to
    // it: the rule that fired last before the message gets one more firing, from the road's state
    // as it was then (a few at most, so a road whose step is always refused still ends).
    static constexpr int32_t kRefusalPatience = 20;   // looks a refusal's message waits for the road's rule
    static constexpr int32_t kStallLooks = 120;       // looks without a step after it before the retry
    static constexpr int32_t kRetriesPerRule = 3;
    bool stalled_ = false;   // a refusal was answered and the road has taken no step since
    int32_t stallLooks_ = 0;
    int64_t refusalsAnswered_ = -1;  // the net layer's count of refusals received, when last answered
    int32_t refusalWait_ = 0;
    static constexpr size_t kStepsKept = 4;
    std::vector<int32_t> recentSteps_;  // the last rules fired that are not a message's answer
    size_t retryDepth_ = 0;             // how many of them the retry has taken again
    std::vector<int32_t> retries_;
    void NoteFiring(size_t rule, const std::string& path);
    bool AnswerRefusal();
    bool RetryAfterRefusal();
};
