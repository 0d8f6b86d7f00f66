// The preview's comparison of a picture with the one it was made from.

#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>

#include "app/PreviewWidget.h"

namespace kestrova {
namespace {

// Opaque: where a picture is transparent the checkerboard shows through.
constexpr uint32_t kBefore = 0xFF204080;
constexpr uint32_t kAfter = 0xFFE0C0A0;

// A preview 200 x 100 showing a 40 x 20 picture of one colour made from
// another of the same size, so both fill the same 200 x 100 place.
class PreviewCompare : public ::testing::Test {
protected:
    void SetUp() override {
        preview.resize(200, 100);
        preview.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
        before = createDib32(40, 20, kBefore);
        after = createDib32(40, 20, kAfter);
        preview.showPicture(*after, 0, before.get());
        ASSERT_EQ(preview.placed().left, 0);
        ASSERT_EQ(preview.placed().right, 200);
    }

    // The colour shown at a point of the picture.
    QRgb at(int x) const { return preview.composed().pixel(x, 50); }

    PreviewWidget preview;
    DibPtr before, after;
};

TEST_F(PreviewCompare, TogglesShowTheSourceWholeOrLeftOfTheDivider) {
    const QRgb afterColour = at(100);
    auto* beforeToggle = preview.findChild<QToolButton*>("beforeToggle");
    auto* splitToggle = preview.findChild<QToolButton*>("splitToggle");
    ASSERT_NE(beforeToggle, nullptr);
    ASSERT_NE(splitToggle, nullptr);

    QTest::mouseClick(beforeToggle, Qt::LeftButton);
    EXPECT_EQ(preview.comparison(), PreviewWidget::Comparison::Before);
    const QRgb beforeShown = at(100);
    EXPECT_NE(beforeShown, afterColour) << "the toggle shows the source";
    for (int x : {0, 199}) EXPECT_EQ(at(x), beforeShown) << x;

    // The split toggle turns the other off; the divider starts in the middle.
    QTest::mouseClick(splitToggle, Qt::LeftButton);
    EXPECT_FALSE(beforeToggle->isChecked());
    EXPECT_EQ(preview.comparison(), PreviewWidget::Comparison::Split);
    EXPECT_EQ(at(10), beforeShown);
    EXPECT_EQ(at(99), beforeShown);
    EXPECT_EQ(at(100), afterColour);
    EXPECT_EQ(at(190), afterColour);

    // Dragging the divider moves the boundary; a press away from it does not.
    QTest::mousePress(&preview, Qt::LeftButton, {}, {102, 50});
    QTest::mouseMove(&preview, {150, 50});
    QTest::mouseRelease(&preview, Qt::LeftButton, {}, {150, 50});
    EXPECT_EQ(preview.dividerX(), 150);
    EXPECT_EQ(at(149), beforeShown);
    EXPECT_EQ(at(150), afterColour);
    QTest::mousePress(&preview, Qt::LeftButton, {}, {20, 50});
    QTest::mouseMove(&preview, {60, 50});
    QTest::mouseRelease(&preview, Qt::LeftButton, {}, {60, 50});
    EXPECT_EQ(preview.dividerX(), 150);

    // Held, the key shows the source whatever the toggles say; off again
    // shows the result.
    preview.holdBefore(true);
    EXPECT_EQ(at(190), beforeShown);
    preview.holdBefore(false);
    EXPECT_EQ(at(190), afterColour);
    preview.setComparison(PreviewWidget::Comparison::After);
    EXPECT_EQ(at(10), afterColour);
}

TEST_F(PreviewCompare, WithoutASourceTheComparisonShowsThePictureItself) {
    preview.showPicture(*after, 0);
    const QRgb afterColour = at(100);
    preview.setComparison(PreviewWidget::Comparison::Before);
    EXPECT_EQ(at(100), afterColour);
    // A source of another size is not compared either.
    const DibPtr other = createDib32(41, 20, kBefore);
    preview.showPicture(*after, 0, other.get());
    EXPECT_EQ(at(100), afterColour);
}

}  // namespace
}  // namespace kestrova
