#pragma once
// The small mappings between JWW values and the drawing's, used by both
// directions of the conversion: groups, layers, pens, line types, layer
// states, angles, paper half sizes and the clamps of integer fields. None has
// a side effect.

#include "kernel/geometry/points.h"
#include "model/rdata.h"

#include <array>
#include <cstdint>

// Inline: each figure of a file passes through them.
// A layer group: 0-15 as they are, 16-255 divided by 16, 256 and above 0.
inline uint16_t Glp_Henkan(uint16_t m_nGLayer)
{
    if (m_nGLayer < 16)
        return m_nGLayer;
    if (m_nGLayer < 256)
        return static_cast<uint16_t>(m_nGLayer / 16);
    return 0;
}
// A pen: 0-8 as they are, 9 and above 2.
inline uint32_t Col_Henkan(uint32_t m_nPenColor)
{
    return m_nPenColor <= 8 ? m_nPenColor : 2;
}
// A text's pen: 0-8 as they are, 9 and above 8.
inline uint16_t MojiCol_Henkan(uint16_t m_nPenColor)
{
    return m_nPenColor <= 8 ? m_nPenColor : 8;
}
// A line type: 1-9 as they are, 0 and above 9 give 1.
inline uint16_t Typ_Henkan(uint16_t m_nPenStyle)
{
    return m_nPenStyle >= 1 && m_nPenStyle <= 9 ? m_nPenStyle : 1;
}
// The mark (in a point's `tdflg1`) of a point read with pen style 100: its
// code, turn and scale ride in `tdmy1`-`tdmy3` for a save to give back.
inline constexpr uint8_t JwwPointFigureKept = 1;
// A layer: 0-15 as they are, 16 and above 15.
inline uint16_t Lay_Henkan(uint16_t m_nLayer)
{
    return m_nLayer <= 15 ? m_nLayer : 15;
}
// True for the state of the layer or group written to (3).
bool Kakikomi_Hantei(uint16_t state);
// A JWW layer or group state as the drawing's: 0, 1, and 2 for 2 and above.
uint16_t Zyoutai_Henkan(uint16_t state);
// A drawing layer or group state as JWW's: 0, 1, and 2 for 2 and above.
uint8_t Zyoutai_Jww(uint8_t state);
// Degrees folded by one step: 360 and above less 360, below 0 plus 360.
double Kakudo_Seiki(double degrees);

// An arc's ends in the drawing's degrees, from a record's start and sweep
// in radians, turned by `turn` degrees: a clockwise sweep is the
// counter-clockwise arc between the same ends.
struct ArcEnds {
    double start;
    double end;
};
ArcEnds ArcEndsRead(double radStart, double radSweep, double turn);
// A record's start and sweep in radians for the drawing's ends `start`,
// `end` (degrees). They are radians that ArcEndsRead, unturned, gives back
// as these ends where such radians lie beside the nearest ones, else as the
// ends the nearest ones read as (and then as those, at every later save):
// the file this program wrote opens to the drawing it was written from,
// and a save of that drawing writes the same file again.
struct ArcRadians {
    double start;
    double sweep;
};
ArcRadians ArcRadiansWritten(double start, double end);

// The drawing's records of a solid of corners `q`, each `d` with its
// corners: one triangle where the fourth corner repeats another; else the
// quadrilateral's halves (SolidFirstHalf, SolidSecondHalf), the second on
// the far side of the first's last side and ending in the fourth corner,
// whether the corners go round the outline (meeting across A C and B D) or
// zig-zag (A B D C round it, meeting across A D and B C). Gives how many.
int JwwSolidRecords(const Rdata& d, const std::array<Tpointdbl, 4>& q, std::array<Rdata, 2>& out);

struct PaperHalf {
    double x; // half width (mm)
    double y; // half height (mm)
};
// Half width and height of a paper code; unknown codes (5-7, above 14) are
// the paper of code 11.
PaperHalf Papa_Hanbun(uint16_t m_nZumen);
// The same negated: the offset from the paper's centre to its lower-left
// corner, which turns a drawing coordinate into a JWW one.
PaperHalf Papa_HanbunMinus(uint16_t m_nZumen);

// 0 and below 0, 255 and above 255.
int32_t Byte_Hani(int32_t v);
// 32767 and above 0 (not 32767), -32768 and below -32768.
int32_t SmallInt_Hani(int32_t v);
// 0 and below 0, 65535 and above 65535.
int32_t Word_Hani(int32_t v);
