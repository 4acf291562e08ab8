#include "commands/dimension/linear_dimension_command.h"

#include "canvas/redraw/full_redraw.h"
#include "canvas/redraw/redraw.h"
#include "canvas/tcadbox.h"
#include "canvas/text/text_draw.h"
#include "canvas/text_appenders.h"
#include "commands/text/text_click_common.h"
#include "model/dimension_settings.h"
#include "snap/snap_point.h"

#include <QString>

#include <cmath>
#include <type_traits>
#include <vector>

namespace {

constexpr TColor kSilver = 0xC0C0C0;
constexpr TColor kGray = 0x808080;

// The start line is dashed (line type 9), the end line solid.
constexpr uint8_t kStartLineType = 9;
constexpr uint8_t kEndLineType = 1;

bool MeasuredStep(const TcadBox& box)
{
    return box.FB_Switch == _Bswitch::on2 || box.FB_Switch == _Bswitch::on3;
}

bool ReferenceLineStep(const TcadBox& box)
{
    return box.FB_Switch == _Bswitch::on1 || MeasuredStep(box);
}

// A clicked point with the placement offset added.
Tpointdbl WithOffset(const TcadBox& box, double x, double y)
{
    const Tpointdbl o = box.PlacementOffset();
    return {x + o.x, y + o.y};
}

// The snap of the measured points and of the snapped end point: the drawing,
// the grid and the two reference lines with their crossings.
bool SnapWithReferenceLines(TcadBox& box, double& x, double& y)
{
    const TpointDblDbl& a = box.Sun_sen1;
    const TpointDblDbl& b = box.Sun_sen2;
    return SenTanZa_Sunpo(*box.MyDraw1, x, y, box.Fbairitu, 0, a.x1, a.y1, a.x2, a.y2, b.x1, b.y1,
                          b.x2, b.y2, box.GridLines());
}

// The start point (a left or right click at the first step).
void TakeStartPoint(TcadBox& box, double x, double y, bool left)
{
    box.Hiki_LRHan = left;
    const Tpointdbl p = WithOffset(box, x, y);
    box.SunP1 = {p.x, p.y};
    box.Dstart = p;
    if (left)
        box.Dold = {x, y};
    box.Sun_sen1 = Sunposen_KizyunSen(box, p.x, p.y, SunpoKakudo(box));
}

// The end point through which the end line runs.
void TakeEndPoint(TcadBox& box, double x, double y)
{
    const Tpointdbl p = WithOffset(box, x, y);
    box.SunP2 = {p.x, p.y};
    box.Dold = p;
    box.Sun_sen2 = Sunposen_KizyunSen(box, p.x, p.y, SunpoKakudo(box));
}

// A reference line as the release after its click draws it: extended to the
// view, in copy mode on the canvas's back end.
void DrawReferenceLine(TcadBox& box, const TpointDblDbl& l, uint8_t typ, TColor colour)
{
    box.FCanvas.Pen.Mode = platform::pmCopy;
    box.FCanvas.Pen.Style = platform::psSolid;
    box.SenToss2dd(l.x1, l.y1, l.x2, l.y2, typ, 1, colour);
}

// Commits the measured point in Dold: a new dimension (left) or the next
// point of the chain.
void MeasuredPointUp(TcadBox& box, bool newDimension)
{
    TSunpoobj* view = SunpoviewOf(box);
    if (newDimension)
        view->cls(box.Dold.x, box.Dold.y);
    else
        view->sunKeisan(box.Dold.x, box.Dold.y);
    Sunpo_Kakutei(box, 0, 0);
}

// One figure of a commit, as it is drawn.
struct Committed {
    Rdata rec;
    QString str;      // a value text
    bool stored = false;
};

template <class Canvas>
void DrawCommitted(TcadBox& box, Canvas& canvas, const std::vector<Committed>& figures)
{
    constexpr bool direct2d = std::is_same_v<Canvas, platform::Direct2DCanvas>;
    for (const Committed& f : figures) {
        const Rdata& r = f.rec;
        switch (r.ztyp) {
        case DrSen:
            canvas.Pen.Width = 1;
            canvas.Pen.Color = box.Pen_color[r.col];
            if constexpr (direct2d)
                box.SenTos2d(r.x1, r.y1, r.x2, r.y2, 1, canvas);
            else
                box.SenTos(r.x1, r.y1, r.x2, r.y2, 1, canvas);
            break;
        case DrTen:
            canvas.Pen.Color = box.Pen_color[r.col];
            if constexpr (direct2d)
                canvas::redraw::PointMark2d(box, canvas, r.tx1, r.ty1, r.col, true);
            else
                box.Tend(r.tx1, r.ty1, r.col, canvas);
            break;
        case DrMozi:
            if (f.stored) {
                if constexpr (direct2d)
                    box.MoziZukei2d(r.mx1, r.my1, r.mx2, r.my2, r.kakudo, r.no, r.s, 0, 0, canvas,
                                    canvas::TextSlantOf(box, r));
                else
                    box.Mozi(r.mx1, r.my1, r.mx2, r.my2, r.kakudo, r.no, r.s, 0, 0, canvas,
                             canvas::TextSlantOf(box, r));
            } else {
                const uint8_t kept = box.FMozi_No;
                box.FMozi_No = r.no;
                if constexpr (direct2d)
                    box.Mozi2d(r.mx1, r.my1, r.mx2, r.my2, r.kakudo, f.str, 0, 0, canvas);
                else
                    box.Mozi2(r.mx1, r.my1, r.mx2, r.my2, r.kakudo, f.str, 0, 0, canvas);
                box.FMozi_No = kept;
            }
            break;
        default:
            break;
        }
    }
}

} // namespace

