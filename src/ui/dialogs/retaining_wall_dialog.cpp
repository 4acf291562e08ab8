/*
 * Runs the dialog for T and L shaped retaining walls on three pages: entries, report and
 * materials. The constructor builds the boxes and then loads the stored entries, so Form_Zai and
 * every box bound in WallKeys must exist before LoadSettings runs. "計算" reads all boxes into a
 * local calc::Theki, passes it to calc::ComputeRetainingWall with the concrete and bars held by
 * Form_Zai, and keeps the input, results and report lines only when that succeeds. WallKeys and
 * kMaterialKeys serve loading and saving alike, so a key added there goes both ways.
 */
#include "ui/dialogs/retaining_wall_dialog.h"

#include "calccore/report_number_helpers.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "model/program_records.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "ui/controls/value_edit.h"
#include "ui/dialogs/calculator_dialog_parts.h"
#include "ui/dialogs/dialog_choice_fields.h"
#include "ui/dialogs/klist_key_bindings.h"
#include "ui/dialogs/materials_dialog.h"
#include "ui/dialogs/settings_file_save.h"
#include "ui/panels/calculation_panel.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

// The material keys and "gemma" share this section with the box entries, so a new key must differ
// from all of them.
const QString kWallSection = QStringLiteral("yohekikei");
// Counted in CP932 bytes, not characters: a full-width character takes two, so 20 bytes hold ten
// kanji or twenty ASCII letters.
constexpr int kWallMarkBytes = 20;
// Position of "D13" in BarList (0 is D10, 1 is D10.13). The default texts "2" of the ekin_No keys
// in WallKeys mean the same item and must move with it.
constexpr int kD13 = 2;

// The section of a T wall with the names of its dimensions, loads and the
// sections designed.
class WallPicture : public QWidget {
public:
    // The size is fixed because paintEvent draws at absolute pixel positions and does not scale.
    explicit WallPicture(QWidget* parent) : QWidget(parent) { setFixedSize(300, 300); }

protected:
    // A fixed sketch that explains the names: none of the entries is read, so the proportions stay
    // the same whatever sizes are typed.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        // Base from x 40 to 260 at y 250..220, stem from x 110..140 up to y 40.
        const QPolygonF wall({{40, 250}, {40, 226}, {110, 220}, {110, 40}, {126, 40}, {140, 220},
                              {260, 226}, {260, 250}});
        p.setBrush(QColor(220, 220, 220));
        p.setPen(QPen(Qt::black, 1.5));
        p.drawPolygon(wall);
        p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        p.drawLine(10, 180, 110, 180); // front ground
        p.drawLine(140, 40, 290, 40);  // backfill
        p.setPen(Qt::blue);
        QFont f = font();
        // A pixel size, not a point size, keeps the names matched to the pixel coordinates at any
        // font resolution.
        f.setPixelSize(11);
        p.setFont(f);
        // The point given is the left end of the baseline, so the letters stand above y.
        auto text = [&](qreal x, qreal y, const char16_t* s) { p.drawText(QPointF(x, y), QString::fromUtf16(s)); };
        text(104, 34, u"W_t1");
        text(140, 232, u"W_t2");
        text(62, 270, u"B1");
        text(190, 270, u"B2");
        text(140, 290, u"B");
        text(4, 240, u"H_t1");
        text(72, 216, u"H_t2");
        text(14, 200, u"H1");
        text(14, 120, u"H2");
        text(270, 140, u"H");
        text(190, 30, u"W1");
        text(60, 174, u"W2");
        // The blue names above are captions of input boxes, except B and H, which have no box. The
        // red ones are names the user does not enter.
        p.setPen(Qt::red);
        text(150, 100, u"a1 Wh2");
        text(150, 150, u"a2 Wh3");
        text(150, 200, u"a3 Wh4");
        text(120, 20, u"Wh1");
        text(44, 214, u"b1 Wb1");
        text(146, 246, u"b2 Wb4");
        text(206, 246, u"b3 Wb5");
        text(226, 214, u"Wb2 Wb6");
    }
};

