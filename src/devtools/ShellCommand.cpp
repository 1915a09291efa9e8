/*
 * Game commands for the development console, written as handlers that take the typed arguments as
 * strings. At program start a static initialiser hands the shell the table that binds each command
 * text to its handler, and the shell later calls the handler with its arguments. A handler reads
 * those through the small parsers below, finds the running battle through hooks other code fills
 * in, and then acts on it or sets a global test switch. Refusals come in two forms: an expected
 * one, such as the wrong scene, writes a line with Shell::Log and returns, while a malformed
 * number or an absent service throws and is left to the shell to report.
 */
#include "devtools/ShellCommand.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "battle/client/TestMode.h"
#include "battle/rules/BattleEnums.h"
#include "core/CFunc.h"
#include "core/CFunc_ScreenFlags.h"
#include "core/HookRegistry.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "core/TovGameOption.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "data/CData.h"
#include "data/SkillDataBase.h"
#include "diagnostics/Debug.h"
#include "engine/Device.h"
#include "engine/Time.h"
#include "net/WebApiManager.h"
#include "screens/adventure/UIOutside.h"
#include "state/RPro.h"
#include "state/qoTables.h"

namespace {

using Args = ShellCommand::Args;
using Scene = EUtil::SceneType;

// The failures of the original's argument reads, so a short or malformed command fails the
// same way (logged as the shell's handler failure).
const std::string& Arg(const Args& a, size_t i) {
    // The check comes first because operator[] on a vector does not test its index. The result
    // refers into the argument vector, so it lives only as long as that vector.
    if (i >= a.size())
        throw std::out_of_range(
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    return a[i];
}

// Being noreturn, this lets the parsers below end on the call without a return value.
[[noreturn]] void BadNumber() {
    throw std::invalid_argument("Input string was not in a correct format.");
}

// Bad text throws, so a caller never gets a made-up default such as 0, which some commands read as
// "the whole team".
int32_t Int(const std::string& text) {
    if (auto v = base::CsFormat::ParseInt32(text)) return *v;
    BadNumber();
}

int64_t Long(const std::string& text) {
    if (auto v = base::CsFormat::ParseInt64(text)) return *v;
    BadNumber();
}

float Float(const std::string& text) {
    if (auto v = base::CsFormat::ParseFloat(text)) return *v;
    BadNumber();
}

// Only 1 means the own team. Any other number, 0 and 3 included, means the other team; there is no
// range check.
ShellTeam Team(int32_t n) {
    return n == 1 ? ShellTeam::Mine : ShellTeam::Other;
}

// Widened before the sign is dropped, because the lowest int32 has no positive int32 counterpart:
// -2147483648 gives 2147483648.
int64_t Abs(int32_t v) {
    return std::llabs(static_cast<int64_t>(v));
}

// Gives None when there is no manager instance or no stage manager, so the scene tests built on it
// just fail and nothing null is dereferenced.
Scene CurrentScene() {
    if (Managers::IsInstance())
        if (StageManager* stage = Managers::I()->StageMgr()) return stage->CurrentSceneType();
    return Scene::None;
}

// An unset hook counts as no battle. The scene is not looked at here; TurnBattle adds that test.
ShellTurnBattle* AnyTurnBattle() {
    return ShellCommand::hooks().turnBattle ? ShellCommand::hooks().turnBattle() : nullptr;
}

ShellFreeBattle* AnyFreeBattle() {
    return ShellCommand::hooks().freeBattle ? ShellCommand::hooks().freeBattle() : nullptr;
}

// The turn battle when the battle scene runs one; null otherwise (the command then answers
// with its battle message).
ShellTurnBattle* TurnBattle() {
    return CurrentScene() == Scene::BattleZone ? AnyTurnBattle() : nullptr;
}

ShellFreeBattle* FreeBattle() {
    return CurrentScene() == Scene::FreeBattleZone ? AnyFreeBattle() : nullptr;
}

// The battle a command acts on, or null after the shell has said why there is none.
ShellTurnBattle* TurnBattleOr(std::string_view why) {
    // The message is written here, so a caller that gets null only has to return. The text is a
    // parameter because commands differ in what they answer.
    ShellTurnBattle* b = TurnBattle();
    if (!b) Shell::Log(std::string(why));
    return b;
}

ShellFreeBattle* FreeBattleOr(std::string_view why) {
    ShellFreeBattle* b = FreeBattle();
    if (!b) Shell::Log(std::string(why));
    return b;
}

// Whether the command was given its arguments; the shell says so when it was not.
bool HasArgs(const Args& a, size_t count) {
    // Counts the arguments without looking at their text, so an empty string passes here and is
    // left to the number parsers.
    if (a.size() >= count) return true;
    Shell::Log(ShellCommand::kArgumentMessage);
    return false;
}

// Stricter than HasArgs(a, 1): a first argument that is present but empty is refused as well.
bool HasFirstArg(const Args& a) {
    if (!a.empty() && !a[0].empty()) return true;
    Shell::Log(ShellCommand::kArgumentMessage);
    return false;
}

[[noreturn]] void Unavailable(const std::string& what) {
    throw std::runtime_error(what);
}

// For commands that treat a missing battle as a failure: it throws where TurnBattleOr logs a line,
// and it accepts a battle in any scene.
ShellTurnBattle& RequireTurnBattle() {
    if (ShellTurnBattle* b = AnyTurnBattle()) return *b;
    Unavailable("no battle is running");
}

ShellFreeBattle& RequireFreeBattle() {
    if (ShellFreeBattle* b = AnyFreeBattle()) return *b;
    Unavailable("no real-time battle is running");
}

// Returns the hook it was given, so the check and the call fit in one expression: Require(hook,
// "name")(args). An unset hook then fails with a message that names the service.
template <class F>
const F& Require(const F& hook, const char* what) {
    if (!hook) Unavailable(std::string(what) + " is not available in this build");
    return hook;
}

// Changes ASCII letters only ('a', 97, becomes 'A', 65) and does not depend on the locale. The
// bytes of multi-byte UTF-8 characters fall outside a to z and stay as they are.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return text;
}

// A stat is a variant, and the visitor formats whichever alternative it holds in that
// alternative's own type, with no conversion to a common number type first.
std::string StatText(const ShellStat& v) {
    return std::visit([](auto x) { return base::CsFormat::Format("{0}", x); }, v);
}

// Shared body of the lobby-only switches. The scene is tested before the argument is read, so
// outside the lobby even a command without arguments gets the lobby message and not an exception.
void LobbySwitch(const Args& a, const std::function<void(bool)>& set, const char* name) {
    if (CurrentScene() != Scene::Lobby) {
        Shell::Log(ShellCommand::kLobbyMessage);
        return;
    }
    // Only 1 switches on; the 2 named in the help texts and any other number switch off.
    const bool on = Int(Arg(a, 0)) == 1;
    set(on);
    // Logged after the setter has run, so a setter that throws leaves no line claiming that the
    // mode changed.
    Debug::Log(std::string(name) + (on ? " Mode On" : " Mode Off"), DLogType::Log);
}

// The units a UnitStop or UnitResume names: none given, the living units of both teams; a
// team, that team's list; a team and a unit id, the units of that team with that id.
std::vector<ShellFreeBattleUnit*> SelectUnits(ShellFreeBattle& battle, const Args& a) {
    // ActiveUnits is used only for this case; the team lists below are taken as they come, with no
    // test for living units.
    if (a.empty()) return battle.ActiveUnits();
    std::vector<ShellFreeBattleUnit*> team = Int(a[0]) == 1 ? battle.MyTeam() : battle.OtherTeam();
    if (a.size() < 2) return team;
    // "UnitStop 1 2021003" keeps each unit of the own team whose id is 2021003, so several units
    // sharing an id are all picked. If none matches, the result is empty and the caller does
    // nothing, without a message.
    const int32_t id = Int(a[1]);
    std::vector<ShellFreeBattleUnit*> out;
    for (ShellFreeBattleUnit* u : team)
        if (u->UnitID() == id) out.push_back(u);
    return out;
}

// The handler is a template argument, so the lambda captures nothing and every handler ends up
// with the one signature the registry stores.
template <void (*F)(const Args&)>
std::function<void(const Args&)> With() {
    return [](const Args& a) { F(a); };
}

// Drops the arguments, so extra words after such a command are ignored.
template <void (*F)()>
std::function<void(const Args&)> Without() {
    return [](const Args&) { F(); };
}

}  // namespace

