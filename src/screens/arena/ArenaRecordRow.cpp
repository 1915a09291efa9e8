/*
 * Draws one battle record of the arena as a list row and holds drawing helpers that other screens
 * can call through CFunc. Build makes the row's widgets once, with two compact
 * ReplayUserInfoComponent panels at its sides; Initialize then fills them from a record and can
 * run again on the same row with another one. Both the row and its panels keep the record in _data
 * by shared pointer, and the click handlers read it from there, so a press acts on the record
 * filled in last. Each panel passes its tier and units on to CFunc::SetTierUI and
 * CFunc::SetGridChSimple. Widgets and records are checked for null before use, and a missing part
 * is mostly skipped, which leaves its widget as it was.
 */
#include "screens/arena/ArenaRecordRow.h"

#include <cstdio>

#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "battle/rules/BattleEnums.h"
#include "battle/rules/GameStartInfo.h"
#include "core/CFunc.h"
#include "enums/BattleClientEnums.h"
#include "data/ResourceLoader.h"
#include "data/ArenaDataBase.h"
#include "data/ConfigDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/formation/FormationEntry.h"
#include "screens/lobby/UIUserInfoPopup.h"
#include "screens/units/UIListItem_Ch_S_Simple.h"
#include "state/ArenaOpponents.h"
#include "state/BattleStartRecords.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/framework/UIScrollView3.h"
#include "ui/widgets/SkillPanelWidgets.h"

using engine::ui::Build;

