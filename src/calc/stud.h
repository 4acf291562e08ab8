#pragma once
// The stud calculator without its dialog: a steel stud under up to five
// lateral loads and an axial force, with buckling lengths and a
// slenderness limit, checked as the secondary beam is (calc/secondary_beam.h)
// with the stud's loads, materials and member check, and the square tubes
// as a fourth shape.

#include "calc/secondary_beam.h"

namespace calc {

// The stud's limits for the program run: span/n, the largest deflection in
// cm and the largest slenderness.
struct RhanteiTWStud {
    double tw1 = 300, tw2 = 2.0, lamdaHandan = 250;
};

struct StudInput {
    QString Fgo;    // the mark, already cut to its 25 bytes
    double Spn = 0; // span (height), m
    double Lb = 0, NN = 0, Lkx = 0, Lky = 0;
    std::array<LoadRow, kLoadRows> loads{};
    int32_t cyouki_tanki = 0;
    int32_t Keizyou = 1; // 1-3 the H series, 4 square tubes
    QString kozainame;
};

struct DataCmqStud {
    QString Fgo;
    double Spn = 0, Lb = 0, NN = 0, Lkx = 0, Lky = 0;
    std::array<int32_t, kLoadRows> GTYPE{};
    std::array<std::array<double, 3>, kLoadRows> GNO{};
    std::array<double, kLoadRows> M{}, QL{}, QR{}, TWKE{};
    double TM = 0, TQL = 0, TQR = 0, TTWKE = 0;
    int32_t cyouki_tanki = 0, Keizyou = 0;
    QString Member;
    double Ix = 0, Iy = 0, Zx = 0, Zy = 0, A = 0, _ix = 0, _iy = 0, ii = 0, W = 0, n = 0;
    double fb = 0, _fb1 = 0, _fb2 = 0, _fs = 0;
    double Twamikeka = 0, M_keka = 0, Q_keka = 0; // M_keka with the axial force
    QString kozainame, kazyuname;
    double fc = 0, Lamda = 0;
    bool M_pass = false, Q_pass = false, Twami_pass = false;
};

// Lb, Lkx and Lky not above 0 or beyond the span read as the span.
DataCmqStud ComputeStud(const StudInput& in, const RhanteiTWStud& limits,
                        const calccore::kozaiobj& steel, calccore::tetuobj& check);
void TakeMemberResults(const calccore::tetuobj& check, DataCmqStud& d);

QStringList FormatStressLabel(const DataCmqStud& d);
QStringList FormatMemberLabel(const DataCmqStud& d);
bool WriteStudReport(const DataCmqStud& d, QStringList& lines);

} // namespace calc