// Forwards to the one hook object in ShellSeams, so hooks set through either name are seen by
// both.
ShellCommand::Hooks& ShellCommand::hooks() {
    return ShellSeams::hooks();
}

// Builds the whole table anew on each call and keeps no state, so it can be called for every
// making of the registry. A handler can be reached from the console only if it has a mark here.
std::vector<Shell::CommandMark> ShellCommand::Marks() {
    using C = ShellCommand;
    // Fills in what the marks share. The values must follow the field order of CommandMark, and
    // the true marks each command as one to be run on the main thread.
    auto mark = [](const char* method, const char* command, const char* help,
                   std::function<void(const Args&)> handler) {
        return Shell::CommandMark{"ShellCommand", method, command, help, true, std::move(handler)};
    };
    // The command text is what gets typed and often differs from the method name: ATurnEnd is "TE"
    // and UnitStopRT is "UnitStop". Settuto has two overloads under two commands, and the casts
    // say which one each mark means.
    return {
        mark("AdsFailTest", "AdsFail", "Ads Fail On Off : 0 : off, 1 : on", With<&C::AdsFailTest>()),
        mark("SlowSetting", "slow", "느리게~", Without<&C::SlowSetting>()),
        mark("fastSetting", "fast", "빠르게~", Without<&C::fastSetting>()),
        mark("rp", "rp", "원래속도", Without<&C::rp>()),
        mark("SpeedChange", "speedchange", "속도 조절", With<&C::SpeedChange>()),
        mark("Settuto", "tu", "튜토리얼 종료", Without<static_cast<void (*)()>(&C::Settuto)>()),
        mark("Settuto", "tutos", "튜토리얼 시작", With<static_cast<void (*)(const Args&)>(&C::Settuto)>()),
        mark("Test", "qq", "테스트", Without<&C::Test>()),
        mark("GetSkillIDByName", "SN", "Skill Name 입력", With<&C::GetSkillIDByName>()),
        mark("DoPVPCommand", "log", "로그 출력, 0 : off / 1 : on", With<&C::DoPVPCommand>()),
        mark("SetVibrated", "VT", "진동 시간 조절", With<&C::SetVibrated>()),
        mark("ShowReplayCustom", "CustomReplay", "userId, page", With<&C::ShowReplayCustom>()),
        mark("CopyUUID", "CopyUUID", "UUID 복사", Without<&C::CopyUUID>()),
        mark("BuildGUIDTest", "CobyBuildGUID", "BUIDGUID 복사", Without<&C::BuildGUIDTest>()),
        mark("UIMoveTest", "m", "m", With<&C::UIMoveTest>()),

        mark("HpSetting", "hp", "HP변경 시켜줌 ex: hp 30", With<&C::HpSetting>()),
        mark("ApSetting", "ap", "aP변경 시켜줌 ex: ap 30", With<&C::ApSetting>()),
        mark("ApOneUnitSetting", "apOneUnit", "ap block", With<&C::ApOneUnitSetting>()),
        mark("action", "action", "액션 테스트 1:우리팀, 2:적팀, 그리고 액션 이름 ex: action 1 Attack",
             With<&C::action>()),
        mark("skill", "skill",
             "스킬 테스트 1:우리팀, 2:적팀, 그리고 스킬ID + 레벨 그리고 사용 블록 아이디 (없으면 디폴트) ex: "
             "skill 1 "
             "2060005 1 10 ",
             With<&C::skill>()),
        mark("CutScene", "cut", "컷씬 이름", With<&C::CutScene>()),
        mark("BattleMove", "b", "클라전투맵 ex: b 1000003", With<&C::BattleMove>()),
        mark("AiAutoEnd", "auto", "Ai가 무조건 턴을 바로 넘김 [on : 1, off : 0]", With<&C::AiAutoEnd>()),
        mark("UnitSay", "unitSay", "자신의 랜덤 unit이 지정한 string대로 말함", Without<&C::UnitSay>()),
        mark("UseUnitSkill", "unitskill", "유닛스킬 사용, 1(우리팀)/2(적팀), skillID  ex: unitskill 1 999010",
             With<&C::UseUnitSkill>()),
        mark("USactive", "usactive", "유닛스킬 액티브로 만들기, teamindex(1,2)", With<&C::USactive>()),
        mark("SingleModeOn", "SingleMode", "싱글모드 1 : On, 0 : off", With<&C::SingleModeOn>()),
        mark("SetSToryCutScene", "SetStoryCutScene", "Name 입력", With<&C::SetSToryCutScene>()),
        mark("AiPoint", "AIPoint", "AI의 다음 행동 포인트 계산", Without<&C::AiPoint>()),
        mark("AiNextSkill", "NS", "AI가 다음에 가져갈 스킬 스킬아이디 + flag,  1 : 다음에 해당 스킬 우선사용",
             With<&C::AiNextSkill>()),
        mark("OneTurnKill", "OTK", "PVE에서 자동으로 승리", Without<&C::OneTurnKill>()),
        mark("ATurnEnd", "TE", "TurnEnd", Without<&C::ATurnEnd>()),
        mark("IntroWin", "introWin", "introWin", Without<&C::IntroWin>()),
        mark("allMove", "AllMove", "allmove 1(기존위치) 25(이동할위치)", With<&C::allMove>()),
        mark("ShowCommandPoint", "showCP", "Command Point", With<&C::ShowCommandPoint>()),

        mark("CharStoryTest", "charStoryTest", "1 = true, 2 = false", With<&C::CharStoryTest>()),
        mark("AiFormTest", "aiFormTest", "1 = true, 2 = false", With<&C::AiFormTest>()),
        mark("ScuffleTest", "scuffleTest", "1 = true, 2 = false", With<&C::ScuffleTest>()),

        mark("LeftTotalTimeRT", "LeftTotalTimeRT", "B모드 제한시간 변경 // ex) LeftTotalTimeRT 100",
             With<&C::LeftTotalTimeRT>()),
        mark("UnitStatInfoRT", "UnitStatInfoRT", "B모드 유닛 정보 // ex) UnitStatInfoRT",
             Without<&C::UnitStatInfoRT>()),
        mark("skillrt", "UseSpellRT",
             "B모드 스펠 테스트 [1 : 아군, 2 : 적군] [스킬ID] [Level] // ex) UseSpellRT 1 2021003 1",
             With<&C::skillrt>()),
        mark("uskillrt", "UseUnitSkillRT",
             "B모드 유닛스킬 테스트 [사용 유닛 팀 인덱스 (1 : 아군, 2 : 적군)] [사용 유닛ID] [Level] // ex) "
             "UseUnitSkillRT 1 1050010 1",
             With<&C::uskillrt>()),
        mark("UnitStopRT", "UnitStop",
             "B모드 유닛 전투 중지 [사용 유닛 팀 인덱스 (1 : 아군, 2 : 적군) 미입력 시 전체] [사용 유닛ID 미 "
             "입력 시 팀 "
             "전체] // ex) UnitStop 1 2021003",
             With<&C::UnitStopRT>()),
        mark("UnitResumeRT", "UnitResume",
             "B모드 유닛 전투 재개 [사용 유닛 팀 인덱스 (1 : 아군, 2 : 적군) 미입력 시 전체] [사용 유닛ID 미 "
             "입력 시 팀 "
             "전체] // ex) UnitResume 1 2021003",
             With<&C::UnitResumeRT>()),
        mark("UnitDamageRT", "UnitDamageRT",
             "[사용 유닛 팀 인덱스 (1 : 아군, 2 : 적군)] [사용 유닛ID] [피해량(절대값)]",
             With<&C::UnitDamageRT>()),
        mark("UnitHealRT", "UnitHealRT",
             "[사용 유닛 팀 인덱스 (1 : 아군, 2 : 적군)] [사용 유닛ID (0 입력 시 전체)] [힐량(절대값)]",
             With<&C::UnitHealRT>()),
        mark("GameEndRT", "GameEndRT",
             "B모드 게임 종료 [사용 유닛 팀 인덱스 (1 : 아군, 2 : 적군) 미입력 시 무승부] // ex) GameEnd 1",
             With<&C::GameEndRT>()),
        mark("EffectSpeedRT", "EffectSpeedRT", "", With<&C::EffectSpeedRT>()),
    };
}

