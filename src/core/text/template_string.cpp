#include "core/text/template_string.h"

#include <regex>

#include "base/log.h"
#include "base/text/strings.h"

namespace Vantle::Tools::Class {

std::string TemplateString::replace(std::string input, const Replacements& replacement,
                                    const Predicate& templatePredicate) {
    for (const auto& [key, value] : replacement) {
        const std::string pattern = templatePredicate ? templatePredicate(key) : "{{" + key + "}}";
        Log::Info("replacement string {}", pattern);
        if (templatePredicate) {
            const std::string literal = Strings::Replace(value.value_or(""), "$", "$$");
            input = std::regex_replace(input, std::regex(pattern), literal);
        } else {
            input = Strings::Replace(input, pattern, value.value_or(""));
        }
    }
    return input;
}

}  // namespace Vantle::Tools::Class
