/*
 * Builds the formation screen's panel about the opponent and the rewards, and fills it for a game
 * mode. BuildInto creates the nodes, then Initialize picks between the story and enemy group and
 * the guild war group and empties the reward grid. The Add methods append icons to that same grid,
 * so they have to run after Initialize. SetRewardType switches between the plain and the limited
 * header, and ShowRewardCaption then hides captions that have no icon beside them. Holding the
 * enemy symbol's name shows an information row that is made on first use.
 */
#include "screens/formation/StorymodeFormationComponent.h"

#include <string>

#include "enums/UiEnums.h"
#include "data/CostumeDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/UILayout.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "net/SocketHooks.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/formation/FormationInfoRows.h"
#include "state/ItemInfo.h"
#include "screens/formation/FormationCards.h"
#include "ui/widgets/UIListItem_Item.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/GuildMarkWidgets.h"
#include "screens/guildwar/GuildWarOpeners.h"
#include "data/GuildDataBase.h"
#include "engine/Templates.h"
#include "ui/widgets/UICommon.h"
#include "ui/framework/UI.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// The rows are built once and reused, so a camp's fifth and later buffs have no row to appear in.
constexpr int32_t kGuildBuffRows = 4;

using AdventureUi::SetText;  // a label found on an object

}  // namespace

