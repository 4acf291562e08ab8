#pragma once
// The print panel ("印刷"): the user chooses the printer and the paper, the
// print scale, the frame's angle, anchor, quarter turn and type, places the
// print frame on the canvas and prints what lies in it, writes the frame's
// outline into the drawing, copies its content as a picture, or prints a
// list of files one after the other in one document.
//
// The panel reaches the main window only through its links, so it and its
// tests stand without the window.

#include "print/picture_job.h"
#include "print/print_jobs.h"
#include "ui/panels/command_panel.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QSpinBox;
class QToolButton;
class TComboCalc;

namespace platform {
class Clipboard;
class GdiCanvas;
class SvgPicture;
class TNkPrinter;
}

namespace ui {

class AnyMouseButton;
class TCombopiBox;
class Tprichk;

// What of the main window the print panel uses beyond every panel's host.
struct PrintPanelLinks {
    // "F選択": the file-list dialog in print mode; true when the user armed
    // continuous printing (the list is then the window's file list).
    std::function<bool()> chooseFiles;
    // The files of continuous printing, in their order.
    std::function<std::vector<print::ContinuousPrintFile>()> files;
    // Opens a file into the canvas for continuous printing; false when it
    // could not be read.
    std::function<bool(const QString& fullPath)> renzokuPrint;
    // "線幅": the pen and print page of the basic settings.
    std::function<void()> penWidths;
    // What a print job takes from the window: the width set and row, the
    // shadows of framed texts, the pause between pages.
    std::function<print::PrintJobSettings()> jobSettings;
    // The printer (null: the program's printer) and the clipboard of the
    // picture (null: the desktop's).
    platform::TNkPrinter* printer = nullptr;
    platform::Clipboard* clipboard = nullptr;
    // The pauses of a job between pages (null: the job's own timer).
    print::PrintPause pause;
};

// The printer the program prints with: one for the whole run, so the
// printer and paper chosen stay for the next print panel.
platform::TNkPrinter& ProgramPrinter();

class TFrame8 : public CommandPanel {
public:
    explicit TFrame8(PanelContext context, PrintPanelLinks links = {}, QWidget* parent = nullptr);
    ~TFrame8() override;

    QString HistoryKey() const override;
    QList<QComboBox*> HistoryBoxes() const override;
    bool onNotify(int n) override;
    void AfterCanvasClick(int kind) override;

    QToolButton* SpeedButton15;   // "F選択"
    QToolButton* SpeedButton14;   // "枠"
    QToolButton* SpeedButton12;   // "ﾋﾟｯﾁ"
    QToolButton* SpeedButton9;    // "線幅"
    QToolButton* SpeedButton2;    // "用紙ｻｲｽﾞ設定"
    QToolButton* SpeedButton1;    // "印刷実行"
    QToolButton* SpeedButton5;    // "範囲変更"
    QToolButton* SpeedButton3;    // "90°回転"
    QToolButton* SpeedButton13;   // "倍率"
    TComboCalc* ComboCalc1;       // the print scale, per cent
    QLabel* Label1;               // "%"
    QLabel* Label3;               // "基点"
    TCombopiBox* ComboBox1;       // the anchor of the frame
    QToolButton* SpeedButton8;    // "枠書込"
    QToolButton* SpeedButton10;   // "角度取得"
    TComboCalc* ComboCalc2;       // the frame angle, degrees
    QToolButton* SpeedButton11;   // "度"
    AnyMouseButton* SpeedButton4; // "ｸﾘｯﾌﾟ出力"
    // Hidden.
    QToolButton* SpeedButton16;   // "分割保存"
    QToolButton* SpeedButton7;    // "ﾌｧｲﾙ印刷"
    QToolButton* SpeedButton6;    // "ﾌｧｲﾙ化"
    QSpinBox* SpinEdit1;          // the scale, whole per cent 25-500

    bool ren_pri_han = false; // continuous printing is armed

    // The anchor picker at the cursor, for a right click that found no point.
    void kiten_r_hen();
    // The printer's printable area, resolution and the scale into the
    // canvas; the frame is released.
    void Yousi_Hanei();
    // The whole drawing into a native file chosen in the file chooser.
    void Bunkatu_Hozon();

