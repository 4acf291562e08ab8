/*
 * Shows the sixteen layer groups, or the sixteen layers of the write group, as thumbnails whose
 * states, names and scale can be changed. LoadView sorts copies of the canvas's records into one
 * renderer per cell, and RedrawGrid then asks for a repaint, in which the grid widget calls back
 * into DrawAllCells. Layer states are edited in working copies that SpeedButton6Click writes to
 * the bar and the store on closing. Names, scales, whole-group operations and the write position
 * of a right press take effect at once, so the close box does not take them back.
 */
#include "ui/dialogs/layer_display_dialog.h"

#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "kernel/strings.h"
#include "model/layer_bar_state.h"
#include "model/program_records.h"
#include "platform/font_faces.h"
#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/layer_bar.h"
#include "ui/controls/paper_scale_items.h"
#include "ui/dialogs/group_layer_unit_dialog.h"
#include "ui/dialogs/limited_edit.h"
#include "ui/dialogs/screen_placement.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// A TColor holds blue, green and red from the high byte to the low one: 0x00FFFF is full green and
// red, thus yellow, and 0x808000 is half blue and green, thus teal.
constexpr TColor kWriteCellTeal = 0x808000;
constexpr TColor kHiddenFuchsia = 0xFF00FF;
constexpr TColor kDisplayOnlyYellow = 0x00FFFF;
constexpr TColor kCaptionWhite = 0xFFFFFF;
constexpr TColor kCaptionBlack = 0x000000;
constexpr int kGridLineWidth = 2;
constexpr double kSameGroupScale = 1e-6; // a change of the scale box below this is none
constexpr double kSameUnitScale = 1e-5;  // scales closer than this need no question
// Panel widths in pixels from left to right. DisplayStatusBar advances by the full width but hands
// out a rectangle 2 pixels narrower, which leaves a gap between neighbours.
constexpr int kLayerStatusWidths[5] = {100, 240, 130, 130, 50};
const QString kLayerCaptionFace = QStringLiteral("ＭＳ Ｐゴシック");

// "0" .. "9", "A" .. "F".
QString CellLabel(int n)
{
    // A number outside the table gives an empty label instead of a stray character;
    // DrawStatusPanel relies on this, as it passes FRG_ban without masking it.
    if (n < 0 || n > 15)
        return {};
    return QString(QChar(n < 10 ? u'0' + n : u'A' + n - 10));
}

// A font size in points as the pixel height of its characters.
int PointPixelHeight(int points, const QWidget* w)
{
    // The negative sign is the GDI convention for a height of the characters rather than of the
    // line cell. At 96 dpi, 11 points are 14.67 pixels and give -15. Without a widget 96 dpi is
    // assumed.
    const int dpi = w ? w->logicalDpiY() : 96;
    return -static_cast<int>(std::lround(points * dpi / 72.0));
}

