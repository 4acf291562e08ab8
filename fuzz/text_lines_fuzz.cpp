// Text files read into texts: the first byte chooses the reader, the rest is
// the file. 0: the dialogs' line lists (code page 932 unless marked), which
// written back read as the same lines; 1 and 2: the bulk text editor's two
// open types, whose memo then holds exactly the file's lines and, saved as
// UTF-8 and opened again, the same lines (a surrogate without its pair, which
// only a UTF-16 file holds, cannot be written back); 3: a figure of the command
// language read from the file into the figure view, as many items as the
// command lines give, and drawn layer by layer onto a small picture.
#include "calc/figure_text.h"
#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "gui_app.h"
#include "platform/message_box.h"
#include "platform/text_file.h"
#include "require.h"
#include "scratch_file.h"
#include "ui/controls/figure_text_view.h"
#include "ui/dialogs/bulk_text_editor.h"
#include "ui/dialogs/text_lines_file.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

using fuzz::Require;

// Every box a reader raises is counted, never shown.
int& Boxes()
{
    static int boxes = 0;
    return boxes;
}

// A UTF-16 file may hold a surrogate without its pair, which no file of
// UTF-8 or code page 932 can hold: such lines are not compared after a write.
bool WellFormed(const QStringList& lines)
{
    return std::all_of(lines.begin(), lines.end(), [](const QString& l) { return l.isValidUtf16(); });
}

void LineList(const QString& file, const QString& again)
{
    QStringList lines;
    Require(ui::ReadTextLinesOrTell(file, lines), "a line list reads");
    for (const QString& l : lines)
        Require(!l.contains(u'\n') && !l.contains(u'\r'), "no line end inside a line");
    Require(ui::WriteTextLinesOrTell(again, lines), "a line list writes");
    QStringList reread;
    Require(ui::ReadTextLinesOrTell(again, reread), "a line list written reads");
    Require(reread == lines || !WellFormed(lines),
            "a line list written reads back the same");
}

TcadBox& Canvas()
{
    static CommandRegistry registry;
    static CanvasServices services;
    static TcadBox box(registry, services);
    return box;
}

void BulkText(const QString& file, const QString& again, int filter)
{
    QStringList memo;
    ui::TFmemo1 editor(nullptr, ui::BulkTextLinks{&memo, &Canvas(), false, nullptr, nullptr});
    QStringList expected;
    const bool readable = platform::TextFile::ReadLines(
        file, expected,
        filter == 1 ? platform::TextEncoding::Utf8 : platform::TextEncoding::Cp932);
    Require(editor.LoadFile(file, filter) == readable, "the editor opens what reads");
    if (!readable)
        return;
    const QStringList shown = editor.Lines();
    // The memo is a text document: its plain text gives a no-break space as
    // a space and the line and paragraph separators as line ends.
    QString plain = expected.join(u'\n');
    plain.replace(QChar::Nbsp, u' ');
    plain.replace(QChar::LineSeparator, u'\n');
    plain.replace(QChar::ParagraphSeparator, u'\n');
    // An empty memo is no line or one empty line alike.
    const auto same = [](const QStringList& a, const QStringList& b) {
        const auto empty = [](const QStringList& l) { return l.isEmpty() || l == QStringList{QString()}; };
        return a == b || (empty(a) && empty(b));
    };
    Require(same(shown, plain.split(u'\n')), "the memo holds the file's lines");
    Require(editor.SaveFile(again, 0), "the memo saves as UTF-8");
    Require(editor.LoadFile(again, 0) && (same(editor.Lines(), shown) || !WellFormed(shown)),
            "the saved memo opens as the same lines");
}

void FigureView(const QString& file)
{
    QImage picture(64, 48, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    ui::Ttextveiw view;
    const bool whole = view.text_Set(file, picture, 40, 30, 64, 48);
    QStringList lines;
    platform::TextFile::ReadLines(file, lines);
    calc::FigureTextItems items;
    Require(whole == calc::ParseFigureText(lines, items), "the view reads as the parser does");
    Require(view.items._Lsen.size() == items._Lsen.size() &&
                view.items._Lmozi.size() == items._Lmozi.size() &&
                view.items._Lten.size() == items._Lten.size() &&
                view.items._Lenko.size() == items._Lenko.size(),
            "the view holds the items of the lines");
    QPainter painter(&picture);
    for (uint8_t lay = 0; lay <= 15; ++lay)
        view.Drawit(painter, lay, 64, 48);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    fuzz::WidgetApp();
    static const platform::MessageHandlerToken quiet =
        platform::InstallMessageHandler([](const platform::MessageRequest& r) {
            ++Boxes();
            return platform::DefaultAnswer(r);
        });
    const QString folder = fuzz::ScratchFolder();
    if (folder.isEmpty())
        return 0;
    const QString file = folder + QStringLiteral("text.txt");
    const QString again = folder + QStringLiteral("again.txt");
    if (!fuzz::WriteWholeFile(file, reinterpret_cast<const char*>(data + 1), size - 1))
        return 0;
    switch (data[0] % 4) {
    case 0:
        LineList(file, again);
        break;
    case 1:
    case 2:
        BulkText(file, again, data[0] % 4 - 1);
        break;
    default:
        FigureView(file);
        break;
    }
    return 0;
}
