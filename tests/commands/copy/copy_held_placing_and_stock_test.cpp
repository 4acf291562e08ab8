// Placing held copy data on the canvas (a produced result once, the stock
// and figures again and again, with back-erase, range hatch and pitch
// copies), and the copy data through the clipboard stock: written relative
// to the base point with the placement's angle and factors, read back with
// the reading options (colours, line types, text styles, group scales), and
// a figure file's contents turned into copy data the same way.

#include "commands/copy/clip_stock.h"
#include "commands/copy/held_copy_placing.h"
#include "commands/figure_library/figure_file_saving.h"
#include "commands/undo/undo_delete.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/member_preview.h"
#include "canvas/notifications.h"
#include "canvas/slots/copy_slots.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "kernel/geometry/points.h"
#include "model/clipboard_transfer.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/notification_bus.h"
#include "support/canvas_view.h"
#include "support/canvas_with_bus.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace copy_held_placing_and_stock_test {

namespace {

class ClipStock : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(c.registry, c.services);
        c.MakeCanvas(
            [this](const QString&, int message) { posted.push_back(message - platform::WM_USER); });
        box().Fmessage_name = QStringLiteral("TFrame9");
        box().Resize(400, 300);
        box().All_Esc(false);
        box().FRing_han = 0;
        box().FGridview = 0;
        box().FPencol = 1;
        box().FPentyp = 1;
        box().FGrupe_Scale.fill(1);
        box().SunPo.b_x = box().SunPo.b_y = 1;
        canvastest::SetView(box(), 4, 1, -20, -20);
    }
    void TearDown() override { c.FreeCanvas(); }

    TcadBox& box() { return *c.box; }
    Tdrawinp& store() { return *box().MyDraw1; }

    // The stock as another instance would read it: header and records.
    struct Stock {
        int32_t count = 0;
        double angle = 0, bx = 0, by = 0;
        std::vector<Rdata> records;
        QStringList texts;
    };
    Stock readStock(uint8_t stockNo)
    {
        Stock s;
        TDDGObject o(clip);
        o.DataOutput(TRRmoziretu2{}, stockNo);
        s.count = o.Data_kazu();
        s.angle = o.kakudo();
        s.bx = o.Bai_x();
        s.by = o.Bai_y();
        platform::ByteReader rd = o.M().Reader();
        s.records.resize(static_cast<size_t>(s.count));
        for (Rdata& r : s.records)
            EXPECT_TRUE(model::ReadRdataImage(rd, r));
        EXPECT_TRUE(model::ReadStockStrings(rd, s.texts));
        return s;
    }

    platform::MemoryClipboardBackend backend;
    platform::Clipboard clip{backend};
    canvastest::CanvasWithBus c;
    std::vector<int> posted;
};

using Seg = std::array<double, 4>;

