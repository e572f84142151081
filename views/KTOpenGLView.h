#pragma once
// The full-screen tachometer: a round dial drawn with legacy OpenGL, a needle
// that turns 50 degrees per step (clockwise when sharp, +-120 degrees at
// +-2.4 steps) and the six string letters below the pivot, the current one
// lit; below the dial, large enough to read from across the room, the
// note's name and the cents off (green once confirmed in tune). Readings
// arrive through the "KTViewsShouldUpdate" notification and set the target
// angle and that line; a 26 ms timer moves the shown angle 8% of the
// remaining way per tick and redraws the whole scene when the needle has
// moved by a visible amount, the lit letter or the line has changed, so that
// a needle at rest costs next to nothing. Escape or a mouse press asks to
// leave (leaveRequested); the owner closes the window. A QOpenGLWindow, so
// that a frame is drawn straight into the window: a software renderer then
// fills each pixel once per frame, not again when a widget's framebuffer is
// composed into its window. Main thread only: the timer, the notification
// and the GL calls all run there.
#include "framework/KTRepeatingTimer.h"

#include <QElapsedTimer>
#include <QOpenGLWindow>
#include <QString>
#include <QSurfaceFormat>
#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>

struct KTNotification;
struct KTViewUpdate;

class KTOpenGLView : public QOpenGLWindow {
    Q_OBJECT
public:
    static constexpr int kTimerIntervalMs = 26;
    static constexpr float kApproachFactor = 0.08f;
    static constexpr double kScaleEndSteps = 2.4;
    static constexpr float kDegreesPerStep = -50.0f;
    // Beyond the scale the needle rests 3.5 degrees past its end.
    static constexpr float kParkedAngle = 123.5f;
    static constexpr int kTextureCount = 13;

    // A double-buffered compatibility-profile format with 32-bit colour and a
    // depth buffer of 32 bits, or of 24 where 32 cannot be had (Mesa's
    // software renderer offers no more); none when this display cannot make
    // an OpenGL context at all.
    static std::optional<QSurfaceFormat> pixelFormat();

    // The view ready to draw, with its frame timer running; null (after
    // logging why) when no OpenGL context can be made.
    static std::unique_ptr<KTOpenGLView> initWithFrame(const QRect& frame);
    ~KTOpenGLView() override;

    // Deviation in steps to the target angle in degrees; beyond +-2.4 steps
    // the needle parks and no letter is lit. Not-a-number keeps the target.
    void setSteps(float steps);
    float steps() const { return steps_; }
    float currentSteps() const { return currentSteps_; }
    void setCurrentSteps(float angle) { currentSteps_ = angle; }
    int currentGuitarString() const { return currentGuitarString_; }
    void setCurrentGuitarString(int string) { currentGuitarString_ = string; }

    void updateDataWithNotification(const KTNotification& notification);
    // The line below the dial: the note's name and the cents ("A2  +4 cents"),
    // empty while there is no pitch.
    void setReading(const KTViewUpdate& reading);
    QString readingText() const { return readingText_; }
    bool readingInTune() const { return readingInTune_; }

    // The timer's action: one animation step, then a redraw if it shows.
    void drawFrame();
    // Whether the scene differs visibly from the frame drawn last.
    bool needsRedraw() const;
    KTRepeatingTimer* timer() const { return time_.get(); }
    void stopTimer();

    // Draws the scene as it is now into the back buffer and reads it back,
    // top row first; null before the window has its context.
    QImage grabFrame();

    // Frames drawn since the view was made (ticks that changed nothing draw none).
    long frameCount() const { return frameCount_; }

signals:
    void leaveRequested();

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    explicit KTOpenGLView(const QSurfaceFormat& format);
    void registerNotifications();
    void initGL();
    void initLights();
    void getTextures();
    void loadPicture(const std::string& name);
    void reshape(int w, int h);
    void drawTacho();
    void printString(int string);
    void drawReading();
    void uploadReading();
    void countFrame();
    void logRate();

    int currentGuitarString_ = -1;
    float currentSteps_ = 0.0f;
    float steps_ = 0.0f;
    std::unique_ptr<KTRepeatingTimer> time_;
    std::array<unsigned, kTextureCount> texture_{};
    bool texturesMade_ = false;
    // The reading's line, drawn into a texture of its own when it changes.
    QString readingNote_;
    QString readingText_;
    bool readingInTune_ = false;
    unsigned readingTexture_ = 0;
    QSize readingSize_;
    bool readingUploaded_ = true;
    float aspect_ = 1.0f;
    std::array<float, 4> lightAmbient_{};
    std::array<float, 4> lightDiffuse_{};
    std::array<float, 4> lightPosition_{};
    // What the frame drawn last showed; NaN before the first.
    float drawnSteps_ = std::numeric_limits<float>::quiet_NaN();
    int drawnGuitarString_ = -1;
    long frameCount_ = 0;
    // Frames and timer ticks per second for the level-9 log, so that a
    // benchmark can count them.
    QElapsedTimer rateClock_;
    long rateFrames_ = 0;
    long rateTicks_ = 0;
};
