/*
 * Shows a table in which one registered control at a time, an edit, a list or a button, lies over
 * the current cell and edits its text. ControlReset drives it: ControlHide writes the old
 * control's text back into its cell, then ControlShow places the control registered for the new
 * current cell and loads that cell's text. Moves, scrolling, resizing and registry changes all end
 * there, while Enter, typing or a focus change leads into the control through EnterControl. Grid
 * coordinates count the fixed title columns and rows, so FixedCols and FixedRows are subtracted
 * before the underlying table is asked.
 */
#include "ui/controls/ctrl_grid.h"

#include "ui/controls/calc_combo_base.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace {

QComboBox* AsCombo(QWidget* w) { return qobject_cast<QComboBox*>(w); }
QAbstractButton* AsButton(QWidget* w) { return qobject_cast<QAbstractButton*>(w); }

// What a control holds as text: a list's shown entry, an edit's text, a
// button's caption.
QString ControlText(QWidget* w)
{
    if (QComboBox* c = AsCombo(w))
        return c->currentText();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (QAbstractButton* b = AsButton(w))
        return b->text();
    // Any other widget is reached through its "text" property; one without such a property gives
    // an empty string.
    return w->property("text").toString();
}

// A cell's text into its control. A list selects the entry equal to the
// text; without one an editable list takes the text, a drop-down list shows
// nothing. A button keeps its caption.
void ShowCellText(QWidget* w, const QString& text)
{
    if (QComboBox* c = AsCombo(w)) {
        const int i = c->findText(text);
        if (i >= 0) {
            c->setCurrentIndex(i);
            return;
        }
        // The selection is cleared before the text is set, so an editable list ends with index -1
        // and free text. ControlHide later uses index -1 in a drop-down list as the sign that
        // nothing was chosen.
        c->setCurrentIndex(-1);
        if (c->isEditable())
            c->setEditText(text);
        return;
    }
    if (AsButton(w))
        return;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else
        w->setProperty("text", text);
}

// Selects the whole text after moving the focus, so the first character typed replaces the old
// value.
void FocusInto(QWidget* w)
{
    w->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->selectAll();
    else if (QComboBox* c = AsCombo(w); c && c->lineEdit())
        c->lineEdit()->selectAll();
}

bool IsEnter(const QKeyEvent* e) { return ui::IsEnterKey(e->key()); }

// Button cells are drawn as the style's push button, pressed while the
// grid says so; every other cell as the grid draws it.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(TCtrlGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // The model counts data cells only, so the fixed columns and rows are added back before
        // the control is looked up. With one fixed column, model column 0 is grid column 1.
        const int col = index.column() + TCtrlGrid::FixedCols;
        const int row = index.row() + TCtrlGrid::FixedRows;
        QAbstractButton* button = AsButton(grid_->GetControl(col, row));
        if (!button) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const bool current = index == grid_->currentIndex();
        const bool focused = current && grid_->hasFocus();
        QRect face = option.rect;
        if (grid_->showGrid())
            face.adjust(0, 0, -1, -1); // the grid lines stay
        if (focused)
            face.adjust(1, 1, -1, -1);
        QStyleOptionButton b;
        b.rect = face;
        b.text = button->text();
        b.palette = option.palette;
        b.fontMetrics = QFontMetrics(button->font());
        b.direction = option.direction;
        b.state = QStyle::State_Enabled;
        // The condition groups as (current and down): a held button sinks the current cell only,
        // although one button may be registered for a whole column.
        b.state |= current && grid_->ButtonCellDown() ? QStyle::State_Sunken : QStyle::State_Raised;
        if (focused)
            b.state |= QStyle::State_HasFocus;
        painter->save();
        painter->setFont(button->font());
        grid_->style()->drawControl(QStyle::CE_PushButton, &b, painter, grid_);
        painter->restore();
    }

private:
    TCtrlGrid* grid_;
};

constexpr QAbstractItemView::EditTriggers kEditTriggers =
    QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed;

} // namespace

// ---- TCtrlGridCtrls ----

TCtrlGridCtrls::TCtrlGridCtrls(TCtrlGrid* AOwner) : FOwner(AOwner) {}

