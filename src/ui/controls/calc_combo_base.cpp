#include "ui/controls/calc_combo_base.h"

#include "kernel/parse.h"
#include "platform/message_box.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include <exception>

namespace ui {

namespace {

bool IsArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// Keys the list answers when the edit leaves them: stepping and opening.
bool IsListKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp
           || key == Qt::Key_PageDown || key == Qt::Key_F4;
}

} // namespace

QString TypedChars(const QKeyEvent* e)
{
    const int key = e->key();
    QString text = e->text();
    if (!text.isEmpty())
        return text;
    if (key == Qt::Key_Backspace)
        return QString(QChar(8));
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return QString(QChar(13));
    if ((e->modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(key - Qt::Key_A + 1));
    return {};
}

bool IsFocusChangeOfTheWindow(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

namespace {

void ShowUnexpected(const std::exception& ex)
{
    platform::MessageDlg(QString::fromUtf8(ex.what()), platform::MsgKind::Error, platform::MbOK);
}

// The property that marks a control whose presses act on the boxes' values.
constexpr const char* kUsesBoxValues = "usesBoxValues";

// Stands between a mouse press and the widget it goes to while a box holds
// a text the user typed and the box has not taken: the box takes it first,
// so that what the press sets off uses the value shown. A text the box
// refuses stops the press and its release. Owned by the application.
class TypedTextWatcher : public QObject {
public:
    static void Watch(CalcComboBase* box)
    {
        TypedTextWatcher* w = Instance();
        if (w && !w->boxes_.contains(box))
            w->boxes_.push_back(box);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // A press goes on to the parents of a widget that ignores it: the
            // boxes have taken their texts at its first sight.
            swallowRelease_ = false;
            auto* w = qobject_cast<QWidget*>(watched);
            if (!w || busy_ || TakeBefore(w))
                return false;
            swallowRelease_ = true;
            e->accept();
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (!swallowRelease_)
                return false;
            swallowRelease_ = false;
            e->accept();
            return true;
        default:
            return false;
        }
    }

private:
    explicit TypedTextWatcher(QObject* app) : QObject(app) {}

    static TypedTextWatcher* Instance()
    {
        static QPointer<TypedTextWatcher> instance;
        if (!instance && qApp) {
            instance = new TypedTextWatcher(qApp);
            qApp->installEventFilter(instance);
        }
        return instance;
    }

    // The boxes of the press's window take their texts, and before a press
    // that acts on the boxes' values (the canvas) those of the tool windows
    // beside it too; false when one of them refused its text (it has the
    // focus back). A text the box cannot take is refused only before a
    // press that acts on the values: elsewhere (a dialog's Cancel, another
    // command) it waits, and the box's leaving or a dialog's OK tells the
    // user.
    bool TakeBefore(QWidget* target)
    {
        boxes_.removeIf([](const QPointer<CalcComboBase>& b) { return !b || !b->HasUntakenText(); });
        const QList<QPointer<CalcComboBase>> boxes = boxes_;
        const bool uses = UsesBoxValues(target);
        for (const QPointer<CalcComboBase>& b : boxes) {
            // The box's own edit, button and list are the box's business.
            if (!b || !b->HasUntakenText() || !b->isEnabled() || !b->isVisible() || b == target
                || b->isAncestorOf(target))
                continue;
            if (b->window() != target->window() && !uses)
                continue;
            if (!b->TypedTextReadable() && !uses)
                continue;
            busy_ = true;
            bool taken = true;
            try {
                taken = b->TakeTypedText();
            } catch (const std::exception& ex) {
                ShowUnexpected(ex);
            }
            busy_ = false;
            if (!taken) {
                if (b)
                    b->TakeBackTheFocus();
                return false;
            }
        }
        return true;
    }

    static bool UsesBoxValues(const QWidget* w)
    {
        // Up to its window: a dialog a panel opens is not the panel.
        for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
            if (w->property(kUsesBoxValues).toBool())
                return true;
        return false;
    }

    QList<QPointer<CalcComboBase>> boxes_;
    bool busy_ = false;           // a box is taking its text (its message may be up)
    bool swallowRelease_ = false; // the press was stopped: so is its release
};

} // namespace

bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

void MarkUsesBoxValues(QWidget* w)
{
    if (w)
        w->setProperty(kUsesBoxValues, true);
}

void SelectWithStartInView(QLineEdit* edit)
{
    const int n = static_cast<int>(edit->text().size());
    // Selected from its end back to its start: the caret, which the edit
    // keeps in view, stands before the first character.
    edit->setSelection(n, -n);
}

bool IsSelectAllKey(int key, Qt::KeyboardModifiers shift)
{
    return key == Qt::Key_A && (shift & Qt::ControlModifier)
           && !(shift & (Qt::AltModifier | Qt::MetaModifier));
}

bool EditsText(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->isReadOnly();
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        return c->isEditable() && c->lineEdit() && !c->lineEdit()->isReadOnly();
    if (const auto* t = qobject_cast<const QTextEdit*>(w))
        return !t->isReadOnly();
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return !t->isReadOnly();
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return !s->isReadOnly();
    return false;
}

CalcLineEdit::CalcLineEdit(CalcComboBase* box) : QLineEdit(box), box_(box) {}

// A key that reaches the edit first goes on to the box, its parent, which
// handles every key of the box in one place, whichever of the two had the
// focus; the box passes on what it leaves to its own parent.
void CalcLineEdit::keyPressEvent(QKeyEvent* e) { e->ignore(); }
void CalcLineEdit::keyReleaseEvent(QKeyEvent* e) { e->ignore(); }

void CalcLineEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    box_->processFocusIn(e->reason());
}

