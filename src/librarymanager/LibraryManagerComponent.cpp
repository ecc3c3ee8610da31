#include "LibraryManagerComponent.h"

#include "PresetSearch.h"

#include "appearance/DesignLayout.h"
#include "appearance/FocusOutlines.h"
#include "appearance/ResourceLoader.h"
#include "appearance/UiScale.h"
#include "model/AppFolders.h"

namespace
{
// Button name, caption name and text, and what the button runs, in the
// order they are stacked.
struct CommandLayout
{
    const char* name;
    const char* captionName;
    const char* captionText;
    void (LibraryManagerComponent::*run)();
};

const CommandLayout commandLayouts[] = {
    { "New", "New label", "NEW", &LibraryManagerComponent::newLibrary },
    { "Rename", "Rename label", "RENAME", &LibraryManagerComponent::renameLibrary },
    { "Delete", "Delete label", "DELETE", &LibraryManagerComponent::deleteLibrary },
    { "Undo", "Undo label", "UNDO", &LibraryManagerComponent::undoLastDrop },
    { "Send All", "Send All label", "SEND", &LibraryManagerComponent::sendAll },
    { "load", "Load label", "LOAD", &LibraryManagerComponent::importLibrary },
    { "Save", "Save label", "SAVE", &LibraryManagerComponent::exportLibrary },
};

constexpr const char* closeRefusal = "You must select a Presets Library first to close this view";
} // namespace

LibraryManagerComponent::LibraryManagerComponent (EditorSession& s)
    : session (s)
    , catalogue (s.getSettings().libraryFolder, s.getSettings().getResourceFolder())
{
    const auto scale = getDialogScale();
    const auto buttonImage = getResourceImage ("Generic Button HD", "png");
    const auto none = juce::Colour (0x00000000);

    buttonLook.setKnobImage (getResourceFile ("Generic Button HD", "png"), 2);
    listLook.setKnobImage (getResourceFile ("Scrollbar Knob HD", "png"), 1);

    for (const auto& layout : commandLayouts)
    {
        auto c = std::make_unique<Command>();
        c->button.setName (layout.name);
        c->button.onClick = [this, run = layout.run]
        { (this->*run)(); };
        c->button.setImages (false, true, true, buttonImage, 1.0f, none, {}, 1.0f, none, {}, 1.0f, none, 0.0f);
        c->button.setLookAndFeel (&buttonLook);

        // Tab reaches it; a click runs it and leaves the keyboard where it was.
        c->button.setWantsKeyboardFocus (true);
        c->button.setMouseClickGrabsKeyboardFocus (false);

        c->caption.setName (layout.captionName);
        c->caption.setText (layout.captionText, juce::dontSendNotification);
        c->caption.setFont (getFuturaFont (14.0f * scale, true));
        c->caption.setJustificationType (juce::Justification::centred);
        c->caption.setColour (juce::Label::textColourId, juce::Colours::white);
        c->caption.setInterceptsMouseClicks (false, false);
        commands.push_back (std::move (c));
    }

    librariesList.setName ("Libraries");
    presetsList.setName ("Presets");

    for (auto* list : { &librariesList, &presetsList })
    {
        list->setColour (juce::ListBox::backgroundColourId, juce::Colour (0x00000000));
        list->setRowHeight (std::max (1, (int) (20.0f * scale)));
        list->getVerticalScrollBar().setLookAndFeel (&listLook);
        list->getVerticalScrollBar().setAutoHide (false);
    }

    // Stacking: each caption above its button, the lists between.
    for (auto& c : commands)
    {
        addAndMakeVisible (c->button);
        addAndMakeVisible (c->caption);
    }

    addAndMakeVisible (librariesList);
    addAndMakeVisible (presetsList);

    // The field sits on an LCD panel of the background, like the lists.
    findField.setFont (getResourceFont ("LCDFont", 18.0f));
    findField.setIndents (std::max (1, (int) (6.0f * scale)), 0);
    findField.setJustification (juce::Justification::centredLeft);
    findField.setInputRestrictions (BXVandoriumPreset::maxNameLength);
    findField.setTextToShowWhenEmpty ("NAME", juce::Colour (VandoriumLookAndFeel::darkColour).withAlpha (0.4f));
    findField.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
    findField.setColour (juce::TextEditor::outlineColourId, juce::Colour (0x00000000));
    findField.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (VandoriumLookAndFeel::darkColour).withAlpha (0.5f));
    findField.setColour (juce::TextEditor::textColourId, juce::Colour (VandoriumLookAndFeel::darkColour));
    findField.setColour (juce::TextEditor::highlightColourId, juce::Colour (VandoriumLookAndFeel::darkColour).withAlpha (0.3f));
    findField.setColour (juce::CaretComponent::caretColourId, juce::Colour (VandoriumLookAndFeel::darkColour));
    findField.setTooltip ("Type part of a preset's name to find it; Escape shows every preset again");
    findField.onTextChange = [this]
    { applySearch(); };
    findField.onEscapeKey = [this]
    { setSearchText ({}); };
    findField.addKeyListener (&fieldKeys);
    findField.onReturnKey = [] {};
    // The list's look draws the field in the colours above; the dialog's would fill it.
    findField.setLookAndFeel (&listLook);
    addAndMakeVisible (findField);
    addChildComponent (statusLine);
    session.addListener (this);

    background = getResourceDrawable ("LIBRARY MANAGER", "png");
    setSize ((int) (DesignLayout::LibraryManager::width * scale), (int) (DesignLayout::LibraryManager::height * scale));

    catalogue.onRenamed = [this] (const juce::String& oldName, const juce::String& newName)
    { session.libraryRenamed (oldName, newName); };

    // The library the window opens on is marked if damaged; the question
    // waits for the user's own choice, so it never stands before the window.
    askAboutDamage = false;
    showLibraries (catalogue.rowOf (session.getSettings().currentLibraryName));
    askAboutDamage = true;
    FocusOutlines::enable (*this);

    // Tab goes round the manager's own controls.
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

