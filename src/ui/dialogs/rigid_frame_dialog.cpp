/*
 * Draws the bar arrangement of a reinforced concrete beam or column from the entries on three
 * tabs: common output settings, beam and column. Both OK buttons lead to Output, which reads the
 * styles and the chosen member's boxes into plain structs, lets Hari_Keisan or Hasira_Keisan fill
 * a FigureBuffer, places that on the canvas, stores the entries and closes. A refusal on the way
 * leaves the dialog open with nothing placed. FrameBindings ties the boxes to their settings keys
 * for loading and saving, so the boxes must exist before FormCreate is called.
 */
#include "ui/dialogs/rigid_frame_dialog.h"

#include "canvas/tcadbox.h"
#include "commands/copy/held_copy_placing.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "members/figure_buffer.h"
#include "members/rigid_frame_drawing.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/picker_boxes.h"
#include "ui/dialogs/dialog_choice_fields.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/klist_key_bindings.h"
#include "ui/dialogs/popup_dialog.h"
#include "ui/dialogs/settings_file_save.h"
#include "ui/mainwindow/klist_file.h"
#include "ui/panels/panel_tools.h"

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

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace ui {

namespace {

const QString kFrameSection = QStringLiteral("Kakouzu");

// The two parts are joined without adding a separator, so one of them has to bring it.
QString FrameKListFile() { return platform::ProgramFolder() + QLatin1String(KListFileName); }

// Both ends are included: 2 to 15 gives fourteen items. With from above to the list is empty.
QStringList CountItems(int from, int to)
{
    QStringList l;
    for (int i = from; i <= to; ++i)
        l << QString::number(i);
    return l;
}

// The settings store the position in this list, so new sizes belong at the end. The items are bare
// digits because FrameNumber reads the text itself as a whole number: position 3 is read as 22.
const QStringList& FrameBarDiameters()
{
    static const QStringList l = {QStringLiteral("13"), QStringLiteral("16"), QStringLiteral("19"),
                                  QStringLiteral("22"), QStringLiteral("25"), QStringLiteral("29"),
                                  QStringLiteral("32"), QStringLiteral("35"), QStringLiteral("38"),
                                  QStringLiteral("41")};
    return l;
}

// An editable list also takes values outside its items, so its text has to be checked when read;
// FrameNumber does that for the numeric ones.
QComboBox* FrameList(QWidget* parent, const QStringList& items, bool editable, int width = 56)
{
    auto* b = new QComboBox(parent);
    b->setEditable(editable);
    b->addItems(items);
    b->setMaxVisibleItems(16);
    b->setFixedWidth(width);
    return b;
}

TComboCalc* FrameCalc(QWidget* parent, const char16_t* text = u"")
{
    auto* b = new TComboCalc(parent);
    b->setEditText(QString::fromUtf16(text));
    b->setFixedWidth(70);
    // An emptied box reaches the reading as blank, which is its fallback.
    b->SetEmptyLeftToOwner(true);
    return b;
}

// Sixteen layers shown as one hexadecimal digit each, 0 to F. The position is the layer number, so
// the item "A" is layer 10.
QComboBox* FrameLayers(QWidget* parent)
{
    QStringList l;
    for (int i = 0; i < 16; ++i)
        l << QString::number(i, 16).toUpper();
    return FrameList(parent, l, false, 48);
}

// A box's text refused (false): the tab that holds it shown and the box
// given the focus with its text selected, to be corrected.
bool RefuseFrameBox(QComboBox* b, QTabWidget* tabs, const QString& message)
{
    platform::MessageDlg(message, platform::MsgKind::Error, platform::MbOK);
    // Climbs from the box until a parent turns out to be a tab page. The depth varies: some boxes
    // lie directly on a page, others in a group box on it.
    for (QWidget* w = b; w; w = w->parentWidget())
        if (const int i = tabs->indexOf(w); i >= 0) {
            tabs->setCurrentIndex(i);
            break;
        }
    // Follows the change of tab, since a box on a hidden page could not show its focus.
    FocusBoxForCorrection(*b);
    return false;
}

// A box's text as a number. Blanks around the text do not count (the list
// items " " and "0 " read as blank and 0), and a blank box is the fallback.
// A text that is no number is refused: a mistyped size drawn as the
// fallback, or as the number it begins with, would be a wrong drawing
// without a word. (A calculating box shows its arithmetic's value at Enter.)
// Whole numbers (bar counts, the diameter, the style numbers) are read by
// the whole-number rule, the others as reals.
template <class T>
bool FrameNumber(QComboBox* b, T fallback, QTabWidget* tabs, T& out)
{
    // The type of out picks the rule. A caller may use out only after true; after a refusal its
    // value means nothing.
    constexpr bool whole = std::is_integral_v<T>;
    const QString text = Trim(b->currentText());
    if (text.isEmpty()) {
        // An empty beam depth is read as 700, for example, and the blank item of a second bar
        // layer as 0, each taken from the caller's fallback.
        out = fallback;
        return true;
    }
    bool read = false;
    // Has to be decided at compile time: the two readers take different types for the result, and
    // an ordinary if would compile both calls for each T.
    if constexpr (whole)
        read = TryStrToInt(text, out);
    else
        read = TryStrToFloat(text, out);
    if (read)
        return true;
    return RefuseFrameBox(b, tabs, whole ? NotAnIntegerMessage(text) : NotARealNumberMessage(text));
}
// Boxes read in their order, up to the first refused.
template <class T>
struct FrameField {
    QComboBox* box;
    // Stands in for a blank box only, never for a text that was refused.
    T fallback;
    T* out;
};
// Callers name T themselves, because it cannot be deduced from nested braces.
template <class T>
bool ReadFrameFields(std::initializer_list<FrameField<T>> fields, QTabWidget* tabs)
{
    // Stopping at the first refusal gives one message per attempt. The targets of the fields
    // before it are already written, so the caller must drop the whole struct.
    for (const FrameField<T>& f : fields)
        if (!FrameNumber(f.box, f.fallback, tabs, *f.out))
            return false;
    return true;
}

// Item i of a pen box is pen i + 1.
uint8_t FramePenOf(const QComboBox* b) { return static_cast<uint8_t>(std::max(b->currentIndex(), 0) + 1); }
// Layers count from 0, so unlike the pens nothing is added. A list without a selection (-1) gives
// layer 0, where the bare cast would give 255.
uint8_t FrameLayerOf(const QComboBox* b) { return static_cast<uint8_t>(std::max(b->currentIndex(), 0)); }

// The label takes the parent of w, so w must already have been created on the page or group that
// this grid lays out.
void AddFrameRow(QGridLayout* g, int row, int col, const char16_t* caption, QWidget* w)
{
    g->addWidget(new QLabel(QString::fromUtf16(caption), w->parentWidget()), row, col);
    g->addWidget(w, row, col + 1);
}

} // namespace

// Builds the three tabs in the order 0 output settings, 1 beam, 2 column. That order matters
// outside the constructor too: "Page_no" stores the position and SpanDepthSet tests for 1.
TFKozoz1::TFKozoz1(QWidget* owner, TcadBox& canvas, bool writable)
    : QDialog(owner), canvas_(canvas), writable_(writable)
{
    setWindowTitle(QStringLiteral("ラ－メン図作成"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    PageControl1 = new QTabWidget(this);

    // "出力設定"
    auto* out = new QWidget(PageControl1);
    auto* styles = new QGroupBox(QStringLiteral("線色・ﾚｲﾔ"), out);
    auto* sg = new QGridLayout(styles);
    int row = 0;
    // The members are passed by reference to pointer, so the lambda both creates the boxes and
    // assigns them. The row advances in the last addWidget, hence the layer box has to be added
    // last.
    auto styleRow = [&](const char16_t* caption, TMColorBox*& pen, QComboBox*& layer) {
        pen = MakePenBox(styles);
        layer = FrameLayers(styles);
        sg->addWidget(new QLabel(QString::fromUtf16(caption), styles), row, 0);
        sg->addWidget(pen, row, 1);
        sg->addWidget(layer, row++, 2);
    };
    styleRow(u"主筋", GSyucol, Gsyulay);
    styleRow(u"ＳＴ･HOOP･腹筋", Gstcol, GstLay);
    styleRow(u"引き出し線", Ghikiscol, GHikislay);
    styleRow(u"引き出し点", Ghikitcol, GHikitlay);
    styleRow(u"ｶｯﾄｵﾌ筋位置線", Gcutcol, Gcutlay);
    styleRow(u"Lo/4位置線", GLocol, GLolay);
    auto* texts = new QGroupBox(QStringLiteral("文字"), out);
    auto* tg = new QGridLayout(texts);
    // Text style numbers, read by their text and not by position, so the first item means style 1.
    GfgoMNo = FrameList(texts, CountItems(1, 10), false);
    GMno = FrameList(texts, CountItems(1, 10), false);
    Gmozilay = FrameLayers(texts);
    AddFrameRow(tg, 0, 0, u"符号文字", GfgoMNo);
    AddFrameRow(tg, 1, 0, u"符号文字以外", GMno);
    AddFrameRow(tg, 2, 0, u"文字ﾚｲﾔ", Gmozilay);
    auto* factors = new QGroupBox(QStringLiteral("定着・余長（×主筋径）"), out);
    auto* fg = new QGridLayout(factors);
    // The factors on this tab serve both members: ReadBeam takes the first four, ReadColumn the
    // last. That is why a beam or column OK can send the user back here to correct one.
    GTeiL1 = FrameCalc(factors);
    GTeiL2 = FrameCalc(factors);
    Gteir = FrameCalc(factors);
    Gyocyo1 = FrameCalc(factors);
    Gyocyo2 = FrameCalc(factors);
    AddFrameRow(fg, 0, 0, u"定着長さ　L1", GTeiL1);
    AddFrameRow(fg, 1, 0, u"定着長さ　L2", GTeiL2);
    AddFrameRow(fg, 2, 0, u"折り曲げ　D", Gteir);
    AddFrameRow(fg, 3, 0, u"梁余長", Gyocyo1);
    AddFrameRow(fg, 4, 0, u"柱余長", Gyocyo2);
    auto* outRight = new QVBoxLayout;
    outRight->addWidget(texts);
    outRight->addWidget(factors);
    outRight->addStretch();
    auto* outPage = new QHBoxLayout(out);
    outPage->addWidget(styles, 0, Qt::AlignTop);
    outPage->addLayout(outRight);
    PageControl1->addTab(out, QStringLiteral("出力設定"));

    // "RC梁"
    auto* beam = new QWidget(PageControl1);
    auto* bg = new QGridLayout(beam);
    Gfgo = FrameList(beam,
                {QStringLiteral("RG"), QStringLiteral("13G"), QStringLiteral("12G"), QStringLiteral("11G"),
                 QStringLiteral("10G"), QStringLiteral("9G"), QStringLiteral("8G"), QStringLiteral("7G"),
                 QStringLiteral("6G"), QStringLiteral("5G"), QStringLiteral("4G"), QStringLiteral("3G"),
                 QStringLiteral("2G"), QStringLiteral("FG")},
                true, 70);
    Gsyukin = FrameList(beam, FrameBarDiameters(), false);
    Gkaburi = FrameCalc(beam);
    Gharakin = FrameList(beam, QStringList{QStringLiteral("0 ")} + CountItems(1, 10), true);
    // The position of the item, 0 to 6, is what the calculation receives and the settings file
    // stores. The order must stay and new types belong at the end.
    Gteitype = FrameList(beam,
                    {QStringLiteral("最上階"), QStringLiteral("一般階"),
                     QStringLiteral("独立基礎(上筋定着下向）"), QStringLiteral("布・べた基礎(上筋定着下向）"),
                     QStringLiteral("独立基礎(上筋定着上向）"), QStringLiteral("布・べた基礎(上筋定着上向）"),
                     QStringLiteral("一般階(下筋定着上向）")},
                    false, 210);
    // This text is never read as a number; it goes unchanged into the stirrup caption. Forms such
    // as "3D10" or "S13" are therefore possible.
    Gstkei = FrameList(beam,
                  {QStringLiteral("D10"), QStringLiteral("D13"), QStringLiteral("D16"), QStringLiteral("3D10"),
                   QStringLiteral("3D13"), QStringLiteral("3D16"), QStringLiteral("S13"), QStringLiteral("S16")},
                  true, 70);
    Gstpitch = FrameList(beam,
                    {QStringLiteral("125"), QStringLiteral("150"), QStringLiteral("175"),
                     QStringLiteral("200"), QStringLiteral("250")},
                    true, 70);
    GstModori = FrameCalc(beam);
    GHhaba = FrameCalc(beam);
    GSpn = FrameCalc(beam);
    GSei = FrameCalc(beam);
    AddFrameRow(bg, 0, 0, u"符号", Gfgo);
    AddFrameRow(bg, 1, 0, u"主筋径 D", Gsyukin);
    AddFrameRow(bg, 2, 0, u"かぶり厚", Gkaburi);
    AddFrameRow(bg, 3, 0, u"腹筋本数", Gharakin);
    AddFrameRow(bg, 4, 0, u"定着ﾀｲﾌﾟ", Gteitype);
    AddFrameRow(bg, 5, 0, u"ＳＴ", Gstkei);
    AddFrameRow(bg, 6, 0, u"-＠", Gstpitch);
    AddFrameRow(bg, 7, 0, u"第1STまでの距離", GstModori);
    AddFrameRow(bg, 8, 0, u"柱幅", GHhaba);
    AddFrameRow(bg, 9, 0, u"内法寸法", GSpn);
    AddFrameRow(bg, 10, 0, u"梁成", GSei);
    auto* bars = new QGroupBox(QStringLiteral("梁主筋本数"), beam);
    auto* barsGrid = new QGridLayout(bars);
    const char16_t* sections[3] = {u"端部(左)", u"中央", u"端部(右)"};
    for (int c = 0; c < 3; ++c)
        barsGrid->addWidget(new QLabel(QString::fromUtf16(sections[c]), bars), 0, c + 1);
    const char16_t* rows[4] = {u"上端筋1段", u"上端筋2段", u"下端筋1段", u"下端筋2段"};
    // The row index r is also the index of the layer in GLhon, GChon and GRhon, and ReadBeam uses
    // it the same way: 0 and 1 are the upper bars, 2 and 3 the lower.
    for (size_t r = 0; r < 4; ++r) {
        const bool second = r == 1 || r == 3;
        // Each list starts with a blank item. The first layers go on from 2 bars, the second
        // layers from 1, as a second layer may hold a single bar or none.
        const QStringList items = QStringList{QStringLiteral(" ")} + CountItems(second ? 1 : 2, 15);
        barsGrid->addWidget(new QLabel(QString::fromUtf16(rows[r]), bars), int(r) + 1, 0);
        // Pointers to the member arrays, so the box made is stored in the member and the address
        // then tells the grid column: left end 1, middle 2, right end 3.
        for (auto* set : {&GLhon, &GChon, &GRhon}) {
            (*set)[r] = FrameList(bars, items, true, 48);
            barsGrid->addWidget((*set)[r], int(r) + 1, set == &GLhon ? 1 : set == &GChon ? 2 : 3);
        }
    }
    bg->addWidget(bars, 0, 2, 6, 1, Qt::AlignTop);
    auto* beamButtons = new QHBoxLayout;
    SpeedButton1 = new QPushButton(QStringLiteral("ＯＫ"), beam);
    SpeedButton2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), beam);
    beamButtons->addStretch();
    beamButtons->addWidget(SpeedButton1);
    beamButtons->addWidget(SpeedButton2);
    bg->addLayout(beamButtons, 11, 0, 1, 3);
    PageControl1->addTab(beam, QStringLiteral("RC梁"));

    // "RC柱"
    auto* col = new QWidget(PageControl1);
    auto* cgr = new QGridLayout(col);
    Cfgo = FrameList(col,
                {QStringLiteral("11C"), QStringLiteral("10C"), QStringLiteral("9C"), QStringLiteral("8C"),
                 QStringLiteral("7C"), QStringLiteral("6C"), QStringLiteral("5C"), QStringLiteral("4C"),
                 QStringLiteral("3C"), QStringLiteral("2C"), QStringLiteral("1C")},
                true, 70);
    Csyukin = FrameList(col, FrameBarDiameters(), false);
    Ckaburi = FrameList(col,
                   {QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("50"), QStringLiteral("60"),
                    QStringLiteral("70"), QStringLiteral("80")},
                   true, 70);
    Csei = FrameCalc(col, u"600");
    Cspn = FrameCalc(col, u"2400");
    CHmodori = FrameCalc(col, u"50");
    // The four count boxes of the column: Cuhon and Cukazu belong to its head, Cdhon and Cdkazu to
    // its foot. The settings keys C_uhon and C_dhon follow the same letters.
    Cuhon = FrameList(col, CountItems(2, 15), true, 48);
    Cukazu = FrameList(col, CountItems(0, 15), true, 48);
    Cdhon = FrameList(col, CountItems(2, 15), true, 48);
    Cdkazu = FrameList(col, CountItems(0, 15), true, 48);
    Choopkei = FrameList(col,
                    {QStringLiteral("D10"), QStringLiteral("D13"), QStringLiteral("D16"), QStringLiteral("S13"),
                     QStringLiteral("S16")},
                    true, 70);
    Choopkei->setEditText(QStringLiteral("D13"));
    CHpitch = FrameList(col, {QStringLiteral("80"), QStringLiteral("90"), QStringLiteral("100")}, true, 70);
    sphoop = new QCheckBox(QStringLiteral("ｽﾊﾟｲﾗﾙﾌ-ﾌﾟ"), col);
    AddFrameRow(cgr, 0, 0, u"符号", Cfgo);
    AddFrameRow(cgr, 1, 0, u"主筋径Ｄ", Csyukin);
    AddFrameRow(cgr, 2, 0, u"かぶり厚", Ckaburi);
    AddFrameRow(cgr, 3, 0, u"柱幅", Csei);
    AddFrameRow(cgr, 4, 0, u"内法寸法", Cspn);
    AddFrameRow(cgr, 5, 0, u"第1ﾌ-ﾌﾟまでの距離", CHmodori);
    AddFrameRow(cgr, 6, 0, u"ﾌ-ﾌﾟ", Choopkei);
    AddFrameRow(cgr, 7, 0, u"@", CHpitch);
    cgr->addWidget(sphoop, 8, 1);
    AddFrameRow(cgr, 0, 2, u"柱頭主筋本数", Cuhon);
    AddFrameRow(cgr, 1, 2, u"主筋中列数", Cukazu);
    AddFrameRow(cgr, 2, 2, u"柱脚主筋本数", Cdhon);
    AddFrameRow(cgr, 3, 2, u"主筋中列数", Cdkazu);
    cgr->addWidget(new QLabel(QStringLiteral("（本数は全て2本）"), col), 4, 2, 1, 2);
    auto* colButtons = new QHBoxLayout;
    SpeedButton4 = new QPushButton(QStringLiteral("OK"), col);
    SpeedButton5 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), col);
    colButtons->addStretch();
    colButtons->addWidget(SpeedButton4);
    colButtons->addWidget(SpeedButton5);
    cgr->addLayout(colButtons, 9, 0, 1, 4);
    PageControl1->addTab(col, QStringLiteral("RC柱"));

    auto* v = new QVBoxLayout(this);
    v->addWidget(PageControl1);
    // Without this Qt would let Enter in a box press one of these buttons, while Enter is what
    // makes a calculating box show its value.
    for (QPushButton* b : {SpeedButton1, SpeedButton2, SpeedButton4, SpeedButton5})
        b->setAutoDefault(false);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton4, &QPushButton::clicked, this, [this] { SpeedButton4Click(); });
    // Cancel only rejects. The entries are stored in Output alone, so whatever was typed is
    // forgotten.
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { reject(); });
    connect(SpeedButton5, &QPushButton::clicked, this, [this] { reject(); });

    // Needs all boxes of all tabs, because the bindings take their pointers. The size is frozen
    // afterwards, from the hint of the finished pages.
    FormCreate();
    setFixedSize(sizeHint());
}

