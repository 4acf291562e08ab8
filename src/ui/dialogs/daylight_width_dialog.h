#pragma once
// TFsaiko1 "採光必要巾の計算": the distance a window of a habitable room
// needs to the site boundary for its daylight correction coefficient to
// reach the required value, typed or derived from the floor area, the
// required ratio and the opening area. Heights and areas are typed as
// formulas. The inputs live in "K_List.ini", section "HSaikou", written by
// "閉じる".

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TComboCalc;

namespace ui {

class TFsaiko1 : public QDialog {
    Q_OBJECT
public:
    TFsaiko1(QWidget* owner, bool writable);

    void PlaceBy(const QWidget* mainWindow, int panelAreaWidth);

    // 計算: a formula that gives no number, a negative height or floor area
    // and a coefficient outside 0-3 are refused with a message and leave no
    // width; an opening that needs more than 3 is told it is too small.
    void CalcClick();
    void ClearClick(); // ｸﾘｱ
    void CloseClick(); // 閉じる
    // The method chosen: the floor and opening boxes and the ratio list are
    // used only by the automatic method.
    void MethodClick();

    QComboBox* ZoneList;     // 用途地域
    QLineEdit* HeightBox;    // H formula
    QLineEdit* HeightResult;
    QLineEdit* FloorBox;     // floor area formula
    QComboBox* RatioList;    // 1/n
    QLineEdit* FloorResult;  // required opening area
    QLineEdit* OpeningBox;   // opening area formula
    QLineEdit* OpeningResult;
    QButtonGroup* Method;    // 0 automatic, 1 direct
    TComboCalc* Coefficient; // α
    QLabel* ResultLabel;
    QPushButton* ClearButton;
    QPushButton* CalcButton;
    QPushButton* CloseButton;

private:
    void WidthComputation();
    void LoadSettings();
    void SaveSettings();

    bool writable_;
};

} // namespace ui
