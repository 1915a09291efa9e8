/*
 * Builds the buff row in code and fills it from the guild data by buff id. Make creates, places
 * and fills a row in one call; the two free functions at the end split creating and filling, with
 * signatures that do not name the row's type.
 */
#include "screens/guildwar/UIListItem_GuildBuff.h"
#include "screens/guildwar/GuildWarOpeners.h"

#include <string>

#include "data/GuildDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "screens/guildwar/UIGuildWarLobbyPopup.h"
#include "screens/lobby/LobbyUi.h"
#include "ui/framework/UI.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildGuildBuffRow(GameObject& root) {
    auto* r = LobbyUi::RowRoot<UIListItem_GuildBuff>(root);
    Build::Button(root, "Btn_Buff", "", r, &UIListItem_GuildBuff::OnClick_BuffInfo, 56, 56, 2);
    r->tex_Icon = Build::Texture(root, "tex_Icon", 48, 48, 3);
    r->label_Value = Build::At(Build::Label(root, "label_Value", "", 14), {0, -34, 0});
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_GuildBuff, UIListItem_GuildBuff::kTemplate, BuildGuildBuffRow);

// The place comes from index alone, not from the rows already in the grid: index 2 lands at x 140,
// and a repeated index would overlap. The result is null without a grid or when the template
// yields no object.
UIListItem_GuildBuff* UIListItem_GuildBuff::Make(GameObject* grid, int32_t buffId, int32_t index) {
    if (!grid) return nullptr;
    GameObject* go = engine::Templates::Instantiate(kTemplate, grid->transform());
    if (!go) return nullptr;
    go->set_name("Buff_" + std::to_string(index));
    go->transform()->set_localPosition({70.0f * static_cast<float>(index), 0, 0});
    auto* row = go->GetComponent<UIListItem_GuildBuff>();
    if (row) row->Initialize(buffId);
    return row;
}

// Keeps the id for the later tap. valueTxt is a localization key whose text is then formatted with
// the row's value.
void UIListItem_GuildBuff::Initialize(int32_t buffId) {
    buffID = buffId;
    const GuildWarSkillGroupData row = GuildDataBase::I().GetGuildWarRankDatas(buffId);
    if (auto* tex = tex_Icon.get()) tex->mainTexture = UI::LoadTexture("icon", row.icon);
    LobbyUi::SetText(label_Value, qoLocalization::FormatOrText(qoLocalization::Get(row.valueTxt), row.value));
}

// Does nothing unless the lobby popup is open, as the explanation is shown there.
void UIListItem_GuildBuff::OnClick_BuffInfo() {
    if (UIGuildWarLobbyPopup::GetActive()) UIGuildWarLobbyPopup::GetInst()->OnClick_BuffInfo(buffID);
}

engine::GameObject* InstantiateGuildBuffRow(engine::Transform* parent) {
    return engine::Templates::Instantiate(UIListItem_GuildBuff::kTemplate, parent);
}

// A null row, or an object without the row component, is ignored.
void InitGuildBuffRow(engine::GameObject* row, int32_t buffId) {
    if (auto* buff = row ? row->GetComponent<UIListItem_GuildBuff>() : nullptr) buff->Initialize(buffId);
}
