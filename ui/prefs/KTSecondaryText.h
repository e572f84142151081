#pragma once
// Explanations under controls: a little smaller than the controls' text and
// in a softer shade of it, yet still clearly readable (disabled text is too
// faint for sentences).
#include <QLabel>

inline void KTShowAsSecondaryText(QLabel* label) {
    QPalette palette = label->palette();
    const QColor text = palette.color(QPalette::WindowText);
    const QColor window = palette.color(QPalette::Window);
    const QColor soft = QColor::fromRgbF(0.62f * text.redF() + 0.38f * window.redF(),
                                         0.62f * text.greenF() + 0.38f * window.greenF(),
                                         0.62f * text.blueF() + 0.38f * window.blueF());
    palette.setColor(QPalette::WindowText, soft);
    label->setPalette(palette);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.92);
    label->setFont(font);
}
