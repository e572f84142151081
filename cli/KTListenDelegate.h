#pragma once
// What the tuning worker reports to in `fretly --listen`: a fixed selected
// string and a handler for each result.
#include "tuning/worker/KTTuningThreadDelegate.h"

#include <functional>

class KTListenDelegate : public KTTuningThreadDelegate {
public:
    using ResultHandler = std::function<void(const KTTuningResult& result)>;

    // The string stays the same for the whole run, so the worker thread may
    // read it without further care.
    KTListenDelegate(unsigned selectedString, ResultHandler handler)
        : selectedString_(selectedString), handler_(std::move(handler)) {}

    unsigned selectedGuitarString() const override { return selectedString_; }
    // Main thread.
    void updateViewsWithTuningResult(const std::shared_ptr<KTTuningResult>& result) override {
        handler_(*result);
    }

private:
    const unsigned selectedString_;
    ResultHandler handler_;
};
