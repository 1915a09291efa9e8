/*
 * Builds the event reward icon, three event panels and the reward list popup in code, and fills
 * them from the event, mission and item tables. Build functions create the objects and store
 * references in the components; the Initialize methods later fill those references, so a builder
 * and its class must agree on slot order and child names. The player's progress is read from the
 * tables behind RPro::LT(). A claim only sends a request and changes nothing in the panel;
 * UIEvent's refresh methods at the end redraw the open panels from those tables. The popup shares
 * one row template between its scrolling entries and its fixed row.
 */
#include "screens/events/EventRewardPanels.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"

#include <algorithm>
#include <climits>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "enums/ContentEnums.h"
#include "data/DungeonDataBase.h"
#include "data/EquipmentDataBase.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "data/EventDataBase.h"
#include "data/ItemTables.h"
#include "data/MissionDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIProgressBar.h"
#include "net/EventRequests.h"
#include "net/SocketRequests.h"
#include "screens/events/EventPanelFrame.h"
#include "screens/events/EventPanels.h"
#include "screens/inventory/InventoryChecks.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/pve/UIDispatch.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/RewardCellViews.h"
#include "ui/widgets/UICommon.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;

namespace {

// Takes a localization key, not finished text.
void RewardToast(const char* key) {
    SocketRequestsDetail::Toast(qoLocalization::Get(key));
}


// Lays out the repeat-mission panel. The two challenge buttons share one position and the disabled
// one starts hidden; Init and Initialize then decide which of them is seen.
void BuildRepeatPanel(GameObject& root) {
    auto* p = EventPanelFrame<UIListItem_EventPackage_Type104>(root, {false, true});
    // The season's picture behind the mission, its bar and its rewards.
    p->tex_EventBG = Build::At(Build::Texture(root, "tex_EventBG", 880, 460, 0), {0, -40, 0});
    p->label_MissionText = UILayout::FitLabel(Build::At(Build::Label(root, "label_MissionText", "", 18), {0, 130, 0}), 700, 24);
    p->label_MissionCount = Build::At(Build::Label(root, "label_MissionCount", "0", 18), {-380, 60, 0});
    p->progressBar = Build::At(Build::ProgressBar(root, "progressBar", 640, 20), {0, 60, 0});
    // The order of RewardComs matters: Initialize puts the step with seq 1 into element 0, seq 2
    // into element 1 and so on. The five cells stand at x -300, -150, 0, 150 and 300.
    for (int32_t i = 0; i < UIListItem_EventPackage_Type104::kSlots; ++i) {
        EventRewardCom* com = EventRewardCom::MakeIn(&root, "RewardCom_" + std::to_string(i));
        com->transform()->set_localPosition({-300.0f + 150.0f * static_cast<float>(i), -60, 0});
        p->RewardComs.emplace_back(com);
    }
    p->btn_Challenge = Build::At(Build::Button(root, "btn_Challenge", qoLocalization::Get("Txt_Go"), p,
                                               &UIListItem_EventPackage_Type104::OnClick_Challenge, 170, 54, 3),
                                 {0, -220, 0})
                           ->gameObject();
    p->btn_Challenge_Dis = Hidden(Build::At(Build::Button(root, "btn_Challenge_Dis", qoLocalization::Get("Txt_Go"), p,
                                                          &UIListItem_EventPackage_Type104::OnClick_ChallengeDis, 170, 54, 3),
                                            {0, -220, 0})
                                      ->gameObject());
}

// Lays out the first-payment panel: seven day columns from x -390 to 390, each with its own reward
// anchors, tick and glow. SetUI fills them by position, so element 0 of RewardDatas is the first
// day.
void BuildFirstPaymentPanel(GameObject& root) {
    auto* p = EventPanelFrame<UIListItem_EventPackage_Type22>(root, {false, true});
    for (int32_t d = 0; d < UIListItem_EventPackage_Type22::kDays; ++d) {
        UIListItem_EventPackage_Type22::FirstAttendanceRewards slot;
        GameObject* day = Build::Child(root, "Day_" + std::to_string(d));
        day->transform()->set_localPosition({-390.0f + 130.0f * static_cast<float>(d), 40, 0});
        Build::Sprite(day, "BG", "list_bg", 120, 260, 0);  // under the row's own texts
        Build::At(Build::Label(day, "label_Day", std::to_string(d + 1), 16), {0, 110, 0});
        slot.root = day;
        // The anchors are empty objects at y 50, -20 and -90. SetUI creates the icons under them
        // and removes them again on each redraw.
        for (int32_t k = 0; k < UIListItem_EventPackage_Type22::kRewardsPerDay; ++k)
            slot.tr_Reward.emplace_back(Build::At(Build::Child(day, "tr_Reward_" + std::to_string(k))->transform(),
                                                  {0, 50.0f - 70.0f * static_cast<float>(k), 0})
                                            ->gameObject());
        slot.obj_Complete = Hidden(Build::At(Build::Sprite(day, "obj_Complete", "Icon_Check", 60, 60, 5), {0, 0, 0})->gameObject());
        slot.obj_fxRewardLoop = Hidden(Build::At(Build::Sprite(day, "obj_fxRewardLoop", "fx_Glow", 120, 260, 4), {0, 0, 0})->gameObject());
        // The slot is copied into the list here, so its references have to be filled in before
        // this line.
        p->RewardDatas.push_back(slot);
    }
    p->btn_Receive = Build::At(Build::Button(root, "btn_Receive", qoLocalization::Get("Txt_Receive"), p,
                                             &UIListItem_EventPackage_Type22::OnClick_GetReward, 170, 54, 3),
                               {0, -220, 0})
                         ->gameObject();
    p->btn_Receive_Dis = Hidden(Build::At(Build::Button(root, "btn_Receive_Dis", qoLocalization::Get("Txt_Receive"), p,
                                                        &UIListItem_EventPackage_Type22::OnClick_GetRewardDis, 170, 54, 3),
                                          {0, -220, 0})
                                    ->gameObject());
}

// Lays out the pick-up panel. The story button is kept in btn_Story because Initialize hides it
// when the story is not in progress; the summon button is not switched, so no reference to it is
// stored.
void BuildPickUpPanel(GameObject& root) {
    auto* p = EventPanelFrame<UIListItem_EventPackage_Type50>(root, {false, true});
    p->uTexBg = Build::At(Build::Texture(root, "uTexBg", 880, 420, 0), {0, 0, 0});
    p->uTexChar = Build::At(Build::Texture(root, "uTexChar", 600, 300, 1), {0, 20, 0});
    p->btn_Story = Build::At(Build::Button(root, "btn_Story", qoLocalization::Get("Txt_Go"), p,
                                           &UIListItem_EventPackage_Type50::OnClick_GoStory, 170, 54, 3),
                             {-110, -220, 0})
                       ->gameObject();
    Build::At(Build::Button(root, "btn_Summon", qoLocalization::Get("Txt_Go"), p, &UIListItem_EventPackage_Type50::OnClick_Summon,
                            170, 54, 3),
              {110, -220, 0});
}

// Empties a container before it is filled again. A null parent is accepted, which lets callers
// clear first and check afterwards.
void ClearChildren(GameObject* parent) {
    if (!parent) return;
    // Runs from the last child to the first: each child is gone at once, and going upwards the
    // remaining ones would move down and every second one would be skipped.
    for (int32_t i = parent->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(parent->transform()->GetChild(i)->gameObject());
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_EventPackage_Type104, "listitem/ListItem_EventPackage_Type104", BuildRepeatPanel);
TOV_UI_BUILTIN_TEMPLATE(ListItem_EventPackage_Type22, "listitem/ListItem_EventPackage_Type22", BuildFirstPaymentPanel);
TOV_UI_BUILTIN_TEMPLATE(ListItem_EventPackage_Type50, "listitem/ListItem_EventPackage_Type50", BuildPickUpPanel);

// ---- the reward icon ------------------------------------------------------------------------------------

GameObject* EventRewardCom::BuildGradeFrames(GameObject* owner, const std::string& name) {
    // The frames all start hidden and lie on top of each other; UnitIconWidgets::SetRarity is
    // later given this holder's frames together with the reward's grade. Their names are put
    // together from the enum's own names, so renaming a grade also changes the sprite that is
    // looked up.
    GameObject* rarity = Build::Child(owner, name);
    for (EUtil::Rarity r : {EUtil::Rarity::Normal, EUtil::Rarity::Rare, EUtil::Rarity::Hero, EUtil::Rarity::Legend,
                            EUtil::Rarity::Event})
        Hidden(Build::Sprite(rarity, "Rarity_" + base::EnumToString(r), "Frame_" + base::EnumToString(r), 90, 90, 2)
                   ->gameObject());
    return rarity;
}

// Creates all the looks of a reward side by side under one object, with the piece, spell and
// costume looks hidden. SetRewardCommon then switches between them by item type, so a cell can be
// given another reward without being rebuilt.
EventRewardCom* EventRewardCom::MakeIn(GameObject* parent, const std::string& name) {
    GameObject* go = Build::Child(parent, name);
    auto* com = LobbyUi::RowRoot<EventRewardCom>(*go);
    auto* button = Build::Button(go, "btn_Reward", "", com, &EventRewardCom::OnClick, 90, 90, 2);
    // The button's object doubles as the plain item look: spr_Icon sits beneath it, and hiding
    // itemObj also takes the touch area away.
    com->itemObj = button->gameObject();
    com->spr_Icon = Build::Sprite(com->itemObj.get(), "spr_Icon", "", 70, 70, 3);
    const auto frames = [](GameObject* owner, const char* frameName) { return BuildGradeFrames(owner, frameName); };
    com->pieceIcon.ItemObj = Hidden(Build::Child(go, "pieceIcon"));
    com->pieceIcon.rarity = frames(com->pieceIcon.ItemObj.get(), "rarity");
    com->pieceIcon.tex_Icon = Build::Texture(com->pieceIcon.ItemObj.get(), "tex_Icon", 70, 70, 3);
    com->skillicon.ItemObj = Hidden(Build::Child(go, "skillicon"));
    com->skillicon.rarity = frames(com->skillicon.ItemObj.get(), "rarity");
    com->skillicon.tex_Icon = Build::Texture(com->skillicon.ItemObj.get(), "tex_Icon", 70, 70, 3);
    com->skillicon.tex_SkillType = Build::At(Build::Texture(com->skillicon.ItemObj.get(), "tex_SkillType", 24, 24, 4), {-30, 30, 0});
    com->skillicon.tex_SymbolType = Build::At(Build::Texture(com->skillicon.ItemObj.get(), "tex_SymbolType", 24, 24, 4), {30, 30, 0});
    com->charIcon = Hidden(Build::Child(go, "charIcon"));
    // SetRewardCommon finds this child by the name "Icon", so the two names must stay the same.
    Build::Texture(com->charIcon.get(), "Icon", 70, 70, 3);
    com->obj_Class = Hidden(Build::At(Build::Child(go, "obj_Class")->transform(), {-34, 34, 0})->gameObject());
    com->tex_Job = Build::Texture(com->obj_Class.get(), "tex_Job", 24, 24, 5);
    com->label_itemCount = Build::At(Build::Label(go, "label_itemCount", "", 14), {0, -36, 0});
    // Outlined: the count reads on whatever cell or picture the reward stands on.
    com->label_itemCount->effectStyle = engine::ui::UILabel::Effect::Outline;
    com->label_itemCount->effectColor = engine::Color::black();
    // Just over the reward it is the step of.
    com->label_MissionCount = Build::At(Build::Label(go, "label_MissionCount", "", 14), {0, 48, 0});
    com->obj_Complete = Hidden(Build::At(Build::Sprite(go, "obj_Complete", "Icon_Check", 40, 40, 4), {0, 0, 0})->gameObject());
    com->obj_RewardNow = Hidden(Build::At(Build::Sprite(go, "obj_RewardNow", "Icon_Reddot", 16, 16, 4), {36, 36, 0})->gameObject());
    return com;
}

std::string EventRewardCom::CountText(int64_t freeAmount) {
    return freeAmount < 1 ? std::string() : base::CsFormat::Format("x{0}", CFunc::T(freeAmount, true));
}

// Fills every look from one reward. It first shows the objects that fit the type, then sets their
// pictures in the switch, which also picks the grade frame and the class; the shared parts (grade,
// class mark, count) follow after it. Both SetReward overloads end here.
void EventRewardCom::SetRewardCommon(const std::shared_ptr<qoDB::ItemInfo>& info) {
    itemInfo = info;
    const EUtil::ItemType type = info ? info->ItemType : EUtil::ItemType::None;
    // The plain look covers every type except the two kinds of piece. A costume therefore shows
    // both itemObj and charIcon.
    Show(itemObj, type != EUtil::ItemType::UnitPiece && type != EUtil::ItemType::SkillPiece);
    Show(pieceIcon.ItemObj, type == EUtil::ItemType::UnitPiece);
    Show(skillicon.ItemObj, type == EUtil::ItemType::SkillPiece);
    Show(charIcon, type == EUtil::ItemType::CostumeItem);
    // A null reward was treated as type None above, which turned the plain look on, so it has to
    // be turned off again here. The class mark and count are cleared too, or a reused cell would
    // keep those of its former reward.
    if (!info) {
        // No reward: no empty icon to touch.
        Show(itemObj, false);
        Show(obj_Class, false);
        SetText(label_itemCount, std::string());
        return;
    }
    // The reference gives the grade for the frames below and, for a costume, the path pattern and
    // icon name of its picture.
    const UnitFormulas::ItemRef ref = UnitFormulas::GetItemRef(type, info->ItemID);
    GameObject* frame = nullptr;
    EUtil::UnitJobType job = EUtil::UnitJobType::NONE;
    // The sprite lookup is a hook that may not be set. In that case the icon keeps the sprite it
    // has.
    const auto& sprite = UICommon::neighbours().getItemSprite;
    auto itemSprite = [&] {
        if (spr_Icon.get() && sprite) spr_Icon->set_spriteName(sprite(type, info->ItemID, 1));
    };
    switch (type) {
        case EUtil::ItemType::UnitPiece:
            frame = pieceIcon.rarity.get();
            // The class comes from the unit's data. If the unit is unknown, job stays NONE and the
            // class mark is hidden further down.
            if (const auto unit = UnitDataBase::GetUnitMetaData(info->ItemID)) job = static_cast<EUtil::UnitJobType>(unit->JobType);
            if (pieceIcon.tex_Icon.get())
                pieceIcon.tex_Icon->mainTexture = UI::LoadTexture(
                    "icon", UnitFormulas::GetUnitIconString(info->ItemID, EUtil::CostumeCheck::NotCheck, 0, false, "_S"));
            break;
        case EUtil::ItemType::SkillPiece:
            frame = skillicon.rarity.get();
            // The spell's pictures all come from its data row, so an unknown spell leaves the
            // three textures as they were. The symbol is looked up by the unit that uses the
            // spell, not by the spell itself.
            if (const auto spell = SkillDataBase::I().GetSkillData(info->ItemID)) {
                if (skillicon.tex_SkillType.get())
                    skillicon.tex_SkillType->mainTexture = SkillPanelWidgets::GetTextureSkillType(*spell, true);
                if (skillicon.tex_SymbolType.get())
                    skillicon.tex_SymbolType->mainTexture = SkillPanelWidgets::GetSymbolIconTexture(spell->UseUnitID, false);
                if (skillicon.tex_Icon.get()) skillicon.tex_Icon->mainTexture = SkillPanelWidgets::GetSkillIconTexture(*spell, 0);
            }
            break;
        case EUtil::ItemType::EquipItem:
            if (const auto equip = EquipmentDataBase::I().GetEquipmentData(info->ItemID)) job = equip->JobType;
            itemSprite();
            break;
        case EUtil::ItemType::CostumeItem:
            itemSprite();
            // The plain sprite is already set at this point; the costume's picture is an addition
            // to it. ref.rootstr is the pattern and ref.icon its argument. If the holder, its
            // texture or the picture is missing, what was there stays.
            if (charIcon.get() && !ref.icon.empty())
                if (engine::Transform* holder = charIcon->transform()->Find("Icon"))
                    if (auto* tex = holder->gameObject()->GetComponent<engine::ui::UITexture>())
                        if (auto picture = UI::LoadTexture("icon", base::CsFormat::Format(ref.rootstr, ref.icon)))
                            tex->mainTexture = picture;
            break;
        default: itemSprite(); break;
    }
    // Only the two piece looks set frame, so other types skip this. rarityLine is checked
    // separately because MakeIn does not create one.
    if (frame) UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(frame), ref.rarity);
    if (rarityLine.get()) UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(rarityLine.get()), ref.rarity);
    // Runs for every type, so a cell that showed a unit or equipment before loses its class mark
    // when the new reward has no class.
    Show(obj_Class, job != EUtil::UnitJobType::NONE);
    if (job != EUtil::UnitJobType::NONE && tex_Job.get())
        tex_Job->mainTexture = UI::LoadTexture("icon", UnitFormulas::GetJobTypeTextureName(job, false));
    SetText(label_itemCount, CountText(info->FreeAmount));
}

