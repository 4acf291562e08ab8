// The figure and text sections of a native file against an encoding written
// here a field at a time through the piece writer's checked appends: random
// records of every stored kind, with every byte of a record random (so a
// field copied from its neighbour shows), edge values, far coordinates and
// long texts, give the same bytes in memory, streamed to disk and through
// the save of a list of records.

#include "model/native_file_fixtures.h"

#include "platform/message_box.h"
#include "platform/piece_io.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <iterator>
#include <limits>
#include <random>
#include <vector>

namespace native_file_records_test {

using namespace ryjtest;

namespace {

// The record of d field after field, as the file lays it out; false for a
// kind the file does not hold.
bool EncodeRecord(platform::PieceWriter& w, const Rdata& d)
{
    const auto zeros = [&w](int n) {
        for (int k = 0; k < n; ++k)
            w.u8(0);
    };
    switch (d.ztyp) {
    case DrSen:
        w.u8(DrSen);
        w.u8(DrSen);
        w.u8(d.typ);
        w.u8(d.col);
        w.u8(d.glp);
        w.u8(d.lay);
        w.u8(0);
        for (double v : {d.x1, d.y1, d.x2, d.y2, d.z1, d.z2})
            w.f64(v);
        w.u8(d.sflg1);
        w.u16(d.sflg2);
        return true;
    case Dren:
        w.u8(Dren);
        w.u8(Dren);
        w.u8(d.typ);
        w.u8(d.col);
        w.u8(d.glp);
        w.u8(d.lay);
        w.u8(0);
        w.f64(d.ex1);
        w.f64(d.ey1);
        zeros(8);
        for (double v : {d.r, d.henpei, d.kaisikaku, d.syurokaku, d.katamuki})
            w.f64(v);
        zeros(17);
        w.u8(d.eflg1);
        w.u8(d.eflg2);
        w.u8(d.eflg3);
        return true;
    case DrMozi:
        w.u8(DrMozi);
        w.u8(DrMozi);
        w.u8(d.col);
        w.u8(d.glp);
        w.u8(d.lay);
        w.u8(0);
        for (double v : {d.mx1, d.my1, d.mx2, d.my2})
            w.f64(v);
        zeros(16);
        w.f64(d.kakudo);
        zeros(12); // the size values are written as 0
        w.i32(d.s);
        zeros(4);
        w.u8(d.no >= 1 && d.no <= 60 ? d.no : 60);
        w.u8(d.y_t);
        zeros(2);
        w.u8(d.mflg1);
        w.u8(d.itaric);
        w.u8(d.nini);
        w.u8(d.futosa);
        w.u8(d.f_no);
        return true;
    case DrTen:
        w.u8(DrTen);
        w.u8(DrTen);
        w.u8(d.col);
        w.u8(d.glp);
        w.u8(d.lay);
        w.f64(d.tx1);
        w.f64(d.ty1);
        w.f64(d.tz1);
        zeros(25);
        w.u8(d.tflg1);
        w.u8(d.tflg2);
        return true;
    default:
        return false;
    }
}

// Values where a conversion or a copy of the wrong width would show.
const double kEdgeValues[] = {
    0.0,
    -0.0,
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::denorm_min(),
    std::numeric_limits<double>::max(),
    -std::numeric_limits<double>::max(),
    1.0e300,
    -7.0e15 + 0.5,
};

struct Drawing {
    Canvas canvas;
    int32_t largestS = 0; // the largest text index of a text figure, at least 0
};

// Records of the four stored kinds and some of other kinds in a random
// order, every byte of each random before its kind is set; every tenth takes
// edge values for its coordinates. Texts of up to 199 random code units
// (among them units no code page holds, and lone surrogates), the middle
// one `longest` units long.
void MakeDrawing(Drawing& out, unsigned seed, int figures, int texts, qsizetype longest)
{
    Tdrawinp& st = out.canvas.store;
    std::mt19937 gen(seed);
    const ZuDrawType kinds[] = {DrSen, Dren, DrMozi, DrTen, DrBox};
    for (int i = 0; i < figures; ++i) {
        Rdata r;
        auto* bytes = reinterpret_cast<unsigned char*>(&r);
        for (size_t k = 0; k < sizeof(Rdata); ++k)
            bytes[k] = static_cast<unsigned char>(gen());
        r.ztyp = kinds[gen() % 5];
        if (i % 10 == 0) {
            double* coords[] = {&r.x1, &r.y1, &r.x2, &r.y2, &r.z1, &r.z2, &r.kaisikaku};
            for (double* c : coords)
                *c = kEdgeValues[gen() % std::size(kEdgeValues)];
        }
        if (r.ztyp == DrMozi)
            out.largestS = std::max(out.largestS, r.s);
        st.Fdata.push_back(r);
    }
    for (int t = 0; t < texts; ++t) {
        const qsizetype units = t == texts / 2 ? longest : static_cast<qsizetype>(gen() % 200);
        QString s(units, Qt::Uninitialized);
        for (qsizetype k = 0; k < units; ++k)
            s[k] = QChar(static_cast<char16_t>(1 + gen() % 0xFFFE));
        st.FStrList.append(s);
    }
}

// The image of d: the sections before and after the figures taken from the
// image of the same settings with no figures and no texts, the figure and
// text sections encoded here.
QByteArray ExpectedImage(Canvas& d, model::ProgramRecords& records)
{
    QByteArray empty;
    {
        Canvas e;
        e.settings = d.settings;
        e.bar = d.bar;
        TRyOpenSaveobj obj(QString(), records);
        EXPECT_TRUE(obj.BuildFile(e.rc(), e.bar, empty));
    }
    // The figure count, the text count, the picture count (none here), then
    // the grid record.
    const qsizetype figuresAt = empty.size() - 2045 - 12;
    platform::PieceWriter w(nullptr);
    w.bytes(empty.left(figuresAt));
    int32_t count = 0;
    const uint64_t countAt = w.position();
    w.i32(0);
    for (const Rdata& r : d.store.Fdata)
        count += EncodeRecord(w, r) ? 1 : 0;
    w.patchI32(countAt, count);
    w.i32(static_cast<int32_t>(d.store.FStrList.size()));
    for (const QString& s : d.store.FStrList) {
        w.i32(static_cast<int32_t>((s.size() + 1) * 2));
        for (QChar c : s)
            w.u16(c.unicode());
        w.u16(0);
    }
    w.bytes(empty.mid(figuresAt + 8));
    return w.take();
}

class NativeRecordsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    model::ProgramRecords records;
    platform::MessageBoxRecorder boxes;

