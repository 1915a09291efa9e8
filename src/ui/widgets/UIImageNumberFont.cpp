/*
 * Draws numbers by giving one digit picture to each sprite slot and hiding the slots left over.
 * SetNumber caps the value, takes the digits of its magnitude, spaces the slots through
 * SetPosition and then names the sprites. The decimal variant formats the float once, passes the
 * whole part to SetNumber and draws the tenths digit itself. The slots must be in place before a
 * number is shown, either from the template or gathered by Start.
 */
#include "ui/widgets/UIImageNumberFont.h"

#include <cmath>
#include <string_view>

#include "base/CSharpMath.h"
#include "base/CsFormat.h"
#include "data/CData.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"

namespace {

// The decimal digits of |n|, most significant first ("0" for 0); safe for the smallest long.
std::string AbsDigits(int64_t n) {
    // The negation happens after the cast to unsigned, where wrapping is well defined; -n would
    // overflow for the smallest long.
    uint64_t u = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    return std::to_string(u);
}

// Applied to the whole sign name, key included: the key "num_0" gives "num_Plus", while digit
// names keep the key as it is.
std::string WithoutZeros(std::string s) {
    std::erase(s, '0');
    return s;
}

}  // namespace

void UIImageNumberFont::Show(const engine::Ref<engine::ui::UISprite>& slot, bool on) {
    if (engine::ui::UISprite* s = slot.get()) s->gameObject()->SetActive(on);
}

void UIImageNumberFont::Start() {
    const int32_t children = transform()->childCount();
    // Slots set up beforehand are kept only while they match the number of direct children.
    // Otherwise the list is rebuilt from the sprites found below, hidden ones included, because
    // SetNumber hides unused slots.
    if (!spr_Number.empty() && static_cast<int32_t>(spr_Number.size()) == children) {
        if (spr_Number[0]) originalColor = spr_Number[0]->color();
        return;
    }
    spr_Number.clear();
    for (engine::ui::UISprite* s : gameObject()->GetComponentsInChildren<engine::ui::UISprite>(true))
        spr_Number.emplace_back(s);
    if (!spr_Number.empty()) originalColor = spr_Number[0]->color();
}

void UIImageNumberFont::SetNumber(int64_t number, bool bMarkPlus, bool bMarkMinus, bool isPositioning,
                                  Sort _sort) {
    // Only the upper end is capped. With MaxNumber at its default of 0, every positive number
    // becomes 0.
    if (number > MaxNumber) number = MaxNumber;
    sort = _sort;
    // Stored before the slot check, so Value() answers the new number even when it does not fit.
    value = number;
    const std::string digits = AbsDigits(number);
    // From here on length counts slots, not digits: -42 with a minus has two digits and needs
    // three slots.
    auto length = static_cast<int32_t>(digits.size());
    const bool sign = bMarkPlus || bMarkMinus;
    if (sign) {
        ++length;
        if (!spr_Number.empty() && spr_Number[0]) {
            Show(spr_Number[0], true);
            spr_Number[0]->set_spriteName(WithoutZeros(SpriteKey + (bMarkPlus ? "Plus" : "Minus")));
        }
    }
    if (length > slotCount()) {
        Debug::LogError("[UIImageNumberFont] number overflow, length : " + std::to_string(length));
        return;
    }
    if (isPositioning) SetPosition(length);
    // With a sign the digits start in slot 1, so slot i takes digits[i - 1].
    const int32_t first = sign ? 1 : 0;
    for (int32_t i = first; i < slotCount(); ++i) {
        const auto& slot = spr_Number[static_cast<size_t>(i)];
        if (!slot) continue;
        if (i < length) {
            Show(slot, true);
            slot->set_spriteName(SpriteKey + digits[static_cast<size_t>(i - first)]);
        } else {
            Show(slot, false);
        }
    }
}

void UIImageNumberFont::SetNumberAutoMark(int32_t number) {
    if (number < 0)
        SetNumber(number, false, true, true, Sort::Center);
    else
        SetNumber(number, true, false, true, Sort::Center);
}

void UIImageNumberFont::SetMark(int64_t number, bool bMarkPlus, bool bMarkMinus) {
    (void)number;
    // If both flags are set the plus wins. If neither is set this branch runs too and hides both
    // pictures.
    if (bMarkPlus || !bMarkMinus) {
        Show(spr_Plus, bMarkPlus);
        Show(spr_Minus, false);
    } else {
        Show(spr_Plus, false);
        Show(spr_Minus, true);
    }
}

