/*
 * Runs the text command's strip: the text to place, its style, angle, base point and frame, kept
 * in step with the canvas's SunPo record and FMozi_No. Edits travel from the boxes to the canvas
 * through small setters, while results of canvas work come back as notices that onNotify hands to
 * the Took methods. Setters that write both sides, such as SetTextBox and CommitAngle, are the
 * usual way to change a value, because moving a list from code does not report a user's choice.
 * The text box's list doubles as the history, newest first, and the dialogs are reached through
 * function members filled in BindDialogs.
 */
#include "ui/panels/text_panel.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/text/text_base_point.h"
#include "commands/text/text_placement.h"
#include "kernel/expr/formula_text.h"
#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "kernel/parse.h"
#include "kernel/text/serial_text.h"
#include "model/main_settings_records.h"
#include "model/tdrawinp.h"
#include "model/text_style.h"
#include "platform/message_box.h"
#include "ui/controls/calc_combo_base.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/picker_boxes.h"
#include "ui/controls/text_edit_menu.h"
#include "ui/dialogs/base_point_picker.h"
#include "ui/dialogs/registered_strings_dialog.h"
#include "ui/dialogs/text_base_frame_dialog.h"
#include "ui/dialogs/text_list_dialog.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/panel_tools.h"
#include "ui/panels/value_box_reactions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <limits>

namespace ui {

// Reports the press of whichever button was used, but passes only the left one to QToolButton. A
// right press therefore never pushes the button down or toggles a checkable one.
void TextPanelButton::mousePressEvent(QMouseEvent* e)
{
    if (onPress)
        onPress(e->button(), e->modifiers(), e->globalPosition().toPoint());
    if (e->button() == Qt::LeftButton)
        QToolButton::mousePressEvent(e);
}

// The base class goes first, so for a left click the toggle and the clicked signal are done before
// onRelease runs. A right release reaches onRelease alone.
void TextPanelButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        QToolButton::mouseReleaseEvent(e);
    if (onRelease)
        onRelease(e->button(), e->modifiers(), e->globalPosition().toPoint());
}

namespace {

// Base points by list index (column by column, top to bottom) and back.
constexpr std::array<int, 9> kKitenOfTextListIndex{7, 8, 0, 5, 6, 1, 4, 3, 2};

// Style numbers run from 1 to 60 while the list's rows run from 0 to 59, so the code adds or takes
// off 1 whenever it goes from one to the other.
constexpr int kTextStyles = 60;
constexpr int kTextAreaWidth = 385;
constexpr int kTextAreaLeast = 40;
constexpr int kTextDropWidth = 600;
constexpr int kStyleDropWidth = 240;
// The middle row of the middle column. The table above turns index 4 into base point 6, the number
// the right click on the base point button writes to the canvas.
constexpr int kTextKitenCentreIndex = 4;

constexpr std::array<QStringView, 3> kFrameKinds{u"四角枠", u"円枠", u"楕円枠"};
constexpr std::array<QStringView, 17> kSpecialCharacters{
    u"ｍ^u2", u"ｍ^u3", u"Ｍ^u2", u"Ｍ^u3", u"坪", u"＝", u"≒", u"±", u"∴",
    u"※",    u"■",    u"●",    u"▼",    u"帖", u"W X H", u"##0/0/0/0/0/1", u"～"};

// Makes a plain QToolButton or a TextPanelButton, the latter where right clicks or modifier keys
// matter. With Qt::NoFocus a click leaves the keyboard focus where it was, so typing in the text
// box can go on.
template <class Button>
Button* TextPanelTool(QWidget* parent, QStringView caption, QStringView hint)
{
    auto* b = new Button(parent);
    b->setText(caption.toString());
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    PanelHint(b, hint);
    return b;
}

// The thin grip right of the text area: a drag moves it, and with it the
// area's right edge.
class TextAreaGrip : public QWidget {
public:
    explicit TextAreaGrip(QWidget* parent) : QWidget(parent)
    {
        setFixedWidth(4);
        setCursor(Qt::SizeHorCursor);
    }
    // The grip's new left edge in the panel.
    std::function<void(int left)> onDrag;

protected:
    // Remembers where inside the grip it was taken. The move subtracts this, so the edge does not
    // jump at the first movement: taken at 3 and dragged to 403 in the panel, the grip's left edge
    // is reported as 400.
    void mousePressEvent(QMouseEvent* e) override { grab_ = int(e->position().x()); }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if ((e->buttons() & Qt::LeftButton) && onDrag)
            onDrag(mapToParent(e->position().toPoint()).x() - grab_);
    }

private:
    int grab_ = 0;
};

bool CursorOver(const QWidget* w)
{
    if (!w || !w->isVisible())
        return false;
    // QRect's right() is left plus width minus 1, hence the 1 added in the test. A widget at 100
    // that is 50 wide has right() 149 and counts the cursor from 100 to 150.
    const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    const QPoint c = QCursor::pos();
    // Edges included.
    return c.x() >= r.left() && c.x() <= r.right() + 1 && c.y() >= r.top() && c.y() <= r.bottom() + 1;
}

} // namespace

// Searches the table backwards from base point to row: 6 is found at row 4. A number not in the
// table falls back to row 2, the row that also stands for base point 0.
int TFrame5::ListIndexOfKiten(int kiten)
{
    for (size_t i = 0; i < kKitenOfTextListIndex.size(); ++i)
        if (kKitenOfTextListIndex[i] == kiten)
            return static_cast<int>(i);
    return 2; // bottom left
}

// A list with nothing selected gives -1, which ends as base point 0 like the other indexes out of
// range. This agrees with the fallback of ListIndexOfKiten, so a bad value lands on the same point
// both ways.
int TFrame5::KitenOfListIndex(int index)
{
    if (index < 0 || index > 8)
        return 0;
    return kKitenOfTextListIndex[static_cast<size_t>(index)];
}

