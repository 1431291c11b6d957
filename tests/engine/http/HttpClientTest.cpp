// The HTTP client against a loopback peer: whole replies, refusals, and every way a peer can
// misbehave (redirects, oversized or slow replies, nobody listening) ending as an error of that
// request within the time limit.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ostream>
#include <string>
#include <thread>

#include "engine/http/HttpClient.h"
#include "tests/engine/http/LoopbackPeer.h"

namespace gravetap::engine {
namespace {

using namespace std::chrono_literals;

// Sends real requests over loopback sockets and checks the reply's status, body and error text.
// Most tests set routes on a LoopbackPeer, build a client for its address and make one Send call;
// the peer's record then shows what arrived. Misbehaving peers and refused requests are tables of
// cases run through one parameterised test each. A raw socket peer covers a reply whose headers
// never end, and the last test checks form encoding without a network. The time limit is short to
// keep the slow cases quick, so the delays in the handlers are chosen against it.
constexpr double ShortTimeout = 0.3;
// Small enough to pass with 1001 bytes in one body or with three chunks of 400.
constexpr std::size_t SmallLimit = 1000;

HttpClient MakeClient(const tests::LoopbackPeer& peer) {
    return HttpClient(
        {.baseAddress = peer.Address(), .timeoutSeconds = ShortTimeout, .maxReplyBytes = SmallLimit});
}

TEST(HttpClient, SendsMethodPathHeadersAndBodyAndReturnsTheReply) {
    tests::LoopbackPeer peer;
    peer.Post("/me/items", [](const httplib::Request& request, httplib::Response& response) {
        // Echoing the body lets the test see the encoded form in the reply: the pair x and 1 must
        // arrive as "x=1".
        response.set_content("got " + request.body, "text/plain");
    });
    HttpClient client = MakeClient(peer);
    HttpRequest request = HttpRequest::PostForm("/me/items", {{"x", "1"}});
    request.headers.emplace_back("Authorization", "Bearer abc");
    const HttpReply reply = client.Send(request);
    EXPECT_TRUE(reply.IsSuccess()) << reply.Describe();
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "got x=1");
    const auto received = peer.Received();
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].authorization, "Bearer abc");
}

TEST(HttpClient, RefusalKeepsItsStatusAndIsNoSuccess) {
    tests::LoopbackPeer peer;
    peer.Get("/denied", [](const httplib::Request&, httplib::Response& response) {
        response.status = 403;
        response.set_content("{\"error\":\"no\"}", "application/json");
    });
    HttpClient client = MakeClient(peer);
    const HttpReply reply = client.Send(HttpRequest::Get("/denied"));
    EXPECT_FALSE(reply.IsSuccess());
    // A refusal is still a complete reply, so error stays empty and the status tells what
    // happened. The misbehaviour cases below are the opposite: error is filled and the body is
    // empty.
    EXPECT_TRUE(reply.error.empty());
    EXPECT_EQ(reply.status, 403);
    EXPECT_EQ(reply.Describe(), "status 403");
}

// The route function sets up the peer before the client sends, and errorPart is a piece of the
// expected error. PrintTo makes the test framework show the case's name in its output.
struct MisbehaviourCase {
    const char* name;
    std::function<void(tests::LoopbackPeer&)> route;
    const char* errorPart;
    friend void PrintTo(const MisbehaviourCase& c, std::ostream* out) { *out << c.name; }
};

class HttpClientMisbehaviour : public ::testing::TestWithParam<MisbehaviourCase> {};

