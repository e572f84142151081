/*
 * Checks which texts the frequency field takes while it is being typed in, and how frequencies
 * turn into text and back. A table of locale, text and expected state feeds one parameterized
 * test, and a separate test covers the two static conversions.
 */
#include "tests/support/TestNames.h"
#include "ui/prefs/KTFrequencyValidator.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

struct Case {
    const char* locale;
    const char* text;
    QValidator::State state;
};

class FrequencyValidatorTest : public ::testing::TestWithParam<Case> {};

TEST_P(FrequencyValidatorTest, AcceptsOnlyFrequenciesFrom20To2000Hz) {
    KTFrequencyValidator validator;
    validator.setLocale(QLocale(GetParam().locale));
    QString text = GetParam().text;
    // validate() takes the text and the cursor by reference, so both need variables. The cursor
    // stands at the end, as after typing.
    int pos = int(text.size());
    EXPECT_EQ(validator.validate(text, pos), GetParam().state) << GetParam().text;
}

// Intermediate means that more editing can still help: "1" may grow into "110". Both limits are
// accepted. The German "1.000" is Intermediate because it reads as 1, below 20; read as a thousand
// it would be Acceptable.
INSTANTIATE_TEST_SUITE_P(
    Texts, FrequencyValidatorTest,
    ::testing::Values(
        Case{"en", "82.41", QValidator::Acceptable}, Case{"en", "20", QValidator::Acceptable},
        Case{"en", "2000", QValidator::Acceptable},
        Case{"en", "2000.001", QValidator::Intermediate},
        Case{"en", "19.99", QValidator::Intermediate}, Case{"en", "", QValidator::Intermediate},
        Case{"en", "1", QValidator::Intermediate}, Case{"en", "110.", QValidator::Acceptable},
        Case{"en", "5000", QValidator::Intermediate}, Case{"en", "abc", QValidator::Invalid},
        Case{"en", "1e3", QValidator::Invalid}, Case{"en", "-82", QValidator::Invalid},
        Case{"en", "82,41", QValidator::Invalid}, Case{"en", "12345", QValidator::Invalid},
        Case{"en", "82.4125", QValidator::Invalid}, Case{"de", "82,41", QValidator::Acceptable},
        Case{"de", "82.41", QValidator::Acceptable}, Case{"de", "1.000", QValidator::Intermediate}),
    [](const auto& info) {
        // Test names must be unique, so the index separates texts that come out alike.
        return std::string(info.param.locale) + "_" + testNamePart(info.param.text) + "_" +
               std::to_string(info.index);
    });

TEST(FrequencyText, ShowsTwoDecimalsWithTheLocaleSeparator) {
    EXPECT_EQ(KTFrequencyValidator::textForFrequency(82.4069, QLocale("en")), "82.41");
    EXPECT_EQ(KTFrequencyValidator::textForFrequency(110, QLocale("de")), "110,00");
    EXPECT_EQ(KTFrequencyValidator::numberFromText("146,83", QLocale("de")), 146.83);
    // A lone separator gives no number, not 0.
    EXPECT_EQ(KTFrequencyValidator::numberFromText(".", QLocale("en")), std::nullopt);
}

} // namespace