TCtrlGridCtrls::~TCtrlGridCtrls() = default;

// Builds a registry entry and prepares its control. The control becomes a child of the viewport
// because ControlShow positions it with visualRect, which is in viewport coordinates. It starts
// hidden and is watched for keys and focus changes. An entry without a control keeps no default
// text.
TCtrlGridCtrls::Item TCtrlGridCtrls::MakeItem(int ACol, int ARow, QWidget* AControl,
                                              const QString& ADefault)
{
    Item it;
    it.Col = ACol;
    it.Row = ARow;
    it.Control = AControl;
    if (AControl) {
        it.Default = ADefault;
        if (AControl->parentWidget() != FOwner->viewport())
            AControl->setParent(FOwner->viewport());
        AControl->hide();
        FOwner->Watch(AControl);
    }
    return it;
}

void TCtrlGridCtrls::Changed()
{
    // The grid sets this callback to its ControlReset and clears it in its destructor.
    if (OnChange)
        OnChange();
}

int TCtrlGridCtrls::Add(int ACol, int ARow, QWidget* AControl, const QString& ADefault)
{
    FItems.push_back(MakeItem(ACol, ARow, AControl, ADefault));
    Changed();
    return Count() - 1;
}

int TCtrlGridCtrls::AddCtrl(const TCtrlGridCtrl& Item)
{
    return Add(Item.Col, Item.Row, Item.Control, Item.Default);
}

void TCtrlGridCtrls::Insert(int Index, int ACol, int ARow, QWidget* AControl,
                            const QString& ADefault)
{
    // An index out of range is brought to the nearest end, so with 3 entries -2 inserts at the
    // front and 9 appends. The place matters because GetControlIndex takes the first match.
    Index = std::clamp(Index, 0, Count());
    FItems.insert(FItems.begin() + Index, MakeItem(ACol, ARow, AControl, ADefault));
    Changed();
}

void TCtrlGridCtrls::Delete(int Index)
{
    if (!Valid(Index))
        return;
    // If the removed control is the one placed, Changed still saves its text, as ControlHide works
    // from FWinCtrl and not from this list.
    FItems.erase(FItems.begin() + Index);
    Changed();
}

void TCtrlGridCtrls::Move(int CurIndex, int NewIndex)
{
    if (!Valid(CurIndex) || !Valid(NewIndex) || CurIndex == NewIndex)
        return;
    // Copied out first because erase shifts the entries. NewIndex is the final position: moving 0
    // to 2 in A, B, C gives B, C after the erase and B, C, A after the insert.
    Item it = FItems[static_cast<size_t>(CurIndex)];
    FItems.erase(FItems.begin() + CurIndex);
    FItems.insert(FItems.begin() + NewIndex, it);
    Changed();
}

void TCtrlGridCtrls::Exchange(int Index1, int Index2)
{
    if (!Valid(Index1) || !Valid(Index2))
        return;
    std::swap(FItems[static_cast<size_t>(Index1)], FItems[static_cast<size_t>(Index2)]);
    Changed();
}

TCtrlGridCtrl TCtrlGridCtrls::Items(int Index) const
{
    // An index out of range gives a default entry, not an error.
    if (!Valid(Index))
        return {};
    const Item& it = FItems[static_cast<size_t>(Index)];
    return TCtrlGridCtrl{it.Col, it.Row, it.Control.data(), it.Default};
}

void TCtrlGridCtrls::SetItems(int Index, const TCtrlGridCtrl& Item)
{
    if (!Valid(Index))
        return;
    FItems[static_cast<size_t>(Index)] = MakeItem(Item.Col, Item.Row, Item.Control, Item.Default);
    Changed();
}

// Compares the registered numbers literally: an entry for column -1 is found only by asking for
// -1. GetControlIndex is the lookup that resolves negative numbers to real cells.
int TCtrlGridCtrls::IndexOf(int ACol, int ARow) const
{
    for (int i = 0; i < Count(); ++i) {
        const Item& it = FItems[static_cast<size_t>(i)];
        if (it.Col == ACol && it.Row == ARow)
            return i;
    }
    return -1;
}

void TCtrlGridCtrls::Clear() { FItems.clear(); }

