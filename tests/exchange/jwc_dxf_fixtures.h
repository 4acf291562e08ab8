#pragma once
// What the JWC and DXF tests share: a canvas with its layer bar state, a
// folder of their own, the program-wide records put back after each test,
// a builder of JWC files byte by byte (independent of our writer), and the
// DXF reader on a canvas of A2 with a builder of DXF pairs.

#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "exchange/dxf/dxf_layer_names.h"
#include "exchange/dxf/dxf_reader.h"
#include "exchange/dxf/dxf_writer.h"
#include "model/layer_bar_state.h"
#include "model/main_settings_records.h"
#include "model/program_records.h"
#include "model/tdrawinp.h"
#include "platform/byte_io.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"
#include "support/test_data.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

// A placement as its numbers in a test's message.
inline void PrintTo(const DxfPlacement& p, std::ostream* os)
{
    *os << "{origin (" << p.originX << ", " << p.originY << "), unit " << p.unit << ", units code "
        << p.insUnits << "}";
}

namespace exchangetest {

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

inline QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// A canvas, its bar state, a folder and quiet, recorded message boxes; the
// program-wide records and settings are given back afterwards.
struct CanvasTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::unique_ptr<TcadBox> cad;
    LayerBarState bar;
    QTemporaryDir dir;
    platform::MessageBoxRecorder boxes;
    model::ProgramRecords savedRecords = model::ProgramWideRecords();
    RKomandoSettei savedKomando = KomandoSettei;
    RDxfSettei savedDxf = DxfSettei;

    void SetUp() override
    {
        EnsureGuiApp();
        cad = std::make_unique<TcadBox>(registry, services, &host);
        cad->Resize(800, 600);
    }
    void TearDown() override
    {
        model::ProgramWideRecords() = savedRecords;
        KomandoSettei = savedKomando;
        DxfSettei = savedDxf;
    }
    QString at(const QString& name) const { return dir.filePath(name); }
    Tdrawinp& store() { return *cad->MyDraw1; }
    // The store's figures of one kind, in order.
    std::vector<Rdata> of(ZuDrawType kind) const
    {
        std::vector<Rdata> r;
        for (const Rdata& d : cad->MyDraw1->Fdata)
            if (d.ztyp == kind)
                r.push_back(d);
        return r;
    }
    // The strings of the store's texts, in order.
    QStringList textStrings() const
    {
        QStringList t;
        for (const Rdata& d : cad->MyDraw1->Fdata)
            if (d.isText())
                t << cad->MyDraw1->FStrList.at(d.s);
        return t;
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const platform::MessageRequest& m : boxes.boxes())
            texts << m.text;
        return texts;
    }

    // Figures straight into the store (no journal, no canvas rules).
    Rdata& line(double x1, double y1, double x2, double y2, uint8_t typ = 1, uint8_t col = 1,
                uint8_t glp = 0, uint8_t lay = 0)
    {
        Rdata d;
        d.ztyp = DrSen;
        d.typ = typ;
        d.col = col;
        d.glp = glp;
        d.lay = lay;
        d.x1 = x1;
        d.y1 = y1;
        d.x2 = x2;
        d.y2 = y2;
        store().Filedata_add(d);
        return store().Fdata.back();
    }
    Rdata& arc(double x, double y, double r, double s, double e, double tilt = 0,
               double henpei = 1, uint8_t typ = 1, uint8_t col = 1, uint8_t glp = 0,
               uint8_t lay = 0)
    {
        Rdata d;
        d.ztyp = Dren;
        d.typ = typ;
        d.col = col;
        d.glp = glp;
        d.lay = lay;
        d.ex1 = x;
        d.ey1 = y;
        d.r = r;
        d.kaisikaku = s;
        d.syurokaku = e;
        d.katamuki = tilt;
        d.henpei = henpei;
        store().Filedata_add(d);
        return store().Fdata.back();
    }
    Rdata& point(double x, double y, uint8_t col = 1, uint8_t glp = 0, uint8_t lay = 0,
                 uint8_t typ = 1)
    {
        Rdata d;
        d.ztyp = DrTen;
        d.typ = typ;
        d.col = col;
        d.glp = glp;
        d.lay = lay;
        d.tx1 = x;
        d.ty1 = y;
        store().Filedata_add(d);
        return store().Fdata.back();
    }
    // A text with its own string; the end point `length` along the angle.
    Rdata& text(double x, double y, const QString& s, uint8_t style = 1, double angle = 0,
                bool vertical = false, uint8_t glp = 0, uint8_t lay = 0, double length = 10)
    {
        store().FStrList.append(s);
        Rdata d;
        d.ztyp = DrMozi;
        d.col = style;
        d.no = style;
        d.glp = glp;
        d.lay = lay;
        d.mx1 = x;
        d.my1 = y;
        const double a = angle * 3.14159265358979323846 / 180;
        d.mx2 = x + length * std::cos(a);
        d.my2 = y + length * std::sin(a);
        d.kakudo = angle;
        d.y_t = vertical ? YtVertical : 0;
        d.s = static_cast<int32_t>(store().FStrList.size() - 1);
        store().Filedata_add(d);
        return store().Fdata.back();
    }
};