// ---- General --------------------------------------------------------------------------------------

void ShellCommand::AdsFailTest(const Args& a) {
    const bool on = Int(Arg(a, 0)) == 1;
    CData::G_AdsFailTest = on;
    Shell::Log(on ? "Fail Test On" : "Fail Test Off");
}

// At 0.2, five real seconds advance scaled time by one. The scale stays until another command or
// other code sets it; "rp" puts it back to 1.
void ShellCommand::SlowSetting() {
    engine::Time::set_timeScale(0.2f);
}

void ShellCommand::fastSetting() {
    engine::Time::set_timeScale(2.0f);
}

void ShellCommand::rp() {
    engine::Time::set_timeScale(1.0f);
}

// A missing or empty argument gets the argument message, while text that is not a number throws
// and leaves the scale unchanged.
void ShellCommand::SpeedChange(const Args& a) {
    if (!HasFirstArg(a)) return;
    engine::Time::set_timeScale(Float(a[0]));
}

void ShellCommand::Settuto() {}

void ShellCommand::Settuto(const Args& a) {
    // Read before the hook is looked up, so a missing name is reported ahead of a missing tutorial
    // system.
    const std::string& name = Arg(a, 0);
    Require(hooks().startTutorial, "the tutorial system")(name);
}

void ShellCommand::Test() {
    RequireTurnBattle().ResetSkillCards();
}

