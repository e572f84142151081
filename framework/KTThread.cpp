/*
 * Runs a function on a new thread that nobody can join.
 */
#include "framework/KTThread.h"

#include <thread>

void KTDetachNewThread(std::function<void()> body) {
    std::thread(std::move(body)).detach();
}
