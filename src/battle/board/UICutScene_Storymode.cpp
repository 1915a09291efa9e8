/*
 * Plays a conversation as a chain of lines over the battle. Starting one shows the overlay and
 * hands its first line to the line starter, which sets the portraits, plays the voice and cuts the
 * text into a list of ready label strings. The frame update then walks that list, moves the
 * portrait fades and counts down the automatic wait, while a press either completes the line or
 * goes on to the next. When the lines run out the object is hidden, not destroyed, and the static
 * pointer keeps handing out the same overlay.
 */
#include "battle/board/UICutScene_Storymode.h"

#include "core/CFunc_SceneAnchors.h"
#include "core/CFunc_SettingMirrors.h"
#include "diagnostics/Debug.h"
#include "sound/SoundManager.h"
#include "sound/qoPlaySound.h"
#include "data/MonsterDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UnitModels.h"
#include "engine/Time.h"
#include "engine/SkeletonAnimation.h"
#include "core/CFunc.h"
#include "ui/figure/UnitModelAssets.h"
#include "ui/figure/UnitFigure.h"
#include "engine/Material.h"
#include "ui/widgets/UIFigureView.h"

#include <cmath>

namespace BattleClient::Board {

namespace {
// The closing tag an opening tag pushes; empty for tags that push none.
std::string ClosingOf(std::string_view tag) {
    if (tag.find("b]") != std::string_view::npos) return "[/b]";
    if (tag.find("i]") != std::string_view::npos) return "[/i]";
    if (tag.find("color") != std::string_view::npos) return "[/color]";
    if (tag.find("size") != std::string_view::npos) return "[/size]";
    return {};
}

// Cuts at each single space and keeps empty pieces, so that TypeSteps can put back one space per
// cut: "a  b" gives "a", "" and "b" and is typed with both spaces. An empty text gives one empty
// word and so no steps at all.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        const size_t space = text.find(' ', start);
        out.push_back(text.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
    return out;
}
}  // namespace

// Each frame is a complete label text, not an addition to the one before. "[b]Hi[/b]" gives four:
// "[b][/b]", "[b]H[/b]", "[b]Hi[/b]" and, for the closing tag, "[b]Hi[/b]" again, now with the
// stack empty.
std::vector<std::string> UICutScene_Storymode::TypeSteps(std::string_view text) {
    std::vector<std::string> frames;
    std::vector<std::string> stack;  // closing tags, innermost last
    std::string typed;
    auto show = [&] {
        std::string s = typed;
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) s += *it;
        frames.push_back(std::move(s));
    };
    for (std::string_view word : Words(text)) {
        // A space has no step of its own; it appears together with the next letter or tag. Before
        // anything is typed it is dropped, so leading spaces do not show while typing.
        if (!typed.empty()) typed += ' ';
        size_t i = 0;
        while (i < word.size()) {
            // The "]" is searched for inside this word only. An ordinary letter and a "[" without
            // its "]" both end up as npos and are typed one character at a time.
            const size_t end = word[i] == '[' ? word.find(']', i) : std::string_view::npos;
            if (end == std::string_view::npos) {
                typed += word[i++];
            } else {
                const std::string_view tag = word.substr(i, end - i + 1);
                const bool closing = tag.size() > 1 && tag[1] == '/';
                if (closing) {
                    if (stack.empty()) {
                        typed += tag;  // nothing open: the text as it stands
                    } else {
                        // The innermost open tag is closed, whatever the closing tag itself says,
                        // which keeps the nesting valid: "[b][i]x[/b][/i]" is typed as
                        // "[b][i]x[/i][/b]".
                        typed += stack.back();
                        stack.pop_back();
                    }
                } else {
                    typed += tag;
                    if (std::string c = ClosingOf(tag); !c.empty()) stack.push_back(std::move(c));
                }
                i = end + 1;
            }
            show();
        }
    }
    return frames;
}

UICutScene_Storymode* UICutScene_Storymode::s_inst = nullptr;

