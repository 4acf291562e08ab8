/*
 * Asks for a find string, a replacement and three matching options, and leaves the answers in
 * public fields for the caller. The check boxes write their flags at each click, while the two
 * strings are read from the edits only when the dialog closes. Both ways of closing fill the
 * strings, so the caller tells them apart by Henkan_Suru.
 */
#include "ui/dialogs/text_conversion_dialog.h"

#include "kernel/text/jtext_utils.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

TFHenkan1::TFHenkan1(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("文字変換"));
    setFixedSize(404, 212);
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("変換前の文字列"), this));
    Edit1 = new QLineEdit(this);
    v->addWidget(Edit1);
    v->addWidget(new QLabel(QStringLiteral("変換後の文字列"), this));
    Edit2 = new QLineEdit(this);
    v->addWidget(Edit2);
    auto* widthRow = new QHBoxLayout;
    CheckBox1 = new QCheckBox(QStringLiteral("全角と半角を区別する"), this);
    CheckBox1->setChecked(true);
    widthRow->addWidget(CheckBox1);
    auto* note = new QLabel(QStringLiteral(" *注　 区別しないに指定すると文字列中の 　　　 "
                                           "半角文字が全て全角に変換されます。"),
                            this);
    note->setWordWrap(true);
    note->setAutoFillBackground(true);
    note->setStyleSheet(QStringLiteral("QLabel { color: blue; background: white; }"));
    widthRow->addWidget(note, 1);
    v->addLayout(widthRow);
    CheckBox2 = new QCheckBox(QStringLiteral("文字列内の部分的にある対象文字は変換しない。"), this);
    v->addWidget(CheckBox2);
    CheckBox3 = new QCheckBox(QStringLiteral("大文字と小文字を区別する"), this);
    v->addWidget(CheckBox3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Button1 = new QPushButton(QStringLiteral("変換"), this);
    Button2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    for (QPushButton* b : {Button1, Button2}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    v->addLayout(buttons);

    // The flags follow clicked, not toggled, so a setChecked() from code would leave them
    // unchanged. The initial check marks therefore have to match the field defaults: true for
    // CheckBox1, false for the other two.
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) { ZenHankubetu_Suru = on; });
    connect(CheckBox2, &QCheckBox::clicked, this, [this](bool on) { TocyuMozi_Sinai = on; });
    connect(CheckBox3, &QCheckBox::clicked, this, [this](bool on) { OMozikubetu_Suru = on; });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, CheckBox1, CheckBox2,
                                                      CheckBox3, Button1, Button2})
        w->installEventFilter(this);
}

// Discards a composition still open in the input method as the dialog goes away.
TFHenkan1::~TFHenkan1() { QGuiApplication::inputMethod()->reset(); }

void TFHenkan1::Preset(const QString& mae, const QString& ato)
{
    Edit1->setText(mae);
    Edit2->setText(ato);
}

void TFHenkan1::Button1Click()
{
    Henkan_Suru = true;
    MaeStr = Edit1->text();
    AtoStr = Edit2->text();
    // Only the find string is widened, so half-width "AB" becomes "ＡＢ"; the caller has to widen
    // the searched text as well, or the two could not match. The replacement stays as typed.
    if (!ZenHankubetu_Suru)
        MaeStr = ToFullWidth(MaeStr);
    accept();
}

void TFHenkan1::Button2Click()
{
    Henkan_Suru = false;
    OMozikubetu_Suru = false;
    TocyuMozi_Sinai = false;
    MaeStr = Edit1->text();
    AtoStr = Edit2->text();
    // The base class is named because reject() is overridden to call this method; a plain reject()
    // would recurse without end. Through that override Esc ends here too.
    QDialog::reject();
}

bool TFHenkan1::eventFilter(QObject* watched, QEvent* e)
{
    // Enter steps through the dialog (Shift alone steps back) and presses
    // nothing: the buttons are pressed by click or Space.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextPrevChild(k->modifiers() != Qt::ShiftModifier);
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

} // namespace ui
