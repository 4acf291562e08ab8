// What a partner's DXF drawing gets back from a DXF save: opened as the
// window opens it, saved as the window saves it, and opened again, on files
// ezdxf wrote as other programs write them (tests/data/dxf/
// make_round_trip_fixtures.py). Texts at their own heights, colours beyond
// the nine pens and true colours, locked layers, drawings whose model space
// holds nothing and coordinates of fifteen digits, each read back from the
// file written.

#include "exchange/dxf/dxf_kept.h"
#include "exchange/dxf/dxf_layer_names.h"
#include "exchange/dxf/dxf_reader.h"
#include "exchange/dxf/dxf_text.h"
#include "exchange/dxf/dxf_writer.h"
#include "exchange/jwc_dxf_fixtures.h"

#include "model/layer_tables.h"
#include "platform/text_file.h"
#include "support/test_data.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace dxf_round_trip_test {

using namespace exchangetest;

namespace {

// One entity of a written file: its kind and its pairs, codes trimmed.
struct Entity {
    QString kind;
    std::vector<std::pair<QString, QString>> pairs;
    QString value(const QString& code) const
    {
        for (const auto& [c, v] : pairs)
            if (c == code)
                return v;
        return {};
    }
    bool has(const QString& code) const
    {
        for (const auto& p : pairs)
            if (p.first == code)
                return true;
        return false;
    }
};

// The entities of a section ("ENTITIES") or the entries of a table
// ("LAYER") of a file this program wrote.
std::vector<Entity> EntitiesOf(const QByteArray& file, const QString& section)
{
    const QStringList lines =
        platform::TextFile::SplitLines(platform::TextFile::Decode(file, platform::TextEncoding::Cp932));
    std::vector<Entity> out;
    qsizetype i = 0;
    for (; i + 1 < lines.size(); i += 2)
        if (lines[i].trimmed() == QStringLiteral("2") && lines[i + 1] == section)
            break;
    for (i += 2; i + 1 < lines.size(); i += 2) {
        const QString code = lines[i].trimmed(), v = lines[i + 1];
        if (code == QStringLiteral("0")) {
            if (v == QStringLiteral("ENDSEC") || v == QStringLiteral("ENDTAB"))
                break;
            out.push_back({v, {}});
        } else if (!out.empty()) {
            out.back().pairs.emplace_back(code, v.trimmed());
        }
    }
    return out;
}

// The TEXTs of a file this program wrote.
std::vector<Entity> TextsOf(const QByteArray& file)
{
    std::vector<Entity> texts;
    for (Entity& e : EntitiesOf(file, QStringLiteral("ENTITIES")))
        if (e.kind == QStringLiteral("TEXT"))
            texts.push_back(std::move(e));
    return texts;
}

struct DxfRoundTrip : CanvasTest {
    std::unique_ptr<TDXFin1> reader;
    dxf::PaperMargins margins;

    void SetUp() override
    {
        CanvasTest::SetUp();
        DxfSettei = RDxfSettei{};
        ProgramPens(*cad);
        cad->FPapa_No = 2;
    }
    // Opens a file as the window does: the reader onto the canvas, the
    // layers named after the file's.
    bool open(const QString& path)
    {
        reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
        reader->margins = margins;
        reader->PensOf(cad->Pen_color);
        if (!reader->Datain(path, *cad, cad->FPapa_No))
            return false;
        names = dxf::LayerNamesOf(reader->layers);
        return true;
    }
    bool openFixture(const char* name) { return open(test_support::TestData(QStringLiteral("dxf/")) + QLatin1String(name)); }
    // Saves the drawing as the window saves a DXF file; its bytes.
    QByteArray save(const QString& name)
    {
        model::FileInventory leftOut;
        exchangetest::SaveDxfAsTheWindowDoes(*cad, names, at(name), leftOut);
        note = leftOut.lines().join(QStringLiteral(" / "));
        return ReadFile(at(name));
    }
    // The fixture opened, saved and opened again `rounds` times: each save.
    std::vector<QByteArray> rounds(const char* fixture, int n)
    {
        std::vector<QByteArray> saves;
        if (!openFixture(fixture)) {
            ADD_FAILURE() << fixture << ": " << messages().join('|').toStdString();
            return saves;
        }
        for (int r = 0; r < n; ++r) {
            const QString name = QStringLiteral("round%1.dxf").arg(r);
            saves.push_back(save(name));
            if (r + 1 < n && !open(at(name))) {
                ADD_FAILURE() << "round " << r << ": " << messages().join('|').toStdString();
                break;
            }
        }
        return saves;
    }
    dxf::LayerNameTable names;
    QString note;
};

// What a script prints of `file` read as ezdxf recovers a file (its
// document `doc`), which decodes the "\\U+" codes of every value as readers
// of release 12 do.
QStringList Recovered(const QString& file, const QString& script)
{
    return ScriptLines(PythonWithEzdxf(),
                       QStringLiteral("import sys\nfrom ezdxf import recover\n"
                                      "doc, auditor = recover.readfile(sys.argv[1])\n") +
                           script,
                       file);
}

// The lines of two files that differ, for a failure's message.
std::string Difference(const QByteArray& a, const QByteArray& b)
{
    const QList<QByteArray> x = a.split('\n'), y = b.split('\n');
    std::string out;
    int shown = 0;
    for (qsizetype i = 0; i < std::max(x.size(), y.size()) && shown < 8; ++i) {
        const QByteArray p = i < x.size() ? x[i].trimmed() : "<none>", q = i < y.size() ? y[i].trimmed() : "<none>";
        if (p != q) {
            out += "line " + std::to_string(i) + ": " + p.toStdString() + " | " + q.toStdString() + "\n";
            ++shown;
        }
    }
    return out;
}

// Whether a text keeps a partner's alignment (in `kept`, its store's).
bool KeptAligned(const model::FigureKeptTable& kept, const Rdata& d)
{
    const std::optional<dxf::KeptText> t = dxf::KeptTextOf(kept, d);
    return t && t->aligned;
}

} // namespace

