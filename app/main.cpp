#include "KTCommandLine.h"
#include "KTLocalizedString.h"
#include "KTMainThread.h"
#include "KTUserDefaults.h"

#include <QCoreApplication>
#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    arguments = KTUserDefaults::standardUserDefaults().setArgumentDomain(arguments);

    QCoreApplication app(argc, argv);
    KTMainThread::setQueue(std::make_shared<KTQtMainThreadQueue>());
    KTInstallTranslation();
    if (auto status = KTRunCommandLine(arguments))
        return *status;
    std::cerr << "fretly: the tuner window is not built yet; try 'fretly --help'.\n";
    return 1;
}
