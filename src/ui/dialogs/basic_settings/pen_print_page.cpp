/*
 * Edits colours, print widths and point radii of pens 1-10, the print modes and the waiting time.
 * Fill takes the values from the running canvas and window, Load from a settings record. Check
 * reads the text boxes into radii_ and waitingTime_, and Apply writes these and the other boxes
 * into the record, so Apply relies on a Check that succeeded. The width boxes show one of three
 * sets held in work_.spen_w; shownSet_ says which, and the boxes must be stored before it changes.
 * Leaving a width box also changes the canvas at once, without waiting for Apply.
 */
#include "ui/dialogs/basic_settings/pen_print_page.h"

#include "canvas/tcadbox.h"
#include "model/basic_settings_file.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/value_edit.h"
#include "ui/dialogs/basic_settings/colour_box.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/mainwindow/main_window_fields.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace ui {

namespace {

// The width boxes hold values to this range, so a stored 0 shows as 1 and a stored 200 as 60, and
// the next store writes what is shown.
constexpr int kPenWidthMin = 1;
constexpr int kPenWidthMax = 60;
constexpr int kPrintLineNumbers = 10;
constexpr int kPrintTextNumbers = 50;
// The mode whose number box says what is printed in its print colour.
constexpr int kModeOneInPrintColour = 3;
// One digit, a point and one decimal.
constexpr NumericEditShape kRadiusEditShape{true, 1, 1, 3};

// The position in the list is the stored mode number, and the last one, 3, has to agree with
// kModeOneInPrintColour. The same goes for the text modes.
constexpr const char16_t* kLinePrintModes[] = {u"全て黒で印刷", u"カラー印刷",
                                               u"画面用設定色で印刷",
                                               u"指定ペンNOのみ印刷色でカラー印刷"};
constexpr const char16_t* kTextPrintModes[] = {u"全て黒で印刷", u"カラー印刷",
                                               u"画面用フォント・設定色で印刷",
                                               u"指定文字NOのみ印刷色でカラー印刷"};
// The radius presets' tags, in the menu's order.
constexpr int kRadiusPresetTags[] = {2, 3, 4, 5, 6, 7, 8, 9, 10};

QString U16Text(const char16_t* s) { return QString::fromUtf16(s); }

// Rows of the pen columns: row k is pen k + 1.
constexpr size_t kPenRows = PenPrintPage::kPens;

QString RadiusText(double r) { return Format(QStringLiteral("%2.1f"), r); }

QToolButton* MakePenPageButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setAutoRaise(false);
    return b;
}

// Button ids are the item positions, so checkedId gives the stored mode or set number directly, or
// -1 while none is chosen. The vertical choice also fixes the layout type that the constructor
// casts to later.
QButtonGroup* MakePenPageRadioGroup(QWidget* parent, QGroupBox* box, const QStringList& items,
                                    bool vertical)
{
    auto* group = new QButtonGroup(parent);
    QBoxLayout* lay = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(box))
                               : static_cast<QBoxLayout*>(new QHBoxLayout(box));
    for (int i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(items[i], box);
        group->addButton(r, i);
        lay->addWidget(r);
    }
    return group;
}

// Selects without any signal of the group, so what depends on the choice has to be updated by the
// caller. An id that has no button leaves the earlier choice standing.
void SelectQuietly(QButtonGroup* group, int id)
{
    const QSignalBlocker quiet(group);
    if (QAbstractButton* b = group->button(id))
        b->setChecked(true);
}

QComboBox* MakePrintNumberList(QWidget* parent, int last)
{
    auto* box = new QComboBox(parent);
    for (int n = 1; n <= last; ++n)
        box->addItem(QString::number(n));
    return box;
}

// The item of a print number, none when the list has no such number.
int PrintNumberItem(const QComboBox* box, int number)
{
    // In a list of ten, number 1 is item 0 and number 10 is item 9; 0 and 11 both give -1.
    return number >= 1 && number <= box->count() ? number - 1 : -1;
}

