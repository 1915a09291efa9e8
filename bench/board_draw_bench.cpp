// Drawing one frame of the turn battle's board at 1280 x 720 (the target is 8 ms on one core):
// the forest map's background, the 25 blocks, ten unit figures from the sample bundles' descriptions with their clips playing
// (walks, blows, hits, a stunned one), hit tints and outlines as the board gives them, and the
// rings and shots of effects in flight, all seen through the board's top-down camera.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/SocketJSONObject.h"
#include "battle/board/BattleSceneBg.h"
#include "ui/figure/UnitFigure.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/render/BoardShapes.h"
#include "engine/render/Renderer.h"

namespace {

using engine::render::BoardShape;

// The texts of the sample bundles' assets whose names end so (as the client receives them).
std::vector<std::string> SampleTexts(std::string_view suffix) {
    std::vector<std::string> out;
    // The fixture path is built from the directory part of __FILE__, so the source tree must still
    // be where it was compiled.
    std::ifstream in(std::string(__FILE__).substr(0, std::string(__FILE__).rfind('/')) +
                     "/../tests/peers/fixtures/bundles.json");
    std::stringstream text;
    text << in.rdbuf();
    auto doc = std::make_shared<SocketJSONObject>(text.str());
    // A text that is not an object leaves bundles null, both loops are skipped and the caller gets
    // an empty list, which the benchmark checks for before it draws.
    auto bundles = doc->IsObject() ? doc->GetField("bundles") : nullptr;
    for (int i = 0; bundles && i < bundles->Count(); ++i) {
        auto assets = (*bundles)[i]->GetField("assets");
        for (int k = 0; assets && k < assets->Count(); ++k) {
            std::string name, escaped;
            (*assets)[k]->GetField(name, "name");
            if (!name.ends_with(suffix)) continue;
            (*assets)[k]->GetField(escaped, "text");
            std::string plain;
            for (size_t c = 0; c < escaped.size(); ++c) {
                if (escaped[c] == '\\' && c + 1 < escaped.size()) ++c;
                plain += escaped[c];
            }
            out.push_back(std::move(plain));
        }
    }
    return out;
}

// The figure descriptions the sample bundles ship.
std::vector<std::shared_ptr<const Figure::FigureModel>> SampleFigures() {
    std::vector<std::shared_ptr<const Figure::FigureModel>> out;
    // Descriptions that fail to parse are left out, so the result can be shorter than the list of
    // texts, or empty.
    for (const std::string& text : SampleTexts("_Figure.prefab"))
        if (auto m = Figure::ParseFigureModel(text)) out.push_back(std::make_shared<const Figure::FigureModel>(*m));
    return out;
}

// The scene handed to the renderer through BoardShapes. It owns neither the camera nor the
// figures, which belong to their game objects, and cam must be set before the first draw because
// CollectShapes dereferences it.
class BenchBoard final : public engine::render::BoardSource {
public:
    engine::Camera* cam = nullptr;
    std::vector<Figure::UnitFigure*> figures;
    std::vector<BattleClient::Board::BgLayer> background;
    // Simulated seconds, moved on by the benchmark loop; only the rings and shots below depend on
    // it.
    float time = 0.0f;
    void CollectShapes(std::vector<BoardShape>& out) const override {
        BattleClient::Board::AppendBgShapes(background, {2.0f, -0.5f, 2.0f}, *cam, engine::Color::white(), out);
        for (int id = 0; id < 25; ++id) {
            BoardShape s;
            // Block centres run from 0 to 4 on both axes: id 7 sits at x = 2, z = 1. The
            // half-width of 0.47 leaves a gap of 0.06 between neighbours.
            const float x = static_cast<float>(id % 5), z = static_cast<float>(id / 5), h = 0.47f;
            s.corners[0] = {x - h, 0, z - h};
            s.corners[1] = {x + h, 0, z - h};
            s.corners[2] = {x + h, 0, z + h};
            s.corners[3] = {x - h, 0, z + h};
            // Rows hold five blocks, an odd number, so the parity of id alternates down the
            // columns as well as along the rows and gives a checkerboard.
            s.color = (id % 2) ? engine::Color::FromBytes(70, 74, 82) : engine::Color::FromBytes(92, 96, 104);
            out.push_back(s);
        }
        for (const Figure::UnitFigure* f : figures) f->AppendShapes(out, *cam);
        for (int i = 0; i < 6; ++i) {
            BoardShape s;
            s.kind = i % 2 ? BoardShape::Kind::Effect : BoardShape::Kind::Unit;
            s.position = {static_cast<float>(i % 5), 0, 1.0f + time * 0.5f};
            // Odd entries grow from 14 towards 44 once per simulated second and start over, using
            // the fraction of time: at 2.5 the radius is 29. Even ones stay at 9.
            s.radius = i % 2 ? 14.0f + 30.0f * (time - static_cast<int>(time)) : 9.0f;
            s.color = engine::Color::FromBytes(255, 220, 90);
            out.push_back(s);
        }
    }
    engine::Camera* camera() const override { return cam; }
};

void BM_DrawBoardFrame1280x720(benchmark::State& state) {
    engine::EngineLog::SetEchoToStdout(false);
    engine::Runtime::ResetForTests();
    const auto models = SampleFigures();
    // The unit loop takes an index modulo models.size(), so an empty list has to stop here.
    if (models.empty()) {
        state.SkipWithError("no figure descriptions in the sample bundles");
        return;
    }
    engine::GameObject* camObject = engine::GameObject::Create("BattleCamera");
    // Above block 12, the middle of the grid.
    camObject->transform()->set_position({2.0f, 10.0f, 2.0f});
    camObject->transform()->set_eulerAngles({90.0f, 0.0f, 0.0f});
    BenchBoard board;
    board.cam = camObject->AddComponent<engine::Camera>();
    board.cam->orthographic = true;
    board.cam->orthographicSize = 3.2f;
    // the forest map's background under the board
    for (const std::string& text : SampleTexts("ArenaBg_006.prefab"))
        if (auto layers = BattleClient::Board::ParseBattleBgLook(text)) board.background = std::move(*layers);
    if (board.background.empty()) {
        state.SkipWithError("no background descriptions in the sample bundles");
        return;
    }
    // One clip key per unit, indexed by the loop below, so the array needs at least as many
    // entries as there are units.
    const char* keys[] = {"idle", "go", "attack", "damage", "skill", "groggy", "idle", "attack3", "victory", "hit"};
    for (int i = 0; i < 10; ++i) {
        // With fewer than ten models they are reused in turn: given three, unit 7 takes model 1.
        const auto& model = models[static_cast<size_t>(i) % models.size()];
        engine::GameObject* go = engine::GameObject::Create("Unit" + std::to_string(i));
        // Units 0 to 4 form one row and 5 to 9 the other, each spread over the five columns; unit
        // 7 stands at x = 2, z = 3.66.
        go->transform()->set_position({static_cast<float>(i % 5), 0.0f, i < 5 ? 0.66f : 3.66f});
        go->transform()->set_eulerAngles({0.0f, i < 5 ? 60.0f : -90.0f, 0.0f});
        auto* f = go->AddComponent<Figure::UnitFigure>();
        f->SetModel(model);
        f->Play(model->name + "_" + keys[i], true, 1.3f);
        if (i == 3) f->SetTint(engine::Color(1.0f, 0.0f, 0.0f, 0.6f));
        if (i == 0 || i == 7) f->SetOutline(true);
        board.figures.push_back(f);
    }
    // The registered pointer is to a local, so it must be removed before this function returns.
    // The early returns above all come before this point.
    engine::render::BoardShapes::Add(&board);
    engine::render::Renderer renderer;
    // One untimed draw keeps first-use work out of the measurement.
    renderer.Draw(1280, 720);
    for (auto _ : state) {
        // A fixed step, independent of real time, gives every run the same sequence of frames.
        // Advancing the figures is part of the measured time.
        board.time += 1.0f / 60.0f;
        for (Figure::UnitFigure* f : board.figures) f->Advance(1.0f / 60.0f);
        renderer.Draw(1280, 720);
        benchmark::DoNotOptimize(renderer.data());
    }
    // Unregister first: the board still points at the camera and figures of the scene that is
    // reset next.
    engine::render::BoardShapes::Remove(&board);
    engine::Runtime::ResetForTests();
}
BENCHMARK(BM_DrawBoardFrame1280x720)->Unit(benchmark::kMillisecond);

}  // namespace
