/*
 * Builds the three-page dialog for signs and hooks and carries its choices into two shared
 * records: RFirstData5 for the sign settings and the main canvas's SunPo for the member kind and
 * hook sizes. The constructor first loads the settings file into RFirstData5 and the memos, then
 * fills the lists from the memos, then sets the controls from the records, so that order has to
 * stay. Each OK first has its value boxes accept their text, then stores and closes. Saving reads
 * RFirstData5 and the memos, not the sign page's controls, so the record must be filled first.
 */
#include "ui/dialogs/sign_hook_dialog.h"

#include "canvas/tcadbox.h"
#include "commands/members/figures/rc_section_object.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "kernel/token_strings.h"
#include "model/main_settings_records.h"
#include "model/rdata.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/settings_file_save.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_tools.h"

#include <QApplication>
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
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// Set as soon as a hook button is clicked, not at OK, so a cancelled dialog also changes which
// hook the next one starts with.
bool ui::TFmtategu3::HookSecond = false;

namespace ui {

namespace {

constexpr uint8_t kSignKind = 90;
// The hook kind is this base plus 1 for the second hook and plus 2 when reversed, which gives 91
// to 94.
constexpr uint8_t kFirstHookKind = 91;
constexpr int kSignHookTextStyles = 50;

// The output-type buttons by label ① to ⑥ and the Fugo_Type of each.
constexpr std::array<int, 6> kTypeByLabel{0, 1, 2, 4, 3, 5};
// The keys of the registered lists A, B, C and of the sizes.
constexpr std::array<const char*, 4> kListKeys{"A_mei", "B_mei", "C_mei", "BD_mei"};

QString Section() { return QString::fromUtf16(kSignSettingsSection); }

// An empty text must give no lines, because splitting an empty string would give one empty line.
QStringList HookMemoLines(const QPlainTextEdit* memo)
{
    const QString text = memo->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

// A hook drawn as it stands in the figure: the bar, the bend and the tail.
QIcon HookIcon(bool second, int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::white);
    QPainter g(&pm);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 2));
    const double s = size;
    g.drawLine(QPointF(s * 0.15, s * 0.75), QPointF(s * 0.85, s * 0.75));
    const QRectF bend(s * 0.55, s * 0.35, s * 0.3, s * 0.4);
    // Qt measures arcs in sixteenths of a degree, counterclockwise from three o'clock: this one
    // runs from the bottom at -90 through the right side to the top, where the tail starts.
    g.drawArc(bend, -90 * 16, 180 * 16);
    if (second)
        g.drawLine(QPointF(s * 0.7, s * 0.35), QPointF(s * 0.35, s * 0.2));
    else
        g.drawLine(QPointF(s * 0.7, s * 0.35), QPointF(s * 0.4, s * 0.35));
    return QIcon(pm);
}

