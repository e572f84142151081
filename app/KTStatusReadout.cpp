#include "app/KTStatusReadout.h"

#include "framework/KTLocalizedString.h"
#include "framework/KTTextShape.h"
#include "tuning/KTViewUpdate.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <cmath>
#include <limits>

void KTStatusReadout::build(QWidget* statusBar) {
    auto* layout = new QHBoxLayout(statusBar);
    layout->setContentsMargins(8, 0, 8, 0);
    device_ = new QLabel;
    reading_ = new QLabel;
    for (QLabel* label : {device_, reading_}) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() * 0.9);
        label->setFont(font);
    }
    reading_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    reading_->setFixedSize(0, reading_->fontMetrics().height() + 2 * reading_->margin());
    layout->addWidget(device_, 1);
    layout->addWidget(reading_);
}

QString KTStatusReadout::deviceText() const {
    return device_->text();
}

QString KTStatusReadout::readingText() const {
    return reading_->text();
}

void KTStatusReadout::showReading(int string, float steps, const std::vector<std::string>& names) {
    if (!reading_)
        return;
    const QString name = string >= 0 && size_t(string) < names.size()
                             ? QString::fromStdString(KTNoteName(names[size_t(string)]))
                             : QString::number(string + 1);
    const long cents = std::isfinite(steps) ? std::lround(steps * 100.0f) : 0;
    QString deviation;
    if (!std::isfinite(steps) || std::abs(steps) > 12.0f)
        deviation = KTLocalizedQString("no clear tone");
    else if (cents == 0)
        deviation = KTLocalizedQString("in tune");
    else
        deviation = KTLocalizedQString("%1 cents")
                        .arg(QString::asprintf("%+ld", cents).replace('-', QChar(0x2212)));
    setReadingText(
        KTLocalizedQString(chromatic_ ? "Note %1: %2" : "String %1: %2").arg(name, deviation));
}

void KTStatusReadout::showReading(const KTViewUpdate& update,
                                  const std::vector<std::string>& names) {
    const bool named = !update.note.empty();
    // "Any note" names a note, not a string.
    chromatic_ = update.string < 0 && named;
    const float steps = update.hasPitch() ? update.steps : std::numeric_limits<float>::infinity();
    showReading(named ? 0 : update.string, steps,
                named ? std::vector<std::string>{update.note} : names);
}

void KTStatusReadout::showWorkerFailure(const std::string& reason, bool restarted) {
    if (!reading_)
        return;
    const QString text = restarted ? KTLocalizedQString("The tuner failed (%1) and starts again.")
                                   : KTLocalizedQString("The tuner failed again (%1) and stopped.");
    setReadingText(text.arg(QString::fromStdString(reason)));
}

// A label whose size may change asks the status bar to lay itself out again
// at every new text, several times a second while a note sounds. The
// reading's label has a fixed size instead: its width grows for a text of
// a longer shape and shrinks only for one much shorter, so that most
// readings only repaint it.
void KTStatusReadout::setReadingText(const QString& text) {
    if (text == reading_->text())
        return;
    QString shape = KTTextShape(text);
    if (shape != readingShape_) {
        const QFontMetrics metrics = reading_->fontMetrics();
        const int needed =
            metrics.horizontalAdvance(shape) + 2 * reading_->margin() + metrics.averageCharWidth();
        const int width = reading_->maximumWidth();
        if (needed > width || needed < width * 3 / 4)
            reading_->setFixedWidth(needed);
        readingShape_ = std::move(shape);
    }
    reading_->setText(text);
}
