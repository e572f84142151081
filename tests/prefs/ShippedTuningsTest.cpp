// The tunings and the note table that come with the application, as the
// build tree's data folder holds them.
#include "framework/KTBundle.h"
#include "prefs/KTTuningManager.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

// The fixture loads the note table anew before each test. The tests dereference `table` without a
// check, which works because a fatal failure in SetUp keeps GoogleTest from running the test body.
class ShippedTuningsTest : public ::testing::Test {
protected:
    void SetUp() override {
        KTBundle::mainBundle().setResourcePath(FRETLY_BUILD_DATA_DIR);
        table = KTTuningManager::allNamesAndFrequencies();
        ASSERT_TRUE(table);
    }
    // An unknown note gives 0, which is no pitch, so a misspelt note name fails the comparisons
    // below instead of ending the test run.
    float frequencyOf(const std::string& note) const {
        auto it = std::find(table->names.begin(), table->names.end(), note);
        return it == table->names.end() ? 0.0f : table->frequencies[it - table->names.begin()];
    }
    std::optional<KTNoteTable> table;
};

TEST_F(ShippedTuningsTest, NoteTableIsChromaticFromC2ToC6WithDistinctNames) {
    ASSERT_EQ(table->names.size(), table->frequencies.size());
    EXPECT_EQ(std::set<std::string>(table->names.begin(), table->names.end()).size(),
              table->names.size());
    // An octave doubles the frequency in twelve equal steps, so each entry is about 1.059463 times
    // the one before it: 440 Hz is followed by about 466.16 Hz.
    for (size_t i = 1; i < table->frequencies.size(); ++i)
        EXPECT_NEAR(table->frequencies[i] / table->frequencies[i - 1], std::pow(2.0, 1.0 / 12),
                    1e-6)
            << table->names[i];
    // The ratios alone would also hold for a table shifted as a whole; this fixes its absolute
    // pitch.
    EXPECT_EQ(frequencyOf("A4"), 440.0f);
    // C2 to C6 is four octaves, so the ratio is 2^4 = 16.
    EXPECT_NEAR(frequencyOf("C6") / frequencyOf("C2"), 16.0, 1e-5);
    for (const char* note : {"E2", "A2", "D3", "G3", "B3", "E4"})
        EXPECT_GT(frequencyOf(note), 0.0f) << note;
}

TEST_F(ShippedTuningsTest, CommonTuningsUseNotesOfTheTableFromTheLowestString) {
    const KTTuningDescriptions tunings =
        KTTuningManager::sharedInstance().applicationTuningDescriptions();
    for (const char* name : {"E A D G B E - Standard", "Drop D", "Half step down", "Full step down",
                             "Drop C", "DADGAD", "Open D", "Open E", "Open G", "Open C"})
        EXPECT_TRUE(tunings.contains(name)) << name;
    for (const auto& [name, tuning] : tunings) {
        for (size_t i = 0; i < 6; ++i) {
            // Exact equality is meant: a tuning has to carry the same float as the table, not a
            // rounded copy such as 82.41.
            EXPECT_EQ(tuning.frequencies[i], frequencyOf(tuning.names[i])) << name << " " << i;
            if (i > 0) {
                EXPECT_GT(tuning.frequencies[i], tuning.frequencies[i - 1]) << name;
            }
        }
    }
    const KTTuningDescription& standard = tunings.at("E A D G B E - Standard");
    EXPECT_EQ(standard.names, (std::vector<std::string>{"E2", "A2", "D3", "G3", "B3", "E4"}));
    // E2 lies 29 semitones below A4: 440 / 2^(29/12) is about 82.407, which is within 0.005 of
    // 82.41.
    EXPECT_NEAR(standard.frequencies[0], 82.41f, 0.005f);
}

} // namespace
