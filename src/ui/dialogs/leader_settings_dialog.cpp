/*
 * Builds a modal dialog for the leader's arrow length, arrow angle, text alignment and branch line
 * style, kept in the dimension settings and in RFirstData11. The constructor makes the controls
 * and then calls FormCreate, which fills them and remembers both the stored numbers and their
 * shown texts. OKClick compares the boxes with those texts to decide which numbers to read again.
 * The branch line choice reaches RFirstData11 as soon as it is clicked; the other values are
 * written in OKClick.
 */
#include "ui/dialogs/leader_settings_dialog.h"

#include "kernel/format.h"
#include "model/dimension_settings.h"
#include "model/main_settings_records.h"
#include "ui/controls/combo_calc.h"
#include "ui/dialogs/dialog_choice_fields.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/popup_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cfloat>
#include <cmath>
#include <initializer_list>

namespace ui {

namespace {

void CheckLeaderChoice(QButtonGroup* group, int id)
{
    // A stored value with no matching button checks nothing; checkedId() then stays -1 and OKClick
    // leaves that value alone.
    if (QAbstractButton* b = group->button(id))
        b->setChecked(true);
}

// A box's number as an arrow field keeps it (a single): false, after the
// message and with the focus on the box, when it holds none.
bool ReadArrowBox(TComboCalc& box, double& v)
{
    if (!ReadValueBoxField(box, v))
        return false;
    // The comparison also fails for NaN and infinity. 1e39 is a valid double but exceeds FLT_MAX
    // (about 3.4e38), so it is refused before the caller narrows it to float.
    if (std::fabs(v) <= FLT_MAX)
        return true;
    ReadRealField(*box.lineEdit(), v, true); // tells and focuses
    return false;
}

} // namespace

TFsetei1::TFsetei1(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("引出し設定"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget(tabs);
    tabs->addTab(page, QStringLiteral("設定"));

    ComboCalc1 = new TComboCalc(page);
    ComboCalc2 = new TComboCalc(page);
    for (TComboCalc* b : {ComboCalc1, ComboCalc2}) {
        b->setFixedWidth(80);
        // Read as shown on OK: an emptied box is refused there, not made 0.
        b->SetEmptyLeftToOwner(true);
    }
    auto* arrow = new QHBoxLayout;
    arrow->addWidget(new QLabel(QStringLiteral("矢印長さ"), page));
    arrow->addWidget(ComboCalc1);
    arrow->addWidget(new QLabel(QStringLiteral("mm(図寸法)"), page));
    arrow->addSpacing(12);
    arrow->addWidget(new QLabel(QStringLiteral("矢印角度"), page));
    arrow->addWidget(ComboCalc2);
    arrow->addWidget(new QLabel(QStringLiteral("度"), page));
    arrow->addStretch();
    RadioGroup1 = MakeChoiceGroup(page, u"文字揃え位置",
                                  {u"文字が引出線より左側のときは、文字は右揃えとする。",
                                   u"常に文字は左揃えとする。"},
                                  SoroeItems);
    RadioGroup2 = MakeChoiceGroup(page, u"枝線",
                                  {u"引出枝線の中心に文字列を配置し、枝線は文字列の先頭で止める。",
                                   u"引出枝線の上側に文字列を配置し、枝線は文字列の終りまで描く。",
                                   u"引出枝線は1本とし、文字列郡の中央に描く。"},
                                  MoichiItems);
    auto* pv = new QVBoxLayout(page);
    pv->addLayout(arrow);
    pv->addWidget(RadioGroup1);
    pv->addWidget(RadioGroup2);
    pv->addStretch();

    // Enter in a box evaluates it; it does not close the dialog.
    const ClosingButtons closing = MakeClosingButtons(
        *this, false, Button1, Button2, [this] { OKClick(); }, [this] { CancelClick(); });
    auto* v = new QVBoxLayout(this);
    v->addWidget(tabs);
    v->addLayout(closing.row);

    connect(MoichiItems, &QButtonGroup::idClicked, this,
            [](int id) { RFirstData11.Hikidasi_Moichi = static_cast<uint8_t>(id); });
    // Comes last because it fills the boxes and groups made above. Checking a button from code
    // does not emit idClicked, so loading does not trigger the handler just connected.
    FormCreate();
}

void TFsetei1::FormCreate()
{
    const RSunpoSettei s = model::SunpoSettei();
    storedLength_ = s.YaNagasa;
    storedAngle_ = s.YaKakudo;
    // A single shown with the digits it holds (1.26, not 1.25999999046326).
    shownLength_ = FloatToStr(s.YaNagasa, 7);
    shownAngle_ = FloatToStr(s.YaKakudo, 7);
    ComboCalc1->setEditText(shownLength_);
    ComboCalc1->Anser = s.YaNagasa;
    ComboCalc2->setEditText(shownAngle_);
    ComboCalc2->Anser = s.YaKakudo;
    CheckLeaderChoice(SoroeItems, RFirstData11.Hikidasi_Soroe);
    CheckLeaderChoice(MoichiItems, RFirstData11.Hikidasi_Moichi);
}

// Both boxes are read before anything is stored, so a refused angle leaves the length unsaved too
// and the dialog open. Comparing texts avoids rounding: a stored 1.2345678 is shown as 1.234568,
// and reading that back would give a different single.
bool TFsetei1::OKClick()
{
    // A box the user left as it was keeps the stored value exactly.
    float length = storedLength_, angle = storedAngle_;
    double v = 0;
    if (ComboCalc1->currentText() != shownLength_) {
        if (!ReadArrowBox(*ComboCalc1, v))
            return false;
        length = static_cast<float>(v);
    }
    if (ComboCalc2->currentText() != shownAngle_) {
        if (!ReadArrowBox(*ComboCalc2, v))
            return false;
        angle = static_cast<float>(v);
    }
    // Takes the whole record afresh and changes two fields, so the other dimension settings are
    // written back as they are now.
    RSunpoSettei s = model::SunpoSettei();
    s.YaNagasa = length;
    s.YaKakudo = angle;
    model::SetSunpoSettei(s);
    if (SoroeItems->checkedId() >= 0)
        RFirstData11.Hikidasi_Soroe = static_cast<uint8_t>(SoroeItems->checkedId());
    if (MoichiItems->checkedId() >= 0)
        RFirstData11.Hikidasi_Moichi = static_cast<uint8_t>(MoichiItems->checkedId());
    // Closes only after the records are written, so a caller resuming from exec() finds the new
    // values.
    done(QDialog::Accepted);
    return true;
}

// Reads no box, so an unreadable number cannot keep the dialog open.
void TFsetei1::CancelClick() { done(QDialog::Rejected); }

} // namespace ui
