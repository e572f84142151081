#pragma once
// The spectrum panel, opened from the Window menu beside the main window;
// while it is open the worker adds the spectrum to each result. The panel
// tells it when its window closes. Main thread only.
#include "views/KTAmplitudesController.h"

#include <QObject>
#include <functional>
#include <memory>

class QAction;
class QWidget;

// Held in a shared pointer: the panel keeps a weak one to it as its delegate.
class KTSpectrumPresenter : public QObject,
                            public KTAmplitudesControllerDelegate,
                            public std::enable_shared_from_this<KTSpectrumPresenter> {
public:
    // `shownChanged`: the worker is to deliver the spectrum, or to stop.
    explicit KTSpectrumPresenter(std::function<void(bool shown)> shownChanged)
        : shownChanged_(std::move(shownChanged)) {}

    // The panel opens beside `neighbour` the first time.
    void attach(QAction* spectrumItem, const QWidget* neighbour);
    void showHistogramPanel();
    void ampitudesWindowDidClose() override { setAmplitudesWindowShown(false); }
    bool isAmplitudesWindowShown() const { return isAmplitudesWindowShown_; }
    void setAmplitudesWindowShown(bool shown);

private:
    std::function<void(bool)> shownChanged_;
    const QWidget* neighbour_ = nullptr;
    bool isAmplitudesWindowShown_ = false;
};
