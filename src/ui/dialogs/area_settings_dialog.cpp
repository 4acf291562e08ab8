/*
 * Shows the area settings held in the global record RFirstData22 and, on OK, stores them back
 * there and in the settings file. The constructor lays the common fields beside a two-tab control,
 * hides the tab not asked for and ends with FormCreate, so a constructed dialog is filled and
 * ready for exec. OKClick checks the input, stores it in the record, calls KList_Hozon and closes,
 * in that order. KList_Hozon reads the record and not the controls, so it is of use only after the
 * record has been filled.
 */
#include "ui/dialogs/area_settings_dialog.h"

#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "model/main_settings_records.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/picker_boxes.h"
#include "ui/controls/text_style_items.h"
#include "ui/dialogs/dialog_choice_fields.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/popup_dialog.h"
#include "ui/dialogs/settings_file_save.h"
#include "ui/mainwindow/klist_file.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace ui {

namespace {

constexpr int kAreaStyles = 60;
constexpr int kAreaPens = 9;
// Stored by OKClick when the text of the table height does not read as a number.
constexpr double kDefaultRowHeight = 5.5;

// Item i of the list stands for pen i + 1, so pen 3 is shown by selecting index 2. FormCreate and
// OKClick convert between the two.
QComboBox* AreaPenList(QWidget* parent)
{
    auto* list = new QComboBox(parent);
    for (int i = 1; i <= kAreaPens; ++i)
        list->addItem(QString::number(i));
    return list;
}

// The label becomes a child of the field's parent, so the field must already have been created on
// the page that owns the grid.
void AreaRow(QGridLayout* g, int row, const QString& caption, QWidget* field)
{
    g->addWidget(new QLabel(caption, field->parentWidget()), row, 0);
    g->addWidget(field, row, 1);
}

// A value shown in a calculating box and committed to its history.
void AreaBoxValue(TComboCalc& box, const QString& text)
{
    box.setEditText(text);
    box.Atai_Set();
}

} // namespace

