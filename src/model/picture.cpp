#include "model/picture.h"

#include "platform/metafile_header.h"

#include <QFile>
#include <QPointF>

#include <cerrno>
#include <cstdio>
#include <csetjmp>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>
#include <sys/stat.h>

namespace {

// What the reader says of bytes it cannot take (the caller names the file).
constexpr char kNotAPicture[] = "画像ファイルとして読めません。壊れているか、拡張子の形式ではありません。";
constexpr char kNotAMetafile[] = "メタファイル（wmf、emf）ではありません。";
constexpr char kNotARegularFile[] = "通常のファイルではないため、画像として読めません。";
constexpr char kTooLarge[] = "画像ファイルが512MBを超えるため、読めません。";

// The largest picture loaded: as many pixels as 256 MB of 32-bit pixels, the
// limit Qt's own image readers use.
constexpr int64_t MaxPixels = (int64_t(256) << 20) / 4;

// a * b / c rounded half away from zero, as the platform's MulDiv does.
int MulDiv(int64_t a, int64_t b, int64_t c)
{
    if (c == 0)
        return -1;
    int64_t num = a * b;
    const bool neg = (num < 0) != (c < 0);
    if (num < 0)
        num = -num;
    if (c < 0)
        c = -c;
    int64_t q = (num + c / 2) / c;
    if (q > INT32_MAX)
        q = INT32_MAX;
    return static_cast<int>(neg ? -q : q);
}

// ---- JPEG decoding through libjpeg ----

struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void JpegErrorExit(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    std::longjmp(err->jump, 1);
}

void JpegSilent(j_common_ptr) {}

struct JpegJob {
    jpeg_decompress_struct cinfo;
    JpegError err;
};

// The parts that may jump back on a decoding error hold no object with a
// destructor.
bool JpegReadHeader(JpegJob* job, const unsigned char* data, unsigned long size)
{
    if (setjmp(job->err.jump))
        return false;
    jpeg_mem_src(&job->cinfo, data, size);
    jpeg_read_header(&job->cinfo, TRUE);
    // A file may declare any size up to 65535 x 65535; the decoder would
    // allocate the whole image's coefficients for it (gigabytes for a few
    // bytes of header) before a pixel is read, so the size is checked here.
    const int64_t declared = int64_t(job->cinfo.image_width) * job->cinfo.image_height;
    if (declared <= 0 || declared > MaxPixels)
        return false;
    const J_COLOR_SPACE cs = job->cinfo.jpeg_color_space;
    job->cinfo.out_color_space = (cs == JCS_CMYK || cs == JCS_YCCK) ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&job->cinfo);
    return true;
}

bool JpegReadPixels(JpegJob* job, unsigned char* bits, size_t bytesPerLine, unsigned char* row)
{
    if (setjmp(job->err.jump))
        return false;
    jpeg_decompress_struct& c = job->cinfo;
    const bool cmyk = c.out_color_space == JCS_CMYK;
    while (c.output_scanline < c.output_height) {
        unsigned char* line = bits + bytesPerLine * c.output_scanline;
        JSAMPROW target = cmyk ? row : line;
        if (jpeg_read_scanlines(&c, &target, 1) != 1)
            return false;
        if (cmyk) {
            // Adobe writes inverted CMYK; the usual conversion to RGB.
            unsigned char* out = bits + bytesPerLine * (c.output_scanline - 1);
            for (JDIMENSION x = 0; x < c.output_width; ++x) {
                const unsigned k = row[4 * x + 3];
                out[3 * x + 0] = static_cast<unsigned char>(row[4 * x + 0] * k / 255);
                out[3 * x + 1] = static_cast<unsigned char>(row[4 * x + 1] * k / 255);
                out[3 * x + 2] = static_cast<unsigned char>(row[4 * x + 2] * k / 255);
            }
        }
    }
    jpeg_finish_decompress(&c);
    return true;
}

bool JpegCreate(JpegJob* job)
{
    if (setjmp(job->err.jump))
        return false;
    jpeg_create_decompress(&job->cinfo);
    return true;
}

QImage ReadQtImage(const QByteArray& bytes, const char* format)
{
    QImage img;
    if (!img.loadFromData(bytes, format))
        return QImage();
    return img;
}

} // namespace

