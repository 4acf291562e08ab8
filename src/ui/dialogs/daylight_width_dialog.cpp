#include "ui/dialogs/daylight_width_dialog.h"

#include "calc/daylight_width.h"
#include "kernel/expr/simple_formula.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "kernel/text/jtext_utils.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/dialogs/calculator_dialog_parts.h"
#include "ui/dialogs/dialog_choice_fields.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/klist_key_bindings.h"
#include "ui/panels/calculation_panel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace {

const QString kDaylightSection = QStringLiteral("HSaikou");
constexpr char16_t kDaylightMissing[] = u"ﾃﾞ-ﾀ-未入力部分があります。";
constexpr double kNoCoefficient = -10;

QLineEdit* FormulaBox(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setAttribute(Qt::WA_InputMethodEnabled, false);
    return e;
}

QLineEdit* ResultBox(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

constexpr char16_t kHeightCaption[] = u"Ｈ（m）";
constexpr char16_t kFloorCaption[] = u"居室床面積(㎡)";
constexpr char16_t kOpeningCaption[] = u"開口面積(㎡)";
constexpr char16_t kCoefficientCaption[] = u"緩和補正係数";

void RefuseBox(QLineEdit& box, const QString& message)
{
    platform::MessageDlg(message, platform::MsgKind::Error, platform::MbOK);
    FocusForCorrection(box);
}

QString Captioned(const char16_t* caption, const QString& text, const QString& what)
{
    return QStringLiteral("%1: '%2' は%3").arg(QString::fromUtf16(caption), text, what);
}

// A formula box's value; a formula that gives no number is refused with
// the box's caption. The evaluator's flag tells a division by zero or an
// unfinished formula; it reads a word as 0 and counts that as read, so a
// formula without a single digit holds no number the user gave.
bool ReadFormula(QLineEdit& box, const char16_t* caption, double& out)
{
    const QString formula = ToHalfWidth(box.text());
    const kernel::SimpleFormulaResult r = kernel::SikiKeisan(formula);
    const bool digit = std::any_of(formula.begin(), formula.end(),
                                   [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (r.valid && digit) {
        out = r.value;
        return true;
    }
    RefuseBox(box, Captioned(caption, box.text(), QStringLiteral("計算できません。")));
    return false;
}

// A formula of a length or an area that cannot be negative. A height of 0
// is left to the width computation, which counts it as missing.
bool ReadNonNegative(QLineEdit& box, const char16_t* caption, const QString& what, double& out)
{
    double v = 0;
    if (!ReadFormula(box, caption, v))
        return false;
    if (v < 0) {
        RefuseBox(box, Captioned(caption, box.text(), what));
        return false;
    }
    out = v;
    return true;
}

bool ReadHeight(QLineEdit& box, double& H)
{
    return ReadNonNegative(box, kHeightCaption, QStringLiteral(" 0 より大きな数値ではありません。"), H);
}

bool Blank(const QLineEdit& box) { return box.text().trimmed().isEmpty(); }

QString Three(double v) { return Format(QStringLiteral("%6.3f"), v); }

std::vector<KListKey> DaylightKeys(TFsaiko1& d)
{
    return {
        {u"YoutoNo", d.ZoneList, KListKeyKind::Index, u"0"},
        {u"Takasa", d.HeightBox, KListKeyKind::Text, u"10"},
        {u"KyosituSiki", d.FloorBox, KListKeyKind::Text, u" "},
        {u"KaikouSiki", d.OpeningBox, KListKeyKind::Text, u" "},
        {u"KeisuNo", d.RatioList, KListKeyKind::Index, u"1"},
        {u"Hoseikeihou", d.Method, KListKeyKind::Group, u"0"},
        {u"HoseiChi", d.Coefficient, KListKeyKind::Text, u"1"},
    };
}

} // namespace

TFsaiko1::TFsaiko1(QWidget* owner, bool writable) : QDialog(owner), writable_(writable)
{
    setWindowTitle(QStringLiteral("採光必要巾の計算"));
    ZoneList = MakeChoiceList(this, {u"第一種低層住居専用地域", u"第二種低層住居専用地域",
                                     u"第一種中高層住居専用地域", u"第二種中高層住居専用地域",
                                     u"第一種住居地域", u"第二種住居地域", u"準住居地域", u"準工業地域",
                                     u"工業地域", u"工業専用地域", u"近隣商業地域", u"商業地域",
                                     u"用途地域の指定のない地域"});
    ZoneList->setMaxVisibleItems(15);
    ZoneList->setCurrentIndex(0);
    HeightBox = FormulaBox(this);
    HeightResult = ResultBox(this);
    FloorBox = FormulaBox(this);
    RatioList = MakeChoiceList(this, {u"5", u"7", u"10", u"20"});
    RatioList->setCurrentIndex(1);
    FloorResult = ResultBox(this);
    OpeningBox = FormulaBox(this);
    OpeningResult = ResultBox(this);
    QGroupBox* method = MakeChoiceGroup(
        this, u"緩和補正係数計算方法", {u"居室面積、開口面積から自動計算", u"直接入力"}, Method);
    Method->button(0)->setChecked(true);
    Coefficient = new TComboCalc(this);
    Coefficient->setAttribute(Qt::WA_InputMethodEnabled, false);
    Coefficient->setEditText(QStringLiteral("1"));
    // An emptied coefficient is missing data, not 0.
    Coefficient->SetEmptyLeftToOwner(true);
    auto* resultGroup = new QGroupBox(QStringLiteral("計算結果　　敷地境界からの採光必要巾　Ｌ（ｍ）"), this);
    ResultLabel = new QLabel(resultGroup);
    ResultLabel->setMinimumWidth(420);
    (new QVBoxLayout(resultGroup))->addWidget(ResultLabel);

    auto* form = new QGridLayout;
    int row = 0;
    form->addWidget(new QLabel(QStringLiteral("用途地域"), this), row, 0);
    form->addWidget(ZoneList, row++, 1, 1, 3);
    form->addWidget(new QLabel(QStringLiteral("Ｈ（m）: 上部から開口部中心までの高さ　(式入力)"), this), row++, 0, 1, 4);
    form->addWidget(HeightBox, row, 0, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("＝"), this), row, 2);
    form->addWidget(HeightResult, row, 3);
    form->addWidget(new QLabel(QStringLiteral("合計(m)"), this), row++, 4);
    form->addWidget(new QLabel(QStringLiteral("居室床面積(㎡)　（式入力）"), this), row++, 0, 1, 4);
    form->addWidget(FloorBox, row, 0);
    auto* ratio = new QHBoxLayout;
    ratio->addWidget(new QLabel(QStringLiteral("X1/"), this));
    ratio->addWidget(RatioList);
    form->addLayout(ratio, row, 1);
    form->addWidget(new QLabel(QStringLiteral("＝"), this), row, 2);
    form->addWidget(FloorResult, row, 3);
    form->addWidget(new QLabel(QStringLiteral("合計(㎡)"), this), row++, 4);
    form->addWidget(new QLabel(QStringLiteral("開口面積(㎡)  （式入力）"), this), row++, 0, 1, 4);
    form->addWidget(OpeningBox, row, 0, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("＝"), this), row, 2);
    form->addWidget(OpeningResult, row++, 3);
    form->addWidget(method, row++, 0, 1, 5);
    form->addWidget(new QLabel(QStringLiteral("緩和補正係数(0.1～3)"), this), row, 0);
    form->addWidget(Coefficient, row++, 1);
    form->addWidget(resultGroup, row++, 0, 1, 5);

    ClearButton = new QPushButton(QStringLiteral("ｸﾘｱ"), this);
    CalcButton = new QPushButton(QStringLiteral("計算"), this);
    CloseButton = new QPushButton(QStringLiteral("閉じる"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    AddButtonRow(*layout, {ClearButton, CalcButton, CloseButton});

    connect(CalcButton, &QPushButton::clicked, this, &TFsaiko1::CalcClick);
    connect(ClearButton, &QPushButton::clicked, this, &TFsaiko1::ClearClick);
    connect(CloseButton, &QPushButton::clicked, this, &TFsaiko1::CloseClick);
    connect(Method, &QButtonGroup::idClicked, this, &TFsaiko1::MethodClick);

    LoadSettings();
}

void TFsaiko1::PlaceBy(const QWidget* mainWindow, int panelAreaWidth)
{
    const QPoint at = CalculatorPlace(Calculator::DaylightWidth, mainWindow, panelAreaWidth, width());
    PlaceCalculatorOnScreen(*this, mainWindow, at);
}

void TFsaiko1::LoadSettings()
{
    LoadCalculatorKeys(kDaylightSection, DaylightKeys(*this));
    if (Method->checkedId() < 0)
        Method->button(0)->setChecked(true);
    MethodClick();
}

void TFsaiko1::SaveSettings() { SaveCalculatorKeys(kDaylightSection, DaylightKeys(*this), writable_); }

void TFsaiko1::MethodClick()
{
    const bool automatic = Method->checkedId() != 1;
    for (QWidget* w : {static_cast<QWidget*>(FloorBox), static_cast<QWidget*>(OpeningBox),
                       static_cast<QWidget*>(RatioList)}) {
        w->setEnabled(automatic);
        QPalette p = w->palette();
        p.setColor(QPalette::Base, palette().color(automatic ? QPalette::Base : QPalette::Button));
        w->setPalette(p);
    }
}

void TFsaiko1::CalcClick()
{
    // A refusal leaves no earlier width standing beside the new entries.
    ResultLabel->clear();
    if (!TakeTypedTexts(*this))
        return;
    const QString missing = QString::fromUtf16(kDaylightMissing);
    if (Blank(*HeightBox)) {
        platform::ShowMessage(missing);
        return;
    }
    double H = 0;
    if (Method->checkedId() == 1) {
        if (!ReadHeight(*HeightBox, H))
            return;
        HeightResult->setText(Three(H));
        WidthComputation();
        return;
    }
    if (Blank(*FloorBox) || Blank(*OpeningBox)) {
        platform::ShowMessage(missing);
        return;
    }
    double floor = 0, Ao = 0;
    if (!ReadNonNegative(*FloorBox, kFloorCaption, QStringLiteral(" 0 以上の数値ではありません。"), floor) ||
        !ReadFormula(*OpeningBox, kOpeningCaption, Ao))
        return;
    if (Ao <= 0) {
        platform::ShowMessage(missing);
        return;
    }
    if (!ReadHeight(*HeightBox, H))
        return;
    const double n = RatioList->currentText().toDouble();
    const double Ar = floor / n;
    const double alpha = calc::RequiredDaylightCoefficient(Ar, Ao);
    FloorResult->setText(Three(Ar));
    OpeningResult->setText(Three(Ao));
    HeightResult->setText(Three(H));
    Coefficient->setEditText(Three(alpha));
    Coefficient->Anser = alpha;
    // No distance gives more than 3: a width would promise what the window
    // cannot reach.
    const double needed = calc::NeededDaylightCoefficient(Ar, Ao);
    if (calc::DaylightOpeningTooSmall(needed)) {
        ResultLabel->setText(calc::DaylightTooSmallLine(needed));
        return;
    }
    WidthComputation();
}

void TFsaiko1::WidthComputation()
{
    // H as its box shows it, to three decimals.
    double H = 0, alpha = kNoCoefficient;
    TryStrToFloat(HeightResult->text(), H);
    if (!TryStrToFloat(Coefficient->currentText(), alpha))
        alpha = kNoCoefficient;
    ResultLabel->clear();
    if (H == 0 || alpha <= kNoCoefficient) {
        platform::MessageDlg(QString::fromUtf16(kDaylightMissing), platform::MsgKind::Confirmation,
                             platform::MbOK);
        if (H != 0)
            FocusBoxForCorrection(*Coefficient);
        return;
    }
    // The rule's coefficient lies within 0-3; a width for another would be
    // negative or beyond what any distance gives.
    if (alpha < 0 || alpha > calc::kMostDaylightCoefficient) {
        platform::MessageDlg(Captioned(kCoefficientCaption, Coefficient->currentText(),
                                       QStringLiteral(" 0 から 3 までの数値ではありません。")),
                             platform::MsgKind::Error, platform::MbOK);
        FocusBoxForCorrection(*Coefficient);
        return;
    }
    const int zone = ZoneList->currentIndex();
    ResultLabel->setText(calc::DaylightResultLine(zone, calc::ComputeDaylightWidth(zone, H, alpha)));
}

void TFsaiko1::ClearClick()
{
    for (QLineEdit* e : {HeightBox, FloorBox, OpeningBox, HeightResult, FloorResult, OpeningResult})
        e->clear();
    Coefficient->setEditText(QString());
    ResultLabel->clear();
}

void TFsaiko1::CloseClick()
{
    SaveSettings();
    accept();
}

} // namespace ui
