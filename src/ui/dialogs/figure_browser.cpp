/*
 * Shows figures as a grid of small pictures, page by page, and lets the user pick one.
 * FigureBrowser keeps the grid, the page and the selection, while the derived classes say how an
 * item is loaded and what choosing it means. Page_set fits the page range to the item count, loads
 * one record per item of the page and asks for a repaint, and DrawAllCells then paints from those
 * records. Selection is held as a cell number within the page, so a change of folder, divisions or
 * page drops it before Page_set runs. FigureFileBrowser fills the item list from a folder, and
 * Tz_view and TFMzuview1 read their own file types into the records.
 */
#include "ui/dialogs/figure_browser.h"

#include "canvas/tcadbox.h"
#include "figures/library/library_figure_loader.h"
#include "kernel/format.h"
#include "model/main_settings_records.h"
#include "platform/gdi_canvas.h"
#include "platform/message_box.h"
#include "ui/controls/picker_boxes.h"
#include "ui/dialogs/file_browser.h"
#include "ui/mainwindow/file_chooser.h"
#include "ui/mainwindow/file_common.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ui {

const QString kNoFigureChosen = QStringLiteral("図形が選択されていません！");

namespace {

// A TColor has blue in its high byte and red in its low one, so this is blue 128, green 128, red
// 0.
constexpr TColor kSelectedTeal = 0x808000;
constexpr TColor kGridBlack = 0x000000;
const QString kCaptionFace = QStringLiteral("ＭＳ Ｐゴシック");
constexpr int kCaptionPoints = 12;

// A font size in points as the pixel height of its characters.
int PointHeight(int points, const QWidget* w)
{
    const int dpi = w ? w->logicalDpiY() : 96;
    // Negative, because GDI takes a negative height as that of the characters and a positive one
    // as that of the whole line cell. 12 points at 96 dpi give 12 * 96 / 72 = 16, so -16.
    return -static_cast<int>(std::lround(points * dpi / 72.0));
}

// Entry i holds the number i + 1. SetDivisions and DivisionsChanged convert between index and
// count on that basis.
QComboBox* DivisionBox(QWidget* parent, int count)
{
    auto* box = new QComboBox(parent);
    for (int i = 1; i <= count; ++i)
        box->addItem(QString::number(i));
    box->setMaxVisibleItems(count);
    return box;
}

} // namespace

// ---- The page arrows ----

// Two arrows over the pages 0 .. Max, the page shown between them.
class PageArrows : public QWidget {
public:
    explicit PageArrows(QWidget* parent) : QWidget(parent)
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(2);
        down_ = new QToolButton(this);
        down_->setArrowType(Qt::LeftArrow);
        up_ = new QToolButton(this);
        up_->setArrowType(Qt::RightArrow);
        label_ = new QLabel(this);
        label_->setMinimumWidth(48);
        label_->setAlignment(Qt::AlignCenter);
        row->addWidget(down_);
        row->addWidget(label_);
        row->addWidget(up_);
        connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
        connect(up_, &QToolButton::clicked, this, [this] { step(1); });
        show_();
    }

    // Positions count from 0 and Max is the last page, not the number of pages. The label adds 1
    // to both, so a single page reads "1 / 1".
    int Min = 0, Max = 0, Position = 0;
    std::function<void(int)> Clicked;

    // A position past the new end is pulled back: on page 5 with a new max of 2 it becomes 2.
    // Clicked is not called, so the caller has to load the page itself.
    void SetRange(int max)
    {
        Max = std::max(0, max);
        Position = std::clamp(Position, Min, Max);
        show_();
    }
    // Moves without calling Clicked, which lets UpDown1Click call it from inside that very
    // callback without a loop.
    void SetPosition(int p)
    {
        Position = std::clamp(p, Min, Max);
        show_();
    }
    QToolButton* down_ = nullptr;
    QToolButton* up_ = nullptr;

private:
    void step(int d)
    {
        // At either end the clamp gives the old position back, and Clicked is not called for a
        // page that is already shown.
        const int p = std::clamp(Position + d, Min, Max);
        if (p == Position)
            return;
        Position = p;
        show_();
        if (Clicked)
            Clicked(p);
    }
    void show_()
    {
        label_->setText(QStringLiteral("%1 / %2").arg(Position + 1).arg(Max + 1));
        down_->setEnabled(Position > Min);
        up_->setEnabled(Position < Max);
    }
    QLabel* label_ = nullptr;
};

// ---- The grid ----