// The order matters: the boxes and buttons exist before the layout takes them, and the event
// filters go on after that, since eventFilter compares against these boxes. BindDialogs runs after
// BuildButtons because it enables or disables one of the buttons.
TFrame5::TFrame5(PanelContext context, TextPanelLinks links, QWidget* parent)
    : CommandPanel(std::move(context), parent), links_(std::move(links))
{
    auto* strip = new QHBoxLayout(this);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(1);

    // The text area and the grip beside it: dragging the grip sets its width.
    ScrollBox2 = new QWidget(this);
    ComboBox1 = new QComboBox(ScrollBox2);
    ComboBox1->setEditable(true);
    // Enter must not add the typed text to the list by itself. The list is the history and changes
    // only through SetHistory.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    // Qt's own completer would finish typed text from the history and so change what is about to
    // be placed.
    ComboBox1->setCompleter(nullptr);
    ComboBox1->setMaxCount(std::numeric_limits<int>::max());
    ComboBox1->view()->setMinimumWidth(kTextDropWidth);
    ComboBox1->setAttribute(Qt::WA_InputMethodEnabled, true);
    ComboBox1->lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, true);
    PanelHint(ComboBox1, u"|文字入力");
    auto* grip = new TextAreaGrip(this);
    grip->setToolTip(QStringLiteral("文字入力部分の幅を変更します"));
    grip->onDrag = [this](int left) { SplitterMoved(left); };
    Splitter1 = grip;
    // The box is kept 4 pixels narrower than its area, here 381 in 385. Started and SplitterMoved
    // keep the same gap when they change the width.
    ComboBox1->setGeometry(0, 2, kTextAreaWidth - 4, ComboBox1->sizeHint().height());
    ScrollBox2->setFixedWidth(kTextAreaWidth);
    ScrollBox2->setMinimumHeight(ComboBox1->sizeHint().height() + 4);

    ComboBox3 = new QComboBox(this);
    ComboBox3->view()->setMinimumWidth(kStyleDropWidth);
    ComboBox3->setFixedWidth(44);
    PanelHint(ComboBox3, u"|書込み文字NO");

    ComboBox4 = new TComboCalc(this);
    ComboBox4->FMainasu = true;
    SetItems(ComboBox4, {u"0", u"15", u"30", u"45", u"60", u"90", u"180", u"270", u"-15", u"-30",
                         u"-45", u"-60", u"-90"});
    ComboBox4->setFixedWidth(64);
    PanelHint(ComboBox4,
                  u"|文字角度（度）  //0.3(三寸勾配)  30度20分10秒は、30@@20@10と入力");

    // The row number itself is the value stored in MHeikoEncyoku: 0 for free, 1 for X, 2 for Y.
    // Reordering the entries would change the meaning of that value.
    ComboBox5 = new QComboBox(this);
    ComboBox5->addItems({QStringLiteral("自由"), QStringLiteral("X"), QStringLiteral("Y")});
    ComboBox5->setFixedWidth(52);
    PanelHint(ComboBox5,
                  u"||選択文字列の移動方向指定。　マウス左で右方向へドラッグでも切り替わる。");

    // The nine entries have blank texts because only their position counts. ListIndexOfKiten and
    // KitenOfListIndex translate between the position and the base point number.
    ComboBox2 = new TCombopiBox(this);
    for (int i = 0; i < 9; ++i)
        ComboBox2->addItem(QStringLiteral(" "));
    ComboBox2->setFixedWidth(44);
    PanelHint(ComboBox2, u"|文字基準点");

    BuildButtons();

    // Tight to their captions: with the text area at its first width the
    // strip fits a window 1200 pixels wide.
    FitButtonsToCaptions({SpeedButton26, SpeedButton3, SpeedButton10, SpeedButton8, SpeedButton1,
                          SpeedButton2, SpeedButton7, SpeedButton6, SpeedButton13, SpeedButton4,
                          SpeedButton12, SpeedButton9, SpeedButton14, SpeedButton16, SpeedButton17,
                          SpeedButton11, SpeedButton5});
    strip->addWidget(ScrollBox2);
    strip->addWidget(Splitter1);
    for (QWidget* w : std::initializer_list<QWidget*>{
             ComboBox3, SpeedButton26, SpeedButton3, ComboBox4, SpeedButton10, SpeedButton8,
             SpeedButton1, SpeedButton2, ComboBox2, SpeedButton7, SpeedButton6, SpeedButton13,
             ComboBox5, SpeedButton4, SpeedButton12, SpeedButton9, SpeedButton14, SpeedButton16,
             SpeedButton17, SpeedButton11, SpeedButton5})
        strip->addWidget(w);
    strip->addStretch();

    ComboBox1->installEventFilter(this);
    ComboBox1->lineEdit()->installEventFilter(this);
    PopupMenu3 = TextEditMenu::Attach(ComboBox1);
    // SetHistory puts the current text back after it has changed the list, so the text needs its
    // own clearing here, which also empties the canvas's copy.
    PopupMenu3->DeleteAction = [this] {
        // The history goes with the text.
        SetHistory({});
        SetTextBox(QString());
    };
    PopupMenu3->TextTaken = [this] {
        if (TcadBox* box = Context().canvas)
            box->SunPo.MoziRetu = ComboBox1->currentText();
    };

    BindBoxes();
    BindDialogs();
    for (QComboBox* b : {ComboBox3, ComboBox5, static_cast<QComboBox*>(ComboBox2)}) {
        b->installEventFilter(this);
        b->view()->window()->installEventFilter(this); // the list's pop-up
    }
}

TFrame5::~TFrame5()
{
    // A box that closes its list while the panel goes would call back into
    // a panel that is no longer one.
    for (QWidget* w : findChildren<QWidget*>())
        w->blockSignals(true);
}

QString TFrame5::HistoryKey() const { return QStringLiteral("mozi_com"); }

QList<QComboBox*> TFrame5::HistoryBoxes() const { return {ComboBox4}; }

