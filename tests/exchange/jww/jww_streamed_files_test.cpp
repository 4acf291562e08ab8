// The JWW open that converts a file as it is read, and the save that writes
// the records from the figures as it goes, against the plain roads (the
// whole file read into a document, then converted; the drawing converted
// into a document, then written). On random files whose records of every
// kind come in any order, and on random drawings, both must give the same
// drawing or the same bytes, and refuse the same with the same words.

#include "exchange/jww_drawing_fixtures.h"

#include "exchange/jww/jww_archive.h"
#include "exchange/jww/jww_drawing.h"
#include "exchange/jww/jww_file.h"
#include "platform/piece_io.h"
#include "platform/cp932.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace jww_streamed_files_test {

namespace {

using namespace jwwdraw;

// A file's records in the order they are written.
struct Record {
    // The order of these names counts: the open test calls a file mixed when a record's kind is
    // less than that of the record before it, so an Enko followed by a Sen is out of order. A
    // Record carries a member of each kind, but only the one named by kind is written.
    enum Kind { Sen, Enko, Ten, Moji, Sunpou, Solid, Block } kind;
    CDataSen sen;
    CDataEnko enko;
    CDataTen ten;
    CDataMoji moji;
    CDataSunpou sunpou;
    CDataSolid solid;
    CDataBlock block;
};

// The header document gives only the settings. Its own record lists must stay empty, because Bytes
// writes it as an empty file and puts records and blocks after it.
struct RandomFile {
    JwwDocument header = NewDoc();
    std::vector<Record> records;
    // Definitions, each with its members.
    std::vector<std::pair<CDataList, std::vector<Record>>> blocks;
};

template <class R>
void WriteRecord(JwObjectWriter& w, const R& r)
{
    // Members not named by kind are passed over, so a record may hold leftovers of another kind
    // without changing the bytes.
    switch (r.kind) {
    case Record::Sen: w.write(r.sen); break;
    case Record::Enko: w.write(r.enko); break;
    case Record::Ten: w.write(r.ten); break;
    case Record::Moji: w.write(r.moji); break;
    case Record::Sunpou: w.write(r.sunpou); break;
    case Record::Solid: w.write(r.solid); break;
    case Record::Block: w.write(r.block); break;
    }
}

// The header of the program's writer, then the records in the given order,
// then the definitions: the layout of the files of other writers, whose
// kinds come mixed.
QByteArray Bytes(const RandomFile& f)
{
    QByteArray head = FileOf(f.header);
    // Eight bytes go, so that the real counts can be written in their place. This holds only while
    // the header document has no records, definitions or pictures; otherwise the cut would fall
    // inside them.
    head.chop(2 + 2 + 4); // the empty file's counts: records, definitions, pictures
    platform::PieceWriter w(nullptr);
    w.bytes(head);
    const auto n = static_cast<uint32_t>(f.records.size());
    // The short count reaches 0x7FFF: 32767 records take two bytes, while 32768 are written as the
    // mark 0xFFFF followed by four bytes of count. The 60000 records of the test read in pieces
    // take the long form.
    if (n < 0x8000) {
        w.u16(static_cast<uint16_t>(n));
    } else {
        w.u16(0xFFFF);
        w.u32(n);
    }
    // One writer serves the records, the definitions and their members, in the order they stand in
    // the file.
    JwObjectWriter objects(w, 700);
    for (const Record& r : f.records)
        WriteRecord(objects, r);
    // A file without records is given no definitions either, even when blocks holds some.
    if (f.records.empty() || f.blocks.empty()) {
        w.u16(0);
    } else {
        w.u16(static_cast<uint16_t>(f.blocks.size()));
        for (const auto& [def, members] : f.blocks) {
            // The members follow their definition directly, with no count between them here. The
            // definition's own Count must therefore equal members.size(), which Maker::file sees
            // to.
            objects.write(def);
            for (const Record& m : members)
                WriteRecord(objects, m);
        }
    }
    w.u32(0);
    return w.take();
}

// Makes random files and values from one seeded generator. Each draw moves the generator on, so a
// draw added or left out anywhere changes what follows it in that test, and with it the numbers of
// opened and refused cases the tests count. The standard leaves the distributions' results and the
// order of argument evaluation to the implementation, so one seed may give other files on another
// toolchain.
class Maker {
public:
    explicit Maker(uint64_t seed) : rng_(seed) {}