// An output type's picture: its outline as the sign's own generator draws
// it for an 8 x 8 circle with lines of 2, and the letters of its texts
// where they stand.
QIcon SignTypeIcon(int type, int size)
{
    // The outline generator takes its sizes from this shared record, so the record is copied,
    // overwritten for one call and put back; without the restore the icon's sizes would replace
    // the settings held there.
    RFirstData5Record& S = RFirstData5;
    const RFirstData5Record kept = S;
    S.Fugo_Haba = S.Fugo_Takasa = 8;
    S.Fugo_L1 = S.Fugo_L2 = 2;
    S.Fugo_Takaku = 0;
    TRCDanmenobj frame(1);
    frame.FugoWakuKeisan(static_cast<uint8_t>(type), 0, 0);
    S = kept;

    QPixmap pm(size, size);
    pm.fill(Qt::white);
    QPainter g(&pm);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1));
    // 14 mm across the picture, y upwards.
    const double k = size / 14.0;
    // Turns millimetres from the picture's centre into pixels. At size 32 one millimetre is about
    // 2.29 pixels, so the point (0, 2) lands at x 16 and y about 11.4.
    auto at = [&](double x, double y) { return QPointF(size / 2.0 + x * k, size / 2.0 - y * k); };
    for (const Rdata& r : frame.RcData) {
        if (r.ztyp == DrSen) {
            g.drawLine(at(r.x1, r.y1), at(r.x2, r.y2));
        } else if (r.ztyp == Dren) {
            const double ry = r.r * r.henpei;
            // The upper edge is ey1 + ry because y still points upwards here; at() turns it over.
            const QRectF box(at(r.ex1 - r.r, r.ey1 + ry), at(r.ex1 + r.r, r.ey1 - ry));
            double span = r.syurokaku - r.kaisikaku;
            // An arc may pass through 0 degrees: from 270 to 90 the difference is -180 and becomes
            // 180. Equal start and end angles become a full 360.
            if (span <= 0)
                span += 360;
            g.drawArc(box, int(r.kaisikaku * 16), int(span * 16));
        }
    }
    QFont f = g.font();
    f.setPixelSize(std::max(size / 4, 6));
    g.setFont(f);
    auto letter = [&](const char* t, double y) {
        const QPointF p = at(0, y);
        g.drawText(QRectF(p.x() - size / 4.0, p.y() - size / 8.0, size / 2.0, size / 4.0),
                   Qt::AlignCenter, QString::fromLatin1(t));
    };
    // The heights are in the same millimetres as the outline, upwards from its centre. Types
    // without a case of their own carry the single letter A in the middle.
    switch (type) {
    case 0: letter("A", 2); letter("B", -2); break;
    case 3: letter("A", 2.5); letter("B", 0.8); break;
    case 4: letter("A", 2.7); letter("B", 0); letter("C", -2.7); break;
    default: letter("A", 0); break;
    }
    return QIcon(pm);
}

QComboBox* TextList(QWidget* parent)
{
    auto* b = new QComboBox(parent);
    b->setEditable(true);
    b->setMinimumWidth(90);
    return b;
}

} // namespace

// The lines C1, an empty one and C2 become "C1;C2;". The separator follows the last entry too, and
// no entries give an empty string.
QString SignListValue(const QStringList& lines)
{
    QString v;
    for (const QString& l : lines)
        if (!l.isEmpty())
            v += l + u';';
    return v;
}

// For "C1; C2;" the loop takes C1, then C2, and stops because nothing follows the last separator,
// so a value written by SignListValue gains no empty line at its end.
QStringList SignListLines(const QString& value)
{
    QStringList lines;
    QString rest = Trim(value);
    while (!rest.isEmpty()) {
        QString piece;
        TakeToken(rest, QStringLiteral(";"), piece);
        lines.append(Trim(piece));
    }
    return lines;
}

void ReadSignFields(const platform::IniFile& ini)
{
    const QString section = Section();
    auto real = [&](const char* key, double fallback) {
        return StrToFloatDef(ini.readString(section, QString::fromLatin1(key)), fallback);
    };
    RFirstData5Record& S = RFirstData5;
    const int32_t type = StrToIntDef(ini.readString(section, QStringLiteral("T_type")), 0);
    // The range is checked before narrowing to one byte, where 258 would otherwise turn into 2. A
    // number from 6 to 255 passes, but the constructor finds no button for it and selects the
    // first.
    S.Fugo_Type = static_cast<uint8_t>(type >= 0 && type <= 255 ? type : 0);
    S.Fugo_Haba = real("T_haba", 8);
    S.Fugo_Takasa = real("T_Takasa", 8);
    S.Fugo_L1 = real("T_L1", 1);
    S.Fugo_L2 = real("T_L2", 1);
}

