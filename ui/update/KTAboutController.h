#pragma once
// The about box: the application's icon, name and version, and two links,
// one writing to the support address, one opening the home page on the
// update server. One instance for the whole run, made on first use; its
// window (the "AboutBox" layout) is loaded once and shown again on every
// about command. Main thread only; needs a QApplication.
#include <QObject>
#include <memory>

class QDialog;
class QLabel;
namespace Ui {
class AboutBox;
}

class KTAboutController : public QObject {
    Q_OBJECT
public:
    // The single controller, its window loaded.
    static KTAboutController& sharedInstance();

    // Loads the layout on the first call (and then runs awakeFromNib).
    QDialog* window();
    // Brings the window to the front, showing it if it is hidden.
    void showWindow(QObject* sender = nullptr);
    // Sets the version text; runs once, when the layout has been loaded.
    void awakeFromNib();
    // By the "tag" property of `sender`: 0 writes to the support address,
    // 1 opens the home page, anything else does nothing.
    void doWeb(QObject* sender);

    QLabel* versionField() const { return versionField_; }

private:
    KTAboutController();
    ~KTAboutController() override;

    std::unique_ptr<QDialog> window_;
    std::unique_ptr<Ui::AboutBox> ui_;
    QLabel* versionField_ = nullptr;
};