// The handlers that capture `box` keep the canvas pointer as it is while the panel is built, and
// test it for null on each use. The others ask Context() when they run.
void TFrame5::BuildButtons()
{
    TcadBox* box = Context().canvas;
    const PanelHost& host = Context().host;

    SpeedButton26 = TextPanelTool<QToolButton>(this, u"→", u"|Ｘ軸平行(文字角度 0度)");
    SpeedButton3 = TextPanelTool<QToolButton>(this, u"↑", u"|Ｙ軸平行（文字角度 90度）");
    SpeedButton1 = TextPanelTool<QToolButton>(this, u"角取得", u"図面上の線から角度取得");
    SpeedButton5 = TextPanelTool<QToolButton>(this, u"文字削除", u"");
    SpeedButton2 = TextPanelTool<QToolButton>(this, u"横", u"|文字横書き、縦書きを指定");
    SpeedButton2->setCheckable(true);
    SpeedButton4 = TextPanelTool<TextPanelButton>(
        this, u"計算", u"|左クリック（計算式+計算結果）：右クリック（計算結果）");
    SpeedButton6 = TextPanelTool<TextPanelButton>(
        this, u"枠", u"|左ｸﾘｯｸ　（文字外周枠線作画）：　右ｸﾘｯｸ（枠ﾀｲﾌﾟ選択）");
    SpeedButton6->setCheckable(true);
    SpeedButton7 = TextPanelTool<TextPanelButton>(this, u"基点", u"|基点ずれ、文字外周線設定");
    SpeedButton8 = TextPanelTool<TextPanelButton>(
        this, u"角度毎",
        u"|文字角度毎　「左ｸﾘｯｸ：反時計回り回転　/　右ｸﾘｯｸ：時計回りに回転」");
    SpeedButton9 = TextPanelTool<TextPanelButton>(this, u"単", u"|単語");
    SpeedButton10 = TextPanelTool<QToolButton>(this, u"度", u"");
    SpeedButton11 = TextPanelTool<QToolButton>(this, u"NO", u"");
    SpeedButton12 = TextPanelTool<TextPanelButton>(this, u"±", u"左クリック：値増加　右クリック：値減少");
    SpeedButton13 = TextPanelTool<TextPanelButton>(
        this, u"固", u"|左ｸﾘｯｸ　（文字外周枠線作画）：　右ｸﾘｯｸ（枠ﾀｲﾌﾟ選択）");
    SpeedButton13->setCheckable(true);
    SpeedButton14 = TextPanelTool<TextPanelButton>(this, u"▽", u"");
    SpeedButton16 = TextPanelTool<QToolButton>(
        this, u"引出", u"|引き出し線に移行する。移行後も入力文字をそのまま使用する");
    SpeedButton17 = TextPanelTool<QToolButton>(this, u"No取得",
                                               u"||キャンバス上の文字からNO取得する。");

    connect(SpeedButton26, &QToolButton::clicked, this, [this] { AxisAngle(0, 270); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { AxisAngle(90, 0); });
    connect(SpeedButton1, &QToolButton::clicked, this, [box] {
        // A second press while the pick runs would keep the pick itself as
        // the command to go back to.
        if (box && box->FButonType != dtkakudo)
            box->dtcommand_Stock(dtkakudo);
    });
    connect(SpeedButton5, &QToolButton::clicked, this, [box] {
        if (!box)
            return;
        box->All_Esc(false);
        box->FButonType = dtMoziDel;
    });
    // The signal carries the state after the toggle, so `down` is already the new writing
    // direction.
    connect(SpeedButton2, &QToolButton::clicked, this, [this](bool down) { SetVertical(down); });
    SpeedButton4->onPress = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint) {
        Calculate(b, m);
    };
    // Unchecking the other button from code sends no clicked signal, so MoziKakuKotei stays as it
    // was although its button is now up.
    connect(SpeedButton6, &QToolButton::clicked, this, [this, box](bool down) {
        // One of the frame and the angle-keeping buttons is down at most;
        // the other keeps its setting until its own click.
        if (down)
            SpeedButton13->setChecked(false);
        if (box)
            box->SunPo.Mozi_Waku = down ? 1 : 0;
    });
    SpeedButton6->onRelease = [this](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint at) {
        if (b == Qt::RightButton)
            FrameKindMenu(at);
    };
    connect(SpeedButton13, &QToolButton::clicked, this, [this](bool down) {
        if (down)
            SpeedButton6->setChecked(false);
        MoziKakuKotei = down;
    });
    // A copy of the same handler, so a right click on either button opens the frame kind menu.
    SpeedButton13->onRelease = SpeedButton6->onRelease;
    SpeedButton7->onRelease = [this, box](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint at) {
        if (b == Qt::LeftButton && BaseFrameSettings) {
            BaseFrameSettings(at);
        } else if (b == Qt::RightButton) {
            // SetBaseListIndex moves the list without writing to the canvas itself, so the
            // matching number is stored beside it.
            SetBaseListIndex(kTextKitenCentreIndex);
            if (box)
                box->SunPo.M_kiten = 6;
        }
    };
    SpeedButton8->onPress = [this](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) {
        StepAngle(b);
    };
    SpeedButton9->onRelease = [this](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint at) {
        if (b == Qt::LeftButton)
            RegisteredStringsClick(at);
        else if (b == Qt::RightButton)
            SpecialCharacterMenu(at + QPoint(0, 10));
    };
    // Adds a quarter turn to the canvas's angle, not to the number in the box, as StepAngle can
    // make the two differ. 30 becomes 120.
    connect(SpeedButton10, &QToolButton::clicked, this, [this, box] {
        if (box)
            CommitAngle(AngleNormalize(box->SunPo.H_kakudo + 90));
    });
    // The basic settings edit the styles: the list is filled again whenever
    // it opens, so it shows them after the dialog as well.
    SpeedButton11->setEnabled(host.actionEnabled && host.actionEnabled(5));
    connect(SpeedButton11, &QToolButton::clicked, this, [run = host.runAction] {
        if (run)
            run(5);
    });
    SpeedButton12->onRelease = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint) {
        SerialStep(b, m);
    };
    SpeedButton14->onRelease = [this, box, host](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) {
        if (b == Qt::LeftButton) {
            // Checked here again because the button can be enabled for the text list alone, in
            // which case the left click has nothing to run. The canvas is put into its new mode
            // before the action starts.
            if (!host.actionEnabled || !host.actionEnabled(66))
                return;
            if (box) {
                box->All_Esc(false);
                box->FButonType = dtNo;
            }
            if (host.runAction)
                host.runAction(66);
        } else if (TextList) {
            TextList();
        }
    };
    SpeedButton16->setEnabled(host.actionEnabled && host.actionEnabled(85));
    connect(SpeedButton16, &QToolButton::clicked, this, [this, run = host.runAction] {
        // The text is handed over before the action runs, so that the command started by it can
        // find the text already there.
        if (links_.leaderText)
            *links_.leaderText = ComboBox1->currentText();
        if (run)
            run(85);
    });
    connect(SpeedButton17, &QToolButton::clicked, this, [this] { PickStyleFromDrawing(); });

}

