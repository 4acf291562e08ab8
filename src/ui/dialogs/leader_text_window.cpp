/*
 * Runs the tool window where a leader's text, style and line pitch are entered, and puts each
 * change into RFirstData11 at once, with no OK step. Typed text reaches the settings through
 * editTextChanged; slots such as StepClick and AddSelected also call HikiBox1Enter after changing
 * the box. The entries of the text box are the working history, loaded from links_.history by
 * FormCreate and written back by closeEvent. The list panel is filled from the shared list, the
 * finish schedule or the clipboard, and its entries are joined into the box. The pointers in
 * links_ may be null and are tested before use.
 */
#include "ui/dialogs/leader_text_window.h"

#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "kernel/text/serial_text.h"
#include "members/finish_schedule/finish_schedule_file.h"
#include "model/main_settings_records.h"
#include "platform/clipboard.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/picker_boxes.h"
#include "ui/controls/text_edit_menu.h"
#include "ui/controls/text_style_items.h"
#include "ui/dialogs/popup_dialog.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_tools.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMoveEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace {

// The history entries the window takes from the shared history.
constexpr int kLeaderHistoryTaken = 20;
// The styles of the list.
constexpr int kLeaderStyles = 60;
// Leaving: the cursor counts as inside up to 5 pixels inside the right and
// bottom edges.
constexpr InsideMargins kLeaderStaysOpen{0, 0, 5, 5};

const QString kLeaderPieceJoin = QStringLiteral("..");

// The text box, which tells its owner before its list drops down.
class LeaderTextBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> beforeDropDown;

    // The hook runs before the base class opens the list, so entries it rearranges are already in
    // place when the list appears.
    void showPopup() override
    {
        if (beforeDropDown)
            beforeDropDown();
        QComboBox::showPopup();
    }
};

// The lines of a clipboard text: cut at CR LF, CR or LF, empty ones left out.
QStringList ClipboardLines(const QString& text)
{
    // Both other line ends become LF first, so one split serves them all: "A", CR LF, CR LF, "B"
    // gives the two lines A and B.
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t.split(u'\n', Qt::SkipEmptyParts);
}

void AddUnlessEmpty(QStringList& lines, const QString& s)
{
    if (!s.isEmpty())
        lines.push_back(s);
}

} // namespace

// "A..B..C" becomes "C..B..A". A space before the dots belongs to its piece and moves with it: "A
// ..B" becomes "B..A ".
QString ReversedPieces(const QString& text)
{
    // ".." at the second character or later.
    if (text.indexOf(kLeaderPieceJoin) < 1)
        return text;
    QStringList pieces = text.split(kLeaderPieceJoin);
    std::reverse(pieces.begin(), pieces.end());
    return pieces.join(kLeaderPieceJoin);
}

// A room whose first name line is empty gets no rule, storey or name heading, but its other lines
// are still put out and so follow directly on those of the room before.
QStringList FinishScheduleLines(const std::vector<members::Rsiage>& rooms)
{
    // The member pointer picks one finish's three lines out of a room, so a single loop serves the
    // whole table; the order of the table is the order of the output.
    struct Column {
        const std::array<QString, 3> members::Rsiage::*lines;
        const char16_t* heading;
    };
    static const Column columns[] = {
        {&members::Rsiage::Yuka, u"[  床  ]"},     {&members::Rsiage::Habagi, u"[ 巾木 ]"},
        {&members::Rsiage::kosikabe, u"[ 腰壁 ]"}, {&members::Rsiage::kabe, u"[  壁  ]"},
        {&members::Rsiage::Tenzyo, u"[ 天井 ]"},   {&members::Rsiage::Mawarib, u"[ 廻縁 ]"},
    };
    QStringList out;
    for (const members::Rsiage& r : rooms) {
        if (!r.Situmei[0].isEmpty()) {
            out.push_back(QString(48, u'-') + u' ');
            out.push_back(QStringLiteral("[ ") + r.Kai + QStringLiteral("階  天井高") + r.TenzyouH +
                          QStringLiteral(" ]"));
            out.push_back(QStringLiteral("[ 室名 ]"));
            out.push_back(r.Situmei[0]);
        }
        AddUnlessEmpty(out, r.Situmei[1]);
        AddUnlessEmpty(out, r.Situmei[2]);
        for (const Column& c : columns) {
            const std::array<QString, 3>& lines = r.*c.lines;
            // The heading depends on the first line alone. With the first line empty and the
            // second "X", X is put out without a heading.
            if (!lines[0].isEmpty()) {
                out.push_back(QString::fromUtf16(c.heading));
                out.push_back(lines[0]);
            }
            AddUnlessEmpty(out, lines[1]);
            AddUnlessEmpty(out, lines[2]);
        }
    }
    return out;
}