StorymodeFormationComponent* StorymodeFormationComponent::BuildInto(GameObject& go) {
    auto* c = go.AddComponent<StorymodeFormationComponent>();
    c->obj_Group = Build::Child(go, "obj_Group");
    // The story line on top, the enemy's emblem (its portrait at the left) under it, then the
    // rewards: their caption at the left, their icons in a row after it.
    // The story's summary is a block of its own: a friendly room hides it and keeps the rest.
    c->obj_StoryInfo = Build::Child(c->obj_Group.get(), "obj_StoryInfo");
    c->spr_StoryLabelBG =
        Build::At(Build::Sprite(c->obj_StoryInfo.get(), "spr_StoryLabelBG", "tooltip_bg", 440, 36, 1), {0, 50, 0})->gameObject();
    auto* summary = Build::At(Build::Label(c->obj_StoryInfo.get(), "label_StoryDesc", "", 20, 400), {0, 50, 0});
    // The text shares its position with spr_StoryLabelBG and needs a depth that keeps it in front.
    summary->set_depth(3);
    c->label_StoryDesc = summary->gameObject();
    c->label_EnemySymbolName =
        Build::At(Build::Label(c->obj_Group.get(), "label_EnemySymbolName", "", 20), {0, 15, 0})->gameObject();
    // The enemy symbol's icon left of its name.
    c->tex_EnemySymbol = Build::At(Build::Texture(c->obj_Group.get(), "tex_EnemySymbol", 32, 32, 2), {-100, 15, 0});
    c->obj_LockSymbol = Build::Child(c->obj_Group.get(), "obj_LockSymbol");
    c->obj_LockSymbol->SetActive(false);
    c->obj_EnemySymbolInfoPos = Build::Child(c->obj_Group.get(), "obj_EnemySymbolInfoPos");
    // The symbol's name is what the finger holds to read the symbol's information.
    c->trigger_EnemySymbolInfo = c->label_EnemySymbolName;
    // The label gets no presses without a collider. The trigger added next does nothing until
    // InitSymbolTrigger gives it a handler.
    Build::Collider(c->trigger_EnemySymbolInfo.get());
    c->trigger_EnemySymbolInfo->AddComponent<FormationPressTrigger>();
    // Built without a sprite name; Initialize derives the name from the portrait.
    c->uTex = Build::At(Build::Sprite(c->obj_Group.get(), "uTex", "", 56, 56, 2), {-250, 30, 0})->gameObject();
    c->obj_GroupGuildWar = Build::Child(go, "obj_GroupGuildWar");
    // The attacked guild's mark: its icon over its background, where the portrait stands.
    c->tex_GuildBG = Build::At(Build::Texture(c->obj_GroupGuildWar.get(), "tex_GuildBG", 60, 60, 2), {-250, 30, 0});
    c->tex_GuildIcon = Build::At(Build::Texture(c->obj_GroupGuildWar.get(), "tex_GuildIcon", 48, 48, 3), {-250, 30, 0});
    c->obj_GroupGuildWar->SetActive(false);
    // Low enough that the reward icons (90 tall) stay clear of the emblem's name above them.
    c->obj_Reward = Build::At(Build::Child(go, "obj_Reward"), {0, -60, 0});
    auto* rewardText = Build::Label(c->obj_Reward.get(), "label_GetRewardText", "", 20);
    // Held by its left edge, so a longer translation grows to the right instead of moving its
    // start.
    UILayout::Anchor(rewardText, engine::ui::Pivot::Left, {-270, 0}, {}, {});
    c->label_GetRewardText = rewardText->gameObject();
    c->gird_Reward = Build::At(Build::Grid(c->obj_Reward.get(), "gird_Reward", 90, 0), {-100, 0, 0})->gameObject();
    // Has no children here. The plain header hangs on obj_Reward itself, which is why
    // SetRewardType switches that label separately.
    c->obj_NormalReward = Build::Child(c->obj_Reward.get(), "obj_NormalReward");
    c->obj_LimitReward = Build::Child(c->obj_Reward.get(), "obj_LimitReward");
    // A limited reward's header where the plain one stands, its count left under it.
    auto* limitText = Build::Label(c->obj_LimitReward.get(), "label_GetLimitRewardText", "", 20);
    UILayout::Anchor(limitText, engine::ui::Pivot::Left, {-270, 0}, {}, {});
    c->label_GetLimitRewardText = limitText->gameObject();
    auto* limit = Build::Label(c->obj_LimitReward.get(), "label_Limit", "", 18);
    UILayout::Anchor(limit, engine::ui::Pivot::Left, {-270, -24}, {}, {});
    c->label_Limit = limit->gameObject();
    c->obj_LimitReward->SetActive(false);  // until a stage's limit says otherwise
    c->obj_GuildBattleBuff = Build::Child(go, "obj_GuildBattleBuff");
    c->obj_GuildBattleBuff->SetActive(false);
    c->grid_GuildBattleBuff =
        Build::At(Build::Grid(c->obj_GuildBattleBuff.get(), "grid_GuildBattleBuff", 70, 0), {-100, -60, 0})->gameObject();
    for (int32_t i = 0; i < kGuildBuffRows; ++i) {
        GameObject* row = InstantiateGuildBuffRow(c->grid_GuildBattleBuff->transform());
        // A row that could not be made is left out, so guildbattleBuffs can be shorter than
        // kGuildBuffRows and its users go by its size.
        if (!row) continue;
        row->set_name("Buff_" + std::to_string(i));
        c->guildbattleBuffs.emplace_back(row);
    }
    return c;
}