// ---- TCtrlGrid ----

TCtrlGrid::TCtrlGrid(QWidget* parent) : QTableWidget(parent), FCtrls(this)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the grid instead of stepping through its cells.
    setTabKeyNavigation(false);
    setEditTriggers(kEditTriggers);
    setCornerButtonEnabled(false);
    setItemDelegate(new CellDelegate(this));
    for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
        h->setSectionsClickable(false);
        h->setHighlightSections(false);
        h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Resizing a section moves or resizes cells, so the placed control has to follow.
        connect(h, &QHeaderView::sectionResized, this, [this] { ControlReset(); });
    }
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A new count also changes which cell a negative registration means, since those count from
    // the end, so the control is looked up again and the drawn buttons are repainted.
    auto countChanged = [this] {
        ControlReset();
        viewport()->update();
    };
    connect(model(), &QAbstractItemModel::rowsInserted, this, countChanged);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, countChanged);
    connect(model(), &QAbstractItemModel::columnsInserted, this, countChanged);
    connect(model(), &QAbstractItemModel::columnsRemoved, this, countChanged);
    FCtrls.OnChange = [this] { ControlReset(); };
    // The table has no accessor for its corner button, so it is found as the direct child that is
    // a button. Later uses check for null.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner_)
        corner_->installEventFilter(this);
    alignments_.assign(FixedCols, Qt::AlignLeft | Qt::AlignVCenter);
}

TCtrlGrid::~TCtrlGrid()
{
    // The callback captured this grid and the registry is one of its members, so the link is cut
    // before the members and the base go.
    FCtrls.OnChange = nullptr;
    FWinCtrl = nullptr;
}

// Takes the count with the fixed columns included; a count below FixedCols gives no data columns.
void TCtrlGrid::SetColCount(int n)
{
    const int cols = std::max(0, n - FixedCols);
    setColumnCount(cols);
    // A section without a title item would show its number, so each one gets an empty item.
    // Existing titles stay.
    for (int c = 0; c < cols; ++c)
        if (!horizontalHeaderItem(c))
            setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
    // Keeps an alignment for each grid column, fixed ones included, because ItemFor indexes this
    // list by column without a check of its own.
    alignments_.resize(static_cast<size_t>(cols + FixedCols), Qt::AlignLeft | Qt::AlignVCenter);
}

void TCtrlGrid::SetRowCount(int n)
{
    const int rows = std::max(0, n - FixedRows);
    setRowCount(rows);
    for (int r = 0; r < rows; ++r)
        if (!verticalHeaderItem(r))
            setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
}

int TCtrlGrid::Col() const
{
    // Without a current cell the table reports -1, which is returned as 0 here.
    const int c = currentColumn();
    return c < 0 ? 0 : c + FixedCols;
}

int TCtrlGrid::Row() const
{
    const int r = currentRow();
    return r < 0 ? 0 : r + FixedRows;
}

void TCtrlGrid::SetCurrent(int ACol, int ARow)
{
    // A change of cell runs currentChanged, so the old control's text is stored, the new control
    // is placed and Click is emitted before this returns.
    setCurrentCell(ARow - FixedRows, ACol - FixedCols);
}

QModelIndex TCtrlGrid::IndexOf(int ACol, int ARow) const
{
    // Fixed or out-of-range cells give an invalid index, whose visual rectangle is empty;
    // CellVisible therefore answers false for them.
    return model()->index(ARow - FixedRows, ACol - FixedCols);
}

QString TCtrlGrid::Cells(int ACol, int ARow) const
{
    if (ACol < FixedCols && ARow < FixedRows)
        return cornerTitle_;
    if (ARow < FixedRows) {
        const QTableWidgetItem* h = horizontalHeaderItem(ACol - FixedCols);
        return h ? h->text() : QString();
    }
    if (ACol < FixedCols) {
        const QTableWidgetItem* h = verticalHeaderItem(ARow - FixedRows);
        return h ? h->text() : QString();
    }
    const QTableWidgetItem* it = item(ARow - FixedRows, ACol - FixedCols);
    return it ? it->text() : QString();
}

