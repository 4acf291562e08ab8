/*
 * Puts the screen, cursor, drag and view-movement settings into controls and reads them back into
 * a settings record. Fill (from the canvas) and Load (from a record) each pack their source into
 * one Values, and Show spreads it over the controls. Apply collects the controls again and adds
 * what they cannot express, which Show has kept in members. Show therefore has to run before
 * Apply, or those members still hold their initial values. Nothing here writes to the canvas.
 */
#include "ui/dialogs/basic_settings/screen_page.h"

#include "canvas/tcadbox.h"
#include "model/basic_settings_file.h"
#include "kernel/parse.h"
#include "ui/controls/value_edit.h"
#include "ui/dialogs/basic_settings/colour_box.h"
#include "ui/dialogs/dialog_number_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

namespace {

constexpr int32_t kDragDefault = 60;

// Turns the text of a drag box into a distance. Text that TryStrToInt refuses gives 60, while a
// parsed number is returned as it is: "25" gives 25 and "0" gives 0.
int32_t DragDistance(const QString& text)
{
    int32_t v = 0;
    return TryStrToInt(text, v) ? v : kDragDefault;
}

ColourBox* AddColourRow(QFormLayout* form, const char* caption)
{
    // The box takes its parent from the form, so the form must already be set on a widget when a
    // row is added.
    auto* b = new ColourBox(form->parentWidget());
    b->setFixedSize(40, 18);
    form->addRow(QString::fromUtf8(caption), b);
    return b;
}

} // namespace

// What the page shows, from the canvas or from a settings record.
struct ScreenPage::Values {
    // Fill and Load initialise this struct by position, so the order of the members is a contract
    // with both lists. Several neighbours share a type, and swapping two of them would still
    // compile but send values to the wrong controls.
    int32_t ringHan;
    TColor ring, background, select, select2, select3, select4, grid1, grid2;
    int32_t drag1, drag2;
    bool dragMenu, upSelect;
    int32_t wheelTyp, wheelRate, keyRate;
    bool dots, reverse, sparse;
};

