#pragma once
// The DXF reader: the lines, circles, arcs, ellipses and elliptic arcs,
// splines (as lines within a hundredth of a millimetre of the curve on the
// paper), points, texts, polylines (their bulged segments as arcs), solids
// (SOLID and TRACE) and hatches (a solid fill as solid triangles, a pattern
// fill as its lines cut to the boundary; fills under the other figures) of a
// DXF file of any release, on the groups
// and layers the entries of its layer table stand for (entry n, counted from
// the table's own entry 0, is group (n - 1) / 16, layer (n - 1) % 16). Block
// definitions are drawn where INSERT places them and where a DIMENSION's
// block draws it, with the visible attribute values after an insertion. The
// drawing is placed and scaled from the box of the header's extents (where
// they are set and not plainly stale, see dxf_extents.h) and of what was
// read: its lower left corner at the paper's,
// at the smallest whole scale at which it fits the paper's width and height.
// A layout's paper space is no part of a drawing whose model space draws
// anything, and is told; a file whose model space draws nothing opens its
// active layout's sheet at 1/1 (dxf_paper_space.h).
//
// The file is read as (group code, value) pairs from its start up to "EOF",
// each entity to the "0" that closes it; codes and keywords are compared
// trimmed, values are trimmed at both ends and keep their inner blanks.
// Files of release AC1021 and later are UTF-8, older ones (and newer ones
// that are not valid UTF-8) in the code page their $DWGCODEPAGE names, code
// page 932 when they name none; a byte-order mark decides first. Texts come
// as the plain text their escapes and codes stand for; a figure with a value
// that is no finite number is dropped.
//
// Everything is parsed into a staged drawing before the canvas is touched: a
// file that is refused (no sequence of pairs, cut off inside a section, or
// blocks that would make more than ten million figures) leaves the drawing
// as it was. A file is read a piece at a time, in one scan of its pairs that
// finds its layout and stages its figures at once, in the list the store
// then takes; a file whose later pairs change how earlier ones read is
// scanned again with its layout known; the pairs of a large file are read
// ahead on a second thread while the first stages the figures. The kinds of
// entity not read are counted and told once the drawing is filled, with
// the external references the drawing inserts (their blocks hold nothing
// of the files they name, which are not read) and the layouts left out
// (dxf_not_read.h).
//
// A layer switched off or frozen in the table comes in hidden, its
// figures in the pen of its colour; one not plotted (plot flag 0, or the
// layer "Defpoints") display only, shown and not printed (see
// dxf_layer_states.h). The entries keep their names, which the layers take
// (dxf_layer_names.h).
//
// The drawing is the plan: an entity drawn in a plane of its own (its
// extrusion direction) comes from that plane onto it, a circle there as an
// ellipse; a polyline's mesh, and a 3-D face, as the lines of their edges. A
// polyline's segment with a width is the band it is, solid triangles in its
// pen; bands that would make more figures than a drawing holds, and those of
// an old-style polyline that nothing ends, are told with the kinds not read.
// A binary DXF file is refused as one.

#include "exchange/dxf/dxf_conventions.h"
#include "exchange/dxf/dxf_not_read.h"
#include "exchange/dxf/dxf_text_styles.h"
#include "platform/tcolor.h"
#include "model/document_settings.h"
#include "model/figure_kept.h"
#include "model/layer_tables.h"
#include "model/rdata.h"
#include "model/text_style.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <vector>

class TcadBox;

