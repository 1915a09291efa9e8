#include "core/HeadlessScript.h"

#include <utility>

#include "core/Managers.h"
#include "core/StageManager.h"
#include "core/enums/SystemEnums.h"
#include "diagnostics/Debug.h"
#include "engine/Log.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UINetworkPopup.h"

namespace {

// A message still open on arrival is answered first, so that the log shows what it said.
bool MessageOpen() {
    return UICommonPopup::GetActive() || UICommon2Popup::GetActive() || UINetworkPopup::GetActive() ||
           UIEnterPopup::GetActive();
}

bool InLobby() {
    Managers* managers = Managers::I();
    StageManager* stage = managers ? managers->StageMgr() : nullptr;
    return stage && stage->CurrentSceneType() == EUtil::SceneType::Lobby && !stage->IsSceneLoading() &&
           !MessageOpen();
}

HeadlessScript::Script GuestLogin() {
    HeadlessScript::Script s;
    s.name = "guest-login";
    // Screens of the road, in the order they may show; a screen that does not show is skipped.
    s.rules = {
        {"network popup: retry", {"UINetworkPopup/oneConfirm/btn_Ok"}, 10},
        {"terms: agree to all", {"UIClausePopup/btn_AllOk"}, 1},
        {"terms: confirm", {"UIClausePopup/gOk_Btn"}, 1},
        {"language: confirm", {"UILanguagePopup/OkBtn"}, 1},
        {"assets: download", {"UIAssetPopup/btn_Yes"}, 1},
        {"intro video: skip", {"VideoObj/SkipBtn"}, 2},
        {"title: guest login", {"UIPopup_Account/SNSListGrid/GuestLoginBtn"}, 3},
        {"question: yes", {"UICommonPopup/twoConfirm/btn_Ok"}, 3},
        {"notice: ok", {"UICommonPopup/oneConfirm/btn_Ok", "UIEnterPopup/btn_Ok"}, 5},
        {"warning: ok", {"UICommon2Popup/btn_Ok"}, 3},
        {"title: touch to start", {"UITitle/gTouchBtn"}, 3},
    };
    s.goal = InLobby;
    s.goalText = "reached the lobby";
    return s;
}

// The script's lines are written whatever the debug-log setting: they are the run's record.
void Say(const std::string& line) {
    engine::EngineLog::Write(engine::LogType::Log, "script " + line);
}

bool Touchable(engine::GameObject* target) {
    engine::GameObject* hit = engine::ui::UICamera::HitTest(engine::ui::UIDriver::ScreenPointOf(target));
    return hit && hit->transform()->IsChildOf(target->transform());
}

// What the screen says, for the road's log: the texts of its title and message labels, each
// quoted, line breaks as "\n".
std::string ScreenTexts(const std::string& screenName) {
    engine::GameObject* screen = engine::ui::UIDriver::FindShowing(screenName);
    if (!screen) return {};
    std::string out;
    for (const char* name : {"label_Title", "desc", "label_Desc"}) {
        engine::GameObject* go = engine::ui::UIDriver::Find(screen, name);
        auto* label = go && go->activeInHierarchy() ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        if (!label || label->text().empty()) continue;
        std::string text;
        for (char c : label->text()) text += c == '\n' ? std::string("\\n") : std::string(1, c);
        out += (out.empty() ? "\"" : " \"") + text + "\"";
    }
    return out;
}

}  // namespace

std::optional<HeadlessScript::Script> HeadlessScript::BuiltIn(std::string_view name) {
    if (name == "guest-login") return GuestLogin();
    return std::nullopt;
}

std::vector<std::string> HeadlessScript::BuiltInNames() {
    return {"guest-login"};
}

HeadlessScript::HeadlessScript(Script script)
    : script_(std::move(script)), fired_(script_.rules.size(), 0), seenFrames_(script_.rules.size(), 0) {}

bool HeadlessScript::Tick() {
    if (reached_) return true;
    if (script_.goal && script_.goal()) {
        reached_ = true;
        Say(script_.name + ": " + script_.goalText);
        return true;
    }
    for (size_t i = 0; i < script_.rules.size(); ++i) {
        const Rule& rule = script_.rules[i];
        if (fired_[i] >= rule.maxTimes) continue;
        engine::GameObject* target = nullptr;
        std::string path;
        for (const std::string& t : rule.targets) {
            if ((target = engine::ui::UIDriver::FindShowing(t))) {
                path = t;
                break;
            }
        }
        if (!target) {
            seenFrames_[i] = 0;
            continue;
        }
        if (++seenFrames_[i] < kSettleFrames) continue;
        // Only what a player could touch: the topmost object under the button's centre must be
        // the button or a part of it. A covered button (a popup or a spinner over it) waits.
        if (!Touchable(target)) continue;
        seenFrames_[i] = 0;
        const std::string says = ScreenTexts(path.substr(0, path.find('/')));
        ++fired_[i];
        Say(script_.name + ": " + rule.name + " (" + path + ")" + (says.empty() ? "" : " " + says));
        engine::render::Screenshots::CaptureNow(rule.name);  // with --screenshot: the screen as touched
        if (!engine::ui::UIDriver::Click(target))
            Say(script_.name + ": the touch of " + path + " reached something else");
        // One click a frame: the screens answer before the next look.
        break;
    }
    return false;
}
