// The language list screen: one row per language the game offers (native names), the row of
// the current language ticked. Confirming stores and applies the choice; in the lobby a changed
// language goes back to the title scene, elsewhere the terms screen follows.
//
// It works before the text tables and the asset bundles exist: built-in template
// "UI/Login/UILanguage", rows from "UI/Login/ListItem_Language". Object names: the grid
// "grid_Language" whose rows are named after their native names ("English", "한국어", ...) and
// whose toggles are "toggle_Language"; the confirm button "uOkBtn".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/DotNetDictionary.h"
#include "engine/Component.h"
#include "engine/Device.h"
#include "engine/Ref.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"

class UIListItem_Language : public engine::MonoBehaviour {
public:
    enum class LangType : int32_t {
        Ko = 0,
        En = 1,
        JP = 2,
        Ch_Cn = 3,
        Ch_Tw = 4,
        Thai = 5,
        Indonesian = 6,
        De = 7,
        Es = 8
    };

    engine::Ref<engine::ui::UIToggle> toggle_Language;
    engine::Ref<engine::ui::UISprite> langSprite;
    std::string SelectLabel;

    // The flag sprite of type (a type outside the table sets only the name) and SelectLabel = name.
    void InitLanguage(LangType type, std::string_view name);
    // Switches the toggle on exactly when SelectLabel is name.
    void CheckToggle(std::string_view name);
    // "T_KR", "T_EN", ... ; empty for a type outside the table.
    static std::string_view SpriteName(LangType type);
};

class UILanguage : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kBuiltInPath = "UI/Login/UILanguage";
    static constexpr std::string_view kRowPath = "UI/Login/ListItem_Language";
    static constexpr std::string_view kObjectName = "UILanguage";

    engine::Ref<engine::ui::UIGrid> grid_Language;
    engine::Ref<engine::ui::UILabel> uTitle;
    engine::Ref<engine::ui::UILabel> uOkBtn;
    engine::SystemLanguage Defaultlang = engine::SystemLanguage::Unknown;
    engine::SystemLanguage Selectlang = engine::SystemLanguage::Unknown;
    base::DotNetDictionary<engine::SystemLanguage, std::string> UseLanguages;
    std::string iistItem_Language;  // the row template ("" when it is missing)
    std::string kr, en, jp, ch_cn, ch_tw, thai, Indonesian, de, es;

    static UILanguage* Inst();
    static UILanguage* GetInst();
    static void SetActive(bool bActive);
    static bool GetActive();

    void Init();
    void SetList_Langugage();
    // The rows' click callback: the row whose button was pressed.
    void Language_OnClick(UIListItem_Language* row);
    void SetLangugage(std::string_view name);
    // The confirm button; the back key runs it too while the screen is open.
    void OnBtnClick();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};
