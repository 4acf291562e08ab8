// The directives of a transformation batch and the comment the batch file
// chooser lists beside it.

#include "exchange/transform/transform_directives.h"

#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace transform_directives_test {

namespace {

using transform::DefaultPointPrompt;

// A batch: the marker line, then the given lines.
QStringList Batch(std::initializer_list<const char*> lines)
{
    // The marker must come first: a batch without one has none of its directives read, and every
    // case built here would then see only zeros.
    QStringList l{QStringLiteral("REM #jw")};
    for (const char* s : lines)
        l.append(QString::fromUtf8(s));
    return l;
}

// The lines of one batch and a check on the parsed object. The check gets it const, so it can look
// at the result but not parse again.
struct DirectiveCase {
    const char* name;
    QStringList lines;
    std::function<void(const TGaibuhen&)> check;
};

TEST(TransformDirectives, EdgeCasesOfTheDirectiveLines)
{
    const DirectiveCase cases[] = {
        {"the remark test ignores case", Batch({"rem #h1"}),
         [](const TGaibuhen& g) { EXPECT_EQ(g.Deta_Sentaku(), 1); }},
        {"directives are case-sensitive", Batch({"REM #H1"}),
         [](const TGaibuhen& g) { EXPECT_EQ(g.Deta_Sentaku(), 0); }},
        {"a line without a remark is not read", Batch({"echo #h1"}),
         [](const TGaibuhen& g) { EXPECT_EQ(g.Deta_Sentaku(), 0); }},
        {"a directive at position 12 is ignored", Batch({"REM        #h1"}),
         [](const TGaibuhen& g) { EXPECT_EQ(g.Deta_Sentaku(), 0); }},
        {"position 10 still counts", Batch({"  REM     #h3  "}),
         [](const TGaibuhen& g) { EXPECT_EQ(g.Deta_Sentaku(), 3); }},
        {"#ht2 deletes and the line goes on", Batch({"REM #ht2 #hr"}),
         [](const TGaibuhen& g) {
             // The digit behind #ht becomes the value, and the rest of the line is searched for
             // further directives. A point or input directive, by contrast, takes the rest of its
             // line as text.
             EXPECT_EQ(g.Sakuzyo_han(), 2);
             EXPECT_EQ(g.kuri_sitei(), 1);
         }},
        {"#hc gives the caption, blanks kept", Batch({"REM #hc 図形を選択して"}),
         [](const TGaibuhen& g) { EXPECT_EQ(g.Komento(), QStringLiteral(" 図形を選択して")); }},
        {"#1 with a prompt", Batch({"REM #1 始点を指示"}),
         [](const TGaibuhen& g) {
             ASSERT_EQ(g.Sitei_kazu(), 1);
             // Slots fill in the order of the file, starting at 0, and SiteitenNo holds the number
             // written in the directive. Slot and number therefore differ: point 1 stands in slot
             // 0.
             EXPECT_EQ(g.SiteitenNo[0], 1);
             // The prompt is all that follows the number, with its leading blank kept.
             EXPECT_EQ(g.Siteitenstr[0], QStringLiteral(" 始点を指示"));
             EXPECT_EQ(g.karisenDasu(), 0);
             EXPECT_EQ(g.Genten_sitei(), 0);
         }},
        {"#2ln picks a line", Batch({"REM #2ln 線を指示"}),
         [](const TGaibuhen& g) {
             ASSERT_EQ(g.Sitei_kazu(), 1);
             EXPECT_EQ(g.SiteitenNo[0], 2);
             // The suffix is taken off before the prompt is stored, while the point number remains
             // a plain 2.
             EXPECT_EQ(g.Siteitenstr[0], QStringLiteral(" 線を指示"));
             EXPECT_EQ(g.karisenDasu(), 2);
         }},
        {"#3 alone has the default prompt", Batch({"REM #3"}),
         [](const TGaibuhen& g) {
             ASSERT_EQ(g.Sitei_kazu(), 1);
             // A directive without text gets a prompt made up from its number, so there is
             // something to show for it.
             EXPECT_EQ(g.Siteitenstr[0],
                       QStringLiteral("No.3 基準点マウス指示 (L)free (R)Read"));
         }},
        {"#1/ draws a temporary line", Batch({"REM #1/ 終点"}),
         [](const TGaibuhen& g) {
             EXPECT_EQ(g.Siteitenstr[0], QStringLiteral(" 終点"));
             // The suffix decides karisenDasu: 0 for a plain point, 1 for "/", 2 for "ln" and 3
             // for "ci".
             EXPECT_EQ(g.karisenDasu(), 1);
         }},
        {"#4ci picks a circle, the last suffix decides", Batch({"REM #1ln a", "REM #4ci b"}),
         [](const TGaibuhen& g) {
             ASSERT_EQ(g.Sitei_kazu(), 2);
             EXPECT_EQ(g.SiteitenNo[1], 4);
             // There is one karisenDasu for the whole batch, not one per point. The "ln" of the
             // first line sets 2 and the "ci" of the second overwrites it with 3.
             EXPECT_EQ(g.karisenDasu(), 3);
         }},
        {"#1ch is a plain point whose prompt begins with ch", Batch({"REM #1ch 文字"}),
         [](const TGaibuhen& g) {
             EXPECT_EQ(g.SiteitenNo[0], 1);
             // Since "ch" is not among the suffixes, its letters stay in the prompt and no blank
             // is put before them.
             EXPECT_EQ(g.Siteitenstr[0], QStringLiteral("ch 文字"));
             EXPECT_EQ(g.karisenDasu(), 0);
         }},
        {"#0 is the origin", Batch({"REM #0 原点", "REM #1 点"}),
         [](const TGaibuhen& g) {
             // The origin takes a slot like any other point, so it counts towards Sitei_kazu. It
             // also sets Genten_sitei, which the plain "#1" case above leaves at 0.
             ASSERT_EQ(g.Sitei_kazu(), 2);
             EXPECT_EQ(g.SiteitenNo[0], 0);
             EXPECT_EQ(g.SiteitenNo[1], 1);
             EXPECT_EQ(g.Genten_sitei(), 1);
         }},
        {"the longest point number wins", Batch({"REM #12 点"}),
         [](const TGaibuhen& g) {
             ASSERT_EQ(g.Sitei_kazu(), 1);
             // "#12" also begins with "#1". Were the shorter number tried first, this would be
             // point 1 with the prompt "2 点".
             EXPECT_EQ(g.SiteitenNo[0], 12);
             EXPECT_EQ(g.Siteitenstr[0], QStringLiteral(" 点"));
         }},
        {"#5# asks for up to five points", Batch({"REM #5#"}),
         [](const TGaibuhen& g) {
             EXPECT_EQ(g.Roop_sitei(), 1);
             EXPECT_EQ(g.Roop_kazu(), 5);
             // One directive fills five slots, numbered 1 to 5, as if five lines without text had
             // been written. Roop_kazu keeps the upper limit apart from the slots.
             ASSERT_EQ(g.Sitei_kazu(), 5);
             for (int k = 0; k < 5; ++k) {
                 EXPECT_EQ(g.SiteitenNo[k], k + 1);
                 EXPECT_EQ(g.Siteitenstr[k], DefaultPointPrompt(k + 1));
             }
         }},
        {"#hm with three parts", Batch({"REM #hm 選択|線|円|"}),
         [](const TGaibuhen& g) {
             EXPECT_EQ(g.Hm_Han(), 3);
             // The first part is everything before the first bar, the remark and the directive
             // included. Code that shows this part has to allow for the "REM #hm " in front.
             EXPECT_EQ(g.Hmstr[0], QStringLiteral("REM #hm 選択"));
             EXPECT_EQ(g.Hmstr[1], QStringLiteral("線"));
             EXPECT_EQ(g.Hmstr[2], QStringLiteral("円"));
             EXPECT_EQ(g.Hmstr[3], QString());
         }},
        {"#hm without a closing bar keeps one part", Batch({"REM #hm 線|円"}),
         [](const TGaibuhen& g) {
             // A part is stored only when a bar closes it. In "線|円" that holds for the first piece
             // alone, so 円 is dropped.
             EXPECT_EQ(g.Hm_Han(), 1);
             EXPECT_EQ(g.Hmstr[1], QString());
         }},
        {"#c is an option input", Batch({"REM #c 半径 [100]/ -r"}),
         [](const TGaibuhen& g) {
             ASSERT_EQ(g.Zikou_kazu(), 1);
             // The text is kept whole, with the default in brackets and the option behind the
             // slash. Zikou_Fep tells the two kinds of input apart: 0 for #c and 1 for #f.
             EXPECT_EQ(g.Zikoustr[0], QStringLiteral(" 半径 [100]/ -r"));
             EXPECT_EQ(g.Zikou_Fep[0], 0);
         }},
        {"#f alone gets the default input text", Batch({"REM #f"}),
         [](const TGaibuhen& g) {
             ASSERT_EQ(g.Zikou_kazu(), 1);
             EXPECT_EQ(g.Zikoustr[0], QStringLiteral("[ESC] コマンド入力->"));
             EXPECT_EQ(g.Zikou_Fep[0], 1);
         }},
        {"#c with && elsewhere is neither input nor confirmation", Batch({"REM #c 入力&&"}),
         [](const TGaibuhen& g) {
             // The "&&" counts as a request to confirm only directly behind "#c". Anywhere later
             // it still keeps the line from being an input, so neither value is set.
             EXPECT_EQ(g.Zikou_kazu(), 0);
             EXPECT_EQ(g.Op_kakinin(), 0);
         }},
        {"#c&& asks to confirm the options", Batch({"REM #c&&"}),
         [](const TGaibuhen& g) {
             EXPECT_EQ(g.Zikou_kazu(), 0);
             EXPECT_EQ(g.Op_kakinin(), 1);
         }},
        {"#k groups, a blank one not counted", Batch({"REM #k 向き|左|右|/ -d", "REM #k  "}),
         [](const TGaibuhen& g) {
             // The second #k holds only blanks and takes no slot. The group that counts is stored
             // with its bars, not yet split into buttons.
             EXPECT_EQ(g.Zikou_Btnkazu(), 1);
             EXPECT_EQ(g.ZikouBtnstr[0], QStringLiteral(" 向き|左|右|/ -d"));
         }},
        {"#e ends the reading", Batch({"REM #e", "REM #h1"}),
         [](const TGaibuhen& g) { EXPECT_EQ(g.Deta_Sentaku(), 0); }},
        {"without the marker nothing is read",
         QStringList{QStringLiteral("REM #h1"), QStringLiteral("REM #1 点")},
         [](const TGaibuhen& g) {
             EXPECT_EQ(g.jwbat_han(), 0);
             EXPECT_EQ(g.Deta_Sentaku(), 0);
             EXPECT_EQ(g.Sitei_kazu(), 0);
         }},
        {"#jww is the marker too",
         QStringList{QStringLiteral("REM #jww"), QStringLiteral("REM #h2")},
         [](const TGaibuhen& g) {
             // The longer marker gives the same value 2 that "#jw" gives in the branch test below.
             EXPECT_EQ(g.jwbat_han(), 2);
             EXPECT_EQ(g.Deta_Sentaku(), 2);
         }},
    };
    for (const DirectiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        TGaibuhen g;
        // setLines parses at once, so the getters can be used directly after it.
        g.setLines(c.lines);
        c.check(g);
    }
}

TEST(TransformDirectives, BranchReadsOnlyItsOwnSectionAndStartsItsSlotsAfresh)
{
    TGaibuhen g;
    // The batch has a menu line and then two sections, opened by "#:1" and "#:2". Point number 1
    // occurs in both, which shows which section a slot was filled from.
    g.setLines(Batch({"REM #hm 選択|線|円|", "REM #:1", "REM #h1", "REM #1 一の点",
                      "REM #2 二の点", "REM #:2", "REM #h3", "REM #1 線の点", "REM #c 値/ -v"}));
    // The whole file first: every branch's points.
    EXPECT_EQ(g.Sitei_kazu(), 3);
    EXPECT_EQ(g.Hm_Han(), 3);

    // Reads the held lines again, now only from "#:2" on. No new setLines is needed before
    // changing the branch.
    g.BatDataBun(2);
    EXPECT_EQ(g.jwbat_han(), 2) << "the marker pass still sees every line";
    EXPECT_EQ(g.Deta_Sentaku(), 3);
    // The menu line stands before the first section and is not part of the branch, so its parts
    // are gone after this call.
    EXPECT_EQ(g.Hm_Han(), 0);
    ASSERT_EQ(g.Sitei_kazu(), 1);
    EXPECT_EQ(g.SiteitenNo[0], 1);
    EXPECT_EQ(g.Siteitenstr[0], QStringLiteral(" 線の点"));
    // Reading the whole file had put point 2 into this slot. The branch has a single point, so a
    // slot that was not emptied first would still show the 2.
    EXPECT_EQ(g.SiteitenNo[1], 0);
    EXPECT_EQ(g.Zikou_kazu(), 1);

    g.BatDataBun(1);
    // The heading "#:2" does not end branch 1. Its own two points and the one of the second
    // section make 3, with its own first.
    EXPECT_EQ(g.Sitei_kazu(), 3) << "branch 1 runs on to the end of the file";
    EXPECT_EQ(g.Siteitenstr[0], QStringLiteral(" 一の点"));
}

TEST(TransformDirectives, LimitsHoldAndClsEmptiesEverything)
{
    QStringList lines{QStringLiteral("REM #jw")};
    // More points and inputs than there are slots, each with its index in the text so that the
    // surviving ones can be recognised.
    for (int i = 0; i < 105; ++i)
        lines.append(QStringLiteral("REM #1 p%1").arg(i));
    for (int i = 0; i < 12; ++i)
        lines.append(QStringLiteral("REM #c in%1").arg(i));
    lines.append(QStringLiteral("REM #hc 選択"));
    lines.append(QStringLiteral("REM #h/ other.bat"));
    TGaibuhen g;
    g.setLines(lines);
    EXPECT_EQ(g.Sitei_kazu(), TGaibuhen::PointSlots);
    // The first ones are kept and the surplus is dropped. Had later points overwritten the last
    // slot, it would hold " p104".
    EXPECT_EQ(g.Siteitenstr[99], QStringLiteral(" p99"));
    EXPECT_EQ(g.Zikou_kazu(), TGaibuhen::OptionSlots);
    EXPECT_EQ(g.Tano_BatMei(), QStringLiteral(" other.bat"));

    // Runs cls on the filled object and on a fresh one, where it must do no harm. The fresh one is
    // deleted at the end of its round, so the checks are EXPECTs: an ASSERT would return before
    // the delete.
    for (TGaibuhen* t : {&g, new TGaibuhen}) {
        t->cls();
        EXPECT_EQ(t->Sitei_kazu(), 0);
        EXPECT_EQ(t->Zikou_kazu(), 0);
        EXPECT_EQ(t->jwbat_han(), 0);
        EXPECT_TRUE(t->Komento().isEmpty());
        EXPECT_TRUE(t->Tano_BatMei().isEmpty());
        EXPECT_TRUE(t->Siteitenstr[0].isEmpty());
        EXPECT_TRUE(t->Zikoustr[0].isEmpty());
        if (t != &g)
            delete t;
    }
    // Since the lines survive cls, the batch can be parsed again without loading it a second time.
    EXPECT_EQ(g.lines().size(), lines.size()) << "cls keeps the lines";
}

TEST(TransformDirectives, BarBunSplitsAtBarsWithinItsRounds)
{
    std::array<QString, 10> parts;
    // Filled beforehand so that an entry the split leaves untouched would show as "old". The empty
    // parts[2] proves that unused entries are cleared.
    parts.fill(QStringLiteral("old"));
    // Pieces are trimmed and a blank one takes no entry: " a " gives "a", " " is skipped, " b "
    // gives "b", and "c" has no bar behind it. Hence the result 2.
    EXPECT_EQ(TGaibuhen::BarBun(QStringLiteral(" a | | b |c"), parts, 9), 2);
    EXPECT_EQ(parts[0], QStringLiteral("a"));
    EXPECT_EQ(parts[1], QStringLiteral("b"));
    EXPECT_EQ(parts[2], QString()) << "the text after the last bar is never stored";
    // More pieces than parts: the split ends with 1.
    EXPECT_EQ(TGaibuhen::BarBun(QStringLiteral("a|b|c|"), std::span(parts).first(2), 1), 1);
    // The panel's split takes High + 1 rounds.
    EXPECT_EQ(TGaibuhen::BarBun(QStringLiteral("a|b|c|"), parts, 1, 2), 1);
    // With the number of rounds limited to two, "a|b|" and "a|" both return 1, so this form of the
    // call does not tell one piece from two. Only text without a bar returns 0.
    EXPECT_EQ(TGaibuhen::BarBun(QStringLiteral("a|b|"), parts, 1, 2), 1);
    EXPECT_EQ(TGaibuhen::BarBun(QStringLiteral("a|"), parts, 1, 2), 1);
    EXPECT_EQ(TGaibuhen::BarBun(QStringLiteral("a"), parts, 1, 2), 0);
}

TEST(TransformDirectives, BatAddReadsCodePage932AndUtf8AndKeepsAllOnFailure)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mirror.sh"));
    {
        // The inner scope closes the file before BatAdd opens it by name.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The directives stand behind the shell's comment sign, so "# REM #1" must read like "REM
        // #1". The interpreter line ahead of the marker is passed over.
        f.write(platform::ToCp932(u"#!/bin/sh\r\n# REM #jw\r\n# REM #1 始点を指示\r\n"));
    }
    TGaibuhen g;
    ASSERT_TRUE(g.BatAdd(path));
    ASSERT_EQ(g.Sitei_kazu(), 1);
    EXPECT_EQ(g.Siteitenstr[0], QStringLiteral(" 始点を指示"));

