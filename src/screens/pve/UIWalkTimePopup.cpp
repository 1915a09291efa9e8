/*
 * Builds the walk-time popup, draws its course and scrolls it. OnStartAfter prepares the three
 * layers and calls InitSetting, which draws the course, lays out the first columns and starts a
 * three-second wait; OnFUpdate does nothing until that wait sets isPlay. From then on, layer
 * segments and coin columns that pass the left edge are reused at the right end instead of being
 * created anew. coinIndex links the two halves: it is the next course row to show, advanced first
 * by the layout and then by each refilled column.
 */
#include "screens/pve/UIWalkTimePopup.h"

#include <algorithm>
#include <random>

#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "screens/adventure/AdventureUi.h"
#include "ui/framework/SceneUI.h"

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;

// ---- the course ---------------------------------------------------------------------------------------

std::vector<WalkTimePatternData> WalkCourse::Build(const WalkDatabase& db, const Pick& pick) {
    std::vector<WalkTimePatternData> course;
    for (int32_t phase = 1; phase <= 5; ++phase) {
        WalkTimePhaseData row;
        try {
            row = db.GetWalkTimePhaseData(phase);
        } catch (const std::exception& e) {
            // A phase that fails to load ends the course here; the rows gathered from earlier
            // phases are still returned, and later phases are not tried.
            Debug::LogError(std::string("UIWalkTimePopup: no walk-time phases: ") + e.what());
            return course;
        }
        // An empty list must be skipped before the draw: with n = 0 the clamp below would get an
        // upper bound of -1, under its lower bound.
        if (row.pattern.empty()) continue;
        for (int32_t k = 0; k < row.value; ++k) {
            const int32_t n = static_cast<int32_t>(row.pattern.size());
            // The clamp keeps a custom pick inside the list, and without a pick the first pattern
            // is used. Draws are independent, so a phase with value 3 and four patterns may take
            // the same pattern twice.
            const int32_t at = pick ? std::clamp(pick(n), 0, n - 1) : 0;
            for (const auto& r : db.GetWalkTimePatternData(row.pattern[static_cast<size_t>(at)])) course.push_back(r);
        }
    }
    return course;
}

// ---- the template -------------------------------------------------------------------------------------

