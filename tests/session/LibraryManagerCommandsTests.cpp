// The library manager's commands without its window: the prompts and
// questions they ask, what each tells the window to show again, what the
// selected row allows, and the refusals that come before any question.

#include "model/BankDumpFile.h"
#include "support/ManagerCommandsRig.h"

#include <gtest/gtest.h>

// Each case types a refused name and then a corrected one; the scripted dialogs hand out texts in
// order, so the first prompt gets the refused text and the second prompt gets the correction.
TEST (LibraryManagerCommands, ARefusedNameBringsThePromptBackWithTheTypedText)
{
    // Here renaming picks renameLibrary over newLibrary, and why is the text the second prompt's
    // message must begin with.
    const struct
    {
        bool renaming;
        const char* refused;
        const char* corrected;
        const char* why;
    } cases[] = {
        { false, "CON", "CONSOLE", "'CON' can't be a library name" },
        { false, "mine", "Mine two", "'mine' can't be a library name beside 'MINE'" },
        { true, "aux", "Auxiliary", "'aux' can't be a library name" },
        { true, "all", "Everything", "You can't use 'ALL' as library name" },
    };

    for (const auto& k : cases)
    {
        // A fresh rig for each case keeps a library made or renamed by one case from changing the
        // refusals of the next.
        ManagerCommandsRig rig;
        rig.dialogs.texts = { juce::String (k.refused), juce::String (k.corrected) };

        if (k.renaming)
            rig.commands->renameLibrary();
        else
            rig.commands->newLibrary();

        // ofKind keeps only the recorded boxes of that kind; exactly two prompts means the
        // corrected text was taken on the second ask, with no third prompt.
        const auto prompts = rig.dialogs.ofKind ("prompt");
        ASSERT_EQ (prompts.size(), 2u) << k.refused;
        EXPECT_EQ (prompts[1].title, prompts[0].title);
        EXPECT_EQ (prompts[1].initialText, k.refused) << "the typed text is there to correct";
        EXPECT_TRUE (prompts[1].message.startsWith (k.why)) << prompts[1].message;
        // The second prompt's message is the reason, a blank line, and then the whole first
        // message, so the question is asked again below the reason.
        EXPECT_TRUE (prompts[1].message.endsWith ("\n\n" + prompts[0].message)) << prompts[1].message;
        EXPECT_TRUE (rig.dialogs.ofKind ("notice").empty()) << "the reason is in the prompt, not a box of its own";

        EXPECT_TRUE (rig.libraryFile (k.corrected).existsAsFile()) << k.corrected;
        // Renaming acts on the selected library, MINE, and moves its file away; so MINE's file is
        // left only in the cases that make a new library.
        EXPECT_EQ (rig.libraryFile ("MINE").existsAsFile(), ! k.renaming);
        const auto row = rig.commands->getSelectedRow();
        EXPECT_EQ (row, rig.rowOf (k.corrected)) << "the library made or renamed is the one selected";
    }
}

TEST (LibraryManagerCommands, AFactoryLibraryIsSavedAndTheUndoQuestionNamesItsStep)
{
    ManagerCommandsRig rig;
    // The factory library is written into the rig's resources folder before open(), so the
    // catalogue lists it, at the row that select(1) below relies on.
    BXVandoriumLibrary factory (rig.temp.resources().getChildFile ("EDITOR FACTORY.vandorium").getFullPathName(), false);
    factory.presets = SessionTestRig::presetsNamed ("FACTORY ", 2);
    ASSERT_TRUE (factory.save());
    rig.open();

    rig.commands->select (1); // the editor's factory library
    const auto copy = rig.temp.getRoot().getChildFile ("factory copy.vandorium");
    rig.dialogs.files = { copy };
    rig.commands->exportLibrary();
    ASSERT_EQ (rig.dialogs.ofKind ("save").size(), 1u);
    EXPECT_TRUE (copy.existsAsFile());
    // Comparing the presets read back from the copy with the ones saved shows that the export kept
    // every preset, in order.
    EXPECT_EQ (BXVandoriumLibrary (copy.getFullPathName(), false).presets, factory.presets);

    // MINE deleted, then the undo asked for by name.
    rig.commands->select (rig.rowOf ("MINE"));
    // The first answer lets the deletion go ahead; the second answers the undo question no, so
    // only its wording is read and MINE stays deleted.
    rig.dialogs.confirmations = { true, false };
    rig.commands->deleteLibrary();
    rig.commands->undo();
    EXPECT_EQ (rig.dialogs.ofKind ("confirm").back().message, "Undo the deletion of library 'MINE'?");
}

