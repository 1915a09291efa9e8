// The spell summon presentation: the book's rarity, the one-card and ten-card tables, turning by
// hand and all at once with the close-up of a whole Hero spell or above, and the result.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShopTestSupport.h"
#include "data/SkillCommonData.h"
#include "data/SkillDataBase.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "engine/Templates.h"
#include "engine/LegacyAnimation.h"
#include "state/SkillDescText.h"
#include "data/qoLocalization.h"
#include "screens/shop/summon/SummonResultRows.h"
#include "ui/widgets/UIImageNumberFont.h"
#include "ui/widgets/UIUpgradeComponent.h"
#include "ui/widgets/UIListItem_Item.h"
#include "engine/Physics.h"
#include "engine/ui/UIPanel.h"
#include "screens/shop/summon/UIGacha_Spell.h"
#include "screens/spells/UISpellInfoShowPopup.h"
#include "engine/ui/UIDriver.h"
#include "state/ItemInfo.h"
#include "state/SummonRecords.h"

namespace spell_summon_presentation_test {

namespace {

using R = EUtil::Rarity;

GachaEntry Spell(R rarity, bool piece = false, int32_t id = 301) {
    auto e = std::make_shared<qoDB::GachaItemInfo>();
    e->Item = std::make_shared<qoDB::ItemInfo>();
    e->Item->ItemType = EUtil::ItemType::SkillPiece;
    e->Item->ItemID = id;
    e->Rarity = rarity;
    e->IsPiece = piece;
    e->IsCompleteNew = !piece;
    e->ShowAmount = piece ? 5 : 1;
    return e;
}

class SpellSummonPresentationTest : public ShopTest {
protected:
    void TearDown() override {
        UIGacha_Spell::SetActive(false);
        Frame();
        ShopTest::TearDown();
    }
    UIGachaPlay_Spell* Start(std::vector<GachaEntry> draw, EUtil::GachaPlayType type = EUtil::GachaPlayType::Normal) {
        UIGacha_Spell::Play(std::move(draw), type, {});
        Frame();
        return UIGacha_Spell::IsInst() ? UIGacha_Spell::GetInst()->play.get() : nullptr;
    }
    template <class F>
    static bool RunUntil(F done, double seconds = 30.0) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && !done(); ++i) Frame();
        return done();
    }
};

TEST_F(SpellSummonPresentationTest, TheBookTakesTheFirstSpellAboveRare) {
    const struct {
        std::vector<R> draw;
        R book;
    } cases[] = {
        {{R::Rare, R::Legend, R::Hero}, R::Legend},
        {{R::Rare, R::Hero, R::Legend}, R::Hero},
        {{R::Rare, R::Normal}, R::Normal},
    };
    for (const auto& c : cases) {
        std::vector<GachaEntry> draw;
        for (R r : c.draw) draw.push_back(Spell(r));
        EXPECT_EQ(UIGachaPlay_Spell::BookRarity(draw), c.book);
    }
}

TEST_F(SpellSummonPresentationTest, TheBookOpensThenTheTableTurnsCardsAndEndsOnTheResult) {
    UIGachaPlay_Spell* d = Start({Spell(R::Hero)});
    ASSERT_TRUE(d);
    GachaPlayComponent_SpellOpen* table = d->com_SpellOpen.get();
    ASSERT_TRUE(RunUntil([table] { return table->gameObject()->activeSelf(); }, 15));
    EXPECT_FALSE(d->com_SpellBook.get());  // the book goes when the table starts
    EXPECT_TRUE(table->obj_CardOne->activeSelf());
    EXPECT_FALSE(table->obj_CardTen->activeSelf());
    // The face-down card holds the spell's large card, which takes no taps.
    ASSERT_TRUE(table->One->SkillCard.get());
    EXPECT_FALSE(table->One->Item.get());
    for (auto* c : table->One->SkillCard->gameObject()->GetComponentsInChildren<engine::BoxCollider>(true)) EXPECT_FALSE(c->enabled());
    // A whole Hero spell turns with its close-up, which a tap ends.
    table->One->OnClick();
    Frame();
    ASSERT_TRUE(table->com->closeUp.get());
    EXPECT_TRUE(table->com->closeUp->obj_FxGold->activeSelf());
    // Its text is what the spell does at level 1, values filled in; the card turns over.
    const auto first = CommonModel::SkillCommonData::Create(301, 1, 0, 0, qoDB::BattleMode::Turn);
    ASSERT_TRUE(first);
    EXPECT_EQ(table->com->closeUp->label_SkillDesc->text(), SkillDescText::GetSkillDesc(*first));
    ASSERT_TRUE(table->com->closeUp->anim_Open.get());
    EXPECT_TRUE(table->com->closeUp->anim_Open->IsPlaying(UIDirection_CardOpen::kOpenClip));
    // The close-up shows the large card on the popup layer above the presentation.
    UIListItem_SkillCard_L* big = table->com->closeUp->card.get();
    ASSERT_TRUE(big);
    EXPECT_EQ(big->gameObject()->layer(), 22);
    if (big->pPanel) {
        EXPECT_EQ(big->pPanel->sortingOrder, 13);
        EXPECT_EQ(big->pPanel->sortingLayerName, "UIPopupBase");
    }
    table->com->closeUp->OnClick_Next();
    ASSERT_TRUE(RunUntil([d] { return d->ResultShown(); }, 2));
    UIGachaResult_Spell* r = d->UIResult.get();
    EXPECT_EQ(r->obj_Items.size(), 1u);
    // A new spell's row: its name, action points and count.
    auto* whole = r->obj_Items[0]->GetComponent<UIListItem_Spell_Summon>();
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->label_SkillName->text(), qoLocalization::Get(SkillDataBase::I().GetSkillData(301)->NameID));
    // The cost is drawn in picture digits.
    ASSERT_TRUE(whole->label_Skill_aPoint);
    EXPECT_EQ(whole->label_Skill_aPoint->Value(), SkillDataBase::I().GetSkillData(301)->SkillAP);
    ASSERT_TRUE(whole->label_Skill_aPoint->spr_Number[0].get());
    EXPECT_TRUE(whole->label_Skill_aPoint->spr_Number[0]->gameObject()->activeSelf());
    EXPECT_EQ(whole->lbl_Num->text(), "X1");
    EXPECT_TRUE(r->type_Receive->activeSelf());
    EXPECT_FALSE(r->type_Reset->activeSelf());
    EXPECT_FALSE(r->type_Complete->activeSelf());
    r->OnClick_Reset();  // every result button ends the presentation
    Frame();
    EXPECT_FALSE(UIGacha_Spell::IsInst());
}

