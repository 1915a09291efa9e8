// The turn battle's floating-figure layer: a hit, a heal, an AP change or an immunity spawns a
// number figure (UI_Num) over the target, projected from the battle camera onto the HUD camera.
// A hit on a shielded unit, or on a unit in defence position by an effect that does not pierce
// it, takes the reduced-damage look; the unit model is then told the damage so its bar follows.
// Figures are 64-bit numbers: raid bosses take hits beyond 32 bits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rules/BattleEnums.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
class GameObject;
namespace ui {
class UILabel;
class UISprite;
}
}  // namespace engine

namespace BattleCommon {
class UnitCommonInfo;
}

// What the damage layer needs of a unit model (the board's unit component implements it).
class IDamageFigureTarget {
public:
    virtual ~IDamageFigureTarget() = default;
    // The unit's state in the animated battle state; null when it has none.
    virtual const BattleCommon::UnitCommonInfo* DamageFigureState() const = 0;
    // The figure was shown: the unit's bar follows.
    virtual void UpdateDamage(std::string_view damageType, int64_t damage) = 0;
};

// One number figure drawn in digit sprites: a child per text length (1 to 5) holds the signs
// "plus" and "minus" and one digit sprite per position ("Number_0" + the character), tinted by the
// kind; the kind's mark sits behind and the whole flies off along a randomised path.
class UI_Num : public engine::MonoBehaviour {
public:
    static constexpr size_t kLengths = 5;
    // The kind's mark behind the number (hidden while the kind leaves it unchanged).
    engine::ui::UISprite* bgType = nullptr;
    // NumType[n - 1] lays out a text of n characters.
    std::vector<engine::GameObject*> NumType;
    engine::GameObject* LengthObj = nullptr;
    // The immunity mark and its count.
    engine::GameObject* Immunity = nullptr;
    engine::ui::UILabel* label_ImmunNum = nullptr;
    // The flight: a position tween shifted at random, and the growth to endScale.
    engine::GameObject* RandomStart = nullptr;
    std::string DamageType;
    std::string Text;
    // The colours of the kinds (authored with the template); the real-time battle's hits take the
    // 50 colours by their size.
    engine::Color Color_Damage{1.0f, 0.27f, 0.22f, 1.0f};
    engine::Color Color_Heal{0.35f, 1.0f, 0.35f, 1.0f};
    engine::Color Color_AttackUp{1.0f, 0.78f, 0.2f, 1.0f};
    engine::Color Color_AttackDown{0.55f, 0.55f, 1.0f, 1.0f};
    engine::Color Color_RpUp{0.3f, 0.85f, 1.0f, 1.0f};
    engine::Color Color_FreeDamage50Up{1.0f, 0.55f, 0.1f, 1.0f};
    engine::Color Color_FreeDamage50Down{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Vector3 vCritical{2.3f, 2.3f, 1.0f}, vCommon{1.5f, 1.5f, 1.0f};
    // Where the number's growth ends (vCommon, or vCritical for a big real-time hit).
    engine::Vector3 endScale{1.5f, 1.5f, 1.0f};
    std::string kindSprite;  // the kind's look ("Num_Damage", "Num_Heal"...), empty when unchanged
    // The random offset's corners for the kind's flight (health, attack or resource bounds).
    engine::Vector3 flightLow, flightHigh;

    // The figure on the root, every part hidden until InitData.
    static UI_Num* Make(engine::GameObject& root);
    void InitData(std::string_view damageType, std::string_view text, float lifeTime);
    // What the figure shows, read back from its parts: the shown sign and digits ("-45"), or
    // "Immune" and the count for an immunity.
    std::string ShownText() const;
    // The sprite of a digit position in the child in use (null when there is none).
    engine::ui::UISprite* Digit(size_t position) const;
    // The digit sprite's name for a character ("Number_07" for '7').
    static std::string DigitSprite(char c);

private:
    engine::ui::UISprite* Part(engine::GameObject* length, std::string_view name) const;
};

class UIBattleDamage : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kObjectName = "UIBattleDamage";
    static constexpr std::string_view kNumTemplate = "battle/UI_Num";

    engine::Ref<engine::Camera> WorldCamera;
    engine::Ref<engine::Camera> GUICamera;
    float destroyTime = 2.0f;
    // The number template is known (its engine template name), empty until loaded.
    std::string loadobj;

    // The layer of the scene object "UIBattleDamage"; null when there is none.
    static UIBattleDamage* Instance();

    void Start() override;
    void ShowDamage(engine::GameObject* target, std::string_view damage, std::string_view damageType,
                    BattleCommon::Skill::AbStateGroup abStateGroup);
    // Destroys every figure under the layer (the battle reset).
    void ClearFigures();

    static engine::Camera* GetWorld3DCamera();
    static engine::Camera* GetGUICamera();

    // The type a figure takes on a unit in the given state.
    static std::string FigureType(std::string_view damageType, const BattleCommon::UnitCommonInfo* state,
                                  BattleCommon::Skill::AbStateGroup abStateGroup);
    // The figure's number; none when the text is not a decimal integer.
    static std::optional<int64_t> ParseDamage(std::string_view damage);

private:
    bool LoadNum();
    static inline engine::Ref<UIBattleDamage> instance;
};
