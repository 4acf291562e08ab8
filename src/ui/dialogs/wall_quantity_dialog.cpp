/*
 * Lets the user edit the global SakugaSettei record and the canvas's text style number through a
 * modal dialog of three tabs. The constructor builds the pages, connects the handlers and calls
 * FormCreate last, which copies the settings into the controls. Until OK is pressed, changes live
 * in the controls alone; OKClick reads the multipliers into a local array and then writes every
 * setting in one go. The two line boxes depend on each other, so both report to LineBox1Change. An
 * event filter on the child widgets turns Enter into a move to the next field.
 */
#include "ui/dialogs/wall_quantity_dialog.h"

#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "model/main_settings_records.h"
#include "platform/message_box.h"
#include "ui/controls/picker_boxes.h"
#include "ui/controls/text_style_items.h"
#include "ui/controls/value_edit.h"
#include "ui/dialogs/dialog_choice_fields.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/dimension_settings_dialog.h"
#include "ui/dialogs/popup_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

// Number of text styles listed in ComboBox3. Styles count from 1 in FMozi_No, the box from 0.
constexpr int kWallStyles = 10;
// Box indexes run from 0 to 8 for line types 1 to 9.
constexpr int kWallLineTypes = 9;
// The types the boxes go back to when type 1 is chosen.
constexpr int kUpperStartIndex = 1, kLowerStartIndex = 4;
// Tab index of the third page; it has to follow the order of the addTab calls in the constructor.
constexpr int kExistingWallPage = 2;

// The swapped captions exchange only the Y part, left against right; the X part, upper and lower,
// is the same in both pairs.
const QString kUpperCaption = QStringLiteral("Ｘ方向側端部分（上）　　Ｙ方向側端部分（左）");
const QString kLowerCaption = QStringLiteral("Ｘ方向側端部分（下）　　Ｙ方向側端部分（右）");
const QString kUpperSwapped = QStringLiteral("Ｘ方向側端部分（上）　　Ｙ方向側端部分（右）");
const QString kLowerSwapped = QStringLiteral("Ｘ方向側端部分（下）　　Ｙ方向側端部分（左）");

// The type after `index`, past the last one back to type 2 (type 1 is
// never offered), and past `other` too.
int NextWallType(int index, int other)
{
    // Index 8 wraps to 1, since index 0 is type 1. One extra step is enough to get past `other`:
    // index 3 with `other` 4 gives 5, and index 8 with `other` 1 gives 2.
    auto next = [](int i) { return i + 1 < kWallLineTypes ? i + 1 : 1; };
    int n = next(index);
    if (n == other)
        n = next(n);
    return n;
}

// Lets loops treat the six separate Bairitu fields as an array. The index is not checked and must
// be 0 to 5; the pointer leads into `s` itself, so writing through it changes the setting.
double* Multiplier(RSakugaSettei& s, int i)
{
    double* const all[WallMultiplierPens] = {&s.Bairitu1, &s.Bairitu2, &s.Bairitu3,
                                             &s.Bairitu4, &s.Bairitu5, &s.Bairitu6};
    return all[i];
}

} // namespace

