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

// A hint of the form "short|long": the short part is the tool
// tip, the long part shows in the status bar; one that begins with the bar
// has no tool tip, one without a bar is both.
inline void PanelHint(QWidget* w, QStringView hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    if (bar < 0) {
        Hint(w, hint);
        return;
    }
    w->setToolTip(hint.left(bar).toString());
    w->setStatusTip(hint.mid(bar + 1).toString());
}

} // namespace ui
