// PNG pictures of the screens as a run goes: one each time a scene finishes loading and each
// time a screen asks for one (a popup opening, a scripted step), written to one folder and
// named by their order, the active scene and what asked ("003-Title-UICommonPopup.png").
// Nothing happens until Start; Stop takes the pictures still waiting. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

class Screenshots {
public:
    // Screens open over a few frames: a requested picture is taken this many frames later.
    static constexpr int32_t kSettleFrames = 3;

    // Creates the folder when needed; false with a reason when it cannot be written to.
    static bool Start(const std::filesystem::path& folder, std::string* error = nullptr);
    static void Stop();
    static bool active();

    // A picture kSettleFrames frames from now (nothing when not started).
    static void Request(std::string_view label);
    // A picture of the screen as it stands; the file written, or nullopt (not started, or
    // the file could not be written: logged).
    static std::optional<std::filesystem::path> CaptureNow(std::string_view label);
    // The picture of a touch about to be made: the screen as the player sees it, settled. The
    // pictures asked for in earlier frames (screens the touch found up) would be taken after
    // the touch, of a screen it closed or another one, under a name of the past: this picture
    // stands for them. Those asked for in this frame still come.
    static std::optional<std::filesystem::path> CaptureTouch(std::string_view label);

    // The files written since Start, in order.
    static const std::vector<std::filesystem::path>& written();

    // The pictures from now on belong to the road of that name: Stop writes one contact sheet
    // per road ("contact-sheet-02-summon-road.png", the pictures before the first road in
    // "contact-sheet-00-start.png") besides the sheet of them all.
    static void BeginRoad(std::string_view name);
};

}  // namespace engine::render
