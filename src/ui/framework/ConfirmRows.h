// The rows of answer buttons the message boxes (UICommonPopup and its kin, UINetworkPopup,
// UICommonPopup1) share, and which of them a box's type shows.
#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIBuild.h"
#include "enums/UiEnums.h"

// "oneConfirm" (btn_Ok) and "twoConfirm" (btn_Ok, btn_No) at height y, every button calling the
// box's OnBtnClick, kept in the box's oneConfirm, twoConfirm and twoConfirmOkBtn. Returns the
// one-row OK button.
template <class Box>
engine::ui::UIButton* BuildConfirmRows(engine::GameObject& root, Box* box, float y) {
    using engine::ui::Build;
    engine::GameObject* one = Build::Child(root, "oneConfirm");
    engine::ui::UIButton* ok =
        Build::At(Build::Button(one, "btn_Ok", "OK", box, &Box::OnBtnClick, 200, 70, 2), {0.0f, y, 0.0f});
    engine::GameObject* two = Build::Child(root, "twoConfirm");
    engine::ui::UIButton* ok2 =
        Build::At(Build::Button(two, "btn_Ok", "OK", box, &Box::OnBtnClick, 200, 70, 2), {-130.0f, y, 0.0f});
    Build::At(Build::Button(two, "btn_No", "Cancel", box, &Box::OnBtnClick, 200, 70, 2), {130.0f, y, 0.0f});
    box->oneConfirm = one;
    box->twoConfirm = two;
    box->twoConfirmOkBtn = ok2->gameObject();
    return ok;
}

// Shows the row a box of this type answers with (none for the other types). True for a note that
// closes itself, which has no row.
inline bool ShowConfirmRow(const engine::Ref<engine::GameObject>& one,
                           const engine::Ref<engine::GameObject>& two, EUtil::COMMONPOPUP_TYPE type) {
    using CT = EUtil::COMMONPOPUP_TYPE;
    engine::Show(one, false);
    engine::Show(two, false);
    switch (type) {
        case CT::NONE:
        case CT::YES:
        case CT::NOTICE:
            engine::Show(one, true);
            break;
        case CT::YESNO:
            engine::Show(two, true);
            break;
        case CT::NOTI:
            return true;
        default:
            break;
    }
    return false;
}
