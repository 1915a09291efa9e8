// The sample hit effects as the battles instantiate them: each carries its material animators,
// which write the effect shader's properties into the hit's own material while it plays (the
// shared one stays as authored), and the real-time battle's set-up keeps them.
#include <gtest/gtest.h>

#include "battle/realtime/frame/FreeBattleActions.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Templates.h"
#include "presentation/MaterialAnimation.h"
#include "support/EngineTest.h"

namespace hit_effect_looks_test {
namespace {

using namespace engine;

class HitEffectLooksTest : public EngineTest {};

TEST_F(HitEffectLooksTest, EverySampleHitWritesTheShaderPropertiesOfItsOwnMaterial) {
    FreeBattle::RegisterFreeBattleActions();  // its empty stand-ins must not replace the hits' looks
    for (const char* name : {"Fx_Hit_Slash", "Fx_Hit_Spark", "Fx_Hit_Field", "Fx_Hit_Breath"}) {
        SCOPED_TRACE(name);
        GameObject* hit = Templates::Instantiate(std::string("action/") + name);
        ASSERT_NE(hit, nullptr);
        ASSERT_NE(hit->GetComponent<ShaderEffectController>(), nullptr);
        auto* r = hit->GetComponent<Renderer>();
        ASSERT_NE(r, nullptr);
        const MaterialPtr authored = r->sharedMaterial;  // the renderer's own copy replaces it
        ASSERT_NE(authored, nullptr);
        RunFrames(2);
        ASSERT_TRUE(r->hasOwnMaterial());
        EXPECT_TRUE(r->material()->HasBeenWritten("_MainTex_ST"));
        EXPECT_TRUE(r->material()->HasBeenWritten("_Fade"));
        EXPECT_FALSE(authored->HasBeenWritten("_Fade")) << "the shared material stays as authored";
    }
}

TEST_F(HitEffectLooksTest, TheSlashShowsItsSheetsFirstCellAndTheSparkTurnsAndFades) {
    GameObject* slash = Templates::Instantiate("action/Fx_Hit_Slash");
    ASSERT_NE(slash, nullptr);
    Frame();
    // A 4 x 2 sheet at frame 0: the top-left cell, a quarter wide and half high.
    const Vector4 st = slash->GetComponent<Renderer>()->material()->GetVector("_MainTex_ST");
    EXPECT_FLOAT_EQ(st.x, 0.25f);
    EXPECT_FLOAT_EQ(st.y, 0.5f);
    EXPECT_FLOAT_EQ(st.z, 0.0f);
    EXPECT_FLOAT_EQ(st.w, 0.5f);

    GameObject* spark = Templates::Instantiate("action/Fx_Hit_Spark");
    ASSERT_NE(spark, nullptr);
    const Quaternion before = spark->transform()->localRotation();
    auto* fade = spark->GetComponent<TintAlphaAnim>();
    ASSERT_NE(fade, nullptr);
    const MaterialPtr authored = spark->GetComponent<Renderer>()->sharedMaterial;
    Frame();
    fade->alpha = 0.25f;  // as its clip would
    Frame();
    EXPECT_FALSE(spark->transform()->localRotation() == before) << "it turns every frame";
    EXPECT_FLOAT_EQ(authored->GetVector("_TintColor").w, 0.25f) << "the tint the animator drives";
    EXPECT_EQ(fade->mat, authored);
}

}  // namespace
}  // namespace hit_effect_looks_test
