#include "roads/OptionsRoad.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/CFunc.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "roads/kit/RoadKit.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UINicknameChangePopup.h"
#include "screens/lobby/UIOptions.h"
#include "screens/lobby/UIUserInfoPopup.h"
#include "screens/shop/purchase/UIPaidGemInfoPopup.h"
#include "screens/startup/account/UIAccountPopup.h"
#include "screens/startup/account/UIAccountRemoveCheckPopup.h"
#include "screens/startup/account/UIAccountRemovePopup.h"
#include "screens/startup/account/UILanguageChangePopup.h"
#include "screens/startup/account/UIVoiceChangePopup.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UICommonPopup1.h"
#include "ui/framework/UIGameEndAskPopup.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/widgets/ContentLocks.h"

namespace RoadKit {

namespace {

UIOptions* OptionsScreen() {
    return UIOptions::GetActive() ? UIOptions::GetInst() : nullptr;
}

// A popup the options screen opens is up over it.
bool SubPopupOpen() {
    UIOptions* o = OptionsScreen();
    return UILanguageChangePopup::GetActive() || UIVoiceChangePopup::GetActive() || UIAccountPopup::GetActive() ||
           UIAccountRemovePopup::GetActive() || UIAccountRemoveCheckPopup::GetActive() ||
           UIPaidGemInfoPopup::GetActive() ||
           (o && o->gCredit.get() && o->gCredit->activeSelf());
}

// The screen shows with nothing over it: the player's next touch lands on it.
bool OptionsIdle() {
    return OptionsScreen() && !MessageOpen() && !SubPopupOpen();
}

std::string Shown(const char* label) {
    return engine::ui::UIDriver::LabelText(engine::ui::UIDriver::FindShowing("UIOptions"), label);
}

bool ToggleOn(const char* name) {
    engine::GameObject* go = engine::ui::UIDriver::FindShowing(std::string("UIOptions/") + name);
    auto* t = go ? go->GetComponent<engine::ui::UIToggle>() : nullptr;
    return t && t->value();
}

bool TermsBox(const char* name) {
    engine::GameObject* go = engine::ui::UIDriver::FindShowing(std::string("UIClausePopup/") + name);
    auto* t = go ? go->GetComponent<engine::ui::UIToggle>() : nullptr;
    return t && t->value();
}

// The terms' boxes as the player sees them, and which of the two OK buttons shows.
std::string TermsReport() {
    const auto box = [](const char* name) { return TermsBox(name) ? "ticked" : "empty"; };
    return std::string("terms ") + box("Clause1") + ", privacy " + box("Clause2") + ", day notices " + box("DayPush") +
           ", night notices " + box("NightPush") + ", OK " +
           (engine::ui::UIDriver::FindShowing("UIClausePopup/gOk_Btn") ? "usable" : "greyed");
}

// What the screen shows, as a player reads it: the volumes, the switches that are on, the
// language, the voice pack and the account id.
std::string ScreenReport() {
    std::string out = "music " + Shown("slider_BGM_Size") + ", effects " + Shown("slider_Effect_Size") + ", voices " +
                      Shown("slider_Voice_Size");
    out += std::string(", vibration ") + (ToggleOn("toggle_Haptic_on") ? "on" : "off");
    out += std::string(", 60 fps ") + (ToggleOn("toggle_LowQuality_on") ? "on" : "off");
    out += std::string(", intro video ") + (ToggleOn("toggle_IntroVideo_on") ? "on" : "off");
    out += ", notices on:";
    for (const char* kind : {"daypush", "nightpush", "autohunting", "friend_request", "dispatch", "adventureTicket",
                             "colTicket", "guildBattle", "storyTicket"})
        if (ToggleOn((std::string("toggle_") + kind + "_on").c_str())) out += std::string(" ") + kind;
    out += "; language " + Shown("label_Language") + ", voice pack " + Shown("label_SelectVoice") + ", account id " +
           Shown("label_UserCode") + ", version " + Shown("label_GameVersion");
    return out;
}

// The deletion check's rows as the player reads them: "name level world" each.
std::string RemoveCheckRows() {
    engine::GameObject* list = engine::ui::UIDriver::FindShowing("UIAccountRemoveCheckPopup/scrollView");
    if (!list) return "no list";
    std::string out;
    int32_t rows = 0;
    engine::Transform* grid = list->transform()->Find("Grid");
    for (int32_t i = 0; grid && i < grid->childCount(); ++i) {
        engine::GameObject* row = grid->GetChild(i)->gameObject();
        if (!row->activeInHierarchy()) continue;
        ++rows;
        out += std::string(out.empty() ? "" : "; ") + engine::ui::UIDriver::LabelText(row, "userName") + " " +
               engine::ui::UIDriver::LabelText(row, "level") + " " + engine::ui::UIDriver::LabelText(row, "serverName");
    }
    return std::to_string(rows) + " row(s)" + (out.empty() ? "" : ": " + out);
}

// A label's text as it reads on screen, without its colour mark-up ("[ff0000]...[-]").
std::string Plain(std::string text) {
    for (size_t at = text.find('['); at != std::string::npos; at = text.find('[', at)) {
        const size_t end = text.find(']', at);
        if (end == std::string::npos) break;
        text.erase(at, end - at + 1);
    }
    return text;
}

bool ShowingNow(const char* path) {
    return engine::ui::UIDriver::FindShowing(path) != nullptr;
}

bool AtTitle() {
    return engine::SceneManager::GetActiveScene().name() == CFunc::StartSceneName;
}

// The path of the first locked face the lobby's content grid shows ("" with none).
std::string ShownLockFace() {
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    if (!hud) return {};
    for (const auto& c : hud->Locks.Components) {
        const LockComponent* lock = c.get();
        engine::GameObject* face = lock ? lock->Lock.get() : nullptr;
        if (!face || !face->activeInHierarchy()) continue;
        engine::Transform* slot = face->transform()->parent();
        if (slot && slot->parent() && slot->parent()->name() == "grid_EventLocks")
            return "grid_EventLocks/" + slot->name() + "/Lock";
    }
    return {};
}

// The first locked button the lobby's left menu shows ("" with none).
std::string LockedMenuButton() {
    static const char* const kLocks[] = {"UILeft/Menu_Group/Btn_Lock_Rank", "UILeft/Menu_Group/Btn_Lock_Inven",
                                         "UILeft/Menu_Group/Btn_Lock_Mission", "UILeft/Menu_Group/Btn_Lock_Replay",
                                         "UILeft/Menu_Group/Btn_Lock_Story"};
    for (const char* path : kLocks)
        if (engine::ui::UIDriver::FindShowing(path)) return path;
    return {};
}

// The text of the general box showing now.
std::string NoteText() {
    UICommonPopup* box = UICommonPopup::GetActive() ? UICommonPopup::GetInst() : nullptr;
    return box ? LabelText(box->desc.get()) : std::string();
}

struct OptionsRoadState {
    // The back key before the lobby: 1 pressed on the terms, 2 their reminder read, 3 pressed on
    // the language, 4 its reminder read; 5 pressed on the guest login's question, 6 it closed.
    int32_t early = 0;
    // The terms' boxes one by one, after their reminder: 0 to 7 the walk's taps, 8 confirmed, 9
    // its toast read.
    int32_t terms = 0;
    bool guestTouched = false;  // the title's guest login was touched: its question is the next one
    // The back key over the intro video: 1 pressed, 2 the quit question read and answered no.
    int32_t introQuit = 0;
    int32_t quit = 0;    // the lobby's back key: 1 pressed, 2 its question read and answered, 3 done
    // The profile's rename, after the options: 1 profile asked, 2 rename asked, 3 read and the
    // empty name tried, 4 the dice asked, 5 its name read and cancelled, 6 the profile closed.
    int32_t rename = 0;
    // A locked content of the lobby's grid, after the profile: 1 its button touched, 2 its lock
    // window read, 3 closed (or nothing locked).
    int32_t lock = 0;
    std::string lockPath;
    // Then a locked button of the left menu: 1 touched, 2 its note read, 3 tapped outside it once
    // it has shown a second (the note ignores a tap in its first second), 4 gone (or none locked).
    int32_t note = 0;
    float noteShownAt = 0.0f;
    size_t station = 0;  // the next step of the walk
    int32_t opened = 0;  // the times the screen was opened
    std::string before, after;
};
OptionsRoadState& Run() {
    static OptionsRoadState r;
    return r;
}

// One step of the walk on the open screen: a touch of a path, or a slider dragged by a player's
// finger (dx screen pixels).
struct OptionsStep {
    OptionsStep(std::string n, std::string p, float dx = 0, bool idle = true)
        : name(std::move(n)), path(std::move(p)), drag(dx), needsIdle(idle) {}
    OptionsStep(std::string n, std::function<bool()> shown, std::function<void()> then)
        : name(std::move(n)), needsIdle(false), ready(std::move(shown)), act(std::move(then)) {}
    std::string name;
    std::string path;
    float drag = 0;
    bool needsIdle = true;  // waits until nothing covers the screen
    // A step without a touch (typing, reading): runs once its popup shows, then the walk goes on.
    std::function<bool()> ready;
    std::function<void()> act;
};

const std::vector<OptionsStep>& OptionsSteps() {
    static const std::vector<OptionsStep> s = {
        {"options: the music slider", "UIOptions/slider_BGM", 72},
        {"options: the effects slider", "UIOptions/slider_Effect", -54},
        {"options: the voices slider", "UIOptions/slider_Voice", -90},
        {"options: vibration off", "UIOptions/toggle_Haptic_off"},
        {"options: 60 frames a second", "UIOptions/toggle_LowQuality_on"},
        // Asked first, the player says no: the switch goes back off; asked again, yes.
        {"options: no to 60 frames", "UICommonPopup/twoConfirm/btn_No", 0, false},
        {"options: 60 frames a second again", "UIOptions/toggle_LowQuality_on"},
        {"options: yes to 60 frames", "UICommonPopup/twoConfirm/btn_Ok", 0, false},
        {"options: intro video off", "UIOptions/toggle_IntroVideo_off"},
        {"options: game notices on", "UIOptions/toggle_daypush_on"},
        {"options: the game notices' answer", "UICommonPopup/oneConfirm/btn_Ok", 0, false},
        {"options: night notices on", "UIOptions/toggle_nightpush_on"},
        // This notice the player closes by its X.
        {"options: the night notices' answer", "UICommonPopup/btn_Close", 0, false},
        {"options: auto-hunt alarm off", "UIOptions/toggle_autohunting_off"},
        {"options: friend notices off", "UIOptions/toggle_friend_request_off"},
        {"options: dispatch alarm off", "UIOptions/toggle_dispatch_off"},
        {"options: adventure ticket alarm off", "UIOptions/toggle_adventureTicket_off"},
        {"options: colosseum ticket alarm off", "UIOptions/toggle_colTicket_off"},
        {"options: guild war notices off", "UIOptions/toggle_guildBattle_off"},
        {"options: story ticket alarm off", "UIOptions/toggle_storyTicket_off"},
        {"options: the language choice", "UIOptions/btn_Language"},
        {"language: close", "UILanguageChangePopup/btn_Exit", 0, false},
        {"options: the voice pack", "UIOptions/btn_Voice"},
        {"voice pack: close", "UIVoiceChangePopup/btn_Exit", 0, false},
        {"options: copy the account id", "UIOptions/btn_Copy"},
        {"options: link the account", "UIOptions/btn_Account"},
        {"account: close", "UIAccountPopup/btn_Close", 0, false},
        {"options: delete the account", "UIOptions/btn_MemberOut"},
        {"account removal: the word typed",
         [] { return ShowingNow("UIAccountRemovePopup/inputRemove") && ShowingNow("UIAccountRemovePopup/buttonOKDis"); },
         [] {
             // The player types the word the popup shows.
             const std::string word = engine::ui::UIDriver::LabelText(
                 engine::ui::UIDriver::FindShowing("UIAccountRemovePopup"), "label_Desc");
             engine::ui::UIDriver::Type(engine::ui::UIDriver::FindShowing("UIAccountRemovePopup/inputRemove"), word);
             engine::render::Screenshots::CaptureNow("account removal: the word typed");
             Say("options-road: account removal asks for \"" + word + "\", typed; confirm " +
                 (ShowingNow("UIAccountRemovePopup/buttonOK") ? "usable" : "still greyed"));
         }},
        {"account removal: confirm", "UIAccountRemovePopup/buttonOK", 0, false},
        {"removal check: read",
         [] { return ShowingNow("UIAccountRemoveCheckPopup/buttonOKDis"); },
         [] {
             Say("options-road: the deletion check lists " + RemoveCheckRows() + ", delete greyed " +
                 (ShowingNow("UIAccountRemoveCheckPopup/buttonOK") ? "no" : "yes"));
         }},
        {"removal check: tick", "UIAccountRemoveCheckPopup/toggleRemove", 0, false},
        {"removal check: ticked",
         [] { return ShowingNow("UIAccountRemoveCheckPopup/buttonOK"); },
         [] {
             engine::render::Screenshots::CaptureNow("removal check: ticked");
             Say("options-road: ticked, the delete button is usable; the player keeps the account");
         }},
        {"removal check: close", "UIAccountRemoveCheckPopup/btn_Close", 0, false},
        {"options: the gems", "UIOptions/btn_GemInfo"},
        {"gems: close", "UIPaidGemInfoPopup/btn_Exit", 0, false},
        {"options: the credits", "UIOptions/btn_Creator"},
        {"credits: close", "UIOptions/gCredit/btn_CloseCredit", 0, false},
        // The community page of the other language: its toast says it is coming.
        {"options: the community page", "UIOptions/btn_LeftSite"},
        {"community page: its toast", [] { return !ShownToastText().empty(); },
         [] { Say("options-road: the community page says \"" + ShownToastText() + "\""); }},
        // The publisher's pages open outside the game; the screen stays as it was.
        {"options: the terms", "UIOptions/btn_Terms"},
        {"options: the privacy policy", "UIOptions/btn_Policy"},
        {"options: the support page", "UIOptions/btn_Inquiry"},
        {"options: watch the intro", "UIOptions/btn_Intro"},
        {"intro: skip", "VideoObj/SkipBtn", 0, false},
        {"options: close", "UIOptions/btn_Exit"},
    };
    return s;
}

bool AtOptionsStep(size_t i) {
    const auto& run = Run();
    if (run.station != i || run.opened != 1 || !OptionsScreen()) return false;
    return !OptionsSteps()[i].needsIdle || OptionsIdle();
}

}  // namespace

// From the lobby: the more-menu's options; each slider dragged and each switch touched (the
// questions and notices they raise answered), the language, voice-pack, account, account-removal,
// gem and credit windows opened and closed, the account id copied; the screen closed, opened
// again and what it kept read, and back in the lobby.
HeadlessScript::Script OptionsRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "options-road";
    Run() = {};
    // Before the lobby the player tries the back key where the start asks something: the terms
    // and the language each answer with a reminder, the guest login's question closes as a no
    // (the login is then asked again). A start that asks none of these (a returning device)
    // skips them.
    std::vector<HeadlessScript::Rule> early;
    early.push_back(StepWhen(
        "terms: the back key", [] { return Run().early == 0 && ShowingNow("UIClausePopup/btn_AllOk"); },
        [] {
            Run().early = 1;
            engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        }));
    early.push_back(StepWhen(
        "terms: the reminder", [] { return Run().early == 1 && UICommonMassagePopup::GetActive(); },
        [] {
            Run().early = 2;
            engine::render::Screenshots::CaptureNow("terms: the back key's reminder");
            Say("options-road: the back key on the terms reminds \"" +
                engine::ui::UIDriver::LabelText(engine::ui::UIDriver::FindShowing("UICommonMassagePopup"), "tObjLabel") +
                "\"");
        }));
    // Then the boxes one by one: the two agreements open the OK; the night notices go only with the
    // day ones (unticking day unticks night, and its box then takes no tap); both ticked again,
    // the OK confirms and its toast says what was chosen.
    const auto termsAt = [](int32_t step) {
        return [step] {
            return Run().early >= 2 && Run().terms == step && !UICommonMassagePopup::GetActive() && !MessageOpen() &&
                   ShowingNow("UIClausePopup/Clause1");
        };
    };
    const auto tap = [](const char* name) {
        engine::ui::UIDriver::Click(engine::ui::UIDriver::FindShowing(std::string("UIClausePopup/") + name));
    };
    early.push_back(StepWhen("terms: the terms box", termsAt(0), [tap] {
        Say("options-road: the terms open with " + TermsReport());
        tap("Clause1");
        Run().terms = 1;
    }));
    early.push_back(StepWhen("terms: the privacy box", termsAt(1), [tap] {
        Say("options-road: one agreement: " + TermsReport());
        tap("Clause2");
        Run().terms = 2;
    }));
    early.push_back(StepWhen("terms: the day notices", termsAt(2), [tap] {
        Say("options-road: both agreements: " + TermsReport());
        tap("DayPush");
        Run().terms = 3;
    }));
    early.push_back(StepWhen("terms: the night notices", termsAt(3), [tap] {
        tap("NightPush");
        Run().terms = 4;
    }));
    early.push_back(StepWhen("terms: the day notices off", termsAt(4), [tap] {
        Say("options-road: day and night: " + TermsReport());
        tap("DayPush");
        Run().terms = 5;
    }));
    early.push_back(StepWhen("terms: the locked night box", termsAt(5), [tap] {
        Say("options-road: day unticked: " + TermsReport());
        engine::render::Screenshots::CaptureNow("terms: the night box locked");
        tap("NightPush");
        Run().terms = 6;
    }));
    early.push_back(StepWhen("terms: day and night again", termsAt(6), [tap] {
        Say("options-road: a tap on the locked night box: " + TermsReport());
        tap("DayPush");
        tap("NightPush");
        Run().terms = 7;
    }));
    early.push_back(StepWhen("terms: confirm", termsAt(7), [tap] {
        Say("options-road: ticked again: " + TermsReport());
        tap("gOk_Btn");
        Run().terms = 8;
    }));
    early.push_back(StepWhen(
        "terms: the confirmation", [] { return Run().terms == 8 && !ShownToastText().empty(); },
        [] {
            std::string text = ShownToastText();
            for (char& c : text)
                if (c == '\n') c = ' ';
            Say("options-road: the terms confirm \"" + text + "\"");
            Run().terms = 9;
        }));
    // The terms' reminder has gone before the language's is asked for: one reminder at a time.
    early.push_back(StepWhen(
        "language: the back key",
        [] { return Run().early == 2 && ShowingNow("UILanguagePopup/OkBtn") && !UICommonMassagePopup::GetActive(); },
        [] {
            Run().early = 3;
            engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        }));
    early.push_back(StepWhen(
        "language: the reminder", [] { return Run().early == 3 && UICommonMassagePopup::GetActive(); },
        [] {
            Run().early = 4;
            Say("options-road: the back key on the language reminds \"" +
                engine::ui::UIDriver::LabelText(engine::ui::UIDriver::FindShowing("UICommonMassagePopup"), "tObjLabel") +
                "\"");
        }));
    // Over the intro video nothing of the start is open: the key asks whether to quit, and the
    // player stays.
    early.push_back(StepWhen(
        "intro: the back key",
        [] { return Run().early == 4 && Run().introQuit == 0 && ShowingNow("VideoObj/SkipBtn") && !MessageOpen(); },
        [] {
            Run().introQuit = 1;
            engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        }));
    early.push_back(StepWhen(
        "intro: the quit question", [] { return Run().introQuit == 1 && ShowingNow("UICommonPopup1/twoConfirm/btn_No"); },
        [] {
            Run().introQuit = 2;
            engine::render::Screenshots::CaptureNow("intro: the quit question");
            Say("options-road: the back key over the intro asks \"" +
                engine::ui::UIDriver::LabelText(engine::ui::UIDriver::FindShowing("UICommonPopup1"), "desc") +
                "\"; answered no");
            engine::ui::UIDriver::Click(engine::ui::UIDriver::FindShowing("UICommonPopup1/twoConfirm/btn_No"));
        }));
    early.push_back(StepWhen(
        "intro: no quit question",
        [] { return Run().introQuit == 1 && !ShowingNow("VideoObj/SkipBtn") && !UICommonPopup1::GetActive(); },
        [] {
            Run().introQuit = 2;
            Say("options-road: the intro ended before the back key's question showed");
        }));
    early.push_back(StepWhen(
        "guest question: the back key",
        [] {
            return Run().early != 1 && Run().early != 3 && Run().early < 5 && Run().guestTouched &&
                   AtTitle() && ShowingNow("UICommonPopup/twoConfirm/btn_Ok");
        },
        [] {
            Say("options-road: the guest login asks \"" +
                Plain(engine::ui::UIDriver::LabelText(engine::ui::UIDriver::FindShowing("UICommonPopup"), "desc")) +
                "\"; the back key answers it");
            Run().early = 5;
            engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        }));
    early.push_back(StepWhen(
        "guest question: closed", [] { return Run().early == 5 && !MessageOpen(); },
        [] {
            Run().early = 6;
            Say("options-road: the back key closed the guest question as a no; the login is touched again");
        }));
    s.rules.insert(s.rules.begin(), early.begin(), early.end());
    // The login's own answers wait while the player's back key has the screen.
    for (auto& r : s.rules) {
        if (r.name == "terms: agree to all")
            r.gate = [](std::string_view) { return Run().early >= 2 && Run().terms >= 8; };
        if (r.name == "language: confirm") r.gate = [](std::string_view) { return Run().early >= 4; };
        if (r.name == "intro video: skip")
            r.gate = [](std::string_view) { return Run().introQuit != 1 && !UICommonPopup1::GetActive(); };
    }
    // The lobby's back key first: with nothing open it asks whether to quit; the player reads
    // the question and answers it with the back key again, which keeps the game.
    s.rules.push_back(StepWhen(
        "lobby: the back key", [] { return Run().quit == 0 && InLobbyWithoutBattle() && !MessageOpen(); },
        [] {
            Run().quit = 1;
            engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        }));
    s.rules.push_back(StepWhen(
        "quit question: read", [] { return Run().quit == 1 && ShowingNow("UIGameEndAskPopup/btn_Exit"); },
        [] {
            Run().quit = 2;
            engine::GameObject* ask = engine::ui::UIDriver::FindShowing("UIGameEndAskPopup");
            engine::render::Screenshots::CaptureNow("quit question");
            Say("options-road: the back key asks \"" + engine::ui::UIDriver::LabelText(ask, "label_Desc") +
                "\" (" + engine::ui::UIDriver::LabelText(ask, "btn_Confirm/Label") + " / " +
                engine::ui::UIDriver::LabelText(ask, "btn_Exit/Label") + "); the back key again keeps the game");
            engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        }));
    s.rules.push_back(StepWhen(
        "quit question: closed", [] { return Run().quit == 2 && !UIGameEndAskPopup::GetActive() && InLobby(); },
        [] {
            Run().quit = 3;
            Say("options-road: the quit question closed, still in the lobby");
        }));
    auto wantsScreen = [] {
        const auto& run = Run();
        return run.quit == 3 && InLobbyWithoutBattle() && !OptionsScreen() && (run.opened == 0 || (run.opened == 1 && run.station == OptionsSteps().size()));
    };
    s.rules.push_back(TouchWhen("lobby: more", [wantsScreen] { return wantsScreen() && !LobbyMoreMenuOpen(); },
                                "Btn_MoreOption/UnLock", 2));
    s.rules.push_back(TouchWhen("more: options", [wantsScreen] { return wantsScreen() && LobbyMoreMenuOpen(); },
                                "MoreMenu/Btn_Option/UnLock", 2));
    s.rules.push_back(StepWhen(
        "options: read", [] { return OptionsIdle() && Run().opened == 0; },
        [] {
            auto& run = Run();
            run.opened = 1;
            run.before = ScreenReport();
            Say("options-road: shown " + run.before);
        }));
    const auto& stations = OptionsSteps();
    for (size_t i = 0; i < stations.size(); ++i) {
        const OptionsStep& st = stations[i];
        if (st.act) {
            s.rules.push_back(StepWhen(st.name, [i] { return AtOptionsStep(i) && OptionsSteps()[i].ready(); }, [i] {
                OptionsSteps()[i].act();
                ++Run().station;
            }));
        } else if (st.drag != 0) {
            s.rules.push_back(StepWhen(st.name, [i] { return AtOptionsStep(i); }, [i] {
                const OptionsStep& at = OptionsSteps()[i];
                const std::string label = at.path.substr(at.path.find('/') + 1) + "_Size";
                const std::string was = Shown(label.c_str());
                engine::GameObject* slider = engine::ui::UIDriver::FindShowing(at.path);
                const bool reached = engine::ui::UIDriver::Drag(slider, engine::Vector2(at.drag, 0.0f));
                Say("options-road: " + at.name.substr(9) + " dragged from " + was + " to " + Shown(label.c_str()) +
                    (reached ? "" : " (the finger missed it)"));
                ++Run().station;
            }));
        } else {
            s.rules.push_back(TouchWhen(st.name, [i] { return AtOptionsStep(i); }, st.path));
        }
        // A question, notice or video the login's own answers took first: the walk goes on.
        if (st.path.rfind("UICommonPopup/", 0) == 0 || st.path.rfind("VideoObj/", 0) == 0)
            s.rules.push_back(StepWhen(st.name + " (answered)",
                                       [i] { return AtOptionsStep(i) && !MessageOpen() && !ShowingNow("VideoObj/SkipBtn"); },
                                       [i] {
                                           if (OptionsSteps()[i].name == "intro: skip")
                                               Say("options-road: the intro played over the options, skipped by a tap");
                                           ++Run().station;
                                       }));
    }
    s.beforeClick = [](const std::string& rule) {
        auto& run = Run();
        const auto& all = OptionsSteps();
        if (run.station < all.size() && rule == all[run.station].name) {
            if (rule == "options: the gems" || rule == "options: close") Say("options-road: " + ScreenReport());
            ++run.station;
        }
        if (rule == "more: options" && run.opened == 1 && run.station == all.size()) run.opened = 2;
        if (rule == "lobby: profile") run.rename = 1;
        if (rule == "profile: rename") run.rename = 2;
        if (rule == "profile: close") run.rename = 6;
        if (rule == "lobby: a locked content") run.lock = 1;
        if (rule == "lobby: a locked menu button") run.note = 1;
        if (rule == "menu note: tap outside") run.note = 3;
        if (rule == "title: guest login") run.guestTouched = true;
    };
    // The toast of the copy, read once it shows.
    // The login answers a question yes and a notice ok: they wait while the player answers
    // these two otherwise.
    auto theLogins = [](const char* step) {
        return [step](std::string_view) {
            const auto& all = OptionsSteps();
            return Run().station >= all.size() || all[Run().station].name != step;
        };
    };
    for (auto& r : s.rules) {
        if (r.name == "question: yes") {
            auto later = theLogins("options: no to 60 frames");
            r.gate = [later](std::string_view t) {
                const auto& run = Run();
                return (run.early >= 6 || !run.guestTouched || !AtTitle()) && later(t);
            };
        }
        if (r.name == "notice: ok") r.gate = theLogins("options: the night notices' answer");
    }
    s.rules.push_back(StepWhen(
        "options: the copy's toast",
        [] { return Run().station > 24 && Run().opened == 1 && !ShownToastText().empty(); },
        [] { Say("options-road: toast " + ShownToastText()); }));
    s.rules.push_back(StepWhen(
        "options: read again", [] { return OptionsIdle() && Run().opened == 2 && Run().after.empty(); },
        [] {
            auto& run = Run();
            run.after = ScreenReport();
            Say("options-road: reopened " + run.after);
        }));
    // The second time the player leaves by the back key.
    s.rules.push_back(StepWhen(
        "options: the back key", [] { return OptionsIdle() && Run().opened == 2 && !Run().after.empty(); },
        [] {
            Run().opened = 3;
            engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        }));
    s.rules.push_back(StepWhen(
        "options: closed by the back key",
        [] { return Run().opened == 3 && !OptionsScreen() && !UIGameEndAskPopup::GetActive() && InLobby(); },
        [] {
            Run().opened = 4;
            Say("options-road: the back key closed the options, no quit question");
        }));
    // The account's name, beside its id: the profile's rename is opened, an empty name tried (its
    // toast read), the dice's name read, and the rename cancelled, so the name stays.
    auto renameOpen = [] { return UINicknameChangePopup::GetActive() && !MessageOpen(); };
    s.rules.push_back(TouchWhen(
        "lobby: profile", [] { return Run().rename == 0 && Run().opened == 4 && InLobby() && !OptionsScreen(); },
        "Btn_Profile/UnLock"));
    s.rules.push_back(TouchWhen(
        "profile: rename", [] { return Run().rename == 1 && UIUserInfoPopup::GetActive() && !MessageOpen(); },
        "UIUserInfoPopup/btn_NickNameChange"));
    s.rules.push_back(StepWhen(
        "rename: read", [renameOpen] { return Run().rename == 2 && renameOpen() && ShowingNow("UINicknameChangePopup/btn_Cancel"); },
        [] {
            Run().rename = 3;
            const bool free = ShowingNow("UINicknameChangePopup/btn_ChangeFree");
            engine::GameObject* box = engine::ui::UIDriver::FindShowing("UINicknameChangePopup");
            engine::render::Screenshots::CaptureNow("rename");
            Say(std::string("options-road: the rename is ") +
                (free ? "free this once" : "priced " + Plain(engine::ui::UIDriver::LabelText(box, "label_ChangeGem")) + " gems"));
            // No name typed: the change is refused on the device.
            engine::ui::UIDriver::Type(engine::ui::UIDriver::FindShowing("UINicknameChangePopup/input_Nickname"), "");
            engine::ui::UIDriver::Click(engine::ui::UIDriver::FindShowing(
                free ? "UINicknameChangePopup/btn_ChangeFree" : "UINicknameChangePopup/btn_Change"));
        }));
    s.rules.push_back(StepWhen(
        "rename: the empty name's toast", [renameOpen] { return Run().rename == 3 && renameOpen() && !ShownToastText().empty(); },
        [] {
            Run().rename = 4;
            Say("options-road: an empty name is refused: \"" + ShownToastText() + "\"");
            engine::ui::UIDriver::Click(engine::ui::UIDriver::FindShowing("UINicknameChangePopup/btn_Dice"));
        }));
    s.rules.push_back(StepWhen(
        "rename: the dice's name",
        [renameOpen] {
            const UINicknameChangePopup* p = UINicknameChangePopup::GetActive() ? UINicknameChangePopup::GetInst() : nullptr;
            return Run().rename == 4 && renameOpen() && p && p->input_Nickname.get() && !p->input_Nickname->value().empty();
        },
        [] {
            Run().rename = 5;
            Say("options-road: the dice offers \"" + UINicknameChangePopup::GetInst()->input_Nickname->value() +
                "\"; the rename is cancelled");
            engine::ui::UIDriver::Click(engine::ui::UIDriver::FindShowing("UINicknameChangePopup/btn_Cancel"));
        }));
    s.rules.push_back(TouchWhen(
        "profile: close",
        [] { return Run().rename == 5 && !UINicknameChangePopup::GetActive() && UIUserInfoPopup::GetActive() && !MessageOpen(); },
        "UIUserInfoPopup/btn_Exit"));
    // Last, a content the grid shows locked: its lock window says when it opens, and is closed.
    s.rules.push_back(TouchWhen(
        "lobby: a locked content",
        [] {
            auto& run = Run();
            if (run.lock != 0 || run.rename != 6 || !InLobby() || UIUserInfoPopup::GetActive()) return false;
            run.lockPath = ShownLockFace();
            if (!run.lockPath.empty()) return true;
            run.lock = 3;
            Say("options-road: the lobby's grid shows no locked content");
            return false;
        },
        [] { return Run().lockPath; }));
    s.rules.push_back(StepWhen(
        "lock window: read", [] { return Run().lock == 1 && ShowingNow("UIContentsLock/btn_Exit"); },
        [] {
            Run().lock = 2;
            engine::GameObject* box = engine::ui::UIDriver::FindShowing("UIContentsLock");
            engine::render::Screenshots::CaptureNow("lock window");
            Say("options-road: " + Run().lockPath + " is locked: \"" +
                engine::ui::UIDriver::LabelText(box, "label_Title") + "\", \"" +
                engine::ui::UIDriver::LabelText(box, "label_OpenDesc") + "\", \"" +
                engine::ui::UIDriver::LabelText(box, "label_Desc") + "\"");
        }));
    s.rules.push_back(TouchWhen("lock window: close", [] { return Run().lock == 2 && ShowingNow("UIContentsLock/btn_Exit"); },
                                "UIContentsLock/btn_Exit"));
    s.rules.push_back(StepWhen(
        "lock window: closed", [] { return Run().lock == 2 && !ShowingNow("UIContentsLock") && InLobby(); },
        [] { Run().lock = 3; }));
    // Then a button the left menu shows locked: its note tells the level that opens it, and a tap
    // outside the note, after its first second, closes it.
    s.rules.push_back(TouchWhen(
        "lobby: a locked menu button",
        [] {
            auto& run = Run();
            if (run.lock != 3 || run.note != 0 || !InLobby() || MessageOpen()) return false;
            if (!LockedMenuButton().empty()) return true;
            run.note = 4;
            Say("options-road: the left menu shows no locked button");
            return false;
        },
        [] { return LockedMenuButton(); }));
    s.rules.push_back(StepWhen(
        "menu note: read", [] { return Run().note == 1 && UICommonPopup::GetActive() && !NoteText().empty(); },
        [] {
            Run().note = 2;
            Run().noteShownAt = engine::Time::unscaledTime();
            engine::render::Screenshots::CaptureNow("locked menu note");
            Say("options-road: the left menu's locked button notes \"" + NoteText() + "\"");
        }));
    s.rules.push_back(TouchWhen(
        "menu note: tap outside",
        [] {
            return Run().note == 2 && UICommonPopup::GetActive() &&
                   engine::Time::unscaledTime() - Run().noteShownAt >= 1.1f;
        },
        "UICommonPopup/BG"));
    s.rules.push_back(StepWhen(
        "menu note: gone", [] { return Run().note >= 2 && Run().note < 4 && !UICommonPopup::GetActive() && InLobby(); },
        [] {
            Say(Run().note == 3 ? "options-road: a tap outside the note closes it"
                                : "options-road: the note closes itself before a tap");
            Run().note = 4;
        }));
    s.unavailable = [] {
        return engine::ui::UIDriver::FindShowing("MoreMenu/Btn_Option/Lock")
                   ? std::string("the options are locked")
                   : std::string();
    };
    s.goal = [] {
        return InLobby() && !OptionsScreen() && Run().opened == 4 && Run().rename == 6 && Run().lock == 3 &&
               Run().note == 4 && !UIUserInfoPopup::GetActive();
    };
    s.goalText = "back in the lobby with the options kept";
    s.goalReport = [] { return "options-road: kept " + Run().after; };
    return s;
}

}  // namespace RoadKit
