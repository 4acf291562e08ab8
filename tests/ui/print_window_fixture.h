#pragma once
// The program's printer in the window tests of printing: one printer for the
// whole test program, so each case sets it back to what a new user finds.

#include "platform/printer_unit.h"

#include <QMarginsF>
#include <QPageSize>
#include <QString>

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

} // namespace printwindow