// A structural engineer's notes at 1/72: texts in colours 1-8 at nine
// heights each (72 texts, more colours and sizes than the drawing has
// styles), and a note of 2.5 mm, 0.035 mm on this sheet. Saved and read
// back, every text is at its own height within half a tenth of a
// millimetre on the paper (3.6 mm in the file), the note at its own 2.5,
// never 0, each in its own colour; and so after a second and third save.
TEST_F(DxfRoundTrip, EveryTextComesBackAtItsOwnHeightAndColour)
{
    const std::vector<QByteArray> saves = rounds("ezdxf_r2000_text_heights.dxf", 3);
    ASSERT_EQ(saves.size(), 3u);
    EXPECT_EQ(cad->FGrupe_Scale[0], 72);
    // Sixty styles for ten sizes and 73 sizes with their pens: each size
    // keeps one, fifty go to the first pens after, and 13 texts show in
    // another pen's style.
    EXPECT_EQ(reader->openNote(), QStringLiteral("文字スタイルが足りないため、文字 13個 を別の色のスタイルで表示しています。"));
    const QRegularExpression label(QStringLiteral("^C(\\d)H(\\d+)$"));
    for (size_t r = 0; r < saves.size(); ++r) {
        SCOPED_TRACE(r);
        const std::vector<Entity> texts = TextsOf(saves[r]);
        for (const Entity& e : texts) {
            const double height = e.value(QStringLiteral("40")).toDouble();
            const QString s = e.value(QStringLiteral("1"));
            if (s == QStringLiteral("DETAIL 1:1 NOTE")) {
                EXPECT_EQ(e.value(QStringLiteral("40")), QStringLiteral("2.5"));
                EXPECT_EQ(e.value(QStringLiteral("62")), QStringLiteral("7"));
                continue;
            }
            const QRegularExpressionMatch m = label.match(s);
            ASSERT_TRUE(m.hasMatch()) << s.toStdString();
            EXPECT_LE(std::fabs(height - m.captured(2).toDouble()) / 72, 0.05) << s.toStdString() << " at " << height;
            EXPECT_EQ(e.value(QStringLiteral("62")), m.captured(1)) << s.toStdString();
        }
        EXPECT_EQ(texts.size(), 73u);
    }
    EXPECT_TRUE(saves[1] == saves[2]) << Difference(saves[1], saves[2]);
}

// More sizes than there are styles (70 heights, one text each): the texts
// beyond take the style of the nearest size, the open says how many, and a
// save still writes each at its own height.
TEST_F(DxfRoundTrip, TextsBeyondTheStylesTakeTheNearestSizeAndAreTold)
{
    DxfPairs p;
    p(0, "SECTION")(2, "HEADER")(9, "$EXTMIN")(10, 0.0)(20, 0.0)(9, "$EXTMAX")(10, 594.0)(20, 420.0)(0, "ENDSEC");
    p(0, "SECTION")(2, "ENTITIES");
    for (int i = 0; i < 70; ++i)
        p(0, "TEXT")(8, "0")(10, 10.0 + 8 * (i % 10))(20, 10.0 + 50 * (i / 10))(40, 2.0 + 0.1 * i)(1, QByteArray::number(i));
    p(0, "ENDSEC")(0, "EOF");
    WriteFile(at("sizes.dxf"), p.bytes);
    ASSERT_TRUE(open(at("sizes.dxf")));
    EXPECT_EQ(reader->openNote(), QStringLiteral("文字スタイルが足りないため、文字 10個 を近い大きさのスタイルで表示しています。"));
    // Each text on the screen at the size of its style; the ten beyond the
    // styles at that of the nearest size, a tenth away.
    for (const Rdata& t : of(DrMozi)) {
        const int i = store().FStrList.at(t.s).toInt();
        EXPECT_LE(std::abs(cad->FMyMoziRetu[t.no].takasa - (20 + i)), i >= 60 ? 10 : 0) << i;
    }
    const QByteArray file = save(QStringLiteral("back.dxf"));
    for (const Entity& e : EntitiesOf(file, QStringLiteral("ENTITIES")))
        if (e.kind == QStringLiteral("TEXT")) {
            const int i = e.value(QStringLiteral("1")).toInt();
            EXPECT_NEAR(e.value(QStringLiteral("40")).toDouble(), 2.0 + 0.1 * i, 1e-12) << i;
        }
}

// An MEP consultant's plan: lines in colours 10, 40, 140, 161, 250 and 253,
// a layer "DUCT" in colour 30 with a line by layer and one in 30 of its own,
// a line in the true colour (200, 100, 30), a circle in 140 and a text in
// 30. On the screen each shows in the pen nearest its colour, not all in
// pen 1; saved, each goes back in its colour number (by layer where it came
// by layer) and the true colour beside it, the layer in 30; read again and
// saved again, the same file.
TEST_F(DxfRoundTrip, ColoursBeyondThePensGoBackAsTheyCame)
{
    ASSERT_TRUE(openFixture("ezdxf_r2018_partner_colours.dxf"));
    // The pens nearest the colours among the program's nine: orange
    // (255, 127, 0) nearest the olive of pen 9 (128, 128, 0), a pale
    // green of 140 (0, 76, 153)... each worked out from the table.
    std::map<int, int> penOfY;
    for (const Rdata& d : of(DrSen))
        penOfY[int(d.y1)] = d.col;
    std::set<int> pens;
    for (const auto& [y, pen] : penOfY)
        pens.insert(pen);
    EXPECT_GT(pens.size(), 3u) << "the colours show in pens of their own";
    const QByteArray first = save(QStringLiteral("first.dxf"));
    std::map<QString, std::pair<QString, QString>> colourOf; // by the line's first y
    for (const Entity& e : EntitiesOf(first, QStringLiteral("ENTITIES")))
        colourOf[e.kind + u' ' + e.value(QStringLiteral("8")) + u' ' + QString::number(e.value(QStringLiteral("20")).toDouble())] =
            {e.value(QStringLiteral("62")), e.value(QStringLiteral("420"))};
    const QString duct = u"LINE DUCT "_qs;
    EXPECT_EQ(colourOf[duct + u"50"_qs].first, QStringLiteral("256")) << "by layer";
    EXPECT_EQ(colourOf[duct + u"70"_qs].first, QStringLiteral("30"));
    const int colours[] = {10, 40, 140, 161, 250, 253};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(colourOf[QStringLiteral("LINE 0 %1").arg(50 + 20 * i)].first, QString::number(colours[i])) << colours[i];
    EXPECT_EQ(colourOf[u"LINE 0 200"_qs], (std::pair<QString, QString>{u"30"_qs, QString::number(200 << 16 | 100 << 8 | 30)}));
    EXPECT_EQ(colourOf[u"CIRCLE 0 300"_qs].first, QStringLiteral("140"));
    EXPECT_EQ(colourOf[u"TEXT 0 300"_qs].first, QStringLiteral("30"));
    std::map<QString, QString> layerColour;
    for (const Entity& e : EntitiesOf(first, QStringLiteral("LAYER")))
        layerColour[e.value(QStringLiteral("2"))] = e.value(QStringLiteral("62"));
    EXPECT_EQ(layerColour[u"DUCT"_qs], QStringLiteral("30"));
    EXPECT_EQ(layerColour[u"TRUE"_qs], QStringLiteral("250"));
    // Release 12 has no place for a layer's true colour: the note names it.
    EXPECT_TRUE(note.contains(u"TRUE"_qs)) << note.toStdString();

    ASSERT_TRUE(open(at(QStringLiteral("first.dxf"))));
    const QByteArray second = save(QStringLiteral("second.dxf"));
    ASSERT_TRUE(open(at(QStringLiteral("second.dxf"))));
    const QByteArray third = save(QStringLiteral("third.dxf"));
    EXPECT_TRUE(second == third) << Difference(second, third);
    EXPECT_TRUE(EntitiesOf(first, QStringLiteral("ENTITIES")).size() == EntitiesOf(third, QStringLiteral("ENTITIES")).size());
}

