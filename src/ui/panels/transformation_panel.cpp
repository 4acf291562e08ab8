#include "ui/panels/transformation_panel.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/transform/transform_commit.h"
#include "exchange/transform/exchange_file_writer.h"
#include "exchange/transform/exchange_result_reader.h"
#include "exchange/transform/transform_directives.h"
#include "kernel/format.h"
#include "kernel/strings.h"
#include "model/tdrawinp.h"
#include "model/undo.h"
#include "platform/message_box.h"
#include "platform/process_runner.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/panel_tools.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace ui {

namespace {

constexpr int kRowStart = 0, kRowSelection = 1, kRowInput = 2, kRowPoints = 3, kRowBranch = 4,
              kRowOptions = 5;

// The window shown while the batch program runs: the window behind takes no
// input, and its one button ends the program. Closing it any other way
// would leave the program running with the drawing open to edits, so it
// stays until the program has ended.
class ProgramWaitWindow : public QDialog {
public:
    ProgramWaitWindow(QWidget* owner, std::function<void()> end) : QDialog(owner)
    {
        setObjectName(QStringLiteral("TransformationWait"));
        setWindowTitle(QStringLiteral("外部変形"));
        setWindowModality(Qt::ApplicationModal);
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
        auto* v = new QVBoxLayout(this);
        v->addWidget(new QLabel(QStringLiteral("外部変形プログラムの終了を待っています。"), this));
        EndButton = new QPushButton(QStringLiteral("プログラムを終了"), this);
        v->addWidget(EndButton, 0, Qt::AlignHCenter);
        connect(EndButton, &QPushButton::clicked, this, std::move(end));
    }
    QPushButton* EndButton = nullptr;

protected:
    void reject() override {}
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

// The position (1-based, 0 when absent) of the first "/".
int SlashAt(const QString& t) { return static_cast<int>(t.indexOf(u'/')) + 1; }

// Whether the batch asks the user for anything before its run: a repeated
// batch that asks nothing would run itself again without end.
bool WaitsForUser(const transform::TGaibuhen& g)
{
    return g.Hm_Han() != 0 || g.Deta_Sentaku() != 0 || g.Sitei_kazu() > 0 ||
           g.Zikou_Btnkazu() > 0 || g.Zikou_kazu() > 0 || g.Op_kakinin() == 1;
}

bool IsWindowsBatch(const QString& path)
{
    return path.endsWith(QLatin1String(".bat"), Qt::CaseInsensitive);
}

void ShowError(const QString& text)
{
    platform::MessageDlg(text, platform::MsgKind::Error, platform::MbOK);
}

} // namespace

TFrame31::TFrame31(PanelContext context, TransformationPanelLinks links, QWidget* parent)
    : CommandPanel(std::move(context), parent), links_(std::move(links))
{
    setObjectName(QStringLiteral("TFrame31"));
    auto* strip = new QHBoxLayout(this);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);
    for (QWidget*& row : rows_) {
        row = new QWidget(this);
        auto* l = new QHBoxLayout(row);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(1);
        strip->addWidget(row);
    }
    strip->addStretch();
    auto add = [this](int row, QWidget* w) {
        rows_[static_cast<size_t>(row)]->layout()->addWidget(w);
        return w;
    };
    auto button = [&](int row, QStringView caption, auto slot) {
        QToolButton* b = MakeToolButton(rows_[static_cast<size_t>(row)], caption, caption);
        add(row, b);
        connect(b, &QToolButton::clicked, this, slot);
        return b;
    };
    auto stop = [&](int row) { return button(row, u"中止", [this] { StopClick(); }); };

    SpeedButton1 = button(kRowStart, u"外部変形ﾌｧｲﾙを開く", [this] { SpeedButton1Click(); });
    SpeedButton13 = button(kRowStart, u"再実行", [this] { SpeedButton13Click(); });
    SpeedButton13->setEnabled(false);

