/*
 * Runs the carousel, scaling and grid-limiting widgets on small layouts whose positions can be
 * worked out by hand. Scrolling moves the view's panel and not the children, so results are read
 * from the panel's local position, and a child further right needs a more negative x. Components
 * do their set-up in the first frame, so options are mostly set before it and rows are placed by
 * hand after it. Movements then get a fixed run of frames to come to rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/widgets/UICenterOnChildEx.h"
#include "ui/widgets/UIRestrictedGrid.h"
#include "ui/widgets/UIScaleOnCenter.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace centring_test {

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;

// Builds a carousel on request and logs the name of each child reported as centred, so tests can
// check the order of calls as well as the end state.
class CentringTest : public WidgetTest {
protected:
    // A horizontal carousel 400 wide: the scroll view's panel, its content and children
    // `spacing` apart starting at the panel's left edge.
    void MakeCarousel(int children, float spacing) {
        view =
            Build::ScrollView(rootObject_, "View", 400, 200, engine::ui::UIScrollView::Movement::Horizontal);
        // With no soft border the visible area starts at exactly -200, half of the 400 width,
        // which is where the first child is placed.
        view->panel()->clipSoftness = {0, 0};
        view->momentumAmount = 0.0f;  // no fling unless a test asks for one
        content = Build::Child(view, "Content");
        for (int i = 0; i < children; ++i) {
            auto* w = Build::Widget(content, "c" + std::to_string(i), 100, 100);
            // With a spacing of 200 the children stand at -200, 0 and 200; with 400 they stand at
            // -200, 200 and 600.
            w->transform()->set_localPosition({-200.0f + spacing * static_cast<float>(i), 0, 0});
            Build::Collider(w);
            // Passes drags on the child to the scroll view. Together with the collider it lets a
            // test drag the content by one of its children.
            w->gameObject()->AddComponent<engine::ui::UIDragScrollView>();
            kids.push_back(w->gameObject());
        }
        center = content->AddComponent<UICenterOnChildEx>();
        // The callback can come with null, which is logged as the word null instead of being
        // dereferenced.
        center->onCenter = [this](GameObject* go) { centred.push_back(go ? go->name() : "null"); };
    }
    float PanelX() const { return view->transform()->localPosition().x; }
    void Settle() { RunFrames(120); }

    engine::ui::UIScrollView* view = nullptr;
    GameObject* content = nullptr;
    UICenterOnChildEx* center = nullptr;
    std::vector<GameObject*> kids;
    std::vector<std::string> centred;
};

TEST_F(CentringTest, TheNearestActiveChildComesToTheLeftEdge) {
    MakeCarousel(3, 200.0f);
    Frame();  // Start recentres
    EXPECT_EQ(centred, (std::vector<std::string>{"c0"}));
    EXPECT_EQ(view->centerOnChild.get(), center);

    // Seen from the left edge, c0 is now at -230, c1 at -30 and c2 at 170, so c1 is the nearest
    // and the panel settles at -200.
    view->MoveRelative({-230, 0, 0});  // c1 is now 30 from the edge
    center->Recenter();
    Settle();
    EXPECT_EQ(center->centeredObject(), kids[1]);
    EXPECT_NEAR(PanelX(), -200.0f, 0.2f);

    kids[1]->SetActive(false);
    center->Recenter();
    Settle();
    EXPECT_EQ(center->centeredObject(), kids[0]);  // 200 away, but c2 is 200 away too: the earlier wins
}

TEST_F(CentringTest, AFlingPicksTheChildTheContentHeadsFor) {
    MakeCarousel(3, 200.0f);
    Frame();
    // Raised only after the first recentring, which therefore ran without any fling.
    view->momentumAmount = 35.0f;
    view->MoveRelative({-80, 0, 0});           // c0 is 80 from the edge, c1 120
    // At rest c0 would win with 80 against 120. The momentum carries the content left, and once
    // the expected shift passes 20 units c1 is the nearer one.
    view->set_currentMomentum({-0.2f, 0, 0});  // the shift is in world units
    center->Recenter();
    EXPECT_EQ(center->centeredObject(), kids[1]);
}

TEST_F(CentringTest, ADragPastTheThresholdPagesToTheNeighbour) {
    MakeCarousel(3, 400.0f);
    // The sign is dropped, so a threshold of -40 reads back as 40.
    center->set_nextPageThreshold(-40.0f);
    EXPECT_EQ(center->nextPageThreshold(), 40.0f);
    Frame();
    // c1 stands at 200, which is 400 from the left edge, so the panel has to travel to -400.
    center->CenterOn(kids[1]->transform());
    Settle();
    ASSERT_NEAR(PanelX(), -400.0f, 0.2f);
    centred.clear();
    // After the drag c1 is 60 from the edge and c0 is 340, so the nearest child would still be c1.
    // The page turns because 60 exceeds the threshold of 40.
    engine::ui::UIDriver::Drag(kids[1], {60, 0});  // ends on c1 again, 60 to the right
    ASSERT_FALSE(centred.empty());
    EXPECT_EQ(centred.front(), "c0");
    Settle();
    EXPECT_EQ(center->centeredObject(), kids[0]);
    EXPECT_NEAR(PanelX(), 0.0f, 0.2f);
    // At the first child a further page to the right keeps it (no wrap-around content).
    engine::ui::UIDriver::Drag(kids[0], {60, 0});
    Settle();
    EXPECT_EQ(center->centeredObject(), kids[0]);
}

TEST_F(CentringTest, WithoutAScrollViewItWarnsAndSwitchesOff) {
    auto* go = Build::Child(rootObject_, "Loose");
    Build::Child(go, "child");
    auto* c = go->AddComponent<UICenterOnChildEx>();
    Frame();
    EXPECT_TRUE(Logged(engine::LogType::Warning,
                       "UICenterOnChildEx requires UIScrollView on a parent object in order to work"));
    EXPECT_FALSE(c->enabled());
    c->onCenter = [this](GameObject* g) { centred.push_back(g ? g->name() : "null"); };
    // Without a scroll view the call still reports, but with null in place of the child that was
    // asked for.
    c->CenterOn(go->transform()->GetChild(0), Vector3{});
    EXPECT_EQ(centred, (std::vector<std::string>{"null"}));
}

TEST_F(CentringTest, AClickedChildIsCentredThroughThePanelWithoutACentringComponent) {
    auto* sv = Build::ScrollView(rootObject_, "View", 400, 200, engine::ui::UIScrollView::Movement::Vertical);
    auto* row = Build::Widget(sv, "row", 100, 50);
    // Off the centre on both axes. The vertical view answers the -120 with a panel y of 120 and
    // ignores the 30 sideways.
    row->transform()->set_localPosition({30, -120, 0});
    auto* click = row->gameObject()->AddComponent<UICenterOnClickEx>();
    click->OnClick();
    RunFrames(200);
    EXPECT_NEAR(sv->transform()->localPosition().y, 120.0f, 0.2f);
    EXPECT_NEAR(sv->transform()->localPosition().x, 0.0f, 1e-4f);  // cannot move sideways
}

// ---- scaling on the centre --------------------------------------------------------------------------

class ScaleOnCenterTest : public WidgetTest {
protected:
    // Builds a row with the two panels whose depths are checked: the scaled Item and Depth_High,
    // which lies one above it.
    engine::Transform* AddRow(GameObject* grid, const std::string& name) {
        auto* row = Build::Child(grid, name);
        auto* item = Build::Panel(row, "Item");
        item->gameObject()->AddComponent<UIScaleOnCenterCom>();
        Build::Panel(row, "Depth_High");
        return row->transform();
    }
    // Both the named part and its panel must exist, as neither lookup is checked for null.
    static int32_t Depth(engine::Transform* row, const char* part) {
        return row->Find(part)->gameObject()->GetComponent<engine::ui::UIPanel>()->depth();
    }
};

TEST_F(ScaleOnCenterTest, RowsGrowAndRiseByTheirDistanceFromTheCentreLine) {
    auto* sv =
        Build::ScrollView(rootObject_, "View", 800, 300, engine::ui::UIScrollView::Movement::Horizontal);
    auto* grid = Build::Grid(sv, "Grid", 200, 300);
    std::vector<engine::Transform*> rows = {AddRow(grid->gameObject(), "a"), AddRow(grid->gameObject(), "b"),
                                            AddRow(grid->gameObject(), "c")};
    auto* scale = grid->gameObject()->AddComponent<UIScaleOnCenter>();
    scale->scaleIncreaseBy = {0.4f, 0.4f, 0.0f};
    // The first frame does the set-up and works out the range, here 400 or two cells of 200. Rows
    // are moved only afterwards, so that the grid's first layout cannot undo it.
    Frame();
    EXPECT_TRUE(scale->scrollViewIsHorizontal);
    EXPECT_FLOAT_EQ(scale->maxOffset, 400.0f);
    rows[0]->set_localPosition({0, 0, 0});
    rows[1]->set_localPosition({100, 0, 0});
    rows[2]->set_localPosition({400, 0, 0});
    Frame();
    EXPECT_EQ(Depth(rows[0], "Item"), 712);
    EXPECT_EQ(Depth(rows[0], "Depth_High"), 713);
    EXPECT_EQ(Depth(rows[1], "Item"), 710);  // c = 0.75, round(7.5) = 8
    // The growth follows the same factor: at 100 of 400 it is 0.75, and 1 + 0.4 * 0.75 = 1.3. The
    // z increase is 0, so z stays at 1.
    EXPECT_EQ(rows[1]->localScale(), (Vector3{1.3f, 1.3f, 1.0f}));
    // At the full range of 400 the factor is 0, which gives the base depth of 600 and a scale of
    // one.
    EXPECT_EQ(Depth(rows[2], "Item"), 600);
    EXPECT_EQ(Depth(rows[2], "Depth_High"), 601);
    EXPECT_EQ(rows[2]->localScale(), Vector3::one());

    // A row being dragged is drawn on top without scaling.
    auto* dragRoot = Build::Child(rootObject_, "DragAndDropRoot");
    rows[1]->SetParent(dragRoot->transform(), false);
    Frame();
    EXPECT_EQ(Depth(rows[1], "Item"), 800);
    EXPECT_EQ(Depth(rows[1], "Depth_High"), 801);
}

TEST_F(ScaleOnCenterTest, AVerticalGridFadesOverCellHeightsAndMissingPartsRemoveIt) {
    auto* sv = Build::ScrollView(rootObject_, "View", 300, 800);
    auto* grid = Build::Grid(sv, "Grid", 300, 150, 0, engine::ui::UIGrid::Arrangement::Vertical);
    AddRow(grid->gameObject(), "a");
    auto* scale = grid->gameObject()->AddComponent<UIScaleOnCenter>();
    // The range is the cell size along the scroll direction times this count: 150 * 3 = 450.
    scale->childsInvolved = 3;
    Frame();
    EXPECT_FALSE(scale->scrollViewIsHorizontal);
    EXPECT_FLOAT_EQ(scale->maxOffset, 450.0f);

    // Two ways to fail: this one has no scroll view above it, and NoGrid has the view but no grid
    // of its own. Each component removes itself and logs its own warning.
    auto* loose = Build::Child(rootObject_, "Loose");
    loose->AddComponent<UIScaleOnCenter>();
    auto* noGrid = Build::Child(sv, "NoGrid");
    noGrid->AddComponent<UIScaleOnCenter>();
    Frame();
    EXPECT_EQ(loose->GetComponent<UIScaleOnCenter>(), nullptr);
    EXPECT_EQ(noGrid->GetComponent<UIScaleOnCenter>(), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Warning, "UIScaleOnCenter requires UIScrollView on a parent object"));
    EXPECT_TRUE(Logged(engine::LogType::Warning, "UIScaleOnCenter requires UIGrid object in order to work"));
}

TEST_F(ScaleOnCenterTest, RestrictedGridSharesTheLimitOnlyWhenTheCellsOverflowIt) {
    auto* grid = Build::Grid(rootObject_, "Buffs", 40, 40);
    auto* restricted = grid->gameObject()->AddComponent<UIRestrictedGrid>();
    restricted->uiGrid = grid;
    restricted->limitSize = 100.0f;
    // Keeps the normal cell size apart from the grid, whose cellWidth is overwritten while the row
    // is squeezed.
    restricted->SetSize(40.0f, 40.0f);
    for (int i = 0; i < 3; ++i) Build::Widget(grid, "b" + std::to_string(i), 40, 40);
    Frame();
    restricted->SetCount(3);
    restricted->Reposition();
    // Three cells of 40 need 120, more than the limit of 100, so each gets 100 / 3 = 33.333.
    EXPECT_NEAR(grid->cellWidth, 33.333f, 1e-3f);
    EXPECT_EQ(grid->cellHeight, 0.0f);
    // Only the cell size has changed so far: the third child is still at 2 * 40 = 80 and reaches 2
    // * 33.333 = 66.667 after the frames below.
    EXPECT_NEAR(grid->transform()->GetChild(2)->localPosition().x, 80.0f, 1e-3f);  // laid out later
    RunFrames(51);
    EXPECT_NEAR(grid->transform()->GetChild(2)->localPosition().x, 66.667f, 1e-3f);
    restricted->SetCount(2);
    restricted->Reposition();
    // Two cells need 80, which fits into 100, so the width returns to the 40 given to SetSize.
    EXPECT_EQ(grid->cellWidth, 40.0f);
}

}  // namespace

}  // namespace centring_test
