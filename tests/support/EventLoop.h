#pragma once
// Runs the application's event loop from a test, on the main thread.
#include <functional>

// Runs the event loop until `done` answers true; false when it still answers
// false after `timeoutMs`. A passing test returns as soon as `done` holds:
// the timeout is long, for slow sanitizer builds and network checks.
bool processEventsUntil(const std::function<bool()>& done, int timeoutMs = 30000);

// Runs the event loop for `ms` milliseconds.
void processEventsFor(int ms);
