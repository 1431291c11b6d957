// The one place that names cpp-httplib. A new connection per request (no keep-alive), so that a
// peer that misbehaved once leaves nothing behind for the next request.
#include "engine/http/HttpClient.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace gravetap::engine {

namespace {

using Clock = std::chrono::steady_clock;

/// A header value or path with a line break would let the text after it become a header of its own.
bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

std::string DescribeLibraryError(httplib::Error error, double timeoutSeconds) {
    switch (error) {
        case httplib::Error::Connection:
        case httplib::Error::ConnectionTimeout:
            return "could not connect";
        case httplib::Error::Read:
            return fmt::format("no reply within {} s", timeoutSeconds);
        case httplib::Error::Write:
            return "the request could not be sent";
        case httplib::Error::SSLConnection:
        case httplib::Error::SSLLoadingCerts:
        case httplib::Error::SSLServerVerification:
            return "the secure connection failed";
        default:
            return "the reply was broken off (" + httplib::to_string(error) + ")";
    }
}

/// Stops the request on the wire once its time is up, whatever phase it is in: per-read timeouts
/// alone let a peer that trickles header lines keep a request going for ever.
class Watchdog {
public:
    Watchdog(Clock::time_point deadline, httplib::Client& client)
        : _thread([this, deadline, &client] {
              std::unique_lock lock(_mutex);
              if (!_wake.wait_until(lock, deadline, [this] { return _finished; })) {
                  _fired = true;
                  client.stop();
              }
          }) {}
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog() { Finish(); }

    /// Ends the watch; answers whether it had to stop the request.
    bool Finish() {
        {
            const std::lock_guard lock(_mutex);
            _finished = true;
        }
        _wake.notify_one();
        if (_thread.joinable()) {
            _thread.join();
        }
        return _fired;
    }

private:
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _finished = false;
    bool _fired = false;
    std::thread _thread;
};

}  // namespace

struct HttpClient::Connection {
    explicit Connection(const std::string& address) : client(address) {}
    httplib::Client client;
    std::atomic<bool> cancelled{false};
};

HttpClient::HttpClient(HttpClientSettings settings) : _settings(std::move(settings)) {
    if (IsPlainBaseAddress(_settings.baseAddress)) {
        _connection = std::make_unique<Connection>(_settings.baseAddress);
        const auto timeout = std::chrono::duration<double>(_settings.timeoutSeconds);
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(timeout).count();
        const time_t seconds = static_cast<time_t>(micros / 1000000);
        const time_t rest = static_cast<time_t>(micros % 1000000);
        httplib::Client& client = _connection->client;
        client.set_connection_timeout(seconds, rest);
        client.set_read_timeout(seconds, rest);
        client.set_write_timeout(seconds, rest);
        client.set_follow_location(false);
        client.set_keep_alive(false);
    }
}

HttpClient::~HttpClient() = default;

void HttpClient::Cancel() noexcept {
    if (_connection) {
        _connection->cancelled = true;
        _connection->client.stop();
    }
}

HttpReply HttpClient::Send(const HttpRequest& request) {
    HttpReply reply;
    if (!_connection || !_connection->client.is_valid()) {
        reply.error =
            fmt::format("the address \"{}\" is not of the form http(s)://host[:port]", _settings.baseAddress);
        return reply;
    }
    if (!request.path.starts_with('/') || HasLineBreak(request.path)) {
        reply.error = "the request's path is not a path";
        return reply;
    }
    httplib::Request out;
    out.method = MethodName(request.method);
    out.path = request.path;
    for (const auto& [name, value] : request.headers) {
        if (HasLineBreak(name) || HasLineBreak(value)) {
            reply.error = "a header holds a line break";
            return reply;
        }
        out.headers.emplace(name, value);
    }
    if (request.method != HttpMethod::Get) {
        out.body = request.body;
        out.headers.emplace("Content-Type", request.contentType.empty() ? "text/plain" : request.contentType);
    }

    const auto timeout =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(_settings.timeoutSeconds));
    const auto start = Clock::now();
    const auto deadline = start + timeout;
    std::string refusal;
    out.response_handler = [&](const httplib::Response& response) {
        if (response.status >= 300 && response.status < 400) {
            refusal = fmt::format("redirect (status {}) not followed", response.status);
            return false;
        }
        if (response.has_header("Content-Length")) {
            const std::string length = response.get_header_value("Content-Length");
            std::size_t announced = 0;
            const auto [end, failure] =
                std::from_chars(length.data(), length.data() + length.size(), announced);
            if (failure != std::errc{} || end != length.data() + length.size()) {
                refusal = "the reply's length is not a number";
                return false;
            }
            if (announced > _settings.maxReplyBytes) {
                refusal = fmt::format("reply larger than {} bytes", _settings.maxReplyBytes);
                return false;
            }
        }
        return true;
    };
    out.content_receiver = [&](const char* data, size_t length, uint64_t /*offset*/, uint64_t /*total*/) {
        if (_connection->cancelled) {
            refusal = "cancelled";
            return false;
        }
        if (reply.body.size() + length > _settings.maxReplyBytes) {
            refusal = fmt::format("reply larger than {} bytes", _settings.maxReplyBytes);
            return false;
        }
        if (Clock::now() > deadline) {
            refusal = fmt::format("the reply took longer than {} s", _settings.timeoutSeconds);
            return false;
        }
        reply.body.append(data, length);
        return true;
    };

    // The library's own timeouts end a silent peer after one timeout; the watchdog gives them room
    // and ends any request still going after two.
    Watchdog watchdog(start + 2 * timeout, _connection->client);
    httplib::Result result = [&] {
        try {
            return _connection->client.send(out);
        } catch (const std::exception& error) {
            refusal = fmt::format("the reply could not be read ({})", error.what());
            return httplib::Result{nullptr, httplib::Error::Unknown};
        }
    }();
    if (watchdog.Finish()) {
        reply.error = fmt::format("the reply took longer than {} s", _settings.timeoutSeconds);
    } else if (!refusal.empty()) {
        reply.error = std::move(refusal);
    } else if (!result) {
        reply.error = _connection->cancelled ? "cancelled"
                                             : DescribeLibraryError(result.error(), _settings.timeoutSeconds);
    } else {
        reply.status = result->status;
        return reply;
    }
    reply.body.clear();
    reply.status = 0;
    return reply;
}

}  // namespace gravetap::engine
