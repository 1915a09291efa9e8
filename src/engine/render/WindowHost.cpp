/*
 * Shows each drawn frame in an SDL window and turns the window's events into touches, keys,
 * scrolling and text. One window's state is shared by the whole file: Open fills it and hooks Poll
 * in for input and Present in for late update, and Close unhooks both before freeing it. Poll
 * drains SDL's queue, while Present has the Renderer draw and copies its pixels through a texture
 * to the window. Posted clicks and drags wait in their own queue and pass through SDL's, so they
 * take the same path in Poll as a real mouse's.
 */
#include "engine/render/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/render/Renderer.h"

namespace engine::render {

namespace {

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    SDL_Texture* texture = nullptr;
    // The size the texture was made for; Present makes a new one when the screen's size no longer
    // matches.
    int32_t textureW = 0, textureH = 0;
    std::unique_ptr<Renderer> renderer;
    int64_t lateCallback = 0;
    int64_t presented = 0;
    // Finger 0 is down. Poll begins a touch only while this is false, and moves or ends one only
    // while it is true, so a release without its press is dropped.
    bool touching = false;
    // Posted mouse events still to hand over, one a frame.
    std::deque<SDL_Event> mouse;
};

// At namespace scope: its empty start is constant, so reading it needs no first-use guard (the
// headless player asks whether a window is open after every frame).
std::unique_ptr<Window> openWindow;

std::unique_ptr<Window>& OpenWindow() {
    return openWindow;
}

// Takes the drawable's size as the screen's resolution, only when it differs. A size of zero is
// ignored, so the last usable resolution stays.
void FollowSize(Window& w) {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(w.sdl, &pw, &ph);
    if (pw > 0 && ph > 0 && (pw != Screen::width() || ph != Screen::height())) Screen::SetResolution(pw, ph);
}

// A window pixel as a screen point (screen y counts from the bottom).
Vector2 ToScreen(Window& w, int32_t x, int32_t y) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w.window, &ww, &wh);
    // Mouse events count in window units, which can differ from the drawable's pixels. With a 1280
    // x 720 window and a 2560 x 1440 screen, (100, 50) becomes (200, 1439 - 100) = (200, 1339).
    const float sx = ww > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(ww) : 1.0f;
    const float sy = wh > 0 ? static_cast<float>(Screen::height()) / static_cast<float>(wh) : 1.0f;
    return {static_cast<float>(x) * sx,
            static_cast<float>(Screen::height() - 1) - static_cast<float>(y) * sy};
}

void Poll() {
    Window* w = OpenWindow().get();
    if (!w) return;
    std::optional<Vector2> moved;  // one move a frame: the input layer takes one change a frame
    if (!w->mouse.empty()) {
        // SDL copies the event into its own queue, so popping it here is fine, and the loop below
        // handles it in this same call. One a frame keeps a posted press and its release in
        // different frames.
        SDL_PushEvent(&w->mouse.front());
        w->mouse.pop_front();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT:
                // A real close of the last window also brings SDL_QUIT, but the event PostClose
                // pushes comes alone, so both must quit.
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) Application::Quit();
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FollowSize(*w);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && !w->touching) {
                    if (moved) Input::InjectTouch(0, TouchPhase::Moved, *moved), moved.reset();
                    const Vector2 p = ToScreen(*w, e.button.x, e.button.y);
                    Input::InjectMousePosition(p);
                    Input::InjectTouch(0, TouchPhase::Began, p);
                    w->touching = true;
                }
                break;
            case SDL_MOUSEMOTION: {
                const Vector2 p = ToScreen(*w, e.motion.x, e.motion.y);
                Input::InjectMousePosition(p);
                // Later moves overwrite earlier ones: five motions in a frame reach the input
                // layer as a single Moved at the last point.
                if (w->touching) moved = p;
                break;
            }
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && w->touching) {
                    // A held-back move goes out before the release; otherwise it would be sent
                    // after the loop, following the Ended of its own touch.
                    if (moved) Input::InjectTouch(0, TouchPhase::Moved, *moved), moved.reset();
                    Input::InjectTouch(0, TouchPhase::Ended, ToScreen(*w, e.button.x, e.button.y));
                    w->touching = false;
                }
                break;
            case SDL_MOUSEWHEEL:
                Input::InjectScroll(static_cast<float>(e.wheel.y));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // A held Escape counts as one press. Repeats of the other keys pass, so holding
                // Backspace keeps deleting.
                if (e.key.repeat && e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) break;
                const bool down = e.type == SDL_KEYDOWN;
                switch (e.key.keysym.sym) {
                    case SDLK_ESCAPE:
                        Input::InjectKey(KeyCode::Escape, down);
                        break;
                    // Backspace and Enter bring no SDL_TEXTINPUT, so they are passed on as control
                    // characters in the text stream.
                    case SDLK_BACKSPACE:
                        if (down) Input::InjectText("\b");
                        break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER:
                        if (down) Input::InjectText("\n");
                        break;
                    default:
                        break;
                }
                break;
            }
            case SDL_TEXTINPUT:
                Input::InjectText(e.text.text);
                break;
            default:
                break;
        }
    }
    if (moved) Input::InjectTouch(0, TouchPhase::Moved, *moved);
}

