#pragma once
// What the door and window dialogs share: a dialog that acts as its OK when
// the mouse leaves it (outside its window less 5 pixels at the right and
// bottom, the cursor read through the main canvas's input probe), and the
// fitting dialogs' preview canvas with the copy of the fitting record and
// base point that Cancel and the close box put back.

#include "canvas/sbuttontype.h"
#include "model/main_settings_records.h"
#include "ui/dialogs/popup_dialog.h"

#include <QIcon>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class TComboBCalc;
class TComboCalc;
class TcadBox;

namespace ui {

class CanvasWidget;

// A dialog whose mouse leave counts as OK; the cursor position comes from
// the probe of `probeCanvas`'s host (the screen's cursor without one).
class ProbedLeaveDialog : public LeaveClosingDialog {
    Q_OBJECT
public:
    // Left edge at the main window's left plus the width of its panel area
    // plus `dx`, top 80 pixels below the main window's top.
    void PlaceBy(const QWidget* mainWindow, int panelAreaWidth, int dx);

protected:
    ProbedLeaveDialog(QWidget* owner, const TcadBox& probeCanvas);
    void leaveEvent(QEvent* e) override;

private:
    const TcadBox& probeCanvas_;
};

// The fitting dialogs: the record and base point kept for Cancel, the base
// point at the centre while the dialog is open, the preview.
class FittingPreviewDialog : public ProbedLeaveDialog {
    Q_OBJECT
public:
    ~FittingPreviewDialog() override;

    RFirstData15Record CanselData; // the record at creation
    uint8_t Canselkizyunten = 0;   // the base point at creation
    bool Ok_Han = false;           // an exit button was used

    CanvasWidget* TateBox1; // the preview's widget
    TcadBox& Preview() { return *preview_; }
    TcadBox& MainCanvas() { return main_; }

    // OK: the kind to the main canvas and its placement mode; Cancel: the
    // record and base point back, the main canvas without a command.
    virtual void OkClick() = 0;
    void CancelClick();
    // The preview of the kind the dialog's list shows.
    virtual void Tategu_View() = 0;

protected:
    // `messageName`: the preview's notification window name.
    FittingPreviewDialog(QWidget* owner, TcadBox& mainCanvas, const QString& messageName);

    // The preview takes the main canvas's pen table, background and line
    // type, and with `withPen` its current pen too.
    void TakeMainLook(bool withPen);
    // The fitting of `kind` on the preview at 1:12, shown at once.
    void DrawPreview(int kind);
    // The exits' shared steps: the base point back, `Ok_Han` set, the main
    // canvas's kind (unless negative) and mode, closed.
    void Finish(int kind, Sbuttontype mode);
    // A control that writes its field of the fitting record and redraws
    // the preview: a box on its click or Enter, a group by the id of the
    // button pressed, a check box by its tick.
    void BindField(TComboCalc* box, double RFirstData15Record::*field);
    void BindField(QButtonGroup* group, uint8_t RFirstData15Record::*field);
    void BindField(QCheckBox* check, bool RFirstData15Record::*field);

    void LeftOutside() override { OkClick(); }
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    TcadBox& main_;
    std::unique_ptr<TcadBox> preview_;
};

// A value box of the fitting and sign dialogs showing `text` over `items`,
// turning 0 into 1 when `zerokyohi`; no negative values.
TComboCalc* MakeFittingBox(QWidget* parent, QStringView text,
                           std::initializer_list<const char16_t*> items, bool zerokyohi);
// `store` gets the box's value when it raises its click (an item chosen,
// the focus received) and when Enter is released, after the box has
// evaluated what was typed.
void StoreOnClickOrEnter(TComboCalc* box, std::function<void(double)> store);
// The same for a pair box, whose Enter evaluates at the key press.
void StoreOnClickOrEnter(TComboBCalc* box, std::function<void(double, double)> store);
// The text "%g,%g" and the pair of a pair box, not committed.
void ShowPair(TComboBCalc* box, double x, double y);
// The OK and cancel buttons at the right of a row; Enter belongs to the
// dialog's boxes, not to them.
QHBoxLayout* ExitButtonRow(QPushButton* ok, QPushButton* cancel);
// The dialog at its own size, but no larger than the screen it is on.
void FitToScreen(QWidget& dialog);
// A titled group of radio buttons in `columns` columns, ids from 0.
QGroupBox* MakeColumnsGroup(QWidget* parent, QStringView title,
                            std::initializer_list<const char16_t*> items, int columns,
                            QButtonGroup*& group);

// The pictures of the opening-symbol buttons (`Hiraki` 1-8) and of a door
// leaf pair drawn in code, `size` pixels square.
QIcon OpeningSymbolIcon(int hiraki, int size);

} // namespace ui
