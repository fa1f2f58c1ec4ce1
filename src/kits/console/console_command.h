#pragma once

#include "base/object.h"

namespace Kits {

/// An entry of the console's menu. When its class is registered, the described fields show beside
/// it as its settings, and `OnFieldsChanged` tells of each edit.
class ConsoleCommand : public Object {
public:
    virtual void Execute() = 0;

    bool keepsConsoleOpen = false;  ///< after `Execute`

    BOOST_DESCRIBE_CLASS(ConsoleCommand, (Object), (), (), ())
};

}  // namespace Kits