// Data cells get their item on first use, with the alignment stored for their column. Null means
// the position is in a title area or outside the table.
QTableWidgetItem* TCtrlGrid::ItemFor(int ACol, int ARow)
{
    const int r = ARow - FixedRows, c = ACol - FixedCols;
    if (r < 0 || r >= rowCount() || c < 0 || c >= columnCount())
        return nullptr;
    QTableWidgetItem* it = item(r, c);
    if (!it) {
        it = new QTableWidgetItem;
        it->setTextAlignment(alignments_[static_cast<size_t>(ACol)]);
        setItem(r, c, it);
    }
    return it;
}

void TCtrlGrid::SetCells(int ACol, int ARow, const QString& text)
{
    if (ACol < 0 || ARow < 0)
        return;
    if (ACol < FixedCols && ARow < FixedRows) {
        cornerTitle_ = text;
        if (corner_)
            corner_->update();
        return;
    }
    if (ARow < FixedRows || ACol < FixedCols) {
        const bool colTitle = ARow < FixedRows;
        const int section = colTitle ? ACol - FixedCols : ARow - FixedRows;
        if (section >= (colTitle ? columnCount() : rowCount()))
            return;
        const QTableWidgetItem* h =
            colTitle ? horizontalHeaderItem(section) : verticalHeaderItem(section);
        // An unchanged title costs no model update.
        if (h && h->text() == text)
            return;
        // A copy with the new text takes the title's place: the table finds
        // a title whose text changed in place by searching every title, so
        // a grid of many rows numbered row by row would take the square of
        // its rows.
        QTableWidgetItem* changed = h ? h->clone() : new QTableWidgetItem;
        // The clone keeps the other properties of the title, such as its font. Setting it hands it
        // to the table, which deletes the old item, so h must not be used after that.
        changed->setText(text);
        if (colTitle)
            setHorizontalHeaderItem(section, changed);
        else
            setVerticalHeaderItem(section, changed);
        return;
    }
    if (QTableWidgetItem* it = ItemFor(ACol, ARow))
        it->setText(text);
}

void TCtrlGrid::SetColTitles(const QStringList& titles)
{
    // The list starts at grid column 0, so entries for fixed columns go to the corner title, and
    // entries beyond the last column are dropped by SetCells.
    for (int c = 0; c < titles.size(); ++c)
        SetCells(c, 0, titles[c]);
}

void TCtrlGrid::SetRowTitles(const QStringList& titles)
{
    for (int r = 0; r < titles.size(); ++r)
        SetCells(0, r, titles[r]);
}

QStringList TCtrlGrid::ColTitles() const
{
    QStringList t;
    for (int c = 0; c < ColCount(); ++c)
        t.push_back(Cells(c, 0));
    return t;
}

QStringList TCtrlGrid::RowTitles() const
{
    QStringList t;
    for (int r = 0; r < RowCount(); ++r)
        t.push_back(Cells(0, r));
    return t;
}

void TCtrlGrid::SetColWidth(int ACol, int width)
{
    // The fixed column is the vertical header, so its width is the header's own and not that of a
    // section.
    if (ACol < FixedCols)
        verticalHeader()->setFixedWidth(width);
    else
        setColumnWidth(ACol - FixedCols, width);
}

int TCtrlGrid::ColWidth(int ACol) const
{
    return ACol < FixedCols ? verticalHeader()->width() : columnWidth(ACol - FixedCols);
}

void TCtrlGrid::SetRowHeights(int height)
{
    // The header raises any smaller section to its minimum size, so the minimum is lowered first.
    // With a minimum of 24, a height of 18 lowers it to 18, while a height of 30 leaves it at 24.
    // The default size then serves later rows and the loop the existing ones.
    verticalHeader()->setMinimumSectionSize(std::min(height, verticalHeader()->minimumSectionSize()));
    verticalHeader()->setDefaultSectionSize(height);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, height);
    horizontalHeader()->setFixedHeight(height);
}