// Makes a box of the input page. The minus sign is not enabled here; the constructor does that for
// the one box that needs it.
TSaEdit* WallNumberBox(QWidget* parent)
{
    auto* e = new TSaEdit(parent);
    e->setAlignment(TSaEdit::TAlignment::taRightJustify);
    e->setNumberOnly(true);
    e->setDotEnabled(true);
    e->setLimitEnabled(true);
    e->setLimitDecimal(2);
    return e;
}

// Only the alignment is set here, so text that is no number is first refused when "計算" reads the
// box.
TSaEdit* PlainRightBox(QWidget* parent)
{
    auto* e = new TSaEdit(parent);
    e->setAlignment(TSaEdit::TAlignment::taRightJustify);
    return e;
}

// The order of the items is data: the position is stored in the settings file and handed to the
// calculation as tekin_No1 to tekin_No4. Inserting an item in the middle would change the meaning
// of entries already stored.
QComboBox* BarList(QWidget* parent)
{
    QComboBox* box = MakeChoiceList(parent, {u"D10", u"D10.13", u"D13", u"D13.16", u"D16", u"D16.19",
                                             u"D19", u"D19.22", u"D22", u"D25"});
    box->setMaxVisibleItems(10);
    box->setCurrentIndex(kD13);
    return box;
}

// Holds the box pointers as they are at the call, so it may be used only after the constructor has
// made the boxes. The last column is the default, written as text also for the lists. The defaults
// of the first five number keys, con_w to M_kaku, are repeated in BitBtn3Click and must be changed
// in both places.
std::vector<KListKey> WallKeys(TFyoheki1& d)
{
    return {
        {u"YFugo", d.EditFugo, KListKeyKind::Text, u""},
        {u"con_w", d.EditConW, KListKeyKind::Text, u"24.0"},
        {u"to_w", d.EditToW, KListKeyKind::Text, u"18.0"},
        {u"masatu", d.EditMasatu, KListKeyKind::Text, u"0.45"},
        {u"Chitai", d.EditChitai, KListKeyKind::Text, u"50.0"},
        {u"M_kaku", d.EditMKaku, KListKeyKind::Text, u"30.0"},
        {u"w_t1", d.EditWt1, KListKeyKind::Text, u"0.0"},
        {u"w_t2", d.EditWt2, KListKeyKind::Text, u"0.0"},
        {u"B1", d.EditB1, KListKeyKind::Text, u"0.0"},
        {u"B2", d.EditB2, KListKeyKind::Text, u"0.0"},
        {u"H_t1", d.EditHt1, KListKeyKind::Text, u"0.0"},
        {u"H_t2", d.EditHt2, KListKeyKind::Text, u"0.0"},
        {u"H1", d.EditH1, KListKeyKind::Text, u"0.0"},
        {u"H2", d.EditH2, KListKeyKind::Text, u"0.0"},
        {u"W1", d.EditW1, KListKeyKind::Text, u"0.0"},
        {u"W2", d.EditW2, KListKeyKind::Text, u"0.0"},
        {u"kabe_kaburi", d.EditKabe, KListKeyKind::Text, u"7.0"},
        {u"yuka_kaburi", d.EditYuka, KListKeyKind::Text, u"7.0"},
        {u"anzenritu1", d.EditAnzen1, KListKeyKind::Text, u"1.5"},
        {u"anzenritu2", d.EditAnzen2, KListKeyKind::Text, u"1.5"},
        {u"ekin_No1", d.ComboBox1, KListKeyKind::Index, u"2"},
        {u"ekin_No2", d.ComboBox2, KListKeyKind::Index, u"2"},
        {u"ekin_No3", d.ComboBox3, KListKeyKind::Index, u"2"},
        {u"ekin_No4", d.ComboBox4, KListKeyKind::Index, u"2"},
    };
}

// Ties a key to a byte field of Rzai through a member pointer, so that loading and saving walk one
// table. gemma is a real number and is therefore handled apart from it.
struct MaterialKey {
    const char16_t* key;
    uint8_t calccore::Rzai::*field;
};
constexpr MaterialKey kMaterialKeys[] = {
    {u"conckyo", &calccore::Rzai::conckyo},
    {u"concsyu", &calccore::Rzai::concsyu},
    {u"syutetu", &calccore::Rzai::syutetu},
    {u"sttetu", &calccore::Rzai::sttetu},
};

