/*
 * Lets the user type the finishes of a building's rooms, one room record at a time, and draws them
 * onto the canvas as a whole schedule or as the single room shown. The boxes of the input page are
 * only a view: Boxes() gathers their text, the calls on `rooms` take it and hand back the record
 * to show, and ShowShown puts that record on the page. Layout settings travel between the second
 * page and SiageSettei through Settei_Hyozi and Settei_Hozon, so the boxes must be copied back
 * before anything reads SiageSettei. The third page's memos feed the drop-down lists through
 * List_Set. Room data goes to siage.stc, while titles, settings and word lists go to the program's
 * settings file, which is used only when the program folder is writable.
 */
#include "ui/dialogs/finish_schedule_dialog.h"

#include "canvas/tcadbox.h"
#include "members/figure_buffer.h"
#include "members/finish_schedule/finish_schedule_table.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "ui/controls/picker_boxes.h"
#include "ui/dialogs/settings_file_save.h"
#include "ui/dialogs/text_lines_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

using members::Rsiage;

// Style numbers offered run from 1 to this, and the list index is the number less one.
constexpr int kScheduleStyles = 50;
constexpr int kSchedulePens = 10;

const QString kDataFilter = QStringLiteral("仕上げﾌｧｲﾙ (*.sdt)");
const QString kScheduleTextFilter = QStringLiteral("テキストファイル（txt） (*.txt)");

// The length limit also cuts text set by the program, so a longer text from a file shows only its
// first maxChars characters, and Boxes() then reads back the cut text. NoInsert keeps Enter from
// adding typed text to the drop-down list, which List_Set alone fills.
QComboBox* EntryBox(QWidget* parent, int maxChars, bool imeOpen)
{
    auto* b = new QComboBox(parent);
    b->setEditable(true);
    b->setInsertPolicy(QComboBox::NoInsert);
    b->lineEdit()->setMaxLength(maxChars);
    if (!imeOpen)
        b->setInputMethodHints(Qt::ImhPreferLatin);
    // Sized by a few characters rather than by all the field holds, so
    // that the page fits a small screen; the text scrolls in its box.
    b->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The width goes in three steps by the limit: over 60 characters gives room for 12, 11 to 60
    // gives 10, and up to 10 gives 4.
    b->setMinimumContentsLength(maxChars > 60 ? 12 : maxChars > 10 ? 10 : 4);
    return b;
}

// A number box whose value changes only by its arrows.
QSpinBox* StepBox(QWidget* parent, int lo, int hi)
{
    auto* b = new QSpinBox(parent);
    b->setRange(lo, hi);
    if (auto* edit = b->findChild<QLineEdit*>())
        edit->setReadOnly(true);
    return b;
}

// Cuts towards zero, so 12.9 gives 12 and -12.9 gives -12. The clamp comes before the cast because
// converting a double that does not fit an int is undefined.
int Truncated(double v) { return static_cast<int>(std::clamp(std::trunc(v), -1e9, 1e9)); }

// Turns a stored number that has no item into the nearest one: a style number of 0 arrives as
// index -1 and selects the first item. The box must already hold items, since clamp needs its
// upper bound not to be below 0.
void SelectClamped(QComboBox* box, int index)
{
    box->setCurrentIndex(std::clamp(index, 0, box->count() - 1));
}

