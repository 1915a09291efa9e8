// TOVFtp: a small synchronous FTP client for the log upload (libcurl). Every operation logs
// in with the user name and password, uses binary and passive mode, keeps the connection for
// the next operation of the same client, and asks for TLS (FTPS), going on in the clear when
// the server does not offer it. Each returns only when its transfer has ended, so callers run
// it on a worker thread. A failure is logged with Debug::LogError and answered as a value.
//
// Remote paths are relative to the login folder; a path or name holding a control character
// (a line break could smuggle in another FTP command) is refused. The login never reaches a
// log: it is passed to libcurl apart from the address.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TOVFtp {
public:
    // The chunk size of file transfers, in bytes.
    static constexpr int32_t bufferSize = 2048;

    // host: the server address with the scheme "ftp://" and the port, without a trailing "/".
    TOVFtp(std::string hostIP, std::string userName, std::string password);
    ~TOVFtp();
    TOVFtp(const TOVFtp&) = delete;
    TOVFtp& operator=(const TOVFtp&) = delete;

    // RETR into the local file (created or overwritten once the server sends the file).
    bool download(std::string_view remoteFile, const std::filesystem::path& localFile);
    // STOR of the local file; logs "upload Success !!  FileName : " + local file on success.
    bool upload(std::string_view remoteFile, const std::filesystem::path& localFile);
    // DELE ("delete" is a keyword here).
    bool deleteFile(std::string_view remoteFile);
    // RNFR and RNTO; the new name is a path relative to the login folder as well.
    bool rename(std::string_view currentFileNameAndPath, std::string_view newFileName);
    bool createDirectory(std::string_view newDirectory);
    // The MDTM and SIZE answers ("20240102030405", "1234"); empty on a failure.
    std::string getFileCreatedDateTime(std::string_view fileName);
    std::string getFileSize(std::string_view fileName);
    // NLST and LIST: the reply's lines, each followed by "|", split at every "|" (so the last
    // part is empty); a failure gives one empty text.
    std::vector<std::string> directoryListSimple(std::string_view directory);
    std::vector<std::string> directoryListDetailed(std::string_view directory);

    // Bounds of one operation, so a dead server cannot hold the worker for long.
    std::chrono::seconds connectTimeout{15};
    std::chrono::seconds stallTimeout{30};

    // One operation's request and sinks (the source file's business).
    struct Transfer;

private:
    bool Perform(Transfer& transfer, std::string_view operation);
    std::vector<std::string> List(std::string_view directory, bool namesOnly, std::string_view operation);
    std::string QuoteReply(std::string_view command, std::string_view path, std::string_view operation);
    bool Quote(const std::vector<std::string>& commands, std::string_view operation);

    std::string host_;
    std::string user_;
    std::string pass_;
    void* curl_ = nullptr;  // one handle: its connection is kept between operations
};
