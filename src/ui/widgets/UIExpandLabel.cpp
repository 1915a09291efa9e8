/*
 * Fits sprites around a label whose height follows its text. In UIExpandLabel, Init records the
 * designed heights before the first text change, and UpdateSize then grows from those records or
 * restores them. UISizeLabel takes its baseline in OnEnable, and SetHeight applies the difference
 * from it.
 */
#include "ui/widgets/UIExpandLabel.h"

#include <algorithm>

#include "base/CSharpMath.h"
#include "engine/GameObject.h"

void UIExpandLabel::Init() {
    if (init || !label || !sprite_InFrame) return;
    const int32_t labelHeight = label->height();
    if (sprite_Frame) sprite_frameHeight = sprite_Frame->height();
    sprite_inframeHeight = sprite_InFrame->height();
    OriginFontSize = label->fontSize();
    supplySize_inframe = std::max(0, sprite_inframeHeight - labelHeight);
    supplySize_frame = std::max(0, sprite_frameHeight - labelHeight);
    sprite_BGHeight.clear();
    supplySize_BG.clear();
    for (const auto& bg : sprite_BG) {
        // A null background still gets an entry, so the recorded lists keep the indices of
        // sprite_BG.
        const int32_t h = bg ? bg->height() : 0;
        sprite_BGHeight.push_back(h);
        supplySize_BG.push_back(std::max(0, h - labelHeight));
    }
    init = true;
}

void UIExpandLabel::SetText(const std::string& setText) {
    // Covers a call before Awake: the sizes must be measured while the label still has its
    // designed text.
    Init();
    if (!label) return;
    label->set_text(setText);
    UpdateSize();
}

void UIExpandLabel::UpdateSize() {
    if (!label || !sprite_InFrame) return;
    const int32_t labelHeight = label->height();
    // With a designed label of 20, an inner frame of 30 and no buffer, the margin is 10. A label
    // of 50 gives 60; one of 15 would give 25, so the designed heights return unless
    // enableDownsize is set.
    if (enableDownsize || sprite_inframeHeight < labelHeight + supplySize_inframe) {
        if (sprite_Frame)
            sprite_Frame->set_height(SupplySizeBuffer + sprite_frameHeight + supplySize_frame + labelHeight -
                                     sprite_inframeHeight);
        sprite_InFrame->set_height(SupplySizeBuffer + supplySize_inframe + labelHeight);
        for (size_t i = 0; i < sprite_BG.size() && i < supplySize_BG.size(); ++i)
            if (sprite_BG[i]) sprite_BG[i]->set_height(labelHeight + SupplySizeBuffer + supplySize_BG[i]);
    } else {
        if (sprite_Frame) sprite_Frame->set_height(sprite_frameHeight);
        sprite_InFrame->set_height(sprite_inframeHeight);
        for (size_t i = 0; i < sprite_BG.size() && i < sprite_BGHeight.size(); ++i)
            if (sprite_BG[i]) sprite_BG[i]->set_height(sprite_BGHeight[i]);
    }
}

void UISizeLabel::OnEnable() {
    sprHeight.clear();
    for (const auto& s : spr) sprHeight.push_back(s ? static_cast<float>(s->height()) : 0.0f);
    colHeight = col ? col->size.y : 0.0f;
    labelDefaultHeight = label ? label->height() : 0;
}

void UISizeLabel::SetHeight() {
    if (!label) return;
    // A label of 20 when enabled and 50 now gives 30; a label that became shorter gives a negative
    // d, which shrinks.
    const int32_t d = label->height() - labelDefaultHeight;
    if (d == 0) return;
    for (const auto& s : spr)
        if (s) s->set_height(s->height() + d);
    if (col) col->size = {col->size.x, col->size.y + static_cast<float>(d), 0.0f};
}
