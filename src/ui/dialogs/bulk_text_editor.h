#pragma once
// TFmemo1 "文字一括入力": the bulk text editor. The user writes or loads
// many lines, runs them as a calculation sheet, inserts registered strings
// and outputs them: the text tools panel lays the lines out as a table of
// texts (one row a line, tab-separated cells) for placing. The editor keeps
// the table's layout (style, column and line spacing, base point, rows) and
// the decimals and rounding of calculations in MemoSettei.
//
// The lines travel through the main window's shared text list: the editor
// starts with them; output and " 閉じる " write the memo back into it, the
// frame's close box leaves it as it was.
//
//     ui::TFmemo1 d(owner, {&w.MyMemostr, &canvas, writable, w.Leiya1, &w.SaveFilePath});
//     d.Open_Fname = w.Memo_Fname;
//     d.exec();
//     w.Memo_Fname = d.Open_Fname;
//     if (d.Yes_NO && !w.MyMemostr.isEmpty()) lay out the table;

#include "ui/dialogs/registered_strings_dialog.h"
#include "ui/mainwindow/file_chooser.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QAction;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QToolButton;
class TComboCalc;
class TcadBox;
struct LayerBarState;

namespace ui {

class DrawingPreviewPane;
class TCombopiBox;
class TextEditMenu;

// What of the main window the editor works with.
struct BulkTextLinks {
    QStringList* MyMemostr = nullptr; // the shared text list
    TcadBox* canvas = nullptr;        // styles, current style, calculation sheet
    bool writable = false;            // the program folder may be written
    // The layer bar of the canvas and the drawings' folder: with both the
    // editor shows its preview of drawings.
    LayerBarState* bar = nullptr;
    const QString* drawingFolder = nullptr;
};

// The filter entries of the editor's text files, in their dialogs' order.
QStringList BulkTextOpenFilters();
QStringList BulkTextSaveFilters();

class TFmemo1 : public QDialog {
    Q_OBJECT
public:
    TFmemo1(QWidget* owner, BulkTextLinks links);
    ~TFmemo1() override;

    // ---- State, read by the caller after the modal show ----
    bool Yes_NO = false;     // closed with output
    QString Open_Fname;      // the last text file opened or saved
    QStringList Mae_list;    // the lines before the last clear or calculation
    bool kei_han = false;    // Mae_list holds an undo state
    bool uwagaki = false;    // overwrite mode of the memo
    bool c_han = false;      // the preview shows the clipboard picture

    // The memo's lines (a line end at the very end starts an empty line).
    QStringList Lines() const;
    void SetLines(const QStringList& lines);

    // ---- Commands ----
    void OutputClick();     // "  *出力  ", menu "出力"
    void CloseClick();      // " 閉じる ", menu "閉じる"
    void CalcClick();       // "計算": the memo run as a calculation sheet
    void ClearClick();      // " ｸﾘｱ  ", menu "クリア"
    void UndoClick();       // "  undo  ", menu "元に戻す"
    void PasteClick();      // "  貼付  ", menu "貼り付け"
    void RegisteredClick(); // "登録文字", menu "登録文字の挿入"
    // Inserts a chosen registered string at the caret: a string with ".."
    // as one line per piece, otherwise as the placement says.
    void InsertRegistered(const QString& text, uint8_t placement);
    // "ステータスバーの文字を貼り付け": the third status panel at the caret.
    void PasteStatusText();
    // The preview: the drawing, a drawing file opened for viewing, the
    // clipboard picture.
    void ShowDrawingClick();
    void OpenDrawingClick();
    void ClipPictureClick();
    // The file buttons; true when a file was read or written.
    bool OpenClick();
    bool SaveClick();
    // Reading and writing by the filter index of the open or save dialog.
    bool LoadFile(const QString& path, int filter);
    bool SaveFile(const QString& path, int filter);
    // The tab list changed: the column spacing becomes the tab width + 2 and
    // the memo's tab stops follow.
    void TabWidthChange();
    // The base-point list's right button: the nine-point picker at `cursor`.
    void KitenRightClick(QPoint cursor);
    // Every box into MemoSettei and the canvas's current style; `rowsDefault`
    // stands for a row count that is not a number.
    void StoreSettings(int rowsDefault);

