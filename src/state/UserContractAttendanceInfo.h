// One contract attendance of the player, as the lobby reply and the contract-attendance replies
// send it; the player state summarises their process states (qoTables::ContractState). The
// contract logic (contract id and end from the login events) comes with the event state.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/CsDateTime.h"
#include "enums/SystemEnums.h"
#include "state/ContentTables.h"
#include "data/RecordFields.h"

namespace qoDB {

class UserContractAttendanceInfo {
public:
    // "eventId", "seq", "contractsReward", "rewardDay", "state", "startDatetime" and
    // "updateDatetime", all required; none for absent data. (PassAttendanceRecords.cpp)
    static std::shared_ptr<UserContractAttendanceInfo> GetUserContractAttendanceInfo(const JsonPtr& data);
    // The contract-attendance row of ContractID and Seq, cached on first read; RecordParseError
    // when the table has no such row.
    const ContractAttendanceRow& Data();
    // The same event, step and contract.
    bool EqualTo(const UserContractAttendanceInfo& other) const {
        return EventID == other.EventID && Seq == other.Seq && ContractID == other.ContractID;
    }
    void SetRecommand(bool recommand) { IsRecommand = recommand; }

    int32_t EventID = 0;
    int32_t ContractID = 0;
    int32_t Seq = 0;
    int32_t ContractsReward = 0;
    int32_t RewardDay = 0;
    EUtil::ProcessState ProcessState = EUtil::ProcessState::None;
    base::DateTime StartDateTime;
    base::DateTime UpdateDateTime;
    base::DateTime EndDateTime;
    bool IsRecommand = false;
    std::optional<ContractAttendanceRow> data;
};

}  // namespace qoDB
