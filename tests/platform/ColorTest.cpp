#include "platform/Color.h"

#include <gtest/gtest.h>

using platform::RGBA;

namespace {

TEST(Color, FromRgb255DividesEveryComponent)
{
    const struct {
        RGBA colour;
        RGBA expected;
    } cases[] = {
        {RGBA::fromRgb255(255, 0, 0), RGBA{1, 0, 0, 1}},
        {RGBA::fromRgb255(0, 120, 255, 160), RGBA{0, 120.0 / 255, 1, 160.0 / 255}},
        {RGBA::fromRgb255(127.5, 127.5, 127.5), RGBA{0.5, 0.5, 0.5, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.colour, c.expected);
}

TEST(Color, ToQColorKeepsTheComponents)
{
    const QColor c = RGBA::fromRgb255(0, 120, 255, 160).toQColor();
    EXPECT_EQ(c.red(), 0);
    EXPECT_EQ(c.green(), 120);
    EXPECT_EQ(c.blue(), 255);
    EXPECT_EQ(c.alpha(), 160);
    // QColor keeps 16 bits a channel, which is why colours are not stored as
    // QColor: half steps out of 255 do not survive it.
    EXPECT_NE(RGBA::fromRgb255(127.5, 0, 0).toQColor().redF() * 255, 127.5);
}

} // namespace
