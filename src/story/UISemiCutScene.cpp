/*
 * Drives a dialogue overlay in battle. StartConversation goes to the first entry of a list of
 * lines, and ShowLine puts up one line at a time: the speaker's figure, its emotion, and
 * AnimateText typing the words. A tap reaches OnClickNext, which completes a half-typed line or
 * moves on through NextConversation; in full-auto, AutoNext moves on by timer. When the list runs
 * out the overlay hides itself. It must be active in the hierarchy before a conversation starts,
 * because AnimateText gives up at once on an inactive object.
 */
#include "story/UISemiCutScene.h"

#include <cmath>
#include <vector>

#include "core/CFunc.h"
#include "core/CFunc_SettingMirrors.h"
#include "core/HookRegistry.h"
#include "sound/SoundManager.h"
#include "sound/qoPlaySound.h"
#include "data/MonsterDataBase.h"
#include "data/ResourceLoader.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "ui/framework/SceneUI.h"
#include "ui/widgets/UnitModels.h"

namespace {

engine::Ref<UISemiCutScene>& CurrentCutScene() {
    static engine::Ref<UISemiCutScene> current;
    return current;
}

// The result is looked up as an animation name in the figure's skeleton, so the spelling matters:
// Surprised gives "surprise", without a final d.
std::string_view EmotionName(BattleCommon::CharEmotion emotion) {
    switch (emotion) {
        case BattleCommon::CharEmotion::none:
            return "none";
        case BattleCommon::CharEmotion::idle:
            return "idle";
        case BattleCommon::CharEmotion::Angry:
            return "angry";
        case BattleCommon::CharEmotion::Happy:
            return "happy";
        case BattleCommon::CharEmotion::Sad:
            return "sad";
        case BattleCommon::CharEmotion::Surprised:
            return "surprise";
    }
    return "none";
}

// Keeps an empty word for each extra blank, so AnimateText, which puts a blank back before a word
// once some text is there, restores the spacing: "a  b" gives "a", "" and "b". Text without a
// blank, even empty text, gives exactly one word.
std::vector<std::string> SplitAtBlanks(const std::string& text) {
    std::vector<std::string> words;
    size_t start = 0;
    for (;;) {
        const size_t blank = text.find(' ', start);
        if (blank == std::string::npos) {
            words.push_back(text.substr(start));
            return words;
        }
        words.push_back(text.substr(start, blank - start));
        start = blank + 1;
    }
}

}  // namespace

UISemiCutScene::Hooks& UISemiCutScene::hooks() {
    static Hooks h;
    return h;
}

// The new instance is not recorded here; that happens when its Awake or OnEnable runs. A failed
// load returns null, so callers must check.
UISemiCutScene* UISemiCutScene::Inst() {
    if (UISemiCutScene* s = CurrentCutScene().get()) return s;
    engine::GameObject* go = ResourceLoader::LoadInst("battle", "UISemiCutScene");
    if (!go) {
        Debug::LogError("UISemiCutScene: no template \"UISemiCutScene\" in \"battle\"");
        return nullptr;
    }
    go->set_name("UISemiCutScene");
    SceneUI::UIBattleAttach(go);
    go->transform()->set_localScale(engine::Vector3::one());
    return go->GetComponent<UISemiCutScene>();
}

bool UISemiCutScene::GetActive() {
    UISemiCutScene* s = CurrentCutScene().get();
    return s && s->gameObject()->activeInHierarchy();
}

void UISemiCutScene::SetActive(bool show) {
    gameObject()->SetActive(show);
}

void UISemiCutScene::Awake() {
    CurrentCutScene() = this;
}

void UISemiCutScene::OnEnable() {
    CurrentCutScene() = this;
}

void UISemiCutScene::OnDisable() {}

void UISemiCutScene::Start() {
    // Takes the label's authored size as the default that SetDialogueTextSize goes back to; until
    // then the default is 32.
    if (engine::ui::UILabel* label = lbl_Dialogue.get()) defaultFontSize = label->fontSize();
}

// ---- Conversation ------------------------------------------------------------------------------

void UISemiCutScene::StartConversation(std::shared_ptr<UnitConversationData> data) {
    _data = std::move(data);
    curIndex = 0;
    isProcessing = true;
    // The hook may be unset, and calling an empty std::function throws, hence the test before the
    // call. The speed is picked once per conversation, whereas ShowLine asks the hook again for
    // each line.
    dialogue_speed = hooks().isFullAuto && hooks().isFullAuto() ? 10 : 5;
    if (engine::GameObject* move = MoveObj.get()) move->transform()->set_localPosition({0.0f, -600.0f, 0.0f});
    if (!_data || !_data->Conversations || _data->Conversations->empty()) {
        isProcessing = false;
        SetActive(false);
        return;
    }
    ShowLine((*_data->Conversations)[0]);
}

void UISemiCutScene::StartConversation(const UnitConversation& line) {
    auto data = std::make_shared<UnitConversationData>();
    data->Conversations->push_back(line);
    StartConversation(std::move(data));
}

