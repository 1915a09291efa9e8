// The reward icon: counts, looks, time boxes, its texts over its pictures and apart, the cannot-equip mark of a recycled icon, the
// tap in a selection mode and press-and-hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/SocketJSONObject.h"
#include "data/BoxDispatchTables.h"
#include "data/CData.h"
#include "data/EquipmentDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/render/LayoutCheck.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "engine/Physics.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UIButtonMessage4.h"
#include "ui/widgets/UIListItem_Item.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace reward_icon_test {
namespace {

using EUtil::ItemType;

// Sets only the free amount; the paid amount keeps its default, so the count on the icon is the
// number given here.
std::shared_ptr<qoDB::ItemInfo> Item(ItemType type, int32_t id, int32_t amount) {
    auto info = std::make_shared<qoDB::ItemInfo>();
    info->ItemType = type;
    info->ItemID = id;
    info->FreeAmount = amount;
    return info;
}

// Gives each test an empty player state and a helper that makes an icon under the scene root. The
// scene owns the icons, so the returned pointers must not be deleted by a test.
class RewardIconTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
    }
    void TearDown() override {
        qoDB::mgr::ResetForTests();
        WidgetTest::TearDown();
    }
    UIListItem_Item* Icon(std::shared_ptr<qoDB::ItemInfo> info) {
        return UIListItem_Item::Make(rootObject_->transform(), std::move(info), false);
    }
};

TEST_F(RewardIconTest, CountsAndLooks) {
    // skillLook says which of the icon's two looks is expected. Unit and skill pieces use skillCh
    // with its own count label, other items use itemObj, and just one of the two is active. Large
    // counts are cut to whole thousands: 1234567 reads "1,234K", not "1,235K".
    struct Case {
        ItemType type;
        int32_t amount;
        bool skillLook;
        std::string count;
    } cases[] = {
        {ItemType::Currency, 1234567, false, "1,234K"},
        {ItemType::Currency, 300, false, "300"},
        {ItemType::Currency, 0, false, ""},      // no count label
        {ItemType::EquipItem, 5, false, ""},     // equipment never counts
        {ItemType::UnitPiece, 20, true, "20"},
        {ItemType::SkillPiece, 3, true, "3"},
    };
    for (const auto& c : cases) {
        UIListItem_Item* icon = Icon(Item(c.type, 1, c.amount));
        // The type is cast to a number for the failure message, since a scoped enum can't be
        // streamed as it is.
        EXPECT_EQ(icon->isSkillCh, c.skillLook) << static_cast<int>(c.type);
        EXPECT_EQ(icon->skillCh->activeSelf(), c.skillLook);
        EXPECT_EQ(icon->itemObj->activeSelf(), !c.skillLook);
        EXPECT_EQ(icon->CountText(), c.count) << static_cast<int>(c.type) << " x" << c.amount;
    }
    UIListItem_Item* icon = Icon(Item(ItemType::Currency, 1, 5));
    // Unlike a count of 0 in the table above, a negative count leaves the label object active and
    // only empties its text.
    icon->SetRewardCount(-2);
    EXPECT_TRUE(icon->label_ItemNumber->gameObject()->activeSelf());
    EXPECT_EQ(icon->label_ItemNumber->text(), "") << "a negative count shows an empty label";
    EXPECT_EQ(icon->spr_Icon->spriteName(), "Icon_Piece_Normal") << "an unknown currency keeps the Normal grade";
}