// Call this before the Add methods, since it clears the icons they append. The buffs and the
// guild's mark are used only in a guild battle; the story key is ignored there.
void StorymodeFormationComponent::Initialize(::GameMode mode, const std::string& portrait,
                                             const std::string& storyKey, int32_t enemySymbol, int32_t rewardGroup,
                                             const std::vector<int32_t>& guildBuffs, int64_t guildId,
                                             int32_t guildIcon, int32_t guildBackground) {
    const std::string header =
        qoLocalization::Get(mode == ::GameMode::GuildRaid ? "Txt_Acquire_Possibility_Reward" : "Txt_Acquire_Reward");
    // Both headers get the same text, so whichever one SetRewardType shows reads correctly.
    SetText(label_GetRewardText.get(), header);
    SetText(label_GetLimitRewardText.get(), header);
    enemySymbolId = enemySymbol;
    // Running this on each Initialize is harmless, as it only replaces the handler. The handler
    // reads enemySymbolId when pressed, so it follows later changes.
    InitSymbolTrigger();
    const bool guildWar = mode == ::GameMode::GuildBattle;
    if (obj_Group) obj_Group->SetActive(!guildWar);
    if (obj_GroupGuildWar) obj_GroupGuildWar->SetActive(guildWar);
    // A camp whose owner carries no mark (icon 0) shows none, rather than asking for a mark 0.
    if (guildWar)
        CFunc::SetGuildMark(guildIcon > 0 ? guildId : 0, tex_GuildIcon.get(), guildIcon, tex_GuildBG.get(),
                            guildBackground);
    if (!guildWar) {
        // Without a story key the text and its background are hidden together, so no empty bar
        // stays behind.
        const bool story = !storyKey.empty();
        if (label_StoryDesc) label_StoryDesc->SetActive(story);
        if (spr_StoryLabelBG) spr_StoryLabelBG->SetActive(story);
        if (story) {
            // Keeps the key, not the translated text; OnClick_ShowStory looks it up again when the
            // popup opens.
            storyStr = storyKey;
            SetText(label_StoryDesc.get(), qoLocalization::Get(storyKey));
        }
    }
    // A symbol below 1 means there is none to show: a placeholder name and icon stand in, and the
    // arena without spells has a wording of its own.
    if (enemySymbol < 1) {
        SetText(label_EnemySymbolName.get(), qoLocalization::Get(mode == ::GameMode::NoSpellArena
                                                                     ? "Txt_Ui_Spell_Not_Available"
                                                                     : "Dat_Symbol_Name_null"));
        if (obj_LockSymbol) obj_LockSymbol->SetActive(true);
        if (engine::ui::UITexture* icon = tex_EnemySymbol.get()) icon->mainTexture = UI::LoadTexture("icon", "Icon_Spell_PVPEnemy");
    } else {
        if (engine::ui::UITexture* icon = tex_EnemySymbol.get())
            icon->mainTexture = SkillPanelWidgets::GetSymbolIconTexture(enemySymbol, false);
        if (auto row = SymbolDataBase::I().GetSkillSymbolData(enemySymbol))
            SetText(label_EnemySymbolName.get(), qoLocalization::Get(row->name));
    }
    auto* grid = gird_Reward.get() ? gird_Reward->GetComponent<engine::ui::UIGrid>() : nullptr;
    // Removes the icons of the previous stage; otherwise opening another stage would add its
    // rewards behind the old ones.
    if (grid) Util::UI::DestoryChildren(grid->transform());
    // A guild war shows the camp's buffs in place of rewards. In other modes a reward group of 0
    // or less adds nothing here and leaves the grid to the Add methods.
    if (guildWar) {
        EnemyGuildBattleBuffSetting(guildBuffs);
    } else if (rewardGroup > 0 && grid) {
        UICommon::SetReward(grid, rewardGroup, false, false, false);
    }
    // The portrait: the sprite of that name (never written out as a text).
    std::string name = portrait;
    // Removes each "Sp_". The search resumes at the same position because the erase has moved the
    // rest of the name there: "Sp_A_Sp_B" becomes "A_Sp_B", then "A_B".
    for (size_t at = name.find("Sp_"); at != std::string::npos; at = name.find("Sp_", at)) name.erase(at, 3);
    // "Sp_Knight" ends up as "Icon_Knight_L". An empty portrait gives "Icon__L", but its object is
    // hidden below, so that name is not seen.
    portraitTexture = "Icon_" + name + "_L";
    if (engine::GameObject* art = uTex.get()) {
        // A stage without a portrait shows none rather than an empty box.
        art->SetActive(!name.empty());
        if (auto* sprite = art->GetComponent<engine::ui::UISprite>()) sprite->set_spriteName(portraitTexture);
    }
}

