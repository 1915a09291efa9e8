#include "core/HeadlessScript.h"

#include <utility>

#include "core/Managers.h"
#include "core/StageManager.h"
#include "core/enums/SystemEnums.h"
#include "diagnostics/Debug.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"

namespace {

bool InLobby() {
    Managers* managers = Managers::I();
    StageManager* stage = managers ? managers->StageMgr() : nullptr;
    return stage && stage->CurrentSceneType() == EUtil::SceneType::Lobby && !stage->IsSceneLoading();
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
        {"title: guest login", {"UIPopup_Account/SNSListGrid/GuestLoginBtn"}, 1},
        {"question: yes", {"UICommonPopup/twoConfirm/btn_Ok"}, 3},
        {"notice: ok", {"UICommonPopup/oneConfirm/btn_Ok", "UIEnterPopup/btn_Ok"}, 5},
        {"title: touch to start", {"UITitle/gTouchBtn"}, 3},
    };
    s.goal = InLobby;
    s.goalText = "reached the lobby";
    return s;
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
        Debug::Log("script " + script_.name + ": " + script_.goalText, DLogType::Log);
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
        seenFrames_[i] = 0;
        // What the screen says, for the road's log: its "desc" label, when it has one.
        std::string says;
        if (engine::GameObject* screen = engine::ui::UIDriver::FindShowing(path.substr(0, path.find('/'))))
            if (engine::GameObject* desc = engine::ui::UIDriver::Find(screen, "desc"))
                if (auto* label = desc->GetComponent<engine::ui::UILabel>()) says = label->text();
        // A covered button (a spinner or a toast over it) is tried again once it settles.
        if (!engine::ui::UIDriver::Click(target)) continue;
        ++fired_[i];
        Debug::Log("script " + script_.name + ": " + rule.name + " (" + path + ")" +
                       (says.empty() ? "" : " \"" + says + "\""),
                   DLogType::Log);
        // One click a frame: the screens answer before the next look.
        break;
    }
    return false;
}