    // Both ends can come up here, whereas real() below leaves out its upper end.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    // Mostly plain values, now and then one a figure has no place for.
    double coord()
    {
        // One value in a hundred is NaN or infinity, half each. Of the rest three in a hundred are
        // exactly 0, and the others lie between -400 and 400.
        if (chance(0.01))
            return chance(0.5) ? std::numeric_limits<double>::quiet_NaN()
                               : std::numeric_limits<double>::infinity();
        if (chance(0.03))
            return 0;
        return real(-400, 400);
    }
    CData head()
    {
        // Pens, line types, groups and layers beyond those the drawing
        // holds too: the conversion maps or drops them.
        CData h = Head(static_cast<uint16_t>(pick(0, 11)), static_cast<uint8_t>(pick(0, 12)),
                       static_cast<uint16_t>(chance(0.05) ? pick(16, 300) : pick(0, 15)),
                       static_cast<uint16_t>(chance(0.05) ? pick(16, 20) : pick(0, 15)));
        // 0x2000 and the values from 256 to 300 do not fit in one byte, so some flags are larger
        // than a byte can hold.
        if (chance(0.05))
            h.m_sFlg = chance(0.5) ? 0x2000 : static_cast<uint16_t>(pick(0, 300));
        // A style far outside the 0 to 12 drawn above.
        if (chance(0.03))
            h.m_nPenStyle = 100;
        return h;
    }
    // Draws one record, its kind by the ranges of k: 40 in a hundred Sen, 18 Enko, 14 Ten, 14
    // Moji, 5 Sunpou, 3 Solid and 6 Block. With no definitions the last 9 are all Solid, as there
    // is nothing to insert. inBlock only keeps the settings text out of a definition's members.
    Record record(bool inBlock, int definitions)
    {
        Record r{};
        const int k = pick(0, 99);
        if (k < 40) {
            r.kind = Record::Sen;
            r.sen = Sen(coord(), coord(), coord(), coord(), head());
        } else if (k < 58) {
            r.kind = Record::Enko;
            r.enko = Enko(coord(), coord(), chance(0.05) ? 0 : real(0.1, 50), real(-400, 400),
                          chance(0.05) ? 0 : real(-400, 400), chance(0.2) ? 1 : 0, head(),
                          chance(0.3) ? real(0.2, 3) : 1, real(-90, 400));
            // These are 0x10000 to 0x10009, in about 2 arcs of a hundred. In 200 records some 36
            // are arcs, so fewer than one such flag is expected, and a set of files holds both
            // ones that open and ones that are refused.
            if (chance(0.02))
                r.enko.m_bZenEnFlg = 0x10000 + static_cast<uint32_t>(pick(0, 9)); // refused
        } else if (k < 72) {
            r.kind = Record::Ten;
            r.ten = chance(0.05) ? Ten(0, 0, head()) : Ten(coord(), coord(), head());
            r.ten.m_bKariten = static_cast<uint32_t>(pick(0, 1));
        } else if (k < 86) {
            r.kind = Record::Moji;
            // Half of the sizes are whole numbers and half are not, and three in ten of the texts
            // get a second size 1.5 times the first.
            const double size = chance(0.5) ? real(1, 9) : std::round(real(1, 9));
            const QString text = chance(0.05)   ? QStringLiteral("  ")
                                 : chance(0.1) ? QStringLiteral("壁芯%1").arg(pick(0, 99))
                                               : QStringLiteral("T%1").arg(pick(0, 999));
            r.moji = Moji(coord(), coord(), text, size, chance(0.3) ? size * 1.5 : size,
                          chance(0.5) ? 0 : real(0, 2), head(), real(0, 360),
                          chance(0.2) ? QStringLiteral("ＭＳ 明朝") : QString());
            r.moji.m_nMojiShu = static_cast<uint32_t>(chance(0.1) ? 1000 + pick(1, 10) : pick(0, 10));
            if (!inBlock && chance(0.03)) {
                // A version-8 writer's setting, kept apart from the figures.
                r.moji.m_start_x = 0;
                // The place and the words together make the settings text. What the open keeps of
                // such texts is compared through JwwSettingTexts in ExpectSameDrawing.
                r.moji.m_start_y = -1000;
                r.moji.m_string = platform::ToCp932(QStringLiteral("View_Direct2d = %1").arg(pick(0, 1)));
            }
        } else if (k < 91) {
            r.kind = Record::Sunpou;
            CDataSunpou& s = r.sunpou;
            // Each part of the dimension draws a head of its own, so pens, groups and layers
            // differ between the parts and from the root.
            s.Root = head();
            s.Sen = Sen(coord(), coord(), coord(), coord(), head());
            s.Moji = Moji(coord(), coord(), QStringLiteral("%1").arg(pick(100, 9999)), 2.5, 2.5, 0,
                          head());
            s.m_bSxfMode = static_cast<uint32_t>(pick(0, 2));
            s.m_SenHo1 = Sen(coord(), coord(), coord(), coord(), head());
            s.m_SenHo2 = Sen(coord(), coord(), coord(), coord(), head());
            s.m_Ten1 = Ten(coord(), coord(), head());
            s.m_Ten2 = Ten(coord(), coord(), head());
            s.m_TenHo1 = Ten(coord(), coord(), head());
            s.m_TenHo2 = Ten(coord(), coord(), head());
        } else if (k < 94 || definitions == 0) {
            r.kind = Record::Solid;
            // Only two of the corner numbers are drawn; the others stay as r{} left them.
            r.solid.Root = head();
            r.solid.m_start_x = coord();
            r.solid.m_DPoint3_y = coord();
            r.solid.m_Color = 0x123456;
        } else {
            r.kind = Record::Block;
            // pick includes its upper end while definitions are numbered from 0, so an insertion
            // can name a definition the file does not have: with 2 definitions, 0 and 1 exist and
            // 2 does not. Three in ten of each factor are negative.
            r.block = Insert(static_cast<uint32_t>(pick(0, definitions)), coord(), coord(),
                             chance(0.3) ? -real(0.5, 2) : real(0.5, 2),
                             chance(0.3) ? -real(0.5, 2) : real(0.5, 2), real(-180, 360), head());
        }
        return r;
    }

