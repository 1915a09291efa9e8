/*
 * Builds and drives the widgets of the world map: chapters, seasons, normal and hard stage rows,
 * the chapter-change item, the hard mode's star-reward bar and the stage lock popup. Builders at
 * the end create the row and change-item objects with their marks hidden and register them as
 * templates; the Make methods instantiate those, and the owner then fills them through the Init
 * and Set calls. What shows is derived by comparing stage ids and chapter numbers with the
 * player's progress, so ids must rise along the road. The widgets toggle prepared objects rather
 * than creating new ones, apart from reward icons. Presses on rewards send a request and leave the
 * stored reward state as it is.
 */
#include "screens/adventure/WorldMapWidgets.h"
#include "ui/framework/UI.h"

#include <algorithm>
#include <cstdio>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "flow/Managers.h"
#include "data/ItemTables.h"
#include "data/StoryDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "net/BattleContentRequests.h"
#include "net/KingdomRewardRequests.h"
#include "screens/adventure/AdventureUi.h"
#include "state/StoryProgress.h"
#include "screens/adventure/UIWorldMap.h"
#include "screens/inventory/InventoryChecks.h"
#include "ui/widgets/ContentLocks.h"
#include "ui/widgets/UIListItem_Item.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/StageClearRecords.h"
#include "state/User.h"
#include "state/qoTables.h"

using AdventureUi::SetText;
using AdventureUi::Show;
using engine::Vector3;
using engine::ui::Build;

namespace {

// Borrowed pointer into the login tables, null while there is no table or user. It is fetched anew
// for each question, so nobody here holds it across a table change.
const qoDB::User* RowPlayer() {
    const qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo.get() : nullptr;
}
// Without a user the next stage is 0, which the callers pass on as an ordinary id to look up.
int32_t RowNext() {
    const qoDB::User* u = RowPlayer();
    return u ? u->nextNormalStoryPvEId : 0;
}
// Sweeping reaches up to and including the user's auto-clear stage: with autoClearStagePvEId 15,
// stage 15 is sweepable and 16 is not. Without a user nothing is.
bool RowSweepable(int32_t id) {
    const qoDB::User* u = RowPlayer();
    return u && id <= u->autoClearStagePvEId;
}

// Creates the child switched off unless told otherwise, so a fresh row shows no state before its
// data arrives.
GoRef RowObj(GameObject* parent, const char* name, bool on = false) {
    GameObject* g = Build::Child(parent, name);
    g->SetActive(on);
    return GoRef(g);
}
GoRef RowText(GameObject* parent, const char* name) {
    return GoRef(Build::Label(parent, name, "", 18)->gameObject());
}

}  // namespace

// ---- chapter ------------------------------------------------------------------------------------------

void WorldMap_Chapter::InitChapter(int32_t currentIndex, bool isNormal) {
    // In normal mode a chapter is open once the stage at currentIndex lies in it or in a later
    // one: a stage of chapter 3 opens chapters 1 to 3 and leaves 4 closed.
    if (isNormal) {
        isOpen = StoryDataBase::GetNormalStoryPvEtoKingdom(currentIndex) >= chapter;
        rewardGroup = StoryDataBase::GetNormalStoryPvEChapterFinishReward(chapter);
        const auto items =
            ItemDataBase::HasInstance() ? ItemDataBase::I().GetItemData(rewardGroup) : std::vector<ItemData>{};
        // Just the first item of the reward group stands for the whole reward. Switching the icon
        // on here is provisional: SetReceievedReward, called last, decides whether it stays.
        if (!items.empty()) {
            Show(uIListItem_Item.get(), true);
            AdventureUi::ShowRewardLines(uIListItem_Item.get(),
                                         {{items.front().ItemType, items.front().ItemID, items.front().Amount, {}}});
        }
    } else {
        // A missing hard row counts as chapter -1, which leaves each chapter numbered from 0
        // upwards closed.
        const auto hard = StoryDataBase::GetStoryPvEHardData(currentIndex);
        isOpen = (hard ? hard->kingdom : -1) >= chapter;
        Show(uIListItem_Item.get(), false);
    }
    // isOpen must be settled before this call, which reads it to choose between the disabled cover
    // and the stage button.
    SetOpenObject(isNormal);
    SetChapterName();
    SetReceievedReward(isNormal);
}

void WorldMap_Chapter::SetOpenObject(bool isNormal) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", chapter);
    // The name is put together from the two-digit chapter and the mode: chapter 3 gives
    // "Title_Chapter_03_Normal" or "Title_Chapter_03_Hard". The art's sprites must follow this
    // pattern.
    activeImage = std::string("Title_Chapter_") + number + "_" + (isNormal ? "Normal" : "Hard");
    // The chapter's title art (its name is the art's, never a text to read).
    if (engine::GameObject* art = tex_Active.get())
        if (auto* sprite = art->GetComponent<engine::ui::UISprite>()) sprite->set_spriteName(activeImage);
    // The title art shows for closed chapters too; obj_Disable is what marks them, and without
    // btn_StageInfo they can't be entered.
    Show(tex_Active.get(), true);
    Show(obj_Disable.get(), !isOpen);
    Show(btn_StageInfo.get(), isOpen);
}

