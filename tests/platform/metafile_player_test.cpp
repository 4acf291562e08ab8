#include "platform/metafile_player.h"

#include "platform/byte_io.h"
#include "platform/gdi_canvas.h"
#include "platform/metafile_bitmap.h"
#include "platform/metafile_header.h"

#include <gtest/gtest.h>

#include "support/gui_app.h"

#include <QImage>
#include <QPainter>
#include <QPicture>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

namespace metafile_player_test {

using namespace platform;

namespace {

constexpr TColor kRed = 0x0000FF;
constexpr TColor kGreen = 0x00FF00;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kBlack = 0x000000;

// ---- Windows metafile fixtures ----

class Wmf {
public:
    // A record of 16-bit words.
    Wmf& rec(std::uint16_t function, std::initializer_list<int> words)
    {
        ByteWriter w;
        for (int v : words)
            w.i16(std::int16_t(v));
        return raw(function, w.data());
    }
    // A record of raw parameter bytes (padded to whole words).
    Wmf& raw(std::uint16_t function, QByteArray params)
    {
        if (params.size() % 2)
            params.append('\0');
        body_.u32(std::uint32_t(3 + params.size() / 2));
        body_.u16(function);
        body_.bytes(params);
        return *this;
    }
    Wmf& windowOrg(int x, int y) { return rec(0x020B, {y, x}); }
    Wmf& windowExt(int x, int y) { return rec(0x020C, {y, x}); }
    Wmf& rectangle(int l, int t, int r, int b) { return rec(0x041B, {b, r, t, l}); }
    Wmf& ellipse(int l, int t, int r, int b) { return rec(0x0418, {b, r, t, l}); }
    Wmf& moveTo(int x, int y) { return rec(0x0214, {y, x}); }
    Wmf& lineTo(int x, int y) { return rec(0x0213, {y, x}); }
    Wmf& select(int index) { return rec(0x012D, {index}); }
    Wmf& brush(TColor color, int style = 0)
    {
        ByteWriter w;
        w.u16(std::uint16_t(style));
        w.u32(color);
        w.u16(0);
        return raw(0x02FC, w.data());
    }
    Wmf& pen(TColor color, int width, int style = 0)
    {
        ByteWriter w;
        w.u16(std::uint16_t(style));
        w.i16(std::int16_t(width));
        w.i16(0);
        w.u32(color);
        return raw(0x02FA, w.data());
    }
    Wmf& font(int height, const char* face)
    {
        ByteWriter w;
        w.i16(std::int16_t(height));
        for (int i = 0; i < 4; ++i)
            w.i16(i == 3 ? 400 : 0); // width, escapement, orientation, weight
        w.zeros(8);
        QByteArray name(face);
        name.resize(32, '\0');
        w.bytes(name);
        return raw(0x02FB, w.data());
    }
    Wmf& poly(std::uint16_t function, std::initializer_list<int> xy)
    {
        ByteWriter w;
        w.u16(std::uint16_t(xy.size() / 2));
        for (int v : xy)
            w.i16(std::int16_t(v));
        return raw(function, w.data());
    }
    Wmf& polygon(std::initializer_list<int> xy) { return poly(0x0324, xy); }
    Wmf& polyline(std::initializer_list<int> xy) { return poly(0x0325, xy); }

    // With the placeable header giving the frame, at 1000 units to the inch.
    QByteArray placeable(int l, int t, int r, int b, int objects = 8) const
    {
        ByteWriter w;
        w.u32(0x9AC6CDD7u);
        w.u16(0);
        w.i16(std::int16_t(l));
        w.i16(std::int16_t(t));
        w.i16(std::int16_t(r));
        w.i16(std::int16_t(b));
        w.u16(1000);
        w.u32(0);
        std::uint16_t sum = 0;
        for (int k = 0; k < 10; ++k)
            sum ^= LoadLittleEndian<std::uint16_t>(
                reinterpret_cast<const unsigned char*>(w.data().constData()) + 2 * k);
        w.u16(sum);
        w.bytes(plain(objects));
        return w.take();
    }
    QByteArray plain(int objects = 8) const
    {
        ByteWriter w;
        w.u16(1);
        w.u16(9);
        w.u16(0x0300);
        w.u32(0);
        w.u16(std::uint16_t(objects));
        w.u32(0);
        w.u16(0);
        w.bytes(body_.data());
        w.u32(3); // the end record
        w.u16(0);
        return w.take();
    }

private:
    ByteWriter body_;
};

// ---- Enhanced metafile fixtures: a reference device of 10 pixels to the
// millimetre, so that logical units of the text mapping are 0.1 mm ----

class Emf {
public:
    Emf& rec(std::uint32_t type, std::initializer_list<std::int32_t> values)
    {
        ByteWriter w;
        for (std::int32_t v : values)
            w.i32(v);
        return raw(type, w.data());
    }
    Emf& raw(std::uint32_t type, QByteArray params)
    {
        while (params.size() % 4)
            params.append('\0');
        body_.u32(type);
        body_.u32(std::uint32_t(8 + params.size()));
        body_.bytes(params);
        ++records_;
        return *this;
    }
    Emf& brush(int index, TColor color, int style = 0)
    {
        return rec(39, {index, style, std::int32_t(color), 0});
    }
    Emf& pen(int index, TColor color, int width, int style = 0)
    {
        return rec(38, {index, style, width, 0, std::int32_t(color)});
    }
    Emf& select(std::uint32_t index) { return rec(37, {std::int32_t(index)}); }
    Emf& rectangle(int l, int t, int r, int b) { return rec(43, {l, t, r, b}); }
    Emf& transform(float m11, float m12, float m21, float m22, float dx, float dy, int mode = -1)
    {
        ByteWriter w;
        for (float f : {m11, m12, m21, m22, dx, dy})
            w.f32(f);
        if (mode >= 0)
            w.u32(std::uint32_t(mode));
        return raw(mode >= 0 ? 36 : 35, w.data());
    }
    Emf& polygon(std::initializer_list<int> xy, std::uint32_t type = 3)
    {
        ByteWriter w;
        w.zeros(16);
        w.u32(std::uint32_t(xy.size() / 2));
        for (int v : xy)
            w.i32(v);
        return raw(type, w.data());
    }

