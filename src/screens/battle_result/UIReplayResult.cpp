#include "screens/battle_result/UIReplayResult.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "battle/hud/UIBattleCardSkill.h"
#include "battle/hud/UISelectedChar.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "net/ContentRequests.h"
#include "net/SocketManager.h"
#include "screens/arena/ArenaRecordRow.h"
#include "screens/battle_result/ResultLobbyEvents.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "state/ArenaOpponents.h"
#include "state/BattleBeginInfo.h"
#include "state/EventManager.h"
#include "state/RPro.h"
#include "state/StateLinks.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// The battle is torn down, the record screen of the replay is queued to open again and the lobby
// is asked for.
void LeaveReplay(std::shared_ptr<qoDB::UserArenaRecordData> record) {
    if (StageManager* stage = Managers::CurrentStage()) stage->ClearGameLogic();
    const qoTables* t = RPro::LT();
    const ::GameMode mode = t && t->BattleBeginInfo ? t->BattleBeginInfo->GameMode : ::GameMode::None;
    if (EventManager* events = qoDB::StateLinks::Events())
        events->AddEvent(std::make_shared<GoToReplayEvent>(std::move(record), mode));
    if (SocketManager* socket = LobbyNavigation::Socket()) socket->SendLobby();
}

// The marks the template draws: the title over both players, a result frame and its win or loss
// mark over each player, and the draw mark between them.
constexpr float kTitleY = 300.0f;
constexpr float kMarkY = 200.0f;
constexpr float kPlayerX = 300.0f;

void BuildReplayResult(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 30);
    auto* s = root.AddComponent<UIReplayResult>();
    // The result's own backdrop over the board, under everything of the screen.
    Build::Sprite(root, "BG", "result_bg", static_cast<int32_t>(UILayout::kWidth),
                  static_cast<int32_t>(UILayout::kHeight), -10)
        ->set_color(engine::Color{0.25f, 0.27f, 0.35f, 1.0f});
    s->com_left = engine::Ref<ReplayUserInfoComponent>(ReplayUserInfoComponent::Make(&root, "com_left"));
    s->com_right = engine::Ref<ReplayUserInfoComponent>(ReplayUserInfoComponent::Make(&root, "com_right"));
    s->com_left->transform()->set_localPosition({-kPlayerX, 0, 0});
    s->com_right->transform()->set_localPosition({kPlayerX, 0, 0});
    auto child = [&root](const char* name, engine::Vector3 at) {
        GameObject* go = Build::Child(root, name);
        go->transform()->set_localPosition(at);
        return go;
    };
    Build::Label(child("obj_TitleResult", {0, kTitleY, 0}), "label_Title", "Result", 48)->set_depth(2);
    for (const auto& [name, side] : {std::pair{"obj_FxWinLoseLeft", -1.0f}, std::pair{"obj_FxWinLoseRight", 1.0f}})
        Build::Sprite(child(name, {side * kPlayerX, 20, 0}), "frame", "result_frame", 400, 480, -5)
            ->set_color(engine::Color{0.33f, 0.36f, 0.46f, 1.0f});
    const std::tuple<const char*, float, const char*, engine::Color> marks[] = {
        {"obj_FxWinLeft", -kPlayerX, "Victory", {1.0f, 0.85f, 0.3f, 1.0f}},
        {"obj_FxLoseLeft", -kPlayerX, "Defeat", {0.6f, 0.65f, 0.8f, 1.0f}},
        {"obj_FxWinRight", kPlayerX, "Victory", {1.0f, 0.85f, 0.3f, 1.0f}},
        {"obj_FxLoseRight", kPlayerX, "Defeat", {0.6f, 0.65f, 0.8f, 1.0f}},
        {"obj_FxDraw", 0.0f, "Draw", {0.9f, 0.9f, 0.9f, 1.0f}}};
    for (const auto& [name, x, text, color] : marks) {
        auto* label = Build::Label(child(name, {x, kMarkY, 0}), "Label", text, 44);
        label->set_depth(3);
        label->set_color(color);
    }
    // The draw's glow behind its mark, shown by a draw only.
    GameObject* glow = child("obj_FxDraw_E", {0, kMarkY, 0});
    Build::Sprite(glow, "glow", "fx_glow", 260, 90, 1)->set_color(engine::Color{1.0f, 1.0f, 1.0f, 0.25f});
    glow->SetActive(false);
    for (const char* name : {"obj_ActiveTime", "obj_FxVs"}) Build::Child(root, name);
    // The two scores face each other between the players; the exit sits below them.
    Build::At(Build::Label(root, "label_ScoreLeft", "", 30), {-60, 0, 0});
    Build::At(Build::Label(root, "label_ScoreRight", "", 30), {60, 0, 0});
    Build::At(Build::Label(root, "Caption_Score", qoLocalization::Get("Txt_UserInfo_Caption_Score"), 18), {0, 42, 0});
    Build::At(Build::Button(root, "btn_Exit", "OK", s, &UIReplayResult::OnClick_Exit), {0, -220, 0});
}