void WorldMap_Chapter::SetChapterName() {
    SetText(label_ChapterName.get(), qoLocalization::Get(titleTextKey));
}

// Derives the reward's state from the player's reward entry for this chapter or, when there is
// none, from how far the player has come. Three results come out: isReceieved hides the button,
// isPossibleReward enables it, and icon shows the item.
void WorldMap_Chapter::SetReceievedReward(bool isNormal) {
    auto* button = btn_Reward ? btn_Reward->GetComponent<engine::ui::UIButton>() : nullptr;
    // Hard chapters have no chapter reward of this kind, their rewards being on the star bar, so
    // each part of it is hidden and the tables aren't consulted.
    if (!isNormal) {
        Show(uIListItem_Item.get(), false);
        if (button) button->set_isEnabled(false);
        Show(btn_Reward.get(), false);
        Show(obj_GetReward.get(), false);
        return;
    }
    bool icon = false;
    const qoTables* t = RPro::LT();
    std::shared_ptr<qoDB::KingdomRewardData> entry;
    if (t)
        for (const auto& r : t->KingdomRewards)
            if (r && r->kingdom == chapter) {
                // The first entry for the chapter wins; the list may hold null entries, which the
                // condition skips.
                entry = r;
                break;
            }
    const auto cur = StoryDataBase::GetNormalStoryPvE(RowNext());
    // An existing entry outranks progress: until it is marked received the reward can be claimed,
    // wherever the player stands.
    if (entry) {
        isReceieved = entry->isReceieved;
        isPossibleReward = !isReceieved;
        icon = !isReceieved;
    } else {
        isReceieved = false;
        const auto prev = cur ? StoryDataBase::GetNormalStoryPvE(cur->clearStoryPvEId) : nullptr;
        const auto after = cur ? StoryDataBase::GetNormalStoryPvE(cur->nextLevel) : nullptr;
        // Without a row for the player's next stage this is -1, so a positive chapter falls
        // through to the last branch and shows neither a claim nor an icon.
        const int32_t curKingdom = cur ? cur->kingdom : -1;
        // No entry yet: chapters behind the player's are claimable. With the next stage in chapter
        // 3, chapter 2 gets button and icon, while chapter 4 gets no icon and a disabled button.
        if (cur && chapter < curKingdom) {
            isPossibleReward = true;
            icon = true;
        } else if (prev && after && prev->kingdom == chapter) {
            // Near the end of the road there is no later chapter to step into, so the claim
            // depends on the following stage having no successor (nextLevel below 1). Otherwise
            // the current chapter shows its icon as a preview, with the button disabled.
            isPossibleReward = after->nextLevel < 1;
            icon = isPossibleReward || chapter == curKingdom;
        } else {
            isPossibleReward = false;
            icon = chapter == curKingdom;
        }
    }
    Show(uIListItem_Item.get(), icon);
    if (button) button->set_isEnabled(isPossibleReward);
    // The button stays visible, though perhaps disabled, until the reward is received;
    // isPossibleReward governs just whether it reacts.
    Show(btn_Reward.get(), !isReceieved);
    Show(obj_GetReward.get(), false);
}

void WorldMap_Chapter::SetSelect(bool enable) {
    Show(obj_Select.get(), enable);
}

void WorldMap_Chapter::OnClick_StageInfo() {
    // A second guard behind the hidden button: a closed chapter is not selected even if the call
    // arrives another way.
    if (!isOpen) return;
    if (UIWorldMap* map = UIWorldMap::GetInst()) map->SelectChapter(chapter);
}

// Sends the claim for this chapter and changes no field. The button's new state comes from the
// next SetReceievedReward, once the player's tables hold the answer.
void WorldMap_Chapter::OnClick_Reward() {
    SocketManager* socket = Managers::CurrentSocket();
    if (!socket) return Debug::LogError("OnClick_Reward: no socket manager; \"kingdomReward:get\" not sent");
    KingdomRewardRequests::SendGetKingdomReward(*socket, chapter, false);
}

// ---- season -------------------------------------------------------------------------------------------

void WorldMap_Season::InitSeason(bool isNormal) {
    Show(decoNormal.get(), isNormal);
    Show(decoHard.get(), !isNormal);
    // Emptied first so that switching between normal and hard replaces the names instead of adding
    // to them.
    shownMaps.clear();
    for (const MapBG& piece : mapList) {
        // Each map piece has one texture per mode, for example mapName "Map_A" becomes
        // "Map_A_Hard". The name is recorded even when the piece has no texture widget to show it,
        // so shownMaps stays parallel to mapList.
        shownMaps.push_back(piece.mapName + "_" + (isNormal ? "Normal" : "Hard"));
        if (engine::ui::UITexture* tex = piece.tex_Map.get()) tex->mainTexture = UI::LoadTexture("image", shownMaps.back());
    }
}

// ---- normal stage row ---------------------------------------------------------------------------------

