#include "battle/hud/UIGuide.h"

#include "battle/board/BattleUIController.h"
#include "battle/board/BoardModels.h"
#include "battle/board/BoardPresenter.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/hud/UIBattleLeader.h"
#include "battle/hud/UIBattleLog.h"
#include "battle/hud/UIBattlePause.h"
#include "battle/hud/UIBlock_Info.h"
#include "battle/hud/UIUnit_Info.h"
#include "battle/hud/UI_Icon_Char.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "state/TutorialState.h"
#include "ui/framework/UICommonPopup.h"

using engine::GameObject;

namespace BattleClient {

namespace {
void ShowMarker(const engine::Ref<GameObject>& marker, bool on) {
    if (GameObject* g = marker.get(); g && g->activeSelf() != on) g->SetActive(on);
}

// A panel over the board that the player is reading.
bool BoardPanelOpen() {
    const UIBattleLeader* leader = UIBattleLeader::GetInst();
    const UIUnit_Info* unitInfo = UIUnit_Info::GetInst();
    return (leader && leader->EmoticonListOpen()) || UIBattlePause::GetActive() || UIBattleLog::GetActive() ||
           (UIUnit_Info::GetActive() && unitInfo->Shown()) || UIBattleTrapInfo::GetActive() ||
           UIBlock_Info::GetActive();
}

// The floating icon over the unit's model (null without a board, a model or an icon).
engine::Transform* UnitInfoNode(int32_t originID) {
    BoardPresenter* board = originID != 0 ? BoardPresenter::Current() : nullptr;
    const Board::Model_Unit* unit = board ? board->GetUnitModel(originID) : nullptr;
    const UI_Icon_Char* icon = unit ? UI_Icon_Char::Of(unit) : nullptr;
    return icon ? icon->transform() : nullptr;
}
}  // namespace

UIGuide* UIGuide::Build(GameObject& parent) {
    GameObject* root = engine::ui::Build::Child(parent, "UIGuide");
    auto* guide = root->AddComponent<UIGuide>();
    guide->Guide = engine::ui::Build::Child(root, "Guide");
    // The tutorial's pointing hand, small and just above the unit's icon, so that neither its
    // marks nor the next unit's numbers go under it.
    GameObject* hand = engine::ui::Build::Sprite(guide->Guide.get(), "Hand", "tutorial_hand", 40, 40, 5)->gameObject();
    hand->transform()->set_localPosition({0.0f, 42.0f, 0.0f});
    guide->Guide->SetActive(false);
    return guide;
}

void UIGuide::SetStop(bool set) {
    stop = set;
    ShowMarker(Guide, false);
    if (set) Reset();
}

void UIGuide::Reset() {
    curTime = 0;
    ShowMarker(Guide, false);
    guideOn = false;
    GuideUnitID = 0;
}

bool UIGuide::IsGuideOff() const {
    if (stop) return true;
    GameLogic_Client* client = GameLogic_Total::CurrentClient();
    if (!client) return true;
    // Only a free tutorial step lets the guide run.
    if (Tutorial::RunningTutorial::IsLockTutorial()) return true;
    if (client->ActionController().IsCurrentCommand()) return true;
    BoardPresenter* board = BoardPresenter::Current();
    const Board::BattleUIController* input = board ? board->Input() : nullptr;
    const bool ready = client->IsMyTurnC() && client->IsMyTurn() && !UICommonPopup::GetActive() && !BoardPanelOpen() &&
                       (!input || input->uiInputState() == BattleCommon::UiInputState::InputWait) &&
                       !client->UI().SendSelectStatus && !client->IsGameEnd() && client->ActionPoint() > 0 &&
                       !client->IsFullAuto();
    if (!ready) return true;
    // Off while the opponent's units are being shown.
    return input && input->IsEnemyShow();
}

void UIGuide::GuideOn() {
    guideOn = true;
    GameLogic_Client* client = GameLogic_Total::CurrentClient();
    if (!client) return;
    GuideUnitID = client->GetGuideOnCharacter(client->MyTeamIndex());
    // Without the unit's icon there is nowhere to point: hidden until the next reset.
    engine::Transform* node = UnitInfoNode(GuideUnitID);
    GameObject* marker = Guide.get();
    if (!node || !marker) return;
    marker->transform()->set_position(node->position());
    ShowMarker(Guide, true);
}

void UIGuide::Update() {
    if (IsGuideOff()) {
        Reset();
        return;
    }
    if (guideOn) return;
    curTime += engine::Time::deltaTime();
    if (curTime >= guideTime)
        GuideOn();
    else
        ShowMarker(Guide, false);
}

}  // namespace BattleClient
