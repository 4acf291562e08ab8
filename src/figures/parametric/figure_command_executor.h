#pragma once
// The figure-command executor: runs figure-command text, or a parametric
// script through the interpreter, into figure records. A placement run
// (para_keisan) takes the write group, layer, pen, line type and styles of
// the drawing canvas and appends the figures to its copy data, from which
// the placing modes put them into the drawing; a preview (para_View) runs
// with fixed settings and leaves the figures in Copydata and MyStrList for a
// thumbnail.
//
// One object serves one call: create, Gaibuzahyou_yomu when points were
// picked, para_keisan or para_View, read the results, free.
//
// Nothing throws out of a run. A run is done, or it failed at one line (a
// field that is no number of the right form, a missing field of "line",
// "sline", "moline" or "point", a text style or anchor outside 0-255, a
// value that is not finite) or stopped at a limit (script_run.h). A failed
// placement appends nothing; a failed preview keeps the figures made before.
//
// The commands that build several figures are in composite_commands.cpp and
// construction_commands.cpp.

#include "figures/parametric/script_run.h"
#include "kernel/geometry/points.h"
#include "model/rdata.h"
#include "model/text_style.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class TcadBox;

namespace parametric {
class CommandFields;
enum class Command : uint8_t;
} // namespace parametric

class TParaGaibuobj {
public:
    TParaGaibuobj() = default;

    // The picked points (entry 0 the placement point) and the picked lines
    // with their angles; a fresh object has all of them zero.
    void Gaibuzahyou_yomu(const std::array<double, 4>& _xx, const std::array<double, 4>& _yy,
                          const Rdata& _sendata1, const Rdata& _sendata2, double _sen1kakudo,
                          double _sen2kakudo);

    // A placement run for `Mycadbox` of the script `_strlist`. When it is
    // done its figures are in the canvas's copy data and the results hold the
    // script's settings: the pick code, the reading angle (999 when the
    // script sets none), the angle step (0 when none), the factors, the own
    // layers flag and the back-erase. A script without a non-empty line does
    // nothing and leaves the results as they were; so does a script whose
    // interpreter run fails.
    parametric::RunResult para_keisan(TcadBox& Mycadbox, const QStringList& _strlist,
                                      uint8_t& _kitencount, double& _sunpokakudo,
                                      double& _sunpokakudogoto, double& x_bai, double& y_bai,
                                      uint8_t& motolayerHan, uint8_t& urasen_Han,
                                      uint8_t& urasen_typ);

    // A preview at scale 100 in group 0, layer 0, pen 1, line type 1, text
    // style 1, measured with `Moziretu`; the figures stay in Copydata and
    // MyStrList.
    parametric::RunResult para_View(const QStringList& _strlist, const TRRmoziretu2& Moziretu);

    // Runs Gaibustr into Copydata and MyStrList, `dx` and `dy` added to every
    // coordinate field. The figures made before a failure stay.
    parametric::RunResult Gaibu_keisan(double dx, double dy);

    // Moves the figures into the canvas's copy data (lines shorter than
    // 1e-5 are dropped there); the texts' strings go to its string list and
    // their end points follow the canvas's styles.
    void Copydata_Tuika(TcadBox& canvas) const;

    // ---- Properties ----
    int32_t group_no() const { return Fgroup_no; }
    bool group_han() const { return Fgroup_han; }
    bool zu_sun() const { return Fzu_sun; }

    // ---- Fields, in their established order ----
    uint8_t FwriteGrpNo = 0;
    uint8_t FwriteLayNo = 0;
    uint8_t Fpentyp = 0;
    uint8_t Fpencol = 0;
    uint8_t FMoziNo = 0;
    int32_t Kazu = 0; // figures in Copydata
    bool Fzu_sun = false;
    double _Scale = 0;
    QStringList Gaibustr; // the command lines being run
    QStringList Clipstr;  // the script handed to the interpreter
    Rdata Fsendata1{}, Fsendata2{};
    double Fsen1kakudo = 0, Fsen2kakudo = 0;
    std::array<double, 4> pxx{}, pyy{};
    TRRmoziretu2 FFMoziRetu{};
    int32_t Fgroup_no = 0;
    bool Fgroup_han = false;
    QStringList MyStrList;     // the strings of the texts made
    std::vector<Rdata> Copydata; // the figures made, in order

