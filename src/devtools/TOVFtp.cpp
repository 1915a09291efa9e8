/*
 * Runs FTP downloads, uploads, file commands and listings over one reused curl handle. Each public
 * operation refuses remote paths with control characters, then describes its work in a Transfer
 * and hands that to Perform, which sets up the handle and blocks until curl is done. The thunks
 * lead curl's C callbacks back to that Transfer, which lives on the caller's stack for the one
 * call. Deleting, renaming, making folders and asking for size or time go out as raw commands, and
 * the last two read their answer from the collected reply lines. The handle is shared without a
 * lock, so one client must not run two operations at once.
 */
#include "devtools/TOVFtp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <utility>

#include "diagnostics/Debug.h"

namespace {

CURL* Handle(void* p) {
    return static_cast<CURL*>(p);
}

// A remote path or name: no control character may reach the FTP command line.
bool SafeName(std::string_view text) {
    // The cast matters where char is signed: a UTF-8 byte such as 0xEA would be negative, count as
    // below 0x20 and get a Korean name refused.
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// Percent-encodes everything but the unreserved characters and the folder separators.
std::string EncodePath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    // Bytes are read unsigned so that c >> 4 stays within 0 to 15 as an index. A space (0x20)
    // becomes "%20", and the byte 0xEA becomes "%EA"; multi-byte characters are encoded byte by
    // byte.
    for (unsigned char c : path) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~' || c == '/') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

std::string TrimLineEnd(std::string line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

// Names only the operation; the refused path itself stays out of the log.
void LogRefusedName(std::string_view operation) {
    Debug::LogError("TOVFtp " + std::string(operation) +
                    ": a remote path holds a control character; refused");
}

}  // namespace

// The request and sinks of a single Perform call. The callbacks capture the caller's locals by
// reference, so a Transfer must not outlive the function that fills it.
struct TOVFtp::Transfer {
    std::string url;
    bool upload = false;
    bool nobody = false;
    bool dirListOnly = false;
    // Raw FTP commands, sent in this order before any transfer; their paths are not
    // percent-encoded.
    std::vector<std::string> quote;
    std::function<size_t(const char*, size_t)> write;  // answers the bytes taken
    std::function<size_t(char*, size_t)> read;         // answers the bytes given, 0 at the end
    std::vector<std::string> replies;                  // the server's reply lines
};

namespace {

// Without a sink the data is dropped but still reported as taken, because curl aborts a transfer
// when the count returned differs from the count offered.
size_t WriteThunk(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<TOVFtp::Transfer*>(user);
    const size_t n = size * count;
    return t->write ? t->write(data, n) : n;
}

size_t ReadThunk(char* buffer, size_t size, size_t count, void* user) {
    auto* t = static_cast<TOVFtp::Transfer*>(user);
    // Curl may offer a larger buffer, but no more than bufferSize bytes are given per call.
    // Returning 0 tells curl that the upload is complete.
    const size_t room = std::min<size_t>(size * count, TOVFtp::bufferSize);
    return t->read ? t->read(buffer, room) : 0;
}

size_t HeaderThunk(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<TOVFtp::Transfer*>(user);
    const size_t n = size * count;
    // The data has no terminating zero, so the string is built from its length. Replies are stored
    // without line ends, which lets QuoteReply hand on the rest of a line as it is.
    t->replies.push_back(TrimLineEnd(std::string(data, n)));
    return n;
}

}  // namespace

TOVFtp::TOVFtp(std::string hostIP, std::string userName, std::string password)
    : host_(std::move(hostIP)), user_(std::move(userName)), pass_(std::move(password)) {
    while (!host_.empty() && host_.back() == '/') host_.pop_back();
    curl_ = curl_easy_init();
}

TOVFtp::~TOVFtp() {
    if (curl_) curl_easy_cleanup(Handle(curl_));
}

// Applies the Transfer to the handle, runs it to its end and logs a failure under the operation's
// name. All options are set again on each call, since the reset clears them.
bool TOVFtp::Perform(Transfer& transfer, std::string_view operation) {
    if (!curl_) {
        Debug::LogError("TOVFtp " + std::string(operation) + " failed: the FTP client could not be created");
        return false;
    }
    CURL* c = Handle(curl_);
    // Reset keeps the open connection, so the next operation reuses it.
    curl_easy_reset(c);
    char errorText[CURL_ERROR_SIZE] = {};
    curl_slist* quote = nullptr;
    // curl_slist_append copies the text, but the list itself must stay alive until the transfer
    // has ended.
    for (const std::string& command : transfer.quote) quote = curl_slist_append(quote, command.c_str());

    curl_easy_setopt(c, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    curl_easy_setopt(c, CURLOPT_USERNAME, user_.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, pass_.c_str());
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L);
    // Paths go whole into each command and the session stays in the login folder, so the
    // commands of a kept connection mean the same as on a fresh one.
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(c, CURLOPT_TCP_KEEPALIVE, 1L);
    // Keeps curl from using signals for its timeouts, which is needed when it runs in a program
    // with several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout.count()));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(stallTimeout.count()));
    // Together with the next option this ends a transfer that stays below 1 byte per second for
    // stallTimeout (30 s by default). A slow transfer that keeps moving has no overall limit.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(stallTimeout.count()));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_BUFFERSIZE, static_cast<long>(bufferSize));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &WriteThunk);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &HeaderThunk);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &transfer);
    if (transfer.upload) {
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, &ReadThunk);
        curl_easy_setopt(c, CURLOPT_READDATA, &transfer);
    }
    if (transfer.nobody) curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    if (transfer.dirListOnly) curl_easy_setopt(c, CURLOPT_DIRLISTONLY, 1L);
    if (quote) curl_easy_setopt(c, CURLOPT_QUOTE, quote);

    const CURLcode result = curl_easy_perform(c);
    // The handle outlives this call, so its pointers to the list and to the local error buffer are
    // cleared before both go away.
    curl_easy_setopt(c, CURLOPT_QUOTE, nullptr);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, nullptr);
    curl_slist_free_all(quote);
    if (result == CURLE_OK) return true;
    // Curl does not fill the error buffer for every failure; the general text for the result code
    // stands in then.
    const std::string why = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(result));
    Debug::LogError("TOVFtp " + std::string(operation) + " failed: " + why);
    return false;
}

