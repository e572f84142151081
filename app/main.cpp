#include "app/KTAppController.h"
#include "audio/KTAudioBackend.h"
#include "audio/hal/KTAudioHardware.h"
#include "cli/KTCommandLine.h"
#include "cli/KTWindowDisplay.h"
#include "framework/KTBundle.h"
#include "framework/KTLocalizedString.h"
#include "framework/KTMainThread.h"
#include "framework/KTUserDefaults.h"
#include "views/KTAlertPresenter.h"
#include "views/KTAmplitudesController.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <iostream>

namespace {

void installMainThreadServices() {
    KTMainThread::setQueue(std::make_shared<KTQtMainThreadQueue>());
    KTInstallTranslation();
}

int runCommandLine(int argc, char** argv, const std::vector<std::string>& arguments) {
    QCoreApplication app(argc, argv);
    installMainThreadServices();
    return KTRunCommandLine(arguments).value_or(0);
}

int runWindow(int argc, char** argv, const KTAudioBackendChoice& input) {
    if (const auto reason = KTMissingDisplayReason()) {
        std::cerr << "fretly: " << KTNoDisplayMessage(*reason) << "\n";
        return 1;
    }
    std::optional<KTDisplayConnectionGuard> displayGuard(std::in_place);
    QApplication app(argc, argv);
    displayGuard.reset();
    QApplication::setApplicationName("Fretly");
    QApplication::setDesktopFileName("org.fretly_tuner.Fretly");
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(KTBundle::imageNamed("Fretly"))));
    installMainThreadServices();
    KTAlertPresenter::install();

    std::string message;
    const auto installed = KTInstallAudioBackend(input, KTAudioFallback::None, message);
    if (!installed)
        std::cerr << "fretly: " << message << "\n";
    else if (!message.empty())
        std::cerr << "fretly: " << message << "\n";

    // The class initialisation runs before the controller exists.
    if (!KTAppController::initializeClass())
        return 1;
    auto controller = std::make_shared<KTAppController>();
    // The demo guitar and an audio file are inputs for this run: the device
    // stored for the sound server stays as the user chose it.
    controller->setOneRunInput(installed && *installed != KTAudioBackendKind::PulseAudio);
    controller->loadMainWindow();
    controller->window()->show();
    QObject::connect(&app, &QCoreApplication::aboutToQuit,
                     [&controller] { controller->applicationWillTerminate(); });
    QTimer::singleShot(0, [&controller] { controller->applicationDidFinishLaunching(); });
    const int status = QApplication::exec();
    controller.reset();
    KTAmplitudesController::releaseSharedInstance();
    // The backend's threads end before the application object goes away.
    KTAudioHardware::install(nullptr);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    arguments = KTUserDefaults::standardUserDefaults().setArgumentDomain(arguments);
    // The window takes only the input options; every other argument names a
    // command-line mode, and the modes that capture read the input options
    // themselves.
    std::vector<std::string> windowArguments = arguments;
    std::string inputError;
    const auto input = KTAudioBackendChoiceFromArguments(windowArguments, inputError);
    if (!windowArguments.empty())
        return runCommandLine(argc, argv, arguments);
    if (!input) {
        std::cerr << "fretly: " << inputError << "\n";
        return 2;
    }
    return runWindow(argc, argv, *input);
}
