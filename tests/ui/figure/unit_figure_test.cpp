// The drawn unit figure: the generated model assets of the sample bundles, the clips with their
// lengths, the shapes a figure gives through a camera (facing, tint, outline, scale).
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "base/SocketJSONObject.h"
#include "ui/figure/UnitFigure.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/render/BoardShapes.h"
#include "support/EngineTest.h"
#include "support/SourcePath.h"

namespace {

using engine::render::BoardShape;
using Figure::UnitFigure;

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The fixture keeps an asset's text as a JSON string; the parsed document keeps it escaped.
std::string Unescaped(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) ++i;
        out += s[i];
    }
    return out;
}

std::filesystem::path Fixtures() { return SourcePath(__FILE__).parent_path() / "../../peers/fixtures"; }

const char* kSmall = R"({"name":"T","body":"humanoid","height":1,"weapon":"sword",
  "colors":{"body":"#ff0000","skin":"#00ff00"},
  "clips":[{"name":"T_idle","length":1.0,"loop":true,"keys":[{"t":0},{"t":0.5,"bob":0.1},{"t":1}]},
           {"name":"T_attack","length":0.8,"keys":[{"t":0},{"t":0.4,"armFront":90},{"t":0.8}]}]})";

class UnitFigureTest : public EngineTest {
protected:
    engine::Camera* cam = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* c = engine::GameObject::Create("Cam");
        c->transform()->set_position({0.0f, 10.0f, 0.0f});
        c->transform()->set_eulerAngles({90.0f, 0.0f, 0.0f});
        cam = c->AddComponent<engine::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 3.2f;
    }
    void TearDown() override {
        Figure::ClearFigureModels();
        ResourceLoader::ResetForTests();
        ResourceDataBase::ResetInstanceForTests();
        EngineTest::TearDown();
    }
    UnitFigure* Make(std::string_view json = kSmall) {
        auto model = Figure::ParseFigureModel(json);
        EXPECT_TRUE(model);
        auto* fig = engine::GameObject::Create("Fig")->AddComponent<UnitFigure>();
        fig->SetModel(std::make_shared<const Figure::FigureModel>(*model));
        return fig;
    }
    std::vector<BoardShape> Shapes(const UnitFigure& f) const {
        std::vector<BoardShape> out;
        f.AppendShapes(out, *cam);
        return out;
    }
};

// Every model name of the sample tables has its generated figure in the bundles, listed in the
// catalogue under the bundle that holds it, readable, with every clip the battles play.
TEST_F(UnitFigureTest, TheSampleBundlesShipAFigureForEveryModelName) {
    auto bundles = std::make_shared<SocketJSONObject>(ReadFile(Fixtures() / "bundles.json"));
    auto catalogue = std::make_shared<SocketJSONObject>(ReadFile(Fixtures() / "ResourceFile.json"));
    ASSERT_TRUE(bundles->IsObject());
    ASSERT_TRUE(catalogue->IsObject());
    std::set<std::string> names;
    auto b = bundles->GetField("bundles");
    for (int i = 0; i < b->Count(); ++i) {
        auto bundle = (*b)[i];
        std::string bundleName;
        bundle->GetField(bundleName, "name");
        auto assets = bundle->GetField("assets");
        for (int k = 0; k < assets->Count(); ++k) {
            std::string asset, text;
            (*assets)[k]->GetField(asset, "name");
            if (!asset.ends_with("_Figure.prefab")) continue;
            (*assets)[k]->GetField(text, "text");
            std::string why;
            auto model = Figure::ParseFigureModel(Unescaped(text), &why);
            ASSERT_TRUE(model) << asset << ": " << why;
            names.insert(model->name);
            EXPECT_EQ(asset, model->name + "_Figure.prefab");
            for (const char* key : {"idle", "go", "move", "attack", "attack3", "skill", "hit", "damage", "dead", "victory", "groggy"})
                EXPECT_TRUE(model->FindClip(model->name + "_" + key)) << model->name << " " << key;
            std::string path;
            catalogue->GetField(path, asset);
            path = Unescaped(path);
            ASSERT_FALSE(path.empty()) << asset;
            EXPECT_EQ(ResourceDataBase::BundleNameOf(path.substr(0, path.find('\\')), asset), bundleName);
        }
    }
    // the model names: the unit and monster rows' mesh names without "Sp_" (the tower guide's among
    // them), and the daily dungeon's placeholder of a stage not reached
    EXPECT_EQ(names, (std::set<std::string>{"Char_1001", "Char_1002", "Char_1050009", "Char_9001", "ETC_Question",
                                            "RaidGolem", "Slime"}));
}

