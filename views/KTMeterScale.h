#pragma once
// The face of the needle meter: a thin frame, tick marks hanging from the
// top edge, a longer centre mark, numbers under the longer marks, and flat
// and sharp signs at the two ends. On the semitone scale the marks fall on
// whole and half semitones and the whole ones are numbered; on the fine scale
// every 5 cents, numbered every 10 (with "cents" beside the centre). Drawn in
// a shade that stands out from the background colour, under the needle.
#include "prefs/KTPreferencesManager.h"

#include <QColor>
#include <QRect>

class QPainter;

class KTMeterScale {
public:
    static void draw(QPainter& painter, const QRect& bounds, const QColor& background,
                     KTNeedleScale scale = KTNeedleScale::semitones);
    // The x position of `steps` in `bounds`: one step is a sixth of the
    // width (on the fine scale the whole width), rounded to a whole pixel.
    // The needle stands where the scale says.
    static int xForSteps(const QRect& bounds, float steps,
                         KTNeedleScale scale = KTNeedleScale::semitones);
    // A quiet contrast to `background`: dark on light colours, light on dark ones.
    static QColor markColor(const QColor& background);

private:
    static void drawFrame(QPainter& painter, const QRect& bounds, const QColor& color);
    static void drawTicks(QPainter& painter, const QRect& bounds, const QColor& color);
    static void drawNumbers(QPainter& painter, const QRect& bounds, const QColor& color);
    static void drawCentTicks(QPainter& painter, const QRect& bounds, const QColor& color);
    static void drawCentNumbers(QPainter& painter, const QRect& bounds, const QColor& color);
    static void drawSigns(QPainter& painter, const QRect& bounds, const QColor& color);
};