// Looks the id up by the skill's name. An unknown name throws with the name in the message; a
// found id goes both to the debug log and to the console output.
void ShellCommand::GetSkillIDByName(const Args& a) {
    const std::string& name = Arg(a, 0);
    std::optional<SkillData> found = SkillDataBase::I().GetSkillData(name);
    if (!found) Unavailable("no skill is named " + name);
    const std::string id = std::to_string(found->ID);
    Debug::Log(id, DLogType::Log);
    Shell::Log(id);
}

void ShellCommand::DoPVPCommand(const Args& a) {
    const bool on = Int(Arg(a, 0)) == 1;
    TovGameOption* option = TovGameOption::Inst();
    // The option object may be absent, so it is tested before the flag is written.
    if (!option) Unavailable("there is no development option set");
    option->debugLog = on;
}

void ShellCommand::SetVibrated(const Args& a) {
    // Parsed before anything is stored, so bad text leaves the vibration time unchanged. The new
    // time is then both kept in the shared screen state and tried out at once.
    const int64_t ms = Long(Arg(a, 0));
    CFunc::ScreenState.VibrateTime = ms;
    CFunc::IngameVibrate(true, ms);
}

void ShellCommand::ShowReplayCustom(const Args& a) {
    if (a.empty()) return;
    if (a[0].empty()) {
        Shell::Log("not userId ");
        return;
    }
    // An unset hook is treated like a closed arena, so the user gets the request to enter it and
    // not a failure.
    if (!hooks().isPremiumArenaOpen || !hooks().isPremiumArenaOpen()) {
        Shell::Log("아레나에 진입해주세요.");
        return;
    }
    // The page is optional: missing or empty means 0, and "CustomReplay 77 3" asks for page 3 of
    // user "77". The user id is passed on as text and never parsed.
    const int32_t page = a.size() > 1 && !a[1].empty() ? Int(a[1]) : 0;
    Require(hooks().requestCustomReplay, "the premium arena's replay list")(a[0], page);
}

