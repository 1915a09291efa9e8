// Numbers drawn with picture digits. UIImageNumberFont shows a whole number in a row of
// sprite slots (one digit each, an optional sign picture in the first), laid out left,
// centred or right; UIImageDecimalFont adds one decimal digit after a point picture.
//
// The digit sprite of d is SpriteKey followed by the digit character ("num_5"); the sign
// sprite is SpriteKey followed by "Plus" or "Minus" with every "0" removed from the name.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIWidget.h"

class UIImageNumberFont : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIImageNumberFont>(*this);
    }
    enum class Sort : int32_t { Left = 0, Center = 1, Right = 2 };
    enum class FontColor : int32_t { Original = 0, Green = 1, White = 2, Black = 3, Red = 4, Yellow = 5 };

    std::vector<engine::Ref<engine::ui::UISprite>> spr_Number;
    int32_t MaxNumber = 0;
    engine::Ref<engine::ui::UISprite> spr_Plus;
    engine::Ref<engine::ui::UISprite> spr_Minus;
    std::string SpriteKey;
    int32_t Gap = -2;
    int64_t value = 0;
    engine::Color originalColor = engine::Color::white();
    Sort sort = Sort::Center;

    // Shows number (capped at MaxNumber, its sign never drawn as a digit), with the sign
    // picture in the first slot when bMarkPlus or bMarkMinus. Too many digits for the slots
    // logs "[UIImageNumberFont] number overflow, length : " and leaves the digits as they were.
    void SetNumber(int64_t number, bool bMarkPlus = false, bool bMarkMinus = false, bool isPositioning = true,
                   Sort _sort = Sort::Center);
    // A minus for a negative number, a plus otherwise; positioned and centred.
    void SetNumberAutoMark(int32_t number);
    // Shows or hides the separate sign pictures; the number is not used.
    void SetMark(int64_t number, bool bMarkPlus, bool bMarkMinus);
    void SetColor(FontColor color);
    void SetPosition(int32_t length);
    void SortLeft(int32_t length);
    void SortCenter(int32_t length);
    void SortRight(int32_t length);
    int64_t Value() const { return value; }

    void Start() override;

protected:
    static void Show(const engine::Ref<engine::ui::UISprite>& slot, bool on);
    int32_t slotCount() const { return static_cast<int32_t>(spr_Number.size()); }
};

class UIImageDecimalFont : public UIImageNumberFont {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIImageDecimalFont>(*this);
    }
    std::vector<engine::Ref<engine::ui::UISprite>> spr_Decimal_Number;
    engine::Ref<engine::GameObject> spr_Dot;
    engine::Ref<engine::GameObject> spr_Dot2;
    float floatValue = 0.0f;

    // The whole part (no sign) and, unless it is 0, one decimal digit after the point.
    void SetDecimal(float number, bool bMarkPlus = false, bool bMarkMinus = false);
    float FloatValue() const { return floatValue; }

    // Its slots come from the template: the first frame collects nothing.
    void Start() override {}
};