void CalcLineEdit::focusOutEvent(QFocusEvent* e)
{
    // Qt's box takes a text left matching another entry of its list for a
    // pick of that entry; leaving a box picks nothing.
    box_->leavingEdit_ = true;
    QLineEdit::focusOutEvent(e);
    box_->leavingEdit_ = false;
    box_->processFocusOut(e->reason());
}

void CalcLineEdit::mouseDoubleClickEvent(QMouseEvent* e)
{
    QLineEdit::mouseDoubleClickEvent(e);
    box_->processDoubleClick();
}

CalcComboBase::CalcComboBase(QWidget* parent) : QComboBox(parent), edit_(new CalcLineEdit(this))
{
    setLineEdit(edit_);
    // The history is kept by the box itself, and a typed value is never
    // completed from it behind the user's back.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(8);
    // Every character the boxes accept is typed directly.
    edit_->setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(this, &QComboBox::activated, this, &CalcComboBase::onActivated);
    connect(edit_, &QLineEdit::textEdited, this, &CalcComboBase::onTextEdited);
}

bool CalcComboBase::KeyDown(int& key, Qt::KeyboardModifiers shift)
{
    emit keyDown(key, shift);
    return true;
}

bool CalcComboBase::KeyPress(QChar& key)
{
    emit keyPress(key);
    return true;
}

bool CalcComboBase::KeyUp(int& key, Qt::KeyboardModifiers shift)
{
    emit keyUp(key, shift);
    return true;
}

bool CalcComboBase::DoEnter()
{
    emit entered();
    return true;
}

bool CalcComboBase::Change()
{
    emit changed();
    return true;
}

bool CalcComboBase::Click()
{
    Taken();
    emit clicked();
    return true;
}

bool CalcComboBase::Select()
{
    emit selected();
    return true;
}

void CalcComboBase::CloseUp() { emit closedUp(); }

void CalcComboBase::processKeyPress(QKeyEvent* e)
{
    try {
        const int original = e->key();
        if (IsEnterKey(original))
            enterPressSeen_ = true;
        int key = original;
        if (!KeyDown(key, e->modifiers()) || key == 0) {
            e->accept();
            return;
        }
        if (IsSelectAllKey(original, e->modifiers())) {
            // On the press, so that the order the two keys come up in does
            // not matter: what is typed next replaces the whole text.
            edit_->selectAll();
            e->accept();
            return;
        }
        if (IsArrowKey(original) && OwnsArrowKeys()) {
            e->accept();
            return;
        }
        // Escape is the dialog's: it cancels there and types nothing here.
        const QString typed = original == Qt::Key_Escape ? QString() : TypedChars(e);
        if (typed.isEmpty()) {
            // What neither the edit nor the list takes goes on to the
            // parent (the event stays ignored).
            edit_->platformKeyPress(e);
            if (!e->isAccepted() && IsListKey(original))
                QComboBox::keyPressEvent(e);
            return;
        }
        for (const QChar c : typed) {
            QChar k = c;
            if (!KeyPress(k) || k.isNull())
                continue;
            if (typed.size() == 1 && k == c)
                edit_->platformKeyPress(e);
            else
                applyChar(k);
        }
        e->accept();
    } catch (const std::exception& ex) {
        e->accept();
        ShowUnexpected(ex);
    }
}