class HeldPlacing : public ClipStock {
protected:
    static Rdata PenLine(double x1, double y1, double x2, double y2, uint8_t typ = 1,
                         uint8_t col = 1)
    {
        Rdata r = storetest::Line(x1, y1, x2, y2);
        r.typ = typ;
        r.col = col;
        return r;
    }
    // A 10 x 10 square of back-erase lines (line type 2, colour 3) at (x, y).
    static std::vector<Rdata> Square(double x = 0, double y = 0)
    {
        std::vector<Rdata> out;
        const double c[5][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
        for (int i = 0; i < 4; ++i)
            out.push_back(PenLine(x + c[i][0], y + c[i][1], x + c[i + 1][0], y + c[i + 1][1], 2, 3));
        return out;
    }
    // Held copy data about the base point (0, 0), in the given mode.
    void hold(Sbuttontype mode, const std::vector<Rdata>& figures)
    {
        box().FButonType = mode;
        box().FB_Switch = _Bswitch::_off;
        box().P_Switch = true;
        store().CopyData_cls();
        for (const Rdata& r : figures)
            store().FCopydata.push_back(r);
        box().Dstart = {0, 0};
    }
    void drawing(const std::vector<Rdata>& figures)
    {
        for (const Rdata& r : figures)
            store().data_add(r);
        store().Dcls();
        store().sakugaahan_kei(box().left_x, box().left_y, box().Right_x, box().Right_y,
                               box().Fbairitu, false);
    }
    const ModeHandlers& handlers() { return c.registry.handlers(box().FButonType); }
    void move(double x, double y, ShiftState s = 0) { handlers().Move(box(), s, x, y); }
    void click(double x, double y, ShiftState s = ssLeft)
    {
        move(x, y);
        const ModeHandlers& h = handlers();
        h.Down(box(), s, x, y);
        h.Up(box(), 0, x, y);
        c.bus->flush();
    }
    std::vector<Seg> lines()
    {
        std::vector<Seg> out;
        for (const Rdata& f : store().Fdata)
            if (f.ztyp == DrSen)
                out.push_back({f.x1, f.y1, f.x2, f.y2});
        std::sort(out.begin(), out.end());
        return out;
    }
    bool has(double x1, double y1, double x2, double y2)
    {
        for (const Seg& s : lines())
            if (std::fabs(s[0] - x1) < 1e-9 && std::fabs(s[1] - y1) < 1e-9 &&
                std::fabs(s[2] - x2) < 1e-9 && std::fabs(s[3] - y2) < 1e-9)
                return true;
        return false;
    }
};

// ---- Writing ----

TEST_F(ClipStock, TheCopyDataGoesToTheChosenStockRelativeToTheBasePoint)
{
    Clip_Copy(box(), clip);
    EXPECT_FALSE(backend.contents()) << "empty copy data writes nothing";

    Rdata text = storetest::Text(store(), QStringLiteral(u"扉"));
    text.mx1 = 103, text.my1 = 204;
    text.s = 0;
    store().FCopydata.push_back(storetest::Line(100, 200, 110, 200));
    store().FCopydata.push_back(text);
    store().FDDStrList = QStringList{QStringLiteral(u"扉")};
    box().Dstart = {100, 200};
    box().SunPo.H_kakudo = 300;
    box().SunPo.Zikukaku = 90; // 390 is written as 30
    box().SunPo.b_x = 2;
    box().SunPo.b_y = 0.5;
    box().Fstock_no = 1;

    Clip_Copy(box(), clip);
    EXPECT_FALSE(clip.GetData(QStringLiteral("Rystock00")));
    const Stock s = readStock(1);
    ASSERT_EQ(s.count, 2);
    EXPECT_EQ(s.angle, 30);
    EXPECT_EQ(s.bx, 2);
    EXPECT_EQ(s.by, 0.5);
    EXPECT_EQ(s.records[0].x1, 0);
    EXPECT_EQ(s.records[0].y1, 0);
    EXPECT_EQ(s.records[0].x2, 10);
    EXPECT_EQ(s.records[1].mx1, 3);
    EXPECT_EQ(s.records[1].my1, 4);
    EXPECT_EQ(s.texts, QStringList{QStringLiteral(u"扉")});

    // Writing leaves the copy data and the placement as they were.
    EXPECT_EQ(store().FCopydata.Count(), 2);
    EXPECT_EQ(store().FCopydata[0].x1, 100);
    EXPECT_EQ(box().Dstart.x, 100);
    EXPECT_EQ(box().SunPo.H_kakudo, 300);
}

// ---- Placing held copy data ----

TEST_F(HeldPlacing, TheStockPlacesAtEveryClickPlusTheExtraShiftAndTheModeStays)
{
    hold(dtCopyTazuMen, {PenLine(0, 0, 10, 0)});
    box().FGrupe_Scale[0] = 50;
    box().SunPo.zuzure_x = 100; // 2 mm on the paper at 1:50
    click(30, 20);
    EXPECT_TRUE(has(32, 20, 42, 20));
    EXPECT_EQ(box().FButonType, dtCopyTazuMen);
    EXPECT_EQ(store().FCopydata.Count(), 1) << "the stock stays held";
    EXPECT_DOUBLE_EQ(box().SunPo.Fm_x, 30 * 50) << "the real displacement from the base point";
    EXPECT_DOUBLE_EQ(box().SunPo.Fm_y, 20 * 50);
    EXPECT_TRUE(box().P_Switch);

    // Shift + left is a left click; each placement is its own operation.
    click(-10, 5, ssLeft | ssShift);
    EXPECT_TRUE(has(-8, 5, 2, 5));
    EXPECT_EQ(store().Fdata.Count(), 2);
    EXPECT_TRUE(posted.empty()) << "the stock and figure modes post nothing";
    Undo2(box());
    EXPECT_EQ(lines(), (std::vector<Seg>{{32, 20, 42, 20}}));
}

TEST_F(HeldPlacing, RightClicksPlaceAtAReadPointOrPlaceNothingAndAskForThePopUp)
{
    drawing({PenLine(50, 50, 60, 50)});
    hold(dtCopyZukei, {PenLine(0, 0, 0, 5)});

    // Nothing near the cursor: no placement, the preview gone, the pop-up asked.
    move(-40, -40);
    ASSERT_FALSE(box().P_Switch);
    click(-40, -40, ssRight);
    EXPECT_EQ(store().Fdata.Count(), 1);
    EXPECT_EQ(box().FMhan1, 1);
    EXPECT_TRUE(box().P_Switch);

    // Ctrl + right reads the end point; Shift + right a point on the line.
    click(50.1, 50.1, ssRight | ssCtrl);
    EXPECT_TRUE(has(50, 50, 50, 55));
    EXPECT_EQ(box().FMhan1, 0);
    EXPECT_EQ(box().Eold.x, 50);
    click(55, 50.1, ssRight | ssShift);
    ASSERT_EQ(store().Fdata.Count(), 3);
    const Rdata& onLine = store().Fdata[2];
    EXPECT_NEAR(onLine.y1, 50, 1e-9);
    EXPECT_GT(onLine.x1, 50);
    EXPECT_LT(onLine.x1, 60);
}

TEST_F(HeldPlacing, AHeldButtonNeverMovesThePreview)
{
    hold(dtCopyTazuMen, {PenLine(0, 0, 10, 0)});
    for (ShiftState s : {ShiftState(ssLeft), ShiftState(ssRight), ShiftState(ssMiddle)}) {
        move(10, 10);
        EXPECT_FALSE(box().P_Switch);
        // A drag either hands over to the drag menu, which takes the preview
        // away, or leaves the preview where it was.
        move(30, 30, s);
        EXPECT_EQ(box().Dold.x, 10);
        EXPECT_EQ(box().Dold.y, 10);
    }
    EXPECT_EQ(store().Fdata.Count(), 0);
}

TEST_F(HeldPlacing, AProducedResultIsPlacedOnceIntoItsProducersOperation)
{
    // The producer began its operation and added its own figure; the copy
    // data holds its result.
    drawing({PenLine(-5, 5, 30, 5)});
    store().BeginOperation();
    store().cdata_add(PenLine(100, 100, 110, 100));
    hold(dtcopyMenseki, Square());
    box().FSenUrakesi = 1; // ignored for a result
    click(0, 0);
    EXPECT_EQ(posted, std::vector<int>{canvas_notice::StepDone});
    EXPECT_EQ(box().FButonType, dtNo);
    EXPECT_EQ(store().FCopydata.Count(), 0);
    EXPECT_TRUE(has(-5, 5, 30, 5)) << "nothing cut under a result";
    EXPECT_TRUE(has(0, 0, 10, 0));
    // One undo takes the result and the producer's figure together.
    Undo2(box());
    EXPECT_EQ(lines(), (std::vector<Seg>{{-5, 5, 30, 5}}));
}

TEST_F(HeldPlacing, TheBackEraseCutsWhereTheConstrainedTurnedCopyLands)
{
    // Constrained along the paper's x axis, turned by the copy's angle and
    // the axis angle together: the cut ends lie on the placed copy's edges.
    auto& S = box().SunPo;
    S.UraSenDelsenTyp = 2;
    box().FSenUrakesicol = 1u << 3;
    box().FSenUrakesi = 1;
    S.HeikoEncyoku = 1;
    S.H_kakudo = 10;
    S.Zikukaku = 20;
    drawing({PenLine(25, -20, 25, 30), PenLine(15, 3, 40, 3)});
    const auto before = lines();
    hold(dtCopyZukei, Square());
    click(20, 7);

    std::vector<Rdata> copy, pieces;
    for (const Rdata& f : store().Fdata)
        (f.typ == 2 ? copy : pieces).push_back(f);
    ASSERT_EQ(copy.size(), 4u) << "the copy is added";
    EXPECT_NEAR(copy[0].x1, 20, 1e-9);
    EXPECT_NEAR(copy[0].y1, 0, 1e-9) << "the constraint keeps the base on y = 0";
    EXPECT_NEAR(copy[0].y2, 10 * std::sin(30 * kDegToRad), 1e-9) << "turned by 10 + 20";
    ASSERT_EQ(pieces.size(), 4u) << "both lines cut in two";
    auto onCopy = [&copy](double x, double y) {
        for (const Rdata& e : copy) {
            const double dx = e.x2 - e.x1, dy = e.y2 - e.y1;
            const double t = ((x - e.x1) * dx + (y - e.y1) * dy) / (dx * dx + dy * dy);
            if (t > -1e-9 && t < 1 + 1e-9 &&
                std::hypot(e.x1 + t * dx - x, e.y1 + t * dy - y) < 1e-7)
                return true;
        }
        return false;
    };
    int cutEnds = 0;
    for (const Rdata& p : pieces)
        for (auto [x, y] : {std::pair{p.x1, p.y1}, std::pair{p.x2, p.y2}})
            if (y != -20 && y != 30 && x != 15 && x != 40) {
                ++cutEnds;
                EXPECT_TRUE(onCopy(x, y)) << x << ", " << y;
            }
    EXPECT_EQ(cutEnds, 4);
    // One undo restores the cut lines and takes the copy with the pieces.
    Undo2(box());
    EXPECT_EQ(lines(), before);
}

TEST_F(HeldPlacing, TheRangeHatchAddsTheClippedLinesInsteadOfTheCopy)
{
    box().SunPo.UraSenDelsenTyp = 2;
    box().FSenUrakesicol = 1u << 3;
    box().FSenUrakesi = 2;
    drawing(Square());
    hold(dtCopyZukei, {PenLine(-5, 5, 15, 5)});
    click(0, 0);
    ASSERT_EQ(store().Fdata.Count(), 5);
    EXPECT_TRUE(has(0, 5, 10, 5) || has(10, 5, 0, 5));
    EXPECT_FALSE(has(-5, 5, 15, 5));
}

TEST_F(HeldPlacing, PitchCopiesRunFromTheReadPointToTheClick)
{
    hold(dtCopyTazuMen, {PenLine(0, 0, 0, 1)});
    auto& S = box().SunPo;
    S.Bun_typ = 0;
    S.BunPitch = 3;
    S.Bunika_izyo = 2; // from the start
    box().Eold = {0, 0};
    box().RenzokucopyHan = true;
    click(10, 0);
    std::vector<double> at;
    for (const Rdata& f : store().Fdata)
        at.push_back(f.x1);
    std::sort(at.begin(), at.end());
    EXPECT_EQ(at, (std::vector<double>{3, 6, 9}));
    EXPECT_FALSE(box().RenzokucopyHan);
    // The next click is a plain placement again.
    click(20, 0);
    EXPECT_TRUE(has(20, 0, 20, 1));
}


// ---- Reading the stock ----

// A text record of style `no` whose string is entry `s` of its list.
Rdata TextRecord(uint8_t no, int32_t s, double x1, double y1, double x2, double y2)
{
    Rdata t;
    t.ztyp = DrMozi;
    t.col = 1;
    t.no = no;
    t.s = s;
    t.mx1 = x1, t.my1 = y1, t.mx2 = x2, t.my2 = y2;
    return t;
}

Rmoziretu2 StyleOf(uint16_t haba, uint16_t takasa, int16_t pitch)
{
    Rmoziretu2 m;
    m.Haba = haba;
    m.takasa = takasa;
    m.Pitch = pitch;
    return m;
}

class StockReading : public ClipStock {
protected:
    void SetUp() override
    {
        ClipStock::SetUp();
        c.services.prompt().Gamen_Msg = [this](TcadBox&, const QString& text, bool) {
            said.push_back(text);
        };
    }
    // A stock of a line (pen 1, type 1), a circle (pen 2), a point (pen 5)
    // and a text of style 3, copied relative to (100, 200) from a drawing
    // at scale 50 whose style 3 is 20 x 30 pitch 1, turned 30 and scaled
    // (2, 0.5).
    void writeStock()
    {
        Rdata line = storetest::Line(100, 200, 110, 200);
        Rdata circle = storetest::Circle(105, 205, 3);
        Rdata point = storetest::Point(101, 202);
        point.col = 5;
        const Rdata text = TextRecord(3, 0, 103, 204, 110, 204);
        store().CopyData_cls();
        for (const Rdata& r : {line, circle, point, text})
            store().FCopydata.push_back(r);
        store().FDDStrList = QStringList{QStringLiteral(u"扉")};
        box().Dstart = {100, 200};
        box().SunPo.H_kakudo = 30;
        box().SunPo.b_x = 2;
        box().SunPo.b_y = 0.5;
        box().FGrupe_Scale.fill(50);
        box().FMyMoziRetu[3] = StyleOf(20, 30, 1);
        Clip_Copy(box(), clip);
        // The receiving drawing: another scale, another style 3, another
        // placement.
        store().CopyData_cls();
        store().FDDStrList.clear();
        box().Dstart = {7, 7};
        box().SunPo.H_kakudo = 0;
        box().SunPo.b_x = box().SunPo.b_y = 1;
        box().FGrupe_Scale.fill(100);
        box().FMyMoziRetu = TRRmoziretu2{};
        box().FMyMoziRetu[3] = StyleOf(40, 60, 2);
    }
    const Rdata& item(ZuDrawType kind)
    {
        for (const Rdata& r : store().FCopydata)
            if (r.ztyp == kind)
                return r;
        ADD_FAILURE() << "no item of kind " << int(kind);
        static const Rdata none;
        return none;
    }

