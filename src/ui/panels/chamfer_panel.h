#pragma once
// The chamfer panel: six kinds of chamfer (straight by leg or by face
// length, convex arcs by leg or by radius, a concave arc, an L-shaped
// notch), the size of the chamfer with quick fractions of it, and the two
// legs of the L. The chamfer runs on the canvas; the panel sets its mode,
// kind and size.

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include <array>

class QLabel;
class TComboBCalc;
class TComboCalc;

namespace ui {

class TFrame21 : public CommandPanel {
public:
    explicit TFrame21(PanelContext context, QWidget* parent = nullptr);

    // The kinds by their remembered numbers (SunPo.MentoriType as well).
    enum Kind { Hen = 0, Men = 1, EnTotu = 2, EnOu = 3, LGata = 4, EnHankei = 5 };

    QString HistoryKey() const override;
    QList<QComboBox*> HistoryBoxes() const override;
    bool onNotify(int n) override;

    // Presses kind `kind` and runs its handler.
    void PressKind(int kind);
    ToolGroup& Kinds() { return kinds_; }
    // The fraction buttons' release: tag 1-3 for 1/2, 1/3, 1/4, 4 for ｸﾘｱ.
    void FractionRelease(int tag, Qt::MouseButton button);
    // Steps the kinds as the wheel does: a positive delta the previous
    // kind, zero or negative the next, the end kind again at either end.
    bool WheelOverBar(int delta) override;

    QToolButton* SpeedButton1;  // "辺"
    QToolButton* SpeedButton2;  // "面"
    QToolButton* SpeedButton3;  // "円" convex by leg
    QToolButton* SpeedButton10; // "円" convex by radius
    QToolButton* SpeedButton4;  // "円" concave by leg
    QToolButton* SpeedButton5;  // "Ｌ"
    QLabel* Label1;             // "寸法" of the size row
    TComboCalc* ComboCalc1;     // the size
    AnyMouseButton* SpeedButton9; // "ｸﾘｱ"
    AnyMouseButton* SpeedButton6; // "1/2"
    AnyMouseButton* SpeedButton7; // "1/3"
    AnyMouseButton* SpeedButton8; // "1/4"
    QLabel* Label2;             // "寸法" of the L row
    TComboBCalc* ComboBCalc2;   // the L's two legs
    QWidget* ScrollBox1;        // the rows
    QWidget* ScrollBox2;        // the kinds

protected:
    void Started() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void KindClick(int kind);
    void ShowRowOf(int kind);
    void SizeFromBox();
    void LFromBox();

    ToolGroup kinds_;
    std::array<QWidget*, 8> rowControls_{};
};

} // namespace ui
