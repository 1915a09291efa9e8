// The replay record row: when its play button shows, which mode a record replays in, the
// out-of-date toast, and the descriptor a record's replay starts from.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../adventure/AdventureTestSupport.h"
#include "battle/rules/GameStartInfo.h"
#include "engine/GameObject.h"
#include "screens/arena/ArenaRecordRow.h"
#include "screens/formation/FormationEntry.h"
#include "state/ArenaOpponents.h"
#include "ui/framework/UINotice_Popup.h"

namespace arena_record_row_test {

namespace {

std::shared_ptr<qoDB::ArenaRecordPlayerInfo> Side(int64_t id, EUtil::BattleSlotMode mode) {
    auto side = std::make_shared<qoDB::ArenaRecordPlayerInfo>();
    side->StartInfo = std::make_shared<BattleCommon::BattleUserStartInfo>();
    side->StartInfo->UserID = id;
    side->mode = mode;
    return side;
}

std::shared_ptr<qoDB::UserArenaRecordData> Record(std::string version, std::string name,
                                                  EUtil::BattleSlotMode leftMode = EUtil::BattleSlotMode::Common) {
    auto r = std::make_shared<qoDB::UserArenaRecordData>();
    r->Version = std::move(version);
    r->ReplayCategory = "arena";
    r->ReplayName = std::move(name);
    r->Left = Side(10, leftMode);
    r->Right = Side(20, leftMode);
    return r;
}

}  // namespace

TEST(ArenaRecordRowTest, PlayableOnlyWithTheConfiguredVersionAndAFileName) {
    struct Case {
        const char* configured;
        const char* version;
        const char* name;
        bool playable;
    } cases[] = {
        {"3", "3", "r1", true},
        {"3", "3.0", "r1", false},  // compared as text, as the number prints
        {"3", "2", "r1", false},
        {"3", "3", "", false},
        {"", "", "r1", false},  // no configured version: nothing replays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.configured) + "/" + c.version + "/" + c.name);
        EXPECT_EQ(UIListItem_ArenaRecord::IsPlayable(*Record(c.version, c.name), c.configured), c.playable);
    }
}

TEST(ArenaRecordRowTest, AFairArenaRecordReplaysAsTheFairArenaOtherRecordsAsRealTimePvp) {
    EXPECT_EQ(UIListItem_ArenaRecord::ReplayMode(*Record("3", "r", EUtil::BattleSlotMode::FairArena)), GameMode::FairArena);
    EXPECT_EQ(UIListItem_ArenaRecord::ReplayMode(*Record("3", "r", EUtil::BattleSlotMode::AdvanceArena)),
              GameMode::RealTimePvP);
}

TEST(ArenaRecordRowTest, TheDescriptorHoldsLeftThenRightAsCopiesAndNeedsBothSides) {
    auto record = Record("3", "r1");
    auto info = FormationEntry::ReplayStartInfo(GameMode::RealTimePvP, *record);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->GameMode, GameMode::RealTimePvP);
    ASSERT_EQ(info->UserInfo.size(), 2u);
    EXPECT_EQ(info->UserInfo[0]->UserID, 10);
    EXPECT_EQ(info->UserInfo[1]->UserID, 20);
    // The replay sets team indexes on its copy; the shown record keeps its own.
    EXPECT_NE(info->UserInfo[0].get(), record->Left->StartInfo.get());
    record->Right = nullptr;
    EXPECT_FALSE(FormationEntry::ReplayStartInfo(GameMode::RealTimePvP, *record));
}

class ArenaRecordRowScreenTest : public AdventureTest {
protected:
    void TearDown() override {
        UINotice_Popup::SetActive(false);
        Frame();
        AdventureTest::TearDown();
    }
};

TEST_F(ArenaRecordRowScreenTest, ARecordWithoutAFileShowsTheOutOfDateToastAndStartsNothing) {
    auto* row = engine::GameObject::Create("ListItem_ArenaRecord")->AddComponent<UIListItem_ArenaRecord>();
    row->Initialize(Record("3", ""));
    row->OnClick_Play();
    EXPECT_TRUE(UINotice_Popup::GetActive());
    UINotice_Popup::SetActive(false);
    Frame();
    // The disabled button of a record that names its file (an older version) says nothing.
    row->Initialize(Record("1", "r1"));
    row->OnClick_Play_Dis();
    EXPECT_FALSE(UINotice_Popup::GetActive());
    row->Initialize(nullptr);
    row->OnClick_Play_Dis();
    EXPECT_TRUE(UINotice_Popup::GetActive());
}

}  // namespace arena_record_row_test