// The lines of a memo as its list: no line for an empty memo, none for the
// end of the last line.
QStringList MemoLines(const QPlainTextEdit* memo)
{
    const QString text = memo->toPlainText();
    if (text.isEmpty())
        return {};
    // "a\nb\n" splits into "a", "b" and an empty string, and the last is dropped. Just one is
    // dropped, so a blank line typed at the end of "a\n\n" survives as an empty entry.
    QStringList lines = text.split(u'\n');
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// The pages are built first because the reading steps at the end write straight into their
// widgets. `writable` tells whether the settings file may be used at all.
TFsiage1::TFsiage1(QWidget* owner, TcadBox& canvas, bool writable)
    : QDialog(owner), canvas_(canvas), writable_(writable)
{
    setWindowTitle(QStringLiteral("仕上デ－タ－入力・仕上表作成"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 0, 4, 4);

    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu(QStringLiteral("ファイル(&F)"));
    file->addAction(QStringLiteral("新規作成(&N)"), this, [this] { New1Click(); });
    file->addSeparator();
    file->addAction(QStringLiteral("仕上げデーター開く(&O)"), this, [this] { Open1Click(); });
    file->addAction(QStringLiteral("登録データー開く(&K)"), this, [this] { K1Click(); });
    file->addSeparator();
    file->addAction(QStringLiteral("仕上げデーター保存(&S)"), this, [this] { Save1Click(); });
    file->addAction(QStringLiteral("登録データー保存(&T)"), this, [this] { N3Click(); });
    file->addSeparator();
    // This goes straight to close(), so the word lists are kept by done() but the rooms are not
    // written to siage.stc. The tool button with the same caption goes through CloseWithSaving,
    // which does write them.
    file->addAction(QStringLiteral("閉じる(&X)"), this, [this] { close(); });
    root->setMenuBar(menu);

    auto* tools = new QHBoxLayout;
    auto tool = [&](const char16_t* caption) {
        auto* b = new QToolButton(this);
        b->setText(QString::fromUtf16(caption));
        b->setAutoRaise(true);
        tools->addWidget(b);
        return b;
    };
    ToolClose = tool(u"閉じる");
    ToolHold = tool(u"表示ﾚｺ-ﾄﾞ保持");
    ToolPaste = tool(u"保持ﾚｺ-ﾄﾞ貼付");
    ToolRecordOutput = tool(u"表示ﾚｺ-ﾄﾞ出力");
    ToolScheduleOutput = tool(u"仕上表出力");
    tools->addStretch();
    root->addLayout(tools);
    connect(ToolClose, &QToolButton::clicked, this, [this] { CloseWithSaving(); });
    connect(ToolHold, &QToolButton::clicked, this, [this] { SpeedButton14Click(); });
    connect(ToolPaste, &QToolButton::clicked, this, [this] { SpeedButton15Click(); });
    connect(ToolRecordOutput, &QToolButton::clicked, this, [this] { RecordOutput(); });
    connect(ToolScheduleOutput, &QToolButton::clicked, this, [this] { ScheduleOutput(); });

    PageControl1 = new QTabWidget(this);
    PageControl1->setDocumentMode(true);
    inputPage_ = new QWidget(PageControl1);
    auto* settings = new QWidget(PageControl1);
    auto* registration = new QWidget(PageControl1);
    BuildInputPage(inputPage_);
    BuildSettingsPage(settings);
    BuildRegistrationPage(registration);
    PageControl1->addTab(inputPage_, QStringLiteral("仕上入力"));
    PageControl1->addTab(settings, QStringLiteral("出力設定"));
    PageControl1->addTab(registration, QStringLiteral("登録"));
    // Titles typed into the grid on the settings page reach the headings of the input page here,
    // when the user changes tabs.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) { Title_Hyozi(); });
    root->addWidget(PageControl1);

    // FormCreate.
    Stc_Yomi();
    Settei_Hyozi();
    // Must come before the next two calls: it fills the memos that List_Set reads and the title
    // cells that Title_Hyozi reads.
    Ini_Yomi();
    List_Set();
    Title_Hyozi();
    // Makes the first showEvent read siage.stc once more.
    yomi_han = true;
    // The window always takes the size its layout asks for, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TFsiage1::~TFsiage1() = default;

// Creates the boxes that Boxes() and ShowBoxes() work on. The headings are left blank here, for
// Title_Hyozi to fill from the title grid.
void TFsiage1::BuildInputPage(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    auto* counter = new QGridLayout;
    UpDownDn = new QToolButton(page);
    UpDownDn->setArrowType(Qt::LeftArrow);
    UpDownUp = new QToolButton(page);
    UpDownUp->setArrowType(Qt::RightArrow);
    LabelNo = new QLabel(QStringLiteral("0"), page);
    LabelNo->setMinimumWidth(24);
    counter->addWidget(new QLabel(QStringLiteral("ﾚｺ-ﾄﾞNO."), page), 0, 0);
    counter->addWidget(LabelNo, 0, 1);
    counter->addWidget(UpDownDn, 0, 2);
    counter->addWidget(UpDownUp, 0, 3);
    counter->addWidget(new QLabel(QStringLiteral("DN　　　　UP"), page), 1, 2, 1, 2);
    counter->setColumnStretch(4, 1);
    connect(UpDownDn, &QToolButton::clicked, this, [this] { CounterClick(-1); });
    connect(UpDownUp, &QToolButton::clicked, this, [this] { CounterClick(1); });
    auto* counterRow = new QHBoxLayout;
    counterRow->addLayout(counter);
    BitBtn1 = new QPushButton(QStringLiteral("表示ﾚｺ-ﾄﾞ削除"), page);
    Button1 = new QPushButton(QStringLiteral("表示ﾃﾞ-ﾀ-ｸﾘｱ"), page);
    BitBtn2 = new QPushButton(QStringLiteral("ﾚｺ-ﾄﾞ挿入"), page);
    for (QPushButton* b : {BitBtn1, Button1, BitBtn2}) {
        // Push buttons in a dialog are auto-default otherwise, and one of them could be pressed by
        // Enter.
        b->setAutoDefault(false);
        counterRow->addWidget(b);
    }
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    v->addLayout(counterRow);

    auto* groups = new QGridLayout;
    groups->setSpacing(4);
    auto* room = new QGroupBox(page);
    auto* rg = new QGridLayout(room);
    rg->setContentsMargins(4, 4, 4, 4);
    rg->setVerticalSpacing(2);
    for (QLabel*& l : RoomLabels)
        l = new QLabel(room);
    Kai = EntryBox(room, members::SiageShortText, false);
    TenzyouH = EntryBox(room, members::SiageShortText, false);
    const std::array<QString, 3> marks{QStringLiteral("①"), QStringLiteral("②"),
                                       QStringLiteral("③")};
    for (size_t k = 0; k < 3; ++k) {
        Situmei[k] = EntryBox(room, members::SiageNameText, true);
        rg->addWidget(new QLabel(marks[k], room), static_cast<int>(k), 2);
        rg->addWidget(Situmei[k], static_cast<int>(k), 3);
    }
    // Label k takes title k: the first heads the Kai box, the second the three name boxes and the
    // third the TenzyouH box.
    rg->addWidget(RoomLabels[0], 0, 0);
    rg->addWidget(Kai, 1, 0);
    rg->addWidget(RoomLabels[1], 0, 1);
    rg->addWidget(RoomLabels[2], 0, 4);
    rg->addWidget(TenzyouH, 1, 4);
    rg->setColumnStretch(3, 1);
    groups->addWidget(room, 0, 0, 1, 2);

    struct Group {
        std::array<QComboBox*, 3>* boxes;
        int most;
    };
    // The order is that of the title grid, after its first three titles: group g gets title g + 3,
    // so Yuka shows titles[3] and Bikou titles[9]. Reordering the entries would put headings over
    // the wrong boxes.
    const std::array<Group, 7> finishes{{{&Yuka, members::SiageFinishText},
                                         {&Habagi, members::SiageNameText},
                                         {&kosikabe, members::SiageFinishText},
                                         {&kabe, members::SiageFinishText},
                                         {&Tenzyo, members::SiageFinishText},
                                         {&Mawarib, members::SiageNameText},
                                         {&Bikou, members::SiageFinishText}}};
    for (size_t g = 0; g < finishes.size(); ++g) {
        auto* box = new QGroupBox(page);
        auto* gl = new QGridLayout(box);
        gl->setContentsMargins(4, 4, 4, 4);
        gl->setVerticalSpacing(2);
        for (size_t k = 0; k < 3; ++k) {
            // A reference into the member array, so that the assignment below fills Yuka, Habagi
            // and the others themselves.
            QComboBox*& b = (*finishes[g].boxes)[k];
            // The first line opens the input method, the others follow.
            b = EntryBox(box, finishes[g].most, true);
            gl->addWidget(new QLabel(marks[k], box), static_cast<int>(k), 0);
            gl->addWidget(b, static_cast<int>(k), 1);
        }
        gl->setColumnStretch(1, 1);
        FinishGroups[g] = box;
        // Three groups a row, the room's group taking the first two places.
        const int at = static_cast<int>(g) + 2;
        // Group 0 has place 2 and lands in row 0, column 2; group 1 has place 3 and starts row 1;
        // group 6 has place 8 and ends row 2.
        groups->addWidget(box, at / 3, at % 3);
    }
    v->addLayout(groups);
    // findChildren searches recursively, so the line edits inside the combo boxes get the filter
    // too. This has to stay last, because a widget made afterwards would not have it and Enter
    // would not move on from there.
    for (QWidget* w : page->findChildren<QWidget*>())
        w->installEventFilter(this);
}

// Builds the page that Settei_Hyozi fills and Settei_Hozon reads. Nothing typed here reaches
// SiageSettei by itself; it waits for Settei_Hozon.
void TFsiage1::BuildSettingsPage(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    StringGrid1 = new QTableWidget(1, 10, page);
    QStringList heads;
    for (const char16_t* h : {u"①", u"②", u"③", u"④", u"⑤", u"⑥", u"⑦", u"⑧", u"⑨", u"⑩"})
        heads << QString::fromUtf16(h);
    StringGrid1->setHorizontalHeaderLabels(heads);
    StringGrid1->setVerticalHeaderLabels({QStringLiteral("タイトル名称")});
    for (int c = 0; c < 10; ++c) {
        // A new QTableWidget has no items and item() would return null. Titles(), Ini_Yomi and
        // SpeedButton7Click use the ten items without a check, so they must exist from here on.
        StringGrid1->setItem(0, c, new QTableWidgetItem);
        StringGrid1->setColumnWidth(c, 54);
    }
    StringGrid1->setFixedHeight(StringGrid1->horizontalHeader()->sizeHint().height() +
                                StringGrid1->rowHeight(0) + 6);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->addWidget(StringGrid1);

    auto* size = new QGroupBox(QStringLiteral("全体枠サイズ　(図寸法)"), page);
    auto* sl = new QHBoxLayout(size);
    SpinW = StepBox(size, 200, 1000);
    SpinH = StepBox(size, 100, 1000);
    sl->addWidget(new QLabel(QStringLiteral("Ｗ"), size));
    sl->addWidget(SpinW);
    sl->addWidget(new QLabel(QStringLiteral("Ｈ"), size));
    sl->addWidget(SpinH);
    ButtonA2 = new QPushButton(QStringLiteral("A2ｻｲｽﾞ"), size);
    ButtonA3 = new QPushButton(QStringLiteral("A3ｻｲｽﾞ"), size);
    sl->addWidget(ButtonA2);
    sl->addWidget(ButtonA3);
    sl->addStretch();
    connect(ButtonA2, &QPushButton::clicked, this, [this] { A2Click(); });
    connect(ButtonA3, &QPushButton::clicked, this, [this] { A3Click(); });
    v->addWidget(size);

    auto* widths = new QGroupBox(QStringLiteral("間隔・出力設定  (図寸法)"), page);
    auto* wl = new QGridLayout(widths);
    wl->addWidget(new QLabel(QStringLiteral("ﾀｲﾄﾙ名称No"), widths), 0, 0);
    wl->addWidget(new QLabel(QStringLiteral("仕上の間隔"), widths), 1, 0);
    wl->addWidget(new QLabel(QStringLiteral("仕上出力有無"), widths), 2, 0);
    // Lower and upper bounds for the widths of columns ① to ⑨. Column ⑩ has no box, because the
    // note under the boxes gives it whatever width remains.
    constexpr std::array<std::pair<int, int>, 9> ranges{
        {{5, 30}, {30, 200}, {15, 100}, {30, 200}, {15, 100}, {30, 200}, {30, 200}, {30, 200},
         {10, 100}}};
    for (size_t k = 0; k < 9; ++k) {
        wl->addWidget(new QLabel(heads[static_cast<int>(k)], widths), 0, static_cast<int>(k) + 1,
                      Qt::AlignCenter);
        SpinWidths[k] = StepBox(widths, ranges[k].first, ranges[k].second);
        SpinWidths[k]->setFixedWidth(50);
        wl->addWidget(SpinWidths[k], 1, static_cast<int>(k) + 1);
    }
    CheckTenzyo = new QCheckBox(QStringLiteral("出力"), widths);
    CheckKabe = new QCheckBox(QStringLiteral("出力"), widths);
    CheckMfuchi = new QCheckBox(QStringLiteral("出力"), widths);
    // Column 0 of this layout holds the captions, so layout column n lies under circled number n.
    // The three switches therefore belong to ③, ⑦ and ⑨.
    wl->addWidget(CheckTenzyo, 2, 3);
    wl->addWidget(CheckKabe, 2, 7);
    wl->addWidget(CheckMfuchi, 2, 9);
    wl->addWidget(new QLabel(QStringLiteral("*残りは⑩で調整"), widths), 3, 1, 1, 9);
    v->addWidget(widths);

    auto* bottom = new QHBoxLayout;
    auto* rows = new QGroupBox(QStringLiteral("行間設定　(図寸法)"), page);
    auto* rl = new QGridLayout(rows);
    SpinTitleH = StepBox(rows, 4, 16);
    SpinGyokan = StepBox(rows, 4, 16);
    TitleStyle = new QComboBox(rows);
    FinishStyle = new QComboBox(rows);
    for (int n = 1; n <= kScheduleStyles; ++n) {
        TitleStyle->addItem(QString::number(n));
        FinishStyle->addItem(QString::number(n));
    }
    rl->addWidget(new QLabel(QStringLiteral("タイトル行間"), rows), 0, 0);
    rl->addWidget(SpinTitleH, 0, 1);
    rl->addWidget(new QLabel(QStringLiteral("仕上行間"), rows), 1, 0);
    rl->addWidget(SpinGyokan, 1, 1);
    rl->addWidget(new QLabel(QStringLiteral("タイトル文字NO"), rows), 0, 2);
    rl->addWidget(TitleStyle, 0, 3);
    rl->addWidget(new QLabel(QStringLiteral("仕上文字NO"), rows), 1, 2);
    rl->addWidget(FinishStyle, 1, 3);
    bottom->addWidget(rows);

    auto* pens = new QGroupBox(QStringLiteral("出力線色設定"), page);
    auto* pl = new QGridLayout(pens);
    // The blank items only make places for the colours. What counts is the position: Settei_Hozon
    // stores index + 1, so the first item is pen 1 and the last is pen 10.
    auto pen = [&](int row, const char16_t* caption) {
        auto* b = new TMColorBox(pens);
        for (int i = 0; i < kSchedulePens; ++i)
            b->addItem(QStringLiteral(" "));
        b->irocopy(canvas_.Pen_color);
        b->setMinimumWidth(70);
        pl->addWidget(new QLabel(QString::fromUtf16(caption), pens), row, 0);
        pl->addWidget(b, row, 1);
        return b;
    };
    OuterPen = pen(0, u"外周線色");
    RoomRulePen = pen(1, u"仕上毎の区切り線色");
    InnerRulePen = pen(2, u"仕上内線色");
    bottom->addWidget(pens);
    v->addLayout(bottom);

    auto* rest = new QGridLayout;
    // The item order carries the meaning: index 0 stands for a line every 2 rows and index 1 for
    // every 3, and the settings hold index + 2.
    BlankRows = new QComboBox(page);
    BlankRows->addItems({QStringLiteral("２行毎に線を引く"), QStringLiteral("３行毎に線を引く")});
    StartLayer = new QComboBox(page);
    // Layers are shown as one hexadecimal digit, 0 to F, so layer 10 reads "A". The index is the
    // layer number itself, with no offset.
    for (int n = 0; n < 16; ++n)
        StartLayer->addItem(QString::number(n, 16).toUpper());
    rest->addWidget(new QLabel(QStringLiteral("仕上の無い下の残り部分の処理"), page), 0, 0);
    rest->addWidget(BlankRows, 0, 1);
    rest->addWidget(new QLabel(QStringLiteral("仕上表出力開始ﾚｲﾔ番号"), page), 1, 0);
    rest->addWidget(StartLayer, 1, 1);
    SpeedButton4 = new QPushButton(QStringLiteral("この設定を初期設定として登録する"), page);
    SpeedButton7 = new QPushButton(QStringLiteral("上記を初期設定に戻す"), page);
    rest->addWidget(SpeedButton4, 0, 2);
    rest->addWidget(SpeedButton7, 1, 2);
    // Without a writable program folder there is no settings file to keep
    // them in.
    SpeedButton4->setEnabled(writable_);
    SpeedButton7->setEnabled(writable_);
    connect(SpeedButton4, &QPushButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton7, &QPushButton::clicked, this, [this] { SpeedButton7Click(); });
    v->addLayout(rest);
    v->addStretch();
    // Done after all buttons of the page exist, so that Enter in one of its fields does not press
    // a button.
    for (QPushButton* b : page->findChildren<QPushButton*>())
        b->setAutoDefault(false);
}

// The order of the memos is the order of the word lists everywhere: List_Set, WordLists and
// Ini_Yomi all go by the same index 0 to 3, so a changed order here would feed the wrong boxes.
void TFsiage1::BuildRegistrationPage(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    auto* memos = new QGridLayout;
    const std::array<const char16_t*, 4> captions{u"室名・天井高", u"床・巾木", u"壁・天井",
                                                  u"廻縁・備考"};
    for (size_t n = 0; n < Memos.size(); ++n) {
        auto* memo = new QPlainTextEdit(page);
        // One line of a memo is one entry of a drop-down list, and a wrapped line would look like
        // two.
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setMinimumSize(120, 260);
        memo->setMaximumWidth(170);
        Memos[n] = memo;
        memos->addWidget(new QLabel(QString::fromUtf16(captions[n]), page), 0, static_cast<int>(n));
        memos->addWidget(memo, 1, static_cast<int>(n));
    }
    v->addLayout(memos);
    v->addWidget(new QLabel(
        QStringLiteral("ここで入力したデーターは仕上入力の▼で閲覧可能になります。"), page));
    v->addWidget(new QLabel(
        QStringLiteral("（追加・変更した場合は、一旦閉じて再立ち上げを行ってください。）"), page));
}

// Reads the page as it stands now, including text not yet handed to `rooms`, and changes nothing.
// Callers pass the result on before they show another record.
Rsiage TFsiage1::Boxes() const
{
    Rsiage r;
    auto lines = [](const std::array<QComboBox*, 3>& boxes) {
        return std::array<QString, 3>{boxes[0]->currentText(), boxes[1]->currentText(),
                                      boxes[2]->currentText()};
    };
    r.Kai = Kai->currentText();
    r.Situmei = lines(Situmei);
    r.TenzyouH = TenzyouH->currentText();
    r.Yuka = lines(Yuka);
    r.Habagi = lines(Habagi);
    r.kosikabe = lines(kosikabe);
    r.kabe = lines(kabe);
    r.Tenzyo = lines(Tenzyo);
    r.Mawarib = lines(Mawarib);
    r.Bikou = lines(Bikou);
    return r;
}

// Replaces only the edit texts; the drop-down lists, the record number and the stored rooms stay
// as they are.
void TFsiage1::ShowBoxes(const Rsiage& r)
{
    auto lines = [](const std::array<QComboBox*, 3>& boxes, const std::array<QString, 3>& t) {
        for (size_t k = 0; k < 3; ++k)
            boxes[k]->setEditText(t[k]);
    };
    Kai->setEditText(r.Kai);
    lines(Situmei, r.Situmei);
    TenzyouH->setEditText(r.TenzyouH);
    lines(Yuka, r.Yuka);
    lines(Habagi, r.Habagi);
    lines(kosikabe, r.kosikabe);
    lines(kabe, r.kabe);
    lines(Tenzyo, r.Tenzyo);
    lines(Mawarib, r.Mawarib);
    lines(Bikou, r.Bikou);
}

// For calls that may change which room is shown. The call on `rooms` stands in the argument and so
// has finished before rooms.shown is read for the label.
void TFsiage1::ShowShown(const Rsiage& r)
{
    ShowBoxes(r);
    LabelNo->setText(QString::number(rooms.shown));
}

void TFsiage1::CounterClick(int step)
{
    // At either end the counter stays, and so do the boxes: showing the
    // room again would drop what was typed into them.
    const int p = rooms.shown + step;
    if (p < 0 || p >= members::SiageRooms)
        return;
    // The boxes are read while they still hold the old room, because ShowShown overwrites them.
    ShowShown(rooms.MoveTo(p, Boxes()));
}

// Blanks the page without calling `rooms`, so the stored record is not changed at this point. The
// empty texts go to `rooms` with the next call that passes Boxes().
void TFsiage1::Button1Click() { ShowBoxes(Rsiage{}); }

// When the insertion is refused, the boxes and the number stay, so nothing typed is lost. When it
// succeeds, the page is blanked for the new room under the number that `rooms` now gives.
void TFsiage1::BitBtn2Click()
{
    if (!rooms.Insert(Boxes())) {
        platform::MessageDlg(
            QStringLiteral("最終レコード(No.49)にデーターがあるため挿入できません。"),
            platform::MsgKind::Warning, platform::MbOK);
        return;
    }
    LabelNo->setText(QString::number(rooms.shown));
    ShowBoxes(Rsiage{});
}

// The boxes are not passed on, so what was typed for the deleted room goes with it.
void TFsiage1::BitBtn1Click() { ShowShown(rooms.Delete()); }

// Holds the texts as they are in the boxes, with changes not yet stored in the room.
void TFsiage1::SpeedButton14Click() { rooms.Hold(Boxes()); }

// Fills the boxes only, and the record number stays the same. Whatever they held before is
// replaced without a question.
void TFsiage1::SpeedButton15Click() { ShowBoxes(rooms.Paste()); }

// Any answer but Yes leaves both the boxes and the rooms as they were.
void TFsiage1::New1Click()
{
    if (platform::MessageDlg(QStringLiteral("現在の入力デ－タ－がが破棄されますがよろしいですか？"),
                             platform::MsgKind::Warning, platform::MbYes | platform::MbCancel) !=
        platform::MsgResult::Yes)
        return;
    ShowBoxes(Rsiage{});
    rooms.New();
}

void TFsiage1::Open1Click()
{
    FileChooserRequest request;
    request.filters = {kDataFilter};
    request.defaultSuffix = QStringLiteral("sdt");
    const FileChooserAnswer answer = ChooseFile(this, request);
    if (!answer.chosen)
        return;
    QFile f(answer.fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        platform::MessageDlg(QStringLiteral("ファイルを読み込めませんでした。\n%1").arg(f.errorString()),
                             platform::MsgKind::Error, platform::MbOK);
        return;
    }
    // Reads at most SiageDataBytes, so a large file chosen by mistake is not loaded whole. An
    // empty result means the content was not accepted, and since `rooms` has not been touched yet,
    // the current input survives both that and a failed opening.
    const std::optional<members::SiageTable> read = members::ReadSiageData(f.read(members::SiageDataBytes));
    if (!read) {
        platform::MessageDlg(QStringLiteral("このファイルは,仕上げﾃﾞ-ﾀ-ﾌｧｲﾙではありません！"),
                             platform::MsgKind::Confirmation, platform::MbYes);
        return;
    }
    ShowShown(rooms.Opened(*read, answer.fileName));
}

// The shown room is stored first, because the file is made from rooms.Siagedata and not from the
// boxes. That storing stands even if the user then cancels the file dialog.
void TFsiage1::Save1Click()
{
    rooms.Siage_Hozon(rooms.shown, Boxes());
    FileChooserRequest request;
    request.save = true;
    request.presetName = rooms.Save_openName;
    request.filters = {kDataFilter};
    request.defaultSuffix = QStringLiteral("sdt");
    const FileChooserAnswer answer = ChooseFile(this, request);
    if (!answer.chosen)
        return;
    QString error;
    if (!platform::TextFile::SaveBytes(answer.fileName, members::SiageDataImage(rooms.Siagedata),
                                       &error)) {
        platform::MessageDlg(QStringLiteral("ファイルに書き込めませんでした。\n%1").arg(error),
                             platform::MsgKind::Error, platform::MbOK);
        return;
    }
    // Set only after the file has been written, so a failed save does not change the name offered
    // next time.
    rooms.Save_openName = answer.fileName;
}

// Replaces the four memos with the lists of a text file and renews the drop-downs at once. The
// lists reach the settings file only when the dialog closes, in done().
void TFsiage1::K1Click()
{
    const QString path = ChooseTextFile(ChooseFile, this, kScheduleTextFilter, false);
    if (path.isEmpty())
        return;
    QStringList lines;
    if (!ReadTextLinesOrTell(path, lines))
        return;
    const members::SiageWordLists lists = members::ReadSiageRegistration(lines);
    for (size_t n = 0; n < Memos.size(); ++n)
        Memos[n]->setPlainText(lists[n].join(u'\n'));
    List_Set();
}

// Writes the memos as they are now, including edits that the drop-down lists do not show yet.
void TFsiage1::N3Click()
{
    const QString path = ChooseTextFile(ChooseFile, this, kScheduleTextFilter, true, QStringLiteral("仕上登録"));
    if (!path.isEmpty())
        WriteTextLinesOrTell(path, members::SiageRegistrationLines(WordLists()));
}

void TFsiage1::SpeedButton4Click()
{
    if (!writable_)
        return;
    // WriteSiageSettei takes SiageSettei, not the boxes, so without this step the values on the
    // page would not be the ones stored. The titles need no such step, being read directly from
    // the grid.
    Settei_Hozon();
    platform::IniFile ini(platform::ProgramSettingsFile());
    members::WriteSiageSettei(ini, SiageSettei, Titles());
    SaveSettingsFile(ini);
}

// The counterpart of SpeedButton4Click: reads the stored settings and titles back and drops the
// changes on the page. The headings of the input page follow at the next change of tab.
void TFsiage1::SpeedButton7Click()
{
    if (!writable_)
        return;
    const platform::IniFile ini(platform::ProgramSettingsFile());
    members::ReadSiageSettei(ini, SiageSettei);
    const members::SiageTitles titles = members::ReadSiageTitles(ini);
    for (int c = 0; c < 10; ++c)
        StringGrid1->item(0, c)->setText(titles[static_cast<size_t>(c)]);
    Settei_Hyozi();
}

// Takes the frame width, the frame height and then the nine column widths ① to ⑨, so values[2]
// goes to ①. It sets the boxes alone; SiageSettei follows at the next Settei_Hozon.
void TFsiage1::Preset(const std::array<int, 11>& values)
{
    SpinW->setValue(values[0]);
    SpinH->setValue(values[1]);
    for (size_t k = 0; k < 9; ++k)
        SpinWidths[k]->setValue(values[k + 2]);
}

void TFsiage1::A2Click() { Preset({540, 340, 10, 26, 22, 70, 50, 70, 70, 60, 22}); }

void TFsiage1::A3Click() { Preset({382, 234, 10, 25, 20, 60, 35, 60, 60, 60, 20}); }

// Without a result from the file, the boxes and `rooms` keep what they have and no message
// appears.
void TFsiage1::Stc_Yomi()
{
    const std::optional<members::SiageStc> stc = members::ReadSiageStcFile(platform::ProgramFolder());
    if (stc)
        ShowShown(rooms.StcRead(*stc));
}

// Stores the boxes in the shown room before writing, so the file holds the latest typing. Returns
// false after telling the user of the failure; the callers then stop, and the dialog stays open
// with its data.
bool TFsiage1::Stc_Hozon()
{
    rooms.Siage_Hozon(rooms.shown, Boxes());
    QString error;
    if (members::WriteSiageStcFile(platform::ProgramFolder(), rooms.shown, rooms.Siagedata,
                                   rooms.Stockdata, &error))
        return true;
    platform::MessageDlg(QStringLiteral("「siage.stc」を書き込めません。\n%1").arg(error),
                         platform::MsgKind::Error, platform::MbOK);
    return false;
}

// Shows SiageSettei in the units of the boxes. Heights and row pitches are kept negative and shown
// positive, and numbers counted from 1 become indexes counted from 0. Fractions are cut: a width
// of 60.5 shows as 60, and the next Settei_Hozon then stores 60.
void TFsiage1::Settei_Hyozi()
{
    const RSiageSettei& s = SiageSettei;
    SpinW->setValue(Truncated(s.Zentai_w));
    SpinH->setValue(Truncated(std::fabs(s.Zentai_H)));
    for (size_t k = 0; k < 9; ++k)
        SpinWidths[k]->setValue(Truncated(s.Title_w[k]));
    CheckTenzyo->setChecked(s.Han_tenzyo);
    CheckKabe->setChecked(s.Han_Kabe);
    CheckMfuchi->setChecked(s.Han_Mfuchi);
    SpinTitleH->setValue(Truncated(std::fabs(s.TitleH)));
    SpinGyokan->setValue(Truncated(std::fabs(s.Gyokan)));
    SelectClamped(TitleStyle, s.TMoziNo - 1);
    SelectClamped(FinishStyle, s.SMoziNo - 1);
    SelectClamped(OuterPen, s.Gpencol - 1);
    SelectClamped(RoomRulePen, s.Tpencol - 1);
    SelectClamped(InnerRulePen, s.Npencol - 1);
    SelectClamped(BlankRows, s.Gyokansensu - 2);
    SelectClamped(StartLayer, s.LayNo);
}

// The exact reverse of Settei_Hyozi: a frame height shown as 340 is stored as -340, and the second
// style in the list is stored as number 2. The offsets in both methods must be changed together,
// or the settings would drift with each opening and closing.
void TFsiage1::Settei_Hozon()
{
    RSiageSettei& s = SiageSettei;
    s.Zentai_w = SpinW->value();
    s.Zentai_H = -SpinH->value();
    for (size_t k = 0; k < 9; ++k)
        s.Title_w[k] = SpinWidths[k]->value();
    s.Han_tenzyo = CheckTenzyo->isChecked();
    s.Han_Kabe = CheckKabe->isChecked();
    s.Han_Mfuchi = CheckMfuchi->isChecked();
    s.TitleH = -SpinTitleH->value();
    s.Gyokan = -SpinGyokan->value();
    s.TMoziNo = static_cast<uint8_t>(TitleStyle->currentIndex() + 1);
    s.SMoziNo = static_cast<uint8_t>(FinishStyle->currentIndex() + 1);
    s.Gpencol = static_cast<uint8_t>(OuterPen->currentIndex() + 1);
    s.Tpencol = static_cast<uint8_t>(RoomRulePen->currentIndex() + 1);
    s.Npencol = static_cast<uint8_t>(InnerRulePen->currentIndex() + 1);
    s.Gyokansensu = static_cast<uint8_t>(BlankRows->currentIndex() + 2);
    s.LayNo = static_cast<uint8_t>(StartLayer->currentIndex());
}

members::SiageTitles TFsiage1::Titles() const
{
    members::SiageTitles titles;
    for (int c = 0; c < 10; ++c)
        titles[static_cast<size_t>(c)] = StringGrid1->item(0, c)->text();
    return titles;
}

// The memos are the only place where the lists are held while the dialog is open, so edits count
// from the moment they are typed.
members::SiageWordLists TFsiage1::WordLists() const
{
    members::SiageWordLists lists;
    for (size_t n = 0; n < Memos.size(); ++n)
        lists[n] = MemoLines(Memos[n]);
    return lists;
}

// Shares out the ten titles: the first three go to the labels of the room group and the other
// seven to the finish groups. The cast relies on BuildInputPage, which puts nothing but QGroupBox
// pointers into FinishGroups.
void TFsiage1::Title_Hyozi()
{
    const members::SiageTitles titles = Titles();
    for (size_t k = 0; k < 3; ++k)
        RoomLabels[k]->setText(titles[k]);
    for (size_t g = 0; g < FinishGroups.size(); ++g)
        static_cast<QGroupBox*>(FinishGroups[g])->setTitle(titles[g + 3]);
}

// Rebuilds the drop-down lists from the memos. It runs at construction and after K1Click, so words
// typed into a memo do not appear in the lists by themselves. Clearing first keeps a second run
// from doubling the entries.
void TFsiage1::List_Set()
{
    const members::SiageWordLists lists = WordLists();
    std::vector<QComboBox*> all{Kai, TenzyouH};
    for (const auto* group : {&Situmei, &Yuka, &Habagi, &kosikabe, &kabe, &Tenzyo, &Mawarib, &Bikou})
        all.insert(all.end(), group->begin(), group->end());
    for (QComboBox* b : all) {
        // The items go, the text typed stays.
        const QString text = b->currentText();
        b->clear();
        b->setEditText(text);
    }
    auto feed = [](const QStringList& list, std::initializer_list<QComboBox*> boxes) {
        for (const QString& line : list)
            if (!line.isEmpty())
                for (QComboBox* b : boxes) {
                    // The first item added to an empty combo box becomes current and puts its text
                    // in the edit line. Restoring the text each time keeps a blank field blank and
                    // typed input unchanged.
                    const QString text = b->currentText();
                    b->addItem(line);
                    b->setEditText(text);
                }
    };
    // Boxes of one list share its words: the TenzyouH box offers the same entries as the three
    // name boxes, and the same holds for Yuka with Habagi and Mawarib with Bikou. Blank memo lines
    // are left out, but a word entered twice is listed twice.
    feed(lists[0], {Situmei[0], Situmei[1], Situmei[2], TenzyouH});
    feed(lists[1], {Yuka[0], Yuka[1], Yuka[2], Habagi[0], Habagi[1], Habagi[2]});
    feed(lists[2], {kosikabe[0], kosikabe[1], kosikabe[2], kabe[0], kabe[1], kabe[2], Tenzyo[0],
                    Tenzyo[1], Tenzyo[2]});
    feed(lists[3], {Mawarib[0], Mawarib[1], Mawarib[2], Bikou[0], Bikou[1], Bikou[2]});
}

// Loads the titles and word lists but not the layout settings, which come from SiageSettei and are
// reread from the file only by SpeedButton7Click.
void TFsiage1::Ini_Yomi()
{
    if (!writable_)
        return;
    const platform::IniFile ini(platform::ProgramSettingsFile());
    const members::SiageTitles titles = members::ReadSiageTitles(ini);
    for (int c = 0; c < 10; ++c)
        StringGrid1->item(0, c)->setText(titles[static_cast<size_t>(c)]);
    const members::SiageWordLists lists = members::ReadSiageWordLists(ini);
    for (size_t n = 0; n < Memos.size(); ++n)
        Memos[n]->setPlainText(lists[n].join(u'\n'));
}

// Writes the word lists alone. Changed titles and layout settings get into the settings file only
// through SpeedButton4Click.
void TFsiage1::Ini_Hozon()
{
    if (!writable_)
        return;
    platform::IniFile ini(platform::ProgramSettingsFile());
    members::WriteSiageWordLists(ini, WordLists());
    SaveSettingsFile(ini);
}

// If siage.stc cannot be written, the dialog stays open so that the input is not lost.
void TFsiage1::CloseWithSaving()
{
    if (!Stc_Hozon())
        return;
    Settei_Hozon();
    close();
}

void TFsiage1::ScheduleOutput() { Output(true); }

void TFsiage1::RecordOutput() { Output(false); }

// Saving comes first, and a failed save stops the output. Stc_Hozon also puts the boxes into the
// shown room, and Settei_Hozon copies the page into SiageSettei; the drawing below is made from
// those two, so without them it would miss the latest changes.
void TFsiage1::Output(bool wholeSchedule)
{
    if (!Stc_Hozon())
        return;
    Settei_Hozon();
    FigureBuffer built(1.0, canvas_.FMyMoziRetu);
    // The single room is drawn with the low four bits of the write layer number, which keeps it
    // within 0 to 15: a number of 18 would give 2.
    if (wholeSchedule)
        members::Siagehyo_Sakusei(built, rooms.Siagedata, SiageSettei, Titles());
    else
        members::HyoziRecord_Sakusei(built, rooms.Shown(), SiageSettei,
                                     static_cast<uint8_t>(canvas_.FWriteReiya_No & 15));
    // The table keeps its frames' layers; the shown room goes onto the
    // write layer.
    built.PlaceFigureBuffer(canvas_, wholeSchedule ? 2 : 1);
    // Closing runs done(), which also keeps the word lists.
    close();
}

// The flag lets this happen only at the first showing. Reading again at a later one would replace
// what is in the boxes with the state of the file.
void TFsiage1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (yomi_han) {
        Stc_Yomi();
        yomi_han = false;
    }
}

// close(), Escape and the window's close button all come here through QDialog's reject(), so
// saving at this one point covers them.
void TFsiage1::done(int r)
{
    // Every way out keeps the word lists.
    Ini_Hozon();
    QDialog::done(r);
}

// Climbs from the object through its parent widgets, so a line edit within a combo box on the page
// counts as well. An object that is not a widget gives false.
bool TFsiage1::InputPageHas(QObject* o) const
{
    for (auto* w = qobject_cast<QWidget*>(o); w; w = w->parentWidget())
        if (w == inputPage_)
            return true;
    return false;
}

bool TFsiage1::eventFilter(QObject* watched, QEvent* e)
{
    // On the input page Enter goes to the next box and Shift+Enter back.
    if (e->type() == QEvent::KeyPress && InputPageHas(watched)) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Both the main Enter key and the one on the number pad come here. Returning true uses
            // up the key, so a button with the focus is not pressed by Enter but passes the focus
            // on.
            focusNextPrevChild(!(k->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

} // namespace ui
