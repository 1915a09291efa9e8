/*
 * Drives two portrait widgets from the player's story records. The badge looks up a pending story,
 * for a given unit or for whichever one the records offer, then shows its target unit or hides,
 * and it keeps the unit id so that ReOn can repeat the lookup. The costume-strip row keeps its
 * story and works out whether the player owns the unit or costume the story asks for. The row's
 * tap handler relies on that result, so SetInfo has to run before a tap can select anything.
 */
#include "screens/adventure/StoryBadges.h"
#include "screens/adventure/AdventureOpeners.h"

#include "enums/UnitEnums.h"
#include "data/UnitDataBase.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIWidget.h"
#include "screens/adventure/AdventureUi.h"
#include "ui/widgets/ContentLocks.h"
#include "state/DungeonRecords.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"

using AdventureUi::Show;

namespace {
// Null stands for both no player state and no story records, so callers test one pointer. The
// player state owns the object; use the pointer at once and do not keep it.
const qoDB::UserNewCharacterStoryInfos* Pending() {
    const qoTables* t = RPro::LT();
    return t && t->NewCharacterStoryInfos ? t->NewCharacterStoryInfos.get() : nullptr;
}
}  // namespace

Notice_NewUnitStoryComponent* Notice_NewUnitStoryComponent::Build(engine::GameObject* parent, const std::string& name,
                                                                  int32_t size) {
    engine::GameObject* go = engine::ui::Build::Child(parent, name);
    auto* badge = go->AddComponent<Notice_NewUnitStoryComponent>();
    badge->tex_Ch = engine::ui::Build::Texture(go, "tex_Ch", size, size, 5);
    go->SetActive(false);
    return badge;
}

void Notice_NewUnitStoryComponent::SetOn(int32_t unitId) {
    // Kept even when no story is found, so a later ReOn can show the badge once one becomes
    // pending. When one is found, On replaces the id with the story's target unit.
    _unitId = unitId;
    const auto* pending = Pending();
    const auto entry = pending ? pending->GetInfo(unitId) : nullptr;
    if (entry) return On(entry->TargetUnit);
    Show(gameObject(), false);
}

void Notice_NewUnitStoryComponent::SetOn() {
    const auto* pending = Pending();
    const auto entry = pending ? pending->GetInfo() : nullptr;
    if (entry && ContentLocks::IsContentOpen(EUtil::UserContents::OutDoor) && entry->TargetUnit > 0)
        return On(entry->TargetUnit);
    Show(gameObject(), false);
}

void Notice_NewUnitStoryComponent::ReOn() {
    // Zero means no unit was set yet, and the badge then stays as it is.
    if (_unitId > 0) SetOn(_unitId);
}

void Notice_NewUnitStoryComponent::On(int32_t unitId) {
    _unitId = unitId;
    Show(gameObject(), true);
    const auto row = UnitDataBase::GetUnitMetaData(unitId);
    // A unit without a table row leaves the name empty, which clears the portrait below instead of
    // attempting a load.
    portraitName = row ? row->Icon + "_S" : std::string();
    if (engine::ui::UITexture* portrait = tex_Ch.get())
        portrait->mainTexture = portraitName.empty() ? nullptr : UI::LoadTexture("icon", portraitName);
}

void UIListItem_CostumeStory::SetInfo(const std::shared_ptr<qoDB::CharacterStoryInfo>& data) {
    storyData = data;
    // Null data drops the kept story but leaves the drawing and the ownership flag as they were.
    if (!data) return;
    Show(obj_New.get(), data->NewMark);
    Show(obj_Select.get(), false);
    Show(obj_Complete.get(), data->SubComplete);
    const qoTables* t = RPro::LT();
    // UnitCondition holds a costume id for a costume story and a unit id otherwise, so each kind
    // is looked up in its own place. Without player state the row counts as not owned.
    if (data->IsCostumeStory()) {
        isHave = t && t->GetCostume(data->UnitCondition);
    } else {
        isHave = false;
        if (t)
            for (const auto& u : t->Units)
                if (u && u->UnitID == data->UnitCondition) {
                    isHave = u->IsHave;
                    break;
                }
    }
    grey = !isHave;
    if (engine::ui::UITexture* portrait = tex_CharImage.get()) {
        // A row that is not owned is darkened to 45 percent and keeps full opacity.
        const float tone = isHave ? 1.0f : 0.45f;
        portrait->set_color({tone, tone, tone, 1.0f});
    }
    SetSelectUIInfo(UnitFormulas::GetUnitIconString(
        data->UnitCondition, data->IsCostumeStory() ? EUtil::CostumeCheck::IdCheck : EUtil::CostumeCheck::NotCheck,
        data->UnitCondition, false, "_L"));
}

void UIListItem_CostumeStory::SetSelectUIInfo(const std::string& texture) {
    charImageName = texture;
    if (engine::ui::UITexture* portrait = tex_CharImage.get())
        portrait->mainTexture = texture.empty() ? nullptr : UI::LoadTexture("icon", texture);
}

void UIListItem_CostumeStory::SetSelect(bool select) {
    Show(obj_Select.get(), select);
}

void UIListItem_CostumeStory::OnClick_CostumeButton() {
    if (!isHave) return AdventureUi::Toast("Txt_Alarm_Need_Character_Story");
    // The character story screen's costume strip selects the portrait.
    if (SelectStorymodeCostumeStory(this)) return;
    // Reached when the character story screen is not up, so the row marks itself.
    SetSelect(true);
}
