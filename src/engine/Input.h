// Touches, the mouse and keys. Nothing reads a real device here: input arrives as
// injected events (tests, the headless runner), and the frame loop sees them the way a
// device's input is seen: every event injected before a frame takes effect at the start
// of that frame (when the frame first reads input), and stays for the whole frame.
//
// A finger or key gets at most one change per frame: when several are injected for the
// same finger, button or key before one frame, the later ones wait for the following
// frames in order (so a tap injected as began + ended shows Began in one frame and Ended
// in the next). A touch that ended is gone the frame after; one that is not moved reads
// Stationary.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

// The platform's key numbering (letters are their lower-case character codes).
enum class KeyCode : int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1 = 49,
    Alpha9 = 57,
    A = 97,
    Z = 122,
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Mouse0 = 323,
    Mouse1 = 324,
    Mouse2 = 325,
};

enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int32_t fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the last frame
    float deltaTime = 0.0f;
    int32_t tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // ---- reading (the current frame) ----------------------------------------------------
    static int32_t touchCount();
    // Touches in the order their fingers went down. Index outside [0, touchCount()) gives a
    // default Touch and an error line.
    static Touch GetTouch(int32_t index);
    static bool touchSupported();  // true: the game's platform is a phone
    static bool multiTouchEnabled();
    static void set_multiTouchEnabled(bool value);

    // Screen pixels, z = 0.
    static Vector3 mousePosition();
    static bool GetMouseButton(int32_t button);
    static bool GetMouseButtonDown(int32_t button);
    static bool GetMouseButtonUp(int32_t button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    // The text typed this frame ("\b" for a backspace, "\n" for return).
    static const std::string& inputString();

    // "Mouse X" and "Mouse Y": the mouse's movement this frame in pixels times 0.1;
    // "Mouse ScrollWheel": the wheel steps injected for this frame. Other names: 0.
    static float GetAxis(std::string_view axisName);

    // ---- injecting (effective from the next frame that reads input) ---------------------
    static void InjectTouch(int32_t fingerId, TouchPhase phase, Vector2 position);
    static void InjectMousePosition(Vector2 position);
    static void InjectMouseButton(int32_t button, bool down);
    static void InjectKey(KeyCode key, bool down);
    // Down for one frame, up in the next.
    static void InjectKeyPress(KeyCode key);
    static void InjectText(std::string_view text);
    static void InjectScroll(float steps);

    // Drops every state and queued event.
    static void ResetForTests();
};

}  // namespace engine
