// Joins the UI root's battle clean-ups (unit tags, canvas characters, the battle reset) to the
// battle HUD's panels; called once from the start-up wiring.
#pragma once

namespace battle_hud {
void WireUiNeighbours();
// The back key's battle answers: whether this is a battle scene, when the battle keeps the key,
// the pause screen and the battle log (part of WireUiNeighbours).
void WireBackKey();
}
