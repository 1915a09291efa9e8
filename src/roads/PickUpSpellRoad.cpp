#include "roads/PickUpSpellRoad.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Texture.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "roads/kit/RoadKit.h"
#include "screens/events/PickUpSpellPanel.h"
#include "screens/events/UIEvent.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/spells/SkillInfoPressCom.h"
#include "ui/framework/UILoadingPopup.h"

namespace RoadKit {
namespace {

constexpr int32_t kPickUpSpellPanel = 51;

struct PickUpSpellRoadState {
    int32_t step = 0;  // 1 the events screen asked for, 2 the panel's cards seen, 3 a card's information seen,
                       // 4 the information closed, 5 the screen closed
    int32_t card = -1;  // the card touched
    std::string cards, info, unavailable;
};
PickUpSpellRoadState& PickUpRun() {
    static PickUpSpellRoadState s;
    return s;
}

UIEvent* EventsScreen() {
    return UIEvent::GetActive() ? UIEvent::GetInst() : nullptr;
}

bool EventsScreenQuiet() {
    return EventsScreen() && !MessageOpen() && !UILoadingPopup::GetActive();
}

UIListItem_EventPackage_Type51* Panel() {
    UIEvent* e = EventsScreen();
    if (!e) return nullptr;
    auto panels = e->Panels<UIListItem_EventPackage_Type51>();
    UIListItem_EventPackage_Type51* p = panels.empty() ? nullptr : panels.front();
    return p && p->gameObject()->activeInHierarchy() ? p : nullptr;
}

// The first listed event of the pick-up spell panel, or null.
UIListItem_EventList* PanelRow() {
    UIEvent* e = EventsScreen();
    if (!e) return nullptr;
    for (const auto& row : e->EventLists())
        if (row && row->Data() && row->Data()->Data && row->Data()->Data->EventPrefabType == kPickUpSpellPanel)
            return row.get();
    return nullptr;
}

// The shown cards by slot: the spell's name and icon.
std::string CardsReport(const UIListItem_EventPackage_Type51& p) {
    std::string out;
    int32_t n = 0;
    for (size_t i = 0; i < p.SpellCardCom.size(); ++i) {
        const auto& c = p.SpellCardCom[i];
        if (!c.root || !c.root->activeSelf()) continue;
        ++n;
        const auto* tex = c.tex_SkillIcon.get();
        out += " card " + std::to_string(i) + " \"" + LabelText(c.label_Name.get()) + "\" [" +
               (tex && tex->mainTexture ? tex->mainTexture->name : std::string("no icon")) + "];";
    }
    return std::to_string(n) + " card(s):" + out;
}

// The first shown card that carries a spell, -1 when none does.
int32_t FirstCard(const UIListItem_EventPackage_Type51& p) {
    for (size_t i = 0; i < p.SpellCardCom.size(); ++i)
        if (p.SpellCardCom[i].root && p.SpellCardCom[i].root->activeSelf() && p.SpellCardCom[i].skillId != 0)
            return static_cast<int32_t>(i);
    return -1;
}

}  // namespace

// From the lobby's event button into the events screen, the first event listed with the pick-up
// spell panel: its cards laid out, a press on one shows that spell's information, the back key
// closes the information and leaves the screen up, and the screen's exit leads back to the lobby.
HeadlessScript::Script PickUpSpellRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "pickup-spell-road";
    PickUpRun() = {};
    s.rules.push_back(
        TouchWhen("lobby: events", [] { return PickUpRun().step == 0 && InLobby() && !EventsScreen(); }, "Btn_Event/UnLock"));
    // The row sits below the list's fold: the player scrolls down to it, then touches it.
    auto rowWanted = [] {
        return PickUpRun().step == 1 && EventsScreenQuiet() && !Panel() && PanelRow() ? EventListRowPath(PanelRow()) : std::string("-");
    };
    HeadlessScript::Rule row{"events: the pick-up spell event", {}, 1};
    row.target = rowWanted;
    s.rules.push_back(row);
    s.rules.push_back(ScrollToRow("events: scroll down to the pick-up spell event", rowWanted, "UIEvent/sv_EventList", 240));
    s.rules.push_back(StepWhen(
        "events: no pick-up spell event",
        [] {
            return PickUpRun().step == 1 && EventsScreenQuiet() && !Panel() && !EventsScreen()->EventLists().empty() && !PanelRow();
        },
        [] { PickUpRun().unavailable = "the events list holds no pick-up spell event"; }));
    s.rules.push_back(TouchWhen(
        "pick-up spells: a card",
        [] { return PickUpRun().step == 1 && EventsScreenQuiet() && Panel() && FirstCard(*Panel()) >= 0 && !Panel()->SkillInfoShown(); },
        [] {
            return "UIEvent/tr_EventPackage/ListItem_EventPackage_Type51/SpellCards/SpellCard_" +
                   std::to_string(FirstCard(*Panel()));
        }));
    s.rules.push_back(StepWhen(
        "pick-up spells: the card's information",
        [] { return PickUpRun().step == 2 && EventsScreenQuiet() && Panel() && Panel()->SkillInfoShown(); },
        [] {
            PickUpRun().step = 3;
            const SkillInfoPressCom* info = Panel()->skillInfoCom.get();
            PickUpRun().info = "\"" + LabelText(info->label_SkillName.get()) + "\": " + LabelText(info->label_TurnSkillDesc.get());
            engine::render::Screenshots::CaptureNow("pick-up spells: card information");
            Say("pickup-spell-road: information of card " + std::to_string(PickUpRun().card) + " " + PickUpRun().info);
            // The player's back key: the information closes first.
            engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        }));
    s.rules.push_back(StepWhen(
        "pick-up spells: the information closed", [] { return PickUpRun().step == 3 && EventsScreenQuiet() && Panel() && !Panel()->SkillInfoShown(); },
        [] {
            PickUpRun().step = 4;
            Say("pickup-spell-road: the back key closed the information, the events screen stays");
        }));
    s.rules.push_back(TouchWhen("events: close", [] { return PickUpRun().step == 4 && EventsScreenQuiet(); }, "UIEvent/btn_Exit"));
    s.beforeClick = [](const std::string& rule) {
        if (rule == "lobby: events") PickUpRun().step = 1;
        if (rule == "pick-up spells: a card") {
            UIListItem_EventPackage_Type51* p = Panel();
            UIListItem_EventPackage* shown = EventsScreen()->ShownPanel();
            PickUpRun().step = 2;
            PickUpRun().card = FirstCard(*p);
            PickUpRun().cards = CardsReport(*p);
            Say("pickup-spell-road: panel \"" + (shown && shown->label_Title ? shown->label_Title->text() : std::string()) +
                "\" with " + PickUpRun().cards);
        }
        if (rule == "events: close") PickUpRun().step = 5;
    };
    s.goal = [] { return PickUpRun().step == 5 && !EventsScreen() && InLobby(); };
    s.goalText = "back in the lobby after the pick-up spell panel";
    s.unavailable = [] { return PickUpRun().unavailable; };
    s.goalReport = [] { return LobbyReport() + "; pick-up spells: " + PickUpRun().cards; };
    return s;
}

}  // namespace RoadKit
