// The copy data through the clipboard stock: written relative to the base
// point with the placement's angle and factors, read back with the reading
// options (colours, line types, text styles, group scales), and a figure
// file's contents turned into copy data the same way.

#include "commands/copy/clip_stock.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "model/clipboard_transfer.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "platform/clipboard.h"
#include "support/canvas_with_bus.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <vector>

namespace copy_clip_stock_test {

namespace {

class ClipStock : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(c.registry, c.services);
        c.MakeCanvas([](const QString&, int) {});
        box().All_Esc(false);
        box().FGrupe_Scale.fill(1);
        box().SunPo.b_x = box().SunPo.b_y = 1;
    }
    void TearDown() override { c.FreeCanvas(); }

    TcadBox& box() { return *c.box; }
    Tdrawinp& store() { return *box().MyDraw1; }

    // The stock as another instance would read it: header and records.
    struct Stock {
        int32_t count = 0;
        double angle = 0, bx = 0, by = 0;
        std::vector<Rdata> records;
        QStringList texts;
    };
    Stock readStock(uint8_t stockNo)
    {
        Stock s;
        TDDGObject o(clip);
        o.DataOutput(TRRmoziretu2{}, stockNo);
        s.count = o.Data_kazu();
        s.angle = o.kakudo();
        s.bx = o.Bai_x();
        s.by = o.Bai_y();
        platform::ByteReader rd = o.M().Reader();
        s.records.resize(static_cast<size_t>(s.count));
        for (Rdata& r : s.records)
            EXPECT_TRUE(model::ReadRdataImage(rd, r));
        EXPECT_TRUE(model::ReadStockStrings(rd, s.texts));
        return s;
    }

    platform::MemoryClipboardBackend backend;
    platform::Clipboard clip{backend};
    canvastest::CanvasWithBus c;
};

// ---- Writing ----

TEST_F(ClipStock, TheCopyDataGoesToTheChosenStockRelativeToTheBasePoint)
{
    Clip_Copy(box(), clip);
    EXPECT_FALSE(backend.contents()) << "empty copy data writes nothing";

    Rdata text = storetest::Text(store(), QStringLiteral(u"扉"));
    text.mx1 = 103, text.my1 = 204;
    text.s = 0;
    store().FCopydata.push_back(storetest::Line(100, 200, 110, 200));
    store().FCopydata.push_back(text);
    store().FDDStrList = QStringList{QStringLiteral(u"扉")};
    box().Dstart = {100, 200};
    box().SunPo.H_kakudo = 300;
    box().SunPo.Zikukaku = 90; // 390 is written as 30
    box().SunPo.b_x = 2;
    box().SunPo.b_y = 0.5;
    box().Fstock_no = 1;

    Clip_Copy(box(), clip);
    EXPECT_FALSE(clip.GetData(QStringLiteral("Rystock00")));
    const Stock s = readStock(1);
    ASSERT_EQ(s.count, 2);
    EXPECT_EQ(s.angle, 30);
    EXPECT_EQ(s.bx, 2);
    EXPECT_EQ(s.by, 0.5);
    EXPECT_EQ(s.records[0].x1, 0);
    EXPECT_EQ(s.records[0].y1, 0);
    EXPECT_EQ(s.records[0].x2, 10);
    EXPECT_EQ(s.records[1].mx1, 3);
    EXPECT_EQ(s.records[1].my1, 4);
    EXPECT_EQ(s.texts, QStringList{QStringLiteral(u"扉")});

    // Writing leaves the copy data and the placement as they were.
    EXPECT_EQ(store().FCopydata.Count(), 2);
    EXPECT_EQ(store().FCopydata[0].x1, 100);
    EXPECT_EQ(box().Dstart.x, 100);
    EXPECT_EQ(box().SunPo.H_kakudo, 300);
}

} // namespace

} // namespace copy_clip_stock_test
