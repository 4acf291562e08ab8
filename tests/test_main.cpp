// The start of every test program. The cases are written for one platform,
// one screen, one locale, the data of this source tree and the names the
// program's own start gives the application; they get them here, whoever
// starts the program, from whatever folder and desktop, so that a case
// passes alone, in any order and under CTest alike.
//
// The cases run on the offscreen platform, whatever platform the desktop
// session names for its own programs. To watch them on a display, name the
// platform in RYCAD_TEST_PLATFORM (e.g. RYCAD_TEST_PLATFORM=xcb): the cases
// that check sizes and places on the screen then see the real screen.

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RYCAD_TEST_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(RYCAD_TEST_ADDRESS_SANITIZER)
#include <sanitizer/lsan_interface.h>

// What the sanitized programs let pass, read before the first case runs, so
// that a program's exit status is its cases' own whoever starts it and
// however (a suppression file named in the environment is read as well).
// Only the system's libraries are named, never a library or a function of
// ours: a leak of our code still fails the program.
//
// On a display (RYCAD_TEST_PLATFORM=xcb) the D-Bus library keeps a buffer
// of its connection to the session bus to the end of the process; the
// stack of that allocation ends in the library, so its name is all there
// is to match.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

// With strict_string_checks (as ./rycad.sh runs the tests), the keyboard
// library of the X11 platform copies a name that ends the display server's
// reply with strndup and its length, with no zero after it: strndup reads
// no further than the length, but the strict check reads on to a zero and
// reports an overflow.
extern "C" const char* __asan_default_suppressions()
{
    return "interceptor_via_lib:libxkbcommon-x11.so\n";
}
#endif

namespace {

// Settings of a desktop session that change what a window shows: the look,
// the scale of a pixel and the size of the fonts.
constexpr const char* kDesktopLooks[] = {
    "QT_QPA_PLATFORMTHEME",        "QT_STYLE_OVERRIDE",
    "QT_SCALE_FACTOR",             "QT_SCREEN_SCALE_FACTORS",
    "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING",
    "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_FONT_DPI",
    "QT_USE_PHYSICAL_DPI",
};

const QString kApplicationName = QStringLiteral("RyCAD");

std::vector<std::string_view> Split(std::string_view text, char at)
{
    std::vector<std::string_view> parts;
    for (size_t from = 0;;) {
        const size_t end = text.find(at, from);
        parts.push_back(text.substr(from, end == std::string_view::npos ? end : end - from));
        if (end == std::string_view::npos)
            return parts;
        from = end + 1;
    }
}

// A pattern of a case filter: '*' stands for any text, '?' for one character.
bool Matches(std::string_view pattern, std::string_view name)
{
    if (pattern.empty())
        return name.empty();
    if (pattern.front() == '*')
        return Matches(pattern.substr(1), name) ||
               (!name.empty() && Matches(pattern, name.substr(1)));
    if (name.empty() || (pattern.front() != '?' && pattern.front() != name.front()))
        return false;
    return Matches(pattern.substr(1), name.substr(1));
}

bool MatchesAny(std::string_view patterns, std::string_view name)
{
    for (std::string_view p : Split(patterns, ':'))
        if (Matches(p, name))
            return true;
    return false;
}

// Whether the case runs under a filter such as "A.*:B.c-B.d" (the patterns
// after the first '-' are left out; no pattern before it takes every case).
bool Selected(std::string_view filter, std::string_view name)
{
    const size_t minus = filter.find('-');
    const std::string_view taken = filter.substr(0, minus);
    if (!taken.empty() && !MatchesAny(taken, name))
        return false;
    return minus == std::string_view::npos || !MatchesAny(filter.substr(minus + 1), name);
}

// True when the cases this run takes are all cases of the smallest screen,
// and there is one at least. A run that mixes them with others takes the
// desktop's screen, on which the small screen's cases skip themselves.
bool OnlySmallScreenCasesRun()
{
    const std::string_view small = RYCAD_SMALL_SCREEN_CASES;
    if (small.empty())
        return false;
    const std::string filter = GTEST_FLAG_GET(filter);
    const bool disabledToo = GTEST_FLAG_GET(also_run_disabled_tests);
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    int taken = 0;
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo& info = *suite.GetTestInfo(t);
            const std::string name = std::string(info.test_suite_name()) + '.' + info.name();
            const bool disabled = std::string_view(info.test_suite_name()).starts_with("DISABLED_") ||
                                  std::string_view(info.name()).starts_with("DISABLED_");
            if ((disabled && !disabledToo) || !Selected(filter, name))
                continue;
            if (!MatchesAny(small, name))
                return false;
            ++taken;
        }
    }
    return taken > 0;
}

// The offscreen platform on the screen of a desktop, or of the smallest
// screen, as the cases were written for, with none of the desktop's looks;
// or the platform named for watching the cases.
void UseTheTestScreen(bool small)
{
    for (const char* look : kDesktopLooks)
        unsetenv(look);
    const char* watched = std::getenv("RYCAD_TEST_PLATFORM");
    const std::string platform =
        watched && *watched ? std::string(watched)
                            : std::string("offscreen:configfile=") + RYCAD_TEST_DATA_DIR +
                                  (small ? "/small_screen.json" : "/desktop_screen.json");
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
}

// The cases are written for the C locale: its way of writing numbers, and
// the fonts it chooses for a text. A desktop's own locale is not theirs (a
// Japanese one chooses other fonts for the same text and so other widths
// and pixels, a German one writes a decimal comma).
void UseTheTestLocale()
{
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("LANGUAGE");
}

// The names app/main.cpp gives the application. The main window changes the
// display name to the drawing's; every case starts from these again.
void NameTheApplication()
{
    QCoreApplication::setApplicationName(kApplicationName);
    QGuiApplication::setApplicationDisplayName(kApplicationName);
}

// Every case starts as the first would: with the application's names, no
// mouse button held down by a press an earlier case left unreleased, and
// the pointer where it was when the first case began (the pop-ups that open
// at the pointer are placed from it).
class EachCaseAsTheFirst : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        NameTheApplication();
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return;
        ReleaseHeldButtons();
        if (!pointerAtStart_)
            pointerAtStart_ = QCursor::pos();
        else if (QCursor::pos() != *pointerAtStart_)
            QCursor::setPos(*pointerAtStart_);
    }

    // A held button makes the next case's clicks and moves drags, both as
    // the test library sends them and as the application takes them; it is
    // let go on a window of no case's, as a user would let go of it.
    static void ReleaseHeldButtons()
    {
        const Qt::MouseButtons held = QGuiApplication::mouseButtons() | QTestPrivate::qtestMouseButtons;
        if (held == Qt::NoButton)
            return;
        QWindow aside;
        for (const Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton,
                                        Qt::BackButton, Qt::ForwardButton})
            if (held.testFlag(b))
                QTest::mouseRelease(&aside, b);
        QTestPrivate::qtestMouseButtons = Qt::NoButton;
    }

    std::optional<QPoint> pointerAtStart_;
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    UseTheTestLocale();
    UseTheTestScreen(OnlySmallScreenCasesRun());
    NameTheApplication();
    ::testing::UnitTest::GetInstance()->listeners().Append(new EachCaseAsTheFirst);
    return RUN_ALL_TESTS();
}
