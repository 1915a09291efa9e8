// Text boxes that grow with their text. UIExpandLabel sizes a frame, an inner frame and
// backgrounds to the label's height (keeping each one's designed margin); UISizeLabel grows
// sprites and a touch collider by the label's growth since it was enabled. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Physics.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

class UIExpandLabel : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIExpandLabel>(*this);
    }

    engine::Ref<engine::ui::UISprite> sprite_Frame;
    engine::Ref<engine::ui::UISprite> sprite_InFrame;
    std::vector<engine::Ref<engine::ui::UISprite>> sprite_BG;
    bool enableDownsize = false;
    int32_t sprite_frameHeight = 0;
    int32_t sprite_inframeHeight = 0;
    std::vector<int32_t> sprite_BGHeight;
    int32_t supplySize_inframe = 0;
    int32_t supplySize_frame = 0;
    std::vector<int32_t> supplySize_BG;
    int32_t SupplySizeBuffer = 0;
    int32_t OriginFontSize = 0;
    engine::Ref<engine::ui::UILabel> label;
    bool init = false;

    void SetText(const std::string& setText);
    // Records the designed sizes, once.
    void Init();
    void UpdateSize();

    void Awake() override { Init(); }
};

class UISizeLabel : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UISizeLabel>(*this);
    }

    std::vector<engine::Ref<engine::ui::UISprite>> spr;
    engine::Ref<engine::ui::UILabel> label;
    engine::Ref<engine::BoxCollider> col;
    std::vector<float> sprHeight;
    float colHeight = 0.0f;
    int32_t labelDefaultHeight = 0;

    // Grows every sprite and the collider by the label's growth since the component was enabled.
    void SetHeight();

    void OnEnable() override;
};
