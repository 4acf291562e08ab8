/*
 * Edits which command group each key calls, in one grid for the letters, plain and with Ctrl, and
 * one for the function keys and space. FormCreate turns the shortcuts of the actions into key
 * texts and puts the group labels into the matching cells. The buttons then change the cells
 * alone, until OK reads the grids back through GroupKeyTexts, gives the keys to the actions and
 * writes them to the settings file. An action and its group are tied together by ActionTag, and a
 * cell and its group by the two digits that open the label.
 */
#include "ui/dialogs/key_settings_dialog.h"

#include "kernel/parse.h"
#include "kernel/strings.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/screen_placement.h"
#include "ui/dialogs/settings_file_save.h"
#include "ui/mainwindow/keys_shortcuts.h"
#include "ui/mainwindow/main_settings_file.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

namespace {

// One assignable command group. The default key is written in the form that key_cell_read and
// fkey_row_read understand.
struct KeyGroup {
    int group;
    const char16_t* label;
    const char* defaultKey; // what "ﾃﾞﾌｫﾙﾄ値" gives; null none
};

// Each label must begin with its group number in two digits, because KeyCellGroup reads the group
// back from them. The order here is the order of the drop-down lists. No two defaults name the
// same key, so filling them in overwrites none of them.
constexpr KeyGroup kKeyGroups[] = {
    {1, u"01 線", "L"},
    {2, u"02 四角", "B"},
    {3, u"03 円", "E"},
    {4, u"04 文字", "A"},
    {5, u"05 寸法", "S"},
    {6, u"06 複線", "W"},
    {7, u"07 点", "U"},
    {8, u"08 画像", "Y"},
    {9, u"09 ﾊｯﾁ", "CTRL+H"},
    {10, u"10 JW図形", "J"},
    {11, u"11 面取", "R"},
    {12, u"12 多角形", "CTRL+T"},
    {13, u"13 ﾃﾞ-ﾀ-整理", "CTRL+S"},
    {14, u"14 Ry図形", "G"},
    {15, u"15 引出し", "H"},
    {16, u"16 印刷", "O"},
    {17, u"17 伸縮", "T"},
    {18, u"18 中心･分割線", "I"},
    {19, u"19 線文字消", "CTRL+D"},
    {20, u"20 消去", "D"},
    {21, u"21 複写", "C"},
    {22, u"22 移動", "M"},
    {23, u"23 ﾌｧｲﾙ", "F"},
    {24, u"24 属性変更", "Z"},
    {25, u"25 測定", "N"},
    {26, u"26 計算", "K"},
    {27, u"27 接線･接円", "Q"},
    {28, u"28 曲線", "CTRL+R"},
    {29, u"29 部材", "CTRL+B"},
    {30, u"30 文字特殊", "CTRL+A"},
    {31, u"31 ｺ-ﾅ-", "V"},
    {32, u"32 ﾊﾟﾗﾒﾄﾘｯｸ", "P"},
    {33, u"33 ｽﾄｯｸﾃﾞ-ﾀ-", "X"},
    {34, u"34 建具", "CTRL+C"},
    {35, u"35 外部変形", "CTRL+E"},
    {36, u"36 JW建具", "CTRL+F"},
    {37, u"37 電卓", "CTRL+I"},
    {38, u"38 線記変形", "CTRL+J"},
    {39, u"39 変形図形直", nullptr},
    {40, u"40 Ry図形直", nullptr},
    {41, u"41 jw図形直", nullptr},
    {42, u"42 属性変更2", nullptr},
    {43, u"43 増減", nullptr},
    {44, u"44 文回転", nullptr},
    {45, u"45 文入替", nullptr},
    {46, u"46 範囲計算", nullptr},
    {60, u"60 ﾍﾟｲﾝﾄ", nullptr},
    {61, u"61 基本設定", nullptr},
    {62, u"62 表示範囲固定", "F3"},
    {63, u"63 Back", "F4"},
    {64, u"64 属性取得･変更", "F5"},
    {65, u"65 ｸﾞﾘｯﾄﾞ設定", "F6"},
    {66, u"66 上書保存", "F7"},
    {67, u"67 ﾚｲﾔｸﾞﾙ-ﾌﾟ表示", "F8"},
    {68, u"68 軸角設定", "F9"},
    {69, u"69 ｵﾌｾｯﾄ設定", "F10"},
    {70, u"70 線選択", "F11"},
    {71, u"71 包絡設定", "F12"},
    {72, u"72 移動1", nullptr},
    {73, u"73 移動2", nullptr},
    {74, u"74 移動3", nullptr},
    {75, u"75 移動4", nullptr},
    {76, u"76 移動5", nullptr},
};

constexpr int kKeyLetters = 26;
// Rows 1-12 stand for F1-F12, so the space key takes the next one.
constexpr int kKeySpaceRow = 13;
constexpr int kKeyFirstRow = 3; // F1 and F2 are the mouse clicks
constexpr int kKeyRowHeight = 19;

const QString& LeftClickText()
{
    static const QString s = QStringLiteral("左ｸﾘｯｸ");
    return s;
}
const QString& RightClickText()
{
    static const QString s = QStringLiteral("右ｸﾘｯｸ");
    return s;
}

// Row 1 is A and row 26 is Z; row 0 holds the column titles.
QChar KeyLetter(int row) { return QChar(u'A' + row - 1); }

// The group a cell names (its first two characters); 0 for a blank cell.
int KeyCellGroup(const QString& cell)
{
    if (Trim(cell).isEmpty())
        return 0;
    // "05 寸法" gives "05" and so group 5. The rest of the label is not looked at, and a text that
    // does not begin with a number counts as no group.
    return StrToIntDef(cell.left(2), 0);
}

// The counterpart of fkey_row_read for rows 3-13: row 7 gives "F7", row 13 "space".
QString KeyRowText(int row)
{
    return row == kKeySpaceRow ? QStringLiteral("space") : QStringLiteral("F%1").arg(row);
}

// The counts include the title row and title column. The widths apply from column 0 on, and their
// sum sets the minimum width: 30 + 117 + 125 gives 272, plus 24 makes 296.
TCtrlGrid* MakeKeyGrid(QWidget* parent, int cols, int rows, const QStringList& colTitles,
                   const QStringList& rowTitles, std::initializer_list<int> widths)
{
    auto* g = new TCtrlGrid(parent);
    g->SetColCount(cols);
    g->SetRowCount(rows);
    g->SetColTitles(colTitles);
    g->SetRowTitles(rowTitles);
    g->SetRowHeights(kKeyRowHeight);
    int c = 0, total = 0;
    for (int w : widths) {
        g->SetColWidth(c++, w);
        total += w;
    }
    g->setMinimumWidth(total + 24);
    return g;
}

QComboBox* MakeGroupList(QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setMaxVisibleItems(20);
    // Starts hidden, as the list belongs over a cell being edited.
    list->hide();
    return list;
}

} // namespace