ScreenPage::ScreenPage(BasicSettingsWork& work, QWidget* parent) : QWidget(parent), work_(work)
{
    // The item index is what Apply stores in RingHan: 0 for the first caption, 2 for the last.
    // Another order would change what existing records select.
    RadioGroup4 = new BasicRadioGroup(
        QStringLiteral("ｶ-ｿﾙ指定"),
        {QStringLiteral("ｸﾛｽﾗｲﾝを表示しない"), QStringLiteral("範囲選択時のみｸﾛｽﾗｲﾝ表示"),
         QStringLiteral("常時ｸﾛｽﾗｲﾝ表示")},
        this);

    auto* colours = new QWidget(this);
    auto* cf = new QFormLayout(colours);
    // The inner widget serves only to hold the form; without its own margins the rows line up with
    // the other controls of the column.
    cf->setContentsMargins(0, 0, 0, 0);
    Shape28 = AddColourRow(cf, "ｸﾛｽﾗｲﾝ表示色");
    Shape21 = AddColourRow(cf, "画面背景色");
    Shape31 = AddColourRow(cf, "範囲選択色");
    Shape32 = AddColourRow(cf, "｢/｣単線･｢□｣ﾗﾊﾞｰﾊﾞﾝﾄﾞ色");
    Shape33 = AddColourRow(cf, "読取用ﾃﾞｰﾀｰ色");
    auto* grid = new QGroupBox(QStringLiteral("ｸﾞﾘｯﾄﾞ表示色"), colours);
    auto* gf = new QFormLayout(grid);
    Shape29 = AddColourRow(gf, "ﾒｲﾝ線色");
    Shape30 = AddColourRow(gf, "ｻﾌﾞ線色");
    cf->addRow(grid);

    auto* drag = new QGroupBox(QStringLiteral("ｺﾏﾝﾄﾞ表示ﾄﾞﾗｯｸ移動量設定"), this);
    auto* dg = new QGridLayout(drag);
    const NumericEditShape digits{false, 3, 0, 3};
    SaEdit11 = MakeNumericEdit(drag, digits);
    SaEdit12 = MakeNumericEdit(drag, digits);
    SaEdit11->setFixedWidth(50);
    SaEdit12->setFixedWidth(50);
    dg->addWidget(new QLabel(QStringLiteral("１段目表示移動量"), drag), 0, 0);
    dg->addWidget(SaEdit11, 0, 1);
    dg->addWidget(new QLabel(QStringLiteral("ﾄﾞｯﾄ"), drag), 0, 2);
    dg->addWidget(new QLabel(QStringLiteral("１段目から２段目表示までの移動量"), drag), 1, 0);
    dg->addWidget(SaEdit12, 1, 1);
    dg->addWidget(new QLabel(QStringLiteral("ﾄﾞｯﾄ"), drag), 1, 2);
    SpeedButton12 = new QPushButton(QStringLiteral("既定値に戻す"), drag);
    dg->addWidget(SpeedButton12, 2, 0);
    connect(SpeedButton12, &QAbstractButton::clicked, this, &ScreenPage::SpeedButton12Click);

    CheckBox9 = new QCheckBox(QStringLiteral("拡張ﾄﾞﾗｯｸﾞ機能を使用する"), this);
    CheckBox10 = new QCheckBox(QStringLiteral("両ﾎﾞﾀﾝ上ﾄﾞﾗｯｸﾞで線選択ﾌｫ-ﾑを表示する"), this);

    auto* mouse = new QWidget(this);
    auto* mf = new QFormLayout(mouse);
    mf->setContentsMargins(0, 0, 0, 0);
    ComboBox21 = MakeChoiceBox({QStringLiteral("クリック毎に、拡大縮小→上下→左右切替"),
                                QStringLiteral("拡大縮小固定")},
                               mouse);
    ComboBox22 = MakeChoiceBox(NumberItems(1, 7), mouse);
    ComboBox23 = MakeChoiceBox(NumberItems(1, 7), mouse);
    mf->addRow(QStringLiteral("中ボタンクリック設定 "), ComboBox21);
    mf->addRow(QStringLiteral("スクロール拡大縮小率"), ComboBox22);
    mf->addRow(QStringLiteral("矢印キー移動率"), ComboBox23);
    CheckBox11 = new QCheckBox(QStringLiteral("縮小時に点を表示する       "), this);
    CheckBox16 = new QCheckBox(QStringLiteral("スクロール拡大縮小逆転"), this);
    CheckBox17 = new QCheckBox(QStringLiteral("縮小時には、補助線等の空き間隔を広げて作画する "), this);

    // Both columns are created without a parent; addLayout below hands them to the page's own
    // layout, which then owns them.
    auto* left = new QVBoxLayout;
    left->addWidget(RadioGroup4);
    left->addWidget(colours);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(drag);
    right->addWidget(CheckBox9);
    right->addWidget(CheckBox10);
    right->addWidget(mouse);
    right->addWidget(CheckBox11);
    right->addWidget(CheckBox16);
    right->addWidget(CheckBox17);
    right->addStretch();
    auto* h = new QHBoxLayout(this);
    h->addLayout(left);
    h->addLayout(right);

    // These members are built before the combo boxes exist, so they can be tied to them only here.
    // Show and Apply reach the three boxes through them, so this must happen before either is
    // called.
    wheelTyp_ = StoredChoice(ComboBox21, 0);
    wheelRate_ = StoredChoice(ComboBox22, 0);
    keyRate_ = StoredChoice(ComboBox23, 0);
}

void ScreenPage::SpeedButton12Click()
{
    // Only the text of the boxes changes here; the record gets the two distances when Apply parses
    // them.
    SaEdit11->setText(QString::number(kDragDefault));
    SaEdit12->setText(QString::number(kDragDefault));
}

