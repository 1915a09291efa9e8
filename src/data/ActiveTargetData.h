// ActiveTargetData: a unit, skill or costume whose rows of the table deltas are to be added; the
// login and the growth replies name them, the tables' delta receivers read them. Main thread only.
#pragma once

#include <cstdint>

#include "base/CsDateTime.h"
#include "base/SocketJSONObject.h"
#include "enums/ItemEnums.h"

namespace qoDB {

class ActiveTargetData {
public:
    ActiveTargetData() = default;
    ActiveTargetData(int32_t id, EUtil::ItemType type) : id(id), type(type) {}
    // "id", "type" and "activeTime", all required.
    explicit ActiveTargetData(const SocketJSONObject& data);

    int32_t id = 0;
    EUtil::ItemType type = EUtil::ItemType::None;
    base::DateTime activeTime;
};

}  // namespace qoDB
