// Windows metafile records: a 32-bit length in 16-bit words, a 16-bit
// function number, and 16-bit parameters, most of them in the reverse order
// of the drawing call they record.
#include "platform/metafile_records.h"

#include "platform/byte_io.h"
#include "platform/cp932.h"
#include "platform/metafile_bitmap.h"

#include <cstdint>

namespace platform::metafile {

namespace {

enum WindowsFunction : std::uint16_t {
    // Ends the walk in forEachWindowsRecord itself, so playWindowsRecord has no case for it.
    WmfEof = 0x0000,
    WmfSaveDc = 0x001E,
    WmfCreatePalette = 0x00F7,
    WmfSetBkMode = 0x0102,
    WmfSetMapMode = 0x0103,
    WmfSetRop2 = 0x0104,
    WmfSetPolyFillMode = 0x0106,
    WmfRestoreDc = 0x0127,
    WmfSelectObject = 0x012D,
    WmfSetTextAlign = 0x012E,
    WmfDibCreatePatternBrush = 0x0142,
    WmfDeleteObject = 0x01F0,
    WmfCreatePatternBrush = 0x01F9,
    WmfSetBkColor = 0x0201,
    WmfSetTextColor = 0x0209,
    WmfSetWindowOrg = 0x020B,
    WmfSetWindowExt = 0x020C,
    WmfSetViewportOrg = 0x020D,
    WmfSetViewportExt = 0x020E,
    WmfOffsetWindowOrg = 0x020F,
    WmfOffsetViewportOrg = 0x0211,
    WmfLineTo = 0x0213,
    WmfMoveTo = 0x0214,
    WmfCreatePenIndirect = 0x02FA,
    WmfCreateFontIndirect = 0x02FB,
    WmfCreateBrushIndirect = 0x02FC,
    WmfPolygon = 0x0324,
    WmfPolyline = 0x0325,
    WmfScaleWindowExt = 0x0410,
    WmfScaleViewportExt = 0x0412,
    WmfEllipse = 0x0418,
    WmfRectangle = 0x041B,
    WmfSetPixel = 0x041F,
    WmfTextOut = 0x0521,
    WmfPolyPolygon = 0x0538,
    WmfRoundRect = 0x061C,
    WmfPatBlt = 0x061D,
    WmfCreateRegion = 0x06FF,
    WmfArc = 0x0817,
    WmfPie = 0x081A,
    WmfChord = 0x0830,
    WmfDibBitBlt = 0x0940,
    WmfExtTextOut = 0x0A32,
    WmfDibStretchBlt = 0x0B41,
    WmfStretchDib = 0x0F43,
};

// Matters here only for reading: with this flag, as with kTextOpaque, the four words of a box
// stand before the string.
constexpr std::uint16_t kTextClipped = 0x0004;

// Drops the top byte and keeps red in the low one, the same packing MeanColour answers in:
// 0x02FF8040 becomes 0xFF8040.
TColor colourRef(std::uint32_t v) { return v & 0xFFFFFF; }

// A point stored y first, as most records store it.
QPointF pointYX(ByteReader& in)
{
    // Two separate statements fix the order of the reads; reading inside the braces of the result
    // would take x first.
    const double y = in.i16();
    const double x = in.i16();
    return {x, y};
}

// A box stored bottom, right, top, left.
QRectF boxBRTL(ByteReader& in)
{
    // The declarators run from left to right, so their order is the record's order. The corners
    // are not sorted: a right edge smaller than the left gives a negative width.
    const double b = in.i16(), r = in.i16(), t = in.i16(), l = in.i16();
    return QRectF(QPointF(l, t), QPointF(r, b));
}

// A source rectangle stored height, width, y, x.
QRect sourceRect(ByteReader& in)
{
    const int h = in.i16(), w = in.i16(), y = in.i16(), x = in.i16();
    return QRect(x, y, w, h);
}

// `count` points stored x first; false when the record is too short.
bool pointsXY(ByteReader& in, std::size_t count, QPolygonF& out)
{
    // A point takes 4 bytes, so 3 points need 12. Testing this before the reserve keeps a damaged
    // count from asking for memory the record cannot fill.
    if (!in.need(count * 4))
        return false;
    out.reserve(qsizetype(count));
    for (std::size_t i = 0; i < count; ++i) {
        const double x = in.i16();
        const double y = in.i16();
        out << QPointF(x, y);
    }
    return true;
}

QString windowsString(ByteReader& in, std::size_t length)
{
    // The full length is taken before the cut at the first zero byte, so what follows the string
    // is read from the right place: 4 bytes "AB", zero, "C" give "AB" and still use up 4.
    QByteArray raw = in.take(length);
    const qsizetype end = raw.indexOf('\0');
    if (end >= 0)
        raw.truncate(end);
    return FromCp932(raw);
}

// A bitmap record's destination, the part of its bitmap it names, and the
// bitmap, which ends the record.
void playBitmap(Playback& play, ByteReader& in, std::uint32_t rop, QPointF origin, QPointF size,
                QRect source, bool hasBitmap, bool paletteIndices)
{
    QImage image;
    if (hasBitmap) {
        // A view of the record's own bytes up to its end, so the caller must have read every
        // parameter before this call.
        const QByteArrayView packed(reinterpret_cast<const char*>(in.current()),
                                    qsizetype(in.remaining()));
        bool bottomUp = true;
        image = DibSourcePart(DecodePackedDib(packed, paletteIndices, &bottomUp), bottomUp,
                              source.x(), source.y(), source.width(), source.height());
        if (image.isNull())
            return; // a bitmap of a kind not read draws nothing, not a fill
    }
    // Without a bitmap the image is still null here, which is how a plain fill is passed on. The
    // size keeps its recorded signs.
    play.bitmap(QRectF(origin.x(), origin.y(), size.x(), size.y()), image, rop);
}

// One record; false when its parameters do not fit its length.
bool playWindowsRecord(Playback& play, std::uint16_t function, ByteReader in)
{
    DcState& dc = play.dc;
    // Cases that leave by break are judged by the reader's state at the end; those that return
    // have made their own check, or read nothing that could fail.
    switch (function) {
    case WmfSaveDc:
        play.saveDc();
        return true;
    case WmfRestoreDc:
        // Read as signed, because GDI's RestoreDC counts back from the current state with negative
        // numbers, -1 being the one saved last.
        play.restoreDc(in.i16());
        break;
    case WmfSetBkColor:
        dc.backColor = colourRef(in.u32());
        break;
    case WmfSetBkMode:
        dc.opaqueBack = in.u16() == 2;
        break;
    case WmfSetMapMode:
        play.setMapMode(in.u16());
        break;
    case WmfSetRop2:
        // Only mode 7 is told apart; every other drawing mode clears the flag.
        dc.xorPen = in.u16() == 7;
        break;
    case WmfSetPolyFillMode:
        dc.winding = in.u16() == 2;
        break;
    case WmfSetTextAlign:
        dc.textAlign = in.u16();
        break;
    case WmfSetTextColor:
        dc.textColor = colourRef(in.u32());
        break;
    case WmfSetWindowOrg: {
        const QPointF p = pointYX(in);
        if (in.ok())
            dc.windowOrg = p;
        break;
    }
    case WmfSetWindowExt: {
        const QPointF p = pointYX(in);
        if (in.ok())
            dc.windowExt = p;
        break;
    }
    case WmfOffsetWindowOrg: {
        const QPointF p = pointYX(in);
        // Adds to the origin in force: (10, 20) with a record holding y 5 and x 3 becomes (13,
        // 25).
        if (in.ok())
            dc.windowOrg += p;
        break;
    }
    case WmfScaleWindowExt: {
        // Each denominator comes before its numerator, and y before x. A width of 1000 with xNum 1
        // and xDenom 2 becomes 500; a zero denominator leaves the extent as it was and playing
        // goes on.
        const double yDenom = in.i16(), yNum = in.i16(), xDenom = in.i16(), xNum = in.i16();
        if (in.ok() && xDenom != 0 && yDenom != 0)
            dc.windowExt = QPointF(dc.windowExt.x() * xNum / xDenom,
                                   dc.windowExt.y() * yNum / yDenom);
        break;
    }
    case WmfSetViewportOrg:
    case WmfSetViewportExt:
    case WmfOffsetViewportOrg:
    case WmfScaleViewportExt:
        // The picture's rectangle is the viewport.
        return true;
    case WmfMoveTo: {
        const QPointF p = pointYX(in);
        if (in.ok())
            play.moveTo(p);
        break;
    }
    case WmfLineTo: {
        const QPointF p = pointYX(in);
        if (in.ok())
            play.lineTo(p);
        break;
    }
    case WmfRectangle: {
        const QRectF box = boxBRTL(in);
        if (in.ok())
            play.rectangle(box);
        break;
    }
    case WmfEllipse: {
        const QRectF box = boxBRTL(in);
        if (in.ok())
            play.ellipse(box);
        break;
    }
    case WmfRoundRect: {
        // The corner's height and width come before the box, height first, and are handed on as
        // width and height.
        const double h = in.i16(), w = in.i16();
        const QRectF box = boxBRTL(in);
        if (in.ok())
            play.roundRect(box, QPointF(w, h));
        break;
    }
    case WmfArc:
    case WmfPie:
    case WmfChord: {
        // The end point is stored before the start point, the reverse of the order arc takes them
        // in.
        const QPointF end = pointYX(in), start = pointYX(in);
        const QRectF box = boxBRTL(in);
        if (in.ok())
            play.arc(function == WmfArc ? Playback::ArcOnly
                     : function == WmfPie ? Playback::ArcPie : Playback::ArcChord,
                     box, start, end);
        break;
    }
    case WmfPolygon:
    case WmfPolyline: {
        const std::uint16_t count = in.u16();
        QPolygonF points;
        // Returns at once, so a polygon with too few bytes for its count is not drawn in part.
        if (!pointsXY(in, count, points))
            return false;
        if (function == WmfPolygon)
            play.polygons({points});
        else
            play.polyline(points);
        return true;
    }
    case WmfPolyPolygon: {
        const std::uint16_t polys = in.u16();
        // All the counts stand together before the first point, 2 bytes each. Two figures of 4 and
        // 3 points take 4 bytes of counts, then 16 and 12 bytes of points.
        if (!in.need(std::size_t(polys) * 2))
            return false;
        std::vector<std::size_t> counts(polys);
        for (auto& c : counts)
            c = in.u16();
        std::vector<QPolygonF> figures(polys);
        // Every figure is read before any is drawn, so one that does not fit drops the whole
        // record.
        for (std::size_t i = 0; i < polys; ++i)
            if (!pointsXY(in, counts[i], figures[i]))
                return false;
        play.polygons(figures);
        return true;
    }
    case WmfSetPixel: {
        const TColor c = colourRef(in.u32());
        const QPointF p = pointYX(in);
        if (in.ok())
            play.setPixel(p, c);
        break;
    }
    case WmfTextOut: {
        const std::uint16_t length = in.u16();
        // The string is padded to a whole word: 5 characters' bytes occupy 6. The sum is wider
        // than 16 bits, so a length of 65535 does not wrap to 0.
        if (!in.need(length + (length & 1u)))
            return false;
        const QString s = windowsString(in, length);
        // Steps over the padding byte of an odd length; without it the point after the string
        // would be read one byte off.
        in.skip(length & 1u);
        const QPointF p = pointYX(in);
        if (in.ok())
            play.text(p, s, std::nullopt);
        break;
    }
    case WmfExtTextOut: {
        // Here the point comes before the string, unlike in WmfTextOut, so the padding of an odd
        // length need not be skipped.
        const QPointF p = pointYX(in);
        const std::uint16_t length = in.u16();
        const std::uint16_t options = in.u16();
        std::optional<QRectF> opaque;
        // Either flag means the box is present and must be read past, but only kTextOpaque passes
        // it on to be filled.
        if (options & (kTextOpaque | kTextClipped)) {
            const double l = in.i16(), t = in.i16(), r = in.i16(), b = in.i16();
            if (options & kTextOpaque)
                opaque = QRectF(QPointF(l, t), QPointF(r, b));
        }
        if (!in.ok() || !in.need(length))
            return false;
        // The spacing array after the string is left to the font.
        const QString s = windowsString(in, length);
        play.text(p, s, opaque);
        return true;
    }
    case WmfCreatePenIndirect: {
        GdiObject o;
        o.kind = GdiObject::Pen;
        o.pen.style = in.u16();
        o.pen.width = in.i16();
        // The width is stored as a point of which only x is used; its y must still be read to
        // reach the colour.
        in.i16();
        o.pen.color = colourRef(in.u32());
        if (!in.ok())
            return false;
        play.addObject(o);
        return true;
    }
    case WmfCreateBrushIndirect: {
        GdiObject o;
        o.kind = GdiObject::Brush;
        o.brush.style = in.u16();
        o.brush.color = colourRef(in.u32());
        o.brush.hatch = in.u16();
        if (!in.ok())
            return false;
        play.addObject(o);
        return true;
    }
    case WmfCreateFontIndirect: {
        GdiObject o;
        o.kind = GdiObject::Font;
        o.font.height = in.i16();
        o.font.width = in.i16();
        o.font.escapement = in.i16();
        in.i16(); // orientation
        o.font.weight = in.i16();
        o.font.italic = in.u8() != 0;
        o.font.underline = in.u8() != 0;
        o.font.strikeOut = in.u8() != 0;
        in.skip(5); // character set, precisions, quality, pitch
        // Checked before the face name, which may be shorter than its full 32 bytes; the fixed
        // fields may not.
        if (!in.ok())
            return false;
        // Takes no more than the record still holds, and the name ends at its first zero byte if
        // there is one.
        o.font.face = windowsString(in, std::min<std::size_t>(in.remaining(), 32));
        play.addObject(o);
        return true;
    }
    case WmfDibCreatePatternBrush: {
        in.u16(); // style
        const std::uint16_t usage = in.u16();
        if (!in.ok())
            return false;
        GdiObject o;
        o.kind = GdiObject::Brush;
        o.brush.style = BrushPattern;
        const QByteArrayView packed(reinterpret_cast<const char*>(in.current()),
                                    qsizetype(in.remaining()));
        // The pattern is reduced to one flat colour, its mean. A bitmap that cannot be decoded
        // gives mid grey, so the brush still takes its slot.
        o.brush.color =
            MeanColour(DecodePackedDib(packed, usage == kDibPaletteIndices), 0x808080);
        play.addObject(o);
        return true;
    }
    case WmfCreatePatternBrush:
    case WmfCreatePalette:
    case WmfCreateRegion:
        // Held so the slots after them keep their numbers.
        play.addObject(GdiObject());
        return true;
    case WmfSelectObject:
        // Creation records carry no number of their own; this one refers to a slot by the order of
        // creation. A creating case that skipped addObject would shift the objects after it.
        play.selectObject(in.u16());
        break;
    case WmfDeleteObject:
        play.deleteObject(in.u16());
        break;
    case WmfPatBlt: {
        const std::uint32_t rop = in.u32();
        const double h = in.i16(), w = in.i16();
        const QPointF p = pointYX(in);
        // The null image says that there is no source, only an area to fill as the raster
        // operation asks.
        if (in.ok())
            play.bitmap(QRectF(p.x(), p.y(), w, h), QImage(), rop);
        break;
    }
    case WmfStretchDib: {
        const std::uint32_t rop = in.u32();
        const std::uint16_t usage = in.u16();
        const QRect source = sourceRect(in);
        const double h = in.i16(), w = in.i16();
        const QPointF p = pointYX(in);
        // Must come before playBitmap, which takes everything still unread as the bitmap.
        if (!in.ok())
            return false;
        playBitmap(play, in, rop, p, QPointF(w, h), source, true, usage == kDibPaletteIndices);
        return true;
    }
    case WmfDibStretchBlt:
    case WmfDibBitBlt: {
        // Without a bitmap the record is one word longer before the
        // destination and holds nothing after it.
        const std::size_t plain = function == WmfDibStretchBlt ? 22 : 18;
        // The bare sizes add up from the fields: operation 4, source 8 (4 for WmfDibBitBlt), spare
        // word 2, destination size 4 and point 4, giving 22 or 18 bytes. Any other size is taken
        // to hold a bitmap.
        const bool hasBitmap = in.size() != plain;
        const std::uint32_t rop = in.u32();
        QRect source;
        if (function == WmfDibStretchBlt) {
            source = sourceRect(in);
        } else {
            const QPointF from = pointYX(in);
            // Only the position is known yet; the size follows once the destination's has been
            // read.
            source.moveTo(int(from.x()), int(from.y()));
        }
        if (!hasBitmap)
            in.skip(2);
        const double h = in.i16(), w = in.i16();
        // This record copies without scaling, so it stores one size for both source and
        // destination.
        if (function == WmfDibBitBlt)
            source.setSize(QSize(int(w), int(h)));
        const QPointF p = pointYX(in);
        if (!in.ok())
            return false;
        playBitmap(play, in, rop, p, QPointF(w, h), source, hasBitmap, false);
        return true;
    }
    default:
        // A function not handled here is passed over, and playing goes on with the next record.
        return true;
    }
    // Turns a read past the record's end into false, which stops the walk over the records.
    return in.ok();
}

// Calls `record` for each whole record from `start` until the end record,
// the end of the bytes, a damaged length or `record` answering false.
template <class F>
void forEachWindowsRecord(QByteArrayView bytes, std::size_t start, F&& record)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = std::size_t(bytes.size());
    std::size_t pos = start;
    // The first test guards the second: with a start beyond the end, the unsigned difference would
    // wrap to a huge number. The 6 bytes are the length and the function number.
    while (pos <= n && n - pos >= 6) {
        // Widened before doubling: 0x80000000 words would double to 0 in 32 bits.
        const std::uint64_t length = std::uint64_t(LoadLittleEndian<std::uint32_t>(data + pos)) * 2;
        const std::uint16_t function = LoadLittleEndian<std::uint16_t>(data + pos + 4);
        // The length counts its own header, so less than 6 bytes is damaged. The lower bound also
        // makes each pass move forward.
        if (length < 6 || length > n - pos)
            return;
        if (function == WmfEof)
            return;
        // The reader sees this record's parameters alone: a length of 5 words is 10 bytes, of
        // which 4 are parameters.
        if (!record(function, ByteReader(data + pos + 6, std::size_t(length) - 6)))
            return;
        pos += std::size_t(length);
    }
}

} // namespace

