#include "views/KTStatusBarView.h"

#include <QPaintEvent>
#include <QPainter>

KTStatusBarView::KTStatusBarView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void KTStatusBarView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawRect(painter, event->rect());
}

// The edge lines are 1 point wide and centred on the edge, so only their
// inner half falls inside the strip; the translucent fill goes over them.
void KTStatusBarView::drawRect(QPainter& painter, const QRect& rect) const {
    const QRectF bounds(this->rect());
    painter.setPen(QPen(lineColor_, 1.0, Qt::SolidLine, Qt::FlatCap));
    if (drawTopLine_)
        painter.drawLine(bounds.topLeft(), bounds.topRight());
    if (drawBottomLine_)
        painter.drawLine(bounds.bottomLeft(), bounds.bottomRight());
    painter.fillRect(rect, backGroundColor_);
}