QToolButton* PanelButton(const QString& caption, QWidget* parent, bool checkable = false)
{
    // The buttons take no focus, so a click on one leaves the keyboard with the grid, the name box
    // or the scale box.
    auto* b = new QToolButton(parent);
    b->setText(caption);
    b->setCheckable(checkable);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A hint "short|long": the short part as the tool tip, the long one for the
// status line.
void SetPanelHint(QWidget* w, const QString& hint)
{
    // Without a bar both places get the whole text. A hint that starts with the bar, such as the
    // one of Papabox2, has an empty tool tip and shows in the status line alone.
    const qsizetype bar = hint.indexOf(u'|');
    w->setToolTip(bar < 0 ? hint : hint.left(bar));
    w->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

// A filled cell on either back end.
void FillCell(platform::GdiCanvas& c, const QRect& r, TColor color)
{
    c.Brush = {color, platform::bsSolid};
    // QRect::right() is the last pixel inside, 99 for a cell 100 wide at 0, so 1 is added to pass
    // the edge beyond it. The other overload passes width and height and needs no such step.
    c.FillRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

void FillCell(platform::Direct2DCanvas& c, const QRect& r, TColor color)
{
    c.Brush = {color, platform::bsSolid};
    c.FillRectangle(QRectF(r.left(), r.top(), r.width(), r.height()));
}

// The background, the write cell's teal and the state's cross of a cell.
template <class Canvas>
void CellDecoration(Canvas& c, const QRect& r, TColor background, bool write, uint8_t state)
{
    // Order matters: the teal covers the background, and the cross goes over both. Any state other
    // than hidden or display-only ends here without a cross.
    FillCell(c, r, background);
    if (write)
        FillCell(c, r, kWriteCellTeal);
    if (state != LayerHidden && state != LayerDisplayOnly)
        return;
    c.Pen = {state == LayerHidden ? kHiddenFuchsia : kDisplayOnlyYellow, 2, platform::psSolid,
             platform::pmCopy};
    c.MoveTo(r.left(), r.top());
    c.LineTo(r.right() + 1, r.bottom() + 1);
    c.MoveTo(r.right() + 1, r.top());
    c.LineTo(r.left(), r.bottom() + 1);
}

template <class Canvas>
void DrawCellCaption(Canvas& c, const QRect& r, const QString& text, TColor background, int height)
{
    // Starting from a fresh font drops whatever an earlier drawing step left set on the canvas,
    // such as a style. The brush gives the colour behind the letters.
    c.Font = platform::TFont{};
    c.Font.Name = kLayerCaptionFace;
    c.Font.Height = height;
    c.Font.Color = kCaptionBlack;
    c.Brush = {background, platform::bsSolid};
    c.TextOut(r.left() + 2, r.top() + 1, text);
}

} // namespace

// ---- The grid of the 16 thumbnails ----

class ThumbnailGridWidget : public QWidget {
public:
    explicit ThumbnailGridWidget(TFLgh1& d) : QWidget(&d), d_(d)
    {
        setFocusPolicy(Qt::StrongFocus);
        // Tells Qt not to clear the widget before painting. This holds because DrawAllCells
        // returns a picture of the widget's full size, filled before the cells are drawn.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QImage& picture = d_.DrawAllCells();
        QPainter p(this);
        p.drawImage(0, 0, picture);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        // CellAt gives -1 between the cells; the current cell then stays, and DrawGrid1MouseDown
        // ignores the press.
        const int n = d_.CellAt(e->position().toPoint());
        if (n >= 0)
            d_.current_ = n;
        d_.DrawGrid1MouseDown(e->button(), n);
    }
    void mouseReleaseEvent(QMouseEvent* e) override { d_.DrawGrid1MouseUp(e->button()); }
    void keyPressEvent(QKeyEvent* e) override
    {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            // Escape closes in the same way as Enter: the changed states are applied, not dropped.
            d_.SpeedButton6Click();
            return;
        case Qt::Key_Left: d_.StepCurrent(-1, 0); return;
        case Qt::Key_Right: d_.StepCurrent(1, 0); return;
        case Qt::Key_Up: d_.StepCurrent(0, -1); return;
        case Qt::Key_Down: d_.StepCurrent(0, 1); return;
        default:
            QWidget::keyPressEvent(e);
        }
    }
    // DrawAllCells passes the focus on to the current cell, so gaining or losing it calls for a
    // new picture.
    void focusInEvent(QFocusEvent*) override { update(); }
    void focusOutEvent(QFocusEvent*) override { update(); }

private:
    TFLgh1& d_;
};

// The status bar: five owner-drawn panels; a click closes the dialog.
class DisplayStatusBar : public QWidget {
public:
    explicit DisplayStatusBar(TFLgh1& d) : QWidget(&d), d_(d) { setFixedHeight(20); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        int x = 0;
        for (int i = 0; i < 5; ++i) {
            const QRect r(x, 0, kLayerStatusWidths[i] - 2, height());
            d_.DrawStatusPanel(p, i, r);
            x += kLayerStatusWidths[i];
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // Qt sends the release to the widget that was pressed, even if the pointer has moved off
        // it. Dragging out of the bar before letting go therefore cancels the click.
        if (rect().contains(e->position().toPoint()))
            d_.SpeedButton6Click();
    }

private:
    TFLgh1& d_;
};

namespace {

// The top panel: a click on it (not on one of its controls) closes.
class ClosingPanel : public QWidget {
public:
    ClosingPanel(QWidget* parent, std::function<void()> click)
        : QWidget(parent), click_(std::move(click))
    {
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (rect().contains(e->position().toPoint()) && click_)
            click_();
    }

private:
    std::function<void()> click_;
};

} // namespace

// ---- Creation ----

TFLgh1::TFLgh1(QWidget* owner, LayerDisplayTargets targets)
    : QDialog(owner), t_(std::move(targets))
{
    setWindowTitle(QStringLiteral("ｸﾞﾙ-ﾌﾟ・ﾚｲﾔ別表示"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setMouseTracking(true);
    // The default way to show the unit dialog. SpeedButton7Click reads the answer as soon as this
    // returns, so a replacement must not return before the dialog's fields are final.
    ShowUnitDialog = [](TFsetei3& d) { d.exec(); };
    BuildControls();

    // The working copies of the bar.
    const TLeiya& bar = t_.bar;
    // The buttons and left presses change these copies alone. SpeedButton6Click hands all five
    // back to the bar, while closeEvent hands back none of them.
    LGCheck = bar.LGCheck;
    FR_ban = bar.FR_ban;
    Read_Check = bar.Read_Check;
    LCheck = bar.LCheck;
    FRG_ban = bar.FRG_ban;
    // The mask keeps the index within the sixteen scales whatever the bar holds; a group number of
    // 16 would read scale 0.
    ShowScale(t_.canvas.FGrupe_Scale[FRG_ban & 15]);
    // BuildControls has already connected the box, so without the block this first selection would
    // run Papabox2Change, which loads a view and moves the focus. The clamp needs at least one
    // item in the list.
    Papabox2->blockSignals(true);
    Papabox2->setCurrentIndex(std::clamp(t_.paperItem, 0, Papabox2->count() - 1));
    Papabox2->blockSignals(false);
    paper_ = SelectedPaper();
    // mm is used as pixels per millimetre: 4 gives 101.6 pixels per inch. A value of zero or below
    // falls back to 96.
    const double ppi = t_.canvas.mm > 0 ? t_.canvas.mm * 25.4 : 96.0;
    for (auto& d : MyDraw) {
        // Each cell needs a renderer even before the first load, because DrawCell dereferences it.
        // These stay empty until LoadView replaces them with filled ones.
        d = std::make_unique<TZukeiDraw>(ppi);
        d->irocopy(t_.canvas.Pen_color);
    }
}

TFLgh1::~TFLgh1() = default;

void TFLgh1::BuildControls()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Panel1 = new ClosingPanel(this, [this] { SpeedButton6Click(); });
    auto* rows = new QVBoxLayout(Panel1);
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setSpacing(2);
    auto* row = new QHBoxLayout;
    auto* second = new QHBoxLayout;
    for (QHBoxLayout* r : {row, second}) {
        r->setSpacing(2);
        rows->addLayout(r);
    }
    SpeedButton6 = PanelButton(QStringLiteral("閉じる"), Panel1);
    SpeedButton1 = PanelButton(QStringLiteral("ｸﾞﾙ-ﾌﾟ表示"), Panel1, true);
    SpeedButton2 = PanelButton(QStringLiteral("ﾚｲﾔ表示"), Panel1, true);
    SpeedButton1->setAutoExclusive(true);
    SpeedButton2->setAutoExclusive(true);
    SpeedButton1->setChecked(true);
    SpeedButton7 = PanelButton(QStringLiteral("編集"), Panel1);
    SpeedButton8 = PanelButton(QStringLiteral("元に戻す"), Panel1);
    // Stays off until SpeedButton7Click has carried out an operation on a whole group or layer.
    SpeedButton8->setEnabled(false);
    SpeedButton4 = PanelButton(QStringLiteral("全非表示×"), Panel1);
    SpeedButton3 = PanelButton(QStringLiteral("全編集可○"), Panel1);
    SpeedButton5 = PanelButton(QStringLiteral("全編集不可△"), Panel1);
    Label1 = new QLabel(QStringLiteral("名　称"), Panel1);
    Edit1 = LimitedEdit(kGroupNameChars, Panel1);
    SetPanelHint(Edit1, QStringLiteral("ENTERで確定"));
    Edit1->setMinimumWidth(150);
    Label2 = new QLabel(QStringLiteral("S=1/"), Panel1);
    ComboCalc1 = new TComboCalc(Panel1);
    ComboCalc1->FMainasu = false;
    ComboCalc1->Fseisu = false;
    ComboCalc1->FWenter = false;
    ComboCalc1->Fzerokyohi = true;
    ComboCalc1->addItems(ScaleBoxItemTexts());
    ComboCalc1->setMaxVisibleItems(20);
    ComboCalc1->setMinimumWidth(80);
    Label9 = new QLabel(QStringLiteral(" 用紙 "), Panel1);
    Papabox2 = new QComboBox(Panel1);
    Papabox2->addItems(PaperBoxItemTexts());
    SetPanelHint(Papabox2, QStringLiteral("|用紙サイズ"));
    // One row, or two on a screen too narrow for one: the buttons, then
    // the name, the scale and the paper below them.
    QWidget* const tools[] = {SpeedButton6, SpeedButton1, SpeedButton2, SpeedButton7, SpeedButton8,
                              SpeedButton4, SpeedButton3, SpeedButton5, Label1,      Edit1,
                              Label2,       ComboCalc1,   Label9,       Papabox2};
    LayOutRowsToFit(*row, *second, tools, 8, 8, parentWidget());
    row->addStretch(1);
    second->addStretch(1);
    column->addWidget(Panel1);

    DrawGrid1 = new ThumbnailGridWidget(*this);
    DrawGrid1->setMinimumSize(200, 150);
    column->addWidget(DrawGrid1, 1);
    StatusBar1 = new DisplayStatusBar(*this);
    column->addWidget(StatusBar1);

    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton7, &QToolButton::clicked, this, [this] { SpeedButton7Click(); });
    connect(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton8Click(); });
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Edit1Enter(); });
    connect(Papabox2, &QComboBox::currentIndexChanged, this, [this] { Papabox2Change(); });
    // The scale applies when the box commits a value: Enter, a pick from
    // its list, or leaving it with a typed value.
    connect(ComboCalc1, &CalcComboBase::keyUp, this, [this](int& key, Qt::KeyboardModifiers) {
        if (IsEnterKey(key))
            ComboCalc1Change();
    });
    connect(ComboCalc1, &CalcComboBase::keyDown, this, [this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Escape) {
            key = 0;
            SpeedButton6Click();
        }
    });
    connect(ComboCalc1, &CalcComboBase::selected, this, [this] { ComboCalc1Change(); });
    connect(ComboCalc1, &CalcComboBase::exited, this, [this] {
        // Closing the dialog can itself make the box lose the focus, hence the first test. The
        // second one skips a box whose text is still what ShowScale wrote, so that passing through
        // it changes nothing.
        if (closing_ || ComboCalc1->currentText() == scaleShown_)
            return;
        // A typed value is handed to the box as if Enter had been pressed, so that leaving the box
        // and pressing Enter take the same path.
        int key = Qt::Key_Return;
        ComboCalc1->KeyUp(key, {});
        // A text the box could not take gives way to the scale again.
        if (!closing_ && ComboCalc1->currentText() != scaleShown_ && Gen_hyouzi)
            ShowScale(t_.canvas.FGrupe_Scale[FRG_ban & 15]);
    });
}