    // The chooser of the file buttons and the registered strings (tests
    // answer them).
    FileChooser ChooseFile = ShowFileDialog;
    std::function<RegisteredStringsAnswer()> RegisteredStrings;

    // ---- Controls ----
    QToolButton* OpenButton;
    QToolButton* SaveButton;
    QToolButton* ClearButton;   // " ｸﾘｱ  "
    QToolButton* UndoButton;    // "  undo  "
    QToolButton* PasteButton;   // "  貼付  "
    QToolButton* CloseButton;   // " 閉じる "
    QToolButton* OutputButton;  // "  *出力  "
    QToolButton* CalcButton;    // "計算"
    QToolButton* TourokuButton; // "登録文字"
    // The preview's buttons.
    QToolButton* ClipPictureButton; // "ｸﾘｯﾌﾟ画像表示"
    QToolButton* DrawingButton;     // "図面表示"
    QToolButton* OpenDrawingButton; // "図面を開く"

    QComboBox* StyleBox;     // "出力文字NO"
    TComboCalc* ColumnBox;   // "出力間隔:X方向"
    TComboCalc* LineBox;     // "行間隔"
    TCombopiBox* KitenBox;   // "基点"
    QComboBox* PrecisionBox; // "計算精度"
    QComboBox* RoundingBox;  // "丸め"
    QComboBox* TabBox;       // "表示TAB幅"
    TComboCalc* RowsBox;     // "最大出行数"

    // Left of the splitter, hidden until a preview shows; none without the
    // canvas and its layer bar.
    DrawingPreviewPane* PreviewPane = nullptr;
    QSplitter* Splitter;
    QPlainTextEdit* Memo;
    TextEditMenu* EditMenu;
    QMenu* MemoMenu;
    QAction* N_Calc;         // "計算"
    QAction* N_Touroku;      // "登録文字の挿入"
    QAction* N_Dansei;       // "断面性能を開く"
    QAction* N_ClipPicture;  // "クリップ画像の表示"
    QAction* N_PasteStatus;  // "ステータスバーの文字を貼り付け"
    QAction* N_Undo;         // "元に戻す"
    QAction* N_Clear;        // "クリア"
    QAction* N_Output;       // "出力"
    QAction* N_Close;        // "閉じる"
    QLabel* StatusPanel1;
    QLabel* StatusPanel2; // "挿入" or "上書き"
    QLabel* StatusPanel3; // the last string picked in the preview

    // The anchor code of each base-point list entry.
    static constexpr int KitenCodes[9] = {7, 8, 0, 5, 6, 1, 4, 3, 2};

    // The frame's close box and Escape: nothing output, the shared list as
    // the editor found it.
    void reject() override;

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildToolBar();
    void BuildSettingsRow();
    void BuildWorkArea();
    void BuildMemoMenu();
    void FormCreate();
    // The memo's caret for the overwrite mode, and the mode on the status bar.
    void ShowMode();
    // Lines replaced, keeping `top` the first visible line with the caret at
    // its start.
    void ReplaceLinesKeepingTop(const QStringList& lines, int top);
    // Line `top` the first visible one, the caret at its start.
    void KeepTop(int top);
    int FirstVisibleLine() const;
    void WheelSteps(int steps);
    // The settings in one row, or in two on a narrow window.
    void LayOutSettings(bool twoRows);
    void FitSettings(int windowWidth);

    BulkTextLinks links_;
    QStringList before_; // the shared list as the editor found it
    std::vector<QWidget*> settingsWidgets_; // label and box of each setting
    QHBoxLayout* settingsRows_[2] = {};
    bool twoSettingsRows_ = false;
};

} // namespace ui
