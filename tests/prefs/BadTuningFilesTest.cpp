/*
 * Feeds the tuning library one malformed file at a time and checks that it is left out and logged
 * with its reason while a good neighbour still loads. A table pairs each file name with the
 * expected reason and a function that yields the bytes, read from the test data folder or made in
 * memory. The parameterized test writes those bytes into the custom folder and lists it twice. Two
 * further tests cover binary property lists: one that must load, and the nesting limit at its
 * exact boundary.
 */
#include "TuningLibraryFixture.h"
#include "prefs/KTBinaryPropertyListCheck.h"

#include <cctype>

namespace {

// Binary property list of `depth` arrays, each holding the next one, with
// 3-byte references and offsets (7 bytes a level).
std::string nestedBinaryArrays(uint32_t depth) {
    // Array i starts at byte 8 + 4 * i, after the 8-byte header, since a marker byte and a 3-byte
    // reference make up each level but the last. At 140000 levels the last offset is 560004, too
    // large for two bytes.
    constexpr int kSize = 3;
    std::string body = "bplist00";
    std::vector<uint32_t> offsets;
    auto bigEndian = [](std::string& out, uint64_t value, int size) {
        for (int i = size - 1; i >= 0; --i)
            out.push_back(static_cast<char>(value >> (8 * i)));
    };
    for (uint32_t i = 0; i < depth; ++i) {
        offsets.push_back(static_cast<uint32_t>(body.size()));
        // The marker's low four bits are the element count: 0xA1 holds one reference, to object i
        // + 1, and the empty 0xA0 ends the chain.
        if (i + 1 < depth) {
            body.push_back(static_cast<char>(0xA1));
            bigEndian(body, i + 1, kSize);
        } else {
            body.push_back(static_cast<char>(0xA0));
        }
    }
    // Taken before the offsets are appended, as the trailer must say where they begin. For a depth
    // of 2 the arrays sit at 8 and 12, the table at 13, and the whole list is 13 + 6 + 32 = 51
    // bytes.
    const uint64_t table = body.size();
    for (uint32_t offset : offsets)
        bigEndian(body, offset, kSize);
    // These 32 bytes must stay last, because a reader locates the trailer from the end of the
    // file.
    body.append(6, '\0');
    body.push_back(kSize); // offset size
    body.push_back(kSize); // reference size
    bigEndian(body, depth, 8);
    bigEndian(body, 0, 8);
    bigEndian(body, table, 8);
    return body;
}

// The padding alone equals the limit, so the XML around it takes the file past it.
std::string oversizedTuning() {
    std::string xml = KTTuningFile::xmlForTuning(sixStringTuning("Huge"));
    // Still a valid tuning, padded with whitespace past the limit.
    xml.insert(xml.find("<dict>"), kKTMaximumTuningFileSize, ' ');
    return xml;
}

// A tuning file whose first frequency is written as `value`.
std::string withFirstFrequency(const char* value) {
    std::string xml = KTTuningFile::xmlForTuning(sixStringTuning("Bad value"));
    // Skips the six characters of "<real>", so only the text before the first closing tag is
    // replaced. Working on text allows values that no float could carry, such as 1e300.
    const auto start = xml.find("<real>") + 6;
    return xml.replace(start, xml.find("</real>") - start, value);
}

std::string withName(const std::string& name, const std::string& note = "E2") {
    KTTuningDescription tuning = sixStringTuning(name);
    tuning.names[0] = note;
    return KTTuningFile::xmlForTuning(tuning);
}

std::string corpusFile(const std::string& name) {
    return fileContents(fs::path(FRETLY_TEST_DATA_DIR) / "bad" / name);
}

// The file name is the argument to `contents`, the name written to the custom folder and the
// source of the test's name. `contents` is a plain function pointer, so lambdas in the table must
// not capture anything.
struct BadFile {
    const char* file;
    const char* reason;
    std::string (*contents)(const char* file);
};

std::string fromCorpus(const char* file) {
    return corpusFile(file);
}

const BadFile kBadFiles[] = {
    {"root-array.plist", "not a dictionary", fromCorpus},
    {"root-string.plist", "not a dictionary", fromCorpus},
    {"no-name.plist", "no \"Name\" text", fromCorpus},
    {"name-not-text.plist", "no \"Name\" text", fromCorpus},
    {"empty-name.plist", "no \"Name\" text", fromCorpus},
    {"names-five.plist", "\"Names\" is not a list of six texts", fromCorpus},
    {"names-not-texts.plist", "\"Names\" is not a list of six texts", fromCorpus},
    {"names-not-a-list.plist", "\"Names\" is not a list of six texts", fromCorpus},
    {"frequencies-seven.plist", "\"Frequencies\" is not a list of six numbers", fromCorpus},
    {"frequencies-texts.plist", "\"Frequencies\" is not a list of six numbers", fromCorpus},
    {"frequencies-missing.plist", "\"Frequencies\" is not a list of six numbers", fromCorpus},
    {"empty.plist", "empty", fromCorpus},
    {"truncated.plist", "not a property list", fromCorpus},
    {"truncated-binary.plist", "not a property list", fromCorpus},
    {"garbage.plist", "not a property list", fromCorpus},
    {"text.plist", "not a property list", fromCorpus},
    {"huge.plist", "larger than 1 MiB", [](const char*) { return oversizedTuning(); }},
    {"frequency-nan.plist", "\"Frequencies\" is not a list of six numbers",
     [](const char*) { return withFirstFrequency("nan"); }},
    {"frequency-zero.plist", "a frequency is not a number of Hz from 20 to 2000",
     [](const char*) { return withFirstFrequency("0"); }},
    {"frequency-negative.plist", "a frequency is not a number of Hz from 20 to 2000",
     [](const char*) { return withFirstFrequency("-82.41"); }},
    {"frequency-too-low.plist", "a frequency is not a number of Hz from 20 to 2000",
     [](const char*) { return withFirstFrequency("19.9"); }},
    {"frequency-too-high.plist", "a frequency is not a number of Hz from 20 to 2000",
     [](const char*) { return withFirstFrequency("2000.5"); }},
    {"frequency-infinite.plist", "\"Frequencies\" is not a list of six numbers",
     [](const char*) { return withFirstFrequency("inf"); }},
    // No float holds it: converting it would be undefined.
    {"frequency-beyond-float.plist", "\"Frequencies\" is not a list of six numbers",
     [](const char*) { return withFirstFrequency("1e300"); }},
    {"name-with-tab.plist", "\"Name\" is empty or holds a control character",
     [](const char*) { return withName("Drop\tD"); }},
    {"note-with-newline.plist", "a note name is empty or holds a control character",
     [](const char*) { return withName("Drop D", "E2\nA2"); }},
    // Shown as replacement characters, such a tuning could never be found
    // (nor deleted) by the name the window shows.
    {"name-not-utf8.plist", "\"Name\" is not valid UTF-8",
     [](const char*) { return withName("Drop \xff D"); }},
    {"name-overlong-utf8.plist", "\"Name\" is not valid UTF-8",
     [](const char*) { return withName("Drop \xc0\xaf D"); }},
    {"note-surrogate.plist", "a note name is not valid UTF-8",
     [](const char*) { return withName("Drop D", "E2\xed\xa0\x80"); }},
    // libplist asserts when asked to copy a text with a NUL inside.
    {"note-with-nul.plist", "\"Names\" is not a list of six texts",
     [](const char*) {
         // The x holds the place of the NUL, because a literal with a NUL inside would be cut
         // there on its way into a std::string.
         std::string xml = withName("Drop D", "E2xA2");
         xml[xml.find("E2xA2") + 2] = '\0';
         return xml;
     }},
    // Deep enough to overflow libplist's recursive reader, still under 1 MiB.
    {"deep-binary.plist", "not a property list that can be read safely",
     [](const char*) { return nestedBinaryArrays(140000); }},
};

class BadTuningFileTest : public TuningLibraryFixture,
                          public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadTuningFileTest, IsSkippedAndLoggedWhileOthersLoad) {
    const BadFile& bad = GetParam();
    const std::string bytes = bad.contents(bad.file);
    // Empty bytes are right for this entry alone; for the others they mean that nothing was read.
    if (std::string(bad.file) != "empty.plist") {
        ASSERT_FALSE(bytes.empty()) << "corpus file missing";
    }
    fs::create_directories(customDir());
    writeFile(customDir() / bad.file, bytes);
    ASSERT_TRUE(KTTuningFile::writeTuning(sixStringTuning("Good"), customDir() / "good.plist"));

    const KTTuningDescriptions tunings = library.customTuningDescriptions();
    EXPECT_EQ(tunings.size(), 1u);
    EXPECT_TRUE(tunings.contains("Good"));
    library.allTuningDescriptions(); // read again, as every listing does
    const std::string path = (customDir() / bad.file).string();
    // The count spans both listings, so logging the same file again on the second one would fail
    // here.
    EXPECT_EQ(logLinesWith("Skipped tuning file " + path + ": " + bad.reason), 1u)
        << (log.empty() ? "nothing logged" : log.front());
}