// The waiting time as the apply converts it: a number, whose sign the box
// drops as it drops the sign of a result.
bool ReadWaitingTime(const QString& text, double& out)
{
    double v = 0;
    if (!TryStrToFloat(text, v))
        return false;
    // A typed -3 is read as 3 seconds. On text that is not a number out is left untouched.
    out = std::fabs(v);
    return true;
}

} // namespace

PenPrintPage::PenPrintPage(BasicSettingsWork& work, QWidget* parent)
    : QWidget(parent), work_(work)
{
    // Pens: screen colour, print colour, print width and point radius.
    auto* GroupBox20 = new QGroupBox(U16Text(u"線円色"), this);
    auto* pens = new QGridLayout(GroupBox20);
    pens->setVerticalSpacing(2);
    SpeedButton33 = MakePenPageButton(this, "SpeedButton33", U16Text(u"画面"));
    SpeedButton34 = MakePenPageButton(this, "SpeedButton34", U16Text(u"印刷"));
    SpeedButton7 = MakePenPageButton(this, "SpeedButton7", U16Text(u"幅"));
    SpeedButton8 = MakePenPageButton(this, "SpeedButton8", U16Text(u"点半径"));
    pens->addWidget(SpeedButton33, 0, 1);
    pens->addWidget(SpeedButton34, 0, 2);
    auto* widthTitle = new QVBoxLayout;
    widthTitle->setSpacing(0);
    widthTitle->addWidget(SpeedButton7);
    widthTitle->addWidget(new QLabel(U16Text(u"印刷用"), GroupBox20));
    pens->addLayout(widthTitle, 0, 3);
    pens->addWidget(SpeedButton8, 0, 4);

    // Points: their print colour.
    auto* GroupBox17 = new QGroupBox(U16Text(u"点色"), this);
    auto* points = new QGridLayout(GroupBox17);
    points->setVerticalSpacing(2);
    SpeedButton32 = MakePenPageButton(this, "SpeedButton32", U16Text(u"印刷"));
    points->addWidget(SpeedButton32, 0, 1);

    // Row 0 of each grid holds the column buttons, so pen k + 1 stands in row k + 1. The object
    // names run on by column: pen 1 has Shape1, Shape34 and Shape54, pen 10 has Shape10, Shape43
    // and Shape63.
    for (size_t k = 0; k < kPenRows; ++k) {
        const int row = static_cast<int>(k) + 1;
        pens->addWidget(new QLabel(QStringLiteral("ﾍﾟﾝ%1").arg(row), GroupBox20), row, 0);
        Shape1[k] = new ColourBox(GroupBox20);
        Shape1[k]->setObjectName(QStringLiteral("Shape%1").arg(row));
        Shape34[k] = new ColourBox(GroupBox20);
        Shape34[k]->setObjectName(QStringLiteral("Shape%1").arg(33 + row));
        auto* spin = new QSpinBox(GroupBox20);
        spin->setObjectName(QStringLiteral("SpinEdit%1").arg(row));
        spin->setRange(kPenWidthMin, kPenWidthMax);
        spin->setAlignment(Qt::AlignRight);
        spin->setMaximumWidth(56);
        SpinEdit[k] = spin;
        // editingFinished comes when the user presses Enter or leaves the box, not from setValue,
        // so showing a set or choosing a preset does not run SpinEdit1Exit.
        connect(spin, &QSpinBox::editingFinished, this, [this] { SpinEdit1Exit(); });
        TSaEdit* radius = MakeNumericEdit(GroupBox20, kRadiusEditShape);
        radius->setObjectName(QStringLiteral("SaEdit%1").arg(row));
        radius->setMaximumWidth(48);
        // Lets eventFilter see the mouse entering the box.
        radius->installEventFilter(this);
        SaEdit[k] = radius;
        for (ColourBox* b : {Shape1[k], Shape34[k]})
            b->setMinimumSize(36, 18);
        pens->addWidget(Shape1[k], row, 1);
        pens->addWidget(Shape34[k], row, 2);
        pens->addWidget(spin, row, 3);
        pens->addWidget(radius, row, 4);

        points->addWidget(new QLabel(QString::number(row), GroupBox17), row, 0);
        Shape54[k] = new ColourBox(GroupBox17);
        Shape54[k]->setObjectName(QStringLiteral("Shape%1").arg(53 + row));
        Shape54[k]->setMinimumSize(36, 18);
        points->addWidget(Shape54[k], row, 1);
    }

    // The buttons that colour a whole column, and their copy menus.
    for (QToolButton* b : {SpeedButton33, SpeedButton34, SpeedButton32})
        connect(b, &QToolButton::clicked, this, [this, b] { SpeedButton31Click(b); });
    PopupMenu1 = new QMenu(this);
    N11 = PopupMenu1->addAction(U16Text(u"画面色をコピー"));
    connect(N11, &QAction::triggered, this, [this] { N11Click(); });
    PopupMenu2 = new QMenu(this);
    N12 = PopupMenu2->addAction(U16Text(u"線の画面色をコピー"));
    N20 = PopupMenu2->addAction(U16Text(u"線の印刷色をコピー"));
    connect(N12, &QAction::triggered, this, [this] { N12Click(); });
    connect(N20, &QAction::triggered, this, [this] { N20Click(); });
    PopupMenu3 = new QMenu(this);
    for (int w = 1; w <= 6; ++w) {
        QAction* a = PopupMenu3->addAction(QStringLiteral("幅%1").arg(w));
        WidthPresets[static_cast<size_t>(w - 1)] = a;
        connect(a, &QAction::triggered, this, [this, w] { N110Click(w); });
    }
    PopupMenu4 = new QMenu(this);
    // The tags are tenths: tag 2 is captioned 0.2 and tag 10 is captioned 1.0.
    for (size_t k = 0; k < std::size(kRadiusPresetTags); ++k) {
        const int tag = kRadiusPresetTags[k];
        QAction* a = PopupMenu4->addAction(RadiusText(tag * 0.1));
        RadiusPresets[k] = a;
        connect(a, &QAction::triggered, this, [this, tag] { N021Click(tag); });
    }
    // The copy menus come with the right button; the preset menus, whose
    // buttons do nothing else, with either.
    const auto menuOn = [this](QToolButton* b, QMenu* m, bool onClick) {
        // With this policy Qt reports the right click through customContextMenuRequested. The
        // position comes in the button's own coordinates, while popup wants screen coordinates,
        // hence the mapping.
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, this,
                [b, m](const QPoint& at) { m->popup(b->mapToGlobal(at)); });
        // On a left click the menu opens at the lower edge of the button.
        if (onClick)
            connect(b, &QToolButton::clicked, this,
                    [b, m] { m->popup(b->mapToGlobal(QPoint(0, b->height()))); });
    };
    menuOn(SpeedButton34, PopupMenu1, false);
    menuOn(SpeedButton32, PopupMenu2, false);
    menuOn(SpeedButton7, PopupMenu3, true);
    menuOn(SpeedButton8, PopupMenu4, true);

    // Width sets.
    auto* setBox = new QGroupBox(U16Text(u"幅設定NO"), this);
    RadioGroup6 = MakePenPageRadioGroup(
        this, setBox,
        {QStringLiteral("設定 1"), QStringLiteral("設定 2"), QStringLiteral("設定 3")}, false);
    connect(RadioGroup6, &QButtonGroup::idClicked, this, [this](int k) { RadioGroup6Click(k); });

    // Print modes.
    auto* lineBox = new QGroupBox(U16Text(u"線円点　印刷設定"), this);
    QStringList lineModes, textModes;
    for (const char16_t* s : kLinePrintModes) lineModes << U16Text(s);
    for (const char16_t* s : kTextPrintModes) textModes << U16Text(s);
    RadioGroup3 = MakePenPageRadioGroup(this, lineBox, lineModes, true);
    Label79 = new QLabel(U16Text(u"指定ペンNO"), lineBox);
    ComboBox15 = MakePrintNumberList(lineBox, kPrintLineNumbers);
    auto* lineNo = new QHBoxLayout;
    lineNo->addWidget(Label79);
    lineNo->addWidget(ComboBox15);
    lineNo->addStretch(1);
    // The cast holds because lineBox was given a vertical layout just above; with false there it
    // would be a QHBoxLayout. textBox depends on the same.
    static_cast<QVBoxLayout*>(lineBox->layout())->addLayout(lineNo);
    connect(RadioGroup3, &QButtonGroup::idClicked, this, [this] { RadioGroup3Click(); });

    auto* textBox = new QGroupBox(U16Text(u"文字　印刷設定"), this);
    RadioGroup2 = MakePenPageRadioGroup(this, textBox, textModes, true);
    Label80 = new QLabel(U16Text(u"指定文字NO"), textBox);
    ComboBox16 = MakePrintNumberList(textBox, kPrintTextNumbers);
    auto* textNo = new QHBoxLayout;
    textNo->addWidget(Label80);
    textNo->addWidget(ComboBox16);
    textNo->addStretch(1);
    static_cast<QVBoxLayout*>(textBox->layout())->addLayout(textNo);
    connect(RadioGroup2, &QButtonGroup::idClicked, this, [this] { RadioGroup2Click(); });

    CheckBox1 = new QCheckBox(U16Text(u"文字を少し大きく印刷する"), this);

    ComboCalc1 = new TComboCalc(this);
    ComboCalc1->setMinimumWidth(80);
    auto* waiting = new QHBoxLayout;
    waiting->addWidget(new QLabel(U16Text(u"連続印刷間の待機時間"), this));
    waiting->addWidget(ComboCalc1);
    waiting->addWidget(new QLabel(U16Text(u"秒"), this));
    waiting->addStretch(1);

    auto* left = new QVBoxLayout;
    auto* groups = new QHBoxLayout;
    groups->addWidget(GroupBox20);
    groups->addWidget(GroupBox17, 0, Qt::AlignTop);
    left->addLayout(groups);
    left->addWidget(setBox);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(lineBox);
    right->addWidget(textBox);
    right->addWidget(CheckBox1);
    right->addLayout(waiting);
    right->addStretch(1);
    auto* all = new QHBoxLayout(this);
    all->addLayout(left);
    all->addLayout(right);
}

