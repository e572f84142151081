// Every window of the tuner in German, as a user whose LANG is de_DE.UTF-8
// sees it (GermanTestMain sets it before the application starts and loads
// the translations as main does): no text is left in English where the
// catalogue has German for it, Qt's own texts come from Qt's German
// catalogue, and the Alt mnemonics of each menu bar and window are unique.
#include "AppControllerFixture.h"
#include "ui/prefs/KTPreferencesPanelController.h"
#include "ui/prefs/KTTuningComposerController.h"
#include "ui/update/KTAboutController.h"
#include "views/KTAmplitudesController.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolBar>
#include <QXmlStreamReader>
#include <map>
#include <set>

namespace {

// The English texts that have German of their own in the catalogue, as
// patterns: "%1", "%2" and "%@" stand for any text.
std::vector<QRegularExpression> englishWithGerman() {
    // Reads the catalogue in one forward pass, pairing each translation with the source text read
    // before it. If the file cannot be opened, the failure is recorded and only the button
    // patterns at the end are returned.
    QFile file(FRETLY_GERMAN_CATALOGUE);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << FRETLY_GERMAN_CATALOGUE;
    QXmlStreamReader xml(&file);
    std::vector<QRegularExpression> patterns;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const QString german = xml.readElementText();
            // A word that is the same in both languages cannot be told apart as a leftover, so it
            // gives no pattern.
            if (german == source || source.isEmpty())
                continue;
            QString pattern = QRegularExpression::escape(QString(source).remove('&'));
            for (const char* placeholder : {"%1", "%2", "%@"})
                pattern.replace(QRegularExpression::escape(placeholder), ".*");
            // Anchored, so that a text counts as English only when all of it matches; a German
            // sentence that contains an English word passes.
            patterns.emplace_back(QRegularExpression::anchoredPattern(pattern));
        }
    }
    // Qt's own standard buttons.
    for (const char* qt : {"Close", "Cancel", "Apply", "Yes", "No", "Save"})
        patterns.emplace_back(QRegularExpression::anchoredPattern(qt));
    return patterns;
}

// Labels may hold HTML, whose tags would keep an anchored pattern from matching the words inside.
QString plain(const QString& text) {
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// What a user reads in `window`: its title, its controls' texts, tool tips,
// pop-up items and the actions of its menus and toolbars.
std::vector<QString> visibleTexts(QWidget* window) {
    std::vector<QString> texts{window->windowTitle()};
    // A lambda cannot name itself, so it is handed in as `self` to descend into submenus of any
    // depth.
    auto addActions = [&texts](const QList<QAction*>& actions, auto&& self) -> void {
        for (QAction* action : actions) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            texts.push_back(action->text());
            texts.push_back(action->toolTip());
            if (action->menu())
                self(action->menu()->actions(), self);
        }
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // isVisibleTo() asks whether the widget would show if `window` did, so the window itself
        // need not be on screen. Closed menus are hidden pop-ups and are let through for their
        // tool tips; their items are read from the menu bar's or toolbar's actions.
        if (!w->isVisibleTo(window) && !qobject_cast<QMenu*>(w))
            continue;
        texts.push_back(w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w))
            texts.push_back(plain(label->text()));
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts.push_back(button->text());
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            texts.push_back(box->title());
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            texts.push_back(edit->text());
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
            texts.push_back(spin->text());
        else if (auto* popUp = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < popUp->count(); ++i)
                texts.push_back(popUp->itemText(i));
        else if (auto* bar = qobject_cast<QMenuBar*>(w))
            addActions(bar->actions(), addActions);
        else if (auto* toolbar = qobject_cast<QToolBar*>(w))
            addActions(toolbar->actions(), addActions);
    }
    return texts;
}

// The letters after '&' among `texts` that occur more than once.
std::set<QChar> repeatedMnemonics(const std::vector<QString>& texts) {
    // Counts the first mnemonic of each text without regard to case, since Alt with a letter is
    // one key: "&Datei" and "&drucken" both count for d, which is then returned. Texts without a
    // mnemonic are passed over.
    std::map<QChar, int> count;
    for (const QString& text : texts) {
        const qsizetype at = text.indexOf(QRegularExpression("&[^&]"));
        if (at >= 0)
            ++count[text[at + 1].toLower()];
    }
    std::set<QChar> repeated;
    for (const auto& [letter, n] : count)
        if (n > 1)
            repeated.insert(letter);
    return repeated;
}

