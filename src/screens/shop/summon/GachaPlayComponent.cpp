/*
 * Steps a summon presentation through its visual beats, with one component per beat and a shared
 * timer. A specific Play fills in its content, and the base Play then registers the step with the
 * open unit or spell driver, activates it and restarts the timer. Update counts up to
 * currentTargetTime and raises IsEnd, while taps, a failed table lookup or the end of the video
 * raise it directly. Because the base Play clears IsEnd, an end decided while starting has to be
 * raised after that call or restored. The Make functions build the widgets in code and set the
 * wait times that the base Play reads.
 */
#include "screens/shop/summon/GachaPlayComponent.h"

#include <algorithm>
#include <string>

#include "base/EnumNames.h"
#include "engine/NamedCalls.h"
#include "core/CFunc.h"
#include "diagnostics/Debug.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "flow/Managers.h"
#include "sound/SoundManager.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIWidget.h"
#include "screens/shop/summon/UIGacha.h"
#include "screens/shop/summon/UIGacha_Spell.h"
#include "state/ItemInfo.h"
#include "state/SummonRecords.h"
#include "state/UnitFormulas.h"
#include "ui/framework/InitSetting.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UIFigureView.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "ui/widgets/UnitModels.h"
#include "data/CostumeDataBase.h"
#include "engine/Material.h"
#include "story/StoryVideos.h"

using engine::GameObject;
using engine::ui::Build;

// Initialize schedules After through Invoke by its name string, so the name registered here and
// the string given there must stay the same.
TOV_REGISTER_CALL(GachaPlayComponent_UIGachaCh, After);

// ---- the step base ----

void GachaPlayComponent::OnPlay() {
    // The unit screen is looked at first. The spell screen is tried only when no active unit
    // screen with a driver is found, and with neither open the step still plays but is registered
    // nowhere.
    UIGacha* screen = UIGacha::GetActive() ? UIGacha::GetInst() : nullptr;
    if (UIGachaPlay* driver = screen ? screen->play.get() : nullptr) {
        driver->CurrentComponent = this;
        // A step that allows skipping still hides the button while the driver is already skipping
        // rewards. The spell branch below has no such condition and goes by SkipPossible alone.
        engine::Show(driver->obj_Skip, SkipPossible && !driver->IsSkipGachaReward());
        return;
    }
    UIGacha_Spell* spell = UIGacha_Spell::GetActive() ? UIGacha_Spell::GetInst() : nullptr;
    if (UIGachaPlay_Spell* driver = spell ? spell->play.get() : nullptr) {
        driver->CurrentComponent = this;
        engine::Show(driver->obj_Skip, SkipPossible);
    }
}

// Restarts the step from zero with the current ShowWaitTime, so a change to that field takes
// effect at the next Play, not during a running one. Both end flags are reset: IsEnd is what
// owners poll, ended_ is the timer's own latch.
void GachaPlayComponent::Play() {
    OnPlay();
    gameObject()->SetActive(true);
    IsEnd = false;
    ended_ = false;
    currentTime = 0.0f;
    currentTargetTime = ShowWaitTime;
    engine::Show(objActive, true);
}

void GachaPlayComponent::Play(EUtil::Rarity targetRarity, int32_t normalCount, int32_t heroCount) {
    OnPlay();
    gameObject()->SetActive(true);
    // A replay drops the template object of the previous play first; otherwise two variants would
    // be on screen together.
    if (objTarget.get()) engine::Object::Destroy(objTarget.get());
    objTarget = nullptr;
    engine::Show(objActive, true);
    IsEnd = false;
    ended_ = false;
    currentTime = 0.0f;
    // Without variants this start behaves like the plain one: the step's own time and objActive,
    // with the two counts unused.
    if (GachaPlay.empty()) {
        currentTargetTime = ShowWaitTime;
        return;
    }
    // The first variant is the fallback for a rarity that has no entry. The loop does not stop at
    // a match, so with two entries for the same rarity the later one wins.
    const PlayInfo* variant = &GachaPlay.front();
    for (const auto& v : GachaPlay)
        if (v.TargetRarity == targetRarity) variant = &v;
    // The variant's own time replaces the step's ShowWaitTime for this play.
    currentTargetTime = variant->ShowWaitTime;
    // An object inside the step is only shown and is not stored in objTarget, so OnEnd does not
    // destroy it and the next play can use it again.
    if (variant->ObjString.empty()) {
        engine::Show(variant->Obj, true);
        return;
    }
    // An unknown template name gives null here. SetSlots accepts that, and the step then runs out
    // its time without a variant object.
    objTarget = MakeDirection(*gameObject(), variant->ObjString);
    SetSlots(objTarget.get(), normalCount, heroCount);
}

