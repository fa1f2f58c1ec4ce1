#pragma once

#include <functional>
#include <vector>

#include "kits/event_parameters.h"

namespace Kits {

/// A social network: its app events, its login and its graph. Callbacks come on the main thread.
class SocialKit {
public:
    using GraphParameters = OrderedMap<std::string, std::string>;

    struct Result {
        bool isCancelled = false;
        std::string error;
        bool hasDictionary = false;  ///< whether the kit could read the raw result
        std::string rawResult;
        std::string accessToken;  ///< of a login
    };
    using Callback = std::function<void(const Result& result)>;

    virtual ~SocialKit() = default;

    /// `onStarted` comes whether or not the start succeeded; `onHide` whenever the kit covers the
    /// game or shows it again.
    virtual void Start(std::function<void()> onStarted,
                       std::function<void(bool isGameShown)> onHide) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, float valueToSum,
                             const EventParameters& parameters) = 0;

    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          Callback callback) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogOut() = 0;

    virtual void GraphGet(const std::string& path, const GraphParameters& parameters,
                          Callback callback) = 0;
};

}  // namespace Kits
