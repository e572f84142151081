#include "views/KTOpenGLView.h"

#include "framework/KTBundle.h"
#include "framework/KTLocalizedString.h"
#include "framework/KTLog.h"
#include "framework/KTNotificationCenter.h"
#include "tuning/KTViewUpdate.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPainter>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kFieldOfViewDegrees = 45.0;
constexpr double kNearPlane = 0.1;
constexpr double kFarPlane = 100.0;
constexpr float kSceneDistance = -5.0f;
// The needle's tip: 0.8 from the pivot, in the plane 0.1 in front of the dial.
constexpr double kNeedleLength = 0.8;
constexpr double kNeedleZ = 0.1;
// A turn that moves the tip by less than this many pixels is not drawn.
constexpr double kVisiblePixels = 0.1;
// The reading's line: centred below the dial (which spans -1 to 1), this
// tall in scene units, and at most this share of the visible width.
constexpr float kReadingCentreY = -1.3f;
constexpr float kReadingHeight = 0.42f;
constexpr float kReadingWidthShare = 0.94f;
// Pixel height of the line's texture, and its colours.
constexpr int kReadingPixels = 192;
const QColor kReadingText(0xf2, 0xf3, 0xf5);
const QColor kReadingOff(0xf0, 0xa0, 0x30);
const QColor kReadingInTune(0x5c, 0xe0, 0x8a);
constexpr QChar kMinus(0x2212);

// Image of each texture: the dial, the six plain letters, the six lit ones.
// The dial (whose face names its unit) and the B string's pictures go
// through the localized strings, so that a translation can name its own.
std::string textureImageName(int index) {
    static const char* const names[KTOpenGLView::kTextureCount] = {
        "Tacho", "E", "A", "D", "G", "B", "E", "ES", "AS", "DS", "GS", "BS", "ES"};
    const std::string name = names[index];
    return index == 0 || index == 5 || index == 11 ? KTLocalizedString(name) : name;
}

QSurfaceFormat formatWithDepth(int depthBits) {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(8);
    format.setDepthBufferSize(depthBits);
    return format;
}

// The depth buffer a context of `format` really gets on this display; none
// when no context can be made and made current.
std::optional<int> obtainedDepth(const QSurfaceFormat& format) {
    QOpenGLContext context;
    context.setFormat(format);
    if (!context.create())
        return std::nullopt;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return std::nullopt;
    const int depth = context.format().depthBufferSize();
    context.doneCurrent();
    return depth;
}

// Centre of the letter tile of each string, left to right.
float letterCentreX(int string) {
    static constexpr float centres[] = {-0.25f, -0.15f, -0.05f, 0.05f, 0.15f};
    return string >= 0 && string < 5 ? centres[string] : 0.25f;
}

} // namespace

std::optional<QSurfaceFormat> KTOpenGLView::pixelFormat() {
    for (int depth : {32, 24}) {
        const QSurfaceFormat format = formatWithDepth(depth);
        const std::optional<int> obtained = obtainedDepth(format);
        if (!obtained)
            return std::nullopt;
        if (*obtained >= 24) {
            KTLogWithLogLevel(5, "Dial: OpenGL context with a %d-bit depth buffer", *obtained);
            return formatWithDepth(*obtained >= 32 ? 32 : 24);
        }
    }
    return std::nullopt;
}

std::unique_ptr<KTOpenGLView> KTOpenGLView::initWithFrame(const QRect& frame) {
    const std::optional<QSurfaceFormat> format = pixelFormat();
    if (!format) {
        KTLog("Invalid format... terminating.");
        return nullptr;
    }
    std::unique_ptr<KTOpenGLView> view(new KTOpenGLView(*format));
    view->setGeometry(frame);
    return view;
}

KTOpenGLView::KTOpenGLView(const QSurfaceFormat& format) {
    registerNotifications();
    setFormat(format);
    setCursor(Qt::BlankCursor);
    currentSteps_ = 0.0f;
    setSteps(0.0f);
    time_ = std::make_unique<KTRepeatingTimer>(kTimerIntervalMs, [this] { drawFrame(); });
    rateClock_.start();
}

