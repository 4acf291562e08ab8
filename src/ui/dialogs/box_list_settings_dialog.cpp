/*
 * Edits the prepared number lists of the command panels' boxes in a store that belongs to the
 * dialog. A table ties each box node of the tree to a store key and slot. A click loads that slot
 * into the memo, the rewrite button checks the memo's lines and puts them back into the store, and
 * the register button writes the whole store to the settings file. Memo text that was not
 * rewritten is lost when another node is clicked or the dialog closes. The store separates items
 * with a carriage return and the memo with a line feed; suchi_list_read and suchi_list_write
 * convert between them.
 */
#include "ui/dialogs/box_list_settings_dialog.h"

#include "kernel/expr/value_box_expr.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "platform/message_box.h"
#include "platform/font_faces.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/settings_file_save.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>
#include <vector>

namespace ui {

namespace {

// One box of the tree: its command, its caption and the slot it edits.
struct BoxNode {
    // BuildTree starts a new command node wherever this text differs from the row before.
    const char16_t* command;
    const char16_t* caption;
    // Store key, shared by the boxes of one command and told apart by the slot.
    const char* key;
    // The store's own numbering, not the display order: "sikaku_com" is shown as slots 2, 1, 5, 3,
    // 4. Renumbering it to match the tree would edit the wrong lists.
    int slot;
};

// In display order; the boxes of one command stand together.
constexpr BoxNode kBoxNodes[] = {
    {u"/", u"傾き", "sen_com", 1},
    {u"/", u"線長", "sen_com", 2},
    {u"/", u"基点ずれ", "sen_com", 3},
    {u"/", u"間隔BXD(X,Y)", "sen_com", 4},
    {u"□", u"任意BXD(X,Y)", "sikaku_com", 2},
    {u"□", u"固定BXD(X,Y)", "sikaku_com", 1},
    {u"□", u"傾き", "sikaku_com", 5},
    {u"□", u"距離", "sikaku_com", 3},
    {u"□", u"XYずれ(X,Y)", "sikaku_com", 4},
    {u"○", u"半径", "en_com", 1},
    {u"○", u"扁平", "en_com", 2},
    {u"○", u"傾き", "en_com", 3},
    {u"文字", u"角度", "mozi_com", 1},
    {u"|→|", u"間隔", "fukusen_com", 1},
    {u"|→|", u"線本数", "fukusen_com", 2},
    {u"|→|", u"範囲-間隔", "fukusen_com", 3},
    {u"|→|", u"2線化-間隔", "fukusen_com", 4},
    {u"|→|", u"2線化-出寸法", "fukusen_com", 5},
    {u"点", u"点範囲-分割数", "ten_com", 5},
    {u"点", u"点範囲-半径", "ten_com", 6},
    {u"点", u"2点間-XYﾋﾟｯﾁ(X,Y)", "ten_com", 1},
    {u"点", u"矢印-角度", "ten_com", 2},
    {u"点", u"矢印-長さ", "ten_com", 3},
    {u"点", u"矢印-戻り距離", "ten_com", 4},
    {u"画像", u"BXDｻｲｽﾞ(X,Y)", "gazou_com", 1},
    {u"ハッチ", u"角度", "hatch_com", 1},
    {u"ハッチ", u"間隔", "hatch_com", 2},
    {u"ハッチ", u"厚み", "hatch_com", 3},
    {u"jw図", u"図形-XY倍率(X,Y)", "jwzukei_com", 1},
    {u"jw図", u"図形-角度", "jwzukei_com", 3},
    {u"jw図", u"建具平断-W寸法", "jwzukei_com", 6},
    {u"jw図", u"建具平断-見込み", "jwzukei_com", 4},
    {u"jw図", u"建具平断-枠巾", "jwzukei_com", 5},
    {u"jw図", u"建具平断-芯ずれ", "jwzukei_com", 7},
    {u"jw図", u"建具平断-角度", "jwzukei_com", 8},
    {u"jw図", u"建具立-BXD(X,Y)", "jwzukei_com", 2},
    {u"jw図", u"建具立-角度", "jwzukei_com", 9},
    {u"面取", u"辺･面･Ｒ寸法", "mentori_com", 1},
    {u"面取", u"Ｌ-XYｻｲｽﾞ(X,Y)", "mentori_com", 2},
    {u"△", u"寸法", "takakukei_com", 4},
    {u"△", u"角数", "takakukei_com", 2},
    {u"△", u"傾き", "takakukei_com", 3},
    {u"△", u"2辺-2辺距離･角度(X,Y)", "takakukei_com", 1},
    {u"整理", u"円半径", "seiri_com", 3},
    {u"整理", u"フォントBXDｻｲｽﾞ(X,Y)", "seiri_com", 1},
    {u"整理", u"フォント空き", "seiri_com", 2},
    {u"Ry図", u"XY倍率(X,Y)", "ryzukei_com", 1},
    {u"Ry図", u"角度", "ryzukei_com", 2},
    {u"引出", u"線長①", "hikidasi_com", 6},
    {u"引出", u"線長②", "hikidasi_com", 2},
    {u"引出", u"角度1", "hikidasi_com", 1},
    {u"引出", u"角度2", "hikidasi_com", 4},
    {u"引出", u"離れ", "hikidasi_com", 7},
    {u"引出", u"円半径", "hikidasi_com", 3},
    {u"引出", u"バルーン半径", "hikidasi_com", 5},
    {u"建具", u"W寸法", "rytategu_com", 3},
    {u"建具", u"角度", "rytategu_com", 2},
    {u"建具", u"WXH寸法(X,Y)", "rytategu_com", 1},
    {u"印刷", u"倍率%", "insatu_com", 1},
    {u"印刷", u"角度", "insatu_com", 2},
    {u"中分", u"中心線-分割割合", "cyubun_com", 3},
    {u"中分", u"中心線･分割距離-厚み", "cyubun_com", 4},
    {u"中分", u"分割線-分割数", "cyubun_com", 1},
    {u"中分", u"分割線-厚み", "cyubun_com", 5},
    {u"中分", u"分割距離-間隔", "cyubun_com", 2},
    {u"中分", u"円分割-間隔", "cyubun_com", 7},
    {u"中分", u"円分割-分割数", "cyubun_com", 6},
    {u"複写 移動", u"角度", "fukusya_com", 1},
    {u"複写 移動", u"XY倍率(X,Y)", "fukusya_com", 2},
    {u"ファイル", u"XY倍率(X,Y)", "fairu_com", 1},
    {u"ファイル", u"角度", "fairu_com", 2},
    {u"計算", u"符号", "keisan_com", 1},
    {u"接線", u"円半径", "sesen_com", 1},
    {u"接線", u"角度", "sesen_com", 2},
    {u"部材", u"XYずれ(X,Y)", "buzai_com", 1},
    {u"部材", u"角度1", "buzai_com", 2},
    {u"部材", u"角度2", "buzai_com", 3},
    {u"文特", u"XY倍率(X,Y)", "buntoku_com", 1},
    {u"文特", u"角度", "buntoku_com", 2},
    {u"寸法", u"角度", "sunpo_com", 1},
    {u"寸法", u"間隔①", "sunpo_com", 3},
    {u"寸法", u"間隔②", "sunpo_com", 2},
};

// The box whose memo shows what was stored after every rewrite.
bool RefillsMemo(const BoxNode& b)
{
    // The view compares the characters; comparing the two pointers would depend on where the
    // literals lie.
    return std::string_view(b.key) == "insatu_com" && b.slot == 1;
}

// One value of an item, as a box reads its text: a plain number as it
// stands, else the box's arithmetic, which must read the whole text (a box
// would take "12abc" as 12, but a stored list keeps what it shows). False
// with the reason in `message`.
bool ReadItemValue(const QString& text, kernel::BoxCalcResult (*evaluate)(QStringView),
                   double& v, QString& message)
{
    const QString t = Trim(text);
    // A plain number skips the evaluator and leaves `message` untouched.
    if (TryStrToFloat(t, v))
        return true;
    const kernel::BoxCalcResult r = evaluate(t);
    if (!r.ok()) {
        message = kernel::BoxCalcErrorMessage(r.error);
        return false;
    }
    // A posi within the text counts as a part left unread: for the five characters of "12abc" a
    // posi of 3 is refused, while 6 would pass. `message` stays empty here, and ListItem then
    // supplies the not-a-number text.
    if (t.isEmpty() || r.posi <= t.size())
        return false;
    v = r.value;
    return true;
}

// A memo line as the boxes take it: a value or a formula of the single box,
// or two of the pair box ("x,y" or "x..y"). The stored form cannot hold "/",
// so a formula with a division is stored as its value; any other line as it
// was typed, an empty one as an empty item. False with the message the user
// is shown when the line is no number or formula.
bool ListItem(const QString& line, QString& stored, QString& message)
{
    // Set before the checks, so an empty line and a value without "/" come back exactly as typed.
    stored = line;
    if (Trim(line).isEmpty())
        return true;
    QString pairForm = line;
    // Both pair forms become one: "1.5..2" turns into "1.5,2" and splits into "1.5" and "2". The
    // line itself is left alone, for storing and for the message.
    pairForm.replace(QStringLiteral(".."), QStringLiteral(","));
    const QStringList parts = pairForm.split(u',');
    QString why;
    double a = 0, b = 0;
    bool read = false;
    // The second half is not read once the first has failed, so `why` holds the reason for the
    // first bad half. Three or more parts, such as "1,2,3", match neither case and leave `read`
    // false.
    if (parts.size() == 1)
        read = ReadItemValue(line, kernel::EvaluateComboCalcText, a, why);
    else if (parts.size() == 2)
        read = ReadItemValue(parts[0], EvaluatePairHalf, a, why) &&
               ReadItemValue(parts[1], EvaluatePairHalf, b, why);
    if (!read) {
        // The reason, where there is one, stands above the offending line; without one the general
        // message is built from the line.
        message = why.isEmpty() ? NotARealNumberMessage(line) : why + u'\n' + line;
        return false;
    }
    // "10/4" is stored as 2.5, and "1/2..3" as 0.5 and 3 joined by a comma, even though it was
    // typed with "..". A formula without "/" stays a formula.
    if (line.contains(u'/'))
        stored = parts.size() == 1 ? FloatToStr(a) : FloatToStr(a) + u',' + FloatToStr(b);
    return true;
}

constexpr int kBoxNodeRole = Qt::UserRole;     // index into kBoxNodes, -1 for a command node
// Counts command nodes as well, so it differs from the table index above. NO remembers a node by
// this number.
constexpr int kNodeIndexRole = Qt::UserRole + 1; // the node's display index

} // namespace

TCmblst1::TCmblst1(QWidget* owner, bool writable) : QDialog(owner), writable_(writable)
{
    setWindowTitle(QStringLiteral("数値入力ﾎﾞｯｸｽの初期数値表示設定"));
    TreeView1 = new QTreeWidget(this);
    TreeView1->setHeaderHidden(true);
    TreeView1->setIndentation(19);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BuildTree();
    // Only a click shows a box: a node reached with the keys changes nothing.
    connect(TreeView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { TreeView1Click(item); });

    Memo1 = new QTextEdit(this);
    Memo1->setAcceptRichText(false);
    Memo1->setFont(platform::FontForFace(u"ＭＳ ゴシック"));
    Memo1->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    Memo1->setAttribute(Qt::WA_InputMethodEnabled, false);
    Memo1->setFixedWidth(160);

    Button5 = new QPushButton(QStringLiteral("上記ﾃﾞｰﾀｰに書き換え"), this);
    Button4 = new QPushButton(QStringLiteral("ｸﾘｱ"), this);
    Button1 = new QPushButton(QStringLiteral("初期設定に登録(新規立上りで有効)"), this);
    Button2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    for (QPushButton* b : {Button5, Button4, Button1, Button2})
        b->setAutoDefault(false);
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("ｺﾏﾝﾄﾞ毎の数値入力ﾎﾞｯｸｽ"), this));
    left->addWidget(TreeView1, 1);
    auto* memoRow = new QHBoxLayout;
    memoRow->addWidget(Memo1);
    auto* notes = new QVBoxLayout;
    notes->addWidget(new QLabel(QStringLiteral("最大入力数=15"), this));
    notes->addWidget(new QLabel(QStringLiteral("空白登録で既定値"), this));
    notes->addStretch(1);
    memoRow->addLayout(notes);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("選択数値ﾎﾞｯｸｽﾃﾞｰﾀｰ"), this));
    right->addLayout(memoRow, 1);
    auto* memoButtons = new QHBoxLayout;
    memoButtons->addWidget(Button5);
    memoButtons->addWidget(Button4);
    right->addLayout(memoButtons);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(right);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Button1);
    bottom->addWidget(Button2);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top, 1);
    v->addLayout(bottom);
    resize(460, 480);

    // Fills the store only. The memo stays empty and NO stays -1 until a node is clicked.
    suchi_data_load();
}