// A list without a selection reports -1, which the cast alone would turn into 255; it counts as
// position 0 instead.
uint8_t BarPosition(const QComboBox& box) { return static_cast<uint8_t>(std::max(0, box.currentIndex())); }

} // namespace

TFyoheki1::TFyoheki1(QWidget* owner, bool writable) : QDialog(owner), writable_(writable)
{
    setWindowTitle(QStringLiteral("T型L型の擁壁計算"));
    // Made before anything else because LoadSettings, at the end of the constructor, hands the
    // stored materials to it.
    Form_Zai = std::make_unique<TForm_Zai>(this);

    PageControl1 = new QTabWidget(this);
    PageControl1->setDocumentMode(true);
    auto* input = new QWidget(PageControl1);
    auto* result = new QWidget(PageControl1);
    auto* materials = new QWidget(PageControl1);
    PageControl1->addTab(input, QStringLiteral("入力"));
    PageControl1->addTab(result, QStringLiteral("計算結果"));
    PageControl1->addTab(materials, QStringLiteral("使用材料"));

    auto* inputGroup = new QGroupBox(QStringLiteral("入力"), input);
    EditFugo = new QLineEdit(inputGroup);
    EditFugo->setAlignment(Qt::AlignRight);
    // Addresses of the members, so that the loop can assign them. The creation order is also Qt's
    // default tab order; it matches the rows below, so Tab walks down the page.
    TSaEdit** boxes[] = {&EditConW, &EditToW, &EditMasatu, &EditChitai, &EditMKaku, &EditWt1,
                         &EditWt2,  &EditB1,  &EditB2,     &EditHt1,    &EditHt2,   &EditH1,
                         &EditH2,   &EditW1,  &EditW2};
    for (TSaEdit** b : boxes)
        *b = WallNumberBox(inputGroup);
    // A negative B2 is an accepted entry.
    EditB2->setMinusEnabled(true);
    EditB1->setToolTip(QStringLiteral("B1を空白( 0 )にするとL型擁壁として計算します"));
    // The check of H1 hangs on this: eventFilter sees the focus leave the box and calls H1Check.
    EditH1->installEventFilter(this);
    const struct {
        const char16_t* caption;
        const char16_t* unit;
        QLineEdit* box;
    } rows[] = {
        {u"符号", u"", EditFugo},
        {u"コンクリ-トの単位重量", u"KN/m3", EditConW},
        {u"土の単位体積重量", u"KN/m3", EditToW},
        {u"底面の摩擦係数", u"", EditMasatu},
        {u"許容地耐力度", u"KN/m2", EditChitai},
        {u"内部摩擦角", u"", EditMKaku},
        {u"W_t1", u"m", EditWt1},
        {u"W_t2", u"m", EditWt2},
        {u"B1", u"m", EditB1},
        {u"B2", u"m", EditB2},
        {u"H_t1", u"m", EditHt1},
        {u"H_t2", u"m", EditHt2},
        {u"H1", u"m", EditH1},
        {u"H2", u"m", EditH2},
        {u"上部積載荷重ｗ1", u"KN/m2", EditW1},
        {u"上部積載荷重ｗ2", u"KN/m2", EditW2},
    };
    auto* inputLayout = new QGridLayout(inputGroup);
    inputLayout->setVerticalSpacing(2);
    int row = 0;
    for (const auto& r : rows) {
        inputLayout->addWidget(new QLabel(QString::fromUtf16(r.caption), inputGroup), row, 0);
        inputLayout->addWidget(r.box, row, 1);
        inputLayout->addWidget(new QLabel(QString::fromUtf16(r.unit), inputGroup), row, 2);
        ++row;
    }
    auto* resultGroup = new QGroupBox(QStringLiteral("計算結果"), input);
    Label_Bearing = new QLabel(resultGroup);
    Label_Sliding = new QLabel(resultGroup);
    Label_Overturning = new QLabel(resultGroup);
    auto* resultLayout = new QVBoxLayout(resultGroup);
    for (QLabel* l : {Label_Bearing, Label_Sliding, Label_Overturning})
        resultLayout->addWidget(l);
    auto* inputPage = new QGridLayout(input);
    inputPage->addWidget(new WallPicture(input), 0, 0);
    inputPage->addWidget(inputGroup, 0, 1, 2, 1);
    inputPage->addWidget(resultGroup, 1, 0);

    RichEdit1 = MakeReportMemo(result);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    (new QVBoxLayout(result))->addWidget(RichEdit1);

    auto* materialGroup = new QGroupBox(QStringLiteral("構造使用材料"), materials);
    Label_Concrete = new QLabel(materialGroup);
    Label_Bars = new QLabel(materialGroup);
    Button1 = new QPushButton(QStringLiteral("材料変更"), materialGroup);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a text box would
    // then press one of them.
    Button1->setAutoDefault(false);
    auto* materialLayout = new QGridLayout(materialGroup);
    materialLayout->addWidget(new QLabel(QStringLiteral("コンクリート"), materialGroup), 0, 0);
    materialLayout->addWidget(Label_Concrete, 0, 1);
    materialLayout->addWidget(new QLabel(QStringLiteral("鉄筋"), materialGroup), 1, 0);
    materialLayout->addWidget(Label_Bars, 1, 1);
    materialLayout->addWidget(Button1, 2, 0, 1, 2);
    auto* coverGroup = new QGroupBox(QStringLiteral("かぶり厚"), materials);
    // These boxes sit in a group box directly on the page. BitBtn2Click relies on that depth (box,
    // group, page) to find the tab of a refused entry.
    EditKabe = PlainRightBox(coverGroup);
    EditYuka = PlainRightBox(coverGroup);
    EditAnzen1 = PlainRightBox(coverGroup);
    EditAnzen2 = PlainRightBox(coverGroup);
    auto* coverLayout = new QGridLayout(coverGroup);
    const std::pair<const char16_t*, QLineEdit*> covers[] = {{u"壁かぶり(cm)", EditKabe},
                                                            {u"ベースかぶり(cm)", EditYuka},
                                                            {u"滑り出し安全率", EditAnzen1},
                                                            {u"転倒の安全率", EditAnzen2}};
    row = 0;
    for (const auto& [caption, box] : covers) {
        coverLayout->addWidget(new QLabel(QString::fromUtf16(caption), coverGroup), row, 0);
        coverLayout->addWidget(box, row++, 1);
    }
    auto* barGroup = new QGroupBox(QStringLiteral("鉄筋径"), materials);
    ComboBox1 = BarList(barGroup);
    ComboBox2 = BarList(barGroup);
    ComboBox3 = BarList(barGroup);
    ComboBox4 = BarList(barGroup);
    auto* barLayout = new QGridLayout(barGroup);
    const std::pair<const char16_t*, QComboBox*> barRows[] = {{u"壁上部鉄筋径", ComboBox1},
                                                              {u"壁下部鉄筋径", ComboBox2},
                                                              {u"ベースつま先鉄筋径", ComboBox3},
                                                              {u"ベース裏鉄筋径", ComboBox4}};
    row = 0;
    for (const auto& [caption, box] : barRows) {
        barLayout->addWidget(new QLabel(QString::fromUtf16(caption), barGroup), row, 0);
        barLayout->addWidget(box, row++, 1);
    }
    auto* materialPage = new QGridLayout(materials);
    materialPage->addWidget(materialGroup, 0, 0);
    materialPage->addWidget(coverGroup, 1, 0);
    materialPage->addWidget(barGroup, 0, 1, 2, 1);
    materialPage->setRowStretch(2, 1);

    BitBtn1 = new QPushButton(QStringLiteral("閉じる"), this);
    BitBtn2 = new QPushButton(QStringLiteral("計算"), this);
    BitBtn3 = new QPushButton(QStringLiteral("初期値"), this);
    BitBtn4 = new QPushButton(QStringLiteral("結果コピｰ"), this);
    // There is nothing to copy until the first successful calculation enables it.
    BitBtn4->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(buttons);
    // The dialog follows its layout's size hint: the user cannot resize it, but it grows when the
    // result labels receive their text.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(BitBtn1, &QPushButton::clicked, this, &TFyoheki1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFyoheki1::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFyoheki1::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TFyoheki1::BitBtn4Click);
    connect(Button1, &QPushButton::clicked, this, &TFyoheki1::Button1Click);

    // Comes last, as it writes into the boxes, the bar lists, Form_Zai and the material labels.
    LoadSettings();
}