    SpeedButton11 = stop(kRowSelection);
    SpeedButton3 = button(kRowSelection, u"範囲確定", [this] { SpeedButton3Click(); });
    SpeedButton4 = button(kRowSelection, u"線個別選択", [this] { SpeedButton4Click(); });
    auto toggle = [&](QStringView caption, int member) {
        QToolButton* b = button(kRowSelection, caption, [] {});
        b->setCheckable(true);
        connect(b, &QToolButton::toggled, this,
                [this, member](bool down) { SetFilterMember(member, down); });
        return b;
    };
    SpeedButton5 = toggle(u"線", SakSen);
    SpeedButton7 = toggle(u"点", SakTen);
    SpeedButton6 = toggle(u"円", SakEn);
    SpeedButton8 = toggle(u"文字", SakMozi);
    Label2 = new QLabel(QStringLiteral("図形を選択"), rows_[kRowSelection]);
    add(kRowSelection, Label2);

    SpeedButton2 = stop(kRowInput);
    Label1 = new QLabel(QStringLiteral("入力内容"), rows_[kRowInput]);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    add(kRowInput, Label1);
    ComboBox1 = new QComboBox(rows_[kRowInput]);
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMinimumWidth(200);
    ComboBox1->installEventFilter(this);
    ComboBox1->lineEdit()->installEventFilter(this);
    add(kRowInput, ComboBox1);

    SpeedButton12 = stop(kRowPoints);
    SpeedButton32 = button(kRowPoints, u"点指示終了", [this] { SpeedButton32Click(); });
    SpeedButton32->hide();
    Label3 = new QLabel(rows_[kRowPoints]);
    add(kRowPoints, Label3);

    SpeedButton19 = stop(kRowBranch);
    for (int n = 1; n <= 8; ++n)
        Branch[static_cast<size_t>(n - 1)] =
            button(kRowBranch, QString::number(n), [this, n] { BranchClick(n); });

    SpeedButton20 = stop(kRowOptions);
    for (int v = 1; v <= 9; ++v)
        Option[static_cast<size_t>(v - 1)] =
            button(kRowOptions, QString::number(v), [this, v] { OptionClick(v); });

    Gyou_Hyozi(kRowStart);
}

TFrame31::~TFrame31()
{
    // A program still running is left to run; its result is not awaited.
    delete wait_;
}

void TFrame31::Started()
{
    if (TcadBox* box = Context().canvas)
        box->FButonType = dtNo;
    InstallHook();
}

void TFrame31::Gyou_Hyozi(int row)
{
    row_ = row;
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r)
        rows_[static_cast<size_t>(r)]->setVisible(r == row);
    FitToStrip(*this);
}

QString TFrame31::Kakko_Yomu(const QString& S)
{
    const QString t = Trim(S);
    const qsizetype open = t.indexOf(u'[');
    if (open < 0)
        return {};
    const qsizetype close = t.indexOf(u']', open + 1);
    if (close < 0)
        return {};
    return Trim(t.mid(open + 1, close - open - 1));
}

void TFrame31::SetFilterMember(int member, bool on)
{
    if (TcadBox* box = Context().canvas)
        box->SunPo.SyoukyoTyp.set(static_cast<size_t>(member), on);
}

// ---- Opening and re-running ----

void TFrame31::SpeedButton1Click()
{
    if (Running() || !links_.chooseBatchFile)
        return;
    QRect place;
    if (QWidget* canvas = Context().host.canvasWidget) {
        const QPoint topLeft = canvas->mapToGlobal(QPoint(0, 0));
        place = QRect(topLeft, QSize(canvas->width(), std::max(0, canvas->height() - 4)));
    }
    const QString chosen = links_.chooseBatchFile(this, place);
    FF_name = chosen;
    if (chosen.isEmpty())
        return;
    OpenBatch(false);
}

void TFrame31::SpeedButton13Click()
{
    if (Running() || FF_name.isEmpty())
        return;
    OpenBatch(true);
}

