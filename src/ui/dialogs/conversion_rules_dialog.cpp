/*
 * Keeps 120 replacement rules in an editable grid and moves them between rule files, the table
 * lines in Myhenmozi_ and the rule lines in MyMemostr_. Both lists are references to the caller's
 * own, so they must outlive the dialog and every change to them counts at once. After construction
 * the cells are read and written through Cell and SetCell, because the open editor can hold text
 * the grid does not have yet. Closing stores nothing: edits neither registered nor saved are lost.
 */
#include "ui/dialogs/conversion_rules_dialog.h"

#include "commands/text/replace_rules.h"
#include "kernel/strings.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/text_lines_file.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace ui {

namespace {

const QString kRuleFilter = QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ　　[*.txt] (*.txt)");

} // namespace

TFhyoukei2::TFhyoukei2(QWidget* owner, QStringList& Myhenmozi, QStringList& MyMemostr)
    : QDialog(owner), ChooseFile(ShowFileDialog), Myhenmozi_(Myhenmozi), MyMemostr_(MyMemostr)
{
    setWindowTitle(QStringLiteral("変換文字列入力"));
    setSizeGripEnabled(true);
    resize(555, 485);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    MainMenu1 = new QMenuBar(this);
    v->setMenuBar(MainMenu1);
    QMenu* file = MainMenu1->addMenu(QStringLiteral("ファイル(&F)"));
    file->addAction(QStringLiteral("開く(&O)..."), this, [this] { OpenClick(); });
    file->addAction(QStringLiteral("上書き保存(&S)"), this, [this] { SaveClick(); });
    file->addAction(QStringLiteral("名前をつけて保存(&A)..."), this, [this] { SaveAsClick(); });
    file->addAction(QStringLiteral("表ﾃﾞ-ﾀ-初期化(&D)."), this, [this] { ClearTable(); });
    file->addAction(QStringLiteral("登録変換文字初期化(&N)."), this, [this] { ClearRules(); });
    file->addSeparator();
    file->addAction(QStringLiteral("終了(&X)"), this, [this] { close(); });
    MainMenu1->addAction(QStringLiteral("変換文字登録(&z)"), this, [this] { Register(); });
    MainMenu1->addAction(QStringLiteral("終了(&E)"), this, [this] { close(); });
    MainMenu1->addAction(QStringLiteral("登録し変換コマンドに移行(&C)"), this,
                         [this] { RegisterAndGo(); });

    StringGrid1 = new TCtrlGrid(this);
    StringGrid1->SetColCount(3);
    // One row more than the rules, since row 0 holds the titles.
    StringGrid1->SetRowCount(RuleRows + 1);
    StringGrid1->SetColTitles({QStringLiteral("No"), QStringLiteral("変換前文字列"),
                               QStringLiteral("変換後文字列")});
    StringGrid1->SetColWidth(0, 30);
    StringGrid1->SetColWidth(1, 165);
    StringGrid1->SetColWidth(2, 334);
    QFont gridFont(QStringLiteral("ＭＳ Ｐゴシック"));
    gridFont.setPixelSize(15);
    StringGrid1->setFont(gridFont);
    StringGrid1->SetEditing(true);
    Edit1 = new QLineEdit(StringGrid1);
    Edit1->setFrame(false);
    Edit1->setFont(gridFont);
    StringGrid1->Ctrls().Add(-1, -1, Edit1);
    v->addWidget(StringGrid1, 1);
    StatusBar1 = new QStatusBar(this);
    v->addWidget(StatusBar1);

    // The table as the last registration left it; rows it does not reach
    // show only their numbers.
    for (int r = 1; r <= RuleRows; ++r) {
        const QStringList cells = r - 1 < Myhenmozi_.size() ? FromCommaText(Myhenmozi_[r - 1])
                                                            : QStringList();
        if (cells.isEmpty()) {
            StringGrid1->SetCells(0, r, QString::asprintf("%2d", r));
            continue;
        }
        // A stored line of fewer than three pieces leaves its remaining cells empty.
        for (int c = 0; c < 3; ++c)
            StringGrid1->SetCells(c, r, c < cells.size() ? cells[c] : QString());
    }
    StringGrid1->SetCurrent(1, 1);
}

