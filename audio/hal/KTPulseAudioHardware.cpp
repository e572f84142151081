/*
 * Implements the layer's backend on PulseAudio, with a threaded main loop that owns the
 * connection, a table of the server's sources, monitors and sinks, and the record streams. Server
 * events update the table and announce changes to listeners, and property reads are answered from
 * the table. A write sends its request, waits for it and reads the device again. Captured
 * fragments go from the stream's callback straight to the started procedures. The shared state is
 * guarded by the main-loop lock, which a wait releases, so pointers into the table or the captures
 * must be looked up again afterwards.
 */
#include "audio/hal/KTPulseAudioHardware.h"

#include "audio/hal/KTAudioCallbackRegistry.h"
#include "audio/hal/KTAudioDeviceState.h"
#include "audio/hal/KTCaptureHistory.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <pulse/pulseaudio.h>
#include <set>
#include <tuple>
#include <vector>

namespace {

// Bounds each wait for a server reply and for a stream to open. A write waits for the request and
// then for the re-read, so it can block for up to twice this, 6 seconds.
constexpr std::chrono::milliseconds kServerTimeout{3000};
// How long a stream stays open after its last window.
constexpr pa_usec_t kIdleCloseUsec = 3 * PA_USEC_PER_SEC;

// Stopping joins the loop's thread, so this must run neither on that thread nor with the main-loop
// lock held.
struct MainloopDeleter {
    void operator()(pa_threaded_mainloop* m) const {
        pa_threaded_mainloop_stop(m);
        pa_threaded_mainloop_free(m);
    }
};
// Callbacks are cleared first, so that nothing calls back into a context or
// stream that is going away.
struct ContextDeleter {
    // Disconnecting moves the context to PA_CONTEXT_TERMINATED. With onContextState still set,
    // that would run onLost and schedule a reconnect in the middle of the teardown.
    void operator()(pa_context* c) const {
        pa_context_set_state_callback(c, nullptr, nullptr);
        pa_context_set_subscribe_callback(c, nullptr, nullptr);
        pa_context_disconnect(c);
        pa_context_unref(c);
    }
};
struct StreamDeleter {
    void operator()(pa_stream* s) const {
        pa_stream_set_read_callback(s, nullptr, nullptr);
        pa_stream_set_state_callback(s, nullptr, nullptr);
        // Only a stream that is being created or is ready can be disconnected; one that failed, or
        // was never connected, is just released.
        if (PA_STREAM_IS_GOOD(pa_stream_get_state(s)))
            pa_stream_disconnect(s);
        pa_stream_unref(s);
    }
};
// Releasing an operation does not cancel it. After a timeout the request may still complete, but
// it no longer signals through the cleared callback.
struct OperationDeleter {
    void operator()(pa_operation* o) const {
        pa_operation_set_state_callback(o, nullptr, nullptr);
        pa_operation_unref(o);
    }
};
using MainloopPtr = std::unique_ptr<pa_threaded_mainloop, MainloopDeleter>;
using ContextPtr = std::unique_ptr<pa_context, ContextDeleter>;
using StreamPtr = std::unique_ptr<pa_stream, StreamDeleter>;
using OperationPtr = std::unique_ptr<pa_operation, OperationDeleter>;

// The order of the values is the order of the device list, since orderedIDs sorts by them. The
// kind is also half of a device's key, because the server numbers sources and sinks separately.
enum class Kind { Source, Monitor, Sink };

// One row of the device table: `state` answers the reads, the other fields serve writes and
// opening a stream. `ports` holds the server's port names in the order of state.dataSources, so
// data source ID 2 is ports[1].
struct PulseDevice {
    Kind kind;
    uint32_t index;
    pa_sample_spec spec;
    pa_channel_map map;
    pa_cvolume volume;
    std::vector<std::string> ports;
    KTAudioDeviceState state;
};

// The record stream of one device. Between windows it keeps running and what
// it delivers goes only into the history; it is closed only when no window
// has followed for a few seconds. A stream that is closed (or corked)
// between windows lets a timer-driven source (a null sink's monitor, the
// sine source) fall back to its idle latency of seconds, and the next window
// then waits that long.
struct Capture {
    KTAudioDeviceID id;
    uint32_t channels = 0;
    KTAudioIOProcList procs;
    // Null before the first start and after an idle close. The stream's read callback holds a raw
    // pointer to this Capture, which therefore has to own the stream.
    StreamPtr stream;
    // Set while procedures run; what arrives otherwise is only kept in the
    // history.
    bool delivering = false;
    // Set by a start: the next fragment is preceded by the history.
    bool historyPending = false;
    KTCaptureHistory history;
    // Frames the stream has received since it was opened.
    double sampleTime = 0;
    pa_time_event* idleTimer = nullptr;
    pa_mainloop_api* api = nullptr;
    KTPulseAudioHardware::Data* owner = nullptr;

    // The timer's callback points at this object, so it must not outlive it. Freeing it touches
    // the main loop, which is why a capture is destroyed only with the lock held or on the loop's
    // thread.
    ~Capture() {
        if (idleTimer)
            api->time_free(idleTimer);
    }
};

// PA_VOLUME_NORM (65536) maps to 1.0, so 32768 reads as 0.5. The server allows amplification, so
// 98304 reads as 1.5.
std::vector<float> scalars(const pa_cvolume& v) {
    std::vector<float> out(v.channels);
    for (unsigned i = 0; i < v.channels; ++i)
        out[i] = float(double(v.values[i]) / PA_VOLUME_NORM);
    return out;
}

// The way back for a write, limited to 0 through 1: 0.5 gives 32768, and 1.7 is clamped and gives
// 65536.
pa_volume_t fromScalar(float scalar) {
    return pa_volume_t(std::lround(std::clamp(scalar, 0.0f, 1.0f) * double(PA_VOLUME_NORM)));
}

} // namespace

