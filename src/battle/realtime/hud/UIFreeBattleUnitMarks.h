// What floats over the units of the real-time battle: the unit icon `UI_Icon_CharRT` with its
// health bar `HealthBar` (a material-drawn bar with a shrinking trail of recent damage) and, on
// enemies, their state icons; and the number layer `UI_LobbyBattleDamage` that spawns a flying
// number (`UI_NUM_FreeBattle`: damage, heal, miss) or a buff text (`UI_Num_FreeBattle_Buff`) over
// a unit and removes it after its display time. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/realtime/frame/RtBattle.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

namespace engine {
class Camera;
}

namespace FreeBattle {

// The display kinds of a real-time number (by value: the number template's children).
enum class FreeBattleDamageType : int32_t {
    Miss = 0, Damage = 1, Damage_Big = 2, Damage_FatalDamage = 3, AttackUp = 4, AttackDown = 5, Heal = 6
};
// The look of a number's kind sprite.
enum class RtDamageLook : int32_t { None = 0, Heal = 1, Damage = 2, ReduceDamage = 3, ApUp = 4, ApDown = 5, Immune_Effect = 6 };

class HealthBar : public engine::MonoBehaviour {
public:
    static constexpr int32_t kMaxSteps = 20;
    engine::Ref<engine::ui::UITexture> image;
    // The bar's own material (a copy, so bars do not share their values).
    engine::MaterialPtr material;
    float healthBarStepsLength = 1000;
    float damagesDecreaseRate = 400;  // trail points a second

    void Awake() override;
    void Update() override;

    float MaxHealthPoints() const { return maxHealthPoints_; }
    void SetMaxHealthPoints(float value);
    float Health() const { return currentHealthPoints_; }
    void SetHealth(float value);
    float Damages() const { return damages_; }
    void SetDamages(float value);
    void Hurt(float points);
    void Add(float points);
    void SetColor(bool myTeam);
    // The trail shrinks by the authored rate over the given time.
    void Tick(float dt);

private:
    void Draw();
    float maxHealthPoints_ = 1, currentHealthPoints_ = 1, damages_ = 0;
};

class UI_Icon_CharRT : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "battle/UI_Icon_CharRT";
    static constexpr int32_t kStateSlots = 4;

    engine::Ref<HealthBar> HpBar;
    engine::Ref<engine::ui::UISprite> spr_HpGage;
    std::vector<engine::Ref<engine::ui::UITexture>> tex_BuffIcons;
    std::vector<engine::Ref<engine::ui::UILabel>> label_BuffIcons;
    // How often each state slot's alpha tween restarted (the removal jump).
    std::vector<int32_t> iconJumps;
    std::vector<std::pair<std::string, int32_t>> abstateIcons;
    bool _isZDefault = true;
    int32_t unitOrigin = 0;
    bool myTeam = true;

    // raidBoss: the guild or world boss, whose HP the raid panel shows instead of a bar.
    void SetUnit(int32_t origin, bool isMyTeam, bool raidBoss, int64_t hp, float totalHpLength);
    // Icons handed a unit in this run of the client (the roads' report).
    static int64_t& IconsMade();
    void SetHp(int64_t before, int64_t after);
    void SetAbState(const std::vector<RtStateIcon>& states);
    void RemoveIconJump(const std::string& icon);
    // Places the icon over a world point: the world camera's viewport point taken back into the
    // GUI camera's world, at depth 0.5.
    void Place(const engine::Camera& world, const engine::Camera& gui, const Vec3& at);
};

class UI_NUM_FreeBattle : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "battle/UI_Num_FreeBattle";
    engine::Ref<engine::ui::UISprite> bgType;
    // One child per FreeBattleDamageType value, each with its label (Miss keeps its own look).
    std::vector<engine::Ref<engine::GameObject>> NumType;
    std::vector<engine::Ref<engine::ui::UILabel>> NumLabel;
    engine::Ref<engine::GameObject> tween;
    // How far (layer pixels) the shown parts sit above the number's own place: a number spawned
    // over one still showing goes a line above it, so both stay readable.
    float lift = 0;
    static constexpr float kStackWidth = 64, kStackLine = 34;

    void InitData(FreeBattleDamageType type, RtDamageLook look, const std::string& text, float time);
    void SetLift(float px);
};

class UI_Num_FreeBattle_Buff : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "battle/UI_Num_FreeBattle_Buff";
    engine::Ref<engine::GameObject> On, AttackUp, AttackDown;
    engine::Ref<engine::ui::UILabel> label_AttackUp, label_AttackDown;

    void InitData(FreeBattleDamageType type, const std::string& text, float time);
};

// The real-time battle's number layer (the scene object "UIBattleDamage" under the HUD).
class UI_LobbyBattleDamage : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "UIBattleDamage";
    // The lobby's number template (the layer with FreeBattle off).
    static constexpr const char* kLobbyTemplate = "lobby/UI_Num_Lobby";
    float destroyTime = 2.0f;
    bool FreeBattle = true;
    std::string loadobj, loadobj_Buff;
    engine::Ref<engine::Camera> WorldCamera, GUICamera;

    static UI_LobbyBattleDamage* Instance();
    // Numbers and texts shown in this run of the client (the roads' report).
    static int64_t& FiguresShown();
    void Start() override;
    // The real-time form: a buff text for AttackUp / AttackDown, else a number lifted by 0.3;
    // the spawned object (null when nothing was shown).
    engine::GameObject* ShowDamage(const Vec3& at, const std::string& text, FreeBattleDamageType type,
                                   RtDamageLook look);
    // The digit form of the lobby's monster fights: the kind name ("Damage", "Heal"...) and the
    // text over the target (nothing without one).
    engine::GameObject* ShowDamage(engine::GameObject* target, const std::string& text, const std::string& kind);

private:
    bool LoadTemplates();
    bool FindCameras();
    void StackClear(UI_NUM_FreeBattle& number) const;
};

// The kinds a hit shows with: heals as Heal, attack types below 4 as themselves, else Damage.
std::pair<FreeBattleDamageType, RtDamageLook> RtHitKinds(bool isHeal, int32_t attackType);

}  // namespace FreeBattle
