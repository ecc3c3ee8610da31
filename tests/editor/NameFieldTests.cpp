#include "support/EditorTestRig.h"

#include <gtest/gtest.h>

// While a name is typed into the name display, all 13 characters a preset
// holds stay in view, the widest letters included: the field never scrolls
// its first characters away.
TEST (NameField, ThirteenOfTheWidestCharactersStayInView)
{
    EditorTestRig rig;
    auto& name = rig.nameDisplay();
    name.showEditor();
    auto* editor = name.getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    ASSERT_GT (editor->getWidth(), 0);

    for (const auto* typed : { "WWWWWWWWWWWWW", "MMMMMMMMMMMMM", "NEW PRESET 13" })
    {
        editor->selectAll();
        editor->insertTextAtCaret (typed);
        EXPECT_EQ (editor->getText(), typed);
        const auto shown = editor->getTextBounds ({ 0, 13 }).getBounds();
        EXPECT_GE (shown.getX(), 0) << typed << ": " << shown.toString();
        EXPECT_LE (shown.getRight(), editor->getWidth()) << typed << ": " << shown.toString();
    }

    name.hideEditor (true);
}
