#pragma once
// Small steps the panels take on their value boxes and buttons.

#include "kernel/format.h"
#include "ui/controls/pair_value_box.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringView>
#include <QWidget>

namespace ui {

// The hint as tool tip and in the status bar.
inline void Hint(QWidget* w, QStringView hint)
{
    w->setToolTip(hint.toString());
    w->setStatusTip(hint.toString());
}

inline void SelectAndFocus(QComboBox* box)
{
    if (QLineEdit* edit = box->lineEdit())
        edit->selectAll();
    if (!box->hasFocus())
        box->setFocus();
}

// The pair shown ("%g,%g") and committed to the box's history.
inline void CommitPair(TComboBCalc* box, double x, double y)
{
    box->setEditText(Format("%g,%g", x, y));
    box->Atai_Set();
    box->Anser_B = x;
    box->Anser_H = y;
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
