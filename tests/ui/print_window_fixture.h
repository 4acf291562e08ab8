#pragma once
// The program's printer in the window tests of printing: one printer for the
// whole test program, so each case sets it back to what a new user finds.

#include "canvas/tcadbox.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "platform/printer_unit.h"
#include "ui/dialogs/print_dialogs.h"

#include <QApplication>
#include <QMarginsF>
#include <QPageSize>
#include <QString>

#include <algorithm>
#include <vector>

namespace printwindow {

// Into the PDF file `pdf` (empty: none named yet, as on a machine without a
// printer), A4 portrait at 300 dpi, margins of 10 mm.
inline void NewUsersPrinter(platform::TNkPrinter& printer, const QString& pdf)
{
    printer.SetPdfFile(pdf);
    printer.SetResolution(300);
    printer.SetPageSize(QPageSize(QPageSize::A4));
    printer.SetLandscape(false);
    printer.SetMargins(QMarginsF(10, 10, 10, 10));
}

// The drawings a long print or picture is tried on, smallest first: the
// first whose work outlasts the second the user waits (an optimised build
// prints 4 x 10^5 figures within it). RYCAD_LONG_PRINT_FIGURES sets the one
// size.
inline std::vector<int> LongPrintFigureCounts()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("RYCAD_LONG_PRINT_FIGURES", &ok);
    if (ok && n > 0)
        return {n};
    return {400000, 2000000};
}

// The progress window of a print or a picture while it is shown, or null.
inline ui::Tprichk* ShownProgress()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<ui::Tprichk*>(top); p && p->isVisible())
            return p;
    return nullptr;
}

// `n` figures within the placed print frame of the canvas: lines mostly,
// every 20th a circle, every 50th a text.
inline void FillFrame(TcadBox& cad, int n)
{
    const double x0 = std::min(cad.Pleft_x, cad.PRight_x), x1 = std::max(cad.Pleft_x, cad.PRight_x);
    const double y0 = std::min(cad.Pleft_y, cad.PRight_y), y1 = std::max(cad.Pleft_y, cad.PRight_y);
    Tdrawinp& store = *cad.MyDraw1;
    for (int i = 0; i < n; ++i) {
        const double u = double(i % 997) / 997, v = double(i % 991) / 991;
        const double x = x0 + (x1 - x0) * u, y = y0 + (y1 - y0) * v;
        if (i % 50 == 0) {
            Rdata t = storetest::Text(store, QStringLiteral("T%1").arg(i));
            t.mx1 = x, t.my1 = y, t.mx2 = x + 5, t.my2 = y;
            store.Fdata.push_back(t);
        } else if (i % 20 == 0) {
            store.Fdata.push_back(storetest::Circle(x, y, 3));
        } else {
            store.Fdata.push_back(storetest::Line(x, y, x + (x1 - x0) * 0.01, y + (y1 - y0) * 0.02));
        }
    }
}

} // namespace printwindow
