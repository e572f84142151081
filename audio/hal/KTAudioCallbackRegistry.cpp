/*
 * Keeps callbacks in plain vectors and finds them by linear search, so matches come back in the
 * order of registration. Listeners are only looked up here and are run by the caller, while I/O
 * procedures are called in place by deliver. An I/O procedure is known by its function pointer
 * alone, and starting or stopping it just sets the flag that deliver reads.
 */
#include "audio/hal/KTAudioCallbackRegistry.h"

#include <algorithm>

namespace {

// The wildcard counts only on the registered side.
bool matches(KTAudioPropertyID registered, KTAudioPropertyID changed) {
    return registered == kAudioPropertyWildcardPropertyID || registered == changed;
}

} // namespace

bool KTAudioListenerRegistry::remove(KTAudioPropertyID property,
                                     KTAudioHardwarePropertyListenerProc proc) {
    // Compares exactly, so a wildcard registration is removed only by naming the wildcard. Client
    // data is not compared: the same procedure registered twice with different data loses both
    // entries.
    return std::erase_if(hardware_, [&](const HardwareListener& l) {
               return l.property == property && l.proc == proc;
           }) > 0;
}

bool KTAudioListenerRegistry::remove(KTAudioDeviceID device, uint32_t channel, uint8_t section,
                                     KTAudioPropertyID property,
                                     KTAudioDevicePropertyListenerProc proc) {
    return std::erase_if(devices_, [&](const DeviceListener& l) {
               return l.device == device && l.channel == channel && l.section == section &&
                      l.property == property && l.proc == proc;
           }) > 0;
}

std::vector<KTAudioListenerRegistry::HardwareListener>
KTAudioListenerRegistry::listeners(KTAudioPropertyID property) const {
    std::vector<HardwareListener> found;
    for (const auto& l : hardware_)
        if (matches(l.property, property))
            found.push_back(l);
    return found;
}

std::vector<KTAudioListenerRegistry::DeviceListener>
KTAudioListenerRegistry::listeners(KTAudioDeviceID device, uint32_t channel, uint8_t isInput,
                                   KTAudioPropertyID property) const {
    std::vector<DeviceListener> found;
    for (const auto& l : devices_)
        if (l.device == device && matches(l.property, property) &&
            (l.channel == kAudioPropertyWildcardChannel || l.channel == channel) &&
            (l.section == kAudioPropertyWildcardSection || l.section == isInput))
            found.push_back(l);
    return found;
}

// The pointer leads into the vector and is valid only until the next add or remove.
KTAudioIOProcList::Entry* KTAudioIOProcList::find(KTAudioDeviceIOProc proc) {
    auto it =
        std::find_if(procs_.begin(), procs_.end(), [&](const Entry& e) { return e.proc == proc; });
    return it == procs_.end() ? nullptr : &*it;
}

// Replacing the client data leaves a running procedure running; a new one begins stopped.
void KTAudioIOProcList::add(KTAudioDeviceIOProc proc, void* clientData) {
    if (Entry* e = find(proc))
        e->clientData = clientData;
    else
        procs_.push_back({proc, clientData, false});
}

KTAudioStatus KTAudioIOProcList::remove(KTAudioDeviceIOProc proc) {
    return std::erase_if(procs_, [&](const Entry& e) { return e.proc == proc; })
               ? kAudioHardwareNoError
               : kAudioHardwareIllegalOperationError;
}

KTAudioStatus KTAudioIOProcList::start(KTAudioDeviceIOProc proc) {
    Entry* e = find(proc);
    if (!e)
        return kAudioHardwareIllegalOperationError;
    // A flag and not a count: after two starts, one stop is enough.
    e->running = true;
    return kAudioHardwareNoError;
}

KTAudioStatus KTAudioIOProcList::stop(KTAudioDeviceIOProc proc) {
    Entry* e = find(proc);
    if (!e)
        return kAudioHardwareIllegalOperationError;
    e->running = false;
    return kAudioHardwareNoError;
}

bool KTAudioIOProcList::anyRunning() const {
    return std::any_of(procs_.begin(), procs_.end(), [](const Entry& e) { return e.running; });
}

// All three time arguments are the same stamp and there is no output buffer. A procedure must not
// add or remove entries from within its call, as that would invalidate this iteration.
void KTAudioIOProcList::deliver(KTAudioDeviceID device, const KTAudioBufferList* input,
                                const KTAudioTimeStamp& time) const {
    for (const Entry& e : procs_)
        if (e.running)
            e.proc(device, &time, input, &time, nullptr, &time, e.clientData);
}