KTOpenGLView::~KTOpenGLView() {
    KTNotificationCenter::defaultCenter().removeObserver(this);
    stopTimer();
    if (texturesMade_ && context()) {
        makeCurrent();
        glDeleteTextures(kTextureCount, texture_.data());
        glDeleteTextures(1, &readingTexture_);
        doneCurrent();
    }
}

void KTOpenGLView::registerNotifications() {
    KTNotificationCenter::defaultCenter().addObserver(
        this, kKTViewsShouldUpdate,
        [this](const KTNotification& n) { updateDataWithNotification(n); });
}

void KTOpenGLView::updateDataWithNotification(const KTNotification& notification) {
    const KTViewUpdate update = KTViewUpdate::fromNotification(notification);
    setSteps(update.steps);
    setCurrentGuitarString(update.string);
    setReading(update);
}

void KTOpenGLView::setReading(const KTViewUpdate& reading) {
    QString note, text;
    bool inTune = false;
    if (reading.hasPitch()) {
        const long cents = std::lround(double(reading.steps) * 100.0);
        const QString number = cents > 0   ? "+" + QString::number(cents)
                               : cents < 0 ? QString(kMinus) + QString::number(-cents)
                                           : QString("0");
        note = QString::fromStdString(KTNoteName(reading.note));
        const QString centsText = std::labs(cents) == 1
                                      ? KTLocalizedQString("%1 cent").arg(number)
                                      : KTLocalizedQString("%1 cents").arg(number);
        text = note.isEmpty() ? centsText : note + "  " + centsText;
        inTune = std::labs(cents) <= 2 && reading.inTune.value_or(true);
    }
    if (text == readingText_ && inTune == readingInTune_)
        return;
    readingNote_ = note;
    readingText_ = text;
    readingInTune_ = inTune;
    readingUploaded_ = false;
    if (isExposed())
        update();
}

// Compared in double precision, so that the float nearest to 2.4 (slightly
// above it) already counts as beyond the scale.
void KTOpenGLView::setSteps(float steps) {
    const double s = steps;
    if (std::isnan(s))
        return;
    if (s < -kScaleEndSteps) {
        steps_ = kParkedAngle;
        currentGuitarString_ = -1;
    } else if (s > kScaleEndSteps) {
        steps_ = -kParkedAngle;
        currentGuitarString_ = -1;
    } else {
        steps_ = steps * kDegreesPerStep;
    }
}

// The animation steps here rather than in the drawing, so that a repaint
// the window system asks for does not move the needle faster.
void KTOpenGLView::drawFrame() {
    currentSteps_ += (steps_ - currentSteps_) * kApproachFactor;
    if (needsRedraw())
        update();
    logRate();
}

// The tip's distance from the pivot in pixels is half the height times the
// projection's focal length times length over depth; the smallest visible
// turn is kVisiblePixels along that radius.
bool KTOpenGLView::needsRedraw() const {
    if (currentGuitarString_ != drawnGuitarString_ || std::isnan(drawnSteps_) || !readingUploaded_)
        return true;
    const double focal = 1.0 / std::tan(kFieldOfViewDegrees / 2.0 * std::numbers::pi / 180.0);
    const double tipPixels =
        0.5 * std::max(height(), 1) * focal * kNeedleLength / (-kSceneDistance - kNeedleZ);
    const double visibleDegrees = kVisiblePixels / tipPixels * 180.0 / std::numbers::pi;
    return std::abs(double(currentSteps_) - double(drawnSteps_)) >= visibleDegrees;
}

void KTOpenGLView::stopTimer() {
    if (time_)
        time_->invalidate();
}

void KTOpenGLView::keyPressEvent(QKeyEvent* event) {
    const QString characters = event->text();
    if (event->key() == Qt::Key_Escape || (!characters.isEmpty() && characters[0] == QChar(27)))
        emit leaveRequested();
}

void KTOpenGLView::mousePressEvent(QMouseEvent*) {
    emit leaveRequested();
}

void KTOpenGLView::initializeGL() {
    if (!isValid()) {
        KTLog("Self not created... terminating.");
        return;
    }
    initGL();
}

