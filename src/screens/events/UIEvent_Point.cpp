/*
 * Builds a row of page dots as pairs of unlit and lit sprites and shows the lit one for the chosen
 * page.
 */
#include "screens/events/UIEvent_Point.h"

#include "engine/ui/UIBuild.h"

using engine::GameObject;
using engine::ui::Build;

UIEvent_Point* UIEvent_Point::Make(GameObject& parent, const std::string& name, int32_t count, const Look& look) {
    GameObject* row = Build::Child(parent, name);
    auto* p = row->AddComponent<UIEvent_Point>();
    for (int32_t i = 0; i < count; ++i) {
        // Centres the row on x = 0: with spacing 18, three points lie at -18, 0 and 18, two at -9
        // and 9.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * look.spacing;
        Build::At(Build::Sprite(*row, "point_" + std::to_string(i), look.offSprite, look.size, look.size, look.depth), {x, 0, 0});
        GameObject* on =
            Build::At(Build::Sprite(*row, "onSprite_" + std::to_string(i), look.onSprite, look.size, look.size, look.depth + 1), {x, 0, 0})
                ->gameObject();
        on->SetActive(false);
        p->onSprite.emplace_back(on);
    }
    row->SetActive(false);
    return p;
}

// An index outside the row leaves every point unlit.
void UIEvent_Point::Select(int32_t index) {
    for (size_t i = 0; i < onSprite.size(); ++i)
        if (GameObject* on = onSprite[i].get()) on->SetActive(static_cast<int32_t>(i) == index);
}
