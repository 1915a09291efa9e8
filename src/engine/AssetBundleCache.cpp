/*
 * Packs assets into a single-file container and keeps downloaded containers on disk by address and
 * version. Fetch downloads and hands the body to Store, which checks that it parses before writing
 * it; OpenFromCache finds the file again and OpenFromFile turns it into a loaded AssetBundle.
 * Failures come back as text through an optional error pointer, while storage faults are also
 * noted in one shared record that LastStoreFault reads. BundleFile decides the path for both
 * storing and opening, so the two agree.
 */
#include "engine/AssetBundleCache.h"

#include <charconv>
#include <chrono>
#include <fstream>
#include <sstream>
#include <system_error>

#include "base/SocketJSONObject.h"
#include "engine/AssetBundle.h"
#include "engine/DataPaths.h"
#include "engine/Log.h"
#include "engine/StorageWrite.h"
#include "engine/device/Crypto.h"
#include "engine/host/JsonText.h"

namespace engine {

namespace {

// Write and Read share this mark, so changing it makes containers already in the cache unreadable.
constexpr std::string_view kMagic = "TOVB1";

std::optional<std::filesystem::path>& rootOverride() {
    static std::optional<std::filesystem::path> p;
    return p;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Text(const SocketJSONObject& o, std::string_view key) {
    auto v = o.GetField(key);
    if (!v || !v->IsString()) return std::nullopt;
    return JsonText::Unescape(v->str());
}

std::optional<int64_t> Int(const SocketJSONObject& o, std::string_view key) {
    auto v = o.GetField(key);
    if (!v || !v->IsNumber()) return std::nullopt;
    return v->ExactInteger();
}

// The constant false lets a bool function record its reason and fail in one return statement; a
// null error pointer is accepted.
bool SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

StorageFault& LastFault() {
    static StorageFault fault = StorageFault::None;
    return fault;
}

void NoteFault(StorageFault fault) {
    LastFault() = fault;
}

}  // namespace

Hash128 Hash128::Parse(std::string_view text) {
    Hash128 h;
    // Thirty-two hex digits are taken as the hash itself, sixteen for each half, so ToString gives
    // the same digits back in lower case.
    if (text.size() == 32) {
        bool hex = true;
        for (size_t i = 0; i < 32 && hex; ++i) {
            int v = Hex(text[i]);
            if (v < 0) {
                hex = false;
                break;
            }
            uint64_t& half = i < 16 ? h.hi : h.lo;
            half = (half << 4) | static_cast<uint64_t>(v);
        }
        if (hex) return h;
        h = {};
    }
    // Other text, including 32 characters with a non-hex one among them, is hashed instead. A
    // version such as "17" thus becomes its MD5 digest, not the number 17. The first digest byte
    // ends up as the highest byte of hi.
    auto md5 = Crypto::Md5(Crypto::AsBytes(text));
    for (int i = 0; i < 8; ++i) h.hi = (h.hi << 8) | md5[static_cast<size_t>(i)];
    for (int i = 8; i < 16; ++i) h.lo = (h.lo << 8) | md5[static_cast<size_t>(i)];
    return h;
}

std::string Hash128::ToString() const {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s;
    s.reserve(32);
    // Goes from the top four bits down and keeps leading zeros, so the text is 32 characters long
    // whatever the value. A lo of 0x1F prints as fourteen zeros and "1f".
    for (int i = 60; i >= 0; i -= 4) s.push_back(kHex[(hi >> i) & 0xF]);
    for (int i = 60; i >= 0; i -= 4) s.push_back(kHex[(lo >> i) & 0xF]);
    return s;
}

// ---- container ------------------------------------------------------------------------------

std::string BundleContainer::Write() const {
    std::string payload;
    auto list = SocketJSONObject::arr();
    for (const BundleAsset& a : assets) {
        auto e = SocketJSONObject::obj();
        e->AddField("name", std::string_view(a.name));
        if (a.kind == BundleAsset::Kind::Template) {
            e->AddField("kind", "template");
            e->AddField("template", std::string_view(a.templateName));
        } else {
            e->AddField("kind", a.kind == BundleAsset::Kind::Text ? "text" : "binary");
            // The offset is the payload length before this asset's bytes are appended. A 5-byte
            // text followed by a 3-byte binary gives offsets 0 and 5 and a total size of 8.
            e->AddField("offset", static_cast<int64_t>(payload.size()));
            e->AddField("length", static_cast<int64_t>(a.bytes.size()));
            payload += a.bytes;
        }
        list->Add(e);
    }
    auto manifest = SocketJSONObject::obj();
    manifest->AddField("name", std::string_view(name));
    manifest->AddField("version", std::string_view(version));
    manifest->AddField("size", static_cast<int64_t>(payload.size()));
    manifest->AddField("assets", list);
    std::string out(kMagic);
    out += '\n';
    // Read ends the manifest at the first newline, so the printed JSON has to stay on one line.
    out += manifest->Print();
    out += '\n';
    out += payload;
    return out;
}

std::optional<BundleContainer> BundleContainer::Read(std::string_view bytes, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<BundleContainer> {
        SetError(error, std::move(why));
        return std::nullopt;
    };
    if (bytes.size() < kMagic.size() + 1 || bytes.substr(0, kMagic.size()) != kMagic ||
        bytes[kMagic.size()] != '\n')
        return fail("not a bundle container");
    const size_t start = kMagic.size() + 1;
    // Only this first newline counts; the payload after it may hold newlines of its own.
    const size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) return fail("the manifest line is not terminated");
    auto manifest = SocketJSONObject::Create(bytes.substr(start, end - start));
    if (!manifest || !manifest->IsObject()) return fail("the manifest is not a JSON object");
    std::string_view payload = bytes.substr(end + 1);

