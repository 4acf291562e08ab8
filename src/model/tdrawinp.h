#pragma once
// The drawing store: one drawing in memory. A flat list of figure records
// with the strings of its texts, the journal of the last operation, the copy
// data, the placed pictures, the colour-fill regions and the per-layer tables.
// Each canvas owns exactly one store.
//
// The fields are public and keep their established names: the canvas and the
// commands read records in place by index and change marks, attribute words
// and coordinates directly. Everything that changes the number of figures,
// the texts or the journal goes through the operations below; counts change
// only through Kazu_purasu and Kazu_Mainasu. No operation redraws anything.
// Whoever moves a figure in place (its coordinates, radius or angles) tells
// the figure list with Fdata.touched(i), so the index of where the figures
// lie, which the snaps and picks ask, stays true.
//
// Figure indices are valid only until the next deletion or regrouping:
// deleting moves the last figure into the freed place. Commands that keep
// indices across a deletion learn where they went from FigureMoves.

#include "kernel/numbers.h" // RangeError, raised by the operations below
#include "model/draw_list.h"
#include "model/figure_index.h"
#include "model/figure_kept.h"
#include "model/figure_list.h"
#include "model/fill_region.h"
#include "model/layer_tables.h"
#include "model/picture.h"
#include "model/rdata.h"
#include "model/text_style.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// Where the figures that stayed went when a set of figures was deleted.
class FigureMoves {
public:
    // The index now held by the figure that had `before`; -1 when that
    // figure was deleted (or `before` was no figure).
    int32_t indexAfter(int32_t before) const;
    // Number of figures deleted.
    int32_t deletedCount() const { return static_cast<int32_t>(steps_.size()); }

    // One swap-with-last deletion: the figure at `deleted` went away and the
    // figure at `movedFrom` (the last one; equal to `deleted` when the
    // deleted figure was the last) took its place.
    void add(int32_t deleted, int32_t movedFrom) { steps_.emplace_back(deleted, movedFrom); }

private:
    std::vector<std::pair<int32_t, int32_t>> steps_;
};

struct FileFigures;

namespace model {

// The rule that maps a copy-data point to its placed position: scale by
// (bx, by), turn by theta about the scale centre (cx, cy), shift by (tx, ty).
// Unconstrained, the base point lands on the target point and the copy is
// scaled and turned about it.
struct CopyPlacement {
    double bx = 1, by = 1;     // scale factors
    double cx = 0, cy = 0;     // scale centre: the scaled base point
    double cosT = 1, sinT = 0; // of the rotation
    double tx = 0, ty = 0;     // shift after the rotation
    double theta = 0;          // the rotation, degrees, as given

    // Scale, rotate about the centre, shift.
    void apply(double& x, double& y) const;
    // Rotation about the centre alone (the fixed end of a stretched line).
    void rotate(double& x, double& y) const;
};

// The placement of a displacement (x0, y0) onto the target (kx, ky) with
// rotation theta (degrees, used as given), axis angle z, factors (b_x, b_y)
// and movement constraint `heiko` (0 free, 1 along the axis, 2 across it,
// 3 along the larger component; other values free).
CopyPlacement MakeCopyPlacement(double x0, double y0, int32_t heiko, double kx, double ky,
                                double theta, double z, double b_x, double b_y);
// The same rule with the shift that keeps a point in place taken about
// (restX, restY) rather than about the base point, and an axis angle that
// counts as none only within axisNone of 0 (the preview follows its command's
// base point and takes only an axis of exactly 0 as none).
CopyPlacement MakeCopyPlacementAbout(double x0, double y0, int32_t heiko, double kx, double ky,
                                     double theta, double z, double b_x, double b_y,
                                     double restX, double restY, double axisNone);

// Places one copy-data item by the rule: line ends (by the stretch mark
// Pflg: 0 and 3 both ends, 1 and 2 the fixed first end only turned, others
// none; Pflg becomes 0), a text's base and end point (mirrored texts keep
// reading forwards; the base point is scaled, the text's extent is not) and
// angle, a circle's centre and PlacedArcShape, a point, a solid triangle's
// corners as line ends. The text's string is the caller's. False, the item
// untouched, for the kinds that are never placed (rectangles, kind 5).
bool PlaceCopyItem(Rdata& item, const CopyPlacement& placement);

// The turn of a placement: theta; with mirrorTurn, a copy mirrored by
// exactly one negative factor turns by 2 z + theta instead, which makes the
// mirror one about the axis. Both negative is a half turn, no mirror. Folded
// into range by one step.
double CopyTurnAngle(double theta, double z, double b_x, double b_y, bool mirrorTurn);

// Mirrors a copy-data item about the line through (x1, y1) and (x2, y2):
// lines and points point by point, a text from the image of its end to the
// image of its base point (so it still reads forwards), a circle or arc by
// MirroredArcShape. The text's string is the caller's. False, the item
// untouched, for the kinds that are never placed (rectangles, kind 5, solid
// triangles).
bool MirrorCopyItem(Rdata& item, double x1, double y1, double x2, double y2);

} // namespace model

