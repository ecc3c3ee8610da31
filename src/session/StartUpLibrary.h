#pragma once

#include "model/BXVandoriumLibrary.h"
#include "model/EditorSettings.h"

#include <juce_core/juce_core.h>

#include <vector>

/** The library the editor starts on, and what the user must hear about the
    library folder before anything is saved: a library a killed editor was
    deleting, a remembered library that is gone, one that cannot be read or
    holds entries that cannot be read, a library folder that cannot be used.
*/
struct StartUpLibrary
{
    struct Notice
    {
        juce::String title; // "Information" or "Error"
        juce::String text;
    };

    BXVandoriumLibrary library;
    std::vector<Notice> notices; // in the order they happened

    /** Brings back the libraries a killed editor had deleted in its library
        manager (kept aside until the manager closed), then picks the
        remembered library, or one in its place; the settings then name the
        library shown.
    */
    static StartUpLibrary choose (EditorSettings& settings);

    /** The name a deleted library is kept aside under while the manager that
        deleted it is open: hidden, with this process's number, so a later
        start can tell a killed editor's.
    */
    static juce::File keptAsideFileFor (const juce::File& libraryFile);

    /** Puts back what editors that no longer run kept aside; gives the names
        of the libraries brought back.
    */
    static juce::StringArray restoreKeptAside (const juce::File& folder);

    /** What the user hears about a library that holds entries it cannot
        read, or nothing.
    */
    static juce::String keptElementsNotice (const BXVandoriumLibrary& library);

    /** What the user hears about a library whose file cannot be read. */
    static juce::String unreadableNotice (const BXVandoriumLibrary& library);
};
