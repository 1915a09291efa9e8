#include "battle/hud/UIEmoticonSelectPopup.h"

#include <string>

#include "battle/hud/HudEmoticons.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"

using engine::GameObject;
using engine::ui::Build;
using engine::ui::UITools;

namespace {

void BuildPicker(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 400);
    auto* picker = root.AddComponent<UIEmoticonSelectPopup>();
    picker->grid_Text = UITools::AddChild(&root, "grid_Text");
    picker->grid_Text->AddComponent<engine::ui::UIGrid>();
    picker->grid_Emoticon = UITools::AddChild(&root, "grid_Emoticon");
    picker->grid_Emoticon->AddComponent<engine::ui::UIGrid>();
    Build::Button(root, "btn_Exit", "X", picker, &UIEmoticonSelectPopup::OnClick_Exit, 60, 60, 5);
}

TOV_BATTLE_PANEL_TEMPLATE(UIEmoticonSelectPopup, BuildPicker);

void ClearChildren(GameObject* grid) {
    if (!grid) return;
    engine::Transform* t = grid->transform();
    for (int32_t i = t->childCount() - 1; i >= 0; --i) engine::Object::Destroy(t->GetChild(i)->gameObject());
}

}  // namespace

void UIEmoticonPickRow::OnClick() {
    if (UIEmoticonSelectPopup* picker = UIEmoticonSelectPopup::GetInst()) picker->OnClick_Emoticon(data);
}

void UIEmoticonSelectPopup::SetActive(bool bActive) {
    if (bActive) {
        if (UIEmoticonSelectPopup* picker = Inst()) picker->InitList();
        return;
    }
    BattlePanel<UIEmoticonSelectPopup>::SetActive(false);
}

void UIEmoticonSelectPopup::InitList() {
    ClearChildren(grid_Text);
    ClearChildren(grid_Emoticon);
    const auto fill = [](GameObject* grid, BattleEmoticonShowType type, const char* rowName) {
        if (!grid) return;
        const std::vector<EmoticonData> rows = EmoticonDataBase::I().GetEmoticonDatasFromType(type);
        for (const EmoticonData& row : rows) {
            GameObject* go = UITools::AddChild(grid, rowName);
            auto* pick = go->AddComponent<UIEmoticonPickRow>();
            pick->data = row;
            Build::Button(*go, "btn", "", pick, &UIEmoticonPickRow::OnClick, 120, 60, 2);
        }
        if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->repositionNow = true;
    };
    fill(grid_Text, BattleEmoticonShowType::Text, "ListItem_Emoticon_Word");
    fill(grid_Emoticon, BattleEmoticonShowType::Emotion, "ListItem_Emoticon_Emotion");
}

void UIEmoticonSelectPopup::OnClick_Emoticon(const EmoticonData& data) {
    Debug::Log(std::string(data.type == BattleEmoticonShowType::Text ? "Text" : "Emotion") + " : " +
                   std::to_string(data.seq),
               DLogType::Log);
    const EmoticonData row = data;  // closing the picker ends the row that handed it
    SetActive(false);
    battle_hud::SendEmoticon(row);
}
