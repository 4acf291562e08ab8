#pragma once
// The member figure object: the one generator behind the commands that place
// member sections, stair plans, fittings, signs, hooks, line symbols and
// arrows (the canvas holds the running command's one in MyBuzai). Keisan
// turns a kind, a display type, a placement point, six sizes in paper
// millimetres and an angle into figure records (BuzaiData) and the texts of
// their labels (BStrData); the placing command shows them as its XOR preview
// and commits them.
//
//     TBuzaidanmenobj obj(box.FMyMoziRetu, scale);
//     obj.syokika(box.FMyMoziRetu, scale);     // before every Keisan
//     obj.Keisan(0, 0, x, y, H, B, tw, tf, r, r2, angle);
//     draw or commit obj.BuzaiData(), obj.BStrData()
//
// Every worker builds its figure in a local frame whose origin is the
// lower-left corner of the figure's box, x along its width and y along its
// height; a base-point routine gives the offset (Ki_x, Ki_y) of that origin
// from the placement point by the nine-way anchor (already turned), and the
// figure is turned by `katamuki` about the placement point. Arcs keep the
// start and end angles of the unturned outline and carry the angle as their
// tilt. A record's line type, pen, group or layer of 0 means the current one
// when the figure is committed.
//
// The workers live by family group in the files beside this one; a kind
// without a worker (see Workers) leaves the output as it was. The object
// shows no messages but one (a fitting definition file of kind 40 that
// cannot be read, said once); when a worker refuses its sizes it builds
// nothing and says why in FKeisanMsg, which the placing command shows.

#include "canvas/member_preview.h"
#include "canvas/redraw/preview_halves.h"
#include "kernel/geometry/points.h"
#include "model/main_settings_records.h"
#include "model/rdata.h"
#include "model/text_style.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

// The foot of Q on the line `l` taken as infinite, exact on a line within
// 1e-16 of vertical or horizontal; false for a line whose squared length is
// 1e-12 or less, which has no direction.
bool CarrierLineFoot(const Rdata& l, Tpointdbl q, Tpointdbl& f);

class TBuzaidanmenobj : public MemberPreviewObject {
public:
    // create: the styles (at most 61 are copied) and the write group's
    // scale. A scale within 1e-7 of 0 is kept as 1 (ScaleDivisor), so no
    // worker that divides by it stores an infinite coordinate.
    TBuzaidanmenobj(std::span<const Rmoziretu2> _MyMoziRetu, double _scale);
    ~TBuzaidanmenobj() override; // Destroy

    // Before every Keisan: the styles and the scale again. A scale that
    // moved by more than 1 asks the fitting worker to read its definition
    // again (RFirstData5.TaFileHen). The output stays.
    void syokika(std::span<const Rmoziretu2> _MyMoziRetu, double _scale);

    // One figure of kind `_Sitei` at (_Kiten_x, _Kiten_y): the sizes (paper
    // mm) and the angle are stored, then the kind's worker runs.
    void Keisan(uint8_t _Sitei, uint8_t _hyozityp, double _Kiten_x, double _Kiten_y, double _H,
                double _B, double _tw, double _tf, double _r, double _r2, double _katamuki);

    // ---- The lines collected for numbered signs ----
    // A line (any other kind is ignored) appended unmarked.
    void FurenAdd(const Rdata& _SenData);
    // The collection, the output and the fitting text emptied.
    void Furencls();
    // The collected lines in order of the distance of their carrier line
    // from (kaisi_x, kaisi_y), nearest first; equal distances keep the
    // lowest index first (a selection sort, so the swaps may reorder other
    // lines of equal distance). A line too short to have a direction sorts
    // by the distance to its first end.
    void Furennarabekae(double kaisi_x, double kaisi_y);

    // ---- Line symbols ----
    // The picked line kept: into SenkiData1 for `_NO` 1, SenkiData2 otherwise.
    void Sub100_SenDataYomu(const Rdata& _SenData, uint8_t _NO);
    // The symbol's place (x, y), direction (degrees, 0 to 360) and a fourth
    // value that stays 0: the base point dropped onto the picked line, so the
    // symbol sits under the click and points to the nearer end. Before any
    // pick, or on a line too short for a foot, the base point at angle 0.
    void Sub100_SenkiIchi(std::array<double, 4>& position) const;

