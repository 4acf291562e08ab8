/*
 * Connects the shared range-selection buttons and the filter's kind check boxes to the canvas of
 * the panel that owns them. Buttons a panel leaves null are skipped, and the handlers test the
 * canvas pointer, which is read once while connecting. A kind box reaches the canvas filter
 * through its toggled signal. The event filter on the boxes changes ticks through setChecked and
 * never writes the filter itself, so mouse, keyboard and right-button changes end in the same
 * handler.
 */
#include "ui/panels/range_selection_parts.h"

#include "canvas/canvas_services.h"
#include "canvas/slots/curve_slots.h"
#include "canvas/slots/selection_slots.h"
#include "canvas/tcadbox.h"
#include "commands/select/parametric_and_outside_ranges.h"
#include "ui/panels/command_panel.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/panel_tools.h"

#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <vector>

namespace ui {

namespace {

// The right release and the keys of the kind boxes of one panel.
class KindBoxKeys : public QObject {
public:
    // The panel is the QObject parent, so this filter object is deleted with the panel and needs
    // no other owner.
    KindBoxKeys(CommandPanel& panel, std::vector<QCheckBox*> boxes)
        : QObject(&panel), panel_(panel), boxes_(std::move(boxes))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* c = qobject_cast<QCheckBox*>(watched);
        if (!c)
            return false;
        if (e->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            // Only this kind: each change runs the tick's own rule.
            for (QCheckBox* k : boxes_)
                k->setChecked(k == c);
            // The release is consumed so that the check box does not handle it as well.
            return true;
        }
        // The key is swallowed even if there is no canvas or it already has the focus, so it never
        // acts on the check box.
        if (e->type() == QEvent::KeyPress && MovesToCanvas(static_cast<QKeyEvent*>(e)->key())) {
            if (QWidget* canvas = panel_.Context().host.canvasWidget; canvas && !canvas->hasFocus())
                canvas->setFocus();
            return true;
        }
        return false;
    }

private:
    CommandPanel& panel_;
    std::vector<QCheckBox*> boxes_;
};

} // namespace

void ConnectRangeSelection(CommandPanel& panel, const RangeSelectionControls& c)
{
    // The handlers keep a copy of this pointer, not of the panel's context; the panel is the
    // context object of each connection, which therefore ends with it.
    TcadBox* box = panel.Context().canvas;
    if (c.previous)
        QObject::connect(c.previous, &QToolButton::clicked, &panel, [box] {
            if (box)
                box->services.selection().Zen_HaniGet(*box);
        });
    if (c.selectAll)
        QObject::connect(c.selectAll, &QToolButton::clicked, &panel, [box] {
            // The empty rectangle outside which everything lies.
            if (box)
                HaniGai(*box, 0, 0, 0, 0, 0);
        });
    if (c.clearAll)
        QObject::connect(c.clearAll, &QToolButton::clicked, &panel, [box] {
            if (box)
                box->ALLCancel();
        });
    if (c.partial)
        QObject::connect(c.partial, &QToolButton::toggled, &panel, [box](bool down) {
            if (box)
                box->Fbubunhan = down;
        });
    if (c.back)
        QObject::connect(c.back, &QToolButton::clicked, &panel, [box] {
            if (box)
                box->services.curve().SupuLine_Back(*box);
        });
    if (c.penType)
        QObject::connect(c.penType, &QToolButton::clicked, &panel, [p = &panel, box] {
            if (box)
                p->Popups().PenTypeFilter(p, *box, QCursor::pos());
        });
    // A right release forgets the content pattern (its filter member stays
    // as it is); any other release opens the text-style filter.
    if (c.textStyle)
        c.textStyle->onRelease = [p = &panel, box](Qt::MouseButton b, QPoint at) {
            if (!box)
                return;
            if (b == Qt::RightButton)
                box->SunPo.MoziRetu3.clear();
            else
                p->Popups().TextStyleFilter(p, *box, at);
        };
}

void BindKindBoxes(CommandPanel& panel, std::span<const KindBox> kinds)
{
    TcadBox* box = panel.Context().canvas;
    std::vector<QCheckBox*> boxes;
    for (const KindBox& k : kinds)
        boxes.push_back(k.box);
    // The list must be complete here: the filter keeps its own copy, and a box missing from it
    // would stay ticked after a right release on another one.
    auto* keys = new KindBoxKeys(panel, boxes);
    for (const KindBox& k : kinds) {
        // toggled fires on a change only, so a tick set before this call is not carried into the
        // filter; a later setChecked that changes it is.
        QObject::connect(k.box, &QCheckBox::toggled, &panel, [box, member = k.member](bool on) {
            if (box)
                box->SunPo.SyoukyoTyp.set(static_cast<size_t>(member), on);
        });
        k.box->installEventFilter(keys);
    }
}

} // namespace ui
