/*
 * Drives the composer from the items of the tuning pop-up and checks what reaches the tunings
 * directory, the settings and the pop-up. compose() queues the test's lambda and then picks the
 * item, which blocks until the lambda has closed the dialog. Checks inside the lambda therefore
 * see the open dialog, for example after a refused OK, and checks after compose() see the stored
 * result. Tests that edit put a custom tuning into the library and the settings before open(), so
 * that the window starts with it selected.
 */
#include "tests/support/TestNames.h"
#include "tests/ui/prefs/PrefsWindowFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <fstream>
#include <iterator>

namespace {

// Lowest string first, the order of the composer's string indexes: string 0 is E2 and string 5 is
// E4.
const std::vector<std::string> kNewNotes{"E2", "A2", "D3", "G3", "B3", "E4"};

// Reads in binary so that two results compare byte for byte. A file that cannot be opened gives an
// empty string.
std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class TuningComposerTest : public PrefsWindowFixture {
protected:
    // Opens the composer from the tuning pop-up's `item` and runs `action`
    // in it; returns when the composer has closed.
    void compose(const QString& item, std::function<void(KTTuningComposerController&)> action) {
        // The order matters: pick() does not return until the composer has closed, so an action
        // queued after it would come too late.
        whenComposerOpens(std::move(action));
        pick(panel().tuningPopUp(), item);
        EXPECT_FALSE(KTTuningComposerController::sharedComposer()->window()->isVisible());
    }
    // The tests call open() before they use this, since that is what brings up the shared
    // controller.
    KTPreferencesPanelController& panel() {
        return *KTPreferencesPanelController::sharedController();
    }
    static void clickOK(KTTuningComposerController& c) {
        QTest::mouseClick(c.okButton(), Qt::LeftButton);
    }
    static void clickCancel(KTTuningComposerController& c) {
        QTest::mouseClick(c.cancelButton(), Qt::LeftButton);
    }
    // Typing replaces the selected text. An empty name sends no keys at all, so Backspace has to
    // remove the selection.
    static void setName(KTTuningComposerController& c, const QString& name) {
        c.nameTextField()->selectAll();
        QTest::keyClicks(c.nameTextField(), name);
        if (name.isEmpty())
            QTest::keyClick(c.nameTextField(), Qt::Key_Backspace);
    }
    // The field is emptied before typing, so that text whose letters are all turned away leaves it
    // empty rather than with its old number.
    static void typeFrequency(KTTuningComposerController& c, int string, const QString& text) {
        c.freqTextField(string)->selectAll();
        QTest::keyClick(c.freqTextField(string), Qt::Key_Backspace);
        QTest::keyClicks(c.freqTextField(string), text);
    }
    // Asks the library rather than the window, and finds custom tunings alone: a shipped tuning's
    // name gives nullopt. The result is a copy, as the map ends with this call.
    std::optional<KTTuningDescription> customTuning(const std::string& name) {
        const KTTuningDescriptions custom = library().customTuningDescriptions();
        auto it = custom.find(name);
        return it == custom.end() ? std::nullopt : std::optional(it->second);
    }
    // Sets the name in the settings directly and not through the pop-up, so it belongs before
    // open().
    void storeAndSelect(const KTTuningDescription& tuning) {
        ASSERT_TRUE(library().addCustomTuning(tuning));
        prefs().setTuningName(tuning.name);
    }
};

// Another reader of property lists: Python's plistlib, as JSON.
std::optional<QJsonObject> readWithPlistlib(const fs::path& path) {
    const QString python = QStandardPaths::findExecutable("python3");
    // No python3 gives nullopt, on which callers leave out their check. A file that Python cannot
    // read gives an empty object instead, so that the caller's comparisons fail rather than being
    // passed over.
    if (python.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(python, {"-c",
                           "import json, plistlib, sys\n"
                           "with open(sys.argv[1], 'rb') as f:\n"
                           "    print(json.dumps(plistlib.load(f)))\n",
                           QString::fromStdString(path.string())});
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return QJsonObject();
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

TEST_F(TuningComposerTest, AddThenOKStoresANewTuningThatOtherReadersRead) {
    open();
    std::vector<std::string> shownNotes;
    compose("Add...", [&](KTTuningComposerController& c) {
        EXPECT_EQ(c.nameTextField()->text(), "New Tuning");
        for (int i = 0; i < 6; ++i)
            shownNotes.push_back(c.stringPopUp(i)->currentText().toStdString());
        // The field shows two decimals; the comparison with the standard tuning below is on the
        // full values.
        EXPECT_EQ(c.freqTextField(0)->text(), "82.41");
        clickOK(c);
    });
    EXPECT_EQ(shownNotes, kNewNotes);
    EXPECT_TRUE(alerts.shown.empty());
    ASSERT_EQ(customFiles(), std::vector<std::string>{"New Tuning.plist"});
    const auto standard = library().tuningDescriptionForTuningName("E A D G B E - Standard");
    const auto saved = customTuning("New Tuning");
    ASSERT_TRUE(saved && standard);
    EXPECT_EQ(saved->names, kNewNotes);
    EXPECT_EQ(saved->frequencies, standard->frequencies); // exactly, not as shown
    // It became the current tuning, and it is a custom one.
    EXPECT_EQ(prefs().tuningName(), "New Tuning");
    EXPECT_EQ(panel().tuningPopUp()->currentText(), "New Tuning");
    EXPECT_TRUE(isItemEnabled(panel().tuningPopUp(), "Edit..."));

    const auto python = readWithPlistlib(customDir() / "New Tuning.plist");
    // The skip comes after the checks that need no Python, so those have run in either case.
    if (!python)
        GTEST_SKIP() << "no python3";
    EXPECT_EQ(python->value("Name").toString(), "New Tuning");
    const QJsonArray names = python->value("Names").toArray();
    const QJsonArray frequencies = python->value("Frequencies").toArray();
    ASSERT_EQ(names.size(), 6);
    ASSERT_EQ(frequencies.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(names[i].toString().toStdString(), kNewNotes[size_t(i)]);
        // The tolerance leaves room for a float written as text and read as a double: near 329.63
        // neighbouring floats lie about 0.00003 apart.
        EXPECT_NEAR(frequencies[i].toDouble(), standard->frequencies[size_t(i)], 1e-4);
    }
}

TEST_F(TuningComposerTest, PickingANoteFillsItsFrequencyAndATypedOneIsKept) {
    open();
    compose("Add...", [&](KTTuningComposerController& c) {
        setName(c, "Low C");
        pick(c.stringPopUp(0), "C2");
        EXPECT_EQ(c.freqTextField(0)->text(), "65.41");
        // The note comes before the number, because picking a note overwrites the frequency field.
        pick(c.stringPopUp(5), "D4");
        typeFrequency(c, 5, "290.5");
        clickOK(c);
    });
    const auto saved = customTuning("Low C");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->names.front(), "C2");
    // The stored value is the note's own and not the text shown: 65.41 would be 0.004 away from
    // 65.406, outside the tolerance of 0.001.
    EXPECT_NEAR(saved->frequencies.front(), 65.406f, 1e-3);
    EXPECT_EQ(saved->names.back(), "D4");
    EXPECT_FLOAT_EQ(saved->frequencies.back(), 290.5f);
}

TEST_F(TuningComposerTest, AFrequencyOutsideTheRangeHoldsOKBack) {
    open();
    compose("Add...", [&](KTTuningComposerController& c) {
        typeFrequency(c, 2, "abc"); // letters cannot be typed
        EXPECT_EQ(c.freqTextField(2)->text(), "");
        EXPECT_FALSE(c.okButton()->isEnabled());
        // Digits can be typed, so here it is the size of the number that disables OK, not an empty
        // field.
        typeFrequency(c, 2, "5000");
        EXPECT_FALSE(c.okButton()->isEnabled());
        // Return in a text field would normally press the default button; with OK disabled the
        // dialog has to stay.
        QTest::keyClick(c.nameTextField(), Qt::Key_Return);
        EXPECT_TRUE(c.window()->isVisible());
        typeFrequency(c, 2, "150");
        EXPECT_TRUE(c.okButton()->isEnabled());
        clickCancel(c);
    });
    EXPECT_TRUE(customFiles().empty());
    EXPECT_EQ(prefs().tuningName(), "E A D G B E - Standard");
}

struct NameCase {
    const char* name;
    const char* alertTitle; // nullptr: accepted
};

// Longer than the 255 bytes a file name may have with ".plist".
const std::string kLongName(250, 'x');
// 250 letters and the six characters of ".plist" make 256 bytes, one too many. Both strings live
// at namespace scope because NameCase keeps bare pointers into them, and kLongName must come first
// as this title is built from it.
const std::string kLongNameTitle =
    "The name \u201c" + kLongName + "\u201d is too long for a tuning";
class NameCheckTest : public TuningComposerTest, public ::testing::WithParamInterface<NameCase> {};

// Baritone is stored beforehand, so that one case has a custom tuning to collide with. An accepted
// name then makes two files, a refused one leaves the single file.
TEST_P(NameCheckTest, OKChecksTheNameFirst) {
    ASSERT_TRUE(library().addCustomTuning(sixStrings("Baritone")));
    open();
    bool stayedOpen = false;
    compose("Add...", [&](KTTuningComposerController& c) {
        setName(c, GetParam().name);
        clickOK(c);
        // Noted here because after compose() the dialog is closed in both outcomes.
        stayedOpen = c.window()->isVisible();
        if (stayedOpen) {
            // A refusal puts the focus back on the name, ready for another one.
            EXPECT_EQ(c.window()->focusWidget(), c.nameTextField());
            clickCancel(c);
        }
    });
    if (!GetParam().alertTitle) {
        EXPECT_FALSE(stayedOpen);
        EXPECT_TRUE(alerts.shown.empty());
        EXPECT_EQ(prefs().tuningName(), GetParam().name);
        EXPECT_EQ(customFiles().size(), 2u);
        return;
    }
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].title, GetParam().alertTitle);
    EXPECT_EQ(customFiles(), std::vector<std::string>{"Baritone.plist"});
    // The file list alone would not show an overwritten Baritone, so its content is compared too.
    EXPECT_EQ(library().customTuningDescriptions().at("Baritone"), sixStrings("Baritone"));
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameCheckTest,
    ::testing::Values(NameCase{"", "No tuning name specified"},
                      NameCase{"   ", "No tuning name specified"},
                      NameCase{"Baritone", "There already exist a tuning 'Baritone'"},
                      NameCase{"AC/DC", "The name \u201cAC/DC\u201d cannot be used for a tuning"},
                      NameCase{"..", "The name \u201c..\u201d cannot be used for a tuning"},
                      NameCase{kLongName.c_str(), kLongNameTitle.c_str()},
                      // An application tuning's name is the user's to take.
                      NameCase{"Open G", nullptr}),
    [](const auto& info) {
        // The index keeps the test names unique, which GoogleTest requires, even where two names
        // come down to the same text.
        return testNamePart(info.param.name) + "_" + std::to_string(info.index);
    });

