#pragma once
// The polygon panel ("△"): regular polygons on a free circle (inscribed or
// circumscribed, first corner fixed by the tilt or at the second point) or
// of a given circumradius or side length placed with one click; corner
// count, size and tilt kept for the program run; the tilt taken from a
// line and the size measured in the drawing; a figure from two sides; and
// a typed coordinate list ("入力") placed as its outline or its area table.

#include "ui/dialogs/coordinate_input_dialog.h"
#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include <cstdint>

class QLabel;
class TComboBCalc;
class TComboCalc;

namespace ui {

class TFrame25 : public CommandPanel {
public:
    // `takaku_iko` 1: opened to place polygons by size. `coordinates`: the
    // main window's coordinate memory, which "入力" needs.
    explicit TFrame25(PanelContext context, uint8_t takaku_iko = 0,
                      QStringList* coordinates = nullptr, QWidget* parent = nullptr);
    ~TFrame25() override;

    QString HistoryKey() const override;
    QList<QComboBox*> HistoryBoxes() const override;
    bool onNotify(int n) override;

    // The input modes, numbered as their remembered slot.
    enum Mode { Inscribed = 0, Circumscribed = 1, BySize = 2, Coordinates = 3, TwoSides = 4 };

    QToolButton* SpeedButton1;  // "内接"
    QToolButton* SpeedButton7;  // "外接"
    QToolButton* SpeedButton2;  // "寸法"
    QToolButton* SpeedButton12; // "2辺"
    AnyMouseButton* SpeedButton8; // "座標"
    QToolButton* SpeedButton9;  // "固定"
    QToolButton* SpeedButton10; // "自由"
    QLabel* Label1;             // "角数"
    TComboCalc* ComboCalc1;     // corner count
    QToolButton* SpeedButton5;  // "半径"
    QToolButton* SpeedButton6;  // "辺"
    QLabel* Label3;             // "寸法"
    TComboCalc* ComboCalc3;     // size
    QToolButton* SpeedButton3;  // "平行取得"
    QToolButton* SpeedButton4;  // "鉛直取得"
    QLabel* Label2;             // "傾き"
    TComboCalc* ComboCalc2;     // tilt
    QToolButton* SpeedButton17; // "度"
    QToolButton* SpeedButton16; // "測定"
    QToolButton* SpeedButton11; // "入力"
    QLabel* Label4;             // "１点目,２点目からの"
    QToolButton* SpeedButton13; // "距離"
    QToolButton* SpeedButton14; // "角度"
    QToolButton* SpeedButton15; // "寸勾配"
    QToolButton* SpeedButton18; // "垂線"
    TComboBCalc* ComboBCalc1;   // the two-side values
    QToolButton* SpeedButton19; // "①線非表示"

    ToolGroup& Modes() { return modes_; }
    bool Hei_Encyoku = true;
    // The coordinate input's choices last confirmed (tanbusyori, tani,
    // enkei, zu_keka, xy_hanten).
    CoordinateInputChoice Zahyo;

    // "入力": the coordinate input; the command ends unless it was confirmed.
    void SpeedButton11Click();

protected:
    void Prepare() override;
    void Started() override;
    ToolGroup* WheelTools() override { return &modes_; }
    bool WheelOverBar(int delta) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FreeCircleMode(Mode mode);
    void SizeMode();
    void TwoSidesMode();
    void CoordinatesMode();
    void FixedOrFree(bool free);
    void TakeCornerCount();
    void StoreTilt(double a);
    void TwoSideWay(int way);
    void ShowRowA(bool measure);
    void ShowRowB();
    void HideRows();
    void BindBoxes();
    void Took100();
    void Took101();

    ToolGroup modes_;
    AllUpGroup fixedFree_;
    uint8_t takaku_iko_;
    QStringList* coordinates_;
};

} // namespace ui
