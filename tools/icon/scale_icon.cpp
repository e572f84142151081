// Writes the application icon at the hicolor sizes, scaled down from the
// 256-pixel PNG, as the icon theme lays them out:
//   scale_icon SOURCE.png OUTPUT_FOLDER NAME SIZE...
// gives OUTPUT_FOLDER/SIZExSIZE/apps/NAME.png for each size. Run by the build.
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: scale_icon SOURCE.png OUTPUT_FOLDER NAME SIZE...\n");
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    if (source.isNull()) {
        std::fprintf(stderr, "scale_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        const QString apps = QString("%1/%2x%2/apps").arg(folder).arg(size);
        const QImage scaled =
            size == source.width()
                ? source
                : source.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (size <= 0 || !QDir().mkpath(apps) || !scaled.save(apps + "/" + name + ".png")) {
            std::fprintf(stderr, "scale_icon: cannot write the %s-pixel icon\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
