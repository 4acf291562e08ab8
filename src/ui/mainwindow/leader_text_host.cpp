// The main window's leader text window: made hidden at start-up, placed and
// shown with the leader panel, hidden at every other command.

#include "canvas/tcadbox.h"
#include "model/main_settings_records.h"
#include "ui/canvas_widget.h"
#include "ui/dialogs/leader_text_window.h"
#include "ui/mainwindow/main_window.h"
#include "ui/panels/leader_panel.h"

#include <algorithm>

namespace ui {

namespace {

// The leader panel's slot.
constexpr int kLeaderPanelSlot = 29;

} // namespace

void TFRycad1::CreateLeaderTextWindow()
{
    LeaderTextLinks links;
    links.canvas = cadBox1.get();
    links.memo = &MyMemostr;
    links.history = &Yazirusistr;
    links.left = &HikiMozi_left;
    links.top = &Hikimozi_top;
    links.programFolder = &ExePath;
    links.writable = &DriveKakikomi;
    links.leaderMode = [this]() -> std::optional<Sbuttontype> {
        if (const auto* p = dynamic_cast<const TFrame30*>(MyFrame[kLeaderPanelSlot]))
            return p->Sentakubtn;
        return std::nullopt;
    };
    links.canvasWidget = canvasWidget;
    links.clipboard = [this] { return ExchangeClipboard; };
    Fhikid1 = new TFhikid1(this, std::move(links));
    Fhikid1->hide();
}

void TFRycad1::LeaderTextPlace(bool handed)
{
    TFhikid1* t = Fhikid1;
    if (!t)
        return;
    // The offsets are kept inside the window: beyond its right edge the
    // window goes to its middle, beyond its bottom just above it. A window
    // never placed yet (both offsets 0) starts at the top of the drawing,
    // below the command strip it would otherwise cover.
    int top = Hikimozi_top;
    if (Hikimozi_top == 0 && HikiMozi_left == 0 && canvasWidget)
        top = canvasWidget->mapTo(this, QPoint(0, 0)).y() + geometry().y() - y();
    if (top > height())
        top = height() - (handed ? 10 : 8);
    else if (top < 0)
        top = 0;
    int left = Panel3 ? Panel3->width() + 12 : 12;
    if (handed) {
        left = HikiMozi_left;
        if (left > width())
            left = width() / 2;
        else if (left < 0)
            left = 0;
    }
    t->ShowSettings();
    t->move(x() + left, y() + top);
    if (handed) {
        t->SetText(mozihiki_text);
        t->SetStyle(cadBox1->FMozi_No);
    }
    t->show();
    t->raise();
    if (handed)
        t->HikiBox1Enter();
}

void TFRycad1::LeaderTextHide()
{
    if (Fhikid1 && Fhikid1->isVisible())
        Fhikid1->hide();
}

} // namespace ui
