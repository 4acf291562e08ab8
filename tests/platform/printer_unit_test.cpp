// A document that will not start says why: no file named, a folder that is
// not there, a folder named as the file, or the system's own reason; a
// printer that could not start takes a file after it.

#include "platform/printer_unit.h"

#include "support/gui_app.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace printer_unit_test {

namespace {

using platform::TNkPrinter;

TEST(PrinterBegin, ADocumentThatCannotStartSaysWhy)
{
    EnsureGuiApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString longName = dir.filePath(QString(300, u'x') + QStringLiteral(".pdf"));
    struct Case {
        const char* what;
        QString file;
        QString reason; // the whole text, or its start
        bool whole;
    };
    const Case cases[] = {
        {"a folder that is not there", dir.filePath(QStringLiteral("no such folder/out.pdf")),
         QStringLiteral("フォルダ %1 がありません。")
             .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("no such folder")))),
         true},
        {"a folder as the file", dir.path(),
         QStringLiteral("%1 はフォルダです。PDFファイルの名前を指定してください。")
             .arg(QDir::toNativeSeparators(dir.path())),
         true},
        {"a name the system refuses", longName,
         QStringLiteral("%1 に書き込めません。\n").arg(QDir::toNativeSeparators(longName)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TNkPrinter printer;
        printer.SetPdfFile(c.file);
        EXPECT_FALSE(printer.BeginDoc(QStringLiteral("RyCAD")));
        EXPECT_FALSE(printer.Printing());
        if (c.whole) {
            EXPECT_EQ(printer.BeginError(), c.reason);
        } else {
            EXPECT_TRUE(printer.BeginError().startsWith(c.reason)) << printer.BeginError().toStdString();
            EXPECT_GT(printer.BeginError().size(), c.reason.size()) << "the system's words follow";
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList())
        << "looking for the reason leaves no file behind";

    // Without a printer the printer prints into a file, which needs a name.
    if (TNkPrinter::Printers().isEmpty()) {
        TNkPrinter unnamed;
        EXPECT_TRUE(unnamed.PrinterName().isEmpty());
        EXPECT_FALSE(unnamed.BeginDoc(QStringLiteral("RyCAD")));
        EXPECT_EQ(unnamed.BeginError(), QStringLiteral("印刷先のPDFファイルが指定されていません。"));
        // and takes one named after it.
        const QString named = dir.filePath(QStringLiteral("named.pdf"));
        unnamed.SetPdfFile(named);
        EXPECT_EQ(unnamed.PdfFile(), named);
        EXPECT_TRUE(unnamed.BeginDoc(QStringLiteral("RyCAD")));
        unnamed.EndDoc();
        EXPECT_TRUE(QFile::exists(named));
    }

    // A document that starts leaves no reason from before.
    TNkPrinter printer;
    printer.SetPdfFile(dir.filePath(QStringLiteral("no such folder/out.pdf")));
    ASSERT_FALSE(printer.BeginDoc(QStringLiteral("RyCAD")));
    printer.SetPdfFile(dir.filePath(QStringLiteral("out.pdf")));
    ASSERT_TRUE(printer.BeginDoc(QStringLiteral("RyCAD")));
    EXPECT_TRUE(printer.BeginError().isEmpty());
    printer.EndDoc();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("out.pdf"))));
}

} // namespace

} // namespace printer_unit_test