TEST (LibraryManager, ARefusalThatNeedsNoAnswerComesBeforeAnyQuestion)
{
    ManagerCommandsRig rig;

    // Without the instrument: "Send All" says so and asks nothing.
    rig.instrument.unplug();
    // The session learns of the unplugging only through its timer ticks; the assert confirms that
    // six were enough before the checks below rely on it.
    for (int i = 0; i < 6; ++i)
        rig.session->timerTick();
    ASSERT_FALSE (rig.session->isDeviceConnected());
    // Earlier boxes are cleared so that the count below covers only what sendAll shows.
    rig.dialogs.boxes.clear();
    rig.commands->sendAll();
    // A single box, a notice, means the refusal came with no confirmation before it.
    ASSERT_EQ (rig.dialogs.boxes.size(), 1u);
    EXPECT_EQ (rig.dialogs.boxes[0].kind, "notice");
    EXPECT_EQ (rig.dialogs.boxes[0].message, SessionTexts::notConnected);

    // Nothing to undo: said at once.
    rig.dialogs.boxes.clear();
    rig.commands->undo();
    ASSERT_EQ (rig.dialogs.boxes.size(), 1u);
    EXPECT_EQ (rig.dialogs.boxes[0].message, "Nothing to undo");
}

TEST (LibraryManager, AShortLibraryIsNotSentOverABankNeverRead)
{
    // The presets after it would go out as the editor's empty defaults.
    ManagerCommandsRig rig (false);
    // The bank is kept so the test can show that the refused send left the instrument untouched.
    const auto bankBefore = rig.instrument.getBank();

    rig.commands->sendAll();
    ASSERT_EQ (rig.dialogs.boxes.size(), 1u);
    EXPECT_EQ (rig.dialogs.boxes[0].message, SessionTexts::unknownBankSend());
    // Waiting until the instrument is idle makes sure no send is still under way before the banks
    // are compared.
    ASSERT_TRUE (rig.instrument.waitUntilIdle());
    EXPECT_EQ (rig.instrument.getBank(), bankBefore);

    // Once read, it goes, and the instrument keeps its own presets after it.
    rig.session->advanceSync();
    ASSERT_TRUE (rig.waitForSyncToFinish());
    rig.dialogs.confirmations = { true };
    rig.commands->sendAll();
    ASSERT_TRUE (rig.instrument.waitUntilIdle());
    // MINE holds three presets, so slots 0 to 2 take MINE 1 to MINE 3, and slot 3 keeps what the
    // instrument held before.
    EXPECT_EQ (rig.instrument.getBank()[2].name, "MINE 3");
    EXPECT_EQ (rig.instrument.getBank()[3], bankBefore[3]);
}

TEST (LibraryManager, SendAllSendsTheBytesOfTheExportedBankFile)
{
    ManagerCommandsRig rig;
    // BIG gets 33 presets, one more than a bank holds; the row selected after open() is kept as
    // big so it can be selected again before sending.
    rig.useLibrary ("BIG", SessionTestRig::presetsNamed ("BIG ", 33));
    rig.open();
    const auto big = rig.commands->getSelectedRow();

    // A bank holds 32 presets: saving 33 asks first, and "NO" writes nothing.
    const auto exported = rig.temp.getRoot().getChildFile ("big.syx");
    // The save dialog will return exported, and the question about too many presets will be
    // answered no.
    rig.dialogs.files.push_back (exported);
    rig.dialogs.confirmations.push_back (false);
    rig.commands->exportLibrary();
    EXPECT_TRUE (rig.dialogs.ofKind ("confirm").back().message.contains ("only the first 32 of the 33 presets"));
    EXPECT_FALSE (exported.exists());

    rig.dialogs.files.push_back (exported);
    rig.dialogs.confirmations.push_back (true);
    rig.commands->exportLibrary();
    juce::MemoryBlock fileBytes;
    ASSERT_TRUE (exported.loadFileAsData (fileBytes));
    // The written file is the bank dump: payloadSize bytes plus two.
    ASSERT_EQ (fileBytes.getSize(), (size_t) BankDump::payloadSize + 2);

    // The first takeReceived drops what the instrument got before; the second drops whatever
    // selecting sent; so the messages read below are only sendAll's.
    rig.takeReceived();
    rig.commands->select (big);
    rig.takeReceived();
    rig.dialogs.confirmations.push_back (true);
    rig.commands->sendAll();

    std::vector<juce::MemoryBlock> dumps;

    // Only SysEx messages over 1000 bytes are kept, which picks the bank dump out from smaller
    // messages; exactly one must match the exported file byte for byte.
    for (const auto& m : rig.takeReceived())
        if (m.isSysEx() && m.getRawDataSize() > 1000)
            dumps.emplace_back (m.getRawData(), (size_t) m.getRawDataSize());

    ASSERT_EQ (dumps.size(), 1u);
    EXPECT_TRUE (dumps[0] == fileBytes);
    EXPECT_EQ (rig.instrument.getBank(), BankDumpFile::read (exported).presets);
}

