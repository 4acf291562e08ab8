#pragma once
// Tsteels1 "部材選択": an H-section size from the picker's three series, one
// tab each. The caller sets the tab to show first, shows it modally and,
// when SentakuHan is set, reads the size clicked and the tab last shown. An
// OK before any size was clicked chooses nothing.
//
//     ui::Tsteels1 d(owner);
//     d.hyouzi_typ = 0;
//     d.Tab_NO = kept;
//     d.exec();
//     if (d.SentakuHan) ... d.BH, d.BB ...; kept = d.Tab_NO;

#include <QDialog>

#include <cstdint>

class QListWidget;
class QPushButton;
class QTabBar;

namespace ui {

class Tsteels1 : public QDialog {
    Q_OBJECT
public:
    explicit Tsteels1(QWidget* owner = nullptr);

    // The tabs rebuilt and Tab_NO shown: done when it is shown.
    void FormActivate();
    // The tab shown changed: its series listed, no row picked.
    void TabControl1Change();
    // A row clicked.
    void ListBox1Click();
    // "OK": closes, a size chosen only when a row was clicked.
    void Button1Click();

    uint8_t hyouzi_typ = 0; // 0: the three H series
    int Tab_NO = 0;
    QString BuzaMei;
    double BH = 0, BB = 0, Btw = 0, Btf = 0, Br = 0;
    bool SentakuHan = false;

    QPushButton* Button1; // "OK"
    QPushButton* Button2; // "ｷｬﾝｾﾙ"
    QTabBar* TabControl1;
    QListWidget* ListBox1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool picked_ = false;
};

} // namespace ui