// What the public calls and the loop's callbacks share. Members are destroyed in reverse order,
// captures before the context and the context before the loop. The destructor does the same by
// hand, because the first two need the lock and the last must not have it.
struct KTPulseAudioHardware::Data {
    Options options;
    MainloopPtr mainloop;
    ContextPtr context;
    // True once all three first listings have ended, not as soon as the context is ready, so a
    // call that checks it does not see a half-filled table.
    bool connected = false;
    // Set by onLost, so that the constructor stops waiting when the first attempt fails instead of
    // using up its timeout.
    bool attemptFailed = false;
    bool shuttingDown = false;
    // Replies of the first listing still to come: set to 3 by onReady and counted down by
    // listDone.
    int pendingLists = 0;
    // Completed listings so far; more than one means that the server went away and came back.
    unsigned connections = 0;
    pa_time_event* reconnectTimer = nullptr;
    // After a reconnect: the UIDs the server had before it went away and
    // that have not come back yet, and the deadline for them. While any is
    // awaited, the device list is not announced.
    std::set<std::string> awaited;
    pa_time_event* returnTimer = nullptr;
    // Starts at 1 because 0 stands for no device in the lookups. IDs are not reused, so a device
    // that returns after a server restart gets a new one.
    KTAudioDeviceID nextID = 1;
    std::map<KTAudioDeviceID, PulseDevice> devices;
    // Finds the layer's ID for a server index. Entries are added and removed together with those
    // of `devices`, and both maps are emptied when the server is lost, as its indexes mean nothing
    // to the next one.
    std::map<std::pair<Kind, uint32_t>, KTAudioDeviceID> ids;
    std::string defaultSource;
    KTAudioListenerRegistry listeners;
    // An entry appears when the first procedure is added. Streams and idle timers keep raw
    // pointers to the captures, so these stay in place until erased, and erasing one closes its
    // stream and frees its timer.
    std::map<KTAudioDeviceID, std::unique_ptr<Capture>> captures;

    pa_mainloop_api* api() { return pa_threaded_mainloop_get_api(mainloop.get()); }
    bool inThread() { return pa_threaded_mainloop_in_thread(mainloop.get()); }
    void signal() { pa_threaded_mainloop_signal(mainloop.get(), 0); }
    // The pointer is good only until the lock is released, since an event may then erase the
    // device.
    PulseDevice* find(KTAudioDeviceID id) {
        auto it = devices.find(id);
        return it == devices.end() ? nullptr : &it->second;
    }
};

