#include "services/register_types.h"

#include "base/reflection/register.h"
#include "services/localisation/localized_text_behaviour.h"

namespace Services {

void RegisterTypes() {
    Reflection::Register<Pelkor::Services::DevTools::Language::LocalizedTextBehaviour>();
}

}  // namespace Services