namespace {

// The configured replay version as the number prints ("3", "1.5"); empty when it is absent.
std::string ConfiguredReplayVersion() {
    // A negative figure counts as absent and gives the empty string, which IsPlayable refuses for
    // every record.
    const float v = ConfigDataBase::I().GetConfigData("REPLAY_VERSION");
    if (v < 0) return {};
    char buf[32];
    // The result is compared as text with the record's version, so its form matters: "%g" drops
    // trailing zeros and keeps six significant digits. A float 1.1 widened to double is slightly
    // above 1.1, yet still prints "1.1", and 3.0 prints "3".
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

void ShowOutOfDate() {
    UINotice_Popup::SetActive(true, qoLocalization::Get(UIListItem_ArenaRecord::kOutOfDateKey));
}

void RecordShow(engine::GameObject* g, bool on) {
    // SetActive is called only on a real change, so refilling a row with the same state does not
    // switch its objects again.
    if (g && g->activeSelf() != on) g->SetActive(on);
}

void RecordText(engine::ui::UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

// A side's profile as the record holds it, without asking the server: the own profile popup for the
// player's side, the other player's popup otherwise.
void OpenProfile(const qoDB::ArenaRecordPlayerInfo* side) {
    // A record may lack a side or that side's profile; the press then does nothing.
    if (!side || !side->UserProfile) return;
    const qoTables* t = RPro::LT();
    // The player's own side is told by user id, not by left or right. When the tables or the
    // user's info are not there, the side is treated as another player's.
    if (t && t->Userinfo && t->Userinfo->ObjectID == side->UserID()) {
        UIUserInfoPopup::SetActive(true);
        // The popup is opened before its instance is fetched; with no instance the fill is
        // skipped.
        if (UIUserInfoPopup* p = UIUserInfoPopup::GetInst())
            p->Initialize(side->UserProfile, EUtil::BattleSlotMode::AdvanceArena, false);
        return;
    }
    UIUserInfoShowPopup::SetActive(true);
    if (UIUserInfoShowPopup* p = UIUserInfoShowPopup::GetInst())
        p->Initialize(side->UserProfile, EUtil::BattleSlotMode::AdvanceArena);
}

}  // namespace

bool UIListItem_ArenaRecord::IsPlayable(const qoDB::UserArenaRecordData& record, const std::string& configuredVersion) {
    // The versions must match exactly as text, so "1.5" and "1.50" differ. The test for an empty
    // configured version comes first because a record without a version would otherwise equal it
    // and pass.
    return !configuredVersion.empty() && configuredVersion == record.Version && !record.ReplayName.empty();
}

GameMode UIListItem_ArenaRecord::ReplayMode(const qoDB::UserArenaRecordData& record) {
    // The left side alone decides the mode. A record without a left side, or with any mode other
    // than FairArena there, replays as RealTimePvP.
    const bool fair = record.Left && record.Left->mode == EUtil::BattleSlotMode::FairArena;
    return fair ? GameMode::FairArena : GameMode::RealTimePvP;
}

// Adds the row component and its widgets under root and returns the component, which belongs to
// root's object and goes with it. Texts stay empty and both play buttons stay active until
// Initialize runs, so a row needs that call before it is shown.
UIListItem_ArenaRecord* UIListItem_ArenaRecord::Build(engine::GameObject& root) {
    using engine::ui::UILabel;
    auto* row = root.AddComponent<UIListItem_ArenaRecord>();
    // Makes a child that starts hidden, under root when no parent is given. The win, lose and draw
    // marks share one place, so they must not be visible together; Initialize turns on one at
    // most.
    auto object = [&root](engine::GameObject* parent, const char* name, engine::Vector3 at) {
        engine::GameObject* g = Build::At(Build::Child(parent ? parent : &root, name), at);
        g->SetActive(false);
        return engine::Ref<engine::GameObject>(g);
    };
    auto label = [](engine::GameObject* parent, const char* name, engine::Vector3 at, int32_t size) {
        return engine::Ref<UILabel>(Build::At(Build::Label(parent, name, "", size), at));
    };
    row->comLeft = engine::Ref<ReplayUserInfoComponent>(ReplayUserInfoComponent::Make(&root, "comLeft", true));
    row->comLeft->transform()->set_localPosition({-250, 0, 0});
    row->comRight = engine::Ref<ReplayUserInfoComponent>(ReplayUserInfoComponent::Make(&root, "comRight", true));
    row->comRight->transform()->set_localPosition({140, 0, 0});
    // Each side's name opens that player's profile.
    Build::At(Build::Button(row->comLeft.get(), "btn_User", "", row, &UIListItem_ArenaRecord::OnClick_LeftUser, 200, 40, 0),
              {-20, 40, 0});
    Build::At(Build::Button(row->comRight.get(), "btn_User", "", row, &UIListItem_ArenaRecord::OnClick_RightUser, 200, 40, 0),
              {-20, 40, 0});
    // The result between the two sides.
    row->obj_Win = object(nullptr, "obj_Win", {-55, 35, 0});
    // The mark's text is set here once and hangs under the mark's object, so showing or hiding
    // that object is all Initialize has to do.
    Build::Label(row->obj_Win.get(), "label_Win", qoLocalization::Get("Txt_Win"), 18);
    row->obj_Lose = object(nullptr, "obj_Lose", {-55, 35, 0});
    Build::Label(row->obj_Lose.get(), "label_Lose", qoLocalization::Get("Txt_Lose"), 18);
    row->obj_Draw = object(nullptr, "obj_Draw", {-55, 35, 0});
    Build::Label(row->obj_Draw.get(), "label_Draw", "-", 18);
    row->label_Result = label(&root, "label_Result", {-55, 10, 0}, 16);
    row->obj_TrophyReward = object(nullptr, "obj_TrophyReward", {-55, -15, 0});
    // The helper returned it hidden, and the trophy figure is a child of it.
    row->obj_TrophyReward->SetActive(true);
    row->label_Trophy = label(row->obj_TrophyReward.get(), "label_Trophy", {}, 16);
    row->label_PlayTime = label(&root, "label_PlayTime", {-55, -40, 0}, 14);
    // Both play buttons at one place, inside the 800-wide record list, so its clip leaves them touchable.
    row->btn_Play = engine::Ref<engine::GameObject>(
        Build::At(Build::Button(&root, "btn_Play", "Play", row, &UIListItem_ArenaRecord::OnClick_Play, 100, 50, 3),
                  {340, 0, 0})->gameObject());
    row->btn_Play_Dis = engine::Ref<engine::GameObject>(
        Build::At(Build::Button(&root, "btn_Play_Dis", "Play", row, &UIListItem_ArenaRecord::OnClick_Play_Dis, 100, 50, 3),
                  {340, 0, 0})->gameObject());
    return row;
}

// Fills the row from a record and picks the play button. A null record changes no text or mark; it
// only leaves the disabled button showing.
void UIListItem_ArenaRecord::Initialize(std::shared_ptr<qoDB::UserArenaRecordData> replayData) {
    _data = std::move(replayData);
    const bool playable = _data && IsPlayable(*_data, ConfiguredReplayVersion());
    if (_data) {
        const qoDB::UserArenaRecordData& r = *_data;
        // Each panel gets the mode stored with its own side, which selects the tier table it
        // reads. A missing side leaves that panel with its earlier contents.
        if (comLeft && r.Left) comLeft->Initialize(r.Left->mode, r.Left);
        if (comRight && r.Right) comRight->Initialize(r.Right->mode, r.Right);
        const bool mine = r.My;
        RecordShow(obj_Win.get(), mine && r.WinType == EUtil::MultiPlayWinType::Win);
        RecordShow(obj_Lose.get(), mine && r.WinType == EUtil::MultiPlayWinType::Lose);
        // Another player's battle shows the neutral mark only, without result or trophies.
        RecordShow(obj_Draw.get(), !mine || r.WinType == EUtil::MultiPlayWinType::Draw);
        RecordShow(obj_TrophyReward.get(), mine);
        if (label_Result) label_Result->gameObject()->SetActive(mine);
        // A play time of MinValue means none is known; the label is emptied, since subtracting it
        // from the present would print an enormous age.
        RecordText(label_PlayTime.get(), r.PlayTime == base::DateTime::MinValue()
                                          ? std::string()
                                          : CFunc::TimeString_BeforeTimeFromTimeSpan(qoDB::StateServices::LocalNow() - r.PlayTime));
        RecordText(label_Trophy.get(), base::CsFormat::Format("{0}", r.AddPoint));
        RecordText(label_Result.get(), base::CsFormat::Format("{0} : {1} {2}", r.LeftScore(), r.RightScore(),
                                                           base::EnumToString(r.WinType)));
    }
    // Exactly one of the two buttons is visible, as they lie on the same spot. This is where the
    // version check takes effect: OnClick_Play itself tests only the replay name.
    RecordShow(btn_Play.get(), playable);
    RecordShow(btn_Play_Dis.get(), !playable);
}

void UIListItem_ArenaRecord::OnClick_LeftUser() {
    OpenProfile(_data ? _data->Left.get() : nullptr);
}

void UIListItem_ArenaRecord::OnClick_RightUser() {
    OpenProfile(_data ? _data->Right.get() : nullptr);
}

void UIListItem_ArenaRecord::OnClick_Play() {
    if (!_data || _data->ReplayName.empty()) return ShowOutOfDate();
    // The record goes along as a shared pointer, so it stays alive for the replay even if this row
    // is refilled meanwhile.
    FormationEntry::PlayReplay(ReplayMode(*_data), _data);
}

void UIListItem_ArenaRecord::OnClick_Play_Dis() {
    if (!_data || _data->ReplayName.empty()) ShowOutOfDate();
}

// Sets a tier's icon and number from the table of the given arena mode; the same tier id is looked
// up in a different table for each. With another mode, no table or no row it returns early and
// both widgets keep what they showed. Either widget may be null.
void CFunc::SetTierUI(EUtil::BattleSlotMode mode, int32_t tier, int32_t /*point*/, engine::ui::UITexture* tex,
                      engine::ui::UILabel* label) {
    if (!ArenaDataBase::HasInstance()) return;
    std::string icon, number;
    if (mode == EUtil::BattleSlotMode::AdvanceArena) {
        const auto row = ArenaDataBase::I().GetArena(tier);
        if (!row) return;
        icon = row->TierIcon;
        number = row->NumberIcon;
    } else if (mode == EUtil::BattleSlotMode::FairArena) {
        const auto row = ArenaDataBase::I().GetArenaPvpFair(tier);
        if (!row) return;
        icon = row->TierIcon;
        number = row->NumberIcon;
    } else {
        return;
    }
    if (tex) tex->mainTexture = UI::LoadTexture("icon", icon);
    if (label) label->set_text(number);
}

// Replaces the grid's cards with one for each unit. Null units are passed over without leaving a
// gap.
void CFunc::SetGridChSimple(engine::ui::UIGrid* grid, const std::vector<std::shared_ptr<qoDB::BattleUserUnit>>& units) {
    if (!grid) return;
    engine::Transform* at = grid->transform();
    // Children are destroyed at once, so the indices above a removed one shift down. Going from
    // the last to the first avoids that: three children go as 2, 1, 0, while counting up would
    // skip one. Immediate removal also keeps old cards out of the Reposition below.
    for (int32_t i = at->childCount() - 1; i >= 0; --i) engine::Object::DestroyImmediate(at->GetChild(i)->gameObject());
    for (const auto& unit : units) {
        if (!unit) continue;
        UIListItem_Ch_S_Simple* card = UIListItem_Ch_S_Simple::Make(grid->gameObject());
        if (!card) break;
        card->Init(unit->CardUnitInfo(), false, unit->Costume, UIListItem_Ch_S_Simple::kNoRemove);
    }
    grid->Reposition();
}

// Makes the grid hold a single item loaded from the bundle and returns it, or null on failure. The
// old children go before the load, so a failed load leaves the grid empty. The next call destroys
// the returned item, so a caller must not keep the pointer past it.
engine::GameObject* CFunc::SetGridItem(engine::ui::UIGrid* grid, std::string_view listitem, std::string_view bundle) {
    if (!grid) return nullptr;
    engine::Transform* at = grid->transform();
    for (int32_t i = at->childCount() - 1; i >= 0; --i) engine::Object::DestroyImmediate(at->GetChild(i)->gameObject());
    engine::GameObject* item = ResourceLoader::LoadInst(bundle, listitem);
    if (!item) {
        Debug::LogError("SetGridItem: no template " + std::string(bundle) + "/" + std::string(listitem));
        return nullptr;
    }
    // With false the item keeps its local values instead of its world placement, so the grid's
    // scale applies to it; the local position is then set to zero.
    item->transform()->SetParent(at, false);
    item->transform()->set_localPosition(engine::Vector3::zero());
    return item;
}

void CFunc::SetScrollview3Item(UIScrollView3* list, std::string_view listItem, int32_t count,
                               std::function<void(UIScrollView3Item*)> onUpdate, std::string_view bundle) {
    // Without a list nothing happens and onUpdate is dropped uncalled.
    if (!list) return;
    list->SetPrefab(bundle, listItem);
    list->Initialize(count, std::move(onUpdate));
    list->ResetPosition();
}

// Builds the panel's widgets under a new child of parent, placed by one of two fixed layouts.
// Positions are relative to the panel, so the caller moves the whole panel afterwards, as the
// record row does for its two sides.
ReplayUserInfoComponent* ReplayUserInfoComponent::Make(engine::GameObject* parent, std::string name, bool compact) {
    engine::GameObject* go = Build::Child(parent, std::move(name));
    auto* p = go->AddComponent<ReplayUserInfoComponent>();
    // Where each widget sits: the result screen's large panel, or one side of a 110-high record row.
    struct Layout {
        engine::Vector3 name, guild, trophy, power, tier, tierNumber, symbol, channel, units;
        int32_t big, small, icon, cell;
    };
    static const Layout kResult{{0, 120, 0}, {0, 90, 0}, {-80, 60, 0}, {80, 60, 0}, {-80, 10, 0}, {-80, -30, 0},
                                {80, 10, 0}, {0, -30, 0}, {-140, -90, 0}, 22, 18, 60, 70};
    // In a row the tier stands in its own column left of the unit cards, which run under the
    // trophies and the power at a smaller size.
    static const Layout kRow{{-20, 40, 0}, {-20, 20, 0}, {-40, 0, 0}, {40, 0, 0}, {-140, 25, 0}, {-140, -5, 0},
                             {110, 25, 0}, {110, -5, 0}, {-95, -35, 0}, 18, 14, 36, 64};
    constexpr float kRowCardScale = 0.65f;
    const Layout& at = compact ? kRow : kResult;
    p->label_NickName = engine::Ref<engine::ui::UILabel>(Build::At(Build::Label(go, "label_NickName", "", at.big), at.name));
    p->label_GuildName = engine::Ref<engine::ui::UILabel>(Build::At(Build::Label(go, "label_GuildName", "", at.small), at.guild));
    p->label_Trophy = engine::Ref<engine::ui::UILabel>(Build::At(Build::Label(go, "label_Trophy", "", at.small), at.trophy));
    // The trophy mark before the figure says what it counts.
    Build::At(Build::Sprite(go, "spr_Trophy", "Icon_Trophy", at.small + 6, at.small + 6, 3),
              {at.trophy.x - 2.5f * static_cast<float>(at.small), at.trophy.y, 0});
    p->label_PowerPoint = engine::Ref<engine::ui::UILabel>(Build::At(Build::Label(go, "label_PowerPoint", "", at.small), at.power));
    // The power mark before the figure, as on the formation screen, so it reads as the deck's power.
    const float markX = at.power.x - 2.5f * static_cast<float>(at.small);
    // The mark stands 2.5 times the small font size left of the figure's position: in a row 40 -
    // 2.5 * 14 = 5, in the large panel 80 - 2.5 * 18 = 35. Its side is the font size plus 6, so 20
    // or 24.
    Build::At(Build::Sprite(go, "spr_PowerPoint", "Icon_Power", at.small + 6, at.small + 6, 3), {markX, at.power.y, 0});
    p->tex_Tier = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(go, "tex_Tier", at.icon, at.icon, 2), at.tier));
    p->label_Tier = engine::Ref<engine::ui::UILabel>(Build::At(Build::Label(go, "label_Tier", "", at.small), at.tierNumber));
    p->tex_Symbol = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(go, "tex_Symbol", at.icon, at.icon, 2), at.symbol));
    engine::GameObject* channel = Build::Child(go, "obj_Channelcon");
    channel->transform()->set_localPosition(at.channel);
    p->obj_Channelcon = engine::Ref<engine::GameObject>(channel);
    // The icon is a child of obj_Channelcon, so Initialize shows or hides it by switching that
    // object.
    p->tex_ChannelIcon = engine::Ref<engine::ui::UITexture>(Build::Texture(p->obj_Channelcon.get(), "tex_ChannelIcon", 40, 40, 2));
    p->grid_Chs = engine::Ref<engine::ui::UIGrid>(Build::At(Build::Grid(go, "grid_Chs", at.cell, at.cell, 5), at.units));
    // Scaling the grid's transform shrinks cards and spacing together, so cells of 64 come out 64
    // * 0.65 = 41.6 apart.
    if (compact) p->grid_Chs->transform()->set_localScale({kRowCardScale, kRowCardScale, 1});
    return p;
}

