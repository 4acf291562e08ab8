/*
 * Lets the user edit drawing values that live in several program-wide settings records. The
 * constructor builds the controls, binds their keys and then fills them from the records through
 * FormCreate. Editing changes just the controls and the pair _W1/_W2; the records are written in
 * one place, the second half of Button1Click, after every checked field has been read. Leaving the
 * window with the mouse goes through MouseLeft into that same method, so it stores or refuses
 * exactly as OK does. Button2Click and reject close without writing the records.
 */
#include "ui/dialogs/draw_values_dialog.h"

#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "model/program_records.h"
#include "platform/message_box.h"
#include "ui/controls/calc_combo_base.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/controls/value_edit.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/popup_dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <cmath>
#include <cstdint>

namespace ui {

namespace {

constexpr int kTextStyleListWidth = 200;
// Taken off the right and bottom edges in LeaveRect, so the cursor counts as outside slightly
// before it crosses them.
constexpr int kLeaveMargin = 5;

// What a value of exactly 0 becomes on OK.
constexpr double kZeroTreadOrRiser = 30, kZeroCircleRadius = 1, kZeroTableSpacing = 2;
// Used by Button1Click when the list frame spacing is not a whole number from 1 to 65535.
constexpr uint16_t kDefaultListFrameSpacing = 36;

constexpr NumericEditShape kRealTwoDecimals{true, 9, 2, 0};
constexpr NumericEditShape kStairSize{true, 3, 2, 6};
constexpr NumericEditShape kPaperSize{true, 2, 2, 5};
constexpr NumericEditShape kDivisionCount{false, 2, 0, 0};
constexpr NumericEditShape kFrameSpacing{false, 5, 0, 5};

// A caption column: the control stands for several values, one per line.
QWidget* Captions(std::initializer_list<const char16_t*> lines, QWidget* parent)
{
    // The margins and spacing are zero so that the lines stack tightly beside their one control.
    auto* w = new QWidget(parent);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    for (const char16_t* line : lines)
        v->addWidget(new QLabel(QString::fromUtf16(line), w));
    return w;
}

// Replaces an exact 0 and nothing near it: a stair tread of 0 becomes 30, while 0.01 is kept.
double ZeroBecomes(double v, double replacement) { return v == 0 ? replacement : v; }

bool IsEnter(const QKeyEvent* e) { return IsEnterKey(e->key()); }

} // namespace

// Gives the list index for a stored draw type. Tatami 19 gives entry 16 and tile 20 gives entry
// 17; a number past the list, such as 18, gives -1, which leaves the combo box with no selection.
int DrawTypeEntryOf(int drawType)
{
    if (drawType == TatamiDrawType)
        return TatamiEntry;
    if (drawType == TileDrawType)
        return TileEntry;
    return drawType >= 0 && drawType < static_cast<int>(DrawTypeEntries.size()) ? drawType : -1;
}

// Turns a list index into the number that is stored: entry 3 stays 3, entry 16 becomes 19. A -1
// would pass straight through, so Button1Click tests for it before calling.
int DrawTypeOfEntry(int entry)
{
    if (entry == TatamiEntry)
        return TatamiDrawType;
    if (entry == TileEntry)
        return TileDrawType;
    return entry;
}

// The order matters: BindKeys and FormCreate use the control pointers that BuildControls sets, and
// the size is fixed last, once the lists and texts that influence the size hint are in place.
TFwsen1::TFwsen1(QWidget* owner, TcadBox& canvas) : QDialog(owner), canvas_(canvas)
{
    setWindowTitle(QStringLiteral("作画数値設定"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    BuildControls();
    BindKeys();
    FormCreate();
    setFixedSize(sizeHint());
}

TFwsen1::~TFwsen1() = default;

namespace {

// A grid of caption and control rows.
class Rows {
public:
    // The grid becomes the group's layout here, so one Rows object serves one group box. row_ is
    // the next free row; column 0 holds captions, column 1 controls and column 2 units.
    explicit Rows(QWidget* group) : group_(group), grid_(new QGridLayout(group)) {}
    template <class Control>
    Control* add(QWidget* caption, Control* control)
    {
        grid_->addWidget(caption, row_, 0);
        grid_->addWidget(control, row_++, 1);
        return control;
    }
    // Wraps a plain text in a label and passes it to the overload above, which returns the control
    // so that the caller can store it in its member while adding the row.
    template <class Control>
    Control* add(const char16_t* caption, Control* control)
    {
        return add(new QLabel(QString::fromUtf16(caption), group_), control);
    }
    // Writes beside the row added last, hence row_ - 1; it must directly follow the add() of its
    // control and cannot come first.
    void addUnit(const char16_t* unit)
    {
        grid_->addWidget(new QLabel(QString::fromUtf16(unit), group_), row_ - 1, 2);
    }
    // Takes a whole row across all three columns and moves row_ on, so a unit for the control
    // above has to be added before the note.
    void addNote(const char16_t* note)
    {
        grid_->addWidget(new QLabel(QString::fromUtf16(note), group_), row_++, 0, 1, 3);
    }
    // Gives the spare height to the empty row after the last one, which keeps the rows together at
    // the top when the neighbouring group is taller. Call it after the last row.
    void end() { grid_->setRowStretch(row_, 1); }

private:
    QWidget* group_;
    QGridLayout* grid_;
    int row_ = 0;
};

} // namespace

// Stacks the draw type row, the two value groups side by side and the buttons. The widgets get
// this dialog or a group box as parent, so Qt deletes them with it and the member pointers own
// nothing. No tab order is set, so the order in which controls are created here also decides where
// Enter and Tab lead.
void TFwsen1::BuildControls()
{
    auto* top = new QVBoxLayout(this);

    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(new QLabel(QStringLiteral("作画ﾀｲﾌﾟ"), this));
    ComboBox1 = new QComboBox(this);
    for (QStringView entry : DrawTypeEntries)
        ComboBox1->addItem(entry.toString());
    typeRow->addWidget(ComboBox1, 1);
    top->addLayout(typeRow);

    auto* groups = new QHBoxLayout;
    top->addLayout(groups);

    auto* real = new QGroupBox(QStringLiteral("実寸法（ｽｹ-ﾙ寸法）"), this);
    Rows r(real);
    ComboBCalc1 =
        r.add(Captions({u"2線間隔", u"ﾀｲﾙ　X、Y", u"分割線長"}, real), new TComboBCalc(real));
    ComboBCalc1->FWenter = true;
    ComboBCalc1->addItems({QStringLiteral("50,50"), QStringLiteral("75,75"),
                           QStringLiteral("100,100")});
    SaEdit3 = r.add(u"偏芯距離", MakeNumericEdit(real, kRealTwoDecimals));
    SaEdit4 = r.add(u"階段踏面", MakeNumericEdit(real, kStairSize));
    SaEdit5 = r.add(u"階段蹴上", MakeNumericEdit(real, kStairSize));
    SaEdit6 = r.add(u"ｹｺﾐ奥行", MakeNumericEdit(real, kStairSize));
    ComboBox3 = r.add(u"畳種類", new QComboBox(real));
    for (QStringView kind : TatamiKinds)
        ComboBox3->addItem(kind.toString());
    SaEdit8 =
        r.add(Captions({u"分割線分割数", u"ﾘｽﾄ階分割数"}, real), MakeNumericEdit(real, kDivisionCount));
    SaEdit9 = r.add(u"分割線分割間隔", MakeNumericEdit(real, kRealTwoDecimals));
    r.addUnit(u"mm");
    ComboCalc1 = r.add(u"分割線収束比", new TComboCalc(real));
    // Read as shown on OK: an emptied box is refused there, not made 0 or 1.
    ComboCalc1->SetEmptyLeftToOwner(true);
    ComboBCalc1->SetEmptyLeftToOwner(true);
    ComboCalc1->addItems({QStringLiteral("1"), QStringLiteral("0.8"), QStringLiteral("0.6"),
                          QStringLiteral("0.4"), QStringLiteral("0.2"), QStringLiteral("1.2"),
                          QStringLiteral("1.4"), QStringLiteral("1.6"), QStringLiteral("1.8")});
    r.addNote(u"*分割間隔が＞0の時は分割間隔優先");
    r.end();
    groups->addWidget(real);

    auto* paper = new QGroupBox(QStringLiteral("図寸法"), this);
    Rows p(paper);
    SaEdit7 = p.add(u"円半径", MakeNumericEdit(paper, kPaperSize));
    SaEdit1 = p.add(u"矢印長さ", MakeNumericEdit(paper, kPaperSize));
    SaEdit2 = p.add(u"矢印角度", MakeNumericEdit(paper, kPaperSize));
    SaEdit10 = p.add(u"表線間隔", MakeNumericEdit(paper, kPaperSize));
    SaEdit11 = p.add(u"ﾘｽﾄ枠間隔", MakeNumericEdit(paper, kFrameSpacing));
    ComboBox2 = p.add(u"文字NO", new QComboBox(paper));
    // Widens just the opened list, whose rows show number, width, height and spacing; the closed
    // box keeps its own width.
    ComboBox2->view()->setMinimumWidth(kTextStyleListWidth);
    p.end();
    groups->addWidget(paper);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    top->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TFwsen1::BindKeys()
{
    // The numeric edits: Enter moves on (the division count takes "1" for
    // an empty text first) and is used up; the mouse over one focuses it.
    const TSaEdit* division = SaEdit8;
    // The division count is in this loop too, and is told apart inside the handler by comparing
    // pointers. SaEdit11 is handled like the real-number edits although it holds a whole number.
    for (TSaEdit* e : {SaEdit3, SaEdit4, SaEdit5, SaEdit6, SaEdit8, SaEdit9, SaEdit7, SaEdit1,
                       SaEdit2, SaEdit10, SaEdit11}) {
        connect(e, &TSaEdit::keyDown, this,
                [this, e, division](int& key, Qt::KeyboardModifiers shift) {
                    if (!IsEnterKey(key))
                        return;
                    if (e == division && e->text().isEmpty())
                        e->setText(QStringLiteral("1"));
                    key = 0;
                    MoveFocusByEnter(shift);
                });
        e->installEventFilter(this);
    }
    // Works on key release, when the typed digit is already in the text: a lone "0" turns into "1"
    // at once, while "10" stays. Text that does not parse, as while typing, is left alone. This
    // guards typing only; Button1Click itself accepts 0.
    connect(SaEdit8, &TSaEdit::keyUp, this, [this](int&, Qt::KeyboardModifiers) {
        int32_t v = 0;
        if (TryStrToInt(SaEdit8->text(), v) && v == 0)
            SaEdit8->setText(QStringLiteral("1"));
    });

    // The pair box: a click (also on entering it) and Enter take its values;
    // Enter then moves on once the box has read the pair.
    connect(ComboBCalc1, &CalcComboBase::clicked, this, &TFwsen1::TakePair);
    // Unlike in the numeric edits, key is not set to 0 here, so Enter is left for the box itself.
    connect(ComboBCalc1, &CalcComboBase::keyDown, this,
            [this](int& key, Qt::KeyboardModifiers shift) {
                if (!IsEnterKey(key))
                    return;
                TakePair();
                MoveFocusByEnter(shift);
            });
    connect(ComboBCalc1, &CalcComboBase::mouseEntered, this, [this] {
        // While a list is dropped down, merely passing over this box must not pull the focus away
        // from it.
        if (QApplication::activePopupWidget())
            return;
        ComboBCalc1->setFocus(Qt::OtherFocusReason);
        if (QLineEdit* edit = ComboBCalc1->lineEdit())
            edit->selectAll();
    });

    // The ratio box commits its text on the Enter release; the focus moves
    // on after that.
    connect(ComboCalc1, &CalcComboBase::keyUp, this, [this](int& key, Qt::KeyboardModifiers shift) {
        if (IsEnterKey(key))
            MoveFocusByEnter(shift);
    });

    // These plain lists have no key signals of their own to connect to, so their Enter key is
    // caught in eventFilter.
    for (QComboBox* list : {ComboBox1, ComboBox3, ComboBox2})
        list->installEventFilter(this);
}

// Sees the events of the numeric edits and the three plain lists. For a list, returning true
// swallows Enter, which would otherwise reach the dialog and could press its default button. For
// an edit the mouse entering only adds focus and selection; the event still goes on to the edit.
bool TFwsen1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (IsEnter(k) && qobject_cast<QComboBox*>(watched)) {
            MoveFocusByEnter(k->modifiers());
            return true;
        }
    } else if (event->type() == QEvent::Enter) {
        // A disabled edit is skipped, and so is any edit while a popup is open, for the same
        // reason as at the pair box.
        if (auto* edit = qobject_cast<TSaEdit*>(watched);
            edit && edit->isEnabled() && !QApplication::activePopupWidget()) {
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The Shift state is read now and carried as a copy, since the keys may have changed by the time
// the posted call runs. The guarded pointer covers a dialog that is destroyed before then.
void TFwsen1::MoveFocusByEnter(Qt::KeyboardModifiers shift)
{
    const bool next = !(shift & Qt::ShiftModifier);
    QPointer<TFwsen1> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, next] {
            if (self)
                self->focusNextPrevChild(next);
        },
        Qt::QueuedConnection);
}

// Copies what the box has last evaluated, not its text. Button1Click does not rely on this copy:
// it reads the box anew and overwrites both members.
void TFwsen1::TakePair()
{
    _W1 = ComboBCalc1->Anser_B;
    _W2 = ComboBCalc1->Anser_H;
}

void TFwsen1::PlaceBy(QPoint cursor, const QWidget* mainWindow)
{
    // Without a main window the top counts as 0, so the dialog lands 80 pixels below the screen
    // origin.
    const int top = mainWindow ? mainWindow->frameGeometry().top() : 0;
    move(cursor.x() - frameGeometry().width() / 4, top + 80);
}

// Loads every control from the records and is the counterpart of the storing half of Button1Click:
// a value added to one needs its line in the other. It can be called again, as the text style list
// is emptied before it is refilled.
void TFwsen1::FormCreate()
{
    ComboBox1->setCurrentIndex(DrawTypeEntryOf(KomandSet1.DrafRenTyp));

    // The selection is dropped first because changing the index also replaces the edit text, which
    // would wipe the pair written next.
    ComboBCalc1->setCurrentIndex(-1);
    ComboBCalc1->setEditText(FloatToStr(KomandSet1.Wsen_kankaku1) + u','
                             + FloatToStr(KomandSet1.Wsen_kankaku2));
    // The box's evaluated values are set along with its text, so that TakePair copies the stored
    // pair and not an older one.
    ComboBCalc1->Anser_B = KomandSet1.Wsen_kankaku1;
    ComboBCalc1->Anser_H = KomandSet1.Wsen_kankaku2;
    TakePair();

    SaEdit3->setText(FloatToStr(KomandSet1.Kiten_zure));
    SaEdit4->setText(FloatToStr(KomandSet1.Fumizura));
    SaEdit5->setText(FloatToStr(KomandSet1.Keage));
    SaEdit6->setText(FloatToStr(SakugaSet.Kaidan_kekomi));
    // A stored kind beyond the five names selects nothing. OK then skips it, so the record keeps
    // its number unless the user picks a kind.
    ComboBox3->setCurrentIndex(KomandSet2.Tatami_index < TatamiKinds.size()
                                   ? static_cast<int>(KomandSet2.Tatami_index)
                                   : -1);
    SaEdit8->setText(QString::number(KomandSet1.Bunkatu_su));
    SaEdit9->setText(FloatToStr(KomandSet1.Bunkatu_pitch));
    SaEdit7->setText(FloatToStr(SakugaSet.En_hankei));
    SaEdit1->setText(FloatToStr(model::SunpoSingle(model::sunpo_offset::YaNagasa)));
    SaEdit2->setText(FloatToStr(model::SunpoSingle(model::sunpo_offset::YaKakudo)));
    SaEdit10->setText(FloatToStr(KomandSet1.Hyou_pitch));

    ComboBox2->clear();
    // Style 0 is left out, so list index i stands for style i + 1. The sizes are kept in tenths of
    // a millimetre: a Haba of 35 is shown as W=3.5.
    for (int n = 1; n < TextStyleCount; ++n) {
        const Rmoziretu2& s = canvas_.FMyMoziRetu[static_cast<size_t>(n)];
        ComboBox2->addItem(Format("%-4dW=%1.1f  H=%1.1f  間隔=%1.1f mm", n, s.Haba / 10.0,
                                  s.takasa / 10.0, s.Pitch / 10.0));
    }
    const int style = RcWakuSettei.RcMozino;
    // Style 3 selects index 2. A number outside 1..TextStyleCount - 1 selects nothing, and OK then
    // leaves it as stored.
    ComboBox2->setCurrentIndex(style >= 1 && style < TextStyleCount ? style - 1 : -1);
    SaEdit11->setText(QString::number(RcWakuSettei.Rclistw));

    ComboCalc1->setCurrentIndex(-1);
    // %g drops trailing zeros, so 1 and 0.8 look just like the entries of the list.
    ComboCalc1->setEditText(Format("%g", KankyoSet.Syusokuhi));
    ComboCalc1->Anser = KankyoSet.Syusokuhi;
}

bool TFwsen1::ReadPairBox(double& w1, double& w2)
{
    // What the box shows is what is stored, also when it was typed without
    // Enter.
    return ReadPairBoxField(*ComboBCalc1, w1, w2);
}

bool TFwsen1::ReadRatioBox(double& ratio) { return ReadValueBoxField(*ComboCalc1, ratio); }

// Works in two halves: everything is read into locals first, and the records are written only when
// no read has failed. Keep any new field that can refuse in the first half, or a refusal would
// leave the records half updated.
bool TFwsen1::Button1Click()
{
    // The message of a field that cannot be read takes the mouse from the
    // dialog before it is the active modal window, and the leave would read
    // the fields again, and show the message again, without end.
    if (reading_)
        return false;
    // Resets the flag on every way out, including the early return below. It is still set during
    // accept(), so a leave event caused by the closing window does not store a second time.
    const QScopedValueRollback<bool> reading(reading_, true);
    double w1 = 0, w2 = 0, zure = 0, fumi = 0, keage = 0, kekomi = 0, pitch = 0, ratio = 0;
    double radius = 0, arrowLength = 0, arrowAngle = 0, tableSpacing = 0;
    int32_t count = 0;
    // The chain stops at the first field that fails, so one attempt reports one field, in the
    // order written here. The count is limited to 0..65535 because it is stored in 16 bits.
    if (!ReadPairBox(w1, w2) || !ReadRealField(*SaEdit3, zure) || !ReadRealField(*SaEdit4, fumi)
        || !ReadRealField(*SaEdit5, keage) || !ReadRealField(*SaEdit6, kekomi)
        || !ReadIntegerField(*SaEdit8, 0, UINT16_MAX, count) || !ReadRealField(*SaEdit9, pitch)
        || !ReadRatioBox(ratio) || !ReadRealField(*SaEdit7, radius)
        || !ReadRealField(*SaEdit1, arrowLength, true) || !ReadRealField(*SaEdit2, arrowAngle, true)
        || !ReadRealField(*SaEdit10, tableSpacing))
        return false;
    // A spacing that is no whole number, or none a list frame can have,
    // takes the usual one instead of refusing OK.
    int32_t frame = 0;
    // An entry of 48 is taken as it is; "abc", 0, -5 and 65536 all end as 36.
    const bool frameRead = TryStrToInt(SaEdit11->text(), frame) && frame > 0 && frame <= UINT16_MAX;
    const uint16_t frameSpacing = frameRead ? static_cast<uint16_t>(frame) : kDefaultListFrameSpacing;

    // Everything was read: store it all.
    if (const int entry = ComboBox1->currentIndex(); entry >= 0)
        KomandSet1.DrafRenTyp = static_cast<uint8_t>(DrawTypeOfEntry(entry));
    // The pair kept from the last click or Enter is replaced by the text as read just now, so the
    // members and the records agree after OK.
    _W1 = w1;
    _W2 = w2;
    KomandSet1.Wsen_kankaku1 = _W1;
    KomandSet1.Wsen_kankaku2 = _W2;
    KomandSet1.Kiten_zure = zure;
    // Zero is replaced only on the way into the record; the edit still shows what was typed.
    // Tread, rise, radius and table spacing are treated so, while offset, nosing depth and
    // division pitch may be stored as 0.
    KomandSet1.Fumizura = ZeroBecomes(fumi, kZeroTreadOrRiser);
    KomandSet1.Keage = ZeroBecomes(keage, kZeroTreadOrRiser);
    SakugaSet.Kaidan_kekomi = kekomi;
    if (const int kind = ComboBox3->currentIndex(); kind >= 0)
        KomandSet2.Tatami_index = static_cast<uint8_t>(kind);
    KomandSet1.Bunkatu_su = static_cast<uint16_t>(count);
    KomandSet1.Bunkatu_pitch = pitch;
    KankyoSet.Syusokuhi = ratio;
    SakugaSet.En_hankei = ZeroBecomes(radius, kZeroCircleRadius);
    // The dimension settings hold single-precision values, so the arrow length and angle keep
    // about seven significant digits.
    model::SetSunpoSingle(model::sunpo_offset::YaNagasa, static_cast<float>(arrowLength));
    model::SetSunpoSingle(model::sunpo_offset::YaKakudo, static_cast<float>(arrowAngle));
    KomandSet1.Hyou_pitch = ZeroBecomes(tableSpacing, kZeroTableSpacing);
    RcWakuSettei.Rclistw = frameSpacing;
    // Undoes the shift made in FormCreate: index 0 is style 1. With nothing selected the stored
    // style stays.
    if (const int style = ComboBox2->currentIndex(); style >= 0)
        RcWakuSettei.RcMozino = static_cast<uint8_t>(style + 1);
    // Set before accept(), so that it already holds when exec() returns to the opener.
    Handan = true;
    accept();
    return true;
}

// Names QDialog::reject explicitly, because the override below calls this method and an
// unqualified call would go round for ever.
void TFwsen1::Button2Click()
{
    Handan = false;
    QDialog::reject();
}

// Esc and the close box reach the dialog as reject(), so they also clear Handan as the cancel
// button does.
void TFwsen1::reject() { Button2Click(); }

// Left and top stay on the frame. A frame at (100, 100) of 400 by 300 gives 395 by 295, so x = 494
// is still inside and x = 495 is outside.
QRect TFwsen1::LeaveRect() const
{
    const QRect f = frameGeometry();
    return {f.left(), f.top(), f.width() - kLeaveMargin, f.height() - kLeaveMargin};
}

// The result is ignored: if a field cannot be read, the dialog simply stays open with its message
// shown, and a later leave tries again.
void TFwsen1::MouseLeft(QPoint globalCursor)
{
    if (!LeaveRect().contains(globalCursor))
        Button1Click();
}

// A leave event alone is not enough: LeaveCounts has to agree, and the cursor must then lie
// outside LeaveRect. The position is taken in screen coordinates, the same as those of the frame.
void TFwsen1::leaveEvent(QEvent* event)
{
    QDialog::leaveEvent(event);
    if (LeaveCounts(*this))
        MouseLeft(QCursor::pos());
}

} // namespace ui
