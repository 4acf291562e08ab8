// What the twelve steel workers share: the member-name label, the plan and
// elevation strips and the placed cross-section. Each worker takes the first
// of these that applies: the name when BuzaiMeiHan is 1, then the strip of
// display type 1 (plan) or 2 (elevation), else its cross-section.

#include "commands/members/figures/member_figure_object.h"

#include "kernel/format.h"
#include "model/command_settings.h"


bool TBuzaidanmenobj::SteelName(QStringView pattern, std::initializer_list<double> values)
{
    if (BuzaiSettei.BuzaiMeiHan != 1)
        return false;
    // Each "%g" in turn takes the next size in real millimetres.
    QString text;
    qsizetype from = 0;
    for (double v : values) {
        const qsizetype at = pattern.indexOf(u"%g", from);
        if (at < 0)
            break;
        text += pattern.mid(from, at - from);
        text += Format(QStringLiteral("%g"), v * Scale);
        from = at + 2;
    }
    text += pattern.mid(from);
    FBStrData.clear();
    FBStrData.append(text);
    FBuzaiData.assign(1, Rdata{});
    BuzaiKitenIchi();
    FugoMoziSaku(FBuzaiData[0], text, px1 + Ki_x, py1 + Ki_y, katamuki, 0, FugoKitenNo(),
                 BuzaiSettei.BuzaiMoziNo);
    return true;
}

void TBuzaidanmenobj::SteelStrip(double width, std::initializer_list<StripLine> lines)
{
    sh = width;
    sb = 10.0;
    BuzaiKitenIchi();
    Outline o;
    for (const StripLine& l : lines)
        o.line(0, l.o, 10, l.o, l.typ);
    PlaceOutline(o);
}

void TBuzaidanmenobj::SteelSection(Outline o, bool mirrors)
{
    BuzaiKitenIchi();
    if (mirrors && BuzaiSettei.BuzaiHanten != 0)
        o.Mirror(sb);
    PlaceOutline(o);
}
