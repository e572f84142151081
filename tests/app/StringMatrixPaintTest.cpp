// The string buttons' painting over a long run. In automatic mode the
// detected string moves between disabled buttons every few readings. Fusion,
// the style of X11 desktops without a platform theme, keeps each button
// bevel in Qt's pixmap cache under a key that holds the palette's cache key:
// a palette made anew for every repaint (as a style-sheet colour for a state
// that the style draws natively does) adds an entry per repaint, which showed
// as resident memory growing for an hour until the cache's 10 MiB were full.
#include "AppControllerFixture.h"
#include "tuning/worker/KTTuningResult.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <set>

namespace {

// Fusion, noting the palettes it is asked to draw button bevels with.
class BevelPalettes : public QProxyStyle {
public:
    BevelPalettes() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelButtonCommand)
            keys.insert(option->palette.cacheKey());
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    mutable std::set<qint64> keys;
};

class StringMatrixPaintTest : public AppControllerFixture {
protected:
    void SetUp() override {
        AppControllerFixture::SetUp();
        previousStyle = QApplication::style()->name();
        style = new BevelPalettes; // owned by the application
        QApplication::setStyle(style);
    }
    void TearDown() override {
        AppControllerFixture::TearDown();
        QApplication::setStyle(QStyleFactory::create(previousStyle));
    }
    // One reading on each string in turn, the buttons painted after each.
    void detectEveryString(QWidget* matrix) {
        for (int string = 0; string < 6; ++string) {
            controller->updateViewsWithTuningResult(
                std::make_shared<KTTuningResult>(string, 0.1f, 110.0f));
            matrix->grab();
        }
    }
    QString previousStyle;
    BevelPalettes* style = nullptr;
};

TEST_F(StringMatrixPaintTest, RepaintsOfTheDetectedStringReuseTheirPalettes) {
    hardware->addDevice(liveInput("in", "Line In"));
    prefs().setIsInAutoMode(true);
    launch();
    controller->stopTuningThread();
    QWidget* matrix = controller->stringMatrix()->button(0)->parentWidget();
    ASSERT_FALSE(controller->stringMatrix()->button(0)->isEnabled());
    detectEveryString(matrix);
    const size_t palettes = style->keys.size();
    EXPECT_GT(palettes, 0u) << "the buttons are drawn by the style";
    for (int round = 0; round < 20; ++round)
        detectEveryString(matrix);
    EXPECT_EQ(style->keys.size(), palettes);
}

} // namespace
