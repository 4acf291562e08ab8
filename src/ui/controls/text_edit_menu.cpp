/*
 * Gives three kinds of text box one edit menu and an overwrite mode. Each Attach wraps its widget
 * in a Box, which hides whether a line edit or a multi-line box is behind it, and makes the widget
 * the parent of the new TextEditMenu. The menu items call the public methods, which act through
 * the Box; those that take the text end with AfterTaking. Keys and composed text reach eventFilter
 * before the box does, and in overwrite mode it selects what the box's own insertion then
 * replaces.
 */
#include "ui/controls/text_edit_menu.h"

#include "kernel/text/jtext_utils.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace ui {

// One kind of box behind the menu: the line edit (alone or of a combo box)
// or the multi-line box.
struct TextEditMenu::Box {
    // The Attach overloads set exactly one of line and plain. The methods below test line and
    // otherwise use plain without a check, so a new kind of box has to keep this rule.
    QLineEdit* line = nullptr;
    QPlainTextEdit* plain = nullptr;
    QWidget* coloured = nullptr; // the widget that turns cream

    QWidget* widget() const { return line ? static_cast<QWidget*>(line) : plain; }
    QString text() const { return line ? line->text() : plain->toPlainText(); }
    QString selected() const
    {
        if (line)
            return line->selectedText();
        // The multi-line box hands paragraph breaks over as U+2029.
        return plain->textCursor().selectedText().replace(QChar(0x2029), QLatin1Char('\n'));
    }
    void setText(const QString& t) const
    {
        if (line)
            line->setText(t);
        else
            plain->setPlainText(t);
    }
    void insert(const QString& t) const
    {
        if (line)
            line->insert(t);
        else
            plain->insertPlainText(t);
    }
    void selectAll() const
    {
        if (line)
            line->selectAll();
        else
            plain->selectAll();
    }
    void undo() const
    {
        if (line)
            line->undo();
        else
            plain->undo();
    }
    void copy() const
    {
        if (line)
            line->copy();
        else
            plain->copy();
    }
    void cut() const
    {
        if (line)
            line->cut();
        else
            plain->cut();
    }
    void paste() const
    {
        if (line)
            line->paste();
        else
            plain->paste();
    }
    bool hasSelection() const
    {
        return line ? line->hasSelectedText() : plain->textCursor().hasSelection();
    }
    // Selects the character after the caret, so the next typed one replaces
    // it; nothing at the end of the text.
    void selectNextCharacter() const
    {
        // Each call extends the selection by one more character, so eventFilter can call this
        // repeatedly for a longer text.
        if (line) {
            if (line->cursorPosition() < line->text().size())
                line->cursorForward(true, 1);
            return;
        }
        QTextCursor c = plain->textCursor();
        // A block's length counts its paragraph separator: "abc" has length 4, so at position 3
        // the test 3 > 3 fails and the line break is not swallowed.
        if (c.block().length() - 1 > c.positionInBlock()) {
            c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            plain->setTextCursor(c);
        }
    }
};

TextEditMenu* TextEditMenu::Attach(QLineEdit* edit)
{
    auto box = std::make_unique<Box>();
    box->line = edit;
    box->coloured = edit;
    return new TextEditMenu(std::move(box), edit);
}

TextEditMenu* TextEditMenu::Attach(QComboBox* editableCombo)
{
    // Has to come before lineEdit(), which is null while a combo box is not editable.
    editableCombo->setEditable(true);
    auto box = std::make_unique<Box>();
    box->line = editableCombo->lineEdit();
    box->coloured = editableCombo;
    auto* menu = new TextEditMenu(std::move(box), editableCombo);
    // Keys reach the combo box first; it hands them to its edit directly,
    // past the edit's filters.
    editableCombo->installEventFilter(menu);
    return menu;
}

TextEditMenu* TextEditMenu::Attach(QPlainTextEdit* box)
{
    auto b = std::make_unique<Box>();
    b->plain = box;
    b->coloured = box;
    return new TextEditMenu(std::move(b), box);
}

TextEditMenu::TextEditMenu(std::unique_ptr<Box> box, QWidget* owner)
    : QObject(owner), box_(std::move(box))
{
    BuildMenu();
    QWidget* w = box_->widget();
    // With this policy the widget emits customContextMenuRequested instead of opening its standard
    // menu.
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint& at) { menu_->popup(w->mapToGlobal(at)); });
    w->installEventFilter(this);
}

// Defaulted here and not in the header because unique_ptr can delete a Box only where the type is
// complete.
TextEditMenu::~TextEditMenu() = default;