// The actions are held as plain pointers and not deleted here, so they must outlive the dialog.
// With writable false, OK still changes the keys of the running program but writes no file.
TFkey1::TFkey1(QWidget* owner, std::vector<QAction*> actions, bool writable)
    : QDialog(owner), actions_(std::move(actions)), writable_(writable)
{
    setWindowTitle(QStringLiteral("ｷ-設定"));
    QStringList letters{QStringLiteral("①")};
    for (int r = 1; r <= kKeyLetters; ++r)
        letters.push_back(QString(KeyLetter(r)));
    // Column 1 takes the plain letter and column 2 the letter with Ctrl, the same columns
    // key_cell_read returns.
    CtrlGrid1 = MakeKeyGrid(this, 3, kKeyLetters + 1,
                        {QStringLiteral("①"), QStringLiteral("---"), QStringLiteral("Ctrl+")},
                        letters, {30, 117, 125});
    QStringList fkeys{QStringLiteral(" ②")};
    for (int r = 1; r <= 12; ++r)
        fkeys.push_back(QStringLiteral("F%1").arg(r));
    fkeys.push_back(QStringLiteral("space"));
    CtrlGrid2 = MakeKeyGrid(this, 2, kKeySpaceRow + 1, {QStringLiteral(" ②"), QStringLiteral("----")},
                        fkeys, {40, 127});
    ComboBox1 = MakeGroupList(CtrlGrid1);
    ComboBox2 = MakeGroupList(CtrlGrid2);
    // Every cell of the letters takes its list; of the function keys only
    // the rows that can be given.
    CtrlGrid1->Ctrls().Add(-1, -1, ComboBox1);
    for (int r = kKeyFirstRow; r <= kKeySpaceRow; ++r)
        CtrlGrid2->Ctrls().Add(1, r, ComboBox2);
    connect(CtrlGrid2, &TCtrlGrid::Click, this, [this] {
        // The click rows take no input: editing goes off while one is current.
        CtrlGrid2->SetEditing(CtrlGrid2->Row() >= kKeyFirstRow);
        ClickRows();
    });

    Label1 = new QLabel(QStringLiteral("※F1･F2 - ﾏｳｽの左･右ｸﾘｯｸを割り当て(変更不可)"), this);
    Button1 = new QPushButton(QStringLiteral("OK(初期設定登録）"), this);
    Button2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    Button3 = new QPushButton(QStringLiteral("①全てｸﾘｱ"), this);
    Button5 = new QPushButton(QStringLiteral("②全てｸﾘｱ"), this);
    Button4 = new QPushButton(QStringLiteral("ﾃﾞﾌｫﾙﾄ値"), this);
    // Keeps Enter from pressing one of these buttons as the automatic default while cells are
    // being edited.
    for (QPushButton* b : {Button1, Button2, Button3, Button4, Button5})
        b->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });

    auto* right = new QVBoxLayout;
    right->addWidget(CtrlGrid2, 1);
    right->addWidget(Label1);
    right->addWidget(Button3);
    right->addWidget(Button5);
    right->addWidget(Button4);
    auto* closing = new QHBoxLayout;
    closing->addWidget(Button1);
    closing->addWidget(Button2);
    right->addLayout(closing);
    auto* h = new QHBoxLayout(this);
    h->addWidget(CtrlGrid1, 1);
    h->addLayout(right);
    resize(CtrlGrid1->minimumWidth() + CtrlGrid2->minimumWidth() + 40,
           (kKeyLetters + 2) * kKeyRowHeight + 24);

    // Must come last, because it fills the grids and lists created above.
    FormCreate();
}