class Tdrawinp {
public:
    // create: empty lists, every layer editable, nothing counted.
    Tdrawinp();
    ~Tdrawinp();
    Tdrawinp(const Tdrawinp&) = delete;
    Tdrawinp& operator=(const Tdrawinp&) = delete;

    // ---- Fields, in their established order ----

    double Papa_w = 0; // paper width, mm (Yosi_inp)
    double Papa_h = 0; // paper height, mm

    FigureList Fdata;     // the figures
    FigureList FDdata;    // journal of the last operation (tags 5 and 8)
    FigureList FCopydata; // copy data; text records index FDDStrList
    TIronuriList Fironuri; // colour-fill region vertices
    FigureList Fbkdata;   // backup list; never filled

    int32_t Fhihyo_count = 0; // first visible figure for the walking commands; stays 0
    int32_t mae_write_g = 0;  // not used
    int32_t mae_write_l = 0;  // not used
    int32_t gen_write_g = 0;  // group last given to senmozikaku_ko
    int32_t gen_write_l = 0;  // layer last given to senmozikaku_ko (see there)

    RKazu_Data Kazu_Data{}; // counts per group and layer

    TRsakuga M_SakugaData;  // snap candidates (filled by the snap code)
    model::DrawList FSakugaData; // draw list (view culling; data_add appends)
    TRsakuga FSakugaDatah;  // selection list
    TRsakuga FSakugaDatadh; // undo list: journal indices

    RRead_Check FMRead_Check{}; // the passes' working copy of FRead_Check

    QStringList FStrList;   // the texts' strings; a text's `s` indexes it
    QStringList FStrbkList; // backup text list; never filled
    QStringList FDStrList;  // journal strings (a journal text's `Bs`)
    QStringList FDDStrList; // copy-data strings (a copy text's `s`)

    RRleyson Fleyson{}; // layer occupancy for the layer bar

    int32_t LCpuCount = 0; // processors at creation; no pass reads it

    int32_t BitMap_Ban = 0; // picture slots handed out since the last clear
    std::array<RBitMapData, PictureSlotCount> MyBitMapData;
    RBitMapData DBitMapData; // the picture being moved by BitMapdata_ZenHan

    RRead_Check FRead_Check{}; // layer states: 0 hidden, 1 display only, 2 editable

    std::array<int32_t, 61> Monokaku_kazu{}; // texts per style 0-60 (Mnogoto_kazu_kei)
    std::array<uint8_t, 16> ironuri_Typ{};   // fill mode per group; 2 = no fills

    // Text records of an opened JWW file that are no part of the drawing
    // (the settings version-8 writers keep in their files), each as the
    // bytes of its record's head and body in a JWW file: a JWW save writes
    // them back unchanged. Nothing else reads them; a native file does not
    // keep them.
    std::vector<QByteArray> JwwSettingTexts;

    // The text kinds 1-10 of an opened JWW file's header as it gave them,
    // with text styles 1-10 as the open left them: while the drawing's
    // styles 1-10 are still those, a JWW save writes the file's kinds back
    // (the texts of a file claim styles in their own order). Nothing else
    // reads them; a native file does not keep them.
    struct JwwTextKind {
        double width = 0, height = 0, spacing = 0; // mm
        uint32_t colour = 0;                       // the file's colour number
    };
    struct JwwTextKindTable {
        std::array<JwwTextKind, 10> kinds;
        std::array<Rmoziretu2, 10> stylesAsOpened; // styles 1-10
    };
    std::optional<JwwTextKindTable> JwwTextKinds;

    // What the figures keep of the files they came from, which `Rdata::kept`
    // names. Its entries stay while the store lives: a journal entry or a
    // copy may name one whose figure is gone.
    model::FigureKeptTable FKept;

    // The images of an opened JWW file's picture list that no placed picture
    // holds (no text names them, or they do not decode): a JWW save writes
    // them back unchanged. A native file does not keep them.
    std::vector<JwwBundledImage> JwwImagesUnplaced;