void TCtrlGrid::SetColAlignment(int ACol, Qt::Alignment alignment)
{
    if (ACol < 0)
        return;
    // An alignment may be set before its column exists; the list grows and ItemFor applies the
    // value when items are created.
    if (static_cast<size_t>(ACol) >= alignments_.size())
        alignments_.resize(static_cast<size_t>(ACol) + 1, Qt::AlignLeft | Qt::AlignVCenter);
    alignments_[static_cast<size_t>(ACol)] = alignment;
    if (ACol < FixedCols)
        return;
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, ACol - FixedCols))
            it->setTextAlignment(alignment);
}

QRect TCtrlGrid::CellRect(int ACol, int ARow) const
{
    const QRect r = visualRect(IndexOf(ACol, ARow));
    // visualRect is relative to the viewport; the shift by the viewport's position makes the
    // result relative to the grid, headers included.
    return r.translated(viewport()->geometry().topLeft());
}

void TCtrlGrid::SetEditing(bool on)
{
    if (editing_ == on)
        return;
    editing_ = on;
    setEditTriggers(on ? kEditTriggers : QAbstractItemView::NoEditTriggers);
    // Turning editing off still saves the placed control's text, because ControlHide runs first
    // and ControlShow then declines to place anything.
    ControlReset();
}

// Finds the entry for a real cell. A registered -1 fits any column or row, and lower numbers count
// from the end: with 5 columns, -2 fits column 4 (4 - 5 - 1) and -3 fits column 3. The first match
// wins, so an entry for a single cell must stand before a general one that also covers it.
int TCtrlGrid::GetControlIndex(int ACol, int ARow) const
{
    auto matches = [](int registered, int actual, int count) {
        return registered == actual || registered == -1 ||
               (registered < -1 && registered == actual - count - 1);
    };
    for (int i = 0; i < FCtrls.Count(); ++i) {
        const TCtrlGridCtrls::Item& it = FCtrls.FItems[static_cast<size_t>(i)];
        if (matches(it.Col, ACol, ColCount()) && matches(it.Row, ARow, RowCount()))
            return i;
    }
    return -1;
}

QWidget* TCtrlGrid::GetControl(int ACol, int ARow) const
{
    const int i = GetControlIndex(ACol, ARow);
    return i < 0 ? nullptr : FCtrls.FItems[static_cast<size_t>(i)].Control.data();
}

bool TCtrlGrid::IsButtonCell(int ACol, int ARow) const
{
    return AsButton(GetControl(ACol, ARow)) != nullptr;
}

void TCtrlGrid::SetShowControls(bool show)
{
    FShowControls = show;
    if (show)
        ControlReset();
}

void TCtrlGrid::Watch(QWidget* control)
{
    // The parts are watched too, since in a compound control such as an editable list a child may
    // receive the events. Only children present at registration are covered. Watching a control
    // again is harmless, as Qt keeps one installation per filter.
    control->installEventFilter(this);
    for (QWidget* part : control->findChildren<QWidget*>())
        part->installEventFilter(this);
}

bool TCtrlGrid::CellVisible(int ACol, int ARow) const
{
    const QRect r = visualRect(IndexOf(ACol, ARow));
    // A cell cut at the left or top edge shows no control.
    return !r.isEmpty() && r.intersects(viewport()->rect()) && r.left() >= 0 && r.top() >= 0;
}

void TCtrlGrid::ControlReset()
{
    // Hiding and showing move the focus and emit signals, which can lead back here; the flag turns
    // such nested calls into nothing.
    if (placing_)
        return;
    placing_ = true;
    ControlHide();
    if (currentIndex().isValid())
        ControlShow(Col(), Row());
    placing_ = false;
}

void TCtrlGrid::ControlShow(int ACol, int ARow)
{
    QWidget* ctrl = GetControl(ACol, ARow);
    if (!ctrl || !editing_ || !FShowControls || !CellVisible(ACol, ARow))
        return;
    // The cell is remembered with the control because the current cell has usually moved on by the
    // time ControlHide writes the text back.
    FWinCtrl = ctrl;
    FLastCol = ACol;
    FLastRow = ARow;
    ctrl->setGeometry(visualRect(IndexOf(ACol, ARow)));
    // A button is never shown as a widget: CellDelegate draws it and the grid's mouse and key
    // handlers click it. It still counts as the placed control.
    if (!AsButton(ctrl)) {
        ctrl->show();
        ctrl->raise();
    }
    ShowCellText(ctrl, Cells(ACol, ARow));
    emit OnControlShow(ctrl, ControlText(ctrl));
}

