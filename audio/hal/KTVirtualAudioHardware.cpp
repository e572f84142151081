/*
 * Keeps scripted audio devices in a map and answers the calls of a hardware layer from it, with
 * one mutex guarding devices, faults, listeners and recorded property sets. Samples reach a
 * device's I/O procedures through deliverLocked, either from a caller of deliver or from a pacing
 * thread that deviceStart launches for real-time devices and stopPacing joins. Changes to the
 * device list, volumes and data sources are posted to a separate notifier thread, which calls the
 * listeners with the mutex released. Most entry points that can be made to fail look for a
 * matching fault first, before the device itself is looked up.
 */
#include "audio/hal/KTVirtualAudioHardware.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>

KTVirtualDevice KTVirtualInput(std::string uid, std::string name, uint32_t channels,
                               double sampleRate) {
    KTVirtualDevice device;
    device.state.uid = std::move(uid);
    device.state.name = std::move(name);
    device.state.manufacturer = "Fretly";
    device.state.sampleRate = sampleRate;
    // One volume per channel is needed because setVolume takes the length of this vector as the
    // number of settable channels. Pacing keeps its Manual default, so a caller wanting a live
    // device sets RealTime before adding it.
    device.state.record = {true, channels, std::vector<float>(channels, 1.0f)};
    return device;
}

struct KTVirtualAudioHardware::Device {
    KTAudioDeviceID id;
    KTVirtualDevice script;
    KTAudioIOProcList procs;
    // Counts frames handed out since the device was added. It carries on across stop and start, so
    // timestamps do not go back to zero with a new capture.
    double sampleTime = 0;
    std::thread pacer;
    // Read and written under the hardware's mutex, which is also the mutex that `wake` waits with.
    bool stopPacer = false;
    std::condition_variable wake;
    // A block rendered when the stop came: the next start delivers it first,
    // so that a file loses no samples between captures and the frames
    // delivered stay its position.
    std::vector<float> heldBlock;
};

// Runs listener calls one after another on a thread of its own, as a sound
// server's notification thread would.
class KTVirtualAudioHardware::Notifier {
public:
    // The thread starts inside the constructor and uses the mutex, queue and flags at once, so
    // `thread_` has to stay the last member declared: members are initialized in declaration
    // order.
    Notifier() : thread_([this] { run(); }) {}
    ~Notifier() {
        {
            // Setting the flag does not discard the queue. run() leaves when the queue is empty,
            // so calls already posted still run before the join returns.
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    void post(std::function<void()> call) {
        {
            std::lock_guard lock(mutex_);
            calls_.push_back(std::move(call));
        }
        changed_.notify_all();
    }
    // Must not be called from within a posted call: `busy_` stays true until that call returns, so
    // the wait would never end. Calls posted during the wait are waited for too.
    void waitUntilIdle() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return calls_.empty() && !busy_; });
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            // Testing `quit_` together with the queue lets the thread wake for either; the empty
            // check that follows then tells a final exit from work still to do.
            changed_.wait(lock, [&] { return quit_ || !calls_.empty(); });
            if (calls_.empty())
                return;
            auto call = std::move(calls_.front());
            calls_.pop_front();
            // The call has left the queue but has not run yet. Without this flag waitUntilIdle
            // would see an empty queue and return too early.
            busy_ = true;
            // The call runs unlocked so that it can post further calls, and so that this mutex is
            // never held while the call takes the hardware's mutex. The announcing side locks in
            // the opposite order, hardware first and then notifier.
            lock.unlock();
            call();
            lock.lock();
            busy_ = false;
            // The same condition variable serves the worker and those in waitUntilIdle, hence
            // notify_all.
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> calls_;
    bool busy_ = false;
    bool quit_ = false;
    std::thread thread_;
};

KTVirtualAudioHardware::KTVirtualAudioHardware() : notifier_(std::make_unique<Notifier>()) {}

KTVirtualAudioHardware::~KTVirtualAudioHardware() {
    // Pacing threads go first, as they use both the devices and the mutex.
    std::unique_lock lock(mutex_);
    for (auto& [id, device] : devices_)
        stopPacing(*device, lock);
    // Calls still queued run while the notifier is destroyed, and they lock this mutex to find
    // their listeners. Keeping it locked here would make the join wait forever.
    lock.unlock();
    notifier_.reset();
}