int TFLgh1::SelectedPaper() const
{
    // With no item selected the paper of the last load is kept.
    const int item = Papabox2->currentIndex();
    return item < 0 ? paper_ : PaperNumberOfItem(item);
}

// ---- Loading ----

void TFLgh1::Data_G_yomu(int _papa_no) { LoadView(true, _papa_no); }

void TFLgh1::Data_L_yomu(int _papa_no) { LoadView(false, _papa_no); }

// Rebuilds the thumbnails from the store for one view. New renderers are made each time, since the
// old ones hold copies of the records as they were and may belong to the other view.
void TFLgh1::LoadView(bool groupView, int paper)
{
    (groupView ? SpeedButton1 : SpeedButton2)->setChecked(true);
    const double ppi = t_.canvas.mm > 0 ? t_.canvas.mm * 25.4 : 96.0;
    for (auto& d : MyDraw) {
        d = std::make_unique<TZukeiDraw>(ppi);
        d->irocopy(t_.canvas.Pen_color);
    }
    const Tdrawinp& store = *t_.canvas.MyDraw1;
    const int writeGroup = t_.canvas.FWriteGrupe_No;
    const qsizetype strings = store.FStrList.size();
    for (const Rdata& rec : store.Fdata) {
        // A group or layer number above 15 has no cell and would index past the sixteen renderers.
        if (rec.glp > 15 || rec.lay > 15)
            continue;
        // The layer view takes the write group alone. With write group 3, a record of group 3 and
        // layer 10 goes to cell 10 and one of group 4 is left out; the group view puts them in
        // cells 3 and 4.
        if (!groupView && rec.glp != writeGroup)
            continue;
        TZukeiDraw& d = *MyDraw[groupView ? rec.glp : rec.lay];
        if (!rec.isText()) {
            d.GL_Add(rec);
            continue;
        }
        // A text's string goes to the renderer's own list, and the copy
        // points to it there (the store's index means nothing to the
        // renderer); a text without its string shows its box.
        Rdata copy = rec;
        const bool hasString = rec.s >= 0 && rec.s < strings;
        // The new index is the list's present length, the place the string gets when appended
        // below. String 120 of the store becomes 4 in a renderer that already holds four strings.
        copy.s = hasString ? static_cast<int32_t>(d.JwkStrList.size()) : -1;
        const int32_t before = d.All_Kazu;
        d.GL_Add(copy);
        // The count grows only if GL_Add took the record, so a refused text leaves no string
        // behind.
        if (d.All_Kazu > before && hasString)
            d.JwkStrList.append(store.FStrList[rec.s]);
    }
    paper_ = paper;
    for (auto& d : MyDraw) {
        // The field is a single byte, and the clamp prevents wrapping: 300 becomes 255 instead of
        // 44, and -1 becomes 0.
        d->FFPapa_No = static_cast<uint8_t>(std::clamp(paper, 0, 255));
        d->bai_kei(0.98);
    }
    // Must be set before RedrawGrid, which picks the write cell, the name and the use of the scale
    // box by it.
    Gen_hyouzi = groupView;
    RedrawGrid();
}

