/*
 * Builds two scripts that play the altar screens through their buttons, on top of the rules of
 * GuestLogin. A rule either computes the path of a button to press, with "-" for none at the
 * moment, or pairs a condition with an action that reads the screen and reports it through Say.
 * AltarRoad chains its rules through one shared AltarRoadState: the beforeClick hook and the
 * reading steps set its flags, and later rules test them, so the order of play follows from the
 * conditions. AltarTutorialRoad keeps no such state and reads its progress from the saved
 * tutorials and the running tutorial step. Each script also carries a goal, a reason for ending
 * without it, and a report.
 */
#include "roads/AltarRoad.h"

#include <algorithm>
#include <memory>
#include <string>

#include "roads/kit/RoadKit.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/altar/AltarAlchemyPopups.h"
#include "screens/altar/AltarSlots.h"
#include "screens/altar/UIAltarPopup.h"
#include "screens/altar/UIAltar_Spell.h"
#include "screens/formation/UIListItem_PlaceInfoContents.h"
#include "screens/formation/UIPlaceInfo.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "screens/shop/summon/UIGacha.h"
#include "screens/shop/summon/UIProbabilityInfoPopup.h"
#include "screens/shop/summon/UIGacha_Spell.h"
#include "screens/spells/SkillInfoPressCom.h"
#include "screens/spells/UICommonCharacterPopup.h"
#include "screens/spells/UIDirection_Skillnew.h"
#include "screens/spells/UIListItem_SkillCard_L.h"
#include "screens/units/UIListItem_Ch_S_Middle.h"
#include "screens/units/UnitInfoPressCom.h"
#include "screens/spells/UISpellImprintingPopup.h"
#include "screens/units/UIUnitList.h"
#include "state/RPro.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialGroup.h"
#include "tutorial/TutorialSteps.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/widgets/ContentLocks.h"

namespace RoadKit {

namespace {

constexpr int32_t kAltarRoadUnit = 1002;    // changed: one copy of its pieces
constexpr int32_t kAltarRoadSpell = 200501;  // disassembled once, then levelled

// The memory of one run of AltarRoad. Most flags go from false to true once and stay there; the
// alchemy's unit and count flags are cleared once so that the chooser can be opened again. A count
// or level of -1 means it has not been read, which keeps it apart from a real 0.
struct AltarRoadState {
    int32_t unitPiecesBefore = -1;
    int32_t spellPiecesBefore = -1;
    int32_t spellLevelBefore = -1;
    bool engraveSeen = false;  // the engrave view opened and left
    int32_t changeTries = 0;
    int32_t synthTries = 0;
    // The unit altar's synthesis tab before the change: its chances asked with no unit, auto-add,
    // a material taken out by its list card (the grey button's word read), auto-add again, the
    // chances of the chosen unit read and closed, and the synthesis played through its
    // presentation; or, without two copies to spend, the grey auto-add's word and nothing made.
    bool unitSynthTab = false, unitChancesNone = false, unitAuto = false, unitAutoRead = false, unitRemoved = false;
    bool unitSynthDis = false, unitAutoAgain = false, unitChances = false, unitChancesRead = false, unitChancesClosed = false;
    // unitNoWhole is set when the grey auto-add was the button on offer. The synthesis tab then
    // counts as done as soon as that button's word has been read, and the steps from the filled
    // synthesis to the result are passed over.
    bool unitSynthDone = false, unitNoWhole = false;
    // The piece count is taken at the first synthesis press and kept through a second one, so the
    // report compares with the state before both.
    int32_t unitSynthTries = 0, unitSynthPiecesBefore = -1;
    // A non-empty toastFor means a word is still awaited. It holds back the steps that would press
    // the next button, so each word is reported under the button that caused it.
    std::string toastFor, lastToast;  // what the pressed button's word is read for; the word read last
    // The spell altar's grey buttons, each word read: after the synthesis its chances with no spell,
    // the grey synthesis and auto-add; the grey disassembly before a spell is picked; the grey
    // extraction before a grown spell is chosen.
    int32_t spellGreySteps = 0;
    bool spellDisGrey = false, spellExtractGrey = false;
    // The spell picked for the disassembly taken out again by its slot's remove button (the
    // selection read empty), then picked anew.
    bool spellOut = false, spellOutRead = false;
    // Then taken out once more by its list card's remove button, and picked a third time.
    bool listOut = false, listOutRead = false;
    // Empty means the card has not been held yet. A hold that showed no name is therefore stored
    // as "(nothing)", or its rule would apply again.
    std::string unitHeld, spellHeld;  // the names the held cards' panels showed
    bool synthesized = false;  // the synthesis result was received
    // The synthesis list holds no spell 200501 (an earlier run spent it): the spell altar's steps
    // and the spell's level-up are passed over.
    bool noSpell = false;
    // A non-empty text also turns the road toward its other ending: the unit hub is closed without
    // the level-up, and the script ends as unavailable.
    std::string collectionLock;  // what the spell collection's lock window said, once read
    bool pieceChanged = false;  // the piece change's rewards showed
    bool changed = false;      // the change's reward popup showed
    bool disassembled = false; // the disassembly's reward popup showed
    bool extractionSeen = false;  // the extraction tab shown with no spell chosen
    // The unit altar's extraction tab with a unit chosen: what its info block read.
    bool unitExtractionAsked = false;
    // The grey change, extraction and alchemy buttons pressed before a unit is chosen (their word
    // read), and the alchemy's almighty piece looked at.
    // The change tab's placement info: opened by its "i" before a unit is held, read and closed.
    bool changeInfoOpened = false, changeInfoClosed = false;
    bool changeGrey = false, extractGrey = false, alchemyGrey = false, achieveAsked = false, achieveClosed = false;
    // Empty until the extraction tab has been read. A tab that lists no unit stores a note here
    // instead, because the placement info and the altar's closing both wait for some text.
    std::string unitExtraction;
    // Then the extraction page's placement info: every deck with its units, read and closed.
    bool placeInfoOpened = false, placeInfoRead = false, placeInfoClosed = false;
    // Then the alchemy tab: a unit's pieces chosen in the count chooser, the alchemy's question
    // read and left (or, short of pieces, the refusal read); nothing is spent.
    bool alchemyTab = false, alchemyUnitPressed = false, alchemyCountRead = false, alchemyCountTaken = false;
    bool alchemyPressed = false, alchemyAsked = false, alchemyDone = false;
    // The count chooser is first left by its cancel (the alchemy tab read with nothing taken), then
    // opened again for the pieces.
    bool alchemyCountLeft = false, alchemyLeftRead = false;
    // Counts the looks that found the alchemy list empty, to tell a list still filling from one
    // that has nothing in it.
    int32_t alchemyLooks = 0;
    // The same for the spell altar: a grown spell chosen on its extraction tab.
    bool spellExtractionAsked = false;
    std::string spellExtraction;
    // Set while closeCollection's target is worked out, once the spell's level is above the one
    // noted before the press. The script's goal depends on it.
    bool leveled = false;
    bool hubClosed = false;
    // Then a spell gained from its pieces: the list's first spell chosen (those ready to gain stand
    // first), its Get button pressed, the new-spell presentation read and closed, the spell read
    // again as held. Done also when the first spell listed is held already (a replayed account).
    bool gainPicked = false, gainPressed = false, presentationRead = false, presentationClosed = false;
    bool gainDone = false;
    // Then the collection browsed: the large card's right and left arrows, the second symbol's tab
    // (or its lock, read and closed) and the first symbol's again.
    int32_t browseStep = 0, browseSaid = -1;
    bool browseDone = false, browseRightFirst = true, browseArrows = true;
    // Then the player's back key closes the collection; its close button only if the key left it open.
    bool backKey = false;
    // Counts the looks since the back key was sent, giving the screen time to close before the
    // close button is tried.
    int32_t looksAfterBackKey = 0;
    std::string gainName;
};
// The rules keep references to this object after AltarRoad has returned, so it needs static
// storage. Two AltarRoad scripts alive together would share it, and building the second wipes the
// progress of the first.
AltarRoadState& AltarRoadRun() {
    static AltarRoadState s;
    return s;
}

// Gives -1 when the tables or the unit are missing, so a report can tell that from a unit with 0
// pieces.
int32_t AltarRoadPieces() {
    const qoTables* t = Tables();
    const auto u = t ? t->GetUnit(kAltarRoadUnit) : nullptr;
    return u ? u->Piece() : -1;
}
std::shared_ptr<qoDB::Skill> AltarRoadSpell() {
    const qoTables* t = Tables();
    return t ? t->GetMySkill(kAltarRoadSpell) : nullptr;
}
// True while a window or presentation lies over the altar screens. The unit altar's own
// presentation, UIGacha, is not among them, so rules that could meet it test it separately.
bool AltarRoadBusy() {
    return MessageOpen() || UILoadingPopup::GetActive() || UIStoreResultPopup::GetActive() || UIGacha_Spell::IsInst();
}
// Holds a list card as a finger does: two repeats of the held press, then the release; the
// name the host's panel showed meanwhile, or "" when none showed.
template <class Card, class Panel>
std::string AltarRoadHold(engine::GameObject* card, Panel* panel, engine::ui::UILabel* (*name)(Panel&)) {
    if (!card || !panel) return {};
    // The repeats stand for a finger staying down. RequireReceiver demands that the card handle
    // the message, so a card without the handler is not passed over quietly.
    card->SendMessage("PressCheck", {}, engine::SendMessageOptions::RequireReceiver);
    card->SendMessage("PressCheck", {}, engine::SendMessageOptions::RequireReceiver);
    // The name has to be read before the release, because releasing is expected to hide the panel.
    // An inactive panel gives no label, and so an empty name.
    engine::ui::UILabel* label = panel->gameObject()->activeSelf() ? name(*panel) : nullptr;
    const std::string shown = label ? label->text() : std::string();
    card->SendMessage("ReleaseCheck", {}, engine::SendMessageOptions::RequireReceiver);
    // A panel that outlives the release is reported in place of the name, so the run's report
    // shows that the hold did not end as expected.
    return panel->gameObject()->activeSelf() ? std::string("(still shown)") : shown;
}
// A null grid and a name that is not listed both give null, so callers can use the result as the
// test for whether the card is there.
engine::GameObject* AltarRoadCard(engine::GameObject* grid, const std::string& name) {
    engine::Transform* tr = grid ? grid->transform()->Find(name) : nullptr;
    return tr ? tr->gameObject() : nullptr;
}
// Null unless the screen is active, so a rule can test that the altar is open and reach into it
// through one pointer. The two getters below work the same way.
UIAltarPopup* UnitAltar() {
    return UIAltarPopup::GetActive() ? UIAltarPopup::GetInst() : nullptr;
}
UIAltar_Spell* SpellAltar() {
    return UIAltar_Spell::GetActive() ? UIAltar_Spell::GetInst() : nullptr;
}
UISpellImprintingPopup* SpellCollection() {
    return UISpellImprintingPopup::GetActive() ? UISpellImprintingPopup::GetInst() : nullptr;
}
// The "-" stands for nothing to press now. Rules with longer conditions return the same string
// from their early exits.
std::string Or(bool when, const char* target) {
    return when ? std::string(target) : std::string("-");
}

}  // namespace

// From the lobby's altar button: the hub, the unit altar ("dispatch:units"), a change of unit
// 1002 ("lobby:unitConvert") played to its rewards, the spell altar's disassembly of spell 200501
// ("lobby:skillConvert"), then the unit hub's spell collection where the spell is levelled
// ("lobby:skillreinforce"), and back to the lobby. On the way the unit and spell cards are held
// (their info panels), and the spell altar fills its synthesis by auto-add, synthesizes
// ("lobby:skillCombineRe") and plays the result. A refused change or synthesis shows its message
// and the button is pressed again.
HeadlessScript::Script AltarRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "altar-road";
    // The state outlives a script, so it is emptied here. Otherwise flags left by an earlier run
    // would make the new road skip its steps.
    AltarRoadRun() = {};
    auto& road = AltarRoadRun();
    using Rule = HeadlessScript::Rule;