UICutScene_Storymode* UICutScene_Storymode::Inst(engine::Transform* parent) {
    if (s_inst) return s_inst;
    // Over the board on the battle's interface camera (the UI root's when the battle has none),
    // so the player's taps reach the next button.
    // A hidden camera node would leave the overlay asleep (never typing, never registered), so
    // only a shown one counts.
    const auto shown = [](engine::GameObject* go) { return go && go->activeInHierarchy() ? go : nullptr; };
    engine::GameObject* battleUi = shown(CFunc::Scene.tUIBattle.get());
    if (!battleUi) battleUi = shown(engine::GameObject::Find("UI_Battle_Camera"));
    // Without it, in the battle HUD, on the UI root, or under the given parent.
    if (!battleUi) battleUi = shown(CFunc::Scene.BattleHud.get());
    UI* root = UI::Inst();
    engine::Transform* at = battleUi ? battleUi->transform() : root ? root->transform() : parent;
    engine::GameObject* go = engine::GameObject::Create("UICutScene_Storymode", at);
    go->transform()->set_localScale(engine::Vector3::one());
    // With either of these, at cannot be null; a null parent is possible only when both are
    // missing, and then the layer is left alone.
    if (battleUi || root) go->set_layer(at->gameObject()->layer());
    // s_inst is not assigned here: OnEnable does it when the new component wakes.
    auto* overlay = go->AddComponent<UICutScene_Storymode>();
    overlay->BuildWidgets();
    return overlay;
}

void UICutScene_Storymode::BuildWidgets() {
    using engine::ui::Build;
    engine::GameObject* go = gameObject();
    Build::Panel(go, 40);
    charPositionLeft = Build::Widget(go, "charPositionLeft", 300, 400)->gameObject();
    charPositionLeft->transform()->set_localPosition(kSlotLeft);
    charPositionRight = Build::Widget(go, "charPositionRight", 300, 400)->gameObject();
    charPositionRight->transform()->set_localPosition(kSlotRight);
    DialogueBox = Build::Button(go, "DialogueBox", {}, this, &UICutScene_Storymode::OnClickNext, 1000, 180, 1)
                      ->gameObject();
    DialogueBox->transform()->set_localPosition({0.0f, -250.0f, 0.0f});
    // The box reads as the story's dialogue bar, over the board's labels beneath it.
    if (auto* face = DialogueBox->GetComponent<engine::ui::UISprite>()) face->set_spriteName("story_dialogue_bg");
    lbl_Dialogue = Build::Label(DialogueBox, "lbl_Dialogue", {}, 28, 940);
    lbl_Dialogue->set_depth(3);
    // In the box's corner, above it.
    BtnNext = Build::Button(go, "BtnNext", "▶", this, &UICutScene_Storymode::OnClickNext, 90, 60, 5)->gameObject();
    BtnNext->transform()->set_localPosition({440.0f, -300.0f, 0.0f});
    // Runs after the children exist, so that they all take over the layer Inst gave the root
    // object.
    engine::ui::UITools::SetLayer(go, go->layer());
    BtnNext->SetActive(false);
    AudioSource = go->AddComponent<engine::AudioSource>();
    AudioSource->playOnAwake = false;
}

void UICutScene_Storymode::PlayVoice(const std::string& voiceKey) {
    // A line without a key leaves an earlier line's voice playing. Any other key stops it first,
    // even when no new clip follows because the pack is "none" or the clip is missing.
    if (voiceKey.empty()) return;
    engine::AudioSource* source = AudioSource.get();
    if (source && source->isPlaying()) source->Stop();
    // With no voice pack chosen the lines are read, not heard.
    if (CFunc::Mirror.SelectVoice == "none") return;
    engine::AudioClipPtr clip = SoundManager::LoadClip(CFunc::Mirror.SelectVoice, voiceKey);
    if (!clip) {
        Debug::LogError("[AnimateText] audio is null : " + voiceKey);
        return;
    }
    if (!source) return;
    source->set_clip(clip);
    source->set_volume(qoVoiceSound::soundVolume());
    source->Play();
}

void UICutScene_Storymode::ShowText() {
    if (lbl_Dialogue) lbl_Dialogue->set_text(label);
    // Compared first so that SetActive is called only on a real change, since this runs every
    // frame.
    if (BtnNext && BtnNext->activeSelf() != btnNextShown) BtnNext->SetActive(btnNextShown);
}

bool UICutScene_Storymode::GetActive() { return s_inst && s_inst->gameObject()->activeSelf(); }

UICutScene_Storymode::~UICutScene_Storymode() {
    // The check keeps an overlay that is no longer the registered one from clearing the pointer to
    // its successor. OnDisable leaves the pointer alone, so a hidden overlay is found again by
    // Inst.
    if (s_inst == this) s_inst = nullptr;
}

