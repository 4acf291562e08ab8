// Reading DXF files in one scan of the (code, value) pairs that checks every
// code, finds the release, the code page, the unit, the tables section and
// the extents, and reads the layer table, the block definitions and the
// entities in the file's own units, each kind by the reader its row of the
// table of kinds names (dxf_kinds); a second scan only where the first could
// not know enough. The insertions are then expanded twice: once for the box
// the drawing is placed and scaled from, once into the staged drawing.
// Values are decoded only where a text is taken from them.

#include "exchange/dxf/dxf_reader.h"

#include "canvas/tcadbox.h"
#include "canvas/text/text_preprocessor.h"
#include "canvas/text_extent.h"
#include "exchange/dxf/dxf_bands.h"
#include "exchange/dxf/dxf_blocks.h"
#include "exchange/dxf/dxf_conventions.h"
#include "exchange/dxf/dxf_curves.h"
#include "exchange/dxf/dxf_entity_pass.h"
#include "exchange/dxf/dxf_hatch.h"
#include "exchange/dxf/dxf_kept.h"
#include "exchange/dxf/dxf_kinds.h"
#include "exchange/dxf/dxf_layer_table.h"
#include "exchange/dxf/dxf_extents.h"
#include "exchange/dxf/dxf_file_place.h"
#include "exchange/dxf/dxf_layer_states.h"
#include "exchange/dxf/dxf_leaders.h"
#include "exchange/dxf/dxf_meshes.h"
#include "exchange/dxf/dxf_mtext_columns.h"
#include "exchange/dxf/dxf_not_read.h"
#include "exchange/dxf/dxf_ocs.h"
#include "exchange/dxf/dxf_pairs.h"
#include "exchange/dxf/dxf_stage.h"
#include "exchange/dxf/dxf_paper_space.h"
#include "exchange/dxf/dxf_text.h"
#include "exchange/dxf/dxf_text_placement.h"
#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"
#include "kernel/strings.h"
#include "model/tdrawinp.h"
#include "platform/byte_io.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "platform/piece_io.h"
#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>
#include <limits>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

namespace dxf {

namespace {

// The staged list makes room for a figure every this many bytes of the
// file, about the fewest an entity with its layer, line type and colour
// takes; the room not filled is never touched, and a file of smaller
// entities lets the list grow.
constexpr uint64_t kFileBytesPerFigure = 48;


// The file's text as the scans read it, from after its byte-order mark.
struct InputText {
    QByteArray converted;
    std::optional<PassSource> convertedSource;
    PassSource* in = nullptr;
    qsizetype mark = 0;
    bool asUtf8 = false;
};

// The encoding: a byte-order mark, else the release and the code page.
// A UTF-16 file is read as its UTF-8 conversion, whole.
void DecodeInput(PassSource& source, InputText& input)
{
    qsizetype& mark = input.mark;
    platform::TextEncoding marked = platform::TextEncoding::Cp932;
    {
        platform::PieceReader& head = source.pass(0, source.size());
        head.need(static_cast<size_t>(std::min<uint64_t>(4, source.size())));
        marked = platform::TextFile::Detect(
            QByteArrayView(reinterpret_cast<const char*>(head.current()),
                           qsizetype(head.available())),
            platform::TextEncoding::Cp932, &mark);
    }
    input.in = &source;
    if (marked == platform::TextEncoding::Utf16Le || marked == platform::TextEncoding::Utf16Be) {
        const QByteArray whole = source.whole();
        input.converted =
            platform::TextFile::DecodeAs(QByteArrayView(whole).sliced(mark), marked).toUtf8();
        input.convertedSource.emplace(input.converted);
        input.in = &*input.convertedSource;
        mark = 0;
        input.asUtf8 = true;
    } else if (marked == platform::TextEncoding::Utf8Bom) {
        input.asUtf8 = true;
    }
}

// What the pairs say of the file besides its figures, as the first scan
// finds them (see TDXFin1::ParseFrom).
struct FileLayout {
    int64_t pairs = 0, tablesStart = -1, tablesEnd = -1;
    // Every entity starts with a code 0: their count bounds the staged list.
    int64_t zeros = 0;
    int release = 0;
    QByteArray codePageName;
    uint32_t codePage = CodePageOfName(codePageName);
    Extents extents;
    bool inSection = false, ended = false;
    // Of the scan under way: the header variable the next values are of,
    // whether a tables section is open, and whether "EOF" was met.
    enum class Look { None, Version, CodePage, ExtMin, ExtMax, Units, InsBase, PdMode, PdSize, LtScale } look = Look::None;
    bool watching = false;
    bool atEof = false;

    // Whether the pair `i` lies in the tables section read, and whether
    // entities there are read: the tables section of the first scan is the
    // last one met so far; once the layout is known it is the last of the
    // file, and what comes before it is left out.
    bool InTables(int64_t i, bool layoutKnown) const
    {
        return layoutKnown ? tablesStart >= 0 && i >= tablesStart && i <= tablesEnd
                           : tablesStart >= 0 && (tablesEnd < 0 || i <= tablesEnd);
    }
    bool EntitiesAt(int64_t i, bool layoutKnown) const
    {
        return layoutKnown ? i >= (tablesStart >= 0 ? std::max<int64_t>(tablesEnd, 0) : 0)
                           : !(tablesStart >= 0 && (tablesEnd < 0 || i < tablesEnd));
    }

    void StartScan()
    {
        look = Look::None;
        watching = false;
        atEof = false;
    }