// A colour changed here goes out as the pen's, and the program's own
// drawing as the pens' numbers with its layers in colour 7, as before.
TEST_F(DxfRoundTrip, AColourChangedHereAndTheProgramsOwnGoOutAsThePens)
{
    ASSERT_TRUE(openFixture("ezdxf_r2018_partner_colours.dxf"));
    for (size_t i = 0; i < store().Fdata.size(); ++i) {
        Rdata& d = store().Fdata[i];
        if (d.ztyp == DrSen && d.y1 == 70)
            d.col = 5;
    }
    const QByteArray changed = save(QStringLiteral("changed.dxf"));
    bool found = false;
    for (const Entity& e : EntitiesOf(changed, QStringLiteral("ENTITIES")))
        if (e.kind == QStringLiteral("LINE") && e.value(QStringLiteral("20")) == QStringLiteral("70")) {
            EXPECT_EQ(e.value(QStringLiteral("62")), QStringLiteral("1"));
            EXPECT_FALSE(e.has(QStringLiteral("420")));
            found = true;
        }
    EXPECT_TRUE(found);

    cad->DataAllclear();
    cad->FDxfPlacement = {};
    cad->FDxfLayers = {};
    names = {};
    line(10, 10, 100, 10, 1, 9);
    const QByteArray own = save(QStringLiteral("own.dxf"));
    EXPECT_EQ(EntitiesOf(own, QStringLiteral("ENTITIES")).at(0).value(QStringLiteral("62")), QStringLiteral("9"));
    for (const Entity& e : EntitiesOf(own, QStringLiteral("LAYER")))
        ASSERT_EQ(e.value(QStringLiteral("62")), QStringLiteral("7"));
}

// A surveyor's locked boundary layer opens shown but not editable, and a
// locked frozen one hidden; both go back locked, the frozen one frozen too;
// a layer not plotted, which release 12 cannot mark, is named in the save's
// note; and so from save to save.
TEST_F(DxfRoundTrip, LockedLayersGoBackLockedAndTheUnplottedOneIsTold)
{
    ASSERT_TRUE(openFixture("ezdxf_r2000_locked_layers.dxf"));
    // The entries after "0" and "Defpoints": BOUNDARY 0-2, OLDBOUNDARY 0-3,
    // NOPLOT 0-4, SITE 0-5.
    ASSERT_EQ(names[2], u"BOUNDARY"_qs);
    EXPECT_EQ(store().FRead_Check[0][2], LayerDisplayOnly);
    EXPECT_EQ(store().FRead_Check[0][3], LayerHidden);
    EXPECT_EQ(store().FRead_Check[0][4], LayerDisplayOnly);
    EXPECT_EQ(store().FRead_Check[0][5], LayerEditable);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const QByteArray file = save(QStringLiteral("back%1.dxf").arg(round));
        std::map<QString, int> flags;
        for (const Entity& e : EntitiesOf(file, QStringLiteral("LAYER")))
            flags[e.value(QStringLiteral("2"))] = e.value(QStringLiteral("70")).toInt();
        EXPECT_EQ(flags[u"BOUNDARY"_qs] & 5, 4);
        EXPECT_EQ(flags[u"OLDBOUNDARY"_qs] & 5, 5);
        EXPECT_EQ(flags[u"NOPLOT"_qs] & 5, 0);
        EXPECT_EQ(flags[u"SITE"_qs] & 5, 0);
        EXPECT_EQ(EntitiesOf(file, QStringLiteral("ENTITIES")).size(), 5u);
        // Told once: the file written has no plot flag for it to read
        // again, and the layer opens editable from it.
        EXPECT_EQ(note.contains(u"NOPLOT"_qs), round == 0) << note.toStdString();
        ASSERT_TRUE(open(at(QStringLiteral("back%1.dxf").arg(round))));
        EXPECT_EQ(store().FRead_Check[0][2], LayerDisplayOnly);
        EXPECT_EQ(store().FRead_Check[0][3], LayerHidden);
        EXPECT_EQ(store().FRead_Check[0][4], LayerEditable);
    }
    // Made editable here, the boundary goes back unlocked.
    store().FRead_Check[0][2] = LayerEditable;
    const QByteArray file = save(QStringLiteral("unlocked.dxf"));
    for (const Entity& e : EntitiesOf(file, QStringLiteral("LAYER"))) {
        if (e.value(QStringLiteral("2")) == u"BOUNDARY"_qs) {
            EXPECT_EQ(e.value(QStringLiteral("70")).toInt() & 4, 0);
        }
    }
}

