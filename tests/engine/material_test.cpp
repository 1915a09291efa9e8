#include "engine/Material.h"

#include <gtest/gtest.h>

#include "engine/Curves.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"

namespace material_test {

namespace {

using engine::Vector3;

class MaterialTest : public EngineTest {};

TEST_F(MaterialTest, PropertiesAreKeptByNameOrIdAndWritesCounted) {
    auto m = engine::MakeMaterial("clip");
    int32_t id = engine::Material::PropertyToID("_PanelSizeX");
    EXPECT_EQ(id, engine::Material::PropertyToID("_PanelSizeX"));
    EXPECT_NE(id, engine::Material::PropertyToID("_PanelSizeY"));
    EXPECT_EQ(m->GetFloat(id), 0.0f);
    m->SetFloat(id, 0.5f);
    m->SetFloat("_PanelSizeX", 0.25f);
    EXPECT_EQ(m->GetFloat("_PanelSizeX"), 0.25f);
    EXPECT_EQ(m->WriteCount("_PanelSizeX"), 2);
    m->SetVector("_PanelOffsetAndSharpness", {0.1f, 0.2f, 3.0f, 1000.0f});
    EXPECT_EQ(m->GetVector("_PanelOffsetAndSharpness"), (engine::Vector4{0.1f, 0.2f, 3.0f, 1000.0f}));
    EXPECT_FALSE(m->HasBeenWritten("_Other"));

    m->set_mainTextureOffset({0.5f, 0.25f});
    EXPECT_EQ(m->mainTextureOffset(), (engine::Vector2{0.5f, 0.25f}));
    EXPECT_EQ(m->mainTextureScale(), engine::Vector2::one());
    EXPECT_EQ(m->WriteCount("_MainTex"), 1);
}

TEST_F(MaterialTest, ARendererCopiesItsSharedMaterialOnFirstUse) {
    auto shared = engine::MakeMaterial("model");
    auto* a = engine::GameObject::Create("a")->AddComponent<engine::Renderer>();
    auto* b = engine::GameObject::Create("b")->AddComponent<engine::Renderer>();
    a->sharedMaterial = shared;
    b->sharedMaterial = shared;
    auto own = a->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->material(), own);
    EXPECT_EQ(a->sharedMaterial, own);
    own->SetFloat("_X", 2.0f);
    EXPECT_EQ(shared->GetFloat("_X"), 0.0f);
    EXPECT_EQ(b->sharedMaterial, shared);
    EXPECT_EQ(engine::GameObject::Create("c")->AddComponent<engine::Renderer>()->material(), nullptr);
}

TEST(CurvesTest, LinearAndQuadraticPassThroughTheirEndsAndAreNotClamped) {
    Vector3 p0{0, 0, 0}, p1{1, 2, 0}, p2{4, 0, 0};
    EXPECT_EQ(engine::Curves::Linear(0.25f, p0, p2), (Vector3{1, 0, 0}));
    EXPECT_EQ(engine::Curves::Linear(2.0f, p0, p2), (Vector3{8, 0, 0}));
    EXPECT_EQ(engine::Curves::Quadratic(0.0f, p0, p1, p2), p0);
    EXPECT_EQ(engine::Curves::Quadratic(1.0f, p0, p1, p2), p2);
    EXPECT_EQ(engine::Curves::Quadratic(0.5f, p0, p1, p2), (Vector3{1.5f, 1.0f, 0}));
    // With the last two points equal the curve eases into the end and turns back beyond it.
    EXPECT_EQ(engine::Curves::Quadratic(2.0f, p0, p2, p2), p0);
    EXPECT_EQ(engine::Curves::LerpClamped(1.0f, 3.0f, 2.0f), 3.0f);
}

}  // namespace

}  // namespace material_test