    // Builds a whole file: settings in the header, then up to four definitions, then exactly as
    // many top-level records as asked for, since both loops that add them check the size. The
    // definitions come first because record() must know how many there are to insert.
    RandomFile file(int records)
    {
        RandomFile f;
        JWWHead& h = f.header.JWWHd;
        h.m_nZumen = static_cast<uint32_t>(pick(0, 15));
        h.m_nWriteGLay = static_cast<uint32_t>(pick(0, 15));
        for (JWWGLay& g : h.GLay) {
            g.m_adScale = pick(1, 200);
            g.m_anGLay = static_cast<uint32_t>(pick(0, 3));
            for (JWWLay& l : g.m_nLay)
                l.m_aanLay = static_cast<uint32_t>(pick(0, 3));
        }
        // Pens are set from 1 on; entry 0 keeps what NewDoc gave it.
        for (int i = 1; i <= 9; ++i)
            h.m_Pen[i].m_m_aPenColor = static_cast<uint32_t>(pick(0, 0xFFFFFF));
        h.m_strMemo = platform::ToCp932(QStringLiteral("図面 %1").arg(pick(0, 99)));
        const int definitions = chance(0.7) ? pick(1, 4) : 0;
        for (int b = 0; b < definitions; ++b) {
            CDataList def;
            // Numbers run from 0 in the order of the definitions, the same numbers the insertions
            // use.
            def.m_nNumber = static_cast<uint32_t>(b);
            std::vector<Record> members;
            const int n = pick(0, 6);
            for (int i = 0; i < n; ++i) {
                // Passing 0 definitions keeps record() from drawing an insertion here. Those are
                // made below, where the number can be held under the definition's own.
                Record m = record(true, 0);
                // A definition may insert another one, never itself.
                if (b > 0 && chance(0.2)) {
                    m.kind = Record::Block;
                    // Only lower numbers are inserted, so definitions can nest but never form a
                    // ring: definition 2 may insert 0 or 1, and definition 0 inserts none.
                    m.block = Insert(static_cast<uint32_t>(pick(0, b - 1)), real(-5, 5), real(-5, 5),
                                     1, 1, real(0, 90), head());
                }
                members.push_back(m);
            }
            // Taken after the loop, when the list of members is complete; Bytes writes no other
            // count for them.
            def.Count = static_cast<int32_t>(members.size());
            f.blocks.emplace_back(def, std::move(members));
        }
        // Kinds in runs of any length, as other writers mix them.
        while (static_cast<int>(f.records.size()) < records) {
            const Record r = record(false, definitions);
            const int run = chance(0.5) ? 1 : pick(1, 40);
            for (int i = 0; i < run && static_cast<int>(f.records.size()) < records; ++i)
                f.records.push_back(i == 0 ? r : record(false, definitions));
        }
        return f;
    }

private:
    std::mt19937_64 rng_;
};

// Opens `bytes` the plain way: the whole file read into a document, then
// converted.
bool PlainOpen(const QByteArray& bytes, Drawing& d, const RJwwOpenSettei& options, bool preview,
               QString& why)
{
    // This first pass decides whether the file is accepted, finds its comment for seta, and leaves
    // in check the header from which the words of a refusal are chosen.
    JwwDocument check;
    RFirstSeta seta;
    if (!CheckJwwBytes(bytes, check, seta)) {
        const uint32_t v = check.JWWHd.JW_DATA_VERSION;
        // The mark at the head is looked at before the version, as a version means nothing in a
        // file that is not JWW. Version 229 gets the words about the version, with its number;
        // 230, and 300 and above, get the words for a broken file.
        why = check.JWWHd.head != QByteArrayLiteral("JwwData.")
                  ? QStringLiteral("JWWファイルではありません。")
              : v != 230 && v < 300 ? QStringLiteral("この版（%1）のJWWファイルは読めません。").arg(v)
                                    : QStringLiteral("JWWファイルが壊れています。");
        return false;
    }
    // A new document, set up by InitJwwHeader, takes the full read, so nothing the check left
    // behind gets into the conversion.
    JwwDocument doc;
    InitJwwHeader(doc);
    if (!ReadJwwBytes(bytes, doc)) {
        why = QStringLiteral("JWWファイルが壊れています。");
        return false;
    }
    // The conversion works on a drawing of its own, moved into d only when it succeeds. A refused
    // file leaves d as it was.
    Drawing staged;
    staged.records.FirstSeta.JwFile_Koment = seta.JwFile_Koment;
    TJww_OpSaobj obj(QStringLiteral("t.jww"));
    const bool ok = preview ? obj.Open_view(doc, staged.parts(), options, 1, &why)
                            : obj.Open(doc, staged.parts(), options, 0, &why);
    if (ok)
        d = std::move(staged);
    return ok;
}

// Compares two drawings figure by figure, then their strings, settings, styles and layer states. A
// failed ASSERT here ends only this function, and the calling test goes on with its next step.
void ExpectSameDrawing(const Drawing& a, const Drawing& b)
{
    ASSERT_EQ(a.store->Fdata.size(), b.store->Fdata.size());
    for (size_t i = 0; i < a.store->Fdata.size(); ++i) {
        // What a figure keeps, by value: each store numbers its entries.
        Rdata x = a.store->Fdata[i], y = b.store->Fdata[i];
        ASSERT_TRUE(a.store->FKept.of(x) == b.store->FKept.of(y)) << "what figure " << i << " keeps";
        // The kept numbers are set to 0 once their contents have been compared; two stores may
        // number equal entries differently, and memcmp would see that as a difference.
        x.kept = y.kept = 0;
        // The comparison is of bytes, not of values: a NaN matches a NaN of the same bits, which
        // == would deny, and 0.0 differs from -0.0. Fields a figure's kind does not use must agree
        // as well.
        ASSERT_EQ(std::memcmp(&x, &y, sizeof(Rdata)), 0) << "figure " << i << " of kind " << int(x.ztyp);
        ASSERT_EQ(a.store->Fdata.serial(i), b.store->Fdata.serial(i)) << i;
    }
    EXPECT_EQ(a.store->FStrList, b.store->FStrList);
    EXPECT_EQ(a.store->JwwSettingTexts, b.store->JwwSettingTexts);
    EXPECT_EQ(a.store->Kazu_Data, b.store->Kazu_Data);
    EXPECT_EQ(a.store->FRead_Check, b.store->FRead_Check);
    EXPECT_EQ(a.canvas.FPapa_No, b.canvas.FPapa_No);
    EXPECT_EQ(a.canvas.Pen_color, b.canvas.Pen_color);
    for (size_t i = 0; i < a.canvas.FMyMoziRetu.size(); ++i) {
        EXPECT_EQ(a.canvas.FMyMoziRetu[i].Haba, b.canvas.FMyMoziRetu[i].Haba) << i;
        EXPECT_EQ(a.canvas.FMyMoziRetu[i].takasa, b.canvas.FMyMoziRetu[i].takasa) << i;
        EXPECT_EQ(a.canvas.FMyMoziRetu[i].Pitch, b.canvas.FMyMoziRetu[i].Pitch) << i;
        EXPECT_EQ(a.canvas.FMyMoziRetu[i].fontname, b.canvas.FMyMoziRetu[i].fontname) << i;
    }
    EXPECT_EQ(a.bar.LCheck, b.bar.LCheck);
    EXPECT_EQ(a.bar.FR_ban, b.bar.FR_ban);
    EXPECT_EQ(a.records.FirstSeta.JwFile_Koment, b.records.FirstSeta.JwFile_Koment);
}

// The bytes as the file "t.jww" in `dir`.
QString WrittenFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("t.jww"));
    QFile out(path);
    // Opening for writing empties a file already there, so a second call replaces the first one's
    // bytes. The file is closed when out goes out of scope at the return, before the caller opens
    // the path.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

