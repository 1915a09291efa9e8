// The tier gauge under the player's tier on the colosseum, premium and mayhem arena screens:
// below the ranked tiers the points against the tier's top, in a ranked tier (or with a rank
// rate) the points against the next tier's lowest with the rank texts. Each screen hands its own
// text look-up (key and number to the shown text).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/CsFormat.h"

namespace ArenaRows {

struct TierGauge {
    std::string label;
    float value = 0;
    std::string background;
};

// Rate: the screen's own type of the rank rate (the colosseum's has fractions).
template <class Rate>
struct TierGaugeInput {
    int32_t point = 0;
    Rate rate = -1;        // the rank percentage; -1 unranked
    int32_t isTop = 0;     // the tier's ranked kind (0 without a tier row)
    int32_t maxPoint = 0;  // the tier's top points (0 without a tier row)
    int32_t topRank = 0;
    int32_t nextMin = 0;  // the next tier's lowest points; 0 without a next tier
    int32_t nextTopRank = 0;
};

template <class Rate, class Text>
TierGauge TierGaugeOf(const TierGaugeInput<Rate>& in, Text text) {
    TierGauge g;
    const auto ratio = [](int32_t point, int32_t of) {
        return std::clamp(static_cast<float>(point) / static_cast<float>(of), 0.0f, 1.0f);
    };
    if (in.rate == -1 && in.isTop <= 0) {
        const int32_t of = in.maxPoint + 1;
        g.value = of > 0 ? ratio(in.point, of) : 0.0f;
        g.label = base::CsFormat::Format("{0}/{1}", in.point, of);
        g.background = "Gage11";
        return g;
    }
    const int32_t of = in.nextMin != 0 ? in.nextMin : in.point;
    g.value = of > 0 ? ratio(in.point, of) : 1.0f;
    if (in.rate == -1) {
        g.label = base::CsFormat::Format("{0}", in.point);
    } else {
        const std::string rank = in.isTop == 2 ? text("Txt_Rank_Reward_High_Count", in.topRank)
                                               : text("Txt_Arena_High_Rank_Reward_1", in.rate);
        g.label = in.nextMin != 0 ? base::CsFormat::Format("{0}[{1}]/{2}[{3}]", in.point, rank, in.nextMin,
                                                           text("Txt_Arena_High_Rank_Reward_1", in.nextTopRank))
                                  : base::CsFormat::Format("{0}[{1}]", in.point, rank);
    }
    g.background = g.value >= 1.0f ? "Gage12" : "Gage11";
    return g;
}

}  // namespace ArenaRows