// Puts the dialog a sixth of the main window's width from its left edge and 76 pixels below its
// top: a window at 0,0 that is 1200 wide gives 200,76. Without a main window the position is left
// to the system.
void TFKozoz1::PlaceBy(const QWidget* mainWindow)
{
    if (!mainWindow)
        return;
    const QRect m = mainWindow->frameGeometry();
    move(m.left() + m.width() / 6, m.top() + 76);
}

void TFKozoz1::FormCreate()
{
    // The pen boxes take over the canvas's colours before the stored pen positions are chosen in
    // them.
    for (TMColorBox* b : {GSyucol, Gstcol, Ghikiscol, Ghikitcol, Gcutcol, GLocol})
        b->irocopy(canvas_.Pen_color);
    // Happens while the dialog is being built, so it has taken effect even when the dialog is
    // cancelled later.
    AwaitHeldFigures(canvas_);
    Settei_Yomikomi();
}

namespace {

// The keys of "Kakouzu" in the order they are read and written.
std::vector<KListKey> FrameBindings(TFKozoz1& d)
{
    using K = KListKeyKind;
    // An Index entry holds a list position, not the value shown: "3" for G_syukin is the bar size
    // 22, and "1" for syukin_col is pen 2. "1" for Page_no is the beam tab. These defaults are
    // separate from the fallbacks in ReadBeam and ReadColumn, which serve a box left blank: G_sei
    // has 600 here, while a blank depth is read as 700.
    return {
        {u"syukin_col", d.GSyucol, K::Index, u"1"},   {u"st_col", d.Gstcol, K::Index, u"0"},
        {u"Hikis_col", d.Ghikiscol, K::Index, u"3"},  {u"Hikit_col", d.Ghikitcol, K::Index, u"1"},
        {u"cut_col", d.Gcutcol, K::Index, u"0"},      {u"lo_col", d.GLocol, K::Index, u"0"},
        {u"syukin_lay", d.Gsyulay, K::Index, u"0"},   {u"st_lay", d.GstLay, K::Index, u"0"},
        {u"Hikis_lay", d.GHikislay, K::Index, u"0"},  {u"Hikit_lay", d.GHikitlay, K::Index, u"0"},
        {u"cut_lay", d.Gcutlay, K::Index, u"0"},      {u"lo_lay", d.GLolay, K::Index, u"0"},
        {u"fgomozi_no", d.GfgoMNo, K::Style, u"4"},   {u"tamozi_no", d.GMno, K::Style, u"3"},
        {u"mozi_lay", d.Gmozilay, K::Index, u"0"},    {u"tei_L1", d.GTeiL1, K::Text, u"40"},
        {u"tei_L2", d.GTeiL2, K::Text, u"35"},        {u"orimage_d", d.Gteir, K::Text, u"4"},
        {u"yocyo1", d.Gyocyo1, K::Text, u"15"},       {u"yocyo2", d.Gyocyo2, K::Text, u"15"},
        {u"G_fgo", d.Gfgo, K::Text, u"G"},            {u"G_syukin", d.Gsyukin, K::Index, u"3"},
        {u"G_kaburi", d.Gkaburi, K::Text, u"40"},     {u"G_harahon", d.Gharakin, K::Text, u"10"},
        {u"G_teitype", d.Gteitype, K::Index, u"1"},   {u"G_Hhaba", d.GHhaba, K::Text, u"600"},
        {u"G_spn", d.GSpn, K::Text, u"6000"},         {u"G_sei", d.GSei, K::Text, u"600"},
        {u"G_stmodori", d.GstModori, K::Text, u"35"}, {u"G_lhon1", d.GLhon[0], K::Text, u"2"},
        {u"G_lhon2", d.GLhon[1], K::Text, u" "},      {u"G_lhon3", d.GLhon[2], K::Text, u"2"},
        {u"G_lhon4", d.GLhon[3], K::Text, u" "},      {u"G_chon1", d.GChon[0], K::Text, u"2"},
        {u"G_chon2", d.GChon[1], K::Text, u" "},      {u"G_chon3", d.GChon[2], K::Text, u"2"},
        {u"G_chon4", d.GChon[3], K::Text, u" "},      {u"G_rhon1", d.GRhon[0], K::Text, u"2"},
        {u"G_rhon2", d.GRhon[1], K::Text, u" "},      {u"G_rhon3", d.GRhon[2], K::Text, u"2"},
        {u"G_rhon4", d.GRhon[3], K::Text, u" "},      {u"G_stkei", d.Gstkei, K::Text, u"D13"},
        {u"G_stpitch", d.Gstpitch, K::Text, u"250"},  {u"G_Harakin", d.Gharakin, K::Text, u"1"},
        {u"C_fgo", d.Cfgo, K::Text, u"C"},            {u"C_syukin", d.Csyukin, K::Index, u"3"},
        {u"C_kaburi", d.Ckaburi, K::Text, u"40"},     {u"C_spn", d.Cspn, K::Text, u"2300"},
        {u"C_sei", d.Csei, K::Text, u"600"},          {u"C_hmodori", d.CHmodori, K::Text, u"35"},
        {u"C_dhon", d.Cdhon, K::Text, u"3"},          {u"C_uhon", d.Cuhon, K::Text, u"3"},
        {u"C_dkazu", d.Cdkazu, K::Text, u"1"},        {u"C_ukazu", d.Cukazu, K::Text, u"1"},
        {u"C_hoopkei", d.Choopkei, K::Text, u"D13"},  {u"C_hpitch", d.CHpitch, K::Text, u"100"},
        {u"C_sphoop", d.sphoop, K::Check, u"0"},      {u"Page_no", d.PageControl1, K::Page, u"1"},
    };
}

} // namespace