bool TFrame5::Overwriting() const { return PopupMenu3->Overwrite(); }

// Fills the function members that open the dialogs. Their callers test the member before using it,
// so one that is left empty turns its click into nothing. The dialogs are local objects run with
// exec, so their results are read before they go.
void TFrame5::BindDialogs()
{
    TcadBox* box = Context().canvas;
    const PanelHost& host = Context().host;
    const auto writable = [this] { return Context().host.SettingsWritable(); };
    BaseFrameSettings = [this, box, writable](QPoint cursor) {
        if (!box)
            return;
        TFMozi_set1 d(this, *box, writable());
        // Sized first because the move uses the dialog's width. With the cursor at x 500 and a
        // width of 300 the dialog starts at 250, its right edge 50 pixels beyond the cursor.
        d.adjustSize();
        d.move(cursor.x() - d.width() + 50, cursor.y() + 22);
        d.exec();
        Mozi_Saisakuga(*box);
    };
    // Returns a default answer when there is no canvas. Otherwise the text, the confirmation and
    // the placement are copied out before the dialog is destroyed, and RegisteredStringsClick
    // decides what to do with them.
    RegisteredStrings = [this, box, writable](QPoint cursor, const QString& boxText) {
        RegisteredAnswer a;
        if (!box)
            return a;
        TFtexttou1 d(this, *box, writable());
        d.Fkiten = true;
        if (!boxText.isEmpty())
            d.Edit1->setText(boxText);
        d.move(cursor.x() - 240, cursor.y() + 20);
        d.exec();
        a.text = d.FStrkeka;
        a.confirmed = d.FHan;
        a.placement = d.FMtype;
        return a;
    };
    // Its left button goes to the line-text input, its other buttons to the
    // list of texts: usable as soon as either is.
    if (links_.memo && links_.history) {
        // The shared history is refreshed from the box before the dialog gets it, so the dialog
        // sees the texts used since the panel opened.
        TextList = [this] {
            *links_.history = History();
            TFmlist1 d(this, *links_.memo, *links_.history, *ComboBox1);
            d.OnChosen = [this](const QString& s) { SetTextBox(s); };
            const QWidget* main = window();
            d.move(main->x() + 83, main->y() + 77);
            d.exec();
        };
    }
    // Has to come after the block above, because whether TextList was filled is one of the two
    // reasons to enable the button.
    SpeedButton14->setEnabled(TextList || (host.actionEnabled && host.actionEnabled(66)));
}

// The base point is read back even when the dialog was cancelled. A confirmed text is combined
// with the box: with "ABC" in the box and "12" chosen, placement 1 gives "12ABC", placement 2
// gives "ABC12", and other values replace the text with "12". An empty answer changes nothing.
void TFrame5::RegisteredStringsClick(QPoint cursor)
{
    if (!RegisteredStrings)
        return;
    const RegisteredAnswer a = RegisteredStrings(cursor, ComboBox1->currentText());
    // The dialog may have changed the base point.
    if (TcadBox* box = Context().canvas)
        SetBaseListIndex(ListIndexOfKiten(box->SunPo.M_kiten));
    if (!a.confirmed || a.text.isEmpty())
        return;
    const QString text = ComboBox1->currentText();
    SetTextBox(a.placement == 1 ? a.text + text : a.placement == 2 ? text + a.text : a.text);
}

void TFrame5::BindBoxes()
{
    TcadBox* box = Context().canvas;

    connect(ComboBox1, &QComboBox::editTextChanged, this, [this](const QString& t) { TextChanged(t); });
    // Choosing the entry whose text is already in the box does not change the edit text, so that
    // signal stays silent. This one is sent for the choice itself and passes the text on
    // regardless.
    connect(ComboBox1, &QComboBox::activated, this, [this](int) {
        TextChanged(ComboBox1->currentText());
    });

    SingleBoxReactions angle;
    angle.store = [box](double v) {
        if (!box)
            return;
        box->SunPo.H_kakudo = v;
        Mozi_Saisakuga(*box);
    };
    angle.keypadKeepsWenter = false;
    // A right click turns the angle to the other side, 30 to -30, taking the canvas's value and
    // not the box's text.
    angle.rightClick = [this, box] {
        if (box)
            CommitAngle(-box->SunPo.H_kakudo);
        FocusTextBox();
    };
    BindSingleBox(*this, *ComboBox4, angle, ComboBox1);
    // Enter finishes the angle and moves on to typing the text.
    connect(ComboBox4, &TComboCalc::keyUp, this, [this](int& key, Qt::KeyboardModifiers) {
        if (IsEnterKey(key))
            FocusTextBox();
    });

    // Sent only for a user's choice, not when the code moves the list. Row 0 is style 1, so
    // choosing row 4 stores 5 in FMozi_No.
    connect(ComboBox3, &QComboBox::activated, this, [this, box](int index) {
        if (box && index >= 0) {
            box->FMozi_No = static_cast<uint8_t>(index + 1);
            Mozi_Saisakuga(*box);
        }
        FocusTextBox();
    });
    connect(ComboBox5, &QComboBox::activated, this, [this, box](int index) {
        if (box && index >= 0)
            box->SunPo.MHeikoEncyoku = index;
        FocusTextBox();
    });
    ComboBox2->OnChange = [this](QObject*) {
        TakeListIndexAsKiten();
        FocusTextBox();
    };
    ComboBox2->FQubuClick = [this](QObject*) { kiten_r_hen(); };
}