void ShellCommand::CopyUUID() {
    // Upper-cased once, so the clipboard and the console line carry the same text.
    const std::string uuid = Upper(engine::Device::deviceUniqueIdentifier());
    CFunc::CopyToClipboard(uuid);
    Shell::Log("UUID 복사 완료 : " + uuid);
}

void ShellCommand::BuildGUIDTest() {
    const std::string guid = WebApiManager::BuildIdentifier;
    CFunc::CopyToClipboard(guid);
    Shell::Log("BuildGUID 복사 완료 : " + guid);
}

void ShellCommand::UIMoveTest(const Args& a) {
    const std::string& contents = Arg(a, 0);
    // The argument is parsed as a UserContents value, and an unknown name throws. The list must
    // already be open, since this command does not open it.
    const std::optional<EUtil::UserContents> content = base::EnumParse<EUtil::UserContents>(contents);
    if (!content) Unavailable("no content is named " + contents);
    UIOutside* list = UIOutside::GetInst();
    if (!list) Unavailable("the adventure content list is not open");
    list->GetUIListItem(*content, true);
}

// ---- Turn-based battle --------------------------------------------------------------------------

void ShellCommand::HpSetting(const Args& a) {
    // The battle is looked up before the argument is read, so "hp" without a number outside a
    // battle gives the battle message and not an exception.
    ShellTurnBattle* battle = TurnBattleOr(kBattleMapMessage);
    if (!battle) return;
    battle->SetUnitsHp(Int(Arg(a, 0)));
}

void ShellCommand::ApSetting(const Args& a) {
    ShellTurnBattle* battle = TurnBattleOr(kBattleMapMessage);
    if (!battle) return;
    battle->SetUnitsAp(Int(Arg(a, 0)));
}

void ShellCommand::ApOneUnitSetting(const Args& a) {
    ShellTurnBattle* battle = TurnBattleOr(kBattleMapMessage);
    if (!battle) return;
    // Read into a local first because C++ leaves the evaluation order of call arguments open. This
    // way the first argument is always the first to be reported as bad. Other two-number commands
    // here do the same.
    const int32_t ap = Int(Arg(a, 0));
    battle->SetBlockUnitAp(ap, Int(Arg(a, 1)));
}

void ShellCommand::action(const Args& a) {
    if (!HasArgs(a, 2)) return;
    if (!TurnBattleOr(kBattleMapMessage)) return;
    Shell::Log("Effect Fire : " + a[0] + " | " + a[1]);
}