// Does not ask writable_: a program folder that may not be written still supplies the stored
// entries.
void TFKozoz1::Settei_Yomikomi()
{
    ReadKListKeys(platform::IniFile(FrameKListFile()), kFrameSection, FrameBindings(*this));
}

// Called after a drawing has been placed, so the texts it stores for the boxes just used have
// passed the reading. Without write permission it does nothing and says nothing.
void TFKozoz1::Settei_Kakikomi()
{
    if (!writable_)
        return;
    platform::IniFile ini(FrameKListFile());
    WriteKListKeys(ini, kFrameSection, FrameBindings(*this));
    SaveSettingsFile(ini);
}

// Pens and layers are list positions and cannot be refused. The two text style numbers go through
// the number reading and are the only cause of false here.
bool TFKozoz1::ReadStyles(RigidFrameStyles& s)
{
    s.SyuCol = FramePenOf(GSyucol);
    s.StCol = FramePenOf(Gstcol);
    s.HikisCol = FramePenOf(Ghikiscol);
    s.HikitCol = FramePenOf(Ghikitcol);
    s.CutCol = FramePenOf(Gcutcol);
    s.LoCol = FramePenOf(GLocol);
    s.SyuLay = FrameLayerOf(Gsyulay);
    s.StLay = FrameLayerOf(GstLay);
    s.HikisLay = FrameLayerOf(GHikislay);
    s.HikitLay = FrameLayerOf(GHikitlay);
    s.CutLay = FrameLayerOf(Gcutlay);
    s.LoLay = FrameLayerOf(GLolay);
    s.MoziLay = FrameLayerOf(Gmozilay);
    int32_t mno = 0, fgoMno = 0;
    if (!ReadFrameFields<int32_t>({{GMno, 2, &mno}, {GfgoMNo, 2, &fgoMno}}, PageControl1))
        return false;
    // The range is cut while the number is still an int32_t, so the narrowing to a byte loses
    // nothing.
    s.Mno = static_cast<uint8_t>(std::clamp(mno, 0, 60));
    s.FgoMno = static_cast<uint8_t>(std::clamp(fgoMno, 0, 60));
    return true;
}