// A drawing the target holds before an open, to see that a refused file
// leaves it alone.
Drawing Earlier()
{
    // One line and one string, which the tests look for after a refusal. After a successful open
    // they must be gone, since the plain road starts from an empty drawing.
    Drawing d;
    d.canvas.FPapa_No = 4;
    d.store->FStrList << QStringLiteral("kept");
    Rdata line;
    line.ztyp = DrSen;
    line.typ = 1;
    line.col = 1;
    d.store->Fdata.push_back(line);
    return d;
}

TEST(JwwStreamedOpen, RandomFilesOpenAsThePlainConversionOpensThem)
{
    Maker make(82);
    int refused = 0, opened = 0, reordered = 0;
    for (int round = 0; round < 160; ++round) {
        SCOPED_TRACE(round);
        // From 0 to 400 records, so a file with none can come up too.
        const RandomFile f = make.file(make.pick(0, 400));
        const QByteArray bytes = Bytes(f);
        const RJwwOpenSettei options{make.chance(0.5), make.chance(0.5), make.chance(0.5), 0x808080};
        const bool preview = make.chance(0.25);

        Drawing plain;
        QString plainWhy;
        const bool plainOk = PlainOpen(bytes, plain, options, preview, plainWhy);

        // Starting from a drawing with contents tests two things at once: a refusal must leave it
        // alone, and an open must replace all of it that is compared.
        Drawing streamed = Earlier();
        QString why;
        bool ok = false;
        if (preview) {
            // The preview reads from a path, so the bytes go to disk first; the folder lasts until
            // the end of this branch, past the call.
            QTemporaryDir dir;
            const QString path = WrittenFile(dir, bytes);
            ok = PreviewJwwDrawing(path, streamed.canvas, streamed.store, streamed.bar, options,
                                   &streamed.records, &why);
        } else {
            ok = OpenJwwBytes(bytes, streamed.target(), options, &why);
        }
        ASSERT_EQ(ok, plainOk) << why.toStdString() << " / " << plainWhy.toStdString();
        if (!ok) {
            ++refused;
            EXPECT_EQ(why, plainWhy);
            EXPECT_EQ(streamed.store->Fdata.size(), 1u) << "the earlier drawing stays";
            EXPECT_EQ(streamed.store->FStrList, QStringList{QStringLiteral("kept")});
            continue;
        }
        ++opened;
        bool mixed = false;
        // One step back in the order of Kind is enough to count the file as mixed.
        for (size_t i = 1; i < f.records.size(); ++i)
            mixed = mixed || f.records[i].kind < f.records[i - 1].kind;
        reordered += mixed;
        ExpectSameDrawing(streamed, plain);
    }
    // These floors keep the test from passing on one sort of file alone. If a change to Maker made
    // each file open, or each one refused, the comparisons above would still hold but one of these
    // would fail.
    EXPECT_GT(opened, 60);
    EXPECT_GT(refused, 20);
    EXPECT_GT(reordered, 40);
}