TFhikid1::TFhikid1(QWidget* mainWindow, LeaderTextLinks links)
    : QWidget(mainWindow, Qt::Tool), links_(std::move(links))
{
    setWindowTitle(QStringLiteral("引出線文字入力"));
    BuildWindow();
    BindControls();
    // The layout is settled while ListPanel is still hidden, so takasa gets the height without the
    // list, which BrowseClick goes back to.
    layout()->activate();
    resize(sizeHint());
    takasa = height();
    FormCreate();
}

// This body runs before QWidget deletes the children, so they can all still be reached here.
TFhikid1::~TFhikid1()
{
    // A list that closes while the window goes would call back into it.
    for (QWidget* w : findChildren<QWidget*>())
        w->blockSignals(true);
}

void TFhikid1::BuildWindow()
{
    // The hook exists only in LeaderTextBox, so it is set through this pointer before the box is
    // kept as a plain QComboBox.
    auto* box = new LeaderTextBox(this);
    box->beforeDropDown = [this] { DropDown(); };
    HikiBox1 = box;
    HikiBox1->setEditable(true);
    // Qt adds nothing to the list on Enter; eventFilter does it, so that the history changes only
    // through this class.
    HikiBox1->setInsertPolicy(QComboBox::NoInsert);
    HikiBox1->setFixedWidth(220);
    Hint(HikiBox1, u"文字間に..を入力すると、文字同士が分離して出力される");
    HikiBox1->setAttribute(Qt::WA_InputMethodEnabled, true);
    PopupMenu3 = TextEditMenu::Attach(HikiBox1);
    N_Reverse = new QAction(QStringLiteral("逆順入れ替え"), PopupMenu3->Menu());
    {
        QMenu* menu = PopupMenu3->Menu();
        const QList<QAction*> items = menu->actions();
        // The entry goes right behind N_SelectAll. If that is the last one, value() gives null and
        // insertAction appends.
        const qsizetype at = items.indexOf(PopupMenu3->N_SelectAll);
        menu->insertAction(items.value(at + 1), N_Reverse);
    }
    Button2 = new QPushButton(QStringLiteral("C"), this);
    Hint(Button2, u"｜クリア");
    SpeedButton4 = MakeToolButton(this, u"単", u"｜登録文字から取込む");
    SpeedButton2 = MakeAnyMouseButton(this, u"±");
    Hint(SpeedButton2, u"左クリック：値増加　右クリック：値減少");
    SpeedButton3 = MakeToolButton(this, u"Get", {});
    PanelHint(SpeedButton3,
              u"|canvasu上の文字を左クリックすれば文字が追加されます。右クリックで取込みが解除となります。");
    SpeedButton3->setCheckable(true);
    SpeedButton1 = MakeToolButton(this, u"閲覧", {});
    SpeedButton1->setCheckable(true);
    Button2->setFixedWidth(28);

    Label1 = new QLabel(QStringLiteral("NO"), this);
    HikiBox2 = new QComboBox(this);
    Hint(HikiBox2, u"｜文字種NO");
    HikiBox2->setFixedWidth(80);
    HikiBox2->view()->setMinimumWidth(240);
    Label2 = new QLabel(QStringLiteral("行間"), this);
    ComboCalc1 = new TComboCalc(this);
    ComboCalc1->FMainasu = true;
    SetItems(ComboCalc1, {u"3", u"3.5", u"4", u"5", u"5.5", u"6", u"6.5", u"7", u"7.5", u"8",
                          u"8.5", u"9", u"0", u"-0.5", u"-1", u"-1.5", u"-2", u"-2.5", u"-3",
                          u"-3.5", u"-4"});
    PanelHint(ComboCalc1, u"|0以下を指定すると文字間の空き寸法となる。");
    ComboCalc1->setFixedWidth(64);

    ListPanel = new QWidget(this);
    ListBox1 = new QListWidget(ListPanel);
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Button3 = new QPushButton(QStringLiteral("追加選択"), ListPanel);
    Button4 = new QPushButton(QStringLiteral("新規選択"), ListPanel);
    Button5 = new QPushButton(QStringLiteral("仕上読込"), ListPanel);
    Button6 = new QPushButton(QStringLiteral("ｸﾘｯﾌﾟ貼付"), ListPanel);

    auto* top = new QHBoxLayout;
    top->setSpacing(1);
    for (QWidget* w : std::initializer_list<QWidget*>{HikiBox1, Button2, SpeedButton4, SpeedButton2,
                                                      SpeedButton3, SpeedButton1})
        top->addWidget(w);
    top->addStretch();
    auto* second = new QHBoxLayout;
    second->setSpacing(2);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, HikiBox2, Label2, ComboCalc1})
        second->addWidget(w);
    second->addStretch();
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Button3, Button4, Button5, Button6}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* lv = new QVBoxLayout(ListPanel);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->addWidget(ListBox1, 1);
    lv->addLayout(buttons);
    ListPanel->hide();

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(2);
    v->addLayout(top);
    v->addLayout(second);
    v->addWidget(ListPanel, 1);
}

