/*
 * Shows the dimension settings in a modal dialog and stores what the user confirms, either as the
 * running settings or as start-up values in the main settings file. Construction builds the
 * controls and then loads them through FormCreate, which also keeps a snapshot of the settings and
 * of the number texts shown. Both storing paths run ReadNumbers and then Collect, which lean on
 * that snapshot for whatever the user left alone or a list cannot show. OKClick refuses a bad
 * number and otherwise closes the dialog; StartValuesClick puts a default in its place and leaves
 * the dialog open.
 */
#include "ui/dialogs/dimension_settings_dialog.h"

#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "model/program_records.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "ui/controls/calc_combo_base.h"
#include "ui/controls/text_style_items.h"
#include "ui/controls/value_edit.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/popup_dialog.h"
#include "ui/dialogs/settings_file_save.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <initializer_list>

namespace ui {

// The mark is painted from colour_, which stays 0 (black) until ShowPen hands over a pen's colour.
PenSwatch::PenSwatch(QWidget* parent, bool round) : QWidget(parent), round_(round)
{
    setFixedSize(18, 18);
}

void PenSwatch::SetColour(TColor c)
{
    colour_ = c;
    update();
}

// In the fixed 18 by 18 area the adjusted rectangle starts at 1 and is 15 wide. The one-pixel
// outline adds a pixel at the right and bottom, so the mark covers pixels 1 to 16 and its border
// is not clipped.
void PenSwatch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(QColor::fromRgb(platform::TColorToRgb(colour_)));
    const QRect r = rect().adjusted(1, 1, -2, -2);
    if (round_)
        p.drawEllipse(r);
    else
        p.drawRect(r);
}

namespace {

// The start values the file gets for a number that is none.
constexpr std::array<double, 5> kSunpoStartDefaults = {0, 0, 0, 15, 5};
// Which of the five numbers are single-precision fields.
constexpr std::array<bool, 5> kSunpoSingleField = {true, true, true, true, false};
// The bytes of the radius text the settings keep.
constexpr int kSunpoAddedTextBytes = 6;

// A minus sign and a decimal point may be typed, so an unfinished text such as "-" can stand in
// the box. Whether the text is a number is decided only in ReadNumbers.
TSaEdit* SunpoNumberBox(QWidget* parent)
{
    auto* e = new TSaEdit(parent);
    e->setNumberOnly(true);
    e->setDotEnabled(true);
    e->setMinusEnabled(true);
    e->setAlignment(TSaEdit::TAlignment::taRightJustify);
    e->setFixedWidth(72);
    return e;
}

QComboBox* SunpoList(QWidget* parent, std::initializer_list<const char16_t*> items)
{
    auto* b = new QComboBox(parent);
    for (const char16_t* t : items)
        b->addItem(QString::fromUtf16(t));
    return b;
}

// Entry 0 reads "1", so a pen number is the list index plus 1. FormCreate subtracts that 1 and
// Collect adds it back.
QComboBox* SunpoPenList(QWidget* parent, int last)
{
    auto* b = new QComboBox(parent);
    for (int i = 1; i <= last; ++i)
        b->addItem(QString::number(i));
    return b;
}

// Entry `v` when the list offers it, otherwise none.
void ShowSunpoIndex(QComboBox* list, int v)
{
    // An index of -1 makes a QComboBox show nothing, which SunpoListValue later takes as "keep the
    // stored value". With ten pens, a stored pen 12 arrives as 11 and a stored 0 as -1; both end
    // up showing no entry.
    list->setCurrentIndex(v >= 0 && v < list->count() ? v : -1);
}

// The value a list stands for: its index plus `plus`, or the stored value
// when it shows no entry.
uint8_t SunpoListValue(const QComboBox* list, uint8_t stored, int plus = 0)
{
    // For a pen list `plus` is 1, so the third entry (index 2) gives 3. With no entry shown,
    // `stored` is returned as it is, without `plus`, because it is already a setting's number.
    const int i = list->currentIndex();
    return i < 0 ? stored : static_cast<uint8_t>(i + plus);
}

QLabel* SunpoCaption(QWidget* parent, QStringView text)
{
    return new QLabel(text.toString(), parent);
}

} // namespace