    Rule altar{"lobby: altar", {}, 1};
    // Once the change has been rewarded this no longer applies, so closing the hub later does not
    // lead straight back into it.
    altar.target = [&road] { return Or(InLobby() && !UIAltarMain::GetActive() && !road.changed, "Btn_Altar/UnLock"); };
    Rule unitTile{"hub: unit altar", {}, 1};
    unitTile.target = [&road] {
        // Held off after the change for the same reason: the unit altar is left once, and the hub
        // then leads to the spell altar.
        return Or(UIAltarMain::GetActive() && !UnitAltar() && !road.changed && !AltarRoadBusy() && !UIGacha::IsInst(),
                  "UIAltarMain/Tile_Altar_Unit/btn_Enter");
    };
    using UnitTab = UIAltarPopup::ToggleUIType;
    // The synthesis tab is walked first; each of its steps waits for the altar to stand free.
    auto synthIdle = [&road] {
        // Shared by most steps of the synthesis tab. An awaited word, a running presentation, an
        // open chances window or an altar not ready for its next action holds them all, so they
        // cannot overlap.
        UIAltarPopup* p = UnitAltar();
        return p && !road.unitSynthDone && road.toastFor.empty() && p->CurrentToggleUI() == UnitTab::Synthetic &&
               p->IsNextActionPoissible() && !AltarRoadBusy() && !UIGacha::IsInst() && !UIProbabilityInfoPopup::GetActive();
    };
    // Tests the whole chain of parents, so a button that is switched on under a hidden page counts
    // as not shown.
    auto shown = [](const engine::Ref<engine::GameObject>& go) { return go.get() && go->activeInHierarchy(); };
    Rule unitSynthTab{"unit altar: synthesis tab", {}, 1};
    unitSynthTab.target = [&road] {
        UIAltarPopup* p = UnitAltar();
        // unitSynthDone divides the tabs between this rule and changeTab: before it is set the
        // altar is brought to the synthesis tab, afterwards to the change tab.
        return Or(p && !road.unitSynthDone && p->CurrentToggleUI() != UnitTab::Synthetic && !AltarRoadBusy(),
                  "UIAltar/Toggle_Synthesis");
    };
    Rule unitChancesNone{"unit altar: synthesis chances with no unit", {}, 1};
    unitChancesNone.target = [&road, synthIdle] {
        // Needs an empty main slot, so it comes before auto-add, which in turn waits for
        // unitChancesNone.
        return Or(synthIdle() && !road.unitChancesNone && !UnitAltar()->syntheticMainUnit,
                  "UIAltar/page_Synthetic/btn_SyntheticProbability");
    };
    // The word the pressed button shows, once it is up.
    // The word the press shows: the presses in turn show different words, and one that shows the
    // word read last waits until it has gone (wordGone below).
    Rule unitToast = StepWhen("altar: the button's word", [&road] {
        const std::string text = ShownToastText();
        // Seeing no word on screen forgets the last one, so the same text counts as new when it
        // appears again. While a word stays up it equals lastToast and is not read a second time
        // for the next button.
        if (text.empty()) road.lastToast.clear();
        return (UnitAltar() || SpellAltar()) && !road.toastFor.empty() && !text.empty() && text != road.lastToast;
    }, [&road] {
        road.lastToast = ShownToastText();
        Say("altar-road: " + road.toastFor + " says \"" + road.lastToast + "\"");
        road.toastFor.clear();
        // The grey auto-add ends the synthesis tab here, after its word was read, and not at the
        // press. Ending it earlier would let the change tab open while the word is still awaited.
        if (road.unitNoWhole && !road.unitSynthDone) {
            road.unitSynthDone = true;
            Say("altar-road: the unit altar's synthesis tab offers no whole synthesis: nothing synthesized");
        }
    }, 12);
    // A grey button is pressed once the word of the one before has been read; one that shows the
    // same word as the last press waits until that word has gone.
    auto wordFree = [&road] { return road.toastFor.empty(); };
    auto wordGone = [&road] { return road.toastFor.empty() && ShownToastText().empty(); };
    // Auto-add where some rarity's units make a whole synthesis; its grey twin otherwise.
    Rule unitAuto{"unit altar: synthesis auto-add", {}, 1};
    unitAuto.target = [&road, synthIdle, shown] {
        UIAltarPopup* p = UnitAltar();
        // A main unit already in place means there is nothing to fill, and pressing auto-add then
        // would blur which press filled the synthesis.
        if (!synthIdle() || !road.unitChancesNone || road.unitAuto || p->syntheticMainUnit) return std::string("-");
        // beforeClick repeats this test on the same button to learn which twin was pressed, so the
        // two have to agree.
        return std::string(shown(p->btn_SyntheticAutoAdd) ? "UIAltar/page_Synthetic/btn_SyntheticAutoAdd"
                                                          : "UIAltar/page_Synthetic/btn_SyntheticAutoAdd_Dis");
    };
    auto synthShown = [](UIAltarPopup& p) {
        return "main " + (p.syntheticMainUnit ? std::to_string(p.syntheticMainUnit->UnitID) : std::string("none")) +
               ", materials " + std::to_string(p.selectUnitList.Size()) + "/" + std::to_string(p.syntheticSubAmount) +
               ", price " + LabelText(p.label_BtnPrice.get()) + ", listed " + LabelText(p.label_SyntheticListNum.get()) +
               ", " + LabelText(p.obj_ResultType_Unit ? p.obj_ResultType_Unit->GetComponent<engine::ui::UILabel>() : nullptr);
    };
    Rule unitAutoRead = StepWhen("unit altar: the synthesis filled", [&road, synthIdle] {
        // Waits for the main unit to appear, since the press and the filled tab need not fall into
        // the same frame.
        return synthIdle() && road.unitAuto && !road.unitNoWhole && !road.unitAutoRead && UnitAltar()->syntheticMainUnit;
    }, [&road, synthShown] {
        road.unitAutoRead = true;
        Say("altar-road: auto-add fills the synthesis: " + synthShown(*UnitAltar()));
    });
    // The material's list card takes it out again; the grey synthesis button then says why.
    Rule unitRemove{"unit altar: a material out", {}, 1};
    unitRemove.target = [&road, synthIdle] {
        UIAltarPopup* p = UnitAltar();
        if (!synthIdle() || !road.unitAutoRead || road.unitRemoved || p->selectUnitList.Empty()) return std::string("-");
        // The row is named after the unit's id, so the first chosen material 1005 leads to
        // Unit_1005 and the remove button on its card.
        return "UIAltar/scrollView_List/grid_List/Unit_" + std::to_string(p->selectUnitList.Ids<int32_t>().front()) + "/btn_Card/btn_Remove";
    };
    Rule unitSynthDis{"unit altar: synthesis short of materials", {}, 1};
    unitSynthDis.target = [&road, synthIdle, shown] {
        UIAltarPopup* p = UnitAltar();
        // Reachable only after a material was taken out, which leaves the synthesis short and its
        // grey button showing.
        return Or(synthIdle() && road.unitRemoved && !road.unitSynthDis && shown(p->btn_Synthetic_Dis),
                  "UIAltar/page_Synthetic/btn_Synthetic_Dis");
    };
    Rule unitAutoAgain{"unit altar: synthesis auto-add again", {}, 1};
    unitAutoAgain.target = [&road, synthIdle] {
        return Or(synthIdle() && road.unitSynthDis && !road.unitAutoAgain, "UIAltar/page_Synthetic/btn_SyntheticAutoAdd");
    };
    Rule unitChances{"unit altar: synthesis chances", {}, 1};
    unitChances.target = [&road, synthIdle] {
        UIAltarPopup* p = UnitAltar();
        // The list has to hold as many materials as the synthesis asks for, which shows that the
        // second auto-add has taken effect. Asking earlier could read the chances of a half-filled
        // synthesis.
        return Or(synthIdle() && road.unitAutoAgain && !road.unitChances &&
                      static_cast<int32_t>(p->selectUnitList.Size()) == p->syntheticSubAmount,
                  "UIAltar/page_Synthetic/btn_SyntheticProbability");
    };
    Rule unitChancesRead = StepWhen("unit altar: the synthesis chances", [&road] {
        return UnitAltar() && road.unitChances && !road.unitChancesRead && UIProbabilityInfoPopup::GetActive() && !MessageOpen();
    }, [&road] {
        road.unitChancesRead = true;
        UIProbabilityInfoPopup* c = UIProbabilityInfoPopup::GetInst();
        std::string rows;
        // Collects the visible labels in the order they are found and joins them with spaces.
        // Empty labels and those reading just "X" are left out.
        for (const engine::ui::UILabel* l : c->gameObject()->GetComponentsInChildren<engine::ui::UILabel>(false))
            if (!l->text().empty() && l->text() != "X") rows += (rows.empty() ? "" : " ") + l->text();
        Say("altar-road: the synthesis chances show " + (rows.empty() ? std::string("nothing") : rows));
    });
    Rule unitChancesClose{"unit altar: synthesis chances close", {}, 1};
    unitChancesClose.target = [&road] {
        // Closing waits for the reading, or the window could be gone before its rows were
        // reported.
        return Or(road.unitChancesRead && !road.unitChancesClosed && UIProbabilityInfoPopup::GetActive() && !MessageOpen(),
                  "UIProbabilityInfoPopup/btn_Exit");
    };
    // Pressed again after a refusal: the altar stands free with its synthesis still filled.
    Rule unitSynth{"unit altar: synthesize", {}, 2};
    unitSynth.target = [&road, synthIdle, shown] {
        UIAltarPopup* p = UnitAltar();
        // The main unit still being there is what makes a second press possible after a refusal.
        // The tries are counted in beforeClick and stop at two.
        return Or(synthIdle() && road.unitChancesClosed && road.unitSynthTries < 2 && p->syntheticMainUnit &&
                      shown(p->btn_Synthetic),
                  "UIAltar/page_Synthetic/btn_Synthetic");
    };
    // Played through its presentation, the tab stands empty again.
    Rule unitSynthDone = StepWhen("unit altar: the synthesis made", [&road, synthIdle] {
        // An empty main slot after at least one press tells a synthesis that was made from one
        // refused, which would have left the slot filled.
        return synthIdle() && road.unitSynthTries > 0 && !UnitAltar()->syntheticMainUnit;
    }, [&road] {
        road.unitSynthDone = true;
        Say("altar-road: synthesized, unit " + std::to_string(kAltarRoadUnit) + " pieces " +
            std::to_string(road.unitSynthPiecesBefore) + " -> " + std::to_string(AltarRoadPieces()) + " (" +
            std::to_string(road.unitSynthTries) + " presses)");
    });
    Rule changeTab{"unit altar: change tab", {}, 1};
    changeTab.target = [&road] {
        UIAltarPopup* p = UnitAltar();
        // Opens the change tab, which the code calls Disassemble, once the synthesis tab is
        // finished in either way.
        return Or(p && road.unitSynthDone && p->CurrentToggleUI() != UIAltarPopup::ToggleUIType::Disassemble &&
                      !AltarRoadBusy() && !UIGacha::IsInst(),
                  "UIAltar/Toggle_Disassemble");
    };
    // The extraction page opens this same popup later. Separate pairs of opened and closed flags
    // keep the two visits apart, so each close rule answers its own visit.
    auto changePlaceInfo = [] { return UIPlaceInfoContentsPopup::GetActive() ? UIPlaceInfoContentsPopup::GetInst() : nullptr; };
    Rule changeInfo{"unit altar: the change tab's placement info", {}, 1};
    changeInfo.target = [&road, changePlaceInfo] {
        UIAltarPopup* p = UnitAltar();
        return Or(p && p->CurrentToggleUI() == UIAltarPopup::ToggleUIType::Disassemble && !road.changeInfoOpened &&
                      !changePlaceInfo() && !AltarRoadBusy(),
                  "UIAltar/page_Change/btn_ChangeInfo");
    };
    Rule changeInfoClose{"unit altar: the change tab's placement info close", {}, 1};
    changeInfoClose.target = [&road, changePlaceInfo] {
        return Or(changePlaceInfo() && road.changeInfoOpened && !road.changeInfoClosed && !AltarRoadBusy(),
                  "UIPlaceInfoContents/btn_Exit");
    };
    Rule holdUnit{"unit altar: hold a unit", {}, 1};
    // Applies only when the list holds the card of unit 1002. Picking the unit does not wait for
    // this hold, so a list without the card does not stop the road here.
    holdUnit.when = [&road] {
        UIAltarPopup* p = UnitAltar();
        return p && p->CurrentToggleUI() == UIAltarPopup::ToggleUIType::Disassemble && road.unitHeld.empty() &&
               road.changeInfoClosed &&
               AltarRoadCard(p->grid_List.get(), "Unit_1002") && !AltarRoadBusy();
    };
    holdUnit.act = [&road] {
        UIAltarPopup* p = UnitAltar();
        // Passes the altar's own info panel and a function that picks the name label from it. The
        // spell altar's hold uses the same helper with its own panel and label.
        road.unitHeld = AltarRoadHold<UIListItem_Ch_S_Middle, UnitInfoPressCom>(
            AltarRoadCard(p->grid_List.get(), "Unit_1002"), p->altarUnitInfoCom.get(),
            [](UnitInfoPressCom& c) { return c.label_CharName.get(); });
        Say("altar-road: held unit 1002 shows " + road.unitHeld);
        // Done after the report, so the line printed shows what was read while the flag still
        // becomes non-empty.
        if (road.unitHeld.empty()) road.unitHeld = "(nothing)";
    };
    Rule pickUnit{"unit altar: a unit", {}, 1};
    pickUnit.target = [&road, shown, wordFree] {
        UIAltarPopup* p = UnitAltar();
        // The grey change button has to be pressed before a unit is picked, because picking one
        // takes away the state it is shown in. If it is not shown at all, the pick does not wait
        // for it.
        const bool ready = p && p->CurrentToggleUI() == UIAltarPopup::ToggleUIType::Disassemble && road.changeInfoClosed &&
                           p->selectUnitList.Empty() && !AltarRoadBusy() && (road.changeGrey || !shown(p->btn_Change_Dis)) &&
                           wordFree();
        return Or(ready, "UIAltar/scrollView_List/grid_List/Unit_1002/btn_Card");
    };
    // With no unit chosen the change's button is grey: pressed, it says what is missing.
    Rule changeGrey{"unit altar: the grey change", {}, 1};
    changeGrey.target = [&road, shown, wordGone] {
        UIAltarPopup* p = UnitAltar();
        // Besides an empty selection this waits until no word is on screen, so that what appears
        // next belongs to this press.
        return Or(p && p->CurrentToggleUI() == UIAltarPopup::ToggleUIType::Disassemble && p->selectUnitList.Empty() &&
                      !road.changeGrey && shown(p->btn_Change_Dis) && wordGone() && !AltarRoadBusy() && road.changeInfoClosed,
                  "UIAltar/page_Change/btn_Change_Dis");
    };
    // Pressed again after a refusal: the altar takes the next action.
    Rule change{"unit altar: change", {}, 2};
    change.target = [&road] {
        UIAltarPopup* p = UnitAltar();
        // A refused change leaves the unit selected and road.changed false, so the rule applies
        // again once the message is gone and the altar is ready.
        const bool ready = p && !road.changed && !p->selectUnitList.Empty() && p->IsNextActionPoissible() &&
                           !AltarRoadBusy();
        return Or(ready, "UIAltar/page_Change/btn_Change");
    };
    Rule changeResult{"unit altar: the change's rewards", {}, 1};
    changeResult.target = [&road] {
        // The change counts as made only when its reward window is closed: beforeClick sets
        // road.changed at that press, which opens the way to the extraction tab.
        const bool open = UnitAltar() && RewardsShown() && !road.changed;
        return Or(open, "UIStoreResultPopup/btn_Close");
    };
    // After the change: the extraction tab, the first unit it lists chosen, its info block read.
    Rule extractionTab{"unit altar: extraction tab", {}, 1};
    extractionTab.target = [&road] {
        UIAltarPopup* p = UnitAltar();
        // Stops applying once the extraction view has been read, so it does not pull the altar
        // back from the alchemy tab that follows.
        return Or(p && road.changed && road.unitExtraction.empty() && !AltarRoadBusy() &&
                      p->CurrentToggleUI() != UIAltarPopup::ToggleUIType::Extraction,
                  "UIAltar/Toggle_Extraction");
    };
    Rule extractionUnit{"unit altar: a unit to extract", {}, 1};
    extractionUnit.target = [&road, shown, wordFree] {
        UIAltarPopup* p = UnitAltar();
        // As with the change, the grey button comes first and its word has to be read, because
        // choosing a unit ends the state in which it is shown.
        if (!p || road.unitExtractionAsked || p->CurrentToggleUI() != UIAltarPopup::ToggleUIType::Extraction || AltarRoadBusy() ||
            (!road.extractGrey && shown(p->btn_Extraction_Dis)) || !wordFree())
            return std::string("-");
        engine::Transform* grid = p->grid_List ? p->grid_List->transform() : nullptr;
        if (!grid || grid->childCount() == 0) {
            Say("altar-road: the extraction tab lists no unit: " + ScreenTexts("UIAltar"));
            // Both the asked flag and the text are set, so the rules for the question and the info
            // block pass by and the road goes on to the placement info.
            road.unitExtractionAsked = true;
            road.unitExtraction = "(no unit listed)";
            return std::string("-");
        }
        return "UIAltar/scrollView_List/grid_List/" + grid->GetChild(0)->gameObject()->name() + "/btn_Card";
    };
    Rule extractGrey{"unit altar: the grey extraction", {}, 1};
    extractGrey.target = [&road, shown, wordGone] {
        UIAltarPopup* p = UnitAltar();
        return Or(p && p->CurrentToggleUI() == UIAltarPopup::ToggleUIType::Extraction && !road.unitExtractionAsked &&
                      !road.extractGrey && shown(p->btn_Extraction_Dis) && wordGone() && !AltarRoadBusy(),
                  "UIAltar/page_Extraction/btn_Extraction_Dis");
    };
    // A unit of a team, or a rare one, is asked about first.
    Rule extractionAsk{"unit altar: yes to the extraction's question", {}, 1};
    extractionAsk.target = [&road] {
        // Answers a message only between choosing the unit and reading its info, so other message
        // windows are left to other rules.
        return Or(UnitAltar() && road.unitExtractionAsked && road.unitExtraction.empty() && MessageOpen(),
                  "UICommonPopup/twoConfirm/btn_Ok");
    };
    Rule extractionInfo{"unit altar: the extraction info", {}, 1};
    // The info block showing is the sign that the unit was taken, whether or not a question came
    // first.
    extractionInfo.when = [&road] {
        UIAltarPopup* p = UnitAltar();
        return p && road.unitExtractionAsked && road.unitExtraction.empty() && !AltarRoadBusy() && p->obj_ChInfo &&
               p->obj_ChInfo->activeInHierarchy();
    };
    extractionInfo.act = [&road] {
        UIAltarPopup* p = UnitAltar();
        std::string rarity = "none", grade = "none";
        // The rarity is shown by which child of this object is active, and that child's name is
        // reported. Were several active, the last would be named; with none, the word stays
        // "none".
        if (engine::GameObject* r = p->rarity_ExtractionRarity.get())
            for (int32_t i = 0; i < r->transform()->childCount(); ++i)
                if (engine::GameObject* f = r->transform()->GetChild(i)->gameObject(); f->activeSelf()) rarity = f->name();
        if (engine::ui::UISprite* g = p->spr_ExtractionCharGrade.get()) grade = g->gameObject()->activeSelf() ? g->spriteName() : "hidden";
        const std::string job = p->spr_ExtractionCharJob ? p->spr_ExtractionCharJob->spriteName() : std::string();
        road.unitExtraction = (p->label_ExtractionCharName ? p->label_ExtractionCharName->text() : std::string()) + " " +
                              (p->label_ExtractionCharLevel ? p->label_ExtractionCharLevel->text() : std::string()) +
                              ", rarity " + rarity + ", grade " + grade + ", job " + job + ", listed " +
                              (p->label_ExtractionListNum ? p->label_ExtractionListNum->text() : std::string());
        Say("altar-road: the extraction view shows " + road.unitExtraction);
        // The chosen unit's row: its remove button, and no selection frame (the view above shows it).
        engine::Transform* grid = p->grid_List ? p->grid_List->transform() : nullptr;
        // Looks up the row by the id of the unit the altar holds for extraction, not by the row
        // pressed, so the report follows what the altar really chose.
        engine::Transform* row =
            grid && p->extractionUnit ? grid->Find("Unit_" + std::to_string(p->extractionUnit->UnitID)) : nullptr;
        const auto* card = row ? row->gameObject()->GetComponent<UIListItem_Ch_S_Middle>() : nullptr;
        const auto shown = [](const engine::Ref<engine::GameObject>& go) { return go.get() && go->activeSelf(); };
        Say(std::string("altar-road: the chosen unit's row shows ") +
            (!card ? "nothing (not listed)"
                   : std::string(shown(card->btn_Remove) ? "its remove button" : "no remove button") +
                         (shown(card->obj_Select) ? ", a selection frame" : ", no selection frame")));
    };
    auto placeInfo = [] { return UIPlaceInfoContentsPopup::GetActive() ? UIPlaceInfoContentsPopup::GetInst() : nullptr; };
    Rule placeOpen{"unit altar: placement info", {}, 1};
    placeOpen.target = [&road, placeInfo] {
        return Or(UnitAltar() && road.changed && !road.unitExtraction.empty() && !road.placeInfoOpened && !placeInfo() &&
                      !AltarRoadBusy(),
                  "UIAltar/page_Extraction/btn_ExtractionInfo");
    };
    // Each deck's row: its content's name, its power and its units, once the rows have filled.
    Rule placeRead{"placement info: the decks", {}, 1};
    // The decks' rows get their units after the popup opens, so units under the first row are
    // taken as the sign that it has filled. A popup without decks has nothing to wait for and is
    // read at once.
    placeRead.when = [&road, placeInfo] {
        UIPlaceInfoContentsPopup* p = placeInfo();
        if (!p || !road.placeInfoOpened || road.placeInfoRead || AltarRoadBusy()) return false;
        if (p->totalDeckSlot.empty()) return true;
        const UIListItem_PlaceInfoContents* row = p->Row(0);
        return row && row->grid_Unit && row->grid_Unit->transform()->childCount() > 0;
    };
    placeRead.act = [&road, placeInfo] {
        road.placeInfoRead = true;
        UIPlaceInfoContentsPopup* p = placeInfo();
        std::string rows;
        for (int32_t i = 0; i < static_cast<int32_t>(p->totalDeckSlot.size()); ++i) {
            const UIListItem_PlaceInfoContents* row = p->Row(i);
            // A deck without a row is left out of the list but still counted in the total below,
            // so the report can show a difference between the two.
            if (!row) continue;
            rows += (rows.empty() ? "" : "; ") + LabelText(row->label_ModeName.get()) + " " + LabelText(row->label_Power.get()) +
                    ", " + std::to_string(row->grid_Unit ? row->grid_Unit->transform()->childCount() : 0) + " unit(s)";
        }
        Say("altar-road: the placement info lists " + std::to_string(p->totalDeckSlot.size()) + " deck(s): " +
            (rows.empty() ? std::string("none") : rows));
    };
    Rule placeClose{"placement info: close", {}, 1};
    placeClose.target = [&road, placeInfo] {
        // Needs the reading of this visit, which the change tab's visit does not set, so the
        // earlier popup is left to changeInfoClose.
        return Or(placeInfo() && road.placeInfoRead && !AltarRoadBusy(), "UIPlaceInfoContents/btn_Exit");
    };
    auto countChooser = [] { return UIAlmightPieceSelectPopup::GetActive() ? UIAlmightPieceSelectPopup::GetInst() : nullptr; };
    auto alchemyQuestion = [] { return UICommonAlchemyPopup::GetActive() ? UICommonAlchemyPopup::GetInst() : nullptr; };
    // The starting point of the alchemy part: nothing here applies until the extraction page's
    // placement info was closed. The count chooser, the alchemy's question and the item info each
    // suspend the steps on the tab while they are open.
    auto alchemyIdle = [&road, placeInfo, countChooser, alchemyQuestion] {
        UIAltarPopup* p = UnitAltar();
        return p && road.placeInfoClosed && !placeInfo() && !countChooser() && !alchemyQuestion() && !AltarRoadBusy() &&
               !UIGoodsInfoPopup::GetActive();
    };
    // On the alchemy tab, before a unit: the grey alchemy's word, then the almighty piece's info
    // by its "?" (read and closed).
    const auto onAlchemy = [&road, alchemyIdle] {
        return alchemyIdle() && road.alchemyTab && UnitAltar()->CurrentToggleUI() == UIAltarPopup::ToggleUIType::Alchemy;
    };
    Rule alchemyGrey{"unit altar: the grey alchemy", {}, 1};
    alchemyGrey.target = [&road, onAlchemy, shown, wordGone] {
        // Skipped when the grey button is not showing. The rule for the piece's info makes the
        // same allowance, so the road does not wait for a word that cannot come.
        return Or(onAlchemy() && !road.alchemyGrey && !road.alchemyUnitPressed && shown(UnitAltar()->btn_Alchemy_Dis) && wordGone(),
                  "UIAltar/page_Alchemy/btn_Alchemy_Dis");
    };
    Rule achieve{"unit altar: the almighty piece's info", {}, 1};
    achieve.target = [&road, onAlchemy, wordFree] {
        // Applies after the grey button's word has been read, or at once when there is no such
        // button to press.
        return Or(onAlchemy() && !road.achieveAsked && !road.alchemyUnitPressed && wordFree() &&
                      (road.alchemyGrey || !UnitAltar()->btn_Alchemy_Dis || !UnitAltar()->btn_Alchemy_Dis->activeInHierarchy()),
                  "UIAltar/page_Alchemy/btn_AchemyAchieve");
    };
    Rule achieveClose{"almighty piece's info: close", {}, 1};
    achieveClose.target = [&road] {
        // The info's texts are read in beforeClick just before this press, while the window is
        // still open.
        return Or(road.achieveAsked && !road.achieveClosed && UIGoodsInfoPopup::GetActive() && !MessageOpen(), "UIGoodsInfoPopup/btn_Exit");
    };
    Rule alchemyTab{"unit altar: alchemy tab", {}, 1};
    alchemyTab.target = [&road, alchemyIdle] {
        return Or(alchemyIdle() && !road.alchemyTab && UnitAltar()->CurrentToggleUI() != UIAltarPopup::ToggleUIType::Alchemy,
                  "UIAltar/Toggle_Alchemy");
    };
    Rule alchemyUnit{"unit altar: a unit for alchemy", {}, 2};
    alchemyUnit.target = [&road, alchemyIdle] {
        UIAltarPopup* p = UnitAltar();
        // Applies twice. The first unit leads to the chooser that is cancelled; the cancel clears
        // alchemyUnitPressed, and the second choice waits until the tab was read after the cancel.
        if (!alchemyIdle() || !road.alchemyTab || road.alchemyUnitPressed || road.alchemyDone || !road.achieveClosed ||
            (road.alchemyCountLeft && !road.alchemyLeftRead) ||
            p->CurrentToggleUI() != UIAltarPopup::ToggleUIType::Alchemy)
            return std::string("-");
        engine::Transform* grid = p->grid_List ? p->grid_List->transform() : nullptr;
        if (!grid || grid->childCount() == 0) {
            // The list fills within a few frames of the switch; only then is an empty one so.
            if (++road.alchemyLooks < 30) return std::string("-");
            Say("altar-road: the alchemy tab lists no unit: " + ScreenTexts("UIAltar"));
            road.alchemyDone = true;
            return std::string("-");
        }
        return "UIAltar/scrollView_List/grid_List/" + grid->GetChild(0)->gameObject()->name() + "/btn_Card";
    };
    Rule alchemyCount{"alchemy count: read", {}, 2};
    // Reads the chooser each time it opens, because the cancel also clears alchemyCountRead. The
    // second reading then shows whether the cancelled one left anything behind.
    alchemyCount.when = [&road, countChooser] { return countChooser() && road.alchemyUnitPressed && !road.alchemyCountRead; };
    alchemyCount.act = [&road, countChooser] {
        road.alchemyCountRead = true;
        UIAlmightPieceSelectPopup* c = countChooser();
        Say("altar-road: the count chooser of " + std::to_string(c->unitInfo ? c->unitInfo->UnitID : 0) + " shows \"" +
            LabelText(c->label_PieceCount.get()) + "\", chosen " + LabelText(c->label_SliderCount.get()));
    };
    Rule alchemyCountExit{"alchemy count: cancel", {}, 1};
    alchemyCountExit.target = [&road, countChooser] {
        // alchemyCountLeft makes this the way out of the first opening only. The ok button
        // requires alchemyLeftRead instead, so at each opening just one of the two buttons can be
        // pressed.
        return Or(countChooser() && road.alchemyCountRead && !road.alchemyCountLeft && !MessageOpen(),
                  "UIAlmightPieceSelectPopup/btn_Exit");
    };
    Rule alchemyLeft = StepWhen("unit altar: the alchemy after the chooser's cancel", [&road, countChooser, alchemyIdle] {
        // Waits for the chooser to be gone and the tab to be free, so the number of chosen units
        // and the state of the button are those after the cancel.
        return road.alchemyCountLeft && !road.alchemyLeftRead && !countChooser() && alchemyIdle();
    }, [&road] {
        road.alchemyLeftRead = true;
        UIAltarPopup* p = UnitAltar();
        Say("altar-road: the count chooser cancelled, " + std::to_string(p->alchemyTuples.size()) +
            " unit(s) chosen for alchemy, the alchemy button " +
            (p->btn_Alchemy && p->btn_Alchemy->activeInHierarchy() ? "shown" : "grey"));
    });
    Rule alchemyCountOk{"alchemy count: ok", {}, 1};
    alchemyCountOk.target = [&road, countChooser] {
        return Or(countChooser() && road.alchemyCountRead && road.alchemyLeftRead && !MessageOpen(),
                  "UIAlmightPieceSelectPopup/btn_Ok");
    };
    // With the pieces the alchemy needs its button asks; short of them the grey one says why.
    Rule alchemyPress{"unit altar: alchemy", {}, 1};
    alchemyPress.target = [&road, alchemyIdle] {
        UIAltarPopup* p = UnitAltar();
        // Needs the count confirmed at the second opening. Which of the two buttons is showing
        // decides how the alchemy ends: the normal one leads to the question, the grey one to a
        // word on screen.
        if (!alchemyIdle() || !road.alchemyCountTaken || road.alchemyPressed || road.alchemyDone) return std::string("-");
        if (p->btn_Alchemy && p->btn_Alchemy->activeInHierarchy()) return std::string("UIAltar/page_Alchemy/btn_Alchemy");
        return std::string("UIAltar/page_Alchemy/btn_Alchemy_Dis");
    };
    Rule alchemyShort{"unit altar: alchemy refused", {}, 1};
    // Any word after the press, while the alchemy is not yet done, ends it here. On the other path
    // the question's cancel sets alchemyDone.
    alchemyShort.when = [&road] { return road.alchemyPressed && !road.alchemyDone && !ShownToastText().empty(); };
    alchemyShort.act = [&road] {
        road.alchemyDone = true;
        Say("altar-road: the alchemy says \"" + ShownToastText() + "\"");
    };
    Rule alchemyRead{"alchemy question: read", {}, 1};
    alchemyRead.when = [&road, alchemyQuestion] { return alchemyQuestion() && road.alchemyPressed && !road.alchemyAsked; };
    alchemyRead.act = [&road, alchemyQuestion] {
        road.alchemyAsked = true;
        Say("altar-road: the alchemy asks \"" + LabelText(alchemyQuestion()->label_Desc.get()) + "\"");
    };
    // The question shows what the alchemy would give; the road leaves it there, spending nothing.
    Rule alchemyCancel{"alchemy question: cancel", {}, 1};
    alchemyCancel.target = [&road, alchemyQuestion] {
        // Cancelling marks the alchemy as done in beforeClick, the last thing the unit altar's
        // closing waits for.
        return Or(alchemyQuestion() && road.alchemyAsked && !MessageOpen(), "UICommonAlchemyPopup/btn_Exit");
    };
    Rule closeUnitAltar{"unit altar: close", {}, 1};
    closeUnitAltar.target = [&road, alchemyIdle] {
        // Gathers the ends of all parts of this altar: the change rewarded, the extraction read,
        // the placement info closed and the alchemy finished or given up.
        return Or(alchemyIdle() && road.changed && !road.unitExtraction.empty() && road.alchemyDone, "UIAltar/btn_Exit");
    };
    Rule spellTile{"hub: spell altar", {}, 1};
    spellTile.target = [&road] {
        // Applies until the disassembly was rewarded. A list without spell 200501 rules it out
        // too, so the hub is closed next and the altar is not entered again.
        return Or(UIAltarMain::GetActive() && road.changed && !UnitAltar() && !SpellAltar() && !road.disassembled &&
                      !road.noSpell && !AltarRoadBusy(),
                  "UIAltarMain/Tile_Altar_Spell/btn_Enter");
    };
    using SpellTab = UIAltar_Spell::ToggleUIType;
    Rule synthTab{"spell altar: synthesis tab", {}, 1};
    synthTab.target = [&road] {
        UIAltar_Spell* p = SpellAltar();
        // Keeps the altar on the synthesis tab until a result was received, since holding the
        // card, auto-add and the synthesis all expect that tab.
        return Or(p && !road.synthesized && p->toggleUIType != SpellTab::Synthetic, "UIAltar_Spell/Toggle_Synthesis");
    };
    Rule holdSpell{"spell altar: hold a spell", {}, 1};
    // Together with noSpell below this covers both cases of the list: the card is there and is
    // held, or it is missing and the spell altar's steps are given up.
    holdSpell.when = [&road] {
        UIAltar_Spell* p = SpellAltar();
        return p && p->toggleUIType == SpellTab::Synthetic && road.spellHeld.empty() && !AltarRoadBusy() &&
               AltarRoadCard(p->grid_List.get(), "Spell_200501");
    };
    holdSpell.act = [&road] {
        UIAltar_Spell* p = SpellAltar();
        // Skips over to the spell's own panel and name label; the hold itself is the one used for
        // unit 1002.
        road.spellHeld = AltarRoadHold<UIListItem_Item_Middle, SkillInfoPressCom>(
            AltarRoadCard(p->grid_List.get(), "Spell_200501"), p->skillInfoCom.get(),
            [](SkillInfoPressCom& c) { return c.label_SkillName.get(); });
        Say("altar-road: held spell 200501 shows " + road.spellHeld);
        if (road.spellHeld.empty()) road.spellHeld = "(nothing)";
    };
    Rule noSpell{"spell altar: no spell 200501 to synthesize", {}, 1};
    noSpell.when = [&road] {
        UIAltar_Spell* p = SpellAltar();
        return p && p->toggleUIType == SpellTab::Synthetic && road.spellHeld.empty() && !road.synthesized &&
               !road.noSpell && !AltarRoadBusy() && !AltarRoadCard(p->grid_List.get(), "Spell_200501");
    };
    noSpell.act = [&road] {
        // From here the road takes its short form: the spell altar and the hub are closed, the
        // level-up is left out, and the collection is still visited for the gain and the browsing.
        road.noSpell = true;
        Say("altar-road: the synthesis list holds no spell 200501");
    };
    Rule autoAdd{"spell altar: auto-add", {}, 1};
    autoAdd.target = [&road] {
        UIAltar_Spell* p = SpellAltar();
        // Waits for the hold, which needs the list as it stands before auto-add fills the main
        // slot.
        return Or(p && p->toggleUIType == SpellTab::Synthetic && !road.spellHeld.empty() && !p->MainSet() &&
                      !road.synthesized && !AltarRoadBusy(),
                  "UIAltar_Spell/page_Synthetic/btn_SyntheticAutoAdd");
    };
    // Pressed again after a refusal: the altar takes the next action.
    Rule synthesize{"spell altar: synthesize", {}, 2};
    synthesize.target = [&road] {
        UIAltar_Spell* p = SpellAltar();
        // The main spell has to be set, which shows that auto-add worked. After a refusal it still
        // is, so the button can be pressed again once the message has gone.
        return Or(p && p->toggleUIType == SpellTab::Synthetic && p->MainSet() && p->IsNextActionPoissible() &&
                      !road.synthesized && !AltarRoadBusy(),
                  "UIAltar_Spell/page_Synthetic/btn_Synthetic");
    };
    // Uses fixed paths, as does the result rule after it, because these buttons belong to the
    // presentation alone and need no test of the road's state.
    Rule synthSkip{"spell altar: the synthesis presentation", {"UIGacha_Spell/UIGachaPlay/obj_Skip"}, 3};
    Rule synthResult{"spell altar: the synthesis result",
                     {"UIGacha_Spell/UIGachaPlay/UIResult/type_Receive/btn_Receive",
                      "UIGacha_Spell/UIGachaPlay/UIResult/type_Complete/btn_Complete"},
                     1};
    // After the synthesis its tab stands empty: the chances with no spell, then each grey button shown.
    Rule spellGrey{"spell altar: a grey synthesis button", {}, 3};
    spellGrey.target = [&road, wordFree] {
        UIAltar_Spell* p = SpellAltar();
        // Waits for each word to be read before the next press, so the three buttons are pressed
        // one at a time, in the order of the arrays below.
        if (!p || !road.synthesized || road.spellGreySteps >= 3 || p->toggleUIType != SpellTab::Synthetic || p->MainSet() ||
            !p->IsNextActionPoissible() || AltarRoadBusy() || !wordFree())
            return std::string("-");
        const engine::Ref<engine::GameObject>* grey[] = {&p->btn_SyntheticProbability, &p->btn_Synthetic_Dis, &p->btn_SyntheticAutoAdd_Dis};
        const char* names[] = {"btn_SyntheticProbability", "btn_Synthetic_Dis", "btn_SyntheticAutoAdd_Dis"};
        // Buttons that are not showing are stepped over, or the road would wait on them. With the
        // first one hidden, the step goes from 0 to 1 and the grey synthesis is pressed. The bound
        // is tested first, so the arrays are not read past their end.
        while (road.spellGreySteps < 3 && !(grey[road.spellGreySteps]->get() && (*grey[road.spellGreySteps])->activeInHierarchy()))
            ++road.spellGreySteps;
        if (road.spellGreySteps >= 3) return std::string("-");
        return std::string("UIAltar_Spell/page_Synthetic/") + names[road.spellGreySteps];
    };
    Rule disTab{"spell altar: disassembly tab", {}, 1};
    disTab.target = [&road, wordFree] {
        UIAltar_Spell* p = SpellAltar();
        // Needs all three grey buttons dealt with and the last word read, because leaving the tab
        // would hide the buttons still to be pressed.
        return Or(p && road.synthesized && road.spellGreySteps >= 3 && wordFree() && !AltarRoadBusy() &&
                      p->toggleUIType != SpellTab::Disassemble,
                  "UIAltar_Spell/Toggle_Disassemble");
    };
    Rule spellDisGrey{"spell altar: the grey disassembly", {}, 1};
    spellDisGrey.target = [&road, wordFree] {
        UIAltar_Spell* p = SpellAltar();
        // Requires an empty selection, the state in which the grey button shows. Picking the spell
        // waits for this press and its word.
        return Or(p && p->toggleUIType == SpellTab::Disassemble && !road.spellDisGrey && p->selectSkillList.Empty() &&
                      p->btn_Disassemble_Dis && p->btn_Disassemble_Dis->activeInHierarchy() && !AltarRoadBusy() && wordFree(),
                  "UIAltar_Spell/page_Disassemble/btn_Disassemble_Dis");
    };
    Rule pickSpell{"spell altar: a spell", {}, 3};
    pickSpell.target = [&road, wordFree] {
        UIAltar_Spell* p = SpellAltar();
        // The spell is picked up to three times: at first, after its removal by the slot, and
        // after its removal by the list card. Each further pick waits until the emptied selection
        // was read, or the reading would find the spell chosen again.
        const bool ready = p && p->toggleUIType == UIAltar_Spell::ToggleUIType::Disassemble &&
                           p->selectSkillList.Empty() && !AltarRoadBusy() && road.spellDisGrey && wordFree() &&
                           (!road.spellOut || road.spellOutRead) && (!road.listOut || road.listOutRead) && !road.disassembled;
        return Or(ready, "UIAltar_Spell/scrollView_SpellList/grid_List/Spell_200501/btn_ListItem");
    };
    // The first filled slot of the disassembly circle: its card's remove button, by the path a touch finds.
    auto filledSlotRemove = [] {
        UIAltar_Spell* p = SpellAltar();
        if (!p) return std::string("-");
        for (const auto& sl : p->disassembleSlots) {
            AltarCircleSpellComponent* slot = sl.get();
            // A slot that is inactive, has no card or whose card shows no remove button is passed
            // over, so the result belongs to a button that can be pressed.
            UIListItem_Item_Middle* card = slot && slot->GetObjActive() ? slot->ListItemMiddle() : nullptr;
            engine::GameObject* go = card && card->btn_Remove.get() && card->btn_Remove->activeInHierarchy()
                                         ? card->btn_Remove.get() : nullptr;
            if (!go) continue;
            std::string path;
            // Walks from the button up through its parents and puts each name in front, until the
            // altar's own object completes the path. A button that does not lie under the altar
            // yields no path, and the next slot is tried.
            for (engine::Transform* t = go->transform(); t; t = t->parent()) {
                path = t->gameObject()->name() + (path.empty() ? "" : "/") + path;
                if (t->gameObject() == p->gameObject()) return path;
            }
        }
        return std::string("-");
    };
    Rule spellOut{"spell altar: the picked spell out of its slot", {}, 1};
    spellOut.target = [&road, filledSlotRemove] {
        UIAltar_Spell* p = SpellAltar();
        // Done once, while a spell is selected. When no slot offers a remove button the helper
        // answers "-", and the later rules accept that as a reason to go on without this step.
        if (!p || road.spellOut || road.disassembled || p->toggleUIType != UIAltar_Spell::ToggleUIType::Disassemble ||
            p->selectSkillList.Empty() || AltarRoadBusy())
            return std::string("-");
        return filledSlotRemove();
    };
    Rule spellOutRead = StepWhen("spell altar: the slot emptied", [&road] {
        UIAltar_Spell* p = SpellAltar();
        return p && road.spellOut && !road.spellOutRead && !AltarRoadBusy();
    }, [&road] {
        road.spellOutRead = true;
        UIAltar_Spell* p = SpellAltar();
        int32_t filled = 0;
        // Counts the slots separately from the selection, so the report shows whether the circle
        // and the list of chosen spells agree after the removal.
        for (const auto& sl : p->disassembleSlots)
            if (sl.get() && sl->GetObjActive()) ++filled;
        Say("altar-road: the spell taken out of the disassembly, " + std::to_string(p->selectSkillList.Size()) +
            " chosen, " + std::to_string(filled) + " slots filled, reward " + LabelText(p->label_DisassembleResultNum.get()));
    });
    // Static, so the rules' functions can use it without a capture and it stays valid after
    // AltarRoad has returned. The disassembly uses the same path to test whether the button is on
    // screen.
    static constexpr const char* kListRemove = "UIAltar_Spell/scrollView_SpellList/grid_List/Spell_200501/btn_ListItem/btn_Remove";
    Rule listOut{"spell altar: the picked spell out by its list card", {}, 1};
    listOut.target = [&road, filledSlotRemove] {
        UIAltar_Spell* p = SpellAltar();
        // Comes after the slot's removal was read, or at once when no filled slot has a remove
        // button.
        return Or(p && !road.listOut && !road.disassembled && p->toggleUIType == UIAltar_Spell::ToggleUIType::Disassemble &&
                      !p->selectSkillList.Empty() && !AltarRoadBusy() && (road.spellOutRead || filledSlotRemove() == "-"),
                  kListRemove);
    };
    Rule listOutRead = StepWhen("spell altar: the list card's pick undone", [&road] {
        return SpellAltar() && road.listOut && !road.listOutRead && !AltarRoadBusy();
    }, [&road] {
        road.listOutRead = true;
        Say("altar-road: the list card's remove leaves " + std::to_string(SpellAltar()->selectSkillList.Size()) + " spell(s) chosen");
    });
    Rule disassemble{"spell altar: disassemble", {}, 1};
    disassemble.target = [&road, filledSlotRemove] {
        UIAltar_Spell* p = SpellAltar();
        // Waits for both removals to be tried and read, or to be impossible because their buttons
        // are not showing. Without that the spell would be spent at the first pick and the
        // removals would have nothing to work on.
        const bool ready = p && !road.disassembled && !p->selectSkillList.Empty() && p->IsNextActionPoissible() &&
                           !AltarRoadBusy() && (road.spellOutRead || filledSlotRemove() == "-") &&
                           (road.listOutRead || !engine::ui::UIDriver::FindShowing(kListRemove));
        return Or(ready, "UIAltar_Spell/page_Disassemble/btn_Disassemble");
    };
    Rule disResult{"spell altar: the disassembly's rewards", {}, 1};
    disResult.target = [&road] {
        // Closing this window is what marks the disassembly as made, so the extraction tab and the
        // closing of the hub follow from the reward and not from the press on the disassembly.
        return Or(SpellAltar() && RewardsShown() && !road.disassembled, "UIStoreResultPopup/btn_Close");
    };
    // The extraction tab before the altar closes: its hint and the disabled button's price.
    Rule extractTab{"spell altar: extraction tab", {}, 1};
    extractTab.target = [&road] {
        UIAltar_Spell* p = SpellAltar();
        // extractionSeen is set when the tab is pressed, and the spell altar's closing depends on
        // it.
        return Or(p && road.disassembled && !road.extractionSeen && !AltarRoadBusy() &&
                      p->toggleUIType != SpellTab::Extraction,
                  "UIAltar_Spell/Toggle_Extraction");
    };
    // The first grown spell listed, by its card in the list's view.
    Rule spellExtractGrey{"spell altar: the grey extraction", {}, 1};
    spellExtractGrey.target = [&road, wordGone] {
        UIAltar_Spell* p = SpellAltar();
        if (!p || !road.extractionSeen || road.spellExtractGrey || p->toggleUIType != SpellTab::Extraction || AltarRoadBusy() ||
            !wordGone())
            return std::string("-");
        if (!p->btn_Extraction_Dis || !p->btn_Extraction_Dis->activeInHierarchy()) {
            // Without a grey button on screen the step counts as done, so that choosing a spell
            // does not wait for a press that cannot happen.
            road.spellExtractGrey = true;
            return std::string("-");
        }
        return std::string("UIAltar_Spell/page_Extraction/btn_Extraction_Dis");
    };
    Rule extractionSpell{"spell altar: a spell to extract", {}, 1};
    extractionSpell.target = [&road, wordFree] {
        UIAltar_Spell* p = SpellAltar();
        if (!p || !road.extractionSeen || road.spellExtractionAsked || p->toggleUIType != SpellTab::Extraction ||
            AltarRoadBusy() || !road.spellExtractGrey || !wordFree())
            return std::string("-");
        engine::Transform* grid = p->grid_List ? p->grid_List->transform() : nullptr;
        // Takes the first active card and passes over inactive ones, which are still children of
        // the grid but not on view.
        for (int32_t i = 0; grid && i < grid->childCount(); ++i)
            if (engine::GameObject* card = grid->GetChild(i)->gameObject(); card->activeSelf())
                return "UIAltar_Spell/scrollView_SpellList/grid_List/" + card->name() + "/btn_ListItem";
        Say("altar-road: the spell extraction tab lists no grown spell: " + ScreenTexts("UIAltar_Spell"));
        // Marks the question as asked and fills in the text together, so the two rules that follow
        // pass by and the altar can be closed.
        road.spellExtractionAsked = true;
        road.spellExtraction = "(no spell listed)";
        return std::string("-");
    };
    Rule extractionSpellAsk{"spell altar: yes to the extraction's question", {}, 1};
    extractionSpellAsk.target = [&road] {
        return Or(SpellAltar() && road.spellExtractionAsked && road.spellExtraction.empty() && MessageOpen(),
                  "UICommonPopup/twoConfirm/btn_Ok");
    };
    Rule extractionSpellInfo{"spell altar: the extraction info", {}, 1};
    extractionSpellInfo.when = [&road] {
        UIAltar_Spell* p = SpellAltar();
        // Reads once: the text stored by the action is never empty, since it contains fixed words,
        // and that ends the condition.
        return p && road.spellExtractionAsked && road.spellExtraction.empty() && !AltarRoadBusy() && p->obj_SpellInfo &&
               p->obj_SpellInfo->activeInHierarchy();
    };
    extractionSpellInfo.act = [&road] {
        UIAltar_Spell* p = SpellAltar();
        std::string rarity = "none";
        if (engine::GameObject* r = p->obj_Rarity.get())
            for (int32_t i = 0; i < r->transform()->childCount(); ++i)
                if (engine::GameObject* f = r->transform()->GetChild(i)->gameObject(); f->activeSelf()) rarity = f->name();
        // A symbol counts as drawn only if its object is active and a texture is set, so a picture
        // that failed to load is reported as "none".
        auto mark = [](engine::ui::UITexture* t) {
            return std::string(t && t->gameObject()->activeSelf() && t->mainTexture ? "drawn" : "none");
        };
        auto text = [](engine::ui::UILabel* l) { return l ? l->text() : std::string(); };
        road.spellExtraction = text(p->label_ExtractionSpellName.get()) + " " + text(p->label_ExtractionSpellLevel.get()) +
                               ", rarity " + rarity + ", type " + text(p->label_ExtractionSpellType.get()) + " (mark " +
                               mark(p->tex_ExtractionSpellType.get()) + "), symbol " +
                               text(p->label_ExtractionSpellSymbol.get()) + " (mark " +
                               mark(p->tex_ExtractionSpellSymbol.get()) + "), engrave badge " +
                               mark(p->tex_ExtractionImprinting.get());
        Say("altar-road: the spell extraction view shows " + road.spellExtraction);
    };
    Rule closeSpellAltar{"spell altar: close", {}, 1};
    closeSpellAltar.target = [&road] {
        UIAltar_Spell* p = SpellAltar();
        // Two ways out: the full walk, ending on the extraction tab with its text read, or an
        // altar whose list had no spell 200501.
        return Or(p && ((road.disassembled && road.extractionSeen && !road.spellExtraction.empty() &&
                         p->toggleUIType == SpellTab::Extraction) ||
                        road.noSpell) &&
                      !AltarRoadBusy(),
                  "UIAltar_Spell/btn_Exit");
    };
    Rule closeHub{"hub: close", {}, 1};
    closeHub.target = [&road] {
        // Pressing this sets hubClosed, which moves the road on from the altars to the unit hub.
        return Or(UIAltarMain::GetActive() && (road.disassembled || road.noSpell) && !SpellAltar() && !AltarRoadBusy(),
                  "UIAltarMain/btn_Exit");
    };
    Rule manager{"lobby: manager", {}, 1};
    manager.target = [&road] {
        // Tests gainDone as well as leveled, because a road without spell 200501 does not level
        // anything and would otherwise enter the unit hub again after closing it.
        return Or(InLobby() && road.hubClosed && !UIUnitList::GetActive() && !road.leveled && !road.gainDone,
                  "Btn_Manager/UnLock");
    };
    Rule spells{"unit hub: spells", {}, 1};
    spells.target = [&road] {
        return Or(UIUnitList::GetActive() && !SpellCollection() && !road.leveled && !road.gainDone, "UIUnitList/btn_Spells");
    };
    Rule pickCollected{"spell collection: the spell", {}, 1};
    pickCollected.target = [&road] {
        UISpellImprintingPopup* p = SpellCollection();
        // Compares with the spell the collection has selected, so nothing is pressed when spell
        // 200501 is already the one shown.
        return Or(p && !road.noSpell && p->selectSkillID != kAltarRoadSpell,
                  "UISpellImprintingPopup/obj_SpellList/scrollView_SpellLeft/grid_SpellLeft/Spell_200501");
    };
    Rule levelPane{"spell collection: level-up pane", {}, 1};
    levelPane.target = [&road] {
        UISpellImprintingPopup* p = SpellCollection();
        return Or(p && !road.noSpell && p->selectSkillID == kAltarRoadSpell,
                  "UISpellImprintingPopup/obj_SpellInfo/tr_BtnSpellLevelUp/btn_SpellLevelUp");
    };
    Rule levelUp{"spell collection: level up", {}, 1};
    levelUp.target = [&road] {
        // The level is noted in beforeClick at this press. The rule stops applying when
        // road.leveled is set, which needs a level above the noted one.
        return Or(SpellCollection() && !road.noSpell && !road.leveled && !AltarRoadBusy(),
                  "UISpellImprintingPopup/Com_SpellSkillInfoLevelupCom/tr_BtnLvUp/btn_Levelup");
    };
    // The level-up pane closed, the piece change of the levelled spell: asked, confirmed, rewarded.
    Rule levelPaneClose{"spell collection: level-up pane close", {}, 1};
    levelPaneClose.target = [&road] {
        const auto spell = AltarRoadSpell();
        // Worked out from the live level, so it turns true when the level-up has really arrived.
        // The test for -1 keeps a level that was not noted from looking like a rise.
        const bool leveled = spell && road.spellLevelBefore >= 0 && spell->Level > road.spellLevelBefore;
        UISpellImprintingPopup* p = SpellCollection();
        return Or(p && leveled && !road.pieceChanged && !AltarRoadBusy() && p->Com_SpellSkillInfoLevelupCom &&
                      p->Com_SpellSkillInfoLevelupCom->gameObject()->activeSelf(),
                  "UISpellImprintingPopup/Com_SpellSkillInfoLevelupCom/btn_Close");
    };
    Rule pieceChange{"spell collection: piece change", {}, 1};
    pieceChange.target = [&road] {
        const auto spell = AltarRoadSpell();
        const bool leveled = spell && road.spellLevelBefore >= 0 && spell->Level > road.spellLevelBefore;
        // Not while the question is open, since the press that opened it would otherwise seem to
        // be due again.
        return Or(SpellCollection() && leveled && !road.pieceChanged && !AltarRoadBusy() &&
                      !UICommonCharacterPopup::GetActive(),
                  "UISpellImprintingPopup/obj_SpellInfo/btn_PieceChange");
    };
    Rule pieceConfirm{"spell collection: confirm the piece change", {"UICommonCharacterPopup/btn_Yes"}, 1};
    Rule pieceResult{"spell collection: the piece change's rewards", {}, 1};
    pieceResult.target = [&road] {
        // Closing the rewards sets pieceChanged, which the engrave view waits for.
        return Or(SpellCollection() && RewardsShown() && !road.pieceChanged, "UIStoreResultPopup/btn_Close");
    };
    // The engrave view of the levelled spell, then back to the list.
    Rule engraveView{"spell collection: engrave view", {}, 1};
    engraveView.target = [&road] {
        UISpellImprintingPopup* p = SpellCollection();
        return Or(p && road.pieceChanged && !road.engraveSeen && !AltarRoadBusy() &&
                      p->uitype == UISpellImprintingPopup::SpellUIType::Spell,
                  "UISpellImprintingPopup/obj_SpellInfo/btn_Imprinting");
    };
    Rule engraveBack{"spell collection: engrave view back", {}, 1};
    engraveBack.target = [&road] {
        UISpellImprintingPopup* p = SpellCollection();
        return Or(p && !road.engraveSeen && !AltarRoadBusy() && p->uitype == UISpellImprintingPopup::SpellUIType::Imprinting,
                  "UISpellImprintingPopup/btn_Exit");
    };
    // A spell gained from its pieces, once the engrave view was left.
    auto gainTime = [&road] {
        UISpellImprintingPopup* p = SpellCollection();
        // The gate for the whole gain part. It opens after the engrave view was left, or at once
        // on a road without spell 200501, and closes while the new-spell presentation is up.
        return p && (road.engraveSeen || road.noSpell) && !road.gainDone && p->uitype == UISpellImprintingPopup::SpellUIType::Spell &&
               !AltarRoadBusy() && !UIDirection_Skillnew::GetActive();
    };
    auto firstListed = [] {
        UISpellImprintingPopup* p = SpellCollection();
        engine::GameObject* grid = p ? p->grid_SpellLeft.get() : nullptr;
        // Null when the collection is closed or the list is empty, which the rules treat as
        // nothing to press yet.
        return grid && grid->transform()->childCount() > 0 ? grid->transform()->GetChild(0)->gameObject() : nullptr;
    };
    auto firstSelected = [firstListed] {
        UISpellImprintingPopup* p = SpellCollection();
        engine::GameObject* row = firstListed();
        // The selected id has to match the first row's name, so the Get button is judged for the
        // spell just pressed and not for the one selected before.
        return p && row && row->name() == "Spell_" + std::to_string(p->selectSkillID);
    };
    auto getShown = [] {
        UISpellImprintingPopup* p = SpellCollection();
        return p && p->btn_Get && p->btn_Get->activeInHierarchy();
    };
    auto spellShown = [] {
        // Only to be called while the collection is open, because the pointer is used without a
        // test. The rules that call it check this in their conditions.
        UISpellImprintingPopup* p = SpellCollection();
        return LabelText(p->spellHead.label_Name.get()) + " " + LabelText(p->label_SpellCurrentLevel.get()) + ", pieces " +
               LabelText(p->label_SpellPiece.get());
    };
    Rule gainPick{"spell collection: the first spell listed", {}, 1};
    gainPick.target = [&road, gainTime, firstListed] {
        engine::GameObject* row = gainTime() && !road.gainPicked ? firstListed() : nullptr;
        return row ? "UISpellImprintingPopup/obj_SpellList/scrollView_SpellLeft/grid_SpellLeft/" + row->name()
                   : std::string("-");
    };
    Rule gainNone = StepWhen("spell collection: nothing to gain", [&road, gainTime, firstSelected, getShown] {
        // The counterpart of the next rule: the same spell is selected, and whether the Get button
        // shows decides between ending the gain part and pressing the button.
        return gainTime() && road.gainPicked && !road.gainPressed && firstSelected() && !getShown();
    }, [&road, spellShown] {
        road.gainDone = true;
        Say("altar-road: the spell collection offers no spell to gain: its first spell, " + spellShown() + ", is held");
    });
    Rule gain{"spell collection: get", {}, 1};
    gain.target = [&road, gainTime, firstSelected, getShown] {
        return Or(gainTime() && road.gainPicked && !road.gainPressed && firstSelected() && getShown(),
                  "UISpellImprintingPopup/obj_SpellInfo/btn_Get");
    };
    Rule presentation = StepWhen("new-spell presentation: read", [&road] {
        // Reads the presentation before it may be closed, since closing it waits for
        // presentationRead.
        return road.gainPressed && !road.presentationRead && UIDirection_Skillnew::GetActive() && !MessageOpen();
    }, [&road] {
        road.presentationRead = true;
        UIDirection_Skillnew* p = UIDirection_Skillnew::GetInst();
        UIListItem_SkillCard_L* card = p ? p->card.get() : nullptr;
        Say("altar-road: the new-spell presentation shows " + (card ? LabelText(card->label_Name.get()) : std::string("no card")) +
            ": \"" + LabelText(p ? p->label_SkillDesc.get() : nullptr) + "\"");
    });
    Rule presentationClose{"new-spell presentation: close", {}, 1};
    presentationClose.target = [&road] {
        return Or(road.presentationRead && !road.presentationClosed && UIDirection_Skillnew::GetActive() && !MessageOpen(),
                  "UIDirection_Skillnew/btn_Exit");
    };
    Rule gained = StepWhen("spell collection: the gained spell", [&road, gainTime] {
        // gainTime turns true again when the presentation is gone, so the text read is that of the
        // collection after the gain. A Get button still showing is added to the report.
        return road.presentationClosed && gainTime();
    }, [&road, spellShown, getShown] {
        road.gainDone = true;
        Say("altar-road: the spell collection now holds " + spellShown() + (getShown() ? ", its Get button still shown" : ""));
    });
    Rule browse{"spell collection: browse", {}, 5};
    browse.target = [&road, spellShown] {
        UISpellImprintingPopup* p = SpellCollection();
        if (!p || !road.gainDone || road.browseDone || AltarRoadBusy() || UIDirection_Skillnew::GetActive())
            return std::string("-");
        // The target may be worked out many times before the press is made, so the report is tied
        // to the first look at each step.
        const bool say = road.browseSaid != road.browseStep;
        road.browseSaid = road.browseStep;
        const auto shown = [](const engine::Ref<engine::GameObject>& go) { return go.get() && go->activeInHierarchy(); };
        switch (road.browseStep) {
            case 0:
                // The card's arrows show towards the list's ends: the one shown goes first, the other back.
                road.browseRightFirst = shown(p->btn_RightArrow);
                // A spell list with a single entry could show no arrow at all. The two arrow steps
                // are then passed over by going straight to step 2, and browseArrows keeps step 2
                // from reporting an arrow that was not pressed.
                if (!road.browseRightFirst && !shown(p->btn_LeftArrow)) {
                    Say("altar-road: the spell collection's card shows no arrows");
                    road.browseArrows = false;
                    road.browseStep = 2;
                    return std::string("-");
                }
                if (say) Say("altar-road: before browsing the collection shows " + spellShown());
                return std::string(road.browseRightFirst ? "UISpellImprintingPopup/obj_SpellInfo/btn_RightArrow"
                                                         : "UISpellImprintingPopup/obj_SpellInfo/btn_LeftArrow");
            // Reports where the first arrow led and presses the opposite one, which returns to the
            // card the browsing started from.
            case 1:
                if (say) Say(std::string("altar-road: the ") + (road.browseRightFirst ? "right" : "left") + " arrow shows " + spellShown());
                return std::string(road.browseRightFirst ? "UISpellImprintingPopup/obj_SpellInfo/btn_LeftArrow"
                                                         : "UISpellImprintingPopup/obj_SpellInfo/btn_RightArrow");
            // Reports the return of the second arrow, then opens the second symbol's tab. A locked
            // tab has a separate button, whose press brings up the lock window handled in step 3.
            case 2:
                if (say && road.browseArrows)
                    Say(std::string("altar-road: the ") + (road.browseRightFirst ? "left" : "right") + " arrow shows " + spellShown());
                return std::string(shown(p->symbolTabLocks[1]) ? "UISpellImprintingPopup/obj_Left_Spell/gHoly_Dis"
                                                               : "UISpellImprintingPopup/obj_Left_Spell/gHoly");
            // Closing the lock window counts as this step's press, so browsing goes on to the last
            // step. That fits, because a locked tab did not replace the first symbol's list; an
            // unlocked one has to be left by pressing the first tab.
            case 3:
                if (UIContentsLock::GetActive()) {
                    if (say) Say("altar-road: the second symbol's tab is locked: " + ScreenTexts("UIContentsLock"));
                    return std::string("UIContentsLock/btn_Exit");
                }
                if (say) Say("altar-road: the second symbol's tab lists " + LabelText(p->label_SkillCount.get()));
                return std::string("UISpellImprintingPopup/obj_Left_Spell/gDestory");
            // No button is left to press, so the step waits for the lock window to go, reads the
            // count and marks the browsing as done.
            default:
                if (UIContentsLock::GetActive()) return std::string("-");
                road.browseDone = true;
                Say("altar-road: the first symbol's tab lists " + LabelText(p->label_SkillCount.get()));
                return std::string("-");
        }
    };
    Rule collectionBack = StepWhen("spell collection: back key", [&road] {
        return SpellCollection() && road.browseDone && !road.backKey && !AltarRoadBusy() && !UIDirection_Skillnew::GetActive() &&
               !UIContentsLock::GetActive() && SpellCollection()->uitype == UISpellImprintingPopup::SpellUIType::Spell;
    }, [&road] {
        road.backKey = true;
        Say("altar-road: the back key closes the spell collection");
        engine::Input::InjectKeyPress(engine::KeyCode::Escape);
    });
    Rule closeCollection{"spell collection: close", {}, 2};
    closeCollection.target = [&road] {
        // After browsing, the close button is held back until the back key was sent and 30 looks
        // have passed. If the key closed the collection, the test further down finds it gone and
        // nothing is pressed.
        if (road.browseDone && (!road.backKey || ++road.looksAfterBackKey < 30)) return std::string("-");
        const auto spell = AltarRoadSpell();
        // Working out this target also records the level-up, and it does so well before the
        // collection is to be closed. That flag stops the level-up rule, so moving the line into a
        // press handler would change more than the closing.
        road.leveled = road.leveled || (spell && road.spellLevelBefore >= 0 && spell->Level > road.spellLevelBefore);
        // Closes either after the level-up, piece change and engrave view, or on a road without
        // spell 200501. Both ways need the gain and the browsing finished.
        return Or(SpellCollection() && ((road.leveled && road.pieceChanged && road.engraveSeen) || road.noSpell) && road.gainDone &&
                      road.browseDone &&
                      !AltarRoadBusy() && !UIDirection_Skillnew::GetActive(),
                  "UISpellImprintingPopup/btn_Exit");
    };
    // An account whose spell collection is still locked is told so by the lock window: read, closed,
    // and the road ends in the lobby saying why.
    Rule collectionLock{"spell collection: the lock's notice", {}, 1};
    collectionLock.target = [&road] {
        // The collection has to be closed, which tells this notice from the lock window that a
        // symbol tab opens inside the collection during browsing.
        return Or(UIContentsLock::GetActive() && !SpellCollection() && road.hubClosed && road.collectionLock.empty(),
                  "UIContentsLock/btn_Exit");
    };
    Rule closeUnitHub{"unit hub: close", {}, 1};
    closeUnitHub.target = [&road] {
        // Three endings lead here: the spell was levelled, the collection is locked, or there was
        // no spell 200501 and the gain part is over.
        return Or(UIUnitList::GetActive() && (road.leveled || !road.collectionLock.empty() || (road.noSpell && road.gainDone)) &&
                      !SpellCollection() &&
                      !UIContentsLock::GetActive() && !AltarRoadBusy(),
                  "UIUnitList/btn_Exit");
    };

