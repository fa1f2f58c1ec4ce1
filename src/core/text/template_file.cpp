#include "core/text/template_file.h"

#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"

namespace Vantle::Tools::Class {

std::string TemplateFile::replace(const std::string& inputFile,
                                  const std::filesystem::path& outputFile,
                                  const TemplateString::Replacements& replacement,
                                  const TemplateString::Predicate& templatePredicate,
                                  Platform::FileAccess access) {
    const auto resource = Engine::Assets::FindResource<Engine::TextAsset>(inputFile);
    if (!resource) {
        Engine::Assets::ThrowMissing(inputFile, typeid(Engine::TextAsset));
    }
    std::string filled = TemplateString::replace(resource->text, replacement, templatePredicate);
    Platform::WriteFile(outputFile, filled, access);
    return filled;
}

}  // namespace Vantle::Tools::Class