class FigureGrid : public QWidget {
public:
    explicit FigureGrid(FigureBrowser& b) : QWidget(&b), b_(b)
    {
        setFocusPolicy(Qt::StrongFocus);
        // Qt then leaves the background unerased, which holds because paintEvent covers the whole
        // widget with a picture of the same size.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(40, 40);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, b_.DrawAllCells());
    }
    // Only the cell size follows a resize. The records stay loaded, and DrawCell scales them to
    // the new size.
    void resizeEvent(QResizeEvent*) override { b_.Cell_size_set(); }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return;
        // CellAt gives -1 for the lines between cells and the strip left over at the edges, so a
        // press there keeps the selection.
        const int n = b_.CellAt(e->position().toPoint());
        if (n < 0)
            return;
        // Clears a flag whose release never reached the grid; otherwise the release of this single
        // click would close the dialog.
        b_.Dbl_osaeta = false; // a single click
        b_.DrawGrid1SelectCell(n);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return;
        const int n = b_.CellAt(e->position().toPoint());
        // Qt sends this event in place of the second press, so it has to select the cell and set
        // the flag by itself.
        if (n >= 0)
            b_.DrawGrid1DblClick(n);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // A left release counts even outside the grid, so a double-click dragged off it still
        // closes the dialog. A right release counts only inside.
        if (rect().contains(e->position().toPoint()) || e->button() == Qt::LeftButton)
            b_.DrawGrid1MouseUp(e->button());
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        int dx = 0, dy = 0;
        switch (e->key()) {
        case Qt::Key_Left: dx = -1; break;
        case Qt::Key_Right: dx = 1; break;
        case Qt::Key_Up: dy = -1; break;
        case Qt::Key_Down: dy = 1; break;
        default: QWidget::keyPressEvent(e); return;
        }
        // With no current cell the move starts from cell 0, so Right goes to cell 1.
        const int at = std::max(0, b_.current_);
        // The clamps stop at the edges, with no wrapping and no change of page. With 4 columns,
        // Down from cell 6 (column 2, row 1) gives 2 + 2 * 4 = 10, and Right from cell 7 stays on
        // 7.
        const int c = std::clamp(at % b_.w_bunkazu + dx, 0, b_.w_bunkazu - 1);
        const int r = std::clamp(at / b_.w_bunkazu + dy, 0, b_.h_bunkazu - 1);
        b_.DrawGrid1SelectCell(c + r * b_.w_bunkazu);
    }
    // The dotted frame in DrawCell depends on the focus, so gaining or losing it needs a repaint.
    void focusInEvent(QFocusEvent*) override { update(); }
    void focusOutEvent(QFocusEvent*) override { update(); }

private:
    FigureBrowser& b_;
};

// ---- The browser ----

