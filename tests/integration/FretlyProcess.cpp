/*
 * Runs the fretly executable as a child process and gathers its exit code and output. The
 * constructor copies the test's environment and overlays entries for a private home, so the user's
 * own files stay out of play. Changes to the environment count only before a start, which hands
 * the copy to the process; finish then waits and reads both streams.
 */
#include "FretlyProcess.h"

#include "tests/support/ChildProcess.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

FretlyProcess::FretlyProcess() : environment_(QProcessEnvironment::systemEnvironment()) {
    for (const std::string& entry : privateHomeEnvironment(dir_.path().toStdString())) {
        const QString pair = QString::fromStdString(entry);
        // Splits at the first '=' only: "A=b=c" gives the name A and the value "b=c".
        environment_.insert(pair.section('=', 0, 0), pair.section('=', 1));
    }
}

QString FretlyProcess::customTuningsPath() const {
    return dir_.filePath("home/.local/share/Fretly/Tunings");
}

void FretlyProcess::setEnvironment(const QString& name, const QString& value) {
    environment_.insert(name, value);
}

void FretlyProcess::unsetEnvironment(const QString& name) {
    environment_.remove(name);
}

void FretlyProcess::start(const QStringList& arguments) {
    process_.setProcessEnvironment(environment_);
    process_.start(FRETLY_EXECUTABLE, arguments);
    ASSERT_TRUE(process_.waitForStarted());
}

void FretlyProcess::startInShell(const QString& workingDirectory, const QString& arguments) {
    process_.setProcessEnvironment(environment_);
    process_.setWorkingDirectory(workingDirectory);
    // The shell parses the arguments, so quotes and redirections work. $0 is the executable, and
    // exec replaces the shell, so the status is fretly's own.
    process_.start("/bin/sh", {"-c", "exec \"$0\" " + arguments, FRETLY_EXECUTABLE});
    ASSERT_TRUE(process_.waitForStarted());
}

FretlyRun FretlyProcess::finish(int timeoutMs) {
    FretlyRun run;
    const bool ended = process_.waitForFinished(timeoutMs);
    EXPECT_TRUE(ended) << "fretly did not end within " << timeoutMs << " ms";
    if (!ended) {
        process_.kill();
        process_.waitForFinished();
    }
    const bool normal = ended && process_.exitStatus() == QProcess::NormalExit;
    // -1 stands for a timeout or a crash.
    run.exitCode = normal ? process_.exitCode() : -1;
    run.rawOut = process_.readAllStandardOutput();
    run.out = lines(run.rawOut);
    run.err = lines(process_.readAllStandardError());
    return run;
}

QStringList FretlyProcess::lines(const QByteArray& bytes) {
    // Empty lines are dropped and do not count in sizes.
    return QString::fromUtf8(bytes).split('\n', Qt::SkipEmptyParts);
}

FretlyRun runFretly(const QStringList& arguments) {
    FretlyProcess fretly;
    fretly.start(arguments);
    return fretly.finish();
}

std::vector<QJsonObject> jsonLines(const QStringList& lines) {
    std::vector<QJsonObject> objects;
    for (const QString& line : lines) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        EXPECT_TRUE(doc.isObject()) << line.toStdString();
        // A line that fails to parse still adds an empty object, keeping indexes in step with the
        // lines.
        objects.push_back(doc.object());
    }
    return objects;
}