    // A script written here in UTF-8, without a byte-order mark.
    const QString utf8 = dir.filePath(QStringLiteral("utf8.sh"));
    {
        QFile f(utf8);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // With no mark to announce UTF-8, the encoding has to be found from the bytes. Read as
        // code page 932, the prompt and the comment below would come out garbled.
        f.write(QStringLiteral("# @rem 右へ移動\n# REM #jw\n# REM #2 終点を指示\n").toUtf8());
    }
    TGaibuhen u;
    ASSERT_TRUE(u.BatAdd(utf8));
    EXPECT_EQ(u.Siteitenstr[0], QStringLiteral(" 終点を指示"));
    EXPECT_EQ(transform::BatchFileCommentOf(utf8), QStringLiteral("右へ移動"));

    QString error;
    // A failed load must not touch what is held. The point from mirror.sh is still there, and so
    // are its three lines; the line end after the last one makes no fourth.
    EXPECT_FALSE(g.BatAdd(dir.filePath(QStringLiteral("missing.sh")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(g.Sitei_kazu(), 1);
    EXPECT_EQ(g.lines().size(), 3);
}

TEST(BatchFileComment, CommentOfTheRemarkLines)
{
    // The first remark found gives the comment, so "@rem other" and "@rem later" are never
    // reached. Letter case does not matter, the blanks around the text are trimmed, and no lines
    // at all give an empty comment.
    const struct {
        QStringList lines;
        const char* comment;
    } cases[] = {
        {{QStringLiteral("REM mirror copy"), QStringLiteral("@rem other")}, "mirror copy"},
        {{QStringLiteral("@echo off"), QStringLiteral("@rem mirror copy")}, "mirror copy"},
        {{QStringLiteral("echo remove")}, "remove"},
        {{QStringLiteral("# @REM  回転複写 "), QStringLiteral("@rem later")}, "回転複写"},
        {{QStringLiteral("#!/bin/sh"), QStringLiteral("echo rem"), QStringLiteral("x")}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        // The cases have no names, so their joined lines identify a failure.
        SCOPED_TRACE(c.lines.join(u'|').toStdString());
        EXPECT_EQ(transform::BatchFileComment(c.lines), QString::fromUtf8(c.comment));
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.sh"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The mark must be taken off before the lines are looked at; left in place, it would be part
    // of the first line.
    f.write(QByteArray("\xEF\xBB\xBF") + QStringLiteral("@echo off\n@rem 鏡像\n").toUtf8());
    f.close();
    EXPECT_EQ(transform::BatchFileCommentOf(path), QStringLiteral("鏡像"));
    // A file that cannot be opened gives an empty comment and no error, the same answer as a file
    // without a remark.
    EXPECT_EQ(transform::BatchFileCommentOf(dir.filePath(QStringLiteral("none.sh"))), QString());
}

// A shell script must begin with "#!", so the remark that names it stands on
// its second line, behind the shell's comment sign; a ".bat" keeps the rule
// of its first line.
TEST(BatchFileComment, AShellScriptReadsPastItsInterpreterLine)
{
    QTemporaryDir dir;
    // The ending of the name takes part in the rule, so each text goes to disk under its own name.
    // "mirror2.sh" and "second.bat" both have "REM mirror copy" behind a first line that starts
    // with "#!", but only the first yields it.
    const struct {
        const char* name;
        const char* text;
        const char* comment;
    } cases[] = {
        {"mirror.sh", "#!/bin/sh\n# REM 鏡像複写\n# REM #jw\n", "鏡像複写"},
        {"mirror2.sh", "#!/bin/sh\n#REM mirror copy\n", "mirror copy"},
        {"remark.sh", "#!/bin/sh\n# @rem 右へ移動\n", "右へ移動"},
        {"later.sh", "#!/bin/sh\necho start\n# @rem 回転\n", "回転"},
        {"bare.sh", "# REM 移動\n", "移動"},
        {"none.sh", "#!/bin/sh\necho start\n", ""},
        {"only.sh", "#!/bin/sh\n", ""},
        {"first.bat", "REM mirror copy\r\n", "mirror copy"},
        {"second.bat", "#!x\r\nREM mirror copy\r\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.text);
        // Closed here because BatchFileCommentOf reads the file by its path, and f would otherwise
        // still hold the text in its buffer.
        f.close();
        EXPECT_EQ(transform::BatchFileCommentOf(path), QString::fromUtf8(c.comment));
    }
}

} // namespace

} // namespace transform_directives_test
