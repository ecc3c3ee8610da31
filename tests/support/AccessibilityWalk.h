#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <typeinfo>
#include <vector>

#if defined(__GNUG__)
#include <cstdlib>
#include <cxxabi.h>
#endif

/** A window without a window system: a desktop component whose peer draws
    nothing and talks to no one. The framework builds its accessibility
    tree only for components inside a window, so this lets a test without a
    display walk the tree of a window's content as a screen reader would
    (the content stands inside it as inside its real window).
*/
class HeadlessWindow final : public juce::Component
{
public:
    explicit HeadlessWindow (juce::Component& windowContent, const juce::String& title = "Window")
        : content (windowContent)
    {
        setTitle (title);
        content.setTopLeftPosition (0, 0);
        addAndMakeVisible (content);
        setSize (std::max (1, content.getWidth()), std::max (1, content.getHeight()));
        addToDesktop (0);
        setVisible (true);
    }

    ~HeadlessWindow() override
    {
        removeFromDesktop();
        removeChildComponent (&content);
    }

    juce::ComponentPeer* createNewPeer (int styleFlags, void*) override { return new Peer (*this, styleFlags); }

    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override
    {
        return std::make_unique<juce::AccessibilityHandler> (*this, juce::AccessibilityRole::window);
    }

private:
    struct Peer final : public juce::ComponentPeer
    {
        Peer (juce::Component& c, int flags)
            : juce::ComponentPeer (c, flags)
            , bounds (c.getBounds())
        {
        }

        void* getNativeHandle() const override { return const_cast<Peer*> (this); }
        void setVisible (bool) override {}
        void setTitle (const juce::String&) override {}
        void setBounds (const juce::Rectangle<int>& newBounds, bool) override { bounds = newBounds; }
        juce::Rectangle<int> getBounds() const override { return bounds; }
        juce::Point<float> localToGlobal (juce::Point<float> p) override { return p + bounds.getPosition().toFloat(); }
        juce::Point<float> globalToLocal (juce::Point<float> p) override { return p - bounds.getPosition().toFloat(); }
        void setMinimised (bool) override {}
        bool isMinimised() const override { return false; }
        void setFullScreen (bool) override {}
        bool isFullScreen() const override { return false; }
        void setIcon (const juce::Image&) override {}
        bool contains (juce::Point<int> p, bool) const override { return bounds.withZeroOrigin().contains (p); }
        OptionalBorderSize getFrameSizeIfPresent() const override { return {}; }
        juce::BorderSize<int> getFrameSize() const override { return {}; }
        bool setAlwaysOnTop (bool) override { return false; }
        void toFront (bool) override {}
        void toBehind (juce::ComponentPeer*) override {}
        bool isFocused() const override { return false; }
        void grabFocus() override {}
        void textInputRequired (juce::Point<int>, juce::TextInputTarget&) override {}
        void repaint (const juce::Rectangle<int>&) override {}
        void performAnyPendingRepaintsNow() override {}
        void setAlpha (float) override {}
        juce::StringArray getAvailableRenderingEngines() override { return {}; }

        juce::Rectangle<int> bounds;
    };

    juce::Component& content;
};

/** A screen for the framework's message boxes, which measure the screen
    they open on: without a display there is none, and they could not even
    be built. While it lives, a 1280x1024 screen stands in (the size the
    editor assumes without one); with a display it changes nothing.
*/
class HeadlessScreen final
{
public:
    HeadlessScreen()
    {
        auto& displays = const_cast<juce::Displays&> (juce::Desktop::getInstance().getDisplays());

        if (! displays.displays.isEmpty())
            return;

        juce::Displays::Display screen;
        screen.isMain = true;
        screen.totalArea = screen.userArea = { 0, 0, 1280, 1024 };
        screen.topLeftPhysical = {};
        screen.scale = 1.0;
        screen.dpi = 96.0;
        displays.displays.add (screen);
        added = true;
    }

    ~HeadlessScreen()
    {
        if (added)
            const_cast<juce::Displays&> (juce::Desktop::getInstance().getDisplays()).displays.clear();
    }

private:
    bool added = false;
};

/** Walks the framework's accessibility tree from a window's handler, as a
    screen reader does, and finds what a screen reader could not read: a
    control (any handler but a container, a group, a window or an unspecified
    decoration) without a title, a control without a role (an unspecified
    handler that takes the keyboard or can be pressed), a control of a value
    role (slider, combo box, editable text, toggle) without a value, or a
    control whose tooltip is read neither as its description nor as its help.
*/
namespace AccessibilityWalk
{
inline bool isContainer (juce::AccessibilityRole role)
{
    using R = juce::AccessibilityRole;
    return role == R::unspecified || role == R::group || role == R::ignored || role == R::window || role == R::dialogWindow;
}

inline bool isValueRole (juce::AccessibilityRole role)
{
    using R = juce::AccessibilityRole;
    return role == R::slider || role == R::comboBox || role == R::editableText || role == R::toggleButton || role == R::radioButton;
}

/** The value a screen reader reads: the value interface's text, or an
    editable text's whole text.
*/
inline juce::String valueOf (const juce::AccessibilityHandler& handler)
{
    if (auto* value = handler.getValueInterface())
        return value->getCurrentValueAsString();

    if (auto* text = handler.getTextInterface())
        return text->getText ({ 0, text->getTotalNumCharacters() });

    return {};
}

inline juce::String className (const juce::Component& component)
{
    const char* mangled = typeid (component).name();
#if defined(__GNUG__)
    int status = 0;

    if (char* demangled = abi::__cxa_demangle (mangled, nullptr, nullptr, &status))
    {
        juce::String name (demangled);
        std::free (demangled);
        return name;
    }
#endif
    return mangled;
}

/** "Filter Cutoff (juce::Slider) at 612,444 100x100", in the window's coordinates. */
inline juce::String describe (const juce::AccessibilityHandler& handler)
{
    auto& component = handler.getComponent();
    auto id = component.getComponentID().isNotEmpty() ? component.getComponentID() : component.getName();
    const auto* top = component.getTopLevelComponent();
    const auto bounds = top != nullptr && top != &component ? top->getLocalArea (component.getParentComponent(), component.getBounds()) : component.getBounds();
    return (id.isNotEmpty() ? "\"" + id + "\" " : juce::String()) + "(" + className (component) + ") at "
           + juce::String (bounds.getX()) + "," + juce::String (bounds.getY()) + " " + juce::String (bounds.getWidth()) + "x" + juce::String (bounds.getHeight());
}

struct Result
{
    std::vector<juce::AccessibilityHandler*> handlers; // every handler below the root, depth first
    juce::StringArray problems;