// The index is only stored here. Its meaning belongs to whoever handles onClick.
void EventRewardCom::SetReward(const std::shared_ptr<qoDB::ItemInfo>& info, int32_t index) {
    Index = index;
    SetRewardCommon(info);
}

// Index is the row's place in the panel's sorted list, not the cell's slot. The cell shows the one
// reward that EventFirstReward returns for the row; a null result gives the empty look.
void EventRewardCom::SetReward(const RepeatMissionData& row, int32_t index) {
    Index = index;
    SetRewardCommon(EventFirstReward(row.rewards));
}

// A cell without a handler ignores the tap. The handler receives the cell itself so that it can
// read Index and ItemInfo.
void EventRewardCom::OnClick() {
    if (onClick) onClick(this);
}

// ---- repeat missions ------------------------------------------------------------------------------------

void UIListItem_EventPackage_Type104::Init(const std::shared_ptr<qoDB::EventInfo>& info) {
    // The event is kept for ReInit and for the button handlers, which compare the time again when
    // tapped. With a null event the texts and isEventProgress are left as they were.
    _data = info;
    if (!info) return;
    SetText(label_Title, info->Data ? qoLocalization::Get(info->Data->Title) : std::string());
    SetText(label_Desc, info->Data ? qoLocalization::Get(info->Data->Desc) : std::string());
    // Without a period label the event counts as running (the challenge stays offered).
    isEventProgress = true;
    if (label_Time.get()) {
        // Up to and including EndTime the label counts down to EndTime. After it, the label counts
        // down to CloseTime under the reward text and the challenge is no longer offered.
        if (info->EndTime < EventClock::Now()) {
            SetText(label_Time, qoLocalization::Get("Txt_Ui_Reward_Achieve") + CFunc::TimeString_RemainTime(info->CloseTime));
            isEventProgress = false;
        } else {
            SetText(label_Time, qoLocalization::Get("Txt_Ui_Event_End_Until") + CFunc::TimeString_RemainTime(info->EndTime));
        }
    }
    // A first choice by time alone. Initialize sets both buttons again once it knows the player's
    // count.
    Show(btn_Challenge, isEventProgress);
    Show(btn_Challenge_Dis, !isEventProgress);
}

