#include "platform/printer_unit.h"

#include "platform/replacing_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>


#include <cmath>
#include <utility>

namespace platform {

TNkPrinter::TNkPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // The canvas's origin is the printable corner, as the printer mapping
    // of the print frame assumes.
    printer_->setFullPage(false);
    // A page of many strokes in few pens is written as few paths.
    canvas_.SetStrokeRunsEnabled(true);
}

TNkPrinter::~TNkPrinter()
{
    // A document still open here was not finished: it does not go out.
    if (printing_)
        AbortDoc();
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
        AbortDoc();
    beginError_.clear();
    endError_.clear();
    // The toolkit's file printer started without a file stays busy after
    // the failed start and takes no file name any more: it is not started.
    if (printer_->outputFormat() == QPrinter::PdfFormat && printer_->outputFileName().isEmpty()) {
        beginError_ = WhyNotBegun();
        return false;
    }
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        if (!BeginPartFile(title)) {
            beginError_ = WhyNotBegun();
            return false;
        }
        printing_ = true;
        return true;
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

// The PDF writer of a document, whose engine a stop ends unwritten.
class TNkPrinter::PartWriter : public QPdfWriter {
public:
    using QPdfWriter::QPdfWriter;
    QPaintEngine* engine() const { return paintEngine(); }
    // A painter that ended while its engine was told it had ended leaves
    // the device counted as painted: it is not, and goes.
    void painterGone() { painters = 0; }
};

// The part file, renamed over the target only when whole, which while the
// document's end is written hands a turn to `whileWriting` every kTurnMs.
class TNkPrinter::PartFile : public ReplacingFile {
public:
    using ReplacingFile::ReplacingFile;
    std::function<bool()> whileWriting;
    bool unwanted = false;

protected:
    qint64 writeData(const char* data, qint64 len) override
    {
        if (whileWriting && !unwanted && (!clock_.isValid() || clock_.hasExpired(kTurnMs))) {
            clock_.start();
            unwanted = !whileWriting();
        }
        // A document no longer wanted is thrown away whole: what the writer
        // still hands over costs no disk.
        if (unwanted)
            return len;
        return ReplacingFile::writeData(data, len);
    }

private:
    static constexpr qint64 kTurnMs = 30;
    QElapsedTimer clock_;
};

namespace {

// Whether the file `file` names, at the end of its links, can be written
// there, with the system's words where not. Every link stays: appending
// changes no byte of a file there, and a file the probe made goes again.
bool TakesFile(const QString& file, QString* why = nullptr)
{
    QString linksWhy;
    const QString end = ReplacingFile::EndOfLinks(file, &linksWhy);
    if (end.isEmpty()) {
        if (why)
            *why = linksWhy;
        return false;
    }
    const bool existed = QFileInfo::exists(end);
    QFile probe(end);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
        if (why)
            *why = probe.errorString();
        return false;
    }
    probe.close();
    if (!existed)
        probe.remove();
    return true;
}

} // namespace

bool TNkPrinter::BeginPartFile(const QString& title)
{
    // The document is written beside the file it is meant for and takes
    // its place only once it is whole, so that a print stopped or failed
    // half-way leaves the file there before as it was.
    target_ = printer_->outputFileName();
    const QFileInfo info(target_);
    if (!info.absoluteDir().exists() || info.isDir())
        return false;
    // The target must be a file the folder takes (a name it refuses fails
    // here, not after the whole print).
    if (!TakesFile(target_))
        return false;
    // The writer writes into the file it is given: the file's end and its
    // taking the target's place stay ours.
    partOut_ = std::make_unique<PartFile>(target_);
    if (!partOut_->open(QIODevice::WriteOnly)) {
        partOut_.reset();
        return false;
    }
    pdf_ = std::make_unique<PartWriter>(partOut_.get());
    pdf_->setResolution(printer_->resolution());
    pdf_->setPageLayout(printer_->pageLayout());
    pdf_->setTitle(title);
    pdf_->setCreator(title);
    if (!canvas_.begin(pdf_.get())) {
        DropPartFile();
        return false;
    }
    return true;
}

void TNkPrinter::DropPartFile()
{
    pdf_.reset();
    partOut_.reset(); // given up: the target stays as it was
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
    // The system's own reason.
    QString why;
    if (!TakesFile(file, &why))
        return QStringLiteral("%1 に書き込めません。\n%2").arg(QDir::toNativeSeparators(file), why);
    return QStringLiteral("%1 に書き込めません。").arg(QDir::toNativeSeparators(file));
}

bool TNkPrinter::Newpage()
{
    if (!printing_)
        return false;
    canvas_.Flush();
    return pdf_ ? pdf_->newPage() : printer_->newPage();
}

bool TNkPrinter::EndDoc(const std::function<bool()>& whileWriting)
{
    endStopped_ = false;
    if (!printing_)
        return true;
    if (partOut_)
        partOut_->whileWriting = whileWriting;
    canvas_.end();
    printing_ = false;
    if (!pdf_)
        return true;
    partOut_->whileWriting = nullptr;
    if (partOut_->unwanted) {
        DropPartFile();
        endStopped_ = true;
        return false;
    }
    pdf_.reset();
    // The whole document takes the target's place in one step.
    if (!partOut_->commit()) {
        endError_ = QStringLiteral("%1 に書き込めません。\n%2")
                        .arg(QDir::toNativeSeparators(target_), partOut_->errorString());
        partOut_.reset();
        return false;
    }
    partOut_.reset();
    return true;
}

void TNkPrinter::AbortDoc()
{
    if (!printing_)
        return;
    printing_ = false;
    if (!pdf_) {
        printer_->abort(); // a printer's spooler job is cancelled where it can be
        canvas_.end();
        return;
    }
    // A PDF stopped is not written, however much of it was drawn: its
    // engine is told it has ended before the painter ends, so no page is
    // compressed (which took as long as the drawing had), and the writer
    // and its part file go.
    canvas_.Flush();
    if (QPaintEngine* engine = pdf_->engine())
        engine->setActive(false);
    canvas_.end();
    pdf_->painterGone();
    DropPartFile();
}

} // namespace platform
