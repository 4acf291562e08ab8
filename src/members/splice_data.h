#pragma once
// The data of a bolted splice of a steel H member: the record one splice is
// drawn from, the splice list (one text line a splice) and what the splice
// dialog keeps in "K_List.ini" (its settings and the list).
//
// A list line is the splice's name and the texts of its 26 input rows,
// separated by "," without quoting, so that a line holds 26 commas. The
// files other runs wrote have that form; a name or a value holding a ","
// would shift every later field, so the dialog refuses one (SpliceTextsHaveComma).
//
//     const QStringList f = SpliceListFields(line);   // 27 fields
//     const Rtugutedata d = SpliceRecordFromCells(f.mid(1));

#include <QString>
#include <QStringList>

#include <cstdint>

namespace platform {
class IniFile;
}

// One splice (lengths in real millimetres).
struct Rtugutedata {
    double h = 0, b = 0, tw = 0, tf = 0, r = 0; // the H section
    uint8_t Fb_typ = 0;      // flange bolts: 1 one gauge line, 2 staggered, 3 two lines
    double Fpl_gw = 0;       // flange plates' length along the member
    double Fpl_gh = 0;       // outer flange plate's width
    double Fpl_gd = 0;       // outer flange plate's thickness
    double Fpl_uh = 0;       // each inner flange plate's width, 0 for none
    double Fpl_ud = 0;       // inner flange plates' thickness, 0 for none
    uint8_t Fb_kei = 0;      // flange bolt diameter
    uint8_t Fb_hon = 0;      // flange bolts of one flange on one side of the joint
    double Fhasi_x = 0;      // plate end to the first flange bolt
    double Fhasi_y = 0;      // plate edge to the outer gauge line
    double Fb_kankaku1 = 0;  // flange bolt pitch along the member
    double Fb_kankaku2 = 0;  // between the two gauge lines of one flange half
    uint8_t Wb_typ = 0;      // web bolts: 1 one column, 2 two columns a side
    double WFpl_gw = 0;      // web plate length along the member
    double Wpl_gd = 0;       // web plate thickness (one on each face)
    uint8_t Wb_kei = 0;      // web bolt diameter
    uint8_t wb_hon = 0;      // web bolts on one side of the joint
    double Whasi_x = 0;      // plate end to the first column of web bolts
    double Whasi_y = 0;      // plate edge to the first row of web bolts
    double Wb_kankaku1 = 0;  // web bolt pitch across the member
    double Wb_kankaku2 = 0;  // between the two columns
    QString Meisyo;          // the name; empty when read from the input rows
};

// The input rows 1-26, their titles as the grids show them.
inline constexpr int SpliceRows = 26;
// The fields of a list line: the name and the 26 rows.
inline constexpr int SpliceFields = SpliceRows + 1;
const QStringList& SpliceRowTitles();

// A list line split at every ",": no field for an empty line; otherwise the
// texts between the commas, empty ones included.
QStringList SplitSpliceLine(const QString& line);
// Exactly SpliceFields fields of a list line: those it holds, the missing
// ones "0" (the name of an empty line stays empty), extra ones dropped.
QStringList SpliceListFields(const QString& line);
// The list line of a name and the 26 row texts, an empty cell written "0".
QString SpliceListLine(const QString& name, const QStringList& cells);
// Whether the name or a row text holds a ",", which the list line cannot keep.
bool SpliceTextsHaveComma(const QString& name, const QStringList& cells);

// The record of the 26 row texts (missing ones as empty): lengths as
// decimal numbers, the counts, types and diameters as whole numbers 0-255;
// a text that is none of these reads 0. The name stays empty.
Rtugutedata SpliceRecordFromCells(const QStringList& cells);
// Whether row `row` (1-26) holds a count, type or diameter, a whole
// number 0-255, rather than a length.
bool SpliceRowIsWhole(int row);
// The first row whose text is neither empty nor a number of its kind, 0
// when every row can be read.
int SpliceRowNotANumber(const QStringList& cells);
// The record of the 26 row texts as the dialog takes them, for its preview
// and its output alike: every row a number of its kind, an empty one 0.
// False, with the first row that is none in `refusedRow` and `out` as it
// was, when a row cannot be read: a row read as 0 would draw plates and
// bolts other than the rows say ("120/2" as a pitch piles the bolts).
bool ReadSpliceCells(const QStringList& cells, Rtugutedata& out, int& refusedRow);

// What the splice dialog keeps between runs, section "tugite_set", and the
// list, section "tugite".
struct SpliceSettings {
    int32_t NO = 0;          // the entry chosen last
    uint8_t out_typ = 0;     // view: 0 side view, 1 flange plan, 2 end section, 3 text list
    uint8_t out_kiten = 0;   // base point: 0 bottom, 1 middle, 2 top
    bool Bozai_Han = true;   // draw the member
    uint8_t bozai_col = 1, bozai_typ = 1, bozaiu_typ = 2;
    uint8_t tugite_col = 1, tugite_typ = 1, tugiteu_typ = 2;
    uint8_t bmozi_no = 3;
    uint8_t bzukei_lay = 0, bmozi_lay = 0;
    double bozai_aki = 10;   // gap between the member ends
    QStringList list;        // the list lines
};

// The settings and the list from the file; a missing key gives its start
// value, a missing list line an empty one.
SpliceSettings ReadSpliceSettings(const platform::IniFile& ini);
// Every key of both sections set (the old list lines gone first); the
// caller saves the file once.
void WriteSpliceSettings(platform::IniFile& ini, const SpliceSettings& s);
