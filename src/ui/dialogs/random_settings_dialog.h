#pragma once
// TFrandam1 "ランダム設定": three sets of the hand-drawn line's random
// variation per pen (largest amplitude, two division counts, a replacing
// pen) and the shortest line converted. The sets are kept in the section
// "Random_set" of the main settings file, from which the start-up takes the
// set in use. OK makes the set on the tab shown the one in use and, where
// the program folder may be written, stores all three sets and which is in
// use.
//
//     ui::TFrandam1 d(panel, canvas, DriveKakikomi);
//     d.PlaceBy(mainWindow, panelAreaWidth);
//     d.exec();

#include "model/main_settings_records.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QTabBar;
class TComboCalc;
class TCtrlGrid;
class TcadBox;

namespace ui {

class TFrandam1 : public QDialog {
    Q_OBJECT
public:
    static constexpr int SetCount = 3;

    // `writable`: the program folder may be written (DriveKakikomi).
    TFrandam1(QWidget* owner, const TcadBox& canvas, bool writable);

    // Left edge at the main window's left plus the width of its panel area
    // plus 80, top 80 pixels below its top.
    void PlaceBy(const QWidget* mainWindow, int panelAreaWidth);

    // The three sets and the one in use from the settings file (missing
    // keys give the defaults), the tab of that set shown; done on
    // construction.
    void FormCreate();
    // The grid and the value box from set `i`, or into it. A cell that
    // holds no whole number stores its column's default (1, 4, 5, 0).
    void ShowSet(int i);
    void StoreGrid(int i);
    // Another tab: the set left keeps what the grid shows. False, with the
    // tab kept, when the shortest-line box holds no number.
    bool TabChange(int to);
    // OK: false, with a message, when the shortest-line box holds no
    // number. Otherwise the set shown becomes the one in use and, where the
    // folder may be written, the sets are stored; the dialog closes.
    bool Button1Click();
    void Button2Click(); // "ｷｬﾝｾﾙ"

    std::array<RRandomSettei, SetCount> MyRandom{};
    int Current() const { return current_; }

    QTabBar* TabControl1;     // "設定 1" .. "設定 3"
    TCtrlGrid* CtrlGrid1;     // pens 1-10: amplitude, count ①, count ②, type
    QComboBox* AmplitudeList; // the in-cell lists
    QComboBox* CountList1;
    QComboBox* CountList2;
    QComboBox* TypeList;
    TComboCalc* ComboCalc1;   // shortest line converted (paper mm)
    QPushButton* Button1;     // "OK"
    QPushButton* Button2;     // "ｷｬﾝｾﾙ"

private:
    void CtrlGridClick();
    bool ReadShortest(double& out);

    bool writable_;
    int current_ = 0;
    bool listsAttached_ = false;
};

} // namespace ui
