#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/app/LibraryApplication.h"
#include "platform/ui/app/ScriptedDesktop.h"
#include "platform/ui/i18n/DialogCaptions.h"

// A library application (with its own QApplication on the offscreen platform) and a scripted desktop that
// answers and records every dialog, for the life of one test.
class UiTest : public ::testing::Test {
protected:
    UiTest() { ui::setCurrentDialogCaptions(ui::standardDialogCaptions(1)); }

    std::unique_ptr<ui::LibraryApplication> app = std::make_unique<ui::LibraryApplication>();
    ui::ScriptedDesktop desktop;
    ui::DesktopOverride useDesktop{desktop};
};
