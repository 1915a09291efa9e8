// The "action" templates of the local sample bundles that the real-time battle plays: the
// attack effects of the sample units and the effects of the sample skill steps (the world boss's
// breath, the fields), each with an effect player and its authored entries, and the plain hit
// objects those entries show. The bundles name them by these template names.
#pragma once

#include <optional>
#include <string>

namespace FreeBattle {

void RegisterFreeBattleActions();

// When the sample action of that name ends in a projectile: the seconds after its fire at which
// that last entry starts (when its player's last-part call runs). None otherwise, and for a name
// that is no sample action.
std::optional<float> SampleActionLastShot(const std::string& name);

}  // namespace FreeBattle