// Fills b from the beam tab and from the factors on the output tab. The steps are chained so that
// the first refused box ends the reading, with its tab already in front. After false b is only
// partly filled and must not be used.
bool TFKozoz1::ReadBeam(BeamBars& b)
{
    QTabWidget* tabs = PageControl1;
    const bool read =
        ReadFrameFields<double>({{GSpn, 6000, &b.S}, {GSei, 700, &b.D}, {GHhaba, 600, &b.Bc},
                                 {GstModori, 45, &b.d1}, {Gstpitch, 250, &b.P}, {Gkaburi, 50, &b.c},
                                 {Gyocyo1, 15, &b.e}, {GTeiL1, 40, &b.L1}, {GTeiL2, 35, &b.L2}, {Gteir, 4, &b.k}},
                                tabs) &&
        ReadFrameFields<int32_t>({{Gsyukin, 22, &b.d}, {Gharakin, 1, &b.Nw}}, tabs);
    if (!read)
        return false;
    b.t = Gteitype->currentIndex();
    for (size_t r = 0; r < 4; ++r) {
        // A blank first layer means 2 bars, a blank second layer none: with " " in all three boxes
        // of the second upper layer, counts[1] becomes 0, 0, 0.
        const int32_t fallback = r == 0 || r == 2 ? 2 : 0;
        // One row per layer, with the left end, the middle and the right end at 0, 1 and 2.
        std::array<int32_t, 3>& n = b.counts[r];
        if (!ReadFrameFields<int32_t>(
                {{GLhon[r], fallback, &n[0]}, {GChon[r], fallback, &n[1]}, {GRhon[r], fallback, &n[2]}}, tabs))
            return false;
    }
    b.sign = Gfgo->currentText();
    // %g drops trailing zeros, so D13 at a pitch of 250 gives "ST D13-@250" and 12.5 stays "12.5".
    // Both texts are put in by a single arg call, so a percent sign and digit typed into the box
    // are not taken for a place marker.
    b.stirrupText = QStringLiteral("ST %1-@%2").arg(Gstkei->currentText(), Format(QStringLiteral("%g"), b.P));
    return true;
}

