#pragma once
// The figure record of a drawing: one line, rectangle, circle or arc, text,
// point or solid triangle in 104 bytes. The same image travels in clipboard
// stocks and the own figure files, so the layout below (padding and reserved
// bytes included) is fixed; every byte is a named member so that a copy of a
// record carries every byte, whatever the kind.
//
// The kind-dependent part of the record is a union of five layouts that the
// program reads by field name (`r.x1`, `r.ex1`, `r.mx1`, `r.tx1`, `r.px1`);
// reading a field of another layout than the one last written reinterprets the
// same bytes, as the stored records expect (GCC and Clang define this).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {
class ByteReader;
class ByteWriter;
} // namespace platform

// Figure kinds, held in `Rdata::ztyp`. Only 0, 2, 3 and 4 are picked and
// written to native files, and they and 6 are drawn; 1, 5 and 6 are carried
// by the list and the journal; 7 to 12 are never stored in the figure list.
enum ZuDrawType : uint8_t {
    DrSen = 0,     // line segment
    DrBox = 1,     // rectangle by two opposite corners (line layout)
    DrMozi = 2,    // text
    Dren = 3,      // circle, arc, ellipse or elliptic arc
    DrTen = 4,     // point
    Drboxsen = 5,  // no operation appends it (line layout)
    Drsankaku = 6, // solid triangle
    Drno = 7,
    delSen = 8,
    delBox = 9,
    delMozi = 10,
    delen = 11,
    delTen = 12,
};

// Journal tags, held in `Rdata::UndoTyp`. In a journal record 5 means "the
// operation added this figure" and 8 "the operation deleted it"; 9 is a stop
// mark undo re-tags 10. The other values are never written by the store.
enum Blocktype : uint8_t {
    Btandoku = 0,
    Bsenbubun = 1,
    Bundo = 2,
    BSakuzyo = 3,
    BBox = 4,
    BDel = 5,
    BDDel = 6,
    Bcopy = 7,
    BDcopy = 8,
    BNO = 9,
    BDNO = 10,
};

// Values of the selection mark `flg`.
inline constexpr uint8_t FlgNone = 0;
inline constexpr uint8_t FlgMarked = 1;
inline constexpr uint8_t FlgWasMarked = 10; // marked in the selection last taken down

// Values of the line attribute word `sflg2` that mean something.
inline constexpr uint16_t Sflg2CurveA = 64;
inline constexpr uint16_t Sflg2CurveB = 128;
inline constexpr uint16_t Sflg2CurveC = 192;
inline constexpr uint16_t Sflg2Jwc = 4096;        // 0x1000
inline constexpr uint16_t Sflg2Generated = 36864; // 0x9000: fittings and figure scripts


// A quadrilateral solid is two triangles, A B C and then one ending in D:
// `pflg1` marks the halves so that a save joins them again.
inline constexpr uint8_t SolidFirstHalf = 1;
inline constexpr uint8_t SolidSecondHalf = 2;
inline constexpr uint8_t SolidOwnColour = 1; // `psolid`

// A text figure of vertical writing carries this in `y_t`.
inline constexpr uint8_t YtVertical = 32;

struct Rdata {
    // Common head (all kinds).
    ZuDrawType ztyp;   // 0
    uint8_t typ;       // 1  line type 1-9 (lines, rectangles, circles)
    uint8_t col;       // 2  pen 1-10; texts: the text style as well
    uint8_t glp;       // 3  layer group 0-15
    uint8_t lay;       // 4  layer 0-15
    uint8_t atu;       // 5  carried unchanged
    uint8_t flg;       // 6  selection mark: 0, 1 or 10
    uint8_t Pflg;      // 7  line stretch mark: 0, 1, 2 or 20
    Blocktype UndoTyp; // 8  journal tag
    uint8_t head_pad[3]; // 9-11
    // What a peer's file gave the figure where the fields above hold the
    // drawing's own value (or nothing), so that a save to that peer gives
    // it back: the entry of the store's table of kept values
    // (model/figure_kept.h), 0 for none.
    uint32_t kept;       // 12

