// The conversions of guild and friend objects of server replies into the player-state records
// (the player state's guild and friend lists are filled with them).
#pragma once

#include <memory>
#include <vector>

#include "state/GuildRecords.h"
#include "data/RecordFields.h"
#include "state/SocialRecords.h"

namespace qoDB {

// ConversionGuildBase is declared with the guild records.
std::vector<std::shared_ptr<GuildDonationInfo>> ConversionGuildDonationInfo(const SocketJSONObject& data);
// Member user ids are read at 64 bits.
std::vector<std::shared_ptr<GuildMember>> ConversionGuildMemberList(const SocketJSONObject& data);
std::vector<std::shared_ptr<GuildWaitMember>> ConversionGuildWaitMemberList(const SocketJSONObject& data);
std::shared_ptr<Friend> ConversionFriend(const SocketJSONObject& data);

}  // namespace qoDB