// Only the list is moved here. The base point kept on the canvas is the source, so it survives
// from one opening of the panel to the next.
void TFrame5::Prepare()
{
    // 1. The base point.
    if (TcadBox* box = Context().canvas)
        ComboBox2->setCurrentIndex(ListIndexOfKiten(box->SunPo.M_kiten));
}

// Puts panel and canvas into the same starting state: free movement, angle 0, no text, no frame.
// The angle-keeping button is the exception and takes its state from MoziKakuKotei. The history is
// filled in before the text is cleared, because SetHistory keeps whatever text is in the box.
void TFrame5::Started()
{
    TcadBox* box = Context().canvas;
    // 3-4.
    ComboBox5->setCurrentIndex(0);
    // Moving the list from code does not send the activated signal, so the canvas's values are
    // reset separately.
    if (box) {
        box->SunPo.MHeikoEncyoku = 0;
        box->SunPo.H_kakudo = 0;
    }
    CommitAngle(0);
    if (box) {
        box->FButonType = dtMozi;
        box->SunPo.MoziRetu.clear();
        // 5.
        box->SunPo.Mozi_Waku = 0;
    }
    SpeedButton6->setChecked(false);
    SpeedButton13->setChecked(MoziKakuKotei);
    // 6.
    InstallHook();
    // 7.
    FillStyleList();
    // 8.
    if (links_.history && !links_.history->isEmpty())
        SetHistory(*links_.history);
    SetTextBox(QString());
    // 9.
    if (links_.inputWidth && *links_.inputWidth != 0) {
        // A stored width of 0 means none was set and keeps the constructor's width. Narrow values
        // are raised: 20 gives an area of 40 and a box of 36.
        ScrollBox2->setFixedWidth(std::max<int>(*links_.inputWidth, kTextAreaLeast));
        ComboBox1->setFixedWidth(std::max<int>(*links_.inputWidth, kTextAreaLeast) - 4);
    }
    // 10.
    PopupMenu3->SetOverwrite(false);
    FocusTextBox();
}

// Rebuilds the list from the canvas's styles and marks those in use. It also works without a
// canvas, showing default styles and no marks.
void TFrame5::FillStyleList()
{
    TcadBox* box = Context().canvas;
    // Brings the style number into 1 to 60 before making it a row: 0 selects row 0 and 75 selects
    // row 59. FMozi_No itself is not corrected.
    const int at = box ? std::clamp<int>(box->FMozi_No, 1, kTextStyles) - 1 : 0;
    std::array<int32_t, TextStyleCount> used{};
    if (box && box->MyDraw1)
        box->MoziKazu(used);
    // Clearing and refilling moves the current row several times. Blocking the signals keeps these
    // steps from reaching connected code before the right row is set at the end.
    const QSignalBlocker quiet(ComboBox3);
    ComboBox3->clear();
    for (int n = 1; n <= kTextStyles; ++n) {
        const Rmoziretu2 st = box ? box->FMyMoziRetu[static_cast<size_t>(n)] : Rmoziretu2{};
        // The style's sizes are divided by 10 to show millimetres, so a stored 35 reads 3.5. Both
        // `used` and FMyMoziRetu are indexed by the style number itself, so they need room for
        // index 60.
        ComboBox3->addItem(Format("%2d  W=%1.1f  H=%1.1f  間隔=%1.1f mm%s", n, st.Haba / 10.0,
                                  st.takasa / 10.0, st.Pitch / 10.0,
                                  used[static_cast<size_t>(n)] > 0 ? QStringLiteral(" *") : QString()));
    }
    ComboBox3->setCurrentIndex(at);
}

QStringList TFrame5::History() const
{
    QStringList items;
    for (int i = 0; i < ComboBox1->count(); ++i)
        items.push_back(ComboBox1->itemText(i));
    return items;
}

void TFrame5::SetHistory(const QStringList& items)
{
    // The items change under the text: the text stays what it was.
    const QString text = ComboBox1->currentText();
    // Clearing the list also empties the edit and sends editTextChanged. With the flag set,
    // TextChanged ignores that, and the canvas's text is not lost while the list is rebuilt.
    quiet_ = true;
    ComboBox1->clear();
    ComboBox1->addItems(items);
    // Qt selects the first entry when an empty list is filled, which would put that entry into the
    // edit. Deselecting it and setting the saved text again undoes this.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(text);
    quiet_ = false;
}

// Changes the box and the canvas together. The canvas is written explicitly because setting a text
// equal to the one shown sends no change signal, yet MoziRetu may hold something else by then.
void TFrame5::SetTextBox(const QString& text)
{
    ComboBox1->setEditText(text);
    if (TcadBox* box = Context().canvas)
        box->SunPo.MoziRetu = text;
}

// Every change of the edit arrives here, typed or set from code, except while SetHistory works.
// The canvas redraws its text only when the cursor is over it; otherwise just the stored text is
// updated.
void TFrame5::TextChanged(const QString& text)
{
    if (quiet_)
        return;
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->SunPo.MoziRetu = text;
    if (CursorOver(Context().host.canvasWidget))
        Mozi_Saisakuga(*box);
}

void TFrame5::FocusTextBox()
{
    if (!ComboBox1->hasFocus())
        ComboBox1->setFocus();
}