UIListItem_WorldMapStage* UIListItem_WorldMapStage::Make(GameObject* parent, const std::string& name) {
    // The template must be registered under kTemplate, which the initializer at the end does. The
    // component returned belongs to the new object and dies with it; a null result means no row
    // was made.
    GameObject* go = engine::Object::Instantiate(kTemplate, parent ? parent->transform() : nullptr);
    if (!go) return nullptr;
    go->set_name(name);
    return go->GetComponent<UIListItem_WorldMapStage>();
}

void UIListItem_WorldMapStage::SetInfo(const std::shared_ptr<const StoryPvEData>& data, int32_t index,
                                       int32_t lastStageId, int32_t selectStageId) {
    // Stored before anything else because SetClear and SetLine read it. With null data the row
    // forgets its stage but keeps the picture it had.
    storyPveData = data;
    if (!data) return;
    SetText(label_StageNum.get(), StoryProgress::StageLabel(data->kingdom, data->id));
    // lastStageId is the stage the player stands at, not the last one beaten. With 12, stage 11 is
    // clear, 12 is not clear but carries the walker, and 13 has neither.
    isClear = data->id < lastStageId;
    SetClear(isClear, data->uiFlag, !data->startScene.empty() || !data->endScene.empty());
    SetLine(index, lastStageId);
    Show(obj_Select.get(), selectStageId == data->id);
    const bool walker = lastStageId == data->id;
    Show(obj_Pos.get(), walker);
    Show(tex_SDChar.get(), walker);
}

// Shows one of three marks in the set chosen by isFlag. The other set needs no reset, since its
// parent object is hidden and covers whatever its marks were left at.
void UIListItem_WorldMapStage::SetClear(bool clear, bool isFlag, bool isStory) {
    Show(obj_Normal.get(), !isFlag);
    Show(obj_Boss.get(), isFlag);
    GameObject* c = (isFlag ? obj_BossClear : obj_Clear).get();
    GameObject* u = (isFlag ? obj_BossUnClear : obj_UnClear).get();
    GameObject* s = (isFlag ? obj_BossSweep : obj_Sweep).get();
    // Sweeping takes precedence over the clear mark, and a sweepable stage ignores the clear
    // argument. In both branches a stage without a story scene falls back to the unclear mark.
    if (!storyPveData || !RowSweepable(storyPveData->id)) {
        Show(c, clear && isStory);
        Show(u, !(clear && isStory));
        Show(s, false);
    } else {
        Show(c, false);
        Show(u, !isStory);
        Show(s, isStory);
    }
}

// Each row draws half of the road to its neighbours, so a row's right half must agree with the
// left half of the next row. The left half is judged by the row's own id, the right half by the
// next stage's, except on the first row.
void UIListItem_WorldMapStage::SetLine(int32_t index, int32_t lastStageId) {
    if (!storyPveData) return;
    const int32_t id = storyPveData->id;
    const int32_t n = storyPveData->nextLevel;
    const int32_t a = StoryDataBase::GetNormalStoryPvEtoKingdom(n);
    // True when the next stage exists and doesn't lie in a later chapter, so the road goes on to
    // the right. The last stage of a chapter fails this test, as does one whose next stage is
    // unknown (-1).
    const bool inner = a != -1 && storyPveData->kingdom >= a;
    const bool S = RowSweepable(id);
    // The three states exclude each other: sweep first, then complete or not yet by id. Passing
    // false switches off the line and its states together.
    auto left = [&](bool on) {
        Show(obj_LineLeft.get(), on);
        Show(obj_LineLeftComplete.get(), on && !S && id <= lastStageId);
        Show(obj_LineLeftNotyet.get(), on && !S && id > lastStageId);
        Show(obj_LineLeftSweep.get(), on && S);
    };
    if (!inner) {
        left(true);
        Show(obj_LineRight.get(), false);
        Show(obj_LineRightComplete.get(), false);
        Show(obj_LineRightNotyet.get(), false);
        Show(obj_LineRightSweep.get(), false);
    } else if (index == 0) {
        // The first row has no neighbour on its left. Its right half turns complete once the stage
        // itself is passed: id 10 with lastStageId 11 is complete, with lastStageId 10 not yet.
        left(false);
        Show(obj_LineRight.get(), true);
        Show(obj_LineRightComplete.get(), !S && id < lastStageId);
        Show(obj_LineRightNotyet.get(), !S && id >= lastStageId);
        Show(obj_LineRightSweep.get(), S);
    } else {
        left(true);
        // From the second row on, the right half follows the next stage. With lastStageId 11 and
        // no sweeping, row 11 has a complete left half and, as 12 > 11, an unfinished right one;
        // row 12 then starts with the same unfinished state.
        const bool Sn = RowSweepable(n);
        Show(obj_LineRight.get(), true);
        Show(obj_LineRightComplete.get(), !Sn && n <= lastStageId);
        Show(obj_LineRightNotyet.get(), !Sn && n > lastStageId);
        Show(obj_LineRightSweep.get(), Sn);
    }
}

void UIListItem_WorldMapStage::SetSelect(bool select) {
    Show(obj_Select.get(), select);
}

// ---- hard stage row -----------------------------------------------------------------------------------

// ---- chapter direction --------------------------------------------------------------------------------

