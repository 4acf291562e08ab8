#include "commands/dimension/chain_dimension_object.h"

#include "model/command_settings.h"

#include <algorithm>
#include <array>

namespace {

// The arc-length and angle chains: dots (0, 2) or arrows (1, 3).
bool IsEnKaku(uint8_t t) { return t <= RenSunpoKakudoYa; }
bool IsEnKakuYa(uint8_t t) { return t == RenSunpoEnsyuYa || t == RenSunpoKakudoYa; }

// How many records an arc-length or angle chain holds right after the
// click of pick `picks`: the guide circles of the first stages, then the
// first point, then one segment (four or seven records) per further point.
int32_t EnKakuRecords(int32_t picks, bool arrows)
{
    if (picks >= 4)
        return arrows ? 7 * picks - 24 : 4 * picks - 12;
    return picks >= 2 ? picks - 1 : 0;
}

} // namespace

TRenSunpoSenobj::Builder TRenSunpoSenobj::BuilderOf(uint8_t Sakuga_Typ)
{
    // One entry per sub-type.
    static constexpr std::array<Builder, RenSunpoSubTypeCount> builders{
        &TRenSunpoSenobj::EnKakuKeisan, // 0 arc length, dots
        &TRenSunpoSenobj::EnKakuKeisan, // 1 arc length, arrows
        &TRenSunpoSenobj::EnKakuKeisan, // 2 angle, dots
        &TRenSunpoSenobj::EnKakuKeisan, // 3 angle, arrows
        &TRenSunpoSenobj::KeiKeisan,    // 4 diameter
        &TRenSunpoSenobj::KeiKeisan,    // 5 radius
        &TRenSunpoSenobj::Cyusin_Keisan, // 6 centre line between two picks
        &TRenSunpoSenobj::Fukusen_Keisan, // 7 offset lines of a range selection
        &TRenSunpoSenobj::Hikidasi2ten_Keisan, // 8 leader between two points
        &TRenSunpoSenobj::HikidasiSen_Keisan, // 9 leader line with text
        &TRenSunpoSenobj::EnBunkatu_Keisan, // 10 circle division
        &TRenSunpoSenobj::Nihen_Keisan, // 11 two sides from two points
        &TRenSunpoSenobj::EnMozi_Keisan, // 12 text on a circle
    };
    return Sakuga_Typ < builders.size() ? builders[Sakuga_Typ] : nullptr;
}

TRenSunpoSenobj::TRenSunpoSenobj(const TRRmoziretu2& _MyMoziRetu) : MoziRetu(_MyMoziRetu) {}

void TRenSunpoSenobj::Add(double _x1, double _y1, bool _buttontyp, bool _hiroi,
                          const Rdata& _Rdata)
{
    const RHiroiData pick{_Rdata, _buttontyp, _hiroi};
    if (kazu == 0) {
        Sp_X.assign(1, 0.0);
        Sp_Y.assign(1, 0.0);
        HiroiData.assign(1, pick);
        S_Data1 = _Rdata;
    }
    if (kazu == 2)
        S_Data2 = _Rdata;
    ++kazu;
    Sp_X.resize(kazu + 1);
    Sp_Y.resize(kazu + 1);
    Sp_X[kazu] = _x1;
    Sp_Y[kazu] = _y1;
    HiroiData.resize(kazu + 1);
    HiroiData[kazu] = pick;
}

void TRenSunpoSenobj::FukusenHaniAdd(double _x1, double _y1, const Rdata& _Rdata)
{
    if (_Rdata.ztyp == DrSen && PointDistance(_Rdata.x1, _Rdata.y1, _Rdata.x2, _Rdata.y2) < 1e-4)
        return;
    if (kazu == 0) {
        Sp_X.assign(1, 0.0);
        Sp_Y.assign(1, 0.0);
        HiroiData.assign(1, RHiroiData{});
    }
    ++kazu;
    Sp_X.resize(kazu + 1);
    Sp_Y.resize(kazu + 1);
    Sp_X[kazu] = _x1;
    Sp_Y[kazu] = _y1;
    HiroiData.resize(kazu + 1);
    HiroiData[kazu] = RHiroiData{_Rdata, false, false};
}