void TFhikid1::BindControls()
{
    connect(HikiBox1, &QComboBox::editTextChanged, this,
            [](const QString& t) { RFirstData11.HikiMozi = t; });
    // QComboBox::clear removes the entries too, so this empties the history along with the text,
    // which ClearClick does not.
    PopupMenu3->DeleteAction = [this] {
        HikiBox1->clear();
        HikiBox1->setEditText(QString());
    };
    PopupMenu3->TextTaken = [this] { HikiBox1Enter(); };
    connect(N_Reverse, &QAction::triggered, this, [this] { ReverseClick(); });
    // The editable box and its line edit are separate objects that can each receive events, so
    // both are watched.
    HikiBox1->installEventFilter(this);
    HikiBox1->lineEdit()->installEventFilter(this);

    // activated comes only from a choice by the user, so filling the list or SetStyle does not
    // pass here. Rows count from 0 and styles from 1: row 4 stores 5, and a row of -1 is raised to
    // 0 and stores 1.
    connect(HikiBox2, &QComboBox::activated, this,
            [](int i) { RFirstData11.HikiMoziNo = static_cast<uint8_t>(std::max(0, i) + 1); });
    // The pitch can change by typing, by a click in the control or by a key, so three signals lead
    // to the same reading; a repeat just stores the same number again.
    connect(ComboCalc1, &QComboBox::editTextChanged, this, [this] { TakePitch(); });
    connect(ComboCalc1, &TComboCalc::clicked, this, [this] { TakePitch(); });
    connect(ComboCalc1, &TComboCalc::keyUp, this, [this](int&, Qt::KeyboardModifiers) { TakePitch(); });
    connect(ComboCalc1, &TComboCalc::mouseEntered, this, [this] {
        if (!ComboCalc1->hasFocus())
            ComboCalc1->setFocus();
    });

    connect(Button2, &QPushButton::clicked, this, [this] { ClearClick(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { RegisteredStringsClick(QCursor::pos()); });
    SpeedButton2->onRelease = [this](Qt::MouseButton b, QPoint) {
        if (b == Qt::LeftButton || b == Qt::RightButton)
            StepClick(b == Qt::LeftButton);
    };
    connect(SpeedButton3, &QToolButton::clicked, this, [this](bool down) { GetClick(down); });
    // clicked is used and not toggled, because BrowseClick sets the checked state itself and would
    // otherwise be called again from within.
    connect(SpeedButton1, &QToolButton::clicked, this, [this](bool down) { BrowseClick(down); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* it) { ListDoubleClick(ListBox1->row(it)); });
    connect(Button3, &QPushButton::clicked, this, [this] { AddSelectedClick(); });
    connect(Button4, &QPushButton::clicked, this, [this] { NewSelectedClick(); });
    connect(Button5, &QPushButton::clicked, this, [this] { FinishScheduleClick(); });
    connect(Button6, &QPushButton::clicked, this, [this] { ClipboardClick(); });

    RegisteredStrings = [this](QPoint cursor, const QString& boxText) {
        RegisteredStringsAnswer a;
        if (!links_.canvas)
            return a;
        // A null writable pointer counts as not writable. The dialog lives on the stack, so its
        // answer is copied out below before it goes.
        TFtexttou1 d(this, *links_.canvas, links_.writable && *links_.writable);
        // The leader text takes a plain string: no base point, no file of
        // its own, no style suffix.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 d.CombopiBox1, d.OpenButton, d.SaveButton,
                 d.SuffixButton, d.ComboBCalc1, d.ComboCalc1, d.ComboBox1, d.ComboBox2, d.ComboBox3})
            w->setEnabled(false);
        for (QLabel* l : d.SuffixLabels)
            l->setEnabled(false);
        if (!boxText.isEmpty())
            d.Edit1->setText(boxText);
        d.adjustSize();
        // With this window at x 100 and a dialog 400 wide, the dialog's left edge is 100 + 200 -
        // 50 = 250; its top is 16 pixels below the cursor.
        d.move(x() + d.frameGeometry().width() / 2 - 50, cursor.y() + 16);
        d.exec();
        a.text = d.FStrkeka;
        a.confirmed = d.FHan;
        a.placement = d.FMtype;
        return a;
    };
}

