/*
 * Eases the blur towards its target on each drawn frame and scales it by the screen's density
 * before the shader gets it.
 */
#include "core/effects/directional_blur.h"

#include "base/log.h"
#include "base/maths/interpolation.h"
#include "engine/runtime.h"
#include "engine/time.h"

namespace FX {

float DirectionalBlur::Dpi() {
    const float reported = Engine::Runtime::Current().Device().dotsPerInch;
    return reported > 0 ? reported : DefaultDpi;
}

void DirectionalBlur::OnCreate() {
    // This comes before the base makes a material from the shader, so on failure `material` stays
    // null and the effect must stay off.
    if (!shader || !shader->IsSupported()) {
        SetEnabled(false);
        Log::Error("Shader not supported");
        return;
    }
    ShaderEffect::OnCreate();
    material->SetFloat("_ScreenDensity", Dpi());
}

void DirectionalBlur::SetProperties() {
    actualProgress = Math::SmoothDamp(actualProgress, Progress, progressVelocity, smoothTime,
                                      Engine::Time::Delta());
    SetVector("_Center", ScreenSpaceCenter);
    // Progress 0.5 with strength 0.1 at 458 dots per inch gives 22.9.
    material->SetFloat("_Progress", actualProgress * blurStrength * Dpi());
}

}  // namespace FX