namespace {

// Greys an icon and puts the received mark on it.
void MarkReceived(GameObject* icon) {
    if (!icon) return;
    UICommon::SetGray(icon, false);
    // The child's name tells whether the mark is already there. AddCollectionRewardItem walks the
    // whole grid and can reach an icon that was marked before, which must not get a second mark.
    if (!icon->transform()->Find("ListItem_Confirm")) {
        GameObject* mark = Build::Child(icon, "ListItem_Confirm");
        mark->transform()->set_localPosition(engine::Vector3(0, 0, 0));
    }
}

}  // namespace

// Appends to the icons already in the grid, so several lists can be added one after another. Null
// items are skipped.
void StorymodeFormationComponent::AddRewardItems(const std::vector<std::shared_ptr<qoDB::ItemInfo>>& items,
                                                 bool limit) {
    auto* grid = gird_Reward.get() ? gird_Reward->GetComponent<engine::ui::UIGrid>() : nullptr;
    if (!grid) return;
    for (const auto& item : items) {
        if (!item) continue;
        GameObject* icon = UICommon::MakeIcon(grid->transform(), item, false);
        // Under a limit, an item with ShowAmount 0 is marked as received, and one with 1 stays
        // normal. Reward points are exempt and stay unmarked even at 0, and without a limit the
        // amount is not looked at.
        if (icon && limit && item->ShowAmount < 1 && item->ItemType != EUtil::ItemType::RewardPoint) MarkReceived(icon);
    }
    // Laid out once after the loop, when all new icons are in place.
    grid->Reposition();
}

// Here received is one answer for the whole list: finished marks each icon added by this call,
// where AddRewardItems decides item by item.
void StorymodeFormationComponent::AddInagemRewardItems(const std::vector<std::shared_ptr<qoDB::InGameReward>>& rewards,
                                                       bool limit, bool finished) {
    auto* grid = gird_Reward.get() ? gird_Reward->GetComponent<engine::ui::UIGrid>() : nullptr;
    if (!grid) return;
    for (const auto& reward : rewards) {
        if (!reward || !reward->Info) continue;
        GameObject* icon = UICommon::MakeIcon(grid->transform(), reward->Info, false);
        if (!icon) continue;
        if (limit && finished) MarkReceived(icon);
        if (auto* item = icon->GetComponent<UIListItem_Item>()) item->SetSpecialReward2(reward->IsSpecial);
    }
    grid->Reposition();
}

void StorymodeFormationComponent::InitSymbolTrigger() {
    auto* trigger =
        trigger_EnemySymbolInfo.get() ? trigger_EnemySymbolInfo->GetComponent<FormationPressTrigger>() : nullptr;
    // The handler captures this, so the trigger must not fire once this component is gone.
    // BuildInto puts both under the same object.
    if (trigger) trigger->onPress = [this](bool pressed) { OnClick_EnemySymbolInfo(pressed); };
}

void StorymodeFormationComponent::AddCollectionRewardItem(::GameMode mode, bool limit, bool isStoryNormalMode) {
    auto* grid = gird_Reward.get() ? gird_Reward->GetComponent<engine::ui::UIGrid>() : nullptr;
    if (!grid) return;
    UICommon::AddCollectionRewards(grid, mode, isStoryNormalMode, false, false);
    if (!limit) return;
    // Goes over the whole grid, not just the icons added above, so icons from earlier Add calls
    // are marked too when their id falls in the ranges below.
    for (int32_t i = 0; i < grid->transform()->childCount(); ++i) {
        GameObject* icon = grid->transform()->GetChild(i)->gameObject();
        const auto item = UICommon::IconInfo(icon);
        // A child that carries no item information cannot be matched by id and is passed over.
        if (!item) continue;
        const int32_t id = item->ItemID;
        // Event currencies (100-140) and their preview items (400-500).
        if ((id >= 100 && id <= 140) || (id >= 400 && id <= 500)) MarkReceived(icon);
    }
}

