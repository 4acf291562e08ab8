#pragma once
// TFmo_set2 "文字Ｎoの詳細設定": narrows the canvas's range selection to texts
// of chosen text styles (1-60) and, optionally, to texts whose content
// matches a pattern (alternatives separated by "”"). "OK" writes the choice
// into the canvas's filter set and pattern; "ｷｬﾝｾﾙ", Esc and the close box
// leave them.
//
//     ui::TFmo_set2 d(panel, canvas);
//     d.PlaceAt(QCursor::pos());
//     d.exec();

#include <QDialog>
#include <QPoint>
#include <QString>

class QAction;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class TcadBox;

namespace ui {

// The list item of text style `style` with its sizes in tenths of a
// millimetre.
QString TextStyleFilterItem(int style, int width, int height, int pitch);

class TFmo_set2 : public QDialog {
    Q_OBJECT
public:
    TFmo_set2(QWidget* owner, TcadBox& canvas);

    // Left edge at the cursor's x minus half the dialog's width, top 18
    // pixels below the cursor.
    void PlaceAt(QPoint cursor);

    // Fills the list from the canvas's text styles, checks the styles of
    // the filter set and shows the pattern (done on construction). The
    // pattern member follows the pattern at once: in when there is one,
    // out when it is empty.
    void FormCreate();

    // "OK": the style members from the checks, the pattern (trimmed of
    // blanks, empty means none) into the pattern member and the pattern
    // string; closes.
    void Button1Click();
    // "ｷｬﾝｾﾙ": closes, nothing written.
    void Button2Click();
    // "全て選択" / "全て解除": check / uncheck every style.
    void CheckAll(bool checked);
    // "削除": empties the pattern.
    void SpeedButton11Click();
    // "クリックしたサイズのみ選択": only the selected style checked; with no
    // style selected the user is told to select one first (false).
    bool OnlySelectedSize();

    void reject() override;

    // Whether style `style` (1-60) is checked.
    bool StyleChecked(int style) const;
    void SetStyleChecked(int style, bool checked);

    QLineEdit* LabeledEdit1;     // the content pattern
    QToolButton* SpeedButton11;  // "削除"
    QListWidget* CheckListBox1;  // the header, then styles 1-60
    QAction* OnlyThisSize;       // its context menu item
    QPushButton* Button1;        // "OK"
    QPushButton* Button2;        // "ｷｬﾝｾﾙ"
    QPushButton* Button3;        // "全て選択"
    QPushButton* Button4;        // "全て解除"

private:
    TcadBox& canvas_;
};

} // namespace ui
