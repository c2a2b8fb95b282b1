// A create/build/destroy cycle of many painters, successful and failing builds alike.
// ctest also runs it under valgrind (controls_glyph_leaks), where a leak fails it.
#include "GlyphTestSupport.h"

#include "rtl/Exceptions.h"

#include <vector>

using namespace glyphtest;

namespace {

class GlyphPainterLeaks : public GlyphTest {};

TEST_F(GlyphPainterLeaks, CreateBuildDestroyCycle)
{
    auto wide = Picture(2, 92, 24);
    auto small = Picture(4, 18, 18);
    auto single = Picture(1, 16, 16);
    auto broken = BitmapOf(FilledImage(3, 24, Key));
    for (int round = 0; round < 20; ++round) {
        std::vector<std::unique_ptr<TButtonGlyph>> painters;
        for (int i = 0; i < 12; ++i) {
            auto painter = std::make_unique<TButtonGlyph>();
            const TBitmap* pictures[] = {wide.get(), small.get(), single.get()};
            painter->AssignGlyph(pictures[i % 3]);
            if (i % 3 == 0)
                painter->SetImageCount(2);
            for (TGlyphState state : {gsUp, gsDisabled, gsDown})
                painter->StateImage(state, i % 2 ? clBtnFace : clRed);
            painters.push_back(std::move(painter));
        }
        // A failing build: an image narrower than a pixel.
        painters[0]->AssignGlyph(broken.get());
        painters[0]->SetImageCount(4);
        EXPECT_THROW(painters[0]->StateImage(gsUp, clBtnFace), EInvalidOperation);
        // Drop some, rebuild others, destroy in a mixed order.
        painters[1]->SetImageCount(1);
        painters[2]->AssignGlyph(painters[2]->GlyphBitmap());
        painters[2]->StateImage(gsUp, clBlue);
        for (std::size_t i = 0; i < painters.size(); i += 2)
            painters[i].reset();
        ASSERT_NE(SharedGlyphCache, nullptr);
        painters.clear();
        EXPECT_EQ(SharedGlyphCache, nullptr) << round;
    }
}

}  // namespace