// Fills the panel in three steps: the event's texts and period through Init, then the season's
// rows and the player's record, then the cells, bar and buttons. The event's Target is the
// season's id; without event data it is 0. ReInit runs all of this again.
void UIListItem_EventPackage_Type104::Initialize(const std::shared_ptr<qoDB::EventInfo>& info) {
    Init(info);
    const int32_t season = info && info->Data ? info->Data->Target : 0;
    const auto base = MissionDataBase::I().GetRepaetMissionBaseInfoData(season);
    std::shared_ptr<qoDB::RepeatMIssionEventInfo> mine;
    // The first record of this season is taken. Holding it by shared pointer keeps it valid for
    // the rest of the method.
    if (const qoTables* t = RPro::LT(); t && t->RepeatMissionEventInfos)
        for (const auto& r : *t->RepeatMissionEventInfos)
            if (r && r->seasonId == season) {
                mine = r;
                break;
            }
    if (base) SetText(label_MissionText, qoLocalization::Get(base->missionString));
    // A picture that does not load leaves the one shown before.
    if (base && tex_EventBG)
        if (auto picture = UI::LoadTexture("mission", base->bgImage)) tex_EventBG->mainTexture = picture;
    repeatmissionDatas = MissionDataBase::I().GetRepeatMissionGroupDatas(season);
    // Steps are kept in seq order, and each cell's Index points into this sorted list. The list
    // must therefore not be reordered without setting the cells again.
    std::stable_sort(repeatmissionDatas.begin(), repeatmissionDatas.end(),
                     [](const RepeatMissionData& a, const RepeatMissionData& b) { return a.seq < b.seq; });
    // A player without a record for the season starts at count 0 with nothing received.
    count_ = mine ? mine->missionCount : 0;
    received_ = mine ? mine->receiveSeq : 0;
    // Starting from the smallest value means that, with no rows, any count passes the comparison
    // with largest below. This is what makes an empty season complete.
    int32_t largest = INT_MIN;
    // Every cell is hidden and loses its handler first. Cells without a step in the current rows
    // then stay hidden, also when a redraw has fewer steps than before.
    for (const auto& com : RewardComs) {
        if (!com) continue;
        com->gameObject()->SetActive(false);
        com->onClick = nullptr;
    }
    for (size_t i = 0; i < repeatmissionDatas.size(); ++i) {
        const RepeatMissionData& row = repeatmissionDatas[i];
        // Taken before the slot check, so a step without a cell still raises the goal. With five
        // cells, a row of seq 6 is not drawn, yet its count still decides when the season is
        // complete.
        largest = std::max(largest, row.count);
        // seq counts from 1, slots from 0. A seq of 0 gives slot -1 and is skipped by the range
        // check.
        const int32_t slot = row.seq - 1;
        if (slot < 0 || slot >= static_cast<int32_t>(RewardComs.size()) || !RewardComs[static_cast<size_t>(slot)]) continue;
        EventRewardCom* com = RewardComs[static_cast<size_t>(slot)].get();
        com->gameObject()->SetActive(true);
        com->SetReward(row, static_cast<int32_t>(i));
        SetText(com->label_MissionCount, std::to_string(row.count));
        com->onClick = [this](EventRewardCom* c) { OnClick_Reward(c); };
        // Example: steps at counts 10, 20, 30 and 40, count_ 30, received_ 2. Slots 0 and 1 are
        // ticked, slot 2 is marked as ready to claim since 30 >= 30 and 2 >= 2, and slot 3 has
        // neither mark.
        Show(com->obj_RewardNow, count_ >= row.count && slot >= received_);
        Show(com->obj_Complete, slot < received_);
    }
    SetText(label_MissionCount, std::to_string(count_));
    // A season without rows counts as complete; its bar stays empty.
    progress_ = repeatmissionDatas.empty() ? 0.0f : EventProgress(count_, largest);
    if (progressBar.get()) progressBar->set_value(progress_);
    isAllClear = count_ >= largest;
    // The two conditions are exact opposites, so one button is shown and the other hidden. The
    // challenge stays open only while the event runs and the highest step has not been reached.
    Show(btn_Challenge, isEventProgress && count_ < largest);
    Show(btn_Challenge_Dis, count_ >= largest || !isEventProgress);
}

