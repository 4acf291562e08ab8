/*
 * Shows ten options of a caller's henset_data in a modal dialog and hands them back, either to the
 * running program or to the settings file. The constructor builds the controls and ends in
 * FormCreate, which fills the lists; the show event then runs FormActivate, which sets the
 * controls from the referenced Henkeiset_. Values() reads the controls back into a fresh struct,
 * and both OK and the register button start from it. The text base point takes its own path: the
 * picker's order differs from the anchor numbers, so M_kiten holds the anchor and a table
 * translates.
 */
#include "ui/dialogs/parametric_settings_dialog.h"

#include "canvas/tcadbox.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "ui/controls/picker_boxes.h"
#include "ui/controls/text_style_items.h"
#include "ui/dialogs/basic_settings/page_controls.h"
#include "ui/dialogs/dialog_choice_fields.h"
#include "ui/dialogs/settings_file_save.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <iterator>

namespace ui {

namespace {

// The anchor of the text base point of each picker item; the items go
// column by column from the left, each column from the top.
constexpr int kAnchorOfItem[] = {7, 8, 0, 5, 6, 1, 4, 3, 2};
// Taken from the table, so the range check, the search and the number of picker rows all follow
// it.
constexpr int kItems = static_cast<int>(std::size(kAnchorOfItem));

// The text styles offered: 1-60 (style 0 is not).
constexpr int kParametricTextStyles = 60;
constexpr int kTextListWidth = 240;

const QString kParametricSection = QStringLiteral("henkeizukei_set");

// The group's item, or `kept` while none is chosen.
uint8_t ItemOr(const BasicRadioGroup* g, uint8_t kept)
{
    // A group without a choice gives a negative index; cast to a byte, -1 would become 255, so it
    // is tested before the cast.
    const int i = g->ItemIndex();
    return i >= 0 ? static_cast<uint8_t>(i) : kept;
}

} // namespace

// The range test comes first because a combo box without a selection reports -1, which must not
// index the table. Item 2 (bottom of the first column) gives anchor 0, item 8 gives 2, and item 9
// gives -1.
int TFPraset1::AnchorOfItem(int item)
{
    return item >= 0 && item < kItems ? kAnchorOfItem[item] : -1;
}

// The inverse of AnchorOfItem, by searching the table. Each of the numbers 0-8 stands there once,
// so the first match is the only one: anchor 0 gives item 2, anchor 8 gives item 1.
int TFPraset1::ItemOfAnchor(int anchor)
{
    for (int i = 0; i < kItems; ++i)
        if (kAnchorOfItem[i] == anchor)
            return i;
    return -1;
}

// Henkeiset is kept as a reference and read again on showing and in Values(), so the caller's
// struct and the canvas must outlive the dialog. The widgets are children of the dialog, which
// deletes them.
TFPraset1::TFPraset1(QWidget* owner, const TcadBox& canvas, henset_data& Henkeiset,
                     bool writable)
    : QDialog(owner), canvas_(canvas), Henkeiset_(Henkeiset), writable_(writable)
{
    setWindowTitle(QStringLiteral("変形図形の作成設定"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    const QString keep = QStringLiteral("属性のまま作成");
    RadioGroup2 = new BasicRadioGroup(QStringLiteral("線色属性処理"),
                                      {keep, QStringLiteral("表示属性で作成"),
                                       QStringLiteral("指定線色で作成")},
                                      this);
    RadioGroup3 = new BasicRadioGroup(QStringLiteral("線種属性処理"),
                                      {keep, QStringLiteral("表示属性で作成"),
                                       QStringLiteral("指定線種で作成")},
                                      this);
    RadioGroup4 = new BasicRadioGroup(QStringLiteral("文字処理"),
                                      {keep, QStringLiteral("任意文字で作成"),
                                       QStringLiteral("指定文字ＮＯで作成")},
                                      this);
    RadioGroup1 = new BasicRadioGroup(QStringLiteral("数値丸め処理"),
                                      {QStringLiteral("そのまま作成"),
                                       QStringLiteral("数値を丸めて作成")},
                                      this);
    RadioGroup5 = new BasicRadioGroup(QStringLiteral("数値ﾀｲﾌﾟ"),
                                      {QStringLiteral("実寸で作成"), QStringLiteral("図寸で作成")},
                                      this);
    RadioGroup6 = new BasicRadioGroup(QStringLiteral("ﾚｲﾔ処理"),
                                      {keep, QStringLiteral("無指定で作成")}, this);

    MColorBox1 = MakePenBox(this);
    LineBox1 = MakeLineTypeBox(this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setMaxVisibleItems(16);
    ComboBox1->setMinimumWidth(110);
    // The list is wider than the box, so that every style reads whole.
    ComboBox1->view()->setMinimumWidth(kTextListWidth);
    CombopiBox1 = new TCombopiBox(this);
    // The items get a blank as text; what counts here is their index, which AnchorOfItem turns
    // into an anchor number.
    for (int i = 0; i < kItems; ++i)
        CombopiBox1->addItem(QStringLiteral(" "));
    CombopiBox1->setMaxVisibleItems(kItems);
    CombopiBox1->setFixedWidth(44);
    // Connected after the items are added, so filling the list cannot reach CombopiBox1Change.
    CombopiBox1->OnChange = [this](QObject*) { CombopiBox1Change(); };

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    // A push button in a dialog is auto-default, so it would take over Enter while focused.
    // Switching that off here and on Button3 leaves Enter to OK.
    Button2->setAutoDefault(false);
    Button3 = new QPushButton(QStringLiteral("上記設定を新規立上り設定に登録"), this);
    Button3->setAutoDefault(false);
    // Registering writes the settings file: offered only where it may be
    // written.
    Button3->setEnabled(writable_);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });

    auto* given = new QGridLayout;
    given->addWidget(new QLabel(QStringLiteral("指定線色"), this), 0, 0);
    given->addWidget(MColorBox1, 0, 1);
    given->addWidget(new QLabel(QStringLiteral("指定線種"), this), 1, 0);
    given->addWidget(LineBox1, 1, 1);
    given->addWidget(new QLabel(QStringLiteral("指定文字"), this), 2, 0);
    given->addWidget(ComboBox1, 2, 1);
    given->addWidget(new QLabel(QStringLiteral("文字基点出力位置"), this), 3, 0);
    given->addWidget(CombopiBox1, 3, 1, Qt::AlignLeft);

    auto* left = new QVBoxLayout;
    left->addWidget(RadioGroup2);
    left->addWidget(RadioGroup3);
    left->addWidget(RadioGroup4);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(RadioGroup1);
    right->addWidget(RadioGroup5);
    right->addWidget(RadioGroup6);
    right->addLayout(given);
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
    // The layout dictates the window's size, so the user cannot resize it.
    v->setSizeConstraint(QLayout::SetFixedSize);

    // Has to come last: it fills MColorBox1 and ComboBox1, which must exist by then.
    FormCreate();
}

void TFPraset1::FormCreate()
{
    MColorBox1->irocopy(canvas_.Pen_color);
    // The list starts at style 1, so row 0 is style 1 and row 59 is style 60. FormActivate relies
    // on this when it subtracts 1.
    ComboBox1->addItems(TextStyleItems(canvas_.FMyMoziRetu, kParametricTextStyles,
                                       QStringLiteral("%-4d  W=%-3.1f  H=%-3.1f  間隔=%-3.1fmm")));
    ComboBox1->setCurrentIndex(0);
    // Opens the gate in FormActivate, which returns at once while this is false.
    Active_han = true;
}

void TFPraset1::PlaceAt(QPoint cursor)
{
    // The position depends on the width, so the size has to be settled before the move. With a
    // width of 500 and the cursor at (800, 300), the left edge goes to 800 - 500 + 150 = 450 and
    // the top to 320.
    adjustSize();
    move(cursor.x() - frameGeometry().width() + 150, cursor.y() + 20);
}

void TFPraset1::showEvent(QShowEvent* e)
{
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Loading the controls again then would throw away what the user has changed so far.
    QDialog::showEvent(e);
    if (!e->spontaneous())
        FormActivate();
}

void TFPraset1::FormActivate()
{
    if (!Active_han)
        return;
    const henset_data& h = Henkeiset_;
    RadioGroup2->SetItemIndex(h.sencolSyori);
    RadioGroup3->SetItemIndex(h.sentypSyori);
    RadioGroup4->SetItemIndex(h.mozinoSyori);
    RadioGroup1->SetItemIndex(h.marumeSyori);
    RadioGroup5->SetItemIndex(h.suchiSyori);
    RadioGroup6->SetItemIndex(h.leiyaSyori);
    // Pens, line types and text styles count from 1, the rows from 0: pen 5 selects row 4. A
    // stored 0 gives -1, which in a Qt combo box means no selection.
    MColorBox1->setCurrentIndex(h.siteicol_no - 1);
    LineBox1->setCurrentIndex(h.siteityp_no - 1);
    ComboBox1->setCurrentIndex(h.siteimozi_no - 1);
    // A stored anchor outside 0-8 has no item, so the picker stays where it is.
    if (const int item = ItemOfAnchor(h.mozikiten_no); item >= 0)
        CombopiBox1->setCurrentIndex(item);
    // Assigned directly and after the picker is set, so M_kiten ends up with the stored number
    // even when no item matches it. Such a number goes back unchanged unless the user picks an
    // item.
    M_kiten = h.mozikiten_no;
}

void TFPraset1::CombopiBox1Change()
{
    // Without a current item the anchor is -1 and the previous M_kiten stands. Choosing item 3,
    // for example, sets it to 5.
    if (const int anchor = AnchorOfItem(CombopiBox1->currentIndex()); anchor >= 0)
        M_kiten = anchor;
}

// Builds a new struct and leaves Henkeiset_ alone, so it can be called at any time. The stored
// values serve as fallbacks for controls without a choice.
henset_data TFPraset1::Values() const
{
    const henset_data& was = Henkeiset_;
    henset_data h;
    h.sencolSyori = ItemOr(RadioGroup2, was.sencolSyori);
    h.sentypSyori = ItemOr(RadioGroup3, was.sentypSyori);
    h.mozinoSyori = ItemOr(RadioGroup4, was.mozinoSyori);
    h.marumeSyori = ItemOr(RadioGroup1, was.marumeSyori);
    h.suchiSyori = ItemOr(RadioGroup5, was.suchiSyori);
    h.leiyaSyori = ItemOr(RadioGroup6, was.leiyaSyori);
    // The 1 is the counterpart of the subtraction in FormActivate: row 4 of the pen box stands for
    // pen 5.
    h.siteicol_no = ChoiceIndexOr(*MColorBox1, 1, was.siteicol_no);
    h.siteityp_no = ChoiceIndexOr(*LineBox1, 1, was.siteityp_no);
    h.siteimozi_no = ChoiceIndexOr(*ComboBox1, 1, was.siteimozi_no);
    // Taken from M_kiten and not from the picker's index, which is a position in the list and not
    // an anchor number.
    h.mozikiten_no = static_cast<uint8_t>(M_kiten);
    return h;
}

void TFPraset1::Button1Click()
{
    // Stored before the dialog closes, so the caller finds the new values as soon as exec()
    // returns.
    Henkeiset_ = Values();
    accept();
}

// The controls hold copies, so nothing has to be undone.
void TFPraset1::Button2Click() { reject(); }

void TFPraset1::Button3Click()
{
    // Repeats the condition that disables the button, because this method is public and can be
    // called without a click.
    if (!writable_)
        return;
    // Read from the controls, so choices not yet confirmed by OK are registered too.
    const henset_data h = Values();
    platform::IniFile ini(platform::ProgramSettingsFile());
    const std::pair<const char*, uint8_t> values[] = {
        {"sencolSyori", h.sencolSyori},   {"sentypSyori", h.sentypSyori},
        {"mozinoSyori", h.mozinoSyori},   {"marumeSyori", h.marumeSyori},
        {"suchiSyori", h.suchiSyori},     {"leiyaSyori", h.leiyaSyori},
        {"siteicol_no", h.siteicol_no},   {"siteityp_no", h.siteityp_no},
        {"siteimozi_no", h.siteimozi_no}, {"mozikiten_no", h.mozikiten_no},
    };
    // Each key is the field's own name and each value plain decimal text. QString::number promotes
    // the byte to an int, so 5 is written as the digit "5" and not as a character code.
    for (const auto& [key, value] : values)
        ini.writeString(kParametricSection, QString::fromLatin1(key), QString::number(value));
    SaveSettingsFile(ini);
}

} // namespace ui