void TCtrlGrid::ControlHide()
{
    if (!FWinCtrl)
        return;
    QWidget* ctrl = FWinCtrl;
    QString t = ControlText(ctrl);
    // A drop-down list shows nothing only when the cell's text is none of
    // its entries: nothing was chosen, and the cell keeps its text.
    if (QComboBox* c = AsCombo(ctrl); c && !c->isEditable() && c->currentIndex() < 0)
        t = Cells(FLastCol, FLastRow);
    emit OnControlHide(FLastCol, FLastRow, ctrl, t);
    if (!FWinCtrl)
        return; // the handler took it off itself
    // Cleared before the focus moves and the control is hidden, so the focus-out this causes is no
    // longer taken for the placed control's and cannot start a second ControlHide.
    FWinCtrl = nullptr;
    if (ControlOwnsFocus(ctrl)) {
        // Hiding a focused control would hand the focus to whatever comes
        // next; it goes back to the grid, without placing anything again.
        const bool was = placing_;
        // The earlier value is restored, not false, because this also runs inside ControlReset,
        // where the flag must stay set.
        placing_ = true;
        setFocus(Qt::OtherFocusReason);
        placing_ = was;
    }
    ctrl->hide();
    SetCells(FLastCol, FLastRow, t);
}

bool TCtrlGrid::ControlOwnsFocus(const QWidget* ctrl)
{
    // The drop-down list of a combo box is a window of its own, but still
    // part of the control.
    for (const QWidget* f = QApplication::focusWidget(); f && ctrl; f = f->parentWidget())
        if (f == ctrl)
            return true;
    return false;
}

bool TCtrlGrid::ControlHasFocus() const { return ControlOwnsFocus(FWinCtrl); }

bool TCtrlGrid::IsCurrentControlPart(QObject* o) const
{
    if (!FWinCtrl || !o->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(o);
    return w == FWinCtrl || FWinCtrl->isAncestorOf(w);
}

void TCtrlGrid::UpdateCurrentCell() { viewport()->update(visualRect(currentIndex())); }

bool TCtrlGrid::PaintCorner(QWidget* corner)
{
    QPainter p(corner);
    QStyleOptionHeader opt;
    opt.initFrom(corner);
    // The corner button is disabled (it selects nothing), its title is not.
    opt.palette.setCurrentColorGroup(QPalette::Active);
    opt.state |= QStyle::State_Enabled | QStyle::State_Raised;
    opt.state &= ~QStyle::State_Sunken;
    opt.rect = corner->rect();
    opt.position = QStyleOptionHeader::OnlyOneSection;
    opt.orientation = Qt::Horizontal;
    opt.text = cornerTitle_;
    opt.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    corner->style()->drawControl(QStyle::CE_Header, &opt, &p, corner);
    // Reports the paint event as handled, so the button does not paint over the title.
    return true;
}

bool TCtrlGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == corner_ && event->type() == QEvent::Paint)
        return PaintCorner(corner_);
    // Other registered controls are watched as well, but only the placed one and its parts get
    // special treatment.
    if (!IsCurrentControlPart(watched))
        return QTableWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        if (!IsEnter(k) && k->key() != Qt::Key_Escape)
            break;
        // The control's own reaction first; then the key is used up here
        // (accepted, so that no parent sees it either).
        QPointer<TCtrlGrid> self(this);
        // Calls the control's handler directly; sending the event again would bring it back to
        // this filter. The handler may lead to the grid's deletion, hence the guarded pointer.
        watched->event(event);
        event->accept();
        if (!self)
            return true;
        // Must come before the focus moves: losing the focus writes the control's text into the
        // cell, so after Escape it has to be the cell's old text again.
        if (k->key() == Qt::Key_Escape && FWinCtrl)
            ShowCellText(FWinCtrl, Cells(FLastCol, FLastRow));
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        QPointer<TCtrlGrid> self(this);
        // The control handles the loss of focus first, so a value box can still evaluate what was
        // typed and ControlHide stores the result. A pop-up or dialog, or a move to another part
        // of the same control, leaves the control in place. True is returned because the event has
        // already been delivered.
        watched->event(event);
        if (self && FWinCtrl && !ui::IsFocusChangeOfTheWindow(reason) && !ControlHasFocus())
            ControlHide();
        return true;
    }
    default:
        break;
    }
    return QTableWidget::eventFilter(watched, event);
}

void TCtrlGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableWidget::currentChanged(current, previous);
    // Tells mouseReleaseEvent that this press already produced a Click, so one mouse click on a
    // new cell is announced once.
    if (pressing_)
        pressMovedCell_ = true;
    // Runs before the signal, so handlers find the old cell's text stored and the new cell's
    // control placed.
    ControlReset();
    emit Click();
}

void TCtrlGrid::scrollContentsBy(int dx, int dy)
{
    QTableWidget::scrollContentsBy(dx, dy);
    ControlReset();
}

void TCtrlGrid::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    ControlReset();
}

void TCtrlGrid::focusInEvent(QFocusEvent* event)
{
    QTableWidget::focusInEvent(event);
    ControlReset();
}

void TCtrlGrid::focusOutEvent(QFocusEvent* event)
{
    if (FWinCtrl && !ui::IsFocusChangeOfTheWindow(event->reason())) {
        // The focus already has its new holder here. If that is the placed control, by Tab or by a
        // click on it, it is entered as with Enter; otherwise its text is stored and it goes.
        if (ControlHasFocus())
            EnterControl();
        else
            ControlHide();
    }
    QTableWidget::focusOutEvent(event);
}

void TCtrlGrid::EnterControl()
{
    QWidget* ctrl = FWinCtrl;
    if (!ctrl)
        return;
    // The default text is offered only when an empty cell is entered, not when its control is
    // merely shown. In a list a default that is not among the entries selects nothing.
    const bool empty = Cells(FLastCol, FLastRow).isEmpty();
    const int reg = GetControlIndex(FLastCol, FLastRow);
    const QString def = reg < 0 ? QString() : FCtrls.FItems[static_cast<size_t>(reg)].Default;
    if (QComboBox* c = AsCombo(ctrl)) {
        if (empty)
            c->setCurrentIndex(c->findText(def));
        FocusInto(c);
    } else if (AsButton(ctrl)) {
        PressButtonCell();
    } else {
        if (empty)
            ShowCellText(ctrl, def);
        FocusInto(ctrl);
    }
}

void TCtrlGrid::PressButtonCell()
{
    QPointer<QAbstractButton> button = AsButton(FWinCtrl);
    FBtnDown = true;
    UpdateCurrentCell();
    FBtnDown = false;
    UpdateCurrentCell();
    // The click comes last because its handler may do anything, even delete the grid; no member is
    // touched afterwards.
    if (button)
        button->click();
}

