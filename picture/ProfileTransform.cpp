#include "picture/ProfileTransform.h"

#include <lcms2.h>

#include <bit>

namespace kestrova {
namespace {

constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// A QImage word 0xAARRGGBB lies in memory as B G R A on little-endian
// machines and A R G B on big-endian ones.
constexpr cmsUInt32Number kSrgbWords = kLittleEndian ? TYPE_BGRA_8 : TYPE_ARGB_8;
// A grey picture brought to 32 bits has equal R, G and B: the blue byte is
// read as the grey value and the other three are passed over.
constexpr cmsUInt32Number kGreyInWords =
    COLORSPACE_SH(PT_GRAY) | CHANNELS_SH(1) | BYTES_SH(1) | EXTRA_SH(3) | DOSWAP_SH(kLittleEndian ? 0 : 1);

// No profile a picture file can carry is this large (a JPEG holds at most
// 255 segments of 64 KiB); a larger one is refused before it is parsed.
constexpr qsizetype kLargestProfile = 32 << 20;

struct ProfileCloser {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using ProfileHandle = std::unique_ptr<void, ProfileCloser>;

cmsUInt32Number inputFormat(cmsColorSpaceSignature space, ProfileTransform::Input input) {
    switch (input) {
    case ProfileTransform::Input::qimageWords:
        if (space == cmsSigRgbData) return kSrgbWords;
        if (space == cmsSigGrayData) return kGreyInWords;
        return 0;
    case ProfileTransform::Input::cmykInks: return space == cmsSigCmykData ? TYPE_CMYK_8 : 0;
    case ProfileTransform::Input::cmykInverted: return space == cmsSigCmykData ? TYPE_CMYK_8_REV : 0;
    }
    return 0;
}

}  // namespace

std::unique_ptr<ProfileTransform> ProfileTransform::create(const QByteArray& icc, Input input) {
    if (icc.isEmpty() || icc.size() > kLargestProfile) return nullptr;
    const ProfileHandle source(cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(icc.size())));
    if (!source) return nullptr;
    const cmsUInt32Number format = inputFormat(cmsGetColorSpace(source.get()), input);
    if (format == 0) return nullptr;
    const ProfileHandle srgb(cmsCreate_sRGBProfile());
    if (!srgb) return nullptr;
    cmsHTRANSFORM transform = cmsCreateTransform(source.get(), format, srgb.get(), kSrgbWords,
                                                 INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_BLACKPOINTCOMPENSATION);
    if (!transform) return nullptr;
    return std::unique_ptr<ProfileTransform>(new ProfileTransform(transform));
}

ProfileTransform::~ProfileTransform() { cmsDeleteTransform(transform_); }

void ProfileTransform::convert(const void* in, uint32_t* out, int32_t count) const {
    cmsDoTransform(transform_, in, out, cmsUInt32Number(count));
}

}  // namespace kestrova
