#pragma once
// TFset1 "連続複写設定(開始点：右３時ドラッグ　終了点：左クリックで図形連続配置)": the
// spacing or the count of the continuous copy, the rule that fits the copies
// into the distance, and whether copies turn by the angle between the two
// points. Changing the spacing box makes the copy go by spacing, changing
// the count box by count, at once; OK (or the mouse leaving the dialog)
// stores the rule, the spacing, the count and the turning. A count must be
// a whole number from 1 to kMaxDivisions: any other is pointed out and
// nothing is stored.
//
//     ui::TFset1 d(panel, canvas);
//     d.PlaceAtCursor(QCursor::pos());
//     d.exec();

#include "ui/dialogs/popup_dialog.h"

#include <array>

class QCheckBox;
class QPushButton;
class QToolButton;
class TComboCalc;
class TcadBox;

namespace ui {

class TFset1 : public LeaveClosingDialog {
    Q_OBJECT
public:
    TFset1(QWidget* owner, TcadBox& canvas);

    // Left edge 170 pixels left of the cursor, top 20 pixels above it (the
    // copy and member panels).
    void PlaceAtCursor(QPoint cursor);
    // Left edge at the panel's left plus a quarter of its width, top 80
    // pixels below the panel's top (the file, JW figure and own-figure
    // panels).
    void PlaceBesidePanel(const QWidget& panel);

    // The stored values shown; a count of 0 becomes 3 and is stored. Done on
    // construction.
    void FormCreate();
    // The spacing box clicked or a key released in it: its value taken.
    void SpacingTaken();
    // The spacing box's text changed: the copy goes by spacing.
    void SpacingChanged();
    // The count box changed: the copy goes by that count; a count that is
    // not a whole number from 1 to kMaxDivisions is pointed out and nothing
    // is stored (false).
    bool CountChanged();
    // "間隔指定" and "分割数指定".
    void SpacingModeClick();
    bool CountModeClick();
    // A rule button (0 "間隔以下", 1 "間隔以上", 2 "開始割", 3 "中央割").
    void RuleClick(int rule);
    // OK: the count checked first (false, with a message, nothing stored);
    // then the rule, the spacing, the count and the turning stored and the
    // dialog closed.
    bool Button1Click();
    void Button2Click(); // "ｷｬﾝｾﾙ": what the open dialog set stays
    // MouseLeft(cursor): unless the cursor lies 15 pixels inside every edge,
    // OK runs.

    double _anser = 0; // the spacing of the dialog

    TComboCalc* SpacingBox;                     // "間隔"
    std::array<QToolButton*, 4> RuleButtons{};  // "間隔以下" .. "中央割"
    QToolButton* SpacingMode;                   // "間隔指定"
    QToolButton* CountMode;                     // "分割数指定"
    TComboCalc* CountBox;                       // "分割数"
    QCheckBox* CheckBox1;                       // "2点間角度で回転させる"
    QPushButton* Button1;                       // "OK"
    QPushButton* Button2;                       // "ｷｬﾝｾﾙ"

    void reject() override { Button2Click(); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void LeftOutside() override { Button1Click(); }

private:
    bool ReadCount(int& count);
    bool ReadSpacing(double& spacing);
    // The mode buttons show the mode the copy will use.
    void ShowMode();
    QString shownSpacing_; // what the spacing box showed for _anser
    TcadBox& canvas_;
};

} // namespace ui