    // Frame in 0.01 mm: (0, 0)-(10000, 10000), 1000 by 1000 reference pixels.
    QByteArray build(int handles = 8) const
    {
        ByteWriter w;
        w.u32(1);
        w.u32(88);
        for (int v : {0, 0, 999, 999, 0, 0, 10000, 10000})
            w.i32(v);
        w.u32(0x464D4520u);
        w.u32(0x10000);
        w.u32(std::uint32_t(88 + body_.size() + 20));
        w.u32(std::uint32_t(records_ + 2));
        w.u16(std::uint16_t(handles));
        w.u16(0);
        w.u32(0);
        w.u32(0);
        w.u32(0);
        w.i32(1000);
        w.i32(1000);
        w.i32(100);
        w.i32(100);
        w.bytes(body_.data());
        for (std::uint32_t v : {14u, 20u, 0u, 16u, 20u})
            w.u32(v);
        return w.take();
    }

private:
    ByteWriter body_;
    int records_ = 0;
};

// A packed 24-bit bitmap, rows given top first.
QByteArray Dib24(const std::vector<std::vector<TColor>>& rowsTopFirst)
{
    const int h = int(rowsTopFirst.size()), w = int(rowsTopFirst[0].size());
    ByteWriter b;
    b.u32(40);
    b.i32(w);
    b.i32(h);
    b.u16(1);
    b.u16(24);
    b.zeros(24);
    for (int y = h - 1; y >= 0; --y) {
        int n = 0;
        for (TColor c : rowsTopFirst[std::size_t(y)]) {
            b.u8(std::uint8_t(c >> 16));
            b.u8(std::uint8_t(c >> 8));
            b.u8(std::uint8_t(c));
            n += 3;
        }
        b.zeros(std::size_t((4 - n % 4) % 4));
    }
    return b.take();
}

class MetafilePicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        img = QImage(100, 100, QImage::Format_RGB32);
        img.fill(TColorToRgb(clWhite));
        ASSERT_TRUE(canvas.begin(&img));
    }
    bool play(const QByteArray& bytes, int x1 = 0, int y1 = 0, int x2 = 100, int y2 = 100)
    {
        return PlayMetafile(canvas, bytes, x1, y1, x2, y2);
    }
    TColor at(int x, int y) const { return RgbToTColor(img.pixel(x, y)); }
    int count(TColor c, QRect area = QRect(0, 0, 100, 100)) const
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += at(x, y) == c;
        return n;
    }

    QImage img;
    GdiCanvas canvas;
};

// ---------------------------------------------------------------------------

