// The board game panel: the ring of blocks from the board's rows (and a refresh refilling them),
// the buttons each status shows, the ship question answered once with the chosen flag, a walk
// over the board's end that passes the start block, and the block and dice information openers.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "../lobby/LobbyTestSupport.h"
#include "data/BoardEventTables.h"
#include "data/CollectExchangeDataBase.h"
#include "data/DataTestSupport.h"
#include "data/ItemTables.h"
#include "engine/Material.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "net/ExchangeEventRequests.h"
#include "net/SocketManager.h"
#include "screens/events/minigames/MiniGamePanels.h"
#include "screens/lobby/UIGetPlaceInfoPopup.h"
#include "ui/framework/UI.h"

namespace board_game_test {

namespace {

using P = UIListItem_EventPackage_Type110;

// Board 1 of season 71: twenty blocks, 1 the start, 2 the ship (with its object), 3 a reward
// block with its hint; board 2 has four blocks and no ship.
SocketJSONObject::Ptr Tables() {
    std::string rows;
    auto add = [&rows](int32_t board, int32_t seq, int32_t type, const char* object, const char* icon, const char* text) {
        if (!rows.empty()) rows += ",";
        rows += R"({"seasonId": 71, "groupId": )" + std::to_string(board) + R"(, "seq": )" + std::to_string(seq) +
                R"(, "blockId": 1, "blockType": )" + std::to_string(type) + R"(, "rewardId": 7001, "blockImage": "Img_Block", )" +
                R"("blockObjectIcon": ")" + object + R"(", "blockRewardIcon": ")" + icon + R"(", "blockText": ")" + text + R"("})";
    };
    add(1, 1, 1, "", "", "");
    add(1, 2, 4, "Img_Ship", "", "");
    add(1, 3, 2, "", "Icon_Gold", "1500");
    for (int32_t seq = 4; seq <= 20; ++seq) add(1, seq, 0, "", "", "");
    for (int32_t seq = 1; seq <= 4; ++seq) add(2, seq, seq == 1 ? 1 : 2, "", "", "");
    return SocketJSONObject::Create(R"({"blockGroup": [)" + rows + R"(], "collectCost": [], "finishGroup": [
        {"seasonId": 71, "count": 1, "rewardId": 7001, "stageColor": 2}]})");
}

SocketJSONObject::Ptr Info(int32_t board, int32_t seq, int32_t status, int32_t dice) {
    return SocketJSONObject::Create(R"({"seasonId": 71, "boardId": )" + std::to_string(board) + R"(, "blockSeq": )" +
                                    std::to_string(seq) + R"(, "status": )" + std::to_string(status) + R"(, "diceCount": )" +
                                    std::to_string(dice) + R"(, "finishCount": 0, "updateTime": "2026-12-01T00:00:00"})");
}

bool On(const engine::Ref<engine::GameObject>& go) {
    return go.get() && go->activeSelf();
}

class BoardGameTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        socket = managers->AddComponent<SocketManager>();
        // No art ships: a texture is its name.
        UI::neighbours().loadTexture = [](std::string_view, std::string_view name) {
            auto t = std::make_shared<engine::Texture>();
            t->name = std::string(name);
            return t;
        };
        BlueMarbleDataBase::ResetInstanceForTests();
        BlueMarbleDataBase::I().InitDataTable(Tables());
        ItemDataBase::I().InitDataTable(ReadTableFixture("rewardPreview"));
        // UI pixels at the screen's scale, so the walk (a world unit a second) takes seconds.
        holder = engine::GameObject::Create("holder");
        holder->transform()->set_localScale({2.0f / 720.0f, 2.0f / 720.0f, 2.0f / 720.0f});
        go = engine::Templates::Instantiate("listitem/ListItem_EventPackage_Type110", holder->transform());
        panel = go->GetComponent<P>();
        panel->seasonId = 71;
    }
    void TearDown() override {
        for (auto* p : {UIBlueMarbleShipPopup::GetInst() ? UIBlueMarbleShipPopup::GetInst()->gameObject() : nullptr,
                        UIBlueMarbleBlockInfoPopup::GetInst() ? UIBlueMarbleBlockInfoPopup::GetInst()->gameObject() : nullptr,
                        UIGetPlaceInfoPopup::GetInst() ? UIGetPlaceInfoPopup::GetInst()->gameObject() : nullptr, holder})
            if (p) engine::Object::DestroyImmediate(p);
        UI::neighbours().loadTexture = nullptr;
        BlueMarbleDataBase::ResetInstanceForTests();
        CollectExchangeDataBase::ResetInstanceForTests();
        LobbyTest::TearDown();
    }
    std::string LastEmit() const {
        return socket->savedEmits.empty() ? std::string() : socket->savedEmits.back().ev + " " + socket->savedEmits.back().data->Print();
    }
    SocketManager* socket = nullptr;
    engine::GameObject* holder = nullptr;
    engine::GameObject* go = nullptr;
    P* panel = nullptr;
};