    // Records each press by its rule's name, before the press takes effect, so counts and levels
    // read here are those before the change. The names have to match the rules' names letter for
    // letter: renaming a rule without its line here would leave its flag unset and stop the rules
    // waiting for it.
    s.beforeClick = [&road](const std::string& rule) {
        if (rule == "unit altar: synthesis chances with no unit") {
            road.unitChancesNone = true;
            road.toastFor = "the synthesis chances with no unit";
        }
        if (rule == "unit altar: synthesis auto-add") {
            road.unitAuto = true;
            UIAltarPopup* p = UnitAltar();
            // Has to be decided now, because the press itself may change which of the two buttons
            // shows. The grey twin has a word to wait for; the normal one has none, so toastFor
            // stays empty for it.
            if (!p || !p->btn_SyntheticAutoAdd || !p->btn_SyntheticAutoAdd->activeInHierarchy()) {
                road.unitNoWhole = true;
                road.toastFor = "the grey auto-add";
            }
        }
        if (rule == "unit altar: a material out") road.unitRemoved = true;
        if (rule == "spell altar: the picked spell out of its slot") road.spellOut = true;
        if (rule == "spell altar: the picked spell out by its list card") road.listOut = true;
        if (rule == "unit altar: synthesis short of materials") {
            road.unitSynthDis = true;
            road.toastFor = "the grey synthesis button";
        }
        if (rule == "unit altar: synthesis auto-add again") road.unitAutoAgain = true;
        if (rule == "unit altar: synthesis chances") road.unitChances = true;
        if (rule == "unit altar: synthesis chances close") road.unitChancesClosed = true;
        // The try is counted at each press, but the pieces are read only when the count was still
        // 0, so a press after a refusal keeps the first reading.
        if (rule == "unit altar: synthesize" && road.unitSynthTries++ == 0) road.unitSynthPiecesBefore = AltarRoadPieces();
        if (rule == "unit altar: a unit") road.unitPiecesBefore = AltarRoadPieces();
        if (rule == "spell altar: a grey synthesis button") {
            static const char* const words[] = {"the spell synthesis chances with no spell", "the grey spell synthesis",
                                                "the grey spell auto-add"};
            // The order of these words has to match the button arrays in spellGrey, as one index
            // serves both. The index is used first and then raised, so the next look starts at the
            // following button.
            road.toastFor = words[road.spellGreySteps++];
        }
        if (rule == "spell altar: the grey disassembly") {
            road.spellDisGrey = true;
            road.toastFor = "the grey disassembly";
        }
        if (rule == "spell altar: the grey extraction") {
            road.spellExtractGrey = true;
            road.toastFor = "the grey extraction";
        }
        if (rule == "unit altar: change") ++road.changeTries;
        if (rule == "unit altar: the grey change") {
            road.changeGrey = true;
            road.toastFor = "the grey change";
        }
        if (rule == "unit altar: the grey extraction") {
            road.extractGrey = true;
            road.toastFor = "the grey unit extraction";
        }
        if (rule == "unit altar: the grey alchemy") {
            road.alchemyGrey = true;
            road.toastFor = "the grey alchemy";
        }
        if (rule == "unit altar: the almighty piece's info") road.achieveAsked = true;
        if (rule == "almighty piece's info: close") {
            road.achieveClosed = true;
            // The window is still open at this point, so its texts can be read as part of the
            // closing press.
            const UIGoodsInfoPopup* info = UIGoodsInfoPopup::GetInst();
            Say("altar-road: the almighty piece's info reads \"" + LabelText(info ? info->label_ItemName.get() : nullptr) + "\" \"" +
                LabelText(info ? info->label_ItemContent.get() : nullptr) + "\"");
        }
        if (rule == "unit altar: the change's rewards") road.changed = true;
        if (rule == "unit altar: a unit to extract") road.unitExtractionAsked = true;
        if (rule == "unit altar: placement info") road.placeInfoOpened = true;
        if (rule == "placement info: close") road.placeInfoClosed = true;
        if (rule == "unit altar: alchemy tab") road.alchemyTab = true;
        if (rule == "unit altar: a unit for alchemy") road.alchemyUnitPressed = true;
        if (rule == "alchemy count: ok") road.alchemyCountTaken = true;
        // Each press of the browse rule, the closing of the lock window included, moves it to the
        // next step.
        if (rule == "spell collection: browse") ++road.browseStep;
        if (rule == "unit altar: the change tab's placement info") road.changeInfoOpened = true;
        if (rule == "unit altar: the change tab's placement info close") {
            road.changeInfoClosed = true;
            UIPlaceInfoContentsPopup* p = UIPlaceInfoContentsPopup::GetInst();
            Say("altar-road: the change tab's placement info lists " + std::to_string(p ? p->totalDeckSlot.size() : 0) +
                " deck(s)");
        }
        if (rule == "alchemy count: cancel") {
            road.alchemyCountLeft = true;
            // Clearing both flags lets a unit be chosen and the chooser be read a second time.
            // alchemyCountLeft, set just before, sends that second opening to the ok button.
            road.alchemyUnitPressed = road.alchemyCountRead = false;
        }
        if (rule == "unit altar: alchemy") road.alchemyPressed = true;
        // The road leaves the alchemy at its question, so cancelling it completes this part.
        if (rule == "alchemy question: cancel") road.alchemyDone = true;
        if (rule == "spell altar: synthesize") ++road.synthTries;
        if (rule == "spell altar: the synthesis result") road.synthesized = true;
        if (rule == "spell collection: the piece change's rewards") road.pieceChanged = true;
        // Noted at each pick. The picks before the disassembly spend nothing, so the later ones
        // store the same number as the first.
        if (rule == "spell altar: a spell")
            if (const auto spell = AltarRoadSpell()) road.spellPiecesBefore = spell->Piece;
        if (rule == "spell altar: the disassembly's rewards") road.disassembled = true;
        if (rule == "spell altar: extraction tab") road.extractionSeen = true;
        if (rule == "spell altar: a spell to extract") road.spellExtractionAsked = true;
        if (rule == "hub: close") road.hubClosed = true;
        if (rule == "spell collection: the lock's notice") {
            UIContentsLock* lock = UIContentsLock::GetInst();
            // Reads the window's text before it closes. The stored text must not be empty, as it
            // decides how the unit hub is closed and how the script ends.
            road.collectionLock = lock ? ScreenTexts("UIContentsLock") : std::string("-");
            Say("altar-road: the spell collection is locked: " + road.collectionLock);
        }
        if (rule == "spell collection: engrave view back") road.engraveSeen = true;
        if (rule == "spell collection: the first spell listed") road.gainPicked = true;
        if (rule == "spell collection: get") road.gainPressed = true;
        if (rule == "new-spell presentation: close") road.presentationClosed = true;
        if (rule == "spell collection: level up")
            if (const auto spell = AltarRoadSpell()) road.spellLevelBefore = spell->Level;
    };
    // The rules are copied into the script here, after those of GuestLogin. A new rule needs its
    // place in this list, and its target or condition has to be set before this point, since
    // changes to the local object afterwards do not reach the copy.
    s.rules.insert(s.rules.end(), {altar, unitTile, unitSynthTab, unitChancesNone, unitToast, unitAuto, unitAutoRead, unitRemove,
                                   unitSynthDis, unitAutoAgain, unitChances, unitChancesRead, unitChancesClose, unitSynth,
                                   unitSynthDone, changeTab, changeInfo, changeInfoClose, holdUnit, changeGrey, pickUnit, change, changeResult, extractionTab, extractGrey, extractionUnit,
                                   extractionAsk, extractionInfo, placeOpen, placeRead, placeClose, alchemyTab, alchemyGrey, achieve, achieveClose, alchemyUnit, alchemyCount, alchemyCountExit, alchemyLeft, alchemyCountOk, alchemyPress, alchemyShort,
                                   alchemyRead, alchemyCancel, closeUnitAltar,
                                   spellTile, synthTab, holdSpell, noSpell, autoAdd, synthesize, synthSkip, synthResult,
                                   spellGrey, disTab, spellDisGrey, pickSpell, spellOut, spellOutRead, listOut, listOutRead, disassemble, disResult, extractTab,
                                   spellExtractGrey, extractionSpell,
                                   extractionSpellAsk, extractionSpellInfo, closeSpellAltar, closeHub, manager, spells,
                                   pickCollected, levelPane, levelUp, levelPaneClose, pieceChange, pieceConfirm,
                                   pieceResult, engraveView, engraveBack, gainPick, gainNone, gain, presentation,
                                   presentationClose, gained, browse, collectionBack, closeCollection, collectionLock, closeUnitHub});
    s.goal = [&road] {
        // Requires the level-up, so a road with a locked collection or without spell 200501 does
        // not reach this goal and ends through s.unavailable.
        return road.leveled && !UIUnitList::GetActive() && !SpellCollection() && !UIAltarMain::GetActive() && InLobby();
    };
    s.unavailable = [&road] {
        if (!road.collectionLock.empty()) {
            // An empty string means there is no reason to stop yet. The reason is given only once
            // the road is back in the lobby with the unit hub and the lock window closed.
            if (!InLobby() || UIUnitList::GetActive() || UIContentsLock::GetActive()) return std::string();
            return "the spell collection is locked for this account (" + road.collectionLock + ")";
        }
        // On a road without spell 200501 this waits for the hub to be closed and the gain part to
        // be finished, so the rest of the walk still takes place before the script ends.
        if (!road.noSpell || !road.hubClosed || !road.gainDone || !InLobby() || UIAltarMain::GetActive() ||
            UIUnitList::GetActive())
            return std::string();
        return std::string("the account holds no spell 200501 for the spell altar and its level-up");
    };
    s.goalText = "back in the lobby after the altars";
    s.goalReport = [&road] {
        const auto spell = AltarRoadSpell();
        // A number of -1 in the report marks a value that was not read, or a spell that is no
        // longer found.
        return "unit " + std::to_string(kAltarRoadUnit) + ": pieces " + std::to_string(AltarRoadPieces()) + " (was " +
               std::to_string(road.unitPiecesBefore) + ", " + std::to_string(road.changeTries) +
               " change presses); spell " + std::to_string(kAltarRoadSpell) + ": pieces " +
               std::to_string(spell ? spell->Piece : -1) + " (was " + std::to_string(road.spellPiecesBefore) +
               "), level " + std::to_string(spell ? spell->Level : -1) + " (was " +
               std::to_string(road.spellLevelBefore) + "); held cards: " + road.unitHeld + ", " + road.spellHeld +
               "; spell synthesis: " + std::to_string(road.synthTries) + " presses; piece change " +
               (road.pieceChanged ? "rewarded" : "not made") + "; unit extraction view: " + road.unitExtraction +
               "; spell extraction view: " + road.spellExtraction;
    };
    return s;
}

