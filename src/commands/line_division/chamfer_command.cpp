#include "commands/line_division/chamfer_command.h"
#include "commands/line_division/line_division_command.h"

#include "canvas/shift_state.h"
#include "canvas/tcadbox.h"
#include "commands/line_edit/corner_commands.h"
#include "commands/line_edit/cut_at_intersections.h"
#include "commands/line_edit/line_edit_helpers.h"
#include "commands/line_edit/line_pick.h"
#include "commands/line_edit/partial_delete.h"
#include "commands/trim/corner_object.h"
#include "commands/trim/trim_records.h"
#include "kernel/geometry/range_clip.h"
#include "platform/message_box.h"

#include <QStringLiteral>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Below these sizes a chamfer figure is not worth a record. The range
// chamfer works from crossing points on the box's edges, which carry more
// rounding than two clicks, so it is more tolerant.
struct ChamferLimits {
    double lineTol;    // a chamfer line this short in x and in y is left out
    bool lineTolInclusive;
    double minRadius;  // an arc needs a radius above this
};
constexpr ChamferLimits kPickedChamferLimits{1e-5, false, 1e-6};
constexpr ChamferLimits kRangeChamferLimits{1e-4, true, 1e-5};

bool DegenerateChamferLine(const Rdata& c, const ChamferLimits& lim)
{
    const double dx = std::fabs(c.x1 - c.x2), dy = std::fabs(c.y1 - c.y2);
    return lim.lineTolInclusive ? dx <= lim.lineTol && dy <= lim.lineTol
                                : dx < lim.lineTol && dy < lim.lineTol;
}

// Paints lines and arcs out (background, wide enough to take a pick's
// highlight too) or in (their own pens and line types).
void PaintChamferFigures(TcadBox& box, const std::vector<Rdata>& figs, bool out)
{
    line_edit::OnEditCanvas(box, [&](platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
        for (const Rdata& f : figs)
            line_edit::PaintEditedFigure(box, f, out ? box.Color : box.Pen_color[f.col],
                                         out ? 6 : 1, out ? 1 : f.typ, gdi, d2);
    });
}

// The chamfer arc on a copy of the second line: the fields the arc does not
// name keep the bytes of the line record they share storage with.
Rdata ChamferArc(const Rdata& second, const Renkodata& e)
{
    Rdata c = second;
    c.ztyp = Dren;
    c.ex1 = e.x;
    c.ey1 = e.y;
    c.ez1 = 0;
    c.r = e.r;
    c.kaisikaku = e.kaisikaku;
    c.syurokaku = e.syurokaku;
    c.katamuki = e.katamuki;
    c.henpei = 1.0;
    c.flg = FlgNone;
    return c;
}

Rdata ChamferPiece(const Rdata& from, const RSendata& s)
{
    Rdata out = WithSenGeometry(from, s);
    out.flg = FlgNone;
    return out;
}

void ChamferCommit(TcadBox& box, double x1, double y1, double x2, double y2,
                   const ChamferLimits& lim)
{
    Tdrawinp& store = *box.MyDraw1;
    const int32_t count = store.Fdata.Count();
    const int32_t n1 = box.DelsenNo, n2 = box.DelsenNo2;
    if (n1 == n2 || n1 < 0 || n2 < 0 || n1 >= count || n2 >= count)
        return;
    Rdata& s1 = store.Fdata[static_cast<size_t>(n1)];
    Rdata& s2 = store.Fdata[static_cast<size_t>(n2)];
    // Only lines are chamfered: the fields of any other kind would be read
    // as a line's and the figure deleted.
    if (s1.ztyp != DrSen || s2.ztyp != DrSen)
        return;
    s1.flg = FlgNone;
    s2.flg = FlgNone;
    const Rdata A = s1, B = s2;
    if (box.FDi2D_han && !platform::Direct2DCanvas::Supported())
        return;

    Ttremingobj obj(x1, y1, x2, y2, 4.0 / box.Fbairitu, A.ztyp == Dren ? 1 : 0);
    PaintChamferFigures(box, {A, B}, true);
    obj.Seninput(A.x1, A.y1, A.x2, A.y2, A.typ, A.col, A.glp, A.lay, 0);
    obj.Seninput(B.x1, B.y1, B.x2, B.y2, B.typ, B.col, B.glp, B.lay, 1);
    // The panel's size is a real length: the write group's scale brings it
    // to the paper.
    const double s = box.FGrupe_Scale[box.FWriteGrupe_No & 15];
    const double size = std::fabs(s) <= 1e-7 ? 1.0 : box.SunPo.MentoriSunpo / s;
    const uint8_t kind = box.SunPo.MentoriType;
    obj.KeisanMentori(kind, size, s);

    std::vector<Rdata> appended, drawn;
    if (obj.FKekaTyp == Ttremingobj::kKekaIttyokusen) {
        appended.push_back(ChamferPiece(A, obj.FKekasendata[0]));
    } else if (obj.FKekaTyp == Ttremingobj::kKekaKado) {
        appended.push_back(ChamferPiece(A, obj.FKekasendata[0]));
        appended.push_back(ChamferPiece(B, obj.FKekasendata[1]));
        if (kind == 0 || kind == 1) {
            const Rdata c = ChamferPiece(B, obj.FKekasendata[2]);
            (DegenerateChamferLine(c, lim) ? drawn : appended).push_back(c);
        } else if (kind == 4) {
            appended.push_back(ChamferPiece(B, obj.FKekasendata[2]));
            appended.push_back(ChamferPiece(B, obj.FKekasendata[3]));
        } else if (kind == 2 || kind == 3 || kind == 5) {
            const Rdata c = ChamferArc(B, obj.FKekaendata[0]);
            (c.r > lim.minRadius ? appended : drawn).push_back(c);
        }
    }

    if (appended.empty()) {
        // No chamfer: the lines painted out above come back as they were.
        PaintChamferFigures(box, {A, B}, false);
        if (obj.FKekaTyp == Ttremingobj::kKekaHairanai)
            box.Msg(QStringLiteral(u"面取り寸法が線に収まりません"));
    } else {
        // One operation: the two lines out (the higher index first, so the
        // other stays valid) and the results in.
        store.Dcls();
        store.data_del(std::max(n1, n2));
        store.data_del(std::min(n1, n2));
        for (const Rdata& r : appended)
            store.cdata_add(r, 0);
        drawn.insert(drawn.begin(), appended.begin(), appended.end());
        PaintChamferFigures(box, drawn, false);
    }
    box.DelsenNo = -100;
    box.DelsenNo2 = -100;
    store.sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu, false);
}

