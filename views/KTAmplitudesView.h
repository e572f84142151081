#pragma once
// The spectrum view of the spectrum panel: one red bar per frequency bin of
// the latest power spectrum, lowest frequency first, two points apart, on
// black, scaled so that the strongest bin always reaches the same height.
// Six fixed white marks over the bars show where the open strings of the
// standard tuning lie, named in a strip below the bars. Spectra arrive as the
// "amplitudes" entry of the "KTViewsShouldUpdate" notification; while the
// view is frozen it keeps the picture it has. Main thread only.
#include <QPainterPath>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

struct KTNotification;

class KTAmplitudesView : public QWidget {
public:
    using Amplitudes = std::vector<float>;

    static constexpr double kBarWidth = 2.0;
    // The tallest bar ends this far below the top of the bars' area.
    static constexpr double kTopMargin = 5.0;
    static constexpr double kScaleLineWidth = 0.4;
    // The x positions of the note marks, near the bars of E2, A2, D3, G3, B3
    // and E4 for 8192-sample windows at 44.1 kHz. Fixed on purpose: the
    // marks are a rough guide to where the open strings lie.
    static constexpr std::array<double, 6> kNoteMarks{14, 24, 38, 56, 76, 106};
    // Height of the strip below the bars that names the marks.
    static constexpr int kLegendHeight = 24;

    // Subscribes to the view-update notification; starts unfrozen and empty.
    explicit KTAmplitudesView(QWidget* parent = nullptr);
    ~KTAmplitudesView() override;

    // Call once after the view has been placed in its window: builds the note scale.
    void awakeFromNib();

    void updateDataWithNotification(const KTNotification& note);

    // Ignored while frozen and when `amplitudes` equals the spectrum shown;
    // otherwise rebuilds the bars and redraws.
    void setAmplitudes(std::optional<Amplitudes> amplitudes);
    const std::optional<Amplitudes>& amplitudes() const { return amplitudes_; }

    bool isFreezed() const { return isFreezed_; }
    void setIsFreezed(bool frozen) { isFreezed_ = frozen; }

    // The largest value of the spectrum; 0.0 when none is above 0.
    float maxInAmplitudes() const;
    static float maxInAmplitudes(const Amplitudes& amplitudes);

    // The bars of `amplitudes` in `bounds` (widget coordinates, y down): bar
    // i rises from the bottom edge at x = left + 1 + 2i to a height of
    // value * scale - 5, scale = height / maximum. Values whose scaled height
    // is below 5 point downwards and are clipped away. Empty when the
    // maximum is 0 (silence) or not finite.
    static QPainterPath barsForAmplitudes(const Amplitudes& amplitudes, const QRectF& bounds);
    // The area the bars and the marks fill: the view less the legend strip.
    QRectF barArea() const;

    void setBezierPath();
    const QPainterPath& path() const { return path_; }
    void setPath(const QPainterPath& path) { path_ = path; }
    const QPainterPath& noteSkala() const { return noteSkala_; }
    void setNoteSkala(const QPainterPath& scale) { noteSkala_ = scale; }
    // One vertical line at x from the bottom to the top of the bars' area.
    QPainterPath skalaLineForValue(double x) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void drawRect(QPainter& painter, const QRect& rect) const;
    void drawLegend(QPainter& painter) const;
    QPainterPath buildNoteSkala() const;

    std::optional<Amplitudes> amplitudes_;
    QPainterPath path_;
    QPainterPath noteSkala_;
    bool isFreezed_ = false;
};
