/*
 * Checks a printf-like formatter that also takes objects through %@ and goes by the actual type of
 * an argument when the conversion does not fit it.
 */
#include "framework/KTFormat.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Device {
    std::string description() const { return "Device <Built-in>"; }
};

TEST(KTFormat, PrintfConversionsAndObjects) {
    auto device = std::make_shared<Device>();
    const Device* raw = device.get();
    const Device* none = nullptr;
    // The float becomes a double, whose six decimals show that 82.41f is slightly more than 82.41.
    EXPECT_EQ(KTFormat("Add frequency: %f", 82.41f), "Add frequency: 82.410004");
    EXPECT_EQ(KTFormat("%d|%u|%5.2f|%s|%x|%%", -3, 7u, 3.14159, "txt", 255), "-3|7| 3.14|txt|ff|%");
    EXPECT_EQ(KTFormat("%@ and %@", std::string("text"), QString("qt")), "text and qt");
    // Shared and raw pointers both print the object's description(); a null pointer prints (null).
    EXPECT_EQ(KTFormat("%@/%@/%@", device, raw, none),
              "Device <Built-in>/Device <Built-in>/(null)");
    EXPECT_EQ(KTFormat("%@ %@", 42, 2.5), "42 2.5");
    EXPECT_EQ(KTFormat("%ld %lu %lld", 1L, 2UL, 3LL), "1 2 3");
}

TEST(KTFormat, MismatchedArgumentsNeverReadWrongMemory) {
    EXPECT_EQ(KTFormat("%d", "text"), "text");
    EXPECT_EQ(KTFormat("%s", 12), "12");
    EXPECT_EQ(KTFormat("%f", 2), "2.000000");
    EXPECT_EQ(KTFormat("%d and %d", 1), "1 and (missing)");
    EXPECT_EQ(KTFormat("trailing %"), "trailing %");
}

} // namespace
