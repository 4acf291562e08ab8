/*
 * Checks that platform::ProgramFolder() ends in a slash and that scoped overrides of it nest, the
 * end of each scope bringing back the folder in force before it.
 */
#include "platform/program_folder.h"

#include "support/gui_app.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace program_folder_test {

namespace {

TEST(ProgramFolderTest, OverridesNestAndTheSettingsFileBearsTheProgramName)
{
    EnsureGuiApp();
    const QString own = platform::ProgramFolder();
    EXPECT_TRUE(own.endsWith(u'/'));
    QTemporaryDir a, b;
    {
        platform::ProgramFolderOverride first(a.path());
        EXPECT_EQ(platform::ProgramFolder(), a.path() + "/");
        EXPECT_EQ(platform::ProgramFileWithExtension(".ini"),
                  a.path() + "/" + platform::ProgramFileName() + ".ini");
        {
            // This path comes with its slash and the first without; both read back with exactly
            // one.
            platform::ProgramFolderOverride second(b.path() + "/");
            EXPECT_EQ(platform::ProgramFolder(), b.path() + "/");
        }
        EXPECT_EQ(platform::ProgramFolder(), a.path() + "/");
    }
    EXPECT_EQ(platform::ProgramFolder(), own);
    EXPECT_FALSE(platform::IsOnOpticalDisc(a.path()));
}

} // namespace

} // namespace program_folder_test