// ---- JWC files byte by byte ----

struct JwcLineRec {
    float x1, y1, x2, y2;
    uint8_t typ, pen, layer, flag;
    uint16_t flagWord;
};
struct JwcArcRec {
    float cx, cy, r;
    uint16_t henpei;
    int32_t start, end, tilt;
    uint8_t typ, pen, layer, f1, f2, f3;
};
struct JwcTextRec {
    float x1, y1, x2, y2;
    int32_t offset;
    uint8_t kind, layer, vertical, flag;
};
struct JwcPointRec {
    float x, y;
    uint8_t layer, pen, f1, f2;
};

// A JWC file with every part settable; by default a sound file of paper 3
// (A3) with window_haba 518, single scales and the counts of its records.
struct JwcBuilder {
    QByteArray header1 = QByteArray("jw_cad(c)data.......a.f.m...............") + "plan";
    bool singles = true;
    // Header 2 from its fields unless `header2` is set.
    int paper = 3;
    int kreiyaNo = 0;
    QString windowHaba = QStringLiteral("518");
    QString header2, header3, header4;
    std::array<uint16_t, 11> haba{}, height{};
    std::array<int16_t, 11> pitch{};
    std::array<float, 16> scales{};
    std::array<uint8_t, 16> sachiG{}, viewG{}, writeLay{};
    std::array<uint8_t, 256> sachiL{}, viewL{};
    std::vector<JwcLineRec> lines;
    std::vector<JwcArcRec> arcs;
    std::vector<JwcTextRec> texts;
    std::vector<JwcPointRec> points;
    QStringList strings;       // the pool, each text and a NUL
    QByteArray pool;           // used instead when not empty
    int poolLength = -1;       // the header's pool length; -1: the pool's
    QByteArray names = QByteArray(2048 + 256, ' ');
    int cutAt = -1;            // the file cut to this many bytes

    JwcBuilder()
    {
        scales.fill(1);
        sachiG.fill(1);
        viewG.fill(1);
        sachiL.fill(1);
        viewL.fill(1);
        for (size_t i = 0; i < 11; ++i) {
            haba[i] = 25;
            height[i] = 30;
            pitch[i] = 2;
        }
    }

    QByteArray poolBytes() const
    {
        if (!pool.isEmpty())
            return pool;
        QByteArray p;
        for (const QString& s : strings)
            p += platform::ToCp932(s) + QByteArray(1, '\0');
        return p;
    }
    QString defaultHeader2() const
    {
        return QStringLiteral("%1,%2,%3,%4,0,3,3,1,1,1,%5,%6,1,1,12.614,12.614,5.000,5.000,0,0,"
                              "2,3,4,5,6,9.100,9.100,0.000,0.000,0.000,%7,0")
            .arg(lines.size())
            .arg(arcs.size())
            .arg(texts.size())
            .arg(points.size())
            .arg(kreiyaNo)
            .arg(paper)
            .arg(windowHaba);
    }
    static QString defaultHeader3()
    {
        return QStringLiteral("1.0,2.0,3.0,15.0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0.000,60.000,"
                              "49.998,1500.017,2000.009,0.000,0.000,1");
    }
    QString defaultHeader4() const
    {
        const int length = poolLength >= 0 ? poolLength : int(poolBytes().size());
        QString h = QStringLiteral("0000:0000, %1:%2,")
                        .arg(length >> 16, 4, 16, QLatin1Char('0'))
                        .arg(length & 0xFFFF, 4, 16, QLatin1Char('0'))
                        .toUpper();
        for (int i = 0; i < 15; ++i)
            h += QStringLiteral("0.000,");
        h += QStringLiteral("34.500,-23.450,4.000,0.000,-1.000");
        return h;
    }
    static QByteArray area(const QByteArray& text)
    {
        QByteArray a = text;
        a.append('\0');
        a.append(200 - a.size(), ' ');
        return a.left(200);
    }

