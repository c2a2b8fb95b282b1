// The main window's two glyph buttons as its real widgets paint them: the focused one,
// first in the tab order, wears its white frame; the other wears none.
#include "GoodBtnTestSupport.h"

#include "u_Pelodix.h"

using namespace goodbtn;

namespace {

constexpr TColor WindowFace = 12970227;  // both buttons' Color

class MainWindowButtons : public ::testing::Test {
protected:
    void SetUp() override
    {
        application_ = std::make_unique<TApplication>();
        Application->Initialize();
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

    // The pixels of the outermost ring that the glyph does not cover: the glyph stands
    // at (1, 1) and is as wide as the button, so only the top row and the left column.
    static std::vector<TColor> OpenRing(TGoodBtn* button)
    {
        const QImage image = button->Widget()->grab().toImage();
        EXPECT_EQ(image.size(), QSize(92, 25));
        std::vector<TColor> ring;
        for (int x = 0; x < image.width(); ++x)
            ring.push_back(At(image, x, 0));
        for (int y = 1; y < image.height(); ++y)
            ring.push_back(At(image, 0, y));
        return ring;
    }

    static std::vector<TColor> All(TColor color) { return std::vector<TColor>(92 + 24, color); }

private:
    std::unique_ptr<TApplication> application_;
};

TEST_F(MainWindowButtons, FocusedButtonIsFramedInWhiteAndTheOtherIsNot)
{
    ASSERT_EQ(QApplication::focusWidget(), Splash->GoodBtn3->Widget());
    EXPECT_TRUE(Splash->GoodBtn3->ActiveLook());
    EXPECT_FALSE(Splash->GoodBtn1->ActiveLook());
    EXPECT_EQ(OpenRing(Splash->GoodBtn3), All(clWhite));
    EXPECT_EQ(OpenRing(Splash->GoodBtn1), All(WindowFace));
}

TEST_F(MainWindowButtons, NeitherIsFramedWhileThePathHasTheFocus)
{
    Splash->edPath->SetFocus();
    QApplication::processEvents();
    EXPECT_FALSE(Splash->GoodBtn3->ActiveLook());
    EXPECT_FALSE(Splash->GoodBtn1->ActiveLook());
    EXPECT_EQ(OpenRing(Splash->GoodBtn3), All(WindowFace));
    EXPECT_EQ(OpenRing(Splash->GoodBtn1), All(WindowFace));
}

}  // namespace