    union {
        // Lines, rectangles (kind 1) and kind 5.
        struct {
            double x1, y1, x2, y2; // 16-47
            double z1, z2;         // 48-63
            double sdmy1, sdmy2;   // 64-79 reserved
            uint8_t sflg1;         // 80
            uint8_t line_pad81;    // 81
            uint16_t sflg2;        // 82 line attribute word
            uint16_t sflg10;       // 84 work value of the line-editing commands
            uint8_t sflg11;        // 86 work value of the two-line commands
            uint8_t line_pad87[17]; // 87-103
        };
        // Circles, arcs, ellipses and elliptic arcs.
        struct {
            double ex1, ey1, ez1;     // 16-39 centre
            double r;                 // 40 radius (x semi-axis)
            double kaisikaku;         // 48 start angle, degrees
            double syurokaku;         // 56 end angle, degrees
            double katamuki;          // 64 tilt, degrees
            double henpei;            // 72 y semi-axis = r * henpei
            double katamukiz;         // 80 reserved
            double kaitenkaku;        // 88 reserved
            uint8_t sinen;            // 96 reserved
            uint8_t eflg1, eflg2, eflg3; // 97-99
            uint8_t edmy1, edmy2;     // 100-101 reserved
            uint8_t circle_pad[2];    // 102-103
        };
        // Texts.
        struct {
            double mx1, my1;   // 16-31 base point
            double mx2, my2;   // 32-47 end of the base line
            double mz1;        // 48 reserved
            double mz2;        // 56 reserved
            double kakudo;     // 64 angle, degrees
            int32_t m_h;       // 72 size values read
            int32_t m_w;       // 76
            int32_t m_pt;      // 80
            int32_t s;         // 84 index into FStrList (copy data: FDDStrList)
            int32_t Bs;        // 88 journal record: index into FDStrList
            uint8_t no;        // 92 text style 0-60
            uint8_t y_t;       // 93 32 = vertical
            uint8_t senmozi;   // 94
            uint8_t ninimozi;  // 95
            uint8_t mflg1;     // 96
            uint8_t itaric;    // 97
            uint8_t nini;      // 98
            uint8_t futosa;    // 99
            uint8_t f_no;      // 100
            uint8_t mdmy1;     // 101 reserved
            uint8_t text_pad[2]; // 102-103
        };
        // Points.
        struct {
            double tx1, ty1, tz1;      // 16-39
            double tr;                 // 40 reserved
            double tkakudo;            // 48 a JWW point's temporary flag, 0 or 1
            double yakakudo;           // 56 reserved
            // A JWW point of pen style 100 keeps its code, turn (radians)
            // and scale here, marked in tdflg1, for a save to give back.
            double tdmy1, tdmy2, tdmy3; // 64-87
            double tdmy4;              // 88 reserved
            uint8_t tflg1;             // 96
            uint8_t tflg2;             // 97
            uint8_t ten_en;            // 98 reserved
            uint8_t tdflg1;            // 99 1: tdmy1-tdmy3 hold a JWW point's
            uint8_t tdflg2, tdflg3;    // 100-101 reserved
            uint8_t point_pad[2];      // 102-103
        };
        // Solid triangles. They come from the solids of JWW files, which
        // keep a colour of their own and may be quadrilaterals; the fields
        // below carry what such a file gives back on a save.
        struct {
            double px1, py1, pz1;  // 16-39
            double px2, py2, pz2;  // 40-63
            double px3, py3, pz3;  // 64-87
            double pdmy1;          // 88 the own colour (0x00BBGGRR) when psolid is 1
            uint8_t psolid;        // 96 1: filled in pdmy1's colour, else in pen `col`'s
            uint8_t pscol;         // 97 the colour number the file gave, 0 none
            uint8_t pflg1;         // 98 SolidFirstHalf / SolidSecondHalf of a quadrilateral
            uint8_t pflg2;         // 99 the line type byte the file gave
            uint8_t pdflg1, pdflg2; // 100-101
            uint8_t tri_pad[2];    // 102-103
        };
    };

    // A new record is all zero bytes: the fields an appender does not set
    // (reserved fields, `atu`, padding) start at zero.
    Rdata() { std::memset(static_cast<void*>(this), 0, sizeof(Rdata)); }
    Rdata(const Rdata&) = default;
    Rdata& operator=(const Rdata&) = default;

