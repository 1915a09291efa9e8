/*
 * Turns injected events into input state that holds still for a whole frame. The Inject calls only
 * queue; the first state query inside a new frame makes Current clear the one-frame values and
 * apply the queue, and later queries in that frame read the same result. A channel (one finger,
 * button or key, or the mouse position) changes at most once per frame, so a press and release
 * queued together are seen in successive frames.
 */
#include "engine/Input.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

namespace engine {

namespace {

struct TouchEvent {
    int32_t finger;
    TouchPhase phase;
    Vector2 pos;
};
struct MouseMoveEvent {
    Vector2 pos;
};
struct MouseButtonEvent {
    int32_t button;
    bool down;
};
struct KeyEvent {
    KeyCode key;
    bool down;
    bool autoRelease;  // a press: up again the frame after
};
struct TextEvent {
    std::string text;
};
struct ScrollEvent {
    float steps;
};
using Event = std::variant<TouchEvent, MouseMoveEvent, MouseButtonEvent, KeyEvent, TextEvent, ScrollEvent>;

// What one event changes; at most one change per channel and frame.
int64_t ChannelOf(const Event& e) {
    // The kind sits above bit 40 and the finger, button or key code below it. A 32-bit code of
    // either sign can't reach a neighbouring kind: button 1 gives (3 << 40) + 1.
    if (auto* t = std::get_if<TouchEvent>(&e)) return (1ll << 40) + t->finger;
    if (std::holds_alternative<MouseMoveEvent>(e)) return 2ll << 40;
    if (auto* m = std::get_if<MouseButtonEvent>(&e)) return (3ll << 40) + m->button;
    if (auto* k = std::get_if<KeyEvent>(&e)) return (4ll << 40) + static_cast<int32_t>(k->key);
    return -1;  // text and scroll add up
}

// Touches, mouse position, buttons and keys carry over between frames; the Down and Up flags,
// mouseDelta, text and scroll last for one frame.
struct InputState {
    int32_t frame = -1;     // the frame the state below belongs to
    int32_t seenFrame = 0;  // the highest frame count seen (a lower one means a new world)
    std::deque<Event> queue;
    std::vector<Touch> touches;
    Vector2 mouse;
    Vector2 mouseDelta;
    bool buttons[3] = {false, false, false};
    bool buttonsDown[3] = {false, false, false};
    bool buttonsUp[3] = {false, false, false};
    std::set<int32_t> keys, keysDown, keysUp;
    std::string text;
    float scroll = 0.0f;
    bool multiTouch = true;
};

InputState& Inputs() {
    static InputState s;
    return s;
}

// A fresh world (Runtime::ResetForTests) starts counting frames again: drop old input.
void SyncWorld() {
    InputState& s = Inputs();
    int32_t now = Time::frameCount();
    // With 500 as the highest count seen, a count of 3 means a restart: held keys, touches and
    // queued events go, and only the multi-touch setting is carried over.
    if (now < s.seenFrame) {
        bool multi = s.multiTouch;
        s = InputState{};
        s.multiTouch = multi;
    }
    s.seenFrame = std::max(s.seenFrame, now);
}

void Apply(InputState& s, const Event& e) {
    if (auto* t = std::get_if<TouchEvent>(&e)) {
        auto it = std::find_if(s.touches.begin(), s.touches.end(),
                               [&](const Touch& x) { return x.fingerId == t->finger; });
        if (it == s.touches.end()) {
            // An end for a finger that is not down changes nothing; anything else puts it down.
            if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
            // A finger first heard of through a move or stationary event still starts as Began.
            Touch touch;
            touch.fingerId = t->finger;
            touch.position = t->pos;
            touch.phase = TouchPhase::Began;
            s.touches.push_back(touch);
            return;
        }
        // The delta must be taken before the position is overwritten.
        it->deltaPosition = t->pos - it->position;
        it->position = t->pos;
        // Began for a finger already down counts as a move, so a contact begins only once.
        it->phase = t->phase == TouchPhase::Began ? TouchPhase::Moved : t->phase;
        it->deltaTime = Time::unscaledDeltaTime();
        return;
    }
    if (auto* m = std::get_if<MouseMoveEvent>(&e)) {
        s.mouseDelta = s.mouseDelta + (m->pos - s.mouse);
        s.mouse = m->pos;
        return;
    }
    if (auto* b = std::get_if<MouseButtonEvent>(&e)) {
        // A button already in the wanted state sets no Down or Up flag, so those flags mark real
        // changes only. The range test keeps the index inside the three-element arrays.
        if (b->button < 0 || b->button > 2 || s.buttons[b->button] == b->down) return;
        s.buttons[b->button] = b->down;
        (b->down ? s.buttonsDown : s.buttonsUp)[b->button] = true;
        return;
    }
    if (auto* k = std::get_if<KeyEvent>(&e)) {
        int32_t code = static_cast<int32_t>(k->key);
        bool held = s.keys.count(code) != 0;
        // As with buttons, a repeated press of a held key or a release of one that is up changes
        // nothing.
        if (held == k->down) return;
        if (k->down) {
            s.keys.insert(code);
            s.keysDown.insert(code);
        } else {
            s.keys.erase(code);
            s.keysUp.insert(code);
        }
        return;
    }
    if (auto* x = std::get_if<TextEvent>(&e)) {
        s.text += x->text;
        return;
    }
    if (auto* w = std::get_if<ScrollEvent>(&e)) s.scroll += w->steps;
}

// Brings the state to the current frame: per-frame flags cleared, queued events applied
// (one change per channel; the rest wait for later frames).
const InputState& Current() {
    SyncWorld();
    InputState& s = Inputs();
    int32_t now = Time::frameCount();
    // Between frames the last frame's input stays; queued events wait for the next frame.
    if (s.frame == now || !Runtime::inFrame()) return s;
    s.frame = now;
    // A finished touch stays readable for the frame in which it ended and goes at the next. This
    // has to come before the loop below, which would turn Ended into Stationary and leave the
    // finger down.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const Touch& t) {
                                       return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                   }),
                    s.touches.end());
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
    }
    s.mouseDelta = Vector2::zero();
    for (int i = 0; i < 3; ++i) s.buttonsDown[i] = s.buttonsUp[i] = false;
    s.keysDown.clear();
    s.keysUp.clear();
    s.text.clear();
    s.scroll = 0.0f;

    // Down, up, down for one button takes three frames, one event in each. Other channels don't
    // wait: with A down, A up, B down queued, both presses land in this frame and A's release in
    // the next.
    std::set<int64_t> used;
    std::deque<Event> later;
    // Put in front of the waiting events in reverse, since push_front would otherwise turn their
    // order round. Two presses of one key thus give down, up, down, up over four frames.
    std::vector<Event> releases;
    while (!s.queue.empty()) {
        Event e = std::move(s.queue.front());
        s.queue.pop_front();
        int64_t ch = ChannelOf(e);
        // The channel counts as used even if Apply then ignores the event. Text and scroll have no
        // channel, so all that is queued of them is applied at once.
        if (ch >= 0 && !used.insert(ch).second) {
            later.push_back(std::move(e));
            continue;
        }
        Apply(s, e);
        // Queued even when the key was already held and the press changed nothing, so the key
        // still comes up in the next frame.
        if (auto* k = std::get_if<KeyEvent>(&e); k && k->autoRelease)
            releases.push_back(KeyEvent{k->key, false, false});
    }
    // A press's release comes before anything else queued for that key.
    for (auto it = releases.rbegin(); it != releases.rend(); ++it) later.push_front(*it);
    s.queue = std::move(later);
    return s;
}

