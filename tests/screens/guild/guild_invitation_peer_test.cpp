// A guild invitation mail against the local servers: the mail box's receive button loads the
// inviting guild, whose reply opens the join card in invitation mode over the box; accepting it
// sets the player's guild and takes the mail out of the box, while the guild itself waits for the
// next guild entry.
#include <gtest/gtest.h>

#include "../missions/MailBoxTestSupport.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIDriver.h"
#include "screens/guild/UIGuildSearch.h"
#include "state/GuildRecords.h"
#include "state/MailNoticeRecords.h"

namespace guild_invitation_peer_test {

namespace {

TEST_F(MailBoxPeerTest, AnInvitationMailOpensTheCardAndItsAcceptSetsTheGuild) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    UIMailBox_Popup* p = Open();
    ASSERT_TRUE(p);
    p->OnClick_Toggle(p->toggles_Mail.get(), 2);
    ASSERT_FALSE(p->Rows().empty());
    ASSERT_EQ(p->Rows().front()->Data()->ID, 507);
    p->OnSelectMail(p->Rows().front().get());
    ASSERT_TRUE(engine::ui::UIDriver::Click(p->gameObject(), "obj_Type01/btn_Receive"));
    ASSERT_TRUE(PumpUntil([] { return UIGuildJoinPopup::GetActive(); })) << "the invitation card did not open";
    UIGuildJoinPopup* card = UIGuildJoinPopup::GetInst();
    Frame();
    EXPECT_EQ(card->MailID, 507);
    ASSERT_TRUE(card->gBase);
    EXPECT_EQ(card->gBase->id, 77);
    EXPECT_TRUE(card->gInvite->activeSelf());
    EXPECT_FALSE(card->gJoin->activeSelf());
    EXPECT_EQ(card->uGuildYes->text(), qoLocalization::Get("Txt_Accept"));
    EXPECT_FALSE(t->MyGuild && t->MyGuild->gBase && t->MyGuild->gBase->id == 77);

    const auto invited = card->gBase;
    card->OnClick_MailAccept();
    ASSERT_TRUE(PumpUntil([&] { return t->Userinfo->guildId == 77; }));
    ASSERT_TRUE(PumpUntil([&] { return Ids(*p).size() == 1; })) << "the mail stayed in the box";
    EXPECT_FALSE(t->MyGuild && t->MyGuild->gBase && t->MyGuild->gBase->id == 77);  // loaded by the next entry
    EXPECT_EQ(Reports("guild", "inviteMailAccept", 1), 1);

    // Already in a guild, a second invitation is refused on the card.
    EXPECT_FALSE(UIGuildJoinPopup::GetActive());
    UIGuildJoinPopup::SetActive(true, false, invited, 508);
    Frame();
    UIGuildJoinPopup::GetInst()->OnClick_MailAccept();
    EXPECT_EQ(toasts.back(), qoLocalization::Get("Txt_Join_Guild_Error_001"));
    EXPECT_TRUE(UIGuildJoinPopup::GetActive());
}

}  // namespace

}  // namespace guild_invitation_peer_test
