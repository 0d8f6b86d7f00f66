// Loading a 12-megapixel photo without a colour profile: the whole load beside
// the part of it that looks for a profile (the file's header read again, the
// decoded picture's colour space looked at), measured in the same run.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QImageReader>

#include <cmath>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "picture/ColourProfiles.h"
#include "picture/PictureFiles.h"

namespace kestrova::bench {
namespace {

// A 4,000 x 3,000 JPEG of smooth shading with fine detail, written once.
const std::string& photoPath() {
    static const std::string path = [] {
        const std::string file =
            (std::filesystem::temp_directory_path() / ("kestrova-bench-photo-" + std::to_string(getpid()) + ".jpg"))
                .string();
        QImage photo(4000, 3000, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x)
                row[x] = qRgb(x * 255 / 4000, y * 255 / 3000, int(127.5 + 127.5 * std::sin(x * 0.05 + y * 0.03)));
        }
        photo.save(QString::fromStdString(file), "JPEG", 90);
        std::atexit([] { std::filesystem::remove(photoPath()); });
        return file;
    }();
    return path;
}

void LoadPhotoWithoutProfile(benchmark::State& state) {
    const ImagingSettings settings;
    for (auto _ : state) {
        PictureRecord record;
        std::string reason;
        DibPtr picture = loadPicture(photoPath(), settings, record, reason);
        if (!picture) state.SkipWithError(reason.c_str());
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(LoadPhotoWithoutProfile)->Unit(benchmark::kMillisecond);

void ProfileCheckOfPhoto(benchmark::State& state) {
    QImage decoded;
    QImageReader(QString::fromStdString(photoPath())).read(&decoded);
    for (auto _ : state) {
        QImage image = decoded;  // shared, not copied: the check must not detach it
        const ColourProfileOutcome outcome = ConvertToSrgb(image, FileDeclaresProfile(photoPath(), "jpeg"));
        benchmark::DoNotOptimize(outcome);
        if (image.constBits() != decoded.constBits()) state.SkipWithError("the check copied the picture");
    }
}
BENCHMARK(ProfileCheckOfPhoto)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrova::bench