TSunpoobj* SunpoviewOf(TcadBox& box)
{
    auto* holder = dynamic_cast<SunpoviewObject*>(box.Sunpoview.get());
    return holder ? &holder->obj : nullptr;
}

TSunpoobj& NewSunpoview(TcadBox& box, double Kaku, double scale)
{
    const TpointDblDbl& a = box.Sun_sen1;
    const TpointDblDbl& b = box.Sun_sen2;
    auto holder = std::make_unique<SunpoviewObject>(
        a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, Kaku, scale, box.FMyMoziRetu,
        box.SunPo.Spo_SenNo, box.SunPo.Spo_TenNo, box.SunPo.Spo_strNo);
    TSunpoobj& obj = holder->obj;
    box.Sunpoview = std::move(holder);
    return obj;
}

double SunpoKakudo(const TcadBox& box)
{
    return AngleNormalize(box.SunPo.H_kakudo + box.SunPo.Zikukaku);
}

// ---- Reference lines ----

TpointDblDbl Sunposen_KizyunSen(const TcadBox& box, double x, double y, double angle)
{
    if (angle == 0 || angle == 180)
        return {box.left_x, y, box.Right_x, y};
    if (angle == 90 || angle == 270)
        return {x, box.left_y, x, box.Right_y};
    double d = std::fabs(box.left_x - x);
    // A point on the left edge would give a line of no length, and so no
    // direction for the dimension object's feet: it reaches the right edge.
    if (d == 0)
        d = std::fabs(box.Right_x - x);
    if (std::fabs(AngleNormalize(angle)) <= 1e-6)
        return {x, y, x + d, y};
    return {x, y, x + d * std::cos(angle * kDegToRad), y + d * std::sin(angle * kDegToRad)};
}

