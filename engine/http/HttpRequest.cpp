// Form encoding by hand (RFC 3986 unreserved characters pass, all else is %XX), so that no
// outside value can add a field or end the body early.
#include "engine/http/HttpRequest.h"

#include <fmt/format.h>

#include <utility>

namespace gravetap::engine {

namespace {

bool IsUnreserved(unsigned char c) noexcept {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

void AppendEncoded(std::string& out, const std::string& text) {
    constexpr const char* Hex = "0123456789ABCDEF";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(Hex[c >> 4U]);
            out.push_back(Hex[c & 0x0FU]);
        }
    }
}

}  // namespace

const char* MethodName(HttpMethod method) noexcept {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Delete:
            return "DELETE";
    }
    return "GET";
}

HttpRequest HttpRequest::Get(std::string path) {
    HttpRequest request;
    request.path = std::move(path);
    return request;
}

HttpRequest HttpRequest::Delete(std::string path) {
    HttpRequest request;
    request.method = HttpMethod::Delete;
    request.path = std::move(path);
    return request;
}

HttpRequest HttpRequest::PostForm(std::string path,
                                  const std::vector<std::pair<std::string, std::string>>& fields) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.path = std::move(path);
    request.body = EncodeForm(fields);
    request.contentType = "application/x-www-form-urlencoded";
    return request;
}

HttpRequest HttpRequest::PostJson(std::string path, std::string json) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.path = std::move(path);
    request.body = std::move(json);
    request.contentType = "application/json";
    return request;
}

std::string HttpReply::Describe() const {
    if (!error.empty()) {
        return error;
    }
    return fmt::format("status {}", status);
}

std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) {
            out.push_back('&');
        }
        AppendEncoded(out, name);
        out.push_back('=');
        AppendEncoded(out, value);
    }
    return out;
}

}  // namespace gravetap::engine
