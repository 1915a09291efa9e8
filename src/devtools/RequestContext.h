// The development console's request facility: one request as the console routes it (method,
// decoded path, query parameters), the reply being built, and the route records. It knows no
// HTTP library: the console server fills a context from the listener and sends its reply.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct ConsoleRequest {
    std::string method;
    // The request's query parameters, decoded, in order.
    std::vector<std::pair<std::string, std::string>> params;
    std::vector<std::pair<std::string, std::string>> headers;

    // The first value of the parameter, or none when absent.
    std::optional<std::string> Param(std::string_view name) const;
    // The first header of that name, compared without regard to ASCII case.
    std::optional<std::string> Header(std::string_view name) const;
};

struct ConsoleResponse {
    int32_t status = 200;
    std::string contentType;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

class RequestContext {
public:
    RequestContext() = default;
    // path: the request path with percent-escapes decoded; "/" becomes "/index.html".
    RequestContext(ConsoleRequest request, std::string path);

    ConsoleRequest request;
    ConsoleResponse response;
    std::string path;
    // The groups of the current route's match (group 0 the whole path).
    std::vector<std::string> match;
    // Set by a handler that declines the request.
    bool pass = false;
    // The route where matching resumes.
    int32_t currentRoute = 0;
    // The console's web-files folder.
    std::filesystem::path fileRoot;

    // Status 200; an empty text writes nothing more (no content type).
    void WriteString(std::string_view text, std::string_view contentType);
    void WriteBytes(std::string bytes, std::string_view contentType);
    // Status 200 with the file's bytes; a download adds "Content-disposition". False (and
    // nothing written) when the file cannot be read.
    bool WriteFile(const std::filesystem::path& file, std::string_view contentType, bool download);
};

struct ConsoleRoute {
    std::string pattern;
    std::regex route;    // matched against the path, without regard to case
    std::regex methods;  // matched against the method
    bool runOnMainThread = false;
    std::function<void(RequestContext&)> handler;
};

// A handler with its route mark, as the console's route table is made from.
struct ConsoleRouteMark {
    std::string typeName;
    std::string methodName;
    std::string route;  // a regular expression; empty or malformed: left out, with an error line
    std::string methods = "(GET|HEAD)";
    bool runOnMainThread = true;
    std::function<void(RequestContext&)> handler;
};
