// A small HTTP client for the console's tests (libcurl), and a way to wait for a reply while
// the main thread keeps running frames (main-thread routes are answered inside a frame).
#pragma once

#include <curl/curl.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// The status is filled in only when the whole transfer succeeds, so after a timeout it is still 0
// although part of a body may already be here. Check the status before trusting the body.
struct ConsoleReply {
    long status = 0;  // 0: no reply (connection refused)
    std::string body;
    std::vector<std::string> headers;  // "Name: value" lines

    // Matches the start of a line, so "Content-Type: text/html" also finds a line that goes on
    // with a charset. Upper and lower case must agree, in the header's name too.
    bool HasHeader(std::string_view line) const {
        for (const auto& h : headers)
            if (h.rfind(line, 0) == 0) return true;
        return false;
    }
};

inline ConsoleReply ConsoleGet(const std::string& url, const std::string& method = "GET",
                               const std::vector<std::string>& headers = {}) {
    ConsoleReply reply;
    CURL* c = curl_easy_init();
    if (!c) return reply;
    curl_slist* list = nullptr;
    for (const auto& h : headers) list = curl_slist_append(list, h.c_str());
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    // Requests run on threads beside the main one, where libcurl must not use signals for its
    // timeouts.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Shorter than the 45 seconds for which ConsoleRequestWhileFraming runs frames, so a stuck
    // request ends by itself while frames still run.
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 40L);
    // Without this libcurl folds "/../" out of the path before sending, and the server would never
    // see such a path.
    curl_easy_setopt(c, CURLOPT_PATH_AS_IS, 1L);
    if (method == "HEAD")
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    else if (method != "GET")
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, method.c_str());
    if (list) curl_easy_setopt(c, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(
        c, CURLOPT_WRITEFUNCTION, +[](char* d, size_t s, size_t n, void* u) {
            // Any count other than the bytes handed over makes libcurl abort the transfer.
            static_cast<std::string*>(u)->append(d, s * n);
            return s * n;
        });
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &reply.body);
    curl_easy_setopt(
        c, CURLOPT_HEADERFUNCTION, +[](char* d, size_t s, size_t n, void* u) {
            std::string line(d, s * n);
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
            static_cast<std::vector<std::string>*>(u)->push_back(line);
            return s * n;
        });
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &reply.headers);
    if (curl_easy_perform(c) == CURLE_OK) curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply.status);
    // libcurl keeps only a pointer to the list, so it may be freed only after the request is done.
    // A null list is accepted.
    curl_slist_free_all(list);
    curl_easy_cleanup(c);
    return reply;
}

// Sends the request on a thread of its own and runs frames (frame()) until it is answered.
inline ConsoleReply ConsoleRequestWhileFraming(const std::function<void()>& frame, std::string url,
                                               std::string method = "GET",
                                               std::vector<std::string> headers = {}) {
    auto reply = std::async(std::launch::async, [=] { return ConsoleGet(url, method, headers); });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(45);
    while (reply.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready &&
           std::chrono::steady_clock::now() < until)
        frame();
    return reply.get();
}

inline std::string UrlEncode(std::string_view text) {
    std::string out;
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (unsigned char ch : text) {
        if (std::isalnum(ch) || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
            out.push_back(static_cast<char>(ch));
        } else {
            out.push_back('%');
            // The high half of the byte comes first: '/' is 0x2F and becomes "%2F".
            out.push_back(kHex[ch >> 4]);
            out.push_back(kHex[ch & 15]);
        }
    }
    return out;
}
