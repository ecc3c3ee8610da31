/*
 * Shows the session's current library and the instrument's bank as two list boxes, with the
 * library's name above them, and keeps all three in step with the session. Whenever its library or
 * bank is replaced, a list gets a fresh PresetListBoxModel. The model reports clicks and
 * right-clicks back here, and the panel turns them into session calls or a popup menu. The session
 * tells the panel when libraries are replaced and when rows or selections change, and the panel
 * applies this to the lists. selectingForTheSession marks selections the panel makes itself, so
 * they are not sent back to the session as the user's choice.
 */
#include "PresetListsPanel.h"

#include "appearance/Accessible.h"
#include "appearance/DesignLayout.h"
#include "appearance/ProductPalette.h"
#include "model/BankDump.h"

namespace
{
// The order matches the children array in resized: the library list, then the device list, then
// the name label. designBounds unions all three.
const char* const childNames[] = { "Library Presets", "Vandorium Presets", "Library Name" };
}

PresetListsPanel::PresetListsPanel (EditorSession& s, const DesignContext& context)
    : session (s)
    , design (context)
{
    // The window's picture shows through; the clicks are the lists'.
    setInterceptsMouseClicks (false, true);

    libraryList.setTooltip ("The presets of the current library: click one to play it, drag it onto the Vandorium list to store it there");
    libraryList.setName ("Library Presets");
    deviceList.setName ("Vandorium Presets");
    addAndMakeVisible (libraryList);
    addAndMakeVisible (deviceList);

    // Which library the list shows, in the captions' lettering.
    libraryName.setFont (design.futura (11.0f, true));
    libraryName.setColour (juce::Label::textColourId, ProductPalette::dimCaption);
    libraryName.setJustificationType (juce::Justification::centredLeft);
    libraryName.setMinimumHorizontalScale (0.7f);
    libraryName.setBorderSize ({});
    libraryName.setInterceptsMouseClicks (true, false); // for its tooltip
    addAndMakeVisible (libraryName);

    scrollbarLook.setKnobImage (design.picture ("Scrollbar Knob HD"), 1);

    for (auto* list : { &libraryList, &deviceList })
    {
        // The row height follows the design's scale but is never below one pixel. For example, a
        // scale of 0.04 gives 0.8, which the cast cuts to 0, and max raises it to 1.
        list->setRowHeight (std::max (1, (int) (20.0f * design.scale)));
        // The row background is fully transparent, so the window's picture shows between rows.
        list->setColour (juce::ListBox::backgroundColourId, juce::Colour (0x00000000));
        // The scrollbars borrow scrollbarLook, which is why the destructor detaches it from them.
        list->getVerticalScrollBar().setLookAndFeel (&scrollbarLook);
        list->getVerticalScrollBar().setAutoHide (false);
    }

    // Laid out at once: a row's text is fitted to its list's width.
    setBounds (designBounds());
    session.addListener (this);
    installListModel (deviceList);
    installListModel (libraryList);
    // showBankOrigin needs deviceModel already installed to set its inert state; while the model
    // is null, it only sets the note and the tooltip.
    showBankOrigin();
    showLibraryName();

    // Tab goes from the library's presets to the instrument's.
    libraryList.setExplicitFocusOrder (1);
    deviceList.setExplicitFocusOrder (2);

    // A screen reader reads the two lists as one group, in the same order.
    Accessible::makeGroup (*this, "PRESET LISTS");
    // Only the library list is described here. The device list is described in showBankOrigin,
    // because its tooltip depends on where the bank came from.
    Accessible::describeList (libraryList, DesignLayout::captionOf (libraryList.getName()), libraryList.getTooltip());
}

PresetListsPanel::~PresetListsPanel()
{
    // The session stops calling in before the lists lose their models. The lists hold only raw
    // pointers to the models owned by libraryModel and deviceModel.
    session.removeListener (this);
    libraryList.setModel (nullptr);
    deviceList.setModel (nullptr);

    // Both scrollbars let go of scrollbarLook before the panel's members are destroyed.
    for (auto* list : { &libraryList, &deviceList })
        list->getVerticalScrollBar().setLookAndFeel (nullptr);
}

