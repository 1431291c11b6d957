// Clip sets read from authored JSON: the clips and states they hold, and errors that name the file
// and the field when a clip, state or event cannot be played.
#include "engine/animation/AnimationClipSet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LogCapture.h"

namespace gravetap::engine {
namespace {

// Only a label for messages: the text is parsed from memory and no file of this name is opened.
constexpr const char* FileName = "data/animation/panda.json";

// Throws ConfigError for text that cannot be used; the tests of valid input let it escape and so
// fail.
AnimationClipSet Parse(std::string_view text) {
    return AnimationClipSet::Read(ConfigReader::FromText(text, FileName));
}

// Holds one looping and one single-shot clip, a state without events and one with two. State names
// differ from clip names, so a lookup in the wrong list finds nothing.
constexpr const char* Panda = R"({
  "clips": [
    {"name": "MachinegunIdle", "length": 2.0, "looping": true},
    {"name": "MachinegunShot", "length": 1.0, "looping": false}
  ],
  "states": [
    {"name": "PandaMachinegunIdle", "clip": "MachinegunIdle", "events": []},
    {"name": "PandaMachinegunShot", "clip": "MachinegunShot",
     "events": [{"name": "ShotEnd", "time": 0.8}, {"name": "Shot", "time": 0.35}]}
  ]
})";

TEST(AnimationClipSet, ReadsClipsAndStatesWithEventsInTimeOrder) {
    const AnimationClipSet set = Parse(Panda);

    ASSERT_EQ(set.Clips().size(), 2U);
    // The assertion on the next line stops the test before a null pointer is read.
    const AnimationClip* idle = set.FindClip("MachinegunIdle");
    ASSERT_NE(idle, nullptr);
    EXPECT_FLOAT_EQ(idle->length, 2.0F);
    EXPECT_TRUE(idle->isLooping);
    EXPECT_FALSE(set.FindClip("MachinegunShot")->isLooping);

    const AnimatorState* shot = set.FindState("PandaMachinegunShot");
    ASSERT_NE(shot, nullptr);
    // Compares addresses: a state refers to the clip held by the set itself, not to a copy of it.
    EXPECT_EQ(shot->clip, set.FindClip("MachinegunShot"));
    ASSERT_EQ(shot->events.size(), 2U);
    // Authored out of order; players rely on time order.
    EXPECT_EQ(shot->events[0].name, "Shot");
    EXPECT_FLOAT_EQ(shot->events[0].time, 0.35F);
    EXPECT_EQ(shot->events[1].name, "ShotEnd");
    EXPECT_TRUE(set.FindState("PandaMachinegunIdle")->events.empty());
}

TEST(AnimationClipSet, LooksNamesUpExactly) {
    // "machinegunidle" differs from an existing clip in case alone, and a name that is not found
    // gives null instead of an error.
    const AnimationClipSet set = Parse(Panda);
    EXPECT_EQ(set.FindClip("machinegunidle"), nullptr);
    EXPECT_EQ(set.FindClip("Walk1"), nullptr);
    EXPECT_EQ(set.FindState("pandaMachinegunShot"), nullptr);
    // Clip and state names live apart.
    EXPECT_EQ(set.FindState("MachinegunShot"), nullptr);
}

TEST(AnimationClipSet, StatesStillPointAtTheirClipsAfterTheSetMoves) {
    // A state keeps a pointer to its clip, so moving the set must leave that pointer on a clip of
    // the new set. Both move construction and move assignment are covered.
    AnimationClipSet first = Parse(Panda);
    const AnimationClipSet moved = std::move(first);
    AnimationClipSet assigned = Parse(R"({"clips": [], "states": []})");
    assigned = Parse(Panda);

    // The cast gives both elements one type; the list could not be deduced from a const and a
    // non-const pointer.
    for (const AnimationClipSet* set : {&moved, static_cast<const AnimationClipSet*>(&assigned)}) {
        const AnimatorState* shot = set->FindState("PandaMachinegunShot");
        ASSERT_NE(shot, nullptr);
        // The lookup goes through the moved set, so a pointer left behind in the old one would not
        // match.
        EXPECT_EQ(shot->clip, set->FindClip("MachinegunShot"));
        EXPECT_EQ(shot->clip->name, "MachinegunShot");
    }
}

TEST(AnimationClipSet, WarnsOfFieldsNoOneReads) {
    // Has to exist before Parse runs, since the warnings are logged while reading.
    const tests::LogCapture log(spdlog::level::warn);
    // One stray field sits at each of three depths: in a clip, in an event and at the root. None
    // of them stops the reading; each is reported with its own path.
    static_cast<void>(Parse(R"({
      "clips": [{"name": "Hit", "length": 0.5, "looping": false, "loop": true}],
      "states": [{"name": "Hit", "clip": "Hit", "events": [{"name": "Shot", "time": 0.1, "tme": 0.2}]}],
      "clipz": []
    })"));
    EXPECT_THAT(log.Text(), testing::HasSubstr("data/animation/panda.json: clips[0].loop: unknown field"));
    EXPECT_THAT(log.Text(), testing::HasSubstr("states[0].events[0].tme: unknown field"));
    EXPECT_THAT(log.Text(), testing::HasSubstr("clipz: unknown field"));
}