// Drawings whose model space holds nothing (a library of blocks, a
// template), opened with printer margins of 10 mm, saved and opened again
// three times: the header's extents and line-type scale stay as the first
// save wrote them, and from the second save on the file is the same.
TEST_F(DxfRoundTrip, AnEmptyDrawingSavedAgainAndAgainIsTheSame)
{
    margins = {10, 10, 10, 10};
    for (const char* fixture : {"ezdxf_r12_empty_blocks.dxf", "ezdxf_r2000_empty.dxf", "ezdxf_r2013_empty_unicode.dxf"}) {
        SCOPED_TRACE(fixture);
        const std::vector<QByteArray> saves = rounds(fixture, 4);
        ASSERT_EQ(saves.size(), 4u);
        EXPECT_TRUE(store().Fdata.empty());
        EXPECT_EQ(cad->FGrupe_Scale[0], 1);
        EXPECT_TRUE(saves[1] == saves[0]) << Difference(saves[0], saves[1]);
        EXPECT_TRUE(saves[2] == saves[1]) << Difference(saves[1], saves[2]);
        EXPECT_TRUE(saves[3] == saves[1]) << Difference(saves[1], saves[3]);
    }
}

// Plans whose coordinates carry fifteen digits, near the origin and far
// from it, opened inside printer margins of 10 mm: from the second save on
// every file is the same, byte for byte.
TEST_F(DxfRoundTrip, FifteenDigitCoordinatesAreAFixedPointFromTheSecondSave)
{
    margins = {10, 10, 10, 10};
    for (const char* fixture : {"ezdxf_r2004_fifteen_digits.dxf", "ezdxf_r2018_fifteen_digits_layers.dxf"}) {
        SCOPED_TRACE(fixture);
        const std::vector<QByteArray> saves = rounds(fixture, 4);
        ASSERT_EQ(saves.size(), 4u);
        EXPECT_TRUE(saves[2] == saves[1]) << Difference(saves[1], saves[2]);
        EXPECT_TRUE(saves[3] == saves[1]) << Difference(saves[1], saves[3]);
    }
}

