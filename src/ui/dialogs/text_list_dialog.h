#pragma once
// TFmlist1 "選択文字をダブルクリックしてください": picks one string of the
// program's shared text list into the text panel's text box. "文字入力文字列を
// 挿入" first brings the texts typed lately (the text history) into the list.
//
//     ui::TFmlist1 d(panel, w.MyMemostr, w.Yazirusistr, *ComboBox1);
//     d.OnChosen = [&](const QString& s) { canvas.SunPo.MoziRetu = s; };
//     d.move(x, y);
//     d.exec();

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QListWidget;
class QPushButton;

namespace ui {

class TFmlist1 : public QDialog {
    Q_OBJECT
public:
    // `memo`: the shared text list (MyMemostr), which "文字入力文字列を挿入"
    // extends; `history`: the text history (Yazirusistr); `textBox`: the
    // text panel's text box with its history as items.
    TFmlist1(QWidget* owner, QStringList& memo, const QStringList& history, QComboBox& textBox);

    // A click on an entry: "確定" is offered.
    void ListBox1Click();
    // "確定": the selected entry into the text box (and appended to the
    // box's history when the history does not hold it yet), OnChosen runs,
    // the dialog closes. Nothing without a selection.
    void Button1Click();
    void Button2Click(); // "ｷｬﾝｾﾙ"
    // "文字入力文字列を挿入": every history entry the list does not hold yet,
    // in order, goes to the top of the list and of the shared list.
    void Button3Click();

    bool Han = false; // a double click happened in the list
    // Told the chosen string (the panel makes it the pending text).
    std::function<void(const QString&)> OnChosen;

    QListWidget* ListBox1;
    QPushButton* Button1; // "確定"
    QPushButton* Button2; // "ｷｬﾝｾﾙ"
    QPushButton* Button3; // "文字入力文字列を挿入"

protected:
    // A double click sets Han; the release that follows it runs "確定".
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QStringList& memo_;
    const QStringList& history_;
    QComboBox& textBox_;
};

} // namespace ui