void TCmblst1::BuildTree()
{
    QTreeWidgetItem* command = nullptr;
    int index = 0;
    for (size_t i = 0; i < std::size(kBoxNodes); ++i) {
        const BoxNode& b = kBoxNodes[i];
        // Only the node before is compared, so rows of one command that stood apart in the table
        // would give two nodes with the same caption.
        if (!command || command->text(0) != QString::fromUtf16(b.command)) {
            command = new QTreeWidgetItem(TreeView1, {QString::fromUtf16(b.command)});
            command->setData(0, kBoxNodeRole, -1);
            // Command nodes use up a number too: "/" is 0, its four boxes are 1 to 4, and "□" is
            // 5.
            command->setData(0, kNodeIndexRole, index++);
        }
        auto* box = new QTreeWidgetItem(command, {QString::fromUtf16(b.caption)});
        box->setData(0, kBoxNodeRole, static_cast<int>(i));
        box->setData(0, kNodeIndexRole, index++);
    }
}

QTreeWidgetItem* TCmblst1::Node(int index) const
{
    // Walks the tree from the top, collapsed branches included, and compares the stored index, so
    // the result does not depend on what is expanded.
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
        if ((*it)->data(0, kNodeIndexRole).toInt() == index)
            return *it;
    return nullptr;
}

