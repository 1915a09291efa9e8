/*
 * Setup writes the text, puts the label into its starting look and raises two flags; Update then
 * moves colour and scale towards their end values while the matching flag is up. Both do nothing
 * without a label, which Awake looks up on its own object unless one was assigned.
 */
#include "ui/widgets/UIStateLabel.h"

#include <algorithm>

#include "core/CFunc.h"
#include "enums/UiEnums.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

void UIStateLabel::Awake() {
    if (!pLabel) pLabel = GetComponent<engine::ui::UILabel>();
}

std::string UIStateLabel::Setup(const std::string& sz, int32_t dType) {
    (void)dType;
    engine::ui::UILabel* label = pLabel.get();
    if (!label) return {};
    label->set_text(sz);
    engine::Color yellow = CFunc::SetTextColor(EUtil::TextColorType::Yellow);
    yellow.a = 200.0f / 255.0f;
    label->set_color(yellow);
    TempColor = yellow;
    pEndColor = yellow;
    pColor = yellow;
    pColor.a = 0.0f;
    label->set_color(pColor);
    Isstart = true;
    label->transform()->set_localScale(pScale);
    IsStartScale = true;
    return label->text();
}

void UIStateLabel::Update() {
    engine::ui::UILabel* label = pLabel.get();
    if (!label) return;
    const float dt = engine::Time::unscaledDeltaTime();
    if (Isstart) {
        if (label->color().a < 1.0f)
            label->set_color(engine::Color::Lerp(label->color(), pEndColor, std::min(1.0f, dt * 8.0f)));
        else
            Isstart = false;
    }
    if (IsStartScale) {
        engine::Transform* t = label->transform();
        // A frame covers a share of the remaining distance: at dt 0.02 the share is 0.28, so 1.4
        // becomes 1.288. The cap at 1 makes a long frame land on the end scale.
        if (t->localScale().x > 1.0f)
            t->set_localScale(engine::Vector3::Lerp(t->localScale(), pEndScale, std::min(1.0f, dt * 14.0f)));
        else
            IsStartScale = false;
    }
}
