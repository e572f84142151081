// Custom tuning files are read and written by other property-list tools too:
// Python's plistlib and libplist's plistutil, run as child processes.
#include "TuningLibraryFixture.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

// Runs `program` with `arguments`; its exit status, or -1 when it could not
// be run. Standard error is shown on failure.
int run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return -1;
    if (process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (process.exitCode() != 0)
        ADD_FAILURE() << process.readAllStandardError().toStdString();
    return process.exitCode();
}

QString q(const fs::path& path) {
    return QString::fromStdString(path.string());
}

class RoundTripTest : public TuningLibraryFixture {
protected:
    void SetUp() override {
        TuningLibraryFixture::SetUp();
        ASSERT_TRUE(library.addCustomTuning(tuning));
        file = customDir() / (tuning.name + ".plist");
    }
    static bool have(const char* tool) { return !QStandardPaths::findExecutable(tool).isEmpty(); }
    // Characters that XML must escape, and non-ASCII text.
    const KTTuningDescription tuning{
        "Drop D & <Fräulein> \"Ä\"",
        {"D2", "A2", "D3", "G3", "B3", "E4"},
        {73.41619f, 110.0f, 146.83238f, 195.99772f, 246.94165f, 329.62756f}};
    fs::path file;
};

// Checks in Python that the file holds `tuning` exactly, then writes it back
// in XML and in binary form as two more files.
const char* kPythonCheck = R"py(
import plistlib, sys
path, xml_out, bin_out, name = sys.argv[1:5]
expected = [float(x) for x in sys.argv[5:11]]
with open(path, "rb") as f:
    d = plistlib.load(f)
assert sorted(d) == ["Frequencies", "Name", "Names"], sorted(d)
assert d["Name"] == name, d["Name"]
assert d["Names"] == ["D2", "A2", "D3", "G3", "B3", "E4"], d["Names"]
assert all(isinstance(x, float) for x in d["Frequencies"])
assert d["Frequencies"] == expected, (d["Frequencies"], expected)
d["Name"] = name + " (xml)"
with open(xml_out, "wb") as f:
    plistlib.dump(d, f, fmt=plistlib.FMT_XML)
d["Name"] = name + " (binary)"
with open(bin_out, "wb") as f:
    plistlib.dump(d, f, fmt=plistlib.FMT_BINARY)
)py";

TEST_F(RoundTripTest, PythonPlistlibReadsAndWritesOurFiles) {
    if (!have("python3"))
        GTEST_SKIP() << "python3 not installed";
    QStringList arguments{"-c",
                          kPythonCheck,
                          q(file),
                          q(customDir() / "python.plist"),
                          q(customDir() / "python-binary.plist"),
                          QString::fromStdString(tuning.name)};
    for (float f : tuning.frequencies)
        arguments << QString::number(double(f), 'g', 17);
    ASSERT_EQ(run("python3", arguments), 0);

    const KTTuningDescriptions custom = library.customTuningDescriptions();
    ASSERT_EQ(custom.size(), 3u);
    for (const char* suffix : {"", " (xml)", " (binary)"}) {
        KTTuningDescription expected = tuning;
        expected.name += suffix;
        EXPECT_EQ(custom.at(expected.name), expected) << suffix;
    }
}

TEST_F(RoundTripTest, PlistutilConvertsOurFilesBothWays) {
    if (!have("plistutil"))
        GTEST_SKIP() << "plistutil not installed";
    const fs::path binary = customDir() / "converted.bin";
    const fs::path back = customDir() / "back.plist";
    ASSERT_EQ(run("plistutil", {"-i", q(file), "-o", q(binary), "-f", "bin"}), 0);
    ASSERT_TRUE(fileContents(binary).starts_with("bplist00"));
    fs::rename(binary, customDir() / "converted.plist");
    fs::remove(file);
    EXPECT_EQ(library.customTuningDescriptions().at(tuning.name), tuning);

    ASSERT_EQ(
        run("plistutil", {"-i", q(customDir() / "converted.plist"), "-o", q(back), "-f", "xml"}),
        0);
    fs::remove(customDir() / "converted.plist");
    EXPECT_EQ(library.customTuningDescriptions().at(tuning.name), tuning);
}

} // namespace
