#include "views/KTAmplitudesController.h"

#include "framework/KTLocalizedString.h"
#include "ui_AmplitudesPanel.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace {

// Never freed when the application does not release it: a panel left over
// at exit must not be destroyed after the application object.
KTAmplitudesController* sharedController = nullptr;

// Space between the main window and the panel.
constexpr int kGap = 12;

} // namespace

KTAmplitudesController& KTAmplitudesController::sharedInstance() {
    if (!sharedController)
        sharedController = new KTAmplitudesController;
    return *sharedController;
}

void KTAmplitudesController::releaseSharedInstance() {
    delete sharedController;
    sharedController = nullptr;
}

KTAmplitudesController::KTAmplitudesController()
    : window_(std::make_unique<QWidget>(nullptr, Qt::Tool)),
      ui_(std::make_unique<Ui::AmplitudesPanel>()) {
    ui_->setupUi(window_.get());
    ui_->amplitudesView->awakeFromNib();
    window_->installEventFilter(this);
    connect(ui_->freezeButton, &QPushButton::clicked, this,
            [this] { doFreeze(ui_->freezeButton); });
}

KTAmplitudesController::~KTAmplitudesController() {
    window_->removeEventFilter(this);
    setDelegate({});
}

void KTAmplitudesController::setDelegate(const std::weak_ptr<KTAmplitudesControllerDelegate>& d) {
    delegate_ = d;
}

KTAmplitudesView* KTAmplitudesController::amplitudesView() const {
    return ui_->amplitudesView;
}

QPushButton* KTAmplitudesController::freezeButton() const {
    return ui_->freezeButton;
}

const std::optional<KTAmplitudesView::Amplitudes>& KTAmplitudesController::amplitudes() const {
    return ui_->amplitudesView->amplitudes();
}

void KTAmplitudesController::setAmplitudes(std::optional<KTAmplitudesView::Amplitudes> a) {
    ui_->amplitudesView->setAmplitudes(std::move(a));
}

void KTAmplitudesController::showWindow(const QWidget* neighbour) {
    if (!placed_ && neighbour) {
        window_->adjustSize();
        placeBeside(neighbour);
    }
    placed_ = true;
    window_->show();
    window_->raise();
}

// To the right of the neighbour, top edges aligned; to its left where only
// that side has room; where neither has, at the screen's right edge. Always
// on the neighbour's screen. Narrower than it would like where the room
// beside the neighbour asks for it, as long as the spectrum can be drawn.
void KTAmplitudesController::placeBeside(const QWidget* neighbour) {
    const QRect frame = neighbour->frameGeometry();
    const QScreen* screen =
        neighbour->screen() ? neighbour->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(frame.topLeft(), frame.size());
    const int chrome = window_->frameGeometry().width() - window_->width();
    const int rightRoom = room.right() + 1 - (frame.right() + 1 + kGap) - chrome;
    const int leftRoom = frame.left() - kGap - room.left() - chrome;
    const int wanted = window_->width();
    const int least = window_->minimumSizeHint().width();
    if (std::max(rightRoom, leftRoom) < wanted && std::max(rightRoom, leftRoom) >= least)
        window_->resize(std::max(rightRoom, leftRoom), window_->height());
    const QSize size = window_->frameGeometry().size();
    QPoint at(frame.right() + 1 + kGap, frame.top());
    const bool fitsRight = at.x() + size.width() <= room.right() + 1;
    const bool fitsLeft = frame.left() - kGap - size.width() >= room.left();
    if (!fitsRight && fitsLeft)
        at.setX(frame.left() - kGap - size.width());
    at.setX(
        std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
    at.setY(
        std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    window_->move(at);
}

void KTAmplitudesController::doFreeze(QAbstractButton* sender) {
    KTAmplitudesView* view = ui_->amplitudesView;
    view->setIsFreezed(!view->isFreezed());
    if (sender)
        sender->setText(KTLocalizedQString(view->isFreezed() ? "Sample" : "Freeze"));
}

void KTAmplitudesController::windowWillClose() {
    if (auto delegate = delegate_.lock())
        delegate->ampitudesWindowDidClose();
    ui_->amplitudesView->setAmplitudes(std::nullopt);
}

bool KTAmplitudesController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_.get() && event->type() == QEvent::Close && event->isAccepted())
        windowWillClose();
    return QObject::eventFilter(watched, event);
}
