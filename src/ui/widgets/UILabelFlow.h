// A marquee: two copies of a label scroll leftward in an endless loop. Text[0] leads and
// carries the other as its child, WGap to its right; when the leader has left on the left the
// two swap roles, so the text flows on without a jump. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class UILabelFlow : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UILabelFlow>(*this);
    }

    float ScrollSpeed = 35.0f;  // units per second
    float WGap = 5.0f;
    float fWidth = 0.0f;
    std::vector<engine::Ref<engine::Transform>> Text;  // exactly two; element 0 leads
    engine::Vector3 OriPos;
    bool IsActive = true;
    float fTime = 0.0f;

    // Sets text on the copies (the labels named with "Clone") and fits both labels to their text.
    void ChangeText(const std::string& text);
    void ResetPosition();
    // Child under parent at local zero, scale one, no rotation.
    static void SetParent(engine::Transform* parent, engine::Transform* child);

    void LateUpdate() override;
    void OnDisable() override { IsActive = false; }

private:
    bool Ready() const { return Text.size() >= 2 && Text[0] && Text[1]; }
    float WidthOf(const engine::Ref<engine::Transform>& t) const;
};
