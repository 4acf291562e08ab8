#pragma once
// TFMozi_set1 "文字基準点枠線設定": the shifts of the nine text base points,
// the spaces and circle radius of text frames, and the decimals kept in
// calculation results of the text panel. "OK" (or leaving the dialog with
// the mouse) applies every box; "ｷｬﾝｾﾙ" keeps the old values. The
// "新規起動値登録" buttons store the shifts or the decimals as the start-up
// values of the main settings file instead.
//
//     ui::TFMozi_set1 d(owner, canvas, DriveKakikomi);
//     d.move(x, y);
//     d.exec();

#include "ui/dialogs/popup_dialog.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class TSaEdit;
class TcadBox;

namespace platform {
class IniFile;
}

namespace ui {

class TFMozi_set1 : public LeaveClosingDialog {
    Q_OBJECT
public:
    // `writable`: the program folder may be written (DriveKakikomi).
    TFMozi_set1(QWidget* owner, TcadBox& canvas, bool writable);

    // Every box from its setting (done on construction).
    void FormCreate();
    // A preset button: left and bottom -v, centres 0, right and top v.
    void PresetClick(double v);
    // "全てｸﾘｱ-": all six shifts 0.
    void ClearClick();
    // "新規起動値登録" of the shifts: the six boxes (0 for a box that is no
    // number) under "Strzureset" of the main settings file, saved at once.
    // False, writing nothing, when the folder may not be written or the
    // file could not be saved (then with a message).
    bool StoreShiftsClick();
    // "新規起動値登録" of the decimals: the list index under
    // "Strzureset"/"atr_keta".
    bool StoreDecimalsClick();
    // "OK": every box into its setting (0 for a box that is no number), the
    // check box into MoziZure_Han, the list into atr_keta; closes.
    void OKClick();
    void CancelClick(); // "ｷｬﾝｾﾙ"

    QTabWidget* PageControl1;
    // "文字基点設定": the shifts in the order a_left, a_Ycenter, a_right,
    // a_down, a_Tcenter, a_up (the order of the settings file's keys).
    std::array<TSaEdit*, 6> ShiftEdits{};
    std::array<QPushButton*, 6> PresetButtons{}; // "0.5" .. "3"
    static constexpr std::array<double, 6> Presets = {0.5, 1, 1.5, 2, 2.5, 3};
    QPushButton* ClearButton;       // "全てｸﾘｱ-"
    QCheckBox* CheckBox1;           // "基点からの離れ寸法を使用する"
    QPushButton* StoreShiftsButton; // "新規起動値登録"
    // "枠ｻｲｽﾞ設定".
    TSaEdit* Edit_LR;  // "文字左右空き寸法"
    TSaEdit* Edit_DP;  // "文字上下空き寸法"
    TSaEdit* Edit_enr; // "円指定時の円半径"
    QComboBox* FrameColourBox;   // "枠線色" (shown, without effect)
    QComboBox* FrameLineTypeBox; // "枠線種" (shown, without effect)
    // "計算結果の丸め設定".
    QComboBox* ComboBox1;             // "指定無し", "0.0" .. "0.0000"
    QPushButton* StoreDecimalsButton; // "新規起動値登録"
    QPushButton* Button1;             // "OK"
    QPushButton* Button2;             // "ｷｬﾝｾﾙ"

protected:
    // Enter moves to the next control, Shift+Enter to the previous one.
    bool eventFilter(QObject* watched, QEvent* e) override;
    void LeftOutside() override { OKClick(); }

private:
    QWidget* BuildShiftPage();
    QWidget* BuildFramePage();
    QWidget* BuildDecimalsPage();
    bool WriteStartValues(const std::function<void(platform::IniFile&)>& set);

    TcadBox& canvas_;
    bool writable_;
};

} // namespace ui
