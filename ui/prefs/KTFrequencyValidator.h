#pragma once
// Accepts a target frequency in Hz between 20 and 2000, typed with either a
// point or the locale's decimal separator. Partial input that could still
// become such a number (empty, "1", "5000") is intermediate; anything else
// (letters, signs, group separators, a fourth decimal) cannot be typed.
#include <QValidator>
#include <optional>

inline constexpr double kKTMinimumTargetFrequency = 20.0;
inline constexpr double kKTMaximumTargetFrequency = 2000.0;

class KTFrequencyValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;

    // The number the text stands for, whatever its range; nothing when it
    // is not a number of the accepted form.
    static std::optional<double> numberFromText(const QString& text,
                                                const QLocale& locale = QLocale());
    // The text shown for `frequency`: two decimals, locale separator.
    static QString textForFrequency(double frequency, const QLocale& locale = QLocale());
};
