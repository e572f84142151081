#pragma once
// The main window's reading, large enough to read from a metre away: the
// note name of the target string, the deviation in whole cents with its
// sign, the measured frequency with one decimal, and whether the string is
// sharp, flat or in tune (within two cents, confirmed by the controller
// where it says so: the whole panel turns green). Blank while there is no
// pitch, never a stale number. Readings arrive through the view-update
// notification, as the needle's do; the controller gives the tuning's note
// names (or the note with each reading) and the reference pitch, shown when
// it is not 440 Hz. The texts grow with the view and shrink to fit their
// column, so that none is ever cut. Main thread only.
#include <QFont>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

struct KTNotification;
struct KTViewUpdate;

class KTReadoutView : public QWidget {
public:
    // A deviation of at most this many whole cents is in tune.
    static constexpr long kInTuneCents = 2;
    // The texts grow with the height up to this share of the width.
    static constexpr double kMaximumAspect = 0.25;

    enum class State { noPitch, flat, inTune, sharp };

    explicit KTReadoutView(QWidget* parent = nullptr);
    ~KTReadoutView() override;

    // Names of strings 0 to 5 as shown (already translated).
    void setNoteNames(std::vector<QString> names);
    // Hz of A4.
    void setReferencePitch(float hz);
    void showReading(const KTViewUpdate& update);

    State state() const { return state_; }
    // The texts as drawn; empty while there is no pitch.
    QString noteText() const { return note_; }
    QString centsText() const { return cents_; }
    QString frequencyText() const { return frequency_; }
    QString stateText() const;
    // "A4 = 442 Hz"; empty at 440 Hz.
    QString referenceText() const { return reference_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Each text as it is drawn at the present size: its box and its font.
    struct DrawnText {
        QString text;
        QRectF box;
        QFont font;
    };
    std::vector<DrawnText> layoutTexts() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The fitted font of one text, kept while its shape and its box stay.
    class FontFit {
    public:
        QFont fit(const QFont& base, double pixels, bool bold, const QString& text, double width);

    private:
        bool valid_ = false;
        QString shape_;
        double width_ = 0.0;
        double pixels_ = 0.0;
        bool bold_ = false;
        QFont base_;
        QFont font_;
    };

    void setTexts(const KTViewUpdate& reading);

    mutable std::array<FontFit, 5> fits_;

    std::vector<QString> names_;
    State state_ = State::noPitch;
    QString note_;
    QString cents_;
    QString frequency_;
    QString reference_;
};
