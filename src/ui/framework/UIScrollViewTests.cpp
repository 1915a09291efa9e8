/*
 * Fills a referenced list once at start with a fixed number of rows, using callbacks that do
 * nothing, so no data is written into the rows.
 */
#include "ui/framework/UIScrollViewTests.h"

#include "engine/GameObject.h"
#include "ui/framework/UIScrollView3.h"
#include "ui/widgets/UIScrollView2.h"

void UIScrollView3Test::Start() {
    UIScrollView3* list = scroller.get();
    if (!list) return;
    list->RowTemplate = rowTemplate;
    list->Initialize(count, [](UIScrollView3Item*) {});
    list->ResetPosition();
}

void UIScrollViewTest::Start() {
    // One callback that does nothing, shared by every such list.
    static const UIScrollView2::ChangeIndexDelegate kNothing = [](UIListItem*, int32_t) {};
    if (UIScrollView2* list = pView.get()) list->Init(count, kNothing, rowTemplate.get());
}