QString TCmblst1::suchi_list_read(const QString& key, int slot) const
{
    int at = -1;
    QString line = MystrData.combo_data_read(key, at, slot);
    if (line == u" ")
        line.clear(); // the store's form of an empty line
    // One item a line for the memo; suchi_list_write turns the breaks back.
    line.replace(u'\r', u'\n');
    return line;
}

void TCmblst1::suchi_list_write(const QString& key, const QString& text, int slot)
{
    QString line = text;
    line.replace(u'\n', u'\r');
    MystrData.SetLine(key, slot, line);
}

void TCmblst1::suchi_default_set() { MystrData.combo_data_default(); }

void TCmblst1::suchi_data_load()
{
    const platform::IniFile ini(platform::ProgramSettingsFile());
    // Without a complete store the built-in one is taken.
    MystrData.LoadSettingValue(ini.readString(QStringLiteral("dmenu"), QStringLiteral("suchibox_data")));
}

void TCmblst1::suchi_data_save()
{
    // Returns without a word when the folder may not be written; Button1Click accepts the dialog
    // all the same.
    if (!writable_)
        return;
    platform::IniFile ini(platform::ProgramSettingsFile());
    ini.writeString(QStringLiteral("dmenu"), QStringLiteral("suchibox_data"), MystrData.SettingValue());
    SaveSettingsFile(ini);
}

