// The main window's exchange with other programs through the clipboard: the
// drawing shown, copied as a picture (a vector and a pixel form of the
// canvas's size), and the external programs that take the canvas settings
// from the clipboard and leave rows there that become a ruled table.

#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "platform/clipboard.h"
#include "platform/gdi_canvas.h"
#include "platform/message_box.h"
#include "platform/process_runner.h"
#include "platform/svg_picture.h"
#include "ui/mainwindow/main_window.h"

#include <QAction>
#include <QFileInfo>
#include <QImage>
#include <QMenu>

namespace ui {

namespace {

// The program as a process of its own, in its own folder, with its path as
// the program (no shell: blanks in the path are safe). The window's event
// loop keeps running while it does: the program may ask for the clipboard.
class ProgramRun : public ExternalProgramRun {
public:
    std::unique_ptr<platform::ProcessRunner> runner = platform::ProcessRunner::Make();
};

// Pixels per inch of the canvas on the screen. Both picture forms carry it,
// so another program pastes them at the size the canvas shows, and at the
// same size as each other.
int CanvasPictureDpi(const TcadBox& canvas)
{
    const double dpi = canvas.host ? canvas.host->logicalDpiX() : canvas.kakudairitu * 96.0;
    return dpi >= 1 ? qRound(dpi) : 96;
}

} // namespace

QByteArray PictureSvg(QSize size, int dpi, const std::function<void(platform::GdiCanvas&)>& draw)
{
    platform::SvgPicture picture(size, dpi);
    {
        platform::GdiCanvas g(&picture);
        draw(g);
        g.end(); // completes the picture
    }
    return picture.Svg();
}

QByteArray CanvasPictureSvg(TcadBox& canvas, bool black)
{
    return PictureSvg(QSize(canvas.Width, canvas.Height), CanvasPictureDpi(canvas),
                      [&](platform::GdiCanvas& g) { canvas.DrawitMeta(g, black); });
}

QImage CanvasPictureImage(TcadBox& canvas, bool black)
{
    QImage image(std::max(1, canvas.Width), std::max(1, canvas.Height),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const int dotsPerMetre = qRound(CanvasPictureDpi(canvas) / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    platform::GdiCanvas g(&image);
    canvas.DrawitMeta(g, black);
    g.end();
    return image;
}

void TFRycad1::CopyCanvasPicture()
{
    const bool black = platform::MessageDlg(QStringLiteral("線文字を黒色で出力しますか？"),
                                            platform::MsgKind::Confirmation,
                                            platform::MbYes | platform::MbNo) ==
                       platform::MsgResult::Yes;
    TcadBox& b = *cadBox1;
    const QByteArray svg = CanvasPictureSvg(b, black);
    const QImage image = CanvasPictureImage(b, black);
    try {
        PictureClipboard().SetPicture(svg, image);
    } catch (const platform::ClipboardError& e) {
        platform::MessageDlg(QString::fromUtf8(e.what()), platform::MsgKind::Error, platform::MbOK);
    }
}

void TFRycad1::Action62Execute(QObject*) { CopyCanvasPicture(); }

void TFRycad1::N78Click() { CopyCanvasPicture(); }

platform::Clipboard& TFRycad1::PictureClipboard()
{
    return ExchangeClipboard ? *ExchangeClipboard : platform::Clipboard::System();
}

void TFRycad1::CreateClipboardExchange()
{
    BindAction(62, [this](QObject* s) { Action62Execute(s); });
    N78 = new QAction(QStringLiteral("コピー（メタファイル）"), FileMenu);
    N78->setObjectName(QStringLiteral("N78"));
    connect(N78, &QAction::triggered, this, [this] { N78Click(); });
    FileMenu->insertAction(Exit1, N78);

    RunExternalProgram = [](TFRycad1&, const QString& path, const QString& dir,
                            std::function<void(bool)> done) -> std::unique_ptr<ExternalProgramRun> {
        auto run = std::make_unique<ProgramRun>();
        run->runner->start(path, {}, dir, std::move(done));
        return run;
    };
}

void TFRycad1::SetExternalProgramParts(ExternalProgramParts parts)
{
    externalParts_ = std::move(parts);
    const bool ready = externalParts_.chooseProgram && externalParts_.settingsBlock &&
                       externalParts_.buildTable;
    BindAction(74, ready ? std::function<void(QObject*)>([this](QObject* s) { Action74Execute(s); })
                         : nullptr);
    BindAction(75, ready ? std::function<void(QObject*)>([this](QObject* s) { Action75Execute(s); })
                         : nullptr);
    // Re-running is offered once a program has run.
    if (ready && externalRuns_ > 0 && !externalRun_)
        Action[75]->setEnabled(true);
}

void TFRycad1::Action74Execute(QObject*)
{
    if (externalRun_ || !externalParts_.chooseProgram)
        return;
    QString name;
    const bool run = externalParts_.chooseProgram(
        *this, QPoint(x() + Panel3->width() + 10, y() + 80), name);
    Gaibu_fullname = name;
    Action[75]->setEnabled(false);
    if (run)
        StartExternalProgram();
}

void TFRycad1::Action75Execute(QObject*)
{
    if (externalRun_ || Gaibu_fullname.isEmpty())
        return;
    StartExternalProgram();
}

void TFRycad1::StartExternalProgram()
{
    if (!externalParts_.settingsBlock || !RunExternalProgram)
        return;
    QStringList list;
    externalParts_.settingsBlock(*cadBox1, list);
    if (!list.isEmpty()) {
        try {
            PictureClipboard().SetText(list.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        } catch (const platform::ClipboardError& e) {
            platform::MessageDlg(QString::fromUtf8(e.what()), platform::MsgKind::Error,
                                 platform::MbOK);
            return;
        }
    }
    // One run at a time: the next starts once this one has ended.
    Action[74]->setEnabled(false);
    Action[75]->setEnabled(false);
    const QString path = Gaibu_fullname;
    const QString dir = QFileInfo(path).absolutePath();
    externalRun_ = RunExternalProgram(*this, path, dir, [this, path](bool started) {
        // Runs from the event loop once the program has ended (or could not
        // start), never inside the handler that started it.
        QMetaObject::invokeMethod(this, [this, path, started] { ExternalProgramEnded(path, started); },
                                  Qt::QueuedConnection);
    });
}

void TFRycad1::ExternalProgramEnded(const QString& path, bool started)
{
    externalRun_.reset();
    ++externalRuns_;
    Action[74]->setEnabled(true);
    Action[75]->setEnabled(true);
    if (!started) {
        // The clipboard still holds the settings block: no table of it.
        platform::MessageDlg(Format("プログラム %s を起動できませんでした。", path),
                             platform::MsgKind::Error, platform::MbOK);
        return;
    }
    if (Action[24] && Action[24]->isEnabled())
        Action[24]->trigger(); // the file panel
    if (externalParts_.buildTable)
        externalParts_.buildTable(*this);
}

} // namespace ui
