/*
 * MainComponent's side of the library list and the device list. installListModel gives a list a
 * fresh model whenever the session replaces its library or bank. Clicks, context menus and drops
 * are turned into session calls keyed by EditorSession::PresetList, and the session's callbacks
 * move the lists' rows and selection back. The selectingForTheSession flag links the two
 * directions. While it is set, a selection the session asked for is not reported back to the
 * session by presetSelected.
 */
#include "MainComponent.h"
#include "ParameterControls.h"

#include "appearance/DesignLayout.h"

// The two preset lists: their models, what a click or a drop on a row
// tells the session, and the menu a right-click on a row offers.

EditorSession::PresetList MainComponent::listOf (const BXListBox& list) const
{
    // Any list other than libraryList counts as the device list.
    return &list == &libraryList ? EditorSession::PresetList::library : EditorSession::PresetList::device;
}

void MainComponent::installListModel (BXListBox& list)
{
    auto& library = session.libraryOf (listOf (list));
    // The row width is read from the list's width now, so it stays fixed until the model is
    // installed again.
    auto model = std::make_unique<PresetListBoxModel> (static_cast<PresetListBoxModelListener*> (this), &library, list.getWidth() - 28);
    // The list is pointed at the new model before the old one is released by the move into the
    // owning member, so the list never holds a destroyed model.
    list.setModel (model.get());
    (&list == &libraryList ? libraryModel : deviceModel) = std::move (model);
    list.updateContent();
}

void MainComponent::presetSelected (BXVandoriumLibrary* library, int row)
{
    // Set while the session itself selects a row, so that the selection does not come back to the
    // session as a user's choice.
    if (selectingForTheSession)
        return;

    // Which list the row belongs to is told by the library pointer the model carries; a pointer to
    // neither library is ignored.
    if (library == &session.getBank())
        session.presetSelected (EditorSession::PresetList::device, row);
    else if (library == &session.getLibrary())
        session.presetSelected (EditorSession::PresetList::library, row);
}

void MainComponent::presetMenuRequested (BXVandoriumLibrary* library, int index)
{
    // Any library other than the bank is taken as the library list.
    const auto list = library == &session.getBank() ? EditorSession::PresetList::device : EditorSession::PresetList::library;
    presetMenu (list, index).showMenuAsync (juce::PopupMenu::Options().withMousePosition());
}

juce::PopupMenu MainComponent::presetMenu (EditorSession::PresetList list, int index)
{
    using List = EditorSession::PresetList;
    const auto& presets = session.libraryOf (list).presets;
    juce::PopupMenu menu;

    // An index outside the list gives an empty menu.
    if (index < 0 || index >= (int) presets.size())
        return menu;

    // The click selected the row, as any click does: the commands act on it.
    const auto name = presets[(size_t) index].name;
    const auto& library = session.getLibrary();
    // The selected device row is the target slot; a negative value means no slot is selected. For
    // example, slot 4 reads "Slot 05", because the format is %02d of slot + 1.
    const auto slot = session.getSelectedRow (List::device);

    if (list == List::library)
    {
        // Delete acts on the session's selected preset, not on the index, and is disabled for a
        // factory library.
        menu.addItem ("Delete " + name + "...", ! library.isFactory, false, [this]
                      { session.deleteSelectedPreset(); });
        // Store is enabled only with a selected slot and a connected device; it runs the same path
        // as a drag from the library onto that slot.
        menu.addItem (slot >= 0 ? "Store " + name + " in Slot " + juce::String::formatted ("%02d", slot + 1) + "..." : juce::String ("Store in the Selected Slot..."),
                      slot >= 0 && session.isDeviceConnected(), false, [this, index, slot]
                      { session.presetDropped (List::library, index, List::device, slot); });
    }
    else
    {
        // Saving to the library is a drop onto target row -1, disabled for factory or unreadable
        // libraries.
        menu.addItem ("Save " + name + " into " + library.getName() + "...", ! library.isFactory && ! library.isUnreadable(), false, [this, index]
                      { session.presetDropped (List::device, index, List::library, -1); });
        menu.addItem ("Sync", session.isDeviceConnected(), false, [this]
                      { session.advanceSync(); });
    }

    return menu;
}

