/*
 * Builds the formation screens' small info rows and fills them with localized text, icons and
 * skill or monster values. Builders registered under template names create the child objects and
 * store them in the component's refs; a Make function then instantiates the template under a
 * parent and writes into those refs. The raid monster panel sits on top of this: it turns a list
 * of skill ids into boss skill rows in a grid and shows attack and health beside them, once per
 * panel. The required-unit popup has its own builder and must be opened before it is filled. Most
 * missing data leaves a part blank or falls back to a placeholder, so callers mainly have to
 * handle a null row.
 */
#include "screens/formation/FormationInfoRows.h"

#include <charconv>
#include <cmath>
#include <string>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "data/CostumeDataBase.h"
#include "data/GuildDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/SkillCommonData.h"
#include "data/SkillDataBase.h"
#include "data/WinConditionData.h"
#include "data/UnitDataBase.h"
#include "data/WorldRaidDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/units/UIListItem_Ch_S_Simple.h"
#include "state/SkillDescText.h"
#include "state/BattleStartRecords.h"
#include "state/RaidRankingRecords.h"
#include "state/UnitStat.h"
#include "engine/ui/UIScrollView.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"
#include "engine/ui/UIWidget.h"

using engine::GameObject;
using engine::ui::Build;
using engine::ui::UILabel;

