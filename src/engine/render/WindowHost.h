// The desktop window: an SDL2 window (resizable; the screen's size follows it, so the
// interface roots scale as on a device) that shows the drawn frame at the end of every frame
// and feeds the input layer. The left mouse button's press, drags and release are finger 0's
// touch; the wheel scrolls; Escape is the back key; typed text goes to the focused field;
// closing the window asks the engine to quit (Application::Quit). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Math.h"

namespace engine::render {

class Renderer;

struct WindowOptions {
    int32_t width = 1280;
    int32_t height = 720;
    std::string title = "client";
};

class WindowHost {
public:
    // Opens the window and joins the frame loop (the input hook and a late-update callback).
    // False with a reason when there is no display or SDL cannot make the window.
    static bool Open(const WindowOptions& options, std::string* error = nullptr);
    // Leaves the frame loop and closes the window; nothing when none is open.
    static void Close();
    static bool isOpen();

    // Frames shown since Open.
    static int64_t presentedFrames();
    // The renderer of the last frame shown (nullptr when closed).
    static const Renderer* renderer();

    // A screen point (the input layer's: y up from the bottom) as the window pixel showing it
    // (x, y from the top-left), following the window's scaling.
    struct Pixel {
        int32_t x = 0, y = 0;
    };
    static Pixel WindowPointOf(Vector2 screenPoint);

    // The events a window system delivers for a person's mouse, queued and handed to the window
    // one a frame (as a hand makes them): a left click at a window pixel (press, then release),
    // and a drag (press, `steps` moves on the straight line, release at the end).
    static void PostClick(int32_t x, int32_t y);
    static void PostDrag(Pixel from, Pixel to, int32_t steps);
    // Mouse events queued and not handed to the window yet.
    static bool mousePending();
    // The window's close button (handled at the next frame).
    static void PostClose();
};

}  // namespace engine::render
