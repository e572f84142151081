#pragma once
// Takes the addresses the application hands to the desktop (browser, mail
// program) for the schemes it is registered for, and keeps them.
#include <QObject>
#include <QStringList>
#include <QUrl>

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
