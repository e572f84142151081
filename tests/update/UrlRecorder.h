#pragma once
// Takes the addresses the application hands to the desktop (browser, mail
// program) for the schemes it is registered for, and keeps them.
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <functional>

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    explicit UrlRecorder(const QStringList& schemes = {"http", "https", "mailto"});
    ~UrlRecorder() override;
    QStringList opened;

public slots:
    void openUrl(const QUrl& url);

private:
    QStringList schemes_;
};

// Runs the event loop until `done` answers true; false after `timeoutMs`.
bool processEventsUntil(const std::function<bool()>& done, int timeoutMs = 30000);
