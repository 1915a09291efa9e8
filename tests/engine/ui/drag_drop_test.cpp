/*
 * Follows items through a drag, from the press to the drop, and sliders through value changes.
 * Pointer events are sent one at a time where the state in the middle of a drag matters, and
 * through a single Drag call where only the outcome does. One virtual pixel is one screen pixel
 * here, so pointer offsets can be compared directly with local positions.
 */
#include <gtest/gtest.h>

#include "engine/ui/ToolkitFixture.h"

namespace engine::ui {
namespace {

class DragDropTest : public ToolkitTest {
protected:
    // Touches find an item through its collider, so the sprite needs one before it can be dragged.
    UIDragDropItem* MakeItem(GameObject* parent, const char* name) {
        UISprite* s = Build::Sprite(parent, name, {}, 60, 60, 5);
        Build::Collider(s);
        return s->gameObject()->AddComponent<UIDragDropItem>();
    }
};

TEST_F(DragDropTest, DroppedOnAContainerTheItemMovesThereWithoutAClick) {
    GameObject* dragRoot = Build::Child(rootObject_, "DragRoot");
    dragRoot->AddComponent<UIDragDropRoot>();
    UIGrid* from = Build::Grid(rootObject_, "List", 100, 100);
    from->transform()->set_localPosition({-300.0f, 0.0f, 0.0f});
    UIDragDropItem* item = MakeItem(from->gameObject(), "Card");
    MakeItem(from->gameObject(), "Other");
    UISprite* slot = Build::Sprite(rootObject_, "Slot", {}, 120, 120, 1);
    slot->transform()->set_localPosition({200.0f, 0.0f, 0.0f});
    Build::Collider(slot);
    auto* container = slot->gameObject()->AddComponent<UIDragDropContainer>();
    UIGrid* slotGrid = Build::Grid(slot, "Cards", 10, 10);
    // A dropped item goes under this transform and not under the slot itself. Ref is used as the
    // container does not own the grid.
    container->reparentTarget = Ref<Transform>(slotGrid->transform());
    Frame();

    int clicks = 0;
    UIEventListener::Get(item->gameObject())->onClick = [&clicks](GameObject*) { ++clicks; };
    GameObject* droppedOn = nullptr;
    UIEventListener::Get(slot->gameObject())->onDrop = [&droppedOn](GameObject*, GameObject* d) {
        droppedOn = d;
    };

    // Press on the card, move it over the slot: while dragged it sits under the drag root.
    Vector2 start = UIDriver::ScreenPointOf(item->gameObject());
    UICamera::ProcessPress(0, start);
    // One move of 100 is enough to turn the press into a drag.
    UICamera::ProcessMove(0, start + Vector2{100.0f, 0.0f});
    EXPECT_TRUE(item->isDragging());
    EXPECT_EQ(item->transform()->parent(), dragRoot->transform());
    EXPECT_EQ(UIDragDropItem::draggedItems().size(), 1u);
    UICamera::ProcessMove(0, ScreenAt(200.0f, 0.0f));
    // The card follows the pointer, which is now over the middle of the slot.
    EXPECT_NEAR(item->transform()->position().x, slot->transform()->position().x, 1e-4f);
    UICamera::ProcessRelease(0, ScreenAt(200.0f, 0.0f));

    EXPECT_FALSE(item->isDragging());
    EXPECT_EQ(item->transform()->parent(), slotGrid->transform());
    // The only card in the grid gets the first cell, at the grid's origin, and no frame is needed
    // for that.
    EXPECT_EQ(item->transform()->localPosition(), Vector3::zero());  // laid out by the grid
    // The drop reached the slot although the card, at depth 5, was over it. Afterwards the
    // collider has to be on, or the card couldn't be picked up again.
    EXPECT_TRUE(item->GetComponent<Collider>()->enabled());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(droppedOn, item->gameObject());
    EXPECT_TRUE(UIDragDropItem::draggedItems().empty());
}

TEST_F(DragDropTest, RestrictionAndCloneOnDrag) {
    UIDragDropItem* item = MakeItem(rootObject_, "Card");
    item->restriction = UIDragDropItem::Restriction::Horizontal;
    Frame();
    UIDriver::Drag(item->gameObject(), {0.0f, 100.0f}, 5);  // vertical: no drag
    EXPECT_EQ(item->transform()->localPosition(), Vector3::zero());

    item->restriction = UIDragDropItem::Restriction::None;
    item->cloneOnDrag = true;
    Vector2 start = UIDriver::ScreenPointOf(item->gameObject());
    UICamera::ProcessPress(0, start);
    UICamera::ProcessMove(0, start + Vector2{0.0f, 100.0f});
    auto dragged = UIDragDropItem::draggedItems();
    // An assertion, because the next line reads the first element.
    ASSERT_EQ(dragged.size(), 1u);
    UIDragDropItem* clone = dragged[0];
    EXPECT_NE(clone, item);
    // The raw pointer can't be tested once the clone is destroyed; the Ref can.
    Ref<GameObject> cloneObj(clone->gameObject());
    // Offsets count from the press and not from the last move, so the clone ends at y 150 and not
    // at 250.
    UICamera::ProcessMove(0, start + Vector2{0.0f, 150.0f});
    EXPECT_NEAR(clone->transform()->localPosition().y, 150.0f, 1e-3f);
    EXPECT_EQ(item->transform()->localPosition(), Vector3::zero());  // the original stays
    UICamera::ProcessRelease(0, start + Vector2{0.0f, 150.0f});
    Frame();
    EXPECT_FALSE(cloneObj);  // a clone is gone after its drop
}

TEST_F(DragDropTest, ProgressBarAndSliderSteps) {
    UIProgressBar* bar = Build::ProgressBar(rootObject_, "Hp", 200, 20);
    bar->set_value(0.25f);
    // The fill is shown by cutting the drawn part of the foreground at its right edge, the third
    // number.
    EXPECT_EQ(bar->foregroundWidget->drawRegion, Vector4(0.0f, 0.0f, 0.25f, 1.0f));
    bar->set_value(2.0f);
    // Values above 1 are clamped.
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);