LibraryManagerComponent::~LibraryManagerComponent()
{
    if (sessionAlive != nullptr)
        session.removeListener (this);

    juce::Desktop::getInstance().removeFocusChangeListener (this);
    findField.removeKeyListener (&fieldKeys);
    librariesList.setModel (nullptr);
    presetsList.setModel (nullptr);

    for (auto& c : commands)
        c->button.setLookAndFeel (nullptr);

    findField.setLookAndFeel (nullptr);

    for (auto* list : { &librariesList, &presetsList })
        list->getVerticalScrollBar().setLookAndFeel (nullptr);
}

LibraryManagerComponent::Command& LibraryManagerComponent::command (const juce::String& name)
{
    for (auto& c : commands)
        if (c->button.getName() == name)
            return *c;

    jassertfalse;
    return *commands.front();
}

//==============================================================================
void LibraryManagerComponent::paintOverChildren (juce::Graphics& g)
{
    FocusOutlines::paint (g, *this);
}

void LibraryManagerComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    const auto scale = getDialogScale();

    if (background != nullptr)
        background->drawWithin (g, { 0.0f, 0.0f, DesignLayout::LibraryManager::width * scale, DesignLayout::LibraryManager::height * scale }, juce::RectanglePlacement::stretchToFit, 1.0f);
}

void LibraryManagerComponent::resized()
{
    using namespace DesignLayout;
    const auto scale = getDialogScale();

    for (auto* child : getChildren())
        if (child != &statusLine)
            child->setBounds (scaled (boundsOf (LibraryManager::children, child->getName().toRawUTF8()), scale));

    // Over the hint under the lists, which comes back as the word fades.
    statusLine.setBounds (scaled ({ 170, 438, 406, 24 }, scale));
    orderFocusByColumns();
}

void LibraryManagerComponent::orderFocusByColumns()
{
    // The manager reads in columns: the command buttons top to bottom, the
    // libraries, then the search field above the presets it filters.
    std::vector<juce::Component*> controls;

    for (auto* child : getChildren())
        if (child->getWantsKeyboardFocus())
            controls.push_back (child);

    std::sort (controls.begin(), controls.end(), [] (const juce::Component* a, const juce::Component* b)
               { return std::pair (a->getX(), a->getY()) < std::pair (b->getX(), b->getY()); });

    int order = 1;

    for (auto* control : controls)
        control->setExplicitFocusOrder (order++);
}

void LibraryManagerComponent::globalFocusChanged (juce::Component* focused)
{
    for (auto* child : getChildren())
        if (child->getWantsKeyboardFocus() && (child == focused || child->isParentOf (focused)))
            lastControl = child;
}

juce::Component* LibraryManagerComponent::controlToRefocus()
{
    if (isCurrentlyBlockedByAnotherModalComponent())
        return nullptr;

    if (lastControl != nullptr && lastControl->isShowing())
        return lastControl.getComponent();

    return &librariesList;
}

bool LibraryManagerComponent::FieldKeys::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    // The field's own Escape clears its text; with none, Escape closes.
    if (! key.isKeyCode (juce::KeyPress::escapeKey) || manager.findField.getText().isNotEmpty())
        return false;

    manager.requestClose();
    return true;
}

void LibraryManagerComponent::requestClose()
{
    if (isCurrentlyBlockedByAnotherModalComponent())
        return;

    if (auto* window = findParentComponentOfClass<LibraryManagerDialog>())
        window->closeButtonPressed();
}

//==============================================================================
void LibraryManagerComponent::showLibraries (int rowToSelect)
{
    librariesList.setModel (nullptr);
    librariesModel = std::make_unique<LibraryListBoxModel> (static_cast<LibraryListBoxModelListener*> (this), &catalogue.librariesForList(), librariesList.getWidth() - 28);
    librariesModel->isUnreadable = [this] (int row)
    { return catalogue.problemOf (row).isNotEmpty(); };
    librariesList.setModel (librariesModel.get());
    librariesList.updateContent();

    if (rowToSelect >= 0)
        librariesList.selectRow (rowToSelect); // reports the library: the presets follow
    else
        librariesList.deselectAllRows();

    if (rowToSelect < 0)
        showPresetsOf (&noLibrary);

    librariesList.repaint();
    updateCommandButtons();
}