// Defined here because the header only declares TForm_Zai, and unique_ptr needs the complete type
// to delete it.
TFyoheki1::~TFyoheki1() = default;

void TFyoheki1::PlaceBy(const QWidget* mainWindow, int panelAreaWidth)
{
    const QPoint at =
        CalculatorPlace(Calculator::RetainingWall, mainWindow, panelAreaWidth, width());
    PlaceCalculatorOnScreen(*this, mainWindow, at);
}

void TFyoheki1::LoadSettings()
{
    const platform::IniFile ini(CalculatorKListFile());
    ReadKListKeys(ini, kWallSection, WallKeys(*this));
    // A list left without a selection after the reading goes to D13; otherwise BarPosition would
    // pass it on as position 0, which is D10.
    for (QComboBox* b : {ComboBox1, ComboBox2, ComboBox3, ComboBox4})
        if (b->currentIndex() < 0)
            b->setCurrentIndex(kD13);
    calccore::Rzai zai;
    for (const MaterialKey& m : kMaterialKeys) {
        // A missing key or a text that is no whole number gives 1. The clamp comes before the
        // narrowing: 300 becomes 255, where a bare cast would give 44.
        const int32_t n = StrToIntDef(ini.readString(kWallSection, QString::fromUtf16(m.key), "1"), 1);
        zai.*m.field = static_cast<uint8_t>(std::clamp(n, 0, 255));
    }
    zai.gemma = static_cast<float>(StrToFloatDef(ini.readString(kWallSection, "gemma", "0"), 0));
    // The stored choice has to be in Form_Zai before its Button1Click, and both steps come before
    // ShowMaterials, which reads the names back out of it.
    Form_Zai->inp(zai);
    Form_Zai->Button1Click();
    ShowMaterials();
}

