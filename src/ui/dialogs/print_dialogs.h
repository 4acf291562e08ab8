#pragma once
// The small forms of printing:
//  - Tprichk "印刷デ－タ－出力中.....", the progress window of a print job:
//    the file being printed, a bar, and "中止", which asks the job to stop
//    (Esc too). The job shows it modal without waiting for it and closes it
//    at its end; a caller that wants it freed then sets WA_DeleteOnClose.
//  - TFprintbun1 "印刷範囲枠数の設定", the frame type: one, two or four
//    sheets, or a number of sheets across and down, with the gaps between
//    neighbouring sheets. The caller fills Fh_typ, aki_x, aki_y, Fmaisu_x
//    and Fmaisu_y, shows it, and reads them back when FHan is set:
//        ui::TFprintbun1 d(owner);
//        d.Fh_typ = ...; d.exec();
//        if (d.FHan) ...
//  - TFprint1 "ﾌｧｲﾙ印刷出力", the file print output form; it changes nothing
//    (its "印刷" and "ｷｬﾝｾﾙ" only close it), apart from showing a folder
//    chosen with "ﾌｫﾙﾀﾞ変更".

#include "print/print_jobs.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class TComboBCalc;
class TComboCalc;

namespace ui {

class Tprichk : public QDialog, public print::PrintProgress {
    Q_OBJECT
public:
    explicit Tprichk(QWidget* mainWindow = nullptr);
    ~Tprichk() override;

    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* CancelButton = nullptr; // "中止"
    bool cancel_han = false;

    // "中止".
    void Button1Click() { cancel_han = true; }

    // The job's side.
    void Show() override;
    void Close() override;
    void SetLabel(const QString& text) override;
    void SetMaximum(int maximum) override;
    void SetPosition(int position) override;
    void SetPart(double share) override;
    void ClearCancel() override { cancel_han = false; }
    bool CancelRequested() const override { return cancel_han; }

    void reject() override; // Esc asks to stop; the job closes the window

    static constexpr int kBarParts = 100; // the bar's units in one step

private:
    bool closing_ = false;
    int position_ = 0;
};

class TFprintbun1 : public QDialog {
    Q_OBJECT
public:
    explicit TFprintbun1(QWidget* owner = nullptr);
    ~TFprintbun1() override;

    uint8_t Fh_typ = 0;
    int32_t aki_x = 5, aki_y = 5;
    int32_t Fmaisu_x = 3, Fmaisu_y = 3;
    bool FHan = false;

    QRadioButton* RadioButtons[4] = {};
    TComboCalc* ComboCalc1 = nullptr;  // gap across
    TComboCalc* ComboCalc2 = nullptr;  // gap down
    TComboBCalc* ComboBCalc1 = nullptr; // sheets across, down
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

    // The dialog shows the caller's values (done when it is shown).
    void FormActivate();
    // "OK": false, nothing stored and the dialog open, when a gap is no
    // whole number; else the gaps are stored, FHan set and the dialog closed.
    bool Button1Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void countKeyUp(int& key);
};

class TFprint1 : public QDialog {
    Q_OBJECT
public:
    explicit TFprint1(QWidget* owner = nullptr);
    ~TFprint1() override;

    QListWidget* ListBox1 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr; // the folder chosen

    // The folder selection: empty when nothing was chosen.
    std::function<QString(QWidget* owner, const QString& caption)> chooseFolder;

    // "ﾌｫﾙﾀﾞ変更".
    void FolderChange();
};

// Where the main window places the frame-type dialog: at the pointer + (10, 25).
QPoint FrameCountDialogPlace(QPoint pointer);

} // namespace ui