namespace dxf {

class PassSource;


// One entry of the layer table.
struct Rgaso {
    int32_t Gcol = 0;   // pen
    int32_t Gnum = 0;   // the colour number the pen stands for, 0 none
    uint32_t trueColour = 0; // 420, as KindAttributes keeps it; 0 none
    int32_t GTyp = 0;   // line type
    int32_t LayBan = 0; // the entry's index in the entry list
    QString GasoMei;    // layer name
    bool hidden = false; // switched off (a negative colour) or frozen
    bool off = false;    // switched off
    bool frozen = false; // frozen: an insertion on it hides all its block
    bool plotted = true; // 290: 0 for a layer the partner does not plot
    bool locked = false; // 70 bit 4: shown, its figures not to be edited
    // What the drawing has no place for: its line weight (370, hundredths
    // of a millimetre; -1 none), and its line type where that is drawn
    // solid though it is none (its index in the scan's list of them; -1
    // none).
    int16_t lineWeight = -1;
    int32_t solidType = -1;
    // Its line type where that is one of the file's own kept as the file
    // defined it (DxfLineTypeKept): the name, and the entry where the
    // figures are drawn in the nearest of the program's (-1 none).
    QString lineType;
    int32_t nearestType = -1;
};

class FigureStage;
struct Extents;

// The margins of a printer's printable area on its sheet, millimetres.
struct PaperMargins {
    double left = 0, bottom = 0, right = 0, top = 0;
};

class TDXFin1 {
public:
    // create: a copy of the canvas's 61 text styles, none of them taken.
    explicit TDXFin1(const TRRmoziretu2& _MoziRetu);
    virtual ~TDXFin1();
    TDXFin1(const TDXFin1&) = delete;
    TDXFin1& operator=(const TDXFin1&) = delete;

    // Reads and parses the file for a canvas of paper number _Papa_no.
    // False when the file does not exist (no message) or is refused (after
    // a message); nothing is staged then.
    bool Load(const QString& _FileName, uint8_t _Papa_no);
    // Parses the bytes of a file; false (errorString() says why) when they
    // are refused.
    bool Parse(QByteArrayView bytes, uint8_t _Papa_no);
    // Replaces the canvas's drawing by what was parsed: every group at the
    // scale, the figures and texts in the order of the file, the layers'
    // states, and the styles
    // claimed for the texts (also in MyMoziRetu); the staged figures of a
    // drawing without texts are handed over, not copied. Then tells, in one
    // message, the kinds of entity that were not read.
    void Apply(TcadBox& Mycadbox);
    // Load, then Apply when the file was read. True when it was.
    bool Datain(const QString& _FileName, TcadBox& Mycadbox, uint8_t _Papa_no);

    QString errorString() const { return error_; }

    // False: the layout of the file is found in a scan of its own before
    // the figures are read in a second, as a file that needs two scans is
    // read. The drawing is the same either way.
    bool scanOnce = true;
    // False: the pairs of the common figures (lines, circles, arcs, points,
    // texts, light-weight polylines and vertices) are read as every other
    // pair is, not by the loop that reads a run of them, and every layer and
    // line-type name is looked up afresh, not once for each distinct name.
    // The drawing is the same either way.
    bool quickFigures = true;
    // The pairs of a file of at least `readAheadFrom` bytes are read on a
    // second thread, `readAheadPairs` at a time, while this one hands the
    // pairs read before to their fields; 0 pairs: every pair is read on
    // this thread. The drawing is the same either way.
    size_t readAheadPairs = 8192;
    // The printer's margins, which a drawing from another program is placed
    // inside: none for a preview.
    PaperMargins margins;
    uint64_t readAheadFrom = uint64_t(1) << 20;

    // The 61 text styles, with the styles the texts claimed.
    TRRmoziretu2 MyMoziRetu{};
    double Ppapa_W = 0;

