/*
 * Runs the dialogs that edit the global fitting record RFirstData15 in place while a preview
 * canvas follows along. A bound control writes its field at once and calls Tategu_View, which the
 * derived dialog supplies and which can draw through DrawPreview. Because the record is changed
 * live, the constructor keeps a copy of it, and CancelClick puts that copy back. Cancel, the close
 * box and Escape all come together in Finish, whose Ok_Han flag keeps a dialog from being ended
 * twice. The free functions at the end make and wire the controls for these dialogs.
 */
#include "ui/dialogs/fitting_preview_dialog.h"

#include "canvas/canvas_host.h"
#include "canvas/tcadbox.h"
#include "commands/members/member_placement.h"
#include "model/command_settings.h"
#include "platform/input_probe.h"
#include "ui/canvas_widget.h"

#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/dialogs/screen_placement.h"
#include "ui/panels/panel_tools.h"

#include "kernel/format.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QPixmap>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <utility>

namespace ui {

namespace {

// The preview shows the fitting at 1:12.
constexpr double kPreviewScale = 12;
// The paper the preview lays the fitting on.
constexpr uint8_t kPreviewPaper = 2;

} // namespace

// The canvas is held by reference and asked for its host at each leave, so it must outlive the
// dialog.
ProbedLeaveDialog::ProbedLeaveDialog(QWidget* owner, const TcadBox& probeCanvas)
    : LeaveClosingDialog(owner, InsideMargins{0, 0, 5, 5}), probeCanvas_(probeCanvas)
{
}

void ProbedLeaveDialog::PlaceBy(const QWidget* mainWindow, int panelAreaWidth, int dx)
{
    const QPoint at = mainWindow ? mainWindow->frameGeometry().topLeft() : QPoint();
    // On a small screen the dialog is moved back onto it as a whole.
    PlaceOnScreen(*this, QPoint(at.x() + panelAreaWidth + dx, at.y() + 80), mainWindow);
}

void ProbedLeaveDialog::leaveEvent(QEvent* e)
{
    QDialog::leaveEvent(e);
    if (!LeaveCounts(*this))
        return;
    // Host and probe may each be absent; in both cases the screen's own cursor position is used.
    platform::InputProbe* probe = probeCanvas_.host ? probeCanvas_.host->inputProbe() : nullptr;
    MouseLeft(probe ? probe->cursorPos() : QCursor::pos());
}

FittingPreviewDialog::FittingPreviewDialog(QWidget* owner, TcadBox& mainCanvas,
                                           const QString& messageName)
    : ProbedLeaveDialog(owner, mainCanvas), main_(mainCanvas)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // This base constructor runs before a derived one can bind or fill a control, so the copies
    // hold the state from before the dialog touched anything.
    CanselData = RFirstData15;
    Canselkizyunten = BuzaiSettei.BuzaiKiten;

    TateBox1 = new CanvasWidget(this);
    TateBox1->setMinimumSize(360, 240);
    preview_ = std::make_unique<TcadBox>(mainCanvas.registry, mainCanvas.services, TateBox1);
    TcadBox& p = *preview_;
    // A preview canvas draws with the main canvas's back end.
    p.FDi2D_han = mainCanvas.FDi2D_han;
    p.FDi2Dsai_han = mainCanvas.FDi2Dsai_han;
    p.Fmessage_name = messageName;
    p.FButonType = dtNo;
    // Starting values only: TakeMainLook replaces the background and line type with the main
    // canvas's, and the pen too when asked.
    p.FPencol = 2;
    p.FPentyp = 1;
    p.FPapa_No = kPreviewPaper;
    p.Color = 0;
    TateBox1->setCanvas(preview_.get());
}

FittingPreviewDialog::~FittingPreviewDialog()
{
    preview_->DataAllclear();
    // The canvas goes before the widget that shows it.
    TateBox1->setCanvas(nullptr);
    preview_.reset();
}

void FittingPreviewDialog::TakeMainLook(bool withPen)
{
    TcadBox& p = *preview_;
    p.Pen_color = main_.Pen_color;
    p.Color = main_.Color;
    p.FPentyp = main_.FPentyp;
    if (withPen)
        p.FPencol = main_.FPencol;
}