GameObject* Find(const UIReplayResult& s, std::string_view name) {
    GameObject* root = s.gameObject();
    engine::Transform* t = root ? root->transform()->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void SetLabel(const UIReplayResult& s, std::string_view name, int32_t value) {
    if (GameObject* go = Find(s, name))
        if (auto* l = go->GetComponent<engine::ui::UILabel>()) l->set_text(std::to_string(value));
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIReplayResult, BuildReplayResult);

void UIReplayResult::InitUI(std::shared_ptr<qoDB::UserArenaRecordData> data) {
    SetActive(true);
    if (UIReplayResult* s = GetInst()) s->Initialize(std::move(data));
}

// The battle's end of a replay and the pause panel's replay exit: the record the replay started from.
TOV_CONTENT_CALL("UIReplayResult.InitUI", [](const SocketJSONObject::Ptr&) {
    const qoTables* t = RPro::LT();
    const auto& begin = t ? t->BattleBeginInfo : nullptr;
    UIReplayResult::InitUI(begin && begin->ExtraBattleInfo ? begin->ExtraBattleInfo->ReplayUIData : nullptr);
});

bool UIReplayResult::Shown(std::string_view name) const {
    GameObject* go = Find(*this, name);
    return go && go->activeSelf();
}

std::string UIReplayResult::TextOf(std::string_view name) const {
    if (GameObject* go = Find(*this, name))
        if (auto* l = go->GetComponent<engine::ui::UILabel>()) return l->text();
    return {};
}

void UIReplayResult::Show(std::string_view name, bool on) {
    if (GameObject* go = Find(*this, name); go && go->activeSelf() != on) go->SetActive(on);
}

void UIReplayResult::Initialize(std::shared_ptr<qoDB::UserArenaRecordData> data) {
    if (!data) {
        Debug::LogError("UIReplayResult.Initialize: no arena record");
        return;
    }
    // The battle's hand, its units' icons and the selected unit leave with the battle they belong
    // to (a replay left from the pause panel has cleared its board but not the icons over it).
    if (UIBattleCardSkill::GetInst()) UIBattleCardSkill::SetActive(false);
    if (UI* ui = UI::Inst(); ui && ui->tUITag) ui->tUITag->SetActive(false);
    if (UISelectedChar::GetActive()) {
        if (GameObject* node = UISelectedChar::GetInst()->CharPos.get())
            for (int32_t i = node->transform()->childCount() - 1; i >= 0; --i)
                engine::Object::Destroy(node->transform()->GetChild(i)->gameObject());
        UISelectedChar::SetActive(false);
    }
    _data = std::move(data);
    if (com_left && _data->Left) com_left->Initialize(_data->Left->mode, _data->Left);
    if (com_right && _data->Right) com_right->Initialize(_data->Right->mode, _data->Right);
    SetLabel(*this, "label_ScoreLeft", _data->LeftScore());
    SetLabel(*this, "label_ScoreRight", _data->RightScore());
    const auto win = _data->WinType;
    if (win == EUtil::MultiPlayWinType::Draw) {
        Show("obj_TitleResult", false);
        Show("obj_FxDraw", true);
        Show("obj_FxDraw_E", true);
        for (const char* n : {"obj_FxWinLoseLeft", "obj_FxWinLoseRight", "obj_FxWinLeft", "obj_FxLoseLeft",
                              "obj_FxWinRight", "obj_FxLoseRight"})
            Show(n, false);
        return;
    }
    Show("obj_TitleResult", true);
    Show("obj_FxDraw", false);
    Show("obj_FxWinLoseLeft", true);
    Show("obj_FxWinLoseRight", true);
    Show("obj_FxWinLeft", win == EUtil::MultiPlayWinType::Win);
    Show("obj_FxLoseLeft", win == EUtil::MultiPlayWinType::Lose);
    Show("obj_FxWinRight", win == EUtil::MultiPlayWinType::Lose);
    Show("obj_FxLoseRight", win == EUtil::MultiPlayWinType::Win);
}

// Leaves the replay: the battle is torn down, the arena screen is queued to open again and the
// lobby is asked for.
void UIReplayResult::OnClick_Exit() {
    if (isExit) return;
    isExit = true;
    LeaveReplay(_data);
}

void CFunc::ReplayQuit() {
    if (!Managers::I() || !qoDB::StateLinks::Events() || !LobbyNavigation::Socket()) return;
    const qoTables* t = RPro::LT();
    const auto& begin = t ? t->BattleBeginInfo : nullptr;
    LeaveReplay(begin && begin->ExtraBattleInfo ? begin->ExtraBattleInfo->ReplayUIData : nullptr);
}

void UIReplayResult::OnDestroyAfter() {
    UIPopupBase<UIReplayResult>::OnDestroyAfter();
    EventManager* events = qoDB::StateLinks::Events();
    if (events && !events->ContainEvent({CustomEventType::GoToReplay})) OnClick_Exit();
}
