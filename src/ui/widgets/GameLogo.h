// The game's logo picture by language: the Japanese logo for Japanese, the Korean one for every
// other language. The pictures are the application's own (built in, never downloaded).
#pragma once

#include <string_view>

#include "engine/Device.h"

namespace engine::ui {
class UITexture;
}

namespace GameLogo {

// The built-in path of the language's logo.
std::string_view LogoPath(engine::SystemLanguage language);
// The logo of the language into the texture; a missing picture leaves the texture as it was
// (logged). False when nothing was set.
bool SetLocalGameLogo(engine::ui::UITexture* texture, engine::SystemLanguage language);

}  // namespace GameLogo
