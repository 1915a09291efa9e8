#include "roads/ReturningStartRoad.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Device.h"
#include "engine/ui/UIDriver.h"
#include "roads/kit/RoadKit.h"
#include "screens/startup/title/UITitle.h"
#include "ui/framework/UICommonPopup.h"

namespace RoadKit {

namespace {
// The guest login's steps only a device that has not played yet meets.
constexpr std::string_view kFirstStartOnly[] = {"terms: agree to all", "terms: confirm", "language: confirm",
                                                "assets: download", "title: guest login"};
// The account panel's buttons in their order, by the names they show.
constexpr std::pair<std::string_view, std::string_view> kAccountButtons[] = {
    {"FacebookLoginbtn", "Facebook"}, {"TwitterLoginbtn", "Twitter"}, {"GoogleLoginbtn", "Google"},
    {"GameCenterLoginbtn", "Game Center"}, {"AppleLoginbtn", "Apple"}, {"GuestLoginBtn", "Guest"},
    {"FacebookLinkBtn", "Facebook (linked)"}, {"GoogleLinkBtn", "Google (linked)"}};

struct AccountWalk {
    bool pressed = false, read = false, closed = false, done = false;
    size_t callsBefore = 0;  // the device's calls before the support button
    bool supportPressed = false, supportRead = false;
};

// The mail the support button asked the device to open since the touch, empty while none.
std::string SupportMailOpened(size_t since) {
    const std::vector<engine::DeviceCall> calls = engine::Device::RecordedCalls();
    for (size_t i = since; i < calls.size(); ++i)
        if (calls[i].name == "OpenURL" && calls[i].argument.rfind("mailto:", 0) == 0) return calls[i].argument;
    return {};
}

bool TitleWaitsForTouch() {
    const UITitle* title = UITitle::GetInst();
    return title && title->TouchShown() && !UICommonPopup::GetActive();
}

std::string AccountPanelButtons() {
    std::string out;
    for (const auto& [name, shown] : kAccountButtons)
        if (engine::ui::UIDriver::FindShowing("UIPopup_Account/SNSListGrid/" + std::string(name)))
            out += (out.empty() ? "" : ", ") + std::string(shown);
    return out.empty() ? "none" : out;
}

// Before the touch to start, the title's account button: its notice answered, the account panel
// read (the ways in it offers the remembered player) and closed by its exit, the title as before.
std::vector<HeadlessScript::Rule> AccountPanelRules(const std::shared_ptr<AccountWalk>& w) {
    std::vector<HeadlessScript::Rule> rules;
    rules.push_back(TouchWhen("title: account", [w] {
        return !w->pressed && TitleWaitsForTouch();
    }, "UITitle/obj_BtnAccount"));
    rules.push_back(StepWhen("account panel: read", [w] {
        const UITitle* title = UITitle::GetInst();
        return w->pressed && !w->read && title && title->AccountPanelShown() && !UICommonPopup::GetActive();
    }, [w] {
        w->read = true;
        const bool exit = engine::ui::UIDriver::FindShowing("UIPopup_Account/ExitBtn") != nullptr;
        Say(std::string("returning-start: the account panel offers ") + AccountPanelButtons() +
            (exit ? ", with its exit" : ", without an exit"));
    }));
    rules.push_back(TouchWhen("account panel: exit", [w] { return w->read && !w->closed; }, "UIPopup_Account/ExitBtn"));
    rules.push_back(StepWhen("account panel: closed", [w] {
        const UITitle* title = UITitle::GetInst();
        return w->closed && !w->done && title && !title->AccountPanelShown() && TitleWaitsForTouch();
    }, [w] {
        w->done = true;
        Say("returning-start: the account panel is closed, the title waits for the touch to start again");
    }));
    // The support button beside it: the device's mail opens to the support address, its subject
    // and body filled (the body holds the player's id and device, kept out of the log).
    rules.push_back(TouchWhen("title: support", [w] { return w->done && !w->supportPressed && TitleWaitsForTouch(); },
                              "UITitle/EmailBtn"));
    rules.push_back(StepWhen("support: the mail read", [w] {
        return w->supportPressed && !w->supportRead && !SupportMailOpened(w->callsBefore).empty();
    }, [w] {
        w->supportRead = true;
        const std::string url = SupportMailOpened(w->callsBefore);
        const std::string to = url.substr(7, url.find('?') - 7);
        const bool filled = url.find("?subject=") != std::string::npos && url.find("&body=") != std::string::npos;
        Say("returning-start: the support button opens a mail to " + to + (filled ? ", its subject and body filled" : ", empty"));
    }));
    return rules;
}
}  // namespace

HeadlessScript::Script ReturningStartRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "returning-start";
    auto account = std::make_shared<AccountWalk>();
    {
        std::vector<HeadlessScript::Rule> rules = AccountPanelRules(account);
        // Ahead of the title's guest login and touch to start, which would take the same screen.
        auto at = std::find_if(s.rules.begin(), s.rules.end(), [](const HeadlessScript::Rule& r) {
            return r.name == "title: guest login";
        });
        s.rules.insert(at, rules.begin(), rules.end());
    }
    BeforeTouch(s, "title: account", [account] { account->pressed = true; });
    BeforeTouch(s, "account panel: exit", [account] { account->closed = true; });
    BeforeTouch(s, "title: support", [account] {
        account->supportPressed = true;
        account->callsBefore = engine::Device::RecordedCalls().size();
    });
    auto strayed = std::make_shared<std::string>();
    auto before = s.beforeClick;
    s.beforeClick = [strayed, before](const std::string& rule) {
        if (before) before(rule);
        if (std::find(std::begin(kFirstStartOnly), std::end(kFirstStartOnly), rule) == std::end(kFirstStartOnly))
            return;
        if (strayed->empty()) Say("returning-start: the device is met as a new one: " + rule);
        *strayed += (strayed->empty() ? "" : ", ") + rule;
    };
    // The lobby with its queue played out: a tutorial step left to play would hold it.
    s.goal = [strayed] { return strayed->empty() && InLobby(); };
    s.goalText = "back in the lobby as the player left it";
    return s;
}

}  // namespace RoadKit
