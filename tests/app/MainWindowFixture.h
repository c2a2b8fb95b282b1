#pragma once
// A main window built from its real form data, on the offscreen platform, with the
// real database components; and databases made for it in a temporary folder.

#include "support/FirebirdFixture.h"
#include "support/ModalProbe.h"
#include "rtl/FloatConvert.h"
#include "u_Pelodix.h"
#include "ui/Application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        application_ = std::make_unique<TApplication>();
        Application->Initialize();
        SetDecimalSeparator('.');
        Application->SetTitle("Pelodrix");
        Application->CreateForm(Splash);
        ASSERT_NE(Splash, nullptr);
        QApplication::processEvents();
    }

    void TearDown() override
    {
        application_.reset();
        Splash = nullptr;
    }

    // A database whose version column holds these rows.
    std::string Database(const std::string& columnType, const fbtest::VersionRows& rows)
    {
        return fbtest::MakeVersionDatabase(folder_.File("v" + std::to_string(++count_) + ".fdb"), columnType, rows);
    }

    // Runs the check on a path by a mouse click on "Ouvrir  Base", the user's road, on
    // which an error that escapes the check reaches the default error box.
    void Check(const std::string& path)
    {
        Splash->edPath->SetText(path);
        QTest::mouseClick(Splash->GoodBtn3->Widget(), Qt::LeftButton);
    }

    // Destroys the window and its components, which commit and detach.
    void CloseWindow()
    {
        application_.reset();
        Splash = nullptr;
    }

    static std::string ConnectionFailure(const std::string& path)
    {
        return "Impossible de se connecter à la base : " + path + "\r\nVérifier le chemin de la base.";
    }

    fbtest::TempFolder folder_;
    ModalProbe probe_;

private:
    std::unique_ptr<TApplication> application_;
    int count_ = 0;
};
