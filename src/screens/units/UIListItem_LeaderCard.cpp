/*
 * Builds the leader model card's object tree and fills it for one leader. Make only instantiates
 * the template; the caller then hands the record to UiInit, which hangs the model under
 * CharPosition first and goes on to the button, the two summed stats and the stars only when a
 * model was found. The unit's table row supplies the mesh name, while the stats come from UnitStat
 * by unit ID.
 */
#include "screens/units/UIListItem_LeaderCard.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/CFunc.h"
#include "data/UnitDataBase.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIWidget.h"
#include "screens/lobby/LobbyUi.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/widgets/UIFigureView.h"
#include "ui/widgets/UIImageNumberFont.h"
#include "ui/widgets/UnitModels.h"

namespace {

constexpr int32_t kLeaderStars = 5;
constexpr int32_t kUiLayer = 5;

UIImageNumberFont* LeaderNumber(engine::GameObject* parent, const char* name, engine::Vector3 at) {
    using engine::ui::Build;
    engine::GameObject* go = Build::At(Build::Child(parent, name)->transform(), at)->gameObject();
    auto* font = go->AddComponent<UIImageNumberFont>();
    for (int32_t i = 0; i < 6; ++i)
        font->spr_Number.emplace_back(Build::Sprite(go, "num_" + std::to_string(i), {}, 16, 22, 5));
    // Matches the six digit sprites made above: 999999 is the largest number six places can hold.
    font->MaxNumber = 999999;
    font->SpriteKey = "Num_";
    return font;
}

void BuildLeaderModelCard(engine::GameObject& root) {
    using engine::ui::Build;
    auto* card = LobbyUi::RowRoot<UIListItem_LeaderCard>(root);
    card->btn_Leader = Build::Button(root, "btn_Leader", "", 200, 300, 2)->gameObject();
    card->tex_LeaderRender = Build::Texture(card->btn_Leader.get(), "tex_LeaderRender", 200, 260, 3);
    card->CharPosition = Build::At(Build::Child(&root, "CharPosition")->transform(), {0, -100, 0})->gameObject();
    card->APLabel = LeaderNumber(&root, "APLabel", {-50, -125, 0});
    card->HPLabel = LeaderNumber(&root, "HPLabel", {50, -125, 0});
    card->RPLabel = LeaderNumber(&root, "RPLabel", {0, 125, 0});
    engine::GameObject* stars = Build::At(Build::Child(&root, "Grades")->transform(), {0, 100, 0})->gameObject();
    for (int32_t i = 0; i < kLeaderStars; ++i)
        card->Grades.emplace_back(LobbyUi::Hidden(
            Build::Sprite(stars, "Grade" + std::to_string(i), "Icon_Star_" + std::to_string(i + 1), 100, 20, 4)
                ->gameObject()));
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_LeaderCard, UIListItem_LeaderCard::kTemplate, BuildLeaderModelCard);

UIListItem_LeaderCard* UIListItem_LeaderCard::Make(engine::GameObject* parent) {
    engine::GameObject* go = engine::Templates::Instantiate(kTemplate, parent ? parent->transform() : nullptr);
    auto* card = go ? go->GetComponent<UIListItem_LeaderCard>() : nullptr;
    if (!card) Debug::LogError(std::string("UIListItem_LeaderCard: no card template ") + kTemplate);
    return card;
}

void UIListItem_LeaderCard::UiInit(const std::shared_ptr<qoDB::Unitinfo>& leader, bool isMy,
                                   std::function<void()> onClick, bool bCostume) {
    (void)isMy;
    (void)bCostume;
    if (!leader) return;
    const auto row = UnitDataBase::GetUnitMetaData(leader->UnitID);
    const std::string mesh = row ? row->MeshName : std::string();
    // An unknown unit and a row with an empty mesh name both leave model null and take the warning
    // path. That return leaves the button's callback, the numbers and the stars untouched.
    engine::GameObject* model = mesh.empty() ? nullptr : UnitModels::GetSkeletonMesh(mesh, CharPosition.get());
    if (!model) {
        Debug::LogWarning("Not Find Mesh => " + mesh);
        return;
    }
    // Runs after GetSkeletonMesh, since the model has to hang under the holder for the change to
    // reach it.
    CFunc::ChangeLayerAllChild(CharPosition.get(), CFunc::PortraitLayer, false, true);
    UIFigureView::Show(model, 140.0f);
    if (engine::GameObject* button = btn_Leader.get()) {
        button->set_layer(kUiLayer);
        if (auto* b = button->GetComponent<engine::ui::UIButton>()) {
            // Cleared first so that filling the card again does not stack callbacks; an empty
            // onClick leaves the button with none.
            b->onClick.clear();
            if (onClick) b->onClick.push_back(engine::ui::EventDelegate(this, std::move(onClick)));
        }
    }
    // The sums are truncated once, after adding the equipment.
    const qoDB::StatInfo equip = UnitStat::GetEquipItemStat(leader->UnitID);
    if (const auto stat = UnitStat::GetStatValue(leader->UnitID, false)) {
        // An attack of 100.6 with 20.7 from equipment shows 121; truncating each part would lose
        // one and show 120.
        if (UIImageNumberFont* ap = APLabel.get()) ap->SetNumber(static_cast<int64_t>(std::trunc(stat->ap + equip.ap)));
        if (UIImageNumberFont* hp = HPLabel.get()) hp->SetNumber(static_cast<int64_t>(std::trunc(stat->hp + equip.hp)));
    }
    SetGrade(leader->SyncLevel());
}

// Sets each star on or off, so no earlier reset is needed. Grade 3 lights Grades[2] alone; 0 or
// anything above the number of stars lights none.
void UIListItem_LeaderCard::SetGrade(int32_t grade) {
    for (size_t i = 0; i < Grades.size(); ++i) engine::Show(Grades[i], grade == static_cast<int32_t>(i) + 1);
}