// A face-down card plays its rarity's loop, one for Normal and Rare and one from Hero up; turned
// over, the loop stops and a card up to Rare flashes open, a Hero card does not. A pieces card
// shows their icon, which takes no taps.
TEST_F(SpellSummonPresentationTest, ACardPlaysItsRaritysLoopAndUpToRareFlashesAsItTurns) {
    ResourceDataBase::ResetInstanceForTests();
    ResourceLoader::ResetForTests();
    const std::vector<std::string> effects{"Fx_Card_Loop_NormalRare", "Fx_Card_Loop_Legend", "VFX_Open_Card"};
    std::string paths;
    MemoryAssetStore store;
    for (const std::string& fx : effects) {
        paths += (paths.empty() ? "" : ",") + ("\"" + fx + ".prefab\": \"direction\\\\Gacha\\\\" + fx + ".prefab\"");
        GameAsset a;
        a.kind = GameAsset::Kind::Template;
        a.name = fx;
        a.templateName = "spell_summon_presentation_test/" + fx;
        engine::Templates::Register(a.templateName, [fx](engine::GameObject& root) { engine::GameObject::Create(fx, root.transform()); });
        store.AddBundleAsset("direction", fx + ".prefab", a);
    }
    ResourceDataBase::I().ResourcesDataTable(SocketJSONObject::Create("{" + paths + "}"));
    store.Install();
    std::vector<GachaEntry> draw;
    for (int i = 0; i < 10; ++i) draw.push_back(Spell(i == 1 ? R::Hero : R::Rare, i == 1));
    UIGachaPlay_Spell* d = Start(std::move(draw), EUtil::GachaPlayType::GetEffectAndResult);
    ASSERT_TRUE(d);
    UIListItem_SpellGachaComponent* rare = d->com_SpellOpen->Ten[0].get();
    UIListItem_SpellGachaComponent* hero = d->com_SpellOpen->Ten[1].get();
    auto is = [](engine::GameObject* fx, const std::string& name) { return fx && fx->transform()->Find(name) != nullptr; };
    EXPECT_TRUE(is(rare->rareFx.get(), "Fx_Card_Loop_NormalRare"));
    EXPECT_TRUE(is(hero->rareFx.get(), "Fx_Card_Loop_Legend"));
    ASSERT_TRUE(hero->Item.get());
    EXPECT_FALSE(hero->SkillCard.get());
    for (auto* c : hero->Item->gameObject()->GetComponentsInChildren<engine::BoxCollider>(true)) EXPECT_FALSE(c->enabled());
    rare->Open();
    hero->Open();
    EXPECT_FALSE(rare->rareFx->activeSelf());
    EXPECT_FALSE(hero->rareFx->activeSelf());
    ASSERT_EQ(rare->tr_FxPiece->children().size(), 1u);
    EXPECT_TRUE(is(rare->tr_FxPiece->children().front().get(), "VFX_Open_Card"));
    EXPECT_TRUE(hero->tr_FxPiece->children().empty());
    UIGacha_Spell::SetActive(false);
    Frame();
    ResourceLoader::ResetForTests();
    ResourceDataBase::ResetInstanceForTests();
}

