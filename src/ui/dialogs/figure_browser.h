#pragma once
// The figure browsers: modal windows that show library figures as a grid of
// thumbnails, one page at a time, and hand the one chosen back to the panel
// button that opened them. FigureBrowser holds what they all share: the
// folder tree (or, without one, nothing) beside the grid, the division boxes
// "分割数" Ｗ × Ｈ, the page arrows, the paging, the loading of one page into
// cell records with a thumbnail renderer each, the drawing of the cells, the
// selection and the closing buttons.
//
// A browser kind plugs in by deriving from FigureBrowser (or from
// FigureFileBrowser when each item is a file of a folder), giving its
// BrowserLook to the constructor, and overriding:
//     ItemCount()           the items of the current folder or file;
//     LoadItem(item, rec)   fills the cell record of an item (its renderer's
//                           figure, extent and caption); false leaves the
//                           cell empty under its caption, and the page loads on;
//     ItemChosen(item)      a cell with an item was selected: SelectFileName
//                           and whatever else the kind hands back;
//     SelectionCleared()    a cell without an item was selected;
//     Decide()              "決定"/"OK" with a selection (default: close);
//     FolderChanged()       the tree moved to another folder;
//     CanSelect(), DoubleClicked(), RightReleased()  where selection and
//                           closing differ.
// It calls Page_set() whenever its items change, and may put its own
// controls on a row of their own (AddToToolRow), beside the tree
// (SetSidePane) and under the grid (SetLowerPane).
// Everything is callable without a show, for the tests.
//
// The own figure and Jw figure browsers (TFMzuview1, Tz_view) are here;
// the fitting and line-symbol browsers are in fitting_browser.h and
// line_symbol_browser.h.

#include "figures/thumbnail_renderer.h"
#include "model/text_style.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QStatusBar;
class QToolButton;
class QTreeView;
class TcadBox;
class TjwZukeiData;

namespace ui {

class FigureGrid;
class PageArrows;
class TMColorBox;

// One thumbnail cell of the current page.
struct RZuRec {
    std::unique_ptr<TZukeiDraw> MyDraw;
    // The item's extent in its own coordinates: upper left (Left_x,
    // right_y), lower right (right_x, Left_y).
    double Left_x = 0, right_y = 0, right_x = 0, Left_y = 0;
    QString FileName;     // the cell's caption
    double Scale_Bunbo = 0; // the item's own scale denominator, where it has one
    bool loaded = false;  // false: the cell shows its caption alone
};

// What tells one browser kind from another.
struct BrowserLook {
    QString caption;
    bool folderTree = true;        // a folder tree left of the grid
    int maxColumns = 8, maxRows = 8; // the division boxes offer 1 .. these
    int gridLineWidth = 2;
    double paperFit = 0.98;        // the renderer's paper in its cell
    // File browsers: the grid's black shows through an empty cell, the
    // renderer follows the main canvas's back end, the caption has a blank
    // on either side. Definition browsers: every cell is filled black, the
    // figure is always drawn on GDI, the focused cell is framed.
    bool definitionCells = false;
    bool rightReleaseCloses = true;
    QString decideCaption = QStringLiteral("決定");
    QString cancelCaption = QStringLiteral("ｷｬﾝｾﾙ");
};

// The warning of a confirmation without a selection.
extern const QString kNoFigureChosen; // "図形が選択されていません！"

class FigureBrowser : public QDialog {
    Q_OBJECT
public:
    // `mainCanvas` lends its pen colours, its back end and its resolution.
    FigureBrowser(QWidget* owner, const TcadBox& mainCanvas, BrowserLook look);
    ~FigureBrowser() override;

    // ---- The grid and its page ----
    int w_bunkazu = 4, h_bunkazu = 4;
    int All_index = 16;
    std::vector<RZuRec> MyZuRec; // the cells of the page that hold an item
    int Sen_index = -1;          // selected cell of the page
    int Sentaku_no = -1;         // the selected item in the whole list
    QString SelectFileName;      // full path of the chosen file; empty: none
    bool Dbl_osaeta = false;

    // Columns and rows; the boxes show them. Counts outside the boxes' range
    // give 4 x 4.
    void SetDivisions(int columns, int rows);
    // The page shown (0-based) and the last page there is.
    int Page() const;
    int LastPage() const;
    void SetPage(int page); // within 0 .. LastPage, then Page_set

    // Lays out grid and page and loads the page's thumbnails.
    void Page_set();
    // The cell rectangle of cell n (n = column + row x columns) in the grid,
    // and the cell at a point of the grid (-1 on the lines and outside).
    QRect CellRect(int n) const;
    int CellAt(QPoint p) const;
    // Draws the grid as it shows now and returns its picture.
    const QImage& DrawAllCells();

    // ---- Handlers (what the controls do) ----
    void DrawGrid1SelectCell(int n); // a click or key on cell n
    void DrawGrid1DblClick(int n);
    // Every button release over the grid.
    void DrawGrid1MouseUp(Qt::MouseButton button);
    void DivisionsChanged();      // ComboBox1 or ComboBox2 picked
    void UpDown1Click(int page);  // a page arrow
    void DecideClick();           // "決定" / "OK"
    virtual void CancelClick();   // "ｷｬﾝｾﾙ": nothing chosen, closed
    // A click on a folder of the tree.
    void TreeClick(const QString& folder);
    // The tree reads its folders again (it does not watch them).
    void RefreshTree();
    // The folder of the tree; the tree starts where the opener sets it,
    // at home when that is no folder here.
    QString Folder() const { return folder_; }
    void SetFolder(const QString& folder);

