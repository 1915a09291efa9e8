// The replay reader: gzip, the byte-order marks and UTF-16/32 texts, the replay's JSON (a list
// of to-client battle messages, or a JSON string holding it) and the replay record built from it.
// Input: a gzip stream, or (anything else) the decompressed text, which is also tried gzipped.
#include <zlib.h>

#include <memory>
#include <span>
#include <string>

#include "FuzzWorld.h"
#include "battle/rules/GameStartInfo.h"
#include "data/ReplayDownload.h"
#include "data/SerializeManager.h"

namespace {

std::string Gzip(std::string_view text) {
    z_stream z{};
    deflateInit2(&z, 1, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, text.size()) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

std::shared_ptr<BattleCommon::GameStartInfo> StartInfo(bool dummy) {
    using namespace BattleCommon;
    auto info = std::make_shared<GameStartInfo>();
    auto m = std::make_shared<BattleUserStartInfo>();
    m->UserID = 1;
    m->BattleArea = BattleArea::My;
    auto e = std::make_shared<BattleUserStartInfo>();
    e->UserID = 2;
    e->BattleArea = BattleArea::Enemy;
    e->IsDummy = dummy;
    info->UserInfo = {m, e};
    return info;
}

void Read(std::span<const uint8_t> gzip) {
    std::string why;
    auto text = GZipReader::DecompressGZipString(gzip, &why);
    if (!text) return;
    for (bool dummy : {false, true}) {
        auto messages = ReplayDownload::ReplayMessages(*text, dummy, &why);
        if (!messages) continue;
        auto info = StartInfo(dummy);
        (void)ReplayDownload::BuildReplay(*messages, *info, &why);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietWorld();
    if (size >= 2 && data[0] == 0x1f && data[1] == 0x8b) {
        Read({data, size});
    } else {
        const std::string gz = Gzip(fuzz::Bytes(data, size));
        Read({reinterpret_cast<const uint8_t*>(gz.data()), gz.size()});
    }
    return 0;
}
