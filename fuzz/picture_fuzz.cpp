// Placed pictures other than JPEG and metafiles, which have targets of their
// own: the first byte chooses the kind the file is loaded as (BMP, PNG, GIF
// or TIFF, as its extension would), the rest is the file, decoded through
// Qt's image readers. A picture that cannot be read leaves the slot exactly
// as it was; one that loads holds exactly the image of its kind, of a size
// above 0, a bitmap in 32 bits with every white pixel transparent.
#include "gui_app.h"
#include "model/picture.h"
#include "require.h"
#include "scratch_file.h"

#include <QImage>

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

using fuzz::Require;

constexpr std::array<uint8_t, 4> kKinds{PictureBmp, PicturePng, PictureGif, PictureTiff};

bool OnlyImage(const RBitMapData& s, const QImage& held)
{
    const std::array<const QImage*, 5> all{&s.MyBitMap, &s.MyJpg, &s.MyPNG, &s.MyGif, &s.MyTif};
    for (const QImage* i : all)
        if (i != &held && !i->isNull())
            return false;
    return !held.isNull() && !s.MyMeta;
}

bool WhiteTransparent(const QImage& img)
{
    if (img.format() != QImage::Format_ARGB32)
        return false;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu && qAlpha(line[x]) != 0)
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    fuzz::GuiApp();
    const uint8_t kind = kKinds[data[0] % kKinds.size()];
    const QString file = fuzz::WriteScratchFile("rycad_picture_XXXXXX", data + 1, size - 1);
    if (file.isEmpty())
        return 0;

    RBitMapData slot;
    slot.x1 = 1;
    slot.y2 = 2;
    slot.FileName = QStringLiteral("before.png");
    slot.MyPNG = QImage(2, 3, QImage::Format_ARGB32);
    slot.MyPNG.fill(Qt::red);
    slot.imageNo = PicturePng;
    const qint64 before = slot.MyPNG.cacheKey();
    try {
        model::LoadPictureInto(slot, file, kind);
    } catch (const PictureLoadError&) {
        Require(slot.imageNo == PicturePng && slot.MyPNG.cacheKey() == before &&
                    slot.FileName == QStringLiteral("before.png") && slot.x1 == 1 && slot.y2 == 2 &&
                    slot.MyBitMap.isNull() && slot.MyGif.isNull(),
                "a refused picture leaves the slot as it was");
        return 0;
    }
    Require(slot.imageNo == kind, "the slot holds the kind loaded");
    Require(slot.x1 == 1 && slot.y2 == 2 && slot.FileName == QStringLiteral("before.png"),
            "loading changes only the image");
    Require(slot.imageWidth() > 0 && slot.imageHeight() > 0, "a loaded image has a size");
    switch (kind) {
    case PictureBmp:
    case PictureTiff:
        Require(OnlyImage(slot, slot.MyBitMap), "exactly the bitmap held");
        Require(WhiteTransparent(slot.MyBitMap), "a 32-bit bitmap, white transparent");
        break;
    case PicturePng:
        Require(OnlyImage(slot, slot.MyPNG), "exactly the PNG held");
        break;
    case PictureGif:
        Require(OnlyImage(slot, slot.MyGif), "exactly the GIF held");
        break;
    default:
        break;
    }
    return 0;
}