void Present() {
    Window* w = OpenWindow().get();
    if (!w) return;
    FollowSize(*w);
    const int32_t width = Screen::width(), height = Screen::height();
    w->renderer->Draw(width, height);
    // Also true after a failed creation, so the next frame tries again.
    if (!w->texture || w->textureW != width || w->textureH != height) {
        if (w->texture) SDL_DestroyTexture(w->texture);
        // This format is 0x00RRGGBB in native byte order, the Renderer's own layout, so rows are
        // copied without conversion.
        w->texture =
            SDL_CreateTexture(w->sdl, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
        w->textureW = width;
        w->textureH = height;
        if (!w->texture) {
            EngineLog::Write(LogType::Error, std::string("window: no texture: ") + SDL_GetError());
            return;
        }
    }
    SDL_UpdateTexture(w->texture, nullptr, w->renderer->data(), w->renderer->stride());
    SDL_RenderClear(w->sdl);
    SDL_RenderCopy(w->sdl, w->texture, nullptr, nullptr);
    SDL_RenderPresent(w->sdl);
    ++w->presented;
}

}  // namespace

// Any window already open is closed first, so after a failure none is open. The shared state is
// set only once everything has been made.
bool WindowHost::Open(const WindowOptions& options, std::string* error) {
    Close();
    auto fail = [error](std::string why) {
        if (error) *error = why + ": " + SDL_GetError();
        return false;
    };
    // SDL's video stays up for the rest of the process once started: quitting it unloads the X
    // libraries it opened (with what they keep), and a later window would load them again.
    static bool videoUp = false;
    if (!videoUp) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no display for the window");
        videoUp = true;
    }
    auto w = std::make_unique<Window>();
    w->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, options.width), std::max(1, options.height), SDL_WINDOW_RESIZABLE);
    if (!w->window) {
        // The reason is read before the clean-up below, whose SDL calls could replace it.
        std::string why = std::string("cannot open the window: ") + SDL_GetError();
        if (error) *error = why;
        return false;
    }
    w->sdl = SDL_CreateRenderer(w->window, -1, 0);
    // Falls back to SDL's software renderer when no default one can be made.
    if (!w->sdl) w->sdl = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_SOFTWARE);
    if (!w->sdl) {
        std::string why = std::string("cannot draw into the window: ") + SDL_GetError();
        SDL_DestroyWindow(w->window);
        if (error) *error = why;
        return false;
    }
    w->renderer = std::make_unique<Renderer>();
    // Sets the resolution before the first frame, since the window may not get the size asked for.
    FollowSize(*w);
    SDL_StartTextInput();
    Runtime::SetInputHook(&Poll);
    w->lateCallback = Runtime::AddFrameCallback(FrameStage::LateUpdate, &Present);
    OpenWindow() = std::move(w);
    return true;
}

