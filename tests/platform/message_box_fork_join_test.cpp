/*
 * Checks that message boxes can be recorded and answered without a user, and that work split into
 * numbered parts gives ordered results, passes on exceptions and covers its range exactly.
 */
#include "platform/fork_join.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace message_box_fork_join_test {

using namespace platform;

TEST(MessageBox, RecorderRecordsAndAnswers)
{
    MessageBoxRecorder rec;
    // The answer serves one box only: the first returns No, the second falls back to Yes.
    rec.answerWith(MsgResult::No);
    EXPECT_EQ(MessageDlg(QString::fromUtf8("保存しますか？"), MsgKind::Confirmation, MbYes | MbNo | MbCancel),
              MsgResult::No);
    EXPECT_EQ(MessageDlg("again", MsgKind::Warning, MbYes | MbNo), MsgResult::Yes) << "then the default";
    ShowMessage("done");
    ASSERT_EQ(rec.boxes().size(), 3u);
    EXPECT_EQ(rec.boxes()[0].text, QString::fromUtf8("保存しますか？"));
    EXPECT_EQ(rec.boxes()[1].kind, MsgKind::Warning);
    EXPECT_EQ(rec.boxes()[2].buttons, unsigned(MbOK));
}

TEST(MessageBox, TokensRestoreThePreviousHandler)
{
    MessageBoxRecorder outer;
    {
        // The inner recorder takes over until its scope closes; then boxes reach the outer one
        // again, which must not have seen "inner".
        MessageBoxRecorder inner;
        ShowMessage("inner");
        EXPECT_EQ(inner.boxes().size(), 1u);
    }
    ShowMessage("outer");
    ASSERT_EQ(outer.boxes().size(), 1u);
    EXPECT_EQ(outer.boxes()[0].text, "outer");
}

TEST(ForkJoin, ResultsComeInPartOrder)
{
    const auto r = forkJoinResults<int>(6, [](int p) { return p * p; });
    EXPECT_EQ(r, (std::vector<int>{0, 1, 4, 9, 16, 25}));
    std::atomic<int> sum{0};
    // The single part has p = 0 and adds 1; zero parts must not call the function, or the sum
    // would be 101.
    forkJoin(1, [&](int p) { sum += p + 1; });
    forkJoin(0, [&](int) { sum += 100; });
    EXPECT_EQ(sum.load(), 1);
}

TEST(ForkJoin, ExceptionReachesTheCallerAfterAllParts)
{
    std::atomic<int> ran{0};
    EXPECT_THROW(forkJoin(4,
                          [&](int p) {
                              // Counted before the throw, so part 2 is included in the 4.
                              ++ran;
                              if (p == 2)
                                  throw std::range_error("part 2");
                          }),
                 std::range_error);
    EXPECT_EQ(ran.load(), 4);
}

TEST(ForkJoin, SplitRangeCoversEverythingOnce)
{
    // Counts below 4 leave some parts empty, hence end may equal begin; 5, 6 and 1000003 leave
    // remainders of 1, 2 and 3.
    for (long long count : {0LL, 1LL, 5LL, 6LL, 1000003LL}) {
        long long next = 0;
        for (int p = 0; p < 4; ++p) {
            const PartRange r = splitRange(count, 4, p);
            EXPECT_EQ(r.begin, next);
            EXPECT_GE(r.end, r.begin);
            next = r.end;
        }
        EXPECT_EQ(next, count);
    }
}

} // namespace message_box_fork_join_test
