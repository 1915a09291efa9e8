/*
 * Fills the record from one JSON object by pairing each key with the member that receives it.
 */
#include "data/ActiveTargetData.h"

#include "data/RecordFields.h"

namespace qoDB {

using namespace RecordFields;

ActiveTargetData::ActiveTargetData(const SocketJSONObject& data) {
    ReadFields(data, *this, Req("id", &ActiveTargetData::id), Req("type", &ActiveTargetData::type),
               Req("activeTime", &ActiveTargetData::activeTime));
}

}  // namespace qoDB
