/*
 * Collects a timber section, its corner treatment and its drawing settings, and stores them
 * together on OK. The constructor builds two tabs and calls FormCreate, which reads the saved
 * pitch and pens into the global MokuSetData and fills the controls from it. While the dialog is
 * open, SB and SH hold the chosen size; Button1Click checks the input, then fills the canvas's
 * parameters and MokuSetData and saves the settings file. The preview also goes through
 * MokuSetData, borrowing it for one calculation and putting it back.
 */
#include "ui/dialogs/timber_section_dialog.h"

#include "canvas/tcadbox.h"
#include "commands/members/figures/member_figure_object.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "model/main_settings_records.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/controls/picker_boxes.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/member_figure_picture.h"
#include "ui/dialogs/popup_dialog.h"
#include "ui/dialogs/settings_file_save.h"
#include "ui/mainwindow/klist_file.h"
#include "ui/panels/panel_tools.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace {

const QString kTimberSection = QStringLiteral("MokuSet");
// Pens and line types are stored as numbers from 1, so pens 1-10 and line types 1-9 have an item
// in their boxes.
constexpr int kTimberPens = 10, kTimberLineTypes = 9;

// B x H of the standard sizes, in list order.
constexpr float kTimberSizes[TimberSizeCount][2] = {
    {45, 45},   {60, 60},   {90, 90},   {105, 105}, {120, 120}, {135, 135}, {150, 150},
    {105, 120}, {105, 150}, {105, 180}, {105, 210}, {105, 240}, {105, 300}, {120, 150},
    {120, 180}, {120, 210}, {120, 240}, {120, 300}, {150, 180}, {150, 210}, {150, 240},
    {150, 300}, {30, 40},   {33, 40},   {40, 90},   {30, 90},   {30, 105},  {40, 105},
};

QString TimberKListFile() { return platform::ProgramFolder() + QLatin1String(KListFileName); }

// The section of type `type` drawn by the section worker itself, at sizes
// that show its corners.
QPixmap TimberTypePicture(int type, int side)
{
    constexpr double b = 105, h = 105;
    // The section worker takes its type and corner sizes from the global MokuSetData, so the
    // values for the picture are swapped in here. They must be put back before returning, or
    // opening the dialog or clicking a type would change the user's stored settings.
    const RMokuSet kept = MokuSetData;
    MokuSetData.Moku_Type = static_cast<uint8_t>(type);
    MokuSetData.Men_b = MokuSetData.Men_h = 20;
    MokuSetData.Men_L = 30;
    MokuSetData.MPH1 = 13;
    TRRmoziretu2 styles{};
    TBuzaidanmenobj obj(styles, 1);
    {
        // The settings object lives only for this block, so it is destroyed right after the
        // calculation and before MokuSetData is restored.
        const MemberPictureSettings settings;
        obj.Keisan(50, 0, 0, 0, h, b, 0, 0, 0, 0, 0);
    }
    MokuSetData = kept;
    return MemberFigurePicture(obj.BuzaiData(), side);
}

void SelectNumberedItem(QComboBox* box, int number, int count)
{
    // Number 3 selects item 2. A number without an item, such as 0 or 11 among ten pens, leaves
    // the box with nothing selected.
    box->setCurrentIndex(number >= 1 && number <= count ? number - 1 : -1);
}

// The number of the item chosen (item + 1), or `kept` when none is.
uint8_t NumberedItemOf(const QComboBox* box, uint8_t kept)
{
    // Counterpart of SelectNumberedItem: a stored number that has no item leaves the box empty,
    // and OK then writes that same number back instead of replacing it.
    const int i = box->currentIndex();
    return i >= 0 ? static_cast<uint8_t>(i + 1) : kept;
}

} // namespace