    UISlider* slider = Build::Slider(rootObject_, "Count", 200, 20);
    // Eleven steps include both ends, so ten gaps of 0.1 lie between them. 0.34 is 3.4 gaps,
    // rounded to 3, which gives 0.3.
    slider->numberOfSteps = 11;  // tenths
    int changes = 0;
    float seen = -1.0f;
    slider->onChange.push_back(EventDelegate([&changes, &seen] {
        ++changes;
        seen = UIProgressBar::current()->value();
    }));
    slider->set_value(0.34f);
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);
    slider->set_value(0.25f);  // halves go to even: 0.2
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
    EXPECT_EQ(changes, 2);
    EXPECT_FLOAT_EQ(seen, 0.2f);
    // Pressing on the bar sets the value there; the thumb follows.
    UICamera::ProcessPress(0, ScreenAt(60.0f, 0.0f));  // 80 % along a bar from -100 to 100
    UICamera::ProcessRelease(0, ScreenAt(60.0f, 0.0f));
    EXPECT_FLOAT_EQ(slider->value(), 0.8f);
    EXPECT_NEAR(slider->thumb->localPosition().x, 60.0f, 1e-3f);
    // A listener that corrects the value is told about the correction too.
    slider->onChange.clear();
    std::vector<float> values;
    slider->onChange.push_back(EventDelegate([slider, &values] {
        values.push_back(slider->value());
        // Setting the value inside the listener calls the listener again before the first call
        // returns. It ends there, since 0.3 is not below 0.3, and the list reads 0 and then 0.3.
        if (slider->value() < 0.3f) slider->set_value(0.3f);
    }));
    slider->set_value(0.0f);
    EXPECT_EQ(values, (std::vector<float>{0.0f, 0.3f}));
}

}  // namespace
}  // namespace engine::ui
