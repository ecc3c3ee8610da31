#include "DocumentOpener.h"

#include <juce_events/juce_events.h>

#include <windows.h>

#include <shellapi.h>

namespace
{
/** The shell's answer in the user's words; empty for success. */
juce::String describeShellResult (INT_PTR result)
{
    if (result > 32)
        return {};

    switch (result)
    {
        case SE_ERR_NOASSOC:
        case SE_ERR_ASSOCINCOMPLETE:
            return "No application is set up on this computer to show it";
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return "The file does not exist or cannot be read";
        case SE_ERR_ACCESSDENIED:
            return "Windows refused to open it (access denied)";
        default:
            return "Windows could not open it (error " + juce::String ((juce::int64) result) + ")";
    }
}

/** Hands the target to the shell, which starts the user's usual
    application and returns; the target is one argument, never a command.
*/
class ShellDocumentOpener final : public DocumentOpener
{
public:
    void open (const juce::String& fileOrAddress, Failed failed) override
    {
        const auto result = (INT_PTR)::ShellExecuteW (nullptr, L"open", fileOrAddress.toWideCharPointer(), nullptr, nullptr, SW_SHOWNORMAL);
        const auto reason = describeShellResult (result);

        // As on every system, a failure is told after open() returns.
        if (reason.isNotEmpty() && failed != nullptr)
            juce::MessageManager::callAsync ([failed = std::move (failed), reason]
                                             { failed (reason); });
    }
};
} // namespace

std::unique_ptr<DocumentOpener> createSystemDocumentOpener()
{
    return std::make_unique<ShellDocumentOpener>();
}