QString TFbuzai3::Sunpo_List(int Index)
{
    // An index outside the table gives an empty string, so the table is never read past its ends.
    if (Index < 0 || Index >= TimberSizeCount)
        return QString();
    const float* s = kTimberSizes[Index];
    // The text has the same "B,H" form that FormCreate puts into the size box; index 11 gives
    // "105,240".
    return Format(QStringLiteral("%g,%g"), double(s[0]), double(s[1]));
}

TFbuzai3::TFbuzai3(QWidget* owner, TcadBox& canvas, bool writable)
    : QDialog(owner), canvas_(canvas), writable_(writable)
{
    setWindowTitle(QStringLiteral("木断面入力"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    PageControl1 = new QTabWidget(this);

    // "断面寸法"
    auto* sizes = new QWidget(PageControl1);
    auto* types = new QGroupBox(QStringLiteral("ﾀｲﾌﾟ"), sizes);
    auto* typeRow = new QHBoxLayout(types);
    auto* group = new QButtonGroup(this);
    // The button's place in the array, its id in the group, the type passed to the picture and the
    // stored Moku_Type are all the same number, 0-5. Reordering the buttons would change the
    // meaning of stored types.
    for (size_t i = 0; i < TypeButtons.size(); ++i) {
        auto* b = new QToolButton(types);
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setIconSize(QSize(36, 36));
        b->setIcon(QIcon(TimberTypePicture(static_cast<int>(i), 36)));
        group->addButton(b, static_cast<int>(i));
        typeRow->addWidget(b);
        TypeButtons[i] = b;
    }
    group->setExclusive(true);
    // One type is down from the start, so a stored type outside 0-5, which FormCreate skips,
    // leaves type 0 chosen.
    TypeButtons[0]->setChecked(true);
    // idClicked comes only from a user's click, not from setChecked, which is why FormCreate calls
    // ShowPicture itself.
    connect(group, &QButtonGroup::idClicked, this, [this](int) { ShowPicture(); });

    ComboBCalc1 = new TComboBCalc(sizes);
    ComboBCalc1->setFixedWidth(110);
    for (int i = 0; i < TimberSizeCount; ++i)
        ComboBCalc1->addItem(Sunpo_List(i));
    ComboBCalc1->setMaxVisibleItems(16);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(new QLabel(QStringLiteral(" Ｂ Ｘ H"), sizes));
    sizeRow->addWidget(ComboBCalc1);
    sizeRow->addWidget(new QLabel(QStringLiteral("mm"), sizes));
    sizeRow->addStretch();

    auto* corners = new QGroupBox(QStringLiteral("面取り寸法（mm）"), sizes);
    auto* cg = new QGridLayout(corners);
    ComboBCalc2 = new TComboBCalc(corners);
    ComboBCalc2->setFixedWidth(90);
    ComboBCalc2->setEditText(QStringLiteral("0,0"));
    ComboCalc2 = new TComboCalc(corners);
    ComboCalc2->setFixedWidth(70);
    ComboCalc2->setEditText(QStringLiteral("0"));
    cg->addWidget(new QLabel(QStringLiteral("ｂ X h"), corners), 0, 0);
    cg->addWidget(ComboBCalc2, 0, 1);
    cg->addWidget(new QLabel(QStringLiteral("L oｒ R"), corners), 1, 0);
    cg->addWidget(ComboCalc2, 1, 1);

    Picture = new QLabel(sizes);
    Picture->setFixedSize(132, 132);

    auto* sizesLeft = new QVBoxLayout;
    sizesLeft->addWidget(types);
    sizesLeft->addLayout(sizeRow);
    sizesLeft->addWidget(corners);
    sizesLeft->addStretch();
    auto* sizesPage = new QHBoxLayout(sizes);
    sizesPage->addLayout(sizesLeft);
    sizesPage->addWidget(Picture, 0, Qt::AlignTop);
    PageControl1->addTab(sizes, QStringLiteral("断面寸法"));

    // "設定"
    auto* settings = new QWidget(PageControl1);
    auto* pens = new QGroupBox(QStringLiteral("線色・線種"), settings);
    auto* pg = new QGridLayout(pens);
    // Takes the two member pointers by reference, so each call creates the boxes and also sets the
    // members. The items carry a blank text; only their position counts, as the pen or line type
    // number less one.
    auto penRow = [&](int row, const QString& label, TMColorBox*& colour, TLineBox*& type) {
        colour = new TMColorBox(pens);
        for (int i = 0; i < kTimberPens; ++i)
            colour->addItem(QStringLiteral(" "));
        type = new TLineBox(pens);
        for (int i = 0; i < kTimberLineTypes; ++i)
            type->addItem(QStringLiteral(" "));
        colour->setMinimumWidth(70);
        type->setMinimumWidth(110);
        pg->addWidget(new QLabel(label, pens), row, 0);
        pg->addWidget(colour, row, 1);
        pg->addWidget(type, row, 2);
    };
    penRow(0, QStringLiteral("外周線"), MColorBox1, LineBox1);
    penRow(1, QStringLiteral("ﾊｯﾁ線"), MColorBox2, LineBox2);
    ComboCalc1 = new TComboCalc(pens);
    SetItems(ComboCalc1, {u"0.4", u"0.6", u"0.8", u"1", u"1.2", u"1.4", u"1.6", u"1.8", u"2"});
    ComboCalc1->setFixedWidth(70);
    pg->addWidget(new QLabel(QStringLiteral("ﾊｯﾁﾋﾟｯﾁ（図寸法）"), pens), 2, 0);
    pg->addWidget(ComboCalc1, 2, 1);
    auto* settingsPage = new QVBoxLayout(settings);
    settingsPage->addWidget(pens);
    settingsPage->addStretch();
    PageControl1->addTab(settings, QStringLiteral("設定"));

    const ClosingButtons closing = MakeClosingButtons(
        *this, false, Button1, Button2, [this] { Button1Click(); }, [this] { Button2Click(); });
    auto* v = new QVBoxLayout(this);
    v->addWidget(PageControl1);
    v->addLayout(closing.row);

    connect(ComboBCalc1, &TComboBCalc::clicked, this, [this] { ComboBCalc1Click(); });
    // A released key is handled like a list pick, so that a typed size reaches SB and SH too.
    connect(ComboBCalc1, &TComboBCalc::keyUp, this,
            [this](int&, Qt::KeyboardModifiers) { ComboBCalc1Click(); });
    // Moving the mouse over a number box focuses it and selects its text, so typing replaces the
    // old value. The list type is spelled out because the pointers are of different classes, and b
    // is captured by value because it must outlast the loop.
    for (CalcComboBase* b : std::initializer_list<CalcComboBase*>{ComboBCalc1, ComboBCalc2, ComboCalc2})
        connect(b, &CalcComboBase::mouseEntered, this, [b] {
            b->setFocus(Qt::MouseFocusReason);
            if (QLineEdit* e = b->lineEdit())
                e->selectAll();
        });
    // Connected after both tabs are added, so that adding the first one does not already move the
    // focus.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) { PageControl1Change(); });

    FormCreate();
    setFixedSize(sizeHint());
    LeaveEmptiedBoxesToDialog(*this);
}

void TFbuzai3::PlaceBy(const QWidget* mainWindow) { PlaceByMainWindow(*this, mainWindow, 100); }

void TFbuzai3::FormCreate()
{
    // Must come first: it overwrites the pitch and the pens in MokuSetData, which the boxes below
    // are filled from. The size, the type and the corner values are not in the file and are shown
    // as MokuSetData holds them.
    Settei_Yomikomi();
    Sentaku_Han = false;
    // The last section, handed over again by an OK that leaves the size box
    // alone. The canvas's parameters are left as they are until OK.
    SB = MokuSetData.Moku_B;
    SH = MokuSetData.Moku_H;
    // OK reads the pitch back from this text, so it is kept to three decimals: 0.4 is shown as
    // 0.400, and 0.1234 would be stored as 0.123.
    ComboCalc1->setEditText(Format(QStringLiteral("%2.3f"), MokuSetData.MPH1));
    if (MokuSetData.Moku_Type < TypeButtons.size())
        TypeButtons[MokuSetData.Moku_Type]->setChecked(true);
    SelectNumberedItem(MColorBox1, MokuSetData.gai_col, kTimberPens);
    SelectNumberedItem(LineBox1, MokuSetData.gai_Typ, kTimberLineTypes);
    SelectNumberedItem(MColorBox2, MokuSetData.Nai_col, kTimberPens);
    SelectNumberedItem(LineBox2, MokuSetData.Nai_Typ, kTimberLineTypes);
    ComboCalc2->setEditText(Format(QStringLiteral("%g"), MokuSetData.Men_L));
    // Anser, and Anser_B and Anser_H below, are set along with the text because OK takes the
    // corner values from them and not from the text.
    ComboCalc2->Anser = MokuSetData.Men_L;
    ComboBCalc2->setEditText(Format(QStringLiteral("%g,%g"), MokuSetData.Men_b, MokuSetData.Men_h));
    ComboBCalc2->Anser_B = MokuSetData.Men_b;
    ComboBCalc2->Anser_H = MokuSetData.Men_h;
    MColorBox1->irocopy(canvas_.Pen_color);
    MColorBox2->irocopy(canvas_.Pen_color);
    ComboBCalc1->setEditText(Format(QStringLiteral("%g,%g"), SB, SH));
    ComboBCalc1->Anser_B = SB;
    ComboBCalc1->Anser_H = SH;
    ShowPicture();
}

int TFbuzai3::TypeDown() const
{
    for (size_t i = 0; i < TypeButtons.size(); ++i)
        if (TypeButtons[i]->isChecked())
            return static_cast<int>(i);
    return 0;
}

void TFbuzai3::ShowPicture()
{
    const int side = Picture->width();
    // With a label of 132 pixels the section is drawn 108 wide, starting 12 from the left. That
    // leaves a strip of 24 below for the letter B and one of 12 at the right for H.
    const QPixmap pm = TimberTypePicture(TypeDown(), side - 24);
    QPixmap framed(side, side);
    framed.fill(Qt::white);
    QPainter p(&framed);
    p.drawPixmap(12, 0, pm);
    p.setPen(Qt::black);
    p.drawText(QRect(12, side - 24, side - 24, 24), Qt::AlignCenter, QStringLiteral("B"));
    p.drawText(QRect(side - 12, 0, 12, side - 24), Qt::AlignCenter, QStringLiteral("H"));
    // The painter has to let go of the pixmap before the label takes it.
    p.end();
    Picture->setPixmap(framed);
}

// OK stores SB and SH, not the text of the box, so a new size counts only once it has passed
// through here. The preview is not redrawn, as it shows the type at a fixed 105 x 105.
void TFbuzai3::ComboBCalc1Click()
{
    Stw = Stf = Sr = 0;
    SB = ComboBCalc1->Anser_B;
    SH = ComboBCalc1->Anser_H;
}

void TFbuzai3::PageControl1Change()
{
    if (PageControl1->currentIndex() == 0)
        ComboBCalc1->setFocus(Qt::OtherFocusReason);
    else
        ComboCalc1->setFocus(Qt::OtherFocusReason);
}

bool TFbuzai3::Button1Click()
{
    // A refusal here ends OK before any field is stored and leaves the dialog open.
    if (!TakeTypedValues(*this))
        return false;
    // The pitch first: a refusal leaves everything as it was.
    double pitch = 0;
    if (!ReadRealField(*ComboCalc1->lineEdit(), pitch)) {
        // The pitch box is on the second tab, which has to be in front before the box can take the
        // focus.
        PageControl1->setCurrentIndex(1);
        FocusForCorrection(*ComboCalc1->lineEdit());
        return false;
    }
    // Written as a negation so that a value that is not a number is refused too, along with 0 and
    // negative pitches.
    if (!(pitch > 0)) {
        platform::ShowMessage(QStringLiteral("ピッチを上げて下さい。"));
        PageControl1->setCurrentIndex(1);
        FocusForCorrection(*ComboCalc1->lineEdit());
        return false;
    }
    // All checks are done; nothing below returns early, so the canvas, MokuSetData and the flag
    // change together.
    Sentaku_Han = true;
    RkoteiSun& s = canvas_.SunPo;
    s.SH = SH;
    s.SB = SB;
    s.Stw = Stw;
    s.Stf = Stf;
    s.sr = Sr;
    s.sr2 = Sr2;
    s.Buzaityp = 50;
    RMokuSet& m = MokuSetData;
    // Also kept in MokuSetData, because the next FormCreate takes its starting size from there.
    m.Moku_B = s.SB;
    m.Moku_H = s.SH;
    m.MPH1 = pitch;
    m.Moku_Type = static_cast<uint8_t>(TypeDown());
    m.gai_col = NumberedItemOf(MColorBox1, m.gai_col);
    m.gai_Typ = NumberedItemOf(LineBox1, m.gai_Typ);
    m.Nai_col = NumberedItemOf(MColorBox2, m.Nai_col);
    m.Nai_Typ = NumberedItemOf(LineBox2, m.Nai_Typ);
    m.Men_L = ComboCalc2->Anser;
    m.Men_b = ComboBCalc2->Anser_B;
    m.Men_h = ComboBCalc2->Anser_H;
    // Writes from MokuSetData, so it has to follow the assignments above.
    Settei_Kakikomi();
    accept();
    return true;
}

void TFbuzai3::Button2Click() { reject(); }

void TFbuzai3::Settei_Yomikomi()
{
    const platform::IniFile ini(TimberKListFile());
    RMokuSet& m = MokuSetData;
    // A value that cannot be read as a number becomes 1. The pitch is not checked for its range
    // here; a 0 from the file is shown as it is and refused on OK.
    m.MPH1 = StrToFloatDef(ini.readString(kTimberSection, QStringLiteral("MPH1")), 1.0);
    auto byte = [&](const char* key) {
        const int32_t v = StrToIntDef(ini.readString(kTimberSection, QLatin1String(key)), 1);
        // Clamped before the cast so that a number too large for a byte does not wrap: 300 becomes
        // 255 and -5 becomes 0. Neither has an item, so the box then shows no choice.
        return static_cast<uint8_t>(std::clamp(v, 0, 255));
    };
    m.gai_col = byte("gai_col");
    m.gai_Typ = byte("gai_Typ");
    m.Nai_col = byte("Nai_col");
    m.Nai_Typ = byte("Nai_Typ");
}

void TFbuzai3::Settei_Kakikomi()
{
    // When writing is not allowed, OK still updates MokuSetData, but the next FormCreate reads the
    // pitch and pens from the file again. Only the size, type and corner values carry over.
    if (!writable_)
        return;
    platform::IniFile ini(TimberKListFile());
    const RMokuSet& m = MokuSetData;
    ini.writeString(kTimberSection, QStringLiteral("MPH1"), FloatToStr(m.MPH1));
    ini.writeString(kTimberSection, QStringLiteral("gai_col"), QString::number(m.gai_col));
    ini.writeString(kTimberSection, QStringLiteral("gai_Typ"), QString::number(m.gai_Typ));
    ini.writeString(kTimberSection, QStringLiteral("Nai_col"), QString::number(m.Nai_col));
    ini.writeString(kTimberSection, QStringLiteral("Nai_Typ"), QString::number(m.Nai_Typ));
    SaveSettingsFile(ini);
}

} // namespace ui
