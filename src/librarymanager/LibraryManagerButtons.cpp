/*
 * Builds each command as an image button with a caption. The pairs are owned in commands and put
 * on a manager component later by addTo. show finds a command by its button's name. Every button
 * draws the same generic button picture through one shared look-and-feel, which the destructor
 * detaches from each button.
 */
#include "LibraryManagerButtons.h"

LibraryManagerButtons::LibraryManagerButtons (const DesignContext& context)
    : design (context)
    , image (design.image ("Generic Button HD"))
{
    look.setKnobImage (design.picture ("Generic Button HD"), 2);
}

LibraryManagerButtons::~LibraryManagerButtons()
{
    // Each button lets go of look explicitly before the buttons and the look are destroyed.
    for (auto& c : commands)
        c->button.setLookAndFeel (nullptr);
}

void LibraryManagerButtons::add (const char* name, const char* captionName, const char* captionText, std::function<void()> run)
{
    const auto none = juce::Colour (0x00000000);

    // The command is held by pointer, so its button and caption keep their addresses as the vector
    // grows, while the manager holds them as children.
    auto c = std::make_unique<Command>();
    c->button.setName (name);
    c->button.onClick = std::move (run);
    c->button.setImages (false, true, true, image, 1.0f, none, {}, 1.0f, none, {}, 1.0f, none, 0.0f);
    DesignPicture::attachTo (c->button, design.picture ("Generic Button HD"));
    c->button.setLookAndFeel (&look);

    // Tab reaches it; a click runs it and leaves the keyboard where it was.
    c->button.setWantsKeyboardFocus (true);
    c->button.setMouseClickGrabsKeyboardFocus (false);

    c->caption.setName (captionName);
    c->caption.setText (captionText, juce::dontSendNotification);
    c->caption.setFont (design.futura (14.0f, true));
    c->caption.setJustificationType (juce::Justification::centred);
    c->caption.setColour (juce::Label::textColourId, juce::Colours::white);
    // The caption lets clicks through to the button beneath it.
    c->caption.setInterceptsMouseClicks (false, false);

    // A screen reader reads the button by its caption; the caption itself is
    // not read a second time.
    c->button.setTitle (juce::String (captionText).trim());
    c->caption.setAccessible (false);
    commands.push_back (std::move (c));
}

void LibraryManagerButtons::addTo (juce::Component& manager)
{
    for (auto& c : commands)
    {
        manager.addAndMakeVisible (c->button);
        manager.addAndMakeVisible (c->caption);
    }
}

void LibraryManagerButtons::show (const juce::String& name, bool visible)
{
    for (auto& c : commands)
    {
        // The first command whose button has that name is changed. A name that is not found
        // asserts in debug builds and otherwise does nothing.
        if (c->button.getName() == name)
        {
            c->button.setVisible (visible);
            c->caption.setVisible (visible);
            return;
        }
    }

    jassertfalse;
}

bool LibraryManagerButtons::KeyButton::keyPressed (const juce::KeyPress& key)
{
    // Keys other than Space and Return go to the ImageButton's own handling.
    if (! key.isKeyCode (juce::KeyPress::spaceKey) && ! key.isKeyCode (juce::KeyPress::returnKey))
        return juce::ImageButton::keyPressed (key);

    triggerClick();
    return true;
}
