/*
 * Reads and judges typed frequencies on a copy in which the locale's decimal separator has become
 * a point. One pattern bounds the form, the C locale parses it, and validate then turns the range
 * into a state: 440 is acceptable, 5000 only intermediate.
 */
#include "ui/prefs/KTFrequencyValidator.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// Up to four digits, optionally a point and up to three decimals.
const QRegularExpression& numberForm() {
    static const QRegularExpression form(QStringLiteral("^[0-9]{0,4}(\\.[0-9]{0,3})?$"));
    return form;
}

QString withPoint(QString text, const QLocale& locale) {
    return text.trimmed().replace(locale.decimalPoint(), QStringLiteral("."));
}

} // namespace

std::optional<double> KTFrequencyValidator::numberFromText(const QString& text,
                                                           const QLocale& locale) {
    const QString plain = withPoint(text, locale);
    // The pattern also matches an empty text and a lone point, so a digit is required too;
    // validate calls both intermediate, since they match but give no number.
    if (!numberForm().match(plain).hasMatch() || !plain.contains(QRegularExpression("[0-9]")))
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    return ok ? std::optional(value) : std::nullopt;
}

QString KTFrequencyValidator::textForFrequency(double frequency, const QLocale& locale) {
    QString text = QString::number(frequency, 'f', 2);
    return text.replace(QLatin1Char('.'), locale.decimalPoint());
}

QValidator::State KTFrequencyValidator::validate(QString& input, int&) const {
    if (!numberForm().match(withPoint(input, locale())).hasMatch())
        return Invalid;
    const std::optional<double> value = numberFromText(input, locale());
    if (value && *value >= kKTMinimumTargetFrequency && *value <= kKTMaximumTargetFrequency)
        return Acceptable;
    return Intermediate;
}