    bool isText() const { return ztyp == DrMozi; }
};

// A line record between two points in the pen and line type given,
// everything else zero (a pen or line type of 0 takes the current one when
// the record is committed).
inline Rdata LineRdata(double x1, double y1, double x2, double y2, uint8_t typ = 0,
                       uint8_t col = 0)
{
    Rdata r{};
    r.ztyp = DrSen;
    r.typ = typ;
    r.col = col;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    return r;
}

// What a peer's file gave `from` beyond what is drawn, onto `to`, a figure
// made anew in its place in the same store: its kept values (a text's kind,
// exact size and font a JWW file gave it, or its height and alignment from
// a DXF file, go back only while it keeps the style and size it was read
// with), and a text's own sizes.
inline void CarryPeer(Rdata& to, const Rdata& from)
{
    to.kept = from.kept;
    if (to.ztyp == DrMozi && from.ztyp == DrMozi) {
        to.m_h = from.m_h;
        to.m_w = from.m_w;
        to.m_pt = from.m_pt;
    }
}

// A figure made anew in the place of `from` (a text changed or moved)
// keeps what `from` carries beyond what is drawn: its line type, print width
// and what a peer's file gave it. A text keeps the text kind and the style
// and size a JWW file gave it: a save gives the kind back only while the
// new text still has that style and size.
inline void CarryHead(Rdata& to, const Rdata& from)
{
    to.typ = from.typ;
    to.atu = from.atu;
    CarryPeer(to, from);
}

// The colour a solid triangle of its own colour is filled in (0x00BBGGRR).
inline uint32_t SolidRgb(const Rdata& r)
{
    const double v = r.pdmy1;
    return v >= 0 && v <= 0xFFFFFFFF ? static_cast<uint32_t>(v) & 0xFFFFFFu : 0;
}