WorldMap_DirectionPath* WorldMap_DirectionPath::Attach(GameObject* node, const engine::Vector3& offset) {
    if (!node) return nullptr;
    auto* anim = node->AddComponent<engine::Animation>();
    // The clip gets a name, a length and a wrap mode but no curves: it serves as a clock, and
    // Update turns its progress into a position.
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = kClip;
    clip->length = kClipLength;
    clip->wrapMode = engine::WrapMode::Once;
    anim->AddClip(clip);
    anim->defaultClip = kClip;
    auto* path = node->AddComponent<WorldMap_DirectionPath>();
    // The path starts where the node stands at this moment, so it must be placed before Attach;
    // moving it later doesn't shift the path.
    path->from = node->transform()->localPosition();
    path->to = path->from + offset;
    return path;
}

void WorldMap_DirectionPath::Update() {
    auto* anim = GetComponent<engine::Animation>();
    if (!anim || !anim->isPlaying()) {
        // Once a run has been seen, the node is held at the end point on each update, so other
        // code can't move it lastingly. Before the first run it is left where it is.
        if (played_) transform()->set_localPosition(to);
        return;
    }
    played_ = true;
    const engine::AnimationState* st = (*anim)[anim->currentClip()];
    // The clamp keeps the node on the path even if the clock runs past its end, and a missing
    // state counts as finished. At f = 0.5 an offset of 100 has moved the node by 50.
    const float f = std::clamp(st ? st->normalizedTime() : 1.0f, 0.0f, 1.0f);
    transform()->set_localPosition(from + (to - from) * f);
}

// ---- chapter-change item ------------------------------------------------------------------------------

UIListItem_WorldMapChange* UIListItem_WorldMapChange::Make(GameObject* parent) {
    GameObject* go = engine::Object::Instantiate(kTemplate, parent ? parent->transform() : nullptr);
    if (!go) return nullptr;
    // Position and scale are reset after parenting so that the item lines up with its parent,
    // whatever the template carried.
    go->transform()->set_localPosition(Vector3(0, 0, 0));
    go->transform()->set_localScale(Vector3(1, 1, 1));
    return go->GetComponent<UIListItem_WorldMapChange>();
}

void UIListItem_WorldMapChange::Initialize(const engine::Vector3& directionPos,
                                           const std::shared_ptr<qoDB::ItemInfo>& itemInfo, const std::string& title) {
    // This is a world position, unlike the local ones used elsewhere here, so the caller can pass
    // a place taken from another branch of the object tree.
    if (Direction) Direction->transform()->set_position(directionPos);
    SetText(ChapterOpenTitle.get(), title);
    // Without an item the reward text stays as it was, and the window still opens with its button.
    if (itemInfo) SetText(RewardItem.get(), AdventureUi::ItemText(itemInfo->ItemType, itemInfo->ItemID, itemInfo->Count()));
    Show(ActionFinish.get(), false);
    // The presentation counts as running from here until the button's press reaches
    // EndPlayingReward.
    isPlayingReward = true;
    Show(obj_Window.get(), true);
    Show(btn_Reward.get(), true);
}

void UIListItem_WorldMapChange::OnClick_Reward() {
    // Hidden before the presentation ends, so the button can't be pressed twice for one reward.
    Show(btn_Reward.get(), false);
    EndPlayingReward();
}

void UIListItem_WorldMapChange::PlayActionFinish() {
    Show(btn_Reward.get(), false);
    Show(ActionFinish.get(), true);
}

// Not a plain toggle: passing false also destroys the object. Callers must drop their pointer
// afterwards and use Make for another item.
void UIListItem_WorldMapChange::SetActive(bool isActive) {
    if (isActive) return Show(gameObject(), true);
    // Put away for good.
    Show(gameObject(), false);
    engine::Object::Destroy(gameObject());
}

UIListItem_WorldMapStage_Hard* UIListItem_WorldMapStage_Hard::Make(GameObject* parent, const std::string& name) {
    GameObject* go = engine::Object::Instantiate(kTemplate, parent ? parent->transform() : nullptr);
    if (!go) return nullptr;
    go->set_name(name);
    return go->GetComponent<UIListItem_WorldMapStage_Hard>();
}

// Unlike a normal row, this sets neither marks nor lines; SetClear, SetStar, SetReward and SetLine
// do that separately. The walker's place is hidden even when data is null.
void UIListItem_WorldMapStage_Hard::SetInfo(const std::shared_ptr<const StoryPvEHardData>& data) {
    storyPveData = data;
    if (data) SetText(label_StageNum.get(), StoryProgress::StageLabel(data->kingdom, data->id));
    Show(obj_Pos.get(), false);
    Show(tex_SDChar.get(), false);
}

void UIListItem_WorldMapStage_Hard::SetStar(bool isOpen, int32_t starCount) {
    Show(obj_Star.get(), isOpen);
    // The stars sit under obj_Star, so a closed stage needs no change to each of them.
    if (!isOpen) return;
    // Stars fill from the first: a count of 2 shows indices 0 and 1 and hides 2. A count above the
    // list's size shows them all.
    for (size_t i = 0; i < obj_Stars.size(); ++i) Show(obj_Stars[i].get(), static_cast<int32_t>(i) < starCount);
}

