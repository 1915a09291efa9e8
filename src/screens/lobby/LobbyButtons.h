// Small lobby components: the HUD's message button (a bubble with a text, an icon and a content
// it leads to), the return-to-title button, and the lobby's unit row holder UI_Lobby.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

enum class LobbyButtonContent : int32_t { Contract = 0 };

class UILobbyButtonComponent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> obj_Message;
    engine::Ref<engine::ui::UILabel> label_Message;
    LobbyButtonContent Content = LobbyButtonContent::Contract;
    engine::Ref<engine::ui::UITexture> tex_Icon;

    void OnMessage(const std::string& text);
    void OffMessage();
    // The icon texture of category "icon" by name.
    void SetIcon(const std::string& name);
    void OnClick_LobbyButton();
};

class UILobbyTestButton : public engine::MonoBehaviour {
public:
    // Back to the title scene.
    void OnClick_Test();
};

class UI_Lobby : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kRowTemplate = "ListItem_Ch_L";

    engine::Ref<engine::Transform> UIChild;
    std::map<int32_t, engine::Ref<engine::GameObject>> UnitEquipDic;
    std::string listItem_Ch;  // the row template, once loaded

    static UI_Lobby* Inst() { return s_inst.get(); }
    // Eight rows of the template under UIChild, keyed 1 to 8.
    void LoadUnitObjs();

    void Awake() override { s_inst = this; }
    void OnDestroy() override;

private:
    static inline engine::Ref<UI_Lobby> s_inst;
};
