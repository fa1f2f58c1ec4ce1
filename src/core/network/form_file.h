#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Sprite;
class Texture;
}  // namespace Engine

namespace Pelkor::Services::DevTools::Request {

/// A file to attach to a form. Unless a type is given it follows from the name's extension.
struct FormFile {
    FormFile(std::optional<std::string> bytes, std::string name,
             const std::optional<std::string>& mimeType = {});

    /// As a PNG file; a sprite gives its own part of its texture. Both throw when that fails.
    FormFile(const Engine::Texture& texture, std::string name);
    FormFile(const std::shared_ptr<Engine::Sprite>& sprite, std::string name);

    /// A file that cannot be read is logged and has no bytes, and a request that carries it
    /// rejects.
    static FormFile FromPath(const std::filesystem::path& path,
                             const std::optional<std::string>& name = {});

    std::filesystem::path Path;  ///< empty unless it was read from one
    std::optional<std::string> Bytes;
    std::string Name;
    std::optional<std::string> MimeType;
};

}  // namespace Pelkor::Services::DevTools::Request