// The pointer refers into `devices_`, so callers hold the mutex while looking up and using it.
KTVirtualAudioHardware::Device* KTVirtualAudioHardware::find(KTAudioDeviceID device) {
    auto it = devices_.find(device);
    return it == devices_.end() ? nullptr : it->second.get();
}

const KTVirtualAudioHardware::Device* KTVirtualAudioHardware::find(KTAudioDeviceID device) const {
    auto it = devices_.find(device);
    return it == devices_.end() ? nullptr : it->second.get();
}

KTAudioDeviceID KTVirtualAudioHardware::addDevice(KTVirtualDevice script) {
    std::lock_guard lock(mutex_);
    const KTAudioDeviceID id = nextID_++;
    auto device = std::make_unique<Device>();
    device->id = id;
    device->script = std::move(script);
    devices_.emplace(id, std::move(device));
    // Posted with the mutex held: the notifier cannot look up listeners until this method returns,
    // by which time the new device is in the map.
    announce(kAudioHardwarePropertyDevices);
    return id;
}

void KTVirtualAudioHardware::removeDevice(KTAudioDeviceID id) {
    std::unique_lock lock(mutex_);
    auto it = devices_.find(id);
    if (it == devices_.end())
        return;
    // Ownership moves to a local before the map entry goes. stopPacing releases the mutex, and
    // during that time other calls no longer find the device while its thread can still use it
    // until joined.
    std::unique_ptr<Device> device = std::move(it->second);
    devices_.erase(it);
    if (defaultInput_ == id)
        defaultInput_ = 0;
    stopPacing(*device, lock);
    announce(kAudioHardwarePropertyDevices);
}

void KTVirtualAudioHardware::setDefaultInputDevice(KTAudioDeviceID device) {
    std::lock_guard lock(mutex_);
    // The ID is not checked against the map. Zero brings back the automatic choice made in
    // defaultInput().
    defaultInput_ = device;
}

void KTVirtualAudioHardware::addFault(const KTVirtualFault& fault) {
    std::lock_guard lock(mutex_);
    faults_.push_back(fault);
}

void KTVirtualAudioHardware::clearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

void KTVirtualAudioHardware::changeVolume(KTAudioDeviceID id, uint32_t channel, uint8_t isInput,
                                          float volume) {
    std::lock_guard lock(mutex_);
    if (Device* device = find(id))
        setVolume(*device, channel, isInput, volume);
}

KTAudioDeviceState KTVirtualAudioHardware::state(KTAudioDeviceID id) const {
    std::lock_guard lock(mutex_);
    const Device* device = find(id);
    // Returns a copy, so the caller can read it without the lock; an unknown ID gives a
    // default-constructed state.
    return device ? device->script.state : KTAudioDeviceState{};
}

bool KTVirtualAudioHardware::isRunning(KTAudioDeviceID id) const {
    std::lock_guard lock(mutex_);
    const Device* device = find(id);
    return device && device->procs.anyRunning();
}

bool KTVirtualAudioHardware::hasIOProcs(KTAudioDeviceID id) const {
    std::lock_guard lock(mutex_);
    const Device* device = find(id);
    return device && !device->procs.empty();
}

std::vector<KTVirtualPropertySet> KTVirtualAudioHardware::propertySets() const {
    std::lock_guard lock(mutex_);
    return sets_;
}

void KTVirtualAudioHardware::deliver(KTAudioDeviceID id, const std::vector<float>& interleaved) {
    std::lock_guard lock(mutex_);
    Device* device = find(id);
    if (!device)
        return;
    // At least 1, so that a device without record channels does not divide by zero. Samples that
    // do not fill a whole frame are dropped: 5 samples on 2 channels make 2 frames.
    const uint32_t channels = std::max<uint32_t>(1, device->script.state.record.channels);
    deliverLocked(*device, interleaved.data(), uint32_t(interleaved.size() / channels));
}

void KTVirtualAudioHardware::deliver(KTAudioDeviceID id, uint32_t frames) {
    std::lock_guard lock(mutex_);
    Device* device = find(id);
    if (!device)
        return;
    const uint32_t channels = device->script.state.record.channels;
    // Zeroed, so a device without a render function delivers silence.
    std::vector<float> samples(size_t(frames) * std::max<uint32_t>(1, channels), 0.0f);
    // Here the render function runs with the mutex held, unlike on the pacing thread, so it must
    // not call back into this object.
    if (device->script.render)
        device->script.render(samples.data(), frames, channels);
    deliverLocked(*device, samples.data(), frames);
}

