// The tutorial's targets on the collection: the left-hand list, the battle button of a right-hand
// row and the first right-hand row's receive button.
#include "engine/GameObject.h"
#include "screens/collection/UICollectionPopup.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"

namespace collection_tutorial_targets {
namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

UICollectionPopup* Collection() { return Tutorial::ScreenTargets::Open<UICollectionPopup>(); }

UIListItem_Collection_R* RightRow(int32_t index) {
    UICollectionPopup* p = Collection();
    return p ? TutorialFunc::RowAt(p->Rows(), index) : nullptr;
}

const Tutorial::ScreenTargets::Registration kCollectionTutorialTargets([] {
    TutorialFunc::RegisterTarget(AlarmPosition::UICollection_SelectCollection, [](int32_t) -> engine::GameObject* {
        UICollectionPopup* p = Collection();
        return p ? p->grid_L.get() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UICollection_BattleStart, [](int32_t index) -> engine::GameObject* {
        UIListItem_Collection_R* row = RightRow(index);
        return row ? row->btn_Battle.get() : nullptr;
    });
    TutorialFunc::RegisterAction(AlarmPosition::UICollection_BattleStart, [](int32_t index) {
        if (UIListItem_Collection_R* row = RightRow(index)) row->OnClick_Battle();
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UICollection_RewardGet_Confirm, [](int32_t) -> engine::GameObject* {
        UIListItem_Collection_R* row = RightRow(0);
        return row ? row->btn_Receive.get() : nullptr;
    });
    TutorialFunc::RegisterAction(AlarmPosition::UICollection_RewardGet_Confirm, [](int32_t) {
        if (UIListItem_Collection_R* row = RightRow(0)) row->OnClick_Receive();
    });
});

}  // namespace
}  // namespace collection_tutorial_targets