// Fills the panel from one side of a record. The mode comes from the caller and decides both the
// channel icon and the tier table. Null data is stored, but the widgets keep their earlier
// contents.
void ReplayUserInfoComponent::Initialize(EUtil::BattleSlotMode mode, std::shared_ptr<qoDB::ArenaRecordPlayerInfo> data) {
    _data = std::move(data);
    if (!_data) return;
    const qoDB::ArenaRecordPlayerInfo& d = *_data;
    // Other players' names are shown as typed, never as mark-up.
    if (label_NickName) label_NickName->set_text(engine::ui::UILabel::EscapeSymbols(d.Name()));
    if (label_GuildName) label_GuildName->set_text(engine::ui::UILabel::EscapeSymbols(d.GuildName));
    if (label_Trophy) label_Trophy->set_text(std::to_string(d.ArenaPoint));
    if (label_PowerPoint) label_PowerPoint->set_text(CFunc::T(d.PowerPoint, true));
    // A side without start info asks for the symbol of id 0.
    if (tex_Symbol) tex_Symbol->mainTexture = SkillPanelWidgets::GetSymbolIconTexture(d.StartInfo ? d.StartInfo->SkillSymbolID : 0, false);
    const bool fair = mode == EUtil::BattleSlotMode::FairArena;
    // The channel mark belongs to FairArena alone, and it is switched off explicitly because a
    // reused panel may still show it from an earlier record.
    if (obj_Channelcon && obj_Channelcon->activeSelf() != fair) obj_Channelcon->SetActive(fair);
    // The texture is replaced only when an icon is named and its load succeeds; otherwise the
    // former one stays.
    if (fair && tex_ChannelIcon && d.StartInfo && !d.StartInfo->wIcon.empty())
        if (engine::TexturePtr icon = UI::LoadTexture("icon", d.StartInfo->wIcon)) tex_ChannelIcon->mainTexture = icon;
    CFunc::SetTierUI(mode, d.Tier, d.ArenaPoint, tex_Tier.get(), label_Tier.get());
    CFunc::SetGridChSimple(grid_Chs.get(), d.battleUserUnits);
}