void KTVirtualAudioHardware::waitForListeners() {
    notifier_->waitUntilIdle();
}

void KTVirtualAudioHardware::deliverLocked(Device& device, const float* interleaved,
                                           uint32_t frames) {
    // One interleaved buffer carries all channels, with its size in bytes: 441 frames of 1 channel
    // are 441 * 4 = 1764. The const_cast is there because the buffer field takes a non-const
    // pointer.
    const uint32_t channels = device.script.state.record.channels;
    KTAudioBufferList list{
        1,
        {{channels, uint32_t(frames * channels * sizeof(float)), const_cast<float*>(interleaved)}}};
    // The block is stamped with the position of its first frame, so the counter advances after the
    // stamp is taken. It advances even when no procedure is running.
    KTAudioTimeStamp time{device.sampleTime, 0};
    device.sampleTime += frames;
    device.procs.deliver(device.id, &list, time);
}

KTAudioStatus KTVirtualAudioHardware::fault(KTVirtualCall call, KTAudioDeviceID device,
                                            uint32_t channel, uint8_t section,
                                            KTAudioPropertyID property) const {
    // Faults are tried in the order they were added and the first match decides. One whose status
    // is kAudioHardwareNoError therefore lets the call through and hides later matches.
    for (const KTVirtualFault& f : faults_) {
        if (f.call != call || (f.device && f.device != device) ||
            (f.property != kAudioPropertyWildcardPropertyID && f.property != property) ||
            (f.section != kAudioPropertyWildcardSection && f.section != section) ||
            (f.channel != kAudioPropertyWildcardChannel && f.channel != channel))
            continue;
        // The exception passes through the public method that asked; its scoped lock is released
        // on the way out.
        if (f.raises)
            throw std::runtime_error("virtual hardware fault on '" + KTFourCharString(property) +
                                     "'");
        return f.status;
    }
    return kAudioHardwareNoError;
}

KTAudioDeviceID KTVirtualAudioHardware::defaultInput() const {
    // An explicit choice wins. Otherwise the map's ascending order makes this the lowest ID with a
    // record stream, and 0 when there is none.
    if (defaultInput_)
        return defaultInput_;
    for (const auto& [id, device] : devices_)
        if (device->script.state.record.hasStream)
            return id;
    return 0;
}

KTAudioStatus KTVirtualAudioHardware::translateUID(uint32_t* ioSize, void* out) const {
    // The lookup reads `devices_` without locking, since getProperty already holds the mutex. If
    // two devices share a UID, the lower ID is found; 0 stands for no match.
    return KTTranslateUID(ioSize, out, [this](const std::string& uid) -> KTAudioDeviceID {
        for (const auto& [id, device] : devices_)
            if (device->script.state.uid == uid)
                return id;
        return 0;
    });
}

KTAudioStatus KTVirtualAudioHardware::getPropertyInfo(KTAudioPropertyID property, uint32_t* outSize,
                                                      bool* outWritable) {
    std::lock_guard lock(mutex_);
    // Hardware-level calls pass device 0, so a fault that names a particular device does not match
    // them.
    if (KTAudioStatus s = fault(KTVirtualCall::HardwareGetPropertyInfo, 0, 0, 0, property))
        return s;
    return KTHardwarePropertyInfo(property, devices_.size(), outSize, outWritable);
}

KTAudioStatus KTVirtualAudioHardware::getProperty(KTAudioPropertyID property, uint32_t* ioSize,
                                                  void* outData) {
    std::lock_guard lock(mutex_);
    if (KTAudioStatus s = fault(KTVirtualCall::HardwareGetProperty, 0, 0, 0, property))
        return s;
    switch (property) {
    case kAudioHardwarePropertyDevices: {
        std::vector<KTAudioDeviceID> ids;
        for (const auto& entry : devices_)
            ids.push_back(entry.first);
        return KTCopyDeviceList(ids, ioSize, outData);
    }
    case kAudioHardwarePropertyDefaultInputDevice:
        return KTCopyPropertyValue(defaultInput(), ioSize, outData);
    case kAudioHardwarePropertyDeviceForUID:
        return translateUID(ioSize, outData);
    default:
        return kAudioHardwareUnknownPropertyError;
    }
}

