/*
 * Collects the drawing calls of registered drawers into one list of commands, held in a single
 * function-local state together with the current depth and colour. AddDrawer hooks a function to
 * the LateUpdate stage; when it runs, depth and colour are first put back to their defaults, so
 * one drawer's settings don't reach the next. Record stamps both onto the command, so they must be
 * set before the call they are meant for.
 */
#include "engine/ImmediateGui.h"

#include <utility>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/LoopStamp.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/RuntimeInternal.h"
#include "engine/Time.h"

namespace engine {

namespace {
struct GuiState {
    int32_t depth = 0;
    Color color = Color::white();
    // Stays -1 until the first command is recorded.
    int32_t frame = -1;
    std::vector<GuiCommand> commands;
};

GuiState& Gui() {
    static GuiState s;
    return s;
}

// The list is emptied by the first command of a new frame, not when the frame starts. Commands of
// frame 10 stay readable through frames 11 and 12 if those record nothing.
void Record(GuiCommand cmd) {
    GuiState& s = Gui();
    int32_t frame = Time::frameCount();
    if (frame != s.frame) {
        s.frame = frame;
        s.commands.clear();
    }
    cmd.depth = s.depth;
    cmd.color = s.color;
    s.commands.push_back(std::move(cmd));
}
}  // namespace

int32_t ImmediateGui::depth() {
    return Gui().depth;
}
void ImmediateGui::set_depth(int32_t value) {
    Gui().depth = value;
}
Color ImmediateGui::color() {
    return Gui().color;
}
void ImmediateGui::set_color(Color value) {
    Gui().color = value;
}

void ImmediateGui::Label(Rect position, std::string_view text, const GuiStyle& style) {
    GuiCommand c;
    c.kind = GuiCommand::Kind::Label;
    c.rect = position;
    c.text = std::string(text);
    c.style = style;
    Record(std::move(c));
}

void ImmediateGui::Label(Rect position, TexturePtr image, const GuiStyle& style) {
    GuiCommand c;
    c.kind = GuiCommand::Kind::Label;
    c.rect = position;
    c.image = std::move(image);
    c.style = style;
    Record(std::move(c));
}

// Recorded before the press test, so the command exists whether or not the button is hit. On a
// screen 1080 high, a mouse y of 1000 becomes 80 and hits a rectangle from y 60 to 100.
bool ImmediateGui::Button(Rect position, std::string_view text, const GuiStyle& style) {
    GuiCommand c;
    c.kind = GuiCommand::Kind::Button;
    c.rect = position;
    c.text = std::string(text);
    c.style = style;
    Record(std::move(c));
    if (!Input::GetMouseButtonDown(0)) return false;
    Vector3 m = Input::mousePosition();
    // The mouse counts from the bottom-left, the GUI from the top-left.
    Vector2 gui{m.x, static_cast<float>(Screen::height()) - m.y};
    return position.Contains(gui);
}

void ImmediateGui::Box(Rect position, std::string_view text, const GuiStyle& style) {
    GuiCommand c;
    c.kind = GuiCommand::Kind::Box;
    c.rect = position;
    c.text = std::string(text);
    c.style = style;
    Record(std::move(c));
}

void ImmediateGui::DrawTexture(Rect position, TexturePtr image, ScaleMode scaleMode) {
    GuiCommand c;
    c.kind = GuiCommand::Kind::Texture;
    c.rect = position;
    c.image = std::move(image);
    c.scaleMode = scaleMode;
    Record(std::move(c));
}

int64_t ImmediateGui::AddDrawer(Behaviour* owner, std::function<void()> draw) {
    // Shared because the callback needs its own id to remove itself, and that id is known only
    // once AddFrameCallback has returned.
    auto id = std::make_shared<int64_t>(0);
    Ref<Behaviour> ref(owner);
    // A drawer acts only on a press (its buttons) or typed text (its fields); on other frames it
    // only draws, which is no work that changes the game.
    *id = detail::AddFrameCallback(FrameStage::LateUpdate, [ref, id, draw = std::move(draw)] {
        Behaviour* b = ref.get();
        if (!b) {
            Runtime::RemoveFrameCallback(*id);
            return;
        }
        // An inactive owner is only skipped; its callback stays registered and draws again once
        // the owner is enabled.
        if (!b->isActiveAndEnabled()) return;
        if (Input::GetMouseButtonDown(0) || !Input::inputString().empty()) ++detail::workGeneration;
        GuiState& s = Gui();
        s.depth = 0;
        s.color = Color::white();
        draw();
    }, true);
    return *id;
}

void ImmediateGui::RemoveDrawer(int64_t id) {
    Runtime::RemoveFrameCallback(id);
}

std::vector<GuiCommand> ImmediateGui::Commands() {
    return Gui().commands;
}

int32_t ImmediateGui::commandFrame() {
    return Gui().frame;
}

// Depth, colour and frame go back to their defaults too; registered drawers stay.
void ImmediateGui::ResetForTests() {
    Gui() = GuiState{};
}

}  // namespace engine
