#include "ui/prefs/KTColorWell.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

KTColorWell::KTColorWell(QWidget* parent) : QPushButton(parent) {
    setCheckable(true);
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void KTColorWell::setColor(const QColor& color) {
    if (color == color_)
        return;
    color_ = color;
    update();
}

QSize KTColorWell::sizeHint() const {
    // As tall as a push button of the current font, about twice as wide.
    QStyleOptionButton option;
    initStyleOption(&option);
    const int height = style()
                           ->sizeFromContents(QStyle::CT_PushButton, &option,
                                              QSize(0, fontMetrics().height()), this)
                           .height();
    return {std::max(2 * height, fontMetrics().horizontalAdvance(QLatin1Char('M')) * 4), height};
}

void KTColorWell::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    // The swatch fills the button's content area with a thin frame that
    // shows also where the colour is close to the button's own.
    const QRect content = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const QRectF swatch = QRectF(content).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Dark), 1.0));
    QColor fill = color_;
    if (!isEnabled())
        fill.setAlphaF(0.4f);
    painter.setBrush(fill);
    painter.drawRoundedRect(swatch, 2.0, 2.0);
}
