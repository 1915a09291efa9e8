// For targets whose handlers may start transfers: every address outside this machine goes to a
// proxy on a loopback port where nothing listens, so no fuzzed address is ever contacted, and
// the addresses the program itself would use are loopback ones.
#pragma once

#include <cstdlib>

#include "core/NetUtil.h"

namespace fuzz {

inline void LoopbackOnly() {
    for (const char* name : {"ALL_PROXY", "all_proxy", "http_proxy", "HTTPS_PROXY", "https_proxy"})
        setenv(name, "http://127.0.0.1:9", 1);
    NetUtil::metaLiveBaseUrl = "http://127.0.0.1:9/";
    NetUtil::metaQaBaseUrl = "http://127.0.0.1:9/";
    NetUtil::mpUrl = "ws://127.0.0.1:9/";
    for (std::string* url :
         {&NetUtil::szCDNUrl, &NetUtil::szCDNDataUrl, &NetUtil::szCDNBundleUrl, &NetUtil::szAuthUrl,
          &NetUtil::szCompareUrl, &NetUtil::szDeleteMemberUrl, &NetUtil::szSwapMemberUrl})
        *url = "http://127.0.0.1:9/";
}

}  // namespace fuzz
