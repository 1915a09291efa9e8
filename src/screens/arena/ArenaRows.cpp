// The list rows every arena screen shares.
#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "ui/framework/UIScrollView3.h"
#include "engine/ui/UIBuild.h"
#include "screens/arena/ArenaRecordRow.h"
#include "screens/arena/UIFairArenaPopup.h"
#include "state/ArenaOpponents.h"
#include "base/CsFormat.h"
#include "enums/BattleClientEnums.h"
#include "core/CFunc.h"
#include "data/MonsterDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "net/SocketManager.h"
#include "screens/arena/UIArena_High.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "state/BattleStartRecords.h"
#include "state/UnitFormulas.h"
#include "state/Unitinfo.h"
#include "state/UnitAndSkillDeckData.h"
#include "ui/framework/UI.h"
#include "ui/widgets/SkillPanelWidgets.h"

using engine::ui::Build;

namespace ArenaRows {

namespace {

// Builds the rows that arena lists show and writes data into them. The record row is registered as
// a template when the program starts, and FillRecordRow later hands a record to the row component
// on a built object. The ranking row and the unit row split the work the same way: a static Build
// creates the widgets and stores them in the row's fields, then Initialize or InitInfo fills those
// widgets. Build has to come first, because the filling methods create no widgets of their own.
void BuildRecordTemplate(engine::GameObject& root) {
    root.set_layer(Build::kUILayer);
    root.AddComponent<UIScrollView3Item>();
    UIListItem_ArenaRecord::Build(root);
}

// The constant exists only so that its initializer runs the registration during static
// initialization; its value is not read. The key is "listitem/" followed by the template name, so
// a look-up needs that same full key.
[[maybe_unused]] const bool kRecordTemplate = [] {
    engine::Templates::Register("listitem/" + std::string(kRecordRowTemplate), BuildRecordTemplate);
    return true;
}();

}  // namespace

// A null row, a null record or an object without the record component is skipped silently, so the
// row keeps what it showed before.
void FillRecordRow(engine::GameObject* row, const std::shared_ptr<qoDB::UserArenaRecordData>& record) {
    if (!row || !record) return;
    if (auto* item = row->GetComponent<UIListItem_ArenaRecord>()) item->Initialize(record);
}

}  // namespace ArenaRows

// ---- the fair arena's ranking row and the unit row ----

UIListItem_CommonArenaRanking* UIListItem_CommonArenaRanking::Build(engine::GameObject& root) {
    root.set_layer(engine::ui::Build::kUILayer);
    auto* r = root.AddComponent<UIListItem_CommonArenaRanking>();
    // The other widgets are children of this button's object, so their positions are relative to
    // it and they move with it.
    auto* button = engine::ui::Build::Button(&root, "btn_Enter", "", r, &UIListItem_CommonArenaRanking::OnClick_Enter, 860, 110, 1);
    engine::GameObject* b = button->gameObject();
    r->gMy = engine::ui::Build::Sprite(b, "gMy", "list_my", 860, 110, 2)->gameObject();
    r->tex_Rank = engine::ui::Build::At(engine::ui::Build::Texture(b, "tex_Rank", 60, 60, 3), {-380, 0, 0});
    r->label_Rank = engine::ui::Build::At(engine::ui::Build::Label(b, "label_Rank", "", 22), {-380, 0, 0});
    // The rank number shares the medal's position (-380, 0), so its depth must be above the
    // texture's 3 or the medal could cover it.
    r->label_Rank->set_depth(4);
    r->label_UserName = engine::ui::Build::At(engine::ui::Build::Label(b, "label_UserName", "", 20, 200), {-220, 18, 0});
    r->label_GuildName = engine::ui::Build::At(engine::ui::Build::Label(b, "label_GuildName", "", 16, 200), {-220, -18, 0});
    r->label_ArenaPoint = engine::ui::Build::At(engine::ui::Build::Label(b, "label_ArenaPoint", "", 20, 120), {360, 0, 0});
    for (auto* l : {r->label_UserName.get(), r->label_GuildName.get(), r->label_ArenaPoint.get()}) l->set_depth(4);
    r->tex_Symbol = engine::ui::Build::At(engine::ui::Build::Texture(b, "tex_Symbol", 40, 40, 3), {-90, 0, 0});
    r->grid_ChS = engine::ui::Build::At(engine::ui::Build::Grid(b, "grid_ChS", 60, 60, 0), {-40, 0, 0});
    return r;
}

