#include "roads/TutorialRoad.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/CFunc_SceneAnchors.h"
#include "data/CData.h"
#include "engine/host/SdkStandIn.h"
#include "engine/ui/UIDriver.h"
#include "screens/arena/ArenaRecordRow.h"
#include "screens/guild/GuildUi.h"
#include "screens/adventure/UIOutside.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/LobbyMainCharacter.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UILobbyCh.h"
#include "screens/lobby/UIZoomPopup.h"
#include "screens/missions/UIAllmissionPopup.h"
#include "screens/pve/UIDailyDungeon.h"
#include "screens/shop/summon/UIGacha.h"
#include "screens/shop/summon/UISummonPopup.h"
#include "screens/shop/summon/UIUSuggestionPopup.h"
#include "screens/spells/UIDirection_Spell.h"
#include "screens/tutorial/ClickSteps.h"
#include "screens/units/UIWaitingRoom_Popup.h"
#include "screens/units/UnitPresentations.h"
#include "state/RPro.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"
#include "story/UICutScene.h"
#include "tutorial/GuideDialogue.h"
#include "tutorial/UITutorial.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialPopups.h"
#include "ui/framework/UINotice_Popup.h"
#include "roads/kit/RoadKit.h"

namespace RoadKit {
namespace {
// The suggestion list's rows as they read: rank, name, title and comment of each.
std::string SuggestionRows() {
    UIUSuggestionPopup* p = UIUSuggestionPopup::GetActive() ? UIUSuggestionPopup::GetInst() : nullptr;
    engine::GameObject* grid = p ? p->grid.get() : nullptr;
    if (!grid) return {};
    std::string out;
    for (const auto& c : grid->children()) {
        const auto* row = c ? c->GetComponent<UIListItem_KnightSuggestion>() : nullptr;
        if (!row || !c->activeSelf() || LabelText(row->label_CharName.get()).empty()) continue;
        out += (out.empty() ? "" : "; ") + LabelText(row->label_Rank.get()) + " \"" + LabelText(row->label_CharName.get()) + "\" \"" +
               LabelText(row->label_CharTitle.get()) + "\" \"" + LabelText(row->label_CharDesc.get()) + "\"";
    }
    return out;
}
}  // namespace

// A new account (the local servers' account "new") logs in; the lobby's arrival
// starts the stage tutorial that is due, whose guide line and info popup are read and closed, and whose save
// step the server records ("game:savetuto"); the road ends in the lobby with the tutorial done.
// With skip, the tutorial's skip button and its notice jump to the skip point instead.
HeadlessScript::Script TutorialRoad(bool skip) {
    HeadlessScript::Script s = GuestLogin();
    s.name = skip ? "tutorial-skip-road" : "tutorial-road";
    s.rules.insert(s.rules.begin(), HeadlessScript::Rule{"tutorial: guide", {"UITutorial/UICutScene_Ingame/BtnNext"}, 1});
    // The summon tutorial that follows: the click window over the lobby bar's summon button, then
    // (in free mode) the summon screen's own exit.
    auto stepKind = [] {
        const Tutorial::TutorialController* c = Tutorial::TutorialController::Existing();
        const Tutorial::TutorialSequence* step = c && c->CurrentTutorialGroup ? c->CurrentTutorialGroup->CurrentSequence() : nullptr;
        return step ? std::string(step->Kind()) : std::string();
    };
    HeadlessScript::Rule clickWindow{"tutorial: click window", {"UITutorial/ClickPos"}, 12};
    // The lobby's click steps once their target shows, and the first battle's touches of one
    // unit, block or the turn-end button through the same window.
    clickWindow.gate = [stepKind](std::string_view) {
        const std::string kind = stepKind();
        const bool battleClick = kind == "UnitClickSequence" || kind == "BlockClickSequence" || kind == "TurnEndClickSequence" ||
                                 kind == "SkillCardClickSequence" || kind == "SkillClickSequence";
        return (kind == "LobbyButtonClickSequence" && Tutorial::TutorialFunc::posCheck) || battleClick;
    };
    // The spell-symbol presentation, once it takes a touch.
    HeadlessScript::Rule symbolNext{"tutorial: spell symbol next", {"UIDirection_Spell/obj_BtnNext"}, 1};
    symbolNext.gate = [](std::string_view) {
        return UIDirection_Spell::GetActive() && UIDirection_Spell::GetInst()->touchEnable;
    };
    HeadlessScript::Rule resultExit{"tutorial: battle result exit",
                                    {"UIBattleResult/obj_GoLobby_Screen", "UIBattleResult/obj_GoLobby_LeftTopBtn"}, 1};
    HeadlessScript::Rule summonExit{"tutorial: summon exit", {"UISummonPopup/gTop/btn_Exit"}, 1};
    summonExit.gate = [stepKind](std::string_view) { return stepKind() == "ActiveButtonClickSequence"; };
    // The lobby tutorial's story book: the player presses the book itself, which opens.
    HeadlessScript::Rule storyBook{"tutorial: story book", {"StoryBooks/storyMode"}, 1};
    storyBook.gate = [stepKind](std::string_view) { return stepKind() == "MakeStoryButtonSequence"; };
    s.rules.insert(s.rules.begin(), {clickWindow, summonExit, resultExit, symbolNext, storyBook});
    if (!skip) {
        // The first start plays the intro video to its end, which starts the introduction: the
        // staged fight, its conversation, the start banner and the welcome box, saved on the
        // device; its last step brings back the intro video, which may then be skipped.
        for (HeadlessScript::Rule& r : s.rules)
            if (r.name == "intro video: skip")
                r.gate = [](std::string_view) { return CFunc::GetLocalMemoryBool(CData::StartTutoLocalKey); };
        std::vector<HeadlessScript::Rule> intro = StoryRules(false);
        intro.push_back({"tutorial: start banner", {"UITutorialStart/btn_Next"}, 1});
        intro.push_back({"tutorial: welcome box", {"UITutorial_Dialogue/btn_Next"}, 1});
        s.rules.insert(s.rules.begin(), intro.begin(), intro.end());
    }
    if (skip) {
        HeadlessScript::Rule skipButton{"tutorial: skip", {"UITutorial/UITutorialSkipButton"}, 1};
        skipButton.gate = [](std::string_view) { return Tutorial::UITutorialPopup::GetActive(); };
        HeadlessScript::Rule confirm{"tutorial: skip notice", {"UISkipNoticePopup/Btn_Confirm"}, 2};
        // The first battle is skipped from the battle's own skip button once its first touch waits.
        HeadlessScript::Rule battleSkip{"tutorial: battle skip", {"HUD_Battle/UIBattle/UIBattleOption/Buttons/btn_TutoSkip"}, 1};
        battleSkip.gate = [stepKind](std::string_view) {
            return Tutorial::TutorialController::IsTutorialId(3) && stepKind() == "UnitClickSequence";
        };
        s.rules.insert(s.rules.begin(), {battleSkip, skipButton, confirm});
    } else {
        HeadlessScript::Rule info{"tutorial: info popup", {"UITutorialInfo_PopUp/obj_BtnConfirm"}, 1};
        HeadlessScript::Rule battleGuide{"tutorial: battle guide", {"UIBmodeGuidePopup/btn_Exit"}, 1};
        HeadlessScript::Rule spellGuide{"tutorial: spell guide", {"UICutSceneGuidePopup/btn_Exit"}, 1};
        s.rules.insert(s.rules.begin(), {info, battleGuide, spellGuide});
        // The confirmed summon's result offers the product's suggested units: the list is opened,
        // read and closed before the draw is kept.
        static bool suggestionsRead = false;
        suggestionsRead = false;
        auto suggestionOffered = [] {
            UIGacha* g = UIGacha::IsInst() ? UIGacha::GetInst() : nullptr;
            UIGachaPlay* play = g ? g->play.get() : nullptr;
            UIGachaResult* r = play ? play->UIResult.get() : nullptr;
            return r && r->gameObject()->activeInHierarchy() && r->obj_suggestionBtn && r->obj_suggestionBtn->activeInHierarchy();
        };
        auto suggestionsShown = [] { return UIUSuggestionPopup::GetActive() && !SuggestionRows().empty(); };
        std::vector<HeadlessScript::Rule> suggestions = {
            StepWhen("summon result: the suggestions read", [suggestionsShown] { return !suggestionsRead && suggestionsShown(); }, [] {
                Say("tutorial-road: suggested units " + SuggestionRows());
                suggestionsRead = true;
            }),
            TouchWhen("summon result: the suggestions closed", [] { return suggestionsRead && UIUSuggestionPopup::GetActive(); },
                      "UIUSuggestionPopup/btn_Exit"),
            TouchWhen("summon result: the suggestions", [suggestionOffered] {
                return !suggestionsRead && !UIUSuggestionPopup::GetActive() && suggestionOffered();
            }, "UIGacha/UIGachaPlay/UIResult/obj_suggestionBtn"),
        };
        s.rules.insert(s.rules.begin(), suggestions.begin(), suggestions.end());
        // The draw is kept once the suggestions are seen (a result that offers none is kept at once).
        for (HeadlessScript::Rule& r : s.rules)
            if (r.name == "summon presentation: keep")
                r.gate = [suggestionOffered](std::string_view) {
                    return !UIUSuggestionPopup::GetActive() && (suggestionsRead || !suggestionOffered());
                };
    }
    // A tutorial passed over by the one played is saved with it, and its rewards' popup stands
    // over the lobby's popups (the attendance board): the player closes it.
    HeadlessScript::Rule rewards{"tutorial: saved tutorial's rewards: close", {"UIStoreResultPopup/btn_Close"}, 4};
    rewards.gate = [](std::string_view) { return RewardsShown(); };
    s.rules.insert(s.rules.begin(), rewards);
    s.goal = [skip] {
        return InLobby() && TutorialSaved(3) && TutorialSaved(14) && TutorialSaved(15) && !Tutorial::TutorialController::IsTutorial() &&
               (skip || (CFunc::GetLocalMemoryBool("IntroTuto_1") && CFunc::GetLocalMemoryBool("IntroTuto_2")));
    };
    // An account with no tutorial due (a returning one): the lobby is up with its queue played
    // out, and no tutorial has started or been saved on the way (the lobby's entry starts one
    // that is due before its queue goes on), yet the goal is not met (what the road waits for
    // was saved on another device, or this world's account lists its tutorials otherwise):
    // there is nothing for this road to play.
    static bool tutorialSeen = false;
    static size_t savedAtStart = 0;
    static bool savedRead = false;
    tutorialSeen = false;
    savedRead = false;
    s.unavailable = [goal = s.goal] {
        if (Tutorial::TutorialController::IsTutorial()) tutorialSeen = true;
        const qoTables* t = RPro::LT();
        const size_t saved = t && t->CompleteTutorials ? t->CompleteTutorials->size() : 0;
        if (t && t->CompleteTutorials && !savedRead) {
            savedRead = true;
            savedAtStart = saved;
        }
        if (savedRead && saved != savedAtStart) tutorialSeen = true;
        if (tutorialSeen || !savedRead || !InLobby() || Story::IsCutSceneOpen() || goal()) return std::string();
        return std::string("the lobby is up and no tutorial is due on this account");
    };
    s.goalText = skip ? "the tutorial skipped to its save, back in the lobby" : "the tutorial played to its save, back in the lobby";
    s.goalReport = [] {
        const qoTables* t = RPro::LT();
        std::string intro;
        for (const char* id : {"1", "2"})
            if (CFunc::GetLocalMemoryBool(std::string(CData::IntroTutoLocalKey) + id)) intro += std::string(" ") + id;
        return LobbyReport() + "; last tutorial " + std::to_string(t ? t->LastClearTutorialID : 0) +
               "; introduction saved on the device:" + (intro.empty() ? std::string(" none") : intro);
    };
    return s;
}

namespace {
// The lobby character tutorial's id and the daily dungeon's (the local servers' tutorial table).
constexpr int32_t kLobbyCharacterTutorial = 22;
constexpr int32_t kDailyDungeonTutorial = 12;

struct LobbyCharacterWalk {
    std::string guideRead;  // the guide's line read last
    bool rosterClosed = false;
    int32_t pointerRead = -1;  // the target whose pointer balloon was read last
    bool rowRead = false;
    bool portraitTapped = false;
    bool balloonRead = false;
    bool doneAtLogin = false;  // both tutorials
    bool loginRead = false;
    // The hud's character row after both tutorials: its arrow touched, the row read, the other
    // arrow touched and read, so the device keeps the choice it had.
    std::string firstArrow;
    bool firstRead = false, secondTouched = false, arrowsDone = false;
};
LobbyCharacterWalk& Walk() {
    static LobbyCharacterWalk walk;
    return walk;
}

const Tutorial::TutorialSequence* CurrentStep() {
    const Tutorial::TutorialController* c = Tutorial::TutorialController::IsTutorial() ? Tutorial::TutorialController::Existing() : nullptr;
    return c && c->CurrentTutorialGroup ? c->CurrentTutorialGroup->CurrentSequence() : nullptr;
}

Tutorial::UITutorial* Overlay() {
    return Tutorial::UITutorial::GetActive() ? Tutorial::UITutorial::GetInst() : nullptr;
}

// The target of the pointer step that runs, -1 for none.
int32_t PointedTarget() {
    if (const auto* step = dynamic_cast<const Tutorial::LobbyButtonClickSequence*>(CurrentStep()))
        return static_cast<int32_t>(step->alarmPosition);
    if (const auto* step = dynamic_cast<const Tutorial::ActiveButtonClickSequence*>(CurrentStep()))
        return static_cast<int32_t>(step->alarmPosition);
    return -1;
}

// The real button of the lobby that the pointer's step took over (it answers the press itself).
bool PointsAtRealButton() {
    return dynamic_cast<const Tutorial::ActiveButtonClickSequence*>(CurrentStep()) != nullptr;
}

bool PointerShown() {
    Tutorial::UITutorial* ui = Overlay();
    return ui && ui->IsActiveTutorialAlarm(Tutorial::Alarm::Hand);
}

// The guide's line while its box is up.
std::string GuideLine() {
    Tutorial::UITutorial* ui = Overlay();
    Tutorial::UICutScene_Ingame* box = ui ? ui->uiTutorialDialogue.get() : nullptr;
    if (!box || !box->gameObject()->activeInHierarchy()) return {};
    return LabelText(box->lbl_Dialogue);
}

// The pointer's balloon text while the hand shows.
std::string PointerText() {
    Tutorial::UITutorial* ui = Overlay();
    engine::GameObject* balloon = ui ? ui->balloon.get() : nullptr;
    if (!balloon || !balloon->activeInHierarchy()) return {};
    return LabelText(balloon->GetComponentInChildren<engine::ui::UILabel>());
}

UILobbyCh* ShownRow() {
    UILobbyCh* row = UILobbyCh::Row();
    return row && row->gameObject()->activeInHierarchy() ? row : nullptr;
}

// The row as it reads: its portraits shown, the chosen one, the main character's pose and material.
std::string RowReport(const UILobbyCh& row) {
    int32_t shown = 0;
    for (const auto& icon : row.icon_Char)
        if (icon && icon->gameObject()->activeSelf()) ++shown;
    std::string chosen = "none";
    for (size_t k = 0; k < row.go_Select.size(); ++k)
        if (row.go_Select[k] && row.go_Select[k]->activeSelf()) chosen = std::to_string(k + 1);
    const ScrollRotationOnClick* click = CFunc::Scene.Click.get();
    const engine::MaterialPtr& mat = click ? click->Mat() : engine::MaterialPtr();
    return std::to_string(shown) + " portraits, portrait " + chosen + " chosen (unit " +
           std::to_string(row.mainUnit ? row.mainUnit->UnitID : 0) + "), pose \"" + row.CurrentPose() + "\", material \"" +
           (mat ? mat->name : std::string()) + "\"";
}

constexpr const char* kRowFold = "LobbyCh/CharRow/gRightBtn";
constexpr const char* kRowOpen = "LobbyCh/CharRow/gLeftBtn";

// The hud's character row as it stands after its routine: "open" with its portraits, "folded", or
// empty while it moves (or is not shown).
std::string HudRowState() {
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    engine::GameObject* grid = hud ? hud->gCharGrid.get() : nullptr;
    if (!grid) return {};
    const bool fold = engine::ui::UIDriver::FindShowing(kRowFold) != nullptr;
    const bool open = engine::ui::UIDriver::FindShowing(kRowOpen) != nullptr;
    if (fold && !open && grid->activeInHierarchy()) {
        int32_t shown = 0;
        for (int32_t i = 0; i < grid->transform()->childCount(); ++i)
            if (grid->transform()->GetChild(i)->gameObject()->activeSelf()) ++shown;
        return "open, " + std::to_string(shown) + " portraits";
    }
    if (open && !fold && !grid->activeInHierarchy()) return "folded";
    return {};
}

std::string BalloonText() {
    UICharBalloon* b = UICharBalloon::GetActive() ? UICharBalloon::GetInst() : nullptr;
    return b ? LabelText(b->Label_Word.get()) : std::string();
}
}  // namespace

// The road's player past the first tutorials, with the lobby character tutorial due (the local
// servers' account "lobby-character"): the lobby's arrival starts it; its guide is read, its
// pointer's formation button pressed, the roster it opens closed by its own exit, which brings the lobby
// character row back during the tutorial; the row is read, its second portrait tapped and the
// character's balloon read; then the pointer's summon button pressed, and the server records the
// save; the summon screen it opened is closed. Then the daily dungeon, whose entry starts its
// tutorial (12): its guide read, its page closed, its save; and back to the lobby.
HeadlessScript::Script TutorialLobbyRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "tutorial-lobby-road";
    Walk() = {};
    const std::string me = s.name;
    std::vector<HeadlessScript::Rule> rules = {
        StepWhen("tutorial: the guide read", [] { return !GuideLine().empty() && GuideLine() != Walk().guideRead; }, [me] {
            Walk().guideRead = GuideLine();
            Say(me + ": guide \"" + Walk().guideRead + "\"");
        }, 2),
        TouchWhen("tutorial: guide", [] { return !GuideLine().empty() && GuideLine() == Walk().guideRead; },
                  "UITutorial/UICutScene_Ingame/BtnNext", 2),
        // The daily dungeon tutorial's page, read as it closes.
        TouchWhen("tutorial: info popup", [] { return true; }, "UITutorialInfo_PopUp/obj_BtnConfirm"),
        // The hand and its balloon, when it has one.
        StepWhen("tutorial: the pointer read", [] {
            return PointedTarget() >= 0 && PointedTarget() != Walk().pointerRead && PointerShown() &&
                   (PointsAtRealButton() || !PointerText().empty());
        }, [me] {
            const std::string text = PointerText();
            Say(me + ": pointer on target " + std::to_string(PointedTarget()) + (text.empty() ? std::string() : " \"" + text + "\""));
            Walk().pointerRead = PointedTarget();
        }, 4),
        // The roster, opened by the pointer, is closed by its own exit once the tutorial lets go.
        TouchWhen("tutorial: roster exit", [] {
            return UIWaitingRoom_Popup::GetActive() && Tutorial::TutorialController::IsFreeTutorial();
        }, "UIWaitingRoom_Popup/btn_Exit"),
        StepWhen("lobby character row: read", [] {
            return Walk().rosterClosed && !Walk().rowRead && ShownRow() && !UIWaitingRoom_Popup::GetActive();
        }, [me] {
            Say(me + ": lobby character row: " + RowReport(*ShownRow()));
            Walk().rowRead = true;
        }),
        TouchWhen("lobby character row: second portrait", [] {
            const UILobbyCh* row = ShownRow();
            return Walk().rowRead && !Walk().portraitTapped && row && row->units.size() >= 2;
        }, "UILobbyCh/Grid/Btn_Lobby_Ch02"),
        StepWhen("lobby character: the balloon read", [] { return Walk().portraitTapped && !Walk().balloonRead && !BalloonText().empty(); },
                 [me] {
                     Say(me + ": balloon \"" + BalloonText() + "\"; row: " + (ShownRow() ? RowReport(*ShownRow()) : std::string("gone")));
                     Walk().balloonRead = true;
                 }),
    };
    // The click window over the pointer's formation button (it opens the roster).
    HeadlessScript::Rule clickWindow{"tutorial: click window", {"UITutorial/ClickPos"}, 1};
    clickWindow.gate = [](std::string_view) {
        return !PointsAtRealButton() && PointedTarget() >= 0 && PointedTarget() == Walk().pointerRead && Tutorial::TutorialFunc::posCheck;
    };
    rules.push_back(clickWindow);
    // Then the summon button itself, once the character has spoken (a row of one unit has no
    // second portrait: once it is read).
    rules.push_back(TouchWhen("tutorial: the pointed summon button", [] {
        if (!PointsAtRealButton() || PointedTarget() != Walk().pointerRead ||
            PointedTarget() != static_cast<int32_t>(Tutorial::AlarmPosition::GachaButton))
            return false;
        const UILobbyCh* row = ShownRow();
        return Walk().balloonRead || (Walk().rowRead && row && row->units.size() < 2);
    }, "UIDown/Btn_Gacha"));
    // The summon screen the last pointer opened, closed once the tutorial is saved.
    rules.push_back(TouchWhen("summon screen: exit", [] {
        return !Tutorial::TutorialController::IsTutorial() && TutorialSaved(kLobbyCharacterTutorial) && UISummonPopup::GetActive();
    }, "UISummonPopup/gTop/btn_Exit"));
    // Then the daily dungeon, whose entry starts its own tutorial; once saved, back to the lobby.
    auto idle = [] { return !Tutorial::TutorialController::IsTutorial() && TutorialSaved(kLobbyCharacterTutorial) && !MessageOpen(); };
    rules.push_back(TouchWhen("lobby: outdoor", [idle] {
        return idle() && !TutorialSaved(kDailyDungeonTutorial) && !UISummonPopup::GetActive() && !UIOutside::GetActive() &&
               !UIDailyDungeon::GetActive() && InLobbyWithoutBattle();
    }, "Btn_OutDoor/UnLock"));
    rules.push_back(TouchWhen("contents: daily dungeon", [idle] {
        return idle() && !TutorialSaved(kDailyDungeonTutorial) && UIOutside::GetActive() && !UIDailyDungeon::GetActive();
    }, "UIOutside/sv/Row_DailyDungeon/obj_Active/btn_Enter"));
    rules.push_back(TouchWhen("daily dungeon: exit", [idle] { return idle() && TutorialSaved(kDailyDungeonTutorial) && UIDailyDungeon::GetActive(); },
                              "UIDailyDungeon/btn_Exit"));
    rules.push_back(TouchWhen("contents: exit", [idle] {
        return idle() && TutorialSaved(kDailyDungeonTutorial) && UIOutside::GetActive() && !UIDailyDungeon::GetActive();
    }, "UIOutside/btn_Exit"));
    // Back in the lobby after both, the hud's character row folded (or opened) by its arrow and
    // put back by the other; a lobby without the row says so and goes on.
    auto rowIdle = [idle] {
        return idle() && TutorialSaved(kDailyDungeonTutorial) && !UIDailyDungeon::GetActive() && !UIOutside::GetActive() &&
               InLobbyWithoutBattle();
    };
    rules.push_back(TouchWhen("lobby: the character row's arrow", [rowIdle] {
        return Walk().firstArrow.empty() && !Walk().arrowsDone && rowIdle() && !HudRowState().empty();
    }, [] { return HudRowState() == "folded" ? std::string(kRowOpen) : std::string(kRowFold); }));
    rules.push_back(StepWhen("lobby: no character row", [rowIdle] {
        return Walk().firstArrow.empty() && !Walk().arrowsDone && rowIdle() && !engine::ui::UIDriver::FindShowing(kRowFold) &&
               !engine::ui::UIDriver::FindShowing(kRowOpen);
    }, [me] {
        Walk().arrowsDone = true;
        Say(me + ": the lobby shows no character row to fold");
    }));
    rules.push_back(StepWhen("lobby: the character row read", [] {
        const std::string state = HudRowState();
        return !Walk().firstArrow.empty() && !Walk().firstRead && !state.empty() &&
               (state == "folded") == (Walk().firstArrow == kRowFold);
    }, [me] {
        Walk().firstRead = true;
        Say(me + ": the character row's arrow leaves it " + HudRowState());
    }));
    rules.push_back(TouchWhen("lobby: the character row's other arrow", [] {
        return Walk().firstRead && !Walk().secondTouched;
    }, [] { return Walk().firstArrow == kRowFold ? std::string(kRowOpen) : std::string(kRowFold); }));
    rules.push_back(StepWhen("lobby: the character row back", [] {
        const std::string state = HudRowState();
        return Walk().secondTouched && !Walk().arrowsDone && !state.empty() && (state == "folded") == (Walk().firstArrow == kRowOpen);
    }, [me] {
        Walk().arrowsDone = true;
        Say(me + ": the other arrow puts the character row back " + HudRowState());
    }));
    s.rules.insert(s.rules.begin(), rules.begin(), rules.end());
    BeforeTouch(s, "lobby: the character row's arrow", [] {
        Walk().firstArrow = HudRowState() == "folded" ? kRowOpen : kRowFold;
    });
    BeforeTouch(s, "lobby: the character row's other arrow", [] { Walk().secondTouched = true; });
    BeforeTouch(s, "lobby character row: second portrait", [] { Walk().portraitTapped = true; });
    BeforeTouch(s, "tutorial: roster exit", [] { Walk().rosterClosed = true; });
    s.goal = [] {
        return InLobby() && TutorialSaved(kLobbyCharacterTutorial) && TutorialSaved(kDailyDungeonTutorial) &&
               !Tutorial::TutorialController::IsTutorial() && Walk().rowRead && Walk().arrowsDone && !UISummonPopup::GetActive() &&
               !UIOutside::GetActive() && !UIDailyDungeon::GetActive();
    };
    // A replayed account: the login lists the tutorial as done, and the lobby is up without it.
    s.unavailable = [] {
        LobbyCharacterWalk& w = Walk();
        if (!w.loginRead && RPro::LT() && RPro::LT()->CompleteTutorials) {
            w.loginRead = true;
            w.doneAtLogin = TutorialSaved(kLobbyCharacterTutorial) && TutorialSaved(kDailyDungeonTutorial);
        }
        if (!w.doneAtLogin || !InLobby() || Tutorial::TutorialController::IsTutorial()) return std::string();
        return std::string("the lobby character and daily dungeon tutorials are done on this account");
    };
    s.goalText = "the lobby character and daily dungeon tutorials played to their saves, back in the lobby";
    s.goalReport = [] { return LobbyReport() + "; last tutorial " + std::to_string(RPro::LT() ? RPro::LT()->LastClearTutorialID : 0); };
    return s;
}

}  // namespace RoadKit

