/*
 * Lets the user describe a reinforced-concrete beam, column, pile or single bar on its own page
 * and leaves the result in records shared by all the pages. FormCreate reads the stored settings
 * and fills the controls from those records. Each OK handler first reads its boxes into locals,
 * and only when none is refused sets `Sentaku_Han`, fills the records and calls Finish, which
 * saves the settings and closes the dialog. For beams and columns, RcRowCheck works out how many
 * bars fit in one row, and too narrow a section leads to a question before the dialog closes.
 */
#include "ui/dialogs/rc_member_dialog.h"

#include "canvas/tcadbox.h"
#include "commands/members/figures/rc_section_object.h"
#include "kernel/format.h"
#include "kernel/numbers.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "kernel/text/serial_text.h"
#include "model/main_settings_records.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "ui/controls/calc_combo_base.h"
#include "ui/controls/picker_boxes.h"
#include "ui/controls/value_edit.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/popup_dialog.h"
#include "ui/dialogs/settings_file_save.h"
#include "ui/mainwindow/klist_file.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace ui {

namespace {

// Indexed by page number. The order must match the one in which the constructor builds the pages,
// because that order gives each page its index in the stack.
constexpr const char16_t* kRcPageCaptions[RcPageCount] = {u"設定", u"梁断面", u"柱断面", u"杭断面",
                                                        u"鉄筋"};

// ---- The bar tables of the width check ----

// Stirrups and hoops: outer and nominal diameter, cm.
struct RcStirrupRow {
    // A size may be picked under a D name or an S name; both lead to the same diameters.
    const char16_t* names[2];
    double so, sn;
};
constexpr RcStirrupRow kRcStirrups[] = {
    {{u"D10", u"S10"}, 1.1, 1.0},
    {{u"D13", u"S13"}, 1.4, 1.3},
    {{u"D16", u"S16"}, 1.8, 1.6},
};
// Main bars: outer diameter (cm) and spacing (mm).
struct RcMainBarRow {
    const char16_t* name;
    double mo, s;
};
// The diameters are in centimetres but the spacing is in millimetres: RequiredWidth multiplies the
// former by 10 and adds the latter as it is.
constexpr RcMainBarRow kRcMainBars[] = {
    {u"D13", 1.4, 46},  {u"D16", 1.8, 50},  {u"D19", 2.1, 53}, {u"D22", 2.5, 58},
    {u"D25", 2.8, 66},  {u"D29", 3.3, 77},  {u"D32", 3.6, 84}, {u"D35", 4.0, 93},
    {u"D38", 4.3, 100}, {u"D41", 4.6, 107},
};

// ---- The lists ----

using RcItems = std::initializer_list<const char16_t*>;
// In the lists that cannot be edited the first entry doubles as the fallback, since RcSelectText
// chooses it for a text it does not find.
constexpr RcItems kRcMainBarNames = {u"D13", u"D16", u"D19", u"D22", u"D25",
                                 u"D29", u"D32", u"D35", u"D38", u"D41"};
// Differs from the main bar list by D10 at the front. The radio buttons of the bar page take their
// ids from this order.
constexpr RcItems kRcBarNames = {u"D10", u"D13", u"D16", u"D19", u"D22", u"D25",
                             u"D29", u"D32", u"D35", u"D38", u"D41"};
// Each name here has its row in `kRcStirrups`. A name added here alone would be counted with
// diameters of zero in the width check.
constexpr RcItems kRcStirrupNames = {u"D10", u"D13", u"D16", u"S10", u"S13", u"S16"};
constexpr RcItems kRcPileHoopNames = {u"D10", u"D13", u"D16", u"D19", u"D22", u"D25"};
constexpr RcItems kRcWebBarNames = {u"D10", u"D13", u"D16", u"D19", u"D22"};
// Starts at 2, the same number the OK handlers fall back to when the text cannot be read.
constexpr RcItems kRcLegs = {u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"};
// The pitch lists are editable, so these are suggestions and other whole numbers can be typed.
constexpr RcItems kRcBeamPitches = {u"250", u"200", u"175", u"150", u"100"};
constexpr RcItems kRcColumnPitches = {u"100", u"150", u"90", u"80"};
constexpr RcItems kRcPilePitches = {u"100", u"150", u"300", u"90", u"80"};
// Indexed by position along the beam: left, centre, right.
constexpr RcItems kRcBeamPositions[3] = {
    {u"全域", u"端部", u"左端", u"外端", u"内端", u"通り端部"},
    {u"中央"},
    {u"右端", u"外端", u"内端", u"通り端部"},
};
constexpr RcItems kRcColumnPositions[2] = {{u"全域", u"柱頭"}, {u"柱脚"}};
constexpr RcItems kRcPilePositions[2] = {{u"全域", u"杭頭"}, {u"杭脚"}};
constexpr RcItems kRcHabatome = {u"D10-@1000", u"D13-@1000", u"D16-@1000"};
constexpr RcItems kRcHDaiya = {u"D10-@600"};
constexpr RcItems kRcKDaiya = {u"D13-@1000", u"D16-@1000", u"D10-@1000"};
// Pens and line types are stored counting from 1 while the boxes count from 0, so valid stored
// numbers are 1 to 10 and 1 to 9.
constexpr int kRcPens = 10;
constexpr int kRcLineTypes = 9;
// The styles are numbered 1 to 50, and MoziList_Set uses the number directly as an index into the
// canvas's table.
constexpr int kRcListStyles = 50;

// ---- "K_List.ini" ----

constexpr char kRcPitchSection[] = "RCpitch";
constexpr char kRcLineSection[] = "RCDanSen";
constexpr char kRcCheckSection[] = "RCDanKeiz";

// The keys of the drawing settings: section, key, field, default.
struct RcWordKey {
    // Each row ties a key to a record field through a pointer to member, so KList_Read and
    // KList_Write walk the same table and cannot disagree about a key.
    const char* section;
    const char* key;
    uint16_t RRcSetteiRecord::*field;
    uint16_t def;
};
// The first four defaults, 40, 100, 30 and 12, appear again in ReadSettings for boxes left empty;
// change them in both places.
constexpr RcWordKey kRcWordKeys[] = {
    {kRcLineSection, "RCH1", &RRcSetteiRecord::HHKaburi, 40},
    {kRcLineSection, "RCH2", &RRcSetteiRecord::KuiKaburi, 100},
    {kRcLineSection, "RCH3", &RRcSetteiRecord::SyukinKei, 30},
    {kRcLineSection, "RCH4", &RRcSetteiRecord::D10Kei, 12},
    {kRcCheckSection, "RCKeiz2", &RRcSetteiRecord::Yoryoku, 0},
};
struct RcByteKey {
    const char* section;
    const char* key;
    uint8_t RRcSetteiRecord::*field;
    uint8_t def;
};
// As above for fields of one byte, which are read with an upper limit of 255.
constexpr RcByteKey kRcByteKeys[] = {
    {kRcLineSection, "RCCol1", &RRcSetteiRecord::SyukinCol, 1},
    {kRcLineSection, "RCTYP1", &RRcSetteiRecord::SyukinTyp, 1},
    {kRcLineSection, "RCCol2", &RRcSetteiRecord::StCol, 1},
    {kRcLineSection, "RCTYP2", &RRcSetteiRecord::StTyp, 1},
    {kRcLineSection, "RCCol3", &RRcSetteiRecord::HabaCol, 1},
    {kRcLineSection, "RCTYP3", &RRcSetteiRecord::HabaTyp, 1},
    {kRcLineSection, "RCCol4", &RRcSetteiRecord::KugiriCol, 1},
    {kRcLineSection, "RCTYP4", &RRcSetteiRecord::KugiriTyp, 1},
    {kRcCheckSection, "RCKeiz1", &RRcSetteiRecord::HookTyp, 0},
    {kRcCheckSection, "RCKeiz3", &RRcSetteiRecord::PageNo, 1},
    {kRcCheckSection, "RCKeiz4", &RRcSetteiRecord::MoziNo, 2},
};
// Has no section member because all these texts lie in the pitch section.
struct RcTextKey {
    const char* key;
    QString RFirstData3Record::*field;
    const char16_t* def;
};
constexpr RcTextKey kRcTextKeys[] = {
    {"RCpitch1", &RFirstData3Record::HHabatome, u"D10-@1000"},
    {"RCpitch2", &RFirstData3Record::HDaiyaHoop, u"D10-@600"},
    {"RCpitch3", &RFirstData3Record::KDaiyaHoop, u"D13-@1000"},
};

// Both reading and writing take the path from here, so they are sure to use the same file.
QString RcKListFile() { return platform::ProgramFolder() + QLatin1String(KListFileName); }

// A text that is no whole number gives the default. The value is clamped before the cast, because
// a plain cast would wrap: 70000 in a 16-bit field would become 4464, but ends as 65535, and -5
// ends as 0.
template <class T>
T RcIniNumber(const platform::IniFile& ini, const char* section, const char* key, T def, int hi)
{
    const int32_t v = StrToIntDef(ini.readString(section, key), def);
    return static_cast<T>(std::clamp(v, 0, hi));
}

// ---- Controls ----

QToolButton* RcFlatButton(QWidget* parent, QStringView caption)
{
    // A checkable button for the page tabs and the automatic/manual pair. That just one is down at
    // a time comes from the QButtonGroup it is added to.
    auto* b = new QToolButton(parent);
    b->setText(caption.toString());
    b->setAutoRaise(true);
    b->setCheckable(true);
    return b;
}

QComboBox* RcList(QWidget* parent, RcItems items, bool editable)
{
    auto* b = new QComboBox(parent);
    b->setEditable(editable);
    for (const char16_t* s : items)
        b->addItem(QString::fromUtf16(s));
    return b;
}

// The numeric edits: counts of two digits, sizes of four.
TSaEdit* RcCountEdit(QWidget* parent)
{
    TSaEdit* e = MakeNumericEdit(parent, {false, 2, 0, 2});
    e->setFixedWidth(36);
    return e;
}
TSaEdit* RcSizeEdit(QWidget* parent)
{
    TSaEdit* e = MakeNumericEdit(parent, {false, 4, 0, 4});
    e->setFixedWidth(52);
    return e;
}

// The item equal to `text`, the first when none is (ListIndex).
void RcSelectText(QComboBox* b, const QString& text)
{
    // An unknown text falls back to the first entry without a message: stored legs of "7" select
    // index 5, stored legs of "10" show "2". An empty list gets no selection.
    const int i = b->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    b->setCurrentIndex(i >= 0 ? i : (b->count() > 0 ? 0 : -1));
}
// An editable list shows the text as it is.
void RcShowText(QComboBox* b, const QString& text) { b->setEditText(text); }

// A box refused: its message, and the focus put on it to be corrected.
bool RcRefuse(QLineEdit& edit, const QString& message)
{
    // The message is modal, so the focus is moved after it closes. Returning false lets a reader
    // refuse and leave in one statement.
    platform::MessageDlg(message, platform::MsgKind::Error, platform::MbOK);
    FocusForCorrection(edit);
    return false;
}

// The number of a box in whole units of 0 .. hi, a decimal rounded; a text
// that is none is refused with its message, led by `named` (the box's name
// or nothing).
bool RcReadRounded(QLineEdit& edit, const QString& named, int32_t hi, int32_t& out)
{
    const QString text = edit.text();
    double v = 0;
    if (!TryStrToFloat(text, v))
        return RcRefuse(edit, named + NotARealNumberMessage(text));
    int64_t r = 0;
    // The range is tested after rounding: with a limit of 255, 255.4 is taken as 255 while 255.6
    // rounds to 256 and is refused.
    if (!TryRound(v, r) || r < 0 || r > hi)
        return RcRefuse(edit, named + NotAnIntegerMessage(text));
    // Written on success alone, so a refused box leaves the caller's value untouched.
    out = static_cast<int32_t>(r);
    return true;
}

// A whole number of a box: an empty text is the field's default, a decimal
// is rounded to the field's unit, a text that is no number is refused with
// its message and the focus put on it.
bool RcReadWhole(QLineEdit& edit, int32_t def, int32_t hi, int32_t& out)
{
    // A text of blanks counts as empty too. The default is taken without a range test, so callers
    // must pass one that fits the field.
    if (Trim(edit.text()).isEmpty()) {
        out = def;
        return true;
    }
    return RcReadRounded(edit, QString(), hi, out);
}

// The boxes of a section's size, as their messages name them.
constexpr char16_t kRcBreadthName[] = u"断面ＢＸＤ のＢ";
constexpr char16_t kRcDepthName[] = u"断面ＢＸＤ のＤ";
constexpr char16_t kRcDiameterName[] = u"断面直径";
// The covers they are measured against, as "設定" calls them.
constexpr char16_t kRcMemberCoverName[] = u"梁柱かぶり厚";
constexpr char16_t kRcPileCoverName[] = u"杭かぶり厚";

// A size of a section, B, D or a pile's diameter, in whole millimetres. A
// section is drawn inside its cover, with its main bars of the drawn
// diameter `bar` touching the stirrup or hoop from inside, so a size not
// more than twice the cover and a bar is refused as a text of no number is,
// and so is an empty box, which holds no size; the pile's diameter alone
// has a default (`def`) for it. Each message names the box.
bool RcReadSectionSize(QLineEdit& edit, const char16_t* name, std::optional<int32_t> def,
                       const char16_t* coverName, int32_t cover, int32_t bar, int32_t& out)
{
    // Put in front of the messages because a page has more than one size box and the text alone
    // would not tell which one was refused.
    const QString named = QString::fromUtf16(name) + QStringLiteral(": ");
    int32_t size = 0;
    // The default skips the parsing but not the test below: a pile left empty is 800, and with a
    // cover of 400 and a bar of 30 it is still refused, as 830 is needed and exceeded by nothing
    // less.
    if (def && Trim(edit.text()).isEmpty())
        size = *def;
    else if (!RcReadRounded(edit, named, 0xFFFF, size))
        return false;
    // With a cover of 40 and a bar of 30 the limit is 2 × 40 + 30 = 110: a size of 110 is refused,
    // 111 is taken.
    if (!TRCDanmenobj::HasInside(size, cover, bar))
        return RcRefuse(edit, named + QStringLiteral("'%1' は%2の２倍と主筋直径の和 %3 より大きい数値ではありません。")
                                          .arg(QString::number(size), QString::fromUtf16(coverName),
                                               QString::number(2 * cover + bar)));
    out = size;
    return true;
}

// The same for the typed text of an editable list.
bool RcReadWhole(QComboBox& box, int32_t def, int32_t hi, int32_t& out)
{
    // `lineEdit()` is null for a list that is not editable, so this may be called only for lists
    // made with the editable flag, as the pitch lists are. A refusal puts the focus into the
    // list's text.
    return RcReadWhole(*box.lineEdit(), def, hi, out);
}

// A beam's or column's B and D, against the cover and the bars' drawn
// diameter of the same OK.
bool RcReadBreadthAndDepth(QLineEdit& b, QLineEdit& d, int32_t cover, int32_t bar, int32_t& B,
                           int32_t& D)
{
    // The `&&` stops at a refused B, so the user gets one message at a time and B is corrected
    // first.
    return RcReadSectionSize(b, kRcBreadthName, std::nullopt, kRcMemberCoverName, cover, bar, B) &&
           RcReadSectionSize(d, kRcDepthName, std::nullopt, kRcMemberCoverName, cover, bar, D);
}

// A button that tells its left from its right release ("増減").
class RcSignStepButton : public QToolButton {
public:
    // `step` is called with true for the left button and false for the right one.
    RcSignStepButton(QWidget* parent, std::function<void(bool next)> step)
        : QToolButton(parent), step_(std::move(step))
    {
        setText(QStringLiteral("増減"));
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // The base class goes first so that the button is drawn raised again before the step runs.
        // `clicked` would not do, as it does not report the right button.
        QToolButton::mouseReleaseEvent(e);
        // A button released outside the widget cancels the step, as with an ordinary click.
        if (rect().contains(e->position().toPoint()) &&
            (e->button() == Qt::LeftButton || e->button() == Qt::RightButton))
            step_(e->button() == Qt::LeftButton);
    }

private:
    std::function<void(bool)> step_;
};

// The ids follow the order of the captions from 0 and are stored in the records as the setting
// itself, so reordering captions changes the meaning of stored values. The group box is handed
// back through `box` for the caller to lay out.
QButtonGroup* RcRadios(QWidget* parent, QGroupBox*& box, const QString& title, RcItems captions)
{
    box = new QGroupBox(title, parent);
    auto* v = new QVBoxLayout(box);
    auto* g = new QButtonGroup(box);
    int id = 0;
    for (const char16_t* c : captions) {
        auto* r = new QRadioButton(QString::fromUtf16(c), box);
        g->addButton(r, id++);
        v->addWidget(r);
    }
    return g;
}

// A beam's section as the count boxes stand round it: the outline and the
// stirrup.
QPixmap BeamPicture()
{
    QPixmap pm(40, 56);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(4, 2, 32, 52);
    p.setPen(QPen(Qt::darkGray, 1));
    p.drawRect(9, 7, 22, 42);
    return pm;
}

QLabel* RcText(QWidget* parent, QStringView s) { return new QLabel(s.toString(), parent); }

} // namespace

// ---- The width check ----

double RcRowCheck::RequiredWidth(int i) const
{
    // Gives the width in millimetres that `i` bars need in one row, for `i` of 2 or more. A name
    // found in neither table leaves its sizes at 0, and those parts then add nothing.
    double so = 0, sn = 0, mo = 0, s = 0;
    for (const RcStirrupRow& r : kRcStirrups)
        if (stirrup == QStringView(r.names[0]) || stirrup == QStringView(r.names[1]))
            so = r.so, sn = r.sn;
    for (const RcMainBarRow& r : kRcMainBars)
        if (syukin == QStringView(r.name))
            mo = r.mo, s = r.s;
    // The factor 10 turns centimetres into millimetres. For D10 stirrups and D22 bars this gives A
    // = 24.15, Bv = 26, C = 129.09, D = 77.96 and E = 104.51.
    const double A = 10 * (0.44 * sn + so + 0.35 * mo);
    const double Bv = 10 * (1.5 * sn + so);
    const double C = 10 * (1.79 * so + 8.69 * sn + 0.5 * mo + 1);
    const double D = 10 * (2.41 * so + 2.12 * sn + 1.21 * mo);
    const double E = 10 * (1.71 * so + 6.81 * sn + 0.51 + 0.5 * mo);
    const double X = form == RcRowForm::Beam ? Bv : A;
    // A beam takes one spacing plus its end piece; in the example 58 + 26 = 84. A column takes the
    // larger of two: D16 hoops with D13 bars give D = 94.24 against 46 + 29.94 = 75.94, so D
    // decides.
    const double M = form == RcRowForm::Beam ? std::max(s + Bv, 0.0) : std::max(D, s + A);
    const double c2 = 2 * cover;
    // Two bars, and in one case three, have a width of their own; from there each further bar adds
    // one spacing. In the beam example with a cover of 40, hook 1 needs 200 for two bars and 248
    // for three.
    switch (hook) {
    case 1: return i == 2 ? c2 + X + M + 10 : c2 + X + M + (i - 2) * s;
    case 2: return i == 2 ? c2 + X + C : c2 + 2 * C + (i - 3) * s;
    case 3:
        if (i == 2)
            return c2 + X + E;
        return i == 3 ? c2 + 2 * M + 10 : c2 + 2 * M + (i - 3) * s;
    // Serves hook 0 and any number without a case. In the beam example it gives 80 + 26 + 129.09 =
    // 235.09 for two bars and 58 more for each further one.
    default: return c2 + X + C + (i - 2) * s;
    }
}

int RcRowCheck::Capacity(int n, bool& fits) const
{
    // Fewer than two bars are accepted without a width test, since RequiredWidth starts at two.
    if (n < 2)
        return n;
    // Climbs from two bars until the width no longer suffices. In the example a beam 400 wide
    // takes four bars (351.09) but not five (409.09), so asking for six returns 4. The margin is
    // added to the need, so a larger one lowers the result.
    for (int i = 2; i <= n; ++i) {
        if (width >= RequiredWidth(i) + margin)
            continue;
        // Not even two bars fit. The answer is still 2, so the caller has a row to work with, and
        // the shortage is reported through `fits`. The flag is not set to true here; the caller
        // has to do that beforehand.
        if (i == 2) {
            fits = false;
            return 2;
        }
        return i - 1;
    }
    return n;
}

// ---- The dialog ----

struct TFRcbuzai1::SettingsValues {
    // In the order of the boxes: cover of beams and columns, pile cover, main bar diameter, D10
    // diameter. The OK handlers pick them by index, and keeping them here lets a later refusal
    // leave the records unchanged.
    int32_t sizes[4] = {};
    int32_t margin = 0;
};

// The pages have to be built before the loops that attach handlers and filters, and FormCreate
// comes last because it fills controls on every page.
TFRcbuzai1::TFRcbuzai1(QWidget* owner, TcadBox& canvas, bool writable)
    : QDialog(owner), canvas_(canvas), writable_(writable)
{
    setWindowTitle(QStringLiteral("ＲＣ部材"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* tabs = new QHBoxLayout;
    tabs->setSpacing(1);
    pageGroup_ = new QButtonGroup(this);
    pageGroup_->setExclusive(true);
    Pages = new QStackedWidget(this);
    for (int p = 0; p < RcPageCount; ++p) {
        QToolButton* tab = RcFlatButton(this, kRcPageCaptions[p]);
        // Keeps the page tabs out of the focus chain, and so also out of the Enter handling set up
        // below.
        tab->setFocusPolicy(Qt::NoFocus);
        pageGroup_->addButton(tab, p);
        tabs->addWidget(tab);
        PageTabs[static_cast<size_t>(p)] = tab;
        connect(tab, &QToolButton::clicked, this, [this, p] { SetActivePage(p); });
    }
    tabs->addStretch();

    // The order of these five calls gives the pages their numbers in the stack, which the tabs,
    // the captions and the stored page number all use.
    BuildSettingsPage();
    BuildBeamPage();
    BuildColumnPage();
    BuildPilePage();
    BuildBarPage();

    // The three pages show one and the same choice, so a click on any of the boxes is carried over
    // to the other two.
    for (QCheckBox* only : {BeamOnly, ColumnOnly, PileOnly})
        connect(only, &QCheckBox::clicked, this, [this, only] { OnlyFollows(only); });
    // Needed for the mouse press that widens the opened list. Installing the same filter again in
    // the loop below does no harm, as Qt keeps one entry for it.
    MoziList->installEventFilter(this);

    auto* v = new QVBoxLayout(this);
    v->addLayout(tabs);
    v->addWidget(Pages);

    // Enter moves the focus on instead of pressing a button.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this);

    // Runs while the dialog is still hidden, so the pages are complete when it first appears.
    FormCreate();
}

// OK and "ｷｬﾝｾﾙ" at the foot of a member page.
void TFRcbuzai1::AddClosing(QWidget* page, QVBoxLayout* v, QPushButton*& ok, std::function<bool()> click)
{
    // Sets the page's OK member through the reference `ok`. The result of `click` is dropped here,
    // because the handler closes the dialog itself when it succeeds.
    auto* row = new QHBoxLayout;
    row->addStretch();
    ok = new QPushButton(QStringLiteral("OK"), page);
    // Enter is meant to move the focus in this dialog, so neither button may become the default
    // that Enter presses.
    ok->setAutoDefault(false);
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), page);
    cancel->setAutoDefault(false);
    row->addWidget(ok);
    row->addWidget(cancel);
    v->addStretch();
    v->addLayout(row);
    connect(ok, &QPushButton::clicked, this, [click] { click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The page "設定".
void TFRcbuzai1::BuildSettingsPage()
{
    // Builds the controls only; their values come from FormCreate and go back through ReadSettings
    // and ApplySettings.
    auto* page = new QWidget(Pages);
    auto* v = new QVBoxLayout(page);
    SettingsTabs = new QTabWidget(page);
    v->addWidget(SettingsTabs);

    auto* check = new QWidget(SettingsTabs);
    auto* cv = new QVBoxLayout(check);
    auto* marginRow = new QHBoxLayout;
    marginRow->addWidget(RcText(check, u"主筋本数算定幅の余力値"));
    MarginEdit = MakeNumericEdit(check, {true, 2, 2, 5});
    MarginEdit->setFixedWidth(52);
    marginRow->addWidget(MarginEdit);
    marginRow->addWidget(RcText(check, u"mm"));
    marginRow->addStretch();
    cv->addLayout(marginRow);
    cv->addWidget(RcText(check, u"*かぶり厚は出力内のかぶり厚を採用　"));
    cv->addWidget(RcText(check, u"余力値を指定すると１列に並ぶ主筋本数が減ります"));
    QGroupBox* hookBox = nullptr;
    // The ids 0 to 3 are the hook numbers that RequiredWidth switches on, so these captions must
    // keep their order.
    HookGroup = RcRadios(check, hookBox, QStringLiteral("フック種類"),
                       {u"片隅フック（フック後曲げ）", u"片隅フック（フック先曲げ）",
                        u"Ｕ字、交互フック（フック後曲げ）", u"Ｕ字、交互フック（フック先曲げ）"});
    cv->addWidget(hookBox);
    cv->addStretch();
    SettingsTabs->addTab(check, QStringLiteral("主筋本数計算設定"));

    auto* out = new QWidget(SettingsTabs);
    auto* ov = new QGridLayout(out);
    auto* sizes = new QGroupBox(QStringLiteral("かぶり・鉄筋"), out);
    auto* sg = new QGridLayout(sizes);
    const char16_t* sizeCaptions[4] = {u"梁柱かぶり厚", u"杭かぶり厚", u"主筋直径(D10以外)",
                                       u"D10直径"};
    // The order of the boxes is that of `SettingsValues::sizes` and of the defaults in
    // ReadSettings.
    for (int i = 0; i < 4; ++i) {
        TSaEdit* e = MakeNumericEdit(sizes, {true, 3, 1, 5});
        e->setFixedWidth(52);
        sg->addWidget(RcText(sizes, sizeCaptions[i]), i, 0);
        sg->addWidget(e, i, 1);
        sg->addWidget(RcText(sizes, u"mm"), i, 2);
        SizeEdits[static_cast<size_t>(i)] = e;
    }
    ov->addWidget(sizes, 0, 0);
    auto* pens = new QGroupBox(QStringLiteral("線色・線種"), out);
    auto* pg = new QGridLayout(pens);
    const char16_t* penCaptions[4] = {u"主筋・腹筋", u"ｽﾀ-ﾗｯﾌﾟ・ﾌ-ﾌﾟ", u"幅ﾞ止め筋", u"区切り線"};
    for (int i = 0; i < 4; ++i) {
        auto* c = new TMColorBox(pens);
        // The items hold a blank text; what counts is their number, since the index plus 1 is
        // stored as the pen.
        for (int k = 0; k < kRcPens; ++k)
            c->addItem(QStringLiteral(" "));
        c->irocopy(canvas_.Pen_color);
        c->setMinimumWidth(70);
        auto* t = new TLineBox(pens);
        for (int k = 0; k < kRcLineTypes; ++k)
            t->addItem(QStringLiteral(" "));
        t->setMinimumWidth(110);
        pg->addWidget(RcText(pens, penCaptions[i]), i, 0);
        pg->addWidget(c, i, 1);
        pg->addWidget(t, i, 2);
        ColorBoxes[static_cast<size_t>(i)] = c;
        LineBoxes[static_cast<size_t>(i)] = t;
    }
    ov->addWidget(pens, 0, 1);
    auto* texts = new QGridLayout;
    HabatomeList = RcList(out, kRcHabatome, true);
    HDaiyaList = RcList(out, kRcHDaiya, true);
    KDaiyaList = RcList(out, kRcKDaiya, true);
    MoziList = new QComboBox(out);
    MoziList->setMaxVisibleItems(16);
    texts->addWidget(RcText(out, u"幅止め筋"), 0, 0);
    texts->addWidget(HabatomeList, 0, 1);
    texts->addWidget(RcText(out, u"柱ﾀﾞｲﾔﾌ-ﾌﾟ"), 1, 0);
    texts->addWidget(HDaiyaList, 1, 1);
    texts->addWidget(RcText(out, u"杭ﾀﾞｲﾔﾌ-ﾌﾟ"), 2, 0);
    texts->addWidget(KDaiyaList, 2, 1);
    texts->addWidget(RcText(out, u"文字ＮＯ"), 3, 0);
    texts->addWidget(MoziList, 3, 1);
    ov->addLayout(texts, 1, 0);
    QGroupBox* wakuBox = nullptr;
    // The ids 0 to 2 become `Rcwaku_typ`. Id 1 also makes HaraHon_Set store no web bars.
    WakuGroup = RcRadios(out, wakuBox, QStringLiteral("腹筋・幅止め筋（ﾀﾞｲﾔﾌｰﾌﾟ）の出力設定"),
                       {u"全て出力", u"腹筋・幅止め筋（ﾀﾞｲﾔﾌｰﾌﾟ）は出力しない",
                        u"幅止め筋（ﾀﾞｲﾔﾌｰﾌﾟ）は出力しない"});
    ov->addWidget(wakuBox, 1, 1);
    SettingsTabs->addTab(out, QStringLiteral("出力設定"));
    v->addStretch();
    Pages->addWidget(page);
}

// The page "梁断面".
void TFRcbuzai1::BuildBeamPage()
{
    // The count boxes are created here but put into the grid by PlaceBeamCounts, since their rows
    // depend on the automatic or manual mode.
    auto* page = new QWidget(Pages);
    auto* v = new QVBoxLayout(page);
    auto* g = new QGridLayout;
    BeamSign = new QLineEdit(page);
    auto* step = new RcSignStepButton(page, [this](bool next) { SignStep(RcBeamPage, next); });
    BeamHaraKei = RcList(page, kRcWebBarNames, false);
    BeamB = RcSizeEdit(page);
    BeamD = RcSizeEdit(page);
    BeamHaraHon = new QComboBox(page);
    BeamHaraHon->addItem(QStringLiteral("自動"));
    // After the automatic entry at index 0, index k stands for (k - 1) × 2 bars: index 3 is 4
    // bars. The settings file keeps the index and not the number, so inserting an entry shifts
    // what is stored.
    for (int n = 0; n <= 24; n += 2)
        BeamHaraHon->addItem(QString::number(n));
    BeamSyukin = RcList(page, kRcMainBarNames, false);
    BeamSt = RcList(page, kRcStirrupNames, false);
    BeamPitch = RcList(page, kRcBeamPitches, true);
    BeamStHon = RcList(page, kRcLegs, false);
    int r = 0;
    g->addWidget(RcText(page, u"符号"), r, 0);
    g->addWidget(BeamSign, r, 1);
    g->addWidget(step, r, 2);
    g->addWidget(RcText(page, u"腹筋径"), r, 3);
    g->addWidget(BeamHaraKei, r, 4);
    ++r;
    auto* bd = new QHBoxLayout;
    bd->addWidget(BeamB);
    bd->addWidget(RcText(page, u"X"));
    bd->addWidget(BeamD);
    bd->addStretch();
    g->addWidget(RcText(page, u"断面ＢＸＤ"), r, 0);
    g->addLayout(bd, r, 1, 1, 2);
    g->addWidget(RcText(page, u"腹筋本数"), r, 3);
    g->addWidget(BeamHaraHon, r, 4);
    ++r;
    g->addWidget(RcText(page, u"主筋径"), r, 0);
    g->addWidget(BeamSyukin, r, 1);
    g->addWidget(RcText(page, u"ＳＴ径"), r, 3);
    g->addWidget(BeamSt, r, 4);
    ++r;
    g->addWidget(RcText(page, u"ー＠"), r, 0);
    g->addWidget(BeamPitch, r, 1);
    g->addWidget(RcText(page, u"ST本数"), r, 3);
    g->addWidget(BeamStHon, r, 4);
    v->addLayout(g);

    // Kept as a member because PlaceBeamCounts rearranges it whenever the mode changes.
    beamGrid_ = new QGridLayout;
    for (int p = 0; p < 3; ++p) {
        BeamPositions[static_cast<size_t>(p)] = RcList(page, kRcBeamPositions[p], true);
        beamGrid_->addWidget(BeamPositions[static_cast<size_t>(p)], 0, p + 1);
        // `BeamCounts` is indexed by face (0 top, 1 bottom), position from the left, and layer (0
        // outer, 1 inner).
        for (int face = 0; face < 2; ++face)
            for (int layer = 0; layer < 2; ++layer)
                BeamCounts[static_cast<size_t>(face)][static_cast<size_t>(p)][static_cast<size_t>(layer)] =
                    RcCountEdit(page);
    }
    topLabel_ = RcText(page, u"上ﾊﾞ筋");
    bottomLabel_ = RcText(page, u"下ﾊﾞ筋");
    for (int p = 0; p < 3; ++p) {
        auto* picture = new QLabel(page);
        picture->setPixmap(BeamPicture());
        beamGrid_->addWidget(picture, 3, p + 1, Qt::AlignHCenter);
    }
    beamGrid_->setColumnStretch(4, 1);
    // The left position has no clear button. The one at the centre clears the centre and the right
    // end, the one at the right clears the right end alone.
    for (int p = 1; p < 3; ++p) {
        auto* clear = new QPushButton(QStringLiteral("ｸﾘｱｰ"), page);
        clear->setAutoDefault(false);
        beamGrid_->addWidget(clear, 6, p + 1);
        connect(clear, &QPushButton::clicked, this, [this, p] { ClearBeamFrom(p); });
    }
    v->addLayout(beamGrid_);
    auto* row = new QHBoxLayout;
    BeamOnly = new QCheckBox(QStringLiteral("配筋図のみ出力"), page);
    row->addWidget(BeamOnly);
    row->addStretch();
    auto* dist = new QGroupBox(QStringLiteral("主筋の振分け"), page);
    auto* dl = new QHBoxLayout(dist);
    // A button group is exclusive by default, so pressing one of the two modes releases the other.
    auto* distGroup = new QButtonGroup(dist);
    AutoButton = RcFlatButton(dist, u"自動");
    ManualButton = RcFlatButton(dist, u"手動");
    distGroup->addButton(AutoButton);
    distGroup->addButton(ManualButton);
    dl->addWidget(AutoButton);
    dl->addWidget(ManualButton);
    // A starting state only; KList_Read presses the button that was stored.
    AutoButton->setChecked(true);
    connect(AutoButton, &QToolButton::clicked, this, [this] { SpeedButton14Click(); });
    connect(ManualButton, &QToolButton::clicked, this, [this] { SpeedButton15Click(); });
    row->addWidget(dist);
    v->addLayout(row);
    AddClosing(page, v, BeamOK, [this] { return SpeedButton6Click(); });
    Pages->addWidget(page);
}

// The page "柱断面".
void TFRcbuzai1::BuildColumnPage()
{
    auto* page = new QWidget(Pages);
    auto* v = new QVBoxLayout(page);
    auto* g = new QGridLayout;
    ColumnSign = new QLineEdit(page);
    auto* step = new RcSignStepButton(page, [this](bool next) { SignStep(RcColumnPage, next); });
    ColumnB = RcSizeEdit(page);
    ColumnD = RcSizeEdit(page);
    ColumnSyukin = RcList(page, kRcMainBarNames, false);
    ColumnHoop = RcList(page, kRcStirrupNames, false);
    ColumnPitch = RcList(page, kRcColumnPitches, true);
    // X goes to `HSTHon2` and Y to `HSTHon`, the field the beam page uses for its own legs.
    ColumnLegsX = RcList(page, kRcLegs, false);
    ColumnLegsY = RcList(page, kRcLegs, false);
    g->addWidget(RcText(page, u"符号"), 0, 0);
    g->addWidget(ColumnSign, 0, 1);
    g->addWidget(step, 0, 2);
    auto* bd = new QHBoxLayout;
    bd->addWidget(ColumnB);
    bd->addWidget(RcText(page, u"X"));
    bd->addWidget(ColumnD);
    bd->addStretch();
    g->addWidget(RcText(page, u"断面ＢＸＤ"), 1, 0);
    g->addLayout(bd, 1, 1, 1, 2);
    g->addWidget(RcText(page, u"主筋径"), 2, 0);
    g->addWidget(ColumnSyukin, 2, 1);
    g->addWidget(RcText(page, u"ﾌ-ﾌﾟ径"), 3, 0);
    g->addWidget(ColumnHoop, 3, 1);
    g->addWidget(RcText(page, u"ー＠"), 3, 2);
    g->addWidget(ColumnPitch, 3, 3);
    g->addWidget(RcText(page, u"ﾌ-ﾌﾟ本数"), 4, 0);
    g->addWidget(RcText(page, u"Ｘ方向"), 4, 1);
    g->addWidget(ColumnLegsX, 4, 2);
    g->addWidget(RcText(page, u"Ｙ方向"), 4, 3);
    g->addWidget(ColumnLegsY, 4, 4);
    v->addLayout(g);
    auto* c = new QGridLayout;
    c->addWidget(RcText(page, u"Ｘ方向主筋本数"), 1, 0);
    c->addWidget(RcText(page, u"Ｙ方向主筋本数"), 2, 0);
    for (int s = 0; s < 2; ++s) {
        ColumnPositions[static_cast<size_t>(s)] = RcList(page, kRcColumnPositions[s], true);
        c->addWidget(ColumnPositions[static_cast<size_t>(s)], 0, s + 1);
        // `ColumnCounts` is indexed by position, head then foot, and by direction, X then Y.
        for (int d = 0; d < 2; ++d) {
            ColumnCounts[static_cast<size_t>(s)][static_cast<size_t>(d)] = RcCountEdit(page);
            c->addWidget(ColumnCounts[static_cast<size_t>(s)][static_cast<size_t>(d)], d + 1, s + 1);
        }
    }
    auto* clear = new QPushButton(QStringLiteral("ｸﾘｱｰ"), page);
    clear->setAutoDefault(false);
    c->addWidget(clear, 3, 2);
    connect(clear, &QPushButton::clicked, this, [this] { ClearColumn(); });
    c->setColumnStretch(3, 1);
    v->addLayout(c);
    ColumnOnly = new QCheckBox(QStringLiteral("配筋図のみ出力"), page);
    v->addWidget(ColumnOnly);
    AddClosing(page, v, ColumnOK, [this] { return SpeedButton8Click(); });
    Pages->addWidget(page);
}

// The page "杭断面".
void TFRcbuzai1::BuildPilePage()
{
    auto* page = new QWidget(Pages);
    auto* v = new QVBoxLayout(page);
    auto* g = new QGridLayout;
    PileSign = new QLineEdit(page);
    auto* step = new RcSignStepButton(page, [this](bool next) { SignStep(RcPilePage, next); });
    PileDiameter = RcSizeEdit(page);
    PileSyukin = RcList(page, kRcMainBarNames, false);
    g->addWidget(RcText(page, u"符号"), 0, 0);
    g->addWidget(PileSign, 0, 1);
    g->addWidget(step, 0, 2);
    g->addWidget(RcText(page, u"断面直径"), 1, 0);
    g->addWidget(PileDiameter, 1, 1);
    g->addWidget(RcText(page, u"主筋径"), 2, 0);
    g->addWidget(PileSyukin, 2, 1);
    v->addLayout(g);
    auto* c = new QGridLayout;
    c->addWidget(RcText(page, u"主筋本数"), 1, 0);
    c->addWidget(RcText(page, u"ﾌ-ﾌﾟ径"), 2, 0);
    c->addWidget(RcText(page, u"ﾋﾟｯﾁ"), 3, 0);
    // Unlike on the column page, head and foot each have their own hoop size and pitch here.
    for (int s = 0; s < 2; ++s) {
        const size_t i = static_cast<size_t>(s);
        PilePositions[i] = RcList(page, kRcPilePositions[s], true);
        PileCounts[i] = RcCountEdit(page);
        PileHoops[i] = RcList(page, kRcPileHoopNames, false);
        PilePitches[i] = RcList(page, kRcPilePitches, true);
        c->addWidget(PilePositions[i], 0, s + 1);
        c->addWidget(PileCounts[i], 1, s + 1);
        c->addWidget(PileHoops[i], 2, s + 1);
        c->addWidget(PilePitches[i], 3, s + 1);
    }
    auto* clear = new QPushButton(QStringLiteral("ｸﾘｱｰ"), page);
    clear->setAutoDefault(false);
    c->addWidget(clear, 4, 2);
    connect(clear, &QPushButton::clicked, this, [this] { ClearPile(); });
    c->setColumnStretch(3, 1);
    v->addLayout(c);
    PileOnly = new QCheckBox(QStringLiteral("配筋図のみ出力"), page);
    v->addWidget(PileOnly);
    AddClosing(page, v, PileOK, [this] { return SpeedButton10Click(); });
    Pages->addWidget(page);
}

// The page "鉄筋".
void TFRcbuzai1::BuildBarPage()
{
    auto* page = new QWidget(Pages);
    auto* v = new QVBoxLayout(page);
    auto* box = new QGroupBox(QStringLiteral("鉄筋"), page);
    auto* bg = new QGridLayout(box);
    BarGroup = new QButtonGroup(box);
    int id = 0;
    for (const char16_t* name : kRcBarNames) {
        auto* r = new QRadioButton(QString::fromUtf16(name), box);
        BarGroup->addButton(r, id);
        // Four buttons to a row: D25 has id 5 and lands on row 1, column 1.
        bg->addWidget(r, id / 4, id % 4);
        ++id;
    }
    v->addWidget(box);
    AddClosing(page, v, BarOK, [this] { return SpeedButton12Click(); });
    Pages->addWidget(page);
}

void TFRcbuzai1::PlaceBy(const QWidget* mainWindow) { PlaceByMainWindow(*this, mainWindow, 100); }

int TFRcbuzai1::ActivePage() const { return Pages->currentIndex(); }

// Keeps stack and tab together, which matters when the page is set from code and no tab was
// clicked. `page` indexes an array, so callers must keep it within the page count; FormCreate
// checks the stored number first.
void TFRcbuzai1::SetActivePage(int page)
{
    Pages->setCurrentIndex(page);
    PageTabs[static_cast<size_t>(page)]->setChecked(true);
}

bool TFRcbuzai1::AutoDistribution() const { return AutoButton->isChecked(); }

// Fills the records and, for the two settings without a field of their own, the controls
// themselves. It therefore needs the beam page to exist.
void TFRcbuzai1::KList_Read()
{
    const platform::IniFile ini(RcKListFile());
    for (const RcTextKey& k : kRcTextKeys) {
        const QString def = QString::fromUtf16(k.def);
        // Asks whether the key exists, so a text the user stored as empty stays empty and does not
        // turn into the default.
        RFirstData3.*k.field = ini.valueExists(kRcPitchSection, k.key)
                                   ? ini.readString(kRcPitchSection, k.key)
                                   : def;
    }
    for (const RcWordKey& k : kRcWordKeys)
        RRcSettei.*k.field = RcIniNumber<uint16_t>(ini, k.section, k.key, k.def, 0xFFFF);
    for (const RcByteKey& k : kRcByteKeys)
        RRcSettei.*k.field = RcIniNumber<uint8_t>(ini, k.section, k.key, k.def, 0xFF);
    // This dialog has no control for these two numbers; they are read here and written back by
    // KList_Write.
    RcWakuSettei.RcMozino = RcIniNumber<uint8_t>(ini, kRcCheckSection, "RCKeiz5", 3, 0xFF);
    RcWakuSettei.Rclistw = RcIniNumber<uint16_t>(ini, kRcCheckSection, "RCKeiz6", 36, 0xFFFF);
    // A missing or unreadable value counts as 1, and any number other than 0 means automatic.
    const bool automatic = StrToIntDef(ini.readString(kRcCheckSection, "RCharizido"), 1) != 0;
    (automatic ? AutoButton : ManualButton)->setChecked(true);
    const int hara = StrToIntDef(ini.readString(kRcCheckSection, "RCHaraHonichi"), 0);
    // An index outside the list falls back to 0, the automatic entry.
    BeamHaraHon->setCurrentIndex(hara >= 0 && hara < BeamHaraHon->count() ? hara : 0);
}

// Writes the records, not the boxes, so ApplySettings has to run first. The distribution mode and
// the web bar choice are the exception and come straight from their controls.
void TFRcbuzai1::KList_Write()
{
    if (!writable_)
        return;
    platform::IniFile ini(RcKListFile());
    for (const RcTextKey& k : kRcTextKeys)
        ini.writeString(kRcPitchSection, k.key, RFirstData3.*k.field);
    for (const RcWordKey& k : kRcWordKeys)
        ini.writeString(k.section, k.key, QString::number(RRcSettei.*k.field));
    for (const RcByteKey& k : kRcByteKeys)
        ini.writeString(k.section, k.key, QString::number(RRcSettei.*k.field));
    ini.writeString(kRcCheckSection, "RCKeiz5", QString::number(RcWakuSettei.RcMozino));
    ini.writeString(kRcCheckSection, "RCKeiz6", QString::number(RcWakuSettei.Rclistw));
    ini.writeString(kRcCheckSection, "RCharizido", AutoDistribution() ? QStringLiteral("1") : QStringLiteral("0"));
    // A list without a selection has index -1, which is stored as 0, the automatic entry.
    ini.writeString(kRcCheckSection, "RCHaraHonichi", QString::number(std::max(BeamHaraHon->currentIndex(), 0)));
    SaveSettingsFile(ini);
}

// Rebuilds the list from the canvas's styles and then selects the stored one, so it needs
// KList_Read to have run.
void TFRcbuzai1::MoziList_Set()
{
    MoziList->clear();
    for (int no = 1; no <= kRcListStyles; ++no) {
        // The sizes are kept in tenths of a millimetre: a stored 25 is shown as 2.5.
        const Rmoziretu2& st = canvas_.FMyMoziRetu[static_cast<size_t>(no)];
        MoziList->addItem(Format(QStringLiteral(u"%-4dW=%1.1f  H=%1.1f  間隔=%1.1f mm"), no,
                                 st.Haba / 10.0, st.takasa / 10.0, st.Pitch / 10.0));
    }
    // Style 2 selects index 1. A number outside 1 to 50 leaves the list without a selection, and
    // ApplySettings then keeps that number.
    const int i = RRcSettei.MoziNo - 1;
    MoziList->setCurrentIndex(i >= 0 && i < MoziList->count() ? i : -1);
}

void TFRcbuzai1::FormCreate()
{
    // The OK handlers set this flag, so a dialog that is cancelled ends with it false.
    Sentaku_Han = false;
    // Comes first because the settings, the bar texts and the mode that shape the rest of this
    // method are read here.
    KList_Read();
    const RFirstData3Record& R = RFirstData3;
    const RRcSetteiRecord& S = RRcSettei;
    // Beam.
    BeamSign->setText(R.HFugo);
    RcSelectText(BeamHaraKei, R.HHaraTekin);
    BeamB->setText(QString::number(R.H_B));
    BeamD->setText(QString::number(R.H_D));
    RcSelectText(BeamSyukin, R.HSyukin);
    RcSelectText(BeamSt, R.HStTekin);
    RcShowText(BeamPitch, QString::number(R.HStpitch));
    RcSelectText(BeamStHon, QString::number(R.HSTHon));
    const QString* names[3] = {&R.HichiL, &R.HichiC, &R.HichiR};
    for (size_t p = 0; p < 3; ++p)
        RcShowText(BeamPositions[p], *names[p]);
    // Indexed like `BeamCounts`, by face, position and layer.
    const uint8_t counts[2][3][2] = {
        {{R.HuekinHonL1, R.HuekinHonL2}, {R.HuekinHonC1, R.HuekinHonC2}, {R.HuekinHonR1, R.HuekinHonR2}},
        {{R.HSitakinHonL1, R.HSitakinHonL2}, {R.HSitakinHonC1, R.HSitakinHonC2},
         {R.HSitakinHonR1, R.HSitakinHonR2}},
    };
    const bool automatic = AutoDistribution();
    for (size_t f = 0; f < 2; ++f)
        for (size_t p = 0; p < 3; ++p) {
            // In automatic mode the box holds the total, because the OK divides it into layers
            // anew: stored layers of 4 and 2 show as 6. The second box is hidden and set to 0.
            if (automatic) {
                BeamCounts[f][p][0]->setText(QString::number(counts[f][p][0] + counts[f][p][1]));
                BeamCounts[f][p][1]->setText(QStringLiteral("0"));
            } else {
                BeamCounts[f][p][0]->setText(QString::number(counts[f][p][0]));
                BeamCounts[f][p][1]->setText(QString::number(counts[f][p][1]));
            }
        }
    // Called for the arrangement of the boxes; the mode itself was already set by KList_Read.
    if (automatic)
        SpeedButton14Click();
    else
        SpeedButton15Click();
    // Column.
    ColumnSign->setText(R.HFugo);
    // Beam, column and pile share one record, so a value entered for one member appears on the
    // other pages: `H_B` is the breadth of beam and column and the pile's diameter.
    ColumnB->setText(QString::number(R.H_B));
    ColumnD->setText(QString::number(R.H_D));
    RcSelectText(ColumnSyukin, R.HSyukin);
    RcSelectText(ColumnHoop, R.HStTekin);
    RcShowText(ColumnPitch, QString::number(R.HStpitch));
    RcSelectText(ColumnLegsY, QString::number(R.HSTHon));
    RcSelectText(ColumnLegsX, QString::number(R.HSTHon2));
    RcShowText(ColumnPositions[0], R.HichiL);
    RcShowText(ColumnPositions[1], R.HichiC);
    // The column keeps its X counts in the fields the beam uses for top bars and its Y counts in
    // those for bottom bars, in the way SpeedButton8Click stores them.
    ColumnCounts[0][0]->setText(QString::number(R.HuekinHonL1));
    ColumnCounts[0][1]->setText(QString::number(R.HSitakinHonL1));
    ColumnCounts[1][0]->setText(QString::number(R.HuekinHonC1));
    ColumnCounts[1][1]->setText(QString::number(R.HSitakinHonC1));
    // Pile.
    PileSign->setText(R.HFugo);
    PileDiameter->setText(QString::number(R.H_B));
    RcSelectText(PileSyukin, R.HSyukin);
    RcShowText(PilePositions[0], R.HichiL);
    RcShowText(PilePositions[1], R.HichiC);
    PileCounts[0]->setText(QString::number(R.HuekinHonL1));
    // The foot of a pile has its count in the bottom bar field of the left position, matching
    // SpeedButton10Click.
    PileCounts[1]->setText(QString::number(R.HSitakinHonL1));
    RcSelectText(PileHoops[0], R.HStTekin);
    RcSelectText(PileHoops[1], R.HStTekin2);
    RcShowText(PilePitches[0], QString::number(R.HStpitch));
    RcShowText(PilePitches[1], QString::number(R.HStpitch2));
    // Bar.
    // The bar page: the bar of the record, the first when it has none.
    BarGroup->button(0)->setChecked(true);
    // Compares texts, so a bar name not among the buttons leaves the first one chosen.
    for (QAbstractButton* b : BarGroup->buttons())
        if (b->text() == R.HSyukin)
            b->setChecked(true);
    // One record field serves all three pages. Setting the box from code sends no `clicked`, so
    // the other two are brought along by hand.
    BeamOnly->setChecked(R.HDanmennomi);
    OnlyFollows(BeamOnly);
    // Settings.
    const uint16_t sizes[4] = {S.HHKaburi, S.KuiKaburi, S.SyukinKei, S.D10Kei};
    for (size_t i = 0; i < 4; ++i)
        SizeEdits[i]->setText(QString::number(sizes[i]));
    MarginEdit->setText(QString::number(S.Yoryoku));
    const uint8_t pens[4][2] = {{S.SyukinCol, S.SyukinTyp}, {S.StCol, S.StTyp}, {S.HabaCol, S.HabaTyp},
                                {S.KugiriCol, S.KugiriTyp}};
    for (size_t i = 0; i < 4; ++i) {
        // A number beyond the box is kept as it was read: no item shows.
        const int c = pens[i][0] - 1, t = pens[i][1] - 1;
        ColorBoxes[i]->setCurrentIndex(c >= 0 && c < kRcPens ? c : -1);
        LineBoxes[i]->setCurrentIndex(t >= 0 && t < kRcLineTypes ? t : -1);
    }
    // A hook number above 3 is shown as 0, and an OK then stores that 0.
    if (QAbstractButton* b = HookGroup->button(S.HookTyp <= 3 ? S.HookTyp : 0))
        b->setChecked(true);
    RcShowText(HabatomeList, R.HHabatome);
    RcShowText(HDaiyaList, R.HDaiyaHoop);
    RcShowText(KDaiyaList, R.KDaiyaHoop);
    // A page number the dialog does not have opens the beam page.
    SetActivePage(S.PageNo < RcPageCount ? int(S.PageNo) : int(RcBeamPage));
    MoziList_Set();
    if (QAbstractButton* b = WakuGroup->button(RcWakuSettei.Rcwaku_typ <= 2 ? RcWakuSettei.Rcwaku_typ : 0))
        b->setChecked(true);
}

void TFRcbuzai1::PlaceBeamCounts(bool automatic)
{
    // Rows: 1 top outer, 2 top inner, 3 the section, 4 bottom inner,
    // 5 bottom outer. "自動" has one box per position and face, beside the
    // section.
    beamGrid_->addWidget(topLabel_, automatic ? 2 : 1, 0);
    beamGrid_->addWidget(bottomLabel_, automatic ? 4 : 5, 0);
    // Adding a widget that is already in the layout moves it, so the method can be called again
    // for each change of mode.
    for (int p = 0; p < 3; ++p) {
        const size_t i = static_cast<size_t>(p);
        beamGrid_->addWidget(BeamCounts[0][i][0], automatic ? 2 : 1, p + 1);
        // In automatic mode this inner box shares its cell with the outer one, which is why it has
        // to be hidden below. The same holds for the bottom face on row 4.
        beamGrid_->addWidget(BeamCounts[0][i][1], 2, p + 1);
        beamGrid_->addWidget(BeamCounts[1][i][1], 4, p + 1);
        beamGrid_->addWidget(BeamCounts[1][i][0], automatic ? 4 : 5, p + 1);
        BeamCounts[0][i][1]->setVisible(!automatic);
        BeamCounts[1][i][1]->setVisible(!automatic);
    }
}

void TFRcbuzai1::SpeedButton14Click()
{
    // FormCreate calls this without a click, hence the explicit check. The counts are left alone
    // on a switch: what was typed for the second layer stays in the hidden box, and the automatic
    // OK does not use it.
    AutoButton->setChecked(true);
    PlaceBeamCounts(true);
}

void TFRcbuzai1::SpeedButton15Click()
{
    ManualButton->setChecked(true);
    PlaceBeamCounts(false);
}

void TFRcbuzai1::OnlyFollows(QCheckBox* clicked)
{
    // `setChecked` sends `toggled` but not `clicked`, and the handler listens to the latter, so
    // copying the state does not call this method again.
    for (QCheckBox* b : {BeamOnly, ColumnOnly, PileOnly})
        if (b != clicked)
            b->setChecked(clicked->isChecked());
}

void TFRcbuzai1::SignStep(int page, bool next)
{
    // Any page other than beam and column ends at the pile's box, so it is meant for the three
    // member pages only.
    QLineEdit* e = page == RcBeamPage ? BeamSign : page == RcColumnPage ? ColumnSign : PileSign;
    QString r;
    SerialTextNext(e->text(), next, r);
    e->setText(r);
    // With the text selected, the next key typed replaces the sign.
    e->selectAll();
}

void TFRcbuzai1::ClearBeamFrom(int position)
{
    // Clears both layers on both faces from the given position to the right end. After clearing
    // from the centre, the OK finds no centre bars and stores a beam with one section.
    for (size_t p = static_cast<size_t>(position); p < 3; ++p)
        for (auto& face : BeamCounts)
            for (TSaEdit* e : face[p])
                e->setText(QStringLiteral("0"));
}

void TFRcbuzai1::ClearColumn()
{
    // Clears the foot only and renames the head to cover the full height, since with no X bars at
    // the foot the OK stores a single section.
    for (TSaEdit* e : ColumnCounts[1])
        e->setText(QStringLiteral("0"));
    RcShowText(ColumnPositions[0], QStringLiteral("全域"));
}

void TFRcbuzai1::ClearPile()
{
    // The same for a pile: a foot count of 0 makes the OK store one section.
    PileCounts[1]->setText(QStringLiteral("0"));
    RcShowText(PilePositions[0], QStringLiteral("全域"));
}

// ---- The width check ----

int TFRcbuzai1::SyukinHon_Keisan(const QString& syukin, const QString& stirrup, int n, RcRowForm form)
{
    // Takes hook, cover, margin and width from the records, so the settings and `H_B` must be
    // stored before this is called.
    RcRowCheck check;
    check.syukin = syukin;
    check.stirrup = stirrup;
    check.form = form;
    check.hook = RRcSettei.HookTyp;
    check.cover = RRcSettei.HHKaburi;
    check.margin = RRcSettei.Yoryoku;
    // SpeedButton8Click puts the column's depth here for a while when it checks the X direction.
    check.width = RFirstData3.H_B;
    bool fits = true;
    const int N = check.Capacity(n, fits);
    // Clears the flag and does not set it, so one shortage among many calls is remembered. The OK
    // handler starts it at true.
    if (!fits)
        Haba_check = false;
    return N;
}

void TFRcbuzai1::HonSplit(const QString& syukin, const QString& stirrup, int n, RcRowForm form,
                          uint8_t& layer1, uint8_t& layer2)
{
    // Example with room for four bars: 6 becomes 4 and 2. 10 becomes 4 and 6, and an inner layer
    // larger than the outer one also counts as too narrow a section.
    const int N = SyukinHon_Keisan(syukin, stirrup, n, form);
    if (n > N) {
        layer1 = static_cast<uint8_t>(N);
        layer2 = static_cast<uint8_t>(n - N);
        if (layer1 < layer2)
            Haba_check = false;
    } else {
        layer1 = static_cast<uint8_t>(n);
        layer2 = 0;
    }
}

void TFRcbuzai1::HaraHon_Set()
{
    RFirstData3Record& R = RFirstData3;
    // The choice to output no web bars wins over the number picked in the list.
    if (RcWakuSettei.Rcwaku_typ == 1) {
        R.HHaraHon = 0;
        return;
    }
    int32_t chosen = 0;
    // Index 0 is the automatic entry, whose text is no number; any later entry is taken as it
    // reads.
    if (BeamHaraHon->currentIndex() > 0 && TryStrToInt(BeamHaraHon->currentText(), chosen)) {
        R.HHaraHon = static_cast<uint8_t>(chosen);
        return;
    }
    // Automatic count by depth: 599 gives 0, 600 gives 2, 900 gives 4, 1200 to 1500 give 6. Above
    // that the whole multiples of 300 count twice: 1800 / 300 = 6 gives 12. `H_D` must already
    // hold the new depth.
    const int D = R.H_D;
    R.HHaraHon = D < 600 ? 0 : D < 900 ? 2 : D < 1200 ? 4 : D <= 1500 ? 6 : static_cast<uint8_t>((D / 300) * 2);
}

// ---- The OKs ----

bool TFRcbuzai1::ReadSettings(SettingsValues& v)
{
    // Values for boxes left empty, in the order of `SizeEdits`.
    static constexpr int32_t defaults[4] = {40, 100, 30, 12};
    // Reads into `v` and stores nothing. The upper limit matches the 16-bit fields, so the casts
    // in ApplySettings lose nothing.
    for (size_t i = 0; i < 4; ++i)
        if (!RcReadWhole(*SizeEdits[i], defaults[i], 0xFFFF, v.sizes[i]))
            return false;
    return RcReadWhole(*MarginEdit, 0, 0xFFFF, v.margin);
}

void TFRcbuzai1::ApplySettings(const SettingsValues& v, bool member)
{
    // Cannot refuse anything, so it may run only after the whole page has been read with success.
    RRcSetteiRecord& S = RRcSettei;
    S.HHKaburi = static_cast<uint16_t>(v.sizes[0]);
    S.KuiKaburi = static_cast<uint16_t>(v.sizes[1]);
    S.SyukinKei = static_cast<uint16_t>(v.sizes[2]);
    S.D10Kei = static_cast<uint16_t>(v.sizes[3]);
    // Pointers to the fields in the order of the colour and line boxes, so one loop can write all
    // four pairs.
    uint8_t* pens[4][2] = {{&S.SyukinCol, &S.SyukinTyp}, {&S.StCol, &S.StTyp}, {&S.HabaCol, &S.HabaTyp},
                           {&S.KugiriCol, &S.KugiriTyp}};
    for (size_t i = 0; i < 4; ++i) {
        // A box of no selection keeps the number it was given.
        if (ColorBoxes[i]->currentIndex() >= 0)
            *pens[i][0] = static_cast<uint8_t>(ColorBoxes[i]->currentIndex() + 1);
        if (LineBoxes[i]->currentIndex() >= 0)
            *pens[i][1] = static_cast<uint8_t>(LineBoxes[i]->currentIndex() + 1);
    }
    // `checkedId()` is -1 when no button is down; that is stored as 0.
    S.HookTyp = static_cast<uint8_t>(std::max(HookGroup->checkedId(), 0));
    S.Yoryoku = static_cast<uint16_t>(v.margin);
    // The dialog opens on this page the next time.
    S.PageNo = static_cast<uint8_t>(ActivePage());
    if (MoziList->currentIndex() >= 0)
        S.MoziNo = static_cast<uint8_t>(MoziList->currentIndex() + 1);
    // The bar page passes false: it leaves the web bar option and the three bar texts in the
    // records unchanged.
    if (!member)
        return;
    // The member pages also take the output of web bars and the bar texts.
    RcWakuSettei.Rcwaku_typ = static_cast<uint8_t>(std::max(WakuGroup->checkedId(), 0));
    RFirstData3.HHabatome = HabatomeList->currentText();
    RFirstData3.HDaiyaHoop = HDaiyaList->currentText();
    RFirstData3.KDaiyaHoop = KDaiyaList->currentText();
}

bool TFRcbuzai1::Finish(bool warn)
{
    // The settings are saved before the question, so they are kept even if the user answers no.
    KList_Write();
    if (warn && platform::MessageDlg(QStringLiteral("断面幅が不足しています!　このまま出力しますか？"),
                                     platform::MsgKind::Confirmation,
                                     platform::MbYes | platform::MbNo) != platform::MsgResult::Yes) {
        // The member stays stored, but it was declined: nothing is placed
        // unless another OK follows.
        Sentaku_Han = false;
        return false;
    }
    // Reached when there was no warning or it was answered with yes. After a no the dialog stays
    // open for corrections.
    accept();
    return true;
}

bool TFRcbuzai1::SpeedButton6Click()
{
    SettingsValues sv;
    int32_t B = 0, D = 0, pitch = 0;
    int32_t counts[2][3][2] = {};
    // The settings are read first because the sizes are checked against the cover and bar diameter
    // just typed, not against those in the record.
    if (!ReadSettings(sv) || !RcReadBreadthAndDepth(*BeamB, *BeamD, sv.sizes[0], sv.sizes[2], B, D) ||
        !RcReadWhole(*BeamPitch, 250, 0xFFFF, pitch))
        return false;
    for (size_t f = 0; f < 2; ++f)
        for (size_t p = 0; p < 3; ++p)
            for (size_t l = 0; l < 2; ++l)
                if (!RcReadWhole(*BeamCounts[f][p][l], 0, 0xFF, counts[f][p][l]))
                    return false;

    // Everything has been read by now, so from here on the records may be changed; only the
    // question in Finish can still keep the dialog open.
    Sentaku_Han = true;
    // Must be reset before the split, which can only turn it to false.
    Haba_check = true;
    // Tells the canvas which member was entered: 30 here, 31 for a column, 32 for a pile and 33
    // for a single bar.
    canvas_.SunPo.Buzaityp = 30;
    // Has to precede HaraHon_Set and HonSplit, which read the web bar option, hook, cover and
    // margin from the records.
    ApplySettings(sv, true);
    RFirstData3Record& R = RFirstData3;
    R.H_B = static_cast<uint16_t>(B);
    R.H_D = static_cast<uint16_t>(D);
    R.HFugo = BeamSign->text();
    R.HichiL = BeamPositions[0]->currentText();
    R.HichiC = BeamPositions[1]->currentText();
    R.HichiR = BeamPositions[2]->currentText();
    R.HSyukin = BeamSyukin->currentText();
    R.HStTekin = BeamSt->currentText();
    R.HHaraTekin = BeamHaraKei->currentText();
    R.HStpitch = static_cast<uint16_t>(pitch);
    R.HSTHon = static_cast<uint8_t>(StrToIntDef(BeamStHon->currentText(), 2));
    // Placed after `H_D` is stored, since the automatic count depends on the new depth.
    HaraHon_Set();
    R.HDanmennomi = BeamOnly->isChecked();

    // Number of sections, decided by the outer top count alone. No count at the centre gives 1,
    // even if the right end has bars; a centre count without one at the right gives 2.
    R.HHariType = counts[0][1][0] == 0 ? 1 : counts[0][2][0] == 0 ? 2 : 3;
    // Positions beyond that number are emptied on both faces, so leftover counts do not reach the
    // record.
    for (int p = R.HHariType; p < 3; ++p)
        for (auto& face : counts)
            face[static_cast<size_t>(p)][0] = face[static_cast<size_t>(p)][1] = 0;
    const bool automatic = AutoDistribution();
    uint8_t layers[2][3][2] = {};
    for (size_t f = 0; f < 2; ++f)
        for (size_t p = 0; p < 3; ++p) {
            // Automatic mode splits the first box by the width check. Positions that are not in
            // use keep the zeros `layers` starts with.
            if (automatic && p < R.HHariType) {
                HonSplit(R.HSyukin, R.HStTekin, counts[f][p][0], RcRowForm::Beam, layers[f][p][0],
                         layers[f][p][1]);
            } else if (!automatic) {
                // Manual counts are stored as typed and skip the width check, which is why the
                // call to Finish below warns in automatic mode only.
                layers[f][p][0] = static_cast<uint8_t>(counts[f][p][0]);
                layers[f][p][1] = static_cast<uint8_t>(counts[f][p][1]);
            }
        }
    R.HuekinHonL1 = layers[0][0][0], R.HuekinHonL2 = layers[0][0][1];
    R.HuekinHonC1 = layers[0][1][0], R.HuekinHonC2 = layers[0][1][1];
    R.HuekinHonR1 = layers[0][2][0], R.HuekinHonR2 = layers[0][2][1];
    R.HSitakinHonL1 = layers[1][0][0], R.HSitakinHonL2 = layers[1][0][1];
    R.HSitakinHonC1 = layers[1][1][0], R.HSitakinHonC2 = layers[1][1][1];
    R.HSitakinHonR1 = layers[1][2][0], R.HSitakinHonR2 = layers[1][2][1];
    return Finish(automatic && !Haba_check);
}

bool TFRcbuzai1::SpeedButton8Click()
{
    SettingsValues sv;
    int32_t B = 0, D = 0, pitch = 0;
    int32_t counts[2][2] = {};
    // Same order as for a beam: the settings first, because B and D are checked against them.
    if (!ReadSettings(sv) || !RcReadBreadthAndDepth(*ColumnB, *ColumnD, sv.sizes[0], sv.sizes[2], B, D) ||
        !RcReadWhole(*ColumnPitch, 100, 0xFFFF, pitch))
        return false;
    for (size_t s = 0; s < 2; ++s)
        for (size_t d = 0; d < 2; ++d)
            if (!RcReadWhole(*ColumnCounts[s][d], 0, 0xFF, counts[s][d]))
                return false;

    Sentaku_Han = true;
    Haba_check = true;
    canvas_.SunPo.Buzaityp = 31;
    ApplySettings(sv, true);
    RFirstData3Record& R = RFirstData3;
    R.H_B = static_cast<uint16_t>(B);
    R.H_D = static_cast<uint16_t>(D);
    R.HFugo = ColumnSign->text();
    R.HichiL = ColumnPositions[0]->currentText();
    R.HichiC = ColumnPositions[1]->currentText();
    // A column has two positions at most, so a name left by a beam is removed.
    R.HichiR.clear();
    R.HSyukin = ColumnSyukin->currentText();
    R.HStTekin = ColumnHoop->currentText();
    R.HStpitch = static_cast<uint16_t>(pitch);
    R.HSTHon = static_cast<uint8_t>(StrToIntDef(ColumnLegsY->currentText(), 2));
    R.HSTHon2 = static_cast<uint8_t>(StrToIntDef(ColumnLegsX->currentText(), 2));
    R.HDanmennomi = ColumnOnly->isChecked();
    // The X count at the foot decides whether the foot is a section of its own. With 0 there, the
    // Y count at the foot is not stored either.
    R.HHariType = counts[1][0] != 0 ? 2 : 1;
    // X counts lie along the depth, Y counts along the breadth; a column
    // keeps every bar in one row.
    uint8_t kept[2][2] = {};
    for (size_t s = 0; s < R.HHariType; ++s)
        for (size_t d = 0; d < 2; ++d) {
            // The width check reads `H_B`, so it is borrowed here: in a column of 500 by 700 the X
            // bars are checked against 700 and the Y bars against 500.
            R.H_B = static_cast<uint16_t>(d == 0 ? D : B);
            uint8_t l1 = 0, l2 = 0;
            HonSplit(R.HSyukin, R.HStTekin, counts[s][d], RcRowForm::Column, l1, l2);
            // Any bar that would need a second row is a shortage, but none is dropped: 8 bars
            // split into 5 and 3 are stored as 8 after the question.
            if (l2 > 0)
                Haba_check = false;
            kept[s][d] = static_cast<uint8_t>(l1 + l2);
        }
    // Puts the real breadth back after the loop has used the field for its own purpose.
    R.H_B = static_cast<uint16_t>(B);
    R.HuekinHonL1 = kept[0][0];
    R.HSitakinHonL1 = kept[0][1];
    R.HuekinHonC1 = kept[1][0];
    R.HSitakinHonC1 = kept[1][1];
    R.HuekinHonR1 = R.HSitakinHonR1 = 0;
    // Second layers left over from a beam are cleared, as the record is shared.
    R.HuekinHonL2 = R.HSitakinHonL2 = R.HuekinHonC2 = R.HSitakinHonC2 = R.HuekinHonR2 = R.HSitakinHonR2 = 0;
    return Finish(!Haba_check);
}

bool TFRcbuzai1::SpeedButton10Click()
{
    SettingsValues sv;
    int32_t diameter = 0, pitch1 = 0, pitch2 = 0, n1 = 0, n2 = 0;
    // The diameter is checked against the pile cover, `sizes[1]`. An empty box means 800, which
    // with a cover of 100 and a bar of 30 is well above the limit of 230.
    if (!ReadSettings(sv) ||
        !RcReadSectionSize(*PileDiameter, kRcDiameterName, 800, kRcPileCoverName, sv.sizes[1],
                           sv.sizes[2], diameter) ||
        !RcReadWhole(*PilePitches[0], 100, 0xFFFF, pitch1) || !RcReadWhole(*PilePitches[1], 100, 0xFFFF, pitch2) ||
        !RcReadWhole(*PileCounts[0], 0, 0xFF, n1) || !RcReadWhole(*PileCounts[1], 0, 0xFF, n2))
        return false;

    Sentaku_Han = true;
    canvas_.SunPo.Buzaityp = 32;
    ApplySettings(sv, true);
    RFirstData3Record& R = RFirstData3;
    // The diameter is stored in the breadth field; the depth is left as it was.
    R.H_B = static_cast<uint16_t>(diameter);
    R.HFugo = PileSign->text();
    R.HichiL = PilePositions[0]->currentText();
    R.HichiC = PilePositions[1]->currentText();
    R.HSyukin = PileSyukin->currentText();
    R.HStTekin = PileHoops[0]->currentText();
    R.HStTekin2 = PileHoops[1]->currentText();
    R.HStpitch = static_cast<uint16_t>(pitch1);
    R.HStpitch2 = static_cast<uint16_t>(pitch2);
    R.HDanmennomi = PileOnly->isChecked();
    R.HuekinHonC1 = R.HSitakinHonC1 = R.HuekinHonR1 = R.HSitakinHonR1 = 0;
    R.HuekinHonL2 = R.HSitakinHonL2 = R.HuekinHonC2 = R.HSitakinHonC2 = R.HuekinHonR2 = R.HSitakinHonR2 = 0;
    // No bars at the foot means one section over the whole length, and a count of 0 at the head
    // then becomes 4. With a foot count both numbers are stored as typed.
    if (n2 == 0) {
        R.HHariType = 1;
        R.HuekinHonL1 = static_cast<uint8_t>(n1 == 0 ? 4 : n1);
        R.HSitakinHonL1 = 0;
    } else {
        R.HHariType = 2;
        R.HuekinHonL1 = static_cast<uint8_t>(n1);
        R.HSitakinHonL1 = static_cast<uint8_t>(n2);
    }
    // The pile's bars are not checked for width, so there is nothing to ask.
    return Finish(false);
}

bool TFRcbuzai1::SpeedButton12Click()
{
    SettingsValues sv;
    if (!ReadSettings(sv))
        return false;
    Sentaku_Han = true;
    // Without a pressed button the bar size in the record stays as it was.
    if (QAbstractButton* b = BarGroup->checkedButton())
        RFirstData3.HSyukin = b->text();
    canvas_.SunPo.Buzaityp = 33;
    ApplySettings(sv, false);
    return Finish(false);
}

bool TFRcbuzai1::eventFilter(QObject* watched, QEvent* e)
{
    // Installed on the widgets that can take the focus. Enter is consumed with true, so it reaches
    // neither the widget nor the dialog's default button.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (IsEnterKey(k->key())) {
            // Goes back only when Shift is the sole modifier; with any other combination the focus
            // moves forward.
            focusNextPrevChild(k->modifiers() != Qt::ShiftModifier);
            return true;
        }
    } else if (e->type() == QEvent::MouseButtonPress && watched == MoziList) {
        // The styles' lines are long: the list opens wider than the box.
        MoziList->view()->setMinimumWidth(200);
    }
    // The mouse press is passed on after the width is set, so the list still opens.
    return QDialog::eventFilter(watched, e);
}

} // namespace ui
