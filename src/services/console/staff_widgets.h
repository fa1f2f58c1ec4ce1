#pragma once

#include "kits/console/frame_counter.h"
#include "kits/console/log_button.h"

/// The console kit's two widgets, which switch their objects off on a device that is not staff's.
namespace Pelkor::Services::DevTools::Console {

class StaffLogButton final : public Kits::LogButton {
    void OnEnable() override;

    BOOST_DESCRIBE_CLASS(StaffLogButton, (LogButton), (), (), ())
};

class StaffFrameCounter final : public Kits::FrameCounter {
    void OnEnable() override;

    BOOST_DESCRIBE_CLASS(StaffFrameCounter, (FrameCounter), (), (), ())
};

}  // namespace Pelkor::Services::DevTools::Console