namespace {

// The ActionType value that lights a relic's passive marker; every other value lights the active
// one.
constexpr int32_t kPassive = 100;

using AdventureUi::SetText;  // a label found on an object

// Shared first step of the Make functions. It gives null when there is no parent, when the
// template yields no object, or when the object carries no T, so callers test the result before
// filling it. Position and scale are reset so that the row starts at its parent's origin at full
// size.
template <class T>
T* MakeRow(std::string_view templ, GameObject* parent) {
    if (!parent) return nullptr;
    GameObject* go = engine::Object::Instantiate(templ, parent->transform());
    if (!go) return nullptr;
    go->transform()->set_localPosition(engine::Vector3(0, 0, 0));
    go->transform()->set_localScale(engine::Vector3(1, 1, 1));
    return go->GetComponent<T>();
}

// Hands back the label's object rather than the label, because the rows keep their texts as
// GameObject refs and SetText looks the label up again. The text starts empty and is filled by the
// row's own setter.
GameObject* Text(GameObject& root, const char* name, int32_t width = 0) {
    return Build::Label(root, name, "", 20, width)->gameObject();
}

// A one-line text of a list row, kept inside its slot.
GameObject* RowText(GameObject& root, const char* name, int32_t fontSize, int32_t width, engine::Vector3 at) {
    // The slot is 6 units taller than the font size, so an 18 point name gets a height of 24 and a
    // 15 point description gets 21. Changing a font size therefore also changes how close
    // neighbouring lines come.
    UILabel* label = UILayout::FitLabel(Build::Label(root, name, "", fontSize), width, fontSize + 6);
    label->set_depth(3);
    return Build::At(label, at)->gameObject();
}

// The list row's plate, under its icon and texts.
void RowBackground(GameObject& root) {
    // Depth 1 keeps the plate behind the icons at depth 2 and the RowText labels at depth 3.
    Build::Sprite(root, "BG", "listitem_bg", 400, 84, 1);
}

// A picture of an asset category; a missing one leaves the texture empty.
void ShowIcon(engine::ui::UITexture* tex, std::string_view category, const std::string& name) {
    if (tex) tex->mainTexture = UI::LoadTexture(category, name);
}

// The bool exists only for its initializer: running the lambda during static initialization
// registers the builders, and the value itself is not read. The names used here are the same
// kTemplate constants that MakeRow is given, so the two cannot drift apart.
[[maybe_unused]] const bool kFormationInfoRowTemplates = [] {
    engine::Templates::Register(std::string(UIListItem_SymbolInfo::kTemplate), [](GameObject& root) {
        auto* r = root.AddComponent<UIListItem_SymbolInfo>();
        r->tex_Symbol = Build::Texture(root, "tex_Symbol", 60, 60)->gameObject();
        r->label_SymbolName = Text(root, "label_SymbolName");
        r->label_SymbolDesc = Text(root, "label_SymbolDesc", 300);
    });
    engine::Templates::Register(std::string(UIListItem_WorldRaid_Relic::kTemplate), [](GameObject& root) {
        root.set_layer(Build::kUILayer);
        auto* r = root.AddComponent<UIListItem_WorldRaid_Relic>();
        // The icon with its level under it at the left; the name over the two descriptions beside it.
        RowBackground(root);
        // Taking the positions as centres, the 56 wide icon covers x from -188 to -132 and the 280
        // wide texts cover -100 to 180, both inside the 400 wide plate. Vertically the name covers
        // 16 to 40, the first description -6.5 to 14.5 and the second -32.5 to -11.5, so the three
        // lines do not overlap.
        r->uSkillTex = Build::At(Build::Texture(root, "uSkillTex", 56, 56, 2), engine::Vector3(-160, 8, 0));
        r->uLv = RowText(root, "uLv", 14, 70, {-160, -32, 0});
        r->gActive = Build::Child(root, "gActive");
        r->gPassive = Build::Child(root, "gPassive");
        r->uSkillName = RowText(root, "uSkillName", 18, 280, {40, 28, 0});
        r->uSkillDesc1 = RowText(root, "uSkillDesc1", 15, 280, {40, 4, 0});
        r->uSkillDesc2 = RowText(root, "uSkillDesc2", 15, 280, {40, -22, 0});
        r->Btn_Equip = Build::Child(root, "Btn_Equip");
        r->Btn_Equip_Ing = Build::Child(root, "Btn_Equip_Ing");
    });
    engine::Templates::Register(std::string(UIListItem_WorldRaid_Gimmick::kTemplate), [](GameObject& root) {
        root.set_layer(Build::kUILayer);
        auto* r = root.AddComponent<UIListItem_WorldRaid_Gimmick>();
        RowBackground(root);
        r->uSkillTex = Build::At(Build::Texture(root, "uSkillTex", 56, 56, 2), engine::Vector3(-160, 0, 0));
        r->uSkillName = RowText(root, "uSkillName", 18, 280, {40, 16, 0});
        r->uSkillDesc = RowText(root, "uSkillDesc", 15, 280, {40, -14, 0});
    });
    engine::Templates::Register(std::string(UIListItem_WeeklyBuff_Formation::kTemplate), [](GameObject& root) {
        root.set_layer(Build::kUILayer);
        auto* r = root.AddComponent<UIListItem_WeeklyBuff_Formation>();
        r->buffIcon = Build::At(Build::Texture(root, "buffIcon", 48, 48, 2), engine::Vector3(-170, 0, 0));
        r->jobIcon = Build::At(Build::Texture(root, "jobIcon", 20, 20, 3), engine::Vector3(-150, -18, 0));
        r->jobIcon->gameObject()->SetActive(false);
        r->fxBuff = Build::Child(root, "fxBuff");
        // The effect marker starts hidden; Initialize switches it by its effect argument.
        r->fxBuff->SetActive(false);
        r->buffDesc = Build::At(Text(root, "buffDesc", 320), engine::Vector3(30, 0, 0));
    });
    engine::Templates::Register(std::string(UIListItem_Gimmick::kTemplate), [](GameObject& root) {
        root.set_layer(Build::kUILayer);
        auto* r = root.AddComponent<UIListItem_Gimmick>();
        // The button lies at depth 2 under the picture at depth 3 and is 80 units wide against 72,
        // so it reaches a little past the picture on each side. Its click goes to this row's own
        // OnClick_Gimmick.
        Build::Button(root, "btn_Gimmick", {}, r, &UIListItem_Gimmick::OnClick_Gimmick, 80, 80, 2);
        r->tex_Gimmick = Build::Texture(root, "tex_Gimmick", 72, 72, 3);
        r->UIBlockInfo = Build::Child(root, "UIBlockInfo");
        r->label_GimmickName = Text(*r->UIBlockInfo.get(), "label_GimmickName");
        r->label_GimmickDesc = Text(*r->UIBlockInfo.get(), "label_GimmickDesc", 300);
        // The tooltip starts closed and is opened by the first click that finds isTooltip set.
        r->UIBlockInfo->SetActive(false);
    });
    engine::Templates::Register(std::string(UIListItem_BossSkill::kTemplate), [](GameObject& root) {
        root.set_layer(Build::kUILayer);
        auto* r = root.AddComponent<UIListItem_BossSkill>();
        // The icon in its frame at the row's left (the card frame behind it, its rim showing round
        // the icon), the name over the description beside it.
        r->spr_Frame = Build::At(Build::Sprite(root, "spr_Frame", "Frame_Card", 72, 72, 1), engine::Vector3(-160, 0, 0));
        r->tex_SkillIcon = Build::At(Build::Texture(root, "tex_SkillIcon", 64, 64, 2), engine::Vector3(-160, 0, 0));
        r->label_SkillName = Build::At(Text(root, "label_SkillName", 280), engine::Vector3(50, 22, 0));
        r->label_SkillDesc = Build::At(Text(root, "label_SkillDesc", 280), engine::Vector3(50, -24, 0));
    });
    return true;
}();

// Builds the popup's objects and stores the two that Initialize fills, the card and the line. Both
// hang from the frame's bodyTop, 50 and 130 units below it, and the close button takes its height
// from the frame's title, so they follow if the frame's layout changes.
void BuildNeeded(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 160);
    auto* p = root.AddComponent<UICharacterNeededpopup>();
    // The unit's card over the line that names it, the close button at the frame's corner.
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 520, 320, 0);
    GameObject* card = Build::Child(root, "com_UnitIcon");
    card->transform()->set_localPosition({0, frame.bodyTop.y - 50, 0});
    p->com_UnitIcon = UIListItem_Ch_S_Simple::Make(card);
    p->label_NeedUnit = Build::At(Text(root, "label_NeedUnit", 460), {0, frame.bodyTop.y - 130, 0});
    p->label_NeedUnit->GetComponent<UILabel>()->set_depth(2);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UICharacterNeededpopup::OnClick_Exit, 50, 50, 3),
              {230, frame.title.y, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UICharacterNeededpopup, BuildNeeded);

