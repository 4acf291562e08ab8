// The placed pictures of the store: 40 slots, the slot number being the
// stacking order (a higher slot lies on top).

#include "model/tdrawinp.h"

#include "kernel/numbers.h"
#include "platform/message_box.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

void CheckSlot(int32_t DelNo, const char* where)
{
    if (DelNo < 0 || DelNo >= PictureSlotCount)
        throw RangeError(std::string(where) + ": picture slot " + std::to_string(DelNo) +
                         " out of range");
}

void ReleaseImages(RBitMapData& slot)
{
    slot.MyBitMap = QImage();
    slot.MyJpg = QImage();
    slot.MyMeta.reset();
    slot.MyPNG = QImage();
    slot.MyGif = QImage();
    slot.MyTif = QImage();
    // The file bytes it came with are its image too.
    slot.jwwBundled = JwwBundledPicture();
}

} // namespace

void Tdrawinp::PlacePicture(RBitMapData loaded, double _x1, double _y1, double _x2, double _y2,
                            uint8_t _glp, uint8_t _lay, const QString& Fname, uint8_t hiritu)
{
    const int w = loaded.imageWidth();
    const int h = loaded.imageHeight();
    const double r = h == 0 ? 1.0 : static_cast<double>(w) / static_cast<double>(h);

    loaded.x1 = _x1;
    loaded.y1 = _y1;
    if (hiritu == 1) {
        // A wide or square image keeps the given width, a tall one the
        // given height; the computed corner lies above or right of the first.
        if (r >= 1) {
            loaded.x2 = _x2;
            loaded.y2 = _y1 + std::fabs(_x1 - _x2) / r;
        } else {
            loaded.x2 = _x1 + std::fabs(_y1 - _y2) * r;
            loaded.y2 = _y2;
        }
    } else {
        loaded.x2 = _x2;
        loaded.y2 = _y2;
    }
    loaded.Hi_ritu = r;
    loaded.glp = _glp;
    loaded.lay = _lay;
    loaded.FileName = Fname;
    Kazu_purasu(_glp, _lay, KazuSen);
    MyBitMapData[static_cast<size_t>(BitMap_Ban)] = std::move(loaded);
    ++BitMap_Ban;
}

bool Tdrawinp::BitMapdata_add(double _x1, double _y1, double _x2, double _y2, uint8_t _glp,
                              uint8_t _lay, const QString& Fname, uint8_t hiritu, bool jpgtobmp)
{
    if (BitMap_Ban >= PictureSlotCount) {
        platform::ShowMessage(QStringLiteral("ｸﾞﾗﾌｨｯｸ表示は40までです。これ以上は表示できません！"));
        return false;
    }
    const uint8_t kind = model::PictureKindForFile(Fname, jpgtobmp);
    if (kind == PictureNone)
        return false;
    // The picture's layer is looked up in the 16 x 16 layer tables when it is
    // drawn; one outside them is refused before anything is loaded.
    if (_glp > 15 || _lay > 15)
        throw RangeError("BitMapdata_add: group " + std::to_string(_glp) + " layer " +
                         std::to_string(_lay) + " out of range");
    RBitMapData loaded;
    model::LoadPictureInto(loaded, Fname, kind);
    PlacePicture(std::move(loaded), _x1, _y1, _x2, _y2, _glp, _lay, Fname, hiritu);
    return true;
}

bool Tdrawinp::BitMapdata_addBundled(double _x1, double _y1, double _x2, double _y2,
                                     uint8_t _glp, uint8_t _lay, const QString& Fname,
                                     JwwBundledPicture bundled, bool jpgtobmp)
{
    const uint8_t kind = model::PictureKindForFile(Fname, jpgtobmp);
    if (BitMap_Ban >= PictureSlotCount || kind == PictureNone || _glp > 15 || _lay > 15)
        return false;
    RBitMapData loaded;
    model::LoadPictureBytesInto(loaded, bundled.image.bytes, kind);
    PlacePicture(std::move(loaded), _x1, _y1, _x2, _y2, _glp, _lay, Fname, 0);
    RBitMapData& placed = MyBitMapData[static_cast<size_t>(BitMap_Ban - 1)];
    bundled.x1 = placed.x1;
    bundled.y1 = placed.y1;
    bundled.x2 = placed.x2;
    bundled.y2 = placed.y2;
    placed.jwwBundled = std::move(bundled);
    return true;
}

