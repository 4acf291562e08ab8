#pragma once
// The preview pane of the text dialogs (the bulk text editor and the batch
// text correction): beside the edited text it shows a working copy of the
// current drawing, another native drawing opened for viewing, or the
// clipboard's picture, so the user can read texts while writing. A click on
// a text of the shown drawing hands its string to the dialog, which shows it
// in its status bar and pastes it on request. Nothing shown here is ever
// written back: the drawing lives in a canvas and a store of the pane's own,
// and opening a file keeps the file's program records out of the running
// ones.
//
// The dialog embeds it, mostly in a splitter beside its edited text:
//     auto* pane = new ui::DrawingPreviewPane(*w.cadBox1, *w.Leiya1,
//                                             ui::DrawingPreviewOptions::BulkTextEditor(),
//                                             splitter);
//     connect(pane, &ui::DrawingPreviewPane::textPicked, this,
//             [this](const QString& s) { status panel 3 := s; });
//     "図面表示"        -> pane->ShowDrawing();
//     "図面を開く"      -> pane->OpenDrawing(w.SaveFilePath);
//     "ｸﾘｯﾌﾟ画像表示"  -> pane->ShowClipboardPicture();
//     "ステータスバーの文字を貼り付け" -> ui::PastePickedText(status panel 3, memo);
//     changeEvent / event: QEvent::WindowActivate -> pane->CopyLook();
// The pane is hidden until one of the three commands shows it.

#include "ui/mainwindow/file_chooser.h"

#include <QSize>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class TLeiya;
class TcadBox;
struct LayerBarState;

namespace platform {
class Clipboard;
}

namespace ui {

class CanvasWidget;

// What differs between the dialogs that carry the pane.
struct DrawingPreviewOptions {
    QString messageName;         // where the preview canvas posts its notifications
    uint16_t dragMenuRadius = 0; // both radii of the drag-direction menu; 0: none
    int defaultWidth = 0;        // the pane's width before it was first shown
    bool focusCanvasOnShow = false; // "図面表示" gives the canvas the focus

    // "TFmemo1", no drag menu, 417 pixels.
    static DrawingPreviewOptions BulkTextEditor();
    // "Thenko1", drag menu at 60 pixels, 480 pixels, the canvas focused.
    static DrawingPreviewOptions BatchTextCorrection();
};

class DrawingPreviewPane : public QWidget {
    Q_OBJECT
public:
    // `mainCanvas` and `mainBar` are the drawing shown by ShowDrawing and
    // the look the preview copies; they must outlive the pane. The preview
    // canvas uses the main canvas's registry and services.
    DrawingPreviewPane(TcadBox& mainCanvas, LayerBarState& mainBar,
                       const DrawingPreviewOptions& options, QWidget* parent = nullptr);
    ~DrawingPreviewPane() override;

    // "図面表示": a working copy of the main drawing, its view set (the fixed
    // view when the copy has one, else fitted to the paper) and drawn.
    void ShowDrawing();
    // "図面を開く": asks for a native drawing, starting in `startFolder`
    // (the main window's drawing folder), and shows it for viewing. False
    // when the user cancelled (the pane stays as it was) or the file could
    // not be read (the user was told; the pane shows what was read).
    bool OpenDrawing(const QString& startFolder);
    // "ｸﾘｯﾌﾟ画像表示": the clipboard's bitmap or vector picture in place of
    // the canvas. The canvas is hidden in any case; without a picture on
    // the clipboard nothing else is shown, and while the picture is shown a
    // second call changes nothing.
    void ShowClipboardPicture();
    // Takes the look of the main canvas (text styles, pen colours, fonts,
    // background, ring, selection colours, back end). The pane takes it when
    // it is made; the dialog calls it again every time its window is
    // activated (QEvent::WindowActivate), so a change of the settings shows.
    void CopyLook();

    // True while the clipboard picture is shown instead of the canvas.
    bool c_han() const { return c_han_; }

    // The width the pane takes when a drawing shows it from hidden: half the
    // width of the dialog's window (the default width while that window has
    // no width yet).
    int ShowingWidth() const;
    // The width last given by the rule above (the default width at first).
    QSize sizeHint() const override;

    TcadBox& cadv1() { return *cadv1_; }
    const TcadBox& cadv1() const { return *cadv1_; }
    CanvasWidget* cadv1Widget() const { return cadv1Widget_; }
    QScrollArea* pictureArea() const { return pictureArea_; }
    QLabel* picture() const { return picture_; }
    // The layer states of the drawing shown.
    TLeiya* mylay() const { return mylay_; }

    // Where "図面を開く" asks for its file and the clipboard it shows: the
    // toolkit's dialog and the system clipboard; tests put scripts here.
    FileChooser chooseFile;
    platform::Clipboard* clipboard;

signals:
    // After every mouse release on the preview canvas: the string of the
    // text clicked, empty when the click was on no text.
    void textPicked(const QString& text);

private:
    class PreviewCanvasWidget;
    void ShowPane();
    void ShowCanvas();
    void SetViewAndDraw();
    void CanvasPressed();
    void CanvasReleased();

    TcadBox& mainCanvas_;
    LayerBarState& mainBar_;
    DrawingPreviewOptions options_;
    int preferredWidth_ = 0;
    bool c_han_ = false;
    QScrollArea* pictureArea_ = nullptr;
    QLabel* picture_ = nullptr;
    CanvasWidget* cadv1Widget_ = nullptr;
    TLeiya* mylay_ = nullptr;
    std::unique_ptr<TcadBox> cadv1_;
};

// "ステータスバーの文字を貼り付け": the picked string at the caret of the
// edited text, replacing its selection. False, and nothing changed, when
// no string was picked.
bool PastePickedText(const QString& picked, QPlainTextEdit& edit);
bool PastePickedText(const QString& picked, QLineEdit& edit);

} // namespace ui