// ---- symbol ---------------------------------------------------------------------------------------

UIListItem_SymbolInfo* UIListItem_SymbolInfo::Make(GameObject* parent) {
    return MakeRow<UIListItem_SymbolInfo>(kTemplate, parent);
}

// The placeholder takes the same path as a real symbol. Icon, name, description and iconName are
// thus all rewritten on every call, and nothing of an earlier symbol stays on a reused row.
void UIListItem_SymbolInfo::SetSymbolInfo(int32_t symbolId) {
    if (symbolId > 0)
        if (auto row = SymbolDataBase::I().GetSkillSymbolData(symbolId)) {
            SetSybolInfo(row->icon, row->name, row->desc);
            return;
        }
    SetSybolInfo("Icon_Spell_PVPEnemy", "Dat_Symbol_Name_null", "Dat_Symbol_Name_null_info");
}

void UIListItem_SymbolInfo::SetSybolInfo(const std::string& icon, const std::string& nameKey,
                                         const std::string& descKey) {
    // Remembered before the texture object is looked up, so iconName tells the requested icon even
    // when there is nothing to draw it on.
    iconName = icon;
    if (GameObject* tex = tex_Symbol.get()) ShowIcon(tex->GetComponent<engine::ui::UITexture>(), "icon", icon);
    SetText(label_SymbolName.get(), qoLocalization::Get(nameKey));
    auto* desc = label_SymbolDesc.get() ? label_SymbolDesc->GetComponent<UILabel>() : nullptr;
    if (!desc) return;
    // Measured at its natural height each time: the row is reused for other symbols.
    desc->set_overflowMethod(UILabel::Overflow::ResizeHeight);
    desc->set_text(qoLocalization::Get(descKey));
    Debug::Log("heght :" + std::to_string(desc->height()), DLogType::Log);
    // The height read here is the natural one, since the label was set to grow before its text was
    // assigned. A text of 120 units exceeds descHeight (80) and keeps growing, while one of 60, or
    // of exactly 80, gets a fixed box of 80.
    if (desc->height() > descHeight) {
        desc->set_overflowMethod(UILabel::Overflow::ResizeHeight);
    } else {
        desc->set_overflowMethod(UILabel::Overflow::ShrinkContent);
        desc->set_height(descHeight);
    }
}

