#include "JuceUserDialogs.h"

#include "KeyboardKeeper.h"
#include "MessageBody.h"
#include "appearance/ResourceLoader.h"
#include "platform/WindowActivation.h"

namespace
{
/** Once a box has closed and the window system has handed the keyboard back,
    the framework must know it too, or the next popup list closes as it opens.
*/
void refreshActivationSoon (juce::Component* window)
{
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

        // Every box stays above the editor's windows, the library manager
        // included: a box hidden behind a window would leave the editor
        // waiting for an answer the user cannot see.
        setAlwaysOnTop (true);
    }

    /** Adds a button that never takes the keyboard: Return and Escape then
        mean the button registered for them, whatever has the focus, and a
        prompt's text field keeps the keyboard.
    */
    void addProductButton (const juce::String& name, int result, const juce::KeyPress& key = {}, const juce::KeyPress& otherKey = {})
    {
        addButton (name, result, key, otherKey);

        for (int i = 0; i < getNumChildComponents(); ++i)
            if (auto* button = dynamic_cast<juce::Button*> (getChildComponent (i)); button != nullptr && button->getButtonText() == name)
                button->setWantsKeyboardFocus (false);
    }

    ~ProductAlertWindow() override
    {
        removeCustomComponent (0);
        setLookAndFeel (nullptr);
    }

private:
    std::shared_ptr<MessageBoxLook> look;
    MessageBody body;
};
} // namespace

JuceUserDialogs::JuceUserDialogs() = default;
JuceUserDialogs::~JuceUserDialogs() = default;

void JuceUserDialogs::showNotice (const juce::String& title, const juce::String& message)
{
    auto* window = new ProductAlertWindow (look, title, message, MessageBody::Icon::warning, owner());
    window->addProductButton ("OK", 1, juce::KeyPress (juce::KeyPress::returnKey), juce::KeyPress (juce::KeyPress::escapeKey));
    window->enterModalState (true, juce::ModalCallbackFunction::create ([over = juce::Component::SafePointer<juce::Component> (owner())] (int)
                                                                        { refreshActivationSoon (over); }),
                             true);
}

bool JuceUserDialogs::confirm (const juce::String& message)
{
    auto window = std::make_unique<ProductAlertWindow> (look, "Confirmation", message, MessageBody::Icon::question, owner());
    window->addProductButton ("YES", 1, juce::KeyPress (juce::KeyPress::returnKey));
    window->addProductButton ("NO", 0, juce::KeyPress (juce::KeyPress::escapeKey));
    const auto result = window->runModalLoop();
    refreshActivationSoon (owner());
    return result == 1;
}

int JuceUserDialogs::choose (const juce::String& title, const juce::String& message, const juce::StringArray& buttons)
{
    auto window = std::make_unique<ProductAlertWindow> (look, title, message, MessageBody::Icon::warning, owner());

    for (int i = 0; i < buttons.size(); ++i)
        window->addProductButton (buttons[i], i);

    const auto result = window->runModalLoop();
    refreshActivationSoon (owner());
    return result;
}

std::optional<juce::String> JuceUserDialogs::promptForText (const juce::String& title, const juce::String& message, const juce::String& fieldName, const juce::String& initialText)
{
    auto window = std::make_unique<ProductAlertWindow> (look, title, message, MessageBody::Icon::none, owner());

    // The field is the box's only control that takes the keyboard, so it has
    // it as soon as the box has; the proposal is selected, so typing replaces it.
    juce::TextEditor field; // unnamed: the box would print a name above it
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
    field.onReturnKey = [w = window.get()]
    { w->exitModalState (1); };
    field.onEscapeKey = [w = window.get()]
    { w->exitModalState (0); };

    field.setComponentID (fieldName);
    window->addCustomComponent (&field);
    window->addProductButton ("Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey));
    window->addProductButton ("OK", 1, juce::KeyPress (juce::KeyPress::returnKey));

    // As wide as the box's own fields, once the box has its width.
    field.setSize (window->proportionOfWidth (0.8f), field.getHeight());

    window->enterModalState (true);
    field.grabKeyboardFocus();
    const KeyboardKeeper keeper (*window, field);

    const auto result = window->runModalLoop();
    const auto text = field.getText();
    window->removeCustomComponent (1);
    window = nullptr;
    refreshActivationSoon (owner());
    return result == 1 ? std::optional<juce::String> (text) : std::nullopt;
}

namespace
{
juce::TextEditor* firstTextEditorIn (juce::Component& root)
{
    for (auto* child : root.getChildren())
    {
        if (auto* editor = dynamic_cast<juce::TextEditor*> (child))
            return editor;

        if (auto* found = firstTextEditorIn (*child))
            return found;
    }

    return nullptr;
}

/** The framework's file chooser, centred over the window it belongs to,
    whose file name field takes the keyboard (its text selected) whenever
    the chooser gets it: typing a name needs no click first.
*/
std::optional<juce::File> runFileChooser (const juce::String& title, const juce::File& start, const juce::String& patterns, bool saving, juce::Component* over)
{
    const auto flags = juce::FileBrowserComponent::canSelectFiles
                       | (saving ? juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::warnAboutOverwriting
                                 : juce::FileBrowserComponent::openMode);

    juce::WildcardFileFilter filter (patterns, {}, {});
    juce::FileBrowserComponent browser (flags, start, &filter, nullptr);
    juce::FileChooserDialogBox box (title, {}, browser, saving, browser.findColour (juce::AlertWindow::backgroundColourId));
    box.centreWithDefaultSize (over);
    box.enterModalState (true);
    std::unique_ptr<KeyboardKeeper> keeper;

    if (auto* name = firstTextEditorIn (box))
        keeper = std::make_unique<KeyboardKeeper> (box, *name);

    if (box.runModalLoop() == 0)
        return std::nullopt;

    const auto chosen = browser.getSelectedFile (0);
    return chosen == juce::File() ? std::nullopt : std::optional<juce::File> (chosen);
}
} // namespace

std::optional<juce::File> JuceUserDialogs::chooseFileToOpen (const juce::String& title, const juce::File& startFolder, const juce::String& patterns)
{
    const auto chosen = runFileChooser (title, startFolder, patterns, false, owner());
    refreshActivationSoon (owner());
    return chosen;
}

std::optional<juce::File> JuceUserDialogs::chooseFileToSave (const juce::String& title, const juce::File& suggested, const juce::String& patterns)
{
    const auto chosen = runFileChooser (title, suggested, patterns, true, owner());
    refreshActivationSoon (owner());
    return chosen;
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

void JuceUserDialogs::wait (int milliseconds)
{
    // The editor does not answer while it waits: paint what is on screen now
    // (a dialog just closed leaves a hole) and show that it is busy.
    auto& desktop = juce::Desktop::getInstance();

    for (int i = 0; i < desktop.getNumComponents(); ++i)
    {
        if (auto* window = desktop.getComponent (i); window != nullptr && window->isShowing())
        {
            window->repaint();

            if (auto* peer = window->getPeer())
                peer->performAnyPendingRepaintsNow();
        }
    }

    juce::MouseCursor::showWaitCursor();
    juce::Thread::sleep (milliseconds);
    juce::MouseCursor::hideWaitCursor();
}
