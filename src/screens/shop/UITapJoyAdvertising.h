// The free-gem ad offer's panel: the views left today, the gem reward, the wait until the next
// view and the play button of the state the offer is in. Refreshed every second once set up.
#pragma once

#include <memory>

#include "base/CsDateTime.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class UILabel;
}
}  // namespace engine
namespace qoDB {
class TapJoyAdInfo;
}

class UITapJoyAdvertising : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> Lbl_Notice;
    engine::Ref<engine::ui::UILabel> Lbl_Count;
    engine::Ref<engine::ui::UILabel> Lbl_Amount;
    engine::Ref<engine::GameObject> Btn_Play;
    engine::Ref<engine::GameObject> Btn_PlayDis;
    engine::Ref<engine::GameObject> Btn_Lock;
    engine::Ref<engine::GameObject> Notice;

    std::shared_ptr<qoDB::TapJoyAdInfo> info;
    base::DateTime nextViewTime;

    // A null info changes nothing.
    void UiInit(std::shared_ptr<qoDB::TapJoyAdInfo> adInfo);
    void Init();
    // The cool-down's end while views are left today, else the start of tomorrow.
    void CalNextViewTime();
    // The once-a-second refresh (called by name).
    void CheckInvoke();
    void SetAdCount();
    void SetLeftTime();
    void SetEnable();
    // The offer's ad is not part of this client: the press only shows the request spinner.
    void OnClickViewAdvertising();
};