void TFhikid1::FormCreate()
{
    HikiBox1->setEditText(RFirstData11.HikiMozi);
    if (links_.memo && !links_.memo->isEmpty()) {
        ListBox1->clear();
        ListBox1->addItems(*links_.memo);
    }
    // The pointer leads to the shared history itself, so the cut is made there and not just in the
    // box: of 23 entries the first 3 are removed.
    if (QStringList* h = links_.history) {
        while (h->size() > kLeaderHistoryTaken)
            h->removeFirst();
        if (!h->isEmpty())
            SetHistory(*h);
    }
    ShowSettings();
    PopupMenu3->SetOverwrite(false);
}

// When setEditText changes the text, TakePitch runs at once and reads the shown number back into
// Hikikankaku; Anser is set afterwards from that same value.
void TFhikid1::ShowSettings()
{
    FillStyleList();
    ComboCalc1->setEditText(FloatToStr(RFirstData11.Hikikankaku));
    ComboCalc1->Anser = RFirstData11.Hikikankaku;
}

void TFhikid1::FillStyleList()
{
    const QSignalBlocker quiet(HikiBox2);
    HikiBox2->clear();
    if (links_.canvas)
        HikiBox2->addItems(TextStyleItems(links_.canvas->FMyMoziRetu, kLeaderStyles,
                                          QStringLiteral("%-3d  W=%-3.1f  H=%-3.1f  間隔=%-3.1fmm")));
    // Style 5 is row 4. A style without a row, such as 5 in a list of 3, leaves nothing selected,
    // and the setting keeps its number.
    const int i = RFirstData11.HikiMoziNo - 1;
    HikiBox2->setCurrentIndex(i >= 0 && i < HikiBox2->count() ? i : -1);
}

// Text that is not a number, as while one is half typed, leaves the last good pitch in the
// settings.
void TFhikid1::TakePitch()
{
    double v = 0;
    if (TryStrToFloat(ComboCalc1->currentText(), v))
        RFirstData11.Hikikankaku = v;
}

void TFhikid1::HikiBox1Enter() { RFirstData11.HikiMozi = HikiBox1->currentText(); }

// The settings follow through editTextChanged, which is sent only if the new text differs from the
// one in the box.
void TFhikid1::SetText(const QString& text) { HikiBox1->setEditText(text); }

// The row and the setting are checked apart: without a canvas the list is empty and no row is
// chosen, yet a number from 1 to 60 is still stored. Style 0 deselects and stores nothing.
void TFhikid1::SetStyle(int styleNo)
{
    const int i = styleNo - 1;
    HikiBox2->setCurrentIndex(i >= 0 && i < HikiBox2->count() ? i : -1);
    if (styleNo >= 1 && styleNo <= kLeaderStyles)
        RFirstData11.HikiMoziNo = static_cast<uint8_t>(styleNo);
}

QStringList TFhikid1::History() const
{
    QStringList items;
    for (int i = 0; i < HikiBox1->count(); ++i)
        items.push_back(HikiBox1->itemText(i));
    return items;
}

// Clearing and refilling a combo box also changes its edit text. The text is therefore saved and
// put back, and the signals are blocked so that the passing values do not overwrite HikiMozi.
void TFhikid1::SetHistory(const QStringList& items)
{
    const QString text = HikiBox1->currentText();
    const QSignalBlocker quiet(HikiBox1);
    HikiBox1->clear();
    HikiBox1->addItems(items);
    HikiBox1->setEditText(text);
}

// Unlike DropDown this does not look for an equal entry further down, so the same text can stand
// in the list twice.
void TFhikid1::PutAtTopOfHistory(const QString& text)
{
    QStringList items = History();
    items.push_front(text);
    SetHistory(items);
}

