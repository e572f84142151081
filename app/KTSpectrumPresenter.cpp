/*
 * Shows the shared spectrum panel and reports its opening and closing through one setter, which
 * updates the flag before calling shownChanged_.
 */
#include "app/KTSpectrumPresenter.h"

#include <QAction>

void KTSpectrumPresenter::attach(QAction* spectrumItem, const QWidget* neighbour) {
    neighbour_ = neighbour;
    connect(spectrumItem, &QAction::triggered, this, [this] { showHistogramPanel(); });
}

void KTSpectrumPresenter::showHistogramPanel() {
    KTAmplitudesController& panel = KTAmplitudesController::sharedInstance();
    // Empty unless a shared_ptr owns this object; the panel's close would then go unnoticed.
    panel.setDelegate(std::weak_ptr<KTAmplitudesControllerDelegate>(weak_from_this()));
    panel.showWindow(neighbour_);
    setAmplitudesWindowShown(true);
}

void KTSpectrumPresenter::setAmplitudesWindowShown(bool shown) {
    isAmplitudesWindowShown_ = shown;
    shownChanged_(shown);
}