// The world check comes first; otherwise the first query in a new world would throw away events
// queued for it.
void Queue(Event e) {
    SyncWorld();
    Inputs().queue.push_back(std::move(e));
}

bool IsPhone() {
    RuntimePlatform p = Device::platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

}  // namespace

int32_t Input::touchCount() {
    return static_cast<int32_t>(Current().touches.size());
}

// The index is a place in the list, not a finger id, and shifts when an earlier touch goes: with
// fingers 4 and 7 down, 7 is at index 1, then at 0 once 4 has been removed.
Touch Input::GetTouch(int32_t index) {
    const InputState& s = Current();
    if (index < 0 || static_cast<size_t>(index) >= s.touches.size()) {
        EngineLog::Write(LogType::Error,
                         "Input.GetTouch: index " + std::to_string(index) + " is out of range");
        return {};
    }
    return s.touches[static_cast<size_t>(index)];
}

bool Input::touchSupported() {
    return IsPhone();
}

// Reads the setting without Current, so asking for it doesn't apply queued events.
bool Input::multiTouchEnabled() {
    return Inputs().multiTouch;
}

void Input::set_multiTouchEnabled(bool value) {
    Inputs().multiTouch = value;
}

Vector3 Input::mousePosition() {
    Vector2 m = Current().mouse;
    return {m.x, m.y, 0.0f};
}

