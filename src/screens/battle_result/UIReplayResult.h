// The closing screen of a replayed arena battle: both players of the record with their scores
// and the win, loss or draw marks; its exit returns to the arena screen the replay came from.
// Shown instead of the result screen: no rewards, experience or points. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "ui/framework/UIPopupBase.h"

class ReplayUserInfoComponent;
namespace qoDB {
class UserArenaRecordData;
}

class UIReplayResult : public UIPopupBase<UIReplayResult> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIReplayResult"};

    // Opens the screen with the record that started the replay.
    static void InitUI(std::shared_ptr<qoDB::UserArenaRecordData> data);
    void Initialize(std::shared_ptr<qoDB::UserArenaRecordData> data);
    void OnClick_Exit();
    void OnDestroyAfter() override;

    bool Shown(std::string_view name) const;
    std::string TextOf(std::string_view name) const;

    engine::Ref<ReplayUserInfoComponent> com_left, com_right;  // the two player panels
    std::shared_ptr<qoDB::UserArenaRecordData> _data;
    bool isExit = false;

private:
    void Show(std::string_view name, bool on);
};