// A file larger than the pieces it is read in, from a real file, with
// records and strings across the pieces' ends.
TEST(JwwStreamedOpen, AFileReadInPiecesOpensAsTheWholeFile)
{
    Maker make(7);
    RandomFile f = make.file(60000);
    // Nothing that refuses the file (a full-circle flag or a text flag of a
    // block beyond what the drawing holds): the comparison is of drawings.
    const auto tame = [](Record& r) {
        // The kind need not be looked at, since members that are not written may be changed
        // freely. The masks bring the values into range: 0x10003 becomes 1, a flag of 300 becomes
        // 44 and 0x2000 becomes 0.
        r.enko.m_bZenEnFlg &= 1;
        r.block.Root.m_sFlg &= 0xFF;
        r.moji.Root.m_sFlg &= 0xFF;
        r.sunpou.Root.m_sFlg &= 0xFF;
        r.sunpou.Moji.Root.m_sFlg &= 0xFF;
    };
    for (Record& r : f.records)
        tame(r);
    for (auto& [def, members] : f.blocks)
        for (Record& m : members)
            tame(m);
    const QByteArray bytes = Bytes(f);
    // More than 3145728 bytes; a smaller file might fit in too few pieces to try their ends.
    ASSERT_GT(bytes.size(), 3 << 20);
    QTemporaryDir dir;
    const QString path = WrittenFile(dir, bytes);

    Drawing plain;
    QString plainWhy;
    const RJwwOpenSettei options{true, true, true, 0};
    const bool plainOk = PlainOpen(bytes, plain, options, false, plainWhy);
    ASSERT_TRUE(plainOk) << plainWhy.toStdString();
    Drawing streamed;
    QString why;
    ASSERT_TRUE(OpenJwwDrawing(path, streamed.target(), options, &why)) << why.toStdString();
    ExpectSameDrawing(streamed, plain);
    // Two nearly empty drawings would also be equal, so the number of figures is checked too.
    EXPECT_GT(streamed.store->Fdata.size(), 20000u);
}

