#include "views/KTReadoutView.h"

#include "framework/KTLocalizedString.h"
#include "framework/KTNotificationCenter.h"
#include "framework/KTTextShape.h"
#include "tuning/KTViewUpdate.h"
#include "views/KTDisplayTrace.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <array>
#include <cmath>

namespace {

// The green of the selected string button, so that "in tune" reads the same
// everywhere in the window.
const QColor kInTuneFill(0x2f, 0x8a, 0x4f);
const QColor kInTuneBorder(0x23, 0x6b, 0x3c);
const QColor kPanelBorder(0xc9, 0xcc, 0xd1);
const QColor kQuietText(0x6b, 0x6f, 0x76);
// Sharp and flat: amber, a warning but not an error.
const QColor kOffText(0xb3, 0x5c, 0x00);

constexpr QChar kMinus(0x2212);

// "+3 cents", "−12 cents", "0 cents".
QString signedCents(long cents) {
    const QString number = cents > 0   ? "+" + QString::number(cents)
                           : cents < 0 ? QString(kMinus) + QString::number(-cents)
                                       : QString("0");
    return std::labs(cents) == 1 ? KTLocalizedQString("%1 cent").arg(number)
                                 : KTLocalizedQString("%1 cents").arg(number);
}

QFont sizedFont(QFont font, double pixels, bool bold) {
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

// The font of `pixels` for `text`, smaller where the text would not fit
// `width` otherwise.
QFont fittedFont(const QFont& base, double pixels, bool bold, const QString& text, double width) {
    QFont font = sizedFont(base, pixels, bold);
    for (int tries = 0; tries < 8 && !text.isEmpty(); ++tries) {
        const double advance = QFontMetricsF(font).horizontalAdvance(text);
        if (advance <= width || font.pixelSize() <= 1)
            break;
        font.setPixelSize(std::max(1, int(std::floor(font.pixelSize() * width / advance))));
    }
    return font;
}

} // namespace

// Fitting a font measures its text, which costs more than drawing it; most
// readings change only a digit or two, which needs no new fit.
QFont KTReadoutView::FontFit::fit(const QFont& base, double pixels, bool bold, const QString& text,
                                  double width) {
    QString key = KTTextShape(text);
    if (!valid_ || key != shape_ || width != width_ || pixels != pixels_ || bold != bold_ ||
        !(base == base_)) {
        font_ = fittedFont(base, pixels, bold, text, width);
        shape_ = std::move(key);
        width_ = width;
        pixels_ = pixels;
        bold_ = bold;
        base_ = base;
        valid_ = true;
    }
    return font_;
}

KTReadoutView::KTReadoutView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    KTNotificationCenter::defaultCenter().addObserver(
        this, kKTViewsShouldUpdate,
        [this](const KTNotification& note) { showReading(KTViewUpdate::fromNotification(note)); });
}

KTReadoutView::~KTReadoutView() {
    KTNotificationCenter::defaultCenter().removeObserver(this);
}

void KTReadoutView::setNoteNames(std::vector<QString> names) {
    names_ = std::move(names);
}

void KTReadoutView::setReferencePitch(float hz) {
    reference_ = hz == 440.0f
                     ? QString()
                     : KTLocalizedQString("A4 = %1 Hz").arg(QLocale().toString(hz, 'g', 5));
    update();
}

// A reading repaints only what it changes: most readings move the frequency
// by a tenth of a hertz and leave the note, the state and often the cents as
// they were. Every text is fitted to its column, so a line of the middle
// column is repainted within that column.
void KTReadoutView::showReading(const KTViewUpdate& reading) {
    const State oldState = state_;
    const QString oldNote = note_, oldCents = cents_, oldFrequency = frequency_;
    setTexts(reading);
    if (state_ != oldState || note_ != oldNote) {
        update();
        return;
    }
    const double w = width(), h = height();
    if (cents_ != oldCents)
        update(QRectF(0.27 * w, 0.08 * h, 0.42 * w, 0.54 * h).toAlignedRect());
    if (frequency_ != oldFrequency)
        update(QRectF(0.27 * w, 0.64 * h, 0.42 * w, 0.28 * h).toAlignedRect());
}

