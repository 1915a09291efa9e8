// What other screens open of the event screens, declared without the screens' own headers: the
// lobby and the screens below it call these without including the event screens (whose sources
// include the screens they open), so no circle of includes runs through the folders. Each is
// defined in the opened screen's own source.
#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "enums/EnumDecls.h"

class HotTimeComponent;
namespace engine {
class GameObject;
}
namespace engine::ui {
class UILabel;
}
namespace qoDB {
class HotTimeEventInfo;
}

// The hot time events (UIHotTimePopup::InitUI).
void OpenHotTime(const std::vector<std::shared_ptr<qoDB::HotTimeEventInfo>>& infos);
// The lobby's event banners shown or hidden (UIEventComponent::SetActive).
void SetEventBannersActive(bool on);
// A content entry's hot-time badge (HotTimeComponent) added to the node and held in the reference,
// its two labels, and the badge set for a content.
void AddHotTimeBadge(engine::Ref<HotTimeComponent>& into, engine::GameObject* node);
void SetHotTimeBadgeLabels(const engine::Ref<HotTimeComponent>& badge, engine::ui::UILabel* reward,
                           engine::ui::UILabel* time);
void SetHotTimeBadge(const engine::Ref<HotTimeComponent>& badge, EUtil::UserContents content);
