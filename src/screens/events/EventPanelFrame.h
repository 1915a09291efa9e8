// The frame the event panels share: the title, the description, the period and, as the panel has
// them, the time left and the help button. Template builders only.
#pragma once

#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "screens/events/UIEvent.h"
#include "screens/lobby/LobbyUi.h"
#include "ui/framework/UILayout.h"

struct EventPanelParts {
    bool remainTime = true;
    bool helpButton = true;
};

// The panel component P on the root, with the frame's labels built and set on it.
template <class P>
P* EventPanelFrame(engine::GameObject& root, EventPanelParts parts = {}) {
    using engine::ui::Build;
    auto* p = LobbyUi::RowRoot<P>(root);
    p->label_Title = UILayout::FitLabel(Build::At(Build::Label(root, "label_Title", "", 24), {0, 270, 0}), 700, 30);
    p->label_Desc = UILayout::FitLabel(Build::At(Build::Label(root, "label_Desc", "", 16), {0, 236, 0}), 760, 22);
    p->label_Time = UILayout::FitLabel(Build::At(Build::Label(root, "label_Time", "", 14), {-180, 206, 0}), 380, 20);
    if (parts.remainTime)
        p->label_RemainTime =
            UILayout::FitLabel(Build::At(Build::Label(root, "label_RemainTime", "", 14), {220, 206, 0}), 360, 20);
    // Read over a panel's own backdrop.
    for (engine::ui::UILabel* l : {p->label_Title.get(), p->label_Desc.get(), p->label_Time.get(), p->label_RemainTime.get()})
        if (l) l->set_depth(2);
    if (parts.helpButton)
        Build::At(Build::Button(root, "btn_Info", "?", p, &UIListItem_EventPackage::OnClick_EventInfo, 40, 40, 3),
                  {430, 270, 0});
    return p;
}