void TextEditMenu::BuildMenu()
{
    // The menu is a child of the edit widget, which deletes it; menu_ is only a plain pointer to
    // it.
    menu_ = new QMenu(box_->widget());
    auto item = [this](const char16_t* caption, auto fn) {
        QAction* a = menu_->addAction(QString::fromUtf16(caption));
        connect(a, &QAction::triggered, this, fn);
        return a;
    };
    N_Undo = item(u"元に戻す", [this] { Undo(); });
    N_Undo->setVisible(false);
    menu_->addSeparator();
    N_Copy = item(u"コピー", [this] { Copy(); });
    N_Paste = item(u"貼り付け", [this] { Paste(); });
    N_Keep = item(u"選択文字列のみ残す", [this] { KeepSelection(); });
    N_Cut = item(u"切り取り", [this] { Cut(); });
    N_Delete = item(u"削除", [this] { Delete(); });
    menu_->addSeparator();
    N_SelectAll = item(u"全て選択", [this] { SelectAll(); });
    menu_->addSeparator();
    N_ToHalf = item(u"全角→半角", [this] { SelectionToHalfWidth(); });
    N_ToFull = item(u"半角→全角", [this] { SelectionToFullWidth(); });
    menu_->addSeparator();
    N_ToLower = item(u"大文字→小文字", [this] { ChangeSelectionCase(kernel::LetterCase::Lower); });
    N_ToUpper = item(u"小文字→大文字", [this] { ChangeSelectionCase(kernel::LetterCase::Upper); });
}

QString TextEditMenu::Text() const { return box_->text(); }
QString TextEditMenu::SelectedText() const { return box_->selected(); }

void TextEditMenu::AfterTaking()
{
    if (TextTaken)
        TextTaken();
}

void TextEditMenu::Undo() { box_->undo(); }

void TextEditMenu::Copy()
{
    box_->copy();
    AfterTaking();
}

void TextEditMenu::Paste()
{
    // Since the whole text ends up selected, the next typed character replaces all of it.
    // TextTaken does not run for a paste.
    box_->paste();
    box_->selectAll();
    box_->widget()->setFocus(Qt::OtherFocusReason);
}

void TextEditMenu::KeepSelection()
{
    // Read before setText, which drops the selection. With nothing selected, s is empty and so the
    // box ends up empty.
    const QString s = box_->selected();
    box_->setText(s);
    AfterTaking();
}

void TextEditMenu::Cut()
{
    box_->cut();
    AfterTaking();
}

void TextEditMenu::Delete()
{
    // An owner's DeleteAction takes over the emptying completely. TextTaken runs after either
    // branch, so it sees the text as the deletion left it.
    if (DeleteAction)
        DeleteAction();
    else
        box_->setText(QString());
    AfterTaking();
}

void TextEditMenu::SelectAll()
{
    box_->selectAll();
    box_->widget()->setFocus(Qt::OtherFocusReason);
    AfterTaking();
}

// Common end of the width and case conversions. The insertion takes the place of the selected part
// whatever the new length is, and unlike setText it leaves the box's undo history intact.
void TextEditMenu::ReplaceSelection(const QString& text)
{
    if (!box_->hasSelection())
        return;
    box_->insert(text);
}

void TextEditMenu::SelectionToHalfWidth() { ReplaceSelection(ToHalfWidth(box_->selected())); }

void TextEditMenu::SelectionToFullWidth() { ReplaceSelection(ToFullWidth(box_->selected())); }

void TextEditMenu::ChangeSelectionCase(kernel::LetterCase to)
{
    ReplaceSelection(kernel::ChangeLetterCase(box_->selected(), to));
}

void TextEditMenu::SetOverwrite(bool on)
{
    // Setting the same state again neither touches the palette nor runs OverwriteChanged.
    if (overwrite_ == on)
        return;
    overwrite_ = on;
    QWidget* w = box_->coloured;
    QPalette p = w->palette();
    if (on) {
        // Red is in the lowest byte: 0x00F0FBFF gives red 255, green 251 and blue 240.
        const unsigned c = TextBoxOverwriteColour;
        p.setColor(QPalette::Base, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    } else {
        // The normal background is taken from the application's palette for this widget, so no
        // earlier colour has to be remembered.
        p.setColor(QPalette::Base, QApplication::palette(w).color(QPalette::Base));
    }
    w->setPalette(p);
    if (OverwriteChanged)
        OverwriteChanged(on);
}

bool TextEditMenu::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Only a bare Insert toggles the mode and is consumed; with a modifier, as in
        // Shift+Insert, it goes on to the box.
        if (k->key() == Qt::Key_Insert && k->modifiers() == Qt::NoModifier) {
            SetOverwrite(!overwrite_);
            return true;
        }
        // A typed character first takes the place of the one after the
        // caret; control keys and shortcuts pass as they are.
        if (overwrite_ && !k->text().isEmpty() && k->text().at(0).isPrint()
            && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            && !box_->hasSelection())
            box_->selectNextCharacter();
    } else if (e->type() == QEvent::InputMethod && overwrite_) {
        // Text composed with an input method replaces as many characters.
        const QString commit = static_cast<QInputMethodEvent*>(e)->commitString();
        // With "abcde", the caret after "a" and two characters committed, "bc" gets selected and
        // then replaced. The selection is tested once, before the loop, because the first step
        // already creates one. An existing selection is left as it is, since the insertion
        // replaces it anyway.
        if (!commit.isEmpty() && !box_->hasSelection())
            for (qsizetype i = 0; i < commit.size(); ++i)
                box_->selectNextCharacter();
    }
    return QObject::eventFilter(watched, e);
}

} // namespace ui
