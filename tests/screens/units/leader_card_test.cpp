// The leader icon card: its level star, not-owned lock, in-deck mark and upgrade state from the
// leader's pieces and materials; the leader model card's stars and its missing model.
#include <gtest/gtest.h>

#include "engine/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/units/UIListItem_Leader.h"
#include "screens/units/UIListItem_LeaderCard.h"
#include "screens/units/UnitScreensTestSupport.h"
#include "state/ItemInfo.h"
#include "ui/framework/UI.h"

namespace leader_card_test {

namespace {

class LeaderCardTest : public UnitScreensTest {
protected:
    void SetUp() override {
        UnitScreensTest::SetUp();
        UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) {
            if (name.empty()) return engine::TexturePtr{};
            auto tex = std::make_shared<engine::Texture>();
            tex->name = std::string(category) + "/" + std::string(name);
            return tex;
        };
        holder = engine::GameObject::Create("holder");
        if (!t->ItemInfos) t->ItemInfos.emplace();
    }
    void TearDown() override {
        UI::neighbours().loadTexture = nullptr;
        if (holder) engine::Object::Destroy(holder);
        UnitScreensTest::TearDown();
    }
    static std::shared_ptr<qoDB::Unitinfo> Leader(int32_t id, int32_t level, int32_t pieces, bool have) {
        auto rec = std::make_shared<qoDB::Unitinfo>();
        rec->UnitID = id;
        rec->Level = level;
        rec->Piece(pieces);
        rec->IsHave = have;
        return rec;
    }
    static int32_t ShownStar(const UIListItem_Leader& c) {
        for (size_t i = 0; i < c.grades.size(); ++i)
            if (c.grades[i]->activeSelf()) return static_cast<int32_t>(i);
        return -1;
    }
    static int32_t ShownState(const UIListItem_Leader& c) {
        for (size_t i = 0; i < c.upGrades.size(); ++i)
            if (c.upGrades[i]->activeSelf()) return static_cast<int32_t>(i);
        return -1;
    }
    engine::GameObject* holder = nullptr;
};

// Group 100 asks 30 pieces at level 0 and 50 pieces with 3 of item 7100001 at level 1 (no gold test
// on this card); there is no row for level 3.
TEST_F(LeaderCardTest, TheUpgradeStateFollowsPiecesAndMaterialsAtTheLeadersLevel) {
    struct Case {
        const char* name;
        int32_t level, pieces;
        bool have;
        int64_t stones;
        EUtil::UpGradeType state;
        const char* count;  // "" when the holder stays hidden
    };
    const std::vector<Case> cases = {
        {"pieces short at level 1", 1, 30, true, 3, EUtil::UpGradeType::Piece_Lack, "30/50"},
        {"pieces full, materials short", 1, 50, true, 2, EUtil::UpGradeType::Piece_Full_Material_Lack, "50/50"},
        {"pieces and materials full", 1, 60, true, 3, EUtil::UpGradeType::Piece_Full_Material_Full, "60/50"},
        {"not owned: the level-0 row", 0, 10, false, 0, EUtil::UpGradeType::Piece_Lack, "10/30"},
        {"no row for the level", 3, 10, true, 0, EUtil::UpGradeType::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t->ItemInfos->clear();
        auto stones = std::make_shared<qoDB::ItemInfo>();
        stones->ItemType = EUtil::ItemType::UpgradeItem;
        stones->ItemID = 7100001;
        stones->FreeAmount = c.stones;
        t->ItemInfos->push_back(stones);
        UIListItem_Leader* card = UIListItem_Leader::Make(holder, Leader(1001, c.level, c.pieces, c.have));
        ASSERT_TRUE(card);
        EXPECT_EQ(card->UpgradeState(), c.state);
        EXPECT_EQ(ShownState(*card), static_cast<int32_t>(c.state));
        EXPECT_EQ(card->upGrade->activeSelf(), *c.count != '\0');
        if (*c.count) {
            EXPECT_EQ(card->label_Upgrade_Count->text(), c.count);
        }
        EXPECT_EQ(ShownStar(*card), c.level);
        EXPECT_EQ(card->lock_NotHas->activeSelf(), !c.have);
        EXPECT_FALSE(card->lock_Arena->activeSelf());
        EXPECT_FALSE(card->btn_Info->activeSelf());
        engine::Object::Destroy(card->gameObject());
    }
}

TEST_F(LeaderCardTest, TheIconAndTheInDeckMarkAndAMissingIconIsLogged) {
    UIListItem_Leader* card = UIListItem_Leader::Make(holder, Leader(1001, 1, 0, true));
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->texture_Leader_Icon->mainTexture);
    EXPECT_EQ(card->texture_Leader_Icon->mainTexture->name, "icon/Icon_1001");
    EXPECT_FALSE(card->equip->activeSelf());
    card->equipDeck = true;
    card->InitInfo(Leader(1003, 1, 0, true));  // 1003's row names no icon
    EXPECT_TRUE(card->equip->activeSelf());
    EXPECT_FALSE(card->texture_Leader_Icon->mainTexture);
    bool logged = false;
    for (const auto& m : logs()) logged = logged || m.condition.find("textureName = >") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(LeaderCardTest, TheModelCardLightsTheStarOfItsLevelAndLogsAMissingModel) {
    UIListItem_LeaderCard* card = UIListItem_LeaderCard::Make(holder);
    ASSERT_TRUE(card);
    auto shown = [card] {
        int32_t at = -1;
        for (size_t i = 0; i < card->Grades.size(); ++i)
            if (card->Grades[i]->activeSelf()) at = static_cast<int32_t>(i);
        return at;
    };
    for (const auto& [level, star] : {std::pair{1, 0}, {3, 2}, {5, 4}, {0, -1}, {6, -1}}) {
        card->SetGrade(level);
        EXPECT_EQ(shown(), star) << level;
    }
    card->SetGrade(2);
    card->UiInit(Leader(1001, 3, 0, true), true, [] {}, false);
    bool logged = false;
    for (const auto& m : logs()) logged = logged || m.condition.find("Not Find Mesh => ") != std::string::npos;
    EXPECT_TRUE(logged) << "the test tables hold no models";
    EXPECT_EQ(shown(), 1) << "nothing more is drawn without a model";
    EXPECT_EQ(card->CharPosition->transform()->childCount(), 0);
}

}  // namespace

}  // namespace leader_card_test
