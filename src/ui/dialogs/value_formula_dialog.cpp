/*
 * Lets the user compose a conversion formula with its digits, rounding, base point and optional
 * text mode, and keep a list of formulas to pick from. The controls hold the working state;
 * Button1Click copies them into the public fields, which Values returns, and registers them
 * together with the list. A click in the list copies its formula to the edit box, and a double
 * click also confirms the dialog, once the button is released. The list can be loaded from and
 * saved to a text file of its own as well.
 */
#include "ui/dialogs/value_formula_dialog.h"

#include "ui/dialogs/dialog_choice_fields.h"
#include "ui/dialogs/popup_dialog.h"
#include "ui/dialogs/text_lines_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui {

namespace {

const QString kTextFilter = QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ　　[.txt] (*.txt)");

} // namespace

TFtani2::TFtani2(QWidget* owner, bool writable) : QDialog(owner), writable_(writable)
{
    setWindowTitle(QStringLiteral("計算式選択"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setText(QStringLiteral("開く"));
    SpeedButton1->setToolTip(QStringLiteral("ファイルを開く"));
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setText(QStringLiteral("保存"));
    SpeedButton2->setToolTip(QStringLiteral("ファイル保存"));
    RegisterButton = new QPushButton(QStringLiteral("登録"), this);
    AddButton = new QPushButton(QStringLiteral("追加"), this);
    EraseButton = new QPushButton(QStringLiteral("消去"), this);
    EraseButton->setEnabled(false);
    auto* listLabel = new QLabel(QStringLiteral("登録データー"), this);
    ListBox1 = new QListWidget(this);
    ListBox1->setMinimumSize(360, 140);
    ComboBox2 = MakeChoiceList(this, {u"0", u"0.0", u"0.00", u"0.000"});
    ComboBox3 = MakeChoiceList(this, {u"切り捨て", u"切り上げ", u"四捨五入"});
    ComboBox4 = MakeChoiceList(this, {u"左", u"中", u"右"});
    ComboBox1 = MakeChoiceList(this, {u"a*0.3025    # ㎡→坪", u"a/0.3025    # 坪→㎡",
                                      u"a*0.3025*2     # ㎡→帖", u"a/(0.3025*2)       # 帖→㎡",
                                      u"a*9.80665      # kgf→N", u"a*1.01972/10  # N→kgf",
                                      u"a*9.80665*0.01  # kgf/c㎡→N/m㎡",
                                      u"a*1.01972*10    # N/m㎡→kgf/c㎡",
                                      u"（a）   #文字列の間に挿入*文字列として変換にチェック"});
    ComboBox1->setEditable(true);
    // A filled combo box would otherwise start with its first sample as the formula.
    ComboBox1->setEditText(QString());
    ComboBox1->setMinimumWidth(360);
    CheckBox1 = new QCheckBox(QStringLiteral("文字の入替とする  *選択項目"), this);
    ComboBox5 = MakeChoiceList(this, {u"文字列入れ替え", u"文字列の最後に追加",
                                      u"文字列の最初に挿入", u"文字列の間に挿入", u"カンマを挿入",
                                      u"カンマを削除", u"小数点以下を削除"});
    // Enter in the formula box must not close the dialog.
    const ClosingButtons closing = MakeClosingButtons(
        *this, false, Button1, Button2, [this] { Button1Click(); }, [this] { Button2Click(); });

    auto* files = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(SpeedButton2),
                       static_cast<QWidget*>(RegisterButton), static_cast<QWidget*>(AddButton),
                       static_cast<QWidget*>(EraseButton)})
        files->addWidget(w);
    files->addStretch();
    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("数値桁数"), this), 0, 0);
    lists->addWidget(ComboBox2, 1, 0);
    lists->addWidget(new QLabel(QStringLiteral("丸め処理"), this), 0, 1);
    lists->addWidget(ComboBox3, 1, 1);
    lists->addWidget(new QLabel(QStringLiteral("基準点"), this), 0, 2);
    lists->addWidget(ComboBox4, 1, 2);
    auto* replace = new QHBoxLayout;
    replace->addWidget(CheckBox1);
    replace->addWidget(ComboBox5);
    replace->addStretch();
    auto* v = new QVBoxLayout(this);
    v->addLayout(files);
    v->addWidget(listLabel);
    v->addWidget(ListBox1);
    v->addLayout(lists);
    v->addWidget(new QLabel(QStringLiteral("計算式"), this));
    v->addWidget(new QLabel(QStringLiteral("ａ：変換元数値を示す　 *x/-+( ) 使用可能"), this));
    v->addWidget(new QLabel(QStringLiteral("#以降はｺﾒﾝﾄ文"), this));
    v->addWidget(ComboBox1);
    v->addLayout(replace);
    v->addLayout(closing.row);

    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(RegisterButton, &QPushButton::clicked, this, [this] { RegisterClick(); });
    connect(AddButton, &QPushButton::clicked, this, [this] { AddClick(); });
    connect(EraseButton, &QPushButton::clicked, this, [this] { EraseClick(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { OpenClick(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SaveClick(); });
    // Clicks on the list are taken from its mouse events: the view treats
    // a double click as a second press, which must not end the double
    // click before its release.
    ListBox1->viewport()->installEventFilter(this);
    // Push buttons in a QDialog are auto-default, so Enter could otherwise press one of these
    // three.
    for (QPushButton* b : {RegisterButton, AddButton, EraseButton})
        b->setAutoDefault(false);

    FormCreate();
}

void TFtani2::PlaceBy(const QWidget* mainWindow) { PlaceByMainWindow(*this, mainWindow, 100); }

void TFtani2::FormCreate()
{
    ok_Han = false;
    dbl_han = false;
    ListBox1->clear();
    ListBox1->addItems(ReadValueFormulaList(ValueFormulaFile()));
    // Brings ComboBox5 and mozi_han in line with the check box, which the constructor leaves
    // unchecked.
    CheckBox1Click();
}

void TFtani2::Preset(const ValueFormula& v)
{
    ShowChoiceIndex(*ComboBox2, v.ketano);
    ShowChoiceIndex(*ComboBox3, v.kiritype);
    ShowChoiceIndex(*ComboBox4, v.mkiten);
    ComboBox1->setEditText(v.keisansiki);
    CheckBox1->setChecked(v.Mozi_han != 0);
    // setChecked does not send clicked, so the handler is called by hand. It must run before the
    // choice below because it goes back to the first item: for Mozi_han 3 it sets item 0 and
    // mozi_han 1, and the lines after it then set item 2 and mozi_han 3.
    CheckBox1Click();
    if (v.Mozi_han != 0) {
        ShowChoiceIndex(*ComboBox5, v.Mozi_han - 1);
        mozi_han = v.Mozi_han;
    }
}

// Apart from mozi_han, which also follows the check box, edits in the controls appear here only
// after Button1Click has copied them.
ValueFormula TFtani2::Values() const { return {ketano, kiritype, mkiten, keisansiki, mozi_han}; }

void TFtani2::CheckBox1Click()
{
    const bool on = CheckBox1->isChecked();
    ComboBox5->setEnabled(on);
    if (on)
        ComboBox5->setCurrentIndex(0);
    // The stored number is the item plus one, which leaves 0 free to mean that the text mode is
    // off. Ticking the box starts at the first item, hence 1.
    mozi_han = on ? 1 : 0;
}

void TFtani2::Button1Click()
{
    ketano = ComboBox2->currentIndex();
    kiritype = ComboBox3->currentIndex();
    mkiten = ComboBox4->currentIndex();
    keisansiki = ComboBox1->currentText();
    mozi_han = CheckBox1->isChecked() ? ComboBox5->currentIndex() + 1 : 0;
    ok_Han = true;
    // The result is not looked at: the dialog closes with OK even when nothing could be written,
    // and the caller still gets the values from the fields.
    RegisterClick();
    done(QDialog::Accepted);
}

void TFtani2::Button2Click() { done(QDialog::Rejected); }

// Esc and the close box come through here. Button2Click uses done(), because calling reject()
// there would lead straight back.
void TFtani2::reject() { Button2Click(); }

QStringList TFtani2::ListItems() const
{
    QStringList items;
    for (int i = 0; i < ListBox1->count(); ++i)
        items << ListBox1->item(i)->text();
    return items;
}

bool TFtani2::RegisterClick()
{
    if (!writable_)
        return false;
    // Read from the controls and not from the fields, so registering works before OK and leaves
    // what Values returns untouched. The whole list is written along with the current formula.
    const ValueFormula v{ComboBox2->currentIndex(), ComboBox3->currentIndex(),
                         ComboBox4->currentIndex(), ComboBox1->currentText(),
                         CheckBox1->isChecked() ? ComboBox5->currentIndex() + 1 : 0};
    return WriteValueFormulaRegistration(ValueFormulaFile(), v, ListItems());
}

// Appends the text as it is, even when it is empty or already listed. Only the list on screen
// changes until it is registered or saved.
void TFtani2::AddClick() { ListBox1->addItem(ComboBox1->currentText()); }

void TFtani2::EraseClick()
{
    const int row = ListBox1->currentRow();
    if (row < 0)
        return;
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete ListBox1->takeItem(row);
    // After a removal the view may make a neighbour current, and erasing can go on; once the list
    // is empty the row is -1 and the button is disabled.
    EraseButton->setEnabled(ListBox1->currentRow() >= 0);
}

void TFtani2::ListClick(int row)
{
    // Each press starts afresh, so a double click left unfinished cannot turn a later release into
    // OK. This comes before the row test, so a click on the empty area, row -1, clears the flag
    // too but keeps the formula.
    dbl_han = false;
    if (row < 0 || row >= ListBox1->count())
        return;
    EraseButton->setEnabled(true);
    ComboBox1->setEditText(ListBox1->item(row)->text());
}

void TFtani2::ListDblClick() { dbl_han = true; }

void TFtani2::ListMouseUp()
{
    if (dbl_han)
        Button1Click();
}

// Qt reports a double click as press, release, double click, release. The first release finds
// dbl_han false and passes through; the second finds it true and confirms the dialog. Presses and
// double clicks are passed on afterwards, so the view still selects the row.
bool TFtani2::eventFilter(QObject* watched, QEvent* e)
{
    const QEvent::Type t = e->type();
    if (watched == ListBox1->viewport() &&
        (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick ||
         t == QEvent::MouseButtonRelease)) {
        const auto* m = static_cast<QMouseEvent*>(e);
        auto rowAt = [this, m] {
            const QListWidgetItem* item = ListBox1->itemAt(m->position().toPoint());
            // No item under the mouse gives -1, which ListClick ignores and the double click
            // branch refuses.
            return item ? ListBox1->row(item) : -1;
        };
        switch (t) {
        case QEvent::MouseButtonPress:
            if (m->button() == Qt::LeftButton)
                ListClick(rowAt());
            break;
        case QEvent::MouseButtonDblClick:
            if (const int row = rowAt(); m->button() == Qt::LeftButton && row >= 0) {
                // ListClick clears dbl_han, so it has to run before ListDblClick sets it.
                ListClick(row);
                ListDblClick();
            }
            break;
        case QEvent::MouseButtonRelease:
            if (dbl_han) {
                ListMouseUp();
                // The release has been used to confirm the dialog and is kept from the view.
                return true;
            }
            break;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, e);
}

bool TFtani2::OpenClick()
{
    const QString path = ChooseTextFile(ChooseFile, this, kTextFilter, false);
    // An empty path means no file was chosen; the list then stays as it is and the result is
    // false.
    return !path.isEmpty() && LoadList(path);
}

bool TFtani2::SaveClick()
{
    const QString path = ChooseTextFile(ChooseFile, this, kTextFilter, true);
    return !path.isEmpty() && SaveList(path);
}

bool TFtani2::LoadList(const QString& path)
{
    QStringList lines;
    // The lines are read into a local list first, so a failed read leaves the formulas on screen
    // untouched.
    if (!ReadTextLinesOrTell(path, lines))
        return false;
    ListBox1->clear();
    ListBox1->addItems(lines);
    // The chosen row went away with the old items, so there is nothing to erase until a row is
    // clicked.
    EraseButton->setEnabled(false);
    return true;
}

// Only the formula texts are saved; digits, rounding, base point and text mode go out through
// RegisterClick alone.
bool TFtani2::SaveList(const QString& path) { return WriteTextLinesOrTell(path, ListItems()); }

} // namespace ui