INSTANTIATE_TEST_SUITE_P(Corpus, BadTuningFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores:
                             // root-array.plist becomes root_array_plist. File names that differ
                             // only in punctuation would therefore collide.
                             std::string name = info.param.file;
                             for (char& c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST_F(TuningLibraryFixture, ReadsBinaryPropertyListsWrittenByOtherTools) {
    fs::create_directories(customDir());
    fs::copy_file(fs::path(FRETLY_TEST_DATA_DIR) / "good" / "binary-open-d.plist",
                  customDir() / "binary-open-d.plist");
    const auto tuning = library.customTuningDescriptions().at("Binary Open D");
    EXPECT_EQ(tuning.names[3], "F#3");
    EXPECT_EQ(tuning.frequencies[1], 110.0f) << "integers count as numbers";
    EXPECT_EQ(tuning.frequencies[3], 185.0f);
}

// The two lists differ by one level, 261 against 268 bytes, so size cannot be what decides between
// them.
TEST(BinaryPropertyListCheck, LimitsDepthNotSize) {
    EXPECT_TRUE(KTBinaryPropertyListIsSafe(nestedBinaryArrays(32)));
    EXPECT_FALSE(KTBinaryPropertyListIsSafe(nestedBinaryArrays(33)));
    EXPECT_TRUE(KTBinaryPropertyListIsSafe("<?xml version=\"1.0\"?>"));
}

} // namespace
