#pragma once
// The release feed: an XML document listing releases as
// <AppInfo><Releases><Release><BundleVersion>14</BundleVersion>...
// Parsed without any document type: a feed with a DOCTYPE is refused, so no
// entity is declared, expanded or fetched. No Qt here.
#include <optional>
#include <string>
#include <string_view>

struct KTReleaseFeed {
    // False when the bytes are no well-formed XML document (or declare a
    // document type); nothing else then holds.
    bool parsed = false;
    // The text of the first BundleVersion with the highest integer value
    // above 0; none when the feed names no such build.
    std::optional<std::string> newestVersion;

    static KTReleaseFeed fromBytes(std::string_view bytes);
};