// Every DXF drawing of the tests' data, whoever wrote it, opened as the
// window opens it inside printer margins of 10 mm: from the second save on
// the file is the same, byte for byte. A file the open refuses is the case
// of the test that refuses it. The far hatches' figures lie beyond what the
// largest scale brings onto the paper: the paper a save writes in the
// header stays where the first save put it.
TEST_F(DxfRoundTrip, EveryDrawingOfTheTestsDataIsAFixedPointFromTheSecondSave)
{
    margins = {10, 10, 10, 10};
    const QDir folder(test_support::TestData(QStringLiteral("dxf")));
    const QStringList files = folder.entryList({QStringLiteral("*.dxf")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    int opened = 0;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        if (!open(folder.filePath(file)))
            continue;
        ++opened;
        QByteArray saves[3];
        bool reopened = true;
        for (int r = 0; r < 3 && reopened; ++r) {
            const QString name = QStringLiteral("corpus%1.dxf").arg(r);
            saves[r] = save(name);
            if (r < 2) {
                reopened = open(at(name));
                EXPECT_TRUE(reopened) << "save " << r << " reopened: " << messages().join('|').toStdString();
            }
        }
        if (reopened) {
            EXPECT_TRUE(saves[2] == saves[1]) << Difference(saves[1], saves[2]);
        }
    }
    EXPECT_GT(opened, files.size() / 2) << "most of the files open";
}

// TEXTs by each of the twelve alignments that stand by their alignment
// point (centre, right, middle; left, centre and right at the bottom, middle
// and top) as ezdxf writes them: saved back, each goes out with its groups
// 72 and 73 and its point 11, 21 as the partner wrote them, from save to
// save; one moved here goes out by its start, as a text of this program's.
TEST_F(DxfRoundTrip, ATextsAlignmentGoesBackAsItCameUnlessItChanged)
{
    const QByteArray partner = ReadFile(test_support::TestData(QStringLiteral("dxf/ezdxf_r2000_text_alignment.dxf")));
    // The partner's aligned TEXTs by their points: their groups.
    std::map<std::pair<double, double>, std::pair<QString, QString>> wrote;
    for (const Entity& e : EntitiesOf(partner, QStringLiteral("ENTITIES"))) {
        const int h = e.value(QStringLiteral("72")).toInt(), v = e.value(QStringLiteral("73")).toInt();
        if (e.kind == QStringLiteral("TEXT") && (h != 0 || v != 0) && h != 3 && h != 5)
            wrote[{e.value(QStringLiteral("11")).toDouble(), e.value(QStringLiteral("21")).toDouble()}] = {
                QString::number(h), QString::number(v)};
    }
    ASSERT_EQ(wrote.size(), 12u);
    const std::vector<QByteArray> saves = rounds("ezdxf_r2000_text_alignment.dxf", 3);
    ASSERT_EQ(saves.size(), 3u);
    for (size_t r = 0; r < saves.size(); ++r) {
        SCOPED_TRACE(r);
        size_t found = 0;
        for (const Entity& e : EntitiesOf(saves[r], QStringLiteral("ENTITIES"))) {
            if (e.kind != QStringLiteral("TEXT") || !e.has(QStringLiteral("72")))
                continue;
            const auto at = wrote.find({e.value(QStringLiteral("11")).toDouble(), e.value(QStringLiteral("21")).toDouble()});
            ASSERT_NE(at, wrote.end()) << e.value(QStringLiteral("11")).toStdString() << ", "
                                       << e.value(QStringLiteral("21")).toStdString();
            EXPECT_EQ(e.value(QStringLiteral("72")), at->second.first);
            EXPECT_EQ(e.has(QStringLiteral("73")) ? e.value(QStringLiteral("73")) : u"0"_qs, at->second.second);
            ++found;
        }
        EXPECT_EQ(found, wrote.size());
    }
    EXPECT_TRUE(saves[1] == saves[2]) << Difference(saves[1], saves[2]);

    // One moved 5 mm to the right goes out by its start, as it stands now.
    Rdata* moved = nullptr;
    for (size_t i = 0; i < store().Fdata.size(); ++i)
        if (store().Fdata[i].ztyp == DrMozi && KeptAligned(store().FKept, store().Fdata[i]))
            moved = &store().Fdata[i];
    ASSERT_NE(moved, nullptr);
    moved->mx1 += 5;
    moved->mx2 += 5;
    size_t aligned = 0;
    for (const Entity& e : EntitiesOf(save(QStringLiteral("moved.dxf")), QStringLiteral("ENTITIES")))
        aligned += e.kind == QStringLiteral("TEXT") && e.has(QStringLiteral("72")) ? 1 : 0;
    EXPECT_EQ(aligned, wrote.size() - 1);
}

// A partner's texts of characters code page 932 has not (ü, é, an en dash,
// 𠮷 beyond the sixteen bits): a save writes each as "\\U+" and its four
// hex digits, a character beyond them as the two of its UTF-16 pair, which
// is all a reader of four digits reads; the rest of the text as it stands,
// and its note names them. Opened again here, and read by ezdxf (decoding
// the escapes as it recovers a file, the pair joined as a UTF-16 program
// joins it), the texts are the partner's.
TEST_F(DxfRoundTrip, CharactersTheCodePageHasNotAreWrittenAsCodesAndNamed)
{
    ASSERT_TRUE(openFixture("ezdxf_r2010_outside_cp932.dxf"));
    const QStringList partners{u"Müller"_qs, u"café"_qs, u"10–20"_qs, u"𠮷野家"_qs, u"通り芯 X1"_qs};
    QStringList strings;
    for (const Entity& e : EntitiesOf(save(QStringLiteral("back.dxf")), QStringLiteral("ENTITIES")))
        if (e.kind == QStringLiteral("TEXT"))
            strings << e.value(QStringLiteral("1"));
    EXPECT_EQ(strings, (QStringList{u"M\\U+00FCller"_qs, u"caf\\U+00E9"_qs, u"10\\U+201320"_qs,
                                    u"\\U+D842\\U+DFB7野家"_qs, u"通り芯 X1"_qs}));
    EXPECT_EQ(note, QStringLiteral("コードページ932にない文字（\\U+の符号で書き出し）: ü é – 𠮷"));

    ASSERT_TRUE(open(at(QStringLiteral("back.dxf"))));
    QStringList read;
    for (const Rdata& d : store().Fdata)
        if (d.ztyp == DrMozi)
            read << store().FStrList.at(d.s);
    EXPECT_EQ(read, partners);

    if (PythonWithEzdxf().isEmpty())
        GTEST_SKIP() << "python3 with ezdxf (Debian's python3-ezdxf) is not installed";
    EXPECT_EQ(Recovered(at(QStringLiteral("back.dxf")), QStringLiteral(R"(
for t in doc.modelspace().query("TEXT"):
    print(t.dxf.text.encode("utf-16-le", "surrogatepass").decode("utf-16-le"))
)")),
              partners);
}

// Codes of one half of a UTF-16 pair: a pair reads as its character, a half
// alone (a damaged file) as the replacement character, and the text around
// it as it stands.
TEST(DxfEscapes, APairOfCodesIsOneCharacterAndAHalfAloneIsReplaced)
{
    const struct {
        QString value, read;
    } cases[] = {
        {u"\\U+D842\\U+DFB7野家"_qs, u"𠮷野家"_qs},
        {u"a\\U+d83d\\U+de00b"_qs, u"a😀b"_qs},
        {u"\\U+D842野家"_qs, u"\uFFFD野家"_qs},
        {u"\\U+D842"_qs, u"\uFFFD"_qs},
        {u"\\U+DFB7x"_qs, u"\uFFFDx"_qs},
        {u"\\U+D842\\U+D842\\U+DFB7"_qs, u"\uFFFD𠮷"_qs},
        {u"\\U+DFB7\\U+D842"_qs, u"\uFFFD\uFFFD"_qs},
        {u"\\U+20BB7"_qs, u"\u20BB7"_qs},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dxf::DecodeEscapes(c.value), c.read) << c.value.toStdString();
        EXPECT_EQ(dxf::PlainText(c.value), c.read) << c.value.toStdString();
        EXPECT_EQ(dxf::PlainMTextLines(c.value), QStringList{c.read}) << c.value.toStdString();
    }
}

// A layer name code page 932 has not (the architect's "Tschüss mit ü")
// goes out in the codes its texts go out in, as readers of release 12 read
// names back: ezdxf and this program read the layer under its name, with
// its figures on it (ezdxf decoding the escapes as it recovers a file),
// and the save no longer says it was renamed.
TEST_F(DxfRoundTrip, ALayerNameTheCodePageHasNotGoesBackByName)
{
    const QString name = u"Tschüss mit ü"_qs;
    ASSERT_TRUE(openFixture("ezdxf_r2013_architect_plan.dxf"));
    const auto layer = size_t(std::find(names.begin(), names.end(), name) - names.begin());
    ASSERT_LT(layer, names.size());
    size_t on = 0;
    for (const Rdata& d : store().Fdata)
        on += size_t(d.glp) * 16 + d.lay == layer;
    ASSERT_GT(on, 0u);
    const QByteArray bytes = save(QStringLiteral("back.dxf"));
    EXPECT_FALSE(note.contains(QStringLiteral("レイヤー名"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("コードページ932にない文字（\\U+の符号で書き出し）: ü"))) << note.toStdString();
    EXPECT_TRUE(bytes.contains("\r\nTsch\\U+00FCss mit \\U+00FC\r\n"));

    ASSERT_TRUE(open(at(QStringLiteral("back.dxf"))));
    EXPECT_EQ(names[layer], name);
    size_t back = 0;
    for (const Rdata& d : store().Fdata)
        back += size_t(d.glp) * 16 + d.lay == layer;
    EXPECT_EQ(back, on);

    if (PythonWithEzdxf().isEmpty())
        GTEST_SKIP() << "python3 with ezdxf (Debian's python3-ezdxf) is not installed";
    EXPECT_EQ(Recovered(at(QStringLiteral("back.dxf")), QStringLiteral(R"(
print("layer", "Tschüss mit ü" in doc.layers)
print("on it", len(doc.modelspace().query('*[layer=="Tschüss mit ü"]')))
)")),
              (QStringList{u"layer True"_qs, QStringLiteral("on it %1").arg(on)}));
}

// TEXTs of width factors 0.7, 0.8 and 2.0909 at heights 2.5, 3.5 and 5, by
// their starts, middles, centres and right ends, fitted and aligned: each
// goes back at the factor the file gave it, as its height does, and by its
// alignment point where it stood by one; a fitted or aligned one at the
// factor its points gave it. One of 23/11 in sixteen digits at 1.14, which
// no style holds, goes back near it at the width its style shows, not
// wider at each save. From the second save on the file is the same.
TEST_F(DxfRoundTrip, ATextsWidthFactorGoesBackAsItCame)
{
    const char* fixture = "ezdxf_r2000_text_widths.dxf";
    // The partner's TEXTs, in file order: groups 40, 41 and the point 11, 21.
    std::vector<std::array<QString, 5>> partners;
    for (const Entity& e : EntitiesOf(ReadFile(test_support::TestData(QStringLiteral("dxf/")) + QLatin1String(fixture)),
                                      QStringLiteral("ENTITIES")))
        if (e.kind == QStringLiteral("TEXT"))
            partners.push_back({e.value(u"40"_qs), e.value(u"41"_qs), e.value(u"72"_qs), e.value(u"11"_qs),
                                e.value(u"21"_qs)});
    ASSERT_EQ(partners.size(), 24u);
    const std::vector<QByteArray> saves = rounds(fixture, 3);
    ASSERT_EQ(saves.size(), 3u);
    std::map<size_t, QString> fitted;
    for (size_t r = 0; r < saves.size(); ++r) {
        SCOPED_TRACE(r);
        std::vector<Entity> texts;
        for (const Entity& e : EntitiesOf(saves[r], QStringLiteral("ENTITIES")))
            if (e.kind == QStringLiteral("TEXT"))
                texts.push_back(e);
        ASSERT_EQ(texts.size(), partners.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& p = partners[i];
            const Entity& t = texts[i];
            const bool fits = p[2] == u"3"_qs || p[2] == u"5"_qs;
            if (fits) {
                // Between its points, at the factor they gave it, then as it went.
                if (r == 0)
                    fitted[i] = t.value(u"41"_qs);
                else
                    EXPECT_EQ(t.value(u"41"_qs), fitted[i]);
                continue;
            }
            EXPECT_EQ(t.value(u"40"_qs).toDouble(), p[0].toDouble());
            if (p[1].size() <= 6)
                EXPECT_EQ(t.value(u"41"_qs), p[1]);
            else
                EXPECT_NEAR(t.value(u"41"_qs).toDouble(), 23.0 / 11, 0.015) << t.value(u"41"_qs).toStdString();
            EXPECT_EQ(t.value(u"72"_qs), p[2]);
            if (!p[2].isEmpty()) {
                EXPECT_EQ(t.value(u"11"_qs).toDouble(), p[3].toDouble());
                EXPECT_EQ(t.value(u"21"_qs).toDouble(), p[4].toDouble());
            }
        }
    }
    EXPECT_EQ(fitted.size(), 8u);
    EXPECT_TRUE(saves[1] == saves[2]) << Difference(saves[1], saves[2]);
}

// A title block's fields in MTEXTs of height 3.5, narrowed and widened by
// their width codes: each line shows as wide as the factor of its first
// character makes it (ABCD in "{\W0.7;ABCD}" 0.7 of the plain ABCD beside
// it, which fits the box as the partner drew it), and goes back as a TEXT
// of that factor, from save to save. "\W0.8;" holds across paragraphs;
// "\W1.5x;" within braces widens what follows it, not the line's start; a
// code that is no number leaves the factor.
TEST_F(DxfRoundTrip, AnMTextsWidthCodesGiveItsLinesTheirWidth)
{
    const char* fixture = "ezdxf_r2000_mtext_widths.dxf";
    ASSERT_TRUE(openFixture(fixture));
    std::map<QString, double> length;
    for (const Rdata& d : of(DrMozi))
        length[store().FStrList.at(d.s)] = std::hypot(d.mx2 - d.mx1, d.my2 - d.my1);
    const std::map<QString, QString> factors{{u"EFGH"_qs, u"0.8"_qs}, {u"IJKL"_qs, u"0.8"_qs},
                                             {u"MNOP"_qs, u"1"_qs},    {u"QRST"_qs, u"0.8"_qs},
                                             {u"UVWX"_qs, u"1"_qs}};
    ASSERT_EQ(length.size(), factors.size() + 1) << "the two ABCD are one key";
    // Four half-width characters half as wide as the height of 3.5: 7 mm;
    // narrowed, in the style of the width 3.5 x 0.7 = 2.45 to the tenth a
    // style holds, 2.5: 4 x 1.25 = 5 mm; at 0.8, 2.8: 4 x 1.4 = 5.6 mm.
    std::vector<double> abcd;
    for (const Rdata& d : of(DrMozi))
        if (store().FStrList.at(d.s) == u"ABCD"_qs)
            abcd.push_back(std::hypot(d.mx2 - d.mx1, d.my2 - d.my1));
    ASSERT_EQ(abcd.size(), 2u);
    std::sort(abcd.begin(), abcd.end());
    EXPECT_NEAR(abcd[1], 7.0, 1e-9);
    EXPECT_NEAR(abcd[0], 5.0, 1e-9);
    EXPECT_NEAR(length[u"EFGH"_qs], 5.6, 1e-9);
    EXPECT_NEAR(length[u"UVWX"_qs], 7.0, 1e-9);

    const std::vector<QByteArray> saves = rounds(fixture, 3);
    ASSERT_EQ(saves.size(), 3u);
    for (size_t r = 0; r < saves.size(); ++r) {
        SCOPED_TRACE(r);
        std::vector<QString> abcdFactors;
        for (const Entity& e : EntitiesOf(saves[r], QStringLiteral("ENTITIES"))) {
            if (e.kind != QStringLiteral("TEXT"))
                continue;
            const QString s = e.value(u"1"_qs);
            SCOPED_TRACE(s.toStdString());
            EXPECT_EQ(e.value(u"40"_qs).toDouble(), 3.5);
            if (s == u"ABCD"_qs)
                abcdFactors.push_back(e.value(u"41"_qs));
            else if (factors.count(s) != 0)
                EXPECT_EQ(e.value(u"41"_qs), factors.at(s));
            else
                ADD_FAILURE() << "a text of no field";
        }
        std::sort(abcdFactors.begin(), abcdFactors.end());
        EXPECT_EQ(abcdFactors, (std::vector<QString>{u"0.7"_qs, u"1"_qs}));
    }
    EXPECT_TRUE(saves[1] == saves[2]) << Difference(saves[1], saves[2]);
}

// TEXTs slanted by their group 51 (15, -20 and 12.5 degrees, one turned 30
// degrees, one in a block inserted once) and one upright: each goes back at
// its slant, from save to save, the upright one with none; a text given
// another style here goes as this program's texts do, upright.
TEST_F(DxfRoundTrip, ATextsSlantGoesBackAsItCame)
{
    const char* fixture = "ezdxf_r2000_text_slants.dxf";
    const std::map<QString, double> slants{{u"SLANT15"_qs, 15}, {u"SLANTM20"_qs, -20}, {u"SLANT125"_qs, 12.5},
                                           {u"UPRIGHT"_qs, 0},  {u"INBLOCK"_qs, 15}};
    const std::vector<QByteArray> saves = rounds(fixture, 3);
    ASSERT_EQ(saves.size(), 3u);
    for (size_t r = 0; r < saves.size(); ++r) {
        SCOPED_TRACE(r);
        const std::vector<Entity> texts = TextsOf(saves[r]);
        for (const Entity& e : texts) {
            const QString s = e.value(u"1"_qs);
            SCOPED_TRACE(s.toStdString());
            ASSERT_EQ(slants.count(s), 1u);
            EXPECT_EQ(e.value(u"51"_qs).toDouble(), slants.at(s));
            EXPECT_EQ(e.has(u"51"_qs), slants.at(s) != 0);
        }
        EXPECT_EQ(texts.size(), 5u);
    }
    EXPECT_TRUE(saves[1] == saves[2]) << Difference(saves[1], saves[2]);

    // The last drawing read, one text given another style.
    for (Rdata& d : store().Fdata)
        if (d.ztyp == DrMozi && store().FStrList.at(d.s) == u"SLANT15"_qs)
            d.no = d.no == 1 ? 2 : 1;
    for (const Entity& e : TextsOf(save(u"restyled.dxf"_qs)))
        EXPECT_EQ(e.has(u"51"_qs), e.value(u"1"_qs) != u"SLANT15"_qs && e.value(u"1"_qs) != u"UPRIGHT"_qs)
            << e.value(u"1"_qs).toStdString();
}

} // namespace dxf_round_trip_test

namespace dxf_round_trip_test {

// A vertical text slanted 15 degrees, which shows slanted down its column,
// goes back slanted as a horizontal one does; its upright twin without.
TEST_F(DxfRoundTrip, AVerticalTextsSlantGoesBackAsItShows)
{
    const std::vector<QByteArray> saves = rounds("ezdxf_r2000_text_slant_ink.dxf", 2);
    ASSERT_EQ(saves.size(), 2u);
    for (const QByteArray& saved : saves) {
        std::vector<QString> slants;
        for (const Entity& e : TextsOf(saved))
            if (e.value(u"7"_qs) == u"TATEGAKI"_qs)
                slants.push_back(e.value(u"51"_qs));
        std::sort(slants.begin(), slants.end());
        EXPECT_EQ(slants, (std::vector<QString>{QString(), u"15"_qs}));
    }
}

namespace {

// The value after the header variable `name` (its first pair) of a file
// this program wrote.
QString HeaderValue(const QByteArray& file, const QString& name)
{
    const QStringList lines =
        platform::TextFile::SplitLines(platform::TextFile::Decode(file, platform::TextEncoding::Cp932));
    for (qsizetype i = 0; i + 3 < lines.size(); i += 2)
        if (lines[i].trimmed() == u"9"_qs && lines[i + 1] == name)
            return lines[i + 3].trimmed();
    return {};
}

// Each line's line type (group 6) by where it starts, "x,y", and each
// circle's by its centre.
std::map<QString, QString> LineTypesByPlace(const QByteArray& file)
{
    std::map<QString, QString> out;
    for (const Entity& e : EntitiesOf(file, u"ENTITIES"_qs))
        if (e.kind == u"LINE"_qs || e.kind == u"CIRCLE"_qs)
            out[e.value(u"10"_qs) + u',' + e.value(u"20"_qs)] = e.value(u"6"_qs);
    return out;
}

// The lines, circle and block line of ezdxf_r2000_own_line_types.dxf by
// where they start: the line type each goes back in, and the program's it
// shows in (tests/data/dxf/make_kept_fixtures.py). The partner's patterns
// of dashes, gaps and dots go back by their names and show in the nearest
// type: 12 / 3 = 4 a long dash (4), dots the finest (2), a dash and a dot
// 1 / 0.25 = 4 the 1点線 (5), a dash and two dots 1.2 / 0.2 = 6 the 長2点線
// (8); HIDDEN in the 破線 (3) the program reads it as. GAS_LINE, of a text,
// and TOOMANY, of 13 elements, are solid.
struct PlacedType {
    const char* at;
    const char* name;
    uint8_t typ;
};
constexpr PlacedType kOwnTypes[] = {
    {"50,20", "ACAD_ISO02W100", 4}, {"50,40", "DOTTY", 2},       {"50,60", "BORDERLINE", 5},
    {"50,80", "DIVIDELINE", 8},     {"50,100", "HIDDEN", 3},     {"50,120", "COUNTINUOUS", 1},
    {"50,140", "COUNTINUOUS", 1},   {"50,160", "DOTTY", 2},      {"50,220", "COUNTINUOUS", 1},
    {"400,100", "BORDERLINE", 5},   {"400,200", "DIVIDELINE", 8},
};

} // namespace

// A partner's drawing in its own line types at $LTSCALE 45, on A2 at 1/1:
// each figure goes back in its own line type, by name, through its layer
// and an insertion too, and the table defines each as the file did (after
// the program's nine, whose patterns are scaled to show at their size under
// the partner's scale: 2 / 45 for DASHED1's). The line types of a text and
// of too many elements go back solid, told; the scale goes back as it came.
// From the second save on the file is the same.
TEST_F(DxfRoundTrip, APartnersLineTypesGoBackAsTheFileDefinedThem)
{
    const char* fixture = "ezdxf_r2000_own_line_types.dxf";
    const std::vector<QByteArray> saves = rounds(fixture, 3);
    ASSERT_EQ(saves.size(), 3u);
    for (size_t r = 0; r < saves.size(); ++r) {
        SCOPED_TRACE(r);
        const std::map<QString, QString> types = LineTypesByPlace(saves[r]);
        for (const PlacedType& t : kOwnTypes) {
            SCOPED_TRACE(t.at);
            ASSERT_EQ(types.count(QLatin1String(t.at)), 1u);
            EXPECT_EQ(types.at(QLatin1String(t.at)), QLatin1String(t.name));
        }
        EXPECT_EQ(HeaderValue(saves[r], u"$LTSCALE"_qs), u"45"_qs);
        std::map<QString, Entity> table;
        for (Entity& e : EntitiesOf(saves[r], u"LTYPE"_qs))
            table[e.value(u"2"_qs)] = std::move(e);
        EXPECT_EQ(table.size(), 9u + 5u);
        EXPECT_EQ(table.count(u"GAS_LINE"_qs) + table.count(u"TOOMANY"_qs), 0u);
        ASSERT_EQ(table.count(u"DIVIDELINE"_qs), 1u);
        const Entity& divide = table.at(u"DIVIDELINE"_qs);
        EXPECT_EQ(divide.value(u"3"_qs), u"Divide __ . . __"_qs);
        EXPECT_EQ(divide.value(u"73"_qs), u"6"_qs);
        EXPECT_EQ(divide.value(u"40"_qs), u"1.8"_qs);
        QStringList elements;
        for (const auto& [code, v] : divide.pairs)
            if (code == u"49"_qs)
                elements << v;
        EXPECT_EQ(elements, (QStringList{u"1.2"_qs, u"-0.2"_qs, u"0"_qs, u"-0.2"_qs, u"0"_qs, u"-0.2"_qs}));
        ASSERT_EQ(table.count(u"DASHED1"_qs), 1u);
        EXPECT_EQ(table.at(u"DASHED1"_qs).value(u"40"_qs), u"0.0444444444444444"_qs);
        if (r == 0) {
            EXPECT_TRUE(note.isEmpty() || !note.contains(u"線種の尺度"_qs)) << note.toStdString();
            EXPECT_FALSE(note.contains(u"近い線種"_qs)) << note.toStdString();
        }
    }
    EXPECT_TRUE(saves[1] == saves[2]) << Difference(saves[1], saves[2]);
    // The drawing read back shows each in the program's nearest.
    for (const Rdata& d : store().Fdata) {
        const double x = d.ztyp == Dren ? d.ex1 : d.x1, y = d.ztyp == Dren ? d.ey1 : d.y1;
        for (const PlacedType& t : kOwnTypes)
            if ((d.ztyp == DrSen || d.ztyp == Dren) &&
                QStringLiteral("%1,%2").arg(x).arg(y) == QLatin1String(t.at)) {
                EXPECT_EQ(int(d.typ), int(t.typ)) << t.at;
            }
    }

    if (PythonWithEzdxf().isEmpty())
        GTEST_SKIP() << "python3 with ezdxf (Debian's python3-ezdxf) is not installed";
    EXPECT_EQ(Recovered(at(u"round0.dxf"_qs), QStringLiteral(R"(
print("ltscale", doc.header["$LTSCALE"])
for name in ("ACAD_ISO02W100", "DOTTY", "BORDERLINE", "DIVIDELINE", "HIDDEN"):
    print(name, [t.value for t in doc.linetypes.get(name).pattern_tags.tags if t.code == 49])
for e in doc.modelspace().query("LINE CIRCLE"):
    if e.dxf.linetype.upper() not in ("COUNTINUOUS", "BYLAYER"):
        print(e.dxftype(), e.dxf.linetype)
)")),
              (QStringList{u"ltscale 45.0"_qs, u"ACAD_ISO02W100 [12.0, -3.0]"_qs, u"DOTTY [0.0, -0.5]"_qs,
                           u"BORDERLINE [1.0, -0.25, 0.0, -0.25]"_qs,
                           u"DIVIDELINE [1.2, -0.2, 0.0, -0.2, 0.0, -0.2]"_qs, u"HIDDEN [0.25, -0.125]"_qs,
                           u"LINE ACAD_ISO02W100"_qs, u"LINE DOTTY"_qs, u"LINE BORDERLINE"_qs, u"LINE DIVIDELINE"_qs,
                           u"LINE HIDDEN"_qs, u"LINE DOTTY"_qs, u"CIRCLE BORDERLINE"_qs, u"LINE DIVIDELINE"_qs}));
}

// A figure given another line type here goes out in the program's; the
// drawing written at another scale writes the program's $LTSCALE, its own
// patterns as they stand, and says the partner's scale was not given back.
TEST_F(DxfRoundTrip, ALineTypeOrScaleChangedHereGoesOutAsTheProgramsOwn)
{
    ASSERT_TRUE(openFixture("ezdxf_r2000_own_line_types.dxf"));
    // What the open tells, for a save of another kind: the two drawn solid,
    // the four of the partner's own names drawn in the nearest, by the
    // seven entities naming them (the lines of ACAD_ISO02W100, DOTTY,
    // BORDERLINE and DIVIDELINE, the one by FENCE, the circle and the
    // insertion), and the scale; POST drawn as its line.
    const QStringList told = cad->FSource.inventory.lines();
    EXPECT_EQ(told, (QStringList{u"図面の設定: 点の表示 ($PDMODE, $PDSIZE), 線種の尺度 ($LTSCALE)"_qs,
                                 u"ブロック 1個 を分解して書き出しました"_qs,
                                 u"線種 GAS_LINE 他 1種類 を実線で書き出しました (2個)"_qs,
                                 u"線種 ACAD_ISO02W100 他 3種類 を近い線種で書き出しました (7個)"_qs}));
    for (Rdata& d : store().Fdata)
        if (d.ztyp == DrSen && d.x1 == 50 && d.y1 == 40)
            d.typ = 3;
    std::map<QString, QString> types = LineTypesByPlace(save(u"retyped.dxf"_qs));
    EXPECT_EQ(types[u"50,40"_qs], u"DASHED2"_qs);
    EXPECT_EQ(types[u"50,160"_qs], u"DOTTY"_qs);
    EXPECT_FALSE(note.contains(u"線種の尺度"_qs)) << note.toStdString();

    cad->FGrupe_Scale[cad->FWriteGrupe_No & 15] = 2;
    const QByteArray scaled = save(u"scaled.dxf"_qs);
    EXPECT_EQ(HeaderValue(scaled, u"$LTSCALE"_qs), u"2"_qs);
    for (const Entity& e : EntitiesOf(scaled, u"LTYPE"_qs))
        if (e.value(u"2"_qs) == u"DASHED1"_qs) {
            EXPECT_EQ(e.value(u"40"_qs), u"2"_qs);
        }
    EXPECT_TRUE(note.contains(u"図面の設定: 線種の尺度 ($LTSCALE)"_qs)) << note.toStdString();
    // The partner's line types still go back by name at the new scale.
    types = LineTypesByPlace(scaled);
    EXPECT_EQ(types[u"100,320"_qs], u"DOTTY"_qs);
}

} // namespace dxf_round_trip_test
