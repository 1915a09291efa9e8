/*
 * Apply works on the frame in place: it averages the bright excess of each 4 by 4 block into a
 * small float picture, blurs that picture across and then down, and adds it back enlarged. The
 * small picture is local to the call, so nothing carries over from one frame to the next. The
 * frame is written only in the last step, after the whole box has been read.
 */
#include "engine/Bloom.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

namespace {

// The effect works at a quarter of the resolution, as a real-time bloom does.
constexpr int32_t kDown = 4;

// Pointers from at() go straight into rgb without a bounds check, so callers clamp their
// coordinates first.
struct Plane {
    int32_t w = 0, h = 0;
    std::vector<float> rgb;  // three floats a pixel
    float* at(int32_t x, int32_t y) { return rgb.data() + (static_cast<size_t>(y) * w + x) * 3; }
};

// A seven-tap blur along one axis; taps `spread` pixels apart, the edges clamped.
void Blur(Plane& p, float spread, bool horizontal) {
    // The index is the tap's distance from the centre, so the first weight counts once and the
    // others twice: 0.324 + 2 * 0.338 = 1. The blur therefore keeps the overall brightness.
    static constexpr float kWeights[4] = {0.324f, 0.232f, 0.0855f, 0.0205f};  // they add up to 1
    // A separate output is needed because later pixels still read the unblurred values of earlier
    // ones.
    Plane out{p.w, p.h, std::vector<float>(p.rgb.size(), 0.0f)};
    const int32_t n = horizontal ? p.w : p.h;
    for (int32_t y = 0; y < p.h; ++y)
        for (int32_t x = 0; x < p.w; ++x) {
            float* o = out.at(x, y);
            const int32_t here = horizontal ? x : y;
            for (int32_t t = -3; t <= 3; ++t) {
                const float wgt = kWeights[std::abs(t)];
                // Offsets round to whole pixels: a spread of 1.5 puts the taps at 0, 2, 3 and 5 on
                // either side. Clamping repeats the edge pixel, so borders do not darken.
                const int32_t at = std::clamp(here + static_cast<int32_t>(std::lround(t * spread)), 0, n - 1);
                const float* s = horizontal ? p.at(at, y) : p.at(x, at);
                for (int c = 0; c < 3; ++c) o[c] += s[c] * wgt;
            }
        }
    p = std::move(out);
}

}  // namespace

Component* Bloom::CloneTo(GameObject& target) const {
    return target.AddComponent<Bloom>(*this);
}

void Bloom::Apply(uint8_t* pixels, int32_t stride, int32_t x0, int32_t y0, int32_t w, int32_t h) const {
    // An empty box must stop here, since the clamps below need a small picture of at least one
    // pixel each way.
    if (!pixels || w <= 0 || h <= 0 || intensity <= 0.0f) return;
    auto row = [&](int32_t y) { return reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(y) * stride); };
    auto channel = [](uint32_t v, int c) { return static_cast<float>((v >> (16 - 8 * c)) & 0xff) / 255.0f; };

    // Bright pass and downsample: each small pixel is the mean of its block's bright parts.
    const float cut = std::clamp(threshold, 0.0f, 1.0f);
    // The size rounds up so that a partial block gets a pixel too: a width of 10 gives 3 columns.
    Plane p{(w + kDown - 1) / kDown, (h + kDown - 1) / kDown, {}};
    p.rgb.assign(static_cast<size_t>(p.w) * p.h * 3, 0.0f);
    for (int32_t y = 0; y < h; ++y) {
        const uint32_t* src = row(y0 + y) + x0;
        for (int32_t x = 0; x < w; ++x) {
            float* d = p.at(x / kDown, y / kDown);
            for (int c = 0; c < 3; ++c) d[c] += std::max(0.0f, channel(src[x], c) - cut);
        }
    }
    for (int32_t sy = 0; sy < p.h; ++sy)
        for (int32_t sx = 0; sx < p.w; ++sx) {
            // Blocks at the right and bottom edges may be cut off, so the mean divides by the
            // pixels really summed; at width 10 the third column covers only 2.
            const int32_t bw = std::min(kDown, w - sx * kDown), bh = std::min(kDown, h - sy * kDown);
            const float scale = intensity / static_cast<float>(bw * bh);
            float* d = p.at(sx, sy);
            for (int c = 0; c < 3; ++c) d[c] *= scale;
        }

    const int32_t passes = std::clamp(blurIterations, 1, 4);
    for (int32_t i = 0; i < passes; ++i) {
        const float spread = std::max(0.0f, blurSize) + static_cast<float>(i);
        Blur(p, spread, true);
        Blur(p, spread, false);
    }

    // Added back, the small picture read bilinearly at each frame pixel's centre.
    for (int32_t y = 0; y < h; ++y) {
        uint32_t* dst = row(y0 + y) + x0;
        // This maps pixel centres, not corners: row 6 gives 6.5 / 4 - 0.5 = 1.125, that is small
        // row 1 with a weight of 0.125 for row 2. Row 0 would give -0.375 and is clamped to 0.
        const float fy = std::clamp((static_cast<float>(y) + 0.5f) / kDown - 0.5f, 0.0f, static_cast<float>(p.h - 1));
        const int32_t iy = static_cast<int32_t>(fy), jy = std::min(iy + 1, p.h - 1);
        const float ty = fy - static_cast<float>(iy);
        for (int32_t x = 0; x < w; ++x) {
            const float fx =
                std::clamp((static_cast<float>(x) + 0.5f) / kDown - 0.5f, 0.0f, static_cast<float>(p.w - 1));
            const int32_t ix = static_cast<int32_t>(fx), jx = std::min(ix + 1, p.w - 1);
            const float tx = fx - static_cast<float>(ix);
            const float *a = p.at(ix, iy), *b = p.at(jx, iy), *c = p.at(ix, jy), *d = p.at(jx, jy);
            uint32_t out = 0;
            for (int k = 0; k < 3; ++k) {
                const float add = (a[k] * (1 - tx) + b[k] * tx) * (1 - ty) + (c[k] * (1 - tx) + d[k] * tx) * ty;
                // The cap at 1 keeps the rounded value within 255, so it cannot spill into the
                // neighbouring channel's bits.
                const float v = std::min(1.0f, channel(dst[x], k) + add);
                out |= static_cast<uint32_t>(std::lround(v * 255.0f)) << (16 - 8 * k);
            }
            dst[x] = out;
        }
    }
}

}  // namespace engine
