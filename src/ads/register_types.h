#pragma once

namespace Ads {

void RegisterTypes();

}  // namespace Ads
