#pragma once

#include <QImage>

#include <string>

namespace kestrova {

// A JPEG whose frame holds four components stores inks (CMYK, or YCCK that
// the decoder turns into CMYK). Qt decodes such files as if their inks were
// stored inverted, with no profile; this decoder reads the inks themselves.
struct CmykJpeg {
    QImage picture;            // sRGB, Format_RGB32, orientation not applied; null when the file did not decode
    bool profileUsed = false;  // an embedded profile converted the inks
};

// Decodes the CMYK JPEG at path into sRGB. With an embedded CMYK profile
// that Little CMS can use, the inks are converted through it; otherwise each
// colour is (255 - ink) * (255 - black) / 255 rounded down, the naive
// conversion Qt makes of inverted inks. Inks are taken as inverted when the
// file has an Adobe segment (Adobe's programs store them so) and as plain
// amounts otherwise. A frame of other than expectedWidth x expectedHeight
// pixels, or any decoding error, gives a null picture.
CmykJpeg decodeCmykJpeg(const std::string& path, int expectedWidth, int expectedHeight);

}  // namespace kestrova