// A file cut anywhere is refused whole, with the plain road's words.
TEST(JwwStreamedOpen, CutFilesAreRefusedAsThePlainRoadRefusesThem)
{
    Maker make(3);
    RandomFile f = make.file(300);
    for (Record& r : f.records)
        if (r.kind == Record::Enko)
            r.enko.m_bZenEnFlg &= 1;
    const QByteArray whole = Bytes(f);
    for (int i = 0; i < 200; ++i) {
        // The cut falls between 0 bytes and one byte short of the whole, so the uncut file is
        // never among them.
        const auto at = static_cast<qsizetype>(make.pick(0, static_cast<int>(whole.size()) - 1));
        const QByteArray cut = whole.left(at);
        Drawing plain;
        QString plainWhy;
        const bool plainOk = PlainOpen(cut, plain, {}, false, plainWhy);
        Drawing streamed = Earlier();
        QString why;
        const bool ok = OpenJwwBytes(cut, streamed.target(), {}, &why);
        ASSERT_EQ(ok, plainOk) << at;
        // Should both roads accept a cut, their drawings are compared instead of their words.
        if (ok) {
            ExpectSameDrawing(streamed, plain);
        } else {
            EXPECT_EQ(why, plainWhy) << at;
            EXPECT_EQ(streamed.store->Fdata.size(), 1u);
        }
    }
}