    // Places a text record: its box point `anchor` on (x, y) (paper
    // millimetres), `gap` above the point instead when above 0, turned by
    // `angle`; the end point `w` along the angle. The sizes are those of the
    // record's style `no`, the text measured without its style suffix.
    void Mozi_Kiten_Keisan(Rdata& rec, double x, double y, const QString& text, int32_t anchor,
                           double angle, double gap) const;

private:
    friend class parametric::CommandFields;

    // The divisor of the run's scale, 1 for a scale within 1e-7 of 0.
    double scale() const;
    // A length of a command as a record holds it: divided by the scale
    // unless the run is in paper millimetres.
    double paper(double v) const;

    void runCommand(parametric::Command c, parametric::CommandFields& f, bool secondToLast);
    void Line(parametric::CommandFields& f);
    void Dot(parametric::CommandFields& f);
    void Arc(parametric::CommandFields& f);
    void Moji(parametric::CommandFields& f);
    // composite_commands.cpp
    void Box(parametric::CommandFields& f);
    void SLine(parametric::CommandFields& f, bool withLength);
    void SArc(parametric::CommandFields& f);
    void SBox(parametric::CommandFields& f);
    void PolylineBegin(parametric::CommandFields& f);
    void PolylinePoint(parametric::CommandFields& f, bool last);
    void PolylineEnd(const QString& line);
    void T3Arc(parametric::CommandFields& f);
    // construction_commands.cpp
    void Bunkatusen(parametric::CommandFields& f, bool byPitch);
    void Hatch1(parametric::CommandFields& f);
    void Hatchh(parametric::CommandFields& f);
    void Kumomark(parametric::CommandFields& f);
    void Dannetu(parametric::CommandFields& f);

    // The attribute rules: line type 1-9, colour 1-10 (101-110 lose 100
    // and mark a line as generated), layer 0-15, text style 1-60, each
    // else the run's current one.
    uint8_t lineType(int32_t typ) const;
    uint8_t colour(int32_t col, bool* generated = nullptr) const;
    uint8_t layer(int32_t lay) const;
    uint8_t style(int32_t no) const;
    // How long `str` runs in style `no` (paper millimetres), measured
    // without its style suffix; 0 for a style outside the table.
    double textLength(const QString& str, uint8_t no) const;
    // A record of `kind` with the run's group and the attributes.
    Rdata record(ZuDrawType kind, int32_t col, int32_t typ, int32_t lay) const;
    // A line record; its ends are divided by the scale unless `inPaper`
    // says they already are paper millimetres.
    Rdata lineRecord(double x1, double y1, double x2, double y2, int32_t col, int32_t typ,
                     int32_t lay, bool inPaper = false) const;
    Rdata arcRecord(double x, double y, double r, int32_t col, int32_t typ, int32_t lay) const;
    // A text record for "moji" and the texts of the composite commands; an
    // empty text makes none. `styleField` is the command's style field (its
    // value, 0-255, goes to the pen byte: outside that the run fails).
    void text(const QString& line, double x, double y, double angle, int32_t styleField,
              uint8_t no, int32_t anchor, bool vertical, const QString& str, int32_t lay,
              double gap);
    // Appends one figure; the run stops at the figure limit and at a figure
    // whose numbers are not all finite.
    void add(const Rdata& r, const QString& line);
    // How many figures the run may still make.
    int64_t room() const;

    // The polyline being collected, and the attributes last read by any
    // command, which the polyline takes.
    bool polylineOpen_ = false;
    std::vector<Tpointdbl> polyline_;
    int32_t lastCol_ = 0, lastTyp_ = 0, lastLay_ = -1;
    // The outline pieces the run's "hatchh" lines have hatched.
    int64_t hatchedPieces_ = 0;
};
