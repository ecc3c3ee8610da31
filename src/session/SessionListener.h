#pragma once

#include "CurrentSound.h"
#include "device/DeviceLink.h"
#include "model/Listeners.h"

#include <juce_events/juce_events.h>

/** The two preset lists of the main window. */
enum class PresetList
{
    library, // "Library Presets": the current library
    device // "Vandorium Presets": the copy of the instrument's bank
};

/** What a window showing the editor session hears. */
class EditorSessionListener
{
public:
    virtual ~EditorSessionListener() = default;

    /** The current preset was replaced (what reached the instrument
        has been sent already): every control shows the new sound.
    */
    virtual void presetLoaded (juce::NotificationType) {}

    /** The user's edit changed what these controls show (indices of the
        parameter table); the name display may have changed too.
    */
    virtual void soundChanged (const CurrentSound::Changes&) {}

    /** The current library is a new object. */
    virtual void libraryReplaced() {}

    /** The current library's rows changed; the list selects rowToSelect
        as a program selection would (it then reports the selection), or
        clears its selection for -1.
    */
    virtual void libraryRowsChanged (int /*rowToSelect*/) {}

    virtual void librarySelectionCleared() {}

    /** An undo or redo brought back which library row is selected (-1
        for none): the list shows it without reporting a new choice.
    */
    virtual void librarySelectionRestored (int /*row*/) {}

    /** The bank copy is a new object; after a synchronisation no slot
        stays selected.
    */
    virtual void bankReplaced (DeviceLink::BankChange) {}

    virtual void bankSlotChanged (int /*slot*/) {}
    virtual void syncStateChanged (DeviceLink::SyncState) {}
    virtual void connectionChanged (bool /*connected*/) {}

    /** The instrument was switched to a slot: the window selects that row. */
    virtual void deviceSlotSelected (int /*slot*/) {}

    /** A sequence with pauses (storing a preset, sending a bank) started
        or ended; the user's commands to the instrument wait meanwhile.
    */
    virtual void instrumentBusyChanged (bool /*busy*/) {}

    /** The history, the stored version or the compare state changed:
        menus and the modified mark follow.
    */
    virtual void historyChanged() {}

    /** An edit was refused because the stored version is being compared. */
    virtual void editRefusedWhileComparing() {}

    /** A word about a command that succeeded, for a status line; progress
        from 0 to 1 while it still runs, negative once it is done.
    */
    virtual void statusReported (const juce::String& /*text*/, double /*progress*/) {}
};

/** The windows that show the session; each part of the session tells them
    what it changed.
*/
class SessionListeners final
{
public:
    void add (EditorSessionListener* listener) { list.add (listener); }
    void remove (EditorSessionListener* listener) { list.remove (listener); }

    template <typename Callback>
    void call (Callback&& callback)
    {
        list.call (std::forward<Callback> (callback));
    }

    /** A word for the user about a command that succeeded; progress from 0
        to 1 while it still runs, negative once it is done.
    */
    void reportStatus (const juce::String& text, double progress = -1.0)
    {
        list.call ([&text, progress] (EditorSessionListener& l)
                   { l.statusReported (text, progress); });
    }

private:
    Listeners<EditorSessionListener> list;
};
