/*
 * Turns a category and an asset name into a loaded asset. RouteOf adds the extension and picks the
 * catalogue getter, Find runs it and falls back to an empty asset for sounds, voices and videos,
 * and FromBundle passes the entry to the installed bundle source. While isFirstTutorial is set,
 * the two-argument Load reads from the built-in source instead. Both sources must be installed and
 * the catalogue filled before ordinary loads succeed. MemoryAssetStore can serve as both sources,
 * and CFunc::MakeAssetObject places a loaded template in the scene.
 */
#include "data/ResourceLoader.h"

#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>

#include "data/CData.h"
#include "data/ReadDataManager.h"
#include "data/ResourceDataBase.h"
#include "diagnostics/Debug.h"
#include "engine/Templates.h"
#include "core/CFunc.h"
#include "engine/GameObject.h"

namespace {

// The two places assets come from. Until one is set, loads that need it answer null instead of
// failing.
struct Sources {
    ResourceLoader::BundleSource bundle;
    ResourceLoader::BuiltInSource builtIn;
};

// A function-local static is built on first use, so a source can be set from any start-up code
// whatever the order of static initialisation.
Sources& Src() {
    static Sources sources;
    return sources;
}

// A case-sensitive substring test, used on asset names as well as on bundle categories.
bool BundleHas(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

using Getter = std::optional<ReData> (ResourceDataBase::*)(std::string_view) const;

// What the category selects: the key's extension and the catalogue lookup.
struct Route {
    // The complete catalogue key with its extension, since the catalogue compares whole keys.
    std::string key;
    // Both RouteOf forms fill this in for each route they return; Find, Has and BundleOf call
    // through it without a null check, so a new route must set it too.
    Getter lookup = nullptr;
    // Which empty asset Find tries when the key is not in the catalogue; None means a miss stays a
    // miss.
    enum class Fallback { None, Sound, VoiceJp, VoiceKr, Movie } fallback = Fallback::None;
};

// The first matching test wins, and its getter must lead to the list where the catalogue's ListOf
// files that category. Unlike ListOf, this tests the whole text, so callers should pass a category
// such as "lobby": a full name such as "lobby_icon" would match "icon" first. A new category needs
// a line here, a row in the extension form and a row in kCategoryTests.
std::optional<Route> RouteOf(std::string_view bundle, std::string_view nameView) {
    const std::string name(nameView);
    using R = ResourceDataBase;
    using F = Route::Fallback;
    auto png = [&] { return name + ".png"; };
    auto prefab = [&] { return name + ".prefab"; };
    auto json = [&] { return name + ".json"; };
    // Character categories hold both pictures and prefabs, told apart by the name: "HeroPng" asks
    // for "HeroPng.png", "Hero" for "Hero.prefab".
    auto charKey = [&] { return BundleHas(name, "Png") ? png() : prefab(); };
    if (BundleHas(bundle, "action")) return Route{prefab(), &R::GetActionR};
    if (BundleHas(bundle, "bgstage")) return Route{prefab(), &R::GetBgStageR};
    if (BundleHas(bundle, "character")) return Route{charKey(), &R::GetCharacterR};
    if (BundleHas(bundle, "charsp")) return Route{charKey(), &R::GetCharSpR};
    if (BundleHas(bundle, "mob")) return Route{prefab(), &R::GetMobR};
    if (BundleHas(bundle, "gameprefab")) return Route{prefab(), &R::GetGamePrefabR};
    if (BundleHas(bundle, "icon")) return Route{png(), &R::GetIconR};
    if (BundleHas(bundle, "image")) return Route{png(), &R::GetImageR};
    if (BundleHas(bundle, "langcommon")) return Route{json(), &R::GetLangCommonR};
    if (BundleHas(bundle, "langtitle")) return Route{json(), &R::GetLangTitleR};
    if (BundleHas(bundle, "langstory")) return Route{json(), &R::GetLangStoryR};
    if (BundleHas(bundle, "material")) return Route{name + ".mat", &R::GetMaterialR};
    if (BundleHas(bundle, "sound")) return Route{name + ".ogg", &R::GetSoundR, F::Sound};
    if (BundleHas(bundle, "txt")) return Route{json(), &R::GetTextR};
    // Compared whole, as in the catalogue, so "uitexture" is not taken here and reaches the "ui"
    // test below.
    if (bundle == "texture") return Route{png(), &R::GetTextureR};
    if (BundleHas(bundle, "lobby")) return Route{prefab(), &R::GetLobbyR};
    if (BundleHas(bundle, "ui")) return Route{prefab(), &R::GetUIR};
    if (BundleHas(bundle, "storyprefab")) return Route{prefab(), &R::GetStoryPrefabR};
    if (BundleHas(bundle, "monster")) return Route{json(), &R::GetMonsterR};
    if (BundleHas(bundle, "tip")) return Route{json(), &R::GetTipR};
    if (BundleHas(bundle, "localinfo")) return Route{json(), &R::GetLocalInfoR};
    // The language is part of the file name: "Hello" in "voicejp" asks for "Hello_jp.ogg".
    if (BundleHas(bundle, "voicejp")) return Route{name + "_jp.ogg", &R::GetVoiceJpR, F::VoiceJp};
    if (BundleHas(bundle, "voicekr")) return Route{name + "_kr.ogg", &R::GetVoiceKrR, F::VoiceKr};
    if (BundleHas(bundle, "movies")) return Route{name + ".mp4", &R::GetMovieR, F::Movie};
    if (BundleHas(bundle, "config")) return Route{json(), &R::GetConfigR};
    if (BundleHas(bundle, "event")) return Route{png(), &R::GetEventR};
    if (BundleHas(bundle, "battle")) return Route{prefab(), &R::GetBattleR};
    if (BundleHas(bundle, "login")) return Route{prefab(), &R::GetLoginR};
    if (BundleHas(bundle, "listitem")) return Route{prefab(), &R::GetListItemR};
    if (BundleHas(bundle, "popup")) return Route{prefab(), &R::GetPopupR};
    if (BundleHas(bundle, "direction")) return Route{prefab(), &R::GetDirectionR};
    if (BundleHas(bundle, "chapter")) return Route{png(), &R::GetChapterR};
    if (BundleHas(bundle, "mission")) return Route{png(), &R::GetMissionR};
    // Emotes come as pictures and prefabs: "Icon_Smile" asks for "Icon_Smile.png", "Smile" for
    // "Smile.prefab".
    if (BundleHas(bundle, "emote")) return Route{BundleHas(name, "Icon_") ? png() : prefab(), &R::GetEmoticonR};
    if (BundleHas(bundle, "banner")) return Route{png(), &R::GetBannerR};
    // An unknown category has no route; Resolve logs it and returns null.
    return std::nullopt;
}

// The explicit-extension form: one key for every category and its own test order.
std::optional<Route> RouteOf(std::string_view bundle, std::string_view name, std::string_view ex) {
    using R = ResourceDataBase;
    using F = Route::Fallback;
    // The extension comes without its dot: "Sword" and "png" make "Sword.png".
    const std::string key = std::string(name) + "." + std::string(ex);
    const std::pair<std::string_view, Getter> tests[] = {
        {"action", &R::GetActionR},
        {"character", &R::GetCharacterR},
        {"charsp", &R::GetCharSpR},
        {"mob", &R::GetMobR},
        {"gameprefab", &R::GetGamePrefabR},
        {"icon", &R::GetIconR},
        {"image", &R::GetImageR},
        {"langcommon", &R::GetLangCommonR},
        {"langtitle", &R::GetLangTitleR},
        {"langstory", &R::GetLangStoryR},
        {"material", &R::GetMaterialR},
        {"sound", &R::GetSoundR},
        {"txt", &R::GetTextR},
        {"texture", &R::GetTextureR},
        {"lobby", &R::GetLobbyR},
        {"ui", &R::GetUIR},
        {"storyprefab", &R::GetStoryPrefabR},
        {"monster", &R::GetMonsterR},
        {"tip", &R::GetTipR},
        {"localinfo", &R::GetLocalInfoR},
        {"voicejp", &R::GetVoiceJpR},
        {"voicekr", &R::GetVoiceKrR},
        {"movies", &R::GetMovieR},
        {"config", &R::GetConfigR},
        {"event", &R::GetEventR},
        {"battle", &R::GetBattleR},
        {"login", &R::GetLoginR},
        {"listitem", &R::GetListItemR},
        {"popup", &R::GetPopupR},
        {"direction", &R::GetDirectionR},
        {"chapter", &R::GetChapterR},
        {"bgstage", &R::GetBgStageR},
        {"mission", &R::GetMissionR},
    };
    for (const auto& [test, lookup] : tests) {
        // Skips the rows that do not match. Texture alone needs equality; the other rows accept
        // the category anywhere in the text.
        if (test == "texture" ? bundle != test : !BundleHas(bundle, test)) continue;
        if (test == "sound") return Route{key, lookup, F::Sound};
        if (test == "voicejp") return Route{key + "_jp", lookup, F::VoiceJp};
        if (test == "voicekr") return Route{key + "_kr", lookup, F::VoiceKr};
        if (test == "movies") return Route{key, lookup, F::Movie};
        return Route{key, lookup};
    }
    return std::nullopt;
}

GameAssetPtr FromBundle(const ReData& entry) {
    // The entry's BundlePath, not the catalogue key, names the asset inside the bundle. The source
    // may still answer null, and nothing is logged here when it does.
    return Src().bundle ? Src().bundle(entry.BundleName, entry.BundlePath) : nullptr;
}

// The lookup, then the silent asset of sounds, voices and videos.
std::optional<ReData> Find(const Route& route, bool explicitExtension) {
    // I() creates an empty catalogue if there is none, so a load made too early is an ordinary
    // miss.
    ResourceDataBase& db = ResourceDataBase::I();
    std::optional<ReData> entry = (db.*route.lookup)(route.key);
    if (entry) return entry;
    // The catalogue has already logged the miss. The fallback is looked up directly rather than
    // through Find, so a missing empty asset ends in nullopt and cannot loop.
    switch (route.fallback) {
        case Route::Fallback::None:
            return std::nullopt;
        case Route::Fallback::Sound:
            Debug::LogError("[SoundLoadError] Name : " + route.key);
            // The constant is passed unchanged, so it has to be a complete key with its extension;
            // the voice constant below gets its suffix added here.
            return db.GetSoundR(CData::EmptySound);
        case Route::Fallback::VoiceJp:
            // The explicitExtension flag changes only the wording of the voice messages, not which
            // asset is chosen.
            Debug::LogError(
                (explicitExtension ? "[Jp VoiceLoadError] Name : " : "[Jp_VoiceLoadError] Name : ") +
                route.key);
            return db.GetVoiceJpR(std::string(CData::EmptyVoice) + "_jp.ogg");
        case Route::Fallback::VoiceKr:
            Debug::LogError(
                (explicitExtension ? "[Kr VoiceLoadError] Name : " : "[Kr_VoiceLoadError] Name : ") +
                route.key);
            return db.GetVoiceKrR(std::string(CData::EmptyVoice) + "_kr.ogg");
        case Route::Fallback::Movie:
            Debug::LogError("[VideoLoadError] Name : " + route.key);
            return db.GetMovieR(CData::EmptyVideo);
    }
    return std::nullopt;
}

// Common end of both Load forms. The error below is logged only when neither the asset nor its
// fallback is in the catalogue; an entry whose bundle gives nothing returns null without it.
GameAssetPtr Resolve(std::string_view bundle, std::string_view name, const std::optional<Route>& route,
                     bool explicitExtension) {
    std::optional<ReData> entry = route ? Find(*route, explicitExtension) : std::nullopt;
    if (entry) return FromBundle(*entry);
    const bool voice =
        route && (route->fallback == Route::Fallback::VoiceJp || route->fallback == Route::Fallback::VoiceKr);
    // The message shows the full key, such as "Sword.png", but the bare name for voices and for
    // categories without a route.
    const std::string shown = route && !voice ? route->key : std::string(name);
    Debug::LogError("ResourceLoader rData == null :" + std::string(bundle) + " | " + shown);
    return nullptr;
}

}  // namespace

void ResourceLoader::SetBundleSource(BundleSource source) {
    Src().bundle = std::move(source);
}

void ResourceLoader::SetBuiltInSource(BuiltInSource source) {
    Src().builtIn = std::move(source);
}

namespace {

// The file "<path><extension>" under root read whole, for a path of plain names; nullopt else.
std::optional<std::string> BuiltInFileBytes(const std::filesystem::path& root, std::string_view path,
                                            std::string_view extension) {
    // The path must be relative and have no empty segment; a leading slash would make the join
    // below discard the root.
    if (path.empty() || path.front() == '/' || path.back() == '/' || path.find("//") != std::string_view::npos)
        return std::nullopt;
    // Dots and backslashes are refused along with other punctuation, so ".." cannot climb out of
    // the root and the caller cannot give its own extension: "Tutorial/Intro" passes, "../Intro"
    // does not.
    for (char c : path)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/')) return std::nullopt;
    // Binary mode keeps the bytes as they are; text mode would translate line ends on Windows and
    // damage pictures.
    std::ifstream in(root / (std::string(path) + std::string(extension)), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // An empty file gives an empty string, which differs from the nullopt of a file that cannot be
    // opened.
    return bytes.str();
}

}  // namespace

GameAssetPtr ResourceLoader::BuiltInTextFile(const std::filesystem::path& root, std::string_view path) {
    std::optional<std::string> text = BuiltInFileBytes(root, path, ".json");
    if (!text) return nullptr;
    // The asset is named by the path without its extension, the same form callers ask for.
    return std::make_shared<const GameAsset>(
        GameAsset{GameAsset::Kind::Text, std::string(path), {}, std::move(*text)});
}

GameAssetPtr ResourceLoader::BuiltInPictureFile(const std::filesystem::path& root, std::string_view path) {
    std::optional<std::string> bytes = BuiltInFileBytes(root, path, ".png");
    if (!bytes) return nullptr;
    // The PNG bytes are handed over undecoded, hence the Binary kind.
    return std::make_shared<const GameAsset>(
        GameAsset{GameAsset::Kind::Binary, std::string(path), {}, std::move(*bytes)});
}

// The path carries no extension; finding the right file for it is left to the installed source.
GameAssetPtr ResourceLoader::LoadBuiltIn(std::string_view path) {
    return Src().builtIn ? Src().builtIn(path) : nullptr;
}

void ResourceLoader::ResetForTests() {
    Src() = Sources();
}

GameAssetPtr ResourceLoader::Load(std::string_view bundle, std::string_view name) {
    // The tutorial does not consult the catalogue, and a miss does not fall back to it or to an
    // empty sound; the caller gets null.
    if (ReadDataManager::isFirstTutorial) {
        std::string builtInName(name);
        // Tutorial assets share one folder whatever their category, so the suffix is what
        // separates the two voice languages: "Hello" becomes "Tutorial/Hello_jp" or
        // "Tutorial/Hello_kr".
        if (BundleHas(bundle, "voicejp")) {
            builtInName += "_jp";
        } else if (BundleHas(bundle, "voicekr")) {
            builtInName += "_kr";
        }
        GameAssetPtr asset = LoadBuiltIn("Tutorial/" + builtInName);
        if (!asset) Debug::Log(std::string(bundle) + " : " + builtInName, DLogType::Log);
        return asset;
    }
    return Resolve(bundle, name, RouteOf(bundle, name), false);
}

GameAssetPtr ResourceLoader::Load(std::string_view bundle, std::string_view name, std::string_view ex) {
    // An empty extension means the ordinary form, tutorial handling included. With an extension
    // given, the catalogue is used even during the tutorial.
    if (ex.empty()) return Load(bundle, name);
    return Resolve(bundle, name, RouteOf(bundle, name, ex), true);
}

// Tells whether the catalogue lists the asset itself. Fallback assets do not count, so a sound can
// be absent here while Load still returns the empty one. The bundle is not opened, the tutorial
// flag is not considered, and a miss is logged by the getter.
bool ResourceLoader::Has(std::string_view bundle, std::string_view name) {
    const std::optional<Route> route = RouteOf(bundle, name);
    return route && (ResourceDataBase::I().*route->lookup)(route->key).has_value();
}

// Names the bundle that holds the asset, without loading it. During the tutorial there is none,
// because assets then come from the built-in source. As in Has, a missing sound or voice gives
// nullopt rather than the bundle of its fallback.
std::optional<std::string> ResourceLoader::BundleOf(std::string_view bundle, std::string_view name) {
    if (ReadDataManager::isFirstTutorial) return std::nullopt;
    const std::optional<Route> route = RouteOf(bundle, name);
    if (!route) return std::nullopt;
    std::optional<ReData> entry = (ResourceDataBase::I().*route->lookup)(route->key);
    if (!entry) return std::nullopt;
    return entry->BundleName;
}

engine::GameObject* ResourceLoader::LoadInst(std::string_view e, std::string_view path) {
    GameAssetPtr asset = Load(e, path);
    // Only templates can be instantiated; a text or picture asset gives null just like a missing
    // one, so the caller cannot tell the two apart.
    if (!asset || asset->kind != GameAsset::Kind::Template) return nullptr;
    return engine::Templates::Instantiate(asset->templateName);
}

// Goes straight to the built-in source, so it works before the catalogue has been filled.
GameAssetPtr ResourceLoader::ResourceFileLoad() {
    return LoadBuiltIn("Res/ResourceFile/ResourceFile");
}

// ---- MemoryAssetStore ------------------------------------------------------------------------------

namespace {
// The line break keeps the two names apart: without it, "ab" with "c" and "a" with "bc" would
// share a key.
std::string BundleKey(std::string_view bundleName, std::string_view assetName) {
    std::string key(bundleName);
    key.push_back('\n');
    key.append(assetName);
    return key;
}
}  // namespace

// Adding the same pair again replaces the stored asset. Pointers already handed out keep the
// earlier one alive, and being const it cannot change under them.
void MemoryAssetStore::AddBundleAsset(std::string bundleName, std::string assetName, GameAsset asset) {
    bundles_[BundleKey(bundleName, assetName)] = std::make_shared<const GameAsset>(std::move(asset));
}

void MemoryAssetStore::AddBuiltIn(std::string path, GameAsset asset) {
    builtIns_[std::move(path)] = std::make_shared<const GameAsset>(std::move(asset));
}

GameAssetPtr MemoryAssetStore::FindBundleAsset(std::string_view bundleName,
                                               std::string_view assetName) const {
    auto it = bundles_.find(BundleKey(bundleName, assetName));
    return it == bundles_.end() ? nullptr : it->second;
}

GameAssetPtr MemoryAssetStore::FindBuiltIn(std::string_view path) const {
    auto it = builtIns_.find(path);
    return it == builtIns_.end() ? nullptr : it->second;
}

// Replaces both sources at once. The lambdas hold a plain pointer to this store, so it must
// outlive its use as a source: set other sources or call ResetForTests before destroying it.
void MemoryAssetStore::Install() {
    ResourceLoader::SetBundleSource(
        [this](std::string_view b, std::string_view a) { return FindBundleAsset(b, a); });
    ResourceLoader::SetBuiltInSource([this](std::string_view p) { return FindBuiltIn(p); });
}

// CFunc's object made from a bundle's asset (declared in core/CFunc.h).
engine::GameObject* CFunc::MakeAssetObject(std::string_view assetType, std::string_view path,
                                           std::string_view name, engine::Transform* parent) {
    engine::GameObject* go = ResourceLoader::LoadInst(assetType, path);
    // Also reached when the asset exists but is not a template.
    if (!go) {
        Debug::LogError("MakeAssetObject : no object asset " + std::string(path) + " in " +
                        std::string(assetType));
        return nullptr;
    }
    // The parent comes first because the position and scale set below are relative to it, and they
    // overwrite whatever parenting did to those two. Rotation is not set here. Without a parent
    // the object stays where Instantiate put it.
    if (parent) go->transform()->SetParent(parent, false);
    go->set_name(std::string(name));
    go->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
    go->transform()->set_localScale({1.0f, 1.0f, 1.0f});
    return go;
}
