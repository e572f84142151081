// Runs the built fretly executable in --analyze mode on real guitar samples
// and on files written here, as a user would from a terminal.
#include "FretlyProcess.h"
#include "tests/support/TestNames.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sndfile.h>
#include <sys/stat.h>
#include <vector>

namespace {

// Samples per channel in one analysis window. Frequencies are checked to within half of rate /
// kWindow: at 44100 Hz that is 44100 / 8192, about 5.38 Hz, so the tolerance is about 2.69 Hz.
constexpr int kWindow = 8192;

// Runs the program to its end. Tests that need a shell, or output from a program still running,
// use FretlyProcess directly.
FretlyRun analyze(const QStringList& arguments) {
    return runFretly(QStringList{"--analyze"} + arguments);
}

// Works on a copy, because sorting changes the order. With an even count it takes the upper of the
// two middle values, so four values give index 2; no values give 0.0.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Length in frames, where a frame holds one sample of each channel; -1 means that libsndfile could
// not open the file.
sf_count_t frameCount(const QString& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.toUtf8().constData(), SFM_READ, &info);
    if (!file)
        return -1;
    sf_close(file);
    return info.frames;
}

// Frequency in Hz and peak amplitude, where 1.0 is full scale for the float samples given to
// libsndfile.
struct Tone {
    double frequency;
    double amplitude;
};

// Writes `frames` frames of sine tones, tones[c] on channel c.
bool writeTones(const QString& path, int format, int rate, const std::vector<Tone>& tones,
                sf_count_t frames) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = static_cast<int>(tones.size());
    info.format = format;
    SNDFILE* file = sf_open(path.toUtf8().constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    // The channels of a frame lie side by side: with two tones, frame 5 fills indices 10 and 11.
    std::vector<float> interleaved(size_t(frames) * tones.size());
    for (sf_count_t n = 0; n < frames; ++n)
        for (size_t c = 0; c < tones.size(); ++c)
            interleaved[n * tones.size() + c] = static_cast<float>(
                tones[c].amplitude * std::sin(6.283185307179586 * tones[c].frequency * n / rate));
    // sf_writef_float counts frames and not single samples, so a short write gives a smaller
    // number than asked for.
    const bool written = sf_writef_float(file, interleaved.data(), frames) == frames;
    sf_close(file);
    return written;
}

// Gives each test a temporary folder of its own, with helpers that place files in it.
class AnalyzeCommandTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // QTemporaryDir cannot remove a file whose name is not UTF-8, and one
    // test makes such a file: std::filesystem works on the raw bytes.
    void TearDown() override {
        // The overload with an error code does not throw, so a failed clean-up cannot fail the
        // test.
        std::error_code ignored;
        std::filesystem::remove_all(dir.path().toStdString(), ignored);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Writes one tone as a mono 16-bit WAV file and returns its full path. The default length of 3
    // * 8192 + 100 frames holds three whole windows and a rest too short for a fourth, which is
    // why callers count three lines for each file.
    QString writeTone(const QString& name, double frequency = 146.83, int rate = 44100,
                      sf_count_t frames = 3 * kWindow + 100) {
        const QString p = path(name);
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed write is
        // recorded and the test goes on.
        EXPECT_TRUE(
            writeTones(p, SF_FORMAT_WAV | SF_FORMAT_PCM_16, rate, {{frequency, 0.5}}, frames));
        return p;
    }
    QTemporaryDir dir;
};

// --- Real guitar samples ---------------------------------------------------

struct Sample {
    QString file;
    int rate;
    // The pitch given by the manifest, which the median of the program's readings is compared
    // with.
    double truthHz;
};