    // The buttons' work, as a click does it.
    void ScaleMenuPick(int tag);  // an item of the scale menu
    void ApplyScale();            // the scale box's value taken
    void ApplyAngle();            // the angle box's value taken
    void ZeroAngle();             // "度"
    void FrameKind();             // "枠"
    void PaperSetup();            // "用紙ｻｲｽﾞ設定"
    void PrintRun();              // "印刷実行"
    void ChooseFiles();           // "F選択"
    void RangeChange();           // "範囲変更"
    void QuarterTurn();           // "90°回転" after its state changed
    void WriteFrame();            // "枠書込"
    void AnglePick();             // "角度取得"
    void PictureOut(Qt::MouseButton button); // "ｸﾘｯﾌﾟ出力" released

    // The running print job, null between jobs.
    print::PrintJob* Job() const { return job_.get(); }
    // The running picture output of "ｸﾘｯﾌﾟ出力", null between them.
    print::PictureJob* PictureRun() const { return pictureJob_.get(); }
    // Stops the running print at once, its document thrown away, or the
    // running picture output, the clipboard and the file left as they were.
    // While a print's finished document is being written the job ends only
    // once its own turn, below the caller, returns: `Job()` is still there
    // then.
    void StopJob();
    // `then` runs from the event loop once the running job has ended.
    void AfterJob(std::function<void()> then) { afterJob_ = std::move(then); }

protected:
    void Prepare() override;
    void Started() override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    // What of the frame decides where it lies and how it is outlined.
    struct FrameLook {
        double angle;
        uint8_t type;
        int32_t gapX, gapY, across, down;
        bool operator==(const FrameLook&) const = default;
    };
    static FrameLook LookOf(const TcadBox& box);

    void BuildControls();
    void BindControls();
    // The four output buttons, enabled only while a frame is placed.
    void Outputs(bool on);
    // Frame type 3 keeps the frame angle at 0, and the box shows it.
    void KeepAngleOfSheetGrid();
    // A placed frame whose angle, type, gaps or counts changed since
    // `before` is drawn again as it will print.
    void FrameChanged(const FrameLook& before);
    bool FramePlaced() const;
    // The view zoomed out to hold the frame, when it does not.
    void FitViewToFrame();
    // The printer as the set-up opens with it: the drawing's paper and its
    // orientation and, printing into a file not yet named, the file.
    void OpeningSetUp();
    // The printer's printable page, resolution and the scale into the canvas.
    void PrinterPageOntoCanvas();
    // The frame command again after a drawing was opened under the panel.
    void ResumeFrame(bool placed);
    void RunJob(const std::function<void(print::PrintJob&)>& start);
    void JobFinished();
    // The picture of the frame drawn in slices, then onto the clipboard
    // (`file` empty) or into the file.
    void RunPicture(const QString& file);
    void PictureFinished();
    // The job that has ended is still inside its own step: it and the
    // progress window go once that has returned. The job, to be read until
    // then.
    template <class Run>
    Run* LetGo(std::unique_ptr<Run>& running);
    void TookAngle();
    void FramePlacedNotice() { Outputs(true); }
    void FrameReleasedNotice() { Outputs(false); }
    platform::TNkPrinter& Printer() const;

    PrintPanelLinks links_;
    bool paperChosen_ = false;    // a set-up was confirmed on this panel
    bool jobFramePlaced_ = false; // the frame was placed when the job began
    // The first file of the continuous print is the drawing on the canvas:
    // "F選択" read it. A print of the list reads every file after it, and
    // leaves the last one on the canvas.
    bool firstOnCanvas_ = false;
    std::unique_ptr<Tprichk> progress_;
    std::unique_ptr<print::PrintJob> job_;
    std::function<void()> afterJob_;
    // The picture output running: the picture, the canvas drawing on it
    // (which goes before it), its job, and the file it goes into (empty:
    // the clipboard).
    std::unique_ptr<platform::SvgPicture> picture_;
    std::unique_ptr<platform::GdiCanvas> pictureCanvas_;
    std::unique_ptr<print::PictureJob> pictureJob_;
    QString pictureFile_;
};

} // namespace ui