void UIImageNumberFont::SetColor(FontColor color) {
    engine::Color c = engine::Color::white();
    switch (color) {
        case FontColor::Original:
            // The first slot's colour as Start read it; white until then.
            c = originalColor;
            break;
        case FontColor::Green:
            c = {0.0f, 1.0f, 0.0f, 1.0f};
            break;
        case FontColor::White:
            c = {1.0f, 1.0f, 1.0f, 1.0f};
            break;
        case FontColor::Black:
            c = {0.0f, 0.0f, 0.0f, 1.0f};
            break;
        case FontColor::Red:
            c = {1.0f, 0.0f, 0.0f, 1.0f};
            break;
        case FontColor::Yellow:
            c = {CData::YellowColor.r, CData::YellowColor.g, CData::YellowColor.b, CData::YellowColor.a};
            break;
    }
    for (const auto& slot : spr_Number)
        if (slot) slot->set_color(c);
    if (spr_Minus) spr_Minus->set_color(c);
    if (spr_Plus) spr_Plus->set_color(c);
}

void UIImageNumberFont::SetPosition(int32_t length) {
    switch (sort) {
        case Sort::Right:
            SortRight(length);
            break;
        case Sort::Left:
            SortLeft(length);
            break;
        default:
            SortCenter(length);
            break;
    }
}

namespace {
// Moves a slot sideways only: y is kept, z goes back to 0.
void PlaceX(engine::ui::UISprite* s, float x) {
    engine::Vector3 p = s->transform()->localPosition();
    s->transform()->set_localPosition({x, p.y, 0.0f});
}
}  // namespace

// The offset is the slot's own width plus Gap, times its index, so even spacing needs equal
// widths. Width 20 and Gap -2 give 0, 18, 36.
void UIImageNumberFont::SortLeft(int32_t length) {
    for (int32_t i = 0; i < length && i < slotCount(); ++i) {
        engine::ui::UISprite* s = spr_Number[static_cast<size_t>(i)].get();
        if (s) PlaceX(s, static_cast<float>((s->width() + Gap) * i));
    }
}

// Counts from the last digit, which sits at x 0. Three slots of width 20 with Gap -2 stand at -36,
// -18 and 0.
void UIImageNumberFont::SortRight(int32_t length) {
    for (int32_t j = 0; j < length; ++j) {
        int32_t i = length - 1 - j;
        if (i < 0 || i >= slotCount()) continue;
        engine::ui::UISprite* s = spr_Number[static_cast<size_t>(i)].get();
        if (s) PlaceX(s, static_cast<float>(-j * (s->width() + Gap)));
    }
}

// Uses the first slot's width for the whole row, so without that slot nothing moves.
void UIImageNumberFont::SortCenter(int32_t length) {
    if (spr_Number.empty() || !spr_Number[0]) return;
    const int32_t w = spr_Number[0]->width() + Gap;
    for (int32_t i = 0; i < length && i < slotCount(); ++i) {
        engine::ui::UISprite* s = spr_Number[static_cast<size_t>(i)].get();
        if (!s) continue;
        // An odd count puts the middle slot on 0: three slots at a step of 18 give -18, 0, 18.
        if (length % 2 == 1) {
            PlaceX(s, static_cast<float>((i - length / 2) * w));
        } else {
            // An even count has its middle between two slots: for two slots at a step of 18 the
            // factors are -0.5 and 0.5, giving -9 and 9.
            float x = (static_cast<float>(1 - length) / 2.0f + static_cast<float>(i)) * static_cast<float>(w);
            PlaceX(s, static_cast<float>(base::CastToInt32(x)));
        }
    }
}

void UIImageDecimalFont::SetDecimal(float number, bool bMarkPlus, bool bMarkMinus) {
    (void)bMarkPlus;
    (void)bMarkMinus;
    if (number > static_cast<float>(MaxNumber)) number = static_cast<float>(MaxNumber);
    floatValue = number;
    // Rounding comes before the split, so a carry reaches the whole part: 9.96 becomes "10.0" and
    // shows as 10.
    const std::string text = base::CsFormat::ToString(number, "F1");
    const size_t dot = text.find('.');
    // Text without a point, as for NaN, leaves the pictures unchanged.
    if (dot == std::string::npos) {
        Debug::LogError("[UIImageDecimalFont] not a number : " + text);
        return;
    }
    std::string_view whole(text.data(), dot);
    // A whole part beyond the long range shows as the nearest long (it overflows the slots).
    int64_t wholeValue = 0;
    if (auto parsed = base::CsFormat::ParseInt64(whole))
        wholeValue = *parsed;
    else
        wholeValue = base::CastToInt64(std::trunc(static_cast<double>(number)));
    SetNumber(wholeValue, false, false, true, Sort::Center);
    const char digit = dot + 1 < text.size() ? text[dot + 1] : '0';
    // A zero tenth hides the digit and both points, so 12.0 reads as 12.
    const bool show = digit != '0';
    if (!spr_Decimal_Number.empty()) {
        Show(spr_Decimal_Number[0], show);
        if (show && spr_Decimal_Number[0]) spr_Decimal_Number[0]->set_spriteName(SpriteKey + digit);
    }
    if (spr_Dot) spr_Dot->SetActive(show);
    if (spr_Dot2) spr_Dot2->SetActive(show);
}