// Ends any input method composition still open in a cell, as the input method is shared by the
// whole application.
TFhyoukei2::~TFhyoukei2() { QGuiApplication::inputMethod()->reset(); }

QString TFhyoukei2::Cell(int col, int row) const
{
    // With the editor on column 1 of row 5, Cell(1, 5) gives the text being typed while Cell(2, 5)
    // still comes from the grid.
    if (StringGrid1->CurrentControl() == Edit1 && StringGrid1->LastCol() == col
        && StringGrid1->LastRow() == row)
        return Edit1->text();
    return StringGrid1->Cells(col, row);
}

void TFhyoukei2::SetCell(int col, int row, const QString& text)
{
    StringGrid1->SetCells(col, row, text);
    // Without this the open editor would keep its old text, and Cell would go on returning that.
    if (StringGrid1->CurrentControl() == Edit1 && StringGrid1->LastCol() == col
        && StringGrid1->LastRow() == row)
        Edit1->setText(text);
}

void TFhyoukei2::OpenClick()
{
    const QString path =
        ChooseTextFile(ChooseFile, this, kRuleFilter, false, QStringLiteral("無題"));
    if (!path.isEmpty())
        OpenFile(path);
}

bool TFhyoukei2::OpenFile(const QString& path)
{
    QStringList lines;
    // A failed read leaves both the table and HozonName untouched.
    if (!ReadTextLinesOrTell(path, lines))
        return false;
    HozonName = path;
    const std::vector<TextReplaceRule> rules = ReadReplaceRules(lines);
    // A file of 130 rules gives its first 120; one of 3 fills rows 1 to 3, and rows 4 to 120 keep
    // what they held.
    const int n = std::min(static_cast<int>(rules.size()), RuleRows);
    for (int i = 0; i < n; ++i) {
        SetCell(1, i + 1, rules[static_cast<size_t>(i)].find);
        SetCell(2, i + 1, rules[static_cast<size_t>(i)].replacement);
    }
    return true;
}

QStringList TFhyoukei2::RuleLines() const
{
    QStringList lines;
    // Rows without a before text are skipped, so gaps are not kept: rules in rows 1 and 4 become
    // the first and second line.
    for (int r = 1; r <= RuleRows; ++r)
        if (!Cell(1, r).isEmpty())
            lines.push_back(ReplaceRuleLine(Cell(1, r), Cell(2, r)));
    return lines;
}

void TFhyoukei2::SaveClick()
{
    if (HozonName.isEmpty())
        SaveAsClick();
    else
        SaveFile(HozonName);
}

void TFhyoukei2::SaveAsClick()
{
    const QString path = ChooseTextFile(ChooseFile, this, kRuleFilter, true, QStringLiteral("無題"));
    // The new name is taken only after a successful write, so a failed one leaves SaveClick aimed
    // at the earlier file.
    if (!path.isEmpty() && SaveFile(path))
        HozonName = path;
}

bool TFhyoukei2::SaveFile(const QString& path) { return WriteTextLinesOrTell(path, RuleLines()); }

void TFhyoukei2::ClearTable()
{
    for (int r = 1; r <= RuleRows; ++r) {
        SetCell(1, r, QString());
        SetCell(2, r, QString());
    }
    // The stored table goes at once too, without a registration; rules already in MyMemostr_ stay.
    Myhenmozi_.clear();
}

void TFhyoukei2::ClearRules() { MyMemostr_.clear(); }

void TFhyoukei2::Register()
{
    Myhenmozi_.clear();
    // Empty rows are stored as well, so that row r is found at index r - 1 when the dialog is next
    // built.
    for (int r = 1; r <= RuleRows; ++r)
        Myhenmozi_.push_back(CommaText({Cell(0, r), Cell(1, r), Cell(2, r)}));
    // Rules are added behind those already there: registering the same table twice lists them
    // twice unless ClearRules runs in between.
    MyMemostr_.append(RuleLines());
}

void TFhyoukei2::RegisterAndGo()
{
    Register();
    // The caller reads this after exec; the other ways of closing leave it false.
    ikou = true;
    close();
}

} // namespace ui