// Keeps the box's text, the box's value and the canvas's angle in step. The general form shows six
// significant digits, so 12.3456789 appears as 12.3457. Anser is therefore set from `a` after
// Atai_Set, and the canvas gets the full value too.
void TFrame5::CommitAngle(double a, bool general)
{
    ComboBox4->setEditText(general ? Format("%g", a) : FloatToStr(a));
    ComboBox4->Atai_Set();
    ComboBox4->Anser = a;
    if (TcadBox* box = Context().canvas)
        box->SunPo.H_kakudo = a;
}

// Picks the angle by writing direction, where y_t 32 means vertical. The horizontal arrow gives 0,
// or 270 for vertical text; the upright arrow gives 90, or 0 for vertical text.
void TFrame5::AxisAngle(double horizontal, double vertical)
{
    TcadBox* box = Context().canvas;
    const bool upright = box && box->SunPo.y_t == 32;
    CommitAngle(upright ? vertical : horizontal);
}

// Sets the button, its caption, the canvas's direction and the angle in one go. The previous angle
// is replaced by 270 for vertical or 0 for horizontal text, so code that wants to keep an angle
// must not come through here.
void TFrame5::SetVertical(bool down)
{
    TcadBox* box = Context().canvas;
    SpeedButton2->setChecked(down);
    SpeedButton2->setText(down ? QStringLiteral("縦") : QStringLiteral("横"));
    if (box)
        box->SunPo.y_t = down ? 32 : 0;
    CommitAngle(down ? 270 : 0);
}

void TFrame5::SetBaseListIndex(int index)
{
    ComboBox2->setCurrentIndex(std::clamp(index, 0, 8));
}

// Second half of a base point change made from code: the list is moved first, then its row is
// turned into the base point number for the canvas.
void TFrame5::TakeListIndexAsKiten()
{
    if (TcadBox* box = Context().canvas)
        box->SunPo.M_kiten = static_cast<uint8_t>(KitenOfListIndex(ComboBox2->currentIndex()));
}

// The number in the box is the step, and only the canvas's angle moves. With 15 in the box and an
// angle of 15, left presses give 30, then 45, while the box still shows 15 and stays usable as the
// step. Text that is not a number does nothing.
void TFrame5::StepAngle(Qt::MouseButton button)
{
    TcadBox* box = Context().canvas;
    double step = 0;
    if (!box || !TryStrToFloat(ComboBox4->currentText(), step))
        return;
    if (button == Qt::LeftButton)
        box->SunPo.H_kakudo += step;
    else if (button == Qt::RightButton)
        box->SunPo.H_kakudo -= step;
}

// A plain left click replaces the text with formula and result, a plain right click with the
// result alone. With a modifier key or another mouse button the formula is still evaluated and an
// error reported, but the text stays. An invalid formula also leaves the text as it was.
void TFrame5::Calculate(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    const QString text = ComboBox1->currentText();
    if (text.isEmpty())
        return;
    const bool left = button == Qt::LeftButton && modifiers == Qt::NoModifier;
    const bool right = button == Qt::RightButton && modifiers == Qt::NoModifier;
    const kernel::CalcTextResult r = kernel::CalculatedText(
        text, KomandoSettei.atr_keta,
        right ? kernel::CalcTextForm::ResultOnly : kernel::CalcTextForm::FormulaAndResult,
        [](const QString& message) { platform::ShowMessage(message); });
    if (!r.valid) {
        platform::ShowMessage(QStringLiteral("計算式が間違っていきます！"));
        return;
    }
    if (left || right)
        SetTextBox(r.text);
    SelectAndFocus(ComboBox1);
}

// Left counts up and right counts down. Shift on its own selects the integer variant, and other
// modifier combinations use the general one. The new text is left selected, so typing replaces it.
void TFrame5::SerialStep(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    const bool up = button == Qt::LeftButton;
    QString next;
    if (modifiers == Qt::ShiftModifier)
        SerialTextNextInt(ComboBox1->currentText(), up, next);
    else
        SerialTextNext(ComboBox1->currentText(), up, next);
    SetTextBox(next);
    SelectAndFocus(ComboBox1);
}

// The entry's number is its place in kFrameKinds and is stored as the kind, so the third entry
// gives 2. A choice also switches the frame on and releases the angle-keeping button; closing the
// menu without one changes nothing.
void TFrame5::FrameKindMenu(QPoint at)
{
    TcadBox* box = Context().canvas;
    std::array<PopupItem, 3> items{};
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = {kFrameKinds[i], static_cast<int>(i)};
    const int chosen = Popups().Menu(at, items, box ? box->SunPo.Mozi_Waku_syu : 0);
    if (chosen < 0 || !box)
        return;
    box->RingSakuYameSwitch = false;
    SpeedButton6->setChecked(true);
    SpeedButton13->setChecked(false);
    box->SunPo.Mozi_Waku = 1;
    box->SunPo.Mozi_Waku_syu = static_cast<uint8_t>(chosen);
}

void TFrame5::SpecialCharacterMenu(QPoint at)
{
    std::array<PopupItem, kSpecialCharacters.size()> items{};
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = {kSpecialCharacters[i], static_cast<int>(i)};
    const int chosen = Popups().Menu(at, items, -1);
    // The number is used as an index into the table, so it is checked at both ends first.
    if (chosen < 0 || chosen >= static_cast<int>(items.size()))
        return;
    if (TcadBox* box = Context().canvas)
        box->RingSakuYameSwitch = false;
    InsertIntoTextBox(kSpecialCharacters[static_cast<size_t>(chosen)].toString());
}

// QLineEdit inserts at the cursor and replaces a selection, so the rest of the text stays. The
// canvas then gets the whole text, not just the inserted part.
void TFrame5::InsertIntoTextBox(const QString& s)
{
    QLineEdit* edit = ComboBox1->lineEdit();
    edit->insert(s);
    if (TcadBox* box = Context().canvas)
        box->SunPo.MoziRetu = ComboBox1->currentText();
}