TFmtategu3::TFmtategu3(QWidget* owner, TcadBox& mainCanvas, bool writable)
    : ProbedLeaveDialog(owner, mainCanvas), main_(mainCanvas), writable_(writable)
{
    setWindowTitle(QStringLiteral("符号作成"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    PageControl1 = new QTabWidget(this);
    PageControl1->setDocumentMode(true);
    TabSheet1 = new QWidget(PageControl1);
    TabSheet2 = new QWidget(PageControl1);
    TabSheet3 = new QWidget(PageControl1);
    PageControl1->addTab(TabSheet1, QStringLiteral("符号"));
    PageControl1->addTab(TabSheet2, QStringLiteral("ﾌｯｸ"));
    PageControl1->addTab(TabSheet3, QStringLiteral("登録"));

    // Page "符号".
    auto* types = new QGroupBox(QStringLiteral("出力タイプ"), TabSheet1);
    {
        TypeGroup = new QButtonGroup(types);
        auto* g = new QGridLayout(types);
        const std::array<const char16_t*, 6> labels{u"①", u"②", u"③", u"④", u"⑤", u"Ａ"};
        for (size_t i = 0; i < labels.size(); ++i) {
            auto* b = new QToolButton(types);
            b->setCheckable(true);
            b->setText(QString::fromUtf16(labels[i]));
            b->setIcon(SignTypeIcon(kTypeByLabel[i], 32));
            b->setIconSize(QSize(32, 32));
            b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            TypeGroup->addButton(b, kTypeByLabel[i]);
            g->addWidget(b, int(i) / 3, int(i) % 3);
            TypeButtons[i] = b;
        }
    }
    ComboBox1 = TextList(TabSheet1);
    ComboBox2 = TextList(TabSheet1);
    ComboBox5 = TextList(TabSheet1);
    LabelB = new QLabel(QStringLiteral("B"), TabSheet1);
    LabelC = new QLabel(QStringLiteral("C"), TabSheet1);
    ComboBox3 = new QComboBox(TabSheet1);
    for (const char16_t* c : {u"0(円)", u"3", u"4", u"5", u"6", u"7", u"8", u"4(45°)"})
        ComboBox3->addItem(QString::fromUtf16(c));
    auto* cornersLabel = new QLabel(QStringLiteral("角数（0指定で円）"), TabSheet1);
    for (QWidget* w : {static_cast<QWidget*>(ComboBox3), static_cast<QWidget*>(cornersLabel)})
        Hint(w, u"多角形のｻｲｽﾞは高さ寸法で決定");
    ComboBCalc1 = new TComboBCalc(TabSheet1);
    ComboBCalc1->setEditText(QStringLiteral("8,8"));
    ComboBCalc1->Fzerokyohi = true;
    ComboBCalc2 = new TComboBCalc(TabSheet1);
    ComboBCalc2->Fzerokyohi = true;
    for (TComboBCalc* b : {ComboBCalc1, ComboBCalc2})
        b->SetEmptyLeftToOwner(true); // as the single boxes
    // Touroku_List_Set does not clear this list, so these pairs stay and the registered sizes are
    // added after them.
    SetItems(ComboBCalc2, {u"2,2", u"1.5,1.5", u"1,1", u"3,2", u"4,2"});
    auto* notes = new QLabel(
        QStringLiteral("タイプ③は、線長さをマイナス入力すれば\n円の外側に線を作図する"), TabSheet1);
    notes->setAutoFillBackground(true);
    notes->setStyleSheet(QStringLiteral("background: white; color: black;"));
    ComboBox4 = new QComboBox(TabSheet1);
    // The style list's long entries show in its drop-down, not in its width.
    ComboBox4->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBox4->setMinimumContentsLength(26);

    QGroupBox* conversion =
        MakeColumnsGroup(TabSheet1, u"出力タイプ", {u"変更無", u"全角", u"半角"}, 3, RadioGroup1);
    Button1 = new QPushButton(QStringLiteral("OK"), TabSheet1);
    Button2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), TabSheet1);
    {
        auto* g = new QGridLayout(TabSheet1);
        g->addWidget(types, 0, 0, 3, 1);
        g->addWidget(new QLabel(QStringLiteral("A"), TabSheet1), 0, 1);
        g->addWidget(ComboBox1, 0, 2);
        g->addWidget(LabelB, 1, 1);
        g->addWidget(ComboBox2, 1, 2);
        g->addWidget(LabelC, 2, 1);
        g->addWidget(ComboBox5, 2, 2);
        g->addWidget(cornersLabel, 3, 0);
        g->addWidget(ComboBox3, 3, 1, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("幅Ｘ高(図寸）"), TabSheet1), 4, 0);
        g->addWidget(ComboBCalc1, 4, 1, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("線長さ(図寸)"), TabSheet1), 5, 0);
        g->addWidget(ComboBCalc2, 5, 1, 1, 2);
        g->addWidget(notes, 6, 0, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("文字NO"), TabSheet1), 7, 0);
        g->addWidget(ComboBox4, 7, 1, 1, 2);
        g->addWidget(conversion, 8, 0, 1, 3);
        g->addLayout(ExitButtonRow(Button1, Button2), 9, 0, 1, 3);
    }

    // Page "ﾌｯｸ".
    auto* kinds = new QGroupBox(QStringLiteral("種類"), TabSheet2);
    {
        auto* hooks = new QButtonGroup(kinds);
        auto* row = new QHBoxLayout(kinds);
        SpeedButton5 = new QToolButton(kinds);
        SpeedButton6 = new QToolButton(kinds);
        int id = 0;
        for (QToolButton* b : {SpeedButton5, SpeedButton6}) {
            b->setCheckable(true);
            b->setIcon(HookIcon(id == 1, 40));
            b->setIconSize(QSize(40, 40));
            hooks->addButton(b, id++);
            row->addWidget(b);
        }
        row->addStretch(1);
        // idClicked comes from a user's click and not from setChecked, so restoring the last hook
        // below does not pass through here.
        QObject::connect(hooks, &QButtonGroup::idClicked, this, [](int id) { HookSecond = id == 1; });
    }
    ComboCalc1 = MakeFittingBox(TabSheet2, u"88", {}, true);
    ComboCalc2 = MakeFittingBox(TabSheet2, u"330", {}, true);
    CheckBox1 = new QCheckBox(QStringLiteral("反転する"), TabSheet2);
    Button3 = new QPushButton(QStringLiteral("OK"), TabSheet2);
    Button4 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), TabSheet2);
    {
        auto* g = new QGridLayout(TabSheet2);
        g->addWidget(kinds, 0, 0, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("半径R (mm)"), TabSheet2), 1, 0);
        g->addWidget(ComboCalc1, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("長さL (mm)"), TabSheet2), 2, 0);
        g->addWidget(ComboCalc2, 2, 1);
        g->addWidget(CheckBox1, 3, 0, 1, 2);
        g->setRowStretch(4, 1);
        g->addLayout(ExitButtonRow(Button3, Button4), 5, 0, 1, 2);
    }

    // Page "登録".
    {
        auto* g = new QGridLayout(TabSheet3);
        const std::array<const char16_t*, 4> heads{u"< A >", u"< B >", u"< C >",
                                                   u"< 幅X高および線長さ>"};
        for (size_t i = 0; i < Memos.size(); ++i) {
            auto* m = new QPlainTextEdit(TabSheet3);
            m->setLineWrapMode(QPlainTextEdit::NoWrap);
            m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            m->setMinimumWidth(90);
            Memos[i] = m;
            g->addWidget(new QLabel(QString::fromUtf16(heads[i]), TabSheet3), 0, int(i));
            g->addWidget(m, 1, int(i));
        }
        g->addWidget(new QLabel(
                         QStringLiteral("*データー入力後は、一旦閉じて再立ち上げを行ってください。"),
                         TabSheet3),
                     2, 0, 1, 4);
        Button5 = new QPushButton(QStringLiteral("登録"), TabSheet3);
        Button6 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), TabSheet3);
        g->addLayout(ExitButtonRow(Button5, Button6), 3, 0, 1, 4);
    }
    auto* v = new QVBoxLayout(this);
    v->addWidget(PageControl1);

    // The tab key passes over the exit buttons and the hook boxes.
    for (QWidget* w : {static_cast<QWidget*>(Button1), static_cast<QWidget*>(Button2),
                       static_cast<QWidget*>(Button3), static_cast<QWidget*>(Button4),
                       static_cast<QWidget*>(ComboCalc1), static_cast<QWidget*>(ComboCalc2)})
        w->setFocusPolicy(Qt::ClickFocus);

    // Creation.
    FugoIni_Yomu();
    // Takes its entries from the memos, so it must follow FugoIni_Yomu and precede the presets,
    // which fall back on a list's first entry.
    Touroku_List_Set();
    const RFirstData5Record& S = RFirstData5;
    if (QAbstractButton* b = TypeGroup->button(S.Fugo_Type))
        b->setChecked(true);
    else
        TypeButtons[0]->setChecked(true);
    auto preset = [](QComboBox* list, const QString& field) {
        list->setEditText(!field.isEmpty() ? field : list->count() > 0 ? list->itemText(0) : QString());
    };
    preset(ComboBox1, S.Fugo_a_str);
    preset(ComboBox2, S.Fugo_b_str);
    preset(ComboBox5, S.Fugo_c_str);
    // The reverse of the mapping in SignOkClick: 3 gives index 1, the entry "3", and 9 gives index
    // 7, the entry "4(45°)". Any other value, 0 among them, shows the circle.
    ComboBox3->setCurrentIndex(S.Fugo_Takaku >= 3 && S.Fugo_Takaku <= 9 ? S.Fugo_Takaku - 2 : 0);
    ShowPair(ComboBCalc1, S.Fugo_Haba, S.Fugo_Takasa);
    ShowPair(ComboBCalc2, S.Fugo_L1, S.Fugo_L2);
    MoziNo_Set();
    // A style number outside 1 to 50 leaves nothing selected, and SignOkClick then keeps the
    // stored number.
    ComboBox4->setCurrentIndex(S.Fugo_StrNo >= 1 && S.Fugo_StrNo <= kSignHookTextStyles ? S.Fugo_StrNo - 1 : -1);
    if (QAbstractButton* b = RadioGroup1->button(S.Fugo_HenKanHan))
        b->setChecked(true);
    (HookSecond ? SpeedButton6 : SpeedButton5)->setChecked(true);
    // The hook sizes placed last; before any member size is set (0), the
    // boxes keep their own 88 and 330, so that a first hook is not one of
    // no radius and no length.
    if (mainCanvas.SunPo.SB > 0)
        ComboCalc1->setEditText(Format("%g", mainCanvas.SunPo.SB));
    if (mainCanvas.SunPo.SH > 0)
        ComboCalc2->setEditText(Format("%g", mainCanvas.SunPo.SH));
    CheckBox1->setChecked(mainCanvas.SunPo.Buzaityp == 93 || mainCanvas.SunPo.Buzaityp == 94);

    // The size box stores at once, whatever way the dialog is left.
    auto storeSize = [this] {
        // Changes the record in memory only; a cancel does not take it back, and the file follows
        // at the next FugoIni_Hozon.
        RFirstData5.Fugo_Haba = ComboBCalc1->Anser_B;
        RFirstData5.Fugo_Takasa = ComboBCalc1->Anser_H;
    };
    QObject::connect(ComboBCalc1, &TComboBCalc::clicked, this, storeSize);
    QObject::connect(ComboBCalc1, &TComboBCalc::selected, this, storeSize);
    QObject::connect(ComboBCalc1, &TComboBCalc::keyDown, this,
                     [storeSize](int& key, Qt::KeyboardModifiers) {
                         if (IsEnterKey(key))
                             storeSize();
                     });
    QObject::connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (PageControl1->widget(i) == TabSheet3)
            Toroku_Han = true;
    });
    QObject::connect(Button1, &QPushButton::clicked, this, [this] { SignOkClick(); });
    QObject::connect(Button3, &QPushButton::clicked, this, [this] { HookOkClick(); });
    // Saves without closing the dialog. The sign fields go out as RFirstData5 holds them, so
    // choices on the sign page not yet confirmed are left out, apart from the size that its box
    // stores at once.
    QObject::connect(Button5, &QPushButton::clicked, this, [this] {
        if (TakeTypedTexts(*this))
            FugoIni_Hozon();
    });
    for (QPushButton* b : {Button2, Button4, Button6})
        QObject::connect(b, &QPushButton::clicked, this, [this] { reject(); });

    // The form sees the keys of the sign and hook pages first.
    for (QWidget* page : {TabSheet1, TabSheet2})
        for (QWidget* w : page->findChildren<QWidget*>())
            w->installEventFilter(this);
}

