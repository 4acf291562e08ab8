#include "ui/panels/command_panel.h"

#include <QLayout>

#include "canvas/tcadbox.h"
#include "model/tdrawinp.h"
#include "ui/controls/calc_combo_base.h"
#include "ui/controls/layer_bar.h"
#include "ui/mainwindow/box_history_store.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/panel_tools.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QResizeEvent>
#include <QWheelEvent>

#include <exception>

namespace ui {

QString BoxItemsLine(const QComboBox& box)
{
    QString line;
    for (int i = 0; i < box.count(); ++i)
        line += box.itemText(i) + QStringLiteral("\r\n");
    return line;
}

void SetBoxItemsLine(QComboBox& box, const QString& line)
{
    // As a list's text: every line break ends an item, so a break at the
    // very end adds no empty item, while one between two breaks does.
    QStringList items;
    QString item;
    bool open = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'\r' || c == u'\n') {
            items.push_back(item);
            item.clear();
            open = false;
            if (c == u'\r' && i + 1 < line.size() && line[i + 1] == u'\n')
                ++i;
        } else {
            item += c;
            open = true;
        }
    }
    if (open)
        items.push_back(item);
    const QString text = box.currentText();
    box.clear();
    box.addItems(items);
    if (box.isEditable())
        box.setEditText(text);
}

CommandPanel::CommandPanel(QWidget* parent) : CommandPanel(PanelContext{}, parent) {}

CommandPanel::CommandPanel(PanelContext context, QWidget* parent)
    : QFrame(parent), context_(std::move(context))
{
    setFixedHeight(StripHeight);
    // The panel's buttons and the canvas act on what its boxes show: a
    // press there waits for a refused text to be corrected.
    MarkUsesBoxValues(this);
    MarkUsesBoxValues(context_.host.canvasWidget);
}

CommandPanel::~CommandPanel()
{
    // The hook goes first: nothing may reach a half-destroyed panel.
    hook_.release();
}

PanelPopups& CommandPanel::Popups() const
{
    return context_.popups ? *context_.popups : DefaultPanelPopups();
}

void CommandPanel::FirstLayout(const BoxHistoryStore& store)
{
    if (laidOut_)
        return;
    ++kazu_;
    laidOut_ = true;
    // Every press and key on the panel first hands over the notices posted
    // before it, as the canvas does.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    Prepare();
    const QString key = HistoryKey();
    const QList<QComboBox*> boxes = HistoryBoxes();
    if (!key.isEmpty() && !boxes.isEmpty()) {
        int at = -1;
        const QString first = store.combo_data_read(key, at, 1);
        // Without the key (a damaged settings value) the boxes get no items.
        for (qsizetype k = 0; k < boxes.size() && k < 10; ++k)
            SetBoxItemsLine(*boxes[k], at < 0    ? QString()
                                       : k == 0 ? first
                                                : store.combo_data_read_next(at + static_cast<int>(k) + 1));
    }
    Started();
    // On the tool bar nothing sizes the panel: one whose controls stand in a
    // layout takes the width they need, so that none is squeezed.
    if (QLayout* l = layout())
        resize(l->sizeHint().width(), height());
}

void CommandPanel::StoreHistories(BoxHistoryStore& store) const
{
    const QString key = HistoryKey();
    if (key.isEmpty() || !laidOut_)
        return;
    std::array<QString, 10> lines;
    const QList<QComboBox*> boxes = HistoryBoxes();
    for (qsizetype i = 0; i < boxes.size() && i < 10; ++i)
        lines[static_cast<size_t>(i)] = BoxItemsLine(*boxes[i]);
    store.combo_data_write(key, 1, lines[0], lines[1], lines[2], lines[3], lines[4], lines[5],
                           lines[6], lines[7], lines[8], lines[9]);
}

void CommandPanel::InstallHook()
{
    platform::NotificationBus& bus = context_.canvas && context_.canvas->bus
                                         ? *context_.canvas->bus
                                         : platform::NotificationBus::instance();
    hook_ = bus.installHook([this](const QString&, int message) { Dispatch(message); });
}

void CommandPanel::Dispatch(int message)
{
    bool handled = false;
    try {
        handled = onNotify(message - platform::WM_USER);
    } catch (const std::exception& ex) {
        qWarning("panel notice %d: %s", message, ex.what());
        handled = true;
    }
    if (!handled && context_.host.passOn)
        context_.host.passOn(message);
}

void CommandPanel::FlushNotices() const
{
    if (context_.canvas && context_.canvas->bus)
        context_.canvas->bus->flush();
    else
        platform::NotificationBus::instance().flush();
}

void CommandPanel::FocusCanvas() const
{
    if (QWidget* c = context_.host.canvasWidget; c && !c->hasFocus())
        c->setFocus();
}

void CommandPanel::RecountWriteLayer() const
{
    TcadBox* box = context_.canvas;
    if (!box)
        return;
    Tdrawinp& store = *box->MyDraw1;
    const int g = box->FWriteGrupe_No & 15;
    const int l = box->FWriteReiya_No & 15;
    store.senmozikaku_ko(g, l);
    TLeiya* bar = context_.host.layerBar;
    if (!bar)
        return;
    bar->leyson[g][l] = store.Fleyson[g][l];
    bar->leyson[g][16] = store.Fleyson[g][16];
    if (bar->LG_checkd) {
        bar->Repaint();
    } else {
        bar->Paint();
        bar->LG_checkd = true;
    }
}

void CommandPanel::AfterCanvasClick(int kind)
{
    if (kind == 1)
        Button_Click();
}

void CommandPanel::Button_Click()
{
    if (commandList_.press)
        RunCommandList(Popups(), commandList_.mno, commandList_.firstTool, commandList_.lastTool,
                       commandList_.press);
}

void CommandPanel::SetCommandList(int mno, int firstTool, int lastTool,
                                  std::function<void(int)> press)
{
    commandList_ = {mno, firstTool, lastTool, std::move(press)};
}

bool CommandPanel::WheelOverBar(int delta)
{
    ToolGroup* tools = WheelTools();
    return tools && tools->Wheel(delta);
}

void CommandPanel::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    // Only the first layout reads lists and presses the remembered tool; a
    // resize of the window later changes nothing of that.
    if (!laidOut_)
        return;
    ++kazu_;
    LaterResize();
}

void CommandPanel::wheelEvent(QWheelEvent* e)
{
    FlushNotices();
    const int delta = e->angleDelta().y();
    if (OverToolBar(context_.host.toolBarArea, e->globalPosition().toPoint()) &&
        WheelOverBar(delta)) {
        e->accept();
        return;
    }
    // The next turn then reaches the canvas.
    FocusCanvas();
    e->accept();
}

bool CommandPanel::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        FlushNotices();
        break;
    default: break;
    }
    return QFrame::eventFilter(watched, e);
}

bool OverToolBar(const QWidget* bar, QPoint globalPos)
{
    if (!bar)
        return false;
    const QPoint tl = bar->mapToGlobal(QPoint(0, 0));
    return globalPos.x() >= tl.x() && globalPos.x() < tl.x() + bar->width() &&
           globalPos.y() >= tl.y() && globalPos.y() < tl.y() + bar->height() - 2;
}

} // namespace ui
