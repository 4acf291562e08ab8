#include "ui/dialogs/drawing_preview_pane.h"

#include "canvas/sbuttontype.h"
#include "canvas/settings_copy.h"
#include "canvas/tcadbox.h"
#include "model/layer_bar_state.h"
#include "model/native_file/ry_open_save.h"
#include "model/program_records.h"
#include "platform/clipboard.h"
#include "ui/canvas_widget.h"
#include "ui/controls/layer_bar.h"
#include "ui/mainwindow/file_common.h"

#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSplitter>

#include <algorithm>
#include <exception>

namespace ui {

DrawingPreviewOptions DrawingPreviewOptions::BulkTextEditor()
{
    DrawingPreviewOptions o;
    o.messageName = QStringLiteral("TFmemo1");
    o.dragMenuRadius = 0;
    o.defaultWidth = 417;
    return o;
}

DrawingPreviewOptions DrawingPreviewOptions::BatchTextCorrection()
{
    DrawingPreviewOptions o;
    o.messageName = QStringLiteral("Thenko1");
    o.dragMenuRadius = 60;
    o.defaultWidth = 480;
    o.focusCanvasOnShow = true;
    return o;
}

// The canvas widget that tells the pane of a press before the canvas sees
// it (the pane chooses the text pick then) and of a release after the canvas
// handled it (the picked string is ready then).
class DrawingPreviewPane::PreviewCanvasWidget : public CanvasWidget {
public:
    PreviewCanvasWidget(DrawingPreviewPane& pane) : CanvasWidget(&pane), pane_(pane) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        pane_.CanvasPressed();
        CanvasWidget::mousePressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        pane_.CanvasPressed();
        CanvasWidget::mouseDoubleClickEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        CanvasWidget::mouseReleaseEvent(event);
        pane_.CanvasReleased();
    }

private:
    DrawingPreviewPane& pane_;
};

DrawingPreviewPane::DrawingPreviewPane(TcadBox& mainCanvas, LayerBarState& mainBar,
                                       const DrawingPreviewOptions& options, QWidget* parent)
    : QWidget(parent),
      chooseFile(ShowFileDialog),
      clipboard(&platform::Clipboard::System()),
      mainCanvas_(mainCanvas),
      mainBar_(mainBar),
      options_(options),
      preferredWidth_(options.defaultWidth)
{
    pictureArea_ = new QScrollArea(this);
    QPalette white = pictureArea_->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    pictureArea_->setPalette(white);
    pictureArea_->setWidgetResizable(false);
    picture_ = new QLabel;
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pictureArea_->setWidget(picture_);

    cadv1Widget_ = new PreviewCanvasWidget(*this);
    cadv1_ = std::make_unique<TcadBox>(mainCanvas.registry, mainCanvas.services, cadv1Widget_);
    TcadBox& box = *cadv1_;
    box.Fmessage_name = options.messageName;
    box.bus = mainCanvas.bus;
    box.FButonType = dtMozi_caption;
    box.FDi2D_han = true;
    box.FDridoL1 = options.dragMenuRadius;
    box.FDridoL2 = options.dragMenuRadius;
    cadv1Widget_->setCanvas(cadv1_.get());
    cadv1Widget_->setFocusPolicy(Qt::ClickFocus);
    cadv1Widget_->hide();

    // Only the holder of the shown drawing's layer states: never shown.
    mylay_ = new TLeiya(this);
    mylay_->hide();

    // The canvas covers the picture area: hiding it uncovers the picture.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(pictureArea_, 0, 0);
    grid->addWidget(cadv1Widget_, 0, 0);

    CopyLook();
    setVisible(false);
}

DrawingPreviewPane::~DrawingPreviewPane()
{
    cadv1_->DataAllclear();
    // The canvas goes before the widget that shows it.
    cadv1Widget_->setCanvas(nullptr);
    cadv1_.reset();
}

QSize DrawingPreviewPane::sizeHint() const
{
    return QSize(preferredWidth_, QWidget::sizeHint().height());
}

int DrawingPreviewPane::ShowingWidth() const
{
    const QWidget* dialog = window();
    if (dialog == this || !dialog->isVisible() || dialog->width() <= 0)
        return options_.defaultWidth;
    return dialog->width() / 2;
}

