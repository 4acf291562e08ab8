#include "platform/printer_unit.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace platform {

TNkPrinter::TNkPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // The canvas's origin is the printable corner, as the printer mapping
    // of the print frame assumes.
    printer_->setFullPage(false);
}

TNkPrinter::~TNkPrinter()
{
    if (printing_)
        EndDoc();
}

QStringList TNkPrinter::Printers() { return QPrinterInfo::availablePrinterNames(); }

QString TNkPrinter::PrinterName() const
{
    return printer_->outputFormat() == QPrinter::PdfFormat ? QString() : printer_->printerName();
}

void TNkPrinter::SetPrinterName(const QString& name)
{
    printer_->setOutputFileName(QString());
    printer_->setOutputFormat(QPrinter::NativeFormat);
    printer_->setPrinterName(name);
}

void TNkPrinter::SetPdfFile(const QString& fileName)
{
    if (fileName.isEmpty()) {
        printer_->setOutputFileName(QString());
        printer_->setOutputFormat(QPrinter::NativeFormat);
        return;
    }
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(fileName);
}

QString TNkPrinter::PdfFile() const { return printer_->outputFileName(); }

void TNkPrinter::SetResolution(int dpi) { printer_->setResolution(dpi); }

void TNkPrinter::SetPageSize(const QPageSize& size) { printer_->setPageSize(size); }

void TNkPrinter::SetLandscape(bool landscape)
{
    printer_->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void TNkPrinter::SetMargins(const QMarginsF& millimetres)
{
    printer_->setPageMargins(millimetres, QPageLayout::Millimeter);
}

QSize TNkPrinter::PageExtent() const
{
    const QRect r = printer_->pageLayout().paintRectPixels(printer_->resolution());
    return r.size();
}

QSize TNkPrinter::MMPageExtent() const
{
    const QRectF r = printer_->pageLayout().paintRect(QPageLayout::Millimeter);
    return QSize(int(std::lround(r.width() * 10)), int(std::lround(r.height() * 10)));
}

QSize TNkPrinter::PaperExtent() const
{
    return printer_->pageLayout().fullRectPixels(printer_->resolution()).size();
}

QPoint TNkPrinter::DPI() const
{
    const int r = printer_->resolution();
    return QPoint(r, r);
}

bool TNkPrinter::BeginDoc(const QString& title)
{
    if (printing_)
        EndDoc();
    printer_->setDocName(title);
    printer_->setCreator(title);
    if (!canvas_.begin(printer_.get()))
        return false;
    printing_ = true;
    return true;
}

bool TNkPrinter::Newpage()
{
    if (!printing_)
        return false;
    return printer_->newPage();
}

void TNkPrinter::EndDoc()
{
    if (!printing_)
        return;
    canvas_.end();
    printing_ = false;
}

} // namespace platform