    // ---- Controls ----
    QTreeView* ShellTreeView1 = nullptr; // null without a tree
    QWidget* DrawGrid1 = nullptr; // the thumbnails
    QComboBox* ComboBox1 = nullptr;      // Ｗ
    QComboBox* ComboBox2 = nullptr;      // Ｈ
    PageArrows* UpDown1 = nullptr;
    QPushButton* DecideButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QSplitter* Splitter1 = nullptr;

    const BrowserLook& Look() const { return look_; }

protected:
    virtual int ItemCount() const = 0;
    virtual bool LoadItem(int item, RZuRec& rec) = 0;
    virtual void ItemChosen(int item) = 0;
    virtual void SelectionCleared() {}
    // Whether a cell can be selected at all now.
    virtual bool CanSelect() const { return true; }
    virtual void Decide() { accept(); }
    virtual void FolderChanged() {}
    // A double click chose a cell, just before the release that closes.
    virtual void DoubleClicked() {}
    // The right button was released over the grid (rightReleaseCloses).
    virtual void RightReleased() { accept(); }

    // Page back to 0 and no selection.
    void ResetSelection();
    // The row of the kind's own controls, under the divisions and buttons:
    // each added after those before it.
    void AddToToolRow(QWidget* w);
    // A pane under the grid (the parametric browser's tabs).
    void SetLowerPane(QWidget* pane);
    // The left side, above the tree, or alone where there is no tree.
    void SetSidePane(QWidget* pane);
    // The grid's cell sizes follow the grid's size.
    void Cell_size_set();
    const TcadBox& mainCanvas_;

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class FigureGrid;
    void FreeRecords();
    void Zukei_yomi();
    void DrawCell(platform::GdiCanvas& gdi, int n, const QRect& R, bool focused);

    BrowserLook look_;
    QHBoxLayout* toolRow_ = nullptr;
    QSplitter* rightSplit_ = nullptr;
    QWidget* sideBox_ = nullptr;
    QFileSystemModel* treeModel_ = nullptr;
    QString folder_;
    QImage picture_;
    int cellW_ = 0, cellH_ = 0;
    int current_ = -1; // the grid's focused cell, -1 none
};

// The browsers whose items are the files of one folder matching their
// patterns (extensions without regard to case, hidden files included),
// sorted by name without regard to case. The counts of the grid come from
// and go back to a pair of shared settings.
class FigureFileBrowser : public FigureBrowser {
    Q_OBJECT
public:
    FigureFileBrowser(QWidget* owner, const TcadBox& mainCanvas, BrowserLook look,
                      QStringList patterns, uint8_t& columnsSetting, uint8_t& rowsSetting);
    ~FigureFileBrowser() override;

    QStringList jwkFilestr; // the names of the folder's files

    // The file list of the folder; page back to 0.
    void File_yomi();
    // Activation: no selection, the folder in the status bar, the list and
    // the page.
    virtual void Activate();

    // The colour options of the placing: "元図色" / "指定線色" and the pen box.
    QToolButton* SpeedButton1 = nullptr; // "元図色"
    QToolButton* SpeedButton2 = nullptr; // "指定線色"
    TMColorBox* MColorBox1 = nullptr;

protected:
    // A folder that cannot be listed empties the list (else the previous
    // folder's list stays).
    bool emptiesListFirst_ = false;
    int ItemCount() const override { return static_cast<int>(jwkFilestr.size()); }
    void FolderChanged() override;
    void showEvent(QShowEvent* event) override;
    // Full path of list item i in the tree's folder.
    QString ItemPath(int item) const;
    // The file name without its extension.
    static QString BaseName(const QString& name);
    // The shared renderer set-up of a loaded item: figure, texts and extent.
    void FillRecord(RZuRec& rec, std::span<const Rdata> data, const QStringList& texts,
                    double left, double bottom, double right, double top);

private:
    QStringList patterns_;
    uint8_t& columnsSetting_;
    uint8_t& rowsSetting_;
};

// Tz_view "図形を開く": the peer figure files, *.jwk and *.jws. A folder that
// cannot be listed shows no item.
class Tz_view : public FigureFileBrowser {
    Q_OBJECT
public:
    Tz_view(QWidget* owner, const TcadBox& mainCanvas);

    void Activate() override;
    // The group-name box follows the folder's "ZU_NAME.DAT": without one it
    // and the tree's hint are emptied.
    void Gmeisyo_dainyu();

    QLineEdit* Edit1 = nullptr; // the group name

protected:
    bool LoadItem(int item, RZuRec& rec) override;
    void ItemChosen(int item) override;
    void FolderChanged() override;
};

// TFMzuview1 "Ry図形選択": the program's own figure files, *.skt, *.sk2 and
// *.sk3. Each cell keeps its file's scale, and the choice hands it back in
// zukei_scale (only with "スケールを無視" ticked; −100 otherwise).
class TFMzuview1 : public FigureFileBrowser {
    Q_OBJECT
public:
    TFMzuview1(QWidget* owner, const TcadBox& mainCanvas);

    double zukei_scale = -100;
    void Activate() override;

    QPushButton* Button3 = nullptr; // "設定"
    QCheckBox* CheckBox1 = nullptr; // "スケールを無視"
    // What "設定" opens: the reading settings of own figure files.
    std::function<void()> OpenReadingSettings;

protected:
    bool LoadItem(int item, RZuRec& rec) override;
    void ItemChosen(int item) override;
    void SelectionCleared() override;
    void Decide() override;
    void DoubleClicked() override;
};

// Whether a folder can be listed and its files named: what making it the
// current folder would need.
bool BrowserFolderUsable(const QString& folder);

// The caption of a figure file's cell: the name without its extension and
// the file's scale as " 1/%1.0f".
QString FigureCellCaption(const QString& fileName, double scale);

} // namespace ui