// A random drawing of every kind the save converts, with now and then (when
// `refusals`) a value it refuses: a text without its string or with a style
// beyond 60, a kept settings text that is no record, a colour that is no
// RGB value.
Drawing RandomDrawing(Maker& make, int figures, bool refusals = true)
{
    Drawing d;
    d.canvas.FPapa_No = static_cast<uint8_t>(make.pick(0, 14));
    for (int k = 1; k <= 9; ++k)
        d.canvas.Pen_color[k] = static_cast<TColor>(make.pick(0, 0xFFFFFF));
    // With refusals false the chance is not drawn at all, so the two modes give different drawings
    // from the same seed, not the same one with its bad values left out.
    if (refusals && make.chance(0.05))
        d.canvas.Pen_color[make.pick(1, 9)] = 0x80000000u;
    for (size_t i = 0; i < d.canvas.FMyMoziRetu.size(); ++i) {
        Rmoziretu2& st = d.canvas.FMyMoziRetu[i];
        st.Haba = static_cast<uint16_t>(make.pick(10, 60));
        st.takasa = static_cast<uint16_t>(make.pick(10, 60));
        st.Pitch = static_cast<int16_t>(make.pick(0, 10));
        // Each style takes the colour of one of pens 1 to 9, so the pens must be set first. A pen
        // colour that is no RGB value can reach a style this way.
        st.col = d.canvas.Pen_color[static_cast<size_t>(make.pick(1, 9))];
        st.fontname = make.chance(0.3) ? QStringLiteral("ＭＳ 明朝") : QString();
    }
    d.records.FirstSeta.JwFile_Koment = QStringLiteral("図面%1").arg(make.pick(0, 99));
    d.records.Names.setLayerName(3, 4, QStringLiteral("壁"));
    Tdrawinp& st = *d.store;
    for (int i = 0; i < figures; ++i) {
        Rdata r;
        r.typ = static_cast<uint8_t>(make.pick(1, 9));
        r.col = static_cast<uint8_t>(make.pick(1, 10));
        r.glp = static_cast<uint8_t>(make.pick(0, 15));
        r.lay = static_cast<uint8_t>(make.pick(0, 15));
        const int k = make.pick(0, 99);
        if (k < 50) {
            r.ztyp = DrSen;
            r.x1 = make.coord();
            r.y1 = make.coord();
            r.x2 = make.coord();
            r.y2 = make.coord();
        } else if (k < 70) {
            r.ztyp = Dren;
            r.ex1 = make.coord();
            r.ey1 = make.coord();
            r.r = make.real(0.1, 40);
            r.henpei = make.chance(0.3) ? make.real(0.2, 3) : 1;
            r.kaisikaku = make.real(0, 360);
            // Three arcs in ten end at the angle they start from.
            r.syurokaku = make.chance(0.3) ? r.kaisikaku : make.real(0, 360);
            r.katamuki = make.real(0, 360);
        } else if (k < 82) {
            r.ztyp = DrTen;
            r.tx1 = make.coord();
            r.ty1 = make.coord();
        } else if (k < 97) {
            r.ztyp = DrMozi;
            r.mx1 = make.coord();
            r.my1 = make.coord();
            r.mx2 = r.mx1 + 10;
            r.my2 = r.my1;
            r.kakudo = make.real(0, 360);
            r.no = static_cast<uint8_t>(refusals && make.chance(0.01) ? 61 : make.pick(0, 60));
            r.y_t = make.chance(0.1) ? YtVertical : 0;
            const QString text = make.chance(0.1)   ? QString()
                                 : make.chance(0.1) ? QStringLiteral("長い文字##25/30/5/0/0/0")
                                                    : QStringLiteral("文字%1").arg(i);
            st.FStrList.append(text);
            // The text's index is that of the string just appended, so the append must come first.
            // With -1 the string is in the list but no figure points to it.
            r.s = refusals && make.chance(0.005) ? -1 : static_cast<int32_t>(st.FStrList.size() - 1);
        } else {
            r.ztyp = DrBox; // no record of its own
        }
        st.Fdata.push_back(r);
    }
    if (make.chance(0.3)) {
        CDataMoji setting = Moji(0, -1000, QStringLiteral("View_Direct2d = 1"));
        // The store keeps a settings text as the bytes of its record, not as words, so the setting
        // is turned into such bytes first.
        st.JwwSettingTexts.push_back(Jww_TextRecordBytes(setting));
        if (refusals && make.chance(0.1))
            st.JwwSettingTexts.push_back(QByteArrayLiteral("no record"));
    }
    return d;
}