TEST_F(SpellSummonPresentationTest, OpenAllTurnsTheRestInOrderAndRefusesSingleTaps) {
    std::vector<GachaEntry> draw;
    for (int i = 0; i < 10; ++i) draw.push_back(Spell(i == 3 ? R::Legend : R::Rare, i == 3));
    draw[3]->BeforeCount = 3;
    draw[3]->Item->FreeAmount = 5;
    UIGachaPlay_Spell* d = Start(std::move(draw), EUtil::GachaPlayType::GetEffectAndResult);
    ASSERT_TRUE(d);
    GachaPlayComponent_SpellOpen* table = d->com_SpellOpen.get();
    ASSERT_TRUE(table->gameObject()->activeSelf());  // no intro and no book
    EXPECT_TRUE(table->obj_CardTen->activeSelf());
    // The pieces' card shows their item icon, never the large card.
    EXPECT_TRUE(table->Ten[3]->Item.get());
    EXPECT_FALSE(table->Ten[3]->SkillCard.get());
    EXPECT_TRUE(table->Ten[0]->SkillCard.get());
    table->Ten[5]->OnClick();
    RunFrames(30);
    ASSERT_TRUE(table->Ten[5]->IsOpen);
    table->OnClick_AllOpen();
    EXPECT_TRUE(table->Ten[0]->IsOpen);
    EXPECT_FALSE(table->Ten[1]->IsOpen);
    table->Ten[9]->OnClick();  // refused while opening all
    Frame();
    EXPECT_FALSE(table->Ten[9]->IsOpen);
    // The Legend pieces turn with the short pause, no close-up.
    ASSERT_TRUE(RunUntil([d] { return d->ResultShown(); }, 10));
    EXPECT_EQ(d->UIResult->obj_Items.size(), 10u);
    // Pieces: the pieces row with its count and the item icon, whose own number is hidden.
    auto* pieces = d->UIResult->obj_Items[3]->GetComponent<UIListItem_Spell_Summon_Piece>();
    ASSERT_TRUE(pieces && pieces->item);
    EXPECT_EQ(pieces->lbl_Num->text(), "x5");
    EXPECT_FALSE(pieces->item->label_ItemNumSkillCh->gameObject()->activeSelf());
    // Its gauge counts the pieces held before and the ones drawn.
    UIUpgradeComponent* gauge = pieces->com_Upgrade;
    ASSERT_TRUE(gauge);
    ASSERT_TRUE(gauge->obj_Lack->activeSelf() || gauge->obj_Full->activeSelf());
    const std::string held = gauge->obj_Lack->activeSelf() ? gauge->label_Lack->text() : gauge->label_Full->text();
    EXPECT_EQ(held.rfind("8/", 0), 0u) << held;
}

TEST_F(SpellSummonPresentationTest, ResultOnlyOpensAtOnceAndSkipGoesToTheResult) {
    UIGachaPlay_Spell* d = Start({Spell(R::Rare), Spell(R::Hero)}, EUtil::GachaPlayType::OnlyResult);
    ASSERT_TRUE(d && d->ResultShown());
    UIGacha_Spell::SetActive(false);
    Frame();
    d = Start({Spell(R::Rare), Spell(R::Hero)});
    RunFrames(10);
    d->OnClick_Skip();
    EXPECT_TRUE(d->ResultShown());
    EXPECT_EQ(d->UIResult->obj_Items.size(), 2u);
}

// A result row's tap shows the spell's detail over the hidden summon, which comes back when the
// detail closes; a spell the tables lack opens nothing.
TEST_F(SpellSummonPresentationTest, AResultRowOpensTheSpellsDetailAndClosingItShowsTheResultAgain) {
    UIGachaPlay_Spell* d = Start({Spell(R::Rare), Spell(R::Hero, true)}, EUtil::GachaPlayType::OnlyResult);
    ASSERT_TRUE(d && d->ResultShown());
    UIGachaResult_Spell* r = d->UIResult.get();
    ASSERT_EQ(r->obj_Items.size(), 2u);
    ASSERT_TRUE(engine::ui::UIDriver::Click(r->obj_Items[1].get(), "btn_Info"));
    Frame();
    ASSERT_TRUE(UISpellInfoShowPopup::GetActive());
    EXPECT_EQ(UISpellInfoShowPopup::GetInst()->_type, UISpellInfoShowPopup::InfoPopupType::Gacha);
    EXPECT_EQ(UISpellInfoShowPopup::GetInst()->shownId, 301);
    EXPECT_FALSE(UIGacha_Spell::GetInst()->gameObject()->activeSelf());
    UISpellInfoShowPopup::GetInst()->OnClick_Exit();
    Frame();
    EXPECT_FALSE(UISpellInfoShowPopup::GetActive());
    EXPECT_TRUE(UIGacha_Spell::GetInst()->gameObject()->activeSelf());
    r->OnClick_ListItem(Spell(R::Rare, false, 999999));
    Frame();
    EXPECT_FALSE(UISpellInfoShowPopup::GetActive());
    EXPECT_TRUE(UIGacha_Spell::GetInst()->gameObject()->activeSelf());
}

}  // namespace

}  // namespace spell_summon_presentation_test