void TFrame31::OpenBatch(bool again)
{
    // The Linux form of a batch file is a shell script; a Windows batch
    // file has no program here to run it.
    if (IsWindowsBatch(FF_name)) {
        ShowError(Format("%s\nバッチファイル（*.bat）はこのシステムでは実行できません。"
                         "シェルスクリプト（*.sh）を選んでください。",
                         FF_name));
        FF_name.clear();
        SpeedButton13->setEnabled(false);
        return;
    }
    transform::TGaibuhen& g = G();
    g.cls();
    QString error;
    if (!g.BatAdd(FF_name, &error)) {
        ShowError(Format("外部変形ファイル %s を読み込めませんでした。\n%s", FF_name, error));
        FF_name.clear();
        SpeedButton13->setEnabled(false);
        return;
    }
    if (again && repeatOnly_ && !WaitsForUser(g)) {
        repeatOnly_ = false;
        return;
    }
    repeatOnly_ = false;
    Hani_kazu = si_kazu = op_kazu = kBtn_kazu = opkaku_kazu = hm_kazu = 0;
    Genten = {0, 0};
    optionstr.clear();
    for (QString& t : toridasi)
        t.clear();
    Siteitenza.fill({0, 0});
    Siteiten_ari.fill(false);
    Gaibu_Susumu();
}

// ---- The steps ----

void TFrame31::Gaibu_Susumu()
{
    TcadBox* box = Context().canvas;
    if (!box || !links_.directives)
        return;
    transform::TGaibuhen& g = G();
    // 0.
    box->FGkasen = g.karisenDasu();
    // 1. Branch menu.
    if (g.Hm_Han() != 0 && hm_kazu == 0) {
        hm_kazu = 1;
        Gyou_Hyozi(kRowBranch);
        for (int n = 1; n <= 8; ++n) {
            QToolButton* b = Branch[static_cast<size_t>(n - 1)];
            const QString& caption = g.Hmstr[static_cast<size_t>(n)];
            b->setText(caption);
            b->setVisible(n == 1 || !caption.isEmpty());
        }
        FitToStrip(*this);
        return;
    }
    // 2. Selection.
    if (g.Deta_Sentaku() != 0 && Hani_kazu == 0) {
        Label2->setText(g.Komento());
        Gyou_Hyozi(kRowSelection);
        Hani_kazu = 1;
        box->FButonType = dtHaniGaibu;
        TSyoukyoTyp& f = box->SunPo.SyoukyoTyp;
        switch (g.Deta_Sentaku()) {
        case 1: case 2: case 5:
            for (QToolButton* b : {SpeedButton5, SpeedButton7, SpeedButton6, SpeedButton8}) {
                const QSignalBlocker quiet(b);
                b->setChecked(true);
            }
            f.set();
            f.reset(SakNanameSen);
            f.reset(SakMoziMei);
            break;
        case 3:
            for (QToolButton* b : {SpeedButton5, SpeedButton7, SpeedButton6}) {
                const QSignalBlocker quiet(b);
                b->setChecked(false);
            }
            {
                const QSignalBlocker quiet(SpeedButton8);
                SpeedButton8->setChecked(true);
            }
            f.set();
            for (int m : {SakTen, SakSen, SakEn, SakNanameSen, SakMoziMei})
                f.reset(static_cast<size_t>(m));
            break;
        default: break;
        }
        return;
    }
    // 3. No selection.
    if (g.Deta_Sentaku() == 0 && Hani_kazu == 0) {
        Hani_kazu = 1;
        box->FButonType = dttenGaibuopt;
    }
    // 4. Points.
    if (g.Sitei_kazu() > 0 && si_kazu <= g.Sitei_kazu()) {
        SpeedButton32->setVisible(g.Roop_sitei() != 0);
        if (si_kazu == 0) {
            box->FButonType = dttenGaibuopt;
            Label3->setText(g.Siteitenstr[0]);
            Gyou_Hyozi(kRowPoints);
            si_kazu = 1;
            return;
        }
        const Tpointdbl p = box->SunPo.Enc_za;
        if (g.Genten_sitei() == 1) {
            Genten = p;
            g.setGenten_sitei(2);
        }
        const auto slot = static_cast<size_t>(si_kazu - 1);
        if (slot < Siteitenza.size()) {
            Siteitenza[slot] = p;
            Siteiten_ari[slot] = true;
        }
        if (si_kazu < transform::TGaibuhen::PointSlots)
            Label3->setText(g.Siteitenstr[static_cast<size_t>(si_kazu)]);
        ++si_kazu;
        if (si_kazu <= g.Sitei_kazu())
            return;
        FocusCanvas();
    }
    // 5. Option buttons.
    if (kBtn_kazu < g.Zikou_Btnkazu()) {
        const QString t = g.ZikouBtnstr[static_cast<size_t>(kBtn_kazu)];
        transform::TGaibuhen::BarBun(t, toridasi, 9, 10);
        def_sucth = Kakko_Yomu(t);
        Bstr = t.mid(SlashAt(t) + 1);
        ++kBtn_kazu;
        Gyou_Hyozi(kRowOptions);
        Option[0]->setText(toridasi[1]);
        for (int v = 2; v <= 9; ++v) {
            QToolButton* b = Option[static_cast<size_t>(v - 1)];
            const QString& caption = toridasi[static_cast<size_t>(v)];
            b->setText(caption);
            b->setVisible(!caption.isEmpty());
        }
        FitToStrip(*this);
        return;
    }
    // 6. Option inputs.
    if (op_kazu < g.Zikou_kazu()) {
        const QString t = g.Zikoustr[static_cast<size_t>(op_kazu)];
        const int p = SlashAt(t);
        ComboBox1->setEditText(QString());
        Label1->setText(p > 0 ? t.left(p - 1) : QString());
        def_sucth = Kakko_Yomu(t);
        Bstr = t.mid(p + 1);
        Gyou_Hyozi(kRowInput);
        ComboBox1->setFocus();
        ++op_kazu;
        return;
    }
    // 7. Confirmation.
    if (g.Op_kakinin() == 1 && opkaku_kazu == 0) {
        ComboBox1->setEditText(optionstr);
        Gyou_Hyozi(kRowInput);
        Label1->setText(QStringLiteral("起動時のオプションの確認追加"));
        ComboBox1->setFocus();
        opkaku_kazu = 1;
        return;
    }
    // 8.
    Run();
}

