#pragma once

#include "engine/ui/text.h"

namespace Kits {

/// The desktop's rating dialog.
class RatingDialog : public Engine::Component {
public:
    /// Closes the dialog, and sends the button's index to the plugin's receiver.
    void Answer(int button);

    Ref<Engine::Text> title;
    Ref<Engine::Text> message;
    Ref<Engine::Text> yes;
    Ref<Engine::Text> later;
    Ref<Engine::Text> no;

    BOOST_DESCRIBE_CLASS(RatingDialog, (Component), (title, message, yes, later, no, Answer), (),
                         ())
};

}  // namespace Kits
