/*
 * Builds a rune row's widgets and fills them from a rune record. Build makes the row with its
 * grade markers and three state objects hidden. SetRuneInfo hides them all again before it shows
 * the new rune's marker, so one row can be refilled with another rune without traces of the last.
 */
#include "screens/inventory/UIListItem_Rune.h"

#include <string>

#include "base/CsFormat.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

constexpr int32_t kRuneGrades = 5;

void ShowRunePart(GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

engine::Component* UIListItem_Rune::CloneTo(GameObject& target) const {
    return target.AddComponent<UIListItem_Rune>(*this);
}

UIListItem_Rune* UIListItem_Rune::Build(GameObject* parent, const std::string& objectName) {
    GameObject* root = Build::Child(parent, objectName);
    auto* row = root->AddComponent<UIListItem_Rune>();
    row->btn_Rune = Build::Button(root, "btn_Rune", "", 100, 100, 0);
    row->texture_Rune = Build::Texture(root, "texture_Rune", 90, 90, 1);
    // The marks are pushed in grade order, so grade g sits at index g - 1, which SetRuneInfo
    // relies on. Their x runs -32, -16, 0, 16, 32, which centres the five on the row.
    for (int32_t g = 1; g <= kRuneGrades; ++g) {
        GameObject* mark = Build::At(Build::Sprite(root, "grade_" + std::to_string(g), "Icon_Star", 16, 16, 2), {-32.0f + 16.0f * (g - 1), -38, 0})->gameObject();
        mark->SetActive(false);
        row->grade.push_back(mark);
    }
    row->label_Rune_Stat = Build::At(Build::Label(root, "label_Rune_Stat", "", 16, 60), {-22, 34, 0});
    row->equip = Build::Child(root, "equip");
    row->lack = Build::Child(root, "lack");
    row->buyComplete = Build::Child(root, "buyComplete");
    for (GameObject* g : {row->equip, row->lack, row->buyComplete}) g->SetActive(false);
    return row;
}

// The equip, lack and buyComplete objects end up hidden, so a caller that wants one must show it
// after this call. An enchant of 0 empties the label, 3 gives "+3".
void UIListItem_Rune::SetRuneInfo(const qoDB::Rune& info) {
    runeInfo = info;
    for (GameObject* g : grade) ShowRunePart(g, false);
    ShowRunePart(equip, false);
    ShowRunePart(lack, false);
    ShowRunePart(buyComplete, false);
    // A grade outside the markers shows none rather than a wrong one.
    if (info.Grade >= 1 && static_cast<size_t>(info.Grade) <= grade.size()) ShowRunePart(grade[static_cast<size_t>(info.Grade - 1)], true);
    if (label_Rune_Stat) label_Rune_Stat->set_text(info.Enchant < 1 ? std::string() : base::CsFormat::Format("+{0}", info.Enchant));
}
