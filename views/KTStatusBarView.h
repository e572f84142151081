#pragma once
// The status-bar strip of the main window: a translucent grey band with a
// thin dark line along its top edge (and optionally its bottom edge). It
// takes no input. Main thread only.
#include <QColor>
#include <QWidget>

class KTStatusBarView : public QWidget {
public:
    explicit KTStatusBarView(QWidget* parent = nullptr);

    bool drawTopLine() const { return drawTopLine_; }
    void setDrawTopLine(bool draw) { drawTopLine_ = draw; }
    bool drawBottomLine() const { return drawBottomLine_; }
    void setDrawBottomLine(bool draw) { drawBottomLine_ = draw; }

    // The setters do not redraw; the owner sets them before the strip shows.
    QColor backGroundColor() const { return backGroundColor_; }
    void setBackGroundColor(const QColor& color) { backGroundColor_ = color; }
    QColor lineColor() const { return lineColor_; }
    void setLineColor(const QColor& color) { lineColor_ = color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawRect(QPainter& painter, const QRect& rect) const;

    bool drawTopLine_ = true;
    bool drawBottomLine_ = false;
    QColor backGroundColor_ = QColor::fromRgbF(0.6f, 0.6f, 0.6f, 0.2f);
    QColor lineColor_ = QColor::fromRgbF(0.25f, 0.25f, 0.25f, 1.0f);
};