TpointDblDbl Sunposen_KankakuSen(const TcadBox& box, const TpointDblDbl& line, bool byDirection,
                                 double px, double py, double qx, double qy)
{
    double t;
    if (byDirection) {
        const double phi = VectorAngleDeg(qx, qy, px, py);
        t = (phi >= 45 && phi < 225) ? box.SunPo.Su_kankaku : -box.SunPo.Su_kankaku;
    } else {
        t = box.Hiki_LRHan ? box.SunPo.Su_kankaku1 : box.SunPo.Su_kankaku;
    }
    // A: moved to the right of the line's direction for a positive spacing;
    // B: to the left.
    const TpointDblDbl A = SegOffset(0, line.x1, line.y1, line.x2, line.y2, t);
    const TpointDblDbl B = SegOffset(1, line.x1, line.y1, line.x2, line.y2, t);
    double ax = 0, ay = 0, bx = 0, by = 0;
    if (!PerpFoot(ax, ay, A.x1, A.y1, A.x2, A.y2, px, py) ||
        !PerpFoot(bx, by, B.x1, B.y1, B.x2, B.y2, px, py))
        return A;
    return PointDistance(px, py, ax, ay) <= PointDistance(px, py, bx, by) ? A : B;
}

// ---- The mode's handlers ----

void Sunposen_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    _M_button button = _M_button::none;
    TakeTextClickButton(button, Shift);
    box.S_button = _M_button::none;
    double x = X, y = Y;
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        if (button == _M_button::SL) {
            // One change of a value, then back here.
            box.All_Esc(false);
            box.FButonType = dtSunpochiHen;
            box.Ataini_iko = true;
            box.FB_Switch = _Bswitch::_off;
            return;
        }
        if (button != _M_button::L && button != _M_button::R && button != _M_button::SR)
            return;
        if (SenTanZaSokutei(*box.MyDraw1, x, y, box.Fbairitu, 0, box.GridLines()))
            box.HitTen_Mark(x, y, 0);
        TakeStartPoint(box, x, y, button == _M_button::L);
        break;
    case _Bswitch::on1:
        if (button == _M_button::L) {
            TakeEndPoint(box, x, y);
            break;
        }
        if (button != _M_button::R && button != _M_button::SR)
            return;
        if (SnapWithReferenceLines(box, x, y)) {
            box.HitTen_Mark(x, y, 0);
            TakeEndPoint(box, x, y);
            if (button == _M_button::SR)
                box.Sun_sen2 = Sunposen_KankakuSen(box, box.Sun_sen2, true, box.SunP2.x,
                                                   box.SunP2.y, box.SunP1.x, box.SunP1.y);
        } else {
            const double spacing =
                box.Hiki_LRHan ? box.SunPo.Su_kankaku1 : box.SunPo.Su_kankaku;
            if (spacing == 0)
                return;
            const Tpointdbl p = WithOffset(box, x, y);
            box.SunP2 = {p.x, p.y};
            box.Sun_sen2 = Sunposen_KankakuSen(box, box.Sun_sen1, false, p.x, p.y, box.SunP1.x,
                                               box.SunP1.y);
        }
        break;
    case _Bswitch::on2:
    case _Bswitch::on3: {
        if (button != _M_button::L && button != _M_button::R)
            return;
        if (!SnapWithReferenceLines(box, x, y))
            return;
        box.HitTen_Mark(x, y, 0);
        const Tpointdbl p = WithOffset(box, x, y);
        if (button == _M_button::L)
            box.Dstart = p;
        box.Dold = p;
        break;
    }
    default:
        return;
    }
    box.S_button = button;
}

void Sunposen_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        TextClickMove(box, Shift, box.FButonType, X, Y,
                      QStringLiteral(u"寸法線開始点指示    [左クリック（自由）：右クリック（点読取り）]"));
        return;
    case _Bswitch::on1:
        TextClickMove(box, Shift, box.FButonType, X, Y,
                      QStringLiteral(u"寸法線終了点指示    [左クリック（自由）：右クリック（点読取り）]"));
        return;
    default:
        TextClickMove(
            box, Shift, box.FButonType, X, Y,
            QStringLiteral(u"寸法点指示    [2点目以降-＞左クリック（個別）：右クリック（連続）]"));
        return;
    }
}