TEST_F(BoardGameTest, TheRingHasABlockForEachRowAndARefreshRefillsTheSameBlocks) {
    // Only the positions of the board's rows get a block.
    panel->SetBlueMarbleEvent(Info(2, 1, 0, 3), false);
    Frame();
    for (size_t i = 0; i < 20; ++i) EXPECT_EQ(panel->BlockAt(i) != nullptr, i < 4) << i;

    panel->SetBlueMarbleEvent(Info(1, 1, 0, 3), false);
    Frame();
    ASSERT_EQ(panel->blockGroup.size(), 20u);
    for (size_t i = 0; i < 20; ++i) ASSERT_TRUE(panel->BlockAt(i)) << i;
    UIListItem_CollectionEvent_07* ship = panel->BlockAt(1);
    UIListItem_CollectionEvent_07* reward = panel->BlockAt(2);
    EXPECT_TRUE(On(ship->fxTeleport));
    EXPECT_TRUE(ship->blockObjectTexture->gameObject()->activeSelf());
    EXPECT_EQ(ship->blockObjectTexture->mainTexture->name, "Img_Ship");
    EXPECT_FALSE(On(ship->rewardBlock));
    EXPECT_FALSE(On(reward->fxTeleport));
    EXPECT_FALSE(reward->blockObjectTexture->gameObject()->activeSelf());
    ASSERT_TRUE(On(reward->rewardBlock));
    EXPECT_EQ(reward->rewardCount->text(), "1,500");
    EXPECT_EQ(reward->rewardIcon->spriteName(), "Icon_Gold");
    EXPECT_EQ(reward->blockTexure->mainTexture->name, "Img_Block");
    EXPECT_TRUE(panel->ani_Block[0]->IsPlaying("BlueMarble_BlockUpDown")) << "the character's block stands up";
    ASSERT_TRUE(panel->Character());
    EXPECT_EQ(panel->Character()->transform()->parent(), panel->tr_CharPos[0].get());
    ASSERT_TRUE(panel->diceAnim.get());
    // The character and the die are drawn on the model layer, unlit by the scene's light probes.
    for (engine::GameObject* model : {panel->Character(), panel->diceAnim->gameObject()}) {
        const auto renderers = model->GetComponentsInChildren<engine::Renderer>(true);
        ASSERT_FALSE(renderers.empty()) << model->name();
        for (engine::Renderer* r : renderers) {
            EXPECT_EQ(r->lightProbeUsage, engine::LightProbeUsage::Off) << model->name();
            EXPECT_EQ(r->gameObject()->layer(), 3) << model->name();
        }
    }

    // The answer to the ship question (staying) redraws the blocks already there with board 2's rows;
    // positions without a row keep what they had, and no new block is made.
    panel->SetBlueMarbleRefresh(Info(2, 1, 0, 3), false);
    Frame();
    EXPECT_EQ(panel->BlockAt(1), ship);
    EXPECT_FALSE(On(ship->fxTeleport)) << "board 2's second block is a reward block";
    EXPECT_FALSE(On(ship->rewardBlock));
    EXPECT_FALSE(On(panel->fxShip));

    // A fresh read makes them again.
    panel->SetBlueMarbleEvent(Info(1, 1, 0, 3), false);
    Frame();
    EXPECT_NE(panel->BlockAt(1), ship);
    EXPECT_TRUE(On(panel->BlockAt(1)->fxTeleport));
}

