// Every target the shipped tutorial tables name is one a screen registers, and the lobby's
// pointing hand gives way to a tutorial while it runs.
#include <gtest/gtest.h>

#include "TutorialTestSupport.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "base/SocketJSONObject.h"
#include "data/ConfigDataBase.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "tutorial/TutorialFunc.h"

namespace tutorial_targets_test {

namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

// A path that cannot be opened gives an empty string and no error, so a caller that depends on the
// file has to check for empty text itself.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The AlarmPosition values a text names (plain or inside an escaped JSON string).
std::set<int32_t> NamedTargets(const std::string& text) {
    // The optional backslash lets one pattern match both `AlarmPosition": 12` and
    // `AlarmPosition\": 12`; either way group 1 holds "12", with a minus sign kept if there is
    // one.
    static const std::regex kField(R"re(AlarmPosition\\?"\s*:\s*(-?\d+))re");
    std::set<int32_t> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kField); it != std::sregex_iterator(); ++it)
        out.insert(std::stoi((*it)[1].str()));
    return out;
}

class TutorialTargetsTest : public TutorialTest {};

TEST_F(TutorialTargetsTest, EveryTargetTheTutorialTablesNameIsRegisteredByItsScreen) {
    const std::filesystem::path content(TOV_CONTENT_DIR);
    std::set<int32_t> named;
    for (const auto& entry : std::filesystem::directory_iterator(content / "BuiltIn" / "Tutorial"))
        for (int32_t v : NamedTargets(ReadFile(entry.path()))) named.insert(v);
    const std::string bundles = ReadFile(content.parent_path() / "tests" / "peers" / "fixtures" / "bundles.json");
    ASSERT_FALSE(bundles.empty());
    for (int32_t v : NamedTargets(bundles)) named.insert(v);
    // Without this check, a pattern that matched nothing would leave the loop below with no values
    // and the test would pass having checked nothing.
    ASSERT_FALSE(named.empty());
    for (int32_t v : named) {
        const auto pos = static_cast<AlarmPosition>(v);
        // None and Custom are left out of the lookup, so a table may name them without any screen
        // registering them.
        if (pos == AlarmPosition::None || pos == AlarmPosition::Custom) continue;
        EXPECT_TRUE(TutorialFunc::HasTarget(pos)) << "no screen registers target " << v;
    }
}

TEST_F(TutorialTargetsTest, TheLobbyHandHidesWhileATutorialRunsAndComesBackAfter) {
    ConfigDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"configClient": [{"config": "HANDGUIDE_ENDSTAGE", "value": 1010003}]})"));
    // The cleared stage 1010001 lies below the configured end stage 1010003, and in that state
    // SetGuide is expected to show the hand.
    t->Userinfo->clearNormalStoryPvEId = 1010001;
    UIHud_Lobby::SetUpLobbyScene();
    Frame();
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->obj_Guide);
    hud->SetGuide();
    EXPECT_TRUE(hud->obj_Guide->activeSelf());

    // The single waiting step keeps the tutorial running until TutorialEnd is called.
    AddTemplates({{"Tuto_Hold", R"({"TutorialType": 10, "steps": [
      {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10}]})"}});
    TutorialSequenceData row;
    row.ID = 9001;
    row.Prefab = "Tuto_Hold";
    ASSERT_TRUE(C().TutorialStart(row));
    // No frame runs after TutorialStart, so the hand has to be hidden within that call;
    // TutorialEnd likewise has to bring it back at once.
    EXPECT_FALSE(hud->obj_Guide->activeSelf());
    C().TutorialEnd(false);
    EXPECT_TRUE(hud->obj_Guide->activeSelf());
    EXPECT_EQ(hud->obj_Guide->transform()->position(), hud->obj_Adventure->transform()->position());
    // The config table is a shared instance, so the end stage set here would otherwise carry over
    // into later tests.
    ConfigDataBase::ResetInstanceForTests();
}

}  // namespace

}  // namespace tutorial_targets_test
