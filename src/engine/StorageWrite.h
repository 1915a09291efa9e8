// Writing a file of the device's storage whole or not at all, and telling a storage that cannot
// take files (full, or not writable) from other failures.
//
// The bytes go to a temporary file beside the target; every step is checked (each write, the
// close, and when asked a sync, after which the system has reported any full disk it deferred),
// and only then is the temporary renamed over the target. A failure at any step removes the temporary and
// leaves the stored file as it was: a write that failed never replaces a good file, not even with a short or
// empty one. Never throws; any thread.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class StorageFault {
    None,
    Full,         // no space left, a quota reached, or a file-size limit
    NotWritable,  // a read-only file system, or the folder refuses new files
    Other,        // any other failure (an I/O error, a missing folder, ...)
};

struct StorageWriteResult {
    int error = 0;  // the errno of the failing step; 0 when the file was written
    StorageFault fault = StorageFault::None;
    std::string message;  // the failing step and the system's words; empty on success

    bool ok() const { return error == 0; }
};

StorageFault StorageFaultOf(int error);

// sync: the bytes are on the disk before the rename (worth it for large files fetched once).
StorageWriteResult WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes,
                                      bool sync = false);

}  // namespace engine
