#pragma once
// Tests on a real X display reach D-Bus and Mesa's driver through libraries
// that Qt and libGL open at run time and close again at exit, before
// LeakSanitizer looks: the buffers those libraries keep until exit are then
// reported from an unknown module, which no suppression can name. Opening
// them once more, never to be closed, keeps their names for tests/lsan.supp.
#include <dlfcn.h>
#include <initializer_list>

inline void keepRuntimeLibrariesLoaded() {
    for (const char* library : {"libdbus-1.so.3", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(library, RTLD_NOW | RTLD_NODELETE);
}