void TFLgh1::ReloadView() { LoadView(Gen_hyouzi, SelectedPaper()); }

// ---- The grid ----

QRect TFLgh1::CellRect(int n) const
{
    // Takes off one line width per column and 2 pixels more, then divides. With four columns and a
    // width of 410 that is (410 - 8 - 2) / 4 = 100, so the cells start at 0, 102, 204 and 306. A
    // widget too small gives empty cells, not negative ones.
    const int colW = std::max(0, (DrawGrid1->width() - w_bunkazu * kGridLineWidth - 2) / w_bunkazu);
    const int rowH =
        std::max(0, (DrawGrid1->height() - h_bunkazu * kGridLineWidth - 2) / h_bunkazu);
    const int c = n % w_bunkazu, r = n / w_bunkazu;
    return QRect(c * (colW + kGridLineWidth), r * (rowH + kGridLineWidth), colW, rowH);
}

int TFLgh1::CellAt(QPoint p) const
{
    // The lines between the cells and the strip left over at the right and bottom belong to no
    // cell and give -1.
    for (int n = 0; n < 16; ++n)
        if (CellRect(n).contains(p))
            return n;
    return -1;
}

void TFLgh1::StepCurrent(int dx, int dy)
{
    // Steps stop at the edge instead of wrapping: right from cell 3 stays at 3, down from cell 5
    // goes to 9. The fixed 4 must agree with the columns and rows CellRect uses. No layer state
    // changes here.
    const int c = std::clamp(current_ % 4 + dx, 0, 3), r = std::clamp(current_ / 4 + dy, 0, 3);
    current_ = r * 4 + c;
    DrawGrid1->update();
}

void TFLgh1::RedrawGrid()
{
    // The name and scale boxes follow the write cell, not the current one: the write group in the
    // group view, that group's own write layer in the layer view.
    WriteCellControls(Gen_hyouzi ? FRG_ban : FR_ban[FRG_ban & 15]);
    DrawGrid1->update();
    StatusBar1->update();
}