void ShellCommand::skill(const Args& a) {
    if (!HasArgs(a, 2)) return;
    ShellTurnBattle* battle = TurnBattleOr(kBattleMapMessage);
    if (!battle) return;
    Shell::Log("Effect Fire : " + a[0] + " | " + a[1]);
    const ShellTeam team = Team(Int(a[0]));
    const int32_t skillId = Int(a[1]);
    const int32_t grade = Int(Arg(a, 2));
    // The block is optional and -1 stands for none given. "skill 1 2060005 1 10" calls with the
    // own team, skill 2060005, grade 1 and block 10; without the 10 the block is -1.
    const int32_t block = a.size() > 3 ? Int(a[3]) : -1;
    battle->Test_ActionSkill(team, skillId, grade, block);
}

void ShellCommand::CutScene(const Args& a) {
    Debug::Log("Shell 1", DLogType::Log);
    if (a.empty()) {
        Debug::Log("Shell Error 1", DLogType::Log);
        Shell::Log(kArgumentMessage);
        return;
    }
    // This hook belongs to TovGameOption, not to the shell's own hook object. The name is passed
    // on as typed.
    Require(TovGameOption::hooks().playCutScene, "the cut-scene screen")(a[0]);
}

void ShellCommand::BattleMove(const Args& a) {
    if (CurrentScene() != Scene::Lobby) {
        Shell::Log(kLobbyMessage);
        return;
    }
    const int32_t aiId = Int(Arg(a, 0));
    StageManager* stage = Managers::CurrentStage();
    qoTables* tables = RPro::LT();
    // Without tables the deck is null as well, so the single test below covers missing tables, an
    // empty deck slot and a missing stage.
    std::shared_ptr<qoDB::UserDeckSlot> deck =
        tables ? tables->GetDeckSlot(EUtil::BattleSlotMode::MainStory, 0) : nullptr;
    if (!stage || !deck) Unavailable("there is no main-story deck to fight with");
    // A refused entry has shown its own error box.
    if (!stage->GameStartPvEInfo(GameMode::ClientPvE, aiId, 1, deck))
        Unavailable("the client battle against " + std::to_string(aiId) + " did not start");
}

void ShellCommand::AiAutoEnd(const Args& a) {
    ShellTurnBattle* battle = TurnBattleOr(kBattleOnlyMessage);
    if (!battle) return;
    // Any number but 0 switches this on, unlike the switches that compare with 1: a 2 means on
    // here and off there.
    battle->SetAiAutoEnd(Int(Arg(a, 0)) != 0);
}

void ShellCommand::UnitSay() {}

void ShellCommand::UseUnitSkill(const Args& a) {
    ShellTurnBattle* battle = TurnBattleOr(kBattleOnlyMessage);
    if (!battle) return;
    const ShellTeam team = Team(Int(Arg(a, 0)));
    battle->Test_ActionUnitSkill(team, Int(Arg(a, 1)));
}

void ShellCommand::USactive(const Args& a) {
    ShellTurnBattle* battle = TurnBattleOr(kBattleOnlyMessage);
    if (!battle) return;
    battle->Test_UnitSkillCount(Team(Int(Arg(a, 0))), 99);
}

// Needs no battle and no scene: it sets a global test flag, so it can be given before a battle
// starts.
void ShellCommand::SingleModeOn(const Args& a) {
    TestMode::SingleModeOn = Int(Arg(a, 0)) == 1;
}

void ShellCommand::SetSToryCutScene(const Args& a) {
    TestMode::StoryCutScene = Arg(a, 0);
}

void ShellCommand::AiPoint() {
    if (!TurnBattle()) Shell::Log(kBattleOnlyMessage);
}

void ShellCommand::AiNextSkill(const Args& a) {
    if (!TurnBattleOr(kBattleOnlyMessage)) return;
    // Both values are parsed before either is stored, so a bad second argument cannot leave a new
    // id paired with an old flag. "NS 2060005 1" stores the id and true; with 0 the id is still
    // stored, but the flag is false.
    const int32_t skillId = Int(Arg(a, 0));
    const bool use = Int(Arg(a, 1)) == 1;
    TestMode::NextSkillID = skillId;
    TestMode::NextSkillUse = use;
}

void ShellCommand::OneTurnKill() {
    if (!TurnBattle()) Shell::Log(kBattleOnlyMessage);
}

void ShellCommand::ATurnEnd() {
    if (!TurnBattle()) Shell::Log(kBattleOnlyMessage);
}

