#pragma once
// A drawing's parts and small JWW records for the tests of the conversions
// between the drawing and JWW documents.

#include "exchange/jww/jww_drawing.h"
#include "exchange/jww/jww_file.h"

#include "platform/cp932.h"

#include <QBuffer>
#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace jwwdraw {

// The drawing of one canvas, apart from any widget.
struct Drawing {
    DocumentSettings canvas;
    std::unique_ptr<Tdrawinp> store = std::make_unique<Tdrawinp>();
    LayerBarState bar;
    model::ProgramRecords records;

    JwwDrawingParts parts() { return {canvas, *store, bar, records}; }
    JwwDrawingTarget target() { return {canvas, store, bar, records}; }
    JwwDrawingSource source() const { return {canvas, *store, bar, records}; }

    // The figures of one kind, in store order.
    std::vector<Rdata> of(ZuDrawType kind) const
    {
        std::vector<Rdata> out;
        for (const Rdata& d : store->Fdata)
            if (d.ztyp == kind)
                out.push_back(d);
        return out;
    }
    QString text(const Rdata& d) const { return store->FStrList.value(d.s); }
};

// A new document on paper `zumen` (2: A2, half sizes 297 x 210), every
// layer editable.
inline JwwDocument NewDoc(uint32_t zumen = 2)
{
    JwwDocument d;
    InitJwwHeader(d);
    d.JWWHd.m_nZumen = zumen;
    for (JWWGLay& g : d.JWWHd.GLay)
        for (JWWLay& l : g.m_nLay)
            l.m_aanLay = 2;
    return d;
}

inline CData Head(uint16_t color = 1, uint8_t style = 1, uint16_t glayer = 0, uint16_t layer = 0,
                  uint16_t flg = 0)
{
    CData h;
    h.m_nPenStyle = style;
    h.m_nPenColor = color;
    h.m_nGLayer = glayer;
    h.m_nLayer = layer;
    h.m_sFlg = flg;
    return h;
}

inline CDataSen Sen(double x1, double y1, double x2, double y2, CData h = Head())
{
    CDataSen s;
    s.Root = h;
    s.m_start_x = x1;
    s.m_start_y = y1;
    s.m_end_x = x2;
    s.m_end_y = y2;
    return s;
}

inline CDataTen Ten(double x, double y, CData h = Head())
{
    CDataTen p;
    p.Root = h;
    p.m_start_x = x;
    p.m_start_y = y;
    return p;
}

// Angles in degrees, turned into the file's radians.
inline CDataEnko Enko(double x, double y, double r, double startDeg, double sweepDeg,
                      uint32_t full = 0, CData h = Head(), double henpei = 1, double tiltDeg = 0)
{
    CDataEnko e;
    e.Root = h;
    e.m_start_x = x;
    e.m_start_y = y;
    e.m_dHankei = r;
    e.m_radKaishiKaku = startDeg / 57.29577951308232;
    e.m_radEnkoKaku = sweepDeg / 57.29577951308232;
    e.m_radKatamukiKaku = tiltDeg / 57.29577951308232;
    e.m_dHenpeiRitsu = henpei;
    e.m_bZenEnFlg = full;
    return e;
}

inline CDataMoji Moji(double x, double y, const QString& text, double w = 3, double h = 3,
                      double gap = 0, CData head = Head(), double angle = 0,
                      const QString& font = QString())
{
    CDataMoji m;
    m.Root = head;
    m.m_start_x = x;
    m.m_start_y = y;
    m.m_end_x = x + 10;
    m.m_end_y = y;
    m.m_dSizeX = w;
    m.m_dSizeY = h;
    m.m_dKankaku = gap;
    m.m_degKakudo = angle;
    m.m_strFontName = platform::ToCp932(font);
    m.m_string = platform::ToCp932(text);
    return m;
}