namespace {

using Data = KTPulseAudioHardware::Data;

// Holds the main-loop lock, except on the main-loop thread itself, which
// holds it already while it runs callbacks (the I/O path lands there).
class Locked {
public:
    // The decision is stored in lock_, so the destructor undoes only a lock taken here.
    explicit Locked(Data& d) : d_(d), lock_(!d.inThread()) {
        if (lock_)
            pa_threaded_mainloop_lock(d_.mainloop.get());
    }
    ~Locked() {
        if (lock_)
            pa_threaded_mainloop_unlock(d_.mainloop.get());
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    Data& d_;
    bool lock_;
};

// Waits with the lock held until `done` or `timeout`. On the main-loop
// thread nothing can be waited for: it answers at once.
bool waitFor(Data& d, const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    // Waiting here would block the very thread that has to bring the reply.
    if (d.inThread())
        return done();
    // Lives on this stack frame; the event is freed before the function returns, so its callback
    // cannot reach a dead timer.
    struct Timer {
        Data* d;
        bool fired = false;
    } timer{&d};
    timeval when;
    pa_timeval_add(pa_gettimeofday(&when), pa_usec_t(timeout.count()) * PA_USEC_PER_MSEC);
    pa_time_event* event = d.api()->time_new(
        d.api(), &when,
        [](pa_mainloop_api*, pa_time_event*, const timeval*, void* userdata) {
            auto* t = static_cast<Timer*>(userdata);
            t->fired = true;
            // Without this wake-up the loop below would sleep past the deadline if nothing else
            // signalled.
            t->d->signal();
        },
        &timer);
    // The wait releases the lock while it sleeps. It wakes for signals meant for other waiters
    // too, hence the repeated test.
    while (!done() && !timer.fired)
        pa_threaded_mainloop_wait(d.mainloop.get());
    d.api()->time_free(event);
    // Tested once more, so a condition met just as the timer fired still counts.
    return done();
}

// Takes over the caller's reference; null means that the request could not be sent. True says only
// that the operation is no longer running, not that the server agreed, which is why the writes
// read the device again.
bool waitForOperation(Data& d, pa_operation* operation) {
    if (!operation)
        return false;
    OperationPtr owned(operation);
    pa_operation_set_state_callback(
        operation, [](pa_operation*, void* userdata) { static_cast<Data*>(userdata)->signal(); },
        &d);
    return waitFor(
        d, [&] { return pa_operation_get_state(operation) != PA_OPERATION_RUNNING; },
        kServerTimeout);
}

// Runs on the loop's thread with its lock held. A listener may call back into the backend, where
// Locked then takes no lock and waitFor does not wait.
void announce(Data& d, KTAudioPropertyID property) {
    for (const auto& l : d.listeners.listeners(property))
        l.proc(property, l.clientData);
}

// Channel 0 is reported even if a single channel changed, so a listener has to read the channels
// it cares about.
void announce(Data& d, KTAudioDeviceID id, uint8_t isInput, KTAudioPropertyID property) {
    for (const auto& l : d.listeners.listeners(id, 0, isInput, property))
        l.proc(id, 0, isInput, property, l.clientData);
}

// The layer's order: real inputs, then monitors, then sinks, each by index.
std::vector<KTAudioDeviceID> orderedIDs(const Data& d) {
    // Pairs compare by kind, then by index: sources 1 and 4, monitor 0 and sink 0 come out in that
    // order, whatever their IDs.
    std::vector<std::pair<std::pair<Kind, uint32_t>, KTAudioDeviceID>> keyed(d.ids.begin(),
                                                                             d.ids.end());
    std::sort(keyed.begin(), keyed.end());
    std::vector<KTAudioDeviceID> ids;
    for (const auto& entry : keyed)
        ids.push_back(entry.second);
    return ids;
}

// ---- The device table, kept by the subscription ----

struct DeviceInfo {
    Kind kind;
    uint32_t index;
    // The three pointers belong to the server's reply and last only as long as its callback;
    // stateOf copies what is kept.
    const char* name;
    const char* description;
    pa_proplist* proplist;
    pa_sample_spec spec;
    pa_channel_map map;
    pa_cvolume volume;
    std::vector<std::string> portNames;
    std::vector<std::string> portDescriptions;
    // Position in the two port lists, or -1 when no port is active.
    int activePort;
};

KTAudioDeviceState stateOf(const DeviceInfo& info) {
    KTAudioDeviceState s;
    s.uid = info.name ? info.name : "";
    // A missing or empty description falls back to the UID, so that the device still has a name to
    // show.
    s.name = info.description && *info.description ? info.description : s.uid;
    if (const char* vendor = pa_proplist_gets(info.proplist, PA_PROP_DEVICE_VENDOR_NAME))
        s.manufacturer = vendor;
    s.sampleRate = info.spec.rate;
    KTAudioDeviceState::Side side{true, info.spec.channels, scalars(info.volume)};
    (info.kind == Kind::Sink ? s.playback : s.record) = side;
    if (info.kind != Kind::Sink) {
        s.dataSources = info.portDescriptions;
        // With fewer than two ports there is nothing to choose between.
        s.dataSourceWritable = info.portDescriptions.size() >= 2;
        // Turns the position into an ID from 1 on: the second port, at 1, becomes ID 2, and -1
        // becomes 0, no source.
        s.currentDataSource = uint32_t(info.activePort + 1);
    }
    return s;
}

// The server's devices are back (or the wait for them is over): the list is
// announced once, whole.
void endReturnWait(Data& d) {
    d.awaited.clear();
    // When the wait ends by timeout, the timer's callback has already freed the event and cleared
    // this pointer, so it is not freed twice.
    if (d.returnTimer) {
        d.api()->time_free(d.returnTimer);
        d.returnTimer = nullptr;
    }
    announce(d, kAudioHardwarePropertyDevices);
}

void startReturnWait(Data& d) {
    // A deadline already running is kept, not extended.
    if (d.returnTimer)
        return;
    timeval when;
    pa_timeval_add(pa_gettimeofday(&when),
                   pa_usec_t(d.options.returnTimeout.count()) * PA_USEC_PER_MSEC);
    d.returnTimer = d.api()->time_new(
        d.api(), &when,
        [](pa_mainloop_api* api, pa_time_event* event, const timeval*, void* userdata) {
            Data& d = *static_cast<Data*>(userdata);
            api->time_free(event);
            d.returnTimer = nullptr;
            endReturnWait(d);
        },
        &d);
}

// Adds a device or updates a known one, for listings, events and re-reads after a write alike. The
// comparison with the old row has to come before the row is replaced, as it decides which
// listeners hear of it.
void upsert(Data& d, const DeviceInfo& info) {
    const auto key = std::make_pair(info.kind, info.index);
    auto found = d.ids.find(key);
    const bool isNew = found == d.ids.end();
    const KTAudioDeviceID id = isNew ? d.nextID++ : found->second;
    if (isNew)
        d.ids[key] = id;
    // For a new device this creates an empty row, so the comparisons below are made only for known
    // ones.
    PulseDevice& device = d.devices[id];
    const bool volumeChanged = !isNew && !pa_cvolume_equal(&device.volume, &info.volume);
    const bool sourceChanged =
        !isNew && device.state.currentDataSource != uint32_t(info.activePort + 1);
    device = PulseDevice{info.kind,   info.index,     info.spec,    info.map,
                         info.volume, info.portNames, stateOf(info)};
    // During the first listing the table just fills up; listDone settles what to announce at its
    // end.
    if (!d.connected)
        return;
    // While devices are awaited after a reconnect, changes go into the table silently. The arrival
    // of the last awaited UID announces the whole list once.
    if (!d.awaited.empty()) {
        d.awaited.erase(device.state.uid);
        if (d.awaited.empty())
            endReturnWait(d);
        return;
    }
    const uint8_t isInput = info.kind == Kind::Sink ? 0 : 1;
    if (isNew)
        announce(d, kAudioHardwarePropertyDevices);
    if (volumeChanged)
        announce(d, id, isInput, kAudioDevicePropertyVolumeScalar);
    if (sourceChanged)
        announce(d, id, isInput, kAudioDevicePropertyDataSource);
}

// An index that is not in the table is ignored, which onSubscription relies on.
void forget(Data& d, Kind kind, uint32_t index) {
    auto found = d.ids.find({kind, index});
    if (found == d.ids.end())
        return;
    const KTAudioDeviceID id = found->second;
    d.ids.erase(found);
    d.devices.erase(id);
    // Closes the device's stream. A start still waiting in openStream finds its capture gone and
    // fails.
    d.captures.erase(id);
    if (d.connected && d.awaited.empty())
        announce(d, kAudioHardwarePropertyDevices);
}

// A template because pa_source_info and pa_sink_info are separate types whose fields used here
// have the same names.
template <typename Info> DeviceInfo infoOf(const Info* i, Kind kind) {
    DeviceInfo info{kind,
                    i->index,
                    i->name,
                    i->description,
                    i->proplist,
                    i->sample_spec,
                    i->channel_map,
                    i->volume,
                    {},
                    {},
                    -1};
    for (uint32_t p = 0; p < i->n_ports; ++p) {
        info.portNames.push_back(i->ports[p]->name);
        info.portDescriptions.push_back(i->ports[p]->description ? i->ports[p]->description
                                                                 : i->ports[p]->name);
        // active_port points at one of the listed ports, so comparing pointers is enough. A null
        // active_port matches none and leaves -1.
        if (i->ports[p] == i->active_port)
            info.activePort = int(p);
    }
    return info;
}

void listDone(Data& d) {
    // The three replies may end in any order; only the last one completes the connection.
    if (--d.pendingLists > 0)
        return;
    d.connected = true;
    if (++d.connections > 1) { // back after the server went away
        // Devices already listed again need no waiting for. If the server had A and B and only A
        // is back, B stays awaited and the deadline starts.
        for (const auto& [id, device] : d.devices)
            d.awaited.erase(device.state.uid);
        if (d.awaited.empty())
            endReturnWait(d);
        else
            startReturnWait(d);
    }
    // Wakes the constructor or waitUntilConnected.
    d.signal();
}

void onSourceInfo(pa_context*, const pa_source_info* i, int eol, void* userdata) {
    Data& d = *static_cast<Data*>(userdata);
    // Non-zero at the end of a list and also on an error, for instance when the device vanished
    // before the query; there is no info to read in either case.
    if (eol)
        return;
    // The server lists a sink's monitor among its sources; only a monitor names the sink it
    // belongs to.
    upsert(d, infoOf(i, i->monitor_of_sink == PA_INVALID_INDEX ? Kind::Source : Kind::Monitor));
}

void onSinkInfo(pa_context*, const pa_sink_info* i, int eol, void* userdata) {
    Data& d = *static_cast<Data*>(userdata);
    if (!eol)
        upsert(d, infoOf(i, Kind::Sink));
}

void onServerInfo(pa_context*, const pa_server_info* i, void* userdata) {
    Data& d = *static_cast<Data*>(userdata);
    const std::string source = i && i->default_source_name ? i->default_source_name : "";
    const bool changed = source != d.defaultSource;
    d.defaultSource = source;
    // While the first listing runs, the name is only stored.
    if (changed && d.connected)
        announce(d, kAudioHardwarePropertyDefaultInputDevice);
}

// The first listing: each list counts down once it has ended.
void onListedSource(pa_context* c, const pa_source_info* i, int eol, void* userdata) {
    onSourceInfo(c, i, eol, userdata);
    // An error ends the list as well, so a failed listing cannot keep the connection incomplete.
    if (eol)
        listDone(*static_cast<Data*>(userdata));
}

void onListedSink(pa_context* c, const pa_sink_info* i, int eol, void* userdata) {
    onSinkInfo(c, i, eol, userdata);
    if (eol)
        listDone(*static_cast<Data*>(userdata));
}

// This reply comes once, without an end marker, so it counts down directly.
void onListedServer(pa_context* c, const pa_server_info* i, void* userdata) {
    onServerInfo(c, i, userdata);
    listDone(*static_cast<Data*>(userdata));
}

// For requests nobody waits for: dropping the reference leaves the request running, and its
// callback still comes.
void unref(pa_operation* operation) {
    if (operation)
        pa_operation_unref(operation);
}

void onSubscription(pa_context* c, pa_subscription_event_type_t type, uint32_t index,
                    void* userdata) {
    Data& d = *static_cast<Data*>(userdata);
    const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    const bool removed = (type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE;
    if (facility == PA_SUBSCRIPTION_EVENT_SOURCE) {
        // A removal event carries only the index, not whether it was an input or a monitor. Both
        // are tried, and at most one is in the table.
        if (removed) {
            forget(d, Kind::Source, index);
            forget(d, Kind::Monitor, index);
        } else {
            // New and changed devices are both read afresh; upsert tells them apart by the table.
            unref(pa_context_get_source_info_by_index(c, index, onSourceInfo, &d));
        }
    } else if (facility == PA_SUBSCRIPTION_EVENT_SINK) {
        if (removed)
            forget(d, Kind::Sink, index);
        else
            unref(pa_context_get_sink_info_by_index(c, index, onSinkInfo, &d));
    } else if (facility == PA_SUBSCRIPTION_EVENT_SERVER) {
        unref(pa_context_get_server_info(c, onServerInfo, &d));
    }
}

// ---- Connection ----

void connect(Data& d);

void scheduleReconnect(Data& d) {
    // Keeps to one pending attempt, and to none once the destructor has begun.
    if (d.shuttingDown || d.reconnectTimer)
        return;
    timeval when;
    pa_timeval_add(pa_gettimeofday(&when),
                   pa_usec_t(d.options.reconnectInterval.count()) * PA_USEC_PER_MSEC);
    d.reconnectTimer = d.api()->time_new(
        d.api(), &when,
        [](pa_mainloop_api* api, pa_time_event* event, const timeval*, void* userdata) {
            Data& d = *static_cast<Data*>(userdata);
            api->time_free(event);
            // Cleared before connecting, because an attempt that fails at once schedules the next
            // one, which a non-null pointer would prevent.
            d.reconnectTimer = nullptr;
            connect(d);
        },
        &d);
}

// Every device vanishes with the server. The device list is announced once
// the server is back with the devices it had (or after returnTimeout), not
// now: an empty or partial list would make the application give up its
// stored device while the server merely restarts.
void onLost(Data& d) {
    // What the server had, to be waited for when it is back (a server lost
    // again while some were awaited still owes those).
    for (const auto& [id, device] : d.devices)
        d.awaited.insert(device.state.uid);
    // The deadline must not run out while the server is away, as it would announce an empty list.
    // listDone starts a new one if devices are still missing then.
    if (d.returnTimer) {
        d.api()->time_free(d.returnTimer);
        d.returnTimer = nullptr;
    }
    d.connected = false;
    d.attemptFailed = true;
    d.pendingLists = 0;
    // The streams go while their context still exists; connect replaces it later.
    d.captures.clear();
    d.devices.clear();
    d.ids.clear();
    d.defaultSource.clear();
    scheduleReconnect(d);
}

void onReady(Data& d, pa_context* c) {
    // Subscribing comes before the listings, so a device that appears in between is not missed. If
    // it is reported twice, the second report merely updates its row.
    pa_context_set_subscribe_callback(c, onSubscription, &d);
    unref(pa_context_subscribe(c,
                               pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SOURCE |
                                                      PA_SUBSCRIPTION_MASK_SINK |
                                                      PA_SUBSCRIPTION_MASK_SERVER),
                               nullptr, nullptr));
    d.pendingLists = 3;
    unref(pa_context_get_server_info(c, onListedServer, &d));
    unref(pa_context_get_source_info_list(c, onListedSource, &d));
    unref(pa_context_get_sink_info_list(c, onListedSink, &d));
}

void onContextState(pa_context* c, void* userdata) {
    Data& d = *static_cast<Data*>(userdata);
    switch (pa_context_get_state(c)) {
    case PA_CONTEXT_READY:
        onReady(d, c);
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        onLost(d);
        break;
    default:
        break;
    }
    // Waiters test their own conditions, so they are woken for every change of state.
    d.signal();
}

void connect(Data& d) {
    // Assigning the new context destroys the previous one, whose callbacks the deleter has cleared
    // by the time it disconnects.
    d.context.reset(pa_context_new(d.api(), "Fretly"));
    if (!d.context) {
        onLost(d);
        return;
    }
    pa_context_set_state_callback(d.context.get(), onContextState, &d);
    // A null name leaves the choice of server to PulseAudio's own client settings.
    const char* server = d.options.server.empty() ? nullptr : d.options.server.c_str();
    // Success here means only that the attempt has begun; its outcome arrives in onContextState.
    // The flag keeps the library from starting a server itself.
    if (pa_context_connect(d.context.get(), server, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        onLost(d);
}

// ---- Capture ----

void onStreamState(pa_stream*, void* userdata) {
    static_cast<Data*>(userdata)->signal();
}

// Wraps the samples in a list of one interleaved buffer: 1920 stereo frames make 1920 * 2 * 4 =
// 15360 bytes. The memory is the stream's or the history's, so a procedure must copy what it wants
// to keep. The cast is needed because KTAudioBuffer has no const pointer; the list itself is
// passed as const.
void deliver(Capture& capture, const float* data, size_t frames, double sampleTime) {
    KTAudioBufferList list{1,
                           {{capture.channels, uint32_t(frames * capture.channels * sizeof(float)),
                             const_cast<float*>(data)}}};
    const KTAudioTimeStamp time{sampleTime, 0};
    capture.procs.deliver(capture.id, &list, time);
}

// Runs on the main-loop thread for every fragment: hands it to the running
// procedures as it is, after the history if a window has just started, and
// keeps its last frames in the history. Nothing here locks or allocates.
void onStreamRead(pa_stream* s, size_t, void* userdata) {
    auto* capture = static_cast<Capture*>(userdata);
    // Several fragments may be queued by the time the callback runs.
    while (pa_stream_readable_size(s) > 0) {
        const void* data = nullptr;
        size_t bytes = 0;
        // With zero bytes there is no fragment to drop, so the loop must end before
        // pa_stream_drop.
        if (pa_stream_peek(s, &data, &bytes) < 0 || bytes == 0)
            return;
        const size_t frames = bytes / (sizeof(float) * capture->channels);
        // A hole has a length but no data. Its frames still advance sampleTime below, so later
        // time stamps stay right.
        if (!data) { // a hole in the stream
            capture->history.clear();
        } else {
            const auto* samples = static_cast<const float*>(data);
            if (capture->delivering) {
                KTCaptureHistory& history = capture->history;
                // The history is stamped with the time of its first frame: 1952 kept frames ahead
                // of a fragment at 48000 start at 46048, so the two join without a gap.
                if (capture->historyPending && history.frames() > 0)
                    deliver(*capture, history.data(), history.frames(),
                            capture->sampleTime - double(history.frames()));
                capture->historyPending = false;
                deliver(*capture, samples, frames, capture->sampleTime);
            }
            // Added only after delivery; otherwise the first fragment of a window would come
            // twice, once in the history and once by itself.
            capture->history.append(samples, frames);
        }
        capture->sampleTime += double(frames);
        // The peeked memory is gone after this, so delivery and history must be done with it.
        pa_stream_drop(s);
    }
}

KTAudioStatus openStream(Data& d, Capture& capture, const PulseDevice& device) {
    // Keeps the device's own rate and channel count and asks only for native 32-bit floats, the
    // layer's sample format.
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, device.spec.rate, device.spec.channels};
    StreamPtr stream(pa_stream_new(d.context.get(), "Tuner input", &spec, &device.map));
    if (!stream)
        return kAudioDeviceUnsupportedFormatError;
    pa_stream_set_state_callback(stream.get(), onStreamState, &d);
    pa_stream_set_read_callback(stream.get(), onStreamRead, &capture);
    pa_buffer_attr attr;
    // The all-ones value leaves a field to the server; the three set on the next line matter only
    // for playback.
    attr.maxlength = uint32_t(-1);
    attr.tlength = attr.prebuf = attr.minreq = uint32_t(-1);
    // In bytes: at 48 kHz stereo a frame has 8 bytes and a fragment 1920 frames, so 15360.
    attr.fragsize = uint32_t(pa_frame_size(&spec) * KTCaptureHistory::fragmentFrames(spec.rate));
    // PA_STREAM_ADJUST_LATENCY lets the source's latency follow the fragment size.
    // PA_STREAM_DONT_MOVE ties the stream to this device, so its samples are not taken from
    // another one under the same ID.
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE);
    if (pa_stream_connect_record(stream.get(), device.state.uid.c_str(), &attr, flags) < 0)
        return kAudioHardwareBadDeviceError;
    capture.channels = device.spec.channels;
    capture.sampleTime = 0;
    capture.history.reset(KTCaptureHistory::preRollFrames(spec.rate), spec.channels);
    capture.historyPending = false;
    // Handed over before the wait, so that a lost server or a removed source closes this stream
    // together with its capture.
    capture.stream = std::move(stream);
    // Copied because `capture` and `device` may both be gone after the wait; from here on only the
    // ID is used.
    const KTAudioDeviceID id = capture.id;
    // The capture goes away if the server or the source does while waiting.
    auto state = [&d, id] {
        auto it = d.captures.find(id);
        return it == d.captures.end() || !it->second->stream
                   ? PA_STREAM_FAILED
                   : pa_stream_get_state(it->second->stream.get());
    };
    waitFor(
        d, [&] { return state() != PA_STREAM_CREATING; }, kServerTimeout);
    auto it = d.captures.find(id);
    // On the loop's thread the stream cannot get ready during this call, so the start succeeds
    // with the stream still opening, and delivery begins with its first fragment.
    if (it != d.captures.end() && (d.inThread() || state() == PA_STREAM_READY)) {
        it->second->delivering = true;
        return kAudioHardwareNoError;
    }
    // Only the stream goes; the entry with its registered procedures stays, so a later start can
    // try again.
    if (it != d.captures.end())
        it->second->stream.reset();
    return kAudioHardwareBadDeviceError;
}

// Delivers again from the next fragment on, which the history of the last
// frames before it precedes. What has arrived and not been read yet goes
// into the history first.
void resumeStream(Data& d, Capture& capture) {
    // The pending idle close would otherwise shut the stream in the middle of the new window.
    if (capture.idleTimer) {
        d.api()->time_free(capture.idleTimer);
        capture.idleTimer = nullptr;
    }
    // Must run before `delivering` is set. Afterwards the same drain would call the procedures on
    // the caller's thread.
    onStreamRead(capture.stream.get(), 0, &capture);
    capture.delivering = true;
    capture.historyPending = true;
}

// An entry that still has registered procedures outlives its stream, and the next start opens a
// new one.
void closeIdle(Data& d, KTAudioDeviceID id) {
    auto it = d.captures.find(id);
    if (it == d.captures.end())
        return;
    it->second->stream.reset();
    if (it->second->procs.empty())
        d.captures.erase(it);
}

// Called when no procedure runs any more: stops delivering at once (what
// arrives is drained and dropped) and closes the stream unless a window
// follows soon.
void pauseStream(Data& d, Capture& capture) {
    // The read callback runs under the same lock, so once a caller on another thread has done
    // this, no procedure is running or will be called until the next start.
    capture.delivering = false;
    // Without a stream there is nothing to keep open. Erasing the entry destroys `capture`, so
    // nothing may touch it afterwards.
    if (!capture.stream) {
        if (capture.procs.empty())
            d.captures.erase(capture.id);
        return;
    }
    // A second stop with no start in between does not postpone the close.
    if (capture.idleTimer)
        return;
    timeval when;
    pa_timeval_add(pa_gettimeofday(&when), kIdleCloseUsec);
    // The capture frees the timer when it goes first.
    capture.idleTimer = d.api()->time_new(
        d.api(), &when,
        [](pa_mainloop_api* api, pa_time_event* event, const timeval*, void* userdata) {
            auto* c = static_cast<Capture*>(userdata);
            api->time_free(event);
            // Cleared first, because closeIdle may destroy the capture, whose destructor would
            // free the event again.
            c->idleTimer = nullptr;
            closeIdle(*c->owner, c->id);
        },
        &capture);
}

// ---- Writes ----

// Reads the device again so that the table (and the listeners) see the
// server's result. The lock was released while waiting: the server, the
// device or even the context may be gone by now.
KTAudioStatus refresh(Data& d, KTAudioDeviceID id, Kind kind, uint32_t index) {
    if (!d.connected || !d.find(id))
        return kAudioHardwareBadDeviceError;
    pa_context* c = d.context.get();
    // The reply goes through upsert, which stores the values the server really applied and
    // announces them if they differ from the old ones.
    waitForOperation(d, kind == Kind::Sink
                            ? pa_context_get_sink_info_by_index(c, index, onSinkInfo, &d)
                            : pa_context_get_source_info_by_index(c, index, onSourceInfo, &d));
    return d.find(id) ? kAudioHardwareNoError : kAudioHardwareBadDeviceError;
}

KTAudioStatus setVolume(Data& d, KTAudioDeviceID id, const PulseDevice& device, uint32_t channel,
                        uint8_t isInput, float scalar) {
    // A sink has only a playback side, and a source or monitor only a record side.
    if ((device.kind == Kind::Sink) != (isInput == 0))
        return kAudioHardwareUnknownPropertyError;
    // Works on a copy, so the other channels keep their levels and the table changes only when the
    // server reports the result.
    pa_cvolume volume = device.volume;
    // Channel 0 sets all channels to the same level; channel 2 of a stereo device changes only
    // values[1].
    if (channel == 0)
        pa_cvolume_set(&volume, volume.channels, fromScalar(scalar));
    else if (channel <= volume.channels)
        volume.values[channel - 1] = fromScalar(scalar);
    else
        return kAudioHardwareUnknownPropertyError;
    pa_context* c = d.context.get();
    // Copied before waiting, since `device` refers to a table row that an event may erase in the
    // meantime.
    const Kind kind = device.kind;
    const uint32_t index = device.index;
    pa_operation* set =
        kind == Kind::Sink
            ? pa_context_set_sink_volume_by_index(c, index, &volume, nullptr, nullptr)
            : pa_context_set_source_volume_by_index(c, index, &volume, nullptr, nullptr);
    if (!waitForOperation(d, set))
        return kAudioHardwareUnspecifiedError;
    return refresh(d, id, kind, index);
}

KTAudioStatus setPort(Data& d, KTAudioDeviceID id, const PulseDevice& device, uint8_t isInput,
                      uint32_t sourceID) {
    // Valid IDs run from 1 to the number of ports. Refusing 0 here keeps the index below, sourceID
    // - 1, from wrapping around.
    if (!isInput || device.kind == Kind::Sink || sourceID == 0 || sourceID > device.ports.size() ||
        !device.state.dataSourceWritable)
        return kAudioHardwareUnknownPropertyError;
    const Kind kind = device.kind;
    const uint32_t index = device.index;
    if (!waitForOperation(d, pa_context_set_source_port_by_index(d.context.get(), index,
                                                                 device.ports[sourceID - 1].c_str(),
                                                                 nullptr, nullptr)))
        return kAudioHardwareUnspecifiedError;
    return refresh(d, id, kind, index);
}

KTAudioStatus translateUID(Data& d, uint32_t* ioSize, void* out) {
    return KTTranslateUID(ioSize, out, [&d](const std::string& uid) -> KTAudioDeviceID {
        // Searches in list order, so if two devices shared a UID, the one listed first would win.
        for (KTAudioDeviceID id : orderedIDs(d))
            if (d.devices[id].state.uid == uid)
                return id;
        return 0;
    });
}

// A monitor can be the default input as well. The result is 0 when the server's default is not in
// the table.
KTAudioDeviceID defaultInput(Data& d) {
    for (const auto& [id, device] : d.devices)
        if (device.kind != Kind::Sink && device.state.uid == d.defaultSource)
            return id;
    return 0;
}

} // namespace

KTPulseAudioHardware::KTPulseAudioHardware(Options options) : d(std::make_unique<Data>()) {
    d->options = std::move(options);
    d->mainloop.reset(pa_threaded_mainloop_new());
    pa_threaded_mainloop_set_name(d->mainloop.get(), "pulse-mainloop");
    pa_threaded_mainloop_start(d->mainloop.get());
    // The loop's thread is running by now, so from here on the lock is needed.
    Locked lock(*d);
    connect(*d);
    // Ends on success, on a failed attempt or at the timeout. The object is usable in each case:
    // calls answer that nothing is running, and attempts go on by timer.
    waitFor(
        *d, [&] { return d->connected || d->attemptFailed; }, d->options.connectTimeout);
}

KTPulseAudioHardware::~KTPulseAudioHardware() {
    {
        // This scope gives the lock back before the loop is stopped below, as joining its thread
        // with the lock held could block for good.
        Locked lock(*d);
        d->shuttingDown = true;
        if (d->reconnectTimer)
            d->api()->time_free(d->reconnectTimer);
        if (d->returnTimer)
            d->api()->time_free(d->returnTimer);
        // Streams belong to the context, so they are released first.
        d->captures.clear();
        d->context.reset();
    }
    d->mainloop.reset();
}

bool KTPulseAudioHardware::isConnected() const {
    Locked lock(*d);
    return d->connected;
}

// On the loop's thread this answers at once with the current state.
bool KTPulseAudioHardware::waitUntilConnected(std::chrono::milliseconds timeout) {
    Locked lock(*d);
    return waitFor(
        *d, [&] { return d->connected; }, timeout);
}

KTAudioStatus KTPulseAudioHardware::getPropertyInfo(KTAudioPropertyID property, uint32_t* outSize,
                                                    bool* outWritable) {
    Locked lock(*d);
    // Refusing lets the caller tell a server that is away from one without devices.
    if (!d->connected)
        return kAudioHardwareNotRunningError;
    return KTHardwarePropertyInfo(property, d->devices.size(), outSize, outWritable);
}

KTAudioStatus KTPulseAudioHardware::getProperty(KTAudioPropertyID property, uint32_t* ioSize,
                                                void* outData) {
    Locked lock(*d);
    if (!d->connected)
        return kAudioHardwareNotRunningError;
    switch (property) {
    case kAudioHardwarePropertyDevices:
        return KTCopyDeviceList(orderedIDs(*d), ioSize, outData);
    case kAudioHardwarePropertyDefaultInputDevice:
        return KTCopyPropertyValue(defaultInput(*d), ioSize, outData);
    case kAudioHardwarePropertyDeviceForUID:
        return translateUID(*d, ioSize, outData);
    default:
        return kAudioHardwareUnknownPropertyError;
    }
}

KTAudioStatus KTPulseAudioHardware::addPropertyListener(
    KTAudioPropertyID property, KTAudioHardwarePropertyListenerProc listener, void* clientData) {
    Locked lock(*d);
    // Listeners do not depend on the connection: they can be added while the server is away, and
    // they stay when it is lost.
    d->listeners.add(KTAudioListenerRegistry::HardwareListener{property, listener, clientData});
    return kAudioHardwareNoError;
}

KTAudioStatus
KTPulseAudioHardware::removePropertyListener(KTAudioPropertyID property,
                                             KTAudioHardwarePropertyListenerProc listener) {
    Locked lock(*d);
    return d->listeners.remove(property, listener) ? kAudioHardwareNoError
                                                   : kAudioHardwareIllegalOperationError;
}

KTAudioStatus KTPulseAudioHardware::deviceGetPropertyInfo(KTAudioDeviceID id, uint32_t channel,
                                                          uint8_t isInput,
                                                          KTAudioPropertyID property,
                                                          uint32_t* outSize, bool* outWritable) {
    Locked lock(*d);
    const PulseDevice* device = d->find(id);
    // No test of `connected` is needed: a lost server empties the table, so its old IDs are simply
    // unknown.
    if (!device)
        return kAudioHardwareBadDeviceError;
    return device->state.getPropertyInfo(channel, isInput, property, outSize, outWritable);
}

KTAudioStatus KTPulseAudioHardware::deviceGetProperty(KTAudioDeviceID id, uint32_t channel,
                                                      uint8_t isInput, KTAudioPropertyID property,
                                                      uint32_t* ioSize, void* outData) {
    Locked lock(*d);
    const PulseDevice* device = d->find(id);
    if (!device)
        return kAudioHardwareBadDeviceError;
    return device->state.getProperty(channel, isInput, property, ioSize, outData);
}

KTAudioStatus KTPulseAudioHardware::deviceSetProperty(KTAudioDeviceID id, const KTAudioTimeStamp*,
                                                      uint32_t channel, uint8_t isInput,
                                                      KTAudioPropertyID property, uint32_t size,
                                                      const void* data) {
    Locked lock(*d);
    PulseDevice* device = d->find(id);
    if (!device)
        return kAudioHardwareBadDeviceError;
    // Both writable properties hold four bytes, a float or a uint32_t. The size is tested first,
    // so a wrong size is reported even for an unknown property.
    if (size != 4 || !data)
        return kAudioHardwareBadPropertySizeError;
    if (property == kAudioDevicePropertyVolumeScalar) {
        float scalar;
        // Copied bytewise, because the caller's pointer need not be aligned for a float.
        std::memcpy(&scalar, data, sizeof scalar);
        return setVolume(*d, id, *device, channel, isInput, scalar);
    }
    if (property == kAudioDevicePropertyDataSource) {
        uint32_t sourceID;
        std::memcpy(&sourceID, data, sizeof sourceID);
        return setPort(*d, id, *device, isInput, sourceID);
    }
    return kAudioHardwareUnknownPropertyError;
}

KTAudioStatus KTPulseAudioHardware::deviceAddIOProc(KTAudioDeviceID id, KTAudioDeviceIOProc proc,
                                                    void* clientData) {
    Locked lock(*d);
    if (!d->find(id))
        return kAudioHardwareBadDeviceError;
    // Creates a null entry for a device without one, which is filled right away. Adding a
    // procedure opens no stream; deviceStart does that.
    auto& capture = d->captures[id];
    if (!capture) {
        capture = std::make_unique<Capture>();
        capture->id = id;
        capture->api = d->api();
        capture->owner = d.get();
    }
    capture->procs.add(proc, clientData);
    return kAudioHardwareNoError;
}

KTAudioStatus KTPulseAudioHardware::deviceRemoveIOProc(KTAudioDeviceID id,
                                                       KTAudioDeviceIOProc proc) {
    Locked lock(*d);
    auto it = d->captures.find(id);
    if (it == d->captures.end())
        return kAudioHardwareBadDeviceError;
    const KTAudioStatus status = it->second->procs.remove(proc);
    // Pausing may erase the entry, so `it` must not be used after this and the status is taken
    // beforehand.
    if (!it->second->procs.anyRunning())
        pauseStream(*d, *it->second);
    return status;
}

KTAudioStatus KTPulseAudioHardware::deviceStart(KTAudioDeviceID id, KTAudioDeviceIOProc proc) {
    Locked lock(*d);
    const PulseDevice* device = d->find(id);
    auto it = d->captures.find(id);
    if (!device || it == d->captures.end())
        return kAudioHardwareBadDeviceError;
    Capture& capture = *it->second;
    if (KTAudioStatus status = capture.procs.start(proc))
        return status;
    // The stream already serves another procedure. The new one joins with the next fragment and
    // gets no history.
    if (capture.delivering)
        return kAudioHardwareNoError;
    if (capture.stream) {
        const pa_stream_state_t state = pa_stream_get_state(capture.stream.get());
        if (state == PA_STREAM_READY)
            resumeStream(*d, capture);
        // While another start is still opening the stream, this one only marks its procedure as
        // running and leaves the rest to the other.
        if (PA_STREAM_IS_GOOD(state)) // ready, or being opened by another start
            return kAudioHardwareNoError;
        capture.stream.reset(); // one that failed meanwhile is opened anew
    }
    const KTAudioStatus status = openStream(*d, capture, *device);
    // Takes the start back, so that the procedure does not count as running without a stream. The
    // entry is looked up again because the wait may have outlived it.
    if (status)
        if (auto again = d->captures.find(id); again != d->captures.end())
            again->second->procs.stop(proc);
    return status;
}

KTAudioStatus KTPulseAudioHardware::deviceStop(KTAudioDeviceID id, KTAudioDeviceIOProc proc) {
    Locked lock(*d);
    auto it = d->captures.find(id);
    if (it == d->captures.end())
        return kAudioHardwareBadDeviceError;
    const KTAudioStatus status = it->second->procs.stop(proc);
    // Other running procedures keep the stream delivering. After the last one it stays open for a
    // while, so that a window starting soon can begin with the history.
    if (!it->second->procs.anyRunning())
        pauseStream(*d, *it->second);
    return status;
}

KTAudioStatus KTPulseAudioHardware::deviceAddPropertyListener(
    KTAudioDeviceID id, uint32_t channel, uint8_t isInput, KTAudioPropertyID property,
    KTAudioDevicePropertyListenerProc listener, void* clientData) {
    Locked lock(*d);
    // The registration holds for this ID only. A device that comes back after a lost server has a
    // new ID, and its listeners have to be added again.
    if (!d->find(id))
        return kAudioHardwareBadDeviceError;
    d->listeners.add(KTAudioListenerRegistry::DeviceListener{id, channel, isInput, property,
                                                             listener, clientData});
    return kAudioHardwareNoError;
}

KTAudioStatus
KTPulseAudioHardware::deviceRemovePropertyListener(KTAudioDeviceID id, uint32_t channel,
                                                   uint8_t isInput, KTAudioPropertyID property,
                                                   KTAudioDevicePropertyListenerProc listener) {
    Locked lock(*d);
    // The device is not looked up, so the listener of one that has vanished can still be removed.
    return d->listeners.remove(id, channel, isInput, property, listener)
               ? kAudioHardwareNoError
               : kAudioHardwareIllegalOperationError;
}
