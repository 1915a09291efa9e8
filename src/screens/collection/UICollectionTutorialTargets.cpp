// The tutorial's targets on the collection: the shown collection's row, the battle button of the
// first entry row of a group and the first entry row's receive button.
#include "engine/GameObject.h"
#include "screens/collection/UICollectionPopup.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"

namespace collection_tutorial_targets {
namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

// Asks for the popup again on each call and keeps no pointer, so a target is looked up on the
// screen as it stands when the tutorial needs it.
UICollectionPopup* Collection() { return Tutorial::ScreenTargets::Open<UICollectionPopup>(); }

// Null covers both a popup that is not there and a list with no row for the group, so the callers
// test just the row.
UIListItem_Collection_R* GroupRow(int32_t groupId) {
    UICollectionPopup* p = Collection();
    return p ? p->GetSelectCollection_R(groupId) : nullptr;
}
UIListItem_Collection_R* FirstRow() {
    UICollectionPopup* p = Collection();
    return p ? p->GetSelectCollection_R_First() : nullptr;
}

// Runs while static objects are set up, when no screen exists; it only hands over lambdas that
// look for their widgets later.
const Tutorial::ScreenTargets::Registration kCollectionTutorialTargets([] {
    TutorialFunc::RegisterTarget(AlarmPosition::UICollection_SelectCollection, [](int32_t) -> engine::GameObject* {
        UICollectionPopup* p = Collection();
        return p ? p->GetSelectCollection_L() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UICollection_BattleStart, [](int32_t groupId) -> engine::GameObject* {
        UIListItem_Collection_R* row = GroupRow(groupId);
        return row ? row->btn_Battle.get() : nullptr;
    });
    // Uses the same lookup as the target above, so the row that acts is the row that was pointed
    // at. It calls the row's handler directly, without going through btn_Battle.
    TutorialFunc::RegisterAction(AlarmPosition::UICollection_BattleStart, [](int32_t groupId) {
        if (UIListItem_Collection_R* row = GroupRow(groupId)) row->OnClick_Battle();
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UICollection_RewardGet_Confirm, [](int32_t) -> engine::GameObject* {
        UIListItem_Collection_R* row = FirstRow();
        return row ? row->btn_Receive.get() : nullptr;
    });
    TutorialFunc::RegisterAction(AlarmPosition::UICollection_RewardGet_Confirm, [](int32_t) {
        if (UIListItem_Collection_R* row = FirstRow()) row->OnClick_Receive();
    });
});

}  // namespace
}  // namespace collection_tutorial_targets
