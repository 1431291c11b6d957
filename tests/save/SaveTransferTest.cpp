// The save as one text: what goes out comes back file for file, and every text that is not
// exactly an export of this game's own save files is refused with its reason.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "game/save/SaveTransfer.h"
#include "tests/save/SignedSaveText.h"

namespace gravetap::save {
namespace {

using Refusal = SaveTransfer::Refusal;

// Import takes from this set the names it may accept. The first two values play no part in these
// tests, as the texts are never put on disk here.
const SaveFileSet Saves{"unused", "unused-staging", {"profile.json", "zombies.json", "cheatSettings"}};

const SaveFileSet::Files Sample{
    {"profile.json", R"({"gold":{"value":"12345678901234567890","modulo":50}})"},
    {"zombies.json", "{\"waveNumber\":12,\n\"note\":\"quotes \\\" and \\\\ and \\u00e9\"}"},
    {"cheatSettings", R"({"adsEnabled":true,"allContent":false})"},
};

using tests::SignedSaveText;

TEST(SaveTransfer, AnExportImportsBackFileForFile) {
    const std::string text = SaveTransfer::Export(Sample);
    EXPECT_TRUE(text.starts_with("GRAVETAP-SAVE 1\n")) << text;

    // The same export in three forms: untouched, with blank space and empty lines around it, and
    // with CR LF line ends. The last two differ from the exported bytes, yet Import has to accept
    // them and give the same files.
    for (const std::string& carried : {text, "\n  " + text + "\n\n", [&] {
             std::string crlf;  // through a system that ends lines with CR LF
             for (const char c : text) {
                 crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
             }
             return crlf;
         }()}) {
        const SaveTransfer::Result result = SaveTransfer::Import(carried, Saves);
        // std::get throws when the variant holds the other type, so the kind of result is asserted
        // first.
        ASSERT_TRUE(std::holds_alternative<SaveFileSet::Files>(result));
        EXPECT_EQ(std::get<SaveFileSet::Files>(result), Sample);
    }
}

TEST(SaveTransfer, RefusesEveryTextThatIsNotAWholeExportOfThisGame) {
    const std::string good = SaveTransfer::Export(Sample);
    std::string flipped = good;
    // The number becomes 92345 and so on, which leaves the text well formed; only the checksum can
    // tell that it was changed.
    flipped[good.find("12345")] = '9';
    // A body that is acceptable in itself, so the cases that use it with another header are
    // refused for the header alone.
    const std::string body = R"({"files":{"profile.json":"{}"}})";
    struct Case {
        const char* description;
        std::string text;
        Refusal refusal;
        // The file the refusal names, empty when the text as a whole is refused.
        std::string file;
    };
    // SignedSaveText gives a matching checksum, so those cases get past the damage check and are
    // judged by their content. Two cases also fix the order of the checks: the prose has no
    // checksum but counts as Foreign, so the header is judged first, and the overlong run of 'x'
    // has no header but counts as TooLarge, so the length comes before both. In "C:\\saves" the
    // raw literal keeps two backslashes, which JSON reads as one, matching the single backslash of
    // the expected name.
    const Case cases[] = {
        {"one digit changed", flipped, Refusal::Damaged, ""},
        {"cut short", good.substr(0, good.size() / 2), Refusal::Damaged, ""},
        {"no checksum", good.substr(0, good.find("CRC32")), Refusal::Damaged, ""},
        {"a line after the checksum", good + "more\n", Refusal::Damaged, ""},
        {"a body that is no JSON", SignedSaveText("GRAVETAP-SAVE 1", "{\"files\":"), Refusal::Damaged, ""},
        {"files that are no object", SignedSaveText("GRAVETAP-SAVE 1", R"({"files":[]})"), Refusal::Damaged, ""},
        {"another game's text", SignedSaveText("OTHERGAME-SAVE 1", body), Refusal::Foreign, ""},
        {"plain prose", "Dear diary,\ntoday I reached wave 40.\n", Refusal::Foreign, ""},
        {"a version that is no number", SignedSaveText("GRAVETAP-SAVE one", body), Refusal::Foreign, ""},
        {"a later format", SignedSaveText("GRAVETAP-SAVE 2", body), Refusal::Version, ""},
        {"no files", SignedSaveText("GRAVETAP-SAVE 1", R"({"files":{}})"), Refusal::Empty, ""},
        {"a name climbing out", SignedSaveText("GRAVETAP-SAVE 1", R"({"files":{"../profile.json":"{}"}})"),
         Refusal::Escaping, "../profile.json"},
        {"a name with a folder", SignedSaveText("GRAVETAP-SAVE 1", R"({"files":{"data/profile.json":"{}"}})"),
         Refusal::Escaping, "data/profile.json"},
        {"an absolute name", SignedSaveText("GRAVETAP-SAVE 1", R"({"files":{"/etc/passwd":"{}"}})"), Refusal::Escaping,
         "/etc/passwd"},
        {"a name of another system's paths", SignedSaveText("GRAVETAP-SAVE 1", R"({"files":{"C:\\saves":"{}"}})"),
         Refusal::Escaping, "C:\\saves"},
        {"a name the game does not save", SignedSaveText("GRAVETAP-SAVE 1", R"({"files":{"notes.txt":"{}"}})"),
         Refusal::Unknown, "notes.txt"},
        {"a file that is no JSON", SignedSaveText("GRAVETAP-SAVE 1", R"({"files":{"profile.json":"{gold"}})"),
         Refusal::NotSaveFile, "profile.json"},
        {"a file that is a JSON array", SignedSaveText("GRAVETAP-SAVE 1", R"({"files":{"profile.json":"[1]"}})"),
         Refusal::NotSaveFile, "profile.json"},
        {"a file given as a number", SignedSaveText("GRAVETAP-SAVE 1", R"({"files":{"profile.json":7}})"),
         Refusal::NotSaveFile, "profile.json"},
        {"far too long", std::string(SaveTransfer::MaxTextBytes + 1, 'x'), Refusal::TooLarge, ""},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.description);
        const SaveTransfer::Result result = SaveTransfer::Import(refused.text, Saves);
        // A failed assertion leaves the whole test, so the cases after it do not run; the trace
        // above names the one that stopped it.
        ASSERT_TRUE(std::holds_alternative<SaveTransfer::Refused>(result));
        EXPECT_EQ(std::get<SaveTransfer::Refused>(result).refusal, refused.refusal);
        EXPECT_EQ(std::get<SaveTransfer::Refused>(result).file, refused.file);
    }
}

}  // namespace
}  // namespace gravetap::save
