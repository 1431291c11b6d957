// Clip descriptions are authored data: each wrong value stops the start naming the file and the
// field, and a clip folder without clips is refused naming the folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/audio/ClipDescription.h"
#include "app/audio/ClipLibrary.h"
#include "app/audio/SilentAudio.h"
#include "engine/config/ConfigReader.h"
#include "engine/files/Files.h"
#include "tests/support/TempFolder.h"

namespace gravetap::app {
namespace {

using nlohmann::json;

// Feeds clip descriptions to the reader and the library and checks what is accepted and which file
// and field a refusal names. ValidClip is the accepted baseline; tests change one part of it, so a
// refusal can be put down to that change. The descriptions travel as JSON text through
// ConfigReader, or as files in a temporary folder through ClipLibrary, which then synthesizes them
// into an audio sink.
json ValidClip() {
    return json::parse(R"({"seconds": 0.5, "volume": 0.8, "seed": 3, "layers": [
        {"wave": "Sine", "start": 0, "length": 0.4, "frequency": 440, "frequencyEnd": 220, "level": 0.5,
         "attack": 0.01, "decay": 0.1, "sustain": 0.5, "release": 0.1}]})");
}

TEST(ClipDescription, ReadsEveryFieldOfAValidClip) {
    json clip = ValidClip();
    // Notes, step and the filters are absent from the baseline, which makes them optional. Each
    // note lasts the layer's full length, so the second one starts at 0.1, ends at 0.5 and just
    // fits the clip.
    clip["layers"][0]["notes"] = {0, 7};
    clip["layers"][0]["step"] = 0.1;
    clip["layers"][0]["lowPass"] = 1200;
    const ClipDescription read = ClipDescription::Read(engine::ConfigReader::FromText(clip.dump(), "c.json"));
    ASSERT_EQ(read.layers.size(), 1U);
    EXPECT_EQ(read.seed, 3U);
    EXPECT_EQ(read.layers[0].notes, (std::vector<float>{0.0F, 7.0F}));
    EXPECT_FLOAT_EQ(read.layers[0].lowPass, 1200.0F);
    EXPECT_FLOAT_EQ(read.layers[0].highPass, 0.0F) << "a filter left out is off";
}

TEST(ClipDescription, AWrongValueNamesItsField) {
    struct Case {
        const char* what;
        json::json_pointer pointer;
        json value;  ///< null: the field is removed
        const char* field;
    };
    // Where values clash, the field named is the one that runs over. A start of 0.3 plus a length
    // of 0.4 ends at 0.7 in a clip of 0.5 seconds, and the length is blamed. With three notes 0.1
    // apart the last starts at 0.2 and ends at 0.6, and the notes are blamed.
    const std::vector<Case> cases{
        {"missing wave", json::json_pointer("/layers/0/wave"), nullptr, "layers[0].wave"},
        {"unknown wave", json::json_pointer("/layers/0/wave"), "Organ", "layers[0].wave"},
        {"sine at 0 Hz", json::json_pointer("/layers/0/frequency"), 0, "layers[0].frequency"},
        {"above hearing", json::json_pointer("/layers/0/frequencyEnd"), 30000, "layers[0].frequencyEnd"},
        {"level above 1", json::json_pointer("/layers/0/level"), 1.5, "layers[0].level"},
        {"layer past the clip's end", json::json_pointer("/layers/0/start"), 0.3, "layers[0].length"},
        {"notes past the clip's end", json::json_pointer("/layers/0/notes"), json{0, 2, 4}, "layers[0].notes"},
        {"a note that is no number", json::json_pointer("/layers/0/notes"), json{0, "C"}, "layers[0].notes[1]"},
        {"no layers", json::json_pointer("/layers"), json::array(), "layers"},
        {"clip too long", json::json_pointer("/seconds"), 31, "seconds"},
        {"seed zero", json::json_pointer("/seed"), 0, "seed"},
    };
    for (const Case& test : cases) {
        json clip = ValidClip();
        // Null marks removal, so this table cannot express a field that is present with the value
        // null.
        if (test.value.is_null()) {
            clip.at(test.pointer.parent_pointer()).erase(test.pointer.back());
        } else {
            // Indexing by pointer creates a missing key, which the notes cases rely on because the
            // baseline has none; at() would throw instead.
            clip[test.pointer] = test.value;
        }
        // Gives the notes the spacing on which the overrun in the table is worked out.
        if (test.pointer.to_string() == "/layers/0/notes") {
            clip["layers"][0]["step"] = 0.1;
        }
        try {
            static_cast<void>(ClipDescription::Read(engine::ConfigReader::FromText(clip.dump(), "roar.json")));
            // This failure does not end the test, so the remaining cases still run. An exception
            // of another type is not caught here and fails the whole test.
            ADD_FAILURE() << test.what << " was accepted";
        } catch (const engine::ConfigError& error) {
            EXPECT_EQ(error.File(), "roar.json") << test.what;
            EXPECT_EQ(error.Field(), test.field) << test.what << ": " << error.what();
        }
    }
}

TEST(ClipLibrary, LoadsEveryDescriptionInNameOrderAndRefusesAnEmptyFolder) {
    tests::TempFolder folder;
    EXPECT_THROW(static_cast<void>(ClipLibrary::Load(folder.Path())), engine::ConfigError);
    EXPECT_THROW(static_cast<void>(ClipLibrary::Load(folder.Path() / "missing")), engine::ConfigError);

    // The files are written in reverse name order, so finding click first shows that the library
    // sorts them. The text file must be skipped, not refused.
    engine::Files::WriteAtomically(folder.Path() / "shot.json", ValidClip().dump());
    engine::Files::WriteAtomically(folder.Path() / "click.json", ValidClip().dump());
    engine::Files::WriteAtomically(folder.Path() / "notes.txt", "not a clip");
    const ClipLibrary library = ClipLibrary::Load(folder.Path());
    ASSERT_EQ(library.Entries().size(), 2U);
    EXPECT_EQ(library.Entries()[0].name, "click");
    EXPECT_EQ(library.Entries()[1].name, "shot");

    SilentAudio audio;
    EXPECT_TRUE(library.SynthesizeInto(audio));
    EXPECT_TRUE(audio.HasClip("click"));
    EXPECT_TRUE(audio.HasClip("shot"));

    // This description lacks volume, seed and layers. One bad file makes the whole load throw,
    // even with two valid clips beside it.
    engine::Files::WriteAtomically(folder.Path() / "broken.json", R"({"seconds": 1})");
    try {
        static_cast<void>(ClipLibrary::Load(folder.Path()));
        ADD_FAILURE() << "a broken description was accepted";
    } catch (const engine::ConfigError& error) {
        EXPECT_NE(error.File().find("broken.json"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace gravetap::app