FigureBrowser::FigureBrowser(QWidget* owner, const TcadBox& mainCanvas, BrowserLook look)
    : QDialog(owner), mainCanvas_(mainCanvas), look_(std::move(look))
{
    setWindowTitle(look_.caption);
    setModal(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new QWidget(this);
    auto* mainRow = new QHBoxLayout(bar);
    mainRow->setContentsMargins(4, 2, 4, 2);
    mainRow->setSpacing(4);
    mainRow->addWidget(new QLabel(QStringLiteral("分割数"), bar));
    mainRow->addWidget(new QLabel(QStringLiteral("Ｗ"), bar));
    ComboBox1 = DivisionBox(bar, look_.maxColumns);
    mainRow->addWidget(ComboBox1);
    mainRow->addWidget(new QLabel(QStringLiteral("Ｈ"), bar));
    ComboBox2 = DivisionBox(bar, look_.maxRows);
    mainRow->addWidget(ComboBox2);
    UpDown1 = new PageArrows(bar);
    mainRow->addWidget(UpDown1);
    mainRow->addStretch(1);
    DecideButton = new QPushButton(look_.decideCaption, bar);
    DecideButton->setAutoDefault(false);
    CancelButton = new QPushButton(look_.cancelCaption, bar);
    CancelButton->setAutoDefault(false);
    mainRow->addWidget(DecideButton);
    mainRow->addWidget(CancelButton);
    column->addWidget(bar);
    // The kind's own controls, on a row of their own so that the window
    // fits a small screen.
    auto* kindBar = new QWidget(this);
    toolRow_ = new QHBoxLayout(kindBar);
    toolRow_->setContentsMargins(4, 0, 4, 2);
    toolRow_->setSpacing(4);
    // This stretch stays the last item of the row. AddToToolRow counts on that when it inserts in
    // front of it.
    toolRow_->addStretch(1);
    column->addWidget(kindBar);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    sideBox_ = new QWidget(Splitter1);
    auto* side = new QVBoxLayout(sideBox_);
    side->setContentsMargins(0, 0, 0, 0);
    if (look_.folderTree) {
        ShellTreeView1 = new QTreeView(sideBox_);
        treeModel_ = MakeFolderTreeModel(this);
        ShellTreeView1->setModel(treeModel_);
        for (int c = 1; c < treeModel_->columnCount(); ++c)
            ShellTreeView1->hideColumn(c);
        ShellTreeView1->setHeaderHidden(true);
        side->addWidget(ShellTreeView1);
        FollowFolderTree(*ShellTreeView1, *treeModel_, this, [this] { return folder_; },
                         [this](const QString& path) { TreeClick(path); });
    } else {
        // Without a tree the side area is empty. It stays hidden until SetSidePane puts something
        // in it.
        sideBox_->hide();
    }
    rightSplit_ = new QSplitter(Qt::Vertical, Splitter1);
    DrawGrid1 = new FigureGrid(*this);
    rightSplit_->addWidget(DrawGrid1);
    Splitter1->addWidget(sideBox_);
    Splitter1->addWidget(rightSplit_);
    // Extra width goes to the grid side, and the folder side keeps its own.
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({220, 800});
    column->addWidget(Splitter1, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    column->addWidget(StatusBar1);

    // activated comes only from a choice by the user. The setCurrentIndex calls in SetDivisions
    // therefore do not come back here and reload the page.
    connect(ComboBox1, &QComboBox::activated, this, [this] { DivisionsChanged(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { DivisionsChanged(); });
    UpDown1->Clicked = [this](int page) { UpDown1Click(page); };
    connect(DecideButton, &QPushButton::clicked, this, [this] { DecideClick(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelClick(); });
    // Needs both division boxes, which it sets. It loads nothing: items belong to the derived
    // class, which is not built yet at this point.
    SetDivisions(4, 4);
}

FigureBrowser::~FigureBrowser() = default;

void FigureBrowser::SetDivisions(int columns, int rows)
{
    // One value out of range resets both, so 6 by 0 becomes 4 by 4. This also catches bad stored
    // settings and keeps the divisors in Cell_size_set and CellRect above zero.
    if (columns < 1 || columns > look_.maxColumns || rows < 1 || rows > look_.maxRows)
        columns = rows = 4;
    w_bunkazu = columns;
    h_bunkazu = rows;
    All_index = columns * rows;
    ComboBox1->setCurrentIndex(columns - 1);
    ComboBox2->setCurrentIndex(rows - 1);
}

int FigureBrowser::Page() const { return UpDown1->Position; }
int FigureBrowser::LastPage() const { return UpDown1->Max; }

void FigureBrowser::SetPage(int page)
{
    UpDown1->SetPosition(page);
    Page_set();
}

// Inserts before the closing stretch, so the controls stand at the left in the order they were
// added.
void FigureBrowser::AddToToolRow(QWidget* w) { toolRow_->insertWidget(toolRow_->count() - 1, w); }

void FigureBrowser::SetLowerPane(QWidget* pane) { rightSplit_->addWidget(pane); }

void FigureBrowser::SetSidePane(QWidget* pane)
{
    auto* side = static_cast<QVBoxLayout*>(sideBox_->layout());
    // Index 0 puts the pane above the folder tree, if there is one.
    side->insertWidget(0, pane);
    sideBox_->show();
}

void FigureBrowser::SetFolder(const QString& folder)
{
    // The folder is kept in one form, absolute and cleaned. Listing the files and loading a page
    // are separate steps that have to follow.
    folder_ = QDir::cleanPath(QFileInfo(ExistingFolderOrHome(folder)).absoluteFilePath());
    if (ShellTreeView1)
        ShowFolderInTree(*ShellTreeView1, *treeModel_, folder_);
}

// Goes back to the first page but loads nothing and leaves SelectFileName as it is. Callers follow
// with Page_set.
void FigureBrowser::ResetSelection()
{
    UpDown1->SetPosition(0);
    Sen_index = -1;
    current_ = -1;
}

void FigureBrowser::TreeClick(const QString& folder)
{
    // The order matters: FolderChanged lists the files of folder_, and Page_set needs both that
    // new list and the page set back to 0.
    folder_ = QDir::cleanPath(folder);
    ResetSelection();
    StatusBar1->showMessage(QDir::toNativeSeparators(folder_));
    FolderChanged();
    Page_set();
}

void FigureBrowser::RefreshTree()
{
    if (!ShellTreeView1)
        return;
    QFileSystemModel* model = RenewFolderTreeModel(*ShellTreeView1, this);
    // The tree now has another model, so treeModel_ has to be replaced and the following of clicks
    // attached again before the folder is shown in it.
    treeModel_ = model;
    FollowFolderTree(*ShellTreeView1, *model, this, [this] { return folder_; },
                     [this](const QString& path) { TreeClick(path); });
    ShowFolderInTree(*ShellTreeView1, *treeModel_, folder_);
}

void FigureBrowser::Cell_size_set()
{
    const int lw = look_.gridLineWidth;
    // Each cell has one line width beside it. A grid 810 wide with 4 columns and lines of 1 gives
    // (810 - 4) / 4 = 201, and the 2 pixels left over stay black at the right. The lower bound of
    // 0 covers a widget narrower than its lines.
    cellW_ = std::max(0, (DrawGrid1->width() - lw * w_bunkazu) / w_bunkazu);
    cellH_ = std::max(0, (DrawGrid1->height() - lw * h_bunkazu) / h_bunkazu);
    DrawGrid1->update();
}

QRect FigureBrowser::CellRect(int n) const
{
    if (n < 0 || n >= All_index)
        return {};
    const int lw = look_.gridLineWidth;
    // Cells run along the rows. With 4 columns, cell 6 is column 2 of row 1, and at a cell width
    // of 201 and lines of 1 it starts at x = 2 * 202 = 404.
    const int c = n % w_bunkazu, r = n / w_bunkazu;
    return {c * (cellW_ + lw), r * (cellH_ + lw), cellW_, cellH_};
}

int FigureBrowser::CellAt(QPoint p) const
{
    // A plain search through the rectangles, so hits and drawing share the geometry of CellRect. A
    // point on a line lies in none of them.
    for (int n = 0; n < All_index; ++n)
        if (CellRect(n).contains(p))
            return n;
    return -1;
}

void FigureBrowser::FreeRecords() { MyZuRec.clear(); }

void FigureBrowser::Page_set()
{
    All_index = w_bunkazu * h_bunkazu;
    const int items = ItemCount();
    // The last page, counted from 0. With 16 cells, 33 items give 33 / 16 = 2, while 32 items fill
    // two pages exactly and need the step back from 2 to 1. No items leave one empty page 0.
    int last = items / All_index;
    if (items > 0 && items % All_index == 0)
        --last;
    // Has to come before the position is read below, since it pulls a page that no longer exists
    // back into range.
    UpDown1->SetRange(last);
    Cell_size_set();

    FreeRecords();
    const int first = UpDown1->Position * All_index;
    // The last page may be partly filled: 33 items on page 2 of 16 cells give 33 - 32 = 1 record.
    // Cells past the records are the empty ones everywhere else.
    const int count = std::clamp(items - first, 0, All_index);
    // mm is used as pixels per millimetre, and times 25.4 gives pixels per inch. Without a usable
    // value, 96 is taken.
    const double ppi = mainCanvas_.mm > 0 ? mainCanvas_.mm * 25.4 : 96.0;
    MyZuRec.resize(static_cast<size_t>(count));
    for (RZuRec& rec : MyZuRec) {
        rec.MyDraw = std::make_unique<TZukeiDraw>(ppi);
        rec.MyDraw->irocopy(mainCanvas_.Pen_color);
    }
    if (items > 0)
        Zukei_yomi();
    DrawGrid1->update();
}

// Loads the records of the current page, which Page_set must have created before. Each one gets
// the cell size, at least 1 by 1, before its data is read.
void FigureBrowser::Zukei_yomi()
{
    const int first = UpDown1->Position * All_index;
    for (size_t i = 0; i < MyZuRec.size(); ++i) {
        RZuRec& rec = MyZuRec[i];
        rec.MyDraw->Sa_width = std::max(1, cellW_);
        rec.MyDraw->Sa_Height = std::max(1, cellH_);
        // A failed item keeps its record with loaded false. DrawCell then leaves out the figure
        // but still writes the caption.
        rec.loaded = LoadItem(first + static_cast<int>(i), rec);
        if (rec.loaded)
            rec.MyDraw->bai_kei(look_.paperFit);
    }
    DrawGrid1->update();
}

const QImage& FigureBrowser::DrawAllCells()
{
    const QSize size(std::max(1, DrawGrid1->width()), std::max(1, DrawGrid1->height()));
    // The picture is kept between paints and made anew only when the grid size changes. The
    // returned reference shows the latest call.
    if (picture_.size() != size)
        picture_ = QImage(size, QImage::Format_RGB32);
    // The grid lines are never drawn: they are the black that stays between the cells.
    picture_.fill(Qt::black);
    platform::GdiCanvas gdi(&picture_);
    const bool focused = DrawGrid1->hasFocus();
    for (int n = 0; n < All_index; ++n) {
        const QRect R = CellRect(n);
        if (R.width() > 0 && R.height() > 0)
            DrawCell(gdi, n, R, focused && n == current_);
    }
    // Painting on the picture has to end before the caller draws it to the screen.
    gdi.end();
    return picture_;
}

void FigureBrowser::DrawCell(platform::GdiCanvas& gdi, int n, const QRect& R, bool focused)
{
    auto fill = [&](TColor c) {
        gdi.Brush = {c, platform::bsSolid};
        // QRect::right() is the last pixel inside, while GDI takes the edge just past it. A cell
        // at 0 with width 201 has right() 200 and needs 201 here.
        gdi.FillRect(R.left(), R.top(), R.right() + 1, R.bottom() + 1);
    };
    const bool definition = look_.definitionCells;
    if (definition)
        fill(kGridBlack);
    // A cell without a record shows neither figure nor caption and cannot look selected.
    if (n >= static_cast<int>(MyZuRec.size()))
        return;
    if (n == Sen_index)
        fill(kSelectedTeal);
    RZuRec& rec = MyZuRec[static_cast<size_t>(n)];
    // Figure and caption may reach past the cell, and the clip keeps them off the neighbours.
    // ResetClip at the end undoes it for the next cell.
    gdi.SetClipRegion(QRegion(R));
    if (rec.loaded) {
        TZukeiDraw& d = *rec.MyDraw;
        // Set again at each drawing, because the cells may have been resized since the figure was
        // loaded.
        d.Sa_width = R.width();
        d.Sa_Height = R.height();
        // The corners go in as left, top, right, bottom. FillRecord keeps the bottom in Left_y and
        // the top in right_y, hence the crossed names.
        d.Ldbai_keisan(rec.Left_x, rec.right_y, rec.right_x, rec.Left_y);
        // Direct2D is used only when the main canvas has it switched on, and not for definition
        // cells, which go through GDI in either case.
        if (!definition && mainCanvas_.FDi2D_han) {
            platform::Direct2DCanvas d2(gdi);
            d2.BeginDraw();
            d.Drawit1d(d2, R, 0);
            d2.EndDraw();
        } else {
            d.Drawit(gdi, R, 0);
        }
    }
    // The caption comes after the figure so that it lies on top. Outside definition cells a space
    // on each side widens its white ground.
    gdi.Font = platform::TFont{};
    gdi.Font.Name = kCaptionFace;
    gdi.Font.Height = PointHeight(kCaptionPoints, this);
    gdi.Font.Color = platform::clBlack;
    gdi.Brush = {platform::clWhite, platform::bsSolid};
    gdi.TextOut(R.left() + 2, R.top() + 1,
                definition ? rec.FileName : u' ' + rec.FileName + u' ');
    if (definition && focused) {
        // Drawing in white with XOR inverts what is below, so the dotted frame shows on the black
        // ground as well as on the teal one.
        gdi.Pen = {platform::clWhite, 1, platform::psDot, platform::pmXor};
        gdi.Brush.Style = platform::bsClear;
        gdi.Rectangle(R.left(), R.top(), R.right() + 1, R.bottom() + 1);
    }
    gdi.ResetClip();
}

void FigureBrowser::DrawGrid1SelectCell(int n)
{
    // When CanSelect refuses, the earlier selection stays untouched.
    if (n < 0 || n >= All_index || !CanSelect())
        return;
    current_ = n;
    Sen_index = n;
    // An empty cell can become current, so the arrow keys may pass over it, but it selects
    // nothing: Sen_index goes back to -1 and the file name is cleared.
    if (n >= static_cast<int>(MyZuRec.size())) {
        SelectFileName.clear();
        Sen_index = -1;
        SelectionCleared();
    } else {
        // Turns the cell into an item number over all pages: cell 3 on page 2 with 16 cells is
        // item 2 * 16 + 3 = 35. Sen_index is already set here, and TFMzuview1::ItemChosen reads
        // it.
        Sentaku_no = UpDown1->Position * All_index + Sen_index;
        ItemChosen(Sentaku_no);
    }
    DrawGrid1->update();
}

void FigureBrowser::DrawGrid1DblClick(int n)
{
    DrawGrid1SelectCell(n);
    // The dialog is not closed yet. The release that follows finds the flag in DrawGrid1MouseUp
    // and accepts.
    Dbl_osaeta = true;
    DoubleClicked();
}

void FigureBrowser::DrawGrid1MouseUp(Qt::MouseButton button)
{
    // Both answers are taken before the flag is cleared. A pending double-click wins over the
    // right button, so any release after it accepts.
    const bool close = Dbl_osaeta || (button == Qt::RightButton && look_.rightReleaseCloses);
    const bool right = !Dbl_osaeta && button == Qt::RightButton;
    Dbl_osaeta = false;
    if (!close)
        return;
    if (right)
        RightReleased();
    else
        accept();
}

void FigureBrowser::DivisionsChanged()
{
    // Each box index is one less than the number it shows. The new split moves items to other
    // pages and cells, so the old selection is dropped before loading.
    SetDivisions(ComboBox1->currentIndex() + 1, ComboBox2->currentIndex() + 1);
    ResetSelection();
    SelectFileName.clear();
    Page_set();
}

void FigureBrowser::UpDown1Click(int page)
{
    UpDown1->SetPosition(page);
    // The cell numbers refer to the page just left, where the same cell held another item.
    Sen_index = -1;
    current_ = -1;
    SelectFileName.clear();
    Page_set();
}

void FigureBrowser::DecideClick()
{
    // Without a selected figure the dialog warns and stays open, so Decide can count on a valid
    // Sen_index.
    if (Sen_index < 0) {
        platform::MessageDlg(kNoFigureChosen, platform::MsgKind::Warning, platform::MbOK);
        return;
    }
    Decide();
}

void FigureBrowser::CancelClick() { reject(); }

// Esc and the close box end here too, since QDialog sends both through reject(). After any cancel
// the file name is empty.
void FigureBrowser::reject()
{
    SelectFileName.clear();
    QDialog::reject();
}

void FigureBrowser::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The layout may give the grid its real size only now, so sizes worked out before showing may
    // be out of date.
    Cell_size_set();
}

void FigureBrowser::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Cell_size_set();
}

// ---- The file browsers ----

namespace {

bool MatchesPattern(const QString& name, const QStringList& patterns)
{
    for (const QString& p : patterns) {
        // "*.ext": the extension, without regard to case.
        const QString ext = p.mid(1);
        // "*.skt" leaves ".skt" to compare. The name must be longer than that, so a file called
        // just ".skt" does not match, while "A.SKT" does.
        if (name.size() > ext.size() && name.endsWith(ext, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

// Both settings are held by reference: read here for the first split and written in the
// destructor. They must outlive the dialog.
FigureFileBrowser::FigureFileBrowser(QWidget* owner, const TcadBox& mainCanvas, BrowserLook look,
                                     QStringList patterns, uint8_t& columnsSetting,
                                     uint8_t& rowsSetting)
    : FigureBrowser(owner, mainCanvas, std::move(look)), patterns_(std::move(patterns)),
      columnsSetting_(columnsSetting), rowsSetting_(rowsSetting)
{
    SetDivisions(columnsSetting_, rowsSetting_);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setText(QStringLiteral("元図色"));
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setText(QStringLiteral("指定線色"));
    for (QToolButton* b : {SpeedButton1, SpeedButton2}) {
        b->setCheckable(true);
        b->setAutoExclusive(true);
    }
    MColorBox1 = new TMColorBox(this);
    for (int i = 0; i < 10; ++i)
        MColorBox1->addItem(QStringLiteral(" "));
    MColorBox1->setMaxVisibleItems(10);
    MColorBox1->setMinimumWidth(70);
    MColorBox1->irocopy(mainCanvas.Pen_color);
    AddToToolRow(SpeedButton1);
    AddToToolRow(SpeedButton2);
    AddToToolRow(MColorBox1);

    // FigurePen counts from 1 and the list from 0. A stored 0 would give -1 and is raised to the
    // first entry. This runs before OnChange is set, so showing the stored pen does not switch the
    // mode.
    MColorBox1->setCurrentIndex(std::clamp(int(KomandoSettei.FigurePen) - 1, 0, 9));
    (KomandoSettei.FigurePenMode == 1 ? SpeedButton2 : SpeedButton1)->setChecked(true);
    connect(SpeedButton1, &QToolButton::clicked, this,
            [] { KomandoSettei.FigurePenMode = 0; });
    connect(SpeedButton2, &QToolButton::clicked, this,
            [] { KomandoSettei.FigurePenMode = 1; });
    // Choosing a colour also switches to the pen-colour mode, since it would have no use under the
    // original colours.
    MColorBox1->OnChange = [this](QObject*) {
        KomandoSettei.FigurePen = static_cast<uint8_t>(MColorBox1->currentIndex() + 1);
        KomandoSettei.FigurePenMode = 1;
        SpeedButton2->setChecked(true);
    };
}

// The divisions are stored however the dialog was closed, cancel included.
FigureFileBrowser::~FigureFileBrowser()
{
    columnsSetting_ = static_cast<uint8_t>(w_bunkazu);
    rowsSetting_ = static_cast<uint8_t>(h_bunkazu);
}

void FigureFileBrowser::File_yomi()
{
    const QString folder = Folder();
    // Decides what an unusable folder leaves behind: an empty list with the flag set, the previous
    // list without it.
    if (emptiesListFirst_)
        jwkFilestr.clear();
    if (!BrowserFolderUsable(folder))
        return;
    QStringList names;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    // Names are gathered pattern by pattern. A file that fits two patterns would be listed twice,
    // so the patterns of a browser must not overlap.
    for (const QString& pattern : patterns_)
        for (const QFileInfo& e : entries)
            if (MatchesPattern(e.fileName(), {pattern}))
                names.append(e.fileName());
    // Being stable, the sort keeps names that compare equal in the order of the patterns.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return BrowserCompare(a, b) < 0;
    });
    jwkFilestr = names;
    // The old page number means nothing in the new list. Only the arrows move here, so Page_set
    // has to follow.
    UpDown1->SetPosition(0);
}

void FigureFileBrowser::FolderChanged() { File_yomi(); }

void FigureFileBrowser::Activate()
{
    // The list has to be read before Page_set, which counts its items and loads the first of them.
    Sen_index = -1;
    StatusBar1->showMessage(QDir::toNativeSeparators(Folder()));
    File_yomi();
    Page_set();
}

void FigureFileBrowser::showEvent(QShowEvent* event)
{
    FigureBrowser::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window is restored. It
    // must not read the folder again and lose the selection.
    if (!event->spontaneous())
        Activate();
}

QString FigureFileBrowser::ItemPath(int item) const
{
    // The folder is tested again because it may have gone since it was listed. An empty result
    // tells the callers that there is no file to read.
    if (item < 0 || item >= jwkFilestr.size() || !BrowserFolderUsable(Folder()))
        return {};
    return QDir(Folder()).absoluteFilePath(jwkFilestr[item]);
}

QString FigureFileBrowser::BaseName(const QString& name)
{
    // Only the last extension goes, so "a.b.jwk" becomes "a.b". A name without a dot stays whole.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

// Takes the extent as left, bottom, right, top and stores it as two corners: Left_x and Left_y the
// lower left, right_x and right_y the upper right.
void FigureFileBrowser::FillRecord(RZuRec& rec, std::span<const Rdata> data,
                                   const QStringList& texts, double left, double bottom,
                                   double right, double top)
{
    rec.MyDraw->Add(data);
    rec.MyDraw->JwkStrList = texts;
    rec.Left_x = left;
    rec.Left_y = bottom;
    rec.right_x = right;
    rec.right_y = top;
}

bool BrowserFolderUsable(const QString& folder)
{
    const QFileInfo info(folder);
    // For a folder, the execute permission means that it may be entered. Read permission alone
    // would list names whose files cannot be opened.
    return !folder.isEmpty() && info.isDir() && info.isReadable() && info.isExecutable();
}

QString FigureCellCaption(const QString& fileName, double scale)
{
    // The scale is rounded to a whole number for display: "plan" at 33.3 becomes "plan 1/33".
    // Rdata consumers take Scale_Bunbo from the record instead.
    return fileName + Format(QStringLiteral(" 1/%1.0f"), scale);
}

// ---- Peer figure files ----

namespace {

BrowserLook FileBrowserLook(const QString& caption, const QString& cancel)
{
    BrowserLook look;
    look.caption = caption;
    look.cancelCaption = cancel;
    return look;
}

const QString kGroupNameFile = QStringLiteral("ZU_NAME.DAT");

} // namespace

Tz_view::Tz_view(QWidget* owner, const TcadBox& mainCanvas)
    : FigureFileBrowser(owner, mainCanvas,
                        FileBrowserLook(QStringLiteral("図形を開く"), QStringLiteral("ｷｬﾝｾﾙ")),
                        {QStringLiteral("*.jwk"), QStringLiteral("*.jws")},
                        ZukeiViewSettei.Yoko, ZukeiViewSettei.tate)
{
    // With an unusable folder this browser shows an empty grid and not the files of the folder
    // before.
    emptiesListFirst_ = true;
    Edit1 = new QLineEdit(this);
    SetSidePane(Edit1);
    connect(ShellTreeView1, &QTreeView::doubleClicked, this, [this] { RefreshTree(); });
}

void Tz_view::Activate()
{
    FigureFileBrowser::Activate();
    // Comes after the base call, as do the same steps in FolderChanged, so the edit is settled
    // once the folder has been listed.
    Gmeisyo_dainyu();
}

void Tz_view::FolderChanged()
{
    FigureFileBrowser::FolderChanged();
    Gmeisyo_dainyu();
}

void Tz_view::Gmeisyo_dainyu()
{
    // Only whether the folder has one counts; what it holds is not used.
    const QStringList found = QDir(Folder()).entryList(
        {kGroupNameFile}, QDir::Files | QDir::Hidden | QDir::System);
    // With the file present, the edit and the tooltip stay as they are; only its absence clears
    // them. QDir matches the name without regard to case here.
    if (!found.isEmpty())
        return;
    Edit1->clear();
    ShellTreeView1->setToolTip({});
}

bool Tz_view::LoadItem(int item, RZuRec& rec)
{
    const QString name = jwkFilestr.value(item);
    // Set before anything can fail, so that an unreadable file still shows its name in the cell.
    // Success replaces it with name and scale.
    rec.FileName = BaseName(name);
    const QString path = ItemPath(item);
    if (path.isEmpty())
        return false;
    TjwZukeiData z;
    const QString ext = QFileInfo(name).suffix().toLower();
    // The extension chooses the reader, after lowering its case because the listing accepts
    // "A.JWS" as well. Anything else counts as not loaded.
    const bool ok = ext == QLatin1String("jws")   ? z.jwsopen(path, false)
                    : ext == QLatin1String("jwk") ? z.jwkopen(path, false)
                                                  : false;
    if (!ok)
        return false;
    FillRecord(rec, z.LAll_Data, z.JwkStrList2, z.extent.Left_x, z.extent.Left_y,
               z.extent.Right_x, z.extent.Right_y);
    rec.Scale_Bunbo = z.Scale_Bunbo;
    rec.FileName = FigureCellCaption(rec.FileName, z.Scale_Bunbo);
    return true;
}

void Tz_view::ItemChosen(int item)
{
    const QString path = ItemPath(item);
    if (!path.isEmpty())
        SelectFileName = path;
}

// ---- Own figure files ----

TFMzuview1::TFMzuview1(QWidget* owner, const TcadBox& mainCanvas)
    : FigureFileBrowser(
          owner, mainCanvas,
          FileBrowserLook(QStringLiteral("Ry図形選択"), QStringLiteral("キャンセル")),
          {QStringLiteral("*.skt"), QStringLiteral("*.sk2"), QStringLiteral("*.sk3")},
          ZukeiViewSettei.Yoko, ZukeiViewSettei.tate)
{
    Button3 = new QPushButton(QStringLiteral("設定"), this);
    Button3->setAutoDefault(false);
    CheckBox1 = new QCheckBox(QStringLiteral("スケールを無視"), this);
    AddToToolRow(Button3);
    AddToToolRow(CheckBox1);
    // The callback is looked up at the click, so it may be set after construction. Without one the
    // button does nothing.
    connect(Button3, &QPushButton::clicked, this, [this] {
        if (OpenReadingSettings)
            OpenReadingSettings();
    });
}

void TFMzuview1::Activate()
{
    // File_yomi returns early for an unusable folder and leaves the page alone, so the reset to
    // the first page is done here as well.
    UpDown1->SetPosition(0);
    FigureFileBrowser::Activate();
    if (ShellTreeView1)
        ShellTreeView1->update();
}

// One reader serves all three extensions. On failure the record keeps the bare name and loaded
// stays false.
bool TFMzuview1::LoadItem(int item, RZuRec& rec)
{
    const QString name = jwkFilestr.value(item);
    rec.FileName = BaseName(name);
    const QString path = ItemPath(item);
    TjwZukeiData z;
    if (path.isEmpty() || !z.Qetozukeiopen(path, false))
        return false;
    FillRecord(rec, z.LAll_Data, z.JwkStrList2, z.extent.Left_x, z.extent.Left_y,
               z.extent.Right_x, z.extent.Right_y);
    rec.Scale_Bunbo = z.Scale_Bunbo;
    rec.FileName = FigureCellCaption(rec.FileName, z.Scale_Bunbo);
    return true;
}

void TFMzuview1::ItemChosen(int item)
{
    const QString path = ItemPath(item);
    if (path.isEmpty())
        return;
    SelectFileName = path;
    // The cell's own scale, not the rounded one of its caption; a file
    // that could not be read has none.
    const RZuRec& rec = MyZuRec[static_cast<size_t>(Sen_index)];
    // Sen_index is a valid record number here, because DrawGrid1SelectCell calls this only for a
    // cell that has one.
    zukei_scale = rec.loaded ? rec.Scale_Bunbo : 0;
}

void TFMzuview1::SelectionCleared() { zukei_scale = -100; }

void TFMzuview1::Decide()
{
    // The scale of the chosen file is passed on only while the box is ticked. Otherwise the caller
    // gets -100, the same value as after clicking an empty cell.
    if (!CheckBox1->isChecked())
        zukei_scale = -100;
    accept();
}

void TFMzuview1::DoubleClicked()
{
    // A double-click closes through accept() on the release and does not pass Decide, so the same
    // rule for the scale is applied here.
    if (!CheckBox1->isChecked())
        zukei_scale = -100;
}

} // namespace ui