void UICutScene_Storymode::OnEnable() { s_inst = this; }
void UICutScene_Storymode::OnDisable() {}

void UICutScene_Storymode::StartConversation(std::shared_ptr<BattleCommon::UnitConversationData> data) {
    _data = std::move(data);
    curIndex = 0;
    isProcessing = true;
    // Must come before the first line starts: Darken and Lighten do nothing on an inactive object,
    // and the voice plays only when the object is active in the hierarchy.
    gameObject()->SetActive(true);
    if (_data && _data->Conversations && !_data->Conversations->empty()) {
        StartConversation((*_data->Conversations)[0]);
        return;
    }
    EndConversation();
}

engine::GameObject* UICutScene_Storymode::Portrait(bool isLeft) const {
    engine::GameObject* slot = isLeft ? charPositionLeft : charPositionRight;
    return slot && slot->transform()->childCount() > 0 ? slot->transform()->GetChild(0)->gameObject() : nullptr;
}

void UICutScene_Storymode::StepFade(bool isLeft, float dt) {
    ColorFade& f = isLeft ? colorFadeLeft : colorFadeRight;
    if (f.running) {
        // The shade is computed before the time is added, so StartFade's call with dt 0 puts the
        // starting shade on the portrait at once. Fading from 1 to 0.5, t = 0.25 gives 1 - 0.5 *
        // 0.5 = 0.75. The end value is assigned exactly, which the equality tests in Darken and
        // Lighten rely on.
        if (f.t < kColorFade) {
            f.shade = f.from + (f.to - f.from) * (f.t / kColorFade);
            f.t += dt;
        } else {
            f.shade = f.to;
            f.running = false;
        }
    }
    // The shade is applied even when no fade runs, so a portrait placed since the last frame takes
    // on its side's current shade.
    engine::GameObject* p = Portrait(isLeft);
    if (!p) return;
    for (auto* w : p->GetComponentsInChildren<engine::ui::UIWidget>(true)) {
        engine::Color c = w->color();
        c.r = c.g = c.b = f.shade;
        w->set_color(c);
    }
    // The skeleton's colour is its first renderer's material; a drawn figure darkens by a tint.
    for (auto* r : p->GetComponentsInChildren<engine::Renderer>(true)) {
        if (!r->sharedMaterial) continue;
        engine::MaterialPtr m = r->material();
        const engine::Vector4 c = m->GetVector("_Color");
        m->SetVector("_Color", {f.shade, f.shade, f.shade, c.w});
        break;
    }
    // The tint is black with the missing brightness as its alpha: shade 0.75 gives alpha 0.25, and
    // a fully lit portrait gets no tint.
    const engine::Color tint = f.shade >= 1.0f ? engine::Color::clear() : engine::Color{0.0f, 0.0f, 0.0f, 1.0f - f.shade};
    for (auto* figure : p->GetComponentsInChildren<Figure::UnitFigure>(true)) figure->SetTint(tint);
}

void UICutScene_Storymode::StartFade(bool isLeft, float from, float to) {
    ColorFade& f = isLeft ? colorFadeLeft : colorFadeRight;
    f = {from, to, from, 0.0f, true};
    StepFade(isLeft, 0.0f);
}

void UICutScene_Storymode::Darken(bool isLeft) {
    // Only a side resting exactly at grey is skipped. One caught part way, at 0.75 say, starts
    // over from full brightness.
    if (!gameObject()->activeSelf() || !Portrait(isLeft) || Shade(isLeft) == kGrey) return;
    StartFade(isLeft, 1.0f, kGrey);
}

void UICutScene_Storymode::Lighten(bool isLeft) {
    if (!gameObject()->activeSelf() || !Portrait(isLeft) || Shade(isLeft) == 1.0f) return;
    StartFade(isLeft, kGrey, 1.0f);
}

std::string_view UICutScene_Storymode::EmotionName(BattleCommon::CharEmotion emotion) {
    switch (emotion) {
        case BattleCommon::CharEmotion::none:
            return "none";
        case BattleCommon::CharEmotion::idle:
            return "idle";
        case BattleCommon::CharEmotion::Angry:
            return "Angry";
        case BattleCommon::CharEmotion::Happy:
            return "Happy";
        case BattleCommon::CharEmotion::Sad:
            return "Sad";
        case BattleCommon::CharEmotion::Surprised:
            return "Surprised";
    }
    return {};
}

