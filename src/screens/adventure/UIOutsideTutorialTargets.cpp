// The tutorial's targets on the PvE lists: a row of the outdoor list (or, while it is open, of
// the dungeon list), at its tutorial mark when it has one; and the sweep popup.
#include "engine/GameObject.h"
#include "screens/adventure/UIOutside.h"
#include "screens/adventure/UISweepPopup.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"

namespace outside_tutorial_targets {
namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

// Row `index` of the list shown on top: the dungeon list over the outdoor list.
engine::GameObject* PveRow(int32_t index) {
    if (index < 0) return nullptr;
    const auto at = static_cast<size_t>(index);
    if (UIDungeon::GetActive()) {
        const auto& rows = UIDungeon::GetInst()->listitem_Dungeons;
        return at < rows.size() && rows[at] ? rows[at]->gameObject() : nullptr;
    }
    if (UIOutside::GetActive()) {
        const auto& rows = UIOutside::GetInst()->Items;
        return at < rows.size() && rows[at] ? rows[at]->gameObject() : nullptr;
    }
    return nullptr;
}

const Tutorial::ScreenTargets::Registration kOutsideTutorialTargets([] {
    TutorialFunc::RegisterTarget(AlarmPosition::UIDungeon_List, [](int32_t index) -> engine::GameObject* {
        engine::GameObject* row = PveRow(index);
        engine::GameObject* mark = TutorialFunc::ShownChild(row, "TR_Tutorial");
        return mark ? mark : row;
    });
    TutorialFunc::RegisterAction(AlarmPosition::UIDungeon_List, [](int32_t index) {
        engine::GameObject* row = PveRow(index);
        if (!row) return;
        if (auto* dungeon = row->GetComponent<UIListItem_Dailydungeon>())
            dungeon->OnClick_Enter();
        else if (auto* outside = row->GetComponent<UIListItem_Outside>())
            outside->OnClick_Enter();
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UISweepPopup, [](int32_t) -> engine::GameObject* {
        UISweepPopup* p = Tutorial::ScreenTargets::Open<UISweepPopup>();
        return p ? p->btn_OK.get() : nullptr;
    });
});

}  // namespace
}  // namespace outside_tutorial_targets
