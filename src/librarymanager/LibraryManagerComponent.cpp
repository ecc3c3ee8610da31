#include "LibraryManagerComponent.h"

#include "LibraryManagerDialog.h"
#include "PresetSearch.h"

#include "appearance/Accessible.h"
#include "appearance/DesignLayout.h"
#include "appearance/FocusOutlines.h"
#include "appearance/ResourceLoader.h"
#include "appearance/UiScale.h"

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
} // namespace

LibraryManagerComponent::LibraryManagerComponent (EditorSession& s, const DesignContext& context)
    : DesignPanel (context, { DesignLayout::LibraryManager::width, DesignLayout::LibraryManager::height }, "LIBRARY MANAGER")
    , session (s)
{
    listLook.setKnobImage (design.picture ("Scrollbar Knob HD"), 1);

    for (const auto& layout : commandLayouts)
        buttons.add (layout.name, layout.captionName, layout.captionText, [this, run = layout.run]
                     { (this->*run)(); });

    librariesList.setName ("Libraries");
    presetsList.setName ("Presets");

    for (auto* list : { &librariesList, &presetsList })
    {
        list->setColour (juce::ListBox::backgroundColourId, juce::Colour (0x00000000));
        list->setRowHeight (std::max (1, (int) (20.0f * design.scale)));
        list->getVerticalScrollBar().setLookAndFeel (&listLook);
        list->getVerticalScrollBar().setAutoHide (false);
    }

    // Stacking: each caption above its button, the lists between.
    buttons.addTo (*this);
    addAndMakeVisible (librariesList);
    addAndMakeVisible (presetsList);

    findField.onTextChange = [this]
    { applySearch(); };
    findField.onEscapeKey = [this]
    { setSearchText ({}); };
    findField.onEscapeWithNothingToClear = [this]
    { requestClose(); };
    addAndMakeVisible (findField);
    addChildComponent (statusLine);
    session.addListener (this);

    setDesignSize();

    // The library the window opens on is marked if damaged; the question
    // waits for the user's own choice, so it never stands before the window.
    showLibraries (commands.getSelectedRow());
    opening = false;
    FocusOutlines::enable (*this);

    // Tab goes round the manager's own controls; a screen reader reads them
    // in the same order, each by the caption the window prints for it.
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);
    setTitle ("LIBRARY MANAGER");
    Accessible::describeList (librariesList, "LIBRARIES", "Every library: select one to see its presets");
    Accessible::describeList (presetsList, "PRESETS", "The presets of the selected library");
    Accessible::describe (findField, "FIND PRESET", findField.getTooltip());
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

LibraryManagerComponent::~LibraryManagerComponent()
{
    if (sessionAlive != nullptr)
        session.removeListener (this);

    juce::Desktop::getInstance().removeFocusChangeListener (this);
    librariesList.setModel (nullptr);
    presetsList.setModel (nullptr);

    for (auto* list : { &librariesList, &presetsList })
        list->getVerticalScrollBar().setLookAndFeel (nullptr);
}

//==============================================================================
void LibraryManagerComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    paintBackgroundStretched (g, stretchRow, extraHeight());
}

int LibraryManagerComponent::extraHeight() const
{
    return std::max (0, juce::roundToInt ((float) getHeight() / design.scale) - DesignLayout::LibraryManager::height);
}

void LibraryManagerComponent::resized()
{
    placeChildren (DesignLayout::LibraryManager::children, {}, { &statusLine });

    // Taller than the design, the lists show more rows; the hint stays under them.
    const auto extra = extraHeight();

    for (auto* list : { &librariesList, &presetsList })
        list->setSize (list->getWidth(), list->getHeight() + juce::roundToInt ((float) extra * design.scale));

    // Over the hint under the lists, which comes back as the word fades.
    statusLine.setBounds (design.scaled ({ 170, 438 + extra, 406, 24 }));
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

void LibraryManagerComponent::requestClose()
{
    if (isCurrentlyBlockedByAnotherModalComponent())
        return;

    if (auto* window = findParentComponentOfClass<LibraryManagerDialog>())
        window->closeButtonPressed();
}

//==============================================================================
void LibraryManagerComponent::librariesChanged (int rowToSelect)
{
    showLibraries (rowToSelect);
}

void LibraryManagerComponent::contentsChanged()
{
    // Every list shows what the files hold now, the search still applied.
    auto& catalogue = commands.getCatalogue();
    const auto row = librariesList.getSelectedRow();
    librariesList.updateContent();
    librariesList.repaint();
    showPresetsOf (row >= 0 && row < (int) catalogue.size() ? &catalogue.getLibrary ((size_t) row) : &noLibrary);
    updateCommandButtons();
}

void LibraryManagerComponent::showLibraries (int rowToSelect)
{
    auto& catalogue = commands.getCatalogue();
    librariesList.setModel (nullptr);
    librariesModel = std::make_unique<LibraryListBoxModel> (static_cast<LibraryListBoxModelListener*> (this), &catalogue.librariesForList(), librariesList.getWidth() - 28, design.lcd (17.0f));
    librariesModel->isUnreadable = [&catalogue] (int row)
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
    auto model = std::make_unique<PresetListBoxModel> (static_cast<PresetListBoxModelListener*> (this), library, presetsList.getWidth() - 28, design.lcd (17.0f));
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
    const auto available = commands.available();

    buttons.show ("Rename", available.rename);
    buttons.show ("Delete", available.remove);
    buttons.show ("Save", available.save);
    buttons.show ("Undo", available.undo);
    buttons.show ("Send All", available.sendAll);
    buttons.show ("New", true);
    buttons.show ("load", true);
}

void LibraryManagerComponent::librarySelected (BXVandoriumLibrary* library)
{
    showPresetsOf (library);

    // The commands act on the row chosen; opening, they know it already.
    // The buttons follow before any question about the row: changing them
    // once the question is up would take the keyboard from it.
    if (opening)
        updateCommandButtons();
    else
        commands.select (librariesList.getSelectedRow(), [this]
                         { updateCommandButtons(); });
}

void LibraryManagerComponent::presetSelected (BXVandoriumLibrary* library, int row)
{
    // The preview plays the preset's own sound.
    if (library != nullptr)
        commands.preview (*library, row);
}

void LibraryManagerComponent::handleListDrop (BXLibraryManagerListBox& source, int sourceRow, BXLibraryManagerListBox& target, int targetRow)
{
    using LibraryDrops::Kind;

    if (&source == &presetsList && &target == &librariesList)
        commands.drop (Kind::presetOntoLibrary, sourceRow, targetRow);
    else if (&source == &librariesList && &target == &librariesList)
        commands.drop (Kind::libraryOntoLibrary, sourceRow, targetRow);
    else if (&source == &librariesList && &target == &presetsList)
        commands.drop (Kind::libraryOntoPresets, sourceRow, targetRow);
}