void UIListItem_WorldMapStage_Hard::SetClear(bool clear, bool isSweep) {
    // The conditions don't overlap, so at most one mark shows; a cleared stage that can be swept
    // shows the sweep mark in place of the clear one.
    Show(obj_Clear.get(), clear && !isSweep);
    Show(obj_UnClear.get(), !clear && !isSweep);
    Show(obj_Sweep.get(), clear && isSweep);
}

void UIListItem_WorldMapStage_Hard::SetSelect(bool select) {
    Show(obj_Select.get(), select);
    // Arrow and effect depend on isSpecialReward, not on select. SetReward sets that flag and
    // hides both objects, so it has to run before this.
    Show(obj_SelectArrow.get(), !isSpecialReward);
    Show(obj_SelectEffect.get(), isSpecialReward);
}

void UIListItem_WorldMapStage_Hard::SetReward(const qoDB::StoryHardInfoStageData& stage) {
    // Everything is reset first, since a row filled a second time with a stage lacking a special
    // reward would otherwise keep the earlier one's look.
    isSpecialReward = false;
    rewardGreyed = false;
    Show(obj_Reward.get(), false);
    Show(obj_SelectArrow.get(), false);
    Show(obj_SelectEffect.get(), false);
    // The first special entry is the one shown, and null entries are passed over. With none, the
    // row stays in the reset state above.
    const auto it = std::find_if(stage.rewardPreview.begin(), stage.rewardPreview.end(),
                                 [](const auto& r) { return r && r->IsSpecial; });
    if (it == stage.rewardPreview.end()) return;
    const auto& reward = **it;
    isSpecialReward = true;
    Show(obj_Reward.get(), true);
    AdventureUi::ClearChildren(tr_RewardItem.get());
    // Grey means used up: the stage is finished and nothing is left to show. A finished stage with
    // ShowAmount 0 is greyed, one with ShowAmount 5 is not, and reward points are exempt whatever
    // their amount.
    rewardGreyed = stage.status == EUtil::HardModeStageStatus::Finish && reward.ShowAmount <= 0 &&
                   reward.ItemType != EUtil::ItemType::RewardPoint;
    std::shared_ptr<qoDB::ItemInfo> info = reward.Info;
    // When the preview comes without a ready item record, one is put together from its plain
    // fields, so the icon gets the same kind of input either way.
    if (!info) {
        info = std::make_shared<qoDB::ItemInfo>();
        info->ItemType = reward.ItemType;
        info->ItemID = reward.ItemId;
        info->FreeAmount = reward.FreeAmount;
    }
    if (!tr_RewardItem) return;
    UIListItem_Item* icon = UIListItem_Item::Make(tr_RewardItem->transform(), std::move(info), false);
    icon->SetSpecialReward2(true);
    // Independent of the greying below, which needs the Finish status; a stage can't be both, so
    // just one of the two looks is applied.
    if (stage.status == EUtil::HardModeStageStatus::NotOpen) icon->SetGrayScrollView();
    if (rewardGreyed) {
        icon->SetGrayColor();
        icon->SetConfirmMark();
    }
}

// Like the normal row's lines, but the sweep state comes in as W and applies to both halves,
// instead of being looked up per stage.
void UIListItem_WorldMapStage_Hard::SetLine(int32_t index, int32_t lastStageId, bool W) {
    if (!storyPveData) return;
    const int32_t id = storyPveData->id;
    const int32_t a = StoryDataBase::GetHardStoryPvEtoKingdom(storyPveData->nextLevel);
    const auto again = StoryDataBase::GetHardStoryPvE(id);
    // The next stage's id is taken from the table's own row for this id; it is 0 when the table
    // has none.
    const int32_t n = again ? again->nextLevel : 0;
    auto left = [&](bool on) {
        Show(obj_LineLeft.get(), on);
        Show(obj_LineLeftComplete.get(), on && !W && lastStageId >= id);
        Show(obj_LineLeftNotyet.get(), on && !W && lastStageId < id);
        Show(obj_LineLeftSweep.get(), on && W);
    };
    auto right = [&](bool on, bool complete, bool notyet, bool sweep) {
        Show(obj_LineRight.get(), on);
        Show(obj_LineRightComplete.get(), complete);
        Show(obj_LineRightNotyet.get(), notyet);
        Show(obj_LineRightSweep.get(), sweep);
    };
    if (index > 0) {
        left(true);
        // The right half is drawn just when the next stage is known and not in a later chapter. It
        // compares with n: at lastStageId 21, row 21 with next stage 22 has a complete left half
        // and an unfinished right one.
        if (a != -1 && storyPveData->kingdom >= a)
            right(true, !W && lastStageId >= n, !W && lastStageId < n, W);
        else
            right(false, false, false, false);
    } else {
        // True when the road ends at this row. The first row keeps its right line object on
        // regardless, but all three of its pictures are then off, so no road is seen.
        const bool L = a == -1 || storyPveData->kingdom < a;
        left(false);
        right(true, !W && !L && id < lastStageId, !W && !L && id >= lastStageId, W && !L);
    }
}

// ---- hard star-reward bar -----------------------------------------------------------------------------

