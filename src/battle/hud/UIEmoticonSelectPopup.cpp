/*
 * Runs the picker in which a player chooses an emoticon to send. Opening it calls InitList, which
 * empties both grids, refills them from the emoticon database and fits the window's height to what
 * was found. A chosen row comes back through a callback to OnClick_Emoticon, which closes the
 * picker and then sends the emoticon.
 */
#include "battle/hud/UIEmoticonSelectPopup.h"

#include <string>

#include "battle/hud/HudEmoticons.h"
#include "battle/hud/UIListItem_Emoticon_Emotion.h"
#include "battle/hud/UIListItem_Emoticon_Word.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// The window's top edge is the fixed point and its centre is derived from it: at height 420 the
// centre is 210 - 210 = 0, at 230 it is 210 - 115 = 95.
constexpr int32_t kWindowHeight = 420;
constexpr int32_t kWordsWindowHeight = 230;
constexpr float kWindowTop = 210.0f;

void BuildPicker(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 400);
    auto* picker = root.AddComponent<UIEmoticonSelectPopup>();
    // The window over the board, the words in rows of three above the pictures.
    Build::At(Build::Sprite(root, "sprite_Window", "popup_bg", 700, kWindowHeight, 0), {0.0f, kWindowTop - kWindowHeight / 2.0f, 0.0f});
    picker->grid_Text = Build::At(Build::Grid(root, "grid_Text", 210.0f, 64.0f, 3), {-210.0f, 110.0f, 0.0f})->gameObject();
    picker->grid_Emoticon =
        Build::At(Build::Grid(root, "grid_Emoticon", 120.0f, 120.0f, 5), {-240.0f, -90.0f, 0.0f})->gameObject();
    Build::At(Build::Button(root, "btn_Exit", "X", picker, &UIEmoticonSelectPopup::OnClick_Exit, 60, 60, 5),
              {320.0f, 180.0f, 0.0f});
}

TOV_BATTLE_PANEL_TEMPLATE(UIEmoticonSelectPopup, BuildPicker);

void ClearChildren(GameObject* grid) {
    if (!grid) return;
    engine::Transform* t = grid->transform();
    // Going from the last child down keeps the remaining indexes valid even if a destroyed child
    // leaves the list at once.
    for (int32_t i = t->childCount() - 1; i >= 0; --i) engine::Object::Destroy(t->GetChild(i)->gameObject());
}

}  // namespace

void UIEmoticonSelectPopup::SetActive(bool bActive) {
    if (bActive) {
        if (UIEmoticonSelectPopup* picker = Inst()) picker->InitList();
        return;
    }
    // The base class must be named here: a plain SetActive(false) would call this method again
    // without end.
    BattlePanel<UIEmoticonSelectPopup>::SetActive(false);
}

void UIEmoticonSelectPopup::InitList() {
    // The grids are emptied before the database check, so without a database the picker gets no
    // rows and the window keeps its size.
    ClearChildren(grid_Text);
    ClearChildren(grid_Emoticon);
    // A row hands its emoticon back to the picker open then (none: the choice is dropped).
    const auto choose = [](const EmoticonData& row) {
        if (UIEmoticonSelectPopup* picker = GetInst()) picker->OnClick_Emoticon(row);
    };
    const auto layOut = [](GameObject* grid) {
        // The grid is only flagged here to arrange its children, so the flag is set after its rows
        // have been added.
        if (auto* g = grid ? grid->GetComponent<engine::ui::UIGrid>() : nullptr) g->repositionNow = true;
    };
    if (!EmoticonDataBase::HasInstance()) return;
    if (grid_Text)
        for (const EmoticonData& row : EmoticonDataBase::I().GetEmoticonDatasFromType(BattleEmoticonShowType::Text))
            UIListItem_Emoticon_Word::Make(grid_Text, row, choose);
    layOut(grid_Text);
    if (grid_Emoticon)
        for (const EmoticonData& row : EmoticonDataBase::I().GetEmoticonDatasFromType(BattleEmoticonShowType::Emotion))
            BattleClient::UIListItem_Emoticon_Emotion::Make(grid_Emoticon, row, choose);
    layOut(grid_Emoticon);
    // Without pictures the window ends below the words, its top where it stood.
    const bool pictures = grid_Emoticon && grid_Emoticon->transform()->childCount() > 0;
    // The height and the position have to change together, since a new height alone would leave
    // the centre in place and move the top edge.
    if (engine::Transform* w = transform()->Find("sprite_Window"))
        if (auto* window = w->gameObject()->GetComponent<engine::ui::UIWidget>()) {
            const int32_t height = pictures ? kWindowHeight : kWordsWindowHeight;
            window->set_height(height);
            w->set_localPosition({0.0f, kWindowTop - static_cast<float>(height) / 2.0f, 0.0f});
        }
}

void UIEmoticonSelectPopup::OnClick_Emoticon(const EmoticonData& data) {
    Debug::Log(std::string(data.type == BattleEmoticonShowType::Text ? "Text" : "Emotion") + " : " +
                   std::to_string(data.seq),
               DLogType::Log);
    // The argument is a reference that may point into the list row, so the copy has to be made
    // before SetActive(false), and the copy is what gets sent.
    const EmoticonData row = data;  // closing the picker ends the row that handed it
    SetActive(false);
    battle_hud::SendEmoticon(row);
}
