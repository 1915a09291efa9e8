/*
 * Builds a full-screen popup with an eight-slot wheel and turns it until the chosen slot's stop
 * angle is reached. InitSetting gathers the wheel's textures into contents, whose size then sets
 * the slot angle, so it must run before a spin. The spin button goes through OnClick_Rolling to
 * Spin, which fixes the end angle and starts OnSpin; that coroutine moves the wheel frame by
 * frame, and SpinEnd releases the button. The angle rules are the static functions of
 * UIListItem_EventPackage_Type103.
 */
#include "screens/events/minigames/UIRoulettePopup.h"

#include <cmath>
#include <string>

#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "screens/events/minigames/MiniGamePanels.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/SceneUI.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

constexpr int32_t kSlots = 8;

void BuildRoulettePopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 120);
    auto* p = root.AddComponent<UIRoulettePopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = 10;
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
    p->tWheel = Build::At(Build::Child(root, "tWheel")->transform(), {0, 20, 0})->gameObject();
    Build::Sprite(p->tWheel.get(), "spr_Wheel", "roulette_wheel", 420, 420, 1);
    for (int32_t i = 0; i < kSlots; ++i) {
        // Slot j sits where a wheel turn of j slot angles brings it under the pointer.
        const float a = static_cast<float>(i) * (360.0f / kSlots) * 3.14159265f / 180.0f;
        auto* tex = Build::Texture(p->tWheel.get(), "tex_Slot_" + std::to_string(i), 80, 80, 2);
        // Slot 0 lands at (0, 150), the top of the wheel, and slot 2, at 90 degrees, at (-150, 0):
        // the numbers run anticlockwise.
        tex->transform()->set_localPosition({-150.0f * std::sin(a), 150.0f * std::cos(a), 0});
    }
    Build::At(Build::Sprite(root, "spr_Pointer", "roulette_pointer", 40, 50, 3), {0, 250, 0});
    Build::At(Build::Button(root, "btn_Rolling", "Spin", p, &UIRoulettePopup::OnClick_Rolling, 200, 70, 3), {0, -250, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIRoulettePopup::OnClick_Exit, 70, 70, 3), {560, 300, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIRoulettePopup, BuildRoulettePopup);

void UIRoulettePopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    InitSetting();
}

void UIRoulettePopup::InitSetting() {
    contents.clear();
    if (!tWheel) return;
    engine::Transform* wheel = tWheel->transform();
    // Slots are numbered in child order, and a child without a UITexture takes no number.
    for (int32_t i = 0; i < wheel->childCount(); ++i)
        if (auto* tex = wheel->GetChild(i)->gameObject()->GetComponent<engine::ui::UITexture>()) contents.emplace_back(tex);
}

void UIRoulettePopup::OnDestroyAfter() {
    contents.clear();
    contents.shrink_to_fit();
}

void UIRoulettePopup::OnClick_Exit() {
    Close();
}

int32_t UIRoulettePopup::GetRandomIndex() const {
    const int32_t n = static_cast<int32_t>(contents.size());
    return n > 0 ? MiniGameKit::RandomInt(0, n - 1) : 0;
}

void UIRoulettePopup::ResetRolling() {
    const int32_t n = static_cast<int32_t>(contents.size());
    pieceAngle = UIListItem_EventPackage_Type103::PieceAngle(n);
    halfPieceAngle = pieceAngle * 0.5f;
    halfPieceAngleWithPaddings = halfPieceAngle - halfPieceAngle * 0.25f;
}

void UIRoulettePopup::OnClick_Rolling() {
    if (!isRollling) Spin();
}

void UIRoulettePopup::Spin() {
    ResetRolling();
    const auto range = UIListItem_EventPackage_Type103::StopRange(static_cast<int32_t>(contents.size()), selectedIndex);
    // With 8 slots and index 0 the range is -16.875 to 16.875; three seconds add 2160, so the
    // wheel stops somewhere from 2143.125 to 2176.875 degrees.
    end_ = UIListItem_EventPackage_Type103::EndAngle(MiniGameKit::RandomFloat(range.first, range.second), spinDuration);
    elapsed_ = 0;
    isRollling = true;
    StartCoroutine(OnSpin(end_));
}

engine::Routine UIRoulettePopup::OnSpin(float end) {
    while (true) {
        co_await engine::NextFrame{};
        elapsed_ += engine::Time::deltaTime();
        // A spinDuration of 0 or less finishes the spin on its first frame instead of dividing by
        // it.
        const float t = spinDuration > 0 ? elapsed_ / static_cast<float>(spinDuration) : 1.0f;
        angle_ = UIListItem_EventPackage_Type103::SpinAngle(end, t);
        if (tWheel) tWheel->transform()->set_localEulerAngles({0, 0, angle_});
        if (t >= 1.0f) break;
    }
    SpinEnd();
}

void UIRoulettePopup::SpinEnd() {
    isRollling = false;
}
