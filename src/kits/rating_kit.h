#pragma once

#include <string>

namespace Kits {

/// The plugin that asks for a rating. It answers by sending the pressed button's index, as a text,
/// to the method `kAnswerMethod` of the root object named `kReceiver`.
class RatingKit {
public:
    static constexpr const char* kReceiver = "AndroidRateUsPopUp";
    static constexpr const char* kAnswerMethod = "OnRatePopUpCallBack";
    static constexpr int kRateButton = 0;
    static constexpr int kLaterButton = 1;
    static constexpr int kNoButton = 2;

    virtual ~RatingKit() = default;

    virtual void ShowRatePopup(const std::string& title, const std::string& message,
                               const std::string& yes, const std::string& later,
                               const std::string& no) = 0;
    /// Does nothing for an empty link.
    virtual void OpenAppRatingPage(const std::string& link) = 0;
};

}  // namespace Kits
