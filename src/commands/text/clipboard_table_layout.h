#pragma once
// Text from the clipboard turned into figures for the placing: the rows of a
// spreadsheet (cells between tabs) laid out as a ruled table of texts and
// lines, and the texts and lines both this table and the figure-command
// reader make. Pure computation: rows and settings in, records and strings
// out, all in paper millimetres about the table's top left corner.

#include "model/rdata.h"
#include "model/text_style.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// Figures built for the placing (a clipboard reading, the coordinate
// input): the records, and the strings their texts index (`s`).
struct PlacingFigures {
    std::vector<Rdata> Copydata;
    QStringList MyStrList;
};

// The clipboard text cut at its line feeds: a carriage return before a line
// feed stays at the end of its row, and empty pieces (two line feeds in a
// row, a final line feed) give no row.
QStringList ClipboardRows(const QString& text);

// The base point (mx1, my1) and end point (mx2, my2) of `text` in `style`
// written at `angle` degrees, from the point (X, Y) where its anchor sits:
// 0 left bottom, 1 centre bottom, 2 right bottom, 3 right middle, 4 right
// top, 5 centre top, 6 centre middle, 7 left top, 8 left middle (any other
// as 0). A lift V above 0 puts the text's bottom V above the point instead.
void Mozi_KitenIchi(Rdata& rec, double X, double Y, uint8_t anchor, const Rmoziretu2& style,
                    const QString& text, double angle, double V);

// What a text record carries besides its string and anchor.
struct ClipTextAttrs {
    uint8_t style = 1; // `no`, the style placed and measured
    uint8_t col = 1;   // the colour byte
    uint8_t glp = 0;
    uint8_t lay = 0;
    uint8_t y_t = 0;   // 32: vertical writing
    double angle = 0;
    double lift = 0;
};

// Appends the text record of `text` with its anchor at (X, Y); nothing for
// an empty text. The style is looked up in `styles` (above 60 as 60).
void MoziRec_Add(PlacingFigures& f, const QString& text, uint8_t anchor, double X, double Y,
                 const ClipTextAttrs& a, const TRRmoziretu2& styles);

// Appends a line record.
void SenRec_Add(PlacingFigures& f, uint8_t typ, uint8_t col, uint8_t glp, uint8_t lay, double x1,
                double y1, double x2, double y2);

// A cell counts as a number when, trimmed, in half-width characters and
// without its thousands separators, it reads as one ("1,234" and "１２３"
// do).
bool ClipCellIsNumber(const QString& cell);

// The table settings (section "Clip_set" of the main settings file), as the
// dialog's controls hold them: list indices and the texts of the value
// boxes.
struct ClipTableSettings {
    int Senout = 0;       // 0 every line, 1 outer and horizontal, 2 outer and
                          // vertical, 3 outer only, 4 none
    int GaiSen_typ = 0;   // line type index + 1 and pen index + 1 of the
    int GaiSen_col = 1;   // outer frame,
    int YokoSen_typ = 0;  // the inner horizontal lines
    int YokoSen_col = 0;
    int TateSen_typ = 0;  // and the inner vertical lines
    int TateSen_col = 5;
    int Mozi_NO = 2;      // text style index + 1
    int Sen_Lay = 0;      // layers 0-15 of the lines and the texts
    int Mozi_Lay = 0;
    int Mkiten = 1;       // alignment of strings and of numbers:
    int Skiten = 2;       // 0 left, 1 centre, 2 right
    QString Mozi_kan = QStringLiteral("6");  // row pitch
    QString Mozi_pt = QStringLiteral("15");  // least column width
    QString L_aki = QStringLiteral("2");     // margins beside the widest cell
    QString R_aki = QStringLiteral("2");
    bool M_KeiHan = true;  // no vertical line left of a column of m, m2, ㎡ ...
    bool M_cyouHan = true; // cells of M_Maxl characters and more leave the widths
    QString M_Maxl = QStringLiteral("11");
};

// What the layout tells the dialog: a row pitch or column width box that
// read exactly 0 was taken as 6 and is to show "6"; the sizes asked for
// made a table too large for finite coordinates, and nothing was built.
struct ClipTableResult {
    bool Mozi_kan = false;
    bool Mozi_pt = false;
    bool tooLarge = false;
};

// Lays the rows out as a table in `styles` and appends its texts and lines
// to `out` (nothing when it is too large).
ClipTableResult Hyou_Sakusei(const QStringList& Clipstr, const ClipTableSettings& settings,
                                const TRRmoziretu2& styles, PlacingFigures& out);
