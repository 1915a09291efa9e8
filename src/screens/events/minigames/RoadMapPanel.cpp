// The road map panel (115): the season's stages, each opened with coins once a stage before it is.
#include <algorithm>

#include "core/CFunc.h"
#include "data/RoadMapDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "net/ExchangeEventRequests.h"
#include "net/SocketRequests.h"
#include "screens/events/minigames/MiniGamePanels.h"
#include "screens/events/EventPanelFrame.h"
#include "screens/events/EventPanels.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "screens/lobby/LobbyUi.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "ui/framework/UILayout.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::SetText;

namespace {

void BuildRoadMapPanel(GameObject& root) {
    auto* p = EventPanelFrame<UIListItem_EventPackage_Type115>(root, {true, false});
    p->label_Point = Build::At(Build::Label(root, "label_Point", "0", 18), {-300, 170, 0});
    for (int32_t i = 0; i < UIListItem_EventPackage_Type115::kStages; ++i) {
        auto* b = Build::Button(root, "Stage_" + std::to_string(i), "", 130, 110, 3);
        b->transform()->set_localPosition({-320.0f + 160.0f * static_cast<float>(i), i % 2 == 0 ? 0.0f : -90.0f, 0});
        b->onClick.push_back({p, [p, i] { p->OnClick_Stage(i); }});
        p->roadMapEventItems.emplace_back(b->gameObject());
    }
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_EventPackage_Type115, "listitem/ListItem_EventPackage_Type115", BuildRoadMapPanel);

bool UIListItem_EventPackage_Type115::OpenConditionCheck(const std::vector<int32_t>& conditions, const std::vector<int32_t>& opens) {
    for (int32_t c : conditions)
        if (c == 0 || std::find(opens.begin(), opens.end(), c) != opens.end()) return true;
    return false;
}

void UIListItem_EventPackage_Type115::Initialize(const std::shared_ptr<qoDB::EventInfo>& info) {
    UIListItem_EventPackage::Initialize(info);
    seasonId = info && info->Data ? info->Data->Target : 0;
    if (const qoTables* t = RPro::LT(); t && t->UserRoadMapEventClientInfos)
        for (const auto& r : *t->UserRoadMapEventClientInfos)
            if (r && r->info && r->info->seasonId == seasonId) {
                uRoadMapInfo = r;
                break;
            }
    Redraw();
}

bool UIListItem_EventPackage_Type115::Opened(int32_t mapId) const {
    if (!uRoadMapInfo || !uRoadMapInfo->info || !uRoadMapInfo->info->opens) return false;
    const auto& opens = *uRoadMapInfo->info->opens;
    return std::find(opens.begin(), opens.end(), mapId) != opens.end();
}

int64_t UIListItem_EventPackage_Type115::Coins() const {
    if (!uRoadMapInfo || uRoadMapInfo->ecInfoList.empty() || !uRoadMapInfo->ecInfoList.front()) return 0;
    return static_cast<int64_t>(uRoadMapInfo->ecInfoList.front()->freeAmount) + uRoadMapInfo->ecInfoList.front()->paidAmount;
}

void UIListItem_EventPackage_Type115::Redraw() {
    MiniGameKit::SetCoinLabel(label_Point.get(), Coins());
    auto stages = RoadMapDataBase::I().GetMapStageDatas(seasonId);
    std::stable_sort(stages.begin(), stages.end(), [](const auto& a, const auto& b) { return a.mapId < b.mapId; });
    const std::vector<int32_t> opens =
        uRoadMapInfo && uRoadMapInfo->info && uRoadMapInfo->info->opens ? *uRoadMapInfo->info->opens : std::vector<int32_t>{};
    for (size_t j = 0; j < roadMapEventItems.size(); ++j) {
        GameObject* go = roadMapEventItems[j].get();
        // Places past the season's stages stay empty.
        go->SetActive(j < stages.size());
        if (j >= stages.size()) continue;
        const auto& row = stages[j];
        std::string text = std::to_string(row.mapId) + "\n";
        if (Opened(row.mapId))
            text += qoLocalization::Get("Txt_Opened");
        else
            text += (Coins() < row.openExpense ? "[ff0000]" : "") + CFunc::T(row.openExpense, true) +
                    (Coins() < row.openExpense ? "[-]" : "") + (OpenConditionCheck(row.mapCondition, opens) ? " *" : "");
        if (engine::Transform* label = go->transform()->Find("Label"))
            if (auto* l = label->gameObject()->GetComponent<engine::ui::UILabel>()) l->set_text(text);
    }
}

void UIListItem_EventPackage_Type115::OnClick_Stage(int32_t place) {
    auto stages = RoadMapDataBase::I().GetMapStageDatas(seasonId);
    std::stable_sort(stages.begin(), stages.end(), [](const auto& a, const auto& b) { return a.mapId < b.mapId; });
    if (place < 0 || static_cast<size_t>(place) >= stages.size() || !uRoadMapInfo || !CheckDate()) return;
    const auto& row = stages[static_cast<size_t>(place)];
    if (Opened(row.mapId)) return;
    const std::vector<int32_t> opens = uRoadMapInfo->info && uRoadMapInfo->info->opens ? *uRoadMapInfo->info->opens : std::vector<int32_t>{};
    if (Coins() >= row.openExpense && OpenConditionCheck(row.mapCondition, opens)) {
        if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendRoadMapOpen(*m, seasonId, row.mapId);
        return;
    }
    // Not openable yet: what the stage would give.
    UIGoodsInfoPopup::Open(EventFirstReward(row.rewardId));
}

void UIListItem_EventPackage_Type115::UpdateRoadMapEventInfo(int32_t, const SocketJSONObject::Ptr&) {
    ++openings_;
    Redraw();
}

void UIListItem_EventPackage_Type115::UpdateUI() {
    Redraw();
}
