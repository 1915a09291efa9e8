// Start-up wiring of the world selection, account and language screens, and what their rows
// share.
//
// RegisterAccountScreens() registers the screens' templates and sets the hooks through which the login road's
// HTTP replies and the back-key handler reach these screens (WebApiManager::hooks(),
// EscapeSender::neighbours()). Call it once at start-up, after the hooks' owners exist.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Ref.h"

namespace engine::ui {
class UITexture;
class UIToggle;
}
namespace qoDB {
class WorldInfoUserData;
}
class UIScrollView3;
class UIScrollView3Item;
struct UIPopupAttribute;

void RegisterAccountScreens();

// The screens' templates, registered by RegisterAccountScreens (each in its screen's source file).
namespace AccountTemplates {
// "<bundleType>/<templateName>" of a screen or row.
std::string Key(const UIPopupAttribute& attribute);
void SelectServerPopup();
void AccountPopup();
void LinkAccountPopup();
void AccountRemovePopup();
void AccountRemoveCheckPopup();
void Language();
void LanguagePopup();
void LanguageChangePopup();
void VoiceChangePopup();
void All();
}  // namespace AccountTemplates

// What these screens need of the subsystems above them, which set these hooks; an unset hook
// does nothing.
struct AccountScreenHooks {
    // CFunc.SetPortraitIcon(texture, portrait, false): the unit's portrait icon in the texture.
    std::function<void(engine::ui::UITexture* tex, int32_t portrait)> setPortraitIcon;

    static AccountScreenHooks& Get();
    static void ResetForTests();
};

namespace AccountRows {
// "LV.{0}" with the player level whose experience band holds exp (0 when the table has no row).
std::string LevelText(int32_t exp);
// The text of the world's name key ("" without a world).
std::string WorldName(const std::shared_ptr<qoDB::WorldInfoUserData>& entry);
// Sets the toggle when the template has it.
void SetToggle(const engine::Ref<engine::ui::UIToggle>& toggle, bool on);
// Shows the unit's portrait when portrait is above 0.
void SetPortrait(engine::ui::UITexture* tex, int32_t portrait);
// Drops the list's rows, takes the row template of row and fills count rows through onUpdate.
void RefillList(UIScrollView3* list, const UIPopupAttribute& row, int32_t count,
                std::function<void(UIScrollView3Item*)> onUpdate);
// The text of key used as a format filled with arg; a text that does not fit is logged and shown unfilled.
std::string FormatText(std::string_view key, std::string_view arg);
}  // namespace AccountRows
