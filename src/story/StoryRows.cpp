/*
 * Builds two kinds of list row in code, fills them with data and handles presses on them. Each
 * builder adds the row component to a template root, creates the child widgets and stores
 * references to them in the component. Make instantiates the template by name under a parent and
 * hands the data to Initialize, which writes it into those widgets. A later press plays the line's
 * voice in one row, and in the other passes the row's own object to the story UI.
 */
#include "story/StoryRows.h"

#include <string>

#include "core/CFunc.h"
#include "core/CFunc_SettingMirrors.h"
#include "sound/SoundManager.h"
#include "data/ResourceLoader.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "story/engine/StoryAudio.h"
#include "story/engine/StoryFlow.h"
#include "ui/framework/UI.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildTutoLog(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* row = root.AddComponent<UIListItem_TutoLog>();
    row->tex_Icon = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(&root, "tex_Icon", 60, 60, 50), {-470, 0, 0}));
    row->label_Name = engine::Ref<engine::ui::UILabel>(Build::At(Build::Label(&root, "label_Name", "", 20), {-360, 18, 0}));
    row->label_Text = engine::Ref<engine::ui::UILabel>(Build::At(Build::Label(&root, "label_Text", "", 18, 760), {0, -10, 0}));
    // The click is bound to this row instance, so the component must be added before the button.
    // The stored reference is the button's GameObject, which lets Initialize show or hide it as a
    // whole.
    row->btn_Voice = engine::Ref<engine::GameObject>(Build::At(Build::Button(root, "btn_Voice", "Voice", row, &UIListItem_TutoLog::OnClick_PlayVoice, 80, 40, 52),
                                       {470, 0, 0})->gameObject());
}

void BuildTutoSelection(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* row = root.AddComponent<UIListItem_Tuto_Selection>();
    Build::Button(root, "btn_Select", "", row, &UIListItem_Tuto_Selection::OnClick_Select, 700, 64, 50);
    row->label_Content = engine::Ref<engine::ui::UILabel>(Build::Label(&root, "label_Content", "", 22));
    row->label_Content->set_depth(52);
    row->On = engine::Ref<engine::GameObject>(Build::Child(&root, "On"));
    // Stays hidden until OnClick_Select shows it on the pressed row.
    row->On->SetActive(false);
    row->obj_Hand = engine::Ref<engine::GameObject>(Build::At(Build::Child(&root, "obj_Hand"), {380, 0, 0}));
    // The tutorial's pointing hand, at the row's right end.
    Build::Sprite(row->obj_Hand.get(), "Hand", "tutorial_hand", 64, 64, 54);
    row->obj_Hand->SetActive(false);
    row->Anim_Exit = engine::Ref<engine::GameObject>(Build::Child(&root, "Anim_Exit"));
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIListItem_TutoLog, BuildTutoLog);
TOV_UI_POPUP_TEMPLATE(UIListItem_Tuto_Selection, BuildTutoSelection);

// Returns null without a parent, when the template yields no object, or when that object lacks the
// row component, so callers must test the result.
UIListItem_TutoLog* UIListItem_TutoLog::Make(GameObject* parent, const qoDB::LogConversationInfo& info) {
    if (!parent) return nullptr;
    GameObject* go = engine::Templates::Instantiate("listitem/ListItem_TutoLog", parent->transform());
    if (!go) return nullptr;
    go->set_name("ListItem_TutoLog");
    auto* row = go->GetComponent<UIListItem_TutoLog>();
    if (row) row->Initialize(info);
    return row;
}

void UIListItem_TutoLog::Initialize(const qoDB::LogConversationInfo& info) {
    // The row keeps its own copy because OnClick_PlayVoice reads the voice name long after this
    // call.
    _info = info;
    // A line's speaker may be a text key or the name itself (and a choice's is already localized):
    // a name the tables do not hold shows as it is instead of going blank.
    engine::ui::SetText(label_Name.get(), TextStore::Has(info.Speaker) ? qoLocalization::Get(info.Speaker) : info.Speaker);
    engine::ui::SetText(label_Text.get(), info.Dialogue);
    engine::Show(btn_Voice.get(), !info.Voice.empty());
    if (!tex_Icon) return;
    // A missing picture shows the empty one; a picture that is no texture leaves the old one.
    const std::string name = !info.Icon.empty() && ResourceLoader::Has("icon", info.Icon) ? info.Icon : "Icon_Empty";
    if (engine::TexturePtr icon = UI::LoadTexture("icon", name)) tex_Icon->mainTexture = icon;
}

void UIListItem_TutoLog::OnClick_PlayVoice() {
    const std::string& pack = CFunc::Mirror.SelectVoice;
    if (pack.empty() || pack == "none" || _info.Voice.empty()) return;
    engine::AudioClipPtr clip = SoundManager::LoadClip(pack, _info.Voice);
    Story::AudioManager* audio = Story::AudioManager::audio_manager;
    // Both are checked before anything is stopped, so a clip that fails to load leaves the current
    // voice playing.
    if (!clip || !audio) return;
    audio->StopAllTalkingSound();
    audio->PlayTalkingVoice(clip);
}

UIListItem_Tuto_Selection* UIListItem_Tuto_Selection::Make(GameObject* parent, int32_t index, const std::string& key) {
    if (!parent) return nullptr;
    GameObject* go = engine::Templates::Instantiate("listitem/ListItem_Tuto_Selection", parent->transform());
    auto* row = go ? go->GetComponent<UIListItem_Tuto_Selection>() : nullptr;
    if (row) row->Initialize(index, key);
    return row;
}

void UIListItem_Tuto_Selection::Initialize(int32_t index, const std::string& key) {
    // The object's name carries the answer's index: index 2 names the row "2". The row has no
    // index field, and OnClick_Select passes on just the GameObject, so renaming it loses which
    // answer it stands for.
    gameObject()->set_name(std::to_string(index));
    engine::ui::SetText(label_Content.get(), qoLocalization::Get(key));
}

void UIListItem_Tuto_Selection::SetHandEnable(bool on) {
    engine::Show(obj_Hand.get(), on);
}

// The mark is shown before the checks, so a press lights the row even when no conversation node is
// current; the choice is then not reported.
void UIListItem_Tuto_Selection::OnClick_Select() {
    engine::Show(On.get(), true);
    Story::ConversationManager* conversation = Story::VNSceneManager::current_conversation;
    if (!conversation || !conversation->Get_Current_Node()) return;
    if (Story::UIManager* ui = Story::UIManager::ui_manager) ui->OnClick_Choice(gameObject());
}
