/*
 * Shows three command lines in a borderless modal window and turns mouse movement into the list's
 * current row, which the caller reads once exec returns. The constructor fills in the list's own
 * lines; showing the window replaces them when Fcomando_mno names a set, so that field must be
 * assigned before then. Moves and Leave events come in through one event filter on the list and
 * its viewport.
 */
#include "ui/dialogs/command_list_popup.h"

#include "platform/font_faces.h"

#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace ui {

namespace {

constexpr InsideMargins kListStaysOpen{10, 10, 10, 10};

} // namespace

TForm_migi1::TForm_migi1(QWidget* owner) : LeaveClosingDialog(owner, kListStaysOpen)
{
    MakeBorderless(*this);
    setModal(true);
    ListBox1 = new QListWidget(this);
    ListBox1->setFrameShape(QFrame::NoFrame);
    ListBox1->setFont(platform::FontForFace(u"ＭＳ ゴシック"));
    ListBox1->setUniformItemSizes(true);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list takes no focus: a list that gets it makes its first line
    // current, which would answer for a line the user never pointed at.
    ListBox1->setFocusPolicy(Qt::NoFocus);
    // Without tracking Qt sends moves only while a button is held, and plain hovering would select
    // nothing.
    ListBox1->setMouseTracking(true);
    ListBox1->viewport()->setMouseTracking(true);
    ListBox1->viewport()->installEventFilter(this);
    ListBox1->installEventFilter(this);
    for (QStringView row : CommandListOwnRows) {
        auto* item = new QListWidgetItem(row.toString(), ListBox1);
        item->setSizeHint(QSize(ClientWidth, RowHeight));
    }
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(ListBox1);
    setFixedSize(ClientWidth, ClientHeight);
}

void TForm_migi1::PlaceAt(QPoint cursor)
{
    // In a window of 115 by 77 the cursor ends up at 51, 32; a y of 32 falls on row 1, the cancel
    // line.
    move(cursor.x() - width() / 2 + 6, cursor.y() - height() / 2 + 6);
}

void TForm_migi1::FormActivate()
{
    if (Fcomando_mno < 1 || Fcomando_mno > static_cast<int>(CommandListRows.size()))
        return;
    const auto& rows = CommandListRows[static_cast<size_t>(Fcomando_mno - 1)];
    for (int i = 0; i < ListBox1->count() && i < static_cast<int>(rows.size()); ++i)
        ListBox1->item(i)->setText(rows[static_cast<size_t>(i)].toString());
}

int TForm_migi1::RowAt(int y)
{
    if (y >= 0 && y <= RowHeight)
        return 0;
    if (y > RowHeight && y <= 2 * RowHeight)
        return 1;
    if (y > 2 * RowHeight && y <= 3 * RowHeight)
        return 2;
    return -1;
}

void TForm_migi1::ListMouseMove(int y)
{
    // A y of 76, below the last line, gives -1 and the earlier choice stands.
    if (const int row = RowAt(y); row >= 0)
        ListBox1->setCurrentRow(row);
}

void TForm_migi1::showEvent(QShowEvent* e)
{
    FormActivate();
    LeaveClosingDialog::showEvent(e);
}

bool TForm_migi1::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ListBox1->viewport() && e->type() == QEvent::MouseMove) {
        ListMouseMove(static_cast<QMouseEvent*>(e)->position().toPoint().y());
        // False lets the viewport handle the move as well.
        return false;
    }
    if (e->type() == QEvent::Leave)
        LeaveReported();
    return LeaveClosingDialog::eventFilter(watched, e);
}

} // namespace ui