// The notes of the manifest whose fundamental is their strongest partial:
// there the estimator, which takes the lowest strong peak, should find it.
std::vector<Sample> samplesWithStrongFundamental(const QString& folder) {
    QFile manifest(folder + "/manifest.csv");
    std::vector<Sample> samples;
    // A manifest that cannot be opened gives an empty list, which the test reports as missing
    // samples.
    if (!manifest.open(QIODevice::ReadOnly))
        return samples;
    QTextStream in(&manifest);
    const QStringList header = in.readLine().split(',');
    // Columns are looked up by their name in the header line, so their order is free but the names
    // must match exactly.
    const auto column = [&](const char* name) { return header.indexOf(name); };
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(',');
        // The length is tested first because it guards the index into f, so blank and short lines
        // are skipped. The level must be exactly 0.0: a row with -3.5 is left out.
        if (f.size() < header.size() || f[column("h1_rel_db")].toDouble() != 0.0)
            continue;
        samples.push_back({folder + "/" + f[column("file")], f[column("rate")].toInt(),
                           f[column("truth_hz")].toDouble()});
    }
    return samples;
}

TEST(AnalyzeGuitarTest, MedianWindowFrequencyIsTheMeasuredPitch) {
    const std::vector<Sample> samples = samplesWithStrongFundamental(FRETLY_GUITAR_TESTDATA);
    ASSERT_FALSE(samples.empty()) << "no guitar samples at " << FRETLY_GUITAR_TESTDATA;
    // One run covers all the samples, and the "file" field of each output line tells which sample
    // it belongs to.
    QStringList arguments{"--json"};
    for (const Sample& s : samples)
        arguments << s.file;
    const FretlyRun run = analyze(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err.join('\n').toStdString();
    EXPECT_TRUE(run.err.isEmpty());

    std::map<QString, std::vector<double>> frequencies;
    for (const QJsonObject& o : jsonLines(run.out))
        frequencies[o["file"].toString()].push_back(o["frequency"].toDouble());
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.file.toStdString());
        const std::vector<double>& f = frequencies[s.file];
        // Integer division drops the partial window at the end: 20000 frames give 2 windows.
        EXPECT_EQ(sf_count_t(f.size()), frameCount(s.file) / kWindow);
        // The median lets fewer than half of the windows stray without failing the sample.
        EXPECT_NEAR(median(f), s.truthHz, 0.5 * s.rate / kWindow);
    }
}

// --- Formats, rates and channels -----------------------------------------

struct FormatCase {
    // Serves as the file's extension, as the name of the test case and in the skip message.
    const char* name;
    int format;
    int rate;
    std::vector<Tone> channels;
};

// Joins the temporary folder of the base fixture with a FormatCase as the parameter.
class AnalyzeFormatTest : public AnalyzeCommandTest,
                          public ::testing::WithParamInterface<FormatCase> {};

TEST_P(AnalyzeFormatTest, FirstChannelOfEveryWholeWindowIsAnalysed) {
    const FormatCase& c = GetParam();
    // The fields are frames, rate, channels, format, sections and seekable. A libsndfile built
    // without a codec such as FLAC or Vorbis refuses the format, and the case is then skipped
    // instead of failing.
    SF_INFO probe{c.rate, c.rate, int(c.channels.size()), c.format, 0, 0};
    if (!sf_format_check(&probe))
        GTEST_SKIP() << "libsndfile cannot write " << c.name;
    const QString file = path(QString("tone.") + c.name);
    // 32767 frames, one short of four windows: the longest file that must still give three.
    ASSERT_TRUE(writeTones(file, c.format, c.rate, c.channels, 4 * kWindow - 1));

    const FretlyRun run = analyze({"--json", file});
    ASSERT_EQ(run.exitCode, 0) << run.err.join('\n').toStdString();
    const std::vector<QJsonObject> windows = jsonLines(run.out);
    ASSERT_EQ(windows.size(), 3u) << "the last, partial window is dropped";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(windows[i]["file"].toString(), file);
        EXPECT_EQ(windows[i]["window"].toInt(), i);
        // Compared exactly, so the JSON number has to carry the full double: at 48000 Hz window 1
        // starts at 8192 / 48000, about 0.1707 s.
        EXPECT_EQ(windows[i]["time"].toDouble(), double(i) * kWindow / c.rate);
        EXPECT_NEAR(windows[i]["frequency"].toDouble(), c.channels[0].frequency,
                    0.5 * c.rate / kWindow);
    }
}

