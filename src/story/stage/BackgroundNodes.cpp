/*
 * Fades, swaps or hides the background picture that UIManager holds as bgCurrent.
 * AddBackgroundNode attaches the node for a kind, Read fills its flags from JSON, and Run_Node
 * picks one fade coroutine or finishes at once. The three fades share FadeAlpha, and
 * wait_for_all_fading decides whether the node finishes when the fade starts or when it ends.
 */
#include "story/stage/BackgroundNodes.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/UIWidget.h"
#include "story/engine/StoryFlow.h"

namespace Story {

using namespace NodeFields;

namespace {

engine::ui::UIWidget* CurrentPlane() {
    UIManager* ui = UIManager::ui_manager;
    return ui && ui->bgCurrent ? ui->bgCurrent->GetComponent<engine::ui::UIWidget>() : nullptr;
}

void ActivatePlane() {
    if (UIManager* ui = UIManager::ui_manager)
        if (ui->bgCurrent) ui->bgCurrent->SetActive(true);
}

}  // namespace

void SetBackgroundTransparent::Read(const SocketJSONObject& f) {
    sprite = Text(f, "sprite");
    set_foreground = Bool(f, "set_foreground", false);
    fade_out = Bool(f, "fade_out", false);
    fade_in = Bool(f, "fade_in", false);
    wait_for_all_fading = Bool(f, "wait_for_all_fading", true);
}

void SetBackgroundTransparent::Run_Node() {
    Node::Run_Node();
    // An earlier DisableBackgroundNode may have switched the plane off, and a fade on it would not
    // show.
    ActivatePlane();
    if (fade_in && fade_out)
        StartCoroutine(Fade_Out_Then_In_Coroutine(2.0f));
    else if (fade_in)
        StartCoroutine(Fade_In_Coroutine(2.0f));
    else if (fade_out)
        StartCoroutine(Fade_Out_Coroutine(2.0f));
    else {
        Finish_Node();
        return;
    }
    // The fades test the same flag the other way round, so a run finishes the node once, here or
    // at their end.
    if (!wait_for_all_fading) Finish_Node();
}

// Steps the shown plane's alpha by `step` a step, waiting `step` seconds (at least a frame) each.
engine::Routine SetBackgroundTransparent::FadeAlpha(float step, bool in) {
    float p = 0.0f;
    // The plane is fetched anew on each pass, since it may change or go during the wait; without
    // one the fade simply ends.
    while (engine::ui::UIWidget* w = CurrentPlane()) {
        if (w->alpha() == (in ? 1.0f : 0.0f)) break;
        // p counts up in both directions. An overTime of 2 gives a step of 0.02, so about 50
        // steps: alpha 0.02, 0.04 and on to 1, or 0.98 down to 0.
        p += step;
        // The clamp makes the last value exactly 0 or 1, which the equality test above needs to
        // stop.
        const float v = std::clamp(p, 0.0f, 1.0f);
        w->set_alpha(in ? v : 1.0f - v);
        co_await engine::WaitForSeconds{step};
    }
}

engine::Routine SetBackgroundTransparent::Fade_In_Coroutine(float overTime) {
    if (UIManager* ui = UIManager::ui_manager; ui && !sprite.empty() && ui->bgCurrent)
        if (auto* s = ui->bgCurrent->GetComponent<engine::ui::UISprite>()) s->set_spriteName(sprite);
    // Without this reset a plane already at alpha 1 would end FadeAlpha on its first test.
    if (engine::ui::UIWidget* w = CurrentPlane()) w->set_alpha(0.0f);
    co_await FadeAlpha(overTime / 100.0f, true);
    if (wait_for_all_fading) Finish_Node();
}

engine::Routine SetBackgroundTransparent::Fade_Out_Coroutine(float overTime) {
    if (engine::ui::UIWidget* w = CurrentPlane()) w->set_alpha(1.0f);
    co_await FadeAlpha(overTime / 100.0f, false);
    if (wait_for_all_fading) Finish_Node();
}

engine::Routine SetBackgroundTransparent::Fade_Out_Then_In_Coroutine(float overTime) {
    const float half = overTime / 2.0f;
    if (engine::ui::UIWidget* w = CurrentPlane()) {
        w->set_color({1.0f, 1.0f, 1.0f, 1.0f});
    }
    co_await FadeAlpha(half / 100.0f, false);
    // The picture changes while alpha is 0, so the swap is not seen, and the second fade rises
    // from that 0.
    if (UIManager* ui = UIManager::ui_manager; ui && !sprite.empty() && ui->bgCurrent)
        if (auto* s = ui->bgCurrent->GetComponent<engine::ui::UISprite>()) s->set_spriteName(sprite);
    co_await FadeAlpha(half / 100.0f, true);
    if (wait_for_all_fading) Finish_Node();
}

void DisableBackgroundNode::Run_Node() {
    Node::Run_Node();
    if (UIManager* ui = UIManager::ui_manager)
        if (ui->bgCurrent) ui->bgCurrent->SetActive(false);
    Finish_Node();
}

void DisableBackgroundNode::Finish_Node() {
    StopAllCoroutines();
    Node::Finish_Node();
}

void DisableForegroundNode::Run_Node() {
    StopAllCoroutines();
    Finish_Node();
}

Node* AddBackgroundNode(engine::GameObject& go, std::string_view kind) {
    if (kind == "SetBackgroundTransparent") return go.AddComponent<SetBackgroundTransparent>();
    if (kind == "DisableBackgroundNode") return go.AddComponent<DisableBackgroundNode>();
    if (kind == "DisableForegroundNode") return go.AddComponent<DisableForegroundNode>();
    return nullptr;
}

}  // namespace Story
