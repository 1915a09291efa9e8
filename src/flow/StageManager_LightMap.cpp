/*
 * Picks a lightmap texture by map id and sets it as the sole lightmap entry, then activates the
 * arena background light whose index equals that id and deactivates the others.
 */
#include <memory>
#include <string>
#include <vector>

#include "battle/board/BattleSceneBg.h"
#include "core/CFunc_SceneAnchors.h"
#include "flow/StageManager.h"
#include "engine/GameObject.h"
#include "engine/Lightmapping.h"
#include "engine/Texture.h"

void StageManager::LightMapSettting(int32_t mapId) {
    if (!CFunc::Scene.BattleBG) CFunc::Scene.BattleBG = engine::GameObject::Find("ArenaBg");
    engine::LightmapData entry;
    // An id outside the table leaves the entry without a colour texture, yet it is still set
    // below.
    if (mapId >= 0 && mapId < static_cast<int32_t>(std::size(kArenaLightmaps))) {
        // A built-in texture is its path on this platform.
        auto texture = std::make_shared<engine::Texture>();
        texture->name = kArenaLightmaps[mapId];
        entry.lightmapColor = std::move(texture);
    }
    engine::LightmapSettings::set_lightmaps({entry});
    engine::GameObject* node = CFunc::Scene.BattleBG.get();
    auto* bg = node ? node->GetComponent<BattleClient::Board::BattleSceneBg>() : nullptr;
    if (!bg) return;
    // With four lights, id 2 turns on the third; id -1 or 4 turns all off.
    for (size_t i = 0; i < bg->BattleBgLight.size(); ++i)
        if (engine::GameObject* light = bg->BattleBgLight[i]) light->SetActive(static_cast<int32_t>(i) == mapId);
}
