#pragma once
// TDansei1, "断面性能": the browser of the steel section catalogue. A tree
// of the families and their sizes on the left; selecting a size lists its
// dimensions, unit weights and section properties in the memo; for the
// typed-size entries the user types the dimensions into the grid and
// "計算" lists what they give; "クリップコピー" copies the listing, or the
// part of it chosen, to the clipboard as text.
//
//     ui::TDansei1 d(owner);
//     d.PlaceBy(mainWindow);   // centred across the window, 80 below its top
//     d.exec();

#include "members/steel_catalogue/typed_sections.h"

#include <QDialog>
#include <QRect>
#include <QStringList>
#include <QTableWidget>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace ui {

// The typed-size grid: five columns, the fixed header row 0 and the one
// typed row 1, every cell of row 1 editable; the editor takes no
// input-method text, so typed dimensions go in as plain digits.
class SectionSizeGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit SectionSizeGrid(QWidget* parent);
    QString Cells(int ACol, int ARow) const;
    void SetCells(int ACol, int ARow, const QString& text);
};

class TDansei1 : public QDialog {
    Q_OBJECT
public:
    explicit TDansei1(QWidget* owner);

    // Left centred across the main window, top 80 pixels below its top;
    // lifted where the screen ends sooner.
    void PlaceBy(const QWidget* mainWindow);

    // The section number of the selected node; 0 until the first selection.
    int gen_ichi = 0;

    QTreeWidget* TreeView1;
    QPlainTextEdit* Memo1;
    QGroupBox* GroupBox1;     // "任意サイズ入力"
    SectionSizeGrid* CtrlGrid1;
    QPushButton* Button3;     // "計算"
    QPushButton* Button4;     // "クリア"
    QGroupBox* RadioGroup1;   // "クリップコピー種別"
    QRadioButton* RadioItems[3]; // "断面性能", "重量", "全て"
    QPushButton* Button2;     // "クリップコピー"
    QPushButton* Button1;     // "閉じる"

    // The memo's lines (none while it is empty).
    QStringList MemoLines() const;
    // The section number a tree node stands for (0: roots, families, groups).
    static int SectionNumber(const QTreeWidgetItem* node);

    void Button3Click(); // "計算"
    void Button4Click(); // "クリア"
    void Button2Click(); // "クリップコピー"

    // The family handlers: true, with the listing written, for a number of
    // their own.
    bool Dansei_Hgata(int no);
    bool Dansei_Seihou(int no);
    bool Dansei_Tyouhou(int no);
    bool Dansei_BCRBCP(int no);
    bool Dansei_Maru(int no);
    bool Dansei_RipMizogata(int no);
    bool Dansei_Touhen(int no);
    bool Dansei_Hutouhen(int no);
    bool Dansei_Mizogata(int no);
    bool Dansei_Igata(int no);
    bool Dansei_CTgata(int no);
    // The typed sizes: true exactly when gen_ichi is theirs, computed or not.
    bool Dansei_BHKeisan();
    bool Dansei_KakuKeisan();
    bool Dansei_MaruKeisan();
    bool Dansei_KukeiKeisan();
    bool Dansei_EnkeiKeisan();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The main window's frame the dialog is placed by once its own frame is
    // known; empty when it is not to be placed.
    QRect placeBy_;
    void Place();
    void BuildTree();
    void TreeView1Change(QTreeWidgetItem* node);
    void CurrentNodeChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void ShowLines(const QStringList& lines);
    // Enables the group and writes the header row.
    void SetUpTypedEntry(const members::SizeCaptions& headers);
    // The first `columns` cells of the typed row as numbers, an empty one
    // 0; a text that is no number is refused (false).
    bool ReadTypedRow(int columns, members::steel_catalogue::TypedSizes& out);
    // The listing cleared, the message shown, the cell at fault current.
    void RefuseTyped(int column, const QString& message);
    // A computed listing shown, or its refusal told.
    void ShowTyped(const members::steel_catalogue::TypedListing& listing);
};

} // namespace ui
