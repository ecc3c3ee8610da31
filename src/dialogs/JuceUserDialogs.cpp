#include "JuceUserDialogs.h"

#include "KeyboardKeeper.h"
#include "MessageBody.h"
#include "appearance/WindowStacking.h"
#include "appearance/ResourceLoader.h"
#include "appearance/WindowActivation.h"
#include "appearance/WindowZoom.h"
#include "model/SafeFileWriter.h"

namespace
{
/** Once a box has closed and the window system has handed the keyboard back,
    the framework must know it too, or the next popup list closes as it opens.
*/
void refreshActivationSoon (juce::Component* window)
{
    // Without a compositing window manager the windows under a closed box
    // may get no exposure event: they are repainted, not left showing it.
    auto& desktop = juce::Desktop::getInstance();

    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* shown = desktop.getComponent (i); shown != nullptr && shown->isShowing())
            shown->repaint();

    if (window == nullptr)
        return;

    juce::Timer::callAfterDelay (100, [safe = juce::Component::SafePointer<juce::Component> (window->getTopLevelComponent())]
                                 {
                                     if (safe != nullptr)
                                         WindowActivation::refresh (*safe); });
}

/** A box in the program's look: the title, then the icon and the message as
    a body that keeps the message's own line breaks. It owns its body and
    shares the look, which it keeps alive: a notice still open at shutdown
    may outlive the dialogs.
*/
class ProductAlertWindow final : public juce::AlertWindow
{
public:
    ProductAlertWindow (std::shared_ptr<MessageBoxLook> sharedLook, const juce::String& title, const juce::String& message, MessageBody::Icon icon, juce::Component* associated)
        : juce::AlertWindow (title, juce::String(), juce::MessageBoxIconType::NoIcon, associated)
        , look (std::move (sharedLook))
        , body (icon, message)
    {
        setLookAndFeel (look.get());
        addCustomComponent (&body);
        body.setDescription (message);
        setTitle (title);

        // A screen reader reads the message, the field, then the buttons;
        // the framework's own copy of the title and empty message is not read.
        body.setExplicitFocusOrder (1);

        for (auto* child : getChildren())
            if (dynamic_cast<juce::Label*> (child) != nullptr)
                child->setAccessible (false);

        // Above the window it belongs to (see open()), never above other
        // programs: a box hidden behind the editor's window would leave the
        // editor waiting for an answer the user cannot see.
    }

    // At the dialogs' zoom, as the other boxes and windows over the editor.
    float getDesktopScaleFactor() const override { return WindowZoom::ofDialogs() * juce::Desktop::getInstance().getGlobalScaleFactor(); }

    /** Adds a button that never takes the keyboard: Return and Escape then
        mean the button registered for them, whatever has the focus, and a
        prompt's text field keeps the keyboard.
    */
    void addProductButton (const juce::String& name, int result, const juce::KeyPress& key = {}, const juce::KeyPress& otherKey = {})
    {
        addButton (name, result, key, otherKey);

        for (int i = 0; i < getNumChildComponents(); ++i)
            if (auto* button = dynamic_cast<juce::Button*> (getChildComponent (i)); button != nullptr && button->getButtonText() == name)
            {
                button->setWantsKeyboardFocus (false);
                button->setExplicitFocusOrder (3);
            }
    }

    /** A text field the box owns, named for tests and screen readers. */
    juce::TextEditor& addField (const juce::String& fieldName)
    {
        field = std::make_unique<juce::TextEditor>(); // unnamed: the box would print a name above it
        field->setComponentID (fieldName);
        field->setTitle (fieldName);
        field->setExplicitFocusOrder (2);
        return *field;
    }

    juce::TextEditor* getField() const noexcept { return field.get(); }

    /** Gives the keyboard back to a control of the box whenever the window
        system gave it to the box and the framework put it nowhere inside.
    */
    void keepKeyboardIn (juce::Component& target) { keeper = std::make_unique<KeyboardKeeper> (*this, target); }