bool TOVFtp::download(std::string_view remoteFile, const std::filesystem::path& localFile) {
    if (!SafeName(remoteFile)) {
        LogRefusedName("download");
        return false;
    }
    Transfer t;
    t.url = host_ + "/" + EncodePath(remoteFile);
    // The local file is made once the server answers with data, as a refused RETR leaves none.
    std::ofstream out;
    bool writeFailed = false;
    // Opens the file on the first call and only answers its state on later ones, so that each
    // chunk can call it.
    auto open = [&] {
        if (!out.is_open()) out.open(localFile, std::ios::binary | std::ios::trunc);
        return out.is_open();
    };
    t.write = [&](const char* data, size_t n) -> size_t {
        if (!open() || !out.write(data, static_cast<std::streamsize>(n))) {
            writeFailed = true;
            // Taking 0 bytes makes curl abort; writeFailed then tells this local fault from one of
            // the server or the network.
            return 0;
        }
        return n;
    };
    const bool ok = Perform(t, "download");
    // An empty remote file never calls the write sink, so the empty local file is created here.
    if (ok && !open()) writeFailed = true;
    out.close();
    if (writeFailed) {
        Debug::LogError("TOVFtp download: could not write the local file " + localFile.string());
        return false;
    }
    return ok;
}

bool TOVFtp::upload(std::string_view remoteFile, const std::filesystem::path& localFile) {
    if (!SafeName(remoteFile)) {
        LogRefusedName("upload");
        return false;
    }
    std::ifstream in(localFile, std::ios::binary);
    if (!in) {
        Debug::LogError("TOVFtp upload failed: cannot open the local file " + localFile.string());
        return false;
    }
    Transfer t;
    t.url = host_ + "/" + EncodePath(remoteFile);
    t.upload = true;
    // A short read at the end of the file is normal. A 5000-byte file goes out as 2048, 2048 and
    // 904 bytes when curl offers that much room, and the next call gives 0, which ends the upload.
    t.read = [&](char* buffer, size_t room) -> size_t {
        in.read(buffer, static_cast<std::streamsize>(room));
        return static_cast<size_t>(in.gcount());
    };
    if (!Perform(t, "upload")) return false;
    Debug::Log("upload Success !!  FileName : " + localFile.string(), DLogType::Log);
    return true;
}