    // ---- What the canvas reads ----
    std::span<const Rdata> BuzaiData() const override { return FBuzaiData; }
    QStringList BStrData() const override { return FBStrData; }

    // ---- Routines the workers share ----
    // `Rec` becomes a horizontal-writing label text of `Text` (string
    // `StrIndex` of BStrData, style `MoziNo`, a style above 60 taken as 60)
    // whose anchor `KitenNo` (label anchor codes, FugoKitenNo) lies on
    // (X, Y), at the angle `Kakudo`. Line type and pen 1, group and layer 0.
    void FugoMoziSaku(Rdata& Rec, const QString& Text, double X, double Y, double Kakudo,
                      int32_t StrIndex, uint8_t KitenNo, uint8_t MoziNo);
    // The positioning step of FugoMoziSaku: start and end point of `Rec`.
    void FugoMoziZahyo(Rdata& Rec, const QString& Text, double X, double Y, double Kakudo,
                       uint8_t KitenNo, uint8_t MoziNo);
    // FugoMoziSaku and FugoMoziZahyo for a text of the width `w` measured
    // beforehand.
    void SignTextRecord(Rdata& Rec, double w, double X, double Y, double Kakudo, int32_t StrIndex,
                        uint8_t KitenNo, uint8_t MoziNo);
    void SignTextPlace(Rdata& Rec, double w, double X, double Y, double Kakudo, uint8_t KitenNo,
                       uint8_t MoziNo) const;

    // The symbol of a stirrup's or hoop's legs: a 2.4 mm square centred at
    // (x, y) with a line per inner leg, `rows` - 2 across and `cols` - 2
    // upright; `last`, the index of the last record, follows the appends.
    void HoopKigou(uint8_t rows, uint8_t cols, int32_t& last, double x, double y);

    // The base-point routines: (Ki_x, Ki_y) by BuzaiKiten, turned by the
    // figure angle; an anchor outside 0-8 changes nothing.
    // A box W x H with the clearance E on the left and right columns.
    void KitenIchi(double W, double H, double E);
    // The box sb x sh.
    void KitenIchiBH();
    // The square box of side sh (a pipe's section).
    void KitenIchiMaru();
    // The steel members' box sb x sh moved away from the point by the
    // offsets BuzaiZureX, BuzaiZureY (real mm); with BuzaiMeiHan 1 only
    // the offsets, for the member-name label.
    void BuzaiKitenIchi();
    // A box W x H with the clearances EX and EY (the top row pushed down by
    // twice EY), turned by K times the figure angle.
    void KitenIchiTategu(double K, double W, double H, double EX, double EY);
    // The label anchor code that puts a label in the same relation to the
    // placement point as BuzaiKiten puts the figure; 0 outside 0-8.
    uint8_t FugoKitenNo() const;

    // ---- Fields ----
    double px1 = 0, py1 = 0;  // placement point, set by Keisan
    double sh = 0, sb = 0, stw = 0, stf = 0, sr = 0, sr2 = 0; // the sizes of Keisan
    double katamuki = 0;      // figure angle, degrees
    double st_kaku = 0;       // angle of the cached line symbol
    uint8_t SiteiTyp = 0;     // kind of the last Keisan
    double Ki_x = 0, Ki_y = 0; // base-point offset, kept from call to call
    double Scale = 0;         // the write group's scale
    double Maex1 = 0, Maey1 = 0; // reference point of the fitting definition figure
    QStringList BMyTateText;  // fitting definition text
    QString MaesenkiFname;    // line symbol built last
    int32_t MaesenkiBan = -1;
    double Maepx = 0, Maepy = 0;
    uint8_t Fsksiteikazu = 0;
    int32_t furenkazu = -1;   // index of the last collected line; -1 for none
    TRRmoziretu2 MoziRetu{};  // the canvas's styles
    std::vector<Rdata> fugorensenData; // lines collected for numbered signs
    // The collection is in the batch signs' order (from the drawing origin):
    // sorted once, kept until the collection changes.
    bool fugorenOrigin = false;
    // The numbered signs' texts from the series' first text on, each with its
    // width in the style last asked for: every move numbers its signs from
    // the same first text, so each is stepped and measured once per series,
    // not once per sign and move.
    struct SignSeries {
        void Start(const QString& first);
        const QString& Text(size_t j);
        double Width(size_t j, const Rmoziretu2& style);