// Without write access nothing is read: RFirstData5 keeps what it holds and the memos stay as they
// are, which is empty during construction, so the text lists get no entries.
void TFmtategu3::FugoIni_Yomu()
{
    if (!writable_)
        return;
    const platform::IniFile ini(platform::ProgramSettingsFile());
    ReadSignFields(ini);
    for (size_t i = 0; i < kListKeys.size(); ++i)
        Memos[i]->setPlainText(
            SignListLines(ini.readString(Section(), QString::fromLatin1(kListKeys[i]))).join(u'\n'));
}

void TFmtategu3::FugoIni_Hozon()
{
    if (!writable_)
        return;
    platform::IniFile ini(platform::ProgramSettingsFile());
    const RFirstData5Record& S = RFirstData5;
    const QString section = Section();
    ini.writeString(section, QStringLiteral("T_type"), QString::number(S.Fugo_Type));
    ini.writeString(section, QStringLiteral("T_haba"), FloatToStr(S.Fugo_Haba));
    ini.writeString(section, QStringLiteral("T_Takasa"), FloatToStr(S.Fugo_Takasa));
    ini.writeString(section, QStringLiteral("T_L1"), FloatToStr(S.Fugo_L1));
    ini.writeString(section, QStringLiteral("T_L2"), FloatToStr(S.Fugo_L2));
    // The lists come from the memos as they stand, so the sign page's OK also stores entries typed
    // on the registration page without its button.
    for (size_t i = 0; i < kListKeys.size(); ++i)
        ini.writeString(section, QString::fromLatin1(kListKeys[i]), SignListValue(HookMemoLines(Memos[i])));
    SaveSettingsFile(ini);
}

