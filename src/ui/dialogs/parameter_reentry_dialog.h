#pragma once
// TFprview2 "データー再入力      [画面右クリック-確定]": the values of the
// parametric figure being placed entered again, on the main window's script
// (henkeiText), without going back to the browser. "OK" writes the grid's
// values into the script and the script back into henkeiText; "ｷｬﾝｾﾙ"
// leaves it. Built without being shown, it serves the figure panel's "増減":
// Memo_kakikae_GaibuNanbaling steps the value of the script's first input
// line.
//
//     ui::TFprview2 d(panel, mainWindow, canvas, window.henkeiText, window.DriveKakikomi);
//     d.exec();   // at once Rejected when the script has no input line

#include "ui/dialogs/registered_strings_dialog.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TcadBox;

namespace ui {

class ParameterGrid;

class TFprview2 : public QDialog {
    Q_OBJECT
public:
    // Loads `henkeiText` (the script, which "OK" and the numbering rewrite)
    // with the canvas's text styles and write group's scale. `mainWindow`
    // gives the dialog its place; `writable`: the registered strings may be
    // kept (DriveKakikomi).
    TFprview2(QWidget* owner, const QWidget* mainWindow, TcadBox& canvas, QStringList& henkeiText,
              bool writable);
    ~TFprview2() override;

    // A script with input lines was loaded; otherwise exec() closes at once.
    bool Loaded() const { return loaded_; }
    int exec() override;

    // "OK": the grid written back into the memo (when it is shown), then the
    // memo into henkeiText; the dialog closes. "ｷｬﾝｾﾙ": henkeiText stays.
    void Button1Click();
    void Button2Click();

    // The numbering: Lbuton steps up, else down. With the grid shown, the
    // script's first input line takes row 1's value stepped, which comes
    // back in `_str` ("増減" in an empty `_str` when no line was changed),
    // and henkeiText takes the script. With the grid hidden nothing changes.
    void Memo_kakikae_GaibuNanbaling(bool Lbuton, QString& _str);

    // The memo's lines.
    QStringList MemoLines() const;

    // Takes the main window's place and size; the grid's widths follow:
    // the prompt the main window's width less 800 (at least 120), the
    // value 520.
    void FollowMainWindow();

    // The registered-string picker of "参照" (tests answer it); by default
    // TFtexttou1, 100 pixels right of the main window's left edge and 46
    // below its top, two thirds as tall as this dialog.
    std::function<RegisteredStringsAnswer()> RegisteredStrings;

    QTabWidget* PageControl1;   // "入力", "図形データー"
    QLabel* Panel2;             // the figure's title
    ParameterGrid* CtrlGrid1;   // the parameter grid
    QPushButton* Button3;       // "＋" in the grid
    QPushButton* Button4;       // "－" in the grid
    QPushButton* Button5;       // "参照" in the grid
    QPlainTextEdit* Memo1;      // the script
    QPushButton* Button1;       // "OK"
    QPushButton* Button2;       // "ｷｬﾝｾﾙ"

protected:
    void showEvent(QShowEvent* e) override;

private:
    RegisteredStringsAnswer OpenRegisteredStrings();
    bool GridShown() const;

    const QWidget* mainWindow_;
    TcadBox& canvas_;
    QStringList& henkeiText_;
    bool writable_;
    bool loaded_ = false;
};

} // namespace ui