// The canvas is kept by reference and must outlive the dialog. It is read for its text styles
// only.
TSokuset::TSokuset(QWidget* owner, const TcadBox& canvas, int page, bool writable)
    : QDialog(owner), canvas_(canvas), writable_(writable)
{
    setWindowTitle(QStringLiteral("求積設定"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* common = new QWidget(this);
    auto* g = new QGridLayout(common);
    g->setContentsMargins(0, 0, 0, 0);
    ComboBox1 = MakeChoiceList(common, {u" mm", u" m"});
    ComboBox2 = MakeChoiceList(common, {u" 0", u" 0.0", u" 0.00", u" 0.000"});
    ComboCalc1 = new TComboCalc(common);
    ComboCalc1->Fseisu = true;
    ComboCalc1->Fzerokyohi = true;
    // Stays empty here, because its items come from the canvas styles that FormCreate reads.
    ComboBox3 = new QComboBox(common);
    ComboCalc2 = new TComboCalc(common);
    ComboCalc2->addItems({QStringLiteral("5"), QStringLiteral("5.5"), QStringLiteral("6"),
                          QStringLiteral("6.5"), QStringLiteral("7")});
    Edit1 = new QLineEdit(common);
    ComboBox7 = MakeChoiceList(common, {u"切り捨て", u"切り上げ", u"四捨五入"});
    AreaRow(g, 0, QStringLiteral("単位"), ComboBox1);
    AreaRow(g, 1, QStringLiteral("小数点以下桁数"), ComboBox2);
    AreaRow(g, 2, QStringLiteral("符号開始NO(数字)"), ComboCalc1);
    AreaRow(g, 3, QStringLiteral("出力文字NO"), ComboBox3);
    AreaRow(g, 4, QStringLiteral("表の高さ(図寸)"), ComboCalc2);
    AreaRow(g, 5, QStringLiteral("座標面積用符号名称"), Edit1);
    AreaRow(g, 6, QStringLiteral("丸め処理"), ComboBox7);
    // MakeChoiceGroup hands back the framed widget for the grid and sets RadioGroup2 through its
    // last argument. The frame spans both the label and the field column.
    g->addWidget(MakeChoiceGroup(common, u"座標求積出力指定", {u"数学座標", u"測量座標"},
                                 RadioGroup2),
                 7, 0, 1, 2);

    // The site tab has to be added before the floor tab: SitePage and FloorPage, 0 and 1, are used
    // below directly as tab indexes.
    PageControl1 = new QTabWidget(this);
    auto* site = new QWidget(PageControl1);
    PageControl1->addTab(site, QStringLiteral("敷地面積出力設定"));
    auto* sg = new QGridLayout(site);
    LineBox1 = MakeLineTypeBox(site);
    LineBox2 = MakeLineTypeBox(site);
    ComboBox4 = AreaPenList(site);
    ComboBox5 = AreaPenList(site);
    ComboBox6 = AreaPenList(site);
    AreaRow(sg, 0, QStringLiteral("三斜弦・ヘロン線種"), LineBox1);
    AreaRow(sg, 1, QStringLiteral("三斜矢線種"), LineBox2);
    sg->addWidget(MakeChoiceGroup(site, u"三斜求積の弦線出力（要素毎）",
                                 {u"矢線のみ出力", u"弦矢共出力する"}, RadioGroup1),
                  2, 0, 1, 2);
    AreaRow(sg, 3, QStringLiteral("線色No"), ComboBox4);
    AreaRow(sg, 4, QStringLiteral("符号円線色No"), ComboBox5);
    AreaRow(sg, 5, QStringLiteral("表線色No"), ComboBox6);
    CheckBox1 = new QCheckBox(QStringLiteral("表結果をクリップボードに出力する"), site);
    sg->addWidget(CheckBox1, 6, 0, 1, 2);
    sg->setRowStretch(7, 1);
    auto* floor = new QWidget(PageControl1);
    PageControl1->addTab(floor, QStringLiteral("床面積出力設定"));
    auto* fv = new QVBoxLayout(floor);
    fv->addWidget(new QLabel(QStringLiteral("線色は、現在選択の線色に準じます。"), floor));
    fv->addStretch();
    // Every page value except FloorPage counts as SitePage. That keeps shown at 0 or 1, so 1 -
    // shown is the index of the other tab: with shown = 1, tab 0 is hidden.
    const int shown = page == FloorPage ? FloorPage : SitePage;
    PageControl1->setCurrentIndex(shown);
    PageControl1->setTabVisible(1 - shown, false);

    // The result of OKClick is not used here. A refused OK keeps the dialog open simply because
    // done is not reached.
    const ClosingButtons closing = MakeClosingButtons(
        *this, false, Button1, Button2, [this] { OKClick(); }, [this] { CancelClick(); });
    // The settings of every output beside those of the page shown: one
    // column above the other would be taller than a small screen.
    auto* columns = new QHBoxLayout;
    columns->addWidget(common, 0, Qt::AlignTop);
    columns->addWidget(PageControl1, 1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(columns);
    v->addLayout(closing.row);
    // Comes last, since FormCreate writes to every input control created above.
    FormCreate();
}

// Copies the record into the controls. A new setting needs a line here, one in OKClick and one in
// KList_Hozon, or it is not shown, taken over or kept.
void TSokuset::FormCreate()
{
    // Emptied first, so that a second call does not list the styles twice.
    ComboBox3->clear();
    ComboBox3->addItems(TextStyleItems(canvas_.FMyMoziRetu, kAreaStyles,
                                       QStringLiteral("No%-4d  W=%1.1f  H=%1.1f  間隔=%1.1f mm")));
    ComboBox3->setCurrentIndex(0);
    const RFirstData22Record& r = RFirstData22;
    ShowChoiceIndex(*ComboBox2, r.Sikichi_hyouziketa);
    ShowChoiceIndex(*ComboBox1, r.Sikichi_tani);
    AreaBoxValue(*ComboCalc1, QString::number(r.SMen_Ban));
    // Line types, pens and the text style are stored counting from 1, while list items count from
    // 0: a stored 1 selects item 0. Units, decimals, rounding and the two radio choices are stored
    // as the index itself.
    ShowChoiceIndex(*LineBox2, r.SYa_Typ - 1);
    ShowChoiceIndex(*LineBox1, r.SGen_Typ - 1);
    ShowChoiceIndex(*RadioGroup1, r.SGen_Hyouzi);
    AreaBoxValue(*ComboCalc2, FloatToStr(r.Sikichi_h));
    Edit1->setText(r.Sikichi_fgo);
    ShowChoiceIndex(*RadioGroup2, r.susiki_zatyp);
    ShowChoiceIndex(*ComboBox4, r.sencol_no - 1);
    ShowChoiceIndex(*ComboBox6, r.hyocol_no - 1);
    ShowChoiceIndex(*ComboBox5, r.enco1_no - 1);
    ShowChoiceIndex(*ComboBox3, r.str_no - 1);
    CheckBox1->setChecked(r.clip_out);
    ShowChoiceIndex(*ComboBox7, r.kiri_age);
}

// Only the sign number can refuse the OK. The other fields fall back to a usable value instead.
bool TSokuset::OKClick()
{
    // Read first: a refused sign number leaves every field as it was.
    const QString signText = ComboCalc1->currentText();
    int32_t sign = 0;
    // A text such as "1.5" is no whole number and ends here, before the record has been touched.
    // The box gets the focus back so that the user can correct it.
    if (!TryStrToInt(signText, sign)) {
        platform::MessageDlg(NotAnIntegerMessage(signText), platform::MsgKind::Error,
                             platform::MbOK);
        FocusBoxForCorrection(*ComboCalc1);
        return false;
    }
    // The box refuses 0 as it does on Enter.
    if (sign == 0)
        sign = 1;
    // A height that cannot be read is replaced without a message, so an empty box stores 5.5.
    double height = 0;
    if (!TryStrToFloat(ComboCalc2->currentText(), height))
        height = kDefaultRowHeight;

    RFirstData22Record& r = RFirstData22;
    // The last argument is the present value, which stays when nothing is selected. The number
    // before it undoes the offset of FormCreate: 0 for values stored as an index, 1 for those
    // counted from 1, so the third pen item, index 2, is stored as 3.
    r.Sikichi_hyouziketa = ChoiceIndexOr(*ComboBox2, 0, r.Sikichi_hyouziketa);
    r.Sikichi_tani = ChoiceIndexOr(*ComboBox1, 0, r.Sikichi_tani);
    r.SMen_Ban = sign;
    r.SYa_Typ = ChoiceIndexOr(*LineBox2, 1, r.SYa_Typ);
    r.SGen_Typ = ChoiceIndexOr(*LineBox1, 1, r.SGen_Typ);
    r.SGen_Hyouzi = ChoiceIndexOr(*RadioGroup1, r.SGen_Hyouzi);
    r.Sikichi_h = height;
    r.Sikichi_fgo = Edit1->text();
    r.susiki_zatyp = ChoiceIndexOr(*RadioGroup2, r.susiki_zatyp);
    r.sencol_no = ChoiceIndexOr(*ComboBox4, 1, r.sencol_no);
    r.hyocol_no = ChoiceIndexOr(*ComboBox6, 1, r.hyocol_no);
    r.enco1_no = ChoiceIndexOr(*ComboBox5, 1, r.enco1_no);
    r.str_no = ChoiceIndexOr(*ComboBox3, 1, r.str_no);
    r.clip_out = CheckBox1->isChecked();
    r.kiri_age = ChoiceIndexOr(*ComboBox7, 0, r.kiri_age);
    // Runs after the last assignment to the record, from which it takes its values. The dialog
    // closes whatever the result is, and the record in memory holds the new settings.
    KList_Hozon();
    done(QDialog::Accepted);
    return true;
}

// Can be called without the dialog being closed, as it depends on the record and the write flag
// alone.
bool TSokuset::KList_Hozon()
{
    if (!writable_)
        return false;
    const RFirstData22Record& r = RFirstData22;
    platform::IniFile ini(platform::ProgramFolder() + QLatin1String(KListFileName));
    // Only the sign name and the start number go to the first section. All the other settings go
    // to the second.
    const QString site = QStringLiteral("sikichidata"), area = QStringLiteral("Skobarikei");
    ini.writeString(site, QStringLiteral("fugo"), r.Sikichi_fgo);
    ini.writeString(site, QStringLiteral("kaisi_no"), QString::number(r.SMen_Ban));
    // The settings that are plain whole numbers, paired with their keys and written as decimal
    // text by the loop below. The keys are the file's format: renaming one would leave the value
    // stored under the old key unread.
    const std::pair<const char*, int> integers[] = {
        {"keta", r.Sikichi_hyouziketa}, {"tani", r.Sikichi_tani},   {"ya_syu", r.SYa_Typ},
        {"gen_syu", r.SGen_Typ},        {"gen_hyozi", r.SGen_Hyouzi}, {"za_type", r.susiki_zatyp},
        {"sencol_no", r.sencol_no},     {"hyoucol_no", r.hyocol_no}, {"encol_no", r.enco1_no},
        {"moji_no", r.str_no}};
    for (const auto& [key, value] : integers)
        ini.writeString(area, QLatin1String(key), QString::number(value));
    // Written with the same FloatToStr that fills the box, so the file and the dialog show the
    // height in the same form.
    ini.writeString(area, QStringLiteral("hyou_h"), FloatToStr(r.Sikichi_h));
    ini.writeString(area, QStringLiteral("clip_out"), r.clip_out ? QStringLiteral("1") : QStringLiteral("0"));
    ini.writeString(area, QStringLiteral("kiri_age"), QString::number(r.kiri_age));
    return SaveSettingsFile(ini);
}

// Needs no undoing, since the controls reach the record only in OKClick.
void TSokuset::CancelClick() { done(QDialog::Rejected); }

} // namespace ui