// Starts reading a style from a text in the drawing. The number is cleared first, so that Took121
// can tell by a value other than 0 that one was read. The flag marks the pick as this panel's own,
// and a press while the pick is running is ignored.
void TFrame5::PickStyleFromDrawing()
{
    TcadBox* box = Context().canvas;
    if (!box || box->FButonType == dtMoziyomu2)
        return;
    box->SunPo.MozizokuHenNo = 0;
    box->SunPo.MoziRetu2.clear();
    pickingStyle_ = true;
    box->dtcommand_Stock(dtMoziyomu2);
}

void TFrame5::SplitterMoved(int pos)
{
    // `pos` arrives as the grip's left edge in the panel and becomes a width by taking off the
    // area's own left edge. The lower limit is 40, so a drag to 25 with the area at 0 still leaves
    // 40.
    pos = std::max(pos - ScrollBox2->x(), kTextAreaLeast);
    ScrollBox2->setFixedWidth(pos);
    ComboBox1->setFixedWidth(pos - 4);
    // Written on every step of the drag. Started reads it again, so the width carries over to the
    // next opening.
    if (links_.inputWidth)
        *links_.inputWidth = static_cast<uint16_t>(pos);
    // The panel grows or shrinks with its text area.
    if (QLayout* l = layout()) {
        // The layout has to take in the new fixed width first, otherwise sizeHint would still give
        // the old one.
        l->activate();
        resize(l->sizeHint().width(), height());
    }
}

// Opens the base point picker at the cursor with the list's row, not the base point number. The
// row is used only if it is within 0 to 8. When no angle was chosen, the canvas's present angle is
// committed again, which brings the box back in line if StepAngle had moved it. The canvas gets
// the base point last, from the final row.
void TFrame5::kiten_r_hen()
{
    TcadBox* box = Context().canvas;
    FocusTextBox();
    int kiten = ComboBox2->currentIndex();
    const double angle = Popups().BasePoint(this, QCursor::pos(), kiten, true);
    if (kiten >= 0 && kiten <= 8)
        SetBaseListIndex(kiten);
    if (box)
        CommitAngle(angle != NoAngleChosen ? angle : box->SunPo.H_kakudo);
    TakeListIndexAsKiten();
}

// The choice stays in menu_no, where AfterCanvasClick reads it.
void TFrame5::menu_Click()
{
    menu_no = Popups().CommandList(QCursor::pos(), 1);
}

void TFrame5::kiten_shift_r_hen()
{
    // Top to middle, middle to bottom, bottom back to top, in its column.
    const int index = std::max(ComboBox2->currentIndex(), 0);
    // index / 3 * 3 is the first row of the column and the rest steps within it. Row 4 goes to 5
    // and row 5 goes back to 3. A list with nothing selected counts as row 0 and goes to 1.
    SetBaseListIndex(index / 3 * 3 + (index % 3 + 1) % 3);
    TakeListIndexAsKiten();
}

// Kind 1 opens the base point picker and kind 11 the command list; other kinds do nothing. From
// the list, choice 2 runs action 36 and choice 0 runs action 39, while other choices end here.
void TFrame5::AfterCanvasClick(int kind)
{
    if (kind == 1) {
        kiten_r_hen();
        return;
    }
    if (kind != 11)
        return;
    menu_Click();
    const int action = menu_no == 2 ? 36 : menu_no == 0 ? 39 : 0;
    if (action != 0 && links_.runActionPlainKeys)
        links_.runActionPlainKeys(action);
}

// Brings the text the canvas has taken into the panel: base point, history, box, angle, style and
// direction. The text is copied at the start because later steps write MoziRetu again.
void TFrame5::Took100()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    RkoteiSun& sp = box->SunPo;
    const QString text = sp.MoziRetu;
    // kiten_no is a row of the list, unlike M_kiten. Going through the list turns it into the base
    // point number: row 4 is stored as 6.
    SetBaseListIndex(sp.kiten_no);
    TakeListIndexAsKiten();
    QStringList items = History();
    const qsizetype found = items.lastIndexOf(text);
    if (found >= 0)
        items.removeAt(found);
    items.prepend(text);
    SetHistory(items);
    SetTextBox(text);
    if (MoziKakuKotei) {
        // The text read keeps the angle the panel shows.
        double a = 0;
        // Here the box wins over the canvas: its number overwrites the angle that came with the
        // text. If the box does not hold a number, the canvas's angle stays.
        if (TryStrToFloat(ComboBox4->currentText(), a))
            sp.H_kakudo = a;
    } else {
        CommitAngle(AngleNormalize(sp.H_kakudo), false);
    }
    ComboBox3->setCurrentIndex(std::clamp<int>(box->FMozi_No, 1, kTextStyles) - 1);
    ComboBox1->lineEdit()->selectAll();
    // The button is set directly and not through SetVertical, which would replace the angle just
    // settled with 270 or 0.
    const bool upright = sp.y_t == 32;
    SpeedButton2->setChecked(upright);
    SpeedButton2->setText(upright ? QStringLiteral("縦") : QStringLiteral("横"));
}

void TFrame5::Took101()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    // The angle pick keeps its angle against the axis angle already: taking
    // the axis angle off again would turn the text away from the line.
    CommitAngle(AngleNormalize(box->SunPo.H_kakudo), false);
    // The box is the reference for the text, so after the pick MoziRetu is filled from it again.
    box->SunPo.MoziRetu = ComboBox1->currentText();
}

// Moves the placed text to the front of the history and drops its earlier copies: with A, B, C in
// the list, placing B gives B, A, C. The box is emptied after that, because SetHistory would put
// the old text back.
void TFrame5::Took102()
{
    const QString text = ComboBox1->currentText();
    QStringList items = History();
    items.removeAll(text);
    items.prepend(text);
    SetHistory(items);
    SetTextBox(QString());
    // The click that placed the text gave the canvas the focus: the next
    // text is typed at once.
    FocusTextBox();
}