// ---- Metafiles ----

std::shared_ptr<const RMetafile> RMetafile::fromBytes(const QByteArray& bytes)
{
    platform::MetafileHeader header;
    if (!platform::ReadMetafileHeader(bytes, header))
        throw PictureLoadError(kNotAMetafile);
    auto meta = std::make_shared<RMetafile>();
    meta->bytes_ = bytes;
    meta->enhanced_ = header.enhanced;
    if (header.enhanced || header.placeable) {
        // The header's frame: 0.01 mm in an enhanced metafile, logical units
        // at the placeable header's units to the inch in a Windows one.
        if (header.placeable && !header.placeableChecksumMatches)
            throw PictureLoadError("メタファイルの見出しが壊れています（チェックサムが合いません）。");
        if (header.unitsPerInch == 0)
            throw PictureLoadError("メタファイルの見出しに1インチあたりの単位数がありません。");
        meta->left_ = header.frameLeft;
        meta->top_ = header.frameTop;
        meta->right_ = header.frameRight;
        meta->bottom_ = header.frameBottom;
        meta->unitsPerInch_ = header.unitsPerInch;
    } else {
        // A plain Windows metafile: its frame is the window its first records
        // set up, as it is played, and a logical unit counts as a pixel.
        QPointF origin, extent;
        if (!platform::metafile::FindWindowsWindow(bytes, header.recordsStart, origin, extent))
            throw PictureLoadError("メタファイルに描く範囲がありません。");
        meta->left_ = static_cast<int>(origin.x());
        meta->top_ = static_cast<int>(origin.y());
        meta->right_ = static_cast<int>(origin.x() + extent.x());
        meta->bottom_ = static_cast<int>(origin.y() + extent.y());
        meta->unitsPerInch_ = 96;
    }
    const int64_t w = std::llabs(int64_t(meta->right_) - meta->left_);
    const int64_t h = std::llabs(int64_t(meta->bottom_) - meta->top_);
    meta->width_ = MulDiv(w, 96, meta->unitsPerInch_);
    meta->height_ = MulDiv(h, 96, meta->unitsPerInch_);
    return meta;
}

// ---- Slots ----

int RBitMapData::imageWidth() const
{
    switch (imageNo) {
    case PictureBmp:
    case PictureTiff:
    case PictureJpegBitmap:
        return MyBitMap.width();
    case PictureJpeg:
        return MyJpg.width();
    case PictureMeta:
        return MyMeta ? MyMeta->width() : 0;
    case PicturePng:
        return MyPNG.width();
    case PictureGif:
        return MyGif.width();
    default:
        return 0;
    }
}

int RBitMapData::imageHeight() const
{
    switch (imageNo) {
    case PictureBmp:
    case PictureTiff:
    case PictureJpegBitmap:
        return MyBitMap.height();
    case PictureJpeg:
        return MyJpg.height();
    case PictureMeta:
        return MyMeta ? MyMeta->height() : 0;
    case PicturePng:
        return MyPNG.height();
    case PictureGif:
        return MyGif.height();
    default:
        return 0;
    }
}

namespace model {

uint8_t PictureKindForFile(const QString& fileName, bool jpgToBmp)
{
    // The extension is taken from the file's own name, so a dot in a folder
    // name never counts.
    const qsizetype sep = std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\'));
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0 || dot < sep)
        return PictureNone;
    const QString e = fileName.mid(dot).toLower();
    if (e == u".bmp")
        return PictureBmp;
    if (e == u".wmf" || e == u".emf")
        return PictureMeta;
    if (e == u".png")
        return PicturePng;
    if (e == u".gif")
        return PictureGif;
    if (e == u".tif" || e == u".tiff")
        return PictureTiff;
    if (e == u".jpg" || e == u".jpeg")
        return jpgToBmp ? PictureJpegBitmap : PictureJpeg;
    return PictureNone;
}

