#pragma once
// A colour well: a button that shows a colour swatch. Clicking it asks its
// owner to open the colour panel for it; while the panel edits its colour
// the well stays pressed (active). Main thread only.
#include <QColor>
#include <QPushButton>

class KTColorWell : public QPushButton {
    Q_OBJECT
public:
    explicit KTColorWell(QWidget* parent = nullptr);

    QColor color() const { return color_; }
    // Shows `color`; sends no signal, since the user did not change it.
    void setColor(const QColor& color);

    bool isActive() const { return isChecked(); }
    void setActive(bool active) { setChecked(active); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_ = Qt::white;
};