    // ---- Adding and deleting figures, and the journal ----

    // Starts a new operation for undo. The journal is emptied lazily, at the
    // operation's first journalled change, so a command that ends up
    // changing nothing leaves the previous operation undoable.
    void BeginOperation() { journal_pending_ = true; }
    bool OperationPending() const { return journal_pending_; }
    // Forgets a started operation that changed nothing (undo does this).
    void DropPendingOperation() { journal_pending_ = false; }

    // Adds a figure and journals it; the record's own tag is kept in the
    // list. `move` has no effect. Returns the new figure's index.
    // RangeError (nothing changed) for a group or layer above 15 or a text
    // whose `s` is no slot of FStrList.
    int32_t cdata_add(const Rdata& _Mydata, int32_t move = 0);
    // As cdata_add, tags the figure 5 and appends its index to FSakugaData.
    int32_t data_add(const Rdata& _Mydata);
    // Appends a figure read from a file after checking it; no journal, no
    // draw list, no strings. False when the record was skipped.
    bool Filedata_add(const Rdata& _Mydata);
    // Appends many figures read from a file at once, as Filedata_add would
    // one by one: every record has passed FileRecordAcceptable, and `counts`
    // are their lines and texts per group and layer. Into an empty list the
    // records are taken over whole, not copied.
    void Filedata_take(std::vector<Rdata>&& figures, const RKazu_Data& counts);
    void Filedata_take(FileFigures&& figures);
    // Removes texts whose string index is not a slot of FStrList and reports
    // how many. Returns the number removed.
    int32_t Filedata_err_del();
    // Whether Filedata_add takes the record: group and layer within the
    // tables, a line or circle with line type 1-9 and pen 1-10, a circle with
    // a radius and a flattening, a point with pen 1-10. Readers of other
    // sources check their records by the same rule. Inline: every figure of
    // every file read passes through it.
    [[gnu::always_inline]] static bool FileRecordAcceptable(const Rdata& d)
    {
        // The tables hold 16 groups of 16 layers; a figure beyond them would
        // make every later pass fail, so it is dropped like a bad line type
        // or pen.
        if (d.glp > 15 || d.lay > 15)
            return false;
        const bool penOk = d.col >= 1 && d.col <= 10;
        if (d.ztyp == DrSen || d.ztyp == Dren) {
            if (d.typ < 1 || d.typ > 9 || !penOk)
                return false;
        }
        if (d.ztyp == Dren && (d.r == 0.0 || d.henpei == 0.0))
            return false;
        if (d.ztyp == DrTen && !penOk)
            return false;
        return true;
    }

    // Deletes figure i (the last figure takes its place) and journals it; a
    // figure the running operation added leaves the journal with it, as if
    // it had never been added. RangeError (nothing changed) outside the list.
    void data_del(int32_t i);
    // Deletes the listed figures (any order; duplicates count once), from the
    // highest index down, journalling each; then senmozikaku. RangeError
    // before anything changes when an index is outside the list.
    FigureMoves data_sakuzyo(std::span<const int32_t> del_data);
    FigureMoves data_sakuzyo(const TRsakuga& del_data);
    // The same without the final senmozikaku.
    FigureMoves data_sakuzyo_a(std::span<const int32_t> del_data);
    FigureMoves data_sakuzyo_a(const TRsakuga& del_data);
    // Deletes every marked figure of an editable layer (collection pass in
    // model/passes/, then data_sakuzyo3_delete).
    void data_sakuzyo3();
    // The deletion step of data_sakuzyo3: deletes the collected figures
    // (ascending indices) from the last to the first, journalling each; then
    // senmozikaku when at least one was deleted.
    FigureMoves data_sakuzyo3_delete(const TRsakuga& collected);

    // Where index `index` lies after data_del(deleted) on a list of
    // `countBefore` figures; -1 for the deleted figure itself.
    static int32_t IndexAfterDel(int32_t index, int32_t deleted, int32_t countBefore);

    // Undo steps. undodata_add re-adds a journal record (a text takes its
    // string back from FDStrList entry `Bs`); it neither counts nor journals.
    // The form with a serial gives the figure back its old serial. Returns
    // the new index. RangeError (nothing changed) for a text whose `s` or
    // `Bs` is out of range.
    int32_t undodata_add(const Rdata& _Mydata);
    int32_t undodata_add(const Rdata& _Mydata, FigureSerial serial);
    // Removes figure i without a journal entry (a text's slot is emptied).
    void undodata_del(int32_t i);

