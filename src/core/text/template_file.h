#pragma once

#include "core/text/template_string.h"
#include "platform/files.h"

namespace Vantle::Tools::Class {

class TemplateFile {
public:
    /// Fills a packaged text resource, writes it to a file and gives it. Throws when the resource
    /// is missing or the file cannot be written.
    static std::string replace(const std::string& inputFile,
                               const std::filesystem::path& outputFile,
                               const TemplateString::Replacements& replacement,
                               const TemplateString::Predicate& templatePredicate = nullptr,
                               Platform::FileAccess access = Platform::FileAccess::Usual);
};

}  // namespace Vantle::Tools::Class
