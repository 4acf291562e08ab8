#pragma once
// The interpreter of parametric figure scripts: figure-command text with
// variables, input lines, conditions, loops, "$" function calls and an early
// "exit". A run leaves plain figure-command lines framed by "write_begin"
// and "write_end" for the executor, and the placement settings the script
// asked for. The picked points and lines reach the script as built-in
// variables before the run.
//
// One object serves one run: create, assign, pointread (placement runs),
// keisan, read the results, free. The browsers only collect the input lines
// (assign, inputdata_yomu).
//
// Nothing is shown to the user and nothing throws out: keisan is done, or it
// failed at one line (an argument of a function that is no number of the
// right form, a loop count beyond 32 bits) or stopped at one of the limits
// of script_run.h.

#include "figures/parametric/script_run.h"
#include "model/rdata.h"
#include "model/text_style.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace parametric {

// One script line as the run reads it: trimmed, without its blanks unless
// it holds "if" or "loop" (in any case); empty for a blank line and for a
// comment, which begins with "#".
QString TidyLine(const QString& raw);
// A tidied line that gives an input value: it begins with "input" (in any
// case) and names a "%" variable followed by "=".
bool IsInputLine(const QString& tidied);
// The positions of the script's lines that inputdata_yomu takes as input
// lines, in their order: the lines a dialog's values are written back into.
std::vector<qsizetype> InputLineIndices(const QStringList& script);

} // namespace parametric

class TParamezobj {
public:
    // create. `_scale` is the run's scale: the write group's scale (the
    // divisor of a scale within 1e-7 of 0 is 1), 100 for a preview; it is
    // "%result_gscale" and the factor of the text sizes of a real-size
    // script. The 61 styles measure "$moji_nagasa".
    TParamezobj(double _scale, const TRRmoziretu2& _Mymoziretu);

    void clear() {}
    // The script, line by line. A line holding "zusun_set" in any case (a
    // comment too) makes the script one in figure size.
    void assign(const QStringList& Liststr);
    // The picked points (entry 0 the placement point) and the picked lines
    // with their angles, as built-in variables. Coordinates are paper
    // millimetres, multiplied by `_scale` unless the script is in figure size.
    void pointread(const std::array<double, 4>& _xx, const std::array<double, 4>& _yy,
                   double _scale, const Rdata& _senData1, const Rdata& _senData2,
                   double _sen1kakudo, double _sen2kakudo);
    // Tidies the script and collects its input lines (inputdata).
    void inputdata_yomu();
    // Runs the script: tidying, then (in a placement run, View_han false)
    // dropping the lines that assign picked points, the run, the wrapping.
    // Afterwards ksdata holds the figure-command lines.
    parametric::RunResult keisan(bool View_han);

    // ---- Properties ----
    const QStringList& ksdata() const { return Fksdata; }
    // Names and values alternately, the 24 built-in variables first.
    QStringList Hensudata() const;
    // Four texts per input line: the variable, the value, the prompt, and
    // "0" for a number or "1" for a text.
    QStringList inputdata() const;
    uint8_t kitencount() const { return Fkitencount; }
    bool zusun_han() const { return Fzusun_han; }
    double kakudo() const { return Fkakudo; }
    bool kakudo_han() const { return Fkakudo_han; }
    double kakudogoto() const { return Fkakudogoto; }
    bool kakudogoto_han() const { return Fkakudogoto_han; }
    uint8_t motoleiyaHan() const { return FmotoleiyaHan; }
    double bairitu_x() const { return Fbairitu_x; }
    double bairitu_y() const { return Fbairitu_y; }
    double offset_x() const { return Foffset_x; }
    double offset_y() const { return Foffset_y; }
    uint8_t urasenHan() const { return FurasenHan; }
    uint8_t urasentyp() const { return Furasentyp; }
    int32_t group_no() const { return Fgroup_no; }
    bool group_han() const { return Fgroup_han; }

    // The value of a variable (names compare without regard to case); empty
    // when there is none.
    QString hensu(const QString& name) const;

private:
    struct Hensu {
        QString name;
        QString value;
        QString key; // the name in lower case
    };
    // The result of a substitution: empty when a "%" was left; a text when
    // the line held double quotes, which are then gone.
    struct Okikae {
        QString text;
        bool isText = false;
    };
    struct InputRow {
        QString name, value, prompt, kind;
    };

    void ksdata_seiri();
    void removePointAssignments();
    void ksdata_kaiseki();
    void runLine(const QString& t, QStringList& out);
    bool if_hantei(const QString& s) const;
    int32_t loop_kaisu(const QString& s, const QString& line) const;
    Okikae hensu_okikae(const QString& s);
    // The work of the substitutions so far, in characters read or written;
    // beyond the limit the run ends.
    void charge(int64_t characters, const QString& line);
    void hensu_set(const QString& t, qsizetype m, qsizetype e);
    void setHensu(const QString& name, const QString& value);
    bool yoyaku_check(const QString& t);
    void write_matome(const QStringList& out);
    // Functions: script_functions.cpp.
    void kansu_keisan(const QString& s, const QString& line);
    void mozi_sunpo(const QString& text, int32_t style, double& width, double& height) const;

    // ---- Fields, in their established order ----
    QStringList Fksdata;
    std::vector<Hensu> FHensudata;
    QHash<QString, qsizetype> hensuIndex_; // key -> index in FHensudata
    std::vector<qsizetype> keyLengths_;    // the lengths of the keys, each once, ascending
    int64_t work_ = 0;
    std::vector<InputRow> Finputdata;
    uint8_t Fkitencount = 0;
    bool Fzusun_han = false;
    double write_scale = 1;
    TRRmoziretu2 MMymoziretu{};
    double Fkakudo = 0;
    bool Fkakudo_han = false;
    double Fkakudogoto = 0;
    bool Fkakudogoto_han = false;
    uint8_t FmotoleiyaHan = 0;
    double Fbairitu_x = 0, Fbairitu_y = 0;
    double Foffset_x = 0, Foffset_y = 0;
    uint8_t FurasenHan = 0, Furasentyp = 0;
    Rdata FsenData1{}, FsenData2{};
    int32_t Fgroup_no = 0;
    bool Fgroup_han = false;
};
