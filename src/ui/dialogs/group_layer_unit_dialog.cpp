/*
 * Offers four operations on a numbered source and target and keeps the choice in public fields for
 * the caller to read. Each operation button goes through PressOperation and SetLabels, then
 * settles which targets can be pressed and whether OK is enabled. Source and target clicks store
 * their number in Motoindex and Atoindex, while the target row shuts out the source's number.
 * Closing passes through Button1Click or Button2Click, which set Hantei before the dialog ends.
 */
#include "ui/dialogs/group_layer_unit_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui {

namespace {

// One hexadecimal digit for 0-15: 7 gives "7" and 11 gives 'A' + 1, "B". The F alone is padded
// with blanks.
QString NumberCaption(int n)
{
    if (n == 15)
        return QStringLiteral(" F ");
    return QString(QChar(n < 10 ? u'0' + n : u'A' + n - 10));
}

QToolButton* ToggleButton(const QString& caption, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setText(caption);
    b->setCheckable(true);
    b->setAutoRaise(false);
    return b;
}

// Presses `pressed` and releases every other button of the row.
template <size_t N>
void PressOnly(const std::array<QToolButton*, N>& row, const QToolButton* pressed)
{
    // A click on a checkable button toggles it, so clicking the pressed one would release it;
    // setting the whole row again keeps it down. setChecked emits no clicked signal, so the click
    // handlers do not run again.
    for (QToolButton* b : row)
        b->setChecked(b == pressed);
}

} // namespace