    std::vector<QString> said;
};

TEST_F(StockReading, TheStockComesBackRelativeToTheBasePointWithItsTextsAngleAndFactors)
{
    writeStock();
    box().FGrupe_Scale.fill(50); // the same scale: nothing to convert
    box().FMyMoziRetu[3] = StyleOf(20, 30, 1);
    Clip_Get(box(), 1.0, 0, clip);
    EXPECT_EQ(box().Dstart.x, 0);
    EXPECT_EQ(box().Dstart.y, 0);
    EXPECT_EQ(box().SunPo.H_kakudo, 30);
    EXPECT_EQ(box().SunPo.b_x, 2);
    EXPECT_EQ(box().SunPo.b_y, 0.5);
    ASSERT_EQ(store().FCopydata.Count(), 4);
    const Rdata& line = item(DrSen);
    EXPECT_EQ(line.x1, 0);
    EXPECT_EQ(line.y1, 0);
    EXPECT_EQ(line.x2, 10);
    EXPECT_EQ(item(Dren).ex1, 5);
    EXPECT_EQ(item(Dren).r, 3);
    EXPECT_EQ(item(DrTen).tx1, 1);
    EXPECT_EQ(item(DrTen).ty1, 2);
    const Rdata& text = item(DrMozi);
    EXPECT_EQ(text.mx1, 3);
    EXPECT_EQ(text.my1, 4);
    EXPECT_EQ(text.no, 3) << "the drawing's own style 3 has the same size";
    EXPECT_EQ(store().FDDStrList.value(text.s), QStringLiteral(u"扉"));
    EXPECT_EQ(box().MaeGrupe_Scale[0], 50);
    EXPECT_TRUE(said.empty());
}

TEST_F(StockReading, TheOptionCodeSetsPensLineTypesTextStylesAndScale)
{
    struct Case {
        int32_t code;
        std::array<int, 2> line, circle; // pen, line type
        int pointPen;
        double lineLength;
        int textStyle;
        QString text;
    } const cases[] = {
        {0, {1, 1}, {2, 1}, 5, 5, 1, QStringLiteral(u"扉")},      // read as 110000
        {110000, {1, 1}, {2, 1}, 5, 5, 1, QStringLiteral(u"扉")}, // converted 50 to 100
        {110001, {1, 1}, {2, 1}, 5, 10, 1, QStringLiteral(u"扉")}, // the source paper size
        {120000, {1, 1}, {2, 1}, 5, 5, 3, QStringLiteral(u"扉")},
        {130000, {1, 1}, {2, 1}, 5, 5, 3, QStringLiteral(u"扉##20/30/1/0/0/0")},
        {215000, {6, 1}, {6, 1}, 6, 5, 1, QStringLiteral(u"扉")},
        {310400, {1, 5}, {2, 5}, 5, 5, 1, QStringLiteral(u"扉")},
        // Read digit by digit: pens d3 + 1 = 1, text digit 5 keeps the number.
        {250000, {1, 1}, {1, 1}, 1, 5, 3, QStringLiteral(u"扉")},
        {412300, {3, 4}, {3, 4}, 3, 5, 1, QStringLiteral(u"扉")},
        {1100001234, {1, 1}, {2, 1}, 5, 5, 1, QStringLiteral(u"扉")}, // the first six digits
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        writeStock();
        Clip_Get(box(), 1.0, k.code, clip);
        ASSERT_EQ(store().FCopydata.Count(), 4);
        EXPECT_EQ(item(DrSen).col, k.line[0]);
        EXPECT_EQ(item(DrSen).typ, k.line[1]);
        EXPECT_EQ(item(Dren).col, k.circle[0]);
        EXPECT_EQ(item(Dren).typ, k.circle[1]);
        EXPECT_EQ(item(DrTen).col, k.pointPen);
        EXPECT_DOUBLE_EQ(item(DrSen).x2 - item(DrSen).x1, k.lineLength);
        EXPECT_EQ(item(DrMozi).no, k.textStyle);
        EXPECT_EQ(store().FDDStrList.value(item(DrMozi).s), k.text);
        if (k.textStyle == 1) {
            EXPECT_EQ(box().FMyMoziRetu[1], StyleOf(20, 30, 1)) << "the free style takes the size";
        }
    }
}

TEST_F(StockReading, TextsTakeTheDrawingsStyleOfTheirSizeOrTheFirstFreeOne)
{
    // The drawing holds texts of styles 1 and 2 (in use, other sizes).
    auto addText = [this](uint8_t style) {
        Rdata t = storetest::Text(store(), QStringLiteral("x"));
        t.no = style;
        store().data_add(t);
    };
    TRRmoziretu2 source{};
    source[3] = StyleOf(20, 30, 1);
    source[4] = StyleOf(20, 30, 1);
    source[6] = StyleOf(8, 8, 0);
    source[7] = StyleOf(35, 35, 5);
    auto run = [&](int32_t& sNO, uint8_t style, double factor = 1.0) {
        Rdata t;
        t.ztyp = DrMozi;
        t.no = style;
        Moziichisize_henkan(box(), 1, 0, factor, sNO, source, t, box().FMyMoziRetu);
        return int(t.no);
    };
    {
        SCOPED_TRACE("a free style before the one of the same size");
        store().cls();
        addText(1);
        addText(2);
        box().FMyMoziRetu = TRRmoziretu2{};
        box().FMyMoziRetu[1] = StyleOf(1, 1, 0);
        box().FMyMoziRetu[2] = StyleOf(2, 2, 0);
        box().FMyMoziRetu[5] = StyleOf(20, 30, 1);
        int32_t sNO = 0;
        EXPECT_EQ(run(sNO, 3), 3);
        EXPECT_EQ(sNO, 1) << "the drawing's texts counted once";
        EXPECT_EQ(box().FMyMoziRetu[3], StyleOf(20, 30, 1));
        // Equal texts share the style now in use; other sizes go on to the
        // next free one, and a style already of the size keeps its number.
        EXPECT_EQ(run(sNO, 4), 3);
        EXPECT_EQ(run(sNO, 6), 4);
        EXPECT_EQ(box().FMyMoziRetu[4], StyleOf(8, 8, 0));
        box().FMyMoziRetu[7] = StyleOf(35, 35, 5);
        EXPECT_EQ(run(sNO, 7), 7);
        EXPECT_EQ(sNO, 1);
    }
    {
        SCOPED_TRACE("the text factor rounds halves to even");
        store().cls();
        box().FMyMoziRetu = TRRmoziretu2{};
        int32_t sNO = 0;
        EXPECT_EQ(run(sNO, 7, 0.5), 1);
        EXPECT_EQ(box().FMyMoziRetu[1], StyleOf(18, 18, 2));
    }
    {
        SCOPED_TRACE("every style in use with other sizes");
        store().cls();
        box().FMyMoziRetu = TRRmoziretu2{};
        for (uint8_t n = 1; n <= 60; ++n)
            addText(n);
        int32_t sNO = 0;
        EXPECT_EQ(run(sNO, 3), 3);
        EXPECT_EQ(box().FMyMoziRetu[3], Rmoziretu2{});
    }
}

TEST_F(StockReading, NoStockLeavesTheCopyDataEmptyAndSaysSoAndADamagedOneChangesNothing)
{
    box().SunPo.H_kakudo = 30;
    box().SunPo.b_x = 2;
    box().SunPo.b_y = 3;
    store().FCopydata.push_back(storetest::Line(0, 0, 1, 0));
    Clip_Get(box(), 1.0, 0, clip);
    EXPECT_EQ(store().FCopydata.Count(), 0);
    EXPECT_EQ(box().SunPo.H_kakudo, 30) << "angle and factors stay";
    EXPECT_EQ(box().SunPo.b_x, 2);
    EXPECT_EQ(box().SunPo.b_y, 3);
    EXPECT_EQ(said, std::vector<QString>{QStringLiteral(u"クリップボードに図形がありません")});

    // The rescaling read: the same, in the stock placing.
    store().FCopydata.push_back(storetest::Line(0, 0, 1, 0));
    Clip_Scale_hen(box(), clip);
    EXPECT_EQ(box().FButonType, dtCopyTazuMen);
    EXPECT_EQ(store().FCopydata.Count(), 0);
    EXPECT_EQ(box().SunPo.b_x, 2);

    // A damaged block: the copy data and the placement stay as they were.
    box().FButonType = dtCopyTazuMen;
    store().FCopydata.push_back(storetest::Line(0, 0, 1, 0));
    box().Dstart = {4, 4};
    clip.SetData(model::StockFormatName(box().Fstock_no), QByteArray(20, '\x01'));
    Clip_Get(box(), 1.0, 0, clip);
    EXPECT_EQ(store().FCopydata.Count(), 1);
    EXPECT_EQ(box().Dstart.x, 4);
    EXPECT_EQ(box().SunPo.H_kakudo, 30);
}

TEST_F(StockReading, AScaleChangeReadsTheStockAgainAtTheNewScale)
{
    writeStock();
    box().FGrupe_Scale.fill(50);
    box().FMyMoziRetu[3] = StyleOf(40, 60, 2);
    box().FMyMoziRetu[4] = StyleOf(20, 30, 1); // the stock's style 3 has this size
    Clip_Get(box(), 1.0, 120000, clip);
    ASSERT_DOUBLE_EQ(item(DrSen).x2, 10);
    // A text of style 0 in the stock as well.
    store().FCopydata[3].no = 0;
    Clip_Copy(box(), clip);

    box().FButonType = dtCopyTazuMen;
    box().FGrupe_Scale[0] = 100;
    Clip_Scale_hen(box(), clip);
    EXPECT_EQ(box().FButonType, dtCopyTazuMen);
    ASSERT_EQ(store().FCopydata.Count(), 4);
    EXPECT_DOUBLE_EQ(item(DrSen).x2, 5) << "from the scale the stock was read at";
    EXPECT_EQ(item(DrMozi).no, 0) << "style 0 stays";
    EXPECT_EQ(store().FDDStrList.value(item(DrMozi).s), QStringLiteral(u"扉"));
}

TEST_F(StockReading, TheScaleChangeMapsTextStylesBySize)
{
    writeStock();
    box().FMyMoziRetu[3] = StyleOf(40, 60, 2);
    box().FMyMoziRetu[4] = StyleOf(20, 30, 1);
    box().FButonType = dtCopyTazuMen;
    Clip_Scale_hen(box(), clip);
    EXPECT_EQ(item(DrMozi).no, 4);
}

// ---- The member figure to the stock ----

class FakeMember : public MemberPreviewObject {
public:
    std::vector<Rdata> figure;
    QStringList texts;
    std::span<const Rdata> BuzaiData() const override { return figure; }
    QStringList BStrData() const override { return texts; }
};

TEST_F(ClipStock, TheMemberFigureGoesToTheStockInTheCurrentPen)
{
    Clip_buzai_Copy(box(), clip);
    EXPECT_FALSE(backend.contents()) << "no member, nothing";

    auto member = std::make_unique<FakeMember>();
    Rdata line = storetest::Line(10, 5, 20, 5);
    line.col = 9;
    line.sflg2 = Sflg2Generated;
    Rdata point = storetest::Point(12, 7);
    Rdata text = TextRecord(2, 0, 11, 6, 15, 6);
    text.y_t = YtVertical;
    member->figure = {line, point, text};
    member->texts = {QStringLiteral("H-200")};
    FakeMember* m = member.get();
    box().MyBuzai = std::move(member);
    box().Kold = {10, 5};
    box().FPencol = 4;
    box().FPentyp = 2;
    box().FWriteGrupe_No = 3;
    box().FWriteReiya_No = 2;
    Clip_buzai_Copy(box(), clip);
    const Stock s = readStock(box().Fstock_no);
    ASSERT_EQ(s.count, 3);
    EXPECT_EQ(s.records[0].x1, 0);
    EXPECT_EQ(s.records[0].x2, 10);
    EXPECT_EQ(s.records[0].col, 4);
    EXPECT_EQ(s.records[0].typ, 2);
    EXPECT_EQ(s.records[0].glp, 3);
    EXPECT_EQ(s.records[0].lay, 2);
    EXPECT_EQ(s.records[0].sflg2, Sflg2Generated);
    EXPECT_EQ(s.records[1].tx1, 2) << "a member point keeps its position";
    EXPECT_EQ(s.records[1].ty1, 2);
    EXPECT_EQ(s.records[1].col, 4);
    EXPECT_EQ(s.records[2].mx1, 1);
    EXPECT_EQ(s.records[2].no, 2);
    EXPECT_EQ(s.records[2].y_t, YtVertical);
    EXPECT_EQ(s.records[2].futosa, 1);
    EXPECT_EQ(s.texts, m->texts);

    // An empty member figure writes nothing over the stock there is.
    m->figure.clear();
    box().FPencol = 6;
    Clip_buzai_Copy(box(), clip);
    EXPECT_EQ(readStock(box().Fstock_no).records[0].col, 4);
}

// ---- Figure files ----

TEST_F(StockReading, AFigureFilesFiguresBecomeTheCopyDataCheckedAndConverted)
{
    FigureFileContents file;
    Rdata line = storetest::Line(0, 0, 10, 0);
    const Rdata text = TextRecord(2, 0, 1, 1, 5, 1);
    Rdata stray = text; // its string is not in the file
    stray.s = 5;
    Rdata badPen = storetest::Line(0, 0, 3, 3);
    badPen.col = 40;
    file.Zu_Data = {line, text, stray, badPen};
    file.SList = {QStringLiteral("B")};
    file.Scale = 50;
    file.Mymoziretu[2] = StyleOf(20, 30, 1);
    QString asked;
    c.services.copy().Zukei_Open = [&](TcadBox&, const QString& name, const TRRmoziretu2&,
                                       FigureFileContents& out) {
        asked = name;
        out = file;
        return true;
    };
    box().FGrupe_Scale.fill(100);
    store().FCopydata.push_back(storetest::Line(7, 7, 8, 8)); // an earlier copy data goes
    Ryzukei_Get(box(), QStringLiteral("/tmp/door.rzk"), 0, 0, 130001);
    EXPECT_EQ(asked, QStringLiteral("/tmp/door.rzk"));
    ASSERT_EQ(store().FCopydata.Count(), 2);
    EXPECT_DOUBLE_EQ(item(DrSen).x2, 5) << "figure files always convert their scale";
    EXPECT_EQ(item(DrMozi).no, 2);
    EXPECT_EQ(store().FDDStrList.value(item(DrMozi).s), QStringLiteral("B##20/30/1/0/0/0"));
    EXPECT_EQ(box().MaeGrupe_Scale[15], 50);

    // A file that cannot be read, or whose scale cannot convert, is
    // reported and changes nothing.
    platform::MessageBoxRecorder boxes;
    file.Scale = 0;
    Ryzukei_Get(box(), QStringLiteral("/tmp/door.rzk"), 0, 0, 0);
    c.services.copy().Zukei_Open = CopySlots{}.Zukei_Open;
    Ryzukei_Get(box(), QStringLiteral("/tmp/door.rzk"), 0, 0, 0);
    EXPECT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(store().FCopydata.Count(), 2);
}

// ---- Solids ----

// A drawing at 1/100 of a triangle in its own colour and a quadrilateral
// kept as its two halves, both on a layer and pen of their own, among the
// lines of their edges and diagonal; read into a drawing at 1/50.
class SolidsTravel : public HeldPlacing {
protected:
    static constexpr uint32_t Ochre = 0x336699;

