#pragma once
// TFmtategu3 "符号作成": the fitting sign (kind 90; with `renfu_Han` the
// numbered grid-line signs), the bar hook (kinds 91-94, caption "フック作成"
// from the member panel) and the registered texts and sizes of the sign
// lists, on three pages. The sign settings and registered lists live in
// the main settings file, section "TateFugo", read and written only when
// the program folder may be written. The sign's and the hook's OK take the
// sizes their boxes show, or refuse one that holds no number.
//
//     ui::TFmtategu3 d(panel, mainCanvas, writable);
//     d.PageControl1->setTabVisible(1, false);   // no hook page
//     d.exec();
//     if (d.OK_Han) ...; if (d.Toroku_Han) reload the lists

#include "ui/dialogs/fitting_preview_dialog.h"

#include <QStringList>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TComboBCalc;
class TComboCalc;

namespace platform {
class IniFile;
}

namespace ui {

// The main settings file's section of the sign settings.
inline constexpr char16_t kSignSettingsSection[] = u"TateFugo";

// A registered list as the settings file keeps it: each entry that is not
// empty followed by ";".
QString SignListValue(const QStringList& lines);
// The lines of a stored list: the value trimmed, then the pieces before
// each ";" while text remains, each trimmed (empty pieces kept).
QStringList SignListLines(const QString& value);
// The five sign fields of RFirstData5 ("T_type", "T_haba", "T_Takasa",
// "T_L1", "T_L2") from the section, with their defaults.
void ReadSignFields(const platform::IniFile& ini);

class TFmtategu3 : public ProbedLeaveDialog {
    Q_OBJECT
public:
    // `writable`: the program folder may be written (DriveKakikomi), so the
    // settings file is read and written.
    TFmtategu3(QWidget* owner, TcadBox& mainCanvas, bool writable);

    bool OK_Han = false;     // OK on the sign or the hook page
    bool Toroku_Han = false; // the registration page was entered
    bool renfu_Han = false;  // set by the caller: grid-line signs

    // The hook chosen last (false: the first button), while the program runs.
    static bool HookSecond;

    void FugoIni_Yomu();
    void FugoIni_Hozon();
    void Touroku_List_Set();
    void MoziNo_Set();
    // The sign page restricted to the grid-line signs.
    void Renfu_Set();
    void SignOkClick();
    void HookOkClick();

    QTabWidget* PageControl1;
    QWidget* TabSheet1; // "符号"
    QWidget* TabSheet2; // "ﾌｯｸ"
    QWidget* TabSheet3; // "登録"
    // The output types by their labels ① to ⑥; the id of each in
    // TypeGroup is the Fugo_Type it stands for.
    std::array<QToolButton*, 6> TypeButtons;
    QButtonGroup* TypeGroup;
    QComboBox* ComboBox1; // A
    QComboBox* ComboBox2; // B
    QComboBox* ComboBox5; // C
    QLabel* LabelB;
    QLabel* LabelC;
    QComboBox* ComboBox3; // corners
    TComboBCalc* ComboBCalc1; // "幅Ｘ高(図寸）"
    TComboBCalc* ComboBCalc2; // "線長さ(図寸)"
    QComboBox* ComboBox4; // "文字NO"
    QButtonGroup* RadioGroup1; // "変更無", "全角", "半角"
    QPushButton* Button1; // sign "OK"
    QPushButton* Button2; // sign "ｷｬﾝｾﾙ"
    QToolButton* SpeedButton5; // first hook
    QToolButton* SpeedButton6; // second hook
    TComboCalc* ComboCalc1;    // "半径R (mm)"
    TComboCalc* ComboCalc2;    // "長さL (mm)"
    QCheckBox* CheckBox1;      // "反転する"
    QPushButton* Button3;      // hook "OK"
    QPushButton* Button4;      // hook "ｷｬﾝｾﾙ"
    std::array<QPlainTextEdit*, 4> Memos; // A, B, C, sizes
    QPushButton* Button5; // "登録"
    QPushButton* Button6; // "ｷｬﾝｾﾙ"

protected:
    void LeftOutside() override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    TcadBox& main_;
    bool writable_;
};

} // namespace ui
