#pragma once
// What the basic-settings dialog works on: the places it is filled from and
// applies to, and the working copy its pages share until OK. The pages keep
// every other value in their own controls.

#include "model/document_settings.h"
#include "model/settings_record.h"
#include "model/text_style.h"

#include <QString>

#include <array>
#include <cstdint>

class QWidget;
class TcadBox;

namespace model {
struct OlderBasicSettings;
struct ProgramRecords;
}

namespace ui {

struct MainWindowFields;

struct BasicSettingsWork {
    BasicSettingsWork(MainWindowFields& w, TcadBox& c, model::ProgramRecords& r)
        : window(w), canvas(c), records(r)
    {
    }

    // Sources of the fill and targets of the apply: the main window's record
    // (`sd`, `pen_w`, `ppen_wno`, `Syo_Papano`, `t_time`), its canvas and the
    // program-wide option records.
    MainWindowFields& window;
    TcadBox& canvas;
    model::ProgramRecords& records;

    // The working copy.
    TRRmoziretu2 MoziRetu{};            // the 61 text styles
    RkobetuFont MkobetuFont;            // five screen and five print fonts
    std::array<uint8_t, 30> spen_w{};   // the three width sets of pens 1-10
    std::array<Rbetanuri, 16> HBetanuri{}; // fills of groups 0-F; picture names unused
    std::array<QString, 48> Mykoment;   // picture names, group * 3 + layer (D, E, F)
    uint8_t ptag = 0;                   // the font button released last, 1-4
    QString fontname1;                  // the font chooser's last choice
    bool fonthandan = false;            // whether it chose one
};

// A value of a page that OK, the settings-file save or the registration
// cannot take: the field to send the user to and the message to show there.
struct BasicSettingsRefusal {
    QWidget* field = nullptr;
    QString message;
};

// One page (or a few pages) of the dialog. The dialog fills every page when
// it is made, asks every page to check its values before anything is
// written, and then applies the pages in the apply order.
class BasicSettingsPage {
public:
    virtual ~BasicSettingsPage() = default;
    // The page's steps of the fill on creation.
    virtual void Fill() = 0;
    // The controls take their values from a settings record read from a
    // settings file, with the mappings of the fill (the working copy's
    // styles, widths, fonts and fills are the dialog's to load).
    virtual void Load(const Tsyoki_data& record) = 0;
    // Reads every value the apply will take; on the first that cannot be
    // taken, fills `refusal` and answers false without changing anything.
    virtual bool Check(BasicSettingsRefusal& refusal) = 0;
    // The page's steps of the apply into `sd` (and, where the apply says so,
    // the canvas); called only after every page's Check succeeded.
    virtual void Apply(Tsyoki_data& sd) = 0;

    // Hooks of the dialog's opening and page changes; a page that keeps no
    // selection of its own needs none of them.
    // The dialog opens on this layer group (the canvas's write group): the
    // paint page selects its group tab.
    virtual void SelectGroup(int group) { (void)group; }
    // After the dialog opened and after every page change: a page refreshes
    // what it shows for its selection (the paint page, its selected group).
    virtual void PagesChanged() {}
    // This page is about to be left: it keeps what was typed for its
    // selection (the paint page, the picture names of the shown group).
    virtual void Leaving() {}
    // A settings file of the older layout opened into the dialog: a page
    // that holds one of these controls takes its part (the dialog takes the
    // paint groups and picture names): the screen colours of the ten shown
    // styles (`styleColours`), the screen colours of pens 1-10
    // (`penColours`), the width boxes (`printWidths`) and the background
    // colour (`background`). The other parts are not taken.
    virtual void LoadOlder(const model::OlderBasicSettings& file) { (void)file; }
};

} // namespace ui