// The column's counterpart of ReadBeam, with the same rule that c counts only after true. Gyocyo2
// is on the output tab, so a mistake there brings that tab forward although the OK was pressed on
// the column tab.
bool TFKozoz1::ReadColumn(ColumnBars& c)
{
    QTabWidget* tabs = PageControl1;
    const bool read =
        ReadFrameFields<double>({{Cspn, 2300, &c.S}, {Csei, 700, &c.W}, {CHmodori, 45, &c.d1},
                                 {CHpitch, 100, &c.P}, {Ckaburi, 50, &c.c}, {Gyocyo2, 15, &c.e}},
                                tabs) &&
        ReadFrameFields<int32_t>({{Csyukin, 22, &c.d}, {Cdhon, 2, &c.nF}, {Cuhon, 2, &c.nH},
                                  {Cdkazu, 2, &c.mF}, {Cukazu, 2, &c.mH}},
                                 tabs);
    if (!read)
        return false;
    c.spiral = sphoop->isChecked();
    c.sign = Cfgo->currentText();
    // Built like the beam's caption: D13 at 100 gives "HOOP D13-@100". The hoop size is used as
    // typed, the pitch as the number read.
    c.hoopText = QStringLiteral("HOOP %1-@%2").arg(Choopkei->currentText(), Format(QStringLiteral("%g"), c.P));
    return true;
}