void UISemiCutScene::NextConversation() {
    // The index moves first and is checked after: with three lines, going on from index 2 gives 3,
    // which is not below the size, so the overlay closes.
    ++curIndex;
    if (!_data || !_data->Conversations || curIndex >= static_cast<int32_t>(_data->Conversations->size())) {
        isProcessing = false;
        SetActive(false);
        return;
    }
    ShowLine((*_data->Conversations)[static_cast<size_t>(curIndex)]);
}

void UISemiCutScene::EndConversation() {
    isProcessing = false;
    SetActive(false);
}

// An explicit prefab name wins over the id, and an id of zero or less means no figure. The unit
// table is asked before the monster table, so an id in both shows the unit. An empty result makes
// SetChar remove the figure on show.
std::string UISemiCutScene::FigureOf(const UnitConversation& line) const {
    if (!line.CharPrefab.empty()) return line.CharPrefab;
    if (line.UnitID <= 0) return {};
    if (UnitDataBase::GetUnitMetaData(line.UnitID))
        return UnitModels::GetCostumeUnitMeshPath(line.UnitID);
    if (auto monster = MonsterDataBase::I().GetAIUnitStatData(line.UnitID)) return monster->UnitData.MeshName;
    // Neither a unit nor a monster: the line is shown without a figure.
    return {};
}

void UISemiCutScene::ShowLine(const UnitConversation& line) {
    if (engine::GameObject* next = BtnNext.get()) next->SetActive(false);
    // SetChar must come before SetCharAnimation, because it finds the skeleton the emotion is
    // played on.
    SetChar(FigureOf(line), line.FlipCh, line.UnitXPos);
    SetCharAnimation(EmotionName(line.CharEmotion));
    if (typing_ && !typing_.done()) StopCoroutine(typing_);
    typing_ = StartCoroutine(AnimateText(qoLocalization::Get(line.UnitSayKey), line.UnitVoiceKey));
    // The wait counts from the start of the line, not from the end of its typing, so a WaitTime
    // shorter than the typing cuts the line off.
    if (hooks().isFullAuto && hooks().isFullAuto()) StartCoroutine(AutoNext(line.WaitTime));
}

engine::Routine UISemiCutScene::AutoNext(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    NextConversation();
}

// ---- Figure ----------------------------------------------------------------------------------------

void UISemiCutScene::SetChar(std::string_view name, bool flip, float xPos) {
    if (name.empty()) {
        DestroyChar();
        return;
    }
    // The same speaker twice in a row keeps the loaded figure; flip and xPos take effect only for
    // a newly loaded one.
    if (name == guideCh) return;
    DestroyChar();
    guideCh = std::string(name);
    const char* category = CFunc::IsCharacterBundle(name) ? "charsp" : "mob";
    engine::GameObject* figure = ResourceLoader::LoadInst(category, name);
    if (!figure) {
        Debug::LogError("SetChar _unit == null :" + std::string(name));
        return;
    }
    engine::Transform* parent = charPosition.get();
    if (parent) figure->transform()->SetParent(parent, false);
    actor = figure;
    if (parent) CFunc::ChangeLayerAllChild(parent->gameObject(), CFunc::PortraitLayer, false, true);
    skeleton = figure->GetComponentInChildren<engine::SkeletonAnimation>();
    UnitModels::SetCharHaveColor(figure);
    Flip(flip, figure);
    if (xPos != 0.0f) {
        engine::Vector3 p = figure->transform()->localPosition();
        p.x += xPos;
        figure->transform()->set_localPosition(p);
    }
}

void UISemiCutScene::DestroyChar() {
    guideCh.clear();
    if (engine::Transform* parent = charPosition.get()) {
        // The children are gathered before any is destroyed, so the index walk does not depend on
        // when Destroy takes them out of the parent.
        std::vector<engine::GameObject*> children;
        for (int32_t i = 0; i < parent->childCount(); ++i)
            children.push_back(parent->GetChild(i)->gameObject());
        for (engine::GameObject* child : children) engine::Object::Destroy(child);
    }
    actor.reset();
    skeleton.reset();
}

// Turns by yaw, not by scale. The tolerance absorbs rounding in the angle read back, and a figure
// already facing the wanted way is left alone, so repeated calls do not turn it back.
void UISemiCutScene::Flip(bool flip, engine::GameObject* figure) {
    if (!figure) return;
    engine::Transform* t = figure->transform();
    engine::Vector3 e = t->localEulerAngles();
    if (flip && std::fabs(e.y) < 0.001f) {
        t->set_localEulerAngles({e.x, 180.0f, e.z});
    } else if (!flip && e.y > 0.001f) {
        t->set_localEulerAngles({e.x, 0.0f, e.z});
    }
}

// Mirrors through a negative x scale and moves the figure to the other side: scale 1 at x -200
// becomes scale -1 at x 200. The sign tests make a repeated call change nothing.
void UISemiCutScene::FlipGuildeChar(bool flip) {
    engine::GameObject* figure = actor.get();
    if (!figure) return;
    engine::Transform* t = figure->transform();
    engine::Vector3 s = t->localScale();
    engine::Vector3 p = t->localPosition();
    if (flip && s.x > 0.0f) {
        s.x = -s.x;
        if (p.x < 0.0f) p.x = -p.x;
    } else if (!flip && s.x < 0.0f) {
        s.x = -s.x;
        if (p.x > 0.0f) p.x = -p.x;
    }
    t->set_localScale(s);
    t->set_localPosition(p);
}

