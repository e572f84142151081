#pragma once
// What the tuning worker needs from the object that runs it (the
// application controller): the string the user selected, and a place to
// deliver results on the main thread.
#include <memory>

class KTTuningResult;

class KTTuningThreadDelegate {
public:
    virtual ~KTTuningThreadDelegate() = default;
    // Called on the worker thread once per pass: must be safe to read while
    // the main thread changes it.
    virtual unsigned selectedGuitarString() const = 0;
    // Called on the main thread with every result.
    virtual void updateViewsWithTuningResult(const std::shared_ptr<KTTuningResult>& result) = 0;
};
