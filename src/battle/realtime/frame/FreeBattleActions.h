// The "action" templates of the local sample bundles that the real-time battle plays: the
// attack effects of the sample units, each with an effect player and its authored entries, and
// the plain hit objects those entries show. The bundles name them by these template names.
#pragma once

namespace FreeBattle {

void RegisterFreeBattleActions();

}  // namespace FreeBattle
