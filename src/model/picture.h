#pragma once
// Placed pictures: the record of one picture slot, the image kinds and the
// loaders. A drawing has 40 slots; the slot number is the stacking order.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

inline constexpr int PictureSlotCount = 40;

// Kinds of the held image (`RBitMapData::imageNo`).
inline constexpr uint8_t PictureNone = 0;  // free slot
inline constexpr uint8_t PictureBmp = 1;   // ".bmp"           -> MyBitMap
inline constexpr uint8_t PictureJpeg = 2;  // ".jpg", ".jpeg"  -> MyJpg
inline constexpr uint8_t PictureMeta = 3;  // ".wmf", ".emf"   -> MyMeta
inline constexpr uint8_t PicturePng = 4;   // ".png"           -> MyPNG
inline constexpr uint8_t PictureGif = 5;   // ".gif"           -> MyGif
inline constexpr uint8_t PictureTiff = 6;  // ".tif", ".tiff"  -> MyBitMap (converted)
inline constexpr uint8_t PictureJpegBitmap = 20; // JPEG converted -> MyBitMap

// A picture file that its decoder cannot read; what() says why, in UTF-8.
class PictureLoadError : public std::runtime_error {
public:
    explicit PictureLoadError(const std::string& what) : std::runtime_error(what) {}
};

// A Windows metafile (".wmf", with or without its placeable header) or an
// enhanced metafile (".emf"), held as its file bytes with the size its frame
// gives: the header's, or for a plain Windows metafile the window its first
// records set up, a logical unit to the pixel. Playing the records is the
// painter's business.
class RMetafile {
public:
    // Reads the header; PictureLoadError when the bytes are no metafile, or
    // one without a frame to size it by.
    static std::shared_ptr<const RMetafile> fromBytes(const QByteArray& bytes);

    bool enhanced() const { return enhanced_; }
    const QByteArray& bytes() const { return bytes_; }
    // Size in pixels at 96 dots per inch, from the header's frame.
    int width() const { return width_; }
    int height() const { return height_; }
    // The frame in the header's own units (0.01 mm for an enhanced
    // metafile; logical units for a Windows one, `unitsPerInch` to the inch:
    // the placeable header's, 96 without one).
    int frameLeft() const { return left_; }
    int frameTop() const { return top_; }
    int frameRight() const { return right_; }
    int frameBottom() const { return bottom_; }
    int unitsPerInch() const { return unitsPerInch_; }

private:
    QByteArray bytes_;
    bool enhanced_ = false;
    int width_ = 0, height_ = 0;
    int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
    int unitsPerInch_ = 0;
};

// An image a JWW drawing carries inside the file, in its picture list: its
// name there (code page 932 bytes) and the picture file's content, as read.
struct JwwBundledImage {
    QByteArray name;
    QByteArray bytes;
    friend bool operator==(const JwwBundledImage&, const JwwBundledImage&) = default;
};

// What a picture made of a JWW drawing's bundled image keeps of that file:
// the image, and the text "^@BM..." that placed it (its record's head and
// body as a JWW file holds them), with the corners the open gave the
// picture. A JWW save gives back both; the text as it came while the
// picture lies where the open put it. Empty for every other picture.
struct JwwBundledPicture {
    JwwBundledImage image;
    QByteArray textRecord;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool empty() const { return textRecord.isEmpty(); }
};

// One placed picture. Exactly the image named by `imageNo` is held; the other
// image fields are empty.
struct RBitMapData {
    double x1 = 0; // first corner, world mm
    double y1 = 0;
    double x2 = 0; // second corner
    double y2 = 0;
    double Hi_ritu = 0; // width / height of the loaded image; 1 when its height is 0
    QString FileName;   // empty in a free slot
    uint8_t glp = 0;
    uint8_t lay = 0;
    QImage MyBitMap; // kinds 1, 6, 20: 32 bits per pixel, white transparent
    QImage MyJpg;    // kind 2: decoded with 24 bits per pixel
    std::shared_ptr<const RMetafile> MyMeta; // kind 3
    QImage MyPNG;    // kind 4
    QImage MyGif;    // kind 5
    QImage MyTif;    // only while a TIFF file is loaded; always empty afterwards
    uint8_t imageNo = PictureNone;
    JwwBundledPicture jwwBundled; // a picture a JWW drawing carried inside it

    // Releases the held image and resets every field to zero.
    void reset() { *this = RBitMapData(); }
    // The held image's size in pixels (0 x 0 for a free slot).
    int imageWidth() const;
    int imageHeight() const;
};

namespace model {

// The kind a file name gets from its extension (from the last dot, compared
// in lower case); PictureNone for an extension no loader takes.
uint8_t PictureKindForFile(const QString& fileName, bool jpgToBmp);

// The largest picture file a drawing may name, placed or as a texture (a
// decoded picture is bounded far below this anyway).
inline constexpr int64_t MaxPictureFileBytes = int64_t(512) << 20;

// Whether `path` names a regular file larger than MaxPictureFileBytes: one
// no picture reader reads.
bool PictureFileTooLarge(const QString& path);

// Loads `fileName` as `kind` into `slot`'s image fields and sets its
// `imageNo`; throws PictureLoadError (leaving `slot` untouched) when the file
// cannot be read, saying why in the program's words (or the system's), for
// a message that names the file. Only a regular file of at most
// MaxPictureFileBytes is read.
void LoadPictureInto(RBitMapData& slot, const QString& fileName, uint8_t kind);
// The same from a picture file's content in memory.
void LoadPictureBytesInto(RBitMapData& slot, const QByteArray& bytes, uint8_t kind);

// Decodes a JPEG file's bytes with 24 bits per pixel.
QImage DecodeJpeg24(const QByteArray& bytes);

// The bitmap form of the store: 32 bits per pixel, every white pixel
// ($FFFFFF) transparent. `keepAlpha` keeps the image's own alpha channel (a
// converted TIFF); otherwise it is ignored.
QImage TransparentWhiteBitmap(const QImage& source, bool keepAlpha);

} // namespace model