void CalcComboBase::processKeyRelease(QKeyEvent* e)
{
    try {
        int key = e->key();
        if (IsEnterKey(key) && !e->isAutoRepeat()) {
            // The press went elsewhere: most often to a message box of this
            // box that closed on it. Evaluating again would bring the same
            // message straight back.
            if (!enterPressSeen_) {
                e->accept();
                return;
            }
            enterPressSeen_ = false;
        }
        if (!e->isAutoRepeat() && !KeyUp(key, e->modifiers())) {
            e->accept();
            return;
        }
        edit_->platformKeyRelease(e);
    } catch (const std::exception& ex) {
        e->accept();
        ShowUnexpected(ex);
    }
}

void CalcComboBase::processFocusIn(Qt::FocusReason reason)
{
    if (IsFocusChangeOfTheWindow(reason))
        return;
    try {
        DoEnter();
    } catch (const std::exception& ex) {
        ShowUnexpected(ex);
    }
}

void CalcComboBase::processFocusOut(Qt::FocusReason reason)
{
    // Whatever takes the focus (a message box opened by the press) takes
    // the release too.
    enterPressSeen_ = false;
    if (IsFocusChangeOfTheWindow(reason))
        return;
    try {
        if (HasUntakenText() && isEnabled()) {
            if (!TypedTextReadable()) {
                // Its message comes once the focus has settled, unless a
                // press took the text first; the box is not left meanwhile.
                QMetaObject::invokeMethod(this, [this] { RefuseLeftText(); }, Qt::QueuedConnection);
                return;
            }
            TakeTypedText();
        }
        emit exited();
    } catch (const std::exception& ex) {
        ShowUnexpected(ex);
    }
}

bool CalcComboBase::HasUntakenText() const { return edited_ && Text() == editedText_; }

bool CalcComboBase::TakeTypedText()
{
    if (!HasUntakenText() || LeavesEmpty())
        return true;
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const bool taken = TakeTyped();
    if (focus && QApplication::focusWidget() != focus)
        focus->setFocus(Qt::PopupFocusReason);
    return taken;
}

void CalcComboBase::TakeBackTheFocus()
{
    setFocus(Qt::PopupFocusReason);
    SelectWithStartInView(edit_);
}

void CalcComboBase::RefuseLeftText()
{
    // Told once for a text: the user may leave it again (for a dialog's
    // Cancel, another command) without the message coming back each time.
    if (!HasUntakenText() || refusedText_ == Text() || edit_->hasFocus() || !isEnabled()
        || !isVisible())
        return;
    try {
        if (!TakeTypedText())
            refusedText_ = Text();
    } catch (const std::exception& ex) {
        ShowUnexpected(ex);
    }
}

void CalcComboBase::Taken()
{
    edited_ = false;
    editedText_.clear();
    refusedText_.clear();
}

bool TakeTypedTexts(QWidget& scope)
{
    const QList<CalcComboBase*> boxes = scope.findChildren<CalcComboBase*>();
    // Nothing is taken while one of them cannot take its text.
    for (CalcComboBase* b : boxes)
        if (b->isEnabled() && b->HasUntakenText() && !b->TypedTextReadable()) {
            b->TakeTypedText();
            b->TakeBackTheFocus();
            return false;
        }
    for (CalcComboBase* b : boxes)
        if (b->isEnabled() && !b->TakeTypedText())
            return false;
    return true;
}

void CalcComboBase::keyPressEvent(QKeyEvent* e) { processKeyPress(e); }

void CalcComboBase::keyReleaseEvent(QKeyEvent* e) { processKeyRelease(e); }

void CalcComboBase::enterEvent(QEnterEvent* e)
{
    QComboBox::enterEvent(e);
    emit mouseEntered();
}

void CalcComboBase::leaveEvent(QEvent* e)
{
    QComboBox::leaveEvent(e);
    emit mouseLeft();
}