TFkaberyo::TFkaberyo(QWidget* owner, TcadBox& canvas) : QDialog(owner), canvas_(canvas)
{
    setWindowTitle(QStringLiteral("壁量設定"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    Pages = new QTabWidget(this);

    auto* multipliers = new QWidget(Pages);
    Pages->addTab(multipliers, QStringLiteral("壁倍率"));
    auto* mg = new QGridLayout(multipliers);
    mg->addWidget(new QLabel(QStringLiteral("倍率"), multipliers), 0, 2, Qt::AlignHCenter);
    // Grid row 0 holds the heading, so pen i + 1 sits in row i + 1.
    for (int i = 0; i < WallMultiplierPens; ++i) {
        Shapes[size_t(i)] = new PenSwatch(multipliers, false);
        TSaEdit* e = MakeNumericEdit(multipliers, {true, 3, 3, 3});
        e->setAlignment(TSaEdit::TAlignment::taCenter);
        e->setFixedWidth(50);
        SaEdits[size_t(i)] = e;
        mg->addWidget(new QLabel(QStringLiteral("ﾍﾟﾝＮｏ.%1").arg(i + 1), multipliers), i + 1, 0);
        mg->addWidget(Shapes[size_t(i)], i + 1, 1);
        mg->addWidget(e, i + 1, 2);
    }
    mg->addWidget(new QLabel(QStringLiteral("*ペンNO.7以上は使用しないでください。"), multipliers),
                  WallMultiplierPens + 1, 0, 1, 4);
    mg->setColumnStretch(3, 1);

    auto* units = new QWidget(Pages);
    Pages->addTab(units, QStringLiteral("単位・文字"));
    auto* ug = new QGridLayout(units);
    ComboBox1 = MakeChoiceList(units, {u" m", u"cm"});
    ComboBox2 = MakeChoiceList(units, {u" 0.000", u" 0.00", u" 0.0"});
    ComboBox3 = new QComboBox(units);
    ug->addWidget(new QLabel(QStringLiteral("単位"), units), 0, 0);
    ug->addWidget(ComboBox1, 0, 1);
    ug->addWidget(new QLabel(QStringLiteral("桁数"), units), 1, 0);
    ug->addWidget(ComboBox2, 1, 1);
    ug->addWidget(new QLabel(QStringLiteral("出力文字番号"), units), 2, 0);
    ug->addWidget(ComboBox3, 2, 1);
    ug->setRowStretch(3, 1);

    auto* existing = new QWidget(Pages);
    Pages->addTab(existing, QStringLiteral("存在壁量"));
    auto* ev = new QVBoxLayout(existing);
    CheckBox1 = new QCheckBox(QStringLiteral("存在壁量を計算する"), existing);
    ev->addWidget(CheckBox1);
    ev->addWidget(
        new QLabel(QStringLiteral("*存在壁量を計算するに選択すると斜め部材は無視されます。"), existing));
    auto* quarters = new QGroupBox(QStringLiteral("1/4部分配置線種"), existing);
    auto* qv = new QVBoxLayout(quarters);
    Label1 = new QLabel(kUpperCaption, quarters);
    LineBox1 = MakeLineTypeBox(quarters);
    Label2 = new QLabel(kLowerCaption, quarters);
    LineBox2 = MakeLineTypeBox(quarters);
    CheckBox2 = new QCheckBox(QStringLiteral("Ｙ方向左右を入れ替える"), quarters);
    // Though hidden, the box still carries YHanten: FormCreate loads it and OKClick writes it
    // back, so the setting survives an OK.
    CheckBox2->hide();
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(LineBox1),
                       static_cast<QWidget*>(Label2), static_cast<QWidget*>(LineBox2),
                       static_cast<QWidget*>(CheckBox2)})
        qv->addWidget(w);
    ev->addWidget(quarters);
    ev->addWidget(new QLabel(QStringLiteral("*1/4部分以外は線種ＮＯ.1で配置してください。"), existing));
    ev->addStretch();

    const ClosingButtons closing = MakeClosingButtons(
        *this, false, Button1, Button2, [this] { OKClick(); }, [this] { CancelClick(); });
    // Click focus keeps both buttons out of the tab chain, so Enter cycles through the fields
    // without landing on OK or cancel.
    for (QPushButton* b : {Button1, Button2})
        b->setFocusPolicy(Qt::ClickFocus);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Pages);
    v->addLayout(closing.row);

    LineBox1->OnChange = [this](QObject* s) { LineBox1Change(s); };
    LineBox2->OnChange = [this](QObject* s) { LineBox1Change(s); };
    // `clicked` comes from the user and not from setChecked, which is why FormCreate calls
    // CheckBox2Click itself.
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    connect(Pages, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == kExistingWallPage)
            CheckBox2Click();
    });
    // findChildren returns the widgets that exist at this moment, so a control created after this
    // loop would not get the Enter handling.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    FormCreate();
}

void TFkaberyo::FormCreate()
{
    // Pen_color is read from index 1: the first swatch shows Pen_color[1], the colour of pen 1.
    for (int i = 0; i < WallMultiplierPens; ++i)
        Shapes[size_t(i)]->SetColour(canvas_.Pen_color[size_t(i + 1)]);
    ComboBox3->clear();
    ComboBox3->addItems(TextStyleItems(canvas_.FMyMoziRetu, kWallStyles,
                                       QStringLiteral("No%-4d  W=%1.1f  H=%1.1f  間隔=%1.1f mm")));
    RSakugaSettei& s = SakugaSettei;
    for (int i = 0; i < WallMultiplierPens; ++i)
        SaEdits[size_t(i)]->setText(Format("%2.1f", *Multiplier(s, i)));
    ShowChoiceIndex(*ComboBox1, s.KabeTani);
    ShowChoiceIndex(*ComboBox2, s.KabeKeta);
    // Line types are stored from 1 and shown from 0, so type 2 selects index 1. OKClick adds the 1
    // back.
    ShowChoiceIndex(*LineBox1, s.Typx_u - 1);
    ShowChoiceIndex(*LineBox2, s.Typx_d - 1);
    CheckBox1->setChecked(s.SonZaiKei);
    CheckBox2->setChecked(s.YHanten);
    ShowChoiceIndex(*ComboBox3, canvas_.FMozi_No - 1);
    CheckBox2Click();
}

