#pragma once
// TFsusiki1 "数式計算結果設定": how the area panel writes the results of its
// formula calculation: decimals, rounding and placement.
//
//     ui::TFsusiki1 d(owner);
//     d.PlaceAt(cursor);
//     d.exec();
//     if (d.Han) ... run the formula calculation

#include <QDialog>
#include <QPoint>

class QComboBox;
class QPushButton;

namespace ui {

class TFsusiki1 : public QDialog {
    Q_OBJECT
public:
    explicit TFsusiki1(QWidget* owner);

    // The three boxes from the settings (done on construction).
    void FormCreate();
    // Top 20 pixels below the cursor, right edge 30 pixels right of it
    // (placed again when shown, once the frame is known).
    void PlaceAt(QPoint cursor);
    // "OK": the three choices stored, Han set; closes.
    void OKClick();
    // "ｷｬﾝｾﾙ": closes, nothing stored.
    void CancelClick();

    bool Han = false; // true after "OK"

    QComboBox* ComboBox1; // "出力桁数"
    QComboBox* ComboBox2; // "丸め処理"
    QComboBox* ComboBox3; // "配置処理"
    QPushButton* Button1; // "OK"
    QPushButton* Button2; // "ｷｬﾝｾﾙ"

protected:
    void showEvent(QShowEvent* e) override;

private:
    QPoint cursor_;
    bool placed_ = false;
};

} // namespace ui
