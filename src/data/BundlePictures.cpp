#include "data/BundlePictures.h"

#include <optional>
#include <string>
#include <string_view>

#include "data/ReadDataManager.h"
#include "data/ResourceLoader.h"
#include "engine/render/Renderer.h"

void InstallBundlePictures() {
    engine::render::Renderer::SetPictureSource([](std::string_view name) -> std::optional<std::string> {
        // The first tutorial plays on built-in assets only.
        if (ReadDataManager::isFirstTutorial) return std::nullopt;
        // A texture is named by its asset ("Icon_Char_1001.png"), a sprite by its own name.
        std::string_view stem = name;
        if (stem.ends_with(".png")) stem.remove_suffix(4);
        if (stem.empty()) return std::nullopt;
        // Banners (the summon banners, the event banners) are pictures of their own bundle.
        for (std::string_view bundle : {"icon", "image", "event", "banner"}) {
            if (!ResourceLoader::Has(bundle, stem)) continue;
            GameAssetPtr asset = ResourceLoader::Load(bundle, stem);
            if (asset && asset->kind == GameAsset::Kind::Binary) return asset->text;
        }
        return std::nullopt;
    });
}
