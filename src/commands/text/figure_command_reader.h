#pragma once
// A block of figure commands that an external program (or the user) left on
// the clipboard, one command a line between "read_begin" or "write_begin"
// and "write_end": lines, boxes, texts, points, arcs, dimension lines with
// their length, polylines, circled and framed texts and arcs through three
// points, built as figure records for the placing. Pure computation: the
// clipboard rows and the canvas's current settings in, records and strings
// out.
//
//     read_begin
//     zusun_set
//     line:0:0:100:0:0:1:1
//     moji:50:10:0:3:1:0:TEXT:2:0
//     write_end
//
// Fields are separated by ":"; numbers may be formulas. Coordinates are
// real millimetres divided by the write group's scale, or paper millimetres
// after "zusun_set".

#include "commands/text/clipboard_table_layout.h"
#include "kernel/expr/formula_calc.h"
#include "model/text_style.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// What the commands take from the canvas.
struct FigureCommandContext {
    double scale = 1; // of the write group; within 1e-7 of 0 it divides by 1
    // Taken where a command gives no value in range.
    uint8_t FPentyp = 1, FPencol = 1;
    uint8_t FWriteGrupe_No = 0, FWriteReiya_No = 0;
    uint8_t FMozi_No = 1;
    const TRRmoziretu2* styles = nullptr;
    // Where the formula evaluator's notices go (a division by zero ...).
    kernel::FormulaMessageSink sink;
};

// Why a reading stopped.
struct FigureCommandFailure {
    enum class Kind {
        None,
        Real,    // a field that is no number
        Integer, // a field that is no whole number
        Fields,  // one optional field of two, or a "point" without both values
        Range,   // a text style or anchor outside 0-255
        TooLarge // a figure beyond finite coordinates
    };
    Kind kind = Kind::None;
    QString field; // the text refused
    QString line;  // the command line it stands in
};

// Gaibu_Yomi: collects the block from `Clipstr` and runs its commands; what
// they build replaces `out`. True when a begin marker was found, whether or not a figure
// resulted; false (nothing built) when the text holds no block and is to be
// read as a table. A reading that stops on a bad field leaves `out` as it
// was and says why in `failure`.
bool Gaibu_Yomi(const QStringList& Clipstr, const FigureCommandContext& context, PlacingFigures& out,
                FigureCommandFailure& failure);