    private:
        std::vector<QString> texts;
        std::vector<double> widths;
        double haba = 0, pitch = 0;
    } signSeries;
    std::vector<Rdata> FBuzaiData;     // the figure records (BuzaiData)
    // The records of the preview on the screen while the next ones are
    // built beside its wiping; kept between moves for their room.
    std::vector<Rdata> FShownData;
    // How the records are parted between two cores for their drawing (made
    // by the placement beside the build; not parted otherwise), and the
    // parting of the records shown, kept with them for its room.
    canvas::PreviewHalves FBuzaiHalves, FShownHalves;
    QStringList FBStrData;             // the label texts (BStrData)
    Rdata SenkiData1{}, SenkiData2{};  // picked lines of a line symbol
    // The fitting definition file could not be read for this record: said
    // once, until the record changes.
    bool FTateguReported = false;
    RFirstData5Record FTateguReportedFor;
    // Why the last Keisan built nothing (a stair of no risers, say); empty
    // when it built its figure.
    QString FKeisanMsg;

    // A figure in its local frame before it is placed: lines with their line
    // types, then arcs (centre, radius, start and end angle). An arc whose
    // `at` names a line is placed just before that line instead, so a figure
    // that mixes both keeps its drawing order.
    struct Outline {
        struct Line {
            double x1, y1, x2, y2;
            uint8_t typ;
            uint8_t col = 0; // pen; a fitting's lines of a pen go on RFirstData15.H_Ley
            uint16_t sflg2 = 0; // line attribute word
        };
        struct Arc {
            double cx, cy, r, s, e;
            uint8_t col = 0; // pen; as a line's
            size_t at = SIZE_MAX; // index of the line it comes before
        };
        std::vector<Line> lines;
        std::vector<Arc> arcs;

        void line(double x1, double y1, double x2, double y2, uint8_t typ = 0)
        {
            lines.push_back({x1, y1, x2, y2, typ});
        }
        void arc(double cx, double cy, double r, double s, double e)
        {
            arcs.push_back({cx, cy, r, s, e});
        }
        // Mirrored in a box `width` wide: x becomes width - x, an arc from s
        // to e one from 180 - e to 180 - s, each brought into [0, 360).
        void Mirror(double width);
    };

    // The outline placed and turned into BuzaiData (lines first, then arcs
    // with the figure angle as tilt), replacing what it held.
    void PlaceOutline(const Outline& o);
    // A door or window fitting's outline placed: as PlaceOutline, but the
    // records stay upright at an angle of 0.0001 degrees or less, and a line
    // or arc of a pen is put on the fitting layer RFirstData15.H_Ley.
    void PlaceFitting(const Outline& o);

private:
    // One line of a plan or elevation strip: its distance from the strip's
    // lower edge and its line type.
    struct StripLine {
        double o;
        uint8_t typ;
    };

    // The steel workers' shared steps. In member-name mode the label
    // `pattern` filled with `values` in real mm is the only record: true.
    bool SteelName(QStringView pattern, std::initializer_list<double> values);
    // A strip 10 long and `width` wide: the box, its base point and one line
    // along it per offset.
    void SteelStrip(double width, std::initializer_list<StripLine> lines);
    // A cross-section: its base point for the box sb x sh, the outline
    // mirrored when `mirrors` and BuzaiHanten are set, placed.
    void SteelSection(Outline o, bool mirrors);

