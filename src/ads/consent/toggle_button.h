#pragma once

#include "ads/consent/consent.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// A switch for one consent target, shown as one of two pictures.
class ToggleButton : public Engine::Component {
public:
    using ChangedToggleValue = Event<bool>;

    /// Tells nobody.
    void SetStatus(bool status);
    /// Flips it, and raises `OnChangedValue`.
    void SwitchStatus();
    void SetText(const std::string& text);

    bool IsEnabled = false;
    Pelkor::Services::ExternalServices::GDPR::CONSENT_TARGET id{};
    std::string Text;
    Ref<Engine::Image> Image;
    Ref<Engine::Text> Label;
    std::shared_ptr<Engine::Sprite> EnabledTexture;
    std::shared_ptr<Engine::Sprite> DisabledTexture;
    ChangedToggleValue OnChangedValue;

private:
    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(ToggleButton, (Component),
                         (IsEnabled, id, Text, Image, Label, EnabledTexture, DisabledTexture,
                          SetStatus, SwitchStatus, SetText),
                         (), ())
};
