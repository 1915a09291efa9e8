/*
 * Builds the leave-the-game popup and fills it with a random character, background and spoken line
 * each time SetActive gets a box. Initialize draws an entry of AskInfos and one of its text keys,
 * splits the text into voice clip and line, then hands the model, emotion and voice to the
 * Neighbours hooks. The two buttons treat their callbacks in opposite order: Confirm closes first,
 * Exit calls first.
 */
#include "ui/framework/UIGameEndAskPopup.h"

#include <random>
#include <string>
#include <utility>

#include "core/CFunc.h"
#include "core/HookRegistry.h"
#include "sound/qoPlaySound.h"
#include "enums/UiEnums.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/InitSetting.h"
#include "ui/framework/UI.h"

using engine::GameObject;
using engine::Ref;
using engine::ui::Build;
using engine::ui::UIButton;

namespace {

void BuildGameEndAsk(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 960);  // above the message boxes
    auto* box = root.AddComponent<UIGameEndAskPopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = 20;
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
    box->voiceSound = root.AddComponent<qoVoiceSound>();
    box->tex_BG = Build::Texture(root, "tex_BG", 1280, 720, 1);
    box->tr_CharPos = Build::Child(root, "tr_CharPos");
    box->tr_CharPos->transform()->set_localPosition(engine::Vector3(-300.0f, -100.0f, 0.0f));
    box->label_Desc = Build::Label(root, "label_Desc", "", 26, 600);
    box->label_Desc->set_depth(2);
    box->label_Desc->transform()->set_localPosition(engine::Vector3(200.0f, 60.0f, 0.0f));
    Build::At(
        Build::Button(root, "btn_Confirm", "Quit", box, &UIGameEndAskPopup::OnClick_Confirm, 200, 70, 3),
        {80.0f, -200.0f, 0.0f});
    Build::At(Build::Button(root, "btn_Exit", "Cancel", box, &UIGameEndAskPopup::OnClick_Exit, 200, 70, 3),
              {330.0f, -200.0f, 0.0f});
    // Model, emotion, background and text keys. Initialize picks a row first and then a key inside
    // it, so a row's chance does not depend on how many lines it has.
    box->AskInfos = {
        {"Char_Sai", "happy", "Bg_GameEnd_01", {"Txt_GameEnd_Ask_Sai_1", "Txt_GameEnd_Ask_Sai_2"}},
        {"Char_Leah", "sad", "Bg_GameEnd_02", {"Txt_GameEnd_Ask_Leah_1", "Txt_GameEnd_Ask_Leah_2"}},
    };
}

TOV_UI_POPUP_TEMPLATE(UIGameEndAskPopup, BuildGameEndAsk);

int32_t Pick(int32_t count) {
    if (count <= 1) return 0;
    if (const auto& hook = UIGameEndAskPopup::neighbours().random) {
        // An answer outside [0, count) becomes 0, since callers index their lists with the result
        // unchecked.
        const int32_t v = hook(count);
        return v >= 0 && v < count ? v : 0;
    }
    static std::mt19937 gen{std::random_device{}()};
    // The distribution includes both ends, hence count - 1: for a count of 2 it gives 0 or 1.
    return std::uniform_int_distribution<int32_t>(0, count - 1)(gen);
}

}  // namespace

UIGameEndAskPopup::Neighbours& UIGameEndAskPopup::neighbours() {
    static Neighbours n;
    return n;
}

void UIGameEndAskPopup::SetActive(bool bActive, PopupCallback callback_Ok, PopupCallback callback_No) {
    UIGameEndAskPopup* box = OpenBoxForSetActive<UIGameEndAskPopup>(bActive);
    if (!box) return;
    // Both callbacks are replaced on every opening, before the content is redrawn.
    box->callback_Yes = std::move(callback_Ok);
    box->callback_No = std::move(callback_No);
    box->Initialize();
}

void UIGameEndAskPopup::Initialize() {
    if (GameObject* pos = tr_CharPos.get()) {
        engine::Transform* t = pos->transform();
        // Counts down so that the indices still to visit stay valid even if a destroyed child
        // leaves the list at once.
        for (int32_t i = t->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(t->GetChild(i)->gameObject());
    }
    if (AskInfos.empty()) return;
    const AskInfo& info = AskInfos[static_cast<size_t>(Pick(static_cast<int32_t>(AskInfos.size())))];
    std::string voice;
    std::string line;
    if (!info.descInfos.empty()) {
        const std::string& key =
            info.descInfos[static_cast<size_t>(Pick(static_cast<int32_t>(info.descInfos.size())))];
        const std::string text = qoLocalization::Get(key);
        // For "v1|Hi|x" the bars are at 2 and 5, so voice is "v1" and line is "Hi"; whatever
        // follows a second bar is dropped. A text without a bar leaves both empty, and the label
        // is then blank.
        const size_t bar = text.find('|');
        if (bar != std::string::npos) {
            voice = text.substr(0, bar);
            const size_t next = text.find('|', bar + 1);
            line = text.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
        }
    }
    if (engine::ui::UILabel* label = label_Desc.get()) label->set_text(line);

    // When the image cannot be loaded, the texture already on tex_BG stays.
    if (engine::TexturePtr tex = UI::LoadTexture("image", info.bgFileName)) {
        if (engine::ui::UITexture* bg = tex_BG.get()) bg->mainTexture = tex;
    }

    const Neighbours& n = neighbours();
    if (n.createCharacter && tr_CharPos) charObj = n.createCharacter(info.charFileName, tr_CharPos.get());
    // Emotion and voice both depend on a model being there: without one the line is shown but not
    // spoken.
    if (GameObject* model = charObj.get()) {
        if (InitSetting* setting = model->GetComponentInChildren<InitSetting>(true))
            setting->SetUI(EUtil::RTexturePosType::UIBase);
        if (n.playEmotion) n.playEmotion(model, info.aniKey);
        if (!voice.empty()) {
            if (n.playVoice)
                n.playVoice(voice);
            else
                CFunc::SetEventVoice(voice, voiceSound.get());
        }
    }
}

void UIGameEndAskPopup::OnClick_Confirm() {
    // Copied before Close because OnDestroyAfter empties callback_Yes.
    PopupCallback yes = callback_Yes;
    Close();
    if (yes) yes();
}

void UIGameEndAskPopup::OnClick_Exit() {
    // The No callback runs while the popup is still open and may itself destroy it, so the popup
    // is looked up again through this Ref before Close. The callback is a local copy for the same
    // reason: the member may be cleared while it runs.
    Ref<UIGameEndAskPopup> self(this);
    PopupCallback no = callback_No;
    if (no) no();
    if (UIGameEndAskPopup* box = self.get()) box->Close();
}

void UIGameEndAskPopup::OnDestroyAfter() {
    UIPopupBase<UIGameEndAskPopup>::OnDestroyAfter();
    charObj.reset();
    // Dropping the callbacks also frees whatever they captured, and the background picture's
    // reference is released below.
    callback_Yes = nullptr;
    callback_No = nullptr;
    if (engine::ui::UITexture* bg = tex_BG.get()) bg->mainTexture.reset();
}

TOV_HOOK_STRUCT("UIGameEndAskPopup::Neighbours", UIGameEndAskPopup::neighbours(),
                createCharacter, playEmotion, playVoice, random);