KTAudioStatus KTVirtualAudioHardware::addPropertyListener(
    KTAudioPropertyID property, KTAudioHardwarePropertyListenerProc listener, void* clientData) {
    std::lock_guard lock(mutex_);
    listeners_.add(KTAudioListenerRegistry::HardwareListener{property, listener, clientData});
    return kAudioHardwareNoError;
}

KTAudioStatus
KTVirtualAudioHardware::removePropertyListener(KTAudioPropertyID property,
                                               KTAudioHardwarePropertyListenerProc listener) {
    std::lock_guard lock(mutex_);
    return listeners_.remove(property, listener) ? kAudioHardwareNoError
                                                 : kAudioHardwareIllegalOperationError;
}

KTAudioStatus KTVirtualAudioHardware::deviceGetPropertyInfo(KTAudioDeviceID id, uint32_t channel,
                                                            uint8_t isInput,
                                                            KTAudioPropertyID property,
                                                            uint32_t* outSize, bool* outWritable) {
    std::lock_guard lock(mutex_);
    // Asked before the lookup, so a fault can also hit an ID that has no device.
    if (KTAudioStatus s = fault(KTVirtualCall::GetPropertyInfo, id, channel, isInput, property))
        return s;
    const Device* device = find(id);
    if (!device)
        return kAudioHardwareBadDeviceError;
    return device->script.state.getPropertyInfo(channel, isInput, property, outSize, outWritable);
}

KTAudioStatus KTVirtualAudioHardware::deviceGetProperty(KTAudioDeviceID id, uint32_t channel,
                                                        uint8_t isInput, KTAudioPropertyID property,
                                                        uint32_t* ioSize, void* outData) {
    std::lock_guard lock(mutex_);
    if (KTAudioStatus s = fault(KTVirtualCall::GetProperty, id, channel, isInput, property))
        return s;
    const Device* device = find(id);
    if (!device)
        return kAudioHardwareBadDeviceError;
    return device->script.state.getProperty(channel, isInput, property, ioSize, outData);
}

KTAudioStatus KTVirtualAudioHardware::setVolume(Device& device, uint32_t channel, uint8_t isInput,
                                                float volume) {
    auto& volumes = device.script.state.side(isInput).volumes;
    // Out-of-range requests are pulled to the nearest bound rather than refused: 1.5 is stored as
    // 1.0.
    volume = std::clamp(volume, 0.0f, 1.0f);
    // Channels are numbered from 1, with 0 addressing all of them. With 2 volumes, channels 0 to 2
    // are accepted and 3 is refused, without any announcement.
    if (volumes.empty() || channel > volumes.size())
        return kAudioHardwareUnknownPropertyError;
    if (channel == 0)
        std::fill(volumes.begin(), volumes.end(), volume);
    else
        volumes[channel - 1] = volume;
    // Announced under the channel number the caller used. A set on channel 0 changes all volumes
    // but makes a single announcement for channel 0.
    announce(device.id, channel, isInput, kAudioDevicePropertyVolumeScalar);
    return kAudioHardwareNoError;
}

KTAudioStatus KTVirtualAudioHardware::deviceSetProperty(KTAudioDeviceID id, const KTAudioTimeStamp*,
                                                        uint32_t channel, uint8_t isInput,
                                                        KTAudioPropertyID property, uint32_t size,
                                                        const void* data) {
    std::lock_guard lock(mutex_);
    if (KTAudioStatus s = fault(KTVirtualCall::SetProperty, id, channel, isInput, property))
        return s;
    Device* device = find(id);
    if (!device)
        return kAudioHardwareBadDeviceError;
    // Both settable properties are 32 bits wide, one a float and one an integer, so a single size
    // check covers them.
    if (size != 4 || !data)
        return kAudioHardwareBadPropertySizeError;
    uint32_t bits;
    std::memcpy(&bits, data, 4);
    // Recorded before the property is examined, so requests refused below are listed too, and a
    // volume appears as requested, before clamping. A volume of 0.5 is stored as 0x3F000000.
    sets_.push_back({id, channel, isInput, property, bits});
    auto& state = device->script.state;
    if (property == kAudioDevicePropertyVolumeScalar) {
        float volume;
        std::memcpy(&volume, data, 4);
        return setVolume(*device, channel, isInput, volume);
    }
    if (property == kAudioDevicePropertyDataSource && isInput && state.dataSourceWritable) {
        // Data sources are numbered from 1: with 3 sources, 1 to 3 are valid and 0 and 4 are
        // refused, leaving the current one as it was.
        if (bits == 0 || bits > state.dataSources.size())
            return kAudioHardwareIllegalOperationError;
        state.currentDataSource = bits;
        announce(id, channel, isInput, property);
        return kAudioHardwareNoError;
    }
    return kAudioHardwareUnknownPropertyError;
}