// Hands out gold marks until the heroes are used up, then blue ones. With 2 normal and 1 hero,
// move_1 is gold, move_2 and move_3 are blue, and move_4 to move_6 are hidden. With 4 heroes and 6
// normal, slots 1 to 4 are gold, 5 and 6 are blue, and the other four normal units have no slot.
void GachaPlayComponent::SetSlots(GameObject* target, int32_t normalCount, int32_t heroCount) {
    if (!target) return;
    int32_t hero = heroCount, normal = normalCount;
    for (int32_t j = 1; j <= 6; ++j) {
        GameObject* slot = CFunc::FindDeepChild(target, "move_" + std::to_string(j));
        if (!slot) continue;
        if (j > normalCount + heroCount) {
            slot->SetActive(false);
            continue;
        }
        GameObject* gold = CFunc::FindDeepChild(slot, "Gold");
        GameObject* blue = CFunc::FindDeepChild(slot, "Blue");
        if (hero > 0) {
            if (gold) gold->SetActive(true);
            if (blue) blue->SetActive(false);
            --hero;
        } else if (normal > 0) {
            if (gold) gold->SetActive(false);
            if (blue) blue->SetActive(true);
            --normal;
        }
        slot->SetActive(true);
    }
}

GachaPlayComponent* GachaPlayComponent::MakeTimed(GameObject& parent, const std::string& name, float seconds) {
    GameObject* go = Build::Child(parent, name);
    Build::Panel(*go, 125);
    auto* c = go->AddComponent<GachaPlayComponent>();
    c->ShowWaitTime = seconds;
    c->objActive = Build::Sprite(*go, "fx", name, 1280, 720, 2)->gameObject();
    // Stays hidden until Play activates it. Since objActive is the sprite's object and not this
    // one, Play has to switch on both.
    go->SetActive(false);
    return c;
}

// Builds the named template in code. The rarity Play keeps the result in objTarget and destroys it
// at the next play or in OnEnd. A new template needs its name added here, as other names give
// null.
GameObject* GachaPlayComponent::MakeDirection(GameObject& parent, const std::string& name) {
    // The intro's count board: six slots, each with a gold (Hero and above) and a blue mark.
    if (name == "Gacha_Count") {
        GameObject* board = Build::Child(parent, name);
        for (int32_t j = 1; j <= 6; ++j) {
            GameObject* slot = Build::Child(*board, "move_" + std::to_string(j));
            Build::Sprite(*slot, "Gold", "gacha_slot_gold", 60, 60, 2);
            Build::Sprite(*slot, "Blue", "gacha_slot_blue", 60, 60, 2);
        }
        return board;
    }
    if (name == "Gacha_Flash_Normal" || name == "Gacha_Flash_Rare" || name == "Gacha_Flash_Hero" ||
        name == "Gacha_Flash_Legend" || name == "Gacha_Legend") {
        GameObject* fx = Build::Child(parent, name);
        Build::Sprite(*fx, "fx", name, 1280, 720, 3);
        // The flash says the card's rarity: the last word of its name.
        const std::string rarity = name.substr(name.rfind('_') + 1);
        // For "Gacha_Flash_Hero" the text is "Hero", and for "Gacha_Legend" it is "Legend", so a
        // new name must also end in an underscore and the word to show.
        Build::Label(*fx, "label_Rarity", rarity, 48, 600)->set_depth(4);
        return fx;
    }
    Debug::Log("MakeDirection: no direction template " + name, DLogType::Warning);
    return nullptr;
}