void WorldMap_HardModeReward::Initialize(const qoDB::StoryHardInfoData& record) {
    // Slots, reward rows and sliderValues are matched by index, so their orders must agree, with
    // star values rising from row to row.
    const auto rows = StoryDataBase::GetStoryPvEHardStarRewardData(record.kingdom);
    const int32_t total = record.storyHardInfoReward.storyHardCount.total;
    int32_t index = -1;
    for (size_t i = 0; i < rewardItems.size(); ++i) {
        RewardItem& slot = rewardItems[i];
        // A chapter with fewer reward rows than slots leaves the extra slots empty.
        const bool has = i < rows.size() && rows[i];
        Show(slot.tr_Reward.get(), has);
        Show(slot.label_Num.get(), has);
        Show(slot.obj_Received.get(), false);
        Show(slot.obj_Notice.get(), false);
        // A seq of 0 means nothing to claim in this slot, and OnClick_Reward skips it. It is set
        // again just for a reward that is reached and not yet received.
        slot.seq = 0;
        if (!has) continue;
        const auto& r = *rows[i];
        SetText(slot.label_Num.get(), CFunc::T(r.getStarValue));
        AdventureUi::ClearChildren(slot.tr_Reward.get());
        const auto items =
            ItemDataBase::HasInstance() ? ItemDataBase::I().GetItemData(r.rewardGroupId) : std::vector<ItemData>{};
        if (!items.empty())
            AdventureUi::ShowRewardLines(slot.tr_Reward.get(),
                                         {{items.front().ItemType, items.front().ItemID, items.front().Amount, {}}});
        const auto& seqs = record.storyHardInfoReward.seqs;
        // Received is tested before reached, as a received reward has normally been reached too
        // and would otherwise be offered again.
        if (std::find(seqs.begin(), seqs.end(), r.seq) != seqs.end()) {
            Show(slot.obj_Received.get(), true);
        } else if (total >= r.getStarValue) {
            Show(slot.obj_Notice.get(), true);
            slot.seq = r.seq;
            slot.kingdom = record.kingdom;
        }
        // Ends as the last slot whose star value is reached, received or not; it stays -1 while
        // none is.
        if (total >= r.getStarValue) index = static_cast<int32_t>(i);
    }
    // Below the first mark the bar fills towards it; a zero star value or no row gives no share.
    const size_t at = static_cast<size_t>(std::max(index, 0));
    // Rows and sliderValues may differ in length, so both are checked before either is read at
    // this index.
    const bool haveRow = at < rows.size() && rows[at] && at < sliderValues.size();
    const int32_t mark = haveRow ? rows[at]->getStarValue : 0;
    // Scales the mark's place on the bar by the stars held. Say the places are 0.3, 0.6 and 1.0
    // for 10, 20 and 30 stars: 5 stars give 0.3 * 5 / 10 = 0.15, and 25 give 0.6 * 25 / 20 = 0.75.
    // The result is capped at 1, and a mark of 0 isn't divided by.
    sliderValue = mark > 0 ? std::min(sliderValues[at] * static_cast<float>(total) / static_cast<float>(mark), 1.0f)
                           : (haveRow && total > 0 ? sliderValues[at] : 0.0f);
    if (auto* bar = slider_HardReward.get()) bar->set_value(sliderValue);
    SetText(label_StarCount.get(),
            AdventureUi::Format(qoLocalization::Get("Txt_Adventure_Hard_Star_Status"), record.kingdom, total,
                             record.storyHardInfoReward.storyHardCount.limit));
}

// The pressed object is the slot's notice mark, which is how the slot is found; at most one claim
// is sent per press.
void WorldMap_HardModeReward::OnClick_Reward(GameObject* pressed) {
    for (RewardItem& slot : rewardItems) {
        if (slot.obj_Notice.get() != pressed || slot.seq == 0) continue;
        return ClickEnterItem(slot.kingdom, slot.seq);
    }
}

void WorldMap_HardModeReward::ClickEnterItem(int32_t kingdom, int32_t seq) {
    // A full inventory stops the claim at its own prompt; the reward stays claimable.
    if (CFunc::GoTo_InventoryCheck()) return;
    // Both values must match, because a slot keeps its old kingdom when Initialize finds nothing
    // to claim in it. The notice goes at once, without waiting for the answer; the next Initialize
    // decides it anew from the record.
    for (RewardItem& slot : rewardItems)
        if (slot.seq == seq && slot.kingdom == kingdom) Show(slot.obj_Notice.get(), false);
    SocketManager* socket = Managers::CurrentSocket();
    if (!socket) return Debug::LogError("ClickEnterItem: no socket manager; \"hard:progressStarReward\" not sent");
    BattleContent::SendHardBattleGetReward(*socket, kingdom, seq);
}

// ---- stage lock popup ---------------------------------------------------------------------------------

namespace {
void BuildStageLock(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 320);
    // Added before the button, whose press is bound to this component.
    auto* p = root.AddComponent<UIStageLock>();
    p->label_Desc = Build::Label(root, "label_Desc", "", 22);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIStageLock::OnClick_Exit, 60, 60, 3), {250, 150, 0});
}
}  // namespace

