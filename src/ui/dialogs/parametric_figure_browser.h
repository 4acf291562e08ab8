#pragma once
// TParview1 "変形図形選択": the parametric figure browser. The .pz1 files of
// a folder show as thumbnails of their scripts' previews; choosing one puts
// its script into the memo, its title over the parameter grid and its input
// lines into the grid, where the user fills in the values (or edits the
// script on the second tab). Confirming writes the values into the script.
//
//     ui::TParview1 d(panel, mainWindow, canvas, window.Henkei_height,
//                     window.DriveKakikomi);
//     d.SetFolder(window.ParaZukeiFilePath);
//     d.exec();
//     window.ParaZukeiFilePath = d.Folder();
//     if (!d.SelectFileName.isEmpty()) ... d.MemoLines(), d.inputaru
//
// Closing by "キャンセル", Esc or the window's close box hands back no file.

#include "ui/dialogs/figure_browser.h"
#include "ui/dialogs/registered_strings_dialog.h"
#include "ui/mainwindow/file_chooser.h"

#include <QStringList>

#include <cstdint>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

namespace ui {

class ParameterGrid;

class TParview1 : public FigureFileBrowser {
    Q_OBJECT
public:
    // `mainWindow` gives the browser its place and the grid and tabs their
    // sizes; `Henkei_height` takes the tab area's height when the user moves
    // it; `writable`: the registered strings may be kept (DriveKakikomi).
    TParview1(QWidget* owner, const QWidget* mainWindow, TcadBox& canvas,
              uint16_t& Henkei_height, bool writable);
    ~TParview1() override;

    bool inputaru = false; // the chosen script has input lines (set when confirming)

    // The script with the values written in, after "決定".
    QStringList MemoLines() const;

    // Confirming ("決定", the release after a double click, a right release
    // over the thumbnails, the parameter grid or the "入力" page): without a
    // chosen cell the warning "図形が選択されていません！"; otherwise the
    // values are written back and the dialog closes.
    void accept() override;
    // Every other way of closing: nothing chosen.
    void reject() override;

    // Activation (when the dialog is shown): page 0, nothing chosen, the
    // folder listed, the page laid out and the parameter view emptied.
    void Activate() override;

    // "＋", "－" and "参照" of the grid's row, "保存" and "元に戻す" of the
    // memo.
    void SpeedButton5Click();
    void SpeedButton7Click();

    // The file chooser of "保存" (tests answer it).
    FileChooser ChooseFile = ShowFileDialog;
    // The registered-string picker of "参照" (tests answer it); by default
    // TFtexttou1 at the thumbnail grid's top-left corner.
    std::function<RegisteredStringsAnswer()> RegisteredStrings;

    QTabWidget* PageControl1;  // "入力", "選択図形データー"
    QLabel* Panel3;            // the figure's title
    ParameterGrid* CtrlGrid1;  // the parameter grid
    QPushButton* Button1;      // "＋" in the grid
    QPushButton* Button2;      // "－" in the grid
    QPushButton* Button3;      // "参照" in the grid
    QPlainTextEdit* Memo1;     // the script
    QToolButton* SpeedButton5; // save the script
    QToolButton* SpeedButton7; // "元に戻す"
    QToolButton* SpeedButton3; // "元図色"
    QToolButton* SpeedButton4; // "指定線色"
    QPushButton* Button4;      // "決定"
    QPushButton* Button5;      // "キャンセル"
    // The save dialog's folder and name, set when a file is chosen.
    QString SaveFolder, SaveFileName;

protected:
    bool LoadItem(int item, RZuRec& rec) override;
    void ItemChosen(int item) override;
    void SelectionCleared() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadParameters(const QString& path);
    void ResetParameterView();
    void FollowMainWindow();
    RegisteredStringsAnswer OpenRegisteredStrings();

    const QWidget* mainWindow_;
    TcadBox& canvas_;
    uint16_t& Henkei_height_;
    bool writable_;
    bool countsPicked_ = false; // the user chose a column or row count
};

} // namespace ui
