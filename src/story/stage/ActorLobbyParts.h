// What the lobby adds to a character model that a story actor does not keep: the lobby's touch
// reaction, so a tap on an actor plays no voice or pose. The lobby sits above the story and sets
// the step once at start; unset, an actor keeps its model as loaded.
#pragma once

namespace engine {
class GameObject;
}

namespace Story {

using ActorLobbyPartsStrip = void (*)(engine::GameObject& model);
void SetActorLobbyPartsStrip(ActorLobbyPartsStrip strip);

}  // namespace Story