void PenPrintPage::Fill()
{
    const TcadBox& box = work_.canvas;
    const MainWindowFields& win = work_.window;
    ShowColours(box.Pen_color, box.PrPen_color, box.Prdot_color);
    // The three sets are copied for editing, so switching sets works on the copy and leaves the
    // window's values alone.
    work_.spen_w = win.pen_w;
    // A set number outside 0-2 is drawn to the nearest one, and that is what the apply then
    // stores: 5 opens the third set and is saved as 2.
    shownSet_ = std::clamp<int>(win.ppen_wno, 0, 2);
    // The boxes below take the canvas's current widths, not those of the chosen set. If the two
    // differ, the next StoreShownWidths puts the boxes into the set.
    SelectQuietly(RadioGroup6, shownSet_);
    for (size_t k = 0; k < kPenRows; ++k)
        SpinEdit[k]->setValue(box.Pen_width[k + 1]);
    ShowModes(box.FPrintSeniro, box.FPrintSenno, box.FPrintMoziiro, box.FPrintMozino);
    ShowRadii(box.Pen_Tenkei);
    CheckBox1->setChecked(box.FpriMoziOkime);
    ShowWaitingTime(win.t_time);
}

// Takes the values of a settings record into the boxes and the working width sets; the running
// canvas is not touched. The widths are clamped before they are narrowed to a byte, since 300
// would otherwise wrap round to 44.
void PenPrintPage::Load(const Tsyoki_data& record)
{
    ShowColours(record.Pen_color, record.PrPen_color, record.Prdot_color);
    // A file's width sets open on set 1; its current widths are not taken.
    for (size_t i = 0; i < work_.spen_w.size(); ++i)
        work_.spen_w[i] = static_cast<uint8_t>(std::clamp<int32_t>(record.spen_w[i], 0, 255));
    // Selected without running RadioGroup6Click, which would first store the widths still in the
    // boxes over a set just loaded.
    SelectQuietly(RadioGroup6, 0);
    ShowWidthSet(0);
    ShowModes(record.Printseniro, record.PrintSenno, record.PrintMoziiro, record.PrintMozino);
    // The radii of pens 1-10 stand where the apply puts them.
    ShowRadii(record.Pen_Tenkei);
    CheckBox1->setChecked(record.PriMOkime);
    ShowWaitingTime(record.T_time);
}

