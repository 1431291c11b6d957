// The browser's fetch sends the requests, one after another as the threaded worker does: the one in
// flight stays at the front of the queue until its reply has come. Replies reach the handlers
// through the dispatcher, as they do from the worker's thread. The browser follows redirects by
// itself, so unlike the desktop's they are not refused here.
#include "engine/http/HttpWorker.h"

#include <emscripten/fetch.h>

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/http/HttpClient.h"
#include "engine/threading/MainThreadDispatcher.h"

namespace gravetap::engine {

namespace {

/// What a fetch in flight needs once it ends, owned by the fetch until then.
struct FetchContext {
    std::weak_ptr<HttpWorker*> worker;
    std::vector<std::string> headerTexts;
    std::vector<const char*> headers;
    std::string body;
};

}  // namespace

HttpWorker::HttpWorker(HttpClientSettings settings, MainThreadDispatcher& mainThread)
    : _client(std::move(settings)), _mainThread(mainThread), _alive(std::make_shared<HttpWorker*>(this)) {}

HttpWorker::~HttpWorker() {
    _stopping = true;
    _queue.clear();
    _alive.reset();
}

void HttpWorker::Send(HttpRequest request, ReplyHandler onReply) {
    ++_pending;
    if (_queue.size() >= MaxQueued) {
        Deliver(HttpReply{.status = 0, .body = {}, .error = "too many requests waiting"}, std::move(onReply));
        return;
    }
    _queue.push_back(Job{std::move(request), std::move(onReply)});
    if (_queue.size() == 1) {
        Run();
    }
}

void HttpWorker::Run() {
    if (_stopping || _queue.empty()) {
        return;
    }
    const HttpRequest& request = _queue.front().request;
    const HttpClientSettings& settings = _client.Settings();
    const auto fail = [this](std::string error) {
        Job job = std::move(_queue.front());
        _queue.pop_front();
        Deliver(HttpReply{.status = 0, .body = {}, .error = std::move(error)}, std::move(job.onReply));
        Run();
    };
    if (!IsPlainBaseAddress(settings.baseAddress)) {
        fail("the address \"" + settings.baseAddress + "\" is not of the form http(s)://host[:port]");
        return;
    }
    if (!request.path.starts_with('/')) {
        fail("the request's path is not a path");
        return;
    }

    auto* context =
        new FetchContext{.worker = _alive, .headerTexts = {}, .headers = {}, .body = request.body};
    for (const auto& [name, value] : request.headers) {
        context->headerTexts.push_back(name);
        context->headerTexts.push_back(value);
    }
    if (request.method != HttpMethod::Get) {
        context->headerTexts.emplace_back("Content-Type");
        context->headerTexts.push_back(request.contentType.empty() ? "text/plain" : request.contentType);
    }
    for (const std::string& text : context->headerTexts) {
        context->headers.push_back(text.c_str());
    }
    context->headers.push_back(nullptr);

    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::snprintf(attributes.requestMethod, sizeof attributes.requestMethod, "%s",
                  MethodName(request.method));
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = static_cast<unsigned long>(settings.timeoutSeconds * 2000.0);
    attributes.requestHeaders = context->headers.data();
    if (request.method != HttpMethod::Get) {
        attributes.requestData = context->body.data();
        attributes.requestDataSize = context->body.size();
    }
    attributes.userData = context;
    const auto finished = [](emscripten_fetch_t* fetch) {
        auto* ended = static_cast<FetchContext*>(fetch->userData);
        const std::shared_ptr<HttpWorker*> alive = ended->worker.lock();
        if (alive) {
            HttpWorker& worker = **alive;
            HttpReply reply;
            reply.status = fetch->status;
            if (fetch->status == 0) {
                reply.error = "no connection or no answer in time";
            } else if (static_cast<std::size_t>(fetch->numBytes) > worker._client.Settings().maxReplyBytes) {
                reply.error =
                    "reply larger than " + std::to_string(worker._client.Settings().maxReplyBytes) + " bytes";
            } else {
                reply.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
            }
            Job job = std::move(worker._queue.front());
            worker._queue.pop_front();
            worker.Deliver(std::move(reply), std::move(job.onReply));
            worker.Run();
        }
        delete ended;
        emscripten_fetch_close(fetch);
    };
    attributes.onsuccess = finished;
    attributes.onerror = finished;
    const std::string url = settings.baseAddress + request.path;
    emscripten_fetch(&attributes, url.c_str());
}

}  // namespace gravetap::engine
