#include "ui/dialogs/view_aid_dialogs.h"

#include "canvas/cursor_ring.h"
#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/controls/value_edit.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/screen_placement.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui {

namespace {

void AddViewAidItems(QComboBox* box, std::initializer_list<const char*> items)
{
    for (const char* item : items)
        box->addItem(QString::fromLatin1(item));
}

// The box shows `text` and takes it as its value.
void ShowAndTake(TComboCalc* box, const QString& text)
{
    box->setEditText(text);
    box->Atai_Set();
}

// Moving the mouse over a box puts the focus in it with its text selected.
void FocusOnHover(CalcComboBase* box)
{
    QObject::connect(box, &CalcComboBase::mouseEntered, box, [box] {
        box->setFocus(Qt::MouseFocusReason);
        if (QLineEdit* e = box->lineEdit())
            e->selectAll();
    });
}

QToolButton* ViewAidSwitch(QWidget* parent, const QString& text, QButtonGroup* group)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setCheckable(true);
    b->setAutoRaise(false);
    if (group)
        group->addButton(b);
    return b;
}

// A number with six decimals, as the grid dialog shows its values.
QString FixedSix(double v) { return FormatFixed(v, 6); }

double FoldIntoQuarterTurn(double a)
{
    if (a >= 360)
        return 0;
    if (a >= 270)
        return a - 270;
    if (a >= 180)
        return a - 180;
    if (a >= 90)
        return a - 90;
    return a;
}

} // namespace

void PlaceAboveCursor(QWidget& dialog, QPoint cursor)
{
    const QSize s = dialog.frameGeometry().size();
    PlaceOnScreen(dialog, QPoint(cursor.x() - s.width() * 3 / 4, cursor.y() - s.height() - 15));
}

// ---- Axis angle ----

TFZikukaku1::TFZikukaku1(QWidget* owner, TcadBox& canvas) : QDialog(owner), canvas_(canvas)
{
    setWindowTitle(QStringLiteral("軸角設定"));
    setModal(true);
    // Closed without a choice, the dialog leaves the axis angle as it is.
    Ziku_Set = canvas_.SunPo.Zikukaku != 0;

    auto* v = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("軸角"), this));
    ComboCalc1 = new TComboCalc(this);
    ComboCalc1->FMainasu = true;
    AddViewAidItems(ComboCalc1, {"0", "30", "45", "60", "90", "180"});
    FocusOnHover(ComboCalc1);
    row->addWidget(ComboCalc1, 1);
    row->addWidget(new QLabel(QStringLiteral("度"), this));
    v->addLayout(row);

    auto* turns = new QHBoxLayout;
    const int degrees[] = {90, 180, 270};
    for (size_t i = 0; i < TurnButtons.size(); ++i) {
        const int d = degrees[i];
        TurnButtons[i] = new QPushButton(QStringLiteral("%1度回転").arg(d), this);
        TurnButtons[i]->setAutoDefault(false);
        connect(TurnButtons[i], &QPushButton::clicked, this, [this, d] { TurnClick(d); });
        turns->addWidget(TurnButtons[i]);
    }
    v->addLayout(turns);

    auto* buttons = new QHBoxLayout;
    SenKakudoButton = new QPushButton(QStringLiteral("線角度取得"), this);
    KakuteiButton = new QPushButton(QStringLiteral("確定"), this);
    KaijoButton = new QPushButton(QStringLiteral("解除"), this);
    for (QPushButton* b : {SenKakudoButton, KakuteiButton, KaijoButton}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    // Offered only once the canvas has the line pick of the axis angle:
    // entering a mode without handlers would leave the running command
    // without input.
    const ModeHandlers& pick = canvas_.registry.handlers(dtzikukaku2);
    SenKakudoButton->setEnabled(pick.Down != nullptr || pick.Up != nullptr);
    connect(SenKakudoButton, &QPushButton::clicked, this, [this] { SenKakudoClick(); });
    connect(KakuteiButton, &QPushButton::clicked, this, [this] { KakuteiClick(); });
    connect(KaijoButton, &QPushButton::clicked, this, [this] { KaijoClick(); });
    v->addLayout(buttons);

    ShowAndTake(ComboCalc1, FloatToStrG(canvas_.SunPo.Zikukaku));
    LeaveEmptiedBoxesToDialog(*this);
}

void TFZikukaku1::TurnClick(int degrees)
{
    // Always from the stored angle: pressing a turn twice shows the same.
    double a = canvas_.SunPo.Zikukaku + degrees;
    if (a >= 360)
        a -= 360;
    if (a < 0)
        a += 360;
    ShowAndTake(ComboCalc1, FloatToStrG(a));
}