// Stops at the first text that is not a usable number and gives the dialog that box and a message.
// Width boxes and lists need no test, because they cannot hold anything outside their items or
// range.
bool PenPrintPage::Check(BasicSettingsRefusal& refusal)
{
    std::array<float, kPens> radii{};
    for (size_t k = 0; k < kPenRows; ++k) {
        TSaEdit* e = SaEdit[k];
        double v = 0;
        // The radius is stored as a float, so a number such as 1e39, valid as a double but too
        // large for a float, is refused too.
        if (!TryStrToFloat(e->text(), v) || std::fabs(v) > FLT_MAX) {
            refusal = {e, NotARealNumberMessage(e->text())};
            return false;
        }
        radii[k] = static_cast<float>(v);
    }
    double seconds = 0;
    if (!ReadWaitingTime(ComboCalc1->Text(), seconds)) {
        refusal = {ComboCalc1, NotARealNumberMessage(ComboCalc1->Text())};
        return false;
    }
    // Handed over after the last test, so a refused Check leaves the values of an earlier
    // successful one unchanged.
    radii_ = radii;
    waitingTime_ = seconds;
    return true;
}

// Writes the page into the record. Radii and waiting time come from the last successful Check and
// not from the text boxes, so text changed after it is not seen here.
void PenPrintPage::Apply(Tsyoki_data& sd)
{
    // Widths: the boxes are the current set.
    StoreShownWidths();
    // Entry 0 of the record's pen arrays is left alone; pens 1-10 stand at their own numbers.
    for (size_t k = 0; k < kPenRows; ++k)
        sd.Pen_width[k + 1] = static_cast<uint8_t>(SpinEdit[k]->value());
    for (size_t i = 0; i < work_.spen_w.size(); ++i)
        sd.spen_w[i] = work_.spen_w[i];
    // The set is stored counting from 0, so the button captioned 1 gives 0.
    sd.pwno = shownSet_;

    for (size_t k = 0; k < kPenRows; ++k) {
        sd.Pen_color[k + 1] = Shape1[k]->Colour();
        sd.PrPen_color[k + 1] = Shape34[k]->Colour();
        sd.Prdot_color[k + 1] = Shape54[k]->Colour();
    }
    sd.PriMOkime = CheckBox1->isChecked();

    // The dialog's OK also puts these four into the running canvas.
    sd.PrintMoziiro = std::max(RadioGroup2->checkedId(), 0);
    // With no button chosen checkedId is -1, which is stored as mode 0; the text mode above is
    // treated alike.
    sd.Printseniro = std::max(RadioGroup3->checkedId(), 0);
    // Item 4 is stored as number 5. With no item chosen the number last given to ShowModes goes
    // back unchanged, so a stored 0, which the list cannot show, stays 0.
    sd.PrintSenno = ComboBox15->currentIndex() >= 0 ? ComboBox15->currentIndex() + 1 : lineNo_;
    sd.PrintMozino = ComboBox16->currentIndex() >= 0 ? ComboBox16->currentIndex() + 1 : textNo_;

    for (size_t k = 0; k < kPenRows; ++k)
        sd.Pen_Tenkei[k + 1] = radii_[k];
    sd.T_time = waitingTime_;
}

