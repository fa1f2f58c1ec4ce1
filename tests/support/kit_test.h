#pragma once

#include "core/register_types.h"
#include "platform/key_value_store.h"
#include "support/runtime_test.h"

/// A runtime fixture with the kit's foundation in it. Call `Launch` once the options are set.
class KitTest : public RuntimeTest {
protected:
    KitTest() { options.modules.emplace_back(Core::RegisterTypes); }

    /// The text under a key of the store, or "absent".
    std::string Stored(const std::string& key) const {
        return options.store->GetText(key).value_or("absent");
    }
};