bool TFZikukaku1::KakuteiClick()
{
    if (!TakeTypedValues(*this))
        return false;
    double a = 0;
    if (!ReadRealField(*ComboCalc1->lineEdit(), a))
        return false;
    canvas_.SunPo.Zikukaku = a;
    Ziku_Set = true;
    accept();
    return true;
}

void TFZikukaku1::KaijoClick()
{
    canvas_.SunPo.Zikukaku = 0;
    Ziku_Set = false;
    reject();
}

void TFZikukaku1::SenKakudoClick()
{
    canvas_.dtcommand_Stock(dtzikukaku2);
    Ziku_Set = true;
    accept();
}

void TFZikukaku1::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        KaijoClick();
        return;
    }
    // Enter belongs to the box, never to a button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(e);
}

// ---- Grid ----

TFgrid1::TFgrid1(QWidget* owner, TcadBox& canvas) : QDialog(owner), canvas_(canvas)
{
    setWindowTitle(QStringLiteral("グリッド設定"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* grid = new QGridLayout(this);
    auto* display = new QButtonGroup(this);
    HideButton = ViewAidSwitch(this, QStringLiteral(" 非表示 "), display);
    ShowButton = ViewAidSwitch(this, QStringLiteral("表示"), display);
    auto* subs = new QButtonGroup(this);
    auto* subRow = new QHBoxLayout;
    for (size_t i = 0; i < SubButtons.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        SubButtons[i] = ViewAidSwitch(this, QStringLiteral("1/%1").arg(n), subs);
        connect(SubButtons[i], &QToolButton::clicked, this, [this, n] { SubdivisionClick(n); });
        subRow->addWidget(SubButtons[i]);
    }
    auto* measures = new QButtonGroup(this);
    MeasureButtons[0] = ViewAidSwitch(this, QStringLiteral("実寸法"), measures);
    MeasureButtons[1] = ViewAidSwitch(this, QStringLiteral("図寸法(S=1/1)"), measures);
    connect(HideButton, &QToolButton::clicked, this, [this] { HideClick(); });
    connect(ShowButton, &QToolButton::clicked, this, [this] { ShowClick(); });
    connect(MeasureButtons[0], &QToolButton::clicked, this, [this] { MeasureClick(false); });
    connect(MeasureButtons[1], &QToolButton::clicked, this, [this] { MeasureClick(true); });

    auto* displayRow = new QHBoxLayout;
    displayRow->addWidget(HideButton);
    displayRow->addWidget(ShowButton);
    grid->addLayout(displayRow, 0, 0, 1, 3);
    grid->addLayout(subRow, 1, 0, 1, 3);
    auto* measureRow = new QHBoxLayout;
    measureRow->addWidget(MeasureButtons[0]);
    measureRow->addWidget(MeasureButtons[1]);
    grid->addLayout(measureRow, 2, 0, 1, 3);

    grid->addWidget(new QLabel(QStringLiteral("ｸﾞﾘｯﾄﾞ間隔　(Ｘ､Ｙ)"), this), 3, 0);
    PairBox = new TComboBCalc(this);
    PairBox->Fzerokyohi = true;
    PairBox->SetEmptyLeftToOwner(true); // OK names an emptied spacing
    PairBox->addItem(QStringLiteral("910,910"));
    PairBox->setAttribute(Qt::WA_InputMethodEnabled, false);
    FocusOnHover(PairBox);
    grid->addWidget(PairBox, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("mm"), this), 3, 2);
    connect(PairBox, &CalcComboBase::clicked, this, [this] { PairTaken(); });
    connect(PairBox, &CalcComboBase::keyUp, this,
            [this](int&, Qt::KeyboardModifiers) { PairTaken(); });

    AngleLabel = new QLabel(QStringLiteral("ｸﾞﾘｯﾄﾞ角度"), this);
    DegreeLabel = new QLabel(QStringLiteral("度"), this);
    AngleBox = new TComboCalc(this);
    AngleBox->FMainasu = false;
    AddViewAidItems(AngleBox, {"0", "15", "30", "45", "60", "75"});
    FocusOnHover(AngleBox);
    grid->addWidget(AngleLabel, 4, 0);
    grid->addWidget(AngleBox, 4, 1);
    grid->addWidget(DegreeLabel, 4, 2);
    AngleLabel->installEventFilter(this);
    DegreeLabel->installEventFilter(this);
    connect(AngleBox, &CalcComboBase::clicked, this, [this] { AngleTaken(); });
    connect(AngleBox, &CalcComboBase::keyDown, this, [this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            AngleEnter();
    });
    connect(AngleBox, &CalcComboBase::keyUp, this, [this](int& key, Qt::KeyboardModifiers) {
        AngleTaken();
        // The folded angle stays in the form Enter showed it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            AngleBox->setEditText(FixedSix(_kakudo));
    });

    grid->addWidget(new QLabel(QStringLiteral("最小表示間隔"), this), 5, 0);
    HabaEdit = new TSaEdit(this);
    HabaEdit->setNumberOnly(true);
    HabaEdit->setDotEnabled(true);
    HabaEdit->setLimitEnabled(true);
    HabaEdit->setLimitDecimal(2);
    HabaEdit->setAttribute(Qt::WA_InputMethodEnabled, false);
    HabaEdit->installEventFilter(this);
    grid->addWidget(HabaEdit, 5, 1);
    grid->addWidget(new QLabel(QStringLiteral("ﾄﾞｯﾄ"), this), 5, 2);

    auto* buttons = new QHBoxLayout;
    BasePointButton = new QPushButton(QStringLiteral("基準点変更"), this);
    AngleTakeButton = new QPushButton(QStringLiteral("角度取得"), this);
    OkButton = new QPushButton(QStringLiteral("OK"), this);
    CancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    for (QPushButton* b : {BasePointButton, AngleTakeButton, OkButton, CancelButton}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    connect(BasePointButton, &QPushButton::clicked, this, [this] { BasePointClick(); });
    connect(AngleTakeButton, &QPushButton::clicked, this, [this] { AngleTakeClick(); });
    connect(OkButton, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
    grid->addLayout(buttons, 6, 0, 1, 3);

    // What the canvas holds.
    const uint8_t view = canvas_.FGridview;
    (view == 0 ? HideButton : ShowButton)->setChecked(true);
    SubButtons[view >= 1 && view <= 4 ? view - 1u : 0u]->setChecked(true);
    MeasureButtons[canvas_.FGridType ? 1 : 0]->setChecked(true);
    PairBox->Anser_B = canvas_.SunPo.Grd_x;
    PairBox->Anser_H = canvas_.SunPo.Grd_y;
    PairBox->setEditText(FixedSix(canvas_.SunPo.Grd_x) + QLatin1Char(',') + FixedSix(canvas_.SunPo.Grd_y));
    HabaEdit->setText(QString::number(canvas_.FGridviewHaba));
    _kakudo = canvas_.SunPo.Grd_Kakudo;
    AngleBox->Anser = _kakudo;
    AngleBox->setEditText(FixedSix(_kakudo));
}

bool TFgrid1::PaperMeasure() const { return MeasureButtons[1]->isChecked(); }

void TFgrid1::HideClick()
{
    canvas_.FGridview = 0;
    canvas_.GridData_clear();
    OkClick();
}

void TFgrid1::ShowClick()
{
    for (size_t i = 0; i < SubButtons.size(); ++i)
        if (SubButtons[i]->isChecked())
            canvas_.FGridview = static_cast<uint8_t>(i + 1);
}

void TFgrid1::SubdivisionClick(int n)
{
    SubButtons[static_cast<size_t>(n - 1)]->setChecked(true);
    canvas_.FGridview = static_cast<uint8_t>(n);
}

void TFgrid1::MeasureClick(bool paper)
{
    MeasureButtons[paper ? 1 : 0]->setChecked(true);
    canvas_.FGridType = paper;
}

void TFgrid1::PairTaken()
{
    canvas_.SunPo.Grd_x = PairBox->Anser_B;
    canvas_.SunPo.Grd_y = PairBox->Anser_H;
}

void TFgrid1::AngleTaken() { _kakudo = AngleBox->Anser; }

void TFgrid1::AngleEnter()
{
    _kakudo = FoldIntoQuarterTurn(AngleBox->Anser);
    // The release that follows evaluates what is shown.
    AngleBox->setEditText(FixedSix(_kakudo));
}

void TFgrid1::AngleZeroClick()
{
    AngleBox->setEditText(QStringLiteral("0.0"));
    AngleBox->Anser = 0;
}

void TFgrid1::BasePointClick()
{
    canvas_.FGridType = PaperMeasure();
    canvas_.dtcommand_Stock(dtGridkizyunTen);
    accept();
}

void TFgrid1::AngleTakeClick()
{
    canvas_.dtcommand_Stock(dtGridKakudo);
    accept();
}

bool TFgrid1::OkClick()
{
    if (!TakeTypedTexts(*this) || RefuseEmptied(*PairBox))
        return false;
    int32_t haba = 0;
    if (!ReadIntegerField(*HabaEdit, INT32_MIN, INT32_MAX, haba))
        return false;
    hide();
    canvas_.SunPo.Grd_x = PairBox->Anser_B;
    canvas_.SunPo.Grd_y = PairBox->Anser_H;
    _kakudo = AngleBox->Anser;
    canvas_.FGridType = PaperMeasure();
    canvas_.SunPo.Grd_Kakudo = _kakudo;
    canvas_.FGridviewHaba = haba;
    accept();
    return true;
}

bool TFgrid1::eventFilter(QObject* watched, QEvent* e)
{
    if ((watched == AngleLabel || watched == DegreeLabel) &&
        e->type() == QEvent::MouseButtonRelease)
        AngleZeroClick();
    else if (watched == HabaEdit && e->type() == QEvent::Enter) {
        HabaEdit->setFocus(Qt::MouseFocusReason);
        HabaEdit->selectAll();
    }
    return QDialog::eventFilter(watched, e);
}

// ---- Scale marks ----

TFmomori1::TFmomori1(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("目盛り設定"));
    setModal(true);
    auto* grid = new QGridLayout(this);

    grid->addWidget(new QLabel(QStringLiteral("Ｘ､Ｙ間隔"), this), 0, 0);
    PairBox = new TComboBCalc(this);
    PairBox->FWenter = true;
    AddViewAidItems(PairBox, {"455,455", "910,910", "1000,1000", "1500,1500", "2000,2000",
                              "3000,3000", "4000,4000", "5000,5000", "6000,6000"});
    grid->addWidget(PairBox, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("mm"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("(実寸)"), this), 0, 3);

    grid->addWidget(new QLabel(QStringLiteral("目盛突出"), this), 1, 0);
    TotukanBox = new TComboCalc(this);
    TotukanBox->Fseisu = true;
    AddViewAidItems(TotukanBox, {"2", "3", "4", "5", "6", "7", "8", "9", "10", "12", "15"});
    grid->addWidget(TotukanBox, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("個毎"), this), 1, 2);

    const char16_t* heights[] = {u"①目盛高さ", u"②目盛高さ"};
    TComboCalc** boxes[] = {&HighBox, &LowBox};
    for (int i = 0; i < 2; ++i) {
        grid->addWidget(new QLabel(QString::fromUtf16(heights[i]), this), 2 + i, 0);
        auto* box = new TComboCalc(this);
        AddViewAidItems(box, {"1", "2", "3", "4", "5", "6", "7", "8"});
        grid->addWidget(box, 2 + i, 1);
        grid->addWidget(new QLabel(QStringLiteral("(図寸)"), this), 2 + i, 2);
        *boxes[i] = box;
    }
    // The ruler with the two kinds of marks the heights belong to.
    auto* ruler = new QLabel(QStringLiteral("├┴┴┴┴┼┴┴┴┴┤\n①　　　　②"), this);
    grid->addWidget(ruler, 4, 0, 1, 4);

    for (CalcComboBase* b : {static_cast<CalcComboBase*>(PairBox),
                             static_cast<CalcComboBase*>(TotukanBox),
                             static_cast<CalcComboBase*>(HighBox),
                             static_cast<CalcComboBase*>(LowBox)})
        FocusOnHover(b);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OkButton = new QPushButton(QStringLiteral("OK"), this);
    CancelButton = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    for (QPushButton* b : {OkButton, CancelButton}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    connect(OkButton, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
    grid->addLayout(buttons, 5, 0, 1, 4);

    PairBox->Anser_B = MemoriSet.Memori_Lx;
    PairBox->Anser_H = MemoriSet.Memori_Ly;
    PairBox->setEditText(Format("%g,%g", MemoriSet.Memori_Lx, MemoriSet.Memori_Ly));
    HighBox->setEditText(Format("%g", MemoriSet.Memori_de2));
    LowBox->setEditText(Format("%g", MemoriSet.Memori_de));
    TotukanBox->setEditText(Format("%d", static_cast<int>(MemoriSet.Memori_totukan)));
    LeaveEmptiedBoxesToDialog(*this);
}

void TFmomori1::OkClick()
{
    if (!TakeTypedValues(*this))
        return;
    // The pair as the box shows it; halves that are no plain numbers keep
    // what the box last evaluated.
    double lx = PairBox->Anser_B, ly = PairBox->Anser_H;
    PairBox->Atai_Bunkatu();
    double v = 0;
    if (TryStrToFloat(PairBox->SAnser_B, v))
        lx = v;
    if (TryStrToFloat(PairBox->SAnser_H, v))
        ly = v;
    if (lx > 0)
        MemoriSet.Memori_Lx = lx;
    if (ly > 0)
        MemoriSet.Memori_Ly = ly;
    if (const double h = StrToFloatDef(HighBox->Text(), 4); h > 0)
        MemoriSet.Memori_de2 = h;
    if (const double h = StrToFloatDef(LowBox->Text(), 2); h > 0)
        MemoriSet.Memori_de = h;
    if (const int32_t n = StrToIntDef(TotukanBox->Text(), 5); n > 0)
        MemoriSet.Memori_totukan = static_cast<uint8_t>(std::min<int32_t>(n, 255));
    accept();
}

} // namespace ui