void TRenSunpoSenobj::Keisan(double end_x, double end_y, double _kakudo, double _kakudoGoto,
                             double _SenL, double _Scale)
{
    Scale = _Scale;
    Sakuga_Typ = KomandSet1.RenSunpoKinou;
    // Every builder starts from the picks: without one there is nothing to
    // build on.
    if (kazu < 1 || static_cast<int>(Sp_X.size()) <= kazu || static_cast<int>(HiroiData.size()) <= kazu)
        return;
    if (const Builder build = BuilderOf(Sakuga_Typ))
        (this->*build)(Cursor{end_x, end_y, _kakudo, _kakudoGoto, _SenL});
}

void TRenSunpoSenobj::Keisan2(double end_x, double end_y, double _kakudo, double _kakudoGoto,
                              double _SenL, double _Scale, const Rdata& SenData, int32_t NO)
{
    Scale = _Scale;
    if (NO == 1) {
        S_SentakuData1 = SenData;
        senzyou_han = true;
    } else if (NO == 2) {
        S_SentakuData2 = SenData;
    } else {
        senzyou_han = false;
    }
    Sakuga_Typ = KomandSet1.RenSunpoKinou;
    // Only the centre line computes here.
    if (Sakuga_Typ != RenSunpoCyusin || kazu < 1 || static_cast<int>(Sp_X.size()) <= kazu ||
        static_cast<int>(HiroiData.size()) <= kazu)
        return;
    const Cursor c{end_x, end_y, _kakudo, _kakudoGoto, _SenL};
    if (senzyou_han)
        CyusinSen_Keisan(c);
    else
        Cyusin_Keisan(c);
}

void TRenSunpoSenobj::Back()
{
    if (kazu <= 1) {
        Cls();
        return;
    }
    Sp_X.resize(kazu);
    Sp_Y.resize(kazu);
    if (IsEnKaku(Sakuga_Typ))
        EnKakuTrimToPicks(kazu - 1);
    else if (Sakuga_Typ <= 9 && !SenData.empty())
        SenData.pop_back();
    --kazu;
}

void TRenSunpoSenobj::Hozon_Kakutei()
{
    if (kazu <= 1) {
        Cls();
        // A chain with only its circle or vertex has no dimension yet: its
        // guide circle must not be stored.
        if (IsEnKaku(Sakuga_Typ))
            SenData.clear();
        return;
    }
    const int32_t picks = kazu;
    --kazu;
    Sp_X.resize(kazu);
    Sp_Y.resize(kazu);
    if (!IsEnKaku(Sakuga_Typ))
        return;
    // The guide circles (and the placeholder of the arrows) go in front;
    // behind, whatever follows the last clicked point: the segment under
    // the cursor, or nothing when the commit comes straight after a click
    // or a back, and then the last clicked segment stays. A dimension needs
    // two measured points.
    if (picks < 5) {
        SenData.clear();
        return;
    }
    const int32_t first = IsEnKakuYa(Sakuga_Typ) ? 3 : 2;
    const int32_t end =
        std::min(EnKakuRecords(picks, IsEnKakuYa(Sakuga_Typ)), static_cast<int32_t>(SenData.size()));
    if (end <= first) {
        SenData.clear();
        return;
    }
    SenData.erase(SenData.begin() + end, SenData.end());
    SenData.erase(SenData.begin(), SenData.begin() + first);
}

void TRenSunpoSenobj::Cls()
{
    Sp_X.clear();
    Sp_Y.clear();
    HiroiData.clear();
    kazu = 0;
}

bool TRenSunpoSenobj::NearLastPick(double end_x, double end_y, double guard) const
{
    return PointDistance(end_x, end_y, Sp_X[kazu], Sp_Y[kazu]) < guard;
}

bool TRenSunpoSenobj::ThreePicksToBuildOn(const Cursor& c)
{
    if (NearLastPick(c.end_x, c.end_y, 1e-4))
        return false;
    if (kazu == 1) {
        SenData.clear();
        StrData.clear();
        K_j = -1;
        return false;
    }
    return kazu == 3;
}

void TRenSunpoSenobj::EnKakuTrimToPicks(int32_t picks)
{
    // What the builder left right after the click of pick `picks`, with
    // one value per segment.
    const int32_t records = EnKakuRecords(picks, IsEnKakuYa(Sakuga_Typ));
    const int32_t strings = std::max(picks - 4, 0);
    if (static_cast<int32_t>(SenData.size()) > records)
        SenData.resize(records);
    while (StrData.size() > strings)
        StrData.removeLast();
    K_j = static_cast<int32_t>(SenData.size()) - 1;
}