void FittingPreviewDialog::DrawPreview(int kind)
{
    TcadBox& p = *preview_;
    // The kind is set on the preview here; the main canvas is given one only in Finish, so trying
    // out several kinds does not reach it.
    p.SunPo.Buzaityp = static_cast<uint8_t>(kind);
    BuzaiTategukei(p, kind, kPreviewScale);
    if (p.host)
        p.host->present();
}

void FittingPreviewDialog::Finish(int kind, Sbuttontype mode)
{
    // Set before done(), so that a close event or a reject arriving from then on does not run
    // CancelClick and put the old record back over an accepted one.
    Ok_Han = true;
    // Unlike the record, the base point is put back on OK as well as on Cancel.
    BuzaiSettei.BuzaiKiten = Canselkizyunten;
    // CancelClick passes -1, which the cast would turn into 255; the test leaves the main canvas's
    // kind as it was.
    if (kind >= 0)
        main_.SunPo.Buzaityp = static_cast<uint8_t>(kind);
    main_.FButonType = mode;
    // The mode alone decides the result code: dtNo means rejected, so an OK has to pass a real
    // placement mode.
    done(mode == dtNo ? QDialog::Rejected : QDialog::Accepted);
}

// The member pointer picks the field, so one function serves every double of the record. The field
// is stored before Tategu_View is called, as the redraw has to find the new value there.
void FittingPreviewDialog::BindField(TComboCalc* box, double RFirstData15Record::*field)
{
    StoreOnClickOrEnter(box, [this, field](double v) {
        RFirstData15.*field = v;
        Tategu_View();
    });
}

void FittingPreviewDialog::BindField(QButtonGroup* group, uint8_t RFirstData15Record::*field)
{
    // idClicked comes from the user's clicks, not from setChecked, so showing the stored choice
    // causes no redraw. Buttons need explicit ids from 0 to 255: Qt's automatic ids are negative,
    // and -2 would be stored as 254.
    QObject::connect(group, &QButtonGroup::idClicked, this, [this, field](int id) {
        RFirstData15.*field = static_cast<uint8_t>(id);
        Tategu_View();
    });
}

void FittingPreviewDialog::BindField(QCheckBox* check, bool RFirstData15Record::*field)
{
    // toggled, unlike idClicked, is also raised when code changes the tick, so a setChecked after
    // binding writes the field and redraws.
    QObject::connect(check, &QCheckBox::toggled, this, [this, field](bool on) {
        RFirstData15.*field = on;
        Tategu_View();
    });
}

void FittingPreviewDialog::CancelClick()
{
    // Putting the whole record back undoes every bound control at once, with no need to track
    // which fields were changed.
    RFirstData15 = CanselData;
    Finish(-1, dtNo);
}

void FittingPreviewDialog::closeEvent(QCloseEvent* e)
{
    // Ok_Han tells a press of the close box from the closing of a dialog that has already taken an
    // exit.
    if (!Ok_Han)
        CancelClick();
    QDialog::closeEvent(e);
}

void FittingPreviewDialog::reject()
{
    // Escape arrives here. CancelClick ends in done(), not in reject(), so the two do not call
    // each other without end; once an exit was taken, the plain QDialog behaviour applies.
    if (!Ok_Han)
        CancelClick();
    else
        QDialog::reject();
}

TComboCalc* MakeFittingBox(QWidget* parent, QStringView text,
                           std::initializer_list<const char16_t*> items, bool zerokyohi)
{
    auto* b = new TComboCalc(parent);
    SetItems(b, items);
    b->setEditText(text.toString());
    // The value is set beside the text because StoreOnClickOrEnter hands on Anser, not the text. A
    // text that is no number gives 0.
    b->Anser = text.toString().toDouble();
    b->FMainasu = false;
    b->Fseisu = false;
    b->Fzerokyohi = zerokyohi;
    // Read as shown on OK: an emptied box is refused there, not made 0 or 1.
    b->SetEmptyLeftToOwner(true);
    return b;
}

void StoreOnClickOrEnter(TComboCalc* box, std::function<void(double)> store)
{
    // The box is its own context object, so the connections end with it. Whatever store captures
    // must live at least as long as the box.
    QObject::connect(box, &TComboCalc::clicked, box, [box, store] { store(box->Anser); });
    QObject::connect(box, &TComboCalc::keyUp, box, [box, store](int& key, Qt::KeyboardModifiers) {
        if (IsEnterKey(key))
            store(box->Anser);
    });
}