TEST_F(RewardIconTest, TimeBoxShowsWholeHoursAndTheStageLock) {
    // Two boxes for the two edges: 7 takes 150 minutes and needs a story stage, 8 takes 59
    // minutes, less than one whole hour, and names a short stage id.
    BoxDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"timeBox":[{"id":7,"stageId":1010203,"name":"","desc":"","rarity":2,"icon":"Box","rewardItemType":"1",)"
        R"("rewardItemId":"1","rewardItemTime":150},)"
        R"({"id":8,"stageId":42,"name":"","desc":"","rarity":2,"icon":"Box","rewardItemType":"1",)"
        R"("rewardItemId":"1","rewardItemTime":59}]})"));
    TextStore::EnsureLoaded();
    // Installs the same text for every language in the table, so the expected "2 h" does not
    // depend on the language that is active.
    TextStore::Install({{"Dat_Time_Hour", std::vector<std::string>(TextStore::TableLanguages().size(), "{0} h")}});
    qoTables& lt = *RPro::LT();
    lt.Userinfo = std::make_shared<qoDB::User>();
    // The player's next stage is the very stage the box needs, so it is not cleared yet and the
    // lock shows. Once the next stage is 1010204, stage 1010203 lies behind the player and the
    // lock goes.
    lt.Userinfo->nextNormalStoryPvEId = 1010203;
    UIListItem_Item* icon = Icon(Item(ItemType::TimeBox, 7, 1));
    EXPECT_TRUE(icon->obj_TimeBoxLabel->activeSelf());
    EXPECT_EQ(icon->label_TimeBoxTime->text(), "2 h") << "150 minutes are 2 whole hours";
    EXPECT_TRUE(icon->obj_StageLimit->activeSelf()) << "the stage to clear next is still locked";
    lt.Userinfo->nextNormalStoryPvEId = 1010204;
    // The lock is worked out when the icon is filled, so the icon has to be filled again after the
    // player's progress changes.
    icon->InitInfo(Item(ItemType::TimeBox, 7, 1), false);
    EXPECT_FALSE(icon->obj_StageLimit->activeSelf());
    // A short stage id (no story stage row here) leaves the lock label alone instead of failing.
    icon->InitInfo(Item(ItemType::TimeBox, 8, 1), false);
    EXPECT_EQ(icon->label_TimeBoxTime->text(), "0 h");
    // The fixture's TearDown does not reset the box table, so the test drops it itself to keep
    // these boxes out of later tests.
    BoxDataBase::ResetInstanceForTests();
}