// Takes over just screen colours and print widths; the other boxes keep what they show. The arrays
// of the older file start with pen 1 at index 0, unlike the record's. The widths land in the shown
// set when it is next stored.
void PenPrintPage::LoadOlder(const model::OlderBasicSettings& file)
{
    for (size_t k = 0; k < kPenRows; ++k) {
        Shape1[k]->SetColour(file.penColours[k]);
        SpinEdit[k]->setValue(file.printWidths[k]); // the box keeps to its range
    }
}

// Lets a button from outside this page colour its own column through SpeedButton31Click. The box
// pointers are copied but not owned, so the boxes have to exist as long as the button can be
// clicked. A second call replaces the column, and the earlier button then finds none.
void PenPrintPage::ConnectStyleColumnButton(QAbstractButton* SpeedButton31,
                                            std::span<ColourBox* const, kPens> column)
{
    std::copy(column.begin(), column.end(), styleColumn_.begin());
    styleColumnButton_ = SpeedButton31;
    connect(SpeedButton31, &QAbstractButton::clicked, this,
            [this, SpeedButton31] { SpeedButton31Click(SpeedButton31); });
}

// Gives the boxes a button stands over, or an empty span for an unknown button. The span points
// into this page's arrays and copies nothing.
std::span<ColourBox* const> PenPrintPage::Column(QObject* button) const
{
    if (button == SpeedButton33) return Shape1;
    if (button == SpeedButton34) return Shape34;
    if (button == SpeedButton32) return Shape54;
    // Without the null test a null sender would match styleColumnButton_ whenever that is null as
    // well.
    if (button != nullptr && button == styleColumnButton_) return styleColumn_;
    return {};
}