    NativeRecordsTest() { FillRecords(records); }
    QString path(const QString& name) const { return dir.filePath(name); }
};

} // namespace

// Drawings small enough for one piece and large enough for dozens, one text
// longer than a piece among them: the image built in memory, the file the
// streamed save writes and the file of the save of the records one by one
// are each the encoding written field by field.
TEST_F(NativeRecordsTest, EveryKindAndEdgeValueGivesTheFieldByFieldBytes)
{
    struct Case {
        unsigned seed;
        int figures;
        int texts;
        qsizetype longest;
    };
    const Case cases[] = {
        {1, 0, 0, 0},
        {2, 40, 3, 0},
        {3, 3000, 200, 5000},
        {4, 60000, 3000, 700000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.seed);
        Drawing d;
        MakeDrawing(d, k.seed, k.figures, k.texts, k.longest);
        Canvas& c = d.canvas;
        FillSettings(c);
        const QByteArray want = ExpectedImage(c, records);

        QByteArray built;
        TRyOpenSaveobj mem(QString(), records);
        ASSERT_TRUE(mem.BuildFile(c.rc(), c.bar, built));
        ASSERT_EQ(built.size(), want.size());
        EXPECT_TRUE(built == want);
        EXPECT_EQ(mem.mlisttotal, d.largestS);
        EXPECT_EQ(mem.mozitotal, k.texts);

        TRyOpenSaveobj bk(path("bk.ryj"), records);
        ASSERT_TRUE(bk.Ry_save_bk(c.rc(), c.bar));
        EXPECT_TRUE(ReadAll(path("bk.ryj")) == want) << "the streamed save";

        std::vector<const Rdata*> all{nullptr};
        for (const Rdata& r : c.store.Fdata)
            all.push_back(&r);
        all.push_back(nullptr);
        TRyOpenSaveobj bun(path("bun.ryj"), records);
        ASSERT_TRUE(bun.Ry_save_bun(c.rc(), c.bar, c.store.FStrList, all));
        EXPECT_TRUE(ReadAll(path("bun.ryj")) == want) << "the save of the records one by one";
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

} // namespace native_file_records_test
