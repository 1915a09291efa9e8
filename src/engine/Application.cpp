/*
 * Forwards the application settings and events to the runtime: quit and pause state go through
 * Runtime, while the frame rate, the background flag and the listener lists live in the shared
 * detail::world(). The store identifier alone is kept here.
 */
#include "engine/Application.h"

#include <string>
#include <utility>

#include "engine/RuntimeInternal.h"

namespace engine {

void Application::Quit() {
    Runtime::RequestQuit();
}

bool Application::isQuitting() {
    return Runtime::quitRequested();
}

namespace {
// Returned by mutable reference so the getter and the setter work on the same string.
std::string& StoreIdentifier() {
    static std::string id = "com.tov.client";
    return id;
}
}  // namespace

std::string Application::identifier() {
    return StoreIdentifier();
}

void Application::set_identifier(std::string value) {
    StoreIdentifier() = std::move(value);
}

bool Application::runInBackground() {
    return detail::world().runInBackground;
}

void Application::set_runInBackground(bool value) {
    detail::world().runInBackground = value;
}

int32_t Application::targetFrameRate() {
    return detail::world().targetFrameRate;
}

void Application::set_targetFrameRate(int32_t value) {
    detail::world().targetFrameRate = value;
}

bool Application::isPaused() {
    return Runtime::paused();
}

// The handle belongs to the quitting list alone; pause listeners are a separate list with its own
// removal call.
int32_t Application::AddQuittingListener(std::function<void()> listener) {
    return detail::world().quitting.Add(std::move(listener));
}

void Application::RemoveQuittingListener(int32_t handle) {
    detail::world().quitting.Remove(handle);
}

int32_t Application::AddPauseListener(std::function<void(bool paused)> listener) {
    return detail::world().pauseChanged.Add(std::move(listener));
}

void Application::RemovePauseListener(int32_t handle) {
    detail::world().pauseChanged.Remove(handle);
}

}  // namespace engine
