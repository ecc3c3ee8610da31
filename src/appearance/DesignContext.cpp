#include "DesignContext.h"

// Every window is laid out at its design size: the zoom scales it as a whole.
DesignContext DesignContext::mainWindow()
{
    return { 1.0f, &ResourceLoader::getInstance() };
}

DesignContext DesignContext::dialogs()
{
    return { 1.0f, &ResourceLoader::getInstance() };
}