    // Appends a copy of the record to the journal, under the given serial
    // (none: the entry names no figure). Opens a pending operation.
    void Ddata_add(const Rdata& _Mydata, FigureSerial serial = NoFigureSerial);
    // Removes journal record i (the last takes its place); beyond the last
    // does nothing.
    void Ddata_del(int32_t i);
    // Empties the journal and its strings (nothing when it holds no record).
    void Dcls();
    // Empties the copy data (FDDStrList is not touched).
    void CopyData_cls();

    // Empties the whole drawing (a new drawing).
    void All_clear();
    // Empties the figures and texts only.
    void cls();
    // Empties the snap, draw and selection lists.
    void cls2();
    // Empties the selection list.
    void cls3();

    // ---- Counts and occupancy ----

    // One more (Kazu_purasu) or one less (Kazu_Mainasu, never below 0)
    // figure in group g, layer L: sen_mozi 1 non-text, 2 text, anything
    // else nothing. RangeError for g outside 0-15 or L outside 0-16.
    void Kazu_purasu(int32_t g, int32_t L, uint8_t sen_mozi);
    void Kazu_Mainasu(int32_t g, int32_t L, uint8_t sen_mozi);
    // Recomputes the occupancy of every group and layer.
    void senmozikaku();
    // Recomputes one layer (widening the group summary), or with writw_L = -1
    // one whole group; see gen_write_l.
    void senmozikaku_ko(int32_t write_g, int32_t writw_L);

    // The backup store and restore of the drawing has no body.
    void BKdata_hozon(int32_t hozon_yomikomi);

    // Sets the paper size.
    void Yosi_inp(double _w, double _h);

    // ---- Copy data and texts ----

    // Appends a copy of a record to the copy data: a line shorter than 1e-5
    // is dropped; lines, circles and points take pen _sencol (1-10), pen 1
    // for 0, and keep theirs for any other value.
    void Copydata_add(const Rdata& _Mydata, uint8_t _sencol);
    // Removes every empty string of FStrList that no text refers to and
    // lowers the `s` of the texts behind each. The journal is emptied when
    // one of its texts had its slot removed or moved, and kept otherwise.
    void Mozi_seiri();

    // Appends the marked figures of editable layers to the copy data, shifted
    // by (x, y); a text's string goes to FDDStrList. The figures stay marked.
    // A text whose string index is no slot of FStrList is left out.
    void Copy_add(double x, double y);
    // Makes every layer that holds a figure editable, then appends to the
    // copy data all figures of group Mae_Gl (_typ 0, Gl_Syoti) or of its layer
    // Mae_Lay (_typ 0), or of both groups Mae_Gl and Ato_Gl with the groups
    // exchanged in the copy (_typ not 0, Gl_Syoti), or of layers Mae_Lay and
    // Ato_Lay of group Mae_Gl with the layers exchanged (_typ not 0). Every
    // figure taken is marked (flg 1) for the caller's deletion.
    void All_GlLay_Copyadd(bool Gl_Syoti, uint8_t Mae_Gl, uint8_t Mae_Lay, uint8_t _typ,
                           uint8_t Ato_Gl, uint8_t Ato_Lay);

    // Adds the copy data to the drawing: displacement (x0, y0) moving the
    // base point onto (kx, ky), rotation _kakudo and scale (b_x, b_y) about
    // that point, movement constraint _HeikoEncyoku along or across the axis
    // angle _zikukaku. _Kakikomi 1 writes into group _glp layer _lay, 2 into
    // group _glp keeping each layer, anything else keeps both. Every placed
    // figure gets flg _flg and is journalled as added, in copy-data order;
    // copy_move with _SakugaKesu starts a new operation first (opened at the
    // first figure placed). _hozyonasi leaves out lines and circles of line
    // type 9. Nothing happens without a position (both displacement
    // components below -8900) or with a zero factor. RangeError (nothing
    // changed) when a figure would land outside groups and layers 0-15 or a
    // text item's string index is no slot of FDDStrList. The copy data is
    // only read.
    void Copy_Mainadd(double x0, double y0, int32_t _HeikoEncyoku, double kx, double ky,
                      double _kakudo, double _zikukaku, double b_x, double b_y,
                      uint8_t _Kakikomi, uint8_t _glp, uint8_t _lay, bool copy_move,
                      uint8_t _flg, bool _SakugaKesu, bool _hozyonasi);
    // As Copy_Mainadd, with two differences: a mirror (exactly one negative
    // factor) turns the copy by 2 * _zikukaku + _kakudo, and with _Pen_colsyu
    // lines and circles take line type _Pensyu and pen _pencol, points pen
    // _pencol. RangeError (nothing changed) for _pencol or _Pensyu outside
    // 0-255 when _Pen_colsyu is set.
    void Copy_Mainadd2(double x0, double y0, int32_t _HeikoEncyoku, double kx, double ky,
                       double _kakudo, double _zikukaku, double b_x, double b_y,
                       uint8_t _Kakikomi, uint8_t _glp, uint8_t _lay, bool copy_move,
                       uint8_t _flg, bool _SakugaKesu, bool _Pen_colsyu, int32_t _pencol,
                       int32_t _Pensyu, bool _hozyonasi);

