#include "commands/area/floor_area_commands.h"

#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/area/area_command_input.h"
#include "commands/area/floor_area_object.h"
#include "commands/area/result_table_handover.h"
#include "commands/draw/point_input.h"
#include "commands/text/attribute_pick.h"
#include "commands/text/text_tidy_commands.h"
#include "model/tdrawinp.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// WM_USER + 106: a shape got its second corner, or a circle or an arc was
// taken; the panel offers "結果出力" and "BACK".
constexpr int kShapeBegun = 106;

// The sign's mark is an ellipse this flat, on screen and in the drawing.
constexpr double kMarkFlattening = 0.7;

// The status prompt by step (rows) and kind (columns); none leaves the
// prompt as it was.
constexpr const char16_t* kPrompts[4][3] = {
    {u"四角形　1点目指示    [左クリック：右クリック（点読取り）]",
     u"三角形　1点目指示    [左クリック：右クリック（点読取り）]",
     u"円または、円弧指示"},
    {u"四角形　2点目指示    [左クリック：右クリック（点読取り）]",
     u"三角形　2点目指示    [左クリック：右クリック（点読取り）]",
     nullptr},
    {u"四角形　3点目指示    [左クリック：右クリック（点読取り）]",
     u"三角形　3点目指示    [左クリック：右クリック（点読取り）]",
     nullptr},
    {u"四角形　4点目指示    [左クリック：右クリック（点読取り）]",
     u"四角形　4点目指示    [左クリック：右クリック（点読取り）]",
     u"四角形　4点目指示    [左クリック：右クリック（点読取り）]"},
};

// The floor area as the canvas holds it.
class YukaMenHolder : public CommandObject {
public:
    YukaMenHolder(uint8_t grp, uint8_t lay, double scale, const TRRmoziretu2& styles,
                  uint8_t style)
        : obj(grp, lay, scale, styles, style, style)
    {
    }
    TYukaMenobj obj;
};

TYukaMenobj& YukaMenFor(TcadBox& box)
{
    if (TYukaMenobj* o = YukaMenOf(box))
        return *o;
    auto h = std::make_unique<YukaMenHolder>(box.FWriteGrupe_No, box.FWriteReiya_No,
                                             box.FGrupe_Scale[box.FWriteGrupe_No & 15],
                                             box.FMyMoziRetu, box.FMozi_No);
    TYukaMenobj& o = h->obj;
    box.MyYukaMen = std::move(h);
    return o;
}

// What an item shows and the result output writes besides its sign and
// mark, the texts and lines in the order they are written.
struct ItemFigures {
    std::vector<const Rmoziko*> texts;
    std::vector<const RSendata*> lines;
    bool linesFirst = false;
};

ItemFigures FiguresOf(const RYukaData& e)
{
    switch (e.KType) {
    case YukaSikaku:
        switch (e.Box_Type) {
        case YukaRectangle: return {{&e.Yokostr, &e.Tatestr}, {}, false};
        case YukaTrapezoid: return {{&e.Yokostr, &e.Tatestr, &e.Tate2str}, {&e.YaSen}, true};
        default:
            return {{&e.Yokostr, &e.Tatestr, &e.Tate2str}, {&e.YaSen, &e.YaSen2, &e.YaSen3}, true};
        }
    case YukaSankaku: {
        // A right triangle's legs are its sides: it has no height line.
        const bool height = std::fabs(e.YaSen.x1 - e.YaSen.x2) >= 1e-5 ||
                            std::fabs(e.YaSen.y1 - e.YaSen.y2) >= 1e-5;
        ItemFigures f{{&e.Yokostr, &e.Tatestr}, {}, true};
        if (height)
            f.lines.push_back(&e.YaSen);
        return f;
    }
    case YukaEn:
        if (e.Box_Type == YukaSegment)
            return {{&e.Yokostr, &e.Tatestr, &e.Ekakustr, &e.Tate2str},
                    {&e.YaSen, &e.YaSen2, &e.YaSen3, &e.YaSen4},
                    false};
        return {{&e.Yokostr}, {&e.YaSen}, false};
    default: return {};
    }
}

void MarkPen(TcadBox& box) { CopyPen(box, box.Pen_color[box.FPencol]); }

// ---- The result output's figures: one operation, shown by the next full
// redraw ----

void WriteText(TcadBox& box, const Rmoziko& m)
{
    Rmoziko t = m;
    t.typ = 1;
    t.glp = box.FWriteGrupe_No;
    t.lay = box.FWriteReiya_No;
    MoziKeka_Touroku(box, t);
}

void WriteLine(TcadBox& box, const RSendata& l)
{
    box.SenData_Add3(*box.MyDraw1, l.x1, l.y1, l.x2, l.y2, l.typ, box.FPencol, box.FWriteGrupe_No,
                     box.FWriteReiya_No, 0, 0);
}

void WriteMark(TcadBox& box, const Renkodata& e)
{
    box.EnData_Add2(*box.MyDraw1, e.x, e.y, e.r, kMarkFlattening, e.kaisikaku, e.syurokaku,
                    e.katamuki, 1, box.FPencol, box.FWriteReiya_No, 0);
}

// The shape of the points taken becomes an item. The marks of its corners
// go: they are XOR marks, and the next shape's corner read at one of them
// would wipe it instead of marking its own.
void FinishFloorShape(TcadBox& box, uint8_t kind)
{
    box.FB_Switch = _Bswitch::_off;
    box.EraseSnapMarkers();
    YukaMenFor(box).Add(box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y, box.Kold.x, box.Kold.y,
                        box.Mold.x, box.Mold.y, kind);
    YukaMen_View(box);
}

} // namespace

TYukaMenobj* YukaMenOf(TcadBox& box)
{
    auto* h = dynamic_cast<YukaMenHolder*>(box.MyYukaMen.get());
    return h ? &h->obj : nullptr;
}