// Every text an icon may show at once is drawn over the icon's pictures and marks, and apart
// from the others: a time box's count, time, stage lock and name; an equipment item's level and
// name; the count of the unit-and-spell look.
TEST_F(RewardIconTest, TheTextsLieOverThePicturesAndApart) {
    using engine::render::DrawnItem;
    // The tolerance is the layout checker's own, so small rounding differences at the edges are
    // judged the same way in both places.
    constexpr double kSlack = engine::render::LayoutCheck::kSlack;
    // Each case lists the texts that can be visible together. The first loop below prepares an
    // icon in that state, then the drawn frame is searched for covered texts and for texts that
    // overlap.
    struct Case {
        const char* what;
        bool skillLook;
        std::vector<std::string> texts;  // object paths from the icon
    } cases[] = {
        {"time box", false,
         {"itemObj/label_ItemNumber", "obj_TimeBoxLabel/label_TimeBoxTime", "obj_StageLimit/label_StageLimit",
          "label_ItemName"}},
        {"equipment", false, {"obj_EquipReinforce/label_EquipReinforce", "label_ItemName"}},
        {"unit piece", true, {"skillCh/label_ItemNumSkillCh", "label_ItemName"}},
        {"spell badges", true,
         {"skillCh/label_ItemNumSkillCh", "obj_SkillLv/label_SkillLv", "obj_SkillAp/label_SkillAp", "label_ItemName"}},
        {"equipment upgrade", false,
         {"obj_EquipReinforce/label_EquipReinforce", "obj_EquipLv/label_EquipLv", "label_ItemName"}},
    };
    engine::ui::Build::Panel(*rootObject_, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Build makes an icon without an item, so no game data decides what is visible and the
        // test switches the parts on itself.
        UIListItem_Item* icon = UIListItem_Item::Build(rootObject_->transform(), "Icon");
        icon->itemObj->SetActive(!c.skillLook);
        icon->skillCh->SetActive(c.skillLook);
        // Every picture and mark of the icon drawn.
        for (auto* t : icon->gameObject()->GetComponentsInChildren<engine::ui::UITexture>(true))
            t->mainTexture = std::make_shared<engine::Texture>(engine::Texture{"Pic_" + t->gameObject()->name(), 90, 90});
        for (auto* sp : icon->gameObject()->GetComponentsInChildren<engine::ui::UISprite>(true))
            if (sp->spriteName().empty()) sp->set_spriteName("Spr_" + sp->gameObject()->name());
        // These marks are switched on by hand because an inactive object is not drawn and could
        // then hide no text in the check.
        for (const char* mark : {"obj_EquipClass", "obj_Grade", "uI_iconInfo"})
            icon->transform()->Find(mark)->gameObject()->SetActive(true);
        // This sprite belongs to the plain look only, so the unit-and-spell cases leave it as it
        // is.
        if (!c.skillLook) icon->transform()->Find("sprite_Grade")->gameObject()->SetActive(true);
        for (const std::string& path : c.texts) {
            engine::Transform* t = icon->transform()->Find(path);
            ASSERT_TRUE(t) << path;
            // An object is drawn only while all its parents are active, so every node between the
            // label and the icon is switched on too.
            for (engine::Transform* up = t; up && up != icon->transform(); up = up->parent()) up->gameObject()->SetActive(true);
            t->GetComponent<engine::ui::UILabel>()->set_text("Text 12");
        }
        // Lets the scene process the changes above before it is drawn.
        Frame();
        engine::render::Renderer r;
        r.Draw(1280, 720);
        const auto& frame = r.frameList();
        // The pointers refer to items inside the renderer's frame list, so the renderer must stay
        // alive and must not draw again while they are used.
        std::vector<const DrawnItem*> labels;
        for (size_t i = 0; i < frame.size(); ++i) {
            const DrawnItem& l = frame[i];
            // The path filter keeps labels inside the icon, which is why the object has to be
            // named Icon when it is built.
            if (l.kind != DrawnItem::Kind::Label || l.path.find("/Icon/") == std::string::npos) continue;
            labels.push_back(&l);
            // The list is in paint order, so only items after the label can lie on top of it; the
            // pictures before it are its background.
            for (size_t j = i + 1; j < frame.size(); ++j) {
                const DrawnItem& b = frame[j];
                if (b.kind == DrawnItem::Kind::Label) continue;
                // True when the picture's box contains the label's whole box, give or take the
                // slack. A picture that covers only part of a text does not count.
                const bool whole = b.x <= l.x + kSlack && b.y <= l.y + kSlack && b.x + b.w >= l.x + l.w - kSlack &&
                                   b.y + b.h >= l.y + l.h - kSlack;
                EXPECT_FALSE(whole) << b.path << " is painted over " << l.path;
            }
        }
        // Catches a listed text that was not drawn as well as an unlisted one that was; without
        // it, a missing label would pass the other checks unnoticed.
        EXPECT_EQ(labels.size(), c.texts.size());
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < labels.size(); ++j) {
                const DrawnItem& a = *labels[i];
                const DrawnItem& b = *labels[j];
                // Width of the shared strip: the smaller right edge minus the larger left edge.
                // Boxes from 0 to 50 and from 40 to 90 share 10; for boxes that stand apart the
                // result is negative.
                const double w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
                const double h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
                // Two boxes overlap only when they share both width and height, so labels in one
                // row or one column pass.
                EXPECT_FALSE(w > kSlack && h > kSlack) << a.path << " and " << b.path << " overlap";
            }
        // Removed at once, since the next case builds another object named Icon and its frame
        // would otherwise hold the labels of both.
        engine::Object::DestroyImmediate(icon->gameObject());
    }
}

