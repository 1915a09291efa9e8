// The background nodes beside SetBackground: fading the shown plane out, in, or out and in; hiding
// it; and the foreground node, which has nothing to hide here. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "story/engine/StoryNodes.h"

namespace Story {

class SetBackgroundTransparent : public Node {
public:
    std::string sprite;  // the picture a fade in shows ("image" category); empty keeps the shown one
    bool set_foreground = false;
    bool fade_out = false;
    bool fade_in = false;
    bool wait_for_all_fading = true;

    std::string_view Kind() const override { return "SetBackgroundTransparent"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
    void Button_Pressed() override {}
    void Reset_Node() override { sprite.clear(); }

private:
    engine::Routine Fade_In_Coroutine(float overTime);
    engine::Routine Fade_Out_Coroutine(float overTime);
    engine::Routine Fade_Out_Then_In_Coroutine(float overTime);
    engine::Routine FadeAlpha(float step, bool in);
};

class DisableBackgroundNode : public Node {
public:
    std::string_view Kind() const override { return "DisableBackgroundNode"; }
    void Run_Node() override;
    void Finish_Node() override;
};

class DisableForegroundNode : public Node {
public:
    std::string_view Kind() const override { return "DisableForegroundNode"; }
    void Run_Node() override;
};

// The background kinds of a template entry, or nullptr for another kind.
Node* AddBackgroundNode(engine::GameObject& go, std::string_view kind);

}  // namespace Story