void TFLgh1::ShowScale(double scale)
{
    // The text is remembered so that the box's exit handler can tell a typed value from an
    // untouched one. Anser is set along with it, so that a later commit without typing compares
    // equal to the stored scale.
    scaleShown_ = FloatToStr(scale);
    ComboCalc1->setEditText(scaleShown_);
    ComboCalc1->Anser = scale;
}

void TFLgh1::WriteCellControls(int n)
{
    if (n < 0 || n > 15 || FRG_ban > 15)
        return;
    const model::LayerGroupNames& names = model::ProgramWideRecords().Names;
    QString name;
    if (Gen_hyouzi) {
        ComboCalc1->setEnabled(true);
        Label2->setEnabled(true);
        ShowScale(t_.canvas.FGrupe_Scale[static_cast<size_t>(n)]);
        SetTypingLimit(Edit1, kGroupNameChars);
        name = Trim(names.groupName(n));
    } else {
        // Layers have no scale of their own; the box goes on showing the last group scale but
        // cannot be used.
        ComboCalc1->setEnabled(false);
        Label2->setEnabled(false);
        SetTypingLimit(Edit1, kLayerNameChars);
        name = Trim(names.layerName(FRG_ban, n));
    }
    Edit1->setText(name);
    AllowShownText(Edit1, name);
}

const QImage& TFLgh1::DrawAllCells()
{
    // An image with no width or height is null and cannot be painted on, so each side is at least
    // 1.
    const QSize size(std::max(1, DrawGrid1->width()), std::max(1, DrawGrid1->height()));
    if (gridPicture_.size() != size)
        gridPicture_ = QImage(size, QImage::Format_RGB32);
    gridPicture_.fill(palette().color(QPalette::Mid));
    platform::GdiCanvas gdi(&gridPicture_);
    const bool focused = DrawGrid1->hasFocus();
    for (int n = 0; n < 16; ++n) {
        const QRect R = CellRect(n);
        if (R.width() > 0 && R.height() > 0)
            DrawCell(gdi, n, R, focused && n == current_);
    }
    // The canvas has to let go of the picture before the caller paints it on the widget.
    gdi.end();
    return gridPicture_;
}

QString TFLgh1::CellCaption(int n) const
{
    if (n < 0 || n > 15)
        return {};
    const int group = FRG_ban & 15;
    // Slot 16 of a group's row is the flag of the group itself, slots 0 to 15 are those of its
    // layers. Any value but 0 puts the mark in front of the caption.
    const uint8_t flag = Gen_hyouzi ? t_.bar.leyson[n][16] : t_.bar.leyson[group][n];
    const model::LayerGroupNames& names = model::ProgramWideRecords().Names;
    const QString mark = flag != 0 ? QStringLiteral("※") : QString();
    if (Gen_hyouzi)
        return Format(QStringLiteral("%sｸﾞﾙ-ﾌﾟ[%s] 1/%g[%s"), mark, CellLabel(n),
                      t_.canvas.FGrupe_Scale[static_cast<size_t>(n)], Trim(names.groupName(n)));
    return mark + QStringLiteral("ﾚｲﾔ(") + CellLabel(n) + u')' + Trim(names.layerName(group, n));
}

void TFLgh1::DrawCell(platform::GdiCanvas& gdi, int n, const QRect& R, bool focused)
{
    const TcadBox& b = t_.canvas;
    const int group = FRG_ban & 15;
    const bool write = Gen_hyouzi ? n == FRG_ban : n == FR_ban[group];
    // The cross shows the cell's own state, not the effective one kept in Read_Check.
    const uint8_t state = Gen_hyouzi ? LGCheck[n] : LCheck[group][n];
    const uint8_t flag = Gen_hyouzi ? t_.bar.leyson[n][16] : t_.bar.leyson[group][n];
    const QString caption = CellCaption(n);
    const TColor captionBack = Gen_hyouzi ? kDisplayOnlyYellow : kCaptionWhite;
    const int captionHeight = PointPixelHeight(11, this);

    TZukeiDraw& d = *MyDraw[static_cast<size_t>(n)];
    // LoadView called bai_kei before the new renderer knew the size of its cell, so the call is
    // repeated here once the size is set.
    d.Sa_width = R.width();
    d.Sa_Height = R.height();
    d.bai_kei(0.98);
    // Keeps figures and long captions from running into the neighbouring cells; the clip must be
    // lifted again at the end, as the same canvas draws the next cell.
    gdi.SetClipRegion(QRegion(R));
    if (b.FDi2D_han) {
        platform::Direct2DCanvas d2(gdi);
        d2.AntialiasMode = platform::amAliased;
        d2.BeginDraw();
        // Both branches keep the same order: background and cross, then the figures, then the
        // caption, which stays readable on top.
        CellDecoration(d2, R, b.Color, write, state);
        d.Drawit2d(d2, flag, Gen_hyouzi ? n : group, Gen_hyouzi ? 16 : n, R, 1);
        DrawCellCaption(d2, R, caption, captionBack, captionHeight);
        d2.EndDraw();
    } else {
        CellDecoration(gdi, R, b.Color, write, state);
        d.Drawit2(gdi, R, 1);
        DrawCellCaption(gdi, R, caption, captionBack, captionHeight);
        if (focused) {
            // White in XOR mode inverts what lies beneath, so the dotted frame stands out on light
            // and dark cells alike. The clear brush keeps the rectangle from filling the cell.
            gdi.Pen = {platform::clWhite, 1, platform::psDot, platform::pmXor};
            gdi.Brush.Style = platform::bsClear;
            gdi.Rectangle(R.left(), R.top(), R.right() + 1, R.bottom() + 1);
        }
    }
    gdi.ResetClip();
}

