#pragma once
// The status bar's texts: the input device on the left, and the string and
// its deviation in cents on the right. Main thread only.
#include <QString>
#include <string>
#include <vector>

class QLabel;
struct KTViewUpdate;
class QWidget;

class KTStatusReadout {
public:
    // Lays the two labels out in `statusBar`.
    void build(QWidget* statusBar);
    QLabel* deviceLabel() const { return device_; }
    QString deviceText() const;
    QString readingText() const;
    // "String A2: −9 cents", the string named as the selector shows it.
    void showReading(int string, float steps, const std::vector<std::string>& names);
    // The reading as the views get it: named by its "note", and "no clear
    // tone" without a pitch.
    void showReading(const KTViewUpdate& update, const std::vector<std::string>& names);
    // In place of the reading: the tuning worker failed with `reason`, and
    // starts again (`restarted`) or has stopped. The next reading replaces it.
    void showWorkerFailure(const std::string& reason, bool restarted);

private:
    void setReadingText(const QString& text);

    QLabel* device_ = nullptr;
    QLabel* reading_ = nullptr;
    bool chromatic_ = false;
    // The shape of the text the reading's width was last measured for.
    QString readingShape_;
};
