/*
 * Builds the guide's dialogue box and runs the steps that speak through it. A step's run reaches
 * the box through the active overlay, ShowLine fills it with figure, name plate and localized
 * line, and the AnimateText coroutine then types the line and reveals the next button. The
 * button's click goes from the box to the current group's current step, which either completes the
 * typing or ends. The box outlives a single step and remembers its figure, so consecutive lines of
 * one guide reuse the model. Lowered music is not restored when a line ends; the closing step
 * resets it.
 */
#include "tutorial/GuideDialogue.h"

#include <sstream>

#include "core/CFunc.h"
#include "core/CFunc_SettingMirrors.h"
#include "sound/SoundManager.h"
#include "sound/qoPlaySound.h"
#include "data/ResourceLoader.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UIWidget.h"
#include "story/engine/StoryText.h"
#include "tutorial/TutorialController.h"
#include "tutorial/UITutorial.h"
#include "ui/framework/InitSetting.h"
#include "ui/widgets/UnitModels.h"

namespace Tutorial {

namespace {

using engine::GameObject;
using engine::ui::Build;

// Base of the box's stacking: background 40, dialogue plate 41, dialogue text 42, speaker names
// 43, next button 44. The button has to stay highest because it covers the whole screen to take
// the touch.
constexpr int32_t kGuideBoxDepth = 40;

// Hidden first: the destruction waits for the frame's end, and the old figure must not stand
// beside the new one until then.
void DestroyChildrenOf(GameObject* place) {
    if (!place) return;
    for (const auto& child : place->children()) {
        child->SetActive(false);
        engine::Object::Destroy(child.get());
    }
}

}  // namespace

// The previous voice is stopped before the new clip is looked up, so a failed request still
// silences the old line. The result is true only when a clip was loaded and the overlay has a
// source to play it on.
bool PlayTalkingVoice(const std::string& clipName, bool missingIsError) {
    UITutorial* overlay = UITutorial::GetActive() ? UITutorial::GetInst() : nullptr;
    engine::AudioSource* source = overlay ? overlay->TalkingAudio() : nullptr;
    if (source && source->isPlaying()) source->Stop();
    CFunc::GetSelectVoice();
    const std::string pack = CFunc::Mirror.SelectVoice;
    engine::AudioClipPtr clip;
    // The clip stays null when the pack is "none" or lacks the name, and the branch below reports
    // both cases alike.
    if (pack != "none" && ResourceLoader::Has(pack, clipName)) clip = SoundManager::LoadClip(pack, clipName);
    // A missing source ends here too, with the same message, even if the clip itself was loaded.
    if (!clip || !source) {
        const std::string line = "[AnimateText] audio is null : " + clipName;
        if (missingIsError)
            Debug::LogError(line);
        else
            Debug::Log(ColorString::OrangeString(line), DLogType::Log);
        return false;
    }
    source->set_clip(clip);
    source->set_volume(qoVoiceSound::soundVolume());
    source->loop = false;
    source->Play();
    return true;
}

// ---- the box -----------------------------------------------------------------------------------

void UICutScene_Ingame::PlayTyping() {
    // Set before the early returns, so the flag says a line is being typed even when no sound can
    // be played.
    typing = true;
    engine::AudioSource* s = typingAudio.get();
    if (!s || s->isPlaying()) return;
    // Content without the typing clip types silently.
    if (!s->clip() && ResourceLoader::Has("sound", "Typing")) s->set_clip(SoundManager::LoadClip("sound", "Typing"));
    if (!s->clip()) return;
    // Taken again at each start, so a changed sound setting applies from the next line; a setting
    // of 0.8 plays at 0.08.
    s->set_volume(engine::ui::UITools::soundVolume() * 0.1f);
    s->loop = true;
    s->Play();
}

// May be called when nothing is typing, as happens when a finished line's step is stopped. The
// clip stays on the source for the next PlayTyping.
void UICutScene_Ingame::StopTyping() {
    typing = false;
    if (engine::AudioSource* s = typingAudio.get(); s && s->isPlaying()) s->Stop();
}

UICutScene_Ingame* UICutScene_Ingame::Make(engine::Transform* parent) {
    GameObject* root = GameObject::Create("UICutScene_Ingame", parent);
    root->set_layer(Build::kUILayer);
    root->transform()->set_localPosition({});
    root->transform()->set_localScale({1, 1, 1});
    auto* box = root->AddComponent<UICutScene_Ingame>();
    box->typingAudio = engine::Ref<engine::AudioSource>(Build::Child(root, "TypingAudio")->AddComponent<engine::AudioSource>());
    box->typingAudio->playOnAwake = false;
    auto* bg = Build::Sprite(root, "BG", "tutorial_dim", 1280, 720, kGuideBoxDepth);
    box->BG = engine::Ref<GameObject>(bg->gameObject());
    // Pointers to members let one loop build all three places and store each object in its own
    // field of the box.
    struct Place {
        const char* name;
        float x;
        engine::Ref<GameObject> UICutScene_Ingame::*place;
        engine::Ref<GameObject> UICutScene_Ingame::*plate;
        engine::ui::UILabel* UICutScene_Ingame::*label;
    };
    const Place places[] = {
        {"Left", -400, &UICutScene_Ingame::charPositionLeft, &UICutScene_Ingame::obj_SpeakerLeft, &UICutScene_Ingame::label_SpeakerLeft},
        {"Center", 0, &UICutScene_Ingame::charPositionCenter, &UICutScene_Ingame::obj_SpeakerCenter, &UICutScene_Ingame::label_SpeakerCenter},
        {"Right", 400, &UICutScene_Ingame::charPositionRight, &UICutScene_Ingame::obj_SpeakerRight, &UICutScene_Ingame::label_SpeakerRight},
    };
    for (const Place& p : places) {
        GameObject* place = Build::Child(root, std::string("charPosition") + p.name);
        place->transform()->set_localPosition({p.x, -120, 0});
        box->*p.place = engine::Ref<GameObject>(place);
        GameObject* plate = Build::Child(root, std::string("obj_Speaker") + p.name);
        plate->transform()->set_localPosition({p.x, -200, 0});
        box->*p.label = Build::Label(plate, std::string("label_Speaker") + p.name, "", 24);
        (box->*p.label)->set_depth(kGuideBoxDepth + 3);
        // Plates start hidden; SetChar shows the one at the guide's place when there is a name to
        // put on it.
        plate->SetActive(false);
        box->*p.plate = engine::Ref<GameObject>(plate);
    }
    // Nearly the screen's width: the HUD's corner buttons stay under it whole rather than peek out.
    Build::At(Build::Sprite(root, "DialogueBG", "tutorial_dialogue", 1264, 180, kGuideBoxDepth + 1), {0, -270, 0});
    box->lbl_Dialogue = Build::Label(root, "lbl_Dialogue", "", 32, 1100);
    box->lbl_Dialogue->set_depth(kGuideBoxDepth + 2);
    box->lbl_Dialogue->transform()->set_localPosition({0, -270, 0});
    // Read back from the built label, so SetDialogueTextSize can return to the size the box was
    // made with, here 32.
    box->defaultFontSize = box->lbl_Dialogue->fontSize();
    auto* next = Build::Button(root, "BtnNext", "Next", box, &UICutScene_Ingame::OnClickNext, 1280, 720, kGuideBoxDepth + 4);
    box->BtnNext = engine::Ref<GameObject>(next->gameObject());
    // The whole screen takes the touch; its caption sits in the box's corner, dark on the light box.
    if (engine::Transform* caption = next->transform()->Find("Label"))
        if (auto* label = caption->gameObject()->GetComponent<engine::ui::UILabel>()) {
            caption->set_localPosition({560, -335, 0});
            label->set_color(engine::Color(0.31f, 0.19f, 0.10f, 1.0f));
        }
    // Hidden until a line is fully shown; Set hides it again for each new line.
    next->gameObject()->SetActive(false);
    return box;
}

// SetChar has to run before the flip, because it may replace the actor that FlipGuildeChar
// mirrors. The flip is applied even when the figure is kept, since two lines of the same guide may
// face different ways.
void UICutScene_Ingame::Set(bool bgActive, const std::string& ch, float posY, bool flip, GuidePosition pos,
                            const std::string& speakerKey) {
    (void)posY;  // authored, but the box keeps its places
    if (GameObject* b = BtnNext.get()) b->SetActive(false);
    if (GameObject* b = BG.get()) b->SetActive(bgActive);
    SetChar(ch, pos, speakerKey);
    FlipGuildeChar(flip);
}

void UICutScene_Ingame::SetChar(const std::string& ch, GuidePosition pos, const std::string& speakerKey) {
    engine::Show(charPositionLeft.get(), true);
    engine::Show(charPositionRight.get(), true);
    // The same guide at the same place keeps its model and name plate, so nothing is reloaded
    // between its lines. An empty name never stops here and always clears the places.
    if (ch == guideCh && pos == _guidePosition && !ch.empty()) return;
    _guidePosition = pos;
    GameObject* place = pos == GuidePosition::Center ? charPositionCenter.get()
                        : pos == GuidePosition::Right ? charPositionRight.get()
                                                      : charPositionLeft.get();
    for (GameObject* p : {charPositionLeft.get(), charPositionCenter.get(), charPositionRight.get()}) DestroyChildrenOf(p);
    if (ch.empty()) {
        // Forgotten with the figure: a later step naming the same guide at the same place shows it again.
        guideCh.clear();
        return;
    }
    struct Plate {
        GuidePosition at;
        GameObject* plate;
        engine::ui::UILabel* label;
    };
    const Plate plates[] = {{GuidePosition::Left, obj_SpeakerLeft.get(), label_SpeakerLeft},
                            {GuidePosition::Center, obj_SpeakerCenter.get(), label_SpeakerCenter},
                            {GuidePosition::Right, obj_SpeakerRight.get(), label_SpeakerRight}};
    // At most one plate ends up visible, the one whose place equals pos; an empty speakerKey hides
    // all three.
    for (const Plate& p : plates) {
        if (!p.plate) continue;
        const bool shown = !speakerKey.empty() && p.at == pos;
        p.plate->SetActive(shown);
        if (shown && p.label) p.label->set_text(qoLocalization::Get(speakerKey));
    }
    // Recorded before the load, so a model that fails to load is not requested again while the
    // same guide stays at the same place.
    guideCh = ch;
    GameObject* model = ResourceLoader::LoadInst(CFunc::IsCharacterBundle(ch) ? "charsp" : "mob", ch);
    if (!model) {
        Debug::LogError("SetChar _unit == null :" + ch);
        return;
    }
    // DestroyChildrenOf only queues figures standing at a place; this removes the previous actor
    // at once, including one that was never given a place.
    if (GameObject* old = actor.get()) engine::Object::DestroyImmediate(old);
    actor = engine::Ref<GameObject>(model);
    if (place) {
        model->transform()->SetParent(place->transform(), false);
        // On the box's own layer, so the overlay's camera draws it, portraits included.
        CFunc::ChangeLayerAllChild(place, gameObject()->layer(), false, true);
    }
    UnitModels::SetSkeletonOrderlayer(model, 2, "UIPopupUp");
    UnitModels::SetCharHaveColor(model);
    // The search starts at the place, so the model must already be its child.
    if (InitSetting* placement = place ? place->GetComponentInChildren<InitSetting>(true) : nullptr)
        placement->SetUI(EUtil::RTexturePosType::UITuto);
}

// Sets a facing rather than toggling it, so repeated calls are harmless. Flipped means a negative
// x scale and an x offset of zero or more; unflipped is the reverse. With flip true, scale 1 and
// offset -30 become -1 and 30, and a second call changes nothing. It works on the actor's first
// child, leaving the actor's own transform alone.
void UICutScene_Ingame::FlipGuildeChar(bool flip) {
    GameObject* a = actor.get();
    if (!a || a->children().empty()) return;
    engine::Transform* child = a->children().front()->transform();
    engine::Vector3 scale = child->localScale();
    engine::Vector3 local = child->localPosition();
    if (flip ? scale.x > 0 : scale.x < 0) scale.x = -scale.x;
    if (flip ? local.x < 0 : local.x > 0) local.x = -local.x;
    child->set_localScale(scale);
    child->set_localPosition(local);
}

void UICutScene_Ingame::SetChSkeletonAni(const std::string& aniName) {
    GameObject* a = actor.get();
    auto* skeleton = a ? a->GetComponentInChildren<engine::SkeletonAnimation>(true) : nullptr;
    engine::SkeletonAnimationState* sData = skeleton ? skeleton->state() : nullptr;
    if (!sData || !sData->Data() || !sData->Data()->FindAnimation(aniName)) return;
    // The mix is set for the pair old name to new name, so it must come before _aniName is
    // overwritten and before SetAnimation starts the change.
    sData->SetMix(_aniName, aniName, 0.4f);
    _aniName = aniName;
    skeleton->AnimationName = aniName;
    sData->SetAnimation(0, aniName, true);
}

void UICutScene_Ingame::SetDialogue(const std::string& text) {
    shownText = text;
    if (lbl_Dialogue) lbl_Dialogue->set_text(text);
}

void UICutScene_Ingame::SetDialogueTextSize(int32_t size, bool useDefault) {
    if (lbl_Dialogue) lbl_Dialogue->set_fontSize(useDefault ? defaultFontSize : size);
}

// The box keeps no pointer to a step; it asks for the current one at each click, so one button
// serves every dialogue step. With no controller, group or current step the click is dropped.
void UICutScene_Ingame::OnClickNext() {
    TutorialController* c = TutorialController::Existing();
    TutorialGroup* g = c ? c->CurrentTutorialGroup.get() : nullptr;
    if (TutorialSequence* step = g ? g->CurrentSequence() : nullptr) step->OnClickNext();
}

// ---- the steps ---------------------------------------------------------------------------------

void GuideDialogueSequence::Read(const SocketJSONObject& f) {
    isGuildFlip = Fields::Bool(f, "isGuildFlip", false);
    posY = Fields::Float(f, "posY", 0.0f);
    guideCharacter = Fields::Text(f, "guideCharacter");
    BG = Fields::Bool(f, "BG", false);
    bgAlpha_ = Fields::Float(f, "bgAlpha_", 0.6f);
    text = Fields::Text(f, "text");
    dialogue_speed = Fields::Int(f, "dialogue_speed", 2);
    // Entries that are not numbers are skipped without failing the read: a list of 1, "x", 3 gives
    // two properties.
    if (auto list = f.GetField("addDialouges"); list && list->IsArray())
        for (const auto& e : list->list())
            if (e && e->IsNumber()) addDialouges.push_back(static_cast<DialogueAddProperty>(static_cast<int32_t>(e->n())));
    CharEmotion = Fields::Text(f, "CharEmotion");
    talkingVoiceStr = Fields::Text(f, "talkingVoiceStr");
    FadeOutBgm = Fields::Bool(f, "FadeOutBgm", false);
    GuideName = Fields::Text(f, "GuideName");
    guidePosition = static_cast<GuidePosition>(Fields::Int(f, "guidePosition", 0));
}

// Looked up anew on each call instead of being stored, because the overlay can go away while a
// step runs. Callers must handle null.
UICutScene_Ingame* GuideDialogueSequence::Box() {
    UITutorial* ui = UITutorial::GetActive() ? UITutorial::GetInst() : nullptr;
    return ui ? ui->UITutorialDialogue() : nullptr;
}

void GuideDialogueSequence::RunSequence() {
    Action = TutorialAction::Dialogue;
    TutorialSequence::RunSequence();
    UICutScene_Ingame* box = Box();
    if (!box) {
        Debug::LogWarning("[GuideDialogueSequence] no tutorial overlay; the line is not shown");
        // Without a box there is no button to press, so the step ends itself and the tutorial can
        // move on.
        EndSequence();
        return;
    }
    box->gameObject()->SetActive(true);
    // An active hole alarm overrides the authored background for this step. Box() having returned
    // a box means the overlay is active, so GetInst needs no check of its own here.
    if (UITutorial::GetInst()->IsActiveTutorialAlarm(Alarm::Hole)) BG = false;
    ShowLine();
}

// Expects the box to be active and the step's fields to be final. The emotion is set after Set,
// which may have just replaced the figure it animates.
void GuideDialogueSequence::ShowLine() {
    UICutScene_Ingame* box = Box();
    if (!box) return;
    box->Set(BG, guideCharacter, posY, isGuildFlip, guidePosition, GuideName);
    if (BG)
        if (auto* w = box->BG ? box->BG->GetComponent<engine::ui::UIWidget>() : nullptr)
            w->set_color(engine::Color{0, 0, 0, bgAlpha_});
    // The key is overwritten by its localized line, because OnClickNext later shows this same
    // field when the typing is cut short.
    text = qoLocalization::Get(text);
    CFunc::GetCutSceneTextLocalize(addDialouges, text, true);
    if (!CharEmotion.empty()) box->SetChSkeletonAni(CharEmotion);
    // AnimateText takes its line by value, so the coroutine owns a copy that lasts across its
    // waits.
    StartCoroutine(AnimateText(text));
    if (FadeOutBgm) CFunc::VolumeSet(0.2f);
}

engine::Routine GuideDialogueSequence::AnimateText(std::string line) {
    if (!UITutorial::GetActive()) co_return;
    if (!talkingVoiceStr.empty()) PlayTalkingVoice(talkingVoiceStr, false);
    // Held as a Ref and tested again after every wait, since the box may be destroyed between two
    // typing steps.
    engine::Ref<UICutScene_Ingame> box(Box());
    if (!box) co_return;
    box->PlayTyping();
    donePrinting = false;
    for (const std::string& shown : StoryText::TypeSteps(line)) {
        if (!UITutorial::GetActive() || !box) co_return;
        box->SetDialogue(shown);
        // Speed 1 waits a second after each piece and 2 or more waits one frame, so 30 pieces take
        // 30 seconds or, at 60 frames a second, half a second. Zero or less never waits and leaves
        // the whole line shown at once. The wait also follows the last piece, so the button
        // appears just after the text is complete.
        if (dialogue_speed == 1)
            co_await engine::WaitForSeconds{1.0f};
        else if (dialogue_speed >= 2)
            co_await engine::NextFrame{};
    }
    donePrinting = true;
    if (box) {
        if (GameObject* next = box->BtnNext.get()) next->SetActive(true);
        box->StopTyping();
    }
}

namespace {
// The line's voice ends with its step (the next line may have none to cut it off).
void StopTalkingVoice() {
    UITutorial* overlay = UITutorial::GetActive() ? UITutorial::GetInst() : nullptr;
    engine::AudioSource* source = overlay ? overlay->TalkingAudio() : nullptr;
    if (source && source->isPlaying()) source->Stop();
}
}  // namespace

// Works in two stages: a call during typing completes the line, and a call after it ends the step.
// Calls after the end are ignored. Completing the line leaves the voice playing; only ending cuts
// it off.
void GuideDialogueSequence::OnClickNext() {
    if (isEndSequence) return;
    if (donePrinting) {
        StopTalkingVoice();
        EndSequence();
        return;
    }
    // Must come before the full text is set, or the coroutine would resume and put a shorter piece
    // back over it.
    StopAllCoroutines();
    donePrinting = true;
    if (UICutScene_Ingame* box = Box()) {
        box->SetDialogue(text);
        if (GameObject* next = box->BtnNext.get()) next->SetActive(true);
        box->StopTyping();
    }
}

// Hides the box but keeps its figure, so a following step with the same guide and place can show
// it again without loading.
void GuideDialogueSequence::OnStopSequence() {
    TutorialSequence::OnStopSequence();
    if (UICutScene_Ingame* box = Box()) {
        box->StopTyping();
        box->gameObject()->SetActive(false);
    }
    StopTalkingVoice();
}

void ConfirmGachaGuideDialogueSequence::Read(const SocketJSONObject& f) {
    GuideDialogueSequence::Read(f);
    // Drops any authored figure, so that only the unit's data can fill this field; RunSequence
    // relies on its being empty to tell that no unit was found.
    guideCharacter.clear();
    confirmDialogueType = static_cast<ConfirmGuideDialogueType>(Fields::Int(f, "confirmDialogueType", 0));
}

void ConfirmGachaGuideDialogueSequence::RunSequence() {
    Action = TutorialAction::Dialogue;
    // Calls the base step directly, passing over GuideDialogueSequence::RunSequence, which would
    // show the line before the unit's name and text are filled in.
    TutorialSequence::RunSequence();
    UICutScene_Ingame* box = Box();
    if (!box) {
        EndSequence();
        return;
    }
    box->gameObject()->SetActive(true);
    if (UITutorial::GetInst()->IsActiveTutorialAlarm(Alarm::Hole)) BG = false;
    TutorialGroup* g = Group();
    const int32_t unitId = g ? g->SubCustomCheckParam : 0;
    const bool formation = confirmDialogueType == ConfirmGuideDialogueType::Formation;
    if (unitId != 0) {
        if (auto meta = UnitDataBase::GetUnitMetaData(unitId)) {
            guideCharacter = meta->MeshName;
            GuideName = meta->NameID;
        }
        auto story = UnitDataBase::GetUnitStoryData(unitId);
        // Picks the unit's own line for the formation or the lobby, or a general key when it has
        // no story data: a Formation step then uses "txt_summon_formation". ShowLine localizes
        // whichever was chosen.
        text = story ? (formation ? story->SummonFormation : story->SummonLobby)
                     : std::string(formation ? "txt_summon_formation" : "txt_summon_lobby");
    }
    // No unit, or one without metadata or a mesh name, skips the line and ends the step at once.
    if (unitId == 0 || guideCharacter.empty()) {
        EndSequence();
        return;
    }
    ShowLine();
}

void DisableDialogueSequence::RunSequence() {
    Action = TutorialAction::DisableDialogue;
    TutorialSequence::RunSequence();
    if (UITutorial* ui = UITutorial::GetActive() ? UITutorial::GetInst() : nullptr) ui->HideTutorialDialogue();
    // Runs even when there is no overlay, so music lowered by FadeOutBgm gets its volume back
    // either way.
    CFunc::VolumeReset();
    EndSequence();
}

// Adds the step to go and returns it, or returns null and adds nothing for a kind not handled
// here. The strings match each class's Kind(), so a new dialogue step needs its own line.
TutorialSequence* AddGuideDialogueStepOfKind(engine::GameObject& go, std::string_view kind) {
    if (kind == "GuideDialogueSequence") return go.AddComponent<GuideDialogueSequence>();
    if (kind == "ConfirmGachaGuideDialogueSequence") return go.AddComponent<ConfirmGachaGuideDialogueSequence>();
    if (kind == "DisableDialogueSequence") return go.AddComponent<DisableDialogueSequence>();
    return nullptr;
}

}  // namespace Tutorial
