#pragma once
// The secondary-beam calculator without its dialog: the loads of one span
// are computed and summed, the member check picks the first rolled H
// section of the chosen series that passes, and the record gives the two
// summary labels and the report. The stud calculator (calc/stud.h) shares
// the load rows and the verdicts.
//
//     calc::BeamInput in; ... filled from the dialog's boxes
//     calccore::kozaiobj steel; steel.inputkou(grade);
//     calccore::tetuobj check;
//     calc::DataCmq d = calc::ComputeBeam(in, limits, steel, check);
//     QStringList report;
//     if (!calc::WriteBeamReport(d, report)) ... "データーの未入力部分があります。"

#include "calccore/steel_materials.h"
#include "calccore/steel_member_check.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace calc {

// The refusal of a calculator without its span or without a deflection.
inline constexpr char16_t kBeamDataMissing[] = u"データーの未入力部分があります。";

// The rule between the parts of the beam and stud reports.
inline constexpr char16_t kReportRule[] = u"───────────────────────────────────";

// The deflection limits of the secondary beam, kept for the program run:
// the n of span/n and the largest deflection in cm, of a simple beam (tw)
// and of a cantilever (kw).
struct RhanteiTW {
    double tw1 = 300, tw2 = 2.0, kw1 = 250, kw2 = 2.0;
};

// One row of a load grid: its type (0 no load) and its two values.
struct LoadRow {
    int32_t type = 0;
    double data1 = 0, data2 = 0;
};
inline constexpr int kLoadRows = 5;

// What the dialog hands over, every field read.
struct BeamInput {
    QString Fgo;   // the mark, already cut to its 25 bytes
    double Spn = 0; // span, m
    double Lb = 0;  // unbraced length; the span when not above 0
    std::array<LoadRow, kLoadRows> loads{};
    uint16_t cyouki_tanki = 0; // 0 long-term, 1 short-term
    uint16_t Keizyou = 1;      // H series 1 narrow, 2 medium, 3 wide
    uint16_t sizi = 0;         // 0 simple beam, 1 cantilever
    QString kozainame;         // the grade as the list shows it
};

// The record of one computation.
struct DataCmq {
    QString Fgo;
    double Spn = 0, Lb = 0;
    std::array<int32_t, kLoadRows> GTYPE{};
    std::array<std::array<double, 3>, kLoadRows> GNO{};
    std::array<double, kLoadRows> M{}, QL{}, QR{}, TWKE{};
    double TM = 0, TQL = 0, TQR = 0, TTWKE = 0;
    uint16_t cyouki_tanki = 0, Keizyou = 0, sizi = 0;
    QString Member;
    double Ix = 0, Iy = 0, Zx = 0, Zy = 0, A = 0, _ix = 0, _iy = 0, ii = 0, W = 0, n = 0;
    double fb = 0, _fb1 = 0, _fb2 = 0, _fs = 0;
    double Twamikeka = 0, M_keka = 0, Q_keka = 0;
    QString kozainame, kazyuname, sitenname;
    // Whether the member passes bending, shear and deflection: the
    // verdicts of the report's last three lines.
    bool M_pass = false, Q_pass = false, Twami_pass = false;
};

// The loads of the rows on the span: per row M, QL, QR and the deflection
// term, and their sums, into the record (shared with the stud, whose
// loads are computed by its own form).
template <class Record>
void SumLoadRows(Record& d, const std::array<LoadRow, kLoadRows>& loads, bool stud);

// The member and the values of the check shared by the beam and the stud,
// with the verdicts.
template <class Record>
void TakeCommonResults(const calccore::tetuobj& check, Record& d);
// The stress label of the sums: empty when the span is 0.
QStringList StressLabel(double Spn, double TM, double TQL, double TQR, double TTWKE);

// The shear handed to the member check: the larger magnitude of the two
// end shears.
double LargerShear(double QL, double QR);

// The whole computation of "計算".
DataCmq ComputeBeam(const BeamInput& in, const RhanteiTW& limits, const calccore::kozaiobj& steel,
                    calccore::tetuobj& check);
// The check's member and its values into the record, with the verdicts.
void TakeMemberResults(const calccore::tetuobj& check, DataCmq& d);

// The two labels, line by line: empty when the span is 0 (the member
// label also when there is no deflection).
QStringList FormatStressLabel(const DataCmq& d);
QStringList FormatMemberLabel(const DataCmq& d);

// The report; false (and `lines` untouched) when the record has no
// deflection, which the dialog refuses with kBeamDataMissing.
bool WriteBeamReport(const DataCmq& d, QStringList& lines);

// "∴OK" or "∴NG".
QString Verdict(bool pass);
// The check's deflection verdict: within the governing limit, raised by
// half for short-term loads.
bool DeflectionPasses(const calccore::tetuobj& check);

} // namespace calc