void Yuka_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    double x = X, y = Y;
    if (box.FB_Switch == _Bswitch::_off)
        box.Sold = {X, Y};
    if (!ReadAreaPoint(box, Shift, x, y))
        return;
    switch (box.FB_Switch) {
    case _Bswitch::_off: box.Dstart = box.Dold = box.Kold = box.Mold = {x, y}; break;
    case _Bswitch::on1: box.Dold = {x, y}; break;
    case _Bswitch::on2: box.Kold = {x, y}; break;
    default: box.Mold = {x, y}; break;
    }
    box.HitTen_Mark(x, y, 0);
}

void Yuka_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        box.S_button = _M_button::none;
        return;
    }
    if (!Shift.empty() && !Shift.is(ssShift) && !Shift.is(ssCtrl))
        return;
    const int step = static_cast<int>(box.FB_Switch);
    const uint8_t kind = box.SunPo.YukaMenType;
    if (step > 3 || kind > 2 || !kPrompts[step][kind])
        return;
    box.Msg(QString::fromUtf16(kPrompts[step][kind]));
}

void Yuka_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    // The press is taken: a later release without a press of its own (a
    // middle click) must not take its point again.
    box.S_button = _M_button::none;
    const uint8_t kind = box.SunPo.YukaMenType;
    switch (box.FB_Switch) {
    case _Bswitch::_off: {
        TYukaMenobj& o = YukaMenFor(box);
        if (kind != YukaEn) {
            box.FB_Switch = _Bswitch::on1;
            return;
        }
        // The point read on a circle begins no shape: its mark goes
        // whether a circle is taken or not.
        box.EraseSnapMarkers();
        // The figure nearest to the click itself, not to the point read.
        if (Zokusei_Hit(box, 0, box.Sold.x, box.Sold.y) != 1 ||
            box.SunPo.ZokuSeiData.ztyp != Dren) {
            box.services.prompt().Gamen_Msg(box, QStringLiteral(u"円無し"), false);
            return;
        }
        const size_t items = o.YukaData().size();
        o.EnAdd(box.Sold.x, box.Sold.y, box.SunPo.ZokuSeiData, YukaEn);
        YukaMen_View(box);
        // A circle or an arc taken is an item like a finished shape: were
        // the panel not told, it could be neither put out nor taken back.
        if (o.YukaData().size() > items)
            box.PostNotification(kShapeBegun);
        return;
    }
    case _Bswitch::on1:
        box.FB_Switch = _Bswitch::on2;
        box.PostNotification(kShapeBegun);
        return;
    case _Bswitch::on2:
        if (kind == YukaSankaku)
            FinishFloorShape(box, YukaSankaku);
        else
            box.FB_Switch = _Bswitch::on3;
        return;
    default:
        FinishFloorShape(box, kind);
        return;
    }
}

void YukaMen_View(TcadBox& box)
{
    TYukaMenobj* o = YukaMenOf(box);
    if (!o || box.FButonType != dtYuka)
        return;
    for (const RYukaData& e : o->YukaData()) {
        MarkPen(box);
        const Renkodata& m = e.FugoEn;
        box.Arcd2(m.x, m.y, m.r, kMarkFlattening, m.kaisikaku, m.syurokaku, m.katamuki, 1,
                  box.FCanvas);
        MarkPen(box);
        DrawAreaText(box, e.Fugostr);
        const ItemFigures f = FiguresOf(e);
        for (const Rmoziko* t : f.texts) {
            MarkPen(box);
            DrawAreaText(box, *t);
        }
        MarkPen(box);
        for (const RSendata* l : f.lines)
            box.SenTos(l->x1, l->y1, l->x2, l->y2, l->typ, box.FCanvas);
    }
}

void YukaMen_esc(TcadBox& box)
{
    if (box.FButonType != dtYuka || !YukaMenOf(box))
        return;
    box.MyYukaMen.reset();
    box.FB_Switch = _Bswitch::_off;
    if (box.host)
        box.host->invalidateAll();
}

void YukaMen_Hozon(TcadBox& box)
{
    TYukaMenobj* o = YukaMenOf(box);
    if (!o || box.FButonType != dtYuka)
        return;
    BeginResultOutput(box);
    for (const RYukaData& e : o->YukaData()) {
        WriteText(box, e.Fugostr);
        WriteMark(box, e.FugoEn);
        const ItemFigures f = FiguresOf(e);
        if (f.linesFirst)
            for (const RSendata* l : f.lines)
                WriteLine(box, *l);
        for (const Rmoziko* t : f.texts)
            WriteText(box, *t);
        if (!f.linesFirst)
            for (const RSendata* l : f.lines)
                WriteLine(box, *l);
    }
    o->HyouSakuZu();
    HandResultTable(box, o->HyouData(), o->HyouStrData(), TablePen::Current);
    box.MyDraw1->sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu,
                                false);
    box.MyYukaMen.reset();
    // A shape begun is dropped, and the marks of its corners with it.
    box.FB_Switch = _Bswitch::_off;
    box.EraseSnapMarkers();
    box.S_button = _M_button::none;
}

void YukaMen_Back(TcadBox& box)
{
    TYukaMenobj* o = YukaMenOf(box);
    if (!o)
        return;
    o->Back();
    box.S_button = _M_button::none;
    box.Paint_original(false);
    // The shape begun goes on: the redraw took the marks of the corners it
    // has off, they come back.
    const Tpointdbl taken[] = {box.Dstart, box.Dold, box.Kold};
    const int count = std::min(static_cast<int>(box.FB_Switch), 3);
    for (int i = 0; i < count; ++i)
        box.HitTen_Mark(taken[i].x, taken[i].y, 0);
}
