#pragma once
// TFsetei1 "引出し設定": the arrow of leaders and dimensions (length and
// angle, shared with the dimension settings), where leader texts align and
// how the branch lines of a leader with several texts run. The branch
// lines are taken as soon as one is clicked; "OK" takes the rest.
//
//     ui::TFsetei1 d(owner);
//     ui::PlaceByMainWindow(d, mainWindow, 80);
//     d.exec();

#include <QDialog>
#include <QString>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class TComboCalc;

namespace ui {

class TFsetei1 : public QDialog {
    Q_OBJECT
public:
    explicit TFsetei1(QWidget* owner);

    // Every control from the settings (done on construction).
    void FormCreate();
    // "OK": both boxes read first (a box that holds no number gets the
    // message and the focus, and nothing is stored), then the arrow and
    // both choices are stored and the dialog closes. False when refused.
    bool OKClick();
    // "ｷｬﾝｾﾙ": closes; a branch-line choice already clicked stays.
    void CancelClick();

    TComboCalc* ComboCalc1;     // "矢印長さ"
    TComboCalc* ComboCalc2;     // "矢印角度"
    QGroupBox* RadioGroup1;     // "文字揃え位置"
    QButtonGroup* SoroeItems;
    QGroupBox* RadioGroup2;     // "枝線"
    QButtonGroup* MoichiItems;
    QPushButton* Button1;       // "OK"
    QPushButton* Button2;       // "ｷｬﾝｾﾙ"

private:
    float storedLength_ = 0, storedAngle_ = 0;
    QString shownLength_, shownAngle_;
};

} // namespace ui