TEST_F(MetafilePicture, TheWindowLandsOnTheRectangleAsTheMappingSays)
{
    struct Case {
        const char* name;
        std::function<void(Wmf&)> setup; // records before the red rectangle
        QRect target;                    // left, top, right, bottom as corners
        QPoint red, white;
    };
    // The red square spans 100 .. 500 of a 1000-unit frame.
    const std::vector<Case> cases = {
        {"frame onto the whole image", {}, QRect(QPoint(0, 0), QPoint(100, 100)), {30, 30}, {60, 60}},
        {"moved rectangle", {}, QRect(QPoint(20, 10), QPoint(120, 110)), {50, 40}, {25, 15}},
        {"half the size", {}, QRect(QPoint(0, 0), QPoint(50, 50)), {20, 20}, {30, 30}},
        {"corners reversed in x mirror it", {}, QRect(QPoint(100, 0), QPoint(0, 100)), {70, 30}, {30, 30}},
        {"corners reversed in y mirror it", {}, QRect(QPoint(0, 100), QPoint(100, 0)), {30, 70}, {30, 30}},
        {"the records' own window wins",
         [](Wmf& w) { w.windowOrg(0, 0).windowExt(2000, 2000); },
         QRect(QPoint(0, 0), QPoint(100, 100)), {15, 15}, {30, 30}},
        {"a window with y up",
         [](Wmf& w) { w.windowOrg(0, 1000).windowExt(1000, -1000); },
         QRect(QPoint(0, 0), QPoint(100, 100)), {30, 70}, {30, 30}},
        {"an offset origin",
         [](Wmf& w) { w.windowOrg(100, 100); },
         QRect(QPoint(0, 0), QPoint(100, 100)), {20, 20}, {45, 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        img.fill(TColorToRgb(clWhite));
        Wmf w;
        if (c.setup)
            c.setup(w);
        w.brush(kRed).select(0).rectangle(100, 100, 500, 500);
        // QRect's right() is one less than the corner given.
        ASSERT_TRUE(play(w.placeable(0, 0, 1000, 1000), c.target.left(), c.target.top(),
                         c.target.right() + 1, c.target.bottom() + 1));
        EXPECT_EQ(at(c.red.x(), c.red.y()), kRed);
        EXPECT_EQ(at(c.white.x(), c.white.y()), clWhite);
    }
}

TEST_F(MetafilePicture, APlainWindowsMetafileTakesItsFrameFromItsWindow)
{
    Wmf w;
    w.windowOrg(0, 0).windowExt(200, 200).brush(kBlue).select(0).rectangle(0, 0, 100, 100);
    ASSERT_TRUE(play(w.plain()));
    EXPECT_EQ(at(25, 25), kBlue);
    EXPECT_EQ(at(75, 75), clWhite);
    const QImage before = img.copy();

    // Without a window there is no frame to stretch.
    Wmf none;
    none.brush(kBlue).select(0).rectangle(0, 0, 100, 100);
    EXPECT_FALSE(play(none.plain()));
    EXPECT_EQ(img, before);
}

TEST_F(MetafilePicture, PensDrawInTheirColourAndScaledWidth)
{
    Wmf w;
    w.pen(kBlue, 0).select(0).moveTo(0, 500).lineTo(1000, 500);
    w.pen(kGreen, 60).select(1).polyline({500, 0, 500, 1000});
    // A null pen draws no outline round the red square.
    w.pen(kBlack, 0, 5).select(2).brush(kRed).select(3).rectangle(700, 700, 900, 900);
    ASSERT_TRUE(play(w.placeable(0, 0, 1000, 1000)));
    EXPECT_EQ(at(20, 50), kBlue);
    EXPECT_EQ(count(kBlue, QRect(20, 45, 1, 10)), 1); // one pixel wide
    // 60 units of 1000 on 100 pixels: six pixels wide.
    const int green = count(kGreen, QRect(40, 20, 20, 1));
    EXPECT_GE(green, 5);
    EXPECT_LE(green, 7);
    EXPECT_EQ(at(70, 70), kRed);
    EXPECT_EQ(count(kBlack), 0);
}

TEST_F(MetafilePicture, EllipsesArcsAndPolygonsFill)
{
    Wmf w;
    w.pen(kGreen, 0, 5).select(0).brush(kGreen).select(1).ellipse(200, 200, 800, 800);
    ASSERT_TRUE(play(w.placeable(0, 0, 1000, 1000)));
    EXPECT_EQ(at(50, 50), kGreen);
    EXPECT_EQ(at(22, 22), clWhite); // inside the box, outside the ellipse
    EXPECT_EQ(at(50, 21), kGreen);
    EXPECT_EQ(at(21, 50), kGreen);

    // A pie of the upper right quarter: counter-clockwise from the ray to
    // the right to the ray upwards.
    img.fill(TColorToRgb(clWhite));
    Wmf pie;
    pie.brush(kRed).select(0).rec(0x081A, {0, 500, 500, 1000, 1000, 1000, 0, 0});
    ASSERT_TRUE(play(pie.placeable(0, 0, 1000, 1000)));
    EXPECT_EQ(at(70, 30), kRed);
    EXPECT_EQ(at(30, 30), clWhite);
    EXPECT_EQ(at(30, 70), clWhite);
    EXPECT_EQ(at(70, 70), clWhite);

    // Two squares round the same way: a hole by the alternate rule, filled
    // by the winding rule.
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        img.fill(TColorToRgb(clWhite));
        Wmf p;
        ByteWriter params;
        params.u16(2);
        params.u16(4);
        params.u16(4);
        for (int v : {100, 100, 900, 100, 900, 900, 100, 900, 300, 300, 700, 300, 700, 700, 300, 700})
            params.i16(std::int16_t(v));
        p.rec(0x0106, {mode}).brush(kBlue).select(0).raw(0x0538, params.data());
        ASSERT_TRUE(play(p.placeable(0, 0, 1000, 1000)));
        EXPECT_EQ(at(20, 50), kBlue);
        EXPECT_EQ(at(50, 50), mode == 1 ? clWhite : kBlue);
    }

    // A polygon record.
    img.fill(TColorToRgb(clWhite));
    Wmf tri;
    tri.brush(kRed).select(0).polygon({0, 0, 1000, 0, 0, 1000});
    ASSERT_TRUE(play(tri.placeable(0, 0, 1000, 1000)));
    EXPECT_EQ(at(20, 20), kRed);
    EXPECT_EQ(at(80, 80), clWhite);
}

TEST_F(MetafilePicture, HatchedBrushesDrawLinesEightPixelsApart)
{
    struct Case {
        int hatch;
        bool opaque;
        int lines;       // hatch lines crossing the middle row or column
        bool horizontal; // whether they cross the middle column
    };
    const std::vector<Case> cases = {
        {0, false, 7, true}, {1, false, 7, false}, {3, false, 8, false}, {0, true, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hatch * 10 + c.opaque);
        img.fill(TColorToRgb(clWhite));
        Wmf w;
        w.rec(0x0102, {c.opaque ? 2 : 1}).rec(0x0201, {0x00FF, 0}); // back colour red
        w.pen(kBlack, 0, 5).select(0).brush(kBlue, 2).select(1);
        // The brush's hatch style follows its colour.
        w.raw(0x02FC, [&] {
            ByteWriter b;
            b.u16(2);
            b.u32(kBlue);
            b.u16(std::uint16_t(c.hatch));
            return b.take();
        }()).select(2);
        w.rectangle(200, 200, 800, 800);
        ASSERT_TRUE(play(w.placeable(0, 0, 1000, 1000)));
        const QRect probe = c.horizontal ? QRect(50, 20, 1, 60) : QRect(20, 50, 60, 1);
        EXPECT_EQ(count(kBlue, probe), c.lines);
        EXPECT_EQ(count(kBlue, QRect(0, 0, 100, 19)), 0); // nothing outside the figure
        EXPECT_EQ(count(kRed), c.opaque ? 60 * 60 - count(kBlue) : 0);
    }
}

TEST_F(MetafilePicture, TextAndBitmapsShow)
{
    Wmf w;
    w.rec(0x0209, {0x00FF, 0}); // red text
    w.rec(0x0102, {1});         // transparent background
    w.font(-300, "Sans").select(0);
    QByteArray text("MW");
    ByteWriter params;
    params.u16(std::uint16_t(text.size()));
    params.bytes(text);
    params.i16(100); // y, x
    params.i16(100);
    w.raw(0x0521, params.data());
    ASSERT_TRUE(play(w.placeable(0, 0, 1000, 1000)));
    EXPECT_GT(count(kRed, QRect(10, 10, 40, 35)), 10);
    EXPECT_EQ(count(kRed, QRect(0, 50, 100, 50)), 0);

    // A 2 x 2 bitmap stretched over the lower half, mirrored in the frame
    // when the rectangle is.
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        img.fill(TColorToRgb(clWhite));
        Wmf b;
        ByteWriter dib;
        dib.u32(0x00CC0020);
        dib.u16(0);
        for (int v : {2, 2, 0, 0, 500, 1000, 500, 0}) // source h, w, y, x; dest h, w, y, x
            dib.i16(std::int16_t(v));
        dib.bytes(Dib24({{kRed, kGreen}, {kBlue, kBlack}}));
        b.raw(0x0F43, dib.data());
        ASSERT_TRUE(mirrored ? play(b.placeable(0, 0, 1000, 1000), 100, 0, 0, 100)
                             : play(b.placeable(0, 0, 1000, 1000)));
        EXPECT_EQ(at(25, 20), clWhite);
        EXPECT_EQ(at(25, 60), mirrored ? kGreen : kRed);
        EXPECT_EQ(at(75, 60), mirrored ? kRed : kGreen);
        EXPECT_EQ(at(25, 90), mirrored ? kBlack : kBlue);
        EXPECT_EQ(at(75, 90), mirrored ? kBlue : kBlack);
    }
}

TEST_F(MetafilePicture, SaveAndRestoreBringBackToolsAndMapping)
{
    Wmf w;
    w.brush(kRed).brush(kBlue).select(0);
    w.rec(0x001E, {});                                   // save: red brush, frame window
    w.select(1).windowOrg(0, 0).windowExt(2000, 2000);  // blue, everything halved
    w.rectangle(0, 0, 400, 400);                         // blue at 0 .. 20
    w.rec(0x0127, {-1});                                 // restore
    w.rectangle(600, 600, 1000, 1000);                   // red at 60 .. 100
    w.rec(0x0127, {-1});                                 // nothing saved: no change
    w.rectangle(600, 0, 1000, 400);                      // still red
    ASSERT_TRUE(play(w.placeable(0, 0, 1000, 1000)));
    EXPECT_EQ(at(10, 10), kBlue);
    EXPECT_EQ(at(30, 30), clWhite);
    EXPECT_EQ(at(80, 80), kRed);
    EXPECT_EQ(at(80, 20), kRed);

    // Deleting an object frees its slot for the next one.
    img.fill(TColorToRgb(clWhite));
    Wmf d;
    d.brush(kRed).brush(kBlue).rec(0x01F0, {0}).brush(kGreen).select(0).rectangle(0, 0, 1000, 1000);
    ASSERT_TRUE(play(d.placeable(0, 0, 1000, 1000)));
    EXPECT_EQ(at(50, 50), kGreen);
}