static_assert(sizeof(Rdata) == 104);
static_assert(offsetof(Rdata, ztyp) == 0);
static_assert(offsetof(Rdata, typ) == 1);
static_assert(offsetof(Rdata, col) == 2);
static_assert(offsetof(Rdata, glp) == 3);
static_assert(offsetof(Rdata, lay) == 4);
static_assert(offsetof(Rdata, atu) == 5);
static_assert(offsetof(Rdata, flg) == 6);
static_assert(offsetof(Rdata, Pflg) == 7);
static_assert(offsetof(Rdata, UndoTyp) == 8);
static_assert(offsetof(Rdata, head_pad) == 9);
static_assert(offsetof(Rdata, kept) == 12);
static_assert(offsetof(Rdata, x1) == 16);
static_assert(offsetof(Rdata, y1) == 24);
static_assert(offsetof(Rdata, x2) == 32);
static_assert(offsetof(Rdata, y2) == 40);
static_assert(offsetof(Rdata, z1) == 48);
static_assert(offsetof(Rdata, z2) == 56);
static_assert(offsetof(Rdata, sdmy1) == 64);
static_assert(offsetof(Rdata, sdmy2) == 72);
static_assert(offsetof(Rdata, sflg1) == 80);
static_assert(offsetof(Rdata, sflg2) == 82);
static_assert(offsetof(Rdata, sflg10) == 84);
static_assert(offsetof(Rdata, sflg11) == 86);
static_assert(offsetof(Rdata, ex1) == 16);
static_assert(offsetof(Rdata, ey1) == 24);
static_assert(offsetof(Rdata, ez1) == 32);
static_assert(offsetof(Rdata, r) == 40);
static_assert(offsetof(Rdata, kaisikaku) == 48);
static_assert(offsetof(Rdata, syurokaku) == 56);
static_assert(offsetof(Rdata, katamuki) == 64);
static_assert(offsetof(Rdata, henpei) == 72);
static_assert(offsetof(Rdata, katamukiz) == 80);
static_assert(offsetof(Rdata, kaitenkaku) == 88);
static_assert(offsetof(Rdata, sinen) == 96);
static_assert(offsetof(Rdata, eflg1) == 97);
static_assert(offsetof(Rdata, eflg2) == 98);
static_assert(offsetof(Rdata, eflg3) == 99);
static_assert(offsetof(Rdata, edmy1) == 100);
static_assert(offsetof(Rdata, edmy2) == 101);
static_assert(offsetof(Rdata, mx1) == 16);
static_assert(offsetof(Rdata, my1) == 24);
static_assert(offsetof(Rdata, mx2) == 32);
static_assert(offsetof(Rdata, my2) == 40);
static_assert(offsetof(Rdata, mz1) == 48);
static_assert(offsetof(Rdata, mz2) == 56);
static_assert(offsetof(Rdata, kakudo) == 64);
static_assert(offsetof(Rdata, m_h) == 72);
static_assert(offsetof(Rdata, m_w) == 76);
static_assert(offsetof(Rdata, m_pt) == 80);
static_assert(offsetof(Rdata, s) == 84);
static_assert(offsetof(Rdata, Bs) == 88);
static_assert(offsetof(Rdata, no) == 92);
static_assert(offsetof(Rdata, y_t) == 93);
static_assert(offsetof(Rdata, senmozi) == 94);
static_assert(offsetof(Rdata, ninimozi) == 95);
static_assert(offsetof(Rdata, mflg1) == 96);
static_assert(offsetof(Rdata, itaric) == 97);
static_assert(offsetof(Rdata, nini) == 98);
static_assert(offsetof(Rdata, futosa) == 99);
static_assert(offsetof(Rdata, f_no) == 100);
static_assert(offsetof(Rdata, mdmy1) == 101);
static_assert(offsetof(Rdata, tx1) == 16);
static_assert(offsetof(Rdata, ty1) == 24);
static_assert(offsetof(Rdata, tz1) == 32);
static_assert(offsetof(Rdata, tr) == 40);
static_assert(offsetof(Rdata, tkakudo) == 48);
static_assert(offsetof(Rdata, yakakudo) == 56);
static_assert(offsetof(Rdata, tdmy1) == 64);
static_assert(offsetof(Rdata, tdmy4) == 88);
static_assert(offsetof(Rdata, tflg1) == 96);
static_assert(offsetof(Rdata, tflg2) == 97);
static_assert(offsetof(Rdata, ten_en) == 98);
static_assert(offsetof(Rdata, tdflg1) == 99);
static_assert(offsetof(Rdata, tdflg3) == 101);
static_assert(offsetof(Rdata, px1) == 16);
static_assert(offsetof(Rdata, pz3) == 80);
static_assert(offsetof(Rdata, pdmy1) == 88);
static_assert(offsetof(Rdata, psolid) == 96);
static_assert(offsetof(Rdata, pscol) == 97);
static_assert(offsetof(Rdata, pflg1) == 98);
static_assert(offsetof(Rdata, pflg2) == 99);
static_assert(offsetof(Rdata, pdflg1) == 100);
static_assert(offsetof(Rdata, pdflg2) == 101);

// A pointer to one record, under the name the commands give it. Records
// live in contiguous lists: never keep one across an operation that adds or
// deletes figures.
using Prdata = Rdata*;

// One index into the figure list (or, in the undo list, into the journal).
struct Rsakuga {
    int32_t DataBan;
    friend bool operator==(const Rsakuga&, const Rsakuga&) = default;
};
using TRsakuga = std::vector<Rsakuga>;

// Whole records, as scratch of the passes that rebuild the list.
using TRRdata = std::vector<Rdata>;

// True when the two records hold the same 104 bytes.
inline bool SameRecordBytes(const Rdata& a, const Rdata& b)
{
    return std::memcmp(&a, &b, sizeof(Rdata)) == 0;
}

// True when every coordinate, length and angle that the figure's kind uses
// is a finite number.
bool FiniteFigure(const Rdata& d);

namespace model {

inline constexpr size_t RdataImageSize = 104;

// Writes the 104-byte little-endian image of a record, field by field in the
// layout of its kind (the line layout for kinds without one of their own).
void WriteRdataImage(platform::ByteWriter& w, const Rdata& r);

// Reads one 104-byte image. False (and `out` untouched) when fewer than 104
// bytes are left.
bool ReadRdataImage(platform::ByteReader& rd, Rdata& out);

} // namespace model