// Adds up frame times, so the end falls on the first frame at or past the target: with a target of
// 1.0 and frames of 0.4 s the step ends on the third, at 1.2. PlayTime false stops the count
// altogether. A tap raises IsEnd but not ended_, so the count goes on for as long as the step is
// still updated.
void GachaPlayComponent::Update() {
    if (!PlayTime || ended_) return;
    currentTime += engine::Time::deltaTime();
    if (currentTime >= currentTargetTime) {
        // Both flags are set before OnEnd, so an override already sees the step as ended.
        ended_ = true;
        IsEnd = true;
        OnEnd();
    }
}

void GachaPlayComponent::OnEnd() {
    if (objTarget.get()) engine::Object::Destroy(objTarget.get());
    objTarget = nullptr;
}

void GachaPlayComponent::OnNext() {
    IsEnd = true;
}

// ---- the character ----

namespace {

GameObject* MakeStepObject(GameObject& parent, const std::string& name) {
    GameObject* go = Build::Child(parent, name);
    Build::Panel(*go, 130);
    return go;
}

}  // namespace

GachaPlayComponent_UIGachaCh* GachaPlayComponent_UIGachaCh::Make(GameObject& parent) {
    GameObject* go = MakeStepObject(parent, "UIGacha_Ch");
    auto* c = go->AddComponent<GachaPlayComponent_UIGachaCh>();
    // The reveal takes charColorWaitTime (1 s by default) plus half a second of fading, which
    // leaves about 2.5 of these 4 seconds for the finished picture. A longer wait before the flash
    // eats into that rest.
    c->ShowWaitTime = 4.0f;
    c->tex_CharOptainBG = Build::Texture(*go, "tex_CharOptainBG", 1280, 720, 1);
    Build::Collider(c->tex_CharOptainBG->gameObject());
    c->tex_CharOptainBG->gameObject()->AddComponent<engine::ui::UIButton>()->onClick.push_back(
        {c, &GachaPlayComponent_UIGachaCh::OnClick_ImageBack});
    c->tex_RarityTop = Build::At(Build::Texture(*go, "tex_RarityTop", 1280, 120, 2), {0, 300, 0});
    c->tex_RarityBottom = Build::At(Build::Texture(*go, "tex_RarityBottom", 1280, 120, 2), {0, -300, 0});
    c->tr_Character = Build::Child(*go, "tr_Character");
    // Name and description read over the lower rarity backdrop.
    c->label_Name = Build::At(Build::Label(*go, "label_Name", "", 32, 500), {0, -220, 0});
    c->label_Name->set_depth(4);
    c->label_Desc = Build::At(Build::Label(*go, "label_Desc", "", 20, 700), {0, -270, 0});
    c->label_Desc->set_depth(4);
    c->spr_JobIcon = Build::At(Build::Sprite(*go, "spr_JobIcon", "", 48, 48, 4), {-290, -220, 0});
    c->rarity = Build::At(Build::Child(*go, "rarity"), {0, -175, 0});
    for (EUtil::Rarity r : {EUtil::Rarity::Normal, EUtil::Rarity::Rare, EUtil::Rarity::Hero, EUtil::Rarity::Legend}) {
        const std::string mark = "Rarity_" + base::EnumToString(r);
        // The marks start hidden, and Initialize hands them to SetRarity by way of the rarity
        // holder. For Hero the object is "Rarity_Hero" and its sprite "Icon_Rarity_Hero".
        Build::Sprite(c->rarity.get(), mark, "Icon_" + mark, 96, 32, 4)->gameObject()->SetActive(false);
    }
    c->label_Balloon = Build::At(Build::Label(*go, "balloon_Get", "", 20, 400), {250, 150, 0});
    c->label_Balloon->gameObject()->SetActive(false);
    c->voice_Get = Build::Child(*go, "voice_Get")->AddComponent<qoVoiceSound>();
    c->voice_Get->trigger = qoPlaySound::Trigger::OnCustom;  // played only by After
    return c;
}

// Sets isEffectPlay first so that taps are ignored from the start, and activates the object before
// Initialize starts a coroutine and a delayed call on it. An entry without an item is looked up as
// unit 0.
void GachaPlayComponent_UIGachaCh::Play(const qoDB::GachaItemInfo& entry) {
    isEffectPlay = true;
    IsEnd = false;
    gameObject()->SetActive(true);
    Initialize(entry.Item ? entry.Item->ItemID : 0, 0);
    // A unit the tables lack ended the step in Initialize: the start must not reopen it.
    const bool failed = IsEnd;
    GachaPlayComponent::Play();
    if (failed) IsEnd = true;
}