KTAudioStatus KTVirtualAudioHardware::deviceAddIOProc(KTAudioDeviceID id, KTAudioDeviceIOProc proc,
                                                      void* clientData) {
    std::lock_guard lock(mutex_);
    // I/O procedure calls have no property, so they ask with property 0, channel 0 and the input
    // section. A fault meant for them should leave the property at its wildcard.
    if (KTAudioStatus s = fault(KTVirtualCall::AddIOProc, id, 0, 1, 0))
        return s;
    Device* device = find(id);
    if (!device)
        return kAudioHardwareBadDeviceError;
    device->procs.add(proc, clientData);
    return kAudioHardwareNoError;
}

KTAudioStatus KTVirtualAudioHardware::deviceRemoveIOProc(KTAudioDeviceID id,
                                                         KTAudioDeviceIOProc proc) {
    std::unique_lock lock(mutex_);
    Device* device = find(id);
    if (!device)
        return kAudioHardwareBadDeviceError;
    // No fault is consulted on removal or on stop, so a test can shut a device down while its
    // faults are still set.
    KTAudioStatus status = device->procs.remove(proc);
    // The pacing thread serves all procedures of the device, so it ends when none of them is
    // running any more.
    if (!device->procs.anyRunning())
        stopPacing(*device, lock);
    return status;
}

KTAudioStatus KTVirtualAudioHardware::deviceStart(KTAudioDeviceID id, KTAudioDeviceIOProc proc) {
    std::lock_guard lock(mutex_);
    if (KTAudioStatus s = fault(KTVirtualCall::Start, id, 0, 1, 0))
        return s;
    Device* device = find(id);
    if (!device)
        return kAudioHardwareBadDeviceError;
    if (KTAudioStatus s = device->procs.start(proc))
        return s;
    // A second procedure started on the device joins the thread already pacing it; another thread
    // would deliver at twice the rate. Manual devices get no thread and wait for deliver().
    if (device->script.pacing == KTVirtualPacing::RealTime && !device->pacer.joinable())
        startPacing(*device);
    return kAudioHardwareNoError;
}

KTAudioStatus KTVirtualAudioHardware::deviceStop(KTAudioDeviceID id, KTAudioDeviceIOProc proc) {
    std::unique_lock lock(mutex_);
    Device* device = find(id);
    if (!device)
        return kAudioHardwareBadDeviceError;
    KTAudioStatus status = device->procs.stop(proc);
    if (!device->procs.anyRunning())
        stopPacing(*device, lock);
    return status;
}

KTAudioStatus KTVirtualAudioHardware::deviceAddPropertyListener(
    KTAudioDeviceID id, uint32_t channel, uint8_t isInput, KTAudioPropertyID property,
    KTAudioDevicePropertyListenerProc listener, void* clientData) {
    std::lock_guard lock(mutex_);
    if (!find(id))
        return kAudioHardwareBadDeviceError;
    listeners_.add(KTAudioListenerRegistry::DeviceListener{id, channel, isInput, property, listener,
                                                           clientData});
    return kAudioHardwareNoError;
}

KTAudioStatus
KTVirtualAudioHardware::deviceRemovePropertyListener(KTAudioDeviceID id, uint32_t channel,
                                                     uint8_t isInput, KTAudioPropertyID property,
                                                     KTAudioDevicePropertyListenerProc listener) {
    std::lock_guard lock(mutex_);
    // The device is not looked up, because removing a device leaves its listeners registered and
    // they must still be removable afterwards.
    return listeners_.remove(id, channel, isInput, property, listener)
               ? kAudioHardwareNoError
               : kAudioHardwareIllegalOperationError;
}

