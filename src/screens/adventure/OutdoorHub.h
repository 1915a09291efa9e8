// What the hubs drawn on the player's contents summary share (the outside map, the dungeon list,
// the arena hub): their opening on a summary, their start and their rows. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class UserContentsInfo;
}

// What the outside map and the arena hub do alike with the player's contents summary.
namespace OutdoorHub {
// The summary kept in the player state; none before the first "contents:info" reply.
std::shared_ptr<qoDB::UserContentsInfo> KeptSummary();
// Opens the hub and draws it on the summary; no summary leaves it closed.
template <class Hub>
void Open(const std::shared_ptr<qoDB::UserContentsInfo>& info) {
    if (!info) return;
    Hub::SetActive(true);
    if (Hub* hub = Hub::GetInst()) hub->Initialize(*info);
}
// A hub on screen: full screen, the lobby's battle paused, the notices of its opening gone.
void Started(UIPopupBase_& hub);
// Draws the rows on the summary; an event row hides while no event runs.
template <class Row, class Info, class IsEvent>
void ShowRows(const std::vector<engine::Ref<Row>>& rows, const Info& info, IsEvent isEvent) {
    for (const auto& row : rows) {
        if (!row) continue;
        if (isEvent(*row) && !info.ContainEvent()) {
            engine::Show(row->gameObject(), false);
            continue;
        }
        row->Initialize(info);
    }
}
}  // namespace OutdoorHub

// A hub of contents drawn on the player's contents summary (the outside map, the arena hub): opened
// on a summary, full screen once started, and it brings back the content it was opened from when
// it goes.
template <class Self>
class OutdoorHubPopup : public UIPopupBase<Self> {
public:
    static void InitUI(const std::shared_ptr<qoDB::UserContentsInfo>& info) { OutdoorHub::Open<Self>(info); }
    // On the summary kept in the player state; nothing before the first one.
    static void InitUI() { InitUI(OutdoorHub::KeptSummary()); }
    void OnStartAfter() override {
        this->UIPopupBase_::OnStartAfter();
        OutdoorHub::Started(*this);
    }
    void OnDisableAfter() override {
        this->UIPopupBase_::OnDisableAfter();
        this->RegisterBeforeUIContentsGo();
    }
};