void UISemiCutScene::SetCharAnimation(std::string_view name) {
    engine::SkeletonAnimation* skel = skeleton.get();
    // An emotion the skeleton has no animation for is ignored, and whatever was playing goes on.
    if (!skel || !skel->skeletonData() || name.empty() || !skel->skeletonData()->FindAnimation(name)) return;
    engine::SkeletonAnimationState* state = skel->state();
    if (!state) return;
    _aniName = std::string(name);
    state->SetMix("idle", name, 0.4f);
    state->SetAnimation(0, name, skel->loop);
}

// ---- Text -------------------------------------------------------------------------------------------

void UISemiCutScene::SetDialogue(std::string_view text) {
    if (engine::ui::UILabel* label = lbl_Dialogue.get()) label->set_text(std::string(text));
}

void UISemiCutScene::SetDialogueTextSize(int32_t size, bool useDefault) {
    if (engine::ui::UILabel* label = lbl_Dialogue.get())
        label->set_fontSize(useDefault ? defaultFontSize : size);
}

std::string UISemiCutScene::Get_All_Current_Formatting_Tags() const {
    std::stack<std::string> copy = formatting_tag_stack;
    std::string out;
    while (!copy.empty()) {
        out += copy.top();
        copy.pop();
    }
    return out;
}

engine::Routine UISemiCutScene::AnimateText(std::string text, std::string voiceKey) {
    if (!gameObject()->activeInHierarchy()) co_return;
    // A line with a voice key silences the voice still playing, even when SelectVoice is "none"; a
    // line without a key lets it run on. A clip that fails to load is logged and the text is typed
    // all the same.
    if (!voiceKey.empty()) {
        engine::AudioSource* source = AudioSource.get();
        if (source && source->isPlaying()) source->Stop();
        if (CFunc::Mirror.SelectVoice != "none") {
            engine::AudioClipPtr clip = SoundManager::LoadClip(CFunc::Mirror.SelectVoice, voiceKey);
            if (!clip) {
                Debug::LogError("[AnimateText] audio is null : " + voiceKey);
            } else if (source) {
                source->set_clip(clip);
                source->set_volume(qoVoiceSound::soundVolume());
                source->Play();
            }
        }
    }
    donePrinting = false;
    strAll = text;
    std::string done;
    for (const std::string& word : SplitAtBlanks(text)) {
        if (!gameObject()->activeInHierarchy()) co_return;
        if (!done.empty()) done += ' ';
        size_t i = 0;
        while (i < word.size()) {
            // The search stays within one word, so a tag with a blank inside is not recognised and
            // appears as plain characters.
            const size_t close = word[i] == '[' ? word.find(']', i) : std::string::npos;
            if (close == std::string::npos) {
                // A plain character (an unclosed "[" is shown as it is).
                done += word[i];
                ++i;
            } else {
                const std::string tag = word.substr(i, close - i + 1);
                // The closing tag comes from the stack, not from the text, so tags close in
                // nesting order. In "[b]Hi[/b]" the opening tag pushes "[/b]" and the label shows
                // "[b]H[/b]", then "[b]Hi[/b]"; the written closing tag then moves "[/b]" from the
                // stack into done.
                if (tag.size() > 1 && tag[1] == '/') {
                    if (!formatting_tag_stack.empty()) {
                        done += formatting_tag_stack.top();
                        formatting_tag_stack.pop();
                    } else {
                        done += tag;  // a closing tag without an opening one is left as written
                    }
                } else {
                    done += tag;
                    if (tag.find("b]") != std::string::npos)
                        formatting_tag_stack.push("[/b]");
                    else if (tag.find("i]") != std::string::npos)
                        formatting_tag_stack.push("[/i]");
                    else if (tag.find("color") != std::string::npos)
                        formatting_tag_stack.push("[/color]");
                    else if (tag.find("size") != std::string::npos)
                        formatting_tag_stack.push("[/size]");
                }
                i = close + 1;
            }
            SetDialogue(done + Get_All_Current_Formatting_Tags());
            if (dialogue_speed > 0) co_await engine::WaitForSeconds{static_cast<double>(1 / dialogue_speed)};
        }
    }
    donePrinting = true;
    if (engine::GameObject* next = BtnNext.get()) next->SetActive(true);
}

void UISemiCutScene::OnClickNext() {
    if (donePrinting) {
        NextConversation();
        return;
    }
    // The first tap on an unfinished line shows all of strAll, the next one goes on. Stopping
    // every coroutine also drops a pending AutoNext, so in full-auto the line then waits for a
    // tap.
    StopAllCoroutines();
    donePrinting = true;
    SetDialogue(strAll);
    if (engine::GameObject* next = BtnNext.get()) next->SetActive(true);
}

TOV_HOOK_STRUCT("UISemiCutScene::Hooks", UISemiCutScene::hooks(),
                isFullAuto);
