/*
 * Checks five small label widgets by building them in code, stepping frames by hand and reading
 * back positions, sizes, colours and texts. Most tests follow one order: build the object
 * inactive, fill the widget's fields, then activate it, so that the widget starts with its parts
 * in place. The expected numbers are worked out from the starting sizes given to the builder, so
 * changing a size there means recalculating the checks below it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "ui/widgets/UIExpandLabel.h"
#include "ui/widgets/UILabelFlow.h"
#include "ui/widgets/UIStateLabel.h"
#include "ui/widgets/UIStatus.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace labels_test {

namespace {

using engine::Vector3;
using engine::ui::Build;
using engine::ui::UILabel;

class LabelsTest : public WidgetTest {};

TEST_F(LabelsTest, TheMarqueeSwapsItsCopiesWithoutAJump) {
    auto* holder = Build::Child(rootObject_, "Flow");
    // The holder stays inactive until Text is filled, because the component would otherwise start
    // with an empty list.
    holder->SetActive(false);
    UILabel* lead = Build::Label(holder, "Lead", "", 20, 200);
    // The copy is a child of the lead, so moving the lead alone carries both. Its place at x = 205
    // is the label width of 200 plus a gap of 5.
    UILabel* copy = Build::Label(lead, "Lead(Clone)", "", 20, 200);
    auto* flow = holder->AddComponent<UILabelFlow>();
    flow->Text = {lead->transform(), copy->transform()};
    holder->SetActive(true);
    Frame(0.1);
    EXPECT_EQ(copy->transform()->localPosition(), (Vector3{205, 0, 0}));
    // 35 units per second: the leader passes −205 after a little under six seconds.
    float leadWorldBefore = 0.0f;
    // 205 / 35 is about 5.86 seconds, or 59 frames of 0.1. The limit of 100 frames only keeps a
    // missing swap from looping forever.
    for (int i = 0; i < 100 && flow->Text[0].get() == lead->transform(); ++i) {
        leadWorldBefore = copy->transform()->position().x;
        Frame(0.1);
    }
    ASSERT_EQ(flow->Text[0].get(), copy->transform());
    EXPECT_EQ(copy->transform()->parent(), holder->transform());
    EXPECT_EQ(lead->transform()->parent(), copy->transform());
    // After the swap the roles are reversed: the old leader hangs 205 to the right of the new one.
    // The new leader may already stand up to one step of 3.5 left of zero, hence the tolerance of
    // 4.
    EXPECT_NEAR(lead->transform()->localPosition().x - copy->transform()->localPosition().x, 205.0f, 4.0f);
    // The new leader moved on by one step only.
    const float scale = holder->transform()->lossyScale().x;
    // World positions are compared because the copy changes its parent during the swap, which
    // changes its local position even when nothing moves on screen.
    EXPECT_NEAR(copy->transform()->position().x, leadWorldBefore - 3.5f * scale, 0.01f);

    flow->ChangeText("a much longer line of text than before");
    EXPECT_EQ(copy->text(), "a much longer line of text than before");
    EXPECT_EQ(lead->text(), "");  // only the copies take the text
    flow->Text[0]->gameObject()->GetComponent<UILabel>()->set_text("wide");
    flow->Text[0]->gameObject()->GetComponent<UILabel>()->MakePixelPerfect();
    Frame(0.1);
    EXPECT_NEAR(flow->Text[0]->localPosition().x, -3.5f, 1e-3f);  // back at the start, then one step
}

TEST_F(LabelsTest, AStateLabelPopsInWithUnscaledTime) {
    UILabel* label = Build::Label(rootObject_, "State", "");
    auto* state = label->gameObject()->AddComponent<UIStateLabel>();
    EXPECT_EQ(state->Setup("LEVEL UP", 0), "LEVEL UP");
    EXPECT_EQ(label->color().a, 0.0f);
    EXPECT_EQ(label->transform()->localScale(), (Vector3{1.4f, 1.4f, 1.4f}));
    // With the time scale at zero, the pop-in can only advance on unscaled time.
    engine::Time::set_timeScale(0.0f);
    Frame(0.05);  // 0.7 of the remaining 0.4
    EXPECT_NEAR(label->transform()->localScale().x, 1.4f - 0.4f * 0.7f, 1e-4f);
    // The alpha heads for 200/255 rather than 1, and this frame covers 0.4 of the way, which gives
    // about 0.314.
    EXPECT_NEAR(label->color().a, 0.4f * (200.0f / 255.0f), 1e-4f);
    Frame(0.1);  // a frame of 1/14 s or more takes the rest
    EXPECT_EQ(label->transform()->localScale(), Vector3::one());
    Frame(0.1);
    EXPECT_FALSE(state->IsStartScale);
}

TEST_F(LabelsTest, AnExpandingBoxGrowsByTheLabelsGrowthOnly) {
    auto* box = Build::Child(rootObject_, "Box");
    box->SetActive(false);
    auto* expand = box->AddComponent<UIExpandLabel>();
    expand->label = Build::Label(box, "Text", "one line", 20, 300);
    expand->sprite_InFrame = Build::Sprite(box, "In", "", 320, 60);
    expand->sprite_Frame = Build::Sprite(box, "Frame", "", 340, 80);
    expand->sprite_BG = {Build::Sprite(box, "Bg", "", 350, 100)};
    expand->SupplySizeBuffer = 4;
    box->SetActive(true);
    ASSERT_EQ(expand->label->height(), 20);
    expand->SetText("short");
    // No growth also means no buffer: the inner frame stays at 60, not 64.
    EXPECT_EQ(expand->sprite_InFrame->height(), 60);
    EXPECT_EQ(expand->sprite_Frame->height(), 80);
    expand->SetText("line one\nline two\nline three");
    EXPECT_EQ(expand->label->height(), 60);
    // Three lines make the label 60 high, a growth of 40, so the inner frame becomes 104. The
    // outer frame and the background both come to 144.
    EXPECT_EQ(expand->sprite_InFrame->height(), 60 + 40 + 4);
    EXPECT_EQ(expand->sprite_Frame->height(), 4 + 80 + 60 + 60 - 60);
    EXPECT_EQ(expand->sprite_BG[0]->height(), 60 + 4 + 80);
    expand->SetText("short");
    // Shrinking back to exactly 60 shows that heights are computed from the starting sizes, so
    // repeated calls do not add up.
    EXPECT_EQ(expand->sprite_InFrame->height(), 60);
    EXPECT_EQ(expand->OriginFontSize, 20);
}

TEST_F(LabelsTest, ASizeLabelGrowsItsPartsByTheLabelsGrowth) {
    auto* go = Build::Child(rootObject_, "Bubble");
    go->SetActive(false);
    auto* size = go->AddComponent<UISizeLabel>();
    size->label = Build::Label(go, "Text", "one", 20, 300);
    size->spr = {Build::Sprite(go, "Bg", "", 320, 50)};
    size->col = Build::Collider(go);
    size->col->size = {320, 50, 0};
    go->SetActive(true);
    size->SetHeight();
    EXPECT_EQ(size->spr[0]->height(), 50);
    size->label->set_text("one\ntwo");
    size->SetHeight();
    // The second line takes the label from 20 to 40. That growth of 20 is added to the sprite and
    // to the collider, 50 to 70 each, while the width stays 320.
    EXPECT_EQ(size->spr[0]->height(), 70);
    EXPECT_EQ(size->col->size, (Vector3{320, 70, 0}));
}

TEST_F(LabelsTest, AStatusNeverShowsAValueAboveItsMaximum) {
    auto* go = Build::Child(rootObject_, "Stat");
    // The widget finds its parts by these child names, so renaming one here breaks the lookup.
    Build::Label(go, "Name");
    Build::Label(go, "Value");
    Build::Label(go, "MaxValue");
    Build::ProgressBar(go, "Progress");
    go->SetActive(false);
    auto* status = go->AddComponent<UIStatus>();
    status->StatusName = "HP";
    status->InitialValue = 80;
    go->SetActive(true);
    EXPECT_EQ(status->Logic_Name->text(), "HP");
    EXPECT_EQ(status->GetValue(), 80);
    status->SetMaxValue(100);
    status->SetValue(120);
    EXPECT_EQ(status->GetValue(), 100);
    // Lowering the maximum also pulls down a value that is already set, here from 100 to 50.
    status->SetMaxValue(50);
    EXPECT_EQ(status->GetValue(), 50);

    auto* broken = Build::Child(rootObject_, "Broken");
    // The object is active, so the lookup runs inside AddComponent and the error is there without
    // a frame.
    broken->AddComponent<UIStatus>();
    EXPECT_TRUE(Logged(engine::LogType::Error, "Broken : Find Logic Error."));
    broken->GetComponent<UIStatus>()->SetValue(3);  // finds no labels: nothing happens
}

}  // namespace

}  // namespace labels_test