void PenPrintPage::SpeedButton31Click(QObject* Sender)
{
    const std::span<ColourBox* const> column = Column(Sender);
    if (!column.empty())
        ColourBox::ColourAll(this, column);
}

// This and the two copies below change just the boxes; the record gets the colours with Apply.
void PenPrintPage::N11Click()
{
    for (size_t k = 0; k < kPenRows; ++k)
        Shape34[k]->SetColour(Shape1[k]->Colour());
}

void PenPrintPage::N12Click()
{
    for (size_t k = 0; k < kPenRows; ++k)
        Shape54[k]->SetColour(Shape1[k]->Colour());
}

void PenPrintPage::N20Click()
{
    for (size_t k = 0; k < kPenRows; ++k)
        Shape54[k]->SetColour(Shape34[k]->Colour());
}

void PenPrintPage::N110Click(int width)
{
    // setValue does not emit editingFinished, so a preset reaches neither the width set nor the
    // canvas here. RadioGroup6Click and Apply store it later.
    for (QSpinBox* s : SpinEdit)
        s->setValue(width);
}

void PenPrintPage::N021Click(int tag)
{
    for (TSaEdit* e : SaEdit)
        e->setText(RadiusText(tag * 0.1));
}

void PenPrintPage::RadioGroup6Click(int k)
{
    // A preset that no box was left after still belongs to the set it was
    // chosen in.
    StoreShownWidths();
    // Has to follow the store, since it changes shownSet_: the other way round the old widths
    // would go into the newly chosen set.
    ShowWidthSet(k);
}

void PenPrintPage::SpinEdit1Exit()
{
    StoreShownWidths();
    // The canvas takes the widths immediately, before the dialog is applied. All ten are written,
    // so a preset chosen earlier goes along with the box being left.
    for (size_t k = 0; k < kPenRows; ++k)
        work_.canvas.Pen_width[k + 1] = static_cast<uint8_t>(SpinEdit[k]->value());
}