inline CDataBlock Insert(uint32_t number, double x, double y, double bx = 1, double by = 1,
                         double rotDeg = 0, CData h = Head())
{
    CDataBlock b;
    b.Root = h;
    b.m_DPKijunTen_x = x;
    b.m_DPKijunTen_y = y;
    b.m_dBairitsuX = bx;
    b.m_dBairitsuY = by;
    b.m_radKaitenKaku = rotDeg / 57.29577951308232;
    b.m_n_Number = number;
    return b;
}

// Opens a definition of `count` members in a block list (a JWW or JWS
// one); the members follow with the list's AddDataList* calls.
inline void Define(TJWWBlockList& list, uint32_t number, int32_t count)
{
    CDataList def;
    def.m_nNumber = number;
    def.Count = count;
    list.AddBlockList(def);
}
inline void Define(JwwDocument& doc, uint32_t number, int32_t count)
{
    Define(doc.JwwBlockList, number, count);
}

// The conversion into `d`; false (with the reason) when it stopped.
inline bool Open(const JwwDocument& doc, Drawing& d, const RJwwOpenSettei& options = {},
                 QString* reason = nullptr)
{
    TJww_OpSaobj obj(QStringLiteral("t.jww"));
    return obj.Open(doc, d.parts(), options, 0, reason);
}

inline QByteArray FileOf(const JwwDocument& doc)
{
    QByteArray bytes;
    QString why;
    if (!BuildJwwFile(doc, bytes, &why))
        ADD_FAILURE() << why.toStdString();
    return bytes;
}

// The bytes a JWW save of the drawing writes, and the document they hold.
inline QByteArray SavedBytes(const Drawing& d)
{
    QByteArray bytes;
    QString why;
    if (!BuildJwwDrawing(d.source(), bytes, &why))
        ADD_FAILURE() << why.toStdString();
    return bytes;
}

inline JwwDocument SavedBack(const Drawing& d)
{
    JwwDocument back;
    EXPECT_TRUE(ReadJwwBytes(SavedBytes(d), back));
    return back;
}

// A small photo as a JPEG file holds it: 16 x 12 pixels, four colours.
inline QByteArray SmallPhotoJpeg()
{
    QImage image(16, 12, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, x < 8 ? (y < 6 ? 0xFF2050A0u : 0xFF60A040u)
                                       : (y < 6 ? 0xFFE0C080u : 0xFF404040u));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", 90))
        ADD_FAILURE() << "no JPEG writer";
    return bytes;
}

// The text a partner's JWW drawing places its bundled photo with, and where.
inline const QString kPhotoText = QStringLiteral("^@BM%temp%site.jpg,80,60,0,0,1,0");
inline constexpr double kPhotoX = -150, kPhotoY = 20;

// A site plan as a partner's JWW drawing holds one, on A2, with a photo
// bundled in it: a line, the text "敷地", and the text kPhotoText at
// (kPhotoX, kPhotoY) on layer 1-2, a record of a curve, whose photo
// (SmallPhotoJpeg) the file's picture list holds under `imageName`.
inline JwwDocument PartnersSitePlan(const QByteArray& imageName = "%temp%site.jpg")
{
    JwwDocument doc = NewDoc();
    doc.JwwSen = {Sen(-200, -100, 200, -100)};
    CDataMoji photo = Moji(kPhotoX, kPhotoY, kPhotoText, 2.5, 2.5, 0, Head(1, 1, 1, 2));
    photo.Root.m_lGroup = 3;
    photo.m_nMojiShu = 2;
    doc.JwwMoji = {Moji(0, 0, QStringLiteral(u"敷地")), photo};
    const QByteArray jpeg = SmallPhotoJpeg();
    doc.JwwImage = {CDataBundleImage{JwString(imageName), uint32_t(jpeg.size()), jpeg}};
    return doc;
}

// So many lines that the file counts its records in the long form, and a
// save writes the lines as they come, before the other kinds.
inline void AddLinesForTheLongForm(JwwDocument& doc)
{
    for (int i = 0; i < 70000; ++i)
        doc.JwwSen.push_back(Sen(i * 0.001, 100, i * 0.001 + 1, 101));
}

} // namespace jwwdraw
