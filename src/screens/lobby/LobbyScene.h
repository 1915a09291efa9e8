// The lobby's 3D scene behind the HUD: a small skirmish of the player's main-story deck (five
// fixed points) against monsters that appear among ten spawn points. Each monster takes a fixed
// number of hits, drops a goods pickup that flies to the HUD and is replaced by a new one; the
// monsters come from the auto-battle row of the player's next normal story stage. The
// characters' own movement and attacks are CharBody's; LobbyManager sets the skirmish up, keeps
// its rosters, spawns, answers the characters' target queries and cleans up.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/MonsterDataBase.h"
#include "engine/Component.h"
#include "engine/Physics.h"
#include "engine/Ref.h"
#include "presentation/CharBody.h"

class LobbyManager : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kSceneTemplate = "lobby/Lobby3D";

    struct MobData {
        int32_t sp = 0;
        engine::Ref<CharBody> mob;
    };

    engine::Ref<engine::Transform> MyPoint[5];
    engine::Ref<engine::Transform> Enemy_Points[10];
    std::vector<engine::Ref<engine::GameObject>> goods;
    engine::Ref<engine::BoxCollider> FloorBoxCollider;
    int32_t HitCount = 5;
    float CharSpeed = 1.0f;
    engine::Vector3 vFace{0.0f, -1.813783f, 17.68162f};

    const std::vector<engine::Ref<CharBody>>& PlayerList() const { return playerList_; }
    const std::vector<MobData>& MonsterList() const { return monsterList_; }
    const std::optional<AutoBattleMonsterData>& AutoMonsterData() const { return aData_; }

    // Builds the skirmish: the deck units at their points, then three monsters.
    void LobbySetting();
    // Destroys every character and builds the skirmish again.
    void ResetLobbyBattle();
    // One replacement monster at a random point (after a death).
    void Sp_NewMob();
    // Removes the dead monsters (1.8 s after a death).
    void UpdateLobbyBattle();
    // False when some deck unit targets a monster at another point than spIndex.
    bool FindMonsterOne(int32_t spIndex) const;
    // One monster drawn at random: its body when alive, none when dead.
    CharBody* FindMonsterTwo(int32_t spIndex) const;
    // The first deck unit whose model name contains text.
    CharBody* GetChar(std::string_view text) const;
    // The tap reaction of a deck unit: its victory pose for length seconds, facing the camera.
    void SetSpineClickLobbyCharAni(int32_t unitId, float length);
    void OtherCharAniStop(std::string_view name);
    // Shader swaps of the skirmish's meshes (the material's name stands for its shader): the deck
    // units whose model name contains text keep the outlined toon shader, every other deck unit
    // turns transparent; isChange turns every monster transparent, else all go back to toon.
    static constexpr std::string_view kToonShader = "Custom/Toon_Outline";
    static constexpr std::string_view kTransparentShader = "Legacy Shaders/Transparent/Diffuse";
    void CharShaderChange(std::string_view text);
    void MobShaderChange(bool isChange);

    // Places one deck unit / spawns one monster (the set-up's steps).
    void LobbyUserChSetting(int32_t index, const std::string& name, int32_t jobType);
    void LobbyUserEnemySetting(int32_t point, const std::string& name);
    // Collision exclusions of a body being placed (not yet in its list): against the floor, and
    // a deck unit against the deck units, a monster against the monsters.
    void IgnoreCharC(CharBody* c);
    void IgnoreMobC(CharBody* c);
    engine::Routine EnemyMake(int32_t point, std::string name);

    // The skirmish's shared state and answers, handed to every character it makes.
    std::shared_ptr<LobbySkirmish> Skirmish();

    // The lobby scene's map: builds the 3D scene and its manager when the scene has none, and
    // sets the skirmish up (the scene flow's lobby set-up).
    static void SetUpLobbyScene();
    // Removes the 3D scene (the lobby map goes).
    static void DeleteLobbyScene();
    // A model by category and name: a built-in template of that name, else the asset.
    static engine::GameObject* LoadModel(std::string_view category, std::string_view name);
    // The model name without every "Sp_".
    static std::string MeshNameOf(std::string name);
    // The engine's builds of a unit's model prefabs, named by the bundles' model assets.
    static constexpr std::string_view kUnitModelTemplate = "model/Unit";
    static constexpr std::string_view kUnitSkeletonTemplate = "model/UnitSkeleton";
    // A unit's skeletal model by its mesh name ("Sp_" kept: the skeletal assets carry it, the 3D
    // ones do not): the catalogue's "charsp" category, "mob" for a name that is no playable
    // character.
    static engine::GameObject* LoadSkeletalModel(std::string_view name);

    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    void LobbyMob();
    void SpawnAt(int32_t point);
    void ClearAll();
    engine::GameObject* MakeBody(const std::string& modelCategory, const std::string& name);

    std::vector<engine::Ref<CharBody>> playerList_;
    std::vector<MobData> monsterList_;
    std::optional<AutoBattleMonsterData> aData_;
    std::shared_ptr<LobbySkirmish> skirmish_;
    bool started_ = false;
};