QImage DecodeJpeg24(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QImage();
    JpegJob job{};
    job.cinfo.err = jpeg_std_error(&job.err.mgr);
    job.err.mgr.error_exit = JpegErrorExit;
    job.err.mgr.output_message = JpegSilent;
    if (!JpegCreate(&job))
        return QImage();
    QImage result;
    if (JpegReadHeader(&job, reinterpret_cast<const unsigned char*>(bytes.constData()),
                       static_cast<unsigned long>(bytes.size()))) {
        const int64_t w = job.cinfo.output_width;
        const int64_t h = job.cinfo.output_height;
        if (w > 0 && h > 0 && w * h <= MaxPixels) {
            QImage img(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB888);
            if (!img.isNull()) {
                std::vector<unsigned char> row(static_cast<size_t>(w) * 4);
                if (JpegReadPixels(&job, img.bits(), static_cast<size_t>(img.bytesPerLine()),
                                   row.data()))
                    result = img;
            }
        }
    }
    jpeg_destroy_decompress(&job.cinfo);
    return result;
}

QImage TransparentWhiteBitmap(const QImage& source, bool keepAlpha)
{
    if (source.isNull())
        return QImage();
    QImage img = keepAlpha ? source.convertToFormat(QImage::Format_ARGB32)
                           : source.convertToFormat(QImage::Format_RGB32)
                                 .convertToFormat(QImage::Format_ARGB32);
    if (img.isNull())
        return QImage();
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu)
                line[x] = 0x00FFFFFFu;
    }
    return img;
}

bool PictureFileTooLarge(const QString& path)
{
    struct stat st {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 &&
           S_ISREG(st.st_mode) && st.st_size > MaxPictureFileBytes;
}

void LoadPictureInto(RBitMapData& slot, const QString& fileName, uint8_t kind)
{
    // A pipe or a device would block the read or never end it, and a file
    // of gigabytes would be held whole before the decoder saw it.
    struct stat st {};
    if (::stat(QFile::encodeName(fileName).constData(), &st) != 0)
        throw PictureLoadError(qt_error_string(errno).toStdString());
    if (!S_ISREG(st.st_mode))
        throw PictureLoadError(kNotARegularFile);
    QFile file(fileName);
    // The system's words: the caller names the file.
    if (!file.open(QIODevice::ReadOnly))
        throw PictureLoadError(file.errorString().toStdString());
    // The size of the file opened, and no byte beyond it should it grow.
    const qint64 size = file.size();
    if (size > MaxPictureFileBytes)
        throw PictureLoadError(kTooLarge);
    const QByteArray bytes = file.read(size);
    file.close();
    LoadPictureBytesInto(slot, bytes, kind);
}

void LoadPictureBytesInto(RBitMapData& slot, const QByteArray& bytes, uint8_t kind)
{
    RBitMapData loaded = slot;
    loaded.MyBitMap = QImage();
    loaded.MyJpg = QImage();
    loaded.MyMeta.reset();
    loaded.MyPNG = QImage();
    loaded.MyGif = QImage();
    loaded.MyTif = QImage();
    const auto fail = [] { throw PictureLoadError(kNotAPicture); };
    switch (kind) {
    case PictureBmp:
        loaded.MyBitMap = TransparentWhiteBitmap(ReadQtImage(bytes, "BMP"), false);
        if (loaded.MyBitMap.isNull())
            fail();
        break;
    case PictureMeta:
        loaded.MyMeta = RMetafile::fromBytes(bytes);
        break;
    case PicturePng:
        loaded.MyPNG = ReadQtImage(bytes, "PNG");
        if (loaded.MyPNG.isNull())
            fail();
        break;
    case PictureGif:
        loaded.MyGif = ReadQtImage(bytes, "GIF");
        if (loaded.MyGif.isNull())
            fail();
        break;
    case PictureTiff:
        // The decoded TIFF only passes through: the slot keeps the bitmap.
        loaded.MyBitMap = TransparentWhiteBitmap(ReadQtImage(bytes, "TIFF"), true);
        if (loaded.MyBitMap.isNull())
            fail();
        break;
    case PictureJpeg:
        loaded.MyJpg = DecodeJpeg24(bytes);
        if (loaded.MyJpg.isNull())
            fail();
        break;
    case PictureJpegBitmap:
        loaded.MyBitMap = TransparentWhiteBitmap(DecodeJpeg24(bytes), false);
        if (loaded.MyBitMap.isNull())
            fail();
        break;
    default:
        fail();
    }
    loaded.imageNo = kind;
    slot = std::move(loaded);
}

} // namespace model