TOV_UI_POPUP_TEMPLATE(UIStageLock, BuildStageLock);

void UIStageLock::Init(const UserContentsOpenData& data) {
    // The popup is opened first so that GetInst has an instance to return; if none results,
    // nothing is filled in.
    SetActive(true);
    if (UIStageLock* p = GetInst()) p->Initialize(UserContentsOpenData(data));
}

void UIStageLock::Initialize(const UserContentsOpenData& data) {
    const int32_t k = StoryDataBase::GetNormalStoryPvEtoKingdom(data.StageID);
    // The label joins chapter and stage number, for example "3-12", and goes into the placeholder
    // of the lock's description.
    const std::string label = std::to_string(k) + "-" + StoryProgress::StageNumberText(data.StageID);
    // The key's text formatted with the label is the text shown: it goes through the text store once.
    SetText(label_Desc.get(), AdventureUi::Format(qoLocalization::Get(data.OpenDesc), label));
}

void UIStageLock::OnClick_Exit() {
    Close();
}

// ---- row templates ------------------------------------------------------------------------------------

namespace {

// A mark of a stage row: the picture of its state, hidden until the row shows it.
GoRef RowMark(GameObject* parent, const char* name, const char* sprite, int32_t w, int32_t h, Vector3 at = {}) {
    GameObject* g = Build::At(Build::Sprite(parent, name, sprite, w, h, 3), at)->gameObject();
    g->SetActive(false);
    return GoRef(g);
}

// The stage's number over its mark.
GoRef StageNumber(GameObject* root) {
    GoRef label = RowText(root, "label_StageNum");
    auto* text = label->GetComponent<engine::ui::UILabel>();
    text->set_depth(6);
    // Edged dark on the marks, which are gold when cleared and grey ahead (darker on the hard map):
    // the edged white reads on each of them.
    Build::OverPicture(text);
    return label;
}

// The lines to the stages on either side run from the mark's edge to the middle between two rows.
void Lines(GameObject* root, GoRef& left, GoRef& right, GoRef (&states)[6]) {
    constexpr float kAt = 52;
    constexpr int32_t kLength = 26, kThick = 8;
    left = RowObj(root, "obj_LineLeft");
    right = RowObj(root, "obj_LineRight");
    states[0] = RowMark(left.get(), "obj_LineLeftComplete", "Stage_Line_Complete", kLength, kThick, {-kAt, 0, 0});
    states[1] = RowMark(left.get(), "obj_LineLeftNotyet", "Stage_Line_Notyet", kLength, kThick, {-kAt, 0, 0});
    states[2] = RowMark(left.get(), "obj_LineLeftSweep", "Stage_Line_Sweep", kLength, kThick, {-kAt, 0, 0});
    states[3] = RowMark(right.get(), "obj_LineRightComplete", "Stage_Line_Complete", kLength, kThick, {kAt, 0, 0});
    states[4] = RowMark(right.get(), "obj_LineRightNotyet", "Stage_Line_Notyet", kLength, kThick, {kAt, 0, 0});
    states[5] = RowMark(right.get(), "obj_LineRightSweep", "Stage_Line_Sweep", kLength, kThick, {kAt, 0, 0});
}

// The select ring around the stage's mark.
GoRef SelectRing(GameObject* root) {
    // At 100 wide the ring clears both the normal marks (78) and the boss marks (90).
    GameObject* g = Build::Sprite(root, "obj_Select", "Stage_Select", 100, 100, 4)->gameObject();
    g->SetActive(false);
    return GoRef(g);
}

// What the normal and hard stage rows share: the button, the number, the unit's place and the
// road lines on both sides in their three states.
template <class Row>
void StageRowHead(GameObject& root, Row& row) {
    // No press handler is bound here; the object is kept in the row so that its owner can attach
    // one.
    row.button = Build::Button(root, "btn_Stage", "", 120, 120, 2)->gameObject();
    row.label_StageNum = StageNumber(&root);
    row.obj_Pos = RowObj(&root, "obj_Pos");
    // The unit's stand and its effect are children of obj_Pos, so hiding obj_Pos hides both,
    // whatever their own state.
    row.tex_SDChar = RowObj(row.obj_Pos.get(), "tex_SDChar");
    row.obj_CharFx = RowObj(row.obj_Pos.get(), "obj_CharFx");
    GoRef states[6];
    Lines(&root, row.obj_LineLeft, row.obj_LineRight, states);
    row.obj_LineLeftComplete = states[0];
    row.obj_LineLeftNotyet = states[1];
    row.obj_LineLeftSweep = states[2];
    row.obj_LineRightComplete = states[3];
    row.obj_LineRightNotyet = states[4];
    row.obj_LineRightSweep = states[5];
}

void BuildStageRow(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* row = root.AddComponent<UIListItem_WorldMapStage>();
    StageRowHead(root, *row);
    // This group starts on and the boss group off, but the marks in both start hidden, so the row
    // has no state picture until SetClear runs.
    row->obj_Normal = RowObj(&root, "obj_Normal", true);
    row->obj_Clear = RowMark(row->obj_Normal.get(), "obj_Clear", "Stage_Clear", 78, 78);
    row->obj_UnClear = RowMark(row->obj_Normal.get(), "obj_UnClear", "Stage_UnClear", 78, 78);
    row->obj_Sweep = RowMark(row->obj_Normal.get(), "obj_Sweep", "Stage_Sweep", 78, 78);
    row->obj_Boss = RowObj(&root, "obj_Boss");
    row->obj_BossClear = RowMark(row->obj_Boss.get(), "obj_BossClear", "Stage_Boss_Clear", 90, 90);
    row->obj_BossUnClear = RowMark(row->obj_Boss.get(), "obj_BossUnClear", "Stage_Boss_UnClear", 90, 90);
    row->obj_BossSweep = RowMark(row->obj_Boss.get(), "obj_BossSweep", "Stage_Boss_Sweep", 90, 90);
    row->obj_Select = SelectRing(&root);
}

void BuildHardStageRow(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* row = root.AddComponent<UIListItem_WorldMapStage_Hard>();
    StageRowHead(root, *row);
    // Hard rows have no boss set, so their marks hang directly on the root and SetClear switches
    // them without a group.
    row->obj_Clear = RowMark(&root, "obj_Clear", "Stage_Clear", 78, 78);
    row->obj_UnClear = RowMark(&root, "obj_UnClear", "Stage_UnClear", 78, 78);
    row->obj_Sweep = RowMark(&root, "obj_Sweep", "Stage_Sweep", 78, 78);
    row->obj_Select = SelectRing(&root);
    row->obj_SelectArrow = RowObj(&root, "obj_SelectArrow");
    row->obj_SelectEffect = RowObj(&root, "obj_SelectEffect");
    row->obj_Reward = RowObj(&root, "obj_Reward");
    row->obj_Reward->transform()->set_localPosition(Vector3(0, 62, 0));
    // Left on for good: obj_Reward above it decides whether the reward is seen. The scale of 0.4
    // shrinks the full item icon that SetReward puts inside.
    row->tr_RewardItem = RowObj(row->obj_Reward.get(), "tr_RewardItem", true);
    row->tr_RewardItem->transform()->set_localScale(Vector3(0.4f, 0.4f, 1));
    row->obj_Star = RowObj(&root, "obj_Star");
    row->obj_Star->transform()->set_localPosition(Vector3(0, -50, 0));
    // With a width of 22 and offsets of -22, 0 and 22 the stars stand side by side, centred under
    // the mark. They are added left to right, the order in which SetStar fills them.
    for (int i = 0; i < 3; ++i)
        row->obj_Stars.push_back(RowMark(row->obj_Star.get(), ("Star_" + std::to_string(i)).c_str(), "Icon_Star", 22,
                                         22, {22.0f * static_cast<float>(i - 1), 0, 0}));
}

void BuildChangeItem(GameObject& root) {
    root.set_layer(Build::kUILayer);
    // Over the map's scrolled view, so that the window and the marker show above it.
    Build::Panel(root, 70);
    auto* item = root.AddComponent<UIListItem_WorldMapChange>();
    // The window below the map, shown once the item has a reward: the new chapter's title, the
    // chapter's reward and its button.
    item->obj_Window = RowObj(&root, "obj_Window");
    item->obj_Window->transform()->set_localPosition(Vector3(0, -190, 0));
    Build::Sprite(item->obj_Window.get(), "Window", "popup_bg", 460, 190, 0);
    item->ChapterOpenTitle =
        GoRef(Build::At(Build::Label(item->obj_Window.get(), "ChapterOpenTitle", "", 26), {0, 55, 0})->gameObject());
    item->RewardItem = GoRef(Build::At(Build::Label(item->obj_Window.get(), "RewardItem", "", 22), {0, 5, 0})->gameObject());
    // Its press ends the reward's presentation.
    item->btn_Reward = GoRef(Build::At(Build::Button(item->obj_Window.get(), "btn_Reward", "OK", item,
                                                     &UIListItem_WorldMapChange::OnClick_Reward, 120, 44, 4),
                                       {0, -55, 0})
                                 ->gameObject());
    item->ActionFinish = RowObj(item->obj_Window.get(), "ActionFinish");
    // The point that travels with the chapter's direction: a marker above the map's chapters.
    item->Direction = RowObj(&root, "Direction", true);
    // The mark hangs 150 above Direction's own origin, so Initialize can put Direction on the
    // chapter itself and the mark floats over it.
    Build::At(Build::Sprite(item->Direction.get(), "spr_Mark", "Icon_Adventure", 40, 40, 3), {0, 150, 0});
}

// Runs during static initialization, so the templates are known before a screen calls Make. The
// constant exists just to trigger the lambda, and nothing reads its value.
[[maybe_unused]] const bool kStageRowTemplates = [] {
    engine::Templates::Register(UIListItem_WorldMapChange::kTemplate, BuildChangeItem);
    engine::Templates::Register(UIListItem_WorldMapStage::kTemplate, BuildStageRow);
    engine::Templates::Register(UIListItem_WorldMapStage_Hard::kTemplate, BuildHardStageRow);
    return true;
}();

}  // namespace
