#pragma once
// Thenko1 "文字一括修正": the texts of a selection, one per grid row, edited
// in place beside a preview of the drawing; the rows can be replaced in
// (TFHenkan1), reversed, run as a calculation sheet and copied to the
// clipboard. The caller fills it, shows it modally and takes the list back:
//
//     ui::Thenko1 d(owner, canvas, *layerBar, drawingFolder);
//     d.moziyomu(list);
//     d.exec();
//     d.mozihaku(list);
//     if (d.Han) Mozi_ikkatusyusei_haku(canvas, list);
//
// "元に戻す" goes back to the undo point, which every activation of the
// window renews (also the one when the conversion dialog has closed, before
// the rows are converted), as do a reverse and, row by row, a conversion; a
// calculation sets none.

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

struct LayerBarState;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class TCtrlGrid;
class TcadBox;

namespace platform {
class Clipboard;
}

namespace ui {

class DrawingPreviewPane;
class TFHenkan1;
class TextEditMenu;

// One row of a conversion: the cell's text in full width first unless widths
// are told apart, then every find string replaced; with `wholeOnly` a cell
// not as long as the find string keeps the text of the first step.
QString CorrectedRowText(const QString& cell, const QString& find, const QString& replace,
                         bool caseSensitive, bool wholeOnly, bool widthsApart);

class Thenko1 : public QDialog {
public:
    // `drawingFolder`: where "図面を開く" starts.
    Thenko1(QWidget* owner, TcadBox& mainCanvas, LayerBarState& mainBar,
            const QString& drawingFolder);
    ~Thenko1() override;

    // An empty list hides the grid and "OK": the dialog can only be
    // cancelled. Otherwise one row per entry.
    void moziyomu(const QStringList& Memostr);
    // The rows into the list, entry by entry; nothing when "OK" is hidden.
    void mozihaku(QStringList& Memostr) const;

    // The rows' texts (0-based) as they stand, the open edit field's text
    // included.
    int TextCount() const;
    QString Text(int r) const;
    QStringList Texts() const;
    void SetText(int r, const QString& text);

    // The commands.
    void Undo();            // "元に戻す"
    void Reverse();         // "逆順入替"
    void Calculate();       // "計算"
    void Convert();         // "変換"
    void CopyToClipboard(); // "クリップへコピー"
    void OkClick();         // "OK"
    // What every activation does: place, undo point, focus, editor, count.
    void Activated();

    bool Han = false;
    QStringList Mae_list;
    QString Mae_str, Ato_str;
    int dCol = 0, dRow = 0;
    QString bstr;
    bool uwagaki = false;
    bool c_han() const;

    // How the conversion dialog is shown (tests answer it).
    std::function<int(TFHenkan1&)> execConversion;
    platform::Clipboard* clipboard;

    QPushButton* Button1;  // "元に戻す"
    QPushButton* Button2;  // "OK"
    QPushButton* Button3;  // "ｷｬﾝｾﾙ"
    QPushButton* Button4;  // "計算"
    QComboBox* ComboBox1;  // "計算精度"
    QComboBox* ComboBox2;  // rounding
    QPushButton* Button5;  // "変換"
    QPushButton* Button6;  // "逆順入替"
    QPushButton* Button7;  // "ｸﾘｯﾌﾟ画像表示"
    QPushButton* Button8;  // "図面表示"
    QPushButton* Button9;  // "図面を開く"
    DrawingPreviewPane* Preview;
    QSplitter* Splitter1;
    TCtrlGrid* StringGrid1;
    QLineEdit* Edit1;      // the in-cell editor of column 1
    TextEditMenu* EditMenu;
    QMenu* GridMenu;
    QMenu* EditPopup;
    QLabel* Status1;       // "文字数=%d"
    QLabel* Status2;       // "挿入" / "上書き"
    QLabel* Status3;       // the string picked in the preview

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildMenus();
    void ShowEditText();
    void ShowMode();

    TcadBox& mainCanvas_;
    QString drawingFolder_;
    bool skipActivation_ = false;
};

} // namespace ui
