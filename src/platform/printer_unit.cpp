#include "platform/printer_unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    beginError_.clear();
    // The toolkit's file printer started without a file stays busy after
    // the failed start and takes no file name any more: it is not started.
    if (printer_->outputFormat() == QPrinter::PdfFormat && printer_->outputFileName().isEmpty()) {
        beginError_ = WhyNotBegun();
        return false;
    }
    printer_->setDocName(title);
    printer_->setCreator(title);
    if (!canvas_.begin(printer_.get())) {
        beginError_ = WhyNotBegun();
        return false;
    }
    printing_ = true;
    return true;
}

QString TNkPrinter::WhyNotBegun() const
{
    if (printer_->outputFormat() == QPrinter::NativeFormat) {
        const QString name = printer_->printerName();
        if (QPrinterInfo::printerInfo(name).isNull())
            return QStringLiteral("プリンタ %1 が見つかりません。").arg(name);
        return QStringLiteral("プリンタ %1 が印刷を受け付けません。").arg(name);
    }
    const QString file = printer_->outputFileName();
    if (file.isEmpty())
        return QStringLiteral("印刷先のPDFファイルが指定されていません。");
    const QFileInfo info(file);
    if (!info.absoluteDir().exists())
        return QStringLiteral("フォルダ %1 がありません。")
            .arg(QDir::toNativeSeparators(info.absolutePath()));
    if (info.isDir())
        return QStringLiteral("%1 はフォルダです。PDFファイルの名前を指定してください。")
            .arg(QDir::toNativeSeparators(file));
    // The system's own reason; appending changes no byte of a file that
    // is there already, and a file the probe made goes again.
    const bool existed = info.exists();
    QFile probe(file);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append))
        return QStringLiteral("%1 に書き込めません。\n%2")
            .arg(QDir::toNativeSeparators(file), probe.errorString());
    probe.close();
    if (!existed)
        probe.remove();
    return QStringLiteral("%1 に書き込めません。").arg(QDir::toNativeSeparators(file));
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