// Redraws from the stored event after the player's tables have changed;
// UIEvent::RepeatMissionRefresh calls it.
void UIListItem_EventPackage_Type104::ReInit() {
    Initialize(_data);
}

// One tap handler for two cases: a step that is reached but not yet received is claimed, any other
// step opens the popup about its item. Index is checked against the present rows.
void UIListItem_EventPackage_Type104::OnClick_Reward(EventRewardCom* com) {
    if (!com || com->Index < 0 || com->Index >= static_cast<int32_t>(repeatmissionDatas.size())) return;
    const RepeatMissionData& row = repeatmissionDatas[static_cast<size_t>(com->Index)];
    // The same test as the one for obj_RewardNow, written with seq - 1 in place of slot. Change
    // both together, or the mark and the tap will disagree.
    if (row.seq - 1 >= received_ && count_ >= row.count) {
        // A true result ends the claim before anything is sent.
        if (CFunc::GoTo_InventoryCheck()) return;
        // The request names only the season, not the tapped step. received_ keeps its value here,
        // so the cell changes only when the panel is filled again.
        if (SocketManager* m = LobbyNavigation::Socket()) EventRequests::SendGetRepeatMissionReward(*m, row.seasonId);
        return;
    }
    UIGoodsInfoPopup::Open(com->ItemInfo());
}