TFsetei3::TFsetei3(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("ｸﾞﾙ-ﾌﾟﾚｲﾔ単位の編集"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* top = new QVBoxLayout(this);
    auto* rows = new QGridLayout;
    top->addLayout(rows);
    Label1 = new QLabel(QStringLiteral("複写元"), this);
    Label2 = new QLabel(QStringLiteral("→"), this);
    Label3 = new QLabel(QStringLiteral("複写先"), this);
    Label2->setAlignment(Qt::AlignCenter);
    // The click handler copies n and source, because it runs long after this lambda and its loop
    // have ended.
    auto row = [&](QLabel* label, std::array<QToolButton*, 16>& buttons, int at, bool source) {
        rows->addWidget(label, at, 0);
        auto* bar = new QHBoxLayout;
        bar->setSpacing(0);
        for (int n = 0; n < 16; ++n) {
            QToolButton* b = ToggleButton(NumberCaption(n), this);
            b->setMinimumWidth(22);
            buttons[static_cast<size_t>(n)] = b;
            bar->addWidget(b);
            connect(b, &QToolButton::clicked, this,
                    [this, n, source] { source ? SourceClick(n) : TargetClick(n); });
        }
        rows->addLayout(bar, at, 1);
    };
    row(Label1, SourceButtons, 0, true);
    rows->addWidget(Label2, 1, 1);
    row(Label3, TargetButtons, 2, false);

    auto* bottom = new QHBoxLayout;
    ToolButton33 = ToggleButton(QStringLiteral("　複　写　"), this);
    ToolButton34 = ToggleButton(QStringLiteral("移　動"), this);
    ToolButton35 = ToggleButton(QStringLiteral("消  去"), this);
    ToolButton36 = ToggleButton(QStringLiteral("入替"), this);
    for (QToolButton* b : {ToolButton33, ToolButton34, ToolButton35, ToolButton36})
        bottom->addWidget(b);
    connect(ToolButton33, &QToolButton::clicked, this, &TFsetei3::ToolButton33Click);
    connect(ToolButton34, &QToolButton::clicked, this, &TFsetei3::ToolButton34Click);
    connect(ToolButton35, &QToolButton::clicked, this, &TFsetei3::ToolButton35Click);
    connect(ToolButton36, &QToolButton::clicked, this, &TFsetei3::ToolButton36Click);
    bottom->addStretch(1);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    for (QPushButton* b : {Button1, Button2}) {
        // Without this, Enter could press one of these buttons as the dialog's automatic default.
        b->setAutoDefault(false);
        bottom->addWidget(b);
    }
    connect(Button1, &QPushButton::clicked, this, &TFsetei3::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFsetei3::Button2Click);
    top->addLayout(bottom);

    SourceButtons[0]->setChecked(true);
    ToolButton33->setChecked(true);
    // No target is pressed yet, so there is nothing to confirm.
    Button1->setEnabled(false);
}

// FormShow runs at every show, after the caller has had the chance to set hensyubtn.
void TFsetei3::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFsetei3::FormShow()
{
    // A value outside the four operations falls back to copy.
    switch (hensyubtn) {
    case OpMove:
        ToolButton34Click();
        break;
    case OpErase:
        ToolButton35Click();
        break;
    case OpSwap:
        ToolButton36Click();
        break;
    default:
        ToolButton33Click();
        break;
    }
}

void TFsetei3::PressOperation(Operation op)
{
    // The order must follow the values of Operation, since op is used as the index.
    const std::array<QToolButton*, 4> ops{ToolButton33, ToolButton34, ToolButton35, ToolButton36};
    PressOnly(ops, ops[op]);
    Copy_Select = op;
    hensyubtn = op;
}

void TFsetei3::SetLabels(const QString& source, const QString& arrow, const QString& target,
                         bool enabled)
{
    Label1->setText(source);
    Label2->setText(arrow);
    Label3->setText(target);
    Label2->setEnabled(enabled);
    Label3->setEnabled(enabled);
}

bool TFsetei3::ErasePressed() const { return ToolButton35->isChecked(); }

// With source 3 and target 3 pressed, target 3 is released and the result is false; with target 5
// pressed it stays down and the result is true. Atoindex is left as it was, so it may name a
// button that is no longer pressed.
bool TFsetei3::EnableTargetsButSource()
{
    bool anyPressed = false;
    for (int n = 0; n < 16; ++n) {
        QToolButton* b = TargetButtons[static_cast<size_t>(n)];
        b->setEnabled(n != Motoindex);
        if (n == Motoindex)
            b->setChecked(false);
        anyPressed = anyPressed || b->isChecked();
    }
    return anyPressed;
}

// Works OK out afresh from the pressed target, which matters after erase, where OK is enabled
// without one.
void TFsetei3::RefreshTargets() { Button1->setEnabled(EnableTargetsButSource()); }

void TFsetei3::ToolButton33Click()
{
    PressOperation(OpCopy);
    SetLabels(QStringLiteral("複写元"), QStringLiteral("→"), QStringLiteral("複写先"), true);
    RefreshTargets();
}

void TFsetei3::ToolButton34Click()
{
    PressOperation(OpMove);
    SetLabels(QStringLiteral("移動元"), QStringLiteral("→"), QStringLiteral("移動先"), true);
    RefreshTargets();
}

// Erase needs a source only, so OK is enabled at once. The targets are disabled but not released:
// going back to copy, move or swap finds the earlier target again, unless it has become the
// source.
void TFsetei3::ToolButton35Click()
{
    PressOperation(OpErase);
    SetLabels(QStringLiteral("消去NO"), QStringLiteral("→"), QStringLiteral("----"), false);
    Button1->setEnabled(true);
    for (QToolButton* b : TargetButtons)
        b->setEnabled(false);
}

void TFsetei3::ToolButton36Click()
{
    PressOperation(OpSwap);
    SetLabels(QStringLiteral("入替→"), QStringLiteral("<>"), QStringLiteral("←入替"), true);
    RefreshTargets();
}

void TFsetei3::SourceClick(int tag)
{
    if (tag < 0 || tag > 15)
        return;
    PressOnly(SourceButtons, SourceButtons[static_cast<size_t>(tag)]);
    Motoindex = tag;
    // During erase the targets must stay disabled and OK enabled. RefreshTargets takes the new
    // source into account when another operation is chosen.
    if (ErasePressed())
        return;
    EnableTargetsButSource();
    // The new source was the chosen target, which has just been released. OK is not enabled here,
    // as there may still be no target pressed.
    if (Atoindex == Motoindex)
        Button1->setEnabled(false);
}

// No comparison with the source is made here; the source's number is kept out by its disabled
// button.
void TFsetei3::TargetClick(int tag)
{
    if (tag < 0 || tag > 15)
        return;
    PressOnly(TargetButtons, TargetButtons[static_cast<size_t>(tag)]);
    Atoindex = tag;
    Button1->setEnabled(true);
}

void TFsetei3::Button1Click()
{
    Hantei = true;
    done(QDialog::Accepted);
}

void TFsetei3::Button2Click()
{
    Hantei = false;
    done(QDialog::Rejected);
}

// Button2Click ends with done, not reject, so this override does not call itself.
void TFsetei3::reject() { Button2Click(); }

} // namespace ui