    BundleContainer c;
    auto name = Text(*manifest, "name");
    auto version = Text(*manifest, "version");
    auto size = Int(*manifest, "size");
    auto assets = manifest->GetField("assets");
    if (!name || !version || !size || !assets || !assets->IsArray())
        return fail("the manifest lacks name, version, size or assets");
    // Catches a file that was cut short or has extra bytes before any asset is taken from it.
    if (*size != static_cast<int64_t>(payload.size()))
        return fail("the payload size differs from the manifest's");
    c.name = *name;
    c.version = *version;
    for (const auto& e : assets->list()) {
        if (!e || !e->IsObject()) return fail("an asset entry is not an object");
        BundleAsset a;
        auto assetName = Text(*e, "name");
        auto kind = Text(*e, "kind");
        if (!assetName || assetName->empty() || !kind) return fail("an asset has no name or kind");
        a.name = *assetName;
        if (*kind == "template") {
            auto t = Text(*e, "template");
            if (!t || t->empty()) return fail("template asset " + a.name + " names no template");
            a.kind = BundleAsset::Kind::Template;
            a.templateName = *t;
        } else if (*kind == "text" || *kind == "binary") {
            auto offset = Int(*e, "offset");
            auto length = Int(*e, "length");
            // Both numbers are known to be non-negative before the sum, and two such int64 values
            // can't overflow uint64. With an 8-byte payload, offset 5 and length 3 pass, while
            // offset 5 and length 4 fail.
            if (!offset || !length || *offset < 0 || *length < 0 ||
                static_cast<uint64_t>(*offset) + static_cast<uint64_t>(*length) > payload.size())
                return fail("asset " + a.name + " lies outside the payload");
            a.kind = *kind == "text" ? BundleAsset::Kind::Text : BundleAsset::Kind::Binary;
            a.bytes = std::string(payload.substr(static_cast<size_t>(*offset), static_cast<size_t>(*length)));
        } else {
            return fail("asset " + a.name + " has an unknown kind");
        }
        c.assets.push_back(std::move(a));
    }
    return c;
}

// ---- cache ------------------------------------------------------------------------------------

std::filesystem::path AssetBundleCache::root() {
    if (rootOverride()) return *rootOverride();
    return DataPaths::temporaryCachePath() / "bundles";
}

void AssetBundleCache::SetRoot(const std::filesystem::path& path) {
    rootOverride() = path;
}

bool AssetBundleCache::ready() {
    return true;
}

std::string AssetBundleCache::LastSegment(std::string_view url) {
    // Cuts the query and fragment first, since a slash inside them would otherwise be taken for
    // the last one. "maps/town.bin?v=a/b" gives "town.bin"; an address ending in a slash gives an
    // empty segment, which IsValidSegment refuses.
    url = url.substr(0, url.find_first_of("?#"));
    auto slash = url.rfind('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

bool AssetBundleCache::IsValidSegment(std::string_view s) {
    // Refusing a leading dot rules out "." and "..", and the characters allowed below include no
    // slash, so the segment stays a single folder name under root().
    if (s.empty() || s.size() > 200 || s.front() == '.') return false;
    for (char c : s) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// An empty path means the address has no usable last segment, and callers must test for it. Only
// that segment and the version form the path; the rest of the address plays no part.
std::filesystem::path AssetBundleCache::BundleFile(std::string_view url, const Hash128& version) {
    std::string segment = LastSegment(url);
    if (!IsValidSegment(segment)) return {};
    return root() / segment / version.ToString() / "__data";
}

bool AssetBundleCache::IsVersionCached(std::string_view url, const Hash128& version) {
    auto file = BundleFile(url, version);
    std::error_code ec;
    // Tells only that the file exists; its content is parsed when the bundle is opened. The
    // error_code overload turns a file system error into false rather than an exception.
    return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

std::vector<std::filesystem::path> AssetBundleCache::GetAllCachePaths() {
    std::error_code ec;
    auto r = root();
    if (!std::filesystem::is_directory(r, ec)) return {};
    return {r};
}

bool AssetBundleCache::Store(std::string_view url, const Hash128& version, std::string_view bytes,
                             std::string* error) {
    // Cleared first, so a refusal that has nothing to do with storage, such as a bad address,
    // doesn't show the fault of an earlier attempt.
    NoteFault(StorageFault::None);
    auto file = BundleFile(url, version);
    if (file.empty()) return SetError(error, "the bundle address names no valid cache folder");
    std::string why;
    // The parsed result is dropped, as only the verdict matters here. Checking before
    // create_directories means a refused download leaves no folder behind.
    if (!BundleContainer::Read(bytes, &why)) return SetError(error, "the download is not a bundle: " + why);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        NoteFault(StorageFaultOf(ec.value()));
        return SetError(error, "cannot create the cache folder: " + ec.message());
    }
    // Checked to the close (and synced: a full disk may be reported only then), so a write that
    // failed is never renamed into place as a short or empty bundle.
    const StorageWriteResult written = WriteFileReplacing(file, bytes, true);
    if (!written.ok()) {
        NoteFault(written.fault);
        return SetError(error, "cannot store the cache file: " + written.message);
    }
    return true;
}

std::shared_ptr<HttpOperation> AssetBundleCache::Fetch(std::string url, Hash128 version,
                                                       std::function<void(const std::string&)> done,
                                                       CancellationToken token) {
    // A bundle may be large: no limit on the whole transfer, but a stalled one ends.
    HttpRequest request = HttpRequest::Get(url);
    request.stallTimeout = std::chrono::seconds(30);
    return Http::Send(
        std::move(request),
        [url, version, done = std::move(done)](const HttpResponse& r) {
            // A failed transfer never reaches Store, so the old fault has to be cleared here as
            // well.
            NoteFault(StorageFault::None);
            std::string error;
            if (!r.ok())
                error = r.error;
            else
                Store(url, version, r.body, &error);
            // An empty string tells the caller that the bundle was downloaded and stored;
            // otherwise it holds the transfer's error or the reason Store gave.
            if (done) done(error);
        },
        std::move(token));
}

AssetBundle* AssetBundleCache::OpenFromFile(std::string bundleName, const std::filesystem::path& file,
                                            std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        SetError(error, "no cached file " + file.string());
        return nullptr;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string why;
    auto container = BundleContainer::Read(buffer.str(), &why);
    if (!container) {
        SetError(error, why);
        return nullptr;
    }
    // Load comes after the container has parsed, so an unreadable file doesn't leave an empty
    // bundle registered under the name.
    AssetBundle* bundle = AssetBundle::Load(std::move(bundleName));
    if (!bundle) {
        SetError(error, "a bundle of that name is loaded already");
        return nullptr;
    }
    // If two entries share a name, the later one replaces the earlier in the bundle.
    for (auto& a : container->assets) {
        // Copied in its own statement because the call below moves the whole asset away, and the
        // order in which its arguments are evaluated isn't fixed.
        std::string assetName = a.name;
        // Stored as a shared_ptr to const, and the stored type must match exactly: LoadAsset<const
        // BundleAsset> finds the asset, while LoadAsset<BundleAsset> answers nullptr.
        bundle->AddAsset(std::move(assetName), std::make_shared<const BundleAsset>(std::move(a)));
    }
    return bundle;
}

AssetBundle* AssetBundleCache::OpenFromCache(std::string bundleName, std::string_view url,
                                             const Hash128& version, std::string* error) {
    auto file = BundleFile(url, version);
    if (file.empty()) {
        SetError(error, "the bundle address names no valid cache folder");
        return nullptr;
    }
    return OpenFromFile(std::move(bundleName), file, error);
}

StorageFault AssetBundleCache::LastStoreFault() {
    return LastFault();
}

void AssetBundleCache::ResetForTests() {
    rootOverride().reset();
    LastFault() = StorageFault::None;
}

}  // namespace engine
