// The new-story badge of the unit screens, the PvE content list and the dungeon list, and the
// costume-story portrait of the character story screen. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace qoDB {
class CharacterStoryInfo;
}
namespace engine::ui {
class UITexture;
}

// Shows the portrait of the unit whose character story is new.
class Notice_NewUnitStoryComponent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UITexture> tex_Ch;  // the portrait
    std::string portraitName;                   // the unit row's icon with "_S"
    int32_t _unitId = 0;

    // A hidden badge with its portrait under parent.
    static Notice_NewUnitStoryComponent* Build(engine::GameObject* parent, const std::string& name, int32_t size);

    // The unit's pending normal story, if any.
    void SetOn(int32_t unitId);
    // The first pending story in progress, while the PvE contents are open.
    void SetOn();
    void ReOn();
    void On(int32_t unitId);
};

class UIListItem_CostumeStory : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UITexture> tex_CharImage;  // the portrait
    std::string charImageName;                        // the icon texture it shows
    engine::Ref<engine::GameObject> obj_New, obj_Select, obj_Complete;
    bool isHave = false;
    bool grey = false;  // drawn greyed: not owned
    std::shared_ptr<qoDB::CharacterStoryInfo> storyData;

    void SetInfo(const std::shared_ptr<qoDB::CharacterStoryInfo>& data);
    void SetSelect(bool select);
    // Puts another texture on the portrait.
    void SetSelectUIInfo(const std::string& texture);
    void OnClick_CostumeButton();
};