// Collects the texts that compete for an Alt key while no menu is open: the menu titles, buttons,
// group boxes and labels. Items inside a menu are left out because their letters work only once it
// is open.
std::vector<QString> mnemonicTexts(QWidget* window) {
    std::vector<QString> texts;
    // menuBar() creates an empty bar in a window that has none, so menuWidget() is asked first.
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuWidget())
        for (QAction* menu : main->menuBar()->actions())
            texts.push_back(menu->text());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        // A label's mnemonic moves the focus to its buddy; without a buddy it takes no key.
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts.push_back(button->text());
        else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
            texts.push_back(label->text());
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            texts.push_back(box->title());
    }
    return texts;
}

// GoogleTest makes a new fixture for each test, so the patterns are read again and the count of
// checked windows starts at 0 each time.
class GermanWindowsTest : public AppControllerFixture {
protected:
    void TearDown() override {
        // The preferences controller is shared rather than held by the fixture, so it is released
        // by hand, while the base fixture's state is still in place.
        KTPreferencesPanelController::releaseSharedController();
        AppControllerFixture::TearDown();
    }
    // Each window's English leftovers and repeated mnemonics.
    void check(QWidget* window, const char* name) {
        for (const QString& text : visibleTexts(window)) {
            // Brought to the same form as the patterns: "&Close" is compared as "Close".
            const QString shown = QString(text).remove('&').trimmed();
            if (shown.isEmpty())
                continue;
            for (const QRegularExpression& english : english_)
                EXPECT_FALSE(english.match(shown).hasMatch())
                    << name << ": \"" << shown.toStdString() << "\" is English";
        }
        const std::set<QChar> repeated = repeatedMnemonics(mnemonicTexts(window));
        // The message is evaluated only when the expectation fails, so begin() is dereferenced
        // only on a set that has an element.
        EXPECT_TRUE(repeated.empty())
            << name << ": Alt+" << QString(*repeated.begin()).toStdString() << " is taken twice";
        ++checked_;
    }
    const std::vector<QRegularExpression> english_ = englishWithGerman();
    int checked_ = 0;
};

TEST_F(GermanWindowsTest, QtsOwnTextsAreGerman) {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
        GTEST_SKIP() << "Qt's translations (qt6-translations-l10n) are not installed";
    // translate() returns the source text when no catalogue has an entry, so these fail if Qt's
    // German catalogue was not loaded.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Close"), "Schließen");
}

TEST_F(GermanWindowsTest, NoWindowIsLeftInEnglish) {
    hardware->addDevice(liveInput("in", "Line In"));
    launch();
    controller->window()->show();
    check(controller->window(), "main window");

    controller->window()->findChild<QAction*>("spectrumMenuItem")->trigger();
    check(KTAmplitudesController::sharedInstance().window(), "spectrum panel");

    controller->window()->findChild<QAction*>("aboutMenuItem")->trigger();
    // The box is found by its German title. With an untranslated title it would not be checked at
    // all, and the count at the end would fall short.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Über Fretly")
            check(w, "about box");

    controller->window()->findChild<QAction*>("preferencesMenuItem")->trigger();
    KTPreferencesPanelController* panel = KTPreferencesPanelController::sharedController();
    ASSERT_NE(panel, nullptr);
    for (auto pane : {KTPreferencesPanelController::General, KTPreferencesPanelController::Advanced,
                      KTPreferencesPanelController::Update}) {
        // Widgets hidden in the window are skipped by visibleTexts(), so each pane is brought up
        // before it is read.
        panel->toolbarIconClicked(panel->toolbarItem(pane));
        check(panel->window(), "preferences");
    }

    // Queued before the composer is opened, because the call below is expected to return only
    // after the dialog has been closed. The timer fires in the dialog's event loop, checks it and
    // rejects it to end that loop.
    QTimer::singleShot(0, [this] {
        KTTuningComposerController* composer = KTTuningComposerController::sharedComposer();
        if (!composer)
            return;
        check(composer->window(), "composer");
        composer->window()->reject();
    });
    panel->tuningsControlPopupChanged(KTPreferencesPanelController::AddTuning);
    // Main window, spectrum panel, about box, three preference panes and composer: 1 + 1 + 1 + 3 +
    // 1 = 7. This catches a check that was silently passed over, such as a missing composer.
    EXPECT_EQ(checked_, 7) << "a window was not shown";
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
}

} // namespace
