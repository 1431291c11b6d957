// One request to a peer and what came of it: the reply's status and body, or why there is none.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace gravetap::engine {

enum class HttpMethod { Get, Post, Delete };

/// "GET", "POST" or "DELETE".
[[nodiscard]] const char* MethodName(HttpMethod method) noexcept;

struct HttpRequest {
    [[nodiscard]] static HttpRequest Get(std::string path);
    [[nodiscard]] static HttpRequest Delete(std::string path);
    /// A POST of the fields, form-encoded.
    [[nodiscard]] static HttpRequest PostForm(std::string path,
                                              const std::vector<std::pair<std::string, std::string>>& fields);
    [[nodiscard]] static HttpRequest PostJson(std::string path, std::string json);

    HttpMethod method = HttpMethod::Get;
    /// Path and query under the client's base address, starting with '/'.
    std::string path = "/";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string contentType;
};

struct HttpReply {
    int status = 0;
    std::string body;
    /// Empty when a whole reply arrived; otherwise what went wrong (no connection, too slow, too
    /// big, a redirect), and the body is empty.
    std::string error;

    /// A whole reply with a 2xx status.
    [[nodiscard]] bool IsSuccess() const noexcept { return error.empty() && status >= 200 && status < 300; }
    /// The error, or the status when the peer refused.
    [[nodiscard]] std::string Describe() const;
};

/// `application/x-www-form-urlencoded` text of the fields, each name and value percent-encoded.
[[nodiscard]] std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace gravetap::engine