// In the files with several channels the later ones are louder than the first, so analysing a mix
// or the loudest channel would give a wrong pitch.
INSTANTIATE_TEST_SUITE_P(
    Files, AnalyzeFormatTest,
    ::testing::Values(FormatCase{"wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, {{110.0, 0.5}}},
                      FormatCase{"flac",
                                 SF_FORMAT_FLAC | SF_FORMAT_PCM_24,
                                 96000,
                                 {{146.83, 0.5}, {329.63, 0.9}}},
                      FormatCase{"ogg",
                                 SF_FORMAT_OGG | SF_FORMAT_VORBIS,
                                 48000,
                                 {{196.0, 0.4}, {82.41, 0.8}, {246.94, 0.8}}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Output ---------------------------------------------------------------

TEST_F(AnalyzeCommandTest, TextLinesCarryTheSameValuesAsJson) {
    const QString file = writeTone("tone.wav");
    // The two outputs come from separate runs, so the comparison also needs the readings to be the
    // same each time.
    const FretlyRun text = analyze({file});
    const FretlyRun json = analyze({"--json", file});
    ASSERT_EQ(text.exitCode, 0);
    const std::vector<QJsonObject> windows = jsonLines(json.out);
    ASSERT_EQ(text.out.size(), 3);
    ASSERT_EQ(windows.size(), 3u);
    // The groups are file, window, time, frequency, string, note, steps and cents, separated by
    // tabs. Steps and cents must carry a sign, so a reading of zero without one does not match.
    const QRegularExpression line("^(.*)\\t(\\d+)\\t(\\d+\\.\\d{3}) s\\t(\\d+\\.\\d{2}) Hz\\t"
                                  "string (\\d)\\t(\\S+)\\t([+-]\\d+\\.\\d{2}) steps\\t"
                                  "([+-]\\d+) cents$");
    for (int i = 0; i < 3; ++i) {
        const QRegularExpressionMatch m = line.match(text.out[i]);
        ASSERT_TRUE(m.hasMatch()) << text.out[i].toStdString();
        EXPECT_EQ(m.captured(1), file);
        EXPECT_EQ(m.captured(2).toInt(), i);
        // The text holds the JSON value rounded to three decimals, so that value is formatted the
        // same way and the two are compared as strings.
        EXPECT_EQ(m.captured(3), QString::number(windows[i]["time"].toDouble(), 'f', 3));
        EXPECT_EQ(m.captured(4), QString::number(windows[i]["frequency"].toDouble(), 'f', 2));
        EXPECT_EQ(m.captured(5).toInt(), windows[i]["string"].toInt());
        EXPECT_EQ(m.captured(6), windows[i]["note"].toString());
        // Compared as numbers, because the text has a plus sign that QString::number leaves out.
        // Both sides are rounded to two decimals: 0.1234 steps is 0.12 on either side.
        EXPECT_EQ(m.captured(7).toDouble(),
                  QString::number(windows[i]["steps"].toDouble(), 'f', 2).toDouble());
        EXPECT_EQ(m.captured(8).toInt(), windows[i]["cents"].toInt());
        // One step is 100 cents, rounded to the nearest whole number: -0.127 steps gives -13
        // cents.
        EXPECT_EQ(windows[i]["cents"].toInt(), std::lround(100 * windows[i]["steps"].toDouble()));
    }
}

// Silence has no pitch: the estimator's 1.0 Hz is no reading of string 0.
TEST_F(AnalyzeCommandTest, AWindowWithoutPitchSaysSoInTextAndIsNullInJson) {
    const QString file = path("silence.wav");
    // An amplitude of 0.0 makes each sample zero whatever the frequency, and the length holds one
    // whole window.
    ASSERT_TRUE(
        writeTones(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, {{146.83, 0.0}}, kWindow + 10));
    const FretlyRun text = analyze({file});
    ASSERT_EQ(text.exitCode, 0) << text.err.join('\n').toStdString();
    ASSERT_EQ(text.out.size(), 1);
    EXPECT_EQ(text.out[0], file + "\t0\t0.000 s\tno pitch");
    const std::vector<QJsonObject> windows = jsonLines(analyze({"--json", file}).out);
    ASSERT_EQ(windows.size(), 1u);
    // isNull is false for a key that is absent, so the keys have to be there with an explicit
    // null.
    for (const char* key : {"frequency", "string", "note", "steps"})
        EXPECT_TRUE(windows[0][key].isNull()) << key;
    EXPECT_EQ(windows[0]["window"].toInt(), 0);
}

// "--" ends the options, so that a file whose name begins with '-' (even one
// that looks like a setting, "-logLevel") is analysed; a file shorter than
// one window says so instead of printing nothing.
TEST_F(AnalyzeCommandTest, DashedNamesAfterDoubleDashAndShortFilesAreHandled) {
    const QString tone = writeTone("tone.wav");
    QFile::copy(tone, path("-logLevel"));
    QFile::copy(tone, path("-tone.wav"));
    // 8191 samples, the longest file that is still too short for a window.
    const QString shortFile = writeTone("short.wav", 146.83, 44100, kWindow - 1);
    FretlyProcess fretly;
    // The names have to be relative for the dash to come first; a full path would begin with a
    // slash.
    fretly.startInShell(dir.path(), "--analyze -- -logLevel -tone.wav short.wav");
    const FretlyRun run = fretly.finish();
    // One file that cannot be analysed is enough for exit code 1, although the other two give
    // their lines.
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.out.size(), 6) << run.err.join('\n').toStdString();
    // Each tone gives three lines in the order of the arguments, so the second file starts at
    // index 3.
    EXPECT_TRUE(run.out[0].startsWith("-logLevel\t0\t")) << run.out[0].toStdString();
    EXPECT_TRUE(run.out[3].startsWith("-tone.wav\t0\t")) << run.out[3].toStdString();
    ASSERT_EQ(run.err.size(), 1) << run.err.join('\n').toStdString();
    EXPECT_EQ(run.err[0], "fretly: cannot analyse 'short.wav': shorter than one window of 8192 "
                          "samples, so there is nothing to analyse");
}

TEST_F(AnalyzeCommandTest, JsonEscapesAnyFileName) {
    // Holds quotes, a backslash, a tab, a control character, a two-byte UTF-8 letter and the byte
    // 0xff, which occurs in no valid UTF-8.
    const std::string name = "say \"hi\"\\ \t\x01 \xc3\xa9 \xff.wav";
    // The invalid byte comes back as U+FFFD, written ef bf bd in UTF-8; the other characters have
    // to survive escaping and parsing unchanged.
    const std::string expected = "odd/say \"hi\"\\ \t\x01 \xc3\xa9 \xef\xbf\xbd.wav";
    const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "odd";
    std::filesystem::create_directory(folder);
    std::filesystem::copy_file(writeTone("tone.wav").toStdString(), folder / name);

    FretlyProcess fretly;
    fretly.startInShell(dir.path(), "--analyze --json odd/*");
    const FretlyRun run = fretly.finish();
    ASSERT_EQ(run.exitCode, 0) << run.err.join('\n').toStdString();
    // Decoding replaces invalid bytes, so the round trip gives the same bytes only if they were
    // valid UTF-8 before.
    EXPECT_EQ(QString::fromUtf8(run.rawOut).toUtf8(), run.rawOut) << "output is UTF-8";
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and would count
    // as control characters.
    EXPECT_FALSE(std::any_of(run.rawOut.begin(), run.rawOut.end(), [](char c) {
        return c != '\n' && (unsigned char)c < 0x20;
    })) << "control characters are escaped";
    const std::vector<QJsonObject> windows = jsonLines(run.out);
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_EQ(windows[0]["file"].toString().toStdString(), expected);
}

TEST_F(AnalyzeCommandTest, EachWindowIsWrittenAsSoonAsItIsAnalysed) {
    // The second file is a FIFO with no writer yet: fretly blocks opening
    // it, and the first file's windows must already have arrived.
    const QString tone = writeTone("tone.wav");
    const QString fifo = path("pipe.wav");
    ASSERT_EQ(mkfifo(fifo.toUtf8().constData(), 0600), 0);
    FretlyProcess fretly;
    fretly.start({"--analyze", tone, fifo});
    QByteArray early;
    // Counts line ends in the collected bytes, because a read may stop in the middle of a line.
    // The wait also ends when the program exits or stays silent for 30 seconds.
    while (early.count('\n') < 3 && fretly.process().waitForReadyRead(30000))
        early += fretly.process().readAllStandardOutput();
    EXPECT_EQ(early.count('\n'), 3);

    QFile writer(fifo);
    // Opening a FIFO for writing waits for a reader, so this call and the program's own blocked
    // open release each other.
    ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
    writer.close(); // empty input: not a sound file
    const FretlyRun run = fretly.finish();
    EXPECT_NE(run.exitCode, 0);
    // The one error belongs to the pipe; the tone before it was analysed without complaint.
    EXPECT_EQ(run.err.size(), 1);
}

// --- Failures -------------------------------------------------------------

TEST_F(AnalyzeCommandTest, UnreadableFilesAreReportedAndTheOthersAnalysed) {
    const QString first = writeTone("first.wav"), last = writeTone("last.wav", 220.0, 48000);
    const QString missing = path("missing.wav"), text = path("notes.wav");
    QFile notes(text);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a sound file\n");
    notes.close();
    // Holds a full window, so the rate of 400 Hz and not the length is the reason for refusing it.
    const QString slow = writeTone("slow.wav", 100.0, 400, kWindow);

    const FretlyRun run = analyze({first, missing, text, slow, last});
    EXPECT_NE(run.exitCode, 0);
    ASSERT_EQ(run.err.size(), 3) << run.err.join('\n').toStdString();
    const QStringList bad{missing, text, slow};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(run.err[i].startsWith("fretly: cannot analyse '" + bad[i] + "': "))
            << run.err[i].toStdString();
        // The fixed text around the name is 27 characters long, so a message over 30 longer than
        // the name has at least 4 left for the reason.
        EXPECT_GT(run.err[i].size(), bad[i].size() + 30) << "a reason follows";
    }
    EXPECT_TRUE(run.err[2].contains("400 Hz is outside 8 to 384 kHz")) << run.err[2].toStdString();
    // Three lines from each of the two good files, first and last, although the three failures lie
    // between them.
    ASSERT_EQ(run.out.size(), 6);
    EXPECT_TRUE(run.out[0].startsWith(first + "\t0\t"));
    EXPECT_TRUE(run.out[5].startsWith(last + "\t2\t"));
}

// Arguments the program has to refuse, with a piece of text that shows its hint names the actual
// mistake.
struct UsageCase {
    QStringList arguments;
    const char* mentions;
};

class AnalyzeUsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(AnalyzeUsageTest, BadArgumentsGiveAOneLineHint) {
    const FretlyRun run = analyze(GetParam().arguments);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.out.isEmpty());
    // The test creates no a.wav, so a separate complaint about that file would be a second line
    // and fail here.
    ASSERT_EQ(run.err.size(), 1);
    EXPECT_TRUE(run.err[0].contains(GetParam().mentions)) << run.err[0].toStdString();
    EXPECT_TRUE(run.err[0].contains("fretly --help")) << run.err[0].toStdString();
}

// Covers unknown options before and after the file name, a missing file, an option without its
// value, and a value outside the accepted ones.
INSTANTIATE_TEST_SUITE_P(Arguments, AnalyzeUsageTest,
                         ::testing::Values(UsageCase{{"--jsn", "a.wav"}, "'--jsn'"},
                                           UsageCase{{"a.wav", "-x"}, "'-x'"},
                                           UsageCase{{"--json"}, "needs an audio file"},
                                           UsageCase{{"a.wav", "--tuning"}, "--tuning needs"},
                                           UsageCase{{"--estimator", "yin", "a.wav"},
                                                     "--estimator needs precise or classic"}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the joined arguments, with their dashes and spaces, are
                             // converted first.
                             return testNamePart(info.param.arguments.join(' ').toStdString());
                         });

} // namespace

int main(int argc, char** argv) {
    // Exists before the first test and until the last has ended, for Qt classes that expect an
    // application object, such as the process class used to run the program.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