std::vector<JwwBundledImage> Tdrawinp::JwwBundledImages() const
{
    std::vector<JwwBundledImage> images;
    for (const RBitMapData& p : MyBitMapData) {
        if (p.FileName.isEmpty() || p.jwwBundled.empty())
            continue;
        // Two texts may place one image.
        if (std::find(images.begin(), images.end(), p.jwwBundled.image) == images.end())
            images.push_back(p.jwwBundled.image);
    }
    images.insert(images.end(), JwwImagesUnplaced.begin(), JwwImagesUnplaced.end());
    return images;
}

void Tdrawinp::BitMapdata_cls()
{
    for (RBitMapData& slot : MyBitMapData) {
        slot.FileName.clear();
        ReleaseImages(slot);
        if (slot.imageNo != PictureNone && slot.glp <= 15 && slot.lay <= 15)
            Kazu_Mainasu(slot.glp, slot.lay, KazuSen);
        slot.imageNo = PictureNone;
    }
    BitMap_Ban = 0;
    for (RBitMapData& slot : MyBitMapData)
        slot.reset();
}

void Tdrawinp::BitMapdata_BubunDel(int32_t DelNo)
{
    CheckSlot(DelNo, "BitMapdata_BubunDel");
    RBitMapData& slot = MyBitMapData[static_cast<size_t>(DelNo)];
    // Only a slot that holds a picture has a count to take back; a free slot
    // would otherwise lower the count of group 0, layer 0.
    if (slot.imageNo != PictureNone && slot.glp <= 15 && slot.lay <= 15)
        Kazu_Mainasu(slot.glp, slot.lay, KazuSen);
    slot.FileName.clear();
    slot.x1 = slot.y1 = slot.x2 = slot.y2 = 0;
    slot.Hi_ritu = 0;
    slot.glp = 0;
    slot.lay = 0;
    ReleaseImages(slot);
    slot.imageNo = PictureNone;

    for (const RBitMapData& s : MyBitMapData)
        if (s.imageNo != PictureNone)
            return;
    BitMapdata_cls();
}

void Tdrawinp::BitMapdata_ZenHan(int32_t DelNo, uint8_t _typ, uint8_t hiritu, bool jpgtobmp)
{
    CheckSlot(DelNo, "BitMapdata_ZenHan");

    // The pictures keep their loaded images here: when a file can no longer
    // be read, the picture is placed again from what was loaded before, so
    // reordering never loses one.
    RBitMapData moved = MyBitMapData[static_cast<size_t>(DelNo)];
    DBitMapData = moved;
    ReleaseImages(DBitMapData);
    std::vector<RBitMapData> others;
    others.reserve(PictureSlotCount);
    for (int k = 0; k < PictureSlotCount; ++k)
        if (k != DelNo && !MyBitMapData[static_cast<size_t>(k)].FileName.isEmpty())
            others.push_back(MyBitMapData[static_cast<size_t>(k)]);

    BitMapdata_cls();
    BitMap_Ban = 0;

    std::vector<const RBitMapData*> order;
    if (_typ == 0) {
        for (const RBitMapData& p : others)
            order.push_back(&p);
        order.push_back(&moved);
    } else {
        order.push_back(&moved);
        for (const RBitMapData& p : others)
            order.push_back(&p);
    }

    for (const RBitMapData* p : order) {
        if (p->FileName.isEmpty())
            continue; // a free slot contributes nothing
        // A picture that came inside its file has no file to load again.
        bool placed = false;
        try {
            placed = p->jwwBundled.empty() &&
                     BitMapdata_add(p->x1, p->y1, p->x2, p->y2, p->glp, p->lay, p->FileName,
                                    hiritu, jpgtobmp);
        } catch (const PictureLoadError&) {
            placed = false;
        }
        if (!placed && p->imageNo != PictureNone && BitMap_Ban < PictureSlotCount &&
            p->glp <= 15 && p->lay <= 15)
            PlacePicture(*p, p->x1, p->y1, p->x2, p->y2, p->glp, p->lay, p->FileName, hiritu);
    }
}