// `field` is the path to the faulty value, with list positions counted from 0, and `problem` is
// the rest of the message after it.
struct ErrorCase {
    const char* name;
    const char* json;
    const char* field;
    const char* problem;
};

TEST(AnimationClipSet, ErrorsNameTheFileAndTheField) {
    // Each text has a single fault, so the field expected does not depend on the order in which
    // the reader checks things. The upper bound for an event is its own clip's length: 0.9 is
    // refused for a clip of 0.8.
    const std::vector<ErrorCase> cases{
        {"no clips", R"({"states": []})", "clips", "missing field"},
        {"no states", R"({"clips": []})", "states", "missing field"},
        {"clip without length", R"({"clips": [{"name": "Hit", "looping": false}], "states": []})",
         "clips[0].length", "missing field"},
        {"zero length", R"({"clips": [{"name": "Hit", "length": 0, "looping": false}], "states": []})",
         "clips[0].length", "must be above 0, found 0"},
        {"negative length", R"({"clips": [{"name": "Hit", "length": -1.5, "looping": false}], "states": []})",
         "clips[0].length", "must be above 0, found -1.5"},
        {"looping as text", R"({"clips": [{"name": "Hit", "length": 1, "looping": "yes"}], "states": []})",
         "clips[0].looping", "expected a boolean, found a string"},
        {"empty clip name", R"({"clips": [{"name": "", "length": 1, "looping": false}], "states": []})",
         "clips[0].name", "must not be empty"},
        {"clip named twice",
         R"({"clips": [{"name": "Hit", "length": 1, "looping": false},
                       {"name": "Hit", "length": 2, "looping": false}], "states": []})",
         "clips[1].name", "a second clip named \"Hit\""},
        {"state of an unknown clip",
         R"({"clips": [{"name": "Hit", "length": 1, "looping": false}],
             "states": [{"name": "Shot", "clip": "hit", "events": []}]})",
         "states[0].clip", "no clip named \"hit\""},
        {"state named twice",
         R"({"clips": [{"name": "Hit", "length": 1, "looping": false}],
             "states": [{"name": "A", "clip": "Hit", "events": []}, {"name": "A", "clip": "Hit", "events": []}]})",
         "states[1].name", "a second state named \"A\""},
        {"state without events",
         R"({"clips": [{"name": "Hit", "length": 1, "looping": false}], "states": [{"name": "A", "clip": "Hit"}]})",
         "states[0].events", "missing field"},
        {"event after the clip's end",
         R"({"clips": [{"name": "Shot", "length": 0.8, "looping": false}],
             "states": [{"name": "A", "clip": "Shot", "events": [{"name": "Shot", "time": 0.35},
                                                                {"name": "ShotEnd", "time": 0.9}]}]})",
         "states[0].events[1].time", "must be between 0 and 0.8, found 0.9"},
        {"event before the start",
         R"({"clips": [{"name": "Shot", "length": 1, "looping": false}],
             "states": [{"name": "A", "clip": "Shot", "events": [{"name": "Shot", "time": -0.1}]}]})",
         "states[0].events[0].time", "must be between 0 and 1, found -0.1"},
        {"event without a name",
         R"({"clips": [{"name": "Shot", "length": 1, "looping": false}],
             "states": [{"name": "A", "clip": "Shot", "events": [{"time": 0.5}]}]})",
         "states[0].events[0].name", "missing field"},
        {"event that is not an object",
         R"({"clips": [{"name": "Shot", "length": 1, "looping": false}],
             "states": [{"name": "A", "clip": "Shot", "events": ["Shot"]}]})",
         "states[0].events[0]", "expected an object, found a string"},
    };
    for (const ErrorCase& c : cases) {
        // Adds the case's name to any failure inside the loop, which the line number alone would
        // not reveal.
        SCOPED_TRACE(c.name);
        try {
            static_cast<void>(Parse(c.json));
            // Reached only when Parse accepted the text, which fails the case while the loop goes
            // on to the next.
            ADD_FAILURE() << "no error";
        } catch (const ConfigError& error) {
            EXPECT_EQ(error.File(), FileName);
            EXPECT_EQ(error.Field(), c.field);
            // The whole message is file, field and problem joined by colons, for example
            // "data/animation/panda.json: clips[0].length: must be above 0, found 0".
            EXPECT_EQ(std::string(error.what()), std::string(FileName) + ": " + c.field + ": " + c.problem);
        }
    }
}

}  // namespace
}  // namespace gravetap::engine