    // ---- The workers, by kind ----
    void Sub0_H(uint8_t _hyozityp);
    void Sub1_Kaku(uint8_t _hyozityp);
    void Sub2_Maru(uint8_t _hyozityp);
    void Sub3_C(uint8_t _hyozityp);
    void Sub3_C1(uint8_t _hyozityp);
    void Sub3_C2Seawase(uint8_t _hyozityp);
    void Sub3_C2Mukai(uint8_t _hyozityp);
    void Sub4_L(uint8_t _hyozityp);
    void Sub5_Mizo(uint8_t _hyozityp);
    void Sub6_CT(uint8_t _hyozityp);
    void Sub7_I(uint8_t _hyozityp);
    void Sub8_AtL(uint8_t _hyozityp);
    void Sub9_KeiMizo(uint8_t _hyozityp);
    void Sub10_KeiL(uint8_t _hyozityp);
    void Sub11_Keitetu(uint8_t _hyozityp);
    void Sub20_Kaidan(uint8_t);
    // Reinforced concrete: the cells of a section list (beam, column,
    // pile) and the single bar mark, from RFirstData3 and RRcSettei.
    void Sub30_HariDanmen(uint8_t);
    void Sub31_HasiraDanmen(uint8_t);
    void Sub32_KuiDanmen(uint8_t);
    void Sub33_Tekin(uint8_t);
    // Door and window elevations, from RFirstData15.
    void Sub51_Hikitigai2(uint8_t);
    void Sub52_Katabiraki(uint8_t);
    void Sub53_Ryoubiraki(uint8_t);
    void Sub54_Zyougemado(uint8_t);
    void Sub55_Hikitigai3(uint8_t);
    void Sub56_Hikitigai4(uint8_t);
    // Door and window plans, from RFirstData15.
    void Sub61_HikitigaiAlumi(uint8_t);
    void Sub62_HikitigaiMoku(uint8_t);
    void Sub63_HirakiDoaSteel(uint8_t);
    void Sub64_HirakiDoaAlumi(uint8_t);
    void Sub65_HirakiDoaMoku(uint8_t);
    void Sub66_Hikitigai4Alumi(uint8_t);
    void Sub67_Hiki3Moku(uint8_t);
    void Sub68_Hiki4Moku(uint8_t);
    void Sub69_Sotodaosi(uint8_t);
    void Sub70_Fix(uint8_t);
    void Sub71_Syatta(uint8_t);
    void Sub72_ZidouDoaRyohiki(uint8_t);
    void Sub73_ZidouDoaKatahiki(uint8_t);
    void Sub74_Orido(uint8_t);
    void Sub75_Mizukiri(uint8_t);
    void Sub76_Gakunomi(uint8_t);
    void Sub77_Hiki1Moku(uint8_t);
    void Sub90_TateguFugo(uint8_t);
    void Sub91_Fukku(uint8_t kind);
    void Sub95_ToriFugo(uint8_t);
    void Sub113_RenzokuToriFugo(uint8_t);
    void Sub110_Yazirusi(uint8_t kind);

    // The numbered signs on the collected lines, for the batch (kind 95) or
    // the continuous signs (113).
    void ToriFugo(bool batch);
    void Sub50_MokuDanmen(uint8_t);
    // A fitting of a fitting definition file (RFirstData5): built when the
    // record asks for it (TaFileHen) or nothing was built yet, else the
    // figure built last moved with the base point.
    void Sub40_JwTategu(uint8_t);
    // The definition text read from RFirstData5.TaFileName when a rebuild is
    // asked for or none was read yet; an empty name keeps the text. False,
    // said once for the record as it is, when the file cannot be read.
    bool TateguFileYomu();

    // The kinds and their workers. A worker gets the display type, the kind
    // less the row's first kind, or nothing (0).
    enum class WorkerArg : uint8_t { DisplayType, KindOffset, None };
    struct WorkerRow {
        uint8_t first, last;
        void (TBuzaidanmenobj::*worker)(uint8_t);
        WorkerArg arg;
    };
    static std::span<const WorkerRow> Workers();

    void CopyStyles(std::span<const Rmoziretu2> styles);
    // The lipped channel's outline (flipped: web at x = B) in a box B x H.
    Outline LippedChannel(bool flipped) const;
    // The two pairs of lipped channels: back to back or face to face.
    void LippedChannelPair(bool backToBack, uint8_t _hyozityp);
};