void TFrame31::BranchClick(int n)
{
    optionstr = QLatin1Char(' ') + QString::number(n);
    G().BatDataBun(static_cast<uint8_t>(n));
    si_kazu = 0;
    Gaibu_Susumu();
}

void TFrame31::OptionClick(int v)
{
    optionstr += QLatin1Char(' ') + Bstr + QString::number(v);
    Gaibu_Susumu();
}

void TFrame31::CompleteInput()
{
    if (opkaku_kazu != 0) {
        optionstr = ComboBox1->currentText();
    } else {
        const QString text = ComboBox1->currentText();
        optionstr += QLatin1Char(' ') + Bstr +
                     (text.isEmpty() && !def_sucth.isEmpty() ? def_sucth : text);
    }
    Gaibu_Susumu();
}

void TFrame31::ComboBox1Enter() { CompleteInput(); }

void TFrame31::PointPicked()
{
    if (opkaku_kazu != 0 || op_kazu != 0) {
        CompleteInput();
        return;
    }
    // A pick while a button group is shown adds nothing.
    if (kBtn_kazu != 0)
        return;
    Gaibu_Susumu();
}

bool TFrame31::onNotify(int n)
{
    if (Running())
        return true;
    switch (n) {
    case canvas_notice::PointPlaced: PointPicked(); return true;
    case canvas_notice::AreaConfirmed: SpeedButton3Click(); return true;
    default: return false;
    }
}

void TFrame31::SpeedButton3Click()
{
    TcadBox* box = Context().canvas;
    Gaibu_Susumu();
    if (!box)
        return;
    if (Running())
        pointModeAfterRun_ = true;
    else
        box->FButonType = dttenGaibuopt;
}

void TFrame31::StopClick()
{
    // The canvas mode, the counters and the options stay as they are.
    Gyou_Hyozi(kRowStart);
}

void TFrame31::SpeedButton4Click()
{
    if (TcadBox* box = Context().canvas)
        Popups().PenTypeFilter(this, *box, QCursor::pos() + QPoint(0, 18));
}

void TFrame31::SpeedButton32Click()
{
    G().setSitei_kazu(static_cast<uint8_t>(std::max(0, si_kazu - 1)));
    Gaibu_Susumu();
}

// ---- The run ----