TEST_F(RewardIconTest, TheBadgeAndProfileFormsShowWhatTheyAreGiven) {
    UIListItem_Item* spell = Icon(Item(ItemType::SkillPiece, 1, 7));
    // Both parts are switched on first, so that finding them off below proves SetSkillIcon hides
    // them and not that they were never on.
    spell->obj_SkillNumBack->SetActive(true);
    spell->spr_IconSkill->gameObject()->SetActive(true);
    // The cost -12 is shown as 12 and the level as 3. The count stays at the 7 of the item; the 9
    // passed last does not replace it.
    spell->SetSkillIcon(-12, 3, 9);
    EXPECT_TRUE(spell->obj_SkillLv->activeSelf());
    EXPECT_EQ(spell->label_SkillLv->text(), "3");
    EXPECT_TRUE(spell->obj_SkillAp->activeSelf());
    EXPECT_EQ(spell->label_SkillAp->text(), "12") << "the cost has no sign";
    EXPECT_FALSE(spell->obj_SkillNumBack->activeSelf());
    EXPECT_FALSE(spell->spr_IconSkill->gameObject()->activeSelf());
    EXPECT_EQ(spell->CountText(), "7");
    // Clears only the count that SetSkillIcon had left in place.
    spell->SetActiveFalseSkillNum();
    EXPECT_EQ(spell->CountText(), "");

    // A needed item's level: the badge beside the count, which stays.
    UIListItem_Item* needed = Icon(Item(ItemType::UnitPiece, 1, 20));
    needed->obj_SkillNumBack->SetActive(true);
    // Shares the level badge with SetSkillIcon and hides the same two parts, but takes a level
    // only.
    needed->SetSimpleIcon(4);
    EXPECT_TRUE(needed->obj_SkillLv->activeSelf());
    EXPECT_EQ(needed->label_SkillLv->text(), "4");
    EXPECT_FALSE(needed->obj_SkillNumBack->activeSelf());
    EXPECT_FALSE(needed->spr_IconSkill->gameObject()->activeSelf());
    EXPECT_EQ(needed->CountText(), "20");

    // The badge shows the level minus one, so level 2 reads "+1" and level 5 reads "+4". Level 1
    // would be "+0" and is hidden, just like a missing row.
    struct Case {
        std::optional<int32_t> level;
        bool shown;
        std::string text;
    } levels[] = {{std::nullopt, false, ""}, {1, false, ""}, {2, true, "+1"}, {5, true, "+4"}};
    UIListItem_Item* equip = Icon(Item(ItemType::Currency, 1, 1));
    for (const Case& c : levels) {
        std::optional<EquipmentUpgradePriceData> row;
        // The comma joins both steps under the one if: the optional gets an empty row first,
        // because its Level can only be set once a row exists.
        if (c.level) row = EquipmentUpgradePriceData{}, row->Level = *c.level;
        equip->SetEquipUpgrade(row);
        EXPECT_EQ(equip->obj_EquipLv->activeSelf(), c.shown) << c.level.value_or(-1);
        // The text is compared only while the badge shows; what a hidden label holds is left open.
        if (c.shown) {
            EXPECT_EQ(equip->label_EquipLv->text(), c.text);
        }
    }

    // A symbol below 1 is the common symbol, always in the legend frame.
    UIListItem_Item* symbol = Icon(Item(ItemType::Currency, 1, 1));
    symbol->InitProfileInfo_Symbol(0);
    EXPECT_TRUE(symbol->obj_Rairty->transform()->Find("Rarity_Legend")->gameObject()->activeSelf());
    EXPECT_FALSE(symbol->obj_Rairty->transform()->Find("Rarity_Normal")->gameObject()->activeSelf());
    // The texture may be missing in a test run, so names are compared and a missing texture counts
    // as an empty name on both sides.
    const auto common = SkillPanelWidgets::GetSymbolIconTexture(CData::CommonSymbol, false);
    EXPECT_EQ(symbol->texture_Icon->mainTexture ? symbol->texture_Icon->mainTexture->name : "",
              common ? common->name : "");

    // The handlers add different amounts, so the total tells which of them ran: 1 for the first,
    // 10 for the second, 11 for both.
    int removed = 0;
    EXPECT_FALSE(symbol->btn_Remove->gameObject()->activeSelf());
    symbol->SetRemoveBtnActive(true);
    symbol->SetRemoveBtnEvent([&removed] { ++removed; });
    symbol->SetRemoveBtnEvent([&removed] { removed += 10; });  // replaces, not adds
    // The button has just been switched on, so a frame passes before the driver looks for it.
    Frame();
    ASSERT_TRUE(engine::ui::UIDriver::Click(symbol->btn_Remove->gameObject()));
    EXPECT_EQ(removed, 10);
}

TEST_F(RewardIconTest, ARecycledIconLosesTheCannotEquipMark) {
    // The item counts as not equippable because equipUnitId names a unit; the same object is put
    // in the inventory, so the icon and the player's state agree.
    auto worn = std::make_shared<qoDB::EquipmentItem>();
    worn->ID = 9;
    worn->EquipmentID = 4242;
    worn->equipUnitId = 1001;  // someone wears it
    qoTables& lt = *RPro::LT();
    // The inventory list is optional and has to be created before anything can be pushed into it.
    lt.InventoryItems.emplace();
    lt.InventoryItems->push_back(worn);
    UIListItem_Item* icon = UIListItem_Item::Make(rootObject_->transform(), worn, false);
    EXPECT_TRUE(icon->isImpossibleEquip);
    EXPECT_TRUE(icon->impossibleMark->activeSelf());
    // Refills the same icon with a plain currency; both the flag and the mark must be reset, or
    // the next item shown in it would inherit them.
    icon->InitInfo(Item(ItemType::Currency, 1, 10), false);
    EXPECT_FALSE(icon->isImpossibleEquip);
    EXPECT_FALSE(icon->impossibleMark->activeSelf());
}