void TCtrlGrid::keyPressEvent(QKeyEvent* event)
{
    if (IsEnter(event)) {
        // With a control placed, Enter goes into it or presses the button. Otherwise the grid's
        // own editor opens, unless it is open already.
        if (FWinCtrl)
            EnterControl();
        else if (editing_ && currentIndex().isValid() && state() != EditingState)
            QAbstractItemView::edit(currentIndex());
        event->accept();
        return;
    }
    if (FWinCtrl && event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        // Space only marks the press; the click follows on release. The key is used up for any
        // placed control, but only a button reacts to the release.
        FBtnSpcDown = true;
        UpdateCurrentCell();
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void TCtrlGrid::keyReleaseEvent(QKeyEvent* event)
{
    if (FBtnSpcDown && event->key() == Qt::Key_Space) {
        // A held key sends repeated releases; they are swallowed so that one press gives one
        // click.
        if (event->isAutoRepeat()) {
            event->accept();
            return;
        }
        FBtnSpcDown = false;
        UpdateCurrentCell();
        if (QAbstractButton* b = AsButton(FWinCtrl))
            b->click();
        event->accept();
        return;
    }
    QTableWidget::keyReleaseEvent(event);
}

void TCtrlGrid::mousePressEvent(QMouseEvent* event)
{
    pressMovedCell_ = false;
    // Set only while the base handles the press, so that currentChanged can tell a move by mouse
    // from one by key or by code.
    pressing_ = true;
    QPointer<TCtrlGrid> self(this);
    QTableWidget::mousePressEvent(event);
    if (!self)
        return;
    pressing_ = false;
    // Checked after the base has moved the current cell, so a press on a button cell that was not
    // current arms its button at once. A press beside the cells gives an invalid index and arms
    // nothing.
    if (event->button() == Qt::LeftButton && AsButton(FWinCtrl) &&
        indexAt(event->position().toPoint()) == currentIndex()) {
        FBtnClick = true;
        FBtnDown = true;
        UpdateCurrentCell();
    }
}

void TCtrlGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (!FBtnClick) {
        QTableWidget::mouseMoveEvent(event);
        return;
    }
    // While a button cell is held the current cell stays; the button shows
    // pressed only while the pointer is over it.
    const bool over = indexAt(event->position().toPoint()) == currentIndex();
    if (over != FBtnDown) {
        FBtnDown = over;
        UpdateCurrentCell();
    }
}

void TCtrlGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QPointer<TCtrlGrid> self(this);
    if (FBtnClick) {
        // Letting go outside the cell cancels: mouseMoveEvent has cleared FBtnDown by then, so no
        // click follows.
        const bool click = FBtnDown;
        QPointer<QAbstractButton> button = AsButton(FWinCtrl);
        QTableWidget::mouseReleaseEvent(event);
        if (click && button)
            button->click();
        if (!self)
            return;
        FBtnClick = false;
        FBtnDown = false;
        UpdateCurrentCell();
        return;
    }
    QTableWidget::mouseReleaseEvent(event);
    if (!self)
        return;
    // Taken and cleared in one step, so a request that edit left during the base's release
    // handling is used once at most.
    const QPersistentModelIndex toEdit = std::exchange(clickedToEdit_, QPersistentModelIndex());
    if (event->button() == Qt::LeftButton && !pressMovedCell_ && currentIndex().isValid() &&
        indexAt(event->position().toPoint()) == currentIndex())
        emit Click();
    // The Click handler may have deleted the grid, removed the row or moved the current cell; each
    // of these drops the request.
    if (self && toEdit.isValid() && toEdit == currentIndex())
        QAbstractItemView::edit(toEdit);
}

bool TCtrlGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // The grid's own editor never opens under a control, nor with editing off.
    if (!editing_)
        return false;
    // A cell with a control refuses every trigger except typing, which is passed on to the
    // control.
    if (index.isValid() && GetControl(index.column() + FixedCols, index.row() + FixedRows))
        return trigger == AnyKeyPressed && TypeIntoControl(index, event);
    if (trigger == SelectedClicked) {
        // The view would open the editor only once a double click can no
        // longer follow, and the keys typed until then would be lost. It
        // opens as soon as the click is over instead (opened during the
        // release, the view would take the editing state back at its end).
        if (!(editTriggers() & SelectedClicked) || !(index.flags() & Qt::ItemIsEditable))
            return false;
        clickedToEdit_ = index;
        return true;
    }
    return QTableWidget::edit(index, trigger, event);
}

bool TCtrlGrid::TypeIntoControl(const QModelIndex& index, QEvent* event)
{
    // A click on a cell leaves the keyboard with the grid (the arrow keys
    // still move between cells), so what is typed there, a key or the input
    // method's text, is the control's: it is entered as with Enter, the
    // cell's text selected, and the typing replaces it.
    QWidget* ctrl = FWinCtrl;
    // Typing is forwarded only if the placed control takes text and lies on this very cell; a
    // button is therefore not pressed by typing a letter.
    if (!ctrl || !event || !ui::EditsText(ctrl) || index != currentIndex() ||
        IndexOf(FLastCol, FLastRow) != index)
        return false;
    EnterControl();
    // The event goes to whichever part really received the focus. If the control did not get it,
    // for instance in an inactive window, the typing is reported as not handled.
    QWidget* target = QApplication::focusWidget();
    if (!target || !ControlHasFocus())
        return false;
    QCoreApplication::sendEvent(target, event);
    return true;
}