    /** The handlers of that role and title. */
    std::vector<juce::AccessibilityHandler*> find (juce::AccessibilityRole role, const juce::String& title) const
    {
        std::vector<juce::AccessibilityHandler*> found;

        for (auto* handler : handlers)
            if (handler->getRole() == role && handler->getTitle() == title)
                found.push_back (handler);

        return found;
    }

    /** The rows of a list the walk met, from the top. */
    std::vector<juce::AccessibilityHandler*> rowsOf (const juce::Component& list) const
    {
        std::vector<juce::AccessibilityHandler*> rows;

        for (auto* handler : handlers)
            if (handler->getRole() == juce::AccessibilityRole::listItem && list.isParentOf (&handler->getComponent()))
                rows.push_back (handler);

        return rows;
    }

    /** The handler of a component, if the walk met it. */
    juce::AccessibilityHandler* of (const juce::Component& component) const
    {
        for (auto* handler : handlers)
            if (&handler->getComponent() == &component)
                return handler;

        return nullptr;
    }
};

inline void check (juce::AccessibilityHandler& handler, Result& result)
{
    const auto role = handler.getRole();
    const auto where = describe (handler);

    if (isContainer (role))
    {
        const auto pressable = handler.getActions().contains (juce::AccessibilityActionType::press);

        if (role == juce::AccessibilityRole::unspecified && (handler.getComponent().getWantsKeyboardFocus() || pressable))
            result.problems.add (where + ": a control without a role");

        return;
    }

    if (handler.getTitle().trim().isEmpty())
        result.problems.add (where + ": no title");

    // A tooltip is read, as the description or as the help.
    if (auto* tooltipClient = dynamic_cast<juce::SettableTooltipClient*> (&handler.getComponent()))
        if (const auto tip = tooltipClient->getTooltip(); tip.isNotEmpty() && handler.getDescription() != tip && handler.getHelp() != tip)
            result.problems.add (where + ": its tooltip is not read");

    if (! isValueRole (role))
        return;

    const auto hasValue = handler.getValueInterface() != nullptr || (role == juce::AccessibilityRole::editableText && handler.getTextInterface() != nullptr);

    // An editable text may be empty; the other values always read something.
    if (! hasValue || (role != juce::AccessibilityRole::editableText && valueOf (handler).isEmpty()))
        result.problems.add (where + ": no value");
}

inline void walkBelow (juce::AccessibilityHandler& parent, Result& result)
{
    for (auto* child : parent.getChildren())
    {
        result.handlers.push_back (child);
        check (*child, result);
        walkBelow (*child, result);
    }
}

/** Walks the tree below a window's top component. */
inline Result walk (juce::Component& top)
{
    Result result;

    if (auto* root = top.getAccessibilityHandler())
        walkBelow (*root, result);
    else
        result.problems.add (className (top) + ": no accessibility handler");

    return result;
}

/** The tree as lines, indented by depth: role, title, value (for reading a failure). */
inline juce::String dump (juce::AccessibilityHandler& handler, int depth = 0)
{
    juce::String text;

    for (auto* child : handler.getChildren())
    {
        text << juce::String::repeatedString ("  ", depth) << (int) child->getRole() << " \"" << child->getTitle() << "\" = \""
             << valueOf (*child) << "\" help \"" << child->getHelp() << "\" " << describe (*child) << "\n";
        text << dump (*child, depth + 1);
    }

    return text;
}

/** The controls that take the keyboard, in the order Tab reaches them from the top. */
inline std::vector<juce::Component*> tabOrder (juce::Component& top)
{
    std::vector<juce::Component*> order;

    if (auto traverser = top.createKeyboardFocusTraverser())
        order = traverser->getAllComponents (&top);

    return order;
}

/** The same controls in the order a screen reader meets them. */
inline std::vector<juce::Component*> readingOrder (const Result& result, const std::vector<juce::Component*>& controls)
{
    std::vector<juce::Component*> order;

    for (auto* handler : result.handlers)
        if (std::find (controls.begin(), controls.end(), &handler->getComponent()) != controls.end())
            order.push_back (&handler->getComponent());

    return order;
}
} // namespace AccessibilityWalk
