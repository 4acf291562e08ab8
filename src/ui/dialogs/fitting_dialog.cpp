/*
 * Builds a modal dialog of one page that sets a drawing canvas of its own beside a two-column
 * grid, with the closing buttons below. The canvas is made on the main canvas's registry and
 * services and takes over its back-end choice, so both draw alike. The dialog owns that canvas
 * while Qt owns the widget showing it, which is why the destructor parts them by hand.
 */
#include "ui/dialogs/fitting_dialog.h"

#include "canvas/tcadbox.h"
#include "ui/canvas_widget.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/popup_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

constexpr int kCanvasWidth = 320, kCanvasHeight = 320;

} // namespace

TFmtate6::TFmtate6(QWidget* owner, const TcadBox& mainCanvas) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("建具"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    PageControl1 = new QTabWidget(this);
    auto* page = new QWidget(PageControl1);
    PageControl1->addTab(page, QStringLiteral("入力"));

    tateBox1 = new CanvasWidget(page);
    tateBox1->setFixedSize(kCanvasWidth, kCanvasHeight);
    canvas_ = std::make_unique<TcadBox>(mainCanvas.registry, mainCanvas.services, tateBox1);
    // A preview canvas draws with the main canvas's back end.
    canvas_->FDi2D_han = mainCanvas.FDi2D_han;
    canvas_->FDi2Dsai_han = mainCanvas.FDi2Dsai_han;
    tateBox1->setCanvas(canvas_.get());

    CtrlGrid1 = new TCtrlGrid(page);
    CtrlGrid1->SetColCount(2);
    CtrlGrid1->SetRowCount(15);
    CtrlGrid1->SetColWidth(0, 150);
    CtrlGrid1->SetColWidth(1, 104);

    auto* h = new QHBoxLayout(page);
    h->addWidget(tateBox1);
    h->addWidget(CtrlGrid1, 1);

    const ClosingButtons closing = MakeClosingButtons(
        *this, false, Button1, Button2, [this] { accept(); }, [this] { reject(); });
    auto* v = new QVBoxLayout(this);
    v->addWidget(PageControl1);
    v->addLayout(closing.row);
    // The canvas is fixed at 320 by 320 pixels, so the 60 extra pixels of width go to the grid.
    resize(sizeHint().width() + 60, sizeHint().height());
}

TFmtate6::~TFmtate6()
{
    // The canvas goes before the widget that shows it.
    tateBox1->setCanvas(nullptr);
    // The widget is a child of the dialog and lives on until the base class destructor.
    canvas_.reset();
}

void TFmtate6::PlaceBy(const QWidget* mainWindow, int panelAreaWidth)
{
    // Without a main window the offsets count from (0, 0): a panel area 200 wide gives (210, 80).
    const QPoint at = mainWindow ? mainWindow->frameGeometry().topLeft() : QPoint();
    move(at.x() + panelAreaWidth + 10, at.y() + 80);
}

} // namespace ui
