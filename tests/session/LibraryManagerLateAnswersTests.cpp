// A question of the library manager answers later; the libraries may have
// changed meanwhile, and the answer acts on the library it was asked about,
// found again by identity, or on nothing when that library is gone.

#include "support/ManagerCommandsRig.h"

#include <gtest/gtest.h>

#include <deque>

namespace
{
/** Dialogs that hold every question until the test answers it, as a user
    answers later; notices are only recorded.
*/
class LateDialogs final : public UserDialogs
{
public:
    // Answer is one value for every kind of question, and each waiting callback reads only its own
    // field; yes() with its defaults suits a confirmation, and an unset text or file is passed on
    // as it is.
    struct Answer
    {
        bool yes = true;
        int choice = 0;
        std::optional<juce::String> text;
        std::optional<juce::File> file;
    };

    // Notices are not questions, so they are only recorded and never wait; the tests expect none.
    void showNotice (const juce::String&, const juce::String& message) override { notices.add (message); }

    // Each question pushes a callback onto waiting instead of answering, so the command's
    // continuation runs only when answer takes it from the queue.
    void confirm (const juce::String&, Confirmed onAnswer) override
    {
        waiting.push_back ([onAnswer] (const Answer& a)
                           { onAnswer (a.yes); });
    }

    void choose (const juce::String&, const juce::String&, const juce::StringArray&, Chosen onChoice) override
    {
        waiting.push_back ([onChoice] (const Answer& a)
                           { onChoice (a.choice); });
    }

    void promptForText (const juce::String&, const juce::String&, const juce::String&, const juce::String&, Typed onTyped) override
    {
        waiting.push_back ([onTyped] (const Answer& a)
                           { onTyped (a.text); });
    }

    void chooseFileToOpen (const juce::String&, const juce::File&, const juce::String&, FileChosen onChosen) override
    {
        waiting.push_back ([onChosen] (const Answer& a)
                           { onChosen (a.file); });
    }

    void chooseFileToSave (const juce::String&, const juce::File&, const juce::String&, FileChosen onChosen) override
    {
        waiting.push_back ([onChosen] (const Answer& a)
                           { onChosen (a.file); });
    }

    static Answer yes() { return {}; }
    // button is the index of the option chosen; the damaged-library test uses 0 for leaving the
    // library as it is and 1 for repairing it.
    static Answer choice (int button)
    {
        Answer a;
        a.choice = button;
        return a;
    }
    static Answer typed (const juce::String& text)
    {
        Answer a;
        a.text = text;
        return a;
    }
    static Answer chosen (const juce::File& file)
    {
        Answer a;
        a.file = file;
        return a;
    }

    /** Answers the question asked first; false when none waits. */
    bool answer (const Answer& a)
    {
        if (waiting.empty())
            return false;

        // The callback is moved out and popped before it runs, so if it asks another question the
        // queue is already in order; the tests then check that waiting is empty to catch a
        // question asked again.
        auto next = std::move (waiting.front());
        waiting.pop_front();
        next (a);
        return true;
    }

    // Answers go to questions in the order the questions were asked.
    std::deque<std::function<void (const Answer&)>> waiting;
    juce::StringArray notices;
};

/** The names of the presets a library's file holds. */
juce::StringArray namesIn (const ManagerCommandsRig& rig, const juce::String& name)
{
    // The presets are read from the library's file through presetsIn, and only their names are
    // kept, in the order stored.
    juce::StringArray names;

    for (const auto& p : rig.presetsIn (name))
        names.add (p.name);

    return names;
}
} // namespace