void TFrame31::Run()
{
    TcadBox& box = *Context().canvas;
    Tdrawinp& store = *box.MyDraw1;
    transform::TGaibuhen& g = G();
    // 1.
    Gyou_Hyozi(kRowStart);
    runFolder_ = QFileInfo(FF_name).absolutePath();
    // 2.
    const Rpapa& paper = box.Fpapa[std::min<size_t>(box.FPapa_No, box.Fpapa.size() - 1)];
    DataHani = {0, 0, paper.w, paper.h};
    {
        transform::TGaiwrite writer(runFolder_);
        if (!writer.G_Write(store.Fdata, store.FStrList, store.FCopydata, store.FDDStrList,
                            box.FMyMoziRetu, box.FGrupe_Scale, 0, box.FWriteGrupe_No,
                            box.FWriteReiya_No, box.FPencol, box.FPentyp, box.FMozi_No, DataHani,
                            Genten, g.SiteitenNo, Siteitenza, Siteiten_ari, g.karisenDasu(),
                            g.jwbat_han())) {
            ShowError(Format("外部変形ファイル %s を書き込めませんでした。\n%s",
                             writer.fullPath(), writer.errorString()));
            return;
        }
    }
    // 3.
    GaibuHani_kakutei(box, g.Sakuzyo_han());
    // 4. The shell runs the script with the options as its arguments, in
    // the script's folder; no shell reads the options themselves.
    QStringList arguments{FF_name};
    arguments += QProcess::splitCommand(optionstr);
    endedByUser_ = false;
    runner_ = platform::ProcessRunner::Make();
    // 5. The end comes through the event loop, never inside this step.
    wait_ = new ProgramWaitWindow(window(), [this] { EndProgram(); });
    wait_->open();
    runner_->start(QStringLiteral("/bin/sh"), arguments, runFolder_, [this](bool started) {
        QMetaObject::invokeMethod(this, [this, started] { RunEnded(started); },
                                  Qt::QueuedConnection);
    });
}

void TFrame31::EndProgram()
{
    if (!runner_ || !runner_->running())
        return;
    endedByUser_ = true;
    runner_->end();
}

void TFrame31::RunEnded(bool started)
{
    if (wait_) {
        wait_->hide();
        wait_->deleteLater();
        wait_ = nullptr;
    }
    const platform::ProcessRunner::Outcome outcome =
        runner_ ? runner_->outcome() : platform::ProcessRunner::Outcome{};
    runner_.reset();
    TcadBox& box = *Context().canvas;
    if (!started) {
        FinishRun(true, Format("外部変形プログラム %s を起動できませんでした。\n%s", FF_name,
                               QString::fromUtf16(transform::NotRunMessage)));
        return;
    }
    if (endedByUser_) {
        FinishRun(true, QStringLiteral("外部変形プログラムを終了しました。\n") +
                            QString::fromUtf16(transform::NotRunMessage));
        return;
    }
    // A program that failed says so by its status, whatever it left in the
    // exchange file: what it wrote there is not taken for a result.
    if (outcome.failed()) {
        FinishRun(true, FailedRunMessage(outcome));
        return;
    }
    // 6. The whole result is read and checked before anything is added.
    transform::TGaiYomu reader(box.FWriteGrupe_No, box.FWriteReiya_No, box.FPentyp, box.FPencol,
                               box.FPencol, box.FMozi_No, box.FGrupe_Scale, runFolder_, Genten);
    switch (reader.G_Yomu()) {
    case transform::TGaiYomu::Yomu::Read: break;
    case transform::TGaiYomu::Yomu::NotRun: // the reader has said so
        FinishRun(true, {});
        return;
    case transform::TGaiYomu::Yomu::Unreadable:
        FinishRun(true, Format("外部変形の結果を読み込めませんでした。\n%s", reader.errorString()));
        return;
    }
    QString failure;
    try {
        for (const RGdata& d : reader.MyGdata) {
            switch (d.Dtyp) {
            case 0: box.SenGaibuAdd(d.x1, d.y1, d.x2, d.y2, d.col, d.typ, 1); break;
            case 1:
                box.EnGaibuAdd(d.x1, d.y1, d.r, d.henpei, d.kaisikaku, d.syurokaku, d.katamuki,
                               d.col, d.typ, 1);
                break;
            case 2: box.TenGaibuAdd(d.x1, d.y1, d.col, d.typ, 1); break;
            case 3: box.MoziGaibuAdd(d.x1, d.y1, d.katamuki, d.str, d.MoziNo, 0); break;
            case 4: box.MoziGaibuAdd(d.x1, d.y1, d.katamuki, d.str, d.MoziNo, 1); break;
            default: break;
            }
        }
    } catch (const std::exception& e) {
        // The figures added so far stay in the operation one undo takes back.
        failure = QString::fromUtf8(e.what());
    }
    FinishRun(false, failure);
    // The lines of numbers no drawing holds were left out: the rest came in.
    if (failure.isEmpty() && reader.leftOut > 0)
        box.CornerNotice(QStringLiteral("読み込めなかった行 %1").arg(reader.leftOut));
}