void StoreOnClickOrEnter(TComboBCalc* box, std::function<void(double, double)> store)
{
    QObject::connect(box, &TComboBCalc::clicked, box,
                     [box, store] { store(box->Anser_B, box->Anser_H); });
    QObject::connect(box, &TComboBCalc::keyDown, box,
                     [box, store](int& key, Qt::KeyboardModifiers) {
                         if (IsEnterKey(key))
                             store(box->Anser_B, box->Anser_H);
                     });
}

void ShowPair(TComboBCalc* box, double x, double y)
{
    // %g keeps six significant digits, so the text can be rounder than the pair stored below:
    // 1234.567 shows as 1234.57, while Anser_B keeps 1234.567.
    box->setEditText(Format("%g,%g", x, y));
    box->Anser_B = x;
    box->Anser_H = y;
}

void FitToScreen(QWidget& dialog)
{
    dialog.resize(dialog.sizeHint());
    KeepOnScreen(dialog);
}

QHBoxLayout* ExitButtonRow(QPushButton* ok, QPushButton* cancel)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* b : {ok, cancel}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter typed in a
        // box would then press one of them.
        b->setAutoDefault(false);
        b->setDefault(false);
        row->addWidget(b);
    }
    return row;
}

QGroupBox* MakeColumnsGroup(QWidget* parent, QStringView title,
                            std::initializer_list<const char16_t*> items, int columns,
                            QButtonGroup*& group)
{
    auto* g = new QGroupBox(title.toString(), parent);
    // The button group is a child of the box, so the caller gets a pointer it must not delete. No
    // button is checked yet.
    group = new QButtonGroup(g);
    auto* grid = new QGridLayout(g);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(6);
    int id = 0;
    for (const char16_t* item : items) {
        auto* r = new QRadioButton(QString::fromUtf16(item), g);
        group->addButton(r, id);
        // Fills row by row: with 3 columns, id 4 lands in row 1, column 1. The column count must
        // not be 0.
        grid->addWidget(r, id / columns, id % columns);
        ++id;
    }
    return g;
}

QIcon OpeningSymbolIcon(int hiraki, int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::white);
    QPainter g(&pm);
    // For size 24 the margin of 3 leaves w = 18, so at(0, 1) is pixel (3, 3) and at(1, 0) is pixel
    // (21, 21).
    const double m = 3, w = size - 2 * m;
    // Unit square, y upwards, as the fitting draws its marks.
    auto at = [&](double x, double y) { return QPointF(m + x * w, m + (1 - y) * w); };
    auto line = [&](double x1, double y1, double x2, double y2, bool dashed) {
        g.setPen(QPen(Qt::black, 1, dashed ? Qt::DashLine : Qt::SolidLine));
        g.drawLine(at(x1, y1), at(x2, y2));
    };
    g.setPen(QPen(Qt::black, 1));
    g.drawRect(QRectF(at(0, 1), at(1, 0)));
    switch (hiraki) {
    case 1: // sliding arrow
        line(0.2, 0.5, 0.8, 0.5, false);
        line(0.2, 0.5, 0.35, 0.62, false);
        line(0.8, 0.5, 0.65, 0.38, false);
        break;
    // Two lines from the upper corners to the middle of the bottom edge; case 6 is the same figure
    // upside down.
    case 2: line(0, 1, 0.5, 0, true); line(1, 1, 0.5, 0, true); break;
    case 3: line(0, 1, 1, 0.5, true); line(0, 0, 1, 0.5, true); break;
    case 4: line(0, 0, 1, 1, true); break;
    case 5:
        line(0, 0.5, 0.5, 0, true);
        line(1, 0.5, 0.5, 0, true);
        line(0, 0.5, 0.5, 1, true);
        line(1, 0.5, 0.5, 1, true);
        break;
    case 6: line(0, 0, 0.5, 1, true); line(1, 0, 0.5, 1, true); break;
    case 7:
        line(0.1, 0.5, 0.4, 0.5, false);
        line(0.1, 0.5, 0.2, 0.6, false);
        line(0.6, 0.5, 0.9, 0.5, false);
        line(0.9, 0.5, 0.8, 0.6, false);
        break;
    case 8:
        line(0.5, 0.2, 0.5, 0.8, false);
        line(0.5, 0.2, 0.38, 0.35, false);
        line(0.5, 0.8, 0.62, 0.65, false);
        break;
    // A number outside 1 to 8 still gives an icon, the empty frame.
    default: break;
    }
    return QIcon(pm);
}

} // namespace ui