namespace {

UIWalkTimePopup::Layer MakeLayer(GameObject* parent, const char* name, float speed, float size) {
    UIWalkTimePopup::Layer layer;
    layer.speed = speed;
    layer.size = size;
    GameObject* holder = Build::Child(parent, name);
    for (int i = 0; i < 3; ++i) {
        GameObject* segment = Build::Child(holder, std::string(name) + "_" + std::to_string(i));
        // Segments stand side by side, for size 1280 at x = 0, 1280 and 2560.
        segment->transform()->set_localPosition(Vector3(size * static_cast<float>(i), 0, 0));
        layer.segments.emplace_back(segment);
    }
    return layer;
}

void BuildWalk(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 300);
    auto* p = root.AddComponent<UIWalkTimePopup>();
    // The speeds, in units per second, give the depth: the ground at 200 passes five times as fast
    // as the background at 40.
    p->bg = MakeLayer(&root, "bgLists", 40, 1280);
    p->cloud = MakeLayer(&root, "cloudLists", 80, 1280);
    p->ground = MakeLayer(&root, "groundLists", 200, 1280);
    p->coins = UIWalkTimePopup::Go(Build::Child(&root, "coins"));
    Build::At(Build::Button(&root, "btn_Close", "X", p, &UIWalkTimePopup::OnClick_Close, 50, 50, 3), {620, 340, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIWalkTimePopup, BuildWalk);

// ---- life ---------------------------------------------------------------------------------------------

void UIWalkTimePopup::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    // The trackers start on the first segment; Rightmost moves them on when the first segment is
    // reused.
    for (Layer* l : {&bg, &cloud, &ground}) l->temp = l->segments.empty() ? Go() : l->segments.front();
    objCoins.clear();
    InitSetting();
}

void UIWalkTimePopup::InitSetting() {
    // A source set beforehand is kept. The generator sits behind a shared pointer because
    // std::function copies its callable, and all copies should advance one sequence.
    if (!pick) {
        auto engine = std::make_shared<std::mt19937>(std::random_device{}());
        pick = [engine](int32_t n) { return std::uniform_int_distribution<int32_t>(0, n - 1)(*engine); };
    }
    totalPatternDatas = WalkCourse::Build(WalkDatabase::I(), pick);
    for (Go& c : objCoins)
        if (c) engine::Object::DestroyImmediate(c.get());
    objCoins.clear();
    coinIndex = 0;
    totalCoinIndex = static_cast<int32_t>(totalPatternDatas.size());
    // A course shorter than the columns lays out only the rows it has.
    const int32_t columns = std::min(kColumns, totalCoinIndex);
    if (totalCoinIndex < kColumns)
        Debug::LogWarning("UIWalkTimePopup: the course has " + std::to_string(totalCoinIndex) + " rows for " +
                          std::to_string(kColumns) + " columns");
    for (int32_t i = 0; i < columns && coins; ++i) {
        GameObject* column = Build::Child(coins.get(), "Line_" + std::to_string(i));
        column->transform()->set_localPosition(Vector3(kColumnGap * static_cast<float>(i), 0, 0));
        FillColumn(column, totalPatternDatas[static_cast<size_t>(i)]);
        objCoins.emplace_back(column);
        // After the loop coinIndex equals the number of columns laid out, so the first refill
        // takes the row after them: row 80 for a long course, and none for a course of 30 rows.
        ++coinIndex;
    }
    coinTemp = objCoins.empty() ? Go() : objCoins.front();
    StartCoroutine(WaitStart());
}

engine::Routine UIWalkTimePopup::WaitStart() {
    co_await engine::WaitForSeconds{3.0f};
    isPlay = true;
}

void UIWalkTimePopup::FillColumn(GameObject* column, const WalkTimePatternData& row) {
    for (size_t j = 0; j < row.lines.size(); ++j) {
        if (row.lines[j] == 0) continue;
        GameObject* coin = Build::Child(column, "ListItem_Walk_Pattern");
        // Lane 0 lies at y = -300 and each further lane 50 higher, so lane 6 is at 0.
        coin->transform()->set_localPosition(Vector3(0, -300.0f + kColumnGap * static_cast<float>(j), 0));
    }
}

void UIWalkTimePopup::OnFUpdate(float deltaTime) {
    if (!isPlay) return;
    LayerUpdate(bg, deltaTime);
    LayerUpdate(cloud, deltaTime);
    LayerUpdate(ground, deltaTime);
    CoinUpdate(deltaTime);
}

namespace {

// The segment furthest to the right, starting from the tracker.
void Rightmost(std::vector<UIWalkTimePopup::Go>& segments, UIWalkTimePopup::Go& temp) {
    // Only a strictly greater x replaces the tracker, so it stays put while it is still the
    // furthest.
    for (auto& p : segments)
        if (p && (!temp || p->transform()->position().x > temp->transform()->position().x)) temp = p;
}

}  // namespace

void UIWalkTimePopup::LayerUpdate(Layer& layer, float dt) {
    for (auto& segment : layer.segments) {
        if (!segment || segment->transform()->localPosition().x > -layer.size) continue;
        Rightmost(layer.segments, layer.temp);
        // Placing it relative to the rightmost segment keeps any overshoot: a segment at -1283,
        // with the others at -3 and 1277, goes to 2557, and no gap opens.
        if (layer.temp) segment->transform()->set_localPosition(Vector3(layer.temp->transform()->localPosition().x + layer.size, 0, 0));
    }
    for (auto& segment : layer.segments)
        if (segment) segment->transform()->set_localPosition(segment->transform()->localPosition() + Vector3(-dt * layer.speed, 0, 0));
}

void UIWalkTimePopup::CoinUpdate(float dt) {
    for (auto& column : objCoins) {
        if (!column || column->transform()->localPosition().x > kLeftEdge) continue;
        // Clearing comes before the check for remaining rows, so old coins vanish even when no row
        // is left to fill the column.
        AdventureUi::ClearChildren(column.get());
        if (coinIndex >= totalCoinIndex) continue;  // the course is used up: the column stays empty
        FillColumn(column.get(), totalPatternDatas[static_cast<size_t>(coinIndex)]);
        ++coinIndex;
        // Every refilled column, the last row's too, joins the right end.
        Rightmost(objCoins, coinTemp);
        // With 80 columns, the first reaches -1500 when the last is at 2450, and so rejoins at
        // 2500.
        if (coinTemp) column->transform()->set_localPosition(Vector3(coinTemp->transform()->localPosition().x + kColumnGap, 0, 0));
    }
    for (auto& column : objCoins)
        if (column)
            column->transform()->set_localPosition(column->transform()->localPosition() + Vector3(-dt * ground.speed, 0, 0));
}

void UIWalkTimePopup::OnClick_Close() {
    Close();
}