// An unlisted number, such as 50, gives an empty string.
QString TFkey1::GroupLabel(int group)
{
    for (const KeyGroup& g : kKeyGroups)
        if (g.group == group)
            return QString::fromUtf16(g.label);
    return {};
}

// Ctrl+L gives "CTRL+L", F3 "F3" and the space key "space". Any other key, a sequence of several
// strokes or an empty one takes Qt's own text in capitals; "SHIFT+A", for example, is then refused
// by both cell readers, so it lands in no cell.
QString TFkey1::KeyText(const QKeySequence& key)
{
    if (key.count() == 1) {
        const QKeyCombination c = key[0];
        const Qt::Key k = c.key();
        const Qt::KeyboardModifiers m = c.keyboardModifiers();
        if (k >= Qt::Key_A && k <= Qt::Key_Z && (m == Qt::NoModifier || m == Qt::ControlModifier))
            return (m == Qt::ControlModifier ? QStringLiteral("CTRL+") : QString()) +
                   QChar(u'A' + (k - Qt::Key_A));
        if (m == Qt::NoModifier && k >= Qt::Key_F3 && k <= Qt::Key_F12)
            return QStringLiteral("F%1").arg(3 + (k - Qt::Key_F3));
        if (m == Qt::NoModifier && k == Qt::Key_Space)
            return QStringLiteral("space");
    }
    return key.toString(QKeySequence::PortableText).toUpper();
}

// Splits at the first plus sign: "L" gives column 1, row 12, and "CTRL+H" column 2, row 8. Blanks
// and letter case do not matter. Modifiers other than CTRL and keys other than A-Z are refused,
// and col and row are then left unchanged.
bool TFkey1::key_cell_read(const QString& text, int& col, int& row)
{
    const qsizetype plus = text.indexOf(u'+');
    const QString first = Trim(plus < 0 ? text : text.left(plus));
    const QString second = plus < 0 ? QString() : Trim(text.mid(plus + 1));
    if (first.isEmpty())
        return false;
    const QString modifier = second.isEmpty() ? QString() : first.toUpper();
    // With nothing behind the plus sign, the first part is itself the key, so "A+" reads as a
    // plain A.
    const QString key = (second.isEmpty() ? first : second).toUpper();
    int c = 0;
    if (modifier.isEmpty())
        c = 1;
    else if (modifier == u"CTRL")
        c = 2;
    if (c == 0 || key.size() != 1 || key[0] < u'A' || key[0] > u'Z')
        return false;
    col = c;
    row = key[0].unicode() - u'A' + 1;
    return true;
}