TEST_F(MetafilePicture, EnhancedMetafilesMapTransformAndFillPaths)
{
    // The frame is 1000 reference pixels: 10 to a pixel of the image.
    Emf e;
    e.brush(1, kRed).select(1).rec(37, {int(0x80000008u)}) // the null pen
        .rectangle(100, 100, 500, 500);
    ASSERT_TRUE(play(e.build()));
    EXPECT_EQ(at(30, 30), kRed);
    EXPECT_EQ(at(10, 10), kRed);
    EXPECT_EQ(at(60, 60), clWhite);

    struct Case {
        const char* name;
        std::function<void(Emf&)> setup;
        QPoint red, white;
    };
    const std::vector<Case> cases = {
        {"a world transform moves", [](Emf& m) { m.transform(1, 0, 0, 1, 500, 0); }, {70, 30}, {30, 30}},
        {"a world transform turns",
         // A quarter turn about the origin, then to the right: x' = 1000 - y, y' = x.
         [](Emf& m) { m.transform(0, 1, -1, 0, 1000, 0); }, {70, 30}, {30, 30}},
        {"a modified transform acts before the current one",
         [](Emf& m) { m.transform(1, 0, 0, 1, 0, 500).transform(2, 0, 0, 2, 0, 0, 2); },
         {50, 90}, {30, 30}},
        {"the identity is put back",
         [](Emf& m) { m.transform(1, 0, 0, 1, 500, 500).transform(1, 0, 0, 1, 0, 0, 1); },
         {30, 30}, {70, 70}},
        {"an anisotropic window",
         [](Emf& m) { m.rec(17, {8}).rec(9, {2000, 2000}).rec(11, {1000, 1000}); },
         {15, 15}, {30, 30}},
        {"a metric mapping has y up",
         // 0.1 mm units: 100 .. 500 is 10 .. 50 mm, 100 .. 500 reference
         // pixels above the viewport origin placed at the bottom.
         [](Emf& m) { m.rec(17, {2}).rec(12, {0, 1000}); }, {30, 70}, {30, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        img.fill(TColorToRgb(clWhite));
        Emf m;
        c.setup(m);
        m.brush(1, kRed).select(1).rec(37, {int(0x80000008u)}).rectangle(100, 100, 500, 500);
        ASSERT_TRUE(play(m.build()));
        EXPECT_EQ(at(c.red.x(), c.red.y()), kRed);
        EXPECT_EQ(at(c.white.x(), c.white.y()), clWhite);
    }

    // A path of two lines closed and filled; then stroked in blue.
    img.fill(TColorToRgb(clWhite));
    Emf p;
    p.brush(1, kGreen).select(1).pen(2, kBlue, 0).select(2);
    p.rec(59, {}).rec(27, {0, 0}).rec(54, {1000, 0}).rec(54, {0, 1000}).rec(61, {}).rec(60, {});
    p.rec(62, {0, 0, 0, 0});
    p.rec(59, {}).rec(27, {0, 990}).rec(54, {1000, 990}).rec(60, {}).rec(64, {0, 0, 0, 0});
    ASSERT_TRUE(play(p.build()));
    EXPECT_EQ(at(20, 20), kGreen);
    EXPECT_EQ(at(80, 80), clWhite);
    EXPECT_EQ(at(50, 99), kBlue);
    EXPECT_EQ(count(kBlue, QRect(0, 0, 100, 90)), 0); // filling drew no outline
}

TEST_F(MetafilePicture, EnhancedCurvesRunTheWayTheyAreAsked)
{
    // A circle of radius 400 about the middle (the image's 50, 50 and 40).
    auto quadrants = [&] {
        // Which quarters of the circle have ink: upper right, upper left,
        // lower left, lower right.
        std::string q;
        q += count(kBlue, QRect(55, 0, 45, 45)) > 0 ? 'R' : '-';
        q += count(kBlue, QRect(0, 0, 45, 45)) > 0 ? 'L' : '-';
        q += count(kBlue, QRect(0, 55, 45, 45)) > 0 ? 'l' : '-';
        q += count(kBlue, QRect(55, 55, 45, 45)) > 0 ? 'r' : '-';
        return q;
    };
    struct Case {
        const char* name;
        std::function<void(Emf&)> draw;
        std::string quarters;
    };
    const std::vector<Case> cases = {
        {"an arc from the right to the top",
         [](Emf& m) { m.rec(45, {100, 100, 900, 900, 900, 500, 500, 0}); }, "R---"},
        {"the same arc clockwise",
         [](Emf& m) { m.rec(57, {2}).rec(45, {100, 100, 900, 900, 900, 500, 500, 0}); }, "-Llr"},
        {"with y up the arc still turns counter-clockwise on the picture",
         [](Emf& m) {
             m.rec(17, {8}).rec(9, {1000, -1000}).rec(11, {1000, 1000}).rec(10, {0, 1000});
             m.rec(45, {100, 100, 900, 900, 900, 500, 500, 1000});
         },
         "R---"},
        {"an angle arc of a quarter from the left, after a line from the middle",
         [](Emf& m) {
             ByteWriter a;
             a.i32(500);
             a.i32(500);
             a.u32(400);
             a.f32(180);
             a.f32(90);
             m.rec(27, {500, 500}).raw(41, a.data());
         },
         "--l-"},
        {"a curve through the upper half",
         [](Emf& m) { m.polygon({100, 500, 100, -30, 900, -30, 900, 500}, 2); }, "RL--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        img.fill(TColorToRgb(clWhite));
        Emf m;
        m.pen(1, kBlue, 0).select(1);
        c.draw(m);
        ASSERT_TRUE(play(m.build()));
        EXPECT_EQ(quadrants(), c.quarters);
    }
}

// A curve whose steps reach ten thousand million pixels: its control points
// lie 1000 units out under a world transform of 10^8, at 0.1 pixels to the
// unit. It leaves (10, 50) along its tangent towards the first control point
// and comes back along the last one's, so on the image it is a line to the
// right and a line down from that corner: its 64 steps (the most a curve is
// given) keep within a pixel or two of that, where a step count taken from
// the length as an integer broke to four steps that cut across.
TEST_F(MetafilePicture, ACurveReachingFarPastTheSurfaceKeepsItsShapeWhereItShows)
{
    Emf e;
    e.transform(1e8f, 0, 0, 1e8f, 100, 500);
    e.pen(1, kBlack, 0).select(1);
    e.polygon({0, 0, 1000, 0, 0, 1000, 0, 0}, 2); // a cubic curve
    ASSERT_TRUE(play(e.build()));
    // The first step ends at B(1/64) = 1000 (3 (63/64)^2 / 64, 3 (63/64) / 64^2),
    // a slope of 1/63: 80 pixels to the right it has come down 1.3.
    EXPECT_EQ(count(kBlack, QRect(90, 50, 1, 3)), 1);
    // The last step, from B(63/64), runs down as steeply: 45 pixels down it
    // is 0.7 to the right.
    EXPECT_EQ(count(kBlack, QRect(10, 95, 2, 1)), 1);
    // Nothing between them.
    EXPECT_EQ(count(kBlack, QRect(14, 54, 86, 46)), 0);
}

// Lines and areas towards a point two thousand million pixels out: the frame
// is played a reference pixel to an image pixel, and the far point lies four
// times as far to the right as down from the near one. On the image the line
// keeps that slope, 1/4, where a far point held at the bound on its own
// (both coordinates, or the one past the bound) turned it to nearly 1.
TEST_F(MetafilePicture, ALineOrAnAreaTowardsAFarPointKeepsItsDirectionWhereItShows)
{
    constexpr int kOut = 500000000; // past the bound in x only when times four
    const struct {
        const char* name;
        std::uint32_t type;
        std::vector<int> xy;
        QPoint ink, paper;
    } cases[] = {
        // From (10, 10): at x = 90 it has come down 80 / 4.
        {"a line", 4, {10, 10, 10 + 4 * kOut, 10 + kOut}, {90, 30}, {90, 84}},
        // A triangle from (10, 50) and (10, 90) out to the far point: its upper
        // side at x = 90 is at y = 70, its lower side off the image.
        {"an area", 3, {10, 50, 10 + 4 * kOut, 50 + kOut, 10, 90}, {90, 75}, {90, 65}},
        // The same with the far point first and last: a closing side cut too.
        {"an area closed at the far point", 3, {10 + 4 * kOut, 50 + kOut, 10, 90, 10, 50},
         {90, 75}, {90, 65}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        img.fill(TColorToRgb(clWhite));
        Emf e;
        e.pen(1, kBlack, 0).select(1).brush(2, kBlack).select(2);
        ByteWriter w;
        w.zeros(16);
        w.u32(std::uint32_t(c.xy.size() / 2));
        for (int v : c.xy)
            w.i32(v);
        e.raw(c.type, w.data());
        ASSERT_TRUE(play(e.build(), 0, 0, 1000, 1000));
        EXPECT_EQ(at(c.ink.x(), c.ink.y()), kBlack);
        EXPECT_EQ(at(c.paper.x(), c.paper.y()), clWhite);
    }
}

// A path recorded under a world transform multiplied past the largest
// double: its points are no numbers, and neither its area nor its outline
// is drawn, as no other figure of such points is.
TEST_F(MetafilePicture, APathOfPointsThatAreNoNumbersIsNotDrawn)
{
    Emf e;
    e.pen(1, kBlack, 0).select(1).brush(2, kRed).select(2);
    for (int i = 0; i < 12; ++i)
        e.transform(3e38f, 0, 0, 3e38f, 0, 0, 2);
    e.rec(59, {}).rec(27, {100, 100}).rec(54, {900, 100}).rec(54, {500, 900}).rec(61, {});
    e.rec(60, {}).rec(63, {0, 0, 0, 0}); // filled and stroked
    ASSERT_TRUE(play(e.build()));
    EXPECT_EQ(count(clWhite), 100 * 100);
}

TEST_F(MetafilePicture, EnhancedTextAndBitmaps)
{
    // Red text, baseline aligned, 30 pixels high at (100, 500) of the frame.
    Emf e;
    ByteWriter font;
    font.u32(1);
    font.i32(-300);
    font.zeros(12);
    font.i32(400);
    font.zeros(8);
    const QString face = "Sans";
    for (int i = 0; i < 32; ++i)
        font.u16(i < face.size() ? face[i].unicode() : 0);
    e.raw(82, font.data()).select(1).rec(24, {int(kRed)}).rec(18, {1}).rec(22, {24});
    ByteWriter text;
    text.zeros(16);
    text.u32(1);
    text.f32(1);
    text.f32(1);
    text.i32(100);
    text.i32(500);
    text.u32(2);
    text.u32(76); // string offset from the record's start
    text.u32(0);
    text.zeros(16);
    text.u32(0);
    text.u16('M');
    text.u16('W');
    e.raw(84, text.data());
    ASSERT_TRUE(play(e.build()));
    EXPECT_GT(count(kRed, QRect(5, 25, 40, 25)), 10);
    EXPECT_EQ(count(kRed, QRect(0, 52, 100, 48)), 0); // nothing below the base line

    // A bitmap stretched by its bits' record, whole and in part (the source
    // origin of a bitmap stored bottom first is its lower left corner); a
    // missing bitmap fills with the brush.
    img.fill(TColorToRgb(clWhite));
    Emf b;
    const QByteArray dib = Dib24({{kRed, kGreen}, {kBlue, kBlack}});
    auto stretchDiBits = [&](std::initializer_list<int> destSource, int w, int h) {
        ByteWriter s;
        s.zeros(16);
        for (int v : destSource) // x, y of the destination; x, y, w, h of the source
            s.i32(v);
        s.u32(80);
        s.u32(40);
        s.u32(120);
        s.u32(std::uint32_t(dib.size() - 40));
        s.u32(0);
        s.u32(0x00CC0020);
        s.i32(w);
        s.i32(h);
        s.bytes(dib);
        b.raw(81, s.data());
    };
    stretchDiBits({0, 0, 0, 0, 2, 2}, 1000, 500);
    stretchDiBits({0, 800, 1, 0, 1, 1}, 200, 200);  // the lower right pixel
    stretchDiBits({200, 800, 0, 1, 2, 1}, 400, 200); // the upper row
    ByteWriter blt;
    blt.zeros(16);
    for (int v : {0, 500, 1000, 300})
        blt.i32(v);
    blt.u32(0x00F00021);
    blt.zeros(8 + 24 + 4 + 4 + 16);
    b.brush(1, kGreen).select(1).raw(76, blt.data());
    ASSERT_TRUE(play(b.build()));
    EXPECT_EQ(at(25, 10), kRed);
    EXPECT_EQ(at(75, 10), kGreen);
    EXPECT_EQ(at(25, 40), kBlue);
    EXPECT_EQ(at(75, 40), kBlack);
    EXPECT_EQ(at(50, 75), kGreen);
    EXPECT_EQ(at(10, 90), kBlack);
    EXPECT_EQ(at(30, 90), kRed);
    EXPECT_EQ(at(50, 90), kGreen);
}

TEST_F(MetafilePicture, ThePictureStaysInItsRectangleAndLeavesTheCanvasAsItWas)
{
    canvas.Pen = TPen{kBlue, 3, psDot, pmCopy};
    canvas.Brush = TBrush{kGreen, bsClear};
    canvas.MoveTo(7, 9);
    canvas.SetClipRegion(QRegion(0, 0, 60, 100));
    Wmf w;
    w.brush(kRed).select(0).rectangle(-5000, -5000, 5000, 5000);
    ASSERT_TRUE(play(w.placeable(0, 0, 1000, 1000), 20, 20, 80, 80));
    EXPECT_EQ(count(kRed), 40 * 60);
    EXPECT_EQ(at(19, 50), clWhite);
    EXPECT_EQ(at(59, 50), kRed);
    EXPECT_EQ(at(60, 50), clWhite); // the caller's clip
    EXPECT_EQ(canvas.Pen, (TPen{kBlue, 3, psDot, pmCopy}));
    EXPECT_EQ(canvas.Brush, (TBrush{kGreen, bsClear}));
    EXPECT_EQ(canvas.PenPos(), QPoint(7, 9));
    ASSERT_TRUE(canvas.HasClip());
    EXPECT_EQ(canvas.ClipRegion(), QRegion(0, 0, 60, 100));
}

// Rectangles reaching millions of units past the frame, drawn with a pen of
// two units (under a pixel: the canvas's own clipped lines) and of two
// hundred (several pixels: strokes cut to the surface and clipped by the
// painter), behind a window extent of no height: whatever the mapping makes
// of them, the picture's rectangle is all they may paint, at every size.
TEST_F(MetafilePicture, FarFiguresOfAFlatWindowStayInTheirFrameAtEverySize)
{
    constexpr int kFar = 3000000;
    auto picture = [](int mapMode, int penWidth) {
        Emf e;
        if (mapMode)
            e.rec(17, {mapMode});
        e.rec(9, {1000, 0}).rec(11, {100, 100});
        e.pen(1, kBlack, penWidth).select(1).brush(2, kRed).select(2);
        e.rectangle(-kFar, -kFar, kFar, 100); // a band along the top
        e.rectangle(500, 500, kFar, kFar);    // from the middle out past the corner
        return e.build();
    };
    struct Size {
        int frame;
        int corner; // the middle of the frame: 8 + 500 * frame / 1000, a half rounded up
    };
    const Size sizes[] = {{32, 24}, {33, 25}, {64, 40}, {100, 58}};
    const struct {
        const char* name;
        int mapMode;
    } mappings[] = {{"the window ignored", 0}, {"anisotropic", 8}, {"isotropic", 7}};
    for (const int penWidth : {2, 200})
        for (const auto& mapping : mappings)
            for (const Size& size : sizes)
                for (const bool mirrored : {false, true}) {
                    SCOPED_TRACE(testing::Message() << mapping.name << ", frame " << size.frame
                                                    << (mirrored ? ", mirrored" : "") << ", pen "
                                                    << penWidth);
                    const int f = size.frame, lo = 8, hi = 8 + f;
                    QImage image(f + 16, f + 16, QImage::Format_RGB32);
                    image.fill(TColorToRgb(clWhite));
                    {
                        GdiCanvas onto(&image);
                        const QByteArray bytes = picture(mapping.mapMode, penWidth);
                        ASSERT_TRUE(mirrored ? PlayMetafile(onto, bytes, hi, hi, lo, lo)
                                             : PlayMetafile(onto, bytes, lo, lo, hi, hi));
                    }
                    auto at = [&](int x, int y) { return RgbToTColor(image.pixel(x, y)); };
                    int outside = 0;
                    for (int y = 0; y < image.height(); ++y)
                        for (int x = 0; x < image.width(); ++x)
                            if ((x < lo || x >= hi || y < lo || y >= hi) && at(x, y) != clWhite)
                                ++outside;
                    EXPECT_EQ(outside, 0);
                    if (mapping.mapMode || mirrored || penWidth != 2)
                        continue;
                    // Upright and unmapped, the figures land where the frame says.
                    const int c = size.corner;
                    EXPECT_EQ(at(lo + f / 4, lo), kRed); // inside the band
                    EXPECT_EQ(at(c, c + 2), kBlack);     // the corner's left side
                    EXPECT_EQ(at(c + 2, c), kBlack);     // and its top
                    EXPECT_EQ(at(c + 2, c + 2), kRed);   // its inside
                    EXPECT_EQ(at(hi - 1, hi - 1), kRed); // as far as the frame goes
                    EXPECT_EQ(at(c - 1, c + 2), clWhite);
                    EXPECT_EQ(at(c + 2, c - 1), clWhite);
                }
}

// The bytes of a picture whose hollow ellipse painted a pixel past the frame
// on both sides: a 0..999 picture behind a window extent of 1000 x 0, a
// 2-unit red pen, far rectangles, the stock hollow brush and one ellipse in
// the box (100, 132)-(900, 244). Kept as the file is, its stray lengths and
// its last record running past the end included.
QByteArray FrameBleedPicture()
{
    return QByteArray::fromHex(
        "01000000580000000000000000000000e7030000e70300000000000000000000"
        "102700001027000020454d460000010000000000000000001000000000000000"
        "0000000000000000e8030000e803000064000000640000000900000010000000"
        "e803000000000000260000001c00000001000000000000000200000000000000"
        "ff000000250000000c0000000100000027000000180000000200000025000000"
        "0c00000002000000250000000c000000050000801b0000001000000064000000"
        "64000000360000001000000084030000840300002b0000001800000064000000"
        "640007004000000000000000360000001000000084030000840300002b000000"
        "18000000c8000000c80000005802cc00580200002a0000001800000064000000"
        "f400000084030000840000006400070040000000000000003600000010000000"
        "84030000840300002b00000018000000c8000000e8030000e80300000a000000"
        "1000000000");
}

// The pixels not white in an image, outside the rectangle `keep`.
int InkOutside(const QImage& image, const QRect& keep)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!keep.contains(x, y) && RgbToTColor(image.pixel(x, y)) != clWhite)
                ++n;
    return n;
}

TEST_F(MetafilePicture, AFlatHollowEllipseStaysInItsBoxAndThePictureInItsFrameAtEverySize)
{
    const QByteArray fixture = FrameBleedPicture();
    ASSERT_EQ(fixture.size(), 357);
    // The same ellipse alone, with the file's header, window, pen and brush,
    // hollow and solid: its ink must stay in its box.
    auto alone = [](bool solid) {
        Emf e;
        e.rec(9, {1000, 0}).pen(1, kRed, 2).select(1);
        if (solid)
            e.brush(2, kBlue).select(2);
        else
            e.select(0x80000005u); // the stock hollow brush
        e.rec(42, {100, 244, 900, 132});
        return e.build();
    };
    for (const int f : {32, 64, 128, 320}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        const QRect frame(8, 8, f, f);
        auto played = [&](const QByteArray& bytes) {
            QImage image(f + 16, f + 16, QImage::Format_RGB32);
            image.fill(TColorToRgb(clWhite));
            GdiCanvas onto(&image);
            EXPECT_TRUE(PlayMetafile(onto, bytes, 8, 8, 8 + f, 8 + f));
            onto.end();
            return image;
        };
        EXPECT_EQ(InkOutside(played(fixture), frame), 0);

        // The box by hand: 8 + f * (100, 132)/1000 to 8 + f * (900, 244)/1000;
        // the pen, under a pixel wide, may reach a pixel past it.
        const double l = 8 + 0.1 * f, r = 8 + 0.9 * f, t = 8 + 0.132 * f, b = 8 + 0.244 * f;
        const QRect box(QPoint(int(std::floor(l)) - 1, int(std::floor(t)) - 1),
                        QPoint(int(std::ceil(r)), int(std::ceil(b))));
        for (const bool solid : {false, true}) {
            SCOPED_TRACE(solid ? "solid" : "hollow");
            const QImage image = played(alone(solid));
            EXPECT_EQ(InkOutside(image, box), 0);
            // All of the ellipse is there: its ends and its top and bottom.
            const int cx = int(8 + 0.5 * f), cy = int(8 + 0.188 * f);
            auto red = [&](int x, int y) { return RgbToTColor(image.pixel(x, y)) == kRed; };
            auto redInColumns = [&](int x0, int x1) {
                for (int x = x0; x <= x1; ++x)
                    for (int y = box.top(); y <= box.bottom(); ++y)
                        if (red(x, y))
                            return true;
                return false;
            };
            auto redInRows = [&](int y0, int y1) {
                for (int y = y0; y <= y1; ++y)
                    for (int x = cx - 1; x <= cx + 1; ++x)
                        if (red(x, y))
                            return true;
                return false;
            };
            EXPECT_TRUE(redInColumns(box.left(), int(std::ceil(l))));
            EXPECT_TRUE(redInColumns(int(std::floor(r)) - 1, box.right()));
            EXPECT_TRUE(redInRows(box.top(), int(std::ceil(t))));
            EXPECT_TRUE(redInRows(int(std::floor(b)) - 1, box.bottom()));
            const TColor middle = RgbToTColor(image.pixel(cx, cy));
            EXPECT_EQ(middle, solid ? kBlue : clWhite);
        }
    }
}

TEST_F(MetafilePicture, PlaysOnADeviceThatIsNoImage)
{
    // Exported pictures and printer pages are painted through Qt alone.
    canvas.end();
    QPicture recorded;
    recorded.setBoundingRect(QRect(0, 0, 100, 100));
    {
        GdiCanvas onPicture(&recorded);
        Wmf w;
        w.brush(kRed).select(0).rectangle(100, 100, 500, 500);
        w.pen(kBlue, 0).select(1).moveTo(0, 900).lineTo(1000, 900);
        ASSERT_TRUE(PlayMetafile(onPicture, w.placeable(0, 0, 1000, 1000), 0, 0, 100, 100));
    }
    QPainter painter(&img);
    painter.drawPicture(0, 0, recorded);
    painter.end();
    EXPECT_EQ(at(30, 30), kRed);
    EXPECT_EQ(at(60, 60), clWhite);
    EXPECT_EQ(at(50, 90), kBlue);
}

TEST_F(MetafilePicture, DamagedInputStopsWhereItIsDamaged)
{
    // What is not a metafile draws nothing.
    for (const QByteArray& junk : {QByteArray(), QByteArray("GIF89a........................"),
                                   QByteArray(100, '\0')}) {
        EXPECT_FALSE(play(junk));
    }
    EXPECT_EQ(count(clWhite), 100 * 100);

    // A polygon claiming more points than its record holds ends the
    // playback: the rectangle before it shows, the one after it does not.
    Wmf w;
    w.brush(kRed).select(0).rectangle(0, 0, 500, 500);
    ByteWriter bad;
    bad.u16(60000);
    for (int v : {0, 0, 1000, 0, 1000, 1000})
        bad.i16(std::int16_t(v));
    w.raw(0x0324, bad.data()).rectangle(500, 500, 1000, 1000);
    ASSERT_TRUE(play(w.placeable(0, 0, 1000, 1000)));
    EXPECT_EQ(at(25, 25), kRed);
    EXPECT_EQ(at(75, 75), clWhite);

    // The same in an enhanced metafile, and a string reaching past its record.
    img.fill(TColorToRgb(clWhite));
    Emf e;
    e.brush(1, kRed).select(1).rectangle(0, 0, 500, 500);
    ByteWriter poly;
    poly.zeros(16);
    poly.u32(0x20000000u);
    poly.i32(0);
    poly.i32(0);
    e.raw(3, poly.data()).rectangle(500, 500, 1000, 1000);
    ASSERT_TRUE(play(e.build()));
    EXPECT_EQ(at(25, 25), kRed);
    EXPECT_EQ(at(75, 75), clWhite);

    // Cut anywhere, a metafile plays what it holds up to the cut.
    Wmf whole;
    whole.brush(kRed).select(0).rectangle(0, 0, 500, 500).rectangle(500, 500, 1000, 1000);
    const QByteArray full = whole.placeable(0, 0, 1000, 1000);
    for (qsizetype n = 40; n < full.size(); ++n) {
        img.fill(TColorToRgb(clWhite));
        ASSERT_TRUE(play(full.left(n))) << n;
    }
    const QByteArray enhanced = e.build();
    for (qsizetype n = 88; n < enhanced.size(); ++n)
        ASSERT_TRUE(play(enhanced.left(n))) << n;

    // Random bytes behind sound headers neither crash nor read outside.
    std::mt19937 gen(7);
    for (int round = 0; round < 200; ++round) {
        QByteArray noise(256, '\0');
        for (char& c : noise)
            c = char(gen());
        play(Wmf().placeable(0, 0, 1000, 1000).left(40) + noise);
        play(Emf().build().left(88) + noise);
    }
}

TEST_F(MetafilePicture, AlphaAndTransparentBlitsLetTheBackgroundThrough)
{
    // A 2 x 1 bitmap (red, green) over the whole frame, by a record of the
    // bit-block family: its operation field is the raster operation, the
    // blending or the transparent colour.
    auto blit = [](std::uint32_t type, std::uint32_t operation, const QByteArray& dib) {
        ByteWriter r;
        r.zeros(16);
        for (int v : {0, 0, 1000, 1000})
            r.i32(v);
        r.u32(operation);
        r.zeros(8 + 24 + 4);
        r.u32(0);
        r.u32(108); // info offset: after the 108 bytes of fixed fields
        r.u32(40);
        r.u32(148);
        r.u32(std::uint32_t(dib.size() - 40));
        for (int v : {2, 1})
            r.i32(v);
        r.bytes(dib);
        Emf e;
        e.raw(type, r.data());
        return e.build();
    };
    ByteWriter argb;
    argb.u32(40);
    argb.i32(2);
    argb.i32(1);
    argb.u16(1);
    argb.u16(32);
    argb.zeros(24);
    argb.u32(0xFFFF0000u); // opaque red
    argb.u32(0x00000000u); // fully transparent
    const QByteArray rgb24 = Dib24({{kRed, kGreen}});
    struct Case {
        const char* name;
        QByteArray file;
        TColor left, right;
    };
    const std::vector<Case> cases = {
        {"a stretch copies", blit(77, 0x00CC0020, rgb24), kRed, kGreen},
        {"an alpha blend of the bitmap's alpha", blit(114, 0x01FF0000, argb.data()), kRed, clWhite},
        {"an alpha blend at half strength", blit(114, 0x00800000, rgb24), 0x7F7FFF, 0x7FFF7F},
        {"a transparent colour", blit(116, kGreen, rgb24), kRed, clWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        img.fill(TColorToRgb(clWhite));
        ASSERT_TRUE(play(c.file));
        auto near = [](TColor a, TColor b) {
            for (int shift : {0, 8, 16})
                if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 2)
                    return false;
            return true;
        };
        EXPECT_PRED2(near, at(25, 50), c.left);
        EXPECT_PRED2(near, at(75, 50), c.right);
    }
}

// A packed bitmap of 2 x 2 pixels: the header's fields after the size, then
// what follows the header (masks, colour table) and the rows.
QByteArray PackedDib(int height, int bits, std::uint32_t compression, std::uint32_t used,
                     const QByteArray& tail)
{
    ByteWriter b;
    b.u32(40);
    b.i32(2);
    b.i32(height);
    b.u16(1);
    b.u16(std::uint16_t(bits));
    b.u32(compression);
    b.zeros(12);
    b.u32(used);
    b.u32(0);
    b.bytes(tail);
    return b.take();
}

QByteArray Bytes(std::initializer_list<int> v)
{
    QByteArray out;
    for (int b : v)
        out.append(char(b));
    return out;
}

TEST(MetafileBitmap, DecodesEveryDepthItReads)
{
    // Every case shows red, green / blue, white (top row first).
    const QByteArray palette = Bytes({0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0});
    struct Case {
        const char* name;
        QByteArray dib;
    };
    const std::vector<Case> cases = {
        {"1 bit, bottom row first",
         // Two colours only: white and red, so the rows are red/white twice.
         PackedDib(2, 1, 0, 2, Bytes({255, 255, 255, 0, 0, 0, 255, 0}) +
                                   Bytes({0x80, 0, 0, 0, 0x80, 0, 0, 0}))},
        {"4 bits", PackedDib(2, 4, 0, 4, palette + Bytes({0x23, 0, 0, 0, 0x01, 0, 0, 0}))},
        {"8 bits, top row first",
         PackedDib(-2, 8, 0, 4, palette + Bytes({0, 1, 0, 0, 2, 3, 0, 0}))},
        {"16 bits, five to a channel",
         PackedDib(2, 16, 0, 0, Bytes({0x1F, 0, 0xFF, 0x7F, 0, 0x7C, 0xE0, 0x03}))},
        {"16 bits, masks of 5, 6 and 5",
         PackedDib(2, 16, 3, 0,
                   Bytes({0, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0}) +
                       Bytes({0x1F, 0, 0xFF, 0xFF, 0, 0xF8, 0xE0, 0x07}))},
        {"24 bits", PackedDib(2, 24, 0, 0,
                              Bytes({255, 0, 0, 255, 255, 255, 0, 0}) +
                                  Bytes({0, 0, 255, 0, 255, 0, 0, 0}))},
        {"32 bits after a colour table for palette devices",
         PackedDib(2, 32, 0, 1,
                   Bytes({9, 9, 9, 0}) + Bytes({255, 0, 0, 0, 255, 255, 255, 0}) +
                       Bytes({0, 0, 255, 0, 0, 255, 0, 0}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = DecodePackedDib(c.dib, false);
        ASSERT_EQ(image.size(), QSize(2, 2));
        const bool twoColours = std::string(c.name).starts_with("1 bit");
        EXPECT_EQ(RgbToTColor(image.pixel(0, 0)), kRed);
        EXPECT_EQ(RgbToTColor(image.pixel(1, 0)), twoColours ? clWhite : kGreen);
        EXPECT_EQ(RgbToTColor(image.pixel(0, 1)), twoColours ? kRed : kBlue);
        EXPECT_EQ(RgbToTColor(image.pixel(1, 1)), clWhite);
    }

    // Refused: rows missing, compression, palette indices, a size too large.
    const QByteArray rows24 = Bytes({255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0});
    EXPECT_TRUE(DecodePackedDib(PackedDib(2, 24, 0, 0, rows24.left(15)), false).isNull());
    EXPECT_TRUE(DecodePackedDib(PackedDib(2, 24, 1, 0, rows24), false).isNull());
    EXPECT_TRUE(DecodePackedDib(PackedDib(2, 8, 0, 4, palette + rows24), true).isNull());
    EXPECT_TRUE(DecodePackedDib(PackedDib(1 << 30, 1, 0, 2, rows24), false).isNull());
    EXPECT_TRUE(DecodePackedDib(PackedDib(2, 24, 0, 0, rows24).left(39), false).isNull());
}

TEST(MetafileHeader, ReadsBothKindsAndRefusesOthers)
{
    MetafileHeader h;
    ASSERT_TRUE(ReadMetafileHeader(Wmf().placeable(-10, -20, 300, 400, 5), h));
    EXPECT_FALSE(h.enhanced);
    EXPECT_TRUE(h.placeable);
    EXPECT_EQ(h.recordsStart, 40u);
    EXPECT_EQ(h.objectCount, 5);
    EXPECT_EQ(QRect(QPoint(h.frameLeft, h.frameTop), QPoint(h.frameRight, h.frameBottom)),
              QRect(QPoint(-10, -20), QPoint(300, 400)));
    EXPECT_EQ(h.unitsPerInch, 1000);
    EXPECT_TRUE(h.placeableChecksumMatches);
    // A frame changed behind the checksum's back: still read, told apart.
    QByteArray changed = Wmf().placeable(-10, -20, 300, 400, 5);
    changed[10] = char(changed[10] + 1);
    ASSERT_TRUE(ReadMetafileHeader(changed, h));
    EXPECT_EQ(h.frameRight, 301);
    EXPECT_FALSE(h.placeableChecksumMatches);

    ASSERT_TRUE(ReadMetafileHeader(Wmf().plain(3), h));
    EXPECT_FALSE(h.placeable);
    EXPECT_EQ(h.recordsStart, 18u);
    EXPECT_EQ(h.objectCount, 3);

    ASSERT_TRUE(ReadMetafileHeader(Emf().build(12), h));
    EXPECT_TRUE(h.enhanced);
    EXPECT_EQ(h.objectCount, 12);
    EXPECT_EQ(h.frameRight, 10000);
    EXPECT_EQ(h.devicePixelsX, 1000);
    EXPECT_EQ(h.deviceMillimetresY, 100);

    QByteArray badSignature = Emf().build();
    badSignature[40] = 'X';
    EXPECT_FALSE(ReadMetafileHeader(badSignature, h));
    EXPECT_FALSE(ReadMetafileHeader(Emf().build().left(87), h));
    EXPECT_FALSE(ReadMetafileHeader(Wmf().placeable(0, 0, 1, 1).left(39), h));
}

} // namespace

} // namespace metafile_player_test
