/*
 * Checks components that change materials or move an effect over time: a sprite-sheet controller,
 * two tint animators and a magnetic effect. Each test sets a component's public fields, steps
 * frames so that it can act, and reads the result from the material or the transform. Which
 * material is written matters: the sheet controller must leave the shared one alone, while the
 * tint animators write to it directly.
 */
#include <gtest/gtest.h>

#include "PresentationTest.h"
#include "presentation/MaterialAnimation.h"

namespace material_animation_test {

namespace {

using engine::Vector3;
using engine::Vector4;

class MaterialAnimationTest : public PresentationTest {};

TEST_F(MaterialAnimationTest, SpriteSheetFramesPickTheirCellFromTheTop) {
    auto* go = engine::GameObject::Create("fx");
    auto* r = go->AddComponent<engine::Renderer>();
    auto shared = engine::MakeMaterial("fx_shared");
    r->sharedMaterial = shared;
    auto* c = go->AddComponent<ShaderEffectController>();
    c->SpriteSheet = true;
    c->MainTexTiles = {4, 2};
    c->MainTexFrame = 5;
    Frame();
    // The vector is scale x, scale y, offset x, offset y. With 4 by 2 tiles a cell is 0.25 by 0.5;
    // frame 5 is column 5 % 4 = 1 and row 5 / 4 = 1 from the top, so the offsets are 0.25 and 0.
    // Frame 0 is in the top row, hence its y offset of 0.5.
    EXPECT_EQ(r->material()->GetVector("_MainTex_ST"), (Vector4{0.25f, 0.5f, 0.25f, 0.0f}));
    c->MainTexFrame = 0;
    c->SetFade(0.5f);
    Frame();
    EXPECT_EQ(r->material()->GetVector("_MainTex_ST"), (Vector4{0.25f, 0.5f, 0.0f, 0.5f}));
    EXPECT_EQ(r->material()->GetFloat("_Fade"), 0.5f);
    EXPECT_EQ(r->material()->GetVector("_Dstex_ST"), (Vector4{1, 1, 0, 0}));
    EXPECT_FALSE(shared->HasBeenWritten("_Fade"));  // the shared material stays untouched
}

TEST_F(MaterialAnimationTest, TintAnimatorsWriteTheirColourAndPutItBack) {
    auto mat = engine::MakeMaterial("tint");
    mat->SetVector("_TintColor", {0.5f, 0.5f, 0.5f, 1});
    auto* go = engine::GameObject::Create("fx");
    go->AddComponent<engine::Renderer>()->sharedMaterial = mat;
    auto* tint = go->AddComponent<Anim_matTint>();
    tint->m_TintColor = {1, 0, 0, 1};
    Frame();
    EXPECT_EQ(mat->GetVector("_TintColor"), (Vector4{1, 0, 0, 1}));
    // Disabling restores the colour at once, with no frame between. It also keeps this animator
    // from competing with the next one for the same material.
    tint->set_enabled(false);
    EXPECT_EQ(mat->GetVector("_TintColor"), (Vector4{0.5f, 0.5f, 0.5f, 1}));

    auto* alpha = go->AddComponent<TintAlphaAnim>();
    alpha->mat = mat;
    alpha->alpha = 0.25f;
    Frame();
    // Only the fourth component changes; the 0.5 greys are the ones the first animator put back.
    EXPECT_EQ(mat->GetVector("_TintColor"), (Vector4{0.5f, 0.5f, 0.5f, 0.25f}));
}

TEST_F(MaterialAnimationTest, AMagneticEffectRisesThenHomesAndGoesWithAHiddenTarget) {
    auto* victim = engine::GameObject::Create("victim");
    auto* target = engine::GameObject::Create("target");
    target->transform()->set_position({6, 0, 0});
    auto* go = engine::GameObject::Create("magnet");
    auto* m = go->AddComponent<MagneticEffect>();
    m->Init(target->transform(), victim->transform(), 1);
    EXPECT_NEAR(m->htime, 3.0f, 0.05f);
    RunFrames(10);  // about 1/6 s and a frame: at the top of the rise
    EXPECT_NEAR(go->transform()->position().y, 3.5f, 0.05f);
    EXPECT_EQ(m->iMode, 0);
    RunFrames(20);  // past htime (0.5 s): homing
    EXPECT_EQ(m->iMode, 1);
    // The Ref reads false once its object is destroyed, so the test can ask about the effect
    // without touching go again.
    engine::Ref<engine::GameObject> ref = go;
    target->SetActive(false);
    Frame();
    Frame();
    EXPECT_FALSE(ref);
}

}  // namespace

}  // namespace material_animation_test
