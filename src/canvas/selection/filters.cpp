// The erase and selection filter: which pens, line types, text styles, point
// colours and text contents a range, a pick or an erase may take. The kind
// members are read by the marking routines themselves.

#include "canvas/tcadbox.h"
#include "kernel/strings.h"

#include <QStringList>

bool TcadBox::SyoukyoCol_Check(uint8_t col, uint8_t typ) const
{
    const TSyoukyoTyp& f = SunPo.SyoukyoTyp;
    // Pens and line types outside the filter's range always pass.
    if (col >= 1 && col <= 10 && !f.test(SakLcol(col)))
        return false;
    if (typ >= 1 && typ <= 9 && !f.test(SakLStyle(typ)))
        return false;
    return true;
}

bool TcadBox::SyoukyoStyle_Check(uint8_t no) const
{
    return no >= 1 && no <= 60 && SunPo.SyoukyoTyp.test(SakLMozi(no));
}

bool TcadBox::SyoukyoTen_Check(uint8_t col) const
{
    return col >= 1 && col <= 10 && SunPo.SyoukyoTyp.test(SakLTen(col));
}

bool TcadBox::SyoukyoMozi_Check(const QString& text) const
{
    const QString& pattern = SunPo.MoziRetu3;
    if (!SunPo.SyoukyoTyp.test(SakMoziMei) || pattern.isEmpty())
        return true;
    // Words sit between double quotes; a pattern without one is one word.
    QStringList words = pattern.split(QLatin1Char('"'), Qt::KeepEmptyParts);
    for (QString& w : words)
        w = Trim(w);
    const bool quoted = words.size() > 1;
    const bool exclude = quoted && words.last() == QStringLiteral("#");
    if (exclude)
        words.removeLast();
    const QString t = Trim(text);
    const bool listed = words.contains(t, Qt::CaseSensitive);
    return exclude ? !listed : listed;
}