// ---- relic ----------------------------------------------------------------------------------------

UIListItem_WorldRaid_Relic* UIListItem_WorldRaid_Relic::Make(GameObject* parent, int32_t skillId,
                                                             const std::string& descKey, int32_t level) {
    auto* r = MakeRow<UIListItem_WorldRaid_Relic>(kTemplate, parent);
    if (!r) return nullptr;
    SetText(r->uLv.get(), base::CsFormat::Format("Lv. {0}", 1));
    const auto skill = SkillDataBase::I().GetSkillData(skillId);
    ShowIcon(r->uSkillTex.get(), "icon", skill ? skill->IconName : std::string());
    if (skill) {
        // One flag drives both markers, so exactly one of them is on when the skill exists.
        const bool passive = skill->ActionType == kPassive;
        r->gPassive->SetActive(passive);
        r->gActive->SetActive(!passive);
        SetText(r->uSkillName.get(), qoLocalization::Get(skill->NameID));
        // The relic fires in the raid's real-time battle: its values at the relic's level there.
        if (const auto common = CommonModel::SkillCommonData::Create(skillId, level, 0, 0, qoDB::BattleMode::Real)) {
            // With unit ids 0 no unit of the player values the lines: a relic belongs to no unit,
            // so its values stand plain (the skill's own unit is not asked for).
            std::string desc = SkillDescText::GetSkillDescSimple(*common, false, ::GameMode::None);
            // The lines of the skill's state group are added for every action type except kStat.
            // When no lines come back, the description above stands alone.
            if (common->ActionType() != SkillDescText::kStat)
                if (auto lines = SkillDescText::GetAbStateGroupSkillDesc(common->GroupData().get(), false, 0, {},
                                                                         ::GameMode::None))
                    desc += *lines;
            // The empty test has to come first, because back() on an empty string is undefined. At
            // most one closing line break is removed here.
            if (!desc.empty() && desc.back() == '\n') desc.pop_back();
            SetText(r->uSkillDesc2.get(), desc);
        }
    } else {
        // A relic without its skill row shows its own description only.
        r->gPassive->SetActive(false);
        r->gActive->SetActive(false);
    }
    SetText(r->uSkillDesc1.get(), qoLocalization::Get(descKey));
    // Both button objects are set on every Make, so the result does not depend on how the template
    // left them: the row shows Btn_Equip_Ing and hides Btn_Equip.
    r->Btn_Equip->SetActive(false);
    r->Btn_Equip_Ing->SetActive(true);
    return r;
}

// ---- world raid gimmick ----------------------------------------------------------------------------

