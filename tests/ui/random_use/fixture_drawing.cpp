#include "fixture_drawing.h"

#include "canvas/tcadbox.h"
#include "model/rdata.h"
#include "model/tdrawinp.h"
#include "ui/mainwindow/main_window.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace random_use {

namespace {

// The view's rectangle, for placing figures by fractions of it.
struct ViewFrame {
    double x0, y0, w, h;
    double x(double f) const { return x0 + w * f; }
    double y(double f) const { return y0 + h * f; }
};

void Solid(Tdrawinp& store, double ax, double ay, double bx, double by, double cx, double cy,
           uint8_t half)
{
    Rdata s;
    s.ztyp = Drsankaku;
    s.col = 5;
    s.typ = 1;
    s.px1 = ax, s.py1 = ay, s.px2 = bx, s.py2 = by, s.px3 = cx, s.py3 = cy;
    s.pflg1 = half;
    store.data_add(s);
}

// Lines at 45 degrees, `pitch` apart, inside the rectangle: the hatch's lines.
void Hatch(TcadBox& b, double x0, double y0, double x1, double y1, double pitch)
{
    Tdrawinp& store = *b.MyDraw1;
    for (double c = y0 - x1 + pitch; c < y1 - x0; c += pitch) {
        const double from = std::max(x0, y0 - c);
        const double to = std::min(x1, y1 - c);
        if (to > from)
            b.SenData_Add2(store, from, from + c, to, to + c, 1, 4, 0, 2, 0, 0);
    }
}

// A horizontal dimension of the stretch a-b at height y, its line `below`
// under it: the dimension line, the two extension lines, the end points and
// the value centred over the line.
void Dimension(TcadBox& b, double ax, double bx, double y, double below, const QString& value)
{
    Tdrawinp& store = *b.MyDraw1;
    const double dy = y - below;
    b.SenData_Add2(store, ax, dy, bx, dy, 1, 1, 0, 3, 0, 1);
    b.SenData_Add2(store, ax, y, ax, dy - below / 4, 1, 1, 0, 3, 0, 0);
    b.SenData_Add2(store, bx, y, bx, dy - below / 4, 1, 1, 0, 3, 0, 0);
    b.Ten_Add2(store, ax, dy, 1, 3, 0);
    b.Ten_Add2(store, bx, dy, 1, 3, 0);
    b.MoziFGaibuAdd((ax + bx) / 2, dy + below / 10, 0, value, 1, 0, 3, 0);
}

} // namespace

