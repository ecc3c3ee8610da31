#include "FileChoosers.h"

#include "KeyboardKeeper.h"

namespace
{
#if ! JUCE_WINDOWS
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

/** The framework's file chooser box with what it shows. */
struct FileChooserBox final
{
    FileChooserBox (const juce::String& title, const juce::File& start, const juce::String& patterns, bool saving)
        : filter (patterns, {}, {})
        , browser (juce::FileBrowserComponent::canSelectFiles
                       | (saving ? juce::FileBrowserComponent::saveMode : juce::FileBrowserComponent::openMode),
                   start,
                   &filter,
                   nullptr)
        , box (title, {}, browser, false, browser.findColour (juce::AlertWindow::backgroundColourId))
    {
    }

    juce::WildcardFileFilter filter;
    juce::FileBrowserComponent browser;
    juce::FileChooserDialogBox box;
    std::unique_ptr<KeyboardKeeper> keeper;
};

/** The name field's own keys: the field takes Return and Escape before the
    box's buttons could. Return after a full path (or one with a folder in
    it) goes to that file at once, where the framework would only show its
    folder; Escape gives up.
*/
void takeReturnAndEscape (juce::TextEditor& name, FileChooserBox& chooser)
{
    auto showFolder = std::move (name.onReturnKey);
    name.onReturnKey = [&name, &chooser, showFolder = std::move (showFolder)]
    {
        const auto text = name.getText().trim();
        const auto typed = chooser.browser.getRoot().getChildFile (text);
        const auto isPath = text.containsChar ('/') || text.containsChar (juce::File::getSeparatorChar());

        if (showFolder != nullptr)
            showFolder();

        // A file to open must be there; a folder is shown, not chosen.
        if (isPath && ! typed.isDirectory() && (chooser.browser.isSaveMode() || typed.existsAsFile()))
            chooser.box.exitModalState (1);
    };

    name.onEscapeKey = [&chooser]
    { chooser.box.exitModalState (0); };
}

void runProductChooser (const juce::String& title, const juce::File& start, const juce::String& patterns, bool saving, juce::Component* owner, FileChoosers::Chosen onChosen)
{
    auto chooser = std::make_shared<FileChooserBox> (title, start, patterns, saving);
    chooser->box.centreWithDefaultSize (owner);

    auto* raw = chooser.get();
    raw->box.enterModalState (true, juce::ModalCallbackFunction::create ([chooser, onChosen = std::move (onChosen)] (int result) mutable
                                                                         {
                                                                             const auto chosen = chooser->browser.getSelectedFile (0);

                                                                             // The box goes once the framework has finished with it.
                                                                             juce::MessageManager::callAsync ([doomed = std::move (chooser)] {});
                                                                             onChosen (result != 0 && chosen != juce::File() ? std::optional<juce::File> (chosen) : std::nullopt); }),
                              false);

    // The name field has the keyboard from the start, its text selected:
    // typing a name needs no click.
    if (auto* name = firstTextEditorIn (raw->box))
    {
        takeReturnAndEscape (*name, *raw);
        name->grabKeyboardFocus();
        name->selectAll();
        raw->keeper = std::make_unique<KeyboardKeeper> (raw->box, *name);
    }
}
#else
void runSystemChooser (const juce::String& title, const juce::File& start, const juce::String& patterns, bool saving, juce::Component* owner, FileChoosers::Chosen onChosen)
{
    // The chooser lives until it has answered. The replacing of a file is
    // asked in the product's look by the caller, not twice.
    auto chooser = std::make_shared<juce::FileChooser> (title, start, patterns, true, false, owner);
    const auto flags = juce::FileBrowserComponent::canSelectFiles
                       | (saving ? juce::FileBrowserComponent::saveMode : juce::FileBrowserComponent::openMode);

    chooser->launchAsync (flags, [chooser, onChosen = std::move (onChosen)] (const juce::FileChooser& answered) mutable
                          {
                              const auto chosen = answered.getResult();
                              juce::MessageManager::callAsync ([doomed = std::move (chooser)] {});
                              onChosen (chosen != juce::File() ? std::optional<juce::File> (chosen) : std::nullopt); });
}
#endif
} // namespace

juce::File FileChoosers::startFor (const juce::File& start, bool saving) const
{
    if (! lastFolder->isDirectory())
        return start;

    return saving ? lastFolder->getChildFile (start.getFileName()) : *lastFolder;
}

void FileChoosers::run (const juce::String& title, const juce::File& start, const juce::String& patterns, bool saving, juce::Component* owner, Chosen onChosen)
{
    auto remembered = [memory = lastFolder, onChosen = std::move (onChosen)] (std::optional<juce::File> chosen)
    {
        if (chosen.has_value())
            *memory = chosen->getParentDirectory();

        onChosen (chosen);
    };

#if JUCE_WINDOWS
    runSystemChooser (title, startFor (start, saving), patterns, saving, owner, std::move (remembered));
#else
    runProductChooser (title, startFor (start, saving), patterns, saving, owner, std::move (remembered));
#endif
}