// Shows the style the canvas now uses. Moving the list from code does not send activated, so
// FMozi_No is not written back.
void TFrame5::Took113()
{
    if (TcadBox* box = Context().canvas)
        ComboBox3->setCurrentIndex(std::clamp<int>(box->FMozi_No, 1, kTextStyles) - 1);
}

void TFrame5::Took115()
{
    if (TcadBox* box = Context().canvas)
        ComboBox5->setCurrentIndex(std::clamp(box->SunPo.MHeikoEncyoku, 0, 2));
}

void TFrame5::Took116() { FocusTextBox(); }

void TFrame5::Took121()
{
    TcadBox* box = Context().canvas;
    // The leader commands read texts as well: only the panel's own pick is
    // taken here.
    if (!box || !pickingStyle_ || box->FButonType != dtMoziyomu2)
        return;
    // Cleared at once, so a later text reading started by another command is not taken for this
    // one.
    pickingStyle_ = false;
    // 0 means no style was read, and the current one is kept. In both cases the canvas returns to
    // the text mode with the text still in the box, so placing can continue where it was
    // interrupted.
    if (box->SunPo.MozizokuHenNo != 0) {
        box->FMozi_No = box->SunPo.MozizokuHenNo;
        ComboBox3->setCurrentIndex(std::clamp<int>(box->FMozi_No, 1, kTextStyles) - 1);
    }
    box->SunPo.MoziRetu2.clear();
    box->FButonType = dtMozi;
    box->SunPo.MoziRetu = ComboBox1->currentText();
    FocusTextBox();
}

// Links each canvas notice to the method that takes its result. A new notice needs a row here and
// the array's size raised with it.
bool TFrame5::onNotify(int n)
{
    static constexpr std::array<HookRow<TFrame5>, 7> hooks{{
        {canvas_notice::StepDone, &TFrame5::Took100},
        {canvas_notice::ValueTaken, &TFrame5::Took101},
        {canvas_notice::TextWritten, &TFrame5::Took102},
        {canvas_notice::TextAttributesPicked, &TFrame5::Took113},
        {canvas_notice::DragMenuSwitch, &TFrame5::Took115},
        {canvas_notice::PlacementFinished, &TFrame5::Took116},
        {canvas_notice::TextRead, &TFrame5::Took121},
    }};
    return RunHookTable(*this, hooks, n);
}

// Enter copies the box's text to the canvas before Mozi_idoEnter runs, so it works on what is
// shown. The page keys hand the keyboard to the canvas. eventFilter repeats this set of keys to
// decide what to swallow, so the two must be changed together.
void TFrame5::TextKeyDown(QKeyEvent* e)
{
    TcadBox* box = Context().canvas;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (box) {
            box->SunPo.MoziRetu = ComboBox1->currentText();
            Mozi_idoEnter(*box);
        }
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: FocusCanvas(); break;
    default: break;
    }
}

bool TFrame5::eventFilter(QObject* watched, QEvent* e)
{
    // The base class runs first, as in the tangent panel, so notices posted before this input are
    // handled before the input itself.
    CommandPanel::eventFilter(watched, e);
    const bool textBox = watched == ComboBox1 || watched == ComboBox1->lineEdit();
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        // Keys reach the box or, typed in tests and by input methods, its
        // edit directly; the box hands its own on without the edit's filter.
        if (textBox) {
            TextKeyDown(k);
            // The keys handled above stop here and do not reach the edit. Others return false and
            // are typed as usual.
            return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
                   k->key() == Qt::Key_PageUp || k->key() == Qt::Key_PageDown;
        }
        // The three lists do not keep keys that belong to the canvas; pressing one moves the focus
        // there and the list does not see it.
        if ((watched == ComboBox3 || watched == ComboBox5 || watched == ComboBox2) &&
            MovesToCanvas(k->key())) {
            FocusCanvas();
            return true;
        }
        break;
    }
    case QEvent::Enter:
        if (textBox && ComboBox1->isEnabled())
            FocusTextBox();
        break;
    case QEvent::Hide:
        // A list closed, with a choice or without: typing goes on. The
        // toolkit gives the list's own box the focus back after the pop-up
        // goes, so the hand-over waits for that.
        for (QComboBox* b : {ComboBox3, ComboBox5, static_cast<QComboBox*>(ComboBox2)})
            if (watched == b->view()->window())
                QTimer::singleShot(0, this, [this] { FocusTextBox(); });
        break;
    // The filter sees the press before the box does, so the list is fresh when it opens. Returning
    // false lets the press open it.
    case QEvent::MouseButtonPress:
        if (watched == ComboBox3)
            FillStyleList();
        break;
    case QEvent::ContextMenu:
        if (watched == ComboBox5) {
            // Steps 0, 1, 2 and back to 0. Since the list is moved from code, activated is not
            // sent and the new value is stored by hand.
            const int next = (ComboBox5->currentIndex() + 1) % 3;
            ComboBox5->setCurrentIndex(next);
            if (TcadBox* box = Context().canvas)
                box->SunPo.MHeikoEncyoku = next;
            FocusTextBox();
            return true;
        }
        break;
    default: break;
    }
    return false;
}

// Away from the tool bar the turn only gives the canvas the focus. Over the bar, turning down
// takes the second history entry, so with A, B, C in the list it sets B, and again B on the next
// turn because the list is not reordered. Turning up only selects the present text.
void TFrame5::wheelEvent(QWheelEvent* e)
{
    if (!OverToolBar(Context().host.toolBarArea, e->globalPosition().toPoint())) {
        FocusCanvas();
        e->accept();
        return;
    }
    const int delta = e->angleDelta().y();
    if (delta <= 0) {
        if (ComboBox1->count() >= 2) {
            SetTextBox(ComboBox1->itemText(1));
            ComboBox1->lineEdit()->selectAll();
        }
    } else if (ComboBox1->count() > 0) {
        ComboBox1->lineEdit()->selectAll();
    }
    // The turn goes on to the tool bar.
    e->ignore();
}

} // namespace ui