// Moves the current text to the top before the list opens. Only its last occurrence is taken out:
// with A, B, A in the list and A in the box the result is A, A, B. A text not yet listed is added.
void TFhikid1::DropDown()
{
    const QString text = HikiBox1->currentText();
    if (text.isEmpty())
        return;
    QStringList items = History();
    const qsizetype at = items.lastIndexOf(text);
    if (at >= 0)
        items.removeAt(at);
    items.push_front(text);
    SetHistory(items);
}

// The canvas's SunPo.MoziRetu2 is emptied together with the box and the setting; the history
// stays.
void TFhikid1::ClearClick()
{
    HikiBox1->setEditText(QString());
    RFirstData11.HikiMozi.clear();
    if (links_.canvas)
        links_.canvas->SunPo.MoziRetu2.clear();
    FocusTextBox();
}

void TFhikid1::StepClick(bool up)
{
    QString next;
    SerialTextNext(HikiBox1->currentText(), up, next);
    HikiBox1->setEditText(next);
    HikiBox1Enter();
}

void TFhikid1::GetClick(bool down)
{
    TcadBox* box = links_.canvas;
    if (!box)
        return;
    if (down) {
        box->FButonType = dtMoziyomu2;
        return;
    }
    // leaderMode may give no mode; the canvas then keeps the one it is in.
    if (links_.leaderMode)
        if (const std::optional<Sbuttontype> mode = links_.leaderMode())
            box->FButonType = *mode;
}

// setChecked does not send clicked, so the action for the released button is called by hand.
void TFhikid1::GetUp()
{
    {
        const QSignalBlocker quiet(SpeedButton3);
        SpeedButton3->setChecked(false);
    }
    GetClick(false);
}

void TFhikid1::RegisteredStringsClick(QPoint cursor)
{
    if (!RegisteredStrings)
        return;
    const QString text = HikiBox1->currentText();
    const RegisteredStringsAnswer a = RegisteredStrings(cursor, text);
    if (a.confirmed && !a.text.isEmpty()) {
        QString out = a.text;
        // With "B" in the box and "A" chosen, placement 1 gives "A..B", placement 2 gives "B..A",
        // and another value replaces the text with "A". An empty box takes "A" in each case,
        // without dots.
        if (!text.isEmpty()) {
            if (a.placement == 1)
                out = a.text + kLeaderPieceJoin + text;
            else if (a.placement == 2)
                out = text + kLeaderPieceJoin + a.text;
        }
        HikiBox1->setEditText(out);
    }
    HikiBox1Enter();
}

void TFhikid1::BrowseClick(bool down)
{
    // leaveEvent calls this without a click on the button, so the button's state is set here as
    // well.
    SpeedButton1->setChecked(down);
    SpeedButton1->setText(down ? QStringLiteral("閉じる") : QStringLiteral("閲覧"));
    ListPanel->setVisible(down);
    // The layout takes the list in or out first, so that the height it
    // allows is the one asked for.
    layout()->activate();
    resize(width(), down ? kBrowseHeight : takasa);
}

// A row outside the list has no item and changes nothing. "A" in the box and "B" clicked give
// "A..B".
void TFhikid1::ListDoubleClick(int row)
{
    const QListWidgetItem* it = ListBox1->item(row);
    if (!it)
        return;
    const QString text = HikiBox1->currentText();
    HikiBox1->setEditText(text.isEmpty() ? it->text() : text + kLeaderPieceJoin + it->text());
    HikiBox1Enter();
    PutAtTopOfHistory(HikiBox1->currentText());
}

// Entries are added in list order, not in the order they were selected. With "A" in the box, B and
// C selected and " .." as join, the text becomes "A ..B ..C"; an empty box starts with B, without
// a join. With nothing selected the text stays, but still goes on top of the history.
void TFhikid1::AddSelected(const QString& join)
{
    QString text = HikiBox1->currentText();
    for (int i = 0; i < ListBox1->count(); ++i) {
        const QListWidgetItem* it = ListBox1->item(i);
        if (!it->isSelected())
            continue;
        text = text.isEmpty() ? it->text() : text + join + it->text();
    }
    HikiBox1->setEditText(text);
    HikiBox1Enter();
    PutAtTopOfHistory(text);
}

void TFhikid1::AddSelectedClick() { AddSelected(QStringLiteral(" ..")); }

// The box is emptied first so that AddSelected finds no old text to join to; with nothing selected
// it stays empty.
void TFhikid1::NewSelectedClick()
{
    HikiBox1->setEditText(QString());
    AddSelected(kLeaderPieceJoin);
}

