#include "ui/dialogs/text_position_dialog.h"

#include "kernel/format.h"
#include "model/command_settings.h"
#include "ui/controls/combo_calc.h"
#include "ui/dialogs/dialog_choice_fields.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/popup_dialog.h"
#include "ui/panels/panel_tools.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui {

TFmozise1::TFmozise1(QWidget* owner, RMoziSeiriSet& settings)
    : QDialog(owner), settings_(settings)
{
    setWindowTitle(QStringLiteral("位置設定"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    RadioGroup1 = MakeChoiceGroup(this, u"水平（文字角度0°）",
                                  {u"変更なし", u"左寄せ", u"中央", u"右寄せ", u"小数点"}, Items1);
    RadioGroup2 = MakeChoiceGroup(this, u"鉛直（文字角度90°）",
                                  {u"変更なし", u"下寄せ", u"中央", u"上寄せ", u"小数点"}, Items2);
    auto* spacing = new QGroupBox(QStringLiteral("均等配置"), this);
    RadioButton1 = new QRadioButton(QStringLiteral("水平"), spacing);
    RadioButton2 = new QRadioButton(QStringLiteral("鉛直"), spacing);
    auto* pitchLabel = new QLabel(QStringLiteral("文字ﾋﾟｯﾁ"), spacing);
    ComboCalc1 = new TComboCalc(spacing);
    ComboCalc1->FMainasu = true;
    SetItems(ComboCalc1, {u"3", u"3.5", u"4", u"4.5", u"5", u"5.5", u"6", u"6.5", u"7", u"7.5",
                          u"8", u"0", u"-0.5", u"-1", u"-1.5", u"-2", u"-2.5", u"-3"});
    ComboCalc1->setFixedWidth(80);
    SpeedButton1 = new QToolButton(spacing);
    SpeedButton1->setText(QStringLiteral("均等配置取消し"));
    auto* sv = new QVBoxLayout(spacing);
    auto* directions = new QHBoxLayout;
    directions->addWidget(RadioButton1);
    directions->addWidget(RadioButton2);
    directions->addStretch();
    auto* pitch = new QHBoxLayout;
    pitch->addWidget(pitchLabel);
    pitch->addWidget(ComboCalc1);
    pitch->addWidget(SpeedButton1);
    pitch->addStretch();
    sv->addLayout(directions);
    sv->addLayout(pitch);

    // Enter in the pitch box commits the box; it must not close the dialog.
    const ClosingButtons closing = MakeClosingButtons(
        *this, false, Button1, Button2, [this] { Button1Click(); }, [this] { Button2Click(); });
    auto* groups = new QHBoxLayout;
    groups->addWidget(RadioGroup1);
    groups->addWidget(RadioGroup2);
    auto* v = new QVBoxLayout(this);
    v->addLayout(groups);
    v->addWidget(spacing);
    v->addLayout(closing.row);

    connect(Items1, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    connect(Items2, &QButtonGroup::idClicked, this, [this] { RadioGroup2Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(ComboCalc1, &TComboCalc::mouseEntered, this, [this] {
        ComboCalc1->setFocus();
        if (QLineEdit* edit = ComboCalc1->lineEdit())
            edit->selectAll();
    });

    FormCreate();
    setFixedSize(sizeHint());
}

void TFmozise1::PlaceBy(const QWidget* mainWindow) { PlaceByMainWindow(*this, mainWindow, 100); }

void TFmozise1::FormCreate()
{
    ComboCalc1->setEditText(FloatToStr(settings_.Kintou_Pitch));
    ComboCalc1->Anser = settings_.Kintou_Pitch;
    switch (settings_.MoziIchi_Typ) {
    case 0:
        ChooseGroup1(0);
        ChooseGroup2(0);
        break;
    case 1: ChooseGroup1(settings_.MoziIchi_Ban); break;
    case 2: ChooseGroup2(settings_.MoziIchi_Ban); break;
    default: break;
    }
    // Two radio buttons of one box: one of them is always the checked one.
    if (settings_.Kintou_Houkou == 0)
        RadioButton1->setChecked(true);
    else
        RadioButton2->setChecked(true);
}

int TFmozise1::Group1Index() const { return Items1->checkedId(); }
int TFmozise1::Group2Index() const { return Items2->checkedId(); }

void TFmozise1::ChooseGroup1(int index)
{
    if (QAbstractButton* b = Items1->button(index))
        b->setChecked(true);
    RadioGroup1Click();
}

void TFmozise1::ChooseGroup2(int index)
{
    if (QAbstractButton* b = Items2->button(index))
        b->setChecked(true);
    RadioGroup2Click();
}

void TFmozise1::RadioGroup1Click()
{
    const bool unchanged = Group1Index() <= 0;
    RadioGroup2->setEnabled(unchanged);
    RadioButton1->setChecked(true);
    RadioButton1->setEnabled(true);
    RadioButton2->setEnabled(unchanged);
}

void TFmozise1::RadioGroup2Click()
{
    const bool unchanged = Group2Index() <= 0;
    RadioGroup1->setEnabled(unchanged);
    if (unchanged)
        RadioButton1->setChecked(true);
    else
        RadioButton2->setChecked(true);
    RadioButton1->setEnabled(unchanged);
    RadioButton2->setEnabled(true);
}

bool TFmozise1::Button1Click()
{
    // The pitch is read before anything is stored: a pitch that is no
    // number must not leave the alignment changed and the spacing not.
    double pitch = 0;
    if (QLineEdit* edit = ComboCalc1->lineEdit(); !edit || !ReadRealField(*edit, pitch))
        return false;
    auto store = [this](int axis, int item) {
        settings_.MoziIchi_Typ = static_cast<uint8_t>(item <= 0 ? 0 : axis);
        settings_.MoziIchi_Ban = static_cast<uint8_t>(item <= 0 ? 0 : item);
    };
    if (RadioGroup1->isEnabled())
        store(1, Group1Index());
    else if (RadioGroup2->isEnabled())
        store(2, Group2Index());
    settings_.Kintou_Pitch = pitch;
    settings_.Kintou_Han = pitch != 0 ? 1 : 0;
    settings_.Kintou_Houkou = RadioButton1->isChecked() ? 0 : 1;
    done(QDialog::Accepted);
    return true;
}

void TFmozise1::Button2Click() { done(QDialog::Rejected); }

void TFmozise1::reject() { Button2Click(); }

void TFmozise1::SpeedButton1Click()
{
    ComboCalc1->setEditText(QStringLiteral("0"));
    ComboCalc1->Anser = 0;
}

} // namespace ui