void GachaPlayComponent_UIGachaCh::Initialize(int32_t unitID, int32_t costumeID) {
    SceneUI::SetLobbyBattlePause(true);
    // Drops an After still pending from an earlier start, which would otherwise speak early for
    // the new unit.
    CancelInvoke();
    if (tr_Character.get())
        for (const auto& child : tr_Character->children()) engine::Object::Destroy(child.get());
    // Stored before the row lookup because After reads the unit from this field a second later,
    // not from an argument.
    _unitID = unitID;
    _costumeID = costumeID;
    voicePlayed = false;
    if (label_Balloon.get()) label_Balloon->gameObject()->SetActive(false);
    const auto row = UnitDataBase::GetUnitMetaData(unitID);
    if (!row) {
        Debug::Log("GachaPlayComponent_UIGachaCh: no unit row " + std::to_string(unitID), DLogType::Error);
        // The colour routine that normally clears this flag is not started on this path, so it is
        // cleared here.
        isEffectPlay = false;
        IsEnd = true;
        return;
    }
    // The unit's skeletal model (of the costume, when one is given); a unit without one shows
    // its picture instead.
    const auto costume = costumeID != 0 ? CostumeDataBase::I().GetCostumeData(costumeID) : std::nullopt;
    GameObject* model = UnitModels::GetSkeletonMesh(costume ? costume->MeshName : row->MeshName, tr_Character.get());
    UIFigureView::Show(model, 420.0f);
    if (model)
        if (InitSetting* setting = model->GetComponentInChildren<InitSetting>(true))
            setting->SetUI(EUtil::RTexturePosType::UIBase);
    if (!model && tr_Character.get())
        Build::Sprite(*tr_Character, "model_" + std::to_string(unitID), "ch_" + std::to_string(unitID), 400, 500, 3);
    if (label_Name.get()) label_Name->set_text(qoLocalization::Get(row->NameID));
    if (label_Desc.get()) label_Desc->set_text(qoLocalization::Get(row->DescID));
    if (rarity.get()) UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(rarity.get()), row->Rarity);
    if (auto* job = spr_JobIcon.get())
        job->set_spriteName(UnitFormulas::GetJobTypeSpriteName(static_cast<EUtil::UnitJobType>(row->JobType)));
    // The rarity's backdrop, on both bands; a rarity without one (or a texture that does not
    // load) keeps the template's.
    for (const auto& bg : rarityBGNames) {
        // The first entry for the rarity decides. The search stops there even when its texture
        // name is empty or the load fails.
        if (bg.rarity != row->Rarity) continue;
        if (auto texture = bg.tex_TobBottomBGName.empty() ? nullptr : UI::LoadTexture("image", bg.tex_TobBottomBGName)) {
            if (tex_RarityBottom.get()) tex_RarityBottom->mainTexture = texture;
            if (tex_RarityTop.get()) tex_RarityTop->mainTexture = texture;
        }
        break;
    }
    if (!row->ObtainBg.empty() && tex_CharOptainBG.get())
        if (auto texture = UI::LoadTexture("image", row->ObtainBg)) tex_CharOptainBG->mainTexture = texture;
    // Has to come after the model or the substitute picture is attached to the holder, so that the
    // new child is covered too.
    if (GameObject* holder = tr_Character.get()) CFunc::ChangeLayerAllChild(holder, 22, false, true);
    if (model) UnitModels::SetSkeletonOrderlayer(model, 14, "UIPopupBase");
    revealed = 0.0f;
    colour_ = StartCoroutine(CharColorEffect());
    // The delay equals the default charColorWaitTime, so balloon and voice arrive at about the
    // moment of the white flash. The two values are independent: changing one does not move the
    // other.
    Invoke("After", 1.0f);
}

