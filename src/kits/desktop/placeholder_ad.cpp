/*
 * Counts an ad's time down on screen, then swaps the playing view for the finished one and raises
 * `watched`; closing works at any point and raises `closed`.
 */
#include "kits/desktop/placeholder_ad.h"

#include <cmath>

#include "engine/time.h"
#include "kits/desktop/overlay.h"

namespace Kits {

void PlaceholderAd::Update() {
    _elapsed += Engine::Time::UnscaledDelta();
    const float left = _duration - _elapsed;
    if (left > 0) {
        // Rounded up, so 2.1 seconds left reads 3, and 0 is never shown.
        _countdown->text = std::to_string(static_cast<int>(std::ceil(left)));
        _dial->fillAmount = left / _duration;
        return;
    }
    SetEnabled(false);
    _playing->SetActive(false);
    _finished->SetActive(true);
    watched.Raise();
}

void PlaceholderAd::Close() {
    if (!Owner().IsDoomed()) {
        SetEnabled(false);
        CloseOverlay(Owner());
        closed.Raise();
    }
}

}  // namespace Kits
