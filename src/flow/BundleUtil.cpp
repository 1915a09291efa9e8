#include "flow/BundleUtil.h"

#include <vector>

#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "data/BundleDownload.h"
#include "diagnostics/Debug.h"
#include "engine/Object.h"

namespace {

template <size_t N>
std::span<const std::string_view> View(const std::array<std::string_view, N>& a) {
    return {a.data(), a.size()};
}

BundleDownload* Bundles() {
    return engine::Object::FindObjectOfType<BundleDownload>();
}

}  // namespace

std::span<const std::string_view> BundleUtil::NamesFor(EUtil::SceneType current) {
    using ST = EUtil::SceneType;
    switch (current) {
        case ST::Lobby:
            return View(LobbyPreLoadBundleNames);
        case ST::BattleZone:
        case ST::FreeBattleZone:
            return View(BattlePreLoadBundleNames);
        case ST::CutScene:
        case ST::Title:
            return View(CutscenePreLoadBundleNames);
        default:
            return {};
    }
}

int BundleUtil::Load(BundleDownload& bundles, std::span<const std::string_view> names) {
    int asked = 0;
    // The list is copied: a load may not change it, but it is the catalogue's own vector.
    const std::vector<AssetDataInfo> entries = bundles.LoadMainDateList;
    for (const AssetDataInfo& entry : entries) {
        for (std::string_view name : names) {
            if (entry.szType.find(name) == std::string::npos) continue;
            // During the first download the title's scene change comes while bundles are still
            // arriving: one not fetched yet is opened when it is used, not reported missing now.
            if (bundles.IsBundleDownloadFirst() && !BundleDownload::InCache(entry)) continue;
            bundles.GetBundleData(entry.szType);
            ++asked;
        }
    }
    return asked;
}

void BundleUtil::PreLoadAssetBundle() {
    Debug::Log("PreLoadAssetBundle Start ~!!", DLogType::Log);
    StageManager* stage = Managers::CurrentStage();
    if (!stage) return;
    const auto names = NamesFor(stage->CurrentSceneType());
    if (names.empty()) return;
    if (BundleDownload* bundles = Bundles()) Load(*bundles, names);
}

void BundleUtil::VoicesPreLoadAssetBundle() {
    Debug::Log("VoicesPreLoadAssetBundle Start ~!!", DLogType::Log);
    if (BundleDownload* bundles = Bundles()) Load(*bundles, View(VoicesPreLoadBundleNames));
}