void LibraryManagerComponent::showPresetsOf (BXVandoriumLibrary* library)
{
    presetsList.deselectAllRows();
    auto model = std::make_unique<PresetListBoxModel> (static_cast<PresetListBoxModelListener*> (this), library, presetsList.getWidth() - 28);
    presetsList.setModel (model.get());
    presetsModel = std::move (model);
    applySearch();
}

void LibraryManagerComponent::setSearchText (const juce::String& text)
{
    findField.setText (text, false);
    applySearch();
}

void LibraryManagerComponent::applySearch()
{
    if (presetsModel == nullptr)
        return;

    const auto text = findField.getText().trim();
    auto* library = presetsModel->getLibrary();

    // The visible rows change: a selection would now point at another preset.
    presetsList.deselectAllRows();
    presetsModel->showOnly (text.isEmpty() || library == nullptr ? std::nullopt : std::optional (PresetSearch::matching (library->presets, text)));
    presetsList.updateContent();
    presetsList.scrollToEnsureRowIsOnscreen (0);
    presetsList.repaint();
}

void LibraryManagerComponent::updateCommandButtons()
{
    const auto row = selectedLibraryRow();
    const auto show = [this] (const char* name, bool visible)
    {
        auto& c = command (name);
        c.button.setVisible (visible);
        c.caption.setVisible (visible);
    };

    show ("Rename", catalogue.isUserLibrary (row));
    show ("Delete", catalogue.isUserLibrary (row));
    show ("Save", catalogue.canExport (row));
    show ("Undo", history.hasRecord());
    show ("Send All", row >= 1 && row < (int) catalogue.size());
    show ("New", true);
    show ("load", true);
}

bool LibraryManagerComponent::report (const LibraryCatalogue::Outcome& outcome)
{
    if (outcome.error.isNotEmpty())
        dialogs().showNotice ("Error", outcome.error);
    else if (outcome.done && outcome.status.isNotEmpty())
        session.reportStatus (outcome.status);

    return outcome.done;
}

juce::File LibraryManagerComponent::startFolder() const
{
    // The choosers go on from the folder last used with them.
    const juce::File libraries (catalogue.getLibraryFolder());
    return libraries.isDirectory() ? libraries : AppFolders::current().documents;
}

void LibraryManagerComponent::librarySelected (BXVandoriumLibrary* library)
{
    showPresetsOf (library);
    updateCommandButtons();

    // An unreadable library is not an empty one: say so, and offer the rescue.
    const auto row = selectedLibraryRow();

    if (const auto problem = catalogue.problemOf (row); askAboutDamage && problem.isNotEmpty() && catalogue.isUserLibrary (row))
        offerRepair (catalogue.identityOf (row), problem);
}

void LibraryManagerComponent::offerRepair (juce::uint64 identity, const juce::String& problem)
{
    const auto& library = catalogue.getLibrary ((size_t) catalogue.rowWithIdentity (identity));
    const auto message = "The library '" + library.getName() + (library.getKeptElementCount() > 0 ? "' could not be read in full: its file " : "' could not be read: its file ") + problem + ".\n\n"
                         + "\"Repair\" keeps every intact preset in it and keeps the original file as a .bak copy beside it.";

    dialogs().choose ("Damaged library", message, { "Leave it", "Repair" }, guard ([this, identity] (int choice)
                                                                                   {
                                                                                          const auto row = catalogue.rowWithIdentity (identity);

                                                                                          if (choice != 1 || row < 0)
                                                                                              return;

                                                                                          const auto outcome = catalogue.repairLibrary (row);

                                                                                          if (! outcome.done)
                                                                                          {
                                                                                              report (outcome);
                                                                                              return;
                                                                                          }

                                                                                          dialogs().showNotice ("Information", outcome.information);
                                                                                          showLibraries (outcome.selectedRow); }));
}

void LibraryManagerComponent::presetSelected (BXVandoriumLibrary* library, int row)
{
    // The preview plays the preset's own sound.
    if (library != nullptr && row >= 0 && row < (int) library->presets.size())
        session.previewPreset (library->presets[(size_t) row]);
}

//==============================================================================
bool LibraryManagerComponent::tryToClose()
{
    const auto row = selectedLibraryRow();

    if (row < 1 || row >= (int) catalogue.size())
    {
        dialogs().showNotice ("Error", closeRefusal);
        return false;
    }

    session.setCurrentLibrary (catalogue.getLibrary ((size_t) row));
    return true;
}

void LibraryManagerComponent::refreshLists()
{
    // Every list shows what the files hold now, the search still applied.
    const auto row = selectedLibraryRow();
    librariesList.updateContent();
    librariesList.repaint();
    showPresetsOf (row >= 0 && row < (int) catalogue.size() ? &catalogue.getLibrary ((size_t) row) : &noLibrary);
    updateCommandButtons();
}
