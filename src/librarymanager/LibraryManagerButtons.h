#pragma once

#include "appearance/DesignContext.h"
#include "appearance/VandoriumLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

/** The library manager's command buttons, each with its caption over it.
    They are the manager's own children, laid out by their names.
*/
class LibraryManagerButtons final
{
public:
    explicit LibraryManagerButtons (const DesignContext& design);
    ~LibraryManagerButtons();

    /** A button of that name under a caption; a click runs the command. */
    void add (const char* name, const char* captionName, const char* captionText, std::function<void()> run);

    /** Puts every caption above its button on the manager. */
    void addTo (juce::Component& manager);

    /** Shows or hides a command's button and its caption. */
    void show (const juce::String& name, bool visible);

private:
    /** A command's button; with the keyboard, Space and Return press it. */
    struct KeyButton final : juce::ImageButton
    {
        bool keyPressed (const juce::KeyPress& key) override;
    };

    struct Command
    {
        KeyButton button;
        juce::Label caption;
    };

    const DesignContext design;
    juce::Image image;
    VandoriumLookAndFeel look; // before the buttons: it outlives them
    std::vector<std::unique_ptr<Command>> commands;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibraryManagerButtons)
};