UIListItem_WorldRaid_Gimmick* UIListItem_WorldRaid_Gimmick::Make(GameObject* parent, const WorldRaidEnvGimmick& gimmick) {
    auto* r = MakeRow<UIListItem_WorldRaid_Gimmick>(kTemplate, parent);
    if (!r) return nullptr;
    // The texture name and both text keys come straight from the gimmick's own record, so no skill
    // lookup is involved here, unlike in UIListItem_Gimmick.
    ShowIcon(r->uSkillTex.get(), "icon", gimmick.textureName);
    SetText(r->uSkillName.get(), qoLocalization::Get(gimmick.nameKey));
    SetText(r->uSkillDesc.get(), qoLocalization::Get(gimmick.descKey));
    return r;
}

// ---- season and weekly buffs ------------------------------------------------------------------------

UIListItem_WeeklyBuff_Formation* UIListItem_WeeklyBuff_Formation::Make(GameObject* parent) {
    return MakeRow<UIListItem_WeeklyBuff_Formation>(kTemplate, parent);
}

void UIListItem_WeeklyBuff_Formation::Initialize(const SkillBuffData& buff, bool effect) {
    // A picture that fails to load leaves the current texture in place. This differs from
    // ShowIcon, which assigns whatever the load returned, even nothing.
    if (buffIcon.get())
        if (engine::TexturePtr icon = UI::LoadTexture("icon", buff.buffIconName)) buffIcon->mainTexture = icon;
    if (fxBuff.get()) fxBuff->SetActive(effect);
    // The group is a local handed over by address, so the pointer is good only until Initialize
    // returns. The description text named by buffDescId is passed along with it to be combined
    // with the group's values.
    const CommonModel::AbStateGroupCommonData group(buff.buffSkillAbStateGroupId, 1, 1);
    SetText(buffDesc.get(),
            SkillDescText::GetSkillDescSimple(&group, qoLocalization::Get(buff.buffDescId), true, ::GameMode::None));
}

// ---- gimmick --------------------------------------------------------------------------------------

UIListItem_Gimmick* UIListItem_Gimmick::Make(GameObject* parent, const std::string& nameKey,
                                             const std::string& descKey) {
    auto* r = MakeRow<UIListItem_Gimmick>(kTemplate, parent);
    if (!r) return nullptr;
    // One key that is not empty is enough to make a tooltip. With both empty the labels are left
    // untouched and OnClick_Gimmick does nothing.
    r->isTooltip = !nameKey.empty() || !descKey.empty();
    if (r->isTooltip) {
        SetText(r->label_GimmickName.get(), qoLocalization::Get(nameKey));
        SetText(r->label_GimmickDesc.get(), qoLocalization::Get(descKey));
    }
    return r;
}

// Follows a chain from the gimmick's skill to its state group, the group's first state and that
// state's tooltip row. A break at any link leaves both keys empty, so the other Make builds a row
// with a picture but no tooltip. Later states of the group are not consulted.
UIListItem_Gimmick* UIListItem_Gimmick::Make(GameObject* parent, const AiGimmickSkillData& gimmick) {
    std::string nameKey, descKey;
    if (SkillDataBase::HasInstance())
        if (auto skill = SkillDataBase::I().GetSkillData(gimmick.SKillID))
            if (auto states = SkillDataBase::I().GetSkillAbStateDatasByGroupID(skill->SkillAbStateGroupID);
                states && !states->empty())
                if (auto tip = SkillDataBase::I().GetSkillToolTipData(states->front().SkillToolTip)) {
                    nameKey = tip->Name;
                    descKey = tip->Desc;
                }
    UIListItem_Gimmick* r = Make(parent, nameKey, descKey);
    // The picture is set after the row exists and only if it loaded; otherwise the texture stays
    // as the template made it.
    if (r && r->tex_Gimmick.get())
        if (engine::TexturePtr picture = UI::LoadTexture("image", gimmick.Formation_IconName))
            r->tex_Gimmick->mainTexture = picture;
    return r;
}