TEST_P(HttpClientMisbehaviour, EndsAsAnErrorWithinTheTimeLimit) {
    tests::LoopbackPeer peer;
    GetParam().route(peer);
    HttpClient client = MakeClient(peer);
    const auto start = std::chrono::steady_clock::now();
    const HttpReply reply = client.Send(HttpRequest::Get("/x"));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(reply.IsSuccess());
    EXPECT_NE(reply.error.find(GetParam().errorPart), std::string::npos) << reply.error;
    EXPECT_TRUE(reply.body.empty());
    // Far above the 0.3 second limit, to leave room for a slow machine while still catching a
    // client that hangs.
    EXPECT_LT(took, 2s);
    // Nothing went to the redirect's target.
    for (const auto& request : peer.Received()) {
        EXPECT_NE(request.path, "/elsewhere");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Peer, HttpClientMisbehaviour,
    ::testing::Values(
        MisbehaviourCase{"Redirect",
                         [](tests::LoopbackPeer& peer) {
                             peer.Get("/x", [](const httplib::Request&, httplib::Response& response) {
                                 response.set_redirect("/elsewhere");
                             });
                             // The target really exists and would answer with success, so a client
                             // that followed the redirect would be noticed.
                             peer.Get("/elsewhere", [](const httplib::Request&, httplib::Response& response) {
                                 response.set_content("followed", "text/plain");
                             });
                         },
                         "redirect"},
        MisbehaviourCase{"AnnouncedHugeBody",
                         [](tests::LoopbackPeer& peer) {
                             peer.Get("/x", [](const httplib::Request&, httplib::Response& response) {
                                 // One byte over the limit. The length is announced in the
                                 // headers, so the size is known before the body is read.
                                 response.set_content(std::string(SmallLimit + 1, 'a'), "text/plain");
                             });
                         },
                         "larger than 1000 bytes"},
        MisbehaviourCase{"EndlessChunkedBody",
                         [](tests::LoopbackPeer& peer) {
                             peer.Get("/x", [](const httplib::Request&, httplib::Response& response) {
                                 // No length is announced and the provider never says it is done,
                                 // so the client has to count what it receives: 400, 800, then
                                 // 1200, which is over 1000. The stream ends when a write fails
                                 // because the client has gone.
                                 response.set_chunked_content_provider(
                                     "text/plain", [](size_t /*offset*/, httplib::DataSink& sink) {
                                         const std::string chunk(400, 'b');
                                         return sink.write(chunk.data(), chunk.size());
                                     });
                             });
                         },
                         "larger than 1000 bytes"},
        MisbehaviourCase{"TooSlowToAnswer",
                         [](tests::LoopbackPeer& peer) {
                             peer.Get("/x", [](const httplib::Request&, httplib::Response& response) {
                                 // More than twice the 0.3 second limit, with nothing sent in the
                                 // meantime.
                                 std::this_thread::sleep_for(700ms);
                                 response.set_content("late", "text/plain");
                             });
                         },
                         "no reply within"},
        MisbehaviourCase{"TricklingBody",
                         [](tests::LoopbackPeer& peer) {
                             peer.Get("/x", [](const httplib::Request&, httplib::Response& response) {
                                 response.set_chunked_content_provider(
                                     "text/plain", [](size_t offset, httplib::DataSink& sink) {
                                         // Each byte comes well inside the 0.3 second limit, so a
                                         // limit on single reads would not trigger. Only a limit
                                         // on the whole request can end this one.
                                         std::this_thread::sleep_for(50ms);
                                         // Offsets 0 to 30 send 31 bytes, about 1.5 seconds in
                                         // all. That is well past the limit, yet the handler
                                         // finishes by itself even if the client keeps reading.
                                         if (offset > 30) {
                                             sink.done();
                                             return true;
                                         }
                                         return sink.write("c", 1);
                                     });
                             });
                         },
                         "took longer than"}),
    [](const ::testing::TestParamInfo<MisbehaviourCase>& param) { return std::string(param.param.name); });

/// A peer below HTTP: it accepts one connection and sends a status line, then one header line every
/// 100 ms, never ending the headers; each read is quick, so only a limit on the whole stops it.
class TricklingHeadersPeer {
public:
    // The port is left at zero, so the system picks a free one and getsockname reads it back. The
    // thread starts last, when the socket is listening and the port is known. The checks are
    // EXPECT because the ASSERT macros return from the function and cannot be used in a
    // constructor.
    TricklingHeadersPeer() {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        EXPECT_EQ(::bind(_listener, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(::listen(_listener, 1), 0);
        EXPECT_EQ(::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] {
            const int connection = ::accept(_listener, nullptr, nullptr);
            if (connection < 0) {
                return;
            }
            const std::string status = "HTTP/1.1 200 OK\r\n";
            // MSG_NOSIGNAL makes a send to a closed connection return an error. Without it the
            // process would get SIGPIPE, which ends the whole test program by default.
            bool open = ::send(connection, status.data(), status.size(), MSG_NOSIGNAL) > 0;
            // Ends when the client hangs up, when the destructor sets the stop flag, or after 100
            // lines, about ten seconds.
            for (int line = 0; open && !_stop && line < 100; ++line) {
                std::this_thread::sleep_for(100ms);
                const std::string header = "X-Line-" + std::to_string(line) + ": slow\r\n";
                open = ::send(connection, header.data(), header.size(), MSG_NOSIGNAL) > 0;
            }
            ::close(connection);
        });
    }
    // The thread holds a pointer to this object and the object owns the socket, so a copy would
    // close the same descriptor twice.
    TricklingHeadersPeer(const TricklingHeadersPeer&) = delete;
    TricklingHeadersPeer& operator=(const TricklingHeadersPeer&) = delete;
    ~TricklingHeadersPeer() {
        // The order matters: the flag ends the sending loop, the shutdown wakes an accept that is
        // still waiting, and the join makes sure the thread is done with the listener before it is
        // closed.
        _stop = true;
        ::shutdown(_listener, SHUT_RDWR);
        _thread.join();
        ::close(_listener);
    }

    [[nodiscard]] std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port); }

private:
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

TEST(HttpClient, APeerTricklingHeadersIsStoppedAfterTwiceTheTimeout) {
    TricklingHeadersPeer peer;
    HttpClient client({.baseAddress = peer.Address(), .timeoutSeconds = ShortTimeout});
    const auto start = std::chrono::steady_clock::now();
    const HttpReply reply = client.Send(HttpRequest::Get("/"));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_NE(reply.error.find("took longer than"), std::string::npos) << reply.Describe();
    // Twice the timeout is 0.6 seconds, while the peer would go on for about ten. A result under
    // 1.5 seconds therefore means that the client cut it off.
    EXPECT_LT(took, 1500ms);
    // The client still serves the next request.
    tests::LoopbackPeer fine;
    fine.Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("ok", "text/plain");
    });
    HttpClient next({.baseAddress = fine.Address(), .timeoutSeconds = ShortTimeout});
    EXPECT_TRUE(next.Send(HttpRequest::Get("/")).IsSuccess());
}