void KTOpenGLView::initGL() {
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    glDepthFunc(GL_LESS);
    for (GLenum capability :
         {GL_TEXTURE_2D, GL_COLOR_MATERIAL, GL_POLYGON_SMOOTH, GL_LINE_SMOOTH, GL_POINT_SMOOTH})
        glEnable(capability);
    initLights();
    glDisable(GL_DEPTH_TEST);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    getTextures();
}

void KTOpenGLView::initLights() {
    glEnable(GL_LIGHTING);
    lightAmbient_ = {0.5f, 0.5f, 0.5f, 1.0f};
    lightDiffuse_ = {1.0f, 1.0f, 1.0f, 1.0f};
    // w = 0: a directional light from the upper left, in front of the dial.
    lightPosition_ = {-1.0f, 1.0f, 1.0f, 0.0f};
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLightfv(GL_LIGHT1, GL_AMBIENT, lightAmbient_.data());
    glLightfv(GL_LIGHT1, GL_DIFFUSE, lightDiffuse_.data());
    glLightfv(GL_LIGHT1, GL_POSITION, lightPosition_.data());
    glEnable(GL_LIGHT1);
}

void KTOpenGLView::getTextures() {
    glGenTextures(kTextureCount, texture_.data());
    glGenTextures(1, &readingTexture_);
    readingUploaded_ = false;
    texturesMade_ = true;
    for (int i = 0; i < kTextureCount; ++i) {
        glBindTexture(GL_TEXTURE_2D, texture_[size_t(i)]);
        loadPicture(textureImageName(i));
    }
}

// Uploads the picture into the texture bound now: RGBA when it has an alpha
// channel, RGB otherwise, top row first (texture coordinate t = 0).
void KTOpenGLView::loadPicture(const std::string& name) {
    const QImage image = KTBundle::imageNamed(name);
    if (image.isNull()) {
        KTLog("in LoadGLTextures : NSBitmapImageRep not loaded");
        return;
    }
    const bool alpha = image.hasAlphaChannel();
    const QImage pixels =
        image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int bytesPerPixel = alpha ? 4 : 3;
    const GLenum format = alpha ? GL_RGBA : GL_RGB;
    // QImage pads rows to 32 bits; the upload takes them packed.
    std::vector<unsigned char> packed(size_t(pixels.width()) * pixels.height() * bytesPerPixel);
    const size_t rowBytes = size_t(pixels.width()) * bytesPerPixel;
    for (int y = 0; y < pixels.height(); ++y)
        std::copy_n(pixels.constScanLine(y), rowBytes, packed.begin() + ptrdiff_t(rowBytes * y));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), pixels.width(), pixels.height(), 0, format,
                 GL_UNSIGNED_BYTE, packed.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void KTOpenGLView::resizeGL(int w, int h) {
    reshape(w, h);
}