bool WriteFixtureDrawing(ui::TFRycad1& w, const QString& path)
{
    TcadBox& b = *w.cadBox1;
    Tdrawinp& store = *b.MyDraw1;
    for (auto& g : store.FRead_Check)
        g.fill(LayerEditable);
    const ViewFrame v{b.left_x, b.left_y, b.Right_x - b.left_x, b.Right_y - b.left_y};

    // Lines of every line type and several pens, a rectangle and a slanted one.
    for (int i = 0; i < 9; ++i)
        b.SenData_Add2(store, v.x(0.05), v.y(0.1 + 0.03 * i), v.x(0.3), v.y(0.1 + 0.03 * i),
                       static_cast<uint8_t>(i + 1), static_cast<uint8_t>(i % 8 + 1), 0, 0, 0,
                       i == 0);
    b.SenData_Add2(store, v.x(0.05), v.y(0.45), v.x(0.3), v.y(0.7), 1, 2, 0, 0, 0, 1);
    b.Box_Add(store, v.x(0.35), v.y(0.1), v.x(0.55), v.y(0.3));
    b.BoxSen_Add(store, 0, v.x(0.6), v.y(0.1), v.x(0.75), v.y(0.25), 30);

    // A circle, an arc, an ellipse and an elliptic arc, on layer 1.
    const double r = v.h * 0.08;
    b.EnData_Add2(store, v.x(0.45), v.y(0.5), r, 1, 0, 360, 0, 1, 3, 1, 1);
    b.EnData_Add2(store, v.x(0.45), v.y(0.5), r * 1.5, 1, 30, 160, 0, 1, 3, 1, 0);
    b.EnData_Add2(store, v.x(0.7), v.y(0.5), r, 0.5, 0, 360, 20, 2, 6, 1, 0);
    b.EnData_Add2(store, v.x(0.7), v.y(0.5), r * 1.4, 0.6, 200, 340, 20, 1, 6, 1, 0);

    // Points, texts across, turned and upright.
    for (int i = 0; i < 4; ++i)
        b.Ten_Add2(store, v.x(0.85 + 0.03 * i), v.y(0.1 + 0.05 * i), 2, 0, i == 0);
    b.MoziFGaibuAdd(v.x(0.05), v.y(0.8), 0, QStringLiteral("平面図 1/100"), 3, 0, 0, 0);
    b.MoziFGaibuAdd(v.x(0.35), v.y(0.8), 30, QStringLiteral("GL+1500"), 2, 0, 0, 0);
    b.MoziFGaibuAdd(v.x(0.9), v.y(0.9), 0, QStringLiteral("縦書き"), 4, 0, 0, 1);

    // A dimension, a hatch in a rectangle, a solid square in two halves.
    b.SenData_Add2(store, v.x(0.35), v.y(0.65), v.x(0.6), v.y(0.65), 1, 1, 0, 0, 0, 1);
    Dimension(b, v.x(0.35), v.x(0.6), v.y(0.65), v.h * 0.05, QStringLiteral("2,500"));
    b.Box_Add(store, v.x(0.75), v.y(0.6), v.x(0.95), v.y(0.8));
    Hatch(b, v.x(0.75), v.y(0.6), v.x(0.95), v.y(0.8), v.h * 0.02);
    store.BeginOperation();
    Solid(store, v.x(0.8), v.y(0.3), v.x(0.9), v.y(0.3), v.x(0.9), v.y(0.4), SolidFirstHalf);
    Solid(store, v.x(0.8), v.y(0.3), v.x(0.9), v.y(0.4), v.x(0.8), v.y(0.4), SolidSecondHalf);

    // Group 1 at another scale, with a line and a circle of its own.
    b.FGrupe_Scale[1] = 50;
    b.FWriteGrupe_No = 1;
    b.SenData_Add2(store, v.x(0.1), v.y(0.9), v.x(0.25), v.y(0.95), 1, 1, 1, 0, 0, 1);
    b.EnData_Add2(store, v.x(0.6), v.y(0.9), r / 2, 1, 0, 360, 0, 1, 1, 0, 0);
    b.FWriteGrupe_No = 0;
    return w.File_Save_Henkan(path);
}

bool WriteBatchSources(ui::TFRycad1& w, const QString& drawing, const QString& folder,
                       QStringList& texts)
{
    QDir().mkpath(folder);
    if (!w.File_Open_Henkan(drawing))
        return false;
    const Tdrawinp& store = *w.cadBox1->MyDraw1;
    for (const Rdata& f : store.Fdata)
        if (f.ztyp == DrMozi && f.s >= 0 && f.s < store.FStrList.size() && !store.FStrList[f.s].isEmpty())
            texts << store.FStrList[f.s];
    texts.removeDuplicates();
    for (const char* kind : {"ryj", "jww", "jwc"}) {
        const QString suffix = QString::fromLatin1(kind);
        const QString plan = folder + QStringLiteral("/plan.") + suffix;
        if (!w.File_Save_Henkan(plan))
            return false;
        QFile read(plan);
        if (!read.open(QIODevice::ReadOnly))
            return false;
        QByteArray bytes = read.readAll();
        // Past its header the damage lands in the records, where a reader
        // that trusts a count or a length reads beyond the end.
        bytes.truncate(bytes.size() * 3 / 5);
        for (qsizetype i = bytes.size() / 3; i < bytes.size(); i += 97)
            bytes[i] = char(0xff);
        QFile damaged(folder + QStringLiteral("/damaged.") + suffix);
        QFile empty(folder + QStringLiteral("/empty.") + suffix);
        if (!damaged.open(QIODevice::WriteOnly) || damaged.write(bytes) != bytes.size() ||
            !empty.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

} // namespace random_use
