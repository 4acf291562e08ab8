// Figure kind 40: a fitting of a fitting definition file (RFirstData5), built
// by the definition builder in the fitting's own frame and then mirrored by
// the record's factors Tabx and Taby, anchored by the nine-way base point and
// turned. The built figure is kept and only moved while the cursor moves; a
// change of the record (TaFileHen) builds it again.

#include "commands/members/figures/fitting_definition.h"
#include "commands/members/figures/member_figure_object.h"

#include "kernel/geometry/points.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

#include <cmath>
#include <tuple>

namespace {

// The fields of the record that decide what a build reads and makes.
auto TateguRecordKey(const RFirstData5Record& r)
{
    return std::tie(r.TaFileName, r.Taichi_ban, r.TaHeHaba, r.TaHaba, r.TaTakasa, r.TaMikomi,
                    r.TaWakuHaba, r.Tasinzure, r.Tate_Type, r.TaKitenTyp, r.Tabx, r.Taby);
}

bool SameTateguRecord(const RFirstData5Record& a, const RFirstData5Record& b)
{
    return TateguRecordKey(a) == TateguRecordKey(b);
}

// An arc's angles mirrored across the axis at `axis` degrees (180 left to
// right, 360 up and down): the arc keeps running counter-clockwise.
void MirrorArc(Rdata& r, double axis)
{
    const double s = AngleNormalize(axis - r.syurokaku);
    const double e = AngleNormalize(axis - r.kaisikaku);
    r.kaisikaku = s;
    r.syurokaku = e;
    r.katamuki = AngleNormalize(-r.katamuki);
}

} // namespace

bool TBuzaidanmenobj::TateguFileYomu()
{
    const RFirstData5Record& d = RFirstData5;
    // An object made after the last build has no text yet: it reads the
    // file as a rebuild would.
    if (!(d.TaFileHen || BMyTateText.isEmpty()) || d.TaFileName.isEmpty())
        return true;
    QStringList lines;
    QString error;
    if (!platform::TextFile::ReadLines(d.TaFileName, lines, platform::TextEncoding::Cp932, &error)) {
        // Said once for the record as it is; the next moves try again quietly
        // until the panel changes it.
        if (!FTateguReported || !SameTateguRecord(FTateguReportedFor, d)) {
            FTateguReported = true;
            FTateguReportedFor = d;
            platform::ShowMessage(
                QStringLiteral(u"建具ファイルを読めません\n%1\n%2").arg(d.TaFileName, error));
        }
        return false;
    }
    FTateguReported = false;
    BMyTateText = lines;
    return true;
}

void TBuzaidanmenobj::Sub40_JwTategu(uint8_t)
{
    RFirstData5Record& d = RFirstData5;
    const double bx = d.Tabx, by = d.Taby;
    // A figure that was never built (an object made after the last build,
    // say after an undo) has nothing to move: it is built.
    if (!d.TaFileHen && !FBuzaiData.empty()) {
        const double ox = bx * Ki_x + px1, oy = by * Ki_y + py1;
        const double dx = ox - Maex1, dy = oy - Maey1;
        for (Rdata& r : FBuzaiData) {
            switch (r.ztyp) {
            case DrSen:
                r.x1 += dx, r.y1 += dy, r.x2 += dx, r.y2 += dy;
                break;
            case DrMozi:
                r.mx1 += dx, r.my1 += dy, r.mx2 += dx, r.my2 += dy;
                break;
            case Dren: r.ex1 += dx, r.ey1 += dy; break;
            case DrTen: r.tx1 += dx, r.ty1 += dy; break;
            default: break;
            }
        }
        Maex1 = ox;
        Maey1 = oy;
        return;
    }

    if (!TateguFileYomu()) {
        // No new figure: nothing to show or place until the file reads.
        FBStrData.clear();
        FBuzaiData.clear();
        return;
    }
    const double w = d.TaKitenTyp ? 0.0 : d.TaWakuHaba;
    const double S = Scale;
    double A = 0, B = 0, C = 0, D = 0;
    if (d.Tate_Type == 0 || d.Tate_Type == 1) {
        B = w / S;
        C = d.TaMikomi / S + d.Tasinzure / S;
        D = d.TaHeHaba / S;
    } else if (d.Tate_Type == 2) {
        A = w / S;
        B = w / S;
        C = d.TaTakasa / S - w / S;
        D = d.TaHaba / S;
    }
    KitenIchiTategu(bx * by, A, B, C, D);

    FBStrData.clear();
    FBuzaiData.clear();
    TTateguHeiDanobj builder(Scale);
    Maex1 = bx * Ki_x + px1;
    Maey1 = by * Ki_y + py1;
    const Tpointdbl origin{Maex1, Maey1};
    builder.HeimenKeisan(BMyTateText);

    const bool turned = katamuki != 0;
    auto flip = [&](double& x, double& y) {
        x = bx * x + Maex1;
        y = by * y + Maey1;
    };
    auto turn = [&](double& x, double& y) {
        const Tpointdbl p = QuarterExactTurnAbout({x, y}, origin, katamuki);
        x = p.x;
        y = p.y;
    };
    const QStringList& strings = builder.StrData();
    for (Rdata r : builder.TTateguData) {
        switch (r.ztyp) {
        case DrSen:
            flip(r.x1, r.y1);
            flip(r.x2, r.y2);
            if (turned) {
                turn(r.x1, r.y1);
                turn(r.x2, r.y2);
            }
            break;
        case DrTen:
            flip(r.tx1, r.ty1);
            if (turned)
                turn(r.tx1, r.ty1);
            break;
        case Dren:
            flip(r.ex1, r.ey1);
            if (bx < 0)
                MirrorArc(r, 180);
            if (by < 0)
                MirrorArc(r, 360);
            if (turned) {
                r.katamuki = katamuki;
                turn(r.ex1, r.ey1);
            }
            break;
        case DrMozi: {
            double d0;
            if (bx * by < 0) {
                flip(r.mx1, r.my1);
                flip(r.mx2, r.my2);
                d0 = VectorAngleDeg(r.mx2, r.my2, r.mx1, r.my1);
            } else if (bx < 0) {
                // Mirrored both ways: the text takes the half turn of the
                // other records about the fitting's origin.
                flip(r.mx1, r.my1);
                flip(r.mx2, r.my2);
                d0 = VectorAngleDeg(r.mx1, r.my1, r.mx2, r.my2);
            } else {
                r.mx1 += Maex1, r.my1 += Maey1, r.mx2 += Maex1, r.my2 += Maey1;
                d0 = VectorAngleDeg(r.mx1, r.my1, r.mx2, r.my2);
            }
            turn(r.mx1, r.my1);
            turn(r.mx2, r.my2);
            const double kakudo = Kakudo360(d0 + katamuki);
            const QString text = r.s >= 0 && r.s < strings.size() ? strings[r.s] : QString();
            FBStrData.append(text);
            const Rdata source = r;
            FugoMoziSaku(r, text, source.mx1, source.my1, kakudo,
                         static_cast<int32_t>(FBStrData.size() - 1), source.mflg1, source.no);
            break;
        }
        default: break;
        }
        FBuzaiData.push_back(r);
    }
    d.TaFileHen = false;
}
