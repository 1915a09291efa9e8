/*
 * Builds three message overlays and uses coroutines to time how long each stays visible. One
 * builder per overlay adds the component and its child object, and the template macros tie the
 * builders to the panel classes. The game alarm loops endlessly once enabled and polls Msgs, so
 * callers only append; the other two start a routine per message, which hides the overlay when it
 * ends.
 */
#include "battle/hud/UIBattleAlarms.h"

#include "data/qoLocalization.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"

using engine::GameObject;
using engine::ui::Build;
using engine::ui::UITools;

namespace {

void BuildGameArlam(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 900);
    auto* alarm = root.AddComponent<UIBattleGameArlam>();
    alarm->gameArlam = UITools::AddChild(&root, "gameArlam");
    alarm->label_GameArlam = Build::Label(*alarm->gameArlam, "label_GameArlam", "", 24, 800);
    alarm->gameArlam->SetActive(false);
}

void BuildNoticeAlram(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 900);
    auto* alarm = root.AddComponent<UIBattleNoticeAlram>();
    // This child is not hidden here as in the other two builders; OnPanelEnable hides it.
    alarm->noticeAlram = UITools::AddChild(&root, "noticeAlram");
    alarm->label_NoticeAlram = Build::Label(*alarm->noticeAlram, "label_NoticeAlram", "", 24, 800);
}

void BuildNetworkAlram(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 900);
    auto* alarm = root.AddComponent<UIBattleNetworkAlram>();
    alarm->networkArlam = Build::Sprite(root, "networkArlam", "icon_network", 60, 60, 0)->gameObject();
    alarm->networkArlam->SetActive(false);
}

TOV_BATTLE_PANEL_TEMPLATE(UIBattleGameArlam, BuildGameArlam);
TOV_BATTLE_PANEL_TEMPLATE(UIBattleNoticeAlram, BuildNoticeAlram);
TOV_BATTLE_PANEL_TEMPLATE(UIBattleNetworkAlram, BuildNetworkAlram);


}  // namespace

void UIBattleGameArlam::OnPanelEnable() {
    // Disabling does not stop a routine: one loop at a time, or texts would go twice as fast.
    if (msgLoop) StopCoroutine(msgLoop);
    msgLoop = StartCoroutine(MsgOn());
}

engine::Routine UIBattleGameArlam::MsgOn() {
    for (;;) {
        co_await engine::WaitForSeconds{0.5f};
        // The queue is polled every half second, so three waiting texts take about 3 × 2.5 = 7.5
        // s.
        if (Msgs.empty()) continue;
        if (label_GameArlam) label_GameArlam->set_text(Msgs.front());
        co_await engine::WaitForEndOfFrame{};
        Show(gameArlam, true);
        co_await engine::WaitForSeconds{2.0f};
        Show(gameArlam, false);
        // The text stays queued while it shows. The queue may have been emptied during the wait,
        // and erasing from an empty vector is undefined.
        if (!Msgs.empty()) Msgs.erase(Msgs.begin());
    }
}

void UIBattleNoticeAlram::OnPanelEnable() {
    Show(noticeAlram, false);
}

void UIBattleNoticeAlram::OnMsg(const std::string& msgId) {
    noticeMsg = qoLocalization::Get(msgId);
    StartCoroutine(MsgOn());
}

engine::Routine UIBattleNoticeAlram::MsgOn() {
    Show(noticeAlram, true);
    if (label_NoticeAlram) label_NoticeAlram->set_text(noticeMsg);
    co_await engine::WaitForSeconds{1.0f};
    Show(noticeAlram, false);
}

void UIBattleNetworkAlram::StartNetErrorMsg() {
    StartCoroutine(MsgOn());
}

engine::Routine UIBattleNetworkAlram::MsgOn() {
    Show(networkArlam, true);
    // Zero seconds still suspends the routine; without it the mark would go on and off in one
    // step.
    co_await engine::WaitForSeconds{0.0f};
    Show(networkArlam, false);
}
