/*
 * Checks the display trace, first as text for single frames and then as a file with one JSON
 * object per line. The first half hands filled and default frames to the formatter and compares
 * the result. The second half drives a trace through paints and changes, lets it go out of scope,
 * and reads the file back.
 */
#include "views/KTDisplayTrace.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace {

std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(DisplayTrace, WritesOneObjectWithEveryKeyPerFrameAndPerChange) {
    KTDisplayTrace::Frame frame;
    frame.t = 1.5;
    frame.needle = -3.25;
    frame.note = QString::fromUtf8("C#2");
    frame.cents = -3;
    frame.state = "flat";
    frame.string = 1;
    frame.input = 12.25;
    EXPECT_EQ(KTDisplayTrace::format(frame),
              R"({"t": 1.5000, "needle": -3.25, "note": "C#2", "cents": -3, "state": "flat", )"
              R"("string": 1, "input": 12.2500})");
    // A default frame still has its keys: absent values become null, while the state is the word
    // none and both times are zero.
    EXPECT_EQ(KTDisplayTrace::format({}),
              R"({"t": 0.0000, "needle": null, "note": null, "cents": null, "state": "none", )"
              R"("string": null, "input": 0.0000})");
    // The quote must come out with a backslash, or it would end the JSON string early.
    frame.note = QString::fromUtf8("a\"b");
    EXPECT_NE(KTDisplayTrace::format(frame).find(R"("note": "a\"b")"), std::string::npos);

    QTemporaryDir dir;
    const std::string path = dir.filePath("trace.jsonl").toStdString();
    {
        KTDisplayTrace trace(path);
        double input = 0.0;
        trace.setInputClock([&input] { return input += 0.5; });
        trace.paintedFrame(std::nullopt);
        trace.setReading("A2", 4, "sharp");
        trace.setReading("A2", 4, "sharp"); // unchanged: no line
        trace.setString(1);
        trace.paintedFrame(4.0);
    }
    const auto lines = linesOf(path);
    ASSERT_EQ(lines.size(), 4u);
    const std::regex object(
        R"re(\{"t": [0-9.]+, "needle": (null|-?[0-9.]+), "note": (null|"[^"]*"), )re"
        R"re("cents": (null|-?[0-9]+), "state": "(in tune|flat|sharp|none)", )re"
        R"re("string": (null|[0-5]), "input": [0-9.]+\})re");
    for (const auto& line : lines)
        EXPECT_TRUE(std::regex_match(line, object)) << line;
    // The clock adds 0.5 per call, so 2.0 on the fourth line means one call per written line and
    // none for the repeated reading. The note and string set earlier carry over to this paint.
    EXPECT_NE(
        lines[3].find(
            R"("needle": 4.00, "note": "A2", "cents": 4, "state": "sharp", "string": 1, "input": 2.0000)"),
        std::string::npos)
        << lines[3];
}

} // namespace
