// Sends requests through the browser's HttpWorker to the page's own server and hands what came back,
// in the order the handlers ran, to the page's script (window.httpReplies) for web/test/http-test.mjs
// to judge.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/http/HttpWorker.h"
#include "engine/threading/MainThreadDispatcher.h"

namespace {

using gravetap::engine::HttpReply;
using gravetap::engine::HttpRequest;

gravetap::engine::MainThreadDispatcher mainThread;
// Lives at namespace scope because main returns while the loop is still running; a local would be
// destroyed before the replies arrive.
std::unique_ptr<gravetap::engine::HttpWorker> worker;
nlohmann::json replies = nlohmann::json::array();
// Must match the number of Send calls in main: set higher, Frame never publishes; set lower, two
// replies in one frame could jump past the equality test.
constexpr std::size_t Requests = 5;

gravetap::engine::HttpWorker::ReplyHandler Record(std::string name) {
    return [name = std::move(name)](const HttpReply& reply) {
        replies.push_back(
            {{"name", name}, {"status", reply.status}, {"body", reply.body}, {"error", reply.error}});
    };
}

void Frame() {
    mainThread.Drain();
    if (replies.size() == Requests) {
        // UTF8ToString copies the text during the call, so the temporary string from dump() lives
        // long enough.
        EM_ASM({ window.httpReplies = UTF8ToString($0); }, replies.dump().c_str());
        // Without this, the count would stay at 5 and every later frame would publish again.
        emscripten_cancel_main_loop();
    }
}

}  // namespace

int main() {
    // Copied at once, since the returned buffer is reused by the next such call.
    const std::string origin = emscripten_run_script_string("window.location.origin");
    worker = std::make_unique<gravetap::engine::HttpWorker>(
        gravetap::engine::HttpClientSettings{
            .baseAddress = origin, .timeoutSeconds = 0.5, .maxReplyBytes = 64},
        mainThread);
    worker->Send(HttpRequest::Get("/echo?first"), Record("get"));
    worker->Send(HttpRequest::PostJson("/echo", R"({"a":1})"), Record("post"));
    worker->Send(HttpRequest::Get("/missing"), Record("missing"));
    worker->Send(HttpRequest::Get("/big"), Record("big"));
    worker->Send(HttpRequest::Get("/slow"), Record("slow"));
    // 0 paces Frame by requestAnimationFrame; false lets this call return.
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}
