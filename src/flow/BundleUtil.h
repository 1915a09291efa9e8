#pragma once
// BundleUtil: the asset-bundle groups the scene flow loads ahead of a scene change (the
// tutorial's group for the scene being left, or the voice group).
#include <array>
#include <span>
#include <string_view>

#include "enums/SystemEnums.h"

class BundleDownload;

class BundleUtil {
public:
    static constexpr std::array<std::string_view, 4> LobbyPreLoadBundleNames{"image", "icon", "material",
                                                                             "sound"};
    static constexpr std::array<std::string_view, 5> BattlePreLoadBundleNames{"image", "icon", "material",
                                                                              "sound", "storyprefab"};
    static constexpr std::array<std::string_view, 4> CutscenePreLoadBundleNames{"image", "icon", "material",
                                                                                "sound"};
    static constexpr std::array<std::string_view, 5> VoicesPreLoadBundleNames{"material", "icon", "sound",
                                                                              "image", "storyprefab"};

    // The group of the scene flow's current scene kind (nothing for kinds without one).
    static void PreLoadAssetBundle();
    static void VoicesPreLoadAssetBundle();

    // The bundle type names PreLoadAssetBundle loads for a scene kind, in order (empty: none).
    static std::span<const std::string_view> NamesFor(EUtil::SceneType current);
    // Loads every catalogue entry whose type text contains one of the names, entry by entry and
    // name by name (an entry that contains two names is asked for twice; the loader hands back
    // the bundle it has). While the first download runs, an entry the cache does not hold yet
    // is skipped. Returns the number of loads asked for.
    static int Load(BundleDownload& bundles, std::span<const std::string_view> names);
};