void Sunposen_Up(TcadBox& box, ShiftState, double, double)
{
    const _M_button button = box.S_button;
    if (button == _M_button::none)
        return;
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        box.FB_Switch = _Bswitch::on1;
        DrawReferenceLine(box, box.Sun_sen1, kStartLineType, kSilver);
        return;
    case _Bswitch::on1:
        DrawReferenceLine(box, box.Sun_sen2, kEndLineType, kGray);
        if (!SunpoviewOf(box))
            NewSunpoview(box, SunpoKakudo(box), box.FGrupe_Scale[box.FWriteGrupe_No & 15]);
        box.FB_Switch = _Bswitch::on2;
        return;
    case _Bswitch::on2:
        if (!SunpoviewOf(box))
            return;
        if (button == _M_button::L) {
            MeasuredPointUp(box, true);
            box.FB_Switch = _Bswitch::on3;
        } else if (button == _M_button::R) {
            MeasuredPointUp(box, false);
        }
        return;
    case _Bswitch::on3:
        if (!SunpoviewOf(box))
            return;
        MeasuredPointUp(box, false);
        box.FB_Switch = _Bswitch::on2;
        return;
    default:
        return;
    }
}

void SunpoMoziHenko(TcadBox& box)
{
    if (TSunpoobj* view = SunpoviewOf(box))
        view->MozisyuHen(box.SunPo.Spo_strNo);
}

void Sunposen_PickHandBack(TcadBox& box, double x, double y)
{
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        TakeStartPoint(box, x, y, true);
        box.S_button = _M_button::L;
        break;
    case _Bswitch::on1:
        TakeEndPoint(box, x, y);
        box.S_button = _M_button::L;
        break;
    default: {
        const Tpointdbl p = WithOffset(box, x, y);
        box.Kold = box.Dold = p;
        box.FB_Switch = _Bswitch::on2;
        box.S_button = _M_button::R;
        break;
    }
    }
    Sunposen_Up(box, ShiftState(), x, y);
}

// ---- Commit ----

void Sunpo_Kakutei(TcadBox& box, uint8_t grp, uint8_t lay)
{
    const Sbuttontype mode = box.FButonType;
    if (mode != dtsunposen && mode != dtSunpochi && mode != dtSunpochiHen)
        return;
    TSunpoobj* view = SunpoviewOf(box);
    if (!view || view->ikaime)
        return;
    const std::vector<RSundata>& pieces = view->ZaSun();
    if (mode == dtsunposen && pieces.size() <= 3)
        return;

    Tdrawinp& store = *box.MyDraw1;
    if (mode != dtSunpochiHen)
        store.BeginOperation();
    const bool temporary = box.SunPo.damy;
    const bool textStored = !(mode == dtsunposen && temporary);
    const uint8_t textGrp = mode == dtSunpochiHen ? grp : box.FWriteGrupe_No;
    const uint8_t textLay = mode == dtSunpochiHen ? lay : box.FWriteReiya_No;
    const uint8_t style = model::SunpoStyleNo(box.SunPo.Spo_strNo);

    // The newest group, from the last piece back to its marker; the figures
    // reach the drawing in that order.
    std::vector<Committed> figures;
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        const RSundata& p = *it;
        if (p.typ == SundataMarker)
            break;
        Committed f;
        Rdata& r = f.rec;
        r.col = p.col;
        r.glp = box.FWriteGrupe_No;
        r.lay = box.FWriteReiya_No;
        switch (p.typ) {
        case SundataLine:
            // A line of no coordinates at all stands for no figure.
            if (p.x1 == 0 && p.y1 == 0 && p.x2 == 0 && p.y2 == 0)
                continue;
            r.ztyp = DrSen;
            r.typ = 1;
            r.x1 = p.x1;
            r.y1 = p.y1;
            r.x2 = p.x2;
            r.y2 = p.y2;
            break;
        case SundataPoint:
            r.ztyp = DrTen;
            r.typ = 1;
            r.tx1 = p.x1;
            r.ty1 = p.y1;
            break;
        case SundataValue:
            r.ztyp = DrMozi;
            r.typ = 0;
            r.glp = textGrp;
            r.lay = textLay;
            r.mx1 = p.x1;
            r.my1 = p.y1;
            r.mx2 = p.x2;
            r.my2 = p.y2;
            r.kakudo = p.kaku;
            r.no = style;
            r.y_t = 0;
            f.str = p.str;
            f.stored = textStored && !p.str.isEmpty();
            if (f.stored) {
                MoziData_Add2(box, r, p.str, store, false);
                r.s = store.Fdata[static_cast<size_t>(store.Fdata.Count() - 1)].s;
            }
            box.Gamen_Msg(QStringLiteral(" ") + p.str, false);
            break;
        default:
            continue;
        }
        if (r.ztyp != DrMozi) {
            f.stored = !temporary;
            if (f.stored)
                store.data_add(r);
        }
        figures.push_back(std::move(f));
    }

    const bool drawn2d = box.FDi2D_han && box.Direct2DPass([&](platform::Direct2DCanvas& d2) {
        d2.Pen.Mode = platform::pmCopy;
        DrawCommitted(box, d2, figures);
    });
    if (!drawn2d) {
        box.FCanvas.Pen.Mode = platform::pmCopy;
        DrawCommitted(box, box.FCanvas, figures);
    }
    box.FCanvas.Pen.Width = 1;
}

