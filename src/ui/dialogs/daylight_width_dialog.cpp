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
#include "ui/dialogs/klist_key_bindings.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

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

double FormulaValue(const QLineEdit& box) { return kernel::SikiKeisan(ToHalfWidth(box.text())).value; }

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
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {ClearButton, CalcButton, CloseButton}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(CalcButton, &QPushButton::clicked, this, &TFsaiko1::CalcClick);
    connect(ClearButton, &QPushButton::clicked, this, &TFsaiko1::ClearClick);
    connect(CloseButton, &QPushButton::clicked, this, &TFsaiko1::CloseClick);
    connect(Method, &QButtonGroup::idClicked, this, &TFsaiko1::MethodClick);

    LoadSettings();
}

void TFsaiko1::PlaceBy(const QWidget* mainWindow, int panelAreaWidth)
{
    PlaceCalculatorDialog(*this, mainWindow, panelAreaWidth, 10);
}

void TFsaiko1::LoadSettings()
{
    const platform::IniFile ini(CalculatorKListFile());
    ReadKListKeys(ini, kDaylightSection, DaylightKeys(*this));
    if (Method->checkedId() < 0)
        Method->button(0)->setChecked(true);
    MethodClick();
}

void TFsaiko1::SaveSettings()
{
    if (!writable_)
        return;
    platform::IniFile ini(CalculatorKListFile());
    WriteKListKeys(ini, kDaylightSection, DaylightKeys(*this));
    ini.updateFile();
}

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
    const QString missing = QString::fromUtf16(kDaylightMissing);
    if (Blank(*HeightBox)) {
        platform::ShowMessage(missing);
        return;
    }
    if (Method->checkedId() == 1) {
        HeightResult->setText(Three(FormulaValue(*HeightBox)));
        WidthComputation();
        return;
    }
    if (Blank(*FloorBox) || Blank(*OpeningBox)) {
        platform::ShowMessage(missing);
        return;
    }
    const double n = RatioList->currentText().toDouble();
    const double Ar = FormulaValue(*FloorBox) / n;
    const double Ao = FormulaValue(*OpeningBox);
    if (Ao <= 0) {
        platform::ShowMessage(missing);
        return;
    }
    const double H = FormulaValue(*HeightBox);
    const double alpha = calc::RequiredDaylightCoefficient(Ar, Ao);
    FloorResult->setText(Three(Ar));
    OpeningResult->setText(Three(Ao));
    HeightResult->setText(Three(H));
    Coefficient->setEditText(Three(alpha));
    Coefficient->Anser = alpha;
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