void TFhikid1::FinishScheduleClick()
{
    if (!links_.programFolder || !links_.memo)
        return;
    // The file is read before either list is touched, so a failed read leaves both as they were.
    const std::optional<members::SiageStc> stc = members::ReadSiageStcFile(*links_.programFolder);
    if (!stc)
        return;
    *links_.memo = FinishScheduleLines(stc->rooms);
    ListBox1->clear();
    ListBox1->addItems(*links_.memo);
}

// The list is cleared only once a text is in hand: a clipboard error or a clipboard without text
// leaves the old entries standing.
void TFhikid1::ClipboardClick()
{
    platform::Clipboard* given = links_.clipboard ? links_.clipboard() : nullptr;
    platform::Clipboard& clipboard = given ? *given : platform::Clipboard::System();
    std::optional<QString> text;
    try {
        text = clipboard.GetText();
    } catch (const platform::ClipboardError&) {
        return;
    }
    if (!text)
        return;
    ListBox1->clear();
    ListBox1->addItems(ClipboardLines(*text));
}

void TFhikid1::ReverseClick()
{
    const QString text = HikiBox1->currentText();
    const QString reversed = ReversedPieces(text);
    if (reversed == text)
        return;
    HikiBox1->setEditText(reversed);
    HikiBox1Enter();
}

void TFhikid1::FocusTextBox()
{
    if (!HikiBox1->hasFocus())
        HikiBox1->setFocus();
}

void TFhikid1::FocusCanvas()
{
    // This tool window is a window of its own, so the canvas's window must be made active before
    // the canvas can receive keys.
    if (QWidget* c = links_.canvasWidget; c && !c->hasFocus()) {
        c->activateWindow();
        c->setFocus();
    }
}

// Enter appends the text at the end of the history without looking for an equal entry; DropDown
// later brings it to the top. The page keys hand the focus to the canvas. Events are passed on to
// the base class, so the box still handles them itself.
bool TFhikid1::eventFilter(QObject* watched, QEvent* e)
{
    if ((watched == HikiBox1 || watched == HikiBox1->lineEdit()) && e->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const QString text = HikiBox1->currentText();
            RFirstData11.HikiMozi = text;
            if (!text.isEmpty()) {
                QStringList items = History();
                items.push_back(text);
                SetHistory(items);
            }
        } else if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            FocusCanvas();
        }
    }
    // On focus the box's text becomes the leader text again, whatever HikiMozi was given in the
    // meantime.
    if ((watched == HikiBox1 || watched == HikiBox1->lineEdit()) && e->type() == QEvent::FocusIn)
        HikiBox1Enter();
    if (watched == HikiBox1 && e->type() == QEvent::Enter)
        FocusTextBox();
    return QWidget::eventFilter(watched, e);
}

void TFhikid1::closeEvent(QCloseEvent* e)
{
    // The window is kept: closing hides it, and the shared history takes
    // what its box held.
    if (links_.history)
        *links_.history = History();
    // An accepted close event would let Qt close the window by its own rules; it is refused and
    // the window is just hidden.
    e->ignore();
    hide();
}

void TFhikid1::enterEvent(QEnterEvent* e)
{
    QWidget::enterEvent(e);
    FocusTextBox();
}

bool TFhikid1::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        FocusTextBox();
    return QWidget::event(e);
}

// With the main window at (100, 50) and this one at (900, 130) the stored place is (800, 80). The
// links hold 16-bit numbers, so an offset of -40000 is kept as -32768 and does not wrap round.
void TFhikid1::KeepPlace()
{
    const QWidget* main = parentWidget();
    if (!main)
        return;
    const QPoint offset = pos() - main->pos();
    auto clamp16 = [](int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); };
    if (links_.left)
        *links_.left = clamp16(offset.x());
    if (links_.top)
        *links_.top = clamp16(offset.y());
}

void TFhikid1::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    if (!LeaveCounts(*this))
        return;
    KeepPlace();
    // Moving from the contents onto the title bar also sends a leave event, so the cursor is
    // tested against the whole frame before the list is put away.
    if (SpeedButton1->isChecked() && !CursorInside(frameGeometry(), QCursor::pos(), kLeaderStaysOpen))
        BrowseClick(false);
}

void TFhikid1::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    // Dragged by its title bar the window may be left without the mouse
    // passing through it: the place it was dragged to is kept as well.
    if (e->spontaneous() && isVisible())
        KeepPlace();
}

} // namespace ui