void TFLgh1::DrawStatusPanel(QPainter& p, int index, const QRect& r)
{
    QFont font = platform::FontForFace(kLayerCaptionFace);
    // setPixelSize wants a positive number, so the sign is turned round: 10 points at 96 dpi give
    // 13 pixels.
    font.setPixelSize(-PointPixelHeight(10, this));
    p.setFont(font);
    p.setPen(Qt::black);
    const int h = r.height();
    // In a bar 20 pixels high the sample is 20 wide and 16 high, and the text beside it starts 23
    // pixels from the panel's left edge.
    const QRect square(r.left(), r.top() + 2, h, h - 4);
    auto text = [&](int x, const QString& s) {
        p.drawText(QRect(x, r.top() + 1, r.right() - x, h - 1), Qt::AlignLeft | Qt::AlignTop, s);
    };
    auto cross = [&](TColor c) {
        p.setPen(QPen(QColor::fromRgb(platform::TColorToRgb(c)), 2));
        p.drawLine(square.topLeft(), square.bottomRight());
        p.drawLine(square.topRight(), square.bottomLeft());
        // The text drawn after the cross uses the painter's pen, so black has to be put back.
        p.setPen(Qt::black);
    };
    switch (index) {
    case 0:
        text(r.left() + 2, Format(QStringLiteral(" 書込ｸﾞﾙ-ﾌﾟ [ %s ]"), CellLabel(FRG_ban)));
        break;
    case 1:
        p.fillRect(square, QColor::fromRgb(platform::TColorToRgb(kWriteCellTeal)));
        text(r.left() + h + 3, QStringLiteral("書込ｸﾞﾙ-ﾌﾟ･ﾚｲﾔ (右ｸﾘｯｸ位置変更)"));
        break;
    case 2:
        cross(kHiddenFuchsia);
        text(r.left() + h + 3, QStringLiteral("非表示(左ｸﾘｯｸ)"));
        break;
    case 3:
        cross(kDisplayOnlyYellow);
        text(r.left() + h + 3, QStringLiteral("編集不可(左ｸﾘｯｸ)"));
        break;
    default:
        break;
    }
}

// ---- States and the write position ----

void TFLgh1::Derive()
{
    // Works out the effective states through a temporary bar state, because the real bar must not
    // change before the dialog closes. Call it after a change to LGCheck or LCheck, or Read_Check
    // keeps the old result.
    LayerBarState s;
    s.LGCheck = LGCheck;
    s.LCheck = LCheck;
    s.Read_Check = Read_Check;
    s.read_hen();
    Read_Check = s.Read_Check;
}

void TFLgh1::DrawGrid1MouseDown(Qt::MouseButton button, int n)
{
    if (n < 0 || n > 15 || FRG_ban > 15)
        return;
    TcadBox& b = t_.canvas;
    const auto cell = static_cast<uint8_t>(n);
    if (button == Qt::RightButton) {
        if (Gen_hyouzi) {
            // The write position goes to the canvas and the bar at once, not just to the working
            // copy. closeEvent depends on this when it brings the bar in line with the canvas.
            FRG_ban = cell;
            b.FWriteGrupe_No = cell;
            t_.bar.FWriteGrupe_No = cell;
            // A cell that becomes the write cell is made editable, since what is drawn next lands
            // in it.
            LGCheck[n] = LayerEditable;
            Derive();
            StatusTexts[0] = StatusTexts[1] = QStringLiteral("ｸﾞﾙ-ﾌﾟNO-* ") + CellLabel(n);
        } else {
            FR_ban[FRG_ban] = cell;
            b.FWriteReiya_No = cell;
            t_.bar.FWriteReiya_No = cell;
            LCheck[FRG_ban][n] = LayerEditable;
            Derive();
        }
        RedrawGrid();
        return;
    }
    if (button != Qt::LeftButton)
        return;
    // A left press moves the state one step through the cycle of Check_Junkan. The write cell is
    // left out, so this way it cannot become hidden or locked.
    if (!Gen_hyouzi && n != FR_ban[FRG_ban]) {
        LCheck[FRG_ban][n] = LayerBarState::Check_Junkan(LCheck[FRG_ban][n]);
        Derive();
        RedrawGrid();
    } else if (Gen_hyouzi && n != FRG_ban) {
        LGCheck[n] = LayerBarState::Check_Junkan(LGCheck[n]);
        Derive();
        RedrawGrid();
    }
}

void TFLgh1::DrawGrid1MouseUp(Qt::MouseButton button)
{
    // The name of the new write cell can be typed at once.
    if (button == Qt::RightButton)
        Edit1->setFocus();
}

