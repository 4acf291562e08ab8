/*
 * Paints the colour boxes and runs the chooser that the boxes of one window share. A left press
 * goes from the box through Of and Choose to Show, which runs the installed hook or, when there is
 * none, the toolkit's dialog. Only an accepted colour comes back to the box. Show leaves it in
 * last_ as well, which is where ChooseAgain starts.
 */
#include "ui/dialogs/basic_settings/colour_box.h"

#include <QColor>
#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace ui {

namespace {

ColourChooser::ShowFunction& ShowHook()
{
    static ColourChooser::ShowFunction hook;
    return hook;
}

bool ShowToolkitDialog(QWidget* owner, TColor& colour)
{
    const QColor chosen = QColorDialog::getColor(QColor(platform::TColorToRgb(colour)), owner);
    if (!chosen.isValid()) return false;
    colour = platform::RgbToTColor(chosen.rgb());
    return true;
}

} // namespace

ColourChooser& ColourChooser::Of(QWidget* widget)
{
    QWidget* top = widget->window();
    if (auto* found = top->findChild<ColourChooser*>(QString(), Qt::FindDirectChildrenOnly))
        return *found;
    // The window becomes the parent, so Qt deletes the chooser with it and the next call finds it
    // among the direct children.
    return *new ColourChooser(top);
}

ColourChooser::ShowFunction ColourChooser::SetShowHook(ShowFunction hook)
{
    return std::exchange(ShowHook(), std::move(hook));
}

bool ColourChooser::Choose(QWidget* owner, TColor start, TColor& chosen)
{
    // Set before showing, so that even a cancelled chooser leaves this colour for ChooseAgain.
    last_ = start;
    return Show(owner, chosen);
}

bool ColourChooser::ChooseAgain(QWidget* owner, TColor& chosen)
{
    return Show(owner, chosen);
}

bool ColourChooser::Show(QWidget* owner, TColor& chosen)
{
    TColor colour = last_;
    const bool ok = ShowHook() ? ShowHook()(owner, colour) : ShowToolkitDialog(owner, colour);
    if (!ok) return false;
    last_ = colour;
    chosen = colour;
    return true;
}

ColourBox::ColourBox(QWidget* parent, TColor colour) : QFrame(parent), colour_(colour)
{
    setMinimumSize(16, 12);
}

void ColourBox::SetColour(TColor colour)
{
    if (colour_ == colour) return;
    colour_ = colour;
    update();
}

bool ColourBox::Pick()
{
    TColor chosen = 0;
    if (!ColourChooser::Of(this).Choose(this, colour_, chosen)) return false;
    SetColour(chosen);
    emit colourChosen(chosen);
    return true;
}

bool ColourBox::ColourAll(QWidget* owner, std::span<ColourBox* const> boxes)
{
    TColor chosen = 0;
    if (!ColourChooser::Of(owner).ChooseAgain(owner, chosen)) return false;
    // SetColour emits nothing, so these boxes change without colourChosen; only Pick reports a
    // choice.
    for (ColourBox* box : boxes) box->SetColour(chosen);
    return true;
}

void ColourBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(platform::TColorToRgb(colour_)));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size; the adjustment
    // keeps the right and bottom edges inside the box.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColourBox::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        Pick();
    else if (e->button() == Qt::RightButton)
        emit rightClicked();
    e->accept();
}

} // namespace ui
