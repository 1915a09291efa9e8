#include "net/RefusalText.h"

#include "data/qoLocalization.h"

std::string RefusalText(std::string_view code) {
    if (qoLocalization::Contain(code)) return qoLocalization::Get(code);
    constexpr std::string_view kGeneric = "Txt_Request_Refused";
    // Before the text tables (or with tables that lack it) the generic text is the client's own.
    const std::string generic = qoLocalization::Contain(kGeneric) ? qoLocalization::Get(kGeneric)
                                                                  : std::string("The request could not be completed. (code {0})");
    return qoLocalization::FormatOrText(generic, std::string(code));
}