// Runs the whole way from the boxes to the canvas. Nothing outside the dialog changes before
// PlaceFigureBuffer, so each earlier return leaves the drawing and the settings file as they were.
bool TFKozoz1::Output(bool beam)
{
    // Has to come before the first box is read; when it returns false nothing is read at all.
    if (!TakeTypedTexts(*this))
        return false;
    // Every box is read before anything is built.
    RigidFrameStyles styles;
    BeamBars beamBars;
    ColumnBars columnBars;
    // Only the chosen member is read, so an unfinished entry on the other member's tab does not
    // stand in the way. The styles come first and are needed for both.
    if (!ReadStyles(styles) || !(beam ? ReadBeam(beamBars) : ReadColumn(columnBars)))
        return false;
    // The figures are built for the scale of the group being written to. The mask keeps the index
    // within 0 to 15: a group number of 17 would use entry 1.
    FigureBuffer buf(canvas_.FGrupe_Scale[canvas_.FWriteGrupe_No & 15], canvas_.FMyMoziRetu);
    const bool built = beam ? Hari_Keisan(buf, styles, beamBars) : Hasira_Keisan(buf, styles, columnBars);
    // A false from either calculation is put to the user as a pitch that must be raised, so the
    // pitch box gets the focus with its text selected, ready to be overtyped.
    if (!built) {
        platform::ShowMessage(QStringLiteral("ピッチを上げて下さい。"));
        QComboBox* pitch = beam ? Gstpitch : CHpitch;
        pitch->setFocus(Qt::OtherFocusReason);
        if (QLineEdit* e = pitch->lineEdit())
            e->selectAll();
        return false;
    }
    // Placing comes first, then storing, then closing: the entries kept for the next time are
    // those of a drawing that was really made.
    buf.PlaceFigureBuffer(canvas_, 2);
    Settei_Kakikomi();
    accept();
    return true;
}

// Takes a width and a height and sorts them by the tab in front. A beam lies, so 6000 by 700 gives
// the span 6000 and the depth 700. A column stands, so 600 by 2400 gives the span 2400 and the
// column width 600. With the output settings in front the column boxes are filled.
void TFKozoz1::SpanDepthSet(double width, double height)
{
    const QString w = Format(QStringLiteral("%g"), width);
    const QString h = Format(QStringLiteral("%g"), height);
    if (PageControl1->currentIndex() == 1) {
        GSpn->setEditText(w);
        GSei->setEditText(h);
    } else {
        Cspn->setEditText(h);
        Csei->setEditText(w);
    }
}

// True means the drawing was placed and the dialog accepted. On false it is still open, with a
// refused box or the pitch ready for correction where that was the cause.
bool TFKozoz1::SpeedButton1Click() { return Output(true); }

bool TFKozoz1::SpeedButton4Click() { return Output(false); }

} // namespace ui