// ---- Redraw and cancel ----

void Sunposen_View(TcadBox& box)
{
    if (box.FButonType != dtsunposen || !ReferenceLineStep(box))
        return;
    // The stored ends become those of this view. The redraw calls this on
    // its GDI path only, where SenToss2dd draws on the GDI canvas too.
    if (canvas::redraw::ExtendThroughView(box, box.Sun_sen1))
        DrawReferenceLine(box, box.Sun_sen1, kStartLineType, kSilver);
    if (MeasuredStep(box) && canvas::redraw::ExtendThroughView(box, box.Sun_sen2))
        DrawReferenceLine(box, box.Sun_sen2, kEndLineType, kGray);
}

void Sunposen_esc(TcadBox& box)
{
    if (box.FButonType != dtsunposen)
        return;
    const TpointDblDbl none{0, 0, 0, 0};
    if (box.Sun_sen1.x1 == 0 && box.Sun_sen1.y1 == 0 && box.Sun_sen1.x2 == 0 &&
        box.Sun_sen1.y2 == 0)
        return;
    auto erase = [&](TpointDblDbl l) {
        box.FCanvas.Pen.Mode = platform::pmCopy;
        box.SenToss2dd(l.x1, l.y1, l.x2, l.y2, 1, 2, box.Color);
        // Whatever lay under the line comes back at the next paint: the band
        // round it is marked from beyond the view on one side to beyond it
        // on the other (a segment ending on the view's edges would not
        // count as crossing it).
        const double dx = l.x2 - l.x1, dy = l.y2 - l.y1, len2 = dx * dx + dy * dy;
        if (!(len2 > 0))
            return;
        // u: where the line passes nearest the view's corner; the band runs
        // two view diagonals either way from there.
        const double u = ((box.left_x - l.x1) * dx + (box.left_y - l.y1) * dy) / len2;
        const double reach =
            2 * std::hypot(box.Right_x - box.left_x, box.Right_y - box.left_y) / std::sqrt(len2);
        box.SenHani_Saisakuga(l.x1 + (u - reach) * dx, l.y1 + (u - reach) * dy,
                              l.x1 + (u + reach) * dx, l.y1 + (u + reach) * dy);
    };
    if (ReferenceLineStep(box))
        erase(box.Sun_sen1);
    if (MeasuredStep(box))
        erase(box.Sun_sen2);
    box.FCanvas.Pen.Width = 1;
    box.Sun_sen1 = none;
    box.Sun_sen2 = none;
    // The start point and every measured point read with a snap are marked.
    box.EraseSnapMarkers();
    box.Sunpoview.reset();
}