void UIListItem_EventPackage_Type104::OnClick_Challenge() {
    // The time is compared again at the tap because the panel may have been drawn before the event
    // ended and still show the active button.
    if (_data && _data->EndTime < EventClock::Now()) return RewardToast("Txt_Msg_Challenge_Unavailable_Event_Ended");
    const int32_t season = _data && _data->Data ? _data->Data->Target : 0;
    // The destination is part of the season's base data. Without that data the tap does nothing.
    if (const auto base = MissionDataBase::I().GetRepaetMissionBaseInfoData(season))
        LobbyNavigation::GoToItemAcquisition(base->targetUi, base->targetValue);
}

void UIListItem_EventPackage_Type104::OnClick_ChallengeDis() {
    // The end of the event is checked first, so a player who completed an event that is now over
    // gets the message about the end.
    if (_data && _data->EndTime < EventClock::Now()) return RewardToast("Txt_Msg_Challenge_Unavailable_Event_Ended");
    if (isAllClear) RewardToast("Txt_Msg_Completed_The_Challenge");
}

// ---- first payment --------------------------------------------------------------------------------------

void UIListItem_EventPackage_Type22::Initialize(const std::shared_ptr<qoDB::EventInfo>& info) {
    // SetUI reads _data rather than info, which also lets UIEvent::SetFirstPaymentGetReward call
    // it later without passing the event.
    UIListItem_EventPackage::Initialize(info);
    SetUI();
}

