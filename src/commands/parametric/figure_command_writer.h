#pragma once
// The figure writer: selected figures as figure-command text, one command
// line per figure, relative to a base point, for a parametric figure file
// (.pz1) or the clipboard. The user edits that text into a parametric
// script; running it back gives the figures again (in the write group, with
// the current attributes where the options wrote 0 or -1).
//
// Only lines ("line"), texts ("moji"), circles and arcs ("arc") and points
// ("dot") have a command; every other kind of figure is skipped.

#include "model/rdata.h"
#include "model/text_style.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace platform {
class Clipboard;
} // namespace platform

class TParamefileobj {
public:
    // create. The base point and the scale of the saving canvas's write
    // group, its 61 text styles and the ten creation options, in the order
    // of the settings record. The text starts with "#図寸に設定" and
    // "zusun_set" when _suchiSyori is 1, then always one empty line.
    TParamefileobj(double _point_x, double _point_y, double _Scale,
                   const TRRmoziretu2& _Mymoziretu, uint8_t _sencolSyori, uint8_t _sentypSyori,
                   uint8_t _mozinoSyori, uint8_t _marumeSyori, uint8_t _suchiSyori,
                   uint8_t _leiyaSyori, uint8_t _siteicol_no, uint8_t _siteityp_no,
                   uint8_t _siteimozi_no, uint8_t _mozikiten_no);

    // Appends the command line of one figure; a text takes its string from
    // `_StrList` at its index `s` (a text whose index is no slot of the list
    // is skipped, as every other kind without a command is).
    void DataInput(const Rdata& _Rec, const QStringList& _StrList);

    // Writes the lines to `Fname` in code page 932 ("?" for what it cannot
    // hold), each ended by CR LF, through a temporary file: a failed write
    // leaves the previous file whole, returns false and says why in `error`.
    // An empty name writes nothing and succeeds.
    bool filesave(const QString& Fname, QString* error = nullptr) const;

    // Puts the lines on the clipboard as one text, each line ended by CR LF;
    // nothing when there is no line. False when the clipboard cannot be
    // reached.
    bool Clipcopy(platform::Clipboard& clipboard) const;
    bool Clipcopy() const;

    // ---- Fields, in their established order ----
    double Scale = 1;              // paper millimetres to written lengths
    double Point_x = 0, Point_y = 0; // the base point
    QStringList SList;             // the lines of the text
    TRRmoziretu2 MMymoziretu{};    // the saving canvas's styles
    uint8_t FsencolSyori = 0;      // colours: 0 the figure's, 1 zero, 2 Fsiteicol_no
    uint8_t FsentypSyori = 0;      // line types: likewise with Fsiteityp_no
    uint8_t FmozinoSyori = 0;      // texts: 0 as stored, 1 with the size suffix, 2 style Fsiteimozi_no
    uint8_t FmarumeSyori = 0;      // 1 cuts every real number to four decimals
    uint8_t FsuchiSyori = 0;       // 0 real size (times Scale), 1 paper millimetres
    uint8_t FleiyaSyori = 0;       // layers: 0 the figure's, 1 -1 (the write layer when run)
    uint8_t Fsiteicol_no = 1;
    uint8_t Fsiteityp_no = 1;
    uint8_t Fsiteimozi_no = 1;
    uint8_t Fmozikiten_no = 0;     // anchor 1-9 at which texts are written; else 0

private:
    // A length of the drawing as written: times Scale in real size.
    double length(double v) const;
    // The real numbers of a command, cut to four decimals when asked.
    double real(double v) const;
    int32_t colour(const Rdata& r) const;
    int32_t lineType(const Rdata& r) const;
    int32_t layer(const Rdata& r) const;
    void text(const Rdata& r, const QString& str);
};
