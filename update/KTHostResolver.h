#pragma once
// Whether a host name resolves, with a deadline. The lookup runs on a
// detached helper thread, so a resolver that hangs costs the caller no more
// than `timeout`; the helper ends whenever the lookup does. No Qt here.
#include <chrono>
#include <string>

bool KTHostResolves(const std::string& host, std::chrono::milliseconds timeout);