// Each case runs one command after the same set-up and names the last message the window should
// get: "contents" when what the rows hold changed, "libraries N" with N the row now selected, or
// nothing.
TEST (LibraryManagerCommands, EachCommandTellsTheWindowWhichListsToShowAgain)
{
    // Each starts with MINE selected and a merge of "ALL" onto it done.
    const struct
    {
        const char* what;
        std::function<void (ManagerCommandsRig&)> run;
        // The expected text is computed after run, so rowOf sees the list as the command left it.
        std::function<juce::String (ManagerCommandsRig&)> told; // what the window hears last; empty for nothing
    } cases[] = {
        { "NEW", [] (ManagerCommandsRig& r)
          { r.dialogs.texts = { juce::String ("FRESH") };
            r.commands->newLibrary(); },
          [] (ManagerCommandsRig& r)
          { return "libraries " + juce::String (r.rowOf ("FRESH")); } },
        { "RENAME", [] (ManagerCommandsRig& r)
          { r.dialogs.texts = { juce::String ("OTHER") };
            r.commands->renameLibrary(); },
          [] (ManagerCommandsRig&)
          { return juce::String ("contents"); } },
        { "DELETE", [] (ManagerCommandsRig& r)
          { r.dialogs.confirmations = { true };
            r.commands->deleteLibrary(); },
          [] (ManagerCommandsRig&)
          { return juce::String ("libraries -1"); } },
        { "LOAD", [] (ManagerCommandsRig& r)
          { const auto elsewhere = r.temp.getRoot().getChildFile ("ELSEWHERE.vandorium");
            r.libraryFile ("MINE").copyFileTo (elsewhere);
            r.dialogs.files = { elsewhere };
            r.commands->importLibrary(); },
          [] (ManagerCommandsRig& r)
          { return "libraries " + juce::String (r.rowOf ("ELSEWHERE")); } },
        { "SAVE", [] (ManagerCommandsRig& r)
          { r.dialogs.files = { r.temp.getRoot().getChildFile ("copy.vandorium") };
            r.commands->exportLibrary(); },
          [] (ManagerCommandsRig&)
          { return juce::String(); } },
        { "UNDO of the merge", [] (ManagerCommandsRig& r)
          { r.dialogs.confirmations = { true };
            r.commands->undo(); },
          [] (ManagerCommandsRig&)
          { return juce::String ("contents"); } },
        { "UNDO of a deletion", [] (ManagerCommandsRig& r)
          { r.dialogs.confirmations = { true, true };
            r.commands->deleteLibrary();
            r.commands->undo(); },
          [] (ManagerCommandsRig& r)
          { return "libraries " + juce::String (r.rowOf ("MINE")); } },
        { "a question answered NO", [] (ManagerCommandsRig& r)
          { r.dialogs.confirmations = { false };
            r.commands->deleteLibrary(); },
          [] (ManagerCommandsRig&)
          { return juce::String(); } },
    };

    for (const auto& c : cases)
    {
        ManagerCommandsRig rig;
        rig.dialogs.confirmations = { true };
        // Row 0 is ALL; dropping it onto MINE after one yes merges its presets into MINE, which
        // must then hold six.
        rig.commands->drop (LibraryDrops::Kind::libraryOntoLibrary, 0, rig.rowOf ("MINE"));
        ASSERT_EQ (rig.presetsIn ("MINE").size(), 6u);
        ASSERT_EQ (rig.shown.told, juce::StringArray ({ "contents" })) << "a merge changes what the rows hold";
        // told is cleared so each case sees only what its own command sends.
        rig.shown.told.clear();

        c.run (rig);
        const auto expected = c.told (rig);

        if (expected.isEmpty())
        {
            EXPECT_TRUE (rig.shown.told.isEmpty()) << c.what << ": " << rig.shown.told.joinIntoString (", ");
            continue;
        }

        ASSERT_FALSE (rig.shown.told.isEmpty()) << c.what;
        EXPECT_EQ (rig.shown.told.strings.getLast(), expected) << c.what;

        if (expected.startsWith ("libraries"))
        {
            // The number after "libraries " is read back and must equal the row the commands now
            // hold selected.
            EXPECT_EQ (rig.commands->getSelectedRow(), expected.fromFirstOccurrenceOf (" ", false, false).getIntValue()) << c.what << ": the row told is the one the commands act on";
        }
    }
}

