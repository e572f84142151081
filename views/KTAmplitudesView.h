#pragma once
// The spectrum view of the spectrum panel: one red bar per frequency bin of
// the latest power spectrum, lowest frequency first, side by side across the
// view's width, on black, scaled so that the strongest bin always reaches
// the same height. Six white marks over the bars stand at the frequencies of
// the open strings of the standard tuning, where their peaks rise; a strip
// below the bars names them and carries a frequency axis in Hz. Spectra
// arrive as the "amplitudes" entry of the "KTViewsShouldUpdate"
// notification, with the frequencies of their bins; while the view is
// frozen it keeps the picture it has. Main thread only.
#include "tuning/KTViewUpdate.h"

#include <QPainterPath>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

struct KTNotification;

class KTAmplitudesView : public QWidget {
public:
    using Amplitudes = std::vector<float>;

    // The narrowest a bar gets: the view is never narrower than that allows.
    static constexpr double kMinimumBarWidth = 2.0;
    // The tallest bar ends this far below the top of the bars' area.
    static constexpr double kTopMargin = 5.0;
    static constexpr double kScaleLineWidth = 0.4;
    // The open strings of the standard tuning at A4 = 440 Hz, one mark each.
    static constexpr std::array<double, 6> kNoteMarkFrequencies{82.41, 110.0,  146.83,
                                                                196.0, 246.94, 329.63};
    // Height of the strip below the bars: the marks' names and the axis.
    static constexpr int kLegendHeight = 38;
    // The bins of 8192-sample windows at 44.1 kHz, until a spectrum says
    // otherwise: 50 Hz to 500 Hz in 84 bins.
    static KTSpectrumScale defaultScale();
    static constexpr size_t kDefaultBinCount = 84;

    // Subscribes to the view-update notification; starts unfrozen and empty.
    explicit KTAmplitudesView(QWidget* parent = nullptr);
    ~KTAmplitudesView() override;

    // Call once after the view has been placed in its window: builds the note scale.
    void awakeFromNib();

    void updateDataWithNotification(const KTNotification& note);

    // Ignored while frozen and when `amplitudes` equals the spectrum shown;
    // otherwise rebuilds the bars and redraws. `scale` tells where the bins
    // lie; unknown, the last one known stays.
    void setAmplitudes(std::optional<Amplitudes> amplitudes, KTSpectrumScale scale = {});
    const std::optional<Amplitudes>& amplitudes() const { return amplitudes_; }
    const KTSpectrumScale& scale() const { return scale_; }

    bool isFreezed() const { return isFreezed_; }
    void setIsFreezed(bool frozen) { isFreezed_ = frozen; }

    // The largest value of the spectrum; 0.0 when none is above 0.
    float maxInAmplitudes() const;
    static float maxInAmplitudes(const Amplitudes& amplitudes);

    // The bars of `amplitudes` in `bounds` (widget coordinates, y down): the
    // n bars share the width, bar i centred at x = left + (i + 0.5) * w with
    // w = width / n, and rise from the bottom edge to a height of
    // value * scale - 5, scale = height / maximum. Values whose scaled height
    // is below 5 point downwards and are clipped away. Empty when the
    // maximum is 0 (silence) or not finite.
    static QPainterPath barsForAmplitudes(const Amplitudes& amplitudes, const QRectF& bounds);
    // The pen width of bars `pitch` apart: touching while narrow, a hairline
    // gap between them once they are wide.
    static double barWidth(double pitch);
    // The area the bars and the marks fill: the view less the legend strip.
    QRectF barArea() const;
    // Where a frequency lies across the bars: on the centre of its bin.
    double xForFrequency(double hz) const;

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
    double markX(size_t mark) const;

    std::optional<Amplitudes> amplitudes_;
    QPainterPath path_;
    QPainterPath noteSkala_;
    bool isFreezed_ = false;
    bool hasNoteSkala_ = false; // since awakeFromNib
    KTSpectrumScale scale_ = defaultScale();
    size_t binCount_ = kDefaultBinCount;
};