void TFLgh1::SpeedButton3Click()
{
    if (FRG_ban > 15)
        return;
    if (Gen_hyouzi) {
        LGCheck.fill(LayerEditable);
        Derive();
    } else {
        for (int l = 0; l < 16; ++l) {
            LCheck[FRG_ban][l] = LayerEditable;
            // The layer view sets the effective states itself instead of calling Derive, and
            // touches the row of the write group alone.
            Read_Check[FRG_ban][l] = LayerEditable;
        }
    }
    RedrawGrid();
}

void TFLgh1::SpeedButton4Click()
{
    if (FRG_ban > 15)
        return;
    if (Gen_hyouzi) {
        // The write group stays editable: with write group 3, group 3 is editable and the other
        // fifteen are hidden.
        for (int g = 0; g < 16; ++g)
            LGCheck[g] = g == FRG_ban ? LayerEditable : LayerHidden;
        Derive();
    } else {
        for (int l = 0; l < 16; ++l) {
            LCheck[FRG_ban][l] = l == FR_ban[FRG_ban] ? LayerEditable : LayerHidden;
            Read_Check[FRG_ban][l] = LCheck[FRG_ban][l];
        }
    }
    RedrawGrid();
}

void TFLgh1::SpeedButton5Click()
{
    if (FRG_ban > 15)
        return;
    if (Gen_hyouzi) {
        // Same pattern as in SpeedButton4Click, but the other groups stay visible and merely
        // cannot be edited.
        for (int g = 0; g < 16; ++g)
            LGCheck[g] = g == FRG_ban ? LayerEditable : LayerDisplayOnly;
        Derive();
    } else {
        for (int l = 0; l < 16; ++l) {
            LCheck[FRG_ban][l] = l == FR_ban[FRG_ban] ? LayerEditable : LayerDisplayOnly;
            Read_Check[FRG_ban][l] = LCheck[FRG_ban][l];
        }
    }
    RedrawGrid();
}

// ---- Views, paper, names, scale ----

void TFLgh1::SpeedButton1Click() { Data_G_yomu(SelectedPaper()); }

void TFLgh1::SpeedButton2Click() { Data_L_yomu(SelectedPaper()); }

void TFLgh1::Papabox2Change()
{
    ReloadView();
    Edit1->setFocus();
}

void TFLgh1::Edit1Enter()
{
    if (FRG_ban > 15)
        return;
    model::LayerGroupNames& names = model::ProgramWideRecords().Names;
    if (Gen_hyouzi) {
        // Names go straight into the program-wide records, with no working copy between. The
        // reload then brings the new name into the caption.
        names.setGroupName(FRG_ban, Edit1->text());
        Data_G_yomu(SelectedPaper());
    } else {
        names.setLayerName(FRG_ban, FR_ban[FRG_ban] & 15, Edit1->text());
        Data_L_yomu(SelectedPaper());
    }
}

void TFLgh1::ComboCalc1Change()
{
    if (closing_ || !Gen_hyouzi || FRG_ban > 15)
        return;
    TcadBox& b = t_.canvas;
    const double v = ComboCalc1->Anser;
    const double old = b.FGrupe_Scale[FRG_ban];
    // Written as a negation so that NaN is refused along with zero and negative numbers; infinity
    // is caught by the second test. The box then shows the stored scale again.
    if (!(v > 0) || !std::isfinite(v)) {
        ShowScale(old);
        return;
    }
    if (std::fabs(v - old) < kSameGroupScale)
        return;
    // A group that had no scale has no real size to keep: the new scale is
    // stored and its figures stay where they are.
    const double bai = old > 0 ? old / v : 1.0;
    // Going from 1/100 to 1/50 makes bai 100 / 50 = 2. A scaleChange callback replaces the steps
    // below entirely, so storing the new scale is then its task.
    if (t_.scaleChange) {
        t_.scaleChange(v, bai);
    } else {
        b.FGrupe_Scale[FRG_ban] = v;
        b.Scale_henkouAll(FRG_ban, bai);
        b.Moziokosahen();
    }
    Data_G_yomu(SelectedPaper());
}

// ---- Operations on whole groups or layers ----