    QByteArray bytes() const
    {
        platform::ByteWriter w;
        QByteArray h1 = header1;
        if (!singles)
            h1[22] = 'w';
        w.bytes(area(h1));
        w.bytes(area(platform::ToCp932(header2.isNull() ? defaultHeader2() : header2)));
        w.bytes(area(platform::ToCp932(header3.isNull() ? defaultHeader3() : header3)));
        w.bytes(area(platform::ToCp932(header4.isNull() ? defaultHeader4() : header4)));
        for (int i = 0; i < 101; ++i)
            w.f32(float(i));
        for (int i = 0; i < 101; ++i)
            w.f32(float(-i));
        for (int i = 0; i < 101; ++i)
            w.u8(uint8_t(i));
        for (int i = 0; i < 11; ++i)
            w.u16(uint16_t(i));
        for (uint16_t v : haba)
            w.u16(v);
        for (uint16_t v : height)
            w.u16(v);
        for (int16_t v : pitch)
            w.i16(v);
        for (float s : scales) {
            if (singles)
                w.f32(s);
            else
                w.u16(uint16_t(s));
        }
        w.bytes(sachiG.data(), 16);
        w.bytes(sachiL.data(), 256);
        w.bytes(viewG.data(), 16);
        w.bytes(viewL.data(), 256);
        w.bytes(writeLay.data(), 16);
        for (const JwcLineRec& l : lines) {
            w.f32(l.x1);
            w.f32(l.y1);
            w.f32(l.x2);
            w.f32(l.y2);
            w.u8(l.typ);
            w.u8(l.pen);
            w.u8(l.layer);
            w.u8(l.flag);
            w.u16(l.flagWord);
        }
        for (const JwcArcRec& a : arcs) {
            w.f32(a.cx);
            w.f32(a.cy);
            w.f32(a.r);
            w.u16(a.henpei);
            w.i32(a.start);
            w.i32(a.end);
            w.i32(a.tilt);
            w.u8(a.typ);
            w.u8(a.pen);
            w.u8(a.layer);
            w.u8(a.f1);
            w.u8(a.f2);
            w.u8(a.f3);
        }
        for (const JwcTextRec& t : texts) {
            w.f32(t.x1);
            w.f32(t.y1);
            w.f32(t.x2);
            w.f32(t.y2);
            w.i32(t.offset);
            w.u8(t.kind);
            w.u8(t.layer);
            w.u8(t.vertical);
            w.u8(t.flag);
        }
        w.bytes(poolBytes());
        for (const JwcPointRec& p : points) {
            w.f32(p.x);
            w.f32(p.y);
            w.u8(p.layer);
            w.u8(p.pen);
            w.u8(p.f1);
            w.u8(p.f2);
        }
        w.bytes(names);
        QByteArray out = w.take();
        if (cutAt >= 0)
            out.truncate(cutAt);
        return out;
    }
};

