#pragma once

#include <memory>
#include <utility>

/** Wraps callbacks so that they do nothing once their owner is gone: a
    dialog's answer or a timer may arrive after the window or session that
    asked has been deleted. Everything runs on the message thread.
*/
class CallbackGuard final
{
public:
    CallbackGuard() = default;
    CallbackGuard (const CallbackGuard&) = delete;
    CallbackGuard& operator= (const CallbackGuard&) = delete;

    template <typename Function>
    auto operator() (Function function) const
    {
        return [alive = std::weak_ptr<const bool> (token), function = std::move (function)] (auto&&... arguments) mutable
        {
            if (! alive.expired())
                function (std::forward<decltype (arguments)> (arguments)...);
        };
    }

private:
    std::shared_ptr<const bool> token = std::make_shared<const bool> (true);
};