// Each case asks a question about MINE, the selected library, changes the catalogue directly while
// the question waits, answers it, and then checks where the answer landed.
TEST (LibraryManagerCommands, ALateAnswerActsOnTheLibraryItWasAskedAboutOrOnNothing)
{
    // Meanwhile: AAA sorts before MINE, so every row after it moves down one;
    // or MINE is gone, renamed away or deleted.
    using Change = std::function<void (LibraryCatalogue&)>;
    // Once AAA is made, a row number kept from before would point at another library, so the case
    // shows whether the answer found MINE by identity.
    const Change aaaMade = [] (LibraryCatalogue& c)
    { ASSERT_TRUE (c.createLibrary ("AAA").done); };
    const Change mineRenamed = [] (LibraryCatalogue& c)
    { ASSERT_TRUE (c.renameLibrary (c.rowOf ("MINE"), "ELSE").done); };
    const Change mineDeleted = [] (LibraryCatalogue& c)
    { ASSERT_TRUE (c.deleteLibrary (c.rowOf ("MINE")).done); };

    // A unique name in the system temp folder keeps the copy out of the library folder and away
    // from other runs; it is deleted before each case and after the last.
    const auto copy = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("vandorium-late-" + juce::Uuid().toString() + ".vandorium");

    const struct
    {
        const char* what;
        std::function<void (LibraryManagerCommands&)> ask;
        Change meanwhile;
        LateDialogs::Answer answer;
        std::function<void (const ManagerCommandsRig&)> check;
    } cases[] = {
        { "DELETE, rows moved", [] (LibraryManagerCommands& c)
          { c.deleteLibrary(); },
          aaaMade,
          LateDialogs::yes(),
          [] (const ManagerCommandsRig& r)
          { EXPECT_FALSE (r.libraryFile ("MINE").exists());
            // MINE is gone and AAA remains, so the late yes deleted MINE and not the library that
            // now stands at MINE's old row.
            EXPECT_TRUE (r.libraryFile ("AAA").existsAsFile()); } },
        { "DELETE, the library renamed away", [] (LibraryManagerCommands& c)
          { c.deleteLibrary(); },
          mineRenamed,
          LateDialogs::yes(),
          [] (const ManagerCommandsRig& r)
          { EXPECT_EQ (namesIn (r, "ELSE"), (juce::StringArray { "MINE 1", "MINE 2", "MINE 3" })); } },
        { "RENAME, rows moved", [] (LibraryManagerCommands& c)
          { c.renameLibrary(); },
          aaaMade,
          LateDialogs::typed ("ZED"),
          [] (const ManagerCommandsRig& r)
          { EXPECT_EQ (namesIn (r, "ZED"), (juce::StringArray { "MINE 1", "MINE 2", "MINE 3" }));
            // ZED holds MINE's presets while AAA keeps its file, so the typed name went to MINE.
            EXPECT_TRUE (r.libraryFile ("AAA").existsAsFile()); } },
        { "RENAME, the library deleted", [] (LibraryManagerCommands& c)
          { c.renameLibrary(); },
          mineDeleted,
          LateDialogs::typed ("ZED"),
          [] (const ManagerCommandsRig& r)
          { EXPECT_FALSE (r.libraryFile ("ZED").exists()); } },
        { "SAVE, rows moved", [] (LibraryManagerCommands& c)
          { c.exportLibrary(); },
          aaaMade,
          LateDialogs::chosen (copy),
          [copy] (const ManagerCommandsRig&)
          { EXPECT_EQ (BXVandoriumLibrary (copy.getFullPathName(), false).presets.size(), 3u); } },
        { "SAVE, the library deleted", [] (LibraryManagerCommands& c)
          { c.exportLibrary(); },
          mineDeleted,
          LateDialogs::chosen (copy),
          [copy] (const ManagerCommandsRig&)
          { EXPECT_FALSE (copy.exists()); } },
        { "a drop of ALL onto MINE, rows moved", [] (LibraryManagerCommands& c)
          { c.drop (LibraryDrops::Kind::libraryOntoLibrary, 0, c.getCatalogue().rowOf ("MINE")); },
          aaaMade,
          LateDialogs::yes(),
          [] (const ManagerCommandsRig& r)
          { EXPECT_EQ (r.presetsIn ("MINE").size(), 6u);
            // MINE grew to six presets and AAA stayed empty, so the merge followed MINE to its new
            // row.
            EXPECT_TRUE (r.presetsIn ("AAA").empty()); } },
        { "a drop of ALL onto MINE, MINE renamed away", [] (LibraryManagerCommands& c)
          { c.drop (LibraryDrops::Kind::libraryOntoLibrary, 0, c.getCatalogue().rowOf ("MINE")); },
          mineRenamed,
          LateDialogs::yes(),
          [] (const ManagerCommandsRig& r)
          { EXPECT_EQ (r.presetsIn ("ELSE").size(), 3u); } },
    };

    for (const auto& c : cases)
    {
        ManagerCommandsRig rig;
        LateDialogs late;
        // Opening with late makes the commands ask through it, so every question waits until
        // answered.
        rig.open (late);
        // The copy is deleted so that a file left by an earlier case cannot pass a SAVE check.
        copy.deleteFile();

        c.ask (*rig.commands);
        // Exactly one question must be waiting before the change, so the answer below goes to it.
        ASSERT_EQ (late.waiting.size(), 1u) << c.what;
        c.meanwhile (rig.commands->getCatalogue());
        ASSERT_TRUE (late.answer (c.answer)) << c.what;

        // After the answer nothing is asked again and no notice appears, including when the
        // library has vanished and the answer does nothing.
        EXPECT_TRUE (late.waiting.empty()) << c.what << ": asked again";
        EXPECT_TRUE (late.notices.isEmpty()) << c.what << ": " << late.notices.joinIntoString (" / ");
        c.check (rig);
    }

    copy.deleteFile();
}