// Listeners are looked up when the call runs, so one removed in the meantime
// is not called.
void KTVirtualAudioHardware::announce(KTAudioPropertyID property) {
    notifier_->post([this, property] {
        // The mutex covers the lookup alone. Listeners run after it is released, so they can call
        // back into this object, for example to read the property that changed.
        std::unique_lock lock(mutex_);
        auto listeners = listeners_.listeners(property);
        lock.unlock();
        for (const auto& l : listeners)
            l.proc(property, l.clientData);
    });
}

void KTVirtualAudioHardware::announce(KTAudioDeviceID device, uint32_t channel, uint8_t isInput,
                                      KTAudioPropertyID property) {
    notifier_->post([this, device, channel, isInput, property] {
        std::unique_lock lock(mutex_);
        auto listeners = listeners_.listeners(device, channel, isInput, property);
        lock.unlock();
        for (const auto& l : listeners)
            l.proc(device, channel, isInput, property, l.clientData);
    });
}

void KTVirtualAudioHardware::startPacing(Device& device) {
    // Cleared before the thread exists; left set from an earlier stop, it would end the new
    // thread's loop at once.
    device.stopPacer = false;
    device.pacer = std::thread([this, &device] { runPacing(device); });
}

// Joins the device's thread with the lock released: the thread takes the
// lock for every delivery.
void KTVirtualAudioHardware::stopPacing(Device& device, std::unique_lock<std::mutex>& lock) {
    // Makes the call harmless for a device that has no pacing thread, such as a manual one or one
    // never started.
    if (!device.pacer.joinable())
        return;
    // Set under the mutex, so the pacing thread cannot miss it between testing the flag and going
    // to sleep.
    device.stopPacer = true;
    device.wake.notify_all();
    // Moving the thread out while still locked leaves `device.pacer` not joinable, which is how
    // deviceStart knows that a new thread is needed.
    std::thread pacer = std::move(device.pacer);
    lock.unlock();
    pacer.join();
    // The caller gets its lock back, but other calls may have changed the shared state in between.
    lock.lock();
}

void KTVirtualAudioHardware::runPacing(Device& d) {
    Device* device = &d;
    using namespace std::chrono;
    // Rate, block size and channel count are read once, when the thread starts.
    const double rate =
        device->script.state.sampleRate > 0 ? device->script.state.sampleRate : 44100.0;
    // At 44100 Hz the default is 441 frames. The lower bound of 1 matters for rates under 100 Hz,
    // where the division gives 0 and the loop would deliver nothing.
    const uint32_t frames = device->script.framesPerCallback
                                ? device->script.framesPerCallback
                                : std::max<uint32_t>(1, uint32_t(rate / 100));
    const uint32_t channels = device->script.state.record.channels;
    std::vector<float> samples(size_t(frames) * std::max<uint32_t>(1, channels), 0.0f);
    // The duration comes from the actual block size: 441 frames at 44100 Hz give 10 ms, and 512
    // frames about 11.6 ms.
    const auto period = duration_cast<steady_clock::duration>(duration<double>(frames / rate));
    auto next = steady_clock::now();
    std::unique_lock lock(mutex_);
    while (!device->stopPacer) {
        // `samples` has at least one element, so an empty held block never matches. A held block
        // is delivered without rendering, which keeps the render function's position in step with
        // the frames delivered.
        if (device->heldBlock.size() == samples.size()) {
            samples.swap(device->heldBlock);
            device->heldBlock.clear();
        } else {
            // Rendering may be slow, so it happens unlocked and other calls can proceed. The
            // buffer still holds the previous block, so the render function has to write every
            // sample.
            lock.unlock();
            if (device->script.render)
                device->script.render(samples.data(), frames, channels);
            lock.lock();
        }
        // A stop may have come while the lock was released for rendering.
        if (device->stopPacer) {
            device->heldBlock = samples;
            break;
        }
        deliverLocked(*device, samples.data(), frames);
        // Deadlines build on the previous deadline, not on the current time, so small delays do
        // not add up. After a late block the next wait is shorter, or does not sleep at all.
        next += period;
        // Waiting on the condition variable instead of sleeping lets a stop end the thread without
        // sitting out the period. The wait releases the mutex and takes it again before returning,
        // as the loop test needs.
        device->wake.wait_until(lock, next, [&] { return device->stopPacer; });
    }
}
