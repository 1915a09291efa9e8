/*
 * Loads the sheet "mailAd" into MailAdData rows and finds one by its id. Register ties the class
 * to its table file and then fills the ad hooks.
 */
#include "data/MailAdDataBase.h"

#include <algorithm>
#include <utility>

#include "data/TableRows.h"

using namespace table_rows;
using rows::Col;

namespace {

using MA = MailAdData;
// Pairs each column name with the field it fills. MailAdData inherits these fields from
// qoDB::MailAdRow, so a field added there is not read from the table until it gets an entry here.
const auto kMailAd = rows::Columns(Col("id", &MA::id), Col("type", &MA::type), Col("category", &MA::category),
                                   Col("order", &MA::order), Col("bannerIcon", &MA::bannerIcon),
                                   Col("bannerText", &MA::bannerText), Col("mailTitle", &MA::mailTitle),
                                   Col("mailDesc", &MA::mailDesc), Col("mailImage", &MA::mailImage),
                                   Col("rewardGroupId", &MA::rewardGroupId), Col("resetType", &MA::resetType),
                                   Col("resetValue", &MA::resetValue), Col("resetTime", &MA::resetTime),
                                   Col("priceType", &MA::priceType), Col("price", &MA::price));

}  // namespace

void MailAdDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    AddSheet<MailAdData>(sheets, jData, "mailAd", kMailAd);
    ReplaceDataTable(std::move(sheets));
}

// Gives nullopt for an unknown id.
std::optional<MailAdData> MailAdDataBase::GetMailAdData(int32_t id) const {
    return FirstRow<MailAdData>(*this, [&](const MailAdData& r) { return r.id == id; });
}

void MailAdDataBase::Register() {
    RegisterFile<MailAdDataBase>("mailAd");
    FillAdHooks();
}