TEST_F(BoardGameTest, TheStatusDecidesTheButtonsAndTheBonusHint) {
    const struct {
        int32_t status, dice;
        bool roll, rollDis, bonus, bgBonus, tooltip;
    } cases[] = {
        {0, 2, true, false, false, false, false},
        {0, 0, false, true, false, false, false},  // no dice: only the disabled look
        {1, 2, false, false, true, true, true},    // the bonus block's reward hint over the character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + "/" + std::to_string(c.dice));
        panel->SetBlueMarbleEvent(Info(1, 3, c.status, c.dice), false);
        EXPECT_EQ(On(panel->btnRollDice), c.roll);
        EXPECT_EQ(On(panel->btnRollDiceDis), c.rollDis);
        EXPECT_EQ(On(panel->btnRollDiceBonus), c.bonus);
        EXPECT_EQ(On(panel->diceBGBonus), c.bgBonus);
        EXPECT_NE(On(panel->diceBGNormal), c.bgBonus);
        EXPECT_EQ(On(panel->bonusTooltip), c.tooltip);
        EXPECT_EQ(panel->diceCount->color() == engine::Color::red(), c.dice < 1);
    }
    EXPECT_EQ(panel->bonusRewardAmount->text(), "100");  // block 3's item list: 100 gold first
    // Each counter reads after its caption, on its row, edged over the board's picture.
    for (const auto& [caption, counter] : {std::pair{"label_DiceCaption", panel->diceCount},
                                           std::pair{"label_FinishCaption", panel->finishCount}}) {
        engine::Transform* t = panel->transform()->Find(caption);
        ASSERT_TRUE(t) << caption;
        auto* label = t->gameObject()->GetComponent<engine::ui::UILabel>();
        EXPECT_FALSE(label->text().empty()) << caption;
        EXPECT_EQ(t->localPosition().y, counter->transform()->localPosition().y) << caption;
        EXPECT_LT(t->localPosition().x, counter->transform()->localPosition().x) << caption;
        EXPECT_NE(counter->effectStyle, engine::ui::UILabel::Effect::None) << caption;
    }
    EXPECT_FALSE(UIBlueMarbleShipPopup::GetActive());
    // A status the panel does not know changes nothing.
    panel->SetBlockStatus(7, 2, 3);
    EXPECT_TRUE(On(panel->btnRollDiceBonus));
    EXPECT_TRUE(On(panel->bonusTooltip));
}

