#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/ordered_map.h"

namespace Vantle::Tools::Class {

/// Fills the placeholders of a text.
class TemplateString {
public:
    /// A key without a value removes its placeholder.
    using Replacements = OrderedMap<std::string, std::optional<std::string>>;
    /// Gives the regular expression that a key's placeholder matches.
    using Predicate = std::function<std::string(const std::string& key)>;

    /// Key by key, in order. A placeholder is "{{key}}" unless a predicate says otherwise, values
    /// go in exactly as they are, and placeholders of other keys stay.
    static std::string replace(std::string input, const Replacements& replacement,
                               const Predicate& templatePredicate = nullptr);
};

}  // namespace Vantle::Tools::Class