void ShellCommand::IntroWin() {
    ShellTurnBattle* battle = TurnBattleOr(kBattleOnlyMessage);
    if (!battle) return;
    // A second condition on top of the running battle: in any battle other than the intro
    // tutorial, the command only writes its message and ends nothing.
    if (!battle->IsIntroTutorial()) {
        Shell::Log("인트로 튜토리얼 전투에서만 사용~!!");
        return;
    }
    battle->SendGameEnd_Test();
}

void ShellCommand::allMove(const Args& a) {
    ShellTurnBattle* battle = TurnBattleOr(kBattleOnlyMessage);
    if (!battle) return;
    // "AllMove 1 25" moves from position 1 to position 25.
    const int32_t from = Int(Arg(a, 0));
    battle->Test_UnitMove(from, Int(Arg(a, 1)));
}

void ShellCommand::ShowCommandPoint(const Args& a) {
    ShellTurnBattle* battle = TurnBattleOr(kBattleOnlyMessage);
    if (!battle) return;
    // Any value but 1 leaves the trace as it is: it has no off switch.
    if (Int(Arg(a, 0)) == 1) battle->TestCommandPointOn();
}

// ---- Lobby test switches ---------------------------------------------------------------------------

void ShellCommand::CharStoryTest(const Args& a) {
    LobbySwitch(
        a, [](bool on) { CData::CharStoryTest = on; }, "charStoryT Test");
}

void ShellCommand::AiFormTest(const Args& a) {
    LobbySwitch(
        a, [](bool on) { CData::G_AIForMationDataUse = on; }, "AIForm Test");
}

void ShellCommand::ScuffleTest(const Args& a) {
    // The lambda keeps a reference to the hook, which is fine because LobbySwitch calls it before
    // returning. An unset hook is reported only once the scene and the argument have passed.
    const auto& hook = hooks().setScuffleTest;
    LobbySwitch(
        a, [&hook](bool on) { Require(hook, "the scuffle-test switch")(on); }, "scuffleTest");
}

// ---- Real-time battle --------------------------------------------------------------------------------

void ShellCommand::LeftTotalTimeRT(const Args& a) {
    if (!HasFirstArg(a)) return;
    // Parsed before the battle is asked for, so a bad number is the first failure reported. A
    // missing battle then throws, as this command does not go through the scene test.
    const float seconds = Float(a[0]);
    RequireFreeBattle().SetLeftTime(seconds);
}

void ShellCommand::UnitStatInfoRT() {
    ShellFreeBattle& battle = RequireFreeBattle();
    // Formats one unit as one tab-separated line. The stats are fetched once, so all the numbers
    // in a line come from the same reading.
    auto line = [](const ShellFreeBattleUnit& u) {
        const ShellFreeBattleUnit::Stats s = u.GetStats();
        return base::CsFormat::Format("{0}({1})\t", u.Name(), u.UnitID()) +
               base::CsFormat::Format("체력 : {0} / {1}\t", StatText(s.hp), StatText(s.maxHp)) +
               base::CsFormat::Format("공격력 : {0} ({1})\t", StatText(s.attack), StatText(s.attackChange)) +
               base::CsFormat::Format("공속 : {0}({1}) / {2}", StatText(s.attackSpeed),
                                      StatText(s.attackSpeedChange), StatText(s.startAttackSpeed));
    };
    // Each heading and each unit is an output entry of its own and counts towards the shell's line
    // limit. The line break inside the second heading sets the two lists apart.
    Shell::Log("[아군 리스트]");
    for (ShellFreeBattleUnit* u : battle.MyTeam()) Shell::Log(line(*u));
    Shell::Log("\n[적군 리스트]");
    for (ShellFreeBattleUnit* u : battle.OtherTeam()) Shell::Log(line(*u));
}

void ShellCommand::skillrt(const Args& a) {
    if (!HasArgs(a, 3)) return;
    ShellFreeBattle* battle = FreeBattleOr(kBModeMessage);
    if (!battle) return;
    // "UseSpellRT 1 2021003 1" uses skill 2021003 for the own team at level 1.
    const ShellTeam team = Team(Int(a[0]));
    const int32_t skillId = Int(a[1]);
    battle->UseCardSkill(team, skillId, Int(a[2]));
}

