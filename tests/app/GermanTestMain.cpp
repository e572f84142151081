// The German window tests run as a user whose language is German runs the
// tuner: LANG=de_DE.UTF-8 before the application starts, and the
// translations loaded for the system locale, as main does.
#include "framework/KTLocalizedString.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANG", "de_DE.UTF-8");
    for (const char* overriding : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        unsetenv(overriding);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    if (!KTInstallTranslation())
        return 1;
    return RUN_ALL_TESTS();
}