TEST (LibraryManagerCommands, TheSelectedRowDecidesWhatCanBeDoneAndWhetherTheManagerCloses)
{
    ManagerCommandsRig rig;
    const auto mine = rig.rowOf ("MINE");
    // MINE must sit past row 2, so its row cannot be mistaken for ALL at row 0 or the factory
    // library at row 1.
    ASSERT_GE (mine, 3);
    EXPECT_EQ (rig.commands->getSelectedRow(), mine) << "it opens on the current library";

    const struct
    {
        const char* what;
        int row;
        // userCommands covers rename and delete; sendAndClose covers both sendAll's availability
        // and whether close() succeeds.
        bool userCommands, save, sendAndClose;
    } rows[] = {
        { "no row", -1, false, false, false },
        { "ALL", 0, false, false, false },
        { "a factory library", 1, false, true, true },
        { "a user library", mine, true, true, true },
    };

    for (const auto& r : rows)
    {
        rig.commands->select (r.row);
        const auto available = rig.commands->available();
        EXPECT_EQ (available.rename, r.userCommands) << r.what;
        EXPECT_EQ (available.remove, r.userCommands) << r.what;
        EXPECT_EQ (available.save, r.save) << r.what;
        EXPECT_EQ (available.sendAll, r.sendAndClose) << r.what;
        EXPECT_FALSE (available.undo) << r.what << ": nothing to undo yet";

        rig.dialogs.boxes.clear();
        // When close() succeeds it shows nothing and the session takes the selected row's library;
        // when it fails, one notice explains why.
        EXPECT_EQ (rig.commands->close(), r.sendAndClose) << r.what;

        if (r.sendAndClose)
        {
            EXPECT_TRUE (rig.dialogs.boxes.empty()) << r.what;
            EXPECT_EQ (rig.session->getLibrary().getName(), rig.commands->getCatalogue().getLibrary ((size_t) r.row).getName()) << r.what;
        }
        else
        {
            ASSERT_EQ (rig.dialogs.ofKind ("notice").size(), 1u) << r.what;
            EXPECT_EQ (rig.dialogs.ofKind ("notice")[0].message, "You must select a Presets Library first to close this view");
        }
    }

    // A merge can be undone, from whatever row is selected.
    rig.dialogs.confirmations = { true };
    // The merge is made with MINE selected and then ALL is selected, to show that undo's
    // availability does not follow the selected row.
    rig.commands->select (mine);
    rig.commands->drop (LibraryDrops::Kind::libraryOntoLibrary, 0, mine);
    rig.commands->select (0);
    EXPECT_TRUE (rig.commands->available().undo);
}

TEST (LibraryManagerCommands, APresetChosenPlaysOnTheInstrumentAndARowPastTheEndPlaysNothing)
{
    ManagerCommandsRig rig;
    // preview takes a library and a row within it; the reference points into the catalogue's own
    // library.
    auto& mine = rig.commands->getCatalogue().getLibrary ((size_t) rig.rowOf ("MINE"));
    rig.takeReceived();

    // Row 1 is the second preset, so the name sent is "MINE 2".
    rig.commands->preview (mine, 1);
    EXPECT_EQ (SessionTestRig::nameSentIn (rig.takeReceived()), "MINE 2");

    // -1 and 3 lie just outside MINE's rows 0 to 2.
    for (const auto row : { -1, 3 })
    {
        rig.commands->preview (mine, row);
        EXPECT_TRUE (rig.takeReceived().empty()) << row;
    }

    EXPECT_EQ (rig.session->getPreset().name, "NEW PRESET") << "the editor's own preset is untouched";
}