// The result is the smallest rectangle holding the three children's design rectangles at the
// design's scale. The first child's rectangle seeds the area, and each later one is merged in.
juce::Rectangle<int> PresetListsPanel::designBounds() const
{
    juce::Rectangle<int> area;

    for (auto* name : childNames)
    {
        const auto bounds = design.scaled (DesignLayout::boundsOf (DesignLayout::Main::children, name));
        area = area.isEmpty() ? bounds : area.getUnion (bounds);
    }

    return area;
}

void PresetListsPanel::resized()
{
    // Each child where the window's design puts it, whatever the panel's own place.
    const auto origin = getPosition();
    juce::Component* const children[] = { &libraryList, &deviceList, &libraryName };

    for (size_t i = 0; i < std::size (children); ++i)
        children[i]->setBounds (design.scaled (DesignLayout::boundsOf (DesignLayout::Main::children, childNames[i])) - origin);
}

EditorSession::PresetList PresetListsPanel::listOf (const BXListBox& list) const
{
    // Any list that is not libraryList is taken as the device list.
    return &list == &libraryList ? EditorSession::PresetList::library : EditorSession::PresetList::device;
}

void PresetListsPanel::installListModel (BXListBox& list)
{
    auto& library = session.libraryOf (listOf (list));
    auto model = std::make_unique<PresetListBoxModel> (static_cast<PresetListBoxModelListener*> (this), &library, list.getWidth() - 28, design.lcd (17.0f));
    // The list is pointed at the new model before the move releases the old one, so the list never
    // holds a freed model.
    list.setModel (model.get());
    (&list == &libraryList ? libraryModel : deviceModel) = std::move (model);
    // updateContent makes the list read its row count from the new model.
    list.updateContent();
}

void PresetListsPanel::presetSelected (BXVandoriumLibrary* library, int row)
{
    // A selection the panel made on the session's behalf is not reported back, so the session is
    // never told of a choice it made itself.
    if (selectingForTheSession)
        return;

    // The model's library tells which list was clicked. A library that is neither the bank nor the
    // current library is ignored.
    if (library == &session.getBank())
        session.presetSelected (EditorSession::PresetList::device, row);
    else if (library == &session.getLibrary())
        session.presetSelected (EditorSession::PresetList::library, row);
}

void PresetListsPanel::presetMenuRequested (BXVandoriumLibrary* library, int index)
{
    // Here, anything but the bank counts as the library list.
    const auto list = library == &session.getBank() ? EditorSession::PresetList::device : EditorSession::PresetList::library;
    // The menu opens at the mouse and this returns at once; the chosen item's lambda runs later.
    presetMenu (list, index).showMenuAsync (juce::PopupMenu::Options().withMousePosition());
}

juce::PopupMenu PresetListsPanel::presetMenu (EditorSession::PresetList list, int index)
{
    using List = EditorSession::PresetList;
    const auto& presets = session.libraryOf (list).presets;
    juce::PopupMenu menu;

    // An index outside the list's presets gives an empty menu.
    if (index < 0 || index >= (int) presets.size())
        return menu;

    // The click selected the row, as any click does: the commands act on it.
    const auto name = presets[(size_t) index].name;
    const auto& library = session.getLibrary();
    // The device list's selected slot is where Store puts the preset; a negative slot means no
    // slot is selected.
    const auto slot = session.getSelectedRow (List::device);

    if (list == List::library)
    {
        // Delete is disabled for a factory library. It acts on the session's selected preset,
        // which is the row the right-click selected.
        menu.addItem ("Delete " + name + "...", ! library.isFactory, false, [this]
                      { session.deleteSelectedPreset(); });
        // Slots are shown counted from 1, with two digits: slot 4 reads "Slot 05". Store is
        // enabled only when a slot is selected and the instrument is connected.
        menu.addItem (slot >= 0 ? "Store " + name + " in Slot " + juce::String::formatted ("%02d", slot + 1) + "..." : juce::String ("Store in the Selected Slot..."),
                      slot >= 0 && session.isDeviceConnected(),
                      false,
                      [this, index, slot]
                      { session.presetDropped (List::library, index, List::device, slot); });
    }
    else
    {
        // Saving from the bank needs a library that is neither factory nor unreadable. The drop is
        // passed with a target row of -1.
        menu.addItem ("Save " + name + " into " + library.getName() + "...", ! library.isFactory && ! library.isUnreadable(), false, [this, index]
                      { session.presetDropped (List::device, index, List::library, -1); });
        menu.addItem ("Sync", session.isDeviceConnected(), false, [this]
                      { session.advanceSync(); });
    }

    return menu;
}