void ScreenPage::Show(const Values& v)
{
    // The raw number is kept beside the radio group because the group can only express its own
    // items; Apply falls back on it.
    keptRing_ = v.ringHan;
    RadioGroup4->SetItemIndex(v.ringHan);
    Shape28->SetColour(v.ring);
    Shape21->SetColour(v.background);
    Shape31->SetColour(v.select);
    Shape32->SetColour(v.select2);
    Shape33->SetColour(v.select3);
    // Kept in a member so that Apply can write the same colour back.
    sentakucol4_ = v.select4;
    Shape29->SetColour(v.grid1);
    Shape30->SetColour(v.grid2);
    SaEdit11->setText(QString::number(v.drag1));
    SaEdit12->setText(QString::number(v.drag2));
    CheckBox9->setChecked(v.dragMenu);
    CheckBox10->setChecked(v.upSelect);
    wheelTyp_.Show(v.wheelTyp);
    wheelRate_.Show(v.wheelRate);
    keyRate_.Show(v.keyRate);
    CheckBox11->setChecked(v.dots);
    CheckBox16->setChecked(v.reverse);
    CheckBox17->setChecked(v.sparse);
}

void ScreenPage::Fill()
{
    const TcadBox& c = work_.canvas;
    // The values follow the member order of Values exactly, from ringHan to sparse. A new setting
    // needs its place in the struct, in this list and in the one in Load.
    Show({c.FRing_han, c.FRingcol, c.Color, c.FSentakucol, c.FSentakucol2, c.FSentakucol3,
          c.FSentakucol4, c.FGridcolor1, c.FGridcolor2, c.FDridoL1, c.FDridoL2, c.FDGamen_LR,
          c.FUpsensentaku, c.FWheel_typ, c.FWheel_kasoku, c.Fkey_kasoku, c.FDothyouzi,
          c.Fscl_han, c.Ftensen_mabiki});
}

void ScreenPage::Load(const Tsyoki_data& r)
{
    Show({r.RingHan, r.Ringcol, r.gcolor, r.Sentakucol, r.Sentakucol2, r.Sentakucol3,
          r.Sentakucol4, r.Gridcolor1, r.Gridcolor2, r.DridoL1, r.DridoL2, r.DGamen_LR,
          r.Upsensentaku, r.wheel_typ, r.wheel_kasoku, r.key_kasoku, r.Dothyouzi, r.scl_han,
          r.tensen_mabiki});
}

// Nothing on this page can be refused: the drag boxes fall back to 60 when their text is no
// number, and the other controls offer fixed choices or colours.
bool ScreenPage::Check(BasicSettingsRefusal&) { return true; }

void ScreenPage::LoadOlder(const model::OlderBasicSettings& file)
{
    // The other controls keep what they show, so a later Apply combines this background with the
    // settings already on the page.
    Shape21->SetColour(file.background);
}

void ScreenPage::Apply(Tsyoki_data& sd)
{
    sd.gcolor = Shape21->Colour();
    sd.Ringcol = Shape28->Colour();
    const int ring = RadioGroup4->ItemIndex();
    // With no item selected, the number last given to Show survives: if 7 was shown and the index
    // is -1, 7 is written. A selected second item writes 1.
    sd.RingHan = ring < 0 ? keptRing_ : ring;
    sd.Gridcolor1 = Shape29->Colour();
    sd.Gridcolor2 = Shape30->Colour();
    sd.Sentakucol = Shape31->Colour();
    sd.Sentakucol2 = Shape32->Colour();
    sd.Sentakucol3 = Shape33->Colour();
    sd.Sentakucol4 = sentakucol4_;
    // Each box is parsed on its own, so unreadable text in one gives 60 there and leaves the other
    // distance alone.
    sd.DridoL1 = DragDistance(SaEdit11->text());
    sd.DridoL2 = DragDistance(SaEdit12->text());
    sd.DGamen_LR = CheckBox9->isChecked();
    sd.Upsensentaku = CheckBox10->isChecked();
    sd.scl_han = CheckBox16->isChecked();
    sd.Dothyouzi = CheckBox11->isChecked();
    sd.tensen_mabiki = CheckBox17->isChecked();
    sd.wheel_typ = wheelTyp_.Value();
    sd.wheel_kasoku = wheelRate_.Value();
    sd.key_kasoku = keyRate_.Value();
}

} // namespace ui
