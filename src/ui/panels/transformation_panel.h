#pragma once
// The external transformation panel ("外変"): the user chooses a batch file;
// the panel walks the steps its directives ask for (branch menu, range
// selection, point picks, option buttons, option inputs, confirmation),
// writes the exchange file, deletes the selection when the batch asks for
// it, runs the batch program and, once it has ended, appends its result to
// the drawing in the same operation, so that one undo takes the whole
// transformation back.
//
// The program runs while the window goes on: a modal window offers to end
// it, and the canvas and the panel take no input meanwhile. A program that
// cannot start, is ended by the user or leaves no result gives the deleted
// figures back and appends nothing, with a message that says why.

#include "kernel/geometry/points.h"
#include "platform/process_runner.h"
#include "ui/panels/command_panel.h"

#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QComboBox;
class QDialog;
class QLabel;
class QToolButton;

namespace platform {
class ProcessRunner;
}
namespace transform {
class TGaibuhen;
}

namespace ui {

// What of the main window the panel uses beyond every panel's host.
struct TransformationPanelLinks {
    // The window's one directive parser; it outlives the panel.
    transform::TGaibuhen* directives = nullptr;
    // The batch file chooser shown modally over `place`: the chosen file's
    // full path; empty when the user closed it without a choice.
    std::function<QString(QWidget* owner, QRect place)> chooseBatchFile;
};

class TFrame31 : public CommandPanel {
public:
    TFrame31(PanelContext context, TransformationPanelLinks links, QWidget* parent = nullptr);
    ~TFrame31() override;

    // ---- Panel state ----
    int Hani_kazu = 0;   // 1 once the selection step is done
    int si_kazu = 0;     // point prompts shown so far
    int op_kazu = 0;     // option inputs shown so far
    int hm_kazu = 0;     // 1 once the branch menu was shown
    int kBtn_kazu = 0;   // option-button groups shown so far
    int opkaku_kazu = 0; // 1 once the option confirmation was shown
    TpointDblDbl DataHani{};
    QString FF_name;   // the chosen batch file; empty when none
    QString Bstr;      // option prefix of the current button group or input
    QString def_sucth; // default of the current button group or input
    QString optionstr; // the options built so far, each after a blank
    std::array<Tpointdbl, 100> Siteitenza{}; // the picked points by slot (paper mm)
    std::array<bool, 100> Siteiten_ari{};    // whether the slot was picked
    std::array<QString, 10> toridasi;        // the parts of the current button group
    Tpointdbl Genten{};                      // the origin point (paper mm)

    // ---- Controls, by row ----
    // 0 start
    QToolButton* SpeedButton1 = nullptr;  // "外部変形ﾌｧｲﾙを開く"
    QToolButton* SpeedButton13 = nullptr; // "再実行"
    // 1 selection
    QToolButton* SpeedButton11 = nullptr; // "中止"
    QToolButton* SpeedButton3 = nullptr;  // "範囲確定"
    QToolButton* SpeedButton4 = nullptr;  // "線個別選択"
    QToolButton* SpeedButton5 = nullptr;  // "線"
    QToolButton* SpeedButton7 = nullptr;  // "点"
    QToolButton* SpeedButton6 = nullptr;  // "円"
    QToolButton* SpeedButton8 = nullptr;  // "文字"
    QLabel* Label2 = nullptr;             // the selection prompt
    // 2 input
    QToolButton* SpeedButton2 = nullptr; // "中止"
    QLabel* Label1 = nullptr;            // "入力内容"
    QComboBox* ComboBox1 = nullptr;
    // 3 points
    QToolButton* SpeedButton12 = nullptr; // "中止"
    QToolButton* SpeedButton32 = nullptr; // "点指示終了"
    QLabel* Label3 = nullptr;             // the prompt
    // 4 branch menu
    QToolButton* SpeedButton19 = nullptr;  // "中止"
    std::array<QToolButton*, 8> Branch{};  // branches 1 to 8
    // 5 option buttons
    QToolButton* SpeedButton20 = nullptr;  // "中止"
    std::array<QToolButton*, 9> Option{};  // values 1 to 9

    // ---- Handlers (callable without a click) ----
    void SpeedButton1Click();  // open a batch file
    void SpeedButton13Click(); // run the batch again
    void StopClick();          // every "中止"
    void SpeedButton3Click();  // "範囲確定"
    void SpeedButton4Click();  // "線個別選択"
    void BranchClick(int n);   // 1 to 8
    void OptionClick(int v);   // 1 to 9
    void SpeedButton32Click(); // "点指示終了"
    void ComboBox1Enter();     // Enter in the box
    // The step routine: the next stage the directives ask for, or the run.
    void Gaibu_Susumu();
    // The trimmed text between the first "[" and the first "]" after it.
    static QString Kakko_Yomu(const QString& S);
    // Shows the row (0 to 5) alone.
    void Gyou_Hyozi(int row);
    int VisibleRow() const { return row_; }

    bool onNotify(int n) override;

    // While the batch program runs: the window that offers to end it.
    bool Running() const { return static_cast<bool>(runner_); }
    QDialog* WaitWindow() const { return wait_; }
    // Ends the running program (the wait window's button).
    void EndProgram();

protected:
    void Started() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    transform::TGaibuhen& G() const { return *links_.directives; }
    void OpenBatch(bool again);
    void PointPicked();
    void CompleteInput();
    void Run();
    void RunEnded(bool started);
    void GiveBackDeleted();
    // What a run whose program failed tells: its status and the last lines
    // of its error output.
    QString FailedRunMessage(const platform::ProcessRunner::Outcome& outcome) const;
    // The end of a run: the canvas reset and redrawn (the deleted figures
    // given back first when nothing was appended), then `message`.
    void FinishRun(bool giveBack, const QString& message);
    void SetFilterMember(int member, bool on);

    TransformationPanelLinks links_;
    std::array<QWidget*, 6> rows_{};
    int row_ = 0;
    std::unique_ptr<platform::ProcessRunner> runner_;
    QDialog* wait_ = nullptr;
    bool endedByUser_ = false;
    bool repeatOnly_ = false;       // a re-run of "#hr": only when the batch waits for the user
    bool pointModeAfterRun_ = false; // the run began from a confirmed selection
    QString runFolder_;
};

} // namespace ui
