/*
 * Runs a small modal text box. The opener fills Finpmozi before showing it, showEvent copies that
 * into the combo box, and from then on the user edits just the box's text. The four conversion
 * buttons rewrite that text in place through Convert, each passing it a plain string-to-string
 * function. OK copies the text back to Finpmozi, while cancelling closes without touching it.
 */
#include "ui/dialogs/direct_input_dialog.h"

#include "kernel/text/jtext_utils.h"
#include "ui/dialogs/popup_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

namespace {

// Adds shift to the characters from..to, both ends included, and keeps the rest. For AsciiLower
// the shift is 97 - 65 = 32, so "B" (66) becomes "b" (98); a full-width letter lies outside the
// range and stays.
QString MapAscii(const QString& text, char16_t from, char16_t to, int shift)
{
    QString out = text;
    for (QChar& c : out)
        if (c.unicode() >= from && c.unicode() <= to)
            c = QChar(static_cast<char16_t>(c.unicode() + shift));
    return out;
}

} // namespace

QString AsciiLower(const QString& text) { return MapAscii(text, u'A', u'Z', u'a' - u'A'); }

QString AsciiUpper(const QString& text) { return MapAscii(text, u'a', u'z', -(u'a' - u'A')); }

TFinput1::TFinput1(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("直接入力"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setEditable(true);
    // Otherwise Enter would add the typed text to the box's list.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMinimumWidth(200);
    FullButton = new QPushButton(QStringLiteral("半角→全角"), this);
    HalfButton = new QPushButton(QStringLiteral("全角→半角"), this);
    LowerButton = new QPushButton(QStringLiteral("大文字→小文字"), this);
    UpperButton = new QPushButton(QStringLiteral("小文字→大文字"), this);
    // An auto-default button becomes the one Enter presses while it has the focus, so a conversion
    // would run in place of OK.
    for (QPushButton* b : {FullButton, HalfButton, LowerButton, UpperButton})
        b->setAutoDefault(false);
    const ClosingButtons closing = MakeClosingButtons(
        *this, true, Button1, Button2, [this] { Button1Click(); }, [this] { Button2Click(); });
    connect(FullButton, &QPushButton::clicked, this, [this] { ToFullClick(); });
    connect(HalfButton, &QPushButton::clicked, this, [this] { ToHalfClick(); });
    connect(LowerButton, &QPushButton::clicked, this, [this] { ToLowerClick(); });
    connect(UpperButton, &QPushButton::clicked, this, [this] { ToUpperClick(); });

    auto* conversions = new QGridLayout;
    conversions->addWidget(FullButton, 0, 0);
    conversions->addWidget(HalfButton, 0, 1);
    conversions->addWidget(LowerButton, 1, 0);
    conversions->addWidget(UpperButton, 1, 1);
    auto* v = new QVBoxLayout(this);
    v->addWidget(ComboBox1);
    v->addLayout(conversions);
    v->addLayout(closing.row);
    setFixedSize(sizeHint());
}

void TFinput1::PlaceAt(QPoint cursor, int panelTop)
{
    // The division comes first and drops the remainder: a width of 301 gives 100 * 2 = 200 pixels.
    move(cursor.x() - frameGeometry().width() / 3 * 2, panelTop + 74);
}

void TFinput1::showEvent(QShowEvent* e)
{
    // Each showing starts from Finpmozi again, so it must be set before exec() and text left in
    // the box earlier is replaced.
    ComboBox1->setEditText(Finpmozi);
    QDialog::showEvent(e);
}

void TFinput1::Convert(QString (*convert)(const QString&))
{
    ComboBox1->setEditText(convert(ComboBox1->currentText()));
    if (QLineEdit* edit = ComboBox1->lineEdit())
        edit->selectAll();
}

void TFinput1::ToFullClick() { Convert(&ToFullWidth); }

void TFinput1::ToHalfClick() { Convert(&ToHalfWidth); }

void TFinput1::ToLowerClick() { Convert(&AsciiLower); }

void TFinput1::ToUpperClick() { Convert(&AsciiUpper); }

void TFinput1::Button1Click()
{
    Finpmozi = ComboBox1->currentText();
    done(QDialog::Accepted);
}

// Calls done() and not reject(), because reject() is overridden to call this method and would
// recurse without end.
void TFinput1::Button2Click() { done(QDialog::Rejected); }

} // namespace ui