TEST(HttpClient, NobodyListeningIsAConnectionError) {
    int port = 0;
    {
        // The peer lives just long enough to be given a port. Once it is destroyed, that port is
        // one where nobody is expected to listen.
        tests::LoopbackPeer peer;
        port = peer.Port();
    }
    HttpClient client(
        {.baseAddress = "http://127.0.0.1:" + std::to_string(port), .timeoutSeconds = ShortTimeout});
    const HttpReply reply = client.Send(HttpRequest::Get("/"));
    EXPECT_EQ(reply.error, "could not connect");
}

// An empty baseAddress stands for the running peer's address, used by the rows where the path or a
// header is at fault. The peer can then show that nothing arrived.
struct RefusedRequestCase {
    const char* name;
    std::string baseAddress;
    HttpRequest request;
    const char* errorPart;
    friend void PrintTo(const RefusedRequestCase& c, std::ostream* out) { *out << c.name; }
};

// Puts the header in as given, line breaks included, so that rejecting it is left to Send.
HttpRequest WithHeader(std::string name, std::string value) {
    HttpRequest request = HttpRequest::Get("/");
    request.headers.emplace_back(std::move(name), std::move(value));
    return request;
}

class HttpClientRefusedRequest : public ::testing::TestWithParam<RefusedRequestCase> {};

TEST_P(HttpClientRefusedRequest, IsNeverSent) {
    tests::LoopbackPeer peer;
    const std::string address = GetParam().baseAddress.empty() ? peer.Address() : GetParam().baseAddress;
    HttpClient client({.baseAddress = address, .timeoutSeconds = ShortTimeout});
    const HttpReply reply = client.Send(GetParam().request);
    EXPECT_NE(reply.error.find(GetParam().errorPart), std::string::npos) << reply.error;
    EXPECT_TRUE(peer.Received().empty());
}

// The first three rows have a base address that is more or less than scheme, host and port. The
// others have a good address and a bad path or header; a line break there would otherwise begin a
// new header line in the request.
INSTANTIATE_TEST_SUITE_P(
    Input, HttpClientRefusedRequest,
    ::testing::Values(
        RefusedRequestCase{"AddressWithPath", "http://127.0.0.1:1/api", HttpRequest::Get("/"),
                           "is not of the form"},
        RefusedRequestCase{"AddressWithUser", "http://me@127.0.0.1:1", HttpRequest::Get("/"),
                           "is not of the form"},
        RefusedRequestCase{"NoScheme", "127.0.0.1:1", HttpRequest::Get("/"), "is not of the form"},
        RefusedRequestCase{"PathWithLineBreak", "", HttpRequest::Get("/a\r\nX-Evil: 1"), "not a path"},
        RefusedRequestCase{"RelativePath", "", HttpRequest::Get("a"), "not a path"},
        RefusedRequestCase{"HeaderWithLineBreak", "", WithHeader("Authorization", "a\r\nX: 1"),
                           "line break"}),
    [](const ::testing::TestParamInfo<RefusedRequestCase>& param) { return std::string(param.param.name); });

TEST(HttpForm, EncodesEverythingButUnreservedCharacters) {
    // Pairs keep their order, the comma becomes %2C, and an empty value still leaves its name and
    // equals sign.
    EXPECT_EQ(EncodeForm({{"message", "Gift"}, {"to", "1,2"}, {"title", ""}}),
              "message=Gift&to=1%2C2&title=");
    // Names are encoded like values, and a space becomes %20 rather than a plus sign.
    EXPECT_EQ(EncodeForm({{"a b", "c&d=e\n"}}), "a%20b=c%26d%3De%0A");
}

}  // namespace
}  // namespace gravetap::engine