    void sourceDrawing()
    {
        box().FGrupe_Scale.fill(100);
        box().FWriteGrupe_No = 0;
        box().SunPo.KakikomiLay = 0;
        Rdata triangle = storetest::Solid(100, 200, 104, 200, 100, 203, 6, Ochre);
        Rdata first = storetest::Solid(102, 201, 106, 201, 106, 205, 7);
        Rdata second = storetest::Solid(102, 201, 106, 205, 102, 205, 7);
        first.pflg1 = SolidFirstHalf;
        second.pflg1 = SolidSecondHalf;
        for (Rdata* s : {&triangle, &first, &second})
            s->lay = 5;
        drawing({PenLine(100, 200, 104, 200), PenLine(104, 200, 100, 203),
                 PenLine(102, 201, 106, 205), triangle, first, second});
        for (Rdata& f : store().Fdata)
            f.flg = FlgMarked; // as a selection marks them
        box().Dstart = {100, 200};
    }
    // The receiving drawing's scale; the source figures stay in it.
    void receive()
    {
        box().FGrupe_Scale.fill(50);
        box().MyDraw1->CopyData_cls();
    }
    std::vector<Rdata> ofKind(const FigureList& list, ZuDrawType kind, int32_t from = 0)
    {
        std::vector<Rdata> out;
        for (int32_t i = from; i < list.Count(); ++i)
            if (list[static_cast<size_t>(i)].ztyp == kind)
                out.push_back(list[static_cast<size_t>(i)]);
        return out;
    }
    // The copy data read at 1/50: twice the paper size, relative to the base
    // point, every solid as the stock held it.
    void expectReadAtTwiceTheSize()
    {
        const std::vector<Rdata> solids = ofKind(store().FCopydata, Drsankaku);
        ASSERT_EQ(solids.size(), 3u) << "the triangle and both halves arrive as solids";
        const std::array<std::array<double, 6>, 3> corners{{
            {0, 0, 8, 0, 0, 6},
            {4, 2, 12, 2, 12, 10},
            {4, 2, 12, 10, 4, 10},
        }};
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const Rdata& s = solids[i];
            EXPECT_EQ((std::array<double, 6>{s.px1, s.py1, s.px2, s.py2, s.px3, s.py3}),
                      corners[i]);
            EXPECT_EQ(s.lay, 5);
            EXPECT_EQ(s.glp, 0);
            EXPECT_EQ(s.col, i == 0 ? 6 : 7);
        }
        EXPECT_EQ(solids[0].psolid, SolidOwnColour);
        EXPECT_EQ(SolidRgb(solids[0]), Ochre);
        EXPECT_EQ(solids[1].psolid, 0) << "a solid in its pen's colour stays so";
        EXPECT_EQ(solids[1].pflg1, SolidFirstHalf);
        EXPECT_EQ(solids[2].pflg1, SolidSecondHalf);
        const std::vector<Rdata> lines = ofKind(store().FCopydata, DrSen);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1].x1, 8);
        EXPECT_EQ(lines[1].y2, 6);
    }
};

