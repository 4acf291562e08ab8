/*
 * Checks that storing one named block through Clipboard keeps the other blocks and whatever
 * foreign text or picture is already there. The parameterised fixture runs the same checks on the
 * system clipboard and on an in-memory backend, putting foreign contents in through the backend
 * and the named blocks through Clipboard. A separate case covers the system backend when no
 * application object exists.
 */
#include "platform/clipboard.h"
#include "support/gui_app.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>

namespace clipboard_test {

using platform::Clipboard;

TEST(ClipboardFormats, RegisteredNamesBecomeTheirOwnMimeTypes)
{
    EXPECT_EQ(Clipboard::RegisteredFormatMimeType(QStringLiteral("Rystock00")),
              QStringLiteral("application/x-rystock00"));
    EXPECT_EQ(Clipboard::RegisteredFormatMimeType(QStringLiteral("Rystock02")),
              QStringLiteral("application/x-rystock02"));
}

namespace {

// The same checks on the desktop's clipboard (offscreen in tests: it lives
// in this process) and on the in-memory stand-in.
enum class Kind { System, Memory };

class ClipboardKeepsOthers : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override
    {
        if (GetParam() == Kind::System) {
            // The application has to exist before its clipboard is used. The clear gives an empty
            // start, since this clipboard is shared by the whole process and outlives the fixture.
            EnsureGuiApp();
            QGuiApplication::clipboard()->clear();
            backend_ = std::make_unique<platform::SystemClipboardBackend>();
        } else {
            backend_ = std::make_unique<platform::MemoryClipboardBackend>();
        }
        clip_ = std::make_unique<Clipboard>(*backend_);
    }
    void TearDown() override
    {
        // Leaves nothing behind for later tests; the memory backend needs no such step because it
        // goes away with the fixture.
        if (GetParam() == Kind::System)
            QGuiApplication::clipboard()->clear();
    }
    // Puts foreign contents (another program's text and picture).
    void putForeign(const QImage& image)
    {
        auto data = std::make_unique<QMimeData>();
        data->setText(QStringLiteral("テキスト"));
        data->setImageData(image);
        backend_->replace(std::move(data));
    }

    // Declared before clip_, which is built on it: members are destroyed in reverse order, so the
    // Clipboard goes first.
    std::unique_ptr<platform::ClipboardBackend> backend_;
    std::unique_ptr<Clipboard> clip_;
};

} // namespace

TEST_P(ClipboardKeepsOthers, SettingOneStockKeepsTheOtherStocksAndForeignData)
{
    EXPECT_FALSE(clip_->GetData(QStringLiteral("Rystock01")));

    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    putForeign(image);

    // The length is given because the block starts with a zero byte, where a constructor without
    // it would stop: 2 bytes plus the 10 of the text make 12.
    const QByteArray zero("\x00\x01stock zero", 12);
    const QByteArray two("stock two");
    clip_->SetData(QStringLiteral("Rystock00"), zero);
    clip_->SetData(QStringLiteral("Rystock02"), two);
    clip_->SetData(QStringLiteral("Rystock01"), QByteArray("first"));
    // Setting the same name twice must replace the first block, not add a second one.
    clip_->SetData(QStringLiteral("Rystock01"), QByteArray("second"));

    EXPECT_EQ(clip_->GetData(QStringLiteral("Rystock00")).value_or("missing"), zero);
    EXPECT_EQ(clip_->GetData(QStringLiteral("Rystock01")).value_or("missing"), QByteArray("second"));
    EXPECT_EQ(clip_->GetData(QStringLiteral("Rystock02")).value_or("missing"), two);

    const QMimeData* held = backend_->contents();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->text(), QStringLiteral("テキスト"));
    ASSERT_TRUE(held->hasImage());
    const QImage kept = qvariant_cast<QImage>(held->imageData());
    ASSERT_EQ(kept.size(), image.size());
    EXPECT_EQ(kept.pixel(2, 1), image.pixel(2, 1));
}

TEST_P(ClipboardKeepsOthers, AnEmptyBlockIsStillData)
{
    clip_->SetData(QStringLiteral("Rystock00"), QByteArray());
    // An empty block and a missing one differ in has_value(), so a caller must not take emptiness
    // for absence.
    const auto got = clip_->GetData(QStringLiteral("Rystock00"));
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(got->isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, ClipboardKeepsOthers,
                         ::testing::Values(Kind::System, Kind::Memory),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             // The returned text becomes part of the test's name, where GoogleTest
                             // accepts only letters, digits and underscores.
                             return info.param == Kind::System ? "System" : "Memory";
                         });

TEST(ClipboardSystem, WithoutAGuiApplicationTheClipboardCannotBeReached)
{
    // An application object made by an earlier test stays in the process, and the condition wanted
    // here can then no longer be met.
    if (QCoreApplication::instance() != nullptr)
        GTEST_SKIP() << "an application exists in this process";
    platform::SystemClipboardBackend backend;
    Clipboard clip(backend);
    EXPECT_THROW(clip.GetData(QStringLiteral("Rystock00")), platform::ClipboardError);
    EXPECT_THROW(clip.SetData(QStringLiteral("Rystock00"), QByteArray("x")), platform::ClipboardError);
}

} // namespace clipboard_test