namespace {
constexpr int32_t kAltarTutorialId = 21;
// True once the altar tutorial's id stands among the completed ones. Missing tables or a missing
// list count as not saved, so the closing rules wait until the data is there.
bool AltarTutorialSaved() {
    const qoTables* t = RPro::LT();
    return t && t->CompleteTutorials &&
           std::find(t->CompleteTutorials->begin(), t->CompleteTutorials->end(), kAltarTutorialId) !=
               t->CompleteTutorials->end();
}
std::string AltarTutorialStep() {
    // Empty when there is no controller, no current group or no current step, so the comparison in
    // the click rule simply fails between tutorials.
    const Tutorial::TutorialController* c = Tutorial::TutorialController::Existing();
    const Tutorial::TutorialSequence* step =
        c && c->CurrentTutorialGroup ? c->CurrentTutorialGroup->CurrentSequence() : nullptr;
    return step ? std::string(step->Kind()) : std::string();
}
}  // namespace

// Lets the tutorial lead. The road presses the tutorial's click window, closes the synthesis
// rewards, and leaves the altar and the hub after the tutorial was saved. It needs no
// AltarRoadState, because the saved tutorials and the open screens tell how far it has come.
HeadlessScript::Script AltarTutorialRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "altar-tutorial-road";
    using Rule = HeadlessScript::Rule;
    // Every tap goes through the tutorial's click window once its target shows.
    Rule clickWindow{"tutorial: click window", {}, 12};
    clickWindow.target = [] {
        // Both conditions are needed: the current step has to be one that waits for a click, and
        // posCheck has to be set, before the window is pressed.
        return Or(AltarTutorialStep() == "LobbyButtonClickSequence" && Tutorial::TutorialFunc::posCheck, "UITutorial/ClickPos");
    };
    Rule rewards{"altar tutorial: the synthesis's rewards", {}, 1};
    // Limited to rewards over the open unit altar, so reward windows elsewhere in the login are
    // left to other rules.
    rewards.target = [] { return Or(UnitAltar() && RewardsShown(), "UIStoreResultPopup/btn_Close"); };
    Rule closeUnitAltar{"altar tutorial: close the unit altar", {}, 1};
    closeUnitAltar.target = [] {
        // Being saved is not enough, since the tutorial may still be running its last steps.
        // Leaving the altar during them would take away the screen they work on.
        return Or(UnitAltar() && AltarTutorialSaved() && !Tutorial::TutorialController::IsTutorial() && !AltarRoadBusy(),
                  "UIAltar/btn_Exit");
    };
    Rule closeHub{"altar tutorial: close the hub", {}, 1};
    closeHub.target = [] {
        // Waits for the unit altar to be gone, so the two screens are closed from the inside out.
        return Or(UIAltarMain::GetActive() && !UnitAltar() && AltarTutorialSaved() && !AltarRoadBusy(), "UIAltarMain/btn_Exit");
    };
    // Placed before the rules of GuestLogin, unlike in AltarRoad, where the road's own rules come
    // after them.
    s.rules.insert(s.rules.begin(), {clickWindow, rewards, closeUnitAltar, closeHub});
    s.goal = [] {
        return AltarTutorialSaved() && !Tutorial::TutorialController::IsTutorial() && !UIAltarMain::GetActive() &&
               !UnitAltar() && InLobby();
    };
    s.goalText = "the altar tutorial played to its save, back in the lobby";
    // An account whose tutorials stand elsewhere (one that played the day on another world) finds
    // the lobby's queue played out with no altar tutorial running or saved: none is due.
    s.unavailable = [] {
        // Each of these means the tutorial is saved, under way or not yet decided, and gives no
        // reason to stop. What remains is a lobby with no tutorial running, none saved and no
        // altar screen open.
        if (AltarTutorialSaved() || Tutorial::TutorialController::IsTutorial() || UIAltarMain::GetActive() || UnitAltar() ||
            !InLobby())
            return std::string();
        return std::string("the lobby plays no altar tutorial for this account");
    };
    s.goalReport = [] {
        const qoTables* t = RPro::LT();
        // Reports the pieces of unit 1004 at the end, or -1 if the tables do not have it.
        const auto u = t ? t->GetUnit(1004) : nullptr;
        return std::string("altar tutorial ") + (AltarTutorialSaved() ? "saved" : "not saved") + "; unit 1004 pieces " +
               std::to_string(u ? u->Piece() : -1);
    };
    return s;
}

}  // namespace RoadKit