void PenPrintPage::StoreShownWidths()
{
    const size_t set = static_cast<size_t>(shownSet_);
    // The sets lie one after another, ten widths each: pen 4 of the second set is entry 1 * 10 + 3
    // = 13. The box range keeps the value within a byte.
    for (size_t k = 0; k < kPenRows; ++k)
        work_.spen_w[set * kPenRows + k] = static_cast<uint8_t>(SpinEdit[k]->value());
}

void PenPrintPage::RadioGroup2Click()
{
    // The number list counts just in the last mode; in the others, or with none chosen, it is
    // disabled but keeps its number. RadioGroup3Click does the same for lines.
    const bool on = RadioGroup2->checkedId() == kModeOneInPrintColour;
    Label80->setEnabled(on);
    ComboBox16->setEnabled(on);
}

void PenPrintPage::RadioGroup3Click()
{
    const bool on = RadioGroup3->checkedId() == kModeOneInPrintColour;
    Label79->setEnabled(on);
    ComboBox15->setEnabled(on);
}

bool PenPrintPage::eventFilter(QObject* watched, QEvent* event)
{
    // The radius box under the mouse takes the focus with its text selected.
    if (event->type() == QEvent::Enter) {
        for (TSaEdit* e : SaEdit) {
            if (e == watched) {
                e->setFocus(Qt::MouseFocusReason);
                e->selectAll();
            }
        }
    }
    // The base class gives the answer, so the box still receives the event after being selected.
    return QWidget::eventFilter(watched, event);
}

void PenPrintPage::ShowWidthSet(int k)
{
    shownSet_ = std::clamp(k, 0, 2);
    // Worked out before the loop, whose own k hides the parameter.
    const size_t set = static_cast<size_t>(shownSet_);
    for (size_t k = 0; k < kPenRows; ++k)
        SpinEdit[k]->setValue(work_.spen_w[set * kPenRows + k]);
}

void PenPrintPage::ShowColours(const std::array<TColor, PenCount>& screen,
                               const std::array<TColor, PenCount>& print,
                               const std::array<TColor, PenCount>& points)
{
    // The arrays are indexed by pen number, so pen 1 is read from entry 1 and entry 0 is not
    // shown.
    for (size_t k = 0; k < kPenRows; ++k) {
        Shape1[k]->SetColour(screen[k + 1]);
        Shape34[k]->SetColour(print[k + 1]);
        Shape54[k]->SetColour(points[k + 1]);
    }
}

void PenPrintPage::ShowModes(int lineMode, int lineNo, int textMode, int textNo)
{
    SelectQuietly(RadioGroup3, lineMode);
    SelectQuietly(RadioGroup2, textMode);
    // Kept because the lists may have no item for these numbers; Apply falls back on them.
    lineNo_ = lineNo;
    textNo_ = textNo;
    ComboBox15->setCurrentIndex(PrintNumberItem(ComboBox15, lineNo));
    ComboBox16->setCurrentIndex(PrintNumberItem(ComboBox16, textNo));
    // Called by hand because SelectQuietly raises no click; otherwise the number lists would stay
    // enabled or disabled as the previous mode left them.
    RadioGroup3Click();
    RadioGroup2Click();
}

void PenPrintPage::ShowRadii(const std::array<float, PenCount>& radii)
{
    for (size_t k = 0; k < kPenRows; ++k)
        SaEdit[k]->setText(RadiusText(radii[k + 1]));
}

void PenPrintPage::ShowWaitingTime(double seconds)
{
    // The selection is dropped before the text is set, because changing the index of an editable
    // list replaces its text.
    ComboCalc1->setCurrentIndex(-1);
    ComboCalc1->setEditText(FloatToStr(seconds));
    // Keeps the control's number in step with its text; Check reads the text alone.
    ComboCalc1->Anser = seconds;
}

} // namespace ui