    // Adds the copy data mirrored about the line through (_sx1, _sy1) and
    // (_sx2, _sy2) (MirrorCopyItem), each figure in its item's group and
    // layer with flg _flg, journalled as added in copy-data order. _flg 0
    // starts a new operation (opened at the first figure placed); any other
    // value joins the operation under way (a mirror move's deletions).
    // RangeError (nothing changed) for an item outside groups and layers
    // 0-15 or a text item whose string index is no slot of FDDStrList. The
    // copy data is only read.
    void Copy_Hantenadd(double _sx1, double _sy1, double _sx2, double _sy2, uint8_t _flg);

    // ---- Group scale ----

    // Multiplies the paper coordinates of every figure, fill vertex and
    // placed picture of group grupe_No by Bai (radii too; angles and text
    // sizes stay), and those of the group's journal entries, so an undo
    // brings figures back at their real size; the copy-data items of the
    // group too, or with zukei_Hen every item. Lines visited lose their work
    // marks sflg10 and sflg11.
    void Scale_Hen(int32_t grupe_No, bool zukei_Hen, double Bai);
    // Rescales each copy-data figure by the scale of the group it came from
    // over the write group's scale.
    void ScaleCopydata_Hen(int32_t Writegrupe_No, int32_t _Kakikomi,
                           const std::array<double, 16>& Motogr_scale,
                           const std::array<double, 16>& gr_scale);

    // ---- Colour fills ----

    // Frees every fill vertex (the list stays).
    void iro_clear();
    void iro_add(const Rironuri& rec);
    // Rebuilds the fill regions from the lines, circles and arcs on the
    // editable paint layers 13-15 of every group whose ironuri_Typ is not 2
    // (fill_regions.cpp).
    void iro_out();

    // ---- Placed pictures ----

    // Loads Fname and places it in slot BitMap_Ban. hiritu 1 fits the
    // rectangle to the image's proportions. PictureLoadError (nothing
    // changed) when the file cannot be read. True when a picture was placed.
    bool BitMapdata_add(double _x1, double _y1, double _x2, double _y2, uint8_t _glp,
                        uint8_t _lay, const QString& Fname, uint8_t hiritu, bool jpgtobmp);
    // Places a picture a JWW drawing carried inside it, decoded from
    // bundled.image.bytes as the kind Fname's extension gives, in slot
    // BitMap_Ban at the corners given; the slot keeps `bundled` with those
    // corners. False, nothing changed, when every slot is taken, the kind is
    // none or the layer lies outside the tables; PictureLoadError (nothing
    // changed) when the bytes do not decode.
    bool BitMapdata_addBundled(double _x1, double _y1, double _x2, double _y2, uint8_t _glp,
                               uint8_t _lay, const QString& Fname, JwwBundledPicture bundled,
                               bool jpgtobmp);
    // Every image of a JWW drawing's picture list that the drawing keeps:
    // those of its pictures in slot order, each once, then JwwImagesUnplaced.
    std::vector<JwwBundledImage> JwwBundledImages() const;
    // Releases every picture.
    void BitMapdata_cls();
    // Releases the picture in slot DelNo (RangeError outside 0-39).
    void BitMapdata_BubunDel(int32_t DelNo);
    // _typ 0 brings slot DelNo to the front, anything else sends it to the
    // back; the pictures are placed again from slot 0 without gaps.
    void BitMapdata_ZenHan(int32_t DelNo, uint8_t _typ, uint8_t hiritu, bool jpgtobmp);

    // ---- Passes over the whole list (defined in model/passes/) ----