// A drop onto its own list does nothing.
void MainComponent::presetDropped (const BXListBox& source, int sourceRow, const BXListBox& target, int targetRow)
{
    if (&source != &target)
        session.presetDropped (listOf (source), sourceRow, listOf (target), targetRow);
}

void MainComponent::libraryReplaced()
{
    // A row of the old library means nothing in the new one; another
    // library is read from its top.
    const auto another = libraryName.getText() != session.getLibrary().getName();
    // The label still shows the old name until showLibraryName runs at the end, so the check above
    // must come first.
    installListModel (libraryList);
    libraryList.deselectAllRows();

    if (another)
        libraryList.setVerticalPosition (0.0);

    showLibraryName();
}

void MainComponent::showLibraryName()
{
    const auto& name = session.getLibrary().getName();
    libraryName.setText (name, juce::dontSendNotification);
    libraryName.setTooltip ("The current library: " + name);
}

void MainComponent::showBankOrigin()
{
    const auto origin = session.getBankOrigin();
    // An unknown origin means the bank was never read, so its rows are made inert.
    const auto unknown = origin == DeviceLink::BankOrigin::unknown;

    // Rows that are not the instrument's are shown as such, and cannot be
    // selected or dragged as if they were.
    if (deviceModel != nullptr && deviceModel->isInert() != unknown)
    {
        // The selection is cleared because an inert model neither reports nor draws a selection.
        // The work is done only when inertness actually changes.
        deviceModel->setInert (unknown);
        deviceList.deselectAllRows();
        deviceList.repaint();
    }

    if (unknown)
        deviceList.setNote ("NOT SYNCHRONISED", "PRESS SYNC TO READ IT");
    else if (origin == DeviceLink::BankOrigin::remembered)
        deviceList.setNote ({}, "READ " + session.getBankTime().formatted ("%d %b %Y %H:%M").toUpperCase());
    else
        deviceList.setNote ({}, {});

    deviceList.setTooltip (unknown ? "The editor has not read the Vandorium's presets yet: press Sync"
                                   : "The Vandorium's 32 presets: click one to select it on the instrument, drag it onto the library list to save it there");
}

void MainComponent::libraryRowsChanged (int rowToSelect)
{
    // The row count is refreshed before selecting, so the new row exists.
    libraryList.updateContent();

    // Unlike librarySelectionRestored, this selection is not guarded by the flag, so it reaches
    // presetSelected and the session.
    if (rowToSelect >= 0)
        libraryList.selectRow (rowToSelect);
    else
        libraryList.deselectAllRows();

    libraryList.repaint();
}

void MainComponent::librarySelectionCleared()
{
    libraryList.deselectAllRows();
}

void MainComponent::librarySelectionRestored (int row)
{
    // The setter restores the flag when it leaves scope, so the selectRow below is not echoed back
    // to the session.
    const juce::ScopedValueSetter<bool> selecting (selectingForTheSession, true);

    if (row >= 0)
        libraryList.selectRow (row);
    else
        libraryList.deselectAllRows();
}

void MainComponent::bankReplaced (DeviceLink::BankChange change)
{
    installListModel (deviceList);
    showBankOrigin();

    // Only a fresh read from the instrument clears the selection; other bank changes keep it.
    if (change == DeviceLink::BankChange::synchronised)
    {
        deviceList.deselectAllRows();
        deviceList.repaint();
    }
}

void MainComponent::bankSlotChanged (int)
{
    // The slot number is unused, and the whole list is refreshed.
    deviceList.updateContent();
    deviceList.repaint();
}

void MainComponent::deviceSlotSelected (int slot)
{
    // Re-selecting the row that is already selected is skipped.
    if (deviceList.getSelectedRow() == slot)
        return;

    const juce::ScopedValueSetter<bool> selecting (selectingForTheSession, true);
    deviceList.selectRow (slot);
}