void PlayWindowsRecords(Playback& play, QByteArrayView bytes, std::size_t start)
{
    // One record that does not fit ends the playing; what was played before it stays.
    forEachWindowsRecord(bytes, start, [&](std::uint16_t function, ByteReader in) {
        return playWindowsRecord(play, function, in);
    });
}

// Looks for the first usable window origin and extent without drawing anything. The origin falls
// back to (0, 0), while the extent is left untouched when the answer is false.
bool FindWindowsWindow(QByteArrayView bytes, std::size_t start, QPointF& origin, QPointF& extent)
{
    bool haveOrigin = false, haveExtent = false;
    origin = QPointF(0, 0);
    forEachWindowsRecord(bytes, start, [&](std::uint16_t function, ByteReader in) {
        if (function == WmfSetWindowOrg && !haveOrigin) {
            const QPointF p = pointYX(in);
            haveOrigin = in.ok();
            if (haveOrigin)
                origin = p;
        } else if (function == WmfSetWindowExt && !haveExtent) {
            const QPointF p = pointYX(in);
            // An extent with a zero side is passed over and the search goes on to a later one.
            haveExtent = in.ok() && p.x() != 0 && p.y() != 0;
            if (haveExtent)
                extent = p;
        }
        // Stops the walk as soon as both are found.
        return !(haveOrigin && haveExtent);
    });
    return haveExtent;
}

TColor MeanColour(const QImage& image, TColor fallback)
{
    // Also keeps the division below from a count of zero, as a null image has no pixels.
    if (image.isNull())
        return fallback;
    // 64 bits wide, since 32 could overflow beyond about 16.8 million pixels of 255.
    std::uint64_t r = 0, g = 0, b = 0;
    // One format for all sources, so that each pixel can be read as a QRgb.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            r += qRed(line[x]);
            g += qGreen(line[x]);
            b += qBlue(line[x]);
        }
    }
    const std::uint64_t n = std::uint64_t(rgb.width()) * std::uint64_t(rgb.height());
    // The divisions round down, and red goes into the low byte: means of 16, 32 and 48 give
    // 0x302010.
    return TColor((r / n) | ((g / n) << 8) | ((b / n) << 16));
}

} // namespace platform::metafile
