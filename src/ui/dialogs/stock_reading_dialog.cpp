/*
 * Edits how read-in figures are treated, as a six-digit code plus a text size factor, for one of
 * two modes chosen by Ryzu_han. The constructor builds the controls, and the first real show
 * decodes the mode's code into them, so Ryzu_han must be set between the two. Code() packs the
 * controls back into the number. OK stores it through the caller's pointers, while the register
 * button writes it to the settings file instead; a null pointer in the fields is skipped.
 */
#include "ui/dialogs/stock_reading_dialog.h"
#include "ui/dialogs/dialog_choice_fields.h"

#include "canvas/tcadbox.h"
#include "kernel/parse.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "ui/controls/picker_boxes.h"
#include "ui/dialogs/basic_settings/page_controls.h"
#include "ui/dialogs/settings_file_save.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cmath>
#include <iterator>

namespace ui {

namespace {


// The text size factors of "文字倍率", by index.
constexpr double kStockTextFactors[] = {1.0, 0.7, 0.5, 1.41, 2.0};
// Bounds the item index in Button1Click. The factors stand in the order of the "文字倍率" items, and
// FactorIndex returns positions in the same order, so the three must be changed together.
constexpr int kStockTextFactorCount = static_cast<int>(std::size(kStockTextFactors));

// The item of a factor in the list; that of 1.0 for a factor the list has
// not got (0 included).
int FactorIndex(double f)
{
    // The comparisons allow 0.001 either way, because a stored double need not equal the literal
    // exactly. 0.7004 still finds item 1, but 1.4142 is 0.0042 away from 1.41 and ends at item 0.
    if (std::fabs(f) <= 0.001)
        return 0;
    if (std::fabs(f - 2) < 0.001)
        return 4;
    if (std::fabs(f - 0.7) < 0.001)
        return 1;
    if (std::fabs(f - 0.5) < 0.001)
        return 2;
    if (std::fabs(f - 1.41) < 0.001)
        return 3;
    return 0;
}

// `index` when a control of `count` items has it, else its first item.
int ItemOrFirst(int index, int count) { return index >= 0 && index < count ? index : 0; }

} // namespace

TFstock1::TFstock1(QWidget* owner, const TcadBox& canvas, StockReadingFields fields,
                   bool writable)
    : QDialog(owner), canvas_(canvas), fields_(fields), writable_(writable)
{
    setWindowTitle(QStringLiteral("ストックデーター読込み時の設定"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    RadioGroup2 = new BasicRadioGroup(QStringLiteral("線・円・点"),
                                      {QStringLiteral("属性のまま"), QStringLiteral("線色を変更"),
                                       QStringLiteral("線種を変更"),
                                       QStringLiteral("線色・線種を変更")},
                                      this);
    RadioGroup1 = new BasicRadioGroup(QStringLiteral("文字処理"),
                                      {QStringLiteral("文字サイズを優先"),
                                       QStringLiteral("文字NOを優先"),
                                       QStringLiteral("任意文字に変更")},
                                      this);
    connect(RadioGroup1, &BasicRadioGroup::Clicked, this, [this] { RadioGroup1Click(); });

    auto* changes = new QWidget(this);
    auto* g = new QGridLayout(changes);
    g->setContentsMargins(0, 0, 0, 0);
    MColorBox1 = new TMColorBox(changes);
    // The code holds the pen as a single digit, the box index. Pens 1-10 give 0 to 9, which just
    // fits; an eleventh would push the digits after it one place along.
    for (int i = 0; i < kPens; ++i)
        MColorBox1->addItem(QStringLiteral(" "));
    MColorBox1->setMaxVisibleItems(kPens);
    MColorBox1->setMinimumWidth(70);
    LineBox1 = new TLineBox(changes);
    for (int i = 0; i < kLineTypes; ++i)
        LineBox1->addItem(QStringLiteral(" "));
    LineBox1->setMaxVisibleItems(kLineTypes);
    LineBox1->setMinimumWidth(110);
    g->addWidget(new QLabel(QStringLiteral("変更線色"), changes), 0, 0);
    g->addWidget(MColorBox1, 1, 0);
    g->addWidget(new QLabel(QStringLiteral("変更線種"), changes), 0, 1);
    g->addWidget(LineBox1, 1, 1);

    CheckBox1 = new QCheckBox(QStringLiteral("スケールを無視する。"), this);
    RadioGroup8 = new BasicRadioGroup(QStringLiteral("文字倍率"),
                                      {QStringLiteral("1.0 "), QStringLiteral("0.7  (A2→A3)"),
                                       QStringLiteral("0.5  (A2→A4)"),
                                       QStringLiteral("1.41 (A3→A2)"),
                                       QStringLiteral("2.0  (A4→A2)")},
                                      this);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    Button2->setAutoDefault(false);
    Button3 = new QPushButton(QStringLiteral("上記設定を新規立上り設定に登録"), this);
    Button3->setAutoDefault(false);
    // Registering writes the settings file: offered only where it may be
    // written.
    Button3->setEnabled(writable_);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });

    auto* left = new QVBoxLayout;
    left->addWidget(RadioGroup2);
    left->addWidget(changes);
    left->addWidget(CheckBox1);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(RadioGroup1);
    right->addWidget(RadioGroup8);
    right->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button3);
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* v = new QVBoxLayout(this);
    v->addLayout(columns);
    v->addLayout(buttons);
    // The dialog keeps to its layout's size hint, so it shrinks by itself when FormActivate hides
    // CheckBox1, and the user cannot resize it.
    v->setSizeConstraint(QLayout::SetFixedSize);

