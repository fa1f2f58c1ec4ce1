/*
 * Keeps a toggle's picture in step with its state, and tells listeners only of a flip made through
 * `SwitchStatus`, so code can set the state without setting off the handlers.
 */
#include "ads/consent/toggle_button.h"

void ToggleButton::OnCreate() {
    SetStatus(IsEnabled);
    if (!Text.empty()) {
        SetText(Text);
    }
}

void ToggleButton::SetStatus(bool status) {
    IsEnabled = status;
    if (Image) {
        Image->sprite = status ? EnabledTexture : DisabledTexture;
    }
}

void ToggleButton::SwitchStatus() {
    SetStatus(!IsEnabled);
    OnChangedValue.Raise(IsEnabled);
}

void ToggleButton::SetText(const std::string& text) {
    Text = text;
    Label->text = text;
}