// count is what has been used up of total. Both matter only under a limit; otherwise the count
// label is left as it was, hidden with its parent.
void StorymodeFormationComponent::SetRewardType(bool limit, int32_t count, int32_t total) {
    if (obj_NormalReward) obj_NormalReward->SetActive(!limit);
    if (obj_LimitReward) obj_LimitReward->SetActive(limit);
    // One header at a time: the limited one carries its own.
    if (label_GetRewardText) label_GetRewardText->SetActive(!limit);
    if (!limit) return;
    // Never below zero: count 1 of total 3 shows "(2/3)", and count 5 of total 3 shows "(0/3)".
    const int32_t left = total - count > 0 ? total - count : 0;
    SetText(label_Limit.get(), "(" + std::to_string(left) + "/" + std::to_string(total) + ")");
}

// Call this after the icons are added and SetRewardType has run: it reads the grid's children and
// whether obj_LimitReward is active.
void StorymodeFormationComponent::ShowRewardCaption() {
    const engine::Transform* grid = gird_Reward.get() ? gird_Reward->transform() : nullptr;
    bool any = false;
    // Only active icons count, and the first one found ends the loop. Without a grid the answer
    // stays false and both captions are hidden.
    for (int32_t i = 0; grid && i < grid->childCount() && !any; ++i) any = grid->GetChild(i)->gameObject()->activeSelf();
    const bool limited = obj_LimitReward && obj_LimitReward->activeSelf();
    if (label_GetRewardText) label_GetRewardText->SetActive(any && !limited);
    // Needs no check for limited: this label is a child of obj_LimitReward, which hides it while
    // the plain header is in use.
    if (label_GetLimitRewardText) label_GetLimitRewardText->SetActive(any);
}

// Takes over the place of the rewards, so obj_Reward is hidden as a whole, headers included.
void StorymodeFormationComponent::EnemyGuildBattleBuffSetting(const std::vector<int32_t>& buffs) {
    if (obj_Reward) obj_Reward->SetActive(false);
    if (obj_GuildBattleBuff) obj_GuildBattleBuff->SetActive(true);
    for (size_t i = 0; i < guildbattleBuffs.size(); ++i) {
        GameObject* row = guildbattleBuffs[i].get();
        if (!row) continue;
        // With two buffs, rows 0 and 1 are shown and rows 2 and 3 hidden. Hiding matters because
        // the rows are reused and may still hold an earlier camp's buffs.
        const bool shown = i < buffs.size();
        if (shown && GuildDataBase::HasInstance()) InitGuildBuffRow(row, buffs[i]);
        row->SetActive(shown);
    }
    // Runs after the loop so that the layout sees which rows are finally shown.
    if (auto* grid = grid_GuildBattleBuff.get() ? grid_GuildBattleBuff->GetComponent<engine::ui::UIGrid>() : nullptr)
        grid->Reposition();
}

void StorymodeFormationComponent::OnClick_ShowStory() {
    SocketHooks::CommonPopup(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES, qoLocalization::Get(storyStr),
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// Called with true when the press begins and false when it ends. The row is made on the first
// press and kept, so later presses only refill and show it.
void StorymodeFormationComponent::OnClick_EnemySymbolInfo(bool show) {
    if (show && !listItem_EnemySymbolInfo)
        if (auto* row = UIListItem_SymbolInfo::Make(obj_EnemySymbolInfoPos.get()))
            listItem_EnemySymbolInfo = row->gameObject();
    GameObject* row = listItem_EnemySymbolInfo.get();
    // Covers a release with no row made yet, and a row that could not be made.
    if (!row) return;
    if (show) {
        Debug::Log("OnClick_EnemySymbolInfo : " + std::to_string(enemySymbolId), DLogType::Log);
        // Filled on each press, since Initialize may have changed the symbol since the last one.
        // The component is used unchecked because the row comes from UIListItem_SymbolInfo::Make
        // above.
        row->GetComponent<UIListItem_SymbolInfo>()->SetSymbolInfo(enemySymbolId);
    }
    // Comes after the refill, so the row does not appear with the previous enemy's symbol.
    row->SetActive(show);
}
