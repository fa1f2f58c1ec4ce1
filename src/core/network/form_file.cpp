/*
 * Builds form attachments from bytes, textures, sprites or a path. Each way ends in the first
 * constructor, which settles the MIME type.
 */
#include "core/network/form_file.h"

#include "base/ref.h"
#include "base/text/strings.h"
#include "core/images/image_extensions.h"
#include "core/logging/vantle_log.h"
#include "engine/render/sprite.h"
#include "platform/files.h"

namespace Pelkor::Services::DevTools::Request {
namespace {

using Tools::Extensions::ImageExtensions;

constexpr std::pair<std::string_view, const char*> kMimeTypes[] = {
    {"png", "image/png"}, {"json", "text/json"}, {"assetbundle", "text"}};

// Compares the text after the last dot, case included: "a.b.png" gives "image/png", but "a.PNG"
// gives no type.
std::optional<std::string> MimeTypeOf(const std::string& name) {
    for (const auto& [extension, type] : kMimeTypes) {
        if (Strings::Split(name, '.').back() == extension) {
            return type;
        }
    }
    return std::nullopt;
}

}  // namespace

// The type is worked out from the member Name, since the parameter has been moved from by then.
// This needs Name to stay declared before MimeType.
FormFile::FormFile(std::optional<std::string> bytes, std::string name,
                   const std::optional<std::string>& mimeType)
    : Bytes(std::move(bytes)),
      Name(std::move(name)),
      MimeType(mimeType ? mimeType : MimeTypeOf(Name)) {}

FormFile::FormFile(const Engine::Texture& texture, std::string name)
    : FormFile(ImageExtensions::GetBytes(texture), std::move(name)) {}

FormFile::FormFile(const std::shared_ptr<Engine::Sprite>& sprite, std::string name)
    : FormFile(*Ref(ImageExtensions::GetSpecificTexture(sprite, true).get()), std::move(name)) {}

FormFile FormFile::FromPath(const std::filesystem::path& path,
                            const std::optional<std::string>& name) {
    // The type follows the given name, not the path: "a.bin" sent as "a.png" counts as
    // "image/png".
    FormFile file(std::nullopt, name.value_or(path.filename()));
    file.Path = path;
    try {
        // On a system error Bytes stays unset, which PostRequest checks before it builds the form.
        file.Bytes = Platform::ReadFile(path);
    } catch (const std::system_error& error) {
        UI::LogConsole::VantleLog::Log(error);
    }
    return file;
}

}  // namespace Pelkor::Services::DevTools::Request