    ~ProductAlertWindow() override
    {
        keeper = nullptr;

        while (getNumCustomComponents() > 0)
            removeCustomComponent (0);

        setLookAndFeel (nullptr);
    }

private:
    std::shared_ptr<MessageBoxLook> look;
    MessageBody body;
    std::unique_ptr<juce::TextEditor> field;
    std::unique_ptr<KeyboardKeeper> keeper;
};
} // namespace

JuceUserDialogs::JuceUserDialogs() = default;
JuceUserDialogs::~JuceUserDialogs() = default;

void JuceUserDialogs::open (juce::Component* window, std::function<void (int)> answered)
{
    // The box itself has the keyboard (its buttons never take it), not a
    // control of the window behind it, which would go on showing its frame.
    window->setWantsKeyboardFocus (true);

    // Modal to the user, not to the code: this returns at once, and the box
    // deletes itself after answering.
    auto* ownerWindow = owner();
    window->enterModalState (true, juce::ModalCallbackFunction::create ([over = juce::Component::SafePointer<juce::Component> (ownerWindow), answered = std::move (answered)] (int result)
                                                                        {
                                                                            refreshActivationSoon (over);

                                                                            if (answered != nullptr)
                                                                                answered (result); }),
                             true);

    // Over the window the user worked in, the library manager included.
    if (ownerWindow != nullptr)
        WindowStacking::keepAboveOwner (*window, *ownerWindow);
}

std::unique_ptr<juce::AlertWindow> JuceUserDialogs::makeNoticeBox (const juce::String& title, const juce::String& message)
{
    auto window = std::make_unique<ProductAlertWindow> (look, title, message, MessageBody::Icon::warning, owner());
    window->addProductButton ("OK", 1, juce::KeyPress (juce::KeyPress::returnKey), juce::KeyPress (juce::KeyPress::escapeKey));
    return window;
}

void JuceUserDialogs::showNotice (const juce::String& title, const juce::String& message)
{
    open (makeNoticeBox (title, message).release(), nullptr);
}

std::unique_ptr<juce::AlertWindow> JuceUserDialogs::makeConfirmationBox (const juce::String& message)
{
    auto window = std::make_unique<ProductAlertWindow> (look, "Confirmation", message, MessageBody::Icon::question, owner());
    window->addProductButton ("YES", 1, juce::KeyPress (juce::KeyPress::returnKey));
    window->addProductButton ("NO", 0, juce::KeyPress (juce::KeyPress::escapeKey));
    return window;
}

void JuceUserDialogs::confirm (const juce::String& message, Confirmed onAnswer)
{
    open (makeConfirmationBox (message).release(), [onAnswer = std::move (onAnswer)] (int result)
          { onAnswer (result == 1); });
}

std::unique_ptr<juce::AlertWindow> JuceUserDialogs::makeChoiceBox (const juce::String& title, const juce::String& message, const juce::StringArray& buttons)
{
    auto window = std::make_unique<ProductAlertWindow> (look, title, message, MessageBody::Icon::warning, owner());

    // Escape answers "Cancel" where there is one, else the first button,
    // which leaves things as they are.
    const auto escapeAnswer = std::max (0, buttons.indexOf ("Cancel"));

    for (int i = 0; i < buttons.size(); ++i)
        window->addProductButton (buttons[i], i, i == escapeAnswer ? juce::KeyPress (juce::KeyPress::escapeKey) : juce::KeyPress());

    return window;
}

void JuceUserDialogs::choose (const juce::String& title, const juce::String& message, const juce::StringArray& buttons, Chosen onChoice)
{
    open (makeChoiceBox (title, message, buttons).release(), std::move (onChoice));
}