void CalcComboBase::hidePopup()
{
    QComboBox::hidePopup();
    try {
        CloseUp();
    } catch (const std::exception& ex) {
        ShowUnexpected(ex);
    }
}

void CalcComboBase::onActivated(int)
{
    if (leavingEdit_)
        return;
    try {
        if (Click())
            Select();
    } catch (const std::exception& ex) {
        ShowUnexpected(ex);
    }
}

void CalcComboBase::onTextEdited()
{
    edited_ = true;
    editedText_ = Text();
    TypedTextWatcher::Watch(this);
    try {
        Change();
    } catch (const std::exception& ex) {
        ShowUnexpected(ex);
    }
}

void CalcComboBase::applyChar(QChar key)
{
    if (key == QChar(8))
        edit_->backspace();
    else if (key.unicode() >= 0x20)
        edit_->insert(QString(key));
}

void CalcComboBase::CommitHistory(const QString& t)
{
    const bool wholeSelected = !t.isEmpty() && edit_->selectionStart() == 0
                               && edit_->selectedText().size() == edit_->text().size();
    for (int i = count() - 1; i >= 0; --i)
        if (itemText(i) == t)
            removeItem(i);
    insertItem(0, t);
    while (count() > kHistoryLimit)
        removeItem(count() - 1);
    setCurrentIndex(-1);
    setEditText(t);
    if (wholeSelected)
        SelectWithStartInView(edit_);
    Taken();
}

void CalcComboBase::MovePickedToTop(int index)
{
    if (index < 0 || index >= count())
        return;
    const QString item = itemText(index);
    insertItem(0, item);
    setCurrentIndex(0);
    removeItem(index + 1);
}

bool CalcComboBase::SelectPickedValue(double& anser)
{
    const int picked = currentIndex();
    if (picked >= 0) {
        const QString item = itemText(picked);
        MovePickedToTop(picked);
        anser = StrToFloatDef(item, 0);
    }
    return CalcComboBase::Select();
}

double CalcComboBase::EnterRescale(double v, int enterKai)
{
    if (v == 0)
        return v;
    if (enterKai % 2 == 1)
        return v * 1000;
    if (enterKai > 1)
        return v * 0.001;
    return v;
}

void CalcComboBase::ShowSelected(const QString& text)
{
    setEditText(text);
    SelectWithStartInView(edit_);
}

void CalcComboBase::FilterKey(QChar& key, QStringView signs)
{
    const char16_t c = key.unicode();
    if (c == 8 || (c >= u'0' && c <= u'9') || signs.contains(key))
        return;
    key = QChar();
}

bool CalcComboBase::PlainDecimalValue(const QString& text, double& v)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool digit = c >= u'0' && c <= u'9';
        if (!digit && c != u'.' && !(i == 0 && (c == u'+' || c == u'-')))
            return false;
    }
    // The number rule wants a digit and allows one point.
    return TryStrToFloat(text, v);
}

bool CalcComboBase::IsPlainNumberText(const QString& text, QStringView excluded)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : excluded)
        if (text.contains(c))
            return false;
    return true;
}

bool CalcComboBase::ShowCalcError(const kernel::BoxCalcResult& r)
{
    platform::MessageDlg(kernel::BoxCalcErrorMessage(r.error), platform::MsgKind::Error,
                         platform::MbOK);
    return false;
}

void SingleValueCalcBox::Atai_Set()
{
    const QString t = Text();
    CommitHistory(t);
    Anser = StrToFloatDef(t, 0);
}

bool SingleValueCalcBox::KeyUp(int& key, Qt::KeyboardModifiers shift)
{
    if (IsEnterKey(key)) {
        if (LeavesEmpty() || !EnterCommit())
            return false;
    } else {
        EnterKai = 0;
    }
    return CalcComboBase::KeyUp(key, shift);
}

kernel::BoxCalcResult SingleValueCalcBox::Calc_Siki(const QString& text)
{
    buf = text;
    const kernel::BoxCalcResult r = Evaluate(text);
    posi = r.posi;
    return r;
}

double SingleValueCalcBox::CountEnter(double v)
{
    if (!FWenter)
        return v;
    v = EnterRescale(v, EnterKai);
    ++EnterKai;
    return v;
}

} // namespace ui