TEST_F(UnitFigureTest, ADescriptionThatIsNoFigureSaysWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"[1,2]", "not a JSON object"},
        {R"({"body":"humanoid","clips":[]})", "no name"},
        {R"({"name":"X","body":"dragon"})", "unknown body"},
        {R"({"name":"X","height":-1,"clips":[]})", "size out of range"},
        {R"({"name":"X","colors":{"body":"red"},"clips":[]})", "is not #rrggbb"},
        {R"({"name":"X","clips":[]})", "no clips"},
        {R"({"name":"X","clips":[{"name":"X_idle","length":0,"keys":[{"t":0}]}]})", "bad length"},
        {R"({"name":"X","clips":[{"name":"X_idle","length":1,"keys":[]}]})", "no keys"},
        {R"({"name":"X","clips":[{"name":"X_idle","length":1,"keys":[{"t":0.5},{"t":0.1}]}]})", "out of time order"},
    };
    for (const auto& [json, why] : cases) {
        std::string error;
        EXPECT_FALSE(Figure::ParseFigureModel(json, &error)) << json;
        EXPECT_NE(error.find(why), std::string::npos) << json << " -> " << error;
    }
}

// A clip answers its length at speed 1 whatever speed it plays at; a missing clip answers 0 and
// leaves the figure as it was; a clip with the idle queued goes on into the idle, which loops.
TEST_F(UnitFigureTest, ClipsPlayForTheirLengthAndTheIdleFollows) {
    UnitFigure* f = Make();
    EXPECT_FLOAT_EQ(f->Play("T_idle"), 1.0f);
    EXPECT_FLOAT_EQ(f->Play("T_attack", true, 1.3f), 0.8f);
    EXPECT_EQ(f->Play("T_victory"), 0.0f);
    EXPECT_EQ(f->currentClip(), "T_attack");
    f->Advance(0.4f / 1.3f);
    EXPECT_NEAR(f->CurrentPose().armFront, 90.0f, 0.01f);
    f->Advance(0.5f);
    EXPECT_EQ(f->currentClip(), "T_idle");
    EXPECT_TRUE(f->playing());
    f->Advance(5.0f);  // the idle loops
    EXPECT_EQ(f->currentClip(), "T_idle");
    EXPECT_LT(f->clipTime(), 1.0f);
    // without the queue the last pose stays
    f->Play("T_attack");
    f->Advance(2.0f);
    EXPECT_EQ(f->currentClip(), "T_attack");
    EXPECT_FALSE(f->playing());
    EXPECT_FLOAT_EQ(f->clipTime(), 0.8f);
    // a stopped clip holds its pose
    f->Play("T_idle");
    f->Advance(0.25f);
    f->Stop();
    const float bob = f->CurrentPose().bob;
    f->Advance(0.2f);
    EXPECT_FLOAT_EQ(f->CurrentPose().bob, bob);
}

float MeanX(const std::vector<BoardShape>& shapes) {
    float x = 0.0f;
    int n = 0;
    for (const BoardShape& s : shapes)
        if (s.kind == BoardShape::Kind::Line) x += s.corners[1].x + s.corners[0].x, n += 2;
    return n ? x / n : 0.0f;
}

