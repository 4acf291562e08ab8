#pragma once
// A page of the basic-settings dialog on its own: the main window's fields,
// a canvas and the program-wide records as the dialog's working copy sees
// them, with the settings record made from them as at start-up.

#include "ui/mainwindow_fixtures.h"

#include "ui/dialogs/basic_settings/basic_settings_work.h"
#include "ui/mainwindow/settings_record_transfer.h"

#include <QWidget>

#include <memory>

namespace basic_settings_test {

template <class Page>
struct PageFixture : mainwindow_test::SettingsFixture {
    std::unique_ptr<ui::BasicSettingsWork> work;
    std::unique_ptr<QWidget> host; // the dialog's window
    Page* page = nullptr;

    void SetUp() override
    {
        SettingsFixture::SetUp();
        work = std::make_unique<ui::BasicSettingsWork>(win, *box, model::ProgramWideRecords());
    }
    void TearDown() override
    {
        host.reset();
        SettingsFixture::TearDown();
    }

    // The page made and filled from the current state, as the dialog's
    // creation does; `sd` first takes that state as at start-up.
    Page& Open()
    {
        ui::ini_load_set(win, *box);
        host = std::make_unique<QWidget>();
        page = new Page(*work, host.get());
        page->Fill();
        return *page;
    }

    // Check and apply into a copy of `sd`, as OK does.
    Tsyoki_data Confirm()
    {
        Tsyoki_data sd = win.sd;
        ui::BasicSettingsRefusal refusal;
        EXPECT_TRUE(page->Check(refusal)) << refusal.message.toStdString();
        page->Apply(sd);
        return sd;
    }
};

} // namespace basic_settings_test