    // ---- What a parse staged ----
    double k = 1;            // the scale of every group
    // The drawing's unit ($INSUNITS, 0 for none) and its millimetres: the
    // figures come in in millimetres.
    int insUnits = 0;
    double unitMm = 1;
    // What the open tells in the message line: the unit it converted from,
    // empty for millimetres.
    QString unitNote() const;
    // All the open tells in the message line: the unit note, and how many
    // texts show at the size of another style where the styles ran out.
    QString openNote() const;
    // The screen colours of pens 1-9 of the canvas the drawing goes to: a
    // colour number or true colour of no pen's shows in the pen nearest it.
    std::array<TColor, 10> Pen_color = DefaultPenColours();
    // Pen_color from a canvas's screen pens.
    template <size_t N>
    void PensOf(const std::array<TColor, N>& pens)
    {
        static_assert(N >= 10);
        std::copy_n(pens.begin() + 1, 9, Pen_color.begin() + 1);
    }
    // The box the drawing was placed and scaled from, in the file's units.
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    // The paper's corner in the file, in millimetres: where the drawing goes
    // back to.
    double placedX = 0, placedY = 0;
    std::vector<Rgaso> layers;      // the layer table's entries, entry 0 first
    // The layers' states: hidden those the table switched off or froze.
    RRead_Check layerStates = FilledReadCheck(LayerEditable);
    std::vector<Rdata> figures;     // in file order; texts index `texts`
    QStringList texts;
    // What the figures keep of the file, which their `kept` names; the
    // drawing's store takes the entries with the figures.
    model::FigureKeptTable figureKept;
    // The file's own line types of dashes, gaps and dots, as it defined
    // them, which the figures keep by name: the drawing keeps them for a
    // DXF save.
    std::vector<DxfLineTypeKept> lineTypes;
    bool utf8 = false; // the values were read as UTF-8
    // The entities of the file that stand for figures this reader does not
    // convert, by kind: filled where an entity is skipped, so that a kind
    // that comes to be converted drops out of it by itself.
    std::map<QString, int64_t> notRead;
    // The external references the drawing inserts, judged against the
    // file's folder by Load, and the layouts' sheets left out beside the
    // drawing that the file names: told with the kinds not read.
    std::vector<ExternalReference> externalReferences;
    std::vector<LayoutLeftOut> layoutsLeftOut;
    // What the drawing holds otherwise than the file did, or not at all,
    // beside the kinds not read: the insertions drawn as their blocks'
    // figures, the blocks nothing draws, the line types drawn solid, the
    // weights, heights and header settings the drawing has no place for
    // ... (model/file_inventory.h), filled where each is decided.
    model::FileInventory inventory;
    // The header's settings a save writes otherwise: whether the insertion
    // base is away from the origin, the points' display mode and size, and
    // the line-type scale; the format's defaults where the file has none.
    struct HeaderRead {
        bool insBase = false;
        double insBaseX = 0, insBaseY = 0, insBaseZ = 0;
        int pdMode = 0;
        double pdSize = 0, ltScale = 1;
    } header;

    // Gives the staged texts their styles (dxf_text_styles.h), each text's
    // request, by number, in the style bits of what it keeps
    // (dxf_kept.h): the sizes claimed into MyMoziRetu, the pens into
    // stylePens, and the texts that show at another size or in another
    // colour counted.
    void Mozi_Style(std::span<const TextStyleRequest> requests);
    // The pen each style was taken for: its colour is that pen's on the
    // canvas the drawing goes to. 0: the style keeps the canvas's colour.
    std::array<uint8_t, TextStyleCount> stylePens{};
    // Texts shown at the size of another style, or in its colour, where
    // the styles ran out.
    int64_t textsOtherSize = 0, textsOtherColour = 0;

    // Group and layer of a layer-entry index.
    static uint8_t Gaso_Grupe(int32_t n);
    static uint8_t Gaso_Reiya(int32_t n);

private:
    enum class Refusal { None, NotDxf, Binary, Cut, Expansion };
    // Parse, from the bytes of a file or the file itself.
    bool ParseFrom(PassSource& source, uint8_t _Papa_no);
    // What a scan staged, dropped: a refused file leaves nothing of it.
    void DropStaged();
    // The file is refused, as `message` tells: false.
    bool Refuse(Refusal why, QString message);
    // The staged figures, the inserted ones with them, placed on the paper.
    bool PlaceStaged(FigureStage& stage, Extents extents, uint8_t _Papa_no);
    // What the scan found the drawing holds otherwise or not at all, and
    // the definitions nothing draws, into `inventory`: once the file is
    // placed, since the header's scale is measured against the scale the
    // drawing opens at. `reached` by definition; `drawn` the insertions of
    // the space drawn, `external` the definitions of external references.
    void Inventory(const FigureStage& stage, const std::vector<char>& reached);
    QString error_;
    Refusal refusal_ = Refusal::None;
};

} // namespace dxf

using dxf::TDXFin1;