// The order matters: the page and the buttons must exist before the event filter is put on them,
// and FormCreate comes last because it fills these controls. The canvas is held by reference and
// must outlive the dialog.
TsunpoSet::TsunpoSet(QWidget* owner, TcadBox& canvas, bool writable)
    : QDialog(owner), canvas_(canvas), writable_(writable)
{
    setWindowTitle(QStringLiteral("寸法設定"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    PageControl1 = new QTabWidget(this);
    PageControl1->addTab(BuildPage(), QStringLiteral("寸法設定"));

    // Enter belongs to the controls (it moves the focus).
    const ClosingButtons closing = MakeClosingButtons(
        *this, false, Button1, Button2, [this] { OKClick(); }, [this] { CancelClick(); });
    Button3 = new QPushButton(QStringLiteral("上記設定を新規起動時の設定にする"), this);
    // A push button in a QDialog is auto-default unless told otherwise, and Enter could then press
    // it.
    Button3->setAutoDefault(false);
    connect(Button3, &QPushButton::clicked, this, [this] { StartValuesClick(); });
    closing.row->insertWidget(0, Button3);

    auto* v = new QVBoxLayout(this);
    v->addWidget(PageControl1);
    v->addLayout(closing.row);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The search takes in nested widgets but only those that exist at this moment. A control
    // created later would need the filter installed separately, or Enter would not move the focus
    // from it.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ShowPen(ComboBox2, Shape1); });
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, [this] { ShowPen(ComboBox3, Shape2); });
    FormCreate();
}

// Qt's focus chain follows the order in which widgets are created, not their place in the grid.
// Moving a creation line therefore changes where Tab and Enter go next.
QWidget* TsunpoSet::BuildPage()
{
    auto* page = new QWidget(this);
    ComboBox1 = new QComboBox(page);
    ComboBox1->view()->setMinimumWidth(200);
    ComboBox2 = SunpoPenList(page, 10);
    Shape1 = new PenSwatch(page, false);
    ComboBox3 = SunpoPenList(page, 10);
    Shape2 = new PenSwatch(page, true);
    SaEdit1 = SunpoNumberBox(page);
    SaEdit2 = SunpoNumberBox(page);
    SaEdit3 = SunpoNumberBox(page);
    SaEdit4 = SunpoNumberBox(page);
    // These texts are only placeholders; FormCreate replaces them before the constructor returns.
    SaEdit1->setText(QStringLiteral("0"));
    SaEdit2->setText(QStringLiteral("0"));
    SaEdit3->setText(QStringLiteral("10"));
    SaEdit4->setText(QStringLiteral("15"));
    // From here on, the position of an entry is the very number stored in the settings. Entries
    // must not be reordered or have others inserted between them: in the decimals lists, for
    // example, index 3 is "0.000" and is stored as 3.
    ComboBox4 = SunpoList(page, {u"表示しない", u"表示する"});
    ComboBox5 = SunpoList(page, {u"表示しない", u"表示する"});
    ComboBox11 = SunpoList(page, {u"0", u"0.0", u"0.00", u"0.000", u"0.0000"});
    ComboBox7 = SunpoList(page, {u"mm", u"m"});
    ComboBox6 = SunpoList(page, {u"点", u"矢印"});
    ComboBox8 = SunpoList(page, {u"値のみ", u"値、寸法線"});
    ComboBox9 = SunpoList(page, {u"度", u"度分秒"});
    ComboBox10 = SunpoList(page, {u"0", u"0.0", u"0.00", u"0.000", u"0.0000"});
    ComboBox12 = SunpoList(page, {u"寸法線・値", u"値のみ"});
    SaEdit5 = SunpoNumberBox(page);
    SaEdit5->setText(QStringLiteral("0"));
    ComboBox13 = SunpoList(page, {u"無し", u"前に追加", u"後に追加"});
    Edit1 = new QLineEdit(QStringLiteral("R="), page);
    Edit1->setFixedWidth(72);
    // This order is shared by kSunpoStartDefaults, kSunpoSingleField, the value arrays in
    // FormCreate and ReadNumbers, and the indexes v[0] to v[4] in Collect. A change here has to be
    // made in all of them.
    numbers_ = {SaEdit1, SaEdit2, SaEdit3, SaEdit4, SaEdit5};

    // Two columns of settings, as the page stands.
    auto* g = new QGridLayout(page);
    // The layout is created without a parent; the grid's addLayout takes ownership of it. The
    // stretch at the end keeps the box and its unit together at the left of the cell.
    auto withUnit = [page](QWidget* w, QStringView unit) {
        auto* h = new QHBoxLayout;
        h->addWidget(w);
        h->addWidget(SunpoCaption(page, unit));
        h->addStretch();
        return h;
    };
    auto withSwatch = [](QWidget* list, QWidget* swatch) {
        auto* h = new QHBoxLayout;
        h->addWidget(list);
        h->addWidget(swatch);
        h->addStretch();
        return h;
    };
    int r = 0;
    g->addWidget(SunpoCaption(page, u"文字NO"), r, 0);
    g->addWidget(ComboBox1, r, 1, 1, 3);
    ++r;
    g->addWidget(SunpoCaption(page, u"線色NO"), r, 0);
    g->addLayout(withSwatch(ComboBox2, Shape1), r, 1);
    g->addWidget(SunpoCaption(page, u"点・矢印色NO"), r, 2);
    g->addLayout(withSwatch(ComboBox3, Shape2), r, 3);
    ++r;
    g->addWidget(SunpoCaption(page, u"寸法線からの空き"), r, 0);
    g->addLayout(withUnit(SaEdit1, u"(図寸法)"), r, 1);
    g->addWidget(SunpoCaption(page, u"寸法値ｶﾝﾏ表示"), r, 2);
    g->addWidget(ComboBox4, r, 3);
    ++r;
    g->addWidget(SunpoCaption(page, u"引出し線の出"), r, 0);
    g->addLayout(withUnit(SaEdit2, u"(図寸法)"), r, 1);
    g->addWidget(SunpoCaption(page, u"寸法値小数点表示"), r, 2);
    g->addWidget(ComboBox5, r, 3);
    ++r;
    g->addWidget(SunpoCaption(page, u"矢印長"), r, 0);
    g->addLayout(withUnit(SaEdit3, u"(図寸法)"), r, 1);
    g->addWidget(SunpoCaption(page, u"寸法値小数点桁数"), r, 2);
    g->addWidget(ComboBox11, r, 3);
    ++r;
    g->addWidget(SunpoCaption(page, u"矢印角度"), r, 0);
    g->addLayout(withUnit(SaEdit4, u"度"), r, 1);
    g->addWidget(SunpoCaption(page, u"寸法値単位"), r, 2);
    g->addWidget(ComboBox7, r, 3);
    ++r;
    g->addWidget(SunpoCaption(page, u"寸法値端部処理"), r, 0);
    g->addWidget(ComboBox6, r, 1);
    g->addWidget(SunpoCaption(page, u"寸法値の処理"), r, 2);
    g->addWidget(ComboBox8, r, 3);
    ++r;
    g->addWidget(SunpoCaption(page, u"角度表示種類"), r, 0);
    g->addWidget(ComboBox9, r, 1);
    g->addWidget(SunpoCaption(page, u"角度小数点桁数"), r, 2);
    g->addWidget(ComboBox10, r, 3);
    ++r;
    g->addWidget(SunpoCaption(page, u"累寸の処理"), r, 0);
    g->addWidget(ComboBox12, r, 1);
    ++r;
    auto* gap = new QVBoxLayout;
    gap->addWidget(SunpoCaption(page, u"測定点から引出し線先端までの離れ"));
    gap->addWidget(SunpoCaption(page, u"引伸ON時"));
    g->addLayout(gap, r, 0);
    g->addLayout(withUnit(SaEdit5, u"(図寸法)"), r, 1);
    ++r;
    g->addWidget(SunpoCaption(page, u"半径・直径値追加文字処理"), r, 0);
    g->addWidget(ComboBox13, r, 1);
    g->addWidget(SunpoCaption(page, u"半径・直径用追加文字"), r, 2);
    g->addWidget(Edit1, r, 3);
    // The empty row below the last one takes up spare height, so the settings stay together at the
    // top of the page.
    g->setRowStretch(r + 1, 1);
    return page;
}

void TsunpoSet::FormCreate()
{
    ComboBox1->clear();
    ComboBox1->addItems(TextStyleItems(canvas_.FMyMoziRetu, kListedStyles,
                                       QStringLiteral("%-4d  W=%1.1f  H=%1.1f  間隔=%1.1f mm")));
    // This snapshot is what untouched boxes and empty lists fall back to, so it has to be taken
    // together with the texts in shown_ below.
    stored_ = model::SunpoSettei();
    const RSunpoSettei& s = stored_;
    // A stored style the list does not offer (a drawing can carry one
    // above 50) shows no entry.
    ShowSunpoIndex(ComboBox1, s.strNo - 1);
    ShowSunpoIndex(ComboBox2, s.PenNo - 1);
    ShowSunpoIndex(ComboBox3, s.TenNo - 1);
    ShowSunpoIndex(ComboBox4, s.Kanma);
    ShowSunpoIndex(ComboBox5, s.SyosuTen);
    ShowSunpoIndex(ComboBox11, s.SyosuKeta);
    ShowSunpoIndex(ComboBox7, s.Tani);
    ShowSunpoIndex(ComboBox6, s.Tanbustori);
    ShowSunpoIndex(ComboBox8, s.AtaiSen);
    ShowSunpoIndex(ComboBox9, s.KakuHyouZi);
    ShowSunpoIndex(ComboBox10, s.Kakuketa);
    ShowSunpoIndex(ComboBox12, s.Ruisun);
    ShowSunpoIndex(ComboBox13, s.hankeimozi_type);
    const std::array<double, 5> values = {s.Ataiaki, s.AtaiDe, s.YaNagasa, s.YaKakudo, s.AsiAki};
    for (size_t i = 0; i < numbers_.size(); ++i) {
        // The text is remembered exactly as it is put in the box, since ReadNumbers compares the
        // two. A stored 1.26 is shown and remembered as "1.3".
        shown_[i] = Format("%2.1f", values[i]);
        numbers_[i]->setText(shown_[i]);
    }
    Edit1->setText(s.hankeimozimei);
    // The swatches are set directly because currentIndexChanged is not sent when the index stays
    // the same: a freshly filled list already stands at entry 0, so a stored pen 1 would send no
    // signal.
    ShowPen(ComboBox2, Shape1);
    ShowPen(ComboBox3, Shape2);
}

void TsunpoSet::ShowPen(QComboBox* list, PenSwatch* swatch)
{
    // Pen_color is indexed by pen number, so list index 2 reads element 3. A list showing no entry
    // gives pen 0, and the swatch then keeps the colour it had.
    const int pen = list->currentIndex() + 1;
    if (pen >= 1 && pen < static_cast<int>(canvas_.Pen_color.size()))
        swatch->SetColour(canvas_.Pen_color[static_cast<size_t>(pen)]);
}

// Results are gathered in `read` and copied to `v` only at the end, so a refusal leaves `v` as it
// was. In strict mode the first bad box ends the reading, so the user gets one message at a time.
bool TsunpoSet::ReadNumbers(std::array<double, 5>& v, bool strict) const
{
    const std::array<double, 5> stored = {stored_.Ataiaki, stored_.AtaiDe, stored_.YaNagasa,
                                          stored_.YaKakudo, stored_.AsiAki};
    std::array<double, 5> read{};
    for (size_t i = 0; i < numbers_.size(); ++i) {
        TSaEdit& e = *numbers_[i];
        // The comparison is by text: typing "1.3" again over a shown "1.3" still gives the stored
        // 1.26.
        if (e.text() == shown_[i]) {
            read[i] = stored[i];
        } else if (strict) {
            // The first four values are cast to float in Collect, so something like 1e39, beyond
            // the float range, has to be refused here. The fifth stays a double and has no such
            // limit.
            if (!ReadRealField(e, read[i], kSunpoSingleField[i]))
                return false;
        } else {
            // No message appears on this path; an arrow angle box holding no number, for instance,
            // gives 15.
            read[i] = StrToFloatDef(e.text(), kSunpoStartDefaults[i]);
        }
    }
    v = read;
    return true;
}

RSunpoSettei TsunpoSet::Collect(const std::array<double, 5>& v) const
{
    // Everything this dialog does not show stays as it stands.
    RSunpoSettei s = model::SunpoSettei();
    // Lists whose first entry stands for number 1 pass 1 as the offset; the others are stored by
    // plain index.
    s.strNo = SunpoListValue(ComboBox1, stored_.strNo, 1);
    s.PenNo = SunpoListValue(ComboBox2, stored_.PenNo, 1);
    s.TenNo = SunpoListValue(ComboBox3, stored_.TenNo, 1);
    s.Kanma = SunpoListValue(ComboBox4, stored_.Kanma);
    s.Ataiaki = static_cast<float>(v[0]);
    s.AtaiDe = static_cast<float>(v[1]);
    s.YaNagasa = static_cast<float>(v[2]);
    s.YaKakudo = static_cast<float>(v[3]);
    s.SyosuTen = SunpoListValue(ComboBox5, stored_.SyosuTen);
    s.SyosuKeta = SunpoListValue(ComboBox11, stored_.SyosuKeta);
    s.Tani = SunpoListValue(ComboBox7, stored_.Tani);
    s.Tanbustori = SunpoListValue(ComboBox6, stored_.Tanbustori);
    s.AtaiSen = SunpoListValue(ComboBox8, stored_.AtaiSen);
    s.KakuHyouZi = SunpoListValue(ComboBox9, stored_.KakuHyouZi);
    s.Kakuketa = SunpoListValue(ComboBox10, stored_.Kakuketa);
    s.AsiAki = v[4];
    s.Ruisun = SunpoListValue(ComboBox12, stored_.Ruisun);
    s.hankeimozi_type = SunpoListValue(ComboBox13, stored_.hankeimozi_type);
    // Cut where a whole character ends, as the settings keep it.
    s.hankeimozimei = model::CutToCp932Bytes(Edit1->text(), kSunpoAddedTextBytes);
    return s;
}

// Nothing is stored until all five numbers have been read, so a refusal leaves both the settings
// and the canvas untouched and the dialog open.
bool TsunpoSet::OKClick()
{
    std::array<double, 5> v{};
    if (!ReadNumbers(v, true))
        return false;
    const RSunpoSettei s = Collect(v);
    model::SetSunpoSettei(s);
    // The canvas carries its own style and pen numbers for dimensions, which have to be set along
    // with the settings to stay in step with them.
    canvas_.SunPo.Spo_strNo = s.strNo;
    canvas_.SunPo.Spo_SenNo = s.PenNo;
    canvas_.SunPo.Spo_TenNo = s.TenNo;
    done(QDialog::Accepted);
    return true;
}

void TsunpoSet::CancelClick() { done(QDialog::Rejected); }

bool TsunpoSet::StartValuesClick()
{
    if (!writable_)
        return false;
    std::array<double, 5> v{};
    // The result can be ignored: without `strict` every box yields some value and the call returns
    // true.
    ReadNumbers(v, false);
    const RSunpoSettei s = Collect(v);
    platform::IniFile ini(platform::ProgramSettingsFile());
    const QString section = QStringLiteral("SunpoSet");
    auto integer = [&](const char* key, int value) {
        ini.writeString(section, QString::fromLatin1(key), QString::number(value));
    };
    auto real = [&](const char* key, double value) {
        ini.writeString(section, QString::fromLatin1(key), FloatToStr(value));
    };
    // What is written are the setting numbers, not list positions: the third pen goes to the file
    // as 3.
    integer("strNo", s.strNo);
    integer("PenNo", s.PenNo);
    integer("TenNo", s.TenNo);
    integer("Kanma", s.Kanma);
    real("Ataiaki", s.Ataiaki);
    real("AtaiDe", s.AtaiDe);
    real("YaNagasa", s.YaNagasa);
    real("YaKakudo", s.YaKakudo);
    integer("SyosuTen", s.SyosuTen);
    integer("SyosuKeta", s.SyosuKeta);
    integer("Tani", s.Tani);
    integer("Tanbustori", s.Tanbustori);
    integer("AtaiSen", s.AtaiSen);
    // The start value of the chain dimensions' end marks: points or arrows.
    integer("Enshori", s.Tanbustori);
    integer("KakuHyouZi", s.KakuHyouZi);
    integer("Kakuketa", s.Kakuketa);
    real("AsiAki", s.AsiAki);
    integer("Ruisun", s.Ruisun);
    integer("hankeimozi_type", s.hankeimozi_type);
    ini.writeString(section, QStringLiteral("hankeimozimei"), s.hankeimozimei);
    return SaveSettingsFile(ini);
}

// The disabled controls keep their contents, so OKClick and StartValuesClick still include their
// values through Collect.
void TsunpoSet::HikidasiHide()
{
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox2, ComboBox3, SaEdit1, SaEdit2,
                                                      ComboBox6, ComboBox8, ComboBox9, ComboBox10}) {
        w->setEnabled(false);
        w->setFocusPolicy(Qt::NoFocus);
    }
}

// Because the key is consumed here, Enter on a focused button moves the focus instead of pressing
// it.
bool TsunpoSet::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && IsEnterKey(static_cast<QKeyEvent*>(e)->key())) {
        // Enter moves on, Shift+Enter (Shift alone) back; the key goes no
        // further.
        const Qt::KeyboardModifiers m =
            static_cast<QKeyEvent*>(e)->modifiers() & ~Qt::KeypadModifier;
        // The keypad flag is removed first, so Shift with the keypad's Enter also goes back. With
        // any other combination, Ctrl+Shift included, the focus moves forward.
        focusNextPrevChild(m != Qt::ShiftModifier);
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

} // namespace ui