void UICutScene_Storymode::DestroyChar(bool isLeft) {
    (isLeft ? guideCh_left : guideCh_right).clear();
    // Goes from the last child down, so the indexes still to visit stay valid whether or not a
    // destroyed child leaves the slot at once.
    if (engine::GameObject* slot = isLeft ? charPositionLeft : charPositionRight)
        for (int32_t i = slot->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(slot->transform()->GetChild(i)->gameObject());
}

void UICutScene_Storymode::Flip(bool bFlip, engine::GameObject* portrait) {
    if (!portrait) return;
    engine::Transform* t = portrait->transform();
    const engine::Vector3 e = t->localEulerAngles();
    if (bFlip && std::fabs(e.y) < 0.001f)
        t->set_localEulerAngles({e.x, 180.0f, e.z});
    else if (!bFlip && e.y > 0.001f)
        t->set_localEulerAngles({e.x, 0.0f, e.z});
}

void UICutScene_Storymode::SetChSpineAni(engine::SkeletonAnimation* skeleton, std::string_view name) {
    // An emotion the skeleton has no animation for ends here, as does the empty name EmotionName
    // gives for a value outside its cases; the current animation then goes on.
    if (!skeleton || !skeleton->skeletonData() || name.empty() || !skeleton->skeletonData()->FindAnimation(name))
        return;
    engine::SkeletonAnimationState* state = skeleton->state();
    if (!state) return;
    state->SetMix("idle", name, 0.4f);
    state->SetAnimation(0, name, skeleton->loop);
}

void UICutScene_Storymode::SetChar(const BattleCommon::UnitConversation& line) {
    // The character's asset: the line's own, else the unit's model (its worn costume's), else
    // the monster's; an id in neither table shows no portrait on that side.
    std::string name = line.CharPrefab;
    // The unit table is asked first, so an id found in both tables shows the unit. A line that
    // names its own asset never reaches the tables.
    if (name.empty() && line.UnitID > 0) {
        if (UnitDataBase::GetUnitMetaData(line.UnitID))
            name = UnitModels::GetCostumeUnitMeshPath(line.UnitID, false, false, true, false, -1);
        else if (const auto monster = MonsterDataBase::I().GetAIUnitStatData(line.UnitID))
            name = monster->UnitData.MeshName;
    }
    // Returns before the dimming below, so a line without a portrait leaves the other side's shade
    // as it is.
    if (name.empty()) {
        DestroyChar(line.IsLeft);
        return;
    }
    // The other side listens, dimmed; the same character speaking again is only lit.
    Darken(!line.IsLeft);
    // The early return also skips the flip, the offset and the emotion below: those come from the
    // line that brought the portrait in.
    if ((line.IsLeft ? guideCh_left : guideCh_right) == name) {
        Lighten(line.IsLeft);
        return;
    }
    // Has to precede the assignment after it, because DestroyChar clears the side's name. The fade
    // is reset as well, so the new portrait starts fully lit.
    DestroyChar(line.IsLeft);
    (line.IsLeft ? guideCh_left : guideCh_right) = name;
    (line.IsLeft ? colorFadeLeft : colorFadeRight) = {};
    engine::GameObject* slot = line.IsLeft ? charPositionLeft : charPositionRight;
    if (!slot) return;
    engine::GameObject* portrait = UnitAssets::LoadSkeletonUnit(name);
    if (!portrait) {
        Debug::LogError("SetChar _unit == null :" + name);
        return;
    }
    portrait->transform()->SetParent(slot->transform(), false);
    // Standing on the slot's foot, clear of the dialogue box below it.
    portrait->transform()->set_localPosition({0.0f, -kPortraitHeight / 2.0f, 0.0f});
    CFunc::ChangeLayerAllChild(slot, CFunc::PortraitLayer, false, true);
    UnitModels::SetCharHaveColor(portrait);
    UIFigureView::Show(portrait, kPortraitHeight);
    Flip(line.FlipCh, portrait);
    // The offset moves the side's slot from where the overlay lays it out; later lines on that
    // side keep it.
    if (line.UnitXPos != 0.0f) {
        // Starting from the fixed position keeps offsets from adding up: an offset of 50 on the
        // left gives -420 + 50 = -370, however often the slot was moved before.
        engine::Vector3 at = line.IsLeft ? kSlotLeft : kSlotRight;
        at.x += line.UnitXPos;
        slot->transform()->set_localPosition(at);
    }
    SetChSpineAni(portrait->GetComponentInChildren<engine::SkeletonAnimation>(), EmotionName(line.CharEmotion));
}

void UICutScene_Storymode::StartConversation(const BattleCommon::UnitConversation& line) {
    btnNextShown = false;
    SetChar(line);
    if (gameObject()->activeInHierarchy()) PlayVoice(line.UnitVoiceKey);
    // A text key holds no space; a line given as plain text, or whose key has no entry, shows as given.
    strAll = line.UnitSayKey;
    if (line.UnitSayKey.find(' ') == std::string::npos)
        if (std::string text = qoLocalization::Get(line.UnitSayKey); !text.empty()) strAll = std::move(text);
    steps_ = TypeSteps(strAll);
    step_ = 0;
    stepWait_ = 0;
    donePrinting = false;
    label.clear();
    // Drops a wait left over from the line before; in full auto the new one is set right after.
    // That wait runs from the start of the line, alongside the typing, not from its last letter.
    autoWait_ = -1;
    if (fullAuto) WaitText(line.WaitTime);
    // The first step shows at once, as a routine runs up to its first wait.
    Update();
}

void UICutScene_Storymode::Update() {
    if (!donePrinting) {
        const double dt = engine::Time::deltaTime();
        // Whole seconds per step: 1 s at speed 1, the next frame at 5 and above.
        const double perStep = dialogue_speed > 0 ? static_cast<double>(1 / dialogue_speed) : 0.0;
        stepWait_ -= dt;
        // At a positive speed the break allows one step per call, however long the frame took. At
        // zero or below the loop runs through all steps and the whole line stands at once.
        while (step_ < steps_.size() && (stepWait_ <= 0 || dialogue_speed <= 0)) {
            label = steps_[step_++];
            stepWait_ = perStep;
            if (dialogue_speed > 0) break;
        }
        // Checked in the same call that shows the last step, so the button appears together with
        // the full text. A line with no steps is done on its first call.
        if (step_ >= steps_.size()) {
            donePrinting = true;
            btnNextShown = true;
        }
    }
    StepFade(true, static_cast<float>(engine::Time::deltaTime()));
    StepFade(false, static_cast<float>(engine::Time::deltaTime()));
    if (autoWait_ >= 0 && isProcessing) {
        autoWait_ -= engine::Time::deltaTime();
        // This re-enters Update through StartConversation when another line follows. Only ShowText
        // is left to run after it returns, and that reads the new line's state; work added below
        // this point would run for the new line too.
        if (autoWait_ < 0) NextConversation();
    }
    ShowText();
}

void UICutScene_Storymode::NextConversation() {
    // The index ends one past the last line. The line is handed on as a reference into _data, so
    // _data must keep its list unchanged while the line is being set up.
    ++curIndex;
    if (_data && _data->Conversations && curIndex < static_cast<int32_t>(_data->Conversations->size())) {
        StartConversation((*_data->Conversations)[static_cast<size_t>(curIndex)]);
        return;
    }
    EndConversation();
}

void UICutScene_Storymode::EndConversation() {
    // Portraits, their names and their shades stay as they are, so a later conversation that opens
    // with the same character on the same side finds it still standing.
    isProcessing = false;
    autoWait_ = -1;
    gameObject()->SetActive(false);
}

void UICutScene_Storymode::OnClickNext() {
    // It takes two presses to leave a line that is still typing: the first completes it, the
    // second moves on.
    if (donePrinting) {
        NextConversation();
        return;
    }
    // In full auto this holds the completed line until the next press; the line after it sets its
    // own wait again.
    autoWait_ = -1;
    // The press stops the overlay's timed work, the colour fades included, where they stand.
    colorFadeLeft.running = colorFadeRight.running = false;
    step_ = steps_.size();
    donePrinting = true;
    // The whole text is shown as the line gave it, with its own tags, and not the last typed step.
    label = strAll;
    btnNextShown = true;
    ShowText();
}

}  // namespace BattleClient::Board
