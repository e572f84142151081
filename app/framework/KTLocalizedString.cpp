/*
 * Looks texts up through Qt under one shared context, where a key without a translation comes back
 * unchanged, and swaps the translator that supplies them.
 */
#include "KTLocalizedString.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

QString KTLocalizedQString(const char* key) {
    return QCoreApplication::translate(kLocalizationContext, key);
}

std::string KTLocalizedString(const std::string& key) {
    return KTLocalizedQString(key.c_str()).toStdString();
}

bool KTInstallTranslation(const QString& locale) {
    static QTranslator* installed = nullptr;
    // The old translator goes before the new one loads, so a failed load leaves neither installed.
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    auto translator = new QTranslator;
    const QLocale loc = locale.isEmpty() ? QLocale() : QLocale(locale);
    if (!translator->load(loc, "fretly", "_", ":/i18n")) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}
