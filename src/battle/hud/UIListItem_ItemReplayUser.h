// A replay user row (no battle code fills it).
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

namespace BattleClient {

class UIListItem_ItemReplayUser : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> label_nickName, label_score, label_grade;
    engine::Ref<engine::ui::UITexture> texture_leader;

    void OnClickUserInfo() {}
    // The leader texture is released with the row.
    void OnDestroy() override {
        if (auto* t = texture_leader.get()) t->mainTexture.reset();
    }
};

}  // namespace BattleClient