bool TFkey1::fkey_row_read(const QString& text, int& row)
{
    const QString t = Trim(text.toUpper());
    if (t == u"SPACE") {
        row = kKeySpaceRow;
        return true;
    }
    int32_t n = 0;
    // The number must print back as it was typed, so "F03" is not taken for F3.
    if (t.size() < 2 || t[0] != u'F' || !TryStrToInt(t.mid(1), n) || QString::number(n) != t.mid(1))
        return false;
    // F1 and F2 belong to the mouse clicks, and 13 must be refused because that row is the space
    // key's. row is written on success only.
    if (n < kKeyFirstRow || n > 12)
        return false;
    row = n;
    return true;
}

// Where several actions share a tag, the first in the list is returned; null if none has it.
QAction* TFkey1::GroupAction(int group) const
{
    for (QAction* a : actions_)
        if (ActionTag(a) == group)
            return a;
    return nullptr;
}

void TFkey1::FormCreate()
{
    ComboBox1->clear();
    ComboBox2->clear();
    // Each group is offered in one list only, so a letter group cannot be chosen for a function
    // key.
    for (const KeyGroup& g : kKeyGroups)
        (IsLetterGroup(g.group) ? ComboBox1 : ComboBox2)->addItem(QString::fromUtf16(g.label));
    // The blank entry lets the user empty a cell, as KeyCellGroup reads it as no group.
    ComboBox1->addItem(QStringLiteral(" "));
    ComboBox2->addItem(QStringLiteral(" "));
    ComboBox2->hide();

    for (QAction* a : actions_) {
        const int group = ActionTag(a);
        if (!IsLetterGroup(group) && !IsFunctionKeyGroup(group))
            continue;
        const QString label = GroupLabel(group);
        // The keys come from the first action of the group, so a second action with the same tag
        // shows no keys of its own. The result is not null here, since the action of this loop
        // carries the tag itself.
        for (const QKeySequence& key : SecondaryShortcuts(GroupAction(group))) {
            const QString text = KeyText(key);
            int col = 0, row = 0;
            // If two groups hold the same key, the later action's label replaces the earlier one
            // in the cell.
            if (IsLetterGroup(group) && key_cell_read(text, col, row))
                CtrlGrid1->SetCells(col, row, label);
            else if (IsFunctionKeyGroup(group) && fkey_row_read(text, row))
                CtrlGrid2->SetCells(1, row, label);
        }
    }
    ClickRows();
}

// Puts the fixed texts of the F1 and F2 rows back and locks their cells. It runs after each fill
// or clearing of this grid and on each click in it.
void TFkey1::ClickRows()
{
    CtrlGrid2->SetCells(1, 1, LeftClickText());
    CtrlGrid2->SetCells(1, 2, RightClickText());
    for (int r = 1; r <= 2; ++r)
        if (QTableWidgetItem* it = CtrlGrid2->item(r - TCtrlGrid::FixedRows, 0))
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
}

// Clears the cells only; the actions keep their keys until OK.
void TFkey1::Button3Click()
{
    // The list has to leave its cell first, or it would write its choice back into a cell just
    // cleared.
    CtrlGrid1->ControlHide();
    for (int r = 1; r <= kKeyLetters; ++r) {
        CtrlGrid1->SetCells(1, r, QString());
        CtrlGrid1->SetCells(2, r, QString());
    }
}

void TFkey1::Button5Click()
{
    CtrlGrid2->ControlHide();
    // Starts below the two mouse-click rows, which are not the user's to clear.
    for (int r = kKeyFirstRow; r <= kKeySpaceRow; ++r)
        CtrlGrid2->SetCells(1, r, QString());
    ClickRows();
}

