#pragma once
// TFsetei3 "ｸﾞﾙ-ﾌﾟﾚｲﾔ単位の編集": the chooser of an operation on whole groups
// or layers: copy, move, erase or swap, a source number and (except for
// erase) a target number, each 0-F. It changes nothing itself; the caller
// carries the choice out:
//
//     ui::TFsetei3 d(owner);
//     d.hensyubtn = lastOperation;   // optional: the operation shown first
//     d.exec();
//     if (d.Hantei) { use d.Copy_Select, d.Motoindex, d.Atoindex;
//                     lastOperation = d.hensyubtn; }

#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class QToolButton;

namespace ui {

class TFsetei3 : public QDialog {
    Q_OBJECT
public:
    // The operations, as hensyubtn and Copy_Select number them.
    enum Operation : uint8_t { OpCopy = 0, OpMove = 1, OpErase = 2, OpSwap = 3 };

    explicit TFsetei3(QWidget* owner);

    uint8_t hensyubtn = OpCopy;   // shown first; afterwards the operation chosen
    uint8_t Copy_Select = OpCopy; // the operation chosen
    int Motoindex = 0;            // source 0-15
    int Atoindex = 0;             // target 0-15
    bool Hantei = false;          // closed with OK

    // Presses the operation button of hensyubtn and runs its handler (done
    // when the dialog is shown).
    void FormShow();
    // The operation buttons.
    void ToolButton33Click(); // copy
    void ToolButton34Click(); // move
    void ToolButton35Click(); // erase
    void ToolButton36Click(); // swap
    // A source button (tag 0-15) and a target button.
    void SourceClick(int tag);
    void TargetClick(int tag);
    void Button1Click(); // OK
    void Button2Click(); // Cancel

    void reject() override; // Esc and the close box: as Cancel

    QLabel* Label1;  // source label
    QLabel* Label2;  // the arrow
    QLabel* Label3;  // target label
    std::array<QToolButton*, 16> SourceButtons{}; // ToolButton1 .. ToolButton16
    std::array<QToolButton*, 16> TargetButtons{}; // ToolButton17 .. ToolButton32
    QToolButton* ToolButton33; // "　複　写　"
    QToolButton* ToolButton34; // "移　動"
    QToolButton* ToolButton35; // "消  去"
    QToolButton* ToolButton36; // "入替"
    QPushButton* Button1;      // "OK"
    QPushButton* Button2;      // "ｷｬﾝｾﾙ"

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PressOperation(Operation op);
    void SetLabels(const QString& source, const QString& arrow, const QString& target,
                   bool enabled);
    // The targets enabled but the source's; OK only with a target pressed.
    void RefreshTargets();
    // The target buttons enabled but the source's number, which is also
    // released; whether a target is still pressed.
    bool EnableTargetsButSource();
    bool ErasePressed() const;
};

} // namespace ui