// Where the line through p along a meets the line through q along b.
bool RangeBoxCorner(Tpointdbl p, Tpointdbl a, Tpointdbl q, Tpointdbl b, Tpointdbl& out)
{
    const double det = a.x * b.y - a.y * b.x;
    if (std::fabs(det) < 1e-8)
        return false;
    const double t = ((q.x - p.x) * b.y - (q.y - p.y) * b.x) / det;
    out = {p.x + t * a.x, p.y + t * a.y};
    return true;
}

void ShowRangeChamferRefusal()
{
    platform::MessageDlg(
        QStringLiteral(u"面取りする２つの線の端点側のみ範囲内に入れてください。"),
        platform::MsgKind::Confirmation, platform::MbOK);
}

} // namespace

void Mentori_Zikou(TcadBox& box, double x1, double y1, double x2, double y2)
{
    ChamferCommit(box, x1, y1, x2, y2, kPickedChamferLimits);
}

void Mentori_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    line_edit::CornerPress_Down(box, Shift, X, Y);
}

void Mentori_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    TwoLinePrompt_Move(box, Shift, X, Y);
}

void Mentori_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none ||
        (box.FB_Switch != _Bswitch::_off && box.FB_Switch != _Bswitch::on1))
        return;
    if (!box.Ring_NaiGai) {
        box.Ring_Draw();
        box.Ring_Switch = true;
    }
    const auto marked = [](TcadBox& b, int32_t& No, double x, double y) {
        return SenNomi_Hit(b, No, true, x, y);
    };
    const auto unmarked = [](TcadBox& b, int32_t& No, double x, double y) {
        return SenNomi_Hit(b, No, false, x, y);
    };
    // Display-only figures are picked for the cut too; the cut leaves them
    // alone.
    const line_edit::CornerPicks picks{marked, ShownLineOrArc_Hit, unmarked, Mentori_Zikou, 48,
                                       {}, {}};
    line_edit::CornerPicks_Up(box, picks);
}

bool HaniWaku_Keisan(double x1, double y1, double x2, double y2, double kakudo,
                     std::array<TpointDblDbl, 4>& edges)
{
    const Tpointdbl p1{x1, y1}, p2{x2, y2};
    Tpointdbl c1{}, c2{};
    if (!RangeBoxCorner(p2, QuarterExactTurn(0, y1 - y2, kakudo), p1,
                   QuarterExactTurn(x2 - x1, 0, kakudo), c1) ||
        !RangeBoxCorner(p2, QuarterExactTurn(x1 - x2, 0, kakudo), p1,
                   QuarterExactTurn(0, y2 - y1, kakudo), c2))
        return false;
    edges = {TpointDblDbl{c2.x, c2.y, p2.x, p2.y}, TpointDblDbl{p2.x, p2.y, c1.x, c1.y},
             TpointDblDbl{c1.x, c1.y, p1.x, p1.y}, TpointDblDbl{p1.x, p1.y, c2.x, c2.y}};
    return true;
}

void Mentori_Hani(TcadBox& box, double x1, double y1, double x2, double y2, double kakudo)
{
    std::array<TpointDblDbl, 4> edges{};
    // A box too thin to have corners takes no line.
    const bool hasCorners = HaniWaku_Keisan(x1, y1, x2, y2, kakudo, edges);
    Tdrawinp& store = *box.MyDraw1;
    if (store.Fdata.empty())
        return;
    int n = 0;
    int32_t first = -1, second = -1;
    Tpointdbl at1{}, at2{};
    for (int32_t i = store.Fdata.Count() - 1; i >= 0; --i) {
        Rdata& f = store.Fdata[static_cast<size_t>(i)];
        f.Pflg = 0;
        if (!hasCorners || f.ztyp != DrSen || f.sflg2 == 0x9000 || f.glp > 15 || f.lay > 15 ||
            !store.editable(f.glp, f.lay))
            continue;
        double ix = 0, iy = 0, cx = 0, cy = 0;
        if (SegRangeClip4(edges, f.x1, f.y1, f.x2, f.y2, ix, iy, cx, cy) != 0)
            continue;
        if (n >= 2) {
            ShowRangeChamferRefusal();
            return;
        }
        (n == 0 ? first : second) = i;
        (n == 0 ? at1 : at2) = {cx, cy};
        ++n;
    }
    if (n < 2) {
        ShowRangeChamferRefusal();
        return;
    }
    box.DelsenNo = first;
    box.DelsenNo2 = second;
    ChamferCommit(box, at1.x, at1.y, at2.x, at2.y, kRangeChamferLimits);
    box.DelsenNo = -100;
    box.DelsenNo2 = -100;
    box.Ring_naibudbl(true);
}
