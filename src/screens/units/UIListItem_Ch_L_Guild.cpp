/*
 * Builds a guild member's card in code and fills it from a member record. The template builder
 * creates the widgets and stores them in the component's refs. Make instantiates that template,
 * looks up the component and passes the member to Init. Init writes only texts and the user id, so
 * it can run again on the same card.
 */
#include "screens/units/UIListItem_Ch_L_Guild.h"

#include <string>

#include "base/CsFormat.h"
#include "data/UserDataBase.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/lobby/LobbyUi.h"
#include "state/GuildRecords.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UIPopupBase.h"

namespace {

void BuildGuildMemberCard(engine::GameObject& root) {
    using engine::ui::Build;
    auto* card = LobbyUi::RowRoot<UIListItem_Ch_L_Guild>(root);
    engine::GameObject* face = Build::Sprite(root, "BG", "Frame_Ch_L_Normal", 220, 380, 2)->gameObject();
    card->uChIcon = Build::At(Build::Texture(face, "uChIcon", 200, 260, 3), {0, 40, 0});
    card->uName = UILayout::FitLabel(Build::At(Build::Label(face, "uName", "", 20), {0, -110, 0}), 200, 26);
    card->uLevel = Build::At(Build::Label(face, "uLevel", "", 16), {0, -136, 0});
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_Ch_L_Guild, UIListItem_Ch_L_Guild::kTemplate, BuildGuildMemberCard);

// A null parent is passed on as a null transform. The result is null, after a log, when the
// template gives no object or the object lacks the component, so callers must test it.
UIListItem_Ch_L_Guild* UIListItem_Ch_L_Guild::Make(engine::GameObject* parent, const qoDB::GuildMember& member) {
    engine::GameObject* go = engine::Templates::Instantiate(kTemplate, parent ? parent->transform() : nullptr);
    auto* card = go ? go->GetComponent<UIListItem_Ch_L_Guild>() : nullptr;
    if (!card) {
        Debug::LogError(std::string("UIListItem_Ch_L_Guild: no card template ") + kTemplate);
        return nullptr;
    }
    card->Init(member);
    return card;
}

// The level is looked up from the member's experience, not read from the record: a row with Level
// 12 gives "LV.12".
void UIListItem_Ch_L_Guild::Init(const qoDB::GuildMember& member) {
    engine::ui::SetText(uName, member.name);
    const auto level = UserDataBase::GetInitUserLevelData(member.exp);
    engine::ui::SetText(uLevel, level ? base::CsFormat::Format("LV.{0}", level->Level) : std::string());
    UserId = member.userId;
}