TEST(JwwStreamedSave, RandomDrawingsWriteThePlainRoadsBytes)
{
    // About 15 figures in a hundred are texts, and some 1.5 in a hundred of those are refused. A
    // drawing of 300 figures has about 45 texts and so 0.7 refusals on average, which leaves a
    // fair share of drawings on either side of the floors below.
    Maker make(820);
    int refused = 0, written = 0;
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE(round);
        const Drawing d = RandomDrawing(make, make.pick(0, 600));

        JwwDocument doc;
        // The braces matter: with QString() in their place the line would declare a function named
        // obj, not an object.
        TJww_OpSaobj obj(QString{});
        QString plainWhy;
        QByteArray plain;
        // The second step runs only when the first succeeds, so plainWhy holds the words of the
        // step that refused.
        const bool plainOk = obj.Save(doc, d.source(), 0, &plainWhy) &&
                             BuildJwwFile(doc, plain, &plainWhy);

        QByteArray streamed;
        QString why;
        ASSERT_EQ(BuildJwwDrawing(d.source(), streamed, &why), plainOk)
            << why.toStdString() << " / " << plainWhy.toStdString();
        if (!plainOk) {
            ++refused;
            EXPECT_EQ(why, plainWhy);
            continue;
        }
        ++written;
        ASSERT_TRUE(streamed == plain) << streamed.size() << " bytes against " << plain.size();
    }
    EXPECT_GT(written, 60);
    EXPECT_GT(refused, 10);
}

// Drawings of about as many records as the count of the file holds in its
// short form, and of more, which go out in one walk with the count set
// afterwards: the same bytes as the plain road, or the same refusal.
TEST(JwwStreamedSave, DrawingsAroundTheLongCountWriteThePlainRoadsBytes)
{
    Maker make(8282);
    int refused = 0, written = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        // The sizes run from 31232 to 37888 figures. Boxes, about 3 in a hundred, have no record,
        // which leaves at most some 30300 to 36750 records, on both sides of 0x8000 (32768). Only
        // rounds 0, 3, 6 and 9 may hold refused values, and with thousands of texts they almost
        // surely do; the other eight give the written drawings the floor below asks for.
        const Drawing d = RandomDrawing(make, make.pick(0x7A00, 0x9400), round % 3 == 0);

        JwwDocument doc;
        TJww_OpSaobj obj(QString{});
        QString plainWhy;
        QByteArray plain;
        const bool plainOk = obj.Save(doc, d.source(), 0, &plainWhy) &&
                             BuildJwwFile(doc, plain, &plainWhy);

        QByteArray streamed;
        QString why;
        ASSERT_EQ(BuildJwwDrawing(d.source(), streamed, &why), plainOk)
            << why.toStdString() << " / " << plainWhy.toStdString();
        if (!plainOk) {
            ++refused;
            EXPECT_EQ(why, plainWhy);
            continue;
        }
        ++written;
        ASSERT_TRUE(streamed == plain) << streamed.size() << " bytes against " << plain.size();
    }
    EXPECT_GT(written, 6);
    EXPECT_GT(refused, 1);
}

// Saved through the temporary file a piece at a time: the same bytes, and a
// refused drawing leaves the previous file whole.
TEST(JwwStreamedSave, AFileWrittenInPiecesIsTheWholeImage)
{
    Maker make(5);
    // Made without refused values, so that the image can be built and the first save has to
    // succeed.
    Drawing d = RandomDrawing(make, 40000, false);
    QByteArray image;
    ASSERT_TRUE(BuildJwwDrawing(d.source(), image));
    ASSERT_GT(image.size(), 2 << 20) << "several pieces";
    QTemporaryDir dir;
    const QString path = WrittenFile(dir, QByteArrayLiteral("the previous file"));
    QString why;
    ASSERT_TRUE(SaveJwwDrawing(path, d.source(), &why)) << why.toStdString();
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_TRUE(in.readAll() == image);
    // Closed here because the same QFile is opened again below, and opening one that is already
    // open fails.
    in.close();

    // The earlier save has replaced these bytes, so they are put back to show what a refused save
    // leaves behind.
    WrittenFile(dir, QByteArrayLiteral("the previous file"));
    d.store->FStrList.clear(); // every text without its string
    EXPECT_FALSE(SaveJwwDrawing(path, d.source(), &why));
    // Only the first three characters are compared, the words that name a text; what follows them
    // is left open.
    EXPECT_EQ(why.left(3), QStringLiteral("文字 "));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), QByteArrayLiteral("the previous file"));
}

} // namespace

} // namespace jww_streamed_files_test
