#include "DesignContext.h"

#include "UiScale.h"

DesignContext DesignContext::mainWindow()
{
    return { getUiScale(), &ResourceLoader::getInstance() };
}

DesignContext DesignContext::dialogs()
{
    return { getDialogScale(), &ResourceLoader::getInstance() };
}

std::unique_ptr<juce::Drawable> DesignContext::picture (const juce::String& name) const
{
    if (const auto decoded = image (name); decoded.isValid())
        return std::make_unique<juce::DrawableImage> (decoded);

    return nullptr;
}