TEST (LibraryManagerCommands, ADamagedUserLibraryIsOfferedTheRepairOnlyWhenChosen)
{
    ManagerCommandsRig rig;
    BXVandoriumLibrary good (rig.settings.libraryFolder + "BROKEN.vandorium", false);
    good.presets = SessionTestRig::presetsNamed ("KEEP ", 3);
    const auto clean = good.toFileBytes();
    const auto cut = clean.find ("/>", clean.find ("KEEP 2"));
    // Removing just these two characters spoils one preset only, so the repair below can rescue
    // the other two.
    const auto text = clean.substr (0, cut) + clean.substr (cut + 2); // the second preset's tag left open
    ASSERT_TRUE (rig.libraryFile ("BROKEN").replaceWithData (text.data(), text.size()));

    // Opening on it asks nothing: the question waits for the user's choice.
    rig.session->getSettings().currentLibraryName = "BROKEN";
    LateDialogs late;
    rig.open (late);
    const auto broken = rig.rowOf ("BROKEN");
    ASSERT_EQ (rig.commands->getSelectedRow(), broken);
    // Opening with BROKEN as the current library selects it but puts no question in the queue.
    EXPECT_TRUE (late.waiting.empty());

    // Another library, or "ALL", is not offered the repair.
    for (const auto row : { 0, 1, rig.rowOf ("MINE") })
    {
        rig.commands->select (row);
        EXPECT_TRUE (late.waiting.empty()) << row;
    }

    // Chosen, it is: "Leave it" changes nothing.
    rig.commands->select (broken);
    // Selecting BROKEN put the repair choice in the queue; answering 0 leaves the file byte for
    // byte as it was and tells the window nothing.
    ASSERT_TRUE (late.answer (LateDialogs::choice (0)));
    EXPECT_EQ (rig.libraryFile ("BROKEN").loadFileAsString().toStdString(), text);
    EXPECT_TRUE (rig.shown.told.isEmpty());

    // "Repair" answered once the rows moved: BROKEN is repaired, and shown selected.
    rig.commands->select (broken);
    // AAA is made while the second repair choice waits, which moves BROKEN's row; the repair must
    // still find BROKEN.
    ASSERT_TRUE (rig.commands->getCatalogue().createLibrary ("AAA").done);
    ASSERT_TRUE (late.answer (LateDialogs::choice (1)));
    // The repair keeps the presets that still read, KEEP 1 and KEEP 3, which is the notice's count
    // of two rescued and one dropped.
    EXPECT_EQ (namesIn (rig, "BROKEN"), (juce::StringArray { "KEEP 1", "KEEP 3" }));
    ASSERT_EQ (late.notices.size(), 1);
    EXPECT_TRUE (late.notices[0].startsWith ("BROKEN was repaired: 2 presets rescued, 1 dropped.")) << late.notices[0];
    // The window is told only of the library list, with BROKEN's new row, and the selection
    // follows that row.
    EXPECT_EQ (rig.shown.told, juce::StringArray ({ "libraries " + juce::String (rig.rowOf ("BROKEN")) }));
    EXPECT_EQ (rig.commands->getSelectedRow(), rig.rowOf ("BROKEN"));
    EXPECT_TRUE (rig.presetsIn ("AAA").empty()) << "AAA, now where BROKEN stood, is untouched";
}