TEST_F(TuningComposerTest, EditingKeepsTheNameOrRenamesLeavingOneFile) {
    storeAndSelect(sixStrings("Baritone"));
    open();
    // Kept to show that OK without a change leaves the same bytes, although the fields show
    // rounded frequencies.
    const std::string before = contents(customDir() / "Baritone.plist");
    compose("Edit...", [&](KTTuningComposerController& c) {
        EXPECT_EQ(c.nameTextField()->text(), "Baritone");
        EXPECT_EQ(c.stringPopUp(0)->currentText(), "D2");
        EXPECT_EQ(c.freqTextField(0)->text(), "73.42");
        clickOK(c);
    });
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_EQ(customFiles(), std::vector<std::string>{"Baritone.plist"});
    EXPECT_EQ(contents(customDir() / "Baritone.plist"), before);

    compose("Edit...", [&](KTTuningComposerController& c) {
        setName(c, "Baritone B");
        pick(c.stringPopUp(0), "B1");
        clickOK(c);
    });
    // One file in the list means that the rename also removed Baritone.plist.
    EXPECT_EQ(customFiles(), std::vector<std::string>{"Baritone B.plist"});
    EXPECT_EQ(prefs().tuningName(), "Baritone B");
    EXPECT_EQ(panel().tuningPopUp()->currentText(), "Baritone B");
    EXPECT_EQ(customTuning("Baritone B")->names.front(), "B1");
    if (const auto python = readWithPlistlib(customDir() / "Baritone B.plist")) {
        EXPECT_EQ(python->value("Names").toArray().size(), 6);
    }
}

