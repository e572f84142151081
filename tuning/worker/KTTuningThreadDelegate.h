#pragma once
// What the tuning worker needs from the object that runs it (the
// application controller): the string the user selected, and a place to
// deliver results. Both are called on the main thread only: the worker's
// thread never calls the delegate, it posts its results to the main thread.
#include <memory>
#include <string>

class KTTuningResult;

class KTTuningThreadDelegate {
public:
    virtual ~KTTuningThreadDelegate() = default;
    // Asked on the main thread when the worker starts; later changes are
    // handed to the worker (KTTuningThread::setSelectedGuitarString).
    virtual unsigned selectedGuitarString() const = 0;
    // Called on the main thread with every result.
    virtual void updateViewsWithTuningResult(const std::shared_ptr<KTTuningResult>& result) = 0;
    // Called on the main thread when a pass of the worker threw: `reason`
    // is the exception's text; `restarted` tells whether the loop goes on
    // (the first time after a start) or has ended (the second time).
    virtual void tuningThreadDidFail(const std::string& reason, bool restarted) {
        (void)reason;
        (void)restarted;
    }
};