// The pairs used are (0, 0) for the black silhouette, (1, 1) for the white flash and (1, 0) for
// the model's own colours. Alpha stays at 1 throughout.
void GachaPlayComponent_UIGachaCh::SetCharColor(float colour, float black) {
    GameObject* holder = tr_Character.get();
    if (!holder) return;
    UnitModels::SetCharColor(holder, "_Color", {colour, colour, colour, 1});
    UnitModels::SetCharColor(holder, "_Black", {black, black, black, 1});
}

// Changes the material object itself, so another renderer that uses the same sharedMaterial gets
// the shader as well. Renderers without a material are passed over.
void GachaPlayComponent_UIGachaCh::ChangeShader(GameObject* holder, const std::string& shaderName) {
    if (!holder) return;
    for (engine::Renderer* r : holder->GetComponentsInChildren<engine::Renderer>(true))
        if (r && r->sharedMaterial) r->sharedMaterial->shader = shaderName;
}

engine::Routine GachaPlayComponent_UIGachaCh::CharColorEffect() {
    // A black silhouette, a white flash in the tint shader, then the dark tint fades to black
    // over half a second and the model shows its own colours.
    revealed = 0.0f;
    ChangeShader(tr_Character.get(), kTintShader);
    if (GameObject* holder = tr_Character.get()) UnitModels::SetCharHaveColor(holder);
    SetCharColor(0, 0);
    co_await engine::WaitForSeconds{charColorWaitTime};
    SetCharColor(1, 1);
    ChangeShader(tr_Character.get(), kTintShader);
    // Twenty steps of 0.025 s make the half second. At i = 10 revealed is 0.5 and the dark tint
    // 0.5; the last step, i = 19, reaches only 0.95, which is why the full value is set after the
    // loop.
    for (int32_t i = 0; i < 20; ++i) {
        revealed = static_cast<float>(i) * 0.05f;
        SetCharColor(1, 1.0f - revealed);
        co_await engine::WaitForSeconds{0.025f};
    }
    revealed = 1.0f;
    SetCharColor(1, 0);
    if (GameObject* holder = tr_Character.get()) UnitModels::SetCharHaveColor(holder);
    // From here on a tap on the backdrop can end the step.
    isEffectPlay = false;
}

// Runs from the delayed call set up in Initialize. The text is settled before the sound manager is
// asked for, so the balloon appears even when there is no manager to play the voice.
void GachaPlayComponent_UIGachaCh::After() {
    const auto row = UnitDataBase::GetUnitMetaData(_unitID);
    if (!row || !label_Balloon.get()) return;
    voicePlayed = true;
    // The balloon says the unit's line on being got; a unit without one names itself.
    std::string said = qoLocalization::Get(row->NameID);
    // The hook may be unset, may find nothing or may give an empty story; in each of these cases
    // the unit's name stays as the text.
    if (const auto& line = SoundManager::hooks().unitVoiceLine)
        if (const auto found = line(_unitID, EUtil::DialogueType::GetUnit); found && !found->story.empty()) said = found->story;
    label_Balloon->gameObject()->SetActive(true);
    label_Balloon->set_text(said);
    if (Managers::IsInstance())
        if (SoundManager* sound = Managers::I()->Sound())
            sound->PlayVoice(_unitID, EUtil::DialogueType::GetUnit, voice_Get.get(), false, true);
}

// Taps during the reveal are dropped, not remembered, so the player has to tap again once it is
// over.
void GachaPlayComponent_UIGachaCh::OnClick_ImageBack() {
    if (!isEffectPlay) IsEnd = true;
}

// Leaves the step clean however far the reveal got. The pending After is cancelled so that a
// hidden step does not speak, and the colours are restored while the model is still under
// tr_Character, since SetCharColor reaches the materials through that holder.
void GachaPlayComponent_UIGachaCh::OnDisable() {
    CancelInvoke();
    revealed = 1.0f;
    SetCharColor(1, 0);
    if (GameObject* holder = tr_Character.get()) UnitModels::SetCharHaveColor(holder);
    if (tr_Character.get())
        for (const auto& child : tr_Character->children()) engine::Object::Destroy(child.get());
    // The backdrops' textures go with the step.
    for (auto* tex : {tex_RarityTop.get(), tex_RarityBottom.get(), tex_CharOptainBG.get()})
        if (tex) tex->mainTexture = nullptr;
}