    // A pair of the first scan: the header's variables, the sections, and
    // the bounds of the last tables section. `again` is set where the file
    // turns out to need a second scan.
    void Watch(int code, QByteArrayView v, int64_t i, const PairsAhead& rd, const EntityScan& scan,
               FigureStage& stage, TDXFin1::HeaderRead& header, int& insUnits, bool readBeforeTables,
               bool& again)
    {
        if (code == 9) {
            look = Is(v, "$ACADVER")       ? Look::Version
                   : Is(v, "$DWGCODEPAGE") ? Look::CodePage
                   : Is(v, "$EXTMIN")      ? Look::ExtMin
                   : Is(v, "$EXTMAX")      ? Look::ExtMax
                   : Is(v, "$INSUNITS")    ? Look::Units
                   : Is(v, "$INSBASE")     ? Look::InsBase
                   : Is(v, "$PDMODE")      ? Look::PdMode
                   : Is(v, "$PDSIZE")      ? Look::PdSize
                   : Is(v, "$LTSCALE")     ? Look::LtScale
                                           : Look::None;
        } else if (code == 0) {
            look = Look::None;
            ++zeros;
            if (Is(v, "SECTION")) {
                inSection = true;
            } else if (Is(v, "ENDSEC")) {
                inSection = false;
            } else if (Is(v, "EOF")) {
                // What follows the end (padding, another file) is no
                // part of the drawing.
                ended = atEof = true;
            }
        } else if (look == Look::Version && code == 1) {
            release = ReleaseOf(v);
            look = Look::None;
        } else if (look == Look::InsBase && (code == 10 || code == 20 || code == 30)) {
            const double at = rd.finiteOr(v, 0);
            (code == 10 ? header.insBaseX : code == 20 ? header.insBaseY : header.insBaseZ) = at;
            header.insBase = header.insBase || at != 0;
        } else if (look == Look::PdMode && code == 70) {
            header.pdMode = scan.integer(0);
            look = Look::None;
        } else if (look == Look::PdSize && code == 40) {
            header.pdSize = rd.finiteOr(v, 0);
            look = Look::None;
        } else if (look == Look::LtScale && code == 40) {
            header.ltScale = rd.finiteOr(v, 1);
            look = Look::None;
        } else if (look == Look::Units && code == 70) {
            insUnits = scan.integer(0);
            stage.unitMm = MillimetresPerUnit(insUnits);
            look = Look::None;
        } else if (look == Look::CodePage && code == 3) {
            codePageName = v.toByteArray();
            codePage = CodePageOfName(codePageName);
            look = Look::None;
        } else if ((look == Look::ExtMin || look == Look::ExtMax) && (code == 10 || code == 20)) {
            const bool low = look == Look::ExtMin;
            (code == 10 ? (low ? extents.x0 : extents.x1) : (low ? extents.y0 : extents.y1)) =
                rd.finiteOr(v, 0);
            if (code == 20) {
                (low ? extents.hasMin : extents.hasMax) = true;
                look = Look::None;
            }
        }
        if (code == 2 && Is(v, "TABLES")) {
            // The last tables section is the one read.
            again = again || tablesStart >= 0 || readBeforeTables;
            tablesStart = i;
            tablesEnd = -1;
            watching = true;
        } else if (watching && code == 0 && Is(v, "ENDSEC")) {
            tablesEnd = i;
            watching = false;
        }
    }
};

// The named code page stands for the values that are no UTF-8. Before the
// layout is known the decoding is the one the file has shown so far; a scan
// that decoded otherwise than the whole file asks is redone.
struct TextDecoding {
    const bool layoutKnown, markedUtf8;
    const bool& asUtf8;
    const FileLayout& layout;
    const PairsAhead& rd;
    bool& again;
    bool decodedUtf8 = false, decodedPage = false;
    uint32_t pageDecoded = 0;

    QString operator()(QByteArrayView v)
    {
        bool u = asUtf8;
        if (!layoutKnown) {
            u = markedUtf8 || (layout.release >= 1021 && rd.allUtf8());
            if (u) {
                decodedUtf8 = true;
            } else {
                again = again || (decodedPage && pageDecoded != layout.codePage);
                decodedPage = true;
                pageDecoded = layout.codePage;
            }
        }
        return u ? QString::fromUtf8(v) : DecodeCodePage(v, layout.codePage);
    }
    // Whether the scan decoded otherwise than the whole file asks.
    bool otherwise() const
    {
        return (decodedUtf8 && !asUtf8) || (decodedPage && (asUtf8 || pageDecoded != layout.codePage));
    }
};

// Which section the scan is in, as far as the entities and the objects go.
struct SectionsRead {
    bool afterSectionStart = false;
    // Whether the section is one of figures: its unknown entities are told.
    bool figureSection = false;
    // The objects section, whose groups the drawing has no place for.
    bool objectsSection = false;

    void Zero(QByteArrayView v, FigureStage& stage)
    {
        afterSectionStart = Is(v, "SECTION");
        if (Is(v, "ENDSEC")) {
            figureSection = false;
            objectsSection = false;
            stage.intoBlock = -1;
        }
        if (objectsSection && Is(v, "GROUP"))
            ++stage.lacks.groups;
    }
    void Pair(int code, QByteArrayView v)
    {
        if (afterSectionStart && code == 2) {
            figureSection = Is(v, "ENTITIES") || Is(v, "BLOCKS");
            objectsSection = Is(v, "OBJECTS");
        }
        afterSectionStart = false;
    }
};

// The pairs of the tables section the drawing takes: the layer and line
// type entries, the dimension styles and block records, and the names of
// the text styles.
struct TablesPass {
    LayerTable& table;
    DimensionStyles& styles;
    StagedLacks& lacks;
    // After the start of a table, whose name comes next; in a text style's
    // entry, whose name comes next.
    bool afterTableStart = false, styleEntry = false;

    // A code 0: true where it starts an entry of a table read.
    bool Start(QByteArrayView v, bool inTables)
    {
        table.close();
        styles.Close();
        afterTableStart = Is(v, "TABLE");
        styleEntry = inTables && Is(v, "STYLE");
        if (inTables && Is(v, "LAYER")) {
            table.open(false);
            return true;
        }
        if (inTables && Is(v, "LTYPE")) {
            table.openLineType();
            return true;
        }
        if (inTables && (Is(v, "DIMSTYLE") || Is(v, "BLOCK_RECORD"))) {
            styles.Open(v);
            return true;
        }
        return false;
    }