// Without write permission this returns silently and the dialog still closes. The entries are not
// checked here, so a text that "計算" would refuse is handed over for saving as well.
void TFyoheki1::SaveSettings()
{
    if (!writable_)
        return;
    platform::IniFile ini(CalculatorKListFile());
    WriteKListKeys(ini, kWallSection, WallKeys(*this));
    // Taken from Form_Zai and not from a copy of the loaded values, so that a change made through
    // "材料変更" is stored too.
    const calccore::Rzai& zai = Form_Zai->Myzai;
    for (const MaterialKey& m : kMaterialKeys)
        ini.writeString(kWallSection, QString::fromUtf16(m.key), QString::number(zai.*m.field));
    ini.writeString(kWallSection, "gemma", FloatToStr(zai.gemma));
    SaveSettingsFile(ini);
}

// The labels hold copies of the names, so this must be called after each step that may change the
// materials.
void TFyoheki1::ShowMaterials()
{
    Label_Concrete->setText(Form_Zai->Myconc.conckyomei);
    Label_Bars->setText(Form_Zai->MYtekin.kyoudomei);
}

// Works on local values until the calculation has succeeded. A refused box therefore leaves the
// previous report, Myheki and Results untouched.
bool TFyoheki1::BitBtn2Click()
{
    calc::Theki in;
    double requiredOverturning = 0;
    // The two safety factors part here: the one for sliding travels inside the struct, the one for
    // overturning goes to the calculation as an argument of its own.
    const std::pair<QLineEdit*, double*> fields[] = {
        {EditConW, &in.con_W},   {EditToW, &in.to_W},          {EditMasatu, &in.Masatu},
        {EditChitai, &in.Chitai}, {EditMKaku, &in.M_kaku},     {EditWt1, &in.w_t1},
        {EditWt2, &in.w_t2},     {EditB1, &in.B1},             {EditB2, &in.B2},
        {EditHt1, &in.H_t1},     {EditHt2, &in.H_t2},          {EditH1, &in.H1},
        {EditH2, &in.H2},        {EditW1, &in.w1},             {EditW2, &in.w2},
        {EditKabe, &in.kabe_kaburi}, {EditYuka, &in.yuka_kaburi}, {EditAnzen1, &in.anzenritu},
        {EditAnzen2, &requiredOverturning},
    };
    for (const auto& [box, value] : fields) {
        if (!ReadCalcFloat(*box, *value)) {
            // The parent of a box is its group and the parent of that is the tab page. The page is
            // brought forward first, because the box may be on a page that is not showing.
            if (QWidget* page = box->parentWidget() ? box->parentWidget()->parentWidget() : nullptr)
                PageControl1->setCurrentWidget(page);
            box->setFocus();
            return false;
        }
    }
    in.fugo = model::CutToCp932Bytes(EditFugo->text(), kWallMarkBytes);
    in.tekin_No1 = BarPosition(*ComboBox1);
    in.tekin_No2 = BarPosition(*ComboBox2);
    in.tekin_No3 = BarPosition(*ComboBox3);
    in.tekin_No4 = BarPosition(*ComboBox4);

    // Cleared once all boxes are read but before computing, so a wall that cannot be computed
    // leaves an empty report and not the one of an earlier wall.
    MyList.clear();
    RichEdit1->clear();
    calc::RetainingWallResults results;
    calc::RetainingWallReport report;
    if (!calc::ComputeRetainingWall(in, requiredOverturning, {Form_Zai->Myconc, Form_Zai->MYtekin},
                                    results, report)) {
        platform::ShowMessage(QString::fromUtf16(calc::kRetainingWallInputFault));
        return false;
    }
    // From here on the run has succeeded, and the members change together.
    Myheki = in;
    Results = results;
    MyList = report.lines;
    ShowReport(*RichEdit1, MyList);
    RichEdit1->moveCursor(QTextCursor::Start);
    Label_Bearing->setText(report.bearing);
    Label_Sliding->setText(report.sliding);
    Label_Overturning->setText(report.overturning);
    BitBtn4->setEnabled(true);
    return true;
}

