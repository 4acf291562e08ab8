#pragma once
// TFkaberyo "壁量設定": the wall-quantity tabulation: the wall multiplier of
// pens 1-6, the unit and decimals of the wall lengths, whether the existing
// wall quantity is computed and the two line types that mark the quarter
// end zones, and the canvas's current text style. "OK" changes the settings
// in memory; the main window stores them at shutdown.
//
//     ui::TFkaberyo d(owner, canvas);
//     ui::PlaceByMainWindow(d, mainWindow, 100);
//     d.exec();

#include <QDialog>
#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TSaEdit;
class TcadBox;

namespace ui {

class PenSwatch;
class TLineBox;

inline constexpr int WallMultiplierPens = 6;

class TFkaberyo : public QDialog {
    Q_OBJECT
public:
    TFkaberyo(QWidget* owner, TcadBox& canvas);

    // The swatches, the style list and every control from the settings
    // (done on construction).
    void FormCreate();
    // A line box changed: type 1 is refused (the changed box goes back to
    // its start type), then the same type in both boxes (the lower box
    // moves on).
    void LineBox1Change(QObject* Sender);
    // The captions of the two line boxes after the swap box.
    void CheckBox2Click();
    // "OK": the six multipliers read first (one that is no number gets the
    // message and the focus, and nothing is stored), then every field
    // stored; closes. False when refused.
    bool OKClick();
    // "ｷｬﾝｾﾙ": closes, nothing stored.
    void CancelClick();

    std::array<PenSwatch*, WallMultiplierPens> Shapes{};
    std::array<TSaEdit*, WallMultiplierPens> SaEdits{}; // SaEdit1-SaEdit6, "倍率"
    QTabWidget* Pages;
    QComboBox* ComboBox1;  // "単位"
    QComboBox* ComboBox2;  // "桁数"
    QComboBox* ComboBox3;  // "出力文字番号"
    QCheckBox* CheckBox1;  // "存在壁量を計算する"
    TLineBox* LineBox1;    // the upper X / left Y end quarter
    TLineBox* LineBox2;    // the lower X / right Y end quarter
    QLabel* Label1;        // caption of LineBox1
    QLabel* Label2;        // caption of LineBox2
    QCheckBox* CheckBox2;  // "Ｙ方向左右を入れ替える", hidden
    QPushButton* Button1;  // "OK"
    QPushButton* Button2;  // "ｷｬﾝｾﾙ"

protected:
    // Enter moves the focus on (Shift+Enter back) from every control.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    TcadBox& canvas_;
};

} // namespace ui
