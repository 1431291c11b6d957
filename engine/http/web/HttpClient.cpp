// The browser cannot wait for a reply on the main thread: its requests go through HttpWorker,
// which sends them with the browser's own fetch. A blocking Send is an error of that request.
#include "engine/http/HttpClient.h"

#include <utility>

namespace gravetap::engine {

struct HttpClient::Connection {};

HttpClient::HttpClient(HttpClientSettings settings) : _settings(std::move(settings)) {}

HttpClient::~HttpClient() = default;

void HttpClient::Cancel() noexcept {}

HttpReply HttpClient::Send(const HttpRequest& /*request*/) {
    return HttpReply{.status = 0, .body = {}, .error = "the browser cannot wait for a reply"};
}

}  // namespace gravetap::engine
