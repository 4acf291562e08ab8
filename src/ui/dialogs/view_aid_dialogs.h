#pragma once
// The three small dialogs of the view aids of the main canvas.
//
// TFZikukaku1 "軸角設定": the axis angle SunPo.Zikukaku. The turn buttons
// show the stored angle turned by a quarter, half or three quarters; "確定"
// stores what the box shows, "解除" (Esc) clears it. The owner presses its
// axis-angle button when Ziku_Set is true afterwards.
//
// TFgrid1 "グリッド設定": grid display and subdivision, measure and spacing
// are applied while the dialog is open, the angle and the smallest drawn
// spacing by OK. " 非表示 " hides the grid and closes at once; "キャンセル"
// keeps what was applied. It has no close box.
//
// TFmomori1 "目盛り設定": the scale marks of the cross-line cursor
// (MemoriSet). OK takes each value above 0; anything else keeps the field.
//
//     ui::TFZikukaku1 d(owner, canvas);
//     d.exec();
//     button->setChecked(d.Ziku_Set);

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class QToolButton;
class TComboBCalc;
class TComboCalc;
class TSaEdit;
class TcadBox;

namespace ui {

class TFZikukaku1 : public QDialog {
    Q_OBJECT
public:
    TFZikukaku1(QWidget* owner, TcadBox& canvas);

    bool Ziku_Set = false; // an axis angle is set

    // The stored angle turned by `degrees`, into [0, 360), shown and taken.
    void TurnClick(int degrees);
    // "確定": false, after the conversion message, when the box shows no
    // number; the dialog then stays open and the angle is unchanged.
    bool KakuteiClick();
    void KaijoClick(); // "解除"
    void SenKakudoClick(); // "線角度取得"

    TComboCalc* ComboCalc1;
    std::array<QPushButton*, 3> TurnButtons{}; // "90度回転", "180度回転", "270度回転"
    QPushButton* SenKakudoButton; // "線角度取得"
    QPushButton* KakuteiButton;   // "確定"
    QPushButton* KaijoButton;     // "解除"

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    TcadBox& canvas_;
};

class TFgrid1 : public QDialog {
    Q_OBJECT
public:
    TFgrid1(QWidget* owner, TcadBox& canvas);

    double _kakudo = 0; // the grid angle being edited

    void HideClick();             // " 非表示 "
    void ShowClick();             // "表示"
    void SubdivisionClick(int n); // "1/1" .. "1/4"
    void MeasureClick(bool paper); // "実寸法" (false), "図寸法(S=1/1)" (true)
    void PairTaken();             // a click or key release in the pair box
    void AngleTaken();            // a click or key release in the angle box
    // Enter pressed in the angle box: the angle folded into a quarter turn.
    void AngleEnter();
    void AngleZeroClick(); // a click on "ｸﾞﾘｯﾄﾞ角度" or "度"
    void BasePointClick(); // "基準点変更"
    void AngleTakeClick(); // "角度取得"
    // "OK": false, after the conversion message, when the smallest spacing
    // is no whole number; nothing is stored and the dialog stays open.
    bool OkClick();

    QToolButton* HideButton; // " 非表示 "
    QToolButton* ShowButton; // "表示"
    std::array<QToolButton*, 4> SubButtons{};
    std::array<QToolButton*, 2> MeasureButtons{};
    TComboBCalc* PairBox;
    TComboCalc* AngleBox;
    TSaEdit* HabaEdit; // "最小表示間隔"
    QLabel* AngleLabel;
    QLabel* DegreeLabel;
    QPushButton* BasePointButton;
    QPushButton* AngleTakeButton;
    QPushButton* OkButton;
    QPushButton* CancelButton;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool PaperMeasure() const;
    TcadBox& canvas_;
};

class TFmomori1 : public QDialog {
    Q_OBJECT
public:
    explicit TFmomori1(QWidget* owner);

    void OkClick();

    TComboBCalc* PairBox;      // "Ｘ､Ｙ間隔"
    TComboCalc* TotukanBox;    // "目盛突出"
    TComboCalc* HighBox;       // "①目盛高さ"
    TComboCalc* LowBox;        // "②目盛高さ"
    QPushButton* OkButton;
    QPushButton* CancelButton; // "ｷｬﾝｾﾙ"
};

// Left edge three quarters of the dialog's width left of the cursor, top at
// the cursor's y less the dialog's height and 15.
void PlaceAboveCursor(QWidget& dialog, QPoint cursor);

} // namespace ui
