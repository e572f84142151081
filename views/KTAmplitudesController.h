#pragma once
// The spectrum panel: one window for the whole run, loaded from the
// "AmplitudesPanel" layout on first use, closed and shown again rather than
// destroyed. It holds the spectrum view and the button that freezes and
// releases the picture; the freeze state belongs to the view, so a frozen
// picture survives closing and reopening the panel. When the window closes
// the delegate is told, and the view drops its spectrum unless frozen.
// Main thread only.
#include "views/KTAmplitudesView.h"

#include <QObject>
#include <memory>

class QAbstractButton;
class QPushButton;
namespace Ui {
class AmplitudesPanel;
}

// Told by the spectrum panel; the operations are optional.
class KTAmplitudesControllerDelegate {
public:
    virtual ~KTAmplitudesControllerDelegate() = default;
    // The panel's window is closing: the spectrum is no longer shown.
    virtual void ampitudesWindowDidClose() {}
};

class KTAmplitudesController : public QObject {
public:
    // The one panel controller, made with its window on first use.
    static KTAmplitudesController& sharedInstance();
    // Destroys the panel; call before the application object goes away.
    static void releaseSharedInstance();
    ~KTAmplitudesController() override;

    std::shared_ptr<KTAmplitudesControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::weak_ptr<KTAmplitudesControllerDelegate>& delegate);

    QWidget* window() const { return window_.get(); }
    KTAmplitudesView* amplitudesView() const;
    QPushButton* freezeButton() const;

    // Shows the window; the first time, beside `neighbour` where the screen has room.
    void showWindow(const QWidget* neighbour = nullptr);

    const std::optional<KTAmplitudesView::Amplitudes>& amplitudes() const;
    void setAmplitudes(std::optional<KTAmplitudesView::Amplitudes> amplitudes);

    // Freezes or releases the picture; the button then names what its next
    // press does: "Sample" while frozen, "Freeze" while running.
    void doFreeze(QAbstractButton* sender);
    void windowWillClose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KTAmplitudesController();
    void placeBeside(const QWidget* neighbour);

    std::unique_ptr<QWidget> window_;
    std::unique_ptr<Ui::AmplitudesPanel> ui_;
    std::weak_ptr<KTAmplitudesControllerDelegate> delegate_;
    bool placed_ = false;
};
