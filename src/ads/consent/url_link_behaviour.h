#pragma once

#include "engine/ui/text.h"

/// A label that opens a web address.
class URLLinkBehaviour : public Engine::Component {
public:
    /// Shows other words in place of the address.
    void SetText(const std::string& text) { Label->text = text; }
    void GoToUrl();

    std::string url;
    Ref<Engine::Text> Label;

private:
    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(URLLinkBehaviour, (Component), (url, Label, SetText, GoToUrl), (), ())
};

/// A link to the configured privacy policy, which hides its object when there is none.
class PrivacyPolicyLink : public URLLinkBehaviour {
    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(PrivacyPolicyLink, (URLLinkBehaviour), (), (), ())
};