void KTOpenGLView::reshape(int w, int h) {
    aspect_ = float(w) / float(std::max(h, 1));
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(kFieldOfViewDegrees, double(w) / double(std::max(h, 1)), kNearPlane, kFarPlane);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void KTOpenGLView::paintGL() {
    glLoadIdentity();
    // The depth test stays off (the scene is drawn back to front), so the
    // depth buffer is never read: clearing it would only cost a pass over
    // every pixel on a software renderer.
    glClear(GL_COLOR_BUFFER_BIT);
    if (!readingUploaded_)
        uploadReading();
    drawTacho();
    drawnSteps_ = currentSteps_;
    drawnGuitarString_ = currentGuitarString_;
    countFrame();
}

QImage KTOpenGLView::grabFrame() {
    if (!isValid())
        return {};
    makeCurrent();
    paintGL();
    return grabFramebuffer();
}

void KTOpenGLView::countFrame() {
    ++frameCount_;
    ++rateFrames_;
}

// Once a second from the timer, so that a needle at rest, which draws
// nothing, still reports its rate.
void KTOpenGLView::logRate() {
    ++rateTicks_;
    const qint64 elapsed = rateClock_.elapsed();
    if (elapsed < 1000)
        return;
    KTLogWithLogLevel(9, "Dial frames: %ld in %.3f s, %ld ticks", rateFrames_,
                      double(elapsed) / 1000.0, rateTicks_);
    rateFrames_ = 0;
    rateTicks_ = 0;
    rateClock_.restart();
}

void KTOpenGLView::drawTacho() {
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, kSceneDistance);

    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture_[0]);
    glBegin(GL_POLYGON);
    glNormal3f(0.0f, 0.0f, 1.0f);
    glColor3f(1.0f, 1.0f, 1.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(1.0f, 1.0f, 1.0f);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(-1.0f, 1.0f, 1.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(-1.0f, -1.0f, 1.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(1.0f, -1.0f, 1.0f);
    glEnd();

    for (int string = 0; string < 6; ++string)
        printString(string);
    drawReading();

    glRotatef(currentSteps_, 0.0f, 0.0f, 0.1f);
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_POLYGON);
    glNormal3f(0.0f, 0.0f, 1.0f);
    glColor3f(0.5f, 0.5f, 0.5f);
    glVertex3f(0.005f, 0.8f, 0.1f);
    glVertex3f(-0.005f, 0.8f, 0.1f);
    glVertex3f(-0.04f, 0.09f, 0.1f);
    glColor3f(1.0f, 1.0f, 1.0f);
    glVertex3f(0.0f, 0.06f, 0.1f);
    glColor3f(0.5f, 0.5f, 0.5f);
    glVertex3f(0.04f, 0.09f, 0.1f);
    glEnd();
}

void KTOpenGLView::printString(int string) {
    const size_t index = size_t(string == currentGuitarString_ ? string + 7 : string + 1);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture_[index]);
    const float x = letterCentreX(string);
    glBegin(GL_POLYGON);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(x + 0.045f, -0.424f, 0.1f);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(x - 0.045f, -0.424f, 0.1f);
    glTexCoord2f(0.0f, 0.82f);
    glVertex3f(x - 0.045f, -0.576f, 0.1f);
    glTexCoord2f(1.0f, 0.82f);
    glVertex3f(x + 0.045f, -0.576f, 0.1f);
    glEnd();
}

// The line in white, its cents amber when off and green when in tune, on a
// transparent ground; drawn into the texture only when the text changes.
void KTOpenGLView::uploadReading() {
    readingUploaded_ = true;
    readingSize_ = {};
    if (readingText_.isEmpty() || !texturesMade_)
        return;
    QFont font;
    font.setPixelSize(int(kReadingPixels * 0.8));
    font.setBold(true);
    const QFontMetricsF metrics(font);
    const QString cents = readingText_.mid(readingNote_.isEmpty() ? 0 : readingNote_.size());
    const int width = int(std::ceil(metrics.horizontalAdvance(readingText_))) + 8;
    QImage image(width, kReadingPixels, QImage::Format_RGBA8888);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        const double baseline = (kReadingPixels + metrics.ascent() - metrics.descent()) / 2.0;
        painter.setPen(kReadingText);
        painter.drawText(QPointF(4.0, baseline), readingNote_);
        painter.setPen(readingInTune_ ? kReadingInTune : kReadingOff);
        painter.drawText(QPointF(4.0 + metrics.horizontalAdvance(readingNote_), baseline), cents);
    }
    glBindTexture(GL_TEXTURE_2D, readingTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.constBits());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    readingSize_ = image.size();
}

// In the dial's plane, below it; narrower than the screen whatever its
// shape (the visible half-width there is the aspect times the half-height).
void KTOpenGLView::drawReading() {
    if (readingSize_.isEmpty())
        return;
    const double halfHeight =
        (-kSceneDistance - 1.0) * std::tan(kFieldOfViewDegrees / 2.0 * std::numbers::pi / 180.0);
    const float maxWidth = float(2.0 * halfHeight * aspect_) * kReadingWidthShare;
    float height = kReadingHeight;
    float width = height * float(readingSize_.width()) / float(readingSize_.height());
    if (width > maxWidth) {
        height *= maxWidth / width;
        width = maxWidth;
    }
    const float x = width / 2.0f, top = kReadingCentreY + height / 2.0f,
                bottom = kReadingCentreY - height / 2.0f;
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, readingTexture_);
    glBegin(GL_POLYGON);
    glNormal3f(0.0f, 0.0f, 1.0f);
    glColor3f(1.0f, 1.0f, 1.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(x, top, 1.0f);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(-x, top, 1.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(-x, bottom, 1.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(x, bottom, 1.0f);
    glEnd();
    glDisable(GL_BLEND);
}