void PresetListsPanel::presetDropped (const BXListBox& source, int sourceRow, const BXListBox& target, int targetRow)
{
    // A drop back onto the same list is ignored; only drops from one list to the other reach the
    // session.
    if (&source != &target)
        session.presetDropped (listOf (source), sourceRow, listOf (target), targetRow);
}

void PresetListsPanel::libraryReplaced()
{
    // A row of the old library means nothing in the new one; another
    // library is read from its top.
    const auto another = libraryName.getText() != session.getLibrary().getName();
    installListModel (libraryList);
    libraryList.deselectAllRows();

    if (another)
        libraryList.setVerticalPosition (0.0);

    showLibraryName();
}

void PresetListsPanel::showLibraryName()
{
    const auto& name = session.getLibrary().getName();
    libraryName.setText (name, juce::dontSendNotification);
    libraryName.setTooltip ("The current library: " + name);
}

void PresetListsPanel::showBankOrigin()
{
    const auto origin = session.getBankOrigin();
    const auto unknown = origin == DeviceLink::BankOrigin::unknown;

    // Rows that are not the instrument's are shown as such, and cannot be
    // selected or dragged as if they were.
    if (deviceModel != nullptr && deviceModel->isInert() != unknown)
    {
        deviceModel->setInert (unknown);
        deviceList.deselectAllRows();
        deviceList.repaint();
    }

    // There are three cases. A bank never read shows a prompt to sync. A bank recalled from an
    // earlier read shows the time it was read, upper-cased. Any other origin shows no note.
    if (unknown)
        deviceList.setNote ("NOT SYNCHRONISED", "PRESS SYNC TO READ IT");
    else if (origin == DeviceLink::BankOrigin::remembered)
        deviceList.setNote ({}, "READ " + session.getBankTime().formatted ("%d %b %Y %H:%M").toUpperCase());
    else
        deviceList.setNote ({}, {});

    deviceList.setTooltip (unknown ? "The editor has not read the Vandorium's presets yet: press Sync"
                                   : "The Vandorium's " + juce::String (BankDump::numSlots) + " presets: click one to select it on the instrument, drag it onto the library list to save it there");
    // The screen-reader description is refreshed from the tooltip just set.
    Accessible::describeList (deviceList, DesignLayout::captionOf (deviceList.getName()), deviceList.getTooltip());
}

void PresetListsPanel::libraryRowsChanged (int rowToSelect)
{
    // The row count is read again first, so rowToSelect indexes the new rows. A negative row
    // clears the selection.
    libraryList.updateContent();

    if (rowToSelect >= 0)
        libraryList.selectRow (rowToSelect);
    else
        libraryList.deselectAllRows();

    libraryList.repaint();
}

void PresetListsPanel::librarySelectionCleared()
{
    libraryList.deselectAllRows();
}

void PresetListsPanel::librarySelectionRestored (int row)
{
    // While the setter is in scope, presetSelected drops the list's report of this selection; the
    // flag returns to false when the setter goes out of scope.
    const juce::ScopedValueSetter<bool> selecting (selectingForTheSession, true);

    if (row >= 0)
        libraryList.selectRow (row);
    else
        libraryList.deselectAllRows();
}

void PresetListsPanel::bankReplaced (DeviceLink::BankChange change)
{
    // A replaced bank gets a new model and then its origin note. Only after a sync is the
    // selection cleared; other changes keep the selected row.
    installListModel (deviceList);
    showBankOrigin();

    if (change == DeviceLink::BankChange::synchronised)
    {
        deviceList.deselectAllRows();
        deviceList.repaint();
    }
}

void PresetListsPanel::bankSlotChanged (int)
{
    // Only a slot's content changed, so the model stays; the rows are read again and redrawn.
    deviceList.updateContent();
    deviceList.repaint();
}

void PresetListsPanel::deviceSlotSelected (int slot)
{
    // When the list is already on that slot, nothing is selected and nothing is reported.
    if (deviceList.getSelectedRow() == slot)
        return;

    const juce::ScopedValueSetter<bool> selecting (selectingForTheSession, true);
    deviceList.selectRow (slot);
}