// Each click flips the block, so a first click opens it and a second closes it. Rows without a
// tooltip ignore clicks.
void UIListItem_Gimmick::OnClick_Gimmick() {
    if (!isTooltip || !UIBlockInfo) return;
    UIBlockInfo->SetActive(!UIBlockInfo->activeSelf());
}

// ---- boss skill -----------------------------------------------------------------------------------

UIListItem_BossSkill* UIListItem_BossSkill::Make(int32_t id, int32_t grade, int32_t level, int32_t engrave,
                                                 GameObject* parent, ::GameMode mode) {
    auto* r = MakeRow<UIListItem_BossSkill>(kTemplate, parent);
    if (!r) return nullptr;
    r->gameObject()->set_name("ListItem_BossSkill");
    r->skillId = id;
    // The skill at its level, grade and engraving in the battle kind the mode is fought in: a
    // real-time mode shows the real-time description.
    const auto skill = CommonModel::SkillCommonData::Create(
        id, level, grade, engrave, qoDB::GameModeRules::IsBMode(mode) ? qoDB::BattleMode::Real : qoDB::BattleMode::Turn);
    if (!skill) return r;
    SetText(r->label_SkillName.get(), qoLocalization::Get(skill->Data().NameID));
    if (r->tex_SkillIcon.get()) r->tex_SkillIcon->mainTexture = SkillPanelWidgets::GetSkillIconTexture(skill->Data(), 0);
    // A skill of category 0 has a plain description; the others carry level values.
    std::string desc = skill->Data().Category != 0 ? SkillDescText::GetSkillDescSimple(*skill, false, ::GameMode::None)
                                                   : qoLocalization::Get(skill->DescID());
    // Without the description's closing line break, which would push its text up into the name.
    while (!desc.empty() && (desc.back() == '\n' || desc.back() == ' ')) desc.pop_back();
    SetText(r->label_SkillDesc.get(), desc);
    return r;
}

// ---- raid monster panel ---------------------------------------------------------------------------

void RaidMonsterInfoPopupComponent::Initialize(const qoDB::UserGuildRaidBossData& boss, double hpRatio,
                                               const GuildRaidStageData& stage) {
    // Both Initialize overloads share this flag, so the first call on either one wins and later
    // calls change nothing, not even with another boss or health ratio.
    if (init) return;
    init = true;
    (void)boss;
    // The user's boss record is not read: the skills and the monster id come from the stage, and
    // the health that is left comes in as hpRatio.
    MakeRows(stage.SkillInfo, ::GameMode::GuildRaid);
    ShowStat(stage.aiMonsterId, ::GameMode::GuildRaid, hpRatio);
}

void RaidMonsterInfoPopupComponent::Initialize(const std::vector<std::string>& skillIds, ::GameMode mode, int32_t aiId) {
    if (init) return;
    init = true;
    std::vector<int32_t> ids;
    for (const auto& text : skillIds) {
        int32_t id = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
        // Two tests are needed. The error code catches text without leading digits and values
        // beyond int32, such as "3000000000"; the end test catches leftovers, as in "12a", where
        // 12 is parsed but the "a" remains. A bad entry is skipped and the others keep their
        // order.
        if (ec != std::errc() || end != text.data() + text.size()) {
            Debug::LogError("RaidMonsterInfo: a skill id that is not a number is skipped: " + text);
            continue;
        }
        ids.push_back(id);
    }
    MakeRows(ids, mode);
    // This overload knows no earlier damage, so the boss is shown at full health.
    ShowStat(aiId, mode, 1.0);
}

void RaidMonsterInfoPopupComponent::MakeRows(const std::vector<int32_t>& ids, ::GameMode mode) {
    GameObject* grid = grid_Skills.get();
    if (!grid) return;
    // The loop ends because DestroyImmediate takes the child out at once and childCount falls. A
    // deferred destroy would leave the count unchanged and the loop would not finish.
    while (grid->transform()->childCount() > 0)
        engine::Object::DestroyImmediate(grid->transform()->GetChild(0)->gameObject());
    // Rows are made in the order of the ids, each at grade 1, level 0 and engraving 0.
    for (int32_t id : ids) UIListItem_BossSkill::Make(id, 1, 0, 0, grid, mode);
    // The rows get their places before the scroll view is reset, since the reset works from where
    // the content lies.
    if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
    // A long list starts at its first skill.
    if (engine::ui::UIScrollView* sv = sv_Skills.get()) sv->ResetPosition();
}

