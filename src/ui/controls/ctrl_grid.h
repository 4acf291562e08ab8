#pragma once
// TCtrlGrid: a string grid whose cells are edited through ordinary controls
// (an edit, a drop-down list, a value box, a button) laid over the current
// cell. The owner registers once which control serves which cells; the grid
// then moves the right control onto the current cell whenever the current
// cell, the scroll position or the cell sizes change, copies the cell's text
// into it, and copies the control's text back into the cell when the
// control is left. A cell whose control is a button is drawn by the grid as
// a push button and pressed with the mouse, Enter or Space.
//
//     auto* grid = new TCtrlGrid(dialog);
//     grid->SetColCount(3);              // the title column counts
//     grid->SetRowCount(17);             // the title row counts
//     grid->SetColTitles({"No", "名称", "線色"});
//     grid->Ctrls().Add(1, -1, nameEdit);      // column 1, every row
//     grid->Ctrls().Add(-2, -1, colourList, "1"); // the last column
//
// Cells are addressed as (column, row) with the title column 0 and the
// title row 0 fixed: they are the grid's headers and never current.
// Registered columns and rows match as follows: -1 matches every column
// (row); another negative number counts from the end (-2 the last column,
// -3 the one before it).
//
// The grid sees the keys and the focus loss of a registered control through
// an event filter; the control's own reaction to a key or to leaving runs
// first. In the control, Enter sends the focus back to the grid (which
// writes the text into the cell) and Esc restores the control from the cell
// first. Enter on the grid puts the focus into the control, filling the
// registration's default text into an empty cell's control; a character
// typed on the grid does the same when the control edits text, and goes on
// into it, replacing the cell's text.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTableWidget>

#include <functional>
#include <vector>

class TCtrlGrid;

// One registration as a value.
struct TCtrlGridCtrl {
    int Col = 0;
    int Row = 0;
    QWidget* Control = nullptr;
    QString Default; // put into an empty cell's control when editing starts with Enter
};

// The grid's registrations, in registration order.
class TCtrlGridCtrls {
public:
    explicit TCtrlGridCtrls(TCtrlGrid* AOwner);
    ~TCtrlGridCtrls();
    TCtrlGridCtrls(const TCtrlGridCtrls&) = delete;
    TCtrlGridCtrls& operator=(const TCtrlGridCtrls&) = delete;

    // Registers and returns the new index. The control is hidden and laid
    // into the grid; the grid watches its keys and focus from now on.
    int Add(int ACol, int ARow, QWidget* AControl, const QString& ADefault = QString());
    int AddCtrl(const TCtrlGridCtrl& Item);
    void Insert(int Index, int ACol, int ARow, QWidget* AControl,
                const QString& ADefault = QString());
    void Delete(int Index);
    void Move(int CurIndex, int NewIndex);
    void Exchange(int Index1, int Index2);
    TCtrlGridCtrl Items(int Index) const;
    // Replaces the registration at Index.
    void SetItems(int Index, const TCtrlGridCtrl& Item);
    // The first registration whose Col and Row equal the arguments exactly
    // (no matching of -1 or of counts from the end), else -1.
    int IndexOf(int ACol, int ARow) const;
    // Removes every registration without telling the grid.
    void Clear();
    int Count() const { return static_cast<int>(FItems.size()); }

    // Every change except Clear; the grid places its control again.
    std::function<void()> OnChange;

private:
    struct Item {
        int Col = 0;
        int Row = 0;
        QPointer<QWidget> Control;
        QString Default;
    };
    Item MakeItem(int ACol, int ARow, QWidget* AControl, const QString& ADefault);
    bool Valid(int Index) const { return Index >= 0 && Index < Count(); }
    void Changed();

    std::vector<Item> FItems;
    TCtrlGrid* FOwner;
    friend class TCtrlGrid;
};

class TCtrlGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TCtrlGrid(QWidget* parent = nullptr);
    ~TCtrlGrid() override;

    // ---- The grid: counts, cells and sizes with the title row and column ----
    static constexpr int FixedCols = 1;
    static constexpr int FixedRows = 1;
    int ColCount() const { return columnCount() + FixedCols; }
    int RowCount() const { return rowCount() + FixedRows; }
    void SetColCount(int n);
    void SetRowCount(int n);
    // The current cell; (0, 0) while there is none.
    int Col() const;
    int Row() const;
    void SetCurrent(int ACol, int ARow);
    QString Cells(int ACol, int ARow) const;
    void SetCells(int ACol, int ARow, const QString& text);
    // The strings of row 0 and of column 0 (Cells(0, 0) is in both).
    void SetColTitles(const QStringList& titles);
    void SetRowTitles(const QStringList& titles);
    QStringList ColTitles() const;
    QStringList RowTitles() const;
    void SetColWidth(int ACol, int width);
    int ColWidth(int ACol) const;
    // The height of every row, the title row included.
    void SetRowHeights(int height);
    // How the texts of a column are laid in their cells.
    void SetColAlignment(int ACol, Qt::Alignment alignment);
    // The rectangle of a cell in the grid's own coordinates.
    QRect CellRect(int ACol, int ARow) const;

    // The editing option: cells take input at all. Off, no control is shown
    // and the grid's own editor stays closed.
    bool Editing() const { return editing_; }
    void SetEditing(bool on);

    // ---- The controls ----
    TCtrlGridCtrls& Ctrls() { return FCtrls; }
    // The registration (its index) serving a cell; -1 / null when none does.
    int GetControlIndex(int ACol, int ARow) const;
    QWidget* GetControl(int ACol, int ARow) const;
    // Takes the current control off its cell, writing its text back into
    // the cell.
    void ControlHide();
    bool ShowControls() const { return FShowControls; }
    // True places the control on the current cell again; false takes
    // effect at the next placing.
    void SetShowControls(bool show);
    // The control laid over a cell now (null when none), and its cell.
    QWidget* CurrentControl() const { return FWinCtrl; }
    int LastCol() const { return FLastCol; }
    int LastRow() const { return FLastRow; }
    // The current button cell is drawn pressed.
    bool ButtonCellDown() const { return FBtnDown || FBtnSpcDown; }
    // The cell's control is a button: the grid draws the cell as one.
    bool IsButtonCell(int ACol, int ARow) const;

signals:
    // A control was laid over its cell holding `Text`.
    void OnControlShow(QWidget* Ctrl, const QString& Text);
    // A control is taken off the cell (ACol, ARow); `Text` is what the cell
    // will hold, and the handler may change it.
    void OnControlHide(int ACol, int ARow, QWidget* Ctrl, QString& Text);
    // The current cell changed (by mouse or keys), or the current cell was
    // clicked.
    void Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // Typing never jumps to a cell starting with the typed text.
    void keyboardSearch(const QString&) override {}

private:
    friend class TCtrlGridCtrls;
    void Watch(QWidget* control);
    // Takes the control off and lays the right one onto the current cell.
    void ControlReset();
    void ControlShow(int ACol, int ARow);
    // The Enter step on the grid: into the control, with the default text
    // for an empty cell.
    void EnterControl();
    // A key or input-method text typed on the grid's current cell goes into
    // its control when that edits text; false when it does not.
    bool TypeIntoControl(const QModelIndex& index, QEvent* event);
    void PressButtonCell();
    bool ControlHasFocus() const;
    static bool ControlOwnsFocus(const QWidget* ctrl);
    bool IsCurrentControlPart(QObject* o) const;
    bool CellVisible(int ACol, int ARow) const;
    void UpdateCurrentCell();
    QModelIndex IndexOf(int ACol, int ARow) const;
    QTableWidgetItem* ItemFor(int ACol, int ARow);
    bool PaintCorner(QWidget* corner);

    QPointer<QWidget> FWinCtrl;
    int FLastCol = 0;
    int FLastRow = 0;
    bool FBtnClick = false;
    bool FBtnDown = false;
    bool FBtnSpcDown = false;
    TCtrlGridCtrls FCtrls;
    bool FShowControls = true;

    bool editing_ = true;
    bool placing_ = false;      // a placing is under way (hiding moves the focus)
    bool pressMovedCell_ = false; // the mouse press changed the current cell
    bool pressing_ = false;
    QPersistentModelIndex clickedToEdit_; // a click on the current cell opens its editor
    QString cornerTitle_;
    QWidget* corner_ = nullptr;
    std::vector<Qt::Alignment> alignments_; // by column, title column included
};