void DrawingPreviewPane::ShowPane()
{
    if (!isHidden())
        return;
    preferredWidth_ = ShowingWidth();
    updateGeometry();
    auto* splitter = qobject_cast<QSplitter*>(parentWidget());
    if (!splitter) {
        show();
        return;
    }
    // The splitter gives the others what the pane does not take, each in
    // proportion to what it had.
    QList<int> sizes = splitter->sizes();
    const int at = splitter->indexOf(this);
    show();
    int total = 0, others = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        total += sizes[i];
        if (i != at)
            others += sizes[i];
    }
    if (at < 0 || total <= 0)
        return;
    const int rest = std::max(total - preferredWidth_, 0);
    const int count = static_cast<int>(sizes.size()) - 1;
    for (int i = 0; i < sizes.size(); ++i) {
        if (i == at)
            sizes[i] = preferredWidth_;
        else if (others > 0)
            sizes[i] = static_cast<int>(static_cast<long long>(sizes[i]) * rest / others);
        else if (count > 0)
            sizes[i] = rest / count;
    }
    splitter->setSizes(sizes);
}

void DrawingPreviewPane::ShowCanvas()
{
    c_han_ = false;
    ShowPane();
    cadv1Widget_->show();
    cadv1Widget_->raise();
    // The view is fitted to the canvas's size: the size the dialog's layout
    // gives the pane now, not the one it will have once the events are
    // handled.
    if (QLayout* l = window()->layout())
        l->activate();
    cadv1_->DataAllclear();
}

void DrawingPreviewPane::SetViewAndDraw()
{
    TcadBox& box = *cadv1_;
    box.MResize();
    // The full redraw, the overlays when it ran to its end, and the ring
    // marked hidden for the modes that show it only after a move.
    box.Paint_original(false);
    if (box.host)
        box.host->present();
}

void DrawingPreviewPane::ShowDrawing()
{
    ShowCanvas();
    // The copy is written and read through a copy of the program's records,
    // so whatever reading it back would set stays out of the running ones.
    model::ProgramRecords scratch = model::ProgramWideRecords();
    TRyOpenSaveobj obj(QString(), scratch);
    obj.Ry_save_open(RyCanvas{mainCanvas_, *mainCanvas_.MyDraw1},
                     RyCanvas{*cadv1_, *cadv1_->MyDraw1}, mainBar_, *mylay_);
    if (options_.focusCanvasOnShow)
        cadv1Widget_->setFocus();
    SetViewAndDraw();
}

bool DrawingPreviewPane::OpenDrawing(const QString& startFolder)
{
    FileChooserRequest request;
    request.title = QStringLiteral("図面を開く");
    request.filters = {QStringLiteral("RyCADファイル (*.ryj)")};
    request.folder = startFolder;
    const FileChooserAnswer answer = chooseFile(this, request);
    if (!answer.chosen || answer.fileName.isEmpty())
        return false;

    ShowCanvas();
    bool read = false;
    {
        TcadBox& box = *cadv1_;
        if (const QString reason = UnreadableDrawingReason(answer.fileName); !reason.isEmpty()) {
            ShowOpenFailure(answer.fileName, reason);
        } else {
            try {
                model::ProgramRecords scratch;
                TRyOpenSaveobj obj(answer.fileName);
                read = obj.Ry_Open_view(RyCanvas{box, *box.MyDraw1}, *mylay_, 1, false, 0, nullptr,
                                        &scratch);
                // The user opened this file: a refusal is told.
                if (!read)
                    obj.ShowRefusal();
            } catch (const std::exception& e) {
                box.DataAllclear();
                ShowOpenFailure(answer.fileName, QString::fromLocal8Bit(e.what()));
            }
        }
        SetViewAndDraw();
    }
    return read;
}

void DrawingPreviewPane::ShowClipboardPicture()
{
    cadv1Widget_->hide();
    if (c_han_)
        return;
    QImage image;
    try {
        image = clipboard->GetPicture();
    } catch (const platform::ClipboardError&) {
        // An unreachable clipboard holds no picture for us.
    }
    if (image.isNull()) {
        // What the area showed was an earlier clipboard's, not this one's.
        picture_->clear();
        picture_->adjustSize();
        return;
    }
    show();
    c_han_ = true;
    picture_->setPixmap(QPixmap::fromImage(image));
    picture_->adjustSize();
}

void DrawingPreviewPane::CopyLook()
{
    CopyPreviewLook(mainCanvas_, *cadv1_);
}

void DrawingPreviewPane::CanvasPressed()
{
    if (cadv1Widget_->isHidden())
        return;
    cadv1Widget_->setFocus();
    cadv1_->FButonType = dtMozi_caption;
}

void DrawingPreviewPane::CanvasReleased()
{
    const QString picked = cadv1_->Text;
    cadv1_->Text.clear();
    emit textPicked(picked);
}

bool PastePickedText(const QString& picked, QPlainTextEdit& edit)
{
    if (picked.isEmpty())
        return false;
    edit.insertPlainText(picked);
    return true;
}

bool PastePickedText(const QString& picked, QLineEdit& edit)
{
    if (picked.isEmpty())
        return false;
    edit.insert(picked);
    return true;
}

} // namespace ui
