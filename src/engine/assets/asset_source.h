#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Where the files of assets come from. Paths are relative, with forward slashes and extensions.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    virtual bool Has(const std::string& path) const = 0;
    virtual std::string Read(const std::string& path) const = 0;
    virtual std::vector<std::string> List() const = 0;
};

/// The files in and below a folder; no path leads out of it.
class FolderSource final : public AssetSource {
public:
    explicit FolderSource(std::filesystem::path folder) : _folder(std::move(folder)) {}

    bool Has(const std::string& path) const override;
    std::string Read(const std::string& path) const override;
    std::vector<std::string> List() const override;

private:
    std::filesystem::path _folder;
};

/// Files held in memory, by path.
class MemorySource final : public AssetSource {
public:
    using Files = std::map<std::string, std::string>;

    explicit MemorySource(Files files) : _files(std::move(files)) {}

    bool Has(const std::string& path) const override { return _files.contains(path); }
    std::string Read(const std::string& path) const override { return _files.at(path); }
    std::vector<std::string> List() const override;

private:
    Files _files;
};

}  // namespace Engine
