#include "views/KTAlertPresenter.h"

#include "framework/KTLocalizedString.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

QMessageBox::Icon iconFor(KTAlertStyle style) {
    switch (style) {
    case KTAlertStyle::Critical:
        return QMessageBox::Critical;
    case KTAlertStyle::Informational:
        return QMessageBox::Information;
    case KTAlertStyle::Warning:
        break;
    }
    return QMessageBox::Warning;
}

// The window the alert belongs to: the active one, or else (an alert raised
// by background work before any window was activated) the first visible
// main window, so that the box opens over the application rather than
// wherever the screen puts a window without a parent.
QWidget* parentWindow() {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->inherits("QMainWindow"))
            return window;
    return nullptr;
}

QString buttonTitle(const std::string& title) {
    return title.empty() ? KTLocalizedQString("OK") : QString::fromStdString(title);
}

} // namespace

namespace KTAlertPresenter {

void install() {
    KTAlertPanel::setPresenter(present);
}

int present(const KTAlert& alert) {
    // The box lives on the heap and belongs to its parent window: should that
    // window be destroyed while the box is open (a full-screen window that
    // closes under an alert raised by background work), Qt deletes the box
    // with it, and nothing here frees it a second time. The guard tells
    // whether the box survived its own event loop.
    QPointer<QMessageBox> box =
        new QMessageBox(iconFor(alert.style), QApplication::applicationDisplayName(),
                        QString::fromStdString(alert.title), QMessageBox::NoButton, parentWindow());
    box->setInformativeText(QString::fromStdString(alert.message));
    // QMessageBox wraps long messages into a narrow column; give it room.
    box->setStyleSheet("QLabel#qt_msgbox_informativelabel { min-width: 360px; }");
    QPushButton* defaultButton =
        box->addButton(buttonTitle(alert.defaultButton), QMessageBox::AcceptRole);
    QPushButton* alternateButton = nullptr;
    if (!alert.alternateButton.empty())
        alternateButton =
            box->addButton(QString::fromStdString(alert.alternateButton), QMessageBox::RejectRole);
    QPushButton* otherButton = nullptr;
    if (!alert.otherButton.empty())
        otherButton =
            box->addButton(QString::fromStdString(alert.otherButton), QMessageBox::ActionRole);
    box->setDefaultButton(defaultButton);
    QPushButton* escapeButton = alternateButton ? alternateButton : defaultButton;
    int escapeAnswer = alternateButton ? KTAlertAlternateReturn : KTAlertDefaultReturn;
    if (alert.escapeReturn == KTAlertOtherReturn && otherButton) {
        escapeButton = otherButton;
        escapeAnswer = KTAlertOtherReturn;
    } else if (alert.escapeReturn == KTAlertDefaultReturn) {
        escapeButton = defaultButton;
        escapeAnswer = KTAlertDefaultReturn;
    }
    box->setEscapeButton(escapeButton);
    box->exec();
    // Destroyed under its own loop with its window: answered as if closed.
    if (!box)
        return escapeAnswer;
    const QAbstractButton* clicked = box->clickedButton();
    int answer = KTAlertDefaultReturn;
    if (alternateButton && clicked == alternateButton)
        answer = KTAlertAlternateReturn;
    else if (otherButton && clicked == otherButton)
        answer = KTAlertOtherReturn;
    delete box.data();
    return answer;
}

} // namespace KTAlertPresenter