TEST_F(BoardGameTest, TheShipQuestionOpensOnRefreshAndAnswersOnceWithTheChosenFlag) {
    const struct {
        bool move;
        const char* sent;
    } cases[] = {
        {true, R"(monopoly:refresh {"seasonId":71,"confirm":true})"},
        {false, R"(monopoly:refresh {"seasonId":71,"confirm":false})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.move ? "move" : "stay");
        panel->SetBlueMarbleEvent(Info(1, 2, 2, 2), false);
        Frame();
        ASSERT_TRUE(UIBlueMarbleShipPopup::GetActive());
        EXPECT_FALSE(On(panel->btnRollDice));
        EXPECT_TRUE(On(panel->btnRollDiceDis));
        UIBlueMarbleShipPopup* popup = UIBlueMarbleShipPopup::GetInst();
        const size_t before = socket->savedEmits.size();
        // A second tap before the popup has gone sends nothing more.
        c.move ? popup->OnClick_Move() : popup->OnClick_Stay();
        c.move ? popup->OnClick_Move() : popup->OnClick_Stay();
        EXPECT_EQ(socket->savedEmits.size(), before + 1);
        EXPECT_EQ(LastEmit(), c.sent);
        EXPECT_FALSE(popup->callback_Move && popup->callback_Stay);
        Frame();
        EXPECT_FALSE(UIBlueMarbleShipPopup::GetActive());
        // The answer: a sail plays the ship's effect again, a stay leaves it.
        Show(panel->fxShip, false);
        panel->SetBlueMarbleRefresh(Info(c.move ? 2 : 1, c.move ? 1 : 2, 0, 2), c.move);
        EXPECT_EQ(On(panel->fxShip), c.move);
        EXPECT_EQ(panel->boardId, c.move ? 2 : 1);
        // The character stands on the answer's block: the ship's landing block, or its own.
        EXPECT_EQ(panel->Character()->transform()->parent(), panel->tr_CharPos[c.move ? 0 : 1].get());
        EXPECT_TRUE(On(panel->btnRollDice));
    }
}

// From block 19 of twenty a 3 walks over 20 and 1 (the start) to 2: the walk wraps, the course's
// reward pop-ups show over the start block and the course animation plays after the walk.
TEST_F(BoardGameTest, ARollFromBlock19WalksOverTheStartToBlock2) {
    panel->SetBlueMarbleEvent(Info(1, 19, 0, 3), false);
    RunFrames(30);  // the standing block's own clip is over
    panel->SetBlueMarbleMove(SocketJSONObject::Create(R"({"diceNum": 3, "blockSeq": 19, "nextSeq": 2, "status": 0,
        "diceCount": 2, "finishCount": 1, "blockRewards": [{"id": 1, "itemType": 1, "itemId": 1, "freeAmount": 5, "paidAmount": 0, "groupId": 0, "isHotevent": false}],
        "finishRewards": [{"id": 2, "itemType": 1, "itemId": 1, "freeAmount": 100, "paidAmount": 0, "groupId": 0, "isHotevent": false}]})"));
    EXPECT_TRUE(panel->Walking());
    EXPECT_FALSE(On(panel->btnRollDice));
    EXPECT_TRUE(On(panel->btnRollDiceDis));
    EXPECT_TRUE(panel->diceAnim->IsPlaying("Move_03"));
    std::set<std::pair<size_t, std::string>> played;
    bool courseAnim = false, startShown = false;
    for (int32_t f = 0; f < 600 && panel->Walking(); ++f) {
        Frame();
        for (size_t i = 0; i < panel->ani_Block.size(); ++i)
            if (panel->ani_Block[i]->isPlaying()) played.insert({i, panel->ani_Block[i]->currentClip()});
        courseAnim = courseAnim || panel->finishRewardAnim->isPlaying();
        startShown = startShown || On(panel->directStartGet);
    }
    ASSERT_FALSE(panel->Walking());
    const std::set<std::pair<size_t, std::string>> expected{{18, "BlueMarble_BlockUp"},
                                                            {19, "BlueMarble_BlockDown"},
                                                            {0, "BlueMarble_BlockDown"},
                                                            {1, "BlueMarble_BlockUpDown"}};
    EXPECT_EQ(played, expected);
    EXPECT_TRUE(startShown);
    EXPECT_TRUE(On(panel->directFinishGet));
    EXPECT_TRUE(courseAnim);
    EXPECT_TRUE(On(panel->directGet));
    EXPECT_FLOAT_EQ(panel->directGet->transform()->position().x, panel->tr_BlockPos[1]->position().x);
    EXPECT_EQ(panel->Block(), 2);
    EXPECT_EQ(panel->fCount, 1);
    EXPECT_EQ(panel->Character()->transform()->parent(), panel->tr_CharPos[1].get());
    EXPECT_TRUE(On(panel->btnRollDice));
    EXPECT_FALSE(On(panel->diceResult));
}

TEST_F(BoardGameTest, TheInformationButtonsOpenTheBlockInfoAndTheDiceCurrencysRoutes) {
    panel->OnClick_BlockInfo();
    Frame();
    ASSERT_TRUE(UIBlueMarbleBlockInfoPopup::GetActive());
    UIBlueMarbleBlockInfoPopup::GetInst()->OnClick_Exit();
    Frame();
    EXPECT_FALSE(UIBlueMarbleBlockInfoPopup::GetActive());

    CollectExchangeDataBase::ResetInstanceForTests();
    CollectExchangeDataBase::Register();
    CollectExchangeDataBase::I().InitDataTable(ReadTableFixture("collectExchange"));
    panel->seasonId = 61;  // its currencies are 71 and 72: the first one is shown
    panel->OnClick_DiceInfo();
    ASSERT_TRUE(UIGetPlaceInfoPopup::GetActive());
    ASSERT_TRUE(UIGetPlaceInfoPopup::GetInst()->item);
    EXPECT_EQ(UIGetPlaceInfoPopup::GetInst()->item->ItemType, EUtil::ItemType::Currency);
    EXPECT_EQ(UIGetPlaceInfoPopup::GetInst()->item->ItemID, 71);
}

}  // namespace

}  // namespace board_game_test