std::unique_ptr<juce::AlertWindow> JuceUserDialogs::makePromptBox (const juce::String& title, const juce::String& message, const juce::String& fieldName, const juce::String& initialText)
{
    auto owned = std::make_unique<ProductAlertWindow> (look, title, message, MessageBody::Icon::none, owner());
    auto* window = owned.get();
    auto& field = window->addField (fieldName);

    // The field is the box's only control that takes the keyboard, so it has
    // it as soon as the box has; the proposal is selected, so typing replaces it.
    field.setSelectAllWhenFocused (true);
    field.setEscapeAndReturnKeysConsumed (false);
    field.setColour (juce::TextEditor::outlineColourId, window->findColour (juce::ComboBox::outlineColourId));
    field.setText (initialText, false);
    field.setCaretPosition (initialText.length());
    field.setSize (300, 32);

    // The name in the instrument's own LCD lettering.
    field.setFont (getResourceFont ("LCDFont", 18.0f).withHeight (18.0f));
    field.applyFontToAllText (field.getFont());

    // Its Return is the "OK", its Escape the "Cancel".
    field.onReturnKey = [window]
    { window->exitModalState (1); };
    field.onEscapeKey = [window]
    { window->exitModalState (0); };

    window->addCustomComponent (&field);
    window->addProductButton ("Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey));
    window->addProductButton ("OK", 1, juce::KeyPress (juce::KeyPress::returnKey));

    // As wide as the box's own fields, once the box has its width.
    field.setSize (window->proportionOfWidth (0.8f), field.getHeight());
    return owned;
}

void JuceUserDialogs::promptForText (const juce::String& title, const juce::String& message, const juce::String& fieldName, const juce::String& initialText, Typed onTyped)
{
    auto* window = static_cast<ProductAlertWindow*> (makePromptBox (title, message, fieldName, initialText).release());
    auto& field = *window->getField();

    open (window, [safe = juce::Component::SafePointer<ProductAlertWindow> (window), onTyped = std::move (onTyped)] (int result)
          { onTyped (result == 1 && safe != nullptr ? std::optional<juce::String> (safe->getField()->getText()) : std::nullopt); });

    field.grabKeyboardFocus();
    window->keepKeyboardIn (field);
}

void JuceUserDialogs::runFileChooser (const juce::String& title, const juce::File& start, const juce::String& patterns, bool saving, FileChosen onChosen)
{
    choosers.run (title, start, patterns, saving, owner(), [over = juce::Component::SafePointer<juce::Component> (owner()), onChosen = std::move (onChosen)] (std::optional<juce::File> chosen)
                  {
                      refreshActivationSoon (over);
                      onChosen (chosen); });
}

void JuceUserDialogs::chooseFileToOpen (const juce::String& title, const juce::File& startFolder, const juce::String& patterns, FileChosen onChosen)
{
    runFileChooser (title, startFolder, patterns, false, std::move (onChosen));
}

void JuceUserDialogs::chooseFileToSave (const juce::String& title, const juce::File& suggested, const juce::String& patterns, FileChosen onChosen)
{
    runFileChooser (title, suggested, patterns, true, guard ([this, title, patterns, onChosen = std::move (onChosen)] (std::optional<juce::File> chosen) mutable
                                                             { confirmReplacing (title, patterns, chosen, std::move (onChosen)); }));
}

void JuceUserDialogs::confirmReplacing (const juce::String& title, const juce::String& patterns, const std::optional<juce::File>& chosen, FileChosen onChosen)
{
    // The framework's own question about a file already there is not in the
    // product's look, and on Windows it takes a device name (CON is in every
    // folder) for such a file. Ours asks only about a file a write may
    // replace; anything else goes on to the write, which says why it cannot.
    if (! chosen.has_value() || ! chosen->existsAsFile() || writeRefusal (*chosen).isNotEmpty())
    {
        onChosen (chosen);
        return;
    }

    // "NO" chooses again, from the same name.
    confirm (chosen->getFileName() + " already exists.\nDo you want to replace it?", guard ([this, title, patterns, file = *chosen, onChosen = std::move (onChosen)] (bool yes) mutable
                                                                                            {
                                                                                                if (yes)
                                                                                                    onChosen (file);
                                                                                                else
                                                                                                    chooseFileToSave (title, file, patterns, std::move (onChosen)); }));
}

juce::Component* JuceUserDialogs::owner() const
{
    // The window the user is working in: the library manager while it is
    // open, else the main window.
    auto* modals = juce::ModalComponentManager::getInstance();

    for (int i = 0; i < modals->getNumModalComponents(); ++i) // the topmost first
        if (auto* modal = modals->getModalComponent (i); modal != nullptr && modal->isShowing())
            return modal;

    return associatedComponent.getComponent();
}