    // Any other pair: true where it is the tables'.
    bool Pair(int code, QByteArrayView v, bool inTables, const PairsAhead& rd)
    {
        if (inTables && code == 2 && afterTableStart && Is(v, "LAYER")) {
            // The table's own entry, entry 0, which no layer name names.
            table.open(true);
            afterTableStart = false;
            return true;
        }
        afterTableStart = false;
        if (styleEntry && code == 2) {
            // The program's own styles, and the standard one every file
            // has, go back as they came.
            const QByteArray name = v.toByteArray().toUpper();
            if (name != "STANDARD" && name != "TATEGAKI")
                ++lacks.textStyles;
            styleEntry = false;
        }
        if (table.inEntry()) {
            table.pair(code, v);
            return true;
        }
        return styles.Pair(code, v, rd.numberOr(v, 0));
    }
};

// How many paper sizes `size` fit between lo and hi, however far apart.
double Across(double lo, double hi, double size)
{
    const double n = (hi - lo) / size;
    return std::isfinite(n) ? n : hi / size - lo / size;
}

} // namespace

TDXFin1::TDXFin1(const TRRmoziretu2& _MoziRetu) : MyMoziRetu(_MoziRetu)
{
    for (Rmoziretu2& st : MyMoziRetu)
        st.mozi_ari = 0;
}

TDXFin1::~TDXFin1() = default;

uint8_t TDXFin1::Gaso_Grupe(int32_t n) { return GroupOfLayerEntry(n); }

uint8_t TDXFin1::Gaso_Reiya(int32_t n) { return LayerOfLayerEntry(n); }

void TDXFin1::Mozi_Style(std::span<const TextStyleRequest> requests)
{
    if (requests.empty())
        return;
    const TextStylesGiven given = GiveTextStyles(requests);
    for (size_t i = 1; i <= 60; ++i) {
        if (given.pens[i] == 0 && given.sizes[i] == StyleSize{})
            continue;
        Rmoziretu2& st = MyMoziRetu[i];
        st.Haba = given.sizes[i].haba;
        st.takasa = given.sizes[i].takasa;
        st.Pitch = 0;
        st.mozi_ari = 1;
        stylePens[i] = given.pens[i];
    }
    textsOtherSize = given.otherSize;
    textsOtherColour = given.otherColour;
    for (Rdata& d : figures) {
        if (d.ztyp != DrMozi)
            continue;
        // The request's number waits where the style goes.
        const auto request = size_t(d.m_pt & 0xFFFFFF);
        d.no = request < given.style.size() ? given.style[request] : 1;
        d.m_pt = 0;
        KeepTextStyle(figureKept, d, d.no, MyMoziRetu[d.no].takasa);
    }
}

bool TDXFin1::Parse(QByteArrayView input, uint8_t _Papa_no)
{
    PassSource source(input);
    return ParseFrom(source, _Papa_no);
}

void TDXFin1::DropStaged()
{
    figures.clear();
    texts.clear();
    figureKept = model::FigureKeptTable{};
    layers.clear();
    notRead.clear();
    externalReferences.clear();
    layoutsLeftOut.clear();
    inventory = {};
}

bool TDXFin1::Refuse(Refusal why, QString message)
{
    error_ = std::move(message);
    refusal_ = why;
    return false;
}

bool TDXFin1::ParseFrom(PassSource& source, uint8_t _Papa_no)
{
    error_.clear();
    refusal_ = Refusal::None;
    layerStates = FilledReadCheck(LayerEditable);
    textsOtherSize = textsOtherColour = 0;
    Ppapa_W = Papa_Size(_Papa_no).w;
    if (IsBinaryDxf(source))
        return Refuse(Refusal::Binary, QStringLiteral("バイナリ形式のDXFファイルは読み込めません。"));

    InputText input;
    DecodeInput(source, input);
    PassSource* in = input.in;
    bool& asUtf8 = input.asUtf8;
    // The pairs lie from the mark on; "EOF" may end them sooner.
    uint64_t pairsEnd = in->size();

    // What the pairs say of the file besides its figures: how many there
    // are up to "EOF", the release, the code page, the tables section, the
    // extents, and whether the file ends inside a section. One scan finds
    // these while it stages the figures. A file in which what comes later
    // changes how the figures before it read (a line that is no UTF-8 after
    // texts decoded as UTF-8, the code page named after a text, a second
    // tables section or one never closed, entities before the tables) is
    // scanned a second time with all of it known.
    FileLayout layout;
    const bool markedUtf8 = asUtf8;

    FigureStage stage(figures, texts, figureKept, notRead);
    insUnits = 0;
    const PaperSize sheetSize = Papa_Size(_Papa_no);
    stage.extents = &layout.extents;
    stage.paperW = sheetSize.w;
    stage.paperH = sheetSize.h;
    for (bool layoutKnown = false;; layoutKnown = true) {
        DropStaged();
        stage.Clear();
        // The first scan stages the figures unless told to find the layout
        // alone; it stops staging once the file turns out to need a second.
        bool again = !layoutKnown && !scanOnce;
        PairsAhead rd(in->pass(uint64_t(input.mark), pairsEnd), in->size() >= readAheadFrom ? readAheadPairs : 0);

        TextDecoding decoding{layoutKnown, markedUtf8, asUtf8, layout, rd, again};
        const auto text = [&decoding](QByteArrayView v) { return decoding(v); };

        // The entities outside definitions go straight to the figures to be,
        // in file order, in the file's units; a text's height and width factor
        // wait beside them, an insertion at its place among them.
        figures.reserve(layoutKnown ? static_cast<size_t>(layout.zeros)
                                    : static_cast<size_t>(in->size() / kFileBytesPerFigure));
        platform::PreferLargePages(figures.data(), figures.capacity() * sizeof(Rdata));

        int64_t i = 0;
        EntityPass pass(rd, stage, text, layers, quickFigures, Pen_color,
                        {layoutKnown, again, layout.zeros, layout.tablesStart, i});
        EntityScan& scan = pass.scan;
        LayerTable& table = pass.table;
        int& code = scan.code;
        QByteArrayView& v = scan.v;
        QByteArrayView& raw = scan.raw;
        TablesPass tables{table, scan.dimensionStyles, stage.lacks};
        SectionsRead sections;
        layout.StartScan();
        // The pair the loop of plain figures stopped at.
        bool pending = false;
        for (; !layout.atEof && (pending || rd.next(code, v, raw)); ++i) {
            pending = false;
            if (!layoutKnown) {
                layout.Watch(code, v, i, rd, scan, stage, header, insUnits, pass.readBeforeTables, again);
                if (again)
                    continue;
            }
            const bool inTables = layout.InTables(i, layoutKnown);
            if (code == 0) {
                pass.closeEntity();
                const bool tableEntry = tables.Start(v, inTables);
                sections.Zero(v, stage);
                if (!tableEntry && layout.EntitiesAt(i, layoutKnown))
                    pass.beginEntity(sections.figureSection);
                if (quickFigures && pass.startsPlainRun() && (layoutKnown || !again)) {
                    const EntityPass::Stop stop = pass.plainFigures();
                    if (stop == EntityPass::Stop::Ended) {
                        ++i;
                        break;
                    }
                    pending = stop == EntityPass::Stop::Pending;
                }
                continue;
            }
            sections.Pair(code, v);
            if (tables.Pair(code, v, inTables, rd))
                continue;
            pass.pair();
        }
        stage.lacks.solidTypeNames = table.solidTypes();
        lineTypes = stage.lineTypes;
        pass.close();

        if (rd.readFailed() || source.failed()) {
            DropStaged();
            return Refuse(Refusal::None, QStringLiteral("ファイルを読めません。"));
        }
        if (layoutKnown)
            break;
        layout.pairs = i;
        if (layout.ended)
            pairsEnd = uint64_t(input.mark) + rd.position();
        if (rd.bad() || layout.pairs == 0) {
            DropStaged();
            return Refuse(Refusal::NotDxf, QStringLiteral("DXFの値の並びとして読めません。"));
        }
        // A copy that stopped inside a section holds only part of it.
        if (!layout.ended && layout.inSection) {
            DropStaged();
            return Refuse(Refusal::Cut, QStringLiteral("ファイルが途中で切れています。"));
        }
        if (!asUtf8 && layout.release >= 1021)
            asUtf8 = rd.allUtf8();
        again = again || (layout.tablesStart >= 0 && layout.tablesEnd < 0) || decoding.otherwise();
        if (!again)
            break;
    }
    utf8 = asUtf8;
    return PlaceStaged(stage, layout.extents, _Papa_no);
}

// Blocks drawn where they are inserted, then every figure placed on the
// paper at the scale its box needs.
bool TDXFin1::PlaceStaged(FigureStage& stage, Extents extents, uint8_t _Papa_no)
{
    std::vector<BlockDefinition>& blocks = stage.blocks;
    std::vector<Insertion>& inserts = stage.inserts;
    std::vector<TopText>& topTexts = stage.topTexts;
    std::vector<TopInsert>& topInserts = stage.topInserts;
    LayoutStage& layoutStage = stage.layoutStage;
    Box& stagedBox = stage.stagedBox;
    TMoziViewobj measures;
    Rmoziretu2 oneMillimetre{};
    oneMillimetre.Haba = oneMillimetre.takasa = 10;

    QHash<QByteArray, int32_t>& blockByName = stage.blockByName;
    const bool hasSolids = stage.hasSolids;
    // An insertion with no definition to draw is told with the kinds not
    // read.
    const LayoutInsertions layoutBlocks = InsertLayoutBlocks(blockByName, blocks, inserts);
    ResolveDefinitions(inserts, blockByName);
    DrawArrowsWithoutBlocks(blocks, inserts, notRead);
    stage.flattenBlockCurves();
    const BlockExpansion expansion(blocks, inserts, figureKept);
    for (const Insertion& ins : inserts)
        if (ins.definition < 0)
            ++notRead[QLatin1String(ins.kind)];
    std::vector<SheetLeftOut> sheetsLeftOut;
    const bool sheet = ChooseSpace(expansion, layoutBlocks, figures, topTexts, topInserts, stagedBox, layoutStage.figures,
                                   layoutStage.texts, layoutStage.inserts, layoutStage.box, notRead, sheetsLeftOut);
    TellSheetsLeftOut(sheetsLeftOut, sheet, stage.layoutNaming, stage.unitMm, notRead, layoutsLeftOut);
    // The external references the drawing inserts, at any depth.
    std::vector<char> used;
    {
        std::vector<int32_t> top;
        top.reserve(topInserts.size());
        for (const TopInsert& t : topInserts)
            top.push_back(t.insert);
        externalReferences = ReferencesInserted(stage.externalBlocks, DefinitionsReached(blocks, inserts, top));
        // Every space's insertions, the layouts' too: what none of them
        // draws is a definition nothing uses.
        for (const TopInsert& t : layoutStage.inserts)
            top.push_back(t.insert);
        if (layoutBlocks.active >= 0)
            top.push_back(layoutBlocks.active);
        top.insert(top.end(), layoutBlocks.others.begin(), layoutBlocks.others.end());
        used = DefinitionsReached(blocks, inserts, top);
    }
    // The header's extents are the model space's.
    if (sheet)
        extents = Extents{};
    // The insertions outside definitions, each as the one item of a walk.
    std::vector<StagedItem> topInsertItems;
    topInsertItems.reserve(topInserts.size());
    for (const TopInsert& t : topInserts)
        topInsertItems.push_back(StagedItem{Rdata{}, 0, 1, t.insert});
    int64_t expanded = 0;
    if (!expansion.WithinLimit(topInsertItems, &expanded)) {
        DropStaged();
        return Refuse(Refusal::Expansion,
                      QStringLiteral("ブロックを展開すると図形が %1 個を超えます。").arg(kBlockExpansionLimit));
    }

    // The drawing's box: the header's extents where they are set, which its
    // writer drew it on, figures beside them staying where they are, off
    // the paper. Without them, what the figures cover, the inserted ones
    // with the rest (each staged one is finite); the same where the
    // extents are plainly stale. Extents that the whole drawing lies beside
    // are widened to take it in.
    // A figure's box, the figure counted as lying beside the extents or
    // meeting them.
    const auto tally = [&extents](const Rdata& d, FiguresAgainstExtents& t) {
        Box one;
        one.add(d);
        if (!one.empty())
            ++(one.meets(extents) ? t.meeting : t.beside);
        return one;
    };
    Box figuresBox = stagedBox;
    FiguresAgainstExtents inserted;
    expansion.Walk(topInsertItems, [&](const StagedItem& it, const Placement& at) {
        Rdata d;
        double th = 0, factor = 1;
        if (at.Place(it, d, th, factor) && FiniteFigure(d))
            figuresBox.add(tally(d, inserted));
    });
    const bool stale = extents.set() && PlainlyStale(extents.x1 - extents.x0, extents.y1 - extents.y0,
                                                     figuresBox.x1 - figuresBox.x0, figuresBox.y1 - figuresBox.y0, [&] {
                                                         FiguresAgainstExtents all = inserted;
                                                         for (const Rdata& d : figures)
                                                             tally(d, all);
                                                         return all;
                                                     });
    Box box;
    if (extents.set() && !stale)
        box.add(extents);
    if (!extents.set() || stale || !figuresBox.meets(extents))
        box.add(figuresBox);
    // One scale at which both the width and the height fit the paper: the
    // smallest whole one, 1 when the drawing fits at 1/1.
    const PaperSize paper = Papa_Size(_Papa_no);
    minX = box.empty() ? 0 : box.x0;
    minY = box.empty() ? 0 : box.y0;
    maxX = box.empty() ? 0 : box.x1;
    maxY = box.empty() ? 0 : box.y1;
    // The box in millimetres, by the drawing's unit; a layout's sheet is
    // drawn in the paper's millimetres, at 1/1.
    unitMm = sheet ? 1 : stage.unitMm;
    // The drawing fits the printable area, from its corner, so that no
    // printer's margin cuts its outermost lines; a drawing whose box is the
    // header's extents, a whole number of sheets (as this program writes
    // them), was drawn on the sheet and fills it.
    // The number of sheets, 0 for none whole.
    const auto wholeSheets = [&](double minX, double minY, double maxX, double maxY) -> double {
        const double across = (maxX - minX) * unitMm / paper.w, down = (maxY - minY) * unitMm / paper.h;
        const double n = std::round(across);
        return n >= 1 && std::fabs(across - n) <= 1e-9 * n && std::fabs(down - n) <= 1e-9 * n ? n : 0;
    };
    // A drawing of no figures is the sheet its extents give: placed inside
    // the margins, it would grow by them at every round trip.
    const double sheets = extents.set() && !stale && (figuresBox.empty() || figuresBox.meets(extents))
                              ? wholeSheets(minX, minY, maxX, maxY)
                              : 0;
    const bool onSheet = sheet || sheets > 0;
    // Where figures lie all beside a sheet this program wrote, the sheet's
    // corner is the box's on the axes where no figure lies below it: there
    // the paper stays where it was, else it would walk by the margin at
    // every round trip of a drawing too large to fit the paper.
    const bool besideSheet = !onSheet && extents.set() && !stale && !figuresBox.empty() &&
                             wholeSheets(extents.x0, extents.y0, extents.x1, extents.y1) > 0;
    const bool keepX = besideSheet && extents.x0 <= figuresBox.x0, keepY = besideSheet && extents.y0 <= figuresBox.y0;
    const PaperMargins edge = onSheet || !(paper.w - margins.left - margins.right > 0) ||
                                      !(paper.h - margins.bottom - margins.top > 0)
                                  ? PaperMargins{}
                                  : margins;
    {
        const double printableW = paper.w - edge.left - edge.right, printableH = paper.h - edge.bottom - edge.top;
        const double need =
            std::ceil(std::max(Across(minX, maxX, printableW / unitMm), Across(minY, maxY, printableH / unitMm)));
        k = !(need >= 1) ? 1.0 : (need > kMaxScale ? double(kMaxScale) : need);
    }
    // A box of whole sheets is that many, whatever the rounding of its
    // corners left: taking one more at each open would grow a drawing
    // saved back and forth by a sheet at every round trip.
    if (sheets > 0 && sheets <= kMaxScale)
        k = sheets;
    if (sheet)
        k = 1;
    // The paper's corner in the file's millimetres, where a save puts it back:
    // at a box's corner, where a save writes the corner as the file does.
    const double left = keepX ? 0 : edge.left, bottom = keepY ? 0 : edge.bottom;
    placedX = minX * unitMm - left * k;
    placedY = minY * unitMm - bottom * k;
    if (left == 0)
        placedX = ValueGoingOutAs(placedX, minX, [this](double o) { return o / unitMm; });
    if (bottom == 0)
        placedY = ValueGoingOutAs(placedY, minY, [this](double o) { return o / unitMm; });
    // The file's units a millimetre of paper stands for.
    const double kf = k / unitMm;
    // A point far on the other side of the box from its minimum: each part
    // is scaled before the two meet, so that the distance stays finite.
    const auto shift = [kf](double v, double min) {
        const double s = (v - min) / kf;
        return std::isfinite(s) || !std::isfinite(v) ? s : v / kf - min / kf;
    };
    // Each number on the paper as a save writes it back: a number of a
    // file this program wrote goes back as the same text.
    const FilePlace place = PlaceOf(DxfPlacement{placedX, placedY, unitMm, 0}, k);
    const auto shiftX = [&](double v) { return place.paperFor(shift(v, minX) + left, v, FilePlace::Axis::X); };
    const auto shiftY = [&](double v) { return place.paperFor(shift(v, minY) + bottom, v, FilePlace::Axis::Y); };
    const auto scaled = [&](double v) { return place.paperFor(v / kf, v, FilePlace::Axis::Length); };
    // A placed figure onto the paper at the scale, its text's style
    // claimed and its start where it covers what its alignment asks; false
    // when it has no place in the drawing.
    std::vector<TextStyleRequest> styleRequests;
    const auto onPaper = [&](Rdata& d, double th, double factor, const TextAlignment& align) {
        switch (d.ztyp) {
        case DrSen:
            d.x1 = shiftX(d.x1);
            d.y1 = shiftY(d.y1);
            d.x2 = shiftX(d.x2);
            d.y2 = shiftY(d.y2);
            break;
        case Dren:
            d.ex1 = shiftX(d.ex1);
            d.ey1 = shiftY(d.ey1);
            d.r = scaled(d.r);
            break;
        case DrTen:
            d.tx1 = shiftX(d.tx1);
            d.ty1 = shiftY(d.ty1);
            break;
        case Drsankaku:
            d.px1 = shiftX(d.px1);
            d.py1 = shiftY(d.py1);
            d.px2 = shiftX(d.px2);
            d.py2 = shiftY(d.py2);
            d.px3 = shiftX(d.px3);
            d.py3 = shiftY(d.py3);
            break;
        case DrMozi: {
            if (!AllFinite({th, factor}))
                return false;
            double hk = scaled(th), wk = hk * factor;
            // A vertical text is one of this program's, standing at its point.
            const bool aligned = d.s >= 0 && d.y_t != YtVertical;
            if (aligned && align.fitted()) {
                const double units = MeasureText(measures, texts.at(d.s), oneMillimetre, false).length;
                FitBetween(align, {d.mx1 / kf, d.my1 / kf}, {d.mx2 / kf, d.my2 / kf}, units, wk, hk, d.kakudo);
            }
            // The style comes once every text has asked for one: its
            // request's number waits in the record's 24 bits for it (a file
            // of more texts than they count gives those beyond the style of
            // an earlier one, never one outside the styles).
            const StyleSize size{StyleTenths(wk), StyleTenths(hk)};
            const auto request = int32_t(styleRequests.size() & 0xFFFFFF);
            styleRequests.push_back({size, d.col, d.s >= 0});
            if (d.s < 0)
                return false;
            d.no = 0;
            d.mx1 = shiftX(d.mx1);
            d.my1 = shiftY(d.my1);
            // A TEXT by its alignment point keeps that point, for a save to
            // give back while the text starts where it put it.
            const bool keepsAlignment = aligned && align.groups && align.byAlignmentPoint() && !align.fitted() &&
                                        !align.backward && !align.upsideDown;
            const Tpointdbl point{d.mx1, d.my1};
            if (aligned) {
                Rmoziretu2 sized = MyMoziRetu[1];
                sized.Haba = size.haba;
                sized.takasa = size.takasa;
                sized.Pitch = 0;
                const Tpointdbl start = TextStartAt(measures, align, point, d.kakudo, texts.at(d.s), sized, hk, wk);
                d.mx1 = start.x;
                d.my1 = start.y;
            }
            // The factor the file gave, or where the text fills its points,
            // the one they gave it.
            KeepText(figureKept, d, hk, align.fitted() && aligned ? wk / hk : factor, keepsAlignment,
                     align.horizontal, align.vertical, point, align.slant);
            d.m_pt = request;
            break;
        }
        default:
            break;
        }
        return FiniteFigure(d);
    };
    // The figures in file order, each insertion's where it stands among
    // them: in place when there is none, so the drawing is never held twice.
    std::vector<Rdata> out;
    if (!topInserts.empty())
        out.reserve(figures.size() + static_cast<size_t>(expanded));
    size_t kept = 0, solids = 0;
    size_t nextText = 0, nextInsert = 0;
    const auto expand = [&](size_t before) {
        for (; nextInsert < topInserts.size() && topInserts[nextInsert].at == before; ++nextInsert)
            expansion.Walk(std::span(&topInsertItems[nextInsert], 1),
                           [&](const StagedItem& it, const Placement& at) {
                               Rdata d;
                               double th = 0, factor = 1;
                               TextAlignment align;
                               if (at.Place(it, d, th, factor, &align) && onPaper(d, th, factor, align)) {
                                   solids += d.ztyp == Drsankaku;
                                   out.push_back(d);
                               }
                           });
    };
    for (size_t i = 0; i < figures.size(); ++i) {
        expand(i);
        // Placed where it lies: a figure dropped is passed over by the next
        // one kept, or cut off with the rest.
        Rdata& d = figures[i];
        double th = 0, factor = 1;
        TextAlignment align;
        if (nextText < topTexts.size() && topTexts[nextText].at == i) {
            th = topTexts[nextText].h;
            factor = topTexts[nextText].factor;
            align = topTexts[nextText].align;
            ++nextText;
        }
        if (!onPaper(d, th, factor, align))
            continue;
        solids += d.ztyp == Drsankaku;
        if (!topInserts.empty())
            out.push_back(d);
        else if (kept++ != i)
            figures[kept - 1] = d;
    }
    expand(figures.size());
    if (topInserts.empty())
        figures.resize(kept);
    else
        figures = std::move(out);
    Mozi_Style(styleRequests);
    stage.textStrokes.Draw(figures, texts, MyMoziRetu, measures, notRead);
    // Fills lie under the lines and texts drawn on them: the solids go first
    // in the list, which is the order of drawing and printing. They were
    // counted as they were placed; the lines under texts add none.
    if (hasSolids)
        SolidsFirst(figures, solids);
    layerStates = LayerStatesOf(layers, figures);
    Inventory(stage, used);
    return true;
}

void TDXFin1::Inventory(const FigureStage& stage, const std::vector<char>& reached)
{
    inventory = {};
    const StagedLacks& lacks = stage.lacks;
    using model::Lack;
    // The insertions of the space drawn, by what they draw; a reference
    // to another file is told as one.
    std::vector<char> external(stage.blocks.size(), 0);
    for (const ExternalBlock& b : stage.externalBlocks)
        if (b.definition >= 0 && size_t(b.definition) < external.size())
            external[size_t(b.definition)] = 1;
    for (const TopInsert& t : stage.topInserts) {
        const Insertion& ins = stage.inserts[size_t(t.insert)];
        if (ins.definition < 0 || !ins.gives || ins.arrow)
            continue;
        inventory.add(ins.dimension ? Lack::DimensionsAsFigures
                      : ins.table   ? Lack::TablesAsFigures
                      : external[size_t(ins.definition)] != 0 ? Lack::ExternalReference
                                                              : Lack::BlocksExploded);
    }
    // A reference is counted by its file, with the references: not here.
    inventory.drop(Lack::ExternalReference);
    for (const auto& [lack, count] : lacks.heldAs)
        inventory.add(Lack(lack), QString(), count);
    inventory.add(Lack::KindNotRead, QStringLiteral("非表示のブロック属性"), lacks.attributesHidden);
    // The definitions nothing draws, by name: not the anonymous ones (a
    // dimension's left over), nor those of the layouts, nor the empty ones.
    // The first definition of each name is the one its insertions draw.
    std::vector<char> first(stage.blocks.size(), 0);
    for (auto it = stage.blockByName.constBegin(); it != stage.blockByName.constEnd(); ++it)
        if (it.value() >= 0 && size_t(it.value()) < first.size() && !it.key().startsWith('*'))
            first[size_t(it.value())] = 1;
    for (size_t i = 0; i < stage.blocks.size() && i < stage.blockNames.size(); ++i) {
        if (first[i] == 0 || external[i] != 0 || stage.blocks[i].items.empty() ||
            (i < reached.size() && reached[i] != 0))
            continue;
        inventory.add(Lack::UnusedBlock, stage.blockNames[i]);
    }
    // The table's entries past the layers a drawing has all stand for its
    // last layer: their names are gone.
    {
        constexpr size_t kLastOwnEntry = 256;
        QSet<QString> seen;
        int64_t merged = 0;
        for (size_t n = 1; n < layers.size(); ++n) {
            const QString folded = layers[n].GasoMei.toCaseFolded();
            if (n > kLastOwnEntry && !seen.contains(folded))
                ++merged;
            seen.insert(folded);
        }
        if (merged > 0)
            inventory.add(Lack::LayersMerged, layers.size() > kLastOwnEntry ? layers[kLastOwnEntry].GasoMei : QString(),
                          merged);
    }
    for (size_t i = 0; i < lacks.solidTypes.size(); ++i)
        if (i < lacks.solidTypeNames.size())
            inventory.add(Lack::LineTypesAsSolid, lacks.solidTypeNames[i], lacks.solidTypes[i]);
    for (size_t i = 0; i < lacks.nearestTypes.size(); ++i)
        if (i < lineTypes.size())
            inventory.add(Lack::LineTypesAsNearest, lineTypes[i].name, lacks.nearestTypes[i]);
    for (const auto& [weight, count] : lacks.weights)
        inventory.add(Lack::LineWeights, QStringLiteral("%1 mm").arg(weight / 100.0, 0, 'f', 2), count);
    inventory.add(Lack::LineTypeScales, QString(), lacks.typeScales);
    inventory.add(Lack::Transparency, QString(), lacks.transparent);
    inventory.add(Lack::ZCoordinates, QString(), lacks.raised);
    inventory.add(Lack::Thickness, QString(), lacks.thick);
    inventory.add(Lack::Groups, QString(), lacks.groups);
    inventory.add(Lack::TextStyles, QString(), lacks.textStyles);
    // The header as a save writes it: the base at the origin and points as
    // this program draws them (but a DXF save, which gives the file's back:
    // DxfHeaderKept), the line types' scale of a millimetre on the paper.
    if (header.insBase)
        inventory.add(Lack::HeaderSetting, kInsertionBaseSetting);
    if (header.pdMode != 32 || header.pdSize != 0)
        inventory.add(Lack::HeaderSetting, kPointDisplaySetting);
    const double written = k / unitMm;
    if (!OwnLineTypeScale(header.ltScale, written))
        inventory.add(Lack::HeaderSetting, kLineTypeScaleSetting);
}

QString TDXFin1::openNote() const
{
    QStringList notes;
    if (const QString unit = unitNote(); !unit.isEmpty())
        notes << unit;
    QStringList texts;
    if (textsOtherSize > 0)
        texts << QStringLiteral("文字 %1個 を近い大きさ").arg(textsOtherSize);
    if (textsOtherColour > 0)
        texts << QStringLiteral("文字 %1個 を別の色").arg(textsOtherColour);
    if (!texts.isEmpty())
        notes << QStringLiteral("文字スタイルが足りないため、%1のスタイルで表示しています。").arg(texts.join(QStringLiteral("、")));
    return notes.join(QStringLiteral(" "));
}

QString TDXFin1::unitNote() const
{
    const QString name = UnitName(insUnits);
    return unitMm == 1 || name.isEmpty() ? QString()
                                         : QStringLiteral("DXFの単位（%1）をmmに換算して読み込みました。").arg(name);
}

bool TDXFin1::Load(const QString& _FileName, uint8_t _Papa_no)
{
    if (!QFileInfo::exists(_FileName))
        return false;
    // The file is read a piece at a time, once for each pass: it is never
    // held whole beside the drawing it becomes.
    QFile file;
    QString why;
    bool parsed = platform::TextFile::Open(_FileName, file, &why);
    if (parsed) {
        PassSource source(file, static_cast<uint64_t>(file.size()));
        parsed = ParseFrom(source, _Papa_no);
    }
    if (!parsed) {
        if (!why.isEmpty())
            error_ = why;
        if (refusal_ == Refusal::Cut)
            platform::MessageDlg(QStringLiteral("%1 は途中で切れているため、開けません。").arg(_FileName),
                                 platform::MsgKind::Error, platform::MbOK);
        else if (refusal_ == Refusal::Binary)
            platform::MessageDlg(QStringLiteral("バイナリ形式のDXFファイルは読み込めません！"), platform::MsgKind::Error,
                                 platform::MbOK);
        else if (refusal_ == Refusal::Expansion)
            platform::MessageDlg(QStringLiteral("%1 を開けません。\n%2").arg(_FileName, error_),
                                 platform::MsgKind::Error, platform::MbOK);
        else
            platform::MessageDlg(QStringLiteral("このファイルは,DXFﾃﾞ-ﾀ-ファイルではありません！"),
                                 platform::MsgKind::Error, platform::MbYes);
        DropStaged();
        return false;
    }
    // Whether the files the references name are there, beside the file.
    JudgeReferences(externalReferences, QFileInfo(_FileName).absolutePath());
    return true;
}

void TDXFin1::Apply(TcadBox& Mycadbox)
{
    Mycadbox.DataAllclear();
    Mycadbox.FGrupe_Scale.fill(k);
    // Where the drawing lay in the file, for a DXF save to put it back:
    // the corner of the box it was placed by is the paper's. The file's
    // unit goes back with it; a layout's sheet, drawn in millimetres, names
    // none it was not drawn in.
    const int placedUnits = unitMm == MillimetresPerUnit(insUnits) ? insUnits : 0;
    Mycadbox.FDxfPlacement = DxfPlacement{placedX, placedY, unitMm, placedUnits};
    Mycadbox.FDxfLayers = LayersKeptOf(layers);
    // The line types' scale goes back while the drawing is written at the
    // scale it is read at: the one the program would have written then.
    Mycadbox.FDxfHeader = DxfHeaderKept{true,          header.insBaseX, header.insBaseY,
                                        header.insBaseZ, header.pdMode,   header.pdSize,
                                        header.ltScale, PlaceOf(Mycadbox.FDxfPlacement, k).length(1), lineTypes};
    // What was not read, or goes back in another form, stays with the
    // drawing, for its saves to name.
    model::FileInventory kept;
    AddNotRead(kept, notRead, externalReferences, layoutsLeftOut);
    kept.add(inventory);
    Mycadbox.FSource.inventory = kept;

    // The canvas's styles, with the sizes the texts claimed and the colours
    // of their pens.
    TRRmoziretu2 styles = Mycadbox.FMyMoziRetu;
    for (size_t i = 0; i < styles.size(); ++i) {
        Rmoziretu2& st = styles[i];
        st.mozi_ari = 0;
        if (MyMoziRetu[i].mozi_ari != 0) {
            st.Haba = MyMoziRetu[i].Haba;
            st.takasa = MyMoziRetu[i].takasa;
            st.Pitch = 0;
            st.mozi_ari = 1;
            if (stylePens[i] != 0)
                st.col = Mycadbox.Pen_color[stylePens[i]];
        }
    }
    MyMoziRetu = styles;
    Mycadbox.FMyMoziRetu = styles;

    Tdrawinp& store = *Mycadbox.MyDraw1;
    model::AdoptKeptEntries(store.FKept, figureKept, figures);
    // A drawing without texts is moved into the store whole; otherwise
    // each text is added with its string, in its place among the rest.
    // Every text staged has its string: without strings there is none.
    if (texts.isEmpty() ||
        std::none_of(figures.begin(), figures.end(), [](const Rdata& d) { return d.ztyp == DrMozi; })) {
        RKazu_Data counts{};
        size_t kept = 0;
        for (size_t i = 0; i < figures.size(); ++i) {
            const Rdata& d = figures[i];
            if (!Tdrawinp::FileRecordAcceptable(d))
                continue;
            ++counts[d.glp][d.lay][0];
            if (kept != i)
                figures[kept] = d;
            ++kept;
        }
        figures.resize(kept);
        store.Filedata_take(std::move(figures), counts);
    }
    store.Fdata.reserve(figures.size());
    for (const Rdata& d : figures) {
        if (d.ztyp != DrMozi) {
            store.Filedata_add(d);
            continue;
        }
        double x = d.mx1, y = d.my1, angle = d.kakudo;
        const bool vertical = d.y_t == YtVertical;
        if (vertical) {
            // The base line of a vertical text lies half a character width
            // beside the point written.
            PolarPoint(x, y, angle + 180, styles[d.no].Haba * 0.1 / 2, d.mx1, d.my1);
            angle = AngleNormalize(angle - 90);
        }
        const int32_t before = store.Fdata.Count();
        Mycadbox.MoziFGaibuAdd(x, y, angle, texts.at(d.s), d.no, d.glp, d.lay, vertical ? 1 : 0);
        // The text keeps the pen it was read with, which a save names
        // again; one of no pen carries its style's number, as one made here.
        // It keeps what the file gave it beside, for the save.
        if (store.Fdata.Count() > before) {
            Rdata& added = store.Fdata.back();
            if (d.col != 0)
                added.col = d.col;
            CarryPeer(added, d);
        }
    }
    store.FRead_Check = layerStates;
    // Opening a drawing is no operation to take back.
    store.Dcls();

    if (!notRead.empty() || !externalReferences.empty() || !layoutsLeftOut.empty())
        platform::MessageDlg(NotReadMessage(notRead, externalReferences, layoutsLeftOut), platform::MsgKind::Warning,
                             platform::MbOK);
}

bool TDXFin1::Datain(const QString& _FileName, TcadBox& Mycadbox, uint8_t _Papa_no)
{
    if (!Load(_FileName, _Papa_no))
        return false;
    Apply(Mycadbox);
    return true;
}

} // namespace dxf