TEST_F(SolidsTravel, ThroughTheStockAsSolidsPlacedByTheRuleOfTheLinesAroundThem)
{
    sourceDrawing();
    box().SunPo.H_kakudo = 30;
    store().Copy_add(0, 0);
    Clip_Copy(box(), clip);
    const Stock s = readStock(box().Fstock_no);
    ASSERT_EQ(s.count, 6);
    EXPECT_EQ(s.records[3].px3, 0);
    EXPECT_EQ(s.records[3].py3, 3);

    receive();
    Clip_Get(box(), 1.0, 0, clip);
    expectReadAtTwiceTheSize();

    // Placed turned by the stock's 30 degrees at (30, 20): each corner lands
    // where the line on it lands, to the last bit.
    box().FButonType = dtCopyTazuMen;
    box().FB_Switch = _Bswitch::_off;
    const int32_t before = store().Fdata.Count();
    click(30, 20);
    const std::vector<Rdata> solids = ofKind(store().Fdata, Drsankaku, before);
    const std::vector<Rdata> lines = ofKind(store().Fdata, DrSen, before);
    ASSERT_EQ(solids.size(), 3u);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(lines[0].x2, 30 + 8 * std::sqrt(3.0) / 2, 1e-12);
    EXPECT_NEAR(lines[0].y2, 24, 1e-12);
    EXPECT_NEAR(lines[1].x2, 27, 1e-12);
    EXPECT_NEAR(lines[1].y2, 20 + 3 * std::sqrt(3.0), 1e-12);
    const auto same = [](double x, double y, double lx, double ly) { return x == lx && y == ly; };
    EXPECT_TRUE(same(solids[0].px1, solids[0].py1, lines[0].x1, lines[0].y1));
    EXPECT_TRUE(same(solids[0].px2, solids[0].py2, lines[0].x2, lines[0].y2));
    EXPECT_TRUE(same(solids[0].px3, solids[0].py3, lines[1].x2, lines[1].y2));
    EXPECT_TRUE(same(solids[1].px1, solids[1].py1, lines[2].x1, lines[2].y1));
    EXPECT_TRUE(same(solids[1].px3, solids[1].py3, lines[2].x2, lines[2].y2));
    EXPECT_TRUE(same(solids[2].px2, solids[2].py2, lines[2].x2, lines[2].y2));
    EXPECT_EQ(solids[0].lay, 5);
    EXPECT_EQ(SolidRgb(solids[0]), Ochre);
    EXPECT_EQ(solids[2].pflg1, SolidSecondHalf);

    // A stock from outside: a solid of no pen, or with a corner that is no
    // number, is left out; the others stay.
    Rdata noPen = storetest::Solid(0, 0, 1, 0, 0, 1, 0);
    Rdata lost = storetest::Solid(0, 0, 1, 0, std::numeric_limits<double>::quiet_NaN(), 1, 3);
    Rdata sound = storetest::Solid(0, 0, 2, 0, 0, 2, 3);
    TDDGObject outside(clip);
    for (const Rdata& r : {noPen, lost, sound})
        outside.DataInput(r, 3, 0, 0, 0, 1, 1, box().FGrupe_Scale, box().FMyMoziRetu);
    outside.CopyToClipBoad(box().Fstock_no);
    Clip_Get(box(), 1.0, 0, clip);
    ASSERT_EQ(store().FCopydata.Count(), 1);
    EXPECT_EQ(store().FCopydata[0].px2, 2);
}

TEST_F(SolidsTravel, ThroughAFigureFileAsSolids)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("fills.sk3"));
    sourceDrawing();
    ASSERT_TRUE(ZukeiHozonziko(box(), name, true));

    receive();
    Ryzukei_Get(box(), name, 0, 0, 0);
    expectReadAtTwiceTheSize();
}

} // namespace

} // namespace copy_held_placing_and_stock_test