void TFLgh1::SpeedButton7Click()
{
    if (FRG_ban > 15)
        return;
    TFsetei3 d(this);
    d.hensyubtn = hensyuNo;
    ShowUnitDialog(d);
    // Read back before the test of Hantei, so the choice is remembered for the next opening even
    // when the dialog was not confirmed.
    hensyuNo = d.hensyubtn;
    if (!d.Hantei)
        return;
    // The mask keeps the operation within the four words, which follow its numbers: 0 copies, 1
    // moves, 2 erases and 3 swaps.
    const uint8_t op = d.Copy_Select & 3;
    static const QString kWords[4] = {QStringLiteral("複写"), QStringLiteral("移動"),
                                      QStringLiteral("消去"), QStringLiteral("入替")};
    const QString& word = kWords[op];
    const auto from = static_cast<uint8_t>(d.Motoindex & 15);
    const auto to = static_cast<uint8_t>(d.Atoindex & 15);
    TcadBox& b = t_.canvas;
    if (Gen_hyouzi) {
        // Asked for groups only, because layers of one group share its scale. Erasing uses no
        // destination whose scale could differ. Any answer but Yes leaves before something has
        // changed.
        if (std::fabs(b.FGrupe_Scale[from] - b.FGrupe_Scale[to]) > kSameUnitScale &&
            op != TFsetei3::OpErase) {
            const QString question = word + QStringLiteral("元ｽｹ-ﾙと") + word +
                                     QStringLiteral("先ｽｹ-ﾙが異なっています！") +
                                     QStringLiteral("\n\r\n\r") + QStringLiteral("このまま強制") +
                                     word + QStringLiteral("してもよろしいですか？");
            if (platform::MessageDlg(question, platform::MsgKind::Confirmation,
                                     platform::MbYes | platform::MbCancel) !=
                platform::MsgResult::Yes)
                return;
        }
        b.All_GlLayCopyMove(true, op, from, from, to, to);
    } else {
        // Source and destination group are both the write group here; just the layer numbers
        // differ.
        b.All_GlLayCopyMove(false, op, FRG_ban, from, FRG_ban, to);
    }
    ReloadView();
    SpeedButton8->setEnabled(true);
    Tdrawinp& store = *b.MyDraw1;
    // Must run before the flags are copied to the bar, and the second redraw is needed because the
    // captions take their mark from those flags.
    store.senmozikaku();
    t_.bar.leyson = store.Fleyson;
    RedrawGrid();
}

void TFLgh1::SpeedButton8Click()
{
    if (t_.undo)
        t_.undo();
    // The renderers hold copies of the records, so the thumbnails show the restored drawing only
    // after a new load.
    ReloadView();
}

// ---- Closing ----

void TFLgh1::SpeedButton6Click()
{
    if (closing_)
        return;
    // Set before anything else: closing can trigger the leave and exit handlers, which would
    // otherwise start a second close or commit the scale box.
    closing_ = true;
    if (FRG_ban > 15)
        FRG_ban = 0;
    if (FR_ban[FRG_ban] > 15)
        FR_ban[FRG_ban] = 0;
    TcadBox& b = t_.canvas;
    TLeiya& bar = t_.bar;
    if (t_.scaleBox) {
        // Anser gets the full value, while the text is shortened to the six significant digits of
        // "%g".
        t_.scaleBox->Anser = b.FGrupe_Scale[FRG_ban];
        t_.scaleBox->setEditText(Format("%g", t_.scaleBox->Anser));
    }
    b.FWriteGrupe_No = FRG_ban;
    b.FWriteReiya_No = FR_ban[FRG_ban];
    bar.FWriteGrupe_No = FRG_ban;
    bar.FWriteReiya_No = FR_ban[FRG_ban];
    bar.FRG_ban = FRG_ban;
    bar.LGCheck = LGCheck;
    bar.FR_ban = FR_ban;
    bar.LCheck = LCheck;
    bar.Read_Check = Read_Check;
    // The drawing store keeps its own table of effective states, which has to match the bar's. The
    // bar is painted after all its fields are set.
    b.MyDraw1->FRead_Check = Read_Check;
    bar.Paint();
    applied_ = true;
    done(QDialog::Accepted);
}

// Rejecting the dialog applies the states too; closeEvent is the one way out that does not.
void TFLgh1::reject() { SpeedButton6Click(); }

void TFLgh1::closeEvent(QCloseEvent* event)
{
    if (!applied_ && !closing_) {
        // The close box applies no states. A right press has already made
        // its cell the canvas's write position, though: that group and
        // layer become editable, and the bar shows them as the write
        // position, so that what the user draws next is shown.
        closing_ = true;
        TcadBox& b = t_.canvas;
        TLeiya& bar = t_.bar;
        // Masked because both numbers index the bar's tables directly.
        const uint8_t g = b.FWriteGrupe_No & 15, l = b.FWriteReiya_No & 15;
        bar.LGCheck[g] = LayerEditable;
        bar.LCheck[g][l] = LayerEditable;
        bar.FRG_ban = g;
        bar.FR_ban[g] = l;
        // Only that group's effective states follow; every other stays.
        LayerBarState derived = bar;
        derived.read_hen();
        bar.Read_Check[g] = derived.Read_Check[g];
        b.MyDraw1->FRead_Check[g] = bar.Read_Check[g];
        bar.Paint();
        done(QDialog::Rejected);
    }
    event->accept();
}

bool TFLgh1::PointerLeft() const
{
    // Both positions are in screen coordinates. For a frame of 600 by 400 at the origin, the
    // inside runs from 10 to 589 across and 5 to 389 down, so a pointer still on the outer rim
    // already counts as gone.
    const QRect inner = frameGeometry().adjusted(10, 5, -10, -10);
    return !inner.contains(QCursor::pos());
}

void TFLgh1::leaveEvent(QEvent* event)
{
    QDialog::leaveEvent(event);
    // An open drop-down list takes the pointer out of the window without the user leaving the
    // dialog, so it must not close then.
    if (!isVisible() || closing_ || QApplication::activePopupWidget())
        return;
    // The same goes for the unit dialog or a message box shown on top.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this)
        return;
    if (PointerLeft())
        SpeedButton6Click();
}

void TFLgh1::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    DrawGrid1->update();
}

} // namespace ui
