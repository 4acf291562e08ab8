/*
 * Keeps the picked points as two parallel arrays and turns them into records on request. Keisan
 * copies them into a point list and hands it to the curve function for the kind, while
 * TakakuKeisan joins them as polygon edges. Both replace the previous result.
 */
#include "commands/curves/free_curve_builder.h"

#include "canvas/tcadbox.h"
#include "commands/curves/curve_kinds.h"
#include "model/main_settings_records.h"

void TSupuLineobj::Add(double _x1, double _y1)
{
    // Creates the unused element 0, so that point n sits at index n.
    if (kazu == 0) {
        Sp_X.assign(1, 0.0);
        Sp_Y.assign(1, 0.0);
    }
    ++kazu;
    Sp_X.push_back(_x1);
    Sp_Y.push_back(_y1);
}

void TSupuLineobj::Back()
{
    if (kazu <= 1) {
        Cls();
        return;
    }
    --kazu;
    Sp_X.pop_back();
    Sp_Y.pop_back();
}

void TSupuLineobj::Keisan(int32_t _bunkatu, uint8_t _type, double _Wariai)
{
    Sb_Type = _type;
    if (_type > 9)
        return;
    std::vector<Tpointdbl> points;
    for (int32_t i = 1; i <= kazu && i < static_cast<int32_t>(Sp_X.size()); ++i)
        points.push_back({Sp_X[i], Sp_Y[i]});
    // The cloud-mark ratio number: the argument for kind 4 unless it is 0,
    // otherwise the curve panel's remembered choice.
    const double w = (_type == 4 && _Wariai != 0.0) ? _Wariai : KomandoSettei.Kumo_wariNo;
    // Number 5 gives 0.1 + 0.25 = 0.35 of the chord.
    const double ratio = 0.1 + 0.05 * w;
    switch (_type) {
    case 0:
    case 2:
    case 6:
    case 7:
        Bunkatu = _bunkatu;
        // Kinds 2 and 7 are closed; 6 and 7 are drawn with arcs.
        SenHozonData = SplineCurve(points, _bunkatu, _type == 2 || _type == 7, _type >= 6);
        break;
    case 9:
        SenHozonData = ClampedBSpline(points);
        break;
    default:
        SenHozonData = MidpointCurve(points, _bunkatu, _type, ratio);
        break;
    }
}

void TSupuLineobj::TakakuKeisan()
{
    SenHozonData.clear();
    if (kazu == 0)
        return;
    SenHozonData.reserve(static_cast<size_t>(kazu) + 1);
    const auto edge = [this](double x1, double y1, double x2, double y2) {
        SenHozonData.push_back(CurveLineRecord({x1, y1}, {x2, y2}));
    };
    // Fills index 0, so that edge j starts at point j.
    edge(0, 0, Sp_X[1], Sp_Y[1]);
    for (int32_t j = 1; j < kazu; ++j)
        edge(Sp_X[j], Sp_Y[j], Sp_X[j + 1], Sp_Y[j + 1]);
    edge(Sp_X[kazu], Sp_Y[kazu], Sp_X[1], Sp_Y[1]);
}

void TSupuLineobj::Cls()
{
    SenHozonData.clear();
    Sp_X.clear();
    Sp_Y.clear();
    kazu = 0;
}

TSupuLineobj* SupuLine(TcadBox& box) { return dynamic_cast<TSupuLineobj*>(box.MySpline.get()); }
