/*
 * Drives the popup as a small state machine over its pages. `Init` must come first: it asks each
 * page for its state, files the page under it and fills in the texts. After that `SwitchPage`
 * changes `ActualState`, and `UpdatePage` hides all the pages and shows the one filed under that
 * state. Answers from the pages and the close leave through the two events.
 */
#include "ads/consent/pelkor_gdpr_pop_up.h"

#include "ads/consent/gdpr_config.h"
#include "base/text/strings.h"
#include "core/logging/vantle_log.h"
#include "engine/runtime.h"
#include "engine/time.h"
#include "platform/letter_case.h"

namespace Pelkor::Services::ExternalServices::GDPR {
namespace {

using namespace UI::LogConsole;
using Key = PelkorGDPRPopUp::FieldApplier::KEY_TO_REPLACE;
using Format = PelkorGDPRPopUp::FieldApplier::TEXT_FORMAT;

constexpr int kPopUpFrameRate = 60;  ///< frames a second

std::string ValueOf(Key key) {
    switch (key) {
        case Key::APP_NAME:
            return Engine::Runtime::Current().Device().productName;
        case Key::ORGANISATION:
            return Engine::Runtime::Current().Device().companyName;
        case Key::ACCOUNT_PRIVACY_LINK:
            return GDPRConfig::Instance().linkToPrivacy;
    }
    return "KEY NOT FOUND";
}

std::string Formatted(const std::string& text, Format format) {
    switch (format) {
        case Format::FORCE_UPPER:
            return Platform::ToUpperCase(text);
        case Format::FORCE_LOWER:
            return Platform::ToLowerCase(text);
        default:
            return text;
    }
}

}  // namespace

// The marker is used up, so a text keeps the value of the first call. With the product name "Foo"
// and `FORCE_UPPER`, "Welcome to @%" becomes "Welcome to FOO".
void PelkorGDPRPopUp::FieldApplier::Apply() const {
    const std::string value = Formatted(ValueOf(KeytoReplace), TextFormat);
    for (const Ref<Engine::Text>& widget : texts) {
        if (widget) {
            widget->text = Strings::Replace(widget->text, "@%", value);
        }
    }
}

void PelkorGDPRPopUp::Init() {
    const int oldFrameRate = Engine::Time::TargetFrameRate();
    Engine::Time::SetTargetFrameRate(kPopUpFrameRate);
    for (const Ref<GDPRPopUpPage>& page : Pages) {
        // Of two pages with the same state, the later one in `Pages` is shown.
        pageDictionary[page->Init(*this)] = page;
    }
    for (const FieldApplier& field : Fields) {
        field.Apply();
    }
    OnPopUpClosed.Subscribe([oldFrameRate] { Engine::Time::SetTargetFrameRate(oldFrameRate); });
    // In the default state `ANYTHING` this hides everything until the first `SwitchPage`.
    UpdatePage();
}

void PelkorGDPRPopUp::SwitchPage(STATE state) {
    // Stores the new state and compares the old one with it, so a second switch to `NONE` raises
    // no second close.
    if (std::exchange(ActualState, state) != state) {
        UpdatePage();
    }
}

void PelkorGDPRPopUp::UpdatePage() {
    for (const Ref<GDPRPopUpPage>& page : Pages) {
        page->Hide();
    }
    if (ActualState == STATE::NONE) {
        OnPopUpClosed.Raise();
        SetBackgroundStatus(false);
    } else if (ActualState == STATE::ANYTHING) {
        SetBackgroundStatus(false);
    } else if (pageDictionary.contains(ActualState)) {
        pageDictionary.at(ActualState)->Show();
    } else {
        // All the pages are hidden by now, and the background stays as it was.
        VantleLog::LogError(LogSource::GDPR,
                            "No Page for GDPR popup state : " + TextOf(ActualState));
    }
}

void PelkorGDPRPopUp::SetUserConsentValue(CONSENT_TARGET key, CONSENT_TYPE type) const {
    OnProviderChangedConsent.Raise(key, type);
}

void PelkorGDPRPopUp::SetBackgroundStatus(bool isActive) const {
    Background->SetActive(isActive);
}

}  // namespace Pelkor::Services::ExternalServices::GDPR
