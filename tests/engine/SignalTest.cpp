// Signal and Connection: handler order, payloads, the re-entrancy rules (handlers removed or added
// during a raise, nested raises, throwing handlers) and allocation-free raising.
#include "engine/signals/Signal.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/AllocationCounter.h"

namespace gravetap::engine {
namespace {

using Calls = std::vector<std::string>;

// A handler that records its name and the payload, then does whatever the test asks of it.
struct Listener {
    // Shared by all listeners of a test, so that one list shows the order of calls across them.
    Calls& calls;
    std::string name;
    std::function<void(int)> then;

    void OnFire(int value) {
        // Recording comes before the action, so whatever a nested raise records appears after the
        // call that caused it.
        calls.push_back(name + ":" + std::to_string(value));
        // Listeners made with {} here have no action, and calling an empty std::function would
        // throw.
        if (then) {
            then(value);
        }
    }
    void OnOther(int value) { calls.push_back(name + ".other:" + std::to_string(value)); }
};

class SignalReentrancy : public testing::Test {
protected:
    Signal<int> signal;
    Calls calls;
    Listener a{calls, "a", {}};
    Listener b{calls, "b", {}};
    Listener c{calls, "c", {}};

    void SubscribeAll() {
        signal.Subscribe<&Listener::OnFire>(a);
        signal.Subscribe<&Listener::OnFire>(b);
        signal.Subscribe<&Listener::OnFire>(c);
    }
};

TEST(Signal, CallsHandlersInSubscriptionOrderOnEveryRaise) {
    Signal<int> signal;
    Calls calls;
    Listener first{calls, "first", {}};
    Listener second{calls, "second", {}};
    // The second listener subscribes first, so the expected order can come only from subscribing
    // and not from the order in which the objects were made.
    signal.Subscribe<&Listener::OnFire>(second);
    signal.Subscribe<&Listener::OnFire>(first);
    // One object may subscribe several of its methods; each pair is its own handler.
    signal.Subscribe<&Listener::OnOther>(second);

    signal.Fire(1);
    signal.Fire(2);

    EXPECT_EQ(calls,
              (Calls{"second:1", "first:1", "second.other:1", "second:2", "first:2", "second.other:2"}));
    EXPECT_EQ(signal.HandlerCount(), 3U);
}

TEST(Signal, RaisingWithoutHandlersDoesNothing) {
    Signal<int> signal;
    signal.Fire(1);
    EXPECT_EQ(signal.HandlerCount(), 0U);

    Calls calls;
    Listener only{calls, "only", {}};
    signal.Subscribe<&Listener::OnFire>(only);
    // A signal that has lost its last handler must behave like one that never had any.
    signal.Unsubscribe<&Listener::OnFire>(only);
    signal.Fire(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(signal.HandlerCount(), 0U);
}

TEST(Signal, UnsubscribeRemovesOnlyThatPairAndIgnoresUnknownPairs) {
    Signal<int> signal;
    Calls calls;
    Listener first{calls, "first", {}};
    Listener second{calls, "second", {}};
    signal.Subscribe<&Listener::OnFire>(first);
    signal.Subscribe<&Listener::OnOther>(first);
    signal.Subscribe<&Listener::OnFire>(second);

    signal.Unsubscribe<&Listener::OnFire>(first);
    // The listener is subscribed, but with its other method. Removing by object alone would lose
    // "second:7".
    signal.Unsubscribe<&Listener::OnOther>(second);  // never subscribed
    signal.Fire(7);

    EXPECT_EQ(calls, (Calls{"first.other:7", "second:7"}));
    EXPECT_EQ(signal.HandlerCount(), 2U);
}

// Reference payloads reach every handler as the raiser's own object, never a copy.
struct Wallet {
    std::string owner;
    int gold = 0;
};

struct PayloadReader {
    // Keeps addresses rather than values, because a copy would have equal contents and could be
    // told apart only by where it lives.
    std::vector<const Wallet*> seen;

    void Earn(Wallet& wallet) { wallet.gold += 10; }
    void Look(const Wallet& wallet) { seen.push_back(&wallet); }
};

TEST(Signal, ReferencePayloadsReachHandlersAsTheRaisersObject) {
    Wallet wallet{"player", 5};
    PayloadReader first;
    PayloadReader second;

    Signal<Wallet&> earned;
    earned.Subscribe<&PayloadReader::Earn>(first);
    earned.Subscribe<&PayloadReader::Earn>(second);
    earned.Fire(wallet);
    // Each of the two handlers adds 10 to the 5 at the start. With a copy for each handler the
    // raiser's wallet would still hold 5.
    EXPECT_EQ(wallet.gold, 25);

    Signal<const Wallet&> shown;
    shown.Subscribe<&PayloadReader::Look>(first);
    shown.Subscribe<&PayloadReader::Look>(second);
    shown.Fire(wallet);
    EXPECT_EQ(first.seen, (std::vector<const Wallet*>{&wallet}));
    EXPECT_EQ(second.seen, (std::vector<const Wallet*>{&wallet}));
}

TEST_F(SignalReentrancy, HandlerThatUnsubscribesItselfIsNotCalledAgain) {
    SubscribeAll();
    // The handler is removed while its own call is still running. The raise must still reach c
    // next, and only the following raise goes from a straight to c.
    b.then = [this](int) { signal.Unsubscribe<&Listener::OnFire>(b); };

    signal.Fire(1);
    signal.Fire(2);

    EXPECT_EQ(calls, (Calls{"a:1", "b:1", "c:1", "a:2", "c:2"}));
    EXPECT_EQ(signal.HandlerCount(), 2U);
}

TEST_F(SignalReentrancy, HandlerRemovedLaterInTheOrderIsSkippedInTheSameRaise) {
    SubscribeAll();
    a.then = [this](int) { signal.Unsubscribe<&Listener::OnFire>(c); };

    signal.Fire(1);
    signal.Fire(2);

    EXPECT_EQ(calls, (Calls{"a:1", "b:1", "a:2", "b:2"}));
}

TEST_F(SignalReentrancy, RemovingAnEarlierHandlerKeepsTheRestOfTheRaise) {
    SubscribeAll();
    // The removed handler lies behind the current position. If the later ones moved down one place
    // at once, the raise would step over c, so "c:1" is the entry to watch.
    b.then = [this](int) { signal.Unsubscribe<&Listener::OnFire>(a); };

    signal.Fire(1);
    signal.Fire(2);

    EXPECT_EQ(calls, (Calls{"a:1", "b:1", "c:1", "b:2", "c:2"}));
    EXPECT_EQ(signal.HandlerCount(), 2U);
}

TEST_F(SignalReentrancy, HandlerAddedDuringARaiseIsFirstCalledByTheNextRaise) {
    signal.Subscribe<&Listener::OnFire>(a);
    a.then = [this](int) {
        // Keeps b from being subscribed a second time: in the second raise the count is already 2.
        if (signal.HandlerCount() == 1) {
            signal.Subscribe<&Listener::OnFire>(b);
        }
    };

    signal.Fire(1);
    signal.Fire(2);

    EXPECT_EQ(calls, (Calls{"a:1", "a:2", "b:2"}));
}

TEST_F(SignalReentrancy, HandlerThatResubscribesItselfMovesToTheEndWithoutASecondCall) {
    SubscribeAll();
    a.then = [this](int value) {
        // Limited to the first raise, because otherwise the handler would move to the end each
        // time. Its new place lies behind c, yet the raise under way does not reach it, so "a:1"
        // appears once.
        if (value == 1) {
            signal.Unsubscribe<&Listener::OnFire>(a);
            signal.Subscribe<&Listener::OnFire>(a);
        }
    };

    signal.Fire(1);
    signal.Fire(2);

    EXPECT_EQ(calls, (Calls{"a:1", "b:1", "c:1", "b:2", "c:2", "a:2"}));
    EXPECT_EQ(signal.HandlerCount(), 3U);
}

TEST_F(SignalReentrancy, NestedRaiseRunsInsideTheOuterOne) {
    signal.Subscribe<&Listener::OnFire>(a);
    signal.Subscribe<&Listener::OnFire>(b);
    a.then = [this](int value) {
        // The check on the value ends the recursion, since the nested raise calls this same
        // handler with 2. The inner raise finishes completely before the outer one goes on, so
        // "b:2" comes before "b:1".
        if (value == 1) {
            signal.Fire(2);
        }
    };

    signal.Fire(1);

    EXPECT_EQ(calls, (Calls{"a:1", "a:2", "b:2", "b:1"}));
}

TEST_F(SignalReentrancy, HandlerRemovedInANestedRaiseIsSkippedByTheOuterRaise) {
    SubscribeAll();
    a.then = [this](int value) {
        if (value == 1) {
            signal.Fire(2);
        }
    };
    b.then = [this](int value) {
        // Acts only in the inner raise, while the outer one is still at a. The removal has to hold
        // for both: the inner raise skips c right away, and the outer one skips it after "b:1".
        if (value == 2) {
            signal.Unsubscribe<&Listener::OnFire>(c);
        }
    };

    signal.Fire(1);
    EXPECT_EQ(calls, (Calls{"a:1", "a:2", "b:2", "b:1"}));

    // Once both raises are over the removed slot is gone for good and new handlers go last.
    Listener d{calls, "d", {}};
    signal.Subscribe<&Listener::OnFire>(d);
    calls.clear();
    signal.Fire(3);
    EXPECT_EQ(calls, (Calls{"a:3", "b:3", "d:3"}));
    EXPECT_EQ(signal.HandlerCount(), 3U);
}

TEST_F(SignalReentrancy, ThrowingHandlerEndsTheRaiseAndLeavesTheSignalUsable) {
    SubscribeAll();
    b.then = [](int value) {
        if (value == 1) {
            throw std::runtime_error("handler failed");
        }
    };

    // The exception reaches the caller of Fire, and c, which comes after the failing handler, is
    // not called in this raise.
    EXPECT_THROW(signal.Fire(1), std::runtime_error);
    EXPECT_EQ(calls, (Calls{"a:1", "b:1"}));

    // A raise left half-done must not keep the signal in "raising" state: removals are immediate
    // again, so subscribing and unsubscribing reuse the storage instead of piling up blank slots.
    {
        const tests::AllocationCounter allocations;
        // Blank slots that piled up over 100 rounds would sooner or later force the storage to
        // grow, which the count would show. Since c was last already, subscribing it again keeps
        // the order a, b, c.
        for (int i = 0; i < 100; ++i) {
            signal.Unsubscribe<&Listener::OnFire>(c);
            signal.Subscribe<&Listener::OnFire>(c);
        }
        EXPECT_EQ(allocations.Count(), 0U);
    }

    calls.clear();
    signal.Fire(2);
    EXPECT_EQ(calls, (Calls{"a:2", "b:2", "c:2"}));
}

// Handlers for the allocation test: nothing in them allocates.
struct Counter {
    std::size_t calls = 0;
    std::size_t characters = 0;
    Signal<const std::string&>* signal = nullptr;
    Counter* removeDuringRaise = nullptr;

    void OnText(const std::string& text) {
        ++calls;
        characters += text.size();
        // Removes the other handler once and then forgets it, so the later raises take the plain
        // path.
        if (removeDuringRaise != nullptr) {
            signal->Unsubscribe<&Counter::OnText>(*removeDuringRaise);
            removeDuringRaise = nullptr;
        }
    }
};

TEST(Signal, RaisingAllocatesNothingEvenWhenAHandlerIsRemovedDuringIt) {
    Signal<const std::string&> signal;
    // Longer than any small-string buffer: a copy of the payload would allocate.
    const std::string text(64, 'z');
    Counter first;
    Counter second;
    Counter third;
    signal.Subscribe<&Counter::OnText>(first);
    signal.Subscribe<&Counter::OnText>(second);
    signal.Subscribe<&Counter::OnText>(third);
    first.signal = &signal;
    // The first handler removes the third before the first raise gets to it, so the third is never
    // called and its count stays at zero.
    first.removeDuringRaise = &third;

    const tests::AllocationCounter allocations;
    for (int i = 0; i < 100; ++i) {
        signal.Fire(text);
    }

    // There is no warm-up here: the very first raise, with the removal inside it, is counted too.
    EXPECT_EQ(allocations.Count(), 0U);
    EXPECT_EQ(first.calls, 100U);
    // A hundred raises with 64 characters each.
    EXPECT_EQ(second.characters, 6400U);
    EXPECT_EQ(third.calls, 0U);
}

TEST(Connection, UnsubscribesWhenItGoesOutOfScope) {
    Signal<int> signal;
    Calls calls;
    Listener listener{calls, "listener", {}};
    {
        // The subscription lasts as long as this object. Its destructor at the end of the block is
        // the only thing that removes the handler.
        const Connection connection = signal.Connect<&Listener::OnFire>(listener);
        EXPECT_TRUE(connection.IsConnected());
        signal.Fire(1);
    }
    signal.Fire(2);

    EXPECT_EQ(calls, (Calls{"listener:1"}));
    EXPECT_EQ(signal.HandlerCount(), 0U);
}

TEST(Connection, MovingHandsOverTheSubscription) {
    Signal<int> signal;
    Calls calls;
    Listener first{calls, "first", {}};
    Listener second{calls, "second", {}};

    Connection moved;
    EXPECT_FALSE(moved.IsConnected());
    {
        Connection original = signal.Connect<&Listener::OnFire>(first);
        moved = std::move(original);
        // The moved-from state is the point here.
        // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
        EXPECT_FALSE(original.IsConnected());
        Connection constructed(std::move(moved));
        // The subscription goes on through a second connection and back. Both emptied connections
        // are destroyed at the end of this block, and that must not end the subscription they
        // handed over.
        moved = std::move(constructed);
    }
    signal.Fire(1);
    EXPECT_EQ(calls, (Calls{"first:1"}));

    // Assigning over a live connection ends the subscription it held.
    moved = signal.Connect<&Listener::OnFire>(second);
    signal.Fire(2);
    EXPECT_EQ(calls, (Calls{"first:1", "second:2"}));

    moved.Disconnect();
    // Disconnecting twice is allowed, and the second call changes nothing.
    moved.Disconnect();
    EXPECT_FALSE(moved.IsConnected());
    EXPECT_EQ(signal.HandlerCount(), 0U);
}

// A subscriber that owns its connection and drops it from inside its own handler.
struct OneShot {
    Calls& calls;
    Connection connection;

    void OnFire(int value) {
        calls.push_back("once:" + std::to_string(value));
        // Runs while Fire is still calling this handler, so the removal happens in the middle of a
        // raise, as when a handler unsubscribes itself.
        connection.Disconnect();
    }
};

TEST(Connection, DisconnectingFromInsideItsHandlerIsSafe) {
    Signal<int> signal;
    Calls calls;
    Listener after{calls, "after", {}};
    OneShot once{calls, {}};
    // Assigned after construction because Connect needs the finished object. The object must also
    // stay where it is from here on, as the subscription refers to it.
    once.connection = signal.Connect<&OneShot::OnFire>(once);
    // Subscribed behind the one that drops out, to show that the raise still reaches the next
    // handler.
    signal.Subscribe<&Listener::OnFire>(after);

    signal.Fire(1);
    signal.Fire(2);

    EXPECT_EQ(calls, (Calls{"once:1", "after:1", "after:2"}));
    EXPECT_FALSE(once.connection.IsConnected());
}

}  // namespace
}  // namespace gravetap::engine
