// kestrova-sample PATH: writes the built-in sample picture as a PNG file, for
// scripts that run effects on it without the window.

#include <QGuiApplication>
#include <cstdio>

#include "app/SamplePicture.h"
#include "picture/PictureFiles.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kestrova-sample PATH\n");
        return 2;
    }
    kestrova::DibPtr sample = kestrova::drawSamplePicture();
    if (!sample) {
        std::fprintf(stderr, "kestrova-sample: out of memory\n");
        return 4;
    }
    const kestrova::PictureRecord record{sample->width, sample->height, kestrova::samplePictureName()};
    std::string reason;
    if (!kestrova::savePicture(argv[1], *sample, record, kestrova::kDefaultScaling, reason)) {
        std::fprintf(stderr, "kestrova-sample: %s: %s\n", argv[1], reason.c_str());
        return 4;
    }
    return 0;
}
