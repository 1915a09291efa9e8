/*
 * Defines the shared, mutable network settings and the small lookups that depend on them. The
 * server type in TovGameOption picks the meta server base, and szLang picks the language part of
 * paths and file names. Addresses without an initial value stay empty until other code assigns
 * them, so what a lookup returns depends on when it is called.
 */
#include "core/NetUtil.h"

#include "engine/DataPaths.h"

#include "enums/SystemEnums.h"
#include "core/TovGameOption.h"

std::string NetUtil::s_localurl() { return engine::DataPaths::persistentDataPath().string() + "/"; }

std::string NetUtil::mpUrl;

// Codes are kept as text because they are matched in printed form; "-2" is a string here, not a
// number.
std::vector<std::string> NetUtil::ErrDuplicateList = {"-2"};
std::vector<std::string> NetUtil::ErrEnterPopupList = {"200",  "201",  "202",  "203",  "204", "1015",
                                                       "1016", "1011", "1012", "1223", "1000"};
std::vector<std::string> NetUtil::ErrGoToTitleList = {"1014"};
std::vector<std::string> NetUtil::ErrCustomArenaStateCheckList = {"6000", "6001", "6002", "6003", "6004", "6005",
                                                                  "6006", "6007", "6008", "6009", "6010", "6011"};
std::vector<std::string> NetUtil::ErrGuildBattleEndGoToLobbyList = {"6837", "6801", "6820", "6836", "6821", "6822"};

// ---- Addresses of the meta, login and content servers ------------------------------------------
std::string NetUtil::metaLiveBaseUrl = "https://meta.invalid/";
// The closing "/" is required: GetSzInitInfoUrl appends "v2/info" with no separator of its own.
std::string NetUtil::metaQaBaseUrl = "https://meta-qa.invalid/";
std::string NetUtil::szDownloadurl = "https://store.invalid/";
std::string NetUtil::curApiUrl;
std::string NetUtil::szCDNUrl;
std::string NetUtil::szCDNDataUrl;
std::string NetUtil::szCDNBundleUrl;
std::string NetUtil::szAuthUrl;
std::string NetUtil::szCompareUrl;
std::string NetUtil::szDeleteMemberUrl;
std::string NetUtil::szSwapMemberUrl;
std::string NetUtil::szMaintenance;
std::string NetUtil::szWorldListUrl;
std::string NetUtil::szBuildSaveUrl;
std::string NetUtil::szLang;
std::string NetUtil::mpDevUrl;
std::string NetUtil::mpAlphaUrl;
std::string NetUtil::mpDQUrl;
std::string NetUtil::mpReviewUrl;
std::string NetUtil::mpLiveUrl;
// Url_Tail is a compile-time constant, so this initializer does not depend on the order in which
// other statics are built.
std::string NetUtil::mpLocalUrl = std::string("ws://127.0.0.1:38320") + NetUtil::Url_Tail;
std::string NetUtil::mpLocalQAVUrl;
std::string NetUtil::mpLocalULMUrl;
std::string NetUtil::mpLocalRUBUrl;
std::string NetUtil::mpLocalSEWUrl;
std::string NetUtil::mpLocalTIXUrl;

std::string NetUtil::GetMetaServerUrl() {
    const TovGameOption* opt = TovGameOption::Inst();
    // With no option object the type falls back to gDevelop.
    const auto type = opt ? opt->sType : EUtil::ServerType::gDevelop;
    // The test compares plain numbers, 3 and 4, so renumbering the enum would silently switch
    // servers between the two bases.
    return IsProductionServerType(static_cast<int32_t>(type)) ? metaLiveBaseUrl : metaQaBaseUrl;
}

std::string NetUtil::GetCountryPath() {
    // Matching is exact and case-sensitive; an empty or unlisted name such as "English" falls
    // through to "", which leaves the path unchanged.
    if (szLang == "Korean") return "ko/";
    if (szLang == "Japanese") return "jp/";
    if (szLang == "ChineseTraditional") return "ch_tw/";
    return "";
}

std::string NetUtil::GetCountryFilePath() {
    if (szLang == "Korean") return "_ko";
    if (szLang == "Japanese") return "_jp";
    if (szLang == "ChineseTraditional") return "_ch_tw";
    return "";
}

void NetUtil::ResetServerAddressesForTests() {
    // The two meta bases, szDownloadurl and the per-type game server addresses are left out and
    // keep their values. Clearing szLang also makes both country lookups return "".
    for (std::string* s : {&curApiUrl, &szCDNUrl, &szCDNDataUrl, &szCDNBundleUrl, &szAuthUrl, &szCompareUrl,
                           &szDeleteMemberUrl, &szSwapMemberUrl, &szMaintenance, &szWorldListUrl, &szBuildSaveUrl,
                           &szLang, &mpUrl})
        s->clear();
}