// The figure stands up the screen from its feet, faces where its transform looks (mirrored for
// the other side), grows with its scale, takes a tint and an outline and fades out with alpha.
TEST_F(UnitFigureTest, TheShapesFollowFacingScaleTintAndOutline) {
    UnitFigure* f = Make();
    f->Play("T_attack");
    f->Advance(0.4f);  // the arm forward
    f->transform()->set_rotation(engine::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(f->FacingOnScreen(*cam), 1.0f);
    const auto right = Shapes(*f);
    ASSERT_GT(right.size(), 5u);
    EXPECT_EQ(right.front().kind, BoardShape::Kind::Block);  // the shadow first
    float top = 0.0f;
    for (const BoardShape& s : right)
        if (s.kind == BoardShape::Kind::Unit) top = std::max(top, s.position.z);
    EXPECT_GT(top, 0.6f);  // the head up the screen (world +z for a camera looking down)
    EXPECT_GT(MeanX(right), 0.0f);
    f->transform()->set_rotation(engine::Quaternion::Euler(0, -90, 0));
    EXPECT_EQ(f->FacingOnScreen(*cam), -1.0f);
    EXPECT_LT(MeanX(Shapes(*f)), 0.0f);

    const size_t plain = Shapes(*f).size();
    f->SetOutline(true);
    const auto outlined = Shapes(*f);
    EXPECT_EQ(outlined.size(), 2 * plain - 1);  // every part once more behind, the shadow alone
    EXPECT_EQ(outlined[1].color.r, engine::Color::FromBytes(255, 230, 80).r);
    f->SetOutline(false);

    const auto before = Shapes(*f);
    f->SetTint(engine::Color(1, 1, 1, 1));
    const auto tinted = Shapes(*f);
    for (size_t i = 1; i < tinted.size(); ++i) EXPECT_FLOAT_EQ(tinted[i].color.g, 1.0f);
    f->SetTint(engine::Color::clear());

    f->transform()->set_localScale({1.2f, 1.2f, 1.2f});
    float topBig = 0.0f;
    for (const BoardShape& s : Shapes(*f))
        if (s.kind == BoardShape::Kind::Unit) topBig = std::max(topBig, s.position.z);
    EXPECT_NEAR(topBig, top * 1.2f, 0.05f);

    f->SetAlpha(0.0f);
    EXPECT_TRUE(Shapes(*f).empty());
}

// The model of a mesh name comes from its category's "_Figure" asset and is kept; a name without
// one (or with a broken one, logged) gives none.
TEST_F(UnitFigureTest, ModelsLoadFromTheBundlesByMeshName) {
    auto catalogue = SocketJSONObject::obj();
    catalogue->AddField("T_Figure.prefab", SocketJSONObject::CreateStringObject("character\\T\\T_Figure.prefab"));
    catalogue->AddField("Mon_B_Figure.prefab", SocketJSONObject::CreateStringObject("mob_origin\\Mon_B\\Mon_B_Figure.prefab"));
    ResourceDataBase::I().ResourcesDataTable(catalogue);
    MemoryAssetStore store;
    store.AddBundleAsset("character_t_figure", "T_Figure.prefab", GameAsset{GameAsset::Kind::Text, "T_Figure.prefab", "", kSmall});
    store.AddBundleAsset("mob_mon_b_figure", "Mon_B_Figure.prefab", GameAsset{GameAsset::Kind::Text, "Mon_B_Figure.prefab", "", "{}"});
    store.Install();
    auto model = Figure::LoadFigureModel("T");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->name, "T");
    EXPECT_EQ(Figure::LoadFigureModel("T"), model);
    EXPECT_FALSE(Figure::LoadFigureModel("Mon_B"));
    EXPECT_TRUE(Logged(engine::LogType::Error, "Mon_B_Figure does not read"));
    EXPECT_FALSE(Figure::LoadFigureModel("Nobody"));
}

}  // namespace
