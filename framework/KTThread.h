#pragma once
// Detached threads. The function object owns whatever the thread needs (hold
// shared_ptrs in the capture to keep targets alive).
#include <functional>

void KTDetachNewThread(std::function<void()> body);