void KTReadoutView::setTexts(const KTViewUpdate& reading) {
    if (!reading.hasPitch()) {
        state_ = State::noPitch;
        note_.clear();
        cents_.clear();
        frequency_.clear();
        if (KTDisplayTrace* trace = KTDisplayTrace::shared())
            trace->setReading(QString(), std::nullopt, "none");
        return;
    }
    const long cents = std::lround(double(reading.steps) * 100.0);
    const bool withinTune = std::labs(cents) <= kInTuneCents;
    // Unconfirmed, a reading within the tolerance is not yet in tune: it
    // reads flat or sharp by its sign.
    if (withinTune && reading.inTune.value_or(true))
        state_ = State::inTune;
    else
        state_ = reading.steps > 0.0f ? State::sharp : State::flat;
    const size_t string = size_t(reading.string);
    if (!reading.note.empty())
        note_ = QString::fromStdString(KTNoteName(reading.note));
    else
        note_ = reading.string >= 0 && string < names_.size() ? names_[string]
                                                              : QString::number(reading.string + 1);
    cents_ = signedCents(cents);
    frequency_ = QLocale().toString(reading.frequency, 'f', 1) + " Hz";
    if (KTDisplayTrace* trace = KTDisplayTrace::shared())
        trace->setReading(note_, cents,
                          state_ == State::inTune  ? "in tune"
                          : state_ == State::sharp ? "sharp"
                                                   : "flat");
}

QString KTReadoutView::stateText() const {
    switch (state_) {
    case State::inTune:
        return QString(QChar(0x2713)) + " " + KTLocalizedQString("In tune");
    case State::sharp:
        return KTLocalizedQString("Sharp");
    case State::flat:
        return KTLocalizedQString("Flat");
    case State::noPitch:
        break;
    }
    return {};
}

QSize KTReadoutView::sizeHint() const {
    return {520, 96};
}

QSize KTReadoutView::minimumSizeHint() const {
    return {320, 72};
}

// Three columns: the note name large on the left, the cents above the
// frequency in the middle, the state (and the reference pitch) on the right.
// Sizes follow the height up to a quarter of the width, so that a tall
// panel in a narrow window keeps its proportions, and each text shrinks to
// its column where the column is too narrow for it.
std::vector<KTReadoutView::DrawnText> KTReadoutView::layoutTexts() const {
    const double w = width(), h = height();
    // The height the fonts follow.
    const double scale = std::min(h, kMaximumAspect * w);
    const double pad = std::min(0.16 * scale, 0.04 * w);
    const QFont base = font();
    std::vector<DrawnText> texts;
    auto add = [&](const QString& text, const QRectF& box, double pixels, bool bold) {
        FontFit& fit = fits_[texts.size()];
        texts.push_back({text, box, fit.fit(base, pixels, bold, text, box.width())});
    };
    add(note_, QRectF(pad, 0.06 * h, 0.26 * w - pad, 0.88 * h), 0.62 * scale, true);
    add(cents_, QRectF(0.27 * w, 0.08 * h, 0.42 * w, 0.54 * h), 0.36 * scale, true);
    add(frequency_, QRectF(0.27 * w, 0.64 * h, 0.42 * w, 0.28 * h), 0.2 * scale, false);
    add(stateText(),
        QRectF(0.70 * w, 0.06 * h, 0.30 * w - pad, reference_.isEmpty() ? 0.88 * h : 0.58 * h),
        0.24 * scale, true);
    add(reference_, QRectF(0.70 * w, 0.64 * h, 0.30 * w - pad, 0.28 * h), 0.16 * scale, false);
    return texts;
}

void KTReadoutView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const bool inTune = state_ == State::inTune;
    painter.setPen(QPen(inTune ? kInTuneBorder : kPanelBorder, 1.0));
    painter.setBrush(inTune ? kInTuneFill : palette().color(QPalette::Base));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6.0, 6.0);

    const QColor text = inTune ? QColor(Qt::white) : palette().color(QPalette::Text);
    const QColor quiet = inTune ? QColor(255, 255, 255, 215) : kQuietText;
    const QColor state = inTune ? QColor(Qt::white) : kOffText;
    const std::vector<DrawnText> texts = layoutTexts();
    const std::array<std::pair<QColor, Qt::Alignment>, 5> looks{{
        {text, Qt::AlignLeft | Qt::AlignVCenter},
        {text, Qt::AlignHCenter | Qt::AlignBottom},
        {quiet, Qt::AlignHCenter | Qt::AlignTop},
        {state, Qt::AlignRight | Qt::AlignVCenter},
        {quiet, Qt::AlignRight | Qt::AlignVCenter},
    }};
    for (size_t i = 0; i < texts.size(); ++i) {
        if (!event->rect().intersects(texts[i].box.toAlignedRect()))
            continue;
        painter.setPen(looks[i].first);
        painter.setFont(texts[i].font);
        painter.drawText(texts[i].box, looks[i].second, texts[i].text);
    }
}
