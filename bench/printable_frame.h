#pragma once
// What the print benchmarks share: the program's printer onto an A4 PDF at
// 600 dpi, and a drawing whose print frame is the printable area, at 1/1, of
// such a printer.

#include "canvas/tcadbox.h"
#include "commands/print_frame/print_frame_geometry.h"
#include "platform/printer_unit.h"
#include "print/sheet_printers.h"

#include <QMarginsF>
#include <QPageSize>
#include <QString>

inline void SetUpA4Printer(platform::TNkPrinter& p, const QString& file)
{
    p.SetPdfFile(file);
    p.SetResolution(600);
    p.SetPageSize(QPageSize(QPageSize::A4));
    p.SetMargins(QMarginsF(10, 10, 10, 10));
}

// The frame of `b` placed over the printable area of the printer `setUp`
// makes (its probe written to `probeFile`), at 1/1.
inline void FrameThePrintableArea(TcadBox& b, void (*setUp)(platform::TNkPrinter&, const QString&),
                                  const QString& probeFile)
{
    platform::TNkPrinter probe;
    setUp(probe, probeFile);
    const QSize mm10 = probe.MMPageExtent();
    print::PrintSet(b, 600, 600, mm10.width() / 10.0, mm10.height() / 10.0, 1,
                    probe.PageExtent().height());
    b.SunPo.P_kiten = 2;
    PrintWaku_Keisan(b, b.Pleft_x, b.Pleft_y, b.PRight_x, b.PRight_y);
}
