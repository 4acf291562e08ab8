/*
 * Builds the modal dialog that picks a steel section and stores the choice for the member
 * placement. A change of page or series refills a size list from the size tables and selects row
 * Buzaiichi again; the list handlers then copy that row's sizes and name into the dialog's fields.
 * Both output buttons go through Output, which checks typed sizes, writes the fields to
 * canvas_.SunPo and the shared settings, and closes. The connected signals are not sent for
 * changes made by code, so code that sets a page or row must call the handler itself.
 */
#include "ui/dialogs/steel_member_dialog.h"

#include "canvas/tcadbox.h"
#include "commands/members/figures/member_figure_object.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "members/steel_size_rules.h"
#include "members/steel_size_tables.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "platform/clipboard.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "ui/controls/calc_combo_base.h"
#include "ui/controls/value_edit.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/member_figure_picture.h"
#include "ui/dialogs/popup_dialog.h"
#include "ui/dialogs/settings_file_save.h"
#include "ui/mainwindow/klist_file.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {

namespace {

using members::SteelTable;

// The index is the page number, the tab's button id and the value stored in Buzaityp. kPageTables
// and the sizes in SectionPicture use the same order, so the three must change together.
constexpr const char16_t* kPageCaptions[SteelPageCount] = {
    u"H 形鋼",   u"□形鋼",   u"○形鋼",   u"C形鋼",   u"山形鋼",   u"溝形鋼",
    u"CT形鋼",   u"I 形鋼",  u"厚山形鋼", u"軽溝形鋼", u"軽山形鋼", u"軽鉄",
};

// The size table of each page (page 0's by its series).
constexpr SteelTable kPageTables[SteelPageCount] = {
    SteelTable::Hoso, SteelTable::Box, SteelTable::Maru, SteelTable::C,       SteelTable::L,    SteelTable::Mizo,
    SteelTable::CT,   SteelTable::I,   SteelTable::AtL,  SteelTable::KeiMizo, SteelTable::KeiL, SteelTable::Keitetu,
};
// Indexed by the result of SeriesDown for 0 to 2. The typed series is 4 and lies past the end, so
// callers return before the lookup.
constexpr SteelTable kHSeries[3] = {SteelTable::Hoso, SteelTable::Cyu, SteelTable::Hiro};
// The stored value of "任意", although its button has index 3; SeriesDown and SetSeriesDown convert
// between the two.
constexpr int kTypedSeries = 4;
constexpr int kLipPage = 3;

// The list index, not the factor, is what Box_R keeps: index 3 is 1.5 times the thickness.
// Inserting or reordering entries would change the meaning of values already stored.
constexpr const char16_t* kFactors[] = {u"0", u"0.5", u"1", u"1.5", u"2", u"2.5", u"3", u"3.5", u"4"};

// Where the text style is kept in the settings file, as a style number counted from 1 and not as a
// list index.
constexpr char kSteelSection[] = "SDanmen";
constexpr char kKey[] = "SMozi_no";

QString KListFile() { return platform::ProgramFolder() + QLatin1String(KListFileName); }

// The section of a family drawn by the member figure itself at a size that
// shows its shape, fitted into `side` pixels.
QPixmap SectionPicture(int page, int side)
{
    // One row for each page, in page order, passed to Keisan in the column order of the size
    // tables. Page 0, for example, is an H of 300 x 150 with a web of 12, flanges of 20 and a
    // radius of 16.
    static constexpr double kSizes[SteelPageCount][6] = {
        {300, 150, 12, 20, 16, 0},   {100, 100, 8, 8, 8, 0},     {100, 10, 0, 0, 0, 0},
        {100, 50, 20, 4, 4, 0},      {100, 100, 12, 10, 6, 0},   {150, 75, 9, 12.5, 15, 7.5},
        {100, 200, 14, 18, 16, 0},   {300, 150, 14, 24, 24, 12}, {200, 90, 12, 18, 18, 9},
        {100, 50, 40, 5, 5, 0},      {50, 50, 5, 5, 5, 0},       {65, 45, 10, 5, 5, 0},
    };
    TRRmoziretu2 styles{};
    TBuzaidanmenobj obj(styles, 1);
    {
        // Nothing reads this object, so its effect can lie only in its construction and
        // destruction. The block keeps it alive for Keisan and ends it before the picture is made.
        const MemberPictureSettings settings;
        const double* s = kSizes[page];
        obj.Keisan(static_cast<uint8_t>(page), 0, 0, 0, s[0], s[1], s[2], s[3], s[4], s[5], 0);
    }
    return MemberFigurePicture(obj.BuzaiData(), side);
}

// The strong focus policy lets the series and arrangement buttons be reached by click and by the
// focus moves of the Enter key; the page tabs take it away again.
QToolButton* FlatButton(QWidget* parent, QStringView caption, bool checkable = true)
{
    auto* b = new QToolButton(parent);
    b->setText(caption.toString());
    b->setAutoRaise(true);
    b->setCheckable(checkable);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

QComboBox* SizedDropDownList(QWidget* parent, int visibleRows)
{
    auto* b = new QComboBox(parent);
    b->setEditable(false);
    b->setMaxVisibleItems(visibleRows);
    b->setMinimumWidth(260);
    return b;
}

} // namespace

// The order matters: the pages fill the control arrays, the event filter is then installed on
// their entries, FormCreate loads the last choice into the finished controls, and the size is
// fixed last, from the filled layout.
TFbuzai1::TFbuzai1(QWidget* owner, TcadBox& canvas, bool writable, platform::Clipboard* clipboard)
    : QDialog(owner), canvas_(canvas), writable_(writable), clipboard_(clipboard)
{
    setWindowTitle(QStringLiteral("鉄骨部材"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    // The pages' tabs: flat buttons on two lines.
    auto* tabs = new QGridLayout;
    tabs->setSpacing(1);
    pageGroup_ = new QButtonGroup(this);
    pageGroup_->setExclusive(true);
    Pages = new QStackedWidget(this);
    for (int p = 0; p < SteelPageCount; ++p) {
        QToolButton* tab = FlatButton(this, kPageCaptions[p]);
        // Without focus the tabs stay out of the Tab and Enter order, and a click on one does not
        // take the focus.
        tab->setFocusPolicy(Qt::NoFocus);
        pageGroup_->addButton(tab, p);
        tabs->addWidget(tab, p / 6, p % 6);
        PageTabs[static_cast<size_t>(p)] = tab;
        // clicked is not sent by setChecked, so SetActivePage can press the tab down without being
        // called again.
        connect(tab, &QToolButton::clicked, this, [this, p] { SetActivePage(p); });

        auto* page = new QWidget(Pages);
        auto* v = new QVBoxLayout(page);
        auto* picture = new QLabel(page);
        picture->setFixedSize(120, 120);
        picture->setPixmap(SectionPicture(p, 120));
        v->addWidget(picture, 0, Qt::AlignHCenter);
        if (p == 0) {
            auto* series = new QHBoxLayout;
            auto* seriesGroup = new QButtonGroup(page);
            const char16_t* captions[4] = {u"細幅", u"中幅", u"広幅", u"任意"};
            for (int i = 0; i < 4; ++i) {
                QToolButton* b = FlatButton(page, captions[i]);
                seriesGroup->addButton(b, i);
                series->addWidget(b);
                SeriesButtons[static_cast<size_t>(i)] = b;
                if (i < 3)
                    connect(b, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
                else
                    connect(b, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
            }
            series->addStretch();
            v->addLayout(series);
            HStrip = new QStackedWidget(page);
            HStrip->setFixedHeight(39 + 12);
            ComboBox1 = SizedDropDownList(HStrip, 20);
            HStrip->addWidget(ComboBox1);
            auto* edits = new QWidget(HStrip);
            auto* g = new QGridLayout(edits);
            g->setContentsMargins(0, 0, 0, 0);
            g->setSpacing(2);
            const char16_t* heads[5] = {u"H", u"B", u"tw", u"tf", u"ｒ"};
            const char16_t* before[5] = {u"H-", u"X", u"X", u"X", u""};
            for (int i = 0; i < 5; ++i) {
                TSaEdit* e = MakeNumericEdit(edits, {true, 4, 2, 8});
                e->setAlignment(TSaEdit::TAlignment::taCenter);
                e->setFixedWidth(44);
                e->setText(QStringLiteral("0"));
                // Each box takes two grid columns, the sign before it in 2i and the box with its
                // heading in 2i + 1: tw, with i = 2, has its "X" in column 4 and its box in column
                // 5.
                g->addWidget(new QLabel(QString::fromUtf16(heads[i]), edits), 0, 2 * i + 1, Qt::AlignHCenter);
                g->addWidget(new QLabel(QString::fromUtf16(before[i]), edits), 1, 2 * i);
                g->addWidget(e, 1, 2 * i + 1);
                SizeEdits[static_cast<size_t>(i)] = e;
            }
            HStrip->addWidget(edits);
            v->addWidget(HStrip);
            // The H list also fills entry 0, so the array has no null entry when the event filter
            // is installed.
            SizeLists[0] = ComboBox1;
            // activated is sent for a choice by the user and not by setCurrentIndex, so the
            // handler may set the row itself without running again.
            connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
        } else {
            QComboBox* list = SizedDropDownList(page, 20);
            SizeLists[static_cast<size_t>(p)] = list;
            v->addWidget(list);
            connect(list, &QComboBox::activated, this, [this, p] { SizeListChange(p); });
            if (p == 1) {
                auto* row = new QHBoxLayout;
                row->addWidget(new QLabel(QStringLiteral("内側半径Ｒ="), page));
                // Built on page 1 only, but FormCreate and Output use it whatever page is shown.
                FactorList = new QComboBox(page);
                for (const char16_t* f : kFactors)
                    FactorList->addItem(QString::fromUtf16(f));
                row->addWidget(FactorList);
                row->addWidget(new QLabel(QStringLiteral("* t"), page));
                row->addStretch();
                v->addLayout(row);
            }
            if (p == kLipPage) {
                auto* row = new QHBoxLayout;
                auto* arrange = new QButtonGroup(page);
                const char16_t* captions[3] = {u"〔", u"〕〔", u"〔〕"};
                for (int tag = 0; tag < 3; ++tag) {
                    QToolButton* b = FlatButton(page, captions[tag]);
                    arrange->addButton(b, tag);
                    row->addWidget(b);
                    ArrangeButtons[static_cast<size_t>(tag)] = b;
                    connect(b, &QToolButton::clicked, this, [this, tag] { SpeedButton17Click(tag); });
                }
                row->addStretch();
                v->addLayout(row);
            }
        }
        v->addStretch();
        Pages->addWidget(page);
    }
    PageTabs[0]->setChecked(true);
    SeriesButtons[0]->setChecked(true);
    ArrangeButtons[0]->setChecked(true);

    auto* nameBox = new QGroupBox(this);
    auto* nameRow = new QHBoxLayout(nameBox);
    nameRow->addWidget(new QLabel(QStringLiteral("文字NO"), nameBox));
    ComboBox8 = new QComboBox(nameBox);
    ComboBox8->setMaxVisibleItems(11);
    ComboBox8->setMinimumWidth(120);
    nameRow->addWidget(ComboBox8, 1);
    Button3 = new QPushButton(QStringLiteral("部材名出力"), nameBox);
    // Push buttons in a dialog are auto-default unless told otherwise; this keeps "図形出力" the
    // default button when the focus is here.
    Button3->setAutoDefault(false);
    nameRow->addWidget(Button3);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });

    auto* drawTypes = new QGroupBox(QStringLiteral("作図タイプ"), this);
    RadioGroup1 = drawTypes;
    auto* typeRow = new QHBoxLayout(drawTypes);
    const char16_t* typeCaptions[3] = {u"断面", u"平面", u"立面"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(QString::fromUtf16(typeCaptions[i]), drawTypes);
        typeRow->addWidget(r);
        DrawTypes[static_cast<size_t>(i)] = r;
    }
    DrawTypes[0]->setChecked(true);

    Button1 = new QPushButton(QStringLiteral("図形出力"), this);
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    Button2->setAutoDefault(false);
    // Reached by a click but not by Tab or by the focus moves of the Enter key.
    Button2->setFocusPolicy(Qt::ClickFocus);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(Button1);
    closing->addWidget(Button2);

    auto* v = new QVBoxLayout(this);
    v->addLayout(tabs);
    v->addWidget(Pages);
    v->addWidget(nameBox);
    v->addWidget(drawTypes);
    v->addLayout(closing);

    // Enter moves the focus on (an open list keeps its own Enter), and the
    // right press on "部材名出力" copies the name.
    std::vector<QWidget*> controls{ComboBox8, FactorList, Button1, Button3};
    controls.insert(controls.end(), SizeEdits.begin(), SizeEdits.end());
    controls.insert(controls.end(), SizeLists.begin(), SizeLists.end());
    controls.insert(controls.end(), SeriesButtons.begin(), SeriesButtons.end());
    controls.insert(controls.end(), ArrangeButtons.begin(), ArrangeButtons.end());
    controls.insert(controls.end(), DrawTypes.begin(), DrawTypes.end());
    // Each entry is dereferenced, so this must follow the loop that creates the pages.
    for (QWidget* w : controls)
        w->installEventFilter(this);
    ComboBox8DropDown();

    FormCreate();
    setFixedSize(sizeHint());
}

void TFbuzai1::PlaceBy(const QWidget* mainWindow) { PlaceByMainWindow(*this, mainWindow, 100); }

// Buttons 0 to 2 give their own index and button 3 gives 4. With none down the result is 0, the
// narrow series.
uint8_t TFbuzai1::SeriesDown() const
{
    for (uint8_t i = 0; i < 3; ++i)
        if (SeriesButtons[i]->isChecked())
            return i;
    return SeriesButtons[3]->isChecked() ? kTypedSeries : 0;
}

void TFbuzai1::SetSeriesDown(uint8_t series)
{
    // 0 to 2 press the button of that index and 4 presses button 3; anything else, such as 3,
    // falls back to the narrow series.
    const size_t i = series <= 2 ? series : series == kTypedSeries ? 3 : 0;
    SeriesButtons[i]->setChecked(true);
}

// Can run again on the same dialog: the lists are cleared before they are filled. Buzaiichi has to
// be set before a page is opened, because the page handlers select that row and then store the row
// they ended with.
void TFbuzai1::FormCreate()
{
    const RkoteiSun& S = canvas_.SunPo;
    Sentaku_Han = false;
    Buzaiichi = S.Buzaiichi;
    Buzaisyu = S.Buzaisyu;
    // The arrangement comes from the member settings, not from the canvas parameters like the
    // other values. A value above 2 presses the first button.
    Buzaisyu2 = BuzaiSettei.CKumiawase;
    SetSeriesDown(Buzaisyu);
    ArrangeButtons[Buzaisyu2 <= 2 ? Buzaisyu2 : 0]->setChecked(true);
    if (S.Buzaityp == 0) {
        Pages->setCurrentIndex(0);
        PageTabs[0]->setChecked(true);
        SpeedButton1Click();
        // Must follow SpeedButton1Click, which for a listed series puts the row's sizes into the
        // boxes. For the typed series these stored sizes are what Output reads if the user changes
        // nothing.
        const double sizes[5] = {S.SH, S.SB, S.Stw, S.Stf, S.sr};
        for (size_t i = 0; i < 5; ++i)
            SizeEdits[i]->setText(FloatToStr(sizes[i]));
    } else {
        // A kind of no steel page (a reinforced-concrete member) opens the
        // tube page.
        SetActivePage(S.Buzaityp <= 11 ? S.Buzaityp : 1);
    }
    const uint8_t k = KomandoSettei.Box_R; // KakuRHiritu
    // 3 shows "1.5"; a value above 8 has no entry and leaves nothing selected, which Output takes
    // as "keep the stored one".
    FactorList->setCurrentIndex(k <= 8 ? k : -1);
    ComboBox8->clear();
    // Style 0 is left out, so list index i stands for style i + 1. Everything that reads or writes
    // the selection depends on this shift.
    for (int no = 1; no < TextStyleCount; ++no) {
        const Rmoziretu2& st = canvas_.FMyMoziRetu[static_cast<size_t>(no)];
        // The stored measures are tenths of what is shown: a Haba of 35 appears as W=3.5.
        ComboBox8->addItem(Format(QStringLiteral(u"%2d W=%-3.1f  H=%-3.1f  間隔=%-3.1fmm%s"), no,
                                  st.Haba / 10.0, st.takasa / 10.0, st.Pitch / 10.0, QString()));
    }
    // Needs the filled list, since it checks the stored number against the number of entries.
    MoziNo_Read();
}

int TFbuzai1::ActivePage() const { return Pages->currentIndex(); }

// The page must be 0 to 11, as it indexes PageTabs unchecked. The stack is switched first because
// PageControl1Change asks it which page is shown.
void TFbuzai1::SetActivePage(int page)
{
    Pages->setCurrentIndex(page);
    PageTabs[static_cast<size_t>(page)]->setChecked(true);
    PageControl1Change();
}

// The row number is carried from family to family: with Buzaiichi 7, a table of more than 7 rows
// opens at row 7, while a shorter one starts with no selection and SizeListChange then settles on
// a row.
void TFbuzai1::PageControl1Change()
{
    const int p = ActivePage();
    if (p == 0) {
        SpeedButton1Click();
        // Needed for the typed series, where SpeedButton1Click returns before ComboBox1Change
        // could set the family.
        Buzaityp = 0;
        return;
    }
    Buzaityp = static_cast<uint8_t>(p);
    QComboBox* list = SizeLists[static_cast<size_t>(p)];
    const SteelTable t = kPageTables[p];
    list->clear();
    const int n = members::SteelRowCount(t);
    for (int i = 0; i < n; ++i) {
        // SteelSizeRow may change the row it is given, so it gets a copy and the loop counter
        // stays intact.
        int row = i;
        list->addItem(members::SteelSizeRow(t, row).name);
    }
    list->setCurrentIndex(Buzaiichi < n ? Buzaiichi : -1);
    SizeListChange(p);
}

// Also runs when page 0 is opened, so the typed series can be down here: the strip then shows an
// emptied list and the sizes, name and row stay as they were.
void TFbuzai1::SpeedButton1Click()
{
    for (TSaEdit* e : SizeEdits)
        e->setFocusPolicy(Qt::NoFocus);
    HStrip->setCurrentIndex(0);
    ComboBox1->clear();
    const uint8_t series = SeriesDown();
    if (series == kTypedSeries)
        return;
    const SteelTable t = kHSeries[series];
    const int n = members::SteelRowCount(t);
    for (int i = 0; i < n; ++i) {
        int row = i;
        ComboBox1->addItem(members::SteelSizeRow(t, row).name);
    }
    // A row beyond this series' table becomes -1, which ComboBox1Change turns into a valid row. It
    // has to be called here because setCurrentIndex does not send activated.
    ComboBox1->setCurrentIndex(Buzaiichi < n ? Buzaiichi : -1);
    ComboBox1Change();
}

// The boxes are not cleared: they start with the sizes ComboBox1Change or FormCreate last put
// there. SH to Sr do not follow the typing; they take the typed values in Output.
void TFbuzai1::SpeedButton4Click()
{
    for (TSaEdit* e : SizeEdits)
        e->setFocusPolicy(Qt::StrongFocus);
    HStrip->setCurrentIndex(1);
    SizeEdits[0]->setFocus();
    Buzaisyu = kTypedSeries;
}

void TFbuzai1::ComboBox1Change()
{
    const uint8_t series = SeriesDown();
    if (series == kTypedSeries)
        return;
    int row = ComboBox1->currentIndex();
    // row goes in as the list's index, possibly -1, and comes back as the row really used; the
    // list and Buzaiichi are then set from it so that they agree with the sizes.
    const members::SteelSize s = members::SteelSizeRow(kHSeries[series], row);
    ComboBox1->setCurrentIndex(row);
    // Keeps the hidden boxes in step with the list, so a change to "任意" starts from the section
    // last chosen.
    for (size_t i = 0; i < 5; ++i)
        SizeEdits[i]->setText(FloatToStr(s.c[i]));
    SH = s.c[0], SB = s.c[1], Stw = s.c[2], Stf = s.c[3], Sr = s.c[4];
    BuzaMei = s.name;
    Buzaityp = 0;
    Buzaisyu = series;
    // The row is kept in one byte, here and in the canvas parameters, so a table may have at most
    // 256 rows.
    Buzaiichi = static_cast<uint8_t>(row);
}

// The counterpart of ComboBox1Change for pages 1 to 11. It leaves Buzaityp alone, which
// PageControl1Change has set before the list can be used.
void TFbuzai1::SizeListChange(int page)
{
    QComboBox* list = SizeLists[static_cast<size_t>(page)];
    const SteelTable t = kPageTables[page];
    int row = list->currentIndex();
    const members::SteelSize s = members::SteelSizeRow(t, row);
    list->setCurrentIndex(row);
    SH = s.c[0], SB = s.c[1], Stw = s.c[2], Stf = s.c[3], Sr = s.c[4];
    // Only the families of six columns set the last; the others keep it.
    if (members::SteelHasSixColumns(t))
        Sr2 = s.c[5];
    BuzaMei = s.name;
    Buzaiichi = static_cast<uint8_t>(row);
    if (page == kLipPage)
        Buzaisyu2 = ArrangeButtons[1]->isChecked() ? 1 : ArrangeButtons[2]->isChecked() ? 2 : 0;
}

void TFbuzai1::SpeedButton17Click(int tag)
{
    ArrangeButtons[static_cast<size_t>(tag)]->setChecked(true);
    Buzaisyu2 = static_cast<uint8_t>(tag);
}

// Works in two stages: every check that can refuse comes first and returns false with the dialog
// open; after that nothing fails, and the choice is stored and the dialog accepted. nameOnly
// selects the name text instead of the figure.
bool TFbuzai1::Output(bool nameOnly)
{
    // The typed sizes are read before anything is set: a text that is no
    // number, or sizes that make no H, leave everything as it was.
    if (SeriesButtons[3]->isChecked()) {
        // Their boxes in view, whatever the strip showed, to be corrected.
        if (HStrip->currentIndex() != 1)
            SpeedButton4Click();
        members::SectionSizes v{};
        for (size_t i = 0; i < 5; ++i)
            if (!ReadRealField(*SizeEdits[i], v[i]))
                return false;
        static const members::SizeCaptions captions{QStringLiteral("H"), QStringLiteral("B"), QStringLiteral("tw"),
                                                    QStringLiteral("tf"), QStringLiteral("ｒ")};
        // The refusal converts to true when there is one. Its box number indexes SizeEdits, so
        // sizes, captions and boxes must keep the one order H, B, tw, tf, r.
        if (const members::SizeRefusal no = members::HSectionRefusal(v, captions, members::HWeb::Required)) {
            platform::MessageDlg(no.message, platform::MsgKind::Error, platform::MbOK);
            FocusForCorrection(*SizeEdits[size_t(no.box)]);
            return false;
        }
        SH = v[0], SB = v[1], Stw = v[2], Stf = v[3], Sr = v[4];
    }
    // Set only past the refusals and reset by FormCreate, so after a cancel the caller still finds
    // it false.
    Sentaku_Han = true;
    RkoteiSun& S = canvas_.SunPo;
    S.SH = SH;
    S.SB = SB;
    S.Stw = Stw;
    S.Stf = Stf;
    S.sr = Sr;
    S.sr2 = Sr2;
    S.Buzaityp = Buzaityp;
    S.Buzaiichi = Buzaiichi;
    S.Buzaisyu = Buzaisyu;
    // A name output leaves the stored drawing type untouched for the next figure.
    if (!nameOnly) {
        int type = 0;
        for (int i = 0; i < 3; ++i)
            if (DrawTypes[static_cast<size_t>(i)]->isChecked())
                type = i;
        // While the group is hidden, type 0, the section, is stored whichever button is down.
        S.Buzaihyozityp = RadioGroup1->isHidden() ? 0 : static_cast<uint8_t>(type);
    }
    // A factor kept beyond the list's (none chosen) stays as it was.
    if (FactorList->currentIndex() >= 0)
        KomandoSettei.Box_R = static_cast<uint8_t>(FactorList->currentIndex());
    BuzaiSettei.BuzaiMeiHan = nameOnly ? 1 : 0;
    // Index 4 gives style 5. With nothing selected, -1 is raised to 0 and style 1 is stored;
    // MoziNo_Write uses the same rule, and the two must stay equal.
    BuzaiSettei.BuzaiMoziNo = static_cast<uint8_t>(std::max(ComboBox8->currentIndex(), 0) + 1);
    BuzaiSettei.CKumiawase = Buzaisyu2;
    MoziNo_Write();
    accept();
    return true;
}

bool TFbuzai1::Button1Click() { return Output(false); }

bool TFbuzai1::Button3Click() { return Output(true); }

void TFbuzai1::Button3MouseDown()
{
    // Runs inside the event filter, and Qt does not support exceptions passing through its event
    // handling, so a clipboard failure ends here as a message.
    try {
        (clipboard_ ? *clipboard_ : platform::Clipboard::System()).SetText(BuzaMei);
    } catch (const platform::ClipboardError& e) {
        platform::MessageDlg(QString::fromUtf8(e.what()), platform::MsgKind::Error, platform::MbOK);
    }
}

void TFbuzai1::ComboBox8DropDown() { ComboBox8->view()->setMinimumWidth(260); }

// A missing or non-numeric entry counts as style 2, which is index 1. A number outside the list,
// such as 0, selects nothing.
void TFbuzai1::MoziNo_Read()
{
    const platform::IniFile ini(KListFile());
    const int32_t no = StrToIntDef(ini.readString(kSteelSection, kKey), 2);
    const int index = no - 1;
    ComboBox8->setCurrentIndex(index >= 0 && index < ComboBox8->count() ? index : -1);
}

void TFbuzai1::MoziNo_Write()
{
    // Without write access the style still reaches BuzaiSettei through Output; it is just not kept
    // in the file.
    if (!writable_)
        return;
    platform::IniFile ini(KListFile());
    ini.writeString(kSteelSection, kKey,
                    QString::number(std::max(ComboBox8->currentIndex(), 0) + 1));
    SaveSettingsFile(ini);
}

bool TFbuzai1::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        // Enter moves on, Shift+Enter back, and presses no button; a list
        // that is open takes its own Enter.
        if (IsEnterKey(k->key())) {
            // The modifiers are compared as a whole, so only Shift alone moves back; Ctrl+Enter,
            // for example, moves forward.
            focusNextPrevChild(k->modifiers() != Qt::ShiftModifier);
            // Consuming the key keeps it from the dialog, which would otherwise press the default
            // button "図形出力".
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
        // The right press is consumed and never reaches the button; a left press goes on and leads
        // to the normal click.
        if (watched == Button3 && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            Button3MouseDown();
            return true;
        }
        break;
    default: break;
    }
    return QDialog::eventFilter(watched, e);
}

} // namespace ui
