#include "appearance/ProductPalette.h"
#include "appearance/DesignContext.h"
#include "support/EditorTestRig.h"

#include <gtest/gtest.h>

namespace
{
// The picture's keyboard at the design size: 51 white keys from C1 at x 30, 530 wide, y 300 to 410.
constexpr float keyWidth = 530.0f / 51.0f;

juce::Colour pixelOfWhiteKey (const juce::Image& image, int whiteKey, float y)
{
    const auto scale = DesignContext::mainWindow().scale;
    return image.getPixelAt (juce::roundToInt ((30.0f + ((float) whiteKey + 0.5f) * keyWidth) * scale), juce::roundToInt (y * scale));
}
} // namespace

// The global view's keyboard shows the LOW NOTE to HIGH NOTE range: the keys
// outside it shaded, the range marked along its top in the accent colour.
TEST (KeyboardRange, TheKeyboardMarksTheNotesTheInstrumentPlays)
{
    EditorTestRig rig;
    rig.knob ("Low Note").setValue (36, juce::sendNotificationSync); // C2
    rig.knob ("High Note").setValue (96, juce::sendNotificationSync); // C7
    ASSERT_EQ (rig.label ("Low Note Label").getText(), "LO NOTE:C 2");
    ASSERT_EQ (rig.label ("High Note Label").getText(), "HI NOTE:C 7");

    auto& view = rig.globalView();
    const auto image = view.createComponentSnapshot (view.getLocalBounds(), false);

    const struct
    {
        int whiteKey;
        bool inRange;
    } keys[] = { { 0, false }, { 6, false }, { 7, true }, { 21, true }, { 42, true }, { 43, false }, { 50, false } };

    for (const auto& k : keys)
    {
        const auto below = pixelOfWhiteKey (image, k.whiteKey, 390.0f);
        EXPECT_EQ (below.getAlpha() == 0, k.inRange) << "white key " << k.whiteKey;
        EXPECT_EQ (pixelOfWhiteKey (image, k.whiteKey, 301.0f) == ProductPalette::accent, k.inRange) << "white key " << k.whiteKey;
    }
}

TEST (KeyboardRange, TheRangeRunsFromTheLowKeysEdgeToTheHighKeysEdge)
{
    const auto whole = GlobalViewComponent::keyboardArea();
    EXPECT_EQ (GlobalViewComponent::keyboardRangeArea (0, 86), whole);
    EXPECT_EQ (GlobalViewComponent::keyboardRangeArea (-12, 200), whole);

    const struct
    {
        int low, high;
        float left, right;
    } cases[] = {
        { 12, 12, 30.0f + 7 * keyWidth, 30.0f + 8 * keyWidth }, // C2 alone
        { 1, 1, 30.0f + 0.7f * keyWidth, 30.0f + 1.3f * keyWidth }, // C#1, a black key
        { 0, 4, 30.0f, 30.0f + 3 * keyWidth }, // C1 to E1
        { 49, 10, 30.0f + 28.7f * keyWidth, 30.0f + 29.3f * keyWidth }, // high below low: the low key alone (C#5)
    };

    for (const auto& c : cases)
    {
        const auto range = GlobalViewComponent::keyboardRangeArea (c.low, c.high);
        EXPECT_NEAR (range.getX(), c.left, 0.01f) << c.low << " " << c.high;
        EXPECT_NEAR (range.getRight(), c.right, 0.01f) << c.low << " " << c.high;
        EXPECT_EQ (range.getY(), whole.getY());
        EXPECT_EQ (range.getHeight(), whole.getHeight());
    }
}
