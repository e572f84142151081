#pragma once
// The built fretly executable run as a child process, as a user runs it from
// a terminal, with a home, XDG and runtime folders of its own: no
// preference, custom tuning or log level of the user's changes what it does.
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

struct FretlyRun {
    int exitCode = -1; // -1 when it crashed or did not end
    QByteArray rawOut;
    QStringList out; // stdout lines
    QStringList err; // stderr lines
};

class FretlyProcess {
public:
    FretlyProcess();

    // The custom tunings folder below the temporary home's XDG data folder.
    QString customTuningsPath() const;
    void setEnvironment(const QString& name, const QString& value);
    void unsetEnvironment(const QString& name);

    void start(const QStringList& arguments);
    // Through the shell, whose globs pass file names as raw bytes (a QString
    // argument would turn bytes that are not UTF-8 into U+FFFD).
    void startInShell(const QString& workingDirectory, const QString& arguments);
    QProcess& process() { return process_; }
    // Waits for the end (at most `timeoutMs`, then kills it).
    FretlyRun finish(int timeoutMs = 120000);

    static QStringList lines(const QByteArray& bytes);

private:
    QTemporaryDir dir_; // home/ and run/ of the child
    QProcessEnvironment environment_;
    QProcess process_;
};

// Runs fretly with `arguments` to its end.
FretlyRun runFretly(const QStringList& arguments);

// Each line as a JSON object; a line that is not one fails the test.
std::vector<QJsonObject> jsonLines(const QStringList& lines);
