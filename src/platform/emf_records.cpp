// Enhanced metafile records: a 32-bit type and a 32-bit length in bytes,
// then the record's fields; offsets inside a record count from its start.
#include "platform/metafile_records.h"

#include "platform/byte_io.h"
#include "platform/cp932.h"
#include "platform/metafile_bitmap.h"

#include <cmath>
#include <cstdint>

namespace platform::metafile {

namespace {

// The values are the type numbers at the head of each record. The 16-bit point records from
// EmfPolyBezier16 to EmfPolyPolygon16 (85 to 91) stand in the same order as the 32-bit ones from
// EmfPolyBezier to EmfPolyPolygon (2 to 8); playPolyRecord depends on that constant distance of
// 83. A type without a case in playEnhancedRecord, such as 1, is passed over there.
enum EnhancedType : std::uint32_t {
    EmfPolyBezier = 2, EmfPolygon = 3, EmfPolyline = 4, EmfPolyBezierTo = 5, EmfPolylineTo = 6,
    EmfPolyPolyline = 7, EmfPolyPolygon = 8, EmfSetWindowExtEx = 9, EmfSetWindowOrgEx = 10,
    EmfSetViewportExtEx = 11, EmfSetViewportOrgEx = 12, EmfEof = 14, EmfSetPixelV = 15,
    EmfSetMapMode = 17, EmfSetBkMode = 18, EmfSetPolyFillMode = 19, EmfSetRop2 = 20,
    EmfSetTextAlign = 22, EmfSetTextColor = 24, EmfSetBkColor = 25, EmfMoveToEx = 27,
    EmfScaleViewportExtEx = 31, EmfScaleWindowExtEx = 32, EmfSaveDc = 33, EmfRestoreDc = 34,
    EmfSetWorldTransform = 35, EmfModifyWorldTransform = 36, EmfSelectObject = 37,
    EmfCreatePen = 38, EmfCreateBrushIndirect = 39, EmfDeleteObject = 40, EmfAngleArc = 41,
    EmfEllipse = 42, EmfRectangle = 43, EmfRoundRect = 44, EmfArc = 45, EmfChord = 46,
    EmfPie = 47, EmfCreatePalette = 49, EmfLineTo = 54, EmfArcTo = 55, EmfSetArcDirection = 57,
    EmfBeginPath = 59, EmfEndPath = 60, EmfCloseFigure = 61, EmfFillPath = 62,
    EmfStrokeAndFillPath = 63, EmfStrokePath = 64, EmfSelectClipPath = 67, EmfAbortPath = 68,
    EmfBitBlt = 76, EmfStretchBlt = 77, EmfSetDiBitsToDevice = 80, EmfStretchDiBits = 81,
    EmfExtCreateFontIndirectW = 82, EmfExtTextOutA = 83, EmfExtTextOutW = 84,
    EmfPolyBezier16 = 85, EmfPolygon16 = 86, EmfPolyline16 = 87, EmfPolyBezierTo16 = 88,
    EmfPolylineTo16 = 89, EmfPolyPolyline16 = 90, EmfPolyPolygon16 = 91,
    EmfCreateMonoBrush = 93, EmfCreateDibPatternBrushPt = 94, EmfExtCreatePen = 95,
    EmfAlphaBlend = 114, EmfTransparentBlt = 116,
};

// Marks an object index as the number of a stock object rather than of an object created by a
// record: 0x80000005 selects stock object 5, plain 5 selects what was stored under 5.
constexpr std::uint32_t kStockObject = 0x80000000u;
// Style bit of an extended pen; a pen without it is taken as cosmetic.
constexpr std::uint32_t kGeometricPen = 0x00010000u;
// The type and the length, 4 bytes each. The length counts these 8 bytes too, so no valid record
// is shorter.
constexpr std::size_t kRecordHead = 8;
// The bounding rectangle of four 32-bit numbers that precedes the fields of many drawing records;
// it is skipped, not used.
constexpr std::size_t kBoundsSize = 16;

// Drops the top byte and leaves the order of the three colour bytes alone: 0x02FF8000 becomes
// 0xFF8000.
TColor colourOf(std::uint32_t v) { return v & 0xFFFFFF; }

// Each read moves the reader on, so x must be read before y. Nothing is checked here: the caller
// tests in.ok() before it uses the point.
QPointF pointL(ByteReader& in)
{
    const double x = in.i32();
    const double y = in.i32();
    return {x, y};
}

// The corners are kept as stored, not sorted: a left of 10 and a right of 4 give a box of width
// -6. As with pointL, the caller checks the reader afterwards.
QRectF boxL(ByteReader& in)
{
    const double l = in.i32(), t = in.i32(), r = in.i32(), b = in.i32();
    return QRectF(QPointF(l, t), QPointF(r, b));
}

// `count` points of 32 or 16 bits each coordinate; false when the record
// is too short for them.
bool readPoints(ByteReader& in, std::uint64_t count, bool small, QPolygonF& out)
{
    // Computed in 64 bits, since a 32-bit count times 8 can pass 32 bits. The size is compared
    // with the bytes left before anything is reserved, so a count of 0xFFFFFFFF in a short record
    // fails here instead of asking for gigabytes.
    const std::uint64_t size = count * (small ? 4 : 8);
    if (size > in.remaining() || !in.need(std::size_t(size)))
        return false;
    out.reserve(qsizetype(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        if (small) {
            const double x = in.i16();
            const double y = in.i16();
            out << QPointF(x, y);
        } else {
            out << pointL(in);
        }
    }
    return true;
}

// The world transform's six numbers; false when they are not all finite.
bool readTransform(ByteReader& in, QTransform& out)
{
    // All six numbers are read before any is judged, so the reader stands behind the matrix even
    // when false is returned for a number that is not finite. EmfModifyWorldTransform needs this,
    // as its mode follows the matrix.
    float v[6];
    for (float& f : v)
        f = in.f32();
    for (float f : v)
        if (!std::isfinite(f))
            return false;
    out = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
    return in.ok();
}

// A part of the record given by an offset from its start and a length.
bool slice(QByteArrayView record, std::uint32_t offset, std::uint32_t length,
           QByteArrayView& out)
{
    // The sum is formed in 64 bits: offset 0xFFFFFFF0 with length 0x20 would wrap to 0x10 in 32
    // bits and pass the test.
    if (std::uint64_t(offset) + length > std::uint64_t(record.size()))
        return false;
    // A view into the record's own bytes, valid no longer than they are.
    out = record.sliced(offset, length);
    return true;
}

// A bitmap given by the offsets and lengths of its info and its rows; a null
// image without info. False when the parts lie outside the record.
// `source`, when given, names the part of the bitmap used: x, y, width,
// height.
bool recordBitmap(QByteArrayView record, std::uint32_t offInfo, std::uint32_t infoLength,
                  std::uint32_t offBits, std::uint32_t bitsLength, std::uint32_t usage,
                  QImage& image, const int* source = nullptr, bool alpha = false)
{
    // Cleared first, so that a return without info or with parts out of range leaves a null image
    // and not the caller's old one.
    image = QImage();
    if (infoLength == 0)
        return true;
    QByteArrayView info, bits;
    if (!slice(record, offInfo, infoLength, info) || !slice(record, offBits, bitsLength, bits))
        return false;
    // DecodeDib receives the address of this flag and DibSourcePart its value afterwards, so the
    // source part can be cut out only after decoding.
    bool bottomUp = true;
    image = DecodeDib(info, bits, usage == kDibPaletteIndices, &bottomUp, alpha);
    if (source)
        image = DibSourcePart(image, bottomUp, source[0], source[1], source[2], source[3]);
    // True says that the parts lay inside the record, not that a picture came out; callers test
    // image.isNull() for that.
    return true;
}

// Plays the poly records of both coordinate sizes. They share one layout apart from the size of a
// point, so the type is reduced to its 32-bit counterpart and `small` carries the difference to
// readPoints.
bool playPolyRecord(Playback& play, std::uint32_t type, ByteReader& in)
{
    const bool small = type >= EmfPolyBezier16;
    // EmfPolygon16 is 86; 86 - (85 - 2) = 3, which is EmfPolygon.
    const std::uint32_t kind = small ? type - (EmfPolyBezier16 - EmfPolyBezier) : type;
    in.skip(kBoundsSize);
    if (kind == EmfPolyPolyline || kind == EmfPolyPolygon) {
        const std::uint32_t figures = in.u32();
        const std::uint32_t total = in.u32();
        // The table of counts must fit in the record before a vector of that size is allocated.
        if (!in.ok() || std::uint64_t(figures) * 4 > in.remaining())
            return false;
        std::vector<std::uint32_t> counts(figures);
        // Summed in 64 bits, so that two counts of 0x80000000 give 4294967296 and cannot match a
        // total of 0 by wrapping.
        std::uint64_t sum = 0;
        for (auto& c : counts) {
            c = in.u32();
            sum += c;
        }
        QPolygonF all;
        // The points of all figures follow each other without gaps. Counts that add up to the
        // total keep the cuts made below within `all`.
        if (sum != total || !readPoints(in, total, small, all))
            return false;
        std::vector<QPolygonF> polys;
        polys.reserve(figures);
        // Start of the next figure: counts 3 and 4 cut out points 0 to 2, then points 3 to 6.
        qsizetype at = 0;
        for (std::uint32_t c : counts) {
            polys.push_back(all.mid(at, qsizetype(c)));
            at += qsizetype(c);
        }
        // The polygons go over in one call, so that they can be filled together as one shape;
        // polylines have no common area and are drawn one by one.
        if (kind == EmfPolyPolygon) {
            play.polygons(polys);
        } else {
            for (const QPolygonF& p : polys)
                play.polyline(p);
        }
        return true;
    }
    const std::uint32_t count = in.u32();
    QPolygonF points;
    if (!in.ok() || !readPoints(in, count, small, points))
        return false;
    switch (kind) {
    case EmfPolyBezier: play.polyBezier(points, false); break;
    case EmfPolygon: play.polygons({points}); break;
    case EmfPolyline: play.polyline(points); break;
    case EmfPolyBezierTo: play.polyBezier(points, true); break;
    case EmfPolylineTo: play.polylineTo(points); break;
    default: break;
    }
    return true;
}

// Reads the fixed fields first and then fetches the characters through their offset from the
// record's start, which is why it needs the whole record besides the reader.
bool playText(Playback& play, std::uint32_t type, QByteArrayView record, ByteReader& in)
{
    in.skip(kBoundsSize);
    in.u32(); // graphics mode
    in.f32(); // scales of the text under the compatible graphics mode
    in.f32();
    const QPointF reference = pointL(in);
    const std::uint32_t chars = in.u32();
    const std::uint32_t offString = in.u32();
    const std::uint32_t options = in.u32();
    // The rectangle has a fixed place in the record and is read whatever the options say; it
    // reaches play.text only with kTextOpaque.
    const QRectF rect = boxL(in);
    if (!in.ok())
        return false;
    const bool wide = type == EmfExtTextOutW;
    const std::uint64_t length = std::uint64_t(chars) * (wide ? 2 : 1);
    // The same test as in slice, but with a 64-bit length: the byte length of a wide string is
    // twice its character count and may not fit the 32 bits that slice takes.
    if (std::uint64_t(offString) + length > std::uint64_t(record.size()))
        return false;
    const QByteArrayView raw = record.sliced(qsizetype(offString), qsizetype(length));
    QString s;
    if (wide) {
        s.resize(qsizetype(chars));
        // The offset may be odd, so each 16-bit unit is loaded through a byte pointer instead of
        // viewing the bytes as an array of characters.
        for (std::uint32_t i = 0; i < chars; ++i)
            s[qsizetype(i)] = QChar(LoadLittleEndian<std::uint16_t>(
                reinterpret_cast<const unsigned char*>(raw.data()) + 2 * i));
    } else {
        s = FromCp932(raw);
    }
    std::optional<QRectF> opaque;
    if (options & kTextOpaque)
        opaque = rect;
    // The spacing array is left to the font.
    play.text(reference, s, opaque);
    return true;
}

// Plays one record. False means that the record is too short or inconsistent and makes
// PlayEnhancedRecords stop; a record that merely draws nothing returns true. Cases that return
// test the reader before they act, while those that break have already stored their value when
// in.ok() is tested at the end.
bool playEnhancedRecord(Playback& play, std::uint32_t type, QByteArrayView record)
{
    // The reader covers the record from its first byte, and the head is then skipped; `record`
    // itself stays whole because bitmap and string offsets count from that byte.
    ByteReader in(record);
    in.skip(kRecordHead);
    DcState& dc = play.dc;
    switch (type) {
    case EmfPolyBezier: case EmfPolygon: case EmfPolyline: case EmfPolyBezierTo:
    case EmfPolylineTo: case EmfPolyPolyline: case EmfPolyPolygon: case EmfPolyBezier16:
    case EmfPolygon16: case EmfPolyline16: case EmfPolyBezierTo16: case EmfPolylineTo16:
    case EmfPolyPolyline16: case EmfPolyPolygon16:
        return playPolyRecord(play, type, in);
    case EmfSetWindowExtEx:
    case EmfSetWindowOrgEx:
    case EmfSetViewportExtEx:
    case EmfSetViewportOrgEx: {
        // The four records have the same two numbers as their only fields, so the type just picks
        // which member of the state takes them.
        const QPointF p = pointL(in);
        if (!in.ok())
            return false;
        (type == EmfSetWindowExtEx     ? dc.windowExt
         : type == EmfSetWindowOrgEx   ? dc.windowOrg
         : type == EmfSetViewportExtEx ? dc.viewportExt
                                       : dc.viewportOrg) = p;
        return true;
    }
    case EmfScaleViewportExtEx:
    case EmfScaleWindowExtEx: {
        const double xNum = in.i32(), xDenom = in.i32(), yNum = in.i32(), yDenom = in.i32();
        if (!in.ok())
            return false;
        QPointF& ext = type == EmfScaleWindowExtEx ? dc.windowExt : dc.viewportExt;
        // A zero in either denominator leaves both extents as they were. The arithmetic is in
        // doubles, so an extent of 100 scaled by 1/3 stays 33.33 and does not lose its fraction.
        if (xDenom != 0 && yDenom != 0)
            ext = QPointF(ext.x() * xNum / xDenom, ext.y() * yNum / yDenom);
        return true;
    }
    case EmfSetPixelV: {
        const QPointF p = pointL(in);
        const TColor c = colourOf(in.u32());
        if (!in.ok())
            return false;
        play.setPixel(p, c);
        return true;
    }
    case EmfSetMapMode: play.setMapMode(in.u32()); break;
    // Here, as in the other mode records, one value turns the flag on and any other turns it off.
    case EmfSetBkMode: dc.opaqueBack = in.u32() == 2; break;
    case EmfSetPolyFillMode: dc.winding = in.u32() == 2; break;
    case EmfSetRop2: dc.xorPen = in.u32() == 7; break;
    case EmfSetTextAlign: dc.textAlign = in.u32(); break;
    case EmfSetTextColor: dc.textColor = colourOf(in.u32()); break;
    case EmfSetBkColor: dc.backColor = colourOf(in.u32()); break;
    case EmfSetArcDirection: dc.clockwise = in.u32() == 2; break;
    case EmfMoveToEx:
    case EmfLineTo: {
        const QPointF p = pointL(in);
        if (!in.ok())
            return false;
        if (type == EmfMoveToEx)
            play.moveTo(p);
        else
            play.lineTo(p);
        return true;
    }
    case EmfSaveDc: play.saveDc(); return true;
    case EmfRestoreDc: {
        // Signed, because GDI counts negative values back from the latest saved state: -1 is the
        // last one saved.
        const std::int32_t which = in.i32();
        if (!in.ok())
            return false;
        play.restoreDc(which);
        return true;
    }
    case EmfSetWorldTransform: {
        QTransform t;
        // A matrix with a number that is not finite is ignored and the old world transform stays;
        // playing goes on as long as the record was long enough.
        if (readTransform(in, t))
            dc.world = t;
        return in.ok();
    }
    case EmfModifyWorldTransform: {
        QTransform t;
        // The result is kept instead of returning at once: mode 1 resets the transform without
        // using the matrix, so it works even when the matrix is unusable.
        const bool sound = readTransform(in, t);
        const std::uint32_t mode = in.u32();
        if (!in.ok())
            return false;
        // With a world that moves by 10 and a new transform that doubles, x = 5 goes to 5 * 2 + 10
        // = 20 in mode 2 and to (5 + 10) * 2 = 30 in mode 3. Mode 4 replaces the world, and other
        // modes change nothing.
        if (mode == 1)
            dc.world = QTransform();
        else if (sound && mode == 2)
            dc.world = t * dc.world; // the new transform acts first
        else if (sound && mode == 3)
            dc.world = dc.world * t;
        else if (sound && mode == 4)
            dc.world = t;
        return true;
    }
    case EmfSelectObject: {
        const std::uint32_t index = in.u32();
        if (!in.ok())
            return false;
        if (index & kStockObject)
            play.selectStockObject(index & ~kStockObject);
        else
            play.selectObject(index);
        return true;
    }
    case EmfDeleteObject: play.deleteObject(in.u32()); break;
    case EmfCreatePen: {
        const std::uint32_t index = in.u32();
        GdiObject o;
        o.kind = GdiObject::Pen;
        o.pen.style = in.u32();
        o.pen.width = in.i32();
        // The width is stored as a point of which x alone counts; y must still be read to reach
        // the colour.
        in.i32();
        o.pen.color = colourOf(in.u32());
        if (!in.ok())
            return false;
        // The index comes from the record itself; later select and delete records name the object
        // by it.
        play.storeObject(index, o);
        return true;
    }
    case EmfExtCreatePen: {
        const std::uint32_t index = in.u32();
        in.skip(16); // the pattern bitmap of a patterned pen
        GdiObject o;
        o.kind = GdiObject::Pen;
        o.pen.style = in.u32();
        o.pen.width = in.u32();
        const std::uint32_t brushStyle = in.u32();
        o.pen.color = colourOf(in.u32());
        in.u32(); // hatch
        const std::uint32_t entries = in.u32();
        // The dash lengths must fit in the record, but they are not read into the pen.
        if (!in.ok() || std::uint64_t(entries) * 4 > in.remaining())
            return false;
        // Taken from the style before a null brush replaces that style by PenNull below.
        o.pen.cosmetic = (o.pen.style & kGeometricPen) == 0;
        if (brushStyle == BrushNull)
            o.pen.style = PenNull;
        play.storeObject(index, o);
        return true;
    }
    case EmfCreateBrushIndirect: {
        const std::uint32_t index = in.u32();
        GdiObject o;
        o.kind = GdiObject::Brush;
        o.brush.style = in.u32();
        o.brush.color = colourOf(in.u32());
        o.brush.hatch = in.u32();
        if (!in.ok())
            return false;
        play.storeObject(index, o);
        return true;
    }
    case EmfCreateMonoBrush:
    case EmfCreateDibPatternBrushPt: {
        const std::uint32_t index = in.u32();
        const std::uint32_t usage = in.u32();
        const std::uint32_t offInfo = in.u32(), infoLength = in.u32();
        const std::uint32_t offBits = in.u32(), bitsLength = in.u32();
        QImage image;
        // The reader is tested first, so recordBitmap never sees offsets taken from a record that
        // ended early.
        if (!in.ok() ||
            !recordBitmap(record, offInfo, infoLength, offBits, bitsLength, usage, image))
            return false;
        GdiObject o;
        o.kind = GdiObject::Brush;
        o.brush.style = BrushPattern;
        // The pattern is reduced to one colour and the bitmap is not kept; 0x808080 is handed
        // along for an image that has none to offer.
        o.brush.color = MeanColour(image, 0x808080);
        play.storeObject(index, o);
        return true;
    }
    case EmfExtCreateFontIndirectW: {
        const std::uint32_t index = in.u32();
        GdiObject o;
        o.kind = GdiObject::Font;
        o.font.height = in.i32();
        o.font.width = in.i32();
        o.font.escapement = in.i32();
        in.i32(); // orientation
        o.font.weight = in.i32();
        o.font.italic = in.u8() != 0;
        o.font.underline = in.u8() != 0;
        o.font.strikeOut = in.u8() != 0;
        // Five more one-byte fields of the font, from the character set to the pitch and family,
        // stand between the flags and the face name.
        in.skip(5);
        // The face name takes 32 units of 2 bytes. Asking for the 64 bytes at once lets the loop
        // read without a test per unit.
        if (!in.ok() || !in.need(64))
            return false;
        // The name ends at the first zero, or after 32 units when there is none.
        for (int i = 0; i < 32; ++i) {
            const std::uint16_t c = in.u16();
            if (c == 0)
                break;
            o.font.face += QChar(c);
        }
        play.storeObject(index, o);
        return true;
    }
    case EmfCreatePalette:
        // The palette's colours are not read; a default object is stored under its index so that
        // the number is taken as the file expects.
        play.storeObject(in.u32(), GdiObject());
        break;
    case EmfAngleArc: {
        const QPointF c = pointL(in);
        const std::uint32_t radius = in.u32();
        const float start = in.f32(), sweep = in.f32();
        if (!in.ok())
            return false;
        play.angleArc(c, radius, start, sweep);
        return true;
    }
    case EmfEllipse:
    case EmfRectangle: {
        const QRectF box = boxL(in);
        if (!in.ok())
            return false;
        if (type == EmfEllipse)
            play.ellipse(box);
        else
            play.rectangle(box);
        return true;
    }
    case EmfRoundRect: {
        const QRectF box = boxL(in);
        // Width and height of the ellipse that rounds the corners, not its radii.
        const QPointF corner = pointL(in);
        if (!in.ok())
            return false;
        play.roundRect(box, corner);
        return true;
    }
    case EmfArc:
    case EmfChord:
    case EmfPie:
    case EmfArcTo: {
        const QRectF box = boxL(in);
        // These points need not lie on the ellipse: in GDI the lines from the centre of the box
        // through them mark where the arc starts and ends.
        const QPointF start = pointL(in), end = pointL(in);
        if (!in.ok())
            return false;
        play.arc(type == EmfArc     ? Playback::ArcOnly
                 : type == EmfChord ? Playback::ArcChord
                 : type == EmfPie   ? Playback::ArcPie
                                    : Playback::ArcTo,
                 box, start, end);
        return true;
    }
    case EmfBeginPath: play.beginPath(); return true;
    case EmfEndPath: play.endPath(); return true;
    case EmfCloseFigure: play.closeFigure(); return true;
    case EmfFillPath: play.fillPath(); return true;
    case EmfStrokeAndFillPath: play.strokeAndFillPath(); return true;
    case EmfStrokePath: play.strokePath(); return true;
    case EmfSelectClipPath:
    case EmfAbortPath:
        // Clipping to a path is not played: its figures are dropped.
        play.abortPath();
        return true;
    // The four records agree up to the bitmap's offsets and lengths; all but EmfBitBlt then add
    // the size of the source part.
    case EmfBitBlt:
    case EmfStretchBlt:
    case EmfAlphaBlend:
    case EmfTransparentBlt: {
        in.skip(kBoundsSize);
        const QPointF at = pointL(in), size = pointL(in);
        // The raster operation; the blending of an alpha blend; the
        // transparent colour of a transparent one.
        const std::uint32_t operation = in.u32();
        const QPointF from = pointL(in);
        in.skip(24 + 4); // source transform, source back colour
        const std::uint32_t usage = in.u32();
        const std::uint32_t offInfo = in.u32(), infoLength = in.u32();
        const std::uint32_t offBits = in.u32(), bitsLength = in.u32();
        // A plain EmfBitBlt does not stretch, so its source part is as large as its target.
        QPointF sourceSize = size;
        if (type != EmfBitBlt)
            sourceSize = pointL(in);
        const int source[4] = {int(from.x()), int(from.y()), int(sourceSize.x()),
                               int(sourceSize.y())};
        // For an alpha blend the top byte holds the format and the byte below it the overall
        // opacity: 0x01800000 uses the bitmap's own alpha together with an opacity of 0x80, or
        // 128.
        const bool alpha = type == EmfAlphaBlend && ((operation >> 24) & 1);
        QImage image;
        if (!in.ok() || !recordBitmap(record, offInfo, infoLength, offBits, bitsLength, usage,
                                      image, source, alpha))
            return false;
        // A record without any bitmap info goes on with a null image, since a raster operation may
        // need no source, such as a fill with the brush.
        if (infoLength != 0 && image.isNull())
            return true; // a bitmap of a kind not read draws nothing
        std::uint32_t rop = operation;
        // Opacity or key colour is worked into the image itself, and the result is then copied
        // plainly: for these two types `operation` is no raster operation and must not reach
        // play.bitmap as one.
        if (type == EmfAlphaBlend || type == EmfTransparentBlt) {
            if (image.isNull())
                return true;
            image = type == EmfAlphaBlend ? BlendedBitmap(image, (operation >> 16) & 0xFF)
                                          : KeyedBitmap(image, colourOf(operation));
            rop = RopSrcCopy;
        }
        play.bitmap(QRectF(at.x(), at.y(), size.x(), size.y()), image, rop);
        return true;
    }
    // EmfSetDiBitsToDevice has neither a raster operation nor a target size, so it copies at the
    // size of the source part; EmfStretchDiBits reads both after the usage.
    case EmfStretchDiBits:
    case EmfSetDiBitsToDevice: {
        in.skip(kBoundsSize);
        const QPointF at = pointL(in);
        const QPointF from = pointL(in);
        const QPointF sourceSize = pointL(in);
        const std::uint32_t offInfo = in.u32(), infoLength = in.u32();
        const std::uint32_t offBits = in.u32(), bitsLength = in.u32();
        const std::uint32_t usage = in.u32();
        std::uint32_t rop = RopSrcCopy;
        QPointF size = sourceSize;
        if (type == EmfStretchDiBits) {
            rop = in.u32();
            size = pointL(in);
        }
        const int source[4] = {int(from.x()), int(from.y()), int(sourceSize.x()),
                               int(sourceSize.y())};
        QImage image;
        if (!in.ok() || !recordBitmap(record, offInfo, infoLength, offBits, bitsLength, usage,
                                      image, source))
            return false;
        // Unlike the blits above, these records have no form without a bitmap, so a null image
        // draws nothing whatever its cause.
        if (image.isNull())
            return true;
        play.bitmap(QRectF(at.x(), at.y(), size.x(), size.y()), image, rop);
        return true;
    }
    case EmfExtTextOutA:
    case EmfExtTextOutW:
        return playText(play, type, record, in);
    default:
        return true;
    }
    return in.ok();
}

} // namespace

// Walks the records by their stated lengths and plays them in order on one Playback, whose state
// and objects carry over from record to record. It ends at the end record, at a bad length or at a
// record that fails; what was drawn before then stays.
void PlayEnhancedRecords(Playback& play, QByteArrayView bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = std::size_t(bytes.size());
    std::size_t pos = 0;
    // The first test keeps the unsigned n - pos from wrapping; fewer than 8 bytes left cannot hold
    // another head.
    while (pos <= n && n - pos >= kRecordHead) {
        const std::uint32_t type = LoadLittleEndian<std::uint32_t>(data + pos);
        const std::uint32_t length = LoadLittleEndian<std::uint32_t>(data + pos + 4);
        // A length below 8 would not get past the head, and 0 would loop for ever on the same
        // record. The upper limit also keeps pos from passing n.
        if (length < kRecordHead || length > n - pos || type == EmfEof)
            return;
        if (!playEnhancedRecord(play, type, bytes.sliced(qsizetype(pos), qsizetype(length))))
            return;
        pos += length;
    }
}

} // namespace platform::metafile