// Resets the five weight, friction, bearing and angle entries only. Dimensions, loads, covers,
// safety factors and bar sizes stay as typed.
void TFyoheki1::BitBtn3Click()
{
    EditConW->setText(QStringLiteral("24.0"));
    EditToW->setText(QStringLiteral("18.0"));
    EditMasatu->setText(QStringLiteral("0.45"));
    EditChitai->setText(QStringLiteral("50.0"));
    EditMKaku->setText(QStringLiteral("30.0"));
}

void TFyoheki1::BitBtn4Click() { CopyReport(*RichEdit1); }

void TFyoheki1::Button1Click()
{
    // The labels are refreshed however the materials dialog was closed. A report already shown is
    // not computed again; that takes another "計算".
    Form_Zai->exec();
    ShowMaterials();
}

// The only way out that stores the entries: Esc or the window's close button rejects the dialog
// and passes this by.
void TFyoheki1::BitBtn1Click()
{
    SaveSettings();
    accept();
}

// Warns but changes nothing and does not hold the focus. Equality warns as well: with H_t2 at
// 0.50, an H1 of 0.50 brings the message and 0.51 does not. When either text is no number it stays
// silent, as "計算" reports that itself.
void TFyoheki1::H1Check()
{
    double h1 = 0, ht2 = 0;
    if (!calccore::ParseFloatText(EditH1->text(), h1) ||
        !calccore::ParseFloatText(EditHt2->text(), ht2))
        return;
    if (h1 <= ht2)
        platform::ShowMessageBox({QStringLiteral("Ht_2より大きい数値にしてください!"),
                                  QStringLiteral("警告"), platform::MsgKind::Error, platform::MbOK});
}

bool TFyoheki1::eventFilter(QObject* watched, QEvent* event)
{
    // Qt also sends FocusOut when the whole window loses activation, so the check runs then too.
    // The event is passed on in any case, which lets the box finish its own handling.
    if (watched == EditH1 && event->type() == QEvent::FocusOut)
        H1Check();
    return QDialog::eventFilter(watched, event);
}

} // namespace ui
