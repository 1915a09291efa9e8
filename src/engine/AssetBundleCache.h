// The versioned on-device cache of asset bundles and the client's own bundle container.
//
// A bundle version is named by its download URL and a 128-bit version key parsed from the URL's
// last "/"-segment (name-os-version). The cache keeps one folder per version below its root,
// named after that segment; inside it a folder named by the key as 32 lower-case hexadecimal
// digits; inside that the bundle file "__data":  <root>/<segment>/<key>/__data.
//
// The container ("TOVB1"): a first line with the magic, a second line with the manifest (compact
// JSON: "name", "version", "size" of the payload in bytes, and "assets", each with "name",
// "kind" ("template", "text" or "binary"), "template" for a template or "offset" and "length"
// into the payload), then the payload. Opening a cached bundle makes a loaded engine::AssetBundle
// whose assets are std::shared_ptr<const engine::BundleAsset>.
//
// Segments come from the server: only letters, digits, '.', '_' and '-' (not starting with '.')
// are taken, so no segment can reach outside the cache root. A download is checked as a
// container before it is stored, and stored under a temporary name first, so the cache never
// holds a half-written or foreign file under a version's name.
//
// Main thread only, except the transfers, which run on the HTTP workers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/StorageWrite.h"
#include "engine/WorkerPool.h"
#include "engine/device/Http.h"

namespace engine {

class AssetBundle;

struct Hash128 {
    uint64_t hi = 0;
    uint64_t lo = 0;
    // The key of a text: its 32 hexadecimal digits when it is one, else the MD5 of its bytes.
    static Hash128 Parse(std::string_view text);
    std::string ToString() const;  // 32 lower-case hexadecimal digits
    bool operator==(const Hash128&) const = default;
};

struct BundleAsset {
    enum class Kind { Template, Text, Binary };
    Kind kind = Kind::Binary;
    std::string name;
    std::string templateName;  // Template: the registered template that builds the object
    std::string bytes;         // Text and Binary
};

struct BundleContainer {
    std::string name;
    std::string version;
    std::vector<BundleAsset> assets;

    std::string Write() const;
    // The container of those bytes, or none with the reason in *error.
    static std::optional<BundleContainer> Read(std::string_view bytes, std::string* error = nullptr);
};

class AssetBundleCache {
public:
    // <temporary cache folder>/bundles unless set.
    static std::filesystem::path root();
    static void SetRoot(const std::filesystem::path& path);
    // The cache can be used (the platform's cache reports ready).
    static bool ready();

    // The last "/"-segment of a URL (without a query).
    static std::string LastSegment(std::string_view url);
    static bool IsValidSegment(std::string_view segment);
    // <root>/<segment>/<key>/__data; empty for a URL whose segment is not valid.
    static std::filesystem::path BundleFile(std::string_view url, const Hash128& version);
    static bool IsVersionCached(std::string_view url, const Hash128& version);
    // The cache's folders (its root), as the platform lists them; empty while there is none.
    static std::vector<std::filesystem::path> GetAllCachePaths();

    // GETs the URL; a body that reads as a container is stored under the version. done runs on
    // the main thread with an empty text on success, else the error (also when the token was not
    // cancelled by then: a cancelled token ends it silently).
    static std::shared_ptr<HttpOperation> Fetch(std::string url, Hash128 version,
                                                std::function<void(const std::string& error)> done,
                                                CancellationToken token = {});
    // Stores bytes as the cached version (checked as a container first). A write that fails
    // leaves the cache as it was; LastStoreFault then tells a storage that is full or not
    // writable from other failures.
    static bool Store(std::string_view url, const Hash128& version, std::string_view bytes,
                      std::string* error);
    // The storage fault of the last Store (None when it succeeded or failed for another reason).
    // Main thread, read in the fetch's done callback.
    static StorageFault LastStoreFault();

    // Opens the cached version as a loaded bundle named bundleName; nullptr with the reason.
    static AssetBundle* OpenFromCache(std::string bundleName, std::string_view url, const Hash128& version,
                                      std::string* error = nullptr);
    static AssetBundle* OpenFromFile(std::string bundleName, const std::filesystem::path& file,
                                     std::string* error = nullptr);

    // Back to the default root. Tests only.
    static void ResetForTests();
};

}  // namespace engine