// ---- the piece card ----

GachaPlayComponent_UIGachaPiece* GachaPlayComponent_UIGachaPiece::Make(GameObject& parent) {
    GameObject* go = MakeStepObject(parent, "UIGachaPiece");
    auto* c = go->AddComponent<GachaPlayComponent_UIGachaPiece>();
    // Ends after two seconds or at the OK button, whichever comes first.
    c->ShowWaitTime = 2.0f;
    c->label_ItemName = Build::At(Build::Label(*go, "label_ItemName", "", 28, 500), {0, -150, 0});
    c->label_Rarity = Build::At(Build::Label(*go, "Rarity", "", 20, 200), {0, 150, 0});
    c->Piece = UIListItem_Piece::Make(*go);
    Build::At(Build::Button(*go, "btn_Exit", "OK", c, &GachaPlayComponent_UIGachaPiece::OnClick_Exit, 200, 60, 4), {0, -280, 0});
    return c;
}

// A unit without a row leaves both labels as they were, while the piece cell is still filled from
// the entry and the timer still runs.
void GachaPlayComponent_UIGachaPiece::Play(const qoDB::GachaItemInfo& entry, bool isResetable) {
    IsEnd = false;
    gameObject()->SetActive(true);
    const auto row = UnitDataBase::GetUnitMetaData(entry.Item ? entry.Item->ItemID : 0);
    if (row) {
        // Shows the enum's own name, unlike the unit name below, which goes through the
        // localization table.
        if (label_Rarity.get()) label_Rarity->set_text(std::string(base::EnumName(row->Rarity)));
        if (label_ItemName.get()) label_ItemName->set_text(qoLocalization::Get(row->NameID));
    }
    if (Piece.get()) Piece->Initialize(entry, isResetable);
    GachaPlayComponent::Play();
}

// ---- the dialogue ----

GachaPlayComponent_UIGachaDialogue* GachaPlayComponent_UIGachaDialogue::Make(GameObject& parent) {
    GameObject* go = MakeStepObject(parent, "UIGachaDialogue");
    auto* c = go->AddComponent<GachaPlayComponent_UIGachaDialogue>();
    // No tap is wired up in this template, so left to itself the step lasts its full three
    // seconds.
    c->ShowWaitTime = 3.0f;
    c->tex_CharOptainBG = Build::Texture(*go, "tex_CharOptainBG", 1280, 720, 1);
    c->label_Dialogue = Build::At(Build::Label(*go, "label_Dialogue", "", 24, 900), {0, -250, 0});
    return c;
}

void GachaPlayComponent_UIGachaDialogue::Play(const UnitMetaData& row) {
    gameObject()->SetActive(true);
    // The unit's own line on getting it, from its story row; the tables must hold the row, and a
    // unit without one ends the step rather than show an empty balloon.
    if (!UnitDataBase::GetUnitStoryData(row.StoryID)) {
        Debug::LogError("UIGachaDialogue: no story row " + std::to_string(row.StoryID) + " for unit " +
                        std::to_string(row.ID));
        IsEnd = true;
        // Returns before the base Play, so this step does not become the driver's CurrentComponent
        // and its timer is not restarted. The owner finds IsEnd already raised.
        return;
    }
    std::string aniName, sound, storyText;
    // The call fills three strings, but only the story text is used here; the animation name and
    // the sound are dropped.
    UnitFormulas::GetMyUnitStoryData(row.ID, EUtil::CostumeCheck::NotCheck, EUtil::DialogueType::GetUnit, aniName, sound,
                                     storyText, true);
    if (label_Dialogue.get()) label_Dialogue->set_text(storyText);
    if (!row.ObtainBg.empty() && tex_CharOptainBG.get()) tex_CharOptainBG->mainTexture = UI::LoadTexture("image", row.ObtainBg);
    GachaPlayComponent::Play();
}

// The backdrop is let go on destruction and not on disabling, so hiding the step and showing it
// again keeps the picture.
void GachaPlayComponent_UIGachaDialogue::OnDestroy() {
    if (tex_CharOptainBG.get()) tex_CharOptainBG->mainTexture = nullptr;
}

// ---- the artwork ----

