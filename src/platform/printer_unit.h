#pragma once
// The printer of the print jobs and the print panel: a document begun under a
// title, pages separated by Newpage, the document ended, and a GDI-like page
// canvas in printer pixels. It prints to a CUPS printer or, when a file name
// is set, into a PDF file.
//
// The page canvas's origin is the corner of the printable area (the page's
// margins lie outside it): PageExtent is the printable size in pixels and
// MMPageExtent the same in tenths of a millimetre, PaperExtent the whole
// sheet in pixels, DPI the resolution across and down.

#include "platform/gdi_canvas.h"

#include <QMarginsF>
#include <QPageSize>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPrinter;

namespace platform {

class TNkPrinter {
public:
    TNkPrinter();
    ~TNkPrinter();
    TNkPrinter(const TNkPrinter&) = delete;
    TNkPrinter& operator=(const TNkPrinter&) = delete;

    // ---- Choosing the printer and the sheet (the set-up dialog's work) ----
    // The installed printers, and the one printing now (empty: PDF).
    static QStringList Printers();
    QString PrinterName() const;
    void SetPrinterName(const QString& name);
    // Prints into this PDF file instead of a printer (empty: the printer).
    void SetPdfFile(const QString& fileName);
    QString PdfFile() const;
    void SetResolution(int dpi);
    void SetPageSize(const QPageSize& size);
    void SetLandscape(bool landscape);
    // Margins of the printable area, millimetres.
    void SetMargins(const QMarginsF& millimetres);
    // The printer itself, for the set-up dialog of the print panel.
    QPrinter& printer() { return *printer_; }

    // ---- What the jobs and the panel read ----
    QSize PageExtent() const;    // printable area, pixels
    QSize MMPageExtent() const;  // printable area, tenths of a millimetre
    QSize PaperExtent() const;   // the whole sheet, pixels
    QPoint DPI() const;          // pixels per inch across and down

    // ---- One document ----
    // Starts the document under `title`; false (nothing started) when the
    // printer or the file cannot be opened, and BeginError then says why.
    bool BeginDoc(const QString& title);
    // Why the last BeginDoc started nothing, in words for the user.
    const QString& BeginError() const { return beginError_; }
    // Ends the page and starts the next one on the same canvas.
    bool Newpage();
    // Ends the document: the pages printed go out. A PDF file is written
    // beside its target and takes its place only here; false when it could
    // not (EndError says why; the file there before stays). While a PDF's
    // end is written (the toolkit compresses every page then, seconds for a
    // large drawing) `whileWriting` is called every few tens of
    // milliseconds; when it answers false the document is not wanted any
    // more: it is dropped once the toolkit is done, and EndStopped is true.
    bool EndDoc(const std::function<bool()>& whileWriting = {});
    const QString& EndError() const { return endError_; }
    bool EndStopped() const { return endStopped_; }
    // Ends the document without sending it, at once: a PDF's partial
    // document is neither written nor kept and the file there before stays;
    // a printer's job is cancelled as far as the printing system lets it.
    void AbortDoc();
    bool Printing() const { return printing_; }
    // The page canvas of the running document.
    GdiCanvas& Canvas() { return canvas_; }

private:
    // The reason of a document that would not start.
    QString WhyNotBegun() const;
    // A PDF document into a part file beside its target, through a writer
    // of its own on the printer's page layout and resolution.
    bool BeginPartFile(const QString& title);
    void DropPartFile();
    class PartWriter;
    class PartFile;

    std::unique_ptr<QPrinter> printer_;
    GdiCanvas canvas_;
    bool printing_ = false;
    QString beginError_;
    QString endError_;
    bool endStopped_ = false;
    QString target_; // the PDF file being printed
    std::unique_ptr<PartFile> partOut_;
    std::unique_ptr<PartWriter> pdf_; // the PDF document being printed
};

} // namespace platform