    // Comes last because it fills MColorBox1, which must exist by then. The settings are not
    // decoded here, as the caller has not yet had a chance to set Ryzu_han.
    FormCreate();
}

void TFstock1::PlaceBy(const QWidget* mainWindow)
{
    if (!mainWindow)
        return;
    // The frame geometry includes the title bar and borders. A main window at left 100, top 50 and
    // 1500 wide puts the dialog at 400, 130.
    const QRect m = mainWindow->frameGeometry();
    move(m.left() + m.width() / 5, m.top() + 80);
}

void TFstock1::FormCreate() { MColorBox1->irocopy(canvas_.Pen_color); }

void TFstock1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous show event comes from the window system, for instance when a minimised window
    // is restored. Decoding the fields again then would throw away what the user has set but not
    // yet confirmed.
    if (!e->spontaneous())
        FormActivate();
}

void TFstock1::FormActivate()
{
    // Title and check box depend on the mode, which is known only now and not in the constructor.
    if (Ryzu_han) {
        setWindowTitle(QStringLiteral("図形読込み時の設定"));
        CheckBox1->hide();
        SStock_set = fields_.ryzukei_set ? *fields_.ryzukei_set : 0;
    } else {
        SStock_set = fields_.Stock_set ? *fields_.Stock_set : 0;
    }
    // The code is taken apart as decimal text. 213201 reads as treatment items 1 and 0 (stored
    // 1-based), pen index 3, line type index 2, then "01" for the scale switch, which is on. A
    // position that gives no number counts as 1.
    const QString code = QString::number(SStock_set);
    auto digit = [&code](int at, int n) { return StrToIntDef(code.mid(at, n), 1); };
    RadioGroup2->SetItemIndex(ItemOrFirst(digit(0, 1) - 1, RadioGroup2->Count()));
    RadioGroup1->SetItemIndex(ItemOrFirst(digit(1, 1) - 1, RadioGroup1->Count()));
    MColorBox1->setCurrentIndex(ItemOrFirst(digit(2, 1), MColorBox1->count()));
    LineBox1->setCurrentIndex(ItemOrFirst(digit(3, 1), LineBox1->count()));
    if (!Ryzu_han)
        CheckBox1->setChecked(digit(4, 2) != 0);
    // Set here as well, since RadioGroup1Click answers only to the group's Clicked signal and the
    // item was just set by code.
    RadioGroup8->setEnabled(!Ryzu_han && RadioGroup1->ItemIndex() == 0);

    RadioGroup8->SetItemIndex(FactorIndex(fields_.Stock_Mozi_bai ? *fields_.Stock_Mozi_bai : 1.0));
}

void TFstock1::RadioGroup1Click()
{
    RadioGroup8->setEnabled(!Ryzu_han && RadioGroup1->ItemIndex() == 0);
}

int32_t TFstock1::Code() const
{
    // The digits one after the other: treatments, pen, line type, a 0 and
    // the scale switch.
    const QString code = QString::number(RadioGroup2->ItemIndex() + 1) +
                         QString::number(RadioGroup1->ItemIndex() + 1) +
                         QString::number(MColorBox1->currentIndex()) +
                         QString::number(LineBox1->currentIndex()) + u'0' +
                         QString::number(CheckBox1->isChecked() ? 1 : 0);
    // The inverse of FormActivate: items 1 and 0, pen index 3, line type 2 and a checked box give
    // "213201". A box without a current item contributes "-1", which makes the text no number; the
    // result is then 110000, the first item everywhere and the switch off.
    return StrToIntDef(code, 110000);
}

void TFstock1::Button1Click()
{
    SStock_set = Code();
    // Only the active mode's field is written; the other mode's code stays as it was.
    if (int32_t* field = Ryzu_han ? fields_.ryzukei_set : fields_.Stock_set)
        *field = SStock_set;
    // With another text treatment the stored factor is left alone. Both modes come through here,
    // so in own-figure mode the item shown in the disabled group is written back too.
    if (RadioGroup1->ItemIndex() == 0 && fields_.Stock_Mozi_bai) {
        const int i = RadioGroup8->ItemIndex();
        *fields_.Stock_Mozi_bai = i >= 0 && i < kStockTextFactorCount ? kStockTextFactors[i] : 1.0;
    }
    accept();
}

void TFstock1::Button2Click() { reject(); }

void TFstock1::Button3Click()
{
    // The button is already disabled in this case; the test also covers a direct call.
    if (!writable_)
        return;
    // Only the code is registered, under the key of the active mode. The text size factor is not
    // part of it and is not written.
    SStock_set = Code();
    platform::IniFile ini(platform::ProgramSettingsFile());
    ini.writeString(QStringLiteral("dmenu"),
                    Ryzu_han ? QStringLiteral("Ryzukei_set") : QStringLiteral("Stock_set"),
                    QString::number(SStock_set));
    SaveSettingsFile(ini);
}

} // namespace ui
