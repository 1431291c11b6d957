// A blocking HTTP client to one base address (http or https), with every wait bounded: the
// connection, each read and write, the reply's body, and the whole exchange (twice the timeout). Redirects
// are not followed and a reply above the size limit is cut off: both are errors of that request, never
// exceptions.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/http/HttpRequest.h"

namespace gravetap::engine {

struct HttpClientSettings {
    /// "http://host:port" or "https://host"; a path after the host is not allowed.
    std::string baseAddress;
    /// Longest wait for the connection, for each read or write and for the body, seconds; the whole
    /// exchange is stopped after twice this.
    double timeoutSeconds = 5.0;
    /// Largest reply body accepted, bytes.
    std::size_t maxReplyBytes = 1U << 20U;
};

/// True for "http://host[:port]" and "https://host[:port]" with nothing after the host.
[[nodiscard]] bool IsPlainBaseAddress(std::string_view address);

class HttpClient {
public:
    explicit HttpClient(HttpClientSettings settings);
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    /// Blocks until the reply, an error or the deadline; never throws.
    [[nodiscard]] HttpReply Send(const HttpRequest& request);
    /// Ends a Send running on another thread as soon as it can (its reply is an error); every
    /// later Send fails too. Safe from any thread.
    void Cancel() noexcept;

    [[nodiscard]] const HttpClientSettings& Settings() const noexcept { return _settings; }

private:
    struct Connection;
    HttpClientSettings _settings;
    std::unique_ptr<Connection> _connection;
};

}  // namespace gravetap::engine