void TFmtategu3::Touroku_List_Set()
{
    for (QComboBox* b : {ComboBox1, ComboBox2, ComboBox5, static_cast<QComboBox*>(ComboBCalc1)}) {
        // clear() also empties the edit field of an editable box, so the text shown is kept and
        // put back; the blocker keeps these steps from reaching the connected slots.
        const QSignalBlocker quiet(b);
        const QString shown = b->currentText();
        b->clear();
        b->setEditText(shown);
    }
    auto fill = [](const QPlainTextEdit* memo, std::initializer_list<QComboBox*> lists) {
        for (const QString& l : HookMemoLines(memo))
            if (!l.isEmpty())
                for (QComboBox* b : lists) {
                    // Adding the first item to an empty box makes it current and puts it in the
                    // edit field, so the text shown before is restored after each item.
                    const QSignalBlocker quiet(b);
                    const QString shown = b->currentText();
                    b->addItem(l);
                    b->setEditText(shown);
                }
    };
    fill(Memos[0], {ComboBox1});
    fill(Memos[1], {ComboBox2});
    fill(Memos[2], {ComboBox5});
    fill(Memos[3], {ComboBCalc1, ComboBCalc2});
}

void TFmtategu3::MoziNo_Set()
{
    ComboBox4->clear();
    // Style n lands at index n - 1, and FMyMoziRetu[0] is not listed. The measures are divided by
    // ten for display, so a Haba of 35 shows as W=3.5.
    for (int n = 1; n <= kSignHookTextStyles; ++n) {
        const Rmoziretu2& s = main_.FMyMoziRetu[size_t(n)];
        ComboBox4->addItem(Format("%-4dW=%1.1f  H=%1.1f  間隔=%1.1f mm", n, s.Haba / 10.0,
                                  s.takasa / 10.0, s.Pitch / 10.0));
    }
}

