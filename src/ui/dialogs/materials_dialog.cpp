/*
 * Holds the material selection for the wall design and passes it on to the steel and concrete
 * objects. Two tabs of radio groups and one γ box edit the record Myzai, whose codes are the
 * button number plus one. inp moves a record into the controls, and Button1Click moves the
 * controls into the record and from there into MYtekin and Myconc. The constructor ends with such
 * a registration, so the objects match the shown defaults before the dialog is ever opened.
 */
#include "ui/dialogs/materials_dialog.h"

#include "calccore/report_number_helpers.h"
#include "ui/dialogs/calculator_dialog_parts.h"
#include "ui/dialogs/dialog_choice_fields.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

// The code of a group: its item number + 1, 0 when none is chosen.
uint8_t CodeOf(const QButtonGroup& group)
{
    // QButtonGroup reports -1 when no button is checked, so the sum gives 0 for no choice and 1
    // for the first button.
    return static_cast<uint8_t>(group.checkedId() + 1);
}

// Code 0 (or one beyond the group) shows no choice.
void ShowCode(QButtonGroup& group, uint8_t code) { ShowChoiceIndex(group, int(code) - 1); }

} // namespace

TForm_Zai::TForm_Zai(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("構造使用材料"));
    PageControl1 = new QTabWidget(this);
    auto* concrete = new QWidget(PageControl1);
    auto* bars = new QWidget(PageControl1);
    PageControl1->addTab(concrete, QStringLiteral("ｺﾝｸﾘｰﾄ"));
    PageControl1->addTab(bars, QStringLiteral("鉄筋"));

    QGroupBox* strength = MakeChoiceGroup(concrete, u"ｺﾝｸﾘｰﾄ強度",
                                          {u"Fc-18", u"Fc-21", u"Fc-24", u"Fc-27"}, RadioGroup1);
    QGroupBox* kind =
        MakeChoiceGroup(concrete, u"ｺﾝｸﾘｰﾄ種類", {u"普通ｺﾝｸﾘｰﾄ", u"軽量ｺﾝｸﾘｰﾄ"}, RadioGroup2);
    Edit1 = new QLineEdit(QStringLiteral("1.65"), concrete);
    auto* concreteLayout = new QGridLayout(concrete);
    concreteLayout->addWidget(strength, 0, 0, 2, 1);
    concreteLayout->addWidget(kind, 0, 1);
    auto* gamma = new QVBoxLayout;
    gamma->addWidget(new QLabel(QStringLiteral("軽量ｺﾝｸﾘｰﾄの単位体積重量γ(kg/cm3)"), concrete));
    gamma->addWidget(Edit1);
    concreteLayout->addLayout(gamma, 1, 1);

    QGroupBox* main = MakeChoiceGroup(bars, u"主筋鉄筋種類", {u"SD295", u"SD345"}, RadioGroup3);
    QGroupBox* stirrup =
        MakeChoiceGroup(bars, u"ｽﾀｰﾗｯﾌﾟ（ﾌｰﾌﾟ）鉄筋種類", {u"SD295", u"SD345"}, RadioGroup4);
    // The stirrup group is hidden but still exists and keeps a checked button: inp and
    // Button1Click go on carrying sttetu through it.
    stirrup->hide();
    auto* barLayout = new QHBoxLayout(bars);
    barLayout->addWidget(main);
    barLayout->addWidget(stirrup);

    // Button ids count from 0, so this checks "Fc-21", which registers as code 2. The three groups
    // below start at their first item, code 1.
    RadioGroup1->button(1)->setChecked(true);
    RadioGroup2->button(0)->setChecked(true);
    RadioGroup3->button(0)->setChecked(true);
    RadioGroup4->button(0)->setChecked(true);

    Button1 = new QPushButton(QStringLiteral("登録"), this);
    Button2 = new QPushButton(QStringLiteral("終了"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Button1, Button2}) {
        // Keeps Enter in the γ box from pressing one of these buttons.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // Closing does not register: edits made since the last "登録" stay in the controls and do not
    // reach the objects.
    connect(Button2, &QPushButton::clicked, this, &QDialog::accept);

    // Needs all four groups and Edit1 in place, since it reads each of them.
    Button1Click();
}

void TForm_Zai::inp(const calccore::Rzai& _Myzai)
{
    // Only the record and the controls change here. MYtekin and Myconc keep their earlier settings
    // until Button1Click runs.
    Myzai = _Myzai;
    ShowCode(*RadioGroup1, Myzai.conckyo);
    ShowCode(*RadioGroup2, Myzai.concsyu);
    ShowCode(*RadioGroup3, Myzai.syutetu);
    ShowCode(*RadioGroup4, Myzai.sttetu);
    QString gamma;
    calccore::FormatNonZero(gamma, Myzai.gemma);
    Edit1->setText(gamma);
}

bool TForm_Zai::Button1Click()
{
    double gemma = 0;
    // Read before the first assignment, so a refused γ leaves the record and both objects as they
    // were.
    if (!ReadCalcFloat(*Edit1, gemma))
        return false;
    Myzai.conckyo = CodeOf(*RadioGroup1);
    Myzai.concsyu = CodeOf(*RadioGroup2);
    Myzai.syutetu = CodeOf(*RadioGroup3);
    Myzai.sttetu = CodeOf(*RadioGroup4);
    Myzai.gemma = static_cast<float>(gemma);
    // The objects are set from the record just filled, so all three agree after a successful
    // registration.
    MYtekin.Settetu(Myzai.syutetu);
    Myconc.Setcon(Myzai.conckyo, Myzai.concsyu, Myzai.gemma);
    return true;
}

} // namespace ui