// The python that has Debian's ezdxf, or empty when there is none.
inline QString PythonWithEzdxf()
{
    static const QString found = [] {
        for (const char* p : {"/usr/bin/python3", "python3"}) {
            QProcess proc;
            proc.start(QString::fromLatin1(p), {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
            if (proc.waitForFinished(60000) && proc.exitStatus() == QProcess::NormalExit &&
                proc.exitCode() == 0)
                return QString::fromLatin1(p);
        }
        return QString();
    }();
    return found;
}

// The lines a script of `python` prints about `file` (its first argument);
// a failure when the script fails or does not end.
inline QStringList ScriptLines(const QString& python, const QString& script, const QString& file)
{
    QProcess proc;
    proc.start(python, {QStringLiteral("-c"), script, file});
    if (!proc.waitForFinished(120000) || proc.exitCode() != 0) {
        ADD_FAILURE() << "the script failed: " << proc.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(proc.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// The first entity of `kind` in the entities section of a DXF file: its
// codes, trimmed, and their values (the first value of a code repeated).
inline std::map<QString, QString> FirstDxfEntity(const QByteArray& file, const QString& kind)
{
    QStringList lines = QString::fromLatin1(file).split(QStringLiteral("\n"));
    for (QString& l : lines)
        l = l.trimmed();
    std::map<QString, QString> values;
    const qsizetype section = lines.indexOf(QStringLiteral("ENTITIES"));
    const qsizetype at = section < 0 ? -1 : lines.indexOf(kind, section);
    for (qsizetype i = at + 1; at >= 0 && i + 1 < lines.size() && lines[i] != QStringLiteral("0"); i += 2)
        values.emplace(lines[i], lines[i + 1]);
    return values;
}

// The program's pens 1-10 as it sets them up, each of a colour of its own.
inline void ProgramPens(TcadBox& b)
{
    static constexpr TColor pens[10] = {16776960, 16777215, 65280,  65535, 16711935,
                                        16711680, 32768,    128,    32896, 8421376};
    for (int p = 1; p <= 10; ++p)
        b.Pen_color[size_t(p)] = pens[p - 1];
}

// The bytes of a DXF file written pair by pair, each code and value on a
// line of its own.
struct DxfPairs {
    QByteArray bytes;
    DxfPairs& operator()(int code, const QByteArray& value)
    {
        bytes += QByteArray::number(code) + "\r\n" + value + "\r\n";
        return *this;
    }
    DxfPairs& operator()(int code, double value) { return (*this)(code, QByteArray::number(value, 'g', 17)); }
};

// Parses `bytes` into a new reader on the paper of `paper` and puts what it
// read on the canvas; the time of the parse, the open's work, in
// milliseconds.
inline double TimedOpen(std::unique_ptr<TDXFin1>& reader, TcadBox& cad, const QByteArray& bytes, uint8_t paper = 2)
{
    reader = std::make_unique<TDXFin1>(cad.FMyMoziRetu);
    QElapsedTimer clock;
    clock.start();
    const bool read = reader->Parse(bytes, paper);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    EXPECT_TRUE(read);
    reader->Apply(cad);
    return ms;
}

// The least times of two opens taken in turn, so that a busy stretch of
// the machine falls on both: one round when the second open takes at most
// `bound` times the first, up to five while it takes more (a loaded
// machine). Each open gives its time in milliseconds.
struct OpenTimes {
    double first, second;
};
template <class First, class Second>
OpenTimes LeastTimesInTurn(First&& first, Second&& second, double bound)
{
    OpenTimes t{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    for (int round = 0; round < 5 && (round == 0 || t.second > bound * t.first); ++round) {
        t.first = std::min(t.first, first());
        t.second = std::min(t.second, second());
    }
    return t;
}

// The DXF reader onto the canvas, on A2.
// Saves the canvas's drawing as the window saves a DXF file, with the
// layers' names `names`: true when it was written; what the writer says the
// file lacks into `leftOut`.
inline bool SaveDxfAsTheWindowDoes(TcadBox& cad, const dxf::LayerNameTable& names, const QString& path,
                                   model::FileInventory& leftOut)
{
    const Tdrawinp& store = *cad.MyDraw1;
    TDXF1 w(cad.FPapa_No, cad.FWriteGrupe_No, cad.FGrupe_Scale, store, cad.FMyMoziRetu);
    w.TakeCanvas(cad);
    w.LayerNames = names;
    const bool written = w.DataOut(path, store.Fdata);
    EXPECT_TRUE(written) << w.errorString().toStdString();
    leftOut = w.leftOut();
    return written;
}

struct DxfFileTest : CanvasTest {
    std::unique_ptr<TDXFin1> reader;

    void SetUp() override
    {
        CanvasTest::SetUp();
        cad->FPapa_No = 2;
    }
    // Reads a fixture of tests/data/dxf.
    bool fixture(const char* name)
    {
        reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
        return reader->Datain(test_support::TestData(QStringLiteral("dxf/")) + QLatin1String(name), *cad, 2);
    }
    bool read(const QByteArray& bytes)
    {
        WriteFile(at("plan.dxf"), bytes);
        reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
        return reader->Datain(at("plan.dxf"), *cad, 2);
    }
};

} // namespace exchangetest
