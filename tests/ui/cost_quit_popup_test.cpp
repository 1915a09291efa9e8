/*
 * Checks the purchase question, which compares a price with what the player holds, and the
 * question asked before quitting. Both boxes reach the rest of the game through replaceable hooks,
 * so the fixtures set the amounts held, fix the random choice, and record shop visits, character
 * models and voices. A test sets the amounts before it opens the box, because the comparison is
 * made at opening and again when the price is changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "enums/ItemEnums.h"
#include "data/qoLocalization.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/framework/UIGameEndAskPopup.h"
#include "ui/framework/UINotice_Popup.h"

namespace cost_quit_popup_test {

namespace {

using CurrencyKind = EUtil::CurrencyType;

class CostPopupTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        // The hooks hold this fixture's address, so they are installed again for each test. A
        // currency other than Gem or Gold reads the coins counter.
        auto& n = UICommon2Popup::neighbours();
        n.currencyTotal = [this](CurrencyKind t) {
            return t == CurrencyKind::Gem ? gems : t == CurrencyKind::Gold ? gold : coins;
        };
        // The made-up name shows what the box asked for: type 1 with id 2 becomes "icon_1_2". The
        // third argument is ignored.
        n.itemSprite = [](EUtil::ItemType type, int32_t id, int32_t) {
            return "icon_" + std::to_string(static_cast<int>(type)) + "_" + std::to_string(id);
        };
        n.storeGo = [this](EUtil::ItemAcquisitionTargetUI ui, EUtil::ItemAcquisitionTargetValue v) {
            shop.push_back({ui, v});
        };
    }
    // The first callback counts confirms and the last one counts closes, so a test can tell the
    // two ways out apart.
    void Ask(CurrencyKind type, int32_t price) {
        UICommon2Popup::InitUI([this] { ++confirms; }, "Buy", "Buy this?", type, price, [this] { ++closes; });
    }
    UICommon2Popup* box() const { return UICommon2Popup::GetInst(); }
    bool PriceIsRed() const { return box()->label_Currency->color() == engine::Color::red(); }

    int64_t gems = 0, gold = 0, coins = 0;
    int confirms = 0, closes = 0;
    std::vector<std::pair<EUtil::ItemAcquisitionTargetUI, EUtil::ItemAcquisitionTargetValue>> shop;
};

// The limit is inclusive: 100 held against a price of 100 is enough. A currency price uses the
// paid button in place of the plain one and also shows the amount held.
TEST_F(CostPopupTest, ExactlyThePriceInHandConfirms) {
    gems = 100;
    Ask(CurrencyKind::Gem, 100);
    EXPECT_TRUE(box()->enableConfirm);
    EXPECT_FALSE(PriceIsRed());
    EXPECT_EQ(box()->label_Currency->text(), "100");
    EXPECT_EQ(box()->spr_CurrencyIcon->spriteName(), "icon_1_2");
    EXPECT_FALSE(box()->btn_Ok->activeSelf());
    EXPECT_TRUE(box()->btn_OK_Paid->activeSelf());
    EXPECT_TRUE(box()->ComHaveGoods->activeSelf());
    EXPECT_EQ(box()->spr_Goods->spriteName(), "icon_1_2");  // the held line: the gem and how many
    EXPECT_EQ(box()->label_GoodsNum->text(), "100");
    box()->OnClick_Confirm();
    EXPECT_EQ(confirms, 1);
    EXPECT_FALSE(UICommon2Popup::GetActive());
}

// Prices are shown in the short number form of the game's texts.
TEST_F(CostPopupTest, ALargePriceShowsInTheShortForm) {
    gems = 2000000;
    Ask(CurrencyKind::Gem, 1234567);
    // 1,234,567 is cut to whole thousands, not rounded, which would give "1,235K". The 100 in the
    // test before stays as it is.
    EXPECT_EQ(box()->label_Currency->text(), "1,234K");
    EXPECT_TRUE(box()->enableConfirm);
}

// With 99 held against 100, Gem and Gold lead to the shop and close the box, while GuildCoin shows
// a toast and leaves the box open. The counter confirms is not reset between rounds, so it must
// stay 0 through all three.
TEST_F(CostPopupTest, OneShortLeadsToTheShopOrTheLackToast) {
    struct Case {
        CurrencyKind type;
        bool toShop;
        EUtil::ItemAcquisitionTargetValue value;
    };
    for (const Case& c : {Case{CurrencyKind::Gem, true, EUtil::ItemAcquisitionTargetValue::Gem},
                          Case{CurrencyKind::Gold, true, EUtil::ItemAcquisitionTargetValue::Gold},
                          Case{CurrencyKind::GuildCoin, false, EUtil::ItemAcquisitionTargetValue::Default}}) {
        shop.clear();
        gems = gold = coins = 99;
        Ask(c.type, 100);
        EXPECT_FALSE(box()->enableConfirm);
        EXPECT_TRUE(PriceIsRed());
        box()->OnClick_Confirm();
        EXPECT_EQ(confirms, 0);
        if (c.toShop) {
            ASSERT_EQ(shop.size(), 1u);
            EXPECT_EQ(shop[0].first, EUtil::ItemAcquisitionTargetUI::Shop);
            EXPECT_EQ(shop[0].second, c.value);
            EXPECT_FALSE(UICommon2Popup::GetActive());
        } else {
            EXPECT_TRUE(shop.empty());
            EXPECT_TRUE(UICommon2Popup::GetActive());
            ASSERT_TRUE(UINotice_Popup::GetActive());
            EXPECT_EQ(UINotice_Popup::GetInst()->tObjLabel->GetComponent<engine::ui::UILabel>()->text(),
                      qoLocalization::Get("Err_Popup_Lack_Currency"));
        }
        // The GuildCoin round leaves its box open, so the box is closed here whatever the outcome
        // was.
        UICommon2Popup::SetActive(false);
        Frame();
    }
}

// A ticket price is not compared with what is held: the plain button appears, there is no held
// line, and the click confirms. The icon name shows that type 135 and id 2 were asked for.
TEST_F(CostPopupTest, ATicketPriceConfirmsWithNoneHeld) {
    UICommon2Popup::InitUI([this] { ++confirms; }, "", "", EUtil::TicketItem::Dispatch, 3, nullptr);
    EXPECT_TRUE(box()->btn_Ok->activeSelf());
    EXPECT_FALSE(box()->ComHaveGoods->activeSelf());
    EXPECT_EQ(box()->spr_CurrencyIcon->spriteName(), "icon_135_2");
    ASSERT_TRUE(Clicks(box()->gameObject(), "btn_Ok"));
    EXPECT_EQ(confirms, 1);
}

// With 50 held, 80 is too much and 40 is not. ChangeCost has to redo the comparison as well as the
// text, or the price would stay red and confirming would stay blocked.
TEST_F(CostPopupTest, RepricingToAnAffordablePriceTurnsThePriceWhite) {
    gems = 50;
    Ask(CurrencyKind::Gem, 80);
    EXPECT_TRUE(PriceIsRed());
    box()->ChangeCost(CurrencyKind::Gem, 40);
    EXPECT_TRUE(box()->enableConfirm);
    EXPECT_TRUE(box()->label_Currency->color() == engine::Color::white());
    EXPECT_EQ(box()->label_Currency->text(), "40");
}

// Without a currency the plain button is used. The back key takes the close route, so closes goes
// up and the box is destroyed.
TEST_F(CostPopupTest, TheBackKeyRunsTheCloseCallbackAndCloses) {
    Ask(CurrencyKind::None, 0);
    EXPECT_TRUE(box()->btn_Ok->activeSelf());
    EXPECT_FALSE(box()->btn_OK_Paid->activeSelf());
    PressBack();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(UICommon2Popup::IsInst());
}

// ---- The quit question
// ---------------------------------------------------------------------------------------

class QuitQuestionTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        auto& n = UIGameEndAskPopup::neighbours();
        // Zero makes the box take the first entry of AskInfos, which the tests below rely on.
        n.random = [](int32_t) { return 0; };
        // Returns a real object under the given parent, so that a test can count the characters
        // standing there.
        n.createCharacter = [this](std::string_view path, engine::GameObject* parent) {
            models.emplace_back(path);
            return engine::GameObject::Create(std::string(path), parent->transform());
        };
        n.playVoice = [this](std::string_view clip) { voices.emplace_back(clip); };
    }
    std::vector<std::string> models, voices;
};

// Only the text and the voice depend on the "|"; the character is still created.
TEST_F(QuitQuestionTest, ALineWithoutAVoiceShowsNothingAndPlaysNothing) {
    UIGameEndAskPopup::SetActive(true, nullptr, nullptr);
    UIGameEndAskPopup* ask = UIGameEndAskPopup::GetInst();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->label_Desc->text(), "");  // the key's text has no "|"
    EXPECT_TRUE(voices.empty());
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0], ask->AskInfos[0].charFileName);
}

TEST_F(QuitQuestionTest, AVoicedLineIsSplitAndTheAnswerRunsItsCallback) {
    // Set before the box opens, since the line is read at opening. The part before "|" names the
    // voice clip and the part after it is shown. Both entries are the same, so it does not matter
    // which one is read.
    TextStore::SetBuiltInLoader([] {
        return TextStore::BuiltInTexts{
            TextStore::TableLanguages(),
            {{"Txt_GameEnd_Ask_Sai_1",
              {"Voice_Sai_Bye|Leaving already?", "Voice_Sai_Bye|Leaving already?"}}}};
    });
    int no = 0;
    UIGameEndAskPopup::SetActive(true, nullptr, [&no] { ++no; });
    UIGameEndAskPopup* ask = UIGameEndAskPopup::GetInst();
    EXPECT_EQ(ask->label_Desc->text(), "Leaving already?");
    EXPECT_EQ(voices, (std::vector<std::string>{"Voice_Sai_Bye"}));
    // The box is reused, so ask stays valid. After a frame one child remains, which shows that the
    // first character was removed and not joined by a second.
    UIGameEndAskPopup::SetActive(true, nullptr, [&no] { ++no; });  // a reopening rebuilds the character
    Frame();
    EXPECT_EQ(ask->tr_CharPos->transform()->childCount(), 1);
    ask->OnClick_Exit();
    EXPECT_EQ(no, 1);
    EXPECT_FALSE(UIGameEndAskPopup::GetActive());
}

}  // namespace

}  // namespace cost_quit_popup_test