void ShellCommand::uskillrt(const Args& a) {
    if (!HasArgs(a, 3)) return;
    ShellFreeBattle* battle = FreeBattleOr(kBModeMessage);
    if (!battle) return;
    const bool mine = Int(a[0]) == 1;
    const int32_t unitId = Int(a[1]);
    const int32_t level = Int(a[2]);
    for (ShellFreeBattleUnit* u : mine ? battle->MyTeam() : battle->OtherTeam()) {
        // Only the first unit with the id uses its skill. The return after it means that the
        // message below the loop is reached only when no unit matched.
        if (u->UnitID() != unitId) continue;
        u->UseOwnUnitSkill(level);
        return;
    }
    Shell::Log(
        base::CsFormat::Format(mine ? "아군 팀에 ({0})은 없습니다." : "적군 팀에 ({0})은 없습니다.", unitId));
}

void ShellCommand::UnitStopRT(const Args& a) {
    ShellFreeBattle* battle = FreeBattleOr(kBModeMessage);
    if (!battle) return;
    // The selection is complete before the first unit is stopped, so a malformed team or id throws
    // with no unit touched.
    for (ShellFreeBattleUnit* u : SelectUnits(*battle, a)) u->Stop();
}

void ShellCommand::UnitResumeRT(const Args& a) {
    ShellFreeBattle* battle = FreeBattleOr(kBModeMessage);
    if (!battle) return;
    // Selects by the same rule as UnitStopRT, so a team or a unit is resumed with the arguments
    // that stopped it.
    for (ShellFreeBattleUnit* u : SelectUnits(*battle, a)) u->Resume();
}

void ShellCommand::UnitDamageRT(const Args& a) {
    if (!HasArgs(a, 3)) return;
    ShellFreeBattle* battle = FreeBattleOr(kBModeMessage);
    if (!battle) return;
    const bool mine = Int(a[0]) == 1;
    const int32_t unitId = Int(a[1]);
    // The sign is dropped, so 50 and -50 both deal 50.
    const int64_t amount = Abs(Int(a[2]));
    for (ShellFreeBattleUnit* u : mine ? battle->MyTeam() : battle->OtherTeam()) {
        // Dead units are passed over, and id 0 stands for the whole team: "UnitDamageRT 2 0 100"
        // deals 100 to each living unit of the other team.
        if (u->IsDie() || (unitId != 0 && u->UnitID() != unitId)) continue;
        u->ApplyDamage(amount);
    }
}

void ShellCommand::UnitHealRT(const Args& a) {
    if (!HasArgs(a, 3)) return;
    ShellFreeBattle* battle = FreeBattleOr(kBModeMessage);
    if (!battle) return;
    const bool mine = Int(a[0]) == 1;
    const int32_t unitId = Int(a[1]);
    const int32_t amount = Int(a[2]);
    for (ShellFreeBattleUnit* u : mine ? battle->MyTeam() : battle->OtherTeam()) {
        // As with damage, id 0 selects the whole team, and every unit sharing a given id is
        // healed.
        if (unitId != 0 && u->UnitID() != unitId) continue;
        u->ApplyHeal(Abs(amount), amount);
    }
}

void ShellCommand::GameEndRT(const Args& a) {
    ShellFreeBattle* battle = FreeBattleOr(kBModeMessage);
    if (!battle) return;
    // A missing or empty argument ends the battle in a tie, 1 is a win, and any other number is a
    // loss. Text that is not a number throws before GameEnd is called, so the battle goes on.
    ShellGameResult result = ShellGameResult::Tie;
    if (!a.empty() && !a[0].empty()) result = Int(a[0]) == 1 ? ShellGameResult::Win : ShellGameResult::Lose;
    battle->GameEnd(result);
}

void ShellCommand::EffectSpeedRT(const Args& a) {
    if (!HasArgs(a, 1)) return;
    ShellFreeBattle* battle = FreeBattleOr(kBModeMessage);
    if (!battle) return;
    // Float throws before the assignment takes place, so bad text changes neither the shared speed
    // nor the battle's copy.
    CFunc::ScreenState.ParticleSpeed = Float(a[0]);
    // The running battle plays its effects at its own copy, taken when it started.
    battle->SetParticleSpeed(CFunc::ScreenState.ParticleSpeed);
}

// The bool exists only so that its initialiser runs at program start. It passes the function and
// not a finished table, so the marks can be built again whenever the registry is made.
[[maybe_unused]] static const bool kShellCommandMarks = Shell::AddMarkSource(&ShellCommand::Marks);

// Lists the fields of the same hook object that ShellCommand::hooks() returns.
TOV_HOOK_STRUCT("ShellSeams::Hooks", ShellSeams::hooks(), turnBattle, freeBattle, setScuffleTest,
                startTutorial, isPremiumArenaOpen, requestCustomReplay);