// Sends commands without moving file data: nobody suppresses the listing that the folder URL would
// otherwise fetch. Curl stops at the first command the server refuses, and the whole call then
// fails.
bool TOVFtp::Quote(const std::vector<std::string>& commands, std::string_view operation) {
    Transfer t;
    t.url = host_ + "/";
    t.nobody = true;
    t.quote = commands;
    return Perform(t, operation);
}

bool TOVFtp::deleteFile(std::string_view remoteFile) {
    if (!SafeName(remoteFile)) {
        LogRefusedName("delete");
        return false;
    }
    return Quote({"DELE " + std::string(remoteFile)}, "delete");
}

bool TOVFtp::rename(std::string_view currentFileNameAndPath, std::string_view newFileName) {
    if (!SafeName(currentFileNameAndPath) || !SafeName(newFileName)) {
        LogRefusedName("rename");
        return false;
    }
    // RNTO must directly follow its RNFR on the same connection, so both go in one list; if RNFR
    // is refused, RNTO is not sent.
    return Quote({"RNFR " + std::string(currentFileNameAndPath), "RNTO " + std::string(newFileName)},
                 "rename");
}

bool TOVFtp::createDirectory(std::string_view newDirectory) {
    if (!SafeName(newDirectory)) {
        LogRefusedName("createDirectory");
        return false;
    }
    return Quote({"MKD " + std::string(newDirectory)}, "createDirectory");
}

std::string TOVFtp::QuoteReply(std::string_view command, std::string_view path, std::string_view operation) {
    if (!SafeName(path)) {
        LogRefusedName(operation);
        return {};
    }
    Transfer t;
    t.url = host_ + "/";
    t.nobody = true;
    // Servers answer SIZE only in binary mode.
    t.quote = {"TYPE I", std::string(command) + " " + std::string(path)};
    if (!Perform(t, operation)) return {};
    // The replies can also hold those to the login and to TYPE, so the search runs from the newest
    // back. Code 213 carries the answer to both SIZE and MDTM: "213 1234" gives "1234".
    for (auto it = t.replies.rbegin(); it != t.replies.rend(); ++it) {
        if (it->rfind("213 ", 0) == 0) return it->substr(4);
    }
    Debug::LogError("TOVFtp " + std::string(operation) + " failed: the server gave no answer");
    return {};
}

std::string TOVFtp::getFileCreatedDateTime(std::string_view fileName) {
    return QuoteReply("MDTM", fileName, "getFileCreatedDateTime");
}

std::string TOVFtp::getFileSize(std::string_view fileName) {
    return QuoteReply("SIZE", fileName, "getFileSize");
}

std::vector<std::string> TOVFtp::List(std::string_view directory, bool namesOnly,
                                      std::string_view operation) {
    if (!SafeName(directory)) {
        LogRefusedName(operation);
        return {std::string()};
    }
    Transfer t;
    std::string dir = EncodePath(directory);
    // The closing slash makes curl list a folder instead of fetching a file: "logs" becomes
    // "logs/". An empty directory stays empty and lists the login folder.
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    t.url = host_ + "/" + dir;
    t.dirListOnly = namesOnly;
    std::string body;
    t.write = [&body](const char* data, size_t n) -> size_t {
        body.append(data, n);
        return n;
    };
    if (!Perform(t, operation)) return {std::string()};

    // Every line followed by the separator, then split at each separator.
    std::string joined;
    size_t start = 0;
    while (start < body.size()) {
        size_t end = body.find('\n', start);
        // The last line may come without a line break; it then runs to the end of the body.
        if (end == std::string::npos) end = body.size();
        joined += TrimLineEnd(body.substr(start, end - start));
        joined += '|';
        start = end + 1;
    }
    // For example "a\r\nb\r\n" is joined to "a|b|" and split into "a", "b" and "". An empty
    // listing gives one empty part, the same result as a failure.
    std::vector<std::string> parts;
    start = 0;
    for (;;) {
        const size_t bar = joined.find('|', start);
        if (bar == std::string::npos) {
            parts.push_back(joined.substr(start));
            break;
        }
        parts.push_back(joined.substr(start, bar - start));
        start = bar + 1;
    }
    return parts;
}

std::vector<std::string> TOVFtp::directoryListSimple(std::string_view directory) {
    return List(directory, true, "directoryListSimple");
}

std::vector<std::string> TOVFtp::directoryListDetailed(std::string_view directory) {
    return List(directory, false, "directoryListDetailed");
}