// Draws the whole panel from the player's first-payment record and the event's day list. It can be
// run any number of times: the record is looked up afresh and old icons are removed before new
// ones are made.
void UIListItem_EventPackage_Type22::SetUI() {
    // Dropped first, so a record that has left the table cannot keep the receive button active.
    ufpInfo.reset();
    if (const qoTables* t = RPro::LT(); t && t->userEventFirstPaymentForClientInfo && _data)
        for (const auto& r : *t->userEventFirstPaymentForClientInfo)
            if (r && r->eventId == _data->EventID) {
                ufpInfo = r;
                break;
            }
    const auto days = _data && _data->Data ? EventDataBase::I().GetEventMissionTargetDatas(_data->Data->Target)
                                           : std::vector<EventMissionData>{};
    // Without the player's record the days show their rewards and nothing can be claimed.
    const int32_t seq = ufpInfo ? ufpInfo->attendanceSeq : -1;
    const bool can = ufpInfo && ufpInfo->canReceive;
    for (size_t d = 0; d < RewardDatas.size(); ++d) {
        FirstAttendanceRewards& slot = RewardDatas[d];
        // A slot past the event's days stays empty; days past the slots are not shown.
        Show(slot.root, d < days.size());
        if (d >= days.size()) continue;
        const int32_t day = static_cast<int32_t>(d);
        // attendanceSeq is compared with the day's position counted from 0. With a seq of 2 the
        // first two days are ticked, and the third glows if canReceive is set.
        Show(slot.obj_Complete, ufpInfo && day < seq);
        Show(slot.obj_fxRewardLoop, can && day == seq);
        const auto rows = ItemDataBase::I().GetItemData(days[d].RewardGroup);
        for (size_t k = 0; k < slot.tr_Reward.size(); ++k) {
            GameObject* anchor = slot.tr_Reward[k].get();
            // Clearing comes before the check below, so an anchor without a reward this time also
            // loses its old icon. A day's rewards beyond its three anchors are not shown.
            ClearChildren(anchor);
            if (!anchor || k >= rows.size()) continue;
            // Each icon gets an item of its own, made from the table row. Type, id and amount are
            // set before EquipmentOf is given the item.
            auto item = std::make_shared<qoDB::ItemInfo>();
            item->ItemType = rows[k].ItemType;
            item->ItemID = rows[k].ItemID;
            item->FreeAmount = rows[k].Amount;
            // An equipment reward carries its equipment, which the icon's tap shows.
            if (item->ItemType == EUtil::ItemType::EquipItem) RewardCellViews::EquipmentOf(item);
            UICommon::MakeIcon(anchor->transform(), item, false);
        }
    }
    Show(btn_Receive, can);
    Show(btn_Receive_Dis, !can);
}

void UIListItem_EventPackage_Type22::OnClick_GetReward() {
    // Repeats the condition behind the active button, using the record that the last SetUI found.
    // The request carries that record's event id.
    if (!ufpInfo || !ufpInfo->canReceive) return;
    if (CFunc::GoTo_InventoryCheck()) return;
    if (SocketManager* m = LobbyNavigation::Socket()) EventRequests::SendFirstPaymentGet(*m, ufpInfo->eventId);
}

void UIListItem_EventPackage_Type22::OnClick_GetRewardDis() {}

// ---- pick-up unit ---------------------------------------------------------------------------------------

namespace {

// Splits the text at each bar and keeps empty pieces: "a||c" gives "a", "" and "c". The result has
// at least one piece, since an empty text gives one empty piece.
std::vector<std::string> InfoParts(const std::string& info) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t bar = info.find('|', start);
        parts.push_back(info.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return parts;
}

}  // namespace

// Uses the second piece. The language suffix is added to the default name as well, so "a" gives
// "Banner_Large" plus the suffix and "a|b" gives "b" plus the suffix.
std::string UIListItem_EventPackage_Type50::BannerName(const std::string& info) {
    const auto parts = InfoParts(info);
    return (parts.size() >= 2 ? parts[1] : std::string("Banner_Large")) + CFunc::GetBannerLangName();
}

