// The repeat guard of chat input, one for every place a player sends a line or a share: the
// third identical send in a row, made within 3 seconds of the second, starts that chat's
// 60-second ban. The window opens at the first repeat and closes after 3 seconds or at a
// different send.
//
// Main thread only.
#pragma once

#include <cstdint>

class ChatRepeatGuard {
public:
    static constexpr float CheckTime = 3.0f;

    // A send: the same as the previous one opens (or keeps) the window and counts a repeat;
    // another closes it.
    void Count(bool sameAsLast) {
        if (sameAsLast) {
            inputCheck_ = true;
            ++hsCnt_;
        } else {
            Close();
        }
    }
    // The frame step: true when the ban starts now (the window then closes).
    bool Step(float dt) {
        if (!inputCheck_) return false;
        fTime_ += dt;
        if (fTime_ <= CheckTime && hsCnt_ >= 2) {
            Close();
            return true;
        }
        if (fTime_ > CheckTime) Close();
        return false;
    }
    // For a sender without a frame step: the time since its previous send passes first, then
    // the send is counted and checked at once.
    bool CountAfter(float sinceLast, bool sameAsLast) {
        Step(sinceLast);
        Count(sameAsLast);
        return Step(0.0f);
    }

    int32_t Repeats() const { return hsCnt_; }
    bool WindowOpen() const { return inputCheck_; }

private:
    void Close() {
        inputCheck_ = false;
        hsCnt_ = 0;
        fTime_ = 0.0f;
    }

    int32_t hsCnt_ = 0;
    bool inputCheck_ = false;
    float fTime_ = 0.0f;
};