GachaPlayComponent_UIGachaArtwork* GachaPlayComponent_UIGachaArtwork::Make(GameObject& parent) {
    GameObject* go = MakeStepObject(parent, "UIGachaArtwork");
    auto* c = go->AddComponent<GachaPlayComponent_UIGachaArtwork>();
    // The template: the summon portal's picture for one second; a tap on it enters at once.
    c->ShowWaitTime = 1.0f;
    auto* portal = Build::Button(*go, "Artwork", {}, c, &GachaPlayComponent_UIGachaArtwork::OnClick_Enter, 1280, 720, 2);
    // Relies on Build::Button putting the UISprite on the same object as the button, as the result
    // is used without a check.
    portal->GetComponent<engine::ui::UISprite>()->set_spriteName("Intro_Portal");
    c->objActive = portal->gameObject();
    return c;
}

// ---- the video ----

GachaPlayComponent_PlayVideo* GachaPlayComponent_PlayVideo::Make(GameObject& parent) {
    // Has no widgets of its own, because the picture comes from the driver's video player. The
    // object just carries the step.
    GameObject* go = MakeStepObject(parent, "UIGachaEmpty");
    return go->AddComponent<GachaPlayComponent_PlayVideo>();
}

// Turns the timer off so that the end comes from End: from the video's callback, or at once when
// there is no driver, no player or a failed video. The driver is looked up through UIGacha alone.
void GachaPlayComponent_PlayVideo::Play(bool onlyGet) {
    TouchPossible = false;
    PlayTime = false;
    // Must run before the early exits below. It clears IsEnd, so an End raised ahead of it would
    // be lost and the driver would wait on a step with no timer.
    GachaPlayComponent::Play();
    UIGacha* screen = UIGacha::IsInst() ? UIGacha::GetInst() : nullptr;
    UIGachaPlay* driver = screen ? screen->play.get() : nullptr;
    engine::VideoPlayer* v = driver ? driver->subVideo.get() : nullptr;
    if (!v) return End();
    if (onlyGet) driver->SetSubVideoReady();
    if (driver->subVideoFailed) return End();  // no video to show: the Legend goes on without it
    // The callbacks can fire after the step has been destroyed, so they hold a Ref and test it
    // instead of capturing this.
    engine::Ref<GachaPlayComponent_PlayVideo> self(this);
    if (driver->UsesRootSubVideo()) {
        auto onEnd = [self] {
            if (self.get()) self->End();
        };
        if (onlyGet)
            StoryVideo::SetSubVidoReadyAndOpen("Gacha.mp4", onEnd);
        else
            StoryVideo::SetSubVideoOpen("Gacha.mp4", onEnd);
        return;
    }
    // Removes the handlers of earlier plays, which would otherwise pile up and run again at this
    // video's end. Handlers added by other code are removed as well.
    v->loopPointReached.clear();
    v->loopPointReached.push_back([self](engine::VideoPlayer*) {
        if (self.get()) self->End();
    });
    v->Play();
}

namespace {
// Starting the video paused the background music; it plays on once the video stops.
void StopVideoAndResumeMusic() {
    // Screen and sound are checked separately, so the music resumes even when the summon screen is
    // already gone.
    if (UIGacha::IsInst() && UIGacha::GetInst()->play.get()) UIGacha::GetInst()->play->SetSubVideoStop();
    if (SoundManager* sound = SoundManager::Current()) sound->UnPause_Music();
}
}  // namespace

void GachaPlayComponent_PlayVideo::End() {
    StopVideoAndResumeMusic();
    IsEnd = true;
}

// Stops the video like End but leaves IsEnd alone, so whoever calls this has to move the
// presentation on itself.
void GachaPlayComponent_PlayVideo::ForceEnd() {
    StopVideoAndResumeMusic();
}

// Update does not get this far while PlayTime is false, so for a video this runs when an owner
// calls it. It stops the video without resuming the music, which End and ForceEnd do.
void GachaPlayComponent_PlayVideo::OnEnd() {
    if (UIGacha::IsInst() && UIGacha::GetInst()->play.get()) UIGacha::GetInst()->play->SetSubVideoStop();
    GachaPlayComponent::OnEnd();
}