bool Input::GetMouseButton(int32_t button) {
    return button >= 0 && button < 3 && Current().buttons[button];
}

bool Input::GetMouseButtonDown(int32_t button) {
    return button >= 0 && button < 3 && Current().buttonsDown[button];
}

bool Input::GetMouseButtonUp(int32_t button) {
    return button >= 0 && button < 3 && Current().buttonsUp[button];
}

bool Input::GetKey(KeyCode key) {
    return Current().keys.count(static_cast<int32_t>(key)) != 0;
}

bool Input::GetKeyDown(KeyCode key) {
    return Current().keysDown.count(static_cast<int32_t>(key)) != 0;
}

bool Input::GetKeyUp(KeyCode key) {
    return Current().keysUp.count(static_cast<int32_t>(key)) != 0;
}

// Counts the three mouse buttons as well as keys, but not touches.
bool Input::anyKeyDown() {
    const InputState& s = Current();
    return !s.keysDown.empty() || s.buttonsDown[0] || s.buttonsDown[1] || s.buttonsDown[2];
}

// Refers to the shared state, whose text is replaced in a later frame; copy it to keep it.
const std::string& Input::inputString() {
    return Current().text;
}

// Mouse movement is scaled by 0.1, so 30 pixels read as 3; the wheel gives its steps unscaled. An
// unknown name gives 0 without a log entry.
float Input::GetAxis(std::string_view axisName) {
    const InputState& s = Current();
    if (axisName == "Mouse X") return s.mouseDelta.x * 0.1f;
    if (axisName == "Mouse Y") return s.mouseDelta.y * 0.1f;
    if (axisName == "Mouse ScrollWheel") return s.scroll;
    return 0.0f;
}

void Input::InjectTouch(int32_t fingerId, TouchPhase phase, Vector2 position) {
    Queue(TouchEvent{fingerId, phase, position});
}

void Input::InjectMousePosition(Vector2 position) {
    Queue(MouseMoveEvent{position});
}

void Input::InjectMouseButton(int32_t button, bool down) {
    Queue(MouseButtonEvent{button, down});
}

void Input::InjectKey(KeyCode key, bool down) {
    Queue(KeyEvent{key, down, false});
}

// The key reads as down in the frame that applies this and as up in the next one.
void Input::InjectKeyPress(KeyCode key) {
    Queue(KeyEvent{key, true, true});
}

void Input::InjectText(std::string_view text) {
    Queue(TextEvent{std::string(text)});
}

void Input::InjectScroll(float steps) {
    Queue(ScrollEvent{steps});
}

// Unlike a world restart, this also puts multi-touch back to its default of true.
void Input::ResetForTests() {
    Inputs() = InputState{};
    Inputs().seenFrame = Time::frameCount();
}

}  // namespace engine