// Both grids are emptied first, so no earlier choice remains beside the defaults and a group
// without a default ends up with no key. "CTRL+H" is read as column 2, row 8, and "F3" as row 3.
void TFkey1::Button4Click()
{
    Button3Click();
    Button5Click();
    for (const KeyGroup& g : kKeyGroups) {
        if (!g.defaultKey)
            continue;
        const QString text = QString::fromLatin1(g.defaultKey);
        int col = 0, row = 0;
        if (IsLetterGroup(g.group) && key_cell_read(text, col, row))
            CtrlGrid1->SetCells(col, row, QString::fromUtf16(g.label));
        else if (IsFunctionKeyGroup(g.group) && fkey_row_read(text, row))
            CtrlGrid2->SetCells(1, row, QString::fromUtf16(g.label));
    }
}

// Reads the grids the other way round, from a group to its keys. A group may stand in several
// cells: group 5 at Ctrl+A and at S gives "CTRL+A" and "S", in row order with the plain key before
// the Ctrl one. A group in no cell gives an empty list.
QStringList TFkey1::GroupKeyTexts(int group) const
{
    QStringList texts;
    if (IsLetterGroup(group))
        for (int r = 1; r <= kKeyLetters; ++r) {
            if (KeyCellGroup(CtrlGrid1->Cells(1, r)) == group)
                texts.push_back(QString(KeyLetter(r)));
            if (KeyCellGroup(CtrlGrid1->Cells(2, r)) == group)
                texts.push_back(QStringLiteral("CTRL+") + KeyLetter(r));
        }
    if (IsFunctionKeyGroup(group))
        for (int r = kKeyFirstRow; r <= kKeySpaceRow; ++r)
            if (KeyCellGroup(CtrlGrid2->Cells(1, r)) == group)
                texts.push_back(KeyRowText(r));
    return texts;
}

void TFkey1::Button1Click()
{
    // A list still over a cell gives its choice to the cell first.
    CtrlGrid1->ControlHide();
    CtrlGrid2->ControlHide();
    // Every action of a group, the second of group 6 too, takes exactly the
    // keys the grids give the group: none keeps a key the table took away.
    for (QAction* a : actions_) {
        const int group = ActionTag(a);
        // Actions outside both kinds of group keep their shortcuts, as the grids say nothing about
        // them.
        if (!IsLetterGroup(group) && !IsFunctionKeyGroup(group))
            continue;
        QList<QKeySequence> keys;
        for (const QString& text : GroupKeyTexts(group))
            keys.push_back(QKeySequence::fromString(text, QKeySequence::PortableText));
        // An empty list is passed on as well, which is how a cleared cell takes its key away from
        // the action.
        SetSecondaryShortcuts(a, keys);
    }
    // Takes the keys from the grids again, not from the actions, so the lists over the cells must
    // be hidden by now.
    key_set_write();
    accept();
}

// Nothing outside the grids has changed before OK, so there is nothing to undo.
void TFkey1::Button2Click() { reject(); }

void TFkey1::showEvent(QShowEvent* e)
{
    // The position is corrected before the base class handles the show.
    KeepOnScreen(*this);
    QDialog::showEvent(e);
}

// Writes one entry per action, numbered from 1 without gaps, and then their count as KTotal.
void TFkey1::key_set_write()
{
    if (!writable_)
        return;
    platform::IniFile ini(platform::ProgramSettingsFile());
    const QString section = QStringLiteral("Key_Set");
    int n = 0;
    for (QAction* a : actions_) {
        const int tag = ActionTag(a);
        // An action with tag 0 belongs to no group; it gets no entry and uses up no number.
        if (tag == 0)
            continue;
        // The line begins with a comma, then the tag and its keys: group 5 with Ctrl+A and S gives
        // ",5,CTRL+A,S". An action without keys still gets its line, such as ",39", and two
        // actions of one group get the same text under two numbers.
        QString line = QLatin1Char(',') + QString::number(tag);
        for (const QString& text : GroupKeyTexts(tag))
            line += QLatin1Char(',') + text;
        ini.writeString(section, QString::number(++n), line);
    }
    ini.writeString(section, QStringLiteral("KTotal"), QString::number(n));
    // Comes after KTotal, so the entries and their count are saved together.
    SaveSettingsFile(ini);
}

} // namespace ui