// Uses the third piece, without a language suffix. With two pieces, as in "a|b", the default
// applies.
std::string UIListItem_EventPackage_Type50::BackgroundName(const std::string& info) {
    const auto parts = InfoParts(info);
    return parts.size() >= 3 ? parts[2] : std::string("Bg_HerodesLow");
}

void UIListItem_EventPackage_Type50::Initialize(const std::shared_ptr<qoDB::EventInfo>& info) {
    UIListItem_EventPackage::Initialize(info);
    const std::string text = info && info->Data ? info->Data->Info : std::string();
    if (uTexChar.get()) uTexChar->mainTexture = UI::LoadTexture("banner", BannerName(text));
    if (uTexBg.get()) uTexBg->mainTexture = UI::LoadTexture("image", BackgroundName(text));
    // -1 stands for no story and is refused below, while 0 counts as a valid id. The button
    // appears only when the story's row exists and is in progress.
    const int32_t story = info && info->Data ? info->Data->Target : -1;
    bool shown = false;
    if (story >= 0)
        if (const auto row = BattleDataBase::I().GetCharacterStoryData(story)) shown = row->IsProgress();
    Show(btn_Story, shown);
}

void UIListItem_EventPackage_Type50::OnClick_GoStory() {
    // Both checks come before the events screen is closed, so a refused tap leaves the player
    // where they were.
    if (!CheckDate()) return;
    if (!ContentLocks::IsContentOpen(EUtil::UserContents::ChStory))
        return ContentLocks::ShowContentsLock(EUtil::UserContents::ChStory);
    // The events screen is closed before moving on. GetActive is asked first, so OnClick_Exit is
    // called only when the screen is open.
    if (UIEvent::GetActive()) UIEvent::GetInst()->OnClick_Exit();
    LobbyNavigation::GoContents(EUtil::UserContents::ChStory);
}

// Same order as OnClick_GoStory: date, lock, close the events screen, then go to the summon
// contents.
void UIListItem_EventPackage_Type50::OnClick_Summon() {
    if (!CheckDate()) return;
    if (!ContentLocks::IsContentOpen(EUtil::UserContents::Gacha))
        return ContentLocks::ShowContentsLock(EUtil::UserContents::Gacha);
    if (UIEvent::GetActive()) UIEvent::GetInst()->OnClick_Exit();
    LobbyNavigation::GoContents(EUtil::UserContents::Gacha);
}

// ---- the events screen's refreshes of these panels ------------------------------------------------------

void UIEvent::SetFirstPaymentGetReward() {
    // Only redraws: SetUI reads the player's table, so the new record has to be stored there
    // before this is called.
    for (auto* p : Panels<UIListItem_EventPackage_Type22>()) p->SetUI();
}

// Redraws the repeat-mission panels, then brings the notice marks of the matching event list rows
// up to date. Without the record table the panels are still redrawn, but the marks stay as they
// are.
void UIEvent::RepeatMissionRefresh() {
    for (auto* p : Panels<UIListItem_EventPackage_Type104>()) p->ReInit();
    const qoTables* t = RPro::LT();
    if (!t || !t->RepeatMissionEventInfos) return;
    for (const auto& row : EventLists())
        if (row && row->Data() && row->Data()->Data &&
            row->Data()->Data->EventType == EUtil::EventDataType::RepeatMissionEvent) {
            // The check has to come before the next line, which passes the event's isNotice flag
            // on to the list row.
            ShowAndNoticeCheck(*row->Data());
            row->SetNotice(row->Data()->isNotice);
        }
}

// ---- the reward list popup ---------------------------------------------------------------------

namespace {

// Used for the row's backgrounds, the grid's cell height and the position of the first row, so
// these three change together.
constexpr int32_t kRewardListRowHeight = 90;

void BuildRewardListRow(GameObject& root) {
    root.set_layer(engine::ui::Build::kUILayer);
    auto* row = LobbyUi::RowRoot<UIListItem_EventRewardList>(root);
    // The background is 84 high in a cell of 90, which leaves a gap of 6 between rows. gBest has
    // the same size and place, and only one of the two is meant to be visible.
    row->gNormal = Build::Sprite(root, "gNormal", "listitem_bg", 700, kRewardListRowHeight - 6, 0)->gameObject();  // under the row's own texts
    row->gBest = Hidden(Build::Sprite(root, "gBest", "listitem_best", 700, kRewardListRowHeight - 6, 0)->gameObject());
    row->uTitle = UILayout::FitLabel(Build::At(Build::Label(root, "uTitle", "", 18), {-200, 0, 0}), 260, 24);
    row->gGrid = Build::At(Build::Grid(root, "gGrid", 110, 110), {-10, 0, 0});
    // Cells of 110 scaled by 0.6 come to 66, which fits the background's height of 84.
    row->gGrid->transform()->set_localScale({0.6f, 0.6f, 1});
}

void BuildRewardListPopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIEventRewardListPopup>(root, 760);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 800, 600, 0);
    p->uTitle = Build::Label(root, "uTitle", "", 26);
    UILayout::Place(p->uTitle, frame.title);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIEventRewardListPopup::OnClick_Exit, 50, 50, 3), {frame.title.x + 370, frame.title.y, 0});
    // The fixed row comes from the same template as the entries but hangs on the popup itself, so
    // it does not scroll. If it cannot be created, gBestStage stays unset and InitializeBest does
    // nothing.
    GameObject* best = engine::Templates::Instantiate(UIListItem_EventRewardList::kTemplate, root.transform());
    if (best) {
        best->set_name("gBestStage");
        best->transform()->set_localPosition({0, frame.bodyTop.y - 50, 0});
        p->gBestStage = best;
    }
    // The entries scroll under the fixed row, down to the window's foot: a season may list more
    // courses than the window holds.
    const float top = frame.bodyTop.y - 105, bottom = -290;
    // The fixed row's centre is 50 below the top of the body and its background reaches 42
    // further, to 92. The list starts at 105, just clear of it.
    const auto high = static_cast<int32_t>(top - bottom);
    auto* view = Build::At(Build::ScrollView(root, "uView", 720, high, engine::ui::UIScrollView::Movement::Vertical, 761),
                           {0, (top + bottom) / 2, 0});
    p->uView = view;
    auto* grid = Build::Grid(view->gameObject(), "uGrid", 700, kRewardListRowHeight, 1);
    // Moves the grid from the view's centre to half a row below its top edge. With a view 400 high
    // that is 200 - 45 = 155, so the first row's cell begins at the top edge.
    Build::At(grid, {0, high / 2.0f - kRewardListRowHeight / 2.0f, 0});
    p->uGrid = grid->gameObject();
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_EventRewardList, UIListItem_EventRewardList::kTemplate, BuildRewardListRow);
TOV_UI_POPUP_TEMPLATE(UIEventRewardListPopup, BuildRewardListPopup);

