// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A GUI application for GoogleTest programs whose tests need fonts (printed pages, PDFs). It
// ends before the program does, while the toolkit's own globals still exist. Register it once
// in the program: ::testing::AddGlobalTestEnvironment(new GuiTestEnvironment).

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <memory>

class GuiTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QGuiApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[16] = "lumora_test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};
