#include "ModalDialogRunner.h"

#include "KeyboardKeeper.h"
#include "appearance/WindowZoom.h"
#include "appearance/WindowActivation.h"

namespace
{
/** A dialog window in the product's look that owns its panel and keeps the
    keyboard inside while it is open.
*/
class ProductDialogWindow final : public juce::DialogWindow
{
public:
    ProductDialogWindow (std::shared_ptr<MessageBoxLook> sharedLook, std::unique_ptr<juce::Component> panel, const juce::String& title, juce::Component* centreAround)
        : juce::DialogWindow (title, juce::Colour (0xff101010), true, true, WindowZoom::ofDialogs())
        , look (std::move (sharedLook))
    {
        setLookAndFeel (look.get());
        setUsingNativeTitleBar (false);
        setTitle (title); // what a screen reader calls the window
        setContentOwned (panel.release(), true);
        setResizable (false, false);
        centreAroundComponent (centreAround, getWidth(), getHeight());

        // The panel's first control has the keyboard from the start, so Tab
        // moves through the controls and shows where the keyboard is.
        keeper = std::make_unique<KeyboardKeeper> (*this, *getContentComponent());
    }

    ~ProductDialogWindow() override
    {
        keeper = nullptr;
        clearContentComponent();
        setLookAndFeel (nullptr);
    }

    void closeButtonPressed() override { exitModalState (0); }

private:
    std::shared_ptr<MessageBoxLook> look;
    std::unique_ptr<KeyboardKeeper> keeper;
};
} // namespace

void DialogWindowRunner::show (std::unique_ptr<juce::Component> content, const juce::String& title, juce::Component* centreAround, std::function<void (int)> onClosed)
{
    auto* window = new ProductDialogWindow (look, std::move (content), title, centreAround);
    window->setVisible (true);

    const auto closed = [over = juce::Component::SafePointer<juce::Component> (centreAround != nullptr ? centreAround->getTopLevelComponent() : nullptr), onClosed = std::move (onClosed)] (int result)
    {
        // Without a compositing window manager the window under the dialog may
        // get no exposure event: it is repainted here, not left showing the dialog.
        if (over != nullptr)
        {
            over->repaint();

            // Once the window system has handed the keyboard back, the framework
            // must know it too, or the next popup list closes as it opens.
            juce::Timer::callAfterDelay (100, [over]
                                         {
                                             if (over != nullptr)
                                                 WindowActivation::refresh (*over); });
        }

        if (onClosed != nullptr)
            onClosed (result);
    };

    window->enterModalState (true, juce::ModalCallbackFunction::create (closed), true);
}

bool DialogWindowRunner::closeDialogHolding (juce::Component& content, int result)
{
    if (auto* window = content.findParentComponentOfClass<juce::DialogWindow>())
    {
        window->exitModalState (result);
        return true;
    }

    return false;
}