    bool sakuga_hyozinomi();
    bool sakuga_senseiri();
    bool all_akakesi();
    bool sakugaahan_undo();
    // Regroups the list by kind: solid triangles, lines, circles, points,
    // texts; other kinds are dropped.
    void yoso_seiri();
    void Hanikioku_Cls();
    // View culling: True when nothing is to be drawn.
    bool sakugaahan_kei(double left_x, double left_y, double Right_x, double Right_y,
                        double bairitu, bool Sai_seiri);
    // Selection window: True when something was collected.
    bool sakugaahan_hani(double left_x, double left_y, double Right_x, double Right_y,
                         double bairitu, bool Sai_seiri);
    void Data_sort(bool _han, uint8_t _write_g_no);
    void Data_sort_hyozi(double left_x, double left_y, double Right_x, double Right_y,
                         double bairitu);
    void glplay_saikochiku();
    void Mnogoto_kazu_kei(int32_t NO);
    void Data_kakunin();

    // ---- Helpers ----

    // True when layer (g, l) is editable in FRead_Check.
    bool editable(int g, int l) const { return FRead_Check[g][l] == LayerEditable; }

    // Where the figures of Fdata lie, for the questions about what lies near
    // a point or in a small window; it follows Fdata by itself.
    model::FigureIndex& NearIndex() const { return near_index_; }

private:
    void LayerTables_Reset();
    void OpenJournal();
    void CheckGroupLayer(const Rdata& r) const;
    void CheckTextSlot(const Rdata& r) const;
    // Takes the record by value: a caller may add a figure of the list itself,
    // which the append can move.
    int32_t AddFigure(Rdata rec, bool toDrawList);
    void DeleteFigure(int32_t i);
    bool TextSlotValid(const Rdata& r) const;
    // Counts every occupied picture slot in its group and layer, as a
    // figure that is no text.
    void CountPlacedPictures();
    // The end of the regrouping passes: the pictures counted, the occupancy
    // rebuilt, the journal emptied and the user told.
    void FinishRegrouping();
    FigureMoves DeleteSorted(std::vector<int32_t> indices);
    // The common body of Copy_Mainadd and Copy_Mainadd2.
    void PlaceCopyData(double x0, double y0, int32_t _HeikoEncyoku, double kx, double ky,
                       double theta, double _zikukaku, double b_x, double b_y, uint8_t _Kakikomi,
                       uint8_t _glp, uint8_t _lay, bool copy_move, uint8_t _flg, bool _SakugaKesu,
                       bool _Pen_colsyu, int32_t _pencol, int32_t _Pensyu, bool _hozyonasi);
    // Adds copy-data items already placed and checked, in order, each
    // journalled as added; a text takes its string from FDDStrList.
    void AddPlacedCopies(std::vector<Rdata>& placed);
    // Puts a loaded picture into slot BitMap_Ban with the corners of
    // BitMapdata_add, counts it and hands the slot out.
    void PlacePicture(RBitMapData loaded, double _x1, double _y1, double _x2, double _y2,
                      uint8_t _glp, uint8_t _lay, const QString& Fname, uint8_t hiritu);

    mutable model::FigureIndex near_index_;
    bool journal_pending_ = false;
    // Figures with this serial or a later one were added after the journal
    // was last emptied: only they can have an "added" entry in it.
    FigureSerial journal_first_serial_ = NoFigureSerial + 1;
};

// Figures a reader makes from a file before the store takes them whole
// (Tdrawinp::Filedata_take): add() keeps exactly what Filedata_add would,
// counting lines and texts per group and layer.
struct FileFigures {
    std::vector<Rdata> list;
    RKazu_Data counts{};

    bool add(const Rdata& d)
    {
        if (!Tdrawinp::FileRecordAcceptable(d))
            return false;
        list.push_back(d);
        count(d);
        return true;
    }
    // The same for a figure made in place: a new record of zero bytes at
    // the end of the list (copied: quicker than clearing one a million
    // times), filled by the caller and then kept (or dropped) by keepLast.
    Rdata& next()
    {
        list.push_back(Blank);
        return list.back();
    }
    // Inline in every reader's loop: it runs once a figure read.
    [[gnu::always_inline]] void keepLast(bool wanted)
    {
        if (wanted && Tdrawinp::FileRecordAcceptable(list.back()))
            count(list.back());
        else
            list.pop_back();
    }

    // Every byte zero.
    static const Rdata Blank;

private:
    void count(const Rdata& d) { ++counts[d.glp][d.lay][d.isText() ? 1 : 0]; }
};