TEST_F(TuningComposerTest, EditingToAnotherCustomTuningsNameChangesNoFile) {
    ASSERT_TRUE(library().addCustomTuning(sixStrings("Other")));
    storeAndSelect(sixStrings("Baritone"));
    open();
    compose("Edit...", [&](KTTuningComposerController& c) {
        setName(c, "Other");
        clickOK(c);
        // Checked inside the modal loop: the refused OK must not have closed the dialog.
        EXPECT_TRUE(c.window()->isVisible());
        clickCancel(c);
    });
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].title, "There already exist a tuning 'Other'");
    EXPECT_EQ(alerts.shown[0].message, "Please select another name for your tuning.");
    EXPECT_EQ(customFiles(), (std::vector<std::string>{"Baritone.plist", "Other.plist"}));
    EXPECT_EQ(prefs().tuningName(), "Baritone");
}

// The new file cannot take its place (a folder stands there): the edited
// tuning stays, and so does the dialog with what the user typed.
TEST_F(TuningComposerTest, AFailedSaveKeepsTheOldFileAndTheDialogOpen) {
    storeAndSelect(sixStrings("Baritone"));
    // A folder with the very name the save needs makes the write fail after the name itself has
    // been accepted.
    fs::create_directories(customDir() / "Blocked.plist");
    open();
    compose("Edit...", [&](KTTuningComposerController& c) {
        setName(c, "Blocked");
        typeFrequency(c, 1, "111");
        clickOK(c);
        EXPECT_TRUE(c.window()->isVisible());
        EXPECT_EQ(c.nameTextField()->text(), "Blocked");
        EXPECT_EQ(c.freqTextField(1)->text(), "111");
        clickCancel(c);
    });
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].style, KTAlertStyle::Critical);
    EXPECT_EQ(alerts.shown[0].title, "The tuning \u201c"
                                     "Blocked\u201d could not be saved.");
    // Neither the new name nor the typed 111 has reached the stored tuning.
    EXPECT_EQ(customTuning("Baritone"), sixStrings("Baritone"));
    EXPECT_EQ(prefs().tuningName(), "Baritone");
    EXPECT_EQ(panel().tuningPopUp()->currentText(), "Baritone");
}