QString TFrame31::FailedRunMessage(const platform::ProcessRunner::Outcome& outcome) const
{
    QString text = outcome.signalled
                       ? Format("外部変形プログラム %s は異常終了しました。", QFileInfo(FF_name).fileName())
                       : Format("外部変形プログラム %s は終了コード %s で終了しました。",
                                QFileInfo(FF_name).fileName(), QString::number(outcome.exitStatus));
    text += u'\n' + QString::fromUtf16(transform::NotRunMessage);
    // The last lines the program wrote to its error output, as many as a
    // box on the smallest screen shows, each cut to a readable width.
    constexpr qsizetype kLines = 8, kWidth = 100;
    QStringList lines = outcome.errorTail.split(u'\n', Qt::SkipEmptyParts);
    if (lines.size() > kLines)
        lines = lines.mid(lines.size() - kLines);
    if (!lines.isEmpty())
        text += u'\n';
    for (QString& l : lines) {
        l = l.trimmed();
        if (l.size() > kWidth)
            l = l.left(kWidth - 1) + u'…';
        text += u'\n' + l;
    }
    return text;
}

void TFrame31::GiveBackDeleted()
{
    Tdrawinp& store = *Context().canvas->MyDraw1;
    // Nothing was deleted: the operation before stays the one undo takes.
    if (store.OperationPending()) {
        store.DropPendingOperation();
        return;
    }
    if (store.FDdata.Count() == 0)
        return;
    // The deleted figures come back as the selection they were; the
    // journal forgets them, so an undo cannot delete them again.
    UndoJournal(store, FlgMarked);
    store.Dcls();
}

void TFrame31::FinishRun(bool giveBack, const QString& message)
{
    TcadBox& box = *Context().canvas;
    // 7. The cancel first: in the range mode it would take the marks of
    // the figures given back.
    box.All_Esc(false);
    box.M_button = box.S_button = _M_button::none;
    if (giveBack)
        GiveBackDeleted();
    box.Paint_original(false);
    if (Context().host.refreshLayerBar)
        Context().host.refreshLayerBar();
    else
        RecountWriteLayer();
    if (pointModeAfterRun_) {
        pointModeAfterRun_ = false;
        box.FButonType = dttenGaibuopt;
    }
    // Said once the drawing shows what is left.
    if (!message.isEmpty())
        ShowError(message);
    // 8.
    SpeedButton13->setEnabled(!FF_name.isEmpty());
    if (links_.directives && G().kuri_sitei() != 0 && !FF_name.isEmpty()) {
        repeatOnly_ = true;
        OpenBatch(true);
    }
}

bool TFrame31::eventFilter(QObject* watched, QEvent* e)
{
    // The input box shows no edit menu on a right click, as no value box of
    // the panels does.
    if ((watched == ComboBox1 || watched == ComboBox1->lineEdit()) && e->type() == QEvent::ContextMenu)
        return true;
    if ((watched == ComboBox1 || watched == ComboBox1->lineEdit()) && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ComboBox1Enter();
            return true;
        }
        if (MovesToCanvas(key)) {
            FocusCanvas();
            return true;
        }
    }
    return CommandPanel::eventFilter(watched, e);
}

} // namespace ui