void UIListItem_CommonArenaRanking::Initialize(bool my, bool isSimple, const std::shared_ptr<qoDB::FairArenaUserChacheData>& data) {
    (void)isSimple;  // the row looks the same either way
    // Both fields are set before the null check, so a row given no data also drops its former
    // player and OnClick_Enter ignores taps on it. The widgets keep their old content in that
    // case.
    _my = my;
    _data = data;
    if (!data) return;
    // Other players' names are shown as typed, never as mark-up.
    engine::ui::SetText(label_UserName.get(), engine::ui::UILabel::EscapeSymbols(data->Name));
    engine::ui::SetText(label_GuildName.get(), engine::ui::UILabel::EscapeSymbols(data->GuildName));
    engine::ui::SetText(label_ArenaPoint.get(), CFunc::T(data->Point, true));
    engine::Show(gMy, my);
    if (engine::ui::UITexture* t = tex_Rank.get()) t->mainTexture = UI::LoadTexture("icon", UIArena_High::RankBadge(data->Rank));
    engine::ui::SetText(label_Rank.get(), std::to_string(data->Rank));
    // A player without a deck gets the look-up for symbol 0 rather than keeping the symbol of the
    // row's previous player.
    if (engine::ui::UITexture* t = tex_Symbol.get())
        t->mainTexture = SkillPanelWidgets::GetSymbolIconTexture(data->Deck ? data->Deck->SkillSymbolID : 0, false);
    // The list stays empty without a deck, and the call below still runs so that a reused row
    // loses its earlier cards.
    std::vector<std::shared_ptr<qoDB::BattleUserUnit>> units;
    if (data->Deck) units.assign(data->Deck->Units.begin(), data->Deck->Units.end());
    CFunc::SetGridChSimple(grid_ChS.get(), units);
}

void UIListItem_CommonArenaRanking::OnClick_Enter() {
    // Ownership is decided by the flag given to Initialize, not by comparing user ids here.
    if (_my || !_data) return;
    if (SocketManager* m = LobbyNavigation::Socket())
        m->SendGetProfile(_data->UserID, SocketManager::SendUserType::UserInfoShow, static_cast<int32_t>(EUtil::BattleSlotMode::FairArena),
                          false);
}

UIListItem_ArenaCh* UIListItem_ArenaCh::Build(engine::GameObject& root) {
    root.set_layer(engine::ui::Build::kUILayer);
    auto* r = root.AddComponent<UIListItem_ArenaCh>();
    r->texture_Ch_Icon = engine::ui::Build::Texture(&root, "texture_Ch_Icon", 90, 90, 1);
    // The grade sprite is 100 wide against the portrait's 90, so it reaches 5 past it on each
    // side.
    r->sprite_Grade = engine::ui::Build::Sprite(&root, "sprite_Grade", "", 100, 100, 2);
    r->label_Level = engine::ui::Build::At(engine::ui::Build::Label(&root, "label_Level", "", 16), {0, -38, 0});
    r->label_name = engine::ui::Build::At(engine::ui::Build::Label(&root, "label_name", "", 16, 120), {0, -62, 0});
    r->label_Level->set_depth(3);
    r->label_name->set_depth(3);
    return r;
}

void UIListItem_ArenaCh::InitInfo(const qoDB::Unitinfo& info) {
    // A monster on an arena side has no unit row: its model row stands in.
    auto row = UnitDataBase::GetUnitMetaData(info.UnitID);
    if (!row && MonsterDataBase::HasInstance()) row = UnitFormulas::GetMonsterUnitModel(info.UnitID);
    // The row keeps its own copy, and an unknown id clears the former one, so Character() then
    // returns null while the widgets stay unchanged.
    _tCharacter = row ? std::make_shared<UnitMetaData>(*row) : nullptr;
    if (!_tCharacter) {
        Debug::Log("UIListItem_ArenaCh: no unit row " + std::to_string(info.UnitID), DLogType::Log);
        return;
    }
    const std::string textureName = _tCharacter->Icon + "_S";
    engine::TexturePtr icon = UI::LoadTexture("icon", textureName);
    // A missing icon is only logged; the null texture is still assigned below, which removes the
    // previous unit's portrait.
    if (!icon) Debug::Log("textureName = >" + textureName, DLogType::Log);
    if (engine::ui::UITexture* t = texture_Ch_Icon.get()) t->mainTexture = icon;
    if (engine::ui::UISprite* s = sprite_Grade.get()) s->set_spriteName(UnitFormulas::GetRaritySpriteName(_tCharacter->Rarity));
    // The level comes from the unit passed in, not from its table row: a syncLevel of 120 shows as
    // "Lv.120".
    engine::ui::SetText(label_Level.get(), base::CsFormat::Format("Lv.{0}", info.syncLevel));
    engine::ui::SetText(label_name.get(), qoLocalization::Get(_tCharacter->NameID));
}

// The pointer is borrowed from this row: the next InitInfo replaces the copy behind it, so callers
// must not keep it beyond that.
const UnitMetaData* UIListItem_ArenaCh::Character() const {
    return _tCharacter.get();
}