void TCmblst1::TreeView1Click(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // A command node clicked earlier may have left the memo disabled.
    Memo1->setEnabled(true);
    // Kept for command nodes too. Button5Click then finds -1 as the table index and stores
    // nothing.
    NO = item->data(0, kNodeIndexRole).toInt();
    const int box = item->data(0, kBoxNodeRole).toInt();
    if (box >= 0) {
        const BoxNode& b = kBoxNodes[box];
        // Replaces whatever the memo held, including edits not yet put into the store.
        Memo1->setPlainText(suchi_list_read(QLatin1String(b.key), b.slot));
    } else {
        Memo1->clear();
        Memo1->setEnabled(false);
    }
}

QStringList TCmblst1::MemoLines() const
{
    const QString text = Memo1->toPlainText();
    // Splitting an empty text would give one empty line instead of none.
    if (text.isEmpty())
        return {};
    // "1", "2" and a closing break split into three parts, of which the empty last one is dropped.
    // With two closing breaks one empty line remains.
    QStringList lines = text.split(u'\n');
    // A line break at the end starts no further line.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TCmblst1::SetMemoLines(const QStringList& lines) { Memo1->setPlainText(lines.join(u'\n')); }

void TCmblst1::SelectMemoLine(int line)
{
    const QTextBlock block = Memo1->document()->findBlockByNumber(line);
    // A line number past the end leaves selection and focus as they are.
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    // The cursor starts at the beginning of the line; keeping the anchor there selects the line up
    // to its end.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    Memo1->setTextCursor(cursor);
    Memo1->setFocus(Qt::OtherFocusReason);
}

void TCmblst1::Button5Click()
{
    QStringList lines = MemoLines();
    // The cut comes before the check, so lines from the sixteenth on leave the memo even if an
    // earlier line is then refused.
    if (lines.size() > MaxLines) {
        lines = lines.mid(0, MaxLines);
        SetMemoLines(lines);
    }
    QTreeWidgetItem* node = Node(NO);
    const int box = node ? node->data(0, kBoxNodeRole).toInt() : -1;
    // True before the first click, when NO is -1 and no node matches, and for a command node.
    if (box < 0)
        return;
    // Every line must be what a box takes; the first that is not is shown
    // selected for correction, and nothing is stored.
    bool rewritten = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString stored, message;
        if (!ListItem(lines[i], stored, message)) {
            platform::MessageDlg(message, platform::MsgKind::Error, platform::MbOK);
            SelectMemoLine(static_cast<int>(i));
            return;
        }
        // Compared before the line is overwritten, since afterwards a formula turned into its
        // value could no longer be noticed.
        rewritten = rewritten || stored != lines[i];
        lines[i] = stored;
    }
    // Only leading empty lines go; one between two values stays as an empty item.
    while (!lines.isEmpty() && lines.front().isEmpty())
        lines.removeFirst();
    QString text = lines.join(u'\r');

    const BoxNode& b = kBoxNodes[box];
    const QString key = QLatin1String(b.key);
    // An emptied list goes back to the built-in one. A separate store is filled with the defaults,
    // so the other slots of MystrData keep their edits.
    if (Trim(text).isEmpty()) {
        BoxHistoryStore builtIn;
        builtIn.combo_data_default();
        int at = -1;
        text = builtIn.combo_data_read(key, at, b.slot);
    }
    // suchi_list_write expects the memo's line breaks and converts them itself.
    text.replace(u'\r', u'\n');
    suchi_list_write(key, text, b.slot);
    // A formula stored as its value shows the user what the list now holds.
    if (RefillsMemo(b) || rewritten)
        Memo1->setPlainText(suchi_list_read(key, b.slot));
}

// Empties the memo alone; the stored list changes when the rewrite button is pressed, and then to
// the built-in one.
void TCmblst1::Button4Click() { Memo1->clear(); }

void TCmblst1::Button1Click()
{
    // Writes the store, not the memo: an edit that was not rewritten first does not reach the
    // file.
    suchi_data_save();
    accept();
}

// The settings file stays as it was, but lists already rewritten remain in MystrData for as long
// as the dialog object lives.
void TCmblst1::Button2Click() { reject(); }

} // namespace ui
