/*
 * Maps the language to one of two built-in pictures and puts it on a texture widget, which is
 * touched only after the load succeeded.
 */
#include "ui/widgets/GameLogo.h"

#include <string>

#include "ui/widgets/sFade.h"
#include "diagnostics/Debug.h"
#include "engine/ui/UIWidget.h"

namespace GameLogo {

std::string_view LogoPath(engine::SystemLanguage language) {
    return language == engine::SystemLanguage::Japanese ? "Image_Logo/Img_GameLogo_Japan"
                                                        : "Image_Logo/Img_GameLogo_Korea";
}

bool SetLocalGameLogo(engine::ui::UITexture* texture, engine::SystemLanguage language) {
    // Without a widget nothing is loaded or logged; only a missing picture leaves a log line.
    if (!texture) return false;
    engine::TexturePtr logo = sFade::LoadBuiltInTexture(LogoPath(language));
    if (!logo) {
        Debug::Log("no game logo " + std::string(LogoPath(language)), DLogType::Log);
        return false;
    }
    texture->mainTexture = std::move(logo);
    return true;
}

}  // namespace GameLogo
