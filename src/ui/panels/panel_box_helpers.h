#pragma once
// Small steps the panels share: a control's hint, an angle folded once.

#include <QStringView>
#include <QWidget>

namespace ui {

// The hint as tool tip and in the status bar.
inline void Hint(QWidget* w, QStringView hint)
{
    w->setToolTip(hint.toString());
    w->setStatusTip(hint.toString());
}

// A hint that shows in the status bar only, with no tool tip.
inline void BarHint(QWidget* w, QStringView hint)
{
    w->setToolTip(QString());
    w->setStatusTip(hint.toString());
}

// A hint as the forms write it: one that begins with a vertical bar has no
// tool tip and shows the rest in the status bar only.
inline void PanelHint(QWidget* w, QStringView hint)
{
    if (hint.startsWith(u'|'))
        BarHint(w, hint.mid(1));
    else
        Hint(w, hint);
}

// An angle brought into [0, 360) by one step.
inline double FoldOnce(double a)
{
    if (a >= 360)
        return a - 360;
    if (a < 0)
        return a + 360;
    return a;
}

} // namespace ui
