// The walk-time popup: the course of the walk-time mini-game as an endless side-scrolling scene
// of three layers (background, clouds, ground) and columns of coins that move with the ground.
// The course is drawn from the walk table's five phases, each taking a number of random patterns
// of columns (one value per lane). Scrolling starts three seconds after opening. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "data/BoardEventTables.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/framework/UIPopupBase.h"

namespace WalkCourse {
// pick(n): an integer from 0 inclusive to n exclusive.
using Pick = std::function<int32_t(int32_t n)>;
// The course: for phases 1 to 5, `value` patterns drawn from the phase's list, each pattern's
// rows by seq. A missing phase or table adds nothing.
std::vector<WalkTimePatternData> Build(const WalkDatabase& db, const Pick& pick);
}  // namespace WalkCourse

class UIWalkTimePopup : public UIPopupBase<UIWalkTimePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIWalkTimePopup"};
    static constexpr int32_t kColumns = 80;
    static constexpr float kColumnGap = 50.0f;
    static constexpr float kLeftEdge = -1500.0f;

    using Go = engine::Ref<engine::GameObject>;
    struct Layer {
        std::vector<Go> segments;
        float speed = 0;
        float size = 0;
        Go temp;  // the segment found last to lie furthest to the right
    };
    Layer bg, cloud, ground;
    Go coins;
    std::vector<Go> objCoins;
    Go coinTemp;
    bool isPlay = false;
    int32_t coinIndex = 0;
    int32_t totalCoinIndex = 0;
    std::vector<WalkTimePatternData> totalPatternDatas;
    // The random source of the course (a test sets its own before the popup starts).
    WalkCourse::Pick pick;

    void InitSetting();
    void LayerUpdate(Layer& layer, float dt);
    void CoinUpdate(float dt);
    void OnClick_Close();
    void OnStartAfter() override;
    void OnFUpdate(float deltaTime) override;

private:
    void FillColumn(engine::GameObject* column, const WalkTimePatternData& row);
    engine::Routine WaitStart();
};
