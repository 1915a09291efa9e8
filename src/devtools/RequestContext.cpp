#include "devtools/RequestContext.h"

#include <algorithm>

#include "engine/RegularFile.h"

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

}  // namespace

std::optional<std::string> ConsoleRequest::Param(std::string_view name) const {
    for (const auto& [key, value] : params)
        if (key == name) return value;
    return std::nullopt;
}

std::optional<std::string> ConsoleRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (EqualsIgnoringCase(key, name)) return value;
    return std::nullopt;
}

RequestContext::RequestContext(ConsoleRequest req, std::string requestPath)
    : request(std::move(req)), path(std::move(requestPath)) {
    if (path == "/") path = "/index.html";
}

void RequestContext::WriteString(std::string_view text, std::string_view contentType) {
    response.status = 200;
    if (text.empty()) return;
    response.contentType = std::string(contentType);
    response.body = std::string(text);
}

void RequestContext::WriteBytes(std::string bytes, std::string_view contentType) {
    response.status = 200;
    response.contentType = std::string(contentType);
    response.body = std::move(bytes);
}

bool RequestContext::WriteFile(const std::filesystem::path& file, std::string_view contentType,
                               bool download) {
    // A plain file only, read without blocking (a FIFO would hold the listener thread).
    auto bytes = engine::ReadRegularFile(file);
    if (!bytes) return false;
    WriteBytes(std::move(*bytes), contentType);
    if (download)
        response.headers.emplace_back("Content-disposition",
                                      "attachment; filename=" + file.filename().string());
    return true;
}