// Equipment made after the player last looked at the equipment is new; a refill follows the item.
TEST_F(RewardIconTest, EquipmentIsNewWhenMadeAfterTheLastLook) {
    qoTables& lt = *RPro::LT();
    lt.LastViewedEquipmentDtm = base::DateTime(2026, 5, 10, 12, 0, 0);
    auto fresh = std::make_shared<qoDB::EquipmentItem>();
    fresh->ID = 1;
    fresh->EquipmentID = 4242;
    // One minute after the last look, so it is new. The second item is made at exactly the time of
    // the look and is not: only a later time counts.
    fresh->CreateDtm = lt.LastViewedEquipmentDtm.AddMinutes(1);
    // A copy of the first item, so the two differ only in ID and creation time, and the notice can
    // only depend on those.
    auto seen = std::make_shared<qoDB::EquipmentItem>(*fresh);
    seen->ID = 2;
    seen->CreateDtm = lt.LastViewedEquipmentDtm;
    UIListItem_Item* icon = UIListItem_Item::Make(rootObject_->transform(), fresh, false);
    EXPECT_TRUE(icon->newNotice->activeSelf());
    icon->InitInfo(seen, false, nullptr, false, false);
    EXPECT_FALSE(icon->newNotice->activeSelf());
}

// A received reward carries the confirm mark under obj_Confirm, once however often it is asked
// for after a refill; the icon refilled with another item has none.
TEST_F(RewardIconTest, TheConfirmMarkStandsUnderItsNodeAndARefillDropsIt) {
    UIListItem_Item* icon = UIListItem_Item::Make(rootObject_->transform(), Item(ItemType::Currency, 1, 10), false);
    ASSERT_TRUE(icon->obj_Confirm);
    EXPECT_FALSE(icon->ConfirmMarkShown());
    icon->SetConfirmMark();
    EXPECT_TRUE(icon->ConfirmMarkShown());
    ASSERT_EQ(icon->obj_Confirm->transform()->childCount(), 1);
    engine::GameObject* mark = icon->obj_Confirm->transform()->GetChild(0)->gameObject();
    // The mark sits at the origin of its node, so moving obj_Confirm moves the mark with it.
    EXPECT_EQ(mark->transform()->localPosition(), engine::Vector3(0, 0, 0));
    auto* tick = mark->GetComponentInChildren<engine::ui::UISprite>(true);
    ASSERT_TRUE(tick);
    EXPECT_EQ(tick->spriteName(), "Icon_Check");
    icon->InitInfo(Item(ItemType::Currency, 2, 5), false);
    EXPECT_FALSE(icon->ConfirmMarkShown());
    // The child is gone as soon as InitInfo returns, with no frame in between, so a new mark can
    // be set at once without a second one beside it.
    EXPECT_EQ(icon->obj_Confirm->transform()->childCount(), 0);
}

TEST_F(RewardIconTest, SelectionTakesTheTapAndPressAndHoldKeepsItsFirstCallbacks) {
    UIListItem_Item* icon = Icon(Item(ItemType::Currency, 1, 10));
    // ToggleOnSelect switches the overlay on with the icon already selected, without any tap.
    icon->SetSelect(UIListItem_Item::SelectMode::ToggleOnSelect);
    EXPECT_TRUE(icon->isSelect);
    EXPECT_TRUE(icon->obj_SelectMark->activeSelf());
    // The log is the only trace a tap leaves here, so lines written while the icon was being set
    // up are dropped first.
    ClearLogs();
    icon->OnClick_Enter();
    EXPECT_TRUE(logs().empty()) << "a tap in a selection mode does nothing";
    icon->SetSelect(UIListItem_Item::SelectMode::None);
    icon->OnClick_Enter();
    EXPECT_FALSE(logs().empty()) << "outside it the tap asks for the goods popup";

    int pressed = 0, released = 0, other = 0;
    icon->AddButtonMessage_PressRelease([&](UIListItem_Item*) { ++pressed; }, [&] { ++released; });
    // A second registration must change nothing: the counter "other" stays at 0 while the first
    // pair keeps being called.
    icon->AddButtonMessage_PressRelease([&](UIListItem_Item*) { ++other; }, [&] { ++other; });
    icon->ReleaseCheck();  // a short tap: nothing armed
    icon->PressCheck();    // the first repeat only arms the hold
    EXPECT_EQ(pressed, 0);
    // Of the three calls to PressCheck the first arms the hold and the next two report, so pressed
    // is 2. The release then reports once, while the earlier release, with nothing armed, reported
    // nothing.
    icon->PressCheck();
    icon->PressCheck();
    icon->ReleaseCheck();
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(other, 0);
}

