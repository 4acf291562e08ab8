/*
 * Shows three settings from the shared RFirstData22 record in drop-down lists and writes them back
 * when OK is pressed. The caller places the dialog near the cursor, runs it and then looks at Han.
 */
#include "ui/dialogs/formula_result_dialog.h"

#include "model/main_settings_records.h"
#include "ui/dialogs/dialog_choice_fields.h"
#include "ui/dialogs/popup_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

TFsusiki1::TFsusiki1(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("数式計算結果設定"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    ComboBox1 = MakeChoiceList(this, {u"0", u"0.0", u"0.00", u"0.000", u"0.0000"});
    ComboBox2 = MakeChoiceList(this, {u"切り上げ", u"切り捨て"});
    ComboBox3 = MakeChoiceList(this, {u"Ｘ軸平行配置", u"自由配置"});
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("出力桁数"), this), 0, 0);
    g->addWidget(ComboBox1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("丸め処理"), this), 1, 0);
    g->addWidget(ComboBox2, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("配置処理"), this), 2, 0);
    g->addWidget(ComboBox3, 2, 1);
    const ClosingButtons closing = MakeClosingButtons(
        *this, true, Button1, Button2, [this] { OKClick(); }, [this] { CancelClick(); });
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addWidget(new QLabel(QStringLiteral("文字NOは計算式と同じNOになります。"), this));
    v->addLayout(closing.row);
    setFixedSize(sizeHint());
    FormCreate();
}

void TFsusiki1::FormCreate()
{
    ShowChoiceIndex(*ComboBox1, RFirstData22.susiki_tanni);
    ShowChoiceIndex(*ComboBox2, RFirstData22.susiki_Marume);
    ShowChoiceIndex(*ComboBox3, RFirstData22.susiki_haichi);
    // Reset here, so filling the boxes again also withdraws an earlier OK.
    Han = false;
}

void TFsusiki1::PlaceAt(QPoint cursor)
{
    cursor_ = cursor;
    placed_ = true;
    // With the cursor at x 500 and a width of 300 the dialog starts at x 230, which puts its right
    // edge at 530.
    move(cursor.x() - frameGeometry().width() + 30, cursor.y() + 20);
}

void TFsusiki1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The width used in PlaceAt may lack the window frame, so the place is worked out again from
    // the kept cursor position. A dialog never given a position stays where Qt puts it.
    if (placed_)
        move(cursor_.x() - frameGeometry().width() + 30, cursor_.y() + 20);
}

void TFsusiki1::OKClick()
{
    // A reference to the shared record: the choices take effect at once, and cancelling needs no
    // undo because nothing is written before this point.
    RFirstData22Record& r = RFirstData22;
    r.susiki_tanni = ChoiceIndexOr(*ComboBox1, 0, r.susiki_tanni);
    r.susiki_Marume = ChoiceIndexOr(*ComboBox2, 0, r.susiki_Marume);
    r.susiki_haichi = ChoiceIndexOr(*ComboBox3, 0, r.susiki_haichi);
    Han = true;
    done(QDialog::Accepted);
}

void TFsusiki1::CancelClick() { done(QDialog::Rejected); }

} // namespace ui
