// The string position search window: what it finds, the view it jumps to,
// the marks of its rows and the canvas notices it takes or passes on.

#include "ui/widget_app.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "model/tdrawinp.h"
#include "platform/notification_bus.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/text_search_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>

#include <memory>
#include <utility>
#include <vector>

namespace text_search_window_test {

namespace {

// The window works on a real canvas box and hears notices over a bus, next to a hook that plays
// the tool panel and records what reaches it. The bus is declared before the panel's token, so the
// hook is released while the bus still exists.
class Search : public ::testing::Test {
protected:
    CommandRegistry registry;
    CanvasServices services;
    platform::NotificationBus bus;
    std::unique_ptr<TcadBox> box;
    std::vector<int> panelHeard;
    platform::NotificationBus::HookToken panel;
    QPointer<ui::TFkensa1> w;

    void SetUp() override
    {
        ASSERT_TRUE(uitest::EnsureWidgetApp());
        box = std::make_unique<TcadBox>(registry, services);
        box->bus = &bus;
        box->Resize(400, 300);
        Tdrawinp& store = *box->MyDraw1;
        // Each layer's number in group 0 equals its state, so the layer given to AddText also
        // picks whether the text is hidden (0), display only (1) or editable (2).
        for (int l = 0; l < 3; ++l)
            store.FRead_Check[0][l] = static_cast<uint8_t>(l == 0 ? 0 : l); // hidden, shown, editable
        // The tool panel below the window.
        panel = bus.installHook(
            [this](const QString&, int n) { panelHeard.push_back(n - platform::WM_USER); });
        w = new ui::TFkensa1(nullptr, *box, nullptr);
    }
    void TearDown() override
    {
        // The window goes before the box it was built on. QPointer does not own it but turns null
        // if it has already deleted itself, and deleting null does nothing.
        delete w.data();
        box.reset();
    }

    void AddText(const QString& s, double x, double y, uint8_t lay)
    {
        Tdrawinp& store = *box->MyDraw1;
        store.FStrList.append(s);
        Rdata t;
        t.ztyp = DrMozi;
        // The base line is 4 units per character, spaces included: " AB " at 0 ends at 16 with its
        // middle at 8, and "AB" at 300 ends at 308 with its middle at 304.
        t.mx1 = x, t.my1 = y, t.mx2 = x + 4.0 * s.size(), t.my2 = y;
        t.no = 1, t.glp = 0, t.lay = lay;
        // The record refers to its string by index, so the string has to be appended first.
        t.s = static_cast<int32_t>(store.FStrList.size() - 1);
        store.BeginOperation();
        store.data_add(t);
    }
    void Find(const QString& s, bool contains)
    {
        w->ComboBox1->setEditText(s);
        w->CheckBox1->setChecked(contains);
        w->Button2->click();
    }
};

} // namespace

TEST_F(Search, EqualOrContainingTextsOfShownLayers)
{
    AddText(" AB ", 0, 0, 1);
    AddText("ABC", 100, 0, 2);
    AddText("AB", 200, 0, 0); // hidden layer
    AddText("AB", 300, 0, 1); // display only
    // The equal search ignores the spaces around " AB " and leaves out "ABC" and the hidden layer,
    // which gives 2. The containing search adds "ABC" and gives 3.
    Find("AB", false);
    EXPECT_EQ(w->Label3->text(), "2");
    ASSERT_EQ(w->Myjump.size(), 2u);
    EXPECT_NEAR(w->Myjump[0].kcenter_x, 8.0, 1e-9) << "the middle of ' AB '";
    EXPECT_NEAR(w->Myjump[1].kcenter_x, 304.0, 1e-9);
    EXPECT_TRUE(w->StringGrid1->isVisibleTo(w));
    EXPECT_EQ(w->StringGrid1->Cells(0, 2), "2");
    Find("AB", true);
    EXPECT_EQ(w->Label3->text(), "3");
    Find("XY", true);
    EXPECT_EQ(w->Label3->text(), "0");
    EXPECT_FALSE(w->StringGrid1->isVisibleTo(w));
    // An empty string is contained in any text, yet the search reports no hits for it.
    Find("", true);
    EXPECT_EQ(w->Label3->text(), "0");
}

TEST_F(Search, GoingMarksOneRowAndTheTrackBarZoomsTheSameHit)
{
    AddText("AB", 0, 0, 2);
    AddText("AB", 500, 50, 2);
    Find("AB", false);
    // Hits begin at grid row 1, so row 2 is the second text: 500 plus half of its width 8 gives
    // 504.
    w->SelectCell(1, 2);
    w->GoClick();
    EXPECT_NEAR(box->center_x, 504.0, 1e-9);
    const double at70 = box->Fbairitu;
    w->SelectCell(1, 1);
    w->GoClick();
    EXPECT_EQ(w->StringGrid1->Cells(2, 1), QStringLiteral("○"));
    EXPECT_EQ(w->StringGrid1->Cells(2, 2), "") << "only the last row gone to is marked";
    EXPECT_NEAR(box->center_x, 4.0, 1e-9);
    EXPECT_NEAR(box->Fbairitu, at70, 1e-9);

    QStringList expected;
    // The expected scale comes from the canvas's own search for a 40 mm view; it is the first
    // comma-separated field of a hit. Position 0 of the track bar must give the same scale.
    box->TextKensaku_input("AB", expected, 40, 0);
    ASSERT_EQ(expected.size(), 2);
    const double scale40 = expected[0].split(',')[0].toDouble();
    w->TrackBar1->setValue(0);
    EXPECT_NEAR(box->Fbairitu, scale40, 1e-9 * scale40);
    EXPECT_GT(box->Fbairitu, at70) << "40 mm shows the hit larger";
    EXPECT_NEAR(box->center_x, 4.0, 1e-9);
}

TEST_F(Search, TheWindowTakesOnlyTheTextItAskedFor)
{
    AddText("AB", 0, 0, 2);
    Find("AB", false);
    bus.post("TFRycad1", platform::WM_USER + 106);
    bus.post("TFRycad1", platform::WM_USER + 121);
    bus.flush();
    EXPECT_EQ(panelHeard, (std::vector<int>{106, 121})) << "nothing asked: the panel hears all";

    w->Button1->click();
    EXPECT_EQ(box->FButonType, dtMoziyomu);
    // The canvas leaves the text it read here, and the notice carries no text itself, so this must
    // be filled before 121 is delivered by the flush.
    box->SunPo.MoziRetu2 = QStringLiteral("read");
    bus.post("TFRycad1", platform::WM_USER + 120);
    bus.post("TFRycad1", platform::WM_USER + 121);
    bus.post("TFRycad1", platform::WM_USER + 121);
    bus.flush();
    EXPECT_EQ(w->ComboBox1->currentText(), "read");
    EXPECT_FALSE(w->StringGrid1->isVisibleTo(w));
    EXPECT_EQ(panelHeard, (std::vector<int>{106, 121, 120, 121}))
        << "the window took the first text-read notice only";

    // Closed, it frees itself and its hook.
    w->Button3->click();
    // No event loop runs in the test, so the pending deletion has to be carried out by hand before
    // the pointer can be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    bus.post("TFRycad1", platform::WM_USER + 121);
    bus.flush();
    EXPECT_EQ(panelHeard.back(), 121);
}

} // namespace text_search_window_test