// The hooks go first so no frame reaches a dying window; then the texture, its renderer and the
// window are destroyed, dependants first.
void WindowHost::Close() {
    auto& w = OpenWindow();
    if (!w) return;
    Runtime::SetInputHook(nullptr);
    Runtime::RemoveFrameCallback(w->lateCallback);
    SDL_StopTextInput();
    if (w->texture) SDL_DestroyTexture(w->texture);
    SDL_DestroyRenderer(w->sdl);
    SDL_DestroyWindow(w->window);
    w.reset();
    // Lets the window system take the closed window away now.
    SDL_PumpEvents();
}

bool WindowHost::isOpen() {
    return OpenWindow() != nullptr;
}

int64_t WindowHost::presentedFrames() {
    return OpenWindow() ? OpenWindow()->presented : 0;
}

// The pointer is owned by the open window and dies with Close.
const Renderer* WindowHost::renderer() {
    return OpenWindow() ? OpenWindow()->renderer.get() : nullptr;
}

// The inverse of ToScreen. With no window open the screen's own size is used, so only y is
// flipped.
WindowHost::Pixel WindowHost::WindowPointOf(Vector2 p) {
    Window* w = OpenWindow().get();
    int ww = Screen::width(), wh = Screen::height();
    if (w) SDL_GetWindowSize(w->window, &ww, &wh);
    const float sx = Screen::width() > 0 ? static_cast<float>(ww) / static_cast<float>(Screen::width()) : 1.0f;
    const float sy = Screen::height() > 0 ? static_cast<float>(wh) / static_cast<float>(Screen::height()) : 1.0f;
    auto clamp = [](float v, int limit) {
        // Keeps the result on a real pixel: with a limit of 720, 725.5 gives 719 and -3 gives 0.
        // The 0.5 added by the caller makes the cast round to nearest.
        return static_cast<int32_t>(std::clamp(v, 0.0f, static_cast<float>(std::max(0, limit - 1))));
    };
    return {clamp(p.x * sx + 0.5f, ww), clamp((static_cast<float>(Screen::height() - 1) - p.y) * sy + 0.5f, wh)};
}

namespace {

void QueueButton(Window& w, bool down, int32_t x, int32_t y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(w.window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    w.mouse.push_back(e);
}

void QueueMotion(Window& w, int32_t x, int32_t y, int32_t dx, int32_t dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(w.window);
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    w.mouse.push_back(e);
}

}  // namespace

void WindowHost::PostClick(int32_t x, int32_t y) {
    Window* w = OpenWindow().get();
    if (!w) return;
    QueueButton(*w, true, x, y);
    QueueButton(*w, false, x, y);
}

// Queues steps + 2 events, so a drag of 4 steps takes six frames to play out.
void WindowHost::PostDrag(Pixel from, Pixel to, int32_t steps) {
    Window* w = OpenWindow().get();
    if (!w) return;
    steps = std::max(1, steps);
    QueueButton(*w, true, from.x, from.y);
    Pixel last = from;
    for (int32_t i = 1; i <= steps; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        // Each point is measured from the start, so rounding never builds up: 100 to 200 in 3
        // steps gives 133, 166 and exactly 200.
        const Pixel p{from.x + static_cast<int32_t>(static_cast<float>(to.x - from.x) * f),
                      from.y + static_cast<int32_t>(static_cast<float>(to.y - from.y) * f)};
        QueueMotion(*w, p.x, p.y, p.x - last.x, p.y - last.y);
        last = p;
    }
    QueueButton(*w, false, to.x, to.y);
}

// Poll handles an event in the call that dequeues it, so an empty queue means the last one has
// been delivered.
bool WindowHost::mousePending() {
    return OpenWindow() && !OpenWindow()->mouse.empty();
}

// Goes straight to SDL's queue, so it can overtake mouse events still waiting in the window's own.
void WindowHost::PostClose() {
    Window* w = OpenWindow().get();
    if (!w) return;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(w->window);
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&e);
}

}  // namespace engine::render