// May run many times, since event() calls it at each activation; a second run changes nothing, and
// a choice of type 1, 2 or 5 made in between is kept.
void TFmtategu3::Renfu_Set()
{
    const int type = TypeGroup->checkedId();
    // The selection moves to type 2, labelled ③, before the types with more than one letter are
    // disabled, because disabling a checked button does not uncheck it.
    if (type == 0 || type == 4 || type == 3)
        TypeGroup->button(2)->setChecked(true);
    for (int t : {0, 4, 3})
        TypeGroup->button(t)->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(LabelB), static_cast<QWidget*>(LabelC),
                       static_cast<QWidget*>(ComboBox2), static_cast<QWidget*>(ComboBox5)})
        w->setEnabled(false);
}

void TFmtategu3::SignOkClick()
{
    // The sizes shown are the sizes taken, also those typed and not
    // entered; a text a box refuses keeps the dialog open.
    if (!TakeShownValues({ComboBCalc1, ComboBCalc2}))
        return;
    OK_Han = true;
    RFirstData5Record& S = RFirstData5;
    // checkedId() is -1 when no button is checked; that becomes type 0 rather than wrapping to
    // 255.
    S.Fugo_Type = static_cast<uint8_t>(std::max(TypeGroup->checkedId(), 0));
    S.Fugo_a_str = ComboBox1->currentText();
    S.Fugo_b_str = ComboBox2->currentText();
    S.Fugo_c_str = ComboBox5->currentText();
    const int corners = ComboBox3->currentIndex();
    if (corners == 0)
        S.Fugo_Takaku = 0;
    else if (corners >= 1)
        S.Fugo_Takaku = static_cast<uint8_t>(corners + 2);
    S.Fugo_Haba = ComboBCalc1->Anser_B;
    S.Fugo_Takasa = ComboBCalc1->Anser_H;
    S.Fugo_L1 = ComboBCalc2->Anser_B;
    S.Fugo_L2 = ComboBCalc2->Anser_H;
    if (ComboBox4->currentIndex() >= 0)
        S.Fugo_StrNo = static_cast<uint8_t>(ComboBox4->currentIndex() + 1);
    if (RadioGroup1->checkedId() >= 0)
        S.Fugo_HenKanHan = static_cast<uint8_t>(RadioGroup1->checkedId());
    main_.SunPo.Buzaityp = kSignKind;
    // Comes after the record is filled, because the file is written from it. A failed write is
    // told to the user, and the dialog still closes with the choice held in memory.
    FugoIni_Hozon();
    accept();
}