// The stats stay unset for aiId 0, without a monster database, or when the id has no row, and both
// labels are then cleared rather than showing zero. For a real-time mode the team's modAp and
// modHp are not passed on; for a turn mode they are.
void RaidMonsterInfoPopupComponent::ShowStat(int32_t aiId, ::GameMode mode, double hpRatio) {
    std::optional<qoDB::StatInfo> stat;
    if (aiId != 0 && MonsterDataBase::HasInstance())
        if (const auto boss = MonsterDataBase::I().GetAIUnitData(aiId))
            // The boss is the team's first monster, at the stats of the battle kind the mode is fought in.
            stat = qoDB::GameModeRules::IsBMode(mode)
                       ? UnitStat::GetStatValueRT(boss->Monster1, true, boss->Level1, boss->Grade1, boss->ID)
                       : UnitStat::GetStatValue(boss->Monster1, true, boss->Level1, boss->Grade1, boss->ID,
                                                boss->modAp, boss->modHp);
    // The health the boss has left: a guild raid boss already fought keeps its wounds.
    const double ratio = std::clamp(hpRatio, 0.0, 1.0);
    // Without a value the whole line is empty, caption included, so no lone caption is left on the
    // panel.
    const auto line = [](const char* key, const std::optional<int64_t>& value) {
        return value ? qoLocalization::Get(key) + " " + CFunc::T(*value, true) : std::string();
    };
    // The cast drops any fraction of the attack, while the health below is rounded up.
    if (UILabel* l = label_Attack.get())
        l->set_text(line("Txt_Stat_AP", stat ? std::optional<int64_t>(static_cast<int64_t>(stat->AP())) : std::nullopt));
    // Rounding up keeps a boss with a sliver of health from reading 0: 1000 health at a ratio of
    // 0.0001 is 0.1 and shows as 1. Only a ratio of 0, or no health at all, shows 0.
    if (UILabel* l = label_Hp.get())
        l->set_text(line("Txt_Stat_HP", stat ? std::optional<int64_t>(static_cast<int64_t>(std::ceil(stat->HP() * ratio)))
                                             : std::nullopt));
}

void RaidMonsterInfoPopupComponent::OnClick_Exit() {
    // The panel is hidden, not emptied. Its rows, its stat lines and the init flag stay, so
    // activating it again shows the same content.
    gameObject()->SetActive(false);
}

// ---- required unit --------------------------------------------------------------------------------

void UICharacterNeededpopup::Init(int32_t unitId) {
    // The popup is opened before its instance is asked for, and the filling is skipped if there is
    // still none.
    SetActive(true);
    if (UICharacterNeededpopup* p = GetInst()) p->Initialize(unitId);
}

void UICharacterNeededpopup::Initialize(int32_t unitId) {
    if (UIListItem_Ch_S_Simple* card = com_UnitIcon.get()) card->Init(unitId, -1);
    const auto row = UnitDataBase::GetUnitMetaData(unitId);
    // A unit without a data row is named by its number, so id 1234 reads "1234" and the line still
    // tells which unit is meant.
    const std::string name = row ? qoLocalization::Get(row->NameID) : std::to_string(unitId);
    std::string text = qoLocalization::Get("Txt_FormationPopup_Need_Unit");
    // Only the first "{0}" is replaced, and the 3 is the length of that marker. A translation
    // without the marker is shown as it is, without the unit's name.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
    SetText(label_NeedUnit.get(), text);
}
