#pragma once
// TFtani1 "測定設定": the units and decimals of measured distances, areas and
// coordinates, the rounding, and the origin of coordinate copies. OK stores
// every choice into the canvas's command parameters; a list that shows no
// entry (its stored value lay beyond it) leaves its field as it was.
//
//     ui::TFtani1 d(panel, canvas);
//     d.PlaceBy(mainWindow);
//     d.exec();

#include <QDialog>

#include <array>

class QComboBox;
class QPushButton;
class QRadioButton;
class TcadBox;

namespace ui {

class TFtani1 : public QDialog {
    Q_OBJECT
public:
    TFtani1(QWidget* owner, TcadBox& canvas);

    // Left edge a quarter of the main window's width right of its left, top
    // 100 pixels below its top.
    void PlaceBy(const QWidget* mainWindow);

    void FormCreate();   // the stored choices shown; done on construction
    void Button1Click(); // "OK"
    void Button2Click(); // "ｷｬﾝｾﾙ"

    // Units and decimals by kind: 0 distance, 1 area, 2 coordinates (the
    // order of TaniStyle and Tanikazu).
    std::array<QComboBox*, 3> UnitLists{};
    std::array<QComboBox*, 3> DigitLists{};
    QComboBox* RoundList;                     // "数値丸め処理"
    std::array<QRadioButton*, 3> OriginButtons{}; // "座標ｺﾋﾟｰ基準点設定"
    QPushButton* Button1; // "OK"
    QPushButton* Button2; // "ｷｬﾝｾﾙ"

private:
    TcadBox& canvas_;
};

} // namespace ui