// The unit-and-spell look has its own button: it takes the taps while its look shows, its handler
// is set apart from the main one, a selection mode switches both touch areas off, and the overlay
// then toggles the selection and reports it along the route.
TEST_F(RewardIconTest, TheTwoLooksButtonsAndTheSelectionOverlay) {
    UIListItem_Item* icon = Icon(Item(ItemType::UnitPiece, 1001, 3));
    ASSERT_TRUE(icon->skillCh->activeSelf());
    int main = 0, skill = 0;
    // Separate counters show which handler a click reached. Both handlers are set while the unit
    // look is showing, and both must survive the refill further down.
    icon->SetEnterBtnEvent([&] { ++main; });
    icon->SetSkillChEnterBtnEvent([&] { ++skill; });
    ASSERT_TRUE(engine::ui::UIDriver::Click(icon->skillCh));
    EXPECT_EQ(skill, 1);
    EXPECT_EQ(main, 0);
    icon->InitInfo(Item(ItemType::Currency, 1, 10), false);  // the plain look: the main button again
    ASSERT_TRUE(engine::ui::UIDriver::Click(icon->enterBtn->gameObject()));
    EXPECT_EQ(main, 1);
    EXPECT_EQ(skill, 1);
    // Press-and-hold reaches the icon from either button.
    EXPECT_FALSE(icon->skillCh->GetComponent<UIButtonMessage4>());
    // The message component appears on both buttons only when a press-and-hold callback is
    // registered, as the check just before shows.
    icon->AddButtonMessage_PressRelease([](UIListItem_Item*) {}, [] {});
    EXPECT_TRUE(icon->skillCh->GetComponent<UIButtonMessage4>());
    EXPECT_TRUE(icon->enterBtn->gameObject()->GetComponent<UIButtonMessage4>());

    // The static vector lets the route's lambda write to it without a capture. It keeps its
    // content between repeated runs of the test, so it is cleared first.
    static std::vector<std::pair<UIListItem_Item*, bool>> reported;
    reported.clear();
    // The route is shared by all icons. Setting it returns the previous one, which is kept to be
    // put back at the end.
    const auto before = UIListItem_Item::SetSelectRoute([](UIListItem_Item& i, bool selected) { reported.emplace_back(&i, selected); });
    // This mode starts unselected, so the first click on the overlay selects and the second
    // deselects; the route must report the two in that order.
    icon->SetSelect(UIListItem_Item::SelectMode::ToggleOnDeselct);
    EXPECT_FALSE(icon->EnterBox->enabled());
    EXPECT_FALSE(icon->EnterBoxSkillCh->enabled());
    ASSERT_TRUE(engine::ui::UIDriver::Click(icon->obj_Select));
    EXPECT_TRUE(icon->isSelect);
    EXPECT_TRUE(icon->obj_SelectMark->activeSelf());
    ASSERT_TRUE(engine::ui::UIDriver::Click(icon->obj_Select));
    EXPECT_FALSE(icon->isSelect);
    EXPECT_FALSE(icon->obj_SelectMark->activeSelf());
    EXPECT_EQ(reported, (std::vector<std::pair<UIListItem_Item*, bool>>{{icon, true}, {icon, false}}));
    // Leaving the selection mode gives both touch areas back, including that of the look not
    // showing now, so a later refill finds it working.
    icon->SetSelect(UIListItem_Item::SelectMode::None);
    EXPECT_TRUE(icon->EnterBox->enabled());
    EXPECT_TRUE(icon->EnterBoxSkillCh->enabled());
    // Without this, icons in later tests would go on reporting into this test's vector.
    UIListItem_Item::SetSelectRoute(before);
}

}  // namespace
}  // namespace reward_icon_test
