#include "battle/hud/UIBattlePause.h"

#include <string>

#include "battle/client/GameLogic_Total.h"
#include "battle/hud/RealTimePause.h"
#include "battle/hud/UI_Battle.h"
#include "battle/hud/UIBattleOption.h"
#include "core/CFunc.h"
#include "state/StageFlow.h"
#include "data/qoLocalization.h"
#include "engine/Templates.h"
#include "net/ContentRequests.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UIFrameworkHooks.h"

using engine::GameObject;
using engine::Ref;
using engine::ui::Build;
using BattleCommon::ActionType;

namespace BattleClient {

namespace {

constexpr int32_t kStarSlots = 3;

// The running real-time battle, when the pause is over one (it has no turn client).
RealTimePause* PausedFreeBattle() {
    if (GameLogic_Total::CurrentClient()) return nullptr;
    return RealTimePause::Running();
}

SocketManager* Socket() {
    return SocketManager::Current();
}

// A battle-end reply the game server still owes.
bool EndReplyPending() {
    SocketManager* socket = Socket();
    return socket && socket->IsLastBattleEnd();
}

bool WatchingReplay() {
    GameLogic_Total* total = GameLogic_Total::Current();
    return total && total->IsReplay();
}

void BuildPause(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 50);
    auto* pause = root.AddComponent<UIBattlePause>();
    // A dark veil over the battle, which shows through it while paused.
    engine::ui::UISprite* veil = Build::Sprite(root, "BG", "blank", 4000, 4000, 0);
    veil->set_color(engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    Build::Collider(veil);
    pause->obj_WinCondition = Build::Child(root, "obj_WinCondition");
    // The title over its condition line, or over the star rows that take the line's place.
    pause->label_WinTitle = Build::Label(pause->obj_WinCondition.get(), "label_WinTitle", "", 28);
    Build::At(pause->label_WinTitle.get(), {0.0f, 120.0f, 0.0f});
    pause->label_WinDesc = Build::Label(pause->obj_WinCondition.get(), "label_WinDesc", "", 24, 600);
    pause->label_WinTitle->set_depth(2);
    pause->label_WinDesc->set_depth(2);
    Build::At(pause->label_WinDesc.get(), {0.0f, 60.0f, 0.0f});
    pause->obj_StarCondition = Build::Child(pause->obj_WinCondition.get(), "obj_StarCondition");
    for (int32_t i = 0; i < kStarSlots; ++i) {
        GameObject* slot = Build::Child(pause->obj_StarCondition.get(), "obj_StarDesc" + std::to_string(i));
        slot->transform()->set_localPosition({0.0f, 60.0f - 44.0f * static_cast<float>(i), 0.0f});
        pause->obj_StarDescs.push_back(slot);
        pause->label_StarDescs.push_back(Build::Label(slot, "label_StarDesc", "", 22, 600));
        pause->label_StarDescs.back()->set_depth(2);
    }
    // The condition's window over the veil.
    Build::At(Build::Sprite(pause->obj_WinCondition.get(), "sprite_Window", "popup_bg", 680, 260, 1), {0.0f, 60.0f, 0.0f});
    auto place = [](engine::ui::UIButton* b, float x) {
        b->transform()->set_localPosition({x, -200.0f, 0.0f});
        if (auto* look = b->GetComponent<engine::ui::UISprite>()) look->set_spriteName("listitem_bg");
        return b->gameObject();
    };
    const auto caption = [](const char* key) { return qoLocalization::Get(key); };
    place(Build::Button(root, "Btn_Continue", caption("Txt_Resume"), pause, &UIBattlePause::Continue_OnClick, 200, 70, 2),
          -240);
    pause->Btn_GiveUp =
        place(Build::Button(root, "Btn_GiveUp", caption("Txt_GiveUp"), pause, &UIBattlePause::GiveUp_OnClick, 200, 70, 2), 0);
    pause->Btn_Quit =
        place(Build::Button(root, "Btn_Quit", caption("Btn_Exit"), pause, &UIBattlePause::Quit_OnClick, 200, 70, 2), 0);
    pause->Btn_ReplayQuit = place(
        Build::Button(root, "Btn_ReplayQuit", caption("Btn_Exit"), pause, &UIBattlePause::RePlay_OnClick, 200, 70, 2), 240);
    pause->Btn_BreakChampionsGame = Build::Child(root, "Btn_BreakChampionsGame");
}

TOV_UI_BUILTIN_TEMPLATE(UIBattlePause, "battle/UIBattlePause", BuildPause);

}  // namespace

UIBattlePause* UIBattlePause::Create() {
    const std::string resolved = UIFrameworkHooks::ResolveTemplate("battle", "UIBattlePause");
    GameObject* go = resolved.empty() ? nullptr : engine::Object::Instantiate(resolved);
    if (!go) return nullptr;
    go->set_name("UIBattlePause");
    SceneUI::UIBattleAttach(go);
    // The real-time battle has no turn-battle HUD camera: the panel goes under the UI root.
    if (!go->transform()->parent()) SceneUI::UIChildAttach(go);
    go->transform()->set_localPosition(engine::Vector3::zero());
    go->transform()->set_localScale(engine::Vector3::one());
    return GetInst();
}

void UIBattlePause::SetActive(bool active) {
    if (active) {
        if (GameLogic_Client* client = GameLogic_Total::CurrentClient();
            client && client->ActionController().ContainsCommand(ActionType::GameStart))
            return;
        if (BattleContentHooks::IsOpen("UIBattleResult")) return;
    }
    BattlePanel<UIBattlePause>::SetActive(active);
}

// The real-time battle stands still exactly while the panel is up, however the panel closes
// (continue, surrender, leave, the server's end or the HUD going away).
void UIBattlePause::OnPanelEnable() {
    if (UI* ui = UI::Inst()) ui->SetCameraDepth();
    if (RealTimePause* rt = PausedFreeBattle()) rt->SetPause(true);
}

void UIBattlePause::OnPanelDisable() {
    if (UI* ui = UI::Inst()) ui->ResetCameraDepth();
    if (RealTimePause* rt = PausedFreeBattle(); rt && rt->ScreenPaused()) rt->SetPause(false);
}

void UIBattlePause::Initialize() {
    CFunc::VolumeSet(0.2f);
    GameLogic_Client* client = GameLogic_Total::CurrentClient();
    Show(Btn_BreakChampionsGame, false);
    if (RealTimePause* rt = PausedFreeBattle()) {
        // It can be given up until its end is sent and answered; after that the panel offers the
        // way out.
        Show(obj_WinCondition, false);
        autoIndex = -1;
        const bool canGiveUp = EndReplyPending() || !rt->EndSent();
        Show(Btn_GiveUp, canGiveUp);
        Show(Btn_Quit, !canGiveUp);
        Show(Btn_ReplayQuit, false);
        return;
    }
    if (!client) {
        Show(obj_WinCondition, false);
        autoIndex = -1;
        Show(Btn_GiveUp, false);
        Show(Btn_Quit, true);
        Show(Btn_ReplayQuit, false);
        return;
    }
    Show(obj_WinCondition, true);
    GameLogic_Total& total = client->Total();
    const auto& story = total.Setup().Story;
    const bool hard = total.Mode() == GameMode::StoryPvE && story && story->Hard;
    if (hard || total.Mode() == GameMode::WeeklyDungeon) {
        if (auto* desc = label_WinDesc.get()) desc->gameObject()->SetActive(false);
        Show(obj_StarCondition, true);
        if (auto* title = label_WinTitle.get()) title->set_text(qoLocalization::Get("Txt_Adventure_Get_Star_Condition"));
        const auto& rows = hard ? story->HardStars : total.Setup().WeeklyStars;
        if (!rows.empty())
            for (std::size_t i = 0; i < obj_StarDescs.size(); ++i) {
                Show(obj_StarDescs[i], i < rows.size());
                if (i < rows.size() && i < label_StarDescs.size() && label_StarDescs[i])
                    label_StarDescs[i]->set_text(qoLocalization::Format(rows[i].desc, rows[i].value));
            }
    } else {
        if (auto* desc = label_WinDesc.get()) {
            desc->gameObject()->SetActive(true);
            desc->set_text(client->Rule.IsNormalRule()
                               ? qoLocalization::Get("Txt_Story_Win_Condition_All_Kill")
                               : qoLocalization::Get(client->Rule.GetDescWinCondition(1).value_or("")));
        }
        Show(obj_StarCondition, false);
        if (auto* title = label_WinTitle.get()) title->set_text(qoLocalization::Get("Txt_Win_Condition"));
    }
    if (client->IsFullAuto()) {
        if (UIBattleOption* bar = UIBattleOption::GetInst()) {
            cameraType = IngameMainCameraType::Camera_45;
            client->SetFullAuto(true, true);
            autoIndex = bar->speedIndex < 0 ? 0 : bar->speedIndex;
            client->SetCameraUI(IngameMainCameraType::Camera_45);
        }
    }
    if (WatchingReplay()) {
        client->ActionController().CustomStop(true);
        Show(Btn_GiveUp, false);
        Show(Btn_Quit, false);
        Show(Btn_ReplayQuit, true);
        return;
    }
    Show(Btn_GiveUp, !client->IsGameEnd());
    Show(Btn_Quit, client->IsGameEnd());
    Show(Btn_ReplayQuit, false);
    // The enemy's actions wait while the panel is open.
    if (!client->IsMyTurn()) client->ActionController().CustomStop(true);
}

void UIBattlePause::Continue_OnClick() {
    if (UICommonPopup* box = UICommonPopup::GetInst();
        box && box->NotiType() == EUtil::COMMONPOPUP_NOTI_TYPE::ABORT && UICommonPopup::GetActive())
        return;
    SetContinue();
}

void UIBattlePause::SetContinue() {
    CFunc::VolumeReset();
    if (GameLogic_Client* client = GameLogic_Total::CurrentClient()) {
        if (WatchingReplay()) client->ActionController().CustomStop(false);
        if (autoIndex >= 0 && UIBattleOption::GetInst()) {
            // The switch flips: full auto already back on (switched while the panel stood) must
            // not be turned off by the continue that means to restore it.
            if (!client->IsFullAuto()) client->SetFullAuto(false, false);
            autoIndex = -1;
        }
        if (!WatchingReplay() && !client->IsMyTurn()) client->ActionController().CustomStop(false);
    }
    SetActive(false);
}

void UIBattlePause::GiveUp_OnClick() {
    if (BattleContentHooks::IsOpen("UIBattleResult")) {
        SetActive(false);
        return;
    }
    Ref<UIBattlePause> self(this);
    PopupCallback yes = [self] {
        if (auto* p = self.get()) p->OnGiveUpSendMsg();
    };
    PopupCallback no = [self] {
        if (auto* p = self.get()) p->SetContinue();
    };
    UICommonPopup::SetActive(true, yes, no, EUtil::COMMONPOPUP_TYPE::YESNO, qoLocalization::Get("Pop_Confirm_Surrender"),
                             EUtil::COMMONPOPUP_NOTI_TYPE::ABORT);
}

void UIBattlePause::OnGiveUpSendMsg() {
    if (RealTimePause* rt = PausedFreeBattle()) {
        // The battle runs on to send its end: a given-up battle is lost.
        rt->SetPause(false);
        rt->GiveUp();
        SetActive(false);
        return;
    }
    if (GameLogic_Client* client = GameLogic_Total::CurrentClient()) {
        client->SetAbort();
        if (!WatchingReplay() && !client->IsMyTurn()) client->ActionController().CustomStop(false);
    }
    SetActive(false);
}

void UIBattlePause::RePlay_OnClick() {
    if (GameLogic_Client* client = GameLogic_Total::CurrentClient()) {
        UI_Battle::UIOff();
        client->ActionController().CustomStop(true);
    }
    // The replay ends here: its result screen offers the way back to the record list.
    if (StageFlow* stage = StageFlow::Current()) stage->ClearGameLogic();
    BattleContentHooks::Screen("UIReplayResult.InitUI");
    SetActive(false);
}

void UIBattlePause::Quit_OnClick() {
    if (BattleContentHooks::IsOpen("UIBattleResult")) {
        SetActive(false);
        return;
    }
    SocketManager* socket = Socket();
    if (GameLogic_Total* total = GameLogic_Total::Current()) {
        total->SendUpdateGame();
        // A battle played here that has ended while its end reply is still awaited: ask the
        // server for the last battle end.
        if (!total->IsServerPvP() && total->Client() && total->Client()->IsGameEnd() && socket &&
            socket->IsLastBattleEnd())
            socket->SendGetLastBattleEnd();
    } else if (RealTimePause* rt = PausedFreeBattle(); rt && rt->EndSent()) {
        // A real-time battle whose end was sent: ask again for an end still unanswered, else
        // the lobby step takes the player back.
        if (socket && socket->IsLastBattleEnd())
            socket->SendGetLastBattleEnd();
        else
            SocketHooks::QueueGoToLobbyBattle();
    }
    SetActive(false);
}

// A battle that ends by its server's reply closes the pause panel left open over it.
TOV_CONTENT_CALL("UIBattlePause.Close", [](const SocketJSONObject::Ptr&) { UIBattlePause::SetActive(false); });

}  // namespace BattleClient