void UIListItem_EventRewardList::SetRewards(int32_t rewardId) {
    // Skipped when the template has no grid or the item tables do not exist yet; the row then
    // keeps its title and background.
    if (gGrid.get() && ItemDataBase::HasInstance()) UICommon::SetReward(gGrid.get(), rewardId, false, false, false);
}

void UIListItem_EventRewardList::Init(const std::string& title, int32_t rewardId, int32_t stageColor) {
    SetText(uTitle.get(), title);
    SetRewards(rewardId);
    // Only a colour of 1 gives the best look; every other value falls back to the normal one.
    Show(gBest.get(), stageColor == 1);
    Show(gNormal.get(), stageColor != 1);
}

// The fixed row has the best look whatever colour is passed. Title and background change at once,
// while the icons follow through the coroutine, which takes the id by value and so does not depend
// on the caller's variables.
void UIListItem_EventRewardList::BestInit(const std::string& title, int32_t rewardId, int32_t) {
    SetText(uTitle.get(), title);
    Show(gBest.get(), true);
    Show(gNormal.get(), false);
    StartCoroutine(BestRewardsAtFrameEnd(rewardId));
}

// The fixed row fills its icons at the end of the frame it was set in.
engine::Routine UIListItem_EventRewardList::BestRewardsAtFrameEnd(int32_t rewardId) {
    co_await engine::WaitForEndOfFrame{};
    SetRewards(rewardId);
}

void UIEventRewardListPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

// Replaces the whole list. The popup keeps its own entries, and the title is set even when there
// is no grid to fill.
void UIEventRewardListPopup::Initialize(std::vector<EventRewardList> entries, const std::string& title) {
    eventRewardList = std::move(entries);
    SetText(uTitle.get(), title);
    // The references are dropped before their objects are destroyed. The old rows must be gone at
    // once, or Reposition below would lay them out along with the new ones.
    rows.clear();
    ClearChildren(uGrid.get());
    if (!uGrid) return;
    for (size_t i = 0; i < eventRewardList.size(); ++i) {
        GameObject* go = engine::Templates::Instantiate(UIListItem_EventRewardList::kTemplate, uGrid->transform());
        // All rows use the same template, so after one failure the loop stops instead of trying
        // the rest.
        if (!go) break;
        go->set_name("ListItem_EventRewardList_" + std::to_string(i));
        auto* row = go->GetComponent<UIListItem_EventRewardList>();
        row->Init(eventRewardList[i].Title, eventRewardList[i].RewardId, eventRewardList[i].StageColor);
        rows.emplace_back(row);
    }
    // Runs once, after the last row is in place. The scroll view is reset afterwards because its
    // position depends on where the grid has put the rows.
    if (auto* grid = uGrid->GetComponent<engine::ui::UIGrid>()) grid->Reposition();
    if (engine::ui::UIScrollView* view = uView.get()) view->ResetPosition();
}

// Separate from Initialize: it touches only the fixed row, and Initialize leaves that row alone.
// The row's component is looked up on the first call and kept in ut.
void UIEventRewardListPopup::InitializeBest(const std::string& title, int32_t rewardId, int32_t stageColor) {
    if (!ut && gBestStage) ut = gBestStage->GetComponent<UIListItem_EventRewardList>();
    if (ut) ut->BestInit(title, rewardId, stageColor);
}

void UIEventRewardListPopup::OnClick_Exit() {
    // Hidden first, so the popup is off the screen regardless of when Destroy actually removes the
    // object.
    SetActive(false);
    engine::Object::Destroy(gameObject());
}