TEST_F(TuningComposerTest, EachOpeningShowsItsOwnTuningAndCancelOrEscapeStoresNothing) {
    // 77.78 against Baritone's 73.42 lets the first frequency tell which of the two the composer
    // shows, as their note names are equal.
    ASSERT_TRUE(library().addCustomTuning(sixStrings("Other", 77.78f)));
    storeAndSelect(sixStrings("Baritone"));
    open();
    compose("Edit...", [&](KTTuningComposerController& c) {
        setName(c, "Changed");
        QTest::keyClick(c.nameTextField(), Qt::Key_Escape); // as Cancel
    });
    // This choice makes Other the current tuning, which the next Edit... opens and the last check
    // expects.
    pick(panel().tuningPopUp(), "Other");
    compose("Edit...", [&](KTTuningComposerController& c) {
        EXPECT_EQ(c.nameTextField()->text(), "Other");
        EXPECT_EQ(c.freqTextField(0)->text(), "77.78");
        clickCancel(c);
    });
    // Follows an edit on purpose: fields left over from Other would show D2 instead of E2.
    compose("Add...", [&](KTTuningComposerController& c) {
        EXPECT_EQ(c.nameTextField()->text(), "New Tuning");
        EXPECT_EQ(c.stringPopUp(0)->currentText(), "E2");
        clickCancel(c);
    });
    EXPECT_EQ(customFiles(), (std::vector<std::string>{"Baritone.plist", "Other.plist"}));
    EXPECT_EQ(prefs().tuningName(), "Other");
}

} // namespace