// Stores into the canvas's SunPo and writes no settings file; the next dialog on that canvas reads
// these values back as its starting sizes and reversal.
void TFmtategu3::HookOkClick()
{
    // The sizes shown are read as the boxes read them (a formula typed and
    // not entered too); a text that is no number is refused, not taken as
    // the usual size.
    if (!TakeShownValues({ComboCalc1, ComboCalc2}))
        return;
    RkoteiSun& s = main_.SunPo;
    s.SB = ComboCalc1->Anser;
    s.SH = ComboCalc2->Anser;
    const bool reversed = CheckBox1->isChecked();
    if (SpeedButton5->isChecked())
        s.Buzaityp = static_cast<uint8_t>(kFirstHookKind + (reversed ? 2 : 0));
    else if (SpeedButton6->isChecked())
        s.Buzaityp = static_cast<uint8_t>(kFirstHookKind + 1 + (reversed ? 2 : 0));
    OK_Han = true;
    accept();
}

// The visible pages decide, not the current one: where the sign page is shown its OK runs, even
// from another page, and the hook's OK runs only where the sign page is hidden.
void TFmtategu3::LeftOutside()
{
    if (PageControl1->isTabVisible(0))
        SignOkClick();
    else if (PageControl1->isTabVisible(1))
        HookOkClick();
}

// The caller sets renfu_Han after construction, so the constructor cannot act on it and the
// restriction waits for the window to be activated. The event still goes on to the base class.
bool TFmtategu3::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && renfu_Han)
        Renfu_Set();
    return ProbedLeaveDialog::event(e);
}

// Makes Enter move the focus on the sign and hook pages. The constructor installs no filter on the
// registration page, where Enter has to start a new line in the memos.
bool TFmtategu3::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return ProbedLeaveDialog::eventFilter(watched, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (!IsEnterKey(k->key()))
        return false;
    // A value box evaluates what was typed before the focus moves on, as
    // its own Enter would: a formula typed and left with Enter is stored.
    auto* w = qobject_cast<QWidget*>(watched);
    // The key may arrive at a box's inner editor, so the parents are searched for the value box
    // around it.
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (auto* pair = qobject_cast<TComboBCalc*>(p)) {
            int key = Qt::Key_Return;
            // A refused text swallows the key and leaves the focus in the box, so the user can
            // correct it.
            if (!pair->KeyDown(key, Qt::NoModifier))
                return true;
            break;
        }
        if (auto* single = qobject_cast<TComboCalc*>(p)) {
            int key = Qt::Key_Return;
            if (!single->KeyUp(key, Qt::NoModifier))
                return true;
            break;
        }
    }
    // Enter goes forwards and Shift+Enter back. The event ends here, so the dialog does not also
    // take Enter as a press of its default button.
    focusNextPrevChild(k->modifiers() != Qt::ShiftModifier);
    return true;
}

} // namespace ui