void TFkaberyo::LineBox1Change(QObject* Sender)
{
    // Index 0 is type 1. Sender decides which box is reset; anything other than LineBox1 counts as
    // the lower box.
    if (LineBox1->currentIndex() == 0 || LineBox2->currentIndex() == 0) {
        platform::MessageDlg(QStringLiteral("線種NO.1以外を指定してください。"),
                             platform::MsgKind::Confirmation, platform::MbOK);
        if (Sender == LineBox1)
            LineBox1->setCurrentIndex(kUpperStartIndex);
        else
            LineBox2->setCurrentIndex(kLowerStartIndex);
    }
    // Runs after the reset because a start type may collide with the other box. With the lower box
    // at index 1, choosing type 1 above puts the upper box at 1 too, and the lower one then moves
    // to 2.
    if (LineBox1->currentIndex() == LineBox2->currentIndex()) {
        platform::MessageDlg(QStringLiteral("同じ線種は指定できません！"),
                             platform::MsgKind::Confirmation, platform::MbOK);
        LineBox2->setCurrentIndex(NextWallType(LineBox2->currentIndex(), LineBox1->currentIndex()));
    }
}

void TFkaberyo::CheckBox2Click()
{
    const bool swapped = CheckBox2->isChecked();
    Label1->setText(swapped ? kUpperSwapped : kUpperCaption);
    Label2->setText(swapped ? kLowerSwapped : kLowerCaption);
}

bool TFkaberyo::OKClick()
{
    // Collected here first, so that a bad sixth field cannot leave the first five already stored.
    std::array<double, WallMultiplierPens> read{};
    for (int i = 0; i < WallMultiplierPens; ++i) {
        if (!ReadRealField(*SaEdits[size_t(i)], read[size_t(i)])) {
            // The multiplier page has to be in front before the focus moves, as OK can be pressed
            // from another tab.
            Pages->setCurrentIndex(0);
            FocusForCorrection(*SaEdits[size_t(i)]);
            return false;
        }
    }
    RSakugaSettei& s = SakugaSettei;
    s.KabeTani = ChoiceIndexOr(*ComboBox1, 0, s.KabeTani);
    s.KabeKeta = ChoiceIndexOr(*ComboBox2, 0, s.KabeKeta);
    for (int i = 0; i < WallMultiplierPens; ++i)
        *Multiplier(s, i) = read[size_t(i)];
    s.SonZaiKei = CheckBox1->isChecked();
    s.YHanten = CheckBox2->isChecked();
    // The 1 is the base of the stored number: index 4 is stored as type 5. The last argument is
    // the value kept when the box gives no choice.
    s.Typx_u = ChoiceIndexOr(*LineBox1, 1, s.Typx_u);
    s.Typx_d = ChoiceIndexOr(*LineBox2, 1, s.Typx_d);
    // The dialog offers one pair of types, so the Y direction takes the same pair as X.
    s.Typy_u = s.Typx_u;
    s.Typy_d = s.Typx_d;
    // A style the list does not offer (above 10) stays the current one.
    canvas_.FMozi_No = ChoiceIndexOr(*ComboBox3, 1, canvas_.FMozi_No);
    done(QDialog::Accepted);
    return true;
}

void TFkaberyo::CancelClick() { done(QDialog::Rejected); }

bool TFkaberyo::eventFilter(QObject* watched, QEvent* e)
{
    // An open drop-down list is a window of its own, so the window test leaves Enter there to pick
    // the entry.
    if (e->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter on the number pad carries the keypad modifier; masking it out lets Shift with
            // that key go back as well.
            const bool back = (k->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
            focusNextPrevChild(!back);
            // Swallowing the key keeps QDialog from pressing a default button on Enter.
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

} // namespace ui
